#include "kwint/positions/kwdispl.h"

// Nothing of the positions and supports is held yet: these operations keep no objects, so there
// is nothing to count, select or edit, and every answer is that of an empty model.

int Count_Selected_Displacements(void) {
    return 0;
}
void Write_Displacement_Input(FILE*, int) {}
void Queue_Draw_Support_Displacements(int) {}
void Format_Displacement_Text(int, TreeView*, TreeViewItem*) {}
void Edit_Displacement_Image(void*, int) {}
void Select_All_Support_Displacements(void) {}
void Drop_Orphan_Displacements(void) {}

int Count_Displacements_Of_Point(const Model_Point*) {
    return 0;
}
void Delete_Displacements_Of_Point(Model_Point*) {}
int Get_Displacement_Index(const void*) {
    return -1;
}
void* Get_Displacement_By_Index(int) {
    return nullptr;
}
