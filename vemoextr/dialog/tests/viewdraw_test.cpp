// Drawing of view-area items, probed on the frame buffer and on its PNG snapshot: frames,
// glyphs, inactive grey, the whole value of a float field, bitmap button looks and a fixed
// bitmap that does not scroll.
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewdraw.h"

namespace {

class ViewDraw : public SheetTest {
  protected:
    int n = -1;
    // The area's visible rectangle on the screen.
    static constexpr int L = 40, T = 40, R = 583, B = 423;
    void SetUp() override {
        SheetTest::SetUp();
        ASSERT_EQ(Define_Prop_Sheet(20, 20, 620, 460, 1, 0, nullptr, 10, 1), 1);
        n = Init_View_Area(L, T, 600, 440, 1, 1);
        ASSERT_EQ(n, 0);
    }
    void Show() {
        Activate_View_Area(n);
        Activate_Prop_Sheet();
    }
    static uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
};

TEST_F(ViewDraw, CheckAndRadioGlyphsAndInactiveGrey) {
    int on = 1, off = 0, active = 1, inactive = 0, radio = 3;
    int black = Nearest_RGB_Color(0, 0, 0);
    Add_Logical_Text_to_View_Area(n, 40, 30, "an", 0, black, &on, &active);
    Add_Logical_Text_to_View_Area(n, 40, 60, "aus", 0, black, &off, &inactive);
    Add_Alternativ_Text_to_View_Area(n, 140, 30, "drei", 0, black, 3, &radio, &active);
    Add_Alternativ_Text_to_View_Area(n, 140, 60, "vier", 0, black, 4, &radio, &active);
    Show();
    Snapshot png(dir + "/glyphen.png");
    ASSERT_TRUE(png.Ok());
    // Check box at (X1 - 20, Y1 - 10)-(X1 - 8, Y1 + 2): its top rows are full.
    int X1 = L + 40, Y1 = T + 30;
    EXPECT_EQ(png.Count(0, X1 - 20, Y1 - 10, X1 - 8, Y1 - 9), 26);
    EXPECT_EQ(png.Count(0, X1 - 21, Y1 - 10, X1 - 21, Y1 + 2), 0); // and nothing left of it
    // The mark of "on": row 6 is db98, the off box has only its sides there (c018).
    EXPECT_EQ(png.Count(0, X1 - 20, Y1 - 4, X1 - 8, Y1 - 4), 9);
    int Y2 = T + 60;
    uint32_t grey = plat::Gfx_Rgb(Nearest_Color_Index(190, 190, 190));
    EXPECT_EQ(png.Count(grey, X1 - 20, Y2 - 10, X1 - 8, Y2 - 9), 26); // inactive: grey box
    EXPECT_EQ(png.Count(grey, X1 - 20, Y2 - 4, X1 - 8, Y2 - 4), 4);
    EXPECT_GT(png.Count(grey, X1, Y2 - 10, X1 + 30, Y2 + 2), 10);     // and grey text
    EXPECT_EQ(png.Count(0, X1, Y2 - 10, X1 + 30, Y2 + 2), 0);
    // Radio: the chosen one has the dot (row 5 cf30), the other only its ring (c030).
    int RX = L + 140;
    EXPECT_EQ(png.Count(0, RX - 20, T + 30 - 5, RX - 9, T + 30 - 5), 8);
    EXPECT_EQ(png.Count(0, RX - 20, T + 60 - 5, RX - 9, T + 60 - 5), 4);
}

// A tick box whose text stands 5 pixels inside the area lies wholly left of it and draws
// nothing there: the layout check names it, and not its neighbour whose box the area shows whole.
TEST_F(ViewDraw, ATickBoxWhollyLeftOfTheAreaIsNamedByTheLayoutCheck) {
    int on = 1, active = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Logical_Text_to_View_Area(n, 5, 30, "links", 0, black, &on, &active);
    Add_Logical_Text_to_View_Area(n, 40, 60, "innen", 0, black, &on, &active);
    Show();
    EXPECT_EQ(Count(0, L - 15, T + 20, L - 3, T + 32), 0); // nothing drawn left of the area
    const std::vector<std::string> found = plat::Check_Top_Sheet_Layout();
    EXPECT_EQ(found, std::vector<std::string>{"Text \"K\xC3\xA4stchen vor \"links\"\" ist ganz abgeschnitten"});
}

TEST_F(ViewDraw, FloatFieldShowsItsWholeValueInAFrameOfItsWidth) {
    double v = 150;
    int active = 1;
    Add_Float_to_View_Area(n, 40, 40, &v, "%2.0f", 0, Nearest_RGB_Color(0, 0, 0), &active);
    Show();
    int X1 = L + 40, Y1 = T + 40;
    Pop_RFont(0);
    int w = Text_Pixel_Width("150");
    int w2 = Text_Pixel_Width("15");
    Push_RFont();
    w += w & 1;
    // The dotted frame's right side stands behind the whole value: every other pixel.
    EXPECT_EQ(Count(0, X1 + w + 7, Y1 - 13, X1 + w + 7, Y1 + 5), 10);
    // The third digit is drawn: black pixels right of the first two digits.
    EXPECT_GT(Count(0, X1 + w2, Y1 - 12, X1 + w - 1, Y1 + 2), 5);
    // White field behind the text.
    EXPECT_EQ(plat::Gfx_Pixel(X1 - 6, Y1 + 5), 0xFFFFFFu);

    // Written as PNG, the same probes hold on the snapshot.
    Snapshot png(dir + "/feld.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(X1 + w + 7, Y1 - 13), 0u);
    EXPECT_EQ(png.At(X1 + w + 7, Y1 - 12), png.At(X1 + w + 8, Y1 - 12)); // a gap of the dots
    EXPECT_EQ(png.At(X1 - 6, Y1 + 5), 0xFFFFFFu);
}

TEST_F(ViewDraw, InactiveEditTextKeepsItsColourWithAGreyFrameAndNoWhite) {
    char buf[16] = "abc";
    int inactive = 0;
    int red = Nearest_RGB_Color(200, 0, 0);
    Add_Edit_Text_to_View_Area(n, 40, 40, buf, 0x1000, red, &inactive);
    Show();
    int X1 = L + 40, Y1 = T + 40;
    EXPECT_GT(Count(0xC80000u, X1, Y1 - 12, X1 + 30, Y1 + 2), 5);
    EXPECT_EQ(plat::Gfx_Pixel(X1 - 7, Y1 - 13), plat::Gfx_Rgb(Nearest_Color_Index(190, 190, 190)));
    EXPECT_EQ(Count(0xFFFFFFu, X1 - 6, Y1 - 12, X1 + 30, Y1 + 4), 0);
    EXPECT_EQ(plat::Gfx_Pixel(X1 - 6, Y1 + 4), plat::Gfx_Rgb(Nearest_Color_Index(255, 251, 240)));
}

TEST_F(ViewDraw, BitmapButtonLooksAndAFixedBitmap) {
    // Four looks of 10 x 10 side by side: grey, green, blue, red.
    const uint32_t looks[4] = {0x808080, 0x00C000, 0x0000C0, 0xC00000};
    std::string strip = Bmp("knopf.bmp", 40, 10, [&](int x, int) { return looks[x / 10]; });
    std::string red = Bmp("rot.bmp", 10, 10, [](int, int) { return 0xFF0000u; });
    int off = 0, on = 1, target = 0;
    Add_Bitmap_Button_to_View_Area(n, 20, 20, 10, 10, strip.c_str(), 0, 0, 0, nullptr, 1, &target,
                                   &off);
    Add_Bitmap_Button_to_View_Area(n, 40, 20, 10, 10, strip.c_str(), 0, 0, 0, nullptr, 2, &target,
                                   &on);
    Add_Bitmap_to_View_Area(n, red.c_str(), 100, 20, 109, 29, 0);
    Fix_Last_Bitmap(n);
    Add_Bitmap_to_View_Area(n, red.c_str(), 200, 20, 209, 29, 0);
    Add_Text_to_View_Area(n, 10, 900, "tief", 0, 0, 0); // room to scroll
    Show();
    EXPECT_EQ(plat::Gfx_Pixel(L + 25, T + 25), 0x808080u); // inactive: the leftmost look
    EXPECT_EQ(plat::Gfx_Pixel(L + 45, T + 25), 0x00C000u); // active: the normal look
    EXPECT_EQ(Count(0xFF0000u, L + 100, T + 20, L + 109, T + 29), 100);
    EXPECT_EQ(Count(0xFF0000u, L + 200, T + 20, L + 209, T + 29), 100);

    Set_View_Area_Scroll(n, -1, 1.0);
    Activate_View_Area(n);
    int sy = View_Area_Slot(n)->scroll_y;
    ASSERT_GT(sy, 40);
    // The fixed bitmap stays where it was; the other scrolled out of sight.
    EXPECT_EQ(Count(0xFF0000u, L + 100, T + 20, L + 109, T + 29), 100);
    EXPECT_EQ(Count(0xFF0000u, L + 200, T, L + 209, T + 40), 0);
}

TEST_F(ViewDraw, InactiveAreaIsNotPaintedUntilActivatedAgain) {
    Add_Rectangle_to_View_Area(n, 10, 10, 50, 50, Nearest_RGB_Color(0, 0, 255));
    Show();
    EXPECT_EQ(plat::Gfx_Pixel(L + 20, T + 20), 0x0000FFu);
    Set_View_Area_Activity(n, 0);
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    View_Area_Draw_Callback(0, 0, 0, L, T, R, B, n);
    EXPECT_EQ(plat::Gfx_Pixel(L + 20, T + 20), 0x00FF00u);
    Set_View_Area_Activity(n, 1);
    View_Area_Draw_Callback(0, 0, 0, L, T, R, B, n);
    EXPECT_EQ(plat::Gfx_Pixel(L + 20, T + 20), 0x0000FFu);
    EXPECT_EQ(plat::Gfx_Pixel(L + 60, T + 60), plat::Gfx_Rgb(Nearest_Color_Index(255, 251, 240)));
}

TEST_F(ViewDraw, TextListArrowAndTextVisibility) {
    TextListEntry entries[2] = {{Nearest_RGB_Color(0, 0, 200), "Beton"}, {0, "Stahl"}};
    int idx = 0;
    Add_Text_List_to_View_Area(n, 40, 40, entries, 0, 8, 2, &idx, nullptr);
    Add_Text_to_View_Area(n, 40, 383 + 6, "HH", 0, 0, 0); // base line 6 below the bottom
    Show();
    int X1 = L + 40, Y1 = T + 40;
    ViewAreaItem* list = View_Area_Slot(n)->first;
    int w = list->number + (list->number & 1);
    // The arrow glyph's top row (fff8) at (X1 + w + 10, Y1 - 10).
    EXPECT_EQ(Count(0, X1 + w + 10, Y1 - 10, X1 + w + 22, Y1 - 10), 13);
    EXPECT_GT(Count(0x0000C8u, X1, Y1 - 12, X1 + w, Y1 + 2), 5); // the entry's colour
    // Only the upper part of the text near the bottom shows, inside the area.
    EXPECT_GT(Count(0, L + 40, B - 2, L + 100, B), 0);
    EXPECT_EQ(Count(0, L, B + 1, R, B + 3), 0);
}

// An entry wider than its list field ("Tr\x84ger/St\x81tze", 13 letters, in a field of 10) is
// drawn whole in the narrow face, letter for letter as a label set in that face; an entry that
// fits keeps the field's own face.
TEST_F(ViewDraw, AListEntryWiderThanItsFieldIsSetInTheNarrowFace) {
    TextListEntry entries[2] = {{0, "Tr\x84ger/St\x81tze"}, {0, "Tr\x84ger"}};
    int wide = 0, fits = 1;
    Add_Text_List_to_View_Area(n, 40, 40, entries, 0, 10, 2, &wide, nullptr);
    Add_Text_List_to_View_Area(n, 40, 80, entries, 0, 10, 2, &fits, nullptr);
    Add_Text_to_View_Area(n, 40, 120, "Tr\x84ger/St\x81tze", 2, 0, 0); // the narrow face
    Add_Text_to_View_Area(n, 40, 160, "Tr\x84ger", 0, 0, 0);            // the field's face
    Show();
    const ViewAreaItem* list = View_Area_Slot(n)->first;
    const int w = list->number + (list->number & 1), X1 = L + 40;
    // Column by column, the ink of the field's text equals that of its reference label.
    auto columns = [&](int y) {
        std::vector<int> ink;
        for (int x = X1; x <= X1 + w + 6; ++x)
            ink.push_back(Count(0, x, T + y - 12, x, T + y + 3));
        return ink;
    };
    EXPECT_EQ(columns(40), columns(120));
    EXPECT_EQ(columns(80), columns(160));
    EXPECT_NE(columns(40), std::vector<int>(size_t(w + 7), 0));
}

TEST_F(ViewDraw, RotatedTextReadsUpwardsAtNinetyDegrees) {
    Add_Rotated_Text_to_View_Area(n, 100, 200, "Hoehe", 0, 0, 90);
    Add_Rotated_Text_to_View_Area(n, 300, 200, "Hoehe", 0, 0, 0);
    EXPECT_EQ(View_Area_Slot(n)->first->y2, 256);
    Show();
    Pop_RFont(0);
    int w = Text_Pixel_Width("Hoehe");
    Push_RFont();
    int X1 = L + 100, Y1 = T + 200;
    // Turned: a column of glyphs above the point, nothing where the plain text would stand.
    EXPECT_GT(Count(0, X1, Y1 - w, X1 + 13, Y1), 20);
    EXPECT_EQ(Count(0, X1 + 15, Y1, X1 + w, Y1 + 13), 0);
    // Plain: a row of glyphs right of and below the point.
    int X2 = L + 300;
    EXPECT_GT(Count(0, X2, Y1, X2 + w, Y1 + 13), 20);
    EXPECT_EQ(Count(0, X2, Y1 - w, X2 + 13, Y1 - 1), 0);
}

} // namespace
