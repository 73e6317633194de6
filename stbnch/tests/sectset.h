// Material set and hand calculation of the serviceability-check tests: C30/37 with the
// parabola-rectangle law (f_cd = 20 MN/m², -2 / -3.5 per mille, n = 2, no tension) and B500
// (f_yd = 434.8, E_s = 200000, no hardening) in both layers; the cracked rectangle solved by
// nested bisection on strip sums, independent of the strain solver.
#pragma once

#include "vemoextr/annex/nadec2.h"
#include "stbmat.h"

#include <algorithm>
#include <cmath>

struct SectSet {
    Concrete_Material concrete{};
    Steel_Material steels[2]{};
    NadEc2Params annex{};
    Material_Set set{};

    SectSet() {
        set.newerCode = 1;
        set.en1992_1_1 = 1;
        set.gamma_c = 1.5;
        set.gamma_s = 1.15;
        NAD_EC2_Defaults(4, &annex);
        concrete.classIndex = 9;
        concrete.fck = 30;
        concrete.fctm = 2.9;
        concrete.fcd = 20;
        concrete.Ecm = 33000;
        concrete.eps_c2 = -2;
        concrete.eps_cu = -3.5;
        concrete.n = 2;
        concrete.eta1 = 1;
        for (Steel_Material& s : steels) {
            s.classIndex = 4;
            s.fyk = 500;
            s.fyd = s.ftd = 500 / 1.15;
            s.eps_su = 25;
            s.eps_lim = 25;
            s.Es = 200000;
        }
        set.concreteCount = 1;
        set.steelCount = 2;
        set.concretes = &concrete;
        set.steels = steels;
        set.annex = &annex;
    }
    SectSet(const SectSet&) = delete;
    SectSet& operator=(const SectSet&) = delete;
};

// Cracked rectangle b x h (cm) with A1 at h - d1 (bottom) and A2 at d2 (top), cm²; N kN,
// M kNm about mid-depth. Edge strains plain, tension positive.
struct HandRectangle {
    double b, h, d1, d2, A1, A2;
    double fcd = 20, fyd = 500 / 1.15, Es = 200000;

    double Concrete(double eps) const { // MN/m²
        if (eps >= 0) return 0;
        if (eps <= -0.002) return -fcd;
        return -fcd * (1 - std::pow(1 - eps / -0.002, 2));
    }
    double Steel(double eps) const { return std::clamp(Es * eps, -fyd, fyd); }
    // Forces (kN, kNm) of the plane through top strain et and curvature k (per m).
    void Forces(double et, double k, double* N, double* M) const {
        const int n = 800;
        const double H = h / 100, B = b / 100, dz = H / n;
        double Nc = 0, Mc = 0;
        for (int i = 0; i < n; ++i) {
            double z = (i + 0.5) * dz;
            double s = Concrete(et + k * z) * 1000 * B * dz;
            Nc += s;
            Mc += s * (z - H / 2);
        }
        double z1 = (h - d1) / 100, z2 = d2 / 100;
        double s1 = Steel(et + k * z1) * 1000 * A1 * 1e-4, s2 = Steel(et + k * z2) * 1000 * A2 * 1e-4;
        *N = Nc + s1 + s2;
        *M = Mc + s1 * (z1 - H / 2) + s2 * (z2 - H / 2);
    }
    // Top strain with N for curvature k.
    double Top_For(double N, double k) const {
        double lo = -0.01, hi = 0.01;
        for (int it = 0; it < 60; ++it) {
            double mid = 0.5 * (lo + hi), n, m;
            Forces(mid, k, &n, &m);
            (n < N ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }
    void Solve(double N, double M, double* top, double* bottom) const {
        double lo = 0, hi = 0.05;
        for (int it = 0; it < 60; ++it) {
            double k = 0.5 * (lo + hi), n, m;
            Forces(Top_For(N, k), k, &n, &m);
            (m < M ? lo : hi) = k;
        }
        double k = 0.5 * (lo + hi);
        *top = Top_For(N, k);
        *bottom = *top + k * h / 100;
    }
    double Zone_mm(double N, double M) const {
        double t, b2;
        Solve(N, M, &t, &b2);
        return 10 * h * std::fabs(t) / (std::fabs(t) + b2);
    }
};
