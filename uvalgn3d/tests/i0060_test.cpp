// Work array: allocation, release, free space, point list and the strided list routines.
#include <gtest/gtest.h>

#include "helpers.h"
#include "i0060.h"
#include "netcom.h"

namespace {

struct Work {
    std::vector<int32_t> storage;
    explicit Work(int32_t n) : storage(static_cast<size_t>(n), 0) {
        Uv_Reset_State();
        Uv_Memory_Over(storage.data(), n);
    }
};

} // namespace

TEST(WorkArray, ItemSizesAndIndexConversion) {
    struct {
        int32_t type, size;
    } sizes[] = {{-5, 4}, {-1, 4}, {0, 4}, {1, 1}, {2, 2}, {8, 8}};
    for (auto s : sizes)
        EXPECT_EQ(ITEM_WORD_SIZE(&s.type), s.size) << s.type;
    struct {
        int32_t i, t1, t2, r;
    } conv[] = {{1, 4, 8, 1}, {2, 4, 8, 2}, {3, 4, 8, 2}, {6, 2, 4, 4}, {3, 8, 4, 5}};
    for (auto c : conv)
        EXPECT_EQ(ITEM_INDEX_CONVERT(&c.i, &c.t1, &c.t2), c.r) << c.i << " " << c.t1 << " " << c.t2;
}

TEST(WorkArray, ReservationsAlignToTheirItemSize) {
    Work w(100);
    uv_mem.ifrei = 10;
    int32_t three = 3, two = 2, one = 1, four = 4;
    EXPECT_EQ(I0060(&three, &two), 6); // items 6..8 of 2 bytes: bytes 10..16
    EXPECT_EQ(uv_mem.ifrei, 16);
    EXPECT_EQ(I0060(&one, &four), 5); // the next 4-byte item starts at byte 16
    EXPECT_EQ(uv_mem.ifrei, 20);
    int32_t zero = 0;
    EXPECT_EQ(I0060(&zero, &four), 6);
    EXPECT_EQ(uv_mem.ifrei, 20);
}

TEST(WorkArray, FreeSpaceRightAfterStart) {
    Work w(100);
    int32_t first = 0, last = 0, free_item = 0;
    for (int32_t type : {-1, 2, 8}) {
        WORK_ARRAY_FREE_SPACE(&first, &last, &free_item, &type);
        EXPECT_EQ(free_item, first);
        EXPECT_EQ(last, 400 / ITEM_WORD_SIZE(&type));
    }
}

TEST(WorkArray, ReleaseToTheExactLimits) {
    Work w(100);
    Uv_Alloc(50);
    Uv_Release(1); // mark 0 = start of the area
    EXPECT_EQ(uv_mem.ifrei, 0);
    Uv_Release(101); // mark 400 = end of the area
    EXPECT_EQ(uv_mem.ifrei, 400);
}

TEST(WorkArrayDeath, ReservationBeyondTheEnd) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Work w(10);
            Uv_Alloc(11);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(WorkArrayDeath, ReleaseBeyondTheEnd) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Work w(10);
            Uv_Release(12);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(WorkArrayDeath, RestoreThatDoesNotFit) {
    Temp_Folder t; // removed by the parent after the child has stopped
    EXPECT_EXIT(
        {
            Work w(10);
            Uv_Check_Restore(int64_t(3) << 31);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST(WorkArray, RestoreWithinTheAreaPasses) {
    Work w(10);
    Uv_Check_Restore(40);
    Uv_Check_Restore(0);
    SUCCEED();
}

TEST(PointList, FindContainsAddUnique) {
    Work w(100);
    net.pt_num = Uv_Alloc(0);
    net.np = 0;
    int32_t v = 7;
    EXPECT_EQ(FIND_LIST_INDEX(&v), -1); // empty list
    for (int32_t x : {4, 7, 9, 7})
        W(net.pt_num + net.np++).i = x;
    EXPECT_EQ(FIND_LIST_INDEX(&v), 1); // the first of two
    EXPECT_EQ(LIST_CONTAINS(&v), 1);
    LIST_ADD_UNIQUE(&v);
    EXPECT_EQ(net.np, 4);
    int32_t n = 11;
    LIST_ADD_UNIQUE(&n);
    EXPECT_EQ(net.np, 5);
    EXPECT_EQ(FIND_LIST_INDEX(&n), 4);
}

TEST(StridedLists, FindExtreme) {
    Work w(100);
    struct {
        std::vector<float> v;
        int32_t mode, offset;
    } cases[] = {
        {{3, -7, 7}, 0, 1}, {{2, -2}, 1, 1}, {{5, 1, 1}, 4, 2}, {{3, 5, 5, 1}, 2, 1}, {{4}, 0, 0}};
    for (auto& c : cases) {
        for (size_t k = 0; k < c.v.size(); ++k)
            W(1 + int64_t(k)).r = c.v[k];
        int32_t i = 1, k = 1, n = static_cast<int32_t>(c.v.size()), off = -1;
        WORK_FIND_EXTREME(&i, &k, &n, &c.mode, &off);
        EXPECT_EQ(off, c.offset) << "mode " << c.mode;
    }
}

TEST(StridedLists, OverlappingCopyRunsBackwards) {
    Work w(100);
    for (int k = 10; k <= 14; ++k)
        W(k).r = float(k);
    int32_t i1 = 10, k1 = 1, i2 = 12, k2 = 1, n = 5, mode = 0;
    float s = 1;
    WORK_VECTOR_OP(&i1, &k1, &i2, &k2, &n, &s, &mode);
    for (int k = 12; k <= 16; ++k)
        EXPECT_EQ(W(k).r, float(k - 2));
}

TEST(StridedLists, SortRecordsDescendingKeepsTheFirstOfEqualKeys) {
    Work w(100);
    // records of two words: key, tag
    float keys[4] = {3, 5, 5, 1};
    for (int r = 0; r < 4; ++r) {
        W(1 + 2 * r).r = keys[r];
        W(2 + 2 * r).i = r;
    }
    int32_t start = 1, off = 0, stride = 2, count = 4, mode = -1;
    SORT_RECORDS(&start, &off, &stride, &count, &mode);
    int expect_tag[4] = {1, 2, 0, 3};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(W(2 + 2 * r).i, expect_tag[r]) << r;
}

TEST(StridedLists, AddConstantAndFill) {
    Work w(100);
    int32_t start = 1, stride = 2, count = 3, add = 5, zero = 0, neg = -1;
    ADD_CONSTANT_STRIDED(&start, &stride, &count, &add);
    EXPECT_EQ(W(1).i, 5);
    EXPECT_EQ(W(2).i, 0);
    EXPECT_EQ(W(5).i, 5);
    ADD_CONSTANT_STRIDED(&start, &stride, &zero, &add);
    ADD_CONSTANT_STRIDED(&start, &stride, &neg, &add);
    EXPECT_EQ(W(1).i, 5);
    float v = 2.5f;
    FILL_STRIDED(&start, &stride, &count, &v);
    EXPECT_EQ(W(3).r, 2.5f);
}
