// STAND-IN until the presentation and the frame land: the plane presentation as far as the
// paint-pass order and the trees read it and the current plane and frame presentations (the
// frame presentation is tlx_frameprops'). They go when their owners land.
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
