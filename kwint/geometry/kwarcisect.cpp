/*
 * Finds where arcs meet lines, other arcs and points, and cuts arc lines at a point or into
 * lengths. The work is mostly two-dimensional: global input is carried into the arc's plane
 * coordinates, solved there as a circle problem, filtered by the wedge between the arc's ends, and
 * carried back. The crossing tests read the centre, radius and ends stored in the arc without
 * refreshing them, so the arc must be current beforehand. The cuts first link a new line to the
 * old one, then bring the end coordinates up to date, and only then recompute both arcs.
 */
#include "kwint/geometry/kwarcisect.h"

#include <cmath>

#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The plane coordinates of an arc: in plane mode those of the active plane (the arc's values
// are kept in them there), else the arc plane's own axes.
void To_Arc_Plane(const Line_Arc* a, double X, double Y, double Z, double* x, double* y,
                  double* z) {
    if (View_Mode() == 2)
        Global_To_Plane_Coords(X, Y, Z, x, y, z);
    else
        Arc_Global_To_Local(a, X, Y, Z, x, y, z);
}
// Inverse of To_Arc_Plane for points in the plane (z = 0). Both must branch on the view mode
// alike, or a point would come back in the wrong coordinate system.
void From_Arc_Plane(const Line_Arc* a, double x, double y, double* X, double* Y, double* Z) {
    if (View_Mode() == 2)
        Plane_To_Global_Coords(x, y, 0, X, Y, Z);
    else
        Arc_Local_To_Global(a, x, y, 0, X, Y, Z);
}

// Passes when the point lies inside the wedge of the arc (its centre, start and end).
bool In_Wedge(const Line_Arc* a, double x, double y) {
    // w1 is the start radius turned 90 degrees left, w2 the end radius turned right. With centre
    // (0,0), start (1,0) and end (0,1) they are (0,1) and (1,0), so (0.7,0.7) passes and
    // (0.7,-0.7) fails.
    double w1x = a->yc - a->ys, w1y = a->xs - a->xc;
    double w2x = a->ye - a->yc, w2y = a->xc - a->xe;
    // With side 1 the arc runs clockwise from start to end, so both normals must flip to point
    // inwards.
    if (a->side == 1) w1x = -w1x, w1y = -w1y, w2x = -w2x, w2y = -w2y;
    const double vx = x - a->xc, vy = y - a->yc;
    // Strict comparison: a point on a bounding radius fails. The distance from the centre is not
    // looked at, so callers must make sure that the point lies on the circle.
    return vx * w1x + vy * w1y > 0 && vx * w2x + vy * w2y > 0;
}

// At least the snap distance from both ends of the arc.
bool Away_From_Ends(const Line_Arc* a, double x, double y, double tol) {
    return std::hypot(x - a->xs, y - a->ys) >= tol && std::hypot(x - a->xe, y - a->ye) >= tol;
}

// Takes x and y in the coordinates To_Arc_Plane delivers, hence the same switch on the view mode.
Model_Point* New_Crossing_Point(const Line_Arc* a, double x, double y, int layer) {
    Model_Point* p = nullptr;
    if (View_Mode() == 2) {
        p = Create_Plane_Point(x, y);
    } else {
        double X, Y, Z;
        Arc_Local_To_Global(a, x, y, 0, &X, &Y, &Z);
        p = Create_Point(X, Y, Z);
    }
    Set_Point_Layer(p, layer);
    Mark_Point_Used(p);
    return p;
}

bool Same_Normal(const Line_Arc* a, const Line_Arc* b) {
    return std::fabs(a->nx - b->nx) < 0.0001 && std::fabs(a->ny - b->ny) < 0.0001 &&
           std::fabs(a->nz - b->nz) < 0.0001;
}

// Point and direction of a global line in the arc's plane coordinates.
void Line_In_Arc_Plane(const Line_Arc* a, const double point[3], const double dir[3], double* px,
                       double* py, double* dx, double* dy) {
    // Two points are mapped and subtracted, so that the plane's origin drops out of the direction.
    // The component across the plane is discarded.
    double z, ex, ey, ez;
    To_Arc_Plane(a, point[0], point[1], point[2], px, py, &z);
    To_Arc_Plane(a, point[0] + dir[0], point[1] + dir[1], point[2] + dir[2], &ex, &ey, &ez);
    *dx = ex - *px, *dy = ey - *py;
    const double l = std::hypot(*dx, *dy);
    // Callers need a unit direction because they use the line parameter as a length. A line
    // perpendicular to the plane has no direction in it and keeps 0, 0.
    if (l > 0) *dx /= l, *dy /= l;
}

// A new arc line from the point to the line's end, the arc a copy of the given one.
Model_Line* New_Arc_Piece(Model_Line* line, Line_Arc* arc, Model_Point* point) {
    // The piece takes line->end, so it has to be created before the linking step. Callers reach
    // the copied arc afterwards as piece->arc.
    Model_Line* piece = Create_Line_Between_Points(point, line->end);
    Line_Arc* na = Copy_Arc(arc);
    Link_Split_Piece(line, piece, point, na);
    return piece;
}

} // namespace

void Arc_Centre_To_Global(const Line_Arc* arc, double* X, double* Y, double* Z) {
    From_Arc_Plane(arc, arc->xc, arc->yc, X, Y, Z);
}

// Expects (dx, dy) of unit length. Hits are packed: the first accepted one goes to P1 even if it
// is the second root, and outputs beyond the returned count stay unwritten.
int Intersect_Arc_With_Line_Local(const Line_Arc* arc, double px, double py, double dx, double dy,
                                  double P1[2], double P2[2]) {
    if (!arc) return 0;
    const double tol = Get_Cleanup_Snap_Distance();
    const double R = arc->radius, cx = arc->xc, cy = arc->yc;
    // The cross product gives the distance of the centre from the line, t0 the foot of the
    // perpendicular. For radius 5 about (0,0) and the line y = 3 along x: q = 3, t0 = 0, h = 4,
    // giving (4,3) and (-4,3).
    const double q = std::fabs(dx * (cy - py) - dy * (cx - px));
    if (q > R) return 0;
    const double t0 = (cy - py) * dy + (cx - px) * dx;
    double h = std::sqrt(std::max(0.0, R * R - q * q));
    // Two hits closer to the foot than the snap distance count as one touching point, and the loop
    // then runs once.
    if (h < tol) h = 0;
    int n = 0;
    for (int k = 0; k < (h != 0 ? 2 : 1); ++k) {
        const double t = k == 0 ? t0 + h : t0 - h;
        const double x = px + t * dx, y = py + t * dy;
        if (!In_Wedge(arc, x, y) || !Away_From_Ends(arc, x, y, tol)) continue;
        double* P = n == 0 ? P1 : P2;
        P[0] = x, P[1] = y;
        ++n;
    }
    return n;
}

// The line is taken to lie in the arc plane; only its in-plane part is used.
int Intersect_Arc_With_Global_Line(const Line_Arc* arc, const double point[3],
                                   const double direction[3], double P1[3], double P2[3]) {
    if (!arc) return 0;
    double px, py, dx, dy;
    Line_In_Arc_Plane(arc, point, direction, &px, &py, &dx, &dy);
    if (dx == 0 && dy == 0) return 0;
    double a[2], b[2];
    const int n = Intersect_Arc_With_Line_Local(arc, px, py, dx, dy, a, b);
    if (n >= 1) From_Arc_Plane(arc, a[0], a[1], &P1[0], &P1[1], &P1[2]);
    if (n >= 2) From_Arc_Plane(arc, b[0], b[1], &P2[0], &P2[1], &P2[2]);
    return n;
}

// Planes are {nx, ny, nz, d} with n . x = d. The direction is the cross product of the normals;
// for unit normals its length is the sine of the angle between them, so nearly parallel planes
// give 0.
int Intersect_Planes(const double a[4], const double b[4], double point[3], double direction[3]) {
    const double ux = a[1] * b[2] - a[2] * b[1];
    const double uy = a[2] * b[0] - a[0] * b[2];
    const double uz = a[0] * b[1] - a[1] * b[0];
    const double len = std::sqrt(ux * ux + uy * uy + uz * uz);
    if (len < 0.0001) return 0;
    const double da = a[3], db = b[3];
    // The coordinate with the largest direction component is set to 0 and the other two are solved
    // from the plane equations, which keeps the divisor away from zero. For x = 2 and y = 3 the
    // direction is (0,0,1) and the point (2,3,0).
    if (std::fabs(ux) >= std::fabs(uy) && std::fabs(ux) >= std::fabs(uz)) {
        point[0] = 0;
        point[1] = (da * b[2] - db * a[2]) / ux;
        point[2] = (db * a[1] - da * b[1]) / ux;
    } else if (std::fabs(uy) >= std::fabs(uz)) {
        point[1] = 0;
        point[2] = (da * b[0] - db * a[0]) / uy;
        point[0] = (db * a[2] - da * b[2]) / uy;
    } else {
        point[2] = 0;
        point[0] = (da * b[1] - db * a[1]) / uz;
        point[1] = (db * a[0] - da * b[0]) / uz;
    }
    direction[0] = ux / len, direction[1] = uy / len, direction[2] = uz / len;
    return 1;
}

int Intersect_Arc_With_Line(const Line_Arc* arc, const Model_Line* line, int layer,
                            Model_Point** p1, Model_Point** p2) {
    if (p1) *p1 = nullptr;
    if (p2) *p2 = nullptr;
    if (!arc || !line || !line->start || !line->end) return 0;
    const double tol = Get_Cleanup_Snap_Distance();
    const double A[3] = {line->start->X, line->start->Y, line->start->Z};
    const double B[3] = {line->end->X, line->end->Y, line->end->Z};
    const double e3[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
    const double L = std::sqrt(e3[0] * e3[0] + e3[1] * e3[1] + e3[2] * e3[2]);
    if (L < 0.0001) return 0;
    const double u[3] = {e3[0] / L, e3[1] / L, e3[2] / L};
    // den is the sine of the angle between line and plane: near 0 the line runs parallel and is
    // handled as a coplanar case further down.
    const double den = u[0] * arc->nx + u[1] * arc->ny + u[2] * arc->nz;
    const double An = A[0] * arc->nx + A[1] * arc->ny + A[2] * arc->nz;
    if (std::fabs(den) >= 0.0001) {
        // The line pierces the arc plane.
        const double t = (arc->d - An) / den;
        // Here t is a length from the line's start, so crossings within the snap distance of
        // either line end are dropped.
        if (t < tol || t > L - tol) return 0;
        double x, y, z;
        To_Arc_Plane(arc, A[0] + t * u[0], A[1] + t * u[1], A[2] + t * u[2], &x, &y, &z);
        if (std::fabs(std::hypot(x - arc->xc, y - arc->yc) - arc->radius) > tol) return 0;
        if (!In_Wedge(arc, x, y)) return 0;
        Model_Point* p = New_Crossing_Point(arc, x, y, layer);
        if (p1) *p1 = p;
        return 1;
    }
    // The line is parallel to the plane, so testing its start point decides whether it lies in it.
    if (std::fabs(An - arc->d) > 0.0001) return 0;
    double ax, ay, bx, by, z;
    To_Arc_Plane(arc, A[0], A[1], A[2], &ax, &ay, &z);
    To_Arc_Plane(arc, B[0], B[1], B[2], &bx, &by, &z);
    const double ex = bx - ax, ey = by - ay, e2 = ex * ex + ey * ey;
    if (e2 == 0) return 0;
    const double el = std::sqrt(e2);
    const double q = std::fabs(ex * (arc->yc - ay) - ey * (arc->xc - ax)) / el;
    // A line that only touches the circle gives no point here.
    if (!(q < arc->radius)) return 0;
    const double t0 = ((arc->xc - ax) * ex + (arc->yc - ay) * ey) / e2;
    // Divided by the line length because t is now a fraction from 0 to 1: a half chord of 4 on a
    // line of length 10 becomes 0.4.
    const double h = std::sqrt(arc->radius * arc->radius - q * q) / el;
    int n = 0;
    for (int k = 0; k < 2; ++k) {
        const double t = k == 0 ? t0 + h : t0 - h;
        if (t < 0.02 || t > 0.98) continue;
        const double x = ax + t * ex, y = ay + t * ey;
        if (!In_Wedge(arc, x, y) || !Away_From_Ends(arc, x, y, tol)) continue;
        Model_Point* p = New_Crossing_Point(arc, x, y, layer);
        // The output follows the root, not the count: with one hit, p1 may stay null and p2 hold
        // the point.
        Model_Point** out = k == 0 ? p1 : p2;
        if (out) *out = p;
        ++n;
    }
    return n;
}

int Intersect_Arc_With_Arc(const Line_Arc* a, const Line_Arc* b, int layer, Model_Point** p1,
                           Model_Point** p2) {
    if (p1) *p1 = nullptr;
    if (p2) *p2 = nullptr;
    if (!a || !b) return 0;
    const double tol = Get_Cleanup_Snap_Distance();
    Model_Point** outs[2] = {p1, p2};
    int made = 0;
    auto Put = [&](Model_Point* p) {
        if (made < 2 && outs[made]) *outs[made] = p;
        ++made;
    };
    // Arcs in different planes can only meet on the line common to both planes, so each arc is cut
    // with that line and the hits are compared in global coordinates.
    if (!Same_Normal(a, b)) {
        if (View_Mode() != 0) return 0;
        const double pa[4] = {a->nx, a->ny, a->nz, a->d}, pb[4] = {b->nx, b->ny, b->nz, b->d};
        double point[3], dir[3];
        if (!Intersect_Planes(pa, pb, point, dir)) return 0;
        double A1[3], A2[3], B1[3], B2[3];
        const int na = Intersect_Arc_With_Global_Line(a, point, dir, A1, A2);
        const int nb = Intersect_Arc_With_Global_Line(b, point, dir, B1, B2);
        if (na == 0 || nb == 0) return 0;
        auto Close = [&](const double* p, const double* q) {
            return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                             (p[2] - q[2]) * (p[2] - q[2])) < tol;
        };
        auto Make = [&](const double* p) {
            Model_Point* pt = Create_Point(p[0], p[1], p[2]);
            Set_Point_Layer(pt, layer);
            Mark_Point_Used(pt);
            Put(pt);
        };
        // A2 and B2 are set only when their count is 2, so the counts are checked before they are
        // read.
        if (Close(A1, B1))
            Make(A1);
        else if (na == 2 && Close(A2, B1))
            Make(A2);
        if (nb == 2) {
            if (Close(A1, B2))
                Make(A1);
            else if (na == 2 && Close(A2, B2))
                Make(A2);
        }
        return made;
    }
    if (std::fabs(a->d - b->d) >= 0.001) return 0;
    const double dx = b->xc - a->xc, dy = b->yc - a->yc, D = std::hypot(dx, dy);
    const double Ra = a->radius, Rb = b->radius;
    // Demands two proper crossings. Touching, separate, nested and concentric circles leave here,
    // so D is never 0 in the divisions below.
    if (!(D < Ra + Rb && std::fabs(Ra - Rb) < D)) return 0;
    // s is the distance from a's centre to the common chord, h half that chord. Radii 5 and 5 with
    // D = 6 give s = 3 and h = 4.
    const double s = (Ra * Ra + D * D - Rb * Rb) * 0.5 / D;
    const double mx = a->xc + s * dx / D, my = a->yc + s * dy / D;
    const double h = std::sqrt(std::max(0.0, Ra * Ra - s * s));
    for (int k = 0; k < 2; ++k) {
        const double f = k == 0 ? h : -h;
        const double x = mx + f * dy / D, y = my - f * dx / D;
        // b's plane coordinates equal a's in one plane only when their axes agree: test b on
        // the global point.
        double X, Y, Z, bx, by, bz;
        From_Arc_Plane(a, x, y, &X, &Y, &Z);
        To_Arc_Plane(b, X, Y, Z, &bx, &by, &bz);
        if (!In_Wedge(a, x, y) || !In_Wedge(b, bx, by)) continue;
        if (!Away_From_Ends(a, x, y, tol) || !Away_From_Ends(b, bx, by, tol)) continue;
        Model_Point* pt = New_Crossing_Point(a, x, y, layer);
        Model_Point** out = outs[k];
        if (out) *out = pt;
        ++made;
    }
    return made;
}

int Arc_Passes_Through(const Line_Arc* arc, const Model_Point* point) {
    if (!arc || !point) return 0;
    const double tol = Get_Cleanup_Snap_Distance();
    // The plane is tested first, because the mapping below drops the height above it from the
    // distance check.
    if (std::fabs(point->X * arc->nx + point->Y * arc->ny + point->Z * arc->nz - arc->d) > 0.0001)
        return 0;
    double x, y, z;
    To_Arc_Plane(arc, point->X, point->Y, point->Z, &x, &y, &z);
    if (std::fabs(std::hypot(x - arc->xc, y - arc->yc) - arc->radius) > tol) return 0;
    return In_Wedge(arc, x, y) ? 1 : 0;
}

int Split_Arc_At_Point(Model_Line* line, Line_Arc* arc, Model_Point* point) {
    if (!line || !arc || !point || !line->end) return 0;
    if (!Arc_Passes_Through(arc, point)) return 0;
    Model_Line* piece = New_Arc_Piece(line, arc, point);
    Update_Line_End_Coords(line);
    Update_Line_End_Coords(piece);
    // The centre is unchanged by the cut while the chords are new, so both arcs are rebuilt from
    // their centre x. This needs the end coordinates updated above.
    Update_Arc_From_Centre_X(line, arc);
    Update_Arc_From_Centre_X(piece, piece->arc);
    Copy_Split_Piece_Data(line, piece);
    return 1;
}

// Each length is measured from the previous cut, not from the arc's start; count cuts leave count
// + 1 lines. The lengths array is overwritten with the signed angles in degrees.
int Split_Arc_Into_Pieces(Model_Line* line, Line_Arc* arc, double* lengths, int count) {
    if (!line || !arc || !lengths || count <= 0) return 0;
    Update_Arc(line, arc);
    if (arc->radius <= 0) return 0;
    // Degrees per unit of length: with radius 10 a length of 5 becomes about 28.65 degrees. Side 1
    // runs clockwise, hence the negative sign.
    double k = 180.0 / (arc->radius * Pi);
    if (arc->side == 1) k = -k;
    Model_Line* current = line;
    Line_Arc* ca = arc;
    int made = 0;
    for (int i = 0; i < count; ++i) {
        const double alpha = k * lengths[i];
        lengths[i] = alpha;
        const double r = alpha * Pi / 180, c = std::cos(r), s = std::sin(r);
        const double vx = ca->xs - ca->xc, vy = ca->ys - ca->yc;
        double X, Y, Z;
        // The radius to the current start is rotated by the angle about the centre, which gives
        // the cut point.
        From_Arc_Plane(ca, ca->xc + c * vx - s * vy, ca->yc + s * vx + c * vy, &X, &Y, &Z);
        Model_Point* p = Create_Point(X, Y, Z);
        Set_Point_Layer(p, current->layer);
        Mark_Point_Used(p);
        Model_Line* piece = New_Arc_Piece(current, ca, p);
        Update_Line_End_Coords(current);
        Update_Line_End_Coords(piece);
        Line_Arc* na = piece->arc;
        // The rest must be taken before ca->degrees is overwritten. A 90 degree arc cut at 30 and
        // then 40 degrees ends as 30, 40 and 20.
        na->degrees = ca->degrees - std::fabs(alpha);
        ca->degrees = std::fabs(alpha);
        Calc_Arc(Arc_From_Angle, current, ca);
        Calc_Arc(Arc_From_Angle, piece, na);
        Copy_Split_Piece_Data(current, piece);
        // The next cut works on the remaining piece and its own arc, whose start is the point just
        // made.
        current = piece;
        ca = na;
        ++made;
    }
    return made;
}
