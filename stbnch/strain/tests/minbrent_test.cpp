// One-dimensional minimiser.
#include "stbnch/strain/minbrent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
double parabola(double x, void* data) {
    ++*static_cast<int*>(data);
    return (x - 0.3) * (x - 0.3);
}
double quartic_shifted(double x, void*) { return std::pow(x - 2.0, 4) + 0.5 * (x - 2.0) * (x - 2.0) - 1.0; }
double cosine(double x, void*) { return std::cos(x); }
} // namespace

TEST(MinBrent, FindsTheMinimumInEitherOrderAndTolerance) {
    struct Case { double a, b, tol; };
    const Case cases[] = {{0, 1, 1e-6}, {1, 0, 1e-6}, {0, 1, 0}, {0, 1, -3}};
    double ref_x = 0;
    for (const Case& c : cases) {
        int calls = 0;
        double x = -1, fx = -1, width = -1;
        int32_t it = -1, status = -1;
        EXPECT_EQ(Minimize_Brent(parabola, &calls, c.a, c.b, c.tol, 100, &x, &fx, &width, &it, &status), 1);
        EXPECT_EQ(status, BRENT_CONVERGED);
        EXPECT_NEAR(x, 0.3, 1e-6);
        EXPECT_NEAR(fx, 0.0, 1e-12);
        EXPECT_GT(it, 0);
        EXPECT_LE(width, 4 * (1e-6 / 3 + 1.5e-8 * 0.3) + 1e-15);
        if (&c == cases) ref_x = x;
        else EXPECT_EQ(x, ref_x); // the same steps whatever the order of the ends or the 0 tolerance
    }
}

TEST(MinBrent, OtherFunctions) {
    double x = 0;
    int32_t status = -1;
    EXPECT_EQ(Minimize_Brent(quartic_shifted, nullptr, -5, 7, 1e-9, 200, &x, nullptr, nullptr, nullptr, &status), 1);
    EXPECT_NEAR(x, 2.0, 1e-6);
    EXPECT_EQ(Minimize_Brent(cosine, nullptr, 2, 5, 1e-10, 200, &x, nullptr, nullptr, nullptr, &status), 1);
    EXPECT_NEAR(x, M_PI, 1e-7);
    // Minimum at an end of the bracket.
    EXPECT_EQ(Minimize_Brent(cosine, nullptr, 0, 2, 1e-8, 200, &x, nullptr, nullptr, nullptr, &status), 1);
    EXPECT_NEAR(x, 2.0, 1e-6);
}

TEST(MinBrent, LimitsAndMissingFunction) {
    int calls = 0;
    double x = -1, fx = -1, width = -1;
    int32_t it = -1, status = -1;
    EXPECT_EQ(Minimize_Brent(parabola, &calls, 0, 1, 1e-6, 0, &x, &fx, &width, &it, &status), 0);
    EXPECT_EQ(status, BRENT_ITERATION_LIMIT);
    EXPECT_EQ(it, 0);
    EXPECT_DOUBLE_EQ(x, 0.5); // the midpoint is the best of the starting points
    EXPECT_DOUBLE_EQ(fx, 0.04);
    EXPECT_DOUBLE_EQ(width, 1.0);
    EXPECT_EQ(Minimize_Brent(parabola, &calls, 0, 1, 1e-12, 3, &x, &fx, &width, &it, &status), 0);
    EXPECT_EQ(status, BRENT_ITERATION_LIMIT);
    EXPECT_EQ(it, 3);
    EXPECT_EQ(Minimize_Brent(nullptr, nullptr, 0, 1, 1e-6, 100, &x, &fx, &width, &it, &status), 0);
    EXPECT_EQ(status, BRENT_NO_FUNCTION);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_EQ(fx, 0.0);
    EXPECT_EQ(it, 0);
    EXPECT_DOUBLE_EQ(width, 1.0);
    EXPECT_EQ(Minimize_Brent(parabola, &calls, 0, 1, 1e-6, 100, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}
