#include "kwint/loads/kwloadcount.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

int Count_Loads_Of_Loadcase(int) {
    return 0;
}
void Calc_Load_Scale_Factors(void) {}
