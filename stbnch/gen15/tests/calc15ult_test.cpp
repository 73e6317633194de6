// Ultimate-limit design of the generation-15 force sets, against hand calculations with the
// parabola-rectangle law and the bilinear B500 law.
#include "stbnch/gen15/areaforce.h"
#include "stbnch/gen15/calc15col.h"
#include "stbnch/gen15/calc15min.h"
#include "stbnch/gen15/tests/calc15sect.h"
#include "stbnch/gen15/tests/calc15sets.h"
#include "stbnch/gen15/calc15ult.h"
#include "stbnch/tests/sectset.h"
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/strainsetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// C30/37 (f_cd 17.0 = 0.85 * 30 / 1.5) and B500 (f_yd 434.8 rising to 456.5 at 25 per mille).
struct Section {
    SectSet s;
    std::unique_ptr<Calc15_Record> d = std::make_unique<Calc15_Record>();
    StrainSolverContext ctx{};
    Calc15_Statics st{};

    explicit Section(bool flatTop = false) {
        s.concrete.fcd = 17.0;
        for (Steel_Material& k : s.steels) {
            k.ftk = flatTop ? 500 : 525;
            k.ftd = k.ftk / 1.15;
            k.eps_lim = 2.174;
        }
        s.set.en1992_1_1 = 0; // DIN 1045-1 unless a test says otherwise
        Init_Calc15_Record_2(d.get());
        d->materials = s.set;
        d->kind = 0;
        d->h = 50, d->b = 30, d->d_top = 5, d->d_bottom = 5;
        d->area = 0.15;
        d->max_ratio = 8;
        Init_Strain_Solver(&ctx);
    }
    ~Section() {
        Free_Force_Set_List(&d->sets);
        Free_Calc15_Results(&d->results);
    }
    void sets(std::initializer_list<std::array<double, 3>> v) { EXPECT_TRUE(Fill_Calc15_Sets(d.get(), v)); }
    int run(int variant = 0, int n_a = 1, int n_b = 2) {
        d->materials = s.set;
        EXPECT_EQ(Set_Strain_Limits(&ctx, 0, d->h, d->b, 0, 0, 0, 0, d->d_top, d->d_bottom,
                                    d->h / 2, &d->materials), 1);
        const int first = Idealise_Calc15_Section(d.get(), &ctx, &st, variant, n_b);
        return Design_Calc15_Sets(d.get(), &ctx, &st, variant, n_a, n_b, first);
    }
    const double* res(int i) const { return d->results[i].d1; }
};

// Bending design of 30 x 50, d = 45, M = 200 kNm by hand: the compression block of the
// parabola-rectangle law at -3.5 per mille (alpha 0.8095, k_a 0.4160), xi from
// 0.8095 xi (1 - 0.416 xi) = mu, the steel stress on the hardening line.
struct HandBending {
    double mu, xi, eps_s, zd, As_hard, As_flat;
    HandBending(double b = 0.30, double d = 0.45, double M = 200) {
        const double fcd = 17000;
        const double alpha = 17.0 / 21, ka = 99.0 / 238;
        mu = M / (b * d * d * fcd);
        xi = (1 - std::sqrt(1 - 4 * ka * mu / alpha)) / (2 * ka);
        eps_s = 3.5 * (1 - xi) / xi;
        zd = 1 - ka * xi;
        const double fyd = 500 / 1.15, ftd = 525 / 1.15, ey = fyd / 200;
        const double sigma = fyd + (ftd - fyd) * (eps_s - ey) / (25 - ey);
        const double F = M / (zd * d) / 1000; // MN
        As_hard = F / sigma * 1e4;
        As_flat = F / fyd * 1e4;
    }
};

TEST(Calc15Design, BendingAgainstTheHandDesign) {
    const HandBending hand;
    EXPECT_NEAR(hand.mu, 0.194, 0.0005);
    EXPECT_NEAR(hand.xi, 0.269, 0.0005);
    EXPECT_NEAR(hand.eps_s, 9.49, 0.01);
    EXPECT_NEAR(hand.zd, 0.888, 0.0005);
    EXPECT_NEAR(hand.As_hard, 11.33, 0.01);
    EXPECT_NEAR(hand.As_flat, 11.51, 0.01);
    Section sec;
    sec.sets({{{1.0, 0, 200}}});
    ASSERT_EQ(sec.run(), 0);
    const double* r = sec.res(0);
    EXPECT_EQ(sec.d->results[0].i1[0] & C15_FAILED, 0);
    EXPECT_NEAR(r[R15_LAYER_1], hand.As_hard, 0.005 * hand.As_hard);
    EXPECT_NEAR(r[R15_LAYER_2], 0, 1e-6);
    EXPECT_NEAR(r[R15_RATIO], hand.xi, 0.002);
    EXPECT_NEAR(r[R15_BAR_MAX], hand.eps_s, 0.05);
    EXPECT_NEAR(r[R15_EDGE_MIN], -3.5, 1e-6);
    EXPECT_NEAR(r[R15_DEPTH], 45, 1e-6);
    EXPECT_NEAR(r[R15_LEVER], hand.zd, 0.002);
    EXPECT_EQ(r[R15_FACTOR], 1.0);
    EXPECT_EQ(r[R15_AXIS_SIDE], 90);
    EXPECT_EQ(sec.d->results[0].i1[2], 0); // the lower layer in tension
    EXPECT_NEAR(sec.d->out.ultimate[0], r[R15_LAYER_1], 1e-12);
    // Without hardening the steel stays at f_yd.
    Section flat(true);
    flat.sets({{{1.0, 0, 200}}});
    ASSERT_EQ(flat.run(), 0);
    EXPECT_NEAR(flat.res(0)[R15_LAYER_1], hand.As_flat, 0.005 * hand.As_flat);
}

TEST(Calc15Design, SafetyOfTheDesignedBars) {
    const HandBending hand;
    Section sec;
    sec.d->mode = 1;
    sec.d->layer_area[0] = hand.As_hard * 1e-4;
    sec.sets({{{1.0, 0, 200}}});
    ASSERT_EQ(sec.run(), 0);
    EXPECT_NEAR(sec.res(0)[R15_SAFETY], 1.0, 0.01);
    EXPECT_NEAR(sec.d->out.minSafety, 1.0, 0.01);
    // Twice the moment: half the safety, and the flag of a factor below 0.995.
    Section twice;
    twice.d->mode = 1;
    twice.d->layer_area[0] = hand.As_hard * 1e-4;
    twice.sets({{{1.0, 0, 400}}});
    ASSERT_EQ(twice.run(), 0);
    EXPECT_LT(twice.res(0)[R15_SAFETY], 0.995);
    EXPECT_TRUE(twice.d->results[0].i1[0] & C15_SAFETY_LOW);
    // A safety check without sets.
    Section none;
    none.d->mode = 1;
    none.d->sets.count = 0;
    EXPECT_EQ(none.run(), 1);
    EXPECT_EQ(none.d->out.minSafety, 1000000);
}

TEST(Calc15Design, FactorsOfTheOldCodeAndTheMinimumEccentricity) {
    // DIN 1045 (1988): 2.1 at 0, 1.925 at 1.5 and 1.75 at 3 per mille of the steel strain.
    const double table[][2] = {{-0.0005, 2.1}, {0.0, 2.1}, {0.0015, 1.925}, {0.003, 1.75}, {0.01, 1.75}};
    for (const auto& row : table) EXPECT_NEAR(Variable_Safety_Factor(row[0]), row[1], 1e-9);
    // e0 = h/30, at least 2 cm: h 50 -> 0.02 m, h 90 -> 0.03 m; the moment keeps its sign.
    struct Case {
        double h, N, M, dM;
    } cases[] = {
        {50, -1000, 0, 20},                 // M = 0: positive
        {50, -1000, 19.99, 20},             // 0.9995 e_min
        {50, -1000, -19.0, -20},            // against a negative moment: negative, |M| grows
        {50, -1000, 20.02, 0},              // 1.001 e_min: none
        {90, -1000, 0.999 * 30, 30},        // h/30
        {90, -1000, 1.001 * 30, 0},
        {50, 1000, 0, 0},                   // tension: none
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Minimum_Eccentricity_Moment(c.h, c.N, c.M), c.dM, 1e-9) << c.h << " " << c.M;
}

TEST(Calc15Design, MinimumEccentricityRaisesACompressedColumn) {
    // EN 1992-1-1: a nearly centric column set (e = 0.33 cm below e0 = 2 cm) gets the moment
    // |N| e0 with the sign of its own moment and the second flag. A negative moment compresses the
    // bottom face: the symmetric section needs in its lower layer what it needs in the upper one
    // under the positive moment (it would need the opposite if the added moment had no sign).
    double layers[2][2];
    for (int k = 0; k < 2; ++k) {
        Section sec;
        sec.s.set.en1992_1_1 = 1;
        sec.s.annex.annex_kind = 0;
        sec.sets({{{1.0, -3000, k == 0 ? -10.0 : 10.0}}});
        ASSERT_EQ(sec.run(), 0);
        EXPECT_TRUE(sec.d->results[0].i2[0] & C15_SECOND_MIN_ECC);
        layers[k][0] = sec.res(0)[R15_LAYER_1];
        layers[k][1] = sec.res(0)[R15_LAYER_2];
    }
    EXPECT_GT(layers[0][0], layers[0][1] + 1);
    EXPECT_NEAR(layers[0][0], layers[1][1], 0.01 * layers[1][1]);
    EXPECT_NEAR(layers[0][1], layers[1][0], 0.01 * layers[1][1]);
}

TEST(Calc15Design, FailedSetsCarryTheirMarkers) {
    Section sec;
    sec.sets({{{1.0, std::nan(""), 50}}, {{1.0, 0, 0}}});
    ASSERT_EQ(sec.run(), 0);
    const Force_Set_Result& r = sec.d->results[0];
    EXPECT_TRUE(r.i1[0] & C15_FAILED);
    EXPECT_EQ(r.d1[R15_LAYER_1], -1);
    EXPECT_EQ(r.d1[R15_LAYER_2], -1);
    EXPECT_EQ(r.d1[R15_RATIO], -1);
    EXPECT_EQ(r.d1[R15_LEVER], -1);
    EXPECT_EQ(r.d1[R15_DEPTH], 0);
    EXPECT_EQ(r.d1[R15_FACTOR], 1.0);
    // A set without forces is skipped and keeps its cleared result.
    EXPECT_EQ(sec.d->results[1].i1[0], 0);
    EXPECT_EQ(sec.d->results[1].d1[R15_LAYER_1], 0);
}

// A set whose design needs more steel than the maximum ratio keeps its design and carries the
// mark of the ratio above the maximum, not the failure: even far beyond the concrete area.
// N = -100 MN with its factor 1.0, centric at the reduced limit -2.2 per mille: concrete 0.15 x
// 17 = 2.55 MN, B500 at 2.2 per mille 434.78 + 21.74 x 0.026 / 22.826 = 434.81 MN/m², so
// A_s = (100 - 2.55) / 434.81 = 0.224121 m² = 2241.2 cm² in all (149 % of 30 x 50).
TEST(Calc15Design, RatioAboveTheMaximumKeepsTheDesign) {
    Section sec;
    sec.sets({{{1.0, -100000, 0}}});
    ASSERT_EQ(sec.run(), 0);
    const Force_Set_Result& r = sec.d->results[0];
    EXPECT_TRUE(r.i1[0] & C15_RATIO_EXCEEDED);
    EXPECT_FALSE(r.i1[0] & C15_FAILED);
    const double fs = 434.78 + 21.74 * (2.2 - 2.174) / (25 - 2.174);
    const double As = (100 - 2.55) / fs * 1e4;
    EXPECT_NEAR(r.d1[R15_LAYER_1] + r.d1[R15_LAYER_2], As, 0.002 * As);
    EXPECT_NEAR(r.d1[R15_EDGE_MIN], -2.2, 1e-9);
}

// Equal layers by hand on 30 x 50 at the plane with the top edge at -3.5 per mille and the zone
// x: the parabola-rectangle block alpha 17/21 x 0.30 x x x 17000 kN at k_a x = 99/238 x from the
// top, B500 with the rising branch in both layers (elastic up to 2.174 per mille, 434.78 rising
// to 456.52 MN/m² at 25 per mille), the lower layer at 0.45 and the upper at z2. The equal area
// from the normal force, A = (F_c + N) / (sigma_1 + sigma_2) with the stresses signed (tension
// positive), and the moment about mid-depth F_c (0.25 - k_a x) + A sigma_1 (0.45 - 0.25)
// + A sigma_2 (z2 - 0.25); x by bisection in [lo, hi] so that the moment is M.
struct Hand_Equal_Layers {
    double x = 0, A = 0, Fc = 0, s1 = 0, s2 = 0;
    double N, z2;
    static double sigma(double e) {
        const double fyd = 500 / 1.15 * 1000, ftd = 525 / 1.15 * 1000, ey = fyd / 200000e3, a = std::fabs(e);
        const double s = a <= ey ? 200000e3 * a : fyd + (ftd - fyd) * (a - ey) / (0.025 - ey);
        return e < 0 ? -s : s;
    }
    double moment(double zone) {
        x = zone;
        Fc = 17.0 / 21 * 0.30 * x * 17000;
        s1 = sigma(3.5e-3 * (0.45 - x) / x);
        s2 = sigma(3.5e-3 * (z2 - x) / x);
        A = (Fc + N) / (s1 + s2);
        return Fc * (0.25 - 99.0 / 238 * x) + A * s1 * 0.20 + A * s2 * (z2 - 0.25);
    }
    Hand_Equal_Layers(double N_, double M, double z2_, double lo, double hi) : N(N_), z2(z2_) {
        for (int k = 0; k < 100; ++k) (moment(0.5 * (lo + hi)) < M ? lo : hi) = 0.5 * (lo + hi);
        moment(lo);
    }
};

// The engine's safety factor of the given equal layers (method 1) under the set.
double Equal_Layer_Safety(double dTop, double N, double M, double area) {
    Section check;
    check.d->mode = 1;
    check.d->d_top = dTop;
    check.d->layer_area[0] = check.d->layer_area[1] = area * 1e-4;
    check.sets({{{1.0, N, M}}});
    EXPECT_EQ(check.run(), 0);
    return check.res(0)[R15_SAFETY];
}

// Equal layers asked for (design mode 3) where the unsymmetric design needs no upper layer: the
// symmetric design finds its own plane and needs less than the unsymmetric design made equal.
// M = 400 kNm, N = -300 kN on 30 x 50 (d 45, d2 5), factor 1.0. The unsymmetric design rests
// on the plane -3.5 / 2.174 per mille (x = 0.61685 d = 27.758 cm), the concrete block 0.8095 x
// 0.30 x 0.27758 x 17 = 1.14598 MN at 0.416 x = 11.547 cm; about the tension layer 0.400 + 0.300
// x 0.20 = 0.460 = 1.14598 x 0.33453 + 0.40 F_s2, F_s2 = 0.19160 MN, A_s1 = (1.14598 + 0.19160 -
// 0.300) / 434.78 = 23.864 cm², which both layers would take. The equal-layer design by hand:
// x = 10.625 cm, the lower layer at 3.5 (45 - x) / x = 11.323 per mille (443.50 MN/m²), the upper
// at -3.5 (x - 5) / x = -1.853 per mille (-370.60 MN/m², elastic), F_c = 0.8095 x 0.30 x 0.10625
// x 17000 = 438.67 kN, A = (438.67 - 300) / (443.50 - 370.60) = 19.022 cm² in each layer, and
// 438.67 (0.25 - 0.416 x 0.10625) + 19.022e-4 (443 496 + 370 597) 0.20 = 400 kNm.
TEST(Calc15Design, EqualLayersWhereTheUnsymmetricDesignNeedsNoUpperLayer) {
    const double x = 3.5 / (3.5 + 434.78 / 200) * 0.45, Fc = 0.8095 * 0.30 * x * 17;
    const double Fs2 = (0.4 + 0.3 * 0.20 - Fc * (0.45 - 0.416 * x)) / 0.40;
    const double As1 = (Fc + Fs2 - 0.3) / 434.78 * 1e4;
    EXPECT_NEAR(As1, 23.864, 0.005);
    const Hand_Equal_Layers hand(-300, 400, 0.05, 0.08, 0.14);
    EXPECT_NEAR(hand.x, 0.10625, 1e-5);
    EXPECT_NEAR(hand.A * 1e4, 19.022, 0.001);
    Section sec;
    sec.d->design_mode = 3;
    sec.sets({{{1.0, -300, 400}}});
    ASSERT_EQ(sec.run(), 0);
    const Force_Set_Result& r = sec.d->results[0];
    EXPECT_FALSE(r.i1[0] & (C15_FAILED | C15_EQUAL_LAYERS)) << std::hex << r.i1[0];
    // The search stops within 0.25 % of the moment: the area within 0.5 %, never below it.
    EXPECT_NEAR(r.d1[R15_LAYER_1], hand.A * 1e4, 0.005 * hand.A * 1e4);
    EXPECT_GT(r.d1[R15_LAYER_1], 0.999 * hand.A * 1e4);
    EXPECT_LT(r.d1[R15_LAYER_1], As1);
    EXPECT_EQ(r.d1[R15_LAYER_2], r.d1[R15_LAYER_1]);
    EXPECT_GE(Equal_Layer_Safety(5, -300, 400, r.d1[R15_LAYER_1]), 0.995);
}

// Equal layers found by the walk along the ultimate planes, where the equal area of a plane
// grows without bound as the compression layer nears its yield strain: a step of the walk from
// a plane with a valid area to one without hides the plane that carries the load. M = 400 kNm,
// N = 0 on 30 x 50, factor 1.0, by hand: top edge at -3.5 per mille, zone x; the tension layer
// at 3.5 (45 - x) / x, the compression layer at -3.5 (x - 5) / x (elastic below 2.174 per
// mille); the equal area from the normal force A = F_c / (sigma_1 - |sigma_2|) and the moment
// about mid-depth F_c (0.25 - 0.416 x) + A (sigma_1 + |sigma_2|) 0.20 = 400 give x = 8.498 cm:
// eps_1 = 15.033, eps_2 = -1.441 per mille, sigma_1 = 434.78 + 21.74 (15.033 - 2.174) / 22.826
// = 447.03, |sigma_2| = 200000 x 0.001441 = 288.15 MN/m², F_c = 0.8095 x 0.30 x 0.08498 x 17000
// = 350.85 kN, A = 350.85 / 158880 = 22.082 cm² in each layer (the walk in its coarse steps
// missed this plane and the search's best state gave 14.3 cm² each, whose safety factor is 0.66).
TEST(Calc15Design, EqualLayersCarryTheLoad) {
    const Hand_Equal_Layers hand(0, 400, 0.05, 0.06, 0.12);
    EXPECT_NEAR(hand.x, 0.08498, 1e-5);
    EXPECT_NEAR(hand.A * 1e4, 22.082, 0.001);
    const double A = hand.A;
    Section sec;
    sec.d->design_mode = 3;
    sec.sets({{{1.0, 0, 400}}});
    ASSERT_EQ(sec.run(), 0);
    const Force_Set_Result& r = sec.d->results[0];
    EXPECT_FALSE(r.i1[0] & (C15_FAILED | C15_EQUAL_LAYERS)) << std::hex << r.i1[0];
    EXPECT_NEAR(r.d1[R15_LAYER_1], A * 1e4, 0.002 * A * 1e4);
    EXPECT_EQ(r.d1[R15_LAYER_2], r.d1[R15_LAYER_1]);
    EXPECT_NEAR(r.d1[R15_EDGE_MIN], -3.5, 0.01);
    EXPECT_NEAR(r.d1[R15_BAR_MAX], 15.033, 0.02);
    // The layers carry the set: the safety check of the designed bars.
    EXPECT_NEAR(Equal_Layer_Safety(5, 0, 400, r.d1[R15_LAYER_1]), 1.0, 0.005);
}

// Equal layers that only the unsymmetric design gives: a centric tension N = 250 kN (M = 0 about
// the centroid) on 30 x 30 with the upper layer 5 cm below the top (10 cm from the centroid) and
// the lower one 3 cm above the bottom (12 cm from it). The unsymmetric design stretches both
// layers to 25 per mille (f_td = 525 / 1.15 = 456.52 MN/m²): the upper layer carries 250 x 12 /
// 22 = 136.36 kN, A = 136.36 / 456.52 = 2.9870 cm², the lower 113.64 kN, 2.4892 cm²; both take
// the larger, 2.9870 cm² (flag 0x400, a tension with small eccentricity). The equal layers carry
// the set: with the upper layer at 25 per mille and the lower at 1.902 per mille (380.43 MN/m²,
// elastic), 2.9870e-4 (456 522 + 380 435) = 250.0 kN and 136.36 x 0.10 - 113.64 x 0.12 = 0.
TEST(Calc15Design, EqualLayersFromTheUnsymmetricDesignOfACentricTension) {
    const double ftd = 525 / 1.15, upper = 250 * 0.12 / 0.22, lower = 250 * 0.10 / 0.22;
    const double A = upper / ftd * 10; // cm²
    EXPECT_NEAR(A, 2.9870, 5e-5);
    EXPECT_NEAR(lower / ftd * 10, 2.4892, 5e-5);
    EXPECT_NEAR(A * 1e-4 * (ftd + ftd * 0.10 / 0.12) * 1000, 250.0, 1e-9);
    EXPECT_NEAR(ftd * 0.10 / 0.12 / 200000 * 1000, 1.902, 5e-4); // the lower layer stays elastic
    Section sec;
    sec.d->h = 30, sec.d->area = 0.09;
    sec.d->d_top = 5, sec.d->d_bottom = 3;
    sec.d->design_mode = 3;
    sec.sets({{{1.0, 250, 0}}});
    ASSERT_EQ(sec.run(), 0);
    const Force_Set_Result& r = sec.d->results[0];
    EXPECT_EQ(r.i1[0] & (C15_FAILED | C15_EQUAL_LAYERS | C15_TENSION_SMALL_ECC),
              C15_EQUAL_LAYERS | C15_TENSION_SMALL_ECC) << std::hex << r.i1[0];
    EXPECT_NEAR(r.d1[R15_LAYER_1], A, 2e-4 * A);
    EXPECT_EQ(r.d1[R15_LAYER_2], r.d1[R15_LAYER_1]);
    // The plane of the unsymmetric design: both layers at 25 per mille, d = h - (c1 + c2).
    EXPECT_NEAR(r.d1[R15_BAR_MAX], 25, 1e-6);
    EXPECT_NEAR(r.d1[R15_BAR_MIN], 25, 1e-6);
    EXPECT_NEAR(r.d1[R15_DEPTH], 22, 1e-9);
    // The equal layers carry the set: the safety check of the designed bars.
    Section check;
    check.d->mode = 1;
    check.d->h = 30, check.d->area = 0.09;
    check.d->d_top = 5, check.d->d_bottom = 3;
    check.d->layer_area[0] = check.d->layer_area[1] = r.d1[R15_LAYER_1] * 1e-4;
    check.sets({{{1.0, 250, 0}}});
    ASSERT_EQ(check.run(), 0);
    EXPECT_GE(check.res(0)[R15_SAFETY], 0.995);
}

// Equal layers with the upper layer 15 cm below the top, where the plane that carries the set
// puts it near the neutral axis. M = 200 kNm, N = -300 kN, factor 1.0, by hand: x = 15.802 cm,
// the lower layer at 3.5 (45 - x) / x = 6.467 per mille, sigma_1 = 434.78 + 21.74 (6.467 - 2.174)
// / 22.826 = 438.87 MN/m², the upper at -3.5 (x - 15) / x = -0.178 per mille, sigma_2 = -200000 x
// 0.000178 = -35.51 MN/m², F_c = 0.8095 x 0.30 x 0.15802 x 17000 = 652.38 kN at 0.416 x = 6.573 cm;
// N: A = (652.38 - 300) / (438 872 - 35 515) = 8.736 cm² in each layer (tension 383.41 kN below,
// compression 31.03 kN above); M about mid-depth: 652.38 x 0.18427 + 383.41 x 0.20 + 31.03 x
// 0.10 = 120.22 + 76.68 + 3.10 = 200.0 kNm. (The search of the equal layers stalled here: the
// rounding of the normal-force residual of a balanced plane sent it into steps of the normal
// force; the unsymmetric design made equal, 8.71 cm² each, has a safety of only 0.998, and the
// set failed.)
TEST(Calc15Design, EqualLayersWithTheUpperLayerNearTheNeutralAxis) {
    const Hand_Equal_Layers hand(-300, 200, 0.15, 0.10, 0.25);
    EXPECT_NEAR(hand.x, 0.15802, 1e-5);
    EXPECT_NEAR(hand.s1, 438872, 1);
    EXPECT_NEAR(hand.s2, -35515, 1);
    EXPECT_NEAR(hand.A * 1e4, 8.736, 0.001);
    Section sec;
    sec.d->design_mode = 3;
    sec.d->d_top = 15;
    sec.sets({{{1.0, -300, 200}}});
    ASSERT_EQ(sec.run(), 0);
    const Force_Set_Result& r = sec.d->results[0];
    EXPECT_FALSE(r.i1[0] & (C15_FAILED | C15_EQUAL_LAYERS)) << std::hex << r.i1[0];
    EXPECT_NEAR(r.d1[R15_LAYER_1], hand.A * 1e4, 0.005 * hand.A * 1e4);
    EXPECT_GT(r.d1[R15_LAYER_1], 0.999 * hand.A * 1e4);
    EXPECT_EQ(r.d1[R15_LAYER_2], r.d1[R15_LAYER_1]);
    EXPECT_NEAR(r.d1[R15_EDGE_MIN], -3.5, 0.01);
    EXPECT_NEAR(r.d1[R15_BAR_MAX], 6.467, 0.03);
    EXPECT_NEAR(r.d1[R15_RATIO], hand.x / 0.45, 0.002);
    const double safety = Equal_Layer_Safety(15, -300, 200, r.d1[R15_LAYER_1]);
    EXPECT_GE(safety, 0.995);
    EXPECT_LE(safety, 1.01);
}

// Equal layers (design mode 3) over the moments and normal forces of the section with the upper
// layer 15 cm below the top: every set is designed with equal layers, and the engine's safety
// factor of the designed bars reaches 0.995 (and, where bars are needed, stays below 1.01: the
// design is not the unsymmetric one made equal).
TEST(Calc15Design, EqualLayersOverMomentsAndNormalForces) {
    for (double N : {-1000.0, -600.0, -300.0, -100.0, 0.0, 200.0})
        for (double M : {100.0, 150.0, 175.0, 200.0, 225.0, 250.0, 300.0, 400.0}) {
            Section sec;
            sec.d->design_mode = 3;
            sec.d->d_top = 15;
            sec.sets({{{1.0, N, M}}});
            ASSERT_EQ(sec.run(), 0);
            const Force_Set_Result& r = sec.d->results[0];
            EXPECT_FALSE(r.i1[0] & C15_FAILED) << N << " " << M << " " << std::hex << r.i1[0];
            EXPECT_EQ(r.d1[R15_LAYER_2], r.d1[R15_LAYER_1]) << N << " " << M;
            ASSERT_GE(r.d1[R15_LAYER_1], 0) << N << " " << M;
            const double safety = Equal_Layer_Safety(15, N, M, r.d1[R15_LAYER_1]);
            EXPECT_GE(safety, 0.995) << N << " " << M;
            if (r.d1[R15_LAYER_1] > 0.1) {
                EXPECT_LE(safety, 1.01) << N << " " << M;
            }
        }
}

// The cracking-moment set is designed with the steel at its characteristic yield strength
// without hardening (f_yk = 1.15 x 434.78 = 500 MN/m²); the ordinary sets keep the design law.
// 30 x 50, d = 45, DIN 1045-1: M_cr = 2.9 x 0.30 x 0.50² / 6 = 36.25 kNm. The plane pivots on
// the steel at 25 per mille; the parabola at the top edge strain e_c = 1.6174 per mille has
// alpha_R = e_c (6 - e_c) / 12 = 0.59071 and k_a = (8 - e_c) / (4 (6 - e_c)) = 0.36409, the zone
// x = e_c / (e_c + 25) d = 2.7344 cm, F_c = 0.59071 x 0.30 x 0.027344 x 17000 = 82.378 kN with
// F_c (0.45 - 0.36409 x 0.027344) = 36.25 kNm; A_s = 82.378 / 500000 = 1.6476 cm² (with the
// design law it would be 82.378 / 456.52 = 1.8045 cm², with f_yk and the hardening kept 1.569).
TEST(Calc15Design, CrackingMomentSetTakesTheCharacteristicSteel) {
    Section sec;
    sec.sets({{{1.0, 0, 100}}, {{1.0, 0, 0}}, {{1.0, 0, 0}}});
    ASSERT_EQ(sec.run(1), 0);
    ASSERT_EQ(sec.d->sets.count, 2); // only the positive cracking set is needed
    const Force_Set_Result& r = sec.d->results[1];
    EXPECT_NEAR(sec.d->sets.items[1].v[FS_M], 36.25, 1e-9);
    EXPECT_FALSE(r.i1[0] & C15_FAILED) << std::hex << r.i1[0];
    EXPECT_NEAR(r.d1[R15_DESIGN_1], 1.6476, 0.003 * 1.6476);
    EXPECT_NEAR(r.d1[R15_BAR_MAX], 25, 1e-6);
    EXPECT_NEAR(r.d1[R15_EDGE_MIN], -1.6174, 0.002);
    // The ordinary set keeps the design law (hand design of 100 kNm with the hardening line),
    // and the solver's laws are the design laws again after the cracking set.
    const Hand_Bending hand(0.30, 0.45, 100, 17.0, 500 / 1.15, 525 / 1.15, 200000, 25);
    EXPECT_NEAR(sec.res(0)[R15_LAYER_1], hand.As, 0.005 * hand.As);
    for (const SteelLaw* law : {&sec.ctx.steelLower, &sec.ctx.steelUpper, &sec.ctx.steelGeneral}) {
        EXPECT_NEAR(law->fyT, 500 / 1.15 * 1000, 1e-6);
        EXPECT_NEAR(law->kT, 1.05, 1e-12);
    }
}

// A wall gets the design laws back after its cracking-moment sets as well: the later checks on
// the context, the compression-zone depth of a water-tight wall, find the strain states of the
// design forces with the design steel. The wall as a strip 30 cm wide and 50 cm thick with equal
// layers at 5 cm (design mode 3, so that the wall minimum raises no face and the cracking set of
// 36.25 kNm is designed), M = 400 kNm: on its designed layers the set's own plane is the
// design's, x = 8.498 cm by hand (EqualLayersCarryTheLoad). Left at the cracking strength f_yk =
// 500 MN/m² without hardening, the laws give a zone of 180 mm: a water-tight wall would pass its
// minimum compression zone on a steel it does not have.
TEST(Calc15Design, WallTakesTheDesignSteelBackAfterItsCrackingSets) {
    const Hand_Equal_Layers hand(0, 400, 0.05, 0.06, 0.12);
    EXPECT_NEAR(hand.x, 0.08498, 1e-5);
    Section sec;
    Calc15_Record* d = sec.d.get();
    d->kind = 6, d->design_mode = 3;
    d->d_top_2 = d->d_bottom_2 = 5;
    sec.sets({{{1.0, 0, 400}}, {{1.0, 0, 0}}, {{1.0, 0, 0}}});
    ASSERT_EQ(sec.run(1), 0);
    const int first = 1;
    ASSERT_EQ(d->sets.count, 2) << "the positive cracking set was designed";
    EXPECT_NEAR(d->sets.items[first].v[FS_M], 36.25, 1e-9);
    EXPECT_FALSE(d->results[first].i1[0] & C15_FAILED) << std::hex << d->results[first].i1[0];
    EXPECT_FALSE(d->results[0].i1[0] & C15_COLUMN_WALL_RAISED) << std::hex << d->results[0].i1[0];
    EXPECT_NEAR(sec.res(0)[R15_LAYER_1], hand.A * 1e4, 0.002 * hand.A * 1e4);
    for (const SteelLaw* law : {&sec.ctx.steelLower, &sec.ctx.steelUpper, &sec.ctx.steelGeneral}) {
        EXPECT_NEAR(law->fyT, 500 / 1.15 * 1000, 1e-6);
        EXPECT_NEAR(law->kT, 1.05, 1e-12);
    }
    d->water = 1;
    d->out.total[0] = d->out.total[1] = sec.res(0)[R15_LAYER_1];
    ASSERT_EQ(Minimum_Compression_Zone(d, &sec.ctx, &sec.st, first), 0);
    EXPECT_NEAR(d->out.waterMinDepth, 1000 * hand.x, 0.005 * 1000 * hand.x);
    EXPECT_EQ(d->out.waterMaxDepth, d->out.waterMinDepth);
}

// Design mode 2: the given reinforcement of faces 1 and 2 stands in the section and the design
// adds to it; the layers report the sum. 30 x 50, M = 200 kNm, 3 cm² given at the top (d2 = 5):
// the crushing plane with x = 9.4606 cm (xi 0.2102) balances 200 kNm about the tension layer:
// F_c = 0.8095 x 0.30 x 0.094606 x 17000 = 390.59 kN at 0.416 x, the given top bars at
// -3.5 (x - 5) / x = -1.6502 per mille carry 200000 x 0.0016502 x 3e-4 = 99.01 kN, and
// 390.59 (0.45 - 0.416 x 0.094606) + 99.01 x 0.40 = 200 kNm. The tension layer at
// 3.5 (45 - x) / x = 13.148 per mille has 434.78 + 21.74 (13.148 - 2.174) / 22.826 = 445.23
// MN/m²: A_s1 = (390.59 + 99.01) / 445234 = 10.997 cm² (11.33 cm² without the given bars).
// A set for which no design exists carries the mark of design mode 2 besides the failure.
TEST(Calc15Design, DesignModeTwoAddsToTheGivenReinforcement) {
    Section sec;
    sec.d->design_mode = 2;
    sec.st.minFace[0] = 0, sec.st.minFace[1] = 3;
    sec.sets({{{1.0, 0, 200}}});
    ASSERT_EQ(sec.run(), 0);
    const Force_Set_Result& r = sec.d->results[0];
    EXPECT_FALSE(r.i1[0] & (C15_FAILED | C15_NO_LIMIT_DESIGN)) << std::hex << r.i1[0];
    EXPECT_NEAR(r.d1[R15_LAYER_1], 10.997, 0.003 * 10.997);
    EXPECT_NEAR(r.d1[R15_LAYER_2], 3.0, 1e-6);
    EXPECT_NEAR(r.d1[R15_RATIO], 0.2102, 0.002);
    // The given bars are in the layers now; the context keeps no second copy for later checks.
    EXPECT_EQ(sec.ctx.extraBarArea[1], 0);

    Section none;
    none.d->design_mode = 2;
    none.st.minFace[0] = 5, none.st.minFace[1] = 3;
    none.sets({{{1.0, 0, std::nan("")}}});
    ASSERT_EQ(none.run(), 0);
    const Force_Set_Result& f = none.d->results[0];
    EXPECT_TRUE(f.i1[0] & C15_FAILED);
    EXPECT_TRUE(f.i1[0] & C15_NO_LIMIT_DESIGN);
    EXPECT_EQ(none.ctx.extraBarArea[0], 0);
    EXPECT_EQ(none.ctx.extraBarArea[1], 0);
}

TEST(Calc15Design, FullyCompressedLevers) {
    // Uniform compression at the reduced limit: lever 2/3 h/d with the flag, for a wall without.
    for (int kind : {0, 6}) {
        Section sec;
        sec.d->kind = kind;
        sec.sets({{{1.0, -3000, 0}}});
        ASSERT_EQ(sec.run(), 0);
        const Force_Set_Result& r = sec.d->results[0];
        ASSERT_EQ(r.d1[R15_EDGE_MIN], r.d1[R15_EDGE_MAX]) << kind;
        EXPECT_NEAR(r.d1[R15_EDGE_MIN], -2.2, 1e-9) << kind; // the reduced centric limit
        EXPECT_NEAR(r.d1[R15_LEVER], 2.0 / 3 * 50 / r.d1[R15_DEPTH], 1e-9) << kind;
        EXPECT_EQ(bool(r.i1[0] & C15_COMPRESSED_LEVER), kind != 6) << kind;
        EXPECT_TRUE(r.i1[0] & C15_CENTRIC_LIMIT) << kind;
        EXPECT_TRUE(r.i1[0] & C15_COMPRESSION_MEMBER) << kind;
    }
}

TEST(Calc15Idealisation, SectionValuesBarsAndCrackingMoments) {
    Section sec;
    sec.sets({{{1.0, 0, 100}}, {{1.0, 0, 0}}, {{1.0, 0, 0}}});
    sec.d->materials = sec.s.set;
    Set_Strain_Limits(&sec.ctx, 0, 50, 30, 0, 0, 0, 0, 5, 5, 25, &sec.d->materials);
    // DIN 1045-1, variant 1: the last two sets carry +-fctm b h^2 / 6 = +-2.9 * 30 * 2500 / 6.
    const int first = Idealise_Calc15_Section(sec.d.get(), &sec.ctx, &sec.st, 1, 2);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(sec.d->sets.items[1].v[FS_M], 36.25, 1e-9);
    EXPECT_NEAR(sec.d->sets.items[2].v[FS_M], -36.25, 1e-9);
    EXPECT_NEAR(sec.d->centroid, 25, 1e-12);
    EXPECT_NEAR(sec.d->secondMoment, 30 * 125000.0 / 12 * 1e-4, 1e-12);
    EXPECT_NEAR(sec.ctx.centroidDepth, 0.25, 1e-12);
    EXPECT_EQ(sec.st.barCount, 2);
    EXPECT_NEAR(sec.st.barDepth[0], 0.45, 1e-12);
    EXPECT_NEAR(sec.st.barDepth[1], 0.05, 1e-12);
    // EN 1992-1-1 with the recommended values has no cracking-moment sets.
    sec.d->materials.en1992_1_1 = 1;
    sec.s.annex.annex_kind = 0;
    EXPECT_EQ(Idealise_Calc15_Section(sec.d.get(), &sec.ctx, &sec.st, 1, 2), -1);
    sec.s.annex.annex_kind = 1; // the German annex keeps them
    sec.d->sets.items[1].v[FS_M] = sec.d->sets.items[2].v[FS_M] = 0;
    EXPECT_EQ(Idealise_Calc15_Section(sec.d.get(), &sec.ctx, &sec.st, 1, 2), 1);
    EXPECT_NEAR(sec.d->sets.items[1].v[FS_M], 36.25, 1e-9);
    EXPECT_NEAR(sec.d->sets.items[2].v[FS_M], -36.25, 1e-9);
    // Plates carry the pair in both directions.
    sec.d->kind = 5;
    ASSERT_EQ(Alloc_Calc15_Data(&sec.d->sets.items, 6), -1);
    sec.d->sets.count = 6;
    EXPECT_EQ(Idealise_Calc15_Section(sec.d.get(), &sec.ctx, &sec.st, 2, 4), 2);
    const double want[4] = {36.25, -36.25, 36.25, -36.25};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(sec.d->sets.items[2 + k].v[FS_M], want[k], 1e-9);
    sec.d->kind = 0;
    // A T-beam without a flange width has no values.
    sec.d->kind = 1, sec.d->hf = 15, sec.d->bf = 0;
    Idealise_Calc15_Section(sec.d.get(), &sec.ctx, &sec.st, 0, 2);
    EXPECT_EQ(sec.d->centroid, 0);
    EXPECT_EQ(sec.d->secondMoment, 0);
    EXPECT_EQ(sec.ctx.centroidDepth, 0);
    // T-beam h 60, hf 15, bw 30, bf 100: as the shape values (zs 21.71, I 895 411 cm4).
    sec.d->h = 60, sec.d->bf = 100;
    Idealise_Calc15_Section(sec.d.get(), &sec.ctx, &sec.st, 0, 2);
    EXPECT_NEAR(sec.d->centroid, 21.7105, 0.0001);
    EXPECT_NEAR(sec.d->secondMoment, 89.5411, 0.0001);
}

TEST(Calc15Idealisation, CircleRings) {
    SectSet s;
    auto d = std::make_unique<Calc15_Record>();
    Init_Calc15_Record_2(d.get());
    d->materials = s.set;
    d->kind = 3;
    d->h = 30;
    d->d_top = 5, d->d_bottom = 5;
    StrainSolverContext ctx{};
    Init_Strain_Solver(&ctx);
    ASSERT_EQ(Set_Strain_Limits(&ctx, 3, 30, 0, 0, 0, 0, 0, 10, 5, 0, &s.set), 1);
    Calc15_Statics st{};
    struct Case {
        double A1, A2, ri;
        int bars;
    } cases[] = {{10e-4, 0, 0, 32}, {10e-4, 10e-4, 0, 64}, {10e-4, 5e-4, 0, 48}, {10e-4, 0, 0.0005, 32}};
    for (const Case& c : cases) {
        d->layer_area[0] = c.A1, d->layer_area[1] = c.A2, d->hf = c.ri;
        Idealise_Calc15_Section(d.get(), &ctx, &st, 0, 2);
        EXPECT_EQ(st.barCount, c.bars) << c.A2;
        double outer = 0, inner = 0;
        for (int i = 0; i < st.outerFirst; ++i) inner += st.barArea[i];
        for (int i = st.outerFirst; i < st.barCount; ++i) outer += st.barArea[i];
        EXPECT_NEAR(outer, c.A1, 1e-15);
        EXPECT_NEAR(inner, c.A2, 1e-15);
        EXPECT_NEAR(st.barArea[st.outerFirst], c.A1 / 32, 1e-15);
        EXPECT_EQ(st.outerFactor, 1.0 / 32);
        // Below 0.001 the inner radius counts as none: pi r^4 / 4.
        EXPECT_NEAR(d->secondMoment, std::numbers::pi / 4 * 810000 * 1e-4, 1e-9);
        EXPECT_EQ(d->centroid, 30);
    }
}

// Minimum rules by hand.
struct Rules {
    SectSet s;
    std::unique_ptr<Calc15_Record> d = std::make_unique<Calc15_Record>();
    Rules(int kind, double b, double h) {
        Init_Calc15_Record_2(d.get());
        d->kind = kind, d->b = b, d->h = h, d->centroid = h / 2;
        d->area = b * h * 1e-4;
        d->materials = s.set;
    }
};

TEST(Calc15Minimum, AreasByHand) {
    const double fyd = 500 / 1.15;
    {   // EN, recommended annex: max(0.26 fctm/fyk, 0.0013) b d on 30 x 45 (9.2.1.1(1), f_yk):
        // 0.26 x 2.9 / 500 = 0.001508 above 0.0013, 0.001508 x 30 x 45 = 2.04 cm² (not the 2.34
        // of f_yd).
        Rules r(0, 30, 50);
        r.s.annex.annex_kind = 0;
        EXPECT_NEAR(Calc15_Flexural_Minimum(r.d.get(), 45, 100),
                    std::max(0.26 * 2.9 / 500, 0.0013) * 30 * 45, 1e-9);
        EXPECT_NEAR(Calc15_Flexural_Minimum(r.d.get(), 45, 100), 2.04, 0.005);
        // The bound governs a weak concrete: C12/15, f_ctm 1.6: 0.26 x 1.6 / 500 = 0.000832 <
        // 0.0013, 0.0013 x 30 x 45 = 1.755 cm².
        r.s.concrete.fctm = 1.6;
        r.d->materials = r.s.set;
        EXPECT_NEAR(Calc15_Flexural_Minimum(r.d.get(), 45, 100), 0.0013 * 30 * 45, 1e-9);
        // Columns at N = -1500 kN on 30 x 50: max(0.10 N/fyd, 0.002 Ac).
        const double col = Calc15_Column_Minimum(r.d.get(), -1500, fyd);
        EXPECT_NEAR(col, std::max(0.10 * 1500 / fyd * 10, 0.002 * 1500), 1e-9);
        EXPECT_NEAR(col, 3.45, 0.005);
        EXPECT_NEAR(col / 2, 1.73, 0.006);
        // Walls 20 cm: the annex value 0.002 times Ac (the wall switch 2) = 4.0 cm2/m.
        Rules w(6, 100, 20);
        w.s.annex.annex_kind = 0;
        EXPECT_NEAR(Calc15_Wall_Minimum(w.d.get(), -100), 4.0, 1e-9);
        w.s.annex.as_vmin_wall_fn = 1; // an area
        EXPECT_NEAR(Calc15_Wall_Minimum(w.d.get(), -100), 0.002, 1e-12);
    }
    {   // DIN 1045-1: columns 0.15 N/fyd, walls 0.15 % of Ac, no flexural rule of its own.
        Rules r(0, 30, 50);
        r.s.set.en1992_1_1 = 0;
        r.d->materials = r.s.set;
        EXPECT_NEAR(Calc15_Column_Minimum(r.d.get(), -1500, fyd), 0.15 * 1500 / fyd * 10, 1e-9);
        EXPECT_NEAR(Calc15_Column_Minimum(r.d.get(), -1500, fyd), 5.18, 0.005);
        EXPECT_EQ(Calc15_Flexural_Minimum(r.d.get(), 45, 100), 0);
        Rules w(6, 100, 20);
        w.s.set.en1992_1_1 = 0;
        w.d->materials = w.s.set;
        EXPECT_NEAR(Calc15_Wall_Minimum(w.d.get(), -100), 3.0, 1e-9);
    }
}

TEST(Calc15Minimum, AustrianFactorNeverBelowOne) {
    const double fyd = 500 / 1.15;
    const double base = std::max(1.22 / fyd, 0.0028) * 30 * 25; // depth h - zs under M > 0
    struct Case {
        int cls;
        double fck, factor;
    } cases[] = {{8, 30, 1.0}, {9, 35, 1.0}, {10, 40, 1.0}, {12, 50, 1.15}};
    for (const Case& c : cases) {
        Rules r(0, 30, 50);
        r.s.set.en1992_1_1 = 0;
        r.s.set.austrianCode = 1;
        r.s.concrete.classIndex = c.cls;
        r.s.concrete.fck = c.fck;
        r.d->materials = r.s.set;
        EXPECT_NEAR(Calc15_Flexural_Minimum(r.d.get(), 45, 100), base * c.factor, 1e-9) << c.fck;
    }
}

TEST(Calc15Minimum, RulesOnTheLayers) {
    Rules r(0, 30, 50);
    r.s.annex.annex_kind = 0;
    Force_Set_Result res{};
    auto layers = [&](double a1, double a2) {
        res = Force_Set_Result{};
        res.d1[R15_LAYER_1] = a1, res.d1[R15_LAYER_2] = a2;
        res.d1[R15_DEPTH] = 45;
    };
    // Flexural (variant 0 with W = 1): 0.01 is not raised, 1.0 is (to 0.26 x 2.9 / 500 x 30 x 45
    // = 2.04 cm²).
    r.d->min_reinf_rule = 1;
    layers(1.0, 0.01);
    Apply_Calc15_Minimum(r.d.get(), 4, {0, 100, 0, 100, 1, 0, 0}, &res);
    EXPECT_NEAR(res.d1[R15_LAYER_1], 2.04, 0.005);
    EXPECT_EQ(res.d1[R15_LAYER_2], 0.01);
    EXPECT_TRUE(res.i1[0] & C15_MIN_RAISED);
    EXPECT_NEAR(res.d1[R15_MIN_2], res.d1[R15_LAYER_1], 1e-12);
    // A member whose minimum direction is 2: no flexural minimum for its direction-1 sets, the
    // column rule still raises a layer of 0.
    r.d->min_reinf_direction = 2;
    layers(1.0, 0.0);
    Apply_Calc15_Minimum(r.d.get(), 4, {0, 100, 0, 100, 1, 0, 0}, &res);
    EXPECT_EQ(res.d1[R15_LAYER_1], 1.0);
    r.d->min_reinf_rule = 2;
    layers(1.0, 0.0);
    Apply_Calc15_Minimum(r.d.get(), 4, {-1500, 0, -1500, 0, 1, 0, 0}, &res);
    EXPECT_NEAR(res.d1[R15_LAYER_1], 3.45 / 2, 0.005);
    EXPECT_NEAR(res.d1[R15_LAYER_2], 3.45 / 2, 0.005);
    EXPECT_TRUE(res.i1[0] & C15_COLUMN_WALL_RAISED);
    // A failed layer (-1) is never raised.
    layers(-1, -1);
    Apply_Calc15_Minimum(r.d.get(), 4, {-1500, 0, -1500, 0, 1, 0, 0}, &res);
    EXPECT_EQ(res.d1[R15_LAYER_1], -1);
}

// A wall (kind 6, 20 cm) whose minimum belongs to direction 2: its direction-2 sets take the
// vertical minimum, its direction-1 sets the horizontal one. EN 1992-1-1 with the recommended
// values: 0.002 A_c = 4.0 cm2/m vertically, 9.6.3(1) max(0.001 A_c, 25 %) = 2.0 horizontally, 1.0
// and 2.0 per layer. DIN 1045-1 (and the German annex): the horizontal share is the design's
// transverse fraction, no minimum here; a layer keeps its design.
TEST(Calc15Minimum, AWallsDirectionAcrossItsMinimumTakesTheHorizontalOne) {
    struct Case {
        const char* name;
        bool en;
        int annex_kind;
        double horizontal, layer1, layer2; // the horizontal minimum, then the layers per direction
    } cases[] = {{"EN recommended", true, 0, 2.0, 1.0, 2.0}, {"EN German annex", true, 1, 0.0, 0.22, 1.5},
                 {"DIN 1045-1", false, 0, 0.0, 0.22, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rules w(6, 100, 20);
        w.s.set.en1992_1_1 = c.en ? 1 : 0;
        w.s.annex.annex_kind = c.annex_kind;
        w.d->materials = w.s.set;
        w.d->min_reinf_rule = 3;
        w.d->min_reinf_direction = 2;
        EXPECT_NEAR(Calc15_Wall_Horizontal_Minimum(w.d.get(), 20), c.horizontal, 1e-9);
        for (int direction : {1, 2}) {
            Force_Set_Result res{};
            res.d1[R15_LAYER_1] = res.d1[R15_LAYER_2] = 0.22; // 20 kN/m of tension
            Apply_Calc15_Minimum(w.d.get(), 1, {20, 0, 20, 0, direction, 0, 0}, &res);
            const double want = direction == 1 ? c.layer1 : c.layer2;
            EXPECT_NEAR(res.d1[R15_LAYER_1], want, 1e-9) << direction;
            EXPECT_NEAR(res.d1[R15_LAYER_2], want, 1e-9) << direction;
            EXPECT_EQ((res.i1[0] & C15_COLUMN_WALL_RAISED) != 0, want > 0.22) << direction;
        }
    }
}

// A set without forces is passed over by the design, but a wall takes its minimum all the same
// (EN recommended, direction 2 vertical): the direction-2 set 2.0 cm2 per layer, the direction-1
// set the horizontal 1.0, the faces of its direction raised; without the minimum variant (0)
// nothing, and a plate's zero set (the flexural rule: no tension, no minimum) stays without steel.
TEST(Calc15Minimum, AWallDirectionWithoutForceTakesItsMinimum) {
    Rules w(6, 100, 20);
    w.s.set.en1992_1_1 = 1;
    w.s.annex.annex_kind = 0;
    w.d->materials = w.s.set;
    w.d->min_reinf_rule = 3;
    w.d->min_reinf_direction = 2;
    for (int direction : {1, 2}) {
        Force_Set_Result res{};
        EXPECT_TRUE(Apply_Calc15_Unloaded_Wall_Minimum(w.d.get(), 3, direction, &res)) << direction;
        const double want = direction == 1 ? 1.0 : 2.0;
        EXPECT_NEAR(res.d1[R15_LAYER_1], want, 1e-9) << direction;
        EXPECT_NEAR(res.d1[R15_LAYER_2], want, 1e-9) << direction;
        EXPECT_EQ(res.d1[R15_DESIGN_1], 0) << direction;
        EXPECT_TRUE(res.i1[0] & C15_COLUMN_WALL_RAISED) << direction;
        EXPECT_NEAR(w.d->out.ultimate[2 * (direction - 1)], want, 1e-9) << direction;
        EXPECT_NEAR(w.d->out.ultimate[2 * (direction - 1) + 1], want, 1e-9) << direction;
    }
    Force_Set_Result res{};
    EXPECT_FALSE(Apply_Calc15_Unloaded_Wall_Minimum(w.d.get(), 0, 1, &res));
    Rules p(5, 100, 20);
    p.s.set.en1992_1_1 = 1;
    p.d->materials = p.s.set;
    p.d->min_reinf_rule = 1;
    Force_Set_Result none{};
    EXPECT_FALSE(Apply_Calc15_Unloaded_Wall_Minimum(p.d.get(), 2, 1, &none));
    EXPECT_EQ(none.d1[R15_LAYER_1], 0);
    EXPECT_EQ(none.i1[0], 0);
    EXPECT_EQ(p.d->out.ultimate[0], 0);
}

TEST(Calc15Minimum, CrackingSetSelection) {
    // A beam whose sets all have negative moments keeps only the negative cracking set.
    Rules r(0, 30, 50);
    r.s.set.en1992_1_1 = 0;
    r.d->materials = r.s.set;
    ASSERT_EQ(Alloc_Calc15_Data(&r.d->sets.items, 4), -1);
    ASSERT_EQ(Alloc_Calc15_Results(&r.d->results, 4), -1);
    r.d->sets.count = 4;
    const double M[4] = {-50, -80, 36.25, -36.25};
    for (int i = 0; i < 4; ++i) r.d->sets.items[i].v[FS_M] = M[i];
    for (int i = 0; i < 2; ++i) {
        r.d->results[i].d1[R15_LAYER_2] = 3;
        r.d->results[i].d1[R15_BAR_MAX] = 5;
    }
    EXPECT_EQ(Select_Calc15_Cracking_Sets(r.d.get(), 1, 1, 2, 2), 3);
    EXPECT_EQ(r.d->sets.items[2].v[FS_M], -36.25);
    // A plate whose ordinary sets all carry 0x200000 keeps its four cracking sets with 0.
    Rules p(5, 100, 20);
    ASSERT_EQ(Alloc_Calc15_Data(&p.d->sets.items, 8), -1);
    ASSERT_EQ(Alloc_Calc15_Results(&p.d->results, 8), -1);
    p.d->sets.count = 8;
    for (int i = 0; i < 8; ++i) p.d->sets.items[i].v[FS_M] = i < 4 ? 20 : (i % 2 ? -10 : 10);
    for (int i = 0; i < 4; ++i) {
        p.d->results[i].i1[0] = C15_COLUMN_WALL_RAISED;
        p.d->results[i].d1[R15_LAYER_1] = 3;
        p.d->results[i].d1[R15_BAR_MAX] = 5;
    }
    EXPECT_EQ(Select_Calc15_Cracking_Sets(p.d.get(), 1, 4, 4, 4), 8);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(p.d->sets.items[i].v[FS_M], 0) << i;
    for (Rules* x : {&r, &p}) {
        Free_Force_Set_List(&x->d->sets);
        Free_Calc15_Results(&x->d->results);
    }
}

TEST(Calc15Minimum, TransverseFractionOfAreaSections) {
    Rules p(5, 100, 20);
    p.d->transverse_fraction = 0.2;
    const double faces[4] = {10, 2, 1, 3};
    for (int i = 0; i < 4; ++i) p.d->out.ultimate[i] = faces[i];
    Merge_Calc15_Envelope(p.d.get(), -1, 0);
    EXPECT_EQ(p.d->out.ultimate[2], 2.0); // 0.2 x 10
    EXPECT_EQ(p.d->out.ultimate[0], 10);
    EXPECT_EQ(p.d->out.ultimate[3], 3);   // above 0.2 x 2: face 1 at least 0.2 x 3
    EXPECT_NEAR(p.d->out.ultimate[1], 2, 1e-12);
}

// A plate point from its moments to the faces: mx 80, my 60 kNm/m become the strips of the two
// directions (orthogonal mesh, no twist) and their design on 100 x 20 with d = 17 cm equals the
// hand design of each strip (both with the concrete at -3.5 and the steel below 25 per mille).
TEST(Calc15Design, PlatePointFromMomentsToFaces) {
    Section sec;
    Calc15_Record* d = sec.d.get();
    d->kind = 5, d->h = 20, d->b = 100, d->area = 0.2;
    d->d_top = d->d_bottom = d->d_top_2 = d->d_bottom_2 = 3;
    d->transformation = 1;
    d->angle_between = 90;
    ASSERT_EQ(Alloc_Calc15_Sources(&d->sets.sources, 1), -1);
    d->sets.sourceCount = 1;
    double* v = d->sets.sources[0].v;
    v[AS_FACTOR] = 1.0, v[AS_MX] = 80, v[AS_MY] = 60;
    ASSERT_EQ(Build_Area_Force_Sets(d, &d->sets, 4, 0), 1);
    ASSERT_EQ(d->sets.count, 4);
    sec.d->materials = sec.s.set;
    ASSERT_EQ(Set_Strain_Limits(&sec.ctx, 0, 20, 100, 0, 0, 0, 0, 3, 3, 10, &d->materials), 1);
    const int first = Idealise_Calc15_Section(d, &sec.ctx, &sec.st, 0, 4);
    ASSERT_EQ(Design_Calc15_Sets(d, &sec.ctx, &sec.st, 0, 4, 4, first), 0);
    const HandBending x(1.0, 0.17, 80), y(1.0, 0.17, 60);
    ASSERT_LT(y.eps_s, 25);
    EXPECT_NEAR(d->out.ultimate[0], x.As_hard, 0.005 * x.As_hard);
    EXPECT_NEAR(d->out.ultimate[2], y.As_hard, 0.005 * y.As_hard);
    EXPECT_NEAR(d->out.ultimate[1], 0, 1e-9);
    EXPECT_NEAR(d->out.ultimate[3], 0, 1e-9);
    EXPECT_NEAR(sec.res(0)[R15_DEPTH], 17, 1e-9);
    EXPECT_NEAR(sec.res(2)[R15_DEPTH], 17, 1e-9);
}

// A section the solver cannot integrate (a T-beam without flange width, no outline) ends every
// set in the failure markers, without a crash.
TEST(Calc15Design, UnusableSectionFailsEverySet) {
    Section sec;
    sec.d->kind = 1, sec.d->hf = 15, sec.d->bf = 0;
    sec.sets({{{1.0, 0, 100}}, {{1.0, -500, 20}}});
    sec.ctx.height = 0; // the set-up refused the outline
    const int first = Idealise_Calc15_Section(sec.d.get(), &sec.ctx, &sec.st, 0, 2);
    EXPECT_EQ(sec.d->secondMoment, 0);
    ASSERT_EQ(Design_Calc15_Sets(sec.d.get(), &sec.ctx, &sec.st, 0, 1, 2, first), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(sec.d->results[i].i1[0] & C15_FAILED) << i;
        EXPECT_EQ(sec.res(i)[R15_LAYER_1], -1);
        EXPECT_EQ(sec.res(i)[R15_RATIO], -1);
    }
    // A section kind that does not exist: the same markers, nothing idealised.
    Section bad;
    bad.d->kind = 9;
    bad.sets({{{1.0, 0, 100}}});
    EXPECT_EQ(Idealise_Calc15_Section(bad.d.get(), &bad.ctx, &bad.st, 0, 2), -1);
    EXPECT_EQ(Design_Calc15_Sets(bad.d.get(), &bad.ctx, &bad.st, 0, 1, 2, -1), 0);
    EXPECT_TRUE(bad.d->results[0].i1[0] & C15_FAILED);
    EXPECT_EQ(bad.res(0)[R15_LAYER_1], -1);
}

// DIN 1045 (1988): a set the old minimum raised is designed once more without the ratio bound.
// Pure tension (smaller edge strain not negative): the flag is cleared and the layers are the
// tie's own, between gamma N / (2 f_td) and gamma N / (2 f_yd) each; the envelope keeps the
// first design's minimum. Bending without the shear switch keeps the raised layers.
TEST(Calc15Design, OldCodeDesignsRaisedSetsAgain) {
    auto old_code = [](Section& sec) {
        sec.s.set.newerCode = 0;
        sec.d->min_ratio_control = 0.1;
        sec.d->old_min_switch = 0;
        sec.d->min_reinf = 8;
    };
    Section tie;
    old_code(tie);
    tie.sets({{{1.75, 300, 0}}});
    ASSERT_EQ(tie.run(), 0);
    const Force_Set_Result& t = tie.d->results[0];
    EXPECT_FALSE(t.i1[0] & C15_MIN_RAISED);
    EXPECT_TRUE(t.i1[0] & C15_OWN_FACTOR);
    const double lo = 1.75 * 300 / (2 * 525 / 1.15) * 10, hi = 1.75 * 300 / (2 * 500 / 1.15) * 10;
    EXPECT_GE(t.d1[R15_LAYER_1], lo - 0.01);
    EXPECT_LE(t.d1[R15_LAYER_1], hi + 0.01);
    EXPECT_NEAR(t.d1[R15_LAYER_2], t.d1[R15_LAYER_1], 0.01);
    EXPECT_EQ(tie.d->out.ultimate[0], 8);
    EXPECT_EQ(tie.d->out.ultimate[1], 8);

    Section beam;
    old_code(beam);
    beam.sets({{{1.75, 0, 60}}});
    ASSERT_EQ(beam.run(), 0);
    const Force_Set_Result& b = beam.d->results[0];
    EXPECT_TRUE(b.i1[0] & C15_MIN_RAISED);
    EXPECT_EQ(b.d1[R15_LAYER_1], 8);
    EXPECT_EQ(b.d1[R15_LAYER_2], 8);
    EXPECT_LT(b.d1[R15_DESIGN_1], 8);
    // With the shear switch the layers go back to the design without the minimum; the
    // envelope keeps 8.
    Section sheared;
    old_code(sheared);
    sheared.d->shear = 1;
    sheared.sets({{{1.75, 0, 60}}});
    ASSERT_EQ(sheared.run(), 0);
    EXPECT_NEAR(sheared.res(0)[R15_LAYER_1], b.d1[R15_DESIGN_1], 0.01);
    EXPECT_LT(sheared.res(0)[R15_LAYER_2], 8);
    EXPECT_EQ(sheared.d->out.ultimate[0], 8);
}

} // namespace
// The x/d limit of the layer design: the tension steel's auxiliary strain is the steel strain
// that belongs to the limit, eps_lim = 3.5 (1/0.45 - 1) = 4.2778 per mille, and where the
// single-reinforced section would need a deeper zone the design adds compression steel at
// x/d = 0.45. 30 x 50, d = 45, d2 = 5, N = 0, factor 1.0, by hand with the block of the
// parabola-rectangle law (alpha 17/21, k_a 99/238):
//   x = 0.45 d = 20.25 cm, F_c = 0.80952 x 0.30 x 0.2025 x 17000 = 836.04 kN,
//   z = 0.45 - 0.41597 x 0.2025 = 0.36577 m, M_lim = F_c z = 305.80 kNm.
// M = 400 kNm: the couple carries dM = 94.20 kNm over d - d2 = 0.40 m at f_yd (the couple's
// stresses are min(E_s eps, f_yd)): A_s2 = 94.20 / (0.40 x 434783) = 5.4165 cm²; the tension
// layer takes F_c on the hardening line at eps_lim, sigma = 434.78 + 21.74 (4.2778 - 2.1739) /
// 22.826 = 436.79 MN/m², and the couple's tension: A_s1 = 836.04 / 436790 + 5.4165 = 24.557 cm².
// M = 250 kNm < M_lim: tension steel only, as the hand design of the block gives it.
// The limit holds in every design mode that designs two free layers (0 members, 1 areas, 2 beside
// given bars).
TEST(Calc15Design, CompressionZoneLimitAddsCompressionSteel) {
    const double b = 0.30, d = 0.45, d2 = 0.05, fcd = 17000, fyd = 500 / 1.15 * 1000;
    const double alpha = 17.0 / 21, ka = 99.0 / 238, epsLim = 3.5 * (1 / 0.45 - 1);
    const double x = 0.45 * d, Fc = alpha * b * x * fcd, Mlim = Fc * (d - ka * x);
    EXPECT_NEAR(epsLim, 4.2778, 1e-4);
    EXPECT_NEAR(Mlim, 305.80, 0.01);
    const double sigmaLim = fyd + (525 / 1.15 * 1000 - fyd) * (epsLim - 2.173913) / (25 - 2.173913);
    const double As2 = (400 - Mlim) / ((d - d2) * fyd) * 1e4;
    const double As1 = Fc / sigmaLim * 1e4 + As2;
    EXPECT_NEAR(As2, 5.4165, 0.0005);
    EXPECT_NEAR(As1, 24.557, 0.001);
    const HandBending single(b, d, 250);
    ASSERT_LT(single.xi, 0.45);
    for (int mode : {0, 1, 2}) {
        for (double M : {250.0, 400.0}) {
            Section sec;
            for (Steel_Material& k : sec.s.steels) k.eps_lim = epsLim;
            sec.s.set.xdLimit = 0.45;
            sec.d->xd_limit = 0.45;
            sec.d->design_mode = mode;
            sec.sets({{{1.0, 0, M}}});
            ASSERT_EQ(sec.run(), 0);
            const Force_Set_Result& r = sec.d->results[0];
            ASSERT_FALSE(r.i1[0] & C15_FAILED) << mode << " " << M;
            if (M > Mlim) {
                EXPECT_NEAR(r.d1[R15_RATIO], 0.45, 0.001) << mode;
                EXPECT_TRUE(r.i1[0] & C15_XD_LIMIT) << mode;
                EXPECT_NEAR(r.d1[R15_LAYER_2], As2, 0.002 * As2) << mode;
                EXPECT_NEAR(r.d1[R15_LAYER_1], As1, 0.002 * As1) << mode;
                EXPECT_NEAR(r.d1[R15_EDGE_MIN], -3.5, 1e-6) << mode;
                EXPECT_NEAR(r.d1[R15_BAR_MAX], epsLim, 0.002) << mode;
            } else {
                EXPECT_NEAR(r.d1[R15_RATIO], single.xi, 0.002) << mode;
                EXPECT_FALSE(r.i1[0] & C15_XD_LIMIT) << mode;
                EXPECT_NEAR(r.d1[R15_LAYER_2], 0, 1e-6) << mode;
                EXPECT_NEAR(r.d1[R15_LAYER_1], single.As_hard, 0.005 * single.As_hard) << mode;
            }
        }
    }
}
