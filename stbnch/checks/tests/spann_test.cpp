// Stress check against the closed forms of the cracked section and the tie.
#include "stbnch/tests/sectset.h"
#include "stbnch/checks/sectsolve.h"
#include "stbnch/checks/spann.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

StressCheckRecord Tie(const Material_Set* set) {
    // Tie 100 x 20, N = 400 kN, layers at 5 cm from both edges.
    StressCheckRecord r;
    Reset_Stress_Record(&r);
    r.N_1 = r.N_2 = 400;
    r.bw = 100;
    r.h = 20;
    r.d1_top = r.d1_bot = 5;
    r.design_section = set;
    r.sig_s1_lim = r.sig_s2_lim = 400;
    return r;
}

TEST(StressCheck, TieDesignedFromTwoPlusTwo) {
    SectSet s;
    StressCheckRecord r = Tie(&s.set);
    r.symmetric = 1;
    r.design = 1;
    r.A_s1 = r.A_s2 = 2;
    long alive = Section_Check_Contexts_Alive();
    ASSERT_EQ(StressCheck(&r), 0);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    // sigma = N / (A_s1 + A_s2) = 400 needs 5.0 cm² per layer.
    for (double A : {r.A_s1, r.A_s2}) {
        EXPECT_GE(A, 5.0);
        EXPECT_LE(A, 5.10);
    }
    EXPECT_LE(r.sig_s1, 400);
    EXPECT_NEAR(r.sig_s1, 400 * 10 / (r.A_s1 + r.A_s2), 0.05);
    EXPECT_NEAR(r.sig_s2, r.sig_s1, 1e-6);
}

TEST(StressCheck, CheckModeReportsTheStresses) {
    // 5 + 5 cm²: 400 MN/m² in both layers against a limit of 360, nothing raised.
    SectSet s;
    StressCheckRecord r = Tie(&s.set);
    r.A_s1 = r.A_s2 = 5;
    r.sig_s1_lim = r.sig_s2_lim = 360;
    ASSERT_EQ(StressCheck(&r), 0);
    EXPECT_NEAR(r.sig_s1, 400, 0.05);
    EXPECT_EQ(r.A_s1, 5);
    // One raising step: ratio 1.111 in the first pass -> sqrt(1.111), more than 1 + 0.1/5.
    r = Tie(&s.set);
    r.A_s1 = r.A_s2 = 5;
    r.sig_s1_lim = r.sig_s2_lim = 360;
    r.design = 2;
    ASSERT_EQ(StressCheck(&r), 0);
    EXPECT_NEAR(r.A_s1, 5 * std::sqrt(400.0 / 360), 1e-3);
}

TEST(StressCheck, CrackedSlabAgainstTheClosedForm) {
    // Linear concrete (n = 1: E_c = 20/0.002 = 10000, alpha_e = 20), b = 100, d = 25, A_s = 10,
    // M = 60: xi = -a rho + sqrt((a rho)² + 2 a rho), sigma_s = M/(A_s z), sigma_c = 2M/(b x z).
    SectSet s;
    s.concrete.n = 1;
    StressCheckRecord r;
    Reset_Stress_Record(&r);
    r.M_1 = r.M_2 = 60;
    r.bw = 100;
    r.h = 30;
    r.d1_top = r.d1_bot = 5;
    r.design_section = &s.set;
    r.sig_s1_lim = 500;
    r.sig_c_lim = 18;
    r.A_s1 = 10;
    ASSERT_EQ(StressCheck(&r), 0);
    const double ar = 20 * 10 / (100 * 25.0);
    const double x = 25 * (-ar + std::sqrt(ar * ar + 2 * ar)), z = 25 - x / 3;
    EXPECT_NEAR(r.sig_s1, 6000 / (10 * z) * 10, 0.3);
    EXPECT_NEAR(r.sig_c_min, -2 * 6000 / (100 * x * z) * 10, 0.02);
    EXPECT_NEAR(r.eps_top_2 / (r.eps_top_2 - r.eps_bot_2) * 30, x, 0.01);
    EXPECT_EQ(r.sig_c_max, 0);
}

TEST(StressCheck, EdgeCases) {
    SectSet s;
    // Fully compressed without reinforcement: nothing needed.
    StressCheckRecord r = Tie(&s.set);
    r.N_1 = r.N_2 = -400;
    r.design = 1;
    ASSERT_EQ(StressCheck(&r), 0);
    EXPECT_EQ(r.A_s1, 0);
    EXPECT_EQ(r.A_s2, 0);
    // No limits: nothing runs.
    r = Tie(&s.set);
    r.sig_s1_lim = r.sig_s2_lim = 0;
    EXPECT_EQ(StressCheck(&r), 0);
    EXPECT_EQ(r.sig_s1, 0);
    // A tie without reinforcement in check mode has no state: failure.
    r = Tie(&s.set);
    long alive = Section_Check_Contexts_Alive();
    EXPECT_EQ(StressCheck(&r), 1);
    EXPECT_EQ(r.A_s1, -1);
    EXPECT_EQ(r.A_s2, -1);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    // Glass-fibre bars in compression.
    s.steels[1].classIndex = 5;
    r = Tie(&s.set);
    r.N_1 = -100;
    r.M_1 = 60;
    r.A_s1 = r.A_s2 = 10;
    EXPECT_EQ(StressCheck(&r), 1);
    s.steels[1].classIndex = 4;
    // Meaningless input: failure, no crash.
    r = Tie(nullptr);
    EXPECT_EQ(StressCheck(&r), 1);
    r = Tie(&s.set);
    r.N_1 = std::nan("");
    EXPECT_EQ(StressCheck(&r), 1);
    r = Tie(&s.set);
    r.kind = 4;
    EXPECT_EQ(StressCheck(&r), 1);
    r = Tie(&s.set);
    r.h = 0;
    EXPECT_EQ(StressCheck(&r), 1);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_EQ(StressCheck(nullptr), 1);
}

TEST(StressCheck, CircleBars) {
    // A_s2 = A_s1 / 2 on the inner circle: 16 bars there, 32 outside.
    SectSet s;
    StrainSolverContext* c = New_Section_Check_Context("test", 3, 0, 50, 0, 20, 0, 0, 5, 5, 0, &s.set);
    ASSERT_NE(c, nullptr);
    double areas[64], depths[64];
    int layer[64];
    int n = Section_Check_Bars(c, 3, 50, 20, 5, 5, 32, 16, areas, depths, layer);
    EXPECT_EQ(n, 48);
    EXPECT_NEAR(areas[0], 1e-4, 1e-12);
    EXPECT_NEAR(areas[40], 1e-4, 1e-12);
    EXPECT_EQ(layer[40], 2);
    // No inner radius: all on the outer circle.
    Free_Section_Check_Context("test", c);
    c = New_Section_Check_Context("test", 3, 0, 50, 0, 0, 0, 0, 5, 5, 0, &s.set);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Section_Check_Bars(c, 3, 50, 0, 5, 5, 32, 16, areas, depths, layer), 32);
    Free_Section_Check_Context("test", c);
}

} // namespace
