// The editing sheets of beam loads (plane frame and rotational shell): the sheet
// "Eigengewicht und Temperatur" of a record's special loads, the choice of a picture kind, the
// load-picture editor of a record's pictures (on a copy: cancel restores them, OK rebuilds the
// pieces), the unify of both over the selected records, the question that offers the chain
// load, and the selection of a beam's record under the two pick kinds.
// State: each sheet's remembered place, the number of beams edited together, the picture to
// show first and the editor's beam length, for the run of the program.
// Called by the line-editing commands of the frame classes, the pick and tree editors.
#pragma once

struct Frame_Beam_Loads;
struct Load_Picture;
struct Model_Line;

// The record's self weight and temperature on a working copy: 1 when confirmed (the record
// updated; in class 4 the sources, h and alpha T stay), 0 when cancelled (unchanged).
int Edit_Self_Weight_And_Temperature(Frame_Beam_Loads* record);
// The picture kind chosen (1 .. 11 in class 3; 1, 12, 13 in class 4), 0 for the break button,
// a cancel or another class.
int Select_Load_Picture_Type(void);
// The record's pictures: 1 when confirmed (the pieces rebuilt for the beam), 0 when cancelled
// (the pictures as they were before).
int Edit_Load_Pictures(Frame_Beam_Loads* record);
// Fills the editor's list area: a row of 18 pixels per picture with the icon of its kind and
// "Bild n", the current row on its coloured ground; a click on a row makes it the current one.
void Draw_Load_Picture_List(int area, Frame_Beam_Loads* record, Load_Picture* current);
// Fills the editor's page area with the current picture: its kind's drawing, the beam length,
// the fields of its ordinates and positions bound to the picture (the derived position shown
// but not editable, all positions red while they exceed the beam), the position buttons, and
// the load type (for kind 13 the direction "senkrecht zur" or "in Richtung der").
void Draw_Load_Picture_Page(int area, int* result, Load_Picture* picture);
// The button beside a position field at (x, y) of the area: 44 pixels right and 26 above it, a
// grey mark for the derived position (not_derived 0), else a small button whose click stores
// the position's number at result.
void Draw_Position_Button(int area, int x, int y, int not_derived, int number, int* result);
// The picture the next editor opens on, when it belongs to the edited record (cleared then).
void Set_Load_Picture_To_Show(Load_Picture* picture);
// The beam length of the editor, which the position fields are normalized against.
double Edited_Beam_Length(void);

// The special loads (pictures) of the first selected record edited and taken over by the other
// selected records of the kind, under one undo step. 1 when confirmed.
int Unify_Beam_Special_Loads(void);
int Unify_Beam_Line_Loads(void);
// 1 when the user chose the chain line load, 0 for the unify.
int Ask_Beam_Chain_Line_Load(void);

// The record of (current load case, beam), made when there is none, selected under the kind of
// special loads (of load-picture groups); none without a beam or a current load case.
Frame_Beam_Loads* Select_Beam_Special_Loads(Model_Line* beam);
Frame_Beam_Loads* Select_Beam_Load_Group(Model_Line* beam);

// The records the next Deselect_Beam_Loads takes: 0 all, 1 load-picture groups, 2 those with
// temperature, 3 those with self weight (special loads).
void Set_Beam_Load_Deselect_Mode(int mode);
// Deselects by the mode (the tree items' marks cleared); the 3D view redrawn inside the
// records' boxes from the nearest drawing, else the plane view; then the menu state.
void Deselect_Beam_Loads(void);
// The next openings as at the start of the run (tests).
void Reset_Beam_Load_Sheets(void);

