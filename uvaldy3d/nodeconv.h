// Conversions of node results for the result layers: a global vector into a node's own system,
// and values at the middles of the segments of a chain of points into values at the points.
// Four small vector routines of the same family have no caller in the program.
// No state. Called by the writer of the viewer layers and check-type result files.
#pragma once

#include <cstdint>

extern "C" {

// out = M v for the first of the nrec records (r doubles each: the node number as a real, then
// M by columns, 2 x 2 for r = 5, else 3 x 3) whose number int(value + 0.1) is e; out = v when
// efg is null, nrec < 1 or node e has no record. Two values, three for r above 5.
void GLOBAL_TO_NODE_SYSTEM(const int32_t* r, const double* efg, const int32_t* nrec,
                           const int32_t* e, const float* v, double* out);

// Values at the n points of a chain (abscissa P(1 + (i - 1) s) of point i) from the values at
// the middles of its n - 1 segments: for every offset c of the m offsets C, W(c + 1 + (k - 1) s)
// is the value in the middle of segment k and V(c + 1 + (i - 1) s) receives the value at point i
// by Lagrange interpolation through d neighbouring midpoints (fewer at the ends of the chain, at
// most three there).
void MIDPOINT_TO_POINT_VALUES(double* V, const int32_t* n, const int32_t* m, const double* P,
                              const double* W, const int32_t* s, const int32_t* C,
                              const int32_t* d);

// y_i = x_i.
void FLOAT_TO_DOUBLE_COPY(const float* x, double* y, const int32_t* n);
// y_i += a x_i where |a x_i| >= 1e-30.
void SCALED_ADD_CUTOFF(const double* x, double* y, const int32_t* n, const double* a);
// y_i = a x_i, or 0 where |a x_i| < 1e-30.
void SCALED_SET_CUTOFF(const double* x, double* y, const int32_t* n, const double* a);
// out_i = (p_i + q_i) / 2 for i = 1 .. 6.
void MEAN_OF_TWO(const double* p, const double* q, const void* unused, double* out);
}
