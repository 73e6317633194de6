#include "kwint/geometry/kwpointpick.h"

#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwpoint.h"

// The points' selection as the point list holds it; drawing and picking of points are not
// there yet (the pick callback takes no click, nothing is redrawn).

void Deselect_All_Points(void) {
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p->selection) Deselect_Object(p->selection);
}
int Get_First_Selected_Point_Number(void) {
    const Model_Point* p =
        static_cast<const Model_Point*>(First_Selected_Object(Point_Pick_Kind()));
    return p ? p->number : 0;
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
