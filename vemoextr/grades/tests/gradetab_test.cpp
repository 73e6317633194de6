// Grades against the codes' formulas worked by hand, the stored records of every version, the
// annex cache with factors that all differ.
#include "vemoextr/grades/gradetab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/grades/tokfile.h"

namespace {

// Strengths and moduli are in kN/m², densities in kg/m³. Some results are checked twice, against
// the formula and against a rounded number, so that a slip in the formula written here would show
// as well.
TEST(Grades, ModuliAndStrengthsByTheCodesFormulas) {
    // DIN 1045-1: Ecm = alpha_i 9500 (fck + 8)^(1/3) MN/m2, alpha_i = 0.8 + fcm / 440 up to C80/95.
    EXPECT_NEAR(Calc_Ecm(50000), (0.8 + 58.0 / 440) * 9500000 * std::cbrt(58.0), 1e-6);
    EXPECT_NEAR(Calc_Ecm(50000), 34266056, 1);
    // At fck = 80 MN/m² the factor 0.8 + 88 / 440 reaches exactly 1; above that it stays 1, as the
    // next line checks.
    EXPECT_NEAR(Calc_Ecm(80000), 9500000 * std::cbrt(88.0), 1e-6);
    EXPECT_NEAR(Calc_Ecm(90000), 9500000 * std::cbrt(98.0), 1e-6);
    EXPECT_NEAR(Calc_Ecm_EC2(30000), 22000000 * std::pow(3.8, 0.3), 1e-6);
    EXPECT_NEAR(Calc_Ecm_EC2(30000), 32836568, 1);
    // fctm: 0.3 fck^(2/3) below C55/67, 2.12 ln(1 + fcm / 10) above, to one decimal in MN/m2.
    EXPECT_DOUBLE_EQ(Calc_Fctm(30000, 2200), 2900);
    // The lower fractile is 0.7 of the mean: 0.7 x 2900 = 2030.
    EXPECT_DOUBLE_EQ(Calc_Fctk_005(30000, 2200), 2030);
    EXPECT_DOUBLE_EQ(Calc_Fctm(60000, 2200), 4400);
    EXPECT_DOUBLE_EQ(Calc_Fctm(54999, 2200), 1000 * std::round(3 * std::pow(54.999, 2.0 / 3)) / 10);
    // The change of formula lies just below 55000, between 54999 and 54999.6. The value drops
    // there from 4300 to 4200, so inputs on either side pin down the tolerance.
    EXPECT_DOUBLE_EQ(Calc_Fctm(54999.6, 2200), 1000 * std::round(21.2 * std::log(7.3)) / 10);
    EXPECT_DOUBLE_EQ(Lightweight_Tension_Factor(2200), 1.0);
    // The density factor, about 0.891, is applied after the rounding to one decimal, so the result
    // of about 2583.6 is itself not rounded.
    EXPECT_NEAR(Calc_Fctm(30000, 1800), 2900 * (0.4 + 0.6 * 1800 / 2200), 1e-9);
    EXPECT_NEAR(Concrete_Safety_Factor(60000, 0), 1.5 / 0.98, 1e-12);
    EXPECT_NEAR(Concrete_Safety_Factor(60000, 0), 1.5306, 1e-4);
    EXPECT_EQ(Concrete_Safety_Factor(30000, 1), 1.3);
    EXPECT_EQ(Concrete_Safety_Factor(30000, 4), 1.0);
    EXPECT_EQ(Steel_Safety_Factor(1), 1.0);
    EXPECT_EQ(Steel_Safety_Factor(0), 1.15);
    // A divisor this small counts as zero and gives 0 instead of -2000000.
    EXPECT_EQ(Neg_Product_Quotient(1, 2, 0.000001), 0);
    EXPECT_EQ(Neg_Product_Quotient(1, 2, 4), -0.5);
}

TEST(Grades, StrengthDevelopment) {
    // The factor is exp(s (1 - sqrt(28 / t))) with t in days. For t = 7 the root is 2, which
    // leaves exp(-s), and class 2 has s = 0.25.
    EXPECT_NEAR(Strength_Development_Factor(7, 2), std::exp(-0.25), 1e-12);
    EXPECT_NEAR(Strength_Development_Factor(7, 2), 0.7788, 1e-4);
    EXPECT_NEAR(Strength_Development_Factor(1, 2), std::exp(0.25 * (1 - std::sqrt(28.0))), 1e-12);
    // At 28 days the exponent is zero, so the class has no influence.
    EXPECT_NEAR(Strength_Development_Factor(28, 1), 1.0, 1e-12);
    EXPECT_NEAR(Strength_Development_Factor(0.5, 9), std::exp(0.21 * (1 - std::sqrt(56.0))), 1e-12);
    // Ages of zero or less return 0 before the formula could divide by zero or take the root of a
    // negative number.
    EXPECT_EQ(Strength_Development_Factor(0, 2), 0);
    EXPECT_EQ(Strength_Development_Factor(-3, 2), 0);
}

TEST(Grades, TheGradesOfTheThreeCodes) {
    Concrete_Parameters c = {};
    Init_Concrete_Grade_DIN1045_1(&c, 4, 0, 0);
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_EQ(c.fck, 30000);
    EXPECT_EQ(c.alpha, 0.85);
    // A density of 0 passed for normal-weight concrete is stored as 2200.
    EXPECT_EQ(c.rho, 2200);
    EXPECT_EQ(c.eps_c1, -0.0023);
    EXPECT_EQ(c.auto_e, 1);
    EXPECT_DOUBLE_EQ(c.ecm, Calc_Ecm(30000));
    Init_Concrete_Grade_EC2(&c, 4, 0, 0);
    EXPECT_DOUBLE_EQ(c.ecm, Calc_Ecm_EC2(30000));
    // LC25/28 at 1800 kg/m3: eps_c1 = -1.2 fcm / Eci with fcm = 33 MN/m2.
    Init_Concrete_Grade_DIN1045_1(&c, 3, 1, 1800);
    EXPECT_STREQ(c.name, "LC25/28");
    EXPECT_EQ(c.alpha, 0.80);
    EXPECT_NEAR(c.ecm, 17848537, 1);
    // The density enters squared: (1800 / 2200)^2 is about 0.669 and lowers the modulus from about
    // 26.66 to 17.85 million kN/m².
    EXPECT_NEAR(c.ecm, (0.8 + 33.0 / 440) * 9500000 * std::cbrt(33.0) * std::pow(1800 / 2200.0, 2), 1e-6);
    // The modulus in this strain is the one without the density factor and without the 0.875, so
    // c.ecm cannot be used in its place.
    EXPECT_NEAR(c.eps_c1, -1.2 * 33000 / (9500000 * std::cbrt(33.0)), 1e-15);
    EXPECT_NEAR(c.eps_c1 * 1000, -1.2996, 1e-4);
    EXPECT_EQ(c.eps_c1u, c.eps_c1);
    Init_Concrete_Grade_EC2(&c, 3, 1, 1800);
    EXPECT_NEAR(c.eps_c1, -1.2 * 33000 / (9500000 * std::cbrt(33.0)), 1e-15);
    // Rows without a grade leave the record.
    const Concrete_Parameters before = c;
    Init_Concrete_Grade_DIN1045_1(&c, 12, 1, 1500);
    EXPECT_STREQ(c.name, before.name);
    EXPECT_EQ(c.rho, before.rho);
    // Index 15 is one past C100/115, the last of the fifteen normal-weight grades, which count
    // from 0.
    Init_Concrete_Grade_DIN1045_1(&c, 15, 0, 0);
    EXPECT_STREQ(c.name, before.name);
    // B25 of 1988: fck = 25000 x 0.78125, its own modulus, strains between C16/20 and C20/25.
    Init_Concrete_Grade_Old(&c, 1);
    EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
    EXPECT_EQ(c.fck, 19531.25);
    EXPECT_EQ(c.ecm, 30000000);
    // The position of 19531.25 between the nodes 16000 and 20000, about 0.883, which puts eps_c1
    // near -0.002077.
    const double t = 3531.25 / 4000;
    EXPECT_NEAR(c.eps_c1, -0.0019 + t * (-0.0021 + 0.0019), 1e-15);
    double e1, e1u;
    Interpolate_Concrete_Strains(16000, &e1, &e1u);
    EXPECT_EQ(e1, -0.0019);
    // Beyond the highest grade the last strains are kept, not extrapolated.
    Interpolate_Concrete_Strains(120000, &e1, &e1u);
    EXPECT_EQ(e1u, -0.003);
    Steel_Parameters s = {};
    Init_Steel_Grade_EC2(&s, 1);
    EXPECT_STREQ(s.name, "B500B");
    EXPECT_EQ(s.ftk, 525000);
    EXPECT_EQ(s.eps_su, 0.025);
    Init_Steel_Grade(&s, 5);
    EXPECT_STREQ(s.name, "B500B");
    Init_Steel_Grade_Old(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_EQ(s.es, 210000000);
    Concrete_Grade_88 g88;
    Init_Concrete_Grade_88(&g88, 9);
    EXPECT_STREQ(g88.name, "B55");
    // The free definition starts from B25 whatever the record held before.
    EXPECT_EQ(Init_Free_Concrete_88(&g88), 1);
    EXPECT_STREQ(g88.name, "B25");
    Steel_Grade_88 s88;
    EXPECT_EQ(Init_Free_Steel_88(&s88), 1);
    EXPECT_STREQ(s88.name, "BSt 500 S");
    EXPECT_EQ(s88.factor, 1.40);
    Concrete_Parameters copy;
    std::snprintf(c.name, sizeof c.name, "%s", std::string(55, 'x').c_str());
    Copy_Concrete_Parameters(&copy, &c);
    // A longer name is cut to 50 characters in the copy; the numbers are copied unchanged.
    EXPECT_EQ(std::string(copy.name), std::string(50, 'x'));
    EXPECT_EQ(copy.fck, c.fck);
}

// The records of the versions before and the current one, read from what a file holds.
TEST(Grades, StoredRecordsOfEveryVersion) {
    Concrete_Parameters c = {};
    Init_Concrete_Grade_EC2(&c, 3, 1, 1800);
    c.ecm = 12345600; // " %e " keeps seven digits
    // With the automatic modulus off, the reader has to return the stored number, which no formula
    // here would give.
    c.auto_e = 0;
    FILE* f = std::tmpfile();
    Token_Open_Write(f, 1.0);
    ASSERT_EQ(Write_Concrete_Parameters(&c), 0);
    Steel_Parameters s = {};
    Init_Steel_Grade(&s, 0);
    ASSERT_EQ(Write_Steel_Parameters(&s), 0);
    // The same stream goes from writing to reading, which C allows only after repositioning.
    std::rewind(f);
    ASSERT_EQ(Token_Open_Read(f, 1.0), 0);
    Concrete_Parameters back = {};
    ASSERT_EQ(Read_Concrete_Parameters(&back), 0);
    EXPECT_STREQ(back.name, "LC25/28");
    EXPECT_EQ(back.ecm, 12345600);
    EXPECT_EQ(back.auto_e, 0);
    EXPECT_EQ(back.rho, 1800);
    EXPECT_EQ(back.n, c.n);
    EXPECT_EQ(Token_Current_Version(), 1.0);
    Steel_Parameters sb = {};
    // Records carry no search key here: they are read in the order in which they were written,
    // concrete first.
    ASSERT_EQ(Read_Steel_Parameters(&sb), 0);
    EXPECT_STREQ(sb.name, "BSt 500 (A)");
    EXPECT_EQ(sb.es, 200000000);
    std::fclose(f);
    // Each text starts with the file's version 1.0, followed by the record's own version if it has
    // one. 1.2 puts the automatic flag before the modulus. The unknown version 1.3 and the record
    // that breaks off both return 1.
    struct {
        const char* text;
        int result;
        double ecm;
        int auto_e;
    } cases[] = {
        // No header: the name first, automatic modulus computed.
        {" 1.0 C30/37 30000 0.85 -0.002 -0.0035 2 0 2400 0 \n", 0, Calc_Ecm(30000), 1},
        // 1.1: the modulus is stored, automatic modulus on.
        {" 1.0 1.1 C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0 31000000\n", 0, 31000000, 1},
        {" 1.0 1.2 C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0 0 31000000\n", 0, 31000000, 0},
        {" 1.0 1.3 C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0 0 31000000\n", 1, 0, 0},
        {" 1.0 1.2 C30/37 30000 0.85\n", 1, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        f = std::tmpfile();
        std::fputs(k.text, f);
        std::rewind(f);
        ASSERT_EQ(Token_Open_Read(f, 1.0), 0);
        Concrete_Parameters r = {};
        ASSERT_EQ(Read_Concrete_Parameters(&r), k.result);
        if (k.result == 0) {
            EXPECT_STREQ(r.name, "C30/37");
            EXPECT_EQ(r.rho, 2200); // normal-weight concrete
            EXPECT_NEAR(r.ecm, k.ecm, 1e-6);
            EXPECT_EQ(r.auto_e, k.auto_e);
        }
        std::fclose(f);
    }
}

TEST(Grades, TheAnnexCacheTakesEachFactorIntoItsSlot) {
    NadEc2Params* a = Get_NAD_EC2();
    ASSERT_NE(a, nullptr);
    a->variant = 7;
    // persistent, fatigue, earthquake, accidental
    const double gc[4] = {1.51, 1.52, 1.53, 1.54}, gs[4] = {1.11, 1.12, 1.13, 1.14};
    for (int i = 0; i < 4; ++i)
        a->gamma_c[i] = gc[i], a->gamma_s[i] = gs[i];
    a->gamma_c_sls = 1.01;
    a->gamma_s_sls = 1.02;
    a->alpha_cc = 0.85;
    a->alpha_lct = 0.75;
    // The factors are written straight into the parameter set, so this has to come before the
    // queries below.
    EXPECT_EQ(Get_NAD_EC2_Type(), 7);
    // The slots do not follow the order of the parameter arrays: they take the entries 0, 3, 2, 1
    // and 3 again, so the accidental factor appears twice.
    const double c[5] = {1.51, 1.54, 1.53, 1.52, 1.54};
    // The steel query continues after its five partial factors with the two serviceability factors
    // and the two alpha values.
    const double f[9] = {1.11, 1.14, 1.13, 1.12, 1.14, 1.01, 1.02, 0.85, 0.75};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Get_NAD_Concrete_Factor(i), c[i]) << i;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Get_NAD_Steel_Factor(i), f[i]) << i;
    // alpha_cc fck / gamma_c, about 14073 kN/m². Situation 1 on the next line takes the accidental
    // 1.54 and gives about 13799.
    EXPECT_NEAR(Design_Strength_NAD(25000, 0), 25000 * 0.85 / 1.51, 1e-9);
    EXPECT_NEAR(Design_Strength_NAD(25000, 1), 25000 * 0.85 / 1.54, 1e-9);
    // The registry outlives the test, so the invented factors have to be dropped before another
    // test asks for the annex.
    Reset_NAD_Registry();
}

} // namespace
