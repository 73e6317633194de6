// Curves built from other curves: trimmed curves, segment links and placed segment instances,
// and the interface defaults (clamped projection, frames, 2D bounds, area frames).
#include "talmurix/objects/tlx_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tlx_line.h"
#include "talmurix/objects/tlx_quad.h"

namespace {

TEST(TrimmedCurves, MapTheirParameterOntoTheBase) {
    const Line3D line({0, 0, 0}, {1, 0, 0});
    const TrimmedCurve forward(&line, 2, 5), backward(&line, 5, 2);
    EXPECT_FLOAT_EQ(forward.span, 3);
    Expect_Near(forward.pointAt(1), {5, 0, 0});
    Expect_Near(forward.endPoint(), {5, 0, 0});
    const Box3 b = forward.bounds();
    EXPECT_EQ(b.xmin, 2);
    EXPECT_EQ(b.xmax, 5);
    float u = -1;
    EXPECT_FLOAT_EQ(forward.project({7, 1, 0}, u), std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(u, 1);
    Expect_Near(backward.tangentAt(0.5f), {-1, 0, 0});
    EXPECT_FLOAT_EQ(backward.length(), forward.length());
    EXPECT_FLOAT_EQ(forward.length(), 3);
    Vec3 f[3];
    backward.frameAt(0, f);
    Expect_Near(f[0], {-1, 0, 0});
    // Start and end on one point: closed.
    const TrimmedCurve dot(&line, 1, 1);
    EXPECT_TRUE(dot.isClosed());
    EXPECT_FALSE(forward.isClosed());
}

TEST(CurveDefaults, ProjectionWithinClampsEitherOrder) {
    const Line3D line({0, 0, 0}, {1, 0, 0});
    float t1 = 0, t2 = 0;
    const float d1 = line.projectWithin(0, 2, {5, 0, 0}, t1);
    const float d2 = line.projectWithin(2, 0, {5, 0, 0}, t2);
    EXPECT_FLOAT_EQ(t1, 2);
    EXPECT_FLOAT_EQ(t2, 2);
    EXPECT_FLOAT_EQ(d1, 3);
    EXPECT_FLOAT_EQ(d2, 3);
    EXPECT_FLOAT_EQ(line.projectWithin(0, 2, {1, 4, 0}, t1), 4);  // inside: plain projection
    EXPECT_FLOAT_EQ(t1, 1);
    const Box2 b = line.boundsBetween2D(3, -1);  // ordered
    EXPECT_EQ(b.xmin, -1);
    EXPECT_EQ(b.xmax, 3);
    // The default of a curve that does not narrow it: its own bounds whatever the interval.
    Point3D s(0, 0, 0), e(1, 1, 0);
    const LineSegment seg(&s, &e);
    const CurveSegmentLink link(&seg);
    Placement3D p = Placement3D_Identity;
    const CurveSegmentInstance inst(p, &seg);
    const Box3 whole = inst.boundsBetween(0.2f, 0.4f);
    EXPECT_EQ(whole.xmin, 0);
    EXPECT_EQ(whole.xmax, 1);
    int32_t state = 0;
    EXPECT_EQ(line.scalarAt(0.5f, state, 1, 0), 0);
    EXPECT_EQ(state, Value_None);
}

TEST(SegmentInstances, PlaceTheirBaseSegment) {
    Point3D s(0, 0, 0), e(3, 0, 0);
    const LineSegment seg(&s, &e);
    Placement3D p = Placement3D_Identity;
    p.scale = 2;
    p.translation = {1, 1, 0};
    const CurveSegmentInstance inst(p, &seg);
    EXPECT_FLOAT_EQ(inst.length(), 6);
    Expect_Near(inst.pointAt(0), {1, 1, 0});
    Expect_Near(inst.endPoint(), {7, 1, 0});
    const Box3 b = inst.bounds();
    EXPECT_EQ(b.xmin, 1);
    EXPECT_EQ(b.xmax, 7);
    float t = -1;
    inst.project({4, 1, 0}, t);  // mapped back: (1.5, 0, 0) on the base
    EXPECT_FLOAT_EQ(t, 0.5f);
    const CurveSegmentLink link(&inst);
    EXPECT_FLOAT_EQ(link.length(), 6);
    Expect_Near(link.startPoint(), {1, 1, 0});
    EXPECT_EQ(link.paramDimension(), 1);
}

TEST(AreaDefaults, QuadrilateralKeepsTheDefaultFrame) {
    Point3D a(0, 0, 0), b(2, 0, 0), c(3, 2, 0), d(0, 1, 0);
    const Quadrilateral3D q(&a, &b, &c, &d);
    Expect_Near(q.derivV(1, 0), {1, 2, 0});  // the direction from corner 2 to corner 3
    Vec3 f[3];
    q.frameAt(0, 0, f);
    Expect_Near(f[2], {0, 0, 1});
    EXPECT_FLOAT_EQ(q.distanceBetween({0, 0}, {1, 0}), 2);
}

} // namespace
