// Progress window of the design module on the headless screen: its three windows, the busy
// buttons of the six check types, the steps that are not shown, the system picture and the end
// of the graphics mode.
#include "nwwindow.h"

#include "vemolib.h"
#include "vemowin/gfx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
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

namespace {

std::vector<int32_t> words_of(std::initializer_list<float> values) {
    std::vector<int32_t> w;
    for (float v : values) {
        int32_t bits;
        std::memcpy(&bits, &v, 4);
        w.push_back(bits);
    }
    return w;
}

// The strip 8 x 2 m as the system picture, so that the plot scale of window 2 is known.
void show_strip() {
    static const std::vector<int32_t> records = [] {
        const float xy[4][2] = {{0, 0}, {8, 0}, {8, 2}, {0, 2}};
        std::vector<int32_t> r;
        for (int k = 0; k < 4; ++k) {
            r.insert(r.end(), {1, 1, k + 1});
            const auto w = words_of({xy[k][0], xy[k][1], 0.0f});
            r.insert(r.end(), w.begin(), w.end());
        }
        r.insert(r.end(), {-1, 0, 0, 0, 0, 0, -2, 0, 0, 0, 0, 0, -100, 0, 0, 0, 0, 0});
        return r;
    }();
    Set_Design_Outline(records.data(), int64_t(records.size()), 0);
    ShowDesignProgress(0);
}

// Pixel of a world point in window 2.
uint32_t pixel_at(float x, float y) {
    int px = 0, py = 0;
    XTRANS(&x, &y, &px, &py);
    return plat::Gfx_Pixel(190 + px, 70 + py);
}

} // namespace

TEST_F(Progress_Window, ANodeIsMarkedAtItsPointOfThePlaneCoordinateTable) {
    show_strip();
    // three nodes of a plane model: two values each
    const auto table = words_of({1.0f, 1.0f, 6.0f, 1.0f, 3.0f, 0.5f});
    Set_Node_Coordinates(table.data(), 3, 2, 0);
    ASSERT_NE(pixel_at(6, 1), plat::Gfx_Rgb(4));
    const int step = XBUSY.step;
    MarkNodeSymbol(2, 2, 4, -5); // a negative symbol: the busy button stays
    EXPECT_EQ(pixel_at(6, 1), plat::Gfx_Rgb(4));
    EXPECT_NE(pixel_at(1, 1), plat::Gfx_Rgb(4)); // node 1 not marked
    EXPECT_EQ(XBUSY.step, step);
    MarkNodeSymbol(2, 3, 3, 5); // a positive symbol advances the busy button first
    EXPECT_EQ(pixel_at(3, 0.5f), plat::Gfx_Rgb(3));
    EXPECT_EQ(XBUSY.step, step + 1);
    // nodes outside the table and a missing table mark nothing
    for (int node : {0, 4, -1}) MarkNodeSymbol(2, node, 4, 5);
    EXPECT_EQ(XBUSY.step, step + 1);
    Set_Node_Coordinates(nullptr, 3, 2, 0);
    MarkNodeSymbol(2, 1, 4, 5);
    EXPECT_NE(pixel_at(1, 1), plat::Gfx_Rgb(4));
    EXPECT_EQ(XBUSY.step, step + 1);
}

TEST_F(Progress_Window, ThreeDimensionalNodesAreProjectedUnlessTheyLieInThePlane) {
    show_strip();
    // node 1 at (2, 1, 5): with the plane flag its x and y are drawn
    const auto table = words_of({2.0f, 1.0f, 5.0f, 7.0f, 1.5f, 0.5f});
    Set_Node_Coordinates(table.data(), 2, 3, 1);
    MarkNodeSymbol(2, 1, 4, -5);
    EXPECT_EQ(pixel_at(2, 1), plat::Gfx_Rgb(4));
    // without it node 2 goes through the view of XPROJ: the front view (x, z), seen from afar
    XPROJ_RECORD = ProjectionRecord{4, 1, 1000, 0, 90, 0, 1, 1, 1, 0, 0, 0};
    float z = 0, u = 0, v = 0;
    int zero = 0;
    XPROJ(&z, &z, &z, &z, &z, &zero); // the rotation of the view
    float p[3] = {7.0f, 1.5f, 0.5f};
    int one = 1;
    XPROJ(&p[0], &p[1], &p[2], &u, &v, &one);
    ASSERT_NEAR(u, 7.0f, 0.01f);
    ASSERT_NEAR(v, 0.5f, 0.01f);
    Set_Node_Coordinates(table.data(), 2, 3, 0);
    MarkNodeSymbol(2, 2, 3, -5);
    EXPECT_EQ(pixel_at(u, v), plat::Gfx_Rgb(3));
    EXPECT_NE(pixel_at(7.0f, 1.5f), plat::Gfx_Rgb(3));
    XPROJ_RECORD = ProjectionRecord{};
    Set_Node_Coordinates(nullptr, 0, 2, 0);
}

TEST(ProgressRecord, ResetClearsTheRecordAndShowsAllTenSteps) {
    unsigned char record[kProgressRecordBytes + 1];
    std::memset(record, 0x5a, sizeof record);
    int flags[12];
    for (int& f : flags) f = 7;
    ResetProgressRecord(record, flags);
    for (int k = 0; k < kProgressRecordBytes; ++k) ASSERT_EQ(record[k], 0) << k;
    EXPECT_EQ(record[kProgressRecordBytes], 0x5a); // nothing beyond the record
    EXPECT_EQ(flags[0], 11);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(flags[n], 1) << n;
    EXPECT_EQ(flags[11], 7);
    ResetProgressRecord(nullptr, nullptr); // nothing to reset
}

// The screen as a run shows it, each check type's name in the status line of the picture's
// window while it runs: the title, the names of the six check types and the one status text of
// the check type running stand apart, none over another, none cut; the names before it are
// gone from the picture (no pixel of the status text's colour beyond the last name).
TEST_F(Progress_Window, TheStatusLineShowsOnlyTheCheckTypeRunning) {
    show_strip();
    const char* const names[] = {" Fl\x84" "chennachweise", " Stabnachweise", " Linienlagernachweise",
                                 " Punktlagernachweise"};
    const int codes[] = {1, 2, 3, 4};
    std::vector<std::string> shown;
    for (int k = 0; k < 4; ++k) {
        ShowDesignProgress(codes[k]);
        XPRTXT(names[k], int(std::strlen(names[k])));
        ShowDesignProgress(-codes[k]);
        EXPECT_EQ(plat::Gfx_Overprinted_Texts(), std::vector<std::string>{}) << names[k];
        shown.clear();
        for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts()) {
            EXPECT_FALSE(t.cut) << t.text;
            shown.push_back(t.text);
        }
        // The status text: the name padded to 40 characters, alone in its line.
        std::string status = names[k];
        status.resize(40, ' ');
        EXPECT_EQ(std::count(shown.begin(), shown.end(), status), 1) << names[k];
    }
    EXPECT_EQ(shown.size(), 1u + 12u + 1u);
    // The longest name ran to x 190 + 5 + 21 * 8; the last one ends at 190 + 5 + 20 * 8: the
    // cells between show the panel only.
    int W = 0, H = 0;
    Design_Progress_Screen(&W, &H);
    const uint32_t panel = plat::Gfx_Pixel(190 + 300, 70 + 12);
    for (int x = 190 + 5 + 20 * 8; x < 190 + 5 + 21 * 8; ++x)
        for (int y = 70 + 4; y <= 70 + 16; ++y) EXPECT_EQ(plat::Gfx_Pixel(x, y), panel) << x << "," << y;
}
