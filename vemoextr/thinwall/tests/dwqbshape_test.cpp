#include "vemoextr/thinwall/dwqbshape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;

std::vector<double> values(int type, std::vector<float> dims, int n = 17, int* result = nullptr) {
    dims.resize(13, 0.0f);
    std::vector<double> out(static_cast<size_t>(n) + 3, -777.0);
    const int r = Thin_Wall_Section_Values(type, dims.data(), out.data(), n);
    if (result) *result = r;
    return out;
}

// Rectangle 10 x 20: A = 200, Iy = 20^2 200 / 12, Iz = 10^2 200 / 12, moduli I / (h/2), I / (b/2),
// shear areas 2A/3, c = h/2; It and Wt by the torsion series.
TEST(SimpleShapes, Rectangle) {
    int r = -1;
    const auto v = values(1, {10, 20}, 17, &r);
    EXPECT_EQ(r, 0);
    const double expect[17] = {200, 491.8, 666.667, -666.667, 333.333, -333.333, 133.333, 133.333,
                               6666.67, 1666.67, 4574, 0, 10, -5, 5, 0, 20};
    const double tol[17] = {1e-9, 0.1, 1e-3, 1e-3, 1e-3, 1e-3, 1e-3, 1e-3, 0.01, 0.01, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 17; ++i) EXPECT_NEAR(v[i], expect[i], tol[i]) << "value " << i;
    EXPECT_EQ(v[17], -777.0); // exactly n values written
}

// I of flanges 20 x 2 and web 1 x 36: A = 2 40 + 36 = 116; Iy = 2 (40 19^2 + 20 2^3/12) + 36^3/12
// = 32794.67; S of the half below the centroid = 40 19 + 18 9 = 922, Atau_z = Iy b / S = 35.569.
TEST(SimpleShapes, IShape) {
    const auto v = values(3, {2, 20, 36, 1, 2, 20});
    EXPECT_DOUBLE_EQ(v[0], 116);
    EXPECT_NEAR(v[8], 32794.667, 1e-3);
    EXPECT_NEAR(v[6], 32794.6667 * 1 / 922, 1e-4);
    EXPECT_NEAR(v[9], (2 * 2 * 8000.0 + 36) / 12, 1e-9);
    EXPECT_DOUBLE_EQ(v[12], 20);
    EXPECT_NEAR(v[2], 32794.667 / 20, 1e-3);
    EXPECT_NEAR(v[3], -32794.667 / 20, 1e-3);
    EXPECT_DOUBLE_EQ(v[13], -10);
    EXPECT_DOUBLE_EQ(v[16], 40);
    // The web 1 x 40 twists: It = 40/3 (1 - 0.630/40) by the thin-strip form.
    EXPECT_NEAR(v[10], 40.0 / 3 * (1 - 0.630 / 40), 2e-3);
}

// T of flange 20 x 2 (part 1) and web 1 x 38: both plates twist as thin strips, It = (20 2^3 +
// 38 1^3) / 3 = 66 cm4 and Wt = It / t_max = 33 cm3, five times the 13.1 cm4 of the web alone
// and far from the 73 178 cm4 of a solid 40 x 20 block. The other values by parallel axes from
// the flange's outer edge: c = (40 1 + 38 21) / 78.
TEST(SimpleShapes, TShapeTwistsByBothPlates) {
    const auto v = values(2, {20, 38, 1, 2});
    EXPECT_NEAR(v[10], 66.0, 1e-12);
    EXPECT_NEAR(v[1], 33.0, 1e-12);
    const double A = 78, c = (40 * 1.0 + 38 * 21.0) / 78;
    const double Iy = 40 * (std::pow(c - 1, 2) + 4.0 / 12) + 38 * (std::pow(c - 21, 2) + 38.0 * 38 / 12);
    EXPECT_DOUBLE_EQ(v[0], A);
    EXPECT_NEAR(v[12], c, 1e-12);
    EXPECT_NEAR(v[8], Iy, 1e-9);
    EXPECT_NEAR(v[9], (40 * 400.0 + 38) / 12, 1e-9);
    EXPECT_NEAR(v[2], Iy / (40 - c), 1e-9);
    EXPECT_NEAR(v[3], -Iy / c, 1e-9);
    EXPECT_NEAR(v[6], 2 * Iy / std::pow(40 - c, 2), 1e-9);
    EXPECT_DOUBLE_EQ(v[14], 10);
    // Each plate by its own longer side: a stem 2 wide and 10 high (part 1) under a flange 30 x
    // 3: It = (10 2^3 + 30 3^3) / 3 = 296.67, Wt = It / 3.
    const auto w = values(2, {2, 3, 30, 10});
    EXPECT_NEAR(w[10], (10 * 8.0 + 30 * 27.0) / 3, 1e-9);
    EXPECT_NEAR(w[1], (10 * 8.0 + 30 * 27.0) / 9, 1e-9);
}

TEST(SimpleShapes, TubeAndSolidCircle) {
    const auto solid = values(4, {10, 0});
    const double As = 25 * PI;
    EXPECT_NEAR(solid[0], As, 1e-12);
    EXPECT_NEAR(solid[6], 0.75 * As, 1e-12);
    EXPECT_NEAR(solid[8], 625 * PI / 4, 1e-9);
    EXPECT_NEAR(solid[10], 625 * PI / 2, 1e-9);
    EXPECT_NEAR(solid[1], 625 * PI / 2 / 5, 1e-9); // Wt = It / r
    const auto tube = values(4, {10, 6});
    const double At = (25 - 9) * PI;
    EXPECT_NEAR(tube[0], At, 1e-12);
    EXPECT_NEAR(tube[6], At / 2, 1e-12);
    EXPECT_NEAR(tube[7], At / 2, 1e-12);
    EXPECT_NEAR(tube[8], (625 - 81) * PI / 4, 1e-9);
    EXPECT_NEAR(tube[5], -(625 - 81) * PI / 4 / 5, 1e-9);
    EXPECT_DOUBLE_EQ(tube[12], 5);
    EXPECT_DOUBLE_EQ(tube[16], 10);
}

// Values given in m: A 0.01 m2 = 100 cm2, Iy 1e-4 m4 = 10000 cm4, Iz 2e-5 m4 = 2000 cm4,
// It 3e-6 m4 = 300 cm4, b 0.2 m, h 0.3 m.
TEST(SimpleShapes, GivenValues) {
    const auto fromSizes = values(99, {0.01f, 1e-4f, 2e-5f, 3e-6f, 0.2f, 0.3f});
    EXPECT_NEAR(fromSizes[0], 100, 1e-4);
    EXPECT_EQ(fromSizes[1], 0.0);
    EXPECT_NEAR(fromSizes[2], 10000.0 / 15, 1e-3);
    EXPECT_NEAR(fromSizes[3], -10000.0 / 15, 1e-3);
    EXPECT_NEAR(fromSizes[4], 2000.0 / 10, 1e-3);
    EXPECT_NEAR(fromSizes[10], 300, 1e-3);
    EXPECT_NEAR(fromSizes[6], 200.0 / 3, 1e-4);
    EXPECT_NEAR(fromSizes[12], 15, 1e-5);
    EXPECT_NEAR(fromSizes[16], 30, 1e-5);
    // Given moduli (m3) fix the fibre distances: W+z 1e-3 m3 -> e+z = 10000e-6 / 1e-3 = 10 cm.
    const auto fromModuli = values(99, {0.01f, 1e-4f, 2e-5f, 3e-6f, 0.2f, 0.3f, 0, 0, 0, 1e-3f, -5e-4f, 4e-4f, 0});
    EXPECT_NEAR(fromModuli[2], 1000, 1e-2);
    EXPECT_NEAR(fromModuli[3], -500, 1e-2);
    EXPECT_NEAR(fromModuli[4], 400, 1e-2);
    EXPECT_NEAR(fromModuli[5], -2000.0 / 10, 1e-3);
}

TEST(SimpleShapes, OtherTypeGivesAreaAndTwoModuli) {
    const auto v = values(7, {0.01f, 9, 2e-4f, 3e-4f}, 8);
    EXPECT_NEAR(v[0], 100, 1e-4);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_NEAR(v[2], 300, 1e-3);
    EXPECT_NEAR(v[3], 200, 1e-3);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(v[i], 0.0);
}

TEST(SimpleShapes, AsManyValuesAsAskedFor) {
    const auto one = values(1, {10, 20}, 1);
    EXPECT_EQ(one[0], 200.0);
    EXPECT_EQ(one[1], -777.0);
    const auto ten = values(1, {10, 20}, 10);
    EXPECT_NEAR(ten[9], 1666.667, 1e-3);
    EXPECT_EQ(ten[10], -777.0);
    const auto twenty = values(1, {10, 20}, 20);
    EXPECT_EQ(twenty[16], 20.0);
    for (int i = 17; i < 20; ++i) EXPECT_EQ(twenty[i], 0.0);
    EXPECT_EQ(twenty[20], -777.0);
}

// A shape of zero area: finite values (0 for what divides by the area) and a non-zero answer.
TEST(SimpleShapes, ZeroAreaIsReported) {
    struct {
        int type;
        std::vector<float> dims;
    } const rows[] = {{1, {0, 20}}, {1, {0, 0}}, {2, {0, 0, 0, 0}}, {2, {0, 38, 0, 2}}, {3, {0, 0, 0, 0, 0, 0}}, {4, {0, 0}}, {4, {8, 8}}};
    for (const auto& row : rows) {
        int r = 0;
        const auto v = values(row.type, row.dims, 17, &r);
        EXPECT_EQ(r, 1) << "type " << row.type;
        for (int i = 0; i < 17; ++i) EXPECT_TRUE(std::isfinite(v[i])) << "type " << row.type << " value " << i;
        EXPECT_EQ(v[0], 0.0);
    }
}

} // namespace
