// Growth factor of the raising passes and the solver context of the serviceability checks.
#include "stbnch/tests/sectset.h"
#include "stbnch/checks/sectsolve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SectionCheckFrame, GrowthFactor) {
    struct Case {
        double A, r, Ac;
        bool first;
        double k;
    } cases[] = {
        {10, 1.21, 3000, true, 1.1},              // sqrt(1.21)
        {10, 1.3, 3000, true, 1.1},               // first pass above 1.21
        {10, 1.3, 3000, false, std::sqrt(1.3)},
        {10, 4.0, 3000, false, 1.5},              // A above 0.001 Ac
        {2, 4.0, 3000, false, 2.0},               // A below 0.001 Ac: sqrt(4)
        {10, 1.01, 3000, false, 1.01},            // 1 + 0.1/10 beats sqrt(1.01)
        {1000, 1.000001, 1e7, false, 1.001},      // step/A below 0.001: 1.001
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Section_Check_Growth(c.A, c.r, 0.1, c.Ac, c.first), c.k, 1e-12) << c.A << " " << c.r;
    EXPECT_EQ(Section_Check_Area_Step(3), 1.0);
    EXPECT_EQ(Section_Check_Area_Step(0), 0.1);
}

TEST(SectionCheckFrame, ContextsAreCountedAndRefusedSectionsFreed) {
    SectSet s;
    long alive = Section_Check_Contexts_Alive();
    StrainSolverContext* c = New_Section_Check_Context("test", 0, 100, 30, 0, 0, 0, 0, 5, 5, 15, &s.set);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive + 1);
    Free_Section_Check_Context("test", c);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    // A height of 0 cannot be entered: none, and nothing left allocated.
    EXPECT_EQ(New_Section_Check_Context("test", 0, 100, 0, 0, 0, 0, 0, 5, 5, 0, &s.set), nullptr);
    EXPECT_EQ(New_Section_Check_Context("test", 0, 100, 30, 0, 0, 0, 0, 5, 5, 15, nullptr), nullptr);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
}

TEST(SectionCheckFrame, BeyondTheCapacityThereIsNoState) {
    // Slab 100 x 30 with 1 cm² at the bottom: M_Rd about 0.9 x 25 x 43.5 / 100 = 9.8 kNm; 50 kNm
    // has no state, the failure plane stretches the bottom edge.
    SectSet s;
    StrainSolverContext* c = New_Section_Check_Context("test", 0, 100, 30, 0, 0, 0, 0, 5, 5, 15, &s.set);
    ASSERT_NE(c, nullptr);
    double top = 0, bottom = 0;
    EXPECT_FALSE(Section_Check_Strains(c, 0, 30, 0, 5, 5, 1, 0, 0, 50, &top, &bottom));
    EXPECT_GT(bottom, 0);
    EXPECT_LT(top, 0);
    EXPECT_LT(Section_Check_Capacity(c, 0, 30, 0, 5, 5, 1, 0, 0, 50, &top, &bottom), 1);
    EXPECT_TRUE(Section_Check_Strains(c, 0, 30, 0, 5, 5, 1, 0, 0, 5, &top, &bottom));
    Free_Section_Check_Context("test", c);
}

} // namespace
