// STAND-IN until the presentation and the frame land: the plane presentation as far as the
// paint-pass order and the trees read it, the current plane and frame presentations (the frame
// presentation is tlx_frameprops'), and the frame's reader and writer of the menu states (row
// positions; the menu-state index table is not read yet). They go when their owners land.
// State: Current_Plane_Props, Current_Frame_Props.
#pragma once

#include <cstdint>
#include <cstdio>

#include "tlx_sellist.h"

class FrameProps;
struct TreeSelection;
struct PlaneProps {
    uint32_t options = 0;  // bit 0: plane display off
    int32_t cut = 0;       // the cut of the shown plane, 0 without one
    TreeSelection* treeSelection = nullptr;  // the tree selection the plane shows, not owned
};
extern PlaneProps* Current_Plane_Props;
extern FrameProps* Current_Frame_Props;

// Records " %i%d%d" (code, list index, state) until one is short or has a negative index; an
// index beyond the count or of an empty entry is skipped; the state becomes the list's current
// row. 1, 0 without a file.
int Read_Menu_States(std::FILE* file, ViewSelectionList** table, int count);
// "0 index state\n" per non-empty list, then "0 -1 -1\n"; 0 on a write failure.
int Write_Menu_States(std::FILE* file, ViewSelectionList** table, int count);
