#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/kind21.h"
#include "stbnch/gen21/stress21.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(StressKind21, CentricTieIsRaisedToTheTensionLimit) {
    Calc21Set t;
    Calc21_Stress& o = t.rec->stress;
    o.mode = 2, o.tension_switch = 1, o.iterate = 1, o.steel_limit = 300;
    double areas[4] = {2, 2, 2, 2};
    ASSERT_EQ(0, Calc_Stress_Reinforcement_21(t.rec.get(), t.List({{300, 0, 0}}), 0, 0, t.table, areas, t.force,
                                              t.result.data()));
    // N / (4 sigma_lim) = 300 kN / (4 x 30 kN/cm²) = 2.50 cm² per layer, reached from above in steps.
    for (double a : areas) {
        EXPECT_GE(a, 2.50);
        EXPECT_LE(a, 2.60);
    }
    for (int i = 0; i < 4; i++) {
        EXPECT_LE(Layer_Value(t.rec.get(), i, 20), 300000 * (1 + 1e-6));
        EXPECT_NEAR(Layer_Value(t.rec.get(), i, 19), 300.0 / 8e-4, 1.0); // first pass: 2 cm² each
    }
}

} // namespace

namespace {

// The raising rule of a 2.0 cm² layer (least factor 1 + 0.1/2 = 1.05) in a 0.5 m² section.
TEST(StressKind21, GrowthFactorOfTheRaisingRule) {
    struct Row {
        double r;
        bool first;
        double area;
    } rows[] = {{1.44, true, 2.2}, {1.2, true, 2.0 * std::sqrt(1.2)}, {1.05, true, 2.1}, {1.44, false, 2.4}};
    for (const Row& row : rows)
        EXPECT_NEAR(2.0 * Kind21_Growth(2.0, row.r, row.first, 0.5), row.area, 1e-12) << row.r << " " << row.first;
}

TEST(StressKind21, LinearModeCarriesTheDisplacedConcreteAndRestoresTheLaws) {
    Calc21Set t;
    t.concrete.Ecm = 30000; // E_c / E_s = 0.15
    Calc21_Stress& o = t.rec->stress;
    o.mode = 2, o.linear = 1, o.displaced = 2, o.iterate = 0;
    double before[LINE_BLOCK_SIZE];
    Get_Group_Line_Parameters(before, t.table[0]);
    double areas[4] = {2, 3, 4, 5};
    ASSERT_EQ(0, Calc_Stress_Reinforcement_21(t.rec.get(), t.List({{100, 0, 20}}), 0, 0, t.table, areas, t.force,
                                              t.result.data()));
    for (int i = 0; i < 4; i++) EXPECT_NEAR(t.table[1 + i]->parameters.factor, 0.85 * areas[i], 1e-12);
    // A tension limit of 1 MN/m² is exceeded: -6, and the concrete law is the one it was.
    o.tension_switch = 1, o.steel_limit = 1, o.iterate = 1;
    EXPECT_EQ(1, Calc_Stress_Reinforcement_21(t.rec.get(), t.List({{100, 0, 20}}), 0, 0, t.table, areas, t.force,
                                              t.result.data()));
    EXPECT_EQ(-6, areas[0]);
    double after[LINE_BLOCK_SIZE];
    Get_Group_Line_Parameters(after, t.table[0]);
    EXPECT_EQ(0, std::memcmp(before, after, sizeof before));
}

TEST(StressKind21, OneRaisingStep) {
    Calc21Set t;
    Calc21_Stress& o = t.rec->stress;
    o.mode = 2, o.tension_switch = 1, o.iterate = 2, o.steel_limit = 300;
    double areas[4] = {0.0005, 2, 0.0005, 2}; // both diagonals symmetric: a centric tie stays centric
    ASSERT_EQ(0, Calc_Stress_Reinforcement_21(t.rec.get(), t.List({{150, 0, 0}}), 0, 0, t.table, areas, t.force,
                                              t.result.data()));
    // sigma = 150 kN / 4.001 cm² = 374.9 MN/m²: r = 1.25 > 1.21 in pass 0 gives 1.1; the layers
    // with 0.0005 cm² become 0.1; no second evaluation.
    EXPECT_EQ(0.1, areas[0]);
    EXPECT_EQ(0.1, areas[2]);
    EXPECT_NEAR(areas[1], 2.2, 1e-12);
    EXPECT_NEAR(areas[3], 2.2, 1e-12);
    EXPECT_NEAR(Layer_Value(t.rec.get(), 1, 20), 150 / 4.001e-4, 1.0);
    EXPECT_EQ(0, Layer_Value(t.rec.get(), 0, 20)); // no stresses stored at or below 0.001 cm²
}

TEST(StressKind21, NothingLeftToRaise) {
    struct Row {
        int layers;
        double maximum;
    } rows[] = {{4, 2.0}, {0, 100}};
    for (const Row& row : rows) {
        Calc21Set t;
        t.rec->layer_count = row.layers;
        for (int i = 0; i < 4; i++) t.rec->layers[i].current_area = row.maximum;
        Calc21_Stress& o = t.rec->stress;
        o.mode = 2, o.tension_switch = 1, o.iterate = 1, o.steel_limit = 300;
        double areas[4] = {2, 2, 2, 2};
        // 4 x 2 cm² at their maximum under 300 kN: 375 > 300 MN/m², -4; without layers (a plain
        // section in compression) a tension limit leaves nothing to raise: -4 as well.
        EXPECT_EQ(1, Calc_Stress_Reinforcement_21(t.rec.get(), t.List({{row.layers ? 300.0 : -10.0, 0, 0}}), 0, 0,
                                                  t.table, areas, t.force, t.result.data()));
        EXPECT_EQ(-4, areas[0]) << row.layers;
    }
}

TEST(StressKind21, ModeZeroOnlyClearsItsValues) {
    Calc21Set t;
    Layer_Value(t.rec.get(), 0, 19) = 5;
    t.rec->stress_results[0] = 7;
    double areas[4] = {1, 1, 1, 1};
    EXPECT_EQ(0, Calc_Stress_Reinforcement_21(t.rec.get(), t.List({{300, 0, 0}}), 0, 0, t.table, areas, t.force,
                                              t.result.data()));
    EXPECT_EQ(0, Layer_Value(t.rec.get(), 0, 19));
    EXPECT_EQ(0, t.rec->stress_results[0]);
    EXPECT_EQ(1, areas[0]);
}

TEST(StressKind21, EnvelopeLeavesTheRecordAsItFoundIt) {
    for (bool emptyList : {false, true}) {
        Calc21Set t;
        t.rec->stress.mode = 1;
        t.rec->stress.tension_switch = 1;
        t.rec->stress.steel_limit = 250;
        Layer_Value(t.rec.get(), 2, 20) = 123;
        if (!emptyList) {
            t.List({{10, 1, 2}});
            t.rec->stress_list = t.list;
        }
        std::vector<unsigned char> before(sizeof(Calc21_Record));
        std::memcpy(before.data(), t.rec.get(), before.size());
        double areas[4] = {2, 2, 2, 2}, steel[4] = {}, cmin = 1, cmax = 1;
        ASSERT_EQ(0, Calc_Stress_Envelope_21(300, 0, 0, areas, t.rec.get(), 0, 0, t.table, t.force, t.result.data(),
                                             &cmin, steel, &cmax));
        EXPECT_EQ(0, std::memcmp(before.data(), t.rec.get(), before.size()));
        for (double s : steel) EXPECT_NEAR(s, 300.0 / 8e-4, 1.0); // N / sum A_s, kN/m²
        EXPECT_EQ(0, cmin);                                        // a tie: no concrete compression
    }
}

TEST(StressKind21, ConcreteCompressionRaisesTheLayers) {
    Calc21Set t;
    Calc21_Stress& o = t.rec->stress;
    o.mode = 2, o.compression_switch = 1, o.iterate = 1, o.concrete_limit = 10;
    double areas[4] = {1, 1, 1, 1};
    ASSERT_EQ(0, Calc_Stress_Reinforcement_21(t.rec.get(), t.List({{-2000, 0, 0}}), 0, 0, t.table, areas,
                                              t.force, t.result.data()));
    // By hand: sigma_c = -10 on the parabola (f_cd 17, -2 per mille) at eps = -2 (1 - sqrt(7/17));
    // the steel carries 2000 - 0.15 x 10000 = 500 kN at E_s eps: sum A_s = 0.5 / (200000 eps).
    const double eps = 2.0 * (1.0 - std::sqrt(7.0 / 17.0)) / 1000.0;
    const double perLayer = 0.5 / (200000.0 * eps) * 1e4 / 4.0; // 8.72 cm²
    for (double a : areas) {
        EXPECT_GE(a, perLayer * (1 - 1e-3));
        EXPECT_LE(a, perLayer * 1.1);
    }
    EXPECT_GE(t.rec->stress_results[0], -10000 * (1 + 1e-6));
    EXPECT_LT(t.rec->stress_results[1], -12000); // first pass with 4 cm²
}

} // namespace
