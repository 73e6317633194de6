#include "kwint/classes/kwbeamload.h"

#include "kwint/frame/kwframeimperf.h"
#include "vemoextr/editors/einwedit.h"

// The drawing is frame/kwbeamloaddraw's. The tree, editing and line operations of the beam
// loads are not built yet: they answer as for a model without beam loads. The list (frame/kwbeamloads) drops the records of a deleted
// beam and of a vanished load case here, so that none names what is gone.

void Format_Beam_Self_Weight_Text(int, TreeView*, TreeViewItem*) {}
void Format_Temperature_Text(int, TreeView*, TreeViewItem*) {}
void Edit_Beam_Special_Loads(void*, int) {}
void Drop_Beam_Loads_Of_Missing_Loadcases(void) {
    for (Frame_Beam_Loads *r = First_Frame_Beam_Loads(), *next; r; r = next) {
        next = r->next;
        if (Einw_Number_Of_Id(1, r->loadcase) == 0) Free_Frame_Beam_Loads(r);
    }
}
void Delete_Beam_Loads_Of_Beam(Model_Line* beam) {
    for (Frame_Beam_Loads *r = First_Frame_Beam_Loads(), *next; r; r = next) {
        next = r->next;
        if (r->beam == beam) Free_Frame_Beam_Loads(r);
    }
}

int Count_Beam_Loads_On_Line(const Model_Line*) {
    return 0;
}
int Count_Beam_Loads_Of_Loadcase(int) {
    return 0;
}
int Line_Has_Beam_Loads(const Model_Line*) {
    return 0;
}
void Split_Beam_Loads(Model_Line*, Model_Line*) {}
void Split_Imperfections(Model_Line* old_line, Model_Line* new_line) {
    Split_Beam_Imperfections(old_line, new_line);
}
void Replace_Line_Of_Beam_Loads(Model_Line*, Model_Line*, int) {}
void Replace_Line_Of_Imperfections(Model_Line* old_line, Model_Line* new_line, int reversed) {
    Replace_Beam_In_Imperfections(old_line, new_line, reversed);
}
