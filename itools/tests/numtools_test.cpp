#include "numtools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TEST(Numtools, RoundDecimals) {
    const struct {
        double x;
        int n;
        double expect;
    } cases[] = {
        {0.125, 2, 0.13},  {-0.125, 2, -0.12}, // halves go upward
        {2.5, 0, 3.0},     {-2.5, 0, -2.0},    {1.23456, 3, 1.235}, {-1.23449, 4, -1.2345},
        {7.0, 13, 7.0},    {0.0, 5, 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Round_Decimals(c.x, c.n), c.expect) << c.x << " " << c.n;
    // Beyond 13 decimals the value goes through its printed form.
    EXPECT_DOUBLE_EQ(Round_Decimals(0.123456789012345678, 15), 0.123456789012346);
    EXPECT_DOUBLE_EQ(Round_Decimals(1e20, 16), 1e20);
    EXPECT_DOUBLE_EQ(Round_Decimals(2.75, -1), 3.0);
    // The equality test of the solvers: a difference rounded to 8 decimals.
    EXPECT_EQ(Round_Decimals(0.1 + 0.2 - 0.3, 8), 0.0);
}

TEST(Numtools, PowerSafe) {
    EXPECT_EQ(Power_Safe(0, 2), 0.0);
    EXPECT_EQ(Power_Safe(-8, 1.0 / 3.0), 0.0);
    EXPECT_EQ(Power_Safe(-2, 2), 0.0);
    EXPECT_EQ(Power_Safe(3, 2), 9.0);
    EXPECT_DOUBLE_EQ(Power_Safe(8, 1.0 / 3.0), 2.0);
    EXPECT_DOUBLE_EQ(Power_Safe(2, -1), 0.5);
}

TEST(Numtools, SortIndexByValues) {
    const double values[] = {3.0, -1.0, 2.5, 10.0, -7.0, 2.5};
    int index[6];
    Sort_Index_By_Values(values, index, 6);
    for (int k = 1; k < 6; k++) EXPECT_LE(values[index[k - 1]], values[index[k]]);
    EXPECT_EQ(index[0], 4);
    EXPECT_EQ(index[1], 1);
    EXPECT_EQ(index[5], 3);
    // Values within 1e-5 of each other are equal; the rest is still ordered.
    const double close[] = {1.000004, 1.0, 0.5, 1.000002, 0.2};
    int ci[5];
    Sort_Index_By_Values(close, ci, 5);
    EXPECT_EQ(ci[0], 4);
    EXPECT_EQ(ci[1], 2);
    std::vector<int> tail(ci + 2, ci + 5);
    std::sort(tail.begin(), tail.end());
    EXPECT_EQ(tail, (std::vector<int>{0, 1, 3}));
    int one[1] = {9};
    Sort_Index_By_Values(values, one, 1);
    EXPECT_EQ(one[0], 0);
    Sort_Index_By_Values(values, nullptr, 3);
    // A long run of near-equal keys stays within the arrays.
    std::vector<double> many(1000);
    for (int i = 0; i < 1000; i++) many[i] = (i % 7) * 4e-6 + (i % 3);
    std::vector<int> mi(1000);
    Sort_Index_By_Values(many.data(), mi.data(), 1000);
    std::vector<int> sorted = mi;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 1000; i++) EXPECT_EQ(sorted[i], i);
    for (int k = 1; k < 1000; k++) EXPECT_LE(many[mi[k - 1]], many[mi[k]] + 1e-5);
}

} // namespace

namespace {

TEST(NumToolsMore, RoundingsAndSafeDivisions) {
    struct Case {
        double (*f)(double);
        double x, expected;
    };
    const Case cases[] = {
        {Round_Whole, 2.45, 3},  {Round_Whole, -2.44, -2}, {Round_Whole, 2.44, 2},
        {Round_Tenth, 0.15, 0.2}, {Round_Half, -2.25, -2.5}, {Round_Half, 2.2, 2},
        {Round_Half, 2.74, 2.5}, {Round_Half, 2.75, 3},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.f(c.x), c.expected, 1e-12) << c.x;
    EXPECT_DOUBLE_EQ(Round_Decimals(-0.125, 2), -0.12);
    EXPECT_EQ(Safe_Divide(-1, 0.00004, 4), -1e100);
    EXPECT_EQ(Safe_Divide(1, 0, 4), 1e100);
    EXPECT_DOUBLE_EQ(Safe_Divide_10(1, 4), 0.25);
    EXPECT_EQ(Bar_Diameter_mm(12, 0.01), 0);
    EXPECT_EQ(Bar_Diameter_mm(12, 13.5), 14);
    EXPECT_EQ(Bar_Diameter_mm(13, 20), 0);
    EXPECT_EQ(Bar_Diameter_mm(9, 0), 25);
    EXPECT_DOUBLE_EQ(Bar_Diameter_cm(11, 0), 3.2);
    EXPECT_STREQ(Bar_Diameter_Text(5, 0), "12");
    EXPECT_NEAR(Circle_Area(2), M_PI, 1e-15);
}

TEST(NumToolsMore, InterpolationExtremesRootsDigits) {
    const double rising[] = {0, 10, 1, 20, 2, 40};  // rows of (x, y)
    const double falling[] = {2, 40, 1, 20, 0, 10};
    EXPECT_DOUBLE_EQ(Interpolate_Table(rising, 3, 2, 1.5, 0, 1, 0), 30);
    EXPECT_DOUBLE_EQ(Interpolate_Table(falling, 3, 2, 1.5, 0, 1, 0), 30);
    EXPECT_DOUBLE_EQ(Interpolate_Table(rising, 3, 2, 2.5, 0, 1, 0), 40);
    EXPECT_DOUBLE_EQ(Interpolate_Table(rising, 3, 2, 2.5, 0, 1, 1), 50);
    EXPECT_DOUBLE_EQ(Interpolate_Table(rising, 3, 2, -1, 0, 1, 0), 10);
    const double v[] = {3, 7, 7, -2};
    EXPECT_EQ(Index_Of_Max(4, v), 1);
    EXPECT_EQ(Index_Of_Min(4, v), 3);
    EXPECT_EQ(Max_Of_Values(0, v), -1e100);
    EXPECT_EQ(Min_Of_Values(0, v), 1e100);
    EXPECT_NEAR(Find_Root_Bisection([](double x) { return x * x - 2; }, 0, 2, 1e-12), std::sqrt(2.0), 1e-11);
    EXPECT_EQ(Find_Root_Bisection([](double x) { return x * x + 1; }, 0, 2, 1e-12), -1e100);
    // Tolerance 0: ends after 100 halvings.
    EXPECT_NEAR(Find_Root_Bisection([](double x) { return x - 1.0 / 3; }, 0, 1, 0), 1.0 / 3, 1e-15);
    for (auto [n, d] : {std::pair{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {123456, 6}})
        EXPECT_EQ(Count_Digits(n), d) << n;
    double u[] = {1.008, 1.0, 1.004, 3};
    EXPECT_EQ(Sort_Unique_Doubles(4, u, 1, 2), 2);
    EXPECT_EQ(u[0], 1.0);
    EXPECT_EQ(u[1], 3);
    double s[] = {2, 5, 1};
    Sort_Doubles(3, s, 0);
    EXPECT_EQ(s[0], 5);
    EXPECT_EQ(s[2], 1);
}

} // namespace
