#include "kwint/positions/kwarea.h"

// Nothing of the positions and supports is held yet: these operations keep no objects, so there
// is nothing to count, select or edit, and every answer is that of an empty model.

void Init_Area_List(void) {}
int Count_Areas_Of_Kind(int) {
    return 0;
}
void Sort_Areas_By_Number(void) {}
void Renumber_Positions(void) {}
void Queue_Draw_Areas(int) {}
void Fill_Area_Tree_Items(int, TreeView*, TreeViewItem*) {}
void Tree_Area_Action(void*, int) {}
void Select_All_Areas(void) {}
int Check_Area_Layers(int, int*) {
    return 0;
}
void Clear_Area_Mesh_Data(void) {}
void Mark_Plane_Area_Lines(int) {}
void Build_Area_Item_List(void*) {}
void Deselect_Plane_Area_Kinds(void) {}

void Update_Material_Point_Refs(int, int, int) {}
