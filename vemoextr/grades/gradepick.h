// Grade lists and grade pickers: the lists of concrete and reinforcing-steel grades with their
// kinds, ids and colours, and the pickers that choose one in the kit's current view area (bold
// label, list box coloured by kind, the rows the chosen grade needs: the density of a
// lightweight concrete, the alpha row, or the free parameters inline or behind a link to their
// own sheet).
// State: the free-definition mode, the click markers of the two links and the pickers' state
// variables (main thread). Called by the material dialogs of the design side.
#pragma once

#include <cstdint>

#include "vemoextr/grades/gradetab.h"

#define GRADE_OLD 0x1
#define GRADE_LIGHTWEIGHT 0x2
#define GRADE_FREE_CONCRETE 0x4
#define GRADE_SHOW_ALPHA 0x8
#define GRADE_OLD_STEEL 0x10
#define GRADE_FREE_STEEL 0x20
#define GRADE_SEPARATOR 0x1000

extern "C" {

struct Grade_List {
    int32_t extended;
    int32_t show_alpha;
    int32_t count;
    int32_t width; // bytes per name: 9 concrete, 13 steel
    char* names;
    int32_t* colours;
    int32_t* flags;
    int32_t* ids; // -1 for a separator
};

// flags: GRADE_OLD, GRADE_LIGHTWEIGHT, GRADE_FREE_CONCRETE, GRADE_SHOW_ALPHA; extended 0 holds
// only the old grades.
Grade_List* Create_Concrete_Grade_List(int extended, int flags);
// kind 0: the old grades; 2: with "B500A", "B500B"; otherwise "BSt 500 (A)", "BSt 500 (B)".
Grade_List* Create_Steel_Grade_List(int kind);
void Free_Grade_List(Grade_List* list);
// The first entry of the id (sharing a bit with mask when it is nonzero); 0 when none.
int Find_Grade_Entry(const Grade_List* list, int id, int mask);
// The id and flags of the entry at index, stepped back over separators; -1 and 0 beyond count.
void Get_Grade_Id(const Grade_List* list, int index, int* id, int* flags);
// 0: the pickers draw the free parameters inline; nonzero: a link to their sheet.
void Set_Free_Definition_Mode(int mode);
int Grade_List_Box(int x, int y, const Grade_List* list, int32_t* selected, const int32_t* state);
int Concrete_Grade_Picker(int x, int y, const Grade_List* list, int32_t* selected);
int Steel_Grade_Picker(int x, int y, const Grade_List* list, int32_t* selected);
// The list box at (x, y) (labels at x - 75) and the rows below it; answer their height.
int Concrete_Grade_Field(int view_area, int x, int y, Concrete_Parameters* record,
                         const Grade_List* list, int32_t* selected);
int Labelled_Concrete_Grade_Field(int view_area, int x, int y, Concrete_Parameters* record,
                                  const Grade_List* list, int32_t* selected);
int Steel_Grade_Field(int view_area, int x, int y, Steel_Parameters* record,
                      const Grade_List* list, int32_t* selected);
// The pickers' state variables (1 editable, 0 grey).
int32_t* Concrete_Picker_State(void);
int32_t* Steel_Picker_State(void);
// The click marker of the links (tests: what a click on a link stores).
int* Grade_Link_Marker(void);
}
