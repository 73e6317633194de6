// Rulers: the strips of the chosen sides and ticks at round model values.
#include <gtest/gtest.h>

#include <cstdlib>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"

namespace {

// One model unit is 10 pixels from pixel 100 on.
int x_to_pixel(double x) { return int(100 + 10 * x); }
int y_to_pixel(double y) { return int(100 + 10 * y); }
double pixel_to_x(int p) { return (p - 100) / 10.0; }
double pixel_to_y(int p) { return (p - 100) / 10.0; }

class Lineal : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        white = Nearest_RGB_Color(255, 255, 255);
        strip = Nearest_RGB_Color(0, 255, 0);
        ticks = Nearest_RGB_Color(0, 0, 0);
        pxFgc(white);
        pxRect(0, 0, 499, 499);
    }
    void TearDown() override { Exit_Grafik_Mode(); }
    int white = 0, strip = 0, ticks = 0;
};

TEST_F(Lineal, TopRulerWithTicksEveryRoundValue) {
    Set_Lineal_Transform(x_to_pixel, y_to_pixel, pixel_to_x, pixel_to_y);
    Set_Lineal_Type(1);
    Set_Lineal_Color(strip, ticks, 4);
    Set_Lineal_Viewport(17, 80, 80, 320, 320);
    pxFgc(white);
    Draw_Lineal();
    EXPECT_EQ(pxQFgc(), white); // the drawing colour is given back
    EXPECT_EQ(plat::Gfx_Pixel(105, 85), plat::Gfx_Rgb(strip));
    // 10 pixels per unit: a tick of 1 unit (8 pixels or more) at every 10th pixel, 100 ... 300.
    for (int x : {100, 110, 200, 300}) EXPECT_EQ(plat::Gfx_Pixel(x, 99), plat::Gfx_Rgb(ticks)) << x;
    EXPECT_EQ(plat::Gfx_Pixel(105, 99), plat::Gfx_Rgb(strip));
    // Only the top side.
    EXPECT_EQ(plat::Gfx_Pixel(85, 200), plat::Gfx_Rgb(white));
    EXPECT_EQ(plat::Gfx_Pixel(200, 315), plat::Gfx_Rgb(white));
    Set_Lineal_Type(15);
    Draw_Lineal();
    EXPECT_EQ(plat::Gfx_Pixel(85, 200), plat::Gfx_Rgb(strip));
    EXPECT_EQ(plat::Gfx_Pixel(200, 315), plat::Gfx_Rgb(strip));
    EXPECT_EQ(plat::Gfx_Pixel(315, 200), plat::Gfx_Rgb(strip));
}

TEST_F(Lineal, CursorMarksFollowTheMouseBetweenTheRulers) {
    Set_Lineal_Transform(x_to_pixel, y_to_pixel, pixel_to_x, pixel_to_y);
    Set_Lineal_Type(5); // top and left
    Set_Lineal_Color(strip, ticks, 4);
    Set_Lineal_Viewport(17, 80, 80, 320, 320);
    Draw_Lineal();
    const uint32_t green = plat::Gfx_Rgb(strip), marked = green ^ 0xFFFFFFu;
    M_XPOS = 155, M_YPOS = 205;
    Lineal_Cursor(1);
    EXPECT_EQ(plat::Gfx_Pixel(155, 90), marked); // top ruler at the mouse's x
    EXPECT_EQ(plat::Gfx_Pixel(90, 205), marked); // left ruler at the mouse's y
    EXPECT_EQ(plat::Gfx_Pixel(156, 90), green);
    M_XPOS = 165;
    Lineal_Cursor(1);
    EXPECT_EQ(plat::Gfx_Pixel(155, 90), green); // the old mark is gone
    EXPECT_EQ(plat::Gfx_Pixel(165, 90), marked);
    // Outside the area between the rulers, and switched off: no marks.
    M_XPOS = 400;
    Lineal_Cursor(1);
    EXPECT_EQ(plat::Gfx_Pixel(165, 90), green);
    EXPECT_EQ(plat::Gfx_Pixel(90, 205), green);
    M_XPOS = 165;
    Lineal_Cursor(1);
    Lineal_Cursor(0);
    EXPECT_EQ(plat::Gfx_Pixel(165, 90), green);
    // Drawing the rulers again forgets the marks rather than taking away what is not there.
    Lineal_Cursor(1);
    Draw_Lineal();
    Lineal_Cursor(0);
    EXPECT_EQ(plat::Gfx_Pixel(165, 90), green);
}

TEST_F(Lineal, NothingWithoutATransform) {
    Set_Lineal_Transform(nullptr, nullptr, nullptr, nullptr);
    Set_Lineal_Type(15);
    Set_Lineal_Color(strip, ticks, 4);
    Set_Lineal_Viewport(17, 80, 80, 320, 320);
    Draw_Lineal();
    EXPECT_EQ(plat::Gfx_Pixel(85, 85), plat::Gfx_Rgb(white));
}

} // namespace
