// The blocks of the planes in the calculation inputs: PLANES of the calculation input and of the
// net file, and PLANE3D of the exchange file.
// State: none (the planes are the plane list's). Called by the calculation-input writers.
#pragma once

#include <cstdio>

void Write_Planes_Input(FILE* file);
void Write_Net_Planes(FILE* file);
void Write_Plane3D(FILE* file);
