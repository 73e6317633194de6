// Area geometry: signed areas, the point-in-polygon test on the millimetre grid, polygon
// overlap, the owners of openings and reinforcements, the net areas, the direction of a line
// around its area and the point-in-position test.
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/tests/area_fixture.h"

namespace {

// Corners as two parallel arrays, since the geometry functions take the x and y values through
// separate pointers with one count. Both vectors must have the same length because n() reads only
// x. The last corner joins the first by itself, so the first is not repeated at the end.
struct Poly {
    std::vector<double> x, y;
    int n() const { return int(x.size()); }
};

// Pushes both coordinates of a corner together, which keeps x and y equally long, and keeps the
// given order, which decides the sign of the area. An empty list gives n() = 0, and data() may
// then be null.
Poly Make(std::initializer_list<std::pair<double, double>> corners) {
    Poly p;
    for (const auto& c : corners)
        p.x.push_back(c.first), p.y.push_back(c.second);
    return p;
}

// Counter-clockwise corners give a positive area and clockwise ones a negative area: the unit
// square gives 1, and the same corners walked the other way give -1. A caller that wants the size
// alone has to take the absolute value. No corners give 0.
TEST(PolygonArea, SignedByTheSenseOfTheVertices) {
    struct Case {
        Poly p;
        double area;
    } cases[] = {
        {Make({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1.0},
        {Make({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), -1.0},
        {Make({{0, 0}, {4, 0}, {0, 3}}), 6.0},                         // half of 4 x 3
        {Make({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}), 6.0}, // 4 x 1 + 1 x 2
        {Make({}), 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Polygon_Signed_Area(c.p.n(), c.p.x.data(), c.p.y.data()), c.area);
}

// The grid unit is 0.001. A point is refused as lying on a vertex only if it is near in both
// directions: (0.001, 0.001) is outside, but (0.001, 1.5) is inside because only its x is near a
// corner. Opposite edges are not treated alike, (2, 0) being inside and (2, 3) outside, so code
// that needs the edges told apart has to use Point_Side_Of_Polygon.
TEST(PointInPolygon, OnTheMillimetreGrid) {
    const Poly rect = Make({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    const Poly ell = Make({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
    struct Case {
        const Poly* p;
        double x, y;
        int inside;
        const char* why;
    } cases[] = {
        {&rect, 2, 1.5, 1, "well inside"},
        {&rect, 5, 1, 0, "right of it"},
        {&rect, -0.5, 1, 0, "left of it"},
        {&rect, 0, 0, 0, "on a vertex"},
        {&rect, 0.001, 0.001, 0, "one grid unit from a vertex in both directions"},
        {&rect, 3.9995, 2.9995, 0, "within a grid unit of the corner (4, 3)"},
        {&rect, 0.002, 0.002, 1, "two grid units from the vertex"},
        {&rect, 0.001, 1.5, 1, "near an edge, far from its vertices"},
        {&rect, 2, 0, 1, "on the lower edge: the test line above it crosses the left edge"},
        {&rect, 2, 3, 0, "on the upper edge: the test line above it crosses nothing"},
        {&ell, 2, 2, 0, "in the notch of the L"},
        {&ell, 0.5, 2, 1, "in the upright of the L"},
        {&ell, 3, 0.5, 1, "in the foot of the L"},
        {&ell, 1.5, 1.5, 0, "beyond the inner corner"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point_In_Polygon(c.x, c.y, c.p->x.data(), c.p->y.data(), c.p->n()), c.inside)
            << c.why;
    // With a count of 0 the result must come without reading the arrays, which are null here.
    EXPECT_EQ(Point_In_Polygon(1, 1, nullptr, nullptr, 0), 0);
    // The pixel variant follows the same pattern on whole pixels, with one pixel in the place of
    // one grid unit: (1, 1) is refused beside the vertex (0, 0), the edge y = 0 counts as inside
    // and the edge y = 30 as outside.
    const int px[] = {0, 40, 40, 0}, py[] = {0, 0, 30, 30};
    EXPECT_EQ(Point_In_Pixel_Polygon(20, 15, px, py, 4), 1);
    EXPECT_EQ(Point_In_Pixel_Polygon(1, 1, px, py, 4), 0); // beside a vertex
    EXPECT_EQ(Point_In_Pixel_Polygon(20, 0, px, py, 4), 1);
    EXPECT_EQ(Point_In_Pixel_Polygon(20, 30, px, py, 4), 0);
    EXPECT_EQ(Point_In_Pixel_Polygon(50, 15, px, py, 4), 0);
}

// Where a point lies to an area's polygon: on every edge alike, whichever way the polygon runs
// and wherever the grid test's line would put it, within one grid unit (1 mm); inside and
// outside as the grid test has them.
TEST(PointSideOfPolygon, EveryEdgeAlikeInBothSensesWithinAGridUnit) {
    // The same rectangle in both senses, so that every expected side below has to hold for either
    // direction of the boundary.
    const Poly ccw = Make({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    const Poly cw = Make({{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    const Poly ell = Make({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}});
    // The tolerance is probed at 0.9 mm and 1.1 mm from an edge and not at exactly 1 mm, where the
    // rounding of the coordinates could decide the result.
    struct Case {
        double x, y;
        int side; // 1 inside, 0 on the edge, -1 outside
        const char* why;
    } cases[] = {
        {2, 0, 0, "the lower edge"},
        {2, 3, 0, "the upper edge, which the grid test puts outside"},
        {0, 1.5, 0, "the left edge, which the grid test puts outside"},
        {4, 1.5, 0, "the right edge"},
        {0, 0, 0, "a corner"},
        {2, 3.0009, 0, "within a grid unit above the upper edge"},
        {2, 3.0011, -1, "just beyond a grid unit above it"},
        {2, 2.9989, 1, "just beyond a grid unit below it"},
        {4.0011, 1.5, -1, "just beyond a grid unit right of the right edge"},
        {2, 1.5, 1, "well inside"},
        {5, 1.5, -1, "right of it"},
    };
    for (const Poly* p : {&ccw, &cw})
        for (const Case& c : cases)
            EXPECT_EQ(Point_Side_Of_Polygon(c.x, c.y, p->x.data(), p->y.data(), p->n()), c.side)
                << c.why << (p == &cw ? " (clockwise)" : "");
    // The L's inner edges are edges too; its notch is outside.
    EXPECT_EQ(Point_Side_Of_Polygon(1, 2, ell.x.data(), ell.y.data(), ell.n()), 0);
    // The upper edge of the foot runs at y = 1 from x = 1 to x = 4, so (2.5, 1) lies on it.
    EXPECT_EQ(Point_Side_Of_Polygon(2.5, 1, ell.x.data(), ell.y.data(), ell.n()), 0);
    EXPECT_EQ(Point_Side_Of_Polygon(2, 2, ell.x.data(), ell.y.data(), ell.n()), -1);
    // A polygon without corners has neither edge nor inside, so each point is outside it: -1 here,
    // where Point_In_Polygon gives 0.
    EXPECT_EQ(Point_Side_Of_Polygon(1, 1, nullptr, nullptr, 0), -1);
    // The last argument is the tolerance. The point lies 0.004 above the lower edge: on the edge
    // with 0.005, but beyond the 0.001 used above.
    EXPECT_EQ(Point_On_Polygon_Edge(2, 0.004, ccw.x.data(), ccw.y.data(), ccw.n(), 0.005), 1)
        << "a wider tolerance";
}

// Strip and cross have the common box 4 .. 5 x 1 .. 2, which lies wholly in both, so a sample
// finds the overlap although neither has a vertex in the other. The boxes of low and high share 1
// .. 4 x 1 .. 4, but low ends at x + y = 4 and high begins at x + y = 5, so no sample can lie in
// both.
TEST(PolygonOverlap, VerticesFirstThenTheSamplesOfTheCommonBox) {
    const Poly strip = Make({{0, 1}, {10, 1}, {10, 2}, {0, 2}});
    const Poly cross = Make({{4, 0}, {5, 0}, {5, 3}, {4, 3}});
    const Poly inside = Make({{2, 1.2}, {3, 1.2}, {3, 1.8}});
    const Poly apart = Make({{20, 0}, {21, 0}, {21, 5}});
    const Poly low = Make({{0, 0}, {4, 0}, {0, 4}});
    const Poly high = Make({{4, 4}, {4, 1}, {1, 4}}); // boxes overlap, shapes do not
    auto overlap = [](const Poly& a, const Poly& b) {
        return Polygons_Overlap(a.n(), a.x.data(), a.y.data(), b.n(), b.x.data(), b.y.data());
    };
    EXPECT_EQ(overlap(strip, cross), 1) << "no vertex inside, found by the samples";
    EXPECT_EQ(overlap(cross, strip), 1);
    EXPECT_EQ(overlap(strip, inside), 1);
    EXPECT_EQ(overlap(strip, apart), 0);
    EXPECT_EQ(overlap(low, high), 0);
    // An empty polygon overlaps nothing, and its array pointers may be null.
    EXPECT_EQ(overlap(strip, Poly()), 0);
}

// Gives each test a position of 10 x 8 in the plane z = 0. It is made before the areas of the test
// and so stands behind them in the list, which matters where list order decides the owner.
class Owners : public AreaTest {
  protected:
    Model_Area* position = nullptr;
    void SetUp() override {
        AreaTest::SetUp();
        position = Polygon_Area(Area_Position, {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    }
};

// The two kinds follow different rules. An opening needs all its vertices inside the position:
// corner has two inside, but the shared vertex (0, 0) costs it the owner. A reinforcement only has
// to overlap, so edge is taken although half of it stands outside. The load area lies wholly
// inside and still gets no owner.
TEST_F(Owners, OpeningsInsideReinforcementsOverlapping) {
    Model_Area* hole = Polygon_Area(Area_Opening, {{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    Model_Area* corner = Polygon_Area(Area_Opening, {{0, 0}, {2, 1}, {1, 2}});
    Model_Area* edge = Polygon_Area(Area_Reinforcement, {{8, 3}, {12, 3}, {12, 5}, {8, 5}});
    Model_Area* band = Polygon_Area(Area_Reinforcement, {{-1, 6}, {11, 6}, {11, 7}, {-1, 7}});
    Model_Area* away = Polygon_Area(Area_Reinforcement, {{20, 1}, {21, 1}, {21, 2}});
    Model_Area* load = Polygon_Area(Area_Load_Area, {{5, 5}, {6, 5}, {6, 6}});
    // The activation itself assigns the owners; no separate call to Assign_Area_Owners is needed
    // before they are read.
    Activate_Area_Plane(position);
    EXPECT_EQ(View_Mode(), 2);
    EXPECT_EQ(hole->owner, position);
    EXPECT_EQ(corner->owner, nullptr) << "a vertex shared with the position is not inside";
    EXPECT_EQ(edge->owner, position) << "a vertex inside";
    EXPECT_EQ(band->owner, position) << "no vertex inside, the samples find it";
    EXPECT_EQ(away->owner, nullptr);
    EXPECT_EQ(load->owner, nullptr);
    // The activation also leaves the number of polygon corners in work_count, for the position as
    // for the opening.
    EXPECT_EQ(position->work_count, 4);
    EXPECT_EQ(hole->work_count, 4);
}

// The reinforcement lies at x = 6 .. 7, inside both the first position (0 .. 10) and the second (5
// .. 15), so only the list order can decide.
TEST_F(Owners, OfTwoOverlappingPositionsTheFirstInTheListTakesIt) {
    Model_Area* second = Polygon_Area(Area_Position, {{5, 0}, {15, 0}, {15, 8}, {5, 8}});
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{6, 2}, {7, 2}, {7, 3}, {6, 3}});
    ASSERT_EQ(First_Area()->next, second); // new areas stand at the head
    Activate_Area_Plane(position);
    EXPECT_EQ(r->owner, second);
    Move_Area_To_End(second);
    // With second moved to the end, position comes first of the two, and the owners are worked out
    // again for the new order.
    Assign_Area_Owners();
    EXPECT_EQ(r->owner, position);
}

TEST_F(Owners, NetAreaLessTheOpeningsAndThePerimeter) {
    Polygon_Area(Area_Opening, {{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    Model_Area* cw = Polygon_Area(Area_Opening, {{6, 2}, {6, 5}, {7, 5}, {7, 2}});
    Activate_Area_Plane(position);
    // Needs the owners set by the activation before it, since an opening is deducted from the
    // position that owns it. The deduction takes the size and not the sign: the clockwise opening
    // has the signed area -3, and adding the signs up would give 80 - 4 + 3 = 79 in place of 73.
    // The perimeter 36 is the outer boundary alone.
    Update_Area_Quantities();
    EXPECT_DOUBLE_EQ(position->signed_area, 80);
    EXPECT_DOUBLE_EQ(position->net_area, 80 - 4 - 3);
    EXPECT_DOUBLE_EQ(position->perimeter, 36);
    EXPECT_DOUBLE_EQ(cw->signed_area, -3);
    EXPECT_DOUBLE_EQ(cw->net_area, 3);
}

// The result refers to the counter-clockwise walk around the area, not to the order of its
// boundary list: 1 if the line runs that way, 2 if it runs against it, 0 if there is no answer. So
// cw gives 2 although its lines follow its own boundary order.
TEST_F(Owners, TheDirectionOfALineAroundItsArea) {
    Model_Area* back = Polygon_Area(Area_Position, {{20, 0}, {24, 0}, {24, 3}, {20, 3}}, true);
    Model_Area* cw = Polygon_Area(Area_Position, {{30, 0}, {30, 3}, {34, 3}, {34, 0}});
    Model_Line* stranger = Line(50, 0, 51, 0);
    EXPECT_EQ(Line_Direction_In_Area(position, position->boundary->line), 0) << "3D view";
    Activate_Area_Plane(position);
    EXPECT_EQ(Line_Direction_In_Area(position, position->boundary->line), 1);
    EXPECT_EQ(Line_Direction_In_Area(back, back->boundary->line), 2)
        << "walked against its direction around a counter-clockwise boundary";
    EXPECT_EQ(Line_Direction_In_Area(cw, cw->boundary->line), 2);
    EXPECT_EQ(Line_Direction_In_Area(position, stranger), 0);
    // Clearing the flag by hand shows that the answer depends on the area being marked as in the
    // active plane, not only on its geometry.
    back->in_active_plane = 0;
    EXPECT_EQ(Line_Direction_In_Area(back, back->boundary->line), 0);
}

// The point (3, 3, 0) falls into the opening 2 .. 4 x 2 .. 4. A distance of 0.004 from the plane
// is still accepted, 0.1 is not.
TEST_F(Owners, APointInThePositionAndNotInItsOpenings) {
    Polygon_Area(Area_Opening, {{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    struct Case {
        double x, y, z;
        int inside;
    } cases[] = {
        {5, 5, 0, 1}, {3, 3, 0, 0}, {5, 5, 0.1, 0}, {5, 5, 0.004, 1}, {20, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // No plane is activated beforehand, so the function has to see to the plane itself and
        // then put back the 3D view (mode 0) of its caller.
        EXPECT_EQ(Point_In_Position(position, c.x, c.y, c.z), c.inside) << c.x << " " << c.z;
        EXPECT_EQ(View_Mode(), 0) << "the view mode comes back";
    }
    EXPECT_EQ(Point_In_Position(nullptr, 5, 5, 0), 0);
}

// Only corners on the line are collected, not crossings: y = 2 also cuts the position's edges x =
// 0 and x = 10, yet the count stays 2.
TEST_F(Owners, TheBoundaryPointsOnALine) {
    Polygon_Area(Area_Opening, {{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    double parameter[8], point[16];
    Boundary_Line_Points line;
    line.origin[0] = 0, line.origin[1] = 2;
    line.direction[0] = 1;
    // The buffers belong to the caller and must fit the capacity: one parameter and two
    // coordinates for each of the 8 places. With the origin at x = 0 and the direction (1, 0), the
    // parameter equals x.
    line.capacity = 8, line.parameter = parameter, line.point = point;
    // The line y = 2 meets the opening's corners (2, 2) and (4, 2).
    EXPECT_EQ(Collect_Boundary_Points_On_Line(position, &line), 2);
    EXPECT_DOUBLE_EQ(parameter[0], 2);
    EXPECT_DOUBLE_EQ(parameter[1], 4);
    // The count is put back to 0 before the structure is used for another line, so that the points
    // of the first line are not counted again.
    line.origin[1] = 0, line.count = 0;
    // y = 0: the position's corners (0, 0) and (10, 0).
    EXPECT_EQ(Collect_Boundary_Points_On_Line(position, &line), 2);
    // The sum 0 + 10 is compared so that the test does not depend on the order of the two corners.
    EXPECT_DOUBLE_EQ(parameter[0] + parameter[1], 10);
}

TEST_F(Owners, TheLabelAnchorInTheMiddleOfThePixelBox) {
    // Pixels and depths as a projection left them: the box 10 .. 31 x 20 .. 40.
    int k = 0;
    // The four edges in boundary order run (10, 20), (31, 20), (31, 40), (10, 40) and back to the
    // start, each ending where the next one begins.
    for (Area_Boundary_Node* e = position->boundary; e; e = e->next, ++k) {
        Model_Line* l = e->line;
        l->spx = 10 + 21 * (k == 1 || k == 2), l->spy = 20 + 20 * (k >= 2);
        l->epx = 10 + 21 * (k == 0 || k == 1), l->epy = 20 + 20 * (k == 1 || k == 2);
        l->z1 = l->z2 = 2.0 * k; // the middles' depths 0, 2, 4, 6
    }
    Camera_State& cam = Camera();
    // Camera() hands out a reference to shared state, so a copy is kept and written back at the
    // end; otherwise the changed limits would reach later tests.
    const Camera_State kept = cam;
    cam.far_limit = -1, cam.near_limit = 7;
    int x = 0, y = 0;
    double depth = 0;
    EXPECT_EQ(Get_Area_Label_Anchor(position, &x, &y, &depth), 1);
    // The middle of 10 and 31 is 20.5, cut to the whole pixel 20.
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 30);
    // The anchor takes the largest of the depths 0, 2, 4, 6, which is the nearest one. It passes
    // the near limit 7 and fails against 5 below.
    EXPECT_EQ(depth, 6);
    cam.near_limit = 5;
    EXPECT_EQ(Get_Area_Label_Anchor(position, &x, &y, &depth), 0) << "nearer than the view";
    cam = kept;
}

} // namespace

namespace {

// What an activation leaves: per point its plane flag, its position mark and, in the plane, its
// plane coordinates; per line its plane flag and position mark; per area its in-plane flag and
// owner.
std::vector<double> Activation_State() {
    std::vector<double> s;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        s.insert(s.end(), {double(p->in_plane), double(p->relation)});
        // The plane coordinates are compared only for points in the plane; for the others vx and
        // vy may hold values left by something else. The length of the result therefore varies
        // with the number of points in the plane.
        if (p->in_plane) s.insert(s.end(), {p->vx, p->vy});
    }
    for (const Model_Line* l = First_Line(); l; l = l->next)
        s.insert(s.end(), {double(l->in_plane), double(l->relation)});
    for (const Model_Area* a = First_Area(); a; a = a->next)
        s.insert(s.end(), {double(a->in_active_plane), double(Get_Area_Number(a->owner))});
    return s;
}

// Inside a writer pass the areas of a folded plate activate their planes in turn: each
// activation leaves what an activation outside a pass leaves, also when the same plane comes
// again after another one, after the position marks were set, or after a keeper restored the
// view.
TEST_F(Owners, AWriterPassLeavesWhatEachActivationLeaves) {
    Model_Area* hole = Polygon_Area(Area_Opening, {{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    // A wall on x = 10 standing on the position's right edge, with its own opening.
    Model_Plane* wall = New_Plane();
    wall->a = 1, wall->b = 0, wall->c = 0, wall->d = 10, wall->sign = 1, wall->snap = 0.005;
    // Builds a wall area from (y, z) corners at x = 10. The lines are created in walking order, so
    // each has the orientation 0, and each boundary entry adds one use to its line.
    auto wall_area = [&](int kind, std::initializer_list<std::pair<double, double>> yz) {
        const std::vector<std::pair<double, double>> c(yz);
        Model_Area* a = New_Area(kind);
        a->plane = wall;
        std::vector<Model_Point*> points;
        for (const auto& [y, z] : c) {
            Model_Point* found = nullptr;
            // Points already at the same place are reused, so the wall stands on the position's
            // own corners (10, 0, 0) and (10, 8, 0). The exact comparison works because all the
            // coordinates here are small whole numbers.
            for (Model_Point* p = First_Point(); p; p = p->next)
                if (p->X == 10 && p->Y == y && p->Z == z) found = p;
            points.push_back(found ? found : Create_Point(10, y, z));
        }
        for (size_t k = 0; k < points.size(); ++k) {
            Model_Line* l = Create_Line_Between_Points(points[k], points[(k + 1) % points.size()]);
            Append_Area_Boundary_Line(a, l, 0);
            Add_Line_Use_Count(l, 1);
        }
        return a;
    };
    Model_Area* wall_position = wall_area(Area_Position, {{0, 0}, {8, 0}, {8, 3}, {0, 3}});
    wall_area(Area_Opening, {{3, 1}, {4, 1}, {4, 2}, {3, 2}});
    // The reference states are taken outside a pass and after all the areas exist, since a
    // snapshot follows the global lists and later additions would change it. They must differ, or
    // the comparisons inside the pass would prove nothing.
    std::vector<double> deck_state, wall_state;
    Activate_Area_Plane(position);
    deck_state = Activation_State();
    Activate_Area_Plane(wall_position);
    wall_state = Activation_State();
    ASSERT_NE(deck_state, wall_state);
    {
        // The pass lasts as long as this object, so the inner block marks its end.
        const Plane_Pass pass;
        Activate_Area_Plane(position);
        EXPECT_EQ(Activation_State(), deck_state);
        Activate_Area_Plane(hole);
        EXPECT_EQ(Activation_State(), deck_state) << "the same plane again";
        Activate_Area_Plane(wall_position);
        EXPECT_EQ(Activation_State(), wall_state) << "the other plane";
        Activate_Area_Plane(position);
        EXPECT_EQ(Activation_State(), deck_state) << "back to the first plane";
        // The pass lists the plane's points and lines in list order.
        std::vector<Model_Point*> in_deck;
        for (Model_Point* p = First_Point(); p; p = p->next)
            if (p->in_plane) in_deck.push_back(p);
        // The pointer is null when there is no list for the plane, so it is checked before it is
        // dereferenced. The wall was activated earlier in this pass and still gives null: only the
        // plane active now has its list.
        ASSERT_NE(Pass_Plane_Points(deck), nullptr);
        EXPECT_EQ(*Pass_Plane_Points(deck), in_deck);
        EXPECT_EQ(Pass_Plane_Points(wall), nullptr);
        std::vector<Model_Line*> deck_lines;
        for (Model_Line* l = First_Line(); l; l = l->next)
            if (l->in_plane) deck_lines.push_back(l);
        EXPECT_EQ(*Pass_Plane_Lines(deck), deck_lines);
        // The position's four edges, the opening's four and the wall's foot at z = 0.
        EXPECT_EQ(deck_lines.size(), 9u);
        // The writers mark points and lines per position: the next activation clears them.
        First_Point()->relation = -1;
        First_Line()->relation = 3;
        Activate_Area_Plane(position);
        EXPECT_EQ(Activation_State(), deck_state) << "the position marks cleared";
        {
            // The inner block ends the keeper, which puts the view back without an activation. The
            // pass must not take the wall for the active plane after that, nor rely on the deck
            // still being set up once the 3D view has been projected again.
            View_Keeper keep;
            Activate_Area_Plane(wall_position);
        }
        Set_View_Mode(0);
        Project_All_Points();
        Activate_Area_Plane(position);
        EXPECT_EQ(Activation_State(), deck_state) << "after a keeper restored the 3D view";
    }
    EXPECT_EQ(Pass_Plane_Points(deck), nullptr) << "no pass, no list";
    EXPECT_EQ(hole->owner, position);
}

} // namespace
