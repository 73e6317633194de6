// Polygon construction and editing on figures with known answers.
#include "vemoextr/grades/polyedit2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vemoextr/dialog/polysection.h"

using namespace vx2d;

namespace {

double Signed_Area(int n, const double* x, const double* y) {
    double a = 0;
    for (int i = 0; i < n; ++i)
        a += x[i] * y[(i + 1) % n] - x[(i + 1) % n] * y[i];
    return a / 2;
}

TEST(PolygonEdit2D, ConstructionAndBox) {
    double x[4], y[4];
    Rectangle_Corners(4, 2, 1, 1, x, y);
    const double ex[4] = {-1, 3, 3, -1}, ey[4] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(x[i], ex[i]);
        EXPECT_DOUBLE_EQ(y[i], ey[i]);
    }
    // The square of a unit circle's area.
    Equal_Area_Regular_Polygon(1, 2, 3, 4, x, y);
    EXPECT_NEAR(x[0], 2 + std::sqrt(M_PI / 2), 1e-12);
    EXPECT_NEAR(y[0], 3, 1e-12);
    EXPECT_NEAR(std::fabs(Polygon_Area(4, x, y)), M_PI, 1e-12);
    double hx[12], hy[12];
    Equal_Area_Regular_Polygon(0.5, 0, 0, 12, hx, hy);
    EXPECT_NEAR(std::fabs(Polygon_Area(12, hx, hy)), M_PI * 0.25, 1e-12);
    double x0, y0, x1, y1;
    Polygon_Bounding_Box(4, ex, ey, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -1);
    EXPECT_EQ(y1, 2);
    Polygon_Bounding_Box(0, ex, ey, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 1e100);
    EXPECT_EQ(x1, -1e100);
    EXPECT_EQ(Mirror_Value(1, 3), 5);
}

TEST(PolygonEdit2D, AboutTheCentroid) {
    double x[4] = {-1, 1, 1, -1}, y[4] = {-1, -1, 1, 1};
    Widen_Polygon_About_Centroid(4, x, y, 1, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(std::fabs(x[i]), 2);
        EXPECT_DOUBLE_EQ(std::fabs(y[i]), 2);
    }
    Scale_Polygon_About_Centroid(4, x, y, 0.25);
    EXPECT_DOUBLE_EQ(x[2], 0.5);
    // The unit square's corners move diagonally outward by 0.1.
    double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    Offset_Polygon_Vertices(4, sx, sy, 0.1);
    const double d = 0.1 / std::sqrt(2.0);
    const double ex[4] = {-d, 1 + d, 1 + d, -d}, ey[4] = {-d, -d, 1 + d, 1 + d};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sx[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(sy[i], ey[i], 1e-12) << i;
    }
}

TEST(PolygonEdit2D, ParallelOffsets) {
    double x[3] = {0, 1, 2}, y[3] = {0, 0, 0};
    Offset_Polyline(x, y, 2, 1); // one segment to the left
    EXPECT_DOUBLE_EQ(y[0], 1);
    EXPECT_DOUBLE_EQ(y[1], 1);
    EXPECT_DOUBLE_EQ(x[1], 1);
    double cx[3] = {0, 1, 2}, cy[3] = {0, 0, 0};
    Offset_Polyline(cx, cy, 3, -0.5); // collinear: the middle one moves with its segments
    EXPECT_DOUBLE_EQ(cx[1], 1);
    EXPECT_DOUBLE_EQ(cy[1], -0.5);
    // An L bent at (2, 0): its corner goes to the crossing of the moved legs.
    double lx[3] = {0, 2, 2}, ly[3] = {0, 0, 3};
    Offset_Polyline(lx, ly, 3, 0.5);
    EXPECT_NEAR(lx[1], 1.5, 1e-12);
    EXPECT_NEAR(ly[1], 0.5, 1e-12);
    EXPECT_NEAR(lx[2], 1.5, 1e-12);
    EXPECT_NEAR(ly[2], 3, 1e-12);
    // A closed square offset outward to the right of its counter-clockwise edges.
    double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    Offset_Polyline(sx, sy, -4, -0.25);
    const double ex[4] = {-0.25, 1.25, 1.25, -0.25}, ey[4] = {-0.25, -0.25, 1.25, 1.25};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sx[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(sy[i], ey[i], 1e-12) << i;
    }
    double big_x[100] = {}, big_y[100] = {};
    big_x[1] = 1;
    Offset_Polyline(big_x, big_y, 100, 1); // more than 99 points: nothing moves
    EXPECT_EQ(big_y[0], 0);
}

TEST(PolygonEdit2D, OrientationAndClean) {
    double x[4] = {0, 0, 1, 1}, y[4] = {0, 1, 1, 0}; // clockwise
    Orient_Counterclockwise(4, x, y);
    EXPECT_GT(Signed_Area(4, x, y), 0);
    Orient_Clockwise(4, x, y);
    EXPECT_LT(Signed_Area(4, x, y), 0);
    // A counter-clockwise L loses its one reflex corner (1, 1).
    double lx[6] = {0, 2, 2, 1, 1, 0}, ly[6] = {0, 0, 1, 1, 2, 2};
    ASSERT_EQ(Remove_Right_Turns(6, lx, ly), 5);
    EXPECT_EQ(lx[3], 1);
    EXPECT_EQ(ly[3], 2);
    double dx[5] = {0, 0, 1, 1, 0}, dy[5] = {0, 0, 0, 1, 0};
    ASSERT_EQ(Remove_Duplicate_Vertices(5, dx, dy), 3);
    EXPECT_EQ(dx[0], 0);
    EXPECT_EQ(dx[1], 1);
    EXPECT_EQ(dy[2], 1);
    double one_x[1] = {5}, one_y[1] = {5};
    EXPECT_EQ(Remove_Duplicate_Vertices(1, one_x, one_y), 0);
    EXPECT_EQ(one_x[0], 5);
}

} // namespace
