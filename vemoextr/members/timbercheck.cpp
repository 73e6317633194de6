// Design check of timber members to DIN 1052-2008 and EN 1995.
#include "vemoextr/members/timbercheck.h"

#include "vemoextr/thinwall/dwqbshape.h"

#include <algorithm>
#include <cmath>

namespace {


// Factor of a stress term: scale/W, or +1e6 in place of it when the divisor is 0.
double per(double scale, double w) {
    // The sign of w passes into the result, and a force of 0 still gives a stress of 0 when the
    // section value is 0, because the factor stays finite.
    return w != 0.0 ? scale / w : 1e6;
}

// Squares the size but keeps the sign: -0.5 gives -0.25, so a squared term still acts in its own
// direction when the terms are summed.
double signed_square(double x) {
    return x * std::fabs(x);
}

// Governing value of the passes with its code.
struct Governing {
    // Below every possible offer, since the offers are absolute values; the first one is therefore
    // taken even at 0. The strict comparison keeps the earlier code on a tie.
    double value = -1.0;
    int32_t code = 0;
    void offer(double v, int32_t c) {
        if (v > value) {
            value = v;
            code = c;
        }
    }
};

} // namespace

extern "C" {

// Zeroes the whole record first, so flags, notch, charring and given values are off, then sets the
// factors to 1 so that they change nothing until a caller overwrites them.
void Timber_Design_Defaults(Timber_Design_Record* d) {
    *d = Timber_Design_Record{};
    d->exposure = -1;
    d->method = 1;
    d->gammaM = d->kmod = d->km = 1.0;
    d->khy = d->khz = d->kht = d->kcr1 = d->kcr2 = d->kshape = 1.0;
    d->fmyk = 16.0;
    d->fmzk = 16.0;
    d->ft0k = 10.0;
    d->fc0k = 17.0;
    d->fvk = 2.7;
    d->kcy = d->kcz = d->kcrity = d->kcritz = 1.0;
}

// Works in one pass from section to stresses, strengths and utilisations; each step reads what the
// steps before it left in out or in the locals, so their order matters.
int Timber_Member_Check(const double* f, const Timber_Design_Record* d, const Timber_Fire_Record* fire,
                        int32_t sectionType, const float* dims, Timber_Check_Result* out) {
    // The result is cleared before the other pointers are tested, so a return of 0 still leaves a
    // zeroed result.
    if (!out) return 0;
    *out = Timber_Check_Result{};
    if (!f || !d || !dims) return 0;
    const bool en = (d->flags & TIMBER_EN1995) != 0;
    const double N = f[0], V1 = f[1], V2 = f[2], T = f[3], M1 = f[4], M2 = f[5];

    // 1. Section: the fire record's, or the one reduced by notch and charring.
    float sec[13] = {};
    // A copy, because charring or the fire record changes the dimensions below; the caller's array
    // must hold 13 values and stays as it was.
    for (int i = 0; i < 13; ++i) sec[i] = dims[i];
    double ey = 0.0, ez = 0.0;
    int32_t mask = 0;
    double kcy = d->kcy, kcz = d->kcz, kcrity = d->kcrity, kcritz = d->kcritz;
    // A fire record replaces the section type, the first six dimensions and the stability factors;
    // the notch and charring data of d are then not applied.
    if (fire) {
        ey = fire->ey;
        ez = fire->ez;
        for (int i = 0; i < 6; ++i) sec[i] = float(fire->dims[i]);
        sectionType = fire->sectionType;
        kcy = fire->kcy;
        kcz = fire->kcz;
        kcrity = fire->kcrity;
        kcritz = fire->kcritz;
        mask = fire->mask;
    } else {
        double dw = 0.0, dh = 0.0, sy = 0.0, sz = 0.0;
        // The changes dw and dh are added with their sign, and only when the function reports a
        // residual section. The shift of the centroid becomes the eccentricity of N.
        if (Timber_Residual_Section(1, d->notchSide, d->notchDepth, d->exposure, d->method, d->depth, d->top,
                                    d->left, d->bottom, d->right, &dw, &dh, &sy, &sz, &mask)) {
            sec[0] = float(sec[0] + dw);
            sec[1] = float(sec[1] + dh);
            ey = sy;
            ez = sz;
        }
    }
    // From cm to m, so that N in kN times the eccentricity gives kNm: 50 kN at 2 cm add 1 kNm.
    ey *= 0.01;
    ez *= 0.01;

    // 2. Section values, both shear areas 2A/3, given values over them.
    double v[SHAPE_VALUES_10];
    Thin_Wall_Section_Values(sectionType, sec, v, SHAPE_VALUES_10);
    // Two thirds of the area turn V/A into its 1.5-fold peak. This stands before the given values,
    // which may replace the shear areas too.
    v[SHAPE_ATZ] = v[SHAPE_ATY] = 2.0 * v[SHAPE_A] / 3.0;
    if (d->given)
        for (int k = 0; k < d->givenCount && k < SHAPE_VALUES_10; ++k)
            if (d->givenMask & (int32_t(1) << k)) v[k] = d->given[k];

    // 3. Stresses, MN/m².
    const double m1 = M1 + N * ez, m2 = M2 - N * ey;
    // The factors convert to MN/m²: 100 kN on 200 cm² give 10 * 100 / 200 = 5, and 8 kNm on 1000
    // cm³ give 1000 * 8 / 1000 = 8.
    out->sN = N * per(10.0, v[SHAPE_A]);
    // Both fibres use the same moment, so a difference in sign between them can come only from the
    // signs of the section moduli.
    out->sm[0] = m1 * per(1000.0, v[SHAPE_WZN]);
    out->sm[1] = m1 * per(1000.0, v[SHAPE_WZP]);
    out->sm[2] = -m2 * per(1000.0, v[SHAPE_WYP]);
    out->sm[3] = -m2 * per(1000.0, v[SHAPE_WYN]);
    out->ttor = std::fabs(T) * per(1000.0, v[SHAPE_WT]);
    // The factors shrink the shear area, so 0.5 doubles the stress; outside EN 1995, or when not
    // positive, they count as 1.
    const double k1 = en && d->kcr1 > 0.0 ? d->kcr1 : 1.0, k2 = en && d->kcr2 > 0.0 ? d->kcr2 : 1.0;
    const double t1 = V1 * per(10.0, v[SHAPE_ATZ] * k1), t2 = V2 * per(10.0, v[SHAPE_ATY] * k2);
    out->tv = std::sqrt(t1 * t1 + t2 * t2);
    // Start values outside any real stress; the loop then takes the extremes of the four corners,
    // each the axial stress plus one fibre of either axis.
    out->smin = 1e300;
    out->smax = -1e300;
    for (int i = 0; i < 2; ++i)
        for (int j = 2; j < 4; ++j) {
            const double s = out->sN + out->sm[i] + out->sm[j];
            out->smin = std::min(out->smin, s);
            out->smax = std::max(out->smax, s);
        }

    // 4. Design strengths.
    const double k = d->gammaM > 0.0 ? d->kmod / d->gammaM : d->kmod;
    out->fmyd = k * d->fmyk;
    out->fmzd = k * d->fmzk;
    out->ft0d = k * d->ft0k;
    out->fc0d = k * d->fc0k;
    out->fvd = out->ftord = k * d->fvk;

    // 5. Fire strengths.
    if (d->flags & TIMBER_FIRE) {
        // The strengths of the record are taken as final: neither k nor the size factors below
        // touch them.
        if (fire) {
            out->fmyd = fire->fmy;
            out->fmzd = fire->fmz;
            out->fc0d = fire->fc;
            out->ft0d = fire->ft;
            out->fvd = out->ftord = fire->fv;
        } else {
            double fm = 0.0, fc = 0.0, ft = 0.0;
            const double h = sec[1], b = sec[0];
            const int r = en ? Timber_Fire_Strengths_EC5(d->method, d->timberKind, d->exposure, mask, h, b, d->fmzk,
                                                         d->fc0k, d->ft0k, &fm, &fc, &ft)
                             : Timber_Fire_Strengths_2008(d->method, d->timberKind, d->exposure, mask, h, b,
                                                          d->fmzk, d->fc0k, d->ft0k, &fm, &fc, &ft);
            // Here 0 is the return value that lets the fire strengths in; with any other the
            // strengths of step 4 stay. The shear strength is kept in both cases.
            if (r == 0) {
                out->fmyd = out->fmzd = fm;
                out->fc0d = fc;
                out->ft0d = ft;
            }
        }
    }

    // 6. Size and shape factors of EN 1995.
    if (en && !fire) {
        out->fmyd *= d->khy;
        out->fmzd *= d->khz;
        out->ft0d *= d->kht;
        out->ftord = out->fvd * d->kshape;
    }

    // 7. Interaction passes.
    const bool tension = N >= 0.0;
    // N = 0 counts as tension. The bit tells the reader of the code whether Ut or Uc was filled;
    // the other one stays 0.
    const int32_t passBit = tension ? 0x20 : 0x10;
    const bool lateral = (d->flags & TIMBER_LATERAL) != 0;
    // With EN 1995 and lateral buckling the corners run twice: first with linear terms, then with
    // the lesser bending term squared.
    const int passes = en && lateral ? 2 : 1;
    const bool linear = (d->flags & (TIMBER_BUCKLING_Y | TIMBER_BUCKLING_Z | TIMBER_LATERAL | TIMBER_AXIAL_BENDING)) != 0;
    const bool axialBending = (d->flags & TIMBER_AXIAL_BENDING) != 0;
    const double sN = out->sN;
    double a1, a2;
    if (tension) {
        a1 = axialBending ? sN / out->fmyd : sN / out->ft0d;
        a2 = axialBending ? sN / out->fmzd : sN / out->ft0d;
    } else if (axialBending) {
        a1 = sN / (kcy * out->fmyd);
        a2 = sN / (kcz * out->fmyd);
    } else {
        a1 = sN / (kcy * out->fc0d);
        a2 = sN / (kcz * out->fc0d);
        // Without stability flags the compression ratio enters squared: -5 against a strength of
        // 10 gives -0.5 and then -0.25. With buckling it stays linear and is raised by the factor
        // in the divisor.
        if (!linear) {
            a1 = signed_square(a1);
            a2 = signed_square(a2);
        }
    }
    double b[4];
    for (int i = 0; i < 2; ++i) b[i] = out->sm[i] / (kcrity * out->fmyd);
    for (int i = 2; i < 4; ++i) b[i] = out->sm[i] / (kcritz * out->fmzd);
    // Moments below a thousandth of the strength do not count as bending about that axis, so
    // rounding residues cannot turn the second pass biaxial.
    const bool aboutY = std::fabs(out->sm[0]) >= 0.001 * out->fmyd || std::fabs(out->sm[1]) >= 0.001 * out->fmyd;
    const bool aboutZ = std::fabs(out->sm[2]) >= 0.001 * out->fmzd || std::fabs(out->sm[3]) >= 0.001 * out->fmzd;
    // Row is the fibre of M1 (0x100 or 0x200), column that of M2 (0x400 or 0x800); the detail text
    // prints these bits as the place of the governing corner.
    static const int32_t CORNER[2][2] = {{0x500, 0x900}, {0x600, 0xa00}};
    Governing g;
    for (int pass = 0; pass < passes; ++pass) {
        const bool squared = pass == 1 && aboutY && aboutZ;
        const int32_t lateralBit = (!en && lateral) || pass == 1 ? 0x4000 : 0;
        for (int i = 0; i < 2; ++i)
            for (int j = 2; j < 4; ++j) {
                // The weight km falls on one axis at a time, so each corner gives two conditions:
                // full bending about the first axis with the second reduced, and the reverse.
                double wi = d->km * b[i], wj = d->km * b[j];
                if (squared) {
                    wi = signed_square(wi);
                    wj = signed_square(wj);
                }
                const int32_t base = passBit | CORNER[i][j - 2] | lateralBit;
                const int32_t knick1 = !tension && (d->flags & TIMBER_BUCKLING_Y) ? 0x2000 : 0;
                const int32_t knick2 = !tension && (d->flags & TIMBER_BUCKLING_Z) ? 0x2000 : 0;
                // The absolute value lets a compressed corner govern: -0.3 - 0.4 - 0.7 * 0.2
                // counts as 0.84.
                g.offer(std::fabs(a1 + b[i] + wj), base | 1 | knick1);
                g.offer(std::fabs(a2 + wi + b[j]), base | 2 | knick2);
            }
        // The corner terms referred the axial stress to the bending strengths, so the plain axial
        // condition is offered as well; 0x1000 marks it as the centre of the section.
        if (axialBending) {
            const double x1 = tension ? sN / out->ft0d : sN / (kcy * out->fc0d);
            const double x2 = tension ? sN / out->ft0d : sN / (kcz * out->fc0d);
            g.offer(std::fabs(x1), passBit | 0x1001 | lateralBit);
            g.offer(std::fabs(x2), passBit | 0x1002 | lateralBit);
        }
    }
    (tension ? out->Ut : out->Uc) = g.value;
    out->code = g.code;

    // 9. Shear and torsion: a/U + (b/U)² = 1.
    if (out->fvd != 0.0) {
        if (out->ftord != 0.0) {
            const double a = out->ttor / out->ftord, bb = out->tv / out->fvd;
            // Positive root of U² - a*U - bb² = 0. With a = 0.3 and bb = 0.4 it is (0.3 +
            // sqrt(0.73)) / 2 = 0.577, and 0.3/0.577 + (0.4/0.577)² is 1 again.
            out->Uv = (a + std::sqrt(a * a + 4.0 * bb * bb)) / 2.0;
        } else {
            // The same root with torsion referred to the shear strength, for a torsion strength of
            // 0, as a shape factor of 0 leaves it.
            out->Uv = (out->ttor + std::sqrt(out->ttor * out->ttor + 4.0 * out->tv * out->tv)) / (2.0 * out->fvd);
        }
        // Tells the caller that shear was checked; a shear strength of 0 skips the step and leaves
        // Uv at 0.
        out->code |= 0x40;
    }
    out->U = std::max(g.value, out->Uv);
    return 1;
}

// Without a fire record notch and charring come from d; TIMBER_FIRE in its flags still brings in
// the fire strengths.
int Timber_Member_Check_Cold(const double* forces, const Timber_Design_Record* d, int32_t sectionType,
                             const float* dims, Timber_Check_Result* out) {
    return Timber_Member_Check(forces, d, nullptr, sectionType, dims, out);
}

} // extern "C"
