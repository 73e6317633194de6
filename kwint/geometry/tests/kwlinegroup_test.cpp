// Line groups made from the selection: the chain test, the member orientations of the plate and
// frame classes, the loose group, the links and stations, and the chain of selected collinear
// lines.
#include <vector>

#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwgroups.h"

namespace {

class LineGroups : public LineTest {
  protected:
    void TearDown() override {
        Deselect_All_Lines();
        Free_All_Groups();
        LineTest::TearDown();
    }
    static void Select(const std::vector<Model_Line*>& lines) {
        Deselect_All_Lines();
        for (Model_Line* l : lines)
            Select_Object(Line_Pick_Kind(), l);
    }
    // The new-group sheet confirmed.
    void Confirm_Sheet() { Script("sheet Einrichtung einer neuen Gruppe\nclick \"OK\"\n"); }
    static std::vector<int> Orientations(const Line_Group* g) {
        std::vector<int> r;
        for (int i = 0; i < g->count; ++i)
            r.push_back(g->items[i].reversed);
        return r;
    }
    static std::vector<Model_Line*> Members(const Line_Group* g) {
        std::vector<Model_Line*> r;
        for (int i = 0; i < g->count; ++i)
            r.push_back(static_cast<Model_Line*>(g->items[i].object));
        return r;
    }
};

constexpr const char* Chain_Refused = "eindeutigen Polygonzug darstellen!";


TEST_F(LineGroups, BranchesAndFourOpenEndsAreRefused) {
    Application(104);
    Model_Point* o = Point(0, 0, 0);
    Model_Line* t1 = Line(o, Point(1, 0, 0));
    Model_Line* t2 = Line(o, Point(-1, 0, 0));
    Model_Line* t3 = Line(o, Point(0, 1, 0));
    Model_Point* q = Point(5, 0, 0);
    Model_Line* d1 = Line(q, Point(6, 0, 0));
    Model_Line* d2 = Line(Point(8, 0, 0), Point(9, 0, 0));
    Model_Line* d3 = Line(Point(9, 0, 0), Point(10, 0, 0)); // apart from d2: no shared point
    Model_Line* d0 = Line(Point(4, 0, 0), q);
    const std::vector<std::vector<Model_Line*>> refused = {{t1, t2, t3}, {d0, d1, d2, d3}};
    for (const auto& selection : refused) {
        Select(selection);
        Create_Line_Group(3);
        EXPECT_NE(Log().find(Chain_Refused), std::string::npos);
        EXPECT_EQ(Count_Groups(), 0);
        for (Model_Line* l : selection)
            EXPECT_EQ(l->stabzug, nullptr);
        Geo_Write_Text(dir + "/log", "");
    }
}

TEST_F(LineGroups, AClosedRingIsALagerbankFromItsFirstSelectedLine) {
    Application(104);
    Model_Point* p[4] = {Point(0, 0, 0), Point(4, 0, 0), Point(4, 4, 0), Point(0, 4, 0)};
    Model_Line* l[4];
    for (int i = 0; i < 4; ++i)
        l[i] = Line(p[i], p[(i + 1) % 4]);
    Select({l[2], l[0], l[3], l[1]});
    Confirm_Sheet();
    Create_Line_Group(2);
    ASSERT_EQ(Count_Groups(), 1);
    const Line_Group* g = First_Group();
    EXPECT_EQ(g->kind, 2);
    EXPECT_EQ(Members(g), (std::vector<Model_Line*>{l[2], l[3], l[0], l[1]}));
    EXPECT_EQ(Orientations(g), (std::vector<int>{0, 0, 0, 0}));
    for (Model_Line* line : l)
        EXPECT_EQ(Get_Line_Group_Link(line, 2), g);
    EXPECT_EQ(Count_Selected_Lines(), 0);
    // A second Lagerbank over one of them is refused.
    Select({l[0], l[1]});
    Create_Line_Group(2);
    EXPECT_NE(Log().find("geh\xC3\xB6ren bereits zu einer Lagerbank!"), std::string::npos);
    EXPECT_EQ(Count_Groups(), 1);
}

// The plate keeps the lines and marks those running against the chain; the plane frame turns
// them round.
TEST_F(LineGroups, AStabzugOfAlternatingLines) {
    for (int app : {104, 220}) {
        Application(app);
        Model_Point* p0 = Point(0, 0, 0);
        Model_Point* p1 = Point(2, 0, 0);
        Model_Point* p2 = Point(5, 0, 0);
        Model_Point* p3 = Point(6, 0, 0);
        Model_Line* a = Line(p0, p1);
        Model_Line* b = Line(p2, p1);
        Model_Line* c = Line(p2, p3);
        Select({a, b, c});
        Confirm_Sheet();
        Create_Line_Group(3);
        ASSERT_EQ(Count_Groups(), 1) << app;
        const Line_Group* g = First_Group();
        EXPECT_EQ(Members(g), (std::vector<Model_Line*>{a, b, c}));
        if (app == 104) {
            EXPECT_EQ(Orientations(g), (std::vector<int>{0, 1, 0}));
            EXPECT_EQ(b->start, p2);
            EXPECT_EQ(Get_Line_Chain_Orientation(1, b), 1);
        } else {
            EXPECT_EQ(Orientations(g), (std::vector<int>{0, 0, 0}));
            EXPECT_EQ(b->start, p1);
            EXPECT_EQ(b->end, p2);
            EXPECT_EQ(Get_Line_Chain_Orientation(1, b), 0);
        }
        EXPECT_EQ(a->start, p0);
        EXPECT_EQ(c->start, p2);
        // Stations: the lengths before the line, 2 and 3 m.
        EXPECT_DOUBLE_EQ(Get_Line_Chain_Station(a), 0);
        EXPECT_DOUBLE_EQ(Get_Line_Chain_Station(b), 2);
        EXPECT_DOUBLE_EQ(Get_Line_Chain_Station(c), 5);
        EXPECT_EQ(Get_Line_Chain_Orientation(2, b), 0); // no Lagerbank
        // Deleting an inner line dissolves the chain.
        Delete_Line(b);
        EXPECT_EQ(Count_Groups(), 0);
        EXPECT_EQ(a->stabzug, nullptr);
        EXPECT_EQ(c->stabzug, nullptr);
        Delete_All_Lines();
    }
}

TEST_F(LineGroups, ACancelledSheetMakesNoGroup) {
    Application(104);
    Model_Point* m = Point(1, 0, 0);
    Model_Line* a = Line(Point(0, 0, 0), m);
    Model_Line* b = Line(m, Point(2, 0, 0));
    Select({a, b});
    Script("sheet Einrichtung einer neuen Gruppe\nclick \"Abbrechen\"\n");
    Create_Line_Group(5);
    EXPECT_EQ(Count_Groups(), 0);
    EXPECT_EQ(a->federzug, nullptr);
    // Fewer than two selected: the message, no sheet.
    Select({a});
    Create_Line_Group(5);
    EXPECT_NE(Log().find("mindestens 2 Linien"), std::string::npos);
    EXPECT_EQ(Count_Groups(), 0);
}

TEST_F(LineGroups, ALooseGroupLeavesOutStabzugLines) {
    Application(220);
    Model_Point* p[4] = {Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0), Point(3, 0, 0)};
    Model_Line* a = Line(p[0], p[1]);
    Model_Line* b = Line(p[1], p[2]);
    Model_Line* c = Line(p[2], p[3]);
    Select({a, b});
    Confirm_Sheet();
    Create_Line_Group(3);
    ASSERT_EQ(Count_Groups(), 1);
    // Two of the three already form a Stabzug: one line is left, no group.
    Select({a, b, c});
    Create_Line_Group(4);
    EXPECT_EQ(Count_Groups(), 1);
    EXPECT_EQ(c->loose_group, nullptr);
    EXPECT_EQ(Count_Selected_Lines(), 1);
}

TEST_F(LineGroups, BuildSelectedLineChain) {
    Application(220);
    Model_Point* p[4] = {Point(0, 0, 0), Point(1, 0, 0), Point(3, 0, 0), Point(6, 0, 0)};
    Model_Line* a = Line(p[0], p[1]);
    Model_Line* b = Line(p[1], p[2]);
    Model_Line* c = Line(p[2], p[3]);
    std::vector<Line_Chain_Entry> chain;
    double total = 0;
    Select({c, a, b});
    ASSERT_EQ(Build_Selected_Line_Chain(1e-6, &total, &chain), 3);
    EXPECT_DOUBLE_EQ(total, 6);
    const Model_Line* order[3] = {a, b, c};
    const double from[3] = {0, 1, 3}, to[3] = {1, 3, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(chain[i].line, order[i]);
        EXPECT_DOUBLE_EQ(chain[i].from, from[i]);
        EXPECT_DOUBLE_EQ(chain[i].to, to[i]);
    }
    // Against each other, a kink, a gap, a single line: no chain.
    Model_Line* back = Line(Point(9, 0, 0), p[3]);
    Model_Line* kink = Line(p[3], Point(6, 1, 0));
    Model_Line* apart = Line(Point(12, 0, 0), Point(13, 0, 0));
    for (const std::vector<Model_Line*>& s : std::vector<std::vector<Model_Line*>>{
             {c, back}, {c, kink}, {c, apart}, {c}}) {
        Select(s);
        EXPECT_EQ(Build_Selected_Line_Chain(1e-6, &total, &chain), 0);
        EXPECT_TRUE(chain.empty());
    }
}

// The chain blocks of POSTINFO: beam chains, support banks, position groups; a member without
// beam data is negated, one against the chain marked -1, the name trimmed with its apostrophe
// as 0xB4.
TEST_F(LineGroups, TheGroupBlocksOfTheExchangeFile) {
    Application(104);
    Model_Point* m = Point(3, 0, 0);
    Model_Line* a = Line(Point(0, 0, 0), m);
    Model_Line* b = Line(Point(5, 0, 0), m);
    a->running = 1, b->running = 2;
    a->beam = New_Beam_Material();
    Select({a, b});
    Confirm_Sheet();
    Create_Line_Group(3);
    ASSERT_EQ(Count_Groups(), 1);
    std::snprintf(First_Group()->name, sizeof First_Group()->name, "%-25s", "Zug 'A'");
    EXPECT_EQ(Written(Write_Groups_Calc_Input),
              "1\n  1 1 \xAEZug \xB4" "A\xB4\xAF\n   2\n    1  1 3.000000\n    -2 -1 2.000000\n"
              "   0 0\n0\n0\n");
    EXPECT_EQ(Written(Write_Linienfederzug_Groups), "0\n");
    // The plane frame: every group in the GROUPS block with the external numbers.
    Application(220);
    EXPECT_EQ(Written(Write_Groups_Calc_Input),
              "\nGROUPS\n1 /\n1 2 2 'Zug \xB4" "A\xB4                  ' /\n  1 /\n  2 /\n");
}

} // namespace
