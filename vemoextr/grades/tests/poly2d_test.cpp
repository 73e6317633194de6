// The polygon kernels on small figures worked by hand: crossings through vertices, the point in
// a polygon with its repeated rays, the boundary inside a U, sampled overlaps, the part left of
// a line and self-crossings.
#include "vemoextr/grades/poly2d.h"

#include <gtest/gtest.h>

#include "itools/toolalloc.h"

using namespace vx2d;

namespace {

const double SqX[4] = {0, 1, 1, 0}, SqY[4] = {0, 0, 1, 1};

struct Result {
    double* x = nullptr;
    double* y = nullptr;
    ~Result() {
        Tool_Free(&x);
        Tool_Free(&y);
    }
};

TEST(Polygons2D, PointInPolygon) {
    struct {
        double px, py;
        int expected;
    } cases[] = {
        {0.5, 0.5, 1},  // the first ray runs through (1, 1) and is cast again
        {1, 0.5, 2},    // on an edge
        {1, 1, 2},      // on a vertex
        {1.5, 0.5, 0},  // outside
        {0.25, 0.75, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Point_In_Polygon(4, SqX, SqY, c.px, c.py), c.expected) << c.px << " " << c.py;
    EXPECT_EQ(Point_In_Polygon(2, SqX, SqY, 0.5, 0), 0); // two points hold nothing
    EXPECT_EQ(Point_In_Polygon(0, SqX, SqY, 0.5, 0.5), -1);
    EXPECT_EQ(Point_In_Polygon(4, nullptr, SqY, 0.5, 0.5), -1);
}

TEST(Polygons2D, CrossingsThroughVertices) {
    // An open polyline whose inner vertex (1, 1) lies on the line y = 1.
    const double px[3] = {0, 1, 2}, py[3] = {0, 1, 0};
    const double lx[2] = {-1, 3}, ly[2] = {1, 1};
    Result r;
    EXPECT_EQ(Polyline_Line_Intersections(3, px, py, 0, lx, ly, &r.x, &r.y), 1);
    EXPECT_EQ(Polyline_Segment_Intersections(3, px, py, 0, -1, 1, 3, 1, &r.x, &r.y), 2);
    // Through vertex 0 of a closed polygon: the line routine lists it first and last, the
    // segment routine once.
    const double tx[3] = {0, 2, 1}, ty[3] = {1, 0, 2};
    EXPECT_EQ(Polyline_Line_Intersections(3, tx, ty, 1, lx, ly, &r.x, &r.y), 3);
    EXPECT_DOUBLE_EQ(r.x[0], 0);
    EXPECT_DOUBLE_EQ(r.x[2], 0);
    EXPECT_EQ(Polyline_Segment_Intersections(3, tx, ty, 1, -1, 1, 3, 1, &r.x, &r.y), 2);
    double fx[10], fy[10];
    EXPECT_EQ(Polyline_Line_Intersections_Fixed(3, px, py, 0, lx, ly, fx, fy), 1);
    EXPECT_EQ(Polyline_Segment_Intersections_Fixed(3, px, py, 0, -1, 1, 3, 1, fx, fy), 2);
    // Nothing found releases the variables.
    const double far_x[2] = {-1, 3}, far_y[2] = {5, 5};
    EXPECT_EQ(Polyline_Line_Intersections(3, px, py, 0, far_x, far_y, &r.x, &r.y), 0);
    EXPECT_EQ(r.x, nullptr);
    EXPECT_EQ(Polyline_Line_Intersections(1, px, py, 0, lx, ly, &r.x, &r.y), 0);
    // Two squares crossing each other: two crossings, in the order of the first one's edges.
    const double bx[4] = {0.5, 1.5, 1.5, 0.5}, by[4] = {0.5, 0.5, 1.5, 1.5};
    ASSERT_EQ(Polyline_Polyline_Intersections(4, SqX, SqY, 1, 4, bx, by, 1, &r.x, &r.y), 2);
    EXPECT_DOUBLE_EQ(r.x[0], 1);
    EXPECT_DOUBLE_EQ(r.y[0], 0.5);
    EXPECT_DOUBLE_EQ(r.x[1], 0.5);
    EXPECT_DOUBLE_EQ(r.y[1], 1);
}

TEST(Polygons2D, BoundaryLengthInside) {
    // The rectangle (0.5, 2)-(2.5, 2.5) in the U: half a metre at each end of its long sides
    // and both short sides lie inside.
    const double ux[8] = {0, 3, 3, 2, 2, 1, 1, 0}, uy[8] = {0, 0, 3, 3, 1, 1, 3, 3};
    const double rx[4] = {0.5, 2.5, 2.5, 0.5}, ry[4] = {2, 2, 2.5, 2.5};
    EXPECT_NEAR(Boundary_Length_Inside(4, rx, ry, 8, ux, uy), 3.0, 1e-9);
    const double bx[4] = {-1, 2, 2, -1}, by[4] = {-1, -1, 2, 2};
    EXPECT_NEAR(Boundary_Length_Inside(4, SqX, SqY, 4, bx, by), 4.0, 1e-9); // all of it
    // A missing polygon holds nothing.
    EXPECT_EQ(Boundary_Length_Inside(4, SqX, SqY, 0, bx, by), 0);
}

TEST(Polygons2D, SampledOverlap) {
    const double bx[4] = {0.5, 1.5, 1.5, 0.5};
    double area, width, height;
    ASSERT_EQ(Polygon_Overlap_Raster(4, SqX, SqY, 4, bx, SqY, &area, &width, &height), 1);
    EXPECT_NEAR(area, 0.5, 1e-9);
    EXPECT_NEAR(width, 0.49, 1e-9);
    EXPECT_NEAR(height, 0.99, 1e-9);
    const double apart[4] = {3, 4, 4, 3};
    EXPECT_EQ(Polygon_Overlap_Area(4, SqX, SqY, 4, apart, SqY), 0);
    EXPECT_EQ(Polygon_Overlap_Area(4, SqX, SqY, 0, apart, SqY), 0); // no polygon, no overlap
    const double px[3] = {2, 2, 2}, py[3] = {2, 2, 2};
    EXPECT_EQ(Polygon_Overlap_Raster(3, px, py, 3, px, py, &area, &width, &height), 0);
    // A slender pair: 200 columns at most.
    const double lx[4] = {0, 10, 10, 0}, ly[4] = {0, 0, 0.1, 0.1};
    EXPECT_NEAR(Polygon_Overlap_Area(4, lx, ly, 4, lx, ly), 1.0, 1e-9);
}

TEST(Polygons2D, LeftOfALineAndSelfCrossings) {
    const double lx[2] = {-1, 2}, ly[2] = {0.5, 0.5};
    int count = 0;
    Result r;
    ASSERT_EQ(Clip_Polygon_Left_Of_Line(4, SqX, SqY, lx, ly, &count, &r.x, &r.y), 1);
    ASSERT_EQ(count, 4);
    const double ex[4] = {1, 1, 0, 0}, ey[4] = {0.5, 1, 1, 0.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.x[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(r.y[i], ey[i], 1e-12) << i;
    }
    const double fx[4] = {0, 1, 1, 0}, fy[4] = {0, 1, 0, 1};
    EXPECT_EQ(Count_Self_Intersections(4, fx, fy, 1), 1);
    EXPECT_EQ(Count_Self_Intersections(4, SqX, SqY, 1), 0);
    EXPECT_EQ(Count_Self_Intersections(4, fx, fy, 0), 1); // open: the closing edge is not there
    EXPECT_EQ(Count_Self_Intersections(2, fx, fy, 0), 0);
}

} // namespace
