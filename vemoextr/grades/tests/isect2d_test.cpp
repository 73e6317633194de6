// The crossing kernels on figures whose answers follow by hand: vertical and parallel cases,
// tangents, ends on circles, circle overlaps against the lens formula, rays far out.
#include "vemoextr/grades/isect2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "itools/toolalloc.h"

using namespace vx2d;

namespace {

// The lens of two circles by the law of cosines, independent of the kernel's chord route.
double Lens(double r1, double r2, double d) {
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

TEST(Kernels2D, LinesAndSegments) {
    double x = -1, y = -1;
    // Two vertical segments at one x: parallel for the crossing, collinear for the line test,
    // and their common stretch.
    EXPECT_EQ(Segment_Segment_Intersection(1, 0, 1, 2, 1, 1, 1, 3, &x, &y), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    const double lx[2] = {1, 1}, ly[2] = {0, 2}, sx[2] = {1, 1}, sy[2] = {1, 3};
    EXPECT_EQ(Line_Segment_Intersection(&x, &y, lx, ly, sx, sy), 2);
    double ax, ay, bx, by;
    ASSERT_EQ(Parallel_Segment_Overlap(1, 0, 1, 2, 1, 3, 1, 1, &ax, &ay, &bx, &by), 1);
    EXPECT_DOUBLE_EQ(ay, 1);
    EXPECT_DOUBLE_EQ(by, 2);
    // Horizontal segments a millionth apart do not overlap.
    EXPECT_EQ(Parallel_Segment_Overlap(0, 1, 2, 1, 1, 1.000001, 3, 1.000001, &ax, &ay, &bx, &by), 0);
    // Crossing of a vertical and a sloped line; the parallel report of the infinite lines.
    EXPECT_EQ(Line_Line_Intersection(2, -5, 2, 5, 0, 1, 1, 2, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_EQ(Line_Line_Intersection(0, 0, 1, 1, 0, 1, 1, 2, &x, &y), 1);
    // A crossing beyond the second segment is stored but not within.
    EXPECT_EQ(Segment_Segment_Intersection(0, 0, 4, 4, 0, 4, 1, 3, &x, &y), 0);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_NEAR(Point_Line_Distance(0, 3, -1, 0, 5, 0), 3, 1e-12);
    EXPECT_NEAR(Point_Line_Distance(4, 1, 2, -1, 2, 7), 2, 1e-12);
}

TEST(Kernels2D, RaysReachFarOutOnEitherSide) {
    double x, y;
    // Far out at negative coordinates the ray still reaches the segment.
    EXPECT_EQ(Ray_Segment_Intersection(-5e6, -5e6, -4e6, -5e6, -1e6, -6e6, -1e6, -4e6, &x, &y), 1);
    EXPECT_NEAR(x, -1e6, 1e-3);
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, -2, -1, -2, 1, &x, &y), 0); // behind the start
    const double rx[2] = {-3e6, -2e6}, ry[2] = {0, 0};
    double cx[2], cy[2];
    EXPECT_EQ(Ray_Circle_Intersection(5e6, 0, 1, rx, ry, cx, cy), 2);
    EXPECT_NEAR(cx[0], 5e6 - 1, 1e-3);
}

TEST(Kernels2D, Circles) {
    const double lx[2] = {-5, 5}, ly[2] = {1, 1};
    double x[2], y[2];
    // Touching: the line finds the foot point twice, the segment nothing.
    ASSERT_EQ(Line_Circle_Intersection(0, 0, 1, lx, ly, x, y), 1);
    EXPECT_NEAR(x[0], 0, 1e-12);
    EXPECT_NEAR(y[1], 1, 1e-12);
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, lx, ly, 1, x, y), 0);
    // Two points in the line's direction.
    const double hx[2] = {-5, 5}, hy[2] = {0, 0};
    ASSERT_EQ(Line_Circle_Intersection(0, 0, 2, hx, hy, x, y), 2);
    EXPECT_NEAR(x[0], -2, 1e-12);
    EXPECT_NEAR(x[1], 2, 1e-12);
    // A circle through a segment's end: kept with the ends, dropped without.
    const double sx[2] = {0, 3}, sy[2] = {0, 0};
    EXPECT_EQ(Segment_Circle_Intersection(3, 1, 1, sx, sy, 1, x, y), 0); // tangent at (3, 0)
    EXPECT_EQ(Segment_Circle_Intersection(4, 0, 1, sx, sy, 1, x, y), 1);
    EXPECT_NEAR(x[0], 3, 1e-12);
    EXPECT_EQ(Segment_Circle_Intersection(4, 0, 1, sx, sy, 0, x, y), 0);
    EXPECT_EQ(Segment_Circle_Intersection_With_Ends(4, 0, 1, sx, sy, x, y), 1);
    struct {
        double x, y;
        int position;
    } points[] = {{0.5, 0, 1}, {1, 0, 2}, {0, -1.000001, 2}, {2, 2, 0}};
    for (const auto& p : points)
        EXPECT_EQ(Point_Circle_Position(p.x, p.y, 1, 0, 0), p.position) << p.x << " " << p.y;
}

TEST(Kernels2D, CircleOverlaps) {
    double area, depth, chord;
    EXPECT_NEAR(Circle_Overlap_Area(1, 2, 0), M_PI, 1e-12); // concentric: the small circle
    EXPECT_EQ(Circle_Overlap(1, 1, 2, &area, &depth, &chord), 1); // touching
    EXPECT_EQ(area, 0);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(Circle_Overlap(1, 1, 2.5, &area, &depth, &chord), 0);
    struct {
        double r1, r2, d;
    } lenses[] = {{1, 1, 1}, {2, 1, 1.5}, {1, 2, 1.5}, {3, 1, 3.2}, {1.5, 1, 0.9}};
    for (const auto& c : lenses) {
        SCOPED_TRACE(testing::Message() << c.r1 << " " << c.r2 << " " << c.d);
        ASSERT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), 1);
        EXPECT_NEAR(area, Lens(c.r1, c.r2, c.d), 1e-9);
        EXPECT_NEAR(depth, c.r1 + c.r2 - c.d, 1e-12); // the lens width on the centre line
    }
    EXPECT_NEAR(Circle_Overlap_Area(1, 1, 1), 1.228370, 1e-6);
    Circle_Overlap(2, 1, 1.5, &area, &depth, &chord);
    EXPECT_NEAR(area, 2.392550, 1e-5);
    EXPECT_DOUBLE_EQ(depth, 1.5);
    EXPECT_NEAR(chord, 2 * std::sqrt(1 - 0.25 * 0.25), 1e-12); // the half chord under circle 2
}

TEST(Kernels2D, PolylineAgainstCircle) {
    // The circle through (0, 0), (1, 0) and (1, 1): the shared vertex (1, 0) is found by both
    // segments.
    const double xs[3] = {0, 1, 1}, ys[3] = {0, 0, 2};
    const double r = std::sqrt(0.5);
    double* rx = nullptr;
    double* ry = nullptr;
    ASSERT_EQ(Polyline_Circle_Intersections(3, xs, ys, 0, 0.5, 0.5, r, &rx, &ry), 4);
    const double ex[4] = {0, 1, 1, 1}, ey[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(rx[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(ry[i], ey[i], 1e-9) << i;
    }
    double fx[11], fy[11];
    EXPECT_EQ(Polyline_Circle_Intersections_Fixed(3, xs, ys, 0, 0.5, 0.5, r, fx, fy), 4);
    EXPECT_EQ(Polyline_Circle_Intersections(1, xs, ys, 0, 0.5, 0.5, r, &rx, &ry), 0);
    EXPECT_EQ(rx, nullptr);
    EXPECT_EQ(ry, nullptr);
    // A zigzag through a wide circle stops after the segment that brings the count above 9.
    double zx[12], zy[12];
    for (int i = 0; i < 12; ++i)
        zx[i] = -5.5 + i, zy[i] = i % 2 ? 6 : -6;
    EXPECT_EQ(Polyline_Circle_Intersections_Fixed(12, zx, zy, 0, 0, 0, 4, fx, fy), 10);
    EXPECT_EQ(Polyline_Circle_Intersections(12, zx, zy, 0, 0, 0, 4, &rx, &ry), 18);
    Tool_Free(&rx);
    Tool_Free(&ry);
}

} // namespace
