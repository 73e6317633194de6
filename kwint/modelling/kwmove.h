// Moving objects: the palette sheet "Objekte verschieben", the entries of the tool bar and the
// shortcuts, the numeric sheet "verschieben", the move from point to point and the drag of the
// marked objects in plane editing.
// State: the sheet's duplicate switch, the typed vector and the numeric sheet's place.
// Called by the frame menu, the palettes, the tool bar, the shortcuts, the point and line
// sheets and the rectangle and circle macros.
#pragma once

// The palette sheet with the duplicate switch allowed or not, the button mask (bits 1
// horizontal, 2 vertical, 4 all directions, 8 point to point, 16 numeric) and the modellable
// counts. Answers 1 when a move ran.
int Move_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                           int lines);

// Moves the selected objects, or duplicates of them: kind 1 beliebig, 2 horizontal, 3 vertikal,
// 4 numerisch, 5 Punkt zu Punkt.
int Move_Selected_Objects(int kind, int duplicate);

// The ways of moving, run once marks, snapshot and duplicates are in place. The numeric sheet
// and the point-to-point move answer 1 when they moved, else 0 after going back to the
// snapshot.
int Move_Objects_Numeric(void);
int Move_Point_To_Point(void);
// Direction 0 all, 1 horizontal (the pixel row kept), 2 vertical (the pixel column kept).
void Drag_Marked_Objects(int direction);

// The vector the numeric sheet remembers (dX, dY, dZ; in plane editing the first two).
void Get_Kept_Move_Vector(double v[3]);
