// Info-text panels: rows drawn in their rectangle, bold runs by the markup, rows cut off at the
// panel's edge, truncated rows gone at the next redraw.
#include "vemogrft/infotext.h"

#include <gtest/gtest.h>

#include "headless_screen.h"
#include "vemowin/gfx.h"

namespace {

// Black pixels in the rectangle.
int Ink(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += plat::Gfx_Pixel(x, y) == 0;
    return n;
}

class InfoTextPanel : public ::testing::Test {
  protected:
    void SetUp() override { Open_Headless_Screen(); }
    void TearDown() override { Close_Headless_Screen(); }
};

TEST_F(InfoTextPanel, RowsBoldRunsTruncationAndTheEdge) {
    pxFgc(Nearest_RGB_Color(0, 128, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    InfoText* p = newEmptyInfoText(100, 100, 400, 140); // room for two rows and a part
    EXPECT_EQ(addInfoTextRow(p), 0);
    addInfoText(p, "\xCE" "bGRAFIK\xCE" "r");
    EXPECT_EQ(addInfoTextRow(p), 1);
    addInfoText(p, "GRAFIK");
    addInfoTextRow(p);
    addInfoText(p, " dritte Zeile");
    EXPECT_EQ(InfoText_Row_Count(p), 3);
    redrawInfoText(p); // not shown yet: nothing drawn
    EXPECT_EQ(plat::Gfx_Pixel(200, 120), 0x008000u);
    activateInfoText(p);
    EXPECT_EQ(plat::Gfx_Pixel(300, 120), 0xFFFFFFu);
    // The same word in bold (first row, base line 116) inks more than in the regular font
    // (second row, base line 131); the markup bytes are not drawn: both start at x 106.
    const int bold = Ink(100, 103, 400, 117), regular = Ink(100, 118, 400, 132);
    EXPECT_GT(regular, 0);
    EXPECT_GT(bold, regular);
    EXPECT_EQ(Ink(100, 103, 105, 132), 0);
    EXPECT_GT(Ink(106, 103, 109, 117), 0);
    // The third row's base line (146) lies beyond the panel: it is cut at its edge.
    EXPECT_EQ(plat::Gfx_Pixel(250, 141), 0x008000u);
    for (int x = 100; x <= 400; ++x) ASSERT_NE(plat::Gfx_Pixel(x, 141), 0u) << x;
    truncateInfoTextRows(p, 1);
    EXPECT_EQ(InfoText_Row_Count(p), 1);
    redrawInfoText(p);
    EXPECT_EQ(Ink(100, 118, 400, 139), 0);
    EXPECT_EQ(Ink(100, 103, 400, 117), bold);
    deactivateInfoText(p);
    deleteInfoText(p);
    EXPECT_EQ(addInfoTextRow(nullptr), -1);
}

} // namespace
