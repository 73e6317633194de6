#include "calc21set.h"
#include "fatigue21.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct FatigueSet : Calc21Set {
    FatigueSet() {
        Calc21_Fatigue& o = rec->fatigue;
        o.list_mode = 2, o.steel = 1, o.iterate = 1;
        o.gamma_s_fat = 1.15, o.gamma_c_fat = 1.5;
        o.delta_sigma_rsk = 175;
        annex.k1_fatigue = 1.0; // German annex
        annex.alpha_cc = 0.85;
        concrete.alpha_cc = 0.7; // changed only during the call
    }
    int Run(Calc21_Force_List* l, double* areas) {
        return Calc_Fatigue_Reinforcement_21(rec.get(), l, 0, 0, table, areas, force, result.data());
    }
    void ExpectFactorsRestored() {
        EXPECT_EQ(1.5, rec->materials.gamma_c);
        EXPECT_EQ(1.15, rec->materials.gamma_s);
        EXPECT_EQ(0.7, concrete.alpha_cc);
    }
};

TEST(FatigueKind21, SteelRangeRaisesTheLayers) {
    FatigueSet t;
    t.rec->fatigue.iterate = 2; // one raising step
    t.rec->materials.gamma_s = 1.15;
    double areas[4] = {2, 2, 2, 2};
    // 60 and 300 kN on 8 cm²: 75 and 375 MN/m², range 300; r = 300 / (175 / 1.15) = 1.971 > 1.21
    // in pass 0: the factor 1.1.
    ASSERT_EQ(0, t.Run(t.List({{60, 0, 0}, {300, 0, 0}}), areas));
    for (double a : areas) EXPECT_NEAR(a, 2.2, 1e-9);
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(Layer_Value(t.rec.get(), i, 15), 375000, 1.0);
        EXPECT_NEAR(Layer_Value(t.rec.get(), i, 16), 75000, 1.0);
    }
    t.ExpectFactorsRestored();
    // Raised until the range holds: sum A_s >= 240 kN / (175 / 1.15 MN/m²) = 15.77 cm².
    t.rec->fatigue.iterate = 1;
    double more[4] = {2, 2, 2, 2};
    ASSERT_EQ(0, t.Run(t.List({{60, 0, 0}, {300, 0, 0}}), more));
    const double need = 240.0 / (175.0 / 1.15 * 0.1) / 4;
    for (double a : more) {
        EXPECT_GE(a, need * (1 - 1e-6));
        EXPECT_LE(a, need * 1.06);
    }
    t.ExpectFactorsRestored();
}

TEST(FatigueKind21, OneCombinationAndTwoEqualOnes) {
    FatigueSet t;
    double areas[4] = {2, 2, 2, 2};
    EXPECT_EQ(1, t.Run(t.List({{60, 0, 0}}), areas));
    EXPECT_EQ(-1, t.rec->fatigue.a_sw_required);
    t.ExpectFactorsRestored();
    EXPECT_EQ(0, t.Run(t.List({{300, 0, 0}, {300, 0.0005, 0}}), areas));
    EXPECT_EQ(2, areas[0]);
    EXPECT_EQ(0, Layer_Value(t.rec.get(), 0, 17));
    t.ExpectFactorsRestored();
    t.rec->fatigue.list_mode = 0; // not made
    EXPECT_EQ(0, t.Run(t.List({{60, 0, 0}, {300, 0, 0}}), areas));
    EXPECT_EQ(-3, t.rec->fatigue.status);
    t.ExpectFactorsRestored();
}

TEST(FatigueKind21, ConcreteUnderCyclicCompression) {
    FatigueSet t;
    Calc21_Fatigue& o = t.rec->fatigue;
    o.steel = 0, o.concrete = 1, o.concrete_method = 0;
    double areas[4] = {0, 0, 0, 0};
    // Plain 30 x 50, -900 / -1800 kN: sigma -6 / -12 MN/m²; f_cd,fat = 1.0 x 1 x 17 x (1 - 30/250).
    ASSERT_EQ(0, t.Run(t.List({{-900, 0, 0}, {-1800, 0, 0}}), areas));
    const double fcdFat = 1.0 * 0.85 * 30 / 1.5 * (1 - 30.0 / 250);
    EXPECT_NEAR(o.f_cd_fat, 14.96, 1e-9);
    EXPECT_NEAR(o.concrete_ratio, 12 / fcdFat + 3.0 / 7.0 * std::sqrt(0.5), 1e-5); // 1.105
    // With a zero combination sigma_1 = 0: E = 0.001 (-sigma_2) / f + 3/7 at 1.0005 is written 1.
    const double N = -(1.0005 - 3.0 / 7.0) * fcdFat * 1000 * 0.15;
    ASSERT_EQ(0, t.Run(t.List({{N, 0, 0}, {0, 0, 0}}), areas));
    EXPECT_EQ(1.0, o.concrete_ratio);
    t.ExpectFactorsRestored();
}

TEST(FatigueKind21, SimplifiedConcreteLimitIsCapped) {
    FatigueSet t;
    Calc21_Fatigue& o = t.rec->fatigue;
    o.steel = 0, o.concrete = 1, o.concrete_method = 2;
    t.concrete.fck = 60, t.concrete.fcd = 34, t.concrete.classIndex = 15;
    t.table[0]->line->block[LP_BETA_D] = 34000;
    double areas[4] = {0, 0, 0, 0};
    // sigma -18 / -18.67 MN/m²: the limit 0.5 + 0.45 x 18 / f = 0.8135 is capped at 0.8 (C60).
    ASSERT_EQ(0, t.Run(t.List({{-2700, 0, 0}, {-2800, 0, 0}}), areas));
    const double f = 0.85 * 60 / 1.5 * (1 - 60.0 / 250);
    EXPECT_EQ(0.8, o.concrete_limit);
    EXPECT_NEAR(o.concrete_ratio, 2800 / 0.15 / 1000 / f / 0.8, 1e-5);
}

TEST(FatigueKind21, EngineShearStatus) {
    FatigueSet t;
    t.rec->fatigue.a_sw_in = 5.0;
    double areas[4] = {2, 2, 2, 2};
    ASSERT_EQ(0, t.Run(t.List({{300, 0, 0}, {300, 0, 0}}), areas));
    EXPECT_EQ(5.0, t.rec->fatigue.a_sw_required);
    t.rec->fatigue.shear_status_in = -1;
    EXPECT_EQ(1, t.Run(t.List({{300, 0, 0}, {300, 0, 0}}), areas));
    EXPECT_EQ(-1, t.rec->fatigue.a_sw_required);
}

} // namespace
