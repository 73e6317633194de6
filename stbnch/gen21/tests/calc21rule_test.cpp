// Robustness sets, minimum eccentricity and minimum reinforcement of the generation-21 design,
// by hand from the codes' formulas.
#include "stbnch/gen21/calc21rule.h"

#include "stbnch/gen21/tests/calc21set.h"

#include <gtest/gtest.h>

namespace {

// The 30 x 50 rectangle with its gross values as the engine stores them (m⁴ x 1e4, centroid cm).
void Gross(Calc21_Record& r) {
    r.Iy = 0.3 * 0.125 / 12 * 1e4;
    r.Iz = 0.5 * 0.027 / 12 * 1e4;
    r.ys = 0, r.zs = 25;
}

} // namespace

TEST(Calc21Rules, RobustnessSetsOfRectangleAndTBeam) {
    Calc21Set s;
    Calc21_Record& r = *s.rec;
    Gross(r);
    double M[4];
    Robustness_Moments_21(&r, M);
    // fctm b h²/6 = 2.9 * 0.3 * 0.25 / 6 = 36.25 kNm, fctm h b²/6 = 21.75 kNm.
    EXPECT_NEAR(M[0], 36.25, 1e-9);
    EXPECT_NEAR(M[1], 21.75, 1e-9);
    EXPECT_NEAR(M[2], -36.25, 1e-9);
    EXPECT_NEAR(M[3], -21.75, 1e-9);
    // A T-beam's lateral sets use the web alone (h bw³/12 over bw/2), with opposite signs.
    r.kind = 1, r.bf = 100, r.hf = 15, r.h = 60, r.b = 30;
    Robustness_Moments_21(&r, M);
    EXPECT_NEAR(M[1], 1000 * 2.9 * (0.6 * 0.027 / 12) / 0.15, 1e-9);
    EXPECT_NEAR(M[3], -M[1], 1e-9);
    // Into the last four sets of the main list.
    std::vector<Calc21_Force_Set> sets(6);
    for (auto& x : sets) x.v[1] = 50, x.v[0] = 1.0;
    r.main_list = {0, 6, sets.data()};
    r.kind = 0, r.h = 50, r.b = 30;
    EXPECT_EQ(Fill_Robustness_Sets_21(&r), 2);
    EXPECT_EQ(sets[2].v[1], 0);
    EXPECT_NEAR(sets[2].v[2], 36.25, 1e-9);
    EXPECT_NEAR(sets[5].v[3], -21.75, 1e-9);
    EXPECT_EQ(sets[1].v[1], 50);
}

TEST(Calc21Rules, ThinningByTheNeutralAxisAngle) {
    std::vector<Calc21_Force_Set> sets(7);
    for (int i = 0; i < 7; i++) sets[i].v[0] = i;
    Calc21_Force_List list{0, 7, sets.data()};
    // Sets near 90 degrees keep only the first robustness set; the later set moves up.
    const double near90[2] = {88, 91};
    EXPECT_EQ(Thin_Robustness_Sets_21(&list, 2, near90, 2), 1);
    EXPECT_EQ(list.count, 4);
    EXPECT_EQ(sets[2].v[0], 2);
    EXPECT_EQ(sets[3].v[0], 6);
    // 45 degrees keeps two (the fourth and the first), 180 the second; no earlier set: all go.
    for (int i = 0; i < 7; i++) sets[i].v[0] = i;
    list.count = 7;
    const double two[2] = {45, 180};
    EXPECT_EQ(Thin_Robustness_Sets_21(&list, 2, two, 2), 3);
    EXPECT_EQ(sets[2].v[0], 2);
    EXPECT_EQ(sets[3].v[0], 3);
    EXPECT_EQ(sets[4].v[0], 5);
    list.count = 6;
    EXPECT_EQ(Thin_Robustness_Sets_21(&list, 2, nullptr, 0), 0);
    EXPECT_EQ(list.count, 2);
}

TEST(Calc21Rules, MinimumEccentricity) {
    struct Row {
        double N, M, d, want;
    };
    const Row rows[] = {
        {-1000, 0, 0.75, 25},      // e0 = 0.75/30 = 0.025, sign positive for M = 0
        {-1000, -24.0, 0.75, -1},  // |M/N| 0.024 below 0.02499: raised to -25
        {-1000, 24.995, 0.75, 0},  // 0.024995 not below 0.02499
        {-1000, 19.0, 0.45, 1},    // e0 0.02 below 0.6 m
        {-1000, 19.995, 0.45, 0},  // 0.019995 not below 0.01999
        {1000, 0, 0.45, 0},        // tension: none
    };
    for (const Row& r : rows) EXPECT_NEAR(Minimum_Eccentricity_Moment_21(r.N, r.M, r.d, 1), r.want, 1e-9) << r.M;
}

TEST(Calc21Rules, MinimumReinforcementByHand) {
    Calc21Set s;
    Calc21_Record& r = *s.rec;
    // EN 9.5.2: 0.10 N / fyd = 0.1 * 1500 / 434.78 = 3.45 cm² (0.002 Ac = 3.0 is less).
    EXPECT_NEAR(Compression_Minimum_21(&r, -1500), 0.1 * 1.5 / (500 / 1.15) * 1e4, 1e-9);
    EXPECT_NEAR(Compression_Minimum_21(&r, -1500), 3.45, 0.005);
    // DIN 1045-1: 0.15 N / fyd = 5.18 cm².
    r.materials.en1992_1_1 = 0;
    EXPECT_NEAR(Compression_Minimum_21(&r, -1500), 5.175, 0.001);
    r.materials.austrianCode = 1; // at least 0.28 % of Ac = 4.2 cm² for a small force
    EXPECT_NEAR(Compression_Minimum_21(&r, -100), 4.2, 1e-9);
    // EN, recommended annex (9.2.1.1(1), f_yk): rho max(0.26 fctm / fyk, 0.0013) = 0.26 x 2.9 /
    // 500 = 0.001508 on 1/2 (50 * 25 + 45 * 30) = 1300 cm²: 1.96 cm².
    r.materials.austrianCode = 0, r.materials.en1992_1_1 = 1;
    s.annex.annex_kind = 0;
    const double rho = std::max(s.annex.as_min_beam * 2.9 / 500, s.annex.as_min_beam_bound);
    EXPECT_NEAR(rho, 0.001508, 1e-6);
    EXPECT_NEAR(Flexural_Minimum_21(&r, 100, 0), rho * 1300, 1e-9);
    EXPECT_NEAR(Flexural_Minimum_21(&r, 100, 0), 1.96, 0.005);
    s.annex.as_min_beam_fn = 1;
    EXPECT_DOUBLE_EQ(Flexural_Minimum_21(&r, 100, 0), s.annex.as_min_beam);
    // German annex: none here; Austrian C35/45 keeps the factor 1.0 (never the line's 0.925).
    s.annex.as_min_beam_fn = 0, s.annex.annex_kind = 1;
    EXPECT_EQ(Flexural_Minimum_21(&r, 100, 0), 0);
    r.materials.en1992_1_1 = 0, r.materials.austrianCode = 1;
    s.concrete.classIndex = 10, s.concrete.fck = 35;
    const double austrian = std::max(1.22 / (500 / 1.15), 0.0028) * 0.5 * 30 * 50;
    EXPECT_NEAR(Flexural_Minimum_21(&r, 100, 0), austrian, 1e-9);
    s.concrete.classIndex = 12, s.concrete.fck = 50; // class strength 55: factor 1.15
    EXPECT_NEAR(Flexural_Minimum_21(&r, 100, 0), austrian * 1.15, 1e-9);
}
