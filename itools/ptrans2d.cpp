// 2D point transforms and angle kernels.
#include "ptrans2d.h"

int Index_Of_Extreme(int count, const double* values, int largest) {
    if (count < 2 || !values) return 0;
    int best = 0;
    for (int i = 1; i < count; i++) {
        if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
    }
    return best;
}

#include "numtools.h"
#include "toolalloc.h"

#include <cmath>

namespace {

const double PI = 3.141592653589793, TWO_PI = 6.283185307179586, HALF_PI = 1.5707963267948966,
             THREE_HALF_PI = 4.71238898038469;

bool Vertical(double d) { return -1e-5 < d && d < 1e-5; }

// Direction of the line with its sine and cosine (the double cosines of pi/2 and 3pi/2 for
// vertical lines).
double Direction(double x1, double y1, double x2, double y2, double* s, double* c) {
    double dx = x2 - x1;
    if (Vertical(dx)) {
        bool up = y2 > y1;
        *s = up ? 1 : -1;
        *c = up ? 6.123233995736766e-17 : -1.8369701987210297e-16;
        return up ? HALF_PI : THREE_HALF_PI;
    }
    double t = std::atan((y2 - y1) / dx);
    if (x1 > x2) t += PI;
    *s = std::sin(t);
    *c = std::cos(t);
    return t;
}

} // namespace

void Swap_Doubles(double* a, double* b) {
    if (!a || !b) return;
    double t = *a;
    *a = *b;
    *b = t;
}
void Swap_Floats(float* a, float* b) {
    float t = *a;
    *a = *b;
    *b = t;
}

void Orient_Polygon(int count, double* x, double* y, int mode) {
    if (count < 1 || !x || !y) return;
    double a = 0;
    for (int i = 0; i < count; ++i) {
        int j = (i + 1) % count;
        a += x[i] * y[j] - y[i] * x[j];
    }
    a *= 0.5;
    bool ccw = mode & 1;
    if (!((ccw && a < 0) || (!ccw && a > 0))) return;
    double* sx = static_cast<double*>(Tool_Calloc(static_cast<size_t>(count) * sizeof(double)));
    double* sy = static_cast<double*>(Tool_Calloc(static_cast<size_t>(count) * sizeof(double)));
    for (int i = 0; i < count; ++i) {
        sx[i] = x[count - 1 - i];
        sy[i] = y[count - 1 - i];
    }
    for (int i = 0; i < count; ++i) {
        x[i] = sx[i];
        y[i] = sy[i];
    }
    Tool_Free(&sx);
    Tool_Free(&sy);
}

void Mirror_Orient_Polygon(int count, const double* x, const double* y, double c, double* out_x,
                           double* out_y) {
    for (int i = 0; i < count; ++i) {
        out_x[i] = x[i];
        out_y[i] = c - y[i];
    }
    Orient_Polygon(count, out_x, out_y, 1);
}

void Transform_To_Local_2D(double* x, double* y, int count, double ox, double oy, double angle,
                           double k) {
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < count; ++i) {
        double dx = x[i] - ox, dy = y[i] - oy;
        x[i] = k * (dx * c + dy * s);
        y[i] = k * (dy * c - dx * s);
    }
}

void Transform_To_Global_2D(double* x, double* y, int count, double ox, double oy, double angle,
                            double k) {
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < count; ++i) {
        double X = x[i] * (1 / k), Y = y[i] * (1 / k);
        x[i] = ox + X * c - Y * s;
        y[i] = oy + X * s + Y * c;
    }
}

void Transform_To_Local_2D_Rounded(double* x, double* y, int count, double ox, double oy,
                                   double angle, double k, int* ix, int* iy) {
    Transform_To_Local_2D(x, y, count, ox, oy, angle, k);
    for (int i = 0; i < count; ++i) {
        ix[i] = static_cast<int>(x[i] >= 0 ? x[i] + 0.5 : x[i] - 0.5);
        iy[i] = static_cast<int>(y[i] >= 0 ? y[i] + 0.5 : y[i] - 0.5);
    }
}

double Direction_Angle(double x1, double y1, double x2, double y2) {
    double s, c;
    return Direction(x1, y1, x2, y2, &s, &c);
}

double Direction_Angle_Full(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    if (Vertical(dx)) return dy > 0 ? HALF_PI : THREE_HALF_PI;
    if (Vertical(dy)) return dx > 0 ? 0 : PI;
    double t = std::atan2(dy, dx);
    return t < 0 ? t + TWO_PI : t;
}

double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4) {
    double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    double c = (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    return std::atan2(std::sqrt(1 - c * c), c);
}

double Raise_By_Turns(double angle, double lo, double turn) {
    if (!(angle < lo)) return angle;
    // A turn or two below: the sum that adding turn by turn gives, to the last digit.
    double a = angle;
    for (int k = 0; k < 2; ++k)
        if (!((a += turn) < lo)) return a;
    // Farther below: the remainder of one division, in (-turn, 0], NaN for minus infinity.
    const double r = std::fmod(angle - lo, turn);
    return r < 0 ? lo + (r + turn) : lo + r;
}

// The angles first come within a turn below zero, so that each loop on the rounded value takes
// one step at most.
double Bisector_Angle_Deg(double a, double b) {
    a = Raise_By_Turns(a, -360, 360);
    b = Raise_By_Turns(b, -360, 360);
    while (Round_Decimals(a, 3) < 0) a += 360;
    while (Round_Decimals(b, 3) < 0) b += 360;
    double lo = a < b ? a : b, hi = a < b ? b : a;
    double mid = (lo + hi) / 2;
    if (Round_Decimals(hi - lo - 180, 3) > 0) mid -= 180;
    while (Round_Decimals(mid, 3) < 0) mid += 360;
    return mid;
}

double Bisector_Angle_Rad(double a, double b) {
    return Bisector_Angle_Deg(a * 57.29577951308232, b * 57.29577951308232) * 0.017453292519943295;
}

double Normalise_Angle_Rad(double angle) {
    angle = Raise_By_Turns(angle, -TWO_PI, TWO_PI);
    while (Round_Decimals(angle, 4) < 0) angle += TWO_PI;
    return angle;
}

void Point_On_Line_At(double x1, double y1, double x2, double y2, double distance, int from_second,
                      double* out_x, double* out_y) {
    double s, c;
    Direction(x1, y1, x2, y2, &s, &c);
    double v = y1 * c - x1 * s;
    double sx = from_second ? x2 : x1, sy = from_second ? y2 : y1;
    double u = sx * c + sy * s + distance;
    if (out_x) *out_x = u * c - v * s;
    if (out_y) *out_y = u * s + v * c;
}

int Point_Along_Segment(double x1, double y1, double x2, double y2, double distance, double* out_x,
                        double* out_y) {
    Point_On_Line_At(x1, y1, x2, y2, distance, distance > 0 ? 0 : 1, out_x, out_y);
    return std::fabs(distance) > std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)) ? 1 : 0;
}

int Line_Meets_Value(double x1, double y1, double x2, double y2, double x, double y, int decimals) {
    double at;
    if (x2 != x1)
        at = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
    else if (y2 != y1)
        at = x >= 0 ? 1e100 : -1e100;
    else
        at = y1;
    return Round_Decimals(std::fabs(at - y), decimals) == 0 ? 1 : 0;
}

void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double distance) {
    double s, c;
    Direction(*x1, *y1, *x2, *y2, &s, &c);
    *x1 -= distance * s;
    *y1 += distance * c;
    *x2 -= distance * s;
    *y2 += distance * c;
}

double Extent_Along_Direction(int count, const double* x, const double* y, double angle) {
    if (count <= 0) return 2e100;
    double lo = 1e100, hi = -1e100, c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < count; ++i) {
        double p = x[i] * c + y[i] * s;
        if (p < lo) lo = p;
        if (p > hi) hi = p;
    }
    return std::fabs(hi - lo);
}

void Project_Points_On_Line(int count, double* x, double* y, double x1, double y1, double x2,
                            double y2) {
    double s, c;
    Direction(x1, y1, x2, y2, &s, &c);
    double v0 = y1 * c - x1 * s;
    for (int i = 0; i < count; ++i) {
        double u = x[i] * c + y[i] * s;
        x[i] = u * c - v0 * s;
        y[i] = u * s + v0 * c;
    }
}
