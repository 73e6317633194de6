// Minimum reinforcement: the raise against the capacity of the minimum layout.
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainmin.h"

#include <gtest/gtest.h>

namespace {

StrainSolverContext slab(double percent) {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    c.minReinforcementPercent = percent;
    return c;
}

const double depths[3] = {0.03, 0.16, 0.1};

TEST(MinimumReinforcement, NothingToDo) {
    LayerDesignResult r{};
    // No minimum.
    StrainSolverContext c = slab(0.0);
    double areas[2] = {0.0, 0.0};
    EXPECT_EQ(Apply_Minimum_Reinforcement(&c, areas, depths, 0, 1, 2, 0.0, 50.0, 0, 0.0, &r), 0);
    EXPECT_EQ(areas[1], 0.0);
    // A provided ratio equal to the minimum (extra bars count): unchanged, no strain state.
    c = slab(0.5);
    c.extraBarCount = 1;
    c.extraBarArea[0] = 2e-4;
    c.extraBarDepth[0] = 0.1;
    double given[2] = {3e-4, 5e-4};
    r.epsTop = 7.0;
    EXPECT_EQ(Apply_Minimum_Reinforcement(&c, given, depths, 0, 1, 2, 0.0, 50.0, 0, 0.0, &r), 0);
    EXPECT_EQ(given[0], 3e-4);
    EXPECT_EQ(given[1], 5e-4);
    EXPECT_EQ(r.epsTop, 7.0);
    EXPECT_EQ(r.flags, 0);
}

TEST(MinimumReinforcement, RaiseToTheScaledRatio) {
    struct Case {
        double M;
        int count, lawFlag;
        double w[3]; // shares of the raised area
    } cases[] = {{5.0, 2, 0, {0.0, 1.0}},       // no steel, M > 0: the bar for positive moments
                 {-5.0, 2, 0, {1.0, 0.0}},      // M < 0: the bar for negative moments
                 {5.0, 3, 1, {1.0 / 3, 1.0 / 3, 1.0 / 3}}}; // the general law: equal shares
    for (const Case& k : cases) {
        StrainSolverContext c = slab(0.5);
        LayerDesignResult r{};
        double areas[3] = {0.0, 0.0, 0.0};
        const int code = Apply_Minimum_Reinforcement(&c, areas, depths, 0, 1, k.count, 0.0, k.M, k.lawFlag, 0.0, &r);
        EXPECT_EQ(code, 0) << k.M;
        EXPECT_EQ(r.flags, 1);
        // The trial layout of 10 cm² and its capacity give the scaled ratio.
        double trial[3], lambda, top, bottom;
        for (int j = 0; j < k.count; j++) trial[j] = k.w[j] * 1e-3;
        ASSERT_EQ(Solve_Strain_State(&c, trial, depths, k.count, 0.0, k.M, k.lawFlag, &lambda, &top, &bottom), 0);
        const double zT = k.M >= 0.0 ? 0.16 : 0.03;
        const double g = Variable_Safety_Factor(top + (bottom - top) * zT / 0.2);
        const double A = 0.005 * g / lambda * 0.2;
        for (int j = 0; j < k.count; j++) EXPECT_NEAR(areas[j], k.w[j] * A, 1e-12) << k.M << " " << j;
        // The capacity grows less than in proportion with the area: the raised layout, smaller than
        // the trial one, keeps at least the factor of the trial plane.
        EXPECT_GE(r.safetyFactor, g) << k.M;
        EXPECT_LT(r.safetyFactor, 1.2 * g) << k.M;
        EXPECT_NEAR(r.epsUpperLayer, r.epsTop + (r.epsBottom - r.epsTop) * 0.15, 1e-12);
    }
}

} // namespace
