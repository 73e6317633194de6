// The photo view of the plane-frame and rotational-shell classes: the members written as solid
// bodies (their sections extruded along the member axes; rolled profiles with the outline of
// the profile library about their centroid, imported sections by their own writer, the others
// with the outline loops at both ends) into <id>foto.inp, shown by the outside picture program
// LUMERIKA. State: none of its own (the picture program's process is the tool launcher's).
// Called by button 67 of the main menu.
#pragma once

#include <cstdio>

#include "vemoextr/members/photosolid.h"

struct Frame_Member;

// The member's local axes: x along it (P to Q, not normalised when P = Q), y, z.
struct Member_Axes {
    double x[3], y[3], z[3];
};

// Writes <id>foto.inp and starts or shows the picture program.
void Start_Photo_Viewer(void);
// The records of one member's solid from P to Q.
void Write_Member_Solid(FILE* file, const Frame_Member* member, const double P[3],
                        const double Q[3]);
void Start_Picture_Program(void);

// The axes of a member; turned: the axes of a rolled profile whose section is turned.
Member_Axes Member_Axes_Of(const double P[3], const double Q[3], int turned);
// The axes as the placement of the solid writer of the member sections.
Photo_Placement Member_Placement(const Member_Axes& axes);
// origin + u x + v y + w z.
void Transform_Point(const Member_Axes& axes, const double local[3], const double origin[3],
                     double global[3]);
// The unit normal of the plane through three points (a cross product of b - a and c - a); 0
// when degenerate.
int Face_Normal(const double a[3], const double b[3], const double c[3], double normal[3]);
// The cap normal of a corner: the sum of the two outline normals (in the section's y, z) in
// global axes, with an axial component of the same length, backwards (sign -1) or forwards.
void Cap_Corner_Normal(int sign, const double n1[2], const double n2[2], const Member_Axes& axes,
                       double normal[3]);
