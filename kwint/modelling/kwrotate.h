// Rotating objects: the palette sheet "Objekte drehen", the entries of the tool bar and the
// shortcuts, the typed angle "Drehwinkel" and the pointer over the protractor in plane editing,
// and the sheet "3D-Rotation" about an axis in the 3D view.
// State: the sheets' duplicate switches, the pivot code, the angles, the axis and the places of
// the numeric sheets.
// Called by the frame menu, the palettes, the tool bar, the shortcuts and the line sheet.
#pragma once

// The palette sheet (the mask is not used). Answers 1 when a rotation ran.
int Rotate_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                             int lines);

// Rotates the selected objects or duplicates: kind 1 manual, 2 numeric, about the pivot code
// 1 .. 10; nothing without a selected point or line.
int Rotate_Selected_Objects_Entry(int kind, int duplicate, int reference);
// The shortcuts: the typed angle about the centre of the extent, in the 3D view the axis sheet.
int Rotate_Selected_Objects(int duplicate);

// The plane rotations, run once marks, snapshot and duplicates are in place. A positive typed
// angle turns clockwise on the screen.
int Rotate_In_Plane_Numeric(int pivot);
void Rotate_In_Plane_By_Mouse(int pivot);
// The 3D sheet; it takes its own snapshot and duplicates.
int Rotate_Objects_3D(int duplicate_allowed, int points, int lines);
// The angle scale: ticks every 5 degrees from radius r outwards (every 10 degrees longer),
// clockwise on the screen from 3 o'clock, labelled 0, 90, 180 and 270.
void Draw_Protractor(int cx, int cy, int r);

// The frame of a rotation about the direction (its columns the unit vectors e1, e2 and e3, e3
// along the direction, stored by rows) and the sign the sine takes. Only a direction whose
// horizontal part is negligible takes the global axes (a downward one with the sine's sign
// turned). Answers 0 for a zero direction.
int Rotation_Axis_Frame(double ax, double ay, double az, double frame[3][3], double* sine_sign);
