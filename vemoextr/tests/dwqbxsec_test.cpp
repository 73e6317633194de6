#include "dwqbxsec.h"

#include "dwqb_fixture.h"
#include "dwqbres.h"

#include "querschnitt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

const Node I_NODES[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
const Line I_LINES[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};

TEST(DwqbOutlineSection, PolygonsOfTheWallsWithTheirWarpingPlanes) {
    dwqbtest::build(I_NODES, I_LINES, false);
    // Outside outline mode: none.
    EXPECT_EQ(DWQB_Outline_Querschnitt(23.5, 21000, 0, 0, 0), nullptr);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    Querschnitt* q = DWQB_Outline_Querschnitt(23.5, 21000, 0, 0, 0);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(DWQB_Outline_Querschnitt(23.5, 21000, 0, 0, 0), q); // the same law: not rebuilt
    EXPECT_EQ(Thin_Wall_Current(), q);
    ASSERT_EQ(Count_Querschnittsgruppen(q), 5);
    // The polygons' area in m2 is the outline's 116 cm2; centroid at the origin.
    double values[SECTION_VALUE_SIZE] = {};
    Calc_Querschnitt_Values(q, 0xff, 1, values);
    EXPECT_NEAR(values[0], 116e-4, 1e-12);
    // The groups' planes carry the warping ordinate: (b/2)(h/2) = 190 cm2 at a flange tip.
    const int32_t option = Get_Xsection_Option();
    Set_Xsection_Option(option | XSECTION_USE_GROUP_PLANES);
    const Querschnittsgruppe* flange = Get_Querschnittsgruppe(q, 0);
    EXPECT_NEAR(std::fabs(Group_Plane_Strain_At(&flange->plane, -0.10, 0.19)), 190e-4, 190e-4 * 0.01);
    EXPECT_NEAR(Group_Plane_Strain_At(&flange->plane, 0.0, 0.19), 0.0, 1e-6);
    const Querschnittsgruppe* web = Get_Querschnittsgruppe(q, 4);
    EXPECT_NEAR(Group_Plane_Strain_At(&web->plane, 0.0, 0.1), 0.0, 1e-9);
    Set_Xsection_Option(option);
    // The option value of the last law parameter.
    Querschnitt* q2 = DWQB_Outline_Querschnitt(23.5, 21000, 0, 0, 0.5);
    ASSERT_NE(q2, nullptr);
    Querschnitt_Options o{};
    Get_Querschnitt_Options(q2, &o);
    EXPECT_EQ(o.value, 0.5);
    EXPECT_EQ(o.flags & 1, 1);
    // The built-in steel law in slot 0.
    EXPECT_EQ(_Build_Outline_Querschnitt(nullptr), 1);
    ASSERT_NE(DWQB_Get_State()->outlineSection[0], nullptr);
    EXPECT_EQ(Count_Querschnittsgruppen(DWQB_Get_State()->outlineSection[0]), 5);
    DWQB_Reset(); // releases both slots
    EXPECT_EQ(DWQB_Get_State()->outlineSection[0], nullptr);
    EXPECT_EQ(DWQB_Get_State()->outlineSection[1], nullptr);
}

} // namespace
