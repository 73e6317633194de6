#include "vemoextr/thinwall/dwqbpts.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbres.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

// An unequal angle: principal axes turned against y and z.
void build_angle() {
    const Node nodes[] = {{1, 0, 0}, {2, 12, 0}, {3, 0, 8}};
    const Line lines[] = {{1, 1, 2, 1}, {2, 1, 3, 1}};
    dwqbtest::build(nodes, lines, false);
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
}

TEST(DwqbPointStress, UnitNormalForceAtTheCentroidIsOneOverA) {
    build_angle();
    const double* v = DWQB_Get_Profile_Record()->values;
    ASSERT_NE(v[DWQB_ALPHA], 0.0);
    const double pts[][2] = {{0, 0}, {12, 0}, {0, 8}, {3, -0.5}, {-0.5, 6}};
    for (const auto& p : pts) {
        double u[3];
        // At the centroid given absolutely and relative to it.
        ASSERT_EQ(Unit_Normal_Stresses(p[0], p[1], v[DWQB_YS], v[DWQB_ZS], 0, 0.0, 0, u), 1);
        EXPECT_NEAR(u[0], 1.0 / 20.0, 1e-12);
        Unit_Normal_Stresses(p[0], p[1], 0.0, 0.0, 1, 0.0, 0, u);
        EXPECT_NEAR(u[0], 1.0 / 20.0, 1e-12);
    }
    // Off the centroid the force adds its moment: sN = 1/A + e_zeta sMy(point) ... checked by the
    // linear combination of the three unit stresses.
    double u[3], at[3];
    const double ly = 4, lz = 3;
    Unit_Normal_Stresses(12, 0, ly, lz, 0, 0.0, 0, u);
    _Unit_Stress_Coefficients(ly, lz, at);
    double here[3];
    _Unit_Stress_Coefficients(12, 0, here);
    const double Ieta = v[DWQB_IETA], Izeta = v[DWQB_IZETA];
    EXPECT_NEAR(u[0], 1.0 / 20.0 + at[1] * Ieta * here[1] + at[2] * Izeta * here[2], 1e-12);
    // A rectangle 10 x 20 with the force 4 above its centroid: 1/A + e z / Iy at the top face.
    const Node rn[] = {{1, 0, -10}, {2, 0, 10}};
    const Line rl[] = {{1, 1, 2, 10}};
    dwqbtest::build(rn, rl, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_WALLS;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    const double I = 10.0 * 8000 / 12;
    Unit_Normal_Stresses(0, 10, 0, 4, 1, 0.0, 0, u);
    EXPECT_NEAR(u[0], 1.0 / 200 + 4 * 10 / I, 1e-12);
    Unit_Normal_Stresses(0, -10, 0, 4, 1, 0.0, 0, u);
    EXPECT_NEAR(u[0], 1.0 / 200 - 4 * 10 / I, 1e-12);
    EXPECT_EQ(Unit_Normal_Stresses(0, 0, 0, 0, 0, 0, 0, nullptr), 0);
}

TEST(DwqbPointStress, PointOnThePrincipalEtaAxis) {
    build_angle();
    const double* v = DWQB_Get_Profile_Record()->values;
    const double a = v[DWQB_ALPHA];
    // A point at distance 5 along eta from the centroid.
    const double y = v[DWQB_YS] + 5 * std::cos(a), z = v[DWQB_ZS] + 5 * std::sin(a);
    double u[3];
    Unit_Normal_Stresses(y, z, 0, 0, 1, 0.0, 1, u);
    EXPECT_NEAR(u[1], 0.0, 1e-15);
    EXPECT_NEAR(u[2], -5.0 / v[DWQB_IZETA], 1e-12);
    double c[3];
    _Unit_Stress_Coefficients(y, z, c);
    EXPECT_NEAR(c[1], 0.0, 1e-15);
    // The same point with the moment axes of y and z: the stresses turn with the axes.
    Unit_Normal_Stresses(y, z, 0, 0, 1, 0.0, 0, u);
    EXPECT_NEAR(std::hypot(u[1], u[2]), 5.0 / v[DWQB_IZETA], 1e-12);
}

TEST(DwqbPointStress, RecordFlagsAndCombination) {
    build_angle();
    const double* v = DWQB_Get_Profile_Record()->values;
    DWQB_Point_Stress p;
    // All stresses left out: only the inputs and the absolute points.
    ASSERT_EQ(DWQB_Point_Stresses(99, 7, 1, 2, 0.5, 0.25, 1, 0, 0, 0, 2, 0.3, &p), 1);
    EXPECT_EQ(p.line, 99);
    EXPECT_NEAR(p.loadAbsY, v[DWQB_YS] + 0.5, 1e-12);
    EXPECT_NEAR(p.shearAbsY, v[DWQB_YM], 1e-12);
    EXPECT_EQ(p.sN, 0.0);
    // A missing line with stresses asked for.
    EXPECT_EQ(DWQB_Point_Stresses(99, 6, 1, 2, 0, 0, 1, 0, 0, 0, 0, 0, &p), 0);
    // Normal stresses only, on line 1.
    ASSERT_EQ(DWQB_Point_Stresses(1, DWQB_PS_NO_SHEAR | DWQB_PS_NO_WARPING, 6, 0, 0, 0, 1, 0, 0, 0, 0, 0, &p), 1);
    double u[3];
    Unit_Normal_Stresses(6, 0, 0, 0, 1, 0, 0, u);
    EXPECT_EQ(p.sN, u[0]);
    EXPECT_EQ(p.sMy, u[1]);
    const double f[8] = {10, 2, -3, 5, 5, 5, 5, 5};
    double s[3];
    ASSERT_EQ(Point_Stress(&p, f, s), 1);
    EXPECT_NEAR(s[0], 10 * u[0] + 2 * u[1] - 3 * u[2], 1e-12);
    EXPECT_EQ(s[1], 0.0);
    EXPECT_NEAR(s[2], std::fabs(s[0]), 1e-12);
    EXPECT_EQ(Point_Stress(&p, nullptr, s), 0);
    // Shear stresses of the outline flows are not at hand: the request fails.
    EXPECT_EQ(DWQB_Point_Stresses(1, 0, 6, 0, 0, 0, 1, 0, 0, 0, 0, 0, &p), 0);
    // References.
    double ry, rz, ang;
    EXPECT_EQ(Point_To_Reference(3, 1, 2, &ry, &rz), 0);
    EXPECT_EQ(ry, 1.0);
    EXPECT_EQ(Angle_To_Reference(1, 0.1, &ang), 1);
    EXPECT_NEAR(ang, 0.1 + v[DWQB_ALPHA], 1e-15);
    EXPECT_EQ(Angle_To_Reference(2, 0.1, &ang), 0);
}

} // namespace

namespace {

// The outline of the I: flanges 20 x 2 (outer faces at z = +-20), web 36 x 1 between them;
// lines 1 to 4 the half flanges, line 5 the web.
void build_outline_I() {
    const Node nodes[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
    const Line lines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
}

TEST(DwqbOutlineStresses, ExtremesAtTheCornersAreNOverAPlusMOverW) {
    build_outline_I();
    const double A = 2 * 40.0 + 36.0;
    const double Iy = 2 * (20 * 8.0 / 12 + 40 * 19.0 * 19) + 36.0 * 36 * 36 / 12;
    const double Iz = 2 * (2 * 8000.0 / 12) + 36.0 / 12;
    const struct {
        double N, My, Mz;
    } cases[] = {{100, 0, 0}, {0, 1000, 0}, {0, 0, 200}, {100, 1000, 200}, {-50, -300, 40}};
    for (const auto& c : cases) {
        const double f[3] = {c.N, c.My, c.Mz};
        double lo[6], hi[6];
        ASSERT_EQ(Sample_Outline_Stresses(f, lo, hi), 1);
        const double bending = std::fabs(c.My) * 20 / Iy + std::fabs(c.Mz) * 10 / Iz;
        EXPECT_NEAR(hi[0], c.N / A + bending, 1e-9) << c.N << " " << c.My << " " << c.Mz;
        EXPECT_NEAR(lo[0], c.N / A - bending, 1e-9) << c.N << " " << c.My << " " << c.Mz;
    }
    double lo[6], hi[6];
    const double f[3] = {1, 0, 0};
    ASSERT_EQ(Sample_Outline_Stresses(f, lo, hi), 1);
    EXPECT_NEAR(lo[1], 1 / A, 1e-12);
    EXPECT_NEAR(hi[1], 1 / A, 1e-12);
    EXPECT_NEAR(hi[2], 20 / Iy, 1e-12); // unit My
    EXPECT_NEAR(hi[3], 10 / Iz, 1e-12); // unit Mz
    EXPECT_NEAR(lo[4], -10, 1e-9);      // the outline's extents
    EXPECT_NEAR(hi[5], 20, 1e-9);
    EXPECT_EQ(Sample_Outline_Stresses(nullptr, lo, hi), 0);
}

TEST(DwqbOutlineStresses, PlateUnderBendingAboutBothAxes) {
    // A plate 20 x 2 along z: W_y = 2 x 20^2 / 6, W_z = 20 x 2^2 / 6 at its four corners.
    const Node nodes[] = {{1, 0, -10}, {2, 0, 10}};
    const Line lines[] = {{1, 1, 2, 2}};
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    const double f[3] = {80, 400, -20};
    double lo[6], hi[6];
    ASSERT_EQ(Sample_Outline_Stresses(f, lo, hi), 1);
    const double s = 80 / 40.0, b = 400 / (2 * 400.0 / 6) + 20 / (20 * 4.0 / 6);
    EXPECT_NEAR(hi[0], s + b, 1e-9);
    EXPECT_NEAR(lo[0], s - b, 1e-9);
}

} // namespace

namespace {

TEST(DwqbOutlineLevel, TheWallsOfTheIMeetALevelAtTheirFaces) {
    build_outline_I();
    // The web (t = 1 about y = 0) at mid height and at the quarter: its two faces.
    for (double level : {0.0, 9.5, -17.0}) {
        double y[2] = {};
        ASSERT_EQ(Outline_Level_Crossings(5, level, y), 1) << level;
        EXPECT_NEAR(y[0], -0.5, 1e-12) << level;
        EXPECT_NEAR(y[1], 0.5, 1e-12) << level;
    }
    // The right upper flange (z 18 ... 20) reaches its tip at y = 10; its lower face lies on
    // z = 18, where the level meets the face's corners.
    double y[2] = {};
    ASSERT_EQ(Outline_Level_Crossings(2, 19.0, y), 1);
    EXPECT_NEAR(y[1], 10.0, 1e-12);
    ASSERT_EQ(Outline_Level_Crossings(2, 18.0, y), 1);
    EXPECT_NEAR(y[1], 10.0, 1e-12);
    // Above the section, and for a line that does not exist: no points.
    EXPECT_EQ(Outline_Level_Crossings(5, 25.0, y), 0);
    EXPECT_EQ(Outline_Level_Crossings(2, 20.5, y), 0);
    EXPECT_EQ(Outline_Level_Crossings(9, 0.0, y), 0);
    EXPECT_EQ(Outline_Level_Crossings(5, 0.0, nullptr), 0);
}

} // namespace
