// Elastic values and principal stresses of the standard shapes.
#include "shapeval.h"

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

} // namespace
