// Position clean-up steps: points where lines pierce a position (not near their ends, not in
// openings), the common line of two positions of two planes made once, duplicate position
// numbers and degenerate areas, with their report lines.
#include "kwint/positions/kwposclean.h"

#include <array>
#include <cstdio>

#include "kwint/geometry/kwlineclean.h"
#include "kwint/geometry/tests/cleanup_report.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/dialog/viewcreate.h"

namespace {

// Builds small models of points, lines and areas, runs the position clean-up passes on them and
// compares their return values, the changed model and the text they report. Every test opens a
// view area in SetUp and hands its handle to the pass, then reads the text back through
// Report_Lines. The helpers draw on one shared point list, so edges built separately meet in the
// same point objects. Checks that need no output call a pass with -1 and a null pointer instead.
class PositionCleanup : public AreaTest {
  protected:
    int area = -1;
    void SetUp() override {
        AreaTest::SetUp();
        area = Init_View_Area(10, 10, 600, 400, 0, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Close_View_Area(area);
        AreaTest::TearDown();
    }
    // Coordinates are compared exactly, so a corner given twice yields one shared point. A miss
    // creates a point, which changes Count_Points.
    Model_Point* At(double x, double y, double z) {
        for (Model_Point* p = First_Point(); p; p = p->next)
            if (p->X == x && p->Y == y && p->Z == z) return p;
        return Create_Point(x, y, z);
    }
    // A position in the plane through the 3D corners, each edge a new line.
    Model_Area* Position_3D(Model_Plane* plane, std::initializer_list<std::array<double, 3>> c) {
        const std::vector<std::array<double, 3>> v(c);
        Model_Area* a = New_Area(Area_Position);
        a->plane = plane;
        for (size_t k = 0; k < v.size(); ++k) {
            const auto& p = v[k];
            // The modulo closes the outline: with six corners, k = 5 joins v[5] back to v[0].
            const auto& q = v[(k + 1) % v.size()];
            Model_Line* l = Create_Line_Between_Points(At(p[0], p[1], p[2]), At(q[0], q[1], q[2]));
            Update_Line_End_Coords(l);
            Append_Area_Boundary_Line(a, l, 0);
            Add_Line_Use_Count(l, 1);
        }
        return a;
    }
    Model_Line* Straight(double x0, double y0, double z0, double x1, double y1, double z1) {
        Model_Line* l = Create_Line_Between_Points(At(x0, y0, z0), At(x1, y1, z1));
        Update_Line_End_Coords(l);
        l->role = 1;
        return l;
    }
};

TEST_F(PositionCleanup, PiercingLinesGetPointsOutsideOpeningsAndAwayFromTheirEnds) {
    Model_Area* pos = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    pos->ext_number = 1;
    Model_Area* hole = Polygon_Area(Area_Opening, {{2.5, 2.5}, {3.5, 2.5}, {3.5, 3.5}, {2.5, 3.5}});
    hole->owner = pos;
    Model_Line* through = Straight(1, 1, -1, 1, 1, 1);
    Straight(3, 3, -1, 3, 3, 1);        // through the opening
    // This line does cross z = 0, but only 0.004 from its start, so the crossing counts as its end
    // and gets no point.
    Straight(1, 3, -0.004, 1, 3, 2);    // starts within the plane's tolerance
    Straight(3, 1, 0.5, 3, 1, 2);       // does not reach the plane
    // Taken after all lines are built, because Straight creates their end points as well.
    const int points_before = Count_Points();
    int y = 0;
    EXPECT_EQ(Create_Points_At_Piercing_Lines(area, &y), 1);
    EXPECT_EQ(Count_Points(), points_before + 1);
    ASSERT_NE(Find_System_Point_At(1, 1, 0), nullptr);
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 3u);
    char want[64];
    std::snprintf(want, sizeof want, "Linie %d schneidet Position 1.", through->number);
    EXPECT_EQ(lines[1].text, want);
    // The point exists now: a second pass makes nothing.
    EXPECT_EQ(Create_Points_At_Piercing_Lines(-1, nullptr), 0);
}

TEST_F(PositionCleanup, TwoPositionsOfTwoPlanesGetTheirCommonLineOnce) {
    Model_Plane* wall = New_Plane();
    // The plane y = 2: all corners of b below satisfy 0x + 1y + 0z = 2.
    wall->a = 0, wall->b = 1, wall->c = 0, wall->d = 2, wall->sign = 1, wall->snap = 0.005;
    // The corners (4, 2, 0) and (0, 2, 0) lie on both outlines, but no edge joins them. The pass
    // therefore has one line to add, between points that already exist.
    Model_Area* a = Position_3D(deck, {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, 4, 0}, {0, 4, 0}, {0, 2, 0}});
    Model_Area* b = Position_3D(wall, {{0, 2, -2}, {4, 2, -2}, {4, 2, 0}, {4, 2, 2}, {0, 2, 2}, {0, 2, 0}});
    a->ext_number = 1, b->ext_number = 2;
    const int lines_before = Count_Lines();
    int y = 0;
    EXPECT_EQ(Create_Lines_At_Intersecting_Positions(area, &y), 1);
    ASSERT_EQ(Count_Lines(), lines_before + 1);
    const Model_Line* made = Last_Line();
    // Comparing pointers works because At finds the existing corner; the new line has to reuse it,
    // not a second point at the same place.
    EXPECT_EQ(made->start, At(0, 2, 0));
    EXPECT_EQ(made->end, At(4, 2, 0));
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 3u);
    // A is the first of the two in list order.
    char want[64];
    const Model_Area* first = First_Area();
    std::snprintf(want, sizeof want, "Position %d schneidet Position %d.", first->ext_number,
                  first->next->ext_number);
    EXPECT_EQ(lines[1].text, want);
    EXPECT_EQ(Create_Lines_At_Intersecting_Positions(-1, nullptr), 0);
}

TEST_F(PositionCleanup, DuplicatePositionNumbersAndDegenerateAreas) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}});
    Model_Area* b = Polygon_Area(Area_Position, {{2, 0}, {3, 0}, {3, 1}});
    Model_Area* c = Polygon_Area(Area_Position, {{4, 0}, {5, 0}, {5, 1}});
    a->ext_number = b->ext_number = c->ext_number = 5;
    // All three holders of the number 5 are counted here, whereas the fix below returns 2, as the
    // first one keeps its number.
    EXPECT_EQ(Check_Position_Numbers(-1, nullptr), 3);
    std::vector<Model_Area*> order;
    // List order decides who keeps 5 and who moves to 6 and 7, so it is recorded before the
    // numbers change.
    for (Model_Area* x = First_Area(); x; x = x->next) order.push_back(x);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(Fix_Duplicate_Position_Numbers(-1, nullptr), 2);
    EXPECT_EQ(order[0]->ext_number, 5);
    EXPECT_EQ(order[1]->ext_number, 6);
    EXPECT_EQ(order[2]->ext_number, 7);
    // Two different defects: b has a boundary but no plane, lone has a plane but no boundary.
    b->plane = nullptr;
    Model_Area* lone = New_Area(Area_Position);
    lone->plane = deck;
    int y = 0;
    EXPECT_EQ(Remove_Degenerate_Areas(area, &y), 2);
    std::vector<Model_Area*> left;
    for (Model_Area* x = First_Area(); x; x = x->next) left.push_back(x);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE((left[0] == a && left[1] == c) || (left[0] == c && left[1] == a));
    const auto lines = Report_Lines(area);
    ASSERT_EQ(lines.size(), 3u);
    int without_plane = 0, single = 0;
    // Tallying over all lines leaves the order of the two messages open.
    for (const Report_Line& l : lines) {
        // The literal is split because a hex escape takes every hex digit that follows and would
        // swallow the c.
        without_plane += l.text.find("ohne Ebenenbezug: Fl\x84" "che wird aufgegeben.") != std::string::npos;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        single += l.text.rfind("Entartete Fl\x84" "che in ", 0) == 0;
    }
    EXPECT_EQ(without_plane, 1);
    EXPECT_EQ(single, 1);
}

} // namespace
