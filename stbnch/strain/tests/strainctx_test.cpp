// Context defaults and the outline builders.
#include "stbnch/strain/strainctx.h"
#include "stbnch/strain/strainforce.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double strip_area(const StrainSolverContext& c) {
    double a = 0.0;
    for (int i = 0; i < c.stripCount; i++)
        a += (c.stripBottom[i] - c.stripTop[i]) * (c.stripWidthTop[i] + c.stripWidthBottom[i]) / 2.0;
    return a;
}

TEST(StrainContext, DefaultsDescribeTheSlabStrip) {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    EXPECT_EQ(c.stripCount, 1);
    EXPECT_EQ(c.height, 0.2);
    EXPECT_EQ(c.stripWidthAtZero[0], 1.0);
    EXPECT_EQ(c.concrete.fc, 17500.0);
    EXPECT_EQ(c.steelExtra.esT, 210000000.0);
    EXPECT_EQ(c.steelUpper.epsAuxT, 0.003);
    EXPECT_EQ(c.percentLimit, 100.0);
    EXPECT_DOUBLE_EQ(Strip_Section_Centroid(&c), 0.1);
    c.stripCount = 0;
    EXPECT_EQ(Strip_Section_Centroid(&c), 0.0);
}

TEST(StrainContext, DefaultPlaneLoadsOnlyTheUpperHalf) {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    // -1 / +1 per mille: the compression zone is the upper 0.1 m; on the parabola from 0 to
    // 0.5 epsC2 the mean stress is 17500 (e/2 - e^2/12) at e = 1 per mille = 0.41667 fc.
    double n, m;
    ASSERT_EQ(Section_Forces_For_Strains(&c, nullptr, nullptr, 0, -0.001, 0.001, 0, &n, &m), 1);
    EXPECT_NEAR(n, -17500.0 * 0.1 * (0.5 - 1.0 / 12.0), 1e-9);
}

TEST(StrainContext, CircleOf128EqualAreaSides) {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    ASSERT_EQ(Set_Circle_Section(&c, 0.5, 0.0), 1);
    const double factor = std::sqrt((M_PI / 64.0) / std::sin(M_PI / 64.0));
    EXPECT_EQ(c.stripCount, 64);
    EXPECT_NEAR(c.height, 2.0 * 0.5 * factor, 1e-15);
    EXPECT_NEAR(c.height, 1.0002008339103527, 1e-15);
    EXPECT_NEAR(c.centroidDepth, 0.50010041695517635, 1e-15);
    EXPECT_NEAR(circleRadiusIncrease, 0.5 * (factor - 1.0), 1e-15);
    EXPECT_NEAR(strip_area(c), M_PI * 0.25, 1e-12);
    EXPECT_NEAR(Strip_Section_Centroid(&c), c.centroidDepth, 1e-12);
    for (int i = 0; i < 64; i++) {
        EXPECT_GE(c.stripBottom[i], c.stripTop[i]);
        const double mid = 0.5 * (c.stripTop[i] + c.stripBottom[i]);
        EXPECT_NEAR(c.stripWidthAtZero[i] + c.stripWidthSlope[i] * mid,
                    0.5 * (c.stripWidthTop[i] + c.stripWidthBottom[i]), 1e-12);
    }
}

TEST(StrainContext, AnnulusLosesTheHole) {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    Set_Circle_Section(&c, 0.5, 0.3);
    EXPECT_NEAR(strip_area(c), M_PI * (0.25 - 0.09), 0.01 * M_PI * 0.09); // the hole's chords cut inside it
    // A hole so small that no edge lies strictly inside keeps the solid widths (the middle edge
    // lies 0.5 cos(pi/2) = 3e-17 above the centre).
    StrainSolverContext solid{};
    Init_Strain_Solver(&solid);
    Set_Circle_Section(&solid, 0.5, 0.0);
    Set_Circle_Section(&c, 0.5, 1e-18);
    for (int i = 0; i < 64; i++) EXPECT_EQ(c.stripWidthTop[i], solid.stripWidthTop[i]);
}

TEST(StrainContext, TSection) {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    Set_T_Section(&c, 0.6, 0.2, 1.0, 0.3);
    EXPECT_EQ(c.stripCount, 2);
    // (0.2 * 0.1 + 0.12 * 0.4) / 0.32
    EXPECT_NEAR(c.centroidDepth, (0.2 * 0.1 + 0.12 * 0.4) / 0.32, 1e-15);
    EXPECT_NEAR(Strip_Section_Centroid(&c), c.centroidDepth, 1e-15);
    Set_T_Section(&c, 0.0, 0.0, 1.0, 0.3);
    EXPECT_EQ(c.centroidDepth, 0.0);
}

} // namespace
