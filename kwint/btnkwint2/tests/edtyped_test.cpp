// Typed record lists: the 55 slots with their owners, appending with its answer, the walk with
// its cursor, inserting and removing rows, and sorting by the current column.
#include "kwint/btnkwint2/edtyped.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Rec {
    double value;
    int id;
};

constexpr int Owner_A = 31, Owner_B = 32;

class TypedLists : public ::testing::Test {
  protected:
    void TearDown() override {
        Release_Typed_List(Owner_A);
        Release_Typed_List(Owner_B);
    }
    static int New_List(int owner) {
        return Register_Typed_List(owner, 28, 40, 412, 21, int(sizeof(Rec)), nullptr);
    }
    static std::vector<int> Ids(int slot) {
        std::vector<int> ids;
        for (auto* r = static_cast<Rec*>(First_Typed_Record(slot)); r;
             r = static_cast<Rec*>(Next_Typed_Record(slot)))
            ids.push_back(r->id);
        return ids;
    }
};

} // namespace

// 55 slots: the 56th registration fails; releasing one owner's lists frees its slot for the next.
TEST_F(TypedLists, TheFiftySixthRegistrationFailsAndAReleasedSlotIsReused) {
    std::vector<int> slots;
    for (;;) {
        const int s = New_List(slots.size() == 20 ? Owner_B : Owner_A);
        if (s < 0) break;
        slots.push_back(s);
        ASSERT_LE(slots.size(), size_t(TABLE_COUNT));
    }
    // Other tests of the run may hold no slot: every one is taken here.
    EXPECT_EQ(slots.size(), size_t(TABLE_COUNT));
    EXPECT_EQ(New_List(Owner_A), -1);
    const int b = slots[20];
    EXPECT_EQ(Get_Typed_List_Owner(b), Owner_B);
    Release_Typed_List(Owner_B);
    EXPECT_EQ(Get_Typed_List_Owner(b), 0);
    EXPECT_EQ(New_List(Owner_A), b);
    EXPECT_EQ(Get_Typed_List_Owner(b), Owner_A);
}

// Appending answers the record size and keeps the order; a free or invalid slot takes nothing and
// answers 0. The walk: none on an empty list, none after the last row with the cursor cleared.
TEST_F(TypedLists, AppendAnswersTheRecordSizeAndTheWalkEndsClean) {
    const int s = New_List(Owner_A);
    ASSERT_GE(s, 0);
    EXPECT_EQ(First_Typed_Record(s), nullptr);
    EXPECT_EQ(Next_Typed_Record(s), nullptr);
    for (int k = 1; k <= 3; ++k) {
        const Rec r{10.0 * k, k};
        EXPECT_EQ(Append_Typed_Record(s, &r), int(sizeof(Rec)));
    }
    EXPECT_EQ(Ids(s), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Next_Typed_Record(s), nullptr); // the cursor went with the end
    const Rec r{0, 9};
    EXPECT_EQ(Append_Typed_Record(-1, &r), 0);
    EXPECT_EQ(Append_Typed_Record(TABLE_COUNT, &r), 0);
    const int free_slot = New_List(Owner_B);
    Release_Typed_List(Owner_B);
    EXPECT_EQ(Append_Typed_Record(free_slot, &r), 0);
    EXPECT_EQ(Table_Row_Count(free_slot), 0);
    EXPECT_EQ(First_Typed_Record(free_slot), nullptr);
    EXPECT_EQ(Get_Typed_List_Owner(-3), 0);
    // The copy is the list's own.
    Rec changed{5, 4};
    Append_Typed_Record(s, &changed);
    changed.id = 77;
    EXPECT_EQ(Ids(s), (std::vector<int>{1, 2, 3, 4}));
    Clear_Typed_List(s);
    EXPECT_EQ(Table_Row_Count(s), 0);
    EXPECT_EQ(Get_Typed_List_Owner(s), Owner_A); // the registration stays
}

// Inserting after a row and at the front, removing a row: the order and the count follow.
TEST_F(TypedLists, InsertAndRemoveNodesKeepOrderAndCount) {
    const int s = New_List(Owner_A);
    auto* first = static_cast<Rec*>(Insert_Typed_Node(s, nullptr));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 0); // a row of zeros
    first->id = 1;
    auto* third = static_cast<Rec*>(Insert_Typed_Node(s, first));
    third->id = 3;
    auto* second = static_cast<Rec*>(Insert_Typed_Node(s, first));
    second->id = 2;
    auto* front = static_cast<Rec*>(Insert_Typed_Node(s, nullptr));
    front->id = 0;
    EXPECT_EQ(Ids(s), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Table_Row_Count(s), 4);
    Remove_Typed_Node(s, second);
    EXPECT_EQ(Ids(s), (std::vector<int>{0, 1, 3}));
    Rec stranger{};
    Remove_Typed_Node(s, &stranger); // not a row of the list: nothing
    EXPECT_EQ(Insert_Typed_Node(s, &stranger), nullptr);
    EXPECT_EQ(Table_Row_Count(s), 3);
}

// The sort handlers order the rows by the current column, each row exchanged with every later one
// that belongs before it.
TEST_F(TypedLists, SortHandlersOrderByTheCurrentColumn) {
    const int s = New_List(Owner_A);
    TableColumn* c = Add_Table_Column(s, 110, 13, 1, 3, "%5.0f", 0);
    const double values[] = {3, 1, 2, 1};
    for (int k = 0; k < 4; ++k) {
        const Rec r{values[k], k + 1};
        Append_Typed_Record(s, &r);
    }
    Set_Current_Table_Column(s, c);
    Sort_Typed_Records_Ascending();
    EXPECT_EQ(Ids(s), (std::vector<int>{2, 4, 3, 1}));
    Sort_Typed_Records_Descending();
    EXPECT_EQ(Ids(s), (std::vector<int>{1, 3, 2, 4}));
    Set_Current_Table_Column(-1, nullptr);
}
