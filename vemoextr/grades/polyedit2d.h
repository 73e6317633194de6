// Polygon construction and editing in place: rectangles, the regular polygon of a circle's
// area, the bounding box, scaling, widening and offsetting about the area centroid, the
// parallel offset of a polyline, the orientation, and the removal of right turns and duplicate
// vertices. No state. Built on the crossing and containment kernels (isect2d, poly2d).
#pragma once

namespace vx2d {

double Mirror_Value(double a, double b);
// Counter-clockwise from the lower left.
void Rectangle_Corners(double width, double height, double cx, double cy, double* x, double* y);
// The n vertices of the regular polygon whose area is that of the circle of radius r.
int Equal_Area_Regular_Polygon(double r, double cx, double cy, int n, double* x, double* y);
int Polygon_Bounding_Box(int n, const double* xs, const double* ys, double* min_x, double* min_y,
                         double* max_x, double* max_y);
int Scale_Polygon_About_Centroid(int n, double* xs, double* ys, double factor);
int Widen_Polygon_About_Centroid(int n, double* xs, double* ys, double ax, double ay);
// Every vertex by |d| along the bisector of its corner, to the outside.
int Offset_Polygon_Vertices(int n, double* xs, double* ys, double d);
// n < 0: a closed polygon of -n vertices; d > 0 to the left of the direction.
void Offset_Polyline(double* xs, double* ys, int n, double d);
void Orient_Counterclockwise(int n, double* xs, double* ys);
void Orient_Clockwise(int n, double* xs, double* ys);
// One pass; answers the new count.
int Remove_Right_Turns(int n, double* xs, double* ys);
int Remove_Duplicate_Vertices(int n, double* xs, double* ys);

} // namespace vx2d
