// Point state buffer: merge by maximum, windows, groups of marked points, text form, snapshots.
#include "vemoextr/results/nwstate.h"

#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct State_Fixture : ::testing::Test {
    void SetUp() override { Free_Point_State(); }
    void TearDown() override {
        Free_Point_State();
        Free_System_Data();
        Set_Engine_Window(0, 0);
    }
    static std::vector<double> Row(int point, int count) {
        std::vector<double> v(size_t(count), -9.0);
        EXPECT_EQ(Get_Point_State(point, v.data(), count), 1);
        return v;
    }
};

std::string Text_Of(int (*write)(FILE*)) {
    FILE* f = std::tmpfile();
    EXPECT_EQ(write(f), 1);
    std::string s(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    std::fclose(f);
    return s;
}

FILE* File_With(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

TEST_F(State_Fixture, RaisesKeepTheMaximumFromZero) {
    double out[2];
    EXPECT_EQ(Get_Point_State(0, out, 2), 0); // not set up
    EXPECT_EQ(Raise_Point_State(0, out, 2), 0);
    ASSERT_EQ(Alloc_Point_State(3, 2), 1);
    EXPECT_EQ(Alloc_Point_State(5, 7), 1); // keeps the first dimensions
    const double a[2] = {1, -2}, b[2] = {0.5, 3}, c[1] = {-1};
    EXPECT_EQ(Raise_Point_State(1, a, 2), 1);
    EXPECT_EQ(Raise_Point_State(1, b, 2), 1);
    EXPECT_EQ(Row(1, 2), (std::vector<double>{1, 3}));
    EXPECT_EQ(Raise_Point_State(2, c, 1), 1);
    EXPECT_EQ(Row(2, 2), (std::vector<double>{0, 0}));
    // More asked than the width: zeros; outside the rows: all zeros and no change.
    EXPECT_EQ(Row(1, 4), (std::vector<double>{1, 3, 0, 0}));
    EXPECT_EQ(Raise_Point_State(3, b, 2), 1);
    EXPECT_EQ(Row(3, 2), (std::vector<double>{0, 0}));
    EXPECT_EQ(Row(-1, 1), (std::vector<double>{0}));
    EXPECT_EQ(Get_Point_State(1, nullptr, 2), 0);
    Discard_Point_State_Values();
    EXPECT_EQ(Row(1, 2), (std::vector<double>{0, 0}));
}

TEST_F(State_Fixture, TextFormRoundTripsAndABlockWithStateZeroIsRefused) {
    ASSERT_EQ(Alloc_Point_State(2, 3), 1);
    EXPECT_EQ(Text_Of(Write_Point_State), "3 2 1 0\n"); // never raised: no values
    const double a[3] = {1.5, 0, 2.25e-7}, b[3] = {0, 4, 1};
    Raise_Point_State(0, a, 3);
    Raise_Point_State(1, b, 3);
    const std::string text = Text_Of(Write_Point_State);
    EXPECT_EQ(text, "3 2 1 6\n 1.500000e+00 0.000000e+00 2.250000e-07\n"
                    " 0.000000e+00 4.000000e+00 1.000000e+00\n");
    Free_Point_State();
    Alloc_Point_State(2, 3);
    FILE* f = File_With(text);
    EXPECT_EQ(Read_Point_State(f), 1);
    std::fclose(f);
    EXPECT_EQ(Text_Of(Write_Point_State), text);
    // State 0 or a short header: 0 and nothing changed.
    for (const char* bad : {"3 2 0 6\n 9 9 9\n 9 9 9\n", "3 2\n", ""}) {
        FILE* g = File_With(bad);
        EXPECT_EQ(Read_Point_State(g), 0) << bad;
        std::fclose(g);
        EXPECT_EQ(Text_Of(Write_Point_State), text) << bad;
    }
    // Count 0 reads nothing; a wider file merges its first values, more rows are not read.
    FILE* g = File_With("3 2 1 0\n");
    EXPECT_EQ(Read_Point_State(g), 1);
    std::fclose(g);
    g = File_With("4 3 1 12\n 7 0 0 5\n 0 0 0 0\n 8 8 8 8\n");
    EXPECT_EQ(Read_Point_State(g), 1);
    std::fclose(g);
    EXPECT_EQ(Row(0, 3), (std::vector<double>{7, 0, 2.25e-7}));
    EXPECT_EQ(Row(1, 3), (std::vector<double>{0, 4, 1}));
    // A missing value ends the read with 0.
    g = File_With("3 2 1 6\n 1 1\n");
    EXPECT_EQ(Read_Point_State(g), 0);
    std::fclose(g);
}

TEST_F(State_Fixture, SnapshotsMergeByMaximum) {
    Alloc_Point_State(2, 2);
    const double a[2] = {1, 5};
    Raise_Point_State(0, a, 2);
    Point_State_Snapshot* s = Snapshot_Point_State();
    ASSERT_EQ(s->count, 4);
    Discard_Point_State_Values();
    const double b[2] = {2, 2};
    Raise_Point_State(0, b, 2);
    EXPECT_EQ(Merge_Point_State_Snapshot(s), 1);
    EXPECT_EQ(Row(0, 2), (std::vector<double>{2, 5}));
    s->state = 0;
    EXPECT_EQ(Merge_Point_State_Snapshot(s), 0);
    Free_Point_State_Snapshot(s);
}

TEST_F(State_Fixture, GroupsFollowTheMarkedPointsOfTheWindow) {
    // Stored numbers 1 -2 3 -4 5 -6 -7 8: a mark opens a group, the next mark closes it.
    const int numbers[] = {1, -2, 3, -4, 5, -6, -7, 8};
    System_Data_Descriptor d{};
    d.number_capacity = 10;
    d.point_count = 8;
    d.point = [](int i, int* number, int* flags, float*, void* user) {
        const int n = static_cast<const int*>(user)[i];
        *number = n < 0 ? -n : n;
        *flags = n < 0 ? 0 : 1;  // flag bit 0 clear: stored negative
        return 1;
    };
    d.user = const_cast<int*>(numbers);
    ASSERT_EQ(Build_System_Data(&d), 1);
    ASSERT_LT(Point_Table().points.stored[1], 0);
    Set_Engine_Window(0, 8);
    Alloc_Point_State(9, 1);
    for (int i = 0; i < 9; ++i) {
        const double v = i + 1;
        Raise_Point_State(i, &v, 1);
    }
    // Groups by row: -1, 0, 0, 0, 0, 1, 1, 1, -1 (row 8 beyond the window).
    double out[8];
    int copied = -1;
    EXPECT_EQ(Get_Group_States(0, out, 1, 8, &copied), 4);
    EXPECT_EQ(copied, 4);
    EXPECT_EQ(std::vector<double>(out, out + 4), (std::vector<double>{2, 3, 4, 5}));
    EXPECT_EQ(Get_Group_States(1, out, 2, 2, &copied), 3);
    EXPECT_EQ(copied, 2);
    EXPECT_EQ(std::vector<double>(out, out + 4), (std::vector<double>{6, 0, 7, 0}));
    EXPECT_EQ(Get_Group_States(2, out, 1, 8, &copied), 0);
    // Window indices: with the window at point 5, index 1 is row 6.
    Set_Engine_Window(5, 3);
    double v = -1;
    EXPECT_EQ(Get_Point_State(1, &v, 1), 1);
    EXPECT_EQ(v, 7.0);
    EXPECT_EQ(Get_Group_States(-1, out, 1, 8, &copied), 0);
}

} // namespace
