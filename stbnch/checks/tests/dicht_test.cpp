// Water-tightness check against the hand iteration of the cracked section.
#include "stbnch/checks/dicht.h"
#include "stbnch/tests/sectset.h"
#include "stbnch/checks/sectsolve.h"

#include <gtest/gtest.h>

namespace {

// Slab 100 x 30, d1 = 5 cm, 10 cm² bottom, 5 cm² top, M = 60 kNm.
TightnessRecord Slab(const Material_Set* set) {
    TightnessRecord r;
    Reset_Tightness_Record(&r);
    r.N = 0;
    r.M = 60;
    r.b = 100;
    r.h = 30;
    r.d1_top = r.d1_bot = 5;
    r.design_section = set;
    r.A_s1 = 10;
    r.A_s2 = 5;
    r.x_min = 50;
    return r;
}

TEST(WaterTightness, CompressionZoneOfTheCrackedSlab) {
    SectSet s;
    HandRectangle hand{100, 30, 5, 5, 10, 5};
    const double x0 = hand.Zone_mm(0, 60);
    EXPECT_NEAR(x0, 62.5, 0.5);
    TightnessRecord r = Slab(&s.set);
    long alive = Section_Check_Contexts_Alive();
    EXPECT_FALSE(WaterTightnessCheck(&r));
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_NEAR(r.x, x0, 0.05);
    EXPECT_NEAR(r.x_0, x0, 0.05);
    EXPECT_LT(r.eps_1, 0);
    EXPECT_GT(r.eps_2, 0);
    EXPECT_EQ(r.u_I, 2.0);
    // Check mode against 80 mm: not met, -1.
    r = Slab(&s.set);
    r.x_min = 80;
    EXPECT_TRUE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.A_s1, -1);
}

TEST(WaterTightness, DesignRaisesTheStretchedLayer) {
    // x_min = 80 mm: only the bottom layer grows; hand value of A_s1 for x = 80 with 5 cm² top.
    SectSet s;
    double lo = 10, hi = 60;
    for (int it = 0; it < 40; ++it) {
        double mid = 0.5 * (lo + hi);
        HandRectangle hand{100, 30, 5, 5, mid, 5};
        (hand.Zone_mm(0, 60) < 80 ? lo : hi) = mid;
    }
    const double As1 = 0.5 * (lo + hi);
    EXPECT_NEAR(As1, 18.6, 0.3);
    TightnessRecord r = Slab(&s.set);
    r.mode = 1;
    r.design = 1;
    r.x_min = 80;
    long alive = Section_Check_Contexts_Alive();
    EXPECT_FALSE(WaterTightnessCheck(&r));
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_GE(r.x, 80);
    EXPECT_EQ(r.A_s2, 5);
    EXPECT_GE(r.A_s1, As1 - 0.01);
    EXPECT_LE(r.A_s1, 1.1 * As1);
    // One raising step only (10 -> 10 sqrt(80/62.5)): still short of 80 mm, so not met.
    r = Slab(&s.set);
    r.mode = 1;
    r.design = 2;
    r.x_min = 80;
    EXPECT_TRUE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.A_s1, -1);
    EXPECT_EQ(r.A_s2, 5);
}

TEST(WaterTightness, EdgeCases) {
    SectSet s;
    // x_min larger than the thickness is the thickness; pure compression passes it.
    TightnessRecord r = Slab(&s.set);
    r.N = -500;
    r.M = 0;
    r.x_min = 400;
    EXPECT_FALSE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.x_min, 300);
    EXPECT_EQ(r.x, 300);
    // Fully cracked (centric tension): passes with allow_no_zone, fails without.
    r = Slab(&s.set);
    r.N = 200;
    r.M = 0;
    r.allow_no_zone = 1;
    EXPECT_FALSE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.x, 0);
    r = Slab(&s.set);
    r.N = 200;
    r.M = 0;
    EXPECT_TRUE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.A_s1, -1);
    // Nothing acts: x = -1.
    r = Slab(&s.set);
    r.M = 0;
    EXPECT_FALSE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.x, -1);
    // No requirement.
    r = Slab(&s.set);
    r.x_min = 0;
    EXPECT_FALSE(WaterTightnessCheck(&r));
    // Pre-check: f = 700 fctm, f_fl = (1 + 0.13 sqrt(100/30)) f, u = k (1e8 M / I e 0.01) / f_fl.
    r = Slab(&s.set);
    r.mode = 1;
    r.uncracked_check = 1;
    r.pre_check_on = 1;
    r.M = 20;
    const double f = 700 * 2.9, ffl = (1 + 0.13 * std::sqrt(100 / 30.0)) * f, I = 100 * 27000 / 12.0;
    r.k_I = 0.9995 / (1e8 * 20 / I * 15 * 0.01 / ffl); // u = 0.9995 -> 1: uncracked
    EXPECT_FALSE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.u_I, 1.0);
    EXPECT_EQ(r.x, 300);
    // Glass fibre, no material set, meaningless numbers: -1, no crash.
    s.steels[0].classIndex = 5;
    r = Slab(&s.set);
    EXPECT_TRUE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.A_s1, -1);
    s.steels[0].classIndex = 4;
    r = Slab(nullptr);
    EXPECT_TRUE(WaterTightnessCheck(&r));
    r = Slab(&s.set);
    r.M = std::nan("");
    EXPECT_TRUE(WaterTightnessCheck(&r));
    EXPECT_EQ(r.A_s1, -1);
    r = Slab(&s.set);
    r.h = 0;
    EXPECT_TRUE(WaterTightnessCheck(&r));
    EXPECT_TRUE(WaterTightnessCheck(nullptr));
}

} // namespace
