// The verification type tree of nachweis.def: "#COLORS" and "#STRUCTURE" read from streams,
// the format errors, the details panel's texts and the type selection dialog run headless.
#include "vemoextr/loads/nchwtypes.h"

#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwframe.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include "qrnlib/tests/stream_util.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* kTypes = "\xae\xaf\n"
    " 12 1 1 1 1 1 7 1 2 2 1 \xae" "Biegung\xaf \xae" "Biegebemessung\xaf \xae\xaf 0 0 0 -1 0 1.0\n"
    " 13 4 1 0 2 2 4 4 8 8 2 \xae" "Durchbiegung\xaf \xae\xaf \xae\xaf 0 0 0 -1 0 1.0\n"
    " 20 2 0 1 1 1 7 1 4 4 1 \xae" "Stahl\xaf \xae\xaf \xae\xaf 0 0 0 -1 0 1.0\n";

const char* kStructure = "#COLORS\n 0 255 0 0\n 40 1 2 3\n 5 0 0 255\n -1 0 0 0\n 6 0 255 0\n"
                         "#STRUCTURE\n"
                         " * \xae" "Stahlbeton\xaf () {\n"
                         "   + 12 ()\n"
                         "   + 13 (1 3 0 5 4)\n"
                         " }\n"
                         " * \xae" "Stahl\xaf () { + 20 () }\n"
                         "#\n";

std::string trimmed(const char* s) {
    std::string t(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

class TypeTree : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        Nchw_Free_Types();
        FILE* f = testutil::Stream_Of(kTypes);
        ASSERT_EQ(Read_Nachweis_Def_Types(f), 3);
        std::fclose(f);
        Nchw_Types().loaded = 1;
        std::memset(Nchw_Colour_Table(), 0, sizeof(int) * NCHW_COLOURS);
        Nchw_Forget_Type_Sheet_Centre();
    }
    void TearDown() override {
        Nchw_Free_Types();
        Nchw_Settings() = NchwGlobalSettings{};
        SheetTest::TearDown();
    }
    static int read(const std::string& text, std::string* out = nullptr) {
        testing::internal::CaptureStdout();
        FILE* f = testutil::Stream_Of(text);
        int r = Read_Nachweis_Def_Structure(f);
        std::fclose(f);
        std::string printed = testing::internal::GetCapturedStdout();
        if (out) *out = printed;
        return r;
    }
};

TEST_F(TypeTree, TwoFoldersWithTheirTypesAndTheColours) {
    ASSERT_EQ(read(kStructure), 1);
    Nchw_Type_Node* root = Nchw_Type_Tree();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->name, "ROOT");
    EXPECT_TRUE(root->open);
    Nchw_Type_Node* concrete = root->child;
    ASSERT_NE(concrete, nullptr);
    EXPECT_STREQ(concrete->name, "Stahlbeton");
    EXPECT_EQ(concrete->type_number, 0);
    EXPECT_FALSE(concrete->open);
    EXPECT_EQ(concrete->parent, root);
    Nchw_Type_Node* t12 = concrete->child;
    ASSERT_NE(t12, nullptr);
    EXPECT_EQ(t12->type_number, 12);
    EXPECT_EQ(trimmed(t12->name), "Biegung");
    EXPECT_EQ(t12->parent, concrete);
    Nchw_Type_Node* t13 = t12->next;
    ASSERT_NE(t13, nullptr);
    EXPECT_EQ(t13->type_number, 13);
    EXPECT_EQ(t13->parent, concrete);
    EXPECT_EQ(t13->next, nullptr);
    Nchw_Type_Node* steel = concrete->next;
    ASSERT_NE(steel, nullptr);
    EXPECT_STREQ(steel->name, "Stahl");
    EXPECT_EQ(steel->parent, root);
    ASSERT_NE(steel->child, nullptr);
    EXPECT_EQ(steel->child->type_number, 20);
    EXPECT_EQ(steel->next, nullptr);
    // Colours: index 40 skipped, -1 ends the chapter (index 6 stays 0).
    const int* c = Nchw_Colour_Table();
    EXPECT_EQ(c[0], Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(c[5], Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(c[6], 0);
    // Item 13: flagged style, its colour indices (3 and 4 unset: 0).
    EXPECT_EQ(t13->text_style, 0x11000);
    EXPECT_EQ(t13->text_colour, 0);
    EXPECT_EQ(t13->symbol_colour, c[0]);
    EXPECT_EQ(t13->background_colour, c[5]);
    EXPECT_EQ(t12->text_style, 0x1000);
    EXPECT_EQ(t12->background_colour, Nearest_RGB_Color(255, 255, 255));
}

TEST_F(TypeTree, FormatErrorsKeepWhatWasRead) {
    std::string printed;
    EXPECT_EQ(read("#COLORS\n-1\n#STRUCTURE\n * \xae" "A\xaf () { + 12 () + 0 () }\n#\n", &printed), 0);
    EXPECT_EQ(printed, "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n");
    ASSERT_NE(Nchw_Type_Tree(), nullptr);
    ASSERT_NE(Nchw_Type_Tree()->child, nullptr);
    EXPECT_EQ(Nchw_Type_Tree()->child->child->type_number, 12);
    EXPECT_EQ(read("#COLORS\n#STRUCTURE\n * \xae" "A\xaf () x\n", &printed), 0);
    EXPECT_EQ(printed, "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n");
    EXPECT_EQ(read("#COLORS\n#STRUCTURE\n + 12 ()\n", &printed), 0); // ends without "#"
    EXPECT_EQ(printed, "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n");
    // Without "#COLORS" the structure is not read either.
    EXPECT_EQ(read("#STRUCTURE\n + 12 () #\n"), 0);
    EXPECT_EQ(Nchw_Type_Tree(), nullptr);
    // A type without definition shows question marks; a 60-character name keeps 50.
    std::string sixty(60, 'N');
    ASSERT_EQ(read("#COLORS\n#STRUCTURE\n * \xae" + sixty + "\xaf () { + 99 () } #\n"), 1);
    EXPECT_EQ(std::strlen(Nchw_Type_Tree()->child->name), 50u);
    EXPECT_STREQ(Nchw_Type_Tree()->child->child->name, "????????");
    // No file: a blank node.
    Nchw_Type_Node* blank = Read_Nachweis_Def_Node(nullptr, 2);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->type_number, 0);
    std::free(blank);
}

TEST_F(TypeTree, TheDefinitionFileReaderReadsTheTree) {
    // The reader of nachweis.def reads the chapters behind the types.
    FILE* f = testutil::Stream_Of(std::string(kTypes) + kStructure);
    Nchw_Free_Types();
    Read_Nachweis_Def_Types(f);
    std::rewind(f);
    EXPECT_EQ(Read_Nachweis_Def_Structure(f), 1);
    std::fclose(f);
    EXPECT_EQ(Nchw_Type_Tree()->child->child->type_number, 12);
}

TEST_F(TypeTree, DetailsPanelTexts) {
    Nchw_Type* t = Nchw_Find_Type(12);
    std::vector<std::string> lines = Nchw_Type_Details(t);
    const std::vector<std::string> expected = {
        "#BEZEICHNUNG:",       "Biegung",
        "Biegebemessung",      "interne Nummer = 12",
        "#MATERIAL:",          "Stahlbeton",
        "#KOMBINATIONSTYPEN:", "Extremierungen erlaubt",
        "Lastkollektive erlaubt", "#NACHWEISTYP:",
        "Tragf\x84higkeitsnachweis", "#KOMBINATIONSREGEL:",
        "Eurocode",            "#OPTIONEN:",
        "keine",               "#RECHENMODUS:",
        "lineare Schnittgr\x94\xe1" "enberechnung"};
    EXPECT_EQ(lines, expected);
    // Type 13: collectives not possible, serviceability with its combination.
    lines = Nchw_Type_Details(Nchw_Find_Type(13));
    EXPECT_EQ(lines[5], "Holz");
    EXPECT_EQ(lines[7], "Extremierungen erforderlich");
    EXPECT_EQ(lines[8], "Lastkollektive nicht m\x94glich");
    EXPECT_EQ(lines[10], "Gebrauchstauglichkeitsnachweis");
    EXPECT_EQ(lines[11], "#KOMBINATION:");
    EXPECT_EQ(lines[12], "quasist\x84ndig");
    EXPECT_EQ(lines[14], "charakteristisch");
    EXPECT_EQ(lines.back(), "nichtlineare Schnittgr\x94\xe1" "enberechnung");
    lines = Nchw_Type_Details(Nchw_Find_Type(20));
    EXPECT_EQ(lines[7], "Extremierungen nicht m\x94glich");
    EXPECT_EQ(lines[8], "Lastkollektive erforderlich");
    // Values outside the lists: shown as "all" and set in the definition.
    Nchw_Type* odd = Nchw_Find_Type(20);
    odd->materials = 9;
    odd->kind = 5;
    lines = Nchw_Type_Details(odd);
    EXPECT_EQ(lines[5], "alle Materialien");
    EXPECT_EQ(odd->materials, 63);
    EXPECT_EQ(lines[10], "irelevant");
    EXPECT_EQ(odd->kind, 0);
    EXPECT_TRUE(Nchw_Type_Details(nullptr).empty());
}

// The dialog at the middle of the 640 x 480 screen: corner (26, 48); the tree's lines from
// y 43 in the view area at (34, 87), 14 pixels apart.
std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string Click(int x, int y) { return "press " + At(x, y) + "release " + At(x, y); }
const int L = 320 - 294, T = 240 - 192;
std::string Line(int row) { return Click(L + 8 + 120, T + 39 + 43 - 4 + 14 * row); }
std::string Ok() { return Click(L + 588 - 32 + 9, T + 384 - 32 + 8); }
std::string Cancel() { return Click(L + 10 + 9, T + 384 - 32 + 8); }

TEST_F(TypeTree, HeadlessDialogOpensFoldersAndOffersOkOnlyOnAType) {
    ASSERT_EQ(read(kStructure), 1);
    // OK on no type does nothing; "Stahlbeton" opens (rows: Stahlbeton, 12, 13, Stahl) and
    // closes again (rows: Stahlbeton, Stahl); "Stahl" opens; its type 20 in row 2; OK.
    Script(Ok() + Line(0) + Line(0) + Line(1) + Line(2) + Ok());
    Nchw_Type* t = Nchw_Type_Selection_Sheet();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->id, 20);
    EXPECT_FALSE(Nchw_Type_Tree()->child->open);
    EXPECT_TRUE(Nchw_Type_Tree()->child->next->open);
    // Cancel gives none.
    Script(Line(1) + Cancel());
    EXPECT_EQ(Nchw_Type_Selection_Sheet(), nullptr);
    // OK on a folder stays inactive: the script ends without a choice.
    Script(Line(0) + Ok());
    EXPECT_EQ(Nchw_Type_Selection_Sheet(), nullptr);
    EXPECT_EQ(Nchw_Current_Type_Node()->type_number, 0);
}

// A detail line is broken at its blanks into lines that fit the width (8-pixel cells of the
// font 0); a word wider than the width stands alone on its line.
TEST(TypeDetails, ALineIsBrokenAtItsBlanksToFitTheWidth) {
    Set_RFont(0);
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Stahl", 240, {"Stahl"}},
        {"Querschnitt und Knicken, Stahlst\x84" "be und -positionen", 240,
         {"Querschnitt und Knicken,", "Stahlst\x84" "be und -positionen"}},
        {"Querschnitt und Knicken, Stahlst\x84" "be und -positionen", 100,
         {"Querschnitt", "und Knicken,", "Stahlst\x84" "be", "und", "-positionen"}},
        {"Durchstanzbemessungsvorschrift x", 80, {"Durchstanzbemessungsvorschrift", "x"}},
        {"", 80, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Nchw_Lines_Within(c.text, c.width), c.lines) << c.text;
}

// Seen while the dialog waits: the layout check's findings of its sheet.
std::vector<std::string> findings;
bool Take_Findings(int kind, const char* name, plat::Script_Spot*) {
    if (kind != plat::Named_Wait || std::string(name) != "Befund") return false;
    findings = plat::Check_Top_Sheet_Layout();
    return true;
}

// A type's second text wider than the details panel stands inside the panel, in two lines, and
// when the dialog closes the screen shows what it showed before: nothing of the text is left
// right of where the sheet stood, also with the sheet moved by its title band.
TEST_F(TypeTree, TheDetailsStayInsideThePanelAndLeaveNothingBehind) {
    ASSERT_EQ(read(kStructure), 1);
    Nchw_Type* t = Nchw_Find_Type(20);
    std::snprintf(t->description, sizeof t->description, "%s",
                  "Querschnitt und Knicken, Stahlst\x84" "be und -positionen");
    pxFgc(Nearest_RGB_Color(0, 128, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    std::vector<uint32_t> before;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) before.push_back(plat::Gfx_Pixel(x, y));
    plat::Add_Script_Locator(0, Take_Findings);
    for (const char* move : {"", "drag \"einen neuen Nachweis hinzuf\xC3\xBCgen\" 12 -20\n"}) {
        SCOPED_TRACE(move);
        findings = {"none taken"};
        Script(std::string(move) + Line(1) + Line(2) + "sleep 100\nwait \"Befund\"\n" + Cancel());
        EXPECT_EQ(Nchw_Type_Selection_Sheet(), nullptr);
        EXPECT_EQ(findings, std::vector<std::string>{});
        int changed = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) changed += plat::Gfx_Pixel(x, y) != before[size_t(y * NPIXEL_X + x)];
        EXPECT_EQ(changed, 0);
        Nchw_Forget_Type_Sheet_Centre();
        Nchw_Type_Tree()->child->next->open = 0;
    }
    plat::Remove_Script_Locator(Take_Findings);
}

// The verification editor's "new verification" takes the type from the tree when the
// definition file has the structure chapter.
TEST_F(TypeTree, TheEditorsNewVerificationChoosesTheTypeInTheTree) {
    ASSERT_EQ(read(kStructure), 1);
    Nchw_Types().structure = 1;
    Nchw_Free_All();
    Script(Line(0) + Line(2) + Ok()); // "Stahlbeton" opened, type 13
    Nchw_New_Nachweis();
    ASSERT_EQ(Nchw_Count(), 1);
    EditorNachweis* n = Nchw_Editor().head;
    EXPECT_EQ(n->type_id, 13);
    EXPECT_EQ(n->number, 1);
    EXPECT_EQ(trimmed(n->name), "Durchbiegung");
    // Cancelled in the tree: no new verification.
    Script(Cancel());
    Nchw_New_Nachweis();
    EXPECT_EQ(Nchw_Count(), 1);
    Nchw_Free_All();
}

} // namespace
