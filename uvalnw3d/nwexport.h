// The value rules of the support and hinge-line exports .EX1 and .EX3: the linear end values of
// a line's distribution, the rows chosen of a joint and the writing of one value. State: none.
// Called by the export writers.
#pragma once

#include <cstdio>

// Start and end values of the linear distribution with the same resultant and first moment as
// the piecewise-linear values over the stations s (n rows of a components, stride apart); out
// holds the a start values followed by the a end values.
void Line_End_Values(const double* s, const double* v, int n, int a, int stride, double* out);
// Rows written of a joint of p check points, and the point of row i.
int Joint_Row_Count(int p);
int Joint_Row_Point(int i);
// Writes " %12.5e" with magnitudes below 1e-8 as 0; answers the fprintf result.
int Write_Export_Value(FILE* f, double v);
