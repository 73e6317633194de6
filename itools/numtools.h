// Numeric tools of the library code: rounding to n decimals, a power that never fails and the
// index sort by real keys. State: the key array of a running index sort. Called by the section
// solvers, the interpolation tools and the output-list writers.
#pragma once

double Round_Decimals(double x, int n);
double Power_Safe(double a, double b);
// index[0 .. count-1] = 0 .. count-1 ordered by ascending values; values closer than 1e-5
// count as equal and keep no defined order.
void Sort_Index_By_Values(const double* values, int* index, int count);
