// 2D point transforms and angle kernels of the library code; so far the index of the extreme
// value of an array. No state. Called by the section solvers and the drawing writers.
#pragma once

// Index of the largest (largest non-zero) or smallest value; the first of equal extremes wins
// and a NaN never does; 0 when count is below 2.
int Index_Of_Extreme(int count, const double* values, int largest);
