// Point mapping registry: growth of the entry arrays, the affine map per used dimension, the
// callbacks of the three modes and the look-up cache.
#include "vemoextr/results/pointmap.h"

#include <gtest/gtest.h>

namespace {

struct Call {
    int mode, target, a, b, c, last;
    float coords[3];
    bool has_coords;
};
Call last_call;

int record(int mode, int target, const float* coords, int a, int b, int c, int user) {
    last_call = Call{mode, target, a, b, c, user, {0, 0, 0}, coords != nullptr};
    if (coords)
        for (int k = 0; k < 3; ++k) last_call.coords[k] = coords[k];
    return 40 + mode;
}

struct PointMap : ::testing::Test {
    void SetUp() override {
        const Point_Mapping_Descriptor d[] = {{7, 2, 0, record, 99}, {-1, 3, 0, record, 5},
                                              {8, 1, 0, nullptr, 0}};
        ASSERT_EQ(Setup_Point_Mappings(3, d), 1);
    }
    void TearDown() override { Clear_Point_Mappings(); }
};

TEST_F(PointMap, AForwardEntryAtZeroCreatesFiveHundredEntries) {
    const float off[3] = {1, 2, 3}, sc[3] = {2, 3, 4};
    ASSERT_EQ(Set_Forward_Entry(7, 0, 11, off, sc, 6), 1);
    Point_Mapping* m = Find_Point_Mapping(7);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->forward_capacity, 500);
    EXPECT_EQ(m->forward[0].target, 11);
    for (int i = 1; i < 500; ++i) ASSERT_EQ(m->forward[i].target, -1) << i;
    ASSERT_EQ(Set_Forward_Entry(7, 700, 12, off, sc, 0), 1);
    EXPECT_EQ(m->forward_capacity, 1200);
    EXPECT_EQ(Map_Forward(7, 499, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Set_Forward_Entry(7, -1, 1, off, sc, 0), 0);
    EXPECT_EQ(Set_Forward_Entry(7, 1, -1, off, sc, 0), 0);
    EXPECT_EQ(Set_Forward_Entry(123, 1, 1, off, sc, 0), 0);
}

TEST_F(PointMap, DimensionTwoLeavesTheThirdCoordinate) {
    const float off[3] = {1, 2, 3}, sc[3] = {2, 3, 4};
    ASSERT_EQ(Set_Forward_Entry(7, 3, 11, off, sc, 6), 1);
    const float in[3] = {10, 20, 30};
    float out[3] = {-5, -5, -5};
    int target = 0, value = 0;
    ASSERT_EQ(Map_Forward(7, 3, in, &target, out, &value), 1);
    EXPECT_EQ(out[0], 21.0f); // 10 * 2 + 1
    EXPECT_EQ(out[1], 62.0f); // 20 * 3 + 2
    EXPECT_EQ(out[2], -5.0f);
    EXPECT_EQ(target, 11);
    EXPECT_EQ(value, 6);
    // Dimension 3 maps all three.
    ASSERT_EQ(Set_Forward_Entry(-1, 0, 4, off, sc, 1), 1);
    ASSERT_EQ(Map_Forward(-1, 0, in, &target, out, &value), 1);
    EXPECT_EQ(out[2], 123.0f);
}

TEST_F(PointMap, BackwardEntriesAndCallbacksOfTheThreeModes) {
    const float off[3] = {1, 2, 3}, sc[3] = {2, 3, 4};
    EXPECT_EQ(Set_Backward_Entry(7, 0, 3, off, 1), 0); // forward entry 3 unset
    ASSERT_EQ(Set_Forward_Entry(7, 3, 11, off, sc, 6), 1);
    const float p[3] = {1, 1, 1};
    ASSERT_EQ(Set_Backward_Entry(7, 5, 3, p, 8), 1);
    EXPECT_EQ(Find_Point_Mapping(7)->backward_capacity, 1005);
    int target = 0, value = 0;
    float mapped[3];
    ASSERT_EQ(Get_Backward_Entry(7, 5, &target, mapped, &value), 1);
    EXPECT_EQ(target, 11);
    EXPECT_EQ(mapped[0], 3.0f);
    EXPECT_EQ(mapped[1], 5.0f);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(Get_Backward_Entry(7, 4, &target, mapped, &value), 0);

    EXPECT_EQ(Call_Point_Mapping(7, 1, 2, 3, 4, 5), 40);
    EXPECT_EQ(last_call.mode, 0);
    EXPECT_EQ(last_call.target, 1);
    EXPECT_FALSE(last_call.has_coords);
    EXPECT_EQ(last_call.last, 99);
    EXPECT_EQ(Call_Forward(7, 3, 7, 8, 9), 41);
    EXPECT_EQ(last_call.target, 11);
    EXPECT_EQ(last_call.coords[0], 1.0f);
    EXPECT_EQ(last_call.a, 7);
    EXPECT_EQ(last_call.last, 6);
    EXPECT_EQ(Call_Backward(7, 5, 1, 2, 3), 42);
    EXPECT_EQ(last_call.coords[1], 5.0f);
    EXPECT_EQ(last_call.last, 8);
    EXPECT_EQ(Call_Forward(7, 2, 0, 0, 0), 0);
    EXPECT_EQ(Call_Backward_Default(0, 0, 0, 0), 0);
    // No callback: nothing to call.
    ASSERT_EQ(Set_Forward_Entry(8, 0, 1, off, sc, 0), 1);
    EXPECT_EQ(Call_Forward(8, 0, 0, 0, 0), 0);
    EXPECT_EQ(Call_Point_Mapping(8, 0, 0, 0, 0, 0), 0);
}

TEST_F(PointMap, SetupEmptiesTheCache) {
    ASSERT_NE(Find_Point_Mapping(7), nullptr);
    EXPECT_EQ(Point_Mapping_Cached_Id(), 7);
    Point_Mapping* first = Find_Point_Mapping(7);
    EXPECT_EQ(Find_Point_Mapping(7), first);
    const Point_Mapping_Descriptor d[] = {{9, 1, 0, record, 0}};
    ASSERT_EQ(Setup_Point_Mappings(1, d), 1);
    EXPECT_EQ(Point_Mapping_Cached_Id(), -1);
    EXPECT_EQ(Find_Point_Mapping(7), nullptr);
    EXPECT_EQ(Setup_Point_Mappings(-4, d), 1);
    EXPECT_EQ(Find_Point_Mapping(9), nullptr);
    EXPECT_EQ(Setup_Point_Mappings(1, nullptr), 0);
}

} // namespace
