// Pixel graphics, fonts, pictures, display back ends and the key script of the runtime stand-in.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "xvfb_child.h"

namespace fs = std::filesystem;

namespace {

class Gfx : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        unsetenv("VEMO_PNG_EVERY");
        unsetenv("VEMO_INPUT_SCRIPT");
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxSBop(0);
        pxSLn(0);
        pxSFA(0);
        pxBuff(-1);
        Set_RFont(0);
        plat::Input_Reset();
    }
    void TearDown() override { Exit_Grafik_Mode(); }

    // Counts the pixels of colour rgb inside a rectangle.
    static int Count(uint32_t rgb, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += plat::Gfx_Pixel(x, y) == rgb;
        return n;
    }
};

TEST_F(Gfx, ColourValuesSharePaletteEnvironmentAndPackedRgb) {
    pxSCR(7, 300, -4, 128); // components are clamped
    int r, g, b;
    pxQCR(7, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 128);
    int packed = Nearest_RGB_Color(1, 2, 3);
    EXPECT_EQ(packed & 0xFFFFFF, 0x030201); // 0xBBGGRR in the low 24 bits
    EXPECT_EQ(plat::Gfx_Rgb(packed), 0x010203u);
    // The panel colours follow the palette entries of the display keys.
    pxSCR(11, 10, 20, 30);
    EXPECT_EQ(GetQRNColor(-1), 11);
    EXPECT_EQ(plat::Gfx_Rgb(-1), 0x0A141Eu);
    pxSCR(200, 12, 34, 56);
    EXPECT_EQ(Nearest_Color_Index(12, 34, 56), 200);
    // Out-of-range palette entries are ignored.
    pxSCR(-1, 1, 1, 1);
    pxSCR(N_COLORS, 1, 1, 1);
}

TEST_F(Gfx, RectanglesAreInclusiveInAnyCornerOrderAndClipped) {
    pxSCR(5, 255, 0, 0);
    pxFgc(5);
    pxRect(30, 20, 10, 5);
    EXPECT_EQ(plat::Gfx_Pixel(10, 5), 0xFF0000u);
    EXPECT_EQ(plat::Gfx_Pixel(30, 20), 0xFF0000u);
    EXPECT_EQ(plat::Gfx_Pixel(31, 20), 0u);
    EXPECT_EQ(plat::Gfx_Pixel(30, 21), 0u);
    EXPECT_EQ(Count(0xFF0000u, 0, 0, 50, 50), 21 * 16);
    pxView(100, 100, 104, 102);
    pxRect(90, 90, 200, 200);
    EXPECT_EQ(Count(0xFF0000u, 80, 80, 220, 220), 5 * 3);
    int x0, y0, x1, y1;
    pxQVwp(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, 104);
    EXPECT_EQ(y1, 102);
}

TEST_F(Gfx, SpansFillOneRowInEitherOrderClippedAndPatterned) {
    pxSCR(5, 255, 0, 0);
    pxFgc(5);
    pxScan(7, 20, 10);
    EXPECT_EQ(Count(0xFF0000u, 0, 0, 50, 50), 11);
    EXPECT_EQ(Count(0xFF0000u, 10, 7, 20, 7), 11);
    pxView(100, 100, 104, 102);
    pxScan(101, 0, 500);
    EXPECT_EQ(Count(0xFF0000u, 60, 60, 220, 220), 5);
    pxScan(99, 0, 500);  // above the viewport
    EXPECT_EQ(Count(0xFF0000u, 60, 60, 220, 220), 5);
}

TEST_F(Gfx, LinesDrawBothEndsAndFollowTheirPattern) {
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    pxLine(5, 5, 15, 5);
    EXPECT_EQ(Count(0x00FF00u, 0, 0, 30, 10), 11);
    pxLine(40, 40, 40, 40); // a point
    EXPECT_EQ(plat::Gfx_Pixel(40, 40), 0x00FF00u);
    pxLine(50, 50, 60, 60);
    EXPECT_EQ(plat::Gfx_Pixel(55, 55), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(60, 60), 0x00FF00u);
    pxSULn(0xAAAAAAAAu); // every other pixel, starting with the first
    pxLine(0, 100, 9, 100);
    EXPECT_EQ(Count(0x00FF00u, 0, 100, 9, 100), 5);
    EXPECT_EQ(plat::Gfx_Pixel(0, 100), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(1, 100), 0u);
    pxSLn(0);
    pxTkLn(100, 200, 110, 200, 3);
    // A square brush three pixels wide, centred on the line, one pixel beyond each end.
    EXPECT_EQ(Count(0x00FF00u, 95, 195, 115, 205), 13 * 3);
    EXPECT_EQ(Count(0x00FF00u, 99, 199, 111, 201), 13 * 3);
}

TEST_F(Gfx, ThickLinesWithAnOutlineHaveTheirFillInside) {
    const uint32_t red = 0xFF0000u, blue = 0x0000FFu;
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    // Across a horizontal line: width 2 is a fill of rows 0 and 1 in an outline of rows -1
    // and 2; width 3 fills rows -1 .. 1 in an outline of rows -2 and 2.
    const struct {
        int width, y, first, last;
    } cases[] = {{2, 100, 99, 102}, {3, 200, 198, 202}, {1, 300, 299, 301}};
    for (const auto& c : cases) {
        pxTkLnOF(100, c.y, 140, c.y, c.width, Nearest_RGB_Color(255, 0, 0),
                 Nearest_RGB_Color(0, 0, 255));
        EXPECT_EQ(plat::Gfx_Pixel(120, c.first - 1), 0u) << c.width;
        EXPECT_EQ(plat::Gfx_Pixel(120, c.first), red) << c.width;
        for (int y = c.first + 1; y < c.last; ++y)
            EXPECT_EQ(plat::Gfx_Pixel(120, y), blue) << c.width << " " << y;
        EXPECT_EQ(plat::Gfx_Pixel(120, c.last), red) << c.width;
        EXPECT_EQ(plat::Gfx_Pixel(120, c.last + 1), 0u) << c.width;
        // The square brush reaches width - 1 pixels beyond the ends.
        EXPECT_EQ(Count(blue, 90, c.y - 5, 150, c.y + 5), (41 + c.width - 1) * c.width) << c.width;
    }
    // The current colour stays.
    EXPECT_EQ(pxQFgc(), Nearest_RGB_Color(0, 255, 0));
}

TEST_F(Gfx, ArcsRunAgainstTheClockFromStartToEndRay) {
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    // From the ray to the left to the ray downwards: against the clock as seen is the quarter
    // through the lower left, with both end pixels on the ellipse.
    pxArc(10, 10, 100, 100, 50, 100, 100, 180, 0);
    EXPECT_EQ(plat::Gfx_Pixel(90, 100), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(100, 110), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(93, 107), 0x00FF00u);
    EXPECT_EQ(Count(0x00FF00u, 100, 80, 120, 99), 0);
    EXPECT_EQ(Count(0x00FF00u, 80, 80, 99, 99), 0);
    // Flag 1: the other way round, three quarters, leaving the lower left quadrant free.
    pxArc(10, 10, 200, 100, 150, 100, 200, 180, 1);
    EXPECT_EQ(plat::Gfx_Pixel(207, 93), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(193, 93), 0x00FF00u);
    EXPECT_EQ(Count(0x00FF00u, 191, 101, 199, 109), 0);
    // Equal rays: the whole ellipse, every pixel once, so exclusive-or twice clears it.
    pxSBop(3);
    for (int pass = 0; pass < 2; ++pass) pxArc(20, 8, 300, 300, 330, 300, 330, 300, 0);
    EXPECT_EQ(Count(0x00FF00u, 270, 280, 330, 320), 0);
    pxSBop(0);
    pxArc(20, 8, 300, 300, 330, 300, 330, 300, 0);
    EXPECT_EQ(plat::Gfx_Pixel(320, 300), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(300, 292), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(280, 300), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(300, 308), 0x00FF00u);
}

TEST_F(Gfx, ThreePointArcsGoThroughTheMiddlePoint) {
    // The circle about (100, 100) of radius 50 through its right, top and left points: the
    // upper half; with the bottom point as the middle one, the lower half.
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    pxArc3(150, 100, 100, 50, 50, 100);
    EXPECT_EQ(plat::Gfx_Pixel(100, 50), 0x00FF00u);
    // 45 degrees: 50 / sqrt(2) = 35.4 from the centre.
    EXPECT_GE(Count(0x00FF00u, 134, 63, 136, 65), 1);
    EXPECT_GE(Count(0x00FF00u, 64, 63, 66, 65), 1);
    EXPECT_EQ(Count(0x00FF00u, 40, 102, 160, 160), 0);
    // Every pixel drawn lies on the circle.
    for (int y = 40; y <= 101; ++y) {
        for (int x = 40; x <= 160; ++x) {
            if (plat::Gfx_Pixel(x, y) == 0x00FF00u) {
                EXPECT_NEAR(std::hypot(x - 100.0, y - 100.0), 50.0, 1.0) << x << " " << y;
            }
        }
    }
    pxArc3(150, 300, 100, 350, 50, 300);
    EXPECT_EQ(plat::Gfx_Pixel(100, 350), 0x00FF00u);
    EXPECT_GE(Count(0x00FF00u, 134, 335, 136, 337), 1);
    EXPECT_EQ(Count(0x00FF00u, 40, 240, 160, 298), 0);
    // Three points on a line: the straight line from the first to the last.
    pxArc3(300, 10, 310, 10, 320, 10);
    EXPECT_EQ(Count(0x00FF00u, 295, 5, 325, 15), 21);
}

TEST_F(Gfx, DrawingModeIsTheFlagsWord) {
    pxSetFlags(0);
    EXPECT_EQ(pxDrawMode(1), 0);
    EXPECT_EQ(pxGetFlags(), 1);
    EXPECT_EQ(pxDrawMode(0), 1);
    EXPECT_EQ(pxGetFlags(), 0);
}

TEST_F(Gfx, NearestRasterFontByCellHeight) {
    // Cells of 13 (fonts 0 to 2) and 15 (font 3) pixels: ties go to the lower number.
    const int cases[][2] = {{13, 0}, {2, 0}, {14, 0}, {15, 3}, {40, 3}};
    for (const auto& c : cases) EXPECT_EQ(Nearest_RFont(c[0]), c[1]) << c[0];
    Set_RFont(2);
    Nearest_RFont(40);
    EXPECT_EQ(Current_RFont(), 2);  // selects nothing
}

// The face a line of a given room is set in: its own where it fits, else the next narrower of
// its weight (regular 9x15, 8x13, 6x13; bold 8x13, 6x13), the narrowest where none holds it;
// trailing blanks take no room, the high bits of the code stay, the narrow faces stay.
TEST_F(Gfx, AFittingFaceIsTheNextNarrowerThatHoldsTheLine) {
    const std::string ten(10, 'x'); // 80 pixels in 8x13, 90 in 9x15, 60 in 6x13
    const struct {
        int code;
        std::string text;
        int room, want;
    } cases[] = {
        {0, ten, 80, 0},           {0, ten, 79, 2},           {0, ten, 40, 2},
        {3, ten, 90, 3},           {3, ten, 89, 0},           {3, ten, 79, 2},
        {1, ten, 80, 1},           {1, ten, 79, 4},           {0x1000, ten, 79, 0x1002},
        {0, ten + "      ", 80, 0}, {2, ten, 10, 2},          {4, ten, 10, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fitting_RFont(c.code, c.text.c_str(), c.room), c.want)
            << c.code << " " << c.text.size() << " in " << c.room;
    Set_RFont(3);
    Fitting_RFont(0, ten.c_str(), 10);
    EXPECT_EQ(Current_RFont(), 3); // selects nothing
    // The narrow bold face: 6-pixel cells of heavier strokes than the narrow regular one.
    Pop_RFont(4);
    EXPECT_EQ(RFONT_WIDTH, 6);
    EXPECT_EQ(RFONT_HEIGHT, 13);
    Push_RFont();
    int w, h;
    uint32_t regular[32], bold[32];
    Set_RFont(2);
    ASSERT_TRUE(plat::Gfx_Glyph('H', &w, &h, regular));
    Set_RFont(4);
    ASSERT_TRUE(plat::Gfx_Glyph('H', &w, &h, bold));
    auto ink = [](const uint32_t* rows) {
        int n = 0;
        for (int r = 0; r < 13; ++r) n += __builtin_popcount(rows[r]);
        return n;
    };
    EXPECT_GT(ink(bold), ink(regular));
    Set_RFont(0);
}

TEST_F(Gfx, MaskTopBitIsTheLeftmostPixel) {
    const unsigned char bits[4] = {0x80, 0x01, 0x40, 0x00}; // two rows of two bytes
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxMask(200, 10, 215, 11, bits, 2);
    EXPECT_EQ(plat::Gfx_Pixel(200, 10), 0xFFFFFFu);
    EXPECT_EQ(plat::Gfx_Pixel(215, 10), 0xFFFFFFu);
    EXPECT_EQ(plat::Gfx_Pixel(201, 11), 0xFFFFFFu);
    EXPECT_EQ(Count(0xFFFFFFu, 195, 5, 220, 15), 3);
}

TEST_F(Gfx, ExclusiveOrTwiceRestoresTheScreen) {
    pxFgc(Nearest_RGB_Color(10, 200, 30));
    pxRect(0, 0, 100, 100);
    pxSBop(3);
    pxFgc(Nearest_RGB_Color(255, 0, 255));
    const int tri[] = {10, 10, 90, 20, 40, 80};
    for (int pass = 0; pass < 2; ++pass) {
        pxRect(20, 20, 60, 60);
        pxLine(0, 0, 100, 37);
        pxFill(3, tri);
        pxTkLn(5, 90, 95, 60, 4);
        if (pass == 0) {
            EXPECT_NE(plat::Gfx_Pixel(21, 59), 0x0AC81Eu);
        }
    }
    EXPECT_EQ(Count(0x0AC81Eu, 0, 0, 100, 100), 101 * 101);
}

TEST_F(Gfx, PolygonsIncludeTheirEdgesAndFillPatterns) {
    uint32_t c = 0x123456;
    pxFgc(Nearest_RGB_Color(0x12, 0x34, 0x56));
    const int square[] = {10, 10, 20, 10, 20, 15, 10, 15};
    pxFill(4, square);
    EXPECT_EQ(Count(c, 0, 0, 40, 40), 11 * 6); // the same pixels as pxRect(10, 10, 20, 15)
    const int tri[] = {100, 100, 140, 100, 100, 140};
    pxFill(3, tri);
    EXPECT_EQ(plat::Gfx_Pixel(105, 105), c);
    EXPECT_EQ(plat::Gfx_Pixel(139, 139), 0u);
    EXPECT_EQ(plat::Gfx_Pixel(120, 120), c); // on the slanted edge
    int32_t rows[16];
    for (int i = 0; i < 16; ++i)
        rows[i] = (i % 2 == 0) ? 0xFFFF : 0x0000; // every other row
    pxSUFA(rows);
    pxSFA(1);
    pxRect(200, 0, 215, 15);
    EXPECT_EQ(Count(c, 200, 0, 215, 15), 16 * 8);
    EXPECT_EQ(plat::Gfx_Pixel(200, 1), 0u);
    pxSFA(0);
    // The fixed patterns: 1 one rising diagonal per 8 pixels, 24 a dot every fourth pixel, 26
    // both diagonals per 8 pixels (they never share a pixel).
    const struct {
        int pattern, count;
    } fixed[] = {{1, 16 * 2}, {24, 4 * 4}, {26, 16 * 4}, {7, 16 * 16}};
    for (const auto& f : fixed) {
        pxFgc(BLACK_CI);
        pxRect(300, 0, 315, 15);
        pxFgc(Nearest_RGB_Color(255, 0, 0));
        pxSFAPattern(f.pattern);
        pxRect(300, 0, 315, 15);
        pxSFA(0);
        EXPECT_EQ(Count(0xFF0000u, 300, 0, 315, 15), f.count) << f.pattern;
    }
}

TEST_F(Gfx, SavedRectanglesAndTheClipboardPutPixelsBack) {
    pxFgc(Nearest_RGB_Color(1, 1, 1));
    pxRect(0, 0, 50, 50);
    int h = Save_Screen_Rectangle(10, 10, 20, 20);
    ASSERT_GT(h, 0);
    pxFgc(Nearest_RGB_Color(9, 9, 9));
    pxRect(0, 0, 50, 50);
    EXPECT_EQ(Restore_Screen_Rectangle(h), 1);
    EXPECT_EQ(Count(0x010101u, 0, 0, 50, 50), 11 * 11);
    EXPECT_EQ(Restore_Screen_Rectangle(h), 0);         // used up
    EXPECT_EQ(Paste_Screen_Rectangle(0, 0, 5, 5), -1); // nothing copied yet
    EXPECT_EQ(Copy_Screen_Rectangle(10, 10, 12, 12), 0);
    EXPECT_EQ(Paste_Screen_Rectangle(100, 100, 101, 200), 0);
    EXPECT_EQ(Count(0x010101u, 90, 90, 120, 120), 2 * 3); // cut at x = 101
}

TEST_F(Gfx, FontsHaveFixedCellsAndTheSymbolBytes) {
    Set_RFont(0);
    EXPECT_EQ(RFONT_HEIGHT, 13);
    EXPECT_EQ(RFONT_WIDTH, 8);
    EXPECT_EQ(pxQTxX("abc", -1), 24);
    EXPECT_EQ(pxQTxX("ab\xCE"
                     "c",
                     4),
              24); // the markup byte takes no room
    Pop_RFont(2);
    EXPECT_EQ(RFONT_WIDTH, 6);
    Push_RFont();
    EXPECT_EQ(RFONT_WIDTH, 8);
    int w, h;
    uint32_t rows[32];
    for (unsigned char c : {0xF8, 0xF2, 0xF3, 0xEC, 0xE5, 0xBA, 0x81}) // ° ≥ ≤ ∞ σ α ü
        EXPECT_TRUE(plat::Gfx_Glyph(c, &w, &h, rows)) << int(c);
    // The degree sign differs from the fallback glyph of an unknown character.
    uint32_t q[32];
    plat::Gfx_Glyph('?', &w, &h, q);
    plat::Gfx_Glyph(0xF8, &w, &h, rows);
    EXPECT_NE(std::vector<uint32_t>(rows, rows + 13), std::vector<uint32_t>(q, q + 13));
    EXPECT_FALSE(plat::Gfx_Glyph(0xCE, &w, &h, rows));
    EXPECT_EQ(plat::Gfx_Text_Utf8("90\xF8"), "90\xC2\xB0");
    // The sheets' symbol bytes: delta, alpha, beta, gamma, omega, less or equal and the arrow.
    EXPECT_EQ(plat::Gfx_Text_Utf8("\xA3\xBA\xBB\xC0\xD0\xF3\x88"),
              "\xCE\x94\xCE\xB1\xCE\xB2\xCE\xB3\xCF\x89\xE2\x89\xA4\xE2\x86\x92");
    for (unsigned char c : {0xA3, 0xBA, 0xBB, 0xC0, 0xD0, 0xF3, 0x88}) {
        ASSERT_TRUE(plat::Gfx_Glyph(c, &w, &h, rows)) << int(c);
        EXPECT_NE(std::vector<uint32_t>(rows, rows + 13), std::vector<uint32_t>(q, q + 13)) << int(c);
    }
    // The bar diameter's byte 0x8C (the design sheets' "\x8C der rissverteilenden ...") is drawn
    // as the slashed O of 0x9D, not as the accented i of plain code page 850.
    uint32_t slashed[32];
    ASSERT_TRUE(plat::Gfx_Glyph(0x8C, &w, &h, rows));
    ASSERT_TRUE(plat::Gfx_Glyph(0x9D, &w, &h, slashed));
    EXPECT_EQ(std::vector<uint32_t>(rows, rows + 13), std::vector<uint32_t>(slashed, slashed + 13));
    EXPECT_EQ(plat::Gfx_Text_Utf8("\x8C 16"), "\xC3\x98 16");
    // The stresses' sigma 0xCC and tau 0xD6 ("min \xCC", "max \xD6" of the check options) are
    // the Greek letters of 0xE5 and 0xE7, not a box corner and an accented I.
    for (const auto& [symbol, letter] : {std::pair{0xCC, 0xE5}, std::pair{0xD6, 0xE7}}) {
        uint32_t greek[32];
        ASSERT_TRUE(plat::Gfx_Glyph(symbol, &w, &h, rows)) << symbol;
        ASSERT_TRUE(plat::Gfx_Glyph(letter, &w, &h, greek)) << letter;
        EXPECT_EQ(std::vector<uint32_t>(rows, rows + 13), std::vector<uint32_t>(greek, greek + 13))
            << symbol;
    }
    EXPECT_EQ(plat::Gfx_Text_Utf8("\xCC \xD6"), "\xCF\x83 \xCF\x84");
    // A member's second section axis 0xD3 (the shear force's heading "Q\xD3" beside "M\xC1") is
    // the small zeta, which the print shows too: a lowercase letter that reaches below the base
    // line like the g, not the capital E with its diaeresis over the cap height (the 8 x 13
    // font: ascent 11, so rows 11 and 12 lie below the base line, rows 0 and 1 above the cap).
    for (int font : {0, 1, 2}) {
        Set_RFont(font);
        uint32_t zeta[32], g[32], E[32];
        int gw, gh, ew, eh;
        ASSERT_TRUE(plat::Gfx_Glyph(0xD3, &w, &h, zeta)) << font;
        ASSERT_TRUE(plat::Gfx_Glyph('g', &gw, &gh, g)) << font;
        ASSERT_TRUE(plat::Gfx_Glyph('E', &ew, &eh, E)) << font;
        plat::Gfx_Glyph('?', &w, &h, q);
        EXPECT_NE(std::vector<uint32_t>(zeta, zeta + h), std::vector<uint32_t>(q, q + h)) << font;
        auto ink = [](const uint32_t* r, int from, int to) {
            uint32_t any = 0;
            for (int k = from; k < to; ++k) any |= r[k];
            return any != 0;
        };
        const int base = 11; // the rows from the base line on
        EXPECT_TRUE(ink(g, base, h)) << "the g descends, font " << font;
        EXPECT_TRUE(ink(zeta, base, h)) << "zeta descends, font " << font;
        EXPECT_FALSE(ink(E, base, h)) << font;
        // Zeta stays below the cap height, where the diaeresis of the E sat.
        int top = 0;
        while (top < h && !E[top]) ++top;
        EXPECT_FALSE(ink(zeta, 0, top)) << font;
    }
    Set_RFont(0);
    EXPECT_EQ(plat::Gfx_Text_Utf8("Q\xD3 M\xC1"), "Q\xCE\xB6 M\xCE\xB7");
}

TEST_F(Gfx, TextsSitOnTheirBaseLineAndAlignInBoxes) {
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxText(10, 50, "H", 1);
    int top = 1000, bottom = -1, left = 1000, right = -1;
    auto bounds = [&](int x0, int y0, int x1, int y1) {
        top = 1000, bottom = -1, left = 1000, right = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (plat::Gfx_Pixel(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
    };
    bounds(0, 0, 100, 100);
    EXPECT_EQ(bottom, 49); // the letter stands on the base line
    EXPECT_GE(top, 50 - 11);
    EXPECT_GE(left, 10);
    EXPECT_LE(right, 17);
    // Centred in a 100 x 40 box: the ink lies around the box centre.
    pxBTxt(200, 200, 299, 239, "HH", 2, 0xC0);
    bounds(150, 150, 350, 300);
    EXPECT_NEAR((left + right) / 2.0, 249.5, 2.0);
    EXPECT_NEAR((top + bottom) / 2.0, 219.5, 3.0);
    pxBTxt(400, 300, 499, 339, "HH", 2, 0x02 | 0x10); // right, bottom
    bounds(350, 250, 520, 360);
    EXPECT_LE(right, 499);
    EXPECT_GE(right, 496);
    EXPECT_LE(bottom, 339);
}

// The ink's bounding box in a rectangle, in the current colour's RGB.
struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, count = 0;
};
Ink Ink_In(int x0, int y0, int x1, int y1) {
    Ink k;
    const uint32_t ink = plat::Gfx_Rgb(pxQFgc());
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (plat::Gfx_Pixel(x, y) == ink) {
                k.left = std::min(k.left, x), k.right = std::max(k.right, x);
                k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
                ++k.count;
            }
    return k;
}

TEST_F(Gfx, FineAlignmentCodesOfBoxTexts) {
    pxFgc(Nearest_RGB_Color(255, 255, 255)); // on the black screen
    // 0xC0 with the low bits: 0x01 left, 0x04 right, 0x08 top, 0x20 bottom.
    pxBTxt(100, 100, 199, 139, "HH", 2, 0xC0 | 0x01 | 0x08);
    Ink a = Ink_In(90, 90, 210, 150);
    EXPECT_LE(a.left, 101);
    EXPECT_LE(a.top, 103);
    pxBTxt(300, 100, 399, 139, "HH", 2, 0xC0 | 0x04 | 0x20);
    Ink b = Ink_In(290, 90, 410, 150);
    EXPECT_GE(b.right, 396);
    EXPECT_LE(b.right, 399);
    EXPECT_GE(b.bottom, 134);
    // 209: left and centred in height, as the status lines use it.
    pxBTxt(100, 300, 199, 339, "HH", 2, 209);
    Ink c = Ink_In(90, 290, 210, 350);
    EXPECT_LE(c.left, 101);
    EXPECT_NEAR((c.top + c.bottom) / 2.0, 319.5, 3.0);
}

// A number label is the label of its text as formatNumber writes it: the same pixels, the text
// in colour 1 over its halo in colour 2.
TEST_F(Gfx, NumberLabelsAreTheLabelsOfTheirFormattedTexts) {
    struct Case {
        double value;
        int flags, width, decimals;
        const char* text;  // worked by hand
    };
    const Case cases[] = {
        {2.5, 0, 6, 1, "   2.5"},
        {-0.04, 0, 5, 1, "  0.0"},   // rounds to zero: no sign
        {12.3456, 0, 0, 2, "12.35"},
        {-7.25, 0, 6, 2, " -7.25"},
        {1234.5, 16, 6, 2, "  1235"},  // whole number: halves away from zero
    };
    const int white = Nearest_RGB_Color(255, 255, 255), red = Nearest_RGB_Color(255, 0, 0);
    auto snapshot = [] {
        std::vector<uint32_t> p;
        for (int y = 80; y <= 130; ++y)
            for (int x = 60; x <= 200; ++x) p.push_back(plat::Gfx_Pixel(x, y));
        return p;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        pxFgc(0);
        pxRect(0, 0, 300, 300);
        Draw_Aligned_Text(130, 105, c.text, white, red, 210);
        const std::vector<uint32_t> expected = snapshot();
        pxFgc(0);
        pxRect(0, 0, 300, 300);
        Draw_Aligned_Float(130, 105, c.value, c.flags, c.width, 3, c.decimals, white, red, 210);
        EXPECT_EQ(snapshot(), expected);
        EXPECT_GT(Count(plat::Gfx_Rgb(white), 60, 80, 200, 130), 0);
        EXPECT_GT(Count(plat::Gfx_Rgb(red), 60, 80, 200, 130), 0);
    }
}

// Headless nobody watches the screen care: the balls draw nothing and answer 0 at once.
TEST_F(Gfx, HeadlessBallsLeaveTheScreen) {
    const int grey = Nearest_RGB_Color(90, 90, 90);
    pxFgc(grey);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_EQ(Play_Balls(), 0);
    EXPECT_EQ(Count(plat::Gfx_Rgb(grey), 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), NPIXEL_X * NPIXEL_Y);
}

TEST_F(Gfx, ScalableTextHeightExpansionOrientationAndCentring) {
    pxFgc(Nearest_RGB_Color(255, 255, 255)); // on the black screen
    pxExpF(1);
    pxSpac(0);
    pxOrnt(3.14159265358979323846);
    pxChH(26); // twice the cell height: every glyph twice as wide
    EXPECT_NEAR(pxQGTX("HHHH", 4, 0), 4 * 16, 1e-9);
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12);
    // Four cells of 8 at 12/13 and 0.7, with three spaces of 1.2.
    EXPECT_NEAR(pxQGTX("HHHH", 4, 0), 4 * 8 * 12.0 / 13 * 0.7 + 3 * 1.2, 1e-9);
    pxExpF(1);
    pxSpac(0);
    pxChH(26);
    // 210 centres the text on the point.
    pxGBTt(200, 200, "HH", 2, 210);
    Ink a = Ink_In(100, 100, 300, 300);
    ASSERT_GT(a.count, 0);
    EXPECT_NEAR((a.left + a.right) / 2.0, 200, 3);
    EXPECT_NEAR((a.top + a.bottom) / 2.0, 200, 5);
    EXPECT_GT(a.bottom - a.top, 14); // scaled up from the 13-pixel cell
    // Orientation pi / 2: the base line runs upwards on the screen (pi - pi/2 against the clock).
    pxOrnt(3.14159265358979323846 / 2);
    pxGBTt(450, 300, "HHHH", 4, 210);
    Ink b = Ink_In(350, 200, 550, 400);
    EXPECT_GT(b.bottom - b.top, 50);
    EXPECT_LT(b.right - b.left, 30);
    pxOrnt(3.14159265358979323846);
    pxChH(13);
}

TEST_F(Gfx, VectorPicturesDrawTheirCommandsAndRefuseBrokenFiles) {
    const std::string dir = testing::TempDir() + "rpc_" + std::to_string(getpid());
    fs::create_directories(dir);
    std::ofstream(dir + "/ok.rpc") << "RPC 1\nSIZE 20 20\nCOLOR 1 # the second slot\n"
                                      "RECT 0 0 4 4\nCOLOR 0\nLINE 10 0 10 9\n"
                                      "POLY 3 12 12 18 12 15 18\nEND\nLINE 0 19 19 19\n";
    std::ofstream(dir + "/bad.rpc") << "RPC 1\nRECT 0 0 4\n";
    std::ofstream(dir + "/other.rpc") << "RPC 2\nRECT 0 0 4 4\n";
    const int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    Set_RPC_Color(0, blue);
    Set_RPC_Color(1, red);
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    EXPECT_EQ(Draw_RPC_File((dir + "/ok.rpc").c_str(), 50, 60), 0);
    EXPECT_EQ(plat::Gfx_Pixel(52, 62), plat::Gfx_Rgb(red));
    EXPECT_EQ(plat::Gfx_Pixel(60, 65), plat::Gfx_Rgb(blue));
    EXPECT_EQ(plat::Gfx_Pixel(65, 73), plat::Gfx_Rgb(blue)); // inside the polygon
    EXPECT_NE(plat::Gfx_Pixel(55, 79), plat::Gfx_Rgb(blue)); // after END: not drawn
    EXPECT_EQ(pxQFgc(), Nearest_RGB_Color(0, 255, 0));       // the colour is given back
    for (const char* f : {"/bad.rpc", "/other.rpc", "/missing.rpc"}) {
        EXPECT_EQ(Draw_RPC_File((dir + f).c_str(), 200, 200), -1) << f;
        EXPECT_EQ(Count(plat::Gfx_Rgb(blue), 195, 195, 230, 230), 0) << f;
    }
    fs::remove_all(dir);
}

// Writes a 24-bit BMP field by field: w x h pixels of the colours given top row first.
void Write_Bmp(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
    int stride = (w * 3 + 3) / 4 * 4;
    std::vector<unsigned char> d(54 + size_t(stride) * h, 0);
    auto le32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[at + i] = (v >> (8 * i)) & 0xFF;
    };
    d[0] = 'B';
    d[1] = 'M';
    le32(2, uint32_t(d.size()));
    le32(10, 54);
    le32(14, 40);
    le32(18, uint32_t(w));
    le32(22, uint32_t(h));
    d[26] = 1;
    d[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = px[size_t(y) * w + x];
            size_t at = 54 + size_t(h - 1 - y) * stride + size_t(x) * 3; // bottom-up rows
            d[at] = c & 0xFF;
            d[at + 1] = (c >> 8) & 0xFF;
            d[at + 2] = (c >> 16) & 0xFF;
        }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char*>(d.data()), d.size());
}

TEST_F(Gfx, PicturesKeepTheirTransparentColour) {
    std::string path =
        (fs::temp_directory_path() / ("gfx_pic_" + std::to_string(getpid()) + ".bmp"));
    Write_Bmp(path, 3, 2, {0xFF0000, 0xC0C0C0, 0x00FF00, 0x0000FF, 0xC0C0C0, 0xFFFFFF});
    pxFgc(Nearest_RGB_Color(7, 7, 7));
    pxRect(0, 0, 20, 20);
    EXPECT_EQ(pxDrawTransparentDIB(path.c_str(), 5, 5, 30, 30, 210, -1, 192, 192, 192), 0);
    EXPECT_EQ(plat::Gfx_Pixel(5, 5), 0xFF0000u);
    EXPECT_EQ(plat::Gfx_Pixel(6, 5), 0x070707u); // transparent
    EXPECT_EQ(plat::Gfx_Pixel(7, 5), 0x00FF00u);
    EXPECT_EQ(plat::Gfx_Pixel(5, 6), 0x0000FFu);
    EXPECT_EQ(plat::Gfx_Pixel(7, 6), 0xFFFFFFu);
    EXPECT_EQ(
        pxDrawPartialTransparentDIB(path.c_str(), 2, 1, 2, 1, 50, 50, 60, 60, 201, -1, 0, 0, 0), 0);
    EXPECT_EQ(plat::Gfx_Pixel(50, 50), 0xFFFFFFu);
    EXPECT_EQ(pxDrawDIB("/nonexistent/none.bmp", 0, 0, 10, 10), -1);
    std::ofstream(path, std::ios::binary) << "BM broken";
    EXPECT_EQ(pxDrawDIB(path.c_str(), 0, 0, 10, 10), -1);
    fs::remove(path);
}

TEST_F(Gfx, DrawingOutsideTheModeIsIgnored) {
    Exit_Grafik_Mode();
    pxRect(0, 0, 10, 10);
    pxLine(0, 0, 1000, 1000);
    pxText(0, 0, nullptr, 5);
    pxFill(3, nullptr);
    pxMask(0, 0, 10, 10, nullptr, 2);
    pxFlsh();
    EXPECT_EQ(Save_Screen_Rectangle(0, 0, 5, 5), 0);
    EXPECT_EQ(Grafik_Mode_On(), 0);
    Init_Grafik_Mode();
    EXPECT_EQ(plat::Gfx_Pixel(5, 5), 0u);
    EXPECT_EQ(plat::Gfx_Pixel(-5, 5000), 0u);
}

TEST_F(Gfx, HeadlessDisplayWritesTheLastAndEveryFrame) {
    fs::path dir = fs::temp_directory_path() / ("gfx_png_" + std::to_string(getpid()));
    fs::create_directories(dir);
    Exit_Grafik_Mode();
    setenv("VEMO_PNG_DIR", dir.c_str(), 1);
    setenv("VEMO_PNG_EVERY", "1", 1);
    Init_Grafik_Mode();
    EXPECT_FALSE(plat::Display_Is_Window());
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, 9, 9);
    pxFlsh();
    pxFlsh();
    // A changed frame after two equal ones is written with its change.
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(20, 20, 29, 29);
    pxFlsh();
    EXPECT_EQ(plat::Gfx_Frame_Count(), 3);
    Exit_Grafik_Mode();
    EXPECT_TRUE(fs::exists(dir / "frame_00001.png"));
    EXPECT_TRUE(fs::exists(dir / "frame_00002.png"));
    auto bytes = [](const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(dir / "frame_00001.png"), bytes(dir / "frame_00002.png"));
    auto pixel = [](const fs::path& f, int x, int y) {
        cairo_surface_t* png = cairo_image_surface_create_from_png(f.c_str());
        uint32_t v = 0xFFFFFFFF;
        if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS)
            v = reinterpret_cast<const uint32_t*>(
                    cairo_image_surface_get_data(png))[y * cairo_image_surface_get_stride(png) / 4 + x] &
                0xFFFFFF;
        cairo_surface_destroy(png);
        return v;
    };
    EXPECT_EQ(pixel(dir / "frame_00002.png", 20, 20), 0u);
    EXPECT_EQ(pixel(dir / "frame_00003.png", 20, 20), 0xFF0000u);
    EXPECT_EQ(pixel(dir / "frame_00003.png", 0, 0), 0x0000FFu);
    ASSERT_TRUE(fs::exists(dir / "frame.png"));
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir / "frame.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 640);
    EXPECT_EQ(cairo_image_surface_get_height(s), 480);
    const uint32_t* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    EXPECT_EQ(px[0] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(px[10] & 0xFFFFFF, 0u);
    cairo_surface_destroy(s);
    fs::remove_all(dir);
}

TEST_F(Gfx, ScriptedKeysWaitForTheirFrame) {
    fs::path script = fs::temp_directory_path() / ("gfx_keys_" + std::to_string(getpid()));
    std::ofstream(script) << "# keys\nkey 65\nkey 'b'\nframe 2\nkey ^C\n";
    setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
    plat::Input_Reset();
    EXPECT_EQ(hitkey(), 65);
    EXPECT_EQ(getkey(), 65);
    EXPECT_EQ(getkey(), 'b');
    EXPECT_EQ(hitkey(), -1); // Ctrl-C waits for the second frame
    EXPECT_EQ(getkey(), 13); // nobody there: Enter at once
    pxFlsh();
    EXPECT_EQ(hitkey(), -1);
    pxFlsh();
    QRNMessage m;
    InitQRNMessage(&m, 0);
    EXPECT_EQ(GetQRNMessage(QRN_EV_KEY | QRN_EV_TIMEOUT, &m), QRN_MSG_KEY);
    EXPECT_EQ(m.key, 3);
    EXPECT_EQ(getkey(), 3); // the event leaves the key for getkey
    EXPECT_EQ(GetQRNMessage(QRN_EV_KEY | QRN_EV_TIMEOUT, &m), 0);
    unsetenv("VEMO_INPUT_SCRIPT");
    fs::remove(script);
}

TEST_F(Gfx, ScriptedMouseEventsFeedTheMouseState) {
    fs::path script = fs::temp_directory_path() / ("gfx_mouse_" + std::to_string(getpid()));
    std::ofstream(script) << "mouse 10 20\npress 30 40\nkey 'q'\nwheel -2\nrelease 31 41\n";
    setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
    plat::Input_Reset();
    QRNMessage m;
    InitQRNMessage(&m, 100);
    // Waiting for a press passes over the move, which still sets the position.
    EXPECT_EQ(GetQRNMessage(QRN_EV_LEFT_DOWN | QRN_EV_TIMEOUT, &m), QRN_EV_LEFT_DOWN);
    EXPECT_EQ(m.x, 30);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, 30);
    // Keys outside the mask stay queued while the mouse events behind them are taken.
    EXPECT_EQ(GetQRNMessage(QRN_EV_WHEEL | QRN_EV_TIMEOUT, &m), QRN_EV_WHEEL);
    EXPECT_EQ(M_SCROLL, -2);
    EXPECT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(M_YPOS, 41);
    EXPECT_EQ(getkey(), 'q');
    EXPECT_EQ(Get_Mouse_Event(), 0);
    // Headless, a wait with its time-out returns after it; without one at once.
    auto t0 = std::chrono::steady_clock::now();
    InitQRNMessage(&m, 30);
    EXPECT_EQ(GetQRNMessage(QRN_EV_MOUSE_MOVE | QRN_EV_TIMEOUT, &m), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(30));
    EXPECT_EQ(GetQRNMessage(QRN_EV_MOUSE_MOVE, &m), 0);
    unsetenv("VEMO_INPUT_SCRIPT");
    fs::remove(script);
}

TEST_F(Gfx, FarCoordinatesAreClippedWithoutOverflow) {
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    const int far = INT32_MAX, nfar = INT32_MIN;
    pxLine(nfar, 240, far, 240); // across the screen: the whole row
    EXPECT_EQ(Count(0xFFFFFFu, 0, 240, 639, 240), 640);
    pxLine(nfar, nfar, far, far);
    pxTkLn(nfar, 0, far, 5, INT32_MAX);
    const int poly[] = {nfar, nfar, far, 0, 0, far};
    pxFill(3, poly);
    const unsigned char bits[1] = {0xFF};
    pxMask(far - 3, far - 3, far, far, bits, 1);
    pxText(far - 10, far, "abc", 3);
    pxBTxt(nfar, nfar, far, far, "abc", 3, 0xC0);
    pxRect(nfar, nfar, far, far);
    EXPECT_EQ(Count(0xFFFFFFu, 0, 0, 639, 479), 640 * 480);
}

TEST(Display, OpensARealWindowUnderXvfb) {
    int rc = Under_Xvfb([] {
        Init_Grafik_Mode();
        if (!plat::Display_Is_Window()) return 2; // no SDL2 built in, or it failed
        pxFgc(Nearest_RGB_Color(255, 0, 0));
        pxRect(10, 10, 100, 100);
        QRNSetFrameTitle("Fenster \x84"); // Fenster ä
        pxFlsh();
        if (plat::Gfx_Pixel(50, 50) != 0xFF0000u) return 3;
        Exit_Grafik_Mode();
        return plat::Display_Is_Window() ? 4 : 0;
    });
    if (rc == -1) GTEST_SKIP() << "no Xvfb";
    if (rc == 2) GTEST_SKIP() << "no SDL2 window could be opened";
    EXPECT_EQ(rc, 0);
}

int care_calls = 0;
int Count_Care() {
    ++care_calls;
    return 1;
}

// In a window the screen care comes once its delay passed without input, while the program
// waits for the user; held (activation 0) or without a delay it does not come.
TEST(Display, TheScreenCareComesAfterItsDelayWithoutInput) {
    int rc = Under_Xvfb([] {
        Init_Grafik_Mode();
        if (!plat::Display_Is_Window()) return 2;
        QRNMessage m;
        Define_Screen_Care_Function(Count_Care, 1);
        Activate_Screen_Care_Function(0);
        InitQRNMessage(&m, 1200);
        GetQRNMessage(QRN_EV_KEY | QRN_EV_TIMEOUT, &m);
        if (care_calls != 0) return 3;
        Activate_Screen_Care_Function(1);
        InitQRNMessage(&m, 2500);
        GetQRNMessage(QRN_EV_KEY | QRN_EV_TIMEOUT, &m);
        if (care_calls < 1) return 4;
        Define_Screen_Care_Function(nullptr, 0);
        Exit_Grafik_Mode();
        return 0;
    });
    if (rc == -1) GTEST_SKIP() << "no Xvfb";
    if (rc == 2) GTEST_SKIP() << "no SDL2 window could be opened";
    EXPECT_EQ(rc, 0);
}

TEST(Display, WithoutADisplayTheProgramFallsBackToHeadless) {
    int rc = In_Child([] {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("VEMO_HEADLESS");
        Init_Grafik_Mode();
        pxRect(0, 0, 5, 5);
        pxFlsh();
        bool window = plat::Display_Is_Window();
        Exit_Grafik_Mode();
        return window ? 1 : 0;
    });
    EXPECT_EQ(rc, 0);
}

} // namespace

namespace {

// A fill record for pxTriEx, laid out byte by byte as the callers write it.
struct TriExRecord {
    unsigned char b[PX_TRIEX_RECORD_SIZE] = {};
    void put16(int at, int v) {
        b[at] = uint8_t(v & 0xff);
        b[at + 1] = uint8_t((v >> 8) & 0xff);
    }
    void putF(int at, float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(u >> (8 * i));
    }
    int flags() const { return b[0] | (b[1] << 8); }
    void addFlags(int f) { put16(0, flags() | f); }
};

} // namespace

TEST_F(Gfx, TriangleFillRecordFlatFillGridLineAndLayers) {
    pxSCR(40, 255, 0, 0);
    pxSCR(41, 0, 255, 0);
    pxSCR(42, 0, 0, 255);
    pxSCR(43, 255, 255, 0);
    TriExRecord r;
    r.addFlags(0x1 | 0x8 | 0x4000);
    r.put16(2, 40);
    r.put16(8, 41);   // x lines
    r.put16(10, 42);  // y lines, not asked for
    // u from 0 at x = 10 to 1 at x = 110, handed over as u - 0.001 with spacing 1: one line.
    r.putF(56, -0.001f);
    r.putF(60, 0.999f);
    r.putF(64, -0.001f);
    r.putF(68, 1.0f);
    pxTriEx(10, 10, 110, 10, 10, 110, r.b);
    EXPECT_EQ(plat::Gfx_Pixel(10, 50), 0xFF0000u);
    EXPECT_EQ(plat::Gfx_Pixel(11, 50), 0x00FF00u);  // first pixel past u = 0.001
    EXPECT_EQ(plat::Gfx_Pixel(12, 50), 0xFF0000u);
    EXPECT_EQ(plat::Gfx_Pixel(50, 30), 0xFF0000u);
    EXPECT_EQ(Count(0x00FF00u, 0, 0, 200, 200), 100);  // the column x = 11, y 10 .. 109
    EXPECT_EQ(Count(0x0000FFu, 0, 0, 200, 200), 0);
    EXPECT_EQ(plat::Gfx_Pixel(111, 10), 0u);

    // Layers: edge 1 (corner 2 to corner 3) and corner 0, nothing filled.
    TriExRecord l;
    l.addFlags(0x20 | 0x100 | 0x4000);
    l.put16(12, 1);
    l.put16(18, 42);
    l.put16(24, 0);
    l.put16(30, 43);
    pxTriEx(200, 10, 300, 10, 200, 110, l.b);
    EXPECT_EQ(plat::Gfx_Pixel(250, 60), 0x0000FFu);
    EXPECT_EQ(plat::Gfx_Pixel(201, 11), 0xFFFF00u);
    EXPECT_EQ(plat::Gfx_Pixel(220, 30), 0u);  // inside: no fill
    EXPECT_EQ(plat::Gfx_Pixel(250, 10), 0u);  // edge 0 not marked
}

TEST_F(Gfx, TriangleFillRecordBandsThroughAContourTable) {
    pxSCR(50, 255, 0, 0);
    pxSCR(51, 0, 0, 255);
    const int16_t cols[2] = {50, 51};
    const float level = 5.0f;
    ASSERT_EQ(pxSCnt(2, 1, &level, 2, cols, 0), 1);
    TriExRecord r;
    r.addFlags(0x2 | 0x4000);
    r.put16(4, 2);
    r.putF(44, 0.f);
    r.putF(48, 10.f);
    r.putF(52, 0.f);
    pxTriEx(10, 10, 110, 10, 10, 110, r.b);
    EXPECT_EQ(plat::Gfx_Pixel(12, 50), 0xFF0000u);   // value about 0.2
    EXPECT_EQ(plat::Gfx_Pixel(100, 12), 0x0000FFu);  // value about 9
    // Fields whose bit is clear are not read: garbage layer fields change nothing.
    TriExRecord g;
    g.addFlags(0x4000);
    for (int at = 2; at < 88; ++at) g.b[at] = 0xff;
    pxTriEx(200, 10, 300, 10, 200, 110, g.b);
    EXPECT_EQ(Count(0u, 195, 5, 305, 115), 111 * 111);
}

TEST_F(Gfx, ColourMaskPlanesLandOnTheHotPixel) {
    // Two planes of a 3 x 2 mask: red on the left column, white on the right one, hot (1, 1).
    const unsigned char red[2] = {0x80, 0x80}, white[2] = {0x20, 0x20};
    const unsigned char* planes[2] = {red, white};
    const int colours[2] = {RED_CI, WHITE_CI};
    ColorMask mask{planes, colours, 2, 3, 2, 1, 1, 1};
    Draw_Color_Mask(50, 50, &mask);
    EXPECT_EQ(plat::Gfx_Pixel(49, 49), 0xFF0000u);
    EXPECT_EQ(plat::Gfx_Pixel(49, 50), 0xFF0000u);
    EXPECT_EQ(plat::Gfx_Pixel(51, 49), 0xFFFFFFu);
    EXPECT_EQ(plat::Gfx_Pixel(50, 50), 0u);
    EXPECT_EQ(plat::Gfx_Pixel(49, 51), 0u);
    Draw_Color_Mask(50, 50, nullptr);
}

TEST_F(Gfx, LongDashStyleLeavesGaps) {
    pxFgc(WHITE_CI);
    pxSLn(4);
    pxLine(0, 10, 63, 10);
    int drawn = 0;
    for (int x = 0; x < 64; ++x) drawn += plat::Gfx_Pixel(x, 10) == 0xFFFFFFu;
    EXPECT_EQ(drawn, 48);  // 24 of every 32 pixels
}

namespace {
std::vector<std::string> Layer_Texts() {
    std::vector<std::string> v;
    for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts()) v.push_back(t.text + (t.cut ? " cut" : ""));
    return v;
}
} // namespace

// The text layer keeps the texts the frame shows: a text over another is named, a fill over a
// text takes it away, a restored rectangle brings back the texts under it, a text cut by its
// view or by the frame's edge says so; texts drawn off the frame buffer are none of the frame's.
TEST_F(Gfx, TheTextLayerReadsBackWhatTheFrameShows) {
    using V = std::vector<std::string>;
    pxFgc(0);
    pxText(10, 30, "Anzahl der Lastf\x84lle", -1);
    pxText(10, 24, "Zweite", -1); // six pixels up: over the first
    EXPECT_EQ(Layer_Texts(), (V{"Anzahl der Lastf\x84lle", "Zweite"}));
    ASSERT_EQ(plat::Gfx_Overprinted_Texts().size(), 1u);
    EXPECT_EQ(plat::Gfx_Overprinted_Texts()[0], "\"Zweite\" \xC3\xBC" "ber \"Anzahl der Lastf\xC3\xA4lle\"");
    // Drawn again at its place a text is one text; twice a pixel apart it is bold.
    pxText(10, 30, "Anzahl der Lastf\x84lle", -1);
    pxText(11, 30, "Anzahl der Lastf\x84lle", -1);
    EXPECT_EQ(Layer_Texts().size(), 3u);
    EXPECT_EQ(plat::Gfx_Overprinted_Texts().size(), 2u); // "Zweite" over both
    // A sheet saves the screen, fills its place and draws its own text; closed, the screen
    // comes back with its texts.
    const int saved = Save_Screen_Rectangle(0, 0, 300, 60);
    pxFgc(5);
    pxRect(0, 0, 300, 60);
    EXPECT_TRUE(Layer_Texts().empty());
    pxFgc(0);
    pxText(20, 40, "Blatt", -1);
    EXPECT_EQ(Layer_Texts(), (V{"Blatt"}));
    Restore_Screen_Rectangle(saved);
    EXPECT_EQ(Layer_Texts(), (V{"Zweite", "Anzahl der Lastf\x84lle", "Anzahl der Lastf\x84lle"}));
    // Cut by the view; beyond the right edge of the frame.
    pxFgc(5);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(0);
    pxView(0, 100, 60, 200);
    pxText(10, 150, "optionale Einstellungen", -1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxText(NPIXEL_X - 20, 300, "rechts", -1);
    pxText(10, 350, "ganz", -1);
    // A name padded with blanks far past the frame's edge: the blanks have no ink to cut.
    const std::string padded = "Biegung" + std::string(100, ' ');
    pxText(10, 370, padded.c_str(), -1);
    EXPECT_EQ(Layer_Texts(), (V{"optionale Einstellungen cut", "rechts cut", "ganz", padded}));
    // Into an off-screen buffer: not on the frame.
    pxBuff(0);
    pxText(10, 400, "verdeckt", -1);
    pxBuff(-1);
    EXPECT_EQ(Layer_Texts().size(), 4u);
}

// A text's measured width is where its drawn pen ends: a label drawn in two parts, the second
// at the first part's measured width, gives the very pixels of the label drawn at once, in every
// font, also across brackets, symbol bytes and the letters an index is set after.
TEST_F(Gfx, AMeasuredWidthIsWhereTheDrawnTextEnds) {
    const struct {
        const char* head;
        const char* tail;
    } cases[] = {
        {"Betondeckung zur Druckbew. (c", "    > 0)"},
        {"Mindestbewehrung (Erstrissbildung", " aus unbeabsichtigtem Zwang)"},
        {"z = 0.9 d \xf3 d - 2 c", "v,D"},
        {"\xda(\xec,t", "   )"},
        {"(", "v,D)"},
    };
    auto pixels = [] {
        std::vector<uint32_t> v;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 640; ++x) v.push_back(plat::Gfx_Pixel(x, y));
        return v;
    };
    auto clear = [] {
        pxFgc(15);
        pxRect(0, 0, 639, 39);
        pxFgc(0);
    };
    for (int font : {0, 1, 2, 0x1000, 0x1002})
        for (const auto& c : cases) {
            const std::string whole = std::string(c.head) + c.tail;
            Pop_RFont(font);
            clear();
            pxText(4, 20, whole.c_str(), -1);
            const std::vector<uint32_t> at_once = pixels();
            int ink_right = -1;
            for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts())
                if (t.text == whole) ink_right = t.x1;
            clear();
            const int w = pxQTxX(c.head, -1);
            pxText(4, 20, c.head, -1);
            pxText(4 + w, 20, c.tail, -1);
            EXPECT_TRUE(pixels() == at_once) << font << " " << whole;
            // The ink ends inside the measured width of the whole text.
            EXPECT_LT(ink_right, 4 + pxQTxX(whole.c_str(), -1)) << font << " " << whole;
            EXPECT_GT(ink_right, 4 + w - 8) << font << " " << whole;
            Push_RFont();
        }
}

// An index set into a run of blanks of its text is no text over another; an index over letters
// is; the gaps of a text are its runs of two or more blanks, one blank is none.
TEST_F(Gfx, AnIndexSetIntoTheGapOfItsTextIsNoOverprint) {
    pxFgc(0);
    Pop_RFont(0);
    const char* main = "(c    > 0) a b";
    pxText(10, 30, main, -1);
    const int head = pxQTxX("(c", -1), blank = pxQTxX(" ", -1);
    std::vector<plat::Gfx_Text> shown = plat::Gfx_Shown_Texts();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].gaps.size(), 1u);
    EXPECT_EQ(shown[0].gaps[0].first, 10 + head);
    EXPECT_EQ(shown[0].gaps[0].second, 10 + head + 4 * blank - 1);
    Pop_RFont(2);
    pxText(10 + head, 32, "v,D", -1);
    EXPECT_EQ(plat::Gfx_Overprinted_Texts(), std::vector<std::string>{});
    pxText(10, 32, "x", -1); // over "(c"
    EXPECT_EQ(plat::Gfx_Overprinted_Texts().size(), 1u);
    Push_RFont();
    Push_RFont();
}

// A symbol told to the text layer stands in it by its name with the part of its box that shows:
// cut where the view cuts it, over a text its box meets, gone under a fill.
TEST_F(Gfx, ASymbolToldToTheTextLayerIsCutByItsViewAndMeetsTexts) {
    using V = std::vector<std::string>;
    pxView(20, 0, 200, 100);
    plat::Gfx_Note_Mark(30, 20, 41, 31, "K\x84stchen");        // wholly inside
    plat::Gfx_Note_Mark(14, 40, 25, 51, "halbes K\x84stchen"); // the view's left edge cuts it
    plat::Gfx_Note_Mark(2, 60, 13, 71, "verdeckt");           // left of the view: not shown
    EXPECT_EQ(Layer_Texts(), (V{"K\x84stchen", "halbes K\x84stchen cut"}));
    // The hidden one is kept apart with its box and its view.
    std::vector<plat::Gfx_Hidden_Mark> hidden = plat::Gfx_Hidden_Marks();
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].text, "verdeckt");
    EXPECT_EQ(hidden[0].x0, 2);
    EXPECT_EQ(hidden[0].x1, 13);
    EXPECT_EQ(hidden[0].vx0, 20);
    EXPECT_EQ(hidden[0].vx1, 200);
    // Noted again at its place it is one mark; a fill over part of the view keeps it, a fill
    // over the whole view takes it away.
    plat::Gfx_Note_Mark(2, 60, 13, 71, "verdeckt");
    EXPECT_EQ(plat::Gfx_Hidden_Marks().size(), 1u);
    pxFgc(7);
    pxRect(150, 0, 200, 100);
    EXPECT_EQ(plat::Gfx_Hidden_Marks().size(), 1u);
    pxRect(20, 0, 200, 100);
    EXPECT_EQ(plat::Gfx_Hidden_Marks().size(), 0u);
    plat::Gfx_Note_Mark(30, 20, 41, 31, "K\x84stchen");
    plat::Gfx_Note_Mark(14, 40, 25, 51, "halbes K\x84stchen");
    const std::vector<plat::Gfx_Text> shown = plat::Gfx_Shown_Texts();
    EXPECT_EQ(shown[1].x0, 20);
    EXPECT_EQ(shown[1].x1, 25);
    pxFgc(0);
    pxText(36, 30, "Text", -1); // its first letter in the tick box
    ASSERT_EQ(plat::Gfx_Overprinted_Texts().size(), 1u);
    EXPECT_EQ(plat::Gfx_Overprinted_Texts()[0], "\"Text\" \xC3\xBC" "ber \"K\xC3\xA4stchen\"");
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(5);
    pxRect(0, 0, 100, 100);
    EXPECT_EQ(Layer_Texts(), V{});
}
