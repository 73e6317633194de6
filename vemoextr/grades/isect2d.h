// Plane-geometry kernels: distances, crossings of lines, rays and segments with each other and
// with circles, the overlap of two circles, crossings of a circle with a polyline. No state.
// Coordinates are doubles, compared within 1e-5; a vertical line has the slope 1e100. Routines
// that return arrays through pointer variables allocate them with Tool_Realloc; the caller
// frees them with Tool_Free. Called by the polygon kernels (poly2d, polyedit2d).
#pragma once

#include <vector>

// The library's 2D kernels keep their own names apart from the section tools' routines of the
// same name and another meaning (material/ctools.h), which share programs with them.
namespace vx2d {

double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);
// 0 and the crossing of the two infinite lines; 1 and (0, 0) when they are parallel.
int Line_Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double* x, double* y);
// 1 when the crossing lies within both segments; the crossing is stored either way.
int Segment_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                 double x4, double y4, double* x, double* y);
// The first pair is a ray from (x1, y1) through (x2, y2).
int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y);
// 1 crossing within the segment, 2 collinear, 0 otherwise.
int Line_Segment_Intersection(double* x, double* y, const double* lx, const double* ly,
                              const double* sx, const double* sy);
int Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* start_x, double* start_y,
                             double* end_x, double* end_y);
// 0 no contact, 1 tangent (the foot point in both slots), 2 two points.
int Line_Circle_Intersection(double cx, double cy, double r, const double* lx, const double* ly,
                             double* x, double* y);
int Segment_Circle_Intersection(double cx, double cy, double r, const double* sx,
                                const double* sy, int ends, double* x, double* y);
int Segment_Circle_Intersection_With_Ends(double cx, double cy, double r, const double* sx,
                                          const double* sy, double* x, double* y);
int Ray_Circle_Intersection(double cx, double cy, double r, const double* rx, const double* ry,
                            double* x, double* y);
// The polyline is open; the fourth argument is kept for the call shape of the polygon routines.
int Polyline_Circle_Intersections(int n, const double* xs, const double* ys, int ignored,
                                  double cx, double cy, double r, double** result_x,
                                  double** result_y);
// Into caller arrays of room for 11 points.
int Polyline_Circle_Intersections_Fixed(int n, const double* xs, const double* ys, int ignored,
                                        double cx, double cy, double r, double* x, double* y);
// 1 inside, 0 outside, 2 on the circle.
int Point_Circle_Position(double x, double y, double r, double cx, double cy);
// 1 when the circles overlap or touch: the lens area, its width along the centre line and
// its chord.
int Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord);
double Circle_Overlap_Area(double r1, double r2, double d);

// Shared by the polygon kernels: a within 1e-5 of b; a does not exceed b at k decimals; a
// rounds to 0 at k decimals; v within [a, b] in either order at k decimals.
bool Near(double a, double b);
bool Not_Above(double a, double b, int k);
bool Rounds_To_Zero(double a, int k);
bool Within(double v, double a, double b, int k);
// Slope and intercept of the line through two points (vertical: 1e100).
void Line_Slope(double x1, double y1, double x2, double y2, double* m, double* b, bool* vertical);
// The far end of a ray from (x1, y1) through (x2, y2), at a distance that lies beyond every
// coordinate given (count values in coords).
void Ray_Far_Point(double x1, double y1, double x2, double y2, const double* coords, int count,
                   double* fx, double* fy);

// The points of a result handed to the caller's variables (the old arrays released; none
// when the result is empty).
void Hand_Over(const std::vector<double>& x, const std::vector<double>& y, double** rx,
               double** ry);

} // namespace vx2d
