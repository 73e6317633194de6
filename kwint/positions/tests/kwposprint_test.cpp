// The position chapters of the system print list: the square plate's chapter against the
// text worked out by hand, the boundary rows, the reinforcement tables and their cut names, the
// height of a very wide plane's plan, folded plates' sketch and plan side by side or not, and
// the chapter rendered by the list printer with its plan probed by pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareaprint.h"
#include "kwint/modelling/kwmeshgen.h"
#include "vemoextr/dialog/viewarea.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/kwpsupport.h"
#include "kwint/positions/kwposprint.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemowin/gfx.h"

namespace {

class PositionPrint : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        Set_System_Oli_Presets();
        System_List_Counter(0) = 1;
        System_List_Counter(1) = 3;
        System_List_Counter(2) = 0;
        std::snprintf(deck->name, sizeof deck->name, "%-21s", "Decke");
        deck->xmin = -1, deck->ymin = -1, deck->xmax = 5, deck->ymax = 5;
    }
    static void Name(Model_Area* a, const char* name) {
        std::snprintf(a->name, sizeof a->name, "%-32s", name);
    }
    template <class F> std::string Printed(F f) {
        FILE* file = std::fopen("print.txt", "wb");
        f(file);
        std::fclose(file);
        return Geo_Read_Text("print.txt");
    }
    // The square plate: points 1 .. 4 at (0, 0), (4, 0), (4, 4), (0, 4), lines 1 .. 4 from each
    // corner to the next, walked forwards.
    Model_Area* Square() {
        Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        Name(a, "Platte");
        return a;
    }
    static std::string Between(const std::string& text, const std::string& from,
                               const std::string& to) {
        const size_t a = text.find(from);
        if (a == std::string::npos) return "";
        const size_t b = text.find(to, a + from.size());
        return text.substr(a, b == std::string::npos ? std::string::npos : b + to.size() - a);
    }
};

// Only the boundary table: the heading with the counters 1.3 of the list and the position as the
// third level; the four entries of the chain in one row, each line with the point it is entered
// at and the one it is left at (lines 1 .. 4 drawn from corner k to corner k + 1, walked
// forwards).
TEST_F(PositionPrint, TheSquarePlatesBoundaryTableIsTheChainInOneRow) {
    Model_Area* a = Square();
    for (int f = 14; f <= 26; ++f)
        Oli_Props().field[f] = 0;
    Oli_Props().field[22] = 1;
    const std::string text = Printed(Print_Area_Definitions);
    EXPECT_NE(text.find("\xCE@1.3.1 Fl\x84" "chenposition " + std::to_string(a->ext_number) +
                        ": Platte"),
              std::string::npos)
        << text;
    // The numbers of the corner points, found by their coordinates.
    const int c1 = Point_At(0, 0)->number, c2 = Point_At(4, 0)->number, c3 = Point_At(4, 4)->number,
              c4 = Point_At(0, 4)->number;
    const std::string entry = "  \xCE" "b\xCE(\xCEu";
    auto e = [&](int line, int from, int to) {
        char t[64];
        std::snprintf(t, sizeof t, "%5d\xCE)\xCEr %5d %5d", line, from, to);
        return entry + t;
    };
    const std::string expected =
        "#SHOWTABLE\n 1 0 1\n Fl\x84" "chendefinitionen\n"
        " Linien in fl\x84" "chenumfahrender Reihenfolge (zeilenweise) mit Angabe der Orientierung "
        "( von Knoten - nach Knoten)\n"
        " 1 0 -1 -1 10\n 1.7 7.3 20.7 26.3 39.7 45.3 58.7 64.3 77.7 83.3\n"
        "   Linie  von - nach  Linie  von - nach  Linie  von - nach  Linie  von - nach  Linie  von "
        "- nach\n"
        " \xCE{\xCER0xf00}  \xCE" "bPositionsrand der Position " + std::to_string(a->ext_number) +
        ": Platte\xCEr\n" + e(1, c1, c2) + e(2, c2, c3) + e(3, c3, c4) + e(4, c4, c1) +
        "\n#END_OF_TEXT\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_EQ(System_List_Counter(2), 1);
}

// Seven entries: a row of five, then a row of two; the load areas of a load case use the rows.
TEST_F(PositionPrint, ABoundaryOfSevenEntriesPrintsRowsOfFiveAndTwo) {
    Model_Area* a = Polygon_Area(Area_Load_Area, {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}, {2, 4}, {0, 4}});
    Name(a, "Last");
    a->has_loads = 1;
    a->load_case = 0;
    const std::string text = Printed([](FILE* f) { Print_Load_Area_Boundaries(f, 0); });
    const std::string rows = Between(text, "Ebene \xCE" "bDecke\xCEr\n", "#END_OF_TEXT\n");
    ASSERT_FALSE(rows.empty()) << text;
    const std::vector<std::string> lines = Lines_Of(rows);
    ASSERT_EQ(lines.size(), 4u) << rows; // head, five entries, two entries, end
    const std::string entry = "  \xCE" "b\xCE(\xCEu";
    auto count = [&](const std::string& l) {
        int n = 0;
        for (size_t p = 0; (p = l.find(entry, p)) != std::string::npos; p += entry.size())
            ++n;
        return n;
    };
    EXPECT_EQ(count(lines[1]), 5);
    EXPECT_EQ(count(lines[2]), 2);
    // A load area without loads, or of another load case, is not listed: no table at all.
    a->has_loads = 0;
    EXPECT_EQ(Printed([](FILE* f) { Print_Load_Area_Boundaries(f, 0); }), "");
}

// The reinforcement tables: the name cell " %d: %s" cut to 23 characters with "..." over the
// characters 20 to 22 when they are not blank; thickness and bedding rows; the additions.
TEST_F(PositionPrint, ReinforcementTablesCutLongNames) {
    Model_Area* p = Square();
    for (int f = 14; f <= 26; ++f)
        Oli_Props().field[f] = 0;
    Oli_Props().field[24] = 1;
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    Name(r, "Verstaerkung am Rand Nord");
    r->owner = p;
    r->ext_number = 7;
    if (!r->material) r->material = New_Area_Material();
    r->material->grade = 1;             // its own thickness
    r->material->thickness = 30;
    r->material->thickness_point[0] = 1; // added to the position's
    r->material->bedding = 1;
    r->material->subgrade_modulus = 20000;
    r->material->thickness_point[1] = 0; // replaces the position's
    r->material->additions = 1;
    r->material->additional_reinforcement[0] = 2.5;
    r->material->additional_reinforcement[3] = 1.13;
    const std::string text = Printed(Print_Area_Definitions);
    // " 7: Verstaerkung am Rand Nord" is 29 characters: characters 0 .. 19 " 7: Verstaerkung am "
    // stay, 20 .. 22 ("Ran") become "...".
    const std::string cell = " 7: Verstaerkung am ...";
    ASSERT_EQ(cell.size(), 23u);
    EXPECT_NE(text.find("\n" + cell + "    30.00         -       addieren\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n" + cell + "      -        20000.00   ersetzen\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n" + cell + "      2.50       0.00       0.00       1.13\n"),
              std::string::npos)
        << text;
    // A short name is padded to the 23 characters.
    Name(r, "Rand");
    const std::string again = Printed(Print_Area_Definitions);
    EXPECT_NE(again.find("\n 7: Rand" + std::string(15, ' ') + "    30.00"), std::string::npos) << again;
}

// The plan's height: h2 x 160000 x s, h2 = 4 x 1.7 / 7 of the preset size 4; s = 2.9 / a for an
// aspect a above 2.9: a = 5.8 gives s = 0.5.
TEST_F(PositionPrint, AVeryWidePlaneHalvesThePlansHeight) {
    Model_Area* a = Square();
    Activate_Area_Plane(a);
    const double h2 = 4 * 1.7 / 7;
    deck->xmin = 0, deck->xmax = 4, deck->ymin = 0, deck->ymax = 4;
    std::string text = Printed([&](FILE* f) { Write_Position_Graphic(f, a); });
    EXPECT_NE(text.find("\n0 0 0\n" + std::to_string(int(h2 * 160000)) + "\n"), std::string::npos)
        << text;
    deck->xmin = 0, deck->xmax = 5.8, deck->ymin = 0, deck->ymax = 1;
    text = Printed([&](FILE* f) { Write_Position_Graphic(f, a); });
    EXPECT_NE(text.find("\n0 0 0\n" + std::to_string(int(h2 * 160000 * 0.5)) + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" 0.000000 5.800000 1.000000 0.000000\n"), std::string::npos) << text;
}

// The plan: the outline filled in the plane's colour, the opening, the overlapping
// reinforcement, the lines (boundary wide), the node masks of the points of the position and
// the plane's axes symbol at the range's corner.
TEST_F(PositionPrint, ThePlanHoldsOutlineOpeningReinforcementLinesAndMasks) {
    Model_Area* a = Square();
    Model_Area* o = Polygon_Area(Area_Opening, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}});
    o->owner = a;
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{2.5, 2.5}, {3.5, 2.5}, {3.5, 3.5}, {2.5, 3.5}});
    r->owner = a;
    deck->hatch.colour = Nearest_Color_Index(255, 0, 0);
    int red, green, blue;
    pxQCR(deck->hatch.colour, &red, &green, &blue);
    for (int f = 14; f <= 26; ++f)
        Oli_Props().field[f] = 0;
    Oli_Props().field[16] = 1;
    const std::string text = Printed(Print_Area_Definitions);
    const std::string colour = "50 " + std::to_string(red) + " " + std::to_string(green) + " " +
                               std::to_string(blue) + "\n";
    // The vertices are the exit points of the chain's entries, from the first line's end on.
    EXPECT_NE(text.find("61\n" + colour + "20 11\n59\n20 11\n60\n18 4\n 4.000 0.000\n 4.000 4.000\n"
                        " 0.000 4.000\n 0.000 0.000\n61\n50 0 0 0\n60\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("20 0\n18 4\n 1.500 0.500\n"), std::string::npos) << text;
    EXPECT_NE(text.find("61\n" + colour + "60\n20 4\n18 4\n 3.500 2.500\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("6 0.04\n1 0.000000 0.000000 4.000000 0.000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("34 4.000000 4.000000 Global_Node_Mask\n"), std::string::npos) << text;
    EXPECT_NE(text.find("27 -1.000 -1.000 %FONT%\\PLANE_CS.OCM\n0\n"), std::string::npos) << text;
    // The list printer draws it without a problem; the plan's fill shows the plane's colour.
    const std::string list = dir + "/PLAN.OLI";
    Geo_Write_Text(list, text);
    const std::string font = std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols";
    const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    const std::string run = "VEMO_FONT=" + font + " " + prog;
    EXPECT_EQ(std::system((run + " " + list + " " + dir + "/PLAN.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    ASSERT_EQ(std::system((run + " --page 1 " + list + " " + dir + "/PLAN.png > out.log 2>&1").c_str()),
              0)
        << Geo_Read_Text("out.log");
    Snapshot page(dir + "/PLAN.png", Snapshot::ReadPng{});
    ASSERT_TRUE(page.Ok());
    const uint32_t rgb = (uint32_t(red) << 16) | (uint32_t(green) << 8) | uint32_t(blue);
    EXPECT_GT(page.Count(rgb, 0, 0, 629, 890), 50);
    // The box of the plane's colour is the outline of 4 x 4 m (y running down the page, as in
    // the plane view); the opening (0.5 .. 1.5 m) holds none of it, the reinforcement
    // (2.5 .. 3.5 m) is filled with it.
    // A hatch line is smoothed into its neighbours: a pixel of a clearly red hue counts.
    auto reddish = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
        return r > 200 && r - g > 40 && r - b > 40;
    };
    int left = 630, right = -1, top = 891, bottom = -1;
    for (int y = 0; y < 891; ++y)
        for (int x = 0; x < 630; ++x)
            if (reddish(x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    ASSERT_GT(right - left, 60);
    ASSERT_GT(bottom - top, 60);
    EXPECT_NEAR(double(right - left) / (bottom - top), 1.0, 0.05);
    // The plan's size number is its area on the page in dots of 300 per inch, divided by 8, for
    // its window: the outline of 4 m is 4 s cm wide, 30 pixels a cm (across; its fill's hatch
    // runs across, so that its rows end up to a hatch step inside the outline).
    const size_t head = text.find("#SHOWGRAFIC\n0 1 0\n");
    ASSERT_NE(head, std::string::npos);
    const size_t numbers = text.find("\n0 0 0\n", head);
    ASSERT_NE(numbers, std::string::npos);
    int size = 0;
    double wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + numbers + 7, "%d %lf %lf %lf %lf", &size, &wx0, &wx1, &wy0, &wy1), 5);
    const double s = std::sqrt(size * 8 / std::pow(300 / 2.54, 2) / std::fabs((wx1 - wx0) * (wy1 - wy0)));
    EXPECT_NEAR((right - left + 1) / 30.0, 4 * s, 0.07);
    auto box = [&](double fx0, double fx1, double fy0, double fy1) {
        const int x0 = left + int(fx0 * (right - left)), x1 = left + int(fx1 * (right - left));
        const int y0 = top + int(fy0 * (bottom - top)), y1 = top + int(fy1 * (bottom - top));
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += reddish(x, y);
        return double(n) / ((x1 - x0 + 1) * (y1 - y0 + 1));
    };
    EXPECT_EQ(box(0.16, 0.34, 0.16, 0.34), 0.0);
    EXPECT_GT(box(0.66, 0.84, 0.66, 0.84), 0.9);
    EXPECT_LT(box(0.4, 0.6, 0.4, 0.6), 0.6); // the position's own field is hatched, not filled
    EXPECT_GT(box(0.4, 0.6, 0.4, 0.6), 0.05);
}

// The plan is drawn as the plane view shows the plane: its window (xmin, xmax, ymax, ymin) runs
// the local y down the page, as plane editing runs it down the screen. An opening near the
// corner (4, 0) stands where the plane view puts it and not at its mirror image across x.
TEST_F(PositionPrint, ThePlanShowsThePlaneTheWayThePlaneViewDoes) {
    Model_Area* a = Square();
    Model_Area* o = Polygon_Area(Area_Opening, {{3.0, 0.2}, {3.8, 0.2}, {3.8, 1.0}, {3.0, 1.0}});
    o->owner = a;
    deck->hatch.colour = Nearest_Color_Index(255, 0, 0);
    for (int f = 14; f <= 26; ++f)
        Oli_Props().field[f] = 0;
    Oli_Props().field[16] = 1;
    const std::string text = Printed(Print_Area_Definitions);
    const std::string list = dir + "/PLAN.OLI";
    Geo_Write_Text(list, text);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    ASSERT_EQ(std::system((run + " --page 1 " + list + " " + dir + "/PLAN.png > out.log 2>&1").c_str()),
              0)
        << Geo_Read_Text("out.log");
    Snapshot page(dir + "/PLAN.png", Snapshot::ReadPng{});
    ASSERT_TRUE(page.Ok());
    // Where the plane view puts the opening's middle inside the square, as fractions of the
    // square's box on the screen.
    Activate_Plane(deck, 0);
    Set_View_Mode(2);
    View_Window& v = View_Win();
    v.Z = 1, v.S = 50, v.cx = 0, v.cy = 0, v.ox = 200, v.oy = 200;
    Mark_Points_In_Plane(0, 0, 1, 0, 0.005);
    Global_To_Plane_Points();
    int sx0 = 1 << 30, sx1 = -(1 << 30), sy0 = 1 << 30, sy1 = -(1 << 30);
    double ox = 0, oy = 0;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        int px = 0, py = 0;
        World_To_Pixel(p->vx, p->vy, &px, &py);
        if (p->X == 0 || p->X == 4) {
            sx0 = std::min(sx0, px), sx1 = std::max(sx1, px);
            sy0 = std::min(sy0, py), sy1 = std::max(sy1, py);
        } else {
            ox += px / 4.0, oy += py / 4.0;
        }
    }
    ASSERT_GT(sx1 - sx0, 100);
    const double fx = (ox - sx0) / (sx1 - sx0), fy = (oy - sy0) / (sy1 - sy0);
    EXPECT_NEAR(fx, 0.85, 0.01);
    EXPECT_NEAR(std::min(fy, 1 - fy), 0.15, 0.01); // near an edge in y, whichever way it runs
    // The same place on the page: the hatch of the plane's colour stops there.
    auto reddish = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
        return r > 200 && r - g > 40 && r - b > 40;
    };
    int left = 630, right = -1, top = 891, bottom = -1;
    for (int y = 0; y < 891; ++y)
        for (int x = 0; x < 630; ++x)
            if (reddish(x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    ASSERT_GT(right - left, 60);
    auto share = [&](double cx, double cy) { // around (cx, cy) of the box, +- 0.06
        const int x0 = left + int((cx - 0.06) * (right - left)), x1 = left + int((cx + 0.06) * (right - left));
        const int y0 = top + int((cy - 0.06) * (bottom - top)), y1 = top + int((cy + 0.06) * (bottom - top));
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += reddish(x, y);
        return double(n) / ((x1 - x0 + 1) * (y1 - y0 + 1));
    };
    EXPECT_EQ(share(fx, fy), 0.0);
    EXPECT_GT(share(fx, 1 - fy), 0.05);
    EXPECT_GT(share(1 - fx, fy), 0.05);
}

// A folded plate's wall in the plane Y = 0: its local y is global Z (down), so the plan hangs as
// the wall stands, with Z down the page. An opening high up in the wall (Z from -2.8 to -2.0 of a
// wall from Z = 0 to -3) near its right end stands at the top right of the plan.
TEST_F(PositionPrint, AFoldedPlatesWallIsPlannedWithZDownThePage) {
    Application(105);
    Set_System_Oli_Presets();
    Model_Plane* wall = New_Plane();
    wall->a = 0, wall->b = 1, wall->c = 0, wall->d = 0, wall->sign = 1, wall->snap = 0.005;
    std::snprintf(wall->name, sizeof wall->name, "%-21s", "Wand");
    wall->xmin = -1, wall->xmax = 5, wall->ymin = -4, wall->ymax = 1;
    wall->hatch.colour = Nearest_Color_Index(255, 0, 0);
    auto polygon = [&](int kind, std::initializer_list<std::pair<double, double>> xz) {
        const std::vector<std::pair<double, double>> c(xz);
        std::vector<Model_Point*> p;
        for (const auto& [x, z] : c) p.push_back(Create_Point(x, 0, z));
        Model_Area* a = New_Area(kind);
        a->plane = wall;
        for (size_t k = 0; k < p.size(); ++k) {
            Model_Line* l = Create_Line_Between_Points(p[k], p[(k + 1) % p.size()]);
            Append_Area_Boundary_Line(a, l, 0);
            Add_Line_Use_Count(l, 1);
        }
        return a;
    };
    Model_Area* a = polygon(Area_Position, {{0, 0}, {4, 0}, {4, -3}, {0, -3}});
    Name(a, "Wand");
    Model_Area* o = polygon(Area_Opening, {{3.0, -2.0}, {3.8, -2.0}, {3.8, -2.8}, {3.0, -2.8}});
    o->owner = a;
    for (int f = 14; f <= 26; ++f)
        Oli_Props().field[f] = 0;
    Oli_Props().field[16] = 1;
    const std::string text = Printed(Print_Area_Definitions);
    // The window over the plane's range, ymax before ymin; the outline in local x and y = Z.
    EXPECT_NE(text.find("\n -1.000000 5.000000 1.000000 -4.000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 4.000 -3.000\n"), std::string::npos) << text;
    Geo_Write_Text(dir + "/WALL.OLI", text);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    ASSERT_EQ(std::system((run + " --page 1 " + dir + "/WALL.OLI " + dir + "/WALL.png > out.log 2>&1").c_str()),
              0)
        << Geo_Read_Text("out.log");
    Snapshot page(dir + "/WALL.png", Snapshot::ReadPng{});
    ASSERT_TRUE(page.Ok());
    auto reddish = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
        return r > 200 && r - g > 40 && r - b > 40;
    };
    int left = 630, right = -1, top = 891, bottom = -1;
    for (int y = 0; y < 891; ++y)
        for (int x = 0; x < 630; ++x)
            if (reddish(x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    ASSERT_GT(right - left, 60);
    // 4 m wide, 3 m high.
    EXPECT_NEAR(double(right - left) / (bottom - top), 4.0 / 3.0, 0.06);
    auto share = [&](double cx, double cy) {
        const int x0 = left + int((cx - 0.06) * (right - left)), x1 = left + int((cx + 0.06) * (right - left));
        const int y0 = top + int((cy - 0.06) * (bottom - top)), y1 = top + int((cy + 0.06) * (bottom - top));
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += reddish(x, y);
        return double(n) / ((x1 - x0 + 1) * (y1 - y0 + 1));
    };
    // The opening's middle: x 3.4 of 4, Z -2.4, that is 0.6 m below the wall's head at Z = -3.
    EXPECT_EQ(share(0.85, 0.2), 0.0);
    EXPECT_GT(share(0.85, 0.8), 0.05);
    EXPECT_GT(share(0.15, 0.2), 0.05);
}

// Folded plates: the sketch is w1 = sqrt(dx h1 / dy 8 160000) 2.54 / 300 wide (dx, dy of the 3D
// view's window, h1 = 2 / 7 of the preset size 2), the plan w2 the same of the plane range with
// h2 = 4 x 1.7 / 7 plus 1. Below 17 cm together they stand side by side, else one below the
// other; the plane's range is chosen to give a sum of 16 and of 18 cm.
TEST_F(PositionPrint, FoldedPlatesSetSketchAndPlanSideBySideOnlyWhenTheyFit) {
    Application(105);
    Model_Area* a = Square();
    Set_View_Mode(0);
    Update_All_Lines();
    Setup_3D_Camera();
    double x0, y0, x1, y1;
    Get_View_Extents(&x0, &y0, &x1, &y1);
    if (y1 <= y0) y1 = y0 + 0.1;
    auto width = [](double dx, double dy, double h) {
        return std::sqrt(dx * h / dy * 8 * 160000) * 2.54 / 300;
    };
    const double w1 = width(x1 - x0, y1 - y0, 2.0 / 7);
    const double h2 = 4 * 1.7 / 7;
    // The plane width dx (height 1) whose plan is w wide: w = sqrt(dx h2 8 160000) 2.54 / 300.
    auto range_for = [&](double w) {
        const double r = w * 300 / 2.54;
        return r * r / (h2 * 8 * 160000);
    };
    ASSERT_LT(w1, 14.0);
    auto graphics = [&](double sum) {
        deck->xmin = 0, deck->ymin = 0, deck->ymax = 1;
        deck->xmax = range_for(sum - w1 - 1);
        Activate_Area_Plane(a);
        return Printed([&](FILE* f) { Print_Position_Graphics(f, a); });
    };
    std::string text = graphics(16);
    EXPECT_EQ(text.rfind("#SETFLAGS\n 0xc7\n#SETYPOS\n768 1\n#SHOWGRAFIC\n0 1 0\n Position", 0), 0u)
        << text;
    char margins[64];
    std::snprintf(margins, sizeof margins, "#SETMARGINS\n257 %.3f 0\n", 16 - w1 + 1);
    EXPECT_NE(text.find(margins), std::string::npos) << text;
    EXPECT_NE(text.find("#SETFLAGS\n 0x87\n#SHOWGRAFIC\n1 0 0\n Orientierungsskizze\n"),
              std::string::npos)
        << text;
    text = graphics(18);
    EXPECT_EQ(text.rfind("#SETFLAGS\n 4231\n\n#SHOWGRAFIC\n1 0 0\n Orientierungsskizze\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("#SETFLAGS\n 4295\n\n#SHOWGRAFIC\n0 1 0\n Position"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("#SETMARGINS"), std::string::npos);
}

// Named loaded objects: areas with loads and a name; an unnamed one is left out, an opening
// (no kind of its own in the table) shows question marks.
TEST_F(PositionPrint, NamedLoadedAreasAndTheOpeningsQuestionMarks) {
    Model_Area* p = Square();
    p->has_loads = 1;
    Model_Area* o = Polygon_Area(Area_Opening, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}});
    Name(o, "Loch");
    o->has_loads = 1;
    Model_Area* u = Polygon_Area(Area_Load_Area, {{2.5, 2.5}, {3.5, 2.5}, {3.5, 3.5}});
    Name(u, "");
    u->has_loads = 1;
    int open = 0;
    const std::string text = Printed([&](FILE* f) { Print_Named_Loaded_Objects(f, &open); });
    EXPECT_EQ(open, 1);
    char row[80];
    std::snprintf(row, sizeof row, " Position     \xCE" "b%6d\xCEr   Platte\n", p->ext_number);
    EXPECT_NE(text.find(row), std::string::npos) << text;
    std::snprintf(row, sizeof row, " ??????????   \xCE" "b%6d\xCEr   Loch\n", o->ext_number);
    EXPECT_NE(text.find(row), std::string::npos) << text;
    EXPECT_EQ(Lines_Of(text).size(), 8u) << text; // six head lines and two rows
}

} // namespace

namespace {

// The whole list of the square plate (its four edges rigidly supported in z, one corner on a
// spring of 50 MN/m, a reinforcement and an opening in it), written by the save's writer and
// rendered by the list printer in the plate, wall and folded-plate classes: no unknown record
// and no problem; the position's chapter and the class's tables in it.
TEST_F(PositionPrint, TheSystemListOfEachPlateClassIsRenderedWithoutAProblem) {
    struct Case {
        int application;
        const char* point_head; // the columns of the point supports
        const char* line_head;
    };
    const Case cases[] = {
        {104, " Punkt           Cut             Cvr           Cvs\n", " Linie       Cug           Cve        Cvf\n"},
        {103, " Punkt           Cur             Cut           Cvs\n", " Linie       Cue        Cuf\n"},
        {105, " Punkt          Cur              Cus              Cut", " Linie  Bezugsebene"},
    };
    // The font folder as the program folder holds it: the input module's pictures beside the
    // actions editor's symbols.
    const std::string font = dir + "/font";
    std::filesystem::create_directory(font);
    for (const char* from : {"/kwint/data/symbols", "/vemoextr/symbols"})
        std::filesystem::copy(std::string(SUITE_SOURCE_DIR) + from, font,
                              std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::recursive);
    const std::string run = "VEMO_FONT=" + font + " " + std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        Delete_All_Areas();
        Delete_All_Lines();
        Delete_All_Points();
        Application(c.application);
        Set_System_Oli_Presets();
        Model_Area* a = Square();
        Model_Area* o = Polygon_Area(Area_Opening, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}});
        o->owner = a;
        Model_Area* r = Polygon_Area(Area_Reinforcement, {{2.5, 2.5}, {3.5, 2.5}, {3.5, 3.5}, {2.5, 3.5}});
        r->owner = a;
        for (Model_Line* l = First_Line(); l; l = l->next) {
            // The outer edges only: the opening's and reinforcement's lines start inside.
            if (l->start->X > 0.4 && l->start->X < 3.6) continue;
            l->support = New_Line_Support();
            l->support->disp_e = l->support->disp_g = -1.0;
            l->support->ref_plane = deck;
        }
        Model_Point* corner = Point_At(0, 0);
        corner->support->disp_r = corner->support->disp_t = 50; // springs of 50 MN/m
        corner->support->angle_z = corner->support->angle_y = 10;
        Write_System_Print_List("QUAD");
        const std::string text = Geo_Read_Text(dir + "/QUAD_SY0.OLI");
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find("Fl\x84" "chenposition " + std::to_string(a->ext_number) + ": Platte"),
                  std::string::npos);
        EXPECT_NE(text.find(" Fl\x84" "chendefinitionen\n"), std::string::npos);
        EXPECT_NE(text.find(" \xCE{\xCEL}\n \xCE{\xCER0xf00} \xCE" "bAussparung\xCEr\n"), std::string::npos);
        EXPECT_NE(text.find(" Koordinatensysteme der Punkte\n"), std::string::npos);
        EXPECT_NE(text.find(c.point_head), std::string::npos);
        EXPECT_NE(text.find(c.line_head), std::string::npos);
        // The spring in 13 characters after the blank; its mode is the record's default: (1)
        // for t (the plate's and the wall's second column), (3) for r.
        char row[80];
        std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr         50.000(%d)", corner->number,
                      c.application == 104 ? 1 : 3);
        EXPECT_NE(text.find(row), std::string::npos);
        // After the graphics the position's objects are still marked: the points of the
        // position are the outline's and the opening's eight on its boundary (Rnd); the
        // reinforcement's corners end its lines, which the position holds as inner lines with
        // their end points (as in the net file), so they are no inner points of their own.
        {
            const size_t at = text.find("#SHOWTABLE\n 1 1 2\n Punkte in Position ");
            ASSERT_NE(at, std::string::npos);
            const std::string table = text.substr(at, text.find("#END_OF_TEXT", at) - at);
            int boundary = 0, rows = 0;
            for (size_t p = 0; (p = table.find("  Rnd\n", p)) != std::string::npos; ++p)
                ++boundary;
            for (size_t p = 0; (p = table.find("\n \xCE" "b", p)) != std::string::npos; ++p)
                ++rows;
            EXPECT_EQ(boundary, 8) << table;
            EXPECT_EQ(rows, 8) << table;
            const size_t plan = text.find("\n Position " + std::to_string(a->ext_number) + ": Platte in Ebene");
            ASSERT_NE(plan, std::string::npos);
            int masks = 0;
            const std::string records = text.substr(plan, text.find("PLANE_CS.OCM", plan) - plan);
            for (size_t p = 0; (p = records.find(" Global_Node_Mask\n", p)) != std::string::npos; ++p)
                ++masks;
            EXPECT_EQ(masks, 8);
        }
        if (c.application == 105) {
            // The folded plate's orientation sketch: the whole model, the lines marked for the
            // position wide: its four edges, the opening's four and the reinforcement's four
            // (inner lines); no other line is in the model.
            const size_t at = text.find(" Orientierungsskizze\n");
            ASSERT_NE(at, std::string::npos);
            const std::string sketch = text.substr(at, text.find("\n0\n\n", at) - at);
            int wide = 0, thin = 0;
            for (size_t p = 0; (p = sketch.find("6 0.04\n1 ", p)) != std::string::npos; ++p)
                ++wide;
            for (size_t p = 0; (p = sketch.find("6 0.01\n1 ", p)) != std::string::npos; ++p)
                ++thin;
            EXPECT_EQ(wide, 12) << sketch;
            EXPECT_EQ(thin, 0) << sketch;
        }
        const int rc = std::system(
            (run + " " + dir + "/QUAD_SY0.OLI " + dir + "/QUAD.pdf > out.log 2>&1").c_str());
        EXPECT_EQ(rc, 0) << Geo_Read_Text("out.log");
    }
}

// The element estimate of the data-state sheet: a 4 x 4 m position at the element size 0.5 m
// and density factor 1 is 16 / 0.25 = 64 elements; with factor 0 the square of the element is 0
// and the estimate is the program's 1410065407.
TEST_F(PositionPrint, TheElementEstimateOfASquarePosition) {
    Model_Area* a = Square();
    Globals().edge_length = 0.5;
    const int n = 7;
    View_Area_Slot(n)->handle = 9999;
    auto estimate = [&] {
        Free_View_Area_Items(n);
        int y = 0;
        Print_Area_Element_Counts(n, &y);
        std::string found;
        for (const ViewAreaItem* i = View_Area_Slot(n)->first; i; i = i->next)
            if (i->x1 == 310 && i->text && found.empty()) found = i->text;
        return found;
    };
    EXPECT_EQ(estimate(), "        64");
    ASSERT_NE(a->generation, nullptr);
    a->generation->factor = 0;
    EXPECT_EQ(estimate(), "1410065407");
    Free_View_Area_Items(n);
    View_Area_Slot(n)->handle = -1;
}

// The selection-list texts: the areas still there ascending by number, the deleted one's slot
// cleared; the title at x 15, the row of numbers at x 30 in the colour; y on by 16 + 13 + 7.
TEST_F(PositionPrint, SelectionListTextsOfPositionsAndReinforcements) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}});
    Model_Area* b = Polygon_Area(Area_Position, {{2, 0}, {3, 0}, {3, 1}});
    Model_Area* c = Polygon_Area(Area_Position, {{4, 0}, {5, 0}, {5, 1}});
    a->ext_number = 9, b->ext_number = 2, c->ext_number = 5;
    Model_Area* objects[3] = {a, b, c};
    Delete_Area(c);
    const int n = 7;
    View_Area_Slot(n)->handle = 9999;
    Free_View_Area_Items(n);
    int y = 100;
    List_Selected_Positions(n, &y, 4, objects, 3);
    EXPECT_EQ(objects[2], nullptr);
    EXPECT_EQ(y, 136);
    std::vector<std::string> texts;
    for (const ViewAreaItem* i = View_Area_Slot(n)->first; i; i = i->next)
        texts.push_back(std::to_string(i->x1) + " " + std::to_string(i->y1) + " " + i->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"15 100 2 Positionen:", "30 116 2, 9, "}));
    Free_View_Area_Items(n);
    a->kind = Area_Reinforcement;
    y = 0;
    Print_Reinforcements_In_Plane(n, &y, 4, objects, 3);
    ASSERT_NE(View_Area_Slot(n)->first, nullptr);
    EXPECT_STREQ(View_Area_Slot(n)->first->text, "2 Verst\x84rkungen in Ebene Decke:");
    Free_View_Area_Items(n);
    View_Area_Slot(n)->handle = -1;
}

} // namespace
