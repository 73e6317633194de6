/*
 * Runs the timber check from an options record down to its numbers and its German report text. The
 * options hold one block for DIN 1052 and one for EN 1995, and the flags of a call choose between
 * them. Lists redirects the member and detail lists to temporary streams, so it must exist before
 * the call whose text is compared. The last test reaches the same headers through the point hook
 * and the report dispatch, which take their options from file-level data.
 */
#include "vemoextr/members/timbercode.h"

#include "vemoextr/members/stmcheck.h"
#include "vemoextr/tests/textstream.h"
#include "vemoextr/members/tests/timber_fixture.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using timbertest::Lists;

// Sets the check switch and the characteristic strengths in MN/m². The modification factor and the
// safety factor are not part of the block; the tests pass them as arguments.
void strengths(Timber_Code_Block& b) {
    b.check = 1.0f;
    b.fmyk = b.fmzk = 24.0f;
    b.ft0k = 14.0f;
    b.fc0k = 21.0f;
    b.fvk = 2.7f;
}

// The record starts at zero, so buckling, lateral buckling, fire and deflection are off until a
// test turns them on. Both code blocks get the same strengths, which lets one record serve calls
// with and without the EN 1995 flag. Width and height are in cm.
Timber_Options newer(float b, float h) {
    Timber_Options o{};
    o.newer = 1.0f;
    o.dims[0] = b;
    o.dims[1] = h;
    strengths(o.din);
    strengths(o.en);
    return o;
}

// Factor from characteristic to design strength, about 0.615: 24 becomes 14.77 and 21 becomes
// 12.92 MN/m². It holds for calls that pass 1.3 and 0.8.
constexpr double K = 0.8 / 1.3;
const Timber_Member RECTANGLE{1, 0, 0};

} // namespace

// The governing condition 0x2511 (compression, first form, buckling about the first axis,
// fibres 1 and 3) with the numbers by hand: sigma_c/(k_c f_c,0,d) + sigma_m,y/f_m,d + sigma_m,z/f_m,d.
TEST(TimberCode, CheckDetailOfABucklingColumn) {
    Lists lists;
    Timber_Options o = newer(20.0f, 20.0f);
    o.din.bucklingY = 1.0f;
    o.din.kc[0] = 0.6f;
    // Order N, V1, V2, T, M1, M2 in kN and kNm. On 20 x 20 cm, N gives -100 · 10 / 400 = -2.5
    // MN/m². With W = 1333.3 cm³ the moments give 1.5 and 0.75, so the extremes are -2.5 - 2.25 =
    // -4.75 and -2.5 + 2.25 = -0.25.
    const double f[6] = {-100.0, 0.0, 0.0, 0.0, 2.0, 1.0};
    Timber_Code_Outputs out;
    EXPECT_EQ(Timber_Code_Check(&RECTANGLE, &o, f, 1.3, 0.8, &out, 1, 0, 0), 1 + 0x100000);
    // The factor 0.6 is widened from float as the check sees it, because its rounding error of
    // about 2e-8 is larger than the tolerance. The terms are 0.322 + 0.102 + 0.051 = 0.475, the
    // value printed in the text below.
    const double U = 2.5 / (double(0.6f) * 21.0 * K) + 1.5 / (24.0 * K) + 0.75 / (24.0 * K);
    EXPECT_NEAR(out.Uc, U, 1e-9);
    EXPECT_NEAR(out.U, U, 1e-9);
    EXPECT_NEAR(out.smin, -4.75, 1e-9);
    EXPECT_NEAR(out.smax, -0.25, 1e-9);
    // The comparison is byte for byte, including blanks and line ends. A \x escape swallows the
    // hex digits that follow it, so a literal is split where the next letter is one of a to f, as
    // in "\x84" "fte". Joining such pieces would change the expected bytes.
    EXPECT_EQ(lists.detail.text(),
              "   Schnittkr\x84" "fte in kN:  N = -100.00,  V\xCE\\\xC1\xCEr = 0.00,  V\xCE\\\xD3\xCEr = 0.00\n"
              "   Momente in kNm:  T = 0.00,  M\xCE\\\xC1\xCEr = 2.00,  M\xCE\\\xD3\xCEr = 1.00\n"
              "   Materialsicherheits-, Modifikationsbeiwert:  \xC0\xCE\\M\xCEr = 1.30,  k\xCE\\mod\xCEr = 0.80\n"
              "   Festigkeitskennwerte (Biegung) in MN/m\xCE/2\xCEr:  f\xCE\\m,\xC1,d\xCEr = f\xCE\\m,\xD3,d\xCEr = 14.77, "
              "f\xCE\\t,0,d\xCEr = 8.62, f\xCE\\" "c,0,d\xCEr = 12.92\n"
              "   Normalspannungen in MN/m\xCE/2\xCEr:  \xCC\xCE\\0,d\xCEr = -2.50,  -1.50 \xF3 \xCC\xCE\\m,\xC1,d\xCEr \xF3 1.50,  "
              "-0.75 \xF3 \xCC\xCE\\m,\xD3,d\xCEr \xF3 0.75\n"
              "   Extr. Normalspannungen in MN/m\xCE/2\xCEr:  -4.75 \xF3 \xCC\xCE\\" "d\xCEr \xF3 -0.25\n"
              "   Biegung und Druck (um \xC1-Achse, Knicken, oben, links):  U\xCE\\\xCC\xCEr = 0.475\n"
              "   Festigkeitskennwerte (Schub) in MN/m\xCE/2\xCEr:  f\xCE\\v,d\xCEr = f\xCE\\tor,d\xCEr = 1.66\n"
              "   Max. Schubspannungen in MN/m\xCE/2\xCEr:  \xD6\xCE\\" "d\xCEr = 0.00,  \xD6\xCE\\tor,d\xCEr = 0.00\n"
              "   Querkraft und Torsion:  (\xD6\xCE\\tor,d\xCEr/U\xCE\\\xD6\xCEr)/f\xCE\\tor,d\xCEr + ((\xD6\xCE\\" "d\xCEr/U\xCE\\\xD6\xCEr)/"
              "f\xCE\\v,d\xCEr)\xCE/2\xCEr = 1  \x88  U\xCE\\\xD6\xCEr = 0.000\n");
    // Flag 8 drops the buckling switch: the squared axial term of EN 1995-1-1 (6.19) form.
    EXPECT_EQ(Timber_Code_Check(&RECTANGLE, &o, f, 1.3, 0.8, &out, 1, TIMBER_CODE_NO_BUCKLING_Y, 0), 1 + 0x100000);
    // The axial term falls from 0.322 to 0.193² = 0.037, and the sum from 0.475 to 0.190.
    EXPECT_NEAR(out.Uc, std::pow(2.5 / (21.0 * K), 2) + 1.5 / (24.0 * K) + 0.75 / (24.0 * K), 1e-9);
}

// A size factor k_h of 0 in the options counts as 1: the design strength stays k_mod f_m,k / gamma_M.
TEST(TimberCode, SizeFactorZeroCountsOne) {
    Timber_Options o = newer(10.0f, 20.0f);
    // Zero and a negative value are both tried, since either has to count as 1. Taken literally,
    // the zero in kh[0] would make the bending strength zero and the utilisation a division by
    // zero.
    o.kh[0] = 0.0f;
    o.kh[1] = -1.0f;
    o.kh[2] = 0.0f;
    o.kcr[0] = o.kcr[1] = 1.0f;
    o.kshape = 1.0f;
    const double f[6] = {0.0, 0.0, 0.0, 0.0, 5.0, 0.0};
    Timber_Code_Outputs out;
    ASSERT_EQ(Timber_Code_Check(&RECTANGLE, &o, f, 1.3, 0.8, &out, 0, TIMBER_CODE_EN1995, 0), 1 + 0x100000);
    EXPECT_NEAR(out.U, 7.5 / (24.0 * K), 1e-9);
    EXPECT_NEAR(out.U, 0.508, 5e-4);
    // A positive factor is taken; k_m = 0 keeps its default 1; gamma_M and k_mod not positive count 1.
    o.kh[0] = 1.1f;
    o.en.km = 0.0f;
    ASSERT_EQ(Timber_Code_Check(&RECTANGLE, &o, f, 0.0, -1.0, &out, 0, TIMBER_CODE_EN1995, 0), 1 + 0x100000);
    // With gamma_M and k_mod both counted as 1, the strength is 24 · 1.1 = 26.4 MN/m² and the
    // utilisation 7.5 / 26.4 = 0.284.
    EXPECT_NEAR(out.U, 7.5 / (24.0 * double(1.1f)), 1e-9);
}

// The prepared fire section of EN 1995 (fire variant 0.95 counts as 1) against the check's own
// reduction (variant 0): 14 x 24 cm charred 2 cm on four sides is 10 x 20 cm, k_fi 1.25,
// k_mod,fi = 1 - (p/A_r)/200 with p/A_r = 30 1/m.
TEST(TimberCode, FireVariants) {
    Timber_Options o = newer(14.0f, 24.0f);
    o.en.fire = 1.0f;
    o.en.exposure = 0.0f;
    o.en.depth = 2.0f;
    o.en.classCode = 4005.0f;
    o.fireVariant = 0.95f;
    // The prepared section has the same size as the charred one, so both variants give the stress
    // 7.5 MN/m² and differ in the strength alone: 20 is entered here, while variant 0 works its
    // value out.
    o.fire[0].b = 10.0f;
    o.fire[0].d = 20.0f;
    o.fire[0].fmyd = o.fire[0].fmzd = 20.0f;
    o.fire[0].fc0d = 18.0f;
    o.fire[0].ft0d = 12.0f;
    const double f[6] = {0.0, 0.0, 0.0, 0.0, 5.0, 0.0};
    Timber_Code_Outputs out;
    Lists lists;
    ASSERT_EQ(Timber_Code_Check_Forward(f, &RECTANGLE, &o, 1.0, 1.0, &out, 0, TIMBER_CODE_EN1995 | TIMBER_CODE_FIRE),
              1 + 0x100000);
    // W = 10 · 400 / 6 = 666.7 cm³, so 5 kNm gives 7.5 MN/m² and the utilisation is 0.375.
    EXPECT_NEAR(out.U, 7.5 / 20.0, 1e-9);
    EXPECT_EQ(out.Uv, 0.0);  // no shear strength in the prepared fire
    o.fireVariant = 0.0f;
    ASSERT_EQ(Timber_Code_Check_Forward(f, &RECTANGLE, &o, 1.0, 1.0, &out, 0, TIMBER_CODE_EN1995 | TIMBER_CODE_FIRE),
              1 + 0x100000);
    // The perimeter of 60 cm over 200 cm² is 0.3 per cm, or 30 per m. That gives k_mod,fi = 0.85,
    // a strength of 24 · 1.25 · 0.85 = 25.5 and a utilisation of 0.294.
    EXPECT_NEAR(out.U, 7.5 / (24.0 * 1.25 * (1.0 - 30.0 / 200.0)), 1e-9);
    // No gamma_M line in fire; the one-line forces when not biaxial.
    EXPECT_EQ(lists.detail.text().find("Materialsicherheits"), std::string::npos);
    // rfind with position 0 can match at the very start alone, so this is a test for the first
    // line of the text.
    EXPECT_EQ(lists.detail.text().rfind("   Schnittgr\x94\xE1" "en:  N = 0.00 kN,  V = 0.00 kN,  M = 5.00 kNm\n", 0), 0u);
    // Exposure kind 1000 runs a cold check with the gamma_M line.
    o.en.exposure = 1000.0f;
    // A second Lists takes over the redirection, so this stream holds the text of the cold check
    // alone and not that of the two fire checks before it.
    Lists cold;
    ASSERT_EQ(Timber_Code_Check_Forward(f, &RECTANGLE, &o, 1.0, 1.0, &out, 0, TIMBER_CODE_EN1995 | TIMBER_CODE_FIRE),
              1 + 0x100000);
    // W = 14 · 576 / 6 = 1344 cm³ gives 3.72 MN/m². Both factors are passed as 1, so the strength
    // stays 24 and the utilisation is 0.155.
    EXPECT_NEAR(out.U, 5000.0 / (14.0 * 576.0 / 6.0) / 24.0, 1e-9);  // the whole 14 x 24 section
    EXPECT_NE(cold.detail.text().find("Materialsicherheits"), std::string::npos);
    // The fire check off, the load-bearing check off: nothing.
    o.en.fire = 0.0f;
    EXPECT_EQ(Timber_Code_Check_Forward(f, &RECTANGLE, &o, 1.0, 1.0, &out, 0, TIMBER_CODE_EN1995 | TIMBER_CODE_FIRE), 0);
    o.din.check = 0.0f;
    // Without the EN 1995 flag the din block decides, hence the switch cleared there. The outputs
    // held 0.155 from the cold check, so the zero utilisation shows that a skipped check clears
    // them.
    EXPECT_EQ(Timber_Code_Check(&RECTANGLE, &o, f, 1.0, 1.0, &out, 0, 0, 0), 0);
    EXPECT_EQ(out.U, 0.0);
}

// The 12x output kinds print from the din block, and the 22x kinds are called here with the EN
// 1995 flag and print from the en block. The blocks in braces open their own Lists, so a
// comparison starts from empty text.
TEST(TimberCode, LoadBearingHeaders) {
    Timber_Options o = newer(20.0f, 20.0f);
    o.din.bucklingY = 1.0f;
    o.din.lateral = 1.0f;
    o.din.km = 0.7f;
    // Index 0 is the buckling factor about the first axis; 2 and 3 are the lateral buckling
    // factors of the two bending axes. Index 1 stays zero and is not printed, because buckling
    // about the second axis is off.
    o.din.kc[0] = 0.8f;
    o.din.kc[2] = 0.9f;
    o.din.kc[3] = 0.95f;
    o.din.fvk = 2.0f;
    {
        Lists lists;
        EXPECT_EQ(Timber_Code_Text_Of(&RECTANGLE, &o, 121, 1, 0), 1);
        EXPECT_EQ(lists.member.text(),
                  "   Nachweis der Tragf\x84higkeit:  mit Knicken um \xC1 und Kippen\n"
                  "   Beiwerte f\x81r Stabilit\x84t:  k\xCE\\" "c,\xC1\xCEr = 0.800, k\xCE\\m,\xC1\xCEr = 0.900, k\xCE\\m,\xD3\xCEr = 0.950\n"
                  "   Reduktionsfaktor f\x81r Normalspannungsnachweis:  k\xCE\\red\xCEr = 0.700\n"
                  "   Festigkeitskennwerte in MN/m\xCE/2\xCEr:  f\xCE\\m,\xC1,k\xCEr = f\xCE\\m,\xD3,k\xCEr = 24.00, f\xCE\\t,0,k\xCEr = 14.00, "
                  "f\xCE\\" "c,0,k\xCEr = 21.00, f\xCE\\v,k\xCEr = 2.00\n");
    }
    {
        Lists lists;
        // Flag 8 removes buckling about the first axis from the title and from the factor line.
        // Lateral buckling stays with its two factors.
        Timber_Code_Text_Of(&RECTANGLE, &o, 125, 1, 8);
        EXPECT_EQ(lists.member.text().rfind("   Nachweis der Tragf\x84higkeit:  mit Kippen\n"
                                            "   Beiwerte f\x81r Stabilit\x84t:  k\xCE\\m,\xC1\xCEr = 0.900, k\xCE\\m,\xD3\xCEr = 0.950\n"
                                            "   Reduktionsfaktor ",
                                            0),
                  0u);
    }
    {
        Lists lists;
        // Kind 223 writes nothing and returns 0. A return of 1 tells that text was written, not
        // that a check is active: the next two calls return 1 for the line saying that the check
        // is not carried out.
        EXPECT_EQ(Timber_Code_Text_Of(&RECTANGLE, &o, 223, 1, 0), 0);
        EXPECT_EQ(Timber_Code_Text_Of(&RECTANGLE, &o, 124, 1, TIMBER_CODE_FIRE), 1);  // fire switch off
        o.en.check = 0.0f;
        EXPECT_EQ(Timber_Code_Text_Of(&RECTANGLE, &o, 221, 1, TIMBER_CODE_EN1995), 1);
        EXPECT_EQ(lists.member.text(), "   Nachweis der Tragf\x84higkeit (Brandschutz) wird nicht gef\x81hrt\n"
                                       "   Nachweis der Tragf\x84higkeit wird nicht gef\x81hrt\n");
    }
    o.en.check = 1.0f;
    o.en.lateral = 1.0f;
    o.en.kc[2] = 0.85f;
    o.en.kc[3] = 0.9f;
    // The size factors differ, so a mixed-up index would show in the text. With kh[0] equal to
    // kh[1] the header prints one joined k_h instead, as the fire header test expects. The two
    // equal crack factors are likewise printed once.
    o.kh[0] = 1.1f;
    o.kh[1] = 1.2f;
    o.kh[2] = 1.05f;
    o.kcr[0] = o.kcr[1] = 0.67f;
    o.kshape = 1.3f;
    o.en.km = 0.7f;
    Lists lists;
    Timber_Code_Text_Of(&RECTANGLE, &o, 221, 1, TIMBER_CODE_EN1995);
    const std::string t = lists.member.text();
    EXPECT_NE(t.find("   Beiwerte f\x81r Stabilit\x84t:  k\xCE\\" "crit,\xC1\xCEr = 0.850, k\xCE\\" "crit,\xD3\xCEr = 0.900\n"),
              std::string::npos);
    EXPECT_NE(t.find("   Reduktionsfaktoren f\x81r Normalspannungsnachweis:  k\xCE\\m\xCEr = 0.700,  k\xCE\\h,\xC1\xCEr = 1.100, "
                     "k\xCE\\h,\xD3\xCEr = 1.200,  k\xCE\\h,t\xCEr = 1.050\n"
                     "   Reduktionsfaktoren f\x81r Schubspannungsnachweis:  k\xCE\\" "cr\xCEr = 0.670,  k\xCE\\shape\xCEr = 1.300\n"),
              std::string::npos);
}

// EN 1995 fire with the prepared section of the reduced-properties method.
TEST(TimberCode, FireHeaderWithThePreparedSection) {
    Timber_Options o = newer(20.0f, 40.0f);
    o.en.fire = 1.0f;
    o.en.km = 0.7f;
    o.kh[0] = o.kh[1] = 1.1f;
    o.kh[2] = 1.05f;
    o.fireVariant = 1.0f;
    // The notch is set to bring out the line saying that notches are disregarded in the fire
    // check.
    o.notchSide = 3.0f;
    o.notchDepth = 2.0f;
    Timber_Fire_Section& s = o.fire[0];
    // The printed section values come from this 16 x 36 cm section and not from the 20 x 40 cm of
    // the options: A = 576 cm², W = 16 · 36² / 6 = 3456 cm³ and A_Q = 2/3 · 576 = 384 cm².
    s.d = 36.0f;
    s.b = 16.0f;
    s.ez = 1.2f;
    s.fmyd = s.fmzd = 30.0f;
    s.ft0d = 20.0f;
    s.fc0d = 25.0f;
    Lists lists;
    EXPECT_EQ(Timber_Code_Text_Of(&RECTANGLE, &o, 224, 0, TIMBER_CODE_EN1995 | TIMBER_CODE_FIRE), 1);
    EXPECT_EQ(lists.member.text(),
              "   Nachweis der Tragf\x84higkeit\n"
              "   Brandschutznachweis:  Methode mit reduzierten Eigenschaften\n"
              "   Kerben werden beim Brandnachweis nicht ber\x81" "cksichtigt.\n"
              "   Rechteck:  b = 16.0 cm,  d = 36.0 cm\n"
              "   Exzentrizit\x84t der Normalkraft:  e\xCE\\\xD3\xCEr = 1.20 cm\n"
              "   Kennwerte: A = 576.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 3456.0 cm\xCE/3\xCEr,  W\xCE\\u\xCEr = 3456.0 cm\xCE/3\xCEr,  "
              "A\xCE\\Q\xCEr = 384.0 cm\xCE/2\xCEr\n"
              "   Reduktionsfaktoren f\x81r Normalspannungsnachweis:  k\xCE\\m\xCEr = 0.700,  k\xCE\\h\xCEr = 1.100,  k\xCE\\h,t\xCEr = 1.050\n"
              "   Festigkeitskennwerte in MN/m\xCE/2\xCEr:  f\xCE\\m,\xC1,d\xCEr = f\xCE\\m,\xD3,d\xCEr = 30.00, f\xCE\\t,0,d\xCEr = 20.00, "
              "f\xCE\\" "c,0,d\xCEr = 25.00\n"
              "   Eine Schubbeanspruchung darf vernachl\x84ssigt werden. \n");
}

// L_v = 4.5 m over 300 is 15.0 mm; over 200 22.5 mm; 6 m over 300 20.0 mm; a divisor 0 prints 0.
TEST(TimberCode, DeflectionHeaders) {
    Timber_Options o = newer(20.0f, 20.0f);
    Timber_Code_Block& d = o.din;
    // Entry 0 switches on the rare combination, printed by kind 122. Entry 1 stays zero, so kind
    // 123 answers with the line that the check is not carried out.
    d.deflection[0] = 1.0f;
    d.gammaEMod = 1.3f;
    // Equal lengths are joined into one expression. The EN 1995 part below uses 4.5 and 6 m, which
    // prints them separately.
    d.Lvm = d.Lvn = 4.5f;
    d.divM[0] = d.divN[0] = 300.0f;
    d.divM[1] = d.divN[1] = 200.0f;
    {
        Lists lists;
        EXPECT_EQ(Timber_Code_Text_Of(&RECTANGLE, &o, 122, 1, 0), 1);
        EXPECT_EQ(Timber_Code_Text_Of(&RECTANGLE, &o, 123, 1, 0), 1);
        EXPECT_EQ(lists.member.text(),
                  "   Nachweis der Verformungen (seltene BS):  \xC0\xCE\\M,EMod\xCEr = 1.30\n"
                  "   Vergleichsl\x84ngen:  L\xCE\\v,m\xCEr = L\xCE\\v,n\xCEr = 4.500 m\n"
                  "   Grenzwert Teil A in m-Richtung:  u\xCE\\m\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\Q,inst,m\xCEr \xF3 w\xCE\\" "A,m,req\xCEr = L\xCE\\v,m\xCEr/300 = 15.0 mm\n"
                  "   Grenzwert Teil A in n-Richtung:  u\xCE\\n\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\Q,inst,n\xCEr \xF3 w\xCE\\" "A,n,req\xCEr = L\xCE\\v,n\xCEr/300 = 15.0 mm\n"
                  "   Grenzwert Teil B in m-Richtung:  u\xCE\\m\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\" "fin,m\xCEr-w\xCE\\G,inst,m\xCEr \xF3 w\xCE\\" "B,m,req\xCEr = L\xCE\\v,m\xCEr/200 = 22.5 mm\n"
                  "   Grenzwert Teil B in n-Richtung:  u\xCE\\n\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\" "fin,n\xCEr-w\xCE\\G,inst,n\xCEr \xF3 w\xCE\\" "B,n,req\xCEr = L\xCE\\v,n\xCEr/200 = 22.5 mm\n"
                  "   Nachweis der Verformungen (quasist\x84ndige BS): wird nicht gef\x81hrt\n");
    }
    Timber_Code_Block& e = o.en;
    e.deflection[0] = 1.0f;
    e.gammaEMod = 1.0f;
    e.Lvm = 4.5f;
    e.Lvn = 6.0f;
    e.divM[0] = e.divN[0] = 300.0f;
    // A zero divisor must not be divided by; the limit is printed as L/0 = 0.0 mm.
    e.divM[1] = e.divN[1] = 0.0f;
    e.divM[2] = e.divN[2] = 250.0f;
    // Mode 2 applies the precamber to the m direction and leaves n at zero. The 1.5 cm is printed
    // in mm with a negative sign.
    e.precamberMode = 2.0f;
    e.precamber = 1.5f;
    Lists lists;
    EXPECT_EQ(Timber_Code_Text_Of(&RECTANGLE, &o, 222, 1, TIMBER_CODE_EN1995), 1);
    EXPECT_EQ(lists.member.text(),
              "   Nachweis der Verformungen:  \xC0\xCE\\M,EMod\xCEr = 1.00\n"
              "   Vergleichsl\x84ngen:  L\xCE\\v,m\xCEr = 4.500 m,  L\xCE\\v,n\xCEr = 6.000 m\n"
              "   Grenzwert Teil A in m-Richtung:  u\xCE\\m\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\m,inst\xCEr \xF3 w\xCE\\m,inst,req\xCEr = L\xCE\\v,m\xCEr/300 = 15.0 mm\n"
              "   Grenzwert Teil A in n-Richtung:  u\xCE\\n\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\n,inst\xCEr \xF3 w\xCE\\n,inst,req\xCEr = L\xCE\\v,n\xCEr/300 = 20.0 mm\n"
              "   Grenzwert Teil B in m-Richtung:  u\xCE\\m\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\m,fin\xCEr \xF3 w\xCE\\m,fin,req\xCEr = L\xCE\\v,m\xCEr/0 = 0.0 mm\n"
              "   Grenzwert Teil B in n-Richtung:  u\xCE\\n\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\n,fin\xCEr \xF3 w\xCE\\n,fin,req\xCEr = L\xCE\\v,n\xCEr/0 = 0.0 mm\n"
              "   Grenzwert Teil C in m-Richtung:  u\xCE\\m\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\m,net,fin\xCEr \xF3 w\xCE\\m,net,fin,req\xCEr = L\xCE\\v,m\xCEr/250 = 18.0 mm\n"
              "   Grenzwert Teil C in n-Richtung:  u\xCE\\n\xCEr/\xC0\xCE\\M,EMod\xCEr = w\xCE\\n,net,fin\xCEr \xF3 w\xCE\\n,net,fin,req\xCEr = L\xCE\\v,n\xCEr/250 = 24.0 mm\n"
              "   \x9A" "berh\x94hungen:  w\xCE\\m,0\xCEr = -15.00 mm,  w\xCE\\n,0\xCEr = 0.00 mm\n");
}

namespace {

int32_t hookHeader[3] = {1, 0, 0};
Timber_Options hookOptions;

// Stands in for the reader of point parameters and gives the same data for any point number. The
// options go out as a plain float array, so Timber_Options has to keep a layout that can be read
// that way. As a pointer is passed, a change to hookOptions takes effect at the next report
// without setting the hook again.
int read_point(int, int32_t** header, float** reals, char**) {
    *header = hookHeader;
    *reals = reinterpret_cast<float*>(&hookOptions);
    return 1;
}

} // namespace

// The output kinds choose the text.
TEST(TimberCode, ReportDispatch) {
    hookOptions = newer(20.0f, 20.0f);
    hookOptions.din.bucklingY = 1.0f;
    hookOptions.din.bucklingZ = 1.0f;
    Hook_Table().Read_Point_Parameters = read_point;
    // The printer holds pointers to the safety factor and the method, so both variables must live
    // as long as the lambda is used.
    const double gamma = 1.3;
    const int32_t method = 2;
    // A fresh Lists in the call keeps the reports apart. The returned text is formed before the
    // streams close at the end of the lambda.
    auto text = [&](int32_t kind, int biaxial) {
        Lists lists;
        const Timber_Printer p{kind, &gamma, &method};
        Timber_Report_Dispatch(1, &p, biaxial);
        return lists.member.text();
    };
    // The length 51 counts bytes, and an escaped character is one byte.
    EXPECT_EQ(text(121, 1).substr(0, 51), "   Nachweis der Tragf\x84higkeit:  mit Knicken um \xC1/\xD3\n");
    EXPECT_EQ(text(125, 1), text(125, 0));
    EXPECT_EQ(text(125, 1).substr(0, 34), "   Nachweis der Tragf\x84higkeit\n   R");  // no buckling part
    EXPECT_EQ(text(223, 1), "");
    EXPECT_EQ(text(999, 1), "");
    EXPECT_EQ(text(22, 1), "");  // a newer-code point has no DIN 1052 (1988) header
    hookOptions.din.fire = 1.0f;
    hookOptions.din.exposure = 0.0f;
    hookOptions.din.depth = 2.0f;
    // The printed side is 20 - 2 · (2.0 + 0.7) = 14.6 cm: this method takes 0.7 cm more off a side
    // than the charring depth shown in the line above it.
    const std::string fire = text(124, 0);
    EXPECT_NE(fire.find("   Brandschutznachweis:  Methode mit reduziertem Querschnitt\n"
                        "   Brandbeanspruchung:  t = 2.0 cm (vierseitig)\n"
                        "   Rechteck:  b = 14.6 cm,  d = 14.6 cm\n"),
              std::string::npos);
    // With the switch for the newer codes off, kind 22, which printed nothing before, now gives
    // its header.
    hookOptions.newer = 0.0f;
    EXPECT_EQ(text(22, 0).substr(0, 21), "   Bemessung f\x81r :  \xC0");
    Hook_Table().Read_Point_Parameters = nullptr;
}
