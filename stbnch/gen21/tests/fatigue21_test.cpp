#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/fatigue21.h"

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

// Stirrups and struts of the 30 x 50 section under Vz (value 11, with My: the height 50 as its
// depth, d = 45 cm, width 30 cm), EN 1992-1-1 recommended: cot theta 2.5, z = 0.9 d, tan theta_fat = sqrt(tan
// theta) (6.8.2): z_f = z / sqrt(0.4); V_Rd,max = b z nu1 f_cd / (cot + tan) with nu1 = 0.6 (1 -
// f_ck/250) and f_cd 17; the strut stress |V| / V_Rd,max nu f_cd against f_cd,fat = 14.96.
struct ShearFatigue : FatigueSet {
    ShearFatigue() {
        Calc21_Fatigue& o = rec->fatigue;
        o.shear = 1;
        o.iterate = 0;
        o.delta_sigma_stirrup = 100;
    }
    // Combinations without bending and with the shear forces Vz.
    Calc21_Force_List* Shear(std::initializer_list<double> vz) {
        sets.clear();
        for (double v : vz) {
            Calc21_Force_Set s{};
            s.v[10] = v;
            sets.push_back(s);
        }
        list = Calc21_Force_List{0, static_cast<int32_t>(sets.size()), sets.data()};
        return &list;
    }
};

constexpr double kZ = 0.9 * 450;                                     // mm
constexpr double kNu = 0.6 * (1 - 30.0 / 250.0);                     // 0.528
const double kZf = kZ / std::sqrt(0.4);                              // mm
const double kVRdmax = 300 * kZ * kNu * 17 / (2.5 + 0.4) / 1000;     // kN
constexpr double kFcdFat = 1.0 * 1.0 * (0.85 * 30 / 1.5) * (1 - 0.12); // 14.96

TEST(FatigueKind21, StirrupRangeAndStrutsByHand) {
    for (int iterate : {0, 1}) {
        ShearFatigue t;
        Calc21_Fatigue& o = t.rec->fatigue;
        o.iterate = iterate;
        o.concrete = 1;
        o.a_sw_in = 5.0;
        double areas[4] = {2, 2, 2, 2};
        ASSERT_EQ(0, t.Run(t.Shear({100, 50}), areas)) << iterate;
        // sigma_w = V / (a_sw z_f) in N/mm²: a_sw 5 cm²/m = 0.5 mm²/mm.
        double hi = 100e3 / (0.5 * kZf), lo = 50e3 / (0.5 * kZf);
        const double Dw = 100 / 1.15, ratio = (hi - lo) / Dw;
        ASSERT_GT(ratio, 1.0);
        double asw = 5.0;
        if (iterate) asw *= ratio, hi /= ratio, lo /= ratio;
        EXPECT_NEAR(o.a_sw_required, asw, 1e-3 * asw) << iterate;
        EXPECT_NEAR(o.stirrup_extremes[0][0], hi, 1e-3 * hi) << iterate;
        EXPECT_NEAR(o.stirrup_extremes[0][1], lo, 1e-3 * lo) << iterate;
        EXPECT_EQ(o.stirrup_extremes[1][0], 0.0); // no Vy
        EXPECT_EQ(o.stirrup_extremes[1][1], 0.0);
        const double fw = kNu * 17;
        EXPECT_NEAR(o.strut_extremes[0][0], 100 / kVRdmax * fw, 1e-3);
        const double emax = 100 / kVRdmax * 17 / kFcdFat, q = 50 / kVRdmax * 17 / kFcdFat;
        EXPECT_NEAR(o.strut_ratio, emax / (0.5 + 0.45 * q), 1e-3) << iterate;
        t.ExpectFactorsRestored();
    }
}

// The strut limit 0.5 + 0.45 sigma_min / f above 0.9 is capped at 0.9 and the check goes on.
TEST(FatigueKind21, StrutLimitIsCapped) {
    ShearFatigue t;
    Calc21_Fatigue& o = t.rec->fatigue;
    o.concrete = 1;
    o.a_sw_in = 10.0;
    double areas[4] = {2, 2, 2, 2};
    ASSERT_EQ(0, t.Run(t.Shear({340, 300}), areas));
    const double q = 300 / kVRdmax * 17 / kFcdFat;
    ASSERT_GT(0.5 + 0.45 * q, 0.9);
    EXPECT_NEAR(o.strut_ratio, 340 / kVRdmax * 17 / kFcdFat / 0.9, 1e-3);
}

// Without stirrups (concrete method 1) the shear force against V_Rd,c of 6.2.2 on the layers of
// the tension side (all four: 16 cm²): C 0.18/1.5, k = 1 + sqrt(200/450), rho = 16/(30 x 45).
TEST(FatigueKind21, ShearForceCriterionWithoutStirrups) {
    const double k = 1 + std::sqrt(200.0 / 450), rho = 16.0 / (30 * 45);
    const double VRdc = 0.18 / 1.5 * k * std::cbrt(100 * rho * 30) * 300 * 450 / 1000;
    const struct {
        double v1, v2, ratio;
    } rows[] = {
        {60, 30, 60 / VRdc / (0.5 + 0.45 * 30 / VRdc)},
        {30, 60, 60 / VRdc / (0.5 + 0.45 * 30 / VRdc)},
        {60, -30, 60 / VRdc / (0.5 - 30 / VRdc)},
        {60, -50, -1.0}, // |V_min| / V_R,min above 0.499
    };
    for (const auto& c : rows) {
        ShearFatigue t;
        Calc21_Fatigue& o = t.rec->fatigue;
        o.concrete = 1, o.concrete_method = 1;
        o.a_sw_in = 0.0;
        double areas[4] = {4, 4, 4, 4};
        ASSERT_EQ(0, t.Run(t.Shear({c.v1, c.v2}), areas));
        EXPECT_NEAR(o.strut_ratio, c.ratio, 2e-3) << c.v1 << " " << c.v2;
        EXPECT_NEAR(o.strut_extremes[0][0], VRdc, 1e-3 * VRdc);
        EXPECT_EQ(o.a_sw_required, 0.0);
    }
    // A given longitudinal reinforcement replaces the layers: 8 cm².
    ShearFatigue t;
    Calc21_Fatigue& o = t.rec->fatigue;
    o.concrete = 1, o.concrete_method = 1, o.given_tension = 8.0;
    double areas[4] = {4, 4, 4, 4};
    ASSERT_EQ(0, t.Run(t.Shear({60, 30}), areas));
    const double VRdc8 = 0.18 / 1.5 * k * std::cbrt(100 * 8.0 / (30 * 45) * 30) * 300 * 450 / 1000;
    EXPECT_NEAR(o.strut_extremes[0][0], VRdc8, 1e-3 * VRdc8);
}

// Nothing to check: negative stirrups, or none without the concrete switch; a section the shear
// design cannot take (no edge distance): -1 and result 1.
TEST(FatigueKind21, ShearPartSkipsAndRefuses) {
    {
        ShearFatigue t;
        t.rec->fatigue.a_sw_in = 0.0;
        double areas[4] = {2, 2, 2, 2};
        ASSERT_EQ(0, t.Run(t.Shear({100, 50}), areas));
        EXPECT_EQ(t.rec->fatigue.a_sw_required, 0.0);
        EXPECT_EQ(t.rec->fatigue.stirrup_extremes[0][0], 0.0);
    }
    {
        ShearFatigue t;
        t.rec->fatigue.a_sw_in = 5.0;
        t.rec->a[1] = 0.0;
        double areas[4] = {2, 2, 2, 2};
        EXPECT_EQ(1, t.Run(t.Shear({100, 50}), areas));
        EXPECT_EQ(t.rec->fatigue.a_sw_required, -1.0);
        t.ExpectFactorsRestored();
    }
}

} // namespace
