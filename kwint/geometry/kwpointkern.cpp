/*
 * Marks points through their modelling field and then moves, scales, rotates or aligns the marked
 * ones in a list walk. Callers mark first, either the originals or, through
 * Duplicate_Selected_Points, fresh copies that take the mark over. The 3D kernels change X, Y and
 * Z and leave view and pixel coordinates as they were; the view kernels change vx and vy and
 * derive the other two sets through Plane_Update. With nothing marked, kernels and extents change
 * nothing.
 */
#include "kwint/geometry/kwpointkern.h"

#include <algorithm>
#include <cmath>

#include "kwint/app/kwkks.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"

namespace {

int Current_Layer() {
    return Chooser().load_image_key;
}

// These two classes have no layer limit here: points of any layer may be modelled, and duplicates
// get layer 0.
bool Frame_Class() {
    const int cls = Problem_Class();
    return cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale;
}

// Pixel and global coordinates anew from the view coordinates.
void Plane_Update(Model_Point* p) {
    // vz goes in unchanged, so a point off the view plane keeps its offset from it.
    World_To_Pixel(p->vx, p->vy, &p->px, &p->py);
    Plane_To_Global_Coords(p->vx, p->vy, p->vz, &p->X, &p->Y, &p->Z);
}

template <class F> void For_Marked(F f) {
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p->modelling) f(p);
}

} // namespace

// ---- Marks ----

int Is_Modelling_Layer(int layer) {
    return Frame_Class() || layer == Current_Layer() ? 1 : 0;
}

void Clear_Point_Modelling_Marks(void) {
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->modelling = 0;
}

int Get_Point_Modelling_Mark(const Model_Point* point) {
    return point ? point->modelling : 0;
}

// A locked point gets no new mark but keeps one it has; a point of a foreign layer loses it.
void Mark_Point_For_Modelling(Model_Point* point) {
    if (!point) return;
    if (point->lock_count == 0) point->modelling = 1;
    if (!Is_Modelling_Layer(point->layer)) point->modelling = 0;
}

int Mark_Selected_Points_For_Modelling(void) {
    int n = 0;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        const bool counts = p->selection && p->lock_count == 0 && Is_Modelling_Layer(p->layer);
        p->modelling = counts ? 1 : 0;
        if (counts) ++n;
    }
    return n;
}

// ---- Duplicates ----

Model_Point* Duplicate_Point_For_Modelling(Model_Point* point) {
    if (!point) return nullptr;
    const int number = Get_Max_Point_Ext_Number() + 1;
    Model_Point* d = New_Point(); // new default support and mesh-density records
    Copy_Point_Values(d, point);
    d->number = number;
    Note_Point_Ext_Number(number);
    d->in_view = 1;
    d->in_plane = 1;
    d->modelling = 1;
    d->layer = Frame_Class() ? 0 : Current_Layer();
    point->duplicate = d;
    // The mark passes to the duplicate, so the next kernel moves the copy and leaves the original
    // in place.
    point->modelling = 0;
    return d;
}

Model_Point* Get_Point_Duplicate(const Model_Point* point) {
    return point ? point->duplicate : nullptr;
}

void Duplicate_Selected_Points(void) {
    // The duplicates are appended behind the last point of the walk; they are not walked.
    Model_Point* last = nullptr;
    for (Model_Point* p = First_Point(); p; p = p->next)
        last = p;
    // Only points are added: the highest number is counted once, then kept.
    Hold_Max_Point_Ext_Number(1);
    for (Model_Point* p = First_Point(); p; p = p->next) {
        // Clears the link of an earlier run, so Get_Point_Duplicate answers null for walked points
        // that were not selected.
        p->duplicate = nullptr;
        if (p->selection) {
            Deselect_Object(p->selection);
            p->selection = nullptr;
            Duplicate_Point_For_Modelling(p);
        }
        if (p == last) break;
    }
    Hold_Max_Point_Ext_Number(0);
}

// ---- 3D kernels ----

void Move_Marked_Points_3D(double dx, double dy, double dz) {
    For_Marked([&](Model_Point* p) { p->X += dx, p->Y += dy, p->Z += dz; });
}

void Scale_Marked_Points_3D(double cx, double cy, double cz, double fx, double fy, double fz) {
    For_Marked([&](Model_Point* p) {
        p->X = cx + (p->X - cx) * fx;
        p->Y = cy + (p->Y - cy) * fy;
        p->Z = cz + (p->Z - cz) * fz;
    });
}

// The columns of m are the axes of a local system and must be orthonormal, because the transpose
// serves as the inverse. The offset goes into that system, turns about the third axis by cosine c
// and sine s, and comes back. With m the identity, c = 0 and s = 1, offset (1, 0, 0) becomes (0,
// 1, 0).
void Rotate_Marked_Points_3D(double cx, double cy, double cz, double c, double s,
                             const double m[3][3]) {
    For_Marked([&](Model_Point* p) {
        const double d[3] = {p->X - cx, p->Y - cy, p->Z - cz};
        double u[3];
        for (int j = 0; j < 3; ++j)
            u[j] = m[0][j] * d[0] + m[1][j] * d[1] + m[2][j] * d[2];
        const double u1 = c * u[0] - s * u[1];
        const double u2 = c * u[1] + s * u[0];
        p->X = cx + m[0][0] * u1 + m[0][1] * u2 + m[0][2] * u[2];
        p->Y = cy + m[1][0] * u1 + m[1][1] * u2 + m[1][2] * u[2];
        p->Z = cz + m[2][0] * u1 + m[2][1] * u2 + m[2][2] * u[2];
    });
}

// ---- View kernels ----

void Move_Marked_Points_In_Plane(double dx, double dy) {
    For_Marked([&](Model_Point* p) {
        p->vx += dx, p->vy += dy;
        Plane_Update(p);
    });
}

void Scale_Marked_Points_In_Plane(double cx, double cy, double fx, double fy) {
    For_Marked([&](Model_Point* p) {
        p->vx = cx + (p->vx - cx) * fx;
        p->vy = cy + (p->vy - cy) * fy;
        Plane_Update(p);
    });
}

// angle is in radians and turns from vy towards vx: at a quarter turn offset (1, 0) becomes (0,
// -1).
void Rotate_Marked_Points_In_Plane(double cx, double cy, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    For_Marked([&](Model_Point* p) {
        const double dx = p->vx - cx, dy = p->vy - cy;
        p->vx = cx + dx * c + dy * s;
        p->vy = cy + dy * c - dx * s;
        Plane_Update(p);
    });
}

void Align_Marked_Points(int mode, double value_x, double value_y) {
    if (mode >= 3 && !Is_Construction_CS_Active()) return;
    For_Marked([&](Model_Point* p) {
        if (mode == 1) {
            p->vx = value_x;
        } else if (mode == 2) {
            p->vy = value_y;
        } else {
            // Modes 3 and 4 go into the construction system, set x or y to 0 there and come back,
            // which puts the point on one of its axes; hence they need an active system.
            double x = p->vx, y = p->vy;
            Transform_Construction_CS(1, &x, &y);
            if (mode == 3) x = 0;
            if (mode == 4) y = 0;
            Transform_Construction_CS(0, &x, &y);
            p->vx = x, p->vy = y;
        }
        Plane_Update(p);
    });
}

// ---- Extents ----

void Get_Marked_Points_Extent(double* x_min, double* y_min, double* x_max, double* y_max) {
    // The first marked point sets all four bounds, so the starting zeros never enter the result.
    bool any = false;
    double a = 0, b = 0, c = 0, d = 0;
    For_Marked([&](Model_Point* p) {
        if (!any) {
            a = c = p->vx, b = d = p->vy;
            any = true;
        } else {
            a = std::min(a, p->vx), c = std::max(c, p->vx);
            b = std::min(b, p->vy), d = std::max(d, p->vy);
        }
    });
    if (!any) return;
    *x_min = a, *y_min = b, *x_max = c, *y_max = d;
}

void Get_Marked_Points_Pixel_Centre(int* px, int* py) {
    long long sx = 0, sy = 0, n = 0;
    For_Marked([&](Model_Point* p) { sx += p->px, sy += p->py, ++n; });
    if (n == 0) return;
    *px = int(sx / n), *py = int(sy / n);
}
