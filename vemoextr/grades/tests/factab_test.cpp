/*
 * Draws factor tables, their legend and the hint panel into a view area and checks the items that
 * arrive there: text, position, colour and activity. The fixture opens one sheet per test, and its
 * helpers pick items by kind, by text or by height. Tests that draw twice clear the area in
 * between, so that a search cannot find an item of the earlier drawing. The last test runs the
 * remark sheet with a script in place of a user and follows who owns the text.
 */
#include "vemoextr/grades/factab.h"
#include "vemoextr/grades/hintpanel.h"

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "txb.h"

#include <cstring>
#include <string>

namespace {

// Holds the view area n that the tests draw into. The base is set up first because the area comes
// from it, and the sheet is closed with -1 before the base is taken down.
class FactorSheets : public SheetTest {
  protected:
    int n = -1;
    void SetUp() override {
        SheetTest::SetUp();
        n = Sheet_With_Area();
        ASSERT_GE(n, 0);
        Begin_Dlgkit_Sheet(n);
    }
    void TearDown() override {
        Begin_Dlgkit_Sheet(-1);
        SheetTest::TearDown();
    }
    std::vector<const ViewAreaItem*> Texts() const { return Items_Of_Kind(n, 1); }
    // Gives the first item whose text matches exactly, or nullptr, which the legend test uses to
    // show that a line was left out.
    const ViewAreaItem* Text(const char* t) const {
        for (const ViewAreaItem* it : Texts())
            if (it->text && std::strcmp(it->text, t) == 0) return it;
        return nullptr;
    }
};

TEST_F(FactorSheets, ColumnsFromLeftToRight) {
    Factor_Table t{};
    Init_Factor_Table(&t, 3);
    EXPECT_EQ(t.count, 0);
    EXPECT_EQ(t.rule_end, -1);
    EXPECT_EQ(t.words[3], 1);
    EXPECT_STREQ(t.columns[2].question, "Welcher Faktor ?");
    EXPECT_STREQ(t.columns[2].symbol, "???");
    // Default positions already step by 63 + 5 = 68, so the third column starts at 2 * 68 = 136.
    EXPECT_EQ(t.columns[2].position, 136);
    t.words[1] = 20; // the margin
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Add_Factor_Column(&t, "", "G", "", "", 6, 63, 5), 1);
    // The table was initialised for three columns; a fourth is refused with 0 and does not disturb
    // the positions checked next.
    EXPECT_EQ(Add_Factor_Column(&t, "", "G", "", "", 6, 63, 5), 0); // full
    EXPECT_EQ(t.columns[0].position, 20 + 8);
    EXPECT_EQ(t.columns[1].position, 20 + 76);
    EXPECT_EQ(t.columns[2].position, 20 + 144);
    // Margin 20, 8 before the first column and three steps of 68 make 232.
    EXPECT_EQ(Factor_Table_Width(&t), 20 + 8 + 3 * 68);
    // Texts are cut to their fields.
    Factor_Table u{};
    Init_Factor_Table(&u, 1);
    const std::string long_symbol(80, 's');
    Add_Factor_Column(&u, "", long_symbol.c_str(), "0123456789ab", "", 6, 63, 5);
    // The 80 characters are cut to 50, and the 12 of the index to 10.
    EXPECT_EQ(std::strlen(u.columns[0].symbol), 50u);
    EXPECT_EQ(std::strlen(u.columns[0].index), 10u);
    Free_Factor_Table(&u);
    EXPECT_EQ(u.columns, nullptr);
    // Columns of the caller's variable.
    Factor_Column* own = nullptr;
    // With this variant the columns go to the caller's pointer and the table's own stays null, so
    // the test frees them itself instead of calling Free_Factor_Table.
    Init_Factor_Columns(&u, 2, &own);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(u.columns, nullptr);
    EXPECT_EQ(own[1].width, 63);
    std::free(own);
    Free_Factor_Table(&t);
}

TEST_F(FactorSheets, HeadersAndRule) {
    Factor_Table t{};
    Init_Factor_Table(&t, 2);
    Add_Factor_Column(&t, "", "AB", "", "", 6, 63, 5);
    Add_Factor_Column(&t, "", "C", "", "", 6, 63, 5);
    Draw_Factor_Headers(100, 100, &t);
    // Without value texts the symbols at y - 16, centred on x + position + width / 2 - 4.
    const ViewAreaItem* ab = Text("AB");
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->y1, 84);
    const int cx = 100 + 8 + 32 - 4; // 31.5 rounded up
    // The kit's centred label: x - half its label width (text + 3 + 2 for the bold style).
    EXPECT_EQ(ab->x1, cx - (16 + 5 + 1) / 2);
    EXPECT_EQ(Texts().size(), 2u);
    auto lines = Items_Of_Kind(n, 2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x1, 100);
    // Two columns of 68 after the first 8 pixels: the rule runs from 100 to 244.
    EXPECT_EQ(lines[0]->x2, 100 + 8 + 136);
    EXPECT_EQ(lines[0]->y1, 91);
    EXPECT_EQ(lines[0]->colour, Nearest_RGB_Color(160, 160, 164));
    // A value text: symbols at y - 31, values at y - 15; the rule to the minimum end.
    Clear_View_Area(n);
    Begin_Dlgkit_Sheet(n);
    // Only the second column gets a value text, yet the symbol of the first moves up as well: one
    // value text changes the layout of the whole header.
    std::snprintf(t.columns[1].value_text, sizeof t.columns[1].value_text, "kN");
    t.rule_end = 400;
    Draw_Factor_Headers(100, 100, &t);
    EXPECT_EQ(Text("AB")->y1, 69);
    ASSERT_NE(Text("kN"), nullptr);
    EXPECT_EQ(Text("kN")->y1, 85);
    EXPECT_EQ(Text("kN")->colour, Nearest_RGB_Color(160, 160, 164));
    // The columns end at 244, so the larger rule_end decides.
    EXPECT_EQ(Items_Of_Kind(n, 2)[0]->x2, 400);
    Free_Factor_Table(&t);
}

TEST_F(FactorSheets, LegendPlacesItsQuestions) {
    Factor_Column c[3] = {};
    std::snprintf(c[0].symbol, sizeof c[0].symbol, "G");
    std::snprintf(c[0].question, sizeof c[0].question, "Eigengewicht ?");
    std::snprintf(c[1].symbol, sizeof c[1].symbol, "Q");   // no question: no line
    std::snprintf(c[2].symbol, sizeof c[2].symbol, "W");
    std::snprintf(c[2].question, sizeof c[2].question, "Wind ?");
    Draw_Factor_Legend(10, 200, 3, c);
    ASSERT_NE(Text("Eigengewicht ?"), nullptr);
    EXPECT_EQ(Text("Eigengewicht ?")->x1, 10 + 50); // short symbols: 50
    // The column without a question takes no line, so the third follows directly, 18 pixels below
    // the first.
    EXPECT_EQ(Text("Wind ?")->y1, 218);             // the second line with a question
    EXPECT_EQ(Text("Q"), nullptr);
    EXPECT_EQ(Text("G")->colour, Nearest_RGB_Color(128, 128, 128));
    // A long symbol with an index widens the column: 8 * 7 + 6 * 2 + 5 = 73.
    Clear_View_Area(n);
    Begin_Dlgkit_Sheet(n);
    std::snprintf(c[0].symbol, sizeof c[0].symbol, "Gamma_G");
    std::snprintf(c[0].index, sizeof c[0].index, "sup");
    Draw_Factor_Legend(10, 200, 3, c);
    // Seven symbol characters at 8, three index characters at 6 and 5 more make 79, so the
    // question starts at 89. The row measured is the one with the short symbol: the widest entry
    // moves all questions.
    EXPECT_EQ(Text("Wind ?")->x1, 10 + 8 * 7 + 6 * 3 + 5);
}

// Hint panel.

std::string Line_At(const std::vector<const ViewAreaItem*>& texts, int y) {
    // An empty string stands for no text at that height, so a missing line fails the comparison
    // instead of the access.
    for (const ViewAreaItem* it : texts)
        if (it->y1 == y) return it->text;
    return "";
}

TEST_F(FactorSheets, HintPanelCountsTheHintsSwitchedOff) {
    struct Case {
        // A flag of 0 is a hint switched off, and the panel counts the zeros. None and one both
        // take the singular wording; the button is inactive only when none is off.
        int32_t flags[4];
        const char* first_end;
        const char* word;
        const char* comment;
        int active;
    } cases[] = {{{1, 0, 1, 1}, "Programmhinweisen ist", "einer", "1 Hinweis wieder aktivieren", 1},
                 {{0, 0, 0, 0}, "Programmhinweisen sind", "vier", "4 Hinweise wieder aktivieren", 1},
                 {{1, 1, 1, 1}, "Programmhinweisen ist", "keiner", "0 Hinweis wieder aktivieren", 0},
                 {{0, 1, 0, 1}, "Programmhinweisen sind", "zwei", "2 Hinweise wieder aktivieren", 1}};
    for (Case& c : cases) {
        Clear_View_Area(n);
        Hint_Reactivation_Panel(n, c.flags, 500);
        auto texts = Texts();
        const std::string first = Line_At(texts, 50);
        // rfind with position 0 tests whether the line begins with the text. The end is compared
        // separately below because it changes with the count.
        EXPECT_EQ(first.rfind("Von insgesamt vier m\x94glichen ", 0), 0u) << first;
        EXPECT_EQ(first.substr(first.size() - std::strlen(c.first_end)), c.first_end);
        EXPECT_EQ(Line_At(texts, 75), c.word);
        EXPECT_EQ(Line_At(texts, 100), "deaktiviert.");
        auto buttons = Items_Of_Kind(n, 18);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_STREQ(buttons[0]->text2, c.comment);
        EXPECT_EQ(*buttons[0]->active, c.active);
        // A button 212 wide centred in 500 starts at 144.
        EXPECT_EQ(buttons[0]->x1, (500 - 212) / 2);
        EXPECT_EQ(buttons[0]->y1, 130);
    }
    // The word line is centred: x = (W - (width + 3)) / 2, half away from zero.
    const ViewAreaItem* word = nullptr;
    // The area is cleared at the start of a pass, not at its end, so the panel of the last case,
    // "zwei", is still there.
    for (const ViewAreaItem* it : Texts())
        if (it->y1 == 75) word = it;
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->x1, (500 - (8 * 4 + 3) + 1) / 2); // "zwei": (500 - 35) / 2 = 232.5 -> 233
    EXPECT_EQ(word->colour, Nearest_RGB_Color(0, 95, 0));
}

TEST_F(FactorSheets, HintPanelButtonSetsAllFlagsOnTheNextPass) {
    int32_t flags[4] = {0, 1, 0, 0};
    Hint_Reactivation_Panel(n, flags, 500);
    auto buttons = Items_Of_Kind(n, 18);
    ASSERT_EQ(buttons.size(), 1u);
    *buttons[0]->target = buttons[0]->font; // what a press stores: the code 1
    // A press only stores its code; the flags change when the panel is next built.
    EXPECT_EQ(flags[0], 0);
    Clear_View_Area(n);
    Hint_Reactivation_Panel(n, flags, 500);
    for (int f : flags) EXPECT_EQ(f, 1);
    // The code is taken back to 0 in the same pass, or the following pass would set the flags
    // again. That pass also counts after setting them, hence "keiner".
    EXPECT_EQ(*Hint_Panel_Button_Result(), 0);
    EXPECT_EQ(Line_At(Texts(), 75), "keiner");
}

TEST_F(FactorSheets, RemarkSheetCutsAndKeeps) {
    EXPECT_EQ(Edit_Preliminary_Remark(nullptr), 0);
    const std::string long_text(6000, 'a');
    char* text = Dup_String_N(long_text.c_str(), 6000);
    char* before = text;
    // Cancelled (the script's end): the text untouched.
    EXPECT_EQ(Edit_Preliminary_Remark(&text), 0);
    // The pointer itself is compared, so even an equal copy would fail after a cancel.
    EXPECT_EQ(text, before);
    EXPECT_EQ(std::strlen(text), 6000u);
    // Confirmed: a new copy of the working copy, cut to 5000.
    Script("click OK\n");
    // Confirming replaces the pointer in text, so before must not be used from here on, and the
    // test frees what text holds at the end.
    EXPECT_NE(Edit_Preliminary_Remark(&text), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::strlen(text), 5000u);
    EXPECT_EQ(std::string(text), long_text.substr(0, 5000));
    Free_If_Set(text);
}

} // namespace
