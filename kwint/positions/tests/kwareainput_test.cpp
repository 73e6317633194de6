// The position blocks of the calculation inputs: the auxiliary nodes in EXTERN, KOORDI and GLSY
// with the limit of their numbers, ELSIZE and DRHPOS, the head and material lines of AREAS in
// the net file, the object-list records, the outline file and the load-area plot records, and
// the writers' answers on a full disk.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareainput.h"
#include "kwint/positions/kwareaprep.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwposprint.h"
#include "kwint/positions/tests/area_fixture.h"

namespace {

class AreaInput : public AreaTest {
  protected:
    Model_Area* Square(double x0, double y0, double size) {
        return Polygon_Area(Area_Position,
                            {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}});
    }
    // An area whose chain runs through the corners in their order, every line forwards.
    Model_Area* Chain_Area(int kind, const std::vector<std::pair<double, double>>& c) {
        Model_Area* a = New_Area(kind);
        a->plane = deck;
        for (size_t k = 0; k < c.size(); ++k) {
            const auto& q = c[(k + 1) % c.size()];
            Model_Line* l = Line(c[k].first, c[k].second, q.first, q.second);
            Append_Area_Boundary_Line(a, l, 0);
            Add_Line_Use_Count(l, 1);
        }
        return a;
    }
};

TEST_F(AreaInput, ThreePositionsGiveTheirAuxiliaryNodesInExternAndGlsy) {
    // New areas go to the head of the list: the last made is position 1.
    Square(8, 0, 2);
    Square(4, 0, 2);
    Square(0, 0, 2);
    EXPECT_EQ(Written([](FILE* f) { return Write_Area_Count_Input(f); }),
              "30001\n40001\n50001\n30002\n40002\n50002\n30003\n40003\n50003\n");
    EXPECT_EQ(Written([](FILE* f) { return Write_Glsy_Input(f); }),
              "\nGLSY\n1 30001 40001 50001\n2 30002 40002 50002\n3 30003 40003 50003\n");
    // Openings and reinforcements get no auxiliary nodes.
    Polygon_Area(Area_Opening, {{0.5, 0.5}, {1, 0.5}, {1, 1}});
    EXPECT_EQ(Lines_Of(Written([](FILE* f) { return Write_Area_Count_Input(f); })).size(), 9u);
}

TEST_F(AreaInput, MorePositionsThanTheNodeNumbersHoldAreRefused) {
    Model_Area* a = Square(0, 0, 1);
    for (int k = 1; k < Max_Input_Positions; ++k) {
        Model_Area* b = New_Area(Area_Position);
        b->plane = deck;
    }
    ASSERT_EQ(Count_Areas_Of_Kind(Area_Position), Max_Input_Positions);
    // 10000 positions: 40000 stays below 40001, 60000 below the first line node 60001.
    const std::string fits = Written([](FILE* f) { return Write_Area_Count_Input(f); });
    EXPECT_NE(fits.find("\n40000\n50000\n60000\n"), std::string::npos);
    EXPECT_EQ(Check_Position_Count_Input(), 1);
    (void)a;
    New_Area(Area_Position)->plane = deck;
    const int shown = plat::Message_Count();
    FILE* file = std::fopen("out.txt", "wb");
    EXPECT_EQ(Write_Area_Count_Input(file), 0);
    std::fclose(file);
    EXPECT_EQ(Geo_Read_Text("out.txt"), "");
    EXPECT_EQ(plat::Message_Count() - shown, 1);
    EXPECT_NE(Log().find("Zu viele Positionen"), std::string::npos);
    EXPECT_NE(Log().find("chstens 10000"), std::string::npos) << Log();
}

// The axis points of a position on a tilted plane: the origin lies in the plane, the two other
// points one metre from it along two perpendicular directions in the plane.
TEST_F(AreaInput, AxisPointsSpanThePositionsPlane) {
    Model_Plane* wall = New_Plane();
    const double s = std::sqrt(0.5);
    wall->a = s, wall->b = 0, wall->c = s, wall->d = 2.0, wall->sign = 1, wall->snap = 0.005;
    Model_Area* a = Square(0, 0, 1);
    a->plane = wall;
    a->number = 1;
    const std::vector<std::string> lines =
        Lines_Of(Written([](FILE* f) { return Write_Position_Axis_Points(f); }));
    ASSERT_EQ(lines.size(), 3u);
    double p[3][3];
    int n[3];
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(std::sscanf(lines[size_t(k)].c_str(), "%d %lf %lf %lf", &n[k], &p[k][0],
                              &p[k][1], &p[k][2]),
                  4);
    EXPECT_EQ(n[0], 30001);
    EXPECT_EQ(n[1], 40001);
    EXPECT_EQ(n[2], 50001);
    double u[3], v[3];
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(s * p[i][0] + s * p[i][2], wall->d, 1e-8) << i; // a X + b Y + c Z = d
    for (int i = 0; i < 3; ++i)
        u[i] = p[1][i] - p[0][i], v[i] = p[2][i] - p[0][i];
    EXPECT_NEAR(u[0] * u[0] + u[1] * u[1] + u[2] * u[2], 1.0, 1e-8);
    EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0, 1e-8);
    EXPECT_NEAR(u[0] * v[0] + u[1] * v[1] + u[2] * v[2], 0.0, 1e-8);
    EXPECT_EQ(View_Mode(), 0);
}

TEST_F(AreaInput, ElementSizesAndDirectionsHaveOneLinePerPosition) {
    Model_Area* b = Square(4, 0, 2);
    Model_Area* a = Square(0, 0, 2);
    a->generation->factor = 0.5, a->generation->second = 30;
    // A position without generation options still gets its line.
    Free_Area_Generation(b->generation);
    b->generation = nullptr;
    EXPECT_EQ(Written([](FILE* f) { return Write_Element_Size_Input(f); }),
              "\nELSIZE\n2\n0.500000\n1.000000\n\nDRHPOS\n2\n30.000000\n0.000000\n");
}

TEST_F(AreaInput, NetAreasHeadAndMaterialLines) {
    Globals().edge_length = 0.8;
    Model_Area* a = Square(0, 0, 4);
    std::snprintf(a->name, sizeof a->name, "%-32s", "Decke");
    a->ext_number = 7;
    a->generation->factor = 0.5;
    Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    Polygon_Area(Area_Reinforcement, {{2.5, 2.5}, {3, 2.5}, {3, 3}});
    Area_Material& m = *a->material;
    m.thickness = 20, m.e_modulus = 30000, m.poisson = 0.2, m.thermal_coefficient = 1.0;
    m.bedding = 1, m.subgrade_modulus = 5000, m.bedding_direction = 2;
    m.friction_modulus_x = 100, m.friction_modulus_y = 200;
    const std::vector<std::string> lines =
        Lines_Of(Written([](FILE* f) { return Write_Net_Areas(f); }));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "AREAS 1");
    // External number, plane index, 4 entries, one opening, one reinforcement, no load areas;
    // the reinforcement's three lines are inner lines, their end points no inner points.
    EXPECT_EQ(lines[2].substr(0, 16), "7 0 4 1 1 0 3 0 ");
    EXPECT_NE(lines[2].find("\xAE" "Decke                           \xAF"), std::string::npos);
    // Edge 0.8 x 0.5, 20 cm, 30 000 MN/m² in kN/m², 1e-5/K.
    EXPECT_EQ(lines[3], "    0 1 0.400000 0.200000 30000000.000000 0.200000 0.000010000 5000.000000");
    EXPECT_EQ(lines[4], "    2  100.000 200.000 5000.000");
    EXPECT_EQ(View_Mode(), 0);
}

// The walking rule: a position runs counter-clockwise, an opening clockwise; a chain of the
// other sense is written from its last entry to its first with every flag inverted.
TEST_F(AreaInput, BoundariesAreWalkedPositionsCounterClockwiseOpeningsClockwise) {
    using Corners = std::vector<std::pair<double, double>>;
    const Corners ccw_square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Corners cw_square = {{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    const Corners cw_triangle = {{1, 1}, {1, 2}, {2, 1}};
    const Corners ccw_triangle = {{1, 1}, {2, 1}, {1, 2}};
    const struct {
        const Corners &position, &opening;
        const char* position_pairs;
        const char* opening_pairs;
    } cases[] = {
        // Both in their own sense: as stored.
        {ccw_square, cw_triangle, "    3 0\n    4 0\n    5 0\n    6 0\n",
         "    3\n    0 0\n    1 0\n    2 0\n"},
        // Both against it: reversed with inverted flags.
        {cw_square, ccw_triangle, "    6 1\n    5 1\n    4 1\n    3 1\n",
         "    3\n    2 1\n    1 1\n    0 1\n"},
    };
    for (const auto& c : cases) {
        Delete_All_Areas();
        Delete_All_Lines();
        Delete_All_Points();
        // The opening first, so that its lines run 0 .. 2 and the position's 3 .. 6.
        Model_Area* o = Chain_Area(Area_Opening, c.opening);
        Model_Area* a = Chain_Area(Area_Position, c.position);
        int k = 0;
        for (Model_Line* l = First_Line(); l; l = l->next)
            l->running = ++k;
        (void)o;
        (void)a;
        const std::string text = Written([](FILE* f) { return Write_Net_Areas(f); });
        const size_t at = text.find('\n', text.find('\n', text.find('\n', 1) + 1) + 1);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(text.substr(at + 1), std::string(c.position_pairs) + c.opening_pairs)
            << &c - cases;
    }
}

// POSITIONSBESCHREIBUNG: a clockwise position's lines from the last to the first, each from its
// end; an opening that no position holds is written nowhere.
TEST_F(AreaInput, PositionDescriptionsWalkTheBoundaries) {
    Polygon_Area(Area_Opening, {{10, 10}, {10, 11}, {11, 10}}); // outside the position
    Model_Area* a = Chain_Area(Area_Position, {{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    a->number = 1;
    std::snprintf(a->name, sizeof a->name, "%-32s", "Platte");
    int k = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->running = ++k;
    // The second line has two interior nodes 60001 and 60002 from (0,4) towards (4,4).
    Model_Line* top = a->boundary->next->line;
    top->interior_nodes = 2, top->first_node = 60001;
    const int p1 = Point_At(0, 0)->running, p2 = Point_At(0, 4)->running;
    const int p3 = Point_At(4, 4)->running, p4 = Point_At(4, 0)->running;
    char expected[400];
    std::snprintf(expected, sizeof expected,
                  "\nPOSITIONSBESCHREIBUNG   1,Platte                          \n"
                  "GERAD %d %d 0\nGERAD %d %d 0\nGERAD %d 60002 0\nGERAD 60002 60001 0\n"
                  "GERAD 60001 %d 0\nGERAD %d %d 0\nENDRAN\nENDPOS\n",
                  p1, p4, p4, p3, p3, p2, p2, p1);
    EXPECT_EQ(Written([](FILE* f) { return Write_Position_Description(f); }), expected);
    EXPECT_EQ(View_Mode(), 0);
}

// FIXPUNKTE: the fixed points and lines inside the position, none inside its opening.
TEST_F(AreaInput, FixpointsLeaveOutWhatLiesInTheOpenings) {
    Polygon_Area(Area_Opening, {{2, 2}, {3, 2}, {3, 3}, {2, 3}});
    Square(0, 0, 4);
    Model_Point* inside = Create_Point(1, 1, 0);
    Model_Point* in_opening = Create_Point(2.5, 2.5, 0);
    inside->role = 1, in_opening->role = 1;
    Model_Line* fixed = Line(0.5, 3, 1.5, 3);
    Model_Line* in_hole = Line(2.2, 2.5, 2.8, 2.5);
    fixed->role = 1, in_hole->role = 1;
    int k = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->running = ++k;
    char expected[200];
    std::snprintf(expected, sizeof expected, "\nFIXPUNKTE\n%d\nGERAD %d %d 0\nENDPOS\n",
                  inside->running, fixed->start->running, fixed->end->running);
    EXPECT_EQ(Written([](FILE* f) { return Write_Fixpoints_Input(f); }), expected);
    // In AREAS the same: one inner line, and one inner point (the inner line's end points are
    // none), both last in the record group.
    int l = 0;
    for (Model_Line* line = First_Line(); line; line = line->next)
        line->running = ++l;
    const std::vector<std::string> lines =
        Lines_Of(Written([](FILE* f) { return Write_Net_Areas(f); }));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2].substr(0, 16), "1 0 4 1 0 0 1 1 ");
    EXPECT_EQ(lines[lines.size() - 2], "    " + std::to_string(fixed->running - 1));
    EXPECT_EQ(lines.back(), "    " + std::to_string(inside->running - 1));
}

// What FIXPUNKTE leaves out is named: a free point outside every position and an opening that
// crosses the position's edge (no position owns it), in one box; a model whose objects all go
// in shows none.
TEST_F(AreaInput, ObjectsLeftOutOfTheInputAreNamed) {
    Square(0, 0, 4);
    Model_Point* inside = Create_Point(1, 1, 0);
    inside->role = 1;
    inside->number = 11;
    Written([](FILE* f) { return Write_Fixpoints_Input(f); });
    EXPECT_EQ(Log().find("Warnung 1402"), std::string::npos) << Log();
    Model_Point* outside = Create_Point(6, 6, 0);
    outside->role = 1;
    outside->number = 12;
    Model_Area* crossing = Polygon_Area(Area_Opening, {{3, 1}, {5, 1}, {5, 2}, {3, 2}});
    int k = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->running = ++k;
    const std::string written = Written([](FILE* f) { return Write_Fixpoints_Input(f); });
    EXPECT_EQ(crossing->owner, nullptr);
    EXPECT_EQ(written.find(std::to_string(outside->running) + "\n"), std::string::npos) << written;
    // The log holds the box as UTF-8; the opening's corners outside the position are left out too.
    const std::string log = Log();
    EXPECT_NE(log.find("Warnung 1402"), std::string::npos) << log;
    EXPECT_NE(log.find("Punkt 12 liegt in keiner Fl\xC3\xA4" "chenposition"), std::string::npos) << log;
    EXPECT_EQ(log.find("Punkt 11 liegt"), std::string::npos) << log;
    const Area_Boundary_Node* e = crossing->boundary;
    const std::string corners = std::to_string(e->line->start->number) + ", " +
                                std::to_string(e->next->line->start->number);
    EXPECT_NE(log.find("Aussparung (Punkte " + corners), std::string::npos) << log;
    EXPECT_NE(log.find("kann keiner Fl\xC3\xA4" "chenposition zugeordnet werden."), std::string::npos) << log;
}

// Two positions sharing their edge x = 4: every corner is a node of the net, also the corners
// of one position that the pass of the other finds unmarked, so nothing is named. A line support
// drawn outside both positions and one drawn inside a position but in a load case's layer act
// nowhere: each line is named with what it carries, and the free end points of the outside line
// with it; a supported line across a position of the system layer goes in as a fixed line and
// is not named.
TEST_F(AreaInput, OnlyObjectsReallyLeftOutAreNamed) {
    Model_Area* left = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Model_Line* shared = Find_Line_Between_Points(Point_At(4, 0), Point_At(4, 4));
    ASSERT_NE(shared, nullptr);
    Model_Area* right = New_Area(Area_Position);
    right->plane = deck;
    for (auto [a, b] : {std::pair{std::pair{4.0, 0.0}, std::pair{8.0, 0.0}}, {{8, 0}, {8, 4}}, {{8, 4}, {4, 4}}}) {
        Model_Line* l = Line(a.first, a.second, b.first, b.second);
        Append_Area_Boundary_Line(right, l, 0);
        Add_Line_Use_Count(l, 1);
    }
    Append_Area_Boundary_Line(right, shared, 1);
    Add_Line_Use_Count(shared, 1);
    (void)left;
    auto supported = [](Model_Line* l) {
        l->support = New_Line_Support();
        l->support->disp_g = -1.0;
        return l;
    };
    Model_Line* across = supported(Line(2, 0, 2, 4));
    int k = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->number = ++k;
    k = 0;
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->number = ++k;
    const auto write = [&] {
        Prepare_Area_Boundaries();
        return Written([](FILE* f) { return Write_Fixpoints_Input(f); });
    };
    const std::string fixed = write();
    EXPECT_EQ(Log().find("Warnung 1402"), std::string::npos) << Log();
    EXPECT_NE(fixed.find("GERAD"), std::string::npos) << "the line across the left position: " << fixed;
    EXPECT_NE(across->role, 0);
    Model_Line* outside = supported(Line(10, 0, 10, 4));
    outside->number = 91;
    Model_Line* layered = supported(Line(6, 1, 6, 3));
    layered->number = 92;
    layered->layer = 7;
    for (Model_Point* p : {outside->start, outside->end, layered->start, layered->end})
        p->number = ++k + 100;
    write();
    const std::string log = Log();
    char named[3][120];
    std::snprintf(named[0], sizeof named[0], "Linie 91 (Punkte %d-%d) mit Linienlager liegt in keiner Fl\xC3\xA4" "chenposition",
                  outside->start->number, outside->end->number);
    std::snprintf(named[1], sizeof named[1], "Linie 92 (Punkte %d-%d) mit Linienlager liegt in einer Lastfallfolie",
                  layered->start->number, layered->end->number);
    std::snprintf(named[2], sizeof named[2], "Punkt %d liegt in keiner Fl\xC3\xA4" "chenposition", outside->start->number);
    for (const char* n : named)
        EXPECT_NE(log.find(n), std::string::npos) << n << "\n" << log;
    // The layer's line lies inside the right position: its points are inner points, not named;
    // no corner of either position is named.
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(log.find("Punkt " + std::to_string(p) + " liegt"), std::string::npos) << p << "\n" << log;
    EXPECT_EQ(log.find("Punkt " + std::to_string(layered->start->number) + " liegt"), std::string::npos) << log;
    EXPECT_EQ(log.find("Linie " + std::to_string(across->number) + " "), std::string::npos) << log;
}

// A line drawn across the square from its lower edge to its upper edge, its end points on the
// edges but not linked into them, carrying nothing: the net leaves it out, and the box names the
// line (with its position), not its end points, which lie on the position's edges and so in it
// (the lower edge and the upper edge alike). A column inside is a fixed point of the position;
// one on the upper edge is no node of the net until it is linked into the edge (a fixed point
// on the edge would stand beside the edge's own node there), so it is named with its position.
// The same line in a load case's layer, which only places loads, is not named.
TEST_F(AreaInput, ALineAcrossThePositionThatCarriesNothingIsNamedWholeAndItsEndsLieInIt) {
    Model_Area* a = Square(0, 0, 4);
    Model_Line* across = Line(2, 0, 2, 4);
    auto column = [&](double x, double y) {
        Model_Point* p = Point_At(x, y);
        if (!p->support) p->support = New_Point_Support();
        p->support->disp_t = -1.0;
        return p;
    };
    Model_Point* inside = column(1, 1);
    Model_Point* on_edge = column(3, 4);
    int k = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->number = ++k, p->running = k;
    k = 0;
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->number = ++k;
    a->ext_number = 3;
    const auto write = [&] {
        Prepare_Area_Boundaries();
        return Written([](FILE* f) { return Write_Fixpoints_Input(f); });
    };
    const std::string fixed = write();
    EXPECT_EQ(across->role, 0) << "a line without support, beam or mesh data stays out of the net";
    EXPECT_EQ(on_edge->role, 1) << "a supported point on the edge is a fixed object for the clean-up";
    const std::string log = Log();
    char named[2][120];
    std::snprintf(named[0], sizeof named[0],
                  "Linie %d (Punkte %d-%d) in Position 3 ohne Lager-, Last- oder Netzangaben",
                  across->number, across->start->number, across->end->number);
    std::snprintf(named[1], sizeof named[1],
                  "Punkt %d mit Punktlager liegt auf dem Rand von Position 3, nicht mit ihm verkn\xC3\xBCpft",
                  on_edge->number);
    EXPECT_NE(log.find("Warnung 1402"), std::string::npos) << log;
    for (const char* n : named)
        EXPECT_NE(log.find(n), std::string::npos) << n << "\n" << log;
    for (const Model_Point* p : {across->start, across->end, inside})
        EXPECT_EQ(log.find("Punkt " + std::to_string(p->number) + " "), std::string::npos) << log;
    // FIXPUNKTE: the inner column's running number in the position's block, alone.
    EXPECT_EQ(fixed, "\nFIXPUNKTE\n" + std::to_string(inside->running) + "\nENDPOS\n") << fixed;
    across->layer = 7;
    on_edge->support->disp_t = 0;
    const size_t before = Log().size();
    write();
    EXPECT_EQ(Log().substr(before).find("Warnung 1402"), std::string::npos) << Log().substr(before);
}

TEST_F(AreaInput, NetAreasNameTheThicknessPointsByRunningNumber) {
    Model_Area* a = Square(0, 0, 4);
    int k = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->running = ++k, p->number = 100 + k;
    Area_Material& m = *a->material;
    m.thickness_kind = 2;
    m.thickness_point[0] = 101, m.thickness_point[1] = 103, m.thickness_point[2] = 999;
    m.point_thickness[0] = 20, m.point_thickness[1] = 30, m.point_thickness[2] = 25;
    const std::vector<std::string> lines =
        Lines_Of(Written([](FILE* f) { return Write_Net_Areas(f); }));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3].substr(0, 8), "    1 0 ");
    EXPECT_EQ(lines[4], "    0 0.200  2 0.300  -1 0.250");
}

TEST_F(AreaInput, ObjectListRecordsOfThePositions) {
    Model_Area* b = Square(4, 0, 2);
    Model_Area* a = Square(0, 0, 2);
    a->ext_number = 3, b->ext_number = 5;
    std::snprintf(a->name, sizeof a->name, "%-32s", "  Platte");
    std::snprintf(b->name, sizeof b->name, "%-32s", "Wand");
    Polygon_Area(Area_Opening, {{0.5, 0.5}, {1, 0.5}, {1, 1}});
    b->group = reinterpret_cast<Line_Group*>(b); // any group will do
    EXPECT_EQ(Write_Position_Group_Records(nullptr, 0), 2);
    EXPECT_EQ(Write_Position_Group_Records(nullptr, 1), 1);
    EXPECT_EQ(Write_Position_Group_Records(nullptr, 2), 0);
    FILE* f = std::fopen("out.txt", "wb");
    EXPECT_EQ(Write_Position_Group_Records(f, 0), 2);
    EXPECT_EQ(Write_Position_Group_Records(f, 1), 1);
    std::fclose(f);
    b->group = nullptr;
    EXPECT_EQ(Geo_Read_Text("out.txt"), "    1 3 -1 1 3 \xAEPlatte\xAF\n    1 5 -1 1 5 \xAEWand\xAF\n"
                                        "    8 3 -1 8 3 \xAEPlatte\xAF\n");
}

TEST_F(AreaInput, OutlineFileOfThePlate) {
    Application(104);
    // Without areas no file.
    EXPECT_EQ(Write_Area_Outlines(), 1);
    EXPECT_FALSE(std::filesystem::exists("QUAD.SY3"));
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}});
    a->ext_number = 2;
    Polygon_Area(Area_Opening, {{1, 0.5}, {2, 0.5}, {2, 1}});
    EXPECT_EQ(Write_Area_Outlines(), 1);
    // Each polygon from the exit of the first entry on, closing on its entry point.
    EXPECT_EQ(Geo_Read_Text("QUAD.SY3"), "\nAREAS\n 1 2 3\n   4.000 0.000\n   4.000 3.000\n"
                                         "   0.000 0.000\n 0 0 3\n   2.000 0.500\n"
                                         "   2.000 1.000\n   1.000 0.500\n -1 0 0\n"
                                         "LINES\nOBJECTS\n\nGROUPS\n");
    EXPECT_EQ(View_Mode(), 0);
    // The groups after the line blocks: only the line-spring chains, each with the external
    // numbers of its lines; the Lagerbank and the position group are not written.
    Model_Line* first = a->boundary->line;
    Model_Line* second = a->boundary->next->line;
    first->number = 7, second->number = 9;
    Line_Group* bank = New_Group(2, 2);
    Add_Group_Item(bank, first, 0);
    Add_Group_Item(bank, second, 1);
    Line_Group* springs = New_Group(5, 2);
    Add_Group_Item(springs, first, 0);
    Add_Group_Item(springs, second, 1);
    std::snprintf(springs->name, sizeof springs->name, "%-25s", " Rand Nord");
    Line_Group* positions = New_Group(1, 2);
    Add_Group_Item(positions, a, 0);
    std::snprintf(positions->name, sizeof positions->name, "%-25s", "Decke");
    EXPECT_EQ(Write_Area_Outlines(), 1);
    const std::string text = Geo_Read_Text("QUAD.SY3");
    EXPECT_EQ(text.substr(text.find("OBJECTS\n")),
              "OBJECTS\n\nGROUPS\n1 2 \xAERand Nord\xAF\n    7 9\n");
    Free_All_Groups();
}

TEST_F(AreaInput, LoadAreasOfTheCurrentLoadCaseArePlotted) {
    Chooser().current_id = 12;
    Model_Area* a = Polygon_Area(Area_Load_Area, {{0, 0}, {2, 0}, {2, 1}});
    Model_Area* other = Polygon_Area(Area_Load_Area, {{0, 0}, {1, 0}, {1, 1}});
    Model_Area* unloaded = Polygon_Area(Area_Load_Area, {{0, 0}, {3, 0}, {3, 1}});
    a->load_case = 12, a->has_loads = 1;
    other->load_case = 13, other->has_loads = 1;
    unloaded->load_case = 12;
    Activate_Area_Plane(a);
    FILE* f = std::fopen("out.txt", "wb");
    Write_Load_Area_Plot(f);
    std::fclose(f);
    EXPECT_EQ(Geo_Read_Text("out.txt"),
              "20 2\n22 0\n6 0.01\n18 3\n 2.000 0.000\n 2.000 1.000\n 0.000 0.000\n");
}

TEST_F(AreaInput, WritersAnswerZeroOnAFullDisk) {
    Square(0, 0, 2)->number = 1;
    const struct {
        const char* name;
        int (*writer)(FILE*);
    } writers[] = {{"count", Write_Area_Count_Input},      {"axes", Write_Position_Axis_Points},
                   {"fix", Write_Fixpoints_Input},         {"description", Write_Position_Description},
                   {"sizes", Write_Element_Size_Input},    {"glsy", Write_Glsy_Input},
                   {"net", Write_Net_Areas}};
    for (const auto& w : writers) {
        const int r = Written_To_Full_Disk(w.writer);
        if (r == -1) GTEST_SKIP() << "no /dev/full";
        EXPECT_EQ(r, 0) << w.name;
    }
}

} // namespace
