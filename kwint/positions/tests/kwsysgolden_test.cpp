// The examples' model files saved by kwint headless and the chapters of their system print
// lists: the second plate example (examples/platerest), the wall (examples/wall) and the
// folded plate (examples/folded), each against golden chapters read over by hand and
// rendered by the list printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwpsupport.h"
#include "kwint/positions/tests/area_fixture.h"

namespace {

const std::string kExamples = std::string(SUITE_SOURCE_DIR) + "/examples/";

class SystemGolden : public AreaTest {
  protected:
    std::string component;
    // The model as it stands written by the model-file writer into the component folder
    // <dir>/<id> as <id>.KWD.
    void Write_Model_File(const std::string& id) {
        component = dir + "/" + id;
        std::filesystem::create_directories(component);
        FILE* f = std::fopen((component + "/" + id + ".KWD").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Data_to_File(f), 1);
        std::fclose(f);
    }
    // The example's model file copied into the component folder <dir>/<id>.
    void Copy_Example_Model(const std::string& example, const std::string& id) {
        component = dir + "/" + id;
        std::filesystem::create_directories(component);
        const std::string text = Geo_Read_Text(kExamples + example + "/" + id + ".KWD");
        ASSERT_FALSE(text.empty()) << example;
        Geo_Write_Text(component + "/" + id + ".KWD", text);
    }
    // A point at (x, y, z): an existing one or a new one.
    Model_Point* Point_Xyz(double x, double y, double z) {
        for (Model_Point* p = First_Point(); p; p = p->next)
            if (p->X == x && p->Y == y && p->Z == z) return p;
        return Create_Point(x, y, z);
    }
    // An area of the kind in the plane through the corners, each edge an existing line
    // between the corners (walked backwards when it runs the other way) or a new one.
    Model_Area* Area_Through(int kind, Model_Plane* plane,
                             std::initializer_list<std::array<double, 3>> corners) {
        const std::vector<std::array<double, 3>> c(corners);
        Model_Area* a = New_Area(kind);
        a->plane = plane;
        for (size_t k = 0; k < c.size(); ++k) {
            Model_Point* p = Point_Xyz(c[k][0], c[k][1], c[k][2]);
            Model_Point* q = Point_Xyz(c[(k + 1) % c.size()][0], c[(k + 1) % c.size()][1],
                                       c[(k + 1) % c.size()][2]);
            Model_Line* line = nullptr;
            int backwards = 0;
            for (Model_Line* l = First_Line(); l && !line; l = l->next)
                if (l->start == p && l->end == q)
                    line = l;
                else if (l->start == q && l->end == p)
                    line = l, backwards = 1;
            if (!line) line = Create_Line_Between_Points(p, q);
            Append_Area_Boundary_Line(a, line, backwards);
            Add_Line_Use_Count(line, 1);
        }
        return a;
    }
    // The line between the points at a and b.
    static Model_Line* Line_Between(std::array<double, 3> a, std::array<double, 3> b) {
        for (Model_Line* l = First_Line(); l; l = l->next) {
            const std::array<double, 3> s{l->start->X, l->start->Y, l->start->Z};
            const std::array<double, 3> e{l->end->X, l->end->Y, l->end->Z};
            if ((s == a && e == b) || (s == b && e == a)) return l;
        }
        return nullptr;
    }
    // The part of a text from the start key up to (not including) the end key.
    static std::string Cut(const std::string& text, const std::string& from,
                           const std::string& to) {
        const size_t a = text.find(from), b = a == std::string::npos ? a : text.find(to, a);
        return b == std::string::npos ? std::string("(missing ") + from + ")"
                                      : text.substr(a, b - a);
    }
    // The system chapters of a list: from the bookmark of the lines and points of the whole
    // system up to the bookmark of the groups.
    static std::string System_Chapters(const std::string& list) {
        const size_t from = list.find("#SETBOOKMARK\n0\n Linien und Punkte im Gesamtsystem\n");
        const size_t groups = list.find(" Gruppierungen\n#SHOWPARA");
        const size_t to =
            groups == std::string::npos ? groups : list.rfind("#SETBOOKMARK\n", groups);
        if (from == std::string::npos || to == std::string::npos || to < from)
            return "(chapters missing)";
        return list.substr(from, to - from);
    }
    // The model as built, written by the model-file writer, holds in the sections of the keys
    // what the example's model file holds; that model file saved by kwint headless gives the
    // system chapters of the example's golden file <id>_SY0_TABLES.OLI; answers the chapters.
    std::string Saved_Chapters(const std::string& example, const std::string& id, int application,
                               std::initializer_list<const char*> keys) {
        Write_Model_File(id);
        const std::string written = Geo_Read_Text(component + "/" + id + ".KWD");
        const std::string model = Geo_Read_Text(kExamples + example + "/" + id + ".KWD");
        for (const char* key : keys)
            EXPECT_EQ(Geo_Tokens(Geo_Block(model, key, "")),
                      Geo_Tokens(Geo_Block(written, key, "")))
                << key;
        Copy_Example_Model(example, id);
        EXPECT_EQ(Geo_Save_Headless(dir, component, id, application), 0)
            << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
        const std::string chapters =
            System_Chapters(Geo_Read_Text(component + "/" + id + "_SY0.OLI"));
        EXPECT_EQ(chapters, Geo_Read_Text(kExamples + example + "/" + id + "_SY0_TABLES.OLI"));
        return chapters;
    }
    // The saved calculation input of the component with the loads of the example's own input
    // (from LASTEINGABE on), meshed and calculated: both programs end with STAT 1; answers the
    // calculation's equilibrium check.
    std::string Calculate_With_Example_Loads(const std::string& example, const std::string& id) {
        const std::string input = Geo_Read_Text(component + "/" + id + "XXUV.EIN");
        const std::string loaded = Geo_Read_Text(kExamples + example + "/" + id + "XXUV.EIN");
        const size_t at = input.find("\nLASTEINGABE\n"), from = loaded.find("\nLASTEINGABE\n");
        if (at == std::string::npos || from == std::string::npos) return "(no loads)";
        Geo_Write_Text(component + "/" + id + "XXUV.EIN",
                       input.substr(0, at) + loaded.substr(from));
        const std::string status = component + "/" + id + ".RTI";
        EXPECT_EQ(Geo_Run_Program(component, "uvalgn3d", id + "XXUV.EIN"), 0)
            << Geo_Read_Text(component + "/uvalgn3d.log");
        EXPECT_NE(Geo_Read_Text(status).find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(component + "/" + id + ".ERF");
        EXPECT_EQ(Geo_Run_Program(component, "uvaldy3d", id + "XXUV.000"), 0)
            << Geo_Read_Text(component + "/uvaldy3d.log");
        EXPECT_NE(Geo_Read_Text(status).find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(component + "/" + id + ".ERF");
        return Geo_Read_Text(component + "/" + id + "dy3d.tmp");
    }
    // The z component of a sum line of the calculation's equilibrium check.
    static double Z_Sum(const std::string& check, const std::string& label) {
        const size_t at = check.find(label);
        if (at == std::string::npos) return NAN;
        std::istringstream row(check.substr(check.find(':', at) + 1, 60));
        double x = NAN, y = NAN, z = NAN;
        row >> x >> y >> z;
        return z;
    }
    // A box of pixels.
    struct Box {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        void Add(int x, int y) {
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        int w() const { return x1 - x0; }
        int h() const { return y1 - y0; }
    };
    // A plan on a page: the box of the pixels in the plane's colour (yellowish grey: red and
    // green alike, blue below both), and the box of those whose 5 x 5 neighbourhood is all of
    // that colour (a solid fill, not the outline's hatch).
    struct Plan {
        std::vector<uint8_t> colour;
        int width = 0;
        Box outline, solid;
        bool At(int x, int y) const { return colour[size_t(y) * size_t(width) + size_t(x)] != 0; }
    };
    std::string Render_Page(const std::string& list, int page) {
        const std::string report = Render(list, page, "page.png");
        EXPECT_EQ(report.find("unknown"), std::string::npos) << report;
        return dir + "/page.png";
    }
    // The pixels of the plane's colour left of x_end.
    static Plan Probe_Plan(const std::string& png, int x_end = 630) {
        Plan plan;
        Snapshot page(png, Snapshot::ReadPng{});
        if (!page.Ok()) return plan;
        const int w = 630, h = 891;
        plan.width = w;
        plan.colour.assign(size_t(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < std::min(w, x_end); ++x) {
                const uint32_t c = page.At(x, y);
                const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
                if (r - b >= 6 && g - b >= 6 && std::abs(r - g) <= 6) {
                    plan.colour[size_t(y) * w + x] = 1;
                    plan.outline.Add(x, y);
                }
            }
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x) {
                bool all = true;
                for (int j = -2; j <= 2 && all; ++j)
                    for (int i = -2; i <= 2 && all; ++i)
                        all = plan.At(x + i, y + j);
                if (all) plan.solid.Add(x, y);
            }
        return plan;
    }
    // Pixels of the plane's colour in the part (x0, y0) .. (x1, y1) in metres of a plan of
    // width by height metres whose outline is the plan's box.
    static int Plane_Colour_Pixels(const Plan& plan, double x0, double y0, double x1, double y1,
                                   double width, double height) {
        const Box& o = plan.outline;
        int n = 0;
        for (int y = o.y0 + int(y0 / height * o.h()); y <= o.y0 + int(y1 / height * o.h()); ++y)
            for (int x = o.x0 + int(x0 / width * o.w()); x <= o.x0 + int(x1 / width * o.w()); ++x)
                n += plan.At(x, y);
        return n;
    }
    // The list printer on page n of a list into <dir>/<png>: answers its report.
    std::string Render(const std::string& list, int page, const std::string& png) {
        const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) +
                                "/kwint/data/symbols " + std::string(SUITE_BINARY_DIR) +
                                "/platform/oliprint --page " + std::to_string(page) + " " + list +
                                " " + dir + "/" + png + " > " + dir + "/print.log 2>&1";
        const int rc = std::system(run.c_str());
        return (rc == 0 ? std::string() : "exit " + std::to_string(rc) + "\n") +
               Geo_Read_Text(dir + "/print.log");
    }
    // The whole list into a PDF: answers the printer's exit status, its report into the text.
    int Render_Pdf(const std::string& list, std::string* report) {
        const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) +
                                "/kwint/data/symbols " + std::string(SUITE_BINARY_DIR) +
                                "/platform/oliprint " + list + " " + dir + "/list.pdf > " + dir +
                                "/pdf.log 2>&1";
        const int rc = std::system(run.c_str());
        *report = Geo_Read_Text(dir + "/pdf.log");
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

// The second plate example's model file (the fixture of the area tests, written by the model
// file's writer and saved by kwint headless): the model it holds is the fixture's, and the
// saved inputs mesh without a message.
TEST_F(SystemGolden, ThePlateRestModelFileHoldsTheFixture) {
    Application(104);
    Platerest_Example();
    Write_Model_File("QUAD");
    const std::string written = Geo_Read_Text(component + "/QUAD.KWD");
    const std::string example = Geo_Read_Text(kExamples + "platerest/QUAD.KWD");
    for (const char* key : {"POINTS 17", "POINT_LAG 17", "LINES 18", "LINE_LAG 18", "BEAM_MAT 2",
                            "AREAS 4", "AREA_MAT 3", "SCHANIERE 2"})
        EXPECT_EQ(Geo_Tokens(Geo_Block(example, key, "")), Geo_Tokens(Geo_Block(written, key, "")))
            << key;
    Copy_Example_Model("platerest", "QUAD");
    ASSERT_EQ(Geo_Save_Headless(dir, component, "QUAD", 104), 0)
        << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    ASSERT_EQ(Geo_Run_Program(component, "uvalgn3d", "QUADXXUV.EIN"), 0)
        << Geo_Read_Text(component + "/uvalgn3d.log");
    EXPECT_NE(Geo_Read_Text(component + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(component + "/QUAD.ERF");
    EXPECT_EQ(Geo_Read_Text(component + "/QUAD.ERF").find("#NO"), std::string::npos)
        << Geo_Read_Text(component + "/QUAD.ERF");
}

// The saved list's system chapters, byte for byte against the golden chapters read over by hand,
// and the hand values in them: the save numbers the positions by their external numbers,
// "Feld 2" (1) before "Feld 1" (2).
TEST_F(SystemGolden, ThePlateRestSystemChaptersAreTheGoldenOnes) {
    Copy_Example_Model("platerest", "QUAD");
    ASSERT_EQ(Geo_Save_Headless(dir, component, "QUAD", 104), 0)
        << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    const std::string list = Geo_Read_Text(component + "/QUAD_SY0.OLI");
    const std::string chapters = System_Chapters(list);
    const std::string golden = kExamples + "platerest/QUAD_SY0_TABLES.OLI";
    EXPECT_EQ(chapters, Geo_Read_Text(golden));
    auto has = [&](const std::string& text) { return chapters.find(text) != std::string::npos; };
    // Points: the corners of the positions on their boundary, the ends of the beams in P1 and
    // of the free beam taken by the mesh generator, the reinforcement's corners not.
    for (const char* row : {"     6\xCEr     0.000     4.000   System  Rnd\n",
                            "     3\xCEr    10.000     4.000   System  Rnd\n",
                            "    14\xCEr     3.000     2.000   System   - \n",
                            "    17\xCEr    12.000     0.000   System  Fix\n"})
        EXPECT_TRUE(has(row)) << row;
    // Lines: the shared edge of 4 m, the inner beam from (1, 3) to (5, 3) of 4 m, the free beam
    // of 2 m.
    for (const char* row : {"    6\xCEr      2      4     4.000   System  Rnd\n",
                            "   17\xCEr     16     15     4.000   System  Fix\n",
                            "   18\xCEr      1     17     2.000   System  Fix\n"})
        EXPECT_TRUE(has(row)) << row;
    // P1's plan: the window of all points 0 .. 12 x 0 .. 4 widened by 0.05 (sqrt(12^2 + 4^2) +
    // 0.1) = 0.637456, its aspect 13.27 / 5.27 below 2.9, so the height int(6.8 / 7 x 160000).
    EXPECT_TRUE(has("Position 2: Feld 1 in Ebene: Ebene 1\n0 0 0\n155428\n -0.637456 12.637456 "
                    "4.637456 -0.637456\n"));
    // Its boundary, the opening walked 8-7-9-10 and the reinforcement, four entries each.
    EXPECT_TRUE(has("\xCE"
                    "b\xCE(\xCEu    5\xCE)\xCEr     5     2  \xCE"
                    "b\xCE(\xCEu    6\xCE)\xCEr"
                    "     2     4  \xCE"
                    "b\xCE(\xCEu    7\xCE)\xCEr     4     6  \xCE"
                    "b\xCE(\xCEu    8\xCE)\xCEr     6     5\n \xCE{\xCEL}\n \xCE{\xCER0xf00} "
                    "\xCE"
                    "bAussparung\xCEr\n"));
    // P1's values: 6 x 4 = 24 m2 gross, 24 - 1 = 23 m2 net, 2 (6 + 4) = 20 m round, shifted by
    // 5 cm in z; P2's 4 x 4 = 16 m2, 16 m round, its thickness 20, 30, 25 cm at (6, 0),
    // (10, 0), (6, 4) (points 2, 1, 4).
    for (const char* value : {"\xAE   24.00 m2\xAF", "\xAE   23.00 m2\xAF", "\xAE   20.00 m\xAF",
                              "\xAE   0.05 m\xAF", "\xAE   16.00 m\xAF"})
        EXPECT_TRUE(has(value)) << value;
    EXPECT_TRUE(has("\xAE- bei Pkt 2:\xAF\n2 0.300000 3.200000 \xAE- bei Pkt 1:\xAF\n2 0.300000 "
                    "3.600000 \xAE- bei Pkt 4:\xAF\n"));
    EXPECT_TRUE(has("\xAE   20.00 cm\xAF\n2 2.300000 3.200000 \xAE   30.00 cm\xAF\n2 2.300000 "
                    "3.600000 \xAE   25.00 cm\xAF\n"));
    // The reinforcement: 30 cm and 5000 kN/m3, both replacing the position's.
    EXPECT_TRUE(has(" 1: neue Verst\x84rkung       30.00         -       ersetzen\n"
                    " 1: neue Verst\x84rkung         -         5000.00   ersetzen\n"));
    // The beams: the inner one haunched from h 60 to 40 cm, b 30 cm, Im = 30 h^3 / 12 = 540 000
    // and 160 000 cm4; the free one 50 x 30 cm, Im = 312 500 cm4.
    EXPECT_TRUE(has("Rechteck       60.0     30.0      ---\n"));
    EXPECT_TRUE(has("s. o.          40.0     30.0      ---\n"));
    EXPECT_TRUE(has("Rechteck       50.0     30.0      ---\n"));
    for (double im : {540000.0, 160000.0, 312500.0}) {
        char cell[16];
        std::snprintf(cell, sizeof cell, " %10.0f\n", im);
        EXPECT_TRUE(has(cell)) << cell;
    }
    // Supports: the four outer edges rigid in z, the corner (10, 4) rigid in its system turned
    // by 30 degrees; the hinge of the shared edge and the line spring of P2's upper edge, both
    // towards P2, CV 250 000 kN/m2 and CMl 10 000 kNm/m.
    for (int line : {1, 2, 5, 8}) {
        char row[64];
        std::snprintf(row, sizeof row,
                      " \xCE"
                      "b%5d\xCEr    <starr> (1)     --         --    \n",
                      line);
        EXPECT_TRUE(has(row)) << row;
    }
    // The spring's line 3 (P2's upper edge) on its elastic support of 5000 kN/m2 = 5 MN/m2.
    EXPECT_TRUE(has(" \xCE"
                    "b    3\xCEr      5.000 (1)     --         --    \n"));
    EXPECT_TRUE(has(" \xCE"
                    "b    3\xCEr        <starr>(1)         --            --   \n"));
    EXPECT_TRUE(has(" \xCE"
                    "b    3\xCEr    30.000\n"));
    EXPECT_TRUE(has(" \xCE"
                    "b    3\xCEr 1: Feld 2                        Linienfeder:      250000.0"
                    "       10000.0           0.0\n \xCE"
                    "b    6\xCEr 1: Feld 2                 "
                    "       Scharnier\n"));
    // The list printer renders the whole golden without an unknown record; on the third page
    // P1's plan: the reinforcement the only solid block of the plane's colour, a square 1/6 of
    // the outline's width, right of the opening, which is white inside the hatched outline.
    std::string report;
    EXPECT_EQ(Render_Pdf(golden, &report), 0) << report;
    EXPECT_EQ(report.find("unknown"), std::string::npos) << report;
    const Plan plan = Probe_Plan(Render_Page(golden, 3));
    ASSERT_GT(plan.outline.w(), 60);
    EXPECT_NEAR(plan.outline.w() * 4.0, plan.outline.h() * 6.0, 16);
    // The solid box is 2 pixels smaller on each side than the fill (the 5 x 5 test).
    EXPECT_NEAR(plan.solid.w() + 4, plan.outline.w() / 6.0, 3);
    EXPECT_NEAR(plan.solid.h() + 4, plan.outline.w() / 6.0, 3);
    EXPECT_NEAR(plan.solid.x0 - 2, plan.outline.x0 + plan.outline.w() * 3 / 6.0, 3);
    EXPECT_NEAR(plan.solid.y0 - 2, plan.outline.y0 + plan.outline.h() * 1 / 4.0, 3);
    EXPECT_EQ(Plane_Colour_Pixels(plan, 1.2, 1.2, 1.8, 1.8, 6, 4), 0);
    EXPECT_GT(Plane_Colour_Pixels(plan, 2.2, 2.4, 2.8, 3.0, 6, 4), 0);
}

// The wall of examples/wall as a model file: the square 4 x 4 m in the plane y = 0, the position
// "Wand" of 20 cm, E 30 000 MN/m2, nu 0, element size 0.5 m, hanging from its top edge z = 0
// (Z points down) held in e and f; its corner (0, 0, 0) on that edge also held as a point,
// rigid in r (acting on negative displacements only) and t, with a rotational spring of
// 50 MNm about s, in a node system turned by 15 degrees about y; a point held on an edge that
// already holds it changes nothing of the results.
class WallGolden : public SystemGolden {
  protected:
    void Build() {
        Application(103);
        deck->a = 0, deck->b = 1, deck->c = 0;
        Globals().edge_length = 0.5;
        for (auto c : {std::array<double, 3>{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}})
            Point_Xyz(c[0], c[1], c[2]);
        Model_Area* wall =
            Area_Through(Area_Position, deck, {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}});
        wall->material->kind = 2;
        wall->material->e_modulus = 30000;
        wall->material->poisson = 0;
        wall->material->thickness = 20;
        std::snprintf(wall->name, sizeof wall->name, "%-32s", "Wand");
        Model_Line* top = Line_Between({0, 0, 0}, {4, 0, 0});
        ASSERT_NE(top, nullptr);
        top->support = New_Line_Support();
        top->support->disp_e = -1.0, top->support->disp_f = -1.0;
        top->support->ref_plane = deck;
        Point_Support* corner = Point_Xyz(0, 0, 0)->support;
        corner->disp_r = -1.0, corner->acts_r = 2;
        corner->disp_t = -1.0, corner->acts_t = 0;
        corner->rot_s = 50;
        corner->angle_y = 15;
        Renumber_Points();
        Renumber_Lines();
        Update_All_Lines();
    }
};

// The wall's model file holds the wall built above; saved headless, its system chapters are the
// golden ones, with the hand values in them, and its inputs under the example's load of
// 5 kN/m2 in z carry 5 x 4 x 4 = 80 kN into the supports (about 2.5 s: kwint, the mesh
// generator and the calculation run as programs).
TEST_F(WallGolden, TheModelFileSavedHeadlessPrintsTheGoldenChapters) {
    Build();
    // (The plane's range is the save's: kwint opens the wall's plane at its start.)
    const std::string chapters = Saved_Chapters(
        "wall", "WAND", 103,
        {"POINTS 4", "POINT_LAG 4", "LINES 4", "LINE_LAG 4", "AREAS 1", "AREA_MAT 1"});
    const std::string golden = kExamples + "wall/WAND_SY0_TABLES.OLI";
    auto has = [&](const std::string& text) { return chapters.find(text) != std::string::npos; };
    // The wall's points by X and Z, its plan in the window 0 .. 4 widened by 0.05 (sqrt(32) +
    // 0.1) = 0.287843, 16 m2 gross and net, 16 m round, 20 cm, nu 0.
    EXPECT_TRUE(has(" \xCE"
                    "b     3\xCEr     4.000     4.000   System  Rnd\n"));
    EXPECT_TRUE(has("Position 1: Wand in Ebene: Ebene 1\n0 0 0\n155428\n -0.287843 4.287843 "
                    "4.287843 -0.287843\n"));
    for (const char* value : {"\xAE   16.00 m2\xAF\n2 2.300000 1.400000 \xAE   16.00 m2\xAF",
                              "\xAE   16.00 m\xAF", "\xAE   20.00 cm\xAF", "\xAE       0.00 -\xAF"})
        EXPECT_TRUE(has(value)) << value;
    // The supports: the top edge rigid in e and f, the mode always; the corner by the wall's
    // columns Cur, Cut, Cvs: rigid on negative displacements only, rigid always, 50 MNm; its
    // node system turned by 15 degrees about y.
    EXPECT_TRUE(has(" Linie       Cue        Cuf\n   -        MN/m2      MN/m2\n \xCE"
                    "b    1\xCEr"
                    "    <starr>    <starr> (3)\n"));
    EXPECT_TRUE(has(" Punkt           Cur             Cut           Cvs\n   -            MN/m   "
                    "          MN/m          MNm\n \xCE"
                    "b    1\xCEr        <starr>(2)       "
                    "<starr>(3)        50.000\n"));
    EXPECT_TRUE(has(" Punkt      \xE0\n   -        \xF8\n \xCE"
                    "b    1\xCEr    15.000\n"));
    // Rendered without a problem (every picture and symbol found); the plan on the second page
    // a square of the plane's colour.
    std::string report;
    EXPECT_EQ(Render_Pdf(golden, &report), 0) << report;
    const Plan plan = Probe_Plan(Render_Page(golden, 2));
    ASSERT_GT(plan.outline.w(), 60);
    EXPECT_NEAR(plan.outline.w(), plan.outline.h(), 4);
    // The saved inputs with the example's load: the load of 80 kN held by the supports.
    const std::string check = Calculate_With_Example_Loads("wall", "WAND");
    EXPECT_NEAR(Z_Sum(check, " Summe der Belastung"), 80.0, 0.005) << check;
    EXPECT_NEAR(Z_Sum(check, " Summe der Lagerkr"), -80.0, 0.005) << check;
}

// The folded plate of examples/folded as a model file: the slab "Decke" 5 x 4 m in the plane
// z = 3 (25 cm, element size factor 1) and the wall "Wand" 5 x 3 m in the plane y = 0 below it
// (30 cm, factor 0.5, generation direction 90 degrees), both E 30 000 MN/m2, nu 0, element
// size 0.5 m, the wall hanging from its line z = 0 clamped in all six directions (Z points
// down); in the slab a star of 0.30 m at (2.5, 2) and a fixed line from (1, 1) to (4, 1), the
// corner (5, 4) in a node system turned by 45 degrees about Z. The print options keep the
// orientation sketch at 1/7 of its largest size, so that one position's sketch and plan fit
// side by side and the other's do not.
class FoldedGolden : public SystemGolden {
  protected:
    void Build() {
        Application(105);
        Globals().edge_length = 0.5;
        // The slab in the plane z = 3, the wall in y = 0 below it, hanging from the clamped line
        // z = 0 (Z points down).
        Model_Plane* slab_plane = deck;
        slab_plane->d = 3;
        Model_Plane* wall_plane = New_Plane();
        wall_plane->a = 0, wall_plane->b = 1, wall_plane->c = 0, wall_plane->d = 0;
        wall_plane->sign = 1, wall_plane->snap = 0.005;
        for (auto c : {std::array<double, 3>{0, 0, 3},
                       {5, 0, 3},
                       {5, 4, 3},
                       {0, 4, 3},
                       {0, 0, 0},
                       {5, 0, 0},
                       {2.5, 2, 3},
                       {1, 1, 3},
                       {4, 1, 3}})
            Point_Xyz(c[0], c[1], c[2]);
        Model_Area* slab =
            Area_Through(Area_Position, slab_plane, {{0, 0, 3}, {5, 0, 3}, {5, 4, 3}, {0, 4, 3}});
        Model_Area* wall =
            Area_Through(Area_Position, wall_plane, {{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}});
        for (auto [a, name, cm, factor, angle] : {std::tuple{slab, "Decke", 25.0, 1.0, 0.0},
                                                  std::tuple{wall, "Wand", 30.0, 0.5, 90.0}}) {
            a->material->kind = 2;
            a->material->e_modulus = 30000;
            a->material->poisson = 0;
            a->material->thickness = cm;
            std::snprintf(a->name, sizeof a->name, "%-32s", name);
            if (!a->generation) a->generation = New_Area_Generation();
            a->generation->factor = factor;
            a->generation->second = angle;
        }
        Model_Line* clamped = Line_Between({0, 0, 0}, {5, 0, 0});
        ASSERT_NE(clamped, nullptr);
        clamped->support = New_Line_Support();
        Line_Support* s = clamped->support;
        s->disp_e = s->disp_f = s->disp_g = s->rot_e = s->rot_f = s->rot_g = -1.0;
        s->ref_plane = wall_plane;
        // The star of 0.30 m at (2.5, 2) and the fixed line from (1, 1) to (4, 1) in the slab.
        Model_Point* star = Point_Xyz(2.5, 2, 3);
        if (!star->generation) star->generation = New_Point_Generation();
        star->generation->fix_point = 1, star->generation->fix_star = 1;
        star->generation->r_inner = 0.30, star->generation->r_outer = 0;
        Model_Line* fixed = Create_Line_Between_Points(Point_Xyz(1, 1, 3), Point_Xyz(4, 1, 3));
        if (!fixed->generation) fixed->generation = New_Line_Generation();
        fixed->generation->fix_line = 1;
        Point_Xyz(5, 4, 3)->support->angle_z = 45;
        Renumber_Points();
        Renumber_Lines();
        Update_All_Lines();
        Oli_Props().field[15] = 1;
        Oli_Props().field[17] = 5;
    }
};

// The folded plate's model file holds the model built above; saved headless, its system
// chapters are the golden ones with the hand values in them, and its inputs carry the example's
// load into the clamped line (about 2.5 s: kwint, the mesh generator and the calculation run).
TEST_F(FoldedGolden, TheModelFileSavedHeadlessPrintsTheGoldenChapters) {
    Build();
    const std::string chapters =
        Saved_Chapters("folded", "FALT", 105,
                       {"POINTS 9", "POINT_GEN 9", "POINT_LAG 9", "LINES 8", "LINE_GEN 8",
                        "LINE_LAG 8", "AREAS 2", "AREA_MAT 2", "AREA_GEN 2", "SYSTEM_OLIPROPS"});
    const std::string golden = kExamples + "folded/FALT_SY0_TABLES.OLI";
    auto has = [&](const std::string& text) { return chapters.find(text) != std::string::npos; };
    // Global coordinates; the star and the ends of the fixed line taken by the mesh generator;
    // the wall's edge of 3 m; the two planes z = 3 and y = 0; the wall walking the slab's edge 1
    // backwards, from 2 to 1; the clamped line in the wall's plane, all six rigid; the corner's
    // node system turned by 45 degrees.
    for (const char* text :
         {" \xCE"
          "b     6\xCEr     5.000     0.000     0.000   System  Rnd\n",
          " \xCE"
          "b     7\xCEr     2.500     2.000     3.000   System  Fix\n",
          " \xCE"
          "b    6\xCEr      6      2     3.000   System  Rnd\n",
          " Ebene 1                 0.00000   0.00000   1.00000     3.000",
          " Ebene 2                 0.00000   1.00000   0.00000     0.000",
          "\xCE"
          "b\xCE(\xCEu    1\xCE)\xCEr     2     1  \xCE"
          "b\xCE(\xCEu    7\xCE)\xCEr     1     5\n",
          " \xCE"
          "b    5\xCEr  Ebene 2                  0.00   <starr>    <starr> (3)   <starr> (1)   "
          "<starr>    <starr>    <starr> \n",
          " \xCE"
          "b    3\xCEr    45.000    0.000    0.000\n"})
        EXPECT_TRUE(has(text)) << text;
    // The plans: the slab's plane range 0 .. 5 x 0 .. 4 widened by 0.05 (sqrt(41) + 0.1) =
    // 0.325156, the wall's 0 .. 5 x 0 .. 3 by 0.05 (sqrt(34) + 0.1) = 0.296548, both of height
    // int(5 x 1.7 / 7 x 160000) = 194285; the sketches of height int(1 / 7 x 160000) = 22857.
    EXPECT_TRUE(has("Position 1: Decke in Ebene: Ebene 1\n0 0 0\n194285\n -0.325156 5.325156 "
                    "4.325156 -0.325156\n"));
    EXPECT_TRUE(has("Position 2: Wand in Ebene: Ebene 2\n0 0 0\n194285\n -0.296548 5.296548 "
                    "3.296548 -0.296548\n"));
    EXPECT_TRUE(has(" Orientierungsskizze\n0 0 0\n22857\n"));
    // The plan's width w2 = sqrt(w / h x 1.7 x 5 / 7 x 8 x 160000) x 2.54 / 300 + 1 cm: the
    // slab's 12.635 cm leaves room for the sketch beside it (its margin w2 + 1), the wall's
    // 14.170 cm does not, so there the sketch comes first and the plan below it.
    auto w2 = [](double w, double h) {
        return std::sqrt(w / h * 1.7 * 5 / 7 * 8 * 160000) * 2.54 / 300 + 1;
    };
    EXPECT_NEAR(w2(5.650312, 4.650312), 12.635, 0.0005);
    EXPECT_NEAR(w2(5.593096, 3.593096), 14.170, 0.0005);
    EXPECT_TRUE(has("#SETFLAGS\n 0xc7\n#SETYPOS\n768 1\n#SHOWGRAFIC\n0 1 0\n Position 1: Decke"));
    EXPECT_TRUE(has("#SETMARGINS\n257 13.635 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 0.75\n#SETFLAGS\n"
                    " 0x87\n#SHOWGRAFIC\n1 0 0\n Orientierungsskizze\n"));
    const size_t wall = chapters.find("Position 2: Wand in Ebene");
    const size_t sketch = chapters.rfind(" Orientierungsskizze\n", wall);
    ASSERT_TRUE(wall != std::string::npos && sketch != std::string::npos);
    EXPECT_NE(chapters.rfind("#SETFLAGS\n 4231\n\n#SHOWGRAFIC\n1 0 0\n", sketch),
              std::string::npos);
    EXPECT_EQ(chapters.substr(chapters.rfind("#SETFLAGS\n", wall), 29),
              std::string("#SETFLAGS\n 4295\n\n#SHOWGRAFIC\n"));
    // Rendered without a problem; on the second page the slab's plan in the plane's colour,
    // 5 : 4, whole left of the margin where the sketch starts, 13.635 cm from the text area's
    // left edge (the sketch beside it draws the positions' edges in their planes' colour).
    std::string report;
    EXPECT_EQ(Render_Pdf(golden, &report), 0) << report;
    const Plan plan = Probe_Plan(Render_Page(golden, 2), int((2.5 + 13.635) * 30));
    ASSERT_GT(plan.outline.w(), 60);
    EXPECT_NEAR(plan.outline.w() * 4.0, plan.outline.h() * 5.0, 16);
    EXPECT_LT(plan.outline.x1, plan.outline.x0 + int(13.635 * 30));
    // The sketch beside the plan: the ink right of the sketch's margin (30 pixels a cm, the text
    // area from 2.5 cm) that starts at the plan's height, ended by a gap of a cm, lies right of
    // the plan and overlaps its rows; the block after both starts under the lower of the two.
    const Snapshot page(dir + "/page.png", Snapshot::ReadPng{});
    ASSERT_TRUE(page.Ok());
    auto ink = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        return int(c >> 16) + int((c >> 8) & 0xFF) + int(c & 0xFF) < 3 * 235;
    };
    auto row_inked = [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (ink(x, y)) return true;
        return false;
    };
    const int margin = int((2.5 + 13.635) * 30);
    Box drawn;
    for (int y = plan.outline.y0 - 30, gap = 0; y < 891 && gap < 30; ++y) {
        gap = row_inked(y, margin, 620) ? 0 : gap + (drawn.y1 >= 0);
        for (int x = margin; x < 620 && gap == 0; ++x)
            if (ink(x, y)) drawn.Add(x, y);
    }
    ASSERT_GT(drawn.h(), 60) << "no sketch beside the plan";
    EXPECT_GT(drawn.x0, plan.outline.x1);
    EXPECT_LT(drawn.y0, plan.outline.y1);
    EXPECT_GT(drawn.y1, plan.outline.y0);
    const int lower = std::max(drawn.y1, plan.outline.y1 + 15); // the plan's corner numbers
    int next = -1;
    for (int y = std::min(drawn.y1, plan.outline.y1) + 1; y < 891 && next < 0; ++y)
        if (row_inked(y, 75, 300)) next = y > plan.outline.y1 + 15 ? y : -1;
    EXPECT_GT(next, lower);
    EXPECT_LT(next, lower + 90);
    // The saved inputs with the example's load of 5 kN/m2 on the slab: 5 x 5 x 4 = 100 kN
    // held by the clamped line.
    const std::string check = Calculate_With_Example_Loads("folded", "FALT");
    EXPECT_NEAR(Z_Sum(check, " Summe der Belastung"), 100.0, 0.005) << check;
    EXPECT_NEAR(Z_Sum(check, " Summe der Lagerkr"), -100.0, 0.005) << check;
}

} // namespace

// The examples' model files hold the model of their calculation inputs, loads too: each saved
// by kwint headless writes the actions, load cases and load records of the example's own input
// (a save from kwint, as the quick start makes it, must not lose the example's load case).
TEST_F(SystemGolden, EveryExamplesModelFileSavesTheLoadsOfItsCalculationInput) {
    const struct {
        const char* example;
        const char* id;
        int application;
    } examples[] = {{"square", "QUAD", 104}, {"platerest", "QUAD", 104}, {"twopos", "ZWEI", 105},
                    {"folded", "FALT", 105}, {"wall", "WAND", 103}};
    for (const auto& e : examples) {
        SCOPED_TRACE(e.example);
        Copy_Example_Model(e.example, e.id);
        ASSERT_EQ(Geo_Save_Headless(dir, component, e.id, e.application), 0)
            << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
        const std::string saved = Geo_Read_Text(component + "/" + e.id + "XXUV.EIN");
        const std::string own = Geo_Read_Text(kExamples + e.example + "/" + e.id + "XXUV.EIN");
        for (const auto& [from, to] : {std::pair<const char*, const char*>{"LASTEINGABE", "3DPLOT"},
                                       {"EINWIRK", "LOADBOXES"}})
            EXPECT_EQ(Geo_Tokens(Geo_Block(saved, from, to)), Geo_Tokens(Geo_Block(own, from, to)))
                << from;
        std::filesystem::remove_all(component);
    }
}
