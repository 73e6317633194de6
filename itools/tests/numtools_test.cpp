/*
 * Checks the numeric helpers for rounding, division, sorting, interpolation, root search and the
 * bar catalogue. Many tests run a table of cases through one loop, and several stream the inputs
 * so that a failure names its row. The expected values also fix the edge behaviour, such as plus
 * or minus 1e100 where no ordinary result exists. Each test builds its own data.
 */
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
    // A value too large to have any decimals must come back unchanged.
    EXPECT_DOUBLE_EQ(Round_Decimals(1e20, 16), 1e20);
    // A negative number of decimals acts like 0 here; rounding to tens would give 0.
    EXPECT_DOUBLE_EQ(Round_Decimals(2.75, -1), 3.0);
    // The equality test of the solvers: a difference rounded to 8 decimals.
    EXPECT_EQ(Round_Decimals(0.1 + 0.2 - 0.3, 8), 0.0);
}

TEST(Numtools, PowerSafe) {
    EXPECT_EQ(Power_Safe(0, 2), 0.0);
    EXPECT_EQ(Power_Safe(-8, 1.0 / 3.0), 0.0);
    // A negative base gives 0 even where the power exists, here 4.
    EXPECT_EQ(Power_Safe(-2, 2), 0.0);
    EXPECT_EQ(Power_Safe(3, 2), 9.0);
    EXPECT_DOUBLE_EQ(Power_Safe(8, 1.0 / 3.0), 2.0);
    EXPECT_DOUBLE_EQ(Power_Safe(2, -1), 0.5);
}

TEST(Numtools, SortIndexByValues) {
    const double values[] = {3.0, -1.0, 2.5, 10.0, -7.0, 2.5};
    int index[6];
    Sort_Index_By_Values(values, index, 6);
    // The two values 2.5 may come in either order, so the test compares values and fixes only
    // positions without ties.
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
    // The three values near 1 differ by at most 4e-6 and count as equal, so their order is open
    // and only the set of indices is checked.
    std::vector<int> tail(ci + 2, ci + 5);
    std::sort(tail.begin(), tail.end());
    EXPECT_EQ(tail, (std::vector<int>{0, 1, 3}));
    int one[1] = {9};
    Sort_Index_By_Values(values, one, 1);
    // The old content 9 must be replaced even when there is nothing to sort.
    EXPECT_EQ(one[0], 0);
    // Nothing is asserted: the call only has to return with a null index.
    Sort_Index_By_Values(values, nullptr, 3);
    // A long run of near-equal keys stays within the arrays.
    std::vector<double> many(1000);
    // Each group spreads over 6 * 4e-6 = 2.4e-5. Neighbours count as equal but the ends do not, so
    // the equality is not transitive, which can mislead a sort.
    for (int i = 0; i < 1000; i++) many[i] = (i % 7) * 4e-6 + (i % 3);
    std::vector<int> mi(1000);
    Sort_Index_By_Values(many.data(), mi.data(), 1000);
    // Sorted, the indices must be 0 to 999, which proves that none was lost or used twice.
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
    // Round_Whole goes up from 2.45 but not from 2.44, so its limit lies below one half.
    // Round_Half takes -2.25 away from zero to -2.5.
    const Case cases[] = {
        {Round_Whole, 2.45, 3},  {Round_Whole, -2.44, -2}, {Round_Whole, 2.44, 2},
        {Round_Tenth, 0.15, 0.2}, {Round_Half, -2.25, -2.5}, {Round_Half, 2.2, 2},
        {Round_Half, 2.74, 2.5}, {Round_Half, 2.75, 3},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.f(c.x), c.expected, 1e-12) << c.x;
    EXPECT_DOUBLE_EQ(Round_Decimals(-0.125, 2), -0.12);
    // The divisor becomes 0 at 4 decimals, and the result takes the sign of the numerator.
    EXPECT_EQ(Safe_Divide(-1, 0.00004, 4), -1e100);
    EXPECT_EQ(Safe_Divide(1, 0, 4), 1e100);
    EXPECT_DOUBLE_EQ(Safe_Divide_10(1, 4), 0.25);
    // Number 12 takes its diameter from the second argument, 13.5 giving 14 and 0.01 giving 0.
    // Number 13 gives 0 whatever the second argument, and smaller numbers use the catalogue.
    EXPECT_EQ(Bar_Diameter_mm(12, 0.01), 0);
    EXPECT_EQ(Bar_Diameter_mm(12, 13.5), 14);
    EXPECT_EQ(Bar_Diameter_mm(13, 20), 0);
    EXPECT_EQ(Bar_Diameter_mm(9, 0), 25);
    EXPECT_DOUBLE_EQ(Bar_Diameter_cm(11, 0), 3.2);
    EXPECT_STREQ(Bar_Diameter_Text(5, 0), "12");
    // The argument is a diameter: 2 gives the area pi.
    EXPECT_NEAR(Circle_Area(2), M_PI, 1e-15);
}

TEST(NumToolsMore, InterpolationExtremesRootsDigits) {
    const double rising[] = {0, 10, 1, 20, 2, 40};  // rows of (x, y)
    const double falling[] = {2, 40, 1, 20, 0, 10};
    // Halfway between (1, 20) and (2, 40) lies 30, in either row order. Outside the table the last
    // argument decides: at 2.5, 0 holds the end value 40 and 1 continues the slope to 50.
    EXPECT_DOUBLE_EQ(Interpolate_Table(rising, 3, 2, 1.5, 0, 1, 0), 30);
    EXPECT_DOUBLE_EQ(Interpolate_Table(falling, 3, 2, 1.5, 0, 1, 0), 30);
    EXPECT_DOUBLE_EQ(Interpolate_Table(rising, 3, 2, 2.5, 0, 1, 0), 40);
    EXPECT_DOUBLE_EQ(Interpolate_Table(rising, 3, 2, 2.5, 0, 1, 1), 50);
    EXPECT_DOUBLE_EQ(Interpolate_Table(rising, 3, 2, -1, 0, 1, 0), 10);
    const double v[] = {3, 7, 7, -2};
    // Of equal maxima the first one wins.
    EXPECT_EQ(Index_Of_Max(4, v), 1);
    EXPECT_EQ(Index_Of_Min(4, v), 3);
    // With no values the results are the neutral starts of a search, so v is not decisive.
    EXPECT_EQ(Max_Of_Values(0, v), -1e100);
    EXPECT_EQ(Min_Of_Values(0, v), 1e100);
    EXPECT_NEAR(Find_Root_Bisection([](double x) { return x * x - 2; }, 0, 2, 1e-12), std::sqrt(2.0), 1e-11);
    // x * x + 1 has no change of sign between 0 and 2, which is reported as -1e100.
    EXPECT_EQ(Find_Root_Bisection([](double x) { return x * x + 1; }, 0, 2, 1e-12), -1e100);
    // Tolerance 0: ends after 100 halvings.
    EXPECT_NEAR(Find_Root_Bisection([](double x) { return x - 1.0 / 3; }, 0, 1, 0), 1.0 / 3, 1e-15);
    for (auto [n, d] : {std::pair{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {123456, 6}})
        EXPECT_EQ(Count_Digits(n), d) << n;
    double u[] = {1.008, 1.0, 1.004, 3};
    // 1.0, 1.004 and 1.008 merge into the smallest. Rounded singly, 1.008 would be 1.01, so the
    // values are not simply rounded one by one and compared.
    EXPECT_EQ(Sort_Unique_Doubles(4, u, 1, 2), 2);
    EXPECT_EQ(u[0], 1.0);
    EXPECT_EQ(u[1], 3);
    double s[] = {2, 5, 1};
    Sort_Doubles(3, s, 0);
    EXPECT_EQ(s[0], 5);
    EXPECT_EQ(s[2], 1);
}

// f(x, y) = 2x + 3y is interpolated exactly; outside the arguments it is held or extrapolated.
TEST(NumToolsMore, TwoDimensionalTables) {
    // The first row holds the y arguments after an unused corner cell; each further row starts
    // with its x.
    const double rising[] = {0, 10, 20, 40, //
                             0, 30, 60, 120, //
                             1, 32, 62, 122, //
                             2, 34, 64, 124};
    const double falling[] = {0, 40, 20, 10, //
                              0, 120, 60, 30, //
                              1, 122, 62, 32, //
                              2, 124, 64, 34};
    struct Case {
        double x, y;
        int extrapolate;
        double expected;
    } cases[] = {
        {1.5, 25, 0, 78}, {0, 10, 0, 30}, {2, 40, 0, 124}, {1.5, 50, 0, 123},
        {1.5, 50, 1, 153}, {1.5, 5, 0, 33}, {1.5, 5, 1, 18}, {3, 20, 0, 64}, {3, 20, 1, 66},
    };
    // For (1.5, 25) the row values are 63 at y = 20 and 123 at y = 40, and a quarter of the way
    // gives 78. At y = 50 the result is held at 123 or extrapolated to 153. The reversed columns
    // must give the same results.
    for (const Case& c : cases) {
        EXPECT_NEAR(Interpolate_Table_2D(rising, 4, 4, c.x, c.y, c.extrapolate), c.expected, 1e-12)
            << c.x << " " << c.y << " " << c.extrapolate;
        EXPECT_NEAR(Interpolate_Table_2D(falling, 4, 4, c.x, c.y, c.extrapolate), c.expected, 1e-12)
            << c.x << " " << c.y << " falling";
    }
    const double one_column[] = {0, 7, 0, 1, 2, 3};
    // With a single value column there is nothing to interpolate in y, so 99 has no effect.
    EXPECT_DOUBLE_EQ(Interpolate_Table_2D(one_column, 3, 2, 1, 99, 0), 2);
    EXPECT_EQ(Interpolate_Table_2D(one_column, 1, 2, 1, 99, 0), 0);
}

TEST(NumToolsMore, UnsortedPoints) {
    const double a[] = {3, 1, 2}, v[] = {30, 10, 25};
    struct Case {
        double x, expected;
    } cases[] = {{1.5, 17.5}, {0, -5}, {4, 35}, {2, 25}, {3, 30}};
    // Beyond the points the nearest segment is extended: from (1, 10) and (2, 25), x = 0 gives -5.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Interpolate_Points(3, a, v, c.x), c.expected) << c.x;
    // Points of one abscissa stand in the caller's order: (1, 20) before (1, 10).
    const double ta[] = {2, 1, 1}, tv[] = {30, 20, 10};
    // The segment used runs from (1, 10) to (2, 30); starting from (1, 20) would give 25.
    EXPECT_DOUBLE_EQ(Interpolate_Points(3, ta, tv, 1.5), 20);
    // Here x falls between two points of one abscissa with different values, which gives 1e100;
    // equal values, as below, give that value.
    EXPECT_EQ(Interpolate_Points(3, ta, tv, 1), 1e100);
    const double sa[] = {1, 1}, sv[] = {4, 4};
    EXPECT_EQ(Interpolate_Points(2, sa, sv, -1), 4);
    EXPECT_EQ(Interpolate_Points(1, a, v, 9), 30);
    EXPECT_EQ(Interpolate_Points(0, a, v, 9), 0);
}

TEST(NumToolsMore, IndexAndPairSorts) {
    const double values[] = {2.5, -1, 7};
    int index[3];
    Sort_Index_By_Values_Dir(3, values, index, 0);
    EXPECT_EQ(index[0], 2);
    EXPECT_EQ(index[2], 1);
    const int keys[] = {4, 9, 4, -2};
    int ki[4];
    Sort_Index_By_Ints(4, keys, ki, 1);
    // The equal keys at 0 and 2 keep their original order, in the descending sort as well.
    EXPECT_EQ((std::vector<int>(ki, ki + 4)), (std::vector<int>{3, 0, 2, 1}));
    Sort_Index_By_Ints(4, keys, ki, 0);
    EXPECT_EQ((std::vector<int>(ki, ki + 4)), (std::vector<int>{1, 0, 2, 3}));
    // With ties set, equal keys are ordered by rising value even when the keys descend. At 2
    // decimals 1.001 and 1.004 are equal, so value 2 comes before 9 and the keys move along; at 3
    // decimals they differ.
    struct Case {
        std::vector<double> k, v;
        int ascending, ties, decimals;
        std::vector<double> ek, ev;
    } cases[] = {
        {{2, 1, 2}, {5, 7, 3}, 1, 1, 2, {1, 2, 2}, {7, 3, 5}},
        {{2, 1, 2}, {5, 7, 3}, 0, 1, 2, {2, 2, 1}, {3, 5, 7}},
        {{1.001, 3, 1.004}, {9, 1, 2}, 1, 1, 2, {1.004, 1.001, 3}, {2, 9, 1}},
        {{1.001, 3, 1.004}, {9, 1, 2}, 1, 1, 3, {1.001, 1.004, 3}, {9, 2, 1}},
    };
    for (Case& c : cases) {
        Sort_Pairs(3, c.k.data(), c.ascending, c.v.data(), c.ties, c.decimals);
        EXPECT_EQ(c.k, c.ek);
        EXPECT_EQ(c.v, c.ev);
    }
}

} // namespace

// The bar catalogue of the numeric tools, by its number.
TEST(NumToolsMore, BarCatalogue) {
    // The second argument is 0 throughout, so the diameters come from the catalogue alone.
    const int expected[12] = {6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Bar_Diameter_mm(i, 0), expected[i]) << i;
}
