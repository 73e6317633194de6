#include "calc21set.h"
#include "stress21.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(StressKind21, CentricTieIsRaisedToTheTensionLimit) {
    Calc21Set t;
    Calc21_Stress& o = t.rec->stress;
    o.mode = 2, o.tension_switch = 1, o.iterate = 1, o.steel_limit = 300;
    double areas[4] = {2, 2, 2, 2};
    ASSERT_EQ(0, Calc_Stress_Reinforcement_21(t.rec.get(), t.List({{300, 0, 0}}), 0, 0, t.table, areas, t.force,
                                              t.result.data()));
    // N / (4 sigma_lim) = 300 kN / (4 x 30 kN/cm²) = 2.50 cm² per layer, reached from above in steps.
    for (double a : areas) {
        EXPECT_GE(a, 2.50);
        EXPECT_LE(a, 2.60);
    }
    for (int i = 0; i < 4; i++) {
        EXPECT_LE(Layer_Value(t.rec.get(), i, 20), 300000 * (1 + 1e-6));
        EXPECT_NEAR(Layer_Value(t.rec.get(), i, 19), 300.0 / 8e-4, 1.0); // first pass: 2 cm² each
    }
}

} // namespace
