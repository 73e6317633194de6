#include "kwint/loads/kwlload.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Init_Line_Load_Module(void) {}
int Count_Selected_Line_Loads(void) {
    return 0;
}
void Write_Line_Load_Input(FILE*, int) {}
void Queue_Draw_Line_Loads(int) {}
void Print_Line_Load_Labels(int, TreeView*, TreeViewItem*) {}
void Edit_Line_Load_Image(void*, int) {}
void Select_All_Line_Loads(void) {}
void Remove_Orphan_Line_Loads(void) {}
int Count_Line_Loads_Of_Line(const Model_Line*) {
    return 0;
}
void Add_Line_Load_From_Values(Model_Line*, int, const double*) {}
void Split_Line_Loads(Model_Line*, Model_Line*) {}
void Replace_Line_Of_Line_Loads(Model_Line*, Model_Line*, int) {}

int Check_Line_Loads(int, int*) {
    return 0;
}
