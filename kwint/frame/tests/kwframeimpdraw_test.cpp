// The imperfection curves of the frame: their 13 points worked out by hand from the parabola
// through the start, middle and end ordinates and the scale of the layer (the largest ordinate
// drawn 0.8 model units long), their pixels in the 3D and the plane view (green, red when
// selected, 3 pixels wide), the pick boxes, the hidden line loads and beams of length 0; the
// plot lines of a layer and the tables of a manual and an "Eigenwert" layer with the sketch
// always, once and never, rendered by the list printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/frame/kwframeimpdraw.h"
#include "kwint/frame/kwframeimpsel.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/frame/tests/frame_camera.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwloadcount.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr int Key(int id) {
    return id + 16777216;
}

constexpr uint32_t Ground = 0x000050u;

class ImperfectionDraw : public BeamLoadTest {
  protected:
    Display_Settings kept_display{};
    Camera_State kept_camera{};
    double kept_scale = 0;
    void SetUp() override {
        BeamLoadTest::SetUp();
        kept_display = Display();
        kept_camera = Camera();
        kept_scale = Imperfection_Scale();
        Imperfection(1, 1, "manuell");
        Imperfection(2, 1, "zweite");
        Chooser().display_mode = 2;
        Chooser().load_image_key = Key(11);
        Chooser().current_id = Key(11);
        Display().s[Disp_Show_Line_Loads] = 1;
        Display().automatic = 1;
        Partial_Redraw().skip = 0;
        Set_View_Mode(0);
        Set_Drawing_Area_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override {
        Free_Draw_Queue();
        for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
            if (r->selection) Deselect_Object(r->selection), r->selection = nullptr;
        Clear_Selection_List();
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Display() = kept_display;
        Camera() = kept_camera;
        Imperfection_Scale() = kept_scale;
        Set_View_Mode(0);
        BeamLoadTest::TearDown();
    }
    static Beam_Imperfection* Imperf(int key, Model_Line* beam, double wc, double w0,
                                     double phi0) {
        Beam_Imperfection* r = Find_Or_Create_Imperfection(key, beam);
        r->wc = wc, r->w0 = w0, r->phi0 = phi0;
        return r;
    }
    static void Pixel_Of(double X, double Y, double Z, int* px, int* py) {
        double u = 0, v = 0, d = 0;
        Project_Model_Point(X, Y, Z, &u, &v, &d);
        World_To_Pixel(u, v, px, py);
    }
    static void Clear_Screen() {
        pxFgc(Nearest_RGB_Color(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    static void Redraw_3D() {
        Clear_Screen();
        Free_Draw_Queue();
        Queue_Draw_Imperfections(1);
        Flush_Draw_Queue(nullptr);
    }
    static uint32_t Rgb(int ci) {
        return plat::Gfx_Rgb(ci);
    }
};

// wc 2, w0 3, phi0 0.5 on a 4 m beam: wA = 2 + 5 * 0.5 * 4 = 12, wM = 5, wE = -8, so
// w(s) = 12 - 2 s - 0.75 s^2; the largest ordinate 12 gives the scale 0.8 / 12, and the curve
// of the horizontal beam stands w(s) * scale below it (+Z), of the column beside it (-X).
TEST_F(ImperfectionDraw, TheThirteenPointsFollowTheParabolaOnTheLayersScale) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Model_Line* column = Beam(6, 0, 6, 4); // Z grows downwards: dz = 1
    Beam_Imperfection* a = Imperf(Key(11), beam, 2, 3, 0.5);
    Beam_Imperfection* b = Imperf(Key(11), column, 2, 3, 0.5);
    Imperf(Key(12), beam, 50, 0, 0); // another layer: not in the scale
    EXPECT_DOUBLE_EQ(Max_Imperfection_Deviation(Key(11)), 12);
    Calc_Load_Scale_Factors();
    const double scale = 0.8 / 12;
    EXPECT_DOUBLE_EQ(Imperfection_Scale(), scale);
    Compute_Imperfection_Shape(a);
    Compute_Imperfection_Shape(b);
    ASSERT_NE(a->points, nullptr);
    ASSERT_NE(b->points, nullptr);
    for (int i = 0; i <= 12; ++i) {
        const double s = i * 4.0 / 12, w = 12 - 2 * s - 0.75 * s * s;
        EXPECT_NEAR(a->points[i].X, s, 1e-12) << i;
        EXPECT_NEAR(a->points[i].Y, 0, 1e-12) << i;
        EXPECT_NEAR(a->points[i].Z, w * scale, 1e-12) << i;
        EXPECT_NEAR(b->points[i].X, 6 - w * scale, 1e-12) << i;
        EXPECT_NEAR(b->points[i].Z, s, 1e-12) << i;
    }
    EXPECT_NEAR(a->points[0].Z, 0.8, 1e-12); // the largest ordinate 0.8 from the beam
    EXPECT_NEAR(a->points[12].Z, -8 * scale, 1e-12);
}

// A layer whose largest ordinate is 8 mm (a sway of 0.2 % on 4 m, 5 * 0.2 * 4 = 4 mm, plus
// wc 4) draws it 0.8 from the beam; a layer without records or with zeros only has the scale 1.
TEST_F(ImperfectionDraw, TheScaleOfALayer) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Imperf(Key(11), beam, 4, 0, 0.2);
    EXPECT_DOUBLE_EQ(Max_Imperfection_Deviation(Key(11)), 8);
    Calc_Load_Scale_Factors();
    EXPECT_DOUBLE_EQ(Imperfection_Scale(), 0.1);
    Beam_Imperfection* r = First_Imperfection();
    Compute_Imperfection_Shape(r);
    ASSERT_NE(r->points, nullptr);
    EXPECT_NEAR(r->points[0].Z, 0.8, 1e-12);
    EXPECT_NEAR(r->points[12].Z, 0, 1e-12); // 4 - 4 at the end
    Chooser().load_image_key = Key(12);
    EXPECT_DOUBLE_EQ(Max_Imperfection_Deviation(Key(12)), 0);
    Calc_Load_Scale_Factors();
    EXPECT_DOUBLE_EQ(Imperfection_Scale(), 1.0);
    Imperf(Key(12), beam, 0, 0, 0);
    Imperfection_Scale() = 0.25;
    Calc_Load_Scale_Factors();
    EXPECT_DOUBLE_EQ(Imperfection_Scale(), 1.0);
}

// A constant offset of 8 mm on the current layer: a green line 3 pixels wide through the
// pixels of (s, 0, 0.8), red when the record is selected; the pick box is the box of the 13
// pixels widened by the tolerance. The other layer's record is neither drawn nor pickable.
TEST_F(ImperfectionDraw, CurvesInTheViewByTheirPixels) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Model_Line* other = Beam(0, -1.5, 4, -1.5);
    Beam_Imperfection* r = Imperf(Key(11), beam, 8, 0, 0);
    Beam_Imperfection* o = Imperf(Key(12), other, 8, 0, 0);
    Calc_Load_Scale_Factors();
    Look_At_Frame();
    Redraw_3D();
    int x0, y0, x1, y1, xm, ym;
    Pixel_Of(0, 0, 0.8, &x0, &y0);
    Pixel_Of(4, 0, 0.8, &x1, &y1);
    Pixel_Of(2, 0, 0.8, &xm, &ym);
    int bx, by;
    Pixel_Of(2, 0, 0, &bx, &by);
    ASSERT_GT(ym - by, 10) << "the curve lies visibly below the beam";
    ASSERT_EQ(y0, y1);
    const uint32_t green = Rgb(GREEN_CI), red = Rgb(RED_CI);
    for (int dy = -1; dy <= 1; ++dy)
        EXPECT_EQ(plat::Gfx_Pixel(xm, ym + dy), green) << dy;
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym - 2), Ground);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym + 2), Ground);
    EXPECT_EQ(plat::Gfx_Pixel(xm, by), Ground) << "nothing on the beam itself";
    int ox, oy;
    Pixel_Of(2, 0, -1.5 + 0.8, &ox, &oy);
    EXPECT_EQ(plat::Gfx_Pixel(ox, oy), Ground) << "the other layer is not drawn";
    ASSERT_NE(r->pick, nullptr);
    EXPECT_EQ(o->pick, nullptr);
    EXPECT_EQ(r->pick->x0, std::min(x0, x1) - Pick_Tolerance_Pixels);
    EXPECT_EQ(r->pick->x1, std::max(x0, x1) + Pick_Tolerance_Pixels);
    EXPECT_EQ(r->pick->y0, y0 - Pick_Tolerance_Pixels);
    EXPECT_EQ(r->pick->y1, y0 + Pick_Tolerance_Pixels);
    Select_Object(Imperfection_Pick_Kind(), r);
    ASSERT_NE(r->selection, nullptr);
    Redraw_3D();
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), red);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym + 1), red);
    // Another layer current: the first record loses its box and is not drawn.
    Chooser().load_image_key = Key(12);
    Redraw_3D();
    EXPECT_EQ(r->pick, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Ground);
    EXPECT_NE(o->pick, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(ox, oy), green);
}

// Hidden line loads: nothing drawn, nothing pickable; a beam of length 0 has no curve and no
// box; the flag 0 does nothing at all.
TEST_F(ImperfectionDraw, HiddenLoadsAndBeamsOfLengthZero) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Model_Line* zero = Line(Point(1, 0, 1), Point(1, 0, 1));
    Renumber_Lines();
    ASSERT_EQ(Get_Line_Length(zero), 0);
    Beam_Imperfection* r = Imperf(Key(11), beam, 8, 0, 0);
    Beam_Imperfection* z = Imperf(Key(11), zero, 8, 0, 0);
    Calc_Load_Scale_Factors();
    Look_At_Frame();
    Redraw_3D();
    int xm, ym;
    Pixel_Of(2, 0, 0.8, &xm, &ym);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Rgb(GREEN_CI));
    EXPECT_NE(r->pick, nullptr);
    EXPECT_EQ(z->points, nullptr);
    EXPECT_EQ(z->pick, nullptr);
    Compute_Imperfection_Shape(z);
    EXPECT_EQ(z->points, nullptr);
    // The flag 0 leaves the boxes as they are and queues nothing.
    Free_Draw_Queue();
    Queue_Draw_Imperfections(0);
    EXPECT_EQ(Draw_Queue_Size(), 0);
    EXPECT_NE(r->pick, nullptr);
    Display().s[Disp_Show_Line_Loads] = 0;
    Redraw_3D();
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Ground);
    EXPECT_EQ(r->pick, nullptr);
    EXPECT_EQ(Draw_Queue_Size(), 0);
    // A curve queued before the loads were hidden draws nothing either.
    Display().s[Disp_Show_Line_Loads] = 1;
    Free_Draw_Queue();
    Queue_Draw_Imperfections(1);
    Display().s[Disp_Show_Line_Loads] = 0;
    Clear_Screen();
    Flush_Draw_Queue(nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Ground);
}

// The plane view (the frame plane Y = 0) draws at once, without the queue, at the pixels of the
// plane coordinates of the hand-computed curve points.
TEST_F(ImperfectionDraw, ThePlaneViewDrawsAtOnce) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 1, plane->c = 0, plane->d = 0;
    Mark_Points_In_Plane(0, 1, 0, 0, 0.001);
    Activate_Plane(plane, 0);
    Beam_Imperfection* r = Imperf(Key(11), beam, 8, 0, 0);
    Calc_Load_Scale_Factors();
    Set_View_Mode(2);
    Global_To_Plane_Points();
    double a[3], b[3];
    Global_To_Plane_Coords(0, 0, 0, &a[0], &a[1], &a[2]);
    Global_To_Plane_Coords(4, 0, 0.8, &b[0], &b[1], &b[2]);
    Set_View_Extents(std::fmin(a[0], b[0]) - 1, std::fmin(a[1], b[1]) - 1,
                     std::fmax(a[0], b[0]) + 1, std::fmax(a[1], b[1]) + 1);
    Fit_View_Scale();
    Clear_Screen();
    Free_Draw_Queue();
    Queue_Draw_Imperfections(1);
    EXPECT_EQ(Draw_Queue_Size(), 0);
    EXPECT_NE(r->pick, nullptr);
    Draw_Current_Imperfections();
    double m[3];
    Global_To_Plane_Coords(2, 0, 0.8, &m[0], &m[1], &m[2]);
    int x, y;
    World_To_Pixel(m[0], m[1], &x, &y);
    EXPECT_EQ(plat::Gfx_Pixel(x, y), Rgb(GREEN_CI));
    double n[3];
    Global_To_Plane_Coords(2, 0, 0, &n[0], &n[1], &n[2]);
    int nx, ny;
    World_To_Pixel(n[0], n[1], &nx, &ny);
    ASSERT_GT(std::abs(ny - y) + std::abs(nx - x), 3) << "the curve stands off the beam";
    EXPECT_EQ(plat::Gfx_Pixel(nx, ny), Ground);
}

// The plot of a layer: per curve the green pen, the 12 segments between the view coordinates
// of the hand-computed points, black again; a beam of length 0 only the pens. The extent
// takes in every point.
TEST_F(ImperfectionDraw, ThePlotLinesOfALayer) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Model_Line* zero = Line(Point(1, 0, 1), Point(1, 0, 1));
    Renumber_Lines();
    Beam_Imperfection* r = Imperf(Key(11), beam, 2, 3, 0.5);
    Beam_Imperfection* z = Imperf(Key(11), zero, 2, 0, 0);
    Calc_Load_Scale_Factors();
    Look_At_Frame();
    Free_Draw_Queue();
    Queue_Draw_Imperfection_Layer(Key(11));
    EXPECT_EQ(Draw_Queue_Size(), 2);
    std::string expected = "61\n50 123 230 0\n6 0.04\n59\n6 0.03\n60\n";
    double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
    double u[13], v[13];
    for (int i = 0; i <= 12; ++i) {
        const double s = i * 4.0 / 12, w = 12 - 2 * s - 0.75 * s * s;
        double d;
        Project_Model_Point(s, 0, w * 0.8 / 12, &u[i], &v[i], &d);
        lo[0] = std::fmin(lo[0], u[i]), hi[0] = std::fmax(hi[0], u[i]);
        lo[1] = std::fmin(lo[1], v[i]), hi[1] = std::fmax(hi[1], v[i]);
    }
    char line[200];
    for (int i = 0; i < 12; ++i) {
        std::snprintf(line, sizeof line, "1 %f %f %f %f\n", u[i], v[i], u[i + 1], v[i + 1]);
        expected += line;
    }
    expected += "61\n50 0 0 0\n60\n";
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Imperfection_Plot(f, r); }), expected);
    EXPECT_EQ(Text_Of([&](FILE* f) { Write_Imperfection_Plot(f, z); }),
              "61\n50 123 230 0\n6 0.04\n59\n6 0.03\n60\n61\n50 0 0 0\n60\n");
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    Imperfection_Layer_Extent(Key(11), &x0, &x1, &y0, &y1);
    EXPECT_NEAR(x0, lo[0], 1e-9);
    EXPECT_NEAR(x1, hi[0], 1e-9);
    EXPECT_NEAR(y0, lo[1], 1e-9);
    EXPECT_NEAR(y1, hi[1], 1e-9);
    // Outside a picture of the print list the callback writes nowhere.
    Plot_Imperfection(r);
    Clear_Line_Marks();
    Mark_Imperfection_Beams(Key(12));
    EXPECT_EQ(Get_Line_Mark(beam), 0);
    Mark_Imperfection_Beams(Key(11));
    EXPECT_NE(Get_Line_Mark(beam), 0);
    EXPECT_NE(Get_Line_Mark(zero), 0);
}

// ---- Selection ----

// The record of a beam on the current layer is made when missing and selected once; outside
// an imperfection layer nothing is made.
TEST_F(ImperfectionDraw, SelectingTheRecordOfABeam) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Selection_Entry* e = Select_Beam_Imperfection(beam);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Count_Imperfections(), 1);
    const Beam_Imperfection* r = First_Imperfection();
    EXPECT_EQ(r->key, Key(11));
    EXPECT_EQ(r->beam, beam);
    EXPECT_EQ(r->selection, e);
    EXPECT_EQ(Count_Selected_Imperfections(), 1);
    EXPECT_EQ(Select_Beam_Imperfection(beam), e);
    EXPECT_EQ(Count_Selected_Imperfections(), 1);
    EXPECT_EQ(Select_Beam_Imperfection(nullptr), nullptr);
    Chooser().load_image_key = 101; // a load case
    EXPECT_EQ(Select_Beam_Imperfection(Beam(0, 1, 4, 1)), nullptr);
    EXPECT_EQ(Count_Imperfections(), 1);
}

// Deselecting all turns the red curve green again in the 3D view; deleting the selected
// records leaves the others, and with the redraw flag the scale follows the records left.
TEST_F(ImperfectionDraw, DeselectingAndDeletingTheSelected) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Model_Line* other = Beam(0, -1.5, 4, -1.5);
    Beam_Imperfection* r = Imperf(Key(11), beam, 8, 0, 0);
    Beam_Imperfection* o = Imperf(Key(11), other, 4, 0, 0);
    Calc_Load_Scale_Factors();
    Look_At_Frame();
    Select_Beam_Imperfection(beam);
    Redraw_3D();
    int xm, ym;
    Pixel_Of(2, 0, 0.8, &xm, &ym);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Rgb(RED_CI));
    Deselect_Imperfections();
    EXPECT_EQ(Count_Selected_Imperfections(), 0);
    EXPECT_EQ(r->selection, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Rgb(GREEN_CI));
    Select_Beam_Imperfection(beam);
    Delete_Selected_Imperfections(0);
    EXPECT_EQ(Count_Imperfections(), 1);
    EXPECT_EQ(First_Imperfection(), o);
    EXPECT_EQ(Count_Selected_Imperfections(), 0);
    EXPECT_DOUBLE_EQ(Imperfection_Scale(), 0.1) << "unchanged without the redraw flag";
    Imperf(Key(11), beam, 1, 0, 0);
    Select_Beam_Imperfection(beam);
    Delete_Selected_Imperfections(1);
    EXPECT_EQ(Count_Imperfections(), 1);
    EXPECT_DOUBLE_EQ(Imperfection_Scale(), 0.8 / 4);
}

// A click near the curve toggles its selection and redraws it red, then green; a click beside
// it or hidden or unselectable load pictures do nothing; a frame toggles and
// draws at once and remembers the record's draw item for the redraw.
TEST_F(ImperfectionDraw, PickingTheDrawnCurve) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Beam_Imperfection* r = Imperf(Key(11), beam, 8, 0, 0);
    Display().s[Disp_Select_Load_Images] = 1;
    DOUBLE_CLICK = 0;
    Calc_Load_Scale_Factors();
    Look_At_Frame();
    Redraw_3D();
    int xm, ym, bx, by;
    Pixel_Of(2, 0, 0.8, &xm, &ym);
    Pixel_Of(2, 0, 0, &bx, &by);
    EXPECT_EQ(Pick_Imperfection(r, 1, bx, by), 0) << "the beam is no hit";
    EXPECT_EQ(r->selection, nullptr);
    EXPECT_EQ(Pick_Imperfection(r, 1, xm, ym + 1), 1);
    EXPECT_NE(r->selection, nullptr);
    EXPECT_EQ(Count_Selected_Imperfections(), 1);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Rgb(RED_CI));
    EXPECT_EQ(Pick_Imperfection(r, 1, xm, ym), 1);
    EXPECT_EQ(r->selection, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Rgb(GREEN_CI));
    // A double click opens the sheet (cancelled here) and leaves the selection as it is.
    Script("sheet Imperfektionen\nclick \"Abbrechen\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Imperfection(r, 1, xm, ym), 1);
    EXPECT_EQ(DOUBLE_CLICK, 0);
    EXPECT_EQ(r->selection, nullptr);
    EXPECT_EQ(Pick_Imperfection(r, 2, 0, 0), 1);
    EXPECT_NE(r->selection, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(xm, ym), Rgb(RED_CI));
    EXPECT_EQ(Imperfection_Redraw_Start(), Imperfection_Draw_Item(r));
    EXPECT_NE(Imperfection_Redraw_Start(), nullptr);
    Free_Draw_Queue();
    EXPECT_EQ(Imperfection_Redraw_Start(), nullptr);
    Display().s[Disp_Select_Load_Images] = 0;
    EXPECT_EQ(Pick_Imperfection(r, 1, xm, ym), 0);
    EXPECT_EQ(Pick_Imperfection(r, 2, 0, 0), 0);
    Display().s[Disp_Select_Load_Images] = 1;
    Display().s[Disp_Show_Line_Loads] = 0;
    EXPECT_EQ(Pick_Imperfection(r, 1, xm, ym), 0);
    EXPECT_NE(r->selection, nullptr);
}

// A double click on the curve edits its record under the undo step "Imperfektionseigenschaften
// bearbeiten", dropped again on cancel; the message line names the beam; confirmed, the record
// takes the values and the view is redrawn with the new scale (0.8 / 2 for wc 2), values of 0
// delete it.
std::string message_while_open;
void Keep_Message_Line() { message_while_open = Message_Line_Text(); }
std::string Shown_During_The_Sheet() {
    Set_CallSometimesFunc_to_PS(nullptr);
    return message_while_open;
}

TEST_F(ImperfectionDraw, ADoubleClickEditsTheRecordUnderAnUndoStep) {
    Clear_Undo_Files();
    Beam(0, -1.5, 4, -1.5);
    Model_Line* beam = Beam(0, 0, 4, 0);
    Beam_Imperfection* r = Imperf(Key(11), beam, 8, 0, 0);
    Display().s[Disp_Select_Load_Images] = 1;
    Calc_Load_Scale_Factors();
    Look_At_Frame();
    Redraw_3D();
    int xm, ym;
    Pixel_Of(2, 0, 0.8, &xm, &ym);
    const int stored = Undo_State().stored;
    const std::string sheet = "sheet Imperfektionen\n";
    message_while_open.clear();
    Set_CallSometimesFunc_to_PS(Keep_Message_Line);
    Script(sheet + "field \"~\" 3\n" + "sleep 100\n" + "click \"Abbrechen\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Imperfection(r, 1, xm, ym), 1);
    EXPECT_EQ(Undo_State().stored, stored);
    EXPECT_EQ(r->wc, 8);
    EXPECT_EQ(Shown_During_The_Sheet(), "individuelle Bearbeitung der Imperfektionseigenschaften auf Stab 2");
    Script(sheet + "field \"~\" 2\n" + "click \"OK\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Imperfection(r, 1, xm, ym), 1);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    const Undo_Ring& u = Undo_State();
    EXPECT_STREQ(u.texts[(u.index + u.levels - 1) % u.levels], "Imperfektionseigenschaften bearbeiten");
    EXPECT_EQ(r->wc, 2);
    EXPECT_DOUBLE_EQ(Imperfection_Scale(), 0.4);
    EXPECT_EQ(r->selection, nullptr);
    Redraw_3D();
    Pixel_Of(2, 0, 0.8, &xm, &ym);
    Script(sheet + "field \"~\" 0\n" + "click \"OK\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Imperfection(r, 1, xm, ym), 1);
    EXPECT_EQ(Count_Imperfections(), 0);
    EXPECT_EQ(Undo_State().stored, stored + 2);
    Clear_Undo_Files();
}

// ---- The tables ----

const char* const Sketch =
    "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 18.0 2.8 0\n27 0.1 0.2 %FONT%\\ImperPics.OCM\n0\n"
    "#STOREPAGENR\n8\n";
const char* const Head = " 1 1 -1 -1 1\n 6.0\n  Stab       wc        w0        \xB8"
                         "0\n   -         mm        mm         %\n";

std::string Table_Head(int reference, int layer) {
    std::string t = "#SHOWTABLE\n 1 0 " + std::to_string(reference) +
                    "\n Imperfektionslastbilder in Imperfektionsfolie " + std::to_string(layer) +
                    "\n";
    if (reference) t += " (vgl. Erl\x84uterungsskizze Seite \xCE{P8})\n";
    return t + Head;
}

class ImperfectionPrint : public ImperfectionDraw {
  protected:
    Model_Line *a = nullptr, *b = nullptr;
    void SetUp() override {
        ImperfectionDraw::SetUp();
        a = Beam(0, 0, 4, 0);
        b = Beam(4, 0, 4, 3);
        Imperf(Key(11), a, 2, 3, 0.5);
        Imperf(Key(12), a, 0, -1.25, 0);
        Imperf(Key(11), b, 0, 0, -0.125);
    }
    std::string Layers(int sketch) {
        return Text_Of([&](FILE* f) {
            Print_Imperfection_Layer(nullptr, 0, 1, sketch);
            Print_Imperfection_Layer(f, Key(11), 1, sketch);
            Print_Imperfection_Layer(f, Key(12), 1, sketch);
        });
    }
    std::string Rows1() const {
        return " \xCE" "b    " + std::to_string(Get_Line_Ext_Number(a)) +
               "\xCE" "r     2.0000    3.0000    0.5000\n" + " \xCE" "b    " +
               std::to_string(Get_Line_Ext_Number(b)) + "\xCE" "r     0.0000    0.0000   -0.1250\n";
    }
    std::string Rows2() const {
        return " \xCE" "b    " + std::to_string(Get_Line_Ext_Number(a)) +
               "\xCE" "r     0.0000   -1.2500    0.0000\n";
    }
};

TEST_F(ImperfectionPrint, AManualLayerWithTheSketchOnceAlwaysNever) {
    ASSERT_LT(Get_Line_Ext_Number(b), 10);
    const std::string end = "#END_OF_TEXT\n";
    EXPECT_EQ(Layers(1), Sketch + Table_Head(0, 1) + Rows1() + end + Table_Head(1, 2) + Rows2() +
                             end);
    EXPECT_EQ(Layers(2), Sketch + Table_Head(0, 1) + Rows1() + end + Sketch + Table_Head(0, 2) +
                             Rows2() + end);
    EXPECT_EQ(Layers(0), Table_Head(0, 1) + Rows1() + end + Table_Head(0, 2) + Rows2() + end);
    // A new print starts with the sketch again; the table switched off prints nothing, nor does
    // a layer without records.
    EXPECT_EQ(Layers(1).substr(0, std::string(Sketch).size()), Sketch);
    EXPECT_EQ(Text_Of([&](FILE* f) { Print_Imperfection_Layer(f, Key(11), 0, 2); }), "");
    Imperfection(3, 1, "leer");
    EXPECT_EQ(Text_Of([&](FILE* f) { Print_Imperfection_Layer(f, Key(13), 1, 2); }), "");
}

TEST_F(ImperfectionPrint, AnEigenvalueLayerWithItsParametersAndCollective) {
    EditorImperfektion* e = Imperfection(4, 2, "Eigenform");
    e->eigen_param = 7, e->eigenform = 2, e->eccentricity = 0.25, e->creep = 1.5;
    const std::string head =
        "#SHOWTABLE\n 1 1 0\n Imperfektionsfolie 4\n"
        " Die Imperfektionen werden aus einer Eigenwertberechnung ermittelt\n"
        " 1 0 -1 -1 1\n 69.0\n"
        " Parameter                                                              Wert\n"
        " Stabnummer des Stabes, von dem die bezogene Ausmitte ermittelt wird   " "    7\n"
        " ausgew\x84hlte Eigenform                                                 " "    2\n"
        " zus\x84tzliche Ausmitte f\x81r die Knickfigur in Metern                     " " 0.25\n"
        " Kriechzahl f\x81r die Dauerlast                                          " " 1.50\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(Text_Of([&](FILE* f) { Print_Imperfection_Layer(f, Key(14), 1, 2); }),
              head + "#SHOWTEXT\n Warnung: Das Lastkollektiv, das die Knicklast repr\x84sentiert, "
                     "ist nicht definiert\n#END_OF_TEXT\n\n");
    // The load model owns the rows and frees them with free().
    auto* rows = static_cast<EditorImperfektionRow*>(std::malloc(2 * sizeof(EditorImperfektionRow)));
    ASSERT_NE(rows, nullptr);
    rows[0] = {1, 1.35}, rows[1] = {12, 0.5};
    e->rows = rows, e->row_count = 2;
    const std::string listed = Text_Of([&](FILE* f) { Print_Imperfection_Layer(f, Key(14), 1, 2); });
    EXPECT_EQ(listed, head + "#SHOWTABLE\n 1 0 0\n Lastkollektiv, das die Knicklast "
                             "repr\x84sentiert\n 1 0 -1 -1 1\n 9.0\n Lastfall   Faktor\n"
                             "       1     1.350\n      12     0.500\n#END_OF_TEXT\n\n");
}

TEST_F(ImperfectionPrint, RenderedByTheListPrinter) {
    EditorImperfektion* e = Imperfection(4, 2, "Eigenform");
    e->eigenform = 1;
    Calc_Load_Scale_Factors();
    Look_At_Frame();
    Queue_Draw_Imperfection_Layer(Key(11));
    std::string list = Layers(1) + Text_Of([&](FILE* f) {
                           Print_Imperfection_Layer(f, Key(14), 1, 1);
                           std::fputs("#SHOWGRAFIC\n0 1 0\n Imperfektionen\n0 0 0\n1000\n", f);
                           std::fputs(" -2 6 -2 2\n", f);
                           for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
                               if (r->key == Key(11)) Write_Imperfection_Plot(f, r);
                           std::fputs("0\n\n", f);
                       });
    const std::string dir = ::testing::TempDir() + "imperfprint";
    std::system(("mkdir -p " + dir).c_str());
    const std::string file = dir + "/IMPF.OLI";
    Geo_Write_Text(file, list);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((run + " " + file + " " + dir + "/IMPF.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    EXPECT_GT(Geo_Read_Text(dir + "/IMPF.pdf").size(), 1000u);
    // The sway's symbol as the printed pages show it: psi with its index 0 in the sketch and in
    // the head of both manual tables, nowhere another letter in its place.
    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
    ASSERT_EQ(std::system(("pdftotext " + dir + "/IMPF.pdf " + dir + "/IMPF.txt").c_str()), 0);
    const std::string shown = Geo_Read_Text(dir + "/IMPF.txt");
    int psi = 0;
    for (size_t at = shown.find("\u03C80"); at != std::string::npos; at = shown.find("\u03C80", at + 1))
        ++psi;
    EXPECT_EQ(psi, 3) << shown;
    EXPECT_EQ(shown.find("\u00D1"), std::string::npos) << shown;
}

} // namespace
