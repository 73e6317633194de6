// The system description print of the plane frame: its numbered headings and the scale of its
// system graphics.
// State: the heading counters of one print run with the current level, and the graphic scale
// (base area and drawing scale) computed once per print. Called by the frame's system print
// list and the plots of its graphics.
#pragma once

#include <cstdio>

// Level 0 resets the numbering; levels 1 to 10 write a numbered heading of that level.
void Print_Heading(FILE* file, const char* text, int level);
// The base area and the drawing scale from the extent of the view coordinates.
void Calc_System_Graphic_Scale(double x_min, double x_max, double y_min, double y_max);
// The base area of the graphics (500000 before a computation).
int System_Graphic_Base_Area(void);
// Model length per drawing unit handed to the graphics, 0.1 / t (0.1 before a computation or
// for a model without lines); the symbol size of the plots.
double System_Graphic_Scale(void);
