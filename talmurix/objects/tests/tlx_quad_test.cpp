// Quadrilaterals: the inverse bilinear map (cases and a property over random convex
// quadrilaterals), containment, cuts through the two triangles and the area interface.
#include "talmurix/objects/tlx_quad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tests/tlx_geo_values.h"

namespace {

Vec2 Minus(const Vec2& a, const Vec2& b) { return {a.x - b.x, a.y - b.y}; }

TEST(QuadrilateralPlane, InverseMapCases) {
    struct Case {
        Vec2 c[4], q, uv;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0.25f, 0.75f}, {0.25f, 0.75f}},
        {{{0, 0}, {4, 0}, {3, 2}, {1, 2}}, {2, 1}, {0.5f, 0.5f}},
        {{{0, 0}, {2, 0}, {3, 2}, {0, 1}}, {1.25f, 0.75f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        Vec2 uv;
        ASSERT_TRUE(Quad_Contains_Origin(Minus(c.c[0], c.q), Minus(c.c[1], c.q),
                                         Minus(c.c[2], c.q), Minus(c.c[3], c.q), &uv));
        EXPECT_NEAR(uv.x, c.uv.x, 1e-6);
        EXPECT_NEAR(uv.y, c.uv.y, 1e-6);
    }
}

// Points on an edge or a corner belong to the element in either orientation, also when they
// miss the edge by a rounding of the element's size (the tolerance is 1e-5 of the longest
// edge); a point off by a thousandth of the size is outside. Square of side 2 at (10, 20).
TEST(QuadrilateralPlane, EdgesAndCornersWithinARoundingBelong) {
    struct Case {
        Vec2 q;
        bool inside;
        float u, v;  // local coordinates of a point inside (counter-clockwise corners)
    };
    const Case cases[] = {
        {{11, 20}, true, 0.5f, 0},          // on the edge 1–2
        {{11, 20 - 4e-6f}, true, 0.5f, 0},  // a rounding below it
        {{10 - 4e-6f, 21}, true, 0, 0.5f},  // a rounding left of the edge 4–1
        {{12, 22}, true, 1, 1},             // corner 3
        {{10 - 4e-6f, 20 - 4e-6f}, true, 0, 0},
        {{11, 20 - 0.002f}, false, 0, 0},   // a thousandth of the side below
        {{10 - 0.002f, 21}, false, 0, 0},
        {{12.002f, 22.002f}, false, 0, 0},
        {{13, 21}, false, 0, 0},
    };
    const Vec2 ccw[4] = {{10, 20}, {12, 20}, {12, 22}, {10, 22}};
    for (const Case& c : cases) {
        Vec2 uv{-1, -1};
        EXPECT_EQ(Quad_Contains_Origin(Minus(ccw[0], c.q), Minus(ccw[1], c.q), Minus(ccw[2], c.q),
                                       Minus(ccw[3], c.q), &uv),
                  c.inside)
            << c.q.x << ' ' << c.q.y;
        if (c.inside) {
            EXPECT_NEAR(uv.x, c.u, 1e-5) << c.q.x << ' ' << c.q.y;
            EXPECT_NEAR(uv.y, c.v, 1e-5) << c.q.x << ' ' << c.q.y;
        }
        EXPECT_EQ(Quad_Contains_Origin(Minus(ccw[0], c.q), Minus(ccw[3], c.q), Minus(ccw[2], c.q),
                                       Minus(ccw[1], c.q), nullptr),
                  c.inside)
            << "clockwise " << c.q.x << ' ' << c.q.y;
    }
}

// The inverse of the bilinear map on random convex quadrilaterals of either orientation.
TEST(QuadrilateralPlane, InverseMapRecoversTheParameters) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> r(0.05f, 0.95f), jitter(-0.3f, 0.3f);
    int checked = 0;
    double worst = 0;
    while (checked < 100000) {
        Vec2 c[4] = {{0 + jitter(rng), 0 + jitter(rng)},
                     {4 + jitter(rng), 0 + jitter(rng)},
                     {4 + jitter(rng), 3 + jitter(rng)},
                     {0 + jitter(rng), 3 + jitter(rng)}};
        if (checked % 2) std::swap(c[1], c[3]);  // clockwise
        const Vec2 uv = {r(rng), r(rng)};
        Vec2 p;
        Quad_Point_At(p, c[0], c[1], c[2], c[3], uv);
        Vec2 back;
        ASSERT_TRUE(Quad_Contains_Origin(Minus(c[0], p), Minus(c[1], p), Minus(c[2], p),
                                         Minus(c[3], p), &back));
        worst = std::max({worst, std::fabs(double(back.x) - uv.x),
                          std::fabs(double(back.y) - uv.y)});
        ++checked;
    }
    EXPECT_LT(worst, 1e-4);
}

TEST(QuadrilateralPlane, CutsThroughBothTriangles) {
    const Vec2 c[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    CutRecord out[2];
    ASSERT_EQ(Quad_Intersect({-1, 1}, {3, 1}, c[0], c[1], c[2], c[3], out, 1), 1);
    EXPECT_FLOAT_EQ(out[0].t0, 1);
    EXPECT_FLOAT_EQ(out[0].t1, 3);
    EXPECT_NEAR(out[0].local0.x, 0, 1e-6);
    EXPECT_NEAR(out[0].local0.y, 0.5f, 1e-6);
    EXPECT_NEAR(out[0].local1.x, 1, 1e-6);
    EXPECT_NEAR(out[0].local1.y, 0.5f, 1e-6);
    ASSERT_EQ(Quad_Intersect({-1, 1}, {3, 1}, c[0], c[1], c[2], c[3], out, 2), 2);
    EXPECT_FLOAT_EQ(out[0].t1, out[1].t0);  // the pieces meet on the diagonal
    EXPECT_NEAR(out[0].local1.x, 0.5f, 1e-6);
    EXPECT_NEAR(out[0].local1.y, 0.5f, 1e-6);
    EXPECT_EQ(Quad_Intersect({-1, 1}, {3, 1}, c[0], c[1], c[2], c[3], nullptr, 1), 2);
    EXPECT_EQ(Quad_Intersect({-1, 5}, {3, 5}, c[0], c[1], c[2], c[3], out, 1), 0);
}

TEST(Quadrilaterals, AreaInterfaceAndValues) {
    Valued_Point a(0, 0, 0, 1), b(2, 0, 0, 2), c(2, 2, 0, 3), d(0, 2, 0, 4);
    const Quadrilateral3D q(&a, &b, &c, &d);
    EXPECT_FLOAT_EQ(q.area(), 4);
    const IntegralValue i = q.integralValue(1, 0);
    EXPECT_FLOAT_EQ(i.value, 10);
    EXPECT_FLOAT_EQ(i.weight, 4);
    int32_t state = 0;
    EXPECT_FLOAT_EQ(q.scalarAt({0.5f, 0.5f}, state, 1, 0), 2.5f);
    EXPECT_FLOAT_EQ(q.scalarAt({1, 1}, state, 1, 0), 3);
    const Vec2 e = q.edgeToLocal(2, 0.25f);
    EXPECT_FLOAT_EQ(e.x, 0.75f);
    EXPECT_FLOAT_EQ(e.y, 1);
    Vec2 uv;
    EXPECT_TRUE(Quad_Local_Coords(q, {0.5f, 1.5f}, &uv));
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.75f);
    EXPECT_EQ(q.corner(0), &Default_Point);
}

} // namespace
