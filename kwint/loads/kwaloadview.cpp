#include "kwint/loads/kwaloadview.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Deselect_All_Area_Loads(void) {}
