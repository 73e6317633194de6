// Concrete and steel laws of the strain solver against hand-evaluated stresses.
#include "stbnch/strain/strainlaw.h"

#include <gtest/gtest.h>

namespace {

ConcreteLaw parabola() { return ConcreteLaw{17500.0, -0.0035, -0.002, 2.0, 0.0, 0.0, 0.0, 0.0, 0}; }

SteelLaw bst500() { return SteelLaw{500000.0, 1.0, 0.005, 0.003, 210e6, 500000.0, 1.0, 0.005, 210e6, 0}; }

TEST(StrainLaw, ConcreteStresses) {
    ConcreteLaw p = parabola();
    ConcreteLaw nl = p;
    nl.lawKind = 1;
    ConcreteLaw off = p;
    off.epsOffset = -0.0002;
    ConcreteLaw tens = p;
    tens.fct = 2000.0;
    tens.epsCtPeak = 0.0001;
    tens.epsCtLimit = 0.0003;
    struct Case {
        const char* what;
        const ConcreteLaw* law;
        double strain, stress;
    } cases[] = {
        // 17500 (1 - (1 - 0.5)^2) = 13125
        {"parabola at -1", &p, -0.001, -13125.0},
        {"parabola at epsC2", &p, -0.002, -17500.0},
        {"beyond epsC2 the constant", &p, -0.005, -17500.0},
        {"no tension", &p, 0.0001, 0.0},
        {"zero", &p, 0.0, 0.0},
        // k = 2: 0.5 (2 - 0.5) / 1 = 0.75
        {"nonlinear k 2", &nl, -0.001, -17500.0 * 0.75},
        // evaluated at -0.0001: 17500 (1 - 0.95^2) = 1706.25
        {"offset", &off, 0.0001, -1706.25},
        {"tension line", &tens, 0.00005, 1000.0},
        {"tension plateau", &tens, 0.0002, 2000.0},
        {"beyond the tension limit", &tens, 0.0004, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ConcreteLawStress(c.law, c.strain), c.stress, 1e-9) << c.what;
}

TEST(StrainLaw, SteelStresses) {
    SteelLaw s = bst500();
    SteelLaw hard = s;
    hard.kT = 1.08;
    hard.epsUT = 0.025;
    const double ey = 500000.0 / 210e6;
    struct Case {
        const char* what;
        const SteelLaw* law;
        double strain, stress;
    } cases[] = {
        {"elastic", &s, 0.002, 420000.0},
        {"yielded", &s, 0.01, 500000.0},
        {"yielded in compression", &s, -0.01, -500000.0},
        // exceeds fy by 0.004 < 0.005: rounded to two decimals it does not, so it stays elastic
        {"just below the rounding", &s, 500000.004 / 210e6, 500000.004},
        {"just above the rounding", &s, 500000.006 / 210e6, 500000.0},
        {"hardening at epsUT", &hard, 0.025, 540000.0},
        // the line runs on: 500000 + 40000 (0.05 - ey) / (0.025 - ey)
        {"hardening beyond", &hard, 0.05, 500000.0 + 40000.0 * (0.05 - ey) / (0.025 - ey)},
    };
    for (const Case& c : cases) EXPECT_NEAR(SteelLawStress(c.law, nullptr, c.strain), c.stress, 1e-6) << c.what;
}

TEST(StrainLaw, NetOfConcreteSubtractsTheConcreteStress) {
    SteelLaw s = bst500();
    s.netOfConcrete = 1;
    ConcreteLaw c = parabola();
    EXPECT_NEAR(SteelLawStress(&s, &c, -0.0035), -500000.0 + 17500.0, 1e-9);
    EXPECT_NEAR(SteelLawStress(&s, nullptr, -0.0035), -500000.0, 1e-9); // no concrete given
    s.netOfConcrete = 0;
    EXPECT_NEAR(SteelLawStress(&s, &c, -0.0035), -500000.0, 1e-9);
}

TEST(StrainLaw, UltimateStrainAtYieldWithHardeningGivesTheMarker) {
    SteelLaw s = bst500();
    s.epsUT = s.fyT / s.esT;
    s.kT = 1.1;
    EXPECT_EQ(SteelLawStress(&s, nullptr, 0.01), 1e100);
    s.kT = 1.0;
    EXPECT_EQ(SteelLawStress(&s, nullptr, 0.01), 500000.0);
    s.epsUC = s.fyC / s.esC;
    s.kC = 1.2;
    EXPECT_EQ(SteelLawStress(&s, nullptr, -0.01), -1e100);
}

} // namespace
