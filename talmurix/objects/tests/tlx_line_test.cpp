// Straight lines and line segments: points, frames, lengths, projections and the values
// interpolated between a segment's end points.
#include "talmurix/objects/tlx_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tests/tlx_geo_values.h"

namespace {

// Checks lines and segments against values worked out by hand. A line is an origin plus t times a
// direction that is not normalized, so lengths scale with it, while a segment runs from t = 0 to 1
// between two points given by address. Projections answer the distance and store the parameter in
// t. The later cases interpolate values carried by the end points, with a state that tells whether
// any were delivered.
TEST(Lines, ProjectAndMeasure) {
    float t = -1;
    const Line1D l1(1, 2);
    Expect_Near(l1.pointAt(0.5f), {2, 0, 0});
    EXPECT_FLOAT_EQ(l1.project({5, 3, 4}, t), 5);  // y and z count fully
    EXPECT_FLOAT_EQ(t, 2);
    EXPECT_FLOAT_EQ(l1.lengthBetween(3, 1), 4);

    // With a zero direction there is no length to divide by: t becomes 0 and the distance is taken
    // to the origin, here 4 - 1 = 3.
    const Line3D zero({1, 1, 1}, {0, 0, 0});
    EXPECT_FLOAT_EQ(zero.project({1, 1, 4}, t), 3);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(zero.lengthBetween(0, 5), 0);

    const Line2D l2({0, 0}, {0, 1});
    Vec3 f[3];
    l2.frameAt(0, f);
    Expect_Near(f[0], {0, 1, 0});
    Expect_Near(f[1], {-1, 0, 0});
    Expect_Near(f[2], {0, 0, 1});
    EXPECT_FLOAT_EQ(l2.project({3, 2, 4}, t), 5);
    EXPECT_FLOAT_EQ(t, 2);

    // The default frame of a 3D line: tangent, unit(T × Z), unit(T × N).
    const Line3D l3({0, 0, 0}, {2, 0, 0});
    l3.frameAt(0, f);
    Expect_Near(f[0], {2, 0, 0});
    Expect_Near(f[1], {0, -1, 0});
    Expect_Near(f[2], {0, 0, -1});
    // The parameters may come in falling order: t = 1 and -1 with direction 2 still give x from -2
    // to 2.
    const Box3 b = l3.boundsBetween(1, -1);
    EXPECT_EQ(b.xmin, -2);
    EXPECT_EQ(b.xmax, 2);
    EXPECT_FALSE(b.empty);
}

TEST(Segments, ProjectClampedToTheEnds) {
    Point3D s(0, 0, 0), e(2, 0, 0);
    const LineSegment seg(&s, &e);
    struct Case {
        Vec3 p;
        float t, distance;
    };
    // The parameter is clamped before the distance is taken: {3, 1, 0} would lie at t = 1.5, gets
    // t = 1 and is measured from {2, 0, 0}, so sqrt(1 + 1).
    const Case cases[] = {
        {{3, 1, 0}, 1, std::sqrt(2.0f)},
        {{-1, 0, 0}, 0, 1},
        {{1, 2, 0}, 0.5f, 2},
    };
    for (const Case& c : cases) {
        float t = -1;
        EXPECT_FLOAT_EQ(seg.project(c.p, t), c.distance);
        EXPECT_FLOAT_EQ(t, c.t);
    }
    EXPECT_FLOAT_EQ(seg.length(), 2);
    EXPECT_FALSE(seg.isClosed());
    // Both ends one point: closed, length 0, every point at t = 0.
    const LineSegment loop(&s, &s);
    float t = -1;
    EXPECT_TRUE(loop.isClosed());
    EXPECT_EQ(loop.length(), 0);
    EXPECT_FLOAT_EQ(loop.project({3, 4, 0}, t), 5);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(seg.spaceDimension(), 3);
}

TEST(Segments, ValuesBetweenTheEnds) {
    Valued_Point a(0, 0, 0, 1), b(2, 0, 0, 3), c(0, 0, 0, 2), d(4, 0, 0, 6);
    Valued_Point none(2, 0, 0, 9, Value_None);
    const LineSegment ab(&a, &b), cd(&c, &d), an(&a, &none);
    // Mean of the end values times the length: (1 + 3) / 2 * 2 = 4, with the length 2 as weight.
    const IntegralValue i = ab.integralValue(1, 0);
    EXPECT_EQ(i.state, Value_Delivered);
    EXPECT_FLOAT_EQ(i.value, 4);
    EXPECT_FLOAT_EQ(i.weight, 2);
    // One end without a value is enough to void the result, so the 9 stored there must not enter.
    const IntegralValue n = an.integralValue(1, 0);
    EXPECT_EQ(n.value, 0);
    EXPECT_EQ(n.weight, 0);
    EXPECT_EQ(n.state, Value_None);
    int32_t state = 0;
    // 2 + 0.25 * (6 - 2) = 3.
    EXPECT_FLOAT_EQ(cd.scalarAt(0.25f, state, 1, 0), 3);
    EXPECT_EQ(state, Value_Delivered);
    EXPECT_EQ(an.scalarAt(0.5f, state, 1, 0), 0);
    Expect_Near(cd.vectorAt(0.5f, state, 1, 0), {4, 8, 12});
    // Value ranges unite both ends.
    const ValueRange r = cd.valueRange(state, 1, 0);
    EXPECT_EQ(r.min, 2);
    EXPECT_EQ(r.max, 6);
    const int32_t qs[2] = {1, 2};
    Range_List list = cd.valueRanges(state, qs, 2, 0);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.items[1].min, 2);
    EXPECT_EQ(list.items[1].max, 6);
    Range_List_Free(list);
    // Plain points have no values: nothing is interpolated.
    Point3D p(0, 0, 0), q(1, 0, 0);
    const LineSegment plain(&p, &q);
    // Preset to delivered, so that the check below proves the call changed the state.
    state = Value_Delivered;
    EXPECT_EQ(plain.scalarAt(0.5f, state, 1, 0), 0);
    EXPECT_NE(state, Value_Delivered);
}

} // namespace
