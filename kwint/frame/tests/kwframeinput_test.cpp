// The calculation input of the plane frame and its object list, written by kwint itself in a
// headless run: the empty model, two nodes and the example frame against their goldens, the
// same bytes from the model read back; a full disk leaves no input behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwmain.h"
#include "kwint/frame/kwframeinput.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemoextr/members/qimport.h"

namespace {

// The blocks of a model without beams, loads and verifications, after the nodes: every load
// group with its count 0, no imperfection.
const std::string Tail =
    "\nBEAMS\n0 /\n"
    "\nLOADPICTURES\n 0 / Knotenlasten\n 0 / Stabeinzellasten\n 0 / Stabeinzelmomente\n"
    " 0 / Dreieckslasten (rechts)\n 0 / Dreieckslasten (links)\n 0 / Gleichstreckenlasten\n"
    " 0 / Trapezlasten\n 0 / Eigengewicht\n 0 / Temperatur\n 0 / St\xFCtzensenkungen\n\n"
    "IMPERFEKTIONEN\n 0 /\n"
    "\nGROUPS\n0 /\n"
    "\nKONTROLLPUNKTE\n1\n0\n0\n0\n0\n"
    "\nCONTROLPOINTS\n 1\n 1 0\n 2 0\n 0\n"
    "\nEINWIRK\n 0 /\n\nLOADCASES\n 0 /\n\nLOADBOXES\n 0 /\n\nALTGROUPS\n 0 /\n -1\n"
    "\nBEAMBEM_PROPS\n0\n"
    "\nITERA /\n 20 0.100000 0.010000 2.000000 0 0 0 /\n"
    "\n#NACHWEISE\n 0 /\n";
const std::string Head = "\nPROG-ID\n Q7-DUMA\n V4.0\n\nGLOBALS\n 0 10 0.0001 0.01 /\n";

class FrameInput : public GeoTest {
  protected:
    std::string component;
    void SetUp() override {
        GeoTest::SetUp();
        component = dir + "/FRAM";
        std::filesystem::create_directories(component);
        std::filesystem::create_directories(dir + "/data");
    }
    // Saves the component headless and answers the input it wrote.
    std::string Save() {
        EXPECT_EQ(Geo_Save_Headless(dir, component, "FRAM", 220), 0)
            << Geo_Read_Text(component + "/kwint.out");
        return Geo_Read_Text(component + "/FRAM.EIN");
    }
    std::string Objects() const { return Geo_Read_Text(component + "/FRAMOBJS.PSL"); }
    // The saved model read back in this process and the input written again from it.
    std::string Written_Again() {
        Application(220);
        Set_Component_Identifier("FRAM");
        std::filesystem::current_path(component);
        FILE* f = std::fopen("FRAM.KWD", "r");
        EXPECT_NE(f, nullptr);
        if (!f) return "";
        Clear_Model();
        Read_Data_from_File(f);
        std::fclose(f);
        EXPECT_EQ(Write_Frame_Calc_Input("FRAM"), 1);
        const std::string text = Geo_Read_Text("FRAM.EIN");
        EXPECT_EQ(Write_Frame_Calc_Input("FRAM"), 1);
        EXPECT_EQ(Geo_Read_Text("FRAM.EIN"), text); // a second save: the same bytes
        Clear_Model();
        std::filesystem::current_path(dir);
        return text;
    }
};

TEST_F(FrameInput, AnEmptyModel) {
    const std::string input = Save();
    EXPECT_EQ(input, Head + "\nNODES\n0 /\n" + Tail);
    EXPECT_EQ(input.find("#USERDEF_STGUETE"), std::string::npos);
    EXPECT_EQ(Objects(), "0 0\n0\n");
    EXPECT_FALSE(std::filesystem::exists(component + "/FRAM.KWS")); // no sections, no file
    EXPECT_TRUE(std::filesystem::exists(component + "/FRAMWOLP.EIN")); // an empty sections file
    EXPECT_EQ(Geo_Read_Text(component + "/FRAMWOLP.EIN"), "");
}

TEST_F(FrameInput, TwoNodesAndASecondSaveOfTheSameBytes) {
    Geo_Write_Text(component + "/FRAM.KWD",
                   "\nPOINTS 2\n1 1 0 0.000000 0.000000 0.000000 \xAE                    \xAF\n"
                   "2 2 0 5.000000 0.000000 -2.500000 \xAE"
                   "Firstpunkt          \xAF\n");
    const std::string input = Save();
    // Number, X and Z (the frame's plane; Z down), three support values.
    EXPECT_EQ(input, Head +
                         "\nNODES\n2 /\n"
                         "    1 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"
                         "    2 5.000000 -2.500000 0.000000 0.000000 0.000000 /\n" +
                         Tail);
    EXPECT_EQ(Objects(), "0 0\n2\n5 1 38 5 1 \xAEKnoten 1\xAF\n5 2 38 5 2 \xAE"
                         "Firstpunkt\xAF\n");
    // Read back here, where the control-point variant is off: the detail points take the place
    // of the control points, the rest is the same.
    const std::string again = Written_Again();
    const size_t groups = input.find("\nGROUPS\n"), einwirk = input.find("\nEINWIRK\n");
    ASSERT_NE(einwirk, std::string::npos);
    EXPECT_EQ(again.substr(0, groups), input.substr(0, groups));
    EXPECT_EQ(again.substr(again.find("\nEINWIRK\n")), input.substr(einwirk));
    EXPECT_EQ(again.find("KONTROLLPUNKTE"), std::string::npos);
    EXPECT_EQ(again.find("CONTROLPOINTS"), std::string::npos);
    EXPECT_NE(again.find("\nNACHWEISPUNKTE\n0\n0\n0\n0\n"), std::string::npos);
    EXPECT_NE(again.find("\n4DETAILPOINTS\n"), std::string::npos);
}

// The example: a two-bay portal on a bedded foundation beam, columns of a rolled profile (one of
// a user steel grade) and an imported section, a concrete T-beam and a haunched timber beam.
TEST_F(FrameInput, TheExampleFrame) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
    for (const char* f : {"FRAM.KWD", "FRAM.KWS"})
        std::filesystem::copy_file(example + f, component + "/" + f);
    const std::string input = Save();
    EXPECT_EQ(input, Geo_Read_Text(example + "FRAM.EIN"));
    // What the golden holds, read off the model: six nodes of the portal 2 x 6 m wide and 4 m high
    // (Z down: the beams at Z = -4), no groups, the user grade of slot 1 that the right column
    // uses.
    EXPECT_NE(input.find("\nNODES\n6 /\n    1 0.000000 0.000000 "), std::string::npos);
    EXPECT_NE(input.find("\n    6 12.000000 -4.000000 "), std::string::npos);
    EXPECT_NE(input.find(
                  "\n#USERDEF_STGUETE\n 1\n 1 6 1 1 210000.000000 81000.000000 1.200000 355.000000 "
                  "40.000000 335.000000 \xAES355 Nutzer \xAF\n"),
              std::string::npos);
    // The model and the conversion file come back as they were: the imported section is number 1,
    // the right column names user grade slot 0.
    EXPECT_EQ(Geo_Read_Text(component + "/FRAM.KWD"), Geo_Read_Text(example + "FRAM.KWD"));
    EXPECT_EQ(Geo_Read_Text(component + "/FRAM.KWS"), Geo_Read_Text(example + "FRAM.KWS"));
    const std::string model = Geo_Read_Text(component + "/FRAM.KWD");
    EXPECT_NE(model.find("\n9 4 1 2 1 1 0 8 0 0 0 0 1 1 1 68 "), std::string::npos);
    EXPECT_NE(model.find("\n9 5 1 0 1 1 32768 8 "), std::string::npos);
    EXPECT_EQ(Objects().rfind("0 0\n6\n", 0), 0u);

    // The sections file: the box column of the conversion file, its four nodes and four walls.
    const std::string sections = Geo_Read_Text(component + "/FRAMWOLP.EIN");
    EXPECT_EQ(sections, Geo_Read_Text(example + "FRAMWOLP.EIN"));
    EXPECT_EQ(sections, "\n#Q000001\n 1 /\n 'Kastenstuetze 240x200   ' /\n 4 /\n"
                        " 1 -10.000000 -12.000000 /\n 2 10.000000 -12.000000 /\n"
                        " 3 10.000000 12.000000 /\n 4 -10.000000 12.000000 /\n 4 /\n"
                        " 1 1 2 0.500000 /\n 2 2 3 0.500000 /\n 3 3 4 0.500000 /\n"
                        " 4 4 1 0.500000 /\n");
    // The beams, against the section values worked by hand. The foundation beam 60 x 40 cm on
    // its bedding: I = 40 * 60^3 / 12, A = 2400, W = I / 30.
    EXPECT_NE(input.find("\nBEAMS\n7 /\n 1 1 2 0.000000 0.000000 50000.000000 0.400000 /\n"
                         " 0 0.0 0 1.000000 0 /\n 0 29961.951055 720000.000000 2400.000000 "
                         "24000.000000 24000.000000 "),
              std::string::npos);
    // The HEB 200 columns: code 0, the profile's name; the right one of user grade slot 0, its
    // top hinged (hinge at the end: code 1).
    EXPECT_NE(input.find("\n 2 0 5 -1 /\n        1 'HEB200' / \n 4 2 5 "), std::string::npos);
    EXPECT_NE(input.find("\n 5 3 6 0.000000 0.000000 0.000000 1.000000 /\n 1 0.0 0 1.000000 0 /\n"),
              std::string::npos);
    EXPECT_NE(input.find(" /\n 2 0 32769 -1 /\n        1 'HEB200' / \n"), std::string::npos);
    // The imported box column: thin-walled steel, its reference; A 40 cm2 and I 3000 cm4 as given.
    EXPECT_NE(input.find(" 0 210000.000000 3000.000000 40.000000 250.000000 250.000000 3000.000000 "
                         "40.000000 250.000000 250.000000 /\n 2 99 5 -1 /\n        1 /\n"
                         "        '#Q000001' /\n"),
              std::string::npos);
    // The T-beam: flange 100 x 15, web 30 wide, 60 high.
    const double af = 100 * 15, aw = 30 * 45, a = af + aw, zs = (af * 7.5 + aw * 37.5) / a;
    const double i = 100 * 15 * 15 * 15 / 12.0 + af * (zs - 7.5) * (zs - 7.5) + 30 * 45 * 45 * 45 / 12.0 +
                     aw * (37.5 - zs) * (37.5 - zs);
    char t_beam[200];
    std::snprintf(t_beam, sizeof t_beam, " 0 29961.951055 %f %f %f %f ", i, a, i / zs, i / (60 - zs));
    EXPECT_NE(input.find(t_beam), std::string::npos) << t_beam;
    EXPECT_NE(input.find(" 3 2 8 0 /\n        100.000000 60.000000 30.000000 15.000000 /\n"
                         "        0 0 0 0 /\n"),
              std::string::npos);
    // The haunched glulam beam 60 x 16 to 40 x 16 cm, E 11600 / 1.3 of the verification
    // settings' factor without timber checks.
    char glulam[200];
    std::snprintf(glulam, sizeof glulam, " 1 %f %f %f %f %f %f %f %f %f /\n", 11600 / 1.3, 16 * 216000 / 12.0,
                  960.0, 16 * 216000 / 12.0 / 30, 16 * 216000 / 12.0 / 30, 16 * 64000 / 12.0, 640.0,
                  16 * 64000 / 12.0 / 20, 16 * 64000 / 12.0 / 20);
    EXPECT_NE(input.find(glulam), std::string::npos) << glulam;
    EXPECT_NE(input.find("\n 1 1 1 1 /\n        60.000000 16.000000 /\n        40.000000 16.000000 /\n"),
              std::string::npos);
    // The design records: one per beam, the steel ones with their check integers.
    EXPECT_NE(input.find("\nBEAMBEM_PROPS\n7\n1 1 2 2 1 0 0.000000 0.000000 6.000000\n  2 20 0\n"),
              std::string::npos);
    EXPECT_NE(input.find("\n3 1 4 1 0 0 0.000000 0.000000 4.000000\n  2 0 1\n    5 1 \xAEHEB200\xAF \n"
                         "  8 4   1 1 15 3 1 1 4 0\n 0 0 0 0\n"),
              std::string::npos);
    EXPECT_NE(input.find("\n4 2 5 1 2 0 0.000000 0.000000 4.000000\n  1 0 1\n    5 \xAE#Q000001\xAF\n"),
              std::string::npos);
    EXPECT_NE(input.find("\n5 3 6 1 0 0 0.000000 0.000000 4.000000\n  2 0 1\n    32769 1 \xAEHEB200\xAF \n"),
              std::string::npos);
    EXPECT_NE(input.find("\n7 5 6 0 1 1 0.000000 0.000000 6.000000\n  3 18 0\n    1 1 3 60.000000 16.000000 "),
              std::string::npos);
}

// The calculation options of the model file go into ITERA and back into the model file.
TEST_F(FrameInput, TheCalculationOptionsOfTheModelFile) {
    Geo_Write_Text(component + "/FRAM.KWD",
                   "\nPOINTS 1\n1 1 0 0.000000 0.000000 0.000000 \xAE                    \xAF\n"
                   "\nDUMA_CALCOPTS 1\n 1 0 7 0.250000 0.020000 3.500000\n");
    const std::string input = Save();
    EXPECT_NE(input.find("\nBEAMBEM_PROPS\n0\n\nITERA /\n 7 0.250000 0.020000 3.500000 1 0 0 /\n\n#NACHWEISE\n"),
              std::string::npos)
        << input;
    const std::string model = Geo_Read_Text(component + "/FRAM.KWD");
    EXPECT_NE(model.find("\nDUMA_CALCOPTS 1\n 1 0 7 0.250000 0.020000 3.500000\nEC5_GLOBALS\n"),
              std::string::npos)
        << model;
}

// Without its sections file the input is not written, and an older one is removed.
TEST_F(FrameInput, NoInputWithoutItsSectionsFile) {
    Application(220);
    Geo_Write_Text(dir + "/QUAD.EIN", "older");
    std::filesystem::create_directory(dir + "/QUADWOLP.EIN");
    EXPECT_EQ(Write_Frame_Calc_Input("QUAD"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir + "/QUAD.EIN"));
    EXPECT_NE(Log().find("Die Querschnittsdatei kann | nicht erzeugt werden!"), std::string::npos) << Log();
}

// The loads and imperfections of the example in its input, each line from the model by hand:
// load case 1 self weight on the concrete (25) and the timber beam (5), a constant 5 on beam 6
// (0 to 6 m), a trapezoid 2 to 4 on beam 7; load case 2 snow on the two beams, which run along
// X (sign +1): the triangles, the partial constant (a 1, l 2), the partial falling triangle
// (l 2, e 1: a = 6 - 2 - 1 = 3), the partial rising triangle (a 1, e 1: l = 4) and the partial
// trapezoid (a 2, l 3); load case 3 a wind triangle peaked at 2 m on the 4 m column 3, a slab
// distribution (a 1, l 4, e 1) on beam 6, 10 kN and 5 kNm at 2 m on column 4, the temperature
// on the haunched timber beam (60 and 40 cm: h 0.5 m, its material's 0.5e-5/K), a node load
// of 5 kN in X at node 5; a support settlement of 1.5 cm at node 3 in load case 1.
TEST_F(FrameInput, TheLoadsAndImperfectionsOfTheExample) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
    for (const char* f : {"FRAM.KWD", "FRAM.KWS"})
        std::filesystem::copy_file(example + f, component + "/" + f);
    const std::string input = Save();
    const std::string loads =
        "\nLOADPICTURES\n"
        " 1 / Knotenlasten\n   3 5 5.000000 0.000000 0.000000 /\n"
        " 1 / Stabeinzellasten\n   3 4 'G' 2.000000 10.000000 /\n"
        " 1 / Stabeinzelmomente\n   3 4 2.000000 5.000000 /\n"
        " 1 / Dreieckslasten (rechts)\n   2 6 'S' 3.000000 /\n"
        " 1 / Dreieckslasten (links)\n   2 7 'S' 2.000000 /\n"
        " 1 / Gleichstreckenlasten\n   1 6 'G' 5.000000 /\n"
        " 10 / Trapezlasten\n"
        "   1 7 'G' 0.000000 2.000000 6.000000 4.000000 /\n"
        "   2 6 'S' 1.000000 4.000000 2.000000 4.000000 /\n"
        "   2 6 'S' 3.000000 3.000000 2.000000 0.000000 /\n"
        "   2 7 'S' 1.000000 0.000000 4.000000 6.000000 /\n"
        "   2 7 'S' 2.000000 1.000000 3.000000 2.000000 /\n"
        // rising over 2 m to 1.5, falling over the other 2 m
        "   3 3 'W' 0.000000 0.000000 2.000000 1.500000 /\n"
        "   3 3 'W' 2.000000 1.500000 2.000000 0.000000 /\n"
        // rising over the first 1 m, constant over 4 m, falling over the last 1 m
        "   3 6 'G' 0.000000 0.000000 1.000000 2.000000 /\n"
        "   3 6 'G' 1.000000 2.000000 4.000000 2.000000 /\n"
        "   3 6 'G' 5.000000 2.000000 1.000000 0.000000 /\n"
        " 2 / Eigengewicht\n   1 6 25.000000 /\n   1 7 5.000000 /\n"
        " 1 / Temperatur\n   3 7 10.000000 -10.000000 0.500000 0.500000 /\n"
        " 1 / St\xFCtzensenkungen\n   1 3 0.000000 15.000000 0.000000 /\n\n";
    EXPECT_NE(input.find(loads), std::string::npos) << input;
    // The manual layer: a sway of 0.5 % on the three columns, a bow of 10 mm on the middle
    // column of 4 m; the "Eigenwert" layer with the eccentricity of beam 4, eigenform 1, 1 cm,
    // no creep and its collective 1.35 LF 1 + 1.5 LF 2.
    const std::string imperfections =
        "\nIMPERFEKTIONEN\n 2 /\n"
        " 1 0 'Schiefstellung' /\n"
        " 3 / Schiefstellungen\n 3 0.500000 0.000000 /\n 4 0.500000 0.000000 /\n"
        " 5 0.500000 0.000000 /\n"
        " 1 / Vorverformungen\n 4 10.000000 4.000000 /\n"
        " 2 1 'Knickfigur' /\n 4 1 0.010000 0.000000 /\n 2 /\n 1 1.350000 /\n 2 1.500000 /\n";
    EXPECT_NE(input.find(imperfections), std::string::npos) << input;
    EXPECT_EQ(input.find(loads) + loads.size() - 1, input.find(imperfections));
    // The model keeps its loads: 8 records, the layer key of imperfection 1 with bit 24.
    const std::string model = Geo_Read_Text(component + "/FRAM.KWD");
    EXPECT_NE(model.find("\nDUMABEAM_LOADS 1\n8\n6 1 1 1 0 1 1 25.000000 "), std::string::npos);
    EXPECT_NE(model.find("\nDUMA_IMPERFEKTS 3\n3\n3 16777217 0.000000 0.500000 0.000000 1\n"),
              std::string::npos);
}

// A full disk: the input is not left half written for the sibling program.
TEST_F(FrameInput, AWriteErrorLeavesNoInput) {
    Application(220);
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::filesystem::create_symlink("/dev/full", dir + "/QUAD.EIN");
    EXPECT_EQ(Write_Frame_Calc_Input("QUAD"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir + "/QUAD.EIN"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir + "/QUAD.EIN"));
    EXPECT_EQ(Write_Frame_Calc_Input("QUAD"), 1);
    EXPECT_EQ(Geo_Read_Text(dir + "/QUAD.EIN").rfind(Head, 0), 0u);
}

} // namespace
