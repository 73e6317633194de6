// Crossings of lines, rays, segments and circles in the plane.
#include "vemoextr/grades/isect2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "itools/numtools.h"
#include "itools/ptrans2d.h"
#include "itools/toolalloc.h"

namespace vx2d {

namespace {

// Crossings are built in layers: infinite lines are solved through slope and intercept, and
// segments accept the solved point after a range check on both coordinates. Rays become long
// segments through Ray_Far_Point and reuse the segment routines. Circles are met in a frame turned
// to the line's direction, and the polyline routines run the segment version edge by edge. Slopes
// are compared with Tol, while the acceptance checks round differences to 5 or 8 decimals.
constexpr double Tol = 1e-5;
// A finite slope keeps the arithmetic defined: two vertical lines differ by 0 and count as
// parallel, while a vertical and an ordinary line differ by far more than Tol.
constexpr double Vertical_Slope = 1e100;

void Sin_Cos(double x1, double y1, double x2, double y2, double* s, double* c) {
    const double t = Direction_Angle(x1, y1, x2, y2);
    *s = std::sin(t);
    *c = std::cos(t);
}

} // namespace

bool Near(double a, double b) {
    const double d = a - b;
    return d > -Tol && d < Tol;
}

// The difference is rounded, not the operands, so with k = 5 an a that exceeds b by 0.000004 still
// passes.
bool Not_Above(double a, double b, int k) {
    return Round_Decimals(a - b, k) <= 0;
}

bool Rounds_To_Zero(double a, int k) {
    return Round_Decimals(a, k) == 0;
}

bool Within(double v, double a, double b, int k) {
    return Not_Above(std::min(a, b), v, k) && Not_Above(v, std::max(a, b), k);
}

void Line_Slope(double x1, double y1, double x2, double y2, double* m, double* b, bool* vertical) {
    *vertical = std::fabs(x2 - x1) < Tol;
    *m = *vertical ? Vertical_Slope : (y2 - y1) / (x2 - x1);
    *b = y1 - *m * x1;
}

void Ray_Far_Point(double x1, double y1, double x2, double y2, const double* coords, int count,
                   double* fx, double* fy) {
    // The far end must lie beyond every coordinate, also far out on the negative side.
    double largest = 1000;
    for (int i = 0; i < count; ++i)
        largest = std::max(largest, std::fabs(coords[i]));
    // With all coordinates below 1000 the far end is 1,000,000 away; a coordinate of -5000 moves
    // it out to 5,000,000.
    Point_On_Line_At(x1, y1, x2, y2, 1000 * largest, 0, fx, fy);
}

double Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2) {
    double s, c;
    Sin_Cos(x1, y1, x2, y2, &s, &c);
    // Takes the part of the vector from the point to the line's second point that is perpendicular
    // to the line. For the x axis (s = 0, c = 1) and the point (3, 4) this gives 4.
    return std::fabs((x2 - px) * s + (py - y2) * c);
}

int Line_Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double* x, double* y) {
    double m1, b1, m2, b2;
    bool v1, v2;
    Line_Slope(x1, y1, x2, y2, &m1, &b1, &v1);
    Line_Slope(x3, y3, x4, y4, &m2, &b2, &v2);
    // This test comes before the vertical branches, which divide the work between one vertical and
    // one sloped line and cannot handle two verticals.
    if (std::fabs(m1 - m2) < Tol) {
        *x = *y = 0;
        return 1;
    }
    // The intercept of a vertical line is of no use here, so x comes from the vertical line and y
    // from the equation of the other one.
    if (v1) {
        *x = x1;
        *y = m2 * x1 + b2;
    } else if (v2) {
        *x = x3;
        *y = m1 * x3 + b1;
    } else {
        *x = (b2 - b1) / (m1 - m2);
        *y = m1 * *x + b1;
    }
    return 0;
}

int Segment_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                 double x4, double y4, double* x, double* y) {
    // Parallel segments answer 0 even when they overlap; Parallel_Segment_Overlap handles that
    // case.
    if (Line_Line_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) return 0;
    // Both coordinates are tested because a vertical segment has almost no x range and a
    // horizontal one no y range to limit the crossing.
    return Within(*x, x1, x2, 5) && Within(*y, y1, y2, 5) && Within(*x, x3, x4, 5) &&
                   Within(*y, y3, y4, 5)
               ? 1
               : 0;
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y) {
    const double coords[] = {x1, y1, x2, y2, x3, y3, x4, y4};
    double fx, fy;
    Ray_Far_Point(x1, y1, x2, y2, coords, 8, &fx, &fy);
    return Segment_Segment_Intersection(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Line_Segment_Intersection(double* x, double* y, const double* lx, const double* ly,
                              const double* sx, const double* sy) {
    double m1, b1, m2, b2;
    bool v1, v2;
    Line_Slope(lx[0], ly[0], lx[1], ly[1], &m1, &b1, &v1);
    Line_Slope(sx[0], sy[0], sx[1], sy[1], &m2, &b2, &v2);
    if (std::fabs(m1 - m2) < Tol) {
        *x = *y = 0;
        double s, c;
        Sin_Cos(lx[0], ly[0], lx[1], ly[1], &s, &c);
        // Distance of the segment's first point from the line. As the directions are parallel, one
        // point decides whether the segment is collinear; x and y stay 0 in this case.
        const double d = std::fabs((sy[0] - ly[1]) * c + (lx[1] - sx[0]) * s);
        return Rounds_To_Zero(d, 8) ? 2 : 0;
    }
    Line_Line_Intersection(lx[0], ly[0], lx[1], ly[1], sx[0], sy[0], sx[1], sy[1], x, y);
    return Within(*x, sx[0], sx[1], 8) && Within(*y, sy[0], sy[1], 8) ? 1 : 0;
}

int Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* start_x, double* start_y,
                             double* end_x, double* end_y) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x3 > x4) std::swap(x3, x4);
    if (y3 > y4) std::swap(y3, y4);
    double m1, b1, m2, b2;
    bool v1, v2;
    Line_Slope(x1, y1, x2, y2, &m1, &b1, &v1);
    Line_Slope(x3, y3, x4, y4, &m2, &b2, &v2);
    if (std::fabs(m1 - m2) >= Tol) return 0;
    // The comparison is strict, so ranges that share just one end value pass. The output variables
    // are written only when the answer is 1.
    if (x2 < x3 || x4 < x1) return 0;
    const double xs = std::max(x1, x3), xe = std::min(x2, x4);
    double ys, ye;
    if (std::fabs(m1) >= Tol) {
        if (y2 < y3 || y4 < y1) return 0;
        ys = std::max(y1, y3);
        ye = std::min(y2, y4);
    } else {
        // For nearly horizontal lines the y ranges say nothing, so the heights must be exactly
        // equal. At the same height, x ranges 0 to 5 and 3 to 8 give 3 to 5.
        if (y1 != y3) return 0;
        ys = ye = y1;
    }
    *start_x = xs, *start_y = ys, *end_x = xe, *end_y = ye;
    return 1;
}

int Line_Circle_Intersection(double cx, double cy, double r, const double* lx, const double* ly,
                             double* x, double* y) {
    double s, c;
    Sin_Cos(lx[0], ly[0], lx[1], ly[1], &s, &c);
    // In the frame turned by the line's angle the line is v = yl.
    const double yl = -lx[0] * s + ly[0] * c;
    // The centre in the turned frame: u runs along the line, v across it, so the distance to the
    // line is a plain difference of v values.
    const double u = cx * c + cy * s, v = -cx * s + cy * c;
    const double d = std::fabs(v - yl);
    if (Round_Decimals(d - r, 5) > 0) return 0;
    auto back = [&](double pu, int k) {
        x[k] = pu * c - yl * s;
        y[k] = pu * s + yl * c;
    };
    // Tangency is settled before the square root. Past this point d is smaller than r for a
    // positive radius, so r * r - d * d cannot be negative.
    if (Rounds_To_Zero(std::fabs(d - r), 5)) {
        back(u, 0);
        back(u, 1);
        return 1;
    }
    // Half the chord by Pythagoras: a circle of radius 5 about the origin and the line y = 3 give
    // d = 3 and w = 4, hence x = -4 and x = 4.
    const double w = std::sqrt(r * r - d * d);
    back(u - w, 0);
    back(u + w, 1);
    return 2;
}

int Segment_Circle_Intersection(double cx, double cy, double r, const double* sx,
                                const double* sy, int ends, double* x, double* y) {
    x[0] = x[1] = y[0] = y[1] = 0;
    double px[2], py[2];
    // A tangent line yields no crossing here, since just the two-point case goes on.
    if (Line_Circle_Intersection(cx, cy, r, sx, sy, px, py) != 2) return 0;
    int n = 0;
    for (int k = 0; k < 2; ++k) {
        if (!Within(px[k], sx[0], sx[1], 5) || !Within(py[k], sy[0], sy[1], 5)) continue;
        // With ends zero, a crossing that coincides with either end of the segment is dropped;
        // both coordinates must match to 5 decimals.
        if (!ends) {
            bool at_end = false;
            for (int e = 0; e < 2; ++e)
                at_end = at_end ||
                         (Rounds_To_Zero(px[k] - sx[e], 5) && Rounds_To_Zero(py[k] - sy[e], 5));
            if (at_end) continue;
        }
        // Accepted points are packed from slot 0, so the second line crossing lands in slot 0 when
        // the first is rejected. Unused slots keep the 0 set at the start.
        x[n] = px[k];
        y[n] = py[k];
        ++n;
    }
    return n;
}

int Segment_Circle_Intersection_With_Ends(double cx, double cy, double r, const double* sx,
                                          const double* sy, double* x, double* y) {
    return Segment_Circle_Intersection(cx, cy, r, sx, sy, 1, x, y);
}

int Ray_Circle_Intersection(double cx, double cy, double r, const double* rx, const double* ry,
                            double* x, double* y) {
    // The far end lies beyond the circle too, wherever it stands.
    const double coords[] = {rx[0], ry[0], rx[1], ry[1], std::fabs(cx) + std::fabs(r),
                             std::fabs(cy) + std::fabs(r)};
    double sx[2] = {rx[0], 0}, sy[2] = {ry[0], 0};
    Ray_Far_Point(rx[0], ry[0], rx[1], ry[1], coords, 6, &sx[1], &sy[1]);
    return Segment_Circle_Intersection(cx, cy, r, sx, sy, 1, x, y);
}

int Polyline_Circle_Intersections(int n, const double* xs, const double* ys, int, double cx,
                                  double cy, double r, double** result_x, double** result_y) {
    std::vector<double> x, y;
    for (int i = 0; i + 1 < n; ++i) {
        const double sx[2] = {xs[i], xs[i + 1]}, sy[2] = {ys[i], ys[i + 1]};
        double px[2], py[2];
        // Ends are included, so a circle cutting through a shared vertex can report that point for
        // both neighbouring edges.
        const int k = Segment_Circle_Intersection(cx, cy, r, sx, sy, 1, px, py);
        x.insert(x.end(), px, px + k);
        y.insert(y.end(), py, py + k);
    }
    Hand_Over(x, y, result_x, result_y);
    return int(x.size());
}

void Hand_Over(const std::vector<double>& x, const std::vector<double>& y, double** rx,
               double** ry) {
    // The old arrays go first, so the caller's variables must be initialised before the call.
    Tool_Free(rx);
    Tool_Free(ry);
    if (x.empty()) return;
    Tool_Copy_Doubles(int(x.size()), rx, x.data());
    Tool_Copy_Doubles(int(y.size()), ry, y.data());
}

int Polyline_Circle_Intersections_Fixed(int n, const double* xs, const double* ys, int,
                                        double cx, double cy, double r, double* x, double* y) {
    int count = 0;
    // An edge adds at most two points, so starting one with count at most 9 keeps the total within
    // 11. Later edges are not examined once 10 is reached.
    for (int i = 0; i + 1 < n && count <= 9; ++i) {
        const double sx[2] = {xs[i], xs[i + 1]}, sy[2] = {ys[i], ys[i + 1]};
        double px[2], py[2];
        const int k = Segment_Circle_Intersection(cx, cy, r, sx, sy, 1, px, py);
        for (int j = 0; j < k; ++j, ++count) {
            x[count] = px[j];
            y[count] = py[j];
        }
    }
    return count;
}

int Point_Circle_Position(double x, double y, double r, double cx, double cy) {
    const double f = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
    // The rim is tested first, so a point 0.000001 inside or outside counts as on the circle.
    if (Rounds_To_Zero(std::fabs(f), 5)) return 2;
    return Round_Decimals(f, 5) < 0 ? 1 : 0;
}

int Circle_Overlap(double r1, double r2, double d, double* area, double* depth, double* chord) {
    *area = *depth = *chord = 0;
    // Circles that just touch go on and answer 1 with a depth of 0.
    if (r1 + r2 - d < 0) return 0;
    // The width of the lens along the centre line.
    *depth = r1 + r2 - d;
    // The first circle lies wholly within the second, as with r1 = 1, r2 = 5, d = 0.5. The lens is
    // then the full small circle, and its diameter serves as depth and chord.
    if (d < r1 && r1 + d <= r2) {
        *area = M_PI * r1 * r1;
        *depth = *chord = 2 * r1;
        return 1;
    }
    if (d < r2 && r2 + d <= r1) {
        *area = M_PI * r2 * r2;
        *depth = *chord = 2 * r2;
        return 1;
    }
    const double s = (r1 + r2 + d) / 2;
    // Heron's formula gives the area of the triangle with sides r1, r2 and d; its height over d is
    // half the chord, hence 4 / d. The clamp to 0 keeps the root defined.
    const double c = (4 / d) * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
    // The angle each chord spans at its centre. The limit of 1 keeps rounding from pushing asin
    // out of its domain.
    const double t1 = 2 * std::asin(std::min(1.0, (c / 2) / r1));
    const double t2 = 2 * std::asin(std::min(1.0, (c / 2) / r2));
    double a1 = r1 * r1 / 2 * (t1 - std::sin(t1)), a2 = r2 * r2 / 2 * (t2 - std::sin(t2));
    // The chord beyond the smaller circle's centre: that circle contributes its larger part.
    const double reach = std::sqrt(d * d + c * c / 4);
    if (r2 < r1 && reach < r1) a2 = M_PI * r2 * r2 - a2;
    if (r1 < r2 && reach < r2) a1 = M_PI * r1 * r1 - a1;
    *area = a1 + a2;
    *chord = c;
    return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d) {
    double area, depth, chord;
    return Circle_Overlap(r1, r2, d, &area, &depth, &chord) ? area : 0;
}

} // namespace vx2d
