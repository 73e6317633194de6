// The load items of the model tree: each an object item of state 16, or 17 with the selection
// mark while its load is selected, the image that of its kind; a plain click on the item toggles
// both.
#include <gtest/gtest.h>

#include "kwint/app/kwtree.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/tests/view_fixture.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"

#include <cstdint>
#include <vector>

namespace {

class LoadTreeItems : public LoadViewTest {
  protected:
    void SetUp() override {
        LoadViewTest::SetUp();
        plate = Square();
        Number();
        Look_At_Square();
    }
    void TearDown() override {
        Deactivate_Model_Tree();
        LoadViewTest::TearDown();
    }
    Model_Area* plate = nullptr;
    // One load of each kind: on the plate (unit weight 25), on the first line (3 at both ends),
    // at the point (2, 2) (10).
    Area_Load* Slab_Load() {
        Area_Load* l = New_Area_Load();
        l->area = plate;
        l->unit_weight = 25;
        return l;
    }
    static Line_Load* Edge_Load() {
        Line_Load* l = New_Line_Load();
        l->line = First_Line();
        l->start[2] = l->end[2] = 3;
        Set_Line_Load_Flags(l);
        return l;
    }
    Point_Load* Middle_Load() {
        Point_Load* l = New_Point_Load();
        l->point = Point_At(2, 2);
        l->value[2] = 10;
        Set_Point_Load_Flags(l);
        return l;
    }
    static int State(TreeViewItem* item) {
        return getTreeViewItemData(item)->flags & 0xFF;
    }
};

} // namespace

TEST_F(LoadTreeItems, StateSixteenOrSeventeenWithTheSelection) {
    Area_Load* area_load = Slab_Load();
    Line_Load* line_load = Edge_Load();
    Point_Load* point_load = Middle_Load();
    Build_Model_Tree();
    struct Row {
        const char* name;
        TreeViewItem* (*item)(void*);
        void* load;
        int kind;
        bool (*selected)(void*);
    };
    const Row rows[] = {
        {"area load", [](void* l) { return static_cast<Area_Load*>(l)->tree_item; }, area_load,
         Tree_Area_Load, [](void* l) { return static_cast<Area_Load*>(l)->selection != nullptr; }},
        {"line load", [](void* l) { return static_cast<Line_Load*>(l)->tree_item; }, line_load,
         Tree_Line_Load,
         [](void* l) { return static_cast<Line_Load*>(l)->selection[2] != nullptr; }},
        {"point load", [](void* l) { return static_cast<Point_Load*>(l)->tree_item; },
         point_load, Tree_Point_Load,
         [](void* l) { return static_cast<Point_Load*>(l)->selection[2] != nullptr; }},
    };
    for (const Row& r : rows) {
        TreeViewItem* item = r.item(r.load);
        ASSERT_NE(item, nullptr) << r.name;
        EXPECT_EQ(State(item), 16) << r.name;
        EXPECT_EQ(getTreeViewItemData(item)->kind, r.kind) << r.name << ": the image of its kind";
        EXPECT_EQ(Handle_Tree_Check(item, 1), -5) << r.name;
        EXPECT_TRUE(r.selected(r.load)) << r.name;
        EXPECT_EQ(State(r.item(r.load)), 17) << r.name;
        EXPECT_EQ(Handle_Tree_Check(r.item(r.load), 1), -5) << r.name;
        EXPECT_FALSE(r.selected(r.load)) << r.name;
        EXPECT_EQ(State(r.item(r.load)), 16) << r.name;
    }
    // A load selected before the tree is built starts at 17.
    Select_All_Point_Loads();
    Build_Model_Tree();
    EXPECT_EQ(State(point_load->tree_item), 17);
}

// What the user sees: the tree drawn in its panel; a load's item shows the selection as the tick
// in its check box (state 17), and its folder, whose only load it is, the tick of a group
// selected whole in its box one row up and one level left; nothing else of the picture changes,
// and both ticks go again with the selection. The area, line and point loads stand two rows
// apart (each folder holds one).
TEST_F(LoadTreeItems, TheTickInTheCheckBoxShowsTheSelection) {
    Area_Load* area_load = Slab_Load();
    Line_Load* line_load = Edge_Load();
    Point_Load* point_load = Middle_Load();
    Set_Model_Tree_Panel(0, 0, 300, NPIXEL_Y - 1);
    Build_Model_Tree();
    Activate_Model_Tree();
    const int left = 7, top = 7; // the panel inset by 7 pixels
    auto picture = [&] {
        redrawTreeView(Model_Tree());
        std::vector<uint32_t> px;
        for (int y = top; y < NPIXEL_Y - 4; ++y)
            for (int x = left; x < 296; ++x)
                px.push_back(plat::Gfx_Pixel(x, y));
        return px;
    };
    const std::vector<uint32_t> plain = picture();
    // A load item lies three levels down (Bauteil, aktueller Lastfall, its folder): its check box
    // starts 4 + 3 x 18 + 12 pixels right of the tree's edge.
    const int box = left + 4 + 3 * TREEVIEW_INDENT + 12;
    const int width = 296 - left;
    auto tick_row = [&](TreeViewItem* item) {
        EXPECT_EQ(Handle_Tree_Check(item, 1), -5);
        const std::vector<uint32_t> now = picture();
        // The rows of the changed pixels in the item's box and in its folder's.
        std::vector<int> item_rows, folder_rows;
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i] == plain[i]) continue;
            const int x = left + int(i) % width, y = top + int(i) / width;
            EXPECT_EQ(now[i], 0x000000u) << x << " " << y;
            const int r = (y - top - 1) / TREEVIEW_ROW;
            if (x >= box + 2 && x <= box + 8)
                item_rows.push_back(r);
            else if (x >= box - TREEVIEW_INDENT + 2 && x <= box - TREEVIEW_INDENT + 8)
                folder_rows.push_back(r);
            else
                ADD_FAILURE() << "outside both boxes: " << x << " " << y;
        }
        EXPECT_GE(item_rows.size(), 10u) << "the item's tick";
        EXPECT_GE(folder_rows.size(), 10u) << "the folder's tick";
        const int row = item_rows.empty() ? -1 : item_rows[0];
        for (int r : item_rows) EXPECT_EQ(r, row) << "one row only";
        for (int r : folder_rows) EXPECT_EQ(r, row - 1) << "the folder's row";
        EXPECT_EQ(Handle_Tree_Check(item, 1), -5);
        EXPECT_TRUE(picture() == plain) << "the tick gone with the selection";
        return row;
    };
    const int a = tick_row(area_load->tree_item);
    const int l = tick_row(line_load->tree_item);
    const int p = tick_row(point_load->tree_item);
    EXPECT_GT(a, 0);
    EXPECT_EQ(l, a + 2);
    EXPECT_EQ(p, l + 2);
    Deactivate_Model_Tree();
    Set_Model_Tree_Panel(0, 0, -1, -1); // as at the start of a run
}
