// Point loads in the view: the arrow's ends against the point and the scale, the blue shaft with
// its halo and the selected colour by pixels, the 22 and 220 pixel limits, the 3-pixel pick
// distance, the frame class's My arc (radius, head), the plane-mode icon with its value lines,
// the tree texts and items, and the print drawing records.
#include "kwint/loads/kwploadview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwtree.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/tests/view_fixture.h"
#include "vemogrft/treeview.h"

namespace {

class PointLoadView : public LoadViewTest {
  protected:
    Model_Point* point = nullptr;
    void SetUp() override {
        LoadViewTest::SetUp();
        point = Point_At(2, 0);
        Side_View(1.0);
    }
    // Looking along +Y onto the X-Z plane round the point, the view box of the half size.
    void Side_View(double half) {
        const double E[3] = {2, -40, 0}, T[3] = {2, 0, 0};
        const double lo[3] = {2 - half, 0, -half}, hi[3] = {2 + half, 0, half};
        Look(E, T, lo, hi);
    }
    Point_Load* Load(int component, double value) {
        Point_Load* p = New_Point_Load();
        p->point = point;
        p->value[component] = value;
        Set_Point_Load_Flags(p);
        return p;
    }
    static uint32_t Rgb_Of(int colour) {
        const int keep = pxQFgc();
        pxFgc(colour);
        pxDot(0, 0);
        const uint32_t rgb = plat::Gfx_Pixel(0, 0);
        pxFgc(keep);
        return rgb;
    }
    static double Length(const Point_Load* p, int i) {
        return std::hypot(double(p->pix_to[i][0] - p->pix_from[i][0]),
                          double(p->pix_to[i][1] - p->pix_from[i][1]));
    }
};

} // namespace

TEST_F(PointLoadView, TheArrowStandsOnTheSideTheLoadActsFromBlueWithItsHaloRedWhenSelected) {
    // Pz = +5 kN acts downwards (+Z): scale 0.1, the arrow from Z = -0.03 to Z = -0.53, above.
    Point_Load* p = Load(2, 5);
    Draw_3D(Queue_Draw_Point_Loads);
    EXPECT_NEAR(p->arrow_from[2][2], -0.03, 1e-12);
    EXPECT_NEAR(p->arrow_to[2][2], -0.53, 1e-12);
    EXPECT_NEAR(p->arrow_from[2][0], 2, 1e-12);
    // A negative load turns to the other side, its head still at the point.
    Point_Load* q = New_Point_Load();
    q->point = Point_At(0, 0);
    q->value[2] = -5;
    Set_Point_Load_Flags(q);
    Calc_Point_Load_Geometry(q);
    EXPECT_NEAR(q->arrow_from[2][2], 0.03, 1e-12);
    EXPECT_NEAR(q->arrow_to[2][2], 0.53, 1e-12);
    Free_Point_Load(q);
    Draw_3D(Queue_Draw_Point_Loads);
    int fx, fy, tx, ty;
    Pixel_Of(2, 0, -0.03, &fx, &fy);
    Pixel_Of(2, 0, -0.53, &tx, &ty);
    ASSERT_EQ(p->head_shown[2], 1);
    ASSERT_GT(std::abs(ty - fy), 30);
    const int mx = (fx + tx) / 2, my = (fy + ty) / 2;
    EXPECT_EQ(plat::Gfx_Pixel(mx, my), 0x0000FFu);
    EXPECT_EQ(plat::Gfx_Pixel(mx + 1, my), 0x0000FFu);
    EXPECT_EQ(plat::Gfx_Pixel(mx + 2, my), Rgb_Of(Background_CI())); // the halo
    EXPECT_EQ(plat::Gfx_Pixel(mx + 3, my), 0x000050u);
    // The head: filled 6 pixels back from the tip near the point.
    const int hy = fy + (ty > fy ? 6 : -6);
    EXPECT_EQ(plat::Gfx_Pixel(fx + 1, hy), 0x0000FFu);
    Select_Object(Point_Load_Pick_Kind(2), p);
    Draw_3D(Queue_Draw_Point_Loads);
    EXPECT_EQ(plat::Gfx_Pixel(mx, my), 0xFF5A5Au);
    EXPECT_EQ(Count_Colour(0x0000FFu), 0);
    Free_Selection();
}

TEST_F(PointLoadView, ArrowsAreDrawnAtLeast22AndAtMost220PixelsLong) {
    const struct {
        double value, pixels;
    } cases[] = {{0.01, 22}, {1e4, 220}};
    for (const auto& c : cases) {
        Point_Load* p = Load(2, c.value);
        Calc_Point_Load_Geometry(p);
        ASSERT_EQ(p->head_shown[2], 1);
        EXPECT_NEAR(Length(p, 2), c.pixels, 1.0) << c.value;
        Clear_Screen();
        Draw_Point_Load_Symbol(p, 2);
        // The shaft ends there: blue 2 pixels before its end, nothing 4 beyond it.
        const double ux = (p->pix_to[2][0] - p->pix_from[2][0]) / Length(p, 2);
        const double uy = (p->pix_to[2][1] - p->pix_from[2][1]) / Length(p, 2);
        EXPECT_EQ(plat::Gfx_Pixel(int(std::lround(p->pix_to[2][0] - 2 * ux)),
                                  int(std::lround(p->pix_to[2][1] - 2 * uy))),
                  0x0000FFu);
        EXPECT_EQ(plat::Gfx_Pixel(int(std::lround(p->pix_to[2][0] + 4 * ux)),
                                  int(std::lround(p->pix_to[2][1] + 4 * uy))),
                  0x000050u);
        Free_Point_Load(p);
    }
    // A value in between keeps its projected length: 2 kN, 0.2 m.
    Point_Load* p = Load(2, 2);
    Calc_Point_Load_Geometry(p);
    int fx, fy, tx, ty;
    Pixel_Of(2, 0, -0.03, &fx, &fy);
    Pixel_Of(2, 0, -0.23, &tx, &ty);
    ASSERT_GT(std::abs(ty - fy), 22);
    ASSERT_LT(std::abs(ty - fy), 220);
    EXPECT_NEAR(Length(p, 2), std::abs(ty - fy), 1.0);
}

TEST_F(PointLoadView, AClickThreePixelsBesideTheArrowTogglesItFourDoNot) {
    Point_Load* p = Load(2, 5);
    Build_Model_Tree();
    ASSERT_NE(p->tree_item, nullptr);
    Draw_3D(Queue_Draw_Point_Loads);
    const int x = p->pix_from[2][0], y = (p->pix_from[2][1] + p->pix_to[2][1]) / 2;
    ASSERT_EQ(p->pix_to[2][0], x); // upright
    EXPECT_EQ(Pick_Object_At(x + 4, y), 0);
    EXPECT_EQ(p->selection[2], nullptr);
    EXPECT_EQ(Pick_Object_At(x + 3, y), 1);
    EXPECT_NE(p->selection[2], nullptr);
    EXPECT_EQ(Count_Selected_Point_Loads(), 1);
    EXPECT_NE(getTreeViewItemData(p->tree_item)->flags & Tree_Checked, 0);
    EXPECT_EQ(plat::Gfx_Pixel(x, y), 0xFF5A5Au); // redrawn selected
    EXPECT_EQ(Pick_Object_At(x - 3, y), 1);
    EXPECT_EQ(p->selection[2], nullptr);
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
    EXPECT_EQ(getTreeViewItemData(p->tree_item)->flags & Tree_Checked, 0);
    // A rubber band selects it; deselect all takes it out again.
    Set_Pick_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_EQ(Count_Selected_Point_Loads(), 1);
    EXPECT_EQ(Point_Load_Redraw_Start(), p->draw_node[2]);
    Deselect_All_Point_Loads();
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
    EXPECT_EQ(plat::Gfx_Pixel(x, y), 0x0000FFu);
    Deactivate_Model_Tree();
}

TEST_F(PointLoadView, TheFrameClassesMyArcHasAtLeastTenPixelsAndItsHeadAtPoint9) {
    Application(220);
    Point_Load* p = Load(4, 1e-4); // 0.6 * 1e-5 m: far below 10 pixels
    Calc_Point_Load_Geometry(p);
    int cx, cy;
    Pixel_Of(2, 0, 0, &cx, &cy);
    for (int j = 0; j < 10; ++j)
        EXPECT_NEAR(std::hypot(double(p->pix_arc[j][0] - cx), double(p->pix_arc[j][1] - cy)), 10,
                    1.5) // whole pixels
            << j;
    // A large moment keeps 0.6 |k My|: My = 20, k = 0.1, r = 1.2 m.
    Point_Load* big = Load(4, 20);
    Calc_Point_Load_Geometry(big);
    EXPECT_NEAR(big->arc[0][0] - 2, 0.7071 * 1.2, 1e-9);
    EXPECT_NEAR(big->arc[0][2], 0.7071 * 1.2, 1e-9);
    Free_Point_Load(big);
    // The head of My > 0 at point 9, of My < 0 at point 0: clearly more blue and black pixels
    // within 8 pixels of that end than of the other, which shows the arc's stroke alone.
    Side_View(0.2);
    auto near = [&](int j) {
        const int x = p->pix_arc[j][0], y = p->pix_arc[j][1];
        return Count_Colour(0x0000FFu, x - 8, y - 8, x + 8, y + 8) +
               Count_Colour(0x000000u, x - 8, y - 8, x + 8, y + 8);
    };
    p->value[4] = 1;
    Calc_Point_Load_Geometry(p);
    Clear_Screen();
    Draw_Point_Load_Symbol(p, 4);
    EXPECT_GT(near(9), near(0) + 10);
    p->value[4] = -1;
    Calc_Point_Load_Geometry(p);
    Clear_Screen();
    Draw_Point_Load_Symbol(p, 4);
    EXPECT_GT(near(0), near(9) + 10);
}

TEST_F(PointLoadView, PlaneModeShowsTheIconBesideThePointWithItsValueLines) {
    Display().s[Disp_Ordinates_First + 0] = 1;
    Point_Load* p = Load(2, 5);
    p->value[3] = -1.5;
    Set_Point_Load_Flags(p);
    char lines[6][40];
    ASSERT_EQ(Point_Load_Value_Lines(p, lines), 2);
    EXPECT_STREQ(lines[0], "PZ=5.00 kN");
    EXPECT_STREQ(lines[1], "MX=-1.50 kNm");
    p->axes = 1;
    Point_Load_Value_Lines(p, lines);
    EXPECT_STREQ(lines[0], "Pt=5.00 kN");
    p->axes = 0;
    point->in_plane = 1;
    point->vx = point->X, point->vy = point->Y;
    Set_View_Mode(2);
    Set_View_Extents(0, -2, 4, 2);
    Fit_View_Scale();
    int x, y;
    World_To_Pixel(point->vx, point->vy, &x, &y);
    Clear_Screen();
    Draw_Plane_Point_Loads();
    // The icon of 16 x 29 centred at (x + 11, y): its arrow in blue, a value line below.
    EXPECT_EQ(plat::Gfx_Pixel(x + 10, y - 10), 0x0000FFu);
    EXPECT_EQ(plat::Gfx_Pixel(x + 11 - 9, y), 0x000050u);
    EXPECT_GT(Count_Colour(0x000000u, x - 40, y + 12, x + 40, y + 30), 10);
    // One pick box for the whole load: (x + 7, y - 8) to (x + 15, y + 8).
    EXPECT_EQ(Pick_Object_At(x + 11, y), 1);
    EXPECT_NE(p->selection[0], nullptr);
    EXPECT_EQ(Count_Selected_Point_Loads(), 1);
    Clear_Screen();
    Draw_Plane_Point_Loads();
    EXPECT_EQ(plat::Gfx_Pixel(x + 10, y - 10), 0xFF0000u);
    Deselect_All_Point_Loads();
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
}

TEST_F(PointLoadView, TreeTextsAndItemsOfTheCurrentLoadCase) {
    Point_Load* p = Load(2, 5);
    p->value[4] = 2;
    Set_Point_Load_Flags(p);
    char text[256];
    Point_Load_Tree_Text(p, text, sizeof text);
    EXPECT_EQ(std::string(text), "... auf Punkt " + std::to_string(Get_Point_Ext_Number(point)) +
                                     ":  PZ=5.00 kN  MY=2.00 kNm ");
    Build_Model_Tree();
    TreeViewItem* folder = Model_Tree_Folder(Tree_Point_Loads);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    Point_Load* other = Load(2, 1);
    other->loadcase = lc->id + 1;
    Rebuild_Point_Load_Tree_Items();
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    // The item's action: every present component selected, then deselected.
    Edit_Point_Load_Image(p, 0);
    EXPECT_EQ(Count_Selected_Point_Loads(), 2);
    EXPECT_NE(getTreeViewItemData(p->tree_item)->flags & Tree_Checked, 0);
    Edit_Point_Load_Image(p, 0);
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
    Select_All_Point_Loads();
    EXPECT_EQ(Count_Selected_Point_Loads(), 2); // the other load case's not
    Deselect_All_Point_Loads();
    Deactivate_Model_Tree();
}

TEST_F(PointLoadView, ThePrintRecordsOfAnArrowCarryItsViewEndsAndHead) {
    Point_Load* p = Load(2, 5);
    Calc_Point_Load_Geometry(p);
    const std::string text = Text_Of([&](FILE* f) { Write_Point_Load_Graphic(f, p, 2); });
    char line[160];
    std::snprintf(line, sizeof line, "1 %f %f %f %f\n", p->view_from[2][0], p->view_from[2][1],
                  p->view_to[2][0], p->view_to[2][1]);
    EXPECT_EQ(text.rfind("6 0.04\n61\n50 0 88 176\n60\n", 0), 0u) << text;
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_NE(text.find("20 55\n18 3 "), std::string::npos);
    // A moment: two heads.
    Point_Load* m = Load(3, 5);
    Calc_Point_Load_Geometry(m);
    const std::string two = Text_Of([&](FILE* f) { Write_Point_Load_Graphic(f, m, 3); });
    size_t heads = 0;
    for (size_t at = two.find("18 3 "); at != std::string::npos; at = two.find("18 3 ", at + 1))
        ++heads;
    EXPECT_EQ(heads, 2u);
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    Point_Load_Extents(lc->id, &x0, &y0, &x1, &y1);
    EXPECT_LE(x0, p->view_to[2][0]);
    EXPECT_GE(y1, std::fmax(p->view_to[2][1], p->view_from[2][1]));
}
