// View-area slots and items: style bits, alignment, content growth, index resets, refiners,
// marker removal and the answers for bad area numbers.
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/textinput.h"

namespace {

class ViewArea : public SheetTest {
  protected:
    int n = -1;
    void SetUp() override {
        SheetTest::SetUp();
        n = Reserve_View_Area();
        ASSERT_EQ(n, 0);
    }
    ViewAreaItem* Last() { return View_Area_Slot(n)->last; }
    int Items() {
        int k = 0;
        for (ViewAreaItem* it = View_Area_Slot(n)->first; it; it = it->next)
            ++k;
        return k;
    }
};

TEST_F(ViewArea, TextStyleBitsAndFontCode) {
    const struct {
        int flags, style, font;
    } cases[] = {{0x30003, 2, 3}, {0x50003, 3, 3}, {0x10003, 1, 3}, {0x01003, 0, 0x1003},
                 {0x70000, 2, 0}};
    for (const auto& c : cases) {
        Add_Text_to_View_Area(n, 10, 20, "Wand", c.flags, 0, 0);
        EXPECT_EQ(Last()->kind, 1);
        EXPECT_EQ(Last()->x2, c.style) << std::hex << c.flags;
        EXPECT_EQ(Last()->font, c.font) << std::hex << c.flags;
    }
}

TEST_F(ViewArea, RightAlignedTextAndRowResults) {
    // Font 2 is 6 pixels a character: a text of 40 pixels needs a width we can make exactly.
    Set_RFont(0);
    std::string text(5, 'M'); // 5 x 8 pixels in font 0
    ASSERT_EQ(Text_Pixel_Width_in_Font(text.c_str(), 0), 40);
    Add_Text_to_View_Area(n, 300, 50, text.c_str(), 0, 0, 1);
    EXPECT_EQ(Last()->x1, 260);
    int w, h;
    Get_View_Area_Content_Size(n, &w, &h);
    EXPECT_GE(w, 310);
    EXPECT_EQ(w, 310);

    Free_View_Area_Items(n);
    EXPECT_EQ(Add_Text_to_View_Area(n, 0, 20, "a", 0, 0, 0), 30); // raised the height to 30
    EXPECT_EQ(Add_Text_to_View_Area(n, 0, 10, "b", 0, 0, 0), 19); // the height stays 30
    Get_View_Area_Content_Size(n, &w, &h);
    EXPECT_EQ(h, 30);
}

TEST_F(ViewArea, ChoiceListIndexOutsideItsEntriesIsReset) {
    TextListEntry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    const struct {
        int before, after;
    } cases[] = {{7, 0}, {-1, 0}, {4, 4}, {5, 0}};
    for (const auto& c : cases) {
        int text_index = c.before, image_index = c.before;
        Add_Text_List_to_View_Area(n, 10, 10, entries, 0, 6, 5, &text_index, nullptr);
        Add_Image_List_to_View_Area(n, 10, 40, "bild.bmp", 20, 10, 5, 0, &image_index, nullptr);
        EXPECT_EQ(text_index, c.after) << c.before;
        EXPECT_EQ(image_index, c.after) << c.before;
    }
    // The text list is as wide as its characters in font 0.
    Pop_RFont(0);
    int cell = RFONT_WIDTH + RFONT_SPACE;
    Push_RFont();
    int idx = 0;
    Add_Text_List_to_View_Area(n, 10, 10, entries, 0, 6, 5, &idx, nullptr);
    EXPECT_EQ(Last()->number, 6 * cell);
}

TEST_F(ViewArea, CallbackOnlyForTheKindsThatChange) {
    auto cb = [](intptr_t) {};
    Add_Text_to_View_Area(n, 0, 10, "t", 0, 0, 0);
    Set_Last_Item_Callback(n, cb);
    EXPECT_EQ(Last()->change, nullptr);
    double v = 1;
    Add_Float_to_View_Area(n, 0, 30, &v, "%6.2f", 0x11003, 0, nullptr);
    Set_Last_Item_Callback(n, cb);
    EXPECT_NE(Last()->change, nullptr);
    EXPECT_EQ(Last()->number, 6);    // "  0.00"
    EXPECT_EQ(Last()->font, 3);      // without 0x10000 and 0x1000
    EXPECT_EQ(Last()->x2, 1);
}

TEST_F(ViewArea, MarkerRemovalAndItsMisses) {
    Add_Marker_to_View_Area(n, 1);
    Add_Text_to_View_Area(n, 0, 10, "a", 0, 0, 0);
    Add_Marker_to_View_Area(n, 2);
    Add_Text_to_View_Area(n, 0, 200, "b", 0, 0, 0);
    Add_Text_to_View_Area(n, 0, 220, "c", 0, 0, 0);
    int w, h;
    Get_View_Area_Content_Size(n, &w, &h);
    Remove_View_Area_Items_From_Marker(n, 3); // no such marker
    EXPECT_EQ(Items(), 5);
    Remove_View_Area_Items_From_Marker(n, 2);
    EXPECT_EQ(Items(), 2);
    EXPECT_EQ(Last()->kind, 1);
    EXPECT_EQ(Last()->next, nullptr);
    int w2, h2;
    Get_View_Area_Content_Size(n, &w2, &h2);
    EXPECT_EQ(h2, h); // the content does not shrink
    Add_Text_to_View_Area(n, 0, 30, "d", 0, 0, 0); // the list goes on behind the cut
    EXPECT_EQ(Items(), 3);
    Remove_View_Area_Items_From_Marker(n, 1); // the first item's marker
    EXPECT_EQ(Items(), 0);
    EXPECT_EQ(View_Area_Slot(n)->last, nullptr);
}

TEST_F(ViewArea, GrowthRulesOfTheBoxKinds) {
    const struct {
        const char* what;
        std::function<int()> add;
        int w, h, result;
    } cases[] = {
        {"line", [&] { return Add_Line_to_View_Area(n, 5, 5, 100, 50, 0); }, 110, 60, 60},
        {"rectangle", [&] { return Add_Rectangle_to_View_Area(n, 5, 5, 100, 50, 0); }, 100, 50, 50},
        {"click area", [&] { return Add_Click_Area_to_View_Area(n, 5, 5, 100, 50, 1, nullptr); },
         110, 15, 15},
        {"text field",
         [&] {
             static char buf[41] = "Text";
             return Add_Text_Field_to_View_Area(n, 10, 10, 200, 100, buf, 40, 0, 0, 1, nullptr);
         },
         204, 104, 104},
        {"image list",
         [&] {
             int i = 0;
             return Add_Image_List_to_View_Area(n, 10, 10, "b.bmp", 20, 10, 3, 0, &i, nullptr);
         },
         61, 36, 36},
    };
    for (const auto& c : cases) {
        Free_View_Area_Items(n);
        EXPECT_EQ(c.add(), c.result) << c.what;
        int w, h;
        Get_View_Area_Content_Size(n, &w, &h);
        EXPECT_EQ(w, c.w) << c.what;
        EXPECT_EQ(h, c.h) << c.what;
    }
}

TEST_F(ViewArea, BadNumbersAndFreeSlots) {
    EXPECT_EQ(Add_Text_to_View_Area(20, 0, 10, "x", 0, 0, 0), 0);
    EXPECT_EQ(Add_Text_to_View_Area(5, 0, 10, "x", 0, 0, 0), -1); // free slot
    EXPECT_EQ(Get_View_Area_Colour(5), -1);
    EXPECT_EQ(Get_View_Area_Colour(20), -1);
    Set_View_Area_Colour(20, 7);
    Free_View_Area_Items(20);
    Remove_View_Area_Items_From_Marker(20, 1);
    Set_View_Area_Colour(n, 7);
    EXPECT_EQ(Get_View_Area_Colour(n), 7);
}

TEST_F(ViewArea, EditTextWidthAndInactiveText) {
    char buf[16] = "Beton";
    Add_Edit_Text_to_View_Area(n, 10, 20, buf, 0x1000, 0, nullptr);
    EXPECT_EQ(Last()->number, 5);
    EXPECT_EQ(Last()->y2, 5);
    Set_Last_Edit_Text_Width(n, 3);
    EXPECT_EQ(Last()->y2, 3);
    Set_Last_Edit_Text_Width(n, 30);
    EXPECT_EQ(Last()->y2, 5); // never wider than the capacity
    Set_Last_Item_Inactive_Text(n, "---");
    EXPECT_STREQ(Last()->text2, "---");
    EXPECT_EQ(Last()->text, buf); // the caller's buffer, not a copy
}

TEST_F(ViewArea, TheLastTextIsCutToItsLength) {
    Add_Text_to_View_Area(n, 10, 20, "Auflager A", 0, 0, 0);
    Set_Last_Text_Length(n, 30); // longer: unchanged
    EXPECT_STREQ(Last()->text, "Auflager A");
    Set_Last_Text_Length(n, 4);
    EXPECT_STREQ(Last()->text, "Aufl");
    Set_Last_Text_Length(n, 0);
    EXPECT_STREQ(Last()->text, "");
    char buf[16] = "Beton";
    Add_Edit_Text_to_View_Area(n, 10, 40, buf, 0x1000, 0, nullptr);
    Set_Last_Text_Length(n, 2); // not a text item: nothing
    EXPECT_STREQ(buf, "Beton");
}

} // namespace
