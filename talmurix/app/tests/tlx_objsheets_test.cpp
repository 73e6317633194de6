// Object action and choice sheets and the hover pick loop, scripted on the graphic window's
// screen: the choice remembered over calls, the action sheet's inactive buttons and results,
// the plane variant's switch, and the labels of a resting mouse (1 s still, 3 and 4 pixels).
#include "talmurix/app/tlx_objsheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/app/tests/tlx_graphwin_fixture.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/shell/tlx_qlists.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "vemogrft/treeview.h"

namespace {

struct ObjectSheetTest : GraphicWindowTest {
    Probe a{1, Empty_Box3}, b{2, Empty_Box3}, c{3, Empty_Box3};
    void SetUp() override {
        GraphicWindowTest::SetUp();
        for (Probe* p : {&a, &b, &c})
            p->type = "Knoten";
        Reset_Object_Sheets();
        Set_Menu_Sheet_Screen(PixelRect{0, 0, int16_t(NPIXEL_X - 1), int16_t(NPIXEL_Y - 1), 0});
    }
    void TearDown() override {
        Reset_Object_Sheets();
        CurrentQuantityLists[QL_Planes] = nullptr;
        GraphicWindowTest::TearDown();
    }
    // The action sheet in the middle of the screen: a click on button 3, 4 or 5, or cancel.
    std::string Button(int action, bool plane = false) const {
        const int x0 = NPIXEL_X / 2 - (plane ? 140 : 128), y0 = NPIXEL_Y / 2 - 119;
        if (action == Object_Action_Cancel) return Script_Click(x0 + 15 + 10, y0 + 209 + 9);
        const int y = action == Object_Action_Info ? 57 : action == Object_Action_Lines ? 109 : 161;
        return Script_Click(x0 + 102 + 8, y0 + y + 8);
    }
};

} // namespace

TEST_F(ObjectSheetTest, ChooseObjectRemembersTheEntryChosenLast) {
    Geometric* one[1] = {&a};
    Script("");
    EXPECT_EQ(Choose_Object("Objekte", nullptr, 10, 10, one, 1), &a);
    EXPECT_EQ(Choose_Object("Objekte", nullptr, 10, 10, one, 0), nullptr);
    EXPECT_EQ(Choose_Object("Objekte", nullptr, 10, 10, nullptr, 3), nullptr);
    Geometric* three[3] = {&a, &b, &c};
    // The list at the mouse (100, 100): a click on its second row.
    Script("mouse 100 100\n" + Script_Click(120, 100 + 38 + 2 + 13 + 5));
    EXPECT_EQ(Choose_Object("Objekte", nullptr, 10, 10, three, 3), &b);
    // Another call with other objects opens on that entry: Enter takes it.
    Probe d{4, Empty_Box3}, e{5, Empty_Box3}, f{6, Empty_Box3};
    for (Probe* p : {&d, &e, &f})
        p->type = "Linie";
    Geometric* others[3] = {&d, &e, &f};
    Script("mouse 100 100\nkey 13\n");
    EXPECT_EQ(Choose_Object("Objekte", nullptr, 10, 10, others, 3), &e);
    // Cancelled: none.
    Script("mouse 100 100\nkey 27\n");
    EXPECT_EQ(Choose_Object("Objekte", nullptr, 10, 10, others, 3), nullptr);
}

TEST_F(ObjectSheetTest, TheActionSheetOpensTheWindowsOfTheGroup) {
    struct Case {
        int flags;
        std::string script;
        Geometric* answer;
        int32_t kind;
    } cases[] = {
        // The information button is inactive: its click does nothing, the tables are chosen.
        {0x4, Button(Object_Action_Info) + Button(Object_Action_Tables), &b, Window_Table},
        {0x2, Button(Object_Action_Lines), &b, Window_Line_Graphic},
        // The information: shown, no window and no group change.
        {0x1, Button(Object_Action_Info), nullptr, Window_Graphic},
        // The tables inactive: the click is lost, and the sheet ends with cancel.
        {0x3, Button(Object_Action_Tables) + Button(Object_Action_Cancel), nullptr, Window_Graphic},
    };
    for (const Case& k : cases) {
        Viewer_Frame.windowKind = Window_Graphic;
        Viewer_Frame.currentGroup = nullptr;
        Script(k.script);
        EXPECT_EQ(Object_Action_Sheet(&b, k.flags), k.answer) << k.flags;
        EXPECT_EQ(Viewer_Frame.windowKind, k.kind) << k.flags;
        EXPECT_EQ(Viewer_Frame.currentGroup, k.answer) << k.flags;
    }
}

TEST_F(ObjectSheetTest, ThePlaneVariantSwitchesIntoThePlane) {
    PlaneDesc other{}, own{};
    other.object = &a;
    own.object = &b;
    std::vector<ViewSelectionListRow> rows{{"<3D>", nullptr, 1, -1, -1, nullptr, nullptr},
                                           {"E1", nullptr, 1, -1, -1, nullptr, &other},
                                           {"E2", nullptr, 1, -1, -1, nullptr, &own}};
    ViewSelectionList planes{};
    Menu_Node_Init(&planes, "Ebenen", nullptr, 20, 100, 50);
    for (ViewSelectionListRow& r : rows)
        Menu_List_Add(&planes, &r);
    planes.current = 0;
    CurrentQuantityLists[QL_Planes] = &planes;
    Viewer_Frame.windowKind = Window_Table;
    Script(Button(Object_Action_Lines, true));
    EXPECT_EQ(Plane_Object_Action_Sheet(&b, 0x7), &b);
    EXPECT_EQ(planes.current, 2);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    // Tables: the table window with the group current.
    Script(Button(Object_Action_Tables, true));
    EXPECT_EQ(Plane_Object_Action_Sheet(&a, 0x7), &a);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Table);
    EXPECT_EQ(Viewer_Frame.currentGroup, &a);
    EXPECT_EQ(planes.current, 2);
}

namespace {

int Pick_Everywhere(ScenePrimitive*, void*, const int16_t*, int32_t*) {
    return 2;
}
int hover_calls = 0;
int Hover_Self(int, int, Geometric* object, Geometric** list, int max) {
    ++hover_calls;
    if (max < 1) return 0;
    list[0] = object;
    return 1;
}

} // namespace

TEST_F(ObjectSheetTest, LabelsAfterASecondStillAndTheirThreePixels) {
    // One primitive of object c that every hit-test finds.
    static PrimitiveClass cls{};
    cls.pick = Pick_Everywhere;
    PaintScene* scene = &view->picture->scene;
    SceneVertex* v[3];
    for (int k = 0; k < 3; ++k)
        v[k] = Scene_Add_Vertex(scene, nullptr, Vec3{float(k), float(k & 1), 0}, Vec2{0, 0}, 0);
    Scene_Add_Triangle(scene, &c, v[0], v[1], v[2], &cls, 0, nullptr, nullptr);
    struct Case {
        const char* moves;
        int shown, removedByMove;
    } cases[] = {
        {"sleep 1100\nmouse 303 300\nsleep 100\n", 1, 0}, // moved by 3: kept
        {"sleep 1100\nmouse 304 300\nsleep 100\n", 1, 1}, // by 4: removed
        {"sleep 600\nmouse 300 300\nsleep 100\n", 0, 0},  // not a second still
    };
    for (const Case& k : cases) {
        hover_calls = 0;
        Script(std::string("mouse 300 300\n") + k.moves + "press 310 300\nrelease 310 300\n");
        PixelPoint at{};
        Pick_Point_With_Hover(&at, Hover_Self);
        const Hover_Stats s = Last_Hover_Stats();
        EXPECT_EQ(s.shown, k.shown) << k.moves;
        EXPECT_EQ(s.removedByMove, k.removedByMove) << k.moves;
        EXPECT_EQ(hover_calls, k.shown) << k.moves;
        EXPECT_EQ(at.x, 310) << k.moves;
        EXPECT_EQ(at.y, 300) << k.moves;
    }
    // Without a callback nothing is shown.
    Script("mouse 300 300\nsleep 1100\npress 300 300\nrelease 300 300\n");
    Pick_Point_With_Hover(nullptr, nullptr);
    EXPECT_EQ(Last_Hover_Stats().shown, 0);
}

// "Objekte": an accepted tree sheet lets the display properties follow the selected group; a
// cancelled one changes nothing.
TEST_F(ObjectSheetTest, TheObjectTreeCommandLetsTheDisplayFollowTheSelection) {
    auto* world = new FEPlate3DView(1, "Modell");
    world->addMember(new FEShellBeam());
    Setup_Object_Trees(world);
    ASSERT_NE(Objects_Tree_Selection(), nullptr);
    ContourProps contour{"Konturen", &display.grey, 0, 0, 0};
    View_Current.contour = &contour;
    Script("key 27\n");
    Object_Tree_Command();
    EXPECT_EQ(contour.object, nullptr);
    view->dirty = 0;
    Script("key 13\n");
    Object_Tree_Command();
    EXPECT_NE(contour.object, nullptr);
    EXPECT_EQ(contour.object, Get_Current_World());
    EXPECT_EQ(view->dirty, 1);
    View_Current.contour = nullptr;
    Rebuild_Object_Trees(nullptr);
    delete world;
}

namespace {

// The event test of the object tree's sheet: only a press with Ctrl on an element that shows an
// object is taken (it shows the object's information); every other event is left to the sheet.
TEST_F(ObjectSheetTest, TheObjectTreeEventTakesCtrlPressesOnObjects) {
    auto* world = new FEPlate3DView(1, "Modell");
    world->addMember(new FEShellBeam());
    Setup_Object_Trees(world);
    ASSERT_NE(Objects_Tree_Selection(), nullptr);
    TreeView* view = Objects_Tree_Selection()->tree->view;
    TreeViewItem* rows[64];
    const int n = getTreeViewRows(view, rows, 64);
    TreeViewData* object = nullptr;
    for (int i = 0; i < n && !object; ++i) {
        auto* node = static_cast<ObjectTreeNode*>(getTreeViewItemData(rows[i])->user);
        if (node && node->data) object = getTreeViewItemData(rows[i]);
    }
    ASSERT_NE(object, nullptr);
    TreeViewData bare = {const_cast<char*>("ohne Objekt"), 0, nullptr, 0, nullptr};
    TreeViewData* none = nullptr;
    const struct {
        TreeViewData** holder;
        int event;
        int result;
    } cases[] = {
        {&object, TREESHEET_PRESS | TREESHEET_ALTERNATIVE, 0},
        {&object, TREESHEET_PRESS, 1},
        {&object, TREESHEET_ALTERNATIVE, 1},
        {&none, TREESHEET_PRESS | TREESHEET_ALTERNATIVE, 1},
        {nullptr, TREESHEET_PRESS | TREESHEET_ALTERNATIVE, 1},
    };
    TreeViewData* bare_slot = &bare;
    EXPECT_EQ(Object_Tree_Event(view, &bare_slot, TREESHEET_PRESS | TREESHEET_ALTERNATIVE, nullptr),
              1);
    for (const auto& c : cases)
        EXPECT_EQ(Object_Tree_Event(view, c.holder, c.event, nullptr), c.result) << c.event;
    Rebuild_Object_Trees(nullptr);
    delete world;
}

} // namespace
