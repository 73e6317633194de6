// Beam loads in the named selection lists and the model tree: members written by their list
// positions (-1 for a freed record or one that no longer qualifies, 21 + 20 + ... to a line),
// read back, listed and selected by mode; the three tree families with their labels, the
// click that toggles one selection and marks the clicked item, and the folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/frame/kwbeamloadsel.h"
#include "kwint/frame/kwbeamloadtree.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwline.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemogrft/treeview.h"

namespace {

class BeamLoadMembers : public BeamLoadTest {
  protected:
    Display_Settings kept{};
    void SetUp() override {
        BeamLoadTest::SetUp();
        kept = Display();
        Loadcase(1);
        Loadcase(3);
        Chooser().display_mode = 1;
        Chooser().load_image_key = 101;
        Display().s[Disp_Show_Line_Loads] = 1;
        Display().s[Disp_Select_Load_Images] = 1;
        Set_View_Mode(0);
    }
    void TearDown() override {
        Display() = kept;
        Chooser().display_mode = 0;
        Chooser().load_image_key = 0;
        BeamLoadTest::TearDown();
    }
    // A record of the load case on a new beam with the given number of constant pictures.
    Frame_Beam_Loads* Record(int loadcase, int pictures, double x = 0) {
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(loadcase, Beam(x, 0, x + 4, 0));
        for (int k = 0; k < pictures; ++k)
            Add_Load_Picture(r, 1)->qa = 1 + k;
        Calc_Load_Segments(r, 4);
        return r;
    }
    static std::string Label(TreeViewItem* item) {
        return item ? getTreeViewItemData(item)->text : "";
    }
    static bool Marked(TreeViewItem* item) {
        return item && (getTreeViewItemData(item)->flags & Tree_Checked) != 0;
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        out.push_back(text.substr(at, end - at));
    return out;
}

} // namespace

// 45 members of records 0 .. 44 in list order: 21 on the first line, 20, then 4.
TEST_F(BeamLoadMembers, FortyFiveMembersOnLinesOfTwentyOneTwentyAndFour) {
    std::vector<Frame_Beam_Loads*> members;
    for (int k = 0; k < 45; ++k)
        members.push_back(Record(101, 1, 4.0 * k));
    const std::string text =
        Text_Of([&](FILE* f) { EXPECT_EQ(Write_Beam_Load_Members(f, members.data(), 45), 1); });
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 3u);
    std::string want[3];
    for (int k = 0; k < 45; ++k)
        want[k <= 20 ? 0 : k <= 40 ? 1 : 2] += " " + std::to_string(k);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[size_t(i)], want[i]) << i;
}

// A freed record and one without pictures write -1 as beam loads; the record without pictures
// still qualifies as special loads by its flag alone (its temperatures are 0). Reading gives
// the records back and nothing for -1 or a position past the end.
TEST_F(BeamLoadMembers, FreedOrEmptyMembersWriteMinusOne) {
    Frame_Beam_Loads* a = Record(101, 2);
    Frame_Beam_Loads* freed = Record(101, 1, 4);
    Frame_Beam_Loads* special = Record(101, 0, 8);
    special->temperature = 1;
    Frame_Beam_Loads* c = Record(103, 1, 12);
    c->self_weight = 1, c->density = 25;
    Frame_Beam_Loads* members[4] = {a, freed, special, c};
    Free_Frame_Beam_Loads(freed); // a is 0, special 1, c 2 now
    struct Case {
        int special;
        const char* text;
    } cases[] = {{0, " 0 -1 -1 2\n"}, {1, " -1 -1 1 2\n"}};
    for (const Case& k : cases) {
        const std::string text = Text_Of([&](FILE* f) {
            k.special ? Write_Beam_Special_Load_Members(f, members, 4)
                      : Write_Beam_Load_Members(f, members, 4);
        });
        EXPECT_EQ(text, k.text) << k.special;
    }
    Geo_Write_Text("members.txt", " 2 -1 0 3 1\n");
    FILE* f = std::fopen("members.txt", "rb");
    Frame_Beam_Loads** back = Read_Beam_Special_Load_Members(f, 5);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    const Frame_Beam_Loads* want[5] = {c, nullptr, a, nullptr, special};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(back[i], want[i]) << i;
    delete[] back;
    EXPECT_EQ(Read_Beam_Load_Members(nullptr, 3), nullptr);
}

// The list text counts the members left and names the load case of the first by its number.
TEST_F(BeamLoadMembers, TheListTextCountsTheMembersLeft) {
    Frame_Beam_Loads* a = Record(103, 1);
    Frame_Beam_Loads* b = Record(101, 2, 4);
    Frame_Beam_Loads* empty = Record(101, 0, 8);
    Frame_Beam_Loads* members[4] = {nullptr, a, empty, b};
    const int area = Init_View_Area(10, 10, 600, 400, 0, 0);
    ASSERT_GE(area, 0);
    int y = 40;
    List_Beam_Loads(area, &y, members, 4);
    EXPECT_EQ(members[2], nullptr); // no pictures: no beam-load member
    EXPECT_EQ(y, 63);
    const ViewAreaItem* it = View_Area_Used(area)->first;
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(std::string(it->text), "2 Stablasten in Lastfall 3");
    EXPECT_EQ(it->x1, 15);
    Frame_Beam_Loads* specials[2] = {a, b};
    b->temperature = 1;
    List_Beam_Special_Loads(area, &y, specials, 2);
    EXPECT_EQ(specials[0], nullptr);
    EXPECT_EQ(y, 86);
    ASSERT_NE(it->next, nullptr);
    EXPECT_EQ(std::string(it->next->text), "1 Stabsonderlasten in Lastfall 1");
    Frame_Beam_Loads* none[1] = {a};
    List_Beam_Special_Loads(area, &y, none, 1);
    EXPECT_EQ(y, 86);
    Close_View_Area(area);
}

// Select, toggle and deselect by mode, only members of the current load case on visible beams;
// the special loads are selected whatever the group's selection; the counters follow.
TEST_F(BeamLoadMembers, SelectingByModeAndCollecting) {
    Frame_Beam_Loads* a = Record(101, 1);
    Frame_Beam_Loads* b = Record(101, 1, 4);
    Frame_Beam_Loads* other = Record(103, 1, 8);
    Frame_Beam_Loads* hidden = Record(101, 1, 12);
    hidden->beam->flags &= ~Line_Visible;
    a->self_weight = 1, a->density = 25;
    Frame_Beam_Loads* members[5] = {a, b, other, hidden, a};
    EXPECT_EQ(Select_Beam_Load_Members(1, members, 5), 3); // a twice, b
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 2);
    EXPECT_EQ(Select_Beam_Load_Members(1, members, 2), 2);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 2); // already selected: not counted again
    Frame_Beam_Loads* sw[1] = {a};
    EXPECT_EQ(Select_Beam_Special_Load_Members(1, sw, 1), 1);
    EXPECT_NE(a->special_selection, nullptr);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 1);
    int n = 0;
    Frame_Beam_Loads** chosen = Collect_Selected_Beam_Loads(&n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(chosen[0], a);
    EXPECT_EQ(chosen[1], b);
    delete[] chosen;
    Frame_Beam_Loads* toggled[2] = {b, other};
    Select_Beam_Load_Members(0, toggled, 2);
    EXPECT_EQ(b->group_selection, nullptr);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 1);
    Select_Beam_Load_Members(-1, members, 5);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 0);
    EXPECT_EQ(Collect_Selected_Beam_Loads(&n), nullptr);
    EXPECT_EQ(n, 0);
    // Loads not selectable: nothing happens.
    Display().s[Disp_Select_Load_Images] = 0;
    EXPECT_EQ(Select_Beam_Load_Members(1, members, 5), 0);
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 0);
    Display().s[Disp_Select_Load_Images] = 1;
    Set_Beam_Load_Deselect_Mode(0);
    Deselect_Beam_Loads();
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 0);
}

// The tree families: labels by family; records of other load cases and hidden beams get none;
// both special-load items of one record toggle the same selection and mark only the clicked one.
TEST_F(BeamLoadMembers, TreeItemsOfTheThreeFamilies) {
    Build_Model_Tree();
    TreeView* tree = Model_Tree();
    ASSERT_NE(tree, nullptr);
    TreeViewItem* pictures = Model_Tree_Folder(Tree_Line_Loads);
    TreeViewItem* temperatures = Model_Tree_Folder(Tree_Temperatures);
    TreeViewItem* weights = Model_Tree_Folder(Tree_Self_Weights);
    ASSERT_NE(pictures, nullptr);
    ASSERT_NE(temperatures, nullptr);
    ASSERT_NE(weights, nullptr);
    Frame_Beam_Loads* one = Record(101, 1);
    Frame_Beam_Loads* both = Record(101, 3, 4);
    both->self_weight = 1, both->density = 25;
    both->temperature = 1, both->to = 10, both->tu = -5.5;
    Frame_Beam_Loads* other = Record(103, 2, 8);
    other->temperature = 1;
    Frame_Beam_Loads* hidden = Record(101, 1, 12);
    hidden->beam->flags &= ~Line_Visible;
    const int before[3] = {noOfTreeViewElementChildren(pictures),
                           noOfTreeViewElementChildren(temperatures),
                           noOfTreeViewElementChildren(weights)};
    Build_Load_Pictures_Tree_Item(Tree_Line_Load, tree, pictures);
    Build_Temperature_Tree_Item(Tree_Temperature, tree, temperatures);
    Build_Self_Weight_Tree_Item(Tree_Self_Weight, tree, weights);
    EXPECT_EQ(noOfTreeViewElementChildren(pictures), before[0] + 2);
    EXPECT_EQ(noOfTreeViewElementChildren(temperatures), before[1] + 1);
    EXPECT_EQ(noOfTreeViewElementChildren(weights), before[2] + 1);
    EXPECT_EQ(other->picture_item, nullptr);
    EXPECT_EQ(other->temperature_item, nullptr);
    EXPECT_EQ(hidden->picture_item, nullptr);
    const std::string on_one = "... auf Stab " + std::to_string(Get_Line_Ext_Number(one->beam));
    const std::string on_both = "... auf Stab " + std::to_string(Get_Line_Ext_Number(both->beam));
    EXPECT_EQ(Label(one->picture_item), on_one + ": 1 Lastbild");
    EXPECT_EQ(Label(both->picture_item), on_both + ": 3 Lastbilder");
    EXPECT_EQ(Label(both->temperature_item), on_both + ": to=10.00, tu=-5.50 \xF8K");
    EXPECT_EQ(Label(both->self_weight_item), on_both + ": \xC0=25.00 KN/m\xFA");

    Edit_Temperature_Tree_Item(both, 0);
    EXPECT_NE(both->special_selection, nullptr);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 1);
    EXPECT_TRUE(Marked(both->temperature_item));
    EXPECT_FALSE(Marked(both->self_weight_item));
    Edit_Self_Weight_Tree_Item(both, 0); // the same selection: off again
    EXPECT_EQ(both->special_selection, nullptr);
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 0);
    EXPECT_FALSE(Marked(both->self_weight_item));
    Edit_Beam_Load_Images(one, 0);
    EXPECT_NE(one->group_selection, nullptr);
    EXPECT_TRUE(Marked(one->picture_item));

    // A rebuild shows the selection; a label follows the record.
    both->to = 2;
    Rebuild_Temperature_Tree_Items();
    Rebuild_Load_Picture_Tree_Items();
    EXPECT_EQ(noOfTreeViewElementChildren(temperatures), before[1] + 1);
    EXPECT_EQ(Label(both->temperature_item), on_both + ": to=2.00, tu=-5.50 \xF8K");
    EXPECT_TRUE(Marked(one->picture_item));

    // The folders: select all takes the shown records of the current load case.
    Deselect_All_Beam_Load_Groups();
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 0);
    EXPECT_FALSE(Marked(one->picture_item));
    Select_All_Beam_Load_Groups();
    EXPECT_EQ(Count_Selected_Beam_Load_Groups(), 2); // one and both; not hidden, not other
    Select_All_Beam_Temperatures();
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 1);
    Deselect_All_Beam_Self_Weights(); // both has self weight: deselected as well
    EXPECT_EQ(Count_Selected_Beam_Special_Loads(), 0);
    // Outside the 3D view only beams in the active plane.
    Set_View_Mode(1);
    one->beam->in_plane = 0;
    both->beam->in_plane = 1;
    Rebuild_Load_Picture_Tree_Items();
    EXPECT_EQ(one->picture_item, nullptr);
    EXPECT_NE(both->picture_item, nullptr);
    Set_View_Mode(0);
    Deactivate_Model_Tree();
}

// Opening a special-loads item runs its sheet under one undo step: dropped on cancel, kept on
// OK.
TEST_F(BeamLoadMembers, OpeningAnItemEditsUnderOneUndoStep) {
    Clear_Undo_Files();
    Reset_Beam_Load_Sheets();
    Frame_Beam_Loads* r = Record(101, 1);
    r->temperature = 1, r->to = 4;
    const int stored = Undo_State().stored;
    const std::string sheet = "sheet Eigengewicht und Temperatur\n";
    Script(sheet + "click \"Abbrechen\"\n");
    Edit_Temperature_Tree_Item(r, 1);
    EXPECT_EQ(Undo_State().stored, stored);
    EXPECT_EQ(r->temperature, 1);
    Script(sheet + "click \"Temperaturbelastung\"\n" + sheet + "click \"OK\"\n");
    Edit_Self_Weight_Tree_Item(r, 1);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(r->temperature, 0);
    Clear_Undo_Files();
}
