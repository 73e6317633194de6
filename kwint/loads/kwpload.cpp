#include "kwint/loads/kwpload.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Init_Point_Loads(void) {}
int Count_Selected_Point_Loads(void) {
    return 0;
}
void Write_Point_Load_Input(FILE*, int) {}
void Queue_Draw_Point_Loads(int) {}
void Print_Point_Load_Labels(int, TreeView*, TreeViewItem*) {}
void Edit_Point_Load_Image(void*, int) {}
void Select_All_Point_Loads(void) {}
void Purge_Point_Loads(void) {}

int Count_Point_Loads_Of_Point(const Model_Point*) {
    return 0;
}
void Delete_Point_Loads_Of_Point(Model_Point*) {}
void Create_Imported_Point_Load(Model_Point*, int, double, double, double) {}
void Merge_Point_Loads_Of_Points(Model_Point*, Model_Point*) {}

int Check_Point_Loads(int, int*) {
    return 0;
}
