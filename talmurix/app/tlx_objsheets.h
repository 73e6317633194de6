// The small sheets of a picked object: the choice among the objects hit, the action sheet that
// opens the object's tables or line graphics (for plane objects: switches into its plane) or
// shows its information, the pick loop that shows the names of the objects under a resting
// mouse, and the command that opens the object tree.
// State: the index chosen last, each action sheet's centre and mouse position, the hover state
// of the pick loop (process-wide, for the run). Called by the picking code of the model and by
// the menus of the graphic window.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_bounds.h"

class Geometric;

// Buttons of the action sheets, and the flag bit that makes each active.
enum {
    Object_Action_Cancel = 2,
    Object_Action_Tables = 3, // flag 0x4
    Object_Action_Lines = 4,  // flag 0x2 (the plane variant: "in Ebene wechseln")
    Object_Action_Info = 5,   // flag 0x1
};

// The sheet of the group's actions: 3 opens the table window and 4 the line-graphic window
// with the group current (answer: the group), 5 shows its information, 2 cancels (none).
Geometric* Object_Action_Sheet(Geometric* group, int flags);
// The plane variant: 4 switches into the group's plane and the graphic window.
Geometric* Plane_Object_Action_Sheet(Geometric* group, int flags);
// The object chosen among count objects: none for none, the one without asking, else from a
// list opened on the entry chosen last.
Geometric* Choose_Object(const char* title, const char* text, int width2, int width3,
                         Geometric* const* objects, int count);

// The hover callback: (x, y where the hovering began, the object hovered, a list to fill with
// up to max objects, max) → how many objects it put into the list.
using Hover_Fct = int (*)(int x, int y, Geometric* object, Geometric** list, int max);
// Waits for the user's click in the view and answers its pixel position; while the mouse rests
// for a second on an object, the captions of the callback's objects are shown.
PixelPoint Pick_Point_With_Hover(PixelPoint* out, Hover_Fct hover);
// The abort test of the hit-test while hovering (data: none).
bool Hover_Abort_Check(void* data);
// What the last pick loop did with its labels (tests): times shown, and times taken away
// because the mouse moved on (the removal after the click not counted).
struct Hover_Stats {
    int shown;
    int removedByMove;
};
Hover_Stats Last_Hover_Stats();

// The object tree "Objekte" in its sheet, with Object_Tree_Event as the sheet's event test;
// after a change the display properties follow the selected group.
void Object_Tree_Command();
// The event test of the object tree's sheet: a press with Ctrl on an element that shows an
// object shows that object's information and is taken (0); every other event goes to the
// tree library's default test.
struct TreeView;
struct TreeViewData;
int Object_Tree_Event(TreeView* view, TreeViewData** holder, int event, void* datum);

// Run state back to the start (tests).
void Reset_Object_Sheets();
