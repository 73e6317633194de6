// The drawing view: full view, mapping, zoom limit, history, viewports and the picture of a
// drawing (pixels of the headless frame buffer).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/vemowin/gfx.h"
#include "platform/vemowin/input.h"
#include "platform/vemowin/ui.h"
#include "zepral/app/zep_frame.h"
#include "zepral/reader/zep_dxfread.h"
#include "zepral/view/zep_view.h"

namespace {

void Area_1024()
{
    Set_Dxf_Drawing_Area(4, 60, 1024 - 22, 768 - 42);
}

void Read_Text(const std::string& dxf)
{
    std::string path = std::string(SUITE_BINARY_DIR) + "/zepview_" + std::to_string(::getpid()) + ".dxf";
    {
        std::ofstream f(path, std::ios::binary);
        f << dxf;
    }
    Free_Dxf_Drawing();
    Set_Dxf_Display(0);
    Set_Dxf_Input(std::fopen(path.c_str(), "rb"), path);
    Set_Dxf_Log_Name("");
    Read_Dxf_File();
    std::remove(path.c_str());
}

TEST(DxfView, RectangleOfHundredByFifty)
{
    Area_1024();
    Set_World_Window(0, 0, 100, 50);
    Fit_View_To_Window();
    // W = 1002 - 4 - 9 = 989 pixels for the 110 units of the widened window.
    EXPECT_NEAR(Dxf_View.base, 989.0 / 110.0, 1e-12);
    EXPECT_NEAR(Dxf_View.base, 8.99091, 5e-6);
    EXPECT_EQ(World_Y_To_Pixel(0), 617);
    EXPECT_EQ(World_X_To_Pixel(0), 53);
    EXPECT_EQ(World_X_To_Pixel(100), 952);
    EXPECT_EQ(World_Y_To_Pixel(50), 168);
    double x, y;
    Screen_To_World(503, 393, &x, &y);  // the screen centre shows the middle
    EXPECT_DOUBLE_EQ(x, 50);
    EXPECT_DOUBLE_EQ(y, 25);
}

TEST(DxfView, WideDrawingInASquareAreaFollowsTheWidth)
{
    Set_Dxf_Drawing_Area(0, 0, 409, 409);
    Set_World_Window(0, 0, 400, 100);
    Fit_View_To_Window();
    EXPECT_NEAR(Dxf_View.base, 400.0 / 440.0, 1e-12);
    EXPECT_NEAR(Dxf_View.visible[0], 409 / Dxf_View.base, 1e-9);
}

TEST(DxfView, DrawingWithoutWidthOrHeightStillFits)
{
    Area_1024();
    const double spans[3][4] = {{5, 5, 5, 5}, {0, 0, 10, 0}, {0, 0, 0, 0}};
    for (const auto& s : spans) {
        Set_World_Window(s[0], s[1], s[2], s[3]);
        Fit_View_To_Window();
        EXPECT_TRUE(std::isfinite(Dxf_View.base) && Dxf_View.base > 0);
        EXPECT_GT(Dxf_View.world[2], Dxf_View.world[0]);
        EXPECT_GT(Dxf_View.world[3], Dxf_View.world[1]);
    }
    // A horizontal line of length 10 takes 10 as its height too.
    EXPECT_DOUBLE_EQ(Dxf_View.world[3] - Dxf_View.world[1], 1.1);
}

TEST(DxfView, FarPointsMapToTheLimit)
{
    Area_1024();
    Set_World_Window(0, 0, 100, 50);
    Fit_View_To_Window();
    EXPECT_EQ(World_X_To_Pixel(1e12), 1000000);
    EXPECT_EQ(World_X_To_Pixel(-1e12), -1000000);
    EXPECT_EQ(World_Y_To_Pixel(-1e300), 1000000);
    EXPECT_EQ(World_Y_To_Pixel(1e300), -1000000);
}

TEST(DxfView, TinyRectangleZoomsToHundredWithTheMessage)
{
    Init_Grafik_Mode();
    Area_1024();
    Set_World_Window(0, 0, 100, 50);
    Fit_View_To_Window();
    int boxes = plat::Message_Count();
    Zoom_To_Pixel_Rectangle(500, 400, 503, 402);  // far below 1/100 of the view both ways
    EXPECT_EQ(Dxf_View.zoom, 100.0);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    // A rectangle of a quarter of the view zooms 4 (against the full view).
    Fit_View_To_Window();
    Zoom_To_Pixel_Rectangle(4, 60, 4 + 998 / 4, 60 + 666 / 4);
    EXPECT_NEAR(Dxf_View.zoom, 4.0, 0.05);
    EXPECT_EQ(plat::Message_Count(), boxes + 1);
    // A rectangle without height changes nothing.
    double z = Dxf_View.zoom;
    Zoom_To_Pixel_Rectangle(10, 100, 300, 100);
    EXPECT_EQ(Dxf_View.zoom, z);
    Exit_Grafik_Mode();
}

TEST(DxfView, FiftyZoomsThenFiftyOneBacks)
{
    Zoom_History = ZoomHistory();
    // 60 views stored: the ring keeps the last 50 (views 11 to 60).
    for (int i = 1; i <= 60; ++i) {
        Dxf_View.zoom = i;
        Dxf_View.centre[0] = 10.0 * i;
        Dxf_View.centre[1] = -1.0 * i;
        Push_Zoom_History();
    }
    Dxf_View.zoom = 999;
    for (int k = 0; k < 50; ++k) {
        Dxf_Zoom_Back();
        EXPECT_EQ(Dxf_View.zoom, 60 - k) << k;
        EXPECT_EQ(Dxf_View.centre[0], 10.0 * (60 - k));
    }
    Dxf_Zoom_Back();  // the 51st: nothing left
    EXPECT_EQ(Dxf_View.zoom, 11);
    // Exactly 50 views: the same.
    Zoom_History = ZoomHistory();
    for (int i = 1; i <= 50; ++i) {
        Dxf_View.zoom = i;
        Push_Zoom_History();
    }
    for (int k = 0; k < 50; ++k) Dxf_Zoom_Back();
    EXPECT_EQ(Dxf_View.zoom, 1);
    Dxf_Zoom_Back();
    EXPECT_EQ(Dxf_View.zoom, 1);
}

TEST(DxfView, ThirtyFourthPushOverflows)
{
    Dxf_Reset_Viewports();
    testing::internal::CaptureStdout();
    for (int i = 0; i < 32; ++i) Dxf_Push_Viewport(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Viewport_Stack.count, 33);
    testing::internal::CaptureStdout();
    Dxf_Push_Viewport(1);  // the 34th entry
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ViewPort Stack-Overflow\n");
    EXPECT_EQ(Viewport_Stack.count, 33);
    EXPECT_EQ(Viewport_Stack.kind[32], 2);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 34; ++i) Dxf_Pop_Viewport();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ViewPort Stack-Underflow\n");
}

uint32_t Rgb_Of(int r, int g, int b) { return plat::Gfx_Rgb(Nearest_RGB_Color(r, g, b)); }

TEST(DxfView, PictureOfARectangleOfColourOne)
{
    int w = NPIXEL_X, h = NPIXEL_Y;
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
    Init_Grafik_Mode();
    Init_Dxf_Colours();
    Read_Text("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nR\n62\n1\n70\n0\n0\nENDTAB\n"
              "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\nR\n70\n1\n10\n0\n20\n0\n10\n100\n20\n0\n"
              "10\n100\n20\n50\n10\n0\n20\n50\n0\nENDSEC\n0\nEOF\n");
    Area_1024();
    Fit_View_To_Window();
    Redraw_Dxf_View();
    plat::Gfx_Write_Png(testing::TempDir() + "zepral_rectangle.png");
    const uint32_t edge = Rgb_Of(0, 0, 255), paper = Rgb_Of(255, 251, 240);
    for (int x = 53; x <= 952; x += 9) {
        EXPECT_EQ(plat::Gfx_Pixel(x, 617), edge) << x;
        EXPECT_EQ(plat::Gfx_Pixel(x, 168), edge) << x;
    }
    EXPECT_EQ(plat::Gfx_Pixel(952, 617), edge);
    EXPECT_EQ(plat::Gfx_Pixel(53, 400), edge);
    EXPECT_EQ(plat::Gfx_Pixel(953, 617), paper);
    EXPECT_EQ(plat::Gfx_Pixel(52, 617), paper);
    EXPECT_EQ(plat::Gfx_Pixel(500, 400), paper);
    EXPECT_EQ(plat::Gfx_Pixel(500, 618), paper);
    Exit_Grafik_Mode();
    NPIXEL_X = w;
    NPIXEL_Y = h;
}

TEST(DxfView, NestedInsertLandsWhereItsTransformPutsIt)
{
    // Innen (base 1, 1) scaled 2 and turned 90 degrees at (20, 0) in Aussen, which stands
    // scaled 0.5 at (100, 100): the line (1, 1)-(5, 1) of Innen lands on (110, 100)-(110, 104).
    int w = NPIXEL_X, h = NPIXEL_Y;
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
    Init_Grafik_Mode();
    Init_Dxf_Colours();
    Read_Text("0\nSECTION\n2\nBLOCKS\n"
              "0\nBLOCK\n2\nInnen\n70\n0\n10\n1\n20\n1\n30\n0\n0\nLINE\n62\n2\n10\n1\n20\n1\n11\n5\n21\n1\n0\nENDBLK\n"
              "0\nBLOCK\n2\nAussen\n70\n0\n10\n0\n20\n0\n30\n0\n"
              "0\nINSERT\n2\nInnen\n10\n20\n20\n0\n41\n2\n42\n2\n43\n2\n50\n90\n0\nENDBLK\n0\nENDSEC\n"
              "0\nSECTION\n2\nENTITIES\n0\nPOINT\n62\n1\n10\n100\n20\n98\n"
              "0\nINSERT\n2\nAussen\n10\n100\n20\n100\n41\n0.5\n42\n0.5\n43\n0.5\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(Dxf_Model.min[0], 100);  // from the point, the first entity
    EXPECT_EQ(Dxf_Model.min[1], 98);
    EXPECT_EQ(Dxf_Model.max[0], 110);
    EXPECT_EQ(Dxf_Model.max[1], 104);
    Area_1024();
    Set_World_Window(100, 98, 112, 104);  // the view around the insert alone
    Fit_View_To_Window();
    Redraw_Dxf_View();
    const uint32_t red = Rgb_Of(255, 0, 0), paper = Rgb_Of(255, 251, 240);
    int x = World_X_To_Pixel(110);
    for (double y = 100.2; y < 104; y += 0.5) EXPECT_EQ(plat::Gfx_Pixel(x, World_Y_To_Pixel(y)), red) << y;
    EXPECT_EQ(plat::Gfx_Pixel(x, World_Y_To_Pixel(99.5)), paper);
    EXPECT_EQ(plat::Gfx_Pixel(World_X_To_Pixel(109), World_Y_To_Pixel(102)), paper);
    Exit_Grafik_Mode();
    NPIXEL_X = w;
    NPIXEL_Y = h;
}

TEST(DxfView, DraggedRectangleZoomsAndZoomBackReturns)
{
    Init_Grafik_Mode();
    Area_1024();
    Set_World_Window(0, 0, 100, 50);
    Fit_View_To_Window();
    Zoom_History = ZoomHistory();
    double x0, y0, x1, y1;
    Screen_To_World(200, 200, &x0, &y0);
    Screen_To_World(300, 260, &x1, &y1);
    plat::Input_Push_Mouse(QRN_EV_LEFT_DOWN, 200, 200);
    plat::Input_Push_Mouse(QRN_EV_MOUSE_MOVE, 250, 230);
    plat::Input_Push_Mouse(QRN_EV_MOUSE_MOVE, 300, 260);
    plat::Input_Push_Mouse(QRN_EV_LEFT_UP, 300, 260);
    Dxf_Zoom_Rectangle();
    // 100 x 60 pixels of the full view: the smaller factor of the two directions.
    double zx = Dxf_View.visible[0] / (x1 - x0), zy = Dxf_View.visible[1] / (y0 - y1);
    EXPECT_NEAR(Dxf_View.zoom, std::min(zx, zy), 1e-9);
    EXPECT_NEAR(Dxf_View.centre[0], (x0 + x1) / 2, 1e-9);
    EXPECT_NEAR(Dxf_View.centre[1], (y0 + y1) / 2, 1e-9);
    EXPECT_EQ(Zoom_History.count, 1);
    Dxf_Zoom_Back();
    EXPECT_EQ(Dxf_View.zoom, 1);
    EXPECT_DOUBLE_EQ(Dxf_View.centre[0], 50);
    Exit_Grafik_Mode();
}

}  // namespace
