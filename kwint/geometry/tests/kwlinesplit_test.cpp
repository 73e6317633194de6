// Crossings of arcs and lines and the splitting of lines, against hand constructions.
#include <cmath>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwarcisect.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwlsupport.h"

namespace {

constexpr double Level[4] = {0, 0, 1, 0}; // the plane z = 0

class Splits : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Set_Cleanup_Snap_Distance(0.001);
        Set_Cleanup_Running(0);
    }
    void TearDown() override {
        Set_Cleanup_Running(0);
        Free_All_Groups();
        LineTest::TearDown();
    }
    // The upper half circle of radius 1 about the origin of the plane z = 0, from (-1, 0) to (1, 0).
    Model_Line* Half_Circle() { return Arc_Line(Level, -1, 0, 1, 0, 0.5); }
    // Plane coordinates of a global point in the arc's plane.
    static void Local(const Line_Arc* a, const Model_Point* p, double* x, double* y) {
        double z;
        Arc_Global_To_Local(a, p->X, p->Y, p->Z, x, y, &z);
    }
    static void Global(const Line_Arc* a, double x, double y, double P[3]) {
        Arc_Local_To_Global(a, x, y, 0, &P[0], &P[1], &P[2]);
    }
    Model_Line* Plane_Line(const Line_Arc* a, double x1, double y1, double x2, double y2) {
        double P[3], Q[3];
        Global(a, x1, y1, P);
        Global(a, x2, y2, Q);
        return Line(Point(P[0], P[1], P[2]), Point(Q[0], Q[1], Q[2]));
    }
    static int Lines() { return Count_Lines(); }
};

TEST_F(Splits, AHalfCircleIsCrossedOnceByALineThroughItsCentre) {
    Model_Line* arc = Half_Circle();
    Model_Line* line = Plane_Line(arc->arc, 0, -2, 0, 2);
    Model_Point *p1, *p2;
    ASSERT_EQ(Intersect_Arc_With_Line(arc->arc, line, 0, &p1, &p2), 1);
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p2, nullptr);
    double x, y;
    Local(arc->arc, p1, &x, &y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 1, 1e-9); // the lower crossing lies on the missing half
}

TEST_F(Splits, CrossingsNearTheArcEndsOrTheLineEndsDoNotCount) {
    Model_Line* arc = Half_Circle();
    const Line_Arc* a = arc->arc;
    struct Case {
        double angle; // of the horizontal line's crossings from the arc's ends (rad)
        int expected;
    } cases[] = {{0.0005, 0}, {0.002, 2}, {0.5, 2}};
    for (const Case& c : cases) {
        double P1[2], P2[2];
        EXPECT_EQ(Intersect_Arc_With_Line_Local(a, -3, std::sin(c.angle), 1, 0, P1, P2), c.expected)
            << c.angle;
    }
    // A straight line of 10 m at x = 0.5 crossing the half circle at y = 0.866 (its other
    // crossing lies on the missing half): 0.06 % from either end does not count, 5 % does.
    const double yc = std::sqrt(0.75);
    struct Along {
        double start;
        int expected;
    } along[] = {{yc - 0.006, 0}, {yc - 0.5, 1}, {yc - 9.994, 0}, {yc - 9.5, 1}};
    for (const Along& c : along) {
        Model_Line* line = Plane_Line(a, 0.5, c.start, 0.5, c.start + 10);
        Model_Point *p1, *p2;
        EXPECT_EQ(Intersect_Arc_With_Line(a, line, 0, &p1, &p2), c.expected) << c.start;
    }
}

TEST_F(Splits, AStraightLinePiercingTheArcPlaneCrossesOnTheArc) {
    Model_Line* arc = Half_Circle();
    double P[3];
    Global(arc->arc, 0, 1, P);
    Model_Line* through = Line(Point(P[0], P[1], -1), Point(P[0], P[1], 2));
    Model_Line* beside = Line(Point(P[0], P[1] - 2, -1), Point(P[0], P[1] - 2, 2));
    Model_Point *p1, *p2;
    ASSERT_EQ(Intersect_Arc_With_Line(arc->arc, through, 0, &p1, &p2), 1);
    EXPECT_NEAR(p1->Z, 0, 1e-12);
    EXPECT_EQ(Intersect_Arc_With_Line(arc->arc, beside, 0, &p1, &p2), 0); // the missing half
}

TEST_F(Splits, CoplanarArcsCrossTwiceAndTouchingCirclesNever) {
    Model_Line* a = Half_Circle();
    // Lower half circles of radius 1 about (0, 1.5) and about (0, 2) (that one touches a at (0, 1)).
    Model_Line* b = Arc_Line(Level, 1, 1.5, -1, 1.5, 0.5);
    Model_Line* touching = Arc_Line(Level, 1, 2, -1, 2, 0.5);
    Model_Point *p1, *p2;
    ASSERT_EQ(Intersect_Arc_With_Arc(a->arc, b->arc, 0, &p1, &p2), 2);
    // Hand construction: a = (1 + 2.25 - 1) / 3 = 0.75 along the centres, h = sqrt(1 - 0.5625).
    const double h = std::sqrt(1 - 0.75 * 0.75);
    double x1, y1, x2, y2;
    Local(a->arc, p1, &x1, &y1);
    Local(a->arc, p2, &x2, &y2);
    EXPECT_NEAR(y1, 0.75, 1e-9);
    EXPECT_NEAR(y2, 0.75, 1e-9);
    EXPECT_NEAR(std::fabs(x1), h, 1e-9);
    EXPECT_NEAR(x1 + x2, 0, 1e-9);
    const int points = Count_Points();
    EXPECT_EQ(Intersect_Arc_With_Arc(a->arc, touching->arc, 0, &p1, &p2), 0);
    EXPECT_EQ(Count_Points(), points); // nothing created
}

TEST_F(Splits, AnArcAndALineThroughItsCentreSplitEachOtherOnce) {
    Model_Line* arc = Half_Circle();
    Model_Line* line = Plane_Line(arc->arc, 0, -2, 0, 2);
    Select_Object(Line_Pick_Kind(), arc);
    Select_Object(Line_Pick_Kind(), line);
    EXPECT_EQ(Calc_Line_Intersections(-1, nullptr), 1);
    ASSERT_EQ(Count_Lines(), 4);
    Model_Point* x = arc->end;
    EXPECT_EQ(line->end, x);
    EXPECT_EQ(Get_Point_Line_Count(x), 4);
    // The arc in two quarters of the same circle, the second from the crossing to (1, 0).
    int arcs = 0;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->arc) continue;
        ++arcs;
        EXPECT_NEAR(l->arc->degrees, 90, 1e-6);
        EXPECT_NEAR(l->arc->radius, 1, 1e-9);
    }
    EXPECT_EQ(arcs, 2);
    // A point off the arc does not split it.
    Model_Point* off = Point(x->X, x->Y + 0.01, x->Z);
    EXPECT_EQ(Split_Arc_At_Point(arc, arc->arc, off), 0);
}

TEST_F(Splits, ThePlanesMeetInTheirCommonLine) {
    const double a[4] = {0, 0, 1, 2}, b[4] = {1, 0, 0, 3}, c[4] = {0, 0, -1, 5};
    double p[3], u[3];
    ASSERT_EQ(Intersect_Planes(a, b, p, u), 1);
    EXPECT_NEAR(p[0], 3, 1e-12);
    EXPECT_NEAR(p[2], 2, 1e-12);
    EXPECT_NEAR(std::fabs(u[1]), 1, 1e-12);
    EXPECT_EQ(Intersect_Planes(a, c, p, u), 0);
}

TEST_F(Splits, SkewLinesWithinTheSnapDistanceMeetAtTheMiddleOfTheirFootPoints) {
    struct Case {
        double gap;
        int points;
    } cases[] = {{0.0008, 1}, {0.0015, 0}};
    for (const Case& c : cases) {
        Delete_All_Lines();
        Delete_All_Points();
        Model_Line* a = Line(Point(0, 0, 0), Point(2, 0, 0));
        Model_Line* b = Line(Point(1, -1, c.gap), Point(1, 3, c.gap));
        Select_Object(Line_Pick_Kind(), a);
        Select_Object(Line_Pick_Kind(), b);
        const int before = Count_Points();
        Calc_Line_Intersections(-1, nullptr);
        ASSERT_EQ(Count_Points() - before, c.points) << c.gap;
        EXPECT_EQ(Count_Lines(), c.points ? 4 : 2);
        if (!c.points) continue;
        const Model_Point* x = a->end;
        EXPECT_NEAR(x->X, 1, 1e-12);
        EXPECT_NEAR(x->Y, 0, 1e-12);
        EXPECT_NEAR(x->Z, c.gap / 2, 1e-12);
        EXPECT_EQ(b->end, x);
        EXPECT_EQ(Get_Point_Line_Count(x), 4);
    }
}

TEST_F(Splits, TwoCrossingLinesBecomeFourThatKeepTheirData) {
    Model_Line* a = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Line* b = Line(Point(1, -1, 0), Point(1, 1, 0));
    a->support = New_Line_Support();
    a->support->disp_e = 1000;
    a->generation->edge_length = 0.25;
    a->role = b->role = 1;
    Line_Group* g = New_Group(3, 2);
    Add_Group_Item(g, a, 0);
    Set_Line_Group_Link(a, g, 3);
    Add_Group_Item(g, b, 0);
    Set_Line_Group_Link(b, g, 3);
    Set_Cleanup_Running(1);
    Calc_Line_Intersections(-1, nullptr);
    ASSERT_EQ(Count_Lines(), 4);
    Model_Line* a2 = nullptr;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->start == a->end && l->end && std::fabs(l->end->X - 4) < 1e-12) a2 = l;
    ASSERT_NE(a2, nullptr);
    EXPECT_NEAR(a->end->X, 1, 1e-12);
    EXPECT_EQ(b->end, a->end);
    EXPECT_EQ(Get_Point_Line_Count(a->end), 4);
    ASSERT_TRUE(Is_Line_Support_Set(a2->support));
    EXPECT_EQ(a2->support->disp_e, 1000);
    EXPECT_NE(a2->generation, a->generation);
    EXPECT_EQ(a2->generation->edge_length, 0.25);
    // The group's chain a, a2, b, b2: each piece right after its line.
    ASSERT_EQ(g->count, 4);
    EXPECT_EQ(g->items[0].object, a);
    EXPECT_EQ(g->items[1].object, a2);
    EXPECT_EQ(g->items[2].object, b);
    EXPECT_EQ(Get_Line_Group_Link(a2, 3), g);
    // A second pass finds nothing.
    EXPECT_EQ(Calc_Line_Intersections(-1, nullptr), 0);
    EXPECT_EQ(Count_Lines(), 4);
}

TEST_F(Splits, ABoundaryCrossedByALineStaysClosed) {
    // The square 0 .. 4 x 0 .. 3 as a position; a line at x = 2 crosses its bottom and top.
    Model_Point* c[4] = {Point(0, 0, 0), Point(4, 0, 0), Point(4, 3, 0), Point(0, 3, 0)};
    Model_Area* area = New_Area(Area_Position);
    for (int k = 0; k < 4; ++k) {
        Model_Line* l = Line(c[k], c[(k + 1) % 4]);
        Append_Area_Boundary_Line(area, l, 0);
        Add_Line_Use_Count(l, 1);
    }
    Model_Line* cut = Line(Point(2, -1, 0), Point(2, 4, 0));
    for (Model_Line* l = First_Line(); l; l = l->next)
        Select_Object(Line_Pick_Kind(), l);
    Calc_Line_Intersections(-1, nullptr);
    EXPECT_EQ(Count_Lines(), 5 + 2 + 2); // bottom and top split once, the cut twice
    int entries = 0;
    for (const Area_Boundary_Node* e = area->boundary; e; e = e->next, ++entries) {
        const Area_Boundary_Node* f = e->next ? e->next : area->boundary;
        const Model_Point* exit = e->orientation ? e->line->start : e->line->end;
        const Model_Point* entry = f->orientation ? f->line->end : f->line->start;
        EXPECT_EQ(exit, entry) << entries;
        EXPECT_NE(e->line, cut);
    }
    EXPECT_EQ(entries, 6);
    for (Model_Line* l = First_Line(); l; l = l->next)
        EXPECT_EQ(l->use_count, (l->start->X == 2 && l->end->X == 2) ? 0 : 1); // the cut's pieces
}

TEST_F(Splits, APieceOutsideTheCleanUpKeepsItsLinesLayer) {
    Model_Line* a = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Point* p = Point(2, 0, 0);
    Chooser().load_image_key = 7; // a load case is current
    ASSERT_EQ(Split_Lines_At_Point(a, p, -1, nullptr), 1);
    ASSERT_EQ(Count_Lines(), 2);
    EXPECT_EQ(a->next->layer, 0);
    EXPECT_EQ(a->layer, 0);
    // A system line takes no point of a load-case layer.
    Model_Point* q = Point(1, 0, 0);
    q->layer = 7;
    EXPECT_EQ(Split_Lines_At_Point(a, q, -1, nullptr), 0);
    // A point exactly at an end splits nothing.
    EXPECT_EQ(Split_Lines_At_Point(a, a->start, -1, nullptr), 0);
    Chooser().load_image_key = 0;
}

TEST_F(Splits, AQuarterArcInPiecesOfHalfAMetre) {
    // Quarter circle of radius 1 about the origin from (0, 1) to (1, 0), bulging away from it.
    const double relative = (1 - std::sqrt(0.5)) / std::sqrt(2.0);
    Model_Line* arc = Arc_Line(Level, 0, 1, 1, 0, relative);
    ASSERT_NEAR(arc->arc->degrees, 90, 1e-6);
    double lengths[2] = {0.5, 0.5};
    ASSERT_EQ(Split_Arc_Into_Pieces(arc, arc->arc, lengths, 2), 2);
    ASSERT_EQ(Count_Lines(), 3);
    const double piece = 0.5 * 180 / 3.14159265358979323846; // 28.648 degrees
    EXPECT_NEAR(std::fabs(lengths[0]), piece, 1e-9);
    std::vector<double> degrees;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        ASSERT_NE(l->arc, nullptr);
        degrees.push_back(l->arc->degrees);
        EXPECT_NEAR(l->arc->radius, 1, 1e-6);
        EXPECT_NEAR(std::hypot(l->end->X, l->end->Y), 1, 1e-9); // the new points on the circle
    }
    EXPECT_NEAR(degrees[0], piece, 1e-6);
    EXPECT_NEAR(degrees[1], piece, 1e-6);
    EXPECT_NEAR(degrees[2], 90 - 2 * piece, 1e-6); // 32.70
    EXPECT_NEAR(First_Line()->next->next->end->X, 1, 1e-9);
}

TEST_F(Splits, TheDivisionDistances) {
    double d[4];
    ASSERT_EQ(Division_Distances(8, 1, 3, nullptr, 0, d), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d[i], 2);
    std::vector<double> many(300, 0.01), out(300);
    EXPECT_EQ(Division_Distances(100, 1, 300, nullptr, 0, out.data()), 1);
    EXPECT_EQ(Division_Distances(100, 0, 300, many.data(), 0, out.data()), 1);
    EXPECT_EQ(Division_Distances(8, 1, 0, nullptr, 0, d), 1);
    const double rows[2] = {1.0, 2.0};
    ASSERT_EQ(Division_Distances(10, 0, 2, rows, 1, d), 0);
    EXPECT_EQ(d[0], 7);
    EXPECT_EQ(d[1], 2);
    ASSERT_EQ(Division_Distances(10, 0, 2, rows, 0, d), 0);
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[1], 2);
    const double negative[2] = {1.0, -2.0}, too_long[2] = {6.0, 4.0};
    EXPECT_EQ(Division_Distances(10, 0, 2, negative, 0, d), 2);
    EXPECT_EQ(Division_Distances(10, 0, 2, too_long, 0, d), 3);
}

TEST_F(Splits, ALineDividedAtTheDistances) {
    struct Case {
        double length;
        std::vector<double> distances;
        std::vector<double> points; // x of the new points
    } cases[] = {{8, {2, 2, 2}, {2, 4, 6}}, {10, {7, 2}, {7, 9}}, {10, {1, 0, 2}, {1, 3}}};
    for (const Case& c : cases) {
        Delete_All_Lines();
        Delete_All_Points();
        const double l = c.length;
        Model_Line* line = Line(Point(0, 0, 0), Point(l, 0, 0));
        EXPECT_EQ(Divide_Line(line, c.distances.data(), static_cast<int>(c.distances.size())),
                  static_cast<int>(c.points.size()));
        ASSERT_EQ(Count_Lines(), static_cast<int>(c.points.size()) + 1);
        size_t k = 0;
        for (Model_Line* piece = First_Line(); piece; piece = piece->next, ++k) {
            const double from = k == 0 ? 0 : c.points[k - 1];
            const double to = k < c.points.size() ? c.points[k] : l;
            EXPECT_NEAR(piece->start->X, from, 1e-12);
            EXPECT_NEAR(piece->end->X, to, 1e-12);
        }
    }
}

} // namespace

// ---- The sheet "Linie unterteilen" by script ----

#include "kwint/app/kwundo.h"

namespace {

class DivisionSheet : public Splits {
  protected:
    int x0 = 0, y0 = 0;
    void SetUp() override {
        Splits::SetUp();
        Clear_Undo_Files();
        x0 = NPIXEL_X / 2 - 185, y0 = NPIXEL_Y / 2 - 135;
    }
    void TearDown() override {
        Clear_Undo_Files();
        Splits::TearDown();
    }
    static std::string Press(int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + at + "release " + at;
    }
    // A press on the box or cell, its text replaced by the typed one, Enter.
    static std::string Type(int x, int y, const std::string& text) {
        std::string s = Press(x, y);
        for (int k = 0; k < 10; ++k) s += "key 8\n";
        for (char c : text) s += std::string("key '") + c + "'\n";
        return s + "key 13\n";
    }
    // The x of every point of the line y = 0, in ascending order.
    static std::vector<double> Xs() {
        std::vector<double> x;
        for (Model_Point* p = First_Point(); p; p = p->next) x.push_back(p->X);
        std::sort(x.begin(), x.end());
        return x;
    }
};

} // namespace

// Three regular intermediate points (the count stepped up twice from 1) give four pieces of
// l/4 under one undo step; 300 typed are refused with the message and the sheet stays, where
// a cancel then divides nothing.
TEST_F(DivisionSheet, RegularPointsGiveEqualPiecesAndTheCountIsBounded) {
    Model_Line* l = Line(Point(0, 0, 0), Point(10, 0, 0));
    Script("sheet Linie unterteilen\n" + Press(x0 + 264, y0 + 103) + Press(x0 + 264, y0 + 103) +
           "click \"ausf\xC3\xBChren\"\n");
    Split_Line(l);
    EXPECT_EQ(Count_Lines(), 4) << Log();
    const std::vector<double> x = Xs();
    ASSERT_EQ(x.size(), 5u);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(x[size_t(k)], 2.5 * k, 1e-9);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Linie unterteilen");

    Script("sheet Linie unterteilen\n" + Type(x0 + 220, y0 + 108, "300") +
           "click \"ausf\xC3\xBChren\"\nsleep 50\nclick \"Abbrechen\"\n");
    Split_Line(l);
    EXPECT_NE(Log().find("kleiner als 300 sein!"), std::string::npos) << Log();
    EXPECT_EQ(Count_Lines(), 4);
    EXPECT_EQ(Undo_State().stored, 1);
}

// Irregular rows 1.0 and 2.0 measured from E on a line of 10 m put the points at 7 and 9.
TEST_F(DivisionSheet, IrregularRowsFromEndPutThePointsFromThatEnd) {
    Model_Line* l = Line(Point(0, 0, 0), Point(10, 0, 0));
    Script("sheet Linie unterteilen\nclick \"unregelm\xC3\xA4\xC3\x9Fig\"\n" +
           Type(x0 + 240, y0 + 87, "1") + Type(x0 + 240, y0 + 103, "2") +
           "choose \"Punkt E\"\nclick \"ausf\xC3\xBChren\"\n");
    Split_Line(l);
    const std::vector<double> x = Xs();
    ASSERT_EQ(x.size(), 4u) << Log();
    EXPECT_NEAR(x[1], 7.0, 1e-9);
    EXPECT_NEAR(x[2], 9.0, 1e-9);
    EXPECT_EQ(Count_Lines(), 3);
}

// In plane mode the arc keeps its values in the active plane's coordinates: the crossing of a
// half circle over the chord (2, -1, 1) .. (2, 1, 1) of the plane x = 2 with the straight line
// through its centre along z lies in the plane, 1 m from the centre, on the line (the plane's
// origin moved, so that its coordinates differ from those of the arc's own axes).
TEST_F(Splits, InPlaneModeTheArcCrossingLiesOnTheArcAndTheLine) {
    Model_Plane* plane = New_Plane();
    plane->a = 1, plane->b = 0, plane->c = 0, plane->d = 2, plane->snap = 0.005;
    Model_Point* a = Point(2, -1, 1);
    Model_Point* b = Point(2, 1, 1);
    Model_Point* c = Point(2, 0, 0.5);
    Model_Point* d = Point(2, 0, 3);
    Model_Point* e = Point(2, 0, -1.5);
    Mark_Points_In_Plane(1, 0, 0, 2, 0.001);
    Activate_Plane(plane, 0);
    Set_Active_Plane_Origin(0.7, -0.4); // plane coordinates apart from the arc's own
    Set_View_Mode(2);
    Global_To_Plane_Points();
    Model_Line* arc = Line(a, b);
    Model_Line* up = Line(c, d);
    Model_Line* down = Line(c, e);
    for (Model_Line* l : {arc, up, down}) l->in_plane = 1, l->role = 1;
    Attach_Arc_To_Line(arc, 180);
    ASSERT_NE(arc->arc, nullptr);
    // The arc's plane: the plane x = 2.
    Line_Arc* r = arc->arc;
    r->nx = 1, r->ny = 0, r->nz = 0, r->d = 2;
    Calc_Arc_Plane_Axes(1, 1, 0, 0, 2, r->axes, r->origin);
    Set_Cleanup_Running(1);
    Calc_Line_Intersections(-1, nullptr);
    Set_Cleanup_Running(0);
    Set_View_Mode(0);
    // One new point: on the arc (1 m from the chord's middle (2, 0, 1)), in the plane, on the
    // line x = 2, y = 0.
    ASSERT_EQ(Count_Points(), 6);
    Model_Point* p = nullptr;
    for (Model_Point* q = First_Point(); q; q = q->next) p = q;
    EXPECT_NEAR(p->X, 2, 1e-9);
    EXPECT_NEAR(p->Y, 0, 1e-9);
    EXPECT_NEAR(std::fabs(p->Z - 1), 1, 1e-9);
    EXPECT_EQ(Count_Lines(), 5); // the arc and the line it crossed split once each
}
