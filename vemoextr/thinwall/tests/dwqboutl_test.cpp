#include "vemoextr/thinwall/dwqboutl.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbwing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace dwqbtest;

// The L of lines along +y (t = 10) and +z (t = 8) from the origin: outer faces z = -5 and
// y = -4 meet at (-4, -5), inner faces z = 5 and y = 4 at (4, 5).
TEST(DwqbOutline, CornerFacesOfAnL) {
    DWQB_Line_Geometry a, b;
    _Line_Geometry(0, 0, 100, 0, 0, 10, 10, 0.001, &a);
    _Line_Geometry(0, 0, 0, 80, 0, 8, 8, 0.001, &b);
    const struct {
        double oA, oB, y, z;
    } cases[] = {{-1, 1, -4, -5}, {1, -1, 4, 5}};
    for (const auto& c : cases) {
        _Set_Intersection(&a, c.oA, &b, c.oB);
        double sA = -1, sB = -1;
        ASSERT_EQ(_Intersect_Curves(&sA, &sB), 1);
        double y, z;
        _Line_Point(sA, c.oA, &a, &y, &z);
        EXPECT_NEAR(y, c.y, 1e-5);
        EXPECT_NEAR(z, c.z, 1e-5);
        _Line_Point(sB, c.oB, &b, &y, &z);
        EXPECT_NEAR(y, c.y, 1e-5);
        EXPECT_NEAR(z, c.z, 1e-5);
    }
    // Parallel faces never meet.
    DWQB_Line_Geometry c;
    _Line_Geometry(0, 20, 100, 20, 0, 2, 2, 0.001, &c);
    _Set_Intersection(&a, 1, &c, -1);
    double sA = 0, sB = 0;
    EXPECT_EQ(_Intersect_Curves(&sA, &sB), 0);
}

// A free end of a wall along +y, 100 long and 10 thick, cut at 0.5 rad: the faces z = +-5 end
// at y = 100 -+ 5 tan 0.5, so the end face leans by 0.5 rad against the square cut.
TEST(DwqbOutline, RotatedEndCut) {
    const Node nodes[] = {{1, 0, 0}, {2, 100, 0}};
    const Line lines[] = {{1, 1, 2, 10}};
    build(nodes, lines);
    DWQB_Line* l = DWQB_Get_Line(1);
    const double t = l->geometry.chordAngle - l->geometry.semiAngle + 0.5;
    for (double o : {1.0, -1.0}) {
        double s = 1.0;
        ASSERT_EQ(_Calc_Line_Node_Rot_Outline(l->endNode, &s, l, t, o), 1);
        EXPECT_NEAR(s, 1 - o * 0.1 * std::tan(0.5), 1e-7);
    }
    // A cut along the wall never meets the face: the message, s unchanged.
    testing::internal::CaptureStdout();
    double s = 0.25;
    EXPECT_EQ(_Calc_Line_Node_Rot_Outline(l->endNode, &s, l, l->geometry.chordAngle + M_PI / 2, 1.0), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Schnittpunkt nicht gefunden: Knoten 2"), std::string::npos);
    EXPECT_EQ(s, 0.25);
}

namespace {

// The L of the corner test as lines of the section: line 1 along +y (t = 10), line 2 along +z
// (t = 8), both from node 1 at the origin.
void build_l(double r1 = 0, double r2 = 0) {
    const Node nodes[] = {{1, 0, 0}, {2, 100, 0}, {3, 0, 80}};
    const Line lines[] = {{1, 1, 2, 10}, {2, 1, 3, 8}};
    build(nodes, lines);
    DWQB_Get_Line(1)->rounding[1] = r1; // start node, o = -1 face
    DWQB_Get_Line(2)->rounding[0] = r2; // start node, o = +1 face
}

std::string outlines() {
    testing::internal::CaptureStdout();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    return testing::internal::GetCapturedStdout();
}

void expect_closed(const DWQB_Line* l) {
    for (int i = 0; i < 10; ++i) {
        const DWQB_Outline_Segment& a = l->outline[i];
        const DWQB_Outline_Segment& b = l->outline[(i + 1) % 10];
        EXPECT_TRUE(a.flags & DWQB_SEG_USED) << l->number << " piece " << i;
        EXPECT_EQ(a.flags & 0xF, static_cast<uint32_t>(i));
        EXPECT_NEAR(a.ye, b.ya, 1e-9) << l->number << " piece " << i;
        EXPECT_NEAR(a.ze, b.za, 1e-9) << l->number << " piece " << i;
    }
}

} // namespace

TEST(DwqbOutline, LCornersCloseThroughTheNode) {
    build_l();
    EXPECT_EQ(outlines(), "");
    const DWQB_Line* l1 = DWQB_Get_Line(1);
    const DWQB_Line* l2 = DWQB_Get_Line(2);
    expect_closed(l1);
    expect_closed(l2);
    EXPECT_NEAR(l1->outline[0].ye, -4, 1e-5); // outer corner
    EXPECT_NEAR(l1->outline[0].ze, -5, 1e-5);
    EXPECT_NEAR(l1->outline[9].ya, 4, 1e-5); // inner corner
    EXPECT_NEAR(l1->outline[9].za, 5, 1e-5);
    EXPECT_NEAR(l2->outline[8].ye, -4, 1e-5); // line 2 arrives at the outer corner on its o = +1 face
    EXPECT_NEAR(l2->outline[8].ze, -5, 1e-5);
    EXPECT_EQ(l1->outline[0].ya, 0);
    EXPECT_TRUE(l1->outline[0].flags & 0x40000000u);
    // The free end of line 1 is cut square: (100, -5) to (100, 5).
    EXPECT_NEAR(l1->outline[4].ya, 100, 1e-9);
    EXPECT_NEAR(l1->outline[4].za, -5, 1e-9);
    EXPECT_NEAR(l1->outline[5].ze, 5, 1e-9);
    EXPECT_FALSE(l1->outline[4].flags & 0x40000000u);
    EXPECT_EQ(l1->outline[2].followLine, l1);
}

// Radius 3 on both outer faces: centre (-1, -2), tangent points (-1, -5) and (-4, -2), the apex
// 3 from the centre towards the sharp corner; each half arc drawn with at least 20 chords.
TEST(DwqbOutline, EqualRadiiGiveTwoHalfArcs) {
    build_l(3, 3);
    EXPECT_EQ(outlines(), "");
    const DWQB_Line* l1 = DWQB_Get_Line(1);
    const DWQB_Line* l2 = DWQB_Get_Line(2);
    expect_closed(l1);
    expect_closed(l2);
    const DWQB_Outline_Segment& b = l1->outline[1]; // apex -> tangent point on line 1
    const DWQB_Outline_Segment& a = l2->outline[8]; // tangent point on line 2 -> apex
    const double apex = 3 / std::sqrt(2.0);
    EXPECT_NEAR(b.ya, -1 - apex, 1e-5);
    EXPECT_NEAR(b.za, -2 - apex, 1e-5);
    EXPECT_NEAR(b.ye, -1, 1e-5);
    EXPECT_NEAR(b.ze, -5, 1e-5);
    EXPECT_NEAR(a.ya, -4, 1e-5);
    EXPECT_NEAR(a.za, -2, 1e-5);
    for (const DWQB_Outline_Segment* s : {&a, &b}) {
        EXPECT_TRUE(s->flags & DWQB_SEG_ARC);
        EXPECT_GE(s->segments, 20);
        // Sagitta of a 45 degree arc of radius 3 over its chord, bulging outwards.
        const double chord = 2 * 3 * std::sin(M_PI / 8);
        EXPECT_NEAR(std::fabs(s->sagitta), 3 - std::sqrt(9 - chord * chord / 4), 1e-5);
    }
    // The outward bulge: the arc's middle lies farther from the centre side than the chord.
    const double my = (b.ya + b.ye) / 2, mz = (b.za + b.ze) / 2;
    const double dy = b.ye - b.ya, dz = b.ze - b.za;
    const double side = ((my + 1) * -dz + (mz + 2) * dy) >= 0 ? 1 : -1; // centre to chord middle
    EXPECT_GT(b.sagitta * side, 0);
}

TEST(DwqbOutline, RadiusMismatchRoundsWithTheMean) {
    build_l(5, 7);
    const std::string out = outlines();
    EXPECT_NE(out.find("rad_l = 7.000 != rad_r = 5.000"), std::string::npos) << out;
    // Radius 6: tangent point on line 1's outer face at y = -4 + 6.
    EXPECT_NEAR(DWQB_Get_Line(1)->outline[1].ye, 2, 1e-5);
    EXPECT_NEAR(DWQB_Get_Line(1)->outline[1].ze, -5, 1e-5);
}

TEST(DwqbOutline, CollinearWallsCutSquare) {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}};
    const Line lines[] = {{1, 1, 2, 2}, {2, 2, 3, 2}};
    build(nodes, lines);
    EXPECT_EQ(outlines(), "");
    const DWQB_Line* l1 = DWQB_Get_Line(1);
    const DWQB_Line* l2 = DWQB_Get_Line(2);
    expect_closed(l1);
    expect_closed(l2);
    EXPECT_NEAR(l1->outline[4].ya, 10, 1e-7);
    EXPECT_NEAR(l1->outline[4].za, -1, 1e-7);
    EXPECT_NEAR(l2->outline[0].ye, 10, 1e-7);
    EXPECT_NEAR(l2->outline[0].ze, -1, 1e-7);
    EXPECT_NEAR(l1->outline[5].ze, 1, 1e-7);
}

// A free end turned by 0.5 rad: the end face leans by 0.5 rad against the square cut.
TEST(DwqbOutline, TurnedFreeEnd) {
    const Node nodes[] = {{1, 0, 0}, {2, 100, 0}};
    const Line lines[] = {{1, 1, 2, 10}};
    build(nodes, lines);
    DWQB_Get_Line(1)->cutEnd = 0.5;
    EXPECT_EQ(outlines(), "");
    const DWQB_Line* l = DWQB_Get_Line(1);
    expect_closed(l);
    const double dy = l->outline[5].ye - l->outline[4].ya, dz = l->outline[5].ze - l->outline[4].za;
    EXPECT_NEAR(std::atan2(-dy, dz), 0.5, 1e-7);
}

// A line of kind 1 inside the corner of two walls does not break their corner.
TEST(DwqbOutline, KindOneLineDoesNotBreakTheCorner) {
    const Node nodes[] = {{1, 0, 0}, {2, 100, 0}, {3, 0, 80}, {4, 30, 30}};
    const Line lines[] = {{1, 1, 2, 10}, {2, 1, 3, 8}, {3, 1, 4, 1}};
    build(nodes, lines);
    DWQB_Get_Line(3)->kind = 1;
    outlines();
    const DWQB_Line* l1 = DWQB_Get_Line(1);
    EXPECT_NEAR(l1->outline[9].ya, 4, 1e-5);
    EXPECT_NEAR(l1->outline[9].za, 5, 1e-5);
    EXPECT_NEAR(DWQB_Get_Line(2)->outline[1].ye, 4, 1e-5);
    EXPECT_NEAR(DWQB_Get_Line(2)->outline[0].ye, 4, 1e-5);
    expect_closed(l1);
    expect_closed(DWQB_Get_Line(3)); // its own ends are its face ends
    EXPECT_NEAR(DWQB_Get_Line(3)->outline[0].ye, std::sqrt(0.125), 1e-9);
}

// A free end rounded with radius 2 on its o = -1 face: centre (98, -3), the arc from (98, -5) on
// the face to (100, -3) on the end edge, then the edge on to the node.
TEST(DwqbOutline, RoundedFreeEnd) {
    const Node nodes[] = {{1, 0, 0}, {2, 100, 0}};
    const Line lines[] = {{1, 1, 2, 10}};
    build(nodes, lines);
    DWQB_Get_Line(1)->rounding[3] = 2; // end node, o = -1 face
    EXPECT_EQ(outlines(), "");
    const DWQB_Line* l = DWQB_Get_Line(1);
    expect_closed(l);
    const DWQB_Outline_Segment& arc = l->outline[3];
    EXPECT_TRUE(arc.flags & DWQB_SEG_ARC);
    EXPECT_NEAR(arc.ya, 98, 1e-5);
    EXPECT_NEAR(arc.za, -5, 1e-5);
    EXPECT_NEAR(arc.ye, 100, 1e-5);
    EXPECT_NEAR(arc.ze, -3, 1e-5);
    EXPECT_NEAR(std::fabs(arc.sagitta), 2 - std::sqrt(2.0), 1e-5); // quarter arc of radius 2
    EXPECT_NEAR(l->outline[4].ye, 100, 1e-12);
    EXPECT_NEAR(l->outline[4].ze, 0, 1e-12);
    EXPECT_NEAR(l->outline[2].ye, 98, 1e-5); // the straight face stops at the tangent point
}
