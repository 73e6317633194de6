#include "kwint/geometry/kwpoint.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Init_Points(void) {}
int Count_Selected_Points(void) {
    return 0;
}
void Renumber_Points(void) {}
