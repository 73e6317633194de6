#include "dwqboutl.h"

#include "dwqb_fixture.h"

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
