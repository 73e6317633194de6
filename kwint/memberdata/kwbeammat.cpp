/*
 * Manages the beam record of a model line: creating, comparing, copying, splitting, reading,
 * writing and checking it, and deriving axes, section values and eccentricity from it. Beam_Kind
 * picks the section form, and Problem_Class decides whether a plate belongs to the section. The
 * values at a point x run through Section_Of, which interpolates a haunched beam, and then
 * Values_Of, which applies the factors; reading uses the same Values_Of for the far end. Lengths
 * of the section are in cm, shifts in m, rotation in degrees and factors in percent. Records are
 * owned by the caller, and copying may free or allocate one.
 */
#include "kwint/geometry/kwvec.h"
#include "kwint/memberdata/kwbeammat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/editors/einwcheck.h"

namespace {

constexpr double Degree_Factor = 0.017453293;

bool Differs(double a, double b, double limit) {
    return std::fabs(a - b) > limit;
}

// The unit vector from the point at x1 to the point at x2; 0 for no length.
int Piece_Direction(Model_Line* line, double x1, double x2, double l[3]) {
    double P1[3], P2[3];
    Get_Point_On_Line(line, x1, &P1[0], &P1[1], &P1[2]);
    Get_Point_On_Line(line, x2, &P2[0], &P2[1], &P2[2]);
    for (int k = 0; k < 3; ++k)
        l[k] = P2[k] - P1[k];
    const double len = std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
    // The negated test also turns away a NaN length, so the division below gets a positive number.
    if (!(len > 0)) return 0;
    for (int k = 0; k < 3; ++k)
        l[k] /= len;
    return 1;
}

// The end calculation values from the end geometry and factors (reading).
void End_Values_From_Geometry(Beam_Material* r);

} // namespace

Beam_Material* New_Beam_Material(void) {
    Beam_Material* r = new (std::nothrow) Beam_Material();
    // The allocation yields null instead of throwing, hence the test before the stiffness flags
    // are cleared for this class.
    if (r && Problem_Class() == Class_Scheibe) r->stiffness = r->stiffness_copy = 0;
    return r;
}

void Free_Beam_Material(Beam_Material* record) {
    delete record;
}

int Is_Valid_Beam_Data(const Beam_Material* r) {
    if (!r) return 0;
    // Only in this class does a linked beam need its plane: one no longer found among the planes
    // makes the record invalid.
    if (Problem_Class() == Class_Faltwerk && r->linked && Get_Plane_Index(r->plane) < 0) return 0;
    return 1;
}

int Beam_Is_Haunched(const Beam_Material* r) {
    return r && r->haunched && r->material != 0 ? 1 : 0;
}

// Returns 0 for alike and 1 for different, and two invalid records count as alike. A haunched
// record differs even from an exact copy of itself, which is why the end values h2, b2, e2,
// flange2 and factors2 need no comparison below.
int Compare_Beam_Data(const Beam_Material* a, const Beam_Material* b) {
    const int va = Is_Valid_Beam_Data(a), vb = Is_Valid_Beam_Data(b);
    if (!va && !vb) return 0;
    // Past this line both records are valid and therefore not null.
    if (va != vb) return 1;
    if (a->haunched || b->haunched) return 1;
    // A hinge at either end keeps the line apart from its neighbour.
    for (int k = 0; k < 6; ++k)
        if (a->hinges[k] || b->hinges[k]) return 1;
    if (a->material != b->material || a->linked != b->linked || a->sub_kind != b->sub_kind ||
        a->plane != b->plane || a->format != b->format || a->stiffness != b->stiffness ||
        a->shifted != b->shifted || a->shift_system != b->shift_system)
        return 1;
    // Both lists must keep the same order, since the limits below go by position: 2 is nu and 11
    // to 13 are the shift. With h1 30 and 30.05 the records are alike, with a shift of 0 and 0.002
    // they differ.
    const double va_[] = {a->E,          a->density,    a->nu,         a->alpha_t,
                          a->h1,         a->b1,         a->e1,         a->factors1[0],
                          a->factors1[1], a->factors1[2], a->factors1[3], a->shift[0],
                          a->shift[1],   a->shift[2],   a->rotation,   a->flange1,
                          a->flange2};
    const double vb_[] = {b->E,          b->density,    b->nu,         b->alpha_t,
                          b->h1,         b->b1,         b->e1,         b->factors1[0],
                          b->factors1[1], b->factors1[2], b->factors1[3], b->shift[0],
                          b->shift[1],   b->shift[2],   b->rotation,   b->flange1,
                          b->flange2};
    // Poisson's ratio and the shift (in m) are small numbers: they differ by more than 0.001.
    for (size_t k = 0; k < sizeof va_ / sizeof va_[0]; ++k) {
        const bool fine = k == 2 || (k >= 11 && k <= 13);
        if (Differs(va_[k], vb_[k], fine ? 0.001 : 0.1)) return 1;
    }
    return 0;
}

int Compare_Line_Supports(const Line_Support* a, const Line_Support* b) {
    const int sa = Is_Line_Support_Set(a), sb = Is_Line_Support_Set(b);
    // Two supports that are not set are alike whatever numbers they still hold.
    if (!sa && !sb) return 0;
    if (sa != sb) return 1;
    if (Differs(a->angle, b->angle, 0.01)) return 1;
    const double va[6] = {a->disp_e, a->disp_f, a->disp_g, a->rot_e, a->rot_f, a->rot_g};
    const double vb[6] = {b->disp_e, b->disp_f, b->disp_g, b->rot_e, b->rot_f, b->rot_g};
    for (int k = 0; k < 6; ++k)
        if (Differs(va[k], vb[k], 0.001)) return 1;
    if (a->ref_plane != b->ref_plane) return 1;
    return a->acts_e != b->acts_e || a->acts_f != b->acts_f || a->acts_g != b->acts_g ? 1 : 0;
}

int Line_Support_Has_Springs(const Line_Support* s) {
    // Only the displacement springs count; a support with nothing but rotational stiffness gives
    // 0.
    return s && (s->disp_e > 0 || s->disp_f > 0 || s->disp_g > 0) ? 1 : 0;
}

void Refresh_Beam_Material_Grade(Beam_Material* r) {
    if (!r) return;
    // The grade index is clamped first so that the lookup gets one within its range. E, nu and
    // alpha_t are then overwritten, so values entered by hand do not survive this call.
    r->material = Clamp_Concrete_Grade_Index(r->material);
    int state = 0;
    Get_Concrete_Grade_Data(r->material, r->density, &state, &r->E, &r->nu, &r->alpha_t);
}

int Get_Beam_Material_Index(const Beam_Material* r, double* density) {
    if (!r) return -1;
    if (density) *density = r->density;
    return r->material;
}

// The mask picks the groups to copy: 1 material, 2 section, 4 hinges, 8 shift and rotation; groups
// left out keep what t holds. A null source frees t, and a null t is allocated, so the caller must
// go on with the returned pointer and drop the old one.
Beam_Material* Copy_Beam_Material(const Beam_Material* s, Model_Line* target_line,
                                  Beam_Material* t, int mask) {
    if (!s) {
        Free_Beam_Material(t);
        return nullptr;
    }
    if (!t) t = New_Beam_Material();
    if (!t) return nullptr;
    t->reserved_int = 0;
    t->reserved[0] = t->reserved[1] = t->reserved[2] = 0;
    if (mask & 1) {
        t->material = s->material, t->density = s->density, t->E = s->E;
        t->nu = s->nu, t->alpha_t = s->alpha_t;
    }
    if (mask & 2) {
        t->linked = s->linked, t->sub_kind = s->sub_kind, t->haunched = s->haunched;
        t->h1 = s->h1, t->b1 = s->b1, t->e1 = s->e1, t->h2 = s->h2, t->b2 = s->b2, t->e2 = s->e2;
        t->A1 = s->A1, t->It1 = s->It1, t->Im1 = s->Im1, t->In1 = s->In1;
        t->A2 = s->A2, t->It2 = s->It2, t->Im2 = s->Im2, t->In2 = s->In2;
        for (int k = 0; k < 4; ++k)
            t->factors1[k] = s->factors1[k], t->factors2[k] = s->factors2[k];
        t->stiffness = s->stiffness, t->format = s->format;
        t->flange1 = s->flange1, t->flange2 = s->flange2;
        t->plane = nullptr;
        // The plane has to contain the target line. If that line lies in planes 4 and 7, a source
        // plane 7 is kept, while a source plane 2 is replaced by 4, the first one found. Without a
        // target line or a source plane it stays null.
        if (target_line && s->plane) {
            // The search gets room for every plane, and the extra entry keeps the array from being
            // empty when there are none.
            std::vector<int> planes(size_t(Count_Planes()) + 1);
            const int n = Find_Plane_Of_Line(target_line, planes.data());
            for (int k = 0; k < n && !t->plane; ++k)
                if (Get_Plane_By_Index(planes[size_t(k)]) == s->plane) t->plane = s->plane;
            if (!t->plane && n > 0) t->plane = Get_Plane_By_Index(planes[0]);
        }
    }
    if (mask & 4)
        for (int k = 0; k < 6; ++k)
            t->hinges[k] = s->hinges[k];
    if (mask & 8) {
        t->shifted = s->shifted, t->shift_system = s->shift_system;
        for (int k = 0; k < 3; ++k)
            t->shift[k] = s->shift[k];
        t->rotation = s->rotation;
    }
    return t;
}

Beam_Material* Split_Beam_Material(Model_Line* first, Beam_Material* r1, Model_Line* second,
                                   Beam_Material* r2) {
    // The copy comes before the hinges are cleared: the second part must inherit the hinges at the
    // old end, which the next step takes away from the first part. A null r1 also ends here,
    // before it is used.
    r2 = Copy_Beam_Material(r1, second, r2, 255);
    if (!r2) return nullptr;
    // The cut is continuous: no hinge at the end of the first part or the start of the second.
    if (Is_Valid_Beam_Data(r1)) {
        // Odd hinge flags belong to the end of a beam, even ones to its start.
        r1->hinges[1] = r1->hinges[3] = r1->hinges[5] = 0;
        r2->hinges[0] = r2->hinges[2] = r2->hinges[4] = 0;
    }
    if (r1->haunched) {
        // The lines must already have the lengths of the two parts, since the weights come from
        // them.
        const double L1 = Get_Line_Length(first), L2 = Get_Line_Length(second);
        double w1 = 0.5, w2 = 0.5;
        if (L1 + L2 > 0) w1 = L2 / (L1 + L2), w2 = L1 / (L1 + L2);
        // Interpolates linearly at the cut and gives both parts the same value there; the second
        // part keeps the old end value from the copy. With L1 = 2, L2 = 6 and a height from 40 to
        // 80 the weights are 0.75 and 0.25, and the cut gets 30 + 20 = 50.
        auto cut = [&](double& start1, double& end1, double& start2) {
            end1 = start2 = w1 * start1 + w2 * end1;
        };
        cut(r1->h1, r1->h2, r2->h1);
        cut(r1->b1, r1->b2, r2->b1);
        cut(r1->e1, r1->e2, r2->e1);
        cut(r1->flange1, r1->flange2, r2->flange1);
        for (int k = 0; k < 4; ++k)
            cut(r1->factors1[k], r1->factors2[k], r2->factors1[k]);
    }
    return r2;
}

// Interpolates a coefficient by the ratio of the sides and multiplies it by the longer side and
// the cube of the shorter one. For 30 by 20 the ratio 1.5 gives 0.196, and the result is 0.196 *
// 30 * 8000 = 47040. The order of the sides does not matter.
double Calc_Rect_Torsion_Constant(double a, double b) {
    if (a <= 0 || b <= 0) return 0;
    static const double ratio[9] = {1, 1.25, 1.5, 2, 3, 4, 6, 10, 10000000};
    static const double coeff[9] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313, 0.333};
    double r = a / b;
    if (r < 1) r = 1 / r;
    int i = 0;
    // The bound on i keeps the index inside the table for a ratio beyond its last entry.
    while (r > ratio[i] && i < 8)
        ++i;
    double c = coeff[0];
    if (i > 0)
        c = coeff[i - 1] + (coeff[i] - coeff[i - 1]) * (r - ratio[i - 1]) / (ratio[i] - ratio[i - 1]);
    const double longer = a > b ? a : b, shorter = a > b ? b : a;
    return c * longer * shorter * shorter * shorter;
}

// Returns 2 for a beam along positive Z, 1 for one along negative Z, 0 for other directions and -1
// for a piece without length, which leaves m and n untouched.
int Calc_Free_Beam_Axes(Model_Line* line, const Beam_Material* r, double x1, double x2,
                        double l[3], double m[3], double n[3]) {
    if (!Piece_Direction(line, x1, x2, l)) return -1;
    const int cls = l[2] > 0.999 ? 2 : l[2] < -0.999 ? 1 : 0;
    if (cls) {
        // Near the vertical the horizontal part of l is too short to give a steady direction, so
        // global Y serves as m. Elsewhere m is horizontal and at right angles to l.
        m[0] = 0, m[1] = 1, m[2] = 0;
    } else {
        const double h = std::hypot(l[0], l[1]);
        m[0] = -l[1] / h, m[1] = l[0] / h, m[2] = 0;
    }
    if (r && r->rotation != 0) {
        // When the piece runs backwards l is reversed too, so the angle changes sign to keep the
        // same turn in space.
        const double a = (x1 > x2 ? -r->rotation : r->rotation) * Degree_Factor;
        const double c = std::cos(a), s = std::sin(a);
        double lxm[3];
        Cross(l, m, lxm);
        // Turns m about l by Rodrigues' formula. The last term matters for nearly vertical beams,
        // where global Y is not exactly at right angles to l.
        const double lm = l[0] * m[0] + l[1] * m[1] + l[2] * m[2];
        for (int k = 0; k < 3; ++k)
            m[k] = c * m[k] + s * lxm[k] + (1 - c) * lm * l[k];
    }
    Cross(l, m, n);
    return cls;
}

void Calc_Beam_Axes(Model_Line* line, const Beam_Material* r, double x1, double x2, double l[3],
                    double m[3], double n[3]) {
    // Without a line, a record or a piece length, the outputs that depend on it are not written,
    // so callers in this code set the axes to zero first.
    if (!line || !r) return;
    // A single point has no direction, so a piece of 0.02 round it stands in: x = 0 becomes -0.01
    // to 0.01, which reaches past the start of the line.
    if (x1 == x2) x1 -= 0.01, x2 += 0.01;
    if (!r->linked || !r->plane) {
        Calc_Free_Beam_Axes(line, r, x1, x2, l, m, n);
        return;
    }
    if (!Piece_Direction(line, x1, x2, l)) return;
    Plane_Axes axes;
    Calc_Plane_Axes(r->plane, &axes);
    double d[3];
    // Takes l into the axes of the plane, which are the columns of M, turns it there by 90 degrees
    // and takes it back. So m lies in the plane and n stands on it; the rotation of the record has
    // no effect on a linked beam.
    for (int k = 0; k < 3; ++k)
        d[k] = axes.M[0][k] * l[0] + axes.M[1][k] * l[1] + axes.M[2][k] * l[2];
    const double mp[3] = {-d[1], d[0], 0};
    for (int i = 0; i < 3; ++i)
        m[i] = axes.M[i][0] * mp[0] + axes.M[i][1] * mp[1] + axes.M[i][2] * mp[2];
    Cross(l, m, n);
}

Beam_Material* Read_Beam_Material(int* number, FILE* file) {
    if (!file) return nullptr;
    Beam_Material* r = New_Beam_Material();
    if (!r) return nullptr;
    int first = 0, n = 0, level = 0, plane = -1;
    bool ok = std::fscanf(file, "%d", &first) == 1;
    // A negative first number is the level of the format and the beam number follows; a positive
    // one is the beam number itself, at level 0. So "-4 17" is beam 17 at level 4.
    if (ok && first < 0) {
        level = -first;
        ok = std::fscanf(file, "%d", &n) == 1;
    } else {
        n = first;
    }
    // Each block is read only if the one before was complete; a short count drops the whole record
    // and leaves *number unset.
    ok = ok && std::fscanf(file, "%d%d%d%d%d%d%d%d", &r->material, &r->reserved_int, &r->linked,
                           &r->sub_kind, &r->haunched, &r->shifted, &r->shift_system,
                           &plane) == 8;
    ok = ok && std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->E, &r->density, &r->nu,
                           &r->alpha_t, &r->reserved[0], &r->reserved[1], &r->reserved[2],
                           &r->h1, &r->b1, &r->e1) == 10;
    ok = ok && std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->h2, &r->b2, &r->e2, &r->A1,
                           &r->It1, &r->Im1, &r->In1, &r->factors1[0], &r->factors1[1]) == 9;
    ok = ok && std::fscanf(file, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->factors1[2],
                           &r->factors1[3], &r->factors2[0], &r->factors2[1], &r->factors2[2],
                           &r->factors2[3], &r->shift[0], &r->shift[1], &r->shift[2],
                           &r->rotation) == 10;
    if (!ok) {
        Free_Beam_Material(r);
        return nullptr;
    }
    if (level >= 1) {
        if (std::fscanf(file, "%d%d%d%lf%lf", &r->format, &r->stiffness, &r->stiffness_copy,
                        &r->flange1, &r->flange2) < 0)
            r->format = 1;
        r->format = 1;
    }
    if (level >= 2)
        if (std::fscanf(file, "%d%d%d%d%d%d", &r->hinges[0], &r->hinges[1], &r->hinges[2],
                        &r->hinges[3], &r->hinges[4], &r->hinges[5]) < 0)
            r->hinges[0] = 0;
    // The file holds the plane as an index, so the planes must be in place before the beams are
    // read.
    r->plane = Problem_Class() == Class_Faltwerk ? Get_Plane_By_Index(plane) : nullptr;
    // The file carries A1 to In1 but not the values of the far end. They are derived here, after
    // the flange widths and stiffness flags they depend on have been read.
    End_Values_From_Geometry(r);
    // Concrete of DIN 1045-1 stored before the misprint of its E-moduli was known: the user
    // decides once per run whether the stored E-modulus stays (the grade becomes "frei").
    if (r->material > 5 && r->material <= 32 && level < 3 && Correct_E_Modulus() == 2)
        r->material = 34;
    if (number) *number = n;
    return r;
}

int Write_Beam_Mat_Section(const Beam_Material* r, int number, FILE* file) {
    // No record means nothing to write and counts as success, even without a file.
    if (!r) return 1;
    if (!file) return 0;
    // The leading -4 is the level that the reader looks for, and the fields must keep the order in
    // which it scans them.
    int ok = Printed_Ok(std::fprintf(file, "%d %d %d %d %d %d %d %d %d %d\n", -4, number,
                                     r->material, r->reserved_int, r->linked, r->sub_kind,
                                     r->haunched, r->shifted, r->shift_system,
                                     Get_Plane_Index(r->plane)));
    ok &= Printed_Ok(std::fprintf(file, "     %f %f %f %f %f %f %f %f %f %f\n", r->E, r->density,
                                  r->nu, r->alpha_t, r->reserved[0], r->reserved[1],
                                  r->reserved[2], r->h1, r->b1, r->e1));
    ok &= Printed_Ok(std::fprintf(file, "     %f %f %f %f %f %f %f %f %f\n", r->h2, r->b2, r->e2,
                                  r->A1, r->It1, r->Im1, r->In1, r->factors1[0], r->factors1[1]));
    ok &= Printed_Ok(std::fprintf(file, "     %f %f %f %f %f %f %f %f %f %f\n", r->factors1[2],
                                  r->factors1[3], r->factors2[0], r->factors2[1], r->factors2[2],
                                  r->factors2[3], r->shift[0], r->shift[1], r->shift[2],
                                  r->rotation));
    ok &= Printed_Ok(std::fprintf(file, "     %d %d %d %f %f\n", r->format, r->stiffness,
                                  r->stiffness_copy, r->flange1, r->flange2));
    ok &= Printed_Ok(std::fprintf(file, "     %d %d %d %d %d %d\n", r->hinges[0], r->hinges[1],
                                  r->hinges[2], r->hinges[3], r->hinges[4], r->hinges[5]));
    return ok;
}

// ---- Values for the calculation inputs ----

namespace {

constexpr double Pi = 3.141592653589;

// The section of the record at x: h, b, the plate thickness 2 e - h, the flange width and the
// four factors, interpolated along a haunched beam.
struct Section_At {
    double h = 0, b = 0, T = 0, W = 0, f[4] = {0, 0, 0, 0};
};

bool Section_Of(Model_Line* line, const Beam_Material* r, double x, Section_At* s) {
    const double L = Get_Line_Length(line);
    if (!(L > 0)) return false;
    // A beam without haunch uses its start values everywhere, whatever its end values say. With a
    // haunch x is held within the line: at x = 2 of L = 8 heights of 40 and 80 give 50.
    const double t = r->haunched ? std::min(std::max(x, 0.0), L) / L : 0.0;
    auto at = [t](double a, double b) { return a * (1 - t) + b * t; };
    s->h = at(r->h1, r->h2);
    s->b = at(r->b1, r->b2);
    // Since e is the distance between the centres of web and plate, (h + T) / 2, the thickness
    // follows as 2 e - h: h = 40 and e = 30 give 20.
    s->T = at(2 * r->e1 - r->h1, 2 * r->e2 - r->h2);
    s->W = at(r->flange1, r->flange2);
    for (int k = 0; k < 4; ++k)
        s->f[k] = at(r->factors1[k], r->factors2[k]);
    return true;
}

} // namespace

// Kinds 1 and 2 are linked to a plate, on opposite sides of it. Kind 3 is a free rectangle and
// kind 4 a free ring, with h as outer and b as inner diameter.
int Beam_Kind(const Beam_Material* r) {
    if (!r) return 0;
    return r->linked ? (r->sub_kind ? 2 : 1) : (r->sub_kind ? 4 : 3);
}

void Calc_Plate_Beam_Stiffness(int kind, double W, double T, double H, double B, int centroid,
                               int no_flange_stiffness, int torsion_soft, double* I, double* It) {
    const double Af = std::fabs(W * T), If = std::fabs(T * T * Af / 12);
    const double Aw = std::fabs(B * H), Iw = std::fabs(H * H * Aw / 12);
    double i = 0, it = 0;
    if (kind == 1 || kind == 2) {
        double zc = T / 2;
        // Measured from the outer face of the plate, zc is its mid-plane or, for centroid 1, the
        // common centroid. For W = 100, T = 20, H = 40, B = 30 that is (40 * 1200 + 10 * 2000) /
        // 3200 = 21.25 instead of 10.
        if (centroid == 1) zc = Af + Aw > 0 ? ((H / 2 + T) * Aw + (T / 2) * Af) / (Af + Aw) : 0;
        // Adds the area terms of web and plate about zc to the web's own inertia. With the
        // reference in mid-plane the plate's area term vanishes, and no_flange_stiffness then
        // leaves nothing of the plate.
        i = (H / 2 + T - zc) * (H / 2 + T - zc) * Aw + (zc - T / 2) * (zc - T / 2) * Af + Iw;
        if (!no_flange_stiffness) i += If;
        it = Calc_Rect_Torsion_Constant(T + H, std::min(W, B));
    } else if (kind == 3) {
        i = Iw;
        it = Calc_Rect_Torsion_Constant(H, B);
    } else if (kind == 4) {
        const double d4 = H * H * H * H - B * B * B * B;
        // An inner diameter above the outer one would turn the values negative, so they are held
        // at 0.
        i = std::max(d4 * Pi / 64, 0.0);
        it = std::max(d4 * Pi / 32, 0.0);
    }
    if (torsion_soft) it = 0;
    if (I) *I = i;
    if (It) *It = it;
}

namespace {

// The calculation values A, It, Im, In of a section, reduced by its factors. A ring whose inner
// diameter is not below the outer one has no section in any class.
void Values_Of(const Beam_Material* r, const Section_At& s, double v[4]) {
    const int kind = Beam_Kind(r);
    double a = 0, it = 0, im = 0, in = 0;
    if (kind == 4 && !(s.h > s.b)) {
        // no section
    } else if (Problem_Class() == Class_Faltwerk) {
        // In this class the section is the bare web even for a linked beam; the plate width and
        // thickness do not enter.
        if (kind != 4) {
            a = s.h * s.b;
            it = Calc_Rect_Torsion_Constant(s.h, s.b);
            im = s.b * s.h * s.h * s.h / 12;
            in = s.h * s.b * s.b * s.b / 12;
        } else {
            const double d4 = s.h * s.h * s.h * s.h - s.b * s.b * s.b * s.b;
            a = 0.25 * Pi * (s.h * s.h - s.b * s.b);
            it = Pi * d4 / 32;
            im = in = Pi * d4 / 64;
        }
    } else {
        // The stiffness flags are bits: 1 moves the reference to the plate's mid-plane, 2 leaves
        // out the plate's own inertia, 4 removes the torsion. So 5 means mid-plane and no torsion.
        // In stays 0 on this branch.
        Calc_Plate_Beam_Stiffness(kind, s.W, s.T, s.h, s.b, (r->stiffness & 1) + 1,
                                  (r->stiffness & 2) ? 1 : 0, (r->stiffness & 4) ? 1 : 0, &im,
                                  &it);
        a = kind == 1 || kind == 2 ? s.h * s.b + s.W * s.T
            : kind == 3            ? s.h * s.b
                                   : 0.25 * Pi * (s.h * s.h - s.b * s.b);
    }
    // The factors are percentages: 100 leaves a value as it is.
    v[0] = s.f[0] * a * 0.01;
    v[1] = s.f[1] * it * 0.01;
    v[2] = s.f[2] * im * 0.01;
    v[3] = s.f[3] * in * 0.01;
}

void End_Values_From_Geometry(Beam_Material* r) {
    Section_At s;
    s.h = r->h2, s.b = r->b2, s.T = 2 * r->e2 - r->h2, s.W = r->flange2;
    for (int k = 0; k < 4; ++k)
        s.f[k] = r->factors2[k];
    double v[4];
    Values_Of(r, s, v);
    r->A2 = v[0], r->It2 = v[1], r->Im2 = v[2];
    if (Problem_Class() == Class_Faltwerk) r->In2 = v[3];
}

} // namespace

void Get_Beam_Section_Values_At(Model_Line* line, const Beam_Material* r, double x, double* A,
                                double* It, double* Im, double* In) {
    Section_At s;
    // If this fails the outputs keep their old contents, so the caller should set them beforehand.
    if (!line || !r || !Section_Of(line, r, x, &s)) return;
    double v[4];
    Values_Of(r, s, v);
    if (A) *A = v[0];
    if (It) *It = v[1];
    if (Im) *Im = v[2];
    if (In) *In = v[3];
}

double Get_Beam_Area_At(Model_Line* line, const Beam_Material* r, double x) {
    Section_At s;
    if (!line || !r || !Section_Of(line, r, x, &s)) return 0;
    // Gives m² from cm, without the factors and without the plate; 2.5e-5 is the quarter of the
    // circle formula times 1e-4. A 40 by 30 rectangle gives 0.12.
    if (Beam_Kind(r) == 4) return s.h > s.b ? (s.h * s.h - s.b * s.b) * Pi * 2.5e-5 : 0;
    return s.h * s.b * 1e-4;
}

void Get_Beam_Eccentricity_At(Model_Line* line, const Beam_Material* r, double x, int* kind,
                              double* e1, double* e2, double* e3) {
    int k = 0;
    double e[3] = {0, 0, 0};
    if (line && r) {
        if (r->linked) {
            k = 1;
            // Turns cm into m and puts the two linked kinds on opposite sides: e1 = 30 gives 0.3
            // or -0.3.
            const double sign = r->sub_kind ? -0.01 : 0.01;
            e[2] = sign * r->e1;
            const double L = Get_Line_Length(line);
            // Unlike the section values, x is not held within the line here, so it must lie
            // between 0 and L.
            if (r->haunched && L > 0) e[2] = sign * (r->e1 + (r->e2 - r->e1) * x / L);
            if (r->shifted) {
                // System 1 gives the shift along the beam's own axes, so it is turned into global
                // components before it is added.
                if (r->shift_system == 1) {
                    double l[3] = {0, 0, 0}, m[3] = {0, 0, 0}, n[3] = {0, 0, 0};
                    Calc_Beam_Axes(line, r, x, x, l, m, n);
                    const double* axis[3] = {l, m, n};
                    for (int j = 0; j < 3; ++j)
                        e[j] += r->shift[0] * axis[j][0] + r->shift[1] * axis[j][1] +
                                r->shift[2] * axis[j][2];
                } else {
                    for (int j = 0; j < 3; ++j)
                        e[j] += r->shift[j];
                }
            }
        } else if (r->shifted) {
            // The kinds run against the systems: system 1 becomes kind 2 and system 2 becomes kind
            // 1, with the shift passed on unchanged.
            k = 3 - r->shift_system;
            for (int j = 0; j < 3; ++j)
                e[j] = r->shift[j];
        }
    }
    if (kind) *kind = k;
    if (e1) *e1 = e[0];
    if (e2) *e2 = e[1];
    if (e3) *e3 = e[2];
}

int Write_Beam_Material_Record(FILE* file, Model_Line* line, Beam_Material* r, int reversed) {
    if (!file || !r) return 0;
    const int kind = Beam_Kind(r);
    // Only free beams carry their shift in this record; for linked ones mode 0 and a zero shift
    // are written.
    const int shift_mode = (kind == 3 || kind == 4) && r->shifted ? r->shift_system : 0;
    // Hinges that cannot act: the hinge flags are m start, m end, n start, n end, torsion
    // start, torsion end.
    // A hinge cannot act where the beam has no stiffness against it: it goes from the record,
    // and so from the model.
    int* h = r->hinges;
    if ((r->stiffness & 4) || r->factors1[1] <= 0 || r->factors2[1] <= 0) h[4] = h[5] = 0;
    if (r->factors1[2] <= 0 || r->factors2[2] <= 0) h[0] = h[1] = 0;
    if (r->factors1[3] <= 0 || r->factors2[3] <= 0) h[2] = h[3] = 0;
    // The count stands ahead of the hinge lines in the record, so it is taken after the idle
    // hinges are cleared and must match the lines written at the end.
    int nh = 0;
    for (int k = 0; k < 6; ++k)
        nh += h[k] ? 1 : 0;
    int ok = Printed_Ok(std::fprintf(file, "   4 21\n      %d %d %d %d\n", kind, shift_mode,
                                     r->haunched, nh));
    ok &= Printed_Ok(std::fprintf(file, "      %f %f %f\n", r->E * 1000, r->nu, r->alpha_t * 1e-5));
    // The section in m (the record holds cm): the mesh generator gives the design module and the
    // viewer their section words in cm from these.
    auto section = [&](double hh, double b, double e, const double* f) {
        ok &= Printed_Ok(std::fprintf(file, "      %f %f %f %f %f %f %f\n", hh * 0.01, b * 0.01, e * 0.01,
                                      f[0], f[1], f[2], f[3]));
    };
    // The record has two sections in either case. For a reversed line the ends change places, and
    // an unhaunched beam repeats its start section because its end values may be stale.
    if (reversed && r->haunched) {
        section(r->h2, r->b2, r->e2, r->factors2);
        section(r->h1, r->b1, r->e1, r->factors1);
    } else if (r->haunched) {
        section(r->h1, r->b1, r->e1, r->factors1);
        section(r->h2, r->b2, r->e2, r->factors2);
    } else {
        section(r->h1, r->b1, r->e1, r->factors1);
        section(r->h1, r->b1, r->e1, r->factors1);
    }
    const double* shift = r->shift;
    const double none[3] = {0, 0, 0};
    if (!shift_mode) shift = none;
    ok &= Printed_Ok(std::fprintf(file, "      %f %f %f %f\n", shift[0], shift[1], shift[2],
                                  reversed ? -r->rotation : r->rotation));
    // Torsion, about m, about n; each at the start, then at the end.
    const double L = Get_Line_Length(line);
    // Pairs a hinge flag with the kind written for it: 1 about l, 2 about m, 3 about n.
    const int order[6][2] = {{4, 1}, {5, 1}, {0, 2}, {1, 2}, {2, 3}, {3, 3}};
    for (const auto& [flag, hinge_kind] : order) {
        if (!h[flag]) continue;
        const bool at_end = flag % 2 == 1;
        double l[3] = {0, 0, 0}, m[3] = {0, 0, 0}, n[3] = {0, 0, 0};
        Calc_Beam_Axes(line, r, at_end ? L : 0, at_end ? L : 0, l, m, n);
        const double* axis = hinge_kind == 1 ? l : hinge_kind == 2 ? m : n;
        // Reversing the line swaps the nodes: the torsion hinge at the end, flag 5, goes to node 1
        // normally and to node 0 when reversed.
        const int node = at_end != (reversed != 0) ? 1 : 0;
        ok &= Printed_Ok(std::fprintf(file, "      2 3    %d %d %f %f %f\n", hinge_kind, node,
                                      axis[0], axis[1], axis[2]));
    }
    return ok;
}

// Returns the number of messages reported, 0 for a sound or absent record. The position y is
// shared by the messages, and a local one takes its place when the caller gives none.
int Check_Beam_Material_Values(Model_Line* line, const Beam_Material* r, int area, int* y) {
    if (!r) return 0;
    int local_y = 0;
    if (!y) y = &local_y;
    const int number = Get_Line_Ext_Number(line);
    int errors = 0;
    char text[120];
    auto report = [&](const char* format, bool bold) {
        std::snprintf(text, sizeof text, format, number);
        if (bold)
            Check_Warning(area, y, text);
        else
            Check_Message(area, y, text);
        ++errors;
    };
    // A ring needs an inner diameter below the outer one; a full circle has Di = 0.
    const bool ring = Beam_Kind(r) == 4;
    auto bad = [ring](double h, double b) { return h <= 0 || (ring ? b >= h : b <= 0); };
    if (r->E <= 0) report("Linie %d: (Stab) unzul\x84ssiger E-Modul", true);
    if (r->nu <= 0) report("Linie %d: (Stab) unzul\x84ssige Querkontraktionszahl", false);
    if (r->alpha_t <= 0) report("Linie %d: (Stab) unzul\x84ssiger Temperaturkoeffizient", false);
    if (bad(r->h1, r->b1))
        report("Linie %d: unzul\x84ssige Querschnittsparameter (am Stabanfang)", false);
    // The end section counts only with a haunch, since otherwise the start section holds for the
    // whole beam.
    if (r->haunched && bad(r->h2, r->b2))
        report("Linie %d: unzul\x84ssige Querschnittsparameter (am Stabende)", false);
    if (Problem_Class() == Class_Faltwerk && r->linked) {
        std::vector<int> planes(size_t(Count_Planes()) + 1);
        // Without a line no plane is found, so a linked beam is then reported as lying outside its
        // plane.
        const int n = line ? Find_Plane_Of_Line(line, planes.data()) : 0;
        bool found = false;
        for (int k = 0; k < n && !found; ++k)
            found = r->plane && Get_Plane_By_Index(planes[size_t(k)]) == r->plane;
        if (!found) report("Linie %d: Der Stab liegt nicht in der angegebenen Ebene", true);
    }
    return errors;
}
