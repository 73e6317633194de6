// The view window: fitting, the transforms with raster snapping and clipping, wheel zoom, the
// view ring, the zoom rectangle with its limit, and the view memory.
#include "kwint/app/kwviewwin.h"

#include <cmath>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/geometry/kwplane.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/input.h"

namespace {

class KwintViewWindow : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        View_Win() = View_Window();
        Camera() = Camera_State();
        Standard_View_State() = Standard_View();
        Plane_Raster() = Plane_Raster_Settings();
        Reset_Viewport_Stack();
        Set_Drawing_Area_Rect(0, 0, 409, 309);
        Set_View_Extents(-2, -2, 6, 6);
        Fit_View_Scale();
    }
};

TEST_F(KwintViewWindow, FitScaleOriginAndTheTransforms) {
    const View_Window& v = View_Win();
    // Usable 400 x 300 pixels for 8 x 8 m: the height decides, 300 / 8.
    EXPECT_DOUBLE_EQ(v.S, 37.5);
    EXPECT_EQ(v.ox, 204); EXPECT_EQ(v.oy, 154);
    EXPECT_DOUBLE_EQ(v.cx, 2); EXPECT_DOUBLE_EQ(v.cy, 2);
    int px, py;
    World_To_Pixel(0, 0, &px, &py);
    EXPECT_EQ(px, 129); EXPECT_EQ(py, 229);
    double x, y;
    Pixel_To_World(129, 229, &x, &y, 0);
    EXPECT_DOUBLE_EQ(x, 0); EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_NEAR(v.visible_width, 409 / 37.5, 1e-12);
    EXPECT_NEAR(v.visible_height, 309 / 37.5, 1e-12);
    EXPECT_DOUBLE_EQ(Length_To_Pixel(2), 75); EXPECT_DOUBLE_EQ(Pixel_To_Length(75), 2);
    // Far away the pixels stop at +-1 000 000 instead of overflowing.
    World_To_Pixel(1e9, -1e9, &px, &py);
    EXPECT_EQ(px, 1000000); EXPECT_EQ(py, 1000000);
    World_To_Pixel(-1e9, 1e9, &px, &py);
    EXPECT_EQ(px, -1000000); EXPECT_EQ(py, -1000000);
    double fx, fy;
    World_To_Pixel_Exact(1e9, 0, &fx, &fy);
    EXPECT_GT(fx, 1e10);
    // In plane editing the vertical axis is not flipped.
    Set_View_Mode(2);
    World_To_Pixel(0, 0, &px, &py);
    EXPECT_EQ(py, 154 - 75);
    Set_View_Mode(0);
}

TEST_F(KwintViewWindow, RasterSnappingToTheNearestLine) {
    const struct {
        double x, x0, dx, snapped;
    } cases[] = {
        {0.1, 0.8, 1, -0.2}, // the nearer line left of a positive origin
        {0.2, 0.3, 1, 0.3},
        {-0.6, 0, 0.5, -0.5},
        {-0.8, 0, 0.5, -1.0},
        {2.74, 0.5, 0.25, 2.75},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Snap_To_Raster(c.x, c.x0, c.dx), c.snapped, 1e-12) << c.x << " " << c.x0;
    Plane_Raster_Settings& r = Plane_Raster();
    r.snap = 1, r.dx = 1, r.x0 = 0.8, r.dy = 0.5, r.y0 = 0;
    int px, py;
    World_To_Pixel(0.1, 1.3, &px, &py);
    double x, y;
    Pixel_To_World(px, py, &x, &y, 1);
    EXPECT_NEAR(x, -0.2, 1e-12); EXPECT_NEAR(y, 1.5, 1e-12);
    Pixel_To_World(px, py, &x, &y, 0);
    EXPECT_NEAR(x, 0.1, 0.03);
}

// The plane's raster in plane editing: dotted lines from the first raster line at or left of
// (above) the area's edge, x0 - trunc((x0 - edge) / dx) dx, to the far edge.
TEST_F(KwintViewWindow, ThePlaneRasterLinesInPixels) {
    Set_View_Mode(2);
    Plane_Raster_Settings& r = Plane_Raster();
    const uint32_t raster = plat::Gfx_Rgb(Nearest_Color_Index(180, 150, 150));
    // Left edge x = 2 - 204 / 37.5 = -3.44: from x0 = 0.5 the first line is at -2.5, then every
    // metre to 6.5 (pixel 372; 7.5 lies beyond 409): pixel 204 + 37.5 (x - 2), truncated.
    r.shown = 1, r.dx = 1, r.x0 = 0.5, r.dy = 0;
    Redraw_Plane_View();
    {
        Snapshot png(dir + "/raster_x.png");
        ASSERT_TRUE(png.Ok());
        std::vector<int> columns;
        for (int x = 0; x <= 409; ++x)
            if (png.Count(raster, x, 0, x, 309) > 0) {
                columns.push_back(x);
                EXPECT_GT(png.Count(raster, x, 0, x, 309), 100) << x; // dotted: every other pixel
                EXPECT_LT(png.Count(raster, x, 0, x, 309), 220) << x;
            }
        EXPECT_EQ(columns, (std::vector<int>{35, 72, 110, 147, 185, 222, 260, 297, 335, 372}));
    }
    // Top edge y = 2 - 154 / 37.5 = -2.107 (not flipped in plane editing): from y0 = 0.25 in
    // steps of 0.5 the first row is at -1.75, pixel 154 + 37.5 (y - 2) = 13.375.
    r.dx = 0, r.dy = 0.5, r.y0 = 0.25;
    Redraw_Plane_View();
    {
        Snapshot png(dir + "/raster_y.png");
        ASSERT_TRUE(png.Ok());
        std::vector<int> rows;
        for (int y = 0; y <= 309; ++y)
            if (png.Count(raster, 0, y, 409, y) > 0) rows.push_back(y);
        std::vector<int> expected;
        for (double y = -1.75; 154 + 37.5 * (y - 2) <= 309; y += 0.5)
            expected.push_back(static_cast<int>(154 + 37.5 * (y - 2)));
        EXPECT_EQ(expected.front(), 13);
        EXPECT_EQ(rows, expected);
    }
    // Switched off: no raster.
    r.shown = 0;
    Redraw_Plane_View();
    Snapshot png(dir + "/raster_off.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Count(raster, 0, 0, 409, 309), 0);
    Set_View_Mode(0);
}

TEST_F(KwintViewWindow, TheWheelKeepsThePointUnderTheMouseAndZoomingOutRefits) {
    msStCu(300, 100);
    double mx, my;
    Pixel_To_World(300, 100, &mx, &my, 0);
    EXPECT_EQ(Wheel_Zoom(1), 1);
    EXPECT_DOUBLE_EQ(View_Win().Z, 1.6);
    double x, y;
    Pixel_To_World(300, 100, &x, &y, 0);
    EXPECT_NEAR(x, mx, 1e-12); EXPECT_NEAR(y, my, 1e-12);
    EXPECT_EQ(Wheel_Zoom(-1), 1);
    EXPECT_NEAR(View_Win().Z, 1.0, 1e-15);
    // From 1.0 outwards: 0.625 is below 1, the view is fitted again.
    View_Win().Z = 1.0;
    EXPECT_EQ(Wheel_Zoom(-1), 1);
    EXPECT_DOUBLE_EQ(View_Win().Z, 1.0);
    EXPECT_DOUBLE_EQ(View_Win().cx, 2);
    // Outside the area or without movement the event is not taken.
    msStCu(500, 100);
    EXPECT_EQ(Wheel_Zoom(1), 0);
    EXPECT_EQ(Wheel_Accept_Only(1), 0);
    msStCu(300, 100);
    EXPECT_EQ(Wheel_Zoom(0), 0);
    EXPECT_EQ(Wheel_Accept_Only(-1), 1);
    EXPECT_DOUBLE_EQ(View_Win().Z, 1.0);
    // The zoom buttons step about the middle of the area, whose point stays.
    Zoom_In_Step();
    EXPECT_DOUBLE_EQ(View_Win().Z, 1.6);
    EXPECT_DOUBLE_EQ(View_Win().cx, 2); EXPECT_DOUBLE_EQ(View_Win().cy, 2);
    Zoom_Out_Step();
    EXPECT_NEAR(View_Win().Z, 1.0, 1e-15);
    EXPECT_DOUBLE_EQ(View_Win().cx, 2);
}

TEST_F(KwintViewWindow, PanningKeepsThePointUnderTheMouse) {
    double x0, y0;
    Pixel_To_World(100, 100, &x0, &y0, 0);
    Script("press 100 100\nmouse 120 110\nmouse 140 120\nrelease 140 120\n");
    while (!M_LEFT)
        ASSERT_TRUE(Get_Mouse_Event() || !plat::Input_Exhausted());
    Reset_Services();
    Pan_View_By_Drag();
    double x, y;
    Pixel_To_World(140, 120, &x, &y, 0);
    EXPECT_NEAR(x, x0, 1e-12); EXPECT_NEAR(y, y0, 1e-12);
    // 40 pixels right and 20 down at 37.5 pixels per metre, the vertical axis flipped.
    EXPECT_NEAR(View_Win().cx, 2 - 40 / 37.5, 1e-12);
    EXPECT_NEAR(View_Win().cy, 2 + 20 / 37.5, 1e-12);
    EXPECT_DOUBLE_EQ(View_Win().Z, 1.0);
    EXPECT_GE(Service_Call_Count("Queue_Draw_Points"), 2);
}

TEST_F(KwintViewWindow, TheRingOfFiftyViews) {
    Reset_Services();
    Zoom_Back(); // nothing stored yet: no redraw
    EXPECT_EQ(Service_Call_Count("Queue_Draw_Points"), 0);
    for (int k = 1; k <= 51; ++k) {
        View_Win().Z = k;
        Push_View();
    }
    Zoom_Back();
    EXPECT_DOUBLE_EQ(View_Win().Z, 51);
    Zoom_Back();
    EXPECT_DOUBLE_EQ(View_Win().Z, 50);
    EXPECT_EQ(Service_Call_Count("Queue_Draw_Points"), 2);
    // Back over the 50 stored entries, then entry 0 a second time, then it stops.
    for (int k = 0; k < 48; ++k)
        Zoom_Back();
    EXPECT_DOUBLE_EQ(View_Win().Z, 2);
    Zoom_Back();
    EXPECT_DOUBLE_EQ(View_Win().Z, 51);
    View_Win().Z = 7;
    Zoom_Back();
    EXPECT_DOUBLE_EQ(View_Win().Z, 7);
}

TEST_F(KwintViewWindow, TheZoomRectangleAndItsLimit) {
    // 500 x 400 visible pixels: a rectangle of 2 x 1 pixels asks for min(250, 400) = 250.
    Set_Drawing_Area_Rect(0, 0, 500, 400);
    Set_View_Extents(0, 0, 10, 10);
    Fit_View_Scale();
    const int messages = plat::Message_Count();
    EXPECT_EQ(kwint::Zoom_To_Pixel_Rectangle(100, 100, 102, 101), 1);
    EXPECT_DOUBLE_EQ(View_Win().Z, 100.0);
    EXPECT_EQ(plat::Message_Count(), messages + 1);
    const std::string log = Log();
    EXPECT_NE(log.find("maximaler"), std::string::npos);
    EXPECT_NE(log.find("Zoom-Faktor"), std::string::npos);
    EXPECT_NE(log.find("erreicht."), std::string::npos);
    // A rectangle of half the area doubles the zoom about its middle; an empty one does nothing.
    Fit_View_Scale();
    double x1, y1, x2, y2;
    Pixel_To_World(0, 0, &x1, &y1, 0);
    Pixel_To_World(250, 200, &x2, &y2, 0);
    EXPECT_EQ(kwint::Zoom_To_Pixel_Rectangle(250, 200, 0, 0), 1);
    EXPECT_DOUBLE_EQ(View_Win().Z, 2.0);
    EXPECT_DOUBLE_EQ(View_Win().cx, (x1 + x2) / 2); EXPECT_DOUBLE_EQ(View_Win().cy, (y1 + y2) / 2);
    EXPECT_EQ(kwint::Zoom_To_Pixel_Rectangle(10, 10, 10, 200), 0);
    EXPECT_DOUBLE_EQ(View_Win().Z, 2.0);
    EXPECT_EQ(plat::Message_Count(), messages + 1);
}

TEST_F(KwintViewWindow, TheZoomCommandPushesFirstAndTakesTheDraggedRectangle) {
    Script("press 100 100\nmouse 150 120\nrelease 205 155\n");
    View_Win().Z = 1.0;
    Zoom_Rectangle();
    EXPECT_GT(View_Win().Z, 1.0);
    const double zoomed = View_Win().Z;
    EXPECT_NEAR(zoomed, std::min(409.0 / 105, 309.0 / 55), 1e-12);
    EXPECT_EQ(plat::Input_Cross_Cursor().on, 0);
    EXPECT_EQ(Message_Line_Text(), std::string());
    Zoom_Back();
    EXPECT_DOUBLE_EQ(View_Win().Z, 1.0);
    EXPECT_NE(zoomed, 1.0);
}

TEST_F(KwintViewWindow, TheViewMemoryOfTheSystemAndOfALoadCase) {
    Camera().E[0] = 4, Camera().E[1] = 5, Camera().E[2] = 6;
    Apply_View_Memory_Choice(1);
    EXPECT_EQ(Standard_View_State().set, 1);
    EXPECT_DOUBLE_EQ(Standard_View_State().S[1], 5);
    Camera().E[1] = 9;
    Apply_View_Memory_Choice(3); // back to the standard view
    EXPECT_DOUBLE_EQ(Camera().E[1], 5);
    // In the system display no load case has a slot.
    EXPECT_EQ(Current_View_Slot(1), nullptr);
    Apply_Loadcase_View();
    EXPECT_DOUBLE_EQ(Camera().E[1], 5);
}

} // namespace
