// Tree views: items, open state, rows, hit tests, scrolling, scripted clicks and pixels.
#include "vemogrft/treeview.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
