// Calculation progress sheet, headless: geometry with the design module's options, bar filling
// in the gradient colours, text lines and the Esc abort.
#include "vemoextr/results/nwprogress.h"

#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

class Progress : public SheetTest {
  protected:
    void TearDown() override {
        Progress_Close_Sheet();
        SheetTest::TearDown();
    }
    // The design module's sheet: flags 8, offsets 90 and 150, extra width -20.
    static void Open_Design_Sheet(int more_flags = 0) {
        ProgressSheetOptions o{8 | more_flags, {}, 0, 90, 150, -20};
        Progress_Open_Sheet(&o);
    }
    static uint32_t Rgb(int r, int g, int b) { return plat::Gfx_Rgb(Nearest_RGB_Color(r, g, b)); }
};

TEST_F(Progress, DesignModuleSheetAndHalfABar) {
    ASSERT_EQ(NPIXEL_X, 640);
    ASSERT_EQ(NPIXEL_Y, 480);
    Open_Design_Sheet();
    int l, t, r, b;
    Progress_Sheet_Rect(&l, &t, &r, &b);
    EXPECT_EQ(l, 205);
    EXPECT_EQ(r, 615);
    EXPECT_EQ(t, 323);
    EXPECT_EQ(b, 456);
    Progress_Bar_Rect(0, &l, &t, &r, &b);
    EXPECT_EQ(l, 337);  // 205 + 115 + 17
    EXPECT_EQ(r, 601);  // 205 + 411 - 15
    EXPECT_EQ(t, 338);
    EXPECT_EQ(b, 348);
    Progress_Init_Bar(0, 0, 10);
    const uint32_t white = plat::Gfx_Rgb(WHITE_CI);
    for (int x = 337; x <= 601; ++x) ASSERT_EQ(plat::Gfx_Pixel(x, 343), white) << x;
    // Half the range: 265 columns x 0.5 = 132.5, truncated: columns 337 to 468.
    Progress_Set_Value(0, 5);
    const uint32_t rows[11] = {Rgb(26, 16, 149),   Rgb(59, 51, 166),   Rgb(91, 87, 183),
                               Rgb(125, 119, 198), Rgb(157, 153, 213), Rgb(190, 187, 228),
                               Rgb(157, 153, 213), Rgb(125, 119, 198), Rgb(91, 87, 183),
                               Rgb(59, 51, 166),   Rgb(26, 16, 149)};
    EXPECT_EQ(rows[0], 0x1A1095u);
    for (int y = 338; y <= 348; ++y) {
        EXPECT_EQ(plat::Gfx_Pixel(337, y), rows[y - 338]) << y;
        EXPECT_EQ(plat::Gfx_Pixel(468, y), rows[y - 338]) << y;
        EXPECT_EQ(plat::Gfx_Pixel(469, y), white) << y;
    }
    // A smaller value paints nothing but moves the fill back; the next larger one repaints
    // from there.
    Progress_Set_Value(0, 2);
    EXPECT_EQ(plat::Gfx_Pixel(469, 343), white);
    Progress_Set_Value(0, 6);  // 159 columns: 337 to 495
    EXPECT_EQ(plat::Gfx_Pixel(495, 343), rows[5]);
    EXPECT_EQ(plat::Gfx_Pixel(496, 343), white);
    // Past the end: up to the right edge and no further.
    const uint32_t frame = plat::Gfx_Pixel(602, 343);
    Progress_Set_Value(0, 100);
    EXPECT_EQ(plat::Gfx_Pixel(600, 338), rows[0]);
    EXPECT_EQ(plat::Gfx_Pixel(602, 343), frame);
    // A range of zero width: the bar stays empty.
    Progress_Init_Bar(1, 3, 3);
    Progress_Bar_Rect(1, &l, &t, &r, &b);
    Progress_Set_Value(1, 50);
    EXPECT_EQ(plat::Gfx_Pixel(l, t + 5), white);
}

TEST_F(Progress, SheetWithTheEscLineAndDefaults) {
    Progress_Open_Default_Sheet();
    int l, t, r, b;
    Progress_Sheet_Rect(&l, &t, &r, &b);
    // 431 wide around the centre, without the Esc line 134 high.
    EXPECT_EQ(l, 320 - 215);
    EXPECT_EQ(r, l + 430);
    EXPECT_EQ(t, 240 - 67);
    EXPECT_EQ(b, t + 133);
    Progress_Close_Sheet();
    ProgressSheetOptions o{1 | 4, {"A", nullptr, "C"}, 60, 0, 0, 0};
    Progress_Open_Sheet(&o);
    Progress_Sheet_Rect(&l, &t, &r, &b);
    EXPECT_EQ(r - l + 1, 376);  // own label width 60
    EXPECT_EQ(t, 240 - 76);
    EXPECT_EQ(b, t + 151);
    Progress_Bar_Rect(2, &l, &t, &r, &b);
    EXPECT_EQ(l, 320 - 188 + 77);
}

TEST_F(Progress, TextLinesAndTheWritingText) {
    Open_Design_Sheet(2);  // bit 1: no writing text
    const uint32_t back = plat::Gfx_Rgb(GetQRNColor(-1));
    const uint32_t black = plat::Gfx_Rgb(Nearest_Color_Index(0, 0, 0));
    // Text line 1: x 226 to 601, y 395 to 410.
    Progress_Set_Text(1, "Lastkollektiv 1: Eigengewicht");
    int dark = 0;
    for (int y = 395; y <= 410; ++y)
        for (int x = 226; x <= 601; ++x) dark += plat::Gfx_Pixel(x, y) == black;
    EXPECT_GT(dark, 50);
    Progress_Show_Writing();  // unchanged by bit 1
    int dark2 = 0;
    for (int y = 395; y <= 410; ++y)
        for (int x = 226; x <= 601; ++x) dark2 += plat::Gfx_Pixel(x, y) == black;
    EXPECT_EQ(dark2, dark);
    Progress_Set_Text(1, nullptr);
    for (int y = 395; y <= 410; ++y)
        for (int x = 226; x <= 601; ++x) ASSERT_EQ(plat::Gfx_Pixel(x, y), back) << x << " " << y;
}

TEST_F(Progress, EscAnsweredNoGoesOn) {
    ProgressSheetOptions o{1, {}, 0, 0, 0, 0};
    Progress_Open_Sheet(&o);
    Progress_Init_Bar(2, 0, 4);
    plat::Input_Push_Key('a');
    plat::Input_Push_Key(27);
    plat::Message_Push_Answer(0);
    Progress_Set_Point(0);
    EXPECT_EQ(hitkey(), -1);  // both keys taken
    // Without bit 0 (and after closing) keys are never examined.
    Progress_Close_Sheet();
    plat::Input_Push_Key(27);
    Progress_Set_Point(1);
    EXPECT_EQ(hitkey(), 27);
    getkey();
}

TEST_F(Progress, EscAnsweredYesEndsTheRunWithStat3) {
    Set_Work_Folder((dir + "/").c_str());
    Close_Verification_Error_Files();
    auto abort_run = [] {
        ProgressSheetOptions o{1, {}, 0, 0, 0, 0};
        Progress_Open_Sheet(&o);
        plat::Input_Push_Key(27);
        plat::Message_Push_Answer(1);
        Progress_Check_Abort();
        std::exit(0);
    };
    EXPECT_EXIT(abort_run(), ::testing::ExitedWithCode(3), "");
    std::ifstream erf(dir + "/nw.erf"), rti(dir + "/nw.rti");
    const std::string e{std::istreambuf_iterator<char>(erf), {}};
    const std::string s{std::istreambuf_iterator<char>(rti), {}};
    EXPECT_NE(e.find("**** Abbruch der Berechnung durch Anwender ****"), std::string::npos) << e;
    EXPECT_NE(s.find("STAT 3"), std::string::npos) << s;
    Set_Work_Folder("");
}

} // namespace
