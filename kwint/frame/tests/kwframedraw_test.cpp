// The section picture and computed values by their pixels and texts: a haunched flat bar drawn
// at both ends on one scale (fill and hatch inside, black edge, red axes at the centroid
// pixels worked out from the scale), the profile bitmap turned for bending about z, the
// imported-section warning, and E shown with or without gamma_M by the active checks.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/frame/kwframedraw.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/kwframeval.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

uint32_t Rgb(int r, int g, int b) { return plat::Gfx_Rgb(Nearest_RGB_Color(r, g, b)); }

class SectionDrawing : public LineTest {
  protected:
    std::vector<Nchw_Type*> types;
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Nchw_Free_All();
        setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/exec", 1);
        plat::Reset_Current_Object();
    }
    void TearDown() override {
        Nchw_Free_All();
        for (Nchw_Type* t : types) delete t;
        unsetenv("VEMO_PROGRAMPATH");
        plat::Reset_Current_Object();
        Init_Frame_Section(nullptr);
        LineTest::TearDown();
    }
    void Verification(int kind) {
        types.push_back(new Nchw_Type{});
        types.back()->id = kind;
        Nchw_Create_Nachweis(int(types.size()), "", types.back());
    }
    static void Use(const Frame_Section& s) {
        Frame_Section* w = Frame_Section_Working_Copy();
        Copy_Frame_Section(&s, w, 0);
        Compute_Frame_Section_Values();
    }
    static void Clear() {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
};

TEST_F(SectionDrawing, HaunchedFlatBarOnOneScale) {
    // Flat bar 20 high, 10 wide at the start, 10 by 5 at the end.
    Frame_Section s = frametest::Typified(1, 8, {{0, 20}, {3, 10}});
    s.haunched = 1, s.end[0] = 10, s.end[3] = 5;
    Use(s);
    Clear();
    Draw_Frame_Section_Scaled(10, 10, 325, 190);
    // Right 150 pixels for the dimensions: x2 175. The box over both ends: y -5 .. 5, z -10 ..
    // 10 (centroid at half the height); f = min((175 - 10 - 40) / 10, (190 - 10 - 40) / 20) = 7;
    // ox = 10 + 20 + 35 = 65, oz = 10 + 20 + 70 = 100, 10 lower for the title: 110; the end
    // 190 + 10 further down: 310.
    const uint32_t red = plat::Gfx_Rgb(RED_CI), black = 0;
    EXPECT_EQ(plat::Gfx_Pixel(65 - 20, 110), red);
    EXPECT_EQ(plat::Gfx_Pixel(65, 110 + 20), red);
    EXPECT_EQ(plat::Gfx_Pixel(65 - 20, 310), red);
    EXPECT_EQ(plat::Gfx_Pixel(65, 310 + 20), red);
    // The arrowheads: the left one's middle row from ox - 47, the downward one's tip (its
    // seventh row) at oz + 46, the pixel below it the section's again.
    EXPECT_EQ(plat::Gfx_Pixel(65 - 47, 110), red);
    EXPECT_EQ(plat::Gfx_Pixel(65, 110 + 46), red);
    EXPECT_NE(plat::Gfx_Pixel(65, 110 + 47), red);
    // Start: x 65 -+ 35, rows 110 -+ 70; end: x 65 -+ 17.5 (47 .. 82), rows 310 -+ 35.
    EXPECT_EQ(plat::Gfx_Pixel(30, 150), black);
    EXPECT_EQ(plat::Gfx_Pixel(100, 150), black);
    EXPECT_EQ(plat::Gfx_Pixel(65 + 10, 40), black);
    EXPECT_EQ(plat::Gfx_Pixel(47, 330), black);
    EXPECT_EQ(plat::Gfx_Pixel(82, 330), black);
    EXPECT_EQ(plat::Gfx_Pixel(65 + 10, 345), black);
    EXPECT_EQ(plat::Gfx_Pixel(90, 330), 0xFFFFFFu); // outside the narrower end
    // Inside: every pixel of a 16 x 16 block is the fill or the hatch colour, as many hatched
    // as the steel pattern has bits.
    static const int rows[16] = {0x12a4, 0x0952, 0x04a9, 0x8254, 0x412a, 0x2095, 0x904a, 0x4825,
                                 0xa412, 0x5209, 0xa904, 0x5482, 0x2a41, 0x9520, 0x4a90, 0x2548};
    int bits = 0;
    for (int r : rows) bits += std::popcount(unsigned(r));
    const uint32_t fill = Rgb(138, 190, 242), hatch = Rgb(151, 205, 252);
    int filled = 0, hatched = 0;
    for (int y = 140; y < 156; ++y)
        for (int x = 70; x < 86; ++x) {
            const uint32_t p = plat::Gfx_Pixel(x, y);
            filled += p == fill, hatched += p == hatch;
        }
    EXPECT_EQ(filled + hatched, 256);
    EXPECT_EQ(hatched, bits);
}

TEST_F(SectionDrawing, ProfileBentAboutZShowsTheTurnedBitmap) {
    Frame_Section s;
    s.material_kind = 1, s.section_source = 0, s.series = 'D';
    const uint32_t steel = Rgb(138, 190, 242);
    // The picture from (x1 + 5, y1 + 5), 196 square: the web runs through its middle (98, 98)
    // upright about y, lying about z; 60 to the right of the middle lies the web only when
    // turned.
    for (int axis : {1, 2}) {
        s.bending_axis = axis;
        Use(s);
        Frame_Section_Working_Copy()->series = 'D';
        Clear();
        Draw_Section_Values_Picture(20, 20, 345, 230);
        EXPECT_EQ(plat::Gfx_Pixel(20 + 5 + 98, 20 + 5 + 98), steel) << axis;
        EXPECT_EQ(plat::Gfx_Pixel(20 + 5 + 98 + 60, 20 + 5 + 98) == steel, axis == 2) << axis;
        EXPECT_EQ(plat::Gfx_Pixel(20 + 5 + 98, 20 + 5 + 98 + 60) == steel, axis == 1) << axis;
    }
}

// The texts of a view area, "x y text" a line.
std::string Texts(int area) {
    std::string out;
    for (ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->kind == 1) out += std::to_string(it->x1) + " " + std::to_string(it->y1) + " " + it->text + "\n";
    return out;
}

TEST_F(SectionDrawing, ValuesWithTheFactorOfTheChecks) {
    ASSERT_EQ(Define_Prop_Sheet(80, 40, 460, 560, 1, 0, "Werte", 1, 1), 1);
    const int n = Init_View_Area(100, 60, 440, 540, 0, 0);
    ASSERT_GE(n, 0);
    // Steel flat bar 10 x 2: A 20, I 2 * 1000 / 12, W = I / 5, E 210000 / 1.1 with DIN 18800
    // checks only.
    Frame_Section s = frametest::Typified(1, 8, {{0, 10}, {3, 2}});
    s.gamma_m_e = 1.1;
    Verification(11);
    Show_Frame_Section_Values(n, 0, &s);
    char e[32];
    std::snprintf(e, sizeof e, "= %10.2f", 210000 / 1.1);
    std::string t = Texts(n);
    // The picture 210 high from 0: the values from 210.
    EXPECT_NE(t.find("10 210 Rechenkennwerte\n10 230 E\n10 247 I\n10 264 A\n180 247 Wo\n180 264 Wu\n22 230 " +
                     std::string(e) + "\n22 247 =     166.67\n22 264 =      20.00\n200 247 =    33.33\n"
                     "200 264 =    33.33\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("10 279 Quelle: berechnet\n"), std::string::npos) << t;
    // With an EC3 check as well: E as it stands.
    Verification(212);
    Show_Frame_Section_Values(n, 0, &s);
    EXPECT_NE(Texts(n).find("22 230 =  210000.00\n"), std::string::npos) << Texts(n);
    EXPECT_EQ(Shown_E_Factor(&s), 1.0);
    Nchw_Free_All();
    Verification(12);
    EXPECT_EQ(Shown_E_Factor(&s), 1.1);
    s.material_kind = 2;
    EXPECT_EQ(Shown_E_Factor(&s), 1.0);
    // A haunched beam: the end's values 80 further down, the source line 17 less.
    Frame_Section h = frametest::Typified(1, 8, {{0, 10}, {3, 2}});
    h.haunched = 1, h.end[0] = 20;
    Show_Frame_Section_Values(n, 0, &h);
    t = Texts(n);
    EXPECT_NE(t.find("10 420 Rechenkennwerte\n10 440 E\n"), std::string::npos) << t;
    EXPECT_NE(t.find("120 420 am Stabanfang\n175 440 (konstant)\n10 500 Rechenkennwerte\n120 500 am Stabende\n"),
              std::string::npos)
        << t;
    // End 20 x 2: I = 2 * 8000 / 12 = 1333.33, A 40.
    EXPECT_NE(t.find("22 520 =    1333.33\n22 537 =      40.00\n"), std::string::npos) << t;
    EXPECT_NE(t.find("10 552 Quelle: berechnet\n"), std::string::npos) << t;
    Close_View_Area(n);
    Undefine_Prop_Sheet();
}

} // namespace
