#include "kwint/classes/kwbeamload.h"

// Nothing of the plane-frame and rotational-shell classes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Init_Frame_Beam_Loads(void) {}
int Count_Selected_Beam_Load_Groups(void) {
    return 0;
}
int Count_Selected_Beam_Special_Loads(void) {
    return 0;
}
void Queue_Draw_Beam_Loads(int) {}
void Format_Beam_Self_Weight_Text(int, TreeView*, TreeViewItem*) {}
void Format_Temperature_Text(int, TreeView*, TreeViewItem*) {}
void Edit_Beam_Special_Loads(void*, int) {}
void Drop_Beam_Loads_Of_Missing_Loadcases(void) {}
int Count_Beam_Load_Records_Of_Loadcase(int) {
    return 0;
}
double Max_Beam_Load_Ordinate(int) {
    return 0;
}
