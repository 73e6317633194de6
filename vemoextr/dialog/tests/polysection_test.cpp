// Section values of polygons against closed forms of squares, rectangles and a triangle.
#include "vemoextr/dialog/polysection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(PolySection, UnitSquareBothWaysRound) {
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    const double xc[4] = {0, 0, 1, 1}, yc[4] = {0, 1, 1, 0}; // clockwise
    EXPECT_DOUBLE_EQ(Polygon_Area(4, x, y), 1);
    EXPECT_DOUBLE_EQ(Polygon_Area(4, xc, yc), 1);
    EXPECT_DOUBLE_EQ(Polygon_Perimeter(4, x, y), 4);
    double cx, cy;
    EXPECT_EQ(Polygon_Centroid(4, x, y, &cx, &cy), 0);
    EXPECT_DOUBLE_EQ(cx, 0.5);
    EXPECT_DOUBLE_EQ(cy, 0.5);
    PolygonPair p;
    EXPECT_EQ(Polygon_Centroid_Pair(&p, 4, xc, yc), &p);
    EXPECT_DOUBLE_EQ(p.x, 0.5); // the signs cancel in the centroid
    const struct {
        double (*f)(int, const double*, const double*);
        double value;
    } moments[] = {{Polygon_Moment_Sx, 0.5},        {Polygon_Moment_Sy, 0.5},
                   {Polygon_Inertia_Ix, 1.0 / 3},   {Polygon_Inertia_Iy, 1.0 / 3},
                   {Polygon_Inertia_Ixy, 1.0 / 4}};
    for (const auto& m : moments) {
        EXPECT_NEAR(m.f(4, x, y), m.value, 1e-15);
        EXPECT_NEAR(m.f(4, xc, yc), -m.value, 1e-15); // clockwise: negated
    }
    // The square's principal axes: every axis is one; the angle 0 keeps its sides.
    double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    double w, h, a;
    Polygon_Principal_Axes(4, sx, sy, &w, &h, &a);
    EXPECT_EQ(a, 0.0);
    EXPECT_NEAR(w, 1, 1e-12);
    EXPECT_NEAR(h, 1, 1e-12);
}

TEST(PolySection, RectangleAndTriangle) {
    // 4 wide, 2 high, centred at (10, -3): angle 0, width 4, height 2, corners centred afterwards.
    double x[4] = {8, 12, 12, 8}, y[4] = {-4, -4, -2, -2};
    double w, h, a;
    EXPECT_EQ(Polygon_Principal_Axes(4, x, y, &w, &h, &a), 0);
    EXPECT_NEAR(a, 0, 1e-15);
    EXPECT_NEAR(w, 4, 1e-12);
    EXPECT_NEAR(h, 2, 1e-12);
    EXPECT_NEAR(x[0], -2, 1e-12);
    EXPECT_NEAR(y[0], -1, 1e-12);
    EXPECT_NEAR(x[2], 2, 1e-12);
    EXPECT_NEAR(y[2], 1, 1e-12);
    // A regular hexagon about its centre: equal moments, no product moment, angle 0.
    double hx[6], hy[6];
    for (int i = 0; i < 6; ++i) hx[i] = std::cos(i * M_PI / 3), hy[i] = std::sin(i * M_PI / 3);
    Polygon_Principal_Axes(6, hx, hy, &w, &h, &a);
    EXPECT_EQ(a, 0.0);
    EXPECT_FALSE(std::isnan(w));
    EXPECT_NEAR(w * h, 3 * std::sqrt(3.0) / 2, 1e-12);
    // Right triangle with legs 3 and 6: A = 9, centroid (1, 2), Ix about the base = b h^3 / 12.
    const double tx[3] = {0, 3, 0}, ty[3] = {0, 0, 6};
    EXPECT_DOUBLE_EQ(Polygon_Area(3, tx, ty), 9);
    double cx, cy;
    Polygon_Centroid(3, tx, ty, &cx, &cy);
    EXPECT_DOUBLE_EQ(cx, 1);
    EXPECT_DOUBLE_EQ(cy, 2);
    EXPECT_NEAR(Polygon_Inertia_Ix(3, tx, ty), 3 * 216.0 / 12, 1e-12);
    EXPECT_NEAR(Polygon_Perimeter(3, tx, ty), 9 + std::sqrt(45.0), 1e-12);
    // Nothing to measure.
    Polygon_Centroid(0, tx, ty, &cx, &cy);
    EXPECT_TRUE(std::isnan(cx));
    Polygon_Principal_Axes(0, x, y, &w, &h, &a);
    EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(a));
    EXPECT_EQ(Polygon_Area(0, tx, ty), 0);
}

} // namespace
