// Polylines and polygons against lines, segments and each other: crossing points, the point in
// a polygon, the length of one boundary inside another, the sampled overlap area, the part of
// a polygon left of a line and the self-crossings. No state. Result arrays through pointer
// variables are sized with Tool_Realloc and owned by the caller (Tool_Free). Called by the
// polygon editing kernels (polyedit2d).
#pragma once

namespace vx2d {

int Polyline_Line_Intersections(int n, const double* xs, const double* ys, int closed,
                                const double* lx, const double* ly, double** result_x,
                                double** result_y);
// At most 10 points.
int Polyline_Line_Intersections_Fixed(int n, const double* xs, const double* ys, int closed,
                                      const double* lx, const double* ly, double* x, double* y);
int Polyline_Segment_Intersections(int n, const double* xs, const double* ys, int closed,
                                   double x1, double y1, double x2, double y2, double** result_x,
                                   double** result_y);
// At most 10 points.
int Polyline_Segment_Intersections_Fixed(int n, const double* xs, const double* ys, int closed,
                                         double x1, double y1, double x2, double y2, double* x,
                                         double* y);
int Polyline_Polyline_Intersections(int na, const double* xa, const double* ya, int closed_a,
                                    int nb, const double* xb, const double* yb, int closed_b,
                                    double** result_x, double** result_y);
// 1 inside, 0 outside, 2 on the boundary, -1 without arrays or vertices.
int Point_In_Polygon(int n, const double* xs, const double* ys, double px, double py);
double Boundary_Length_Inside(int na, const double* xa, const double* ya, int nb, const double* xb,
                              const double* yb);
// 1 when the sampled overlap area is positive; the width and height of the counted samples.
int Polygon_Overlap_Raster(int na, const double* xa, const double* ya, int nb, const double* xb,
                           const double* yb, double* area, double* width, double* height);
double Polygon_Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb,
                            const double* yb);
// 1 when the line crosses an edge; the vertices left of the line and the crossings, in order.
int Clip_Polygon_Left_Of_Line(int n, const double* xs, const double* ys, const double* lx,
                              const double* ly, int* count, double** result_x, double** result_y);
int Count_Self_Intersections(int n, const double* xs, const double* ys, int closed);

} // namespace vx2d
