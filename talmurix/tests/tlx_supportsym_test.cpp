#include "tlx_supportsym.h"

#include <gtest/gtest.h>

#include <vector>

#include "tlx_paint_fixture.h"

namespace {

// The colour value of a palette index as the frame buffer holds it.
uint32_t Ink(int colour) {
    pxFgc(colour);
    pxDot(639, 479);
    return plat::Gfx_Pixel(639, 479);
}

// The x of every pixel of row y in the colour, from 0 to 200.
std::vector<int> Row_Of(int y, uint32_t colour) {
    std::vector<int> xs;
    for (int x = 0; x <= 200; ++x)
        if (plat::Gfx_Pixel(x, y) == colour) xs.push_back(x);
    return xs;
}

} // namespace

TEST(SupportSymbols, ShearRowsAreCentredEveryFortyPixels) {
    // The mark's hot row holds one blue pixel, just left of the hot spot.
    struct Case {
        int length;
        std::vector<int> marks;
    };
    const Case cases[] = {{100, {10, 50, 90}}, {30, {15}}, {80, {40}}, {40, {}}};
    for (const Case& c : cases) {
        Screen screen;
        uint32_t blue = Ink(BLUE_CI);
        Draw_Shear_Row(0, 100, c.length, 100);
        std::vector<int> expected;
        for (int m : c.marks) expected.push_back(m - 1);
        EXPECT_EQ(Row_Of(100, blue), expected) << c.length;
    }
}

TEST(SupportSymbols, HingeMarksStayEightPixelsInsideAndHighlightOnce) {
    Screen screen;
    uint32_t white = Ink(WHITE_CI), red = Ink(RED_CI), yellow = Ink(YELLOW_CI),
             light = Ink(LGREY_CI);
    const float ends[2] = {0, 1};
    Draw_Hinge_Row(0, 100, 100, 100, 2, ends, 0);
    EXPECT_EQ(Row_Of(100, white), (std::vector<int>{7, 8, 9, 91, 92, 93}));
    // A short segment: 0.5 lands 8 pixels from the start, 1 at length - 8 = 2.
    const float half[2] = {0.5f, 1};
    Draw_Hinge_Row(0, 150, 10, 150, 2, half, 0);
    EXPECT_EQ(plat::Gfx_Pixel(8, 150), white);
    EXPECT_EQ(plat::Gfx_Pixel(2, 150), white);
    // Kind 1 red and yellow, the next mark white and light grey again.
    Draw_Hinge_Mark(50, 200, 1);
    Draw_Hinge_Mark(100, 200, 0);
    EXPECT_EQ(plat::Gfx_Pixel(50, 200), red);
    EXPECT_EQ(plat::Gfx_Pixel(48, 197), yellow);
    EXPECT_EQ(plat::Gfx_Pixel(100, 200), white);
    EXPECT_EQ(plat::Gfx_Pixel(98, 197), light);
    // A segment of length 0: one mark on its point.
    Draw_Hinge_Row(150, 50, 150, 50, 1, half, 0);
    EXPECT_EQ(plat::Gfx_Pixel(150, 50), white);
}

TEST(SupportSymbols, OffsetDashLineLiesBesideTheSegment) {
    Screen screen;
    uint32_t yellow = Ink(73);
    Draw_Offset_Dash_Line(10, 100, 190, 100, 73, 20);
    EXPECT_TRUE(Row_Of(100, yellow).empty());
    size_t drawn = Row_Of(120, yellow).size();
    EXPECT_GT(drawn, 100u);  // dashed: most of the 181 pixels, not all
    EXPECT_LT(drawn, 181u);
    // Top to bottom: shifted by -20 in x; the line style is solid again afterwards.
    Draw_Offset_Dash_Line(100, 200, 100, 300, 73, 20);
    EXPECT_EQ(plat::Gfx_Pixel(80, 200), yellow);
    EXPECT_NE(plat::Gfx_Pixel(100, 250), yellow);
    pxLine(0, 400, 100, 400);
    EXPECT_EQ(Row_Of(400, yellow).size(), 101u);
}
