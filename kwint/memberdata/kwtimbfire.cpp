// Fire design values of timber frame members.
#include "kwint/memberdata/kwtimbfire.h"

#include "kwint/memberdata/kwtimbfac.h"
#include "kwint/memberdata/kwtimbrec.h"

#include <algorithm>
#include <cmath>

namespace {

// Works out the fire design values of a timber section for Eurocode 5 and DIN, which share one
// calculation and differ in a set of constants and a few branches. The path runs from charring
// depth to residual section, then to modification factors, design strengths and last the buckling
// and lateral buckling factors, so later steps rest on earlier ones. A separate DIN entry starts
// from a known charring depth and lowers the cold factors its caller passes in.
constexpr double PI = 3.141592653589;

// cm, cc and ct divide p/A for bending, compression and tension. A factor reaches 0 when p/A
// equals its divisor, so compression with 125 gives out first.
struct Fire_Code {
    bool ec5;
    double cm, cc, ct;
};
constexpr Fire_Code DIN{false, 225, 125, 333};
constexpr Fire_Code EC5{true, 200, 125, 330};

// Result in cm per minute: kind 0 for 30 minutes chars 2.4 cm. The beech flag counts for kind 1
// alone; kinds outside 0 to 5 take the last return.
double charring_rate(const Fire_Code& c, int kind, int beech) {
    switch (kind) {
    case 0: return 0.08;
    case 1: return beech == 1 ? 0.08 : c.ec5 ? 0.055 : 0.05;
    case 2: return 0.07;
    case 3:
    case 4:
    case 5: return c.ec5 ? 0.07 : 0.08;
    }
    return c.ec5 ? 0.05 : 0.08;
}

double fire_kfi(const Fire_Code& c, int kind) {
    if (kind == 0 || kind == 1) return 1.25;
    // Laminated veneer lumber: EN 1995-1-2 Table 2.1.
    if (c.ec5 && (kind == 4 || kind == 5)) return 1.1;
    return 1.15;
}

// Heated sides across the depth (top and bottom) and across the width (left and right).
int depth_sides(int exposure) {
    // Exposures 1 and 3 protect the top or the bottom, so the depth loses one charring depth and
    // the width two. Values outside 1 to 4 count as heated on four sides.
    return exposure == 1 || exposure == 3 ? 1 : 2;
}
int width_sides(int exposure) {
    return exposure == 2 || exposure == 4 ? 1 : 2;
}

double perimeter(int exposure, double hr, double br) {
    if (exposure == 1 || exposure == 3) return (2 * hr + br) * 0.01;
    if (exposure == 2 || exposure == 4) return (2 * br + hr) * 0.01;
    return (2 * hr + 2 * br) * 0.01;
}

double ratio_of(int exposure, double hr, double br, double* p, double* A) {
    const double pp = perimeter(exposure, hr, br);
    // From cm² to m². A residual 20 x 10 cm heated on four sides has p = 0.6 m and A = 0.02 m², so
    // the ratio is 30 per metre.
    double a = hr * br * 0.0001;
    if (p) *p = pp;
    if (a <= 0) {
        if (A) *A = 0;
        // Stands for a vanished section. It exceeds all the divisors, so Timber_Fire_Kmod turns it
        // into three zeros and no division by zero occurs.
        return 9999;
    }
    if (A) *A = a;
    return std::min(pp / a, 9999.0);
}

// The flag is set but never cleared here, so one vanished dimension is enough to mark the whole
// section.
double clamp0(double v, int* burnt) {
    if (v < 0) {
        *burnt = 1;
        return 0;
    }
    return v;
}

double kc_fire(double fc, double E, double lef, double w, int kind) {
    // Radius of gyration of a rectangle, w / sqrt(12), with cm turned into m because lef is in m:
    // w = 10 gives 0.0289.
    const double i = 0.00288675134594 * w;
    return Timber_Kc_From_Lambda((1 / PI) * std::sqrt(fc / E) * lef / i, kind);
}

// R is the DIN or the Eurocode 5 record; both must offer the field names used here. The result is
// built in a local and copied out at the end, so out is replaced as a whole.
template <class R>
void evaluate(const Fire_Code& c, const R& r, int method, double h, double b, Timber_Fire_Values* out) {
    Timber_Fire_Values v;
    const int ex = r.fire_exposure;
    v.beta_n = charring_rate(c, r.timber_kind, r.hardwood_beech);
    v.d = r.charring_auto ? v.beta_n * r.fire_duration : r.charring_depth;
    const int ds = depth_sides(ex), ws = width_sides(ex);
    v.h_r = clamp0(h - ds * v.d, &v.burnt_away);
    v.b_r = clamp0(b - ws * v.d, &v.burnt_away);
    double a = 0;
    if (method == 0) {
        // In Eurocode 5 the extra depth grows linearly to 0.7 cm at 20 minutes; 10 minutes give
        // 0.35 cm.
        a = c.ec5 ? (r.fire_duration >= 20 ? 0.7 : r.fire_duration * 0.05 * 0.7) : 0.7;
        v.h_i = clamp0(v.h_r - ds * a, &v.burnt_away);
        v.b_i = clamp0(v.b_r - ws * a, &v.burnt_away);
    } else {
        v.h_i = v.h_r, v.b_i = v.b_r;
    }
    v.p_over_A = ratio_of(ex, v.h_r, v.b_r, &v.p, &v.A_r);
    if (method == 1) {
        Timber_Fire_Kmod(v.p_over_A, c.cm, c.cc, c.ct, &v.kmod_m, &v.kmod_c, &v.kmod_t);
        if (c.ec5 && r.fire_duration < 20) {
            // EN 1995-1-2 4.2.3(5): linear from 1 at t = 0 to the value of the section charred
            // for 20 minutes.
            const double d20 = v.beta_n * 20;
            const double hr = std::max(0.0, h - ds * d20), br = std::max(0.0, b - ws * d20);
            // Overwrites the factors just computed for the actual duration, while p_over_A keeps
            // its value for that duration.
            Timber_Fire_Kmod(ratio_of(ex, hr, br, nullptr, nullptr), c.cm, c.cc, c.ct, &v.kmod_m, &v.kmod_c, &v.kmod_t);
            const double k = r.fire_duration * 0.05;
            // Example: at 10 minutes k is 0.5, so a 20-minute factor of 0.8 becomes 0.9.
            v.kmod_m = k * v.kmod_m + (1 - k), v.kmod_c = k * v.kmod_c + (1 - k), v.kmod_t = k * v.kmod_t + (1 - k);
        }
        if (v.kmod_m <= 0 || v.kmod_c <= 0 || v.kmod_t <= 0) v.strength_exhausted = 1;
    }
    const double kfi = fire_kfi(c, r.timber_kind);
    v.f_m_d = r.f_m_k * v.kmod_m * kfi;
    v.f_c_0_d = r.f_c_0_k * v.kmod_c * kfi;
    v.f_t_0_d = r.f_t_0_k * v.kmod_t * kfi;
    // Both moduli are reduced with the tension factor.
    const double E = r.e_0_05 * v.kmod_t * kfi;
    double G = r.g_05 * v.kmod_t * kfi;
    if (!c.ec5 && (r.timber_kind == 0 || r.timber_kind == 1)) G *= 2.0 / 3;
    // Eurocode 5 checks stability on the ideal section under method 0; DIN stays with the residual
    // section without the extra depth.
    const double extra_w = c.ec5 && method == 0 ? a : 0;
    // Not clamped, so a vanished side shows up as zero or negative in the tests below.
    const double w = b - ws * (v.d + extra_w), hd = h - ds * (v.d + extra_w);
    if (r.buckling_n) {
        // The min keeps the fire factor from exceeding the cold one in the record, which must
        // therefore be up to date before this call.
        if (w <= 0 || E <= 0 || v.f_c_0_d <= 0) v.k_c_n = 0, v.strength_exhausted = 1;
        else v.k_c_n = std::min(kc_fire(v.f_c_0_d, E, r.l_ef_n, w, r.timber_kind), r.k_c_z);
    }
    if (r.buckling_m) {
        if (hd <= 0 || E <= 0 || v.f_c_0_d <= 0) v.k_c_m = 0, v.strength_exhausted = 1;
        else v.k_c_m = std::min(kc_fire(v.f_c_0_d, E, r.l_ef_m, hd, r.timber_kind), r.k_c_y);
    }
    if (r.ltb_check) {
        if (w <= 0 || E * G <= 0 || v.f_m_d <= 0) {
            v.k_ltb = 0, v.strength_exhausted = 1;
        } else {
            // Lengths in m. With l_ef 4 m, depth 20 cm, width 8 cm, f_m 30, E 8000 and G 500,
            // lambda is 0.77 and the factor about 0.98.
            const double lambda = std::sqrt(r.l_ef_ltb * std::max(hd, 0.0) * 0.01 / (PI * (w * 0.01) * (w * 0.01))) *
                                  std::sqrt(v.f_m_d / std::sqrt(E * G));
            v.k_ltb = Timber_Ltb_From_Lambda(lambda);
        }
    }
    *out = v;
}

} // namespace

// Example with the Eurocode 5 divisors: r = 30 gives 0.85, 0.76 and 0.91. A null result pointer is
// skipped.
void Timber_Fire_Kmod(double r, double cm, double cc, double ct, double* km, double* kc, double* kt) {
    if (km) *km = std::max(0.0, 1 - r / cm);
    if (kc) *kc = std::max(0.0, 1 - r / cc);
    if (kt) *kt = std::max(0.0, 1 - r / ct);
}

void Timber_Fire_Ec5(const Frame_Section* s, int method, double h, double b, Timber_Fire_Values* out) {
    if (!s || !out) return;
    evaluate(EC5, s->ec5, method, h, b, out);
}

void Timber_Fire_Din(const Frame_Section* s, int method, double h, double b, Timber_Fire_Values* out) {
    if (!s || !out) return;
    evaluate(DIN, s->din, method, h, b, out);
}

int Timber_Fire_Factors_Din(int kind, int exposure, int bn, int bm, int ltb, double h, double b, double d, double fc0k,
                            double fmk, double e005, double g05, double lefN, double lefM, double lefLtb, double* kcz,
                            double* kcy, double* ltb1, double* ltb2) {
    // With no check switched on the section is not looked at, so even a vanished one returns 0
    // here.
    if (!bn && !bm && !ltb) {
        *kcz = *kcy = *ltb1 = *ltb2 = 1.0;
        return 0;
    }
    const double hr = h - depth_sides(exposure) * d, br = b - width_sides(exposure) * d;
    // The four factors keep their cold values on this return.
    if (hr <= 0 || br <= 0) return 1;
    double km = 1, kc = 1, kt = 1;
    Timber_Fire_Kmod(ratio_of(exposure, hr, br, nullptr, nullptr), DIN.cm, DIN.cc, DIN.ct, &km, &kc, &kt);
    const double kfi = fire_kfi(DIN, kind);
    const double fc = fc0k * kc * kfi, fm = fmk * km * kfi, E = e005 * kt * kfi;
    const double G = g05 * kt * kfi * (kind == 0 || kind == 1 ? 2.0 / 3 : 1.0);
    // Switched off sets the factor to 1; a length of 0 or less leaves the cold value; otherwise
    // the smaller of cold and fire value is stored. False means no usable strength or modulus.
    auto buckling = [&](int on, double lef, double w, double* k) -> bool {
        if (!on) {
            *k = 1.0;
            return true;
        }
        if (lef <= 0) return true;
        if (fc <= 0 || E <= 0) return false;
        *k = std::min(*k, kc_fire(fc, E, lef, w, kind));
        return true;
    };
    if (!buckling(bn, lefN, br, kcz) || !buckling(bm, lefM, hr, kcy)) return 2;
    if (!ltb) {
        *ltb1 = *ltb2 = 1.0;
    } else if (lefLtb > 0) {
        if (fm <= 0 || G <= 0 || E <= 0) return 2;
        const double lambda = std::sqrt(lefLtb * hr * 0.01 / (PI * (br * 0.01) * (br * 0.01))) * std::sqrt(fm / std::sqrt(E * G));
        const double k = Timber_Ltb_From_Lambda(lambda);
        // The residual shape decides which of the pair takes the factor, and the other becomes 1.
        // A square goes to ltb1.
        if (hr < br) *ltb2 = std::min(*ltb2, k), *ltb1 = 1.0;
        else *ltb1 = std::min(*ltb1, k), *ltb2 = 1.0;
    }
    return 0;
}
