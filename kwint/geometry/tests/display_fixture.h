// The line tests drawn in the view of a program class: the class's default display settings for
// each test (the settings before it kept and restored after it), and for the pictures a white
// headless frame at 100 pixels a metre, lines placed by pixels, colours counted in a rectangle.
#pragma once

#include <cstdint>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemowin/gfx.h"

template <int Program> class DisplayTest : public LineTest {
  protected:
    static constexpr uint32_t white = 0xFFFFFFu, black = 0;
    Display_Settings kept{};
    void SetUp() override {
        LineTest::SetUp();
        Application(Program);
        kept = Display();
        Display() = Display_Defaults();
    }
    void TearDown() override {
        Display() = kept;
        LineTest::TearDown();
    }
    // 400 usable pixels for 4 m, the marks of lines and points off, the frame white.
    static void Metre_In_Hundred_Pixels() {
        Set_Drawing_Area_Rect(0, 0, 409, 409);
        Set_View_Extents(0, 0, 4, 4);
        Fit_View_Scale();
        Show(0, 0);
        Clear();
    }
    // The display switches of the line marks and the point marks.
    static void Show(int line_marks, int point_marks) {
        Display().s[Disp_Mark_Line_Supports] = line_marks;
        Display().s[Disp_Mark_Point_Supports] = point_marks;
    }
    static void Clear() {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    static uint32_t Rgb(int r, int g, int b) { return plat::Gfx_Rgb(Nearest_RGB_Color(r, g, b)); }
    // A line of the model length from pixel (xa, ya) to (xb, yb).
    static Model_Line* Line_At_Pixels(double length, int xa, int ya, int xb, int yb) {
        Model_Point* a = Point(0, 0, 0);
        Model_Point* b = Point(length, 0, 0);
        Model_Line* l = Line(a, b);
        a->px = xa, a->py = ya, b->px = xb, b->py = yb;
        return l;
    }
    // The pixels of the rectangle of that colour, or with `other` of any other colour.
    static int Count(int x1, int y1, int x2, int y2, uint32_t colour, bool other = false) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += (plat::Gfx_Pixel(x, y) == colour) != other;
        return n;
    }
};
