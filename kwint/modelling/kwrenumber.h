// Renumbering of objects: the settings sheet "Objekte neu durchnumerieren", the command that
// gives points, lines and areas new numbers in a geometric order, the warning about print-list
// graphics, and the numbers of the detail verification points following the renumbering.
// State: the settings (for the run of the program) and the reference indexes of the detail
// points. Called by the main menu (button 72) and the renumbering of points, lines and areas.
#pragma once

// The settings: switches of points, lines, positions, reinforcements and load areas; the
// start value and spacing; per priority (highest, middle, lowest) the axis 0 X, 1 Y, 2 Z and
// the direction 0 "aufsteigend", 1 "absteigend".
struct Renumber_Settings {
    int kinds[5] = {1, 1, 1, 1, 1};
    double start = 1, spacing = 1;
    int axis[3] = {0, 1, 2};
    int direction[3] = {0, 0, 0};
};
Renumber_Settings& Renumber_Options(void);

// The command.
void Renumber_Objects(void);
// The sheet: 1 for OK (the settings stored), 0 for cancel (the settings as they were).
int Edit_Renumber_Options(void);
// The warning when the component's file of print-list graphics "%sprlt.dat" exists.
void Warn_Print_List_Graphics(void);

// The detail points of the points, of the lines (both line kinds) and of the positions: with
// finish 0 every one on the old number gets minus the new number, with finish 1 every number
// becomes positive.
void Renumber_Point_Detail_Points(int old_number, int new_number, int finish);
void Renumber_Line_Detail_Points(int old_number, int new_number, int finish);
void Renumber_Area_Detail_Points(int old_number, int new_number, int finish);
