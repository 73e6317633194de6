// The hatch lines of positions: the depth clipping against the interpolation by hand, the
// screen drawing by its pixels (the line's colour, red while selected, the dot pattern 0x5555
// of a system position while a load case is shown), the partial redraw after a deselection
// that leaves everything outside the lines' box untouched, the pick distance of 3 pixels,
// nothing in plane editing, the records of both kinds of drawing as text and rendered by the
// list printer, and the palette cells of the hatching panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwiconmask.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/modelling/kwareaitem.h"
#include "kwint/modelling/kwhatch.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

class Hatching : public AreaTest {
  protected:
    Model_Area* position = nullptr;
    Display_Settings kept;
    void SetUp() override {
        AreaTest::SetUp();
        Init_Area_Items();
        kept = Display();
        Display().s[Disp_Area_Hatching] = 1;
        Display().s[Disp_Select_Positions] = 1;
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        View_Window& v = View_Win();
        v.Z = 1, v.S = 100, v.cx = 0, v.cy = 0, v.ox = 100, v.oy = 300;
        Free_Draw_Queue();
        position = New_Area(Area_Position);
        position->plane = deck;
        colour = Nearest_Color_Index(0, 160, 255);
    }
    void TearDown() override {
        Free_All_Area_Items();
        Free_Draw_Queue();
        Display() = kept;
        AreaTest::TearDown();
    }
    int colour = 0;
    // A hatch line in view coordinates (x, y, depth) from a to b of the position.
    Area_Item* Item(double x1, double y1, double d1, double x2, double y2, double d2) {
        Area_Item* it = New_Area_Item(colour, 0, 0, 0, 0, position);
        if (!position->items) position->items = it;
        ++position->item_count;
        it->start[0] = x1, it->start[1] = y1, it->start[2] = d1;
        it->end[0] = x2, it->end[1] = y2, it->end[2] = d2;
        return it;
    }
    static uint32_t Rgb(int index) {
        int r, g, b;
        pxQCR(index, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
    // The screen cleared to white, the hatch lines queued and drawn.
    void Redraw() {
        Push_Viewport(Viewport_Drawing_Area);
        pxFgc(Nearest_Color_Index(255, 255, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Free_Draw_Queue();
        Draw_Area_Item_List(1);
        Flush_Draw_Queue(nullptr);
        Pop_Viewport();
    }
    static uint32_t At(int x, int y) { return plat::Gfx_Pixel(x, y) & 0xFFFFFF; }
};

// Depth 0 .. 10: a line from depth -2 to 8 starts at the limit 0, a fifth along; lines wholly
// below 0 or above 10 are invisible, one lying at a limit stays; a line within stays whole.
TEST_F(Hatching, DepthClipping) {
    Area_Item* crossing = Item(0, 0, -2, 4, 2, 8);
    Area_Item* below = Item(0, 0, -2, 1, 1, -0.5);
    Area_Item* above = Item(0, 0, 10.5, 1, 1, 12);
    Area_Item* at_limit = Item(0, 0, 10, 1, 1, 10);
    Area_Item* touching = Item(0, 0, -2, 1, 1, 0);
    Area_Item* inside = Item(0, 0, 1, 1, 1, 9);
    Area_Item* far_end = Item(0, 0, 5, 2, 0, 15);
    Clip_Area_Items(0, 10);
    EXPECT_EQ(crossing->visible, 1);
    EXPECT_DOUBLE_EQ(crossing->clipped_start[0], 0.8); // t = (0 + 2) / 10 = 0.2 of (4, 2)
    EXPECT_DOUBLE_EQ(crossing->clipped_start[1], 0.4);
    EXPECT_DOUBLE_EQ(crossing->clipped_start[2], 0);
    EXPECT_DOUBLE_EQ(crossing->clipped_end[0], 4);
    EXPECT_EQ(below->visible, 0);
    EXPECT_EQ(above->visible, 0);
    EXPECT_EQ(at_limit->visible, 1);
    EXPECT_EQ(touching->visible, 1);
    EXPECT_DOUBLE_EQ(touching->clipped_start[0], 1); // all but its end point cut away
    EXPECT_DOUBLE_EQ(touching->clipped_start[2], 0);
    EXPECT_EQ(inside->visible, 1);
    EXPECT_DOUBLE_EQ(inside->clipped_start[2], 1);
    EXPECT_DOUBLE_EQ(far_end->clipped_end[0], 1); // t = 5 / 10 of 2
    EXPECT_DOUBLE_EQ(far_end->clipped_end[2], 10);
}

// Drawn from the near limit on: pixels before the clipped start stay white.
TEST_F(Hatching, ACrossingLineIsDrawnFromTheLimitOn) {
    Item(0, 0, -2, 4, 0, 8); // y = 0: pixel row 300, x 100 .. 500; clipped from x = 0.8 (180)
    Clip_Area_Items(0, 10);
    Redraw();
    EXPECT_EQ(At(150, 300), 0xFFFFFFu);
    EXPECT_EQ(At(190, 300), Rgb(colour));
    EXPECT_EQ(At(450, 300), Rgb(colour));
}

// Its colour, red while the position is selected, and the dots of a system position while a
// load case is shown; a position of another load case is not drawn.
TEST_F(Hatching, ColourSelectionAndLayers) {
    Item(0, 0, 1, 2, 0, 1);
    Clip_Area_Items(0, 10);
    Redraw();
    int on = 0;
    for (int x = 110; x < 290; ++x)
        on += At(x, 300) == Rgb(colour);
    EXPECT_EQ(on, 180);
    Toggle_Area_Selection(position);
    Redraw();
    const uint32_t red = Rgb(Nearest_Color_Index(255, 0, 0));
    EXPECT_EQ(At(200, 300), red);
    Toggle_Area_Selection(position);
    Chooser().load_image_key = 7;
    Redraw();
    on = 0;
    for (int x = 110; x < 290; ++x)
        on += At(x, 300) == Rgb(colour);
    EXPECT_EQ(on, 90); // every other pixel of 0x5555
    EXPECT_NE(At(150, 300), At(151, 300));
    position->load_case = 3;
    Redraw();
    EXPECT_EQ(At(200, 300), 0xFFFFFFu);
    position->load_case = 7;
    Redraw();
    EXPECT_EQ(At(200, 300), Rgb(colour)); // its own layer: solid
    EXPECT_EQ(At(201, 300), Rgb(colour));
}

// Deselecting redraws only the box of the position's lines (widened by 4 pixels): a mark
// outside it stays, the line turns from red back to its colour.
TEST_F(Hatching, DeselectingRedrawsOnlyTheBoxOfItsLines) {
    Item(0, 0, 1, 2, 0, 1);
    Item(0, 0.5, 1, 2, 0.5, 1);
    Clip_Area_Items(0, 10);
    Toggle_Area_Selection(position);
    Redraw();
    const uint32_t red = Rgb(Nearest_Color_Index(255, 0, 0));
    ASSERT_EQ(At(200, 250), red);
    const int mark = Nearest_Color_Index(0, 0, 0);
    Push_Viewport(Viewport_Screen);
    pxFgc(mark);
    pxRect(400, 240, 410, 260); // beside the box (100 .. 300 wide, 4 pixels more)
    pxRect(200, 270, 210, 280); // inside it, between the lines: painted over by nothing
    Pop_Viewport();
    Toggle_Area_Selection(position); // deselect: Refresh_Area_Items
    EXPECT_EQ(At(200, 250), Rgb(colour));
    EXPECT_EQ(At(200, 300), Rgb(colour));
    EXPECT_EQ(At(405, 250), Rgb(mark));
}

// 3 pixels beside the line a click toggles the position's selection, 4 pixels beside it does
// not; the pick tree hands the click to the line.
TEST_F(Hatching, PickWithinThreePixels) {
    Area_Item* it = Item(0, 0, 1, 2, 0, 1); // pixels (100, 300) .. (300, 300)
    Clip_Area_Items(0, 10);
    Redraw();
    EXPECT_EQ(Pick_Area_Item(it, 1, 200, 304), 0);
    EXPECT_EQ(position->selection, nullptr);
    EXPECT_EQ(Pick_Area_Item(it, 1, 200, 303), 1);
    EXPECT_NE(position->selection, nullptr);
    EXPECT_EQ(Pick_Area_Item(it, 1, 200, 297), 1);
    EXPECT_EQ(position->selection, nullptr);
    EXPECT_EQ(Pick_Area_Item(it, 2, 200, 300), 0); // no click
    Display().s[Disp_Select_Positions] = 0;
    EXPECT_EQ(Pick_Area_Item(it, 1, 200, 300), 0);
    Display().s[Disp_Select_Positions] = 1;
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Area_Item_List(1);
    EXPECT_NE(Pick_Object_At(150, 302), 0);
    EXPECT_NE(position->selection, nullptr);
    EXPECT_EQ(Pick_Object_At(150, 304), 0);
}

// Plane editing: nothing drawn, picked, queued or written.
TEST_F(Hatching, NothingInPlaneEditing) {
    Area_Item* it = Item(0, 0, 1, 2, 0, 1);
    Clip_Area_Items(0, 10);
    Set_View_Mode(2);
    Free_Draw_Queue();
    Draw_Area_Item_List(1);
    Queue_Draw_Area_Items(nullptr);
    EXPECT_EQ(Draw_Queue_Size(), 0);
    EXPECT_EQ(Pick_Area_Item(it, 1, 200, 300), 0);
    FILE* f = std::fopen("plot.txt", "wb");
    Plot_Area_Item(it, f);
    std::fclose(f);
    EXPECT_EQ(Geo_Read_Text("plot.txt"), "");
    Set_View_Mode(0);
}

// The records of both kinds of drawing as they stand, then a drawing of each rendered by the
// list printer: the hatch line leaves its colour (the system drawing) and dark dashes (the
// loaded drawing) on the page.
TEST_F(Hatching, PrintRecordsOfBothDrawings) {
    colour = Nearest_Color_Index(255, 0, 0);
    Area_Item* it = Item(0.5, 1, 1, 3.5, 1, 1);
    const int kept_target = Plot_Target();
    auto plotted = [&](int target) {
        Plot_Target() = target;
        FILE* f = std::fopen("plot.txt", "wb");
        Plot_Area_Item(it, f);
        std::fclose(f);
        return Geo_Read_Text("plot.txt");
    };
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    const std::string system = plotted(Plot_Overview);
    EXPECT_EQ(system, "6 0.01\n61\n50 " + std::to_string(r) + " " + std::to_string(g) + " " +
                          std::to_string(b) +
                          "\n59\n36 2 1 4 0\n60\n1 0.500000 1.000000 3.500000 1.000000\n61\n50 0 "
                          "0 0\n59\n36 0 0\n60\n");
    const std::string unloaded = plotted(Plot_Loaded_Objects);
    EXPECT_EQ(unloaded, "6 0.01\n36 2 1 10 0\n1 0.500000 1.000000 3.500000 1.000000\n36 0 0\n");
    Mark_Area_Has_Loads(position);
    EXPECT_EQ(plotted(Plot_Loaded_Objects), "6 0.01\n1 0.500000 1.000000 3.500000 1.000000\n");
    Plot_Target() = kept_target;
    // Rendered by the list printer, each drawing on a page of its own, beside a solid line:
    // the dashes of the unloaded position (one on, ten off) darken far fewer pixels.
    auto dark_pixels = [&](const std::string& records, const std::string& name) {
        const std::string list = dir + "/" + name + ".OLI";
        Geo_Write_Text(list, "#SETFLAGS\n 0\n\n#SHOWGRAFIC\n1 0 0\n Schraffur\n0 0 0\n160000\n "
                             "0.000000 4.000000 0.000000 2.000000\n" +
                                 records + "0\n\n");
        const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) +
                                "/kwint/data/symbols " + std::string(SUITE_BINARY_DIR) +
                                "/platform/oliprint";
        EXPECT_EQ(std::system((run + " --page 1 " + list + " " + dir + "/" + name +
                               ".png > out.log 2>&1")
                                  .c_str()),
                  0)
            << Geo_Read_Text("out.log");
        Snapshot page(dir + "/" + name + ".png", Snapshot::ReadPng{});
        EXPECT_TRUE(page.Ok());
        int dark = 0;
        if (!page.Ok()) return dark;
        // Below the title, above the page footer: the drawing alone.
        for (int y = 65; y < 850; ++y)
            for (int x = 0; x < 630; ++x) {
                const uint32_t c = page.At(x, y);
                if ((c >> 16 & 255) < 230 || (c >> 8 & 255) < 230 || (c & 255) < 230) ++dark;
            }
        return dark;
    };
    const int solid = dark_pixels("6 0.01\n1 0.500000 1.000000 3.500000 1.000000\n", "SOLID");
    const int sys = dark_pixels(system, "SYS");
    const int load = dark_pixels(unloaded, "LOAD");
    EXPECT_GT(solid, 40);
    EXPECT_GT(sys, 3);
    EXPECT_GT(load, 3);
    EXPECT_LT(load, solid / 3);
    EXPECT_LT(sys, solid);
}

// The 40 cells at 251 + 25 column, 68 + 25 row in their colours, the current one framed twice;
// a click takes the cell under the mouse, a click between the cells changes nothing.
TEST_F(Hatching, PaletteCells) {
    const int x = 100, y = 100;
    const int current = Hatch_Palette_Colour(6, 3); // (192, 199, 160), the default
    int r, g, b;
    Hatch_Palette_RGB(6, 3, &r, &g, &b);
    EXPECT_EQ(r, 192);
    EXPECT_EQ(g, 199);
    EXPECT_EQ(b, 160);
    Push_Viewport(Viewport_Screen);
    Draw_Hatching_Panel(x, y, current);
    Pop_Viewport();
    for (int c = 0; c < 8; ++c)
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(At(x + 251 + 25 * c + 11, y + 68 + 25 * row + 11),
                      Rgb(Hatch_Palette_Colour(c, row)))
                << c << " " << row;
    const int cx = x + 251 + 25 * 6, cy = y + 68 + 25 * 3;
    EXPECT_EQ(At(cx - 1, cy + 10), 0u);
    EXPECT_EQ(At(cx - 2, cy + 10), 0u);
    EXPECT_EQ(At(cx + 22, cy + 10), 0u);
    EXPECT_EQ(At(cx + 23, cy + 10), 0u);
    EXPECT_NE(At(x + 251 - 1, y + 68 + 10), 0u); // the first cell is not framed
    int chosen = current;
    M_XPOS = x + 251 + 25 * 2 + 5, M_YPOS = y + 68 + 25 * 4 + 5;
    Push_Viewport(Viewport_Screen);
    EXPECT_EQ(Click_Hatch_Colour(x, y, &chosen), 1);
    EXPECT_EQ(chosen, Hatch_Palette_Colour(2, 4));
    EXPECT_NE(At(cx - 1, cy + 10), 0u); // the old frame gone
    EXPECT_EQ(At(x + 251 + 50 - 1, y + 68 + 100 + 10), 0u);
    M_XPOS = x + 251 + 25 * 3 + 23; // between two cells
    EXPECT_EQ(Click_Hatch_Colour(x, y, &chosen), 0);
    M_XPOS = x + 251 + 25 * 8 + 2; // beside the last column
    EXPECT_EQ(Click_Hatch_Colour(x, y, &chosen), 0);
    Pop_Viewport();
    EXPECT_EQ(chosen, Hatch_Palette_Colour(2, 4));
}

// A position of the deck hatched every metre: four lines each way across the 4 m square, in
// global coordinates on its boundary, projected by the camera looking down and all visible.
TEST_F(Hatching, APositionHatchedProjectedAndDrawn) {
    Delete_All_Areas();
    position = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    deck->hatch.spacing_x = deck->hatch.spacing_y = 1.0;
    deck->hatch.colour = colour;
    Activate_Area_Plane(position);
    Reactivate_Plane_After_Undo(deck); // the plane being edited
    Build_Area_Item_List(deck);
    ASSERT_EQ(position->item_count, 8);
    ASSERT_EQ(Count_Area_Items(), 8);
    int horizontal = 0, vertical = 0;
    Area_Item* it = position->items;
    for (int k = 0; k < 8; ++k, it = it->next) {
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->needs_global, 0);
        EXPECT_EQ(it->area, position);
        EXPECT_NEAR(it->global_start[2], 0, 1e-12);
        const double dx = std::fabs(it->global_end[0] - it->global_start[0]);
        const double dy = std::fabs(it->global_end[1] - it->global_start[1]);
        if (dy < 1e-9 && std::fabs(dx - 4) < 1e-6) ++horizontal;
        if (dx < 1e-9 && std::fabs(dy - 4) < 1e-6) ++vertical;
    }
    EXPECT_EQ(horizontal, 4);
    EXPECT_EQ(vertical, 4);
    // The camera above the middle of the square, looking down the global Z axis (down is +Z):
    // every depth of the flat model lies at both limits, and every line stays visible.
    Set_View_Mode(0); // back in the 3D view
    Camera_State& c = Camera();
    c.T[0] = 2, c.T[1] = 2, c.T[2] = 0;
    c.E[0] = 2, c.E[1] = 1.999, c.E[2] = -50;
    Setup_3D_Camera();
    for (Area_Item* i = First_Area_Item(); i; i = i->next)
        EXPECT_EQ(i->visible, 1);
    Redraw();
    EXPECT_EQ(Draw_Queue_Size(), 8);
    int coloured = 0;
    for (int y = 0; y < NPIXEL_Y; y += 2)
        for (int x = 0; x < NPIXEL_X; x += 2)
            coloured += At(x, y) == Rgb(colour);
    EXPECT_GT(coloured, 50);
}

// Into the icon: the outline layer gets the line; on the screen nothing is drawn.
TEST_F(Hatching, IntoTheIconMask) {
    Area_Item* it = Item(0, 2, 1, 4, 2, 1);
    const int kept_target = Plot_Target();
    Plot_Target() = Plot_Icon;
    Init_Icon_Mask(0, 4, 0, 4, 0, 2);
    Plot_Area_Item(it, nullptr);
    const uint16_t* layer = Icon_Mask_Layer(Mask_Outline);
    ASSERT_NE(layer, nullptr);
    int bits = 0, rows = 0;
    for (int r = 0; r < Mask_Size; ++r) {
        int in_row = 0;
        for (int w = 0; w < 4; ++w)
            for (int b = 0; b < 16; ++b)
                in_row += (layer[r * 4 + w] >> b) & 1;
        bits += in_row;
        rows += in_row > 0;
    }
    EXPECT_GT(bits, 30);
    EXPECT_EQ(rows, 1);
    Write_Icon_Mask("QUAD");
    Plot_Target() = kept_target;
}

// The search animation draws by exclusive-or, so the screen is as it was afterwards; a pressed
// button ends it at once.
TEST_F(Hatching, FlashingLeavesTheScreenAsItWas) {
    position->visible = 1;
    Item(0, 0, 1, 2, 0, 1);
    Clip_Area_Items(0, 10);
    Redraw();
    uint32_t before[200];
    for (int x = 0; x < 200; ++x)
        before[x] = At(100 + x, 300);
    Flash_Area_Items(position);
    for (int x = 0; x < 200; ++x)
        EXPECT_EQ(At(100 + x, 300), before[x]) << x;
    Script("press 10 10\n");
    Flash_Area_Items(position);
    Wait_For_Button_Release();
}

// The panel in the plane-properties sheet: a click on a cell takes its colour, a click between
// the cells changes nothing; OK stores the colour in the plane.
TEST_F(Hatching, ThePanelInThePlaneSheet) {
    deck->hatch.colour = Hatch_Palette_Colour(6, 3);
    deck->hatch_flag = 1;
    const int x0 = NPIXEL_X / 2 - 467 / 2, y0 = NPIXEL_Y / 2 - 334 / 2;
    auto click = [](int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "mouse " + at + "press " + at + "release " + at + "sleep 30\n";
    };
    Script("sheet Ebeneneigenschaften\n" + click(x0 + 251 + 25 * 3 + 23, y0 + 68 + 10) +
           "click \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Plane_Props(deck), 0);
    EXPECT_EQ(deck->hatch.colour, Hatch_Palette_Colour(6, 3));
    Script("sheet Ebeneneigenschaften\n" + click(x0 + 251 + 25 * 2 + 5, y0 + 68 + 25 * 4 + 5) +
           "click \"OK\"\n");
    EXPECT_EQ(Edit_Plane_Props(deck), 1) << Log();
    EXPECT_EQ(deck->hatch.colour, Hatch_Palette_Colour(2, 4));
}

// The grid spacings take 5 .. 200 cm: a spacing typed beyond is brought to the bound with the word
// that names the field and both values ("Hinweis 1424"); the other, untouched, stays as it was.
TEST_F(Hatching, ASpacingTypedOutsideItsRangeIsSaid) {
    deck->hatch_flag = 1;
    deck->hatch.spacing_x = 0.5, deck->hatch.spacing_y = 0.25;
    Script("sheet Ebeneneigenschaften\nfield \"horizontal\" 300\nsleep 30\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Plane_Props(deck), 1) << Log();
    EXPECT_DOUBLE_EQ(deck->hatch.spacing_x, 2.0);
    EXPECT_DOUBLE_EQ(deck->hatch.spacing_y, 0.25);
    EXPECT_NE(Log().find("[Meldung: Hinweis 1424] Das Feld \"Gitterlinienabstand horizontal\" "
                         "nimmt Werte von 5 bis 200 cm: | der eingegebene Wert 300 wird zu "
                         "200 cm."),
              std::string::npos)
        << Log();
}

} // namespace
