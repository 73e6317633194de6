// Intersecting lines and perpendiculars: the selected lines split at their crossings with the
// crossing points made, and perpendiculars dropped from every selected point onto every
// selected line (the foot point and the perpendicular line made). Both in plane editing on
// plane coordinates, in the 3D view on global ones; neither uses the modelling marks.
// State: none. Called by the frame menu, the palettes, the tool bar and the shortcuts.
#pragma once

struct Model_Point;

// The command "Linien verschneiden": the number of crossing points made.
int Intersect_Lines(void);

// Perpendiculars dropped from the selected points onto the selected lines; the first new point,
// or none (then no undo step remains).
void* Create_Perpendicular_Points(void);

// The foot of the perpendicular from p onto the line through a and b (t not limited to 0 .. 1):
// 1 with the foot and the distance, 0 for a line of zero length.
int Perpendicular_Foot(const double p[3], const double a[3], const double b[3], double foot[3],
                       double* distance);
