#include "talmurix/present/tlx_areapaint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "vemowin/gfx.h"

namespace {

// What one pxTriEx call was handed.
struct TriExCall {
    int xy[6];
    unsigned char record[TriEx_Size];
    int flags() const { return record[0] | (record[1] << 8); }
    int get16(int at) const { return int16_t(record[at] | (record[at + 1] << 8)); }
    float getF(int at) const {
        uint32_t u = uint32_t(record[at]) | (uint32_t(record[at + 1]) << 8) |
                     (uint32_t(record[at + 2]) << 16) | (uint32_t(record[at + 3]) << 24);
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
};
std::vector<TriExCall> Calls;
void Record_TriEx(int x1, int y1, int x2, int y2, int x3, int y3, const void* record) {
    TriExCall c{{x1, y1, x2, y2, x3, y3}, {}};
    std::memcpy(c.record, record, TriEx_Size);
    Calls.push_back(c);
}

} // namespace

TEST(AreaTriangle, FillModeByResultShadingAndFlat) {
    struct Case {
        uint32_t display, viewFlags;
        bool result;
        int status;  // status of corner 2 (the others have none)
        int flags, table, flat;
    };
    const Case cases[] = {
        // banded by the result: one valid corner is enough
        {Sys_Fill_Areas | Sys_Contour_Areas | Sys_Shade_Areas, View_Shade_Light, true, 1,
         TriEx_Band, 9, -1},
        // no valid corner: shaded in 3D, never banded by the result
        {Sys_Fill_Areas | Sys_Contour_Areas | Sys_Shade_Areas, View_Shade_Light, true, 0,
         TriEx_Band, 6, -1},
        // status other than 1 in the low bits is no value
        {Sys_Fill_Areas | Sys_Contour_Areas, 0, true, 0x12, TriEx_Flat, -1, 70},
        // no result: flat light grey without shading
        {Sys_Fill_Areas | Sys_Contour_Areas, 0, false, 1, TriEx_Flat, -1, 70},
        // shading needs both the view flag and the switch
        {Sys_Fill_Areas | Sys_Shade_Areas, 0, false, 1, TriEx_Flat, -1, 70},
    };
    for (const Case& c : cases) {
        Setup_Area s;
    Area_TriEx = Record_TriEx;
    Calls.clear();
        s.system.displayFlags = c.display;
        s.view.viewFlags = c.viewFlags;
        Paint_Target.result = c.result ? &s.result : nullptr;
        s.v[0].value = 1.5f, s.v[1].value = 2.5f, s.v[2].value = 3.5f;
        s.v[1].status = uint16_t(c.status);
        Draw_Area_Triangle(&s.tri, nullptr);
        ASSERT_EQ(Calls.size(), 1u);
        const TriExCall& k = Calls[0];
        EXPECT_EQ(k.flags(), c.flags | TriEx_Always);
        if (c.table >= 0) {
            EXPECT_EQ(k.get16(4), c.table);
            EXPECT_EQ(k.getF(44), 1.5f);
            EXPECT_EQ(k.getF(52), 3.5f);
        }
        if (c.flat >= 0) {
            EXPECT_EQ(k.get16(2), c.flat);
        }
        EXPECT_EQ(k.xy[0], s.v[0].pixel[0]);
        EXPECT_EQ(k.xy[5], s.v[2].pixel[1]);
    }
}

TEST(AreaTriangle, NothingToDrawPassesAndClipping) {
    Setup_Area s;
    Area_TriEx = Record_TriEx;
    Calls.clear();
    s.tri.flags = 0x7;  // element edges, but no switch on
    Draw_Area_Triangle(&s.tri, nullptr);
    EXPECT_TRUE(Calls.empty());

    s.system.displayFlags = Sys_Fill_Areas;
    s.view.currentPass = 2;
    Draw_Area_Triangle(&s.tri, nullptr);
    EXPECT_TRUE(Calls.empty());
    s.view.currentPass = 10;
    Draw_Area_Triangle(&s.tri, nullptr);
    EXPECT_EQ(Calls.size(), 1u);

    // All three corners left of the window: dropped; one inside: handed over whole.
    Calls.clear();
    Paint_Target.clip[0] = 95;
    Draw_Area_Triangle(&s.tri, nullptr);
    EXPECT_TRUE(Calls.empty());
    Paint_Target.clip[0] = s.v[1].pixel[0];  // a corner on the edge counts as inside
    Draw_Area_Triangle(&s.tri, nullptr);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].xy[0], s.v[0].pixel[0]);
}

TEST(AreaTriangle, EdgeLayersInSetOrderOnePerEdge) {
    Setup_Area s;
    Area_TriEx = Record_TriEx;
    Calls.clear();
    s.system.displayFlags =
        Sys_Show_Position_Edges | Sys_Show_Fixed_Lines | Sys_Show_Element_Edges;
    // Edge 1 both position boundary and element edge; element edges 0 and 2; corner 3 fixed.
    s.tri.flags = 0x20 | 0x7 | 0x400000 | 0x1000;
    Draw_Area_Triangle(&s.tri, nullptr);
    ASSERT_EQ(Calls.size(), 1u);
    const TriExCall& k = Calls[0];
    EXPECT_EQ(k.flags(), 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | TriEx_Always);
    const int kinds[3] = {1, 0, 2}, colours[3] = {71, 73, 73};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k.get16(12 + 2 * i), kinds[i]);
        EXPECT_EQ(k.get16(18 + 2 * i), colours[i]);
    }
    EXPECT_EQ(k.get16(24), 2);  // fixed-line corner first, in colour 2
    EXPECT_EQ(k.get16(30), 72);
    EXPECT_EQ(k.get16(26), 0);  // then element corner 1
    EXPECT_EQ(k.get16(32), 73);
}

TEST(AreaTriangle, GridFunctionIsPlaneCoordinateLessOrigin) {
    Setup_Area s;
    Area_TriEx = Record_TriEx;
    Calls.clear();
    s.system.displayFlags = Sys_Grid_X | Sys_Grid_Y;
    s.system.gridOriginV = 0.25f;
    s.system.gridSpacingV = 0.5f;
    Draw_Area_Triangle(&s.tri, nullptr);
    ASSERT_EQ(Calls.size(), 1u);
    const TriExCall& k = Calls[0];
    EXPECT_EQ(k.flags(), TriEx_Grid_X | TriEx_Grid_Y | TriEx_Always);
    EXPECT_EQ(uint32_t(k.get16(8) & 0xffff) | (uint32_t(k.get16(10) & 0xffff) << 16),
              74u | (74u << 16));
    EXPECT_EQ(k.getF(68), 1.0f);
    EXPECT_EQ(k.getF(84), 0.5f);
    // Corners at u 0.1, 0.9, 0.1 and v 0.1, 0.1, 0.9, taken at the rounded pixels.
    const double u[3] = {0.1, 0.9, 0.1}, v[3] = {0.1, 0.1, 0.9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(k.getF(56 + 4 * i), u[i] - 0.001, 0.011);
        EXPECT_NEAR(k.getF(72 + 4 * i), v[i] - 0.251, 0.011);
    }

    // A triangle of no area in the view plane: corner 1's coordinate everywhere.
    s.corner(1, 50, 50);
    s.corner(2, 90, 90);
    s.v[0].viewPosition = Vec3{10, 10, 0};
    Calls.clear();
    Draw_Area_Triangle(&s.tri, nullptr);
    ASSERT_EQ(Calls.size(), 1u);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Calls[0].getF(56 + 4 * i), 0.1f - 0.001f);
}

TEST(AreaTriangle, ProbeShowsExactlyTheGridLineAtOneThousandth) {
    Screen screen;
    Setup_Area s;
    // A triangle over u 0 .. 1: pixels x 0 .. 100.
    s.corner(0, 0, 0);
    s.corner(1, 100, 0);
    s.corner(2, 0, 100);
    s.system.displayFlags = Sys_Fill_Areas | Sys_Grid_X;
    Draw_Area_Triangle(&s.tri, nullptr);
    int lineColumns = 0, firstColumn = -1;
    int y = s.v[0].pixel[1] + (s.v[2].pixel[1] > s.v[0].pixel[1] ? 20 : -20);
    for (int x = 0; x < 70; ++x)
        if (plat::Gfx_Pixel(x, y) == 0u) {
            ++lineColumns;
            if (firstColumn < 0) firstColumn = x;
        }
    EXPECT_EQ(lineColumns, 1);
    EXPECT_EQ(firstColumn, 1);  // the first pixel past u = 0.001
    EXPECT_EQ(plat::Gfx_Pixel(30, y), 0xC8C8C8u);
}

TEST(AreaTriangle, UndeformedEdgesBlueAtTheModelPlaces) {
    Screen screen;
    Setup_Area s;
    Area_TriEx = Record_TriEx;
    Calls.clear();
    // The deformed picture stands 30 pixels to the right; the model positions do not move.
    for (SceneVertex& x : s.v) x.pixel[0] = int16_t(x.pixel[0] + 30);
    s.tri.flags = 0x7;  // element edges only: nothing
    Draw_Undeformed_Edges(&s.tri, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(50, s.v[0].pixel[1]), 0u);
    s.tri.flags = 0x10 | 0x400;  // boundary edge 0, fixed edge 2 without its switch
    Draw_Undeformed_Edges(&s.tri, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(50, s.v[0].pixel[1]), 0x0000FFu);
    EXPECT_EQ(plat::Gfx_Pixel(10, (s.v[0].pixel[1] + s.v[2].pixel[1]) / 2), 0u);
    s.system.displayFlags = Sys_Show_Fixed_Lines;
    Draw_Undeformed_Edges(&s.tri, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(10, (s.v[0].pixel[1] + s.v[2].pixel[1]) / 2), 0x0000FFu);
}
