// World-coordinate pixel drawing and the sketch symbols, probed on the headless frame buffer.
#include "sketch.h"
#include "sketchsym.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "vemowin/gfx.h"

namespace {

class Sketch : public ::testing::Test {
  protected:
    uint32_t ink = 0, screen = 0;
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxSBop(0);
        pxSLn(0);
        pxSFA(0);
        Set_RFont(0);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        screen = plat::Gfx_Pixel(0, 0);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        ink = plat::Gfx_Rgb(pxQFgc());
        Set_World_Transform(0, 0, 0, 1, 1);
        Set_World_Line_Width(1);
        Set_World_Line_Style(0);
    }
    void TearDown() override { Exit_Grafik_Mode(); }
    static int Count(uint32_t rgb) {
        int n = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) n += plat::Gfx_Pixel(x, y) == rgb;
        return n;
    }
    bool Ink(int x, int y) const { return plat::Gfx_Pixel(x, y) == ink; }
    int Inked(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += Ink(x, y);
        return n;
    }
};

TEST_F(Sketch, TransformRoundsHalfAwayFromZeroAndGoesBack) {
    double x = 10, y = 20;
    Sketch_World_To_Pixel(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(Sketch_Round(-2.5), -3);
    EXPECT_EQ(Sketch_Round(2.5), 3);
    EXPECT_EQ(Sketch_Round(-2.4), -2);
    // Origin, a quarter turn and scales there and back.
    Set_World_Transform(1, 2, std::acos(0.0), 10, -5);
    x = 1, y = 3; // one unit along the world y axis: the turned x axis
    Sketch_World_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    Sketch_Pixel_To_World(&x, &y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    // Only y: multiplied by sy, origin and angle left out.
    double only = 4;
    Sketch_World_To_Pixel_Opt(nullptr, &only);
    EXPECT_EQ(only, -20);
}

TEST_F(Sketch, DashedLineOfWidthThreeDrawsThreeLinesInBothDirections) {
    Set_World_Line_Width(3);
    Set_World_Line_Style(1);
    Draw_World_Line(100, 50, 200, 50);
    Draw_World_Line(200, 80, 100, 80); // right to left: thickened vertically too
    for (int y : {49, 50, 51, 79, 80, 81}) EXPECT_GT(Inked(100, y, 200, y), 20) << y;
    for (int y : {48, 52, 78, 82}) EXPECT_EQ(Inked(100, y, 200, y), 0) << y;
    // Dashed: each copy has gaps.
    EXPECT_LT(Inked(100, 50, 200, 50), 101);
    // Width 2: two copies (offsets 1 and 0).
    Set_World_Line_Width(2);
    Draw_World_Line(300, 200, 300, 300); // steep: copies side by side
    EXPECT_GT(Inked(300, 200, 300, 300), 20);
    EXPECT_GT(Inked(301, 200, 301, 300), 20);
    EXPECT_EQ(Inked(299, 200, 299, 300), 0);
    // Width 0 draws nothing.
    Set_World_Line_Width(0);
    Draw_World_Line(400, 10, 500, 10);
    EXPECT_EQ(Inked(400, 10, 500, 10), 0);
}

TEST_F(Sketch, DotsAndBands) {
    Set_World_Line_Width(2);
    Draw_World_Dot(50, 300);
    EXPECT_EQ(Inked(45, 295, 55, 305), 1);
    Set_World_Line_Width(3);
    Draw_World_Dot(80, 300);
    EXPECT_TRUE(Ink(82, 300));
    EXPECT_FALSE(Ink(83, 300));
    // A vertical band of width 2 lies one unit either side of its line.
    Fill_World_Band(200, 300, 200, 340, 2, nullptr);
    for (int x : {199, 200, 201}) EXPECT_TRUE(Ink(x, 320)) << x;
    EXPECT_FALSE(Ink(198, 320));
    EXPECT_FALSE(Ink(202, 320));
}

TEST_F(Sketch, TextWidthsAndStateColours) {
    EXPECT_EQ(Text_Width_Styled("abc", 0), 24 + 3);
    EXPECT_EQ(Text_Width_Styled("abc", 0x10000), 24 + 5);
    Draw_State_Text(10, 400, "W", 0, 5);
    EXPECT_GT(Count(plat::Gfx_Rgb(-9)), 0);
}

TEST_F(Sketch, ZoomLeavesTheScreenAsItFoundIt) {
    Quick_Zoom_Rect(10, 10, 20, 20, 100, 100, 300, 200);
    EXPECT_EQ(Inked(0, 0, 400, 300), 0);
    EXPECT_EQ(plat::Gfx_Pixel(100, 100), screen);
}

struct DimCase {
    double length;
    const char *main, *raised;
};

TEST_F(Sketch, DimensionTextsInCentimetresAndMetres) {
    const DimCase cases[] = {{0.235, "23", "5"}, {0.238, "24", ""},  {1.235, "1.23", "5"},
                             {1.238, "1.24", ""}, {0.5, "50", ""},    {2.0, "2.00", ""},
                             {0.0125, "1", "5"}};
    for (const DimCase& c : cases) {
        char m[32], r[4];
        ASSERT_EQ(Dimension_Value_Texts(c.length, m, r), 1) << c.length;
        EXPECT_STREQ(m, c.main) << c.length;
        EXPECT_STREQ(r, c.raised) << c.length;
    }
    char m[32], r[4];
    EXPECT_EQ(Dimension_Value_Texts(0.004, m, r), 0);
    // Drawn: a line of 0.004 leaves the screen untouched, one of 0.235 m draws its line and text.
    Set_World_Transform(0, 0, 0, 1000, 1000); // a millimetre per pixel
    Draw_Dimension_Value(2, 0.1, 0.1, 0.104, 0.1, 0);
    EXPECT_EQ(Inked(0, 0, 639, 479), 0);
    Draw_Dimension_Value(2, 0.1, 0.1, 0.335, 0.1, 0);
    EXPECT_TRUE(Ink(100, 100));
    EXPECT_TRUE(Ink(95, 100));  // 5 pixels beyond each end
    EXPECT_TRUE(Ink(340, 100));
    EXPECT_TRUE(Ink(100, 95)); // extension line
    EXPECT_GT(Inked(190, 101, 250, 120), 10); // the text below the line
}

TEST_F(Sketch, ArrowHeadsAreCutToTheArrowAndTheAxisSymbolHasHeadsTenByEight) {
    Set_World_Transform(-100, -100, 0, 1, 1);
    Draw_World_Arrow(0, 0, 5, 0, 10, 8, 1); // shorter than its head: head as long as itself
    // Width cut to the length 5: the base runs from 97.5 to 102.5, rounded to 98 and 103.
    EXPECT_TRUE(Ink(100, 98));
    EXPECT_TRUE(Ink(100, 103));
    EXPECT_FALSE(Ink(100, 97));
    EXPECT_FALSE(Ink(100, 104));
    EXPECT_FALSE(Ink(99, 100)); // no shaft behind the start
    Set_World_Transform(0, 0, 0, 1, 1);
    Draw_Axis_Symbol(300, 300, "x", "y", 50, 40, 0, 1);
    // x arrow to (350, 300): head base at 340, 4 either side.
    EXPECT_TRUE(Ink(340, 296));
    EXPECT_TRUE(Ink(340, 304));
    EXPECT_FALSE(Ink(340, 305));
    EXPECT_FALSE(Ink(339, 302));
    EXPECT_TRUE(Ink(339, 300)); // the shaft
    // y arrow to (300, 340).
    EXPECT_TRUE(Ink(296, 330));
    EXPECT_TRUE(Ink(304, 330));
    EXPECT_FALSE(Ink(305, 330));
}

} // namespace
