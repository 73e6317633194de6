// Fatigue check against hand values of EN 1992-1-1 6.8 and DIN 1045-1 10.8.
#include "stbnch/tests/sectset.h"
#include "stbnch/checks/sectsolve.h"
#include "stbnch/checks/swing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

FatigueRecord Tie(const Material_Set* set, const double* N, const double* M, int n) {
    FatigueRecord r;
    Reset_Fatigue_Record(&r);
    r.n = n;
    r.N = N;
    r.M = M;
    r.bw = 100;
    r.h = 20;
    r.d1_top = r.d1_bot = 5;
    r.design_section = set;
    r.check_steel = 1;
    r.A_s1 = r.A_s2 = 5;
    return r;
}

TEST(Fatigue, StressRangeOfTheTie) {
    // N = 100 and 300 kN on 5 + 5 cm²: 100 and 300 MN/m², range 200 (gamma_F,fat = 1.0).
    SectSet s;
    const double N[2] = {100, 300}, M[2] = {0, 0};
    FatigueRecord r = Tie(&s.set, N, M, 2);
    long alive = Section_Check_Contexts_Alive();
    EXPECT_FALSE(FatigueCheck(1, &r));
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_NEAR(r.s1_max - r.s1_min, 200, 0.05);
    EXPECT_NEAR(r.s2_max - r.s2_min, 200, 0.05);
    EXPECT_NEAR(r.s1_max, 300, 0.05);
    EXPECT_NEAR(r.s1_max0, 300, 0.05);
    // Design for a range of 100: 10 cm² per layer.
    r = Tie(&s.set, N, M, 2);
    r.design = 1;
    r.symmetric = 1;
    r.dsig_s_lim = 100;
    EXPECT_FALSE(FatigueCheck(1, &r));
    EXPECT_GE(r.A_s1, 10 - 1e-6);
    EXPECT_LE(r.A_s1, 10.2);
    EXPECT_EQ(r.A_s1, r.A_s2);
    EXPECT_LE(r.s1_max - r.s1_min, 100 + 1e-6);
    EXPECT_NEAR(r.s1_max0 - r.s1_min0, 200, 0.05);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    // A state without forces counts as 0: 0 and 300 give 300.
    const double N0[2] = {0, 300};
    r = Tie(&s.set, N0, M, 2);
    EXPECT_FALSE(FatigueCheck(1, &r));
    EXPECT_NEAR(r.s1_max - r.s1_min, 300, 0.05);
    // All states equal: nothing to check.
    const double Neq[2] = {300, 300};
    r = Tie(&s.set, Neq, M, 2);
    EXPECT_FALSE(FatigueCheck(1, &r));
    EXPECT_EQ(r.s1_max, 0);
}

TEST(Fatigue, ConcreteOfAPlainRectangle) {
    // 30 x 50 under N = -900 and -1800: sigma_c = 6 and 12, f_cd,fat = 15.
    SectSet s;
    const double N[2] = {-900, -1800}, M[2] = {0, 0};
    for (int din = 0; din < 2; ++din) {
        FatigueRecord r;
        Reset_Fatigue_Record(&r);
        r.n = 2;
        r.N = N;
        r.M = M;
        r.bw = 30;
        r.h = 50;
        r.d1_top = r.d1_bot = 5;
        r.design_section = &s.set;
        r.check_concrete = 1;
        r.f_cd_fat = 15;
        r.din_rules = din;
        EXPECT_FALSE(FatigueCheck(1, &r));
        const double expected = din ? 0.8 / (0.5 + 0.45 * 0.4) : 12.0 / 15 + 3.0 / 7 * std::sqrt(0.5);
        EXPECT_NEAR(r.c_ratio, expected, 1e-6) << din;
        EXPECT_NEAR(r.c_gov_lo, 6, 1e-6);
        EXPECT_NEAR(r.c_gov_hi, 12, 1e-6);
    }
    EXPECT_NEAR(12.0 / 15 + 3.0 / 7 * std::sqrt(0.5), 1.103, 0.0005);
    EXPECT_NEAR(0.8 / (0.5 + 0.45 * 0.4), 1.176, 0.0005);
}

TEST(Fatigue, ConcreteLimitIsCappedNotGivenUp) {
    struct Case {
        double lo, hi, fck, ratio;
    } cases[] = {
        {0.90 * 15, 0.95 * 15, 30, 0.95 / 0.9},   // 1.056, not met
        {0.895 * 15, 0.895 * 15, 30, 0.895 / 0.9}, // 0.994
        {0.9 * 15, 0.9 * 15, 30, 1.0},             // limit 0.905 -> 0.9
        {0.75 * 15, 0.78 * 15, 60, 0.78 / 0.8},    // cap 0.8 from fck 55
        {0.4 * 15, 0.8 * 15, 30, 0.8 / 0.68},      // below the cap
    };
    for (const Case& c : cases) {
        double value, limit;
        EXPECT_NEAR(Fatigue_Concrete_Ratio(1, c.lo, c.hi, 15, c.fck, &value, &limit), c.ratio, 1e-9);
    }
}

TEST(Fatigue, ShearWithoutLinks) {
    struct Case {
        double Va, Vb, R, fck, ratio, value, limit;
    } cases[] = {
        {100, -30, 200, 30, 0.5 / 0.35, 0.5, 0.35},          // opposite signs: 1.43
        {100, 30, 200, 30, 0.5 / (0.5 + 0.45 * 0.15), 0.5, 0.5675},
        {190, 185, 200, 30, 0.95 / 0.9, 0.95, 0.9},          // limit 0.916 capped at 0.9
        {100, -100.5, 200, 30, -1, 0.5025, 0},               // 0.5 of the lower: not reachable
    };
    for (const Case& c : cases) {
        double value, limit;
        EXPECT_NEAR(Fatigue_Shear_Without_Links(c.Va, c.R, c.Vb, c.R, c.fck, &value, &limit), c.ratio, 1e-9);
        EXPECT_NEAR(value, c.value, 1e-9);
        EXPECT_NEAR(limit, c.limit, 1e-9);
    }
    double value, limit;
    EXPECT_NEAR(Fatigue_Shear_Without_Links(100, 200, -30, 200, 30, &value, &limit), 1.43, 0.005);
}

TEST(Fatigue, TrussFactorOfInclinedStirrups) {
    // 45-degree stirrups at cot theta = 1: (1 + 1) sin 45 z = 1.414 z; vertical: cot theta z.
    EXPECT_NEAR(Fatigue_Truss_Factor(45, 45, 40), 2 * std::sin(kPi / 4) * 40, 1e-9);
    EXPECT_NEAR(Fatigue_Truss_Factor(45, 90, 40), 40, 1e-9);
    EXPECT_NEAR(Fatigue_Truss_Factor(60, 0, 40), 40 / std::tan(kPi / 3), 1e-9);
    // tan theta below 1 is taken by its root: cot 2.5 -> tan 0.4 -> sqrt 0.632.
    EXPECT_NEAR(Fatigue_Truss_Factor(std::atan(0.4) / kPi * 180, 90, 40), 40 / std::sqrt(0.4), 1e-9);
}

TEST(Fatigue, StirrupRangeThroughTheShearDesign) {
    // Beam 30 x 50 with 10 cm² bottom under M = 50, V = 100 and 200 kN, 10 cm²/m of vertical
    // stirrups: ranges 1000 dV / (k a_sw), k = cot theta_fat z from the design's own angle.
    SectSet s;
    const double N[2] = {0, 0}, M[2] = {50, 50}, V[2] = {100, 200};
    FatigueRecord r;
    Reset_Fatigue_Record(&r);
    r.n = 2, r.N = N, r.M = M, r.V = V;
    r.bw = 30, r.h = 50, r.d1_top = r.d1_bot = 5;
    r.design_section = &s.set;
    r.check_steel = r.check_shear = 1;
    r.stirrup_grade = 2;
    r.alpha = 90;
    r.A_s1 = 10, r.A_s2 = 2;
    r.a_sw = 10;
    long alive = Section_Check_Contexts_Alive();
    EXPECT_FALSE(FatigueCheck(1, &r));
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_GT(r.sw_max, r.sw_min);
    EXPECT_NEAR(r.sw_max / r.sw_min, 2.0, 1e-6);
    EXPECT_GT(r.sw_min, 0);
}

TEST(Fatigue, BadInput) {
    SectSet s;
    const double N[2] = {100, 300}, M[2] = {0, 0};
    FatigueRecord r = Tie(nullptr, N, M, 2);
    EXPECT_TRUE(FatigueCheck(1, &r));
    r = Tie(&s.set, N, M, 2);
    r.kind = 4;
    EXPECT_TRUE(FatigueCheck(1, &r));
    EXPECT_EQ(r.A_s1, -1);
    const double Nn[2] = {100, std::nan("")};
    r = Tie(&s.set, Nn, M, 2);
    EXPECT_TRUE(FatigueCheck(1, &r));
    s.steels[0].classIndex = 5;
    r = Tie(&s.set, N, M, 2);
    EXPECT_TRUE(FatigueCheck(1, &r));
    EXPECT_EQ(r.A_s2, -1);
    s.steels[0].classIndex = 4;
    // Check mode on a bare tie: no state, -1.
    r = Tie(&s.set, N, M, 2);
    r.A_s1 = r.A_s2 = 0;
    long alive = Section_Check_Contexts_Alive();
    EXPECT_TRUE(FatigueCheck(1, &r));
    EXPECT_EQ(r.A_s1, -1);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_TRUE(FatigueCheck(1, nullptr));
}

} // namespace
