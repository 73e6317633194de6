// Strain state of the general section for given forces, against Navier's closed form.
#include "vemoextr/sections/xdarstrain.h"

#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The 0.3 x 0.5 rectangle of one linear two-sided law, E = 30000 kN/m2 per mm/m.
void linear_rectangle(Test_Section& t, double y0 = 0.0, double z0 = 0.0, double prestrain = 0.0) {
    double block[LINE_BLOCK_SIZE];
    ASSERT_EQ(Fill_Law_Record(30000, 300, 10, 0, block), 1);
    block[LP_EPS_V] = prestrain;
    Spannungsdehnungslinie* l = New_Spannungsdehnungslinie(0, 2, "linear", block);
    Add_Spannungsdehnungslinie(t.q, l);
    t.polygon(l, test_rectangle(y0 - 0.15, z0 - 0.25, y0 + 0.15, z0 + 0.25));
}

TEST(Xdarstrain, NavierPlane) {
    Test_Section t;
    linear_rectangle(t);
    // EA = 30000 x 0.15 = 4500, EI = 30000 x 0.3 x 0.5^3 / 12 = 93.75.
    const double eps0 = -1000.0 / 4500.0, kz = 50.0 / 93.75;
    EXPECT_NEAR(eps0, -0.2222, 1e-4);
    EXPECT_NEAR(kz, 0.5333, 1e-4);
    const double forces[4] = {-1000.0, 50.0, 0.0, 0.0};
    const CapacitySolverOptions tight = {1e-10, 100};
    StrainSolution s{};
    ASSERT_EQ(Solve_Strain_For_Forces(t.q, forces, 1.0, &tight, &s, 0), 1);
    EXPECT_EQ(s.status, 0);
    EXPECT_NEAR(s.e0, eps0, 1e-6 * std::fabs(eps0));
    EXPECT_NEAR(s.kappa, kz, 1e-6 * kz);
    EXPECT_NEAR(std::cos(s.theta) * s.kappa, 0.0, 1e-9); // no curvature about the other axis
    const double plane[4] = {s.theta, s.e0, s.kappa, s.omega};
    double r[8];
    Calc_Section_Kernel_At(t.q, plane, 1.0, r);
    EXPECT_NEAR(r[0], -1000.0, 1e-6);
    EXPECT_NEAR(r[1], 50.0, 1e-6);
    EXPECT_NEAR(r[2], 0.0, 1e-6);
}

// Off the origin the moments about the origin include N times the centroid's distance.
TEST(Xdarstrain, ShiftedSectionMovesTheMoments) {
    Test_Section t;
    linear_rectangle(t, 0.2, 0.3);
    const double forces[4] = {-100.0, 10.0, 5.0, 0.0};
    const CapacitySolverOptions tight = {1e-10, 100};
    StrainSolution s{};
    ASSERT_EQ(Solve_Strain_For_Forces_With_Retry(t.q, forces, 1.0, &tight, &s, 0), 1);
    // Strain at the centroid N/EA; curvatures from the moments about the centroid.
    const double myc = 10.0 - (-100.0) * 0.3, mzc = 5.0 + (-100.0) * 0.2;
    const double Iy = 0.3 * 0.125 / 12.0, Iz = 0.5 * 0.027 / 12.0;
    double at = 0.0;
    const double plane[4] = {s.theta, s.e0, s.kappa, s.omega};
    Plane_Strain_At(plane, 0.2, 0.3, &at);
    EXPECT_NEAR(at, -100.0 / 4500.0, 1e-9);
    EXPECT_NEAR(s.kappa * std::sin(s.theta), myc / (30000.0 * Iy), 1e-8);
    EXPECT_NEAR(s.kappa * std::cos(s.theta), -mzc / (30000.0 * Iz), 1e-8);
}

TEST(Xdarstrain, ElasticStartValue) {
    Test_Section t;
    linear_rectangle(t);
    CapacityAnalysisState* st = Capacity_Analysis_State();
    st->section = t.q;
    const double zero[4] = {0, 0, 0, 0};
    double s[4] = {9, 9, 9, 9};
    Elastic_Start_Strain_State(zero, s);
    EXPECT_EQ(s[0], 0.0);
    EXPECT_EQ(s[1], -0.0001);
    EXPECT_EQ(s[2], 0.0);
    EXPECT_EQ(s[3], 0.0);
    // Bending about y alone: a gradient along z (theta pi/2), kappa 0.01 / sqrt(r); about z
    // alone: along -y (theta pi).
    const double my[4] = {0.0, 20.0, 0.0, 0.0};
    Elastic_Start_Strain_State(my, s);
    const double I1 = 0.3 * 0.125 / 12.0, I2 = 0.5 * 0.027 / 12.0;
    const double r = std::sqrt(I1 * I1 + I2 * I2) / 0.15;
    EXPECT_NEAR(s[2], 0.01 / std::sqrt(r), 1e-12);
    EXPECT_NEAR(std::cos(s[0]), 0.0, 1e-12);
    EXPECT_NEAR(std::sin(s[0]), 1.0, 1e-12);
    EXPECT_NEAR(s[1], -0.0001, 1e-15);
    const double mz[4] = {0.0, 0.0, 20.0, 0.0};
    Elastic_Start_Strain_State(mz, s);
    EXPECT_NEAR(std::cos(s[0]), -1.0, 1e-12);
    st->section = nullptr;

    // Pre-strains 1.0 (concrete) and 3.0 (bars): the centroid starts at -0.0001 - 2.0.
    Test_Section p;
    linear_rectangle(p, 0.0, 0.0, 1.0);
    double block[LINE_BLOCK_SIZE];
    Fill_Law_Record(200000, 500, 25, 0, block);
    block[LP_EPS_V] = 3.0;
    Spannungsdehnungslinie* steel = New_Spannungsdehnungslinie(0, 2, "vorgespannt", block);
    Add_Spannungsdehnungslinie(p.q, steel);
    p.bars(steel, {{0.0, -0.2}}, 1e-4);
    st->section = p.q;
    Elastic_Start_Strain_State(zero, s);
    EXPECT_NEAR(s[1], -0.0001 - 2.0, 1e-12);
    st->section = nullptr;
}

TEST(Xdarstrain, ZeroForces) {
    Test_Section t;
    linear_rectangle(t);
    const double zero[4] = {0, 0, 0, 0};
    StrainSolution s{};
    ASSERT_EQ(Solve_Strain_For_Forces(t.q, zero, 1.0, nullptr, &s, 0), 1);
    EXPECT_EQ(s.status, 0);
    // The uniform start strain carries 4500 x 1e-4 = 0.45 kN; the solve takes it to zero.
    EXPECT_LT(std::fabs(s.e0) * 4500.0, 1e-4);
    EXPECT_LT(s.kappa, 1e-12);
    EXPECT_EQ(Capacity_Analysis_State()->section, nullptr);
    EXPECT_EQ(Capacity_Analysis_State()->target, nullptr);
}

TEST(Xdarstrain, StartGivenIsUsed) {
    Test_Section t;
    linear_rectangle(t);
    const double forces[4] = {-1000.0, 50.0, 0.0, 0.0};
    const CapacitySolverOptions tight = {1e-10, 100};
    StrainSolution s{};
    ASSERT_EQ(Solve_Strain_For_Forces(t.q, forces, 1.0, &tight, &s, 0), 1);
    // From the solution itself the solve ends at its first evaluation.
    ASSERT_EQ(Solve_Strain_For_Forces(t.q, forces, 1.0, &tight, &s, 1), 1);
    EXPECT_LE(s.iterations, 1);
    // A start with kappa 0 enters with zero curvature components and still converges.
    s = StrainSolution{0.0, -0.1, 0.0, 0.0, 0.0, 0, 1};
    ASSERT_EQ(Solve_Strain_For_Forces(t.q, forces, 1.0, &tight, &s, 1), 1);
    EXPECT_NEAR(s.kappa, 50.0 / 93.75, 1e-8);
}

// Forces beyond the capacity: the retry runs through the limit state, fails, and leaves the
// pre-strain scale at 1; with flags 2 it never starts.
TEST(Xdarstrain, RetryBeyondTheCapacity) {
    Test_Section t;
    reinforced_rectangle(t);
    const double forces[4] = {-6000.0, 0.0, 0.0, 0.0};
    StrainSolution plain{};
    EXPECT_EQ(Solve_Strain_For_Forces(t.q, forces, 1.0, nullptr, &plain, 0), 0);
    EXPECT_NE(plain.status, 0);
    StrainSolution s{};
    EXPECT_EQ(Solve_Strain_For_Forces_With_Retry(t.q, forces, 1.0, nullptr, &s, 2), 0);
    EXPECT_EQ(s.iterations, plain.iterations);
    EXPECT_EQ(Solve_Strain_For_Forces_With_Retry(t.q, forces, 1.0, nullptr, &s, 0), 0);
    EXPECT_NE(s.status, 0);
    EXPECT_GT(s.iterations, plain.iterations);
    EXPECT_EQ(Get_Prestrain_Scale(), 1.0);
    // A solvable load with a retry does not change anything either.
    const double fine[4] = {-1000.0, 20.0, 0.0, 0.0};
    EXPECT_EQ(Solve_Strain_For_Forces_With_Retry(t.q, fine, 1.0, nullptr, &s, 0), 1);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(Get_Prestrain_Scale(), 1.0);
}

TEST(Xdarstrain, BadInput) {
    Test_Section t;
    linear_rectangle(t);
    const double forces[4] = {-1000.0, 0.0, 0.0, 0.0};
    StrainSolution s{};
    EXPECT_EQ(Solve_Strain_For_Forces(nullptr, forces, 1.0, nullptr, &s, 0), 0);
    EXPECT_EQ(Solve_Strain_For_Forces(t.q, nullptr, 1.0, nullptr, &s, 0), 0);
    EXPECT_EQ(Solve_Strain_For_Forces_With_Retry(t.q, forces, 1.0, nullptr, nullptr, 0), 0);
    s.status = 0;
    EXPECT_EQ(Solve_Strain_For_Forces_With_Retry(nullptr, forces, 1.0, nullptr, &s, 0), 0);
    EXPECT_EQ(s.status, 1);
}

} // namespace
