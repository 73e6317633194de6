// Plane geometry and interpolation tools of the design code: guarded linear interpolation,
// interpolation between two value lines, rounding to a step, the drawing scale step, and
// polygon and segment routines. Free functions without state; coordinates in the caller's
// units. The absolute tolerances (1e-6, 0.001, 0.01, 0.0001, 1.000001) belong to the results.
#pragma once

#include "ptrans2d.h"  // Swap_Doubles, shared with the output lists

// Interpolation and numbers.
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y);
int Interpolate_Bilinear(double x1, double ya1, double yb1, double va1, double vb1, double x2,
                         double ya2, double yb2, double va2, double vb2, double x, double* value,
                         double* y, int mode);
double Round_To_Step(double a, double s);
int Sign_Tol(double x);
double Square(double x);
double Cube(double x);
int Quadratic_Roots(double p, double q, double* x1, double* x2);
double Simpson_Integral(double a, double b, int n, const double* values);
double Temperature_Drawing_Helper(double w, double h, double W, double H, int exact);

// Geometry; polygons are n vertices x[], y[], closed from the last vertex to the first.
double Distance_2D(double x1, double y1, double x2, double y2);
int Point_In_Polygon(int n, const double* x, const double* y, double px, double py);
int Point_In_Polygon_Tol(int n, const double* x, const double* y, double px, double py, double tol);
int Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol);
int Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py,
                         double tol);
double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);
int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double* x, double* y);
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* x, double* y);
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);
int Circle_Intersection(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                        int side, double* x, double* y);
void Polygon_Properties(int n, const double* x, const double* y, double* cx, double* cy,
                        double* area, double* perimeter);
int Offset_Polygon(int n, double* x, double* y, double d);
void Polygon_Intersection(const double* ax, const double* ay, int na, const double* bx,
                          const double* by, int nb, double* ox, double* oy, int* count, int c);
