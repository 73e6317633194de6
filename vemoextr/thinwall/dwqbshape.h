// Section values of simple shapes (rectangle, T and I of stacked rectangles, circle and tube,
// values given directly) without a thin-walled model. No state. Called by the timber member
// report, the steel section texts and the profile library.
#pragma once

#include <cstdint>

// Places of the first ten values of the output.
enum { SHAPE_A, SHAPE_WT, SHAPE_WZP, SHAPE_WZN, SHAPE_WYP, SHAPE_WYN, SHAPE_ATZ, SHAPE_ATY, SHAPE_IY, SHAPE_IZ,
       SHAPE_VALUES_10 };

extern "C" {
// Fills out[0 .. n-1]: A, Wt, Iy/e+z, Iy/e-z, Iz/e+y, Iz/e-y, Atau_z, Atau_y, Iy, Iz, It, Iyz,
// c, -b/2, +b/2, 0, h, then zeros. Returns 0; 1 for a shape of zero area, whose values that
// divide by the area or by a vanishing distance are 0.
int Thin_Wall_Section_Values(int32_t type, const float* dims, double* out, int n);
}
