// The main sheet's layout.
#include "wendarok/wdk_sheet.h"

#include <gtest/gtest.h>

namespace {

TEST(Selection_Layout, FollowsTheScreenWidth) {
    // S = (W - 640) / 6 and B = (W - 640) / 2: 64 and 192 at 1024 x 768.
    const Selection_Sheet_Layout L = Selection_Layout(1024, 768);
    EXPECT_EQ(L.S, 64);
    EXPECT_EQ(L.B, 192);
    const int views[3][4] = {{9, 105, 327, 701}, {334, 105, 712, 701}, {719, 105, 1013, 701}};
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(L.views[k][c], views[k][c]) << k << " " << c;
    EXPECT_EQ(L.bottomY, 739);
    EXPECT_EQ(L.cancelX, 219);
    EXPECT_EQ(L.saveX, 395);
    EXPECT_EQ(L.helpX, 586);
    EXPECT_EQ(L.okX, 768);
    // At the smallest screen S is 0: the views start at x 9, 206 and 463.
    const Selection_Sheet_Layout M = Selection_Layout(640, 480);
    EXPECT_EQ(M.views[1][0], 206);
    EXPECT_EQ(M.views[2][2], 629);
}

}  // namespace
