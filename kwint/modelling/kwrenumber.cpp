#include "kwint/modelling/kwrenumber.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

void Renumber_Objects(void) {}

void Renumber_Point_Detail_Points(int, int, int) {}
