// Hot material laws against the printed cells and formulas of EN 1992-1-2.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/fire/brand.h"

namespace {

// Returns the yield strength factor alone: Hot_Steel_Values takes null for each result that is not
// wanted, which the tests below use throughout. The third argument (law set) and the fourth
// (simplified curve) stay 0 here, so the value comes from the EN tables.
double Ks(double t, int cold, int class_x = 0) {
    double ks = 0;
    Hot_Steel_Values(t, cold, 0, 0, class_x, &ks, nullptr, nullptr, nullptr);
    return ks;
}

// Besides tabulated cells the rows cover interpolation and both ends: 550 degC lies halfway
// between 0.60 and 0.45, giving 0.525; 10 degC, below the table, gives 1.0 and 1500 degC, above
// it, gives 0.
TEST(HotLaws, ConcreteStrengthFactorsOfTable31) {
    struct Row {
        int aggregate, hs, law;
        double theta, kc;
    } rows[] = {
        {0, 0, 0, 500, 0.60}, {0, 0, 0, 550, 0.525}, {0, 0, 0, 20, 1.0},   {0, 0, 0, 1200, 0.0},
        {0, 0, 0, 1500, 0.0}, {1, 0, 0, 700, 0.43},  {1, 0, 0, 650, 0.515}, {2, 0, 0, 600, 0.45},
        {0, 2, 0, 300, 0.75}, {0, 3, 0, 450, 0.375}, {0, 4, 0, 300, 0.0},   {0, 0, 1, 100, 0.95},
        {1, 3, 1, 200, 0.94}, {0, 0, 0, 10, 1.0},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Concrete_Strength_Factor(r.aggregate, r.hs, r.law, r.theta), r.kc, 1e-9)
            << r.aggregate << " " << r.hs << " " << r.law << " " << r.theta;
}

TEST(HotLaws, InverseLookupOfFallingTable) {
    const double* sil = Concrete_Strength_Table(0, 0, 0);
    EXPECT_NEAR(Temperature_For_Reduction_Factor(sil, 0.525), 550, 1e-9);
    // The factor 1.0 holds from 20 to 100 degC, so the inverse is not unique there and the lower
    // end is expected. The round trip below therefore starts above 100 degC, where the table falls
    // strictly.
    EXPECT_NEAR(Temperature_For_Reduction_Factor(sil, 1.0), 20, 1e-9);
    EXPECT_NEAR(Temperature_For_Reduction_Factor(sil, 0.0), 1200, 1e-9);
    EXPECT_NEAR(Temperature_For_Reduction_Factor(sil, 0.9), 250, 1e-9);
    for (double t : {123.0, 480.0, 777.0, 1150.0})
        EXPECT_NEAR(Temperature_For_Reduction_Factor(sil, Reduction_Factor_At(sil, t)), t, 1e-6);
}

TEST(HotLaws, ConcreteStrainValues) {
    double kc, kct, e1, eu, th;
    Hot_Concrete_Values(500, 0, 0, 0, &kc, &kct, &e1, &eu, &th);
    EXPECT_NEAR(kc, 0.60, 1e-12);
    EXPECT_NEAR(kct, 0.2, 1e-12);   // 1 - 0.002 * 400
    EXPECT_NEAR(e1, 15.0, 1e-9);    // Table 3.1: 0.015
    EXPECT_NEAR(eu, 32.5, 1e-9);    // Table 3.1: 0.0325
    EXPECT_NEAR(th, 7.195, 1e-9);   // 3.3.1: -1.8e-4 + 9e-6 * 500 + 2.3e-11 * 500^3
    Hot_Concrete_Values(1150, 0, 0, 0, nullptr, nullptr, &e1, &eu, nullptr);
    EXPECT_NEAR(e1, 12.5, 1e-9);    // halfway from 0.025 to 0
    EXPECT_NEAR(eu, 23.75, 1e-9);
    Hot_Concrete_Values(300, 0, 0, 1, nullptr, nullptr, &e1, nullptr, nullptr);
    EXPECT_NEAR(e1, 6.0, 1e-9);
    Hot_Concrete_Values(700, 0, 0, 0, nullptr, &kct, nullptr, nullptr, nullptr);
    EXPECT_EQ(kct, 0.0);
}

TEST(HotLaws, ThermalStrainsOfConcrete) {
    struct Row {
        double theta;
        int aggregate;
        double eps;
    } rows[] = {
        {20, 0, -1.8e-4 + 9e-6 * 20 + 2.3e-11 * 8000},
        {20, 1, -1.2e-4 + 6e-6 * 20 + 1.4e-11 * 8000},
        {20, 2, 0},
        {10, 0, 0},
        {700, 0, 14e-3},
        {750, 1, -1.2e-4 + 6e-6 * 750 + 1.4e-11 * 750 * 750 * 750},
        {805, 1, 12e-3},
        {520, 2, 8e-6 * 500},
        {500, 5, 0},
    };
    // At 700 degC the siliceous row already expects the constant 14e-3, not the 14.009e-3 of the
    // cubic, and the tolerance of 1e-15 tells them apart. Below 20 degC and for the unknown
    // aggregate 5 the strain is 0.
    for (const Row& r : rows)
        EXPECT_NEAR(Concrete_Thermal_Strain(r.theta, r.aggregate), r.eps, 1e-15) << r.theta;
}

TEST(HotLaws, SteelRowsOfTables32aAnd32b) {
    EXPECT_NEAR(Ks(500, 0), 0.78, 1e-12);
    EXPECT_NEAR(Ks(600, 0), 0.47, 1e-12);
    EXPECT_NEAR(Ks(500, 1), 0.67, 1e-12);
    EXPECT_NEAR(Ks(400, 0, 1), 0.90, 1e-12);
    double ke = 0, kp = 0;
    Hot_Steel_Values(500, 0, 0, 0, 0, nullptr, &kp, &ke, nullptr);
    EXPECT_NEAR(ke, 0.60, 1e-12);
    EXPECT_NEAR(kp, 0.36, 1e-12);
    // ENV set ignores class X for ks only.
    double ks = 0;
    Hot_Steel_Values(500, 0, 1, 0, 1, &ks, &kp, nullptr, nullptr);
    EXPECT_NEAR(ks, 0.78, 1e-12);
    // 0.51 is the class X value; the class N row gave 0.36 at the same temperature above.
    EXPECT_NEAR(kp, 0.51, 1e-12);
}

TEST(HotLaws, SimplifiedSteelCurve3) {
    const double pts[][2] = {{100, 1.0}, {400, 0.7}, {500, 0.57}, {700, 0.1}, {1200, 0}, {1300, 0}};
    for (const auto& p : pts) {
        // Starting from -1 makes an output that was never written fail even where the expected
        // factor is 0, as at 1200 and 1300 degC.
        double ks = -1, kp = -1;
        Hot_Steel_Values(p[0], 0, 0, 1, 0, &ks, &kp, nullptr, nullptr);
        EXPECT_NEAR(ks, p[1], 1e-12) << p[0];
        EXPECT_NEAR(kp, p[1], 1e-12) << p[0];
    }
    // Without kp asked the table value stays.
    double ks = 0;
    Hot_Steel_Values(500, 0, 0, 1, 0, &ks, nullptr, nullptr, nullptr);
    EXPECT_NEAR(ks, 0.78, 1e-12);
}

TEST(HotLaws, ThermalStrainOfSteel) {
    // Strains are per mille. At 750 degC the parabola gives -0.2416 + 9 + 2.25 = 11.0084, while
    // just above it the plateau of 11 begins; the tolerance of 1e-4 is fine enough to see that
    // step. At 1000 degC the last branch gives -6.2 + 20 = 13.8.
    const double pts[][2] = {{20, 0}, {500, 6.7584}, {750, 11.0084}, {750.5, 11}, {800, 11}, {860, 11}, {1000, 13.8}};
    for (const auto& p : pts) {
        double e = -1;
        Hot_Steel_Values(p[0], 0, 0, 0, 0, nullptr, nullptr, nullptr, &e);
        EXPECT_NEAR(e, p[1], 1e-4) << p[0];
    }
}

TEST(HotLaws, FireBarInitialStrain) {
    EXPECT_EQ(Fire_Bar_Initial_Strain(0), 0.0);
    EXPECT_DOUBLE_EQ(Fire_Bar_Initial_Strain(5), -0.01);
    // A negative argument counts as none and must not turn into a positive strain.
    EXPECT_EQ(Fire_Bar_Initial_Strain(-2), 0.0);
}

} // namespace
