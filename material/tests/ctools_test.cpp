// Plane geometry and interpolation tools against hand-solved cases.
#include "ctools.h"

#include "qrnalloc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(Ctools, RoundToStep) {
    struct Case { double a, s, want; };
    const Case cases[] = {
        {2.44, 0.1, 2.4}, {2.445, 0.1, 2.5}, {-1.2, 0, -1}, {-1.45, 0, -2}, {0.0, 0.1, 0.0},
        {-2.445, 0.1, -2.5}, {7.0, 5, 5}, {7.4, 5, 10},
    };
    for (const Case& c : cases) EXPECT_NEAR(Round_To_Step(c.a, c.s), c.want, 1e-12) << c.a << " " << c.s;
}

TEST(Ctools, InterpolateLinear) {
    struct Case { double x1, y1, x2, y2, x; double want; int result; };
    const Case cases[] = {
        {0, 0, 2, 4, 1, 2, 1},
        {0, 0, 2, 4, 3, 6, 0},    // beyond the span: the value, flagged outside
        {1, 5, 1, 7, 1, 6, 1},    // degenerate span at its abscissa: the mean
        {1, 5, 1, 5, 3, 5, 0},    // degenerate span, equal values: the value itself
        {1, 5, 1, 7, 3, 0, 0},    // degenerate span, different values: undefined
    };
    for (const Case& c : cases) {
        // The preset matches no wanted value, so the undefined case passes only if the function
        // itself writes the 0. A result of 0 alone does not tell an extrapolated value from an
        // undefined one.
        double y = -99;
        EXPECT_EQ(Interpolate_Linear(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.result) << c.x;
        EXPECT_DOUBLE_EQ(y, c.want) << c.x;
    }
}

TEST(Ctools, InterpolateBilinear) {
    // Line 1 at x = 0 runs from 0 (y = 0) to 10 (y = 1), line 2 at x = 1 from 0 to 20.
    double value = 0, y = 0.5;
    // Each line is given as its x, its two y and the two values there. Mode 1 reads y and writes
    // the value: at y = 0.5 the lines give 5 and 10, and halfway between them lies 7.5.
    EXPECT_EQ(Interpolate_Bilinear(0, 0, 1, 0, 10, 1, 0, 1, 0, 20, 0.5, &value, &y, 1), 1);
    EXPECT_DOUBLE_EQ(value, 7.5);
    value = 7.5;
    y = -1;
    EXPECT_EQ(Interpolate_Bilinear(0, 0, 1, 0, 10, 1, 0, 1, 0, 20, 0.5, &value, &y, 2), 1);
    // Mode 2 reads the value and writes y. It solves for y on each line first, 7.5/10 = 0.75 and
    // 7.5/20 = 0.375, and interpolates those to 0.5625. It is therefore no exact inverse of mode
    // 1, which got 7.5 from y = 0.5.
    EXPECT_DOUBLE_EQ(y, 0.5 * 0.75 + 0.5 * 0.375);
    y = 2; // outside line 1
    EXPECT_EQ(Interpolate_Bilinear(0, 0, 1, 0, 10, 1, 0, 1, 0, 20, 0.5, &value, &y, 1), 0);
}

TEST(Ctools, NumberHelpers) {
    EXPECT_EQ(Sign_Tol(-2e-6), -1);
    // The tolerance lies between 5e-7 and 2e-6; values within it count as zero.
    EXPECT_EQ(Sign_Tol(5e-7), 0);
    EXPECT_EQ(Sign_Tol(2e-6), 1);
    EXPECT_DOUBLE_EQ(Square(-3), 9);
    EXPECT_DOUBLE_EQ(Cube(-2), -8);
    double p = 1, q = 2;
    Swap_Doubles(&p, &q);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(q, 1);
    double x1 = -9, x2 = -9;
    // The arguments are p and q of x^2 + p x + q. Result 0 means real roots, the larger one first.
    EXPECT_EQ(Quadratic_Roots(-3, 2, &x1, &x2), 0); // (x - 1)(x - 2)
    EXPECT_DOUBLE_EQ(x1, 2);
    EXPECT_DOUBLE_EQ(x2, 1);
    // Without real roots the result is 1 and both outputs are overwritten with 0, here replacing
    // the 2 and 1 of the call before.
    EXPECT_EQ(Quadratic_Roots(0, 1, &x1, &x2), 1); // x^2 + 1
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 0);
}

TEST(Ctools, SimpsonIntegral) {
    const double sq[5] = {0, 1, 4, 9, 16}; // x^2 at 0..4: exact 64/3
    EXPECT_NEAR(Simpson_Integral(0, 4, 5, sq), 64.0 / 3.0, 1e-12);
    // Four values: the first three over the whole span, the last left out.
    const double four[4] = {0, 1, 4, 100};
    // Simpson's rule needs an odd number of values. The step comes from the three values used, 3/2
    // = 1.5, and not from the four passed, so the 100 has no influence and the integral is 4.
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 3, 4, four), 1.5 / 3 * (0 + 4 * 1 + 4));
    EXPECT_EQ(Simpson_Integral(0, 3, 2, four), 0.5);
    // A single value, an empty list and a negative count all integrate to 0.
    EXPECT_EQ(Simpson_Integral(0, 3, 1, four), 0.0);
    EXPECT_EQ(Simpson_Integral(0, 3, 0, four), 0.0);
    EXPECT_EQ(Simpson_Integral(0, 3, -1, four), 0.0);
    EXPECT_EQ(Simpson_Integral(2, 2, 5, sq), 0.0);
}

// The result is the field size divided by k, the drawing's extent rounded up: 12 becomes 15, 33
// becomes 35 and 0.5 becomes 1. With the exact flag the extent stays unrounded, as in 100/7. If
// both directions are given, the tighter one governs: extents 4 and 2 in a field of 100 by 100
// give 100/4 = 25, not 50.
TEST(Ctools, TemperatureDrawingHelper) {
    struct Case { double w, h, W, H; int exact; double want; };
    const Case cases[] = {
        {7, 0, 100, 0, 0, 10},        // k = 7: step 10
        {33, 0, 100, 100, 0, 100.0 / 35},
        {0, 33, 0, 100, 0, 100.0 / 35},
        {4, 2, 100, 100, 0, 25},      // k = 4 itself
        {0.5, 0, 100, 0, 0, 100},     // k = 1
        {12, 0, 100, 0, 0, 100.0 / 15},
        {7, 0, 100, 0, 1, 100.0 / 7},
        {0, 0, 100, 100, 1, 0},       // exact scale of an empty drawing
        {7, 7, 0.5, 0.5, 1, 0},       // no field
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Temperature_Drawing_Helper(c.w, c.h, c.W, c.H, c.exact), c.want) << c.w;
}

namespace {
const double SQ_X[4] = {0, 1, 1, 0}, SQ_Y[4] = {0, 0, 1, 1};       // counter-clockwise
// Starts at the same corner as the square above, so vertex 0 can be compared for both
// orientations; vertices 1 and 3 are exchanged.
const double SQ_XR[4] = {0, 0, 1, 1}, SQ_YR[4] = {0, 1, 1, 0};     // clockwise
} // namespace

// Points on an edge or a corner count as inside. The built-in tolerance lies between 0.005 and
// 0.05, as the points just below the lower edge show, and the answer must not depend on the
// orientation.
TEST(Ctools, PointInPolygon) {
    struct Case { double px, py; int want; };
    const Case cases[] = {
        {0.5, 0.5, 1}, {0.5, -0.005, 1}, {0.5, 1.005, 1}, {0.5, -0.05, 0}, {1.5, 0.5, 0},
        {1.0, 0.5, 1}, {0, 0, 1}, {-0.5, 0.5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Point_In_Polygon(4, SQ_X, SQ_Y, c.px, c.py), c.want) << c.px << " " << c.py;
        EXPECT_EQ(Point_In_Polygon(4, SQ_XR, SQ_YR, c.px, c.py), c.want) << c.px << " " << c.py;
    }
    EXPECT_EQ(Point_In_Polygon_Tol(4, SQ_X, SQ_Y, 0.5, -0.05, 0.1), 1);
    EXPECT_EQ(Point_In_Polygon(0, SQ_X, SQ_Y, 0.5, 0.5), 0);
}

TEST(Ctools, PointsAndSegments) {
    // The line is unbounded: (4, 2) lies beyond the second point and still counts.
    EXPECT_EQ(Point_On_Line(0, 0, 2, 1, 4, 2, 0.01), 1);
    EXPECT_EQ(Point_On_Line(0, 0, 2, 1, 4, 2.5, 0.01), 0);
    EXPECT_EQ(Point_On_Line(1, 0, 1, 3, 1, 9, 0.01), 1);
    // Two coinciding points define no line, so the answer is 0 even for a point at the same place.
    EXPECT_EQ(Point_On_Line(1, 1, 1, 1, 1, 1, 0.01), 0);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 2, 1, 1, 0.5, 0.01), 1);
    // The point is on the segment but only about 0.001 from its start, less than the tolerance of
    // 0.01, and ends do not count as inside.
    EXPECT_EQ(Point_Inside_Segment(0, 0, 2, 1, 0.001, 0.0005, 0.01), 0); // at an end
    EXPECT_EQ(Point_Inside_Segment(0, 0, 2, 1, 4, 2, 0.01), 0);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 0, 2, 0, 1, 0.01), 1);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 2, 0, 1, 1), 1);
    // The foot of the perpendicular falls beyond the segment, so the distance runs to the end (2,
    // 0). A segment of no length is likewise measured as a point.
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 2, 0, 3, 1), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(1, 1, 1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(Distance_2D(0, 0, 3, 4), 5);
}

TEST(Ctools, Intersections) {
    double x = -9, y = -9;
    // Here 0 means that an intersection was found; parallel lines give 1 and set both coordinates
    // to 0.
    EXPECT_EQ(Line_Intersection(0, 0, 1, 1, 3, 0, 3, 5, &x, &y), 0); // y = x and x = 3
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_EQ(Line_Intersection(0, 0, 1, 2, 0, 1, 2, 2, &x, &y), 0); // y = 2x and y = 1 + x/2
    EXPECT_DOUBLE_EQ(x, 2.0 / 3);
    EXPECT_DOUBLE_EQ(y, 4.0 / 3);
    EXPECT_EQ(Line_Intersection(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    // Three results are told apart: 0 for a point within both segments, -1 where only the extended
    // lines meet, and 1 where there is no intersection. With -1 the point is still delivered: (3,
    // 3) lies past the end (1, 1) of the first segment. A point beside the other line gives 1 but
    // returns its own coordinates instead of zeros.
    struct Case { double c[8]; int want; double x, y; };
    const Case cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 0, 1, 1},
        {{0, 0, 1, 1, 3, 0, 3, 5}, -1, 3, 3},
        {{0, 0, 1, 1, 0, 1, 1, 2}, 1, 0, 0},
        {{1, 0, 1, 2, 0, 1, 3, 1}, 0, 1, 1},   // vertical first segment
        {{1, 1, 1, 1, 0, 0, 2, 2}, 0, 1, 1},   // a point on the other segment's line
        {{1, 2, 1, 2, 0, 0, 2, 2}, 1, 1, 2},   // a point beside it
    };
    for (const Case& c : cases) {
        const double* v = c.c;
        EXPECT_EQ(Segment_Intersection(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], &x, &y), c.want)
            << v[0] << v[1] << v[2] << v[3];
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 2, 0, 0, 2), 1);
    // Only a true crossing counts, so segments that share an end do not cross.
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 1, 1, 2, 0), 0); // meet at an end
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 3, 0, 3, 5), 0);

    // The centres are 8 apart with radii of 5, so the points lie at x = 4 and 3 above or below the
    // axis. The flag before the outputs picks one: 1 gives the upper point, 0 the lower.
    EXPECT_EQ(Circle_Intersection(0, 0, 5, 8, 0, 5, 1, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_EQ(Circle_Intersection(0, 0, 5, 8, 0, 5, 0, &x, &y), 0);
    EXPECT_DOUBLE_EQ(y, -3);
    EXPECT_EQ(Circle_Intersection(0, 0, 3, 0, 6, 3, 0, &x, &y), 0); // touching
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 3);
    // Circles too far apart, and one circle inside the other about the same centre, both give 1.
    EXPECT_EQ(Circle_Intersection(0, 0, 1, 8, 0, 1, 0, &x, &y), 1);
    EXPECT_EQ(Circle_Intersection(0, 0, 1, 0, 0, 2, 0, &x, &y), 1);
}

TEST(Ctools, PolygonProperties) {
    for (int orientation = 0; orientation < 2; orientation++) {
        double cx = 0, cy = 0, a = 0, p = 0;
        Polygon_Properties(4, orientation ? SQ_XR : SQ_X, orientation ? SQ_YR : SQ_Y, &cx, &cy, &a, &p);
        // The area is positive for both orientations.
        EXPECT_DOUBLE_EQ(a, 1);
        EXPECT_DOUBLE_EQ(cx, 0.5);
        EXPECT_DOUBLE_EQ(cy, 0.5);
        EXPECT_DOUBLE_EQ(p, 4);
    }
    // Triangle (0,0), (3,0), (0,3): centroid (1, 1), area 4.5.
    const double tx[3] = {0, 3, 0}, ty[3] = {0, 0, 3};
    double cx = 0, cy = 0, a = 0;
    Polygon_Properties(3, tx, ty, &cx, &cy, &a, nullptr);
    EXPECT_DOUBLE_EQ(a, 4.5);
    EXPECT_DOUBLE_EQ(cx, 1);
    EXPECT_DOUBLE_EQ(cy, 1);
    // No scratch arrays: every output 0.
    double p = 9;
    qrn::Alloc_Fail_At(0);
    // The outputs still hold the triangle's 1, 1 and 4.5, and p holds 9, so the zeros below show
    // that the function clears them on failure.
    Polygon_Properties(4, SQ_X, SQ_Y, &cx, &cy, &a, &p);
    // EXPECT rather than ASSERT: a failed ASSERT would leave the test before the call with -1, and
    // the failure setting would carry over into later tests.
    EXPECT_TRUE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(p, 0);
}

TEST(Ctools, OffsetPolygon) {
    // The distance is the way of each vertex along its bisector, not the shift of the edges. A
    // corner of the square moves 0.1 diagonally, which is 0.0707 in x and in y.
    const double r = 0.1 / std::sqrt(2.0);
    for (int orientation = 0; orientation < 2; orientation++) {
        double x[4], y[4];
        for (int i = 0; i < 4; i++) {
            x[i] = orientation ? SQ_XR[i] : SQ_X[i];
            y[i] = orientation ? SQ_YR[i] : SQ_Y[i];
        }
        // The polygon is changed in place, hence the fresh copies in each pass. Outward has to be
        // found from the orientation, since both squares must grow.
        ASSERT_EQ(Offset_Polygon(4, x, y, 0.1), 0);
        EXPECT_NEAR(x[0], -r, 1e-12);
        EXPECT_NEAR(y[0], -r, 1e-12);
        for (int i = 0; i < 4; i++) {
            const double ox = orientation ? SQ_XR[i] : SQ_X[i], oy = orientation ? SQ_YR[i] : SQ_Y[i];
            EXPECT_NEAR(x[i], ox + (ox > 0.5 ? r : -r), 1e-12);
            EXPECT_NEAR(y[i], oy + (oy > 0.5 ? r : -r), 1e-12);
        }
    }
    // A repeated closing vertex follows the first one.
    double x5[5] = {0, 1, 1, 0, 0}, y5[5] = {0, 0, 1, 1, 0};
    ASSERT_EQ(Offset_Polygon(5, x5, y5, 0.1), 0);
    EXPECT_NEAR(x5[4], -r, 1e-12);
    EXPECT_NEAR(y5[4], -r, 1e-12);
    EXPECT_NEAR(x5[3], -r, 1e-12);
    EXPECT_NEAR(y5[3], 1 + r, 1e-12);
    // A regular polygon of 72 vertices on the unit circle grows to radius 1.1.
    const int n = 72;
    std::vector<double> cx(n), cy(n);
    for (int i = 0; i < n; i++) {
        cx[size_t(i)] = std::cos(2 * M_PI * i / n);
        cy[size_t(i)] = std::sin(2 * M_PI * i / n);
    }
    // The bisectors of a regular polygon are its radii, so the radius becomes exactly 1.1. Moving
    // the edges by 0.1 instead would give 1 + 0.1/cos(2.5 degrees), about 1.1001, far outside the
    // tolerance.
    ASSERT_EQ(Offset_Polygon(n, cx.data(), cy.data(), 0.1), 0);
    for (int i = 0; i < n; i++) EXPECT_NEAR(std::hypot(cx[size_t(i)], cy[size_t(i)]), 1.1, 1e-12) << i;
    // Degenerate polygons stay as they are.
    double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};
    // Collinear vertices enclose no area; the result is 1 and the coordinates keep their values.
    EXPECT_EQ(Offset_Polygon(3, lx, ly, 0.1), 1);
    EXPECT_EQ(lx[1], 1);
    EXPECT_EQ(Offset_Polygon(0, lx, ly, 0.1), 1);
}

TEST(Ctools, PolygonIntersection) {
    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double bx[4] = {1, 3, 3, 1}, by[4] = {1, 1, 3, 3};
    double ox[16], oy[16];
    int count = -1;
    Polygon_Intersection(ax, ay, 4, bx, by, 4, ox, oy, &count, 16);
    ASSERT_EQ(count, 4);
    double cx = 0, cy = 0, a = 0, p = 0;
    Polygon_Properties(count, ox, oy, &cx, &cy, &a, &p);
    EXPECT_NEAR(a, 1, 1e-12);
    EXPECT_NEAR(cx, 1.5, 1e-12);
    EXPECT_NEAR(cy, 1.5, 1e-12);
    EXPECT_NEAR(p, 4, 1e-12);
    for (int i = 0; i < count; i++) {
        // Corners are checked by coordinate only, so the test does not fix the starting vertex or
        // the orientation of the result. The area and perimeter above rule out repeated corners.
        EXPECT_TRUE(std::fabs(ox[i] - 1) < 1e-12 || std::fabs(ox[i] - 2) < 1e-12) << ox[i];
        EXPECT_TRUE(std::fabs(oy[i] - 1) < 1e-12 || std::fabs(oy[i] - 2) < 1e-12) << oy[i];
    }
    // One inside the other gives the inner one; apart gives nothing.
    const double ix[4] = {0.5, 1.5, 1.5, 0.5}, iy[4] = {0.5, 0.5, 1.5, 1.5};
    Polygon_Intersection(ax, ay, 4, ix, iy, 4, ox, oy, &count, 16);
    EXPECT_EQ(count, 4);
    Polygon_Properties(count, ox, oy, nullptr, nullptr, &a, nullptr);
    EXPECT_NEAR(a, 1, 1e-12);
    // The arguments are exchanged so that containment is covered both ways.
    Polygon_Intersection(ix, iy, 4, ax, ay, 4, ox, oy, &count, 16);
    EXPECT_EQ(count, 4);
    const double fx[4] = {5, 6, 6, 5};
    Polygon_Intersection(ax, ay, 4, fx, iy, 4, ox, oy, &count, 16);
    EXPECT_EQ(count, 0);
}

TEST(Ctools, FailedScratchGivesNothing) {
    const double ax[4] = {0, 2, 2, 0}, ay[4] = {0, 0, 2, 2};
    const double bx[4] = {1, 3, 3, 1}, by[4] = {1, 1, 3, 3};
    double ox[16], oy[16];
    int count = -1;
    qrn::Alloc_Fail_At(0);
    Polygon_Intersection(ax, ay, 4, bx, by, 4, ox, oy, &count, 16);
    EXPECT_TRUE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(count, 0);
    double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    qrn::Alloc_Fail_At(0);
    // Failure shares the result 1 with degenerate input. As the function works in place, it must
    // not have moved a vertex by then.
    EXPECT_EQ(Offset_Polygon(4, x, y, 0.1), 1);
    EXPECT_TRUE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(x[2], 1); // unchanged
    Polygon_Intersection(ax, ay, 0, bx, by, 4, ox, oy, &count, 16);
    EXPECT_EQ(count, 0);
}
