// STAND-IN until the presentation, the registry and the frame land: the plane presentation as
// far as the paint-pass order and the trees read it, the current plane and frame presentations
// (the frame presentation is tlx_frameprops'), the registry's menu-list tables of the shell (318) and membrane (284) model
// kinds (first entry the plane node, last none, the others plain lists of two rows), and the
// frame's reader and writer of the menu states. They go when their owners land.
// State: Current_Plane_Props, Current_Frame_Props, the two tables.
#pragma once

#include <cstdint>
#include <cstdio>

#include "tlx_sellist.h"

class FrameProps;
struct TreeSelection;
struct PlaneProps {
    uint32_t options = 0;  // bit 0: plane display off
    TreeSelection* treeSelection = nullptr;  // the tree selection the plane shows, not owned
};
extern PlaneProps* Current_Plane_Props;
extern FrameProps* Current_Frame_Props;

enum { Shell_Menu_List_Count = 318, Membrane_Menu_List_Count = 284 };
ViewSelectionList** Shell_Menu_Lists();
ViewSelectionList** Membrane_Menu_Lists();

// Records " %i%d%d" (code, list index, state) until one is short or has a negative index; an
// index beyond the count or of an empty entry is skipped; the state becomes the list's current
// row. 1, 0 without a file.
int Read_Menu_States(std::FILE* file, ViewSelectionList** table, int count);
// "0 index state\n" per non-empty list, then "0 -1 -1\n"; 0 on a write failure.
int Write_Menu_States(std::FILE* file, ViewSelectionList** table, int count);
