// The clean-up of the data state: the manual clean-up with its sheet and the clean-up that a
// model file asks for after loading, the order and repetition of the clean-up steps and the
// options of the sheet. Called by the main menu and the exit dialog.
#pragma once

#include <string>
#include <vector>

// The manual clean-up: the sheet "Datenbereinigung", then (unless cancelled or every option
// off) the objects of the scope marked, an undo snapshot "Datenzustand bereinigen" (given back
// when nothing changed) and the steps reported in the window "Bereinigung des Datenzustandes".
void Clean_Data_State(void);
// The option sheet: 1 OK (the options and the scope taken), 0 cancel. Closed either way, the
// snap distance of its field becomes the manual clean-up's tolerance.
int Clean_Data_State_Sheet(void);
// The clean-up after loading a model file that holds "#CLEANFIRST": every step on, the 3D view
// and the system layer; a model of more than Load_Cleanup_Point_Limit points is left as loaded
// ("Zuviele Objekte!!").
void Run_After_Load_Cleanup(void);
// The automatic clean-up of the data state during a save, by the clean-up switches of the
// global options; the note "Datenzustandsbereinigung" when it changed something. Before the
// first degenerate area goes an undo snapshot is taken (none while the save's own snapshot
// gives the model back afterwards), given back when no area went.
void Auto_Clean_Data_State(void);
// The note of the automatic clean-up that the model was changed.
void Show_Auto_Cleanup_Note(void);
// The label of option k (0 .. 8) in the plate classes.
const char* Cleanup_Option_Label(int k);
// The text lines of the last manual clean-up's report window, in order, with their colour
// index and y.
struct Cleanup_Report_Line {
    std::string text;
    int colour;
    int y;
};
const std::vector<Cleanup_Report_Line>& Last_Cleanup_Report(void);

// The layer step: areas, lines and points on the layer of a load case that no longer exists;
// with a report area its heading and, when all is well, its green line. Answers the findings.
int Check_Object_Layers(int report_area, int* y);

// ---- Order of the steps ----
// A clean-up step: report area (negative: silent), text line; answers the changes it made.
using Cleanup_Step = int (*)(int report_area, int* y);
// The steps of the clean-up in the order of the nine options, then the steps without an option.
struct Cleanup_Steps {
    Cleanup_Step fix_point_numbers;           // option 1
    Cleanup_Step fix_line_numbers;            // option 2
    Cleanup_Step fix_position_numbers;        // option 3
    Cleanup_Step remove_duplicate_points;     // option 4
    Cleanup_Step remove_duplicate_lines;      // option 5
    Cleanup_Step link_points_on_lines;        // option 6
    Cleanup_Step points_at_line_crossings;    // option 7
    Cleanup_Step points_at_piercing_lines;    // option 8
    Cleanup_Step lines_at_positions;          // option 9
    Cleanup_Step check_object_layers;         // always
    Cleanup_Step remove_degenerate_lines;     // always
    Cleanup_Step remove_degenerate_areas;     // always
};
// The steps of the data clean-up as the entry points run them (each advancing the progress bar
// of the clean-up that runs).
Cleanup_Steps Data_Cleanup_Steps(void);
// The order of the passes: manual (the degenerate areas after the first repetition test) or
// the save's (the degenerate areas right after the crossings, in every pass).
constexpr int Cleanup_Manual = 0;
constexpr int Cleanup_At_Save = 1;
// Options 1 to 3 and the layer step, then the passes: repeated while points on lines or
// crossings changed something (at most 5 times) or piercing lines did (at most 5 times), and
// once more after the lines where positions meet (at most once). With a report area every
// repetition starts with its heading. Answers the total of changes.
int Run_Cleanup_Steps(const Cleanup_Steps* steps, const int options[9], int order,
                      int report_area, int* y);
// The last stage of the save's clean-up: the geometric steps of options 4 to 7 repeated up to 15
// times until one repetition changes nothing; nothing is reported. Answers the total.
int Run_Cleanup_Geometry_Repeats(const Cleanup_Steps* steps, const int options[9]);
// The steps after loading, every one on regardless of options: the numbers and layers, then up
// to 5 passes of the geometric steps until one changes nothing; no areas. Answers the total.
int Run_Load_Cleanup_Steps(const Cleanup_Steps* steps);

// ---- Options of the sheet (index 0 .. 8 for options 1 .. 9) ----
// The sheet's first values: options 1 to 7 from the automatic ones, 8 and 9 only in problem
// class 0 (else 0); in classes 3 and 4 options 8 and 9 are 0.
void Init_Cleanup_Sheet_Options(const int automatic[9], int problem_class, int options[9]);
// 1 when option k (0 .. 8) may be switched: options 5 to 9 only while the one before is on,
// option 8 also only in class 0 outside plane mode, option 9 only in class 0.
int Cleanup_Option_Enabled(const int options[9], int k, int problem_class, int plane_mode);
// Option k set; switching one of options 4 to 9 off switches every later one off.
void Set_Cleanup_Option(int options[9], int k, int on);
// The most points a model may have for the clean-up after loading; larger ones are left alone.
constexpr int Load_Cleanup_Point_Limit = 3000;
