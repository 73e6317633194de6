// Plane geometry and interpolation tools.
#include "ctools.h"

#include "qrnalloc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The one absolute tolerance serves lengths, areas, line parameters and determinants alike, so the
// same shape can give another answer when the caller works in another unit.
constexpr double EPS = 1e-6;

// Scratch array of doubles from the allocation wrappers, freed on leaving the scope.
struct Scratch {
    // Null when n is not above 0; the functions below test p before they write through it.
    double* p;
    explicit Scratch(int n)
        : p(n > 0 ? static_cast<double*>(QRN_Malloc(__FILE__, __LINE__, "ctools", size_t(n) * sizeof(double)))
                  : nullptr) {}
    ~Scratch() { QRN_Free(__FILE__, __LINE__, "ctools", p); }
    // A copy would hold the same pointer, and both destructors would free it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

// Value at x on the line through (x1, y1) and (x2, y2). A degenerate span with equal values
// gives y1; with different values it gives 0 and *defined is cleared.
double linear_value(double x1, double y1, double x2, double y2, double x, bool* defined) {
    *defined = true;
    // Also extrapolates: x outside the span is not stopped here, callers ask in_range for that.
    // Through (0, 10) and (4, 30), x = 3 gives 10 + 20 * 3 / 4 = 25.
    if (std::fabs(x2 - x1) >= EPS) return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    // With x on a vertical step the mean counts as a defined value: a step from 2 to 6 gives 4.
    if (std::fabs(x - x1) < EPS) return (y1 + y2) / 2.0;
    if (std::fabs(y2 - y1) < EPS) return y1;
    *defined = false;
    return 0.0;
}

// The product is not negative when x lies between x1 and x2, in whichever order they come. The
// slack grows with the interpolated value, not with the span: for 0 to 10, x = 10.001 and value
// 200 the product is about -0.01 and passes the limit -0.02. A value of 0 leaves no slack.
bool in_range(double x1, double x2, double x, double value) {
    return (x - x1) * (x2 - x) >= -0.0001 * std::fabs(value);
}

// Sum of cross products over the edges, positive for a counter-clockwise outline with y pointing
// up. The square (0,0), (1,0), (1,1), (0,1) gives 1.
double signed_area(int n, const double* x, const double* y) {
    double a = 0.0;
    for (int k = 0; k < n; k++) {
        const int j = (k + 1) % n;
        a += x[k] * y[j] - x[j] * y[k];
    }
    return a / 2.0;
}

// Copies a polygon into (ox, oy), reversed when it runs counter-clockwise, so that it runs
// clockwise.
void copy_clockwise(int n, const double* x, const double* y, double* ox, double* oy) {
    // An outline whose area is within the tolerance has no usable direction and keeps its order.
    const bool reverse = signed_area(n, x, y) > EPS;
    for (int k = 0; k < n; k++) {
        const int s = reverse ? n - 1 - k : k;
        ox[k] = x[s];
        oy[k] = y[s];
    }
}

// Exact comparison without a dead band, unlike Sign_Tol.
double sign_of(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

bool same_point(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) <= EPS && std::fabs(y1 - y2) <= EPS;
}

} // namespace

// ---------------------------------------------------------------- interpolation and numbers

int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y) {
    bool defined = true;
    const double v = linear_value(x1, y1, x2, y2, x, &defined);
    // The value is stored whatever the return code: 0 for an undefined span, the extrapolated
    // value when x is out of range.
    if (y) *y = v;
    if (!defined) return 0;
    return in_range(x1, x2, x, v) ? 1 : 0;
}

int Interpolate_Bilinear(double x1, double ya1, double yb1, double va1, double vb1, double x2,
                         double ya2, double yb2, double va2, double vb2, double x, double* value,
                         double* y, int mode) {
    // Mode 1 gives the value at an ordinate; the other modes the ordinate of a value, with the
    // roles of ordinates and values exchanged on both lines.
    const bool by_ordinate = mode == 1;
    // value and y swap roles with the mode: one is read as the known quantity, the other receives
    // the result. A null input pointer reads as 0.
    const double t = by_ordinate ? (y ? *y : 0.0) : (value ? *value : 0.0);
    // From here p is the known quantity and q the sought one on each line, so one calculation
    // serves both directions.
    const double p1a = by_ordinate ? ya1 : va1, p1b = by_ordinate ? yb1 : vb1;
    const double q1a = by_ordinate ? va1 : ya1, q1b = by_ordinate ? vb1 : yb1;
    const double p2a = by_ordinate ? ya2 : va2, p2b = by_ordinate ? yb2 : vb2;
    const double q2a = by_ordinate ? va2 : ya2, q2b = by_ordinate ? vb2 : yb2;
    bool defined = true;
    // Each linear_value call sets the flag afresh, so the test after the second call speaks for
    // the second line only. An undefined first line gives u = 0, hence no slack in in_range, and
    // is turned away by line1_in.
    const double u = linear_value(p1a, q1a, p1b, q1b, t, &defined);
    const bool line1_in = in_range(p1a, p1b, t, u);
    const double c = linear_value(p2a, q2a, p2b, q2b, t, &defined);
    if (!defined) return 0;
    // Leaving here keeps the output as the caller had it, whereas further down it is written even
    // when the return is 0.
    if (!in_range(p2a, p2b, t, c) || !line1_in) return 0;
    // Interpolates across the two line results. With 100 to 200 at x1 = 0 and 300 to 400 at x2 =
    // 4, both over ordinates 0 to 10, ordinate 5 gives u = 150 and c = 350, and x = 1 gives 200.
    const double r = linear_value(x1, u, x2, c, x, &defined);
    if (!defined) {
        if (by_ordinate && value) *value = 0.0;
        if (!by_ordinate && y) *y = 0.0;
        return 0;
    }
    if (by_ordinate && value) *value = r;
    if (!by_ordinate && y) *y = r;
    return in_range(x1, x2, x, r) ? 1 : 0;
}

double Round_To_Step(double a, double s) {
    const double k = s == 0.0 ? 1.0 : 1.0 / s;
    const double r = std::trunc(k * std::fabs(a) + 0.5555555555555556) / k;
    return a < 0 ? -r : r;
}

int Sign_Tol(double x) { return x < -EPS ? -1 : (x > EPS ? 1 : 0); }
double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// Roots of x² + p x + q = 0, the larger one in x1. Returns 0 on success and 1 without real roots,
// when both outputs are set to 0. For p = -5, q = 6, D is 0.25 and the roots are 3 and 2.
int Quadratic_Roots(double p, double q, double* x1, double* x2) {
    const double D = p * p / 4.0 - q;
    double r1 = 0.0, r2 = 0.0;
    int result = 1;
    if (D >= 0.0) {
        r1 = -p / 2.0 + std::sqrt(D);
        r2 = -p / 2.0 - std::sqrt(D);
        result = 0;
    }
    if (x1) *x1 = r1;
    if (x2) *x2 = r2;
    return result;
}

double Simpson_Integral(double a, double b, int n, const double* values) {
    // No values (n = 0) integrate to 0.
    if (a == b || n <= 0 || !values) return 0.0;
    if (n == 1) return values[0];
    if (n == 2) return (values[0] + values[1]) / 2.0;
    const int m = 2 * ((n - 1) / 2); // a last odd value is left out
    // n counts values, not intervals. Five values 0, 1, 4, 9, 16 over 0 to 4 give m = 4, h = 1 and
    // the weighted sum 64, so the result is 21.33.
    const double h = (b - a) / m;
    double sum = values[0] + values[m];
    for (int i = 1; i < m; i++) sum += (i % 2 ? 4.0 : 2.0) * values[i];
    return sum * h / 3.0;
}

double Temperature_Drawing_Helper(double w, double h, double W, double H, int exact) {
    // The share of w in W in percent; a reference size not above 0.999 gives 0 instead of a
    // division by a tiny number.
    const double e = W > 0.999 ? 100.0 * w / W : 0.0;
    const double f = H > 0.999 ? 100.0 * h / H : 0.0;
    // Rounds the larger share up to whole percent, ignoring an excess below 0.001: 12.3 becomes
    // 13, 12.0005 stays 12.
    const int k = int(std::trunc(std::max(e, f) + 0.999));
    if (exact) return k == 0 ? 0.0 : 100.0 / k; // an empty drawing has no scale
    int s;
    // Shares up to 5 stay as they are, larger ones go up to a multiple of 5 with 10 as the least:
    // 6 gives 10, and 13 gives 15 and the result 6.67. An empty drawing falls in the first case
    // and returns 100.
    if (k <= 1) s = 1;
    else if (k <= 5) s = k;
    else s = std::max(k <= 30 ? 10 : 35, 5 * ((k + 4) / 5)); // multiples of 5 from 10, then 35
    return 100.0 / s;
}

// ---------------------------------------------------------------- geometry

double Distance_2D(double x1, double y1, double x2, double y2) {
    const double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return s > 0.0 ? std::sqrt(s) : 0.0;
}

// Even-odd test that counts the edges to the left of the point. Points on the border, or within t
// of a vertex or a horizontal edge, return 1 at once.
int Point_In_Polygon_Tol(int n, const double* x, const double* y, double px, double py, double t) {
    if (n <= 0 || !x || !y) return 0;
    bool odd = false;
    for (int cur = 0, prev = n - 1; cur < n; prev = cur++) {
        if (std::fabs(py - y[prev]) < t) {
            if (std::fabs(py - y[cur]) < t && std::fabs(y[prev] - y[cur]) < t) {
                const double lo = std::min(x[prev], x[cur]) - t, hi = std::max(x[prev], x[cur]) + t;
                if (px >= lo && px <= hi) return 1;
                // A horizontal edge level with the point, but away from it, must not count as a
                // crossing.
                continue;
            }
            if (std::fabs(px - x[prev]) < t) return 1;
        }
        const bool prev_low = y[prev] <= y[cur];
        const double xl = prev_low ? x[prev] : x[cur], yl = prev_low ? y[prev] : y[cur];
        const double xh = prev_low ? x[cur] : x[prev], yh = prev_low ? y[cur] : y[prev];
        // The height band is shifted up by t at both ends. A point level with a vertex therefore
        // counts the edge ending there from below but not the one rising from it, so a passing
        // outline is counted once.
        if (yl + t <= py && py <= yh + t) {
            // Cross product from the point to the lower and upper edge ends, negative when the
            // point is to the right of the edge. Edge (0,0) to (0,2) and point (1,1) give -2,
            // which flips the parity.
            const double c = (xl - px) * (yh - py) + (yl - py) * (px - xh);
            if (std::fabs(c) <= EPS) return 1;
            if (c < -EPS) odd = !odd;
        }
    }
    return odd ? 1 : 0;
}

// Border tolerance 0.01 in coordinate units; Polygon_Intersection sorts its vertices with it.
int Point_In_Polygon(int n, const double* x, const double* y, double px, double py) {
    return Point_In_Polygon_Tol(n, x, y, px, py, 0.01);
}

// Tests the unbounded line, not the segment: (20,10) is on the line through (0,0) and (10,5), as
// both axis parameters are 2. On an oblique line tol is applied to these dimensionless parameters,
// scaled by 0.01. Two coinciding points define no line and give 0.
int Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol) {
    const bool vertical = std::fabs(x2 - x1) < tol, horizontal = std::fabs(y2 - y1) < tol;
    if (vertical && horizontal) return 0;
    if (vertical) return std::fabs(px - x1) < tol ? 1 : 0;
    if (horizontal) return std::fabs(py - y1) < tol ? 1 : 0;
    return std::fabs((px - x1) / (x2 - x1) - (py - y1) / (y2 - y1)) < 0.01 * tol ? 1 : 0;
}

int Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py,
                         double tol) {
    const double length = Distance_2D(x1, y1, x2, y2);
    const double from_first = Distance_2D(x1, y1, px, py);
    // Keeps tol clear of both ends. It also demands a length above 2 tol, so for a positive tol
    // the segment cannot be both vertical and horizontal below.
    if (!(from_first > tol && from_first < length - tol)) return 0;
    const bool vertical = std::fabs(x2 - x1) < tol, horizontal = std::fabs(y2 - y1) < tol;
    double tx = vertical ? 0.0 : (px - x1) / (x2 - x1);
    double ty = horizontal ? 0.0 : (py - y1) / (y2 - y1);
    if (vertical) {
        if (std::fabs(px - x1) >= tol) return 0;
        // An axis without extent has no parameter of its own and borrows the other one, so the
        // comparison below holds.
        tx = ty;
    }
    if (horizontal) {
        if (std::fabs(py - y1) >= tol) return 0;
        ty = tx;
    }
    if (std::fabs(tx - ty) >= 0.01 * tol) return 0;
    // The distance check above has no direction. For (0,0) to (10,0) the point (-5,0) passes it
    // with distance 5 and is refused here with parameter -0.5.
    return std::min(tx, ty) > -EPS && std::max(tx, ty) < 1.000001 ? 1 : 0;
}

double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py) {
    const double L = Distance_2D(x1, y1, x2, y2);
    if (L > 0.0) {
        // Parameter of the perpendicular foot, 0 at the first end and 1 at the second. For (0,0)
        // to (10,0) the point (4,3) has t = 0.4 and distance 3; (13,4) has t = 1.3 and takes the
        // distance to the nearer end, 5.
        const double t = ((x2 - x1) * (px - x1) + (y2 - y1) * (py - y1)) / (L * L);
        const double along = std::fabs(t) * L;
        if (along > 0.001 && along < L - 0.001 && t > -EPS && t < 1.000001)
            return std::fabs((y2 - y1) * (px - x1) - (x2 - x1) * (py - y1)) / L;
    }
    return std::min(Distance_2D(x1, y1, px, py), Distance_2D(x2, y2, px, py));
}

int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double* x, double* y) {
    // Cross product of the two directions. It grows with both lengths, so the limit for parallel
    // lines is not a fixed angle. Returns 0 with the meeting point of the unbounded lines, or 1
    // with (0, 0).
    const double v = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
    double rx = 0.0, ry = 0.0;
    int result = 1;
    if (std::fabs(v) >= EPS) {
        rx = ((x4 - x3) * (y1 * x2 - x1 * y2) + (x3 * y4 - y3 * x4) * (x2 - x1)) / v;
        ry = ((y1 - y2) * (y3 * x4 - x3 * y4) + (y3 - y4) * (x1 * y2 - y1 * x2)) / v;
        result = 0;
    }
    if (x) *x = rx;
    if (y) *y = ry;
    return result;
}

// Returns 0 when the segments meet, -1 when only their lines do, and 1 for parallel lines
// (overlapping ones included) or a point segment off the other line. x and y are written in each
// case, so they mean a meeting point only with 0.
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* x, double* y) {
    const bool point1 = same_point(x1, y1, x2, y2), point2 = same_point(x3, y3, x4, y4);
    if (point1 || point2) {
        // A point segment meets the other segment's line or not.
        const double qx = point1 ? x1 : x3, qy = point1 ? y1 : y3;
        if (x) *x = qx;
        if (y) *y = qy;
        if (point1 && point2) return same_point(x1, y1, x3, y3) ? 0 : 1;
        const bool on = point1 ? Point_On_Line(x3, y3, x4, y4, qx, qy, EPS)
                               : Point_On_Line(x1, y1, x2, y2, qx, qy, EPS);
        return on ? 0 : 1;
    }
    double rx = 0.0, ry = 0.0;
    const int parallel = Line_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, &rx, &ry);
    if (x) *x = rx;
    if (y) *y = ry;
    if (parallel) return 1;
    // Takes the parameter along y when the segment has no extent in x. Point segments were handled
    // above, so the y extent is then not zero.
    const double t1 = std::fabs(x2 - x1) >= EPS ? (rx - x1) / (x2 - x1) : (ry - y1) / (y2 - y1);
    const double t2 = std::fabs(x4 - x3) >= EPS ? (rx - x3) / (x4 - x3) : (ry - y3) / (y4 - y3);
    const auto inside = [](double t) { return t >= -EPS && t <= 1.000001; };
    return inside(t1) && inside(t2) ? 0 : -1;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
    const auto overlap = [](double a1, double a2, double b1, double b2) {
        return std::min(std::max(a1, a2), std::max(b1, b2)) -
                   std::max(std::min(a1, a2), std::min(b1, b2)) >
               EPS;
    };
    if (!overlap(x1, x2, x3, x4) || !overlap(y1, y2, y3, y4)) return 0;
    const double D = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (std::fabs(D) < EPS) return 0;
    // p / D and q / D are the crossing parameters on the first and second segment; comparing with
    // D avoids the division, and a negative D turns the limits round. For (0,0)-(4,4) and
    // (0,2)-(2,0), D = -16, p = -4 and q = -8: the parameters 0.25 and 0.5 mean a crossing at
    // (1,1).
    const double p = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    const double q = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
    if (D > 0) return p >= EPS && p <= D && q >= EPS && q <= D ? 1 : 0;
    return p >= D && p <= -EPS && q >= D && q <= -EPS ? 1 : 0;
}

int Circle_Intersection(double cx1, double cy1, double r1, double cx2, double cy2, double r2,
                        int side, double* x, double* y) {
    const double L2 = (cx2 - cx1) * (cx2 - cx1) + (cy2 - cy1) * (cy2 - cy1);
    // Concentric circles, equal ones included, have no single point to give. Returns of 1 leave x
    // and y untouched.
    if (L2 < 1e-12) return 1;
    const double L = std::sqrt(L2);
    // a is the distance from the first centre to the common chord, m the square of half that
    // chord. Radii 5 with centres (0,0) and (6,0) give a = 3, m = 16, and the points (3,-4) for
    // side 0 and (3,4) otherwise.
    const double a = (L2 + r1 * r1 - r2 * r2) / (2.0 * L);
    const double m = r1 * r1 - a * a;
    if (m < 0.0) return 1;
    const double ux = (cx2 - cx1) / L, uy = (cy2 - cy1) / L;
    double px = cx1 + a * ux, py = cy1 + a * uy;
    // Below this the circles touch, and both sides give the same point.
    if (m >= 1e-12) {
        const double h = std::sqrt(m);
        px += side ? -h * uy : h * uy;
        py += side ? h * ux : -h * ux;
    }
    if (x) *x = px;
    if (y) *y = py;
    return 0;
}

void Polygon_Properties(int n, const double* x, const double* y, double* cx, double* cy,
                        double* area, double* perimeter) {
    double rcx = 0.0, rcy = 0.0, ra = 0.0, rp = 0.0;
    Scratch sx(n + 1), sy(n + 1);
    if (n > 0 && x && y && sx.p && sy.p) {
        copy_clockwise(n, x, y, sx.p, sy.p);
        // The first vertex is repeated at the end, hence the n + 1 places, so that k + 1 needs no
        // wrap.
        sx.p[n] = sx.p[0];
        sy.p[n] = sy.p[0];
        double A = 0.0, mx = 0.0, my = 0.0;
        for (int k = 0; k < n; k++) {
            const double c = sx.p[k] * sy.p[k + 1] - sx.p[k + 1] * sy.p[k];
            A += c / 2.0;
            mx += (sx.p[k] + sx.p[k + 1]) * c;
            my += (sy.p[k] + sy.p[k + 1]) * c;
            rp += Distance_2D(sx.p[k], sy.p[k], sx.p[k + 1], sy.p[k + 1]);
        }
        ra = std::fabs(A);
        // A is negative for the clockwise copy, but so is the sign it gives the moments, and it
        // cancels in the division. A flat outline keeps the centroid (0, 0) yet still reports its
        // perimeter.
        if (ra > EPS) {
            rcx = mx / (6.0 * A);
            rcy = my / (6.0 * A);
        }
    }
    if (cx) *cx = rcx;
    if (cy) *cy = rcy;
    if (area) *area = ra;
    if (perimeter) *perimeter = rp;
}

// Moves each vertex by d, outwards for a positive d, whichever way the outline runs. d is the path
// of the vertex, not of the edges: the edges of a square move by about 0.707 d. Returns 0 when
// moved, 1 when the polygon is left as it was.
int Offset_Polygon(int n, double* x, double* y, double d) {
    if (n <= 0 || !x || !y) return 1;
    const double A = signed_area(n, x, y);
    if (std::fabs(A) <= EPS) return 1;
    const double s = A > 0 ? -1.0 : 1.0;
    const auto distinct = [&](int i, int j) {
        return std::fabs(x[i] - x[j]) > EPS || std::fabs(y[i] - y[j]) > EPS;
    };
    int first = -1;
    for (int i = 0; i < n && first < 0; i++)
        if (distinct(i, n - 1)) first = i;
    if (first < 0) return 1;
    // Moved positions go to scratch arrays: the input stays unchanged on a degenerate result.
    Scratch nx(n), ny(n);
    if (!nx.p || !ny.p) return 1;
    std::vector<char> handled(size_t(n), 0);
    for (int step = 0; step < n; step++) {
        const int c = (first + step) % n;
        const int next = (c + 1) % n;
        if (!distinct(c, next)) continue; // receives the position of the next handled vertex
        // Neighbours are sought past coinciding vertices, as a leg of zero length has no direction
        // and would be divided by below. The search ends because next differs from c.
        int prev = (c + n - 1) % n;
        while (!distinct(prev, c)) prev = (prev + n - 1) % n;
        double dx = x[next] - x[prev], dy = y[next] - y[prev];
        double mx, my;
        if (std::fabs(dx) < EPS) {
            if (std::fabs(dy) < EPS) return 1;
            mx = s * d * -sign_of(dy);
            my = 0.0;
        } else if (std::fabs(dy) < EPS) {
            mx = 0.0;
            my = s * d * sign_of(dx);
        } else {
            const double lp = Distance_2D(x[c], y[c], x[prev], y[prev]);
            const double ln = Distance_2D(x[c], y[c], x[next], y[next]);
            // Cutting both legs to the shorter length makes the chord between their ends
            // perpendicular to the corner's bisector; otherwise the longer leg would pull the
            // direction.
            const double l = std::min(lp, ln);
            const double pxe = x[c] + (x[prev] - x[c]) * l / lp, pye = y[c] + (y[prev] - y[c]) * l / lp;
            const double nxe = x[c] + (x[next] - x[c]) * l / ln, nye = y[c] + (y[next] - y[c]) * l / ln;
            dx = nxe - pxe;
            dy = nye - pye;
            // Only a vanishing chord between the leg ends leaves the direction open.
            if (std::fabs(dx) < EPS && std::fabs(dy) < EPS) return 1;
            const double len = std::sqrt(dx * dx + dy * dy);
            mx = s * d * -dy / len;
            my = s * d * dx / len;
        }
        nx.p[c] = x[c] + mx;
        ny.p[c] = y[c] + my;
        handled[size_t(c)] = 1;
    }
    for (int i = 0; i < n; i++) {
        // Coinciding vertices take the position of the last one in their run and so stay together.
        // A handled vertex is always found, as the one before first differs from its successor.
        int j = i;
        while (!handled[size_t(j)]) j = (j + 1) % n;
        x[i] = nx.p[j];
        y[i] = ny.p[j];
    }
    return 0;
}

// Walks along the border of the common area, changing polygon at each crossing, and gives one
// clockwise outline of at most c points. ox and oy need room for c points; the count is 0 when
// nothing is found.
void Polygon_Intersection(const double* ax, const double* ay, int na, const double* bx,
                          const double* by, int nb, double* ox, double* oy, int* count, int c) {
    if (count) *count = 0;
    if (na <= 0 || nb <= 0 || c <= 0 || !ax || !ay || !bx || !by || !ox || !oy) return;
    // Holds the vertices and inside flags of both polygons one behind the other.
    const int size = std::max(na + nb, c);
    Scratch px(size), py(size), inside(size), tx(c), ty(c);
    if (!px.p || !py.p || !inside.p || !tx.p || !ty.p) return;
    // Both polygons clockwise, A first and B behind it in the scratch arrays.
    copy_clockwise(na, ax, ay, px.p, py.p);
    copy_clockwise(nb, bx, by, px.p + na, py.p + na);
    const double* poly_x[2] = {px.p, px.p + na};
    const double* poly_y[2] = {py.p, py.p + na};
    const int size_of[2] = {na, nb};
    double* in[2] = {inside.p, inside.p + na};
    int in_count[2] = {0, 0};
    for (int p = 0; p < 2; p++)
        for (int i = 0; i < size_of[p]; i++) {
            // Flags are kept as 0.0 or 1.0 since Scratch holds doubles; border points count as
            // inside.
            in[p][i] = Point_In_Polygon(size_of[1 - p], poly_x[1 - p], poly_y[1 - p], poly_x[p][i],
                                        poly_y[p][i]);
            in_count[p] += in[p][i] != 0.0;
        }
    const auto whole = [&](int p) {
        const int m = std::min(size_of[p], c);
        for (int i = 0; i < m; i++) {
            ox[i] = poly_x[p][i];
            oy[i] = poly_y[p][i];
        }
        if (count) *count = m;
    };
    int cur = 0;
    if (in_count[0] > 0) {
        // A lies wholly in B, so no crossing has to be sought.
        if (in_count[1] == 0 && in_count[0] == na) return whole(0);
    } else {
        if (in_count[1] == nb) return whole(1);
        if (in_count[1] == 0) return;
        // No vertex of A is inside, so the walk must start on B.
        cur = 1;
    }
    // The chosen polygon has at least one inside vertex, so the search for the start ends.
    int k = 0;
    while (in[cur][k] == 0.0) k++;
    int produced = 0;
    tx.p[produced] = poly_x[cur][k];
    ty.p[produced++] = poly_y[cur][k];
    double hx = poly_x[cur][k], hy = poly_y[cur][k]; // where the walk stands
    int last_cross = -1;                            // edge of the other polygon crossed last
    // Squares (0,0)-(2,2) and (1,1)-(3,3): from (2,2) the walk leaves A at (2,1), follows B to
    // (1,1), crosses back at (1,2) and reaches (2,2) again. The loop does not test for closing;
    // the trimming below does.
    while (produced < c) {
        const int next = (k + 1) % size_of[cur];
        if (in[cur][next] != 0.0) {
            tx.p[produced] = hx = poly_x[cur][next];
            ty.p[produced++] = hy = poly_y[cur][next];
            k = next;
            last_cross = -1;
            continue;
        }
        const int other = 1 - cur, m = size_of[other];
        int found = -1;
        double qx = 0.0, qy = 0.0;
        for (int step = 0; step < m && found < 0; step++) {
            // Starts behind the edge crossed last and skips it, since the walk stands on that edge
            // and would find the same crossing again.
            const int e = (last_cross + 1 + step + m) % m;
            if (e == last_cross) continue;
            const int e1 = (e + 1) % m;
            double sx = 0.0, sy = 0.0;
            if (Segment_Intersection(hx, hy, poly_x[cur][next], poly_y[cur][next],
                                     poly_x[other][e], poly_y[other][e], poly_x[other][e1],
                                     poly_y[other][e1], &sx, &sy) == 0 &&
                !same_point(sx, sy, hx, hy)) {
                found = e;
                qx = sx;
                qy = sy;
            }
        }
        if (found < 0) break;
        tx.p[produced] = hx = qx;
        ty.p[produced++] = hy = qy;
        last_cross = k; // the edge just left is the one the walk on the other polygon crossed
        cur = other;
        // Edge e runs from vertex e to e + 1, so the walk goes on towards the end of the crossed
        // edge. With both outlines clockwise this leads along the common area.
        k = found;
    }
    // Keep the points up to the first one that closes the outline.
    int kept = produced;
    for (int i = 1; i < produced && kept == produced; i++)
        for (int j = 0; j < i; j++)
            if (std::fabs(tx.p[i] - tx.p[j]) <= 0.01 && std::fabs(ty.p[i] - ty.p[j]) <= 0.01) {
                // The repeated point itself is dropped: in the example of the two squares the
                // second (2,2) goes and four points stay.
                kept = i;
                break;
            }
    for (int i = 0; i < kept; i++) {
        ox[i] = tx.p[i];
        oy[i] = ty.p[i];
    }
    if (count) *count = kept;
}
