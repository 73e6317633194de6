// Load factor and design steps of the layers: the old code's factor line, the code tables of the
// arrangements and the stress ordering by hand.
#include "stbnch/gen21/layerstep.h"

#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/memberlaw.h"
#include "stbnch/gen21/qsbuild.h"
#include "vemoextr/sections/querschnitt.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SafetyFactorStep, OldCodeFactorLine) {
    const double rows[][2] = {{-1, 2.1}, {0, 2.1}, {1.5, 1.925}, {3, 1.75}, {5, 1.75}};
    for (const auto& r : rows) EXPECT_NEAR(Old_Code_Safety_Factor(r[0]), r[1], 1e-12) << r[0];
    for (double e = -0.5; e < 4; e += 0.01) {
        const double g = Old_Code_Safety_Factor(e);
        EXPECT_GE(g, 1.75 - 1e-12);
        EXPECT_LE(g, 2.1 + 1e-12);
    }
}

TEST(SafetyFactorStep, LoadFactorOfTheCurrentSection) {
    Calc21Set s;
    std::vector<double> res(CURRENT_RESULT_SIZE);
    Calc21_Set_Result e{};
    Calc21_Force_Set none{};
    none.v[0] = 1.0;
    EXPECT_EQ(Safety_Factor_Step(&none, 1.0, 0.0, &e, res.data()), 0);
    EXPECT_EQ(res[6], 0.0); // no forces: load factor 0
    Calc21_Force_Set small{};
    small.v[2] = 5; // My 5 kNm on 2 cm² of tension steel: well inside the capacity
    EXPECT_EQ(Safety_Factor_Step(&small, 1.0, 0.0, &e, res.data()), 0);
    EXPECT_GE(res[6], 0.995);
    EXPECT_DOUBLE_EQ(e.gamma, 1.0);
    Calc21_Force_Set big{};
    big.v[2] = 500;
    e = Calc21_Set_Result{};
    EXPECT_EQ(Safety_Factor_Step(&big, 1.0, 0.0, &e, res.data()), 2);
    EXPECT_TRUE(e.flags & 0x80);
    // The variable factor settles on the line at the steel strain it gives.
    e = Calc21_Set_Result{};
    const int r = Safety_Factor_Step(&small, 0.0, 0.0, &e, res.data());
    EXPECT_EQ(r, 0);
    EXPECT_NEAR(e.gamma, Old_Code_Safety_Factor(res[17]), 0.009);
    EXPECT_GE(e.gamma, 1.75);
    EXPECT_LE(e.gamma, 2.1);
}

TEST(LayerArrangementStep, CodeTables) {
    struct Row {
        int kind, arrangement, a;
        double My, Mz;
        int codes[4];
        int a_after;
    };
    const Row rows[] = {
        {0, 1, 0, 10, 0, {1, 1, 1, 1}, 0},     {0, 1, 1, 10, 0, {1, 1, 2, 2}, 1},
        {0, 1, 1, -10, 0, {2, 2, 1, 1}, 1},    {0, 2, 1, 10, 0, {1, 3, 2, 3}, 1},
        {0, 2, 1, -10, 0, {2, 3, 1, 3}, 1},    {0, 1, 2, 0, 10, {2, 1, 1, 2}, 2},
        {0, 1, 2, 0, -10, {1, 2, 2, 1}, 2},    {0, 2, 2, 0, 10, {3, 1, 3, 2}, 2},
        {0, 2, 2, 0, -10, {3, 2, 3, 1}, 2},    {1, 0, 1, 10, 0, {1, 2, 3, 3}, 1},
        {2, 0, 1, -10, 0, {2, 1, 3, 3}, 1},    {1, 1, 1, 10, 0, {1, 1, 2, 2}, 1},
        {1, 0, 2, 10, 0, {1, 1, 1, 1}, 0},     {0, 1, 5, 10, 0, {1, 1, 1, 1}, 0},
        {4, 1, 5, 10, 0, {7, 7, 0, 7}, 5},     {0, 1, -1, 10, 0, {7, 7, 0, 7}, -1},
    };
    for (const Row& r : rows) {
        int codes[4] = {7, 7, 0, 7}; // layer 3 inactive
        int a = r.a;
        Layer_Arrangement_Step(r.kind, r.arrangement, nullptr, 1, 0, 0, r.My, r.Mz, &a, 4, codes, 0.15, 0, 0, 0,
                               0, nullptr);
        for (int i = 0; i < 4; i++) {
            const int want = (i == 2 && !(r.a < 0 || (r.kind == 4 && r.a > 3))) ? 0 : r.codes[i];
            EXPECT_EQ(codes[i], want) << r.kind << " " << r.arrangement << " " << r.a << " layer " << i;
        }
        EXPECT_EQ(a, r.a_after);
    }
}

TEST(LayerArrangementStep, ByTheMeanStressAtTheLayers) {
    Calc21Set s; // bars: layer 0 at y +0.20 z 0.25, 1 at y -0.20 z 0.25, 2 at y -0.20 z 0.05, 3 at y 0.20 z 0.05
    const double Ac = 0.15, Iy = 0.3 * 0.125 / 12, Iz = 0.5 * 0.027 / 12;
    int codes[4] = {1, 1, 1, 1};
    int a = 3;
    double top = 0;
    // N alone: 74.85 / 0.15 = 499 kN/m² everywhere: one step for every layer, the choice becomes 0.
    Layer_Arrangement_Step(0, 1, s.table, 1, 0, 74.85, 0, 0, &a, 4, codes, Ac, Iy, Iz, 0, 0.15, &top);
    EXPECT_NEAR(top, 499, 1e-9);
    EXPECT_EQ(a, 0);
    for (int c : codes) EXPECT_EQ(c, 1);
    // My 20 kNm: sigma = (z - 0.15) * 20 / Iy = +-640 at z 0.25 / 0.05; layers 0 and 1 in step 1.
    a = 3;
    Layer_Arrangement_Step(0, 1, s.table, 1, 0, 0, 20, 0, &a, 4, codes, Ac, Iy, Iz, 0, 0.15, &top);
    EXPECT_NEAR(top, 640, 1e-9);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[1], 1);
    EXPECT_EQ(codes[2], 3);
    EXPECT_EQ(codes[3], 3);
    // Without layers the choice becomes 0 and the largest stress is 0.
    a = 3;
    Layer_Arrangement_Step(0, 1, s.table, 1, 0, 0, 10, 0, &a, 0, codes, Ac, Iy, Iz, 0, 0.15, &top);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(top, 0);
}

namespace {

// The cold 30 x 50 of the check-section builder (y across, z down from the upper face), corner
// bars at 5 cm, C30/37 (f_cd 17) and B500 with hardening to 525/1.15 at 25 per mille.
struct Designed {
    Calc21Set s;
    Querschnitt* q = nullptr;
    Member_Group_List list{};
    Designed() {
        for (Steel_Material& m : s.steels) m.ftk = 525, m.ftd = 525 / 1.15;
        Calc21_Record& r = *s.rec;
        r.arrangement = 1;
        r.rho_max = 100;
        Spannungsdehnungslinie* st[4];
        for (int i = 0; i < 4; i++) st[i] = Member_Steel_Law(&r.materials, i);
        q = Build_Member_Querschnitt(&r, Member_Concrete_Law(&r.materials), st, 4, &list);
        Set_Current_Querschnitt(q, 0, 1);
    }
    ~Designed() {
        Reset_Current_Querschnitt_State();
        Release_Querschnitt(q);
        Set_Current_Querschnitt(s.q, 0, 1);
    }
};

} // namespace

TEST(SetDesignStep, BendingByHand) {
    Designed d;
    ASSERT_NE(d.q, nullptr);
    Calc21_Record& r = *d.s.rec;
    for (int i = 0; i < 4; i++) {
        r.layers[i].area_m2 = i < 2 ? 1e-4 : 0.0;
        Seed_Areas_21[i] = 0;
        Working_Codes_21[i] = 1;
    }
    int a = 1;
    Layer_Arrangement_Step(0, 1, d.list.groups, 1, 0, 0, 200, 0, &a, 4, Working_Codes_21, 0.15, 0, 0, 0, 0, nullptr);
    ASSERT_EQ(Working_Codes_21[0], 1);
    ASSERT_EQ(Working_Codes_21[2], 2);
    Calc21_Force_Set set{};
    set.v[0] = 1.0, set.v[2] = 200;
    Calc21_Set_Result e{};
    int k = 1;
    const int ret = Set_Design_Step(&r, r.layers, &set, &e, 0, 0, 4, 2, 0, a, d.list.groups, &k, 0, 0);
    ASSERT_EQ(ret, 0);
    EXPECT_EQ(k, 1);
    // mu 0.194, xi 0.269, eps_s 9.49 per mille, z/d 0.888: As1 = 11.33 cm² with the hardening.
    EXPECT_NEAR(Design_Areas_21[0] + Design_Areas_21[1], 11.33, 0.005 * 11.33);
    EXPECT_NEAR(Design_Areas_21[0], Design_Areas_21[1], 1e-6);
    EXPECT_EQ(Design_Areas_21[2], 0);
    EXPECT_EQ(Design_Areas_21[3], 0);
}

TEST(SetDesignStep, CheckOfTheDesignAndTheUpperBound) {
    Designed d;
    ASSERT_NE(d.q, nullptr);
    Calc21_Record& r = *d.s.rec;
    const int codes[4] = {1, 1, 2, 2};
    for (int i = 0; i < 4; i++) {
        r.layers[i].area_m2 = i < 2 ? 1e-4 : 0.0;
        Seed_Areas_21[i] = 0;
        Working_Codes_21[i] = codes[i];
    }
    Calc21_Force_Set set{};
    set.v[0] = 1.0, set.v[2] = 200;
    Calc21_Set_Result e{};
    int k = 1;
    ASSERT_EQ(Set_Design_Step(&r, r.layers, &set, &e, 0, 0, 4, 2, 0, 1, d.list.groups, &k, 0, 0), 0);
    const double As = Design_Areas_21[0];
    // The designed areas held fixed: safety factor 1.00 under the same set.
    for (int i = 0; i < 2; i++) {
        const Group_Parameters p = {0, 0, As};
        Set_Group_Parameters(nullptr, d.list.groups[1 + i], &p);
    }
    std::vector<double> res(CURRENT_RESULT_SIZE);
    Calc21_Set_Result check{};
    EXPECT_EQ(Safety_Factor_Step(&set, 1.0, 0.0, &check, res.data()), 0);
    EXPECT_NEAR(res[6], 1.0, 0.01);
    // Bounds of 4 cm² in the only step: both layers capped, flag 0x40.
    for (int i = 0; i < 2; i++) r.layers[i].current_area = 4;
    for (int i = 0; i < 4; i++) Working_Codes_21[i] = 1;
    e = Calc21_Set_Result{};
    k = 1;
    Set_Design_Step(&r, r.layers, &set, &e, 0, 0, 4, 1, 0, 0, d.list.groups, &k, 0, 0);
    EXPECT_TRUE(e.flags & 0x40);
    EXPECT_DOUBLE_EQ(Design_Areas_21[0], 4);
    // No forces: the layers take their seeds and the set's factor, result 5.
    Calc21_Force_Set none{};
    none.v[0] = 1.35;
    Seed_Areas_21[0] = 2.5;
    k = 1;
    EXPECT_EQ(Set_Design_Step(&r, r.layers, &none, &e, 0, 0, 4, 1, 0, 0, d.list.groups, &k, 0, 0), 5);
    EXPECT_DOUBLE_EQ(Design_Areas_21[0], 2.5);
    EXPECT_DOUBLE_EQ(e.gamma, 1.35);
    EXPECT_EQ(Set_Design_Step(&r, r.layers, nullptr, &e, 0, 0, 4, 1, 0, 0, d.list.groups, &k, 0, 0), 6);
}
