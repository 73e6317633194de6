// Support displacements in the views: the symbol and its value labels by their pixels (PNG),
// the pick box, the double click with its sheet and the removal of records left at zero, the
// tree that keeps them, the point command cancelled and confirmed, unifying the selected points,
// hidden displacements, plane mode and the 3D queue.
#include "kwint/positions/kwdisplpick.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/tests/script_events.h"
#include "vemoextr/editors/einwedit.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "platform/tests/frame_capture.h"

namespace {

class DisplacementView : public LineTest {
  protected:
    int lc1 = 0, lc2 = 0;
    Model_Point* p1 = nullptr;
    Model_Point* p2 = nullptr;
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Init_Support_Displacements();
        Clear_Undo_Files();
        Einw_Free_Lists();
        lc1 = Einw_New_Host_Lastfall(0, "Eigengewicht", 1);
        lc2 = Einw_New_Host_Lastfall(0, "Setzung", 1);
        Chooser().display_mode = 1;
        Chooser().current_id = lc1;
        Chooser().load_image_key = lc1;
        Display() = Display_Defaults();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Reset_Viewport_Stack();
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        p1 = Create_Point(0, 0, 0);
        p2 = Create_Point(4, 0, 0);
        p1->number = 7, p2->number = 9;
        p1->px = 200, p1->py = 150, p2->px = 400, p2->py = 150;
        Set_Point_Visible(p1);
        Set_Point_Visible(p2);
        DOUBLE_CLICK = 0;
    }
    void TearDown() override {
        DOUBLE_CLICK = 0;
        Clear_Selection_List();
        Delete_All_Displacements();
        Einw_Free_Lists();
        Display() = Display_Defaults();
        Chooser() = Loadcase_Chooser();
        Set_View_Mode(0);
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    Support_Displacement* Make(int lc, Model_Point* p, std::vector<double> v) {
        Support_Displacement* d = Find_Or_New_Displacement(lc, p);
        d->vr = v[0], d->vs = v[1], d->vt = v[2], d->phi_r = v[3], d->phi_s = v[4];
        d->phi_t = v[5];
        d->pixel_x = p->px, d->pixel_y = p->py;
        return d;
    }
    void Ground() {
        pxFgc(Nearest_RGB_Color(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    // The sheet's corner the first time, round the screen's centre.
    static int X0(int w) { return NPIXEL_X / 2 - w / 2; }
    static int Y0(int h) { return NPIXEL_Y / 2 - h / 2; }
    static std::vector<Support_Displacement*> All() {
        std::vector<Support_Displacement*> r;
        for (Support_Displacement* d = First_Support_Displacement(); d; d = d->next)
            r.push_back(d);
        return r;
    }
};

// The model tree built anew for the fixture's records; the items of its displacement folder in
// shown order.
std::vector<TreeViewItem*> Displacement_Items() {
    TreeViewItem* folder = Model_Tree_Folder(Tree_Displacements);
    std::vector<TreeViewItem*> rows(256);
    rows.resize(getTreeViewRows(Model_Tree(), rows.data(), static_cast<int>(rows.size())));
    std::vector<TreeViewItem*> items;
    for (TreeViewItem* row : rows)
        if (folder && getTreeViewParent(row) == folder) items.push_back(row);
    return items;
}

uint32_t Rgb(int colour) {
    return plat::Gfx_Rgb(colour);
}

// The symbol's fill and its labels, one per non-zero value, 9 pixels apart from y + 24, probed
// in the PNG of the frame buffer.
TEST_F(DisplacementView, TheSymbolAndOneLabelPerValueNinePixelsApart) {
    Display().s[Disp_Ordinates_First + 3] = 1; // the values shown
    const struct {
        std::vector<double> values;
        int labels;
        bool selected;
    } cases[] = {{{1.5, -2, 0.25, 3, -4, 0.5}, 6, false},
                 {{0, 0, 1, 0, 2, 0}, 2, true},
                 {{0, 0, 0, 0, 0, 0}, 0, false}};
    for (const auto& c : cases) {
        Delete_All_Displacements();
        Support_Displacement* d = Make(lc1, p1, c.values);
        if (c.selected) Select_Object(Displacement_Pick_Kind(), d);
        Ground();
        Draw_Displacement_Symbol(d);
        Snapshot shot(dir + "/symbol.png");
        ASSERT_TRUE(shot.Ok());
        const int x = d->pixel_x, y = d->pixel_y;
        // The icon's fill inside its frame round (x + 14, y + 9): yellow, red when selected.
        EXPECT_EQ(shot.At(x + 3, y + 1), Rgb(c.selected ? RED_CI : YELLOW_CI));
        EXPECT_EQ(shot.At(x + 25, y + 1), Rgb(c.selected ? RED_CI : YELLOW_CI));
        // The ground is left outside the symbol box.
        EXPECT_EQ(shot.At(x - 4, y + 9), Rgb(Nearest_RGB_Color(0, 0, 0x50)));
        EXPECT_EQ(shot.At(x + 32, y + 9), Rgb(Nearest_RGB_Color(0, 0, 0x50)));
        // Label k: a box of the background colour with its ink, centred on y + 24 + 9 k.
        const uint32_t ink = Rgb(c.selected ? RED_CI : BLACK_CI);
        for (int k = 0; k < 7; ++k) {
            const int yc = y + 24 + 9 * k;
            const int inked = shot.Count(ink, x - 50, yc - 3, x + 80, yc + 4);
            const int boxed = shot.Count(Rgb(Background_CI()), x - 50, yc - 3, x + 80, yc + 4);
            if (k < c.labels) {
                EXPECT_GT(inked, 5) << k;
                EXPECT_GT(boxed, 40) << k;
            } else {
                EXPECT_EQ(inked, 0) << k;
                EXPECT_EQ(boxed, 0) << k;
            }
        }
    }
    // Values hidden: the icon alone.
    Display().s[Disp_Ordinates_First + 3] = 0;
    Delete_All_Displacements();
    Support_Displacement* d = Make(lc1, p1, {1, 1, 1, 1, 1, 1});
    Ground();
    Draw_Displacement_Symbol(d);
    Snapshot shot(dir + "/plain.png");
    EXPECT_EQ(shot.At(d->pixel_x + 3, d->pixel_y + 1), Rgb(YELLOW_CI));
    EXPECT_EQ(shot.Count(Rgb(Background_CI()), 0, d->pixel_y + 21, NPIXEL_X - 1, d->pixel_y + 80), 0);
    // Another load case's record and a hidden point draw nothing.
    for (int variant = 0; variant < 2; ++variant) {
        Delete_All_Displacements();
        Support_Displacement* e = Make(variant == 0 ? lc2 : lc1, p1, {1, 0, 0, 0, 0, 0});
        if (variant == 1) Update_Points_Visibility(3); // p1 was visible: now hidden
        Ground();
        Draw_Displacement_Symbol(e);
        Snapshot none(dir + "/none.png");
        EXPECT_EQ(none.At(e->pixel_x + 3, e->pixel_y + 1), Rgb(Nearest_RGB_Color(0, 0, 0x50)))
            << variant;
    }
}

// The labels' texts, the same as the tree's, hold all six values in their units.
TEST_F(DisplacementView, TheTreeItemsNameThePointAndEveryNonZeroValue) {
    Make(lc1, p1, {1.5, -2, 0.25, 3, -4, 0.5});
    Make(lc1, p2, {0, 0, 1, 0, 0, 0});
    Make(lc2, p2, {9, 0, 0, 0, 0, 0}); // another load case: not listed
    Build_Model_Tree();
    ASSERT_NE(Model_Tree_Folder(Tree_Displacements), nullptr);
    Select_Object(Displacement_Pick_Kind(), First_Support_Displacement());
    // Made anew: the items of the build go, the new ones carry the selection mark.
    Format_Displacement_Text(Tree_Displacement, Model_Tree(), Model_Tree_Folder(Tree_Displacements));
    std::vector<std::string> labels;
    for (TreeViewItem* item : Displacement_Items())
        labels.push_back(getTreeViewItemData(item)->text);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], "... auf Punkt 7:  vr=1.50 cm  vs=-2.00 cm  vt=0.25 cm  \xDAr=3.00 \x89 "
                         " \xDAs=-4.00 \x89  \xDAt=0.50 \x89 ");
    EXPECT_EQ(labels[1], "... auf Punkt 9:  vt=1.00 cm ");
    const std::vector<Support_Displacement*> all = All();
    EXPECT_EQ(getTreeViewItemData(all[0]->tree_item)->flags & Tree_Checked, Tree_Checked);
    EXPECT_EQ(getTreeViewItemData(all[1]->tree_item)->flags & Tree_Checked, 0);
    EXPECT_EQ(all[2]->tree_item, nullptr);
    // A tree click toggles the selection and the item's mark.
    Edit_Displacement_Image(all[1], 0);
    EXPECT_NE(all[1]->selection_entry, nullptr);
    EXPECT_EQ(getTreeViewItemData(all[1]->tree_item)->flags & Tree_Checked, Tree_Checked);
    EXPECT_EQ(Displacement_Items().size(), 2u);
}

// Items made in a tree other than the model tree: the model tree leaves them (and their labels)
// alone; its next rebuild takes them out of that tree and makes them in its own folder.
TEST_F(DisplacementView, ItemsOfAnotherTreeLeaveItForTheModelTree) {
    Make(lc1, p1, {1.5, 0, 0, 0, 0, 0});
    Build_Model_Tree();
    TreeView* own = newTreeView();
    TreeViewData folder_data{const_cast<char*>("Auflagerzwangsverformungen"), TREEVIEW_OPEN,
                             nullptr, 0, nullptr};
    TreeViewItem* folder = addTreeViewItem(own, nullptr, &folder_data);
    Format_Displacement_Text(Tree_Displacement, own, folder);
    TreeViewItem* item = First_Support_Displacement()->tree_item;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(getTreeViewParent(item), folder);
    EXPECT_TRUE(Displacement_Items().empty());
    EXPECT_EQ(Remove_Model_Tree_Item(item), 0);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    EXPECT_EQ(std::string(getTreeViewItemData(item)->text), "... auf Punkt 7:  vr=1.50 cm ");
    Model_Tree_Changed();
    Rebuild_Tree_Object_Items();
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 0);
    const std::vector<TreeViewItem*> items = Displacement_Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], First_Support_Displacement()->tree_item);
    EXPECT_EQ(std::string(getTreeViewItemData(items[0])->text), "... auf Punkt 7:  vr=1.50 cm ");
    deleteTreeView(own);
}

// The pick box is (x - 3, y - 5) .. (x + 31, y + 23); the pick service widens it by its
// tolerance. A click inside toggles, outside misses; another load case keeps no box.
TEST_F(DisplacementView, ThePickBoxAndItsClicks) {
    Set_View_Mode(2);
    p1->in_plane = 1, p2->in_plane = 1;
    Support_Displacement* d = Make(lc1, p1, {1, 0, 0, 0, 0, 0});
    Support_Displacement* other = Make(lc2, p2, {1, 0, 0, 0, 0, 0});
    Draw_Plane_Support_Displacements();
    ASSERT_NE(d->pick_object, nullptr);
    EXPECT_EQ(other->pick_object, nullptr);
    const int t = Pick_Tolerance_Pixels;
    EXPECT_EQ(d->pick_object->x0, 200 - 3 - t);
    EXPECT_EQ(d->pick_object->y0, 150 - 5 - t);
    EXPECT_EQ(d->pick_object->x1, 200 + 31 + t);
    EXPECT_EQ(d->pick_object->y1, 150 + 23 + t);
    EXPECT_EQ(Pick_Object_At(200 + 31 + t, 150 + 23 + t), 1);
    EXPECT_NE(d->selection_entry, nullptr);
    EXPECT_EQ(Count_Selected_Displacements(), 1);
    EXPECT_EQ(Pick_Object_At(200 - 3 - t, 150 - 5 - t), 1);
    EXPECT_EQ(d->selection_entry, nullptr);
    EXPECT_EQ(Pick_Object_At(200 + 32 + t, 150), 0);
    EXPECT_EQ(d->selection_entry, nullptr);
    // Action 2 toggles, action 3 deselects.
    EXPECT_EQ(Pick_Displacement(d, 2, -1, -1), 1);
    EXPECT_NE(d->selection_entry, nullptr);
    EXPECT_EQ(Pick_Displacement(d, 3, 0, 0), 1);
    EXPECT_EQ(d->selection_entry, nullptr);
    // The record moves to the other load case: after a redraw it has no box.
    d->loadcase_id = lc2;
    Draw_Plane_Support_Displacements();
    EXPECT_EQ(d->pick_object, nullptr);
}

// A double click opens the class's sheet (plate: vt, phi r, phi s); a record typed to zero is
// removed with every other empty record. From the tree the zero record stays.
TEST_F(DisplacementView, ADoubleClickRemovesRecordsLeftAtZeroTheTreeKeepsThem) {
    Application(104);
    constexpr int W = 240, H = 319;
    const int x0 = X0(W), y0 = Y0(H);
    const std::string zero_vt = "sheet Auflagerzwangsverformungen\n" +
                                Type_Into(x0 + 100, y0 + 209, "0") + "click \"OK\"\n";
    for (int from_tree = 0; from_tree < 2; ++from_tree) {
        Delete_All_Displacements();
        Support_Displacement* d = Make(lc1, p1, {0, 0, 1.5, 0, 0, 0});
        Make(lc2, p2, {0, 0, 0, 0, 0, 0}); // empty already
        Script(zero_vt);
        if (from_tree) {
            Edit_Displacement_Image(d, 1);
        } else {
            DOUBLE_CLICK = 1;
            EXPECT_EQ(Pick_Displacement(d, 1, 210, 160), 1);
            DOUBLE_CLICK = 0;
        }
        EXPECT_EQ(Viewport_Depth(), 1);
        if (from_tree) {
            ASSERT_EQ(Count_All_Displacements(), 2);
            EXPECT_EQ(d->vt, 0);
        } else {
            EXPECT_EQ(Count_All_Displacements(), 0);
        }
    }
    // The plate's second and third fields are the rotations about r and s.
    Delete_All_Displacements();
    Support_Displacement* d = Make(lc1, p1, {0, 0, 0, 0, 0, 0});
    Script("sheet Auflagerzwangsverformungen\n" + Type_Into(x0 + 100, y0 + 237, "1.25") +
           Type_Into(x0 + 100, y0 + 265, "-2") + "click \"OK\"\n");
    EXPECT_EQ(Edit_Support_Displacement(d), 1);
    EXPECT_EQ(d->phi_r, 1.25);
    EXPECT_EQ(d->phi_s, -2);
    EXPECT_EQ(d->vt, 0);
    // The wall's fields: vr, vt, phi s.
    Application(103);
    Script("sheet Auflagerzwangsverformungen\n" + Type_Into(x0 + 100, y0 + 209, "3") +
           Type_Into(x0 + 100, y0 + 265, "4") + "click \"OK\"\n");
    EXPECT_EQ(Edit_Support_Displacement(d), 1);
    EXPECT_EQ(d->vr, 3);
    EXPECT_EQ(d->phi_s, 4);
    EXPECT_EQ(d->phi_r, 1.25); // a value the wall does not edit keeps its value
}

// The sheets show their pictures: the wall's with the girder over the support, the folded
// plate's with the r axis in red; probed in the frames the display presented.
TEST_F(DisplacementView, TheSheetsShowTheirPictures) {
    for (const char* picture : {"vl_rst.bmp", "vl_rst_scheibe.bmp"})
        std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/kwint/data/pictures/" + picture,
                                   dir + "/" + picture);
    const struct {
        int application, w, h, px, py; // the sheet's size, a pixel of its picture
    } cases[] = {{103, 240, 319, 23 + 100, 33 + 43}, {105, 304, 283, 12 + 100, 30 + 50}};
    for (const auto& c : cases) {
        Application(c.application);
        Support_Displacement* d = Make(lc1, p1, {1, 0, 0, 0, 0, 0});
        const std::string pngs = dir + "/png" + std::to_string(c.application);
        Capture_Frames(pngs, [&] {
            Script("sheet Auflagerzwangsverformungen\nsleep 100\nclick \"Abbrechen\"\n");
            EXPECT_EQ(Edit_Support_Displacement(d), 0);
        });
        const uint32_t want = c.application == 103 ? Rgb(Nearest_RGB_Color(150, 100, 40))
                                                   : Rgb(Nearest_RGB_Color(210, 0, 0));
        const int x = X0(c.w) + c.px, y = Y0(c.h) + c.py;
        int seen = 0;
        for (const auto& e : std::filesystem::directory_iterator(pngs)) {
            Snapshot shot(e.path().string(), Snapshot::ReadPng{});
            if (shot.Ok() && shot.At(x, y) == want) ++seen;
        }
        EXPECT_GT(seen, 0) << c.application;
    }
}

// The point command: cancelled on a point without a record, nothing stays (no record, no undo
// step); confirmed, the record holds the values and is one undo step; confirmed at zero, gone.
TEST_F(DisplacementView, ThePointCommandCancelledLeavesNoRecordAndNoUndoStep) {
    constexpr int W = 304, H = 283;
    const int x0 = X0(W), y0 = Y0(H);
    Script("sheet Auflagerzwangsverformungen\n" + Type_Into(x0 + 60, y0 + 159, "2") +
           "click \"Abbrechen\"\n");
    Edit_Displacement_Of_Point(p1);
    EXPECT_EQ(Count_All_Displacements(), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    // The folded plate's six fields: v r, s, t left, the rotations right.
    Script("sheet Auflagerzwangsverformungen\n" + Type_Into(x0 + 60, y0 + 159, "2") +
           Type_Into(x0 + 60, y0 + 215, "-1") + Type_Into(x0 + 206, y0 + 187, "0.5") +
           "click \"OK\"\n");
    Edit_Displacement_Of_Point(p1);
    ASSERT_EQ(Count_All_Displacements(), 1);
    const Support_Displacement* d = First_Support_Displacement();
    EXPECT_EQ(d->point, p1);
    EXPECT_EQ(d->loadcase_id, lc1);
    EXPECT_EQ(d->vr, 2);
    EXPECT_EQ(d->vt, -1);
    EXPECT_EQ(d->phi_s, 0.5);
    EXPECT_EQ(d->vs, 0);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "St\x81tzenverschiebung eines Punktes bearbeiten");
    // The same point again: its record is edited, not a second one made; all zero removes it.
    Script("sheet Auflagerzwangsverformungen\n" + Type_Into(x0 + 60, y0 + 159, "0") +
           Type_Into(x0 + 60, y0 + 215, "0") + Type_Into(x0 + 206, y0 + 187, "0") +
           "click \"OK\"\n");
    Edit_Displacement_Of_Point(p1);
    EXPECT_EQ(Count_All_Displacements(), 0);
    // Without a load case nothing is made.
    Chooser().load_image_key = 0;
    const int stored = Undo_State().stored;
    Edit_Displacement_Of_Point(p1);
    EXPECT_EQ(Count_All_Displacements(), 0);
    EXPECT_EQ(Undo_State().stored, stored);
}

// Unifying the selected points: the first record's load case and values go to every other one
// (a point without a record gets one), then all are deselected; cancel drops the undo step and
// the records made for it.
TEST_F(DisplacementView, UnifyingCopiesTheFirstRecordsLoadCaseAndValues) {
    Model_Point* p3 = Create_Point(8, 0, 0);
    Model_Point* p4 = Create_Point(12, 0, 0);
    p3->number = 11, p4->number = 13;
    Set_Point_Visible(p3);
    Set_Point_Visible(p4);
    Support_Displacement* first = Make(lc1, p1, {1, 2, 3, 4, 5, 6});
    Support_Displacement* foreign = Make(lc2, p3, {9, 9, 9, 9, 9, 9});
    // By the points: p2 has no record and gets one.
    Select_Point(p1);
    Select_Point(p2);
    Script("sheet Auflagerzwangsverformungen\nclick \"OK\"\n");
    Edit_Selected_Points_Displacements();
    const Support_Displacement* made = Find_Displacement(p2, lc1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->vr, 1);
    EXPECT_EQ(made->vs, 2);
    EXPECT_EQ(made->vt, 3);
    EXPECT_EQ(made->phi_r, 4);
    EXPECT_EQ(made->phi_s, 5);
    EXPECT_EQ(made->phi_t, 6);
    EXPECT_EQ(Count_Selected_Displacements(), 0);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0],
                 "St\x81tzenverschiebung ausgew\x84hlter Punkte vereinheitlichen");
    Deselect_All_Points();
    // A record of another load case selected after the first takes the first one's load case.
    Select_Object(Displacement_Pick_Kind(), first);
    Select_Object(Displacement_Pick_Kind(), foreign);
    Script("sheet Auflagerzwangsverformungen\nclick \"OK\"\n");
    Unify_Displacements();
    EXPECT_EQ(foreign->loadcase_id, lc1);
    EXPECT_EQ(foreign->vr, 1);
    EXPECT_EQ(foreign->phi_t, 6);
    EXPECT_EQ(Count_Support_Displacements(lc2), 0);
    // Cancelled: no undo step, the zero record made for p4 removed, the others unchanged.
    const int stored = Undo_State().stored;
    Select_Point_Displacement(p4);
    Select_Point_Displacement(p1);
    EXPECT_EQ(Count_Selected_Displacements(), 2);
    Script("sheet Auflagerzwangsverformungen\nclick \"Abbrechen\"\n");
    Unify_Displacements();
    EXPECT_EQ(Undo_State().stored, stored);
    EXPECT_EQ(Find_Displacement(p4, lc1), nullptr);
    EXPECT_EQ(first->vr, 1);
    EXPECT_EQ(Count_Selected_Displacements(), 0);
}

// Hidden support displacements (or hidden load pictures): clicks, selection lists and select-all
// change nothing; a list entry that is no record becomes null all the same.
TEST_F(DisplacementView, HiddenDisplacementsIgnoreClicksAndLists) {
    Support_Displacement* d = Make(lc1, p1, {1, 0, 0, 0, 0, 0});
    int not_a_record = 0;
    for (int hidden : {Disp_Show_Displacements, Disp_Select_Load_Images}) {
        Display() = Display_Defaults();
        Display().s[hidden] = 0;
        EXPECT_EQ(Pick_Displacement(d, 1, 210, 160), 0);
        EXPECT_EQ(Pick_Displacement(d, 2, -1, -1), 0);
        void* list[2] = {d, &not_a_record};
        Apply_Selection_To_Displacements(1, list, 2);
        EXPECT_EQ(list[0], d);
        EXPECT_EQ(list[1], nullptr);
        Select_All_Displacements();
        Edit_Displacement_Image(d, 0);
        EXPECT_EQ(d->selection_entry, nullptr) << hidden;
    }
    // Shown, the same list selects, toggles and deselects.
    Display() = Display_Defaults();
    void* list[1] = {d};
    Apply_Selection_To_Displacements(1, list, 1);
    EXPECT_NE(d->selection_entry, nullptr);
    Apply_Selection_To_Displacements(0, list, 1);
    EXPECT_EQ(d->selection_entry, nullptr);
    Apply_Selection_To_Displacements(0, list, 1);
    Apply_Selection_To_Displacements(-1, list, 1);
    EXPECT_EQ(d->selection_entry, nullptr);
    EXPECT_TRUE(Get_Selected_Displacements().empty());
}

// In plane mode only the records at points of the active plane are drawn, picked, selected by
// select-all and lists, and listed in the tree.
TEST_F(DisplacementView, InPlaneModeOnlyTheActivePlanesPoints) {
    Set_View_Mode(2);
    p1->in_plane = 1, p2->in_plane = 0;
    Support_Displacement* in = Make(lc1, p1, {1, 0, 0, 0, 0, 0});
    Support_Displacement* out = Make(lc1, p2, {1, 0, 0, 0, 0, 0});
    Ground();
    Draw_Plane_Support_Displacements();
    EXPECT_NE(in->pick_object, nullptr);
    EXPECT_EQ(out->pick_object, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(in->pixel_x + 3, in->pixel_y + 1), Rgb(YELLOW_CI));
    EXPECT_EQ(plat::Gfx_Pixel(p2->px + 3, p2->py + 1), Rgb(Nearest_RGB_Color(0, 0, 0x50)));
    Select_All_Displacements();
    EXPECT_NE(in->selection_entry, nullptr);
    EXPECT_EQ(out->selection_entry, nullptr);
    void* list[1] = {out};
    Apply_Selection_To_Displacements(1, list, 1);
    EXPECT_EQ(out->selection_entry, nullptr);
    Build_Model_Tree();
    EXPECT_NE(in->tree_item, nullptr);
    EXPECT_EQ(out->tree_item, nullptr);
    // Deselect all clears the selection and the items' marks.
    Deselect_All_Support_Displacements();
    EXPECT_EQ(in->selection_entry, nullptr);
    EXPECT_EQ(getTreeViewItemData(in->tree_item)->flags & Tree_Checked, 0);
}

// The 3D view queues the records of the current load case at shown points with the depth of the
// point + 0.3 and their boxes; the flushed queue draws the symbol; without the flag nothing.
TEST_F(DisplacementView, TheThreeDViewQueuesTheCurrentLoadCase) {
    Support_Displacement* d = Make(lc1, p1, {1, 0, 0, 0, 0, 0});
    Support_Displacement* other = Make(lc2, p2, {1, 0, 0, 0, 0, 0});
    p1->in_view = 1, p2->in_view = 1;
    p1->vz = 2.5;
    Free_Draw_Queue();
    Queue_Draw_Support_Displacements(0);
    EXPECT_EQ(Draw_Queue_Size(), 0);
    Queue_Draw_Support_Displacements(1);
    EXPECT_EQ(Draw_Queue_Size(), 1);
    EXPECT_DOUBLE_EQ(d->depth_key, 2.8);
    ASSERT_NE(d->pick_object, nullptr);
    EXPECT_EQ(other->pick_object, nullptr);
    Ground();
    Flush_Draw_Queue(nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(200 + 3, 150 + 1), Rgb(YELLOW_CI));
    // A click toggles and draws the symbol again over its box.
    Free_Draw_Queue();
    Queue_Draw_Support_Displacements(1);
    EXPECT_EQ(Pick_Displacement(d, 1, 210, 160), 1);
    EXPECT_EQ(plat::Gfx_Pixel(200 + 3, 150 + 1), Rgb(RED_CI));
    EXPECT_EQ(Viewport_Depth(), 1);
    // Deleting the selected records.
    Delete_Selected_Displacements(0);
    EXPECT_EQ(Count_All_Displacements(), 1);
    EXPECT_EQ(First_Support_Displacement(), other);
}

} // namespace
