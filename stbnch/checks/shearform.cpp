// Single shear formulas of the section checks.
#include "stbnch/checks/shearform.h"

#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadmode.h"
#include "stbnch/checks/shapeval.h"
#include "stbnch/checks/shear.h"
#include "stbnch/checks/shearrec.h"
#include "stbmat.h"

#include <algorithm>
#include <cmath>

namespace {

const double kDeg = 3.14159265358979323846 / 180.0;

bool Has_En_Flag(const Material_Set* m) { return m->en1992_1_1 || m->en1992_2; }

// The test on gamma_c protects the later divisions. Callers that pass this gate read concretes[0]
// without further checks.
bool Has_Concrete(const Material_Set* m) {
    return m && m->concretes && m->concreteCount >= 1 && m->gamma_c > 0;
}

} // namespace

// Returns a plain ratio, not a percentage. Kind 3 works without an annex, the other kinds give 0
// then. For kind 3 with fctm 2.9 and fyk 500 the result is 0.15 * 2.9 / 500 = 0.00087.
double Min_Shear_Reinforcement_Ratio(int kind, double fck, double fctm, double fyk,
                                     const NadEc2Params* annex) {
    if (kind == 0 || !(fyk >= 0.001)) return 0.0;
    if (kind == 3) return 0.15 * fctm / fyk;
    if (!annex) return 0.0;
    // Here rho_w_min scales the root of fck, in the last line it scales fctm, so the same field
    // needs a different magnitude per kind. With fck 25, rho_w_min 0.08 and fyk 500: 5 * 0.08 /
    // 500 = 0.0008.
    if (kind == 4 || kind == 21)
        return annex->annex_kind ? 0.16 * fctm / fyk : std::sqrt(fck) * annex->rho_w_min / fyk;
    return fctm * annex->rho_w_min / fyk;
}

// Returns -1 when the resistance can't be determined and 0 for a negligible area, so callers must
// tell the two apart. Mode 0 gives the truss resistance over the lever arm, any other mode the
// resistance of the construction joint. May change the record's alpha.
double Shear_Reinforcement_Resistance(ShearSectionRecord* r, double a, int mode) {
    const Material_Set* m = r ? r->design : nullptr;
    if (!m || m->newerCode == 0 || m->austrianCode) return -1.0;
    if (std::fabs(a) < 0.001) return 0.0;
    double fyd;
    if (r->stirrup_grade == 13) {
        if (!m->steels || m->steelCount < 1) return -1.0;
        fyd = m->steels[0].fyk;
    } else {
        double fyk = Stirrup_Grade_Yield_Strength(r->stirrup_grade);
        if (fyk <= 0 || !(m->gamma_s > 0)) return -1.0;
        fyd = fyk / m->gamma_s;
    }
    double cotA, sinA, cosA;
    // Angles above 89 degrees count as vertical, which also avoids the tangent near 90. A missing
    // angle becomes 90 and a flatter one is raised to 45; both are written back, so later readers
    // of the record see the corrected value.
    if (r->alpha > 89) {
        cotA = 0, sinA = 1, cosA = 0;
    } else if (r->alpha < 0.001) {
        r->alpha = 90;
        cotA = 0, sinA = 1, cosA = 0;
    } else if (r->alpha < 45) {
        r->alpha = 45;
        cotA = 1, sinA = cosA = std::sqrt(2.0) / 2;
    } else {
        cotA = 1 / std::tan(r->alpha * kDeg);
        sinA = std::sin(r->alpha * kDeg);
        cosA = std::cos(r->alpha * kDeg);
    }
    // Needs theta set to a nonzero angle. With a = 10, fyd = 435, z = 50, theta 45 and vertical
    // links: 1 * 10 * 0.001 * 435 * 50 = 217.5.
    if (mode == 0) {
        double cotT = 1 / std::tan(r->theta * kDeg);
        return sinA * (cotT + cotA) * a * 0.001 * fyd * r->z;
    }
    double F = a * 0.1 * fyd;
    // The clamp keeps the index inside the friction table. Without an annex mu is 0, and in the
    // friction formulas only the cosA part of inclined links remains.
    int j = std::clamp(r->joint_kind, 0, 3);
    double mu = m->annex ? m->annex->mu_joint[j] : 0.0;
    if (!Has_En_Flag(m)) {
        if (Get_NAD_Mode() == 0) return (1.2 * mu * sinA + cosA) * F;
        double cotJ = 1 / std::tan(r->theta_joint * kDeg);
        return (cotJ + cotA) * sinA * F;
    }
    bool german = m->annex && m->annex->annex_kind;
    return ((german ? 1.2 : 1.0) * mu * sinA + cosA) * F;
}

// Lengths are in mm and stresses in N/mm², and the factor 0.001 gives kN. Compression is negative,
// so subtracting k1 * sigma_cd raises the resistance. Returns -1 for unusable input, otherwise at
// least 0.
double Calc_Shear_Resistance_Without_Links(const Material_Set* m, int useVmin, double d, double bw,
                                           double As, double sigma_cd, double scale, int* flags) {
    if (!Has_Concrete(m) || !(d > 0) || !(bw > 0)) return -1.0;
    const Concrete_Material& c = m->concretes[0];
    double rho = std::clamp(As / (bw * d), 0.0, 0.02);
    if (m->austrianCode && !Has_En_Flag(m)) {
        double tau = Get_Basic_Shear_Strength(c.classIndex, c.fck);
        return std::max(0.0, (tau * (1.2 + 40 * rho) - 0.15 * sigma_cd) * bw * d * 0.001);
    }
    NadEc2Params defaults{};
    const NadEc2Params* a = m->annex;
    if (!a) {
        NAD_EC2_Defaults(Has_En_Flag(m) ? 4 : 1, &defaults);
        a = &defaults;
    }
    int mode = Get_NAD_Mode();
    // Decides whether C comes from the annex. If not, the general branch takes 0.1 as it stands,
    // not divided by gamma_c, while the bridge branch keeps its own bridge value.
    bool ownC = m->en1992_1_1 || mode == 0;
    double C, vminValue, k1;
    int vminFn;
    if (m->en1992_2) {
        vminValue = a->nu_min_bridge, vminFn = a->nu_min_bridge_fn, k1 = a->k1_shear_bridge;
        C = a->c_rd_c_bridge / m->gamma_c;
        if (c.lightweight) {
            vminValue = a->nu_l_min, vminFn = a->nu_l_min_fn, k1 = a->k_l1;
            if (ownC) C = a->c_lrd_c / m->gamma_c;
        }
    } else {
        vminValue = a->nu_min, vminFn = a->nu_min_fn, k1 = a->k1_shear;
        if (c.lightweight) vminValue = a->nu_l_min, vminFn = a->nu_l_min_fn, k1 = a->k_l1;
        C = ownC ? (c.lightweight ? a->c_lrd_c : a->c_rd_c) / m->gamma_c : 0.1;
    }
    // The size factor is capped at 2, reached at d = 200; d = 500 gives 1 + sqrt(0.4) = 1.63.
    double k = 200 / d > 1.0000000000000002 ? 2.0 : 1 + std::sqrt(200 / d);
    double v = C * k * std::cbrt(100 * rho * c.fck);
    if (useVmin) {
        double vmin;
        if (!Has_En_Flag(m) && mode == 0) {
            // The factor falls linearly between 600 and 800 mm without a jump: 700 gives 0.0525 -
            // 0.0075 = 0.045, and 800 gives 0.0375.
            double kappa1 = d <= 600 ? 0.0525 : d <= 800 ? 0.0525 - 0.000075 * (d - 600) : 0.0375;
            vmin = kappa1 / m->gamma_c * std::sqrt(k * k * k * c.fck);
        } else if (!Has_En_Flag(m)) {
            vmin = 0.0525 / m->gamma_c * k * std::sqrt(k * c.fck);
        } else {
            // Function 1 means the annex value is the minimum stress itself; otherwise it is a
            // coefficient still to be combined with gamma_c, k and fck.
            vmin = vminFn == 1 ? vminValue : (vminValue / m->gamma_c) * k * std::sqrt(k * c.fck);
        }
        if (v < vmin) {
            v = vmin;
            // The bit is only added, so the caller has to clear flags beforehand.
            if (flags) *flags |= SHEAR_VMIN_GOVERNS;
        }
    }
    double eta1 = c.eta1 > 0 ? c.eta1 : 1.0;
    return std::max(0.0, (eta1 * v - k1 * sigma_cd) * scale * 0.001 * bw * d);
}

// Checks the principal tension on the full section first, then computes the resistance on the zone
// depth if that is smaller. On 9 the results in the record stay untouched; otherwise V_Rdc, z and
// f_ctd are set.
int Calc_Uncracked_Shear_Resistance(ShearSectionRecord* r) {
    if (!r || !Has_Concrete(r->design)) return 9;
    const Material_Set* m = r->design;
    const Concrete_Material& c = m->concretes[0];
    if (!(r->A_sl >= -0.001 && r->A_sl <= 0.00001)) return 9;
    double fctk = 0.7 * c.fctm, fctd, limit, cap;
    if (m->newerCode == 0 || (m->austrianCode && !Has_En_Flag(m))) {
        fctd = fctk / m->gamma_c, limit = 0.001, cap = 0;
    } else if (!Has_En_Flag(m)) {
        double g = Get_NAD_Mode() == 0 ? Get_Plain_Concrete_Factor(m->situationKind, c.fck, m->gamma_c)
                                       : m->gamma_c;
        fctd = fctk / g, cap = 2.7 / g, limit = 1.001;
    } else {
        fctd = 0.85 * fctk / m->gamma_c, limit = fctk / m->gamma_c + 0.001, cap = fctd;
    }
    bool circle = r->kind == SHEAR_CIRCLE;
    // For circles the record's t_top and t_bot carry the outer and inner radius.
    double R = r->t_top, ri = r->t_bot;
    double Ac = circle ? 3.14159265358979323846 * (R * R - ri * ri) : r->bw * r->h;
    double h = r->h;
    if (!(Ac > 0) || !(h > 0) || !(r->bw > 0 || circle)) return 9;
    double s1 = 0, s2 = 0, tau = 0, sum = 0;
    if (circle)
        Shape_Principal_Stresses(3, R, 0, ri, 0, 0, 0, r->N_Ed, r->M_Ed, r->V_z, &s1, &s2, &tau, &sum);
    else
        Shape_Principal_Stresses(0, h, r->bw, 0, 0, 0, 0, r->N_Ed, r->M_Ed, r->V_z, &s1, &s2, &tau,
                                 &sum);
    if (s1 > limit) return 9;
    int status = 0;
    double x = r->xi * r->d;
    // A zone depth of 0 is none given: the whole section stays.
    if (std::fabs(x) >= 0.001 && x < h - 0.001) {
        if (circle) {
            double Rx = x / 3.14159265358979323846;
            R = Rx < ri ? r->t_top : Rx;
            Ac = 3.14159265358979323846 * (R * R - ri * ri);
        } else {
            Ac = r->bw * x;
        }
        h = x;
        status = SHEAR_UNCRACKED_ZONE_SHORT;
    }
    // The factor 10 turns kN/cm² into N/mm²: -450 kN on 1500 cm² gives -3.
    double sigma_cp = 10 * r->N_Ed / Ac;
    double S;
    // S is the second moment of area divided by the first moment of half the section, in mm from
    // cm: two thirds of the depth for a rectangle, 3/8 pi R for a full circle. A depth of 30 gives
    // 200.
    if (!circle)
        S = 2.0 / 3.0 * 10 * h;
    else if (ri > 0)
        S = 10 * 1.1780972450961724 * (R * R * R * R - ri * ri * ri * ri) / (R * R * R - ri * ri * ri);
    else
        S = 11.780972450961723 * R;
    double bw = circle ? 2 * R : r->bw;
    if (!Has_En_Flag(m)) {
        double f = std::min(fctd, cap);
        double V = 10 * bw * 0.001 * std::sqrt(std::max(0.0, (f - sigma_cp) * f)) * S;
        r->V_Rdc = V;
        r->z = S / 10;
        r->f_ctd = f;
        return status;
    }
    double fcd = c.fcd;
    double u = (fctd - sigma_cp) * fctd;
    // The limit of the compressive stress is fcd - 2 sqrt((fcd + fctd) fctd): with the root of
    // a negative number the reduction for high compression would never apply.
    double t = 2 * std::sqrt((fcd + fctd) * fctd);
    // Subtracts the square of half the excess compression. With fcd 14 and fctd 1, t is 7.75 and
    // the limit 6.25; a sigma_cp of -8.25 exceeds it by 2, so u drops by 1.
    if (fcd - t < -sigma_cp) u -= std::pow((t - (sigma_cp + fcd)) / 2, 2);
    const NadEc2Params* a = m->annex;
    // With the annex kind set, K follows from the shape; for a rectangle it works out to 1.5, the
    // same as the fallback without an annex.
    double K = a && a->annex_kind ? 100 * Ac / (S * 10 * bw) : (a ? a->k_p : 1.5);
    if (!(K > 0)) return 9;
    r->V_Rdc = std::sqrt(std::max(0.0, u)) * 0.1 * Ac / K;
    r->z = 0;
    r->f_ctd = cap;
    return status;
}

double Calc_Bar_Area_Per_Spacing(double ds, int largeBars, double b, double c, int kind, double e) {
    double d = std::max(ds, 12.0);
    // The lower bound governs up to a diameter of 24, where both terms are equal. The large-bar
    // minimum below corresponds to a diameter of 48.
    double G = std::max(157.07963267948966 * std::pow(0.025 * d, 2), 56.5486677646163);
    if (largeBars && d > 28.001) G = std::max(G, 226.1946710584652);
    double s = 1.2 * d;
    if (kind == 3) {
        if (s < c) s = c;
    } else if (s < std::min(b, c)) {
        s = b;
    }
    s = std::max(s, 30.0);
    double bound = kind == 3 ? c + 0.001 : std::max(b, c) + 0.001;
    // A small e raises the result by 1 / 0.6. For ds = 20 and b = c = 20, s becomes 30 and G is
    // 56.5: 1.88 normally, 3.14 when 100 * e is below 20.001.
    return 100 * e < bound ? G / (0.6 * s) : G / s;
}
