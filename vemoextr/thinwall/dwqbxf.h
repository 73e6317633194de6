// Extents and transformation of the current thin-walled section: the rectangle around its
// material (lines widened by their thickness, or the outline in outline mode) and the shift and
// turn of all nodes with the line geometry rebuilt. No state of its own; called by the profile
// library before the result buffer is set up.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

extern "C" {
// 0 when the stored extents of the profile values were valid and are returned, 1 when computed.
int DWQB_Get_Extents(double* ymin, double* zmin, double* ymax, double* zmax);
// transform: shift in y, shift in z, angle in radians. Always 1.
int DWQB_Rotate(const double* transform);
}
