#include "vemoextr/thinwall/dwqbxf.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbres.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

struct Extents {
    double ymin, zmin, ymax, zmax;
    int r;
};
Extents extents() {
    Extents e{};
    e.r = DWQB_Get_Extents(&e.ymin, &e.zmin, &e.ymax, &e.zmax);
    return e;
}

TEST(DwqbExtents, ComputedStoredAndEmpty) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 3, 4);
    Extents e = extents();
    EXPECT_EQ(e.r, 1);
    EXPECT_EQ(e.ymin, 0.0);
    EXPECT_EQ(e.zmax, 0.0);
    // The I of lines: flanges 2 thick at z = +-19, web 1 thick.
    dwqbtest::build_i_section();
    e = extents();
    EXPECT_EQ(e.r, 1);
    EXPECT_DOUBLE_EQ(e.ymin, -10.0);
    EXPECT_DOUBLE_EQ(e.ymax, 10.0);
    EXPECT_DOUBLE_EQ(e.zmin, -20.0);
    EXPECT_DOUBLE_EQ(e.zmax, 20.0);
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    DWQB_Get_Profile_Record()->values[DWQB_YMIN] = -11; // stored values are returned as they stand
    e = extents();
    EXPECT_EQ(e.r, 0);
    EXPECT_DOUBLE_EQ(e.ymin, -11.0);
    // A line of zero length: its node widened by half its thickness both ways.
    const Node nodes[] = {{1, 2, 3}, {2, 2, 3}};
    const Line lines[] = {{1, 1, 2, 4}};
    dwqbtest::build(nodes, lines, false);
    e = extents();
    EXPECT_DOUBLE_EQ(e.ymin, 0.0);
    EXPECT_DOUBLE_EQ(e.ymax, 4.0);
    EXPECT_DOUBLE_EQ(e.zmin, 1.0);
    EXPECT_DOUBLE_EQ(e.zmax, 5.0);
}

TEST(DwqbExtents, OutlineModeTakesTheOutline) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 10}};
    const Line lines[] = {{1, 1, 2, 2}, {2, 2, 3, 2}};
    dwqbtest::build(nodes, lines, false);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    const Extents e = extents();
    EXPECT_EQ(e.r, 1);
    // The L's outer corner lies at (11, -1), the free ends are cut square.
    EXPECT_NEAR(e.ymin, 0.0, 1e-9);
    EXPECT_NEAR(e.ymax, 11.0, 1e-9);
    EXPECT_NEAR(e.zmin, -1.0, 1e-9);
    EXPECT_NEAR(e.zmax, 10.0, 1e-9);
}

TEST(DwqbRotate, QuarterTurnKeepsArcsAndThickness) {
    // An arc whose subdivision count k = theta / (2 sqrt(0.006)) has a fraction above one half:
    // rounding and truncation differ there.
    const double theta = 10.6 * 2.0 * std::sqrt(0.006);
    const double sagitta = 5.0 * std::tan(theta / 2.0);
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 0);
    New_Thin_Wall_Node(2, 10, 0);
    New_Thin_Wall_Node(3, 10, 6);
    const double block[9] = {1.0, 3.0, sagitta, 0, 0, 0, 0, 0, 0};
    DWQB_New_Line(1, 0, 1, 2, block);
    DWQB_Add_Line(2, 2, 3, 1.5);
    const DWQB_Line* arc = DWQB_Get_Line(1);
    const DWQB_Line_Geometry before = arc->geometry;
    EXPECT_EQ(before.segments, 20);
    const double turn[3] = {0.0, 0.0, M_PI / 2};
    EXPECT_EQ(DWQB_Rotate(turn), 1);
    const double expect[3][2] = {{0, 0}, {0, 10}, {-6, 10}};
    int i = 0;
    for (const DWQB_Node* n = DWQB_Get_State()->nodeHead; n; n = n->next, ++i) {
        EXPECT_NEAR(n->y, expect[i][0], 1e-12);
        EXPECT_NEAR(n->z, expect[i][1], 1e-12);
    }
    const DWQB_Line_Geometry& g = arc->geometry;
    EXPECT_EQ(g.segments, before.segments);
    EXPECT_EQ(g.sagitta, before.sagitta);
    EXPECT_EQ(g.halfThickMean, before.halfThickMean);
    EXPECT_EQ(g.halfThickSlope, before.halfThickSlope);
    EXPECT_NEAR(g.radius, before.radius, 1e-12);
    EXPECT_NEAR(g.length, before.length, 1e-12);
    EXPECT_NEAR(g.chordAngle, M_PI / 2, 1e-12);
    // Centre turned with the nodes.
    EXPECT_NEAR(g.ym, -before.zm, 1e-12);
    EXPECT_NEAR(g.zm, before.ym, 1e-12);
    // A shift comes before the turn.
    const double shift[3] = {1.0, 2.0, 0.0};
    DWQB_Rotate(shift);
    EXPECT_NEAR(DWQB_Get_State()->nodeHead->y, 1.0, 1e-12);
    EXPECT_NEAR(DWQB_Get_State()->nodeHead->z, 2.0, 1e-12);
}

} // namespace
