// Outline rings of sections from their wall faces, against the areas of the walls by hand.
#include "vemoextr/members/profdraw.h"
#include "vemoextr/members/profpoly.h"

#include "vemoextr/members/proftab.h"
#include "vemowin/gfx.h"

#include <cairo.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr double PI = 3.14159265358979323846;

int rings_of(const Profile_Outline* o, int mode) {
    EXPECT_EQ(Build_Outline_Chains(o, mode), 2 * o->m);
    return Close_Outline_Rings(o, mode);
}

TEST(OutlineRings, OneStraightWallIsOneRingOfFourCorners) {
    Profile_Outline* o = Create_Flat_Outline(10, 2);
    ASSERT_EQ(rings_of(o, 0), 1);
    const Outline_Group* g = Outline_Groups();
    EXPECT_EQ(g->holes, 0);
    EXPECT_EQ(g->outer->count, 4);
    EXPECT_NEAR(g->area, 20, 1e-9);
    EXPECT_NEAR(Outline_Polygon_Totals()->area, 20, 1e-9);
    EXPECT_NEAR(Outline_Polygon_Totals()->xmin, 0, 1e-9);
    EXPECT_NEAR(Outline_Polygon_Totals()->xmax, 2, 1e-9);
    // The ring's last point lies on its first.
    const Outline_Point* p = g->outer->first;
    while (p->next) p = p->next;
    EXPECT_NEAR(p->x, g->outer->first->x, 1e-9);
    EXPECT_NEAR(p->y, g->outer->first->y, 1e-9);
    Free_Profile_Outline(o);
}

TEST(OutlineRings, ThreeWallsAtANodeJoinAroundIt) {
    // Tee: flange 20 x 2, stem 2 thick up to z = 30; the stem starts on the flange's centre line.
    Profile_Outline* o = Create_Tee_Outline(30, 20, 2, 2);
    ASSERT_EQ(rings_of(o, 0), 1);
    EXPECT_EQ(Outline_Groups()->holes, 0);
    EXPECT_NEAR(Outline_Groups()->area, 20 * 2 + 2 * 28, 1e-6);
    Free_Profile_Outline(o);
}

TEST(OutlineRings, ClosedBoxIsOneGroupWithOneHole) {
    Profile_Outline* o = Create_Hollow_Rect_Outline(20, 10, 1, 1);
    ASSERT_EQ(rings_of(o, 0), 1);
    const Outline_Group* g = Outline_Groups();
    EXPECT_EQ(g->holes, 1);
    ASSERT_NE(g->outer->nextHole, nullptr);
    EXPECT_NEAR(g->outer->area, 200, 1e-6);
    EXPECT_NEAR(g->outer->nextHole->area, -144, 1e-6);
    EXPECT_NEAR(g->area, 56, 1e-6);
    double x = -7, y = -7, s = -7;
    Get_Outline_Point(0, 2, &x, &y, &s);
    EXPECT_EQ(x, -7);
    Get_Outline_Point(0, 1, &x, &y, &s);
    EXPECT_GT(x, 0.9);
    EXPECT_LT(x, 9.1);
    Free_Profile_Outline(o);
}

// Two closed boxes, one standing inside the hole of the other: the inner box's hole lies inside
// both outer rings and belongs to the inner one only.
TEST(OutlineRings, BoxInsideTheHoleOfABoxGivesTwoGroups) {
    Profile_Outline* o = New_Profile_Outline(8, 8);
    const double c[2][2] = {{1, 39}, {11, 29}};
    for (int b = 0; b < 2; ++b) {
        const double lo = c[b][0], hi = c[b][1];
        Set_Outline_Node(o, 4 * b + 0, lo, lo);
        Set_Outline_Node(o, 4 * b + 1, hi, lo);
        Set_Outline_Node(o, 4 * b + 2, hi, hi);
        Set_Outline_Node(o, 4 * b + 3, lo, hi);
        for (int k = 0; k < 4; ++k)
            Set_Outline_Line(o, 4 * b + k, 4 * b + k, 4 * b + (k + 1) % 4, 0, 2, 2, 0, 0, 0, 0, 0, 0);
    }
    ASSERT_EQ(rings_of(o, 0), 2);
    const Outline_Group* g = Outline_Groups();
    const double net1 = 40 * 40 - 36 * 36, net2 = 20 * 20 - 16 * 16;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(g[k].holes, 1) << k;
        ASSERT_NE(g[k].outer->nextHole, nullptr);
        EXPECT_EQ(g[k].outer->nextHole->nextHole, nullptr);
    }
    EXPECT_NEAR(g[0].area + g[1].area, net1 + net2, 1e-6);
    EXPECT_NEAR(std::max(g[0].area, g[1].area), net1, 1e-6);
    EXPECT_NEAR(Outline_Polygon_Totals()->area, net1 + net2, 1e-6);
    EXPECT_EQ(Outline_Polygon_Totals()->rings, 4);
    Free_Profile_Outline(o);
}

TEST(OutlineRings, ArcsKeepTheirRiseInModeTwo) {
    // Tube of diameter 10 and wall 1: net area π (5² - 4²).
    Profile_Outline* o = Create_Round_Outline(10, 10, 1);
    ASSERT_EQ(rings_of(o, 2), 1);
    const Outline_Group* g = Outline_Groups();
    EXPECT_EQ(g->holes, 1);
    EXPECT_NEAR(g->area, 9 * PI, 1e-6);
    EXPECT_NEAR(g->outer->area, 25 * PI, 1e-6);
    int rises = 0;
    for (const Outline_Point* p = g->outer->first; p; p = p->next) rises += p->s != 0;
    EXPECT_GT(rises, 0);
    // Mode 0: the chords of the arcs alone enclose less.
    ASSERT_EQ(rings_of(o, 0), 1);
    EXPECT_LT(Outline_Groups()->outer->area, 25 * PI);
    EXPECT_GT(Outline_Groups()->outer->area, 25 * PI * 0.9);
    Free_Profile_Outline(o);
}

TEST(OutlineRings, SegmentAreas) {
    EXPECT_NEAR(Arc_Segment_Area(0, 0, 2, 0, 1), -PI / 2, 1e-12);
    EXPECT_NEAR(Arc_Segment_Area(0, 0, 2, 0, -1), PI / 2, 1e-12);
    // Quarter of a circle of radius 1: chord √2, rise 1 - √2/2, segment π/4 - 1/2.
    EXPECT_NEAR(Arc_Segment_Area(1, 0, 0, 1, -(1 - std::sqrt(0.5))), PI / 4 - 0.5, 1e-12);
    // More than a half circle: radius 1, rise 1.5, chord 2√(1 - 0.25).
    const double c = 2 * std::sqrt(0.75);
    EXPECT_NEAR(Arc_Segment_Area(0, 0, c, 0, -1.5), PI - (2 * PI / 3 - c * 0.5) / 2, 1e-9);
    EXPECT_EQ(Arc_Segment_Area(1, 1, 1, 1, 3), 0);
}

TEST(OutlineRings, EllipseJunctionHasACommonTangent) {
    const double a = 3, b = 5;
    double x, y, rb, ra;
    Ellipse_Arc_Junction(a, b, &x, &y, &rb, &ra);
    // Arc 1 centred at (0, a - R1) through (0, a); arc 2 centred at (b - R2, 0) through (b, 0).
    const double R1 = ((a - y) * (a - y) + x * x) / (2 * (a - y));
    const double R2 = (y * y + (b - x) * (b - x)) / (2 * (b - x));
    // Common tangent: the point and both centres on one line.
    const double cross = (x - 0) * (0 - (a - R1)) - (y - (a - R1)) * ((b - R2) - 0);
    EXPECT_NEAR(cross, 0, 1e-9);
    EXPECT_NEAR(y, a / b * std::sqrt(b * b - x * x), 1e-12);
    EXPECT_NEAR(rb, b - x, 1e-12);
    EXPECT_NEAR(ra, a - y, 1e-12);
}

} // namespace

namespace {

// The chain from the generated manager table: record, outline with its root radii, rings. The
// ring's area is the tabulated area of the section, fillets included.
TEST(OutlineRings, ManagerRecordOfTheGeneratedTableGivesItsArea) {
    std::string pattern = testing::TempDir() + "profpoly_data_XXXXXX";
    const std::string data = mkdtemp(pattern.data());
    ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
    setenv("DATA", data.c_str(), 1);
    const Manager_Profile* m = Find_Manager_Profile("IPE200"); // kept in the process list
    ASSERT_NE(m, nullptr);
    Profile_Outline* o = Create_Manager_Outline(m);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(rings_of(o, 1), 1);
    EXPECT_EQ(Outline_Groups()->holes, 0);
    EXPECT_NEAR(Outline_Groups()->area, 28.48, 0.03);
    const Outline_Totals* t = Outline_Polygon_Totals();
    EXPECT_NEAR(t->xmax - t->xmin, 10, 1e-6);
    EXPECT_NEAR(t->ymax - t->ymin, 20, 1e-6);
    // The chain table is printed before the rings are closed.
    ASSERT_EQ(Build_Outline_Chains(o, 0), 10);
    testing::internal::CaptureStdout();
    Print_Outline_Chains();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind(std::string(57, '-') + "\nTMP POLY 0:\n    ( 0) -> ", 0), 0u) << out;
    Close_Outline_Rings(o, 0);
    Free_Profile_Outline(o);
}

} // namespace

namespace {

// Bar previews drawn headless into the frame buffer: probes of the fill, the outline and the
// ruler strip.
class BarPreview : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        Init_Grafik_Mode();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, 599, 599);
        fill = Nearest_RGB_Color(255, 0, 0);
        line = Nearest_RGB_Color(0, 0, 255);
        strip = Nearest_RGB_Color(0, 255, 0);
        ticks = Nearest_RGB_Color(0, 0, 0);
        Set_Outline_Colors(fill, line, 1, strip, ticks);
    }
    void TearDown() override { Exit_Grafik_Mode(); }
    static Manager_Profile bar(char shape, float a, float b) {
        Manager_Profile m{};
        m.shape = shape;
        m.values[0] = a;
        m.values[1] = b;
        return m;
    }
    int fill = 0, line = 0, strip = 0, ticks = 0;
};

TEST_F(BarPreview, FlatBarWithRuler) {
    const Manager_Profile m = bar('F', 100, 10); // width 100 vertical, thickness 10 across
    Draw_Bar_Preview(&m, 100, 100, 300, 300);  // scale min(200/10, 200/100) = 2
    EXPECT_EQ(plat::Gfx_Pixel(110, 200), plat::Gfx_Rgb(fill));
    EXPECT_EQ(plat::Gfx_Pixel(100, 200), plat::Gfx_Rgb(line));
    EXPECT_EQ(plat::Gfx_Pixel(120, 200), plat::Gfx_Rgb(line));
    EXPECT_EQ(plat::Gfx_Pixel(150, 200), plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255)));
    EXPECT_EQ(plat::Gfx_Pixel(85, 201), plat::Gfx_Rgb(strip)); // left ruler strip, 80..99
    int tickPixels = 0;
    for (int y = 100; y <= 300; ++y) tickPixels += plat::Gfx_Pixel(98, y) == plat::Gfx_Rgb(ticks);
    EXPECT_GT(tickPixels, 5);
    // The same probes in the PNG of the frame.
    const std::string png = "/tmp/barpreview_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(plat::Gfx_Write_Png(png));
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(img), CAIRO_STATUS_SUCCESS);
    const int stride = cairo_image_surface_get_stride(img) / 4;
    const uint32_t* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(img));
    EXPECT_EQ(px[200 * stride + 110] & 0xFFFFFF, plat::Gfx_Rgb(fill) & 0xFFFFFF);
    EXPECT_EQ(px[200 * stride + 100] & 0xFFFFFF, plat::Gfx_Rgb(line) & 0xFFFFFF);
    EXPECT_EQ(px[201 * stride + 85] & 0xFFFFFF, plat::Gfx_Rgb(strip) & 0xFFFFFF);
    cairo_surface_destroy(img);
    std::remove(png.c_str());
    // The mapping runs the thickness from right to left and back.
    EXPECT_EQ(Bar_To_Screen_X(10), 100);
    EXPECT_EQ(Bar_To_Screen_X(0), 120);
    EXPECT_NEAR(Screen_To_Bar_X(Bar_To_Screen_X(4)), 4, 1e-9);
    EXPECT_NEAR(Screen_To_Bar_Y(Bar_To_Screen_Y(50)), 50, 1e-9);
}

TEST_F(BarPreview, RoundBarIsASixtyGon) {
    Set_Outline_Colors(fill, line, 0, strip, ticks);
    const Manager_Profile m = bar('O', 50, 0);
    Draw_Bar_Preview(&m, 100, 100, 300, 300); // scale 4: radius 100 about (200, 200)
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(plat::Gfx_Pixel(200, 200), plat::Gfx_Rgb(fill));
    EXPECT_EQ(plat::Gfx_Pixel(110, 110), white); // corner of the box, outside the circle
    EXPECT_EQ(plat::Gfx_Pixel(85, 200), white);  // no ruler
    int outline = 0;
    for (int x = 95; x <= 105; ++x) outline += plat::Gfx_Pixel(x, 200) == plat::Gfx_Rgb(line);
    EXPECT_GT(outline, 0);
    const Manager_Profile other = bar('D', 50, 50);
    Draw_Bar_Preview(&other, 400, 400, 500, 500);
    EXPECT_EQ(plat::Gfx_Pixel(450, 450), white);
}

} // namespace
