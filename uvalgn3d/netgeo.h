// Plane and axis routines of the mesh generator: the local system of three points, the mapping
// of points into a position's plane, the corners of a turned rectangle, the plane of a polygon
// and the axes of a beam.
// State: none.
// Called by the readers of the system description and by the generation.
#pragma once

#include <cstdint>

extern "C" {
// Local system T (12 reals: rows e, f, g and offsets) from three points: P1 the origin, P2 on
// the local x axis, P3 in the x-y plane. status 0, or 2 when the points give no plane (T is then
// the unit matrix with the offsets P1).
void LOCAL_AXES(const float* p1, const float* p2, const float* p3, const int32_t* mode,
                int32_t* status, float* t);
// Plane coordinates of n points. stride > 0: x, y, z lists stride words apart (out: x and y
// lists); stride <= 0: triples in, pairs out. In and out may be the same storage.
void TRANSFORM_POINTS(const int32_t* n, const float* in, const float* t, float* out,
                      const int32_t* stride);
// Corners of the rectangle B x H around (xc, yc), turned by phi degrees, into the work array
// from word ix (pairs when iy = 0, else x from ix and y from iy); n != 4 adds the first corner
// again. Result: the index where the y of a next point would go.
int32_t RECTANGLE_CORNERS(const int32_t* ix, const int32_t* iy, const float* xc, const float* yc,
                          const float* b, const float* h, const float* phi, const int32_t* n);
// Plane a, b, c, d of the closed polygon (Newell's sums), status 1 for n <= 2 (plane untouched).
void POLYGON_SUMS(const float* x, const float* y, const float* z, const int32_t* stride,
                  const int32_t* n, int32_t* status, float* plane);
// Beam axes: m receives 13 reals, l, m, n (columns of the 3x3 matrix) and the length in m[12];
// status 2 for coinciding points.
void BEAM_AXES(const int32_t* kind, const float* p1, const float* p2, const int32_t* ndim,
               int32_t* status, float* m);
}
