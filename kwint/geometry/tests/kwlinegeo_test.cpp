// Line geometry: stations, local axes against the rotation formula, the planes holding a line,
// collinear paths, reversing, the merge rules and the copies between load-case layers.
#include <cmath>
#include <cstring>
#include <random>

#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"

namespace {

class LineGeometry : public LineTest {};

double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

TEST_F(LineGeometry, StationsNearTheEndsSnapAndBeyondAreRefused) {
    Model_Line* l = Line(Point(1, 2, 3), Point(4, 6, 3)); // L = 5
    ASSERT_DOUBLE_EQ(Get_Line_Length(l), 5.0);
    const struct {
        double station;
        int on;
        double x, y;
    } cases[] = {
        {5.01, 1, 4, 6},                       // snaps to the end point
        {5.05, 0, 1 + 3 * 5.05 / 5, 2 + 4 * 5.05 / 5}, // beyond: the extension's point
        {-0.01, 1, 1, 2},                      // snaps to the start point
        {2.5, 1, 2.5, 4},
    };
    for (const auto& c : cases) {
        double X = 0, Y = 0, Z = 0;
        EXPECT_EQ(Get_Point_On_Line(l, c.station, &X, &Y, &Z), c.on) << c.station;
        EXPECT_NEAR(X, c.x, 1e-12) << c.station;
        EXPECT_NEAR(Y, c.y, 1e-12) << c.station;
        EXPECT_NEAR(Z, 3.0, 1e-12);
    }
    Model_Line* zero = Line(Point(0, 0, 0), Point(0, 0, 0));
    double X = 7, Y = 7, Z = 7;
    EXPECT_EQ(Get_Point_On_Line(zero, 0, &X, &Y, &Z), 0);
    EXPECT_EQ(X, 7.0);
}

// Random lines and angles: d along the line, e turned about d by the angle from its horizontal
// start (cos e0 + sin d x e0), all three orthonormal and right-handed.
TEST_F(LineGeometry, LocalAxesAreOrthonormalAndTurnedByTheAngle) {
    std::mt19937 gen(8143);
    std::uniform_real_distribution<double> u(-10, 10), a(-180, 180);
    for (int k = 0; k < 200; ++k) {
        const double A[3] = {u(gen), u(gen), u(gen)}, B[3] = {u(gen), u(gen), u(gen)};
        Model_Line* l = Line(Point(A[0], A[1], A[2]), Point(B[0], B[1], B[2]));
        const double angle = k % 5 == 0 ? 0.0 : a(gen);
        double d[3], e[3], f[3];
        const int kind = Calc_Line_Local_Axes(l, angle, 0, d, e, f);
        const double len = std::sqrt((B[0] - A[0]) * (B[0] - A[0]) + (B[1] - A[1]) * (B[1] - A[1]) +
                                     (B[2] - A[2]) * (B[2] - A[2]));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(d[i], (B[i] - A[i]) / len, 1e-12);
        EXPECT_EQ(kind, std::fabs(d[2]) > 0.999 ? (d[2] > 0 ? 2 : 3) : 4);
        EXPECT_NEAR(Dot(d, d), 1, 1e-12);
        EXPECT_NEAR(Dot(e, e), 1, 1e-9);
        EXPECT_NEAR(Dot(f, f), 1, 1e-9);
        EXPECT_NEAR(Dot(d, e), 0, 1e-9);
        EXPECT_NEAR(Dot(d, f), 0, 1e-9);
        EXPECT_NEAR(Dot(e, f), 0, 1e-9);
        const double h = std::hypot(d[0], d[1]);
        const double e0[3] = {-d[1] / h, d[0] / h, 0};
        const double dxe0[3] = {d[1] * e0[2] - d[2] * e0[1], d[2] * e0[0] - d[0] * e0[2],
                                d[0] * e0[1] - d[1] * e0[0]};
        const double t = angle * 0.017453293;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(e[i], std::cos(t) * e0[i] + std::sin(t) * dxe0[i], 1e-9);
        EXPECT_NEAR(f[0], d[1] * e[2] - d[2] * e[1], 1e-12);
        EXPECT_NEAR(f[1], d[2] * e[0] - d[0] * e[2], 1e-12);
        EXPECT_NEAR(f[2], d[0] * e[1] - d[1] * e[0], 1e-12);
    }
}

TEST_F(LineGeometry, AVerticalBeamDownwards) {
    Application(104);
    Model_Line* l = Line(Point(2, 3, 5), Point(2, 3, 1));
    double d[3], e[3], f[3];
    EXPECT_EQ(Calc_Line_Local_Axes(l, 0, 0, d, e, f), 3);
    EXPECT_NEAR(e[0], 0, 1e-12);
    EXPECT_NEAR(e[1], 1, 1e-12);
    EXPECT_NEAR(e[2], 0, 1e-12);
    EXPECT_EQ(Calc_Line_Local_Axes(l, 90, 0, d, e, f), 3);
    // d x (0, 1, 0) with d = (0, 0, -1) is (1, 0, 0).
    EXPECT_NEAR(e[0], 1, 1e-7); // the program's degree factor is good to 1e-9 per degree
    EXPECT_NEAR(e[1], 0, 1e-7);
    EXPECT_NEAR(e[2], 0, 1e-7);
    EXPECT_EQ(Get_Line_Orientation_Kind(l), 3);
    // The frame classes always take e = (0, 1, 0) and kind 4.
    Application(220);
    EXPECT_EQ(Calc_Line_Local_Axes(l, 90, 0, d, e, f), 4);
    EXPECT_NEAR(e[1], 1, 1e-12);
    Model_Line* zero = Line(Point(0, 0, 0), Point(0, 0, 0));
    EXPECT_EQ(Calc_Line_Local_Axes(zero, 0, 0, d, e, f), 0);
}

TEST_F(LineGeometry, ALineOnTheIntersectionOfTwoPlanesLiesInBoth) {
    const double planes[3][4] = {{0, 0, 1, 0}, {0, 1, 0, 5}, {1, 0, 0, 0}}; // a b c d
    for (const auto& q : planes) {
        Model_Plane* p = New_Plane();
        p->a = q[0], p->b = q[1], p->c = q[2], p->d = q[3], p->sign = 1;
    }
    Model_Line* l = Line(Point(0, 1, 0), Point(0, 4, 0)); // on x = 0 and z = 0
    int found[4] = {-1, -1, -1, -1};
    ASSERT_EQ(Find_Plane_Of_Line(l, found), 2);
    EXPECT_EQ(found[0], 0);
    EXPECT_EQ(found[1], 2);
    // Within the plane's tolerance still in it, beyond it not.
    Model_Line* near = Line(Point(0.004, 1, 0), Point(0.004, 4, 0));
    EXPECT_EQ(Find_Plane_Of_Line(near, found), 2);
    Model_Line* off = Line(Point(0.006, 1, 0), Point(0.006, 4, 0));
    EXPECT_EQ(Find_Plane_Of_Line(off, found), 1);
}

TEST_F(LineGeometry, ACollinearPathFollowsTheLinesInItsDirection) {
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(1, 0, 0);
    Model_Point* c = Point(3, 0, 0);
    Model_Point* d = Point(3, 2, 0);
    Line(a, b);
    Line(c, b); // against the direction of the path: walked from b all the same
    Line(c, d);
    EXPECT_EQ(Find_Collinear_Path(a, c, 1, 0, 0), 1);
    EXPECT_EQ(Find_Collinear_Path(c, a, -1, 0, 0), 1);
    EXPECT_EQ(Find_Collinear_Path(a, c, -1, 0, 0), 0);
    EXPECT_EQ(Find_Collinear_Path(a, d, 1, 0, 0), 0); // turns at c
    EXPECT_EQ(Find_Collinear_Path(c, d, 0, -1, 0), 1); // a line joins them directly
}

TEST_F(LineGeometry, ReversingSwapsTheEndsAndFlipsEveryBoundary) {
    Model_Point* a = Point(0, 0, 0, 11);
    Model_Point* b = Point(2, 0, 0, 12);
    Model_Line* l = Line(a, b);
    Model_Area* one = New_Area(Area_Position);
    Model_Area* two = New_Area(Area_Position);
    Append_Area_Boundary_Line(one, l, 0);
    Append_Area_Boundary_Line(two, l, 1);
    Reverse_Line(l);
    EXPECT_EQ(l->start, b);
    EXPECT_EQ(l->end, a);
    EXPECT_EQ(l->start_number, 12);
    EXPECT_EQ(l->end_number, 11);
    EXPECT_DOUBLE_EQ(l->X1, 2.0);
    EXPECT_DOUBLE_EQ(l->X2, 0.0);
    EXPECT_EQ(one->boundary->orientation, 1);
    EXPECT_EQ(two->boundary->orientation, 0);
}

// The merge rules: two lines meeting at a point are merged only when they may be.
TEST_F(LineGeometry, MergeRules) {
    enum Change { None, Layer, Kink, Slight, Support, Same_Support, Beam, Hinge, Same_Hinge };
    const struct {
        Change change;
        int merged;
    } cases[] = {
        {None, 1},   {Layer, 0},   {Kink, 0},         {Slight, 1}, {Support, 0},
        {Same_Support, 1}, {Beam, 0}, {Hinge, 0}, {Same_Hinge, 1},
    };
    Application(104);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.change));
        Model_Point* a = Point(0, 0, 0, 1);
        Model_Point* m = Point(2, 0, 0, 2);
        // |d1 . d2| = cos(atan(0.05)) = 0.99875 bends too much; cos(atan(0.02)) = 0.9998 not.
        const double dy = c.change == Kink ? 0.2 : c.change == Slight ? 0.08 : 0;
        Model_Point* b = Point(6, dy, 0, 3);
        Model_Line* first = Line(a, m);
        Model_Line* second = Line(m, b);
        Model_Area* area = New_Area(Area_Position);
        if (c.change == Layer) second->layer = 7;
        if (c.change == Support || c.change == Same_Support) {
            first->support = New_Line_Support();
            first->support->disp_g = -1;
            if (c.change == Same_Support) {
                second->support = New_Line_Support();
                second->support->disp_g = -1;
            }
        }
        if (c.change == Beam) second->beam = New_Beam_Material();
        if (c.change == Hinge || c.change == Same_Hinge) {
            for (Model_Line* l : {first, second}) {
                if (l == second && c.change == Hinge) continue;
                l->hinges = New_Line_Hinges();
                l->hinges->entries = new Line_Hinge[1];
                l->hinges->count = 1;
                l->hinges->entries[0].kind = Hinge_Scharnier;
                l->hinges->entries[0].position = area;
            }
        }
        EXPECT_EQ(Merge_Lines_At_Point(m), c.merged);
        EXPECT_EQ(Count_Lines(), c.merged ? 1 : 2);
        if (c.merged) {
            EXPECT_EQ(First_Line()->start, a);
            EXPECT_EQ(First_Line()->end, b);
            EXPECT_EQ(First_Line()->end_number, 3);
            EXPECT_EQ(m->line_count, 0);
            EXPECT_EQ(b->line_count, 1);
            EXPECT_DOUBLE_EQ(Get_Line_Length(First_Line()), std::hypot(6.0, dy));
        }
        Delete_All_Areas();
        Delete_All_Lines();
        Delete_All_Points();
    }
}

TEST_F(LineGeometry, ThreeLinesOrOneAtThePointAreNotMerged) {
    Model_Point* m = Point(1, 0, 0);
    Line(Point(0, 0, 0), m);
    EXPECT_EQ(Merge_Lines_At_Point(m), 0);
    Line(m, Point(2, 0, 0));
    Line(m, Point(3, 0, 0));
    EXPECT_EQ(Merge_Lines_At_Point(m), 0);
    EXPECT_EQ(Count_Lines(), 3);
}

TEST_F(LineGeometry, CopiesForALoadCaseLayer) {
    Model_Line* system = Line(Point(0, 0, 0), Point(1, 0, 0));
    Clear_Line_Copy_Links();
    EXPECT_EQ(Get_Line_Copy_For_Load_Case(system, 5, 6), system);
    Model_Point* a = Point(0, 1, 0);
    Model_Point* b = Point(1, 1, 0);
    a->layer = b->layer = 5;
    Model_Line* loaded = Line(a, b);
    loaded->layer = 5;
    Model_Line* other = Line(Point(0, 2, 0), Point(1, 2, 0));
    other->layer = 9;
    EXPECT_EQ(Get_Line_Copy_For_Load_Case(other, 5, 6), nullptr);
    Model_Line* copy = Get_Line_Copy_For_Load_Case(loaded, 5, 6);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, loaded);
    EXPECT_EQ(copy->layer, 6);
    EXPECT_EQ(copy->start->layer, 6);
    EXPECT_EQ(copy->start->line_count, 1);
    EXPECT_EQ(copy->number, Get_Max_Line_Ext_Number());
    EXPECT_EQ(Get_Line_Copy_For_Load_Case(loaded, 5, 6), copy);
    // A new copy run finds the line already in the target layer.
    Clear_Line_Copy_Links();
    EXPECT_EQ(Get_Line_Copy_For_Load_Case(loaded, 5, 6), copy);
    const int lines = Count_Lines();
    Adopt_Line_Copies();
    EXPECT_EQ(Count_Lines(), lines - 1);
    EXPECT_EQ(copy->number, 2);
}

} // namespace

namespace {

// Two quarter arcs of the unit circle meeting at (0, 1) become the half circle from (1, 0) to
// (-1, 0): the merged arc keeps its circle (radius 1, centre at the origin, length pi).
TEST_F(LineGeometry, MergedArcsKeepTheirCircle) {
    const double plane[4] = {0, 0, 1, 0};
    const double s = -(1 - std::sqrt(0.5)) / std::sqrt(2.0); // relative sagitta of a quarter
    Model_Line* first = Arc_Line(plane, 1, 0, 0, 1, s);
    Model_Line* second = Arc_Line(plane, 0, 1, -1, 0, s);
    ASSERT_NEAR(first->arc->radius, 1.0, 1e-9);
    // Both through one point at (0, 1).
    Model_Point* spare = second->start;
    second->start = first->end;
    ++first->end->line_count;
    --spare->line_count;
    Delete_Point(spare);
    Update_Line_End_Coords(second);
    Update_Arc(second, second->arc);
    ASSERT_EQ(Merge_Lines_At_Point(first->end), 1);
    ASSERT_EQ(Count_Lines(), 1);
    Model_Line* half = First_Line();
    ASSERT_NE(half->arc, nullptr);
    EXPECT_NEAR(half->arc->radius, 1.0, 1e-9);
    EXPECT_NEAR(std::fabs(half->arc->relative), 0.5, 1e-9);
    double X, Y, Z;
    Get_Arc_Centre(half, half->arc, &X, &Y, &Z);
    EXPECT_NEAR(X, 0, 1e-9);
    EXPECT_NEAR(Y, 0, 1e-9);
    EXPECT_NEAR(Get_Line_Length(half), 3.141592653589, 1e-6);
    // The middle of the arc is where the removed point was.
    ASSERT_EQ(Get_Point_On_Line(half, Get_Line_Length(half) / 2, &X, &Y, &Z), 1);
    EXPECT_NEAR(X, 0, 1e-6);
    EXPECT_NEAR(Y, 1, 1e-6);
}

// The direction angle in a plane: a straight line's everywhere, an arc's at the distance. The
// quarter of the unit circle from (1, 0) to (0, 1) runs counter-clockwise or clockwise, its
// tangent at the start is the Y axis (+90 or -90 degrees), at the end the X axis (180 or 0).
TEST_F(LineGeometry, TheAngleInAPlaneAlongAnArc) {
    Model_Plane* deck = New_Plane();
    deck->a = 0, deck->b = 0, deck->c = 1, deck->d = 0, deck->sign = 1;
    const double plane[4] = {0, 0, 1, 0};
    const double s = -(1 - std::sqrt(0.5)) / std::sqrt(2.0);
    Model_Line* quarter = Arc_Line(plane, 1, 0, 0, 1, s);
    const double L = Get_Line_Length(quarter);
    ASSERT_NEAR(L, 3.141592653589 / 2, 1e-6);
    const double start = Get_Line_Angle_In_Plane(quarter, deck, 0);
    const double end = Get_Line_Angle_In_Plane(quarter, deck, L);
    const double middle = Get_Line_Angle_In_Plane(quarter, deck, L / 2);
    // Along the arc the tangent turns by a quarter turn, half of it at the middle.
    EXPECT_NEAR(std::fabs(std::remainder(end - start, 2 * 3.141592653589)), 3.141592653589 / 2,
                1e-6);
    EXPECT_NEAR(std::fabs(std::remainder(middle - start, 2 * 3.141592653589)),
                3.141592653589 / 4, 1e-6);
    EXPECT_NEAR(std::fabs(std::sin(start)), 1, 1e-6); // along Y at (1, 0)
    Model_Line* straight = Create_Line_Between_Points(Create_Point(0, 0, 0), Create_Point(-1, 1, 0));
    EXPECT_NEAR(Get_Line_Angle_In_Plane(straight, deck, 0.5), 0.75 * 3.141592653589, 1e-12);
    EXPECT_EQ(Get_Line_Angle_In_Plane(straight, nullptr, 0), 0);
}

// The model's extent: the points and the arcs along their length. The half of the unit circle
// from (1, 0) to (-1, 0) through (0, 1) reaches y = 1 (to the 72nd part of a half turn:
// cos(pi / 144) at worst).
TEST_F(LineGeometry, TheModelExtentHoldsTheArcs) {
    double box[6] = {9, 9, 9, 9, 9, 9};
    Model_Extent(box);
    for (double v : box)
        EXPECT_EQ(v, 0);
    const double plane[4] = {0, 0, 1, 0};
    Arc_Line(plane, 1, 0, -1, 0, -0.5);
    Create_Point(0, -0.5, 2);
    Model_Extent(box);
    EXPECT_NEAR(box[0], -1, 1e-9);
    EXPECT_NEAR(box[1], 1, 1e-9);
    EXPECT_NEAR(box[2], -0.5, 1e-9);
    EXPECT_NEAR(box[3], 1, 1 - std::cos(3.141592653589 / 144));
    EXPECT_NEAR(box[4], 0, 1e-9);
    EXPECT_NEAR(box[5], 2, 1e-9);
}

// A duplicate holds every datum of its line (arc, beam data, support, name) and the next free
// external number; it shares the end points.
TEST_F(LineGeometry, ADuplicateHoldsEveryDatumOfItsLine) {
    const double plane[4] = {0, 0, 1, 0};
    Model_Line* arc = Arc_Line(plane, 1, 0, 0, 1, -0.2);
    arc->number = 7;
    std::memcpy(arc->name, "Bogen               ", 20);
    arc->beam = New_Beam_Material();
    arc->beam->A1 = 1234;
    arc->beam->linked = 0; // a free beam: valid without a plane in every class
    arc->support = New_Line_Support();
    arc->support->disp_g = -1;
    Model_Line* d = Duplicate_Line(arc);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(d->number, 8);
    EXPECT_EQ(d->start, arc->start);
    EXPECT_EQ(d->end, arc->end);
    EXPECT_EQ(arc->start->line_count, 2);
    EXPECT_EQ(std::string(d->name, 20), std::string(arc->name, 20));
    ASSERT_NE(d->arc, nullptr);
    EXPECT_NE(d->arc, arc->arc);
    EXPECT_NEAR(Get_Line_Length(d), Get_Line_Length(arc), 1e-12);
    ASSERT_NE(d->beam, nullptr);
    EXPECT_EQ(d->beam->A1, 1234);
    ASSERT_NE(d->support, nullptr);
    EXPECT_EQ(d->support->disp_g, -1);
    EXPECT_EQ(Duplicate_Line(nullptr), nullptr);
}

// Picking takes only lines of the system layer or the current one, in plane editing only those
// of the active plane.
TEST_F(LineGeometry, PickingSkipsOtherLayersAndLinesOutsideThePlane) {
    Model_Line* a = Line(Point(0, 0, 0), Point(1, 0, 0));
    a->spx = 100, a->spy = 100, a->epx = 200, a->epy = 100;
    EXPECT_EQ(Find_Line_At_Pixel(150, 103), a);
    EXPECT_EQ(Find_Line_At_Pixel(150, 104), nullptr);
    EXPECT_EQ(Find_Line_At_Pixel(204, 100), nullptr); // beyond the end's box
    a->layer = 5;
    EXPECT_EQ(Find_Line_At_Pixel(150, 100), nullptr);
    Chooser().load_image_key = 5;
    EXPECT_EQ(Find_Line_At_Pixel(150, 100), a);
    Set_View_Mode(2);
    EXPECT_EQ(Find_Line_At_Pixel(150, 100), nullptr);
    a->in_plane = 1;
    EXPECT_EQ(Find_Line_At_Pixel(150, 100), a);
    Set_View_Mode(0);
}

// A split part gets a support that is set and the connection list (entries whose position
// does not hold the part become normal).
TEST_F(LineGeometry, ASplitPartGetsTheSupportAndTheConnections) {
    Application(104);
    New_Plane();
    Model_Line* from = Line(Point(0, 0, 0), Point(2, 0, 0));
    Model_Line* to = Line(from->end, Point(4, 0, 0));
    Model_Area* holds = New_Area(Area_Position);
    Model_Area* not_to = New_Area(Area_Position);
    Append_Area_Boundary_Line(holds, from, 0);
    Append_Area_Boundary_Line(holds, to, 0);
    Append_Area_Boundary_Line(not_to, from, 1);
    from->support = New_Line_Support();
    from->support->rot_e = -1;
    from->hinges = New_Line_Hinges();
    from->hinges->count = 2;
    from->hinges->entries = new Line_Hinge[2];
    from->hinges->entries[0].kind = Hinge_Scharnier, from->hinges->entries[0].position = holds;
    from->hinges->entries[1].kind = Hinge_Schlitz, from->hinges->entries[1].position = not_to;
    from->beam = New_Beam_Material();
    from->beam->h1 = 70;
    Copy_Line_Support_And_Hinges(from, to);
    Copy_Line_Member_Data(from, to);
    ASSERT_NE(to->support, nullptr);
    EXPECT_EQ(to->support->rot_e, -1.0);
    ASSERT_NE(to->hinges, nullptr);
    ASSERT_EQ(to->hinges->count, 2);
    EXPECT_EQ(to->hinges->entries[0].kind, Hinge_Scharnier);
    EXPECT_EQ(to->hinges->entries[1].kind, Hinge_Normal);
    EXPECT_EQ(to->hinges->entries[1].position, nullptr);
    ASSERT_NE(to->beam, nullptr);
    EXPECT_EQ(to->beam->h1, 70.0);
    // A support of no value of the class is not handed on.
    Model_Line* third = Line(to->end, Point(6, 0, 0));
    to->support->rot_e = 0, to->support->disp_e = -1; // plates do not use disp_e
    Copy_Line_Support_And_Hinges(to, third);
    EXPECT_EQ(third->support, nullptr);
}

} // namespace
