// The loads of the plane frame in its calculation input: the block LOADPICTURES with the nodal
// loads, the beam loads by record kind (concentrated forces and moments, whole-beam triangles
// and constant loads, trapezoid pieces, self weight, temperature) and the imposed support
// displacements. State: none. Called by the frame calculation input.
#pragma once

#include <cstdio>

struct Model_Line;

// -1 for a snow load (type 2) on a beam whose start lies right of its end (greater X), else +1.
int Get_Load_Sign_For_Beam(const Model_Line* beam, int type);
// The block; 1 when written whole.
int Write_Frame_Load_Pictures(FILE* file);
