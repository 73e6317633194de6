#include "kwint/loads/kwaload.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Init_Area_Load_Module(void) {}
int Count_Selected_Area_Loads(void) {
    return 0;
}
void Write_Area_Load_Input(FILE*, int) {}
void Queue_Draw_Area_Loads(int) {}
void Format_Area_Load_Text(int, TreeView*, TreeViewItem*) {}
void Edit_Area_Load_Image(void*, int) {}
void Select_All_Area_Loads(void) {}
void Remove_Orphan_Area_Loads(void) {}

void Renumber_Area_Load_Points(int, int, int) {}
void Replace_Area_Load_Point(int, int) {}

int Check_Area_Loads(int, int*) {
    return 0;
}
