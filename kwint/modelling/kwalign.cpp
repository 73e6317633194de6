#include "kwint/modelling/kwalign.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

int Align_Points_Sheet(const char*) {
    return 0;
}
int Align_Points(int) {
    return 0;
}
