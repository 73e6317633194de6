// Area loads in the view: the symbol box of each content mask by its pixels, the distribution
// drawn from the polygon built by hand, picking by click and rubber band with the start of the
// partial redraw, selection operations, the tree texts and items, the double click's sheet.
#include "kwint/loads/kwaloadview.h"

#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwtree.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/tests/view_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "kwint/positions/kwareageo.h"
#include "vemogrft/treeview.h"
#include "vemowin/ui.h"

namespace {

class AreaLoadView : public LoadViewTest {
  protected:
    Model_Area* plate = nullptr;
    void SetUp() override {
        LoadViewTest::SetUp();
        plate = Square();
        Number();
        Look_At_Square();
    }
    Area_Load* Load(Model_Area* a) {
        Area_Load* l = New_Area_Load();
        l->area = a;
        return l;
    }
};

constexpr uint32_t Ground = 0x000050u;

} // namespace

TEST_F(AreaLoadView, TheSymbolFillsTheBoxOfItsContentMask) {
    // Mask 6 (unit weight and temperature, no ordinates): a box of 30 x 26 pixels, its frame
    // black, nothing outside it, no distribution even with distributions drawn.
    Display().s[Disp_Area_Loads_Solid] = 1;
    Area_Load* l = Load(plate);
    l->unit_weight = 25, l->t0 = 10;
    ASSERT_EQ(Area_Load_Content_Mask(l), 6);
    Draw_3D(Queue_Draw_Area_Loads);
    int x, y;
    double depth;
    ASSERT_EQ(Get_Area_Label_Anchor(plate, &x, &y, &depth), 1);
    EXPECT_EQ(l->symbol_x, x);
    EXPECT_EQ(l->symbol_y, y);
    EXPECT_EQ(l->polygon, nullptr);
    int box[4];
    Area_Load_Symbol_Box(l, 1, box);
    EXPECT_EQ(box[2] - box[0], 30);
    EXPECT_EQ(box[3] - box[1], 26);
    for (int dx : {-15, 15})
        EXPECT_EQ(plat::Gfx_Pixel(x + dx, y), 0x000000u) << dx;
    for (int dy : {-13, 13})
        EXPECT_EQ(plat::Gfx_Pixel(x, y + dy), 0x000000u) << dy;
    for (int dx : {-16, 16})
        EXPECT_EQ(plat::Gfx_Pixel(x + dx, y), Ground) << dx;
    for (int dy : {-14, 14})
        EXPECT_EQ(plat::Gfx_Pixel(x, y + dy), Ground) << dy;
    EXPECT_EQ(Count_Colour(0x788CF0u), 0); // no (120, 140, 240)
    // Every other mask: its own half sizes (b, a) (the distribution not drawn here).
    Display().s[Disp_Area_Loads_Solid] = 0;
    const int half[8][2] = {{0, 0}, {12, 10}, {8, 11}, {16, 14}, {12, 12}, {18, 24}, {15, 13}, {22, 15}};
    for (int m = 1; m <= 7; ++m) {
        l->q1[2] = m & 1 ? 5 : 0;
        l->unit_weight = m & 2 ? 25 : 0;
        l->t0 = m & 4 ? 10 : 0;
        ASSERT_EQ(Area_Load_Content_Mask(l), m);
        Draw_3D(Queue_Draw_Area_Loads);
        const int b = half[m][0], a = half[m][1];
        EXPECT_EQ(plat::Gfx_Pixel(x - b, y), 0x000000u) << m;
        EXPECT_EQ(plat::Gfx_Pixel(x + b, y - a), 0x000000u) << m;
        EXPECT_EQ(plat::Gfx_Pixel(x, y + a + 1), Ground) << m;
        EXPECT_EQ(plat::Gfx_Pixel(x - b - 1, y), Ground) << m;
    }
}

TEST_F(AreaLoadView, TheDistributionStandsOnTheBoundaryAgainstTheLoadRedWhenSelected) {
    // qZ = +5 kN/m2 acts downwards (+Z): scale 0.1 puts every tip 0.5 m above (Z = -0.5).
    Display().s[Disp_Area_Loads_Solid] = 1;
    Area_Load* l = Load(plate);
    l->q1[2] = 5;
    Draw_3D(Queue_Draw_Area_Loads);
    ASSERT_NE(l->polygon, nullptr);
    // 4 corners, 3 inner points on each 4 m edge, one closing node.
    int n = 0, closing = 0;
    for (const Area_Load_Polygon_Node* p = l->polygon; p; p = p->next) {
        ++n;
        closing += p->valid == 0;
        EXPECT_NEAR(p->tip[2], -0.5, 1e-12);
        EXPECT_NEAR(p->tip[0], p->base[0], 1e-12);
        EXPECT_NEAR(p->base[2], 0, 1e-12);
    }
    EXPECT_EQ(n, 17);
    EXPECT_EQ(closing, 1);
    // The upright at the corner (4, 0): its middle pixel in (120, 140, 240).
    int bx, by, tx, ty;
    Pixel_Of(4, 0, 0, &bx, &by);
    Pixel_Of(4, 0, -0.5, &tx, &ty);
    ASSERT_GT(std::abs(by - ty) + std::abs(bx - tx), 10);
    EXPECT_EQ(plat::Gfx_Pixel((bx + tx) / 2, (by + ty) / 2), 0x788CF0u);
    const int blue = Count_Colour(0x788CF0u);
    EXPECT_GT(blue, 200);
    // The fill of pattern 26 leaves most of the tips' polygon as it was.
    EXPECT_GT(Count_Colour(Ground), NPIXEL_X * NPIXEL_Y / 2);
    Select_Area_Load(l);
    Draw_3D(Queue_Draw_Area_Loads);
    EXPECT_EQ(plat::Gfx_Pixel((bx + tx) / 2, (by + ty) / 2), 0xFF0000u);
    EXPECT_EQ(Count_Colour(0x788CF0u), 0);
}

TEST_F(AreaLoadView, AVaryingLoadsTipsFollowThePlaneThroughItsThreePoints) {
    // q = 1, 3, 5 at the corners (0, 0), (4, 0), (0, 4): q(x, y) = 1 + x/2 + y; the inner point
    // (2, 0) of the first edge carries 2, the corner (4, 4) 7.
    const double v[9] = {0, 0, 1, 0, 0, 3, 0, 0, 5};
    const int p1 = Get_Point_Ext_Number(Point_At(0, 0)), p2 = Get_Point_Ext_Number(Point_At(4, 0)),
              p3 = Get_Point_Ext_Number(Point_At(0, 4));
    Area_Load_Polygon_Node* nodes = Build_Area_Load_Polygon(plate, 0, 0, p1, p2, p3, v);
    ASSERT_NE(nodes, nullptr);
    int checked = 0;
    for (Area_Load_Polygon_Node* p = nodes; p;) {
        const double q = 1 + p->base[0] / 2 + p->base[1];
        EXPECT_NEAR(p->tip[2], -0.1 * q, 1e-9) << p->base[0] << " " << p->base[1];
        checked += (p->base[0] == 2 && p->base[1] == 0) || (p->base[0] == 4 && p->base[1] == 4);
        Area_Load_Polygon_Node* next = p->next;
        delete p;
        p = next;
    }
    EXPECT_EQ(checked, 2);
    // Three points on one line: no plane, no polygon; a missing point likewise.
    const int p4 = Get_Point_Ext_Number(Point_At(2, 0));
    EXPECT_EQ(Build_Area_Load_Polygon(plate, 0, 0, p1, p4, p2, v), nullptr);
    EXPECT_EQ(Build_Area_Load_Polygon(plate, 0, 0, p1, p2, 999, v), nullptr);
}

TEST_F(AreaLoadView, AClickTogglesTheSelectionAndTheTreeItem) {
    Area_Load* l = Load(plate);
    l->unit_weight = 25;
    Build_Model_Tree();
    ASSERT_NE(l->tree_item, nullptr);
    EXPECT_EQ(getTreeViewItemData(l->tree_item)->flags & Tree_Checked, 0);
    Draw_3D(Queue_Draw_Area_Loads);
    const int x = l->symbol_x, y = l->symbol_y;
    EXPECT_EQ(Pick_Object_At(x + 3, y + 2), 1);
    EXPECT_NE(l->selection, nullptr);
    EXPECT_EQ(Count_Selected_Area_Loads(), 1);
    EXPECT_NE(getTreeViewItemData(l->tree_item)->flags & Tree_Checked, 0);
    // The partial redraw drew the selected picture: its frame is red.
    EXPECT_EQ(plat::Gfx_Pixel(x - 8, y), 0xFF0000u);
    EXPECT_EQ(Pick_Object_At(x + 3, y + 2), 1);
    EXPECT_EQ(l->selection, nullptr);
    EXPECT_EQ(Count_Selected_Area_Loads(), 0);
    EXPECT_EQ(getTreeViewItemData(l->tree_item)->flags & Tree_Checked, 0);
    EXPECT_EQ(plat::Gfx_Pixel(x - 8, y), 0x000000u);
    // Far beside the symbol nothing is picked.
    EXPECT_EQ(Pick_Object_At(x + 40, y), 0);
    // Area loads hidden: the click is not taken.
    Display().s[Disp_Show_Area_Loads] = 0;
    EXPECT_EQ(Pick_Object_At(x + 3, y + 2), 0);
    Display().s[Disp_Show_Area_Loads] = 1;
    Deactivate_Model_Tree();
}

TEST_F(AreaLoadView, ARubberBandSelectsEverySymbolAndTheRedrawStartsAtTheFarthest) {
    // A second plate beside the first, lower (larger Z): two symbols at two depths.
    Model_Area* second = Polygon_Area(Area_Position, {{5, 0}, {9, 0}, {9, 4}, {5, 4}});
    Number();
    const double E[3] = {-14, -22, -18}, T[3] = {4, 2, 0};
    const double lo[3] = {-1, -1, -2}, hi[3] = {10, 5, 1};
    Look(E, T, lo, hi);
    Area_Load* a = Load(plate);
    a->unit_weight = 25;
    Area_Load* b = Load(second);
    b->t0 = 5;
    Area_Load* other = Load(plate);
    other->loadcase = lc->id + 1; // another load case: neither drawn nor picked
    other->unit_weight = 1;
    Draw_3D(Queue_Draw_Area_Loads);
    ASSERT_NE(a->draw, nullptr);
    ASSERT_NE(b->draw, nullptr);
    EXPECT_EQ(other->draw, nullptr);
    Set_Pick_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_NE(a->selection, nullptr);
    EXPECT_NE(b->selection, nullptr);
    EXPECT_EQ(other->selection, nullptr);
    EXPECT_EQ(Count_Selected_Area_Loads(), 2);
    Draw_Queue_Node* far = Draw_Queue_Key(a->draw) < Draw_Queue_Key(b->draw) ? a->draw : b->draw;
    EXPECT_EQ(Area_Load_Redraw_Start(), far);
    // Both drawn at once in their selected picture.
    EXPECT_EQ(plat::Gfx_Pixel(a->symbol_x - 8, a->symbol_y), 0xFF0000u);
    EXPECT_EQ(plat::Gfx_Pixel(b->symbol_x - 12, b->symbol_y), 0xFF0000u);
    // Deselect all: nothing left selected, the black frames back.
    Deselect_All_Area_Loads();
    EXPECT_EQ(Count_Selected_Area_Loads(), 0);
    EXPECT_EQ(plat::Gfx_Pixel(a->symbol_x - 8, a->symbol_y), 0x000000u);
    EXPECT_EQ(plat::Gfx_Pixel(b->symbol_x - 12, b->symbol_y), 0x000000u);
    // Select all takes the current load case only; the array lists them in selection order.
    Select_All_Area_Loads();
    int count = 0;
    Area_Load** selected = Get_Selected_Area_Loads(&count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(selected[0], a);
    EXPECT_EQ(selected[1], b);
    delete[] selected;
    // Selection-list members: -1 deselects, 0 toggles, a deleted member is cleared.
    Area_Load* members[3] = {a, b, other};
    Apply_Area_Load_Members(-1, members, 3);
    EXPECT_EQ(Count_Selected_Area_Loads(), 0);
    Apply_Area_Load_Members(0, members, 3);
    EXPECT_EQ(Count_Selected_Area_Loads(), 2);
    EXPECT_EQ(other->selection, nullptr); // another load case
    Delete_Area_Load(b);
    Flush_Draw_Queue(nullptr); // its queued drawing is not run any more
    Apply_Area_Load_Members(0, members, 3);
    EXPECT_EQ(members[1], nullptr);
    EXPECT_EQ(a->selection, nullptr);
    EXPECT_EQ(Get_Selected_Area_Loads(&count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(AreaLoadView, TreeTextsAndValueLinesCarryTheValuesOfTheRecord) {
    Area_Load* l = Load(plate);
    l->q1[0] = 1.5, l->q1[2] = -2;
    l->unit_weight = 25, l->t0 = 10, l->dt = -5;
    char text[256];
    Area_Load_Tree_Text(l, text, sizeof text);
    const std::string label = Get_Area_Label(plate, 1);
    EXPECT_EQ(std::string(text), "... auf " + label +
                                     " qX=1.50 kN/m\xFD  qZ=-2.00 kN/m\xFD  \xC0=25.00 kN/m\xFA "
                                     " t0=10.00 \xF8K  \xA3t=-5.00 \xF8K ");
    char lines[6][48];
    ASSERT_EQ(Area_Load_Value_Lines(l, lines), 5);
    EXPECT_STREQ(lines[0], "qX=1.50 kN/m\xFD");
    EXPECT_STREQ(lines[4], "\xA3t=-5.00 \xF8K");
    // Type W: local axis names; a varying load: "veraenderlich" once.
    l->type = Area_Load_W;
    Area_Load_Value_Lines(l, lines);
    EXPECT_STREQ(lines[1], "qz=-2.00 kN/m\xFD");
    l->constant = 0;
    Area_Load_Tree_Text(l, text, sizeof text);
    EXPECT_NE(std::string(text).find(" q=ver\x84nderlich "), std::string::npos);
    // The tree: an item per record of the current load case, rebuilt after a change.
    Build_Model_Tree();
    TreeViewItem* folder = Model_Tree_Folder(Tree_Area_Loads);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    Load(plate)->loadcase = lc->id + 1;
    Rebuild_Area_Load_Tree();
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    // A new record: the tree's next rebuild of its object items lists it.
    Model_Area* second = Polygon_Area(Area_Position, {{5, 0}, {9, 0}, {9, 4}, {5, 4}});
    Load(second)->t0 = 1;
    Rebuild_Tree_Object_Items();
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 2);
    Deactivate_Model_Tree();
}

TEST_F(AreaLoadView, ADoubleClickOpensTheSheetAndZerosRemoveTheRecord) {
    Area_Load* l = Load(plate);
    l->q1[2] = 5;
    Draw_3D(Queue_Draw_Area_Loads);
    const int x = l->symbol_x, y = l->symbol_y;
    // The plate's sheet "Flaechenbelastung": qZ (its field at 103, 93 of the 430 x 265 sheet)
    // typed 0 and confirmed.
    const int x0 = NPIXEL_X / 2 - 430 / 2, y0 = NPIXEL_Y / 2 - 265 / 2;
    Script("sheet Fl\x84" "chenbelastung\n" "sleep 50\n" + Type_Into(x0 + 103 + 10, y0 + 93 + 9, "0") +
           "click \"OK\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Object_At(x, y), 1);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(Count_Area_Loads(), 0);
    // A record that keeps a value stays, with the sheet's value.
    l = Load(plate);
    l->q1[2] = 5;
    Draw_3D(Queue_Draw_Area_Loads);
    Script("sheet Fl\x84" "chenbelastung\n" "sleep 50\n" + Type_Into(x0 + 103 + 10, y0 + 93 + 9, "2") +
           "click \"OK\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Object_At(l->symbol_x, l->symbol_y), 1);
    DOUBLE_CLICK = 0;
    ASSERT_EQ(Count_Area_Loads(), 1);
    EXPECT_EQ(First_Area_Load()->q1[2], 2);
}
