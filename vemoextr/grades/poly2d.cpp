// Crossings, containment and overlap of polylines and polygons.
#include "vemoextr/grades/poly2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "itools/numtools.h"
#include "itools/ptrans2d.h"
#include "itools/toolalloc.h"
#include "vemoextr/grades/isect2d.h"

namespace vx2d {

namespace {

// Computes crossings, containment, overlap and clipping for open and closed vertex lists, without
// keeping state between calls. The crossing functions walk the segments through Line_Crossings or
// Segment_Crossings, gather points in vectors and either pass them to Hand_Over or copy them into
// the caller's arrays. Containment rests on Point_In_Polygon, which repeats Cast with other far
// points until a ray gives a clear answer. The boundary length and the overlap raster ask it
// through Inside, where a point on the boundary counts as inside. The tolerance declared here
// serves the comparisons in Cast, while other functions round to a number of decimals.
constexpr double Tol = 1e-5;

// A closed list has one more segment, from the last vertex back to the first: 4 vertices give 3
// segments open and 4 closed. Callers pair vertex i with (i + 1) % n, which wraps for that closing
// segment.
int Segment_Count(int n, int closed) {
    return closed ? n : n - 1;
}

bool Same_At(double ax, double ay, double bx, double by, int k) {
    return Rounds_To_Zero(ax - bx, k) && Rounds_To_Zero(ay - by, k);
}

// The crossings with a line, each once where neighbouring segments meet on it.
void Line_Crossings(int n, const double* xs, const double* ys, int closed, const double* lx,
                    const double* ly, int decimals, size_t cap, std::vector<double>& x,
                    std::vector<double>& y) {
    for (int i = 0; i < Segment_Count(n, closed) && x.size() < cap; ++i) {
        const int j = (i + 1) % n;
        const double sx[2] = {xs[i], xs[j]}, sy[2] = {ys[i], ys[j]};
        double px, py;
        if (Line_Segment_Intersection(&px, &py, lx, ly, sx, sy) != 1) continue;
        // A vertex on the line is found by both segments that share it, one directly after the
        // other, so comparing with the point stored last drops the second find.
        if (!x.empty() && Same_At(px, py, x.back(), y.back(), decimals)) continue;
        x.push_back(px);
        y.push_back(py);
    }
}

// Stores at most one point per segment and drops no repeats. A crossing at a shared vertex can
// therefore appear twice, and callers that want it once must remove it themselves.
void Segment_Crossings(int n, const double* xs, const double* ys, int closed, double x1,
                       double y1, double x2, double y2, size_t cap, std::vector<double>& x,
                       std::vector<double>& y) {
    for (int i = 0; i < Segment_Count(n, closed) && x.size() < cap; ++i) {
        const int j = (i + 1) % n;
        double px, py;
        if (Segment_Segment_Intersection(xs[i], ys[i], xs[j], ys[j], x1, y1, x2, y2, &px, &py) != 1)
            continue;
        x.push_back(px);
        y.push_back(py);
    }
}

bool Valid(int n, int closed) {
    return closed ? n >= 1 : n >= 2;
}

// One ray cast from P towards F: 0 or 1 by the count, 2 on the boundary, -2 when the ray's line
// meets a vertex and the attempt must be repeated with another far point.
int Cast(int n, const double* xs, const double* ys, double px, double py, double fx, double fy) {
    double m_ray, b_ray;
    bool v_ray;
    Line_Slope(px, py, fx, fy, &m_ray, &b_ray, &v_ray);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double x1 = xs[i], y1 = ys[i], x2 = xs[j], y2 = ys[j];
        // P on a vertex is settled first, since any ray from it would meet that vertex and could
        // not be counted.
        if ((Near(x1, px) && Near(y1, py)) || (Near(x2, px) && Near(y2, py))) return 2;
        double m, b;
        bool v;
        Line_Slope(x1, y1, x2, y2, &m, &b, &v);
        // An edge parallel to the ray has no single crossing with it. Skipping it here is also why
        // the result of Line_Line_Intersection below needs no check.
        if (std::fabs(m - m_ray) < Tol) continue;
        double cx, cy;
        Line_Line_Intersection(px, py, fx, fy, x1, y1, x2, y2, &cx, &cy);
        if ((Near(cx, x1) && Near(cy, y1)) || (Near(cx, x2) && Near(cy, y2))) {
            if (Near(cx, px) && Near(cy, py)) return 2;
            // A vertex belongs to two edges, so a hit there could count twice or not at all. The
            // whole cast is given up rather than guessing.
            return -2;
        }
        // The crossing was computed for unbounded lines, so it must also lie in the edge's
        // bounding box, widened by the tolerance so that horizontal and vertical edges keep a
        // usable box.
        const bool inside_x = cx >= std::min(x1, x2) - Tol && cx <= std::max(x1, x2) + Tol;
        const bool inside_y = cy >= std::min(y1, y2) - Tol && cy <= std::max(y1, y2) + Tol;
        if (!inside_x || !inside_y) continue;
        if (Point_Line_Distance(px, py, x1, y1, x2, y2) < Tol) return 2;
        // The line through P meets edges on both sides of P, and just the half towards larger
        // coordinates counts. In the square (0,0)-(4,4) with P (1,2) and F (8,8), the top edge is
        // met at x 3.33 and counts, the left edge at y 1.14 lies behind P and does not, so the
        // count is 1: inside.
        if (v_ray ? cy >= py : (cx >= px && cy >= py)) ++count;
    }
    return count % 2;
}

bool Inside(int n, const double* xs, const double* ys, double px, double py) {
    // A missing polygon holds nothing.
    return Point_In_Polygon(n, xs, ys, px, py) > 0;
}

} // namespace

int Polyline_Line_Intersections(int n, const double* xs, const double* ys, int closed,
                                const double* lx, const double* ly, double** result_x,
                                double** result_y) {
    std::vector<double> x, y;
    // One point per segment is the most that can arise, so the limit n cuts nothing off. An
    // invalid list still reaches Hand_Over, with empty vectors and the answer 0.
    if (Valid(n, closed)) Line_Crossings(n, xs, ys, closed, lx, ly, 6, size_t(n), x, y);
    Hand_Over(x, y, result_x, result_y);
    return int(x.size());
}

int Polyline_Line_Intersections_Fixed(int n, const double* xs, const double* ys, int closed,
                                      const double* lx, const double* ly, double* x, double* y) {
    if (!Valid(n, closed)) return 0;
    std::vector<double> px, py;
    // The caller's arrays need room for 10 points, as later crossings are not looked for. Repeats
    // are compared at 5 decimals here, against 6 in the allocating variant.
    Line_Crossings(n, xs, ys, closed, lx, ly, 5, 10, px, py);
    std::copy(px.begin(), px.end(), x);
    std::copy(py.begin(), py.end(), y);
    return int(px.size());
}

int Polyline_Segment_Intersections(int n, const double* xs, const double* ys, int closed,
                                   double x1, double y1, double x2, double y2, double** result_x,
                                   double** result_y) {
    std::vector<double> x, y;
    if (Valid(n, closed)) {
        // The limit 2n + 2 lies above the number of segments and is not reached.
        Segment_Crossings(n, xs, ys, closed, x1, y1, x2, y2, size_t(2 * n + 2), x, y);
        // A crossing at the first vertex, found by the first and by the closing segment.
        if (closed && x.size() >= 2 && x.back() == x.front() && y.back() == y.front()) {
            x.pop_back();
            y.pop_back();
        }
    }
    Hand_Over(x, y, result_x, result_y);
    return int(x.size());
}

int Polyline_Segment_Intersections_Fixed(int n, const double* xs, const double* ys, int closed,
                                         double x1, double y1, double x2, double y2, double* x,
                                         double* y) {
    if (!Valid(n, closed)) return 0;
    std::vector<double> px, py;
    // Repeats at shared vertices stay in the result and use up places among the 10.
    Segment_Crossings(n, xs, ys, closed, x1, y1, x2, y2, 10, px, py);
    std::copy(px.begin(), px.end(), x);
    std::copy(py.begin(), py.end(), y);
    return int(px.size());
}

int Polyline_Polyline_Intersections(int na, const double* xa, const double* ya, int closed_a,
                                    int nb, const double* xb, const double* yb, int closed_b,
                                    double** result_x, double** result_y) {
    std::vector<double> x, y;
    // The result is ordered by the segments of a, and within one of them by the segments of b, not
    // by distance along a.
    for (int i = 0; Valid(na, closed_a) && i < Segment_Count(na, closed_a); ++i) {
        const int j = (i + 1) % na;
        std::vector<double> sx, sy;
        if (Valid(nb, closed_b)) {
            Segment_Crossings(nb, xb, yb, closed_b, xa[i], ya[i], xa[j], ya[j], size_t(2 * nb + 2),
                              sx, sy);
            if (closed_b && sx.size() >= 2 && sx.back() == sx.front() && sy.back() == sy.front()) {
                sx.pop_back();
                sy.pop_back();
            }
        }
        for (size_t k = 0; k < sx.size(); ++k) {
            // A vertex of a that lies on b ends one segment and starts the next. The first
            // crossing of the new segment is dropped when it equals the last stored one exactly.
            if (k == 0 && !x.empty() && sx[0] == x.back() && sy[0] == y.back()) continue;
            x.push_back(sx[k]);
            y.push_back(sy[k]);
        }
    }
    Hand_Over(x, y, result_x, result_y);
    return int(x.size());
}

// Starts with a far point beyond the largest coordinates, at twice the maximum, or at 1 where the
// maximum is 0.5 or less. Fewer than three vertices enclose nothing and answer 0, while missing
// arrays answer -1, so callers must test for > 0 rather than for non-zero.
int Point_In_Polygon(int n, const double* xs, const double* ys, double px, double py) {
    if (!xs || !ys || n < 1) return -1;
    if (n < 3) return 0;
    const double largest_x = xs[Index_Of_Extreme(n, xs, 1)];
    const double largest_y = ys[Index_Of_Extreme(n, ys, 1)];
    double fx = largest_x > 0.5 ? 2 * largest_x : 1;
    double fy = largest_y > 0.5 ? 2 * largest_y : 1;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const int r = Cast(n, xs, ys, px, py, fx, fy);
        if (r != -2) return r;
        // Stretching one coordinate at a time turns the ray, where stretching both could keep its
        // direction. For P (2,2) in the square (0,0)-(4,4) the first F (8,8) runs along the
        // diagonal into a vertex. F (12,8) then meets the right edge at y 3.2 and answers 1. After
        // five failed casts the point counts as outside.
        if (attempt % 2)
            fx *= 1.5;
        else
            fy *= 1.5;
    }
    return 0;
}

// Sums, over the edges PQ of a, the stretches lying in b. Edge i ends at vertex i and starts at
// the one before it, so a is taken as closed.
double Boundary_Length_Inside(int na, const double* xa, const double* ya, int nb, const double* xb,
                              const double* yb) {
    double sum = 0;
    for (int i = 0; i < na; ++i) {
        const int p = (i + na - 1) % na;
        const double Px = xa[p], Py = ya[p], Qx = xa[i], Qy = ya[i];
        const bool p_in = Inside(nb, xb, yb, Px, Py), q_in = Inside(nb, xb, yb, Qx, Qy);
        std::vector<std::pair<double, double>> cross;
        for (int e = 0; e < nb; ++e) {
            const int f = (e + 1) % nb;
            double cx, cy;
            if (Line_Line_Intersection(Px, Py, Qx, Qy, xb[e], yb[e], xb[f], yb[f], &cx, &cy))
                continue;
            // Both lines were taken as unbounded, so the point must lie within the edge of b as
            // well as within PQ.
            if (Within(cx, xb[e], xb[f], 5) && Within(cy, yb[e], yb[f], 5) &&
                Within(cx, Px, Qx, 5) && Within(cy, Py, Qy, 5))
                cross.emplace_back(cx, cy);
        }
        // Still in the order of b's edges here: a crossing at b's first vertex is found by its
        // first and its closing edge, and so stands at both ends of the list. This must happen
        // before the sort.
        if (cross.size() > 1 && cross.back() == cross.front()) cross.pop_back();
        auto length = [](double x1, double y1, double x2, double y2) {
            return std::hypot(x2 - x1, y2 - y1);
        };
        // Without a crossing the edge counts whole, and only if both ends are inside.
        if (cross.empty()) {
            if (p_in && q_in) sum += length(Px, Py, Qx, Qy);
            continue;
        }
        // The stretches inside alternate along PQ, so the crossings are taken in that order.
        std::stable_sort(cross.begin(), cross.end(), [&](const auto& a, const auto& b) {
            return (a.first - Px) * (Qx - Px) + (a.second - Py) * (Qy - Py) <
                   (b.first - Px) * (Qx - Px) + (b.second - Py) * (Qy - Py);
        });
        const size_t k = cross.size();
        size_t j = 0;
        // With P inside, the first stretch runs from P to the first crossing and the pairs start
        // at the second one. For a PQ of length 10 with both ends inside and crossings at 3 and 7,
        // this adds 3, the loop adds nothing and the last step adds 3: 6 in all.
        if (p_in) {
            sum += length(Px, Py, cross[0].first, cross[0].second);
            j = 1;
        }
        for (; j + 1 < k; j += 2)
            sum += length(cross[j].first, cross[j].second, cross[j + 1].first, cross[j + 1].second);
        if (q_in) sum += length(cross[k - 1].first, cross[k - 1].second, Qx, Qy);
    }
    return sum;
}

// Lays a grid over the common bounding box and adds up the cells whose centre lies in both
// polygons, so the area is an approximation. Without a hit the width and height come out as
// -2e100, the same value they are preset to for the early return.
int Polygon_Overlap_Raster(int na, const double* xa, const double* ya, int nb, const double* xb,
                           const double* yb, double* area, double* width, double* height) {
    *area = 0;
    *width = *height = -2e100;
    double x0 = 1e100, y0 = 1e100, x1 = -1e100, y1 = -1e100;
    for (int i = 0; i < na; ++i)
        x0 = std::min(x0, xa[i]), x1 = std::max(x1, xa[i]), y0 = std::min(y0, ya[i]),
        y1 = std::max(y1, ya[i]);
    for (int i = 0; i < nb; ++i)
        x0 = std::min(x0, xb[i]), x1 = std::max(x1, xb[i]), y0 = std::min(y0, yb[i]),
        y1 = std::max(y1, yb[i]);
    const double W = x1 - x0, H = y1 - y0;
    // A box without width and height forms no raster.
    if (!(W > 0) && !(H > 0)) return 0;
    int rows, columns;
    // The shorter side gets 100 cells and the longer one proportionally more, up to 200. A box of
    // 300 by 100 is cut to 200 columns by 100 rows, so cells need not be square. Up to 20000
    // centres are tested against both polygons.
    if (W > H) {
        rows = 100;
        columns = int(std::min(100 * W / H, 200.0));
    } else {
        columns = 100;
        rows = int(std::min(100 * H / W, 200.0));
    }
    const double dx = W / columns, dy = H / rows;
    double sx0 = 1e100, sx1 = -1e100, sy0 = 1e100, sy1 = -1e100;
    for (int j = 0; j < rows; ++j) {
        const double y = y0 + dy / 2 + j * dy;
        for (int i = 0; i < columns; ++i) {
            const double x = x0 + dx / 2 + i * dx;
            if (!Inside(na, xa, ya, x, y) || !Inside(nb, xb, yb, x, y)) continue;
            *area += dx * dy;
            // The extent is measured between cell centres, so it falls short of the covered cells
            // by one cell: 100 counted columns of 0.01 give a width of 0.99.
            sx0 = std::min(sx0, x), sx1 = std::max(sx1, x);
            sy0 = std::min(sy0, y), sy1 = std::max(sy1, y);
        }
    }
    *width = sx1 - sx0;
    *height = sy1 - sy0;
    return *area > 0 ? 1 : 0;
}

double Polygon_Overlap_Area(int na, const double* xa, const double* ya, int nb, const double* xb,
                            const double* yb) {
    double area, width, height;
    return Polygon_Overlap_Raster(na, xa, ya, nb, xb, yb, &area, &width, &height) ? area : 0;
}

int Clip_Polygon_Left_Of_Line(int n, const double* xs, const double* ys, const double* lx,
                              const double* ly, int* count, double** result_x, double** result_y) {
    const double t = Direction_Angle(lx[0], ly[0], lx[1], ly[1]);
    const double s = std::sin(t), c = std::cos(t);
    std::vector<double> x, y;
    x.reserve(size_t(std::max(n, 0)) + 2);
    y.reserve(size_t(std::max(n, 0)) + 2);
    int result = 0;
    for (int i = 0; i < n; ++i) {
        // The signed distance from the line, positive on its left. For a line from (0,0) to (1,0)
        // it is simply y. Rounding to 4 decimals keeps a vertex that practically lies on the line
        // from counting as left.
        if (Round_Decimals((ys[i] - ly[0]) * c - (xs[i] - lx[0]) * s, 4) > 0) {
            x.push_back(xs[i]);
            y.push_back(ys[i]);
        }
        const int j = (i + 1) % n;
        const double sx[2] = {xs[i], xs[j]}, sy[2] = {ys[i], ys[j]};
        double px, py;
        // Adding the crossing after vertex i and before vertex i + 1 keeps the outline in order.
        // The answer stays 0 both when all vertices are left of the line and when none is, so the
        // count has to tell these apart.
        if (Line_Segment_Intersection(&px, &py, lx, ly, sx, sy) == 1) {
            x.push_back(px);
            y.push_back(py);
            result = 1;
        }
    }
    *count = int(x.size());
    Hand_Over(x, y, result_x, result_y);
    return result;
}

int Count_Self_Intersections(int n, const double* xs, const double* ys, int closed) {
    if (closed ? n < 2 : n < 3) return 0;
    // Each pair of segments is compared once, with i above k. An open list has no closing segment,
    // so both limits are one lower.
    const int last_k = closed ? n - 2 : n - 3, last_i = closed ? n - 1 : n - 2;
    int count = 0;
    for (int k = 0; k <= last_k; ++k) {
        const int k1 = (k + 1) % n;
        for (int i = k + 1; i <= last_i; ++i) {
            const int i1 = (i + 1) % n;
            double px, py;
            if (Segment_Segment_Intersection(xs[k], ys[k], xs[k1], ys[k1], xs[i], ys[i], xs[i1],
                                             ys[i1], &px, &py) != 1)
                continue;
            // The vertex neighbouring segments share is no crossing.
            if (Same_At(px, py, xs[k], ys[k], 5) || Same_At(px, py, xs[k1], ys[k1], 5)) continue;
            // The closed outline (0,0), (2,2), (2,0), (0,2) has one such pair, the segments 0 and
            // 2 meeting at (1,1), and counts 1.
            ++count;
        }
    }
    return count;
}

} // namespace vx2d
