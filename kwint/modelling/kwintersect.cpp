#include "kwint/modelling/kwintersect.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

int Intersect_Lines(void) {
    return 0;
}
void* Create_Perpendicular_Points(void) {
    return nullptr;
}
