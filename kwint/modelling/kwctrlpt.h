// Control points of the plane-frame class: their list. State: the list and whether control
// points are on. Called by the start-up (once).
#pragma once

// Once at start-up: control points on for the plane-frame class; the pick kind registered.
void Init_Control_Points(void);

// Draws the control points in the redraw pass.
void Draw_Control_Points(int mode);

// Point renumbering: the nodes of the control points (old becomes -new; finish: positive).
void Renumber_Control_Point_Nodes(int old_number, int new_number, int finish);
// Line renumbering: the lines of the control points (old becomes -new; finish: positive).
void Renumber_Control_Point_Lines(int old_number, int new_number, int finish);
// The line was reversed: the direction flag of every control point of line type on the line of
// that external number toggles.
void Reverse_Control_Points_On_Line(int line_number);
