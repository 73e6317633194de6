#include "kwint/modelling/kwimport.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

void Import_Lines_And_Points(void) {}
