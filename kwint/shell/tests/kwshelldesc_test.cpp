// The shell's system print list: the numbered headings by level, the scale of the system graphic
// against hand calculations of its steps, the calculation values of a position (material line,
// block height, modulus divided by the partial factor, thicknesses and bedding), and the list of
// the example shell saved by kwint itself, rendered by the list printer.
#include "kwint/shell/kwshelldesc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/shell/kwshellmat.h"

namespace {

class ShellPrint : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(121);
        Number_Shell_Heading(nullptr, nullptr, 0);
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
    // The heading at level 3, the block 2.3 cm high, 210000 / 1.1 MN/m\xFD" ".
    EXPECT_NE(text.find(" \xCE" "@0.0.1. Position 3: Zylinder\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#SHOWGRAFIC\n1 1 0\n Rechenkennwerte der Position 3: Zylinder\n Materialbezeichnung: "
                        "Stahl "),
              std::string::npos);
    EXPECT_NE(text.find(" mit \xC0" "\xCE" "\\M,Emod\xCE" "r=1.10\n0 0 0\n-1\n0 17.5 2.30 0\n"), std::string::npos) << text;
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
        {1, 20, 0, 0, "0 17.5 2.70 0\n"}, {1, 30, 0, 0, "0 17.5 2.30 0\n"},
        {0, 30, 1, 0, "0 17.5 2.30 0\n"}, {1, 20, 1, 1, "0 17.5 3.20 0\n"},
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
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    // The environment's header and the action module's pictures are not in the test's folders.
    std::system((run + " " + component + "/SHEL_SYS.OLI " + dir + "/SHEL.pdf > out.log 2>&1").c_str());
    const std::string log = Geo_Read_Text("out.log");
    EXPECT_EQ(log.find("unknown"), std::string::npos) << log;
    EXPECT_EQ(log.find("SystemKELF"), std::string::npos) << log;
    EXPECT_GT(Geo_Read_Text(dir + "/SHEL.pdf").size(), 1000u) << log;
}

} // namespace
