// The arc definition sheet "Kreisbogendefinition" of a line: the arc by centre, radius, sagitta
// or opening angle, its two mirrorings, the sagitta dragged by mouse, the preview picture, and
// the question that moves the user into the arc's plane first.
// State for the run: the sheet's centre. Called by the individual line sheet.
#pragma once

struct Model_Line;
struct Line_Arc;

// The line's arc after the sheet (the same record, a new one, or none for a straight line). In
// the 3D view a straight line gets none at once; cancel gives the arc as it was.
Line_Arc* Edit_Arc_Definition(Model_Line* line, Line_Arc* arc);
// The sagitta follows the mouse (projected on the chord normal) until the left button is
// pressed.
void Drag_Arc_Interactively(Model_Line* line, Line_Arc* arc);
// The preview in the box: the arc's circle, radii, chord and arc; for a straight line (line
// none) the texts "Die Linie ist" "eine Gerade".
void Draw_Arc_Definition_Picture(Model_Line* line, Line_Arc* arc, int x0, int y0, int x1, int y1);
// In the 3D view, for an arc whose plane is one of the model's: the question "In Ebene
// wechseln?"; 1 for yes, else 0 (0 without question in plane mode or without such a plane).
int Ask_Switch_To_Arc_Plane(const Line_Arc* arc);
// Plane editing of the arc's plane entered (in the 3D view); 1 when done.
int Switch_To_Arc_Plane(const Line_Arc* arc);

// The sagittas of the two mirrorings for radius R: the other arc of the circle on the other
// side of the chord ("Bogen spiegeln", s - 2R or s + 2R) and the circle mirrored at the chord
// ("Sehne spiegeln", 2R - s or -2R - s).
double Mirrored_Arc_Sagitta(double s, double R);
double Mirrored_Chord_Sagitta(double s, double R);
// The centre field states for the chord (dx, dy): the x field read-only (-1) when
// |dx| > 50 |dy|, the y field when |dy| > 50 |dx|, else 1.
void Arc_Centre_Field_States(double dx, double dy, int* x_state, int* y_state);
