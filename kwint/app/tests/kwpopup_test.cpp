// The picture pop-up menu under the event script: tooltips inside the screen, the path into
// the submenu, a press beside the buttons, a disabled button; and the clock's wrap.
#include "kwint/app/kwpopup.h"

#include <string>

#include "kwint/app/tests/kwint_fixture.h"

namespace {

// Pictures side by side, 20 x 20 each: normal red, highlighted green, inactive grey, chosen
// blue, with a frame of the transparent grey (192, 192, 192).
constexpr uint32_t kNormal = 0xFF0000, kHigh = 0x00FF00, kInactive = 0x808080, kChosen = 0x0000FF;

class PopupTest : public KwintTest {
  protected:
    std::string bitmap;
    Popup_Item sub_items[1];
    Popup_Menu sub;
    Popup_Item items[3];
    Popup_Menu menu;
    void SetUp() override {
        KwintTest::SetUp();
        bitmap = Bmp("buttons.bmp", 80, 20, [](int x, int y) -> uint32_t {
            if (y == 0 || y == 19 || x % 20 == 0 || x % 20 == 19) return 0xC0C0C0;
            const uint32_t c[4] = {kNormal, kHigh, kInactive, kChosen};
            return c[x / 20];
        });
        auto item = [&](int dx, int dy, int enabled, int code, const char* tip, Popup_Menu* s) {
            return Popup_Item{20, 20, {{0, 0}, {20, 0}, {40, 0}, {60, 0}}, dx, dy, enabled,
                              code, tip, s};
        };
        sub_items[0] = item(2, 2, 1, 7, nullptr, nullptr);
        sub = {1, 128, 100, 152, 124, bitmap.c_str(), sub_items}; // beside the menu
        items[0] = item(2, 2, 1, 0, nullptr, &sub);      // (102, 102) - (121, 121)
        items[1] = item(2, 26, 1, 5, "Punkte\nl\x94schen", nullptr); // (102, 126) - (121, 145)
        items[2] = item(2, 50, 0, 9, nullptr, nullptr);  // disabled
        menu = {3, 100, 100, 124, 172, bitmap.c_str(), items};
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Draw_Popup_Menu(&menu);
    }
    uint32_t At(int x, int y) {
        Snapshot s(dir + "/p.png");
        return s.At(x, y);
    }
};

TEST_F(PopupTest, TooltipNearTheCornerEndsFivePixelsInside) {
    int x0, y0, x1, y1;
    Popup_Tooltip_Box("Zeile eins\nzwei", NPIXEL_X - 10, NPIXEL_Y - 10, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, NPIXEL_X - 6); // pixels NPIXEL_X - 5 .. NPIXEL_X - 1 stay free
    EXPECT_EQ(y1, NPIXEL_Y - 6);
    EXPECT_EQ(x1 - x0 + 1, 10 * 8 + 10); // the widest line in the 8 x 13 font, + 10
    EXPECT_EQ(y1 - y0 + 1, 2 * 13 + 5);
    Popup_Tooltip_Box("kurz", 50, 60, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 50);
    EXPECT_EQ(y0, 80); // 20 pixels below the mouse
    // Shown: a white box with a black frame; hidden: the screen back as it was.
    msStCu(NPIXEL_X - 10, NPIXEL_Y - 10);
    Show_Popup_Tooltip(&items[1]);
    Snapshot shown(dir + "/t.png");
    EXPECT_EQ(shown.At(NPIXEL_X - 6, NPIXEL_Y - 6), 0x000000u);
    EXPECT_EQ(shown.At(NPIXEL_X - 7, NPIXEL_Y - 7), 0xFFFFFFu);
    // "löschen", 7 characters: the box 7 * 8 + 10 pixels wide, from NPIXEL_X - 71.
    EXPECT_EQ(shown.At(NPIXEL_X - 71, NPIXEL_Y - 8), 0x000000u);
    EXPECT_EQ(shown.At(NPIXEL_X - 70, NPIXEL_Y - 8), 0xFFFFFFu);
    Show_Popup_Tooltip(nullptr);
    Snapshot hidden(dir + "/h.png");
    EXPECT_EQ(hidden.Count(0xFFFFFF, NPIXEL_X - 100, NPIXEL_Y - 40, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
}

TEST_F(PopupTest, DiagonalPathIntoTheSubmenuKeepsIt) {
    // Down and right out of the button (its right border is x 121) into the submenu (its
    // button from (130, 102) to (149, 121)), and a press on its button.
    Script("mouse 112 112\nmouse 118 114\nmouse 124 116\nmouse 132 117\nmouse 140 118\n" +
           Click_At(140, 118));
    msStCu(110, 110);
    EXPECT_EQ(Track_Popup_Menu(&menu), 7);
    EXPECT_EQ(At(110, 110), kNormal); // the button drawn normal again
    EXPECT_EQ(At(140, 118), 0x000000u); // the submenu's panel closed
}

TEST_F(PopupTest, MovingUpOutOfTheButtonClosesTheSubmenuAtOnce) {
    Script("mouse 112 110\nmouse 123 104\nmouse 140 104\n");
    msStCu(110, 110);
    EXPECT_EQ(Track_Popup_Menu(&menu), 0);
    EXPECT_EQ(At(140, 110), 0x000000u);
    EXPECT_EQ(At(110, 110), kNormal);
}

TEST_F(PopupTest, PressBesideAllButtonsOrOnADisabledOneGivesZero) {
    Script(Click_At(123, 150));
    msStCu(122, 150);
    EXPECT_EQ(Track_Popup_Menu(&menu), 0);
    Script(Click_At(110, 160)); // the disabled button
    EXPECT_EQ(Track_Popup_Menu(&menu), 0);
    msStCu(110, 160);
    EXPECT_EQ(At(110, 160), kInactive);
    // The enabled button without a submenu is chosen by its press.
    Script("mouse 111 135\n" + Click_At(111, 135));
    msStCu(110, 135);
    EXPECT_EQ(Track_Popup_Menu(&menu), 5);
    EXPECT_EQ(At(110, 135), kNormal);
}

TEST(MsClock, DifferencesWrapLikeTheTickCount) {
    EXPECT_EQ(Ms_Between(0xFFFFFF00u, 0x100u), 0x200u);
    EXPECT_EQ(Ms_Between(5, 5), 0u);
    Start_Ms_Clock();
    EXPECT_LT(Elapsed_Ms(), 60000u);
}

} // namespace
