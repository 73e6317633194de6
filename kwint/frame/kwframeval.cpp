/*
 * Fills a beam section record with material moduli, the section values of both beam ends and the
 * end heights. The full pass sets the material values first, then branches on the section source:
 * profile table, typified dimensions, imported list or values already in the record. Each end has
 * a block of 15 doubles in which dimensions stand at 0 to 8 and results at 9 to 14, so a typified
 * block can be recomputed in place. Typified shapes are tried as circle or ring first, then as
 * stacked rectangles.
 */
#include "kwint/frame/kwframeval.h"

#include <cmath>

#include "kwint/app/kwsteel.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/memberdata/kwprofile.h"
#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/members/qimport.h"

namespace {

constexpr double Pi = 3.141592653589;

// One part of a stacked shape: width, height and the depth of its centre below the upper edge of
// the section.
struct Rect {
    double b, h, z;
};

// A material kind other than 0, 1 or 2 leaves the moduli in the record as they were.
void Material_Values(Frame_Section* s) {
    switch (s->material_kind) {
    case 0:
        if (s->timber_generation == 1) {
            Get_Timber_Moduli(s->timber_class, s->moisture, &s->e_modulus, &s->poisson,
                              &s->alpha_t);
        } else {
            // The class's E0,mean and Gmean (the Poisson field holds G for timber), in MN/m².
            double e = 0, g = 0;
            const int ok = s->timber_kind == 3
                               ? Get_Timber_Stiffness_Ec5(s->timber_kind, s->timber_class, &e, &g,
                                                          nullptr, nullptr)
                               : Get_Timber_Stiffness_Din(s->timber_kind, s->timber_class, &e, &g,
                                                          nullptr, nullptr);
            // The factor 0.001 turns a table value such as 11000000 into 11000. When the lookup
            // fails both moduli keep their former values, while the thermal expansion is still
            // set.
            if (ok) s->e_modulus = e * 0.001, s->poisson = g * 0.001;
            s->alpha_t = 0.5;
        }
        break;
    case 1:
        if (s->udef_grade)
            Get_Udef_Stguete_Values(s->steel_grade, &s->e_modulus, &s->poisson, &s->alpha_t);
        else
            Get_Material_Code_Values(s->steel_grade, &s->e_modulus, &s->poisson, &s->alpha_t);
        break;
    case 2: {
        int state = 0;
        Get_Concrete_Grade_Data(s->concrete_class, s->concrete_density, &state, &s->e_modulus,
                                &s->poisson, &s->alpha_t);
        break;
    }
    default:
        break;
    }
}

// An absent key is no error: the caller's substitute takes its place.
double Imported_Value(const QImport* q, const char* key, double missing) {
    double v = 0;
    return QImport_Value(q, key, &v) ? v : missing;
}

// Rectangles of the stacked shapes; false for a shape that is not stacked.
bool Stacked(int kind, int shape, const double* d, Rect r[3]) {
    // Unused rectangles must stay zero, because the caller sums over all three whatever the shape.
    r[0] = r[1] = r[2] = Rect{0, 0, 0};
    if (kind == 0 || kind == 2) {
        switch (shape) {
        case 0:
            r[0] = {d[1], d[0], d[0] / 2};
            return true;
        case 1:
            r[0] = {d[1], d[6], d[6] / 2}, r[1] = {d[2], d[0] - d[6], d[6] + (d[0] - d[6]) / 2};
            return true;
        case 2: {
            // The web takes what the two flanges leave: a height of 60 with flanges of 10 and 15
            // gives a web of 35, with centres at 5, 27.5 and 52.5.
            const double h2 = d[0] - d[6] - d[7];
            r[0] = {d[1], d[6], d[6] / 2}, r[1] = {d[8], h2, d[6] + h2 / 2},
            r[2] = {d[2], d[7], d[6] + h2 + d[7] / 2};
            return true;
        }
        default:
            return false;
        }
    }
    if (kind != 1) return false;
    switch (shape) {
    case 0:
        r[0] = {d[1], d[4], d[4] / 2}, r[1] = {d[3], d[0] - 2 * d[4], d[0] / 2},
        r[2] = {d[1], d[4], d[0] - d[4] / 2};
        return true;
    case 1:
        r[0] = {d[1], d[4], d[4] / 2}, r[1] = {d[3], d[0] - d[4], d[4] + (d[0] - d[4]) / 2};
        return true;
    case 2: {
        const double h2 = d[0] - d[4] - d[5];
        r[0] = {d[1], d[4], d[4] / 2}, r[1] = {d[3], h2, d[4] + h2 / 2},
        r[2] = {d[2], d[5], d[0] - d[5] / 2};
        return true;
    }
    case 3: {
        const double h2 = d[0] - d[4] - d[5];
        r[0] = {d[1], d[4], d[4] / 2}, r[1] = {2 * d[3], h2, d[4] + h2 / 2},
        r[2] = {2 * d[7], d[5], d[0] - d[5] / 2};
        return true;
    }
    case 4:
        r[0] = {d[1], d[4], d[4] / 2}, r[1] = {2 * d[3], d[0] - d[4], d[4] + (d[0] - d[4]) / 2};
        r[2] = {d[1] - 2 * d[6] - d[3], d[5], d[0] - d[7]};
        return true;
    case 5: {
        const double h2 = d[0] - 2 * d[4];
        // Two webs count as one rectangle of double thickness, since only the width at each depth
        // matters for bending about this axis.
        r[0] = {d[1], d[4], d[4] / 2}, r[1] = {2 * d[3], h2, d[4] + h2 / 2},
        r[2] = {d[1], d[4], d[0] - d[4] / 2};
        return true;
    }
    case 6:
        // Two upright plates joined by a plate at mid-height: all three centres lie at half the
        // height, so the parts overlap in depth and the array is not ordered from top to bottom.
        r[0] = {d[4], d[0], d[0] / 2}, r[1] = {d[1] - 2 * d[4], d[3], d[0] / 2},
        r[2] = {d[4], d[0], d[0] / 2};
        return true;
    case 8:
        r[0] = {d[3], d[0], d[0] / 2};
        return true;
    default:
        return false;
    }
}

// Circle and ring: A, I, W into the block; false when the shape is not circular.
bool Circular(int kind, int shape, double* d) {
    double D = 0, Di = 0, W_of = 1;
    bool guard = false;
    if (kind == 0 && shape == 3)
        D = d[0], guard = D > 0, W_of = D / 2;
    else if (kind == 1 && shape == 9)
        D = d[3], guard = D > 0, W_of = D / 2;
    else if (kind == 1 && shape == 7) {
        // A wall of half the diameter or more is a solid bar: the inner diameter stays at least 0.
        D = d[0], Di = std::fmax(0.0, d[0] - 2 * d[3]), guard = D > 0, W_of = D / 2;
    } else if (kind == 2 && shape == 3) {
        // This shape is given by radii, unlike the other circular ones, so both are doubled. An
        // inner radius not below the outer one fails the guard.
        D = 2 * d[1], Di = 2 * d[6], guard = d[1] > 0 && d[1] > d[6], W_of = d[1];
    } else
        return false;
    d[9] = d[10] = d[11] = d[12] = 0;
    // Without valid dimensions the results stay zero, but the shape still counts as circular. A
    // solid circle of diameter 10 gives A = 78.54, I = 490.87 and W = 98.17.
    if (guard) {
        d[9] = Pi * (D * D - Di * Di) / 4;
        d[10] = Pi * (D * D * D * D - Di * Di * Di * Di) / 64;
        d[11] = d[12] = d[10] / W_of;
    }
    d[13] = d[14] = 0;
    return true;
}

// Valid only after Circular has accepted the same kind and shape; the last return serves the shape
// given by its radius.
double Circular_Height(int kind, int shape, const double* d) {
    if (kind == 0 && shape == 3) return d[0];
    if (kind == 1 && shape == 9) return d[3];
    if (kind == 1 && shape == 7) return d[0];
    return 2 * d[1];
}

// Any kind besides 0 and 1 answers the concrete shape; a kind above 2 is then turned down by both
// shape functions.
int Shape_Of(const Frame_Section* s) {
    return s->material_kind == 0   ? s->timber_shape
           : s->material_kind == 1 ? s->steel_shape
                                   : s->concrete_shape;
}

} // namespace

// A null argument or an unknown shape answers height 0; the unknown shape also clears the results.
double Compute_Typified_Block(const Frame_Section* s, double* d) {
    if (!s || !d) return 0;
    d[13] = d[14] = 0;
    const int kind = s->material_kind, shape = Shape_Of(s);
    if (Circular(kind, shape, d)) return Circular_Height(kind, shape, d);
    Rect r[3];
    if (!Stacked(kind, shape, d, r)) {
        d[9] = d[10] = d[11] = d[12] = 0;
        return 0;
    }
    const double H = d[0];
    double A = 0, Az = 0;
    for (const Rect& x : r)
        A += x.b * x.h, Az += x.b * x.h * x.z;
    double I = 0, zs = 0;
    if (A > 0) {
        zs = Az / A;
        for (const Rect& x : r)
            I += x.b * x.h * x.h * x.h / 12 + x.b * x.h * (x.z - zs) * (x.z - zs);
    }
    d[9] = A, d[10] = I;
    // The moduli belong to the upper and lower edge: with the numbers above, I / 21.71 is about
    // 41240 and I / 38.29 about 23390. The conditions keep a zero distance from being divided by.
    d[11] = zs > 0 ? I / zs : 0;
    d[12] = H > zs ? I / (H - zs) : 0;
    d[13] = 0, d[14] = zs;
    return H;
}

// Kind and shape come from the working copy, not from the block, so the block must belong to that
// section.
double Compute_Typified_Section_Values(double* block) {
    return Compute_Typified_Block(Frame_Section_Working_Copy(), block);
}

void Lookup_Profile_Section_Values(const char* name, int axis, char* series, double* fifth,
                                   double* h, double* b, double* s, double* t, double* A, double* I,
                                   double* Wo, double* Wu, double* e1, double* e2) {
    const Profile_Record* p = name ? Find_Profile(Trim_Blanks(name)) : nullptr;
    if (!p) {
        *A = *I = *Wo = *Wu = 0;
        return;
    }
    // The table's values: h, b, s, t, A, the fifth value, e1, e2, ..., Iy at 10, Iz at 11.
    const float* v = p->values;
    *series = p->shape, *h = v[0], *b = v[1], *s = v[2], *t = v[3], *A = v[4], *fifth = v[5];
    *e1 = v[6], *e2 = v[7];
    // Every axis value other than 2 counts as y. For h = 20, e1 = 10 and Iy = 5696 both moduli are
    // 569.6; a zero edge distance gives 0.
    if (axis == 2) {
        *I = v[11];
        *Wo = *b - *e2 != 0 ? *I / (*b - *e2) : 0;
        *Wu = *e2 != 0 ? *I / *e2 : 0;
    } else {
        *I = v[10];
        *Wo = *h - *e1 != 0 ? *I / (*h - *e1) : 0;
        *Wu = *e1 != 0 ? *I / *e1 : 0;
    }
}

void Compute_Frame_Section_Values_Of(Frame_Section* s) {
    if (!s) return;
    Material_Values(s);
    switch (s->section_source) {
    case 0: {
        s->haunched = 0;
        double* d = s->start;
        Lookup_Profile_Section_Values(s->profile, s->bending_axis, &s->series, &s->profile_fifth,
                                      &s->profile_h, &s->profile_b, &s->profile_s, &s->profile_t,
                                      &d[9], &d[10], &d[11], &d[12], &d[13], &d[14]);
        // About the z axis the profile lies on its side, so its width becomes the section height.
        s->height_start = s->bending_axis == 2 ? s->profile_b : s->profile_h;
        s->height_end = s->height_start;
        break;
    }
    case 1:
        s->height_start = Compute_Typified_Block(s, s->start);
        if (s->haunched) {
            s->height_end = Compute_Typified_Block(s, s->end);
        } else {
            // The whole block is copied, dimensions included, so the end's own dimensions are lost
            // once the beam is not haunched.
            for (int i = 0; i < 15; ++i)
                s->end[i] = s->start[i];
            s->height_end = s->height_start;
        }
        break;
    case 2: {
        s->haunched = 0;
        double* d = s->start;
        d[9] = Imported_Value(s->imported, ".A__", 0);
        d[10] = Imported_Value(s->imported, ".IMM", 0);
        // The export can give the lower-side modulus a sign, as in -250; the record holds
        // magnitudes.
        d[12] = std::fabs(Imported_Value(s->imported, ".W1+", 0));
        d[11] = std::fabs(Imported_Value(s->imported, ".W1-", 0));
        // A missing height counts as 1, unlike the other values, which fall back to 0.
        s->height_start = Imported_Value(s->imported, ".HZ_", 1.0);
        s->height_end = s->height_start;
        break;
    }
    // The start values and start height are taken as they stand; only the end follows them, and
    // only without a haunch.
    case 3:
        if (!s->haunched) {
            for (int i = 0; i < 15; ++i)
                s->end[i] = s->start[i];
            s->height_end = s->height_start;
        }
        break;
    default:
        break;
    }
}

void Compute_Frame_Section_Values(void) {
    Compute_Frame_Section_Values_Of(Frame_Section_Working_Copy());
}
