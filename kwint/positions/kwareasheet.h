// Area creation and the commands on the selected areas: positions, openings, reinforcements
// and load areas from selected lines with their number and name ("Basisangaben"), position
// groups, design options and material of the selected areas.
// State: the remembered centres of the sheets "Basisangaben" and "Individuelle Fläche". Called by the main menu, its frame
// menu, the plane view and the shortcuts.
#pragma once

struct Model_Area;
struct Model_Plane;

// An area of kind 1 position, 2 opening, 3 reinforcement, 4 load area from the selected lines
// (a closed chain, started with the first selected line in its own direction). Answers 1 when
// the area was made; 0 when it was refused (the model unchanged apart from the selection).
int Create_Area_Object(int kind);
// The completion of a new area: 1 when its boundary is a closed chain found in no other area
// (use counts added, number and name asked), else 0 (the reason told, the area deleted).
int Report_Area_Creation_Error(Model_Area* area);
// Another area with the same boundary lines (order and orientation aside); load areas count
// only within their load case. None when there is no such area.
Model_Area* Find_Duplicate_Area(Model_Area* area);
// The sheet "Basisangaben": number and name of a position, reinforcement or load area. The
// cancel state 1 offers cancel, -1 (right after the creation) does not. 1 when confirmed.
int Edit_Area_Base_Data(Model_Area* area, int cancel_state);
// The sheet "Individuelle Fläche" of one area with the buttons to every sheet of its data;
// the plane is given when it was opened from a plane's entry of the model tree.
void Edit_Individual_Area(Model_Area* area, Model_Plane* plane);
// The info panel of the sheet into the view area.
void Show_Area_Base_Properties(int view_area, Model_Area* area);
// The state of a button of the sheet (its code) for the area now: 1 active, else inactive.
int Area_Sheet_Button_State(const Model_Area* area, int code);
// Groups the selected positions (all in the plane of the first, at least two).
void Create_Position_Group(void);
// Mesh density of the selected areas of the kind.
void Edit_Selected_Areas_Generation(int kind);
// Design or check options of the selected positions.
void Edit_Design_Options_Of_Positions(void);
// Material of the selected areas of the kind (1 positions, 3 reinforcements): the chosen field
// groups of the first selected area copied into every other one.
void Edit_Selected_Areas_Material(int kind);
// The area loads of the selected areas (while load editing is active).
void Edit_Selected_Area_Loads(void);
