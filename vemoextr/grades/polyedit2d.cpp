// Construction and in-place editing of polygons.
#include "vemoextr/grades/polyedit2d.h"

#include <cmath>
#include <vector>

#include "itools/numtools.h"
#include "itools/ptrans2d.h"
#include "vemoextr/dialog/polysection.h"
#include "vemoextr/grades/isect2d.h"
#include "vemoextr/grades/poly2d.h"

namespace vx2d {

// Builds polygons in arrays supplied by the caller and edits vertex lists in place. The scaling,
// widening and vertex offset functions first take the area centroid and then move the vertices
// relative to it. Where a result depends on neighbouring vertices, the functions read from a copy
// or collect the result separately, so that vertices already changed do not influence later ones.
// The removal functions answer the new count, and entries beyond it are leftovers.
double Mirror_Value(double a, double b) {
    return 2 * b - a;
}

void Rectangle_Corners(double width, double height, double cx, double cy, double* x, double* y) {
    const double w = width / 2, h = height / 2;
    x[0] = cx - w, y[0] = cy - h;
    x[1] = cx + w, y[1] = cy - h;
    x[2] = cx + w, y[2] = cy + h;
    x[3] = cx - w, y[3] = cy + h;
}

int Equal_Area_Regular_Polygon(double r, double cx, double cy, int n, double* x, double* y) {
    if (n <= 0) return 0;
    const double step = 2 * M_PI / n;
    // An n-gon of circumradius R has the area n/2 * R^2 * sin(step). Setting this equal to pi *
    // r^2 gives the factor: for n = 4 it is sqrt(1.5708), so R is 1.2533 r. The formula needs n of
    // at least 3, since the sine is practically 0 at 1 and 2.
    const double R = r * std::sqrt(step / std::sin(step));
    x[0] = cx + R, y[0] = cy;
    for (int i = 1; i < n; ++i) {
        x[i] = cx + R * std::cos(i * step);
        y[i] = cy + R * std::sin(i * step);
    }
    return 0;
}

int Polygon_Bounding_Box(int n, const double* xs, const double* ys, double* min_x, double* min_y,
                         double* max_x, double* max_y) {
    *min_x = *min_y = 1e100;
    *max_x = *max_y = -1e100;
    // Without vertices the box stays inverted, with the minimum 1e100 above the maximum -1e100. A
    // caller can recognise this by min > max.
    for (int i = 0; i < n; ++i) {
        *min_x = std::fmin(*min_x, xs[i]), *max_x = std::fmax(*max_x, xs[i]);
        *min_y = std::fmin(*min_y, ys[i]), *max_y = std::fmax(*max_y, ys[i]);
    }
    return 0;
}

int Scale_Polygon_About_Centroid(int n, double* xs, double* ys, double factor) {
    if (n <= 0) return 0;
    double cx = 0, cy = 0;
    Polygon_Centroid(n, xs, ys, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        xs[i] = cx + factor * (xs[i] - cx);
        ys[i] = cy + factor * (ys[i] - cy);
    }
    return 0;
}

int Widen_Polygon_About_Centroid(int n, double* xs, double* ys, double ax, double ay) {
    if (n <= 0) return 0;
    double cx = 0, cy = 0;
    Polygon_Centroid(n, xs, ys, &cx, &cy);
    auto widen = [](double v, double a) {
        // Moves a coordinate away from the centroid's axis by a fixed amount: with a = 1 the sides
        // at -2 and 2 go to -3 and 3. A coordinate that rounds to 0 at 4 decimals belongs to
        // neither side and stays.
        if (Round_Decimals(v, 4) < 0) v -= a;
        if (Round_Decimals(v, 4) > 0) v += a;
        return v;
    };
    for (int i = 0; i < n; ++i) {
        xs[i] = cx + widen(xs[i] - cx, ax);
        ys[i] = cy + widen(ys[i] - cy, ay);
    }
    return 0;
}

int Offset_Polygon_Vertices(int n, double* xs, double* ys, double d) {
    if (n <= 0) return 0;
    double cx = 0, cy = 0;
    Polygon_Centroid(n, xs, ys, &cx, &cy);
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        x[size_t(i)] = xs[i] - cx, y[size_t(i)] = ys[i] - cy;
    for (int i = 0; i < n; ++i) {
        const size_t p = size_t((i + n - 1) % n), k = size_t(i), q = size_t((i + 1) % n);
        const double t1 = Direction_Angle(x[p], y[p], x[k], y[k]);
        const double t2 = Direction_Angle(x[q], y[q], x[k], y[k]);
        // Both directions point from a neighbour towards the vertex, so their mean lies on the
        // bisector of the corner. At the corner (2,2) of a square about the origin they are 90 and
        // 0 degrees, giving 45. Depending on how the angles wrap, the mean may point the opposite
        // way, which the containment test below settles.
        const double phi = (t1 + t2) / 2;
        double px = x[k] + d * std::cos(phi), py = y[k] + d * std::sin(phi);
        // The side outside the polygon as it was before any vertex moved.
        if (Point_In_Polygon(n, x.data(), y.data(), px, py) > 0) {
            px = x[k] - d * std::cos(phi);
            py = y[k] - d * std::sin(phi);
        }
        xs[i] = px + cx;
        ys[i] = py + cy;
    }
    return 0;
}

void Offset_Polyline(double* xs, double* ys, int n, double d) {
    const bool closed = n < 0;
    const int m = closed ? -n : n;
    // Outside 2 to 99 vertices, or for an offset below 1e-5, the line is left as it is.
    if (m < 2 || m > 99 || std::fabs(d) < 1e-5) return;
    const int segments = closed ? m : m - 1;
    // The moved copies of the two ends of every segment.
    std::vector<double> ax(static_cast<size_t>(segments)), ay(ax), bx(ax), by(ax);
    for (int k = 0; k < segments; ++k) {
        const int j = (k + 1) % m;
        const double L = std::hypot(xs[j] - xs[k], ys[j] - ys[k]);
        // The left normal of the segment times d: from (0,0) to (4,0) with d = 1 the copy moves by
        // (0, 1). A segment of length 0 has no normal and is moved by d along x, which avoids a
        // division by zero.
        const double ox = L > 0 ? d * (ys[k] - ys[j]) / L : d;
        const double oy = L > 0 ? d * (xs[j] - xs[k]) / L : 0;
        ax[size_t(k)] = xs[k] + ox, ay[size_t(k)] = ys[k] + oy;
        bx[size_t(k)] = xs[j] + ox, by[size_t(k)] = ys[j] + oy;
    }
    std::vector<double> nx(static_cast<size_t>(m)), ny(static_cast<size_t>(m));
    // The ends of an open line have no neighbour to cross with and take the plain moved copies.
    // For a closed polygon of more than two vertices both are replaced further down.
    nx[0] = ax[0], ny[0] = ay[0];
    nx[size_t(m - 1)] = bx[size_t(m - 2)], ny[size_t(m - 1)] = by[size_t(m - 2)];
    // The crossing of two moved segments' lines, or the middle of the two copies when parallel.
    auto corner = [](double p1x, double p1y, double p2x, double p2y, double q1x, double q1y,
                     double q2x, double q2y, double mx1, double my1, double mx2, double my2,
                     double* x, double* y) {
        // Parallel neighbours have no crossing. On a straight run the two copies coincide and the
        // middle is that point, while on a line turning back they lie on opposite sides and the
        // middle is the old vertex.
        if (Line_Line_Intersection(p1x, p1y, p2x, p2y, q1x, q1y, q2x, q2y, x, y)) {
            *x = (mx1 + mx2) / 2;
            *y = (my1 + my2) / 2;
        }
    };
    if (m > 2) {
        for (int k = 1; k <= m - 2; ++k) {
            const size_t p = size_t(k - 1), s = size_t(k);
            // The new vertex k - 1 already lies on the moved segment k - 1, so it can stand for
            // that segment's start. For (0,0), (4,0), (4,4) with d = 1 the moved lines are y = 1
            // and x = 3, and the corner becomes (3,1).
            corner(nx[p], ny[p], bx[p], by[p], ax[s], ay[s], bx[s], by[s], bx[p], by[p], ax[s],
                   ay[s], &nx[s], &ny[s]);
        }
        if (closed) {
            const size_t c = size_t(m - 1), l = size_t(m - 2);
            double x0, y0, xl, yl;
            corner(ax[c], ay[c], bx[c], by[c], nx[0], ny[0], nx[1], ny[1], bx[c], by[c], ax[0],
                   ay[0], &x0, &y0);
            corner(ax[c], ay[c], bx[c], by[c], nx[l], ny[l], bx[l], by[l], bx[l], by[l], ax[c],
                   ay[c], &xl, &yl);
            nx[0] = x0, ny[0] = y0, nx[c] = xl, ny[c] = yl;
        }
    }
    for (int i = 0; i < m; ++i)
        xs[i] = nx[size_t(i)], ys[i] = ny[size_t(i)];
}

void Orient_Counterclockwise(int n, double* xs, double* ys) {
    Orient_Polygon(n, xs, ys, 1);
}

void Orient_Clockwise(int n, double* xs, double* ys) {
    Orient_Polygon(n, xs, ys, 0);
}

int Remove_Right_Turns(int n, double* xs, double* ys) {
    if (n <= 0) return 0;
    const std::vector<double> x(xs, xs + n), y(ys, ys + n);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const size_t p = size_t((i + n - 1) % n), k = size_t(i), q = size_t((i + 1) % n);
        // The cross product of the incoming and the outgoing edge is negative at a right turn;
        // straight vertices give 0 and stay. Turns are judged on the old outline, so a right turn
        // that arises from a removal remains.
        if ((x[k] - x[p]) * (y[q] - y[k]) - (y[k] - y[p]) * (x[q] - x[k]) < 0) continue;
        xs[kept] = x[k], ys[kept] = y[k];
        ++kept;
    }
    return kept;
}

int Remove_Duplicate_Vertices(int n, double* xs, double* ys) {
    if (n <= 0) return 0;
    std::vector<double> x, y;
    // A vertex is dropped when it equals its successor, so the last of a run survives, and a last
    // vertex repeating the first one goes. If all vertices coincide, or there is just one, the
    // answer is 0.
    for (int j = 0; j < n; ++j) {
        const int q = (j + 1) % n;
        if (Rounds_To_Zero(std::fabs(xs[j] - xs[q]), 5) && Rounds_To_Zero(std::fabs(ys[j] - ys[q]), 5))
            continue;
        x.push_back(xs[j]);
        y.push_back(ys[j]);
    }
    for (size_t i = 0; i < x.size(); ++i)
        xs[i] = x[i], ys[i] = y[i];
    return int(x.size());
}

} // namespace vx2d
