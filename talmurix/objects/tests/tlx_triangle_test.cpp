// Triangles: local coordinates and containment, the local map, angles, scan-line cuts and the
// cut with a segment, and the triangle's area interface.
#include "talmurix/objects/tlx_triangle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tests/tlx_geo_values.h"

namespace {

// Pins down the triangle helpers with small figures whose answers can be worked out by hand. Local
// coordinates (u, v) stand for corner 1 + u·(corner 2 − corner 1) + v·(corner 3 − corner 1), and
// nearly every expected value follows from that. The plane tests feed corners straight to the free
// functions, while the last test builds a Triangle3D from valued points and asks the same
// questions through its methods.
TEST(TrianglePlane, ContainmentAndLocalMap) {
    Vec2 l;
    ASSERT_TRUE(Tri_Contains_Origin({-1, -1}, {1, -1}, {0, 1}, &l));
    EXPECT_FLOAT_EQ(l.x, 0.25f);
    EXPECT_FLOAT_EQ(l.y, 0.5f);
    // The whole triangle lies at x and y of at least 1, so the origin is outside.
    EXPECT_FALSE(Tri_Contains_Origin({1, 1}, {2, 1}, {1, 2}, &l));
    const LocalMap m = Tri_Local_Map_Points({0, 0}, {1, 0}, {0, 1});
    const float want[6] = {1, 0, 0, 0, 1, 0};
    const float got[6] = {m.a0, m.a1, m.a2, m.b0, m.b1, m.b2};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << i;
    // The corners lie on one line, so there is no inverse, and the map's coefficients are expected
    // to add up to zero.
    const LocalMap flat = Tri_Local_Map_Points({0, 0}, {1, 1}, {2, 2});
    EXPECT_EQ(flat.a0 + flat.a1 + flat.a2 + flat.b0 + flat.b1 + flat.b2, 0);
    // The map of a general triangle inverts Tri_Point_At.
    const Vec2 p1 = {1, 2}, p2 = {4, 3}, p3 = {2, 6};
    Vec2 p, back;
    // p is (1, 2) + 0.3·(3, 1) + 0.2·(1, 4) = (2.1, 3.1); the map has to lead back to (0.3, 0.2).
    Tri_Point_At(p, p1, p2, p3, {0.3f, 0.2f});
    Tri_Map_Apply(back, Tri_Local_Map_Points(p1, p2, p3), p);
    EXPECT_NEAR(back.x, 0.3f, 1e-6);
    EXPECT_NEAR(back.y, 0.2f, 1e-6);
    // Corner values 1, 2, 3 give 1 + 0.3·1 + 0.2·2 = 1.7.
    EXPECT_NEAR(Tri_Interpolate_Map(Tri_Local_Map_Points(p1, p2, p3), p, 1, 2, 3), 1.7f, 1e-5);
}

TEST(TrianglePlane, AnglesAcrossZero) {
    // The short way round is taken: 10 counts as 370, halfway from 350 is 360, and the result is
    // not wrapped back to 0.
    EXPECT_FLOAT_EQ(Tri_Interpolate_Angle(350, 10, 20, {0.5f, 0}), 360);
    EXPECT_FLOAT_EQ(Tri_Interpolate_Angle(10, 350, 0, {0.5f, 0}), 0);
    EXPECT_FLOAT_EQ(Tri_Interpolate_Angle(0, 90, 0, {0.5f, 0}), 45);
}

TEST(TrianglePlane, HorizontalCuts) {
    ValueRange r;
    Vec2 left, right;
    // At height 1 the slanted edge x + y = 4 is met at x = 3; dividing by the side 4 gives the
    // locals (0, 0.25) and (0.75, 0.25).
    ASSERT_TRUE(Tri_Cut_Horizontal({0, 0}, {4, 0}, {0, 4}, 1, &r, &left, &right));
    EXPECT_FLOAT_EQ(r.min, 0);
    EXPECT_FLOAT_EQ(r.max, 3);
    EXPECT_FLOAT_EQ(left.x, 0);
    EXPECT_FLOAT_EQ(left.y, 0.25f);
    EXPECT_FLOAT_EQ(right.x, 0.75f);
    EXPECT_FLOAT_EQ(right.y, 0.25f);
    EXPECT_FALSE(Tri_Cut_Horizontal({0, 0}, {4, 0}, {0, 4}, 5, &r, &left, &right));
    // The horizontal edge is now on top, and null is accepted for both locals when just the range
    // is wanted.
    ASSERT_TRUE(Tri_Cut_Horizontal({0, 4}, {4, 4}, {0, 0}, 3, &r, nullptr, nullptr));
    EXPECT_FLOAT_EQ(r.min, 0);
    EXPECT_FLOAT_EQ(r.max, 3);
    // At a corner's height and on a horizontal edge.
    ASSERT_TRUE(Tri_Cut_Horizontal({0, 0}, {4, 0}, {1, 4}, 4, &r, &left, &right));
    EXPECT_EQ(r.min, 1);
    EXPECT_EQ(r.max, 1);
    EXPECT_EQ(left.y, 1);
    ASSERT_TRUE(Tri_Cut_Horizontal({4, 0}, {0, 0}, {1, 4}, 0, &r, &left, &right));
    EXPECT_EQ(r.min, 0);
    EXPECT_EQ(r.max, 4);
    EXPECT_EQ(left.x, 1);  // corner 2 at x = 0 is the left end
    EXPECT_EQ(right.x, 0);
    // A flat triangle: the x range of its corners.
    ASSERT_TRUE(Tri_Cut_Horizontal({2, 1}, {-1, 1}, {5, 1}, 1, &r, &left, &right));
    // Corner 2 holds the smallest x and corner 3 the largest, hence left (1, 0) and right (0, 1).
    EXPECT_EQ(r.min, -1);
    EXPECT_EQ(r.max, 5);
    EXPECT_EQ(left.x, 1);
    EXPECT_EQ(right.y, 1);
    // Both crossings left of the bottom corner: each end keeps its own local coordinates, so
    // the point of the left local lies at the range's minimum.
    const Vec2 b = {0, 0}, m = {-1, 1}, t = {-1.5f, 10};
    // At y = 0.5 the edge b–m is at x = −0.5 and the edge b–t at x = −0.075, so both ends are
    // negative.
    ASSERT_TRUE(Tri_Cut_Horizontal(b, m, t, 0.5f, &r, &left, &right));
    Vec2 pl, pr;
    Tri_Point_At(pl, b, m, t, left);
    Tri_Point_At(pr, b, m, t, right);
    EXPECT_NEAR(pl.x, r.min, 1e-6);
    EXPECT_NEAR(pr.x, r.max, 1e-6);
    EXPECT_NEAR(pl.y, 0.5f, 1e-6);
}

TEST(TrianglePlane, SegmentCuts) {
    CutRecord c;
    // The parameters are distances along the segment, not fractions: its length is 4, it enters at
    // x = 0 after 1 and leaves at x = 1.5 after 2.5.
    ASSERT_EQ(Tri_Intersect({-1, 0.5f}, {3, 0.5f}, {0, 0}, {2, 0}, {0, 2}, &c, 1), 1);
    EXPECT_FLOAT_EQ(c.t0, 1);
    EXPECT_FLOAT_EQ(c.t1, 2.5f);
    EXPECT_FLOAT_EQ(c.local0.x, 0);
    EXPECT_FLOAT_EQ(c.local0.y, 0.25f);
    EXPECT_FLOAT_EQ(c.local1.x, 0.75f);
    EXPECT_FLOAT_EQ(c.local1.y, 0.25f);
    // The segment ends inside the triangle, so t1 is its full length 2 and local1 belongs to its
    // end point.
    ASSERT_EQ(Tri_Intersect({-1, 0.5f}, {1, 0.5f}, {0, 0}, {2, 0}, {0, 2}, &c, 1), 1);
    EXPECT_FLOAT_EQ(c.t0, 1);
    EXPECT_FLOAT_EQ(c.t1, 2);
    EXPECT_FLOAT_EQ(c.local1.x, 0.5f);
    EXPECT_FLOAT_EQ(c.local1.y, 0.25f);
    // A segment that merely reaches the edge from outside counts as no cut.
    EXPECT_EQ(Tri_Intersect({-1, 0.5f}, {0, 0.5f}, {0, 0}, {2, 0}, {0, 2}, &c, 1), 0);
    EXPECT_EQ(Tri_Intersect({-1, 5}, {3, 5}, {0, 0}, {2, 0}, {0, 2}, &c, 1), 0);
    // Through corner 1: the corner counts as moved to the left, two crossings still.
    ASSERT_EQ(Tri_Intersect({-1, -1}, {3, 3}, {0, 0}, {2, 0}, {0, 2}, &c, 1), 1);
    EXPECT_NEAR(c.t0, std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(c.t1, 2 * std::sqrt(2.0f) * 1.0f, 1e-4);
    float t0 = 0, t1 = 0;
    EXPECT_EQ(Tri_Intersect_Parts({-1, 0.5f}, {3, 0.5f}, {0, 0}, {2, 0}, {0, 2}, &t0, nullptr,
                                  &t1, nullptr),
              1);
    EXPECT_FLOAT_EQ(t1, 2.5f);
}

TEST(Triangles, AreaInterfaceAndValues) {
    Valued_Point a(0, 0, 0, 1), b(2, 0, 0, 2), c(0, 2, 0, 3);
    const Triangle3D tri(&a, &b, &c);
    EXPECT_FLOAT_EQ(tri.area(), 2);
    // The mean of the corner values 1, 2, 3 is 2; times the area 2 this gives the integral 4, with
    // the area as weight.
    const IntegralValue i = tri.integralValue(1, 0);
    EXPECT_EQ(i.state, Value_Delivered);
    EXPECT_NEAR(i.value, 4, 1e-5);
    EXPECT_FLOAT_EQ(i.weight, 2);
    int32_t state = 0;
    EXPECT_FLOAT_EQ(tri.scalarAt({0.5f, 0.25f}, state, 1, 0), 1 + 0.5f + 0.5f);
    Expect_Near(tri.pointAt(0.5f, 0.25f), {1, 0.5f, 0});
    Expect_Near(tri.normalAt(0, 0), {0, 0, 1});
    // Edge 1 runs from corner 2 to corner 3, so a quarter of the way is (0.75, 0.25); an edge
    // number out of range gives (0, 0).
    const Vec2 e = tri.edgeToLocal(1, 0.25f);
    EXPECT_FLOAT_EQ(e.x, 0.75f);
    EXPECT_FLOAT_EQ(e.y, 0.25f);
    const Vec2 none = tri.edgeToLocal(5, 0.3f);
    EXPECT_EQ(none.x + none.y, 0);
    EXPECT_EQ(tri.corner(4), &Default_Point);
    EXPECT_EQ(tri.edgeTemplate(), &Default_Segment);
    Vec2 l;
    EXPECT_TRUE(Tri_Local_Coords(tri, {0.5f, 0.5f}, &l));
    EXPECT_FLOAT_EQ(l.x, 0.25f);
    EXPECT_FLOAT_EQ(l.y, 0.25f);
    // One corner without a value takes the whole triangle out of the integral: its weight becomes
    // 0.
    Valued_Point hole(0, 2, 0, 3, Value_None);
    const Triangle3D part(&a, &b, &hole);
    EXPECT_EQ(part.integralValue(1, 0).weight, 0);
}

} // namespace
