/*
 * Puts the buckling, elastic ratio and general section checks of steel members against formulas
 * written out in the tests and against rounded hand values. Each test fills the input, passes it
 * with a result record and sometimes a stream, then compares return flags, result fields and,
 * where a stream is given, the printed text byte for byte. The whole-member buckling tests start
 * from one shared column and change a few fields of it. Several tests go on with a record that
 * earlier steps have changed, so the order of their statements matters.
 */
#include "stmcheck.h"
#include "steelflags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "textstream.h"

namespace {

// Member buckling data of an HEB 200 column of S235 (A 78.1 cm², I_y 5696, I_z 2003 cm⁴).
Member_Buckling_Input Heb200(double N, double L)
{
    // Fields not set below stay zero, so the column is a plane member, not a general section, and
    // its principal axes are not turned. Section values are in cm, cm² and cm⁴, L is in m, and N
    // is in kN, negative in compression.
    Member_Buckling_Input in = {};
    in.N = N;
    in.A = 78.1;
    in.Iy = in.I1 = 5696;
    in.Iz = in.I2 = 2003;
    // Depth and width of 20 cm give h/b = 1.0, not above 1.2, which leads to curve b in the plane
    // and curve c out of it.
    in.hz = in.by = 20.0;
    in.tmax = 1.5;
    in.fy = 235;
    in.E = 210000;
    in.gammaM1 = 1.1;
    in.beta[0] = in.beta[1] = 1.0;
    in.L[0] = in.L[1] = L;
    in.grade = 1;
    in.sectionType = 1;
    in.profileParams = 3;
    in.flags = STM_BUCKLING_IN | STM_BUCKLING_OUT;
    return in;
}

} // namespace

TEST(MemberBuckling, ChiOfTheFiveCurvesAtSlendernessOne)
{
    const double expected[5] = {0.725, 0.666, 0.597, 0.540, 0.467};
    for (int c = 0; c < 5; ++c) {
        double Phi;
        const double alpha = Buckling_Curve_Alpha(c);
        const double chi = Buckling_Chi(1.0, alpha, &Phi);
        EXPECT_NEAR(Phi, 0.5 * (1.0 + alpha * 0.8 + 1.0), 1e-15);
        EXPECT_NEAR(chi, expected[c], 5e-4) << Buckling_Curve_Name(c);
        // Up to and including slenderness 0.2 there is no reduction, and a caller that does not
        // need Phi may pass null.
        EXPECT_EQ(Buckling_Chi(0.2, alpha, nullptr), 1.0);
        EXPECT_EQ(Buckling_Chi(0.1, alpha, nullptr), 1.0);
    }
    // An index outside the table gets the alpha of curve d, the least favourable of the five, so
    // chi comes out no higher than for a valid curve.
    EXPECT_EQ(Buckling_Curve_Alpha(-1), 0.76);
    EXPECT_STREQ(Buckling_Curve_Name(-1), "?");
}

// The result is an index from 0 (a0) to 4 (d), or -1 where no curve applies. Neighbouring rows
// bracket the limits: for h/b = 1.5 and grade 1 the in-plane curve goes from 1 at 20 mm to 2 at 60
// mm and to -1 at 110 mm.
TEST(MemberBuckling, CurveChoicesOfTable62)
{
    struct Case {
        int axis;
        int32_t grade, type;
        double hb, tf;
        int32_t params, curve;
    } cases[] = {
        {0, 1, 1, 1.5, 20, 3, 1},     {1, 1, 1, 1.5, 20, 3, 2},      // rolled I, h/b > 1.2: a / b
        {0, 12, 1, 1.5, 20, 3, 0},    {1, 13, 1, 1.5, 20, 3, 0},     // S460: a0
        {0, 1, 1, 1.5, 40.0005, 3, 1},                               // up to 40 mm
        {0, 1, 1, 1.5, 60, 3, 2},     {1, 1, 1, 1.5, 60, 3, 3},
        {0, 12, 1, 1.5, 60, 3, 1},    {1, 12, 1, 1.5, 60, 3, 1},
        {0, 1, 1, 1.5, 110, 3, -1},
        {0, 1, 1, 1.2, 20, 3, 2},     {1, 1, 1, 1.2, 20, 3, 3},      // h/b = 1.2 counts as up to 1.2
        {0, 12, 1, 1.0, 20, 3, 1},
        {0, 12, 1, 1.0, 110, 3, 3},   {1, 12, 1, 1.0, 110, 3, 3},    // grade 12 at 110 mm: c
        {0, 5, 1, 1.0, 110, 3, 4},    {1, 5, 1, 1.0, 110, 3, 4},     // grade 5: d
        {0, 1, 0, 1.0, 20, 3, -1},    {0, 1, 9, 1.0, 20, 3, -1},
        {0, 1, 5, 1.0, 20, 3, 2},     {0, 1, 3, 1.0, 20, 3, 3},
        {0, 1, 1, 1.0, 20, 0, 2},     {1, 1, 1, 1.0, 20, 0, 3},      // welded I
        {0, 1, 2, 1.0, 50, 0, 3},     {1, 1, 2, 1.0, 50, 0, 4},
        {0, 1, 7, 1.0, 20, 0, 3},     {0, 1, 5, 1.0, 20, 0, 2},      {0, 1, 13, 1.0, 20, 0, -1},
    };
    // The rows have no names, so a failure prints all inputs of its row.
    for (const Case& c : cases)
        EXPECT_EQ(Buckling_Curve(c.axis, c.grade, c.type, c.hb, c.tf, c.params), c.curve)
            << c.axis << " " << c.grade << " " << c.type << " " << c.hb << " " << c.tf << " " << c.params;
}

TEST(MemberBuckling, HebColumnByHand)
{
    const Member_Buckling_Input in = Heb200(-1000.0, 4.0);
    Member_Buckling_Result r;
    EXPECT_EQ(Member_Flexural_Buckling(&in, &r, nullptr, nullptr), STM_BUCKLING_IN | STM_BUCKLING_OUT);
    // 235 MN/m² is 23.5 kN/cm², which with the area in cm² gives 1668.5 kN.
    const double Npl = 23.5 / 1.1 * 78.1;
    EXPECT_NEAR(r.Npl, Npl, 1e-9);
    // weak axis: i = 5.064 cm, lambda_1 = 93.91, lambda = 0.8411, curve c: Phi 1.0108, chi 0.6364
    EXPECT_NEAR(r.lambda[1], 400.0 / (std::sqrt(2003 / 78.1) * M_PI * std::sqrt(210000.0 / 235.0)), 1e-12);
    // The rounded hand value stands beside the formula, so a slip made both here and in the check
    // would still show.
    EXPECT_NEAR(r.lambda[1], 0.8411, 1e-4);
    EXPECT_EQ(r.curve[1], 3);
    EXPECT_NEAR(r.Phi[1], 1.0108, 1e-4);
    EXPECT_NEAR(r.chi[1], 0.6364, 1e-4);
    EXPECT_NEAR(r.NbRd[1], r.chi[1] * Npl, 1e-9);
    // strong axis: curve b, lambda 0.5016
    EXPECT_EQ(r.curve[0], 2);
    EXPECT_NEAR(r.lambda[0], 400.0 / (std::sqrt(5696 / 78.1) * M_PI * std::sqrt(210000.0 / 235.0)), 1e-12);
    const double Phi0 = 0.5 * (1 + 0.34 * (r.lambda[0] - 0.2) + r.lambda[0] * r.lambda[0]);
    EXPECT_NEAR(r.chi[0], 1.0 / (Phi0 + std::sqrt(Phi0 * Phi0 - r.lambda[0] * r.lambda[0])), 1e-12);
    // The weaker direction governs: chi is about 0.88 in the plane and 0.636 out of it, hence 1000
    // / 1061.86 = 0.942.
    EXPECT_NEAR(r.Ub, 1000.0 / (r.chi[1] * Npl), 1e-12);
    EXPECT_NEAR(r.Ub, 0.942, 1e-3);
}

TEST(MemberBuckling, DetailLinesAndTension)
{
    textstream::Temp_Stream cap;
    Member_Buckling_Input in = Heb200(-1000.0, 4.0);
    in.flags = STM_BUCKLING_OUT;
    Member_Buckling_Result r;
    Member_Flexural_Buckling(&in, &r, cap.f, "  ");
    // The resistance is printed from the unrounded chi; the rounded 0.636 * 1668.50 would give
    // 1061.17 instead of 1061.86.
    EXPECT_EQ(cap.text(), std::string("  Knicken aus der Ebene heraus:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 400 cm = 400 cm,  "
                                      "\xC5\xCE\\quer\xCEr = 0.841, \xBA[c] = 0.49\n"
                                      "      \xBF = 1.011,  N\xCE\\b,Rd\xCEr = \xBC * N\xCE\\pl,d\xCEr = 0.636 * 1668.50 kN = "
                                      "1061.86 kN  \x88  U\xCE\\b,Rd\xCEr = 0.942\n"));
    textstream::Temp_Stream t;
    in.N = 50.0;
    // Tension needs no buckling check, yet the requested direction is still reported, with a ratio
    // of 0 and a single line of text.
    EXPECT_EQ(Member_Flexural_Buckling(&in, &r, t.f, "  "), STM_BUCKLING_OUT);
    EXPECT_EQ(r.Ub, 0.0);
    EXPECT_EQ(t.text(), "  Knicken:  N = 50.00 kN > 0,  Nachweis nicht erforderlich !!!\n");
}

TEST(MemberBuckling, GeneralSectionIsNotBuckledWithAnotherSection)
{
    textstream::Temp_Stream cap;
    Member_Buckling_Input in = Heb200(-1000.0, 4.0); // second moments as left by another point
    in.general = 1;
    in.threeD = 1;
    Member_Buckling_Result r;
    EXPECT_EQ(Member_Flexural_Buckling(&in, &r, cap.f, "  "), 0);
    // The ratio -1 tells a check that was not made from the 0 of a member in tension.
    EXPECT_EQ(r.Ub, -1.0);
    EXPECT_EQ(r.done, 0);
    EXPECT_EQ(cap.text(), "  Knicken:  allgemeiner Querschnitt ohne Tr\x84gheitsmomente,  kein Knicknachweis !!!\n");
}

TEST(MemberBuckling, DirectionsAndSkips)
{
    Member_Buckling_Input in = Heb200(-500.0, 3.0);
    in.phi = 0.3; // plane member with turned principal axes: the smaller moment both ways
    in.I1 = 6000;
    in.I2 = 1500;
    Member_Buckling_Result r;
    Member_Flexural_Buckling(&in, &r, nullptr, nullptr);
    // Both directions use 1500, the smaller principal moment, although I1 = 6000 is set.
    EXPECT_NEAR(r.lambda[0], r.lambda[1], 1e-12);
    EXPECT_NEAR(r.lambda[0], 300.0 / (std::sqrt(1500 / 78.1) * M_PI * std::sqrt(210000.0 / 235.0)), 1e-12);
    in.threeD = 1; // first principal moment in the plane
    Member_Flexural_Buckling(&in, &r, nullptr, nullptr);
    EXPECT_NEAR(r.lambda[0], 300.0 / (std::sqrt(6000 / 78.1) * M_PI * std::sqrt(210000.0 / 235.0)), 1e-12);
    in.I2 = 0; // no moment: that direction is skipped
    // A zero moment means a zero radius of gyration, by which the slenderness would be divided, so
    // just the in-plane flag comes back.
    EXPECT_EQ(Member_Flexural_Buckling(&in, &r, nullptr, nullptr), STM_BUCKLING_IN);
    in.flags = 0;
    EXPECT_EQ(Member_Flexural_Buckling(&in, &r, nullptr, nullptr), 0);
    EXPECT_EQ(Member_Flexural_Buckling(nullptr, &r, nullptr, nullptr), 0);
}

TEST(MemberElastic, RatiosWithLocalPlastification)
{
    const double fyd = 235.0 / 1.1, tRd = fyd / std::sqrt(3.0);
    Member_Elastic_Input base = {};
    base.flags = SCF_SIGMA | SCF_TAU | SCF_MISES;
    base.fyd = fyd;
    base.sigma = 150;
    base.tau = 60;
    base.sv = std::sqrt(150.0 * 150 + 3 * 60.0 * 60);
    // The flags in extra are added to those of base. With f_y,d = 213.6 and a shear limit of
    // 123.3, the stresses 100 and 60 give ratios 0.468 and 0.486, both below half; 150 gives 0.702
    // and 180 gives 0.843, on either side of 0.8.
    struct Case {
        const char* what;
        int32_t extra;
        double sigma, tau;
        double Uv, limit;
        int relieved, raised;
    } cases[] = {
        {"plain", 0, 150, 60, std::sqrt(150.0 * 150 + 3 * 3600) / fyd, fyd, 0, 0},
        {"El. 747 relieves below half", SCF_EL747, 100, 60, 0, fyd, 1, 0},
        {"El. 747 with both above half", SCF_EL747, 150, 70, std::sqrt(150.0 * 150 + 3 * 4900) / fyd, fyd, 0, 0},
        {"El. 749 raises below 0.8", SCF_EL749, 150, 60, std::sqrt(150.0 * 150 + 3 * 3600) / (1.1 * fyd), 1.1 * fyd, 0, 1},
        {"El. 749 not above 0.8", SCF_EL749, 180, 60, std::sqrt(180.0 * 180 + 3 * 3600) / fyd, fyd, 0, 0},
        {"El. 747 relief drops El. 749", SCF_EL747 | SCF_EL749, 100, 60, 0, fyd, 1, 0},
    };
    for (const Case& c : cases) {
        Member_Elastic_Input in = base;
        in.flags |= c.extra;
        in.sigma = c.sigma;
        in.tau = c.tau;
        // The check takes the equivalent stress from the caller, so it has to be renewed whenever
        // sigma or tau changes.
        in.sv = std::sqrt(c.sigma * c.sigma + 3 * c.tau * c.tau);
        Member_Elastic_Result r;
        ASSERT_EQ(Member_Elastic_Ratios(&in, &r, nullptr, nullptr), 1);
        EXPECT_NEAR(r.Us, c.sigma / fyd, 1e-12) << c.what;
        EXPECT_NEAR(r.Ut, c.tau / tRd, 1e-12) << c.what;
        EXPECT_NEAR(r.Uv, c.Uv, 1e-12) << c.what;
        EXPECT_NEAR(r.limit, c.limit, 1e-12) << c.what;
        EXPECT_EQ(r.relieved747, c.relieved) << c.what;
        EXPECT_EQ(r.raised749, c.raised) << c.what;
        // The El. 749 flag survives in the result only where the higher limit was really used, not
        // merely asked for.
        EXPECT_EQ((r.flags & SCF_EL749) != 0, c.raised == 1) << c.what;
    }
}

TEST(MemberElastic, El750WithThePlasticModulus)
{
    // IPE 200: W_el 194, W_pl 221 cm³; M_y = 45 kNm: sigma = 231.96 > f_y,d; El. 750 by W_pl.
    const double fyd = 235.0 / 1.1;
    Member_Elastic_Input in = {};
    in.flags = SCF_SIGMA | SCF_MISES | SCF_EL750;
    in.fyd = fyd;
    in.My = 45.0;
    in.sigma = 1000.0 * 45.0 / 194.0;
    in.sv = in.sigma;
    // The factor is 1 / W_pl in 1/m³: 45 kNm * 1e6 / 221 is 203620 kN/m², or 203.6 MN/m².
    in.k750[0] = 1e6 / 221.0;
    in.have750 = 1;
    Member_Elastic_Result r;
    textstream::Temp_Stream cap;
    ASSERT_EQ(Member_Elastic_Ratios(&in, &r, cap.f, "  "), 1);
    EXPECT_NEAR(r.s750, 1000.0 * 45.0 / 221.0, 1e-9);
    EXPECT_NEAR(r.Us, 1000.0 * 45.0 / 221.0 / fyd, 1e-12);
    // Without shear the equivalent stress equals the normal stress, so both ratios fall to 0.953.
    EXPECT_NEAR(r.Uv, 1000.0 * 45.0 / 221.0 / fyd, 1e-12);
    EXPECT_EQ(r.used750, 1);
    EXPECT_EQ(cap.text(), "  \xCC/\xCC\xCE\\R,d\xCEr = 203.6/213.6 = 0.953,  \xCC\xCE\\v\xCEr/\xCC\xCE\\vR,d\xCEr = "
                          "203.6/213.6 = 0.953  (El. 750)\n");
    // Below f_y,d the elastic values stay.
    in.My = 30.0;
    // 30 kNm gives 154.6, below 213.6, so the ratio stays at the elastic 0.724 and the El. 750
    // flag is cleared.
    in.sigma = in.sv = 1000.0 * 30.0 / 194.0;
    Member_Elastic_Ratios(&in, &r, nullptr, nullptr);
    EXPECT_EQ(r.used750, 0);
    EXPECT_NEAR(r.Us, in.sigma / fyd, 1e-12);
    EXPECT_EQ(r.flags & SCF_EL750, 0);
}

TEST(MemberElastic, AluminiumLimitAndThreeDEl749)
{
    const double fyd = 200.0;
    Member_Elastic_Input in = {};
    in.flags = SCF_MISES | SCF_EL749;
    in.fyd = fyd;
    in.threeD = 1;
    in.aluminium = 1;
    in.sigma = in.sv = 150;
    in.A = 50;
    in.N = -100; // 20 MN/m²
    in.My = 10;
    in.Wy[0] = 100;
    in.Wy[1] = -100; // 100 MN/m²
    in.Mz = 2;
    in.Wz[0] = 50;
    in.Wz[1] = -50; // 40 MN/m²
    Member_Elastic_Result r;
    Member_Elastic_Ratios(&in, &r, nullptr, nullptr);
    EXPECT_EQ(r.raised749, 1); // corners 120, 80, 60, 20 within 160
    // Aluminium widens the equivalent stress limit by sqrt(1.2), on top of the 1.1 of El. 749: 200
    // * 1.1 * 1.095 = 241.
    EXPECT_NEAR(r.limit, 1.1 * fyd * std::sqrt(1.2), 1e-12);
    // Sigma stays at 150 in both runs, so it is the corner stress from N, My and Mz that decides
    // in three dimensions.
    in.My = 20; // corner 220 > 160
    Member_Elastic_Ratios(&in, &r, nullptr, nullptr);
    EXPECT_EQ(r.raised749, 0);
    EXPECT_NEAR(r.limit, fyd * std::sqrt(1.2), 1e-12);
    EXPECT_EQ(Member_Elastic_Ratios(nullptr, &r, nullptr, nullptr), 0);
}

TEST(MemberGeneral, StressesOfAGeneralSection)
{
    // A = 78.1 cm², W_o = W_u = 570 cm³: N = -500 kN, M_y = 50 kNm
    const double A = 78.1e-4, W = 570e-6;
    Member_General_Result r;
    textstream::Temp_Stream out;
    EXPECT_EQ(Member_General_Section_Check(-500, 50, A, -W, W, 235, 1.1, SCF_SIGMA, &r, out.f, "  "),
              STM_GENERAL_CHECKED);
    // The sign of each modulus carries the side of the section: -64.0 - 87.7 = -151.7 at one edge
    // and -64.0 + 87.7 = 23.7 at the other. The larger magnitude sets U = 0.710.
    const double so = (-500 / A - 50 / W) * 0.001, su = (-500 / A + 50 / W) * 0.001;
    EXPECT_NEAR(r.so, so, 1e-9);
    EXPECT_NEAR(r.su, su, 1e-9);
    EXPECT_NEAR(r.U, std::fabs(so) / (235 / 1.1), 1e-12);
    char line[256];
    std::snprintf(line, sizeof line,
                  "  Spannungen (elast.):  \xCC\xCE\\o\xCEr = %.2f MN/m\xCE/2\xCEr,  \xCC\xCE\\u\xCEr = %.2f MN/m\xCE/2\xCEr,  "
                  "\xCC/\xCC\xCE\\R,d\xCEr = %.1f/%.1f = %.3f\n",
                  so, su, std::fabs(so), 235 / 1.1, std::fabs(so) / (235 / 1.1));
    EXPECT_EQ(out.text(), line);
    // no elastic check asked: stresses only; zero moduli leave their terms out
    EXPECT_EQ(Member_General_Section_Check(-500, 50, A, 0, 0, 235, 1.1, 0, &r, nullptr, nullptr), STM_GENERAL_STRESSES);
    EXPECT_NEAR(r.so, -500 / A * 0.001, 1e-9);
    EXPECT_EQ(r.U, 0.0);
    // With zero area there is nothing to divide by, and the result pointer may be null.
    EXPECT_EQ(Member_General_Section_Check(0, 0, 0, 0, 0, 235, 1.1, 0, nullptr, nullptr, nullptr), 0);
}
