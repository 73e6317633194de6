// The load structuring assistant run headless from event scripts: what it lists, the row that
// chooses a scheme, the descriptions, back and done, the sheet's remembered place, the bridge
// sheet's limit of the lanes, and the actions editor's main sheet offering it.
#include "vemoextr/loads/lkassist.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/editors/einwmain.h"
#include "vemoextr/editors/einwtree.h"
#include "vemoextr/loads/lkschema.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "platform/tests/xvfb_child.h"
#include "vemowin/display.h"
#include "vemogrft/treeview.h"

namespace {

std::function<void()> probe;
void Probe() {
    if (probe) probe();
}

class Assistant : public SheetTest {
  protected:
    int L = 0, T = 0; // the assistant's corner on the 800 x 600 screen
    void SetUp() override {
        SheetTest::SetUp();
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        einwfix::Reset();
        Lkassist_Reset_Inputs();
        Lkassist_Forget_Centre();
        Offer({});
        Lastschema_Selected_Row() = 0;
        Einw_Settings().imperfection_types = 3;
        L = 400 - 165, T = 300 - 210;
        probe = nullptr;
        Set_CallSometimesFunc_to_PS(Probe);
    }
    void TearDown() override {
        probe = nullptr;
        Set_CallSometimesFunc_to_PS(nullptr);
        Offer({});
        Einw_Delete_Tree();
        einwfix::Reset();
        Lkassist_Reset_Inputs();
        Lkassist_Forget_Centre();
        Exit_Grafik_Mode();
        NPIXEL_X = 640, NPIXEL_Y = 480;
        SheetTest::TearDown();
    }
    static void Offer(std::vector<int> entries) {
        int flags[LASTSCHEMA_COUNT] = {};
        for (int e : entries) flags[e] = 1;
        Set_Lastschema_State(flags, -1, LASTSCHEMA_COUNT);
    }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::string Click(int x, int y) { return "press " + At(x, y) + "release " + At(x, y); }
    // Row r of the scheme list, the buttons of the two pages (dx, dy: the sheet moved).
    std::string Row(int r, int dx = 0, int dy = 0) const { return Click(L + dx + 40, T + dy + 150 + 2 + 13 * r + 6); }
    std::string On() const { return Click(L + 230, T + 393); }     // "weiter   "
    std::string Cancel() const { return Click(L + 25, T + 393); }  // "abbrechen" of both pages
    std::string Back() const { return Click(L + 127, T + 393); }   // "zurück   "
    std::string Done() const { return Click(L + 234, T + 393); }   // "fertig   "
    // The first load case's name, trimmed.
    static std::string First_Lastfall_In(const char* folder) {
        for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
            if (l->folder && std::strncmp(l->folder->name, folder, std::strlen(folder)) == 0) {
                std::string s(l->name);
                while (!s.empty() && s.back() == ' ') s.pop_back();
                return s;
            }
        return "";
    }
    // Black pixels in the description area of page 1.
    int Description_Ink() const { return Count(0x000000, L + 12, T + 236, L + 318, T + 336); }
};

TEST_F(Assistant, WithoutOfferedSchemesNothingIsShown) {
    Script(On() + Done());
    Lkassist_Structuring_Assistant();
    EXPECT_FALSE(plat::Input_Exhausted()); // nothing waited for the script
    EXPECT_EQ(plat::Sheet_Sometimes_Count(), 0);
    EXPECT_EQ(Einw_Actions().count, 0);
    // Offered but not among the eight with a sheet: still nothing.
    Offer({8, 9});
    Lkassist_Structuring_Assistant();
    EXPECT_FALSE(plat::Input_Exhausted());
}

TEST_F(Assistant, RowOneOfSchemesThreeAndSevenChoosesSeven) {
    Offer({3, 7});
    Script(Row(1) + On() + Done());
    Lkassist_Structuring_Assistant();
    EXPECT_EQ(Lkassist_Chosen_Scheme(), 7);
    EXPECT_EQ(Lastschema_Selected_Row(), 1);
    EXPECT_EQ(Einw_Lastfaelle().count, 139);
    EXPECT_EQ(First_Lastfall_In("G1"), "Eg (HT)"); // the DIN 1072 railway template
    EXPECT_EQ(Einw_Settings().code, 5);
}

TEST_F(Assistant, CancelOnEitherPageCreatesNothing) {
    Offer({0, 2});
    Lkassist_Hochbau().count[0] = 1;
    for (const std::string& s : {Cancel(), On() + Cancel(), std::string()}) {
        Script(s);
        Lkassist_Structuring_Assistant();
        EXPECT_EQ(Einw_Actions().count, 0);
        EXPECT_EQ(Einw_Lastfaelle().count, 0);
    }
    Script(On() + Done());
    Lkassist_Structuring_Assistant();
    EXPECT_EQ(Einw_Actions().count, 1);
}

TEST_F(Assistant, BackKeepsTheSelectionAndDoneBuildsTheSchemeChosenLast) {
    Offer({3, 7});
    int rows_on_back = -1;
    probe = [&] {
        if (rows_on_back < 0 && plat::Input_Exhausted()) rows_on_back = Lastschema_Selected_Row();
    };
    // Row 1, on, back: page 1 again with row 1; the script ends there (cancel).
    Script(Row(1) + On() + Back());
    Lkassist_Structuring_Assistant();
    EXPECT_EQ(rows_on_back, 1);
    EXPECT_EQ(Einw_Actions().count, 0);
    // Row 1, on, back, row 0, on, done: the EC1 railway template.
    Script(Row(1) + On() + Back() + Row(0) + On() + Done());
    Lkassist_Structuring_Assistant();
    EXPECT_EQ(Lkassist_Chosen_Scheme(), 3);
    EXPECT_EQ(First_Lastfall_In("G1"), "Eg Haupttr\x84ger");
    EXPECT_EQ(Einw_Lastfaelle().count, 139);
}

TEST_F(Assistant, TheDescriptionsOfSchemesZeroAndTwo) {
    Offer({0, 1, 2});
    // The ink of the description area while each row is selected.
    int ink[3] = {-1, -1, -1};
    for (int r = 0; r < 3; ++r) {
        Lastschema_Selected_Row() = r;
        probe = [&] { ink[r] = Description_Ink(); };
        Script("");
        Lkassist_Structuring_Assistant();
    }
    EXPECT_EQ(ink[1], 0); // the road bridges have no description
    // The same lines drawn by hand where the assistant draws them, in the small font: each line
    // ends inside the grey box (x up to L + 318).
    auto reference = [&](std::vector<const char*> lines) {
        pxFgc(Nearest_RGB_Color(212, 208, 200));
        pxRect(L + 12, T + 236, L + 318, T + 336);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        Set_RFont(2);
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_LE(L + 18 + pxQTxX(lines[k], -1), L + 318) << lines[k];
            pxText(L + 18, T + 254 + 15 * int(k), lines[k], -1);
        }
        return Description_Ink();
    };
    int concrete = reference({"F\x81r Stahlbetonbauten oder gemischte Systeme", "mit Stahlbetonanteilen, die nach DIN 1055-100",
                              "oder Eurocode \x81" "berlagert werden m\x81ssen. Auch",
                              "f\x81r Stahlbaukonstruktionen gem\x84\xe1 DIN 18800,",
                              "die nach DIN 1055-100 \x81" "berlagert werden sollen."});
    int steel = reference({"F\x81r Stahlkonstruktionen gem\x84\xe1 DIN 18800, die", "nach den Regeln der DIN 18800 \x81" "berlagert wer-",
                           "den sollen. Auch f\x81r Holzbauten und gemischte", "Systeme ohne Stahlbetontragglieder."});
    EXPECT_GT(concrete, 500);
    EXPECT_EQ(ink[0], concrete);
    EXPECT_EQ(ink[2], steel);
    EXPECT_NE(concrete, steel);
}

// The scheme list is walked with the keys; the description follows the row (none for the road
// bridges of row 1).
TEST_F(Assistant, TheKeysWalkTheSchemeListAndTheDescriptionFollows) {
    Offer({0, 1, 2});
    const struct {
        const char* keys;
        int row;
        bool described;
    } cases[] = {
        {"key 336\n", 1, false},            // Down
        {"key 336\nkey 336\n", 2, true},   // Down twice
        {"key 336\nkey 336\nkey 328\n", 1, false}, // and Up
        {"key 335\n", 2, true},             // End
        {"key 335\nkey 327\n", 0, true},   // End, Home
    };
    for (const auto& c : cases) {
        Lastschema_Selected_Row() = 0;
        int row = -1, ink = -1;
        probe = [&] {
            if (row < 0 && plat::Input_Exhausted()) row = Lastschema_Selected_Row(), ink = Description_Ink();
        };
        Script(std::string("mouse ") + std::to_string(L + 100) + " " + std::to_string(T + 20) + "\n" + c.keys);
        Lkassist_Structuring_Assistant();
        EXPECT_EQ(row, c.row) << c.keys;
        EXPECT_EQ(ink > 0, c.described) << c.keys;
    }
}

TEST_F(Assistant, AMovedSheetReopensWhereItWasLeft) {
    Offer({3, 7});
    bool moved = false;
    probe = [&] {
        if (!moved) plat::Sheet_Move(40, 30), moved = true;
    };
    Script("sleep 150\n"); // the sheet waits long enough for the probe
    Lkassist_Structuring_Assistant();
    ASSERT_TRUE(moved);
    int x = 0, y = 0;
    Lkassist_Sheet_Centre(&x, &y);
    EXPECT_EQ(x, 400 + 40);
    EXPECT_EQ(y, 300 + 30);
    // Reopened at the moved place: row 1 is clicked there.
    probe = nullptr;
    Lastschema_Selected_Row() = 0;
    Script(Row(1, 40, 30));
    Lkassist_Structuring_Assistant();
    EXPECT_EQ(Lastschema_Selected_Row(), 1);
}

TEST_F(Assistant, TheBridgeSheetShowsTwelveLanesAsNine) {
    Offer({1});
    // The lanes field of the EC1 road sheet: content (150, 98), the area's corner at (24, 53).
    std::string type = "sleep 250\n";
    for (int i = 0; i < 6; ++i) type += "key 8\n";
    type += "key 49\nkey 50\nkey 328\nsleep 250\n";
    bool nine_rows = false;
    probe = [&] {
        for (int n = 0; n < VIEW_AREA_COUNT; ++n)
            if (View_Area_Used(n))
                for (const ViewAreaItem* it : Items_Of_Kind(n, 1))
                    nine_rows = nine_rows || std::strcmp(it->text, "Anzahl LM3-Stellungen in Spur 9") == 0;
    };
    Script(On() + Click(L + 24 + 156, T + 53 + 94) + type + Done());
    Lkassist_Structuring_Assistant();
    EXPECT_DOUBLE_EQ(Lkassist_Bridge(1)->lanes, 9);
    EXPECT_TRUE(nine_rows);
    int lanes = 0;
    for (const EditorLastfallordner* f = Einw_Folders().head; f; f = f->next) lanes += f->bridge_type == 15;
    EXPECT_EQ(lanes, 9);
    EXPECT_EQ(Einw_Lastfaelle().count, 3 + 1 + 3 + 4 + 4 + 4 + 9 * 42);
}

TEST_F(Assistant, TheFootBridgeSheetDropsThePrestressRowWhenNoPrestressIsLeft) {
    Offer({5});
    // Switch lines of the foot DIN 1072 sheet below its base rows: "Eigengewicht G3" at
    // content y 168, "Vorspannung mit nachträgl. Verbund" at 208 (texts 18 pixels right of x 4).
    auto line = [&](int y) { return Click(L + 24 + 32, T + 53 + y - 4) + "sleep 100\n"; };
    bool row_shown = true;
    probe = [&] {
        if (!plat::Input_Exhausted()) return;
        row_shown = false;
        for (int n = 0; n < VIEW_AREA_COUNT; ++n)
            if (View_Area_Used(n) && Field_Of(n, &Lkassist_Bridge(5)->prestressCount)) row_shown = true;
    };
    Script(On() + line(168) + line(208));
    Lkassist_Structuring_Assistant();
    EXPECT_EQ(Lkassist_Bridge(5)->G3, 1);
    EXPECT_EQ(Lkassist_Bridge(5)->post, 0);
    EXPECT_FALSE(row_shown);
    Script(On() + Done());
    Lkassist_Structuring_Assistant();
    EXPECT_EQ(Einw_Lastfaelle().count, 1 + 2 + 1 + 3 + 4 + 4);
    EXPECT_EQ(First_Lastfall_In("G3"), "Eg L\x84rmschutzwand");
    for (const EditorEinwirkung* a = Einw_Actions().head; a; a = a->next) EXPECT_NE(a->kind, 5);
}

// The main sheet offers the assistant when the editor holds no action, and shows the created
// structure in its tree.
TEST_F(Assistant, TheMainSheetOffersItWithoutActionsAndRebuildsTheTree) {
    Offer({0});
    Lkassist_Hochbau().count[0] = 1;
    Lkassist_Hochbau().count[8] = 2;
    std::vector<std::string> rows;
    probe = [&] {
        if (!plat::Input_Exhausted()) return;
        rows.clear();
        TreeView* t = Einw_Tree_View();
        TreeViewItem* items[100];
        int n = t ? getTreeViewRows(t, items, 100) : 0;
        for (int k = 0; k < n; ++k) rows.push_back(getTreeViewItemData(items[k])->text);
    };
    Script(On() + Done());
    Einw_Main_Sheet(nullptr);
    ASSERT_EQ(Einw_Actions().count, 2);
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[0], "Gesamte Belastung");
    auto has = [&](const std::string& part) {
        for (const std::string& r : rows)
            if (r.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("st\x84ndige Lasten"));
    EXPECT_TRUE(has("Windlasten"));
    EXPECT_TRUE(has("Windlast (2)"));
    EXPECT_EQ(Einw_Settings().code, 0);
}

} // namespace

namespace {

// The same walk with the keys in an SDL2 window under Xvfb, each ended by the cancel button
// by its name: Down twice reaches the last row, End, Home and Down the second.
TEST_F(Assistant, TheKeysWalkTheSchemeListInAnSdlWindow) {
    Offer({0, 1, 2});
    const int rc = Under_Xvfb([&] {
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        if (!plat::Display_Is_Window()) return 2;
        const std::string mouse =
            "mouse " + std::to_string(L + 100) + " " + std::to_string(T + 20) + "\n";
        const struct {
            const char* keys;
            int row;
        } cases[] = {{"key 336\nkey 336\n", 2}, {"key 335\nkey 327\nkey 336\n", 1}};
        int failed = 0;
        for (const auto& c : cases) {
            Lastschema_Selected_Row() = 0;
            Script(mouse + c.keys + "click abbrechen\n");
            Lkassist_Structuring_Assistant();
            failed = failed * 10 + (Lastschema_Selected_Row() == c.row ? 0 : 1 + Lastschema_Selected_Row());
        }
        Exit_Grafik_Mode();
        return failed == 0 ? 0 : 100 + failed;
    });
    if (rc == -1) GTEST_SKIP() << "no Xvfb";
    if (rc == 2) GTEST_SKIP() << "no SDL2 window could be opened";
    EXPECT_EQ(rc, 0);
}

} // namespace
