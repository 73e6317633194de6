#include "kwint/modelling/kwrotate.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

int Rotate_Modelling_Objects(const char*, int, int, int, int) {
    return 0;
}
int Rotate_Selected_Objects_Entry(int, int, int) {
    return 0;
}
int Rotate_Selected_Objects(int) {
    return 0;
}
