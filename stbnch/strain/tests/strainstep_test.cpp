// Step along the ultimate strain planes.
#include "stbnch/strain/strainstep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Slab strip: compressed top (zc 0), tension edge at 0.2, pivot steel at 0.16, C at 3/7 h.
const double ZC = 0.0, ZT = 0.2, ZS = 0.16, ZCP = (1.0 - 0.002 / 0.0035) * 0.2;
const double ESU = 0.005, EC2 = -0.002, ECU = -0.0035;

enum Pivot { A, B, C, NONE };

Pivot pivot_of(double ec, double et) {
    const double es = Strain_On_Line(ZS, ZC, ec, ZT, et);
    if (std::fabs(es - ESU) < 1e-9) return A;
    if (std::fabs(ec - ECU) < 1e-9 && et >= 0.0) return B;
    if (std::fabs(Strain_On_Line(ZCP, ZC, ec, ZT, et) - EC2) < 1e-9) return C;
    return NONE;
}

TEST(UltimatePlaneStep, FromUniformTensionThroughABAndCToUniformCompression) {
    double ec = ESU, et = ESU;
    int order[3] = {0, 0, 0}; // first step at which each pivot was seen
    int code = 0, steps = 0;
    while (code == 0 && steps < 10000) {
        code = Step_Ultimate_Plane(&ec, &et, ZC, ZS, ZT, ZCP, ESU, EC2, ECU, -0.0002);
        steps++;
        if (code != 0) break;
        const Pivot p = pivot_of(ec, et);
        ASSERT_NE(p, NONE) << "step " << steps << ": " << ec << " " << et;
        if (!order[p]) order[p] = steps;
        EXPECT_GE(ec, ECU - 1e-12);
    }
    EXPECT_EQ(code, -2);
    EXPECT_EQ(ec, EC2);
    EXPECT_EQ(et, EC2);
    EXPECT_GT(order[A], 0);
    EXPECT_GT(order[B], order[A]);
    EXPECT_GT(order[C], order[B]);
}

TEST(UltimatePlaneStep, ExactlyToEpsCuStaysOnPivotA) {
    // On pivot A the edge moves by |zc - zS| delta / h = 0.8 delta: from -2.7 to -3.5 per mille.
    double ec = -0.0027, et = Strain_On_Line(ZT, ZC, -0.0027, ZS, ESU);
    EXPECT_EQ(Step_Ultimate_Plane(&ec, &et, ZC, ZS, ZT, ZCP, ESU, EC2, ECU, -0.001), 0);
    EXPECT_NEAR(ec, ECU, 1e-15);
    EXPECT_NEAR(Strain_On_Line(ZS, ZC, ec, ZT, et), ESU, 1e-12); // still rotated about A
    // The next step rotates about the edge.
    EXPECT_EQ(Step_Ultimate_Plane(&ec, &et, ZC, ZS, ZT, ZCP, ESU, EC2, ECU, -0.001), 0);
    EXPECT_NEAR(ec, ECU, 1e-15);
    EXPECT_EQ(pivot_of(ec, et), B);
}

TEST(UltimatePlaneStep, PivotBPastTheSteelLimit) {
    // Edge at epsCu, tension edge 5 per mille; +3 per mille takes the steel at 0.16 past 5 per
    // mille: the tension edge goes back to the plane through (0, -3.5) and (0.16, 5), 7.125 per
    // mille, and the 0.875 it overshot is added to the edge.
    double ec = ECU, et = 0.005;
    EXPECT_EQ(Step_Ultimate_Plane(&ec, &et, ZC, ZS, ZT, ZCP, ESU, EC2, ECU, 0.003), 0);
    EXPECT_NEAR(et, 0.007125, 1e-15);
    EXPECT_NEAR(ec, -0.002625, 1e-15);
}

TEST(UltimatePlaneStep, PositiveStepsEndInUniformTension) {
    double ec = 0.004, et = Strain_On_Line(ZT, ZC, 0.004, ZS, ESU);
    EXPECT_EQ(Step_Ultimate_Plane(&ec, &et, ZC, ZS, ZT, ZCP, ESU, EC2, ECU, 0.01), -1);
    EXPECT_EQ(ec, ESU);
    EXPECT_EQ(et, ESU);
}

TEST(UltimatePlaneStep, PlaneOnNoPivotIsLeftAlone) {
    double ec = 0.0, et = 0.0;
    EXPECT_EQ(Step_Ultimate_Plane(&ec, &et, ZC, ZS, ZT, ZCP, ESU, EC2, ECU, -0.001), 1);
    EXPECT_EQ(ec, 0.0);
    EXPECT_EQ(et, 0.0);
}

TEST(UltimatePlaneStep, StrainOnLineGuardsEqualDepths) {
    EXPECT_EQ(Strain_On_Line(0.1, 0.2, 0.001, 0.2, 0.001), 0.001);
    EXPECT_EQ(Strain_On_Line(0.1, 0.2, 0.001, 0.2, 0.002), 1e100);
    EXPECT_EQ(Strain_On_Line(-0.1, 0.2, 0.001, 0.2, 0.002), -1e100);
}

} // namespace
