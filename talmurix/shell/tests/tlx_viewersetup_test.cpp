// The model kinds' set-up: every hook slot written per kind, plate and wall opening in their
// first plane, the wall's orientation map; the quantity-list choice on the chain's plate is in
// the layer-change tests.
#include "talmurix/shell/tlx_viewersetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/shell/tlx_outline.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "talmurix/present/tlx_viewsync.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/registry/tlx_registry.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

class ViewerSetup : public testing::Test {
protected:
    fs::path work;
    void SetUp() override {
        Init_Object_Library();
        Reset_Viewer_Setup();
        Reset_View_Planes();
        work = Fresh_Test_Dir("tlx_viewersetup");
        Set_Work_Folder((work / "").c_str());
    }
    void TearDown() override {
        Reset_Viewer_Setup();
        Reset_View_Planes();
    }
    void With_Planes() { fs::copy_file(SUITE_TEST_DATA "/XXQZ_PLANES.EIN", work / "XXQZ.EIN"); }
};

}  // namespace

// Each model kind's world installs its own set-up when the frame calls its hook.
TEST_F(ViewerSetup, EachModelKindFillsEverySlot) {
    struct Case {
        FEShellView* world;
        Result_Menu_Fct select;
        int (*write)(std::FILE*);
        int (*read)(std::FILE*);
        int32_t (*map)(int32_t, int32_t);
        int (*show)();
        int (*poll)();
    };
    FEShellView shell;
    FEPlate3DView plate;
    FEMembrane3DView wall;
    const Case cases[] = {
        {&shell, Select_Layer_Lists_Shell, Write_Menu_States_Shell, Read_Menu_States_Shell,
         Shell_Orientation_Map, Show_Menu_Shell, Poll_Menu_Shell},
        {&plate, Select_Layer_Lists_Plate, Write_Plate_Menu_States, Read_Plate_Menu_States,
         Orientation_Map_Plate, Show_Menu_Plate, Poll_Menu_Plate},
        {&wall, Select_Layer_Lists_Membrane, Write_Menu_States_Membrane,
         Read_Menu_States_Membrane, Orientation_Map_Membrane, Show_Menu_Plate, Poll_Menu_Plate},
    };
    ViewSelectionList* (*nodes[3])(Geometric*, int) = {};
    for (int k = 0; k < 3; ++k) {
        const Case& c = cases[k];
        Reset_Viewer_Setup();
        c.world->worldHook();
        EXPECT_EQ(Layer_Change_Hook, &Change_Current_Layer) << k;
        EXPECT_EQ(Result_Menu_Hook, c.select) << k;
        EXPECT_EQ(View_Layer_Menu_Hook, c.select) << k;
        EXPECT_EQ(Table_Slots_Hook, &Table_Props_Slot) << k;
        EXPECT_EQ(Table_Slots_Count, 6) << k;
        EXPECT_EQ(Viewer_Installed, 1) << k;
        EXPECT_EQ(Menu_Bar_Slot, View_Bar_Group(Bar_Menu_Bar)) << k;
        EXPECT_NE(Menu_Bar_Slot, nullptr) << k;
        EXPECT_EQ(Menu_Show_Hook, c.show) << k;
        EXPECT_EQ(Menu_Poll_Hook, c.poll) << k;
        EXPECT_EQ(Pick_Hook, &Show_Object_Results_At) << k;
        EXPECT_EQ(Results_Menu_Slot, View_Bar_Group(Bar_Results)) << k;
        EXPECT_NE(Results_Menu_Slot, nullptr) << k;
        EXPECT_EQ(Outline_Hook, &Draw_Line_Graphic_Outline) << k;
        ASSERT_NE(Group_Node_Hook, nullptr) << k;
        nodes[k] = Group_Node_Hook;
        EXPECT_EQ(Menu_State_Write_Hook, c.write) << k;
        EXPECT_EQ(Menu_State_Read_Hook, c.read) << k;
        EXPECT_EQ(Trees_Changed_Hook, &Rebuild_Object_Trees) << k;
        EXPECT_EQ(Element_Symbol_Hook, &Draw_Element_Symbol) << k;
        EXPECT_EQ(Element_Symbol_Hook_3D, &Draw_Element_Symbol_3D) << k;
        EXPECT_EQ(Orientation_Map_Hook, c.map) << k;
        EXPECT_EQ(Object_Path_Resolve_Hook, &Object_Kind_Resolve_Step) << k;
        EXPECT_EQ(Object_Path_Step_Hook, &Object_Kind_Path_Step) << k;
    }
    // Each kind asks the group nodes of its own model.
    EXPECT_NE(nodes[0], nodes[1]);
    EXPECT_NE(nodes[1], nodes[2]);
    EXPECT_NE(nodes[0], nodes[2]);
}

// Plate and wall open in their first plane (entry 2, after "<3D>" and the separator); a shell
// model, and a plate or wall without planes, in "<3D>".
TEST_F(ViewerSetup, PlateAndWallOpenInTheirFirstPlane) {
    struct Case {
        void (*setup)(GeoGroup*);
        bool planes;
        int32_t current;
    } cases[] = {
        {Setup_Plate_Viewer, true, 2},     {Setup_Membrane_Viewer, true, 2},
        {Setup_Shell_Viewer, true, 0},     {Setup_Plate_Viewer, false, 0},
        {Setup_Membrane_Viewer, false, 0},
    };
    for (const Case& c : cases) {
        Reset_View_Planes();
        fs::remove(work / "XXQZ.EIN");
        if (c.planes) With_Planes();
        FEPlate3DView model;
        c.setup(&model);
        ViewSelectionList* planes = View_Planes_List();
        ASSERT_NE(planes, nullptr);
        EXPECT_EQ(planes->count, c.planes ? 3 : 1);
        EXPECT_EQ(Menu_List_Current_Index(planes), c.current) << c.planes;
        EXPECT_STREQ(planes->rows[0]->text, "<3D>");
    }
}

TEST(ViewerSetupMaps, TheWallsOrientationMap) {
    struct Case {
        int32_t flag, mode, wall, plate;
    } cases[] = {
        {0, 5, 5, 5},           {0, 0x1002, 0x1002, 0x1002}, {1, 0, 0, 3},
        {1, 1, 0, 3},           {1, 6, 0, 3},                {1, 0x1001, 0x1000, 0x1003},
        {1, 4, 4, 3},           {1, 0x1004, 0x1004, 0x1003}, {1, 2, 3, 3},
        {1, 0x1005, 0x1003, 0x1003}, {1, 7, 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Orientation_Map_Membrane(c.flag, c.mode), c.wall) << c.flag << " " << c.mode;
        EXPECT_EQ(Shell_Orientation_Map(c.flag, c.mode), c.plate) << c.flag << " " << c.mode;
        EXPECT_EQ(Orientation_Map_Plate(c.flag, c.mode), c.plate) << c.flag << " " << c.mode;
    }
}

// The group kinds of the shell model's objects: the kind worlds by identity, then by class.
TEST_F(ViewerSetup, GroupKindsOfTheShellModel) {
    Init_Object_Kind_Worlds();
    const GroupKind worlds[] = {Group_Joints,         Group_None,          Group_Cuts,
                                Group_Points,         Group_Support_Points, Group_Support_Lines,
                                Group_Beams,          Group_Area_World};
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k) {
        ASSERT_NE(Object_Kind_Worlds[k], nullptr);
        EXPECT_EQ(Shell_Group_Kind(Object_Kind_Worlds[k]), worlds[k - Object_Kind_First]) << k;
    }
    FEShellBeam beam;
    FEShellBeamGroup beams;
    FEShellLine line;
    FEShellLineGroup lines;
    FEShellJoint joint;
    FEShellJointGroup joints;
    FEViewLineCut cut;
    FEShellPosition position;
    FEShellPositionGroup positions;
    FEShellGroup otherWorld;
    struct Case {
        Geometric* object;
        GroupKind kind;
    } cases[] = {
        {&beam, Group_Beams},     {&beams, Group_Beams},      {&line, Group_Lines},
        {&lines, Group_Lines},    {&joint, Group_Joints},     {&joints, Group_Joints},
        {&cut, Group_Cuts},       {&position, Group_Areas},   {&positions, Group_Areas},
        {&otherWorld, Group_None}, {nullptr, Group_None},
    };
    for (const Case& c : cases) EXPECT_EQ(Shell_Group_Kind(c.object), c.kind);
}

// Between events the rows "Ansicht" (3000) and "Schnitt" (201) follow the plane display; a
// layer read since the last poll re-sends the bar even when no row changed.
TEST_F(ViewerSetup, PollingBringsTheRowsInLineWithThePlaneDisplay) {
    ViewMenuGroup* bar = View_Bar_Group(Bar_Menu_Bar);
    ASSERT_NE(bar, nullptr);
    auto row = [&](int32_t command) { return Menu_Group_Get_State(bar, command, 1); };
    PlaneProps plane;
    Current_Plane_Props = nullptr;
    // The plane's list: a file plane without an object (no cut can lie in it) and the plane
    // of a position (a cut can).
    FEViewPart position(12, "Decke");
    PlaneDesc bare{nullptr, -1, nullptr, nullptr, 0, Plane_From_File, nullptr, nullptr, {}, {},
                   "", "E1"};
    PlaneDesc object{nullptr, -1, nullptr, nullptr, 0, Plane_Of_Position, nullptr, &position, {},
                     {}, "", "Decke"};
    ViewSelectionList list{};
    ViewSelectionListRow rows[2];
    Menu_Node_Init(&list, "Ebenen", nullptr, 5, 0, 0);
    Menu_Entry_Init(&rows[0], &list, "E1", nullptr, 0, 1, nullptr, &bare, -1);
    Menu_Entry_Init(&rows[1], &list, "Decke", nullptr, 1, 1, nullptr, &object, -1);
    plane.planeList = &list;
    struct Step {
        PlaneProps* props;
        uint32_t options;
        int32_t cut;
        bool shell;
        int changedFlag;
        int result, view, cutRow;
    } steps[] = {
        {nullptr, 0, 0, false, 1, 1, 1, 0},  // whole model, a layer was read
        {nullptr, 0, 0, false, 0, 0, 1, 0},  // nothing changed since
        {nullptr, 0, 0, false, 1, 1, 1, 0},  // no row changed, but a layer was read
        {&plane, 0, 0, false, 0, 1, 0, 1},   // plate: a plane shown enables "Schnitt"
        {&plane, 0, 0, true, 0, 1, 0, 0},    // shell: the plane has no cut
        {&plane, 0, 5, true, 0, 1, 0, 1},    // shell: now it has one
        {&plane, 0, 5, true, 0, 0, 0, 1},
        {&plane, 1, 5, true, 0, 1, 1, 0},    // plane display off: the whole model again
    };
    int i = 0;
    for (const Step& s : steps) {
        plane.flags = s.options ? uint32_t{PlaneProps::wholeSystem} : 0u;
        list.current = s.cut ? 1 : 0;
        Current_Plane_Props = s.props;
        Menu_Changed_Flag = s.changedFlag;
        EXPECT_EQ(s.shell ? Poll_Menu_Shell() : Poll_Menu_Plate(), s.result) << i;
        EXPECT_EQ(Menu_Changed_Flag, 0) << i;
        EXPECT_EQ(row(3000), s.view) << i;
        EXPECT_EQ(row(201), s.cutRow) << i;
        EXPECT_EQ(Cut_Row_State, s.cutRow) << i;
        ++i;
    }
    Current_Plane_Props = nullptr;
}

// The set-up's cut builder: a cut across the square example's plate gets one segment per
// element it crosses, covering the plate's width; before the set-up a cut stays empty.
TEST_F(ViewerSetup, ACutAcrossTheSquarePlateGetsASegmentPerElement) {
    ReadExample ex("square");
    ASSERT_NE(ex.world, nullptr);
    const Box3 b = ex.world->bounds();
    ASSERT_FALSE(b.empty);
    // 8 x 8 elements: a line a quarter of an element above the middle, across the whole width.
    const float h = (b.ymax - b.ymin) / 8, y = (b.ymin + b.ymax) / 2 + h / 4;
    FEViewLineCut cut;
    cut.start = {b.xmin - 1, y, 0};
    cut.end = {b.xmax + 1, y, 0};
    Setup_Area area;
    area.view.world = ex.world;
    Recompute_Cut(&area.view, &cut);
    EXPECT_EQ(cut.size(), 0);
    Setup_Shell_Viewer(ex.world);
    Recompute_Cut(&area.view, &cut);
    ASSERT_EQ(cut.size(), 8);
    float covered = 0;
    for (int32_t i = 0; i < cut.size(); ++i) {
        auto* s = static_cast<FEViewLineEdge*>(cut.memberAt(i)->castTo(&FEViewLineEdge::descriptor));
        ASSERT_NE(s, nullptr);
        covered += s->endParam() - s->startParam();
    }
    EXPECT_NEAR(covered, b.xmax - b.xmin, 1e-4);
    cut.deleteMembers();
}
