// Progress window of the design module on the headless screen: its three windows, the busy
// buttons of the six check types, the steps that are not shown, the system picture and the end
// of the graphics mode.
#include "nwwindow.h"

#include "vemolib.h"
#include "vemowin/gfx.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Progress_Window : ::testing::Test {
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        XEXITS();
        Set_Design_Outline(nullptr, 0, 0);
    }
    void TearDown() override {
        XEXITS();
        Set_Design_Outline(nullptr, 0, 0);
    }
};

} // namespace

TEST_F(Progress_Window, CodeZeroBuildsTheWindowsAndTheButtonsOfTheSixCheckTypes) {
    ShowDesignProgress(0);
    ASSERT_TRUE(Graphics_On());
    int W = 0, H = 0;
    Design_Progress_Screen(&W, &H);
    const struct {
        int window, type, x0, y0, x1, y1;
    } windows[] = {
        {1, 1, 10, 70, 180, H - 10}, {2, 2, 190, 70, W - 10, H - 10}, {3, 1, 10, 20, W - 10, 50}};
    for (const auto& w : windows) {
        int defined = 0, type = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_TRUE(xgraf::Window_Entry(w.window, &defined, &type, &x0, &y0, &x1, &y1));
        EXPECT_EQ(defined, 1) << w.window;
        EXPECT_EQ(type, w.type) << w.window;
        EXPECT_EQ(x0, w.x0) << w.window;
        EXPECT_EQ(y0, w.y0) << w.window;
        EXPECT_EQ(x1, w.x1) << w.window;
        EXPECT_EQ(y1, w.y1) << w.window;
    }
    // one button per check type; steps 7 and 8 are not shown
    for (int n = 1; n <= 10; ++n) {
        const bool check_type = n <= 6;
        EXPECT_EQ(xgraf::Button_State(n), check_type ? 1 : 0) << n;
        EXPECT_EQ(Design_Progress_Flag(n), n == 7 || n == 8 ? 0 : 1) << n;
    }
}

TEST_F(Progress_Window, StepCodesStartAndEndTheButtonsOfShownSteps) {
    ShowDesignProgress(0);
    struct Step {
        int code, running, button, state; // after the code: running step, a button's state
    } steps[] = {
        {3, 3, 3, 2},  // the line supports run
        {-3, 3, 3, 0}, // and end: the button is released
        {6, 6, 6, 2},  {-6, 6, 6, 0},
        {7, 7, 7, 0},  // not shown: no button, yet the running step
        {-7, 7, 7, 0}, // nothing to end
        {1, 1, 1, 2},  {-1, 1, 1, 0},
        {12, 1, 2, 1}, // a code up to 100 rebuilds the window: the buttons defined anew
    };
    for (const Step& s : steps) {
        ShowDesignProgress(s.code);
        EXPECT_EQ(Design_Progress_Running(), s.running) << s.code;
        EXPECT_EQ(xgraf::Button_State(s.button), s.state) << s.code;
    }
    ShowDesignProgress(999);
    EXPECT_FALSE(Graphics_On());
}

TEST_F(Progress_Window, TheSystemPictureIsTheOutlineOfTheRandBlock) {
    // a strip 8 x 2 m as one closed boundary, as the RAND block gives it
    const float xy[4][2] = {{0, 0}, {8, 0}, {8, 2}, {0, 2}};
    std::vector<int32_t> records;
    for (int k = 0; k < 4; ++k) {
        records.insert(records.end(), {1, 1, k + 1});
        for (float v : {xy[k][0], xy[k][1], 0.0f}) {
            int32_t bits;
            std::memcpy(&bits, &v, 4);
            records.push_back(bits);
        }
    }
    records.insert(records.end(), {-1, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0, -100, 0, 0, 0, 0, 0});
    Set_Design_Outline(records.data(), int64_t(records.size()), 0);
    ShowDesignProgress(0);
    // the picture's scale is the outline's range in the drawing area of window 2
    EXPECT_FLOAT_EQ(XPLOT_FRAME.xmin, 0.0f);
    EXPECT_FLOAT_EQ(XPLOT_FRAME.xmax, 8.0f);
    EXPECT_FLOAT_EQ(XPLOT_FRAME.ymax, 2.0f);
    // the bottom edge of the strip at x = 4 in the outline's pen
    float x = 4, y = 0;
    int px = 0, py = 0;
    XTRANS(&x, &y, &px, &py);
    EXPECT_EQ(plat::Gfx_Pixel(190 + px, 70 + py), plat::Gfx_Rgb(6));
}
