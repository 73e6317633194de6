// Section values of closed polygons: area, centroid, perimeter, first and second moments of area
// and the principal axes with an equivalent rectangle; n corners in two coordinate arrays, the
// outline closing from the last corner to the first. State: none. Called by the cross-section
// sheets and their drawings.
#pragma once

extern "C" {

struct PolygonPair {
    double x, y;
};

int Polygon_Centroid(int n, const double* x, const double* y, double* cx, double* cy);
PolygonPair* Polygon_Centroid_Pair(PolygonPair* result, int n, const double* x, const double* y);
double Polygon_Area(int n, const double* x, const double* y);
double Polygon_Perimeter(int n, const double* x, const double* y);
double Polygon_Moment_Sx(int n, const double* x, const double* y);
double Polygon_Moment_Sy(int n, const double* x, const double* y);
double Polygon_Inertia_Ix(int n, const double* x, const double* y);
double Polygon_Inertia_Iy(int n, const double* x, const double* y);
double Polygon_Inertia_Ixy(int n, const double* x, const double* y);
// Moves the corners to the centroid (the caller's arrays change) and writes the equivalent
// rectangle and the angle of the principal axis; returns 0.
int Polygon_Principal_Axes(int n, double* x, double* y, double* width, double* height,
                           double* angle);
}
