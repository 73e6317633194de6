/*
 * Pins the start value 1 and a setter that returns what it stored.
 */
#include "vemoextr/annex/nadmode.h"

#include <gtest/gtest.h>

TEST(NadMode, StartsAtOneAndKeepsWhatWasSet) {
    EXPECT_EQ(Get_NAD_Mode(), 1);
    EXPECT_EQ(Set_NAD_Mode(0), 0);
    EXPECT_EQ(Get_NAD_Mode(), 0);
    EXPECT_EQ(Set_NAD_Mode(7), 7);
    EXPECT_EQ(Get_NAD_Mode(), 7);
    Set_NAD_Mode(1);
}
