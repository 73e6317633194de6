// Shear zones of DIN 1045 (1988) and the torsion constants of rectangles, by hand.
#include "stbnch/checks/shearzone.h"

#include "stbnch/checks/shear.h"
#include "stbnch/checks/tests/shearset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// B 25 (class 1) rectangle b x h, d = h - 4, z = 0.875 d, load factor 1, BSt 420.
struct OldBeam {
    ShearSet m{Code::Old};
    ShearSectionRecord r;
    OldBeam(double b, double h, double tau0) {
        m.concrete.classIndex = 1;
        m.concrete.fck = 25;
        m.concrete.fcd = 17.5;
        r = Shear_Rectangle(&m.set, b, h, h - 4);
        r.stirrup_grade = 1;
        r.A_sl = 1.0;
        r.xi = 0.4;
        // tau0 = 10 V_s / (b z) with V_s = V / 1.75.
        r.V_z = r.V_red = tau0 * b * 0.875 * (h - 4) / 10 * 1.75;
    }
};

TEST(ShearZoneDesign, ZonesAndCoverage) {
    const struct {
        const char* name;
        double b, h, tau0;
        int check_min, zone;
        double tau;
        bool fails;
    } cases[] = {
        {"zone 1 full", 30, 60, 0.5, 0, 1, 0.5, false},
        {"zone 1 reduced", 30, 60, 0.5, 2, 1, 0.2, false},
        {"zone 2 full", 30, 60, 1.0, 0, 2, 1.0, false},
        {"zone 2 reduced", 30, 60, 1.0, 1, 2, 1.0 / 1.8, false},
        {"zone 2 check 2", 30, 60, 1.0, 2, 2, 1.0, false},
        {"zone 3 h 30", 30, 30, 2.0, 0, 3, 2.0, false},
        {"zone 3 h 25", 30, 25, 2.0, 0, 2, 2.0, true},
        {"beyond zone 3", 30, 60, 3.1, 0, 3, 3.1, true},
    };
    for (const auto& c : cases) {
        OldBeam beam(c.b, c.h, c.tau0);
        beam.r.check_min = c.check_min;
        const int st = ShearTorsionDesign(0, &beam.r);
        EXPECT_NEAR(beam.r.V_Rdc, c.tau0, 1e-9) << c.name;
        EXPECT_EQ(beam.r.level, c.zone) << c.name;
        EXPECT_EQ((st & SHEAR_STRUT_EXCEEDED) != 0, c.fails) << c.name;
        EXPECT_EQ((st & SHEAR_NOT_FULFILLED) != 0, c.fails) << c.name;
        if (!c.fails) {
            EXPECT_NEAR(beam.r.rho_l, c.tau, 1e-4) << c.name;
            EXPECT_NEAR(beam.r.a_sw, 175 * c.b * c.tau / 420, 1e-3) << c.name;
        }
        EXPECT_NEAR(beam.r.z, 0.875 * (c.h - 4), 1e-9) << c.name;
    }
    // 30 cm, tau 1.0, BSt 420 -> 12.5 cm2/m.
    OldBeam beam(30, 60, 1.0);
    ShearTorsionDesign(0, &beam.r);
    EXPECT_NEAR(beam.r.a_sw, 12.5, 1e-9);
}

// Slab factor kappa1 = 20/h + 0.33 within 0.5 .. 1: 1.0 at h 15, 0.6633 at h 60 (line b 0.5).
TEST(ShearZoneDesign, SlabFactor) {
    const struct {
        double h, kappa;
    } cases[] = {{15, 1.0}, {60, 20.0 / 60 + 0.33}, {200, 0.5}};
    for (const auto& c : cases) {
        for (double side : {0.99, 1.01}) {
            OldBeam slab(100, c.h, side * c.kappa * 0.5);
            slab.r.member_type = 1;
            slab.r.check_min = 2;
            ShearTorsionDesign(0, &slab.r);
            EXPECT_EQ(slab.r.level, side < 1 ? 1 : 2) << c.h << " " << side;
            if (side < 1) {
                EXPECT_EQ(slab.r.a_sw, 0.0);
            }
        }
    }
}

TEST(ShearZoneDesign, JointRuleLeavesTheTableAlone) {
    auto run = [](bool joint) {
        OldBeam beam(30, 60, 1.0);
        beam.r.joint_check = joint;
        const int st = ShearTorsionDesign(0, &beam.r);
        return std::make_pair(st, std::make_pair(beam.r.level, beam.r.a_sw));
    };
    const auto plain = run(false), joint = run(true);
    // With the joint rule 0.7 tau012 = 0.525 <= 1.0 < tau03 = 1.8: zone 3 lowered to 2.
    EXPECT_EQ(joint.second.first, 2);
    EXPECT_EQ(plain.second.first, 2);
    EXPECT_EQ(run(false), plain);
    EXPECT_EQ(run(true), joint);
    EXPECT_EQ(run(false), plain);
}

TEST(ShearZoneDesign, TorsionOfARectangle) {
    OldBeam beam(30, 60, 0.0);
    beam.r.V_z = beam.r.V_red = 0;
    beam.r.T_Ed = 20;
    const int st = ShearTorsionDesign(0, &beam.r);
    double Wt, It;
    Torsion_Constants_Rectangle(30, 60, &Wt, &It);
    const double Ts = 20 * 1000 / 1.75, tauT = Ts / Wt;
    EXPECT_NEAR(beam.r.V_Ed, tauT, 1e-9);
    ASSERT_GT(tauT, 0.25 * 1.8);
    const double t = 8.0, Ak = (60 - 8.0) * (30 - t), uk = 2 * (52 + 22.0);
    EXPECT_NEAR(beam.r.a_swT[0], 100 * 0.875 * Ts / (Ak * 420), 1e-9);
    EXPECT_NEAR(beam.r.A_slT[0], beam.r.a_swT[0] * uk / 100, 1e-9);
    EXPECT_EQ(st & SHEAR_NOT_FULFILLED, 0);
    // A small torsional moment needs no torsion reinforcement.
    OldBeam small(30, 60, 0.0);
    small.r.V_z = small.r.V_red = 0;
    small.r.T_Ed = 1;
    EXPECT_TRUE(ShearTorsionDesign(0, &small.r) & SHEAR_NO_DESIGN_NEEDED);
    EXPECT_EQ(small.r.a_swT[0], 0.0);
}

TEST(TorsionConstants, InterpolatedByTheSideRatio) {
    const struct {
        double a, b, alpha, beta;
    } cases[] = {
        {10, 10, 0.14, 0.208},  {10, 17.5, 0.2125, 0.2385}, {10, 50, 0.29, 0.2905},
        {10, 100, 0.333, 0.333}, {10, 200, 0.333, 0.333},   {20, 10, 0.14, 0.208},
    };
    for (const auto& c : cases) {
        double Wt, It;
        Torsion_Constants_Rectangle(c.a, c.b, &Wt, &It);
        EXPECT_NEAR(It, c.alpha * c.b * c.a * c.a * c.a, 1e-9) << c.b / c.a;
        EXPECT_NEAR(Wt, c.beta * c.b * c.a * c.a, 1e-9) << c.b / c.a;
    }
}

TEST(ShearZoneDesign, BadInput) {
    OldBeam beam(30, 60, 1.0);
    beam.r.stirrup_grade = 14;
    EXPECT_EQ(ShearTorsionDesign(0, &beam.r), SHEAR_INVALID_INPUT);
    OldBeam big(30, 60, 1.0);
    big.m.concrete.classIndex = 5;
    EXPECT_EQ(ShearTorsionDesign(0, &big.r), 9);
}

} // namespace
