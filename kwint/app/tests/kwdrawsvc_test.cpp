// The drawing services: tiny numbers, label boxes and thick and dashed lines by their pixels,
// the progress bars.
#include "kwint/app/kwdrawsvc.h"

#include "kwint/app/tests/kwint_fixture.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

class KwintDrawServices : public KwintTest {
  protected:
    void Clear() {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
};

TEST_F(KwintDrawServices, TinyNumbersBecomeZero) {
    const struct {
        double x, y;
    } cases[] = {{1e-21, 0}, {-1e-21, 0}, {-1e-20, -1e-20}, {1e-20, 1e-20}, {0.5, 0.5}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Zero_If_Tiny(c.x), c.y) << c.x;
}

TEST_F(KwintDrawServices, ALabelEndingAtItsPointAndOneCentredOnIt) {
    Clear();
    Pop_RFont(0x1002);
    const char* text = "2,50 kN"; // seven cells of the small font
    const int w = pxQTxX(text, -1);
    Push_RFont();
    const uint32_t white = 0xFFFFFF;
    Draw_Label_Box(100, 200, 1, 0, Nearest_RGB_Color(255, 255, 255), text);
    Draw_Label_Box(300, 200, 0, 1, Nearest_RGB_Color(255, 255, 255), text);
    Snapshot png(dir + "/labels.png");
    ASSERT_TRUE(png.Ok());
    const uint32_t ground = plat::Gfx_Rgb(Background_CI());
    // Factor 1: the text from 100 - w to 100, its box one pixel wider, base line at y + 4.
    int first = -1, last = -1;
    for (int x = 0; x < 200; ++x)
        if (png.Count(white, x, 190, x, 210) > 0) {
            if (first < 0) first = x;
            last = x;
        }
    EXPECT_GE(first, 100 - w);
    EXPECT_LT(last, 100);
    EXPECT_EQ(png.At(100 - w - 1, 204 - 7), ground);
    EXPECT_EQ(png.At(100 + 1, 204 + 1), ground);
    EXPECT_EQ(png.At(100 - w - 2, 204), 0u);
    EXPECT_EQ(png.At(100 + 2, 204), 0u);
    // Factor 0 and the vertical flag: centred on 300, base line at y.
    EXPECT_EQ(png.At(300 - w / 2 - 1, 200 - 7), ground);
    EXPECT_EQ(png.At(300 - w / 2 + w + 1, 200 + 1), ground);
    EXPECT_EQ(png.At(300 - w / 2 + w + 1, 200 + 2), 0u);
    EXPECT_GT(png.Count(white, 300 - w / 2, 190, 300 + w / 2, 200), 0);
}

TEST_F(KwintDrawServices, ThickAndDashedLines) {
    Clear();
    const int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    // Core 3, border 1: h = (1 - 3) / 2 = -1; the core covers offsets -1 .. 1, the border -2 .. 2.
    Draw_Thick_Line(50, 100, 150, 100, 3, 1, red, blue);
    // A 15-pixel line has room for one dash only (t = 0), 5 pixels to its side.
    Draw_Dashed_Offset_Line(50, 200, 65, 200, red);
    Draw_Dashed_Offset_Line(50, 300, 50, 300, red); // no length: nothing
    Snapshot png(dir + "/lines.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Count(0xFF0000, 48, 97, 152, 103), 103 * 3);
    EXPECT_EQ(png.At(100, 98), 0x0000FFu);
    EXPECT_EQ(png.At(100, 102), 0x0000FFu);
    EXPECT_EQ(png.At(100, 103), 0u);
    EXPECT_EQ(png.Count(0xFF0000, 40, 190, 80, 210), 7);
    EXPECT_EQ(png.Count(0xFF0000, 50, 205, 56, 205), 7);
    EXPECT_EQ(png.Count(0xFF0000, 40, 290, 60, 310), 0);
}

TEST_F(KwintDrawServices, TheCursorBoxShowsInPlaneEditingAndLeavesTheScreenAsItWas) {
    Clear();
    const int W = NPIXEL_X, area = 101 * 101;
    auto dark = [&](const char* name) {
        Snapshot png(dir + "/" + name);
        EXPECT_TRUE(png.Ok());
        return png.Ok() ? png.Count(0, W - 101, 46, W - 1, 146) : -1;
    };
    Show_Cursor_Position(); // the 3D view has none
    EXPECT_EQ(dark("none.png"), area);
    Set_View_Mode(2);
    Show_Cursor_Position();
    const int box = dark("box.png");
    EXPECT_LT(box, area / 4);
    // The position of a pixel in world coordinates: black digits on the box.
    Update_Cursor_Position(200, 200);
    const int with_values = dark("values.png");
    EXPECT_GT(with_values, box);
    Update_Cursor_Position(200, 200); // the same text: drawn once only
    EXPECT_EQ(dark("same.png"), with_values);
    Hide_Cursor_Position();
    EXPECT_EQ(dark("hidden.png"), area);
    Set_View_Mode(0);
}

TEST_F(KwintDrawServices, AProgressBarDrawsOnlyForward) {
    const int area = Init_View_Area(100, 100, 400, 200, 0, 0);
    ASSERT_GE(area, 0);
    Init_Progress_Bar(area, 2, 10.0, 20, 5, 5, Nearest_RGB_Color(0, 0, 255), Nearest_RGB_Color(200, 200, 200));
    Update_Progress_Bar(2, 5.0);
    EXPECT_EQ(Progress_Bar_Steps_Drawn(2), 10);
    Update_Progress_Bar(2, 3.0); // smaller than before: nothing
    EXPECT_EQ(Progress_Bar_Steps_Drawn(2), 10);
    Update_Progress_Bar(2, 10.0);
    EXPECT_EQ(Progress_Bar_Steps_Drawn(2), 20);
    Update_Progress_Bar(7, 10.0); // outside the slots
    EXPECT_EQ(Progress_Bar_Steps_Drawn(7), -1);
    Close_View_Area(area);
}

} // namespace
