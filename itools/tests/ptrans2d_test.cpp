#include "ptrans2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Ptrans2d, IndexOfExtreme) {
    const double a[] = {3, 5, 5};
    const double b[] = {2, 1, 1};
    const double c[] = {1, NAN, 4, -2};
    EXPECT_EQ(Index_Of_Extreme(0, a, 1), 0);
    EXPECT_EQ(Index_Of_Extreme(1, b, 0), 0);
    EXPECT_EQ(Index_Of_Extreme(3, a, 1), 1);
    EXPECT_EQ(Index_Of_Extreme(3, b, 0), 1);
    EXPECT_EQ(Index_Of_Extreme(3, a, 0), 0);
    EXPECT_EQ(Index_Of_Extreme(4, c, 1), 2);
    EXPECT_EQ(Index_Of_Extreme(4, c, 0), 3);
}

} // namespace

namespace {

const double PI = 3.141592653589793;

TEST(Ptrans2dAngles, DirectionsBisectorsAndNormalising) {
    struct Case {
        double (*f)(double, double, double, double);
        double x2, y2, expected;
    };
    const Case cases[] = {
        {Direction_Angle, 1, -1, -PI / 4},          {Direction_Angle, -1, -1, 5 * PI / 4},
        {Direction_Angle, 9e-6, 1, PI / 2},         {Direction_Angle, 0, 0, 3 * PI / 2},
        {Direction_Angle_Full, -1, 1e-6, PI},       {Direction_Angle_Full, 1, -1, 7 * PI / 4},
        {Direction_Angle_Full, 0, 0, 3 * PI / 2},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.f(0, 0, c.x2, c.y2), c.expected, 1e-12) << c.x2 << " " << c.y2;
    EXPECT_NEAR(Bisector_Angle_Deg(10, 350), 0, 1e-12);
    EXPECT_NEAR(Bisector_Angle_Deg(-90, 90), 180, 1e-12);
    EXPECT_NEAR(Bisector_Angle_Deg(30, 60), 45, 1e-12);
    EXPECT_NEAR(Bisector_Angle_Rad(PI / 6, PI / 3), PI / 4, 1e-12);
    EXPECT_NEAR(Normalise_Angle_Rad(-PI / 2), 3 * PI / 2, 1e-12);
    EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, -2), PI / 2, 1e-12);
}

// Whole turns up to the lower end: the double -1e30 is -1000000000000000019884624838656 exactly,
// 344 above a multiple of 360 (integer arithmetic), where adding 360 one by one changes nothing.
TEST(Ptrans2dAngles, RaisedByWholeTurnsForAnyValue) {
    struct Case {
        double angle, lo, turn, expected;
    };
    const Case cases[] = {
        {-30, 0, 360, 330},          {-390, 0, 360, 330},        {-720, 0, 360, 0},
        {400, 0, 360, 400},          {0, 0, 360, 0},             {-1e30, 0, 360, 344},
        {-3, 5, 2 * PI, -3 + 4 * PI}, {-1e-20, 0, 360, 360},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Raise_By_Turns(c.angle, c.lo, c.turn), c.expected, 1e-12 * std::fabs(c.expected) + 1e-12)
            << c.angle << " from " << c.lo;
    EXPECT_EQ(Raise_By_Turns(INFINITY, 0, 360), INFINITY); // not below: as it is
    EXPECT_TRUE(std::isnan(Raise_By_Turns(-INFINITY, 0, 360)));
    EXPECT_TRUE(std::isnan(Raise_By_Turns(NAN, 0, 360)));
    // The kernels on it end for such angles too.
    EXPECT_NEAR(Bisector_Angle_Deg(-1e30, 344), 344, 1e-9);
    EXPECT_NEAR(Normalise_Angle_Rad(-100 * PI - PI / 2), 3 * PI / 2, 1e-9);
    EXPECT_TRUE(std::isnan(Normalise_Angle_Rad(-INFINITY)));
}

TEST(Ptrans2dFrames, TransformsThereAndBack) {
    double x[] = {1}, y[] = {1};
    Transform_To_Local_2D(x, y, 1, 1, 0, PI / 2, 2);
    EXPECT_NEAR(x[0], 2, 1e-12);
    EXPECT_NEAR(y[0], 0, 1e-12);
    Transform_To_Global_2D(x, y, 1, 1, 0, PI / 2, 2);
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(y[0], 1, 1e-12);
    // The point (1, 0) turned by pi/2 into the local frame lies at (0, -1).
    double px[] = {1}, py[] = {0};
    Transform_To_Local_2D(px, py, 1, 0, 0, PI / 2, 1);
    EXPECT_NEAR(px[0], 0, 1e-12);
    EXPECT_NEAR(py[0], -1, 1e-12);
    double rx[] = {2.5, -2.5}, ry[] = {0, 0};
    int ix[2], iy[2];
    Transform_To_Local_2D_Rounded(rx, ry, 2, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(ix[0], 3);
    EXPECT_EQ(ix[1], -3);
    double sx[] = {0, 1, 1, 0}, sy[] = {0, 0, 1, 1};
    Orient_Polygon(4, sx, sy, 1);
    EXPECT_EQ(sx[1], 1);
    Orient_Polygon(4, sx, sy, 0);
    const double ex[] = {0, 1, 1, 0}, ey[] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sx[i], ex[i]);
        EXPECT_EQ(sy[i], ey[i]);
    }
}

TEST(Ptrans2dLines, PointsOffsetsProjectionsExtents) {
    double x, y;
    EXPECT_EQ(Point_Along_Segment(0, 0, 3, 4, 6, &x, &y), 1);
    EXPECT_NEAR(x, 3.6, 1e-12);
    EXPECT_NEAR(y, 4.8, 1e-12);
    EXPECT_EQ(Point_Along_Segment(0, 0, 3, 4, -1, &x, &y), 0);
    EXPECT_NEAR(x, 2.4, 1e-12);
    EXPECT_NEAR(y, 3.2, 1e-12);
    double x1 = 0, y1 = 0, x2 = 2, y2 = 0;
    Offset_Segment(&x1, &y1, &x2, &y2, 1);
    EXPECT_NEAR(y1, 1, 1e-12);
    EXPECT_NEAR(y2, 1, 1e-12);
    EXPECT_NEAR(x2, 2, 1e-12);
    EXPECT_EQ(Extent_Along_Direction(0, nullptr, nullptr, 0), 2e100);
    const double ax[] = {0, 3}, ay[] = {0, 4};
    EXPECT_NEAR(Extent_Along_Direction(2, ax, ay, 0), 3, 1e-12);
    EXPECT_EQ(Line_Meets_Value(0, 0, 2, 2, 1, 1 + 4e-4, 3), 1);
    EXPECT_EQ(Line_Meets_Value(0, 0, 2, 2, 1, 1 + 4e-4, 4), 0);
    double qx[] = {1, 5}, qy[] = {3, -2};
    Project_Points_On_Line(2, qx, qy, 0, 1, 10, 1);
    EXPECT_NEAR(qx[0], 1, 1e-12);
    EXPECT_NEAR(qy[0], 1, 1e-12);
    EXPECT_NEAR(qy[1], 1, 1e-12);
}

} // namespace
