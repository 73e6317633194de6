#include "kwint/loads/kwlload.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Init_Line_Load_Module(void) {}
int Count_Selected_Line_Loads(void) {
    return 0;
}
void Write_Line_Load_Input(FILE*, int) {}
