// The shell's system print list: the numbered headings by level, the scale of the system graphic
// against hand calculations of its steps, the calculation values of a position (material line,
// block height, modulus divided by the partial factor, thicknesses and bedding), and the list of
// the example shell saved by kwint itself, rendered by the list printer.
#include "kwint/shell/kwshelldesc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>

#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/classes/kwshellprint.h"
#include "kwint/frame/kwframesysprint.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemowin/core.h"

namespace {

class ShellPrint : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(121);
        Number_Shell_Heading(nullptr, nullptr, 0);
    }
    // The lines go before the points they hold.
    void TearDown() override {
        Delete_All_Lines();
        GeoTest::TearDown();
    }
    std::string Values(const Shell_Material& m, double length = 5) {
        return frametest_written([&](FILE* f) { Print_Shell_Position_Values(f, 3, "Zylinder", 1, 2, length, &m); });
    }
    template <class F> static std::string frametest_written(F write) {
        FILE* f = std::fopen("list.txt", "wb");
        write(f);
        std::fclose(f);
        return Geo_Read_Text("list.txt");
    }
};

TEST_F(ShellPrint, HeadingsCountByLevel) {
    struct Step {
        const char* text;
        int level;
        const char* numbered;
    } steps[] = {
        {"Systembeschreibung", 1, "\xCE" "@1. Systembeschreibung"},
        {"Globale Informationen", 2, "\xCE" "@1.1. Globale Informationen"},
        {"Systemgrafik", 2, "\xCE" "@1.2. Systemgrafik"},
        {"Position 1: A", 3, "\xCE" "@1.2.1. Position 1: A"},
        {"Belastung", 1, "\xCE" "@2. Belastung"},
        {"Lastbilder in Lastfall 1: G", 2, "\xCE" "@2.1. Lastbilder in Lastfall 1: G"},
        {"Lastbilder in Lastfall 2: S", 2, "\xCE" "@2.2. Lastbilder in Lastfall 2: S"},
        {"Nachweise", 1, "\xCE" "@3. Nachweise"},
    };
    const std::string text = frametest_written([&](FILE* f) {
        for (const Step& s : steps) {
            Number_Shell_Heading(f, s.text, s.level);
            EXPECT_EQ(std::string(Last_Shell_Heading()), s.numbered);
        }
    });
    EXPECT_NE(text.find("#SHOWPARA\n0x0\n5\n-1\n \xCE" "@2.1. Lastbilder in Lastfall 1: G\n#END_OF_TEXT\n0x0\n-1\n"),
              std::string::npos)
        << text;
    // Level 0 starts again at 1.
    Number_Shell_Heading(nullptr, nullptr, 0);
    Number_Shell_Heading(nullptr, "X", 1);
    EXPECT_EQ(std::string(Last_Shell_Heading()), "\xCE" "@1. X");
    EXPECT_EQ(Shell_Heading_Counter(2), 0);
}

TEST_F(ShellPrint, GraphicScaleByHand) {
    // No lines: the fixed scale.
    Calc_Shell_Graphic_Scale(-1, 1, 0, 1);
    EXPECT_EQ(Shell_Graphic_Size(), 500000);
    EXPECT_DOUBLE_EQ(Shell_Graphic_Scale(), 0.1);
    struct Case {
        double shortest, x1, x2, z1, z2;
        int size;
        double scale;
    } cases[] = {
        // Shortest line 0.1 m: t = 17, W = 2.7 gives w > 17, so t = 17 / 2.7, w = 17;
        // h = 1.7 t = 10.7037; B = 17 * 10.7037 * 1745 = 317525; scale 0.1 * 2.7 / 17.
        {0.1, -1, 1, 0, 1, 317525, 0.1 * 2.7 / 17},
        // W = 1, H = 50: t = 1.7, h = 85 > 17, so h = 17 / sqrt(50) = 2.4042, t = h / 50, w = 0.5;
        // B = 0.5 * 2.4042 * 1745 = 2097 < 80000 / sqrt(50): t * sqrt(80000 / (sqrt(50) 2097)).
        {1, -0.15, 0.15, 0, 49.3, 11313, 0.8953705545811277},
        // Lines of 2 m in 6 x 4: t = 0.85, w = 5.695, h = 3.995, B = 39701 < 80000:
        // t = 0.85 * sqrt(80000 / 39701) = 1.2066.
        {2, -3, 3, 0, 4, 80000, 0.08287753085793076},
    };
    for (const Case& c : cases) {
        Delete_All_Lines(); // the lines first: they hold their end points
        Delete_All_Points();
        Create_Line_Between_Points(Create_Point(0, 0, 0), Create_Point(c.shortest, 0, 0));
        Create_Line_Between_Points(Create_Point(0, 0, 1), Create_Point(0, 0, 1 + 3 * c.shortest));
        Update_All_Lines();
        Calc_Shell_Graphic_Scale(c.x1, c.x2, c.z1, c.z2);
        EXPECT_EQ(Shell_Graphic_Size(), c.size) << c.shortest;
        EXPECT_NEAR(Shell_Graphic_Scale(), c.scale, 1e-9) << c.shortest;
    }
    EXPECT_NEAR(17 / std::sqrt(50.0), 2.4041630560342613, 1e-12);
    Delete_All_Lines();
    Delete_All_Points();
}

TEST_F(ShellPrint, SteelPositionWithoutBedding) {
    Shell_Material m;
    m.kind = 0, m.E = 210000, m.gamma_m = 1.1, m.nu = 0.3, m.alpha_t = 1.2, m.tA = m.tE = 1.0;
    const std::string text = Values(m);
    // The heading at level 3, the block 2.6 cm high (its last row, the thickness, at 1.0 + 3 x 0.4
    // = 2.2 cm, and one row below it, so that the list does not cut it), 210000 / 1.1 MN/m\xFD" ".
    EXPECT_NE(text.find(" \xCE" "@0.0.1. Position 3: Zylinder\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#SHOWGRAFIC\n1 1 0\n Rechenkennwerte der Position 3: Zylinder\n Materialbezeichnung: "
                        "Stahl "),
              std::string::npos);
    EXPECT_NE(text.find(" mit \xC0" "\xCE" "\\M,Emod\xCE" "r=1.10\n0 0 0\n-1\n0 17.5 2.60 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("2 7.200000 1.000000 \xAE" "  190909.09 MN/m2\xAF" "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("2 7.200000 1.400000 \xAE" "       0.30 -\xAF" "\n"), std::string::npos);
    EXPECT_NE(text.find("2 2.300000 1.800000 \xAE" "  5.00 m\xAF" "\n2 2.300000 2.200000 \xAE" "  1.00 cm\xAF" "\n"), std::string::npos);
    EXPECT_NE(text.find("2 11.300000 1.000000 \xAE" "keine\xAF" "\n"), std::string::npos);
    EXPECT_EQ(text.find("Rohdichte"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "0\n");
}

TEST_F(ShellPrint, HaunchAndBeddingHeights) {
    struct Case {
        int haunched;
        double tE;
        int bedding, varies;
        const char* height;
    } cases[] = {
        // One row (0.4 cm) below the last row at 1.0 + 0.4 k, at least 2.3, 2.7 with a haunch and
        // 3.2 with varying bedding: the end thickness in row 4 (3.0 cm); the thickness in row 3
        // (2.6 cm); the shell direction's bedding in row 1 + 2.3 (2.72 cm); with the normal
        // bedding in two rows the shell direction's in row 4.3 (3.12 cm, so 3.2).
        {1, 20, 0, 0, "0 17.5 3.00 0\n"}, {1, 30, 0, 0, "0 17.5 2.60 0\n"},
        {0, 30, 1, 0, "0 17.5 2.72 0\n"}, {1, 20, 1, 1, "0 17.5 3.20 0\n"},
    };
    for (const Case& c : cases) {
        Shell_Material m;
        m.kind = 2, m.haunched = c.haunched, m.tA = 30, m.tE = c.tE;
        m.bedding = c.bedding, m.bedding_varies = c.varies, m.cbn_a = 50, m.cbn_e = 70, m.cbl_a = 0;
        const std::string text = Values(m);
        EXPECT_NE(text.find(c.height), std::string::npos) << c.haunched << c.tE << c.bedding << c.varies;
        EXPECT_NE(text.find(" Materialbezeichnung: allgemeines, benutzerdefiniertes Material\n"), std::string::npos);
        EXPECT_EQ(text.find("\xAE" "E\xAF" "") != std::string::npos, c.tE != 30 || c.varies) << text;
        if (c.bedding) {
            EXPECT_NE(text.find("\xAE" "senkrecht zur Schalenebene:\xAF" ""), std::string::npos);
            // The shell direction without bedding.
            EXPECT_NE(text.find("\xAE" "in Schalenrichtung:\xAF" ""), std::string::npos);
            EXPECT_NE(text.find(c.varies ? "2 12.800000 1.800000 \xAE" "   70.00 MN/m\xFA" "\xAF" "\n"
                                         : "2 12.800000 1.400000 \xAE" "   50.00 MN/m\xFA" "\xAF" "\n"),
                      std::string::npos)
                << text;
        }
    }
}

TEST_F(ShellPrint, TheExampleShellsList) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/shell/";
    const std::string component = dir + "/SHEL";
    std::filesystem::create_directories(component);
    std::filesystem::copy_file(example + "SHEL.KWD", component + "/SHEL.KWD");
    ASSERT_EQ(Geo_Save_Headless(dir, component, "SHEL", 121), 0) << Geo_Read_Text(component + "/kwint.out");
    const std::string list = Geo_Read_Text(component + "/SHEL_SYS.OLI");
    ASSERT_FALSE(list.empty());
    for (const char* heading :
         {" \xCE" "@1. Systembeschreibung\n", " \xCE" "@1.1. Globale Informationen\n", " \xCE" "@1.2. Systemgrafik\n",
          " \xCE" "@1.3. Knotenkoordinaten und Lagerangaben\n", " \xCE" "@1.4. Beschreibung der Positionen\n",
          " \xCE" "@1.4.1. Position 1:", " \xCE" "@2. Belastung\n", " \xCE" "@2.1. Lastbilder in Lastfall 1:"})
        EXPECT_NE(list.find(heading), std::string::npos) << heading;
    // No imperfection chapter in the shell class.
    EXPECT_EQ(list.find("Beschreibung der Imperfektionen"), std::string::npos);
    // The node table and the positions' calculation values, byte for byte against the golden
    // chapter read over by hand: the nodes (0, -3), (5, 0), (5, 10), the last held in X and Z;
    // the cone roof from node 1 to 2, sqrt(5^2 + 3^2) = 5.83 m, 1 cm of S235 with
    // 210 000 / 1.1 = 190 909.09 MN/m2, nu 0.30, 1.2e-5/K; the cylinder from node 2 to 3, 10 m,
    // 25 cm of C20/25 with Ecm = 22 000 ((20 + 8) / 10)^0.3 = 29 961.95 MN/m2, nu 0.20; neither
    // bedded.
    const std::string golden = Geo_Read_Text(example + "SHEL_SYS_TABLES.OLI");
    const size_t from = list.find("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n");
    const size_t second = list.find(" Rechenkennwerte der Position 2: Zylinder\n");
    const size_t to = second == std::string::npos ? second : list.find("\n0\n", second);
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << list;
    EXPECT_EQ(list.substr(from, to + 3 - from), golden);
    EXPECT_NEAR(22000 * std::pow(2.8, 0.3), 29961.95, 0.2);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    // The environment's header and the action module's pictures are not in the test's folders.
    std::system((run + " " + component + "/SHEL_SYS.OLI " + dir + "/SHEL.pdf > out.log 2>&1").c_str());
    const std::string log = Geo_Read_Text("out.log");
    EXPECT_EQ(log.find("unknown"), std::string::npos) << log;
    EXPECT_EQ(log.find("SystemKELF"), std::string::npos) << log;
    EXPECT_GT(Geo_Read_Text(dir + "/SHEL.pdf").size(), 1000u) << log;
    // Each position's calculation values drawn into a window twice their box's size, the box
    // outlined in magenta: their texts, the thickness in the last row among them, lie inside it
    // (the list cuts a picture at its box).
    for (const char* title : {" Rechenkennwerte der Position 1: Kegeldach\n", " Rechenkennwerte der Position 2: Zylinder\n"}) {
        const size_t at = list.find(title);
        ASSERT_NE(at, std::string::npos) << title;
        const size_t box_at = list.find("\n-1\n", at) + 4, records = list.find('\n', box_at) + 1;
        double x0 = 0, x1 = 0, yf = 0, yt = 0;
        ASSERT_EQ(std::sscanf(list.c_str() + box_at, "%lf %lf %lf %lf", &x0, &x1, &yf, &yt), 4) << title;
        const std::string body = list.substr(records, list.find("\n0\n", records) + 1 - records);
        const double w = x1 - x0, h = yf - yt;
        char head[300];
        std::snprintf(head, sizeof head,
                      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n%f %f %f %f\n50 255 0 255\n6 0.02\n1 %f %f %f %f\n"
                      "1 %f %f %f %f\n1 %f %f %f %f\n1 %f %f %f %f\n50 0 0 0\n",
                      x0 - w / 2, x1 + w / 2, yf + h / 2, yt - h / 2, x0, yt, x1, yt, x1, yt, x1, yf, x1, yf, x0,
                      yf, x0, yf, x0, yt);
        Geo_Write_Text(dir + "/V.OLI", head + body + "0\n");
        ASSERT_EQ(std::system((run + " --page 1 " + dir + "/V.OLI " + dir + "/V.png > out.log 2>&1").c_str()), 0)
            << Geo_Read_Text("out.log");
        Snapshot page(dir + "/V.png", Snapshot::ReadPng{});
        ASSERT_TRUE(page.Ok());
        int fy0 = 1 << 20, fy1 = -1, iy0 = 1 << 20, iy1 = -1;
        for (int y = 0; y < 820; ++y) // the page's foot line aside
            for (int x = 0; x < 630; ++x) {
                const uint32_t c = page.At(x, y);
                const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
                if (r > 150 && b > 150 && g < r - 60)
                    fy0 = std::min(fy0, y), fy1 = std::max(fy1, y);
                else if (r + g + b < 600)
                    iy0 = std::min(iy0, y), iy1 = std::max(iy1, y);
            }
        ASSERT_GT(fy1 - fy0, 10) << title;
        EXPECT_GE(iy0, fy0) << title;
        EXPECT_LE(iy1, fy1) << title;
    }
}

// The system graphic of a cylinder of radius 3 m and 5 m height (Z down: its foot at Z = 0) with
// a ring plate at its head from r = 3 to 0.5 m, in the meridian plane (local y = Z): the meridian
// on the right, mirrored on the left with the thicknesses as filled quadrilaterals (the wall 30 cm
// of concrete, the plate 20 cm of steel) and the axis. The unit u by hand: the shortest line of
// 2.5 m gives t = 0.68 cm per m, 6.7 x 5.7 m are 4.556 x 3.876 cm, B = 30815 below 80000, so
// t = 0.68 sqrt(80000 / 30815) and u = 0.1 / t = 0.0912698 m.
TEST_F(ShellPrint, TheCylindersGraphicMirrorsItsThicknessesLeftOfTheAxis) {
    Create_Default_Plane();
    Model_Point* head = Create_Point(3, 0, -5);
    Model_Line* wall = Create_Line_Between_Points(Create_Point(3, 0, 0), head);
    Model_Line* ring = Create_Line_Between_Points(head, Create_Point(0.5, 0, -5));
    for (Model_Line* l : {wall, ring})
        if (!l->shell) l->shell = New_Shell_Material();
    wall->shell->kind = 1, wall->shell->tA = 30;
    ring->shell->kind = 0, ring->shell->tA = 20;
    for (int k = 1; k <= Oli_Field_Count; ++k) Oli_Props().field[k] = 0;
    Oli_Props().field[Frame_Opt_System_Graphic] = 1;
    Oli_Props().field[Frame_Opt_System_Graphic_Size] = 2;
    // Printed from the 3D view, drawn in the plane's view, the 3D view given back.
    Set_View_Mode(0);
    const std::string text = frametest_written([](FILE* f) { Print_Shell_System_Description(f); });
    EXPECT_EQ(View_Mode(), 0);
    const double u = 0.1 / (0.68 * std::sqrt(80000.0 / 30815));
    auto num = [](double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%f", v);
        return std::string(t);
    };
    EXPECT_NE(text.find("0 0 0\n57142\n" + num(-3 - 9 * u) + " " + num(3 + 9 * u) + " " + num(9 * u) +
                        " " + num(-5 - 9 * u) + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("4 5\n1 3.000000 0.000000 3.000000 -5.000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 " + num(3 + 0.8 * u) + " 0.000000 " + num(3 + 0.8 * u) + " -5.000000\n"),
              std::string::npos)
        << text;
    // Mirrored: the wall from (-3, 0) up to (-3, -5) widened by 0.15 m to either side, the plate
    // from (-3, -5) to (-0.5, -5) by 0.1 m.
    EXPECT_NE(text.find("61\n50 132 189 152\n60\n18 4  -2.850000 0.000000 -2.850000 -5.000000 "
                        "-3.150000 -5.000000 -3.150000 0.000000\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("61\n50 165 191 238\n60\n18 4  -3.000000 -4.900000 -0.500000 -4.900000 "
                        "-0.500000 -5.100000 -3.000000 -5.100000\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("4 7\n36 4 20 13 2 13 0\n1 0.000000 -5.000000 0.000000 0.000000\n"),
              std::string::npos)
        << text;
    // Rendered: the plate's fill lies on top of the wall's (Z down the page) and reaches from the
    // wall towards the axis on the left side, the wall's fill at the far left end of it.
    // The test's environment names no program, so the list includes no header page.
    ASSERT_STREQ(CurOb_Programname(), "");
    EXPECT_EQ(text.find("#INCLUDE"), std::string::npos) << text;
    Geo_Write_Text(dir + "/SHEL.OLI", text);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint --page 1 " + dir +
                            "/SHEL.OLI " + dir + "/SHEL.png > " + dir + "/out.log 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0) << Geo_Read_Text(dir + "/out.log");
    Snapshot page(dir + "/SHEL.png", Snapshot::ReadPng{});
    ASSERT_TRUE(page.Ok());
    struct Box {
        int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1, n = 0;
    };
    // The quadrilaterals are hatched in their colour: a pixel tinted towards green (concrete)
    // or towards blue (steel).
    auto box_of = [&](bool concrete) {
        Box k;
        for (int y = 0; y < 891; ++y)
            for (int x = 0; x < 630; ++x) {
                const uint32_t c = page.At(x, y);
                const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
                const bool tinted = concrete ? g - r >= 8 && g - b >= 4 : b - r >= 8 && b - g >= 5;
                if (!tinted) continue;
                k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x);
                k.y0 = std::min(k.y0, y), k.y1 = std::max(k.y1, y), ++k.n;
            }
        return k;
    };
    const Box concrete = box_of(true), steel = box_of(false);
    ASSERT_GT(concrete.n, 50);
    ASSERT_GT(steel.n, 20);
    // The wall is tall and narrow (5 m by 0.3 m), the plate wide and flat (2.5 m by 0.2 m).
    EXPECT_GT(concrete.y1 - concrete.y0, 8 * (concrete.x1 - concrete.x0));
    EXPECT_GT(steel.x1 - steel.x0, 6 * (steel.y1 - steel.y0));
    // The plate at the wall's head, the top of the page.
    EXPECT_LE(std::abs(steel.y0 - concrete.y0), 4);
    EXPECT_LT(steel.y1, concrete.y0 + (concrete.y1 - concrete.y0) / 10);
    // From the wall's middle towards the axis, which is on the right of both.
    EXPECT_GT(steel.x0, concrete.x0);
    EXPECT_LT(steel.x0, concrete.x1);
    EXPECT_GT(steel.x1, concrete.x1 + 3 * (concrete.x1 - concrete.x0));
}

// The header page of the program is included only when the environment names the program: with
// the name its folder's HEADER.OLI, without one no include (a path without a folder would name
// no program's header).
TEST_F(ShellPrint, TheHeaderPageFollowsTheProgramsName) {
    Create_Line_Between_Points(Create_Point(3, 0, 0), Create_Point(3, 0, -5));
    for (int k = 1; k <= Oli_Field_Count; ++k) Oli_Props().field[k] = 0;
    const char* kept = std::getenv("VEMO_PROGRAMNAME");
    const std::string kept_name = kept ? kept : "";
    auto print = [&](const char* name) {
        if (name)
            setenv("VEMO_PROGRAMNAME", name, 1);
        else
            unsetenv("VEMO_PROGRAMNAME");
        plat::Reset_Current_Object();
        return frametest_written([](FILE* f) { Print_Shell_System_Description(f); });
    };
    const std::string named = print("KELF");
    EXPECT_NE(named.find("#INCLUDE\n%EXEC%\\KELF\\HEADER.OLI\n\n"), std::string::npos) << named;
    // Under the chapter heading and before the system graphic's scale (the first #SETFLAGS).
    EXPECT_LT(named.find("Globale Informationen"), named.find("#INCLUDE"));
    EXPECT_EQ(named.find("#INCLUDE", named.find("#INCLUDE") + 1), std::string::npos);
    for (const char* name : {"", static_cast<const char*>(nullptr)}) {
        const std::string none = print(name);
        EXPECT_EQ(none.find("#INCLUDE"), std::string::npos) << none;
        EXPECT_EQ(none.find("HEADER.OLI"), std::string::npos) << none;
    }
    if (kept)
        setenv("VEMO_PROGRAMNAME", kept_name.c_str(), 1);
    else
        unsetenv("VEMO_PROGRAMNAME");
    plat::Reset_Current_Object();
}

// The shell's positions are designed as members: the objects of a verification are listed by the
// sheet's "Tabelle: zu bemessende St\x84be"; "zu bemessende Fl\x84" "chenpositionen", which the
// shell's sheet does not offer, changes nothing.
TEST_F(ShellPrint, TheVerificationsObjectsFollowTheMembersOption) {
    Model_Line* l = Create_Line_Between_Points(Create_Point(3, 0, 0), Create_Point(3, 0, -5));
    if (!l->shell) l->shell = New_Shell_Material();
    nchwtest::Load_Types();
    nchwtest::Actions({{1, 1, 0}});
    ASSERT_NE(Nchw_Create_Nachweis(1, "Biegung", Nchw_Find_Type(101)), nullptr);
    auto print = [&](int members, int positions) {
        for (int k = 1; k <= Oli_Field_Count; ++k) Oli_Props().field[k] = 0;
        Oli_Props().field[Frame_Opt_Verifications] = 1;
        Oli_Props().field[Oli_Zu_Bemessende_Staebe] = members;
        Oli_Props().field[Oli_Zu_Bemessende_Positionen] = positions;
        return frametest_written([](FILE* f) { Print_Shell_System_Description(f); });
    };
    const std::string objects = "nachzuweisende Objekte";
    for (const int positions : {0, 1}) {
        const std::string on = print(1, positions), off = print(0, positions);
        // The verification itself is printed in both states.
        for (const std::string* t : {&on, &off})
            EXPECT_NE(t->find("\xCE@3. Nachweise"), std::string::npos) << *t;
        EXPECT_NE(on.find(objects), std::string::npos) << positions << on;
        EXPECT_EQ(off.find(objects), std::string::npos) << positions << off;
    }
    Nchw_Free_All();
    Nchw_Free_Types();
    Einw_Free_Lists();
}

} // namespace
