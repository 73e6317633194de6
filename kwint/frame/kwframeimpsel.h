// The selection of the frame's imperfections: the record of a beam on the current layer
// selected (made when missing), all records deselected and redrawn, the selected ones deleted.
// State: none of its own (the list's selected count). Called by the line-editing commands, the
// deselection of all loads and the deletion of the selected objects.
#pragma once

struct Model_Line;
struct Selection_Entry;
struct Draw_Queue_Node;

// The selection entry of the record of (current layer, beam); a missing record is made first.
// None without a beam or outside an imperfection layer.
Selection_Entry* Select_Beam_Imperfection(Model_Line* beam);
// Every selected record deselected; the 3D view redrawn inside the records' pixel boxes from
// the nearest-first draw item, the plane view whole; then the menu state.
void Deselect_Imperfections(void);
// Every selected record deleted; with the redraw flag the menu state, the load scales and the
// view follow.
void Delete_Selected_Imperfections(int redraw);
// The pick callback of the drawn curves, while line loads are shown and selectable: a click
// near one of the 12 segments toggles the record's selection and redraws it (1), a record in a
// dragged frame (event 2) is toggled and drawn at once (1); a double click on a curve opens
// its editing sheet (1).
int Pick_Imperfection(void* record, int event, int x, int y);
// The nearest-first draw item of the records toggled by a frame since the last click (none
// when the queue was freed since).
Draw_Queue_Node* Imperfection_Redraw_Start(void);
