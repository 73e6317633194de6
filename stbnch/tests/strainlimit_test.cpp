// Ultimate-limit design of reinforced-concrete sections, against equilibrium searches written
// here on the ultimate planes (midpoint integration of the parabola-rectangle law, bilinear
// steel), independent of the solver's integrals and walks.
#include "strainarea.h"
#include "strainctx.h"
#include "strainlimit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

StrainSolverContext slab() {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    return c;
}

// Section of the hand calculation: width over depth, bars, laws of the default context.
struct Hand {
    double h;
    std::function<double(double)> width;
    std::vector<double> bars; // depths of the bars, one area each
    double axis;
};

double concrete_stress(double e) { // plain strain, compression negative
    if (e >= 0.0) return 0.0;
    if (e <= -0.002) return -17500.0;
    const double r = 1.0 - e / -0.002;
    return -17500.0 * (1.0 - r * r);
}

double steel_stress(double e) { return std::max(-500000.0, std::min(500000.0, 210000000.0 * e)); }

// Concrete force and moment about the axis for the plane top -> bottom.
void concrete(const Hand& s, double top, double bottom, double* F, double* M, double* depth) {
    const int n = 20000;
    double f = 0.0, m = 0.0;
    for (int i = 0; i < n; i++) {
        const double z = (i + 0.5) * s.h / n;
        const double df = concrete_stress(top + (bottom - top) * z / s.h) * s.width(z) * s.h / n;
        f += df;
        m += df * z;
    }
    *F = f;
    *M = m - s.axis * f;
    *depth = f != 0.0 ? m / f : 0.0;
}

struct HandDesign {
    double top, bottom, area, gamma, depth;
};

// Equal bar area A and the plane on the ultimate boundary (compressed top) for which the
// section carries (gN, gM): along pivot A (lowest bar at 5 per mille, top from 0 to -3.5)
// and then pivot B (top at -3.5, lowest bar from 5 down to 0).
HandDesign hand_design(const Hand& s, double N, double M, double gammaFixed) {
    double zS = 0.0;
    for (double z : s.bars) zS = std::max(zS, z);
    auto plane = [&](double t, double* top, double* bottom) {
        const double es = t <= 1.0 ? 0.005 : 0.005 * (2.0 - t);
        *top = t <= 1.0 ? -0.0035 * t : -0.0035;
        *bottom = *top + (es - *top) * s.h / zS;
    };
    auto evaluate = [&](double t, HandDesign* d) {
        double top, bottom;
        plane(t, &top, &bottom);
        const double es = top + (bottom - top) * zS / s.h;
        const double g = gammaFixed != 0.0 ? gammaFixed : (es >= 0.003 ? 1.75 : 1.75 + (0.003 - es) * 350.0 / 3.0);
        double Fc, Mc, depth;
        concrete(s, top, bottom, &Fc, &Mc, &depth);
        double ss = 0.0, sl = 0.0;
        for (double z : s.bars) {
            const double sig = steel_stress(top + (bottom - top) * z / s.h);
            ss += sig;
            sl += sig * (z - s.axis);
        }
        const double A = (g * N - Fc) / ss;
        *d = HandDesign{top, bottom, A * s.bars.size(), g, depth};
        return Mc + A * sl - g * M;
    };
    HandDesign d{};
    double prev = evaluate(1e-6, &d), lo = 1e-6;
    for (int i = 1; i <= 2000; i++) {
        const double t = i * 2.0 / 2000;
        const double r = evaluate(t, &d);
        if ((r < 0.0) != (prev < 0.0)) {
            double hi = t, flo = prev;
            for (int k = 0; k < 100; k++) {
                const double mid = 0.5 * (lo + hi);
                const double fm = evaluate(mid, &d);
                if ((fm < 0.0) == (flo < 0.0)) {
                    lo = mid;
                    flo = fm;
                } else {
                    hi = mid;
                }
            }
            evaluate(0.5 * (lo + hi), &d);
            return d;
        }
        prev = r;
        lo = t;
    }
    ADD_FAILURE() << "hand design found no plane";
    return d;
}

Hand slab_hand(std::vector<double> bars, bool mirrored = false) {
    if (mirrored)
        for (double& z : bars) z = 0.2 - z;
    return Hand{0.2, [](double) { return 1.0; }, bars, 0.1};
}

TEST(LimitState, BendingUnsymmetricAgainstHandDesign) {
    StrainSolverContext c = slab();
    LayerDesignResult r{};
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 50.0, 0.0, 0, &r), 0);
    const HandDesign d = hand_design(slab_hand({0.16}), 0.0, 50.0, 0.0);
    EXPECT_NEAR(d.area * 1e4, 12.435, 0.01);
    EXPECT_NEAR(d.top * 1e3, -2.284, 0.002);
    EXPECT_NEAR(r.areaLower, d.area, 0.005 * d.area);
    EXPECT_NEAR(r.areaUpper, 0.0, 1e-8);
    EXPECT_NEAR(r.safetyFactor, 1.75, 1e-12);
    EXPECT_NEAR(r.epsTop, d.top, 2e-6);
    EXPECT_NEAR(r.epsLowerLayer, 0.005, 1e-9);
    EXPECT_NEAR(r.concreteForceDepth, d.depth, 1e-4);
    EXPECT_NEAR(r.concreteForceDepth, 0.0193, 1e-4);
    EXPECT_NEAR(r.tensionForceDepth, 0.16, 1e-12);

    // The negative moment: the upper layer carries the tension, 0.17 below the compressed edge.
    LayerDesignResult n{};
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, -50.0, 0.0, 0, &n), 0);
    const HandDesign m = hand_design(slab_hand({0.03}, true), 0.0, 50.0, 0.0);
    EXPECT_NEAR(n.areaUpper, m.area, 0.005 * m.area);
    EXPECT_NEAR(n.areaLower, 0.0, 1e-8);
    EXPECT_NEAR(n.epsBottom, m.top, 2e-6);
    EXPECT_NEAR(n.epsUpperLayer, 0.005, 1e-9);
    EXPECT_NEAR(n.tensionForceDepth, 0.03, 1e-12);
    EXPECT_NEAR(n.concreteForceDepth, 0.2 - m.depth, 1e-4);
}

TEST(LimitState, TensionBetweenTheLayersByTheLeverRule) {
    StrainSolverContext c = slab();
    LayerDesignResult r{};
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 100.0, 0.0, 0.0, 0, &r), 0);
    EXPECT_NEAR(r.safetyFactor, 1.75, 1e-12);
    EXPECT_NEAR(r.areaUpper, 175.0 / 500000.0 * 0.06 / 0.13, 1e-10);
    EXPECT_NEAR(r.areaLower, 175.0 / 500000.0 * 0.07 / 0.13, 1e-10);
    EXPECT_NEAR(r.areaUpper * 1e4, 1.615, 0.001);
    EXPECT_NEAR(r.areaLower * 1e4, 1.885, 0.001);
    // Acting at the upper layer the whole force goes there.
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 100.0, -7.0, 0.0, 0, &r), 0);
    EXPECT_NEAR(r.areaUpper, 175.0 / 500000.0, 1e-10);
    EXPECT_NEAR(r.areaLower, 0.0, 1e-12);
}

TEST(LimitState, SymmetricLayersAgainstHandSearch) {
    struct Case {
        double N, M, area, top;
    } cases[] = {{-500.0, 60.0, 6.374, -3.5}, {0.0, 50.0, 12.423, -1.831}};
    for (const Case& k : cases) {
        StrainSolverContext c = slab();
        LayerDesignResult r{};
        const int code = Solve_Limit_Strain_State(&c, k.N, k.M, 1.75, 1, &r);
        const HandDesign d = hand_design(slab_hand({0.03, 0.16}), k.N, k.M, 1.75);
        EXPECT_NEAR(d.area / 2 * 1e4, k.area, 0.005 * k.area) << k.N;
        EXPECT_NEAR(d.top * 1e3, k.top, 0.002) << k.N;
        EXPECT_EQ(code, 0) << k.N;
        EXPECT_NEAR(r.areaUpper, d.area / 2, 0.005 * d.area / 2) << k.N;
        EXPECT_NEAR(r.areaLower, r.areaUpper, 1e-12) << k.N;
        EXPECT_NEAR(r.areaTotal, d.area, 0.005 * d.area) << k.N;
        EXPECT_NEAR(r.epsTop, d.top, 5e-5) << k.N;
        EXPECT_NEAR(r.epsBottom, d.bottom, 5e-5) << k.N;
    }
}

Hand circle_hand() {
    Hand s{0.6, [](double z) { return 2.0 * std::sqrt(std::max(0.0, 0.09 - (z - 0.3) * (z - 0.3))); }, {}, 0.3};
    for (int k = 0; k < 32; k++) s.bars.push_back(0.3 + 0.25 * std::sin(k * M_PI / 16.0));
    return s;
}

StrainSolverContext circle() {
    StrainSolverContext c = slab();
    Set_Circle_Section(&c, 0.3, 0.0);
    c.ringRadius = 0.25;
    c.innerRingRadius = 0.0;
    c.innerRingShare = 0.0;
    return c;
}

TEST(LimitState, CircleAgainstHandSearch) {
    struct Case {
        double N, M, total, top;
    } cases[] = {{-1000.0, 200.0, 9.39, -3.5}, {0.0, 150.0, 25.50, -1.96}};
    for (const Case& k : cases) {
        StrainSolverContext c = circle();
        LayerDesignResult r{};
        const int code = Solve_Limit_Strain_State(&c, k.N, k.M, 1.75, 3, &r);
        const HandDesign d = hand_design(circle_hand(), k.N, k.M, 1.75);
        EXPECT_NEAR(d.area * 1e4, k.total, 0.005 * k.total) << k.N;
        EXPECT_NEAR(d.top * 1e3, k.top, 0.01) << k.N;
        EXPECT_EQ(code, 0) << k.N;
        EXPECT_NEAR(r.areaTotal, d.area, 0.005 * d.area) << k.N;
        EXPECT_EQ(r.areaUpper, 0.0);
        EXPECT_EQ(r.areaLower, 0.0);
        EXPECT_NEAR(r.epsTop, d.top, 5e-5) << k.N;
    }
}

} // namespace
