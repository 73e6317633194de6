// Areas of a trial plane: put back through the section forces they must give the design forces.
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainstep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void slab_work() {
    workContext = StrainSolverContext{};
    Init_Strain_Solver(&workContext);
}

TEST(LayerAreas, TwoAreasCarryTheFactoredForces) {
    slab_work();
    struct Case {
        double eu, el, N, M;
    } cases[] = {{-0.003, 0.005, 0.0, 50.0}, {-0.002, 0.001, -800.0, 40.0}, {0.001, 0.004, 150.0, 5.0},
                 {-0.0025, -0.0005, -2500.0, 10.0}};
    for (const Case& k : cases) {
        const double g = 1.75;
        double Nc, Mc, Au, Al;
        Two_Layer_Areas(&Nc, &Mc, &Au, g * k.M, g * k.N, k.eu, k.el, &Al);
        const double top = Strain_On_Line(0.0, 0.03, k.eu, 0.16, k.el);
        const double bottom = Strain_On_Line(0.2, 0.03, k.eu, 0.16, k.el);
        double N, M;
        ASSERT_EQ(Section_Forces_Two_Layers(&workContext, Au, Al, top, bottom, 0, &N, &M), 1);
        EXPECT_NEAR(N, g * k.N, 1e-6 * (1.0 + std::fabs(g * k.N))) << k.eu;
        EXPECT_NEAR(M, g * k.M, 1e-6 * (1.0 + std::fabs(g * k.M))) << k.eu;
        double Nc0, Mc0;
        ASSERT_EQ(Section_Forces_Two_Layers(&workContext, 0.0, 0.0, top, bottom, 0, &Nc0, &Mc0), 1);
        EXPECT_NEAR(Nc, Nc0, 1e-6 * (1.0 + std::fabs(Nc0)));
        EXPECT_NEAR(Mc, Mc0, 1e-6 * (1.0 + std::fabs(Mc0)));
        // The explicit-context form and the ratio it returns.
        double a, b, n2, m2;
        const double ratio = Layer_Areas_For_Strains(&workContext, g * k.M, g * k.N, k.eu, k.el, &n2, &m2, &a, &b);
        EXPECT_EQ(a, Au);
        EXPECT_EQ(b, Al);
        EXPECT_EQ(ratio, Au / Al);
    }
}

TEST(LayerAreas, MirroredCopyGivesTheTurnedDesign) {
    slab_work();
    workContext.extraBarCount = 1;
    workContext.extraBarArea[0] = 3e-4;
    workContext.extraBarDepth[0] = 0.12;
    Build_Mirrored_Context();
    EXPECT_DOUBLE_EQ(mirroredContext.upperLayerDepth, 0.04);
    EXPECT_DOUBLE_EQ(mirroredContext.lowerLayerDepth, 0.17);
    EXPECT_DOUBLE_EQ(mirroredContext.centroidDepth, 0.1);
    EXPECT_DOUBLE_EQ(mirroredContext.extraBarDepth[0], 0.08);
    double Nc, Mc, Au, Al, Nm, Mm, Aum, Alm;
    Two_Layer_Areas(&Nc, &Mc, &Au, -70.0, -100.0, 0.004, -0.003, &Al);
    Two_Layer_Areas_Mirrored(&Nm, &Mm, &Aum, 70.0, -100.0, -0.003, 0.004, &Alm);
    EXPECT_NEAR(Aum, Al, 1e-12);
    EXPECT_NEAR(Alm, Au, 1e-12);
    EXPECT_NEAR(Nm, Nc, 1e-9);
    EXPECT_NEAR(Mm, -Mc, 1e-9);
}

TEST(LayerAreas, ZeroStressesGiveFiniteAreas) {
    slab_work();
    double Nc, Mc, Au, Al;
    Two_Layer_Areas(&Nc, &Mc, &Au, 10.0, 0.0, 0.0, 0.0, &Al);
    EXPECT_TRUE(std::isfinite(Au));
    EXPECT_TRUE(std::isfinite(Al));
    // 10 kNm over the lever 0.13 on a stress of 1e-10.
    EXPECT_NEAR(Al, 10.0 / 0.13 / 1e-10, 1e-3 * 10.0 / 0.13 / 1e-10);
}

TEST(LayerAreas, VariableSafetyFactor) {
    const double cases[][2] = {{0.0015, 1.925}, {0.003, 1.75}, {0.0, 2.1}, {0.01, 1.75}, {-0.001, 2.1}};
    for (const auto& k : cases) EXPECT_NEAR(Variable_Safety_Factor(k[0]), k[1], 1e-12) << k[0];
    EXPECT_EQ(Design_Safety_Factor(1.5, -1.0), 1.5);
    EXPECT_EQ(Design_Safety_Factor(5e-6, 0.0015), Variable_Safety_Factor(0.0015));
}

TEST(LayerAreas, EqualAreaFromAxialEquilibrium) {
    slab_work();
    SteelLaw laws[2] = {workContext.steelGeneral, workContext.steelGeneral};
    workBarDepths[0] = 0.03;
    workBarDepths[1] = 0.16;
    double s0, s1, s2, Nc, Mc, Mr, A;
    // Pure tension at the steel limit: both layers yield, A = N / (2 fy).
    double r = Equal_Layer_Area_Work(laws, 2, &s0, 400.0, 0.005, 0.005, &s1, &s2, &Nc, &Mc, &Mr, &A);
    EXPECT_NEAR(A, 400.0 / 1e6, 1e-15);
    EXPECT_NEAR(r, 0.0, 1e-9);
    EXPECT_NEAR(s0, 1e6, 1e-6);
    EXPECT_NEAR(s1, 500000.0 * (-0.07 + 0.06), 1e-6);
    EXPECT_NEAR(s2, 500000.0 * 0.13, 1e-6);
    EXPECT_NEAR(Mr, A * s1, 1e-12);
    // Everything compressed under a tensile force: no area, the force is left over.
    r = Equal_Layer_Area_Work(laws, 2, &s0, 100.0, -0.002, -0.002, &s1, &s2, &Nc, &Mc, &Mr, &A);
    EXPECT_EQ(A, 0.0);
    EXPECT_NEAR(Nc, -3500.0, 1e-6);
    EXPECT_NEAR(r, 100.0 + 3500.0, 1e-6);
    // The explicit form agrees with the work form.
    double t0, t1, t2, n2, m2, r2, B;
    Equal_Layer_Area(&workContext, laws, workBarDepths, 2, 100.0, -0.002, -0.002, &t0, &t1, &t2, &n2, &m2, &r2, &B);
    EXPECT_EQ(B, A);
    EXPECT_EQ(r2, Mr);
}

// A plane whose equal area balances the normal force leaves no normal-force residual at all, not
// the rounding of the quotient: the symmetric search tells the moment steps from the normal-force
// steps by a residual of exactly 0. Planes from the top edge at -3.5 per mille, the bottom edge
// from 0.5 to 20 per mille, N = -100 and -300 kN: the area is positive and the forces put back
// give N; a plane whose area had to be raised to 0 keeps its residual N - N_c.
TEST(LayerAreas, BalancedPlaneLeavesNoResidual) {
    slab_work();
    SteelLaw laws[2] = {workContext.steelGeneral, workContext.steelGeneral};
    workBarDepths[0] = 0.03;
    workBarDepths[1] = 0.16;
    int balanced = 0;
    for (double N : {-100.0, -300.0})
        for (int k = 0; k <= 40; k++) {
            const double eB = 0.0005 + k * 0.0195 / 40;
            double s0, s1, s2, Nc, Mc, Mr, A;
            const double r = Equal_Layer_Area_Work(laws, 2, &s0, N, -0.0035, eB, &s1, &s2, &Nc, &Mc, &Mr, &A);
            if (A > 0.0) {
                ++balanced;
                EXPECT_EQ(r, 0.0) << N << " " << eB;
                EXPECT_NEAR(Nc + A * s0, N, 1e-9 * std::fabs(N)) << N << " " << eB;
            } else {
                EXPECT_NEAR(r, N - Nc, 1e-9) << N << " " << eB;
            }
        }
    EXPECT_GT(balanced, 40);
}

// The objective of the one-dimensional search at the plane -3.5 per mille at the top and 5 per
// mille at the lower layer (0.16 m): the block x = 3.5 / 8.5 x 0.16 = 0.065882 m of the
// parabola-rectangle law gives Fc = -0.809524 x 17500 x x = -933.33 kN at 0.415966 x = 0.027405
// m; the upper layer at -1.90625 per mille works at -400 312.5 kN/m², the lower at its yield
// 500 000. With gamma 1.75 (5 per mille) the layers carry 1.75 x (-100) + 933.33 = 758.33 kN
// and, about the axis at 0.1 m, 70 - 933.33 x 0.072595 = 2.245 kNm: -0.07 X + 0.06 Y = 2.245,
// X + Y = 758.33, X = 332.72, Y = 425.61; |A_u| + |A_l| = 8.3115 + 8.5123 = 16.824 cm².
TEST(LayerAreas, ObjectiveOfTheOneDimensionalSearch) {
    slab_work();
    const double et = Strain_On_Line(0.2, 0.0, -0.0035, 0.16, 0.005);
    DesignResidualRecord rec{-0.0035, et, &workContext, nullptr, 0, nullptr, 0.0, -100.0, 40.0, 1};
    const double x = 3.5 / 8.5 * 0.16, Fc = -0.8095238095 * 17500 * x, a = 0.4159664 * x;
    const double rest = 70.0 + Fc * (0.1 - a), carry = -175.0 - Fc;
    const double X = (0.06 * carry - rest) / 0.13, Y = carry - X;
    const double hand = X / 400312.5 + Y / 500000.0;
    EXPECT_NEAR(hand, 16.824e-4, 0.002e-4);
    EXPECT_NEAR(Layer_Area_Objective(0.0, &rec), hand, 1e-3 * hand);
    // A step along the planes changes the areas; the fixed factor is used as it stands.
    EXPECT_NE(Layer_Area_Objective(0.0005, &rec), Layer_Area_Objective(0.0, &rec));
    rec.gammaFixed = 1.4;
    const double rest14 = 56.0 + Fc * (0.1 - a), carry14 = -140.0 - Fc;
    const double X14 = (0.06 * carry14 - rest14) / 0.13, Y14 = carry14 - X14;
    EXPECT_NEAR(Layer_Area_Objective(0.0, &rec), X14 / 400312.5 + Y14 / 500000.0, 1e-3 * hand);
}

TEST(LayerAreas, MomentResidualOfTheWalk) {
    slab_work();
    SteelLaw laws[2] = {workContext.steelGeneral, workContext.steelGeneral};
    workBarDepths[0] = 0.03;
    workBarDepths[1] = 0.16;
    // Start at crushing concrete with the lower layer at its limit; a zero step keeps that plane.
    const double et = Strain_On_Line(0.2, 0.0, -0.0035, 0.16, 0.005);
    DesignResidualRecord rec{-0.0035, et, &workContext, laws, 2, workBarDepths, 0.0, -100.0, 40.0, 1};
    double s0, s1, s2, Nc, Mc, Mr, A;
    Equal_Layer_Area(&workContext, laws, workBarDepths, 2, 1.75 * -100.0, -0.0035, et, &s0, &s1, &s2, &Nc, &Mc, &Mr,
                     &A);
    EXPECT_NEAR(double(Design_Moment_Residual(0.0, &rec)), Mr - 1.75 * 40.0, 1e-9);
    // A fixed factor is used as it stands.
    rec.gammaFixed = 1.4;
    Equal_Layer_Area(&workContext, laws, workBarDepths, 2, 1.4 * -100.0, -0.0035, et, &s0, &s1, &s2, &Nc, &Mc, &Mr,
                     &A);
    EXPECT_NEAR(double(Design_Moment_Residual(0.0, &rec)), Mr - 1.4 * 40.0, 1e-9);
}

} // namespace
