// Strain state for given forces: the cracked elastic section, the ultimate limits, the fallback.
#include "stbnch/strain/strainiter.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainforce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

StrainSolverContext slab() {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    return c;
}

TEST(StrainState, LinearLawMatchesTheCrackedSection) {
    // Parabola exponent 1: sigma = fc e / epsC2, Ec = 30000 / 0.002 = 15000 MN/m², alpha_e 14.
    StrainSolverContext c = slab();
    c.concrete.fc = 30000.0;
    c.concrete.n = 1.0;
    const double areas[1] = {5e-4}, depths[1] = {0.16};
    double top, bottom;
    ASSERT_EQ(Strain_Solver_Iteration(&c, areas, depths, 1, 0.0, 20.0, 0, &top, &bottom), 0);
    // b x^2 / 2 = alpha_e As (d - x): x^2 + 0.014 x - 0.00224 = 0.
    const double ae = 210000.0 / 15000.0, As = 5e-4, d = 0.16, Ec = 15e6;
    const double x = (-ae * As + std::sqrt(ae * As * ae * As + 2.0 * ae * As * d)) / 1.0;
    const double I = x * x * x / 3.0 + ae * As * (d - x) * (d - x);
    EXPECT_NEAR(x, 0.040843, 1e-6);
    EXPECT_NEAR(I, 1.22099e-4, 1e-9);
    const double kappa = 20.0 / (Ec * I);
    const double eTop = -kappa * x, eSteel = kappa * (d - x), eBottom = kappa * (0.2 - x);
    EXPECT_NEAR(eTop, -0.4460e-3, 1e-7);
    EXPECT_NEAR(eSteel, 1.3012e-3, 1e-7);
    EXPECT_NEAR(eBottom, 1.7380e-3, 1e-7);
    EXPECT_NEAR(top, eTop, 0.005 * std::fabs(eTop));
    EXPECT_NEAR(bottom, eBottom, 0.005 * eBottom);
    EXPECT_NEAR(top + (bottom - top) * 0.8, eSteel, 0.005 * eSteel);
}

TEST(StrainState, StartPlanesOfZeroForcesAndPureTension) {
    StrainSolverContext c = slab();
    const double areas[2] = {5e-4, 5e-4}, depths[2] = {0.03, 0.16};
    double top, bottom;
    // Zero forces: the start plane 0.01 epsCu carries a force, so the solve moves to a plane
    // whose forces are within the stop threshold (a residual vector shorter than 0.0025).
    ASSERT_EQ(Strain_Solver_Iteration(&c, areas, depths, 2, 0.0, 0.0, 0, &top, &bottom), 0);
    double n, m;
    Section_Forces_For_Strains(&c, areas, depths, 2, top, bottom, 0, &n, &m);
    EXPECT_LE(n * n + m * m, 6.25e-6);
    EXPECT_NEAR(top, 0.0, 1e-7);
    EXPECT_NEAR(bottom, 0.0, 1e-7);
    // Pure tension of 100 kN on 10 cm² stays elastic: the plane through both layers gives
    // forces 100 and 0, eps = 100 / (1e-3 210e6) on the centre of the two layers.
    ASSERT_EQ(Strain_Solver_Iteration(&c, areas, depths, 2, 100.0, 0.0, 0, &top, &bottom), 0);
    Section_Forces_For_Strains(&c, areas, depths, 2, top, bottom, 0, &n, &m);
    EXPECT_NEAR(n, 100.0, 0.0025);
    EXPECT_NEAR(m, 0.0, 0.0025);
}

TEST(StrainState, BeyondTheUltimateStrainsGivesCodeTwo) {
    // The plateau of the steel carries the forces on with steel strains beyond 5 per mille:
    // the plane exists but exceeds the limit.
    StrainSolverContext c = slab();
    const double areas[1] = {5e-4}, depths[1] = {0.16};
    double factor, t, b;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, 0.0, 30.0, 0, &factor, &t, &b), 0);
    const double mRd = 30.0 * factor;
    double top, bottom;
    const int code = Strain_Solver_Iteration(&c, areas, depths, 1, 0.0, mRd * 1.002, 0, &top, &bottom);
    EXPECT_EQ(code, 2);
    EXPECT_GT(top + (bottom - top) * 0.8, 1.001 * 0.005);
    // Just inside the capacity: within the limits.
    EXPECT_EQ(Strain_Solver_Iteration(&c, areas, depths, 1, 0.0, mRd * 0.99, 0, &top, &bottom), 0);
}

TEST(StrainState, LimitOfTheLowerLayerIsItsOwnLaw) {
    // Two layers with different limits: the lower layer's 5 per mille governs under positive M,
    // even when the upper law would allow 20 per mille.
    StrainSolverContext c = slab();
    c.steelUpper.epsUT = 0.02;
    c.steelUpper.epsUC = 0.02;
    const double areas[2] = {2e-4, 5e-4}, depths[2] = {0.03, 0.16};
    double factor, t, b;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 2, 0.0, 30.0, 0, &factor, &t, &b), 0);
    double top, bottom;
    EXPECT_EQ(Strain_Solver_Iteration(&c, areas, depths, 2, 0.0, 30.0 * factor * 1.003, 0, &top, &bottom), 2);
    // And the other way round: a strict upper law does not refuse a lower layer within 5 per mille.
    StrainSolverContext k = slab();
    k.steelUpper.epsUT = 0.001;
    EXPECT_EQ(Strain_Solver_Iteration(&k, areas, depths, 2, 0.0, 20.0, 0, &top, &bottom), 0);
}

TEST(StrainState, BeyondTheCapacityReturnsTheUltimatePlane) {
    StrainSolverContext c = slab();
    const double areas[1] = {5e-4}, depths[1] = {0.16};
    double factor, t, b;
    ASSERT_EQ(Solve_Strain_State(&c, areas, depths, 1, -10.0, 60.0, 0, &factor, &t, &b), 0);
    double top, bottom;
    EXPECT_EQ(Strain_Solver_Iteration(&c, areas, depths, 1, -10.0, 60.0, 0, &top, &bottom), 1);
    EXPECT_NEAR(top, t, 1e-9);
    EXPECT_NEAR(bottom, b, 1e-9);
    // Within 0.5 % of the capacity the fallback reports -1.
    const double N = -10.0 * factor * 1.003, M = 60.0 * factor * 1.003;
    EXPECT_EQ(Strain_Search_Bracketing(&c, areas, depths, 1, N, M, 0, &top, &bottom), -1);
    EXPECT_NEAR(top, t, 1e-9);
    // The iteration itself finds equilibrium on the steel's plateau beyond 5 per mille: code 2.
    EXPECT_EQ(Strain_Solver_Iteration(&c, areas, depths, 1, N, M, 0, &top, &bottom), 2);
    EXPECT_GT(top + (bottom - top) * 0.8, 1.001 * 0.005);
}

TEST(StrainState, BracketingOfPlainConcrete) {
    StrainSolverContext c = slab();
    double top, bottom, n, m;
    // Eccentric compression inside the kern-free capacity of the plain strip.
    const int code = Strain_Search_Bracketing(&c, nullptr, nullptr, 0, -1000.0, 20.0, 0, &top, &bottom);
    ASSERT_EQ(code, 0);
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, top, bottom, 0, &n, &m);
    EXPECT_NEAR(n, -1000.0, 0.003);
    EXPECT_NEAR(m, 20.0, 0.003);
    EXPECT_EQ(Strain_Solver_Iteration(&c, nullptr, nullptr, 0, -1000.0, 20.0, 0, &top, &bottom), 0);
    // Tension on plain concrete has no plane: the fallback's code 2 or 3, and no capacity plane.
    EXPECT_GE(Strain_Search_Bracketing(&c, nullptr, nullptr, 0, 100.0, 0.0, 0, &top, &bottom), 1);
    EXPECT_EQ(top, 0.0);
    EXPECT_EQ(Strain_Solver_Iteration(&c, nullptr, nullptr, 0, 100.0, 0.0, 0, &top, &bottom), 1);
}

TEST(StrainState, BracketingConvergesInsideTheCapacity) {
    StrainSolverContext c = slab();
    const double areas[2] = {3e-4, 5e-4}, depths[2] = {0.03, 0.16};
    for (int flags : {0, 0x10000}) {
        double top, bottom, n, m;
        ASSERT_EQ(Strain_Search_Bracketing(&c, areas, depths, 2, -200.0, 25.0, flags, &top, &bottom), 0);
        Section_Forces_For_Strains(&c, areas, depths, 2, top, bottom, 0, &n, &m);
        EXPECT_NEAR(n, -200.0, 0.003);
        EXPECT_NEAR(m, 25.0, 0.003);
    }
}

// Forces drawn inside the capacity of a section: every one gets its plane, within the limits,
// with forces within the solver's threshold.
void random_states_inside_capacity(const StrainSolverContext& c, const std::vector<double>& areas,
                                   const std::vector<double>& depths) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI), share(0.05, 0.95);
    const int count = int(areas.size());
    int done = 0;
    for (int k = 0; k < 400 && done < 60; k++) {
        const double a = angle(random);
        double n = 1000.0 * std::cos(a), m = 100.0 * std::sin(a), factor, t, b;
        if (Solve_Strain_State(&c, areas.data(), depths.data(), count, n, m, 0, &factor, &t, &b) != 0) continue;
        if (!(factor > 0.0) || factor > 1e50) continue;
        // The failure plane's forces point along the load, factor times as long.
        double nu, mu;
        Section_Forces_For_Strains(&c, areas.data(), depths.data(), count, t, b, 0, &nu, &mu);
        EXPECT_NEAR(std::atan2(n * mu - m * nu, n * nu + m * mu), 0.0, 2e-4);
        EXPECT_NEAR(std::hypot(nu, mu), factor * std::hypot(n, m), 1e-3 * factor * std::hypot(n, m));
        const double s = share(random) * factor;
        n *= s;
        m *= s;
        double top, bottom, nc, mc;
        const int code = Strain_Solver_Iteration(&c, areas.data(), depths.data(), count, n, m, 0, &top, &bottom);
        EXPECT_EQ(code, 0) << n << " " << m;
        Section_Forces_For_Strains(&c, areas.data(), depths.data(), count, top, bottom, 0, &nc, &mc);
        EXPECT_NEAR(nc, n, 0.01) << m;
        EXPECT_NEAR(mc, m, 0.01) << n;
        done++;
    }
    EXPECT_EQ(done, 60);
}

TEST(StrainState, RandomForcesInsideTheCapacity) {
    StrainSolverContext c = slab();
    random_states_inside_capacity(c, {5e-4, 5e-4}, {0.03, 0.16});
    Set_Circle_Section(&c, 0.3, 0.0);
    std::vector<double> areas, depths;
    for (int i = 0; i < 12; i++) {
        areas.push_back(2.01e-4);
        depths.push_back(c.centroidDepth - 0.25 * std::cos(i * M_PI / 6.0));
    }
    random_states_inside_capacity(c, areas, depths);
}

TEST(StrainState, RandomForcesBeyondTheCapacityAreNeverAccepted) {
    // Without concrete tension the ultimate planes bound every state: forces 2 % to 200 % above
    // the capacity never come back as an admissible plane.
    StrainSolverContext c = slab();
    const double areas[2] = {5e-4, 5e-4}, depths[2] = {0.03, 0.16};
    std::mt19937 random(9);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI), share(1.02, 3.0);
    int done = 0;
    for (int k = 0; k < 100 && done < 20; k++) {
        const double a = angle(random);
        double n = 1000.0 * std::cos(a), m = 100.0 * std::sin(a), factor, t, b;
        if (Solve_Strain_State(&c, areas, depths, 2, n, m, 0, &factor, &t, &b) != 0 || !(factor > 0.0)) continue;
        const double s = share(random) * factor;
        double top, bottom;
        const int code = Strain_Solver_Iteration(&c, areas, depths, 2, n * s, m * s, 0, &top, &bottom);
        EXPECT_TRUE(code == 1 || code == 2) << code << " " << n * s << " " << m * s;
        done++;
    }
    EXPECT_EQ(done, 20);
}

TEST(StrainState, RefusesMoreBarsThanTheArraysHold) {
    StrainSolverContext c = slab();
    double areas[65] = {}, depths[65] = {};
    double top = 1, bottom = 1;
    EXPECT_EQ(Strain_Solver_Iteration(&c, areas, depths, 65, 0.0, 10.0, 0, &top, &bottom), 3);
    EXPECT_EQ(top, 0.0);
    c.extraBarCount = 51;
    EXPECT_EQ(Strain_Solver_Iteration(&c, nullptr, nullptr, 0, 0.0, 10.0, 0, &top, &bottom), 3);
    EXPECT_EQ(Strain_Search_Bracketing(&c, nullptr, nullptr, 0, 0.0, 10.0, 0, &top, &bottom), 2);
}

TEST(StrainState, RefusesMeaninglessNumbers) {
    const double nan = std::nan("");
    struct Case {
        const char* what;
        double N, M, epsCu, epsC2;
    } cases[] = {
        {"N not a number", nan, 10.0, -0.0035, -0.002},
        {"M infinite", -10.0, INFINITY, -0.0035, -0.002},
        {"epsCu 0", -10.0, 10.0, 0.0, -0.002},
        {"epsC2 positive", -10.0, 10.0, -0.0035, 0.002},
    };
    for (const Case& k : cases) {
        StrainSolverContext c = slab();
        c.concrete.epsCu = k.epsCu;
        c.concrete.epsC2 = k.epsC2;
        const double areas[1] = {5e-4}, depths[1] = {0.16};
        double top = 1, bottom = 1, factor = 1;
        EXPECT_EQ(Strain_Solver_Iteration(&c, areas, depths, 1, k.N, k.M, 0, &top, &bottom), 3) << k.what;
        EXPECT_EQ(top, 0.0) << k.what;
        EXPECT_EQ(Solve_Strain_State(&c, areas, depths, 1, k.N, k.M, 0, &factor, &top, &bottom), 1) << k.what;
        EXPECT_EQ(factor, 0.0) << k.what;
    }
}

} // namespace
