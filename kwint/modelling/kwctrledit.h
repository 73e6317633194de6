// The control points of the plane frame in the model view: small flags standing on a pole whose
// foot is the control point, drawn in the depth-sorted redraw while the flags are shown, with
// their pick boxes; the sheet "Kontrollpunkt" of one control point, opened by a double click on
// its flag; the table sheet of all control points; the print options of one control point.
// State: the symbol colours (looked up once), the places of the sheets. Called by the redraw
// and the pick handling.
#pragma once

#include "kwint/modelling/kwspecpts.h"

struct Control_Point;

// The table sheet "Kontrollpunkte": one list per kind (tabs for nodes and beams; the lists of
// lines and positions are kept as they are), each row with its number, place, requests,
// scope, "Druckoptionen", symbol and text. Confirmation makes the control points anew from the
// lists, kinds 1 to 4 in turn (other kinds are dropped), and redraws the view unless the sheet
// was opened over another sheet than the main window's; cancel leaves them. Nothing unless
// control points are on.
void Edit_Control_Points(void);

// The sheet "Kontrollpunkt": a working copy of the control point (place, symbol, requests,
// scope) and of its text. OK stores them (line breaks of the text become blanks, the text is
// trimmed; none when empty); "Kontrollpunkt l\x94schen" deletes the control point after the
// question (its pick box goes at once). 0 when cancelled, else 1 (the caller redraws).
int Edit_Control_Point(Control_Point* point);

// The plane-mode redraw: the flags of the valid, visible control points whose point or line
// lies in the active plane, drawn at once with their pick boxes; the others lose their boxes.
void Draw_Plane_Control_Points(void);

// The pick callback of the flags: a click (mode 1) while the flags are shown is taken (1); a
// double click on a pixel opens the sheet "Kontrollpunkt" on the screen viewport and redraws
// the view after it. 0 for anything else.
int Pick_Control_Point(void* object, int mode, int x, int y);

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
