// The control points of the plane frame in the model view: small flags standing on a pole whose
// foot is the control point, drawn in the depth-sorted redraw while the flags are shown.
// The print options of one control point. The table sheet and the single sheet are not here yet.
// State: the symbol colours (looked up once), the place of the print-options sheet. Called by
// the redraw.
#pragma once

#include "kwint/modelling/kwspecpts.h"

struct Control_Point;

// The table sheet "Kontrollpunkte" (not built yet: nothing happens).
void Edit_Control_Points(void);

// The sheet "Druckoptionen" of the 18 output switches of a control point of kind 1..4: 1 on
// confirmation (the record then holds the switches), else 0 with the record unchanged.
int Edit_Control_Point_Print_Options(int kind, Output_Scope* scope);

// The flag of symbol 0..3 with its foot at the pixel (x, y): the flag (x, y - 21)-(x + 17,
// y - 10) in the fill colour with a black chequer of 3 x 3 squares and its border, the black
// pole from (x, y - 21) to (x, y), a yellow square round the foot and a green ring of 5 x 5
// pixels with a centre dot on it. Nothing for another symbol or while the flags are not shown.
void Draw_Control_Point_Symbol(int x, int y, int symbol);

// The view coordinates and pixel of the control point's foot: kind 1 at its point, kinds 2 and
// 3 at s along the line (kept 5 pixels off both ends, from the end node when measured from
// there), in front of the line by 0.05. 0 for a record that is not drawn (kind 4, its object
// missing).
int Place_Control_Point(Control_Point* point);
