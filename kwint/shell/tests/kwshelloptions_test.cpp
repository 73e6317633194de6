// The surface design options of the rotational shell's segments: each line's own record in the
// model file's KELF_BEM (its running number, version 42 and the values set), read back onto its
// line through the whole model file, a damaged block ending the sub-section, and the record of
// a concrete segment in the BEAMBEM_PROPS block of the shell's calculation input, value by
// value against the values set and the class's defaults worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/geometry/kwlineio.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/shell/kwshellinput.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/editors/nchwmain.h"

namespace {

class ShellDesignOptions : public LineTest {
  protected:
    int level = 0;
    Model_Line* wall = nullptr; // concrete, 10 m
    Model_Line* cone = nullptr; // steel
    void SetUp() override {
        LineTest::SetUp();
        Application(121);
        Nchw_Free_All();
        level = Position_BemeOps_Level();
        Set_Position_BemeOps_Level(2);
        wall = Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
        cone = Line(wall->end, Point(0, 0, 13, 3));
        wall->number = 4, cone->number = 6;
        cone->shell->kind = 0;
        Faltwerk_BemeOps& w = *wall->shell_options;
        w.Axis_Distance_Neg_1 = 4.25, w.Axis_Distance_Neg_2 = 4.5;
        w.Axis_Distance_Pos_1 = 3.75, w.Axis_Distance_Pos_2 = 4.0;
        w.Base_Reinf_Neg_1 = 1.88;
        w.Din01_Fatigue_Range = 70, w.Din01_Perm_Steel_Stress = 350, w.Din01_Crack_Width = 0.2;
        cone->shell_options->Axis_Distance_Neg_1 = 2.5;
    }
    void TearDown() override {
        Set_Position_BemeOps_Level(level);
        Nchw_Free_All();
        LineTest::TearDown();
    }
    static std::vector<std::string> Words(const std::string& text) {
        std::vector<std::string> w;
        std::istringstream in(text);
        for (std::string t; in >> t;) w.push_back(t);
        return w;
    }
    // The sub-section's text from its header to the next section.
    static std::string Sub_Section(const std::string& text, const std::string& key) {
        const size_t at = text.find("\n" + key + " ");
        if (at == std::string::npos) return "";
        const size_t end = text.find("\nLINE_LAG ", at);
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    // The record's fields the block carries back (the crack-width code, the lever-arm choices
    // and the copy mask are set anew by reading).
    static void Expect_Same_Options(const Faltwerk_BemeOps* got, const Faltwerk_BemeOps* want) {
        int count = 0;
        const BemeOps_Field* fields = BemeOps_Fields(&count);
        for (int k = 0; k < count; ++k) {
            const std::string name = fields[k].name;
            if (name == "Din01_Crack_Width_Class" || name == "Din01_Lever_Arm_Choice" ||
                name == "Ec2_Lever_Arm_Choice" || name == "Transfer_Mask")
                continue;
            EXPECT_NEAR(BemeOps_Field_Value(got, fields[k]), BemeOps_Field_Value(want, fields[k]),
                        5e-7)
                << name;
        }
    }
};

// Each segment writes its own block by its running number; the first line of the wall's block
// holds the values set and the class's transformation 2; the whole model file brings every
// field back onto the line it belongs to.
TEST_F(ShellDesignOptions, EachSegmentsBlockThroughTheModelFile) {
    FILE* f = std::fopen("shell.KWD", "wb");
    ASSERT_EQ(Write_Data_to_File(f), 1);
    std::fclose(f);
    const std::string text = Geo_Read_Text("shell.KWD");
    const std::string section = Sub_Section(text, "KELF_BEM");
    ASSERT_EQ(section.rfind("\nKELF_BEM 2\n1 42 ", 0), 0u) << section;
    const size_t second = section.find("\n2 42 ");
    ASSERT_NE(second, std::string::npos) << section;
    const std::vector<std::string> first_line =
        Words(section.substr(12, section.find('\n', 12) - 12));
    ASSERT_EQ(first_line.size(), 19u);
    EXPECT_EQ(first_line[0], "1");
    EXPECT_EQ(first_line[1], "42");
    EXPECT_EQ(first_line[5], "4.250000");
    EXPECT_EQ(first_line[6], "4.500000");
    EXPECT_EQ(first_line[7], "3.750000");
    EXPECT_EQ(first_line[8], "4.000000");
    EXPECT_EQ(first_line[10], "1.880000");
    EXPECT_EQ(first_line[17], "2"); // transformation of the shell class
    EXPECT_EQ(Words(section.substr(second + 1))[5], "2.500000");
    // The records as written (the writer checks them first).
    Faltwerk_BemeOps wall_options = *wall->shell_options, cone_options = *cone->shell_options;
    Clear_Model();
    ASSERT_EQ(Count_Lines(), 0);
    f = std::fopen("shell.KWD", "rb");
    ASSERT_EQ(Read_Data_from_File(f), 1);
    std::fclose(f);
    EXPECT_EQ(Reports(), 0);
    ASSERT_EQ(Count_Lines(), 2);
    const Model_Line* w = First_Line();
    const Model_Line* c = w->next;
    ASSERT_EQ(w->number, 4);
    ASSERT_EQ(c->number, 6);
    ASSERT_NE(w->shell_options, nullptr);
    ASSERT_NE(c->shell_options, nullptr);
    EXPECT_EQ(w->shell_options->Axis_Distance_Neg_1, 4.25);
    EXPECT_EQ(w->shell_options->Din01_Perm_Steel_Stress, 350);
    EXPECT_EQ(c->shell_options->Axis_Distance_Neg_1, 2.5);
    Expect_Same_Options(w->shell_options, &wall_options);
    Expect_Same_Options(c->shell_options, &cone_options);
    // Written again: the same section.
    f = std::fopen("again.KWD", "wb");
    ASSERT_EQ(Write_Data_to_File(f), 1);
    std::fclose(f);
    EXPECT_EQ(Sub_Section(Geo_Read_Text("again.KWD"), "KELF_BEM"), section);
}

// A block that breaks off ends KELF_BEM: the first segment keeps what was read for it, the
// second the defaults of a new segment, and one read error is shown.
TEST_F(ShellDesignOptions, ADamagedBlockEndsTheSubSection) {
    FILE* f = std::fopen("shell.KWD", "wb");
    ASSERT_EQ(Write_Data_to_File(f), 1);
    std::fclose(f);
    std::string text = Geo_Read_Text("shell.KWD");
    const size_t second = text.find("\n2 42 ", text.find("\nKELF_BEM 2\n"));
    ASSERT_NE(second, std::string::npos);
    const size_t end = text.find("\nLINE_LAG ", second);
    ASSERT_NE(end, std::string::npos);
    text.replace(second + 1, end - second - 1, "2 42 0 1 0 x 4.5\n");
    Geo_Write_Text("shell.KWD", text);
    Clear_Model();
    f = std::fopen("shell.KWD", "rb");
    ASSERT_EQ(Read_Data_from_File(f), 1);
    std::fclose(f);
    ASSERT_EQ(Count_Lines(), 2);
    EXPECT_EQ(First_Line()->shell_options->Axis_Distance_Neg_1, 4.25);
    Faltwerk_BemeOps* fresh = Make_Faltwerk_BemeOps();
    ASSERT_NE(fresh, nullptr);
    Expect_Same_Options(First_Line()->next->shell_options, fresh);
    Free_Faltwerk_BemeOps(fresh);
    EXPECT_EQ(Reports(), 1);
}

// The concrete wall's record in BEAMBEM_PROPS at option level 2: the head line, 77 integers
// and 110 reals; the values set at their places and the shell class's own by hand: minimum
// reinforcement 1, transformation 2, strut and shear-reinforcement angle 45, f_ck 20 and
// E_cm = (0.8 + 0.2 * 28 / 88) * 9500 * 28^(1/3) of C20/25.
TEST_F(ShellDesignOptions, TheConcreteSegmentsDesignRecord) {
    ASSERT_EQ(Write_Shell_Calc_Input("SHEL"), 1);
    const std::string t = Geo_Read_Text("SHELXXKE.EIN");
    const size_t block = t.find("\nBEAMBEM_PROPS\n2\n");
    ASSERT_NE(block, std::string::npos) << t;
    const std::string head = "\n4 1 2 2 10.000000 0.250000 0.250000 0.000000 0.000000 0.000000 "
                             "0.000000\n   77 110\n";
    const size_t at = t.find(head, block);
    ASSERT_NE(at, std::string::npos) << t.substr(block);
    const size_t start = at + head.size();
    const std::vector<std::string> all = Words(t.substr(start, t.find("\n6 ", start) - start));
    ASSERT_EQ(all.size(), 187u);
    const auto Int = [&](size_t k) { return std::atoi(all[k].c_str()); };
    const auto Real = [&](size_t k) { return std::atof(all[77 + k].c_str()); };
    EXPECT_EQ(Int(1), 1);  // designed
    EXPECT_EQ(Int(28), 1); // minimum reinforcement of the shell class
    EXPECT_EQ(Int(29), 2); // transformation
    EXPECT_DOUBLE_EQ(Real(0), 4.25);
    EXPECT_DOUBLE_EQ(Real(1), 4.5);
    EXPECT_DOUBLE_EQ(Real(2), 3.75);
    EXPECT_DOUBLE_EQ(Real(3), 4.0);
    EXPECT_DOUBLE_EQ(Real(5), 1.88);
    EXPECT_DOUBLE_EQ(Real(18), 70);   // fatigue range
    EXPECT_DOUBLE_EQ(Real(19), -12);  // permissible concrete stress
    EXPECT_DOUBLE_EQ(Real(20), 350);  // permissible steel stress
    EXPECT_DOUBLE_EQ(Real(21), 0.2);  // crack width
    EXPECT_DOUBLE_EQ(Real(26), 20);   // f_ck
    EXPECT_DOUBLE_EQ(Real(42), 45);   // strut angle
    EXPECT_NEAR(Real(46), (0.8 + 0.2 * 28 / 88) * 9500 * std::cbrt(28.0), 5e-6 * 24914);
    EXPECT_DOUBLE_EQ(Real(47), 45);   // shear-reinforcement angle
    // The steel cone follows with its own record.
    EXPECT_NE(t.find("\n6 2 3 1 ", start), std::string::npos);
}

} // namespace
