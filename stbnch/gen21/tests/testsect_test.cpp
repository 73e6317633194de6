#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/testsect.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TestSection, CentricTieStrainsAndTheEngineSectionAfterwards) {
    Calc21Set t;
    const double areas[4] = {5, 5, 5, 5};
    double bars[4] = {}, corners[4] = {};
    // N at the bars' centroid (y 0, z b/2): My = N z = 200 x 0.15.
    ASSERT_EQ(1, Calc_Test_Section_Strains(200, 30, 0, areas, t.rec.get(), t.q, 0, "", 4, bars, corners));
    const double eps = 200.0 / (200000e3 * 20e-4) * 1000; // N / (E_s sum A_s) = 0.5 per mille
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(bars[k], eps, 1e-6);
        EXPECT_NEAR(corners[k], eps, 1e-6);
    }
    EXPECT_EQ(t.q, Get_Current_Querschnitt());
}

TEST(TestSection, HalfHeightOfAFlangedSection) {
    Calc21Set t;
    t.rec->kind = 1, t.rec->h = 60, t.rec->hf = 40; // e = 0.005 x 40 = 0.2 m
    const double areas[4] = {5, 5, 5, 5};
    double bars[4] = {}, corners[4] = {};
    // All bars stretched, strain linear in y: the corner at y = e lies e / (e - a3) beyond bar 1.
    ASSERT_EQ(1, Calc_Test_Section_Strains(200, 30, 10, areas, t.rec.get(), t.q, 0, "", 4, bars, corners));
    const double mean = (bars[0] + bars[1]) / 2;
    ASSERT_GT(bars[1], 0);
    EXPECT_NEAR(corners[0] - mean, (bars[0] - mean) * 0.2 / 0.15, 1e-6);
}

TEST(TestSection, BeyondTheCapacityTheUltimateStrains) {
    Calc21Set t;
    const double areas[4] = {5, 5, 5, 5};
    double bars[4] = {}, corners[4] = {};
    // 20 cm² x 434.8 MN/m² = 870 kN < 2000 kN: the ultimate state in the direction of the forces,
    // every bar yielding (any such plane carries N_u = 870 kN at the bars' centroid) and the most
    // stretched one at the steel limit strain.
    ASSERT_EQ(1, Calc_Test_Section_Strains(2000, 300, 0, areas, t.rec.get(), t.q, 0, "", 4, bars, corners));
    double largest = 0;
    for (double b : bars) {
        EXPECT_GE(b, 500 / 1.15 / 200 - 1e-6);
        largest = std::max(largest, b);
    }
    EXPECT_NEAR(largest, 25.0, 1e-3);
    EXPECT_EQ(t.q, Get_Current_Querschnitt());
}

TEST(TestSection, NoStateNoStrains) {
    struct Row {
        int kind;
        int concretes;
    } rows[] = {{3, 1}, {0, 0}};
    for (const Row& row : rows) {
        Calc21Set t;
        t.rec->kind = row.kind;
        t.rec->materials.concreteCount = row.concretes;
        const double areas[4] = {5, 5, 5, 5};
        double bars[4] = {9, 9, 9, 9}, corners[4] = {9, 9, 9, 9};
        EXPECT_EQ(0, Calc_Test_Section_Strains(200, 30, 0, areas, t.rec.get(), t.q, 0, "", 4, bars, corners));
        EXPECT_EQ(9, bars[0]);
        EXPECT_EQ(9, corners[3]);
        EXPECT_EQ(t.q, Get_Current_Querschnitt());
    }
}

TEST(TestSection, ABarWithoutAreaStillReportsItsStrain) {
    Calc21Set t;
    const double areas[4] = {5, 5, 5, 0};
    double bars[4] = {}, corners[4] = {};
    ASSERT_EQ(1, Calc_Test_Section_Strains(100, 15, 0, areas, t.rec.get(), t.q, 0, "", 4, bars, corners));
    EXPECT_GT(bars[3], 0);
}

} // namespace
