// The rectangle and circle macros: nothing outside plane editing, the corners of a turned
// rectangle against the rotation by hand, a size of 0 and a missed pick creating nothing (and
// no undo step), the macro with its area as one undo step, the area types of a load-case layer
// and the refusal of the circle in the plane-frame class.
#include <gtest/gtest.h>

#include <algorithm>

#include "kwint/app/kwtree.h"

#include <cmath>
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/modelling/kwmacro.h"
#include "kwint/modelling/tests/modelling_fixture.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/ui.h"
#include "platform/tests/sheet_marks.h"

namespace {

class Macros : public ModellingTest {
  protected:
    // The sheet's corner (it opens round the screen's centre the first time, then where it was
    // left, which is the same place here).
    int X0() const { return Left(340); }
    int Y0() const { return Top(319); }
    // The radio button of the reference point (1 .. 9).
    std::string Reference(int button) const {
        const int k = button - 1;
        return Click(X0() + 190 + 20 * (k % 3) + 8, Y0() + 118 + 18 * (k / 3) + 8);
    }
};

TEST(MacroOffsets, TheNineReferencePoints) {
    // w = 4, t = 2: button 1 the corner of least x and y, 5 the centre, 9 the largest.
    const double want[10][2] = {{-2, -1}, {0, 0},  {-2, 0},  {-4, 0}, {0, -1},
                                {-2, -1}, {-4, -1}, {0, -2}, {-2, -2}, {-4, -2}};
    for (int b = 0; b <= 9; ++b) {
        double a = 7, c = 7;
        Macro_Reference_Offset(b, 4, 2, &a, &c);
        EXPECT_EQ(a, want[b][0]) << b;
        EXPECT_EQ(c, want[b][1]) << b;
    }
}

TEST_F(Macros, OutsidePlaneEditingNoSheetOpens) {
    Script("sheet\nclick \"OK\"\n");
    Create_Rectangle();
    Create_Circle();
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Log().find("Rechteck erzeugen"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("Kreis erzeugen"), std::string::npos) << Log();
}

// h 2, b 4, button 5 at the typed P (10, 10), 90 degrees: the corners (A, B) = (-2, -1) ..
// turned by x' = -y, y' = x about P, in the order of creation, joined 1-2, 2-3, 3-4, 4-1.
TEST_F(Macros, TurnedRectangleAtTypedPoint) {
    Plane_Editing();
    Script("sheet Rechteck erzeugen\nfield \"h\" 2\nfield \"b\" 4\nfield \"\xE2\x95\x91\" 90\n"
           "choose \"numerisch\"\n" +
           Reference(5) + "field \"xp\" 10\nfield \"yp\" 10\nchoose \"kein\"\nclick \"OK\"\n");
    Create_Rectangle();
    ASSERT_EQ(Count_Points(), 4) << Log();
    const double want[4][2] = {{11, 8}, {11, 12}, {9, 12}, {9, 8}};
    int i = 0;
    for (Model_Point* p = First_Point(); p; p = p->next, ++i) {
        EXPECT_NEAR(p->vx, want[i][0], 1e-6) << i;
        EXPECT_NEAR(p->vy, want[i][1], 1e-6) << i;
        EXPECT_EQ(p->number, i + 1);
    }
    ASSERT_EQ(Count_Lines(), 4);
    Model_Point* pts[4];
    i = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        pts[i++] = p;
    i = 0;
    for (Model_Line* l = First_Line(); l; l = l->next, ++i) {
        EXPECT_EQ(l->start, pts[i]);
        EXPECT_EQ(l->end, pts[(i + 1) % 4]);
        EXPECT_EQ(l->arc, nullptr);
    }
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Rechteck-Macro erzeugen");
    EXPECT_EQ(Count_Areas(), 0);
}

// Of the nine reference points of "Rechteck erzeugen" the chosen one alone shows its dot, by
// its pixels: each clicked in turn (the numerical mode chosen, in which they are active).
TEST_F(Macros, TheChosenReferencePointAloneShowsItsDot) {
    Plane_Editing();
    Sheet_Marks marks;
    Script("sheet Rechteck erzeugen\nchoose \"numerisch\"\n" + Click_Every_Mark(9) +
           "click \"Abbrechen\"\n");
    Create_Rectangle();
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    const std::vector<std::string> seen = Mark_States(marks.Seen());
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(std::count(seen[0].begin(), seen[0].end(), 'X'), 1) << seen[0];
    for (int k = 1; k <= 9; ++k) {
        std::string want(9, '.');
        want[size_t(k - 1)] = 'X';
        EXPECT_EQ(seen[size_t(k)], want);
    }
}

// The model tree lists the macro's lines at its next rebuild (the redraw after the macro), so
// that a press on a row of the tree meets the row it shows.
TEST_F(Macros, TheModelTreeListsTheMacrosLinesAfterIt) {
    Plane_Editing();
    Build_Model_Tree();
    ASSERT_NE(Model_Tree(), nullptr);
    Script("sheet Rechteck erzeugen\nfield \"h\" 2\nfield \"b\" 4\nchoose \"numerisch\"\n" +
           Reference(5) + "field \"xp\" 10\nfield \"yp\" 10\nchoose \"kein\"\nclick \"OK\"\n");
    const int rebuilds = Model_Tree_Rebuild_Count();
    Create_Rectangle();
    ASSERT_EQ(Count_Lines(), 4) << Log();
    Rebuild_Tree_Object_Items();
    EXPECT_EQ(Model_Tree_Rebuild_Count(), rebuilds + 1);
    for (Model_Line* l = First_Line(); l; l = l->next)
        EXPECT_NE(l->tree_item, nullptr) << l->number;
}

// The circle of d 3 with button 1 at (1, 2): the ends of the horizontal diameter (1, 3.5) and
// (4, 3.5), two half circles 1-2 and 2-1.
TEST_F(Macros, CircleOfTwoHalfArcs) {
    Plane_Editing();
    Script("sheet Kreis erzeugen\nfield \"d\" 3\nfield \"\xE2\x95\x91\" 0\nchoose \"numerisch\"\n" +
           Reference(1) + "field \"xp\" 1\nfield \"yp\" 2\nclick \"OK\"\n");
    Create_Circle();
    ASSERT_EQ(Count_Points(), 2) << Log();
    Model_Point* a = First_Point();
    Model_Point* b = a->next;
    EXPECT_NEAR(a->vx, 1, 1e-9);
    EXPECT_NEAR(a->vy, 3.5, 1e-9);
    EXPECT_NEAR(b->vx, 4, 1e-9);
    EXPECT_NEAR(b->vy, 3.5, 1e-9);
    ASSERT_EQ(Count_Lines(), 2);
    Model_Line* l1 = First_Line();
    Model_Line* l2 = l1->next;
    EXPECT_EQ(l1->start, a);
    EXPECT_EQ(l2->start, b);
    for (Model_Line* l : {l1, l2}) {
        ASSERT_NE(l->arc, nullptr);
        EXPECT_NEAR(l->arc->degrees, 180, 1e-6);
    }
    EXPECT_STREQ(Undo_State().texts[0], "Kreis-Macro erzeugen");
}

// d = 0 and a cancelled sheet create nothing and say nothing; "Punkt zu Punkt" without a pick
// leaves the ring as it was.
TEST_F(Macros, NothingMadeLeavesNoTrace) {
    Plane_Editing();
    Script("sheet Kreis erzeugen\nfield \"d\" 0\nclick \"OK\"\n");
    Create_Circle();
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Log().find("Meldung"), std::string::npos) << Log();
    Script("sheet Rechteck erzeugen\nclick \"Abbrechen\"\n");
    Create_Rectangle();
    EXPECT_EQ(Count_Points(), 0);
    Script("sheet Rechteck erzeugen\nfield \"h\" 2\nfield \"b\" 2\nchoose \"Punkt zu Punkt\"\n"
           "click \"OK\"\n");
    Create_Rectangle();
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Undo_State().redo, 0);
}

// With "Position" the rectangle becomes a position, and macro and area are one undo step: one
// undo takes both away.
TEST_F(Macros, WithItsPositionOneUndoStep) {
    Application(104);
    Plane_Editing();
    Script("sheet Rechteck erzeugen\nfield \"h\" 2\nfield \"b\" 3\nchoose \"numerisch\"\n" +
           Reference(1) + "field \"xp\" 0\nfield \"yp\" 0\nchoose \"Position\"\nclick \"OK\"\n"
           "sheet Basisangaben\nclick \"OK\"\n");
    Create_Rectangle();
    ASSERT_EQ(Count_Areas(), 1) << Log();
    EXPECT_EQ(First_Area()->kind, Area_Position);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Rechteck-Macro erzeugen");
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Count_Areas(), 0);
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Count_Lines(), 0);
}

// In a load-case layer the list offers "kein" and "Lastfläche", which makes a load area; the
// rectangle of the plane-frame class offers no area at all.
TEST_F(Macros, AreaTypesOfTheLayerAndTheClass) {
    Application(104);
    Plane_Editing();
    Chooser().load_image_key = 1;
    Script("sheet Rechteck erzeugen\nchoose \"numerisch\"\nchoose \"Lastfl\xC3\xA4" "che\"\n"
           "click \"OK\"\nsheet Basisangaben\nclick \"OK\"\n");
    Create_Rectangle();
    ASSERT_EQ(Count_Areas(), 1) << Log();
    EXPECT_EQ(First_Area()->kind, Area_Load_Area);
    EXPECT_EQ(First_Area()->load_case, 1);
    const std::string log = Log();
    EXPECT_EQ(log.find("Aussparung"), std::string::npos);
    EXPECT_EQ(Undo_State().stored, 1);
}

// "manuell": the figure made about the centre of the view (reference point 1 there) and dragged
// by the mouse: a move of 100 pixels right and 50 down puts every corner 1 m further in u and
// 0.5 m further in v (plane v grows downwards as drawn).
TEST_F(Macros, ManualRectangleDraggedIntoPlace) {
    Plane_Editing();
    int l = 0, t = 0, r = 0, b = 0;
    Get_Drawing_Area(&l, &t, &r, &b);
    double pu = 0, pv = 0;
    Pixel_To_World((l + r) / 2, (t + b) / 2, &pu, &pv, 0);
    // The handle: the mean pixel of the corners (0, 0), (2, 0), (2, 1), (0, 1) from P.
    int hx = 0, hy = 0;
    World_To_Pixel(pu + 1, pv + 0.5, &hx, &hy);
    const std::string to = std::to_string(hx + 100) + " " + std::to_string(hy + 50) + "\n";
    Script("sheet Rechteck erzeugen\nfield \"h\" 1\nfield \"b\" 2\nfield \"\xE2\x95\x91\" 0\n"
           "choose \"Punkt zu Punkt\"\n" + Reference(1) + "choose \"manuell\"\nchoose \"kein\"\n"
           "click \"OK\"\nsleep 50\nmouse " + to + "sleep 50\npress " + to + "release " + to);
    Create_Rectangle();
    ASSERT_EQ(Count_Points(), 4) << Log();
    const double want[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    int i = 0;
    for (Model_Point* p = First_Point(); p; p = p->next, ++i) {
        EXPECT_NEAR(p->vx, pu + want[i][0] + 1.0, 0.011) << i;
        EXPECT_NEAR(p->vy, pv + want[i][1] + 0.5, 0.011) << i;
    }
    EXPECT_EQ(Undo_State().stored, 1);
}

TEST_F(Macros, TheCircleOfThePlaneFrameIsRefused) {
    Application(220);
    Plane_Editing();
    Script("sheet Kreis erzeugen\nclick \"OK\"\n");
    Create_Circle();
    EXPECT_EQ(Count_Points(), 0);
    EXPECT_EQ(Undo_State().stored, 0);
    const std::string log = Log();
    EXPECT_NE(log.find("Sorry"), std::string::npos) << log;
    EXPECT_NE(log.find("Q7-DUMA unterst\xC3\xBCtzt keine Kreisb\xC3\xB6gen!"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("Kreis erzeugen"), std::string::npos);
}

} // namespace
