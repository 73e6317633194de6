// The model tree: its folders per problem class, the check events, the folder states and the
// rebuild of the object items only after a change.
#include "kwint/app/kwtree.h"

#include <string>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/geometry/kwplane.h"

namespace {

class KwintModelTree : public KwintTest {
  protected:
    // The labels of the tree in shown order, all branches opened.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        applyToTreeViewElements(
            Model_Tree(), -1, nullptr,
            [](TreeViewData** slot, void* datum) {
                static_cast<std::vector<std::string>*>(datum)->push_back((*slot)->text);
                return 1;
            },
            &labels);
        return labels;
    }
    static int Flags(int kind) {
        return getTreeViewItemData(Model_Tree_Folder(kind))->flags;
    }
};

TEST_F(KwintModelTree, TheFoldersOfEachProblemClass) {
    const struct {
        int app;
        std::vector<std::string> labels;
    } cases[] = {
        {104,
         {"Bauteil", "Ebenen", "System", "Punkte", "Linien", "Fl\x84" "chenpositionen",
          "aktueller Lastfall", "Fl\x84" "chenlasten", "Linienlasten", "Punktlasten",
          "Auflagerzwangsverformungen", "Auswahllisten"}},
        {220,
         {"Bauteil", "Ebenen", "System", "Knoten", "St\x84" "be", "aktueller Lastfall",
          "Stablasten", "Eigengewichtslasten", "Temperaturlasten", "Punktlasten",
          "Auflagerzwangsverformungen", "Auswahllisten"}},
        {121,
         {"Bauteil", "Ebenen", "System", "Punkte", "Linien", "aktueller Lastfall", "Linienlasten",
          "Eigengewichtslasten", "Temperaturlasten", "Punktlasten", "Auflagerzwangsverformungen",
          "Auswahllisten"}},
    };
    for (const auto& c : cases) {
        Application(c.app);
        Reset_Services();
        Build_Model_Tree();
        ASSERT_NE(Model_Tree(), nullptr);
        EXPECT_EQ(Labels(), c.labels) << c.app;
        // Each list filled its folder with its kind of items.
        EXPECT_TRUE(Service_Called("Fill_Point_Tree_Items(7, object, object)"));
        EXPECT_TRUE(Service_Called("Print_Beam_Label(8, object, object)"));
        // (The lists of the tree before give up their items first, into no tree.)
        EXPECT_EQ(Service_Called("Fill_Area_Tree_Items(9, object, object)"), c.app == 104);
        EXPECT_EQ(Model_Tree_Folder(Tree_Areas) != nullptr, c.app == 104);
        EXPECT_EQ(Model_Tree_Folder(Tree_Area_Loads) != nullptr, c.app == 104);
    }
}

TEST_F(KwintModelTree, AFolderClickSelectsAllAndTheNextDeselects) {
    Build_Model_Tree();
    const struct {
        int folder;
        const char* select;
        const char* deselect;
    } cases[] = {
        {Tree_Points, "Select_All_Points()", "Deselect_All_Points()"},
        {Tree_Lines, "Select_All_Lines()", "Deselect_All_Lines()"},
        {Tree_Areas, "Select_All_Areas()", "Deselect_All_Areas()"},
        {Tree_Line_Loads, "Select_All_Line_Loads()", "Deselect_All_Line_Loads()"},
        {Tree_Displacements, "Select_All_Displacements()", "Deselect_All_Support_Displacements()"},
    };
    for (const auto& c : cases) {
        Reset_Services();
        EXPECT_EQ(Handle_Tree_Check(Model_Tree_Folder(c.folder), 1), -5);
        EXPECT_TRUE(Service_Called(c.select)) << c.select;
        // The selection routine ticked the folder; the next click deselects.
        EXPECT_EQ(Flags(c.folder) & Tree_Checked, Tree_Checked);
        Set_Tree_Item_Flag(Model_Tree_Folder(c.folder), 1);
        EXPECT_EQ(Handle_Tree_Check(Model_Tree_Folder(c.folder), 0x4001), -5);
        EXPECT_TRUE(Service_Called(c.deselect)) << c.deselect;
        Set_Tree_Item_Flag(Model_Tree_Folder(c.folder), 0);
        EXPECT_EQ(Flags(c.folder) & Tree_Checked, 0);
    }
    // The frame class's beam loads in the folder "Stablasten".
    Application(220);
    Build_Model_Tree();
    Reset_Services();
    Handle_Tree_Check(Model_Tree_Folder(Tree_Line_Loads), 1);
    EXPECT_TRUE(Service_Called("Select_All_Beam_Load_Groups()"));
    // The root and the plain folders do nothing; a press on the open box is the tree's own.
    Reset_Services();
    EXPECT_EQ(Handle_Tree_Check(Model_Tree_Folder(Tree_Root), 1), 0);
    EXPECT_EQ(Handle_Tree_Check(Model_Tree_Folder(Tree_Planes), 1), 0);
    EXPECT_EQ(Handle_Tree_Check(Model_Tree_Folder(Tree_Points), 2), 0);
    EXPECT_TRUE(Service_Calls().empty());
}

TEST_F(KwintModelTree, ObjectItemsReachTheirListsWithTheAlternativeClick) {
    Build_Model_Tree();
    int object = 0;
    const struct {
        int kind;
        int flags;
        const char* call;
    } cases[] = {
        {Tree_Point, 1, "Tree_Point_Action(object, 0)"},
        {Tree_Line, 0x4001, "Toggle_Line_Selection(object, 1)"},
        {30, 1, "Toggle_Line_Selection(object, 0)"}, // a line by its line kind
        {Tree_Area_Load, 0x4001, "Edit_Area_Load_Image(object, 1)"},
        {Tree_Temperature, 1, "Edit_Temperature_Tree_Item(object, 0)"},
        {Tree_Self_Weight, 0x4001, "Edit_Self_Weight_Tree_Item(object, 1)"},
        {Tree_Selection_List, 1, "Apply_Selection_List(object)"},
        {Tree_Selection_List, 0x4001, "Edit_Selection_Lists(object)"},
        {Tree_Selection_Lists, 0x4001, "Edit_Selection_List_Props()"},
    };
    for (const auto& c : cases) {
        Tree_Item_Data* d = Make_Tree_Item_Data("x", Tree_Owned, c.kind, &object);
        TreeViewItem* item = addTreeViewItem(Model_Tree(), nullptr, &d->view);
        Reset_Services();
        EXPECT_EQ(Handle_Tree_Check(item, c.flags), -5) << c.call;
        EXPECT_EQ(Service_Calls(), std::vector<std::string>{c.call});
        EXPECT_EQ(Remove_Model_Tree_Item(item), 1);
    }
    EXPECT_EQ(Remove_Model_Tree_Item(nullptr), 0);
}

// The alternative click on a plane does not run plane editing inside the tree's callback (which
// rebuilds the tree's items, the clicked one too): the main menu is asked to enter the plane.
TEST_F(KwintModelTree, TheAlternativeClickOnAPlaneAsksTheMainMenuToEnterIt) {
    Build_Model_Tree();
    Model_Plane plane{};
    Tree_Item_Data* d = Make_Tree_Item_Data("Plattenebene", Tree_Owned, Tree_Planes, &plane);
    TreeViewItem* item = addTreeViewItem(Model_Tree(), nullptr, &d->view);
    Reset_Services();
    EXPECT_EQ(Handle_Tree_Check(item, 1), 0);
    EXPECT_EQ(Requested_Plane_To_Enter(), nullptr);
    EXPECT_EQ(Handle_Tree_Check(item, 0x4001), -5);
    EXPECT_EQ(Requested_Plane_To_Enter(), &plane);
    EXPECT_EQ(Service_Call_Count("Switch_To_Plane"), 0);
    Request_Plane_To_Enter(nullptr);
    EXPECT_EQ(Remove_Model_Tree_Item(item), 1);
}

TEST_F(KwintModelTree, FolderStatesAndRebuildsOnlyAfterAChange) {
    Build_Model_Tree();
    Set_View_Mode(2);
    Chooser().display_mode = 0;
    Reset_Services();
    const int before = Model_Tree_Rebuild_Count();
    Update_Tree_Folder_States();
    EXPECT_EQ(Flags(Tree_Planes) & Tree_Not_Applicable, Tree_Not_Applicable);
    EXPECT_EQ(Flags(Tree_Loadcase) & Tree_Not_Applicable, Tree_Not_Applicable);
    EXPECT_EQ(Model_Tree_Rebuild_Count(), before + 1); // the view mode changed
    // Nothing changed: no rebuild.
    Update_Tree_Folder_States();
    Rebuild_Tree_Object_Items();
    EXPECT_EQ(Model_Tree_Rebuild_Count(), before + 1);
    EXPECT_EQ(Service_Call_Count("Fill_Point_Tree_Items"), 1);
    // The load case and a list's change each rebuild once; with a load case shown the loads too.
    Set_View_Mode(0);
    Chooser().display_mode = 1;
    Chooser().current_id = 4;
    Reset_Services();
    Update_Tree_Folder_States();
    EXPECT_EQ(Flags(Tree_Planes) & Tree_Not_Applicable, 0);
    EXPECT_EQ(Flags(Tree_Loadcase) & Tree_Not_Applicable, 0);
    EXPECT_TRUE(Service_Called("Print_Point_Load_Labels(17, object, object)"));
    Rebuild_Tree_Object_Items();
    EXPECT_EQ(Model_Tree_Rebuild_Count(), before + 2);
    Model_Tree_Changed();
    Rebuild_Tree_Object_Items();
    EXPECT_EQ(Model_Tree_Rebuild_Count(), before + 3);
    // Codes below 78 reach no tree.
    Reset_Services();
    Forward_Tree_Event(77);
    EXPECT_TRUE(Service_Calls().empty());
}

} // namespace
