// The tool bar's scroll area and rotation buttons.
#include "talmurix/app/tlx_toolbar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/app/tests/tlx_graphwin_fixture.h"
#include "vemowin/gfx.h"

TEST_F(GraphicWindowTest, ARotationButtonHeld345MsTurnsFiveSteps) {
    SystemProps& s = display.system;
    struct { int32_t flags; float a, b, start, inclination, azimuth; } cases[] = {
        {0, -5, 0, 20, 20 - 25, 30},               // up: the elevation by -5 per step
        {0, 0, 5, 20, 20, 30 + 25},                // left: the azimuth by +5
        {Mapping_Flip_X, -5, 0, 20, 20 + 25, 30},  // mirrored x negates the elevation step
        {Mapping_Flip_Y, 0, 5, 20, 20, 30 - 25},   // mirrored y the azimuth step
        {0, 5, 0, 80, 90, 30},  // held longer than the way to the top: it stops there
    };
    for (auto& c : cases) {
        s.azimuth = 30, s.inclination = c.start;
        view->picture->mapping.flags = c.flags;
        Script("press 10 10\nsleep 345\nrelease 10 10\n");
        Get_Mouse_Event();
        Animate_Rotation(c.a, c.b);
        EXPECT_FLOAT_EQ(s.inclination, c.inclination) << c.a << " " << c.b;
        EXPECT_FLOAT_EQ(s.azimuth, c.azimuth) << c.a << " " << c.b;
        EXPECT_EQ(M_LEFT, 0);
    }
}

TEST(ScrollAreaFit, VirtualSizeAndOrigin) {
    const PixelRect view{100, 50, 1099, 650, 0};  // W = 999, H = 600
    struct { PixelRect picture; int width, height, margin; } cases[] = {
        {{0, 0, 1499, 799, 0}, 1600, 900, 150},     // wider than the view
        {{300, 100, 499, 299, 0}, 999 + 1 + 100, 600 + 2 + 100, 100},  // W - w odd: W + 2
        {{300, 100, 500, 300, 0}, 999 + 2 + 100, 600 + 1 + 100, 100},  // even: W + 1
    };
    for (auto& c : cases) {
        const Scroll_Fit f = Scroll_Area_Fit(c.picture, view);
        EXPECT_EQ(f.width, c.width) << c.picture.x1;
        EXPECT_EQ(f.height, c.height) << c.picture.x1;
        EXPECT_EQ(f.margin, c.margin) << c.picture.x1;
    }
    // The origin: the view's corner less the picture's left edge with the margin.
    const Scroll_Fit f = Scroll_Area_Fit({0, 0, 1499, 799, 0}, view);
    EXPECT_EQ(f.x, 100 + 150);
    EXPECT_EQ(f.y, 50 + 150);
}

TEST(ScrollAreaCallback, TypesSetThePositions) {
    Current_Graphic_View = nullptr;
    Scroll_Position = Scroll_State();
    EXPECT_EQ(Scroll_Area_Callback(1, 10, 20), 1);
    EXPECT_EQ(Scroll_Position.refX, 10);
    EXPECT_EQ(Scroll_Position.y, 20);
    EXPECT_EQ(Scroll_Area_Callback(2, 30, 40), 2);
    EXPECT_EQ(Scroll_Position.refX, 10);
    EXPECT_EQ(Scroll_Position.x, 30);
    EXPECT_EQ(Scroll_Area_Callback(0, 30, 40), 0);
    EXPECT_EQ(Scroll_Area_Callback(0, 31, 40), 0);
    EXPECT_EQ(Scroll_Position.x, 31);
    EXPECT_EQ(Scroll_Area_Callback(7, 0, 0), 7);
    EXPECT_EQ(Scroll_Position.x, 31);
}


namespace {
uint32_t Rgb_Of_Nearest(int r, int g, int b) {
    int R, G, B;
    pxQCR(Nearest_Color_Index(r, g, b), &R, &G, &B);
    return uint32_t(R) << 16 | uint32_t(G) << 8 | uint32_t(B);
}
} // namespace

// The frame sheet at 1024 x 768: the busy wheel's blue centre dot in the bottom right corner,
// the pick toggle's picture in its "on" and "off" palettes.
TEST_F(GraphicWindowTest, FrameSheetProbes) {
    Setup_Display();
    Build_Graphic_Window_Sheet();
    EXPECT_TRUE(Graphic_Window_Sheet_Defined());
    EXPECT_GT(Scroll_Area_Handle(), 0);
    EXPECT_GT(Pick_Toggle_Handle(), 0);
    EXPECT_EQ(plat::Gfx_Pixel(1015, 759), 0x0040DFu);  // (0, 64, 223)
    // The six tool-bar buttons: each one's frame corner at (1 + 37k, 5), the gap between two
    // buttons in the background.
    const uint32_t corner = plat::Gfx_Pixel(1, 5);
    for (int k = 1; k < 6; ++k) {
        EXPECT_EQ(plat::Gfx_Pixel(1 + 37 * k, 5), corner) << k;
        EXPECT_NE(plat::Gfx_Pixel(1 + 37 * k - 3, 5), corner) << k;
    }
    const PixelPoint& o = Screen_Layout.Pick_Button_Origin;
    Set_Object_Pick_Mode(1, 1);
    EXPECT_EQ(plat::Gfx_Pixel(o.x + 14, o.y + 15), Rgb_Of_Nearest(64, 192, 64));
    Set_Object_Pick_Mode(0, 1);
    EXPECT_EQ(plat::Gfx_Pixel(o.x + 14, o.y + 15), Rgb_Of_Nearest(128, 128, 128));
    // The picture's field is a colour of its palette.
    EXPECT_EQ(plat::Gfx_Pixel(o.x + 14 - 10, o.y + 15 + 8), Rgb_Of_Nearest(233, 231, 227));
    Close_Graphic_Window_Sheet();
    EXPECT_FALSE(Graphic_Window_Sheet_Defined());
    EXPECT_EQ(Scroll_Area_Handle(), -1);
}

namespace {
std::string Click_At(int x, int y, const char* between = "") {
    const std::string p = std::to_string(x) + " " + std::to_string(y);
    return "mouse " + p + "\npress " + p + "\n" + between + "release " + p + "\n";
}
} // namespace

TEST_F(GraphicWindowTest, TheButtonsOfTheFrameSheet) {
    PixelPoint o;
    Top_Bar_Button_Origin(&o, 0);
    const int E = o.y, F = Screen_Layout.Symbol_List_Origin.x;
    auto zoom = [&](int k) { return Click_At(F - 52 - 37 * k + 16, E + 2 + 16); };
    float whole[4], r[4];
    World(whole);

    // Zoom button 2 goes back to the window before; zoom button 1 to the whole picture.
    view->setWorldRect(10, 5, 30, 15);
    view->pushZoom(0, 0, 50, 20);
    Script(zoom(2));
    Run_Graphic_Window();
    World(r);
    EXPECT_NEAR(0.5f * (r[0] + r[2]), 25, 1e-3);
    EXPECT_NEAR(0.5f * (r[1] + r[3]), 10, 1e-3);
    EXPECT_NEAR(r[2] - r[0], 50, 1e-3);
    Viewer_Frame.currentLayer = &layer;
    Script(zoom(1));
    Run_Graphic_Window();
    World(r);
    EXPECT_NEAR(r[0], whole[0], 1e-3);
    EXPECT_NEAR(r[2], whole[2], 1e-3);

    // A rotation button held over 345 ms of script time: five steps of 5 degrees.
    Viewer_Frame.currentLayer = &layer;
    SystemProps& s = display.system;
    s.azimuth = 30, s.inclination = 20;
    view->picture->mapping.flags &= ~(Mapping_Flip_X | Mapping_Flip_Y);
    // (The exact count of steps is the rotation test's; here the window runs its sheet and the
    // view first, whose real time may end the pause sooner on a busy machine.)
    Script(Click_At(F - 50 + 5, E + 13 + 5, "sleep 345\n"));  // left: azimuth +5
    Run_Graphic_Window();
    EXPECT_GE(s.azimuth, 35);
    EXPECT_LE(s.azimuth, 55);
    EXPECT_FLOAT_EQ(std::fmod(s.azimuth, 5.0f), 0);
    EXPECT_FLOAT_EQ(s.inclination, 20);

    // Tool-bar button 4 asks for the print selection manager; button 6 opens the exit's
    // settings sheet (cancelled when nobody answers it), and the run ends with the script.
    Viewer_Frame.currentLayer = &layer;
    Script(Click_At(o.x + 37 * 3 + 16, o.y + 2 + 16));
    Run_Graphic_Window();
    EXPECT_EQ(Viewer_Frame.restartFlags, uint32_t(Restart_Print_Manager));
    Viewer_Frame.restartFlags = 0;
    Viewer_Frame.currentLayer = &layer;
    Script(Click_At(o.x + 37 * 5 + 16, o.y + 2 + 16) + "sleep 50\nmouse 1 1\n");
    Run_Graphic_Window();
    EXPECT_EQ(Viewer_Frame.currentLayer, nullptr);
    EXPECT_FALSE(Graphic_Window_Sheet_Defined());
}

TEST_F(GraphicWindowTest, ThePickToggleSwitchesPicking) {
    Set_Pick_Mode_Kind(1, 1, 3);
    Set_Object_Pick_Mode(0, 1);
    const PixelPoint& p = Screen_Layout.Pick_Button_Origin;
    Script(Click_At(p.x + 12, p.y + 12));
    Run_Graphic_Window();
    EXPECT_EQ(Pick_Flag(), 1);
    EXPECT_EQ(view->gridMode, 1);
}

// A picture off the middle of the view area (the view fills the ruler's viewport, 20 pixels
// short on the right): the origin worked out lies beyond the area's range, the area keeps a
// position within it, and fitting takes that position as the reference, so that the picture
// is not shifted and the world window stays.
TEST_F(GraphicWindowTest, FittingTheScrollAreaNeverShiftsThePicture) {
    Set_View_Viewport_Fct([](int* x0, int* y0, int* x1, int* y1) {
        const PixelRect& V = Screen_Layout.View_Area;
        *x0 = V.x0, *y0 = V.y0, *x1 = V.x1 - 20, *y1 = V.y1 - 20;
    });
    view->fitToViewport();
    view->fitOnce();
    Build_Graphic_Window_Sheet();
    ASSERT_GT(Scroll_Area_Handle(), 0);
    float before[4];
    World(before);
    Scroll_Position = Scroll_State();
    Fit_Scroll_Area();
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(Scroll_Area_Handle(), &x, &y);
    EXPECT_EQ(Scroll_Position.x, x);
    EXPECT_EQ(Scroll_Position.refX, x);
    EXPECT_EQ(Scroll_Position.y, y);
    EXPECT_EQ(Scroll_Position.refY, y);
    Scroll_Shift();
    float after[4];
    World(after);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(after[i], before[i]) << i;
    Close_Graphic_Window_Sheet();
}

namespace {
// The pictures' colours are drawn as they are (the screen holds more than 99 colours).
uint32_t Exact(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
} // namespace

// The installation's pictures become the faces of the tool-bar and zoom buttons, and the globe
// stands between the rotation buttons. Each probe is a pixel that the picture's script paints
// in one colour (tlxbuts2.py, tlxzoom.py, tlxrot3d.py: face origins at 37 j + 2, 2 of the
// picture, which lies at the buttons' frames); without the pictures the faces stay plain.
TEST_F(GraphicWindowTest, ThePicturesOfTheToolBarZoomAndRotationButtons) {
    PixelPoint o;
    Top_Bar_Button_Origin(&o, 0);
    const int E = o.y, F = Screen_Layout.Symbol_List_Origin.x;
    // Screen pixel of face point (a, b) of tool-bar button k (1..6) and of zoom button k (1..4).
    auto tool = [&](int k, int a, int b) {
        return plat::Gfx_Pixel(o.x + 37 * (k - 1) + 2 + a, o.y + 4 + b);
    };
    auto zoom = [&](int k, int a, int b) {
        return plat::Gfx_Pixel(F - 52 - 37 * k + 2 + a, E + 4 + b);
    };
    struct Probe {
        const char* what;
        bool zoomButton;
        int k, a, b;
        uint32_t colour;
    };
    const Probe probes[] = {
        {"1 contour band", false, 1, 7, 13, Exact(0, 64, 223)},
        {"2 printer paper", false, 2, 13, 7, Exact(255, 255, 255)},
        {"3 arrow", false, 3, 13, 10, Exact(0, 150, 0)},
        {"4 pencil", false, 4, 21, 10, Exact(239, 150, 0)},
        {"5 question mark", false, 5, 13, 5, Exact(0, 64, 223)},
        {"6 cross", false, 6, 13, 13, Exact(200, 0, 0)},
        {"zoom 1 frame", true, 1, 13, 13, Exact(120, 200, 255)},
        {"zoom 2 arrow", true, 2, 15, 13, Exact(0, 150, 0)},
        {"zoom 3 lens", true, 3, 12, 12, Exact(120, 200, 255)},
        {"zoom 4 tree", true, 4, 15, 13, Exact(0, 170, 0)},
    };
    for (const bool installed : {true, false}) {
        Viewer_Frame.programFolder = installed ? SUITE_SOURCE_DIR "/talmurix/data" : "";
        Setup_Display();
        Build_Graphic_Window_Sheet();
        const uint32_t background = plat::Gfx_Pixel(o.x + 37 - 3, 5);  // between two buttons
        for (const Probe& p : probes) {
            const uint32_t shown = p.zoomButton ? zoom(p.k, p.a, p.b) : tool(p.k, p.a, p.b);
            if (installed) {
                EXPECT_EQ(shown, p.colour) << p.what;
            } else {
                EXPECT_NE(shown, p.colour) << p.what;
            }
        }
        // The pictures' transparent grey shows the panel: a face corner.
        if (installed) {
            EXPECT_EQ(tool(1, 0, 0), background);
        }
        // The globe between the rotation buttons (picture point (11, 14)), its red corner
        // transparent.
        EXPECT_EQ(plat::Gfx_Pixel(F - 47 + 11, E + 14) == Exact(0, 127, 207), installed);
        EXPECT_EQ(plat::Gfx_Pixel(F - 47, E + 39), background);
        Close_Graphic_Window_Sheet();
    }
}
