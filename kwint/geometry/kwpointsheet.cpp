#include "kwint/geometry/kwpointsheet.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Create_Points_Numerically(void) {}
void Create_Points_Manually(void) {}
void Edit_Support_Of_Selected_Points(void) {}
void Edit_Generation_Of_Selected_Points(void) {}
void Edit_Selected_Point_Loads(void) {}
void Edit_Selected_Points_Displacements(void) {}
