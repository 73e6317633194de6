// Line-load diagrams: the station count by length, the arrows of a constant and of trapezoidal
// loads (sides and the zero-length arrow), the turned arcs of a changing moment, the screen boxes
// and the clipping of a partial redraw; every coordinate checked against the construction by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <cmath>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/loads/kwlloadview.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwviewwin.h"
#include "vemowin/gfx.h"

namespace {

class LineLoadDiagram : public LoadTest {
  protected:
    Display_Settings kept{};
    void SetUp() override {
        LoadTest::SetUp();
        kept = Display();
        Display().d[Disp_Scale_Line_Loads] = 0.1;
    }
    void TearDown() override {
        Display() = kept;
        Partial_Redraw().skip = 0;
        LoadTest::TearDown();
    }
    // A load of kind "G" on a new line along X of the length.
    Line_Load* Load_On(double length, int component, double a, double e) {
        Line_Load* l = New_Line_Load();
        l->line = Line(0, 0, length, 0);
        l->start[component - 1] = a;
        l->end[component - 1] = e;
        l->constant = a == e;
        Set_Line_Load_Flags(l);
        return l;
    }
};

} // namespace

TEST_F(LineLoadDiagram, StationCountOnePer035MetresAtLeastTwo) {
    struct Case {
        double length;
        int n;
    } cases[] = {{1.0, 2}, {10.0, 28}, {0.3, 2}, {0.7, 2}, {1.05, 3}};
    for (const Case& c : cases) {
        Line_Load* l = Load_On(c.length, 3, -1, -1);
        Build_Line_Load_Geometry(l);
        EXPECT_EQ(l->stations, c.n) << c.length;
        EXPECT_EQ(Line_Load_Station_Count(c.length), c.n);
        EXPECT_NE(Line_Load_Station(l, 3, c.n), nullptr);
        EXPECT_EQ(Line_Load_Station(l, 3, c.n + 1), nullptr);
        EXPECT_EQ(Line_Load_Station(l, 1, 0), nullptr); // component 1 not present
    }
}

TEST_F(LineLoadDiagram, ConstantLoadArrowsEndATenthBeforeTheLine) {
    // qZ = -10 kN/m, scale 0.1: sigma -1, base 0.1 m and tail 1.1 m along +Z from the line.
    Line_Load* l = Load_On(4, 3, -10, -10);
    Build_Line_Load_Geometry(l);
    ASSERT_EQ(l->stations, 11);
    for (int j = 0; j <= 11; ++j) {
        const double* p = Line_Load_Station(l, 3, j);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p[Force_Base + 0], 4.0 * j / 11, 1e-12);
        EXPECT_NEAR(p[Force_Base + 1], 0, 1e-12);
        EXPECT_NEAR(p[Force_Base + 2], 0.1, 1e-12);
        EXPECT_NEAR(p[Force_Tail + 0], 4.0 * j / 11, 1e-12);
        EXPECT_NEAR(p[Force_Tail + 2], 1.1, 1e-12);
    }
}

TEST_F(LineLoadDiagram, TrapezoidSidesFollowTheLargerOrdinate) {
    // 0 -> 4: sigma +1, the bases 0.1 m on -Z; at the start base and tail coincide.
    Line_Load* l = Load_On(1, 3, 0, 4);
    Build_Line_Load_Geometry(l);
    const double* p0 = Line_Load_Station(l, 3, 0);
    EXPECT_NEAR(p0[Force_Base + 2], -0.1, 1e-12);
    EXPECT_NEAR(p0[Force_Tail + 2], -0.1, 1e-12);
    const double* p2 = Line_Load_Station(l, 3, 2);
    EXPECT_NEAR(p2[Force_Tail + 2], -(4 * 0.1 + 0.1), 1e-12);
    // -6 -> 4: |-6| > |4| gives sigma -1; every base on +Z, also where the ordinate is positive.
    Line_Load* m = Load_On(1, 3, -6, 4);
    Build_Line_Load_Geometry(m);
    for (int j = 0; j <= 2; ++j) {
        const double q = -6 + 10.0 * j / 2;
        const double* p = Line_Load_Station(m, 3, j);
        EXPECT_NEAR(p[Force_Base + 2], 0.1, 1e-12) << j;
        EXPECT_NEAR(p[Force_Tail + 2], -(q * 0.1 - 0.1), 1e-12) << j;
    }
}

TEST_F(LineLoadDiagram, ChangingMomentTurnsTheArcsOverOnTheFirstHalf) {
    // A line along X: m = +Y, n = +Z. -2 -> +2 kNm/m: t = +1, R = q * 0.1 * 0.5.
    Line_Load* l = Load_On(1, 4, -2, 2);
    Build_Line_Load_Geometry(l);
    ASSERT_EQ(l->stations, 2);
    const double s = std::sqrt(0.5);
    for (int j = 0; j <= 2; ++j) {
        const double R = (-2 + 4.0 * j / 2) * 0.05;
        const double* p = Line_Load_Station(l, 4, j);
        for (int i = 0; i < Moment_Points; ++i) {
            const double th = (-45.0 - 22.5 * i) * 3.14159265358979323846 / 180;
            EXPECT_NEAR(p[Moment_Model + 3 * i + 0], 0.5 * j, 1e-12);
            EXPECT_NEAR(p[Moment_Model + 3 * i + 1], R * std::sin(th), 1e-12);
            EXPECT_NEAR(p[Moment_Model + 3 * i + 2], R * std::cos(th), 1e-12);
        }
    }
    // Point 0 of the first station lies opposite that of the last one; the middle one on the line.
    EXPECT_NEAR(Line_Load_Station(l, 4, 0)[Moment_Model + 1], 0.1 * s, 1e-12);
    EXPECT_NEAR(Line_Load_Station(l, 4, 2)[Moment_Model + 1], -0.1 * s, 1e-12);
    EXPECT_NEAR(Line_Load_Station(l, 4, 1)[Moment_Model + 2], 0, 1e-12);
}

TEST_F(LineLoadDiagram, ALineOfLengthZeroBuildsNothing) {
    Line_Load* l = New_Line_Load();
    l->line = Line(2, 2, 2, 2);
    l->start[2] = -5;
    Set_Line_Load_Flags(l);
    Build_Line_Load_Geometry(l);
    EXPECT_EQ(l->stations, 0);
    EXPECT_EQ(Line_Load_Station(l, 3, 0), nullptr);
}

TEST_F(LineLoadDiagram, BoxesAndThePartialRedrawClip) {
    Line_Load* l = Load_On(1, 3, -1, -1);
    Build_Line_Load_Geometry(l);
    // Pixels set by hand: station j base (10 + 20 j, 50), tail (10 + 20 j, 30).
    for (int j = 0; j <= 2; ++j) {
        double* p = Line_Load_Station(l, 3, j);
        p[Force_Pix_Base] = p[Force_Pix_Tail] = 10 + 20 * j;
        p[Force_Pix_Base + 1] = 50, p[Force_Pix_Tail + 1] = 30;
    }
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    Get_Line_Load_Box(l, 3, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 10);
    EXPECT_EQ(y0, 30);
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(y1, 50);
    int a = 7;
    Get_Line_Load_Box(l, 1, &a, &a, &a, &a); // component not present: nothing set
    EXPECT_EQ(a, 7);
    EXPECT_EQ(Line_Load_In_Clip(l, 3), 1); // no partial redraw
    Partial_Redraw_Box& r = Partial_Redraw();
    r.skip = 1;
    struct Case {
        int left, top, right, bottom, in;
    } cases[] = {{0, 0, 9, 100, 0},   {51, 0, 90, 100, 0}, {0, 0, 100, 29, 0},
                 {0, 51, 100, 90, 0}, {50, 50, 60, 60, 1}, {20, 35, 25, 40, 1}};
    for (const Case& c : cases) {
        r.left = c.left, r.top = c.top, r.right = c.right, r.bottom = c.bottom;
        EXPECT_EQ(Line_Load_In_Clip(l, 3), c.in) << c.left << " " << c.top;
    }
}

namespace {

// The pixel of a model point in the current view.
void Pixel_Of(double X, double Y, double Z, int* px, int* py) {
    double u = 0, v = 0, d = 0;
    Project_Model_Point(X, Y, Z, &u, &v, &d);
    World_To_Pixel(u, v, px, py);
}

int Count_Colour(uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < NPIXEL_Y; y += 1)
        for (int x = 0; x < NPIXEL_X; ++x)
            n += plat::Gfx_Pixel(x, y) == rgb;
    return n;
}

} // namespace

TEST_F(LineLoadDiagram, SideViewShaftsBlueSelectedRedPartialRedrawClipped) {
    Set_View_Mode(0);
    Display().s[Disp_Show_Line_Loads] = 1;
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Camera_State& cam = Camera();
    const Camera_State kept = cam;
    cam.E[0] = 2, cam.E[1] = -40, cam.E[2] = 0; // looking along +Y onto the X-Z plane
    cam.T[0] = 2, cam.T[1] = 0, cam.T[2] = 0;
    Setup_3D_Camera();
    // The view round the line and its diagram.
    double u0, v0, u1, v1, d;
    Project_Model_Point(-0.5, 0, -1.5, &u0, &v0, &d);
    Project_Model_Point(4.5, 0, 1.5, &u1, &v1, &d);
    Set_Drawing_Area_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Set_View_Extents(std::min(u0, u1), std::min(v0, v1), std::max(u0, u1), std::max(v0, v1));
    Fit_View_Scale();
    Line_Load* l = Load_On(4, 3, -10, -10);
    auto draw = [&] {
        pxFgc(Nearest_Color_Index(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Queue_Draw_Line_Loads(1);
        Flush_Draw_Queue(nullptr);
        Free_Draw_Queue();
    };
    draw();
    ASSERT_EQ(l->stations, 11);
    // Each shaft runs between the projections of P + 0.1 Z and P + 1.1 Z.
    for (int j : {1, 5, 10}) {
        const double x = 4.0 * j / 11;
        int bx, by, tx, ty;
        Pixel_Of(x, 0, 0.1, &bx, &by);
        Pixel_Of(x, 0, 1.1, &tx, &ty);
        ASSERT_GT(std::abs(ty - by) + std::abs(tx - bx), 9); // long enough for a head
        EXPECT_EQ(plat::Gfx_Pixel((bx + tx) / 2, (by + ty) / 2), 0x0000FFu) << j;
        // The head: the strokes 6 pixels back from the base, 2 aside.
        const double len = std::hypot(double(bx - tx), double(by - ty));
        const double ux = (bx - tx) / len, uy = (by - ty) / len;
        const int hx = int(bx - 6 * ux + 2 * uy), hy = int(by - 6 * uy - 2 * ux);
        EXPECT_EQ(plat::Gfx_Pixel(hx, hy), 0x0000FFu) << j;
    }
    int bx, by, tx, ty;
    Pixel_Of(2.0 * 5 / 11 * 2, 0, 0.1, &bx, &by);
    Pixel_Of(2.0 * 5 / 11 * 2, 0, 1.1, &tx, &ty);
    // Selected: red.
    Selection_Entry fake;
    l->selection[2] = &fake;
    draw();
    EXPECT_EQ(plat::Gfx_Pixel((bx + tx) / 2, (by + ty) / 2), 0xFF0000u);
    EXPECT_EQ(Count_Colour(0x0000FFu), 0);
    l->selection[2] = nullptr;
    // A partial redraw whose box misses the diagram draws nothing of it.
    Partial_Redraw_Box& r = Partial_Redraw();
    r.skip = 1, r.left = 0, r.top = 0, r.right = 3, r.bottom = 3;
    draw();
    EXPECT_EQ(Count_Colour(0x0000FFu), 0);
    r.right = NPIXEL_X - 1, r.bottom = NPIXEL_Y - 1;
    draw();
    EXPECT_GT(Count_Colour(0x0000FFu), 0);
    r.skip = 0;
    // A shaft of 7 pixels (the 1 m shaft above gives the pixels per metre) has no head; one
    // of 14 has.
    const double per_metre = std::hypot(double(tx - bx), double(ty - by));
    for (const int pixels : {7, 14}) {
        const double q = pixels / per_metre / 0.1;
        l->start[2] = l->end[2] = -q;
        Set_Line_Load_Flags(l);
        draw();
        const double x = 4.0 * 5 / 11;
        int sx, sy, ex, ey;
        Pixel_Of(x, 0, 0.1, &sx, &sy);
        Pixel_Of(x, 0, 0.1 + q * 0.1, &ex, &ey);
        const double len = std::hypot(double(sx - ex), double(sy - ey));
        ASSERT_NEAR(len, pixels, 1.5);
        EXPECT_EQ(plat::Gfx_Pixel((sx + ex) / 2, (sy + ey) / 2), 0x0000FFu) << pixels;
        const double ux = (sx - ex) / len, uy = (sy - ey) / len;
        const int hx = int(sx - 6 * ux + 2 * uy), hy = int(sy - 6 * uy - 2 * ux);
        EXPECT_EQ(plat::Gfx_Pixel(hx, hy) == 0x0000FFu, pixels > 9) << pixels;
    }
    cam = kept;
}

TEST_F(LineLoadDiagram, ValueTextsInTheThreeDViewAndUnderThePlaneSymbol) {
    // Constant qZ = -3: "3.00 kN/m" in the middle in 3D, "qZ=-3.00 kN/m" under the symbol.
    Line_Load* l = Load_On(4, 3, -3, -3);
    std::string t[3];
    Line_Load_Value_Texts(l, 3, t);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], "3.00 kN/m");
    EXPECT_EQ(Plane_Line_Load_Texts(l), std::vector<std::string>{"qZ=-3.00 kN/m"});
    // Varying 0 -> 5: only the end is written in 3D; both in plane mode.
    Line_Load* v = Load_On(4, 3, 0, 5);
    Line_Load_Value_Texts(v, 3, t);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "5.00 kN/m");
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(Plane_Line_Load_Texts(v),
              (std::vector<std::string>{"qZa=0.00 kN/m", "qZe=5.00 kN/m"}));
    // Kind "W" with a moment and gamma: local axis names, the moment and the unit weight last.
    Line_Load* w = Load_On(4, 2, -1, -1);
    w->kind = Line_Load_W;
    w->start[3] = w->end[3] = 2;
    w->gamma = 25;
    Set_Line_Load_Flags(w);
    EXPECT_EQ(Plane_Line_Load_Texts(w),
              (std::vector<std::string>{"qm=-1.00 kN/m", "ml=2.00 kNm/m", "\xC0=25.00 kN/m\xFA"}));
    Line_Load_Value_Texts(w, 4, t);
    EXPECT_EQ(t[2], "2.00 kNm/m");
}

TEST_F(LineLoadDiagram, PlaneModeSymbolAtTheLineCentre) {
    Display().s[Disp_Show_Line_Loads] = 1;
    Set_Drawing_Area_Rect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Line_Load* l = Load_On(4, 3, -3, -3);
    l->line->in_plane = 1;
    Set_View_Extents(-1, -1, 5, 5);
    Fit_View_Scale();
    double c[3];
    Get_Line_Centre(l->line, &c[0], &c[1], &c[2]);
    int x, y;
    World_To_Pixel(c[0], c[1], &x, &y);
    auto draw = [&] {
        pxFgc(Nearest_Color_Index(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Draw_Plane_Line_Loads();
    };
    draw();
    // The load symbol: blue arrows on white, within x +- 10, y +- 5.
    int blue = 0, white = 0, outside = 0;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -14; dx <= 14; ++dx) {
            const uint32_t p = plat::Gfx_Pixel(x + dx, y + dy);
            const bool in = std::abs(dx) <= 10 && std::abs(dy) <= 5;
            blue += p == 0x0000FFu;
            white += p == 0xFFFFFFu;
            outside += !in && (p == 0x0000FFu || p == 0xFFFFFFu);
        }
    EXPECT_GT(blue, 10);
    EXPECT_GT(white, 50);
    EXPECT_EQ(outside, 0);
    // Selected as a whole (the entry of the beam-special-load component): red.
    Selection_Entry fake;
    l->selection[4] = &fake;
    draw();
    int red = 0;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            red += plat::Gfx_Pixel(x + dx, y + dy) == 0xFF0000u;
    EXPECT_GT(red, 10);
    l->selection[4] = nullptr;
    // Line loads hidden: nothing drawn.
    Display().s[Disp_Show_Line_Loads] = 0;
    draw();
    EXPECT_EQ(plat::Gfx_Pixel(x, y), plat::Gfx_Pixel(0, 0));
}
