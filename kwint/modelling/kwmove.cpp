#include "kwint/modelling/kwmove.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

int Move_Modelling_Objects(const char*, int, int, int, int) {
    return 0;
}
int Move_Selected_Objects(int, int) {
    return 0;
}
