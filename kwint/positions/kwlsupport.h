// Line supports: the support record a line owns (free, rigid or spring in three displacements
// e, f, g and three rotations of the line's local system, the nonlinear modes, the angle and
// the reference plane), its LINE_LAG record, the support axes, the editing sheets of the wall,
// plate and other classes, the support symbol and the support block of the information panel.
// State: where the general sheet was left. Called by the lines, their file sections, sheets,
// drawing and input writers.
#pragma once

#include <cstdio>

struct Model_Line;
struct Model_Plane;

// Values: negative = rigid (stored as -1.0), 0 = free (-0.0 too), positive = spring constant
// (displacements MN/m2, rotations MNm/m). Modes: 0 acts always, 1 only for a positive
// displacement, 2 only for a negative one. Angle in degrees (f and g turned about e).
struct Line_Support {
    int acts_e = 0;
    int acts_f = 0;
    int acts_g = 1;
    double angle = 0;
    double disp_e = 0, disp_f = 0, disp_g = 0;
    double rot_e = 0, rot_f = 0, rot_g = 0;
    Model_Plane* ref_plane = nullptr; // none: the lmn system of the line's beam
};

// A record with the defaults; none when memory is short.
Line_Support* New_Line_Support(void);
void Free_Line_Support(Line_Support* record);
// 1 when the record exists and a value the problem class uses is non-zero (wall: disp_e,
// disp_f; plate: disp_g, rot_e, rot_f; the others: all six).
int Is_Line_Support_Set(const Line_Support* record);
// The source's values, modes and angle on the target line (a target record made when none);
// the reference plane the source's when the target line lies in it, else the target's first
// containing plane, else none. A null source frees the target and answers none.
Line_Support* Copy_Line_Support(const Line_Support* source, Model_Line* target_line,
                                Line_Support* target);
// One LINE_LAG record, the line's running number out; none when the record breaks off.
Line_Support* Read_Line_Support(int* number, FILE* file);
// " -2 n modes plane angle values"; 0 on a write error, else 1 (nothing for none).
int Write_Line_Support(const Line_Support* record, int number, FILE* file);
// Unit axes e, f, g between two stations of the line; outputs unchanged for a zero length.
void Calc_Line_Support_Axes(Model_Line* line, const Line_Support* record, double s1, double s2,
                            double e[3], double f[3], double g[3]);

// The sheet of the problem class: the record to store in the line (maybe new, maybe none);
// *changed 1 when the user confirmed, else 0.
Line_Support* Edit_Line_Support(Model_Line* line, Line_Support* record, int* changed);
Line_Support* Edit_Line_Support_Wall(Model_Line* line, Line_Support* record, int* changed);
Line_Support* Edit_Line_Support_Plate(Model_Line* line, Line_Support* record, int* changed);
Line_Support* Edit_Line_Support_General(Model_Line* line, Line_Support* record, int* changed);

// The yellow support rectangle with one mask per used value at the line's middle.
void Draw_Line_Support_Symbol(Model_Line* line, const Line_Support* record);
// The support block of a line's information panel from *y on.
void Print_Line_Support_Record(int area, int* y, const Line_Support* record);
