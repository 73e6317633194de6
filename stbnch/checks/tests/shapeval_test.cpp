// Elastic values and principal stresses of the standard shapes.
#include "stbnch/checks/shapeval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(ShapeValues, SectionValues) {
    double A, I, zc, Iz, spare = 5;
    EXPECT_EQ(Shape_Section_Values(0, 6, 2, 0, 0, 0, 0, &A, &I, &zc, &Iz, &spare), 1);
    EXPECT_DOUBLE_EQ(A, 12);
    EXPECT_DOUBLE_EQ(I, 36);
    EXPECT_DOUBLE_EQ(zc, 3);
    EXPECT_DOUBLE_EQ(Iz, 4);
    EXPECT_EQ(spare, 0);
    // T: flange 10 x 2 on a web 2 x 8: A 36, zc (20*1 + 16*6)/36.
    EXPECT_EQ(Shape_Section_Values(1, 10, 2, 2, 10, 0, 0, &A, &I, &zc, &Iz, &spare), 1);
    const double z = (20.0 * 1 + 16.0 * 6) / 36;
    EXPECT_DOUBLE_EQ(A, 36);
    EXPECT_NEAR(zc, z, 1e-12);
    EXPECT_NEAR(I, 10 * 8.0 / 12 + 20 * (z - 1) * (z - 1) + 2 * 512.0 / 12 + 16 * (z - 6) * (z - 6), 1e-9);
    // T without a flange thickness: only the web.
    EXPECT_EQ(Shape_Section_Values(1, 10, 2, 0, 10, 0, 0, &A, &I, &zc, &Iz, &spare), 1);
    EXPECT_DOUBLE_EQ(A, 20);
    // Ring.
    EXPECT_EQ(Shape_Section_Values(3, 2, 0, 1, 0, 0, 0, &A, &I, &zc, &Iz, &spare), 1);
    EXPECT_NEAR(A, 3 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(I, std::numbers::pi / 4 * 15, 1e-12);
    EXPECT_EQ(zc, 2);
    EXPECT_EQ(Shape_Section_Values(4, 6, 2, 0, 0, 0, 0, &A, &I, &zc, &Iz, &spare), 0);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(Shape_Section_Values(7, 6, 2, 0, 0, 0, 0, &A, &I, &zc, &Iz, &spare), 1);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(I, 0);
}

TEST(ShapeValues, PrincipalStresses) {
    double s1, s2, tau, sum;
    // Rectangle 30 x 50 under V = 100 kN only: tau 1.5 V/A at the centroid, s1 = tau = -s2.
    EXPECT_EQ(Shape_Principal_Stresses(0, 50, 30, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum), 1);
    const double t = 1.5 * 100 / 1500 * 10;
    EXPECT_NEAR(tau, t, 1e-12);
    EXPECT_NEAR(s1, t, 1e-12);
    EXPECT_NEAR(s2, -t, 1e-12);
    EXPECT_NEAR(sum, 2 * t, 1e-12);
    // Moment only: edge stresses M/W, no shear.
    EXPECT_EQ(Shape_Principal_Stresses(0, 50, 30, 0, 0, 0, 0, 0, 100, 0, &s1, &s2, &tau, &sum), 1);
    const double edge = 1000 * 100 * 25 / (30 * 50.0 * 50 * 50 / 12);
    EXPECT_NEAR(s1, edge, 1e-9);
    EXPECT_NEAR(s2, -edge, 1e-9);
    EXPECT_EQ(tau, 0);
    EXPECT_EQ(Shape_Principal_Stresses(4, 50, 30, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum), 0);
    EXPECT_EQ(tau, 0);
    double sigma;
    EXPECT_EQ(Shape_Fibre_Stress(0, 50, 30, 0, 0, 0, 0, -150, 0, 0, 0, 10, &sigma), 1);
    EXPECT_NEAR(sigma, -1.0, 1e-12);
}

TEST(ShapeValues, TBeamCircleAndRingByHand) {
    double A, I, zc, Iz, spare;
    // Flange 100 x 15 at 7.5, web 30 x 45 at 37.5.
    ASSERT_EQ(Shape_Section_Values(1, 60, 30, 15, 100, 0, 0, &A, &I, &zc, &Iz, &spare), 1);
    const double z = (1500 * 7.5 + 1350 * 37.5) / 2850;
    EXPECT_DOUBLE_EQ(A, 2850);
    EXPECT_NEAR(zc, 21.71, 0.005);
    EXPECT_NEAR(I, 100 * 3375.0 / 12 + 1500 * (z - 7.5) * (z - 7.5) + 30 * 91125.0 / 12 +
                       1350 * (37.5 - z) * (37.5 - z), 1e-6);
    EXPECT_NEAR(I, 895411, 1);
    ASSERT_EQ(Shape_Section_Values(3, 20, 0, 0, 0, 0, 0, &A, &I, &zc, &Iz, &spare), 1);
    EXPECT_NEAR(I, std::numbers::pi * 160000 / 4, 1e-6);
    EXPECT_NEAR(I, 125664, 0.5);
    ASSERT_EQ(Shape_Section_Values(3, 20, 0, 10, 0, 0, 0, &A, &I, &zc, &Iz, &spare), 1);
    EXPECT_NEAR(I, 117810, 0.5);
}

// M2 bends a section over its width: 30 x 50 with M2 = 10 kNm at y = 15 cm gives
// 10 * 1000 * 15 / (50 * 30^3 / 12) = 1.333 MN/m2, not 0.48 as with the strong-axis I.
TEST(ShapeValues, MomentAboutTheVerticalAxisUsesIz) {
    double sigma;
    ASSERT_EQ(Shape_Fibre_Stress(0, 50, 30, 0, 0, 0, 0, 0, 0, 10, 15, 25, &sigma), 1);
    EXPECT_NEAR(sigma, -1000.0 * 10 * 15 / (50 * 27000.0 / 12), 1e-12);
    EXPECT_NEAR(std::fabs(sigma), 1.333, 0.001);
    // Both moments at a corner: M1 (z - zc)/I - M2 y/Iz, plus N/A.
    ASSERT_EQ(Shape_Fibre_Stress(0, 50, 30, 0, 0, 0, 0, -150, 20, 10, -15, 50, &sigma), 1);
    EXPECT_NEAR(sigma, -1.0 + 1000.0 * 20 * 25 / 312500 + 1000.0 * 10 * 15 / 112500, 1e-12);
}

// The tension face of a circle is scanned: r 20 under M 10 kNm gives +-M r/I = 1.59 MN/m2 on
// the two faces; shear alone gives 4/3 V/A at the centre (ring: 2 V/A).
TEST(ShapeValues, CirclePrincipalStressesOverTheDiameter) {
    double s1, s2, tau, sum;
    const double I = std::numbers::pi * 160000 / 4;
    ASSERT_EQ(Shape_Principal_Stresses(3, 20, 0, 0, 0, 0, 0, 0, 10, 0, &s1, &s2, &tau, &sum), 1);
    EXPECT_NEAR(s1, 1000.0 * 10 * 20 / I, 1e-9);
    EXPECT_NEAR(s1, 1.59, 0.005);
    EXPECT_NEAR(s2, -1000.0 * 10 * 20 / I, 1e-9);
    const double A = std::numbers::pi * 400;
    ASSERT_EQ(Shape_Principal_Stresses(3, 20, 0, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum), 1);
    EXPECT_NEAR(tau, 15 * 100 / A, 1e-9);
    // Ring 20 / 10: the thin-ring shear 2 V/A at the centre, nothing at the faces.
    const double Ar = std::numbers::pi * 300;
    ASSERT_EQ(Shape_Principal_Stresses(3, 20, 10, 10, 0, 0, 0, 0, 0, 100, &s1, &s2, &tau, &sum), 1);
    EXPECT_NEAR(tau, 20 * 100 / Ar, 1e-9);
}

} // namespace
