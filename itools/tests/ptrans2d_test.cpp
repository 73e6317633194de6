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
