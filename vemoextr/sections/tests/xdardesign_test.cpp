// Reinforcement factor design of the reinforced rectangle with designable bars, against the
// hand calculation of the squash load.
#include "vemoextr/sections/xdardesign.h"

#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double STEEL_AREA = 4 * 3.14e-4;
const double STEEL_FORCE = 2.0 * 500000.0 / 2.381 * STEEL_AREA; // 12.56 cm2 at -2 mm/m
const double CONCRETE_FORCE = 20000.0 * 0.15;

void designable_rectangle(Test_Section& t) {
    reinforced_rectangle(t);
    Get_Querschnittsgruppe(t.q, 1)->parameters.switch_word = 1;
}

double ratio_at(Querschnitt* q, const double* f, double a, double gamma) {
    const CapacitySolverOptions tight = {1e-9, 100};
    LimitStateResult r{};
    EXPECT_EQ(Section_Limit_State(q, f, a, &tight, &r, 0), 1);
    return r.load_factor / gamma;
}

TEST(Xdardesign, SquashLoadFactor) {
    Test_Section t;
    designable_rectangle(t);
    const double f[4] = {-2000.0, 0.0, 0.0, 0.0};
    // 1.75 x 2000 = 3000 + a x 527.51 at uniform -2.
    const double want = (1.75 * 2000.0 - CONCRETE_FORCE) / STEEL_FORCE;
    EXPECT_NEAR(want, 0.9478, 1e-4);
    const DesignLimits limits = {0.0, 10.0, 0.0, 1.75};
    ReinforcementDesignResult r{};
    ASSERT_EQ(Design_Reinforcement_Factor(t.q, f, &limits, nullptr, &r), 1);
    EXPECT_EQ(r.design_status, DESIGN_FOUND);
    EXPECT_NEAR(r.factor, want, 2e-3 * want);
    EXPECT_NEAR(ratio_at(t.q, f, r.factor, 1.75), 1.0, 1e-3);
    EXPECT_GT(r.limit.evaluations, 0);
}

TEST(Xdardesign, BoundsGovern) {
    Test_Section t;
    designable_rectangle(t);
    const double f[4] = {-2000.0, 0.0, 0.0, 0.0};
    struct Case {
        double a_min, a_max;
        int32_t status;
        double factor;
    };
    // At a = 2: (3000 + 2 x 527.5) / 2000 = 2.03 > 1.75; at a = 0.5: 1.63 < 0.999 x 1.75.
    const Case cases[] = {{2.0, 10.0, DESIGN_MINIMUM_GOVERNS, 2.0},
                          {0.0, 0.5, DESIGN_NOT_REACHED, 0.5},
                          {-1.0, 0.5, DESIGN_NOT_REACHED, 0.5},
                          {3.0, 1.0, DESIGN_MINIMUM_GOVERNS, 3.0}};
    for (const Case& c : cases) {
        const DesignLimits limits = {c.a_min, c.a_max, 0.0, 1.75};
        ReinforcementDesignResult r{};
        Design_Reinforcement_Factor(t.q, f, &limits, nullptr, &r);
        EXPECT_EQ(r.design_status, c.status) << c.a_min << " " << c.a_max;
        EXPECT_NEAR(r.factor, c.factor, 1e-3 * c.factor) << c.a_min << " " << c.a_max;
    }
}

TEST(Xdardesign, RatioWithinTheBandAtTheLargestFactor) {
    Test_Section t;
    designable_rectangle(t);
    const double f[4] = {-2000.0, 0.0, 0.0, 0.0};
    const double lambda = (CONCRETE_FORCE + STEEL_FORCE) / 2000.0;
    const DesignLimits limits = {0.0, 1.0, 0.0, lambda / 1.0005};
    ReinforcementDesignResult r{};
    ASSERT_EQ(Design_Reinforcement_Factor(t.q, f, &limits, nullptr, &r), 1);
    EXPECT_EQ(r.design_status, DESIGN_FOUND);
    EXPECT_EQ(r.factor, 1.0);
}

// Without a given safety factor the steel strain decides: uniform -2 gives 2.1.
TEST(Xdardesign, SafetyFactorFromTheSteelStrain) {
    Test_Section t;
    designable_rectangle(t);
    const double f[4] = {-2000.0, 0.0, 0.0, 0.0};
    const DesignLimits limits = {0.0, 10.0, 0.0, 0.0};
    ReinforcementDesignResult r{};
    ASSERT_EQ(Design_Reinforcement_Factor(t.q, f, &limits, nullptr, &r), 1);
    const double want = (2.1 * 2000.0 - CONCRETE_FORCE) / STEEL_FORCE;
    EXPECT_NEAR(r.factor, want, 2e-3 * want);
}

// Bending: the factor found carries the forces with gamma.
TEST(Xdardesign, BendingDesignReachesGamma) {
    Test_Section t;
    designable_rectangle(t);
    const double f[4] = {-200.0, 150.0, 0.0, 0.0};
    const DesignLimits limits = {0.0, 10.0, 0.0, 1.75};
    ReinforcementDesignResult r{};
    ASSERT_EQ(Design_Reinforcement_Factor(t.q, f, &limits, nullptr, &r), 1);
    ASSERT_EQ(r.design_status, DESIGN_FOUND);
    EXPECT_GT(r.factor, 0.0);
    EXPECT_NEAR(ratio_at(t.q, f, r.factor, 1.75), 1.0, 2e-3);
}

TEST(Xdardesign, BadInput) {
    Test_Section t;
    designable_rectangle(t);
    const double f[4] = {-2000.0, 0.0, 0.0, 0.0};
    const DesignLimits limits = {0.0, 10.0, 0.0, 1.75};
    ReinforcementDesignResult r{};
    EXPECT_EQ(Design_Reinforcement_Factor(nullptr, f, &limits, nullptr, &r), 0);
    EXPECT_EQ(r.limit.status, 1);
    EXPECT_EQ(Design_Reinforcement_Factor(t.q, nullptr, &limits, nullptr, &r), 0);
    EXPECT_EQ(Design_Reinforcement_Factor(t.q, f, nullptr, nullptr, &r), 0);
    EXPECT_EQ(Design_Reinforcement_Factor(t.q, f, &limits, nullptr, nullptr), 0);
    Test_Section empty;
    EXPECT_EQ(Design_Reinforcement_Factor(empty.q, f, &limits, nullptr, &r), 0);
    EXPECT_EQ(r.design_status, DESIGN_LIMIT_FAILED);
}

} // namespace
