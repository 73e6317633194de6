#include "kwint/geometry/kwplanesheet.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Define_New_Plane(void) {}
void Manage_Planes(void) {}
