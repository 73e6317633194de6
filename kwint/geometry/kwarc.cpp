#include "kwint/geometry/kwarc.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwvec.h"
#include "kwint/geometry/kwvec.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

constexpr double Pi = 3.141592653589;
constexpr double Two_Pi = 6.283185307178;
constexpr double To_Degrees = 57.295779516178975;
constexpr double To_Radians = 0.017453292519;
constexpr double One_By_180 = 0.005555555555555556;

// The definition sheet's backup: scalars, plane and polygon of one arc.
Line_Arc backup;
bool backup_set = false;

bool Plane_Mode() {
    return View_Mode() == 2;
}

void Free_Arrays(Line_Arc* a) {
    delete[] a->px, delete[] a->py;
    delete[] a->X, delete[] a->Y, delete[] a->Z;
    delete[] a->vx, delete[] a->vy, delete[] a->vz;
    a->px = a->py = nullptr;
    a->X = a->Y = a->Z = a->vx = a->vy = a->vz = nullptr;
}

// New arrays of n points (the old ones freed); memory exhausted ends the program.
void Alloc_Arrays(Line_Arc* a, int n) {
    Free_Arrays(a);
    a->count = n;
    const size_t m = size_t(n);
    a->px = new (std::nothrow) int[m]();
    a->py = new (std::nothrow) int[m]();
    a->X = new (std::nothrow) double[m]();
    a->Y = new (std::nothrow) double[m]();
    a->Z = new (std::nothrow) double[m]();
    a->vx = new (std::nothrow) double[m]();
    a->vy = new (std::nothrow) double[m]();
    a->vz = new (std::nothrow) double[m]();
    if (!a->px || !a->py || !a->X || !a->Y || !a->Z || !a->vx || !a->vy || !a->vz)
        Memory_Exhausted_Stop();
}

// Copies the scalars and the plane of s into d, the arrays anew.
void Copy_Into(Line_Arc* d, const Line_Arc* s) {
    Free_Arrays(d);
    Line_Arc keep = *s;
    keep.px = keep.py = nullptr;
    keep.X = keep.Y = keep.Z = keep.vx = keep.vy = keep.vz = nullptr;
    keep.count = 0;
    *d = keep;
    if (s->count <= 0 || !s->X) return;
    Alloc_Arrays(d, s->count);
    std::copy(s->px, s->px + s->count, d->px);
    std::copy(s->py, s->py + s->count, d->py);
    std::copy(s->X, s->X + s->count, d->X);
    std::copy(s->Y, s->Y + s->count, d->Y);
    std::copy(s->Z, s->Z + s->count, d->Z);
    std::copy(s->vx, s->vx + s->count, d->vx);
    std::copy(s->vy, s->vy + s->count, d->vy);
    std::copy(s->vz, s->vz + s->count, d->vz);
}

// A plane point of the arc in global coordinates: through the active plane in plane mode,
// else through the arc's own axes.
void Plane_Point_To_Global(const Line_Arc* a, double x, double y, double* X, double* Y,
                           double* Z) {
    if (Plane_Mode())
        Plane_To_Global_Coords(x, y, 0, X, Y, Z);
    else
        Arc_Local_To_Global(a, x, y, 0, X, Y, Z);
}

// The side rule of the modes from the radius and from the centre: which of the two arcs of
// radius R over the chord is meant, from the centre's side e and the side flag.
double Side_Sagitta(double s, double e, double R, int side) {
    if (std::fabs(e) > 0.000001) {
        if (e <= 0) {
            if (side == 0) s -= 2.0 * R;
        } else {
            s = side == 0 ? -s : 2.0 * R - s;
        }
    } else if (side == 0) {
        s = -s;
    }
    return s;
}

// Opening angle, degrees and relative sagitta from the signed radius t and the sagitta s.
void Angle_From(Line_Arc* a, double t, double s, double L) {
    double phi = 2.0 * std::atan2(L / 2, t - s);
    if (s < 0) phi = Two_Pi - phi;
    a->angle = phi;
    a->degrees = phi * To_Degrees;
    a->sagitta = s;
    a->relative = s / L;
}

void Centre_From(Line_Arc* a, double t, double s) {
    a->xc = a->xm - (t - s) * a->nx_chord;
    a->yc = a->ym - (t - s) * a->ny_chord;
}

void Polygon(Line_Arc* a) {
    int n = int(a->degrees * 0.1 + 1);
    if (n < 1) n = 1;
    double step = a->angle / (n + 1);
    if (a->sagitta > 0) step = -step;
    Alloc_Arrays(a, n + 2);
    const double c = std::cos(step), s = std::sin(step);
    double u = a->xs - a->xc, v = a->ys - a->yc;
    const bool plane = Plane_Mode();
    for (int i = 0; i < a->count; ++i) {
        double x, y;
        if (i == 0) {
            x = a->xs, y = a->ys;
        } else if (i == a->count - 1) {
            x = a->xe, y = a->ye;
        } else {
            const double nu = u * c - v * s, nv = v * c + u * s;
            u = nu, v = nv;
            x = a->xc + u, y = a->yc + v;
        }
        if (plane) {
            Plane_To_Global_Coords(x, y, 0, &a->X[i], &a->Y[i], &a->Z[i]);
            a->vx[i] = x, a->vy[i] = y, a->vz[i] = 0;
        } else {
            Arc_Local_To_Global(a, x, y, 0, &a->X[i], &a->Y[i], &a->Z[i]);
            Project_Model_Point(a->X[i], a->Y[i], a->Z[i], &a->vx[i], &a->vy[i], &a->vz[i]);
        }
        World_To_Pixel(a->vx[i], a->vy[i], &a->px[i], &a->py[i]);
    }
}

// The chord from the line's end points (plane coordinates in plane mode, else the arc
// plane's); false for a damaged line or a chord of zero length.
bool Chord(Model_Line* line, Line_Arc* a) {
    if (line) {
        if (!line->start || !line->end) return false;
        double z;
        if (Plane_Mode()) {
            Get_Point_View_Coords(line->start, &a->xs, &a->ys, &z);
            Get_Point_View_Coords(line->end, &a->xe, &a->ye, &z);
        } else {
            Arc_Global_To_Local(a, line->start->X, line->start->Y, line->start->Z, &a->xs, &a->ys,
                                &z);
            Arc_Global_To_Local(a, line->end->X, line->end->Y, line->end->Z, &a->xe, &a->ye, &z);
        }
    }
    const double dx = a->xe - a->xs, dy = a->ye - a->ys;
    const double L = std::sqrt(dx * dx + dy * dy);
    if (!(L > 0)) return false;
    a->xm = 0.5 * (a->xs + a->xe), a->ym = 0.5 * (a->ys + a->ye);
    a->chord = L;
    a->nx_chord = (a->ys - a->ye) / L;
    a->ny_chord = (a->xe - a->xs) / L;
    return true;
}

// The arc's middle point and chord ends in global coordinates (from its own plane).
void Shape_Points(const Line_Arc* a, double mid[3], double s[3], double e[3]) {
    double half = 0.5 * a->angle;
    if (a->sagitta > 0) half = -half;
    const double u = a->xs - a->xc, v = a->ys - a->yc;
    const double mu = u * std::cos(half) - v * std::sin(half);
    const double mv = v * std::cos(half) + u * std::sin(half);
    Arc_Local_To_Global(a, a->xc + mu, a->yc + mv, 0, &mid[0], &mid[1], &mid[2]);
    Arc_Local_To_Global(a, a->xs, a->ys, 0, &s[0], &s[1], &s[2]);
    Arc_Local_To_Global(a, a->xe, a->ye, 0, &e[0], &e[1], &e[2]);
}

// The transform of a modelling operation on one point.
struct Point_Map {
    virtual void operator()(double p[3]) const = 0;
};

// The plane through three transformed points of the old one, the axes anew. The fit orients
// the normal by d >= 0, which may turn it against the old one: the plane's own x axis then
// runs the other way and the same relative sagitta would bulge to the other side. The arc's
// middle point, carried along, tells the sign of the sagitta in the new axes.
int Transform_Plane(Line_Arc* arc, const Point_Map& map) {
    double p[3][3];
    if (!Three_Points_Of_Plane(arc->nx, arc->ny, arc->nz, arc->d, p[0], p[1], p[2])) {
        Free_Arc(arc);
        return 0;
    }
    double mid[3], s[3], e[3];
    const bool shaped = arc->chord > 0 && arc->sagitta != 0;
    if (shaped) Shape_Points(arc, mid, s, e);
    for (auto& q : p)
        map(q);
    double nx, ny, nz, d;
    if (!Plane_Through_Three_Points(p[0], p[1], p[2], &nx, &ny, &nz, &d)) {
        Free_Arc(arc);
        return 0;
    }
    arc->nx = nx, arc->ny = ny, arc->nz = nz, arc->d = d;
    Calc_Arc_Plane_Axes(arc->axis_value, nx, ny, nz, d, arc->axes, arc->origin);
    if (shaped) {
        map(mid), map(s), map(e);
        Line_Arc probe = *arc;
        probe.px = probe.py = nullptr;
        probe.X = probe.Y = probe.Z = probe.vx = probe.vy = probe.vz = nullptr;
        double z, mx, my;
        Arc_Global_To_Local(&probe, s[0], s[1], s[2], &probe.xs, &probe.ys, &z);
        Arc_Global_To_Local(&probe, e[0], e[1], e[2], &probe.xe, &probe.ye, &z);
        Arc_Global_To_Local(&probe, mid[0], mid[1], mid[2], &mx, &my, &z);
        if (Chord(nullptr, &probe)) {
            const double side =
                (mx - probe.xm) * probe.nx_chord + (my - probe.ym) * probe.ny_chord;
            const double r = std::fabs(arc->relative);
            arc->relative = side < 0 ? -r : r;
        }
    }
    return 1;
}

} // namespace

// ---- Records ----

Line_Arc* Alloc_Arc(void) {
    Line_Arc* a = new (std::nothrow) Line_Arc();
    if (!a) Memory_Exhausted_Stop();
    Calc_Arc_Plane_Axes(a->axis_value, a->nx, a->ny, a->nz, a->d, a->axes, a->origin);
    return a;
}

Line_Arc* New_Arc(Model_Line* line, double degrees) {
    Line_Arc* a = Alloc_Arc();
    const Model_Plane* p = Active_Plane();
    if (p) {
        a->axis_value = p->sign < 0 ? -1 : 1;
        a->nx = p->a, a->ny = p->b, a->nz = p->c, a->d = p->d;
    }
    Calc_Arc_Plane_Axes(a->axis_value, a->nx, a->ny, a->nz, a->d, a->axes, a->origin);
    a->side = 1;
    a->degrees = degrees;
    Calc_Arc(Arc_From_Angle, line, a);
    return a;
}

Line_Arc* Read_Arc(FILE* file) {
    double rel, nx, ny, nz, d;
    int axis;
    if (!file || std::fscanf(file, "%lf%d%lf%lf%lf%lf", &rel, &axis, &nx, &ny, &nz, &d) != 6)
        return nullptr;
    Line_Arc* a = Alloc_Arc();
    a->relative = rel;
    a->axis_value = axis;
    a->nx = nx, a->ny = ny, a->nz = nz, a->d = d;
    a->side = rel > 0 ? 1 : 0;
    Calc_Arc_Plane_Axes(axis, nx, ny, nz, d, a->axes, a->origin);
    return a;
}

int Write_Arc(FILE* file, const Line_Arc* a) {
    if (!file || !a) return 0;
    return std::fprintf(file, "%f %d %f %f %f %f\n", a->relative, a->axis_value, a->nx, a->ny,
                        a->nz, a->d) > 0
               ? 1
               : 0;
}

Line_Arc* Copy_Arc(const Line_Arc* arc) {
    if (!arc) return nullptr;
    Line_Arc* a = Alloc_Arc();
    Copy_Into(a, arc);
    return a;
}

void Free_Arc(Line_Arc* arc) {
    if (!arc) return;
    Free_Arrays(arc);
    delete arc;
}

void Backup_Arc(const Line_Arc* arc) {
    if (!arc) return;
    Copy_Into(&backup, arc);
    backup_set = true;
}

void Restore_Arc(Line_Arc* arc) {
    if (!arc || !backup_set) return;
    Copy_Into(arc, &backup);
}

// ---- Plane axes and transforms ----

// The arc plane has the axes of a model plane of the same normal, distance and sign: one
// construction for both, so that an arc bulges to the same side in plane editing as in the
// 3D view.
void Calc_Arc_Plane_Axes(int a, double nx, double ny, double nz, double d, double M[3][3],
                         double O[3]) {
    Model_Plane plane;
    plane.sign = a < 0 ? -1 : 1;
    plane.a = nx, plane.b = ny, plane.c = nz, plane.d = d;
    Plane_Axes axes;
    Calc_Plane_Axes(&plane, &axes);
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k)
            M[i][k] = axes.M[i][k];
        O[i] = axes.O[i];
    }
}

namespace {
Plane_Axes Frame_Of(const Line_Arc* a) {
    Plane_Axes p;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k)
            p.M[i][k] = a->axes[i][k];
        p.O[i] = a->origin[i];
    }
    return p;
}
} // namespace

void Arc_Local_To_Global(const Line_Arc* a, double x, double y, double z, double* X, double* Y,
                         double* Z) {
    const Plane_Axes p = Frame_Of(a);
    Transform_From_Plane_Axes(&p, x, y, z, X, Y, Z);
}

void Arc_Global_To_Local(const Line_Arc* a, double X, double Y, double Z, double* x, double* y,
                         double* z) {
    const Plane_Axes p = Frame_Of(a);
    Point_To_Plane_Axes(&p, X, Y, Z, x, y, z);
}

// ---- Computation ----

void Calc_Arc(int mode, Model_Line* line, Line_Arc* a) {
    if (!a) return;
    if (!Chord(line, a)) return;
    const double L = a->chord;
    const double Nx = a->nx_chord, Ny = a->ny_chord;
    double s = a->sagitta;
    switch (mode) {
    case Arc_From_Relative:
        s = a->relative * L;
        [[fallthrough]];
    case Arc_From_Sagitta: {
        if (s == 0) return; // a straight chord: nothing to derive, the old values stay
        a->side = s > 0 ? 1 : 0;
        const double t = (L * L + 4 * s * s) / (8 * s);
        a->radius = std::fabs(t);
        Centre_From(a, t, s);
        Angle_From(a, t, s, L);
        break;
    }
    case Arc_From_Radius: {
        const double R = std::max(a->radius, L / 2);
        a->radius = R;
        s = R - std::sqrt(std::max(0.0, R * R - L * L / 4));
        const double e = (a->xc - a->xm) * Nx + (a->yc - a->ym) * Ny;
        s = Side_Sagitta(s, e, R, a->side);
        const double t = a->side == 1 ? R : -R;
        Centre_From(a, t, s);
        Angle_From(a, t, s, L);
        break;
    }
    case Arc_From_Centre_X:
    case Arc_From_Centre_Y: {
        if (mode == Arc_From_Centre_X) {
            if (Nx != 0)
                a->yc = a->ym + (a->xc - a->xm) * Ny / Nx;
            else
                a->xc = a->xm;
        }
        if (Ny != 0)
            a->xc = a->xm + (a->yc - a->ym) * Nx / Ny;
        else
            a->yc = a->ym;
        const double R = std::hypot(a->xs - a->xc, a->ys - a->yc);
        a->radius = R;
        s = R - std::hypot(a->xc - a->xm, a->yc - a->ym);
        const double e = (a->xc - a->xm) * Nx + (a->yc - a->ym) * Ny;
        s = Side_Sagitta(s, e, R, a->side);
        const double t = a->side == 1 ? R : -R;
        Angle_From(a, t, s, L);
        break;
    }
    case Arc_From_Angle: {
        double deg = std::fmod(std::fabs(a->degrees), 360.0);
        if (deg <= 0.1) deg = 0.1;
        const double phi = deg * Pi / 180;
        const double R = (L / 2) / std::sin(phi / 2);
        s = R - R * std::cos(phi / 2);
        if (a->side == 0) s = -s;
        const double t = a->side == 1 ? R : -R;
        a->radius = R;
        a->angle = phi;
        a->degrees = deg;
        a->sagitta = s;
        Centre_From(a, t, s);
        a->relative = s / L;
        break;
    }
    default:
        break;
    }
    Polygon(a);
}

void Update_Arc(Model_Line* line, Line_Arc* arc) {
    if (arc) Calc_Arc(Arc_From_Relative, line, arc);
}

void Update_Arc_From_Centre_X(Model_Line* line, Line_Arc* arc) {
    if (arc) Calc_Arc(Arc_From_Centre_X, line, arc);
}

// ---- Queries ----

double Get_Arc_Length(Model_Line* line, Line_Arc* arc) {
    if (!arc) return 0;
    Update_Arc(line, arc);
    return arc->radius * arc->angle;
}

double Get_Arc_Length_By_Degrees(const Line_Arc* arc) {
    return arc ? arc->radius * Pi * arc->degrees * One_By_180 : 0;
}

double Get_Arc_Angle(const Line_Arc* arc) {
    return arc ? arc->degrees : 0;
}

double Get_Arc_Sagitta(Model_Line* line, Line_Arc* arc) {
    if (!arc) return 0;
    Update_Arc(line, arc);
    return arc->sagitta;
}

void Get_Arc_Centre(Model_Line*, Line_Arc* arc, double* X, double* Y, double* Z) {
    if (!arc) {
        *X = *Y = *Z = 0;
        return;
    }
    Plane_Point_To_Global(arc, arc->xc, arc->yc, X, Y, Z);
}

void Get_Arc_Middle_Point(Model_Line*, Line_Arc* arc, double* x, double* y, double* depth) {
    *x = *y = *depth = 0;
    if (!arc || arc->count <= 0 || !arc->vx) return;
    const int n = arc->count, h = n / 2;
    if (n % 2 == 1) {
        *x = arc->vx[h], *y = arc->vy[h], *depth = arc->vz[h];
    } else {
        *x = 0.5 * (arc->vx[h - 1] + arc->vx[h]);
        *y = 0.5 * (arc->vy[h - 1] + arc->vy[h]);
        *depth = 0.5 * (arc->vz[h - 1] + arc->vz[h]);
    }
}

namespace {
// The vector from the centre to the point at the station, after the allowances; false outside.
bool Station_Vector(Model_Line* line, Line_Arc* arc, double station, bool point, double* wx,
                    double* wy) {
    Update_Arc(line, arc);
    const double A = Get_Arc_Length_By_Degrees(arc);
    if (station > A && station <= A + 0.02) station = A;
    if (point && station >= -0.02 && station < 0) station = 0;
    if (station < 0 || station > A || !(arc->radius > 0)) return false;
    double k = 180 / (arc->radius * Pi);
    if (arc->side == 1) k = -k;
    const double alpha = k * station * To_Radians;
    const double u = arc->xs - arc->xc, v = arc->ys - arc->yc;
    *wx = u * std::cos(alpha) - v * std::sin(alpha);
    *wy = v * std::cos(alpha) + u * std::sin(alpha);
    return true;
}
} // namespace

int Get_Arc_Point_At_Station(Model_Line* line, Line_Arc* arc, double station, double* X, double* Y,
                             double* Z) {
    if (!arc) return 0;
    double wx, wy;
    if (!Station_Vector(line, arc, station, true, &wx, &wy)) return 0;
    Plane_Point_To_Global(arc, arc->xc + wx, arc->yc + wy, X, Y, Z);
    return 1;
}

double Get_Arc_Tangent_Angle(Model_Line* line, Line_Arc* arc, double station) {
    if (!arc) return 0;
    double wx, wy;
    if (!Station_Vector(line, arc, station, false, &wx, &wy)) return 0.0;
    return arc->side == 0 ? std::atan2(wx, -wy) : std::atan2(-wx, wy);
}

int Get_Arc_Station_Frame(Model_Line* line, Line_Arc* arc, double station, double t[3],
                          double n[3], double z[3]) {
    if (!line || !arc) return 0;
    const double alpha = Get_Arc_Tangent_Angle(line, arc, station);
    const double c = std::cos(alpha), s = std::sin(alpha);
    for (int i = 0; i < 3; ++i) {
        t[i] = arc->axes[i][0] * c + arc->axes[i][1] * s;
        z[i] = arc->axes[i][2];
    }
    Cross(z, t, n);
    return 1;
}

void Extend_Box_By_Arc(const Line_Arc* a, double* x0, double* x1, double* y0, double* y1,
                       double* z0, double* z1) {
    if (!a || !a->vx) return;
    for (int i = 0; i < a->count; ++i) {
        *x0 = std::min(*x0, a->vx[i]), *x1 = std::max(*x1, a->vx[i]);
        *y0 = std::min(*y0, a->vy[i]), *y1 = std::max(*y1, a->vy[i]);
        *z0 = std::min(*z0, a->vz[i]), *z1 = std::max(*z1, a->vz[i]);
    }
}

void Negate_Arc_Sagitta(Line_Arc* arc) {
    if (arc) arc->relative = -arc->relative;
}

int Set_Arc_Plane(Model_Line* line, Line_Arc* a, int axis_value, double nx, double ny, double nz,
                  double d) {
    if (!a) return 0;
    if (std::fabs(a->nx - nx) > 0.0001 || std::fabs(a->ny - ny) > 0.0001 ||
        std::fabs(a->nz - nz) > 0.0001 || std::fabs(a->d - d) > 0.0001)
        return 0;
    if (a->axis_value != axis_value) {
        a->axis_value = axis_value;
        a->relative = -a->relative;
        Calc_Arc_Plane_Axes(axis_value, a->nx, a->ny, a->nz, a->d, a->axes, a->origin);
        Update_Arc(line, a);
    }
    return 1;
}

int Arcs_Equal(const Line_Arc* a, const Line_Arc* b, double f) {
    if (!a && !b) return 1;
    if (!a || !b) return 0;
    if (std::fabs(a->nx - b->nx) > 0.0001 || std::fabs(a->ny - b->ny) > 0.0001 ||
        std::fabs(a->nz - b->nz) > 0.0001 || std::fabs(a->d - b->d) > 0.0001)
        return 0;
    if (f != 0) return std::fabs(a->relative - f * b->relative) <= 0.0001 ? 1 : 0;
    if (std::fabs(a->radius - b->radius) > 0.01) return 0;
    const double tol = 0.01 * a->radius;
    if (std::fabs(a->xc - b->xc) > tol || std::fabs(a->yc - b->yc) > tol) return 0;
    return 1;
}

// ---- The arc plane under modelling operations ----

int Align_Arc_Plane_With_Chord(Line_Arc* a, const double p1[3], const double p2[3]) {
    if (!a) return 0;
    const double c[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double n[3] = {a->nx, a->ny, a->nz};
    double cn[3], m[3];
    Cross(c, n, cn);
    Cross(cn, c, m);
    const double len = std::sqrt(Dot(m, m));
    if (!(len > 1e-12 * std::max(1.0, Dot(c, c)))) return 0;
    a->nx = m[0] / len, a->ny = m[1] / len, a->nz = m[2] / len;
    a->d = p1[0] * a->nx + p1[1] * a->ny + p1[2] * a->nz;
    Calc_Arc_Plane_Axes(a->axis_value, a->nx, a->ny, a->nz, a->d, a->axes, a->origin);
    return 1;
}

int Scale_Arc_Plane(Line_Arc* arc, const double c[3], double fx, double fy, double fz) {
    if (!arc) return 0;
    struct Map : Point_Map {
        const double* c;
        double f[3];
        void operator()(double p[3]) const override {
            for (int i = 0; i < 3; ++i)
                p[i] = c[i] + f[i] * (p[i] - c[i]);
        }
    } map;
    map.c = c, map.f[0] = fx, map.f[1] = fy, map.f[2] = fz;
    return Transform_Plane(arc, map);
}

int Rotate_Arc_Plane(Line_Arc* arc, const double pivot[3], double cos_a, double sin_a,
                     const double M[3][3]) {
    if (!arc) return 0;
    struct Map : Point_Map {
        const double* o;
        double c, s;
        const double (*M)[3];
        void operator()(double p[3]) const override {
            const double g[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
            double q[3];
            for (int k = 0; k < 3; ++k)
                q[k] = M[0][k] * g[0] + M[1][k] * g[1] + M[2][k] * g[2];
            const double q0 = q[0] * c - q[1] * s, q1 = q[0] * s + q[1] * c;
            q[0] = q0, q[1] = q1;
            for (int i = 0; i < 3; ++i)
                p[i] = o[i] + M[i][0] * q[0] + M[i][1] * q[1] + M[i][2] * q[2];
        }
    } map;
    map.o = pivot, map.c = cos_a, map.s = sin_a, map.M = M;
    return Transform_Plane(arc, map);
}

int Move_Arc_Plane(Line_Arc* arc, double dx, double dy, double dz) {
    if (!arc) return 0;
    struct Map : Point_Map {
        double d[3];
        void operator()(double p[3]) const override {
            for (int i = 0; i < 3; ++i)
                p[i] += d[i];
        }
    } map;
    map.d[0] = dx, map.d[1] = dy, map.d[2] = dz;
    return Transform_Plane(arc, map);
}

int Plane_Through_Three_Points(const double p1[3], const double p2[3], const double p3[3],
                               double* nx, double* ny, double* nz, double* d) {
    const double a[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double b[3] = {p3[0] - p1[0], p3[1] - p1[1], p3[2] - p1[2]};
    double n[3];
    Cross(a, b, n);
    const double len = std::sqrt(Dot(n, n));
    if (!(len > 0)) return 0;
    if (Dot(n, p1) <= 0)
        for (double& v : n)
            v = -v;
    *nx = n[0] / len, *ny = n[1] / len, *nz = n[2] / len;
    *d = Dot(n, p1) / len;
    return 1;
}

int Three_Points_Of_Plane(double nx, double ny, double nz, double d, double p1[3], double p2[3],
                          double p3[3]) {
    const double ax = std::fabs(nx), ay = std::fabs(ny), az = std::fabs(nz);
    auto set = [](double p[3], double x, double y, double z) { p[0] = x, p[1] = y, p[2] = z; };
    if (ax >= ay && ax >= az && ax > 0) {
        set(p1, d / nx, 0, 0), set(p2, (d - ny) / nx, 1, 0), set(p3, (d - nz) / nx, 0, 1);
    } else if (ay >= ax && ay >= az && ay > 0) {
        set(p1, 0, d / ny, 0), set(p2, 1, (d - nx) / ny, 0), set(p3, 0, (d - nz) / ny, 1);
    } else {
        if (nz == 0) return 0;
        set(p1, 0, 0, d / nz), set(p2, 1, 0, (d - nx) / nz), set(p3, 0, 1, (d - ny) / nz);
    }
    return 1;
}

// ---- Pixels and drawing ----

void Get_Arc_Pixel_Box(const Line_Arc* a, int* x0, int* y0, int* x1, int* y1) {
    *x0 = *y0 = *x1 = *y1 = 0;
    if (!a || a->count <= 0 || !a->px) return;
    *x0 = *x1 = a->px[0], *y0 = *y1 = a->py[0];
    for (int i = 1; i < a->count; ++i) {
        *x0 = std::min(*x0, a->px[i]), *x1 = std::max(*x1, a->px[i]);
        *y0 = std::min(*y0, a->py[i]), *y1 = std::max(*y1, a->py[i]);
    }
}

int Get_Arc_Trace_Count(const Line_Arc* a) {
    return a && a->count > 0 ? a->count - 1 : 0;
}

namespace {
template <class T>
int Trace(const Line_Arc* a, int direction, const T* sx, const T* sy, T* x, T* y) {
    if (!a || a->count <= 0 || !sx) return 0;
    const int n = a->count - 1;
    for (int k = 0; k < n; ++k) {
        const int i = direction == 0 ? k + 1 : a->count - 2 - k;
        x[k] = sx[i], y[k] = sy[i];
    }
    return n;
}
} // namespace

int Get_Arc_Trace_Coords(const Line_Arc* a, int direction, double* x, double* y) {
    return a ? Trace(a, direction, a->vx, a->vy, x, y) : 0;
}

int Get_Arc_Trace_Pixels(const Line_Arc* a, int direction, int* x, int* y) {
    return a ? Trace(a, direction, a->px, a->py, x, y) : 0;
}

int Hit_Test_Arc(const Line_Arc* a, int x, int y) {
    if (!a || !a->px) return 0;
    for (int i = 0; i + 1 < a->count; ++i) {
        const double dx = a->px[i + 1] - a->px[i], dy = a->py[i + 1] - a->py[i];
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) continue;
        const double rx = x - a->px[i], ry = y - a->py[i];
        const double along = (rx * dx + ry * dy) / len;
        const double across = std::fabs(rx * dy - ry * dx) / len;
        if (across <= 3.0 && along >= 0 && along <= len) return 1;
    }
    return 0;
}

void Draw_Arc_Polygon(const Line_Arc* a, int mode, int outline, int fill) {
    if (!a || !a->px) return;
    for (int i = 0; i + 1 < a->count; ++i) {
        if (mode == 3) {
            pxLine(a->px[i], a->py[i], a->px[i + 1], a->py[i + 1]);
        } else {
            pxTkLnOF(a->px[i], a->py[i], a->px[i + 1], a->py[i + 1], 3, outline, fill);
            pxTkLnOF(a->px[i], a->py[i], a->px[i + 1], a->py[i + 1], 2, fill, outline);
        }
    }
}

void Draw_Arc_Highlight(const Line_Arc* a) {
    if (!a || !a->px) return;
    const int fill = pxQFgc();
    for (int i = 0; i + 1 < a->count; ++i)
        pxTkLnOF(a->px[i], a->py[i], a->px[i + 1], a->py[i + 1], 1, BLUE_CI, fill);
}

void Draw_Arc_Symbol(const Line_Arc* a, int x1, int y1, int x2, int y2) {
    if (!a || a->count < 2 || !a->vx) return;
    const int n = a->count - 1;
    const double len = std::hypot(a->vx[n] - a->vx[0], a->vy[n] - a->vy[0]);
    if (len < 0.0001) return;
    const double scale = std::hypot(double(x2 - x1), double(y2 - y1)) / len;
    const double mirror = Plane_Mode() ? 1.0 : -1.0;
    const int keep = pxQFgc();
    pxFgc(RED_CI);
    auto at = [&](int i, int* px, int* py) {
        *px = x1 + int((a->vx[i] - a->vx[0]) * scale);
        *py = y1 + int(mirror * (a->vy[i] - a->vy[0]) * scale);
    };
    for (int i = 0; i < n; ++i) {
        int ax, ay, bx, by;
        at(i, &ax, &ay), at(i + 1, &bx, &by);
        pxLine(ax, ay, bx, by);
        pxLine(ax + 1, ay, bx + 1, by);
        pxLine(ax - 1, ay, bx - 1, by);
        pxLine(ax, ay + 1, bx, by + 1);
        pxLine(ax, ay - 1, bx, by - 1);
    }
    pxFgc(keep);
}

void Animate_Arc_Points(int* stopped, const Line_Arc* a) {
    if (stopped) *stopped = 0;
    if (!a || a->count < 6 || !a->px) return;
    const int op = 3, keep = pxQFgc();
    pxSBop(op);
    pxFgc(RED_CI);
    for (int i = 0; i < a->count; ++i) {
        // Exclusive-or: drawn once to show the mark, once more to take it away.
        for (int pass = 0; pass < 2; ++pass) {
            pxArc(6, 6, a->px[i], a->py[i], a->px[i] + 6, a->py[i], a->px[i] + 6, a->py[i], 0);
            pxArc(7, 7, a->px[i], a->py[i], a->px[i] + 7, a->py[i], a->px[i] + 7, a->py[i], 0);
            pxFlsh();
            if (pass == 0) QRNSleep(100);
        }
        while (Get_Mouse_Event()) {
        }
        if (DOUBLE_CLICK) {
            DOUBLE_CLICK = 0;
            if (stopped) *stopped = 1;
            break;
        }
    }
    pxSBop(0);
    pxFgc(keep);
}
