// Picking and selection: the split tree, point and rectangle picks with their tolerance, the
// order of the kinds, the kind table's limit, the selection walk, and the wheel-load upkeep.
#include "kwint/app/kwpick.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "kwint/app/kwwheelkeep.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/loads/kwwheel.h"

namespace {

struct Thing {
    Pick_Object* pick = nullptr;
    Selection_Entry* selected = nullptr;
    int id = 0;
    int takes = 1; // answer of the pick callback
};

std::vector<std::string> hits;

template <char Tag> int Callback(void* object, int mode, int x, int y) {
    Thing* t = static_cast<Thing*>(object);
    hits.push_back(std::string(1, Tag) + std::to_string(t->id) + ":" + std::to_string(mode) + ":" +
                   std::to_string(x) + "," + std::to_string(y));
    return t->takes;
}

// The kinds are registered once for the process, as the object lists do.
int Kind_A() {
    static int k = Register_Pick_Object_Kind(Callback<'a'>, offsetof(Thing, pick), offsetof(Thing, selected));
    return k;
}
int Wheel_Callback(void*, int mode, int, int) {
    hits.push_back("w:" + std::to_string(mode));
    return 1;
}

// Placed wheel loads keep their pick object in their own field (they are never selected).
int Kind_W() {
    static int k = Register_Pick_Object_Kind(Wheel_Callback, offsetof(Wheel_Load, pick),
                                             offsetof(Wheel_Load, selection));
    return k;
}
int Kind_B() {
    static int k = Register_Pick_Object_Kind(Callback<'b'>, offsetof(Thing, pick), offsetof(Thing, selected));
    return k;
}

class KwintPick : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Kind_A(), Kind_B(), Kind_W();
        Set_Pick_Kind_Enabled(Kind_A(), 0);
        Set_Pick_Kind_Enabled(Kind_B(), 0);
        Reset_Pick_Objects(0, 0, 800, 600);
        hits.clear();
    }
    // The objects outlive the tree and the selection: both are emptied before they go.
    void TearDown() override {
        Rebuild_Pick_Tree();
        int kind = 0;
        while (void* o = First_Selected_Any(&kind))
            Deselect_Object(Object_Selection_Link(kind, o));
        KwintTest::TearDown();
    }
    std::deque<std::vector<Thing>> pools;
    std::vector<Thing>& Pool(size_t n) {
        pools.emplace_back(n);
        return pools.back();
    }
    Thing& One(int id, int takes) {
        Thing& t = Pool(1)[0];
        t.id = id, t.takes = takes;
        return t;
    }
};

TEST_F(KwintPick, TwentyOneBoxesSplitTheWideWindowAcrossX) {
    std::vector<Thing>& things = Pool(21);
    // 8 left of 400, 8 right of it, 5 across it (after widening by 4).
    const int x0s[21] = {10, 50, 90, 130, 170, 210, 250, 350, 400, 420, 460, 500, 540, 580, 620, 700,
                         380, 390, 396, 300, 392};
    for (int k = 0; k < 21; ++k) {
        things[size_t(k)].id = k;
        const int w = k >= 16 ? (k == 19 ? 200 : 20) : (k == 7 ? 41 : 30);
        Add_Pick_Object(Kind_A(), &things[size_t(k)], x0s[k], 100 + 20 * k, x0s[k] + w, 110 + 20 * k);
    }
    const Pick_Tree_Node* root = Pick_Tree_Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->split, 2);
    EXPECT_EQ(root->coordinate, 400);
    ASSERT_NE(root->low, nullptr);
    ASSERT_NE(root->high, nullptr);
    auto holds = [](const Pick_Tree_Node* n, const Thing& t) { return t.pick && t.pick->owner == n; };
    for (int k = 0; k < 21; ++k) {
        const Thing& t = things[size_t(k)];
        ASSERT_NE(t.pick, nullptr) << k;
        // Widened box: x0 - 4 .. x1 + 4.
        const Pick_Tree_Node* where = t.pick->x1 < 400 ? root->low : t.pick->x0 >= 400 ? root->high : root;
        EXPECT_TRUE(holds(where, t)) << k;
    }
    // The node that stays holds the straddlers sorted by y0 (split across x), the leaves by
    // their own axis.
    for (size_t k = 1; k < root->list.size(); ++k)
        EXPECT_LE(root->list[k - 1]->y0, root->list[k]->y0);
    EXPECT_EQ(root->low->x1, 399);
    EXPECT_EQ(root->high->x0, 400);
}

TEST_F(KwintPick, ASquareWindowSplitsAcrossYAndABoxOutsideIsNotAdded) {
    Reset_Pick_Objects(0, 0, 500, 500);
    EXPECT_EQ(Pick_Tree_Root()->split, -1);
    EXPECT_EQ(Pick_Tree_Root()->coordinate, 250);
    Thing& outside = One(0, 1);
    Pick_Object* const old = reinterpret_cast<Pick_Object*>(&outside);
    outside.pick = old; // a stale value stays
    Add_Pick_Object(Kind_A(), &outside, 600, 10, 700, 20);
    EXPECT_EQ(outside.pick, old);
    EXPECT_TRUE(Pick_Tree_Root()->list.empty());
    Thing& kind0 = One(0, 1);
    Add_Pick_Object(0, &kind0, 10, 10, 20, 20);
    EXPECT_EQ(kind0.pick, nullptr);
}

TEST_F(KwintPick, TheToleranceOfAClickAndTheOrderOfTheKinds) {
    Thing& a = One(1, 0);
    Thing& b = One(2, 1);
    Add_Pick_Object(Kind_B(), &b, 100, 100, 200, 150);
    Add_Pick_Object(Kind_A(), &a, 100, 100, 200, 150);
    const struct {
        int x, y, result;
        std::vector<std::string> calls;
    } cases[] = {
        {150, 120, 1, {"a1:1:150,120", "b2:1:150,120"}}, // the first kind declines, the second takes
        {203, 120, 1, {"a1:1:203,120", "b2:1:203,120"}}, // 3 pixels outside: within the tolerance
        {205, 120, 0, {}},                               // 5 outside: a miss
        {150, 96, 1, {"a1:1:150,96", "b2:1:150,96"}},
        {150, 95, 0, {}},
        {900, 120, 0, {}}, // outside the window
    };
    for (const auto& c : cases) {
        hits.clear();
        EXPECT_EQ(Pick_Object_At(c.x, c.y), c.result) << c.x << "," << c.y;
        EXPECT_EQ(hits, c.calls);
    }
    // When the first-registered kind takes the click, the second is not asked.
    a.takes = 1;
    hits.clear();
    EXPECT_EQ(Pick_Object_At(150, 120), 1);
    EXPECT_EQ(hits, std::vector<std::string>{"a1:1:150,120"});
    // A disabled kind is passed over.
    Set_Pick_Kind_Enabled(Kind_A(), 1);
    hits.clear();
    EXPECT_EQ(Pick_Object_At(150, 120), 1);
    EXPECT_EQ(hits, std::vector<std::string>{"b2:1:150,120"});
}

TEST_F(KwintPick, ARubberBandCatchesOnlyWholeBoxes) {
    Thing& t = One(7, 1);
    Add_Pick_Object(Kind_A(), &t, 300, 200, 340, 220);
    Set_Pick_Rectangle(300, 200, 320, 220); // half the box
    EXPECT_TRUE(hits.empty());
    Set_Pick_Rectangle(340, 220, 300, 200); // the drawn box itself, corners either way round
    EXPECT_EQ(hits, std::vector<std::string>{"a7:2:-1,-1"});
    int x0, y0, x1, y1;
    Pick_Query_Rectangle(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 296); EXPECT_EQ(y0, 196); EXPECT_EQ(x1, 344); EXPECT_EQ(y1, 224);
}

TEST_F(KwintPick, ZoomedInPixelsBeyondSixteenBitsStillPick) {
    // A line across the screen, zoomed in: its box reaches far beyond 32 767 pixels.
    Thing& line = One(9, 1);
    Add_Pick_Object(Kind_A(), &line, -900000, 295, 900000, 305);
    EXPECT_EQ(Pick_Object_At(400, 300), 1);
    EXPECT_EQ(hits, std::vector<std::string>{"a9:1:400,300"});
    hits.clear();
    EXPECT_EQ(Pick_Object_At(400, 100), 0);
    EXPECT_TRUE(hits.empty());
}

TEST_F(KwintPick, RemovingAndRebuildingClearTheLinks) {
    std::vector<Thing>& things = Pool(30);
    for (int k = 0; k < 30; ++k) {
        things[size_t(k)].id = k;
        Add_Pick_Object(Kind_A(), &things[size_t(k)], 20 * k, 10, 20 * k + 10, 20);
    }
    Remove_Pick_Object(things[3].pick);
    EXPECT_EQ(things[3].pick, nullptr);
    EXPECT_EQ(Pick_Object_At(65, 15), 0);
    Remove_Pick_Object(nullptr);
    Rebuild_Pick_Tree();
    for (const Thing& t : things)
        EXPECT_EQ(t.pick, nullptr);
    EXPECT_TRUE(Pick_Tree_Root()->list.empty());
}

TEST_F(KwintPick, TheFiftiethRegistrationAnswersZero) {
    testing::internal::CaptureStdout();
    int last = 0;
    while (Pick_Kind_Count() < Pick_Kind_Table_Size - 1)
        last = Register_Pick_Object_Kind(Callback<'z'>, offsetof(Thing, pick), offsetof(Thing, selected));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(last, 49);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Register_Pick_Object_Kind(Callback<'z'>, 0, 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "too many different Pick_Objects\n");
    EXPECT_EQ(Pick_Kind_Count(), 49);
}

TEST_F(KwintPick, TheSelectionWalkAndItsCursor) {
    std::vector<Thing>& things = Pool(6);
    for (int k = 0; k < 6; ++k) {
        things[size_t(k)].id = k;
        Select_Object(k % 2 ? Kind_B() : Kind_A(), &things[size_t(k)]);
        EXPECT_NE(things[size_t(k)].selected, nullptr);
    }
    // None of a kind: the cursor stays where it was.
    EXPECT_EQ(First_Selected_Object(Kind_A()), &things[0]);
    EXPECT_EQ(First_Selected_Object(12345), nullptr);
    EXPECT_EQ(Next_Selected_Object(), &things[2]);
    // Any kind in the order of selection.
    int kind = 0;
    EXPECT_EQ(First_Selected_Any(&kind), &things[0]);
    EXPECT_EQ(kind, Kind_A());
    EXPECT_EQ(Next_Selected_Any(&kind), &things[1]);
    EXPECT_EQ(kind, Kind_B());
    // A walk that deselects as it goes visits every entry of the kind once.
    std::vector<int> visited;
    for (void* o = First_Selected_Object(Kind_B()); o; o = Next_Selected_Object()) {
        Thing* t = static_cast<Thing*>(o);
        visited.push_back(t->id);
        EXPECT_EQ(Deselect_Object(t->selected), 1);
        EXPECT_EQ(t->selected, nullptr);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 3, 5}));
    // Deselecting the entry at the cursor moves the cursor on.
    EXPECT_EQ(First_Selected_Object(Kind_A()), &things[0]);
    Deselect_Object(things[2].selected);
    EXPECT_EQ(Next_Selected_Object(), &things[4]);
    EXPECT_EQ(Deselect_Object(nullptr), 0);
    Deselect_Object(things[0].selected), Deselect_Object(things[4].selected);
    EXPECT_EQ(First_Selected_Any(&kind), nullptr);
}

// Wheel loads: vehicles on planes with their placed loads, kept by the wheel-load lists.
class KwintWheelUpkeep : public KwintPick {
  protected:
    struct Plane {
        int dummy;
    } p1{1}, p2{2};
    Wheel_Lane* Vehicle(Plane* plane, int line, int point) {
        Wheel_Load_State& m = Wheel_Loads();
        Wheel_Lane* v = new Wheel_Lane;
        v->plane = reinterpret_cast<Model_Plane*>(plane), v->reference_line = line, v->reference_point = point;
        v->prev = m.last_lane;
        (m.last_lane ? m.last_lane->next : m.first_lane) = v;
        m.last_lane = v;
        ++m.lane_count;
        return v;
    }
    Wheel_Load* Load(Wheel_Lane* v, int x) {
        Wheel_Load_State& m = Wheel_Loads();
        Wheel_Load* w = new Wheel_Load;
        w->lane = v;
        w->prev = m.last_wheel;
        (m.last_wheel ? m.last_wheel->next : m.first_wheel) = w;
        m.last_wheel = w;
        ++m.wheel_count;
        Add_Pick_Object(Kind_W(), w, x, 10, x + 10, 20);
        w->has_pick = w->pick != nullptr;
        return w;
    }
    void TearDown() override {
        Wheel_Load_State& m = Wheel_Loads();
        for (Wheel_Load* w = m.first_wheel; w;) {
            Wheel_Load* n = w->next;
            if (w->has_pick) Remove_Pick_Object(w->pick);
            delete w;
            w = n;
        }
        for (Wheel_Lane* v = m.first_lane; v;) {
            Wheel_Lane* n = v->next;
            delete v;
            v = n;
        }
        m = Wheel_Load_State();
        KwintPick::TearDown();
    }
};

TEST_F(KwintWheelUpkeep, DeletingAPlaneTakesItsVehiclesLoadsAndPickBoxes) {
    Wheel_Lane* a = Vehicle(&p1, 3, 1);
    Wheel_Lane* b = Vehicle(&p2, 4, 2);
    Wheel_Lane* c = Vehicle(&p1, 5, 3);
    Vehicle(&p1, 6, 4); // without placed loads
    Load(a, 100), Load(b, 200), Load(c, 300), Load(a, 400);
    EXPECT_EQ(Count_Plane_Vehicles(reinterpret_cast<Model_Plane*>(&p1)), 3);
    Remove_Plane_Vehicles(reinterpret_cast<Model_Plane*>(&p1));
    const Wheel_Load_State& m = Wheel_Loads();
    EXPECT_EQ(m.lane_count, 1);
    EXPECT_EQ(m.first_lane, b);
    EXPECT_EQ(m.last_lane, b);
    EXPECT_EQ(m.wheel_count, 1);
    ASSERT_NE(m.first_wheel, nullptr);
    EXPECT_EQ(m.first_wheel->lane, b);
    EXPECT_EQ(m.first_wheel, m.last_wheel);
    EXPECT_EQ(Service_Call_Count("Delete_Vehicle"), 3);
    // The pick boxes of the removed loads are gone from the tree.
    EXPECT_EQ(Pick_Object_At(105, 15), 0);
    EXPECT_EQ(Pick_Object_At(305, 15), 0);
    EXPECT_EQ(Pick_Object_At(405, 15), 0);
    EXPECT_EQ(Pick_Object_At(205, 15), 1);
    EXPECT_EQ(Count_Plane_Vehicles(reinterpret_cast<Model_Plane*>(&p1)), 0);
}

TEST_F(KwintWheelUpkeep, RenumberingSwapsThroughNegativeNumbers) {
    Wheel_Lane* a = Vehicle(&p1, 3, 7);
    Wheel_Lane* b = Vehicle(&p1, 5, 8);
    Wheel_Lane* c = Vehicle(&p2, 9, 7);
    Renumber_Vehicle_Lines(3, 5, 0);
    Renumber_Vehicle_Lines(5, 3, 0);
    EXPECT_EQ(a->reference_line, -5);
    EXPECT_EQ(b->reference_line, -3);
    Renumber_Vehicle_Lines(0, 0, 1);
    EXPECT_EQ(a->reference_line, 5);
    EXPECT_EQ(b->reference_line, 3);
    EXPECT_EQ(c->reference_line, 9);
    Renumber_Vehicle_Points(7, 8, 0);
    Renumber_Vehicle_Points(8, 7, 0);
    Renumber_Vehicle_Points(0, 0, 1);
    EXPECT_EQ(a->reference_point, 8);
    EXPECT_EQ(b->reference_point, 7);
    EXPECT_EQ(c->reference_point, 8);
}

} // namespace
