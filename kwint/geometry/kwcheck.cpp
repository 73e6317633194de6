#include "kwint/geometry/kwcheck.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Check_Data_State(void) {}
int Show_Run_Warnings(void) {
    return 0;
}
