#include "vemoextr/members/plastint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Kind 1 by DIN 18800-1 Table 16 on an I with A 28.5, web h 18.3 x t 0.56, Wpl 220, f 21.8:
// p = (A, h_w, t_w, Wpl, f, -). The acting forces are set by the wanted ratios n and r.
TEST(PlasticInteraction, KindOneByTable16) {
    const double f = 21.8, A = 28.5, hw = 18.3, tw = 0.56, Wpl = 220.0, Mpl = Wpl * f;
    const double p[6] = {A, hw, tw, Wpl, f, 0};
    const double Vpl = hw * tw * f / std::sqrt(3.0), Npl = A * f;
    struct Row {
        double n, r, mr; // Mr / Mpl
    } const rows[] = {
        {0.0, 0.5, (1 - 0.37 * 0.5) / 0.88},
        {0.0, 0.2, 1.0},
        {0.2, 0.2, 0.8 / 0.9},
        {0.2, 0.5, 1.25 * (1 - 0.89 * 0.2 - 0.33 * 0.5)},
        {0.05, 0.85, 1.1364 * (1 - 0.37 * 0.85)},
    };
    for (const Row& row : rows) {
        int32_t flag = -1;
        double Mr = 0, U = 0;
        const double M = 0.5 * Mpl;
        ASSERT_EQ(Plastic_Interaction(p, row.n * Npl, M, row.r * Vpl, 1, &flag, &Mr, &U, nullptr), PLASTIC_OK)
            << row.n << " " << row.r;
        const double expect = row.n == 0.0 && row.r == 0.5 ? 0.926 * Mpl : row.mr * Mpl;
        EXPECT_NEAR(Mr, expect, 1e-3 * Mpl) << row.n << " " << row.r;
        EXPECT_NEAR(U, std::max({row.r, row.n, M / Mr}), 1e-12);
        EXPECT_EQ(flag, 0);
    }
    EXPECT_NEAR((1 - 0.37 * 0.5) / 0.88, 0.926, 5e-4);
    EXPECT_NEAR(0.8 / 0.9, 0.889, 5e-4);
}

// DIN 18800-1 Table 16 allows V/Vpl up to 0.9: from there on the shear fails (result 2),
// reported against 0.9.
TEST(PlasticInteraction, KindOneShearFailsAboveNinetyPercent) {
    const double f = 21.8, p[6] = {28.5, 18.3, 0.56, 220.0, f, 0};
    const double Vpl = 18.3 * 0.56 * f / std::sqrt(3.0);
    for (double n : {0.05, 0.3}) {
        for (double r : {0.95, 1.0, 1.05}) {
            int32_t flag;
            double Mr, U, pair[2] = {0, 0};
            EXPECT_EQ(Plastic_Interaction(p, n * 28.5 * f, 100, r * Vpl, 1, &flag, &Mr, &U, pair), PLASTIC_V_TOO_LARGE)
                << n << " " << r;
            EXPECT_NEAR(U, r / 0.9, 1e-9);
            EXPECT_NEAR(pair[0], r, 1e-9);
            EXPECT_EQ(pair[1], 0.9);
            EXPECT_EQ(Mr, 100.0); // unchanged: the acting moment
        }
    }
    int32_t flag;
    double Mr, U;
    EXPECT_EQ(Plastic_Interaction(p, 1.2 * 28.5 * f, 100, 0, 1, &flag, &Mr, &U, nullptr), PLASTIC_N_TOO_LARGE);
    EXPECT_NEAR(U, 1.2, 1e-9);
}

// Kind 5 (circular tube, p0 radius, p1 wall): Mr = Mpl cos(n pi/2); n = 0.5 gives Mpl cos 45 deg.
TEST(PlasticInteraction, TubeAndOtherKinds) {
    const double f = 23.5, R = 10, t = 0.5, p[6] = {R, t, 0, 0, f, 1e12};
    const double Npl = M_PI * f * R * t, Mpl = R * Npl / M_PI;
    int32_t flag;
    double Mr, U;
    ASSERT_EQ(Plastic_Interaction(p, 0.5 * Npl, 0.3 * Mpl, 0, 5, &flag, &Mr, &U, nullptr), PLASTIC_OK);
    EXPECT_NEAR(Mr, Mpl * std::cos(M_PI / 4), 1e-9 * Mpl);
    ASSERT_EQ(Plastic_Interaction(p, 0, -0.3 * Mpl, 0, 5, &flag, &Mr, &U, nullptr), PLASTIC_OK);
    EXPECT_NEAR(Mr, -Mpl, 1e-9 * Mpl);
    EXPECT_EQ(Plastic_Interaction(p, 0, 1.1 * Mpl, 0, 5, &flag, &Mr, &U, nullptr), PLASTIC_M_TOO_LARGE);
    // Mcap = 1.25e-6 f p5 bounds it.
    const double q[6] = {R, t, 0, 0, f, 0.5 * Mpl / (1.25e-6 * f)};
    ASSERT_EQ(Plastic_Interaction(q, 0, 0.1 * Mpl, 0, 5, &flag, &Mr, &U, nullptr), PLASTIC_OK);
    EXPECT_NEAR(Mr, 0.5 * Mpl, 1e-9 * Mpl);
    // Kind 6: unknown, utilisation 0.
    EXPECT_EQ(Plastic_Interaction(p, 0, 1, 0, 6, &flag, &Mr, &U, nullptr), PLASTIC_UNKNOWN_KIND);
    EXPECT_EQ(U, 0.0);
    // A negative moment gives the negative reduced moment of the same size (kinds 1, 3, 4, 5).
    const double pk[4][6] = {{28.5, 18.3, 0.56, 220, 21.8, 0}, {0, 0, 0, 0, 0, 0}, {20, 5, 100, 0, 21.8, 0},
                             {5, 10, 100, 0, 21.8, 1e12}};
    for (int kind : {1, 3, 4, 5}) {
        const double* pp = kind == 5 ? p : pk[kind - 1];
        double Mp, Mn, Up, Un;
        int32_t fp, fn;
        ASSERT_EQ(Plastic_Interaction(pp, 10, 50, 5, kind, &fp, &Mp, &Up, nullptr), PLASTIC_OK) << kind;
        ASSERT_EQ(Plastic_Interaction(pp, 10, -50, 5, kind, &fn, &Mn, &Un, nullptr), PLASTIC_OK) << kind;
        EXPECT_GT(Mp, 0.0);
        EXPECT_DOUBLE_EQ(Mn, -Mp) << kind;
    }
}

// Kind 3 (area A0 with a web w; p2 the height): without forces Mr = p2/4 (2 - k) f A0, the
// plastic moment of flanges A0 - w at the lever arm p2/2 and the web over p2 (k = w/A0).
TEST(PlasticInteraction, AreaWithWebAndTwoPartSection) {
    const double f = 20, A0 = 20, w = 5, h = 100, p[6] = {A0, w, h, 0, f, 0};
    int32_t flag;
    double Mr, U;
    ASSERT_EQ(Plastic_Interaction(p, 0, 1, 0, 3, &flag, &Mr, &U, nullptr), PLASTIC_OK);
    const double hand = f * ((A0 - w) * h / 2 + w * h / 4);
    EXPECT_NEAR(Mr, hand, 1e-9 * hand);
    // Kind 2 in tension above its plastic normal force: result 3.
    const double q[6] = {10, 10, 5, 20, f, 0};
    EXPECT_EQ(Plastic_Interaction(q, 1.1 * f * 25, 1, 0, 2, &flag, &Mr, &U, nullptr), PLASTIC_N0_TOO_LARGE);
    EXPECT_NEAR(U, 1.1, 1e-12);
    // Without forces: both parts at the lever arm p3/2 and the shear part over p3,
    // f p3 (u/2 + w/2 + c/4).
    ASSERT_EQ(Plastic_Interaction(q, 0, 1, 0, 2, &flag, &Mr, &U, nullptr), PLASTIC_OK);
    EXPECT_NEAR(Mr, f * 20 * (5 + 5 + 1.25), 1e-9);
    EXPECT_EQ(Copy_Sign(-3, 2), 3.0);
    EXPECT_EQ(Copy_Sign(3, -2), -3.0);
}

} // namespace
