// The export of the rotational shell as a new folded-plate component: the menu item
// "Exportieren" with its sheet, the new component through the environment's job mailbox, and
// the component's model file put together from its pieces (GLOBALS, PLANES, POINTS, LINES,
// LINE_LAG, POINT_LAG, AREAS, AREA_MAT, AREA_BEM, on request the actions, verifications,
// LINE_LOADS and AREA_LOADS, SELLECTIONLISTS).
// State: the settings of the run (segments 12, loads on, the sheet's place) and the base path
// of the new component's files. Called by the frame menu.
#pragma once

// The menu handler: sheet, new component, save of the shell, model file, message. 1 when the
// component was exported.
int Export_Shell_Component(void);
// The sheet "Exportieren"; 1 when the user chose to export (with 3 to 99 segments).
int Edit_Export_Sheet(void);
// (Re)fills the sheet's view area; the buttons set *answer (1 cancel, 2 export).
void Fill_Export_Sheet(int area, int* answer);
// Has the environment create the folded plate and sets the base path of its files; 1 when
// created under a plain component name.
int Create_Export_Component(void);
// Writes the new component's model file <base>.KWD from the shell in memory (and its loads
// from this save's <id>XXKE.EIN); 1 when written, 0 with a message when a file cannot be opened
// or written (then no model file and no piece is left).
int Export_Shell_As_Folded_Plate(void);

int Export_Segment_Count(void);
// Counts outside 3 .. 99 are not taken.
void Set_Export_Segment_Count(int count);
int Export_With_Loads(void);
void Set_Export_With_Loads(int on);
const char* Export_Base_Path(void);
void Set_Export_Base_Path(const char* path);

// A name the environment answered that may be a component's file name: not empty, no path
// separator, no drive colon and no "..".
int Is_Plain_Component_Name(const char* name);
