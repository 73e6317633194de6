// Fire-resistance tables and equation (5.7) against EN 1992-1-2 and hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "stbnch/fire/firecol.h"

namespace {

struct Cell {
    int code;
    double load;
    int klass;
    double dim, axis;
};

// Every cell of Table 5.2a (both pairs), 5.4, 5.8 and 5.9 as printed in EN 1992-1-2; 8 bars so
// that the marked cells are allowed.
const Cell EN_CELLS[] = {
    {521, 0.2, 0, 200, 25}, {521, 0.2, 1, 200, 25}, {521, 0.2, 2, 200, 31}, {521, 0.2, 3, 250, 40},
    {521, 0.2, 4, 350, 45}, {521, 0.2, 5, 350, 61},
    {522, 0.2, 0, 200, 25}, {522, 0.2, 1, 200, 25}, {522, 0.2, 2, 300, 25}, {522, 0.2, 3, 350, 35},
    {522, 0.2, 4, 350, 45}, {522, 0.2, 5, 350, 61},
    {521, 0.5, 0, 200, 25}, {521, 0.5, 1, 200, 36}, {521, 0.5, 2, 300, 45}, {521, 0.5, 3, 350, 45},
    {521, 0.5, 4, 350, 63}, {521, 0.5, 5, 450, 75},
    {522, 0.5, 0, 200, 25}, {522, 0.5, 1, 300, 31}, {522, 0.5, 2, 400, 38}, {522, 0.5, 3, 450, 40},
    {522, 0.5, 4, 350, 63}, {522, 0.5, 5, 450, 75},
    {521, 0.7, 0, 200, 32}, {521, 0.7, 1, 250, 46}, {521, 0.7, 2, 350, 53}, {521, 0.7, 3, 350, 57},
    {521, 0.7, 4, 450, 70}, {521, 0.7, 5, 1000, 1000},
    {522, 0.7, 0, 300, 27}, {522, 0.7, 1, 350, 40}, {522, 0.7, 2, 450, 40}, {522, 0.7, 3, 450, 51},
    {522, 0.7, 4, 450, 70}, {522, 0.7, 5, 1000, 1000},
    {541, 0.35, 0, 100, 10}, {541, 0.35, 1, 110, 10}, {541, 0.35, 2, 120, 20}, {541, 0.35, 3, 150, 25},
    {541, 0.35, 4, 180, 40}, {541, 0.35, 5, 230, 55},
    {541, 0.7 - 1e-6, 0, 120, 10}, {541, 0.7 - 1e-6, 1, 130, 10}, {541, 0.7 - 1e-6, 2, 140, 25},
    {541, 0.7 - 1e-6, 3, 160, 35}, {541, 0.7 - 1e-6, 4, 210, 50}, {541, 0.7 - 1e-6, 5, 270, 60},
    {542, 0.35, 0, 120, 10}, {542, 0.35, 1, 120, 10}, {542, 0.35, 2, 140, 10}, {542, 0.35, 3, 160, 25},
    {542, 0.35, 4, 200, 45}, {542, 0.35, 5, 250, 55},
    {542, 0.7 - 1e-6, 0, 120, 10}, {542, 0.7 - 1e-6, 1, 140, 10}, {542, 0.7 - 1e-6, 2, 170, 25},
    {542, 0.7 - 1e-6, 3, 220, 35}, {542, 0.7 - 1e-6, 4, 270, 55}, {542, 0.7 - 1e-6, 5, 350, 60},
    {58, 0, 0, 60, 10}, {58, 0, 1, 80, 10}, {58, 0, 2, 100, 15}, {58, 0, 3, 120, 20},
    {58, 0, 4, 150, 30}, {58, 0, 5, 175, 40},
    {59, 0, 0, 150, 10}, {59, 0, 1, 180, 15}, {59, 0, 2, 200, 25}, {59, 0, 3, 200, 35},
    {59, 0, 4, 200, 45}, {59, 0, 5, 200, 50},
};

TEST(FireTables, CellsOfTheStandard) {
    for (const Cell& c : EN_CELLS) {
        double d[6], a[6];
        ASSERT_EQ(Fire_Table_Values(0, c.code, 0, c.load, 3.0, 0, 1, 8, d, a, 6), 0) << c.code;
        EXPECT_NEAR(d[c.klass], c.dim, 1e-3) << c.code << " " << c.load << " " << c.klass;
        EXPECT_NEAR(a[c.klass], c.axis, 1e-3) << c.code << " " << c.load << " " << c.klass;
    }
}

TEST(FireTables, InterpolationBetweenColumns) {
    double d[6], a[6];
    // Halfway between 0.2 and 0.5 for R 90, first pair: 250/38.
    ASSERT_EQ(Fire_Table_Values(0, 521, 0, 0.35, 3.0, 0, 1, 8, d, a, 6), 0);
    EXPECT_NEAR(d[2], 250.0, 1e-9);
    EXPECT_NEAR(a[2], 38.0, 1e-9);
    // Wall one side halfway: R 180 (180+210)/2, (40+50)/2.
    ASSERT_EQ(Fire_Table_Values(0, 541, 2, 0.525, 0.0, 0, 1, 4, d, a, 6), 0);
    EXPECT_NEAR(d[4], 195.0, 1e-9);
    EXPECT_NEAR(a[4], 45.0, 1e-9);
    // R 240 is refused once the open 0.7 column takes part.
    ASSERT_EQ(Fire_Table_Values(0, 521, 0, 0.6, 3.0, 0, 1, 8, d, a, 6), 0);
    EXPECT_EQ(d[5], 1000.0);
    EXPECT_NEAR(d[4], 400.0, 1e-9);
}

TEST(FireTables, EightBarMarks) {
    struct Row { int code; double load; int first; };
    const Row rows[] = {{521, 0.2, 4}, {521, 0.35, 3}, {521, 0.6, 3},
                        {522, 0.2, 4}, {522, 0.35, 3}, {522, 0.5, 3}, {522, 0.6, 2}};
    for (const Row& r : rows) {
        double d[6], a[6], d8[6], a8[6];
        ASSERT_EQ(Fire_Table_Values(0, r.code, 0, r.load, 3.0, 0, 1, 7, d, a, 6), 0);
        ASSERT_EQ(Fire_Table_Values(0, r.code, 0, r.load, 3.0, 0, 1, 8, d8, a8, 6), 0);
        for (int k = 0; k < 6; ++k) {
            if (k >= r.first) {
                EXPECT_EQ(d[k], 1000.0) << r.code << " " << r.load << " " << k;
                EXPECT_EQ(a[k], 1000.0);
            } else {
                EXPECT_EQ(d[k], d8[k]) << r.code << " " << r.load << " " << k;
            }
        }
    }
    // Six bars at 0.5: R 120 is never reached by either pair, however large the column.
    for (int code : {521, 522})
        EXPECT_EQ(Fire_Table_Class(0, code, 0.5, 0, 3.0, 0, 1, 6, 900, 90, nullptr, nullptr,
                                   nullptr), 2) << code;
    EXPECT_EQ(Fire_Table_Class(0, 522, 0.5, 0, 3.0, 0, 1, 8, 900, 90, nullptr, nullptr, nullptr), 5);
}

TEST(FireTables, ColumnClassAndTolerances) {
    double nd = -1, na = -1;
    char name[16];
    EXPECT_EQ(Fire_Table_Class(0, 521, 0.5, 0, 3.0, 12.57, 400, 4, 200, 36, &nd, &na, name), 1);
    EXPECT_STREQ(name, " R 60  ");
    EXPECT_EQ(nd, 200.0);
    EXPECT_EQ(na, 36.0);
    EXPECT_EQ(Fire_Table_Class(0, 521, 0.5, 0, 3.0, 0, 1, 4, 199.95, 36, &nd, &na, name), 1);
    EXPECT_EQ(Fire_Table_Class(0, 521, 0.5, 0, 3.0, 0, 1, 4, 200, 35.995, &nd, &na, name), 1);
    // Axis distance too small for R 60 steps down to R 30.
    EXPECT_EQ(Fire_Table_Class(0, 521, 0.5, 0, 3.0, 0, 1, 4, 200, 35.9, &nd, &na, name), 0);
    EXPECT_STREQ(name, " R 30  ");
    // 0.2 mm too narrow: class 0 fails and its requirements are given.
    EXPECT_EQ(Fire_Table_Class(0, 521, 0.5, 0, 3.0, 0, 1, 4, 199.8, 36, &nd, &na, name), -1);
    EXPECT_STREQ(name, "---");
    EXPECT_EQ(nd, 200.0);
    EXPECT_EQ(na, 25.0);
    // Not applicable: too long, too much steel, load 0.701, negative load, unknown code.
    EXPECT_EQ(Fire_Table_Class(0, 521, 0.5, 0, 3.002, 0, 1, 4, 400, 50, &nd, &na, name), -1);
    EXPECT_EQ(nd, 0.0);
    EXPECT_EQ(Fire_Table_Class(0, 521, 0.5, 0, 3.0, 16.1, 400, 4, 400, 50, &nd, &na, name), -1);
    EXPECT_EQ(Fire_Table_Class(0, 521, 0.701, 0, 3.0, 0, 1, 4, 400, 50, &nd, &na, name), -1);
    EXPECT_EQ(Fire_Table_Class(0, 521, -0.01, 0, 3.0, 0, 1, 4, 400, 50, &nd, &na, name), -1);
    EXPECT_EQ(Fire_Table_Class(0, 77, 0.5, 0, 3.0, 0, 1, 4, 400, 50, &nd, &na, name), -1);
    double d[6], a[6];
    EXPECT_EQ(Fire_Table_Values(0, 77, 0, 0.5, 3.0, 0, 1, 4, d, a, 6), 1);
    EXPECT_EQ(Fire_Table_Requirements(0, 521, -0.01, 0, 3.0, 0, 1, 4, d, a, 6), 1);
    EXPECT_EQ(d[3], 0.0);
    // A wall may be 10 m long.
    EXPECT_EQ(Fire_Table_Values(0, 521, 2, 0.5, 10.0, 0, 1, 4, d, a, 6), 0);
    EXPECT_EQ(Fire_Table_Values(0, 521, 0, 0.5, 10.0, 0, 1, 4, d, a, 6), 1);
}

TEST(FireTables, DinTable31) {
    double d[6], a[6];
    // Old code: the rows 1.0 exactly, the line continued to 1.0009, and refused from 1.001.
    ASSERT_EQ(Fire_Table_Values(1, 31, 0, 1.0, 0, 0, 1, 4, d, a, 5), 0);
    EXPECT_NEAR(d[4], 360.0, 1e-9);
    EXPECT_NEAR(a[3], 40.0, 1e-9);
    ASSERT_EQ(Fire_Table_Values(1, 31, 0, 1.0009, 0, 0, 1, 4, d, a, 5), 0);
    EXPECT_NEAR(d[4], 360.0 + 0.0009 / 0.3 * 40.0, 1e-9);
    EXPECT_EQ(Fire_Table_Values(1, 31, 0, 1.001, 0, 0, 1, 4, d, a, 5), 1);
    ASSERT_EQ(Fire_Table_Values(1, 31, 0, 0.5, 0, 0, 1, 4, d, a, 5), 0);
    EXPECT_NEAR(d[2], 195.0, 1e-9);
    // New code: 6.0005 m accepted, 6.002 m not; circle bounds 1.7 and 5.0 m.
    ASSERT_EQ(Fire_Table_Values(0, 31, 0, 0.1, 4.0, 0, 1, 4, d, a, 5), 0);
    EXPECT_NEAR(d[4], 240 + 50 * 0.5, 1e-9);
    EXPECT_NEAR(a[2], 34 + 3 * 0.5, 1e-9);
    EXPECT_EQ(Fire_Table_Values(0, 31, 0, 0.5, 6.0005, 0, 1, 4, d, a, 5), 0);
    EXPECT_GT(d[2], 270.0);
    EXPECT_EQ(Fire_Table_Values(0, 31, 0, 0.5, 6.002, 0, 1, 4, d, a, 5), 1);
    EXPECT_EQ(Fire_Table_Values(0, 31, 1, 0.5, 1.7, 0, 1, 4, d, a, 5), 0);
    EXPECT_NEAR(d[3], 260.0, 1e-9);
    EXPECT_EQ(Fire_Table_Values(0, 31, 1, 0.5, 5.5, 0, 1, 4, d, a, 5), 1);
    EXPECT_EQ(Fire_Table_Values(0, 31, 1, 0.5, 1.65, 0, 1, 4, d, a, 5), 1);
    // Between 0.5 and 0.7 at the lower bound, R 120: (260 + 320)/2, (40 + 40)/2.
    ASSERT_EQ(Fire_Table_Values(0, 31, 0, 0.6, 2.0, 0, 1, 4, d, a, 5), 0);
    EXPECT_NEAR(d[3], 290.0, 1e-9);
    char name[16];
    EXPECT_EQ(Fire_Table_Class(1, 31, 0.5, 0, 0, 0, 1, 4, 300, 45, nullptr, nullptr, name), 3);
    EXPECT_STREQ(name, "F 120-A");
    EXPECT_EQ(Fire_Table_Class(0, 31, 0.2, 0, 2.0, 0, 1, 4, 300, 45, nullptr, nullptr, name), 4);
    EXPECT_STREQ(name, " R 180 ");
}

TEST(FireTables, UtilisationSearchEqualsDenseScan) {
    struct Case { int oldCode, code, shape; double length, dim, axis; int klass; };
    const Case cases[] = {{0, 521, 0, 3.0, 300, 40, 1}, {0, 522, 0, 3.0, 350, 45, 2},
                          {1, 31, 0, 0, 230, 40, 2},   {0, 31, 0, 4.0, 250, 40, 2},
                          {0, 36, 0, 0, 150, 25, 2},   {0, 541, 2, 0, 150, 30, 3},
                          {0, 521, 0, 3.0, 150, 40, 0}};
    const double grids[][3] = {{0.2, 0.003, 0.5}, {0.5, 0.002, 0.7}};
    for (const Case& c : cases) {
        double best = -1.0;
        double ranges[2][3];
        int n = 2;
        if (c.code == 31 && c.oldCode) {
            const double r[2][3] = {{0.3, 0.004, 0.7}, {0.7, 0.003, 1.0}};
            std::copy(&r[0][0], &r[0][0] + 6, &ranges[0][0]);
        } else if (c.code == 36) {
            const double r[2][3] = {{0.1, 0.004, 0.5}, {0.5, 0.005, 1.0}};
            std::copy(&r[0][0], &r[0][0] + 6, &ranges[0][0]);
        } else if (c.code == 541) {
            ranges[0][0] = 0.35; ranges[0][1] = 0.0035; ranges[0][2] = 0.7; n = 1;
        } else {
            std::copy(&grids[0][0], &grids[0][0] + 6, &ranges[0][0]);
        }
        for (int r = 0; r < n; ++r)
            for (int i = 0; ranges[r][0] + i * ranges[r][1] < ranges[r][2] + 1e-8; ++i) {
                const double w = ranges[r][0] + i * ranges[r][1];
                if (Fire_Table_Class(c.oldCode, c.code, w, c.shape, c.length, 0, 1, 8, c.dim,
                                     c.axis, nullptr, nullptr, nullptr) >= c.klass)
                    best = std::max(best, w);
            }
        EXPECT_NEAR(Fire_Utilisation_By_Table(c.oldCode, c.code, c.shape, c.length, 0, 1, 8,
                                              c.dim, c.axis, c.klass), best, 1e-12) << c.code;
    }
    for (int code : {57, 58, 59, 912})
        EXPECT_EQ(Fire_Utilisation_By_Table(0, code, 0, 3.0, 0, 1, 8, 300, 40, 1), 0.0);
    EXPECT_EQ(Fire_Utilisation_By_Table(0, 521, 0, 3.0, 0, 1, 8, 150, 40, 0), -1.0);
}

TEST(FireTables, WallUsesItsLoadLevel) {
    // 150/25 one side meets REI 120 only at the 0.35 row (0.7 needs 160/35): the search stops
    // at the first step above 0.35, not at the top of the range.
    const double w = Fire_Utilisation_By_Table(0, 541, 2, 0, 0, 1, 4, 150, 25.5, 3);
    EXPECT_GE(w, 0.35);
    EXPECT_LT(w, 0.36);
    EXPECT_EQ(Fire_Table_Class(0, 541, 0.69, 2, 5.0, 0, 1, 4, 150, 25.5, nullptr, nullptr,
                               nullptr), 2);
    EXPECT_EQ(Fire_Table_Class(0, 541, 0.35, 2, 5.0, 0, 1, 4, 150, 25.5, nullptr, nullptr,
                               nullptr), 3);
    // A wall that meets the 0.7 row reaches the top of the range.
    EXPECT_NEAR(Fire_Utilisation_By_Table(0, 541, 2, 0, 0, 1, 4, 160, 35, 3), 0.35 + 100 * 0.0035,
                1e-9);
}

// Equation (5.7) by hand: 300 x 300, a 40 mm, l0,fi 3 m, 4 bars 20 mm (12.57 cm2), fyd 434.8,
// fcd 17.0: omega = 434.8*1257/(17*90000) = 0.357, R_eta = 41.5, Ra 16, Rl 19.2, Rb 27.
double hand_R(double mu, double alphaCC, double Rn) {
    const double omega = 434.8 * 1257.0 / (17.0 * 90000.0);
    const double S = 83.0 * (1.0 - mu * (1.0 + omega) / (0.85 / alphaCC + omega)) + 16.0 + 19.2 +
                     27.0 + Rn;
    return 120.0 * std::pow(S / 120.0, 1.8);
}

TEST(FireFormula, HandCalculation) {
    EXPECT_NEAR(hand_R(0.5, 0.85, 0), 92.3, 0.05);
    EXPECT_NEAR(ColumnFireResistance(0, 30, 30, 4, 3, 4, 12.57, 434.8, 17.0, 0.85, 0.5, nullptr,
                                     nullptr, nullptr), hand_R(0.5, 0.85, 0), 1e-9);
    int k = -7;
    EXPECT_NEAR(ColumnFireResistance(0, 30, 30, 4, 3, 4, 12.57, 434.8, 17.0, 0.85, 0.5, &k,
                                     nullptr, nullptr), 92.3, 0.05);
    EXPECT_EQ(k, 2);
    EXPECT_NEAR(ColumnFireResistance(0, 30, 30, 4, 3, 8, 12.57, 434.8, 17.0, 0.85, 0.5, nullptr,
                                     nullptr, nullptr), 112.4, 0.05);
    EXPECT_NEAR(ColumnFireResistance(0, 30, 30, 4, 3, 4, 12.57, 434.8, 17.0, 1.0, 0.5, nullptr,
                                     nullptr, nullptr), hand_R(0.5, 1.0, 0), 1e-9);
    EXPECT_NEAR(Fire_Utilisation_By_Formula(0, 30, 30, 4, 3, 4, 12.57, 434.8, 17.0, 0.85, 2), 0.51,
                1e-12);
    EXPECT_NEAR(Fire_Utilisation_By_Formula(0, 30, 30, 4, 3, 4, 12.57, 434.8, 17.0, 0.85, 3), 0.30,
                1e-12);
    EXPECT_EQ(Fire_Utilisation_By_Formula(0, 30, 30, 4, 3, 4, 12.57, 434.8, 17.0, 0.85, 6), 0.7);
    EXPECT_EQ(Fire_Utilisation_By_Formula(0, 30, 30, 2, 3, 4, 12.57, 434.8, 17.0, 0.85, 2), -1.0);
    EXPECT_EQ(Fire_Utilisation_By_Formula(2, 30, 30, 4, 3, 4, 12.57, 434.8, 17.0, 0.85, 2), -1.0);
}

TEST(FireFormula, ClassRounding) {
    // Time just below 120 min: choose mu so that R = 119.5 and R = 119.95 (hand inversion).
    const double G = 1.0;  // alphaCC 0.85: (1 + omega)/(1 + omega)
    for (double target : {119.5, 119.95}) {
        const double S = 120.0 * std::pow(target / 120.0, 1.0 / 1.8);
        const double mu = (1.0 - (S - 62.2) / 83.0) / G;
        int k = -1;
        const double R = ColumnFireResistance(0, 30, 30, 4, 3, 4, 12.57, 434.8, 17.0, 0.85, mu, &k,
                                              nullptr, nullptr);
        if (target < 119.9) {
            EXPECT_EQ(k, 2);
            EXPECT_NEAR(R, target, 1e-6);
        } else {
            EXPECT_EQ(k, 3);
            EXPECT_EQ(R, 120.0);
        }
    }
}

TEST(FireFormula, ErrorsOfTheMethod) {
    const auto R = [](int shape, double b, double h, double a, double l, double As, double mu) {
        return ColumnFireResistance(shape, b, h, a, l, 4, As, 434.8, 17.0, 0.85, mu, nullptr,
                                    nullptr, nullptr);
    };
    EXPECT_EQ(R(0, 30, 30, 2.0, 3, 12.57, 0.5), -1.0);
    EXPECT_EQ(R(0, 30, 30, 4, 6.01, 12.57, 0.5), -1.0);
    EXPECT_EQ(R(0, 18, 18, 4, 3, 12.57, 0.5), -1.0);
    EXPECT_EQ(R(0, 50, 50, 4, 3, 12.57, 0.5), -1.0);
    EXPECT_EQ(R(1, 19.9, 0, 4, 3, 5, 0.5), -1.0);
    EXPECT_GT(R(1, 30, 0, 4, 3, 5, 0.5), 0.0);
    EXPECT_EQ(R(0, 30, 30, 4, 3, 36.1, 0.5), -1.0);
    EXPECT_EQ(R(0, 30, 30, 4, 3, 12.57, 1.01), -1.0);
    EXPECT_EQ(R(2, 30, 30, 4, 3, 12.57, 0.5), -1.0);
    // Limits: a above 80 mm counts as 80, l0,fi below 2 m as 2.
    EXPECT_EQ(R(0, 30, 30, 9, 1, 12.57, 0.9), R(0, 30, 30, 8, 2, 12.57, 0.9));
    // A long column: h limited to 1.5 b in b' = 2 b (1.5 b)/(2.5 b) = 1.2 b. 20 x 60 gives
    // b' = 240 mm and is taken (with the full area 2*12000/(200+300) = 480 mm it was refused);
    // 25 x 45 and 25 x 37.5 both give b' = 300 mm, and the longer one carries no more time than
    // its share of steel gives: the same steel ratio in both, the same resistance.
    EXPECT_GT(R(0, 20, 60, 4, 3, 10, 0.3), 0.0);
    EXPECT_DOUBLE_EQ(R(0, 25, 45, 4, 3, 25 * 45 * 0.01, 0.3),
                     R(0, 25, 37.5, 4, 3, 25 * 37.5 * 0.01, 0.3));
}

std::string print(double a, int* k) {
    std::FILE* f = std::tmpfile();
    ColumnFireResistance(0, 30, 30, a, 3, 4, 12.57, 434.8, 17.0, 0.85, 0.5, k, f, "  ");
    std::rewind(f);
    std::string s;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

TEST(FireFormula, PrintedVerification) {
    int k = -1;
    const std::string golden =
        "  \xCEHFeuerwiderstandsdauer (EC 2-1-2, 5.3.2(4), Gl. (5.7)):\n"
        "  Rechteck: b = 300 mm, h = 300 mm, d\xCE\\1\xCEr = 40 mm, l\xCE\\0,fi\xCEr = 3.00 m, "
        "A\xCE\\s\xCEr = 1257 mm\xFD, \xC6\xCE\\fi\xCEr = 0.500\n"
        "  Voraussetzungen: d\xCE\\1\xCEr \xF2 25 mm, l\xCE\\0,fi\xCEr \xF3 6 m, 200 mm \xF3 b' \xF3 "
        "450 mm, A\xCE\\s\xCEr \xF3 0.04\xCE/.\xCErA\xCE\\c\xCEr, \xC6\xCE\\fi\xCEr \xF3 1\n"
        "  A\xCE\\c\xCEr = 90000 mm\xFD, b' = 2\xCE/.\xCEr" "Ac/(b+h) = 300 mm mit h \xF3 1.5\xCE/.\xCEr"
        "b und b \xF3 1.5\xCE/.\xCErh\n"
        "  \xD0 = (A\xCE\\s\xCEr\xCE/.\xCErf\xCE\\yd\xCEr)/(A\xCE\\c\xCEr\xCE/.\xCErf\xCE\\cd\xCEr) = "
        "0.357 mit f\xCE\\yd\xCEr = 434.8 N/mm\xFD, f\xCE\\cd\xCEr = 17.00 N/mm\xFD\n"
        "  R\xCE\\\xC1,fi\xCEr = 83\xCE/.\xCEr(1-\xC6\xCE\\fi\xCEr\xCE/.\xCEr(1+\xD0)/((0.85/\xBA\xCE\\cc"
        "\xCEr)+\xD0)) = 41.50, \xBA\xCE\\cc\xCEr = 0.85\n"
        "  R\xCE\\" "a\xCEr = 1.6\xCE/.\xCEr(d\xCE\\1\xCEr-30) = 16.00, R\xCE\\l\xCEr = 9.6\xCE/.\xCEr"
        "(5-l\xCE\\0,fi\xCEr) = 19.20, R\xCE\\" "b\xCEr = 0.09\xCE/.\xCErb' = 27.00, R\xCE\\n\xCEr = 0 "
        "f\x81r n \xF3 4 St\x84" "be\n"
        "  Feuerwiderstandsdauer R = 120\xCE/.\xCEr((R\xCE\\\xC1,fi\xCEr+R\xCE\\" "a\xCEr+R\xCE\\l\xCEr+"
        "R\xCE\\" "b\xCEr+R\xCE\\n\xCEr)/120)\xCE/1.8\xCEr = 92 min\n"
        "   \x88  Feuerwiderstandsklasse R 90\n";
    EXPECT_EQ(print(4, &k), golden);
    EXPECT_EQ(k, 2);
    // d1 = 20 mm: the error line and still the Ac and b' line, then the end.
    const std::string bad = print(2, &k);
    EXPECT_EQ(k, -1);
    const std::string tail =
        "  \xCEH" "Fehler:\xCEr d\xCE\\1\xCEr < 25 mm !!\n"
        "  A\xCE\\c\xCEr = 90000 mm\xFD, b' = 2\xCE/.\xCEr" "Ac/(b+h) = 300 mm mit h \xF3 1.5\xCE/.\xCEr"
        "b und b \xF3 1.5\xCE/.\xCErh\n";
    ASSERT_GE(bad.size(), tail.size());
    EXPECT_EQ(bad.substr(bad.size() - tail.size()), tail);
    EXPECT_NE(bad.find("d\xCE\\1\xCEr = 20 mm"), std::string::npos);
}

} // namespace
