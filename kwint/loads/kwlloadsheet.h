// Line-load sheets and commands: "Linienlasten" of the folded-plate class (direction system,
// ordinates, loaded position) and of the wall and plate classes, "Stabsonderlasten", the edit of
// one line's load and the unification of the selected lines' loads.
// State: the centre of each sheet for the run; the flag that opens "Stabsonderlasten" at once.
// Called by the line sheets, the line commands of the load-case layer and the line-load picking.
#pragma once

struct Line_Load;
struct Model_Line;

// The picture of the line-load sheet: in the folded-plate class by the direction system (0 global,
// 1 local, 2 the plane's) with the type (0 "G", 1 "S"); a local system by the line's orientation
// kind (Get_Line_Orientation_Kind: an arc, a vertical straight line upwards or downwards, any
// other straight line; none for a line without length); in the wall class by the kind 1 .. 3;
// in the plate class one.
const char* Line_Load_Sheet_Picture(int problem_class, int direction, int type, int line_kind);
// 1 confirmed (the record holds the new values), 0 cancelled (the record unchanged). The wall and
// plate classes hand over to Edit_Line_Load_Sheet_Plane.
int Edit_Line_Load_Sheet(Line_Load* load);
int Edit_Line_Load_Sheet_Plane(Line_Load* load);
// "Stabsonderlasten": the six values written back on OK, kept otherwise; answers 1 on OK.
int Edit_Beam_Special_Load_Sheet(double* gamma, double* t0, double* dtm, double* dtn, double* bm,
                                 double* hn);
// The next line-load sheet behaves as if "bearbeiten" had been pressed.
void Open_Special_Loads_At_Once(void);
// The line load of the line in the current load case edited (created when there is none; a
// cancelled new one removed again); answers 1 when confirmed.
int Edit_Line_Load_Of_Line(Model_Line* line);
// The line's load of the current load case selected per flagged component not yet selected; a
// new empty record with its component 1 selected when the line has none.
void Select_Line_Loads_Of_Line(Model_Line* line);
// "vereinheitlichen": the first selected line load edited, its values handed to the records of
// the other selected entries (one undo step; none when cancelled); afterwards none is selected.
void Unify_Line_Loads(void);
// Constant flag, reference plane, alpha, kind, the beam special loads, the ordinates, the flags and
// the position; "-Stabachse-" only onto a line with beam data, else automatic.
void Copy_Line_Load_Values(const Line_Load* source, Line_Load* target);
