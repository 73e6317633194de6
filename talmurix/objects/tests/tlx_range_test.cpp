// Value range lists.
#include "talmurix/objects/tlx_range.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

TEST(RangeLists, InitExtendAndAdd) {
    Range_List l;
    const float v[3] = {1, 5, 2}, e[3] = {0, 7, 2};
    Range_List_Init_Values(l, 3, v, 0);
    EXPECT_EQ(l.all_empty, 0);
    Range_List_Extend_All(l, e);
    const float lo[3] = {0, 5, 2}, hi[3] = {1, 7, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.items[i].min, lo[i]);
        EXPECT_EQ(l.items[i].max, hi[i]);
    }
    Range_List_Free(l);
    EXPECT_EQ(l.items, &Empty_Range);

    Range_List_Init_Reserve(l, 2, 4);
    EXPECT_EQ(l.capacity, 4);
    Range_List_Add_Ranges_If_Valued(l, 2, v, nullptr);
    EXPECT_EQ(l.items[0].empty, 1);  // all empty: nothing added
    Range_List_Extend_Values(l, 2, v, nullptr);
    EXPECT_EQ(l.items[1].min, 5.0f);
    EXPECT_EQ(l.all_empty, 0);
    EXPECT_FALSE(Range_List_Resize(l, 5));
    EXPECT_EQ(l.count, 2);
    EXPECT_TRUE(Range_List_Resize(l, 1));
    EXPECT_EQ(l.items[1].empty, 1);
    Range_List_Free(l);

    float mn[3] = {3, 1, 2}, mx[3] = {1, 4, 2};
    Range_List_Init(l, 3, mn, mx, 0);
    EXPECT_EQ(l.capacity, 3);
    EXPECT_EQ(l.items[0].min, 1.0f);  // ordered
    EXPECT_EQ(l.items[0].max, 3.0f);
    float out[5] = {9, 9, 9, 9, 9};
    Range_List_Get_Minima(l, out, 5, 1);
    const float want[5] = {1, 2, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i], want[i]) << i;
    Range_List_Free(l);
}

TEST(RangeLists, IntersectionUnionAndEquality) {
    Range_List a, b, c;
    float a0 = 0, a1 = 10, b0 = 5, b1 = 20, c0 = 11, c1 = 20;
    Range_List_Init(a, 1, &a0, &a1, 1);
    Range_List_Init(b, 1, &b0, &b1, 1);
    Range_List_Init(c, 1, &c0, &c1, 1);
    Range_List_Intersect_List(a, b);
    EXPECT_EQ(a.items[0].min, 5.0f);
    EXPECT_EQ(a.items[0].max, 10.0f);
    Range_List_Intersect_List(a, c);
    EXPECT_EQ(a.items[0].empty, 1);
    EXPECT_EQ(a.all_empty, 1);
    Range_List_Union_List(a, c);
    EXPECT_EQ(a.items[0].min, 11.0f);
    EXPECT_EQ(a.all_empty, 0);
    EXPECT_TRUE(Range_List_Equal(a, c));
    Range_List d;
    Range_List_Copy(d, c);
    d.items[0].max = 21;
    EXPECT_FALSE(Range_List_Equal(d, c));
    Range_List e1, e2;
    Range_List_Init_Reserve(e1, 0, 0);
    Range_List_Init_Reserve(e2, 0, 0);
    EXPECT_TRUE(Range_List_Equal(e1, e2));
    // Differing is the negation of being equal, item by item: a maximum, an empty flag, the
    // count; two lists without items do not differ.
    EXPECT_TRUE(Range_List_Differs(d, c));
    EXPECT_FALSE(Range_List_Differs(a, c));
    EXPECT_FALSE(Range_List_Differs(e1, e2));
    EXPECT_TRUE(Range_List_Differs(e1, c));
    Range_List f;
    Range_List_Copy(f, c);
    f.items[0].empty = 1;
    EXPECT_TRUE(Range_List_Differs(f, c));
    Range_List_Free(f);
    Range_List_Assign(d, d);
    EXPECT_EQ(d.items[0].max, 21.0f);
    for (Range_List* l : {&a, &b, &c, &d, &e1, &e2}) Range_List_Free(*l);
}

TEST(RangeLists, TextAndBinaryRoundTrips) {
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> d(-100, 100);
    for (int round = 0; round < 50; ++round) {
        int n = round % 7;
        std::vector<float> lo(size_t(n) + 1), hi(size_t(n) + 1);
        for (int i = 0; i < n; ++i) lo[size_t(i)] = d(rng), hi[size_t(i)] = d(rng);
        Range_List l;
        Range_List_Init(l, n, lo.data(), hi.data(), n + round % 3);
        if (n > 1) l.items[1] = Empty_Value_Range;
        std::stringstream s;
        Range_List_Write_Text(s, l);
        Range_List back;
        ASSERT_TRUE(Range_List_Read_Text(s, back));
        EXPECT_EQ(back.capacity, l.capacity);
        EXPECT_EQ(back.all_empty, l.all_empty);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(back.items[i].min, l.items[i].min, 1e-3);
            EXPECT_EQ(back.items[i].empty, l.items[i].empty);
        }
        Binary_Ok = true;
        std::stringbuf c;
        Range_List_Write_Binary(c, l);
        Range_List* bin = Range_List_New_From_Binary(c);
        ASSERT_NE(bin, nullptr);
        EXPECT_TRUE(Range_List_Equal(*bin, l));
        EXPECT_EQ(bin->capacity, l.capacity);
        Range_List_Delete(bin);
        Range_List_Free(back);
        Range_List_Free(l);
    }
}

TEST(RangeLists, StoredCountAboveCapacityOrNegativeIsRefused) {
    for (const char* text : {"0 3 2\n1\n2\n0\n1\n2\n0\n1\n2\n0\n", "0 -1 2\n", "0 1 -4\n",
                             "0 1 999999999\n1\n2\n0\n"}) {
        std::istringstream in(text);
        Range_List l;
        EXPECT_FALSE(Range_List_Read_Text(in, l)) << text;
        EXPECT_TRUE(in.bad()) << text;
        EXPECT_EQ(l.items, &Empty_Range) << text;
        EXPECT_EQ(l.count, 0);
        EXPECT_EQ(l.capacity, 0);
        std::istringstream again(text);
        EXPECT_EQ(Range_List_New_From_Text(again), nullptr);
    }
    Binary_Ok = true;
    std::stringbuf c;
    unsigned char flag = 0;
    int32_t count = 3, capacity = 2;
    Write_Binary_Char(c, &flag);
    Write_Binary_Int(c, &count);
    Write_Binary_Int(c, &capacity);
    for (int i = 0; i < 3; ++i) {
        float f = 1;
        Write_Float_Words(c, &f, 1);
        Write_Float_Words(c, &f, 1);
        Write_Binary_Char(c, &flag);
    }
    Range_List l;
    EXPECT_FALSE(Range_List_Read_Binary(c, l));
    EXPECT_FALSE(Binary_Ok);
    EXPECT_EQ(l.items, &Empty_Range);
    Binary_Ok = true;
}

TEST(RangeLists, MutatedStreamsGiveNoneAndTheBadState) {
    const std::string text = "0 3 4\n1\n2\n0\n-5\n7.5\n0\n0\n0\n1\n";
    Range_List l;
    float lo[3] = {1, -5, 0}, hi[3] = {2, 7.5f, 0};
    Range_List_Init(l, 3, lo, hi, 4);
    Binary_Ok = true;
    std::stringbuf c;
    Range_List_Write_Binary(c, l);
    const std::string binary = c.str();
    Range_List_Free(l);
    std::mt19937 rng(129);
    for (int i = 0; i < 100000; ++i) {
        std::istringstream in(Mutated(text, rng));
        Range_List* r = Range_List_New_From_Text(in);
        if (r) {
            EXPECT_LE(r->count, r->capacity);
            EXPECT_GE(r->count, 0);
            Range_List_Delete(r);
        } else {
            EXPECT_FALSE(in.good());
        }
        Binary_Ok = true;
        std::stringbuf b(Mutated(binary, rng));
        Range_List* q = Range_List_New_From_Binary(b);
        if (q) {
            EXPECT_LE(q->count, q->capacity);
        } else {
            EXPECT_FALSE(Binary_Ok);
        }
        Range_List_Delete(q);
    }
    Binary_Ok = true;
}

} // namespace
