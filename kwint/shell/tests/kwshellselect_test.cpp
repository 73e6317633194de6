// The edits of selected shell segments: material, section and bedding, and the element division
// of the first selected segment handed on to the others, each one undo step, none on cancel.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwpick.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/shell/kwshellmat.h"

namespace {

class ShellSelection : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(121);
        Clear_Undo_Files();
    }
    void TearDown() override {
        Clear_Undo_Files();
        LineTest::TearDown();
    }
};

TEST_F(ShellSelection, TheMaterialOfTheFirstSegmentGoesToTheOthers) {
    Model_Line* a = Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
    Model_Line* b = Line(Point(5, 0, 10, 2), Point(3, 0, 14, 3));
    ASSERT_NE(a->shell, nullptr);
    ASSERT_NE(b->shell, nullptr);
    b->shell->tA = 40;
    Select_Object(Line_Pick_Kind(), a), Select_Object(Line_Pick_Kind(), b);
    const std::string sheet = "sheet Material, Querschnitt und Bettung\nclick \"Material\"\nclick \"Stahl\"\n";
    Script(sheet + "click \"Abbrechen\"\n");
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(a->shell->kind, 1); // reinforced concrete, as made
    EXPECT_EQ(b->shell->kind, 1);
    // Only the material confirmed: the second segment keeps its thickness.
    Script(sheet + "click \"Teilweise OK\"\nsheet Auswahl\nclick \"Querschnitt\"\nclick \"Bettung\"\n"
                   "click \"OK\"\n");
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_EQ(a->shell->kind, 0);
    EXPECT_EQ(b->shell->kind, 0);
    EXPECT_DOUBLE_EQ(b->shell->E, 210000.0);
    EXPECT_DOUBLE_EQ(b->shell->tA, 40.0);
}

TEST_F(ShellSelection, TheDivisionOfTheFirstSegmentGoesToTheOthers) {
    Model_Line* a = Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
    Model_Line* b = Line(Point(5, 0, 10, 2), Point(5, 0, 20, 3));
    Select_Object(Line_Pick_Kind(), a), Select_Object(Line_Pick_Kind(), b);
    Script("sheet Elementeinteilung\nclick \"manuell\"\nclick \"Abbrechen\"\n");
    Edit_Selected_Beams_Properties();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_NE(b->shell->division_mode, 2);
    Script("sheet Elementeinteilung\nclick \"manuell\"\nclick \"OK\"\n");
    Edit_Selected_Beams_Properties();
    EXPECT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_EQ(a->shell->division_mode, 2);
    EXPECT_EQ(b->shell->division_mode, 2);
}

} // namespace
