#include "ptrarr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

void* P(intptr_t v) {
    return reinterpret_cast<void*>(v);
}
intptr_t V(const void* p) {
    return reinterpret_cast<intptr_t>(p);
}

int by_value(const void* a, const void* b) {
    return (V(a) > V(b)) - (V(a) < V(b));
}
int by_ref(const void* item_ref, const void* key_ref) {
    return by_value(*static_cast<void* const*>(item_ref), *static_cast<void* const*>(key_ref));
}
int equals(const void* item, const void* key) {
    return item == key;
}

std::vector<intptr_t> slots(const PtrArr* a) {
    std::vector<intptr_t> out;
    for (int i = 0; i < a->capacity; i++)
        out.push_back(V(a->items[i]));
    return out;
}

struct Arr {
    PtrArr a{};
    explicit Arr(int cap) { EXPECT_EQ(PtrArr_Init(&a, cap), 1); }
    Arr(int cap, std::initializer_list<intptr_t> values) : Arr(cap) {
        int i = 0;
        for (intptr_t v : values)
            PtrArr_Set(&a, i++, P(v));
    }
    ~Arr() { PtrArr_Release(&a); }
};

TEST(PtrArr, NewWithoutCapacityHasNoItemsAndFirstSetGrowsByTen) {
    PtrArr* a = PtrArr_New(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->items, nullptr);
    EXPECT_EQ(PtrArr_Set(a, 0, P(7)), nullptr);
    EXPECT_EQ(PtrArr_Capacity(a), 10);
    EXPECT_EQ(PtrArr_Count(a), 1);
    EXPECT_EQ(V(PtrArr_Get(a, 0)), 7);
    PtrArr_Delete(a);
}

// The growth rule: the larger of index + 1 and capacity + 10, new slots null.
TEST(PtrArr, GrowthRuleTable) {
    struct Case {
        int capacity, count, index, want_capacity, want_count;
    } cases[] = {
        {10, 0, 25, 26, 26},                   // straight to the index needed
        {10, 10, 10, 20, 11},                  // capacity + 10
        {0, 0, 3, 10, 4},     {5, 2, 4, 5, 5}, // inside the capacity: no growth
        {30, 30, 30, 40, 31},
    };
    for (const Case& c : cases) {
        Arr arr(c.capacity);
        for (int i = 0; i < c.count; i++)
            PtrArr_Set(&arr.a, i, P(i + 1));
        void* old = PtrArr_Set(&arr.a, c.index, P(999));
        EXPECT_EQ(old, nullptr);
        EXPECT_EQ(PtrArr_Capacity(&arr.a), c.want_capacity) << c.capacity << "/" << c.index;
        EXPECT_EQ(PtrArr_Count(&arr.a), c.want_count);
        std::vector<intptr_t> s = slots(&arr.a);
        for (int i = 0; i < c.want_capacity; i++) {
            intptr_t want = i < c.count ? i + 1 : i == c.index ? 999 : 0;
            EXPECT_EQ(s[i], want) << "slot " << i;
        }
    }
}

TEST(PtrArr, SetReturnsPreviousItemAndRejectsNegativeIndex) {
    Arr arr(4, {1, 2, 3});
    EXPECT_EQ(V(PtrArr_Set(&arr.a, 1, P(20))), 2);
    EXPECT_EQ(PtrArr_Set(&arr.a, -1, P(5)), nullptr);
    EXPECT_EQ(PtrArr_Count(&arr.a), 3);
    EXPECT_EQ(PtrArr_Get(&arr.a, -1), nullptr);
    EXPECT_EQ(PtrArr_Get(&arr.a, 3), nullptr);
}

TEST(PtrArr, InsertTable) {
    struct Case {
        int capacity;
        std::vector<intptr_t> before;
        int index;
        std::vector<intptr_t> want; // the count slots after the insertion
        int want_capacity;
    } cases[] = {
        {10, {}, 7, {0, 0, 0, 0, 0, 0, 0, 99}, 10},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, {99, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 20},
        {10, {1, 2, 3}, 1, {1, 99, 2, 3}, 10},
        {10, {1, 2, 3}, 3, {1, 2, 3, 99}, 10},
        {3, {1, 2, 3}, 5, {1, 2, 3, 0, 0, 99}, 13},
    };
    for (const Case& c : cases) {
        Arr arr(c.capacity);
        for (size_t i = 0; i < c.before.size(); i++)
            PtrArr_Set(&arr.a, int(i), P(c.before[i]));
        EXPECT_EQ(V(PtrArr_Insert(&arr.a, c.index, P(99))), 99);
        ASSERT_EQ(PtrArr_Count(&arr.a), int(c.want.size()));
        EXPECT_EQ(PtrArr_Capacity(&arr.a), c.want_capacity);
        for (size_t i = 0; i < c.want.size(); i++)
            EXPECT_EQ(V(arr.a.items[i]), c.want[i]);
    }
    Arr arr(2, {1});
    EXPECT_EQ(PtrArr_Insert(&arr.a, -1, P(5)), nullptr);
    EXPECT_EQ(PtrArr_Count(&arr.a), 1);
}

TEST(PtrArr, RemoveShiftsDownAndClearsVacatedSlot) {
    Arr arr(10, {1, 2, 3, 4});
    EXPECT_EQ(V(PtrArr_Remove(&arr.a, 1)), 2);
    EXPECT_EQ(slots(&arr.a), (std::vector<intptr_t>{1, 3, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(V(PtrArr_Remove(&arr.a, 2)), 4);
    EXPECT_EQ(PtrArr_Count(&arr.a), 2);
    EXPECT_EQ(arr.a.items[2], nullptr);
    EXPECT_EQ(PtrArr_Get(&arr.a, 2), nullptr);
    EXPECT_EQ(PtrArr_Remove(&arr.a, 2), nullptr);
    EXPECT_EQ(PtrArr_Remove(&arr.a, -1), nullptr);
    EXPECT_EQ(PtrArr_Count(&arr.a), 2);
}

TEST(PtrArr, SetCapacityShrinksCountAndZeroReleases) {
    Arr arr(10, {1, 2, 3, 4, 5});
    EXPECT_EQ(PtrArr_Set_Capacity(&arr.a, 3), 1);
    EXPECT_EQ(PtrArr_Count(&arr.a), 3);
    EXPECT_EQ(PtrArr_Capacity(&arr.a), 3);
    EXPECT_EQ(PtrArr_Set_Capacity(&arr.a, 6), 1);
    EXPECT_EQ(slots(&arr.a), (std::vector<intptr_t>{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(PtrArr_Set_Capacity(&arr.a, 0), 1);
    EXPECT_EQ(arr.a.items, nullptr);
    EXPECT_EQ(PtrArr_Count(&arr.a), 0);
    EXPECT_EQ(PtrArr_Capacity(&arr.a), 0);
}

TEST(PtrArr, SortPutsNullSlotsLast) {
    Arr arr(10, {30, 0, 10, 0, 20, 5});
    PtrArr_Sort(&arr.a, by_value);
    std::vector<intptr_t> got;
    for (int i = 0; i < arr.a.count; i++)
        got.push_back(V(arr.a.items[i]));
    EXPECT_EQ(got, (std::vector<intptr_t>{5, 10, 20, 30, 0, 0}));
}

TEST(PtrArr, FindAndSearchAreLinear) {
    Arr arr(10, {30, 10, 20, 10});
    int32_t index = -1;
    EXPECT_EQ(V(PtrArr_Find(&arr.a, P(10), equals, &index)), 10);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(PtrArr_Find(&arr.a, P(40), equals, &index), nullptr);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(V(PtrArr_Search(&arr.a, P(20), by_ref, &index)), 20);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(PtrArr_Search(&arr.a, P(25), by_ref, &index), nullptr);
    EXPECT_EQ(index, 4);
    Arr empty(0);
    EXPECT_EQ(PtrArr_Find(&empty.a, P(1), equals, &index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(PtrArr_Search(&empty.a, P(1), by_ref, &index), nullptr);
    EXPECT_EQ(index, 0);
}

TEST(PtrArr, BsearchGivesMatchOrInsertionPoint) {
    struct Case {
        std::vector<intptr_t> items;
        intptr_t key;
        intptr_t want_item;
        int want_index;
    } cases[] = {
        {{10, 20, 30}, 5, 0, 0},
        {{10, 20, 30}, 10, 10, 0},
        {{10, 20, 30}, 20, 20, 1},
        {{10, 20, 30}, 25, 0, 2},
        {{10, 20, 30}, 30, 30, 2},
        {{10, 20, 30}, 35, 0, 3},
        {{}, 5, 0, 0},
        {{10}, 10, 10, 0},
        {{10, 20, 30, 40, 50}, 41, 0, 4},
        {{10, 20, 30, 40, 50}, 15, 0, 1},
        {{10, 20, 30, 40, 50}, 40, 40, 3},
    };
    for (const Case& c : cases) {
        Arr arr(10);
        for (size_t i = 0; i < c.items.size(); i++)
            PtrArr_Set(&arr.a, int(i), P(c.items[i]));
        int32_t index = -1;
        EXPECT_EQ(V(PtrArr_Bsearch(&arr.a, P(c.key), by_ref, &index)), c.want_item) << c.key;
        EXPECT_EQ(index, c.want_index) << c.key;
    }
}

} // namespace
