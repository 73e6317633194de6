// Points: the writers' filtered walk, the renumbering by sorted coordinates with its two-phase
// calls to the lists of point numbers, the refused step, the load-case copies, deleting the
// selection, the empty list and the coordinates in plane editing.
#include <string>
#include <utility>
#include <vector>

#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwpsupport.h"

namespace {

// A list of stored point numbers that follows the two-phase protocol, recording its calls.
struct Number_List {
    // References to point numbers. During a pass, a negative entry is one that already holds its
    // new number.
    std::vector<int> entries;
    std::vector<std::string> calls;
    // Phase one (complete 0) stores the new number negated, so that a later step of the same pass
    // cannot match it again. Phase two (complete not 0) ignores both numbers and turns the
    // negative entries positive. Entries {1, 2} with the steps 2 to 1 and 1 to 2 go through {1,
    // -1} and {-2, -1} to {2, 1}.
    void Renumber(int old_number, int new_number, int complete) {
        calls.push_back(std::to_string(old_number) + " " + std::to_string(new_number) + " " +
                        std::to_string(complete));
        for (int& e : entries)
            if (complete)
                e = e < 0 ? -e : e;
            else if (e == old_number)
                e = -new_number;
    }
};
// Global because the table of list functions holds plain function pointers, which carry no object.
// The template index K ties each function to its own list.
Number_List lists[Point_Number_List_Count];
template <int K> void Renumber_List(int o, int n, int c) {
    lists[K].Renumber(o, n, c);
}

class Points : public GeoTest {
  protected:
    // The table's own entries, put back in TearDown so that the doubles do not outlive the test.
    Point_Number_Renumber_Fct kept[Point_Number_List_Count];
    void SetUp() override {
        GeoTest::SetUp();
        // The function-local static runs Init_Points once per process, at the first SetUp and
        // before the table is read.
        static const bool once = (Init_Points(), true);
        (void)once;
        Point_Number_Renumber_Fct* t = Point_Number_Lists();
        // The loop below indexes this array up to Point_Number_List_Count, so a larger count needs
        // a further Renumber_List entry here.
        const Point_Number_Renumber_Fct doubles[] = {Renumber_List<0>, Renumber_List<1>,
                                                     Renumber_List<2>, Renumber_List<3>,
                                                     Renumber_List<4>};
        for (int k = 0; k < Point_Number_List_Count; ++k) {
            kept[k] = t[k];
            t[k] = doubles[k];
            // The lists outlive a test, so the calls and entries of the previous one are dropped
            // here.
            lists[k] = Number_List();
        }
    }
    void TearDown() override {
        for (int k = 0; k < Point_Number_List_Count; ++k)
            Point_Number_Lists()[k] = kept[k];
        GeoTest::TearDown();
    }
    // The numbers in list order, not sorted, so a comparison also checks the order of the points.
    std::vector<int> Numbers() {
        std::vector<int> v;
        for (const Model_Point* p = First_Point(); p; p = p->next)
            v.push_back(p->number);
        return v;
    }
};

// Bit 1 asks for points in the plane and 4 for those outside it, 2 for relation 1 and 8 for any
// other relation, 16 for a role other than 0. Combined bits must all hold: 1 | 16 leaves 3 and 5,
// and 1 | 4 contradicts itself and passes none.
TEST_F(Points, TheFilteredWalkPassesThePointsOfEveryMaskBit) {
    // in plane, relation, role of five points.
    const int marks[5][3] = {{1, 1, 0}, {0, 1, 2}, {1, -1, 1}, {0, 0, 0}, {1, 0, 2}};
    for (const auto& m : marks) {
        Model_Point* p = Create_Point(0, 0, 0);
        p->in_plane = m[0], p->relation = m[1], p->role = m[2];
    }
    const struct {
        int mask;
        std::vector<int> numbers;
    } cases[] = {{0, {1, 2, 3, 4, 5}}, {1, {1, 3, 5}},   {2, {1, 2}},  {4, {2, 4}}, {8, {3, 4, 5}},
                 {16, {2, 3, 5}},      {1 | 16, {3, 5}}, {2 | 4, {2}}, {1 | 4, {}}};
    for (const auto& c : cases) {
        std::vector<int> got;
        // The first argument 0 starts the walk and 1 continues it. The position is not handed
        // over, so the walk keeps it between the calls.
        for (Model_Point* p = Get_Next_Point_Filtered(0, c.mask); p;
             p = Get_Next_Point_Filtered(1, c.mask))
            got.push_back(p->number);
        EXPECT_EQ(got, c.numbers) << "mask " << c.mask;
    }
}

TEST_F(Points, RenumberingTruncatesEveryStepAndSortsByLayerThenCoordinates) {
    // Created 1 .. 4; along X descending order of creation, one point in a load-case layer.
    Create_Point(3, 0, 0);
    Create_Point(2, 0, 0);
    Model_Point* layered = Create_Point(0, 0, 0);
    // This point has the smallest X and still comes last, because the layer is compared before the
    // coordinates.
    layered->layer = 7;
    Create_Point(1, 0, 0);
    const int axis[3] = {0, 1, 2}, up[3] = {0, 0, 0};
    ASSERT_EQ(Sort_And_Renumber_Points(axis, up, 10.7, 2.5), 1);
    // System points by X (1, 2, 3 at X = 1, 2, 3), then the layer point.
    std::vector<std::pair<double, int>> order;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        order.push_back({p->X, p->number});
    EXPECT_EQ(order, (std::vector<std::pair<double, int>>{{1, 10}, {2, 12}, {3, 14}, {0, 16}}));
}

TEST_F(Points, PointsCloserThanFiveMillimetresTieAndTheNextKeyDecides) {
    Create_Point(0.004, 0, 0);   // 1
    Create_Point(0.0, 1, 0);     // 2
    Create_Point(0.002, 0.5, 0); // 3
    // The 1 makes the second key, Y, descending; X and Z stay ascending.
    const int axis[3] = {0, 1, 2}, down[3] = {0, 1, 0};
    ASSERT_EQ(Sort_And_Renumber_Points(axis, down, 1, 1), 1);
    // All three tie on X; Y descending decides: 2 (1.0), 3 (0.5), 1 (0.0).
    std::vector<double> y;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        y.push_back(p->Y);
    EXPECT_EQ(y, (std::vector<double>{1.0, 0.5, 0.0}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
}

// Without the negated intermediate values the two steps would run into each other: {1, 2, 1, 3}
// would become {1, 1, 1, 3} and then {2, 2, 2, 3}. Entry 3 belongs to no point and keeps its
// value.
TEST_F(Points, SwappingTwoNumbersLeavesEveryReferenceOnItsOwnPoint) {
    Create_Point(1, 0, 0); // number 1
    Create_Point(0, 0, 0); // number 2
    for (Number_List& l : lists)
        l.entries = {1, 2, 1, 3};
    const int axis[3] = {0, 1, 2}, up[3] = {0, 0, 0};
    ASSERT_EQ(Sort_And_Renumber_Points(axis, up, 1, 1), 1);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(First_Point()->X, 0.0); // the former point 2 is now 1
    for (const Number_List& l : lists) {
        // One call for each point in the new order, then a single closing call that completes the
        // pass.
        EXPECT_EQ(l.calls, (std::vector<std::string>{"2 1 0", "1 2 0", "0 0 1"}));
        // A reference to the point at X = 1 (1) now reads 2, to the point at X = 0 (2) 1.
        EXPECT_EQ(l.entries, (std::vector<int>{2, 1, 2, 3}));
    }
}

TEST_F(Points, AStepBelowOneIsRefusedAndNothingIsRenumbered) {
    Create_Point(1, 0, 0);
    Create_Point(0, 0, 0);
    const int axis[3] = {0, 1, 2}, up[3] = {0, 0, 0};
    // With a step of 0.5 the numbers 5 and 5.5 would both be cut to 5, and a step of 0 would
    // repeat the start number.
    for (double step : {0.5, 0.0, -1.0}) {
        EXPECT_EQ(Sort_And_Renumber_Points(axis, up, 5, step), 0) << step;
        EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
        EXPECT_EQ(First_Point()->X, 1.0);
        // The refusal comes before the first phase, so no list is left with negated entries.
        for (const Number_List& l : lists)
            EXPECT_TRUE(l.calls.empty());
    }
    EXPECT_NE(Log().find("Schrittweite"), std::string::npos);
}

TEST_F(Points, ASystemPointIsItsOwnCopyAndALayerPointIsCopiedOnce) {
    Model_Point* system = Create_Point(1, 1, 0);
    // The point is not in layer 5, yet it is returned itself instead of nullptr, and no point is
    // created.
    EXPECT_EQ(Get_Point_Copy_For_Load_Case(system, 5, 9), system);
    EXPECT_EQ(Count_Points(), 1);
    Model_Point* layered = Create_Point(2, 2, 0);
    layered->layer = 5;
    std::snprintf(layered->name, sizeof layered->name, "%-20s", "Last");
    Model_Point* copy = Get_Point_Copy_For_Load_Case(layered, 5, 9);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, layered);
    EXPECT_EQ(copy->layer, 9);
    // The copy gets the next free number after 1 and 2.
    EXPECT_EQ(copy->number, 3);
    EXPECT_EQ(copy->X, 2.0);
    EXPECT_STREQ(copy->name, layered->name);
    EXPECT_EQ(Get_Point_Copy_For_Load_Case(layered, 5, 9), copy);
    EXPECT_EQ(Count_Points(), 3);
    // Of another layer than the source: none. A point of the target layer at the place is taken.
    EXPECT_EQ(Get_Point_Copy_For_Load_Case(layered, 6, 9), nullptr);
    // With the links gone, the earlier copy is found again as the point of layer 9 at the same
    // place, so the count stays 3.
    Clear_Point_Copy_Links();
    Model_Point* there = Get_Point_Copy_For_Load_Case(layered, 5, 9);
    EXPECT_EQ(there, copy);
    EXPECT_EQ(Count_Points(), 3);
    // Moving the loads: the source without lines and loads hands its number to its copy.
    Settle_Moved_Load_Points();
    // The source has left the list, so the pointer layered must not be used from here on.
    EXPECT_EQ(Count_Points(), 2);
    EXPECT_EQ(copy->number, 2);
}

TEST_F(Points, DeletingTheSelectionKeepsPointsWithOneOrThreeLines) {
    const int lines[] = {0, 1, 3, 0, 2};
    for (int n : lines) {
        Model_Point* p = Create_Point(n, 0, 0);
        // Just the counter is set and no line objects exist, which is why the point with two lines
        // has nothing to merge.
        p->line_count = n;
        Select_Object(Point_Pick_Kind(), p);
    }
    Model_Point* other_layer = Create_Point(9, 0, 0);
    other_layer->layer = 4;
    Select_Object(Point_Pick_Kind(), other_layer);
    EXPECT_EQ(Count_Selected_Points(), 6);
    Delete_Selected_Points(0);
    // The two without lines go; one and three lines stay, two lines stay as their lines cannot be
    // merged, and the point of another layer stays.
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 5, 6}));
    // Points that survive the deletion stay selected.
    EXPECT_EQ(Count_Selected_Points(), 4);
    EXPECT_EQ(Get_First_Selected_Point_Number(), 2);
    Deselect_All_Points();
    EXPECT_EQ(Count_Selected_Points(), 0);
    EXPECT_EQ(Get_First_Selected_Point_Number(), 0);
}

TEST_F(Points, AnEmptyListAnswersZerosAndTheFirstPointGetsNumberOne) {
    EXPECT_EQ(Get_Max_Point_Ext_Number(), 0);
    // Filled with ones so that the zeros expected below must have been written by the calls.
    double box[6] = {1, 1, 1, 1, 1, 1}, e[6] = {1, 1, 1, 1, 1, 1};
    Calc_Points_Bounding_Box(box);
    Get_Points_Extent(0, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(box[k], 0.0);
        EXPECT_EQ(e[k], 0.0);
    }
    Model_Point* p = Create_Point(1, 2, 3);
    EXPECT_EQ(p->number, 1);
    EXPECT_EQ(p->flags, 0x10000u);
    EXPECT_STREQ(p->name, "                    ");
    ASSERT_NE(p->support, nullptr);
    ASSERT_NE(p->generation, nullptr);
    EXPECT_EQ(Is_Point_Support_Set(p->support), 0);
    EXPECT_EQ(Get_Point_Line_Count(nullptr), 1);
    EXPECT_EQ(Get_Point_Work_Counter(nullptr), -1);
    Create_Point(-1, 5, 0);
    Calc_Points_Bounding_Box(box);
    // The box holds minimum and maximum per axis: X from -1 to 1, Y from 2 to 5, Z from 0 to 3.
    EXPECT_EQ((std::vector<double>(box, box + 6)), (std::vector<double>{-1, 1, 2, 5, 0, 3}));
}

TEST_F(Points, NewPointsTakeTheCurrentLayerExceptInTheFrameClasses) {
    Chooser().load_image_key = 12;
    const struct { int application, layer; } cases[] = {{105, 12}, {104, 12}, {220, 0}, {121, 0}};
    for (const auto& c : cases) {
        // The layer is chosen when the point is created, so the application has to be set first.
        Application(c.application);
        EXPECT_EQ(Create_Point(0, 0, 0)->layer, c.layer) << c.application;
    }
}

TEST_F(Points, InPlaneEditingAPointOutsideThePlaneChangesOnlyItsCoordinates) {
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0;
    Model_Point* in = Create_Point(1, 2, 0);
    Model_Point* out = Create_Point(1, 2, 5);
    // Of the two points just the one at Z = 0 lies within 0.001 of the plane Z = 0.
    EXPECT_EQ(Mark_Points_In_Plane(0, 0, 1, 0, 0.001), 1);
    Activate_Plane(plane, 0);
    Set_View_Mode(2);
    // Values that the new coordinates 3, 4 and 6 could not produce, so an unwanted update of vx or
    // vy would show.
    out->vx = 7, out->vy = 8;
    Set_Point_Coords(out, 3, 4, 6);
    EXPECT_EQ(out->X, 3.0);
    EXPECT_EQ(out->vx, 7.0);
    EXPECT_EQ(out->vy, 8.0);
    Set_Point_Coords(in, 3, 4, 0);
    EXPECT_DOUBLE_EQ(in->vx, 3.0);
    EXPECT_DOUBLE_EQ(in->vy, 4.0);
    // The shift works on the plane coordinates, and the next call carries them back to X and Y: 3
    // + 1 = 4 and 4 - 1 = 3. The point outside keeps X = 3.
    Shift_Plane_Points(1, -1);
    Plane_Points_To_Global();
    EXPECT_DOUBLE_EQ(in->X, 4.0);
    EXPECT_DOUBLE_EQ(in->Y, 3.0);
    EXPECT_EQ(out->X, 3.0);
    // A failed EXPECT does not leave the test, so the view mode is reset in that case too.
    Set_View_Mode(0);
}

} // namespace
