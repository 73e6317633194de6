// Choice-list pop-ups: placement below, above and with a scroll bar, Enter, Esc, mouse and
// scripted choices, the wheel and the held scroll arrow, and the screen left as it was.
#include "vemoextr/dialog/choicelist.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

namespace {

class Choice : public SheetTest {
  protected:
    std::vector<TextListEntry> entries;
    std::vector<std::string> names;
    int index = 0;
    ViewAreaItem item{};
    void Make(int count, int width = 80) {
        names.clear();
        entries.clear();
        for (int k = 0; k < count; ++k)
            names.push_back("Eintrag " + std::to_string(k));
        for (int k = 0; k < count; ++k)
            entries.push_back({0, names[size_t(k)].c_str()});
        item = ViewAreaItem{};
        item.kind = 16;
        item.number = width;
        item.extra = count;
        item.target = &index;
        item.ptr3 = entries.data();
    }
};

TEST_F(Choice, TextListPlacement) {
    const struct {
        int count, y, index;
        int top, visible, first;
        bool bar;
    } cases[] = {
        {3, 50, 0, 55, 3, 0, false},                        // near the top: below
        {3, 470, 0, 470 - 45 - 13, 3, 0, false},            // near the bottom: above
        {40, 240, 20, 245, (240 - 48) / 13, 20 - 7, true},  // neither: below, the roomier
        {40, 300, 20, 300 - (13 * 19 + 6) - 13, 19, 20 - 9, true}, // neither: above
        {40, 300, 39, 300 - (13 * 19 + 6) - 13, 19, 40 - 19, true}, // first kept in range
    };
    for (const auto& c : cases) {
        Make(c.count);
        index = c.index;
        ChoiceList l{};
        Place_Text_List(&l, 100, c.y, &item);
        EXPECT_EQ(l.top, c.top) << c.count << " at " << c.y;
        EXPECT_EQ(l.visible, c.visible) << c.count << " at " << c.y;
        EXPECT_EQ(l.first, c.first) << c.count << " at " << c.y;
        EXPECT_EQ(l.thumb_len > 0, c.bar) << c.count << " at " << c.y;
        EXPECT_EQ(l.left, 93);
        EXPECT_EQ(l.right, 93 + 112);
        EXPECT_EQ(l.bottom - l.top, 13 * l.visible + 6);
    }
}

TEST_F(Choice, ImageListPlacement) {
    // Pictures of 30 x 16: rows of 20 pixels, the field box 22 high, the list 50 wide.
    const struct {
        int count, area_top, area_bottom, y;
        int top, visible;
    } cases[] = {
        {3, 100, 400, 110, 110 + 22, 3},          // below the box, all rows
        {3, 100, 400, 350, 350 - 66, 3},          // above, all rows
        {10, 100, 400, 250, 250 - 106, 5},        // above with (y - top - 33) / 20 rows
        {30, 100, 200, 110, 110 + 22, 15},        // too few inside: below, beyond the area
    };
    for (const auto& c : cases) {
        ViewAreaItem img{};
        int idx = 0;
        img.kind = 17;
        img.x2 = 30;
        img.y2 = 16;
        img.extra = c.count;
        img.target = &idx;
        ChoiceList l{};
        Place_Image_List(&l, c.area_top, c.area_bottom, 50, c.y, &img);
        EXPECT_EQ(l.top, c.top) << c.count << " at " << c.y;
        EXPECT_EQ(l.visible, c.visible) << c.count << " at " << c.y;
        EXPECT_EQ(l.bottom, l.top + l.visible * 20 + 6);
        EXPECT_EQ(l.right - l.left, 50);
        EXPECT_EQ(l.thumb_len > 0, l.visible < c.count);
    }
}

TEST_F(Choice, EnterEscapeAndMouseChoices) {
    Make(5);
    struct Case {
        const char* script;
        int start, result, index;
    } cases[] = {
        {"key 336\nkey 336\nkey 13\n", 1, 1, 3},   // Down twice, Enter
        {"key 328\nkey 13\n", 0, 1, 0},            // Up at the first entry stays
        {"key 336\nkey 13\n", 4, 1, 4},            // Down at the last entry stays
        {"key 336\nkey 27\n", 1, 0, 1},            // Esc: no change
        {"key 336\nkey 'q'\n", 1, 0, 1},           // any letter closes without a change
        {"press 110 108\nrelease 110 108\n", 0, 0, 3}, // a click on the fourth row
        // Confined to the list, the click lands on its edge, which counts as inside: the
        // current entry is written.
        {"press 110 500\nrelease 110 500\n", 2, 0, 2},
        // A script's named line: a row is clicked by its text; a name that no row holds lies
        // outside the list (the OK of the sheet behind it), so the list is closed first by Esc,
        // with no change.
        {"click \"Eintrag 3\"\n", 0, 0, 3},
        {"click \"OK\"\n", 2, 0, 2},
    };
    for (const auto& c : cases) {
        Script(c.script);
        index = c.start;
        int before = Save_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        // The list opens below the field at y = 50: rows from 55, base lines 68, 81, ...
        int r = Run_Text_List(100, 50, &item);
        EXPECT_EQ(r, c.result) << c.script;
        EXPECT_EQ(index, c.index) << c.script;
        // Only the open-list dot over the field's arrow stays; the list is gone.
        EXPECT_EQ(Count(plat::Gfx_Rgb(Nearest_RGB_Color(235, 255, 255)), 93, 55, 205, 125), 0);
        EXPECT_FALSE(plat::Input_Mouse_Restriction(nullptr, nullptr, nullptr, nullptr));
        Restore_Screen_Rectangle(before);
    }
}

TEST_F(Choice, WheelAndHeldArrowScroll) {
    Make(40);
    index = 20;
    // y = 240: 14 rows below, first 13, right edge 205.
    // The mouse stands on the current entry's row as the list opens.
    Script("wheel -1\nwheel -1\nkey 13\n");
    EXPECT_EQ(Run_Text_List(100, 240, &item), 1);
    EXPECT_EQ(index, 22);
    EXPECT_EQ(M_SCROLL, 0);

    index = 20;
    // The down arrow of the scroll column: x >= right - 14, bottom - 14 <= y < bottom - 3.
    int bottom = 245 + 13 * 14 + 6;
    Script("press 198 " + std::to_string(bottom - 8) + "\nsleep 350\nrelease 198 " +
           std::to_string(bottom - 8) + "\nkey 13\n");
    EXPECT_EQ(Run_Text_List(100, 240, &item), 1);
    // One entry at the press and one per 100 ms held: about four for 350 ms.
    int steps = index - 20;
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 5);
}

} // namespace
