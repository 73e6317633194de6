// Test pieces of the painters: a view whose picture maps view coordinates one to one onto
// pixels, one triangle over it, and a headless frame buffer for the pixel probes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/gfx.h"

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

// The colour value of a palette index as the frame buffer holds it (drawn into the last pixel).
inline uint32_t Ink(int colour) {
    pxFgc(colour);
    pxDot(639, 479);
    return plat::Gfx_Pixel(639, 479);
}

// The pixels of the colour in the box (x0, y0)-(x1, y1).
inline int Count_In(uint32_t rgb, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += plat::Gfx_Pixel(x, y) == rgb;
    return n;
}

// Everything written to a temporary stream so far (read from its start).
inline std::string Stream_Text(std::FILE* f) {
    std::string text;
    std::fflush(f);
    std::rewind(f);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    return text;
}

// How often the text holds the piece.
inline int Count_Of_Text(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
