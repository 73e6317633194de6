// The rectangle and circle macros of the creation palette (plane mode): a rectangle of four
// points and four lines or a circle of two points and two half-circle arcs in the active plane,
// placed by hand, on a picked point or at typed coordinates, at once made a position, opening,
// reinforcement or load area if wanted.
// State: each macro's settings (size, angle, mounting mode, reference point, typed point, area
// type) and its sheet's place, for the run of the program. Called by the frame menu and the
// palette commands.
#pragma once

// The rectangle macro.
void Create_Rectangle(void);
// The circle macro.
void Create_Circle(void);

// The offset (A, B) of the figure's box corner from the reference point P for the reference
// button 1 .. 9 (three rows of three, row 1 at the top; any other value the centre) and the
// box width w and height t.
void Macro_Reference_Offset(int button, double w, double t, double* a, double* b);
