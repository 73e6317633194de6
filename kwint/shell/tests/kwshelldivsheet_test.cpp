// The sheet "Elementeinteilung" run by event scripts: the mode, the proposal of the automatic
// division into the table (with the question over rows already there), cancel and OK.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/shell/kwshelldiv.h"
#include "kwint/shell/kwshellmat.h"

namespace {

const std::string Title = "sheet Elementeinteilung\n";

class ShellDivisionSheet : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(121);
        unsetenv("VEMO_ANSWERS");
        plat::Message_Reset_Answers();
    }
    void TearDown() override {
        unsetenv("VEMO_ANSWERS");
        plat::Message_Reset_Answers();
        LineTest::TearDown();
    }
    void Answer(const char* answer) {
        const std::string file = dir + "/answers";
        std::ofstream(file) << answer << "\n";
        setenv("VEMO_ANSWERS", file.c_str(), 1);
        plat::Message_Reset_Answers();
    }
    // The proposal's picture: the sheet (440 × 370) in the middle of the 640 × 480 screen, its
    // area 10 and 30 pixels inside, the picture at 30 .. 105, 170 .. 196 of the area.
    static std::string Proposal() {
        const int x = 320 - 220 + 10 + 60, y = 240 - 185 + 30 + 183;
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + at + "release " + at;
    }
};

// A cylinder of 10 m at radius 5 m: the proposal gives 12 × 44.9 cm and 11 × 42.0 cm.
TEST_F(ShellDivisionSheet, TheProposalFillsAnEmptyTableAndOkTakesIt) {
    Model_Line* l = Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
    Shell_Material& m = *l->shell;
    int result = -1;
    Script(Title + "click \"manuell\"\nsleep 20\n" + Proposal() + "sleep 20\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Shell_Element_Division(l, &m, &result), &m);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.division_mode, 2);
    ASSERT_EQ(m.division_count, 2);
    EXPECT_EQ(m.element_numbers, (std::vector<int>{12, 11}));
    ASSERT_EQ(m.element_lengths.size(), 2u);
    EXPECT_NEAR(m.element_lengths[0], 44.9, 1e-9);
    EXPECT_NEAR(m.element_lengths[1], 42.0, 1e-9);
    EXPECT_EQ(Log().find("Wollen Sie das wirklich?"), std::string::npos); // no question
}

// Over rows already there the question comes; No keeps them. A cancel after a proposal leaves
// the record as it was, the reference direction too.
TEST_F(ShellDivisionSheet, CancelKeepsTheRecordAndNoKeepsTheRows) {
    Model_Line* cone = Line(Point(0, 0, 0, 1), Point(3, 0, 4, 2));
    Shell_Material& m = *cone->shell;
    m.division_mode = 2, m.reference = 2, m.division_count = 1;
    m.element_numbers = {8}, m.element_lengths = {50};
    const Shell_Material before = m;
    int result = -1;
    Answer("yes");
    Script(Title + Proposal() + "sleep 20\nclick \"Abbrechen\"\n");
    Edit_Shell_Element_Division(cone, &m, &result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(Log().find("Wollen Sie das wirklich?"), std::string::npos) << Log();
    EXPECT_EQ(m.reference, 2);
    EXPECT_EQ(m.element_numbers, before.element_numbers);
    EXPECT_EQ(m.element_lengths, before.element_lengths);
    Answer("no");
    Script(Title + Proposal() + "sleep 20\nclick \"OK\"\n");
    Edit_Shell_Element_Division(cone, &m, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.element_numbers, before.element_numbers);
    EXPECT_EQ(m.reference, 0); // the proposal asked for sets the segment length
    // Back to automatic: the rows stay in the record.
    Script(Title + "click \"automatisch\"\nclick \"OK\"\n");
    Edit_Shell_Element_Division(cone, &m, &result);
    EXPECT_EQ(m.division_mode, 1);
    EXPECT_EQ(m.element_numbers, before.element_numbers);
}

} // namespace
