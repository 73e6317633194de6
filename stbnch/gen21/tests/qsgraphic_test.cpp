/*
 * Builds small sections by hand, prints them as drawing text and compares that text, or the
 * rendered page, with values worked out from the geometry. Section collects nodes, edges and
 * groups in metres, and Print returns what the printer wrote to a captured stream. The first group
 * added sets the extent of the drawing, so an outline or circle has to come before bars and faces.
 * From that extent follow the step, the window and the size number in the header, and then the
 * coordinates, which run against y and z from a reference point.
 */
#include "stbnch/gen21/qsgraphic.h"

#include "vemoextr/sections/xdarize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "itools/tests/oli_capture.h"

namespace {

// Owns the section and puts every node, edge and group it makes into it. All groups share the one
// built-in line, since the drawing tests look at geometry only.
struct Section {
    Querschnitt* q = New_Querschnitt(1, 0);
    Spannungsdehnungslinie* line = Get_Builtin_Line(0);
    ~Section() { Release_Querschnitt(q); }
    Querschnittsknoten* Node(double y, double z) {
        Querschnittsknoten* n = New_Querschnittsknoten(0, y, z);
        Add_Querschnittsknoten(q, n);
        return n;
    }
    Querschnittskante* Edge(Querschnittsknoten* a, Querschnittsknoten* b) {
        Querschnittskante* e = New_Querschnittskante(0, a, b, 0.0);
        Add_Querschnittskante(q, e);
        return e;
    }
    // Rectangle from (0, 0) to (b, h) as an outline group, corners counter-clockwise.
    void Rectangle(double b, double h) {
        // Neighbouring edges share their corner nodes, and the modulo leads the fourth edge back
        // to n[0], which closes the outline.
        Querschnittsknoten* n[4] = {Node(0, 0), Node(b, 0), Node(b, h), Node(0, h)};
        Querschnittsgruppe* g = New_Area_Group(0, line);
        for (int i = 0; i < 4; ++i) Add_Edge_To_Area_Group(g, Edge(n[i], n[(i + 1) % 4]));
        Add_Querschnittsgruppe(q, g);
    }
    // Call this after an outline: a bar group that comes first leaves the drawing empty.
    void Bars(std::initializer_list<std::pair<double, double>> at) {
        Querschnittsgruppe* g = New_Point_Group(0, line);
        for (auto [y, z] : at) Add_To_Point_Group(g, Node(y, z), 0.0002);
        Add_Querschnittsgruppe(q, g);
    }
    void Face(double y1, double z1, double y2, double z2) {
        Querschnittsgruppe* g = New_Line_Group(0, line);
        Add_To_Line_Group(g, Edge(Node(y1, z1), Node(y2, z2)), 0.0005);
        Add_Querschnittsgruppe(q, g);
    }
};

// The three switches turn on the drawing of holes, bars and face reinforcement, in that order.
std::string Print(Section& s, int holes, int bars, int edges, const char* title) {
    Capture cap;
    Print_Querschnitt_Graphic(cap.f, s.q, holes, bars, edges, 0, title);
    return cap.Text();
}

TEST(SectionGraphic, RectangleWithBarsAsTheListText) {
    Section s;
    s.Rectangle(0.3, 0.5);
    s.Bars({{0.05, 0.05}, {0.25, 0.05}});
    const std::string text = Print(s, 0, 1, 0, "Querschnitt 1");
    // step = max(30/16, 50 * 0.2) = 10 cm; nx = 4, ny = 6; size = 24 * 1743.75... = 41850;
    // reference point (35, 55): the node (0.05, 0.05) is drawn at (30, 50).
    const std::string golden =
        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Querschnitt 1\n#END_OF_TEXT\n"
        "\n#SETYPOS\n256 -0.8\n"
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n 41850\n 0.0 40.0 0.0 60.0\n"
        " 6 0.02\n 20 20\n 21 1\n 18 4\n 35.0 55.0\n 5.0 55.0\n 5.0 5.0\n 35.0 5.0\n"
        " 19 29.7 50.0 30.3 50.0 0.3\n 19 29.7 50.0 30.3 50.0 -0.3\n"
        " 19 9.7 50.0 10.3 50.0 0.3\n 19 9.7 50.0 10.3 50.0 -0.3\n"
        "-1\n";
    EXPECT_EQ(text, golden);
    // Pen width 0.05 belongs to the face reinforcement, so it must be missing while that switch is
    // 0.
    EXPECT_EQ(text.find(" 6 0.05"), std::string::npos);
    Expect_Renders(text, "rectangle");
}

TEST(SectionGraphic, ExtentFollowsTheWidthWithoutRounding) {
    Section s;
    s.Rectangle(0.35, 0.5);
    // The step is 50 * 0.2 = 10 cm, from the larger side. The size number is cut to a whole
    // number, 47081.3 to 47081.
    const std::string text = Print(s, 0, 0, 0, "b = 35 cm");
    // nx = 35/10 + 1 = 4.5, ny = 6: size 27 * 1743.75 = 47081, extent 45.0 x 60.0.
    EXPECT_NE(text.find(" 47081\n 0.0 45.0 0.0 60.0\n"), std::string::npos) << text;
}

// On the page the size number 41850 is the drawing's area in dots of 300 per inch, divided by
// 8: 41850 * 8 / (300 / 2.54)^2 = 24.0 cm^2 for the window of 40 x 60 units, 0.1 cm a unit.
// The concrete of 30 x 50 cm, from 5 to 35 units, stands 3.0 x 5.0 cm large, 0.5 cm right of
// the text area's edge at 2.5 cm.
TEST(SectionGraphic, RectangleOnThePageAtItsSize) {
    // The page is measured in pixels, which needs the external converter; without it the test is
    // skipped instead of failing.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    Section s;
    s.Rectangle(0.3, 0.5);
    const std::string text = Print(s, 0, 0, 0, "x");
    ASSERT_NE(text.find(" 41850\n 0.0 40.0 0.0 60.0\n"), std::string::npos) << text;
    EXPECT_NEAR(41850 * 8 / std::pow(300 / 2.54, 2) / (40 * 60), 0.1 * 0.1, 1e-5);
    const Page_Image page = Render_Page_Image(text, "section_size");
    ASSERT_GT(page.w, 0);
    // Right of the title's one letter, above the page number.
    const double px = Page_Image::kPixelsPerCm;
    const Page_Image::Box across = page.Ink(2.8, 21, 0, 25);
    ASSERT_GE(across.left, 0);
    EXPECT_NEAR(across.left / px, 3.0, 0.05);
    // Both pixel bounds belong to the ink, hence the + 1 for the width.
    EXPECT_NEAR((across.right + 1 - across.left) / px, 3.0, 0.06);
    // The strip from 3.2 to 5.8 cm lies inside the concrete, which spans 3.0 to 6.0 cm, so it
    // leaves out the vertical sides and measures between the top and bottom edges.
    const Page_Image::Box down = page.Ink(3.2, 5.8, 0, 25);
    ASSERT_GE(down.top, 0);
    EXPECT_NEAR((down.bottom + 1 - down.top) / px, 5.0, 0.06);
}

TEST(SectionGraphic, FaceReinforcementAndHoles) {
    Section s;
    s.Rectangle(0.4, 0.4);
    // The negative radius makes the circle a hole.
    Querschnittsgruppe* hole = New_Circle_Group(0, s.line, s.Node(0.2, 0.2), -0.1);
    Add_Querschnittsgruppe(s.q, hole);
    s.Face(0.05, 0.05, 0.35, 0.05);
    const std::string text = Print(s, 1, 0, 1, "Hohlquerschnitt");
    // step = max(40/16, 40 * 0.2) = 8; reference (44, 44).
    EXPECT_NE(text.find(" 6 0.03\n 20 0\n 21 1\n 18 32\n"), std::string::npos);
    // Coordinates are subtracted from the reference point: 44 - 5 = 39 and 44 - 35 = 9.
    EXPECT_NE(text.find(" 6 0.05\n20 0\n 21 1\n 1 39.0 39.0 9.0 39.0\n-1\n"), std::string::npos)
        << text;
    // First corner of the hole: centre minus the equal-area radius along y.
    const double phi = 2 * M_PI / 32, rr = 10 * std::sqrt(phi / std::sin(phi));
    char first[64];
    std::snprintf(first, sizeof first, " 18 32\n %.1f %.1f\n", 44 - (20 - rr), 24.0);
    EXPECT_NE(text.find(first), std::string::npos) << first;
    Expect_Renders(text, "hole");
}

TEST(SectionGraphic, CircleSpansItsEqualAreaPolygon) {
    Section s;
    Querschnittsgruppe* c = New_Circle_Group(0, s.line, s.Node(0, 0), 0.25);
    Add_Querschnittsgruppe(s.q, c);
    const std::string text = Print(s, 0, 0, 0, "Kreis");
    const double phi = 2 * M_PI / 32, rr = 25 * std::sqrt(phi / std::sin(phi));
    // Width and height are both 2 rr, so n is 6. The window becomes 60.2 and not the 60.0 that the
    // plain radius of 25 would give, which tells the two apart in the text.
    const double step = 2 * rr * 0.2, n = 2 * rr / step + 1;
    char head[96];
    std::snprintf(head, sizeof head, " %d\n 0.0 %.1f 0.0 %.1f\n", int(n * n * 1743.7534875069746),
                  n * step, n * step);
    EXPECT_NE(text.find(head), std::string::npos) << text;
    EXPECT_NE(text.find(" 18 32\n"), std::string::npos);
    Expect_Renders(text, "circle");
}

TEST(SectionGraphic, BarGroupFirstGivesAnEmptyDrawing) {
    Section s;
    s.Bars({{0.1, 0.1}});
    const std::string text = Print(s, 0, 0, 0, "leer");
    // The header and the end mark are still written, with size and window 0, so the text stays
    // complete.
    EXPECT_NE(text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n 0\n 0.0 0.0 0.0 0.0\n-1\n"),
              std::string::npos)
        << text;
    Capture cap;
    // A null stream or a null section makes the call return without output.
    Print_Querschnitt_Graphic(nullptr, s.q, 0, 0, 0, 0, "x");
    Print_Querschnitt_Graphic(cap.f, nullptr, 0, 0, 0, 0, "x");
    EXPECT_EQ(cap.Text(), "");
}

} // namespace
