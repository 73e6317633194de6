// The print sheet of a view: the activity rules, the cut-out given and computed, the standard
// values and cancel, the copied heading, the closing buttons with their results and running
// numbers, the preview, on the graphic window's box view.
#include "talmurix/app/tlx_printsheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "talmurix/app/tests/tlx_graphwin_fixture.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tlx_prltman.h"
#include "talmurix/app/tlx_tableformat.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

class PrintSheetTest : public GraphicWindowTest {
protected:
    PrintLayout* L = nullptr;
    PrintLayout* keptLayout = nullptr;
    void SetUp() override {
        GraphicWindowTest::SetUp();
        L = new PrintLayout(0);
        keptLayout = view->printLayout;
        view->printLayout = L;
        Viewer_Frame.programFolder = SUITE_SOURCE_DIR "/talmurix/data";
    }
    void TearDown() override {
        view->printLayout = keptLayout;
        delete L;
        GraphicWindowTest::TearDown();
    }
    std::string Format() const {
        std::string bytes(size_t(Layout_Format_Size), '\0');
        L->getFormat(reinterpret_cast<unsigned char*>(bytes.data()));
        return bytes;
    }
    // The middle of the sheet's button k (top to bottom) at the screen centre of 1024 x 768.
    static std::string Button(int k) {
        const int right = 512 - 275 + 549, top = 384 - 205;
        const std::string p = std::to_string(right - 125 + 56) + " " + std::to_string(top + 30 + 52 * k + 17);
        return "mouse " + p + "\npress " + p + "\nrelease " + p + "\n";
    }
};

TEST_F(PrintSheetTest, AFixedScaleTurnsTheSizeFieldsOffAndTheScaleOn) {
    PrintSheetValues v;
    struct Case {
        int fixedScale, sizeAuto;
        bool autoToggle, size, scale;
    };
    const Case cases[] = {
        {1, 0, false, false, true},
        {1, 1, false, false, true},
        {0, 0, true, true, false},
        {0, 1, true, false, false},
    };
    for (const Case& c : cases) {
        v.fixedScale = c.fixedScale, v.sizeAuto = c.sizeAuto;
        EXPECT_EQ(Print_Sheet_Control_Active(&v, Print_Sheet_Size_Auto), c.autoToggle);
        EXPECT_EQ(Print_Sheet_Control_Active(&v, Print_Sheet_Height), c.size);
        EXPECT_EQ(Print_Sheet_Control_Active(&v, Print_Sheet_Width), c.size);
        EXPECT_EQ(Print_Sheet_Control_Active(&v, Print_Sheet_Scale), c.scale);
    }
}

TEST_F(PrintSheetTest, AGivenCutOutIsKeptAndTheSystemOneComputed) {
    PrintSheetValues v;
    Print_Sheet_From_Layout(&v, L, view);
    v.cutChoice = 2;  // "Eingabe"
    EXPECT_TRUE(Print_Sheet_Control_Active(&v, Print_Sheet_Cut_Xmin));
    v.cut[0] = 60, v.cut[1] = 20, v.cut[2] = 30, v.cut[3] = 10;  // given unsorted
    Print_Sheet_Store(&v, L, view);
    EXPECT_EQ(L->areaMode, 0x2100);
    EXPECT_FLOAT_EQ(L->storedArea.xmin, 20);
    EXPECT_FLOAT_EQ(L->storedArea.xmax, 60);
    EXPECT_DOUBLE_EQ(v.cut[0], 60);  // the fields keep what was typed
    EXPECT_FLOAT_EQ(L->storedArea.ymin, 10);
    EXPECT_FLOAT_EQ(L->storedArea.ymax, 30);
    v.cutChoice = 1;  // "System": the fields show the cut-out the layout computed
    EXPECT_FALSE(Print_Sheet_Control_Active(&v, Print_Sheet_Cut_Xmin));
    Print_Sheet_Store(&v, L, view);
    EXPECT_EQ(L->areaMode, 0x1100);
    EXPECT_DOUBLE_EQ(v.cut[0], L->printArea.xmin);
    EXPECT_DOUBLE_EQ(v.cut[1], L->printArea.xmax);
    EXPECT_DOUBLE_EQ(v.cut[3], L->printArea.ymax);
    EXPECT_NE(v.cut[0], 60);
    // Rotation in the low byte.
    v.rotation = 1;
    Print_Sheet_Store(&v, L, view);
    EXPECT_EQ(L->areaMode, 0x1101);
}

TEST_F(PrintSheetTest, TheCopiedHeadingHoldsTheTitleAndTheLayerLine) {
    PrintSheetValues v;
    L->layout(view);
    Print_Sheet_Copy_Lines(&v, L, 0);
    ASSERT_EQ(v.head[0].size(), 1u);
    EXPECT_EQ(v.head[0][0], std::string(Table_Row_Cell_Text(&L->headBlock, 0, 0) + 1));
    EXPECT_EQ(v.head[0][0], "System");
    EXPECT_EQ(v.head[2].size(), size_t(Table_Row_Line_Count(&L->headBlock, 2)));
    if (!v.head[2].empty()) {
        EXPECT_EQ(v.head[2][0], std::string(Table_Row_Cell_Text(&L->headBlock, 2, 0) + 1));
    }
    Print_Sheet_Clear_Lines(&v, 0);
    EXPECT_TRUE(v.head[0].empty());
    // Stored as the user heading: the lines with their leading blank.
    v.headAuto = 0;
    v.head[0] = {"Decke"};
    Print_Sheet_Store(&v, L, view);
    EXPECT_TRUE(L->flags & Layout_User_Head);
}

TEST_F(PrintSheetTest, ThePreviewListsCutOutPictureSizeAndRuler) {
    PrintSheetValues v;
    Print_Sheet_From_Layout(&v, L, view);
    v.cutChoice = 1;
    v.ruler = 0;
    v.fixedScale = 1;
    v.scale = 200;
    v.rotation = 1;
    Print_Sheet_Store(&v, L, view);
    const std::vector<std::string> lines = Print_Sheet_Preview(&v, L);
    float w = 0, h = 0;
    L->getPictureSize(&w, &h);
    char size[100], x[100];
    std::snprintf(size, sizeof size, " Bildgr\x94\xe1" "e:  %.2f cm * %.2f cm", w, h);
    std::snprintf(x, sizeof x, " x-Ausschnitt:  von %.2f m bis %.2f m", L->printArea.xmin,
                  L->printArea.xmax);
    auto has = [&](const std::string& s) {
        return std::find(lines.begin(), lines.end(), s) != lines.end();
    };
    EXPECT_TRUE(has("\316b\232BERSCHRIFT\316r"));
    EXPECT_TRUE(has(" System"));
    EXPECT_TRUE(has(x)) << x;
    EXPECT_TRUE(has(size)) << size;
    EXPECT_TRUE(has(" Ma\xe1stab:  1:200.00"));
    EXPECT_TRUE(has(" Drehung um 90\xf8"));
    EXPECT_TRUE(has(" Lineal:  aus"));
    EXPECT_TRUE(has("\316bUNTERSCHRIFT\316r"));
}

TEST_F(PrintSheetTest, StandardValuesThenCancelLeaveTheLayoutAsItWas) {
    L->flags |= Layout_Fixed_Scale | Layout_Fixed_Margins;
    L->fixedScale = 75;
    L->areaMode = 0x2100;
    L->storedArea = {10, 5, 30, 25, 0};
    const std::string before = Format();
    const uint32_t stamp = L->stamp;
    Script(Button(3) + Button(6));  // "auf Standardwerte setzen", "Drucken abbrechen"
    EXPECT_EQ(Edit_Print_Sheet(L, view), 0);
    EXPECT_EQ(Format(), before);
    EXPECT_NE(L->stamp, stamp);
    // The standard values alone: a fresh layout's.
    PrintSheetValues v;
    v.fixedScale = v.sizesGiven = 1;
    v.cutChoice = 2;
    Print_Sheet_Defaults(&v);
    PrintLayout fresh(0);
    EXPECT_EQ(v.fixedScale, 0);
    EXPECT_EQ(v.cutChoice, 0);
    EXPECT_DOUBLE_EQ(v.scale, fresh.fixedScale);
    EXPECT_DOUBLE_EQ(v.width, fresh.fixedPageSize[0]);
}

// The number fields by their labels: a margin typed and stepped over its upper limit, the
// scale stepped under its lower one; each change reaches the layout at once, and a grey
// field (the height with an automatic size) is not found.
TEST_F(PrintSheetTest, NumberFieldsAreTypedAndSteppedWithinTheirLimits) {
    L->flags |= Layout_Fixed_Margins | Layout_Fixed_Scale;
    L->fixedScale = 120;
    Script("click \"R\xc3\xa4nder\"\nfield oben 99,5\nclick \"oben +\"\nclick \"oben +\"\n"
           "click \"unten -\"\nclick \"Bildgr\xc3\xb6\xc3\x9f" "e\"\nclick \"1 : -\"\nclick \"1 : -\"\nclick \"1 : -\"\n" +
           Button(5));
    const float bottom = L->margins[2];
    EXPECT_EQ(Edit_Print_Sheet(L, view), 4);
    EXPECT_FLOAT_EQ(L->margins[3], 100); // top: 99.5, then 100 and kept there
    EXPECT_FLOAT_EQ(L->margins[2], std::max(0.0f, std::min(bottom, 100.0f) - 1));
    EXPECT_FLOAT_EQ(L->fixedScale, 50); // 120 - 50 = 70, then 50 and no lower
}

// The heading's tables: grey while the heading is automatic, typed once it is not; a line
// longer than its cell shows is taken whole up to 50 characters; the lines become the user
// heading when the settings are taken over.
TEST_F(PrintSheetTest, HeadingLinesAreTypedIntoTheTablesOfTheirSize) {
    // The page area's corner at the screen centre of 1024 x 768; the text column of the
    // table of size i starts 78 pixels right of it, its first row 30 + 52 i below.
    const int page_left = 512 - 275 + 12, page_top = 384 - 205 + 54;
    auto cell = [&](int size, int row) {
        const std::string p = std::to_string(page_left + 120) + " " +
                              std::to_string(page_top + 30 + 52 * size + 16 * row + 8);
        return "press " + p + "\nrelease " + p + "\n";
    };
    const std::string long_line(50, 'x');
    std::string keys; // the long line and one more character, key by key
    for (char c : long_line + "y") keys += std::string("key '") + c + "'\n";
    Script(std::string("click \"\xc3\x9c" "berschrift\"\n") + cell(0, 0) + "key 'A'\nkey 13\n" +
           "click automatisch\n" + cell(0, 0) + "key 'D'\nkey 'e'\nkey 13\n" + cell(1, 0) +
           "key 'Q'\nkey 13\n" + cell(2, 0) + keys + "key 13\n" + Button(5));
    EXPECT_EQ(Edit_Print_Sheet(L, view), 4);
    EXPECT_TRUE(L->flags & Layout_User_Head);
    std::vector<std::string> lines[3];
    Table_Block_To_Sheet_Tables(lines, L->userHeadBlock);
    EXPECT_EQ(lines[0], std::vector<std::string>{"De"}); // the grey table took no "A"
    EXPECT_EQ(lines[1], std::vector<std::string>{"Q"});
    EXPECT_EQ(lines[2], std::vector<std::string>{long_line});
}

// Keys typed while the mouse rests on a page, with a click by name after them: the page's
// wait leaves the keys to the sheet, which drops them, and the click comes (the wait spun for
// ever before).
TEST_F(PrintSheetTest, KeysOverAPageDoNotHoldANamedClickBehindThem) {
    Script(std::string("click \"\xc3\x9c" "berschrift\"\nmouse 369 271\nkey 'A'\nkey 13\n") +
           "click automatisch\n" + Button(5));
    EXPECT_EQ(Edit_Print_Sheet(L, view), 4);
    EXPECT_TRUE(L->flags & Layout_User_Head); // "automatisch" was clicked off
}

namespace {
// The texts the frame shows when the script asks for its first named line.
std::vector<plat::Gfx_Text> texts_shown;
bool Take_Texts(int, const char*, plat::Script_Spot*) {
    if (texts_shown.empty()) texts_shown = plat::Gfx_Shown_Texts();
    return false;
}
} // namespace

// Each of the seven buttons on the right shows its text on its face, line by line, whole and
// inside the button, in front of the picture behind the column.
TEST_F(PrintSheetTest, EveryButtonShowsItsTextOnItsFace) {
    texts_shown.clear();
    plat::Add_Script_Locator(0, Take_Texts);
    Script("click \"abbrechen\"\n");
    EXPECT_EQ(Edit_Print_Sheet(L, view), 0);
    plat::Remove_Script_Locator(Take_Texts);
    ASSERT_FALSE(texts_shown.empty());
    const int right = 512 - 275 + 549, top = 384 - 205;
    const char* const lines[7][2] = {{"zum Drucker", "senden"},
                                     {"im Viewer", "einsehen"},
                                     {"in Druckdatei", "einf\x81gen"},
                                     {"auf Standardwerte", "setzen"},
                                     {"Hilfe", nullptr},
                                     {"Einstellungen", "\x81" "bernehmen"},
                                     {"Drucken", "abbrechen"}};
    for (int k = 0; k < 7; ++k) {
        const int x0 = right - 125, y0 = top + 30 + 52 * k, x1 = x0 + 113, y1 = y0 + 33;
        for (const char* line : lines[k]) {
            if (!line) continue;
            const auto t = std::find_if(texts_shown.begin(), texts_shown.end(),
                                        [&](const plat::Gfx_Text& g) { return g.text == line; });
            ASSERT_NE(t, texts_shown.end()) << line;
            EXPECT_FALSE(t->cut) << line;
            EXPECT_TRUE(t->x0 > x0 && t->x1 < x1 && t->y0 > y0 && t->y1 < y1)
                << line << " (" << t->x0 << "," << t->y0 << ")-(" << t->x1 << "," << t->y1 << ")";
        }
    }
}

TEST_F(PrintSheetTest, EachClosingButtonAnswersItsResultWithANewRunningNumber) {
    struct Case {
        int button, result;
    };
    const Case cases[] = {{0, 1}, {2, 2}, {5, 4}, {6, 0}};
    uint32_t previous = L->stamp;
    for (const Case& c : cases) {
        Script(Button(c.button));
        EXPECT_EQ(Edit_Print_Sheet(L, view), c.result) << c.button;
        EXPECT_NE(L->stamp, previous) << c.button;
        previous = L->stamp;
    }
    EXPECT_EQ(Edit_Print_Sheet(L, nullptr), 0);
}

} // namespace
