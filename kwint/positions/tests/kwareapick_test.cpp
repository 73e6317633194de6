// Areas in the views: the pick of a click by the pixel polygon, the tree in ascending number,
// the named lists, the fills and patterns of the plane view by their pixels, the mesh raster,
// the label texts and the axes symbol seen face-on and edge-on.
#include "kwint/positions/kwareapick.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/modelling/kwareaitem.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

constexpr uint32_t ground = 0x000050;

uint32_t Rgb_Of(int colour) {
    pxFgc(colour);
    pxDot(0, 0);
    return plat::Gfx_Pixel(0, 0);
}
uint32_t Rgb(int r, int g, int b) {
    return Rgb_Of(Nearest_RGB_Color(r, g, b));
}

class Area_Pictures : public AreaTest {
  protected:
    Model_Area* position = nullptr;
    void SetUp() override {
        AreaTest::SetUp();
        Display() = Display_Defaults();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Clear_Ground();
        // A position of 4 m x 3 m at 100 pixels per metre: pixels (100, 100) .. (500, 400).
        position = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
        position->ext_number = 1;
    }
    void TearDown() override {
        Display() = Display_Defaults();
        AreaTest::TearDown();
    }
    void Clear_Ground() {
        pxFgc(Nearest_RGB_Color(0, 0, 0x50));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    // The plane view of the deck with the pixels of its lines.
    void Plane_View() {
        Activate_Area_Plane(position);
        View_Window& v = View_Win();
        v.Z = 1, v.S = 100, v.cx = 0, v.cy = 0, v.ox = 100,
        v.oy = 100; // the plane's y runs down the screen here
        Update_Plane_Line_Pixels(0);
    }
};

// A double click inside the area opens its own sheet (without a plane) and leaves the selection;
// the tree's open request passes the plane of the area's grid lines in the 3D view only.
TEST_F(Area_Pictures, ADoubleClickAndTheTreesOpenRequestOpenTheAreaSheet) {
    const char* const area_sheet = "Individuelle Fl\x84" "che";
    const std::string ende = std::string("sheet ") + area_sheet + "\nclick \"Ende\"\n";
    const int shown = plat::Sheet_Activation_Count(area_sheet);
    const int plane_sheets = plat::Sheet_Activation_Count("Ebeneneigenschaften");
    const int depth = Viewport_Depth();
    Plane_View();
    Script(ende);
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Handle_Area_Pick(position, 1, 300, 250), 1);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(plat::Sheet_Activation_Count(area_sheet), shown + 1);
    EXPECT_EQ(position->selection, nullptr);
    EXPECT_EQ(Viewport_Depth(), depth);
    // The tree in the plane view: the sheet without a plane, the selection kept.
    Area_Item* item = New_Area_Item(0, 0, 0, 4, 0, position);
    item->plane = deck;
    position->items = item, position->item_count = 1;
    Toggle_Area_Selection(position);
    ASSERT_NE(position->selection, nullptr);
    Script(ende);
    Tree_Area_Action(position, 1);
    EXPECT_EQ(plat::Sheet_Activation_Count(area_sheet), shown + 2);
    EXPECT_NE(position->selection, nullptr);
    // In the 3D view the grid lines' plane comes along: its properties button is there.
    Set_View_Mode(0);
    Script(std::string("sheet ") + area_sheet + "\nclick \"Eigenschaften der Ebene\"\n" +
           "sheet Ebeneneigenschaften\nclick \"Abbrechen\"\n" + ende);
    Tree_Area_Action(position, 1);
    EXPECT_EQ(plat::Sheet_Activation_Count(area_sheet), shown + 3);
    EXPECT_EQ(plat::Sheet_Activation_Count("Ebeneneigenschaften"), plane_sheets + 1);
    EXPECT_NE(position->selection, nullptr);
    EXPECT_EQ(Viewport_Depth(), depth);
    // A plain tree click toggles.
    Tree_Area_Action(position, 0);
    EXPECT_EQ(position->selection, nullptr);
    Free_Area_Items_Of_Area(position);
}

TEST_F(Area_Pictures, AClickWithinOnePixelOfAVertexNeverSelects) {
    Plane_View();
    int* px = nullptr;
    int* py = nullptr;
    const int n = Get_Area_Pixel_Polygon(position->boundary, &px, &py);
    ASSERT_EQ(n, 4);
    const int vx = px[0], vy = py[0];
    delete[] px;
    delete[] py;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            EXPECT_EQ(Handle_Area_Pick(position, 1, vx + dx, vy + dy), 0) << dx << " " << dy;
            EXPECT_EQ(position->selection, nullptr);
        }
    EXPECT_EQ(Pick_Area_At(300, 250), 1);
    EXPECT_NE(position->selection, nullptr);
    EXPECT_EQ(Count_Selected_Areas_Of_Kind(Area_Position), 1);
    EXPECT_EQ(Handle_Area_Pick(position, 3, 0, 0), 1);
    EXPECT_EQ(position->selection, nullptr);
    // Another load case's position is not picked.
    position->load_case = 4;
    EXPECT_EQ(Pick_Area_At(300, 250), 0);
}

// A click picks the smallest area under the pointer, whatever order the areas were made in: an
// opening or a reinforcement inside the position, an opening inside a reinforcement; beside
// them the position. Through the pick tree as plane editing clicks, and through the areas' own
// point-in-area test.
TEST_F(Area_Pictures, AClickPicksTheSmallestAreaUnderThePointer) {
    for (bool position_last : {false, true}) {
        SCOPED_TRACE(position_last);
        if (position_last) {
            Delete_Area(position);
            position = nullptr;
        }
        // Pixels at 100 per metre from (100, 100): the opening 150 .. 250 x 150 .. 250, the
        // reinforcement 300 .. 450 x 150 .. 350 with an opening 350 .. 400 x 200 .. 250.
        Model_Area* opening = Polygon_Area(Area_Opening, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}});
        Model_Area* reinforcement = Polygon_Area(Area_Reinforcement, {{2, 0.5}, {3.5, 0.5}, {3.5, 2.5}, {2, 2.5}});
        Model_Area* inner = Polygon_Area(Area_Opening, {{2.5, 1}, {3, 1}, {3, 1.5}, {2.5, 1.5}}, true);
        if (position_last) position = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
        Plane_View();
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Register_Area_Pick_Boxes(1);
        const struct {
            int x, y;
            Model_Area* picked;
        } cases[] = {
            {200, 200, opening},  {120, 380, position}, {320, 320, reinforcement},
            {375, 225, inner},    {325, 225, reinforcement}, {480, 120, position},
        };
        for (bool tree : {true, false})
            for (const auto& c : cases) {
                SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y) + (tree ? " tree" : ""));
                Enable_Area_Picking(1);
                EXPECT_EQ(tree ? Pick_Object_At(c.x, c.y) : Pick_Area_At(c.x, c.y), 1);
                Enable_Area_Picking(0);
                for (Model_Area* a : {position, opening, reinforcement, inner})
                    EXPECT_EQ(a->selection != nullptr, a == c.picked) << Get_Area_Kind(a);
                Toggle_Area_Selection(c.picked);
            }
        // An opening not shown leaves the click to the position around it.
        Display().s[Disp_Select_Openings] = 0;
        EXPECT_EQ(Pick_Area_At(200, 200), 1);
        EXPECT_NE(position->selection, nullptr);
        EXPECT_EQ(opening->selection, nullptr);
        Display().s[Disp_Select_Openings] = 1;
        Toggle_Area_Selection(position);
        for (Model_Area* a : {opening, reinforcement, inner})
            Delete_Area(a);
    }
}

TEST_F(Area_Pictures, TheTreeListsThePositionsByNumber) {
    position->ext_number = 5;
    Model_Area* three = Polygon_Area(Area_Position, {{5, 0}, {6, 0}, {6, 1}});
    three->ext_number = 3;
    Model_Area* huge = Polygon_Area(Area_Position, {{7, 0}, {8, 0}, {8, 1}});
    huge->ext_number = 1000000000; // listed at once, not after counting up to it
    TreeView* tree = newTreeView();
    ASSERT_NE(tree, nullptr);
    TreeViewData folder_data{const_cast<char*>("Positionen"), TREEVIEW_OPEN, nullptr, 0, nullptr};
    TreeViewItem* folder = addTreeViewItem(tree, nullptr, &folder_data);
    Select_Object(Area_Pick_Kind(), three);
    Add_Position_Tree_Items(Tree_Area, tree, folder);
    TreeViewItem* rows[8];
    const int n = getTreeViewRows(tree, rows, 8);
    std::vector<std::string> labels;
    for (int k = 0; k < n; ++k)
        if (rows[k] != folder) labels.push_back(getTreeViewItemData(rows[k])->text);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].rfind("3: ", 0), 0u) << labels[0];
    EXPECT_EQ(labels[1].rfind("5: ", 0), 0u) << labels[1];
    EXPECT_EQ(labels[2].rfind("1000000000: ", 0), 0u) << labels[2];
    EXPECT_EQ(getTreeViewItemData(three->tree_item)->flags & Tree_Checked, Tree_Checked);
    EXPECT_EQ(getTreeViewItemData(position->tree_item)->flags & Tree_Checked, 0);
    for (Model_Area* a : {position, three, huge}) {
        TreeViewData* d = getTreeViewItemData(a->tree_item);
        removeTreeViewElement(tree, a->tree_item);
        std::free(d->text);
        delete reinterpret_cast<Tree_Item_Data*>(d);
        a->tree_item = nullptr;
    }
    Add_Position_Tree_Items(Tree_Area, nullptr, nullptr); // the list forgets the test's tree
    deleteTreeView(tree);
}

TEST_F(Area_Pictures, ANamedListToggledTwiceRestoresTheSelection) {
    Model_Area* second = Polygon_Area(Area_Position, {{5, 0}, {6, 0}, {6, 1}});
    Model_Area* gone = Polygon_Area(Area_Position, {{7, 0}, {8, 0}, {8, 1}});
    Select_Object(Area_Pick_Kind(), second);
    std::vector<Model_Area*> list = {position, second, gone};
    Delete_Area(gone);
    Select_Listed_Positions(0, list.data(), 3);
    EXPECT_EQ(list[2], nullptr) << "no longer an area";
    EXPECT_NE(position->selection, nullptr);
    EXPECT_EQ(second->selection, nullptr);
    Select_Listed_Positions(0, list.data(), 3);
    EXPECT_EQ(position->selection, nullptr);
    EXPECT_NE(second->selection, nullptr);
    Select_Listed_Positions(1, list.data(), 3);
    EXPECT_EQ(Collect_Selected_Positions().size(), 2u);
    Select_Listed_Positions(-1, list.data(), 3);
    EXPECT_TRUE(Collect_Selected_Positions().empty());
}

TEST_F(Area_Pictures, FillsAndPatternsOfThePlaneView) {
    Model_Area* hole = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    Model_Area* strip = Polygon_Area(Area_Reinforcement, {{3, 1}, {3.5, 1}, {3.5, 2}, {3, 2}});
    Plane_View();
    Display().s[Disp_Mark_Mesh_Options] = 0; // the hatch pattern instead of the raster
    Draw_Plane_Areas(0);
    Snapshot png(dir + "/areas.png");
    ASSERT_TRUE(png.Ok());
    const uint32_t fill = Rgb(235, 245, 225), hatch = Rgb(200, 200, 170);
    // The position: its fill with the hatch of pattern 1 over it.
    const int pos_fill = png.Count(fill, 110, 320, 190, 390);
    const int pos_hatch = png.Count(hatch, 110, 320, 190, 390);
    EXPECT_GT(pos_fill, 0);
    EXPECT_GT(pos_hatch, 0);
    EXPECT_EQ(pos_fill + pos_hatch, 81 * 71);
    EXPECT_EQ(png.At(90, 250), ground);
    // The opening: its own fill, no hatch.
    EXPECT_EQ(png.Count(Rgb(255, 251, 240), 210, 210, 290, 290), 81 * 81);
    // The reinforcement: the dots of the user pattern in its colour over the position.
    EXPECT_GT(png.Count(Rgb(96, 192, 0), 405, 205, 445, 295), 0);
    // Selected opening: the raster pattern 24 in the selected colour.
    Select_Object(Area_Pick_Kind(), hole);
    Draw_Plane_Areas(0);
    Snapshot sel(dir + "/selected.png");
    const int dots = sel.Count(Rgb(64, 128, 192), 210, 210, 289, 289);
    EXPECT_EQ(dots, 20 * 20) << "every fourth pixel both ways";
    (void)strip;
}

TEST_F(Area_Pictures, TheMeshRasterKeepsTwoPixelsApart) {
    EXPECT_DOUBLE_EQ(Mesh_Raster_Spacing(0.8, 0.02, 100), 2.0); // 1.6 raised to 2
    EXPECT_DOUBLE_EQ(Mesh_Raster_Spacing(0.8, 1.0, 100), 80.0);
    Plane_View();
    Globals().edge_length = 0.8;
    position->generation->factor = 0.02;
    position->generation->second = 0;
    Display().s[Disp_Mark_Mesh_Options] = 1;
    Draw_Plane_Areas(0);
    Snapshot png(dir + "/raster.png");
    ASSERT_TRUE(png.Ok());
    const uint32_t hatch = Rgb(200, 200, 170), fill = Rgb(235, 245, 225);
    // Across a row between two raster lines: the vertical lines alternate with the fill.
    int y = 250;
    while (png.Count(fill, 105, y, 495, y) == 0 && y < 260)
        ++y;
    int runs = 0;
    for (int x = 105; x < 495; ++x) {
        const bool h = png.At(x, y) == hatch, next = png.At(x + 1, y) == hatch;
        EXPECT_FALSE(h && next) << "two raster lines touch at " << x;
        runs += h;
        EXPECT_TRUE(h || png.At(x, y) == fill) << x;
    }
    EXPECT_GT(runs, 150);
}

TEST_F(Area_Pictures, ScanLinesThroughAVertexAreNudged) {
    const double a[4] = {0, 4, 4, 0}, b[4] = {0, 0, 3, 3};
    std::vector<double> out;
    EXPECT_EQ(Scanline_Intersections(a, b, 4, 1.5, out), 2);
    EXPECT_DOUBLE_EQ(out[0], 0);
    EXPECT_DOUBLE_EQ(out[1], 4);
    // A triangle with its apex on the scan value: one crossing, nudged to none or two.
    const double ta[3] = {0, 2, 4}, tb[3] = {0, 2, 0};
    const int n = Scanline_Intersections(ta, tb, 3, 1.0, out);
    EXPECT_EQ(n, 2);
    EXPECT_NEAR(out[0], 1.0, 1e-4);
    EXPECT_NEAR(out[1], 3.0, 1e-4);
    EXPECT_EQ(Scanline_Intersections(ta, tb, 3, 2.0, out) % 2, 0);
}

TEST_F(Area_Pictures, LabelTextsByMode) {
    Area_Material* m = position->material;
    ASSERT_NE(m, nullptr);
    std::snprintf(position->name, sizeof position->name, "%-32s", "Decke");
    m->thickness_kind = 1, m->thickness = 22;
    m->bedding = 1, m->subgrade_modulus = 20000;
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}});
    Area_Material* rm = r->material;
    ASSERT_NE(rm, nullptr);
    rm->grade = 1, rm->thickness_point[0] = 1, rm->thickness = 5;
    rm->bedding = 1, rm->thickness_point[1] = 1, rm->subgrade_modulus = 5000;
    const struct {
        const Model_Area* area;
        int mode;
        const char* text;
    } cases[] = {
        {position, 1, "1"},        {position, 2, "1: Decke"},         {position, 6, "Decke"},
        {position, 3, "t=22.0cm"}, {position, 5, "Cb=20000kN/m\xFA"}, {r, 1, ""},
        {r, 3, "t=(+)5.0cm"},      {r, 5, "Cb=(+)5000kN/m\xFA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_Area_Label_Text(c.area, c.mode), c.text) << c.mode;
    m->thickness_kind = 2;
    EXPECT_EQ(Get_Area_Label_Text(position, 3), "ver\x84nderlich");
    rm->thickness_point[0] = 0;
    EXPECT_EQ(Get_Area_Label_Text(r, 3), "t=5.0cm");
    rm->grade = 0;
    EXPECT_EQ(Get_Area_Label_Text(r, 3), "") << "no thickness of its own";
    std::snprintf(position->name, sizeof position->name, "%-32s", "");
    EXPECT_EQ(Get_Area_Label_Text(position, 6), "");
}

TEST_F(Area_Pictures, TheAxesSymbolIsNotDrawnEdgeOn) {
    Set_View_Mode(0);
    Display().s[Disp_Position_Symbols] = 4;
    position->plane = deck;
    Camera_State& cam = Camera();
    const Camera_State kept = cam;
    const struct {
        double eye[3];
        bool drawn;
    } cases[] = {{{2, -10, 30}, true}, {{2, -40, 0}, false}};
    for (const auto& c : cases) {
        for (int k = 0; k < 3; ++k)
            cam.E[k] = c.eye[k];
        cam.T[0] = 2, cam.T[1] = 1.5, cam.T[2] = 0;
        Setup_3D_Camera();
        Fit_View_Scale();
        Clear_Ground();
        Draw_Area_Axes_Symbol(0, 0, position);
        Snapshot png(dir + "/axes.png");
        ASSERT_TRUE(png.Ok());
        const int white = png.Count(0xFFFFFFu, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        EXPECT_EQ(white > 0, c.drawn) << c.eye[1];
    }
    cam = kept;
}

} // namespace
