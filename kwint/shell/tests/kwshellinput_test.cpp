// The calculation input of the rotational shell written in this process: the empty model, a
// cylinder under a cone with its segment and design records worked by hand (thickness in m,
// bedding and E in kN, the steel modulus over γM without and unchanged with an EC3 check,
// manual rows), the EC3 note, names with apostrophes, and a full disk that leaves no input.
#include "kwint/shell/kwshellinput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"

namespace {

const std::string Head = "\nPROG-ID\n Q7-KELF\n V2.0\n";

class ShellInput : public LineTest {
  protected:
    std::vector<Nchw_Type*> types;
    void SetUp() override {
        LineTest::SetUp();
        Application(121);
        Nchw_Free_All();
    }
    void TearDown() override {
        Nchw_Free_All();
        for (Nchw_Type* t : types) delete t;
        LineTest::TearDown();
    }
    void Verification(int kind) {
        types.push_back(new Nchw_Type{});
        types.back()->id = kind;
        Nchw_Create_Nachweis(int(types.size()), "", types.back());
    }
    std::string Input() {
        EXPECT_EQ(Write_Shell_Calc_Input("SHEL"), 1);
        return Geo_Read_Text("SHELXXKE.EIN");
    }
    static std::string Block(const std::string& text, const std::string& key) {
        const size_t at = text.find("\n" + key + "\n");
        if (at == std::string::npos) return "";
        const size_t end = text.find("\n\n", at + 1);
        return text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at);
    }
};

TEST_F(ShellInput, AnEmptyModel) {
    const std::string t = Input();
    EXPECT_EQ(t.rfind(Head + "\nALLG\n0 0 0 /\n\nSLBE\n0 /\n\nKOOR\n -1 /\n\nSYST\n\nKNOT\n", 0),
              0u)
        << t;
    EXPECT_NE(t.find("\nABSC\n -1 /\n"), std::string::npos);
    EXPECT_NE(t.find("\nFEST\n -1 /\n"), std::string::npos);
    EXPECT_NE(t.find("\nBEAMBEM_PROPS\n0\n"), std::string::npos);
    EXPECT_NE(t.find("\n#NACHWEISE\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("SHEL.EIN"));
}

// A concrete cylinder r 5 m, 10 m high (automatic division of 449 mm ends) under a steel cone
// from the axis.
TEST_F(ShellInput, TheSegmentAndDesignRecords) {
    Model_Point* a = Point(5, 0, 0, 1);
    Model_Point* b = Point(5, 0, 10, 2);
    Model_Point* c = Point(0, 0, 13, 3);
    Model_Line* wall = Line(a, b);
    Model_Line* cone = Line(b, c);
    std::snprintf(wall->name, sizeof wall->name, "%-20.20s", "Zylinder");
    std::snprintf(cone->name, sizeof cone->name, "%-20.20s", "Dach 'Kegel'");
    Shell_Material& w = *wall->shell;
    w.haunched = 0, w.tE = 99;                         // constant: tE written as tA
    w.bedding = 1, w.cbn_a = 20, w.cbl_a = 5, w.cbn_e = 7; // constant: end = start
    w.alpha_t = 1.0, w.E = 30000, w.nu = 0.2;
    Shell_Material& s = *cone->shell;
    s.kind = 0, s.steel_grade = 0, s.E = 210000, s.nu = 0.3, s.alpha_t = 1.2, s.gamma_m = 1.1;
    s.tA = 1.2, s.haunched = 1, s.tE = 0.8, s.check_flags = 16 + 8 + 2;
    s.division_mode = 2, s.division_count = 3;
    s.element_numbers = {10, 0, 20}, s.element_lengths = {10.0, 99.0, 24.0};
    const std::string t = Input();
    EXPECT_NE(t.find("\nALLG\n0 2 3 /\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\nKOOR\n 1 0.000000 5.000000 /\n 2 10.000000 5.000000 /\n"
                     " 3 13.000000 0.000000 /\n -1 /\n"),
              std::string::npos)
        << t;
    // E 210000 / 1.1 × 1000 = 190909090.909091 kN/m²; 10 × 10 cm and 20 × 24 cm, the row of 0
    // elements left out; αT 1.2e-5; the name's apostrophes as backquotes.
    const std::string name1 = "Zylinder" + std::string(32, ' ');
    const std::string name2 = "Dach `Kegel`" + std::string(28, ' ');
    EXPECT_EQ(Block(t, "SYST"),
              "SYST\n"
              " " + std::to_string(wall->number) + " '" + name1 + "' /\n"
              "   1 2 0.250000 0.250000 0.000010 5000.000000 5000.000000 20000.000000 20000.000000 /\n"
              "   0.200000 30000000.000000 /\n"
              "   0 12 0.449 0 0 /\n   0 11 0.420 0 0 /\n"
              "   -1 /\n"
              " " + std::to_string(cone->number) + " '" + name2 + "' /\n"
              "   2 3 0.012000 0.008000 0.000012 0.000000 0.000000 0.000000 0.000000 /\n"
              "   0.300000 190909090.909091 /\n"
              "   0 10 0.100 0 0 /\n   0 20 0.240 0 0 /\n"
              "   -1 /\n");
    // The design records: kind + 1, length (10 m; the cone √(25 + 9) m); steel: its code and
    // the flags 0 1 0 0 0 1.
    const std::string beme = Block(t, "BEAMBEM_PROPS");
    char cone_line[160];
    std::snprintf(cone_line, sizeof cone_line,
                  "%d 2 3 1 %f 0.012000 0.008000 0.000000 0.000000 0.000000 0.000000\n"
                  "  7 0   %d 0 1 0 0 0 1\n",
                  cone->number, std::sqrt(34.0), Get_Material_Code(0));
    EXPECT_NE(beme.find("BEAMBEM_PROPS\n2\n" + std::to_string(wall->number) +
                        " 1 2 2 10.000000 0.250000 0.250000 5000.000000 5000.000000 "
                        "20000.000000 20000.000000\n"),
              std::string::npos)
        << beme;
    EXPECT_NE(beme.find(cone_line), std::string::npos) << beme;
    // Saving changed nothing of the records.
    EXPECT_DOUBLE_EQ(s.E, 210000.0);
    EXPECT_EQ(s.element_numbers.size(), 3u);
    EXPECT_EQ(Input(), t);
    // With an EC3 check the modulus stays; with both codes the note at every save.
    Verification(211);
    const std::string ec3 = Input();
    EXPECT_NE(ec3.find("   0.300000 210000000.000000 /\n"), std::string::npos);
    EXPECT_EQ(Shell_EC3_Check(), 1);
    EXPECT_EQ(Log().find("DIN 18800 und EC3"), std::string::npos);
    Verification(11);
    Input();
    Input();
    const std::string log = Log();
    const size_t first = log.find("DIN 18800 und EC3 defininiert");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find("DIN 18800 und EC3 defininiert", first + 1), std::string::npos);
}

TEST_F(ShellInput, OtherMaterialAndAManualModeWithoutRows) {
    Model_Line* l = Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
    l->shell->kind = 2, l->shell->E = 1000, l->shell->division_mode = 2;
    const std::string t = Input();
    EXPECT_NE(t.find("   0.200000 1000000.000000 /\n   0 12 0.449 0 0 /\n   0 11 0.420 0 0 /\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(" 10.000000 0.250000 0.250000 0.000000 0.000000 0.000000 0.000000\n  0 0\n"),
              std::string::npos)
        << t;
}

// A full disk: the input is not left half written for the sibling program.
TEST_F(ShellInput, AWriteErrorLeavesNoInput) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
    std::filesystem::create_symlink("/dev/full", "SHELXXKE.EIN");
    EXPECT_EQ(Write_Shell_Calc_Input("SHEL"), 0);
    EXPECT_FALSE(std::filesystem::exists("SHELXXKE.EIN"));
    EXPECT_FALSE(std::filesystem::is_symlink("SHELXXKE.EIN"));
    EXPECT_EQ(Write_Shell_Calc_Input("SHEL"), 1);
    EXPECT_EQ(Geo_Read_Text("SHELXXKE.EIN").rfind(Head, 0), 0u);
    // A file that cannot be created: the box, and nothing written.
    std::filesystem::remove("SHELXXKE.EIN");
    std::filesystem::create_directory("SHELXXKE.EIN");
    EXPECT_EQ(Write_Shell_Calc_Input("SHEL"), 0);
    EXPECT_NE(Log().find("Rechenprogramm Q7-KELF"), std::string::npos) << Log();
}

} // namespace
