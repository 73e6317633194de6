#include "tlx_areapaint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tlx_contour.h"
#include "tlx_sysprops.h"
#include "tlx_view.h"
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

const int16_t Greys[5] = {1, 2, 3, 4, 5};

// A view whose picture maps view (0, 0)-(100, 100) onto pixels (0, 0)-(100, 100), and one
// triangle over it with plane coordinates u = x / 100, v = y / 100.
struct Setup_Area {
    SystemColours colours{{70, 71, 72, 73, 74, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 79}};
    LightSource light{{0.5f, 0.8f, -1}, 0.4f, 0.6f};
    PaletteProps grey{5, Greys, 3};
    SystemProps system{"System", "", &colours, &light, &grey, 6, 0, 1, 0, 3, 0, nullptr, 0};
    int layout = 0;  // stands for the print layout: only its presence is checked
    ViewProps view{&system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    ContourProps result{"Ergebnis", &grey, 9, 0, 0};
    SceneVertex v[3]{};
    ScenePrimitive tri{};

    Setup_Area() {
        view.picture = new PictureLayer(Scene_Children_First, 1e-5f);
        PixelMapping& m = view.picture->mapping;
        Mapping_Reset(m, Mapping_Free_Aspect);
        Mapping_Set_World(m, Vec2{0, 0}, Vec2{100, 100});
        Mapping_Set_Pixels(m, PixelPoint{0, 0}, PixelPoint{100, 100});
        view.currentPass = 1;
        const float pts[3][2] = {{10, 10}, {90, 10}, {10, 90}};
        for (int i = 0; i < 3; ++i) corner(i, pts[i][0], pts[i][1]);
        tri.vertices[0] = &v[0], tri.vertices[1] = &v[1], tri.vertices[2] = &v[2];
        tri.kind = 2;
        Paint_Target = {&view, nullptr, {0, 0, 639, 479}};
        Calls.clear();
        Area_TriEx = Record_TriEx;
    }
    ~Setup_Area() {
        Area_TriEx = pxTriEx;
        Paint_Target = {};
    }
    void corner(int i, float x, float y) {
        v[i].viewPosition = Vec3{x, y, 0};
        v[i].position = Vec3{x, y, 0};
        v[i].u = x / 100, v[i].v = y / 100;
        PixelPoint p = Mapping_World_To_Pixel(view.picture->mapping, Vec2{x, y});
        v[i].pixel[0] = p.x, v[i].pixel[1] = p.y;
    }
};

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

namespace {

// Headless frame buffer for the probes.
struct Screen {
    Screen() {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxSCR(70, 200, 200, 200);
        pxSCR(74, 0, 0, 0);
        pxSCR(73, 255, 255, 0);
        pxSCR(79, 0, 0, 255);
    }
    ~Screen() { Exit_Grafik_Mode(); }
};

} // namespace

TEST(AreaTriangle, ProbeShowsExactlyTheGridLineAtOneThousandth) {
    Screen screen;
    Setup_Area s;
    Area_TriEx = pxTriEx;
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
