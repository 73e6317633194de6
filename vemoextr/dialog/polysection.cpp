// Section values of closed polygons.
#include "vemoextr/dialog/polysection.h"

#include <cmath>
#include <limits>

namespace {

// One sum over the edges of f(xi, yi, xj, yj) times the edge cross product, in extended
// precision.
template <class F>
long double Edge_Sum(int n, const double* x, const double* y, F f) {
    // With f = 1 the sum is twice the signed area: the unit square (0,0), (1,0), (1,1), (0,1)
    // gives 0 + 1 + 1 + 0 = 2, and the reversed corner order gives -2. Far from the origin large
    // terms cancel, hence the extended precision.
    long double s = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 == n ? 0 : i + 1;
        long double xi = x[i], yi = y[i], xj = x[j], yj = y[j];
        s += (xi * yj - xj * yi) * f(xi, yi, xj, yj);
    }
    return s;
}

bool Valid(int n, const double* x, const double* y) {
    return n >= 1 && x && y;
}

long double Twice_Area(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [](long double, long double, long double, long double) { return 1.0L; });
}

} // namespace

extern "C" {

// Returns 0 in either case; a caller recognises bad input only by the not-a-number written to cx
// and cy. Either output pointer may be null.
int Polygon_Centroid(int n, const double* x, const double* y, double* cx, double* cy) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!Valid(n, x, y)) {
        if (cx) *cx = nan;
        if (cy) *cy = nan;
        return 0;
    }
    long double a2 = Twice_Area(n, x, y);
    long double sx = Edge_Sum(n, x, y, [](long double xi, long double, long double xj, long double) { return xi + xj; });
    long double sy = Edge_Sum(n, x, y, [](long double, long double yi, long double, long double yj) { return yi + yj; });
    // 3 * a2 is six times the signed area, so the sign of the corner order cancels out. For the
    // unit square sx is 2 + 1 = 3 and cx = 3 / (3 * 2) = 0.5.
    if (cx) *cx = double(sx / (3 * a2));
    if (cy) *cy = double(sy / (3 * a2));
    return 0;
}

PolygonPair* Polygon_Centroid_Pair(PolygonPair* result, int n, const double* x, const double* y) {
    if (result) Polygon_Centroid(n, x, y, &result->x, &result->y);
    return result;
}

double Polygon_Area(int n, const double* x, const double* y) {
    if (!Valid(n, x, y)) return 0;
    // Only the area drops the sign; the moments below keep it and turn negative when the corners
    // run the other way round.
    return double(std::fabs(Twice_Area(n, x, y) / 2));
}

double Polygon_Perimeter(int n, const double* x, const double* y) {
    if (!Valid(n, x, y)) return 0;
    long double s = 0;
    for (int i = 0; i < n; ++i) {
        // The last corner pairs with corner 0, so the first corner need not be repeated at the end
        // of the arrays.
        int j = i + 1 == n ? 0 : i + 1;
        s += std::hypot((long double)x[i] - x[j], (long double)y[i] - y[j]);
    }
    return double(s);
}

double Polygon_Moment_Sx(int n, const double* x, const double* y) {
    if (!Valid(n, x, y)) return 0;
    return double(Edge_Sum(n, x, y, [](long double, long double yi, long double, long double yj) { return (yi + yj) / 6; }));
}

double Polygon_Moment_Sy(int n, const double* x, const double* y) {
    if (!Valid(n, x, y)) return 0;
    return double(Edge_Sum(n, x, y, [](long double xi, long double, long double xj, long double) { return (xi + xj) / 6; }));
}

double Polygon_Inertia_Ix(int n, const double* x, const double* y) {
    if (!Valid(n, x, y)) return 0;
    return double(Edge_Sum(n, x, y, [](long double, long double yi, long double, long double yj) {
        return (yi * yi + yi * yj + yj * yj) / 12;
    }));
}

double Polygon_Inertia_Iy(int n, const double* x, const double* y) {
    if (!Valid(n, x, y)) return 0;
    return double(Edge_Sum(n, x, y, [](long double xi, long double, long double xj, long double) {
        return (xi * xi + xi * xj + xj * xj) / 12;
    }));
}

double Polygon_Inertia_Ixy(int n, const double* x, const double* y) {
    if (!Valid(n, x, y)) return 0;
    // The unit square gives (3 + 3) / 24 = 0.25, the area times both centroid distances, 1 * 0.5 *
    // 0.5.
    return double(Edge_Sum(n, x, y, [](long double xi, long double yi, long double xj, long double yj) {
        return (2 * xi * yi + 2 * xj * yj + xi * yj + xj * yi) / 24;
    }));
}

int Polygon_Principal_Axes(int n, double* x, double* y, double* width, double* height,
                           double* angle) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!Valid(n, x, y)) {
        if (width) *width = nan;
        if (height) *height = nan;
        if (angle) *angle = nan;
        return 0;
    }
    double cx, cy;
    Polygon_Centroid(n, x, y, &cx, &cy);
    // After this shift the moments below refer to the centroid, so no parallel-axis term is
    // needed. Invalid input has returned before it with the corners unchanged.
    for (int i = 0; i < n; ++i) x[i] -= cx, y[i] -= cy;
    const double A = Polygon_Area(n, x, y);
    double ix = Polygon_Inertia_Ix(n, x, y), iy = Polygon_Inertia_Iy(n, x, y),
           ixy = Polygon_Inertia_Ixy(n, x, y);
    // Equal moments without a product moment (a square, a regular polygon): every axis is a
    // principal axis; the angle 0 keeps the sides (atan of 0/0 would give not-a-number).
    const double d = ix - iy;
    const double scale = std::max(std::fabs(ix), std::fabs(iy));
    double phi = 0;
    // The limit is relative to the larger moment, so it works for outlines of any size. The angle
    // lies between -45 and 45 degrees; with d = 0 and a real product moment the quotient is
    // infinite and gives one of these ends.
    if (std::fabs(d) > 1e-14 * scale || std::fabs(ixy) > 1e-14 * scale) phi = 0.5 * std::atan(2 * ixy / d);
    if (angle) *angle = phi;
    const double c = std::cos(2 * phi), s = std::sin(2 * phi);
    const double i1 = (ix + iy) / 2 + c * d / 2 + s * ixy;
    const double i2 = (ix + iy) / 2 - c * d / 2 - s * ixy;
    // A rectangle has i1 / i2 = (height / width) squared, so the root is the side ratio. For 2
    // wide and 4 high: A = 8, i1 / i2 = 4, h = sqrt(8 * 2) = 4 and width 8 / 4 = 2. A negative
    // corner order cancels in the quotient.
    const double h = std::sqrt(A * std::sqrt(i1 / i2));
    if (height) *height = h;
    if (width) *width = A / h;
    return 0;
}
}
