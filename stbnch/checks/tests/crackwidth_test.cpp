// Crack-width check against EN 1992-1-1 7.3.4 by hand.
#include "stbnch/checks/riss.h"
#include "stbnch/tests/sectset.h"
#include "stbnch/checks/sectsolve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Tie 100 x 20, N = 400 kN, 10 cm² per face at d1 = 5 cm, c = 3 cm, phi 16, long-term.
Crack_Record Tie(const Material_Set* set) {
    Crack_Record r;
    Reset_Crack_Record(&r);
    r.N = 400;
    r.b = 100;
    r.h = 20;
    r.d1_a = r.d1_b = 5;
    r.c_a = r.c_b = 3;
    r.norm = set;
    r.method = RISS_DIRECT;
    r.min_method = RISS_LIMIT_DIAMETER;
    r.min_load_kind = 2;
    r.kzt = r.kzt0 = 1;
    r.w_a = r.w_b = 0.3;
    r.As_a = r.As_b = 10;
    r.ds_a = r.ds_b = 16;
    r.iterate = 0;
    return r;
}

// Area of one face at which the direct method's limit diameter (C30/37, B500, w = 0.3, c = 3,
// long-term) reaches 16 mm, by bisection: sigma = F/A (F in N/mm² x cm²), rho = A/A_c,eff.
double Area_For_16mm(double F, double aceff, double lo, double hi) {
    auto limit = [&](double A) {
        double sigma = F / A, rho = A / aceff;
        double ds = std::max(sigma - 0.4 * 2.9 * (1 / rho + 200000 / 33000.0), 0.6 * sigma);
        return (0.3 * 200000 / ds - 102) * rho / (0.425 * 0.8);
    };
    for (int i = 0; i < 60; ++i) ((limit(0.5 * (lo + hi)) < 16) ? lo : hi) = 0.5 * (lo + hi);
    return 0.5 * (lo + hi);
}

TEST(CrackWidth, DirectMethodOfTheTie) {
    // sigma_s = 200, rho = 10/(100 x min(12.5, 10)) = 0.01, the bound 0.6 sigma_s/E_s governs
    // (200 - 0.4 x 2.9 (100 + 6.06) = 77 < 120); s_r,max = 3.4 x 30 + 0.8 x 1 x 0.425 x 16/0.01.
    SectSet s;
    Crack_Record r = Tie(&s.set);
    long alive = Section_Check_Contexts_Alive();
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_NEAR(r.sigma_a, 200, 0.01);
    EXPECT_NEAR(r.Aceff_a, 1000, 1e-9);
    EXPECT_NEAR(r.eps_diff_a, 0.6 * 200 / 200000 * 1000, 1e-6);
    const double sr = 3.4 * 30 + 0.8 * 1.0 * 0.425 * 16 / 0.01;
    EXPECT_NEAR(r.srmax_a, sr, 0.01);
    EXPECT_NEAR(r.srmax_a, 646, 0.5);
    EXPECT_NEAR(r.w_calc_a, sr * 0.0006, 1e-5);
    EXPECT_NEAR(r.w_calc_a, 0.388, 0.0005);
    // Limit diameter for w = 0.3: (0.3 E_s / (0.6 sigma_s) - 102) rho / (k4 k1) = 11.7 mm, kept.
    const double ds = (0.3 * 200000 / 120 - 102) * 0.01 / (0.425 * 0.8);
    EXPECT_NEAR(r.ds_a, ds, 0.01);
    EXPECT_NEAR(r.ds_a, 11.7, 0.01);
    EXPECT_EQ(r.As_a, 10);
    EXPECT_NEAR(r.sigma_b, 200, 0.01);
}

TEST(CrackWidth, RaisedUntilTheLimitDiameterHolds) {
    // iterate 1: both faces grow until the limit diameter reaches 16 mm. Hand: sigma = 200 x 10/A,
    // rho = A/1000, the bound 0.6 sigma governs while rho is small; bisection on A.
    SectSet s;
    const double A = Area_For_16mm(2000, 1000, 10, 40);
    Crack_Record r = Tie(&s.set);
    r.iterate = 1;
    r.symmetric = 1;
    long alive = Section_Check_Contexts_Alive();
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_GE(r.ds_a, 16 - 1e-6);
    EXPECT_GE(r.As_a, A - 0.01);
    EXPECT_LE(r.As_a, 1.1 * A);
    EXPECT_EQ(r.As_a, r.As_b);
    // iterate 2: exactly one raising, r = 16/11.7 = 1.367 > 1.21 in the first pass: 1.1.
    r = Tie(&s.set);
    r.iterate = 2;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_NEAR(r.As_a, 11, 1e-9);
    EXPECT_NEAR(r.As_b, 11, 1e-9);
}

TEST(CrackWidth, EdgeCases) {
    SectSet s;
    // Nothing acts: only the minimum reinforcement, As kept.
    Crack_Record r = Tie(&s.set);
    r.N = 0;
    r.min_load_kind = 0;
    r.h = 30;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_EQ(r.As_a, 10);
    EXPECT_GT(r.min_As[0], 0);
    EXPECT_EQ(r.sigma_a, 0);
    // Bending without reinforcement and without concrete tension: the tensioned face A starts
    // with 0.1 cm²; in check mode no state is found with so little.
    r = Tie(&s.set);
    r.N = 0;
    r.M = 30;
    r.h = 30;
    r.As_a = r.As_b = 0;
    r.method = CRACK_STEEL_STRAIN;
    r.ds_a = r.ds_b = 2.0;
    EXPECT_EQ(CrackWidthCheck(&r), 1);
    EXPECT_EQ(r.As_a, -1.0);
    // Method 0 with raising: the strain of face A comes down to 2 per mille.
    r = Tie(&s.set);
    r.N = 0;
    r.M = 30;
    r.h = 30;
    r.As_a = r.As_b = 0;
    r.method = CRACK_STEEL_STRAIN;
    r.ds_a = r.ds_b = 2.0;
    r.iterate = 1;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_LE(r.ds_a, 2.0 + 1e-6);
    EXPECT_GT(r.As_a, 0.1);
    EXPECT_EQ(r.As_b, 0);
    // Glass fibre with limit diameters; circles; no material set; NaN: -1, no crash.
    s.steels[0].classIndex = 5;
    r = Tie(&s.set);
    r.method = RISS_LIMIT_DIAMETER;
    EXPECT_EQ(CrackWidthCheck(&r), 1);
    EXPECT_EQ(r.As_a, -1);
    s.steels[0].classIndex = 4;
    r = Tie(&s.set);
    r.kind = 3;
    r.h = 5; // radius not beyond the bar distance d1_a = 5
    EXPECT_EQ(CrackWidthCheck(&r), 1);
    EXPECT_EQ(r.As_a, -1);
    r = Tie(&s.set);
    r.kind = 3;
    r.h = 0;
    EXPECT_EQ(CrackWidthCheck(&r), 1);
    EXPECT_EQ(r.As_a, -1);
    r = Tie(nullptr);
    EXPECT_EQ(CrackWidthCheck(&r), 1);
    r = Tie(&s.set);
    r.M = std::nan("");
    EXPECT_EQ(CrackWidthCheck(&r), 1);
    EXPECT_EQ(CrackWidthCheck(nullptr), 1);
}

// A minimum reinforcement the check cannot determine keeps its code in face A; every other
// minimum value is 0. EN 1992-1-1 Table 7.2N at w_k = 0.3 mm ends at 32 mm (sigma_s 160), so a
// 50 mm bar (phi* = 50 x 2.9/2.9, centric tension: k_c k A_ct/A_c,eff = 1) has no steel stress:
// -6. Glass-fibre bars with the limit-diameter method for the minimum: -1. The 16 mm bar of the
// same tie gives k_c k f_ct,eff A_ct/sigma_s = 1 x 1 x 2.9 x (100 x 20/2)/240 per face
// (Table 7.2N: 240 MN/m² at 16 mm).
TEST(CrackWidth, FailedMinimumKeepsItsCode) {
    struct Case {
        double diameter;
        int steelClass;
        double code; // 0: a minimum is determined
    };
    const Case cases[] = {{50, 4, -6.0}, {16, 5, -1.0}, {16, 4, 0.0}};
    for (const Case& c : cases) {
        SectSet s;
        s.steels[0].classIndex = c.steelClass;
        Crack_Record r = Tie(&s.set);
        r.N = 0;
        r.N_restraint = 1000 * 0.2 * 2.9; // centric restraint: sigma_N = f_ctm
        r.min_load_kind = 1;
        r.ds_a = r.ds_b = c.diameter;
        ASSERT_EQ(CrackWidthCheck(&r), 0) << c.diameter << " " << c.steelClass;
        EXPECT_EQ(r.As_a, 10);
        if (c.code < 0) {
            EXPECT_EQ(r.min_As[0], c.code) << c.diameter << " " << c.steelClass;
            EXPECT_EQ(r.min_As[1], 0);
            EXPECT_EQ(r.min_fct_out, 0);
            EXPECT_EQ(r.min_k_out, 0);
            EXPECT_EQ(r.min_Act[0], 0);
            EXPECT_EQ(r.min_sigma[0], 0);
        } else {
            EXPECT_NEAR(r.min_As[0], 1000 * 2.9 / 240, 1e-6);
            EXPECT_NEAR(r.min_As[1], 1000 * 2.9 / 240, 1e-6);
            EXPECT_NEAR(r.min_fct_out, 2.9, 1e-12);
        }
    }
    // A failed crack check keeps the minimum's code beside its own.
    SectSet s;
    Crack_Record r = Tie(&s.set);
    r.N_restraint = 1000 * 0.2 * 2.9;
    r.min_load_kind = 1;
    r.ds_a = r.ds_b = 50;
    r.As_a = r.As_b = 1000;
    EXPECT_EQ(CrackWidthCheck(&r), 1);
    EXPECT_EQ(r.As_a, -2.0);
    EXPECT_EQ(r.min_As[0], -6.0);
    EXPECT_EQ(r.min_fct_out, 0);
}

// Table 7.2N, row w_k = 0.3 mm, read at sigma_s (450 ... 30 MN/m², linear between columns).
double Table_72N_03(double sigma) {
    static const double s[12] = {450, 400, 360, 320, 280, 240, 200, 160, 120, 90, 60, 30};
    static const double phi[12] = {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40};
    for (int c = 1; c < 12; ++c)
        if (sigma >= s[c]) return phi[c] + (phi[c - 1] - phi[c]) * (sigma - s[c]) / (s[c - 1] - s[c]);
    return 40;
}

TEST(CrackWidth, LimitDiameterMethodOfTheEurocode) {
    // Tie, method 1, recommended values: sigma_s = 200 on the row w = 0.3 gives phi* = 25; in
    // tension (7.7N) phi_s = phi* (f_ct,eff / 2.9) h_cr / (8 (h - d)) = 25 x 2.9/2.9 x 20 / 40.
    SectSet s;
    Crack_Record r = Tie(&s.set);
    r.method = RISS_LIMIT_DIAMETER;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_NEAR(r.ds_a, 25 * 20.0 / 40.0, 1e-6);
    // 4.7 + 4.7 cm²: sigma_s = 4000/9.4 = 425.5 between 400 (6 mm) and 450 (5 mm) on w = 0.3.
    r = Tie(&s.set);
    r.method = RISS_LIMIT_DIAMETER;
    r.As_a = r.As_b = 4.7;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    const double sigma = 4000 / 9.4;
    EXPECT_NEAR(r.sigma_a, sigma, 0.01);
    EXPECT_NEAR(r.ds_a, (5 + (450 - sigma) / 50) * 0.5, 1e-3);
    // German annex: phi* = 0.174 E_s 100 w / sigma² = 3.48e6 x 0.3/200² = 26.1 at 200 MN/m², not
    // modified under load.
    SectSet g;
    g.annex.annex_kind = 1;
    r = Tie(&g.set);
    r.method = RISS_LIMIT_DIAMETER;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_NEAR(r.ds_a, 0.174 * 200000 * 100 * 0.3 / (200.0 * 200.0), 1e-6);
}

// A bent slab 100 x 20 (d1 = 3 cm, 6 cm² at the bottom) under M = 30 kNm, with part of the
// section compressed, takes (7.6N): phi_s = phi* (f_ct,eff / 2.9) k_c h_cr / (2 (h - d)). Without
// a normal force k_c = 0.4 and h_cr = h/2 = 10 cm: the factor 0.4 x 10 / 6. Under N = -200 kN
// (sigma_c = 1 MN/m² compression) k_c = 0.4 (1 - 1 / (1.5 x 2.9)) by (7.2), and the uncracked
// section's stresses -1 -/+ 4.5 MN/m² at the edges leave h_cr = 20 x 3.5 / 9 at the bottom.
TEST(CrackWidth, LimitDiameterOfABentSlabByTheEurocode) {
    SectSet s;
    struct Case {
        double N, kc, hcr;
    } cases[] = {{0, 0.4, 10}, {-200, 0.4 * (1 - 1 / (1.5 * 2.9)), 20 * 3.5 / 9}};
    // The slab under N and M, 6 cm� at the bottom, phi 10, w = 0.3, limit diameters.
    auto slab = [&s](double N, double M) {
        Crack_Record r;
        Reset_Crack_Record(&r);
        r.N = N, r.M = M;
        r.b = 100, r.h = 20, r.d1_a = r.d1_b = 3, r.c_a = r.c_b = 2.5;
        r.norm = &s.set;
        r.method = RISS_LIMIT_DIAMETER;
        r.min_load_kind = 2;
        r.kzt = r.kzt0 = 1;
        r.w_a = r.w_b = 0.3;
        r.As_a = 6;
        r.ds_a = r.ds_b = 10;
        return r;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.N);
        Crack_Record r = slab(k.N, 30);
        r.iterate = 0;
        ASSERT_EQ(CrackWidthCheck(&r), 0);
        ASSERT_GT(r.sigma_a, 100);
        ASSERT_LT(r.sigma_a, 450);
        EXPECT_NEAR(r.ds_a, Table_72N_03(r.sigma_a) * 2.9 / 2.9 * k.kc * k.hcr / (2 * 3), 1e-6);
        EXPECT_EQ(r.As_a, 6);
    }
    // N = -900 kN: sigma_c = 4.5 MN/m² >= 1.5 x 2.9 leaves k_c = 0 while M = 60 kNm still
    // stretches the bottom (-4.5 + 9): no diameter is admitted, the check fails with -6 at once.
    Crack_Record r = slab(-900, 60);
    EXPECT_EQ(CrackWidthCheck(&r), 1);
    EXPECT_EQ(r.As_a, -6.0);
    EXPECT_EQ(r.ds_a, 0);
    EXPECT_EQ(r.sigma_a, 0);
}

TEST(CrackWidth, SlabDesignedFromNoReinforcement) {
    // Slab 100 x 30 under M = 50 kNm, phi 12, w = 0.3, direct method, from As = 0: face A grows
    // until its limit diameter reaches 12 mm, face B stays empty.
    SectSet s;
    Crack_Record r;
    Reset_Crack_Record(&r);
    r.M = 50;
    r.b = 100, r.h = 30, r.d1_a = r.d1_b = 5, r.c_a = r.c_b = 3;
    r.norm = &s.set;
    r.method = RISS_DIRECT;
    r.min_load_kind = 2;
    r.kzt = r.kzt0 = 1;
    r.w_a = r.w_b = 0.3;
    r.ds_a = r.ds_b = 12;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_GE(r.ds_a, 12 - 1e-6);
    EXPECT_GT(r.As_a, 5);
    EXPECT_EQ(r.As_b, 0);
    EXPECT_LE(r.w_calc_a, 0.3 + 1e-6);
}

// The direct method of a plate takes its effective tension area at most h_t/3 deep (recommended
// values), h_t the tensile zone of the uncracked section on the stretched face: slab 100 x 20
// under N = -100 kN (sigma_N = -0.5 MN/m²) and M = -30 kNm, sigma = -0.5 + 4.5 at the top and
// -0.5 - 4.5 at the bottom edge, so h_t = 20 x 4 / 9 = 8.89 cm at the top; the sagging moment of
// the same size stretches the bottom the same depth.
TEST(CrackWidth, PlateTensionDepthOfEitherFace) {
    SectSet s;
    const double ht = 20 * 4.0 / 9.0;
    for (double M : {-30.0, 30.0}) {
        SCOPED_TRACE(M);
        Crack_Record r;
        Reset_Crack_Record(&r);
        r.N = -100, r.M = M;
        r.b = 100, r.h = 20, r.d1_a = r.d1_b = 3, r.c_a = r.c_b = 2.5;
        r.norm = &s.set;
        r.method = RISS_DIRECT;
        r.min_load_kind = 2;
        r.k_height_only = 1;
        r.kzt = r.kzt0 = 1;
        r.w_a = r.w_b = 0.3;
        r.As_a = r.As_b = 5;
        r.ds_a = r.ds_b = 10;
        r.iterate = 0;
        ASSERT_EQ(CrackWidthCheck(&r), 0);
        const double stretched = M < 0 ? r.Aceff_b : r.Aceff_a, other = M < 0 ? r.Aceff_a : r.Aceff_b;
        EXPECT_NEAR(stretched, 100 * ht / 3, 1e-6);
        EXPECT_EQ(other, 0);
        EXPECT_GT(M < 0 ? r.sigma_b : r.sigma_a, 100);
    }
}

} // namespace

// Circle of radius 30 cm under N = 500 kN on a ring of 20 cm² at d1 = 5 cm, c = 3 cm, phi 16.
Crack_Record Column(const Material_Set* set) {
    Crack_Record r = Tie(set);
    r.kind = 3;
    r.h = 30;
    r.b = 0;
    r.N = 500;
    r.As_a = 20;
    r.As_b = 0;
    return r;
}

TEST(CrackWidth, CircleInTension) {
    // Every bar of the ring carries N/As = 250 N/mm². delta = 25/30, u = 2.5 (1 - delta),
    // A_c,eff = pi r^2 (2 - u) u, rho = 20/A_c,eff = 0.01072; 250 - 0.4 x 2.9 (1/rho + 6.06)
    // = 135 < 0.6 x 250: the bound governs; k2' = 1 (both edges stretched alike).
    SectSet s;
    Crack_Record r = Column(&s.set);
    long alive = Section_Check_Contexts_Alive();
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_NEAR(r.sigma_a, 250, 0.05);
    EXPECT_EQ(r.sigma_b, 0);
    const double u = 2.5 * (1 - 25.0 / 30), aceff = M_PI * 900 * (2 - u) * u;
    EXPECT_NEAR(r.Aceff_a, aceff, 1e-6);
    EXPECT_NEAR(r.Aceff_a, 1865.3, 0.1);
    const double rho = 20 / aceff;
    EXPECT_NEAR(r.eps_diff_a, 0.6 * 250 / 200000 * 1000, 1e-4);
    const double sr = 3.4 * 30 + 0.8 * 1.0 * 0.425 * 16 / rho;
    EXPECT_NEAR(r.srmax_a, sr, 0.05);
    EXPECT_NEAR(r.srmax_a, 609.4, 0.5);
    EXPECT_NEAR(r.w_calc_a, sr * 0.00075, 1e-4);
    EXPECT_NEAR(r.w_calc_a, 0.457, 0.001);
    const double ds = (0.3 * 200000 / 150 - 102) * rho / (0.425 * 0.8);
    EXPECT_NEAR(r.ds_a, ds, 0.01);
    EXPECT_EQ(r.As_a, 20);

    // Design: the ring grows until the limit diameter reaches 16 mm; hand bisection on A.
    const double lo = Area_For_16mm(5000, aceff, 20, 100);
    r = Column(&s.set);
    r.iterate = 1;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_GE(r.ds_a, 16 - 1e-6);
    EXPECT_GE(r.As_a, lo - 0.01);
    EXPECT_LE(r.As_a, 1.1 * lo);
    EXPECT_EQ(r.As_b, 0);
}

TEST(CrackWidth, CircleFromNothingAndItsMinimumReinforcement) {
    // A bare ring under tension starts with whole steps of 1 cm²; the minimum reinforcement
    // of the ring is the sum of both faces of the square of equal area.
    SectSet s;
    Crack_Record r = Column(&s.set);
    r.As_a = 0;
    r.iterate = 1;
    r.min_load_kind = 0;
    long alive = Section_Check_Contexts_Alive();
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_EQ(Section_Check_Contexts_Alive(), alive);
    EXPECT_GE(r.As_a, 1.0);
    EXPECT_GE(r.ds_a, 16 - 1e-6);
    EXPECT_GT(r.min_As[0], 0);
    EXPECT_EQ(r.min_As[1], 0);
    // The same minimum through the rectangle of width and height sqrt(pi) r, both faces.
    Riss_Record q;
    Reset_Riss_Record(&q);
    const double w = std::sqrt(M_PI) * 30;
    double as[2], act[2], kc[2], aceff[2], mcr[2], sig[2];
    double bars[2] = {16, 16}, covers[2] = {3, 3};
    q.kind = 0, q.layers = 2, q.method = RISS_LIMIT_DIAMETER, q.load_kind = 0;
    q.N = 0, q.bar_diameters = bars, q.covers = covers, q.w_a = q.w_b = 0.3, q.kzt = 1;
    q.d1_0 = q.d1_1 = q.d1_2 = q.d1_3 = 5;
    q.b = q.h = q.h_total = w, q.A = w * w, q.I = w * w * w * w / 12, q.zs = w / 2, q.a_web = 15;
    q.norm = &s.set;
    q.as_out = as, q.act_out = act, q.kc_out = kc, q.aceff_out = aceff, q.mcr_out = mcr, q.sigma_out = sig;
    Calc_Riss_Mindestbewehrung(&q);
    EXPECT_NEAR(r.min_As[0], as[0] + as[1], 1e-9);
}

TEST(CrackWidth, CircleUnderEccentricTension) {
    // N = 500 kN, M = 30 kNm on the ring (rho = 25 cm, 20 cm²) with every bar stretched:
    // eps at the centre N/(Es As) = 1.25 per mille, curvature 2M/(Es As rho²) = 2.4/m, edges
    // 1.25 -/+ 0.72 per mille. Weighted by the depth z of each bar, the mean strain is
    // eps_c + kappa rho²/(2 r), i.e. sigma = N/As + M/(As r) = 250 + 50 = 300 N/mm².
    SectSet s;
    Crack_Record r = Column(&s.set);
    r.M = 30;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_NEAR(r.eps_1, 0.53, 0.002);
    EXPECT_NEAR(r.eps_2, 1.97, 0.002);
    EXPECT_NEAR(r.sigma_a, 300, 0.2);
    // Both edges stretched: the tension area of the ring, k2' = (0.53 + 1.97)/(2 x 1.97).
    const double u = 2.5 * (1 - 25.0 / 30), rho = 20 / (M_PI * 900 * (2 - u) * u);
    const double k2 = (0.53 + 1.97) / (2 * 1.97);
    EXPECT_NEAR(r.srmax_a, 102 + 0.8 * 0.425 * k2 * 16 / rho, 0.5);
    // 300 - 0.4 x 2.9 (1/rho + 6.06) = 184.8 lies above 0.6 x 300: the stress term governs.
    EXPECT_NEAR(r.eps_diff_a, (300 - 0.4 * 2.9 * (1 / rho + 200000 / 33000.0)) / 200, 2e-3);
    EXPECT_NEAR(r.eps_diff_a, 0.924, 2e-3);
    // Moment of the other sign: the same stress from the top side.
    r = Column(&s.set);
    r.M = -30;
    ASSERT_EQ(CrackWidthCheck(&r), 0);
    EXPECT_NEAR(r.eps_2, 0.53, 0.002);
    EXPECT_NEAR(r.sigma_a, 300, 0.2);
}
