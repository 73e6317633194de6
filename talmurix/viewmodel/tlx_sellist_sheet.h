// Selection lists put in front of the user: filling the string list of a caller's property
// sheet, and the pop-up sheet at the mouse that makes the chosen row current (rows that open
// sub-lists open a further sheet beside it).
// State: the nesting offsets of pop-up sheets and the usable screen rectangle. Called by the
// display-property sheets, the frame's menu commands and the object choice.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_bounds.h"
#include "talmurix/viewmodel/tlx_sellist.h"

enum { Menu_Sheet_Choice = 0x0001, Menu_Sub_Offset_X = 30, Menu_Sub_Offset_Y = 71 };

// The screen area that pop-up sheets are kept inside (the whole screen until set).
void Set_Menu_Sheet_Screen(const PixelRect& r);
PixelRect Menu_Sheet_Screen();
// The offsets added to the mouse position (raised while a sub-list's sheet is open).
void Menu_Sheet_Offsets(int* x, int* y);

// A new text block of the shown rows (the caller deletes it with delete[] once the string list
// is gone), or none when no row is shown; sel gets the current row's position among them.
char* Menu_List_Fill_Stringlist(const ViewSelectionList* list, int handle, int* sel,
                                uint32_t flags);
// True when the user chose a row (now current; for a sub-list row inside it too); false when
// the sheet was cancelled or nothing can be shown. The mouse position is kept in x, y.
bool Menu_List_Sheet(ViewSelectionList* list, uint32_t flags);
