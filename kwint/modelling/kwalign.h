// Aligning points: the palette sheet "Punkte ausrichten".
// Called by the frame menu and the palette commands.
#pragma once

// The palette sheet.
int Align_Points_Sheet(const char* title);

// Aligns the selected points in plane editing: 1 left, 2 right, 3 horizontal middle, 4
// horizontal numeric, 5 top, 6 bottom, 7 vertical middle, 8 vertical numeric, 9 onto the y axis
// and 10 onto the x axis of the construction coordinate system.
int Align_Points(int direction);
