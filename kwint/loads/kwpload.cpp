#include "kwint/loads/kwpload.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Init_Point_Loads(void) {}
int Count_Selected_Point_Loads(void) {
    return 0;
}
void Write_Point_Load_Input(FILE*, int) {}
