/*
 * Checks the labels, edit fields and choice marks that the dialog kit adds to a view area,
 * comparing returned pixel widths with the items that end up in the area's list. The fixture makes
 * one view area and names it to the kit with Begin_Dlgkit_Sheet, after which the Add_ calls need
 * no area argument. Area, font and sheet register are state the kit keeps between calls, so a test
 * sets what it depends on and TearDown empties the register again. The later tests cover column
 * and markup widths, which add no items, and the lookup of a sheet's origin through the register.
 */
#include "vemoextr/dialog/dlgkit.h"

#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <cstring>
#include <vector>

namespace {

class Dlgkit : public SheetTest {
  protected:
    // -1 is also the number that means "no view area" to Begin_Dlgkit_Sheet.
    int n = -1;
    void SetUp() override {
        SheetTest::SetUp();
        n = Sheet_With_Area();
        // A failure here keeps the test body from running, but TearDown still runs.
        ASSERT_GE(n, 0);
        Begin_Dlgkit_Sheet(n);
    }
    void TearDown() override {
        // The register outlives a test; SheetRegisterGivesTheOriginElseMinusThousand expects to
        // find no entry for its area at the start.
        while (Dlgkit_Sheet_Entry_Count())
            Pop_Dlgkit_Sheet_Entry();
        Begin_Dlgkit_Sheet(-1);
        SheetTest::TearDown();
    }
    // Items come in the order they were added. The kinds used below are 1 for texts, 8 for
    // choices, 12 for click areas and 15 for edit fields.
    std::vector<const ViewAreaItem*> Items(int kind) const { return Items_Of_Kind(n, kind); }
    // Pointers obtained from Items() must not be used after this.
    void Clear() { Free_View_Area_Items(n); }
};

// Fonts: 4096 is the 8-pixel font, 4098 the 6-pixel font of indices and exponents.
TEST_F(Dlgkit, WidthAndPlacementRules) {
    // The add functions are lambdas without captures, which is what lets them convert to a plain
    // function pointer.
    struct Case {
        const char* what;
        int font;
        int (*add)();
        int width;
        // Position and font of the first and second text added (-1: none expected).
        int x1, y1, style1, x2, y2, font2;
    };
    // A non-empty text is 8 pixels per character plus 3, and style 1 or 2 adds 2: "Platte" gives 6
    // * 8 + 3 = 51, in style 2 it gives 53. The style sits above the low 16 bits of the font, so
    // 0x11000 is font 4096 in style 1. Centring "abcde" takes 43 / 2 = 21.5, rounded to 22, from
    // x: 100 - 22 = 78. An index starts one pixel behind its base: 100 + 11 + 1 = 112, and the
    // total is 12 + 9 = 21.
    const Case cases[] = {
        {"empty label", 4096, [] { return Add_Label(100, 50, "", nullptr); }, 0, 100, 50, 0, -1, 0, 0},
        {"empty label in style 1", 0x11000, [] { return Add_Label(100, 50, "", nullptr); }, 2, 100, 50, 1, -1, 0, 0},
        {"label of six letters", 4096, [] { return Add_Label(100, 50, "Platte", nullptr); }, 51, 100, 50, 0, -1, 0, 0},
        {"style 2 label", 4096, [] { return Add_Style2_Label(100, 50, "Platte", nullptr); }, 53, 100, 50, 2, -1, 0, 0},
        {"empty style 2 label", 4096, [] { return Add_Style2_Label(100, 50, "", nullptr); }, 2, 100, 50, 2, -1, 0, 0},
        {"centred on x, alignment 4, 40 px text", 4096,
         [] { return Add_Aligned_Label(100, 50, "abcde", 0, 4, nullptr); }, 43, 78, 59, 0, -1, 0, 0},
        {"ending at x, alignment 1, vertical mode 4", 4096,
         [] { return Add_Aligned_Label(100, 50, "abcde", 4, 1, nullptr); }, 43, 57, 55, 0, -1, 0, 0},
        {"other alignment and vertical mode keep x and y", 4096,
         [] { return Add_Aligned_Label(100, 50, "abcde", 2, 2, nullptr); }, 43, 100, 50, 0, -1, 0, 0},
        {"centred label rounds half the width away from zero", 4096,
         [] { return Add_Centred_Label0(100, 50, "abcde", nullptr); }, 43, 78, 50, 0, -1, 0, 0},
        {"index label", 4096, [] { return Add_Index_Label(100, 50, "A", "s", nullptr); }, 21, 100, 50, 0, 112, 51, 4098},
        {"bold index label", 4096, [] { return Add_Bold_Index_Label(100, 50, "A", "s", nullptr); }, 25, 100, 50, 1, 114, 51, 4098},
        {"index label without index", 4096, [] { return Add_Index_Label(100, 50, "A", "", nullptr); }, 11, 100, 50, 0, -1, 0, 0},
        {"index and exponent", 4096,
         [] { return Add_Index_Power_Label(100, 50, "A", "s", "2", nullptr); }, 29, 100, 50, 0, 112, 51, 4098},
        {"exponent without index", 4096,
         [] { return Add_Index_Power_Label(100, 50, "A", "", "2", nullptr); }, 20, 100, 50, 0, 111, 45, 4098},
        {"aligned index without style", 4096,
         [] { return Add_Aligned_Index_Label(100, 50, "A", "s", 2, 0, nullptr); }, 21, 100, 50, 0, 112, 51, 4098},
        {"aligned index in style 1", 0x11000,
         [] { return Add_Aligned_Index_Label(100, 50, "A", "s", 2, 0, nullptr); }, 25, 100, 50, 1, 114, 51, 4098},
        {"aligned index centred", 4096,
         [] { return Add_Aligned_Index_Label(100, 50, "A", "s", 2, 4, nullptr); }, 21, 89, 50, 0, 101, 51, 4098},
        {"font 2 label", 4096, [] { return Add_Font2_Label(100, 50, "abc", nullptr); }, 21, 100, 50, 0, -1, 0, 0},
        {"style 1 font 2 label", 4096, [] { return Add_Style1_Font2_Label(100, 50, "abc", nullptr); }, 23, 100, 50, 1, -1, 0, 0},
        {"format label", 4096, [] { return Add_Format_Label(100, 50, "%d kN", 12); }, 43, 100, 50, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The font stays set between calls, so each case has to name its own.
        Set_Dlgkit_Font(c.font);
        EXPECT_EQ(c.add(), c.width);
        auto texts = Items(1);
        // Even an empty label must leave a text item, although its width is 0.
        ASSERT_GE(texts.size(), 1u);
        EXPECT_EQ(texts[0]->x1, c.x1);
        EXPECT_EQ(texts[0]->y1, c.y1);
        EXPECT_EQ(texts[0]->x2, c.style1); // the item's style
        if (c.x2 >= 0) {
            ASSERT_GE(texts.size(), 2u);
            EXPECT_EQ(texts[1]->x1, c.x2);
            EXPECT_EQ(texts[1]->y1, c.y2);
            EXPECT_EQ(texts[1]->font, c.font2);
        }
    }
}

TEST_F(Dlgkit, ActivityGreysAndNoViewAreaAddsNothing) {
    int off = 0, on = 1;
    Add_Label(10, 20, "aus", &off);
    Add_Label(10, 40, "an", &on);
    auto texts = Items(1);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->colour, Nearest_Color_Index(198, 195, 198));
    EXPECT_EQ(texts[1]->colour, Dlgkit_Highlight());
    EXPECT_EQ(Dlgkit_Highlight(), Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(Dlgkit_Fill(), Nearest_Color_Index(255, 255, 255));
    // No font is set in this test: 4096 is what the kit must stand at after SetUp.
    EXPECT_EQ(Dlgkit_Font(), 4096);

    Begin_Dlgkit_Sheet(-1);
    // Without a view area the width is 0 too, not the 11 pixels "x" would otherwise take.
    EXPECT_EQ(Add_Label(10, 20, "x", nullptr), 0);
    EXPECT_EQ(Add_Style2_Label(10, 20, "x", nullptr), 0);
    EXPECT_EQ(Add_Index_Label(10, 20, "x", "y", nullptr), 0);
    Begin_Dlgkit_Sheet(n);
    // Back on the first area, the count is still 2, so the three calls above added nothing to it.
    EXPECT_EQ(Items(1).size(), 2u);
}

TEST_F(Dlgkit, ClickEditAndChoiceLabels) {
    int target = 0, off = 0, variable = 3;
    EXPECT_EQ(Add_Click_Label(100, 50, "abc", 7, &target, nullptr), 27);
    auto areas = Items(12);
    // The click area is as wide as the label, 3 * 8 + 3 = 27, and reaches from 10 pixels above y
    // down to y.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->x1, 100);
    EXPECT_EQ(areas[0]->y1, 40);
    EXPECT_EQ(areas[0]->x2, 127);
    EXPECT_EQ(areas[0]->y2, 50);
    EXPECT_EQ(areas[0]->number, 18); // hand cursor
    Add_Click_Label(100, 80, "abc", 7, &target, &off);
    EXPECT_EQ(Items(12).size(), 1u); // inactive: no click area

    char buf[32] = "abc";
    int one = 1, minus = -1, two = 2;
    // The field is 13 pixels wider than its text: 27 + 13 = 40 for "abc", and 13 alone for an
    // empty buffer. It spans y - 13 to y + 5.
    EXPECT_EQ(Add_Edit_Label(10, 100, buf, 0, &one), 40);
    int x0, y0, x1, y1, act;
    Dlgkit_Last_Field(&x0, &y0, &x1, &y1, &act);
    EXPECT_EQ(x0, 10);
    EXPECT_EQ(y0, 87);
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(y1, 105);
    EXPECT_EQ(act, 1);
    char empty[8] = "";
    EXPECT_EQ(Add_Edit_Label(10, 120, empty, 0, &minus), 13);
    auto edits = Items(15);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[0]->x1, 17);
    EXPECT_EQ(*edits[0]->active, 1);
    EXPECT_EQ(*edits[1]->active, 0);                 // highlighted, not editable
    EXPECT_EQ(edits[1]->colour, Dlgkit_Highlight()); // -1 keeps the highlight colour
    Add_Edit_Label(10, 140, buf, 0, &two);
    // Items() is called again because edits was filled before this third field existed.
    EXPECT_EQ(Items(15)[2]->colour, Nearest_Color_Index(198, 195, 198));

    char padded[32] = "ab";
    // The buffer itself is padded with blanks to six characters, so it needs room for those and
    // the terminator; the next call shortens its buffer in place in the same way.
    EXPECT_EQ(Add_Sized_Edit_Label(10, 160, padded, 4, 6, &one), 6 * 8 + 19);
    EXPECT_STREQ(padded, "ab    ");
    char cut[32] = "abcdefgh";
    Add_Padded_Edit_Label(10, 180, cut, 5, &one);
    EXPECT_STREQ(cut, "abcde");

    Clear();
    // The variable holds 3, so "zwei" is the chosen entry and its bold text adds 2 pixels. The
    // text starts 20 pixels behind x, hence 32 + 3 + 20 = 55 for the unchosen "vier".
    EXPECT_EQ(Add_Choice_Label(10, 200, "zwei", 3, &variable, nullptr), 2 + 32 + 23);
    EXPECT_EQ(Add_Choice_Label(10, 220, "vier", 4, &variable, nullptr), 32 + 23);
    EXPECT_EQ(Add_Choice_Label(10, 240, "", 4, &variable, nullptr), 13);
    auto choices = Items(8);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0]->x1, 30);
    EXPECT_EQ(choices[0]->x2, 1); // bold while the variable holds the value
    EXPECT_EQ(choices[1]->x2, 0);
}

TEST_F(Dlgkit, ColumnWidthAndMarkupWidth) {
    char texts[3][20] = {"ab", "abcdefghij", ""};
    // 20 is the distance from one text to the next in the array. The widest text counts, 10 * 8 +
    // 3 = 83, cut down to a multiple of 8 before 33 is added: 80 + 33 = 113. Style 2 makes it 85,
    // which is cut to the same 80.
    EXPECT_EQ(Column_Width_of_Texts(texts[0], 20, 3, 4096), (83 / 8) * 8 + 33);
    EXPECT_EQ(Column_Width_of_Texts(texts[0], 20, 3, 0x21000), (85 / 8) * 8 + 33);
    EXPECT_EQ(Column_Width_of_Texts(texts[0], 20, 0, 4096), 33);
    EXPECT_EQ(Label_Width("abcde", 4096), 43);
    EXPECT_EQ(Label_Width("", 0x41000), 2);

    struct Case {
        const char* text;
        int width;
    };
    // Widths here are bare, 8 per character without the 3 of a label: 16 + 24 + 16 = 56 in the
    // second case. The literals are split after \xCE because a hex escape would swallow a
    // following B, b, C or c as a further digit.
    const Case cases[] = {
        {"abc", 24},
        {"ab\xCE" "Bxyz\xCE" "bcd", 56},           // bold piece measured, then the rest
        {"ab\xCE" "Bx\xCE" "bcd", 32},             // one character of bold counts nothing
        {"\xCE" "C12 rot\xCE" "cxy", 40},          // colour: the text after the blank
        {"\xCE" "C12 rot\xCE" "c", 24},            // one character behind the close ends it
        {"a\xCE" "Tnote\xCE" "tzz", 24},           // other codes count nothing
        {"a\xCE" "Bxyz", 32},                      // no close: the piece, then the end
        {"", 0},
    };
    // Markup_Text_Width takes no font argument, so the loop runs between this call and Push_RFont;
    // Label_Width below is given its font.
    Pop_RFont(4096);
    for (const Case& c : cases)
        EXPECT_EQ(Markup_Text_Width(c.text), c.width) << c.width;
    Push_RFont();
    // The label measures through the markup too.
    EXPECT_EQ(Label_Width("ab\xCE" "Bxyz\xCE" "bcd", 4096), 59);
}

TEST_F(Dlgkit, SheetRegisterGivesTheOriginElseMinusThousand) {
    int ox, oy;
    Dlgkit_Sheet_Origin(&ox, &oy);
    EXPECT_EQ(ox, -1000);
    EXPECT_EQ(oy, -1000);
    int px = 5, py = 6;
    // This entry belongs to another area and is pushed last, so the origin must be found by area
    // number and not by taking the newest entry.
    DlgkitSheetEntry other{4, n + 1, 1, 2, 3, nullptr, nullptr};
    DlgkitSheetEntry e{7, n, 30, 40, 330, &px, &py};
    ASSERT_EQ(Push_Dlgkit_Sheet_Entry(&e), 1);
    ASSERT_EQ(Push_Dlgkit_Sheet_Entry(&other), 1);
    Begin_Dlgkit_Sheet(n);
    Dlgkit_Sheet_Origin(&ox, &oy);
    EXPECT_EQ(ox, 30);
    EXPECT_EQ(oy, 40);
    EXPECT_EQ(Dlgkit_Sheet_Number(), 7);
    Begin_Dlgkit_Sheet(n + 5);
    Dlgkit_Sheet_Origin(&ox, &oy);
    EXPECT_EQ(ox, -1000);
    EXPECT_EQ(oy, -1000);
    while (Dlgkit_Sheet_Entry_Count() < DLGKIT_SHEET_ENTRIES)
        Push_Dlgkit_Sheet_Entry(&other);
    // A full register refuses the entry and answers 0, where a successful push answers 1.
    EXPECT_EQ(Push_Dlgkit_Sheet_Entry(&other), 0);

    // The sheet-centred label takes the entry at the view area's position in the register.
    Begin_Dlgkit_Sheet(0);
    // The position rule gives the right sheet only if n is 0: e was pushed first and so stands at
    // position 0.
    ASSERT_EQ(n, 0);
    EXPECT_EQ(Add_Sheet_Centred_Label(50, "abcde", nullptr), 43);
    auto texts = Items(1);
    ASSERT_EQ(texts.size(), 1u);
    // Midway between 30 and 330 lies 180, and half of 43 rounds up to 22.
    EXPECT_EQ(texts[0]->x1, 180 - 22);
}

} // namespace
