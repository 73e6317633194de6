// Areas: the sub-records, names and numbers of each kind, the order and labels, the boundary
// edits of the line operations, deletion with its use counts, and the renumbering by location.
#include <cstring>
#include <string>
#include <vector>

#include "kwint/geometry/kwlinegeo.h"
#include "kwint/loads/kwaload.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemowin/core.h"

namespace {

// Adds nothing to AreaTest and only gives these tests a suite name of their own. The order of
// creation matters in many of them: a new area goes to the head of the list, so First_Area() is
// the one made last until something sorts, renumbers or moves the areas.
class Areas : public AreaTest {};

// Walks the list from its head along next, so one comparison of the result checks the order and
// the number of areas together.
std::vector<int> Ext_Numbers() {
    std::vector<int> v;
    for (const Model_Area* a = First_Area(); a; a = a->next)
        v.push_back(a->ext_number);
    return v;
}

// Numbers are counted per kind, as one more than the highest number in use. With positions 3 and 7
// present the next position gets 8, while the first reinforcement and the first load area get 1.
// Openings stay at 0.
TEST_F(Areas, EachKindGetsItsSubRecordsNameAndNumber) {
    Model_Area* p3 = New_Area(Area_Position);
    p3->ext_number = 3;
    Model_Area* p7 = New_Area(Area_Position);
    p7->ext_number = 7;
    // The literal for the load area is broken after \x84 because a hex escape takes in all hex
    // digits that follow, and the "c" of "che" is one. In "Verst\x84rkung" the "r" ends the escape
    // by itself.
    struct Case {
        int kind;
        const char* name;
        int number;
        bool material, design, check, generation;
    } cases[] = {
        {Area_Position, "neue Position", 8, true, true, true, true},
        {Area_Opening, "", 0, false, false, false, false},
        {Area_Reinforcement, "neue Verst\x84rkung", 1, true, false, false, true},
        {Area_Load_Area,
         "neue Lastfl\x84"
         "che",
         1, false, false, false, false},
    };
    for (const Case& c : cases) {
        Model_Area* a = New_Area(c.kind);
        char padded[40];
        // Names are filled with blanks to 32 characters, so even the opening without a name holds
        // 32 blanks and not an empty string.
        std::snprintf(padded, sizeof padded, "%-32s", c.name);
        EXPECT_STREQ(a->name, padded) << c.kind;
        EXPECT_EQ(std::strlen(a->name), 32u) << c.kind;
        EXPECT_EQ(a->ext_number, c.number) << c.kind;
        EXPECT_EQ(a->material != nullptr, c.material) << c.kind;
        EXPECT_EQ(a->design_options != nullptr, c.design) << c.kind;
        EXPECT_EQ(a->check_options != nullptr, c.check) << c.kind;
        EXPECT_EQ(a->generation != nullptr, c.generation) << c.kind;
        EXPECT_EQ(First_Area(), a) << "new areas go to the head";
        EXPECT_EQ(a->visible, 1);
    }
    // The two positions made before the loop and one area of each of the four kinds.
    EXPECT_EQ(Count_Areas(), 6);
    EXPECT_EQ(Get_Max_Area_Number(Area_Position), 8);
    EXPECT_EQ(Get_Max_Area_Number(Area_Opening), 0);
    EXPECT_EQ(Find_Area(Area_Position, 7), p7);
    // The index counts from 0 along the list, among the areas of that kind. From the head the
    // positions are 8, 7 and 3, so index 2 is p3 and index 3 finds nothing.
    EXPECT_EQ(Find_Area_Of_Kind_Nth(Area_Position, 2), p3);
    EXPECT_EQ(Find_Area_Of_Kind_Nth(Area_Position, 3), nullptr);
    char label[64];
    // Uses the same index from 0: 1 is the position numbered 7. An index past the last position
    // returns 0.
    ASSERT_EQ(Format_Area_Label(1, Area_Position, label, sizeof label), 1);
    EXPECT_EQ(std::string(label), std::string("7: ") + p7->name);
    EXPECT_EQ(Format_Area_Label(3, Area_Position, label, sizeof label), 0);
}

// The layer is taken from load_image_key at the moment of creation, so each area keeps the key
// that was set when it was made.
TEST_F(Areas, ANewAreaTakesTheCurrentLoadCaseLayer) {
    Chooser().load_image_key = 3;
    EXPECT_EQ(New_Area(Area_Load_Area)->load_case, 3);
    Chooser().load_image_key = 0;
    EXPECT_EQ(New_Area(Area_Position)->load_case, 0);
}

// The sort goes by ext_number across all kinds. The openings come first because their number is 0,
// and the reinforcement with 4 lands between the positions 2 and 5.
TEST_F(Areas, SortingByNumberPutsTheOpeningsFirst) {
    for (int n : {5, 2, 9})
        New_Area(Area_Position)->ext_number = n;
    New_Area(Area_Opening);
    New_Area(Area_Reinforcement)->ext_number = 4;
    New_Area(Area_Opening);
    Sort_Areas_By_Number();
    EXPECT_EQ(Ext_Numbers(), (std::vector<int>{0, 0, 2, 4, 5, 9}));
    // The sort has to mend both ends of the doubly linked list: a stale next on the last area or
    // prev on the first would lead a later walk astray.
    EXPECT_EQ(Last_Area()->ext_number, 9);
    EXPECT_EQ(Last_Area()->next, nullptr);
    EXPECT_EQ(First_Area()->prev, nullptr);
    // Fills number, which is separate from ext_number, in list order. The positions with
    // ext_number 2, 5 and 9 get 1, 2 and 3; the other kinds take no number out of that run.
    Renumber_Positions();
    int expected = 0;
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position) continue;
        EXPECT_EQ(a->number, ++expected);
    }
}

TEST_F(Areas, LabelsAndTitlesOfEveryKind) {
    struct Case {
        int kind;
        const char* name;
        const char* long_form;
        const char* short_form;
        const char* title;
    } cases[] = {
        {Area_Position, "Decke", "Position 4: Decke", "Pos. 4:", "Position 4: Decke"},
        {Area_Opening, "", "Aussparung", "Aussparung", "Aussparung"},
        {Area_Reinforcement, "Stuetze", "Verst\x84rkung 4: Stuetze",
         "Verst. 4:", "Verst\x84rkung 4: Stuetze"},
        {Area_Load_Area, "Last",
         "Lastfl\x84"
         "che 4: Last",
         "Lastfl. 4:",
         "Lastfl\x84"
         "che 4: Last"},
    };
    for (const Case& c : cases) {
        Model_Area* a = New_Area(c.kind);
        // The opening gets number 4 as well, yet its label and title show neither number nor name.
        a->ext_number = 4;
        std::snprintf(a->name, sizeof a->name, "%s", c.name);
        EXPECT_EQ(std::string(Get_Area_Label(a, 0)), c.long_form);
        EXPECT_EQ(std::string(Get_Area_Label(a, 1)), c.short_form);
        EXPECT_EQ(std::string(Get_Area_Title(a)), c.title);
    }
    EXPECT_STREQ(Get_Area_Label(nullptr, 0), "");
    EXPECT_STREQ(Get_Area_Title(nullptr), "");
    Model_Area* odd = New_Area(Area_Position);
    // A kind outside the four known ones is answered like a null area, with an empty text and not
    // a null pointer.
    odd->kind = 9;
    EXPECT_STREQ(Get_Area_Label(odd, 0), "");
    EXPECT_STREQ(Get_Area_Title(odd), "");
    // A null area gives -1 here because 0 is a real load case value, the one an area gets while no
    // load case key is set.
    EXPECT_EQ(Get_Area_Load_Case(nullptr), -1);
    EXPECT_EQ(Get_Area_Kind(nullptr), 0);
    EXPECT_STREQ(Get_Area_Name(nullptr), "");
}

TEST_F(Areas, ASplitLineGoesBesideItsEntryAndTheChainStaysClosed) {
    for (bool reversed : {false, true}) {
        Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, reversed);
        ASSERT_TRUE(Chain_Closed(a));
        // Split the first line at its middle: the old line keeps its start, the new part runs
        // from the middle to the old end.
        Model_Line* old_line = a->boundary->line;
        // The first boundary line lies on y = 0 when the polygon is walked forwards and on y = 3
        // when it is reversed, so its middle is (2, 0) or (2, 3).
        Model_Point* middle = Create_Point(2, reversed ? 3 : 0, 0);
        Model_Point* far_end = old_line->end;
        old_line->end = middle;
        Model_Line* part = Create_Line_Between_Points(middle, far_end);
        // Called when the old line already ends at the middle, so that the two parts meet there
        // and the chain can close again with five lines.
        Insert_Line_Beside_In_Areas(old_line, part);
        EXPECT_EQ(Count_Area_Boundary_Lines(a), 5);
        EXPECT_TRUE(Chain_Closed(a)) << reversed;
        const Area_Boundary_Node* e = a->boundary;
        if (!reversed) {
            EXPECT_EQ(e->line, old_line);
            EXPECT_EQ(e->next->line, part);
        } else {
            EXPECT_EQ(e->line, part) << "walked backwards the new part comes first";
            EXPECT_EQ(e->next->line, old_line);
        }
        // The new part runs in the same direction as the old line and so takes over its
        // orientation. With orientation 1 the walk goes from end to start: far end, middle, old
        // start. That is why the part precedes the old line in the reversed case.
        EXPECT_EQ(e->next->orientation, reversed ? 1 : 0);
        Delete_Area(a);
    }
}

TEST_F(Areas, ReversingALineFlipsItsOrientationInEveryBoundary) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Model_Area* b = New_Area(Area_Load_Area);
    // The second area is bounded by the very same line objects, so the reversal has to reach both
    // boundaries.
    for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
        Append_Area_Boundary_Line(b, e->line, e->orientation);
    Model_Line* l = a->boundary->next->line;
    // Swapping the end points alone would break the chain, since the entry would still walk the
    // line from start to end. Flipping the orientation from 0 to 1 keeps the walk as it was, from
    // (4, 0) to (4, 3).
    std::swap(l->start, l->end);
    Reverse_Line_In_Areas(l);
    EXPECT_TRUE(Chain_Closed(a));
    EXPECT_TRUE(Chain_Closed(b));
    EXPECT_EQ(a->boundary->next->orientation, 1);
}

TEST_F(Areas, ReplaceAndRemoveMoveTheLineUses) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Model_Line* old_line = a->boundary->line;
    Model_Line* fresh = Create_Line_Between_Points(old_line->end, old_line->start);
    // The new line runs against the old one, and the last argument 1 says so: the entry's
    // orientation turns from 0 to 1 and the chain stays closed. The use moves along, 1 to 0 on the
    // old line and 0 to 1 on the new.
    Replace_Line_In_Areas(old_line, fresh, 1);
    EXPECT_EQ(old_line->use_count, 0);
    EXPECT_EQ(fresh->use_count, 1);
    EXPECT_EQ(a->boundary->line, fresh);
    EXPECT_EQ(a->boundary->orientation, 1);
    EXPECT_TRUE(Chain_Closed(a));
    EXPECT_TRUE(Area_Contains_Line(a, fresh));
    EXPECT_FALSE(Area_Contains_Line(a, old_line));
    Remove_Line_From_Areas(fresh);
    EXPECT_EQ(Count_Area_Boundary_Lines(a), 3);
    EXPECT_FALSE(Area_Contains_Line(a, fresh));
}

TEST_F(Areas, DeletingAnAreaGivesBackItsLineUsesAndPlaneCounts) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Model_Area* hole = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    // Two areas sharing one line: it counts both.
    Model_Area* twin = New_Area(Area_Load_Area);
    twin->plane = deck;
    Model_Line* shared = a->boundary->line;
    Append_Area_Boundary_Line(twin, shared, 0);
    // Appending a boundary entry does not count a use, so it is added by hand. The shared line
    // then stands at 2, drops to 1 when the first area goes and to 0 with the twin.
    Add_Line_Use_Count(shared, 1);
    // The counts of the plane are set by hand to match the three areas. kind_count is indexed by
    // kind minus 1: 0 for positions, 1 for openings, 3 for load areas.
    deck->area_count = 3, deck->kind_count[0] = 1, deck->kind_count[1] = 1, deck->kind_count[3] = 1;
    // The lines are noted before the deletion, because afterwards the boundary entries can no
    // longer be walked to reach them.
    std::vector<Model_Line*> lines;
    for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
        lines.push_back(e->line);
    // Both the opening and the line point back to the area as their owner. Deleting it must clear
    // these pointers, or they would refer to a freed record.
    hole->owner = a;
    shared->owner = a;
    Delete_Area(a);
    EXPECT_EQ(Count_Areas(), 2);
    EXPECT_EQ(shared->use_count, 1);
    for (size_t k = 1; k < lines.size(); ++k)
        EXPECT_EQ(lines[k]->use_count, 0);
    EXPECT_EQ(shared->owner, nullptr);
    EXPECT_EQ(hole->owner, nullptr);
    EXPECT_EQ(deck->area_count, 2);
    EXPECT_EQ(deck->kind_count[0], 0);
    Delete_Area(twin);
    EXPECT_EQ(shared->use_count, 0);
    EXPECT_EQ(deck->kind_count[3], 0);
    // Counts never fall below zero.
    Model_Area* extra = New_Area(Area_Load_Area);
    // This area was never counted into the plane. Its deletion takes area_count from 1 to 0
    // although the opening still stands, and leaves the load area count at 0. Deleting the opening
    // afterwards meets an area_count of 0, which must not turn negative.
    extra->plane = deck;
    Delete_Area(extra);
    EXPECT_EQ(deck->kind_count[3], 0);
    EXPECT_EQ(deck->area_count, 0);
    Delete_Areas_Of_Plane(deck); // the opening
    EXPECT_EQ(deck->area_count, 0);
    EXPECT_EQ(deck->kind_count[1], 0);
    EXPECT_EQ(Count_Areas(), 0);
    EXPECT_EQ(First_Area(), nullptr);
    EXPECT_EQ(Last_Area(), nullptr);
}

TEST_F(Areas, CountingTheAreasOfThePlaneMovesThemIntoIt) {
    Model_Plane* wall = New_Plane();
    wall->a = 0, wall->b = 1, wall->c = 0, wall->d = 2;
    const int kinds[] = {1, 1, 2, 3, 4, 4, 4};
    for (int k : kinds) {
        Model_Area* a = New_Area(k);
        a->plane = wall;
        a->in_active_plane = 1;
    }
    // The eighth area is left out of the count, so p stays 2, and it keeps its plane.
    New_Area(Area_Position)->plane = wall; // not in the active plane
    int p = 0, o = 0, r = 0, l = 0;
    // Counting has a side effect: each counted area gets the active plane as its plane.
    EXPECT_EQ(Count_Areas_All_Kinds(&p, &o, &r, &l), 7);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(o, 1);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(l, 3);
    // Outside plane editing no plane is active: the counted areas take that.
    for (const Model_Area* a = First_Area(); a; a = a->next)
        EXPECT_EQ(a->plane, a->in_active_plane ? Active_Plane() : wall);
}

TEST_F(Areas, UseCountsOfAllBoundariesAndThePlaneLocks) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    // Cleared first, so that the counts checked below come from Count_Area_Line_Uses and not from
    // building the polygon.
    Clear_Line_Use_Counts();
    Set_View_Mode(2);
    Count_Area_Line_Uses();
    for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
        EXPECT_EQ(e->line->use_count, 1);
        EXPECT_EQ(e->line->lock_count, 1);
    }
    a->in_active_plane = 1;
    // The argument is a number of locks to add, not a switch: 1 + 2 gives 3.
    Lock_Lines_Of_Plane_Areas(2);
    EXPECT_EQ(a->boundary->line->lock_count, 3);
}

// Plane editing frees the boundary lines of the plane's areas (and their end points) for
// editing in the plane and locks them again on leaving, new areas of the plane among them; the
// areas of other planes keep their locks all along. Leaving deselects the openings,
// reinforcements and load areas; positions stay selected.
TEST_F(Areas, PlaneEditingFreesThePlanesAreaLinesAndLeavingLocksThemAgain) {
    Model_Area* position = Polygon_Area(Area_Position, {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    Model_Area* hole = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    Model_Area* other = Polygon_Area(Area_Position, {{10, 0}, {12, 0}, {12, 2}});
    position->in_active_plane = hole->in_active_plane = 1;
    // Adds the locks of each line and of its start point. In a closed polygon each corner belongs
    // to two lines, so a fully locked area shows 1 + 2 = 3 per entry and a free one 0.
    auto locks = [](const Model_Area* a) {
        std::vector<int> v;
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
            v.push_back(e->line->lock_count + Get_Point_Lock_Count(e->line->start));
        return v;
    };
    const std::vector<int> none(4, 0), other_locked(3, 3);
    // In the 3D view every area line is locked once, each end point once per line.
    EXPECT_EQ(locks(position), std::vector<int>(4, 3));
    EXPECT_EQ(locks(other), other_locked);
    Set_View_Mode(2);
    // Takes one lock off each line of the plane's areas. The triangle outside the plane must stay
    // at 3.
    Mark_Plane_Area_Lines(-1);
    EXPECT_EQ(locks(position), none);
    EXPECT_EQ(locks(hole), none);
    EXPECT_EQ(locks(other), other_locked);
    // A load area made in the plane: its lines are used, not locked, while the plane is edited.
    Model_Area* load = Polygon_Area(Area_Load_Area, {{3, 1}, {4, 1}, {4, 2}, {3, 2}});
    load->in_active_plane = 1;
    EXPECT_EQ(locks(load), none);
    for (Model_Area* a : {position, hole, load, other})
        Toggle_Area_Selection(a);
    Set_View_Mode(0);
    // Puts the locks back, 0 to 3 per entry, also for the load area that was made without any. Had
    // the triangle been included, it would now show 6.
    Mark_Plane_Area_Lines(1);
    Deselect_Plane_Area_Kinds();
    for (const Model_Area* a : {position, hole, load})
        EXPECT_EQ(locks(a), std::vector<int>(4, 3));
    EXPECT_EQ(locks(other), other_locked);
    EXPECT_TRUE(Is_Area_Selected(position));
    EXPECT_TRUE(Is_Area_Selected(other));
    EXPECT_FALSE(Is_Area_Selected(hole));
    EXPECT_FALSE(Is_Area_Selected(load));
    EXPECT_EQ(Count_Selected_Areas_Of_Kind(Area_Position), 2);
}

TEST_F(Areas, WalkingThePositionsOfALine) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Model_Line* shared = a->boundary->line;
    Model_Area* b = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {2, -3}});
    Append_Area_Boundary_Line(b, shared, 1);
    // The load area stands at the head and has the line too, but the walk passes over it because
    // it is no position.
    Model_Area* load = New_Area(Area_Load_Area);
    Append_Area_Boundary_Line(load, shared, 0);
    // New areas stand at the head: b comes first.
    EXPECT_EQ(First_Position_With_Line(shared), b);
    // The place in the walk is not passed in, so it is kept between the calls. Here one walk runs
    // to its end before the next is started.
    EXPECT_EQ(Next_Position_With_Line(shared), a);
    EXPECT_EQ(Next_Position_With_Line(shared), nullptr);
    EXPECT_EQ(First_Position_With_Line(a->boundary->next->line), a);
    // An area whose boundary is one line out and back. The line also bounds a four-sided position;
    // a single two-line area among its users is enough for the answer.
    Model_Area* two = New_Area(Area_Opening);
    Append_Area_Boundary_Line(two, a->boundary->next->line, 0);
    Append_Area_Boundary_Line(two, a->boundary->next->line, 1);
    EXPECT_TRUE(Line_Bounds_Two_Line_Area(a->boundary->next->line));
    EXPECT_FALSE(Line_Bounds_Two_Line_Area(a->boundary->next->next->line));
    Model_Area* fix = Polygon_Area(Area_Reinforcement, {{1, 1}, {2, 1}, {2, 2}});
    EXPECT_FALSE(Is_Fixed_Reinforcement_Line(fix->boundary->line));
    // Being a reinforcement is not enough to make its lines fixed; this field of the generation
    // record decides.
    fix->generation->second = 1;
    EXPECT_TRUE(Is_Fixed_Reinforcement_Line(fix->boundary->line));
}

TEST_F(Areas, TheThicknessPointsOfPositionsFollowAPointRenumbering) {
    Model_Area* a = New_Area(Area_Position);
    a->material->thickness_point[0] = 5, a->material->thickness_point[1] = 3;
    a->material->thickness_point[2] = 7;
    Model_Area* r = New_Area(Area_Reinforcement);
    r->material->thickness_point[0] = 3; // the thickness mode of a reinforcement
    // 5 -> 3 and 3 -> 5 in one run: two phases keep them apart.
    Update_Material_Point_Refs(5, 3, 0);
    // Changed in place, 5, 3, 7 would become 3, 3, 7 after the first call and 5, 5, 7 after this
    // one, and the two points could not be told apart any more.
    Update_Material_Point_Refs(3, 5, 0);
    // The last argument 1 ends the run and makes the noted numbers valid. Point 7 was named by no
    // call and stays.
    Update_Material_Point_Refs(0, 0, 1);
    EXPECT_EQ(a->material->thickness_point[0], 3);
    EXPECT_EQ(a->material->thickness_point[1], 5);
    EXPECT_EQ(a->material->thickness_point[2], 7);
    // Were this value read as a point number, it would have become 5.
    EXPECT_EQ(r->material->thickness_point[0], 3);
}

TEST_F(Areas, RenumberingByLocationRanksTheCentresByClusters) {
    // Positions at x = 0, 0.004, 0.008 (one cluster of neighbours within 0.005) in falling y,
    // and one at x = 5; a reinforcement keeps its number.
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Model_Area* b = Polygon_Area(Area_Position, {{0.004, 5}, {1.004, 5}, {1.004, 6}, {0.004, 6}});
    Model_Area* c = Polygon_Area(Area_Position, {{0.008, 2}, {1.008, 2}, {1.008, 3}, {0.008, 3}});
    Model_Area* d = Polygon_Area(Area_Position, {{5, -1}, {6, -1}, {6, 0}, {5, 0}});
    Model_Area* r = Polygon_Area(Area_Reinforcement, {{0.2, 0.2}, {0.4, 0.2}, {0.4, 0.4}});
    r->ext_number = 9;
    // The first six arguments are pairs of axis and direction, then come the first number and the
    // step. The centres of a, b and c have x = 0.5, 0.504 and 0.508: the outer two are 0.008 apart
    // but linked through b. Inside that cluster y decides, 0.5, 2.5, 5.5, giving a, c, b. The last
    // position has the lowest y, but its x puts it behind them.
    ASSERT_EQ(Renumber_Areas_By_Location(0, 0, 1, 0, 2, 0, 10, 2, Area_Position), 1);
    EXPECT_EQ(a->ext_number, 10);
    EXPECT_EQ(c->ext_number, 12);
    EXPECT_EQ(b->ext_number, 14);
    EXPECT_EQ(d->ext_number, 16);
    EXPECT_EQ(r->ext_number, 9);
    // The larger kind first, then the positions in their new order.
    EXPECT_EQ(First_Area(), r);
    EXPECT_EQ(r->next, a);
    EXPECT_EQ(Last_Area(), d);
    // Descending in y within the cluster.
    ASSERT_EQ(Renumber_Areas_By_Location(0, 0, 1, 1, 2, 0, 1, 1, Area_Position), 1);
    // With y falling the centres at 5.5, 2.5 and 0.5 give b, c, a.
    EXPECT_EQ(b->ext_number, 1);
    EXPECT_EQ(c->ext_number, 2);
    EXPECT_EQ(a->ext_number, 3);
    EXPECT_EQ(d->ext_number, 4);
}

TEST_F(Areas, RenumberingWithAStepBelowOneIsRefused) {
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Model_Area* b = Polygon_Area(Area_Position, {{3, 0}, {4, 0}, {4, 1}, {3, 1}});
    a->ext_number = 1, b->ext_number = 2;
    for (double step : {0.5, 0.0, -1.0}) {
        // A renumbering by falling x would give b the number 1, so the unchanged 1 and 2 show that
        // the refusal comes before anything is assigned.
        EXPECT_EQ(Renumber_Areas_By_Location(0, 1, 1, 0, 2, 0, 1, step, Area_Position), 0);
        EXPECT_EQ(a->ext_number, 1);
        EXPECT_EQ(b->ext_number, 2);
        EXPECT_EQ(First_Area(), b);
    }
    EXPECT_NE(Log().find("Schrittweite"), std::string::npos);
}

TEST_F(Areas, ALoadAreaCopiedToAnotherLoadCase) {
    // A load area of load case 3 on two system lines and one line of its own layer.
    Model_Area* a = Polygon_Area(Area_Load_Area, {{0, 0}, {4, 0}, {0, 3}});
    a->load_case = 3;
    Model_Line* own = a->boundary->next->line;
    // Line and end points go to the layer of the load case; the other two lines stay system lines.
    own->layer = 3;
    own->start->layer = own->end->layer = 3;
    Model_Area* c = Copy_Load_Area_To_Load_Case(a, 3, 5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->load_case, 5);
    EXPECT_EQ(c->kind, Area_Load_Area);
    EXPECT_EQ(a->copy, c);
    EXPECT_EQ(c->boundary->line, a->boundary->line) << "a system line is its own copy";
    Model_Line* copied = c->boundary->next->line;
    EXPECT_NE(copied, own);
    EXPECT_EQ(copied->layer, 5);
    // The copied line is used by the new area alone, while the system line now bounds both areas
    // and counts 2.
    EXPECT_EQ(copied->use_count, 1);
    EXPECT_EQ(a->boundary->line->use_count, 2);
    EXPECT_EQ(Copy_Load_Area_To_Load_Case(a, 3, 5), c) << "the copy made before";
    // Copied again after the links were cleared: the identical area of load case 5 is taken.
    Clear_Area_Copy_Links();
    // The source load case must match the area's own. Asked after the links are cleared, so no
    // remembered copy can answer instead.
    EXPECT_EQ(Copy_Load_Area_To_Load_Case(a, 4, 5), nullptr) << "not of load case 4";
    const int areas = Count_Areas();
    // Finding the identical area also sets the copy link again, which the takeover below depends
    // on.
    EXPECT_EQ(Copy_Load_Area_To_Load_Case(a, 3, 5), c);
    EXPECT_EQ(Count_Areas(), areas);
    a->ext_number = 6;
    std::snprintf(a->name, sizeof a->name, "%-32s", "Wind");
    // A load still on the area keeps it; without one the copy takes over.
    Area_Load* left = New_Area_Load();
    left->area = a, left->loadcase = 3;
    Take_Over_Moved_Load_Area(a);
    EXPECT_TRUE(Area_Exists(a));
    Delete_Area_Load(left);
    Take_Over_Moved_Load_Area(c);
    EXPECT_TRUE(Area_Exists(c)) << "the copy has no copy of its own";
    // Now both conditions hold, a copy and no load left: the number and name pass to the copy and
    // the old area is deleted.
    Take_Over_Moved_Load_Area(a);
    EXPECT_EQ(c->ext_number, 6);
    // Only the start is compared, since the name is filled up with blanks.
    EXPECT_EQ(std::string(c->name).substr(0, 4), "Wind");
    EXPECT_FALSE(Area_Exists(a));
    Clear_Line_Copy_Links();
    Clear_Point_Copy_Links();
}

TEST_F(Areas, MovingAnAreaToTheEnd) {
    Model_Area* a = New_Area(Area_Position);
    Model_Area* b = New_Area(Area_Position);
    // The area made last stands at the head, so the move turns the order b, a into a, b and has to
    // renew both ends of the list.
    Move_Area_To_End(b);
    EXPECT_EQ(First_Area(), a);
    EXPECT_EQ(Last_Area(), b);
}

} // namespace
