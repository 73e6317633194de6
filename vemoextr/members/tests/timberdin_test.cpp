/*
 * Checks the allowable-stress design of timber sections against values worked by hand. Timber type
 * and moisture give the allowable stresses, which a factor K scales. The stress check forms edge
 * stresses from six internal forces, compares them with these values and, with shear switched on,
 * combines torsion and shear force into one utilisation. Detail and header texts go to lists that
 * the Lists fixture holds open, so it must exist before the call whose text is compared.
 */
#include "vemoextr/members/timberdin.h"

#include "vemoextr/members/stmcheck.h"
#include "vemoextr/tests/textstream.h"
#include "vemoextr/members/tests/timber_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using timbertest::Lists;

Timber_Options options(float b, float h, bool bending, bool shear) {
    Timber_Options o{};
    o.dims[0] = b;
    o.dims[1] = h;
    o.bending = bending ? 1.0f : 0.0f;
    o.shear = shear ? 1.0f : 0.0f;
    return o;
}

} // namespace

// DIN 1052 (1988) Table 5; "allseitig bewittert" 5/6, "dauernd durchfeuchtet" 2/3, LH Gr. C unreduced.
TEST(TimberDin, AllowableStresses) {
    double z[6];
    EXPECT_EQ(Timber_Allowable_Stresses(1, 2, z), 1);
    // z[2] is the bending value and z[3] the one for shear force: type 1 has 10 and 0.9 MN/m², and
    // moisture 2 leaves 2/3 of each. z[5] is the exponent m of the interaction, not a stress, so
    // it is not reduced.
    EXPECT_NEAR(z[2], 10.0 * 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(z[2], 6.667, 5e-4);
    EXPECT_NEAR(z[3], 0.6, 1e-12);
    EXPECT_EQ(z[5], 2.0);
    EXPECT_EQ(Timber_Allowable_Stresses(13, 1, z), 1);
    EXPECT_EQ(z[2], 25.0);
    EXPECT_EQ(z[5], 1.0);
    EXPECT_EQ(Timber_Allowable_Stresses(8, 1, z), 1);
    EXPECT_NEAR(z[1], 10.5 * 5.0 / 6.0, 1e-12);
    EXPECT_EQ(Timber_Allowable_Stresses(15, 2, z), 0);  // "frei"
    // The result is 0 for this type, yet the array still holds tiny positive values with the
    // moisture factor applied.
    EXPECT_NEAR(z[0], 0.001 * 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(z[4], 0.001 * 2.0 / 3.0, 1e-15);
    EXPECT_EQ(z[5], 1.0);
    EXPECT_EQ(Timber_Allowable_Stresses(-1, 0, z), 0);
    EXPECT_STREQ(Timber_Type_Name(15), "frei");
    EXPECT_STREQ(Timber_Moisture_Name(2), "dauernd durchfeuchtet");
}

// U solves U_T/U + (U_Q/U)^m = 1.
TEST(TimberDin, ShearTorsionInteraction) {
    // For m = 2 the equation is quadratic, U² - U_T U - U_Q² = 0, with the positive root (0.5 +
    // sqrt(0.25 + 1)) / 2 = 0.809. For m = 1 it reduces to the plain sum.
    EXPECT_NEAR(Timber_Shear_Torsion_Interaction(0.5, 0.5, 2.0), (0.5 + std::sqrt(1.25)) / 2.0, 1e-12);
    EXPECT_NEAR(Timber_Shear_Torsion_Interaction(0.5, 0.5, 2.0), 0.809, 5e-4);
    EXPECT_DOUBLE_EQ(Timber_Shear_Torsion_Interaction(0.5, 0.5, 1.0), 1.0);
    const double U = Timber_Shear_Torsion_Interaction(0.5, 0.5, 1.5);
    EXPECT_NEAR(U, 0.877, 5e-4);
    EXPECT_NEAR(0.5 / U + std::pow(0.5 / U, 1.5), 1.0, 2e-4);
    for (double m : {1.2, 1.5, 3.0}) {
        const double u = Timber_Shear_Torsion_Interaction(0.3, 0.7, m);
        EXPECT_NEAR(0.3 / u + std::pow(0.7 / u, m), 1.0, 1e-3) << m;
    }
    // A tiny torsion share takes a shortcut to the plain sum: 0.70005, where the quadratic root
    // would be 0.700025.
    EXPECT_DOUBLE_EQ(Timber_Shear_Torsion_Interaction(0.00005, 0.7, 2.0), 0.70005);
}

// sigma = M / W = 5 kNm / 666.7 cm³ = 7.5 MN/m²; DIN 1052 (9): U = sigma / zul sigma_B.
TEST(TimberDin, BendingOfARectangle) {
    const Timber_Member m{1, 1, 0};
    const Timber_Options o = options(10.0f, 20.0f, true, false);
    // The forces are N, the two shear forces, T and the two moments, in kN and kNm. Stresses come
    // out in MN/m², ten times the value in kN/cm².
    const double f[6] = {0, 0, 0, 0, 5.0, 0};
    Timber_Stress_Result r;
    for (int biaxial : {0, 1}) {
        Timber_Stress_Check(f, &m, &o, 1.0, &r, biaxial, 0);
        EXPECT_NEAR(r.U, 0.75, 1e-12);
        EXPECT_NEAR(std::max(std::fabs(r.smax), std::fabs(r.smin)), 7.5, 1e-12);
    }
    // K scales the allowable stresses; a tensile force adds N/A over zul sigma_Z.
    const double g[6] = {70.0, 0, 0, 0, 5.0, 0};
    const int32_t result = Timber_Stress_Check(g, &m, &o, 1.2, &r, 0, 0);
    // N/A = 70/200 kN/cm² = 3.5 MN/m². The bending share is scaled by zul sigma_Z / zul sigma_B so
    // that the sum 8.75 can be set against zul sigma_Z alone: 8.75 / 7 / 1.2 = 1.04. sD stays 0
    // although the opposite edge has 3.5 - 7.5 = -4.
    EXPECT_NEAR(r.sZ, 3.5 + 7.5 * 7.0 / 10.0, 1e-12);
    EXPECT_NEAR(r.U, (3.5 / 7.0 + 7.5 / 10.0) / 1.2, 1e-12);
    EXPECT_EQ(r.sD, 0.0);
    EXPECT_EQ(result, 0x100000 | 0x200000);
    // Normal force on its own: the larger of N/A / zul sigma_Z and (N/A + sigma_B) / zul sigma_B.
    Timber_Stress_Check(g, &m, &o, 1.0, &r, 0, TIMBER_NORMAL_ALONE);
    EXPECT_NEAR(r.U, (3.5 + 7.5) / 10.0, 1e-12);
}

// The omega method multiplies a compressive force by max(1, omega).
TEST(TimberDin, OmegaMethod) {
    const Timber_Member m{1, 1, 0};
    Timber_Options o = options(10.0f, 20.0f, true, false);
    o.omegaSwitch = 1.0f;
    o.omega = 0.8f;
    const double f[6] = {-100.0, 0, 0, 0, 0, 0};
    Timber_Stress_Result r;
    Timber_Stress_Check(f, &m, &o, 1.0, &r, 0, 0);
    EXPECT_NEAR(r.U, 5.0 / 8.5, 1e-12);  // omega 0.8 counts 1
    o.omega = 2.0f;
    Timber_Stress_Check(f, &m, &o, 1.0, &r, 0, 0);
    EXPECT_NEAR(r.U, 10.0 / 8.5, 1e-12);
    // The forward check leaves omega out: with omega still at 2 it gives the ratio of the plain
    // force.
    Timber_Check_Forward(f, &m, &o, 1.0, &r, 0);
    EXPECT_NEAR(r.U, 5.0 / 8.5, 1e-12);
}

// A circle D = 20 cm biaxially: W = pi D³/32, W_T = pi D³/16, tau_Q = 1.5 V/A.
TEST(TimberDin, DetailOfABiaxialCircle) {
    Lists lists;
    const Timber_Member m{4, 1, 0};
    const Timber_Options o = options(20.0f, 0.0f, true, true);
    const double f[6] = {-10.0, 0.0, 20.0, 1.0, 3.0, 4.0};
    Timber_Stress_Result r;
    const int32_t result = Timber_Stress_Check(f, &m, &o, 1.0, &r, 1, 0);
    const double A = M_PI * 100.0, W = M_PI * 8000.0 / 32.0, Wt = M_PI * 8000.0 / 16.0;
    // On a circle the two moments combine to sqrt(3² + 4²) = 5 kNm, so there is a single bending
    // stress, 5000/785.4 = 6.37 MN/m².
    const double sN = -100.0 / A, s = 5000.0 / W;
    EXPECT_NEAR(r.smax, sN + s, 1e-9);
    EXPECT_NEAR(r.smin, sN - s, 1e-9);
    EXPECT_NEAR(r.sD, std::fabs(sN - s * 8.5 / 10.0), 1e-9);
    const double UT = 1000.0 / Wt, UQ = 1.5 * 200.0 / A / 0.9;
    // Torsion with 0.637 and shear force with 1.061 give 1.426, which governs over the 0.674 of
    // the normal stresses.
    EXPECT_NEAR(r.U, (UT + std::sqrt(UT * UT + 4.0 * UQ * UQ)) / 2.0, 1e-6);
    EXPECT_NEAR(r.U, 1.426, 5e-4);
    EXPECT_EQ(result, 0x100000 | 0x200000 | 0x400000);
    EXPECT_EQ(lists.detail.text(),
              "   Schnittkr\x84" "fte:  N = -10.00 kN,  Q\xCE\\\xC1\xCEr = 0.00 kN,  Q\xCE\\\xD3\xCEr = 20.00 kN\n"
              "   Momente:  T = 1.00 kNm,  M\xCE\\\xC1\xCEr = 3.00 kNm,  M\xCE\\\xD3\xCEr = 4.00 kNm\n"
              "   Normalspannungen:  \xCC\xCE\\max\xCEr = 6.05 MN/m\xCE/2\xCEr,  \xCC\xCE\\min\xCEr = -6.68 MN/m\xCE/2\xCEr\n"
              "   Schubspannungen:  \xD6\xCE\\Q\xCEr = 0.95 MN/m\xCE/2\xCEr,  \xD6\xCE\\T\xCEr = 0.64 MN/m\xCE/2\xCEr\n"
              "   \xCC\xCE\\D\xCEr/zul \xCC\xCE\\D\xCEr = 5.73/8.50 = 0.674\n"
              "   \xD6\xCE\\T\xCEr/zul \xD6\xCE\\T\xCEr = 0.64/1.00 = 0.637,  \xD6\xCE\\Q\xCEr/zul \xD6\xCE\\Q\xCEr = 0.95/0.90 = 1.061\n"
              "   (\xD6\xCE\\T\xCEr/U\xCE\\\xD6\xCEr)/zul \xD6\xCE\\T\xCEr + ((\xD6\xCE\\Q\xCEr/U\xCE\\\xD6\xCEr)/zul \xD6\xCE\\Q\xCEr)\xCE/m\xCEr = 1"
              "  \x88  U\xCE\\\xD6\xCEr = 1.426\n");
}

// Uniaxial: the -z fibre first; N = 0 forms tension and compression.
TEST(TimberDin, DetailOfAUniaxialRectangle) {
    Lists lists;
    const Timber_Member m{1, 1, 0};
    const Timber_Options o = options(10.0f, 20.0f, true, false);
    // M/W = 400/666.7 kN/cm² is 6 MN/m² at both edges. Scaled by 7/10 and 8.5/10 it gives 4.20 and
    // 5.10, both at 0.600. With the shear switch off, tau_Q is printed but no ratio is formed for
    // it.
    const double f[6] = {0, 0, 4.0, 0, 4.0, 0};
    Timber_Stress_Result r;
    Timber_Stress_Check(f, &m, &o, 1.0, &r, 0, 0);
    EXPECT_NEAR(r.U, 0.6, 1e-12);
    EXPECT_EQ(lists.detail.text(),
              "   Schnittgr\x94\xE1" "en:  N = 0.00 kN,  Q = 4.00 kN,  M = 4.00 kNm\n"
              "   Spannungen:  \xCC\xCE\\o\xCEr = -6.00 MN/m\xCE/2\xCEr,  \xCC\xCE\\u\xCEr = 6.00 MN/m\xCE/2\xCEr,  \xD6\xCE\\Q\xCEr = 0.30 MN/m\xCE/2\xCEr\n"
              "   \xCC\xCE\\Z\xCEr/zul \xCC\xCE\\Z\xCEr = 4.20/7.00 = 0.600,  \xCC\xCE\\D\xCEr/zul \xCC\xCE\\D\xCEr = 5.10/8.50 = 0.600\n");
}

TEST(TimberDin, CornerStresses) {
    const Timber_Member m{1, 1, 0};
    const Timber_Options o = options(10.0f, 20.0f, true, false);
    double c[4];
    ASSERT_EQ(Timber_Corner_Stresses(20.0, 2.0, 1.0, &m, &o, c), 1);
    // N/A is 1 and both bending stresses are 3 MN/m², so the corners get 1, 7, 1 and -5.
    // Neighbouring entries differ in one sign because the order runs around the section.
    const double sN = 1.0, a = 2000.0 / (10.0 * 400.0 / 6.0), d = 1000.0 / (20.0 * 100.0 / 6.0);
    EXPECT_NEAR(c[0], sN + a - d, 1e-12);
    EXPECT_NEAR(c[1], sN + a + d, 1e-12);
    EXPECT_NEAR(c[2], sN - a + d, 1e-12);
    EXPECT_NEAR(c[3], sN - a - d, 1e-12);
    const Timber_Member circle{4, 1, 0};
    EXPECT_EQ(Timber_Corner_Stresses(20.0, 2.0, 1.0, &circle, &o, c), 0);
    EXPECT_EQ(c[0], 0.0);
}

TEST(TimberDin, DesignHeader) {
    const Timber_Member m{1, 1, 0};
    Timber_Options o = options(20.0f, 20.0f, true, true);
    o.omegaSwitch = 1.0f;
    o.omega = 2.5f;
    {
        Lists lists;
        // K = 1.2 scales each stress before it is printed: 7 becomes 8.4, and 0.9 becomes 1.08,
        // shown as 1.1.
        EXPECT_EQ(Timber_Design_Text_Of(&m, &o, 1.2, 1, 0), 1);
        EXPECT_EQ(lists.member.text(),
                  "   Bemessung f\x81r Zug/Druck/Biegung/Querkraft/Torsion (m=2):  \xC0\xCE\\M\xCEr = 1.20\n"
                  "   Faktor f\x81r die Drucknormalkr\x84" "fte nach dem \xD0-Verfahren:  \xD0 = 2.50\n"
                  "   Zul\x84ssige Spannungen:  zul \xCC\xCE\\Z\xCEr = 8.4, zul \xCC\xCE\\D\xCEr = 10.2, zul \xCC\xCE\\B\xCEr = 12.0, "
                  "zul \xD6\xCE\\Q\xCEr = 1.1, zul \xD6\xCE\\T\xCEr = 1.2 MN/m\xCE/2\xCEr\n");
    }
    {
        Lists lists;
        // This mask leaves only shear force in the header. The omega line goes with the
        // compression it belongs to, although its switch is on.
        EXPECT_EQ(Timber_Design_Text_Of(&m, &o, 1.0, 1, 1 | 4 | 8), 1);
        EXPECT_EQ(lists.member.text(), "   Bemessung f\x81r Querkraft:  \xC0\xCE\\M\xCEr = 1.00\n"
                                       "   Zul\x84ssige Spannungen:  zul \xD6\xCE\\Q\xCEr = 0.9 MN/m\xCE/2\xCEr\n");
    }
    o.newer = 1.0f;
    Lists lists;
    EXPECT_EQ(Timber_Design_Text_Of(&m, &o, 1.0, 1, 0), 0);
    EXPECT_EQ(lists.member.text(), "");
}
