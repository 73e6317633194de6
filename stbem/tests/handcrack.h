// The crack width of a cracked rectangle by hand, per method of the crack check: the concrete
// linear with alpha_e = Es/Ecm and without tension (C30/37, B500), the limit diameter of the
// method's criterion and its own values; the reinforcement the criterion needs and the raising
// of the check from the given reinforcement. Serves the crack tests of area points and members.
#pragma once

#include <algorithm>
#include <cmath>

namespace handcrack {

constexpr double kEs = 200000, kFck = 30;

// The section by hand: a rectangle b x h (cm) with its tension steel at d1 (cm) from the edge,
// bars of phi (mm), the given reinforcement (cm², per metre for a strip); the direct method's
// cracked face reaches h_t / 2 deep (the strips) or the whole height (members).
struct Hand_Crack_Section {
    double b, h, d1, phi, given;
    bool tensionDepthHalf;
};
// The materials of the hand section: E_cm of the code for f_cm = f_ck + 8 (DIN 1045-1 (9.1.3)
// alpha_i E_c0m; EN 1992-1-1 Table 3.1 22 (f_cm/10)^0.3 GPa), f_ctm = 0.3 f_ck^(2/3).
inline double Ecm(bool en) {
    const double fcm = kFck + 8;
    return en ? 22000 * std::pow(fcm / 10, 0.3) : (0.8 + fcm / 440) * 9500 * std::cbrt(fcm);
}
inline double Fctm() { return 0.3 * std::pow(kFck, 2.0 / 3.0); }

// The cracked section by hand under the moment M (kNm, per metre for a strip) with A_s (cm²) at d = h - d1, the
// concrete linear with alpha_e = Es/Ecm and without tension; per method the values of its
// criterion: the limit diameter ds (mm) the crack width w_max allows, and what the method shows.
struct Hand {
    double x, sigma;      // compression zone (cm), steel stress (MN/m²)
    double hcef;          // depth of the effective tension area (cm)
    double ds;            // limit diameter (mm)
    double srmax, w;      // direct method: s_r,max (mm); w_k of the given bars (mm)
    double sigmaR;        // Heft 400 and power-law: the steel stress at cracking used
};

// The position's bond and load duration: good bond and long-term loading unless set.
struct Bond {
    bool shortTerm = false, poor = false;
};

// EN 1992-1-1 Table 7.2N: phi_s* (mm) at sigma_s (MN/m², linear between the columns) on the row
// of w_k = 0.2, 0.3 or 0.4 mm.
inline double Table_72N(double w, double sigma) {
    static const double s[12] = {450, 400, 360, 320, 280, 240, 200, 160, 120, 90, 60, 30};
    static const double w4[12] = {6, 8, 10, 12, 16, 20, 32, 40, 40, 40, 40, 40};
    static const double w3[12] = {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40};
    static const double w2[12] = {0, 4, 5, 6, 8, 12, 16, 25, 32, 40, 40, 40};
    const double* phi = w > 0.35 ? w4 : w > 0.25 ? w3 : w2;
    for (int c = 1; c < 12; ++c)
        if (sigma >= s[c]) return phi[c] + (phi[c - 1] - phi[c]) * (sigma - s[c]) / (s[c - 1] - s[c]);
    return phi[11];
}

// en: EN 1992-1-1, with the German annex's values unless recommended is set (k3 = 3.4, k4 =
// 0.425, Table 7.2N); otherwise DIN 1045-1.
inline Hand Hand_Section(const Hand_Crack_Section& q, bool en, int method, double As, double M, double wmax, Bond bond = {},
                         bool recommended = false) {
    Hand r{};
    const double d = q.h - q.d1, ae = kEs / Ecm(en), rho = As / (q.b * d);
    const double xi = -ae * rho + std::sqrt(ae * rho * ae * rho + 2 * ae * rho);
    r.x = xi * d;
    r.sigma = M * 1e-3 / (As * 1e-4 * (d - r.x / 3) * 1e-2);
    // k_t 0.4 for long-term and 0.6 for short-term loading; k_zt0 = 1.
    const double s = r.sigma, fctm = Fctm(), kt = bond.shortTerm ? 0.6 : 0.4;
    // The tension depth of the uncracked section is h/2 under pure bending.
    const double ht = q.h / 2;
    if (method == 1) {
        // Limit diameters: A_c,eff of the cracked face 2.5 d1 deep (at most h).
        r.hcef = std::min(2.5 * q.d1, q.h);
        const double aceff = q.b * r.hcef;
        if (en && recommended) {
            // (7.6N): ds = ds* f_ct,eff / 2.9 k_c h_cr / (2 (h - d)), pure bending: k_c = 0.4,
            // h_cr = h/2.
            r.ds = std::clamp(Table_72N(wmax, s) * fctm / 2.9 * 0.4 * ht / (2 * q.d1), 1.0, 60.0);
        } else if (en) {
            // NA-DE (7.7.1DE): ds = ds* f_ct,eff / 2.9 with ds* = w 3.48e6 / sigma_s².
            r.ds = std::clamp(0.174 * kEs * 100 * wmax / (s * s) * fctm / 2.9, 1.0, 60.0);
        } else {
            // DIN 1045-1 (130), (131): ds* = w 18 Es / sigma_s², times the larger of
            // (1 - k_t) As / A_c,eff sigma_s and f_ct,eff, over f_ct,0 = 3.0.
            r.ds = std::clamp(18 * kEs * wmax / (s * s) * std::max((1 - kt) * As / aceff * s, fctm) / 3, 1.0, 60.0);
        }
    } else if (method == 4 && en && recommended) {
        // Direct calculation with the recommended values: h_c,ef = min(2.5 d1, h_t / 3) (members:
        // h), rho_eff not raised; s_r,max = k3 c + k1 k2 k4 ds / rho_eff (7.11) with c = d1 - ds/2,
        // k1 = 0.8 (good) or 1.6 (poor bond), k2 = 0.5, k3 = 3.4, k4 = 0.425; eps_sm - eps_cm as
        // (7.9) with its bound 0.6 sigma_s / Es.
        r.hcef = std::min(2.5 * q.d1, q.tensionDepthHalf ? ht / 3 : q.h);
        const double reff = As / (q.b * r.hcef), c = 10 * q.d1 - q.phi / 2, k = 0.425 * (bond.poor ? 1.6 : 0.8) * 0.5;
        const double dsig = std::max(s - kt * fctm * (1 / reff + ae), 0.6 * s);
        r.srmax = 3.4 * c + k * q.phi / reff;
        r.w = r.srmax * dsig / kEs;
        r.ds = std::clamp((wmax * kEs / dsig - 3.4 * c) * reff / k, 1.0, 60.0);
    } else if (method == 4) {
        // Direct calculation: h_c,ef = min(2.5 d1, h_t / 2) (members: h), rho_eff at least f_ct,eff / sigma_s
        // (s_r,max <= sigma_s ds / (3.6 f_ct,eff)); s_r,max = ds / (3.6 rho_eff) (NA-DE: k3 = 0,
        // k4 = 1/3.6, the same); eps_sm - eps_cm = max(sigma_s - k_t f_ct,eff (1/rho_eff + alpha_e),
        // 0.6 sigma_s) / Es.
        r.hcef = std::min(2.5 * q.d1, q.tensionDepthHalf ? ht / 2 : q.h);
        double reff = As / (q.b * r.hcef);
        if (reff * s < fctm) reff = fctm / s;
        const double dsig = std::max(s - kt * fctm * (1 / reff + ae), 0.6 * s);
        r.srmax = q.phi / (3.6 * reff);
        r.w = r.srmax * dsig / kEs;
        r.ds = std::clamp(3.6 * reff * wmax * kEs / dsig, 1.0, 60.0);
    } else if (method == 2) {
        // Heft 400: f_ct = 0.24 f_c^(2/3) with the strength of the check's concrete (the laws of
        // the serviceability checks make it a material of its own: f_c = f_ck); sigma_sr = 0.2 f_ct /
        // rho (bending, k2 = 0.5) with rho = As / (b h); rho_eff over A_c,eff h_t/3 deep; x = beta1
        // beta2 (sigma_sr / sigma_s)² (beta1 1.0 good, 0.5 poor bond; beta2 0.5 long-term, 1.0
        // short-term); E' = Es / (1.7 (1 - x) sigma_s); ds = 4 rho_eff (w E' - 50) / (k1 k2), w =
        // (0.25 k1 k2 ds / rho_eff + 50) / E' with k1 = 0.8 (good) or 1.6 (poor bond).
        const double fct = 0.24 * std::pow(kFck, 2.0 / 3.0), rhoA = As / (q.b * q.h), k1 = bond.poor ? 1.6 : 0.8, k2 = 0.5;
        r.hcef = std::min(2.5 * q.d1, ht / 3);
        const double ssr = 0.2 * fct / rhoA;
        double sig = s, reff = rhoA;
        if (ssr <= s) sig = ssr, reff = As / (q.b * r.hcef);
        else reff = (0.2 * fct / s) * q.h / r.hcef;
        r.sigmaR = sig;
        const double beta1 = bond.poor ? 0.5 : 1.0, beta2 = bond.shortTerm ? 1.0 : 0.5;
        const double x = std::min(sig * sig * beta1 * beta2 / (s * s), 0.6);
        const double E = kEs / (1.7 * (1 - x) * s);
        r.ds = std::clamp(reff * 4 * (wmax * E - 50) / (k1 * k2), 1.0, 60.0);
        r.w = (k2 * q.phi * k1 * 0.25 / reff + 50) / E;
    } else {
        // Power-law bond (Beton- und Stahlbetonbau 80): C = (f_c + 5)^(2/3), f_c = f_ck as above; pure bending
        // (e/h infinite): f_ct = (0.24 h + 2.6) / (0.4 h + 1) C 0.46 k with k = 0.85 - 0.002 h;
        // sigma_sr = 0.22 f_ct / rho; beta 0.75 when sigma_sr < sigma_s (s' = 0.75 sigma_sr),
        // else 1 (s' = sigma_s); E' = 0.2150537634 Es / beta, D = sigma_s - 0.56 s'; ds = (w E' /
        // D)^t1 sigma_r^-t2 C; w = D / E' (sigma_r^t2 ds / C)^(1/t1) with t1, t2 = 1.12, 0.88 for
        // good and 1.02, 0.98 for poor bond.
        const double C = std::pow(kFck + 5, 2.0 / 3.0), k = 0.85 - 0.002 * q.h;
        const double fct = (0.24 * q.h + 2.6) / (0.4 * q.h + 1) * C * 0.46 * k;
        const double ssr = 0.22 * fct / (As / (q.b * q.h));
        double sr = s, sp = s, beta = 1.0;
        if (ssr <= s) beta = 0.75, sr = ssr, sp = 0.75 * ssr;
        r.sigmaR = sr;
        const double D = s - 0.56 * sp, E = kEs * 0.2150537634408602 / beta;
        const double t1 = bond.poor ? 1.02 : 1.12, t2 = bond.poor ? 0.98 : 0.88;
        r.ds = std::clamp(std::pow(wmax * E / D, t1) * std::pow(sr, -t2) * C, 1.0, 60.0);
        r.w = D / E * std::pow(std::pow(sr, t2) * q.phi / C, 1 / t1);
    }
    return r;
}

// The reinforcement the criterion needs by hand: the least A_s whose limit diameter reaches the
// given bars (bisection; the limit grows with A_s).
inline double Hand_Required(const Hand_Crack_Section& q, bool en, int method, double M, double wmax, Bond bond,
                            bool recommended = false) {
    double lo = 0.5, hi = 40;
    for (int i = 0; i < 80; ++i) {
        const double m = (lo + hi) / 2;
        (Hand_Section(q, en, method, m, M, wmax, bond, recommended).ds >= q.phi ? hi : lo) = m;
    }
    return hi;
}

// The reinforcement the check ends with by hand: from the given reinforcement, raised while the
// limit diameter stays below the given bars (r = ds_given / ds above 1) by the factor g = the
// larger of sqrt(r) and one step (1 + 0.1 / A_s), 1.1 for r above 1.21 in the first raising,
// 1.5 for r above 2.25 (A_s above 0.1 % of b h), else sqrt(r).
inline double Hand_Raised(const Hand_Crack_Section& q, bool en, int method, double M, double wmax, Bond bond,
                          bool recommended = false) {
    double As = q.given;
    for (int it = 0; it < 999; ++it) {
        const double r = q.phi / Hand_Section(q, en, method, As, M, wmax, bond, recommended).ds;
        if (r <= 1.0000001192092896) break;
        const double step = std::max(1 + 0.1 / As, 1.001), root = std::sqrt(r);
        const double g = root < step ? step : it == 0 && r > 1.2100000000000004 ? 1.1 : r > 2.25 && As > 0.001 * q.b * q.h ? 1.5 : root;
        As *= g;
    }
    return As;
}

} // namespace handcrack
