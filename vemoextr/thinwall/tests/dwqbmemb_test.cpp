/*
 * Checks how a thin-walled section is split into plates that share unit forces and torsion. Two
 * tests build a profile, prepare the result buffer and then derive the plates, whose sums must
 * reproduce the unit forces; the last fills a small plate tree by hand to check shifting and
 * summing alone.
 */
#include "vemoextr/thinwall/dwqbmemb.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbres.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

TEST(DwqbMemberPlates, PlatesOfAnICarryTheUnitForces) {
    const Node nodes[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
    const Line lines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    DWQB_Member_Plates plates{};
    ASSERT_EQ(DWQB_Build_Member_Plates(&plates, 3), 1);
    ASSERT_EQ(plates.count, 5);
    EXPECT_GE(plates.capacity, 5);
    EXPECT_NEAR(plates.sums[0], 1.0, 1e-5);
    EXPECT_NEAR(plates.sums[1], 0.0, 1e-5);
    EXPECT_NEAR(plates.sums[2], 0.0, 1e-5);
    EXPECT_NEAR(plates.sums[3], 1.0, 1e-5);
    // Length times thickness would give 4 * 10 * 2 + 38 * 1 = 118; the expected plate area is 2
    // less, although the web keeps its length of 38 below.
    EXPECT_NEAR(plates.sums[DWQB_SUM_AREA], 116.0, 1e-9);
    // The web carries the vertical force but for the flanges' share, the flanges the horizontal.
    const DWQB_Member_Plate& web = plates.items[4];
    EXPECT_EQ(web.line, 5);
    EXPECT_NEAR(web.F[0], 0.0, 1e-12);
    EXPECT_GT(web.F[3], 0.9);
    // The two halves of the flange at z = 19 together take half of the horizontal unit force, the
    // other flange the rest.
    EXPECT_NEAR(plates.items[0].F[0] + plates.items[1].F[0], 0.5, 1e-9);
    // Thickness = area / length, torsion share by the walls' own torsion constants.
    const double It = 4 * 8.0 * 10 / 3 + 38.0 / 3;
    EXPECT_NEAR(web.torsionShare, 38.0 / 3 / It, 1e-12);
    EXPECT_NEAR(web.length, 38.0, 1e-12);
    EXPECT_EQ(DWQB_Sort_Member_Plates(&plates), 5);
    DWQB_Free_Member_Plates(&plates);
    EXPECT_EQ(plates.items, nullptr);
}

TEST(DwqbMemberPlates, HalfCircleHasEightSubPlates) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    New_Thin_Wall_Node(2, 10, 0);
    // A rise of 5 over the chord of 10 makes the line a half circle.
    const double block[9] = {1, 1, 5, 0, 0, 0, 0, 0, 0};
    DWQB_New_Line(1, 0, 1, 2, block);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    DWQB_Member_Plates plates{};
    ASSERT_EQ(DWQB_Build_Member_Plates(&plates, 0), 1);
    ASSERT_EQ(plates.count, 1);
    ASSERT_NE(plates.items[0].subPlates, nullptr);
    EXPECT_EQ(plates.items[0].subPlates->count, 8);
    // The sub-plates lie on the arc of radius 5 about (5, 0) and carry the unit forces.
    for (int k = 0; k < 8; ++k) {
        const DWQB_Member_Plate& c = plates.items[0].subPlates->items[k];
        // With equal pieces of 22.5 degrees even a chord's midpoint lies at 5 cos(11.25 deg) =
        // 4.904, just inside the tolerance.
        EXPECT_NEAR(std::hypot(c.y - 5.0, c.z), 5.0, 0.1);
    }
    EXPECT_NEAR(plates.sums[0], 1.0, 1e-5);
    EXPECT_NEAR(plates.sums[3], 1.0, 1e-5);
    EXPECT_NEAR(plates.sums[1], 0.0, 1e-5);
    DWQB_Free_Member_Plates(&plates);
}

TEST(DwqbMemberPlates, ShiftAndSumThroughSubPlates) {
    DWQB_Member_Plate sub[2]{};
    sub[0].area = 1, sub[0].y = 1, sub[0].F[0] = 0.2;
    sub[1].area = 3, sub[1].y = -1, sub[1].F[0] = 0.4;
    // The list points at the local array, so this tree is not passed to DWQB_Free_Member_Plates.
    DWQB_Member_Plate_List list{sub, 2};
    DWQB_Member_Plate top{};
    top.area = 4;
    top.subPlates = &list;
    // The shift is per unit of area: 0.2 + 0.1 * 1 = 0.3 and 0.4 + 0.1 * 3 = 0.7.
    _Shift_Group_Tree(&top, 0.1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(sub[0].F[0], 0.3);
    EXPECT_DOUBLE_EQ(sub[1].F[0], 0.7);
    double sums[DWQB_PLATE_SUMS] = {}, area = 0;
    // Counting the top plate as well would double the area to 8. F[3] is zero here, so the moment
    // about (0, 2) is -(0.3 + 0.7) * -2 = 2.
    _Sum_Group_Tree(sums, &area, &top, 0, 2);
    // The plate with sub-plates is summed through them only.
    EXPECT_DOUBLE_EQ(sums[0], 1.0);
    EXPECT_DOUBLE_EQ(area, 4.0);
    // Moment F3 dy - F1 dz about (0, 2): dz = -2 for both.
    EXPECT_DOUBLE_EQ(sums[DWQB_SUM_MOMENTS], 2.0);
}

} // namespace
