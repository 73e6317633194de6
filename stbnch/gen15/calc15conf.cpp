#include "stbnch/gen15/calc15conf.h"

#include "stbnch/gen15/calc15rec.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// DIN 1045 (1988) 17.3.2 by the concrete class B 25, B 35, B 45, B 55 (class index 1 to 4): the
// factor of the helix condition and the factor of the helix in the load capacity.
constexpr double kT1[4] = {0.42, 0.39, 0.37, 0.36};
constexpr double kT2[4] = {1.6, 1.7, 1.8, 1.9};
// Yield strengths of the helix (BSt 220, 420, 500) and the steel strength of the longitudinal
// bars in compression (beta_S at 2 per mille: 220, 420, 420), MN/m².
constexpr double kBetaW[3] = {220, 420, 500};
constexpr double kBetaS[3] = {220, 420, 420};

} // namespace

Confinement_Values Confinement_Of_Section(const Calc15_Record* d) {
    Confinement_Values c{};
    if (!d || d->kind != 3 || !d->confined || d->hf > 0.001) return c;
    const Material_Set& m = d->materials;
    if (m.newerCode || !m.concretes || m.concreteCount < 1) return c;
    const int k = m.concretes[0].classIndex, w = d->helix_steel;
    const double rk = d->b, dw = d->bf, sw = d->bu, r = d->h; // helix radius cm, bar mm, pitch cm
    if (k < 1 || k > 4 || w < 0 || w > 2 || !(rk > 0.001) || !(sw > 0.001) || !(r > 0.001)) return c;
    const double betaR = m.concretes[0].fcd;
    c.bound = 0.02 * rk;
    // lambda = s_K / i with i = r / 2 of the solid circle (s_K in m, r in cm).
    const double lambda = std::clamp(200 * d->hu / r, 10.0, 20.0);
    c.slenderness = (30 - lambda) * kT2[k - 1] * 0.05;
    c.core = std::numbers::pi * rk * rk * 1e-4;
    // A_w = pi d_k (pi d_sw² / 4) / s_w with d_k = 0.02 r_k m, d_sw in mm, s_w in cm.
    c.spiral = dw * dw * (0.02 * rk * std::numbers::pi * std::numbers::pi / 4 * 1e-4) / sw * kBetaW[w] * 1000;
    c.concrete = kT1[k - 1] * (2.3 * Calc15_Concrete_Area(d) - 1.4 * c.core) * betaR * 1000;
    c.steel = kT1[k - 1] * kBetaS[w] * 1000;
    c.active = true;
    return c;
}

double Confinement_Normal_Force(const Confinement_Values& c, double Ab, double betaR, double N1, double M1,
                                double f2, double N2, double M2) {
    if (!c.active) return 0.0;
    const double N = 2.1 * N1 + f2 * N2;
    if (!(N < -0.001)) return 0.0;
    const double e8 = 8 * std::fabs(2.1 * M1 + f2 * M2) / std::fabs(N);
    if (!(e8 < c.bound)) return 0.0;
    const double raise = (betaR * 1000 * (c.core - Ab) + c.slenderness * c.spiral) / 2.1 * (1 - e8 / c.bound);
    return std::max(0.0, raise);
}
