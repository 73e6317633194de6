#include "vemoextr/members/stmcheck.h"
#include "vemoextr/members/steelflags.h"
#include "vemoextr/members/steeltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "vemoextr/tests/textstream.h"

namespace {

// Member buckling data of an HEB 200 column of S235 (A 78.1 cm², I_y 5696, I_z 2003 cm⁴).
Member_Buckling_Input Heb200(double N, double L)
{
    Member_Buckling_Input in = {};
    in.N = N;
    in.A = 78.1;
    in.Iy = in.I1 = 5696;
    in.Iz = in.I2 = 2003;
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
        EXPECT_EQ(Buckling_Chi(0.2, alpha, nullptr), 1.0);
        EXPECT_EQ(Buckling_Chi(0.1, alpha, nullptr), 1.0);
    }
    EXPECT_EQ(Buckling_Curve_Alpha(-1), 0.76);
    EXPECT_STREQ(Buckling_Curve_Name(-1), "?");
}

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
    for (const Case& c : cases)
        EXPECT_EQ(Buckling_Curve(c.axis, c.grade, c.type, c.hb, c.tf, c.params), c.curve)
            << c.axis << " " << c.grade << " " << c.type << " " << c.hb << " " << c.tf << " " << c.params;
}

TEST(MemberBuckling, HebColumnByHand)
{
    const Member_Buckling_Input in = Heb200(-1000.0, 4.0);
    Member_Buckling_Result r;
    EXPECT_EQ(Member_Flexural_Buckling(&in, &r, nullptr, nullptr), STM_BUCKLING_IN | STM_BUCKLING_OUT);
    const double Npl = 23.5 / 1.1 * 78.1;
    EXPECT_NEAR(r.Npl, Npl, 1e-9);
    // weak axis: i = 5.064 cm, lambda_1 = 93.91, lambda = 0.8411, curve c: Phi 1.0108, chi 0.6364
    EXPECT_NEAR(r.lambda[1], 400.0 / (std::sqrt(2003 / 78.1) * M_PI * std::sqrt(210000.0 / 235.0)), 1e-12);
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
    EXPECT_EQ(cap.text(), std::string("  Knicken aus der Ebene heraus:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 400 cm = 400 cm,  "
                                      "\xC5\xCE\\quer\xCEr = 0.841, \xBA[c] = 0.49\n"
                                      "      \xBF = 1.011,  N\xCE\\b,Rd\xCEr = \xBC * N\xCE\\pl,d\xCEr = 0.636 * 1668.50 kN = "
                                      "1061.86 kN  \x88  U\xCE\\b,Rd\xCEr = 0.942\n"));
    textstream::Temp_Stream t;
    in.N = 50.0;
    EXPECT_EQ(Member_Flexural_Buckling(&in, &r, t.f, "  "), STM_BUCKLING_OUT);
    EXPECT_EQ(r.Ub, 0.0);
    EXPECT_EQ(t.text(), "  Knicken:  N = 50.00 kN > 0,  Nachweis nicht erforderlich !!!\n");
    // Without a normal force (a beam in bending) the relation is the one that holds: 0 is not
    // above 0. A force that prints as 0.00 is none either.
    for (const double N : {0.0, 0.004}) {
        textstream::Temp_Stream z;
        in.N = N;
        EXPECT_EQ(Member_Flexural_Buckling(&in, &r, z.f, "  "), STM_BUCKLING_OUT);
        EXPECT_EQ(r.Ub, 0.0);
        EXPECT_EQ(z.text(), "  Knicken:  N = 0.00 kN \xF2 0,  Nachweis nicht erforderlich !!!\n") << N;
    }
}

TEST(MemberBuckling, GeneralSectionIsNotBuckledWithAnotherSection)
{
    textstream::Temp_Stream cap;
    Member_Buckling_Input in = Heb200(-1000.0, 4.0); // second moments as left by another point
    in.general = 1;
    in.threeD = 1;
    Member_Buckling_Result r;
    EXPECT_EQ(Member_Flexural_Buckling(&in, &r, cap.f, "  "), 0);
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
    EXPECT_NEAR(r.lambda[0], r.lambda[1], 1e-12);
    EXPECT_NEAR(r.lambda[0], 300.0 / (std::sqrt(1500 / 78.1) * M_PI * std::sqrt(210000.0 / 235.0)), 1e-12);
    in.threeD = 1; // first principal moment in the plane
    Member_Flexural_Buckling(&in, &r, nullptr, nullptr);
    EXPECT_NEAR(r.lambda[0], 300.0 / (std::sqrt(6000 / 78.1) * M_PI * std::sqrt(210000.0 / 235.0)), 1e-12);
    in.I2 = 0; // no moment: that direction is skipped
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
        in.sv = std::sqrt(c.sigma * c.sigma + 3 * c.tau * c.tau);
        Member_Elastic_Result r;
        ASSERT_EQ(Member_Elastic_Ratios(&in, &r, nullptr, nullptr), 1);
        EXPECT_NEAR(r.Us, c.sigma / fyd, 1e-12) << c.what;
        EXPECT_NEAR(r.Ut, c.tau / tRd, 1e-12) << c.what;
        EXPECT_NEAR(r.Uv, c.Uv, 1e-12) << c.what;
        EXPECT_NEAR(r.limit, c.limit, 1e-12) << c.what;
        EXPECT_EQ(r.relieved747, c.relieved) << c.what;
        EXPECT_EQ(r.raised749, c.raised) << c.what;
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
    in.k750[0] = 1e6 / 221.0;
    in.have750 = 1;
    Member_Elastic_Result r;
    textstream::Temp_Stream cap;
    ASSERT_EQ(Member_Elastic_Ratios(&in, &r, cap.f, "  "), 1);
    EXPECT_NEAR(r.s750, 1000.0 * 45.0 / 221.0, 1e-9);
    EXPECT_NEAR(r.Us, 1000.0 * 45.0 / 221.0 / fyd, 1e-12);
    EXPECT_NEAR(r.Uv, 1000.0 * 45.0 / 221.0 / fyd, 1e-12);
    EXPECT_EQ(r.used750, 1);
    EXPECT_EQ(cap.text(), "  \xCC/\xCC\xCE\\R,d\xCEr = 203.6/213.6 = 0.953,  \xCC\xCE\\v\xCEr/\xCC\xCE\\vR,d\xCEr = "
                          "203.6/213.6 = 0.953  (El. 750)\n");
    // Below f_y,d the elastic values stay.
    in.My = 30.0;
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
    EXPECT_NEAR(r.limit, 1.1 * fyd * std::sqrt(1.2), 1e-12);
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
    EXPECT_EQ(Member_General_Section_Check(0, 0, 0, 0, 0, 235, 1.1, 0, nullptr, nullptr, nullptr), 0);
}

// IPE 200 column (A = 28.5 cm², W_y = 194 cm³, W_z = 28.5 cm³) under N = -200 kN, M_y = 20 kNm,
// M_z = 2 kNm: N/A = -70.175, M_y/W_y = 103.093, M_z/W_z = 70.175 MN/m² by hand.
TEST(MemberCorners, ProfileColumnByHand)
{
    Member_Corner_Input in{};
    in.sectionKind = 5;
    in.sectionType = 1;
    in.built = 1;
    in.profileA = 28.5;
    in.Wy[0] = -194.0, in.Wy[1] = 194.0; // signed moduli: only their magnitudes count
    in.Wz[0] = 28.5, in.Wz[1] = -28.5;
    double c[4];
    ASSERT_EQ(Member_Corner_Stresses(-200.0, 20.0, 2.0, &in, c, 1), 1);
    const double want3D[4] = {-243.4437, -103.0928, -37.2581, 103.0928};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], want3D[i], 1e-3) << i;
    // A plane member has no M_z at its corners.
    ASSERT_EQ(Member_Corner_Stresses(-200.0, 20.0, 2.0, &in, c, 0), 1);
    const double wantPlane[4] = {-173.2682, -173.2682, 32.9174, 32.9174};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], wantPlane[i], 1e-3) << i;
}

TEST(MemberCorners, GeneralSectionZeroModuliAndRefusals)
{
    // A = 0.01 m², W_o = 2e-4, W_u = 4e-4 m³, N = 100 kN, M_y = 10 kNm: 10 - 50 and 10 + 25 MN/m².
    Member_Corner_Input in{};
    in.sectionKind = 2;
    in.sectionType = -1;
    in.A = 0.01, in.Wo = 2e-4, in.Wu = 4e-4;
    in.Wz[0] = in.Wz[1] = 1.0; // profile moduli are not read for a general section
    double c[4];
    ASSERT_EQ(Member_Corner_Stresses(100.0, 10.0, 5.0, &in, c, 1), 1);
    const double want[4] = {-40.0, -40.0, 35.0, 35.0};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], want[i], 1e-9) << i;
    in.Wo = 0.0; // a modulus of 0 leaves its term out
    in.sectionKind = 8;
    ASSERT_EQ(Member_Corner_Stresses(100.0, 10.0, 0.0, &in, c, 0), 1);
    EXPECT_NEAR(c[0], 10.0, 1e-9);
    EXPECT_NEAR(c[2], 35.0, 1e-9);
    in.A = 0.0; // no area: no axial term
    ASSERT_EQ(Member_Corner_Stresses(100.0, 10.0, 0.0, &in, c, 0), 1);
    EXPECT_NEAR(c[2], 25.0, 1e-9);

    struct Row { int32_t kind, type; int built; };
    const Row refused[] = {{6, -1, 1}, {0, 1, 1}, {7, 1, 1}, {5, 1, 0}};
    for (const Row& r : refused) {
        Member_Corner_Input p = in;
        p.sectionKind = r.kind, p.sectionType = r.type, p.built = r.built;
        p.profileA = 28.5;
        double d[4] = {9, 9, 9, 9};
        EXPECT_EQ(Member_Corner_Stresses(100.0, 10.0, 0.0, &p, d, 1), 0) << r.kind;
        for (double v : d) EXPECT_EQ(v, 0.0);
    }
    EXPECT_EQ(Member_Corner_Stresses(1.0, 1.0, 1.0, nullptr, c, 1), 0);
}

TEST(MemberFailures, InteractionReasons)
{
    const std::string head = "   \xCE" "bFehler\xCEr in Interaktion:  ";
    struct Row {
        int32_t reason;
        std::string want;
    } rows[] = {
        {1, "N / N\xCE\\pl\xCEr = 1.20 > 1.00\n"},
        {2, "V / V\xCE\\pl\xCEr = 1.20 > 1.00\n"},
        {3, "N\xCE\\0\xCEr / N\xCE\\pl\xCEr = 1.20 > 1.00\n"},
        {4, "M / M\xCE\\pl\xCEr = 1.20 > 1.00\n"},
        {0, "unbekannter Fehler !!!\n"},
        {7, "unbekannter Fehler !!!\n"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(textstream::printed([&](FILE* f) { Member_Interaction_Failure(f, "   ", r.reason, 1.2, 1.0, "V"); }),
                  head + r.want)
            << r.reason;
    Member_Interaction_Failure(nullptr, "   ", 1, 1.2, 1.0, "V"); // closed detail output: nothing
}

TEST(MemberFailures, PartialForcesReasonsInStatusOrder)
{
    const std::string tail = "   \xCE" "bDer Nachweis wird elastisch gef\x81hrt !!!\n"; // geführt
    struct Row {
        int32_t status, sectionClass;
        std::string want;
    } rows[] = {
        {0x0f, 3, "Der Querschnitt kann nicht nachgewiesen werden !!!\xCEr\n"},
        {0x1e, 3, "Die Schubspannungen k\x94nnen vom Querschnitt nicht aufgenommen werden !!!\xCEr\n"},
        {0x11, 2, "Die Gurtbiegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n"},
        {0x11, 14, "Die Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n"},
        {0x11, 1, "Die Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n"},
        {0x13, 15, "Die Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden "
                   "!!!\xCEr\n"},
        {0x17, 3, "Das y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen "
                  "werden !!!\xCEr\n"},
        {0x1f, 3, "Unbekannter Fehler\xCEr in Teilschnittgr\x94\xE1" "enverfahren !!!\n"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(textstream::printed([&](FILE* f) { Member_Partial_Forces_Failure(f, "   ", r.status, r.sectionClass); }),
                  "   \xCE" "b" + r.want + tail)
            << std::hex << r.status << " " << std::dec << r.sectionClass;
}

TEST(MemberFailures, ForcesLinesPlaneThreeDAndFire)
{
    Set_Symbol_Switch(0);
    const Steel_Symbol_Table* din = Choose_Steel_Symbols(STEEL_MAT_DIN);
    const Steel_Symbol_Table* en = Choose_Steel_Symbols(STEEL_MAT_EN1993);
    const double plain[8] = {-200, 5, 30, 1.5, 40, 2, 0, 0};
    const double warped[8] = {-200, 5, 30, 1.5, 40, 2, 0.25, 0.125};
    EXPECT_EQ(textstream::printed([&](FILE* f) { Member_Forces_Text(f, "   ", plain, 0, 0, 1.1, din); }),
              "   Schnittgr\x94\xE1" "en:  N = -200.00 kN,  Q = 30.00 kN,  M = 40.00 kNm\n"); // Schnittgrößen
    EXPECT_EQ(textstream::printed([&](FILE* f) { Member_Forces_Text(f, "   ", plain, 0, 1, 1.0, en); }),
              "   au\xE1" "ergew\x94hnliche Kombination:  \xC0\xCE\\M\xCEr = 1.00\n"
              "   Schnittgr\x94\xE1" "en:  N = -200.00 kN,  V = 30.00 kN,  M = 40.00 kNm\n");
    // 3D: T = T_t + T_w; the warping line only when T_w or B is set.
    EXPECT_EQ(textstream::printed([&](FILE* f) { Member_Forces_Text(f, "   ", plain, 1, 0, 1.1, en); }),
              "   Schnittkr\x84" "fte:  N = -200.00 kN,  V\xCE\\\xC1\xCEr = 5.00 kN,  V\xCE\\\xD3\xCEr = 30.00 kN\n"
              "   Momente:  T = 1.500 kNm,  M\xCE\\\xC1\xCEr = 40.00 kNm,  M\xCE\\\xD3\xCEr = 2.00 kNm\n");
    EXPECT_EQ(textstream::printed([&](FILE* f) { Member_Forces_Text(f, "   ", warped, 1, 0, 1.1, din); }),
              "   Schnittkr\x84" "fte:  N = -200.00 kN,  Q\xCE\\\xC1\xCEr = 5.00 kN,  Q\xCE\\\xD3\xCEr = 30.00 kN\n"
              "   Momente:  T = 1.750 kNm,  M\xCE\\\xC1\xCEr = 40.00 kNm,  M\xCE\\\xD3\xCEr = 2.00 kNm\n"
              "   W\x94lbkrafttorsion:  T\xCE\\p\xCEr = 1.500 kNm,  T\xCE\\s\xCEr = 0.250 kNm,  "
              "M\xCE\\\xD0\xCEr = 0.125 kNm\xCE/2\xCEr\n");
    Choose_Steel_Symbols(STEEL_MAT_DIN);
}

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbtab.h"
#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/profstress.h"
#include "vemoextr/members/stmpoint.h"
#include "vemoextr/members/tsv_ex.h"

#include <algorithm>

namespace {

// A welded I section as a typed shape (h, b, s, t in cm) of grade 0 in a plane member; the
// profile library forgets the section built before.
Member_Point Welded_I(float h, float b, float s, float t)
{
    Invalidate_Profile_Model();
    Member_Point p{};
    p.kind = 2;
    p.sectionType = 1;
    p.dims[0] = h, p.dims[1] = b, p.dims[2] = s, p.dims[3] = t;
    p.beta[0] = p.beta[1] = 1.0;
    Set_Member_Point_Profile(&p, "", 0);
    return p;
}

struct Detail_Capture {
    textstream::Temp_Stream detail;
    Detail_Capture() { Set_Detail_Output(detail.f); }
    ~Detail_Capture() { Set_Detail_Output(nullptr); }
};

double Value(int which) { return DWQB_Get_Profile_Record()->values[which]; }

const double SQRT3 = std::sqrt(3.0);

} // namespace

// Elastic stresses of the line model of an I 200 × 200 × 9 × 15: the area and I_y of the walls
// by hand; sigma = N/A ± M z/I at the outer faces, tau = V S/(I s) at the web's middle, and the
// three ratios against f_y,d = 240/1.1 (St 37 to DIN 18800 up to 40 mm).
TEST(MemberCheck, ElasticStressesAndRatiosOfAnISection)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point p = Welded_I(20, 20, 0.9f, 1.5f);
    p.options[2] = 7; // sigma, tau, comparison stress (DIN half)
    const Steel_Material_Words words{STEEL_MAT_DIN, 0};
    const double forces[8] = {-200, 0, 100, 0, 50, 0, 0, 0};
    Detail_Capture d;
    Steel_Member_Outputs o;
    Steel_Member_Record rec;
    const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
    EXPECT_EQ(r & STM_PROFILE_STRESSES, STM_PROFILE_STRESSES);
    EXPECT_TRUE(r & STM_ELASTIC_RATIOS);
    EXPECT_TRUE(r & STM_GOVERNING);
    const double hw = 20 - 1.5, A = 2 * 20 * 1.5 + 0.9 * hw;
    const double I = 2 * 20 * 1.5 * (hw / 2) * (hw / 2) + 0.9 * hw * hw * hw / 12;
    EXPECT_NEAR(Value(DWQB_A), A, 1e-6 * A);
    EXPECT_NEAR(Value(DWQB_IY), I, 0.02 * I); // the flanges' own inertia adds little
    const double Ik = Value(DWQB_IY), Ak = Value(DWQB_A);
    const double z = 10.0; // outer faces
    const double smax = (-200 / Ak + 5000 * z / Ik) * 10, smin = (-200 / Ak - 5000 * z / Ik) * 10;
    EXPECT_NEAR(o.s1, smin, 1e-6 * std::fabs(smin)); // M_y > 0: the compressed side first
    EXPECT_NEAR(o.s2, smax, 1e-6 * std::fabs(smax));
    const double S = 20 * 1.5 * hw / 2 + 0.9 * (hw / 2) * (hw / 2) / 2;
    EXPECT_NEAR(o.tau, 100 * S / (Ik * 0.9) * 10, 0.01 * o.tau);
    const double fyd = 240 / 1.1;
    EXPECT_NEAR(rec.Us, std::fabs(smin) / fyd, 1e-9);
    EXPECT_NEAR(rec.Ut, o.tau * SQRT3 / fyd, 1e-9);
    EXPECT_NEAR(rec.Uv, o.sv / fyd, 1e-9);
    EXPECT_NEAR(o.U, std::max({rec.Us, rec.Ut, rec.Uv}), 1e-12);
    EXPECT_NEAR(o.governing, o.U * fyd, 1e-9);
    // The comparison stress lies between the largest normal stress and the pure shear value.
    EXPECT_GE(o.sv, std::fabs(smin) - 1e-9);
    const std::string text = d.detail.text();
    EXPECT_NE(text.find("Schnittgr\x94\xE1" "en:  N = -200.00 kN,  Q = 100.00 kN,  M = 50.00 kNm\n"), std::string::npos);
    EXPECT_NE(text.find("Normalspannungen (elast.):"), std::string::npos);
}

// A section that cannot be built ends the check with zero outputs.
TEST(MemberCheck, SectionThatCannotBeBuilt)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point p = Welded_I(20, 0, 0.9f, 1.5f);
    p.options[2] = 7;
    const Steel_Material_Words words{STEEL_MAT_DIN, 0};
    const double forces[8] = {-200, 0, 100, 0, 50, 0, 0, 0};
    Steel_Member_Outputs o;
    o.U = 5;
    EXPECT_EQ(Steel_Member_Check(&words, forces, &p, 1.1, 1.1, 0, 0, &o, nullptr), int32_t(0x1f008000));
    EXPECT_EQ(o.U, 0.0);
    EXPECT_EQ(o.s1, 0.0);
}

// A general section of a 3D member: sigma_o/u = N/A -/+ M/|W| with the utilisation; its buckling
// is not taken from the section built last for another point but left out with a line.
TEST(MemberCheck, GeneralSectionSkipsBuckling)
{
    Member_Point p{};
    p.kind = 2;
    p.sectionType = -1;
    p.dims[0] = 0.01f, p.dims[1] = 2e-4f, p.dims[2] = 1e-3f, p.dims[3] = 2e-3f;
    p.options[2] = 1 << 16;     // normal stresses (EN half)
    p.options[3] = 0x100 << 16; // buckling in the plane
    p.beta[0] = 1, p.L[0] = 3;
    Set_Member_Point_Profile(&p, "", 0);
    const Steel_Material_Words words{STEEL_MAT_EN1993, 0};
    const double forces[8] = {-300, 0, 0, 0, 20, 0, 0, 0};
    Detail_Capture d;
    Steel_Member_Outputs o;
    Steel_Member_Record rec;
    const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.0, 1.1, 0, 1, &o, &rec);
    EXPECT_EQ(r, STM_GENERAL_CHECKED);
    EXPECT_NEAR(o.s1, (-300 / 0.01 - 20 / 1e-3) * 0.001, 1e-3);
    EXPECT_NEAR(o.s2, (-300 / 0.01 + 20 / 2e-3) * 0.001, 1e-3);
    EXPECT_NEAR(o.U, 50.0 / 235.0, 1e-4);
    EXPECT_EQ(rec.Ub, -1.0);
    EXPECT_NE(d.detail.text().find("allgemeiner Querschnitt"), std::string::npos);
}

// Flexural buckling in the plane of a welded I to EN 1993-1-1 6.3.1 (curve b, t_f <= 40 mm):
// lambda = L/(i lambda_1), chi from Phi, U_b = -N / (chi A f_y / gamma_M1), by hand from the
// section's A and I_y.
TEST(MemberCheck, FlexuralBucklingByHand)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point p = Welded_I(20, 20, 0.9f, 1.5f);
    p.options[3] = 0x100 << 16;
    p.L[0] = 4.0;
    const Steel_Material_Words words{STEEL_MAT_EN1993, 0};
    const double forces[8] = {-500, 0, 0, 0, 0, 0, 0, 0};
    Steel_Member_Outputs o;
    Steel_Member_Record rec;
    const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.0, 1.1, 0, 0, &o, &rec);
    EXPECT_TRUE(r & STM_BUCKLING_IN);
    EXPECT_FALSE(r & STM_BUCKLING_OUT);
    const double A = Value(DWQB_A), I = Value(DWQB_IY);
    const double lambda = 400 / (std::sqrt(I / A) * M_PI * std::sqrt(210000 / 235.0));
    const double Phi = 0.5 * (1 + 0.34 * (lambda - 0.2) + lambda * lambda);
    const double chi = 1 / (Phi + std::sqrt(Phi * Phi - lambda * lambda));
    EXPECT_NEAR(rec.Ub, 500 / (chi * A * 23.5 / 1.1), 1e-9);
    // Tension needs no buckling check.
    const double tension[8] = {500, 0, 0, 0, 0, 0, 0, 0};
    Detail_Capture d;
    Steel_Member_Check_Rec(&words, tension, &p, 1.0, 1.1, 0, 0, &o, &rec);
    EXPECT_EQ(rec.Ub, 0.0);
    EXPECT_NE(d.detail.text().find("Knicken:  N = 500.00 kN > 0,  Nachweis nicht erforderlich !!!\n"),
              std::string::npos);
}

// The partial-internal-forces method on the plates 20 x 2 / 36 x 1 / 20 x 2 under N = 1000 kN:
// U_N = N/(f_y,d sum A) = 0.4035 and the load increase between 0.4035 and 0.4056.
TEST(MemberCheck, PartialForcesMethod)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point p = Welded_I(40, 20, 1, 2);
    p.options[0] = 3 << 16; // partial-internal-forces method (EN half)
    ASSERT_EQ(Prepare_Partial_Forces_Default(&p, 0), 3);
    EXPECT_EQ(p.sectionInfo, 3 | SECTION_INFO_VALID);
    const Steel_Material_Words words{STEEL_MAT_EN1993, 0};
    const double forces[8] = {1000, 0, 0, 0, 0, 0, 0, 0};
    Steel_Member_Outputs o;
    Steel_Member_Record rec;
    const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
    EXPECT_TRUE(r & STM_PLASTIC_DONE) << std::hex << r;
    EXPECT_FALSE(r & STM_PLASTIC_FAILED);
    const double UN = 1000 / (23.5 / 1.1 * (2 * 40 + 36));
    EXPECT_NEAR(UN, 0.4035, 5e-5);
    EXPECT_GE(o.U, UN - 1e-9);
    EXPECT_LE(o.U, 0.4056);
}

// The plastic interaction of El. 757 (type 1, I section: A 78.1 cm², h_S 18.5 cm, s 0.9 cm,
// W_pl 642.5 cm³, f_y,k 240 MN/m²): N/N_pl = 0.059 <= 0.1 and V/V_pl = 0.238 <= 0.33 leave
// M_pl = W_pl f_y,d = 140.18 kNm, so U = M/M_pl; a type-2 section whose N_0/N_pl exceeds 1 fails
// with reason 3 and the check goes on elastically.
TEST(MemberCheck, PlasticInteractionAndItsFailure)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point p = Welded_I(20, 20, 0.9f, 1.5f);
    p.options[0] = 1;
    p.options[2] = 7;
    p.interactionType = 1;
    const double iv[6] = {78.1e-4, 0.185, 0.009, 642.5e-6, 240000, 570};
    for (int k = 0; k < 6; ++k) p.interaction[k] = iv[k];
    const Steel_Material_Words words{STEEL_MAT_DIN, 0};
    const double forces[8] = {-100, 0, 50, 0, 100, 0, 0, 0};
    const double f = 240000 / 1.1, Mpl = 642.5e-6 * f;
    EXPECT_LE(100 / (78.1e-4 * f), 0.1);
    EXPECT_LE(50 * SQRT3 / (0.185 * 0.009 * f), 0.33);
    {
        Detail_Capture d;
        Steel_Member_Outputs o;
        Steel_Member_Record rec;
        const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
        EXPECT_EQ(r & STM_INTERACTION_DONE, STM_INTERACTION_DONE);
        EXPECT_EQ(rec.flags & SCF_ELASTIC_DIN, 0); // the interaction replaces the elastic checks
        EXPECT_EQ(rec.Us, 0.0);
        EXPECT_NEAR(o.Mgr, Mpl, 1e-9);
        EXPECT_NEAR(o.U, 100 / Mpl, 1e-12);
        EXPECT_NE(d.detail.text().find("   Ausnutzung aus Interaktion:  M\xCE\\gr\xCEr = 140.18 kNm  \x88  "
                                       "U\xCE\\\xCC\xCEr = 0.713\n"),
                  std::string::npos);
    }
    p.interactionType = 2;
    const double two[6] = {10e-4, 10e-4, 5e-4, 0.2, 240000, 0};
    for (int k = 0; k < 6; ++k) p.interaction[k] = two[k];
    const double heavy[8] = {-1000, 0, 0, 0, 10, 0, 0, 0};
    Detail_Capture d;
    Steel_Member_Outputs o;
    const int32_t r = Steel_Member_Check(&words, heavy, &p, 1.1, 1.1, 0, 0, &o, nullptr);
    EXPECT_EQ(r & STM_INTERACTION_FAILED, STM_INTERACTION_FAILED);
    EXPECT_TRUE(r & STM_ELASTIC_RATIOS);
    const std::string text = d.detail.text();
    EXPECT_NE(text.find("   \xCE" "bFehler\xCEr in Interaktion:  N\xCE\\0\xCEr / N\xCE\\pl\xCEr = " +
                        std::string(1000 / (f * 25e-4) > 1.835 ? "1.84" : "1.83") + " > 1.00\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(STM_SYM_SIGMA "/" STM_SYM_SIGMA "\xCE\\R,d\xCEr = "), std::string::npos);
}

// The extended method without the kernel's calculation hook fails with its text and falls back
// to the elastic checks.
TEST(MemberCheck, ExtendedMethodWithoutHookFallsBack)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point p = Welded_I(20, 20, 0.9f, 1.5f);
    p.options[0] = 5;
    p.sectionInfo = 3 | SECTION_INFO_VALID;
    const Steel_Material_Words words{STEEL_MAT_DIN, 0};
    const double forces[8] = {-100, 0, 50, 0, 40, 0, 0, 0};
    Detail_Capture d;
    Steel_Member_Outputs o;
    Steel_Member_Record rec;
    const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
    EXPECT_EQ(rec.flagsBefore & SCF_TSV_EXT, SCF_TSV_EXT);
    EXPECT_EQ(r & STM_PLASTIC_FAILED, STM_PLASTIC_FAILED);
    EXPECT_TRUE(r & STM_ELASTIC_RATIOS);
    EXPECT_EQ(rec.flags & SCF_TSV_EXT, 0);
    EXPECT_TRUE(rec.flags & SCF_MISES);
    EXPECT_NEAR(o.U, std::max({rec.Us, rec.Ut, rec.Uv}), 1e-12);
    EXPECT_NE(d.detail.text().find("\xCE" "bUnbekannter Fehler\xCEr im Teilschnittgr\x94\xE1" "en-Verfahren !!!\n"),
              std::string::npos);
}

// The fire case: f_y times k_y,theta (0.5) doubles the normal-stress ratio, and the forces are
// headed by the accidental combination with gamma_M0.
TEST(MemberCheck, FireCaseReducesTheStrength)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point p = Welded_I(20, 20, 0.9f, 1.5f);
    p.options[2] = 1 << 16;
    p.options[3] = 0x2000 << 16;
    p.kyFire = 0.5, p.kEFire = 0.4, p.Tfire = 600;
    const double forces[8] = {-300, 0, 0, 0, 30, 0, 0, 0};
    Steel_Member_Record cold, hot;
    Steel_Member_Outputs o;
    const Steel_Material_Words normal{STEEL_MAT_EN1993, 0};
    Steel_Member_Check_Rec(&normal, forces, &p, 1.0, 1.0, 0, 0, &o, &cold);
    const Steel_Material_Words fire{STEEL_MAT_EN1993, STEEL_MAT_FIRE};
    Detail_Capture d;
    Steel_Member_Check_Rec(&fire, forces, &p, 1.0, 1.0, 0, 0, &o, &hot);
    EXPECT_TRUE(hot.flags & SCF_FIRE);
    EXPECT_FALSE(cold.flags & SCF_FIRE);
    EXPECT_NEAR(hot.fyd, 0.5 * cold.fyd, 1e-12);
    EXPECT_NEAR(hot.Us, 2 * cold.Us, 1e-12);
    EXPECT_EQ(d.detail.text().rfind("   au\xE1" "ergew\x94hnliche Kombination:  \xC0\xCE\\M\xCEr = 1.00\n", 0), 0u);
}

// b/t limits of the welded I under N = -500 kN to EN 1993-1-1 Table 5.2, class 3 (elastic
// level): sigma = N/A = 65.23 MN/m², eps from the stress sqrt(235/sigma); the web's clear width
// h - 2t - 2s against 42 eps, the flange outstand (b - s)/2 - s against 21 eps sqrt(0.43).
TEST(MemberCheck, WidthToThicknessLimits)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point p = Welded_I(20, 20, 0.9f, 1.5f);
    p.options[1] = 1 << 16;
    p.options[2] = 4 << 16;
    const Steel_Material_Words words{STEEL_MAT_EN1993, 0};
    const double forces[8] = {-500, 0, 0, 0, 0, 0, 0, 0};
    Detail_Capture d;
    Steel_Member_Outputs o;
    const int32_t r = Steel_Member_Check(&words, forces, &p, 1.0, 1.0, 0, 0, &o, nullptr);
    EXPECT_TRUE(r & STM_BT_DONE);
    const double s = 500 / (2 * 20 * 1.5 + 0.9 * 18.5) * 10;
    const double eps = std::sqrt(235 / s);
    const double web = (20 - 3 - 1.8) / 0.9, flange = ((20 - 0.9) / 2 - 0.9) / 1.5;
    EXPECT_NEAR(o.bt[0], web / (42 * eps), 1e-4);
    EXPECT_NEAR(o.bt[1], flange / (21 * eps * std::sqrt(0.43)), 1e-4);
    char line[200];
    std::snprintf(line, sizeof line,
                  "   Ausnutzung c/t (EN 1993-1-1, Tab. 5.2, cl3, \xBE = %.3f):  c/t\xCE\\o-o\xCEr = %.3f,  "
                  "c/t\xCE\\--o\xCEr = %.3f\n",
                  eps, o.bt[0], o.bt[1]);
    EXPECT_NE(d.detail.text().find(line), std::string::npos) << d.detail.text();
}

#include "vemoextr/members/proftab.h"

#include <cstdlib>

// El. 750 on the library profile IPE 200 (W_el,y 194 cm³, W_pl,y 221 cm³ below 1.25 W_el):
// under M_y = 50 kNm the elastic ratio 50000/W_el/f_y,d exceeds 1 and the plastic-modulus
// stress 50000/W_pl replaces it (f_y,d = 240/1.1, St 37 to DIN 18800).
TEST(MemberCheck, LocalPlastificationOfElement750)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    std::string pattern = testing::TempDir() + "stmcheck_XXXXXX";
    const std::string data = mkdtemp(pattern.data());
    ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
    setenv("DATA", data.c_str(), 1);
    Invalidate_Profile_Model();
    Member_Point p{};
    p.kind = 2, p.sectionType = 1, p.profileParams = 1;
    Set_Member_Point_Profile(&p, "IPE200", 0);
    p.options[2] = 1;     // normal stresses
    p.options[3] = 4;     // El. 750
    const Steel_Material_Words words{STEEL_MAT_DIN, 0};
    const double forces[8] = {0, 0, 0, 0, 50, 0, 0, 0};
    Detail_Capture d;
    Steel_Member_Outputs o;
    Steel_Member_Record rec;
    const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
    ASSERT_EQ(r & STM_PROFILE_STRESSES, STM_PROFILE_STRESSES) << std::hex << r;
    const double Wel = std::min(std::fabs(Value(DWQB_WETA_POS)), std::fabs(Value(DWQB_WETA_NEG)));
    const double Wpl = Value(DWQB_WPL_Y);
    EXPECT_NEAR(Wel, 194, 2);
    EXPECT_NEAR(Wpl, 221, 2);
    const double fyd = 240 / 1.1;
    EXPECT_GT(50000 / Wel / fyd, 1.0);
    EXPECT_NEAR(rec.Us, 50000 / Wpl / fyd, 1e-9);
    EXPECT_TRUE(rec.flags & SCF_EL750);
    EXPECT_NE(d.detail.text().find("  (El. 750)\n"), std::string::npos) << d.detail.text();
    unsetenv("DATA");
    Invalidate_Profile_Model();
}

// The comparison stress of the welded I 20 x 20 x 0.9 x 1.5 through the whole member check
// with El. 747 and 749 and the fire case, each decision by hand from sigma = M z/I at the outer
// faces and tau = V S/(I s) at the web's middle (S = b t h_w/2 + s (h_w/2)²/2): El. 747 checks
// the comparison stress only when sigma > 0.5 f_y,d and tau > 0.5 tau_R,d (else U_v = 0, "(El.
// 747)" and El. 749 dropped); El. 749 raises the limit to 1.1 f_y,d when sigma <= 0.8 f_y,d
// (else it is dropped); the fire case's f_y,d = k_y f_y/gamma_M0 moves both thresholds; the
// aluminium limit carries sqrt C.
TEST(MemberCheck, ComparisonStressWithElements747And749)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Member_Point base = Welded_I(20, 20, 0.9f, 1.5f);
    const double hw = 18.5, S = 20 * 1.5 * hw / 2 + 0.9 * (hw / 2) * (hw / 2) / 2;
    struct Case {
        const char* what;
        int32_t material, fire;
        int32_t further; // El. 747 bit 0, El. 749 bit 1, fire 0x2000 (in the material's half)
        double M, V;     // kNm, kN
        double ky, gammaM0;
        int relieved, raised;
    } cases[] = {
        {"plain", STEEL_MAT_DIN, 0, 0, 50, 150, 1, 1.1, 0, 0},
        {"El. 747, sigma below half", STEEL_MAT_DIN, 0, 1, 50, 150, 1, 1.1, 1, 0},
        {"El. 747, both above half", STEEL_MAT_DIN, 0, 1, 80, 150, 1, 1.1, 0, 0},
        {"El. 747, tau below half", STEEL_MAT_DIN, 0, 1, 80, 50, 1, 1.1, 1, 0},
        {"El. 749 within 0.8", STEEL_MAT_DIN, 0, 2, 80, 150, 1, 1.1, 0, 1},
        {"El. 749 beyond 0.8", STEEL_MAT_DIN, 0, 2, 110, 150, 1, 1.1, 0, 0},
        {"El. 747 relief drops El. 749", STEEL_MAT_DIN, 0, 3, 50, 150, 1, 1.1, 1, 0},
        {"fire, El. 749 within 0.8 k_y", STEEL_MAT_EN1993, STEEL_MAT_FIRE, 0x2002, 50, 150, 0.5, 1.0, 0, 1},
        {"fire, El. 749 beyond 0.8 k_y", STEEL_MAT_EN1993, STEEL_MAT_FIRE, 0x2002, 60, 150, 0.5, 1.0, 0, 0},
        {"aluminium, El. 749", STEEL_MAT_EN1999, 0, 2, 40, 150, 1, 1.1, 0, 1},
    };
    for (const Case& c : cases) {
        Member_Point p = base;
        const int shift = c.material == STEEL_MAT_DIN ? 0 : 16;
        p.options[2] = 7 << shift;
        p.options[3] = c.further << shift;
        p.kyFire = c.ky, p.kEFire = 1, p.Tfire = 500;
        const Steel_Material_Words words{c.material, c.fire};
        const double forces[8] = {0, 0, c.V, 0, c.M, 0, 0, 0};
        Detail_Capture d;
        Steel_Member_Outputs o;
        Steel_Member_Record rec;
        const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, c.gammaM0, c.gammaM0, 0, 0, &o, &rec);
        ASSERT_TRUE(r & STM_ELASTIC_RATIOS) << c.what;
        const double I = Value(DWQB_IY);
        const double sigma = 1000 * c.M * 10 / I, tau = 10 * c.V * S / (I * 0.9);
        // f_y of the grade: 240 (St 37, DIN 18800) and 235 (S235, EN 1993) up to 40 mm, the
        // aluminium's from its table.
        const double fy = c.material == STEEL_MAT_DIN ? 240 : c.material == STEEL_MAT_EN1993 ? 235 : 10 * rec.fyd * c.gammaM0;
        const double fyd = c.ky * fy / c.gammaM0, tRd = fyd / SQRT3;
        EXPECT_NEAR(10 * rec.fyd, fyd, 1e-9) << c.what;
        EXPECT_NEAR(std::fabs(o.s1), sigma, 1e-6 * sigma) << c.what;
        EXPECT_NEAR(o.tau, tau, 0.01 * tau) << c.what;
        // The premises of the case, by hand.
        const bool relief = (c.further & 1) && !(sigma > 0.5 * fyd && tau > 0.5 * tRd);
        const bool raise = (c.further & 2) && !relief && sigma <= 0.8 * fyd;
        EXPECT_EQ(relief, c.relieved == 1) << c.what;
        EXPECT_EQ(raise, c.raised == 1) << c.what;
        const double C = c.material == STEEL_MAT_EN1999 ? std::sqrt(1.2) : 1.0;
        const double limit = (raise ? 1.1 : 1.0) * fyd * C;
        EXPECT_NEAR(10 * rec.limit, limit, 1e-9) << c.what;
        EXPECT_NEAR(rec.Uv, relief ? 0.0 : o.sv / limit, 1e-12) << c.what;
        EXPECT_NEAR(rec.Us, sigma / fyd, 1e-6) << c.what;
        EXPECT_NEAR(rec.Ut, o.tau / tRd, 1e-9) << c.what;
        EXPECT_EQ((rec.flags & SCF_EL749) != 0, raise) << c.what;
        EXPECT_EQ((rec.flags & SCF_FIRE) != 0, c.fire != 0) << c.what;
        const std::string text = d.detail.text();
        EXPECT_EQ(text.find("  (El. 747)") != std::string::npos, relief) << c.what << text;
        EXPECT_EQ(text.find("  (El. 749)") != std::string::npos, raise) << c.what << text;
    }
}

// A typed flat bar 20 x 2 cm (standing) by the partial-internal-forces method, EN 1993 S235,
// gamma_M0 = 1.1: N_pl = f_y,d A = 854.55 kN, M_pl,y = N_pl h/4 = 42.73 kNm. With El. 755
// (alpha_pl = 1.5 > 1.25) M_y counts 0.8 alpha_pl = 1.2 times; at n = N/N_pl = 0.5 and
// m = 1.2 M_y/M_pl = 0.5 the load increase solves 0.25 lambda² + 0.5 lambda = 1, U = 0.809.
// Beyond M_pl the bending moments are not carried and the check goes on elastically.
TEST(MemberCheck, PartialForcesMethodOfAFlatBar)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Invalidate_Profile_Model();
    Member_Point p{};
    p.kind = 2, p.sectionType = 11;
    p.dims[0] = 20, p.dims[1] = 2;
    Set_Member_Point_Profile(&p, "", 0);
    p.options[0] = 3 << 16;
    ASSERT_EQ(Prepare_Partial_Forces_Default(&p, 0), 3);
    EXPECT_NEAR(p.block[TWB_ALPHA_Y], 1.5, 1e-6); // the section's moduli are single precision
    const Steel_Material_Words words{STEEL_MAT_EN1993, 0};
    const double fyd = 23.5 / 1.1, Npl = fyd * 40, Mpl = Npl * 5 / 100;
    const double Uhand = 1 / (std::sqrt(5.0) - 1);
    struct Case {
        const char* what;
        int32_t further;
        double My;
    } cases[] = {
        {"with El. 755", 0, 0.5 * Mpl / 1.2},
        {"without the limitation", 0x1000 << 16, 0.5 * Mpl},
    };
    for (const Case& c : cases) {
        p.options[3] = c.further;
        const double forces[8] = {0.5 * Npl, 0, 0, 0, c.My, 0, 0, 0};
        Detail_Capture d;
        Steel_Member_Outputs o;
        Steel_Member_Record rec;
        const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
        EXPECT_TRUE(r & STM_PLASTIC_DONE) << c.what << std::hex << r;
        EXPECT_NEAR(rec.fyd, fyd, 1e-12) << c.what;
        EXPECT_GE(o.U, Uhand - 1e-9) << c.what;
        EXPECT_LE(o.U, Uhand / 0.995) << c.what;
        EXPECT_NEAR(o.Mgr, 0.5 * Mpl, 1e-6 * Mpl) << c.what; // the moment the method checked
        EXPECT_NE(d.detail.text().find("   Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en:  U\xCE\\\xCC,pl\xCEr = 0.8"),
                  std::string::npos)
            << d.detail.text();
    }
    p.options[3] = 0;
    const double heavy[8] = {0, 0, 0, 0, 1.1 * Mpl, 0, 0, 0};
    Detail_Capture d;
    Steel_Member_Outputs o;
    Steel_Member_Record rec;
    const int32_t r = Steel_Member_Check_Rec(&words, heavy, &p, 1.1, 1.1, 0, 0, &o, &rec);
    EXPECT_EQ(r & STM_PLASTIC_FAILED, STM_PLASTIC_FAILED);
    EXPECT_TRUE(r & STM_ELASTIC_RATIOS);
    EXPECT_EQ(rec.partialStatus & 0xf, TSV_SHEAR);
    EXPECT_TRUE(rec.flags & SCF_MISES);
    const std::string text = d.detail.text();
    EXPECT_NE(text.find("\xCE" "bDie Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n"
                        "   \xCE" "bDer Nachweis wird elastisch gef\x81hrt !!!\n"),
              std::string::npos)
        << text;
}

// Collecting: the strain iteration's line results stay in the shared slot after the member
// check, equal to those of the method run on its own (f_y = 240, f_y,d = 240/1.1, E = 210000
// MN/m² as kN/cm²); the next check empties the slot and reuses its storage (the shear
// utilisation per unit load factor doubles with V_z); a check without the method leaves it
// empty, and switching the collection off frees it.
TEST(MemberCheck, CollectedLineResultsOfTheStrainIteration)
{
    const dwqbtest::Thin_Wall_Switch outlines(1);
    Member_Point p = Welded_I(20, 20, 0.9f, 1.5f);
    p.options[0] = 4;
    p.sectionInfo = 3 | SECTION_INFO_VALID;
    const Steel_Material_Words words{STEEL_MAT_DIN, 0};
    const double forces[8] = {-100, 0, 50, 0, 40, 0, 0, 0};
    Steel_Member_Outputs o;
    Steel_Member_Record rec;
    ASSERT_EQ(Collected_Results(), nullptr);
    Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
    ASSERT_TRUE(rec.strainResult.flags & PLO_VALID) << std::hex << rec.strainResult.flags;
    EXPECT_EQ(rec.strainU, rec.strainResult.Upl);

    Set_Collect_Results(1);
    Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
    Steel_Collected_Results* slots = Collected_Results();
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(slots->strain, nullptr);
    EXPECT_EQ(slots->extended, nullptr);
    ASSERT_GT(slots->strain->count, 0);
    // The method on its own on the same section.
    ASSERT_LE(Build_Member_Section(&p, 0), 0);
    const double sectionForces[8] = {-100, 0, 50, 0, 4000, 0, 0, 0};
    const double mat[7] = {24, 24 / 1.1, 21000, 0, 0, 0, 0};
    PLO_Result alone;
    PLO_Line_List* lines = nullptr;
    ASSERT_EQ(Calc_PLO(sectionForces, mat, nullptr, &alone, &lines), 1);
    ASSERT_EQ(lines->count, slots->strain->count);
    for (int32_t i = 0; i < lines->count; ++i) {
        EXPECT_EQ(slots->strain->items[i].number, lines->items[i].number);
        EXPECT_NEAR(slots->strain->items[i].shear.utilisation, lines->items[i].shear.utilisation, 1e-12);
    }
    EXPECT_NEAR(rec.strainU, alone.Upl, 1e-12);
    const PLO_Line_List* kept = slots->strain;
    const double twice[8] = {-100, 0, 100, 0, 40, 0, 0, 0};
    Steel_Member_Check_Rec(&words, twice, &p, 1.1, 1.1, 0, 0, &o, &rec);
    ASSERT_EQ(Collected_Results()->strain, kept);
    ASSERT_EQ(kept->count, lines->count);
    for (int32_t i = 0; i < lines->count; ++i)
        EXPECT_NEAR(kept->items[i].shear.utilisation, 2 * lines->items[i].shear.utilisation, 1e-9);
    Free_PLO_Line_List(lines);
    p.options[0] = 2;
    Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 0, &o, &rec);
    EXPECT_EQ(Collected_Results()->strain->count, 0);
    Set_Collect_Results(0);
    EXPECT_EQ(Collected_Results(), nullptr);
}

// El. 750 about the weak axis of the library IPE 200 in a 3D member (W_el,z 28.5 cm³, W_pl,z
// 44.6 cm³ > 1.25 W_el,z): for DIN 18800 the plastic modulus is limited to 1.25 W_el,z, for
// EN 1993 it is taken whole; under M_z = 8 kNm the elastic ratio exceeds 1 and
// sigma_750 = 1000 M_z/W replaces it (f_y,d = 240/1.1 and 235/1.1).
TEST(MemberCheck, Element750LimitsThePlasticModulus)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    std::string pattern = testing::TempDir() + "stmcheck750_XXXXXX";
    const std::string data = mkdtemp(pattern.data());
    ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
    setenv("DATA", data.c_str(), 1);
    struct Case {
        int32_t material;
        double fy;
        bool limited;
    } cases[] = {{STEEL_MAT_DIN, 240, true}, {STEEL_MAT_EN1993, 235, false}};
    for (const Case& c : cases) {
        Invalidate_Profile_Model();
        Member_Point p{};
        p.kind = 2, p.sectionType = 1, p.profileParams = 1;
        Set_Member_Point_Profile(&p, "IPE200", 0);
        const int shift = c.material == STEEL_MAT_DIN ? 0 : 16;
        p.options[2] = 1 << shift; // normal stresses
        p.options[3] = 4 << shift; // El. 750
        const Steel_Material_Words words{c.material, 0};
        const double forces[8] = {0, 0, 0, 0, 0, 8, 0, 0};
        Steel_Member_Outputs o;
        Steel_Member_Record rec;
        const int32_t r = Steel_Member_Check_Rec(&words, forces, &p, 1.1, 1.1, 0, 1, &o, &rec);
        ASSERT_TRUE(r & STM_ELASTIC_RATIOS) << std::hex << r;
        const double Wel = std::min(std::fabs(Value(DWQB_WZETA_POS)), std::fabs(Value(DWQB_WZETA_NEG)));
        const double Wpl = Value(DWQB_WPL_Z);
        EXPECT_NEAR(Wel, 28.5, 0.5);
        EXPECT_NEAR(Wpl, 44.6, 1.0);
        const double W = c.limited ? 1.25 * Wel : Wpl, fyd = c.fy / 1.1;
        EXPECT_GT(8000 / Wel / fyd, 1.0);
        EXPECT_NEAR(rec.Us, 8000 / W / fyd, 1e-9) << c.material;
        EXPECT_TRUE(rec.flags & SCF_EL750) << c.material;
    }
    unsetenv("DATA");
    Invalidate_Profile_Model();
}
