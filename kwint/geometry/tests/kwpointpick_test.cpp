// Points in the views: the marker, support frame and label by their pixels, the look-ups at a
// pixel, the depth range of the 3D view, the layers, the visibility states, the tree items, the
// selection flash and the text list of a selection list.
#include "kwint/geometry/kwpointpick.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "platform/tests/frame_capture.h"

namespace {

constexpr uint32_t ground = 0x000050;

// The RGB a palette index draws with.
uint32_t Rgb_Of(int colour) {
    const int keep = pxQFgc();
    pxFgc(colour);
    pxDot(0, 0);
    const uint32_t rgb = plat::Gfx_Pixel(0, 0);
    pxFgc(keep);
    return rgb;
}

class Point_Pictures : public LineTest {
  protected:
    Model_Plane* plane = nullptr;
    void SetUp() override {
        LineTest::SetUp();
        static const bool once = (Init_Points(), true);
        (void)once;
        Display() = Display_Defaults();
        Display().s[Disp_Select_Points] = 1;
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        plane = New_Plane();
        plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0;
        Activate_Plane(plane, 0);
        Set_View_Mode(2);
        Pixel_Scale(100, 300);
        Clear_Ground();
    }
    void TearDown() override {
        Display() = Display_Defaults();
        Set_View_Mode(0);
        LineTest::TearDown();
    }
    void Clear_Ground() {
        pxFgc(Nearest_RGB_Color(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    // A point of the active plane at plane coordinates with its pixel.
    Model_Point* Plane_Point(double x, double y) {
        Model_Point* p = Create_Plane_Point(x, y);
        Update_Plane_Point_Pixels(0);
        return p;
    }
};

TEST_F(Point_Pictures, TheMarkerFillsItsSevenPixelBoxInTheColoursOfItsState) {
    Display().s[Disp_Point_Symbols] = 0; // no label: its frame runs along the box's top
    Model_Point* p = Plane_Point(1, 1);
    const int x = p->px, y = p->py;
    Draw_Point(p, 0);
    {
        Snapshot png(dir + "/point.png");
        ASSERT_TRUE(png.Ok());
        EXPECT_EQ(png.At(x, y), Rgb_Of(MENUE_CI));
        for (int k : {-3, 3}) {
            EXPECT_EQ(png.At(x + k, y), 0x000000u) << k; // outline at the box edge
            EXPECT_EQ(png.At(x, y + k), 0x000000u) << k;
        }
        for (int k : {-4, 4}) {
            EXPECT_EQ(png.At(x + k, y), ground) << k; // nothing beyond the box
            EXPECT_EQ(png.At(x, y + k), ground) << k;
        }
        EXPECT_EQ(png.Count(ground, x - 3, y - 3, x + 3, y + 3), 4 * 3) << "round corners only";
    }
    Select_Object(Point_Pick_Kind(), p);
    Draw_Point(p, 0);
    Snapshot sel(dir + "/selected.png");
    EXPECT_EQ(sel.At(x, y), 0xFF0000u);
    EXPECT_EQ(sel.At(x - 3, y), 0xFFFFFFu);
    // The markers at the ends of a line: the line's drawing leaves them on top.
    Deselect_All_Points();
    Model_Point* q = Plane_Point(2, 1);
    Model_Line* l = Create_Line_Between_Points(p, q);
    Update_Plane_Line_Pixels(0);
    Draw_Line(l, 0);
    Snapshot line(dir + "/line.png");
    EXPECT_EQ(line.At(x, y), Rgb_Of(MENUE_CI));
    EXPECT_EQ(line.At(q->px, q->py), Rgb_Of(MENUE_CI));
    EXPECT_EQ(line.At(q->px - 3, q->py - 1), 0x000000u);
}

TEST_F(Point_Pictures, TheSupportFrameAndTheLabelBoxStandBesideTheMarker) {
    Application(104);
    Model_Point* p = Plane_Point(1, 1);
    std::snprintf(p->name, sizeof p->name, "  ");
    p->support->acts_t = 1;
    p->support->disp_t = 1;
    ASSERT_TRUE(Is_Point_Support_Set(p->support));
    Display().s[Disp_Mark_Point_Supports] = 1;
    Display().s[Disp_Point_Symbols] = 1;
    const int x = p->px, y = p->py;
    Draw_Point(p, 0);
    Snapshot png(dir + "/support.png");
    ASSERT_TRUE(png.Ok());
    const uint32_t yellow = Rgb_Of(YELLOW_CI), shadow = Rgb_Of(MENUE_SHAD_CI);
    EXPECT_EQ(png.At(x - 5, y - 5), yellow); // the frame's corner
    EXPECT_EQ(png.At(x + 6, y + 6), shadow); // its shadow's corner
    EXPECT_EQ(png.At(x - 6, y - 5), ground);
    EXPECT_EQ(png.At(x - 5, y + 7), ground);
    EXPECT_EQ(png.At(x, y), Rgb_Of(MENUE_CI)); // the marker untouched
    // The label box of the number from (x + 2, y - 12), framed one pixel outside.
    const uint32_t fill = Rgb_Of(MENUE_SUN_CI);
    EXPECT_EQ(png.At(x + 2, y - 12), fill);
    EXPECT_EQ(png.At(x + 8, y - 8), fill);
    EXPECT_EQ(png.At(x + 1, y - 12), shadow);
    EXPECT_EQ(png.At(x + 2, y - 13), shadow);
    EXPECT_EQ(png.At(x + 2, y - 14), ground);
    EXPECT_GT(png.Count(0x000000u, x + 2, y - 12, x + 20, y - 4), 3) << "the digit";
    // A name of blanks shows no label in the name mode.
    Clear_Ground();
    Display().s[Disp_Point_Symbols] = 6;
    Draw_Point(p, 0);
    Snapshot blank(dir + "/blank.png");
    EXPECT_EQ(blank.At(x + 8, y - 8), ground);
    // The coordinates: in plane editing two rows in a box 21 pixels high.
    Clear_Ground();
    Display().s[Disp_Point_Symbols] = 5;
    Select_Object(Point_Pick_Kind(), p);
    Draw_Point(p, 0);
    Snapshot coords(dir + "/coords.png");
    EXPECT_EQ(coords.At(x + 2, y - 5), 0xFF0000u);
    EXPECT_EQ(coords.At(x + 2, y - 23), 0xFF0000u);
    EXPECT_EQ(coords.At(x + 2, y - 24), shadow); // y = r - h
    EXPECT_EQ(coords.At(x + 2, y - 25), ground);
}

// The frame and shell classes draw a node's supports in plane editing by their symbols: a held
// direction a triangle (Z under the node, X turned to its left), a spring a zigzag with a white
// outline, a clamp the hatched bar over the rotational spring; a node without values none.
TEST_F(Point_Pictures, FrameAndShellNodesShowTheirSupportSymbolsInPlaneEditing) {
    struct Case {
        int application;
        double disp_x, disp_z, rot_y;
        int px, py;       // probe from the node
        uint32_t want;    // 0 black, 1 white, 2 ground
    };
    const Case cases[] = {
        {220, 0, -1, 0, 0, 18, 0},  // Z held: the triangle's base line 0.9 x 20 below
        {220, 0, -1, 0, 0, 10, 1},  // its white fill
        {220, 0, -1, 0, -18, 0, 2}, // nothing to the left
        {220, -1, 0, 0, -18, 0, 0}, // X held: the base line 18 to the left
        {220, -1, 0, 0, 0, 18, 2},
        {121, 0, 1, 0, 0, 22, 0},   // Z spring: its last stroke, 20 .. 25 below
        {121, 0, 1, 0, 1, 22, 1},   // and its white outline beside it
        {220, 0, 0, -1, -8, -3, 0}, // clamped: the clamp picture over the node
        {220, 0, 0, -1, -5, -5, 0}, // and the rotational spring's first stroke
        {220, 0, 0, 1, -8, -3, 2},  // a rotational spring only: no clamp
        {220, 0, 0, 0, 0, 18, 2},   // all three free: no symbol
        {104, 0, -1, 0, 0, 18, 2},  // the plate class: its yellow frame, no symbol
    };
    Display().s[Disp_Point_Symbols] = 0;
    Display().s[Disp_Mark_Point_Supports] = 1;
    for (const Case& c : cases) {
        Application(c.application);
        Clear_Ground();
        Model_Point* p = Plane_Point(2, 1);
        p->support->disp_r = c.disp_x, p->support->disp_t = c.disp_z, p->support->rot_s = c.rot_y;
        Draw_Point(p, 0);
        const uint32_t want = c.want == 0 ? 0x000000u : c.want == 1 ? 0xFFFFFFu : ground;
        Snapshot png(dir + "/node.png");
        ASSERT_TRUE(png.Ok());
        EXPECT_EQ(png.At(p->px + c.px, p->py + c.py), want)
            << c.application << " " << c.disp_x << " " << c.disp_z << " " << c.rot_y << " at "
            << c.px << "," << c.py;
        Delete_All_Points();
    }
    // Supports not shown: no symbol.
    Application(220);
    Clear_Ground();
    Display().s[Disp_Mark_Point_Supports] = 0;
    Model_Point* p = Plane_Point(2, 1);
    p->support->disp_t = -1;
    Draw_Point(p, 0);
    Snapshot png(dir + "/hidden.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(p->px, p->py + 18), ground);
    EXPECT_EQ(png.At(p->px, p->py), Rgb_Of(MENUE_CI)); // the marker still there
    Application(105);
}

TEST_F(Point_Pictures, NearPixelTakesFourPixelsAndAtPixelStaysBelowFive) {
    Model_Point* p = Plane_Point(1, 1);
    const int x = p->px, y = p->py;
    const struct {
        int dx, dy;
        bool near;
    } cases[] = {{0, 0, true},  {4, 0, true},   {-4, 4, true},
                 {5, 0, false}, {0, -5, false}, {4, 5, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Find_Point_Near_Pixel(x + c.dx, y + c.dy) == p, c.near) << c.dx << " " << c.dy;
        double vx = 0, vy = 0;
        int number = 0;
        EXPECT_EQ(Find_Point_At_Pixel(x + c.dx, y + c.dy, &vx, &vy, &number) == 1, c.near);
        if (c.near) {
            EXPECT_DOUBLE_EQ(vx, 1.0);
            EXPECT_EQ(number, p->number);
        }
    }
    // A point out of the active plane is not found in plane editing.
    p->in_plane = 0;
    EXPECT_EQ(Find_Point_Near_Pixel(x, y), nullptr);
}

// A point of another load case's layer is neither drawn, picked nor listed; a system point is.
TEST_F(Point_Pictures, AnotherLoadCasesPointIsNeitherDrawnPickedNorListed) {
    Model_Point* system = Plane_Point(1, 1);
    Model_Point* other = Plane_Point(3, 1);
    Model_Point* own = Plane_Point(5, 1);
    other->layer = 7, own->layer = 9;
    Chooser().load_image_key = 9;
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Update_Plane_Point_Pixels(1);
    Draw_Plane_Points();
    Snapshot png(dir + "/layers.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(system->px, system->py), Rgb_Of(MENUE_CI));
    EXPECT_EQ(png.At(own->px, own->py), Rgb_Of(MENUE_CI));
    EXPECT_EQ(png.At(other->px, other->py), ground);
    EXPECT_EQ(png.At(system->px - 3, system->py), Rgb_Of(MGREY_CI)) << "not the current layer";
    EXPECT_EQ(png.At(own->px - 3, own->py), 0x000000u);
    EXPECT_NE(system->pick, nullptr);
    EXPECT_NE(own->pick, nullptr);
    EXPECT_EQ(other->pick, nullptr);
    EXPECT_EQ(Find_Point_Near_Pixel(other->px, other->py), nullptr);
    TreeView* tree = newTreeView();
    ASSERT_NE(tree, nullptr);
    TreeViewData folder_data{const_cast<char*>("Punkte"), 0, nullptr, 0, nullptr};
    TreeViewItem* folder = addTreeViewItem(tree, nullptr, &folder_data);
    Select_Object(Point_Pick_Kind(), own);
    own->name[0] = 'A';
    Add_Points_To_Model_Tree(Tree_Point, tree, folder);
    EXPECT_EQ(other->tree_item, nullptr);
    ASSERT_NE(system->tree_item, nullptr);
    ASSERT_NE(own->tree_item, nullptr);
    const TreeViewData* s = getTreeViewItemData(system->tree_item);
    const TreeViewData* o = getTreeViewItemData(own->tree_item);
    EXPECT_EQ(std::string(s->text), "1: " + std::string(system->name)); // the name as stored
    EXPECT_EQ(std::string(o->text), "3: " + std::string(own->name));
    EXPECT_EQ(o->text[3], 'A');
    EXPECT_EQ(s->flags & Tree_Checked, 0);
    EXPECT_EQ(o->flags & Tree_Checked, Tree_Checked) << "selected";
    EXPECT_EQ(s->kind, Tree_Point);
    for (Model_Point* p : {system, own}) {
        TreeViewData* d = getTreeViewItemData(p->tree_item);
        removeTreeViewElement(tree, p->tree_item);
        std::free(d->text);
        delete reinterpret_cast<Tree_Item_Data*>(d);
        p->tree_item = nullptr;
    }
    // The list forgets the test's tree before it goes.
    Add_Points_To_Model_Tree(Tree_Point, nullptr, nullptr);
    deleteTreeView(tree);
}

TEST_F(Point_Pictures, APickTogglesTheSelectionAndTheDeselectionRedrawsIt) {
    Model_Point* p = Plane_Point(1, 1);
    EXPECT_EQ(Handle_Point_Pick(p, 1, p->px, p->py), 1);
    EXPECT_NE(p->selection, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(p->px, p->py), 0xFF0000u);
    EXPECT_EQ(Get_First_Selected_Point_Number(), p->number);
    double x0, y0, x1, y1;
    EXPECT_EQ(Get_Selected_Points_Extent(&x0, &y0, &x1, &y1), 1);
    EXPECT_DOUBLE_EQ(x0, 1.0);
    Deselect_All_Points();
    EXPECT_EQ(p->selection, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(p->px, p->py), Rgb_Of(MENUE_CI));
    EXPECT_EQ(Get_Selected_Points_Extent(&x0, &y0, &x1, &y1), 0);
    // Not selectable: the pick is refused.
    Display().s[Disp_Select_Points] = 0;
    EXPECT_EQ(Handle_Point_Pick(p, 1, p->px, p->py), 0);
    EXPECT_EQ(p->selection, nullptr);
}

// The depth range of the 3D view holds its ends.
TEST_F(Point_Pictures, APointAtTheNearOrTheFarDepthIsInView) {
    Set_View_Mode(0);
    Camera().far_limit = -2, Camera().near_limit = 3;
    const struct {
        double depth;
        int in_view;
    } cases[] = {{-2, 1}, {3, 1}, {0, 1}, {-2.001, 0}, {3.001, 0}};
    Free_Draw_Queue();
    std::vector<Model_Point*> points;
    for (const auto& c : cases) {
        Model_Point* p = Create_Point(0, 0, 0);
        p->vz = c.depth;
        points.push_back(p);
    }
    Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Queue_Draw_Points(0); // the pixels and the depth test only
    EXPECT_EQ(Draw_Queue_Size(), 0);
    Queue_Draw_Points(1);
    for (size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(points[k]->in_view, cases[k].in_view) << cases[k].depth;
        EXPECT_EQ(points[k]->queue_node != nullptr, cases[k].in_view == 1);
    }
    EXPECT_EQ(Draw_Queue_Size(), 3);
    Free_Draw_Queue();
}

TEST_F(Point_Pictures, TheVisibilityRulesStackTheStates) {
    // Free points: a selected visible one, an unselected visible one, an invisible one; and a
    // point with a line.
    Model_Point* sel = Plane_Point(1, 1);
    Model_Point* vis = Plane_Point(2, 1);
    Model_Point* hid = Plane_Point(3, 1);
    Model_Point* end = Plane_Point(4, 1);
    hid->flags = 0;
    end->line_count = 1;
    Select_Object(Point_Pick_Kind(), sel);
    struct Step {
        int rule;
        int sel, vis, hid, end;
    };
    const Step steps[] = {
        {1, 1, 0, 0, 0},                  // the selected ones only
        {5, 1, 1, 0, 1},                  // back to before
        {2, 0, 1, 0, 0},                  // the visible unselected ones
        {5, 1, 1, 0, 1}, {3, 0, 0, 1, 0}, // the invisible ones
        {3, 1, 1, 0, 0},                  // twice: the free points as before the first
        {5, 0, 0, 1, 0}, {5, 1, 1, 0, 1}, {4, 1, 1, 1, 0},
        {5, 1, 1, 0, 1}, {6, 1, 1, 1, 0}, // forward again: the state of the last rule
    };
    for (const Step& s : steps) {
        Update_Points_Visibility(s.rule);
        EXPECT_EQ(Is_Point_Visible(sel), s.sel) << s.rule;
        EXPECT_EQ(Is_Point_Visible(vis), s.vis) << s.rule;
        EXPECT_EQ(Is_Point_Visible(hid), s.hid) << s.rule;
        EXPECT_EQ(Is_Point_Visible(end), s.end) << s.rule;
    }
    // A line's end point is made visible again by the lines' step.
    Update_Points_Visibility(4);
    EXPECT_EQ(Is_Point_Visible(end), 0);
    Set_Point_Visible(end);
    EXPECT_EQ(Is_Point_Visible(end), 1);
    EXPECT_EQ(Is_Point_Visible(nullptr), 0);
}

TEST_F(Point_Pictures, TheTreeFlashLeavesTheFrameAsItWas) {
    Display().s[Disp_Tree_Animation] = 1;
    Script(""); // the waits of the animation take script time
    // Right, away from the individual sheet that the open-sheet click shows in the middle.
    Model_Point* p = Plane_Point(4.2, 1);
    ASSERT_GT(p->px - 40, NPIXEL_X / 2 + 136);
    ASSERT_LT(p->px + 40, NPIXEL_X);
    Draw_Plane_Points();
    Select_Object(Point_Pick_Kind(), p); // the click deselects: the picture stays the same
    Draw_Point(p, 0);
    Snapshot before(dir + "/before.png");
    ASSERT_TRUE(before.Ok());
    // Deselected and selected again, each time after the flash out and back: the same picture.
    Toggle_Point_Selection(p, 0);
    EXPECT_EQ(p->selection, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(p->px, p->py), Rgb_Of(MENUE_CI));
    Toggle_Point_Selection(p, 0);
    EXPECT_NE(p->selection, nullptr);
    Snapshot toggled(dir + "/after.png");
    ASSERT_TRUE(toggled.Ok());
    int changed = 0;
    for (int y = p->py - 40; y <= p->py + 40; ++y)
        for (int x = p->px - 40; x <= p->px + 40; ++x)
            changed += before.At(x, y) != toggled.At(x, y);
    EXPECT_EQ(changed, 0);
    // The open-sheet click: flash out only, no toggle, then the sheet. The last frame shown
    // before the sheet's holds the point's surroundings as they were.
    const std::string frames = dir + "/frames";
    const int shown = plat::Sheet_Activation_Count("Individueller Punkt");
    const int px = p->px, py = p->py; // the sheet's close fits the view anew
    Capture_Frames(frames, [&] {
        Script("sheet Individueller Punkt\nsleep 50\nclick \"Ende\"\n");
        Toggle_Point_Selection(p, 1);
    });
    EXPECT_EQ(plat::Sheet_Activation_Count("Individueller Punkt"), shown + 1);
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(frames))
        names.push_back(f.path().string());
    std::sort(names.begin(), names.end());
    const int tx = NPIXEL_X / 2, ty = NPIXEL_Y / 2 - 177 + 5; // in the sheet's title bar
    std::string last;
    for (const std::string& name : names) {
        Snapshot shot(name, Snapshot::ReadPng{});
        if (!shot.Ok()) continue;
        if (shot.At(tx, ty) != before.At(tx, ty)) break;
        last = name;
    }
    ASSERT_FALSE(last.empty());
    Snapshot after(last, Snapshot::ReadPng{});
    int differ = 0, rings = 0;
    for (int y = py - 40; y <= py + 40; ++y)
        for (int x = px - 40; x <= px + 40; ++x)
            differ += before.At(x, y) != after.At(x, y);
    EXPECT_EQ(differ, 0);
    // The flash did show: an earlier frame holds its circles.
    for (const std::string& name : names) {
        Snapshot shot(name, Snapshot::ReadPng{});
        if (shot.Ok() && shot.At(px + 32, py) != before.At(px + 32, py)) ++rings;
    }
    EXPECT_GT(rings, 0);
    EXPECT_NE(p->selection, nullptr);
    Pixel_Scale(100, 300);
    Clear_Ground();
    Update_Plane_Point_Pixels(0);
    Toggle_Point_Selection(p, 0);
    EXPECT_EQ(p->selection, nullptr);
    EXPECT_EQ(plat::Gfx_Pixel(p->px, p->py), Rgb_Of(MENUE_CI));
}

TEST_F(Point_Pictures, ASelectionListWithDeletedPoints) {
    std::vector<Model_Point*> points;
    for (int k = 0; k < 60; ++k)
        points.push_back(Plane_Point(0.1 * k, 1));
    std::vector<Model_Point*> members(points.rbegin(), points.rend());
    Delete_Point(members[0]);
    Apply_Selection_To_Points(0, members.data(), int(members.size()));
    EXPECT_EQ(members[0], nullptr);
    EXPECT_EQ(Count_Selected_Points(), 59);
    Apply_Selection_To_Points(0, members.data(), int(members.size()));
    EXPECT_EQ(Count_Selected_Points(), 0) << "toggled twice";
    Apply_Selection_To_Points(1, members.data(), int(members.size()));
    Apply_Selection_To_Points(1, members.data(), int(members.size()));
    EXPECT_EQ(Count_Selected_Points(), 59);
    EXPECT_EQ(Get_Nth_Selected_Point(1), members[2]);
    EXPECT_EQ(Get_Selected_Points_Array().size(), 59u);
    Apply_Selection_To_Points(-1, members.data(), int(members.size()));
    EXPECT_EQ(Count_Selected_Points(), 0);
    const int area = Sheet_With_Area();
    int y = 50;
    std::vector<Model_Point*> list(points.rbegin(), points.rend());
    List_Selected_Points(area, &y, 0, list.data(), int(list.size()));
    EXPECT_EQ(list[0], nullptr);
    const std::vector<const ViewAreaItem*> items = Items_Of_Kind(area, 1);
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(std::string(items[0]->text), "59 Punkte:");
    std::string all;
    for (size_t k = 1; k < items.size(); ++k) {
        EXPECT_EQ(items[k]->x1, 30);
        if (k + 1 < items.size()) {
            EXPECT_GT(Text_Pixel_Width(items[k]->text), 335);
        }
        all += items[k]->text;
    }
    std::string expected;
    for (int n = 1; n <= 59; ++n)
        expected += std::to_string(n) + ", ";
    EXPECT_EQ(all, expected);
    EXPECT_EQ(y, 50 + 16 + 13 * int(items.size() - 1) + 7);
}

// The model tree built anew (a new main sheet) takes the point items of the old one along; the
// points then stand in the new tree once each, and changing the points touches nothing of the
// old tree.
TEST_F(Point_Pictures, ATreeBuiltAnewTakesTheOldItemsAlong) {
    for (double x : {0.0, 1.0, 2.0})
        Create_Point(x, 0, 0);
    Build_Model_Tree();
    for (Model_Point* p = First_Point(); p; p = p->next)
        ASSERT_NE(p->tree_item, nullptr);
    Build_Model_Tree();
    Rebuild_Points_Model_Tree();
    TreeViewItem* folder = Model_Tree_Folder(Tree_Points);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 3);
    for (Model_Point* p = First_Point(); p; p = p->next) {
        ASSERT_NE(p->tree_item, nullptr);
        EXPECT_EQ(getTreeViewParent(p->tree_item), folder);
    }
}

} // namespace
