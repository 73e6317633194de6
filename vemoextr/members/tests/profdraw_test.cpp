// Outline polygons and screen drawings of profiles, drawn headless and probed in the PNG.
#include "vemoextr/members/profdraw.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "vemoextr/members/profpoly.h"
#include "vemoextr/members/tests/qimport_fixture.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/lineal.h"

namespace {

using qimptest::I_Outline;

class OutlineDrawing : public SheetTest {
  protected:
    int fill = 0, line = 0, strip = 0, ticks = 0, white = 0;
    void SetUp() override {
        SheetTest::SetUp();
        white = Nearest_RGB_Color(255, 255, 255);
        pxFgc(white);
        pxRect(0, 0, 599, 599);
        fill = Nearest_RGB_Color(255, 0, 0);
        line = Nearest_RGB_Color(0, 0, 255);
        strip = Nearest_RGB_Color(0, 255, 0);
        ticks = Nearest_RGB_Color(0, 0, 0);
        Set_Outline_Colors(fill, line, 0, strip, ticks);
    }
    static uint32_t Rgb(int colour) { return plat::Gfx_Rgb(colour) & 0xFFFFFFu; }
};

TEST(OutlinePolygons, PlateStripsOfAnIWithTheirJointPoints) {
    Profile_Outline* o = I_Outline();
    ASSERT_EQ(Calc_Outline_Polygons(o), 1);
    // Flange half from the tip (5, 0) to the web node (0, 0): the strip 5 x 1 with the joint's
    // corner (0.5, 0.5) and the node itself on its contour.
    const Outline_Line* f = o->lines[0];
    ASSERT_EQ(f->polygonCount, 6);
    double area = 0;
    for (int j = 0; j < f->polygonCount; ++j) {
        const int k = (j + 1) % f->polygonCount;
        area += f->polygonY[j] * f->polygonZ[k] - f->polygonY[k] * f->polygonZ[j];
    }
    // (5 x 1) less the triangle (0,0) (0,0.5) (0.5,0.5) that the web's strip takes: 5 - 0.125.
    EXPECT_NEAR(std::abs(area) / 2, 4.875, 1e-9);
    EXPECT_EQ(o->ymin, -5);
    EXPECT_EQ(o->ymax, 5);
    EXPECT_EQ(o->zmin, -0.5);
    EXPECT_EQ(o->zmax, 20.5);
    EXPECT_EQ(Outline_Seam_Edge(o, 0, 0.5, 0.5, 0, 0), 1);  // ends at the web node
    EXPECT_EQ(Outline_Seam_Edge(o, 0, 5, 0, 5, 0.5), 0);    // the free tip
    EXPECT_EQ(Outline_Seam_Edge(o, 0, 5, 0.5, 0.5, 0.5), 0); // inner face
    // A second computation replaces the polygons.
    ASSERT_EQ(Calc_Outline_Polygons(o), 1);
    EXPECT_EQ(o->lines[0]->polygonCount, 6);
    Free_Profile_Outline(o);
}

TEST_F(OutlineDrawing, IWithoutSeamsAtTheWebJunctions) {
    Profile_Outline* o = I_Outline();
    // Box 400 x 400: scale min(400 / 10, 400 / 21) = 19.05; x = 100 + s (5 - y), y = 100 + s (z + 0.5).
    Draw_Profile_Outline(o, 100, 100, 500, 500);
    Snapshot png(dir + "/i.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(195, 110), Rgb(fill)); // y = 0, z = 0: the seam between the flange halves
    EXPECT_EQ(png.At(195, 116), Rgb(fill)); // the flange-web seam just above the web
    EXPECT_EQ(png.At(100, 110), Rgb(line)); // flange tip y = 5
    EXPECT_EQ(png.At(290, 110), Rgb(line)); // the other tip y = -5 at 100 + 10 s
    EXPECT_EQ(png.At(150, 100), Rgb(line)); // outer face of the upper flange
    EXPECT_EQ(png.At(195, 300), Rgb(fill)); // inside the web
    EXPECT_EQ(png.At(150, 300), Rgb(white));
    EXPECT_EQ(png.At(60, 110), Rgb(white)); // no ruler
    Free_Profile_Outline(o);
}

TEST_F(OutlineDrawing, FlatBarHasAllFourContourEdgesAndTheRuler) {
    Set_Outline_Colors(fill, line, 1, strip, ticks);
    Profile_Outline* o = New_Profile_Outline(2, 1);
    Set_Outline_Node(o, 0, 0, 0);
    Set_Outline_Node(o, 1, 0, 10);
    Set_Outline_Line(o, 0, 0, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0);
    // 2 x 10 in 200 x 200: scale 20; the bar covers x 100..140, y 100..300.
    Draw_Profile_Outline(o, 100, 100, 300, 300);
    Snapshot png(dir + "/flat.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(100, 200), Rgb(line));
    EXPECT_EQ(png.At(140, 200), Rgb(line));
    EXPECT_EQ(png.At(120, 100), Rgb(line));
    EXPECT_EQ(png.At(120, 300), Rgb(line));
    EXPECT_EQ(png.At(120, 200), Rgb(fill));
    EXPECT_EQ(png.At(85, 201), Rgb(strip)); // left ruler strip 80..99
    EXPECT_EQ(Outline_To_Screen_X(1), 100);
    EXPECT_EQ(Outline_To_Screen_Y(5), 200);
    EXPECT_DOUBLE_EQ(Screen_To_Outline_Y(140), -1);
    EXPECT_DOUBLE_EQ(Screen_To_Outline_Z(200), 5);
    Free_Profile_Outline(o);
}

TEST_F(OutlineDrawing, SquareInAWideBoxSitsAtItsLeftEdge) {
    Profile_Outline* o = Create_Hollow_Rect_Outline(10, 10, 1, 1);
    ASSERT_NE(o, nullptr);
    // Extent 11 x 11 in 400 x 200: the height fixes the scale 200 / 11; x runs 100..300.
    Draw_Outline_If_Any(o, 100, 100, 500, 300);
    Snapshot png(dir + "/square.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(100, 200), Rgb(line));
    int rightmost = 0;
    for (int x = 100; x < 600; ++x)
        if (png.At(x, 200) != Rgb(white)) rightmost = x;
    EXPECT_GE(rightmost, 298);
    EXPECT_LE(rightmost, 300);
    EXPECT_EQ(png.At(110, 200), Rgb(fill));  // the wall, 18 pixels thick
    EXPECT_EQ(png.At(200, 200), Rgb(white)); // the hole
    Draw_Outline_If_Any(nullptr, 0, 0, 10, 10);
    Free_Profile_Outline(o);
}

TEST_F(OutlineDrawing, OutlineWithoutExtentDrawsNothing) {
    Profile_Outline* o = New_Profile_Outline(1, 0);
    Set_Outline_Node(o, 0, 1, 1);
    Draw_Profile_Outline(o, 100, 100, 300, 300);
    Snapshot png(dir + "/none.png");
    EXPECT_EQ(png.Count(Rgb(white), 80, 80, 320, 320), 241 * 241);
    Free_Profile_Outline(o);
    Draw_Named_Profile("NO SUCH PROFILE", 0, 0, 100, 100);
}

TEST(OutlineColours, DefaultsAndTheGraphicStyle) {
    const int d = OUTLINE_DEFAULT_COLOR;
    EXPECT_EQ(Set_Outline_Colors(d, d, 1, d, d), 1);
    const Profile_Drawing_Settings* s = Profile_Drawing();
    EXPECT_EQ(s->fill, Nearest_RGB_Color(129, 157, 186));
    EXPECT_EQ(s->line, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(s->rulerStrip, Nearest_RGB_Color(237, 228, 203));
    EXPECT_EQ(s->rulerTicks, Nearest_RGB_Color(168, 137, 57));
    EXPECT_EQ(Set_Outline_Colors(7, d, 0, 9, d), 0);
    EXPECT_EQ(s->fill, 7);
    EXPECT_EQ(s->rulerStrip, 9);
    EXPECT_EQ(s->ruler, 0);
    const Outline_Graphic_Style* g = Outline_Drawing_Style();
    EXPECT_EQ(g->fill[0] * 1000000 + g->fill[1] * 1000 + g->fill[2], 79133162);
    EXPECT_EQ(g->lineCode, 2);
    EXPECT_EQ(g->colourIndex, 0);
    Set_Outline_Graphic_Style(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(g->line[2], 6);
    EXPECT_EQ(g->colourIndex, 8);
    Set_Outline_Graphic_Style(79, 133, 162, 0, 0, 0, 2, 0);
}

} // namespace
