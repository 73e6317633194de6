// Renumbering of objects by the command and its sheet: the numbers of three points in X
// ascending and descending, ties within 0.005 m, positions alone, detail and control points
// following their objects while other objects take their old numbers, the frame class's two
// priorities in the X-Z plane, the warning about print-list graphics, the refused entries, and
// the two-phase updates of the detail points.
#include "kwint/modelling/kwrenumber.h"

#include <string>

#include "kwint/app/kwundo.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/tests/area_fixture.h"
#include "platform/tests/sheet_marks.h"

namespace {

const char* const Sheet = "sheet Objekte neu durchnumerieren\n";

class Renumbering : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Clear_Undo_Files();
        Reset_Detail_Points();
        Delete_All_Control_Points();
        Renumber_Options() = Renumber_Settings();
    }
    void TearDown() override {
        Reset_Detail_Points();
        Delete_All_Control_Points();
        Renumber_Options() = Renumber_Settings();
        Clear_Undo_Files();
        AreaTest::TearDown();
    }
    static Model_Point* Point(double x, double y, double z, int number) {
        Model_Point* p = Create_Point(x, y, z);
        p->number = number;
        return p;
    }
    static Model_Line* Line(Model_Point* a, Model_Point* b) {
        Model_Line* l = Create_Line_Between_Points(a, b);
        Update_Line_End_Coords(l);
        return l;
    }
    // The command confirmed at once with the settings given.
    void Run(const Renumber_Settings& s) {
        Renumber_Options() = s;
        Script(std::string(Sheet) + "click \"OK\"\n");
        Renumber_Objects();
    }
    static Renumber_Settings Points_Only(int axis0, int dir0, int axis1, int dir1, double start,
                                         double spacing) {
        Renumber_Settings s;
        for (int& k : s.kinds)
            k = 0;
        s.kinds[0] = 1;
        s.axis[0] = axis0, s.direction[0] = dir0;
        s.axis[1] = axis1, s.direction[1] = dir1;
        s.axis[2] = 3 - axis0 - axis1;
        s.start = start, s.spacing = spacing;
        return s;
    }
};

// Three points in X given in the order 2, 0, 1 (by X): start 10, spacing 5.
TEST_F(Renumbering, ThreePointsInXAscendingAndDescending) {
    Model_Point* middle = Point(2, 0, 0, 1);
    Model_Point* left = Point(0, 0, 0, 2);
    Model_Point* right = Point(4, 0, 0, 3);
    Run(Points_Only(0, 0, 1, 0, 10, 5));
    EXPECT_EQ(left->number, 10);
    EXPECT_EQ(middle->number, 15);
    EXPECT_EQ(right->number, 20);
    EXPECT_EQ(First_Point(), left); // relinked in the new order
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Objekte neu durchnumerieren");
    Run(Points_Only(0, 1, 1, 0, 10, 5));
    EXPECT_EQ(right->number, 10);
    EXPECT_EQ(middle->number, 15);
    EXPECT_EQ(left->number, 20);
}

// X 0.004 apart counts as equal: Y ascending decides; 0.008 apart X decides.
TEST_F(Renumbering, CoordinatesWithinHalfACentimetreTie) {
    Model_Point* a = Point(0.004, 1, 0, 1);
    Model_Point* b = Point(0.000, 2, 0, 2);
    Model_Point* c = Point(0.002, 0, 0, 3);
    Run(Points_Only(0, 0, 1, 0, 1, 1));
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(a->number, 2);
    EXPECT_EQ(b->number, 3);
    a->X = 0.010;
    Run(Points_Only(0, 0, 1, 0, 1, 1));
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(b->number, 2);
    EXPECT_EQ(a->number, 3);
}

// Only positions: the reinforcement and the load area keep their numbers, the points and lines
// too; the detail point and control point in the right position follow it to number 1.
TEST_F(Renumbering, PositionsAloneKeepReinforcementsAndLoadAreas) {
    Model_Area* right = Polygon_Area(Area_Position, {{3, 0}, {4, 0}, {4, 1}, {3, 1}});
    Model_Area* left = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{0.2, 0.2}, {0.4, 0.2}, {0.4, 0.4}});
    Model_Area* l = Polygon_Area(Area_Load_Area, {{5, 0}, {6, 0}, {6, 1}});
    right->ext_number = 1, left->ext_number = 2, r->ext_number = 9, l->ext_number = 7;
    Output_Scope own{};
    Detail_Points_Area().push_back({1, 1, 3.5, 0.5, own});
    Control_Point* in = New_Control_Point(4);
    in->number = 1;
    int points[64], lines[64], n = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        points[n++] = p->number;
    n = 0;
    for (Model_Line* g = First_Line(); g; g = g->next)
        lines[n++] = g->number;
    Renumber_Settings s;
    s.kinds[0] = s.kinds[1] = s.kinds[3] = s.kinds[4] = 0;
    s.start = 1, s.spacing = 1;
    Run(s);
    EXPECT_EQ(left->ext_number, 1);
    EXPECT_EQ(right->ext_number, 2);
    EXPECT_EQ(r->ext_number, 9);
    EXPECT_EQ(l->ext_number, 7);
    EXPECT_EQ(Detail_Points_Area()[0].number, 2);
    EXPECT_EQ(in->number, 2);
    n = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        EXPECT_EQ(p->number, points[n++]);
    n = 0;
    for (Model_Line* g = First_Line(); g; g = g->next)
        EXPECT_EQ(g->number, lines[n++]);
}

// Detail and control points on point 3 and line 3 follow them while other objects take 3.
TEST_F(Renumbering, DetailAndControlPointsFollowTheirObjects) {
    Model_Point* p3 = Point(0, 0, 0, 3);
    Model_Point* p1 = Point(1, 0, 0, 1);
    Model_Point* p2 = Point(2, 0, 0, 2);
    Model_Line* first = Line(p3, p1); // X sum 1
    Model_Line* second = Line(p1, p2); // X sum 3
    Model_Line* third = Line(p2, Point(4, 0, 0, 4)); // X sum 6
    first->number = 3, second->number = 1, third->number = 2;
    Output_Scope own{};
    Detail_Points_Point().push_back({3, 1, own});
    Detail_Points_Point().push_back({1, 1, own});
    Detail_Points_Line(2).push_back({3, 0, 1, 0.5, own});
    Detail_Points_Line(3).push_back({2, 1, 1, 0.5, own});
    Control_Point* node = New_Control_Point(1);
    node->number = 3;
    Control_Point* beam = New_Control_Point(2);
    beam->number = 1;
    Control_Point* support = New_Control_Point(3);
    support->number = 2;
    Renumber_Settings s;
    s.kinds[2] = s.kinds[3] = s.kinds[4] = 0;
    s.start = 1, s.spacing = 1;
    Run(s);
    // Points by X: 3 -> 1, 1 -> 2, 2 -> 3, 4 -> 4; lines by X sums: 3 -> 1, 1 -> 2, 2 -> 3.
    EXPECT_EQ(p3->number, 1);
    EXPECT_EQ(p1->number, 2);
    EXPECT_EQ(p2->number, 3);
    EXPECT_EQ(Detail_Points_Point()[0].number, 1);
    EXPECT_EQ(Detail_Points_Point()[1].number, 2);
    EXPECT_EQ(Detail_Points_Line(2)[0].number, 1);
    EXPECT_EQ(Detail_Points_Line(3)[0].number, 3);
    EXPECT_EQ(node->number, 1);
    EXPECT_EQ(beam->number, 2);
    EXPECT_EQ(support->number, 3);
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(third->number, 3);
}

// In the plane-frame class two priorities: "Z-" ascending, then "X-" descending. The settings
// before show Y as "Z-"; after OK the highest axis is Z, the middle X, the lowest Y.
TEST_F(Renumbering, TheFrameClassNumbersInTheXZPlane) {
    Application(220);
    ASSERT_EQ(Problem_Class(), Class_Ebener_Rahmen);
    Model_Point* a = Point(0, 0, 1, 1);
    Model_Point* b = Point(2, 0, 0, 2);
    Model_Point* c = Point(1, 0, 0, 3);
    Model_Point* d = Point(3, 0, 1, 4);
    Renumber_Settings s = Points_Only(1, 0, 0, 1, 1, 1);
    s.direction[2] = 1;
    Run(s);
    const Renumber_Settings& kept = Renumber_Options();
    EXPECT_EQ(kept.axis[0], 2);
    EXPECT_EQ(kept.axis[1], 0);
    EXPECT_EQ(kept.direction[1], 1);
    EXPECT_EQ(kept.axis[2], 1);
    EXPECT_EQ(kept.direction[2], 1);
    EXPECT_EQ(b->number, 1);
    EXPECT_EQ(c->number, 2);
    EXPECT_EQ(d->number, 3);
    EXPECT_EQ(a->number, 4);
}

// The warning only while the component's print-list graphics file exists.
TEST_F(Renumbering, TheWarningOnlyWithThePrintListGraphics) {
    Point(0, 0, 0, 1);
    Run(Points_Only(0, 0, 1, 0, 1, 1));
    EXPECT_EQ(Log().find("Ergebnisvisualisierungs-"), std::string::npos) << Log();
    Geo_Write_Text("QUADprlt.dat", "1\n");
    Run(Points_Only(0, 0, 1, 0, 1, 1));
    const std::string log = Log();
    EXPECT_NE(log.find("Warnung"), std::string::npos) << log;
    EXPECT_NE(log.find("dieser Druckliste zu Problemen f\xC3\xBChren."), std::string::npos) << log;
}

// Equal axes and a start of 0 keep the sheet open with their messages; cancel afterwards leaves
// the numbers and the settings and takes no undo step.
TEST_F(Renumbering, RefusedEntriesKeepTheSheetOpen) {
    Model_Point* far = Point(5, 0, 0, 1);
    Model_Point* near = Point(0, 0, 0, 2);
    Renumber_Settings s = Points_Only(0, 0, 0, 0, 1, 1);
    Renumber_Options() = s;
    Script(std::string(Sheet) + "click \"OK\"\nclick \"Abbrechen\"\n");
    Renumber_Objects();
    std::string log = Log();
    EXPECT_NE(log.find("Die Numerierungsrichtungen m\xC3\xBCssen in"), std::string::npos) << log;
    EXPECT_NE(log.find("unterschiedlich sein!"), std::string::npos);
    EXPECT_EQ(far->number, 1);
    EXPECT_EQ(near->number, 2);
    EXPECT_EQ(Renumber_Options().axis[1], 0);
    EXPECT_EQ(Undo_State().stored, 0);
    Renumber_Options() = Points_Only(0, 0, 1, 0, 0, 1);
    Script(std::string(Sheet) + "click \"OK\"\nclick \"Abbrechen\"\n");
    Renumber_Objects();
    EXPECT_NE(Log().find("Zahlen gr\xC3\xB6\xC3\x9F" "er als 0 angegeben werden!"),
              std::string::npos);
    EXPECT_EQ(far->number, 1);
    EXPECT_EQ(Undo_State().stored, 0);
    // No kind switched on: nothing happens.
    Renumber_Settings none = Points_Only(0, 0, 1, 0, 1, 1);
    none.kinds[0] = 0;
    Run(none);
    EXPECT_EQ(far->number, 1);
    EXPECT_EQ(Undo_State().stored, 0);
}

// The kinds' check boxes show their ticks only while on, by their pixels, each clicked in turn:
// points alone on at first, then each of the five turned; the frame class has two, "Knoten"
// and "Stäbe".
TEST_F(Renumbering, TheKindsBoxesShowTheirTicksOnlyWhileOn) {
    const struct {
        int application, kinds;
        std::vector<std::string> want;
    } cases[] = {{104, 5, {"X....", ".....", ".X...", ".XX..", ".XXX.", ".XXXX"}},
                 {220, 2, {"X.", "..", ".X"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.application);
        Application(c.application);
        Renumber_Options() = Points_Only(0, 0, 1, 0, 1, 1);
        Sheet_Marks marks;
        Script(std::string(Sheet) + Click_Every_Mark(c.kinds) + "click \"Abbrechen\"\n");
        Renumber_Objects();
        EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
        EXPECT_EQ(Mark_States(marks.Seen()), c.want);
    }
}

// The hooks themselves: old numbers swapped in two phases; a number at or below 0 becomes
// positive at the end; the point list grown between two renumberings is indexed afresh.
TEST_F(Renumbering, DetailPointHooksInTwoPhases) {
    Output_Scope own{};
    auto& pts = Detail_Points_Point();
    pts.push_back({1, 1, own});
    pts.push_back({2, 1, own});
    pts.push_back({-7, 1, own});
    Renumber_Point_Detail_Points(1, 2, 0);
    Renumber_Point_Detail_Points(2, 1, 0);
    EXPECT_EQ(pts[0].number, -2);
    EXPECT_EQ(pts[1].number, -1);
    Renumber_Point_Detail_Points(0, 0, 1);
    EXPECT_EQ(pts[0].number, 2);
    EXPECT_EQ(pts[1].number, 1);
    EXPECT_EQ(pts[2].number, 7);
    for (int k = 0; k < 100; ++k)
        pts.push_back({50, 1, own});
    Renumber_Point_Detail_Points(50, 60, 0);
    Renumber_Point_Detail_Points(0, 0, 1);
    EXPECT_EQ(pts.back().number, 60);
    EXPECT_EQ(pts[3].number, 60);
    auto& areas = Detail_Points_Area();
    areas.push_back({4, 1, 0, 0, own});
    Renumber_Area_Detail_Points(4, 5, 0);
    Renumber_Area_Detail_Points(0, 0, 1);
    EXPECT_EQ(areas[0].number, 5);
}

} // namespace
