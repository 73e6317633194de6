#include "kwint/geometry/kwpointpick.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Deselect_All_Points(void) {}
int Get_First_Selected_Point_Number(void) {
    return 0;
}
void Tree_Point_Action(void*, int) {}
void Select_All_Points(void) {}
void Enable_Point_Picking(int) {}
int Find_Point_At_Pixel(int, int, double*, double*, int*) {
    return 0;
}

int Handle_Point_Pick(void*, int, int, int) {
    return 0;
}
