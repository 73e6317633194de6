// Aligning points in plane editing: the marked points put onto the smallest, largest or middle
// u (or v) of the extent of the selected points, onto a typed value, or onto an axis of the
// construction coordinate system; lines follow their points. The palette sheet "Punkte
// ausrichten" and the numeric sheets "Hor. ausrichten" and "Vert. ausrichten".
// State: the numeric sheet's place. Called by the frame menu, the palettes, the tool bar and
// the shortcuts.
#pragma once

// The palette sheet (it relies on the marks its caller set). Answers 1 when it aligned.
int Align_Points_Sheet(const char* title);

// Aligns the selected points in plane editing: 1 left, 2 right, 3 horizontal middle, 4
// horizontal numeric, 5 top, 6 bottom, 7 vertical middle, 8 vertical numeric, 9 onto the y axis
// and 10 onto the x axis of the construction coordinate system. Answers 1 when it aligned.
int Align_Points(int direction);

// The numeric sheet of direction 1 (horizontal) or 2 (vertical) with the extent shown and the
// new value starting at the minimum: 1 with the value on OK, 0 otherwise.
int Ask_Alignment_Value(int direction, double min, double max, double* value);
