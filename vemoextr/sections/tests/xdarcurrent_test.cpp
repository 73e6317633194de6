// The current section and its evaluation modes, against Navier's plane, the stress block and
// hand-moved moments.
#include "vemoextr/sections/xdarcurrent.h"

#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

// The 0.3 x 0.5 rectangle of one linear law (E = 30000 kN/m2 per mm/m) centred at (y0, z0).
void linear_rectangle(Test_Section& t, double y0, double z0) {
    double block[LINE_BLOCK_SIZE];
    Fill_Law_Record(30000, 300, 10, 0, block);
    // Kind 1 makes it a concrete group for the centroid of the design code.
    Spannungsdehnungslinie* l = New_Spannungsdehnungslinie(0, 1, "linear", block);
    Add_Spannungsdehnungslinie(t.q, l);
    t.polygon(l, test_rectangle(y0 - 0.15, z0 - 0.25, y0 + 0.15, z0 + 0.25));
}

struct Current {
    std::vector<double> r = std::vector<double>(CURRENT_RESULT_SIZE + 8, 7.0);
    ~Current() { Reset_Current_Querschnitt_State(); }
    int run(int mode, std::vector<double> input) {
        input.resize(CURRENT_INPUT_SIZE, 0.0);
        return Calc_Current_Querschnitt(mode, input.data(), r.data());
    }
    // 1-based position of the record.
    double at(int position) const { return r[position - 1]; }
    bool zero() const {
        for (int i = 0; i < CURRENT_RESULT_SIZE; i++)
            if (r[i] != 0.0) return false;
        return true;
    }
    bool guard_intact() const {
        for (int i = CURRENT_RESULT_SIZE; i < CURRENT_RESULT_SIZE + 8; i++)
            if (r[i] != 7.0) return false;
        return true;
    }
};

// Reference flag 1: the moments 10 and 5 about the origin are 40 and -15 about the centroid
// (0.2, 0.3): 10 - (-100) 0.3 and 5 + (-100) 0.2.
TEST(Xdarcurrent, MomentsAboutTheOrigin) {
    Test_Section t;
    linear_rectangle(t, 0.2, 0.3);
    Current c;
    ASSERT_EQ(Set_Current_Querschnitt(t.q, 1, 1), 1);
    ASSERT_EQ(c.run(2, {-100.0, 10.0, 5.0}), 1);
    EXPECT_NEAR(c.at(21), 0.2, 1e-12);
    EXPECT_NEAR(c.at(22), 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(c.at(1), -100.0);
    EXPECT_NEAR(c.at(2), 40.0, 1e-12);
    EXPECT_NEAR(c.at(3), -15.0, 1e-12);
    // The linear section carries exactly the forces solved for.
    EXPECT_NEAR(c.at(4), -100.0, 1e-6);
    EXPECT_NEAR(c.at(5), 40.0, 1e-6);
    EXPECT_NEAR(c.at(6), -15.0, 1e-6);
    // Navier's plane about the centroid: e0 there N/EA, curvatures M/EI.
    const double Iy = 0.3 * 0.125 / 12.0, Iz = 0.5 * 0.027 / 12.0;
    // The first stress point is the corner (0.05, 0.05), the third (0.35, 0.55).
    const double kappa_y = -(-15.0) / (30000.0 * Iz), kappa_z = 40.0 / (30000.0 * Iy);
    const double want0 = -100.0 / 4500.0 + kappa_y * (0.05 - 0.2) + kappa_z * (0.05 - 0.3);
    const double want2 = -100.0 / 4500.0 + kappa_y * (0.35 - 0.2) + kappa_z * (0.55 - 0.3);
    EXPECT_NEAR(c.at(279), want0, 1e-8);
    EXPECT_NEAR(c.at(281), want2, 1e-8);
    EXPECT_NEAR(c.at(23), 30000.0 * want0, 1e-4);
    EXPECT_TRUE(c.guard_intact());
}

// Reference flag 0: the moments are about the centroid, so the solve is for -20 and 25 about
// the origin: 10 + (-100) 0.3 and 5 - (-100) 0.2.
TEST(Xdarcurrent, MomentsAboutTheCentroid) {
    Test_Section t;
    linear_rectangle(t, 0.2, 0.3);
    Current c;
    ASSERT_EQ(Set_Current_Querschnitt(t.q, 0, 1), 1);
    ASSERT_EQ(c.run(2, {-100.0, 10.0, 5.0}), 1);
    EXPECT_DOUBLE_EQ(c.at(1), -100.0);
    EXPECT_DOUBLE_EQ(c.at(2), 10.0);
    EXPECT_DOUBLE_EQ(c.at(3), 5.0);
    EXPECT_NEAR(c.at(4), -100.0, 1e-6);
    EXPECT_NEAR(c.at(5), 10.0, 1e-6);
    EXPECT_NEAR(c.at(6), 5.0, 1e-6);
    // About the origin the section's resultants are -20 and 25.
    StrainSolution s{};
    const double origin[4] = {-100.0, -20.0, 25.0, 0.0};
    const CapacitySolverOptions tight = {1e-10, 100};
    ASSERT_EQ(Solve_Strain_For_Forces(t.q, origin, 1.0, &tight, &s, 0), 1);
    EXPECT_NEAR(s.theta * 180.0 / PI, c.at(9), 1e-6);
    EXPECT_NEAR(s.e0, c.at(13), 1e-9);
}

TEST(Xdarcurrent, LoadFactorMode) {
    Test_Section t;
    reinforced_rectangle(t);
    Current c;
    Set_Current_Querschnitt(t.q, 1, 1);
    ASSERT_EQ(c.run(3, {-1000.0, 0.0, 0.0}), 1);
    const double squash = 20000.0 * 0.15 + 2.0 * 500000.0 / 2.381 * 4 * 3.14e-4;
    EXPECT_NEAR(c.at(7), squash / 1000.0, 1e-5);
    EXPECT_NEAR(c.at(4), -1000.0, 1e-2); // resultants divided by the load factor
    EXPECT_NEAR(c.at(13), -2.0, 1e-5);
    // Uniform -2: concrete and steel extremes all -2; the steel stress at a bar.
    for (int p = 15; p <= 18; p++) EXPECT_NEAR(c.at(p), -2.0, 1e-5) << p;
    EXPECT_NEAR(c.at(23 + 4), -2.0 * 500000.0 / 2.381, 1.0); // fifth point: the first bar
}

TEST(Xdarcurrent, ModeSixAndNoSection) {
    Test_Section t;
    reinforced_rectangle(t);
    Current c;
    Set_Current_Querschnitt(t.q, 1, 1);
    EXPECT_EQ(c.run(6, {-1000.0}), 1);
    EXPECT_TRUE(c.zero());
    EXPECT_EQ(Reset_Current_Querschnitt_State(), 1);
    EXPECT_EQ(Reset_Current_Querschnitt_State(), 0);
    EXPECT_EQ(c.run(3, {-1000.0}), 1);
    EXPECT_TRUE(c.zero());
    EXPECT_EQ(Set_Current_Querschnitt(nullptr, 1, 1), 0);
    EXPECT_EQ(Get_Current_Querschnitt(), nullptr);
    // A solver failure (forces far beyond the capacity) leaves the record zero.
    Set_Current_Querschnitt(t.q, 1, 1);
    EXPECT_EQ(c.run(2, {-1e5, 0.0, 0.0}), 1);
    EXPECT_TRUE(c.zero());
}

TEST(Xdarcurrent, CirclePoints) {
    Test_Section t;
    Querschnittsknoten* centre = t.node(1.0, 2.0);
    Querschnittsgruppe* g = New_Circle_Group(0, t.line("C20/25"), centre, 0.5);
    Add_Querschnittsgruppe(t.q, g);
    double y[40], z[40];
    ASSERT_EQ(Current_Section_Points(t.q, y, z, nullptr, 40), 32);
    const double r = 0.5 * std::sqrt((PI / 16.0) / std::sin(PI / 16.0));
    EXPECT_NEAR(r, 0.50161, 1e-5);
    for (int k = 0; k < 32; k++) {
        EXPECT_NEAR(std::hypot(y[k] - 1.0, z[k] - 2.0), r, 1e-12);
        EXPECT_NEAR(std::atan2(z[k] - 2.0, y[k] - 1.0), std::remainder(k * PI / 16.0, 2.0 * PI), 1e-12);
    }
    // A hole runs the other way round.
    Set_Circle_Group_Radius(g, -0.5);
    Current_Section_Points(t.q, y, z, nullptr, 40);
    EXPECT_NEAR(std::atan2(z[1] - 2.0, y[1] - 1.0), -PI / 16.0, 1e-12);
}

// Plane -3.5 at the most compressed concrete (z = -0.25), +5 at the upper bars (z = 0.2):
// kappa 8.5/0.45, neutral axis at z = -0.0647, x = 0.18529; block 17/21 x 20000 x 0.3 x x
// = 900 at 99/238 x from the edge; lower bars at -2.556 yield (-314), upper bars +314.
TEST(Xdarcurrent, ResultantsMode) {
    Test_Section t;
    reinforced_rectangle(t);
    Current c;
    Set_Current_Querschnitt(t.q, 1, 1);
    ASSERT_EQ(c.run(5, {90.0, -3.5, 5.0, 0.0}), 1);
    const double kappa = 8.5 / 0.45, e0 = -3.5 + kappa * 0.25;
    const double x = 0.25 - e0 / kappa;
    EXPECT_NEAR(x, 0.185294, 1e-6);
    const double block = 17.0 / 21.0 * 20000.0 * 0.3 * x, zb = -0.25 + 99.0 / 238.0 * x;
    const double bars = 2 * 3.14e-4 * 500000.0;
    EXPECT_NEAR(c.at(4), bars, 1e-6);
    EXPECT_NEAR(c.at(5), 0.0, 1e-9);
    EXPECT_NEAR(c.at(6), 0.2, 1e-9);
    const double nc = -(block + bars), zc = (-block * zb - bars * (-0.2)) / nc;
    EXPECT_NEAR(c.at(7), nc, 1e-3);
    EXPECT_NEAR(c.at(8), 0.0, 1e-9);
    EXPECT_NEAR(c.at(9), zc, 1e-6);
    EXPECT_NEAR(c.at(10), 0.2 - zc, 1e-6);
    EXPECT_NEAR(c.at(11), x, 1e-9);
    EXPECT_NEAR(c.at(12), 0.45, 1e-9);
    for (int p = 1; p <= 3; p++) EXPECT_EQ(c.at(p), 0.0);
    EXPECT_EQ(c.at(23), 0.0); // no point arrays
}

TEST(Xdarcurrent, MorePointsThanTheRecord) {
    Test_Section t;
    std::vector<std::pair<double, double>> ring;
    for (int k = 0; k < 300; k++) ring.push_back({0.3 * std::cos(2 * PI * k / 300), 0.3 * std::sin(2 * PI * k / 300)});
    t.polygon(t.line("C20/25"), ring);
    Current c;
    Set_Current_Querschnitt(t.q, 1, 1);
    ASSERT_EQ(c.run(1, {90.0, -3.5, -1.0, 1.0}), 1);
    EXPECT_FALSE(c.zero());
    EXPECT_TRUE(c.guard_intact());
    // Point 256 (k = 255) is the last one reported.
    const double z255 = 0.3 * std::sin(2 * PI * 255 / 300);
    const double kappa = 2.5 / 0.6, want = -3.5 + kappa * (z255 + 0.3);
    EXPECT_NEAR(c.at(278 + 256), want, 1e-6);
    EXPECT_NE(c.at(22 + 256), 0.0);
}

TEST(Xdarcurrent, BuildPolygon) {
    const double y[2] = {0.0, 1.0}, z[2] = {0.0, 0.0};
    Querschnitt* q = Build_Polygon_Querschnitt(5, 2, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Count_Spannungsdehnungslinien(q), 2);
    EXPECT_EQ(Count_Querschnittsgruppen(q), 0);
    EXPECT_EQ(Count_Querschnittsknoten(q), 0);
    Release_Querschnitt(q);

    const double py[4] = {-0.15, 0.15, 0.15, -0.15}, pz[4] = {-0.25, -0.25, 0.25, 0.25};
    const double by[2] = {-0.1, 0.1}, bz[2] = {0.2, 0.2}, ba[2] = {3.14e-4, 3.14e-4};
    const Spannungsdehnungslinie* c = Find_Spannungsdehnungslinie("C20/25");
    EXPECT_EQ(Build_Polygon_Querschnitt(1, 4, py, pz, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Build_Polygon_Querschnitt(1, 4, py, pz, 2, by, bz, ba, c, nullptr), nullptr);
    q = Build_Polygon_Querschnitt(1, 4, py, pz, 2, by, bz, ba, c, Find_Spannungsdehnungslinie("BSt 500 S"));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Count_Querschnittsgruppen(q), 3);
    EXPECT_EQ(Count_Querschnittskanten(q), 4);
    EXPECT_EQ(Get_Object_Number(Get_Querschnittsgruppe(q, 2)), 3);
    double v[SECTION_VALUE_SIZE];
    Calc_Querschnitt_Values(q, SELECT_CONCRETE, 1, v);
    EXPECT_NEAR(v[0], 0.15, 1e-12);
    Calc_Querschnitt_Values(q, SELECT_ALL_GROUPS, 1, v);
    EXPECT_NEAR(v[0], 0.15 + 6.28e-4, 1e-12);
    Release_Querschnitt(q);
}

} // namespace

namespace {

// Design with the ratios 0.1 % and 5 % of the concrete area as bounds: under N = -2000 the
// factor carries 1.75 x 2000 = 3000 + a x 527.51 (uniform -2), a = 0.9478.
TEST(Xdarcurrent, DesignMode) {
    Test_Section t;
    reinforced_rectangle(t);
    Get_Querschnittsgruppe(t.q, 1)->parameters.switch_word = 1;
    Current c;
    Set_Current_Querschnitt(t.q, 1, 1);
    ASSERT_EQ(c.run(4, {-2000.0, 0.0, 0.0, 1.75, 0.1, 5.0}), 1);
    const double steel = 2.0 * 500000.0 / 2.381 * 4 * 3.14e-4;
    const double want = (1.75 * 2000.0 - 20000.0 * 0.15) / steel;
    EXPECT_NEAR(c.at(19), want, 2e-3 * want);
    EXPECT_NEAR(c.at(7), 1.75, 2e-3);
    EXPECT_NEAR(c.at(4), -2000.0, 5.0);
    EXPECT_NEAR(c.at(13), -2.0, 1e-3);
    // Without designable steel the fixed bars count in full and the factor stays 0.
    Get_Querschnittsgruppe(t.q, 1)->parameters.switch_word = 0;
    ASSERT_EQ(c.run(4, {-2000.0, 0.0, 0.0, 1.75, 0.1, 5.0}), 1);
    EXPECT_EQ(c.at(19), 0.0);
    EXPECT_NEAR(c.at(7), (20000.0 * 0.15 + steel) / 2000.0, 1e-4);
}

// The design with its minimum factor, steel area, safety factor and centroid given: with the
// values the design mode computes (f0 = Ac / As x 0.01 x 0.1, As = 4 x 3.14 cm², the centroid
// (0, 0)) the same record; with the safety factor 2.0 the factor carries 2 x 2000 = 3000 + a x
// 527.51, a = 1.8957; the centroid given at (0, 0.1) moves the moment to 0 + 2000 x 0.1 = 200.
TEST(Xdarcurrent, DesignWithGivenValues) {
    Test_Section t;
    reinforced_rectangle(t);
    Get_Querschnittsgruppe(t.q, 1)->parameters.switch_word = 1;
    Current c, v;
    Set_Current_Querschnitt(t.q, 1, 1);
    ASSERT_EQ(c.run(4, {-2000.0, 0.0, 0.0, 1.75, 0.1, 5.0}), 1);
    const double As = 4 * 3.14e-4, f0 = 0.15 / As * 0.01 * 0.1;
    std::vector<double> input = {-2000.0, 0.0, 0.0, 1.75, 0.1, 5.0};
    ASSERT_EQ(Calc_Current_Querschnitt_Design(input.data(), f0, As, 1.75, 0.0, 0.0, v.r.data()), 1);
    for (int i = 1; i <= CURRENT_RESULT_SIZE; i++) EXPECT_NEAR(v.at(i), c.at(i), 1e-9 + 1e-9 * std::fabs(c.at(i))) << i;
    const double steel = 2.0 * 500000.0 / 2.381 * 4 * 3.14e-4;
    ASSERT_EQ(Calc_Current_Querschnitt_Design(input.data(), f0, As, 2.0, 0.0, 0.0, v.r.data()), 1);
    EXPECT_NEAR(v.at(19), (2.0 * 2000.0 - 20000.0 * 0.15) / steel, 2e-3 * 1.8957);
    EXPECT_NEAR(v.at(7), 2.0, 2e-3);
    ASSERT_EQ(Calc_Current_Querschnitt_Design(input.data(), f0, As, 1.75, 0.0, 0.1, v.r.data()), 1);
    EXPECT_NEAR(v.at(2), 200.0, 1e-9);
    EXPECT_NEAR(v.at(22), 0.1, 1e-12);
}

} // namespace

namespace {

// The strain state of the reinforced rectangle carries the forces it was solved for.
TEST(Xdarcurrent, StrainModeOnTheReinforcedRectangle) {
    Test_Section t;
    reinforced_rectangle(t);
    Current c;
    Set_Current_Querschnitt(t.q, 1, 1);
    const double cases[][3] = {{-1000.0, 50.0, 0.0}, {-500.0, 80.0, -30.0}, {100.0, 40.0, 10.0}};
    for (const auto& f : cases) {
        ASSERT_EQ(c.run(2, {f[0], f[1], f[2]}), 1);
        ASSERT_FALSE(c.zero()) << f[0] << " " << f[1];
        for (int i = 0; i < 3; i++) EXPECT_NEAR(c.at(4 + i), f[i], 1e-4 * 1000.0) << i;
        // The extremes stay inside the limits -3.5 and 5.
        EXPECT_GE(c.at(16), -3.5);
        EXPECT_LE(c.at(18), 5.0);
    }
}

} // namespace

namespace {

// A heated section: the 0.3 x 0.3 cold block (z from 0 to 0.3) and the 0.3 x 0.2 hot layer above
// it (z from 0.3 to 0.5) that keeps half its concrete (factor 0.5), one linear law of 30000
// kN/m² per mm/m. The concrete centroid lies off the origin and off the middle of the outline:
// ys = 0.15, zs = (0.09 x 0.15 + 0.5 x 0.06 x 0.4) / 0.12 = 0.2125 (the outline's middle 0.25).
// N = -100 kN through that centroid strains the section uniformly, -100 / (30000 x 0.12) =
// -0.027778 mm/m: given about the centroid (flag 0) as (-100, 0, 0), or about the origin (flag
// 1) as (-100, -100 x 0.2125, 100 x 0.15) = (-100, -21.25, 15).
TEST(Xdarcurrent, MomentReferenceOnAHeatedSection) {
    Test_Section t;
    double block[LINE_BLOCK_SIZE];
    Fill_Law_Record(30000, 300, 10, 0, block);
    Spannungsdehnungslinie* l = New_Spannungsdehnungslinie(0, 1, "linear", block);
    Add_Spannungsdehnungslinie(t.q, l);
    t.polygon(l, test_rectangle(0.0, 0.0, 0.3, 0.3));
    Querschnittsgruppe* hot = t.polygon(l, test_rectangle(0.0, 0.3, 0.3, 0.5));
    const Group_Parameters half{0, 0, 0.5};
    Set_Group_Parameters(nullptr, hot, &half);
    const double eps = -100.0 / (30000.0 * 0.12);
    for (int flag : {0, 1}) {
        Current c;
        ASSERT_EQ(Set_Current_Querschnitt(t.q, flag, 1), 1);
        const std::vector<double> input = flag ? std::vector<double>{-100.0, -21.25, 15.0}
                                               : std::vector<double>{-100.0, 0.0, 0.0};
        ASSERT_EQ(c.run(2, input), 1);
        EXPECT_NEAR(c.at(21), 0.15, 1e-12) << flag;
        EXPECT_NEAR(c.at(22), 0.2125, 1e-12) << flag;
        // About the centroid: no moment.
        EXPECT_NEAR(c.at(2), 0.0, 1e-9) << flag;
        EXPECT_NEAR(c.at(3), 0.0, 1e-9) << flag;
        for (int k = 0; k < 8; k++) EXPECT_NEAR(c.at(279 + k), eps, 1e-7) << flag << " point " << k;
    }
}

} // namespace
