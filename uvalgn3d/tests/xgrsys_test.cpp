// System drawings of the progress window: the outline picture, the overview, bars, regions and
// the triangles of the generation, checked on the pixels of the screen. The screen is 640 x 480;
// the drawing window 2 starts at (190, 70) and its plot area is 360 x 320 with its corner at
// (40, 40) of the window, so a plot point maps to the screen at
//   x = 190 + trunc(s * (u - umin) + xoff),  y = 70 + trunc(s * (vmin - v) + 360)
// with s = min(360 / du, 320 / dv) and xoff = trunc(40 + (360 - du * s) / 2).
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "gen_model.h"
#include "helpers.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "vemolib.h"
#include "vemowin/gfx.h"
#include "xgraf.h"
#include "xgraft.h"
#include "xgrsys.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kRed = 0xFF0000;         // colour 6: outlines and beams
constexpr uint32_t kPanel = 0xFFFBF0;       // colour 9: the drawing window
constexpr uint32_t kSupportLine = 0x94744F; // colour 11: support lines of the beam list

// ---------------------------------------------------------------- the program as run

struct Png {
    cairo_surface_t* s = nullptr;
    explicit Png(const std::string& file) { s = cairo_image_surface_create_from_png(file.c_str()); }
    ~Png() { cairo_surface_destroy(s); }
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    uint32_t at(int x, int y) const {
        int stride = cairo_image_surface_get_stride(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        return *reinterpret_cast<const uint32_t*>(d + size_t(y) * stride + size_t(x) * 4) &
               0xFFFFFF;
    }
    // Pixels of the colour in column x from row y0 to y1.
    int count_column(int x, int y0, int y1, uint32_t c) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += at(x, y) == c;
        return n;
    }
    // Whether the colour lies within one pixel of (x, y) (truncation puts a line on either
    // side of a value that lands on a whole pixel).
    bool near(int x, int y, uint32_t c) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(x + dx, y + dy) == c) return true;
        return false;
    }
};

// Runs uvalgn3d on an example in a fresh component folder, the screen written as PNG there.
std::string Run_Example(const Temp_Folder& t, const std::string& example,
                        const std::string& argument) {
    for (auto& e : fs::directory_iterator(Example(example)))
        fs::copy_file(e.path(), t.path + "/" + e.path().filename().string());
    std::string exe = std::string(SUITE_BINARY_DIR) + "/uvalgn3d/uvalgn3d";
    std::string cmd = "cd '" + t.path + "' && VEMO_HEADLESS=1 VEMO_PNG_DIR='" + t.path +
                      "' VEMOMEM=300 '" + exe + "' '" + argument + "' > console.txt 2>&1";
    int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Read_File(t.File("console.txt"));
    return t.File("frame.png");
}

TEST(ProgressPicture, PlateOutlineWhereTheLayoutPutsIt) {
    // The plate 6 m x 4 m in the plane z = 0 seen from above (angles -90, 90, 0): u = x, v = -y.
    // u 0..6, v -4..0: s = min(360/6, 320/4) = 60, xoff = 40. Corner (0, 0) at (230, 190),
    // corner (6, 4) at (190 + 40 + 360, 70 + 360) = (590, 430).
    Temp_Folder t;
    Png png(Run_Example(t, "plate", "PLATXXUV.EIN"));
    ASSERT_TRUE(png.ok());
    struct Probe {
        int x, y;
        uint32_t colour;
        const char* what;
    };
    const Probe probes[] = {
        {300, 190, kRed, "edge 1-2 (y = 0)"},     {500, 190, kRed, "edge 1-2 (y = 0)"},
        {590, 250, kRed, "edge 2-3 (x = 6)"},     {590, 400, kRed, "edge 2-3 (x = 6)"},
        {300, 430, kRed, "edge 3-4 (y = 4)"},     {500, 430, kRed, "edge 3-4 (y = 4)"},
        {230, 250, kRed, "edge 4-1 (x = 0)"},     {230, 400, kRed, "edge 4-1 (x = 0)"},
        {410, 310, kPanel, "inside the plate"},   {215, 310, kPanel, "left of the plate"},
        {610, 310, kPanel, "right of the plate"}, {410, 170, kPanel, "above the plate"},
    };
    for (const Probe& p : probes) {
        if (p.colour == kRed)
            EXPECT_TRUE(png.near(p.x, p.y, p.colour)) << p.what;
        else
            EXPECT_EQ(png.at(p.x, p.y), p.colour) << p.what;
    }
    // a plate without beams or regions: no bar anywhere along its edges
    EXPECT_LE(png.count_column(410, 180, 200, kRed), 2);
}

TEST(ProgressPicture, TwoPositionsWithBeamAndSupportLine) {
    // The view of the example: eye (80, 30, -100), angles (0, 0, 180), scales (-1, 1, 1): with
    // f = x / (x + 100) a point maps to u = y + (80 - y) f, v = -z + (30 + z) f.
    //   (0,0,3) -> (0, -3)   (0,4,3) -> (4, -3)   (5,0,3) -> (3.8095, -1.4286)
    //   (5,4,3) -> (7.6190, -1.4286)   (0,0,0) -> (0, 0)   (5,0,0) -> (3.8095, 1.4286)
    // u 0..7.619, v -3..1.4286: s = 360 / 7.619 = 47.25, xoff = 40.
    //   (0,0,3) at (230, 430), (0,4,3) at (419, 430), (5,0,3) at (410, 355.75),
    //   (5,4,3) at (590, 355.75), (0,0,0) at (230, 288.25), (5,0,0) at (410, 220.75).
    // Width + height of the window 12.048 < 16.67: bar half-width 0.036 (1.7 pixels), support
    // lines 0.6 of it.
    Temp_Folder t;
    Png png(Run_Example(t, "twopos", "ZWEIXXUV.EIN"));
    ASSERT_TRUE(png.ok());
    EXPECT_TRUE(png.near(320, 430, kRed)) << "edge 1-4 of the slab";
    EXPECT_TRUE(png.near(230, 360, kRed)) << "edge 5-1 of the wall";
    EXPECT_TRUE(png.near(410, 320, kRed)) << "edge 6-2 of the wall";
    EXPECT_TRUE(png.near(500, 356, kRed)) << "edge 2-3 of the slab";
    EXPECT_EQ(png.at(300, 400), kPanel) << "inside the slab";
    EXPECT_EQ(png.at(320, 300), kPanel) << "inside the wall";
    // the beam 3-4 is a bar about 3.4 pixels across; the slab's edge 1-2 a plain line
    // (beam at x 504: y = 430 - 74.25 * 85 / 171 = 393.1; edge 1-2 at x 320: y = 392.9)
    EXPECT_GE(png.count_column(504, 380, 405, kRed), 3);
    EXPECT_LE(png.count_column(320, 380, 405, kRed), 2);
    EXPECT_GE(png.count_column(320, 380, 405, kRed), 1);
    // the support line 5-6 in colour 11 over the wall's lower edge, middle at (320, 254.5)
    EXPECT_GE(png.count_column(320, 248, 261, kSupportLine), 1);
    EXPECT_EQ(png.count_column(320, 248, 261, kRed), 0);
}

// ---------------------------------------------------------------- bars and widths

TEST(ThickLine, CornersOfHandWorkedBars) {
    struct Case {
        float x[2], y[2], h;
        float cx[5], cy[5];
    };
    const Case cases[] = {
        // 3-4-5 direction: c = 0.6, s = 0.8; corners offset by (s h, -c h) = (0.4, -0.3)
        {{0, 3}, {0, 4}, 0.5f, {0.4f, 3.4f, 2.6f, -0.4f, 0.4f}, {-0.3f, 3.7f, 4.3f, 0.3f, -0.3f}},
        // along x: the bar spans y -h .. h
        {{1, 5}, {2, 2}, 0.25f, {1, 5, 5, 1, 1}, {1.75f, 1.75f, 2.25f, 2.25f, 1.75f}},
        // against y: c = 0, s = -1
        {{0, 0}, {3, 1}, 0.1f, {-0.1f, -0.1f, 0.1f, 0.1f, -0.1f}, {3, 1, 1, 3, 3}},
        // no length: taken along x
        {{2, 2}, {2, 2}, 0.5f, {2, 2, 2, 2, 2}, {1.5f, 1.5f, 2.5f, 2.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        float cx[5], cy[5];
        Uv_Bar_Corners(c.x, c.y, c.h, cx, cy);
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(cx[k], c.cx[k], 1e-6) << k;
            EXPECT_NEAR(cy[k], c.cy[k], 1e-6) << k;
        }
        // the routine forms the corners in the caller's arrays and gives the ends back
        float x[5] = {c.x[0], c.x[1], 9, 9, 9}, y[5] = {c.y[0], c.y[1], 9, 9, 9};
        int32_t w = 2, colour = 6, one = 1;
        DRAW_THICK_LINE(&w, &colour, x, y, &c.h, &one);
        EXPECT_EQ(x[0], c.x[0]);
        EXPECT_EQ(x[1], c.x[1]);
        EXPECT_EQ(y[0], c.y[0]);
        EXPECT_EQ(y[1], c.y[1]);
        for (int k = 2; k < 5; ++k) {
            EXPECT_NEAR(x[k], c.cx[k], 1e-6);
            EXPECT_NEAR(y[k], c.cy[k], 1e-6);
        }
    }
}

TEST(ThickLine, HalfWidthFollowsTheSizeOfTheSystem) {
    struct Case {
        float x1, y1, w;
    };
    const Case cases[] = {{6, 4, 0.03f},
                          {60, 40, 0.05f},
                          {10, 6.666666f, 0.05f},
                          {0.5f, 0.5f, 0.003f},
                          {10, 7, 0.05f}};
    Uv_Plot_Window keep = uv_plot_window;
    for (const Case& c : cases) {
        uv_plot_window.x0 = uv_plot_window.y0 = 0;
        uv_plot_window.x1 = c.x1;
        uv_plot_window.y1 = c.y1;
        EXPECT_NEAR(Uv_Bar_Halfwidth(), c.w, 1e-6) << c.x1 << " " << c.y1;
    }
    uv_plot_window = keep;
}

// ---------------------------------------------------------------- drawings in process

// A square position 10 m x 10 m in z = 0 with points for a beam, a support line, a line support
// and a fixed point; the view from above (u = x, v = -y). u 0..10, v -10..0: s = 32, xoff = 60,
// so (x, y) lies on the screen at (250 + 32 x, 110 + 32 y).
class Drawing : public ::testing::Test {
  protected:
    Temp_Folder t;
    Gen_Model m;
    static int sx(float x) { return 250 + int(32 * x); }
    static int sy(float y) { return 110 + int(32 * y); }
    uint32_t px(int x, int y) { return plat::Gfx_Pixel(x, y); }
    int count_column(int x, int y0, int y1, uint32_t c) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += px(x, y) == c;
        return n;
    }
    uint32_t rgb(int colour) { return plat::Gfx_Rgb(colour); }
    // Pixels of the colour in the box of half-size r around (x, y).
    int count_box(int x, int y, int r, uint32_t c) {
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                n += px(x + dx, y + dy) == c;
        return n;
    }

    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        unsetenv("VEMODBG");
        XEXITS();
        m.add({m.run({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 0)});
        for (auto [x, y] : {std::pair{2.0f, 8.0f},
                            {8.0f, 8.0f},
                            {2.0f, 2.0f},
                            {8.0f, 2.0f},
                            {2.0f, 6.5f},
                            {8.0f, 6.5f},
                            {5.0f, 3.5f},
                            {5.0f, 1.5f}})
            m.pts.push_back(Gen_Model::Pt{int32_t(m.pts.size()) + 1, x, y, 0});
        m.pos[0].fixed = {11};
        m.build();
        net.ang[0] = -90;
        net.ang[1] = 90;
        net.eye[2] = -1e6f;
        Uv_View_Changed();
        Gen_Boundaries();
        int32_t zero = 0;
        XGRAFT(&zero);
    }
    void TearDown() override { XEXITS(); }

    // Beam 5-6 and support line 7-8 in the beam list.
    void add_beams() {
        net.nstab = 2;
        net.lag = 1;
        net.beam_start = Uv_Alloc(34, 0);
        float ends[2][2] = {{5, 6}, {7, 8}};
        for (int k = 0; k < 2; ++k)
            for (int e = 0; e < 2; ++e)
                W(net.beam_start + 17 * k + e).r = ends[k][e];
    }
    // Line support 9-10 and point support at point 12.
    void add_supports() {
        net.randbe_start = Uv_Alloc(8, 0);
        net.randbe_count = 1;
        W(net.randbe_start).i = 9;
        W(net.randbe_start + 1).i = 10;
        net.lageru_start = Uv_Alloc(7, 0);
        net.lageru_count = 1;
        W(net.lageru_start).i = 12;
    }
    // A thickening region: a circle of radius 2 around (5, 5), n points with the closing one.
    void add_region(int n) {
        int32_t r = Uv_Alloc(2 + 3 * n, 0);
        net.region_start[0] = r;
        net.region_count[0] = 1;
        W(r).r = float(n) + 0.1f;
        W(r + 1).r = 0.4f;
        for (int i = 0; i < n; ++i) {
            double a = 2 * M_PI * (i % (n - 1)) / (n - 1);
            W(r + 2 + 3 * i).r = float(5 + 2 * std::cos(a));
            W(r + 3 + 3 * i).r = float(5 + 2 * std::sin(a));
            W(r + 4 + 3 * i).r = 0;
        }
    }
};

TEST_F(Drawing, OutlineBeamsAndSupportLinesAsBars) {
    add_beams();
    SYSTEM_PLOTS();
    EXPECT_FLOAT_EQ(uv_plot_window.x1 - uv_plot_window.x0, 10.0f);
    EXPECT_NEAR(uv_plot_window.y0, -10.0f, 1e-4);
    int32_t two = 2;
    SHOW_SYSTEM_OUTLINE(&two);
    EXPECT_EQ(Uv_Saved_Outline_Window(), 2);
    EXPECT_EQ(px(sx(5), sy(0)), rgb(6));
    EXPECT_EQ(px(sx(10), sy(5)), rgb(6));
    EXPECT_EQ(px(sx(5), sy(5)), rgb(9));
    // width + height 20: half-width 0.05 (1.6 pixels) for the beam, 0.03 for the support line
    int beam = count_column(sx(5), sy(8) - 5, sy(8) + 5, rgb(6));
    int line = count_column(sx(5), sy(2) - 5, sy(2) + 5, rgb(11));
    int edge = count_column(sx(5), sy(0) - 5, sy(0) + 5, rgb(6));
    EXPECT_GE(beam, 3);
    EXPECT_LE(beam, 4);
    EXPECT_GE(line, 1);
    EXPECT_LT(line, beam);
    EXPECT_EQ(edge, 1);
}

TEST_F(Drawing, OverviewShowsPointsAndSupportsUntilTheNextStep) {
    add_beams();
    add_supports();
    SYSTEM_PLOTS();
    int32_t minus2 = -2, three = 3;
    XGRAFT(&minus2);
    EXPECT_EQ(px(sx(0), sy(0)), rgb(1)) << "chain point, symbol 13";
    EXPECT_EQ(px(sx(5), sy(3.5f)), rgb(2)) << "fixed point, symbol 5";
    EXPECT_EQ(px(sx(5), sy(6.5f)), rgb(8)) << "line support";
    // symbol 25, a ring of 7 x 7 pixels
    EXPECT_GE(count_box(sx(5), sy(1.5f), 4, rgb(8)), 16) << "point support";
    EXPECT_EQ(px(sx(5), sy(8)), rgb(6)) << "beam";
    // the positions' step puts the plain outline picture back
    XGRAFT(&three);
    EXPECT_EQ(px(sx(5), sy(3.5f)), rgb(9));
    EXPECT_EQ(px(sx(5), sy(6.5f)), rgb(9));
    EXPECT_EQ(count_box(sx(5), sy(1.5f), 4, rgb(8)), 0);
    EXPECT_EQ(px(sx(5), sy(8)), rgb(6));
    EXPECT_EQ(px(sx(5), sy(0)), rgb(6));
}

TEST_F(Drawing, RegionsFilledUpToTwentyVertices) {
    SYSTEM_PLOTS();
    int32_t two = 2, zero = 0, eight = 8;
    DRAW_POSITION_OUTLINES(&two); // scales the window to the system
    for (int n : {20, 21}) {
        add_region(n);
        int mode = 0;
        XCLW(&two, &mode);
        DRAW_REGIONS(&two, &eight); // the bedding regions: none
        EXPECT_EQ(px(sx(5), sy(5)), rgb(9)) << n;
        DRAW_REGIONS(&two, &zero);
        EXPECT_EQ(px(sx(5), sy(5)), n <= 20 ? rgb(8) : rgb(9)) << n;
        bool ring = false;
        for (int d = -1; d <= 1; ++d)
            ring = ring || px(sx(7) + d, sy(5)) == rgb(8);
        EXPECT_TRUE(ring) << n;
    }
}

TEST_F(Drawing, OutlineComesBackForLoadsAndCollectives) {
    SYSTEM_PLOTS();
    int32_t two = 2, minus2 = -2;
    XGRAFT(&minus2);
    for (int32_t code : {8, 10, 4, 5, 7}) {
        int colour = 5, x0 = 0, y0 = 0, x1 = 439, y1 = 399;
        XRECTE(&two, &colour, &x0, &y0, &x1, &y1);
        std::memcpy(net.current_title, "Lastfall 1", 10);
        XGRAFT(&code);
        EXPECT_EQ(px(sx(5), sy(5)), rgb(9)) << code;
        EXPECT_EQ(px(sx(5), sy(0)), rgb(6)) << code;
        int32_t end = -code;
        XGRAFT(&end);
    }
}

TEST_F(Drawing, ThickLineFillsTheHandWorkedBar) {
    SYSTEM_PLOTS();
    // plot point (u, v) on the screen at (250 + 32 u, 110 - 32 v)
    auto X = [](float u) { return 250 + int(32 * u); };
    auto Y = [](float v) { return 110 + int(-32 * v); };
    float x[5] = {2, 5}, y[5] = {-8, -4}, h = 0.5f;
    int32_t two = 2, colour = 7, one = 1;
    DRAW_POSITION_OUTLINES(&two); // scales the window to the system
    DRAW_THICK_LINE(&two, &colour, x, y, &h, &one);
    // corners (2.4, -8.3), (5.4, -4.3), (4.6, -3.7), (1.6, -7.7); normal (0.8, -0.6)
    EXPECT_EQ(px(X(3.5f), Y(-6)), rgb(7)) << "middle";
    EXPECT_EQ(px(X(3.5f + 0.35f * 0.8f), Y(-6 - 0.35f * 0.6f)), rgb(7)) << "0.35 off the axis";
    EXPECT_EQ(px(X(3.5f - 0.35f * 0.8f), Y(-6 + 0.35f * 0.6f)), rgb(7)) << "0.35 the other side";
    EXPECT_EQ(px(X(3.5f + 0.7f * 0.8f), Y(-6 - 0.7f * 0.6f)), rgb(9)) << "0.7 off the axis";
    EXPECT_EQ(px(X(3.5f - 0.7f * 0.8f), Y(-6 + 0.7f * 0.6f)), rgb(9)) << "0.7 the other side";
    EXPECT_EQ(px(X(2 - 0.3f * 0.6f), Y(-8 - 0.3f * 0.8f)), rgb(9)) << "before the first end";
    EXPECT_EQ(px(X(5 + 0.3f * 0.6f), Y(-4 + 0.3f * 0.8f)), rgb(9)) << "behind the second end";
    // a polygon above the window graphics' limit is left out
    std::vector<float> bx(495, 1.0f), by(495, -1.0f);
    for (int i = 0; i < 495; ++i) {
        double a = 2 * M_PI * i / 495;
        bx[i] = float(5 + std::cos(a));
        by[i] = float(-5 + std::sin(a));
    }
    int32_t n = 495, colour8 = 8;
    DRAW_POLYLINE_SCALED(&two, &colour8, bx.data(), by.data(), &n, &one);
    EXPECT_EQ(px(X(5), Y(-5)), rgb(9));
    n = 494;
    DRAW_POLYLINE_SCALED(&two, &colour8, bx.data(), by.data(), &n, &one);
    EXPECT_EQ(px(X(5), Y(-5)), rgb(8));
}

TEST_F(Drawing, GeneratedElementsAreDrawn) {
    SYSTEM_PLOTS();
    int32_t minus2 = -2, three = 3;
    XGRAFT(&minus2);
    XGRAFT(&three);
    Gen_Positions();
    // position 1 draws its triangles in colour 5 and its element sides in colour 7
    int fill = 0, sides = 0;
    for (int y = sy(0) + 2; y < sy(10) - 1; y += 3)
        for (int x = sx(0) + 2; x < sx(10) - 1; ++x) {
            fill += px(x, y) == rgb(5);
            sides += px(x, y) == rgb(7);
        }
    EXPECT_GT(fill, 100);
    EXPECT_GT(sides, 100);
    EXPECT_EQ(px(sx(10) + 10, sy(5)), rgb(9));
}

TEST(DrawingWithoutSystem, NothingToDrawIsNoFault) {
    Temp_Folder t;
    setenv("VEMO_HEADLESS", "1", 1);
    unsetenv("VEMO_PNG_DIR");
    XEXITS();
    Gen_Model m;
    m.build(); // no positions, no beams, no regions, no chains
    int32_t zero = 0;
    XGRAFT(&zero);
    SYSTEM_PLOTS();
    for (int32_t code : {-2, 3, 8, 10, -8}) {
        XGRAFT(&code);
        EXPECT_EQ(plat::Gfx_Pixel(410, 270), plat::Gfx_Rgb(9)) << code;
    }
    XEXITS();
}

} // namespace
