#include "talmurix/present/tlx_memberpaint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/present/tests/tlx_paint_fixture.h"

namespace {

constexpr uint32_t White = 0xFFFFFF, Yellow = 0xFFFF00;
// A band colour of the tests' own (the viewer's display set-up gives the low indices its own
// colours).
constexpr int Blue_Band = 91;

// The frame buffer cleared to white, so that black edges show.
struct White_Screen : Screen {
    White_Screen() {
        pxSCR(Blue_Band, 0, 0, 255);
        pxSCR(90, 255, 255, 255);
        pxBgc(90);
        pxCls();
    }
};

// A member from view (x1, y1) to (x2, y2) over the fixture's triangle vertices 0 and 1.
void Member(Setup_Area& s, float x1, float y1, float x2, float y2) {
    s.corner(0, x1, y1);
    s.corner(1, x2, y2);
    s.tri.vertices[2] = s.tri.vertices[1];
    s.tri.kind = 1;
}

} // namespace

TEST(Members, BandSegmentCountsAreBounded) {
    const double quarter = std::tan(std::atan(1.0));  // 45 degrees
    struct Case {
        double k1, k2;
        int n;
    } cases[] = {
        {0, 0, 1},
        {quarter, -quarter, 15},
        {std::tan(1.5), 0, 101},                 // 86 degrees
        {std::tan(1.5707), std::tan(-1.5707), 256},  // near 90 degrees: clamped
        {std::tan(M_PI / 2), 0, 256},
        {INFINITY, 0, 256},
    };
    for (const Case& c : cases) EXPECT_EQ(Band_Segment_Count(c.k1, c.k2), c.n) << c.k1;
}

TEST(Members, PlainBeamGreyFollowsTheAmbientShare) {
    EXPECT_EQ(Beam_Grey(0.2f), DGREY_CI);
    EXPECT_EQ(Beam_Grey(0.3f), MGREY_CI);
    EXPECT_EQ(Beam_Grey(0.6f), LGREY_CI);
    EXPECT_EQ(Beam_Grey(0.25f), MGREY_CI);
    EXPECT_EQ(Beam_Grey(0.5f), LGREY_CI);
}

TEST(Members, LineTicksByWidthAndLength) {
    White_Screen screen;
    Setup_Area s;
    s.system.displayFlags = Sys_Show_Element_Edges;
    Member(s, 20, 50, 80, 50);
    int y = s.v[0].pixel[1];
    // Width 0: a tick of one pixel either side of the truncation at both ends.
    Draw_Line_Element(&s.tri, nullptr, BLACK_CI, 0, -1, 0, 0, 0);
    EXPECT_EQ(plat::Gfx_Pixel(50, y), 0u);
    int ticks = 0;
    for (int dy = -3; dy <= 3; ++dy) ticks += plat::Gfx_Pixel(20, y + dy) == Yellow;
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 2);
    EXPECT_NE(plat::Gfx_Pixel(20, y + 3), Yellow);
    EXPECT_NE(plat::Gfx_Pixel(20, y - 3), Yellow);

    // Zero length: the line, no ticks.
    pxCls();
    Member(s, 40, 40, 40, 40);
    Draw_Line_Element(&s.tri, nullptr, BLACK_CI, 3, -1, 0, 0, 0);
    EXPECT_EQ(plat::Gfx_Pixel(s.v[0].pixel[0], s.v[0].pixel[1]), 0u);
    int yellow = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            yellow += plat::Gfx_Pixel(s.v[0].pixel[0] + dx, s.v[0].pixel[1] + dy) == Yellow;
    EXPECT_EQ(yellow, 0);

    // A negative band colour draws the plain line whatever the widths.
    pxCls();
    s.system.displayFlags = 0;
    Member(s, 20, 50, 80, 50);
    Draw_Line_Element(&s.tri, nullptr, BLACK_CI, 1, -2, 3, 20, 20);
    EXPECT_EQ(plat::Gfx_Pixel(50, y), 0u);
    EXPECT_EQ(plat::Gfx_Pixel(50, y + 5), White);
    // With a band colour: the band is filled.
    Draw_Line_Element(&s.tri, nullptr, BLACK_CI, 1, Blue_Band, 3, 20, 20);
    EXPECT_EQ(plat::Gfx_Pixel(50, y + 5), 0x0000FFu);
}

TEST(Members, BoxHidesTheFacesAndEdgesAtItsFarthestCorner) {
    White_Screen screen;
    Setup_Area s;
    Member(s, 20, 50, 80, 50);
    for (SceneVertex* v : {&s.v[0], &s.v[1]}) v->position = v->viewPosition;
    const Quaternion level{1, 0, 0, 0};
    // Ties of the least depth: the lower corner number.
    EXPECT_EQ(Beam_Box_Corners(&s.v[0], &s.v[1], level, 20, 20, level, 20, 20), 0);
    // Turned 10 degrees about the member axis: corner 0 alone is farthest at the start.
    const double h = 10 * M_PI / 360;
    const Quaternion turned{float(std::cos(h)), float(std::sin(h)), 0, 0};
    EXPECT_EQ(Beam_Box_Corners(&s.v[0], &s.v[1], turned, 20, 20, turned, 20, 20), 0);
    EXPECT_LT(Beam_Box_Table[0].view.z, Beam_Box_Table[1].view.z);
    EXPECT_LT(Beam_Box_Table[0].view.z, Beam_Box_Table[3].view.z);

    // Wireframe: every edge in the mask; otherwise the edges at corner 0 are left out.
    s.system.displayFlags = Sys_Show_Position_Edges;
    auto mid = [](int a, int b) {
        return plat::Gfx_Pixel((Beam_Box_Table[a].pixel[0] + Beam_Box_Table[b].pixel[0]) / 2,
                               (Beam_Box_Table[a].pixel[1] + Beam_Box_Table[b].pixel[1]) / 2);
    };
    Draw_Beam_Box(&s.tri, nullptr, Beam_Start_Cap | Beam_End_Cap, turned, 20, 20, turned, 20, 20);
    EXPECT_EQ(mid(2, 6), 0u);
    EXPECT_EQ(mid(1, 2), 0u);
    EXPECT_NE(mid(0, 4), 0u);
    pxCls();
    Draw_Beam_Box(&s.tri, nullptr, Beam_Wireframe | Beam_Start_Cap, turned, 20, 20, turned, 20,
                  20);
    EXPECT_EQ(mid(0, 4), 0u);
    EXPECT_EQ(mid(0, 1), 0u);
    EXPECT_NE(mid(5, 6), 0u);  // end cap not in the mask

    // Flags 0: sides only; planar boxes take their widths from the z extents.
    s.system.projectionFlags = Sys_Projection_Planar;
    Beam_Box_Corners(&s.v[0], &s.v[1], level, 10, 99, level, 30, 99);
    EXPECT_FLOAT_EQ(std::fabs(Beam_Box_Table[1].view.y - Beam_Box_Table[0].view.y), 10);
    EXPECT_FLOAT_EQ(std::fabs(Beam_Box_Table[5].view.y - Beam_Box_Table[4].view.y), 30);
}

TEST(Members, BandOfTurnedEndsRunsInFifteenSegments) {
    White_Screen screen;
    Setup_Area s;
    Member(s, 20, 50, 80, 50);
    s.system.displayFlags = Sys_Show_Beam_Bodies;
    const double h = M_PI / 8;  // rotor of 45 degrees
    const float r1[2] = {float(std::cos(h)), float(std::sin(h))};
    const float r2[2] = {float(std::cos(h)), float(-std::sin(h))};
    Draw_Beam_Band(&s.tri, nullptr, 0, r1, 4, 0, r2, 4, 0);
    // The last segment ends at the end vertex.
    EXPECT_NEAR((Beam_Band_Table[2].view.x + Beam_Band_Table[3].view.x) / 2, 80, 1e-3);
    EXPECT_NEAR((Beam_Band_Table[2].view.y + Beam_Band_Table[3].view.y) / 2, 50, 1e-3);
    // The curve leaves the chord: at t = 1/2 the offset is L (k1 - k2) / 8 = 15.
    Band_Segment_Corners(&s.v[0], &s.v[1], 60, 0, 1, 4, 0.5, -1, 4, 0.6);
    EXPECT_NEAR((Beam_Band_Table[0].view.y + Beam_Band_Table[1].view.y) / 2, 50 + 15, 1e-3);
    EXPECT_EQ(plat::Gfx_Pixel(50, s.v[0].pixel[1]), White);  // off the chord in the middle
}
