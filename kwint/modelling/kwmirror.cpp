#include "kwint/modelling/kwmirror.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

void* Mirror_Modelling_Objects(const char*, int, int, int, int) {
    return nullptr;
}
int Mirror_Selected_Objects(int, int) {
    return 0;
}
