// The selection of the frame's imperfections: the record of a beam on the current layer
// selected (made when missing), all records deselected and redrawn, the selected ones deleted.
// State: none of its own (the list's selected count). Called by the line-editing commands, the
// deselection of all loads and the deletion of the selected objects.
#pragma once

struct Model_Line;
struct Selection_Entry;

// The selection entry of the record of (current layer, beam); a missing record is made first.
// None without a beam or outside an imperfection layer.
Selection_Entry* Select_Beam_Imperfection(Model_Line* beam);
// Every selected record deselected; the 3D view redrawn inside the records' pixel boxes from
// the nearest-first draw item, the plane view whole; then the menu state.
void Deselect_Imperfections(void);
// Every selected record deleted; with the redraw flag the menu state, the load scales and the
// view follow.
void Delete_Selected_Imperfections(int redraw);
