#include "kwint/modelling/kwmacro.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

void Create_Rectangle(void) {}
void Create_Circle(void) {}
