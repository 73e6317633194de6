// Ultimate-limit design of reinforced-concrete sections, against equilibrium searches written
// here on the ultimate planes (midpoint integration of the parabola-rectangle law, bilinear
// steel), independent of the solver's integrals and walks.
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainctx.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainlimit.h"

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

namespace {

TEST(LimitState, NegativeAreaTrialsAndRequiredFactors) {
    struct Trial {
        double A1, A2, t1, t2;
    } trials[] = {{-2.0, 5.0, 0.0, 7.0}, {-5.0, -2.0, 0.0, 3.0}, {4.0, -1.0, 5.0, 0.0}, {-3.0, -5.0, 2.0, 0.0}};
    for (const Trial& t : trials) {
        double a, b;
        Negative_Area_Trial(t.A1 * 1e-4, t.A2 * 1e-4, &a, &b);
        EXPECT_NEAR(a * 1e4, t.t1, 1e-12) << t.A1 << " " << t.A2;
        EXPECT_NEAR(b * 1e4, t.t2, 1e-12) << t.A1 << " " << t.A2;
    }
    struct Factor {
        double gamma, eps, required;
    } factors[] = {{1.4, 0.001, 1.395}, {0.0, 0.0015, 1.92}, {0.0, -0.0001, 2.095}, {0.0, 0.003, 1.745},
                   {0.0, 0.0, 2.095}, {-2.0, 0.004, -2.005}};
    for (const Factor& f : factors) EXPECT_NEAR(Required_Safety_Factor(f.gamma, f.eps), f.required, 1e-12) << f.eps;
}

// Forces of the two layers and the extra bars of c for the result's plane.
void forces_of(const StrainSolverContext& c, const LayerDesignResult& r, double* N, double* M) {
    ASSERT_EQ(Section_Forces_Two_Layers(&c, r.areaUpper, r.areaLower, r.epsTop, r.epsBottom, 0, N, M), 1);
}

TEST(LimitState, GroupPlaneShortOfThreePerMilleGoesOnToTheScans) {
    // The auxiliary strain 1.5 per mille lets the layer-group plane fall below 3 per mille, where
    // the factor exceeds 1.75: the design found carries the load at its plane's own factor.
    for (double M : {100.0, 150.0}) {
        StrainSolverContext c = slab();
        c.steelLower.epsAuxT = c.steelUpper.epsAuxT = 0.0015;
        LayerDesignResult r{};
        ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, M, 0.0, 0, &r), 0) << M;
        const double g = Variable_Safety_Factor(r.epsLowerLayer);
        EXPECT_GE(r.safetyFactor, g - 1e-12) << M;
        double Nr, Mr;
        forces_of(c, r, &Nr, &Mr);
        EXPECT_NEAR(Nr, 0.0, 1e-3 * r.safetyFactor * M) << M;
        EXPECT_NEAR(Mr, r.safetyFactor * M, 1e-3 * r.safetyFactor * M) << M;
        EXPECT_GE(r.areaUpper, -1e-6);
        EXPECT_GE(r.areaLower, -1e-6);
    }
}

TEST(LimitState, RectangleAfterCircleKeepsItsLeverArm) {
    StrainSolverContext k = circle();
    LayerDesignResult r{};
    ASSERT_EQ(Solve_Limit_Strain_State(&k, 0.0, 150.0, 1.75, 3, &r), 0);
    // The circle's tension resultant, from the bars on the line of its plane (bilinear steel).
    const double* depths = nullptr;
    const int n = Ring_Bars(&depths);
    ASSERT_EQ(n, 32);
    double F = 0.0, Fz = 0.0;
    for (int i = 0; i < n; i++) {
        const double e = r.epsTop + (r.epsBottom - r.epsTop) * depths[i] / k.height;
        const double f = steel_stress(e) * r.areaTotal / n;
        if (f > 0.0) {
            F += f;
            Fz += f * depths[i];
        }
    }
    EXPECT_NEAR(r.tensionForceDepth, Fz / F - (k.height / 2.0 - 0.3), 1e-9);
    StrainSolverContext c = slab();
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 50.0, 0.0, 0, &r), 0);
    EXPECT_DOUBLE_EQ(r.tensionForceDepth, 0.16);
}

TEST(LimitState, RingsFollowTheInnerShare) {
    struct Case {
        int mode;
        double share;
        int bars;
        double stored;
    } cases[] = {{3, 1.0, 64, 1.0}, {3, 0.5, 48, 0.5}, {3, 0.01, 32, 0.0}, {3, 0.0, 32, 0.0}, {2, 0.5, 32, 0.0}};
    for (const Case& k : cases) {
        StrainSolverContext c = circle();
        c.innerRingRadius = 0.15;
        c.innerRingShare = k.share;
        LayerDesignResult r{};
        const int code = Solve_Limit_Strain_State(&c, -200.0, 100.0, 1.75, k.mode, &r);
        EXPECT_LE(code, 0) << k.share;
        EXPECT_EQ(Ring_Bars(nullptr), k.bars) << k.share;
        EXPECT_EQ(r.innerRingShare, k.stored) << k.share;
        EXPECT_TRUE(c.workCopyFlags & 4);
        EXPECT_DOUBLE_EQ(c.upperLayerDepth, c.centroidDepth - 0.25);
        EXPECT_DOUBLE_EQ(c.lowerLayerDepth, c.centroidDepth + 0.25);
        EXPECT_EQ(r.areaUpper, 0.0);
        EXPECT_EQ(r.areaLower, 0.0);
    }
    // Radii given the wrong way round are ordered.
    StrainSolverContext c = circle();
    c.ringRadius = 0.15;
    c.innerRingRadius = 0.25;
    c.innerRingShare = 1.0;
    LayerDesignResult r{};
    Solve_Limit_Strain_State(&c, -200.0, 100.0, 1.75, 3, &r);
    EXPECT_EQ(c.ringRadius, 0.25);
    EXPECT_EQ(c.innerRingRadius, 0.15);
}

TEST(LimitState, RingsAreReusedUntilTheFlagIsCleared) {
    StrainSolverContext c = circle();
    LayerDesignResult a{}, b{};
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 150.0, 1.75, 3, &a), 0);
    c.ringRadius = 0.2; // not read again while the rings stand
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 150.0, 1.75, 3, &b), 0);
    EXPECT_EQ(a.areaTotal, b.areaTotal);
    c.workCopyFlags = 0;
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 150.0, 1.75, 3, &b), 0);
    EXPECT_GT(b.areaTotal, a.areaTotal * 1.05); // bars nearer the axis need more steel
}

TEST(LimitState, OuterRingLimitRaisesTheShare) {
    StrainSolverContext c = circle();
    c.innerRingRadius = 0.15;
    c.innerRingShare = 0.5;
    LayerDesignResult r{};
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 150.0, 1.75, 3, &r), 0);
    const double T = r.areaTotal;
    const double outer = T - T / (1.0 / 0.5 + 1.0); // the inner ring takes T / (1/s + 1)

    // A limit just above the outer part changes nothing.
    c.workCopyFlags = 0;
    c.outerRingAreaLimit = outer * 1.001;
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 150.0, 1.75, 3, &r), 0);
    EXPECT_EQ(c.innerRingShare, 0.5);
    EXPECT_NEAR(r.areaTotal, T, 1e-15);

    // Just below: the share rises until the outer part fits.
    c.workCopyFlags = 0;
    c.outerRingAreaLimit = outer * 0.9;
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 150.0, 1.75, 3, &r), 0);
    EXPECT_GT(c.innerRingShare, 0.5);
    const double s = r.innerRingShare;
    ASSERT_GT(s, 0.5);
    EXPECT_LE(r.areaTotal - r.areaTotal / (1.0 / s + 1.0), c.outerRingAreaLimit * (1.0 + 1e-12));

    // A limit that even a full inner ring cannot keep: code 2 and the failure pattern.
    c.workCopyFlags = 0;
    c.innerRingShare = 0.5;
    c.outerRingAreaLimit = outer * 0.01;
    EXPECT_EQ(Solve_Limit_Strain_State(&c, 0.0, 150.0, 1.75, 3, &r), 2);
    EXPECT_EQ(r.areaTotal, -1.0);
    EXPECT_EQ(r.tensionForceDepth, -1.0);
    EXPECT_FALSE(c.workCopyFlags & 4);
}

TEST(LimitState, ExtraBarsAndTheRetryWithoutThem) {
    // Extra bars that help: the first design stays and reports them with their areas.
    StrainSolverContext c = slab();
    c.extraBarCount = 1;
    c.extraBarArea[0] = 5e-4;
    c.extraBarDepth[0] = 0.16;
    LayerDesignResult r{};
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 50.0, 0.0, 0, &r), 0);
    const HandDesign d = hand_design(slab_hand({0.16}), 0.0, 50.0, 0.0);
    EXPECT_NEAR(r.areaLower, d.area - 5e-4, 0.005 * d.area);
    EXPECT_EQ(r.extraBarCount, 1);
    EXPECT_EQ(r.extraBarArea[0], 5e-4);
    EXPECT_EQ(r.extraBarDepth[0], 0.16);

    // An extra bar at the bottom so large that the design with it misses the safety factor: the
    // retry without it is the plain design, with code -3 and the extra bar reported at area 0.
    StrainSolverContext plain = slab();
    LayerDesignResult p{};
    ASSERT_EQ(Solve_Limit_Strain_State(&plain, 0.0, 5.0, 0.0, 0, &p), 0);
    c.extraBarArea[0] = 1e-3;
    c.extraBarDepth[0] = 0.19;
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 5.0, 0.0, 0, &r), -3);
    EXPECT_EQ(r.areaLower, p.areaLower);
    EXPECT_EQ(r.areaUpper, p.areaUpper);
    EXPECT_EQ(r.tensionForceDepth, 0.16);
    EXPECT_EQ(r.extraBarCount, 1);
    EXPECT_EQ(r.extraBarArea[0], 0.0);
    EXPECT_EQ(r.extraBarDepth[0], 0.19);

    // A heavy extra bar in the compression zone: both designs succeed, the retry needs less and
    // replaces the first (code 0, extra bar at area 0).
    c.extraBarArea[0] = 2e-2;
    c.extraBarDepth[0] = 0.03;
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 50.0, 0.0, 0, &r), 0);
    EXPECT_NEAR(r.areaLower, d.area, 0.005 * d.area);
    EXPECT_EQ(r.extraBarArea[0], 0.0);
}

TEST(LimitState, MinimumReinforcementOfTheDesign) {
    StrainSolverContext c = slab();
    c.minReinforcementPercent = 0.5; // 10 cm² on the strip
    LayerDesignResult r{};
    const int code = Solve_Limit_Strain_State(&c, 0.0, 5.0, 0.0, 0, &r);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(r.flags & 1);
    // The minimum layout (all of it in the lower layer, where the design put its steel) scaled
    // by the safety factor over its capacity factor.
    const double areas[2] = {0.0, 1e-3}, depths[2] = {0.03, 0.16};
    double lambda, top, bottom;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 2, 0.0, 5.0, 0, &lambda, &top, &bottom), 0);
    const double g = Variable_Safety_Factor(top + (bottom - top) * 0.16 / 0.2);
    EXPECT_NEAR(r.areaLower, 0.005 * g / lambda * 0.2, 1e-12);
    EXPECT_EQ(r.areaUpper, 0.0);
    EXPECT_NEAR(r.areaTotal, r.areaUpper + r.areaLower, 1e-15);
    EXPECT_GE(r.safetyFactor, g - 1e-3);
    // No load: nothing designed, no minimum.
    EXPECT_EQ(Solve_Limit_Strain_State(&c, 0.0, 0.0, 0.0, 0, &r), 0);
    EXPECT_EQ(r.areaTotal, 0.0);
    EXPECT_EQ(r.flags, 0);
}

TEST(LimitState, BadInputEndsWithACodeAndNoNumbers) {
    const double nan = std::nan("");
    struct Case {
        double N, M;
        int mode;
    } cases[] = {{nan, 10.0, 0}, {0.0, INFINITY, 1}, {10.0, 10.0, 7}};
    for (const Case& k : cases) {
        StrainSolverContext c = k.mode == 3 ? circle() : slab();
        LayerDesignResult r{};
        const int code = Solve_Limit_Strain_State(&c, k.N, k.M, 0.0, k.mode, &r);
        EXPECT_GT(code, 0) << k.N << " " << k.M << " " << k.mode;
        for (double v : {r.epsTop, r.epsBottom, r.areaUpper, r.areaLower, r.areaTotal, r.safetyFactor,
                         r.concreteForceDepth, r.tensionForceDepth})
            EXPECT_TRUE(std::isfinite(v)) << k.N << " " << k.M;
        if (code != 3) {
            EXPECT_EQ(r.areaTotal, -1.0);
        }
    }
    StrainSolverContext c = slab();
    c.height = 0.0;
    LayerDesignResult r{};
    EXPECT_EQ(Solve_Limit_Strain_State(&c, 0.0, 10.0, 0.0, 0, &r), 1);
    // Both layers on the axis: no lever arm for a moment.
    c = slab();
    c.upperLayerDepth = c.lowerLayerDepth = 0.1;
    EXPECT_EQ(Solve_Limit_Strain_State(&c, 0.0, 50.0, 0.0, 0, &r), 1);
    EXPECT_EQ(r.areaUpper, -1.0);
    EXPECT_EQ(r.epsTop, 0.0);
}

} // namespace

namespace {

// The design is returned whatever its steel; the context's percentage (percentLimit) takes no
// part. Symmetric pure compression of the 1 m x 0.2 m strip at the uniform limit -2 per mille
// with the variable factor 2.1: concrete 0.2 x 17500 = 3500 kN, steel 0.002 x 210e6 = 420 000
// kN/m² below its yield, A = (2.1 x 1e6 - 3500) / 420 000 = 4.99167 m² (2496 % of the strip).
TEST(LimitState, TheDesignIsReturnedWhateverItsSteel) {
    StrainSolverContext c = slab();
    LayerDesignResult r{};
    ASSERT_LE(Solve_Limit_Strain_State(&c, -1e6, 0.0, 0.0, 1, &r), 0);
    const double A = (2.1e6 - 3500) / 420000;
    EXPECT_NEAR(r.areaTotal, A, 0.002 * A);
    EXPECT_NEAR(r.epsTop, -0.002, 1e-9);
    // The bending design of 12.435 cm² (0.62 % of the strip) under a percentage of 0.6 %.
    c.percentLimit = 0.6;
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, 50.0, 0.0, 0, &r), 0);
    EXPECT_NEAR(r.areaLower + r.areaUpper, 12.435e-4, 0.005 * 12.435e-4);
}

TEST(LimitState, FixedFactorAgainstHandDesign) {
    for (double g : {1.4, 2.0}) {
        StrainSolverContext c = slab();
        LayerDesignResult r{};
        ASSERT_EQ(Solve_Limit_Strain_State(&c, -100.0, 45.0, g, 0, &r), 0) << g;
        const HandDesign d = hand_design(slab_hand({0.16}), -100.0, 45.0, g);
        EXPECT_NEAR(r.areaLower, d.area, 0.005 * d.area) << g;
        EXPECT_NEAR(r.areaUpper, 0.0, 1e-8) << g;
        EXPECT_EQ(r.safetyFactor, g);
        EXPECT_NEAR(r.epsTop, d.top, 2e-6) << g;
    }
}

} // namespace

namespace {

TEST(LimitState, SymmetricLayersEdgeCases) {
    // The concrete alone carries the load: no area, or a few multiples of 5e-7 in all.
    StrainSolverContext c = slab();
    LayerDesignResult r{};
    ASSERT_EQ(Solve_Limit_Strain_State(&c, -1000.0, 20.0, 1.75, 1, &r), 0);
    EXPECT_LE(r.areaTotal, 100 * 5e-7);
    double lambda, top, bottom;
    ASSERT_EQ(Solve_Strain_State(&c, nullptr, nullptr, 0, -1000.0, 20.0, 1, &lambda, &top, &bottom), 0);
    EXPECT_GE(lambda, 1.75);
    // A negative moment: the hand design of the section turned upside down.
    ASSERT_EQ(Solve_Limit_Strain_State(&c, 0.0, -50.0, 1.75, 1, &r), 0);
    const HandDesign d = hand_design(slab_hand({0.03, 0.16}, true), 0.0, 50.0, 1.75);
    EXPECT_NEAR(r.areaUpper, d.area / 2, 0.005 * d.area / 2);
    EXPECT_EQ(r.areaLower, r.areaUpper);
    EXPECT_NEAR(r.epsBottom, d.top, 5e-5);
}

} // namespace
