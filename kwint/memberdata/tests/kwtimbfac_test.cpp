// Section values and stability factors of timber members, each against the closed forms of
// EN 1995-1-1 (6.3.2, 6.3.3, 3.2, 3.3, 6.1.7) and DIN 1052:2008 worked out in the comments.
#include <gtest/gtest.h>

#include <cmath>

#include "kwint/memberdata/kwtimbfac.h"
#include "kwint/memberdata/tests/timber_fixture.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/members/qimport.h"

using timbertest::Rect;

namespace {

TEST(TimberSectionValues, RectangleRoundAndGivenValues) {
    // 10 x 20 (h x b): A = 0.02 m², I1 = b h³/12 = 0.2 x 0.001/12, I2 = h b³/12 = 0.1 x 0.008/12.
    Frame_Section s = Rect(10, 20);
    EXPECT_NEAR(Get_Timber_Section_Property(&s, 0), 0.02, 1e-15);
    EXPECT_NEAR(Get_Timber_Section_Property(&s, 1), 1.6666667e-5, 1e-12);
    EXPECT_NEAR(Get_Timber_Section_Property(&s, 2), 6.6666667e-5, 1e-12);
    EXPECT_EQ(Get_Timber_Section_Property(&s, 3), 0.0);
    // Haunched 10 -> 30: the means, h 20.
    s.haunched = 1, s.end[0] = 30;
    EXPECT_NEAR(Get_Timber_Section_Property(&s, 1), 0.2 * 0.008 / 12, 1e-15);
    // Round, diameter 20: r = 0.1 m, A = pi r², I = pi r⁴/4.
    Frame_Section r = Rect(20, 0);
    r.timber_shape = 3;
    EXPECT_NEAR(Get_Timber_Section_Property(&r, 0), M_PI * 0.01, 1e-10);
    EXPECT_NEAR(Get_Timber_Section_Property(&r, 2), M_PI * 1e-4 / 4, 1e-12);
    // Given values: A 100 cm², I 5000 cm⁴.
    Frame_Section v = Rect(0, 0);
    v.section_source = 3, v.start[9] = 100, v.start[10] = 5000;
    EXPECT_NEAR(Get_Timber_Section_Property(&v, 0), 0.01, 1e-15);
    EXPECT_NEAR(Get_Timber_Section_Property(&v, 2), 5e-5, 1e-15);
    // An imported section without text and a profile have none.
    v.section_source = 2;
    EXPECT_EQ(Get_Timber_Section_Property(&v, 0), 0.0);
    v.section_source = 0;
    EXPECT_EQ(Get_Timber_Section_Property(&v, 1), 0.0);
}

// A thick-walled imported section gives its values from the lines after "VALUES" (cm², cm⁴).
TEST(TimberSectionValues, ImportedSectionFromItsText) {
    char text[] = "Q7 SECTION\n.A__ 1.0\nVALUES\n.A__ 150.0\n.I11 8000.0\n.I22 2000.0\n";
    QImport q{};
    q.kind = 2, q.text = text;
    Frame_Section s = Rect(0, 0);
    s.section_source = 2, s.imported = &q;
    EXPECT_NEAR(Get_Timber_Section_Property(&s, 0), 0.015, 1e-15);
    EXPECT_NEAR(Get_Timber_Section_Property(&s, 1), 8e-5, 1e-15);
    EXPECT_NEAR(Get_Timber_Section_Property(&s, 2), 2e-5, 1e-15);
    q.kind = 1; // thin-walled: no values
    EXPECT_EQ(Get_Timber_Section_Property(&s, 0), 0.0);
}

// Steiner about the centroid, worked from the bottom edge: I = sum(I_own + A_k z_k²) - A z_s².
TEST(TimberSectionValues, TAndISectionsBySteiner) {
    Frame_Section t = Rect(30, 20);
    t.timber_shape = 1, t.start[2] = 10, t.start[6] = 5; // web 10 wide, flange 20 x 5 on top
    // Parts in m: flange 0.2 x 0.05 at z 0.275, web 0.1 x 0.25 at z 0.125.
    const double Af = 0.01, Aw = 0.025, A = Af + Aw;
    const double zs = (Af * 0.275 + Aw * 0.125) / A;
    const double Ibottom = 0.2 * std::pow(0.05, 3) / 12 + Af * 0.275 * 0.275 + 0.1 * std::pow(0.25, 3) / 12 + Aw * 0.125 * 0.125;
    EXPECT_NEAR(Get_Timber_Section_Property(&t, 0), A, 1e-15);
    EXPECT_NEAR(Get_Timber_Section_Property(&t, 1), Ibottom - A * zs * zs, 1e-12);
    EXPECT_NEAR(Get_Timber_Section_Property(&t, 2), 0.05 * 0.008 / 12 + 0.25 * 0.001 / 12, 1e-14);
    // I: top flange 20 x 4, web 8 wide, bottom flange 16 x 6, depth 40.
    Frame_Section i = Rect(40, 20);
    i.timber_shape = 2, i.start[6] = 4, i.start[7] = 6, i.start[8] = 8, i.start[2] = 16;
    const double a1 = 0.2 * 0.04, a2 = 0.08 * 0.30, a3 = 0.16 * 0.06, Ai = a1 + a2 + a3;
    const double z1 = 0.38, z2 = 0.21, z3 = 0.03, zi = (a1 * z1 + a2 * z2 + a3 * z3) / Ai;
    const double Ib = 0.2 * std::pow(0.04, 3) / 12 + a1 * z1 * z1 + 0.08 * std::pow(0.3, 3) / 12 + a2 * z2 * z2 +
                      0.16 * std::pow(0.06, 3) / 12 + a3 * z3 * z3;
    EXPECT_NEAR(Get_Timber_Section_Property(&i, 0), Ai, 1e-15);
    EXPECT_NEAR(Get_Timber_Section_Property(&i, 1), Ib - Ai * zi * zi, 1e-12);
}

TEST(TimberSectionValues, TorsionConstantOfRectangles) {
    EXPECT_NEAR(Torsion_Constant_Rectangle(10, 10), 1400, 1e-9); // 0.14 x 10 x 10³
    // Ratio 2.5 halfway between 2 (0.229) and 3 (0.263): 0.246.
    EXPECT_NEAR(Torsion_Constant_Rectangle(4, 10), 0.246 * 10 * 64, 1e-9);
    EXPECT_NEAR(Torsion_Constant_Rectangle(1, 5000), 0.333 * 5000, 1e-9); // ratio beyond 1000
}

TEST(TimberStability, EffectiveLengthsFollowTheirBasis) {
    Set_Frame_Member_Lengths(4, 0, 0);
    EXPECT_NEAR(Timber_Lef_Ec5(0.7, 1, 9), 2.8, 1e-15);
    EXPECT_NEAR(Timber_Lef_Din2008(0.7, 2, 9), 2.8, 1e-15); // chain 0: the member length
    Set_Frame_Member_Lengths(4, 10, 2);
    EXPECT_NEAR(Timber_Lef_Ec5(0.5, 2, 9), 5, 1e-15);
    EXPECT_NEAR(Timber_Lef_Din2008(2, 3, 1.5), 3, 1e-15);
}

// EN 1995-1-1 (6.21) to (6.29): lambda_rel = l_ef/(pi i) sqrt(fc,0,k/E0,05), k = 0.5 (1 +
// beta_c (lambda_rel - 0.3) + lambda_rel²), k_c = 1/(k + sqrt(k² - lambda_rel²)).
TEST(TimberStability, BucklingFactors) {
    // C24 10 x 10, l_ef 3 m: i = 0.1/sqrt(12), lambda_rel = 3/(pi 0.028868) sqrt(21/7333.33) = 1.7702;
    // k = 2.21376, k_c = 0.2822.
    Frame_Section s = Rect(10, 10);
    const double l = 3 / (M_PI * 0.1 / std::sqrt(12.0)) * std::sqrt(21 / (11000 * 2.0 / 3));
    EXPECT_NEAR(l, 1.7702, 5e-5);
    const double k = 0.5 * (1 + 0.2 * (l - 0.3) + l * l), kc = 1 / (k + std::sqrt(k * k - l * l));
    EXPECT_NEAR(kc, 0.2822, 5e-5);
    EXPECT_NEAR(Timber_Kc_Ec5(&s, 1, 0, 3, 21, 11000 * 2.0 / 3), kc, 1e-9);
    EXPECT_NEAR(Timber_Kc_Din2008(&s, 2, 0, 3, 21, 11000 * 2.0 / 3), kc, 1e-9);
    // GL24h of BSH (EC): E0,05 = 5/6 x 11500, fc,0,k 24, beta_c 0.1: lambda_rel 1.6554, k_c 0.3395.
    EXPECT_NEAR(Timber_Kc_Ec5(&s, 1, 3, 3, 24, 11500 * 5.0 / 6), 0.3395, 5e-5);
    // Stocky: lambda_rel below 0.3 gives exactly 1.
    EXPECT_EQ(Timber_Kc_Ec5(&s, 1, 0, 0.2, 21, 7333.33), 1.0);
    EXPECT_EQ(Timber_Kc_From_Lambda(0.1, 2), 1.0);
    // No area: 0.
    Frame_Section z = Rect(0, 10);
    EXPECT_EQ(Timber_Kc_Ec5(&z, 1, 0, 3, 21, 7333.33), 0.0);
}

TEST(TimberStability, LateralTorsionalBuckling) {
    // C24 10 x 40 (b x h), l_ef 6 m. EN 1995-1-1 (6.31) to (6.34) with the torsion constant of
    // the rectangle: Iz = 0.4 x 0.1³/12, It = 0.281 x 0.4 x 0.1³ (ratio 4), Wy = 0.1 x 0.4²/6;
    // sigma_m,crit = pi sqrt(E0,05 Iz G05 It)/(l_ef Wy) = 22.07 N/mm², lambda_rel,m = sqrt(24/22.07)
    // = 1.043, k_crit = 1.56 - 0.75 x 1.043 = 0.778.
    Frame_Section s = Rect(40, 10);
    const double E = 11000 * 2.0 / 3, G = 690 * 2.0 / 3;
    const double Iz = 0.4 * 1e-3 / 12, It = 0.281 * 0.4 * 1e-3, Wy = 0.1 * 0.16 / 6;
    const double sigma = M_PI * std::sqrt(E * Iz * G * It) / (6 * Wy);
    EXPECT_NEAR(sigma, 22.07, 0.005);
    EXPECT_NEAR(std::sqrt(24 / sigma), 1.043, 5e-4);
    EXPECT_NEAR(Timber_Kcrit_Ec5(&s, 0, 6, 24, E, G), 1.56 - 0.75 * std::sqrt(24 / sigma), 1e-9);
    EXPECT_NEAR(Timber_Kcrit_Ec5(&s, 0, 6, 24, E, G), 0.778, 5e-4);
    // DIN 1052:2008: lambda_rel,m = sqrt(l_ef h/(pi b²)) sqrt(fm,k/sqrt(E0,05 G05)) = 0.999, k_m 0.811.
    const double ld = std::sqrt(6 * 0.4 / (M_PI * 0.01)) * std::sqrt(24 / std::sqrt(E * G));
    EXPECT_NEAR(ld, 0.999, 5e-4);
    EXPECT_NEAR(Timber_Km_Din2008(&s, 6, 24, E, G), 1.56 - 0.75 * ld, 1e-9);
    EXPECT_NEAR(Timber_Km_Din2008(&s, 6, 24, E, G), 0.811, 5e-4);
    // The three ranges.
    EXPECT_EQ(Timber_Ltb_From_Lambda(0.75), 1.0);
    EXPECT_NEAR(Timber_Ltb_From_Lambda(1.0), 0.81, 1e-12);
    EXPECT_NEAR(Timber_Ltb_From_Lambda(2.0), 0.25, 1e-12);
    // Glulam takes the annex's factor under the root: f = 1.4 raises sigma_m,crit by sqrt(1.4).
    EC5_Record* nad = Get_NAD_EC5();
    const double keep = nad->buckling_factor;
    nad->buckling_factor = 1.4;
    const double lg = std::sqrt(24 / (sigma * std::sqrt(1.4)));
    EXPECT_NEAR(Timber_Kcrit_Ec5(&s, 2, 6, 24, E, G), 1.56 - 0.75 * lg, 1e-9);
    EXPECT_NEAR(Timber_Kcrit_Ec5(&s, 0, 6, 24, E, G), 0.778, 5e-4);
    nad->buckling_factor = keep;
    Frame_Section flat = Rect(40, 0);
    EXPECT_EQ(Timber_Kcrit_Ec5(&flat, 0, 6, 24, E, G), 0.0);
    EXPECT_EQ(Timber_Km_Din2008(&flat, 6, 24, E, G), 0.0);
}

TEST(TimberStability, SizeShapeAndCrackFactors) {
    EC5_Record* nad = Get_NAD_EC5();
    const EC5_Record keep = *nad;
    nad->kcr_choice = 2, nad->kshape_coefficient = 0.15, nad->kshape_maximum = 2.0;
    double shape = 0, kh = 0, khw = 0, kcr = 0;
    // EN 1995-1-1 3.2: k_h = (150/h)^0.2 at most 1.3 for solid timber below 150 mm.
    struct Case {
        double h, b, kh;
    } cases[] = {{12, 20, std::pow(150.0 / 120, 0.2)}, {5, 20, std::pow(3.0, 0.2)}, {2, 20, 1.3}, {16, 20, 1.0}};
    for (const Case& c : cases) {
        Frame_Section s = Rect(c.h, c.b);
        Timber_Kh_Factors_Ec5(&s, -1, -1, &shape, &kh, &khw, &kcr);
        EXPECT_NEAR(kh, c.kh, 1e-12) << c.h;
        EXPECT_EQ(khw, 1.0);
    }
    EXPECT_NEAR(std::pow(150.0 / 120, 0.2), 1.0456, 5e-5);
    EXPECT_NEAR(std::pow(3.0, 0.2), 1.2457, 5e-5);
    // k_shape = 1 + 0.15 h/b (the larger ratio), at most 2.0; k_cr = 2.0/fv,k of C24 (EC5 4.0).
    Frame_Section s = Rect(40, 10);
    Timber_Kh_Factors_Ec5(&s, -1, -1, &shape, &kh, &khw, &kcr);
    EXPECT_NEAR(shape, 1.6, 1e-12);
    EXPECT_NEAR(kcr, 0.5, 1e-12);
    EXPECT_NEAR(khw, std::pow(1.5, 0.2), 1e-12); // width 100 mm
    s = Rect(10, 100);
    Timber_Kh_Factors_Ec5(&s, -1, -1, &shape, &kh, &khw, &kcr);
    EXPECT_EQ(shape, 2.0);
    // Glulam (BSH (EC) GL24h, fv,k 3.5): k_cr = 2.5/3.5 = 0.714; k_h (600/h)^0.1 up to 1.1.
    s = Rect(30, 10, 3, 2);
    Timber_Kh_Factors_Ec5(&s, -1, -1, &shape, &kh, &khw, &kcr);
    EXPECT_NEAR(kcr, 2.5 / 3.5, 1e-12);
    EXPECT_NEAR(kcr, 0.714, 5e-4);
    EXPECT_NEAR(kh, std::pow(2.0, 0.1), 1e-12);
    EXPECT_NEAR(khw, 1.1, 1e-12);
    // Haunched: k_shape the smaller of both ends, k_h from the larger depth.
    s = Rect(20, 10);
    s.haunched = 1, s.end[0] = 12;
    Timber_Kh_Factors_Ec5(&s, -1, -1, &shape, &kh, &khw, &kcr);
    EXPECT_NEAR(shape, 1.18, 1e-12);
    EXPECT_EQ(kh, 1.0);
    // Round 1.2, T 1.0, hardwood k_cr 0.67; rule 1 the annex's value; a rectangle of zero width
    // keeps k_shape and k_h at 1.
    s.haunched = 0, s.timber_shape = 3;
    Timber_Kh_Factors_Ec5(&s, 1, 0, &shape, &kh, &khw, &kcr);
    EXPECT_EQ(shape, 1.2);
    EXPECT_EQ(kcr, 0.67);
    s.timber_shape = 1;
    Timber_Kh_Factors_Ec5(&s, -1, -1, &shape, &kh, &khw, &kcr);
    EXPECT_EQ(shape, 1.0);
    EXPECT_EQ(kh, 1.0);
    nad->kcr_choice = 1, nad->kcr_solid = 0.67;
    s = Rect(20, 0);
    Timber_Kh_Factors_Ec5(&s, -1, -1, &shape, &kh, &khw, &kcr);
    EXPECT_EQ(kcr, 0.67);
    EXPECT_EQ(shape, 1.0);
    *nad = keep;
}

} // namespace
