// Bar arithmetic against hand calculations, and the count for an exact area of n bars.
#include "vemoextr/grades/bars.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vx2d;

namespace {

TEST(Bars, HandCalculations) {
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.032), 0.028);
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.0321), 0.032);
    EXPECT_DOUBLE_EQ(Next_Smaller_Bar_Diameter(0.019), 0.016); // 18 mm is not in the rising run
    EXPECT_EQ(Next_Smaller_Bar_Diameter(0.006), -1);
    EXPECT_DOUBLE_EQ(Bar_Layer_Offset(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Bar_Layer_Offset(0.03, 0.01, 2, 0.02), 0.06);
    // pi/4 0.012^2 / 0.000565 = 20.017 cm; / 0.0005 = 22.619 cm.
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(0.000565, 0.012), 0.20);
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Area(0.0005, 0.012), 0.225);
    EXPECT_EQ(Bar_Spacing_For_Area(1e-9, 0.012), 0);
    EXPECT_DOUBLE_EQ(Spacing_For_Area(0.001, 0.01), 0.078540);
    EXPECT_EQ(Smallest_Diameter_For_Area(0.0005, 5, 1), 3); // 5 bars of 12 mm: 0.000565
    EXPECT_EQ(Smallest_Diameter_For_Area(0.01, 5, 1), -1);
    EXPECT_EQ(Smallest_Diameter_For_Area(0.0005, 5, 2), 1); // 5 x 8 mm x 2 = 0.000503
    EXPECT_EQ(Bars_Along_Length(0.5, 1), 2);
    EXPECT_EQ(Bars_Along_Length(1.0, 0.15), 7);
    EXPECT_EQ(Bars_Along_Length(0.6, 0.15), 5); // 0.6 / 0.15 is 3.999... in floating point
    EXPECT_EQ(Bar_Gaps_In_Width(0.282, 0.03, 0.05, 0.016), 3); // 0.198 / 0.066 exactly
    EXPECT_EQ(Bar_Gaps_In_Width(0.30, 0.03, 0.05, 0.016), 3);
    EXPECT_EQ(Bar_Gaps_In_Width(0.10, 0.03, 0.05, 0.016), 0);
    EXPECT_EQ(Circle_Bar_Spacing(0, 1), 1e100);
    EXPECT_EQ(Bar_Spacing_For_Count(1, 2), 1e100);
    EXPECT_NEAR(Circle_Bar_Spacing(6, 1), 1, 1e-12); // the hexagon's side
    EXPECT_DOUBLE_EQ(Bar_Spacing_For_Count(5, 2), 0.5);
    EXPECT_DOUBLE_EQ(Bundle_Area(1, 2, 0.02), 2 * M_PI / 4 * 0.02 * 0.02);
    EXPECT_EQ(Bundle_Area(-1, 2, 0.02), 0);
    EXPECT_EQ(Bars_On_Circle(1, 1), 6); // chord 1 on the unit circle: 60 degrees
    EXPECT_EQ(Bars_On_Circle(3, 1), 1); // no such chord
    EXPECT_EQ(Bar_Groups_For_Remaining_Area(0.001, 0.02, 2, 0.0002), 2);
}

TEST(Bars, TheCountForTheAreaOfNBars) {
    for (double d : Standard_Bar_Diameters)
        for (int n = 1; n <= 30; ++n) {
            SCOPED_TRACE(testing::Message() << n << " x " << d);
            EXPECT_EQ(Bars_For_Area(Bar_Area(n, d), d), n);
            EXPECT_EQ(Bars_For_Area(n * M_PI / 4 * d * d, d), n);
        }
    EXPECT_EQ(Bars_For_Area(0.000566, 0.012), 6); // just above five bars
    EXPECT_EQ(Bars_For_Area(0, 0.012), 0);
}

TEST(Bars, CountAndDiameterSearch) {
    int count = -1, index = -1;
    // 0.001 m2 from 2 bars up over 10 to 16 mm: 3 x 16 = 0.000603, 4 x 16 = 0.000804,
    // 5 x 16 = 0.001005 is the first that reaches it.
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 2, 5, 1, &count, &index), 5);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(index, 5);
    // No answer: never an endless search.
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 2, 5, 0, &count, &index), 0);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 2, 5, -1, &count, &index), 0);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(NAN, 2, 2, 5, 1, &count, &index), 0);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(INFINITY, 2, 2, 5, 1, &count, &index), 0);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 5, 2, 1, &count, &index), 0);
}

} // namespace
