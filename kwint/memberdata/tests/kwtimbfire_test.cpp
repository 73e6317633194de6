// Fire values of timber members: residual sections, the modification factors of EN 1995-1-2
// 4.2.3 and DIN 4102-22 worked by hand, the blend below 20 minutes, k_fi of laminated veneer
// lumber, burnt and exhausted sections, and the factors against the design module's fire
// strengths.
#include <gtest/gtest.h>

#include <cmath>

#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbfac.h"
#include "kwint/memberdata/kwtimbfire.h"
#include "kwint/memberdata/tests/timber_fixture.h"
#include "vemoextr/members/timberred.h"

using timbertest::Rect;

namespace {

// Softwood 20 x 10, 30 min, four sides: d = 0.08 x 30 = 2.4, residual 15.2 x 5.2, p = 0.408 m,
// A_r = 0.007904 m², p/A_r = 51.62; DIN k_mod,fi,m = 1 - 51.62/225 = 0.7706, EC5 1 - 51.62/200 = 0.7419.
TEST(TimberFire, ReducedPropertiesOfASoftwoodBeam) {
    Frame_Section s = Rect(20, 10);
    Refresh_Timber_Din_Record(&s);
    Refresh_Timber_Ec5_Record(&s);
    Timber_Fire_Values d, e;
    Timber_Fire_Din(&s, 1, 20, 10, &d);
    Timber_Fire_Ec5(&s, 1, 20, 10, &e);
    for (const Timber_Fire_Values* v : {&d, &e}) {
        EXPECT_NEAR(v->d, 2.4, 1e-12);
        EXPECT_NEAR(v->h_r, 15.2, 1e-12);
        EXPECT_NEAR(v->b_r, 5.2, 1e-12);
        EXPECT_NEAR(v->p, 0.408, 1e-12);
        EXPECT_NEAR(v->A_r, 0.007904, 1e-12);
        EXPECT_NEAR(v->p_over_A, 51.62, 0.005);
        EXPECT_EQ(v->burnt_away, 0);
        EXPECT_EQ(v->strength_exhausted, 0);
    }
    const double r = 0.408 / 0.007904;
    EXPECT_NEAR(d.kmod_m, 1 - r / 225, 1e-12);
    EXPECT_NEAR(d.kmod_m, 0.7706, 5e-5);
    EXPECT_NEAR(d.kmod_c, 1 - r / 125, 1e-12);
    EXPECT_NEAR(d.kmod_t, 1 - r / 333, 1e-12);
    EXPECT_NEAR(e.kmod_m, 0.7419, 5e-5);
    EXPECT_NEAR(e.kmod_t, 1 - r / 330, 1e-12);
    // f_d,fi = k_fi k_mod,fi f_k with k_fi 1.25 for solid timber.
    EXPECT_NEAR(d.f_m_d, 24 * d.kmod_m * 1.25, 1e-12);
    EXPECT_NEAR(e.f_c_0_d, 21 * e.kmod_c * 1.25, 1e-12);
    EXPECT_NEAR(e.f_t_0_d, 14 * e.kmod_t * 1.25, 1e-12); // C24: ft,0,k 14 N/mm2
    // Reduced cross-section: a further 0.7 cm from each heated side, k_mod,fi 1.
    Timber_Fire_Values c;
    Timber_Fire_Ec5(&s, 0, 20, 10, &c);
    EXPECT_NEAR(c.h_i, 15.2 - 1.4, 1e-12);
    EXPECT_NEAR(c.b_i, 5.2 - 1.4, 1e-12);
    EXPECT_EQ(c.kmod_m, 1.0);
    EXPECT_NEAR(c.f_m_d, 24 * 1.25, 1e-12);
}

// EN 1995-1-2 4.2.3(5): below 20 minutes linear between 1 at t = 0 and the factor at 20 minutes,
// whose residual section is charred 0.08 x 20 = 1.6: 16.8 x 6.8, p = 0.472, A_r = 0.011424,
// p/A_r = 41.32; at 10 minutes half way: 0.5 + 0.5 (1 - 41.32/200) = 0.8967, compression
// 0.5 + 0.5 (1 - 41.32/125) = 0.8347, tension 0.5 + 0.5 (1 - 41.32/330) = 0.9374.
TEST(TimberFire, Ec5BelowTwentyMinutesBlendsWithTheTwentyMinuteSection) {
    Frame_Section s = Rect(20, 10);
    Refresh_Timber_Ec5_Record(&s);
    s.ec5.fire_duration = 10;
    Timber_Fire_Values v;
    Timber_Fire_Ec5(&s, 1, 20, 10, &v);
    const double r20 = 0.472 / 0.011424;
    EXPECT_NEAR(r20, 41.32, 0.005);
    EXPECT_NEAR(v.kmod_m, 0.5 + 0.5 * (1 - r20 / 200), 1e-12);
    EXPECT_NEAR(v.kmod_m, 0.8967, 5e-5);
    EXPECT_NEAR(v.kmod_c, 0.8347, 5e-5);
    EXPECT_NEAR(v.kmod_t, 0.9374, 5e-5);
    // The section itself is charred 0.8 cm.
    EXPECT_NEAR(v.h_r, 18.4, 1e-12);
    // The reduced cross-section method takes a = 10 x 0.05 x 0.7 = 0.35 cm.
    Timber_Fire_Ec5(&s, 0, 20, 10, &v);
    EXPECT_NEAR(v.h_i, 18.4 - 0.7, 1e-12);
    // DIN does not blend.
    Refresh_Timber_Din_Record(&s);
    s.din.fire_duration = 10;
    Timber_Fire_Din(&s, 1, 20, 10, &v);
    EXPECT_NEAR(v.kmod_m, 1 - (2 * 18.4 + 2 * 8.4) * 0.01 / (18.4 * 8.4e-4) / 225, 1e-12);
}

TEST(TimberFire, LaminatedVeneerLumberTakesKfi11UnderEc5) {
    for (int kind : {4, 5}) {
        Frame_Section s = Rect(30, 20, kind, 0);
        Refresh_Timber_Ec5_Record(&s);
        Refresh_Timber_Din_Record(&s);
        Timber_Fire_Values e, d;
        Timber_Fire_Ec5(&s, 0, 30, 20, &e);
        Timber_Fire_Din(&s, 0, 30, 20, &d);
        EXPECT_NEAR(e.f_m_d, s.ec5.f_m_k * 1.1, 1e-12) << kind;
        EXPECT_NEAR(d.f_m_d, s.din.f_m_k * 1.15, 1e-12) << kind;
        // EC5 charring rate 0.07 of LVL, DIN 0.08.
        EXPECT_NEAR(e.d, 0.07 * 30, 1e-12);
        EXPECT_NEAR(d.d, 0.08 * 30, 1e-12);
    }
    // Glulam stays at 1.15.
    Frame_Section g = Rect(30, 20, 3, 2);
    Refresh_Timber_Ec5_Record(&g);
    Timber_Fire_Values e;
    Timber_Fire_Ec5(&g, 0, 30, 20, &e);
    EXPECT_NEAR(e.f_m_d, 24 * 1.15, 1e-12);
}

TEST(TimberFire, ExposureAndBurntSections) {
    Frame_Section s = Rect(20, 10);
    Refresh_Timber_Din_Record(&s);
    Timber_Fire_Values v;
    // Top protected: h - d, b - 2d, p = 2 h_r + b_r.
    s.din.fire_exposure = 1;
    Timber_Fire_Din(&s, 1, 20, 10, &v);
    EXPECT_NEAR(v.h_r, 17.6, 1e-12);
    EXPECT_NEAR(v.b_r, 5.2, 1e-12);
    EXPECT_NEAR(v.p, (2 * 17.6 + 5.2) * 0.01, 1e-12);
    s.din.fire_exposure = 4;
    Timber_Fire_Din(&s, 1, 20, 10, &v);
    EXPECT_NEAR(v.h_r, 15.2, 1e-12);
    EXPECT_NEAR(v.b_r, 7.6, 1e-12);
    EXPECT_NEAR(v.p, (2 * 7.6 + 15.2) * 0.01, 1e-12);
    // Four sides, d 6 on a width of 10: burnt away.
    s.din.fire_exposure = 0, s.din.charring_auto = 0, s.din.charring_depth = 6;
    Timber_Fire_Din(&s, 1, 20, 10, &v);
    EXPECT_EQ(v.b_r, 0.0);
    EXPECT_EQ(v.burnt_away, 1);
    // d 5 exactly: no residual width without burnt_away, but A_r 0 gives p/A_r 9999 and the
    // factors 0.
    s.din.charring_depth = 5;
    Timber_Fire_Din(&s, 1, 20, 10, &v);
    EXPECT_EQ(v.b_r, 0.0);
    EXPECT_EQ(v.burnt_away, 0);
    EXPECT_EQ(v.p_over_A, 9999);
    EXPECT_EQ(v.kmod_m, 0.0);
    EXPECT_EQ(v.kmod_c, 0.0);
    EXPECT_EQ(v.strength_exhausted, 1);
    double f[4] = {1, 1, 1, 1};
    for (double d : {5.0, 6.0})
        EXPECT_EQ(Timber_Fire_Factors_Din(0, 0, 1, 0, 0, 20, 10, d, 21, 24, 7333, 460, 3, 3, 3, &f[0], &f[1], &f[2], &f[3]), 1);
}

// Fire buckling with i = 0.2887 w of the residual width and the fire values of strength and
// stiffness, never above the cold factor; switched off exactly 1.
TEST(TimberFire, BucklingAndLateralBucklingInFire) {
    Frame_Section s = Rect(20, 10);
    Refresh_Timber_Din_Record(&s);
    s.din.buckling_n = 1, s.din.l_ef_n = 2, s.din.k_c_z = 1.0;
    Timber_Fire_Values v;
    Timber_Fire_Din(&s, 1, 20, 10, &v);
    const double r = 0.408 / 0.007904, kc = 1 - r / 125, kt = 1 - r / 333;
    const double fc = 21 * kc * 1.25, E = 11000 * 2.0 / 3 * kt * 1.25;
    const double lambda = 2 / (M_PI * 0.052 / std::sqrt(12.0)) * std::sqrt(fc / E);
    EXPECT_NEAR(v.k_c_n, Timber_Kc_From_Lambda(lambda, 0), 1e-9);
    EXPECT_EQ(v.k_c_m, 1.0);
    s.din.k_c_z = 0.1;
    Timber_Fire_Din(&s, 1, 20, 10, &v);
    EXPECT_EQ(v.k_c_n, 0.1);
    // The same through the factors of the calculation record.
    double f[4] = {1.0, 0.9, 0.8, 0.8};
    ASSERT_EQ(Timber_Fire_Factors_Din(0, 0, 1, 0, 1, 20, 10, 2.4, 21, 24, 11000 * 2.0 / 3, 460, 2, 2, 4, &f[0], &f[1],
                                      &f[2], &f[3]),
              0);
    EXPECT_NEAR(f[0], Timber_Kc_From_Lambda(lambda, 0), 1e-9);
    EXPECT_EQ(f[1], 1.0);
    // LTB: h_r 15.2 > b_r 5.2 lowers the first; G_fi of softwood x 2/3 under DIN.
    const double fm = 24 * (1 - r / 225) * 1.25, G = 460 * kt * 1.25 * 2 / 3;
    const double lm = std::sqrt(4 * 0.152 / (3.141592653589 * 0.052 * 0.052)) * std::sqrt(fm / std::sqrt(E * G));
    EXPECT_NEAR(f[2], std::min(0.8, Timber_Ltb_From_Lambda(lm)), 1e-9);
    EXPECT_EQ(f[3], 1.0);
    // Nothing switched on: all 1.
    ASSERT_EQ(Timber_Fire_Factors_Din(0, 0, 0, 0, 0, 20, 10, 2.4, 21, 24, 7333, 460, 2, 2, 4, &f[0], &f[1], &f[2], &f[3]), 0);
    EXPECT_EQ(f[0] + f[1] + f[2] + f[3], 4.0);
    // A buckling check without length keeps its incoming value.
    f[0] = 0.5;
    ASSERT_EQ(Timber_Fire_Factors_Din(0, 0, 1, 0, 0, 20, 10, 2.4, 21, 24, 7333, 460, 0, 2, 4, &f[0], &f[1], &f[2], &f[3]), 0);
    EXPECT_EQ(f[0], 0.5);
    // A strength that is not positive: 2.
    EXPECT_EQ(Timber_Fire_Factors_Din(0, 0, 1, 0, 0, 20, 10, 2.4, 0, 24, 7333, 460, 2, 2, 4, &f[0], &f[1], &f[2], &f[3]), 2);
}

// The design module's fire strengths (reduced properties, four sides, residual section given)
// come to the same k_fi k_mod,fi f_k.
TEST(TimberFire, FactorsEqualThoseOfTheDesignModule) {
    struct Case {
        double h, b, t;
        int kind;
    } cases[] = {{20, 10, 30, 0}, {24, 12, 60, 0}, {40, 16, 45, 1}, {30, 14, 30, 2}};
    for (const Case& c : cases) {
        Frame_Section s = Rect(c.h, c.b, c.kind, 1);
        s.din.hardwood_beech = 1;
        Refresh_Timber_Din_Record(&s);
        s.din.fire_duration = c.t;
        Timber_Fire_Values v;
        Timber_Fire_Din(&s, 1, c.h, c.b, &v);
        double fm = 0, fc = 0, ft = 0;
        ASSERT_EQ(Timber_Fire_Strengths_2008(1, c.kind, 0, 0, v.h_r, v.b_r, s.din.f_m_k, s.din.f_c_0_k, s.din.f_t_0_k,
                                             &fm, &fc, &ft),
                  0);
        EXPECT_NEAR(v.f_m_d, fm, 1e-9 * fm) << c.h;
        EXPECT_NEAR(v.f_c_0_d, fc, 1e-9 * fc) << c.h;
        EXPECT_NEAR(v.f_t_0_d, ft, 1e-9 * ft) << c.h;
        Refresh_Timber_Ec5_Record(&s);
        s.ec5.fire_duration = c.t;
        Timber_Fire_Ec5(&s, 1, c.h, c.b, &v);
        if (c.kind > 1) continue; // the design module's kinds differ beyond solid timber
        ASSERT_EQ(Timber_Fire_Strengths_EC5(1, c.kind, 0, 0, v.h_r, v.b_r, s.ec5.f_m_k, s.ec5.f_c_0_k, s.ec5.f_t_0_k,
                                            &fm, &fc, &ft),
                  0);
        EXPECT_NEAR(v.f_m_d, fm, 1e-9 * fm) << c.h;
        EXPECT_NEAR(v.f_t_0_d, ft, 1e-9 * ft) << c.h;
    }
}

} // namespace
