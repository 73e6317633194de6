/*
 * Tests the steps of one layer design on a small frame: the start areas, the factored forces, the
 * group parameters made from the areas, and the strain-state solve with its recovery. Kind21_Begin
 * runs before Set_Layer_Group_Parameters and both before the solve, because each step works on the
 * areas left in f.A. A last test covers the record reset and the allocators.
 */
#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/kind21.h"
#include "qrnalloc.h"

#include <gtest/gtest.h>

namespace {

Kind21_Frame FrameOf(Calc21Set& t) {
    Kind21_Frame f{};
    f.rec = t.rec.get(), f.table = t.table, f.force = t.force, f.result = t.result.data();
    f.linear_factor = 1.0;
    return f;
}

TEST(Kind21Frame, WorkingAreasAndStartAreas) {
    Calc21Set t;
    t.rec->layers[0].current_area = 10.0005;
    const double areas[4] = {10.0, 0, 0, 0};
    Kind21_Frame f = FrameOf(t);
    Kind21_Begin(&f, areas, false); // crack kind: the request up to the maximum
    EXPECT_EQ(10.0, f.A[0]);
    Kind21_Begin(&f, areas, true); // fatigue and stress kinds: the maximum within 0.001
    EXPECT_EQ(10.0005, f.A[0]);
    const double none[4] = {};
    // Without requested areas the shrinkage strain picks the start value of the four layers: -0.3
    // gives 0.025, 0 gives 0.
    for (double shrinkage : {-0.3, 0.0}) {
        t.concrete.shrinkageStrain = shrinkage;
        Kind21_Begin(&f, none, true);
        for (int i = 0; i < 4; i++) EXPECT_EQ(shrinkage < 0 ? 0.025 : 0.0, f.A[i]);
    }
}

TEST(Kind21Frame, CombinationForces) {
    Calc21Set t;
    Calc21_Force_Set s{};
    s.v[1] = 0.0005, s.v[2] = -0.0009;
    double F[3];
    EXPECT_FALSE(Combination_Forces(t.rec.get(), &s, false, 1.0, F));
    // v[5] to v[7] add to v[1] to v[3] before the factor is applied: 0.7 (100 + 50) = 105, 0.7 (10
    // + 1) = 7.7, 0.7 (5 + 2) = 4.9.
    s.v[1] = 100, s.v[2] = 10, s.v[3] = 5, s.v[4] = 1, s.v[5] = 50, s.v[6] = 1, s.v[7] = 2;
    ASSERT_TRUE(Combination_Forces(t.rec.get(), &s, true, 0.7, F));
    EXPECT_EQ(70, F[0]); // additional forces only with kind 4
    t.rec->additional_kind = 4;
    ASSERT_TRUE(Combination_Forces(t.rec.get(), &s, true, 0.7, F));
    EXPECT_DOUBLE_EQ(105, F[0]);
    EXPECT_DOUBLE_EQ(7.7, F[1]);
    EXPECT_DOUBLE_EQ(4.9, F[2]);
    // With the flag false the additions drop out even under kind 4.
    ASSERT_TRUE(Combination_Forces(t.rec.get(), &s, false, 1.0, F));
    EXPECT_EQ(100, F[0]);
}

TEST(Kind21Frame, GroupParametersOfTheLayers) {
    Calc21Set t;
    const double areas[4] = {4, 0, 2, 1e-9};
    Kind21_Frame f = FrameOf(t);
    t.rec->layers[2].activity = 0;
    Kind21_Begin(&f, areas, true);
    Set_Layer_Group_Parameters(&f);
    // Layer i writes to table[i + 1].
    EXPECT_EQ(4, t.table[1]->parameters.factor);
    EXPECT_EQ(1, t.table[1]->parameters.switch_word);
    EXPECT_EQ(0, t.table[2]->parameters.factor);
    EXPECT_EQ(0, t.table[3]->parameters.switch_word); // own flag off
    EXPECT_EQ(0, t.table[4]->parameters.factor);      // below 2^-23
    // Additional kind 1 switches layer 2 on although its own activity is still 0.
    t.rec->additional_kind = 1;
    Set_Layer_Group_Parameters(&f);
    EXPECT_EQ(1, t.table[3]->parameters.switch_word);
}

TEST(Kind21Frame, RecoveryEndsWithTheNudgedForces) {
    Calc21Set t;
    const double areas[4] = {1, 1, 1, 1};
    Kind21_Frame f = FrameOf(t);
    f.recovery = false;
    Kind21_Begin(&f, areas, true);
    Set_Layer_Group_Parameters(&f);
    // Far beyond any reinforcement the section can hold: no state, no factor.
    const double F[3] = {1e5, 0, 0};
    EXPECT_EQ(1, Solve_Combination_Strain_State(&f, F));
    f.recovery = true;
    EXPECT_EQ(-1, Solve_Combination_Strain_State(&f, F));
    EXPECT_EQ(0.01, t.force[1]); // retried with My = 0.01 last
    // Within the capacity after the reinforcement factor: found, the areas scaled.
    const double G[3] = {1000, 0, 0}; // 4 cm² carry 174 kN
    // 1000 / 174 is about 5.7, so 1 cm² per layer cannot carry G and the areas have to grow.
    EXPECT_EQ(0, Solve_Combination_Strain_State(&f, G));
    EXPECT_GT(f.A[0], 1.0);
}

TEST(Calc21Record, ResetAndWorkArrays) {
    auto r = std::make_unique<Calc21_Record>();
    r->layers[5].current_area = 3;
    r->layers[5].weight = 0;
    r->check_mode = 4;
    Init_Calc21_Record(r.get());
    for (const Calc21_Layer& l : r->layers) {
        EXPECT_EQ(1.0, l.weight);
        EXPECT_EQ(0.0, l.current_area);
    }
    EXPECT_EQ(0, r->check_mode);
    // Starts as null because the allocator frees whatever the pointer holds before it allocates.
    Calc21_Force_Set* sets = nullptr;
    EXPECT_EQ(-1, Alloc_Calc21_Data(&sets, 0)); // one set, not none
    ASSERT_NE(nullptr, sets);
    EXPECT_EQ(0.0, sets[0].v[11]);
    Calc21_Set_Result* results = nullptr;
    ASSERT_EQ(-1, Alloc_Calc21_Results(&results, -3));
    EXPECT_EQ(-1.0, results[0].shear[2]);
    EXPECT_EQ(-1.0, results[0].shear[12]);
    EXPECT_EQ(0.0, results[0].shear[3]);
    Calc21_Set_Result* old = results;
    // Makes the next allocation fail. The results are replaced only once the new array exists, so
    // the caller keeps a valid pointer.
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(1, Alloc_Calc21_Results(&results, 4)); // the old array stays
    EXPECT_EQ(old, results);
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(1, Alloc_Calc21_Data(&sets, 4)); // the old sets are already freed
    EXPECT_EQ(nullptr, sets);
    qrn::Alloc_Fail_At(-1);
    Free_Calc21_Results(&results);
    Free_Calc21_Force_Sets(&sets);
    EXPECT_EQ(nullptr, results);
}

} // namespace
