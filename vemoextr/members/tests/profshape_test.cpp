#include "vemoextr/members/profshape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// Saint-Venant: It = beta b t^3 and Wt = alpha b t^2 of a solid rectangle; the series against
// the long-known table values (beta 0.1406, alpha 0.208 for b/t = 1; beta 0.229, alpha 0.246
// for b/t = 2) and the thin-strip limit It = b t^3 / 3 (1 - 0.630 t / b).
TEST(RectangleTorsion, SeriesAgainstTheClosedForms) {
    struct {
        double a, b, It, Wt, tolIt, tolWt;
    } const rows[] = {
        {1, 1, 0.1406, 0.2082, 2e-4, 2e-4},
        {1, 2, 0.4574, 0.4918, 2e-4, 2e-4},
        {10, 20, 4574, 491.8, 1, 0.1},   // the rectangle of the simple shapes
        {20, 10, 4574, 491.8, 1, 0.1},   // the sides in either order
        {1, 40, 40.0 / 3 * (1 - 0.630 / 40), 40.0 / 3 * (1 - 0.630 / 40) / 1.0, 1e-3, 1e-2},
    };
    for (const auto& r : rows) {
        double It = -1;
        const double Wt = Rectangle_Torsion(r.a, r.b, &It);
        EXPECT_NEAR(It, r.It, r.tolIt) << r.a << " x " << r.b;
        EXPECT_NEAR(Wt, r.Wt, r.tolWt) << r.a << " x " << r.b;
    }
}

TEST(RectangleTorsion, SideNotPositiveGivesZero) {
    for (double a : {0.0, -1.0}) {
        double It = 5;
        EXPECT_EQ(Rectangle_Torsion(a, 3, &It), 0.0);
        EXPECT_EQ(It, 0.0);
        EXPECT_EQ(Rectangle_Torsion(3, a, &It), 0.0);
        EXPECT_EQ(It, 0.0);
    }
    EXPECT_GT(Rectangle_Torsion(2, 3, nullptr), 0.0);
}

constexpr double PI = 3.14159265358979323846;

Rolled_Shape_Record rolled(int32_t shape, std::initializer_list<float> dims, int32_t options = 6) {
    Rolled_Shape_Record r;
    std::vector<float> d(dims);
    d.resize(6);
    EXPECT_EQ(Rolled_Shape_Section_Values(shape, d.data(), options, &r), 1) << shape;
    return r;
}

// I 200/100/5.6/8.5 as three rectangles; It by the junction rule:
// a = 0.145 s/t, D = (s²/4 + t²)/t, It = 2aD⁴ + (2(b - 0.63t)t³ + (h - 2t)s³)/3.
TEST(RolledShape, ISectionByHand) {
    const Rolled_Shape_Record r = rolled(1, {200, 100, 5.6f, 8.5f});
    const double s = 5.6f, t = 8.5f;
    EXPECT_EQ(r.flags, 6);
    EXPECT_NEAR(r.A, 2 * 100 * t + s * (200 - 2 * t), 1e-6);
    EXPECT_NEAR(r.A, 2724.8, 1e-3);
    EXPECT_NEAR(r.I1, (100 * 200.0 * 200 * 200 - (100 - s) * (200 - 2 * t) * (200 - 2 * t) * (200 - 2 * t)) / 12, 1e-3);
    EXPECT_NEAR(r.I1, 18455902, 1);
    EXPECT_NEAR(r.I2, (2 * 100.0 * 100 * 100 * t + 183 * s * s * s) / 12, 1e-2);
    EXPECT_NEAR(r.I2, 1419345, 1);
    const double a = 0.145 * s / t, D = (s * s / 4 + t * t) / t;
    EXPECT_NEAR(r.It, 2 * a * std::pow(D, 4) + (2 * (100 - 0.63 * t) * t * t * t + 183 * s * s * s) / 3, 1e-3);
    EXPECT_NEAR(r.It, 50968, 1);
    EXPECT_EQ(r.alpha, 0);
    EXPECT_NEAR(r.W1p, r.I1 / 100, 1e-6);
    EXPECT_NEAR(r.W1m, -r.I1 / 100, 1e-6);
    EXPECT_NEAR(r.W2p, r.I2 / 50, 1e-6);
}

TEST(RolledShape, EqualAngleTurnsByAQuarter) {
    const Rolled_Shape_Record r = rolled(5, {100, 100, 10, 10});
    EXPECT_NEAR(r.alpha, PI / 4, 1e-12);
    EXPECT_GT(r.I1, r.I2);
    // Legs 10 x 100 and 90 x 10: centroid 28.68 from the back of either leg.
    const double A = 1900, c = (1000 * 5 + 900 * 55) / A; // from the outer edge
    EXPECT_NEAR(r.A, A, 1e-9);
    EXPECT_NEAR(r.yc, 50 - c, 1e-9);
    EXPECT_NEAR(r.zc, 50 - c, 1e-9);
    const double Iy = 10 * 1e6 / 12 + 1000 * (50 - c) * (50 - c) + 90 * 1000.0 / 12 + 900 * (c - 5) * (c - 5);
    const double Iyz = -(1000 * (c - 5) * (50 - c) + 900 * (55 - c) * (c - 5));
    EXPECT_NEAR(r.I1, Iy - Iyz, 1e-3); // Iyz < 0: I1 = Iy + |Iyz|
    EXPECT_NEAR(r.I2, Iy + Iyz, 1e-3);
    // Unequal angle: α below a quarter, I1 + I2 = Iy + Iz.
    const Rolled_Shape_Record u = rolled(5, {150, 100, 10, 10});
    EXPECT_LT(std::fabs(u.alpha), PI / 4);
    EXPECT_NE(u.alpha, 0);
    // A symmetric shape stays on its axes.
    EXPECT_EQ(rolled(2, {100, 100, 10, 10}).alpha, 0);
    EXPECT_EQ(rolled(3, {200, 75, 8.5f, 11.5f}).alpha, 0);
}

TEST(RolledShape, HollowShapesAndTube) {
    // Bredt: 2st((h - t)(b - s))² / (t(h - t) + s(b - s)).
    const Rolled_Shape_Record r = rolled(4, {200, 100, 5, 8});
    const double cell = 192.0 * 95;
    EXPECT_NEAR(r.It, 2 * 5 * 8 * cell * cell / (8 * 192 + 5 * 95), 1e-3);
    EXPECT_NEAR(r.It / 1e4, 1323.5, 0.05);
    EXPECT_NEAR(r.A, 200 * 100 - 90 * 184, 1e-9);
    EXPECT_NEAR(r.I1, (100 * 200.0 * 200 * 200 - 90 * 184.0 * 184 * 184) / 12, 1e-3);
    const Rolled_Shape_Record t = rolled(7, {100, 0, 10});
    EXPECT_NEAR(t.It, PI * (std::pow(50, 4) - std::pow(40, 4)) / 2, 1e-6);
    EXPECT_NEAR(t.I1, PI * (std::pow(50, 4) - std::pow(40, 4)) / 4, 1e-6);
    EXPECT_NEAR(t.W1m, -t.I1 / 50, 1e-9);
    // Unequal I: flanges 200 x 20 on top, 100 x 10 below, web 10.
    const Rolled_Shape_Record q = rolled(13, {300, 20, 10, 10, 200, 100});
    const double A = 4000 + 1000 + 2700, zc = (4000 * 140 + 1000 * -145 + 2700 * -5) / A; // web from -140 to 130
    EXPECT_NEAR(q.A, A, 1e-9);
    EXPECT_NEAR(q.zc, zc, 1e-9);
    EXPECT_NEAR(q.W1p, q.I1 / (150 - zc), 1e-6);
    EXPECT_NEAR(q.W2m, -q.I2 / 100, 1e-6);
}

TEST(RolledShape, OptionsAndUnknownShapes) {
    const Rolled_Shape_Record r = rolled(1, {200, 100, 5.6f, 8.5f}, 4);
    EXPECT_EQ(r.flags, 4);
    EXPECT_EQ(r.A, 0);
    EXPECT_EQ(r.I1, 0);
    EXPECT_GT(r.It, 0);
    Rolled_Shape_Record z;
    const float d[6] = {1, 1, 1, 1, 1, 1};
    for (int32_t shape : {0, 8, 11, 12, 99}) EXPECT_EQ(Rolled_Shape_Section_Values(shape, d, 6, &z), 0);
    EXPECT_EQ(Rolled_Shape_Section_Values(1, nullptr, 6, &z), 0);
    EXPECT_EQ(z.A, 0);
}

TEST(RolledShape, SectionTypeOfAProfile) {
    const float v[8] = {200, 46, 6.5f, 8, 5, 6, 7, 8};
    float p[8] = {};
    char text[20] = "untouched";
    EXPECT_EQ(Profile_To_Section_Type(9, p, v, text), 8);
    EXPECT_STREQ(text, "Q23");
    EXPECT_EQ(p[7], 8);
    EXPECT_EQ(Profile_To_Section_Type(6, p, v, text), 4);
    EXPECT_STREQ(text, "Z-Querschnitt  ");
    EXPECT_FLOAT_EQ(p[1], 2 * 46 - 6.5f);
    EXPECT_EQ(Profile_To_Section_Type(13, p, v, text), 6);
    EXPECT_STREQ(text, "Q22");
    EXPECT_EQ(Profile_To_Section_Type(14, p, v, text), 4);
    EXPECT_STREQ(text, "I-Querschnitt  ");
    std::strcpy(text, "kept");
    EXPECT_EQ(Profile_To_Section_Type(11, p, v, text), 4);
    EXPECT_STREQ(text, "kept");
    EXPECT_EQ(p[1], 46);
}

} // namespace
