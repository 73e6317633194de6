// The icons of wendarok's trees: image strips 0 to 12, 21 to 24 and 30 to 43 drawn here, with
// their palettes in screen colours, registered once in the object trees' image tables with the
// element kinds of the PSL files; and the one-colour pictures per kind that the sheet's tree
// views draw.
// State: the strips' bitmaps and the pictures (built once). Called by the screen set-up and the
// main sheet.
#pragma once

#include "vemogrft/widgets.h"

// The screen colours the palettes name (set by the screen set-up before the icons).
struct Wdk_Icon_Colours {
    int black, white, middleGrey, editBackground, red, orange, yellow, green, cyan, blue, darkGrey;
};
void Register_Wendarok_Icons(const Wdk_Icon_Colours& colours);
// One picture per element kind (Tree_Item_Kinds of them) for setTreeViewImages (one state).
const TreeViewImage* const* Wendarok_Tree_Pictures();
int Wendarok_Tree_Picture_Kinds();
