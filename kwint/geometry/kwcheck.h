// The check of the data state: the window "Überprüfung des Datenzustandes" that lists what is
// wrong or unusual in the model, its three group checks, the balance section, and the silent
// run of the checks before a calculation with its sheet "Warnung".
// State: the record of the last check (its lines, progress and verdict). Called by the main
// menu (button 49, key '1'), the exit dialog and the launcher of the quick-start manager.
#pragma once

#include <string>
#include <vector>

// The window of the data-state check with its warnings (critical ones in bold).
void Check_Data_State(void);
// Before a run, in the plate class only (every other class answers 0 at once): the checks run
// silently (all but the beam materials and the line supports' planes) into an area no sheet
// shows; with findings the sheet "Warnung" names their messages below its buttons and asks. 0 to
// start the run, 1 to look at them.
int Show_Run_Warnings(void);
// Line end points that do not exist or coincide and corrupt boundary references; the status
// "interne Datenverknüpfung". Answers the findings.
int Check_Internal_Links(int view_area, int* y);
// Invalid or repeated point, line and position numbers; the status "externe Objektnummern".
int Check_External_Numbers(int view_area, int* y);
// The point, line and area loads; the status "Lastbilder".
int Check_Load_Images(int view_area, int* y);
// "RÄUMLICHE AUSDEHNUNG": the bounding box of all points recomputed and written as rows X, Y, Z
// with maximum, minimum and difference in metres.
void Print_Spatial_Extent(int view_area, int* y);
// The plane frame's resultants of its load cases: per load case of the load model its number,
// name, the count n of point loads, beam loads and support displacements and the sums of Fx and
// Fz of its point and beam loads (global Z down); nothing without load cases.
void Print_Load_Case_Resultants(int view_area, int* y);

// What the last data-state check showed (tests): its text lines (text, colour index, font
// flags, y), the steps the progress bar reached, the findings and the verdict picture.
struct Data_Check_Line {
    std::string text;
    int colour;
    int font;
    int y;
};
struct Data_Check_Record {
    std::vector<Data_Check_Line> lines;
    int progress_steps = 0;
    int findings = 0;
    std::string verdict; // "check_ok.bmp" or "check_ff.bmp"
};
const Data_Check_Record& Last_Data_Check(void);
// The messages the sheet "Warnung" of the last run warnings named (tests): text, colour, font
// flags and row; empty when the checks found nothing.
const std::vector<Data_Check_Line>& Last_Run_Warnings(void);
