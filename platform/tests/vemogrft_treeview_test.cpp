// Tree views: items, open state, rows, hit tests, scrolling, scripted clicks and pixels.
#include "vemogrft/treeview.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include "headless_screen.h"

namespace {

class Tree : public ::testing::Test {
  protected:
    std::string script;
    TreeView* view = nullptr;
    std::vector<TreeViewData> data;
    std::vector<std::string> texts;
    void SetUp() override {
        Open_Headless_Screen();
        script = "/tmp/tree_test_" + std::to_string(getpid());
        view = newTreeView();
        data.reserve(64);
        texts.reserve(64);
    }
    void TearDown() override {
        deleteTreeView(view);
        Close_Headless_Screen();
        unsetenv("VEMO_INPUT_SCRIPT");
        unlink(script.c_str());
    }
    void Script(const std::string& text) {
        std::ofstream(script) << text;
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
    }
    TreeViewItem* Add(TreeViewItem* parent, const char* text, int flags, int kind = 0) {
        texts.push_back(text);
        data.push_back({texts.back().data(), flags, nullptr, kind, nullptr});
        return addTreeViewItem(view, parent, &data.back());
    }
    std::vector<std::string> Rows() {
        TreeViewItem* rows[64];
        int n = getTreeViewRows(view, rows, 64);
        std::vector<std::string> out;
        for (int k = 0; k < n; ++k) out.push_back(getTreeViewItemData(rows[k])->text);
        return out;
    }
};

int events_seen = 0;
int Count_Events(TreeView*, TreeViewItem*, int event, TreeViewData*) {
    events_seen = events_seen * 10 + event;
    return 0; // the default handling runs
}

TEST_F(Tree, RowsFollowTheOpenStateAndRemovalTakesTheSubtree) {
    TreeViewItem* root = Add(nullptr, "Wurzel", TREEVIEW_OPEN);
    TreeViewItem* a = Add(root, "A", TREEVIEW_OPEN);
    Add(a, "A1", TREEVIEW_LEAF);
    TreeViewItem* b = Add(root, "B", 0);
    TreeViewItem* b1 = Add(b, "B1", TREEVIEW_LEAF);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Wurzel", "A", "A1", "B"}));
    // Showing a hidden item opens its parents.
    showTreeViewElement(view, b1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Wurzel", "A", "A1", "B", "B1"}));
    EXPECT_EQ(getTreeViewNeighbour(view, b, 1), b1);
    EXPECT_EQ(getTreeViewNeighbour(view, b1, 1), nullptr); // the last row has none below
    EXPECT_EQ(getTreeViewNeighbour(view, root, -1), nullptr);
    setTreeViewSelection(view, b1);
    EXPECT_EQ(removeTreeViewElement(view, b), 1);
    EXPECT_EQ(getTreeViewSelection(view), nullptr); // the selection went with its branch
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Wurzel", "A", "A1"}));
    EXPECT_EQ(removeTreeViewElement(view, b), 0);
    removeTreeViewChildren(view, root);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Wurzel"}));
}

TEST_F(Tree, ScriptedClicksSelectOpenAndCloseAndTheWheelScrolls) {
    ASSERT_EQ(Define_Prop_Sheet(50, 50, 450, 400, 1, 0, "Baum", 60, 1), 1);
    Activate_Prop_Sheet();
    TreeViewItem* root = Add(nullptr, "Wurzel", TREEVIEW_OPEN);
    TreeViewItem* a = Add(root, "A", TREEVIEW_OPEN);
    for (int k = 0; k < 20; ++k) Add(a, "Blatt", TREEVIEW_LEAF);
    const int top = 80;
    activateTreeView(view, 60, top, 300, top + 1 + 10 * TREEVIEW_ROW, Count_Events, 48);
    // A click on the second row's text selects it; on its box it closes.
    int l, t, r, b;
    ASSERT_EQ(getTreeViewItemRectangle(view, a, &l, &t, &r, &b), 1);
    EXPECT_EQ(t, top + 1 + TREEVIEW_ROW);
    EXPECT_EQ(getTreeViewElementAtPosition(view, l + 60, t + 5), a);
    Script("press " + std::to_string(l + 60) + " " + std::to_string(t + 5) + "\nrelease " +
           std::to_string(l + 60) + " " + std::to_string(t + 5) + "\n");
    events_seen = 0;
    ASSERT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(updateTreeView(view, 48), 1);
    EXPECT_EQ(events_seen, TREEVIEW_EV_SELECT);
    EXPECT_EQ(getTreeViewSelection(view), a);
    // The selected row is marked in the selection colour.
    const uint32_t sel = plat::Gfx_Rgb(Nearest_RGB_Color(0, 80, 150));
    int marked = 0;
    for (int y = t; y < b; ++y)
        for (int x = 60; x < 300; ++x) marked += plat::Gfx_Pixel(x, y) == sel;
    EXPECT_GT(marked, 40);
    Script("press " + std::to_string(l + 4) + " " + std::to_string(t + 9) + "\nrelease " +
           std::to_string(l + 4) + " " + std::to_string(t + 9) + "\n");
    ASSERT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(updateTreeView(view, 48), 1);
    EXPECT_EQ(Rows().size(), 2u); // closed
    // Opened again the 22 rows do not fit in 10: the wheel scrolls, at most to the end.
    data[1].flags |= TREEVIEW_OPEN;
    M_SCROLL = -30;
    updateTreeView(view, 48);
    EXPECT_EQ(getTreeViewScroll(view), 22 - 10);
    // Showing the first row scrolls back.
    showTreeViewElement(view, root);
    EXPECT_EQ(getTreeViewScroll(view), 0);
    // A sheet code below the view's base is not the tree's.
    EXPECT_EQ(updateTreeView(view, 47), 0);
    Undefine_Prop_Sheet();
}

// With check boxes each item's box shows bit 0 of its own state word, which the caller keeps;
// 0x8 draws the text pale.
TEST_F(Tree, CheckBoxesShowTheCallersStateBitsAndKeepThem) {
    ASSERT_EQ(Define_Prop_Sheet(50, 50, 450, 400, 1, 0, "Baum", 60, 1), 1);
    Activate_Prop_Sheet();
    setTreeViewCheckBoxes(view, 1);
    TreeViewItem* root = Add(nullptr, "Wurzel", TREEVIEW_OPEN);
    Add(root, "Knoten", TREEVIEW_LEAF | TREEVIEW_SELECTED);
    TreeViewItem* b = Add(root, "Knoten", TREEVIEW_LEAF | TREEVIEW_NOT_APPLICABLE);
    const int left = 60, top = 80;
    activateTreeView(view, left, top, 300, top + 1 + 5 * TREEVIEW_ROW, Count_Events, 48);
    // Selecting an item leaves the ticks as the caller set them.
    setTreeViewSelection(view, b);
    updateTreeViewState(view);
    EXPECT_EQ(data[1].flags & TREEVIEW_SELECTED, TREEVIEW_SELECTED);
    EXPECT_EQ(data[2].flags & TREEVIEW_SELECTED, 0);
    setTreeViewSelection(view, nullptr);
    redrawTreeView(view);
    const uint32_t black = 0x000000u, pale = plat::Gfx_Rgb(Nearest_RGB_Color(160, 160, 160));
    // Rows 1 and 2 at depth 1: the box from left + 4 + 18 + 12, 10 pixels wide, around the row's
    // middle; the text 34 pixels further right.
    auto count = [](uint32_t rgb, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += plat::Gfx_Pixel(x, y) == rgb;
        return n;
    };
    const int ix = left + 4 + TREEVIEW_INDENT + 12;
    for (int row = 1; row <= 2; ++row) {
        const int cy = top + 1 + row * TREEVIEW_ROW + TREEVIEW_ROW / 2;
        const int ticks = count(black, ix + 1, cy - 4, ix + 9, cy + 4);
        const int text_black = count(black, ix + 34, cy - 8, ix + 120, cy + 6);
        const int text_pale = count(pale, ix + 34, cy - 8, ix + 120, cy + 6);
        if (row == 1) {
            EXPECT_GT(ticks, 6);
            EXPECT_GT(text_black, 20);
            EXPECT_EQ(text_pale, 0);
        } else {
            EXPECT_EQ(ticks, 0);
            EXPECT_EQ(text_black, 0);
            EXPECT_GT(text_pale, 20);
        }
    }
    Undefine_Prop_Sheet();
}

// A row whose text is wider than the view in the normal font is set in the small one and shows
// whole; a row that fits keeps the normal font (8 pixels a character); a text too wide for the
// small font too is still shown cut (a layout check finds it).
TEST_F(Tree, ARowTooWideForTheViewIsSetInTheSmallFont) {
    ASSERT_EQ(Define_Prop_Sheet(50, 50, 450, 400, 1, 0, "Baum", 60, 1), 1);
    Activate_Prop_Sheet();
    setTreeViewCheckBoxes(view, 1);
    TreeViewItem* root = Add(nullptr, "Fl\x84" "chenpositionen", TREEVIEW_OPEN); // Flächenpositionen
    Add(root, "Decke", TREEVIEW_LEAF);
    Add(root, "eine viel zu lange Bezeichnung einer Position", TREEVIEW_LEAF);
    // The object view of the print-list program's smallest screen: 166 pixels wide.
    const int left = 100, top = 80, right = left + 166;
    activateTreeView(view, left, top, right, top + 1 + 5 * TREEVIEW_ROW, Count_Events, 48);
    redrawTreeView(view);
    std::vector<plat::Gfx_Text> rows;
    for (const plat::Gfx_Text& t : plat::Gfx_Shown_Texts())
        if (t.y0 > top && t.y1 < top + 1 + 5 * TREEVIEW_ROW) rows.push_back(t);
    ASSERT_EQ(rows.size(), 3u);
    // The text starts 50 pixels right of the view's left edge at depth 0, 68 at depth 1.
    EXPECT_FALSE(rows[0].cut);
    EXPECT_GE(rows[0].x0, left + 50);
    EXPECT_LE(rows[0].x1, right - 4);
    EXPECT_LE(rows[0].x1 - rows[0].x0 + 1, 17 * 6); // 6 pixels a character
    EXPECT_FALSE(rows[1].cut);
    EXPECT_GT(rows[1].x1 - rows[1].x0 + 1, 4 * 8); // "Decke" in the normal font
    EXPECT_TRUE(rows[2].cut);
    Undefine_Prop_Sheet();
}

// In check mode a click on a row turns its check bits, the third state to ticked; the second
// click of a double click reaches the event function alone.
TEST_F(Tree, ClicksTurnCheckBitsAndDoubleClicksGoToTheEventFunction) {
    ASSERT_EQ(Define_Prop_Sheet(50, 50, 450, 400, 1, 0, "Baum", 60, 1), 1);
    Activate_Prop_Sheet();
    TreeViewItem* root = Add(nullptr, "Wurzel", TREEVIEW_OPEN);
    TreeViewItem* items[3] = {Add(root, "A", TREEVIEW_LEAF), Add(root, "B", TREEVIEW_LEAF | TREEVIEW_SELECTED),
                              Add(root, "C", TREEVIEW_LEAF | TREEVIEW_THIRD_STATE)};
    EXPECT_EQ(getTreeViewInfo(view, 60, 80, 300, 80 + 1 + 5 * TREEVIEW_ROW, nullptr, nullptr, 0, 0,
                              Count_Events, 48),
              1);
    setTreeViewCheckBoxes(view, 1);
    activateTreeViewInfo(view);
    EXPECT_EQ(getTreeViewButton(view, 48), 1);
    EXPECT_EQ(getTreeViewButton(view, 49), 0);
    const int expected[3] = {TREEVIEW_SELECTED, 0, TREEVIEW_SELECTED};
    for (int k = 0; k < 3; ++k) {
        int l, t, r, b;
        ASSERT_EQ(getTreeViewItemRectangle(view, items[k], &l, &t, &r, &b), 1);
        const std::string at = std::to_string(l + 60) + " " + std::to_string(t + 5);
        Script("press " + at + "\nrelease " + at + "\n");
        events_seen = 0;
        ASSERT_EQ(Edit_Prop_Sheet(), 48);
        EXPECT_EQ(updateTreeView(view, 48), 1);
        EXPECT_EQ(events_seen, TREEVIEW_EV_SELECT | TREEVIEW_EV_CHECK);
        EXPECT_EQ(data[size_t(k + 1)].flags & (TREEVIEW_SELECTED | TREEVIEW_THIRD_STATE), expected[k]) << k;
    }
    int l, t, r, b;
    ASSERT_EQ(getTreeViewItemRectangle(view, items[1], &l, &t, &r, &b), 1);
    const std::string at = std::to_string(l + 60) + " " + std::to_string(t + 5);
    Script("dpress " + at + "\nrelease " + at + "\n");
    events_seen = 0;
    ASSERT_EQ(Edit_Prop_Sheet(), 48);
    EXPECT_EQ(updateTreeView(view, 48), 1);
    EXPECT_EQ(events_seen, TREEVIEW_EV_DOUBLE);
    EXPECT_EQ(data[2].flags & TREEVIEW_SELECTED, 0);
    Undefine_Prop_Sheet();
}

// Pale marks without check boxes: an item with 0x8 has its text pale, the others black.
TEST_F(Tree, PaleMarksWithoutCheckBoxes) {
    ASSERT_EQ(Define_Prop_Sheet(50, 50, 450, 400, 1, 0, "Baum", 60, 1), 1);
    Activate_Prop_Sheet();
    TreeViewItem* root = Add(nullptr, "Wurzel", TREEVIEW_OPEN);
    Add(root, "Knoten", TREEVIEW_LEAF);
    Add(root, "Knoten", TREEVIEW_LEAF | TREEVIEW_NOT_APPLICABLE);
    setTreeViewPaleMarks(view, 1);
    const int left = 60, top = 80;
    activateTreeView(view, left, top, 300, top + 1 + 5 * TREEVIEW_ROW, Count_Events, 48);
    const uint32_t pale = plat::Gfx_Rgb(Nearest_RGB_Color(160, 160, 160));
    for (int row = 1; row <= 2; ++row) {
        const int cy = top + 1 + row * TREEVIEW_ROW + TREEVIEW_ROW / 2;
        int black = 0, grey = 0;
        for (int y = cy - 8; y <= cy + 6; ++y)
            for (int x = left + 4 + TREEVIEW_INDENT + 32; x < left + 150; ++x) {
                black += plat::Gfx_Pixel(x, y) == 0x000000u;
                grey += plat::Gfx_Pixel(x, y) == pale;
            }
        EXPECT_EQ(black > 20, row == 1) << row;
        EXPECT_EQ(grey > 20, row == 2) << row;
    }
    Undefine_Prop_Sheet();
}

// Another tree takes the view's place: rectangle, function and element number go over.
TEST_F(Tree, SwitchingShowsAnotherTreeInThePlace) {
    ASSERT_EQ(Define_Prop_Sheet(50, 50, 450, 400, 1, 0, "Baum", 60, 1), 1);
    Activate_Prop_Sheet();
    Add(nullptr, "Erster", TREEVIEW_LEAF);
    TreeView* other = newTreeView();
    texts.push_back("Zweiter");
    data.push_back({texts.back().data(), TREEVIEW_LEAF, nullptr, 0, nullptr});
    TreeViewItem* second = addTreeViewItem(other, nullptr, &data.back());
    getTreeViewInfo(view, 60, 80, 300, 200, nullptr, nullptr, 0, 0, Count_Events, 48);
    activateTreeViewInfo(view);
    EXPECT_EQ(switchTreeView(view, other), other);
    EXPECT_EQ(getTreeViewButton(other, 48), 1);
    EXPECT_EQ(getTreeViewElementAtPosition(view, 100, 85), nullptr);
    EXPECT_EQ(getTreeViewElementAtPosition(other, 100, 85), second);
    int l, t, r, b;
    getTreeViewRectangle(other, &l, &t, &r, &b);
    EXPECT_EQ(l, 60);
    EXPECT_EQ(b, 200);
    setTreeViewSelection(other, second);
    clearTreeViewSelection(other);
    EXPECT_EQ(getTreeViewSelection(other), nullptr);
    deactivateTreeView(other);
    EXPECT_EQ(getTreeViewElementAtPosition(other, 100, 85), nullptr);
    deleteTreeView(other);
    Undefine_Prop_Sheet();
}

} // namespace

namespace {

int Count_Visit(TreeViewData** slot, void* datum) {
    auto* texts = static_cast<std::vector<std::string>*>(datum);
    texts->push_back((*slot)->text);
    return texts->size() < 4;  // the fourth visit ends the walk
}

TEST_F(Tree, WalksByDepthStateAndPaths) {
    TreeViewItem* a = Add(nullptr, "a", 0);
    TreeViewItem* a1 = Add(a, "a1", TREEVIEW_LEAF);
    Add(a1, "a11", TREEVIEW_LEAF);
    Add(a, "a2", TREEVIEW_LEAF);
    Add(nullptr, "b", 0);
    struct Case {
        int depth;
        TreeViewItem* start;
        std::vector<std::string> texts;
        int result;
    } cases[] = {
        {0, nullptr, {"a", "b"}, 1},
        {1, nullptr, {"a", "a1", "a2", "b"}, 0},
        {-1, a1, {"a1", "a11"}, 1},
        {0, a1, {"a1"}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        EXPECT_EQ(applyToTreeViewElements(view, c.depth, c.start, Count_Visit, &texts), c.result);
        EXPECT_EQ(texts, c.texts) << c.depth;
    }
    EXPECT_EQ(noOfTreeViewElementChildren(a), 2);
    EXPECT_EQ(noOfTreeViewElementChildren(nullptr), 0);
    // The selection reaches the state words; the path runs from the top item down.
    data[1].flags |= TREEVIEW_SELECTED;
    setTreeViewSelection(view, a);
    updateTreeViewState(view);
    EXPECT_EQ(data[0].flags & TREEVIEW_SELECTED, TREEVIEW_SELECTED);
    EXPECT_EQ(data[1].flags & TREEVIEW_SELECTED, 0);
    TreeViewData** found = nullptr;
    applyToTreeViewElements(view, -1, a1, [](TreeViewData** s, void* d) {
        if (std::string((*s)->text) == "a11") *static_cast<TreeViewData***>(d) = s;
        return 1;
    }, &found);
    ASSERT_NE(found, nullptr);
    char buffer[60];
    EXPECT_STREQ(getTreeViewElementPath(found, buffer, sizeof buffer, 0), "a / a1 / a11");
    char small[6];
    EXPECT_STREQ(getTreeViewElementPath(found, small, sizeof small, 0), "a / a");
    EXPECT_EQ(getTreeViewElementPath(found, small, 0, 0), nullptr);
}

}  // namespace

namespace {

std::vector<int> tested;
TreeViewData* tested_item = nullptr;
// Takes the presses with Ctrl, lets the others go on.
int Take_Alternative(TreeView* view, TreeViewData** holder, int event, void* datum) {
    tested.push_back(event);
    tested_item = holder ? *holder : nullptr;
    if (event & TREESHEET_ALTERNATIVE) return 0;
    return Default_TreeView_Check_Event_Fct(view, holder, event, datum);
}

// The tree sheet in the middle of the 640 x 480 frame (340 x 420): its tree from (160, 60) to
// (479, 399), one row of 18 pixels per item.
TEST_F(Tree, TheSheetsEventTestSeesEachPressFirst) {
    TreeViewItem* first = Add(nullptr, "Knoten", TREEVIEW_LEAF);
    TreeViewItem* second = Add(nullptr, "Linien", TREEVIEW_LEAF);
    activateTreeView(view, 160, 60, 479, 399, nullptr, 3);
    ASSERT_EQ(getTreeViewElementAtPosition(view, 250, 69), first);
    ASSERT_EQ(getTreeViewElementAtPosition(view, 250, 87), second);
    intptr_t context[TREESHEET_WORDS] = {};
    context[5] = 320, context[6] = 240;
    const struct {
        const char* events;
        void* test;
        std::vector<int> seen;
        TreeViewItem* selected; // after the sheet
    } cases[] = {
        // Ctrl: the test takes the press, the selection stays; then a plain press selects.
        {"mods 2\npress 250 87\nrelease 250 87\nmods 0\nkey 13\n",
         reinterpret_cast<void*>(&Take_Alternative), {TREESHEET_PRESS | TREESHEET_ALTERNATIVE},
         nullptr},
        {"press 250 87\nrelease 250 87\nkey 13\n", reinterpret_cast<void*>(&Take_Alternative),
         {TREESHEET_PRESS}, second},
        // Without a test every press selects.
        {"mods 2\npress 250 69\nrelease 250 69\nmods 0\nkey 13\n", nullptr, {}, first},
    };
    for (const auto& c : cases) {
        setTreeViewSelection(view, nullptr);
        tested.clear();
        tested_item = nullptr;
        Script(c.events);
        EXPECT_EQ(TreeViewPropSheetEx("Objekte", "Objekte", view, context, c.test), 1) << c.events;
        EXPECT_EQ(tested, c.seen) << c.events;
        if (!c.seen.empty()) {
            EXPECT_EQ(tested_item, getTreeViewItemData(second)) << c.events;
        }
        EXPECT_EQ(getTreeViewSelection(view), c.selected) << c.events;
    }
}

// The box of the pixels that differ from the empty screen, taken while the sheet is shown (at
// the selection of a row).
struct Ink_Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
uint32_t empty_screen = 0;
Ink_Box sheet_box;
int Take_Sheet_Box(void*, TreeViewData**) {
    sheet_box = Ink_Box();
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            if (plat::Gfx_Pixel(x, y) != empty_screen) {
                sheet_box.x0 = std::min(sheet_box.x0, x), sheet_box.y0 = std::min(sheet_box.y0, y);
                sheet_box.x1 = std::max(sheet_box.x1, x), sheet_box.y1 = std::max(sheet_box.y1, y);
            }
    return 1;
}

// On a 1024 x 768 screen the print-list preview's context (flags 0x1D20, its rectangle 31
// pixels narrower and lower than the screen around ((W - 11) / 2, (H - 11) / 2)) gives the sheet
// that rectangle; a context without its own rectangle gives 340 x 420 around the centre.
TEST_F(Tree, TheSheetTakesTheRectangleItIsGiven) {
    Exit_Grafik_Mode();
    QRNSetCreateWindowPos(0, 0, 1024, 768, 0);
    Init_Grafik_Mode();
    ASSERT_EQ(NPIXEL_X, 1024);
    ASSERT_EQ(NPIXEL_Y, 768);
    // A green screen: the sheet's dark outer edge shows against it.
    pxFgc(Nearest_RGB_Color(0, 160, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    empty_screen = plat::Gfx_Pixel(NPIXEL_X / 2, NPIXEL_Y / 2);
    ASSERT_NE(empty_screen, 0u);
    Add(nullptr, "Knoten", TREEVIEW_LEAF);
    const int cx = (1024 - 11) / 2, cy = (768 - 11) / 2, w = 1024 - 31, h = 768 - 31;
    const struct {
        intptr_t flags;
        int x0, y0, x1, y1;
    } cases[] = {
        {0x1D20, cx - w / 2, cy - h / 2, cx - w / 2 + w - 1, cy - h / 2 + h - 1},
        {0x2C20, cx - 170, cy - 210, cx + 169, cy + 209},
    };
    for (const auto& c : cases) {
        intptr_t context[TREESHEET_WORDS] = {};
        context[0] = c.flags;
        context[1] = cx - w / 2, context[2] = cy - h / 2;
        context[3] = context[1] + w - 1, context[4] = context[2] + h - 1;
        context[5] = cx, context[6] = cy;
        context[22] = reinterpret_cast<intptr_t>(&Take_Sheet_Box);
        setTreeViewSelection(view, nullptr);
        sheet_box = Ink_Box();
        // The first row of the tree, 30 pixels below the sheet's top and 10 right of its left.
        const std::string row = std::to_string(c.x0 + 60) + " " + std::to_string(c.y0 + 39);
        Script("press " + row + "\nrelease " + row + "\nkey 13\n");
        EXPECT_EQ(TreeViewPropSheetEx("Vorschau", "DRUCKLISTENVORSCHAU", view, context, nullptr), 1);
        EXPECT_EQ(sheet_box.x0, c.x0) << std::hex << c.flags;
        EXPECT_EQ(sheet_box.y0, c.y0) << std::hex << c.flags;
        EXPECT_EQ(sheet_box.x1, c.x1) << std::hex << c.flags;
        EXPECT_EQ(sheet_box.y1, c.y1) << std::hex << c.flags;
    }
    Exit_Grafik_Mode();
    QRNSetCreateWindowPos(0, 0, 640, 480, 0);
}

// An image outside a tree in the four view states: the set bits in the image's colour or, for
// an inactive view, pale; the box behind it on the selection background when selected.
TEST_F(Tree, AnImageDrawnInTheViewStatesOfARow) {
    unsigned char bits[2 * 16];
    for (int r = 0; r < 16; ++r) bits[2 * r] = 0xFF, bits[2 * r + 1] = 0x00; // left half set
    const int red = Nearest_RGB_Color(255, 0, 0), white = Nearest_RGB_Color(255, 255, 255);
    const TreeViewImage image{16, 16, 2, bits, -1};
    const uint32_t rgb_red = plat::Gfx_Rgb(red), rgb_white = plat::Gfx_Rgb(white);
    const uint32_t rgb_pale = plat::Gfx_Rgb(Nearest_RGB_Color(160, 160, 160));
    const uint32_t rgb_selected = plat::Gfx_Rgb(Nearest_RGB_Color(0, 80, 150));
    for (int view = 0; view < 4; ++view) {
        pxFgc(white);
        pxRect(0, 0, 199, 199);
        Draw_TreeViewImage_(&image, 100, 100, red, view);
        // The image's box is (92, 92)-(107, 107): set bits in its left half.
        const bool selected = view & TREEVIEW_IMAGE_SELECTED, inactive = view & TREEVIEW_IMAGE_INACTIVE;
        for (int y : {92, 100, 107}) {
            EXPECT_EQ(plat::Gfx_Pixel(92, y), inactive ? rgb_pale : rgb_red) << view;
            EXPECT_EQ(plat::Gfx_Pixel(99, y), inactive ? rgb_pale : rgb_red) << view;
            EXPECT_EQ(plat::Gfx_Pixel(100, y), selected ? rgb_selected : rgb_white) << view;
            EXPECT_EQ(plat::Gfx_Pixel(107, y), selected ? rgb_selected : rgb_white) << view;
            EXPECT_EQ(plat::Gfx_Pixel(91, y), rgb_white) << view;
            EXPECT_EQ(plat::Gfx_Pixel(108, y), rgb_white) << view;
        }
        EXPECT_EQ(plat::Gfx_Pixel(100, 91), rgb_white) << view;
        EXPECT_EQ(plat::Gfx_Pixel(100, 108), rgb_white) << view;
    }
    // An image with a colour of its own keeps it unless the view is inactive.
    const TreeViewImage blue{16, 16, 2, bits, Nearest_RGB_Color(0, 0, 255)};
    Draw_TreeViewImage_(&blue, 100, 100, red, 0);
    EXPECT_EQ(plat::Gfx_Pixel(95, 100), plat::Gfx_Rgb(Nearest_RGB_Color(0, 0, 255)));
    Draw_TreeViewImage_(&blue, 100, 100, red, TREEVIEW_IMAGE_INACTIVE);
    EXPECT_EQ(plat::Gfx_Pixel(95, 100), rgb_pale);
    Draw_TreeViewImage_(nullptr, 100, 100, red, 1); // nothing, no crash
}

} // namespace
