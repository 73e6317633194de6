// Numeric and geometric helpers of the mesh generator shared by the generation, the writers and
// the load routines: planes and value distributions, area coordinates in elements, small vector
// routines, sorts and binary searches of integer records, point searches in coordinate lists,
// point-in-polygon tests, segment cuts, polygon sums, support tests of element edges.
// State: the support list that the tests of element edges read (Uv_Support_List below).
// Called by the routines of uvalgn3d.
//
// Coordinate lists live in the work array: a point at word index k has x at k, y at k + 1 and,
// in 3D mode (net.flag3d), z at k + 2; the stride is 3 in 3D mode, else 2. Number lists hold one
// integer per point (a negative entry marks the owning list; the searches return |number|).
#pragma once

#include <cstdint>

// Support list of the element-edge tests: six reals per entry (x, y, z of both ends of a
// support line; a supported point's coordinates in the first three), lines first.
struct Uv_Support_List {
    int32_t start = 0, lines = 0, points = 0;
};
extern Uv_Support_List uv_support;

// Point (X, Y) against the polygon of n vertices in xl, yl (edges n -> 1, 1 -> 2, ...): 1 inside
// or on the boundary, or within sqrt(capture2) of it; -1 outside.
int32_t Uv_Point_In_Polygon(const float* xl, const float* yl, int32_t n, double X, double Y,
                            double capture2);

extern "C" {
// ---- planes, area coordinates, vectors, text search
void FIND_PLANE_OF_POINT(const float* x, const float* y, const float* z, const float* planes,
                         const int32_t* k, int32_t* found);
float PLANE_Z_AT(const float* x, const float* y, const float* plane);
void PLANE_VALUE_DISTRIBUTION(const int32_t* p, const float* vp, const int32_t* q, const float* vq,
                              const int32_t* r, const float* vr, const int32_t* b,
                              const int32_t* op, float* value);
int32_t TRIANGLE_AREA_COORDS(const float* px, const float* py, const float* cx, const float* cy,
                             float* w);
int32_t QUAD_AREA_COORDS(const float* px, const float* py, const float* cx, const float* cy,
                         float* w);
int32_t ELEMENT_AREA_COORDS(const float* px, const float* py, const float* cx, const float* cy,
                            float* w, const int32_t* n);
void MAT_VEC_SP(const float* a, const float* x, float* y, const int32_t* m, const int32_t* n);
}
namespace uvalgn3d {
// Sum of x[i * sx] * y[i * sy] for i = 0..n-1 in single precision; 0 for n <= 0. In the mesh
// generator's namespace: the FE calculation, which links this library, has a routine of the
// same name in double precision.
float DOT_STRIDED(const float* x, const int32_t* sx, const float* y, const int32_t* sy,
                  const int32_t* n);
} // namespace uvalgn3d
extern "C" {
void MAT_T_VEC_SP(const float* a, const float* x, float* y, const int32_t* n, const int32_t* m);
int32_t LINEAR_INTERPOLATE(const float* y1, const float* x1, const float* y2, const float* x2,
                           float* x);
int32_t STRING_SEARCH(const char* text, const char* pattern, const int32_t* mode,
                      const int32_t* text_len, const int32_t* pattern_len);
void NOOP(void);
// Spring (|kind| 2: rotational spring) of the given size at (x0, y0), turned by the angle in
// degrees; kind <= 0 adds a bar across the far end.
void SPRING_SYMBOL_PLOT(const int32_t* kind, const float* size, const float* x0, const float* y0,
                        const float* angle);
// ---- sorts and searches of integer records
void Sort_Index_By_Count(int32_t* index, const int32_t* records, const int32_t* count);
void Sort_Index_By_YX(int32_t* index, const float* pairs, const int32_t* count);
void SORT_TRIPLES(int32_t* triples, const int32_t* count);
void SORT_PAIRS(int32_t* pairs, const int32_t* count);
int32_t Find_Triples(const int32_t* triples, const int32_t* count, const int32_t* key,
                     int32_t* offset);
int32_t Find_Pair(const int32_t* pairs, const int32_t* count, const int32_t* k1, const int32_t* k2);
int32_t FIND_PAIR(const int32_t* pairs, const int32_t* count, const int32_t* k1, const int32_t* k2);
// ---- point searches (offsets are word indices of the work array)
int32_t FIND_POINT_IN_BOX(const float* x, const float* y, const float* z, const int32_t* nums,
                          const int32_t* coords, const int32_t* count, const float* tol);
int32_t FIND_POINT_TOL(const float* x, const float* y, const float* z, const int32_t* nums,
                       const int32_t* coords, const int32_t* count);
// Nearest point of the list (the first within the capture distance stops the scan); -1 when the
// list is empty or that point lies beyond the coordinate tolerance XYZTOL in any coordinate.
int32_t FIND_POINT(const float* x, const float* y, const float* z, const int32_t* nums,
                   const int32_t* coords, const int32_t* count, const float* capture);
int32_t FIND_NODE_OF_POINT(const int32_t* point, const int32_t* nums, const int32_t* coords,
                           const int32_t* count);
int32_t FIND_POINT_AT(const float* x, const float* y, const float* z);
// ---- polygons and segments (x and y at word offsets of the work array)
void POINT_IN_POLYGON(const int32_t* xs, const int32_t* ys, const float* x, const float* y,
                      const int32_t* n, int32_t* result, const float* capture2);
void POINT_IN_POLYGON_TOL(const int32_t* xs, const int32_t* ys, const float* x, const float* y,
                          const int32_t* n, int32_t* result);
void SEGMENT_CUT(const float* X, const float* Y, float* XS, float* YS, int32_t* count,
                 const float* tol, float* dist);
void SEGMENT_PART_IN_POLYGON(const int32_t* xs, const int32_t* ys, const int32_t* n,
                             const int32_t* seg, const int32_t* nseg, const int32_t* out,
                             int32_t* nout, float* x, float* y, float* length);
void POLYGON_CENTROID(const float* X, const float* Y, const int32_t* sx, const int32_t* sy,
                      const int32_t* n, float* xs, float* ys, float* area);
void POLYGON_SECTION_VALUES(const float* X, const float* Y, const int32_t* sx, const int32_t* sy,
                            const int32_t* n, float* area, float* xs, float* ys, float* myy,
                            float* mxx, float* mxy);
// ---- supports of element edges and corners
int32_t NODE_ON_POINT_SUPPORT(const int32_t* point);
int32_t EDGE_ON_LINE_SUPPORT(const int32_t* a, const int32_t* b);
void NODE_PLANE_COORDINATES(const int32_t* node, const float* x, const float* y, const float* z,
                            float* xo, float* yo);
void ELEMENT_EDGE_FLAGS(const int32_t* corners, int32_t* flags, const int32_t* n,
                        const int32_t* pairs, const int32_t* npairs);
void POINT_IN_RANGES(const float* x1, const float* y1, const float* x2, const float* y2,
                     const float* px, const float* py, int32_t* found, const float* tol);
void POINT_IN_RANGES_FINE(const float* x1, const float* y1, const float* x2, const float* y2,
                          const float* px, const float* py, int32_t* found);
void SEGMENT_INTERSECTION(const float* X, const float* Y, float* xs, float* ys, int32_t* found,
                          const float* tol);
void SEGMENT_INTERSECTION_FINE(const float* X, const float* Y, float* xs, float* ys,
                               int32_t* found);
}

// Nearest-point search over a fixed coordinate list with a grid: the same answer as FIND_POINT
// (the first point within the capture distance in list order, else the nearest, the first of
// equally near ones; -1 beyond the coordinate tolerance) for callers that search one list many
// times.
struct Uv_Point_Index {
    Uv_Point_Index(int32_t nums, int32_t coords, int32_t count);
    ~Uv_Point_Index();
    int32_t Find(float x, float y, float z, float capture) const;
    struct Impl;
    Impl* impl;
};
