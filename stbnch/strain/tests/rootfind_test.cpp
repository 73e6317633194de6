// Brent's root finder and its status word.
#include "stbnch/strain/rootfind.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int calls = 0;
long double cubic(double t, void*) {
    calls++;
    return (long double)(t * t * t - 2.0 * t - 5.0); // root 2.0945514815423265
}
long double shifted(double t, void* data) {
    calls++;
    return t - *static_cast<double*>(data);
}

TEST(RootFinder, FindsTheRoot) {
    int status = 0;
    const double r = Find_Root(2.0, 3.0, cubic, 1000, 1e-15, 0.0, nullptr, &status);
    EXPECT_NEAR(r, 2.0945514815423265, 1e-12);
    EXPECT_TRUE(status == -1 || status >= 1);
    // A function tolerance ends earlier, with the iteration number.
    const double r2 = Find_Root(2.0, 3.0, cubic, 1000, 1e-15, 1e-3, nullptr, &status);
    EXPECT_GE(status, 1);
    EXPECT_LE(std::fabs(double(cubic(r2, nullptr))), 1e-3);
}

TEST(RootFinder, StatusTable) {
    double root = 1.5;
    struct Case {
        const char* what;
        double a, b;
        int maxIterations, status;
        double value;
        int evaluations; // beyond the two end values
    } cases[] = {
        {"f(a) = 0", 1.5, 3.0, 1000, 1, 1.5, 0},
        {"same signs", 2.0, 3.0, 1000, -3, 0.0, 0},
        {"limit 0", 0.0, 3.0, 0, -2, 0.0, 0},
        {"limit 1 without convergence", 0.0, 3.0, 1, -2, 0.0, 1},
    };
    for (const Case& c : cases) {
        calls = 0;
        int status = 99;
        const double r = Find_Root(c.a, c.b, shifted, c.maxIterations, 1e-12, 0.0, &root, &status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(r, c.value) << c.what;
        EXPECT_EQ(calls, 2 + c.evaluations) << c.what;
    }
}

} // namespace
