// The message line: its frame, its text from x = 74 and the highlighted stretches.
#include "kwint/app/kwmsgline.h"

#include <gtest/gtest.h>

#include "kwint/app/tests/kwint_fixture.h"
#include "vemowin/gfx.h"

namespace {

class KwintMessageLine : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Read_User_Settings();
        Reset_Message_Line();
    }
    // The columns of the line's text band where a pixel differs from the line's ground, and
    // those on the highlight colour.
    int Top() const { return NPIXEL_Y - 19; }
    int Bottom() const { return NPIXEL_Y - 6; }
};

TEST_F(KwintMessageLine, OnePointAndTwoLinesHighlightOnlyThePointNumber) {
    const std::string text = "Punkt \x01"
                             "7\x02 und 2 Linien ausgew\x84hlt";
    Show_Message_Line(text.c_str());
    EXPECT_EQ(std::string(Message_Line_Text()), text);
    Snapshot png(dir + "/line.png");
    ASSERT_TRUE(png.Ok());
    const uint32_t ground = plat::Gfx_Rgb(BUTTON_CI), lit = plat::Gfx_Rgb(MENUE_SUN_CI);
    ASSERT_NE(ground, lit);
    // The text starts at x = 74: nothing but the ground left of it, ink in the first cells.
    int first_ink = -1;
    for (int x = 68; x < 120 && first_ink < 0; ++x)
        for (int y = Top(); y <= Bottom(); ++y)
            if (png.At(x, y) != ground) {
                first_ink = x;
                break;
            }
    EXPECT_GE(first_ink, 74);
    EXPECT_LE(first_ink, 76);
    // The highlight: one stretch, as wide as the "7" in the small font, after "Punkt " and the
    // control byte.
    Pop_RFont(2);
    const int punkt = pxQTxX("Punkt ", -1), seven = pxQTxX("7", -1);
    Push_RFont();
    const int x0 = 74 + punkt + 2, x1 = x0 + seven - 1;
    int lit_columns = 0, lit_first = -1, lit_last = -1;
    for (int x = 70; x < NPIXEL_X - 10; ++x) {
        bool any = false;
        for (int y = Top(); y <= Bottom(); ++y)
            any = any || png.At(x, y) == lit;
        if (any) {
            ++lit_columns;
            if (lit_first < 0) lit_first = x;
            lit_last = x;
        }
    }
    EXPECT_EQ(lit_first, x0);
    EXPECT_EQ(lit_last, x1);
    EXPECT_EQ(lit_columns, seven);
    // Ink of the "7" stands on the highlight.
    EXPECT_GT(png.Count(plat::Gfx_Rgb(BLACK_CI), x0, Top(), x1, Bottom()), 0);
}

TEST_F(KwintMessageLine, AnOpenHighlightRunsToTheEndAndAClearErasesTheText) {
    Show_Message_Line("ab\x01"
                      "cde");
    Pop_RFont(2);
    const int ab = pxQTxX("ab", -1), cde = pxQTxX("cde", -1);
    Push_RFont();
    const uint32_t lit = plat::Gfx_Rgb(MENUE_SUN_CI), ground = plat::Gfx_Rgb(BUTTON_CI);
    const int y = NPIXEL_Y - 18;
    EXPECT_EQ(plat::Gfx_Pixel(74 + ab + 2, y), lit);
    EXPECT_EQ(plat::Gfx_Pixel(74 + ab + 2 + cde - 1, y), lit);
    EXPECT_EQ(plat::Gfx_Pixel(74 + ab + 2 + cde, y), ground);
    EXPECT_EQ(plat::Gfx_Pixel(74 + ab - 1, y), ground);
    // A shorter text erases what the longer one drew; a clear erases all.
    Show_Message_Line("x");
    EXPECT_EQ(plat::Gfx_Pixel(74 + ab + 2, y), ground);
    Clear_Message_Line();
    EXPECT_EQ(std::string(Message_Line_Text()), "");
    for (int x = 74; x < 74 + ab + cde + 4; ++x)
        for (int yy = NPIXEL_Y - 19; yy <= NPIXEL_Y - 6; ++yy)
            ASSERT_EQ(plat::Gfx_Pixel(x, yy), ground) << x;
    // The frame: ground inside, from x = 67 to the right edge less 5.
    EXPECT_EQ(plat::Gfx_Pixel(68, NPIXEL_Y - 12), ground);
    EXPECT_EQ(plat::Gfx_Pixel(NPIXEL_X - 6, NPIXEL_Y - 12), ground);
    EXPECT_NE(plat::Gfx_Pixel(66, NPIXEL_Y - 12), ground);
}

} // namespace
