// Parameter services of design points: the concrete area and basic reinforcement of member
// records and the design state, read through the check type's read hook, by hand.
#include "stbpoint.h"

#include "vemoextr/results/nwstate.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// Member records (1000 bytes: ten words, then the reals) of points 0 to 2: a 30 x 50 rectangle
// (arrangement 2: four face values), a ring of radii 25 and 15 cm, a steel member (kind 2).
struct Records {
    int32_t header[3][10] = {};
    float reals[3][240] = {};
    Records() {
        header[0][0] = 3, header[0][5] = 1, header[0][7] = 2;
        reals[0][0] = 30, reals[0][1] = 50;
        reals[0][45] = 1, reals[0][46] = 2, reals[0][47] = 3, reals[0][48] = 4, reals[0][180] = 5;
        header[1][0] = 3, header[1][5] = 4, header[1][7] = 0;
        reals[1][0] = 25, reals[1][1] = 15, reals[1][46] = 6, reals[1][48] = 8;
        header[2][0] = 2, header[2][5] = 1;
        reals[2][0] = 30, reals[2][1] = 50;
    }
};
Records records;

int read_point(int point, int32_t** header, float** reals, char**) {
    if (point < 0 || point > 2) return 0;
    *header = records.header[point];
    *reals = records.reals[point];
    return 1;
}

struct Point_Parameters : ::testing::Test {
    void SetUp() override { Hook_Table().Read_Point_Parameters = read_point; }
    void TearDown() override {
        Hook_Table().Read_Point_Parameters = nullptr;
        Free_Point_State();
    }
};

} // namespace

TEST_F(Point_Parameters, AreaAndBasicReinforcementOfMemberRecords) {
    double v[6];
    ASSERT_EQ(Get_Point_Param_Value(0, v, 6), 1);
    EXPECT_NEAR(v[0], 0.30 * 0.50, 1e-9); // 0.15 m²
    const double basic[5] = {3, 4, 2, 1, 5}; // p47, p48, p46, p45 and p180
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(v[1 + i], basic[i]) << i;
    // the ring: pi (r_a² - r_i²) 1e-4 m², the outer and inner bars
    ASSERT_EQ(Get_Point_Param_Value(1, v, 6), 1);
    EXPECT_NEAR(v[0], M_PI * (25.0 * 25 - 15.0 * 15) * 1e-4, 1e-9);
    const double ring[4] = {6, 8, 0, 0};
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(v[1 + i], ring[i]) << i;
    // only the count asked for is written
    double one[2] = {-7, -7};
    ASSERT_EQ(Get_Point_Param_Value(0, one, 1), 1);
    EXPECT_NEAR(one[0], 0.15, 1e-9);
    EXPECT_EQ(one[1], -7);
    // a steel member and a point without a record give none, zeros
    for (int p : {2, 5}) {
        double z[6] = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(Get_Point_Param_Value(p, z, 6), 0) << p;
        for (double x : z) EXPECT_EQ(x, 0) << p;
    }
}

TEST_F(Point_Parameters, DesignStateIsTheLargerOfStateAndParameters) {
    double out[6] = {};
    EXPECT_EQ(Get_Point_State_Design(0, out, 5), 0); // fewer than six values
    ASSERT_EQ(Alloc_Point_State(3, 12), 1);
    const double state[12] = {0, 0, 0, 0, 2.5, 1, 7, 0.5, 0, 9, 4, 0};
    ASSERT_EQ(Raise_Point_State(0, state, 12), 1);
    ASSERT_EQ(Get_Point_State_Design(0, out, 6), 1);
    const double expect[6] = {3, 4, 7, 1, 9, 5}; // max(state 4..7, p1..p4), state 9, max(state 10, p5)
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(out[i], expect[i]) << i;
    // without a record: the state alone
    ASSERT_EQ(Raise_Point_State(2, state, 12), 1);
    ASSERT_EQ(Get_Point_State_Design(2, out, 6), 1);
    const double alone[6] = {2.5, 1, 7, 0.5, 9, 4};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(out[i], alone[i]) << i;
}
