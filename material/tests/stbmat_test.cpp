// Materials: the value rules against the codes' own formulas (computed here, not read from the
// code under test), the material set's normalisation and set-up edge cases, copies and
// allocation failures.
#include "stbmat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "matcat.h"
#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"

namespace {

TEST(MaterialValues, PartialFactors) {
    // Starting values that no rule yields, so an output left unwritten would show.
    double gc = 9, gs = 9;
    Get_Partial_Safety_Factors(1, 60, 0, &gc, &gs, nullptr);
    // Above C50/60 the concrete factor is divided by 1.1 - fck/500. For 60 that is 1.1 - 0.12 =
    // 0.98; for 50 it is exactly 1, so the plain 1.5 remains.
    EXPECT_NEAR(gc, 1.5 / 0.98, 1e-12);
    EXPECT_EQ(gs, 1.15);
    Get_Partial_Safety_Factors(1, 50, 0, &gc, &gs, nullptr);
    EXPECT_EQ(gc, 1.5);
    Get_Partial_Safety_Factors(4, 30, 1, &gc, &gs, nullptr);
    EXPECT_EQ(gc, 1.2);
    EXPECT_EQ(gs, 1.0);
    // Situation 2 leaves the caller's factors as they are, so both variables must hold valid
    // values before the call.
    gc = 1.7, gs = 1.3;
    Get_Partial_Safety_Factors(4, 30, 2, &gc, &gs, nullptr);
    EXPECT_EQ(gc, 1.7);
    EXPECT_EQ(gs, 1.3);
    NadEc2Params annex{};
    // The defaults come first, then each entry under test gets a value of its own, so a result
    // tells which annex field it was read from.
    NAD_EC2_Defaults(4, &annex);
    annex.gamma_c[0] = 1.45, annex.gamma_s[0] = 1.12, annex.gamma_c[3] = 1.25;
    annex.gamma_s[3] = 1.05, annex.gamma_c_sls = 1.01, annex.gamma_s_sls = 1.02;
    struct Case {
        int code, situation;
        double gc, gs;
    };
    // Situation 0 reads entry 0 of the annex arrays, situation 1 entry 3, and situation 5 the
    // separate sls factors. Code 0 ignores the annex and gives 1.0 for both.
    for (const Case& c : {Case{4, 0, 1.45, 1.12}, Case{21, 1, 1.25, 1.05}, Case{-1, 5, 1.01, 1.02},
                          Case{0, 0, 1.0, 1.0}}) {
        Get_Partial_Safety_Factors(c.code, 30, c.situation, &gc, &gs, &annex);
        EXPECT_EQ(gc, c.gc) << c.code << " " << c.situation;
        EXPECT_EQ(gs, c.gs) << c.code << " " << c.situation;
    }
    // Plain concrete raises the given factor by 1.2, so 1.5 becomes 1.8. For fck 60 in the first
    // call the high-strength divisor 0.98 applies as well.
    EXPECT_NEAR(Get_Plain_Concrete_Factor(0, 60, 1.5), 1.8 / 0.98, 1e-12);
    EXPECT_NEAR(Get_Plain_Concrete_Factor(2, 30, 1.5), 1.8, 1e-12);
}

// EN 1992-1-1 Table 3.1 and 11.3, DIN 1045-1 and DIN 1045 (1988), by their formulas.
TEST(MaterialValues, ConcreteByTheCodesFormulas) {
    // DIN 1045-1 C30/37: E0 = 9500 fcm^(1/3), alpha_i = 0.8 + fcm/440.
    double E0 = 0;
    const double Ecm1 = Get_Concrete_Modulus(1, 9, 30, 2200, &E0);
    EXPECT_NEAR(E0, 9500 * std::cbrt(38.0), 1e-9);
    EXPECT_NEAR(E0, 31939, 0.5);
    EXPECT_NEAR(Ecm1, (0.8 + 38 / 440.0) * E0, 1e-9);
    EXPECT_NEAR(Ecm1, 28309, 0.5);
    // Code 3 returns a rounded 28300 for the class that code 1 computes as about 28309. Passing
    // null for E0 is allowed.
    EXPECT_EQ(Get_Concrete_Modulus(3, 9, 30, 2200, nullptr), 28300);
    // EN 1992-1-1: Ecm = 22000 (fcm/10)^0.3.
    const double Ecm4 = Get_Concrete_Modulus(4, 9, 30, 2200, nullptr);
    EXPECT_NEAR(Ecm4, 22000 * std::pow(3.8, 0.3), 1e-9);
    EXPECT_NEAR(Ecm4, 32837, 0.5);
    struct Fctm {
        double fck, fctm;
    };
    // The formula changes above C50/60: up to there 0.3 fck^(2/3), beyond it 2.12 ln(1 + fcm/10).
    // For fck 60, fcm is 68 and the logarithm is taken of 7.8.
    for (const Fctm& c : {Fctm{30, 2.90}, Fctm{50, 4.07}, Fctm{55, 4.21}, Fctm{60, 4.35}})
        EXPECT_NEAR(Get_Concrete_Tensile_Strength(4, 9, c.fck, 2200, 0), c.fctm, 0.005) << c.fck;
    EXPECT_NEAR(Get_Concrete_Tensile_Strength(4, 15, 60, 2200, 0), 2.12 * std::log(7.8), 1e-12);
    EXPECT_NEAR(Get_Tensile_Strength_Upper(4, 9, 30, 2200, 0),
                1.575 * 0.3 * std::pow(30, 2.0 / 3), 1e-12);
    struct Law {
        double fck, eps_c2, eps_cu2, n;
    };
    // Class 14 is passed for all four strengths, so under code 4 the values must follow fck and
    // not the class. At fck 90 both strains meet at 2.6 ‰, which leaves no constant part after the
    // parabola.
    for (const Law& c : {Law{55, -2.20, -3.13, 1.75}, Law{70, -2.42, -2.66, 1.44},
                         Law{90, -2.6, -2.6, 1.4}, Law{30, -2.0, -3.5, 2.0}}) {
        double eu = 0;
        EXPECT_NEAR(Get_Parabola_Strains(4, 14, c.fck, 2200, &eu), c.eps_c2, 0.005) << c.fck;
        EXPECT_NEAR(eu, c.eps_cu2, 0.005) << c.fck;
        EXPECT_NEAR(Get_Parabola_Exponent(4, 14, c.fck), c.n, 0.005) << c.fck;
    }
    // eps_c1 = 0.7 fcm^0.31 and k = 1.05 Ecm |eps_c1| / fcm.
    double eps_c1u = 0;
    const double eps_c1 = Get_Nonlinear_Law_Strains(4, 9, 30, 2200, &eps_c1u);
    EXPECT_NEAR(eps_c1, -0.7 * std::pow(38.0, 0.31), 1e-12);
    EXPECT_NEAR(eps_c1, -2.16, 0.005);
    EXPECT_EQ(eps_c1u, -3.5);
    // Strains are held in ‰ and compression is negative, hence the division by 1000 and the
    // positive 2.16 here. The wide tolerance covers that rounded strain.
    EXPECT_NEAR(Get_Concrete_Law_K(4, 38, Ecm4, eps_c1), 1.05 * Ecm4 * 2.16 / 1000 / 38, 0.005);
    EXPECT_NEAR(Get_Concrete_Law_K(4, 38, Ecm4, eps_c1), 1.96, 0.005);
    // EN 1992-1-1 11.3, LC20/22 at 1800 kg/m³.
    const double rho = 1800, eta1 = 0.40 + 0.60 * rho / 2200, etaE = std::pow(rho / 2200, 2);
    EXPECT_NEAR(eta1, 0.891, 0.0005);
    EXPECT_NEAR(etaE, 0.669, 0.0005);
    EXPECT_NEAR(Get_Concrete_Tensile_Strength(4, 7, 20, rho, 0),
                eta1 * 0.3 * std::pow(20, 2.0 / 3), 1e-12);
    EXPECT_NEAR(Get_Concrete_Tensile_Strength(4, 7, 20, rho, 0), 1.97, 0.005);
    EXPECT_NEAR(Get_Concrete_Modulus(4, 7, 20, rho, nullptr), etaE * 22000 * std::pow(2.8, 0.3),
                1e-9);
    EXPECT_NEAR(Get_Concrete_Modulus(4, 7, 20, rho, nullptr), 20057, 1.0);
    // flcm of LC12/13, LC16/18, LC20/22 (Table 11.3.1).
    for (auto [fck, flcm] : {std::pair{12.0, 17.0}, {16.0, 22.0}, {20.0, 28.0}})
        EXPECT_NEAR(Get_Mean_Strength(4, fck, rho), flcm, 1e-12) << fck;
    // The bilinear law keeps −2.6 ‰ above C50/60.
    double e3u = 0;
    // Here the excess over 50 counts: 1.75 + 0.55 * 10 / 40 = 1.8875 ‰, returned as a negative
    // value.
    EXPECT_NEAR(Get_Bilinear_Strains(4, 15, 60, 2200, &e3u), -(1.75 + 0.55 * 10 / 40), 1e-12);
    EXPECT_EQ(e3u, -2.6);
    EXPECT_EQ(Get_Bilinear_Strains(4, 9, 30, 2200, &e3u), -1.75);
    EXPECT_EQ(e3u, -3.5);
    // DIN 1045 (1988) B25.
    EXPECT_EQ(Get_Concrete_Strength(0, 1), 25);
    EXPECT_NEAR(Get_Concrete_Tensile_Strength(0, 1, 25, 2200, 0), 0.25 * std::pow(25, 2.0 / 3),
                1e-12);
    EXPECT_NEAR(Get_Concrete_Tensile_Strength(0, 1, 25, 2200, 0), 2.14, 0.005);
    EXPECT_EQ(Get_Concrete_Modulus(0, 1, 25, 2200, nullptr), 30000);
    // A free concrete of fck 47 falls on the row of C50/60.
    EXPECT_EQ(Find_Strength_Row(47), 8);
    // A hair above 30 still counts as 30, so rounding noise does not push a concrete into the next
    // row. Strengths beyond the table stay on its last row, 24.
    EXPECT_EQ(Find_Strength_Row(30.0005), 4);
    EXPECT_EQ(Find_Strength_Row(200), 24);
    double eu = 0;
    EXPECT_EQ(Get_Parabola_Strains(1, Concrete_Free, 47, 2200, &eu), -2.0);
    EXPECT_EQ(Get_Nonlinear_Law_Strains(1, Concrete_Free, 47, 2200, nullptr), -2.6);
    EXPECT_EQ(Find_Old_Class(25), 1);
    EXPECT_EQ(Find_Old_Class(40), 3);
    EXPECT_NEAR(Get_Basic_Shear_Strength(9, 30), 0.09 * std::cbrt(30.0), 1e-12);
    // The formula would give about 0.273 for 27.8, so this class takes a fixed value instead.
    EXPECT_EQ(Get_Basic_Shear_Strength(24, 27.8), 0.27);
}

TEST(MaterialValues, Steels) {
    double eps_uk = 0;
    // The return value is the tensile strength, here 1.08 * 550 = 594, and the strain comes back
    // through the pointer. For classes 13 and 1 the strength equals the yield strength passed in.
    EXPECT_NEAR(Get_Steel_Ductility(8, 550, &eps_uk), 594, 1e-9);
    EXPECT_EQ(eps_uk, 50);
    EXPECT_EQ(Get_Steel_Ductility(13, 700, &eps_uk), 700);
    EXPECT_EQ(Get_Steel_Ductility(1, 420, &eps_uk), 420);
    EXPECT_EQ(eps_uk, 5);
    // The free steel has no yield strength of its own; its values have to be supplied through
    // Set_Free_Material_Values.
    EXPECT_EQ(Get_Steel_Yield_Strength(13), 0);
    EXPECT_EQ(Get_Steel_Modulus(5), 60000);
    EXPECT_EQ(Get_Steel_Modulus(2), 210000);
    // Runs from below the first class so that an invalid index is seen to answer no.
    for (int c = -1; c <= 14; ++c)
        EXPECT_EQ(Is_High_Ductility_Steel(c), c == 4 || c == 8 || c == 10) << c;
    // The second argument changes only how the free steel is called. An unknown class gives an
    // empty string, not null.
    EXPECT_STREQ(Get_Steel_Class_Name(13, 1), "Biegebemessung");
    EXPECT_STREQ(Get_Steel_Class_Name(13, 0), "frei");
    EXPECT_STREQ(Get_Steel_Class_Name(20, 0), "");
    EXPECT_STREQ(Get_Concrete_Class_Name(30), "frei");
    EXPECT_STREQ(Get_Concrete_Class_Name(9), " C30/37");
}

// A set of one concrete and two steels, filled as the design fills it.
struct Set_Fixture : testing::Test {
    Material_Set set{};
    // Clearing has to come first, because the reset releases whatever the record's pointers hold.
    void SetUp() override {
        Clear_Material_Set(&set);
        ASSERT_EQ(Reset_Section_Materials(&set, 1, 2), 0);
    }
    void TearDown() override { Free_Material_Record(&set); }
    Concrete_Material& concrete() { return set.concretes[0]; }
    // Initialises the record but keeps the arrays made in SetUp. Tests set code flags, safety
    // factors and xdLimit after this call, as part of the case's input.
    void Fill(int newer, int concreteClass, int steelClass, double density = 2200) {
        Init_Section_Record(&set);
        set.newerCode = newer;
        concrete().classIndex = concreteClass;
        concrete().density = density;
        set.steels[0].classIndex = set.steels[1].classIndex = steelClass;
    }
};

TEST_F(Set_Fixture, OldCodeB25) {
    // Classes 12 and 7 do not belong to the old code. The set-up normalises them first, to B25 and
    // BSt 500, and only then takes the values.
    Fill(0, 12, 7);
    EXPECT_EQ(Setup_Material_Set(&set, 0), 0);
    EXPECT_STREQ(concrete().name, " B25");
    EXPECT_EQ(concrete().fck, 25);
    // The old code's design value is 0.7 * 25 = 17.5, with no safety factor in it: gamma_c comes
    // out as 1.0.
    EXPECT_EQ(concrete().fcd, 17.5);
    EXPECT_EQ(concrete().Ecm, 30000);
    EXPECT_EQ(concrete().fcm, 30);
    EXPECT_NEAR(concrete().fctm, 0.25 * std::pow(25, 2.0 / 3), 1e-12);
    EXPECT_STREQ(set.steels[0].name, " BSt 500");
    EXPECT_EQ(set.steels[0].eps_lim, 3.0);
    EXPECT_EQ(set.gamma_c, 1.0);
    EXPECT_EQ(set.xdLimit, 0);
}

TEST_F(Set_Fixture, NewerCodesC30AndB500) {
    Fill(1, 9, 3);
    concrete().alpha_cc = 0.85;
    set.gamma_c = 1.5, set.gamma_s = 1.15;
    EXPECT_EQ(Setup_Material_Set(&set, 0), 0);
    // 0.85 * 30 / 1.5 = 17.0.
    EXPECT_NEAR(concrete().fcd, 17.0, 1e-12);
    EXPECT_EQ(concrete().fcm, 38);
    EXPECT_NEAR(concrete().fctk, 0.7 * concrete().fctm, 1e-12);
    EXPECT_EQ(concrete().eps_cu, -3.5);
    const Steel_Material& s = set.steels[0];
    EXPECT_NEAR(s.fyd, 500 / 1.15, 1e-12);
    EXPECT_NEAR(s.ftk, 525, 1e-12);
    EXPECT_EQ(s.eps_su, 25);
    // Without an x/d input: eps_lim = fyd/Es and x/d = 3.5/(3.5 + eps_lim).
    EXPECT_NEAR(s.eps_lim, 1000 * (500 / 1.15) / 200000, 1e-12);
    EXPECT_NEAR(s.eps_lim, 2.17, 0.005);
    EXPECT_NEAR(set.xdLimit, 3.5 / (3.5 + s.eps_lim), 1e-12);
    EXPECT_NEAR(set.xdLimit, 0.617, 0.0005);
    // Passing 0 means no limit of the caller's own, and the answer is 0.45 although the set's
    // xdLimit is about 0.617. A stricter 0.3 is returned as given.
    EXPECT_NEAR(Get_Compression_Zone_Limit(&set, 0), 0.45, 1e-12);
    EXPECT_NEAR(Get_Compression_Zone_Limit(&set, 0.3), 0.3, 1e-12);
}

TEST_F(Set_Fixture, CompressionZoneLimitAndSteelThatCannotReachIt) {
    Fill(1, 9, 3);
    set.gamma_c = 1.5, set.gamma_s = 1.15;
    // A value set beforehand is an input: the steel's strain limit is then derived from it, the
    // reverse of the case without one.
    set.xdLimit = 0.45;
    EXPECT_EQ(Setup_Material_Set(&set, 0), 0);
    EXPECT_NEAR(set.steels[0].eps_lim, (1 - 1 / 0.45) * -3.5, 1e-12);  // 4.28
    // A free steel with eps_su 3.0: capped, result 1, x/d from the capped strain.
    Fill(1, 9, Steel_Free);
    set.gamma_c = 1.5, set.gamma_s = 1.15;
    set.xdLimit = 0.45;
    // The strengths come first, the strain limit eps_su is the fourth entry and the modulus the
    // fifth.
    const double steel[7] = {500, 525, 0, 3.0, 200000, 0, 0};
    Set_Free_Material_Values(&set, 1, 0, steel);
    Set_Free_Material_Values(&set, 1, 1, steel);
    // x/d = 0.45 would need a steel strain of 4.28 ‰, but this steel ends at 3.0. The result 1
    // reports that, yet the set is still completed, with x/d = 3.5 / 6.5 = 0.538.
    EXPECT_EQ(Setup_Material_Set(&set, 0), 1);
    EXPECT_EQ(set.steels[0].eps_lim, 3.0);
    EXPECT_NEAR(set.xdLimit, 3.5 / 6.5, 1e-12);
    EXPECT_STREQ(set.steels[0].name, " frei");
}

TEST_F(Set_Fixture, NormalisationTable) {
    struct Case {
        int newer, bridge, austrian, en2;
        int concreteClass, lightweight;
        double density;
        int steelClass;
        int wantClass, wantLight;
        double wantDensity;
        int wantSteel;
    };
    // Without the flag, 1900 makes the concrete lightweight and 2100 makes it normal with 2200.
    // With the flag set, 2150 stays lightweight and is cut to 2000, while 700 is raised to 800. A
    // class beyond the list falls back to 7 with density 2200, whatever density was given; a
    // negative one goes to 0.
    const Case cases[] = {
        // DIN 1045-1: the density decides the kind of concrete.
        {1, 0, 0, 0, 9, 0, 1900, 3, 9, 1, 1900, 3},
        {1, 0, 0, 0, 9, 0, 2100, 3, 9, 0, 2200, 3},
        {1, 0, 0, 0, 9, 1, 2150, 3, 9, 1, 2000, 3},
        {1, 0, 0, 0, 9, 0, 700, 3, 9, 1, 800, 3},
        {1, 0, 0, 0, 40, 0, 1500, 20, 7, 0, 2200, 3},
        {1, 0, 0, 0, -2, 0, 2200, -1, 0, 0, 2200, 0},
        // DIN-Fachbericht 102 and EN 1992-2: normal concrete always.
        {1, 1, 0, 0, 9, 1, 1600, 3, 9, 0, 2200, 3},
        {1, 0, 0, 1, 9, 1, 1600, 3, 9, 0, 2200, 3},
        // ÖNORM B 4700: C60/75 → Ö-B60, lattice girder → Ö-BSt 550.
        {1, 0, 1, 0, 15, 1, 1600, 6, 29, 0, 2200, 11},
        {1, 0, 1, 0, 35, 0, 2200, 16, 22, 0, 2200, 12},
        // DIN 1045 (1988): B classes and steels only.
        {0, 1, 1, 1, 12, 1, 1600, 9, 1, 0, 2200, 2},
        {-3, 0, 0, 0, -1, 0, 2200, 4, 0, 0, 2200, 2},
    };
    for (const Case& c : cases) {
        Fill(c.newer, c.concreteClass, c.steelClass, c.density);
        set.bridgeCode = c.bridge, set.austrianCode = c.austrian, set.en1992_2 = c.en2;
        concrete().lightweight = c.lightweight;
        // An exponent below 1 is raised to 1.0, whichever code applies.
        concrete().n = 0.5;
        Normalise_Material_Set(&set);
        EXPECT_EQ(concrete().classIndex, c.wantClass) << c.concreteClass;
        EXPECT_EQ(concrete().lightweight, c.wantLight) << c.concreteClass << " " << c.density;
        EXPECT_EQ(concrete().density, c.wantDensity) << c.concreteClass << " " << c.density;
        EXPECT_EQ(set.steels[0].classIndex, c.wantSteel) << c.steelClass;
        EXPECT_EQ(concrete().n, 1.0);
        // Any positive number becomes 1 and the rest 0, so -3 counts as the old code.
        EXPECT_EQ(set.newerCode, c.newer > 0 ? 1 : 0);
    }
    // Austrian concrete takes alpha_cc 1.0; EN 1992-1-1 the annex's or 0.85.
    Fill(1, 15, 3);
    set.austrianCode = 1;
    concrete().alpha_cc = 0.85;
    Normalise_Material_Set(&set);
    EXPECT_EQ(concrete().alpha_cc, 1.0);
    Fill(1, 9, 3);
    set.en1992_1_1 = 1;
    // The annex belongs to the set and was allocated by the reset, so it can be written directly.
    // Its 0.9 replaces the concrete's own alpha_cc.
    set.annex->alpha_cc = 0.9;
    Normalise_Material_Set(&set);
    EXPECT_EQ(concrete().alpha_cc, 0.9);
    // A null set is accepted and ignored.
    Normalise_Material_Set(nullptr);
}

TEST_F(Set_Fixture, CodeDependentConcretes) {
    // Lightweight C16/20 under EN 1992: fcm = 16 + 5 + 0.5 + 0.5.
    Fill(1, 6, 3, 1800);
    set.en1992_1_1 = 1;
    set.gamma_c = 1.5, set.gamma_s = 1.15;
    EXPECT_EQ(Setup_Material_Set(&set, 0), 0);
    EXPECT_TRUE(concrete().lightweight);
    EXPECT_NEAR(concrete().fcm, 22.0, 1e-12);
    EXPECT_NEAR(concrete().eta1, 0.40 + 0.60 * 1800 / 2200, 1e-12);
    // ComBAR: gamma_s 2.0, situation 2, linear up to its design strength.
    Fill(1, 9, Steel_ComBAR);
    set.gamma_c = 1.5, set.gamma_s = 1.15;
    Setup_Material_Set(&set, 0);
    // The given 1.15 is overwritten. Situation 2 is also the one for which
    // Get_Partial_Safety_Factors leaves the factors alone.
    EXPECT_EQ(set.gamma_s, 2.0);
    EXPECT_EQ(set.situationKind, 2);
    EXPECT_EQ(set.steels[0].ftk, 580);
    // 580 / 2.0 = 290 is the design strength, and 290 / 60000 gives a strain of 4.83 ‰.
    EXPECT_NEAR(set.steels[0].eps_su, 1000 * 290.0 / 60000, 1e-12);
    // Densities of 1900, 2100, 2150 and 700 through the set-up.
    Fill(1, 9, 3, 700);
    set.gamma_c = 1.5, set.gamma_s = 1.15;
    Setup_Material_Set(&set, 0);
    EXPECT_EQ(concrete().density, 800);
    // The tensile strength is reduced with the raised density of 800, not the given 700, so
    // normalisation has to run before the values are computed.
    EXPECT_NEAR(concrete().fctm, (0.4 + 0.6 * 800 / 2200) * 0.3 * std::pow(30, 2.0 / 3), 1e-12);
}

TEST_F(Set_Fixture, UniformResistanceFactorKeepsTheDesignStrength) {
    Fill(1, 9, 3);
    concrete().alpha_cc = 0.85;
    set.gamma_c = 1.5, set.gamma_s = 1.15;
    // Both factors become 1.3 and the characteristic strengths are scaled to match: fck = 30 * 1.3
    // / 1.5 = 26, and 0.85 * 26 / 1.3 is again 17.0. Changing the factors without the strengths
    // would shift the design values.
    set.uniformResistance = 1;
    Setup_Material_Set(&set, 0);
    EXPECT_EQ(set.gamma_c, 1.3);
    EXPECT_EQ(set.gamma_s, 1.3);
    EXPECT_NEAR(concrete().fck, 30 * 1.3 / 1.5, 1e-12);
    EXPECT_NEAR(concrete().fcd, 17.0, 1e-12);
    EXPECT_NEAR(set.steels[0].fyd, 500 / 1.15, 1e-9);
    EXPECT_NEAR(set.steels[0].fyLower, 500, 1e-12);  // not scaled
}

TEST(MaterialSets, CopiesOwnTheirArrays) {
    Material_Set a{}, b{};
    Clear_Material_Set(&a);
    Clear_Material_Set(&b);
    ASSERT_EQ(Reset_Section_Materials(&a, 1, 2), 0);
    a.newerCode = 1;
    a.concretes[0].classIndex = 9;
    a.concretes[0].density = 2200;
    a.steels[1].classIndex = 4;
    a.gamma_c = 1.5, a.gamma_s = 1.15;
    Setup_Material_Set(&a, 0);
    // Changed after the set-up, so the copy can have 0.77 only from this annex and not from
    // defaults.
    a.annex->alpha_cc = 0.77;
    Copy_Material_Set(&a, &b);
    // Stops the test at once if an array is shared: the writes below would then alter the source,
    // and both records would free the same memory.
    ASSERT_NE(b.concretes, a.concretes);
    ASSERT_NE(b.steels, a.steels);
    ASSERT_NE(b.annex, a.annex);
    EXPECT_EQ(b.steelCount, 2);
    EXPECT_STREQ(b.steels[1].name, " B500B    ");
    EXPECT_EQ(b.annex->alpha_cc, 0.77);
    EXPECT_EQ(b.xdLimit, a.xdLimit);
    // One write into each of the three copied blocks; none may show up in the source.
    b.concretes[0].fck = 99;
    b.steels[1].fyk = 1;
    b.annex->alpha_cc = 0.5;
    EXPECT_EQ(a.concretes[0].fck, 30);
    EXPECT_EQ(a.steels[1].fyk, 500);
    EXPECT_EQ(a.annex->alpha_cc, 0.77);
    Copy_Material_Set(&a, &a);  // onto itself: nothing
    EXPECT_EQ(a.concretes[0].fck, 30);
    // A null source is ignored, and the target can still be freed afterwards.
    Copy_Material_Set(nullptr, &b);
    Free_Material_Record(&a);
    Free_Material_Record(&b);
    // Freeing sets the pointers to null, so a record can be reset or freed again. The count is no
    // sign that an array exists.
    EXPECT_EQ(a.concretes, nullptr);
    EXPECT_EQ(a.concreteCount, 1);  // counts stay
    // A stack record cleared first frees nothing foreign on its first reset.
    Material_Set local;
    std::memset(&local, 0xAB, sizeof local);
    Clear_Material_Set(&local);
    EXPECT_EQ(Reset_Section_Materials(&local, 1, 2), 0);
    Free_Material_Record(&local);
    // A null record is reported with 1, the same result as a failed allocation.
    EXPECT_EQ(Reset_Section_Materials(nullptr, 1, 2), 1);
}

TEST(MaterialSets, AllocationFailureIsReported) {
    // A reset makes three allocations, for the concretes, the steels and the annex. Failing each
    // in turn covers the states where none, one or two blocks already exist.
    for (long n : {0, 1, 2}) {
        Material_Set s{};
        Clear_Material_Set(&s);
        qrn::Alloc_Fail_At(n);
        EXPECT_EQ(Reset_Section_Materials(&s, 1, 2), 1) << n;
        // Shows that the planned failure really took place, so the result 1 cannot come from
        // another cause.
        EXPECT_TRUE(qrn::Alloc_Fail_Hit());
        // Switches the failure off before anything else can allocate.
        qrn::Alloc_Fail_At(-1);
        Free_Material_Record(&s);  // frees what was allocated (sanitizer build checks)
        EXPECT_EQ(s.concretes, nullptr);
        EXPECT_EQ(s.steels, nullptr);
        EXPECT_EQ(s.annex, nullptr);
    }
}

} // namespace
