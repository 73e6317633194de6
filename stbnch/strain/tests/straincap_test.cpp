// Capacity factor along a load ray, against the equilibrium of the parabola-rectangle block.
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainforce.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

StrainSolverContext slab() {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    return c;
}

// Parabola-rectangle block for the edge strain e (per mille, size): the mean stress over the
// compression zone as a share of fc, and the depth of its resultant as a share of x.
void block(double e, double* alpha, double* ka) {
    if (e <= 2.0) {
        *alpha = e / 2.0 - e * e / 12.0;
        *ka = (8.0 - e) / (4.0 * (6.0 - e));
    } else {
        *alpha = (3.0 * e - 2.0) / (3.0 * e);
        *ka = (e * (3.0 * e - 4.0) + 2.0) / (2.0 * e * (3.0 * e - 2.0));
    }
}

// Hand calculation of the slab strip (b 1.0, d 0.16, axis 0.1, fc 17500) with As at its
// yield strength and 5 per mille: for the ray (N0, M0) the edge strain e and the factor from
// C - T = -N0 lambda and T (d - 0.1) + C (0.1 - ka x) = M0 lambda, by bisection on e.
struct HandResult {
    double e, factor, nc, mc;
};
HandResult hand_capacity(double As, double N0, double M0) {
    const double fc = 17500.0, d = 0.16, T = As * 500000.0;
    auto solve = [&](double e, double* lambda, double* mc) {
        double alpha, ka;
        block(e, &alpha, &ka);
        const double x = d * e / (e + 5.0);
        const double C = fc * x * alpha;
        *mc = T * (d - 0.1) + C * (0.1 - ka * x);
        *lambda = N0 != 0.0 ? (C - T) / -N0 : *mc / M0;
        return *mc - M0 * *lambda;
    };
    double lo = 0.01, hi = 3.5, lambda, mc;
    // With N0 = 0 the residual is the axial one: C - T.
    auto residual = [&](double e) {
        if (N0 == 0.0) {
            double alpha, ka;
            block(e, &alpha, &ka);
            return fc * d * e / (e + 5.0) * alpha - T;
        }
        return solve(e, &lambda, &mc);
    };
    const bool rising = residual(hi) > residual(lo);
    for (int i = 0; i < 200; i++) {
        const double mid = 0.5 * (lo + hi);
        if ((residual(mid) > 0.0) == rising) hi = mid;
        else lo = mid;
    }
    const double e = 0.5 * (lo + hi);
    solve(e, &lambda, &mc);
    return HandResult{e, lambda, -N0 == 0.0 ? 0.0 : N0 * lambda, mc};
}

double steel_strain(double top, double bottom) { return top + (bottom - top) * 0.16 / 0.2; }

TEST(CapacityFactor, PureBendingMatchesTheHandCalculation) {
    StrainSolverContext c = slab();
    const double areas[1] = {5e-4}, depths[1] = {0.16};
    double factor, top, bottom;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, 0.0, 50.0, 0, &factor, &top, &bottom), 0);
    const HandResult h = hand_capacity(5e-4, 0.0, 50.0);
    EXPECT_NEAR(h.mc, 37.319, 1e-3); // the figures of the hand calculation itself
    EXPECT_NEAR(h.e, 1.170, 1e-3);
    EXPECT_NEAR(factor, h.mc / 50.0, 0.001 * factor);
    EXPECT_NEAR(factor, 0.7464, 0.001 * 0.7464);
    EXPECT_NEAR(top, -h.e * 0.001, 0.001 * h.e * 0.001);
    EXPECT_NEAR(steel_strain(top, bottom), 0.005, 5e-6);
}

// A lightly loaded section in pure bending: the factor is the section's capacity over the moment
// however large it is (the walk's last change of the ratio scales with the ratio, so the root
// must be refined until it holds), and a section with next to no reinforcement (as the design
// of a nearly unloaded set leaves it) carries the moment of its few bars. The capacities are
// those of the hand calculation of the strip.
TEST(CapacityFactor, PureBendingOfALightlyLoadedSection) {
    const struct {
        double As, M;
    } cases[] = {{5e-4, 0.05}, {5e-4, 1.0}, {5e-4, 5.0}, {1e-4, 0.04}, {1.4e-7, 0.01}};
    for (const auto& k : cases) {
        StrainSolverContext c = slab();
        const double areas[1] = {k.As}, depths[1] = {0.16};
        const HandResult h = hand_capacity(k.As, 0.0, k.M);
        double factor = 0, top = 0, bottom = 0;
        ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, 0.0, k.M, 0, &factor, &top, &bottom), 0)
            << "As " << k.As << " M " << k.M;
        EXPECT_NEAR(factor, h.mc / k.M, 0.002 * h.mc / k.M) << "As " << k.As << " M " << k.M;
    }
}

TEST(CapacityFactor, PureBendingOfAHeavilyReinforcedStripCrushesTheConcrete) {
    // 30 cm² at 0.16: the top reaches -3.5 per mille with the steel still elastic. With the
    // block 17/21 fc x and Es eps_s, eps_s = 3.5 (d - x) / x:
    // 17500 (17/21) x^2 = 30e-4 210e6 0.0035 (d - x).
    StrainSolverContext c = slab();
    const double As = 30e-4, d = 0.16, k = 17500.0 * 17.0 / 21.0, e = As * 210e6 * 0.0035;
    const double x = (-e + std::sqrt(e * e + 4.0 * k * e * d)) / (2.0 * k);
    const double es = 0.0035 * (d - x) / x;
    ASSERT_LT(es, 500000.0 / 210e6); // elastic indeed
    const double C = k * x, Mrd = C * (0.1 - 99.0 / 238.0 * x) + C * (d - 0.1);
    EXPECT_NEAR(Mrd, 165.68, 0.01);
    const double areas[1] = {As}, depths[1] = {d};
    double factor, top, bottom;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, 0.0, 100.0, 0, &factor, &top, &bottom), 0);
    EXPECT_NEAR(factor, Mrd / 100.0, 1e-3 * factor);
    EXPECT_NEAR(top, -0.0035, 1e-9);
    EXPECT_NEAR(steel_strain(top, bottom), es, 1e-3 * es);
}

TEST(CapacityFactor, AxialCompressionOfAnUnsymmetricSectionAgreesWithTheAngleSearch) {
    // Only a bottom layer: under a centric force the failure plane is tilted, found by the walk
    // of the pure axial case; the angle search with a tiny moment must agree with it.
    StrainSolverContext c = slab();
    const double areas[1] = {10e-4}, depths[1] = {0.16};
    double f1, t1, b1, f2, t2, b2;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, -1000.0, 0.0, 0, &f1, &t1, &b1), 0);
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, -1000.0, 1e-4, 0, &f2, &t2, &b2), 0);
    // The angle search stops within 1e-4 rad of the ray: near the top of the interaction
    // diagram that is a few tenths of a per mille of the factor.
    EXPECT_NEAR(f1, f2, 1e-3 * f1);
    EXPECT_NEAR(t1, t2, 2e-5);
    EXPECT_NEAR(b1, b2, 2e-5);
    double n, m;
    Section_Forces_For_Strains(&c, areas, depths, 1, t1, b1, 0, &n, &m);
    EXPECT_NEAR(m, 0.0, 1e-4);
    EXPECT_NEAR(n, -1000.0 * f1, 1e-2);
    EXPECT_GT(b1, t1); // the stiffer steel side needs less strain to bring the resultant to the axis
    EXPECT_GT(f1, 3.5);
    // Fully compressed: the plane turns about C, 3/7 h below the compressed top, at epsC2.
    EXPECT_NEAR(t1 + (b1 - t1) * (3.0 / 7.0), -0.002, 1e-9);
}

TEST(CapacityFactor, BendingWithCompressionMatchesTheHandCalculation) {
    StrainSolverContext c = slab();
    const double areas[1] = {5e-4}, depths[1] = {0.16};
    double factor, top, bottom;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, -10.0, 50.0, 0, &factor, &top, &bottom), 0);
    const HandResult h = hand_capacity(5e-4, -10.0, 50.0);
    EXPECT_NEAR(h.factor, 0.7590, 1e-4);
    EXPECT_NEAR(h.mc, 37.949, 1e-3);
    EXPECT_NEAR(factor, h.factor, 0.001 * h.factor);
    double n, m;
    Section_Forces_For_Strains(&c, areas, depths, 1, top, bottom, 0, &n, &m);
    EXPECT_NEAR(n, -7.590, 0.001 * 7.590);
    EXPECT_NEAR(m, 37.949, 0.001 * 37.949);
    EXPECT_NEAR(steel_strain(top, bottom), 0.005, 5e-6);
    // Twice the forces: half the factor, the same plane.
    double f2, t2, b2;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, -20.0, 100.0, 0, &f2, &t2, &b2), 0);
    EXPECT_NEAR(f2, factor / 2.0, 1e-4 * factor);
    EXPECT_NEAR(t2, top, 1e-6);
}

TEST(CapacityFactor, NegativeMomentMirrorsThePlaneOnEqualLayers) {
    StrainSolverContext c = slab();
    c.upperLayerDepth = 0.04;
    const double areas[2] = {5e-4, 5e-4}, depths[2] = {0.04, 0.16};
    double f1, t1, b1, f2, t2, b2;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 2, -10.0, 50.0, 0, &f1, &t1, &b1), 0);
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 2, -10.0, -50.0, 0, &f2, &t2, &b2), 0);
    EXPECT_NEAR(f2, f1, 1e-4 * f1);
    EXPECT_NEAR(t2, b1, 1e-6);
    EXPECT_NEAR(b2, t1, 1e-6);
    // The failure plane has the lower layer at its limit or the top at epsCu.
    const bool steel = std::fabs(steel_strain(t1, b1) - 0.005) < 1e-6, concrete = std::fabs(t1 + 0.0035) < 1e-6;
    EXPECT_TRUE(steel || concrete) << t1 << " " << b1;
    EXPECT_GT(f1, 0.0);
}

TEST(CapacityFactor, PureAxialForces) {
    StrainSolverContext c = slab();
    c.upperLayerDepth = 0.04;
    const double areas[2] = {5e-4, 5e-4}, depths[2] = {0.04, 0.16};
    double factor, top, bottom;
    // Uniform epsC2: 17500 0.2 + 2 5e-4 420000 = 3920 kN.
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 2, -1000.0, 0.0, 0, &factor, &top, &bottom), 0);
    EXPECT_NEAR(factor, 3.92, 1e-5);
    EXPECT_NEAR(top, -0.002, 1e-9);
    EXPECT_NEAR(bottom, -0.002, 1e-9);
    // Uniform tension at the limit: both layers yield, 2 5e-4 500000 = 500 kN.
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 2, 100.0, 0.0, 0, &factor, &top, &bottom), 0);
    EXPECT_NEAR(factor, 5.0, 1e-5);
}

TEST(CapacityFactor, ZeroForcesAndBareSections) {
    StrainSolverContext c = slab();
    double factor, top, bottom;
    EXPECT_EQ(Solve_Strain_State(&c, nullptr, nullptr, 0, 0.0, 0.0, 0, &factor, &top, &bottom), 0);
    EXPECT_EQ(factor, 1e100);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(bottom, 0.0);
    // No reinforcement under tension: nothing carries it.
    EXPECT_EQ(Solve_Strain_State(&c, nullptr, nullptr, 0, 100.0, 0.0, 0, &factor, &top, &bottom), 1);
    EXPECT_EQ(factor, 0.0);
    // Plain concrete under eccentric compression: the parabola-rectangle block alone.
    ASSERT_EQ(Solve_Strain_State(&c, nullptr, nullptr, 0, -1000.0, 20.0, 0, &factor, &top, &bottom), 0);
    double n, m;
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, top, bottom, 0, &n, &m);
    EXPECT_NEAR(std::atan2(m, n), std::atan2(20.0, -1000.0), 0.001);
    EXPECT_NEAR(factor, n / -1000.0, 1e-3 * factor);
    EXPECT_GT(factor, 1.0);
}

TEST(CapacityFactor, CircleUnderEccentricCompression) {
    StrainSolverContext c = slab();
    Set_Circle_Section(&c, 0.25, 0.0);
    double areas[8], depths[8];
    for (int i = 0; i < 8; i++) {
        areas[i] = 3.14e-4;
        depths[i] = c.centroidDepth - 0.2 * std::cos(i * M_PI / 4.0);
    }
    double factor, top, bottom;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 8, -1000.0, 100.0, 0, &factor, &top, &bottom), 0);
    double n, m;
    Section_Forces_For_Strains(&c, areas, depths, 8, top, bottom, 0, &n, &m);
    EXPECT_NEAR(std::atan2(m, n), std::atan2(100.0, -1000.0), 1e-3);
    EXPECT_NEAR(n / -1000.0, factor, 1e-3 * factor);
}

TEST(CapacityFactor, RefusesContextsBeyondTheArrays) {
    StrainSolverContext c = slab();
    c.extraBarCount = 51;
    double factor = 5, top = 5, bottom = 5;
    EXPECT_EQ(Solve_Strain_State(&c, nullptr, nullptr, 0, -10.0, 50.0, 0, &factor, &top, &bottom), 1);
    EXPECT_EQ(factor, 0.0);
}

} // namespace
