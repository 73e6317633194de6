#include "kwint/geometry/kwline.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Init_Line_List(void) {}
int Count_Selected_Lines(void) {
    return 0;
}
int Get_First_Selected_Line_Number(void) {
    return 0;
}
void Deselect_All_Lines(void) {}
void Widen_Extent_By_Arcs(double* u_min, double* u_max, double* v_min, double* v_max,
                          double* depth_min, double* depth_max) {
    (void)u_min, (void)u_max, (void)v_min, (void)v_max, (void)depth_min, (void)depth_max;
}
void Update_All_Lines(void) {}
void Project_All_Lines(double far_limit, double near_limit) {
    (void)far_limit, (void)near_limit;
}
void Queue_Draw_Line_Objects(int) {}
void Draw_All_Lines(int) {}
void Print_Beam_Label(int, TreeView*, TreeViewItem*) {}
void Toggle_Line_Selection(void*, int) {}
void Select_All_Lines(void) {}
void Enable_Line_Picking(int) {}
int Check_Line_Layers(int, int*) {
    return 0;
}

void Update_Line_Point_Numbers(void) {}
void Apply_Visibility_Step(int) {}
