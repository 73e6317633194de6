#include "vemoextr/thinwall/dwqbtab.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbres.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

TEST(DwqbStressPoints, StraightLineAlongY) {
    const double t = 0.8, L = 12.0;
    const Node nodes[] = {{1, 0, 0}, {2, L, 0}};
    const Line lines[] = {{4, 1, 2, t}};
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_WALLS; // the wall's own second moment across it
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    ASSERT_EQ(DWQB_Fill_Stress_Points(), 0);
    const DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    EXPECT_EQ(T->lineCount, 1);
    EXPECT_EQ(T->stationCount, 11);
    EXPECT_EQ(T->pointCount, 33);
    const double A = t * L, It = t * t * t * L / 3.0, I1 = L * t * t * t / 12.0, I2 = t * L * L * L / 12.0;
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IT], It, 1e-12);
    for (int i = 0; i <= 10; ++i) {
        const int k = 3 * i;
        SCOPED_TRACE(i);
        const double y = 0.1 * i * L;
        EXPECT_NEAR(T->pointY[k], y, 1e-12);
        EXPECT_NEAR(T->pointZ[k], 0.0, 1e-12);
        EXPECT_NEAR(T->pointZ[k + 1], t / 2, 1e-6);
        EXPECT_NEAR(T->pointZ[k + 2], -t / 2, 1e-6);
        for (int m = 0; m < 3; ++m) {
            EXPECT_NEAR(T->sigmaN[k + m], 1.0 / A, 1e-12);
            EXPECT_NEAR(T->pointThickness[k + m], t, 1e-6);
        }
        EXPECT_NEAR(T->sigmaM1[k + 1], (t / 2) / I1, 1e-5 / I1);
        EXPECT_NEAR(T->sigmaM2[k], -(y - L / 2) / I2, 1e-9);
        EXPECT_NEAR(T->tauT[k], 0.0, 1e-12);
        EXPECT_NEAR(T->tauT[k + 1], -t / It, 1e-6);
        EXPECT_NEAR(T->tauT[k + 2], t / It, 1e-6);
    }
    // Under a shear force along the wall the flow is parabolic: 3/2 V/A at the middle.
    EXPECT_NEAR(std::fabs(T->flowVy[5]) / t, 1.5 / A, 1e-9);
    EXPECT_NEAR(T->flowVy[0], 0.0, 1e-12);
    // alpha = 0: the stresses are the flows over the thickness (stored in single precision).
    EXPECT_NEAR(T->tauV1[3 * 5], T->flowVy[5] / t, 1e-7);
    EXPECT_NEAR(T->tauV2[3 * 5], T->flowVz[5] / t, 1e-7);
}

TEST(DwqbStressPoints, IBendingStressAtTheOuterFlangeFace) {
    dwqbtest::build_i_section();
    DWQB_Get_Profile_Record()->options = 0;
    dwqbtest::build_i_section();
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    ASSERT_EQ(DWQB_Fill_Stress_Points(), 0);
    const DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    // Line 1 runs from the web to the left flange tip at z = 19; its faces lie at 18 and 20.
    const double Iy = 33452.67;
    double outer = 0.0;
    for (int m = 1; m < 3; ++m) outer = std::max(outer, T->sigmaM1[3 * 0 + m]);
    EXPECT_NEAR(outer, 20.0 / 33452.6667, 1e-9);
    EXPECT_NEAR(outer * Iy, 20.0, 1e-3);
    // The web at the axis: the largest shear stress of a unit Vz, S / (Iy t) = 940.5 / Iy.
    const int web = 4;
    EXPECT_NEAR(std::fabs(T->tauV2[3 * (11 * web + 5)]), 940.5 / 33452.6667, 1e-9);
    // Unit bimoment: omega / I_omega with I_omega = t_f b^3 h^2 / 24.
    const double Iw = 2.0 * 8000.0 * 38 * 38 / 24;
    EXPECT_NEAR(DWQB_Get_Profile_Record()->values[DWQB_IOMEGA], Iw, 1e-6 * Iw);
    EXPECT_NEAR(T->sigmaB[3 * 10], T->pointOmega[3 * 10] / Iw, 1e-12);
    // A line of the record missing from the list.
    DWQB_Get_Profile_Record()->lineNumbers[2] = 77;
    EXPECT_EQ(DWQB_Fill_Stress_Points(), 10);
    EXPECT_EQ(DWQB_Fill_Plate_Data(), 11);
}

TEST(DwqbStressPoints, HundredLinesFillEveryStation) {
    DWQB_Begin();
    for (int i = 0; i <= 100; ++i) New_Thin_Wall_Node(i + 1, i % 2 ? 10.0 : 0.0, i * 2.0);
    for (int i = 1; i < 100; ++i) DWQB_Add_Line(i, i, i + 1, 0.5);
    // 100 nodes and lines: the hundredth closes nothing, it returns along the first.
    DWQB_Begin();
    for (int i = 0; i < 100; ++i) New_Thin_Wall_Node(i + 1, i % 2 ? 10.0 : 0.0, i * 2.0);
    for (int i = 1; i < 100; ++i) DWQB_Add_Line(i, i, i + 1, 0.5);
    DWQB_Add_Line(100, 100, 1, 0.5);
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    ASSERT_EQ(DWQB_Fill_Stress_Points(), 0);
    const DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    EXPECT_EQ(T->lineCount, 100);
    EXPECT_EQ(T->stationCount, 1100);
    EXPECT_EQ(T->pointCount, 3300);
    // The last station of the last line is its end node, node 1.
    EXPECT_NEAR(T->pointY[3299 - 2], 0.0, 1e-6);
    EXPECT_NEAR(T->pointZ[3299 - 2], 0.0, 1e-6);
}

TEST(DwqbPlateData, TypesRatiosAndEndCodes) {
    dwqbtest::build_i_section();
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    DWQB_Line* flange = DWQB_Get_Line(1);
    flange->endCodes[0] = 1, flange->endCodes[1] = 0, flange->endCodes[2] = 2, flange->endCodes[3] = 3;
    flange->endValues[0] = 0.25, flange->endValues[1] = 0.5;
    DWQB_Get_Line(3)->lineType = 0; // no plate
    ASSERT_EQ(DWQB_Fill_Plate_Data(), 0);
    const DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    const int32_t expectType[] = {1, 1, -2, 1, 2}; // flange halves outstands, the web internal
    for (int j = 0; j < 5; ++j) EXPECT_EQ(P->plateType[j], expectType[j]) << j;
    // c/t: the chains' lengths over their thicknesses.
    EXPECT_NEAR(P->plateRatio[0], 10.0 / 2.0, 1e-9);
    EXPECT_NEAR(P->plateRatio[4], 38.0 / 1.0, 1e-9);
    EXPECT_EQ(P->plateRatio[2], 0.0);
    EXPECT_EQ(P->plateEndCode[0][0], 33 * 2 + 30);
    EXPECT_EQ(P->plateEndCode[0][1], 33 * 3);
    EXPECT_DOUBLE_EQ(P->plateEndValue[0][1], 0.5);
    int32_t type, c3, c1, c4, c2;
    double e1, e2, len, thick;
    ASSERT_EQ(DWQB_Get_Line_Plate_Data(1, &type, &c3, &c1, &e1, &c4, &c2, &e2, &len, &thick), 1);
    EXPECT_EQ(c3, 2);
    EXPECT_EQ(c1, 1);
    EXPECT_DOUBLE_EQ(e1, 0.25);
    EXPECT_NEAR(len / thick, 5.0, 1e-9);
    EXPECT_EQ(DWQB_Get_Line_Plate_Data(42, &type, &c3, &c1, &e1, &c4, &c2, &e2, &len, &thick), 0);
    DWQB_Get_Profile_Record()->lineCount = 0;
    EXPECT_EQ(DWQB_Fill_Plate_Data(), 0);
}

} // namespace

namespace {

TEST(DwqbStressPoints, OutlineModeOfTheI) {
    const Node nodes[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
    const Line lines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    // The same section as a line model, for its shear stresses at the web's stations.
    dwqbtest::build(nodes, lines, false);
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    ASSERT_EQ(DWQB_Fill_Stress_Points(), 0);
    const DWQB_Stress_Points lineModel = *DWQB_Get_Stress_Points();
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    ASSERT_EQ(DWQB_Fill_Stress_Points(), 0);
    const DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    EXPECT_EQ(T->pointCount, 165);
    const double Iy = 2 * (20 * 8.0 / 12 + 40 * 19 * 19) + 36.0 * 36 * 36 / 12; // of the outline
    const double It = 4 * 8.0 * 10 / 3 + 38.0 / 3;
    // Line 1 (position 0): faces at z = 18 and 20, the outer one with 20 / Iy.
    double outer = 0.0;
    for (int i = 0; i <= 10; ++i)
        for (int m = 1; m < 3; ++m) {
            const int r = 3 * i + m;
            EXPECT_TRUE(std::fabs(T->pointZ[r] - 18) < 1e-9 || std::fabs(T->pointZ[r] - 20) < 1e-9) << r;
            outer = std::max(outer, T->sigmaM1[r]);
            EXPECT_NEAR(T->tauT[r] - T->tauT[3 * i], (m == 1 ? -1 : 1) * 2.0 / It, 1e-12);
            EXPECT_NEAR(T->sigmaN[r], 1.0 / 116.0, 1e-12);
        }
    EXPECT_NEAR(outer, 20.0 / Iy, 1e-12);
    // The flange tip's warping ordinate (b/2)(h/2) and its bimoment stress.
    EXPECT_NEAR(std::fabs(T->lineOmegaEnd[0]), 190.0, 1e-9);
    const double Iw = 2.0 * 8000.0 * 38 * 38 / 24;
    EXPECT_NEAR(std::fabs(T->sigmaB[3 * 10]), 190.0 / Iw, 1e-12);
    // The web (position 4): its outline runs between the flanges' inner faces, its stations are
    // those of that part; the shear stress agrees with the line model where the stations meet,
    // at the centroid.
    const int k = 11 * 4 + 5;
    EXPECT_NEAR(T->pointZ[3 * k], 0.0, 1e-9);
    EXPECT_NEAR(T->tauV2[3 * k], lineModel.tauV2[3 * k], 1e-12);
    EXPECT_NEAR(T->flowVz[k], lineModel.flowVz[k], 1e-12);
    EXPECT_NEAR(std::fabs(T->tauV2[3 * k]), 940.5 / 33452.6667, 1e-9);
}

} // namespace
