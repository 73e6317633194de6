// The main window of kwint: one full-screen property sheet with the load-case chooser and the
// load buttons along the top, two button columns right of the drawing area, the message line
// and the quick-start button at the bottom, under the frame's menu bar; its event loop with the
// dispatch of every button code and frame-menu choice, and the enabled state of buttons and
// menu items kept in step with the selection.
// State: the buttons of the sheet as built last, the first-build and tool-bar flags, the plane
// to enter. Called by the start-up's main loop; Update_Menu_Status by every command that
// changes the selection.
#pragma once

#include <vector>

struct Model_Plane;

// Results of Main_Menu.
enum {
    Main_Menu_End = 0,      // the user ended the program (the exit dialog answered 1)
    Main_Menu_Rebuild = 1,  // the window was resized or the tool-bar layout switched
    Main_Menu_No_Events = 2 // headless, nothing more comes from the event script
};

// Builds the main sheet and runs it until it must be rebuilt or the program ends.
int Main_Menu(void);

// The selection: P points, L lines, A areas, O = P + L + A, LI load images (in class 3 with
// the imperfection display the selected imperfections), and the selected load images by kind.
struct Selection_Counts {
    int points = 0, lines = 0, areas = 0, objects = 0, load_images = 0;
    int area_loads = 0, line_loads = 0, point_loads = 0, displacements = 0;
    int member_loads = 0, special_loads = 0, imperfections = 0;
};
Selection_Counts Count_Selection(void);

// Recomputes the enabled state of the buttons and frame-menu items and the selection text of
// the message line, then the selection bits of the palette block.
void Update_Menu_Status(void);
// The selection text of the message line for the counts ("" for nothing selected).
const char* Selection_Text(const Selection_Counts& counts);
// Sets a button's activity (1 active, -1 inactive, 0 hidden) when it differs from the one it
// has; a button the sheet does not hold is left alone.
void Set_Button_Activity(int code, int activity);

// The command of a button code as the main menu runs it (plane editing hands on the codes it
// shares with the main menu).
void Dispatch_Main_Code(int code);
// Update_Menu_Status with every button's activity applied afresh.
void Force_Menu_Status(void);

// A click in the drawing area (code 61): a rubber rectangle once the pointer moved more than 8
// pixels with the button held, else a click.
void Handle_Modelling_Mouse(void);

// The deselect commands.
void Deselect_All(void);
void Deselect_All_Loads(void);
void Menu_Deselect_Points(void);
void Menu_Deselect_Lines(void);
void Menu_Deselect_Areas(void);
void Menu_Deselect_Loads(void);

// The sheet as built last: the sheet handle of a button code (0 when the sheet has none), the
// activity Set_Button_Activity gave it, its top left corner, and the codes of the top row
// (0), the left column (1) and the right column (2) in the order they were placed.
int Main_Menu_Button_Handle(int code);
int Main_Menu_Button_Activity(int code);
bool Main_Menu_Button_Corner(int code, int* x, int* y);
const std::vector<int>& Main_Menu_Column(int column);
// The tool-bar switch of the main sheet (the toggle bar shows while it is on).
int Main_Menu_Tool_Bar(void);
void Set_Main_Menu_Tool_Bar(int on);
// A command the main menu runs once the mode that left it (plane editing) has ended: 46, 49,
// 50, 72 or 77.
void Set_Deferred_Menu_Command(int code);
// The plane the main menu's loop enters next: the way into plane editing of a command that runs
// where plane editing cannot start (the model tree's check callback, whose item the plane
// editing's rebuild of the tree items takes away). In plane editing of another plane, that plane
// is left first; the plane edited now is not entered again. Requested_Plane_To_Enter answers
// the plane asked for and not yet entered (none: nullptr).
void Request_Plane_To_Enter(Model_Plane* plane);
Model_Plane* Requested_Plane_To_Enter(void);
// Runs a button code of the main menu as its button does (the shortcuts' way to the commands
// the main menu owns).
void Run_Menu_Command(int code);
// The drawing area of the main sheet.
void Main_Menu_Drawing_Area(int* x0, int* y0, int* x1, int* y1);
