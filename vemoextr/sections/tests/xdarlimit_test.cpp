// Limit state by strain-plane search and the section limit-state solver on the reinforced
// rectangle, against hand calculations and against the surface search.
#include "vemoextr/sections/xdarlimit.h"

#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

const double STEEL_AREA = 4 * 3.14e-4;
const double STEEL_E = 500000.0 / 2.381; // kN/m2 per mm/m
// Uniform -2: 20000 x 0.15 of concrete and 12.56 cm2 at 2 x 209996.
const double SQUASH = 20000.0 * 0.15 + 2.0 * STEEL_E * STEEL_AREA;

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

// Sine of the angle between the resultants and the forces (four components).
double misalignment(const double* r, const double* f) {
    const double rr = dot(r, r), ff = dot(f, f), rf = dot(r, f);
    return std::sqrt(std::max(0.0, 1.0 - rf * rf / (rr * ff)));
}

double utilisation(Querschnitt* q, const LimitStateResult& r) {
    const double s[4] = {r.theta, r.e0, r.kappa, r.omega};
    double u = -1.0;
    EXPECT_TRUE(Strain_State_Utilisation(q, s, &u));
    return u;
}

std::vector<std::array<double, 4>> random_directions(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> n(-3000.0, 1000.0), m(-300.0, 300.0);
    std::vector<std::array<double, 4>> out;
    for (int i = 0; i < count; i++) out.push_back({n(rng), m(rng), 0.5 * m(rng), 0.0});
    return out;
}

TEST(Xdarlimit, StrainPlaneMeetsTargetAndDirection) {
    Test_Section t;
    reinforced_rectangle(t);
    const CapacitySolverOptions tight = {1e-9, 100};
    const double cases[][4] = {{-1000, 0, 0, 0}, {-800, 120, 0, 0}, {-300, 80, 40, 0}, {200, 60, -20, 0}, {0, 0, 90, 0}};
    for (const auto& f : cases) {
        for (double target : {1.0, 0.8}) {
            double S[4], yR, zR;
            Section_Capacity_Scales(t.q, f, 1.0, S, &yR, &zR);
            LimitStateResult r{};
            ASSERT_EQ(Limit_State_By_Strain_Plane(t.q, f, &tight, 1.0, yR, zR, &r, 0, target), 1) << f[0] << " " << f[1];
            EXPECT_EQ(r.status, 0);
            EXPECT_NEAR(utilisation(t.q, r), target, 1e-6);
            EXPECT_EQ(r.utilisation, target);
            EXPECT_LT(misalignment(r.forces, f), 1e-6);
            EXPECT_NEAR(r.load_factor, dot(f, r.forces) / dot(f, f), 1e-12 * std::fabs(r.load_factor));
            EXPECT_GT(r.load_factor, 0.0);
        }
    }
    EXPECT_EQ(Capacity_Analysis_State()->target_utilisation, 1.0);
    EXPECT_EQ(Capacity_Analysis_State()->section, nullptr);
}

TEST(Xdarlimit, FailedSearchKeepsTheTargetUtilisation) {
    Test_Section t;
    reinforced_rectangle(t);
    const CapacitySolverOptions one = {1e-12, 1};
    const double f[4] = {-300, 80, 40, 0};
    LimitStateResult r{};
    EXPECT_EQ(Limit_State_By_Strain_Plane(t.q, f, &one, 1.0, 0.0, 0.0, &r, 0, 0.8), 0);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.utilisation, 0.8);
    EXPECT_EQ(Limit_State_By_Strain_Plane(t.q, f, nullptr, 1.0, 0.0, 0.0, nullptr, 0, 0.8), 0);
    r.status = 0;
    EXPECT_EQ(Limit_State_By_Strain_Plane(nullptr, f, nullptr, 1.0, 0.0, 0.0, &r, 0, 0.8), 0);
    EXPECT_EQ(r.status, 1);
}

TEST(Xdarlimit, SquashLoad) {
    Test_Section t;
    reinforced_rectangle(t);
    EXPECT_NEAR(SQUASH / 1000.0, 3.5275, 1e-4);
    const double f[4] = {-1000.0, 0.0, 0.0, 0.0};
    const CapacitySolverOptions tight = {1e-9, 100};
    LimitStateResult r{};
    ASSERT_EQ(Section_Limit_State(t.q, f, 1.0, &tight, &r, 0), 1);
    EXPECT_NEAR(r.load_factor, SQUASH / 1000.0, 1e-6 * SQUASH / 1000.0);
    EXPECT_NEAR(r.e0, -2.0, 1e-6);
    // Forces a million times smaller are scaled up; lambda refers to the forces passed in.
    const double tiny[4] = {-1e-3, 0.0, 0.0, 0.0};
    ASSERT_EQ(Section_Limit_State(t.q, tiny, 1.0, &tight, &r, 0), 1);
    EXPECT_NEAR(r.load_factor, SQUASH / 1e-3, 1e-6 * SQUASH / 1e-3);
}

// Strategy 1 finds every random direction, and strategies 1 and 2 agree where both end.
TEST(Xdarlimit, StrategiesAgree) {
    Test_Section t;
    reinforced_rectangle(t);
    const CapacitySolverOptions tight = {1e-8, 100};
    int compared = 0;
    for (const auto& d : random_directions(40, 7)) {
        LimitStateResult r1{};
        const int ok1 = Section_Limit_State_Solver(t.q, d.data(), 1.0, &tight, &r1, LIMIT_NO_FALLBACK, 1.0);
        SurfacePointResult r2{};
        const int ok2 = Limit_State_On_Surface_Scaled(t.q, d.data(), 1.0, &tight, &r2, 0);
        EXPECT_EQ(ok1, 1) << d[0] << " " << d[1] << " " << d[2];
        // Where the surface search stalls (biaxial compression near a corner of the section) it
        // starts again from other points.
        EXPECT_EQ(ok2, 1) << d[0] << " " << d[1] << " " << d[2];
        if (!ok1 || !ok2) continue;
        EXPECT_NEAR(r1.load_factor, r2.load_factor, 1e-3 * r2.load_factor) << d[0] << " " << d[1] << " " << d[2];
        LimitStateResult all{};
        ASSERT_EQ(Section_Limit_State(t.q, d.data(), 1.0, &tight, &all, LIMIT_SKIP_SURFACE), 1);
        EXPECT_GE(all.load_factor, 0.99 * r1.load_factor);
        EXPECT_LE(all.load_factor, 1.001 * r1.load_factor);
        compared++;
    }
    EXPECT_EQ(compared, 40);
}

// From a start on the opposite side the plane search ends at a state against the forces: with
// no fall-back that is no limit state; with the fall-backs the right one is found.
TEST(Xdarlimit, OppositeStateIsNoLimitState) {
    Test_Section t;
    reinforced_rectangle(t);
    const double f[4] = {-1000.0, 0.0, 0.0, 0.0};
    double S[4], yR, zR;
    Section_Capacity_Scales(t.q, f, 1.0, S, &yR, &zR);
    // Uniform +5: every bar at its limit strain in tension.
    LimitStateResult r{};
    r.e0 = 5.0;
    const int ok = Limit_State_By_Strain_Plane(t.q, f, nullptr, 1.0, yR, zR, &r, LIMIT_START_GIVEN, 1.0);
    ASSERT_EQ(ok, 1);
    ASSERT_LT(r.load_factor, 0.0);
    LimitStateResult a{};
    a.e0 = 5.0;
    EXPECT_EQ(Section_Limit_State(t.q, f, 1.0, nullptr, &a, LIMIT_START_GIVEN | LIMIT_NO_FALLBACK), 0);
    EXPECT_LT(a.load_factor, 0.0);
    LimitStateResult b{};
    b.e0 = 5.0;
    ASSERT_EQ(Section_Limit_State(t.q, f, 1.0, nullptr, &b, LIMIT_START_GIVEN), 1);
    EXPECT_NEAR(b.load_factor, SQUASH / 1000.0, 1e-3);
    // Without the surface search the bracketing walks from the strain state of the forces.
    LimitStateResult c{};
    c.e0 = 5.0;
    ASSERT_EQ(Section_Limit_State(t.q, f, 1.0, nullptr, &c, LIMIT_START_GIVEN | LIMIT_SKIP_SURFACE), 1);
    EXPECT_NEAR(c.load_factor, SQUASH / 1000.0, 1e-3);
    EXPECT_GT(c.evaluations, a.evaluations);
}

// The surface search is accepted against the target utilisation asked for: at 0.8 its
// ultimate plane (utilisation 1) is rejected, and the bracketing brings 0.8.
TEST(Xdarlimit, SurfaceResultMeetsTheTarget) {
    Test_Section t;
    reinforced_rectangle(t);
    const double f[4] = {-1000.0, 0.0, 0.0, 0.0};
    // The plane search gets one iteration only, so the fall-backs decide.
    const CapacitySolverOptions one = {1e-6, 1};
    LimitStateResult r{};
    const int ok = Section_Limit_State_Solver(t.q, f, 1.0, &one, &r, 0, 0.8);
    if (ok) {
        EXPECT_NEAR(utilisation(t.q, r), 0.8, 0.01);
    }
    const CapacitySolverOptions fine = {1e-8, 100};
    ASSERT_EQ(Section_Limit_State_Solver(t.q, f, 1.0, &fine, &r, LIMIT_SKIP_SURFACE, 0.8), 1);
    EXPECT_NEAR(utilisation(t.q, r), 0.8, 1e-6);
    EXPECT_LT(r.load_factor, SQUASH / 1000.0);
}

TEST(Xdarlimit, BadInput) {
    Test_Section t;
    reinforced_rectangle(t);
    const double f[4] = {-1000.0, 0.0, 0.0, 0.0};
    LimitStateResult r{};
    EXPECT_EQ(Section_Limit_State(nullptr, f, 1.0, nullptr, &r, 0), 0);
    EXPECT_EQ(Section_Limit_State(t.q, nullptr, 1.0, nullptr, &r, 0), 0);
    EXPECT_EQ(Section_Limit_State(t.q, f, 1.0, nullptr, nullptr, 0), 0);
    // A section without groups has no limit state.
    Test_Section empty;
    EXPECT_EQ(Section_Limit_State(empty.q, f, 1.0, nullptr, &r, 0), 0);
    EXPECT_LE(r.load_factor, 0.0);
}

} // namespace

namespace {

// With the groups' own strain planes the search has four variables and the fourth resultant
// joins the direction.
TEST(Xdarlimit, FourVariablesWithGroupPlanes) {
    const int32_t saved = Get_Xsection_Option();
    Set_Xsection_Option(XSECTION_USE_GROUP_PLANES);
    Test_Section t;
    reinforced_rectangle(t);
    const Querschnitt_Options o = {XSECTION_OPTION_GROUP_PLANES, 0, 0.0};
    Set_Querschnitt_Options(t.q, &o);
    const Group_Strain_Plane gp = {1.0, 0.0, 2.0, GROUP_PLANE_ACTIVE, 0};
    Set_Group_Strain_Plane(Get_Querschnittsgruppe(t.q, 1), &gp);
    Clear_Querschnitt_State(t.q, XSECTION_CLEARABLE);
    ASSERT_EQ(Fourth_Variable_Active(t.q), 1);
    const CapacitySolverOptions tight = {1e-9, 100};
    // Forces of a state with some omega, so that the direction is reachable.
    const double state[4] = {1.2, -1.0, 3.0, 0.5};
    double r0[8];
    ASSERT_EQ(Calc_Section_Kernel_At(t.q, state, 1.0, r0), 1);
    ASSERT_NE(r0[3], 0.0);
    for (double f4 : {r0[3], 0.0}) {
        const double f[4] = {r0[0], r0[1], r0[2], f4};
        LimitStateResult r{};
        ASSERT_EQ(Section_Limit_State(t.q, f, 1.0, &tight, &r, 0), 1) << f4;
        EXPECT_NEAR(utilisation(t.q, r), 1.0, 1e-6);
        EXPECT_LT(misalignment(r.forces, f), 1e-6) << f4;
        EXPECT_GT(r.load_factor, 0.0);
    }
    Set_Xsection_Option(saved);
}

} // namespace

namespace {

// The bracketing of the multiplier on a linear section (E 30000, limits +-10): with one
// iteration the plane search cannot end, the forward solves can; the limit under N alone is
// 10 x EA = 10 x 4500, lambda 45 for N = -1000.
TEST(Xdarlimit, BracketingOnALinearSection) {
    Test_Section t;
    double block[LINE_BLOCK_SIZE];
    Fill_Law_Record(30000, 300, 10, 0, block);
    Spannungsdehnungslinie* l = New_Spannungsdehnungslinie(0, 2, "linear", block);
    Add_Spannungsdehnungslinie(t.q, l);
    t.polygon(l, test_rectangle(-0.15, -0.25, 0.15, 0.25));
    const double f[4] = {-1000.0, 0.0, 0.0, 0.0};
    const CapacitySolverOptions one = {1e-8, 1};
    LimitStateResult r{};
    EXPECT_EQ(Section_Limit_State(t.q, f, 1.0, &one, &r, LIMIT_NO_FALLBACK), 0);
    ASSERT_EQ(Section_Limit_State(t.q, f, 1.0, &one, &r, LIMIT_SKIP_SURFACE), 1);
    EXPECT_GE(r.load_factor, 0.99 * 45.0);
    EXPECT_LE(r.load_factor, 45.0 * (1.0 + 1e-6));
    EXPECT_NEAR(r.e0, -10.0 * r.load_factor / 45.0, 1e-9);
    EXPECT_GE(r.utilisation, 0.99);
}

} // namespace
