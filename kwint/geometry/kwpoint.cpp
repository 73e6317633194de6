#include "kwint/geometry/kwpoint.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Init_Points(void) {}
int Count_Selected_Points(void) {
    return 0;
}
void Renumber_Points(void) {}
void Project_All_Points(void) {}
void Get_Points_Extent(int mode, double* u_min, double* u_max, double* v_min, double* v_max,
                       double* depth_min, double* depth_max) {
    *u_min = *v_min = *depth_min = 1.0;
    *u_max = *v_max = *depth_max = -1.0; // no points
    (void)mode;
}
void Calc_Points_Bounding_Box(double box[6]) {
    for (int k = 0; k < 6; ++k)
        box[k] = 0.0;
}
void Queue_Draw_Points(int) {}
void Fill_Point_Tree_Items(int, TreeView*, TreeViewItem*) {}
int Check_Point_Layers(int, int*) {
    return 0;
}
