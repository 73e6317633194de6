// The beam loads in the view: the stations of distributed, concentrated and tangential pieces in
// model coordinates worked out by hand from the gap 0.1 m, the scales 0.1, 5 stations per metre
// and the arc angles; then their pixels in the 3D view (arrow heads off the beam, tails by the
// ordinate, the thick force arrow with its head, the least 10 pixels, the moment arc and its
// head, the colours of a selected and a tangential load, the special-loads symbol with its
// labels, no labels in the shell class), the queue, the pick boxes and the plane view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kwint/frame/tests/beamload_view_fixture.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "vemowin/gfx.h"

namespace {

constexpr uint32_t Blue = 0x0000FFu;
constexpr uint32_t Light_Blue = 0xB7E2F2u;

class BeamLoadDraw : public BeamLoadView {};

TEST_F(BeamLoadDraw, StationsInModelCoordinates) {
    Look_At_Frame();
    ASSERT_GT(Length_To_Pixel(0.3), 10) << "the moment arc keeps its own radius";
    const double s = 0.7071; // the arc's cosine and sine at 45 degrees
    const struct {
        double x2, z2; // beam from (0, 0, 0)
        int direction, piece;
        double a, qs, e, qe;
        int count, k;
        double head[3], tail[3];
    } cases[] = {
        // a 0.3 m piece: 5 * 0.3 = 1.5 intervals, raised to 2
        {4, 0, 1, 0, 1, 5, 2.7, 5, 2, 1, {1.15, 0, -0.1}, {1.15, 0, -0.6}},
        // a trapezoid from 4 to -4: heads on the side of qs, the last tail across the beam
        {4, 0, 1, 0, 0, 4, 0, -4, 20, 0, {0, 0, -0.1}, {0, 0, -0.5}},
        {4, 0, 1, 0, 0, 4, 0, -4, 20, 10, {2, 0, -0.1}, {2, 0, -0.1}},
        {4, 0, 1, 0, 0, 4, 0, -4, 20, 20, {4, 0, -0.1}, {4, 0, 0.3}},
        // S on a beam 3 : 4 (length 5): projected by 0.6
        {3, 4, 2, 0, 0, 10, 0, 10, 25, 25, {3, 0, 3.9}, {3, 0, 3.3}},
        // W: the local z axis (-0.8, 0, 0.6)
        {3, 4, 3, 0, 0, 10, 0, 10, 25, 0, {0.08, 0, -0.06}, {0.88, 0, -0.66}},
        // a force of 20 kN: 2 m long, pointing down onto the beam; a negative one from below
        {4, 0, 1, 1, 1, 20, 3, 0, 1, 0, {1, 0, -0.1}, {1, 0, -2.1}},
        {4, 0, 1, 1, 1, -20, 3, 0, 1, 0, {1, 0, 0.1}, {1, 0, 2.1}},
        // a moment of 5 kNm alone: radius 0.3 round (2, 0, -0.1); chord 0 from 45 degrees,
        // chord 4 from -75 degrees, chord 8 ending at -225 degrees
        {4, 0, 1, 1, 2, 0, 2, 5, 10, 1, {2 + 0.3 * s, 0, -0.1 + 0.3 * s},
         {2 + 0.3 * 0.9659, 0, -0.1 + 0.3 * 0.2588}},
        {4, 0, 1, 1, 2, 0, 2, 5, 10, 5, {2 + 0.3 * 0.2588, 0, -0.1 - 0.3 * 0.9659},
         {2 - 0.3 * 0.2588, 0, -0.1 - 0.3 * 0.9659}},
        {4, 0, 1, 1, 2, 0, 2, 5, 10, 9, {2 - 0.3 * 0.9659, 0, -0.1 + 0.3 * 0.2588},
         {2 - 0.3 * s, 0, -0.1 + 0.3 * s}},
    };
    for (const auto& c : cases) {
        Free_All_Frame_Beam_Loads();
        Model_Line* beam = Beam(0, 0, c.x2, c.z2);
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
        Load_Segment* g = Piece(r, 1, c.direction, c.piece, c.a, c.qs, c.e, c.qe);
        Calc_Beam_Load_Stations(r);
        ASSERT_EQ(g->station_count, c.count) << c.k;
        ASSERT_NE(g->stations, nullptr);
        const Load_Station& st = g->stations[c.k];
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(st.head_model[i], c.head[i], 1e-9) << c.count << " " << c.k << " " << i;
            EXPECT_NEAR(st.tail_model[i], c.tail[i], 1e-9) << c.count << " " << c.k << " " << i;
        }
    }
}

// A force or a moment too small to see is drawn 10 pixels long (radius 10); a beam of length 0
// gets no stations.
TEST_F(BeamLoadDraw, TinyLoadsTenPixelsAndBeamsOfLengthZero) {
    Look_At_Frame();
    Model_Line* beam = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Load_Segment* f = Piece(r, 11, 1, 1, 1, 0.001, 3, 0.0001);
    Calc_Beam_Load_Stations(r);
    ASSERT_EQ(f->station_count, 10);
    const Load_Station& s0 = f->stations[0];
    EXPECT_NEAR(Length_To_Pixel(s0.head_model[2] - s0.tail_model[2]), 10, 1e-9);
    EXPECT_NEAR(s0.tail_model[0], 1, 1e-12);
    // chord 0 starts at 45 degrees from the centre (1, 0, -0.1)
    const double rx = f->stations[1].head_model[0] - 1;
    EXPECT_NEAR(Length_To_Pixel(rx / 0.7071), 10, 1e-9);

    Model_Line* zero = Line(Point(1, 0, 1), Point(1, 0, 1));
    Renumber_Lines();
    Frame_Beam_Loads* z = Get_Frame_Beam_Loads(103, zero);
    Load_Segment* q = Piece(z, 1, 1, 0, 0, 5, 0, 5);
    Redraw_3D();
    EXPECT_EQ(q->stations, nullptr);
    EXPECT_EQ(z->group_pick, nullptr);
}

// A constant 5 kN/m from 1 to 3 m: 10 intervals; arrows from 0.1 m above the beam up to
// 0.6 m, their open heads at the beam side, the outline along the tails; red when selected.
TEST_F(BeamLoadDraw, ADistributedLoadByItsPixels) {
    Look_At_Frame();
    ASSERT_GE(Length_To_Pixel(0.06), 3);
    Model_Line* beam = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Piece(r, 1, 1, 0, 1, 5, 1, 5);
    Redraw_3D();
    EXPECT_EQ(At(2, -0.35), Blue) << "a station line";
    EXPECT_EQ(At(2, -0.1), Blue) << "its head";
    EXPECT_EQ(At(2, -0.6), Blue) << "its tail";
    EXPECT_EQ(At(2, -0.04), Ground) << "the gap to the beam";
    EXPECT_EQ(At(2, -0.7), Ground) << "beyond the tail";
    EXPECT_EQ(At(2.1, -0.6), Blue) << "the outline between the tails";
    EXPECT_EQ(At(2.1, -0.1), Blue) << "the line along the heads";
    EXPECT_EQ(At(2.1, -0.35), Ground) << "between two arrows";
    EXPECT_EQ(At(0.5, -0.35), Ground) << "outside the loaded length";
    int hx, hy;
    Pixel_Of(2, 0, -0.1, &hx, &hy);
    EXPECT_EQ(plat::Gfx_Pixel(hx + 1, hy - 3), Blue) << "the open head, 6 back and 2 aside";
    EXPECT_EQ(plat::Gfx_Pixel(hx - 1, hy - 3), Blue);
    EXPECT_EQ(plat::Gfx_Pixel(hx + 3, hy - 3), Ground);
    Select_Beam_Loads(r, 0);
    Redraw_3D();
    EXPECT_EQ(At(2, -0.35), 0xFF0000u);
    EXPECT_EQ(At(2.1, -0.6), 0xFF0000u);
}

// A force of 20 kN: a 3-pixel shaft with an outline of the background colour, the filled head
// at the beam side; one of 0.001 kN: 10 pixels, without a head.
TEST_F(BeamLoadDraw, ConcentratedForcesByTheirPixels) {
    Look_At_Frame();
    Model_Line* beam = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Piece(r, 11, 1, 1, 2, 20, 2, 0);
    Piece(r, 11, 1, 1, 1, 0.001, 3, 0);
    Redraw_3D();
    const uint32_t outline = Rgb(Background_CI());
    ASSERT_NE(outline, Ground);
    int x, y;
    Pixel_Of(2, 0, -1.0, &x, &y);
    for (int dx = -1; dx <= 1; ++dx)
        EXPECT_EQ(plat::Gfx_Pixel(x + dx, y), Blue) << dx;
    EXPECT_EQ(plat::Gfx_Pixel(x - 2, y), outline);
    EXPECT_EQ(plat::Gfx_Pixel(x + 2, y), outline);
    EXPECT_EQ(plat::Gfx_Pixel(x + 3, y), Ground);
    int hx, hy;
    Pixel_Of(2, 0, -0.1, &hx, &hy);
    EXPECT_EQ(plat::Gfx_Pixel(hx + 3, hy - 8), Blue) << "inside the filled head";
    EXPECT_EQ(plat::Gfx_Pixel(hx + 7, hy - 8), Ground);
    EXPECT_EQ(plat::Gfx_Pixel(hx, hy + 3), Ground) << "the gap to the beam";
    int tx, ty;
    Pixel_Of(1, 0, -0.1, &tx, &ty);
    EXPECT_EQ(plat::Gfx_Pixel(tx, ty - 5), Blue);
    EXPECT_EQ(plat::Gfx_Pixel(tx, ty - 9), Blue);
    EXPECT_EQ(plat::Gfx_Pixel(tx, ty - 13), Ground) << "10 pixels and the outline";
    EXPECT_EQ(plat::Gfx_Pixel(tx + 3, ty - 8), Ground) << "no head on a short shaft";
}

// A moment alone: 9 chords round (2, 0, -0.1), no shaft; the filled head at the end of the last
// chord for M > 0, at the start of the first for M < 0.
TEST_F(BeamLoadDraw, AMomentArcAndItsHead) {
    Look_At_Frame();
    Model_Line* beam = Beam(0, 0, 4, 0);
    const double r0 = 0.3, cx = 2, cz = -0.1;
    // A pixel 8 back along a chord from its end point and 3 outward (away from the centre).
    auto Probe = [&](double ax, double az, double bx, double bz, int* px, int* py) {
        int tx, ty, sx, sy, mx, my;
        Pixel_Of(ax, 0, az, &tx, &ty);
        Pixel_Of(bx, 0, bz, &sx, &sy);
        Pixel_Of(cx, 0, cz, &mx, &my);
        const double l = std::hypot(sx - tx, sy - ty);
        const double ux = (sx - tx) / l, uy = (sy - ty) / l;
        double nx = -uy, ny = ux;
        const double ox = tx + 8 * ux - mx, oy = ty + 8 * uy - my;
        if (nx * ox + ny * oy < 0) nx = -nx, ny = -ny;
        *px = int(std::lround(tx + 8 * ux + 3 * nx));
        *py = int(std::lround(ty + 8 * uy + 3 * ny));
    };
    int ex, ey, sx, sy; // at the end of chord 8 (-225 degrees), at the start of chord 0 (45)
    Probe(cx - r0 * 0.7071, cz + r0 * 0.7071, cx - r0 * 0.9659, cz + r0 * 0.2588, &ex, &ey);
    Probe(cx + r0 * 0.7071, cz + r0 * 0.7071, cx + r0 * 0.9659, cz + r0 * 0.2588, &sx, &sy);
    for (double M : {5.0, -5.0}) {
        Free_All_Frame_Beam_Loads();
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
        Piece(r, 11, 1, 1, 2, 0, 2, M);
        Redraw_3D();
        // chord 4 (-105 to -135 degrees) through its middle
        EXPECT_EQ(At(cx + r0 * (-0.2588 - 0.7071) / 2, cz + r0 * (-0.9659 - 0.7071) / 2), Blue) << M;
        int x, y;
        Pixel_Of(cx, 0, cz, &x, &y);
        EXPECT_EQ(plat::Gfx_Pixel(x, y - 5), Ground) << "no shaft";
        EXPECT_EQ(plat::Gfx_Pixel(x, y), Ground) << "nothing at the centre";
        EXPECT_EQ(plat::Gfx_Pixel(ex, ey), M > 0 ? Blue : Ground) << M;
        EXPECT_EQ(plat::Gfx_Pixel(sx, sy), M > 0 ? Ground : Blue) << M;
    }
}

// A tangential load of 2 kN/m along the whole 4 m beam: 21 light blue stations, 20 / 4 = 4
// blue arrows 9 pixels beside the beam (to the left of their direction on the screen) from 0.15
// to 0.85 of their quarter, heads at the far end; with a negative load from the end to the start.
TEST_F(BeamLoadDraw, TangentialArrowsBesideTheBeam) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Look_At_Frame(); // the beam's end points get their pixels
    for (double q : {2.0, -2.0}) {
        Free_All_Frame_Beam_Loads();
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
        Piece(r, 12, 1, 2, 0, q, 0, q);
        Redraw_3D();
        const double side = q > 0 ? -0.2 : 0.2; // the stations stand against the sign
        EXPECT_EQ(At(2, side), Light_Blue) << q;
        int sx, sy, ex, ey;
        Pixel_Of(q > 0 ? 0 : 4, 0, 0, &sx, &sy);
        Pixel_Of(q > 0 ? 4 : 0, 0, 0, &ex, &ey);
        const double l = std::hypot(ex - sx, ey - sy), ux = (ex - sx) / l, uy = (ey - sy) / l;
        const int ox = int(std::lround(-uy * 9)), oy = int(std::lround(ux * 9));
        auto Along = [&](double f, double back, double aside) {
            const double x = sx + f * (ex - sx) + ox - back * ux - aside * uy;
            const double y = sy + f * (ey - sy) + oy - back * uy + aside * ux;
            return plat::Gfx_Pixel(int(std::lround(x)), int(std::lround(y)));
        };
        EXPECT_EQ(Along(0.125, 0, 0), Blue) << "the first arrow " << q;
        EXPECT_NE(Along(0.25, 0, 0), Blue) << "between two arrows (a station crosses) " << q;
        EXPECT_NE(Along(0.26, 0, 0), Blue) << q;
        EXPECT_EQ(Along(0.85 / 4, 3, 1), Blue) << "its head " << q;
        EXPECT_EQ(Along(0.85 / 4, 3, -1), Blue) << q;
        EXPECT_EQ(Along(0.15 / 4, -3, 1), Ground) << "none at its start " << q;
        EXPECT_EQ(Along(0.125, 0, -2 * 9), Ground) << "nothing on the other side " << q;
    }
    Select_Beam_Loads(First_Frame_Beam_Loads(), 0);
    Redraw_3D();
    EXPECT_EQ(At(2, 0.2), 0xFF0000u);
    // On a beam of 0.05 m (under 10 pixels) only the stations are drawn.
    Free_All_Frame_Beam_Loads();
    Model_Line* shorty = Beam(5, 1, 5.05, 1);
    Look_At_Frame();
    ASSERT_LT(Length_To_Pixel(0.05), 10);
    Piece(Get_Frame_Beam_Loads(103, shorty), 12, 1, 2, 0, 2, 0, 2);
    Redraw_3D();
    int x0, y0;
    Pixel_Of(5.025, 0, 1, &x0, &y0);
    for (int dy : {-9, 9})
        for (int dx = -3; dx <= 3; ++dx)
            EXPECT_NE(plat::Gfx_Pixel(x0 + dx, y0 + dy), Blue) << dx << " " << dy;
    EXPECT_EQ(At(5.025, 0.8), Light_Blue) << "its stations";
}

// The self-weight and temperature symbol at the beam's middle (25 x 25, or 31 x 27 with both),
// its frame black, red when selected; the labels' boxes from y + 14 (y + 16 with self weight)
// 12 pixels apart, only with their values shown.
TEST_F(BeamLoadDraw, TheSpecialLoadsSymbolAndItsLabels) {
    Look_At_Frame();
    Model_Line* beam = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    r->temperature = 1, r->to = 10, r->tu = -5;
    int x, y;
    Pixel_Of(2, 0, 0, &x, &y);
    const uint32_t box = Rgb(Background_CI());
    Redraw_3D();
    EXPECT_EQ(plat::Gfx_Pixel(x - 12, y), 0x000000u) << "the frame";
    EXPECT_EQ(plat::Gfx_Pixel(x + 12, y), 0x000000u);
    EXPECT_EQ(plat::Gfx_Pixel(x - 13, y), Ground);
    EXPECT_EQ(plat::Gfx_Pixel(x, y + 19), Ground) << "no labels";
    Display().s[Disp_Ordinates_First + 3] = 1; // temperature values
    Redraw_3D();
    EXPECT_EQ(plat::Gfx_Pixel(x, y + 19), box) << "the box of to= below its base line y + 18";
    EXPECT_EQ(plat::Gfx_Pixel(x, y + 31), box) << "tu= 12 pixels lower";
    EXPECT_EQ(plat::Gfx_Pixel(x, y + 32), Ground);
    r->self_weight = 1, r->density = 25;
    Display().s[Disp_Ordinates_First + 2] = 1; // self-weight values
    Redraw_3D();
    EXPECT_EQ(plat::Gfx_Pixel(x - 15, y), 0x000000u) << "the wider symbol of both";
    EXPECT_EQ(plat::Gfx_Pixel(x, y + 21), box);
    EXPECT_EQ(plat::Gfx_Pixel(x, y + 33), box);
    EXPECT_EQ(plat::Gfx_Pixel(x, y + 45), box) << "the density last";
    EXPECT_EQ(plat::Gfx_Pixel(x, y + 46), Ground);
    Select_Beam_Loads(r, 1);
    Redraw_3D();
    EXPECT_EQ(plat::Gfx_Pixel(x - 15, y), 0xFF0000u);
}

// The value labels of the pictures: in the frame class at the middle of the tails of a constant
// load, in the shell class none whatever the display says.
TEST_F(BeamLoadDraw, NoPictureLabelsInTheShellClass) {
    Display().s[Disp_Ordinates_First + 0] = 1;
    for (int application : {220, 121}) {
        Application(application);
        Free_All_Frame_Beam_Loads();
        Look_At_Frame();
        Model_Line* beam = Beam(0, 0, 4, 0);
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
        Piece(r, 1, 1, 0, 1, 5, 1, 5);
        Redraw_3D();
        int x, y;
        Pixel_Of(2, 0, -0.6, &x, &y);
        const uint32_t box = Rgb(Background_CI());
        EXPECT_EQ(plat::Gfx_Pixel(x + 1, y + 5), application == 220 ? box : Ground) << application;
        EXPECT_EQ(plat::Gfx_Pixel(x + 1, y - 3), application == 220 ? box : Ground) << application;
    }
}

// The preparation: only records of the current load case get stations, a draw depth, queued
// drawings and pick boxes (the stations' pixel box and the symbol's 11 x 7 round the middle,
// each widened by the tolerance); the plane view queues nothing but makes the boxes; the flag
// 0 does nothing.
TEST_F(BeamLoadDraw, ThePreparationQueuesAndRegistersTheCurrentLoadCase) {
    Look_At_Frame();
    Model_Line* beam = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Load_Segment* g = Piece(r, 1, 1, 0, 1, 5, 1, 5);
    r->temperature = 1, r->to = 10;
    Frame_Beam_Loads* o = Get_Frame_Beam_Loads(104, beam);
    Load_Segment* h = Piece(o, 1, 1, 0, 0, 3, 0, 3);
    o->self_weight = 1, o->density = 25;
    Free_Draw_Queue();
    Queue_Draw_Beam_Loads(1);
    EXPECT_EQ(Draw_Queue_Size(), 2);
    EXPECT_NE(r->picture_node, nullptr);
    EXPECT_NE(r->special_node, nullptr);
    double c[3];
    Get_Line_Centre(beam, &c[0], &c[1], &c[2]);
    EXPECT_DOUBLE_EQ(r->draw_depth, c[2]);
    EXPECT_EQ(h->stations, nullptr);
    EXPECT_EQ(o->group_pick, nullptr);
    EXPECT_EQ(o->special_pick, nullptr);
    ASSERT_NE(g->stations, nullptr);
    int x0, y0, x1, y1, mx, my;
    Pixel_Of(1, 0, -0.6, &x0, &y0);
    Pixel_Of(3, 0, -0.1, &x1, &y1);
    ASSERT_NE(r->group_pick, nullptr);
    const int t = Pick_Tolerance_Pixels;
    EXPECT_EQ(r->group_pick->x0, std::min(x0, x1) - t);
    EXPECT_EQ(r->group_pick->y0, std::min(y0, y1) - t);
    EXPECT_EQ(r->group_pick->x1, std::max(x0, x1) + t);
    EXPECT_EQ(r->group_pick->y1, std::max(y0, y1) + t);
    Pixel_Of(2, 0, 0, &mx, &my);
    ASSERT_NE(r->special_pick, nullptr);
    EXPECT_EQ(r->special_pick->x0, mx - 11 - t);
    EXPECT_EQ(r->special_pick->y1, my + 7 + t);
    // The flag 0 leaves everything.
    Free_Draw_Queue();
    Queue_Draw_Beam_Loads(0);
    EXPECT_EQ(Draw_Queue_Size(), 0);
    EXPECT_NE(g->stations, nullptr);
    // Another load case current: the first record loses its stations and boxes.
    Chooser().load_image_key = 104;
    Queue_Draw_Beam_Loads(1);
    EXPECT_EQ(g->stations, nullptr);
    EXPECT_EQ(r->group_pick, nullptr);
    EXPECT_NE(h->stations, nullptr);
    EXPECT_NE(o->special_pick, nullptr);
    EXPECT_NE(o->group_pick, nullptr);
}

TEST_F(BeamLoadDraw, ThePlaneViewDrawsAtOnce) {
    Model_Line* beam = Beam(0, 0, 4, 0);
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 1, plane->c = 0, plane->d = 0;
    Mark_Points_In_Plane(0, 1, 0, 0, 0.001);
    Activate_Plane(plane, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Load_Segment* g = Piece(r, 1, 1, 0, 1, 5, 1, 5);
    Set_View_Mode(2);
    Global_To_Plane_Points();
    double a[3], b[3];
    Global_To_Plane_Coords(0, 0, 0, &a[0], &a[1], &a[2]);
    Global_To_Plane_Coords(4, 0, -0.6, &b[0], &b[1], &b[2]);
    Set_View_Extents(std::fmin(a[0], b[0]) - 1, std::fmin(a[1], b[1]) - 1,
                     std::fmax(a[0], b[0]) + 1, std::fmax(a[1], b[1]) + 1);
    Fit_View_Scale();
    Clear_Screen();
    Free_Draw_Queue();
    Queue_Draw_Beam_Loads(1);
    EXPECT_EQ(Draw_Queue_Size(), 0);
    EXPECT_EQ(r->picture_node, nullptr);
    EXPECT_NE(r->group_pick, nullptr);
    ASSERT_NE(g->stations, nullptr);
    Draw_Current_Beam_Loads();
    double m[3];
    Global_To_Plane_Coords(2, 0, -0.35, &m[0], &m[1], &m[2]);
    int x, y;
    World_To_Pixel(m[0], m[1], &x, &y);
    EXPECT_EQ(plat::Gfx_Pixel(x, y), Blue);
    Global_To_Plane_Coords(2.1, 0, -0.35, &m[0], &m[1], &m[2]);
    World_To_Pixel(m[0], m[1], &x, &y);
    EXPECT_EQ(plat::Gfx_Pixel(x, y), Ground);
}

// The largest ordinate of a load case: distributed ends, force and moment of a concentrated
// piece; other load cases left out; 0 without records.
TEST_F(BeamLoadDraw, TheLargestOrdinateOfALoadCase) {
    EXPECT_EQ(Max_Beam_Load_Ordinate(103), 0);
    Model_Line* beam = Beam(0, 0, 4, 0);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(103, beam);
    Piece(r, 4, 1, 0, 0, 5, 0, -7);
    EXPECT_EQ(Max_Beam_Load_Ordinate(103), 7);
    Piece(r, 11, 1, 1, 1, 3, 3, -9);
    EXPECT_EQ(Max_Beam_Load_Ordinate(103), 9);
    Piece(Get_Frame_Beam_Loads(104, beam), 1, 1, 0, 0, 50, 0, 50);
    EXPECT_EQ(Max_Beam_Load_Ordinate(103), 9);
    EXPECT_EQ(Max_Beam_Load_Ordinate(104), 50);
}

} // namespace
