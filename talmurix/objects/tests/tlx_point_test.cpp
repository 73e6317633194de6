// Points: positions through the model transform, frames, distances, the value defaults and
// points on areas and curves.
#include "talmurix/objects/tlx_point.h"

#include <gtest/gtest.h>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tests/tlx_geo_values.h"
#include "talmurix/objects/tlx_line.h"
#include "talmurix/objects/tlx_plane.h"

namespace {

TEST(Points, PositionFollowsTheModelTransform) {
    const Point2D p(2, 3);
    Expect_Near(p.position(), {2, 3, 0});
    Transform3D shift = Transform3D_Identity;
    shift.tx = shift.ty = shift.tz = 1;
    Transform_Push(shift, 0);
    Expect_Near(p.position(), {3, 4, 1});
    EXPECT_EQ(p.x, 2);  // fields unchanged
    const Box2 b = p.bounds2D();
    EXPECT_EQ(b.xmin, 3);
    EXPECT_FALSE(b.empty);
    // Points on the default area and curve ask those, which the transform does not move.
    const PointOnArea on_area(&Default_Area, {0.5f, 0.5f});
    Expect_Near(on_area.position(), {0.5f, 0.5f, 0});
    Transform_Pop();
    Expect_Near(on_area.position(), {0.5f, 0.5f, 0});
    const PointOnCurve on_curve(&Default_Curve, 2);
    Expect_Near(on_curve.position(), {2, 0, 0});
    EXPECT_EQ(on_curve.spaceDimension(), 1);
    EXPECT_EQ(on_area.spaceDimension(), 2);
}

TEST(Points, FramesDistancesAndValues) {
    const Point3D o(0, 0, 0);
    EXPECT_FLOAT_EQ(o.distanceTo({3, 4, 0}), 5);
    Vec2 f[2];
    o.localFrame2D(f);
    EXPECT_EQ(f[0].x, 1);
    EXPECT_EQ(f[0].y, 0);
    EXPECT_EQ(f[1].x, 0);
    EXPECT_EQ(f[1].y, 1);
    int32_t state = 7;
    EXPECT_EQ(o.scalarValue(state, 1, 0), 0);
    EXPECT_EQ(state, 7);  // the plain point leaves the state alone
    const Valued_Point v(0, 0, 0, 2.5f);
    const ValueRange r = v.valueRange(state, 1, 0);
    EXPECT_EQ(r.min, 2.5f);
    EXPECT_EQ(r.max, 2.5f);
    EXPECT_FALSE(r.empty);
    const Box3 b = o.bounds();
    EXPECT_FALSE(b.empty);
    EXPECT_EQ(b.xmin, b.xmax);
}

// A point on a segment takes the value the segment interpolates there.
TEST(Points, OnCurveAsksTheCurve) {
    Valued_Point a(0, 0, 0, 2), b(4, 0, 0, 6);
    const LineSegment seg(&a, &b);
    const PointOnCurve p(&seg, 0.25f);
    int32_t state = 0;
    EXPECT_FLOAT_EQ(p.scalarAt(state, 1, 0), 3);
    EXPECT_EQ(state, Value_Delivered);
    Expect_Near(p.position(), {1, 0, 0});
}

} // namespace
