// Pieces of the shear design of the generation-15 force sets: strut limit and lever factor, the
// flag mapping bit by bit, and the group minimum by hand.
#include "stbnch/gen15/shear15.h"

#include "stbnch/gen15/calc15entry.h"
#include "stbnch/gen15/tests/calc15sect.h"
#include "stbnch/tests/sectset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

struct Plate {
    SectSet s;
    std::unique_ptr<Calc15_Record> d = std::make_unique<Calc15_Record>();
    Plate() {
        *d = Calc15_Record{};
        d->kind = 5;
        d->b = 100;
        d->h = 20;
        d->stirrup_steel = 4; // B500B
        d->shear_angle = 90;
        d->materials = s.set;
    }
};

TEST(ShearStrut, LimitAndLeverFactor) {
    Plate p;
    double lever = -7;
    EXPECT_EQ(Shear_Strut_Limit(p.d.get(), 242, &lever), 0.0);
    EXPECT_EQ(lever, 0.9);
    p.d->materials.newerCode = 0;
    EXPECT_EQ(Shear_Strut_Limit(p.d.get(), 242, &lever), 0.0);
    EXPECT_EQ(lever, 0.875);
    lever = -7;
    EXPECT_EQ(Shear_Strut_Limit(p.d.get(), 100, &lever), 0.0);
    EXPECT_EQ(lever, -7); // another application sets no lever factor
    p.d->shear_strut_switch = 1;
    EXPECT_EQ(Shear_Strut_Limit(p.d.get(), 242, &lever), 3.0);
    p.d->shear_strut_limit = 2.5;
    EXPECT_EQ(Shear_Strut_Limit(p.d.get(), 242, &lever), 2.5);
    EXPECT_EQ(lever, -7);
}

// A word with each bit alone.
TEST(ShearFlags, EachBitAlone) {
    const struct { int bit; uint32_t flags, flags2; } rows[] = {
        {1, 0x4000, 0}, {2, 0x8000, 0}, {3, 0x1000, 0}, {4, 0x10000, 0}, {5, 0x2000, 0},
        {6, 0x20000, 0}, {7, 0, 0x4000}, {8, 0x10000000, 0}, {9, 0, 0x80}, {10, 0x1000000, 0},
        {11, 0x80000000u, 0}, {12, 0, 0x4}, {13, 0, 0x8}, {14, 0, 0x10}, {15, 0, 0x20},
        {16, 0, 0x40}, {17, 0, 0x100}, {18, 0, 0x200}, {19, 0, 0x1000}, {0, 0, 0}, {20, 0, 0}};
    for (const auto& r : rows) {
        const Shear_Flag_Effects e = Shear_Result_Flags(1u << r.bit, 1, true);
        EXPECT_EQ(e.flags, r.flags) << r.bit;
        EXPECT_EQ(e.flags2, r.flags2) << r.bit;
        EXPECT_EQ(e.failedEnvelope, r.bit == 0) << r.bit;
        EXPECT_EQ(e.clearThree, r.bit == 3) << r.bit;
        EXPECT_EQ(e.clearSix, r.bit == 4 || r.bit == 5) << r.bit;
        EXPECT_EQ(e.longitudinalAdd, r.bit == 8) << r.bit;
        EXPECT_FALSE(e.failedFurther);
    }
    // Bit 8 under the old code and bit 10 of an area kind set nothing; bits 0 and 7 together.
    EXPECT_EQ(Shear_Result_Flags(1u << 8, 0, true).flags, 0u);
    EXPECT_FALSE(Shear_Result_Flags(1u << 8, 0, true).longitudinalAdd);
    EXPECT_EQ(Shear_Result_Flags(1u << 10, 1, false).flags, 0u);
    EXPECT_TRUE(Shear_Result_Flags(0x81, 1, true).failedFurther);
}

// A_sw,min = 60 b s rho, plate b 100 cm, C30/37, B500: EN rho = 0.08 sqrt 30/500 gives 5.26;
// the German annex rho = 0.16 fctm/fyk 5.56; links at 60 degrees 4.55.
TEST(ShearMinimum, GroupMinimumByHand) {
    Plate p;
    p.s.annex.annex_kind = 0;
    p.s.annex.rho_w_min = 0.08;
    EXPECT_NEAR(Group_Min_Shear_Reinforcement(p.d.get()), 60 * 100 * 0.08 * std::sqrt(30.0) / 500, 1e-9);
    EXPECT_NEAR(Group_Min_Shear_Reinforcement(p.d.get()), 5.26, 0.005);
    p.d->shear_angle = 60;
    EXPECT_NEAR(Group_Min_Shear_Reinforcement(p.d.get()), 4.55, 0.005);
    p.d->shear_angle = 30; // below 45: 0.7071
    EXPECT_NEAR(Group_Min_Shear_Reinforcement(p.d.get()), 5.258 * 0.7071067811865475, 0.005);
    p.d->shear_angle = 0; // unset: 90 degrees
    EXPECT_NEAR(Group_Min_Shear_Reinforcement(p.d.get()), 5.26, 0.005);
    p.s.annex.annex_kind = 1;
    p.s.concrete.fctm = 0.30 * std::pow(30.0, 2.0 / 3);
    EXPECT_NEAR(Group_Min_Shear_Reinforcement(p.d.get()), 60 * 100 * 0.16 * p.s.concrete.fctm / 500, 1e-9);
    EXPECT_NEAR(Group_Min_Shear_Reinforcement(p.d.get()), 5.56, 0.005);
}

TEST(ShearMinimum, StirrupStrengths) {
    Plate p;
    const struct { int grade; double fyk; } rows[] = {{0, 220}, {1, 420}, {2, 500}, {4, 500}, {8, 550}, {14, 420}, {15, 0}, {-1, 0}};
    for (const auto& r : rows) {
        p.d->stirrup_steel = r.grade;
        EXPECT_DOUBLE_EQ(Group_Stirrup_Strength(p.d.get()), r.fyk) << r.grade;
    }
    p.d->stirrup_steel = 13; // the first steel: fyd gamma_s
    EXPECT_NEAR(Group_Stirrup_Strength(p.d.get()), 500, 1e-9);
    p.d->materials.austrianCode = 1;
    p.d->stirrup_steel = 2;
    EXPECT_NEAR(Group_Stirrup_Strength(p.d.get()), 500 / 1.15, 1e-9);
}

// Group of an area point in the principal shear direction alpha_v = 30° with the reinforcement
// directions at 0° and 90°: delta1 = 30°, delta2 = -60° (300°); cos² 0.75 and 0.25; weights
// a1 = 30, a2 = 60; psi = 120°. By hand: A = 0.75 x 8 + 0.25 x 6 = 7.5 and 0.75 x 4 + 0.25 x 2 =
// 3.5; d = (60 x 17 + 30 x 15)/90 = 16.333; z = (60 x 15 + 30 x 13)/90 = 14.333;
// m = 0.25 x 20 + 0.75 x 10 - 4 sin 240° = 15.964.
// The faces and depths of the two directions of the group below.
Shear_Direction_Input Group_Input(double alpha_v, double phi1) {
    Shear_Direction_Input in{};
    in.alpha_v = alpha_v, in.phi1 = phi1, in.between = 90;
    const double faces[4] = {8, 4, 6, 2};
    for (int f = 0; f < 4; ++f) in.faces[f] = faces[f];
    in.z1 = 15, in.d1 = 17, in.z2 = 13, in.d2 = 15;
    return in;
}

TEST(ShearDirection, PrincipalShearDirectionByHand) {
    Shear_Direction_Input in = Group_Input(30, 0);
    in.d_top = 3, in.d_bottom = 3, in.d_top_2 = 5, in.d_bottom_2 = 4;
    in.nx = 100, in.ny = 40, in.nxy = 0;
    in.mx = 10, in.my = 20, in.mxy = 4, in.v0 = 55;
    Shear_Direction_Values o = Shear_Principal_Direction(in, 12.0);
    EXPECT_NEAR(o.A_lower, 7.5, 1e-12);
    EXPECT_NEAR(o.A_upper, 3.5, 1e-12);
    EXPECT_NEAR(o.d, 1470.0 / 90, 1e-12);
    EXPECT_NEAR(o.z, 1290.0 / 90, 1e-12);
    EXPECT_NEAR(o.lever, 1290.0 / 1470.0, 1e-12);
    EXPECT_NEAR(o.d_top, 330.0 / 90, 1e-12);
    EXPECT_NEAR(o.d_bottom, 300.0 / 90, 1e-12);
    EXPECT_NEAR(o.m, 5 + 7.5 + 4 * std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(o.n, 0.25 * 40 + 0.75 * 100, 1e-12);
    EXPECT_EQ(o.v, 55);
    EXPECT_EQ(Shear_Principal_Direction(in, 0.0005).v, 0); // no own shear: no shear force
    // Shear along direction 1: its values alone, the moment mx (psi = 90°).
    in.alpha_v = 0;
    o = Shear_Principal_Direction(in, 12.0);
    EXPECT_NEAR(o.A_lower, 8, 1e-12);
    EXPECT_NEAR(o.A_upper, 4, 1e-12);
    EXPECT_NEAR(o.d, 17, 1e-12);
    EXPECT_NEAR(o.z, 15, 1e-12);
    EXPECT_NEAR(o.m, 10, 1e-12);
}

// A direction 1 at 1e30 degrees, where adding a turn changes nothing: delta1 = 30 - 1e30 rounds
// to the double -1e30, which is 344 above a multiple of 360 (integer arithmetic), and so is
// delta2; the weight of direction 2 (1e30 + 60) outweighs 344, so d and z are direction 1's.
// By hand: A = cos²(344°) (8 + 6) = 14 cos²(16°) = 12.936, cos²(16°) = 0.9240240481.
TEST(ShearDirection, DirectionFarBeyondATurnEnds) {
    const Shear_Direction_Values o = Shear_Principal_Direction(Group_Input(30, 1e30), 12.0);
    EXPECT_NEAR(o.A_lower, 14 * 0.9240240481, 1e-8);
    EXPECT_NEAR(o.A_upper, 6 * 0.9240240481, 1e-8);
    EXPECT_NEAR(o.d, 17, 1e-12);
    EXPECT_NEAR(o.z, 15, 1e-12);
}

} // namespace

// The shear design of the force sets through the generation-15 entry: the stirrups of a set
// satisfy the truss relation a_sw = V / (z f_ywd cot theta) with the design's own strut angle and
// lever arm, and the resistance stored with them carries the set's shear force.
namespace {

double Truss_Stirrups(double V, double z, double theta, double fywd) {
    return 1000 * V / (z * fywd / std::tan(theta * M_PI / 180));
}

TEST(ShearSets, MemberSetsByTheTrussModel) {
    Calc15_Section sec;
    sec.d->shear = 1;
    sec.d->stirrup_steel = 4;
    sec.d->shear_angle = 90;
    sec.Sets({{1.0, 0, 200, 200}, {1.0, 0, 100, 150}, {1.0, 0, 100, 0}});
    std::string text;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
    const double fywd = 500 / 1.15;
    for (int i = 0; i < 2; ++i) {
        const double* r = sec.d->results[i].d1;
        const double V = i == 0 ? 200 : 150;
        SCOPED_TRACE(i);
        ASSERT_GT(r[33], 30); // lever arm z, cm
        EXPECT_LT(r[33], 45);
        ASSERT_GT(r[22], 0.5);
        EXPECT_NEAR(r[22], Truss_Stirrups(V, r[33], r[28], fywd), 0.01 * r[22]);
        EXPECT_NEAR(r[43], V, 0.01 * V); // the stirrups carry the set's shear force
    }
    // The set without shear needs no stirrups; the envelope is the larger requirement.
    EXPECT_LT(sec.d->results[2].d1[22], sec.d->results[1].d1[22]);
    EXPECT_NEAR(sec.d->out.shearEnvelope[0], sec.d->results[0].d1[22], 1e-9);
    EXPECT_EQ(sec.d->out.shearSecond, sec.d->out.shearEnvelope[0]);
}

TEST(ShearSets, CrackingSetsAndLongitudinalLayersReachTheDesign) {
    // With the minimum-reinforcement variant the cracking-moment sets are not shear-designed.
    Calc15_Section sec;
    sec.d->shear = 1;
    sec.d->stirrup_steel = 4;
    sec.d->min_reinf = 1.0;
    sec.Sets({{1.0, 0, 200, 200}});
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), nullptr), 0);
    ASSERT_EQ(sec.d->sets.count, 2);
    EXPECT_EQ(sec.d->results[1].d1[33], 0);
    EXPECT_GT(sec.d->results[0].d1[33], 0);
    // The longitudinal ratio of the design is that of the set's tension layer.
    const double As = sec.d->results[0].d1[6];
    EXPECT_NEAR(sec.d->results[0].d1[16], 100 * As / (30 * 45), 0.01);
}

TEST(ShearSets, PlateInThePrincipalShearDirection) {
    Calc15_Section sec(5);
    sec.d->shear = 1;
    sec.d->stirrup_steel = 4;
    sec.Sources({{1.0, 50, 0, 0, 100, 0}});
    std::string text;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
    ASSERT_EQ(sec.d->sets.count, 4);
    const double fywd = 500 / 1.15;
    // Direction 1 carries the shear: stirrups by the truss relation; direction 2 none.
    const double* r = sec.d->results[0].d1;
    ASSERT_GT(r[22], 0.5);
    EXPECT_NEAR(r[22], Truss_Stirrups(100, r[33], r[28], fywd), 0.01 * r[22]);
    EXPECT_NEAR(r[43], 100, 1.0);
    EXPECT_LT(r[22], 5.0);
    EXPECT_LE(sec.d->results[2].d1[22], 0.001);
    EXPECT_NEAR(sec.d->out.shearEnvelope[0], r[22], 1e-9);
    for (int f = 1; f < 4; ++f) EXPECT_EQ(sec.d->out.shearEnvelope[f], sec.d->out.shearEnvelope[0]);
    // The group minimum A_sw,min = 60 b s rho (5.56 cm²/m here) lifts the group's designed sets
    // (100 kN/m needs 4.77) and the envelope; without the option the design value stands.
    const double without = r[22];
    Calc15_Section low(5);
    low.d->shear = 1;
    low.d->stirrup_steel = 4;
    low.d->shear_min_option = 1;
    low.Sources({{1.0, 50, 0, 0, 100, 0}});
    ASSERT_EQ(CheckEntryGen15(low.d.get(), &text), 0) << text;
    const double minimum = Group_Min_Shear_Reinforcement(low.d.get());
    ASSERT_GT(minimum, without);
    EXPECT_NEAR(low.d->results[0].d1[22], minimum, 1e-9);
    EXPECT_TRUE(low.d->results[0].i1[0] & 0x4000);
    EXPECT_LE(low.d->results[2].d1[22], 0.001);
    EXPECT_FALSE(low.d->results[2].i1[0] & 0x4000);
    EXPECT_NEAR(low.d->out.shearEnvelope[0], minimum, 1e-9);
    EXPECT_NEAR(low.d->out.shearSecond, minimum, 1e-9);
}

} // namespace

namespace {

// Under the Austrian code the steel stress of the set enters the strut angle: the design runs on
// the single-set stress and still carries the shear force.
TEST(ShearSets, AustrianSetWithItsSteelStress) {
    Calc15_Section sec;
    sec.d->materials.austrianCode = 1;
    sec.d->shear = 1;
    sec.d->stirrup_steel = 4;
    sec.Sets({{1.0, 0, 150, 200}});
    std::string text;
    ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
    const double* r = sec.d->results[0].d1;
    EXPECT_GT(r[22], 0.5);
    EXPECT_GT(sec.d->out.shearEnvelope[0], 0.5);
    EXPECT_EQ(sec.d->stress, 0); // the evaluation leaves the section's switch as it was
}

} // namespace

namespace {

// DIN 1045 (1988) designs the shear at working loads; its global safety factor lies in the
// limits of the shear zones. A beam 30 x 50 (d 45), B 25, stirrups BSt 500, V 150 kN: the
// nominal shear stress is τ0 = V / (b z) with z of the bending design, for a fixed factor 1.75,
// for 1.0 and for the variable safety factor (0); zone 2 of a beam (τ012 0.75 ≤ τ0 < τ02 1.8)
// with full coverage: a_sw = 175 b τ0 / β_S.
TEST(ShearSets, OldCodeBeamAtWorkingLoadsWhateverTheSafetyFactor) {
    for (double gamma : {1.75, 1.0, 0.0}) {
        SCOPED_TRACE(gamma);
        Calc15_Section sec;
        Material_Set& m = sec.d->materials;
        m.newerCode = 0;
        m.concretes[0].classIndex = 1; // B 25
        m.steels[0].classIndex = m.steels[1].classIndex = 2;
        Setup_Material_Set(&m, 0);
        sec.d->shear = 1;
        sec.d->stirrup_steel = 2;
        sec.d->shear_angle = 90;
        sec.Sets({{gamma, 0, 100, 150}});
        std::string text;
        ASSERT_EQ(CheckEntryGen15(sec.d.get(), &text), 0) << text;
        const Force_Set_Result& r = sec.d->results[0];
        ASSERT_FALSE(r.i1[0] & 0x1000);
        const double z = r.d1[33];
        EXPECT_NEAR(z, r.d1[13] * r.d1[14], 1e-6); // z = ζ d of the bending design
        EXPECT_NEAR(r.d1[14], 45, 1e-6);
        ASSERT_GT(z, 0.8 * 45);
        ASSERT_LT(z, 45);
        const double tau0 = 150e-3 / (0.30 * z * 1e-2);
        EXPECT_NEAR(r.d1[19], tau0, 1e-9);
        ASSERT_GT(tau0, 0.75);
        ASSERT_LT(tau0, 1.8);
        EXPECT_EQ(r.i2[1], 2);
        EXPECT_NEAR(r.d1[16], tau0, 1e-9);
        EXPECT_NEAR(r.d1[22], 175 * 30 * tau0 / 500, 1e-6);
        EXPECT_NEAR(sec.d->out.shearEnvelope[0], r.d1[22], 1e-9);
    }
}

} // namespace
