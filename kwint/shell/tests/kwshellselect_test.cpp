// The edits of selected shell segments: material, section and bedding, and the element division
// of the first selected segment handed on to the others, each one undo step, none on cancel.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwpick.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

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

// The line sheet's panel of a segment: its base properties, the shell parameters (a cone from
// radius 5 m to 3 m over 4 m of height: length sqrt(2² + 4²) = 4.472 m, mid-surface
// (5 + 3) · pi · 4.472 = 112.397 m²) and the material block.
TEST_F(ShellSelection, TheLineSheetsPanelShowsTheShellParameters) {
    ASSERT_EQ(Define_Prop_Sheet(80, 40, 460, 560, 1, 0, "Linie", 1, 1), 1);
    const int area = Init_View_Area(100, 60, 440, 540, 0, 0);
    ASSERT_GE(area, 0);
    struct Case {
        double x1, z1, x2, z2;
        const char* system;
        const char* surface;
    } cases[] = {{5, 0, 3, 4, "Kegelschale", "112.397 m\xFD"},
                 {5, 0, 5, 10, "Zylinderschale", "314.159 m\xFD"},
                 {0, 0, 5, 0, "rotationssymm. Platte", "78.540 m\xFD"}};
    int k = 0;
    for (const Case& c : cases) {
        Model_Line* l = Line(Point(c.x1, 0, c.z1, 10 * k + 1), Point(c.x2, 0, c.z2, 10 * k + 2));
        ++k;
        Show_Line_Base_Properties(area, l);
        std::string all;
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
            if (it->text) all += std::string(it->text) + "|";
        EXPECT_NE(all.find("Positionsnr.:|"), std::string::npos) << all;
        EXPECT_NE(all.find(std::string("S C H A L E N P A R A M E T E R|Tragsystem:|") + c.system +
                           "|Mittelfl\x84" "che:|" + c.surface + "|"),
                  std::string::npos)
            << all;
    }
    Free_View_Area_Items(area);
    Undefine_Prop_Sheet();
}

} // namespace
