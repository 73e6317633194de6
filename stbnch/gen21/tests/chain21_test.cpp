// Further check chain and per-layer summary of the generation-21 engine on the 30 x 50 cm
// rectangle of the kind tests (four corner layers, C30/37, B500 with f_yd 434.8).
#include "stbnch/gen21/chain21.h"

#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/layerstep.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ChainSet : Calc21Set {
    Engine21_Context engine{};
    std::vector<Calc21_Force_Set> crackSets, fatigueSets, mainSets;

    ChainSet() {
        std::fill(Seed_Areas_21, Seed_Areas_21 + CALC21_LAYERS, 0.0);
        for (int i = 0; i < 4; i++) rec->layers[i].given_area = 2.5;
        engine.table = table;
        engine.force = force;
        engine.result = result.data();
        engine.section = q;
        engine.path = "";
    }
    ~ChainSet() { Free_Calc21_Results(&rec->results); }
    static Calc21_Force_List Make(std::vector<Calc21_Force_Set>& store,
                                  std::initializer_list<std::array<double, 3>> forces) {
        store.clear();
        for (const auto& f : forces) {
            Calc21_Force_Set s{};
            s.v[0] = 1.0, s.v[1] = f[0], s.v[2] = f[1], s.v[3] = f[2];
            store.push_back(s);
        }
        return Calc21_Force_List{0, static_cast<int32_t>(store.size()), store.data()};
    }
    // Main list with n results (safety factors given).
    void Results(std::initializer_list<double> safety) {
        mainSets.assign(safety.size(), Calc21_Force_Set{});
        rec->main_list = Calc21_Force_List{0, static_cast<int32_t>(mainSets.size()), mainSets.data()};
        ASSERT_EQ(-1, Alloc_Calc21_Results(&rec->results, static_cast<int>(safety.size())));
        int k = 0;
        for (double f : safety) rec->results[k++].safety = f;
    }
    int Run(int mode, int* runs = nullptr, int last = 0) { return Check_Chain_21(rec.get(), &engine, mode, last, runs); }
    double Col(int i, int c) const { return rec->summary[i][c]; }
};

} // namespace

// Only the crack kind: 160 kN on 4 x 2.5 cm² with a permitted strain of 0.6 per mille raises the
// layers to 160 / (0.6 x 200) / 4 = 3.33 cm² (within the kind's raising steps, 5 %); column 7 is
// column 0 + column 3 and the total their sum.
TEST(CheckChain21, CrackKindAlone) {
    ChainSet t;
    Calc21_Crack& o = t.rec->crack;
    o.check = 1, o.list_mode = 2, o.method = 0, o.eps_permitted = 0.6, o.iterate = 1, o.fct_factor = 1.0;
    o.restraint = 2;
    t.rec->crack_list = ChainSet::Make(t.crackSets, {{160, 0, 0}});
    ASSERT_EQ(0, t.Run(4));
    const double need = 160 / (0.6 * 200) * 10 / 4;
    double total = 0;
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(t.Col(i, SUMMARY_DESIGN), 2.5);
        EXPECT_GE(t.Col(i, SUMMARY_CRACK), need - 2.5 - 1e-6);
        EXPECT_LE(t.Col(i, SUMMARY_CRACK), need * 1.05 - 2.5);
        EXPECT_EQ(t.Col(i, SUMMARY_FATIGUE), 0.0);
        EXPECT_EQ(t.Col(i, SUMMARY_STRESS), 0.0);
        EXPECT_DOUBLE_EQ(t.Col(i, SUMMARY_TOTAL), t.Col(i, SUMMARY_DESIGN) + t.Col(i, SUMMARY_CRACK));
        total += t.Col(i, SUMMARY_TOTAL);
    }
    EXPECT_DOUBLE_EQ(t.rec->total_area, total);
}

// A fatigue kind that cannot raise its layers (at their maximum): its code in column 4, -5.0 in
// column 5 for the stress limitation that did not run, -1.0 in column 7, and the engine fails.
TEST(CheckChain21, FatigueFailureStopsTheChain) {
    ChainSet t;
    for (int i = 0; i < 4; i++) t.rec->layers[i].current_area = 2.0, t.rec->layers[i].given_area = 2.0;
    Calc21_Fatigue& o = t.rec->fatigue;
    o.list_mode = 2, o.steel = 1, o.iterate = 1, o.gamma_s_fat = 1.15, o.gamma_c_fat = 1.5;
    o.delta_sigma_rsk = 175;
    t.annex.k1_fatigue = 1.0;
    t.rec->fatigue_list = ChainSet::Make(t.fatigueSets, {{60, 0, 0}, {300, 0, 0}});
    t.rec->stress.mode = 2;
    t.rec->stress.steel_limit = 300;
    EXPECT_EQ(1, t.Run(4));
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(t.Col(i, SUMMARY_FATIGUE), -4.0) << i;
        EXPECT_EQ(t.Col(i, SUMMARY_STRESS), -5.0) << i;
        EXPECT_EQ(t.Col(i, SUMMARY_TOTAL), -1.0) << i;
    }
    EXPECT_EQ(t.rec->total_area, -1.0);
}

// The stress limitation over the main list sees the first triple alone (no additional forces)
// and is content with 2.5 cm² per layer for 300 kN; in the verification pass each set alone
// carries the second triple too (400 kN: 400 MN/m² on 10 cm², below f_yd) and exceeds the limit: the limitation starts again,
// ten times, then the limits are no longer tested: 11 runs. Without the second triple: one run.
TEST(CheckChain21, StressLimitationRunsAtMostElevenTimes) {
    for (double second : {100.0, 0.0}) {
        ChainSet t;
        Calc21_Stress& s = t.rec->stress;
        s.mode = 1, s.iterate = 1, s.steel_limit = 300, s.tension_switch = 1;
        t.mainSets.assign(1, Calc21_Force_Set{});
        Calc21_Force_Set& set = t.mainSets[0];
        set.v[0] = 1.0, set.v[1] = 300, set.v[4] = 1.0, set.v[5] = second;
        t.rec->main_list = Calc21_Force_List{0, 1, t.mainSets.data()};
        for (int i = 0; i < 4; i++) t.rec->layers[i].given_area = 1.0;
        int runs = 0;
        ASSERT_EQ(0, t.Run(4, &runs)) << second;
        EXPECT_EQ(runs, second > 0 ? 11 : 1);
        for (int i = 0; i < 4; i++) {
            // N / (4 sigma_lim) = 2.5 cm² by hand, within the kind's raising steps.
            const double a = t.Col(i, SUMMARY_DESIGN) + t.Col(i, SUMMARY_STRESS);
            EXPECT_GE(a, 2.5 - 1e-6);
            EXPECT_LE(a, 2.6);
            EXPECT_DOUBLE_EQ(t.Col(i, SUMMARY_TOTAL), a);
        }
    }
}

// Safety check: the smallest factor from 0.999 up is stored as at least 1.0 and the code of the
// last safety step returned; below 0.999, or without any factor, the check fails.
TEST(CheckChain21, SmallestSafetyFactorOfModeOne) {
    const struct {
        double a, b;
        int last, code;
        double stored;
    } rows[] = {
        {1.5, 0.9995, 0, 0, 1.0}, {1.5, 0.999, 2, 2, 1.0}, {1.2, 1.1, 0, 0, 1.1},
        {1.5, 0.9985, 0, 1, 0.9985}, {-1.0, 0.0005, 0, 1, 1000000.0},
    };
    for (const auto& c : rows) {
        ChainSet t;
        t.Results({c.a, c.b});
        EXPECT_EQ(c.code, t.Run(1, nullptr, c.last)) << c.b;
        EXPECT_DOUBLE_EQ(t.rec->safety_or_fire, c.stored) << c.b;
    }
}

// Design: a failed set marks the summary; shear bits 0x200 and 0x400 mark the third and fourth
// maxima. Column 0 takes the largest required area of the sets and the seed area.
TEST(CheckChain21, DesignColumnAndFailedSets) {
    {
        ChainSet t;
        t.Results({1.0, 1.0});
        t.rec->results[0].required[0] = 4.0, t.rec->results[1].required[0] = 3.0;
        t.rec->results[1].required[2] = 6.0;
        Seed_Areas_21[3] = 3.5;
        t.rec->results[0].flags = 0x200, t.rec->results[1].flags = 0x400;
        ASSERT_EQ(0, t.Run(0));
        const double expected[4] = {4.0, 2.5, 6.0, 3.5};
        for (int i = 0; i < 4; i++) EXPECT_EQ(t.Col(i, SUMMARY_TOTAL), expected[i]) << i;
        EXPECT_EQ(t.rec->total_area, 16.0);
        EXPECT_EQ(t.rec->shear_maxima[2], -1.0);
        EXPECT_EQ(t.rec->shear_maxima[3], -1.0);
        std::fill(Seed_Areas_21, Seed_Areas_21 + CALC21_LAYERS, 0.0);
    }
    for (int32_t bad : {0x2, 0x8, 0x10, 0x40, 0x80}) {
        ChainSet t;
        t.rec->crack.check = 1;
        t.Results({1.0, 1.0});
        t.rec->results[1].flags = bad;
        EXPECT_EQ(1, t.Run(0)) << bad;
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(t.Col(i, SUMMARY_DESIGN), -1.0);
            EXPECT_EQ(t.Col(i, SUMMARY_CRACK), -1.0);
            EXPECT_EQ(t.Col(i, SUMMARY_FATIGUE), 0.0); // not switched on
            EXPECT_EQ(t.Col(i, SUMMARY_TOTAL), -1.0);
        }
        EXPECT_EQ(t.rec->total_area, -1.0);
    }
}
