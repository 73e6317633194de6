#include "vemoextr/members/tsv_ex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vemoextr/members/proftab.h"
#include "vemoextr/tests/textstream.h"

namespace {

// Plates 20 x 2 / 36 x 1 / 20 x 2 cm, reference point and centroid at the web centre, z down.
Partial_Forces_Section I_Section()
{
    Partial_Forces_Section s = {};
    s.cls = 3;
    s.b[TSV_O] = 20; s.t[TSV_O] = 2; s.z[TSV_O] = -19;
    s.b[TSV_S] = 36; s.t[TSV_S] = 1;
    s.b[TSV_U] = 20; s.t[TSV_U] = 2; s.z[TSV_U] = 19;
    return s;
}

const double fyd = 23.5 / 1.1;
const double strengths[2] = {23.5, 23.5 / 1.1};

} // namespace

TEST(PartialForces72, NormalForceAndItsLoadIncrease)
{
    const Partial_Forces_Section s = I_Section();
    const double f[8] = {1000, 0, 0, 0, 0, 0, 0, 0};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Core(&r, f, &s, strengths), 1);
    EXPECT_NEAR(r.UN, 1000.0 / (fyd * 116.0), 1e-12);
    EXPECT_NEAR(r.UN, 0.4035, 1e-4);
    EXPECT_NEAR(r.UMy, 0.0, 1e-12);
    EXPECT_EQ(r.status & 0x140001f, 0x140001f);
    EXPECT_EQ(r.status & (TSV_UPPER | TSV_LOWER | TSV_WEB), TSV_UPPER | TSV_LOWER | TSV_WEB);
    ASSERT_EQ(Partial_Forces_Load_Increase(f, strengths, &s, &r), 1);
    // lambda where U lies in [0.995, 1]: U_pl = 1/lambda within [U_N, U_N/0.995]
    EXPECT_GE(r.Upl, 0.40353 - 1e-6);
    EXPECT_LE(r.Upl, 0.4056);
    EXPECT_DOUBLE_EQ(r.U, r.Upl);
    // the partial forces are those of the given forces
    EXPECT_NEAR(r.UN, 0.40353, 1e-5);
}

TEST(PartialForces72, WebShearReducesTheYieldStrength)
{
    const Partial_Forces_Section s = I_Section();
    const double f[8] = {0, 0, 200, 0, 0, 0, 0, 0};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Core(&r, f, &s, strengths), 1);
    const double U = 200.0 / 36.0 * std::sqrt(3.0) / fyd;
    EXPECT_NEAR(r.Ut_i[TSV_S], U, 1e-12);
    EXPECT_NEAR(r.Ut, 0.450, 5e-4);
    EXPECT_NEAR(r.rho[TSV_S], std::sqrt(1.0 - U * U), 1e-12);
    EXPECT_EQ(r.rho[TSV_O], 1.0);
    EXPECT_EQ(r.V[TSV_S], 200.0);
}

TEST(PartialForces72, ShearAtTheLimit)
{
    const Partial_Forces_Section s = I_Section();
    const double Vlim = fyd / std::sqrt(3.0) * 36.0; // U_tau,s = 1
    struct Case {
        double factor;
        int ok;
        int32_t has, lacks;
    } cases[] = {
        {1.0, 1, TSV_SHEAR | TSV_U_VALID, 0},
        {1.0001, 0, TSV_CHECKABLE, TSV_SHEAR | TSV_FLANGE_BENDING},
    };
    for (const Case& c : cases) {
        const double f[8] = {0, 0, Vlim * c.factor, 0, 0, 0, 0, 0};
        Partial_Forces_Result r;
        EXPECT_EQ(Partial_Forces_Core(&r, f, &s, strengths), c.ok) << c.factor;
        EXPECT_EQ(r.status & c.has, c.has) << c.factor;
        EXPECT_EQ(r.status & c.lacks, 0) << c.factor;
        if (c.ok) {
            EXPECT_NEAR(r.Ut, 1.0, 1e-12);
            EXPECT_NEAR(r.rho[TSV_S], 0.0, 1e-6);
        }
    }
}

TEST(PartialForces72, PlasticMomentByHand)
{
    const Partial_Forces_Section s = I_Section();
    // Mpl = 2 * 20*2*fyd * 19 + 36*1*fyd * 36/4
    const double Mpl = 2.0 * 40.0 * fyd * 19.0 + 36.0 * fyd * 9.0;
    const double f[8] = {0, 0, 0, 0, 0.5 * Mpl, 0, 0, 0};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Core(&r, f, &s, strengths), 1);
    EXPECT_NEAR(r.MycRange[1], Mpl, 1e-9 * Mpl);
    EXPECT_NEAR(r.MycRange[0], -Mpl, 1e-9 * Mpl);
    EXPECT_NEAR(r.UMy, 0.5, 1e-12);
    // Above the capacity the core still ends complete, U > 1.
    const double g[8] = {0, 0, 0, 0, 1.2 * Mpl, 0, 0, 0};
    ASSERT_EQ(Partial_Forces_Core(&r, g, &s, strengths), 1);
    EXPECT_NEAR(r.U, 1.2, 1e-12);
    // Lateral bending: each flange takes M_z/2 of M_pl,flange = b N_pl/4.
    const double Mz = 0.5 * 20.0 * 40.0 * fyd / 4.0;
    const double h[8] = {0, 0, 0, 0, 0, Mz, 0, 0};
    ASSERT_EQ(Partial_Forces_Core(&r, h, &s, strengths), 1);
    EXPECT_NEAR(r.UMS, 0.25, 1e-12);
    EXPECT_NEAR(r.Nmax[TSV_O], std::sqrt(0.75) * 40.0 * fyd, 1e-9);
}

TEST(PartialForces72, NoSearchNearOneOrNearZero)
{
    const Partial_Forces_Section s = I_Section();
    for (double u : {0.997, 0.004}) {
        const double f[8] = {u * fyd * 116.0, 0, 0, 0, 0, 0, 0, 0};
        Partial_Forces_Result r;
        ASSERT_EQ(Partial_Forces_Load_Increase(f, strengths, &s, &r), 1);
        EXPECT_NEAR(r.U, u, 1e-12);
        EXPECT_EQ(r.lambda, 1.0);
        EXPECT_EQ(r.Upl, 0.0);
    }
    // above 1: the search brings the factor below one
    const double f[8] = {1.5 * fyd * 116.0, 0, 0, 0, 0, 0, 0, 0};
    Partial_Forces_Result r;
    EXPECT_EQ(Partial_Forces_Load_Increase(f, strengths, &s, &r), 0); // N beyond the range ends the core
    EXPECT_EQ(r.status & TSV_NORMAL, 0);
}

TEST(PartialForces72, SectionsTheCoreCannotCheck)
{
    Partial_Forces_Section s = I_Section();
    s.b[TSV_O] = s.b[TSV_U] = 0; // a web without flanges
    const double f[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    Partial_Forces_Result r;
    EXPECT_EQ(Partial_Forces_Core(&r, f, &s, strengths), 0);
    EXPECT_EQ(r.status & TSV_CHECKABLE, 0);
    EXPECT_EQ(r.status & TSV_WEB, TSV_WEB);
    // f_y,d = 0: no shear utilisation, rho 1
    s = I_Section();
    const double zero[2] = {0, 0};
    const double v[8] = {0, 50, 100, 0, 0, 0, 0, 0};
    Partial_Forces_Core(&r, v, &s, zero);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Ut_i[i], 0.0);
        EXPECT_EQ(r.rho[i], 1.0);
    }
    EXPECT_EQ(Partial_Forces_Core(&r, nullptr, &s, strengths), 0);
    EXPECT_EQ(Partial_Forces_Core(nullptr, v, &s, strengths), 0);
    // A T: one flange takes V_y and the lateral moment.
    s = I_Section();
    s.b[TSV_U] = 0;
    s.cls = 2;
    const double t[8] = {0, 30, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Partial_Forces_Core(&r, t, &s, strengths), 1);
    EXPECT_EQ(r.V[TSV_O], 30.0);
    EXPECT_NEAR(r.Ut_i[TSV_O], 30.0 / 40.0 * std::sqrt(3.0) / fyd, 1e-12);
}

TEST(PartialForces72, ApplicabilityAndPreparationTables)
{
    struct Case {
        int32_t type, params, family;
        int rotated, second;
        int applicable, extended;
        int32_t cls;
    } cases[] = {
        {99, 0, 0, 0, 0, 0, 0, 0},
        {99, 3, 1, 0, 0, 0, 0, 0},
        {0, 3, 1, 0, 0, 1, 1, 3},
        {0, 3, 1, 1, 1, 1, 1, 2},
        {0, 3, 2, 1, 1, 0, 1, 0},
        {0, 3, 2, 0, 1, 1, 1, 2},
        {0, 3, 3, 0, 1, 0, 1, 0},
        {0, 3, 3, 1, 1, 1, 1, 2},
        {0, 3, 3, 0, 0, 1, 1, 3},
        {0, 3, 4, 0, 0, 0, 0, 0},
        {0, 3, 4, 0, 1, 1, 0, 3},
        {0, 3, 5, 0, 1, 0, 1, 0},
        {0, 3, 5, 0, 0, 1, 1, 2},
        {0, 3, 6, 0, 1, 0, 1, 0},
        {0, 3, 7, 0, 1, 1, 1, 1},
        {0, 2, 11, 0, 0, 1, 1, 15},
        {0, 1, 12, 0, 0, 1, 1, 14},
        {0, 3, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 1, 1, 3},
        {2, 0, 0, 0, 1, 0, 1, 2}, // the preparation keeps a T with the flag
        {4, 0, 0, 0, 0, 0, 0, 0},
        {4, 0, 0, 0, 1, 1, 0, 3},
        {5, 0, 0, 0, 1, 0, 1, 0},
        {7, 0, 0, 0, 0, 1, 1, 1},
        {9, 0, 0, 0, 1, 1, 0, 3},
        {13, 0, 0, 0, 0, 1, 1, 3},
        {14, 0, 0, 0, 0, 0, 0, 0},
        {14, 0, 0, 0, 1, 1, 0, 2},
        {15, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Partial_Forces_Applicable(c.type, c.params, c.family, c.rotated, c.second), c.applicable)
            << c.type << "/" << c.family;
        EXPECT_EQ(Extended_Method_Applicable(c.type, c.params, c.family), c.extended) << c.type << "/" << c.family;
        EXPECT_EQ(Partial_Forces_Section_Class(c.type, c.params, c.family, c.rotated, c.second), c.cls)
            << c.type << "/" << c.family;
    }
}

TEST(PartialForces72, PrintOfAThreePlateSection)
{
    const Partial_Forces_Section s = I_Section();
    const double f[8] = {1000, 0, 200, 0, 0, 0, 0, 0};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Load_Increase(f, strengths, &s, &r), 1);
    textstream::Temp_Stream out;
    ASSERT_EQ(Print_Partial_Forces(out.f, 0, "  ", &r), 1);
    // by hand: f_y,d = 21.364; web rho = sqrt(1 - 0.4504²) = 0.8928, N_s,pl = 0.8928 * 36 * 21.364
    const double Ut = 200.0 / 36.0 * std::sqrt(3.0) / fyd, rho = std::sqrt(1 - Ut * Ut);
    const double Nf = 40.0 * fyd, Ns = rho * 36.0 * fyd;
    char expect[2048];
    std::snprintf(expect, sizeof expect,
                  "  Teilschnittgr\x94\xE1" "en Gurt oben:  V\xCE\\o\xCEr = 0.00 kN,  M\xCE\\xp,o\xCEr = 0.00 kNm,  M\xCE\\Sa,o\xCEr = 0.00 kNm\n"
                  "  Teilschnittgr\x94\xE1" "en Gurt unten:  V\xCE\\u\xCEr = 0.00 kN,  M\xCE\\xp,u\xCEr = 0.00 kNm,  M\xCE\\Sa,u\xCEr = 0.00 kNm\n"
                  "  Teilschnittgr\x94\xE1" "en Steg:  V\xCE\\s\xCEr = 200.00 kN,  M\xCE\\xp,s\xCEr = 0.00 kNm\n"
                  "  Teilschnittgr\x94\xE1" "en Hauptbiegung (Schwerpunkt):  N = 1000.00 kN,  M\xCE\\y,s\xCEr = 0.00 kNm\n"
                  "  Ausnutzung aus Schub:  U\xCE\\\xD6,o\xCEr = 0.000,  U\xCE\\\xD6,u\xCEr = 0.000,  U\xCE\\\xD6,s\xCEr = 0.450  \x88  U\xCE\\\xD6\xCEr = 0.450\n"
                  "  Reduktionsfaktoren der Streckgrenzen:   \xCB\xCE\\y,\xD6,o\xCEr = 1.000,  \xCB\xCE\\y,\xD6,u\xCEr = 1.000,  \xCB\xCE\\y,\xD6,s\xCEr = %.3f\n"
                  "  Ausnutzung aus Gurtbiegung M\xCE\\Sa\xCEr:   U\xCE\\MS,o\xCEr = 0.000,  U\xCE\\MS,u\xCEr = 0.000  \x88  U\xCE\\MS\xCEr = 0.000\n"
                  "  Grenznormalkr\x84" "fte Gurt oben:  %.2f kN \xF3 N\xCE\\o\xCEr \xF3 %.2f kN\n"
                  "  Grenznormalkr\x84" "fte Gurt unten:  %.2f kN \xF3 N\xCE\\u\xCEr \xF3 %.2f kN\n"
                  "  Grenznormalkr\x84" "fte Steg:  %.2f kN \xF3 N\xCE\\s\xCEr \xF3 %.2f kN\n"
                  "  Ausnutzung Normalkraft:  %.2f kN \xF3 N \xF3 %.2f kN  \x88  U\xCE\\N\xCEr = %.3f\n",
                  rho, -Nf, Nf, -Nf, Nf, -Ns, Ns, -(2 * Nf + Ns), 2 * Nf + Ns, 1000.0 / (2 * Nf + Ns));
    const std::string text = out.text();
    ASSERT_GE(text.size(), std::strlen(expect));
    EXPECT_EQ(text.substr(0, std::strlen(expect)), expect);
    EXPECT_NE(text.find("  Ausnutzung y-Moment (Schwerpunkt):  "), std::string::npos);
    EXPECT_NE(text.find("  Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en:  U\xCE\\\xCC,pl\xCEr = "),
              std::string::npos);
    // A section that could not be checked prints nothing.
    Partial_Forces_Result none = {};
    textstream::Temp_Stream empty;
    EXPECT_EQ(Print_Partial_Forces(empty.f, 0, "  ", &none), 0);
    EXPECT_EQ(empty.text(), "");
    EXPECT_EQ(Print_Partial_Forces(nullptr, 0, "  ", &r), 0);
}

TEST(PartialForces72, LimitForcesOfTheDescription)
{
    // f_y,d = 213.64 MN/m², tau_R,d = 123.34: flange 0.2 x 0.02 m, web 0.36 x 0.01 m.
    const Partial_Forces_Section s = I_Section();
    const double f = 235.0 / 1.1 * 1000.0, t = f / std::sqrt(3.0);
    const double sumIT = 2 * 0.2 * 8e-6 + 0.36 * 1e-6;
    char expect[1024];
    std::snprintf(expect, sizeof expect,
                  "    plastische Grenzschnittgr\x94\xE1" "en der Querschnittsteile in KN,m:\n"
                  "     V\xCE\\pl,o\xCEr = %.1f,  M\xCE\\pl,xp,o\xCEr = %.2f,  N\xCE\\pl,o\xCEr = %.1f,  M\xCE\\pl,o\xCEr = %.2f,  I\xCE\\T,o\xCEr/I\xCE\\T\xCEr = %.2f,  c\xCE\\o\xCEr = 0.00\n"
                  "     V\xCE\\pl,s\xCEr = %.1f,  M\xCE\\pl,xp,s\xCEr = %.2f,  N\xCE\\pl,s\xCEr = %.1f,  M\xCE\\pl,s\xCEr = %.2f,  I\xCE\\T,s\xCEr/I\xCE\\T\xCEr = %.2f\n"
                  "     V\xCE\\pl,u\xCEr = %.1f,  M\xCE\\pl,xp,u\xCEr = %.2f,  N\xCE\\pl,u\xCEr = %.1f,  M\xCE\\pl,u\xCEr = %.2f,  I\xCE\\T,u\xCEr/I\xCE\\T\xCEr = %.2f,  c\xCE\\u\xCEr = 0.00\n",
                  t * 0.004, t * 0.38 * 4e-4 / 4, 854.5, 0.2 * f * 0.004 / 4, 0.2 * 8e-6 / sumIT,
                  t * 0.0036, t * 0.71 * 1e-4 / 4, f * 0.0036, 0.36 * f * 0.0036 / 4, 0.36e-6 / sumIT,
                  t * 0.004, t * 0.38 * 4e-4 / 4, 854.5, 0.2 * f * 0.004 / 4, 0.2 * 8e-6 / sumIT);
    textstream::Temp_Stream a;
    ASSERT_EQ(Print_Partial_Forces_Limits(a.f, "  ", &s, 0, 0, 235.0 / 1.1), 1);
    EXPECT_EQ(a.text(), expect);
    EXPECT_NEAR(f * 0.004, 854.5, 0.05);
    // tube D 20, t 1 cm and flat bar 10 x 1 cm
    Partial_Forces_Section tube = {};
    tube.cls = 1;
    const double R = 0.1, r = 0.09;
    std::snprintf(expect, sizeof expect,
                  "    V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl\xCEr = %.2f kNm\n",
                  2 * t * (R * R - r * r), 2 * M_PI / 3 * t * (R * R * R - r * r * r), M_PI * f * (R * R - r * r),
                  4.0 / 3.0 * f * (R * R * R - r * r * r));
    textstream::Temp_Stream b;
    ASSERT_EQ(Print_Partial_Forces_Limits(b.f, "  ", &tube, 20, 1, 235.0 / 1.1), 1);
    EXPECT_EQ(b.text(), expect);
    Partial_Forces_Section flat = {};
    flat.cls = 15;
    std::snprintf(expect, sizeof expect,
                  "    V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  M\xCE\\y,pl\xCEr = %.2f kNm,  M\xCE\\z,pl\xCEr = %.2f kNm\n",
                  t * 0.001, t * 0.19 * 1e-4 / 4, f * 0.001, f * 0.001 * 0.1 / 4, f * 0.001 * 0.01 / 4);
    textstream::Temp_Stream c;
    ASSERT_EQ(Print_Partial_Forces_Limits(c.f, "  ", &flat, 10, 1, 235.0 / 1.1), 1);
    EXPECT_EQ(c.text(), expect);
    Partial_Forces_Section other = {};
    other.cls = 4;
    EXPECT_EQ(Print_Partial_Forces_Limits(c.f, "  ", &other, 10, 1, 200), 0);
}

TEST(PartialForces72, ModelLinesOfTheClasses)
{
    Partial_Forces_Section s = I_Section();
    textstream::Temp_Stream a;
    Print_Partial_Forces_Model(a.f, "  ", &s, 0, 0, 1.14, 1.5, 0);
    EXPECT_EQ(a.text(), "   3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel \xBA = 0.00 \xF8:\n"
                        "    b\xCE\\o\xCEr = 20.00 cm,  t\xCE\\o\xCEr = 2.00 cm,  y\xCE\\o\xCEr = 0.00 cm,  z\xCE\\o\xCEr = -19.00 cm\n"
                        "    h\xCE\\s\xCEr = 36.00 cm,  t\xCE\\s\xCEr = 1.00 cm\n"
                        "    b\xCE\\u\xCEr = 20.00 cm,  t\xCE\\u\xCEr = 2.00 cm,  y\xCE\\u\xCEr = 0.00 cm,  z\xCE\\u\xCEr = 19.00 cm\n"
                        "   Plastischer Formbeiwert:  \xBA\xCE\\pl\xCEr = 1.140\n");
    struct Case {
        int32_t cls;
        double d1, d2;
        const char* line;
    } cases[] = {
        {14, 4.0, 2.0, "   Rundstahl-Querschnitt:  d = 4.00 cm\n"},
        {14, 10.0, 1.0, "   Kreisring-Querschnitt:  d\xCE\\a\xCEr = 10.00 cm,  d\xCE\\i\xCEr = 8.00 cm\n"},
        {15, 10.0, 1.0, "   Flachstahl-Querschnitt:  h = 10.00 cm,  b = 1.00 cm\n"},
        {1, 20.0, 1.0, "   Rohr-Querschnitt:  d = 20.00 cm,  t = 1.00 cm\n"},
    };
    for (const Case& c : cases) {
        Partial_Forces_Section k = {};
        k.cls = c.cls;
        textstream::Temp_Stream b;
        Print_Partial_Forces_Model(b.f, "  ", &k, c.d1, c.d2, 1.7, 1.7, 1);
        EXPECT_EQ(b.text(), std::string(c.line) + "   Plastische Formbeiwerte:  \xBA\xCE\\pl,\xC1\xCEr = 1.700,  \xBA\xCE\\pl,\xD3\xCEr = 1.700\n")
            << c.cls;
    }
}

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/profstress.h"
#include "vemoextr/members/stmpoint.h"

namespace {

Member_Point Point_Of_Type(int32_t type, std::initializer_list<float> dims)
{
    Member_Point p{};
    p.kind = 2;
    p.sectionType = type;
    int i = 0;
    for (float d : dims) p.dims[i++] = d;
    Set_Member_Point_Profile(&p, "", 0);
    return p;
}

} // namespace

// The preparation of a typed I (h 20, b 20, s 1, t 2 cm): plates about the web centre and the
// shape factors M_pl of the plates over f_y W_el of the built section, by hand:
// M_pl,y/f_y = b t (h_s + t) + s h_s²/4 = 784 cm³, M_pl,z/f_y = 2 t b²/4 = 400 cm³ (the method
// carries M_z in the flanges alone).
TEST(PartialForcesPreparation, PlatesAndShapeFactorsOfAnI)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Invalidate_Profile_Model();
    Member_Point p = Point_Of_Type(1, {20, 20, 1, 2});
    ASSERT_EQ(Prepare_Partial_Forces(&p, 0, 0x10), 3);
    EXPECT_EQ(p.sectionInfo, 3 | 0x10 | SECTION_INFO_VALID);
    EXPECT_EQ(p.block[TWB_HS], 16);
    EXPECT_EQ(p.block[TWB_ZO], -9);
    EXPECT_EQ(p.block[TWB_ZU], 9);
    EXPECT_EQ(p.block[TWB_BO], 20);
    const double* v = DWQB_Get_Profile_Record()->values;
    const double Wy = std::min(std::fabs(v[DWQB_WETA_POS]), std::fabs(v[DWQB_WETA_NEG]));
    const double Wz = std::min(std::fabs(v[DWQB_WZETA_POS]), std::fabs(v[DWQB_WZETA_NEG]));
    EXPECT_NEAR(p.block[TWB_ALPHA_Y], 784 / Wy, 1e-6);
    EXPECT_NEAR(p.block[TWB_ALPHA_Z], 400 / Wz, 1e-6);
    Partial_Forces_Section s;
    ASSERT_EQ(Partial_Forces_Section_Of(&p, &s), 1);
    EXPECT_EQ(s.redistribution, 1);
    EXPECT_NEAR(s.yM, 0.0, 1e-9);
    EXPECT_NEAR(s.zM, 0.0, 1e-6);
}

// Sections the method cannot use are refused and keep no block: the user-defined and general
// sections, L and Z with the second-axis flag, the M, the boxes and the turned I without it.
TEST(PartialForcesPreparation, Refusals)
{
    struct Case {
        int32_t type;
        int32_t flags;
    } cases[] = {{99, 0}, {-1, 0}, {5, 1}, {6, 1}, {4, 0}, {14, 0}, {8, 0}, {9, 0}, {10, 0}, {20, 0}};
    for (const Case& c : cases) {
        Member_Point p = Point_Of_Type(c.type, {20, 20, 1, 2});
        p.sectionInfo = 0x1000003;
        EXPECT_EQ(Prepare_Partial_Forces(&p, 0, c.flags), 2) << c.type;
        EXPECT_EQ(p.sectionInfo, 0) << c.type;
    }
    Member_Point none = Point_Of_Type(1, {20, 20, 1, 2});
    Partial_Forces_Result r;
    EXPECT_EQ(Partial_Forces_Check(nullptr, nullptr, &none, &r), 0);
}

// The check on the block: shear V_z = 200 kN in the web 36 x 1 gives U_tau,s = V/(h_s t_s)
// sqrt 3/f_y,d = 0.450 (plates 20 x 2 / 36 x 1 / 20 x 2).
TEST(PartialForcesPreparation, CheckOnTheBlock)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Invalidate_Profile_Model();
    Member_Point p = Point_Of_Type(1, {40, 20, 1, 2});
    ASSERT_EQ(Prepare_Partial_Forces_Default(&p, 0), 3);
    const double forces[8] = {0, 0, 200, 0, 0, 0, 0, 0};
    const double strengths[2] = {23.5, 23.5 / 1.1};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Check(forces, strengths, &p, &r), 1);
    const double Ut = 200.0 / 36.0 * std::sqrt(3.0) / (23.5 / 1.1);
    EXPECT_NEAR(Ut, 0.450, 5e-4);
    EXPECT_NEAR(r.Ut_i[TSV_S], Ut, 1e-9);
    EXPECT_NEAR(r.rho[TSV_S], std::sqrt(1 - Ut * Ut), 1e-9);
}

// The shear centre in the block's frame (web centre), by thin-walled theory: the T's at its
// flange centre, the channel's e = 3 b'² t_f / (6 b' t_f + h' t_w) beyond the web (b' = b - s/2,
// h' = h - t of the line model), the unequal I's z_M = (I_o z_o + I_u z_u)/(I_o + I_u) with the
// flanges' own I = t b³/12, the angle's at the crossing of its legs, the Z's at its centre.
TEST(PartialForcesPreparation, ShearCentreInTheBlock)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    struct Case {
        int32_t type;
        std::initializer_list<float> dims;
        double yM, zM;
    };
    const double e = 3 * 9.5 * 9.5 * 2 / (6 * 9.5 * 2 + 18 * 1.0);
    const double Io = 2 * 20 * 20 * 20 / 12.0, Iu = 1 * 10 * 10 * 10 / 12.0;
    const Case cases[] = {
        {2, {20, 10, 1, 2}, 0, -10},
        {3, {20, 10, 1, 2}, e, 0},
        {13, {30, 2, 1, 1, 20, 10}, 0, (Io * -14.5 + Iu * 14) / (Io + Iu)},
        {5, {10, 6, 1, 1}, 0, 5},
        {6, {20, 10, 1, 2}, 0, 0},
    };
    for (const Case& c : cases) {
        Invalidate_Profile_Model();
        Member_Point p = Point_Of_Type(c.type, c.dims);
        ASSERT_EQ(Prepare_Partial_Forces_Default(&p, 0), 3) << c.type;
        Partial_Forces_Section s;
        ASSERT_EQ(Partial_Forces_Section_Of(&p, &s), 1);
        EXPECT_NEAR(s.yM, c.yM, 1e-4) << c.type;
        EXPECT_NEAR(s.zM, c.zM, 1e-4) << c.type;
    }
}

namespace {

// The plastic moment of a plate model about its web centre line, M_pl/f_y in cm³: the largest
// moment the core finds for N = 0 over f_y,d (U = 1 at M_pl).
double Model_Mpl(const Member_Point& p, int axis)
{
    Partial_Forces_Section s;
    EXPECT_EQ(Partial_Forces_Section_Of(&p, &s), 1);
    s.phi = 0.0;
    double f[8] = {};
    f[axis == 0 ? 4 : 5] = 1000.0;
    Partial_Forces_Result r;
    EXPECT_EQ(Partial_Forces_Core(&r, f, &s, strengths), 1);
    return 1000.0 / r.U / fyd;
}

} // namespace

// The two-web models of the second-axis flag, by hand from the dimensions (cm):
// - turned I h 20, b 10, s 1, t 2: the flanges as the web 10 x 4, the I's web as the flange
//   16 x 1 through the web's middle; M_pl,y = 4 · 10²/4 = 100, M_pl,z = 16² · 1/4 = 64;
// - M box h 30, b 20, s 1, t 2: web 26 x 2, flanges 20 x 2 at ±14; A = 600 - 18 · 26 = 132 as the
//   box's own; M_pl,y = b h²/4 - (b - 2s)(h - 2t)²/4 = 4500 - 3042 = 1458 (the box's own W_pl),
//   M_pl,z = 2 · 20² · 2/4 = 400 (the flanges alone);
// - Q31 (t_1 2, e 3, b 30, t_2 1.5, s_w 2, h 40): web 36.5 x 2, the t_2 plate above, t_1 below;
//   plastic axis where 45 + 2x = 178/2, x = 22 below the web's top: M_pl,y = 45 · 22.75 + 2 · 22²/2
//   + 2 · 14.5²/2 + 60 · 15.5 = 2648;
// - Q23 (strips w_d 4): the lower flange 8 x 2;
// - Q24 (inset plate at d = 5 from the webs' free ends, e 3): web 38.5 x 2 (h - t_2), the inner
//   plate 30 - 6 - 1 = 23 wide at 38.5/2 - 5 = 14.25 below the web's centre.
TEST(PartialForcesPreparation, TwoWebModelsOfTheSecondAxisFlag)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    struct Case {
        int32_t type;
        std::initializer_list<float> dims;
        int32_t cls;
        double hs, ts, bo, to, zo, bu, tu, zu;
        double MplY, MplZ; // 0: not checked
    };
    const Case cases[] = {
        {14, {20, 10, 1, 2}, 2, 10, 4, 16, 1, 0, 0, 0, 5, 100, 64},
        {4, {30, 20, 1, 2}, 3, 26, 2, 20, 2, -14, 20, 2, 14, 1458, 400},
        {8, {0, 2, 3, 0, 30, 1.5, 2, 40}, 3, 36.5, 2, 30, 1.5, -19.0, 30, 2, 19.25, 2648, 0},
        {9, {4, 2, 3, 1, 30, 1.5, 2, 40}, 3, 36.5, 2, 30, 1.5, -19.0, 8, 2, 19.25, 0, 0},
        {10, {0, 2, 3, 5, 30, 1.5, 2, 40}, 3, 38.5, 2, 30, 1.5, -20.0, 23, 2, 14.25, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Invalidate_Profile_Model();
        Member_Point p = Point_Of_Type(c.type, c.dims);
        ASSERT_EQ(Prepare_Partial_Forces(&p, 0, 1), 3);
        EXPECT_EQ(p.sectionInfo, c.cls | SECTION_INFO_VALID);
        const double want[] = {c.hs, c.ts, c.bo, c.to, c.zo, c.bu, c.tu, c.zu};
        const int at[] = {TWB_HS, TWB_TS, TWB_BO, TWB_TO, TWB_ZO, TWB_BU, TWB_TU, TWB_ZU};
        for (int k = 0; k < 8; ++k) EXPECT_NEAR(p.block[at[k]], want[k], 1e-5) << k;
        EXPECT_EQ(p.block[TWB_YO], 0.0);
        EXPECT_EQ(p.block[TWB_YU], 0.0);
        if (c.MplY > 0) {
            EXPECT_NEAR(Model_Mpl(p, 0), c.MplY, 1e-3 * c.MplY);
        }
        if (c.MplZ > 0) {
            EXPECT_NEAR(Model_Mpl(p, 1), c.MplZ, 1e-3 * c.MplZ);
        }
        // The shape factors are the model's over the built section's elastic moduli.
        const double* v = DWQB_Get_Profile_Record()->values;
        const double Wy = std::min(std::fabs(v[DWQB_WETA_POS]), std::fabs(v[DWQB_WETA_NEG]));
        if (c.MplY > 0) {
            EXPECT_NEAR(p.block[TWB_ALPHA_Y], c.MplY / Wy, 2e-3 * c.MplY / Wy);
        }
    }
    // The M box under N alone: U_N = N/(f_y,d A) with its own area 132 cm².
    Invalidate_Profile_Model();
    Member_Point box = Point_Of_Type(4, {30, 20, 1, 2});
    ASSERT_EQ(Prepare_Partial_Forces(&box, 0, 1), 3);
    const double forces[8] = {-1000, 0, 0, 0, 0, 0, 0, 0};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Check(forces, strengths, &box, &r), 1);
    EXPECT_NEAR(r.UN, 1000.0 / (fyd * 132.0), 1e-9);
}

// Rotated library profiles. Without the second-axis flag the block is the upright profile in its
// own axes and the forces turn by a further quarter: the rotated profile under V_y = -50 kN,
// M_z = 20 kNm gives the upright one's result under V_z = 50, M_y = 20, and its shape factors are
// the upright's exchanged. With the flag (IPE 200: h 20, b 10, s 0.56, t 0.85 cm) the flanges form the web 10 x 1.7 and the web the flange 18.3 x 0.56:
// M_pl,y = 1.7 · 10²/4 = 42.5 cm³ about the member's y axis.
TEST(PartialForcesPreparation, RotatedLibraryProfiles)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    std::string pattern = testing::TempDir() + "tsvprep_XXXXXX";
    const std::string data = mkdtemp(pattern.data());
    ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
    setenv("DATA", data.c_str(), 1);
    auto library = [](const char* name, int rotated) {
        Member_Point p{};
        p.kind = 2, p.sectionType = 1, p.profileParams = 1;
        Set_Member_Point_Profile(&p, name, rotated);
        return p;
    };
    // Upright against rotated: IPE 200 (class 3), UPN 200 (class 3), the angle L 100 x 100 x 10
    // (class 2, principal axes at 45°), the T-less families keep their own classes.
    struct Case {
        const char* name;
        int32_t cls;
        double N, V, M; // kN, kNcm
    } cases[] = {{"IPE200", 3, -100, 50, 2000}, {"UPN200", 3, -100, 50, 2000}, {"L100X100X10", 2, -20, 5, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Invalidate_Profile_Model();
        Member_Point up = library(c.name, 0);
        ASSERT_EQ(Prepare_Partial_Forces(&up, 0, 0), 3);
        const double fu[8] = {c.N, 0, c.V, 0, c.M, 0, 0, 0};
        Partial_Forces_Result ru;
        ASSERT_EQ(Partial_Forces_Check(fu, strengths, &up, &ru), 1);
        Partial_Forces_Section su;
        ASSERT_EQ(Partial_Forces_Section_Of(&up, &su), 1);
        Invalidate_Profile_Model();
        Member_Point turned = library(c.name, 1);
        ASSERT_EQ(Prepare_Partial_Forces(&turned, 0, 0), 3);
        EXPECT_EQ(turned.sectionInfo, c.cls | SECTION_INFO_VALID | SECTION_INFO_TURNED);
        for (int k = 0; k < TWB_ALPHA_Y; ++k) EXPECT_NEAR(turned.block[k], up.block[k], 1e-6) << k;
        // The shape factors belong to the member's axes: the rotated y factor is the upright's z.
        EXPECT_NEAR(turned.block[TWB_ALPHA_Y], up.block[TWB_ALPHA_Z], 1e-4);
        EXPECT_NEAR(turned.block[TWB_ALPHA_Z], up.block[TWB_ALPHA_Y], 1e-4);
        // The shear centre read in the profile's own axes is the upright one.
        Partial_Forces_Section st;
        ASSERT_EQ(Partial_Forces_Section_Of(&turned, &st), 1);
        EXPECT_NEAR(st.yM, su.yM, 1e-4);
        EXPECT_NEAR(st.zM, su.zM, 1e-4);
        EXPECT_NEAR(st.phi, su.phi - std::acos(0.0), 1e-9);
        const double ft[8] = {c.N, -c.V, 0, 0, 0, c.M, 0, 0};
        Partial_Forces_Result rt;
        ASSERT_EQ(Partial_Forces_Check(ft, strengths, &turned, &rt), 1);
        EXPECT_NEAR(rt.U, ru.U, 1e-9);
        EXPECT_NEAR(rt.UN, ru.UN, 1e-12);
        EXPECT_NEAR(rt.UMy, ru.UMy, 1e-9);
        EXPECT_NEAR(rt.Ut, ru.Ut, 1e-9);
        EXPECT_NEAR(rt.UMS, ru.UMS, 1e-9);
    }
    // The rotated UPN 200 (h 20, b 7.5, s 0.85, t 1.15 cm) with the flag, open upwards: the legs
    // as the web (7.5 - 0.85) x 2.3, the web as the lower flange 20 x 0.85 below it; the web's area
    // 15.295 is below the flange's 17: M_pl,y = N_s,pl (h_s + t_u)/2 = 15.295 · 3.75 cm³.
    Invalidate_Profile_Model();
    Member_Point trough = library("UPN200", 1);
    ASSERT_EQ(Prepare_Partial_Forces(&trough, 0, 1), 3);
    EXPECT_EQ(trough.sectionInfo, 2 | SECTION_INFO_VALID);
    EXPECT_NEAR(trough.block[TWB_HS], 6.65, 1e-5);
    EXPECT_NEAR(trough.block[TWB_TS], 2.3, 1e-5);
    EXPECT_NEAR(trough.block[TWB_BU], 20.0, 1e-5);
    EXPECT_NEAR(trough.block[TWB_TU], 0.85, 1e-5);
    EXPECT_NEAR(trough.block[TWB_ZU], 3.75, 1e-5);
    EXPECT_EQ(trough.block[TWB_BO], 0.0);
    EXPECT_NEAR(Model_Mpl(trough, 0), 15.295 * 3.75, 1e-3);
    Invalidate_Profile_Model();
    Member_Point cross = library("IPE200", 1);
    ASSERT_EQ(Prepare_Partial_Forces(&cross, 0, 1), 3);
    EXPECT_EQ(cross.sectionInfo, 2 | SECTION_INFO_VALID);
    EXPECT_NEAR(cross.block[TWB_HS], 10.0, 1e-5);
    EXPECT_NEAR(cross.block[TWB_TS], 1.7, 1e-5);
    EXPECT_NEAR(cross.block[TWB_BO], 18.3, 1e-5);
    EXPECT_NEAR(cross.block[TWB_TO], 0.56, 1e-5);
    EXPECT_NEAR(Model_Mpl(cross, 0), 42.5, 0.05);
    unsetenv("DATA");
    Invalidate_Profile_Model();
}

namespace {

// A compact part of the core: flat bar (class 15, h along z, w along y) or round part (classes 1
// and 14, outer diameter D and wall t).
Partial_Forces_Section Compact(int32_t cls, double a, double b)
{
    Partial_Forces_Section s = {};
    s.cls = cls;
    s.b[TSV_O] = a;
    s.t[TSV_O] = b;
    return s;
}

// U_pl of the load-increase search: lambda is taken where U lies within [0.995, 1], so U_pl
// lies within [U, U/0.995] of the exact value U.
void Expect_Load_Increase(const Partial_Forces_Result& r, double U, const char* what)
{
    EXPECT_TRUE(r.status & TSV_U_VALID) << what;
    EXPECT_GE(r.U, U - 1e-9) << what;
    EXPECT_LE(r.U, U / 0.995 + 1e-9) << what;
}

const double PI = 3.14159265358979323846;

} // namespace

// Flat bar 20 x 2 cm, f_y,d = 23.5/1.1 kN/cm²: N_pl = f_y,d h w, M_y,pl = N_pl h/4, M_z,pl =
// N_pl w/4; each axis by the rectangle's exact (N/N_pl)² + M/M_pl = 1, the two moments added.
// Under proportional loading lambda solves the interaction at the limit, by hand:
// n = m = 0.5: 0.25 lambda² + 0.5 lambda = 1, lambda = sqrt 5 - 1; with shear
// U_tau = V sqrt 3/(A f_y,d) the yield strength falls to rho = sqrt(1 - (lambda U_tau)²), and
// lambda m = rho gives U = sqrt(m² + U_tau²); torsion by the plate rule, M_pl,xp = tau_R (2h - w)
// w²/4.
TEST(PartialForcesCompact, FlatBarInteractionByHand)
{
    const Partial_Forces_Section s = Compact(15, 20, 2);
    const double Npl = fyd * 40, Mypl = Npl * 20 / 4, Mzpl = Npl * 2 / 4;
    const double Ut = 200.0 / 40.0 * std::sqrt(3.0) / fyd;
    const double Mxpl = fyd / std::sqrt(3.0) * (40 - 2) * 4 / 4;
    struct Case {
        const char* what;
        double f[8];
        double U;
    } cases[] = {
        {"n = m = 0.5", {0.5 * Npl, 0, 0, 0, 0.5 * Mypl, 0, 0, 0}, 1 / (std::sqrt(5.0) - 1)},
        {"compression alone", {-0.6 * Npl, 0, 0, 0, 0, 0, 0, 0}, 0.6},
        {"two moments add", {0, 0, 0, 0, -0.7 * Mypl, 0.2 * Mzpl, 0, 0}, 0.9},
        {"weak axis with N", {0.5 * Npl, 0, 0, 0, 0, 0.5 * Mzpl, 0, 0}, 1 / (std::sqrt(5.0) - 1)},
        {"shear reduces f_y", {0, 0, 200, 0, 0.5 * Mypl, 0, 0, 0}, std::sqrt(0.25 + Ut * Ut)},
        {"shear from V_y and V_z", {0, 120, -160, 0, 0.5 * Mypl, 0, 0, 0}, std::sqrt(0.25 + Ut * Ut)},
        {"torsion alone", {0, 0, 0, 0.5 * Mxpl, 0, 0, 0, 0}, 0.5},
        {"torsion and warping torsion", {0, 0, 0, 0.3 * Mxpl, 0, 0, 0.2 * Mxpl, 0}, 0.5},
    };
    for (const Case& c : cases) {
        Partial_Forces_Result r;
        ASSERT_EQ(Partial_Forces_Load_Increase(c.f, strengths, &s, &r), 1) << c.what;
        EXPECT_EQ(r.status & (TSV_FLAT | TSV_CHECKABLE | 0xf), TSV_FLAT | TSV_CHECKABLE | 0xf) << c.what;
        Expect_Load_Increase(r, c.U, c.what);
    }
    // The stages at the given forces n = m = 0.5: N within +-N_pl sqrt(1 - m), M_y within
    // +-M_y,pl (1 - n²).
    const double f[8] = {0.5 * Npl, 0, 0, 0, 0.5 * Mypl, 0, 0, 0};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Core(&r, f, &s, strengths), 1);
    EXPECT_NEAR(r.UMS, 0.5, 1e-12);
    EXPECT_NEAR(r.NRange[1], Npl * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(r.NRange[0], -Npl * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(r.UN, 0.5 / std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(r.MycRange[1], 0.75 * Mypl, 1e-9);
    EXPECT_NEAR(r.UMy, 0.5 / 0.75, 1e-12);
    EXPECT_NEAR(r.U, 0.5 / std::sqrt(0.5), 1e-12);
    EXPECT_EQ(r.rho[TSV_O], 1.0);
}

// Round bar D = 10 cm and tube 20 x 2 cm against their exact plastic N-M interaction, by hand
// from the plastic block with the neutral axis at c: a solid bar with c = R cos(alpha) has
// n = 1 - (2/pi)(alpha - sin alpha cos alpha) and m = sin³ alpha; the tube with c >= r (the hole
// wholly on one side) has |N| = f (A - 2 R² (alpha - sin alpha cos alpha)) and
// M = 4/3 f R³ sin³ alpha. Forces at half the limit point give U = 0.5; the moment is the
// resultant of M_y and M_z. Shear by the shear area 2 (R² - r²), torsion by 2 pi/3 tau_R
// (R³ - r³), added: V = 0.3 V_pl with M = 0.4 M_pl gives lambda² (0.4² + 0.3²) = 1.
TEST(PartialForcesCompact, RoundBarAndTubeByHand)
{
    const double a = PI / 3, sa = std::sin(a), ca = std::cos(a);
    const Partial_Forces_Section bar = Compact(14, 10, 5);
    const double NplBar = fyd * PI * 25, MplBar = 4.0 / 3.0 * fyd * 125;
    const double nBar = 1 - 2 / PI * (a - sa * ca), mBar = sa * sa * sa;
    EXPECT_NEAR(nBar, 0.608998, 1e-6);

    const Partial_Forces_Section tube = Compact(1, 20, 2);
    const double R = 10, ri = 8, A = PI * (R * R - ri * ri);
    const double b = std::acos(0.9), sb = std::sin(b), cb = 0.9;
    const double NTube = fyd * (A - 2 * R * R * (b - sb * cb)), MTube = 4.0 / 3.0 * fyd * R * R * R * sb * sb * sb;
    const double NplTube = fyd * A, MplTube = 4.0 / 3.0 * fyd * (R * R * R - ri * ri * ri);
    const double tRd = fyd / std::sqrt(3.0);
    const double Vpl = 2 * tRd * (R * R - ri * ri), Mxpl = 2 * PI / 3 * tRd * (R * R * R - ri * ri * ri);

    struct Case {
        const char* what;
        const Partial_Forces_Section* s;
        double f[8];
        double U;
    } cases[] = {
        {"bar on its curve", &bar, {-0.5 * nBar * NplBar, 0, 0, 0, 0.3 * mBar * MplBar, 0.4 * mBar * MplBar, 0, 0}, 0.5},
        {"bar in bending", &bar, {0, 0, 0, 0, 0, -0.8 * MplBar, 0, 0}, 0.8},
        {"bar in tension", &bar, {0.7 * NplBar, 0, 0, 0, 0, 0, 0, 0}, 0.7},
        {"tube on its curve", &tube, {0.5 * NTube, 0, 0, 0, 0.5 * MTube, 0, 0, 0}, 0.5},
        {"tube with shear", &tube, {0, 0.3 * Vpl, 0, 0, 0.4 * MplTube, 0, 0, 0}, 0.5},
        {"tube shear and torsion", &tube, {0, 0, 0.4 * Vpl, 0.3 * Mxpl, 0, 0, 0, 0}, 0.7},
        {"tube in compression", &tube, {-0.9 * NplTube, 0, 0, 0, 0, 0, 0, 0}, 0.9},
    };
    for (const Case& c : cases) {
        Partial_Forces_Result r;
        ASSERT_EQ(Partial_Forces_Load_Increase(c.f, strengths, c.s, &r), 1) << c.what;
        EXPECT_EQ(r.status & (TSV_ROUND | TSV_CHECKABLE | 0xf), TSV_ROUND | TSV_CHECKABLE | 0xf) << c.what;
        Expect_Load_Increase(r, c.U, c.what);
    }
    // At the limit point itself U = 1; the y-moment's share of the resultant is 0.6.
    const double f[8] = {-nBar * NplBar, 0, 0, 0, 0.6 * mBar * MplBar, 0.8 * mBar * MplBar, 0, 0};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Core(&r, f, &bar, strengths), 1);
    EXPECT_NEAR(r.UMS, mBar, 1e-12);
    EXPECT_NEAR(r.NRange[1], nBar * NplBar, 1e-9 * NplBar);
    EXPECT_NEAR(r.UMyz, 1.0, 1e-9);
    EXPECT_NEAR(r.UMy, 0.6, 1e-9);
    EXPECT_NEAR(r.U, 1.0, 1e-9);
}

// Where a compact part gives way: shear above its capacity ends after the shear stage, moments
// above M_pl after the bending stage, a normal force beyond the range with the moments after the
// normal-force stage; a part without dimensions is not checkable.
TEST(PartialForcesCompact, StagesWhereTheCheckEnds)
{
    const Partial_Forces_Section flat = Compact(15, 20, 2), tube = Compact(1, 20, 2);
    const double Npl = fyd * 40, Mypl = Npl * 5;
    const double tRd = fyd / std::sqrt(3.0), Vpl = 2 * tRd * 36;
    struct Case {
        const char* what;
        const Partial_Forces_Section* s;
        double f[8];
        int32_t reached; // stage bits reached
    } cases[] = {
        {"flat shear", &flat, {0, 0, 1.0001 * 40 * tRd, 0, 0, 0, 0, 0}, 0},
        {"flat shear just below its limit", &flat, {0, 0, 0.9999999 * 40 * tRd, 0, 0, 0, 0, 0}, 0xf},
        {"flat moments", &flat, {0, 0, 0, 0, 0.8 * Mypl, 0.3 * Npl / 2, 0, 0}, TSV_SHEAR},
        {"flat normal force", &flat, {0.8 * Npl, 0, 0, 0, 0.5 * Mypl, 0, 0, 0}, TSV_SHEAR | TSV_FLANGE_BENDING},
        {"tube shear", &tube, {0, 0, 1.01 * Vpl, 0, 0, 0, 0, 0}, 0},
        {"tube moment", &tube, {0, 0, 0, 0, 0, 1.01 * 4.0 / 3.0 * fyd * 488, 0, 0}, TSV_SHEAR},
        {"tube normal force", &tube, {-1.01 * fyd * PI * 36, 0, 0, 0, 0, 0, 0, 0}, TSV_SHEAR | TSV_FLANGE_BENDING},
    };
    for (const Case& c : cases) {
        Partial_Forces_Result r;
        EXPECT_EQ(Partial_Forces_Core(&r, c.f, c.s, strengths), c.reached == 0xf ? 1 : 0) << c.what;
        EXPECT_EQ(r.status & 0xf, c.reached) << c.what;
        EXPECT_TRUE(r.status & TSV_CHECKABLE) << c.what;
    }
    const double f[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    for (const Partial_Forces_Section& s : {Compact(15, 0, 2), Compact(14, 10, 0), Compact(1, -1, 1)}) {
        Partial_Forces_Result r;
        EXPECT_EQ(Partial_Forces_Core(&r, f, &s, strengths), 0);
        EXPECT_EQ(r.status & TSV_CHECKABLE, 0);
    }
}

// The print of the compact parts, golden bytes: the flat part with its shear, reduction,
// normal-force, moment and method lines and the load increase; the round part with its shear,
// y and y/z bending and the combined line.
TEST(PartialForcesCompact, PrintOfFlatAndRoundParts)
{
    const Partial_Forces_Section flat = Compact(15, 20, 2);
    const double Npl = fyd * 40, Mypl = Npl * 5;
    const double f[8] = {0.5 * Npl, 0, 200, 0, 0.5 * Mypl, 0, 0, 0};
    Partial_Forces_Result r;
    ASSERT_EQ(Partial_Forces_Load_Increase(f, strengths, &flat, &r), 1);
    textstream::Temp_Stream a;
    ASSERT_EQ(Print_Partial_Forces(a.f, 0, "   ", &r), 1);
    char line[6][160];
    const double Ut = 200.0 / 40 * std::sqrt(3.0) / fyd, rho = std::sqrt(1 - Ut * Ut);
    std::snprintf(line[0], 160, "   Ausnutzung aus Schub:  V = 200.00 kN,  M\xCE\\xp\xCEr = 0.00 kNm  \x88  U\xCE\\\xD6\xCEr = %.3f\n", Ut);
    std::snprintf(line[1], 160, "   Reduktionsfaktor der Streckgrenze:  \xCB\xCE\\y,\xD6\xCEr = %.3f\n", rho);
    std::snprintf(line[2], 160, "   Ausnutzung Normalkraft:  %.2f kN \xF3 N \xF3 %.2f kN,  N = %.2f kN  \x88  U\xCE\\N\xCEr = %.3f\n",
                  -rho * Npl * std::sqrt(1 - 0.5 / rho), rho * Npl * std::sqrt(1 - 0.5 / rho), 0.5 * Npl,
                  0.5 / (rho * std::sqrt(1 - 0.5 / rho)));
    const double n = 0.5 / rho, Mlim = rho * Mypl * (1 - n * n);
    std::snprintf(line[3], 160, "   Ausnutzung Moment:  %.2f kNm \xF3 M \xF3 %.2f kNm,  M = %.2f kNm  \x88  U\xCE\\My\xCEr = %.3f\n",
                  -0.01 * Mlim, 0.01 * Mlim, 0.005 * Mypl, 0.5 * Mypl / Mlim);
    std::snprintf(line[4], 160, "   Ausnutzung aus Teilschnittgr\x94\xE1" "enverfahren:  U\xCE\\\xCC\xCEr = %.3f\n", r.Ucore);
    std::snprintf(line[5], 160, "   Ausnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en:  U\xCE\\\xCC,pl\xCEr = %.3f\n", r.U);
    EXPECT_EQ(a.text(), std::string(line[0]) + line[1] + line[2] + line[3] + line[4] + line[5]);
    EXPECT_NEAR(r.Ucore, std::max({Ut, 0.5 / rho, 0.5 * Npl / (rho * Npl * std::sqrt(1 - 0.5 / rho)), 0.5 * Mypl / Mlim}), 1e-12);

    const Partial_Forces_Section bar = Compact(14, 10, 5);
    const double g[8] = {0, 0, 0, 0, 30, 40, 0, 0}; // M = 50 kNcm against M_pl = 4/3 f_y,d 125
    Partial_Forces_Result q;
    ASSERT_EQ(Partial_Forces_Core(&q, g, &bar, strengths), 1);
    const double Mpl = 4.0 / 3.0 * fyd * 125;
    textstream::Temp_Stream b;
    ASSERT_EQ(Print_Partial_Forces(b.f, 0, "  ", &q), 1);
    char expect[600];
    std::snprintf(expect, sizeof expect,
                  "  Ausnutzung aus Schub:  V = 0.00 kN,  M\xCE\\xp\xCEr = 0.00 kNm  \x88  U\xCE\\\xD6\xCEr = 0.000\n"
                  "  Ausnutzung aus y-Biegung:  N = 0.00 kN,  M\xCE\\y\xCEr = 0.30 kNm  \x88  U\xCE\\My\xCEr = %.3f\n"
                  "  Ausnutzung aus y/z-Biegung:  M\xCE\\z\xCEr = 0.40 kNm,  U\xCE\\My\xCEr = %.3f  \x88  "
                  "U\xCE\\Myz\xCEr = %.3f\n"
                  "  Ausnutzung aus Schub und Biegung:  U\xCE\\\xCC\xCEr = %.3f\n",
                  30 / Mpl, 30 / Mpl, 50 / Mpl, 50 / Mpl);
    EXPECT_EQ(b.text(), expect);
}

// The preparation of compact sections: the flat bar's extents as it lies in the member (a typed
// flat bar h x b stands, the library's FL lies on its width and stands when rotated), the round
// part's diameter and wall (a library tube's wall, a typed round bar by its inner diameter), and
// the shape factors W_pl/W_el by hand: rectangle 1.5, solid bar 16/(3 pi), tube
// (D³ - d³)/6 over the built section's W_el.
TEST(PartialForcesPreparation, CompactSections)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    std::string pattern = testing::TempDir() + "tsvcompact_XXXXXX";
    const std::string data = mkdtemp(pattern.data());
    ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
    setenv("DATA", data.c_str(), 1);
    struct Case {
        const char* profile; // library name, "" for a typed shape
        int32_t type;
        std::initializer_list<float> dims;
        int32_t cls;
        double dim1, dim2;   // block: extent along z and y, or D and t
        double alphaY, alphaZ; // 0: from the built section's moduli
    } cases[] = {
        {"", 11, {20, 2}, 15, 20, 2, 1.5, 1.5},
        {"", 11, {2, 20}, 15, 2, 20, 1.5, 1.5},
        {"FL100X10", 11, {}, 15, 1, 10, 1.5, 1.5},
        {"-FL100X10", 11, {}, 15, 10, 1, 1.5, 1.5},
        {"", 12, {10, 0}, 14, 10, 5, 16 / (3 * PI), 16 / (3 * PI)},
        {"", 12, {10, 6}, 14, 10, 2, 0, 0},
        {"", 7, {20, 0, 2}, 1, 20, 2, 0, 0},
        {"RO114.3X6.3", 7, {}, 1, 11.43, 0.63, 0, 0},
    };
    for (const Case& c : cases) {
        Invalidate_Profile_Model();
        Member_Point p = Point_Of_Type(c.type, c.dims);
        const bool rotated = c.profile[0] == '-';
        if (c.profile[0]) {
            p.profileParams = 1;
            Set_Member_Point_Profile(&p, c.profile + (rotated ? 1 : 0), rotated);
        }
        ASSERT_EQ(Prepare_Partial_Forces_Default(&p, 1), 3) << c.profile << c.type;
        EXPECT_EQ(p.sectionInfo, c.cls | SECTION_INFO_VALID) << c.profile << c.type;
        EXPECT_NEAR(p.block[TWB_BO], c.dim1, 1e-5) << c.profile << c.type;
        EXPECT_NEAR(p.block[TWB_TO], c.dim2, 1e-5) << c.profile << c.type;
        const double* v = DWQB_Get_Profile_Record()->values;
        const double Wy = std::min(std::fabs(v[DWQB_WETA_POS]), std::fabs(v[DWQB_WETA_NEG]));
        const double D = c.dim1, d = D - 2 * c.dim2;
        const double ay = c.alphaY > 0 ? c.alphaY : (D * D * D - d * d * d) / 6 / Wy;
        EXPECT_NEAR(p.block[TWB_ALPHA_Y], ay, 2e-3 * ay) << c.profile << c.type;
        EXPECT_NEAR(p.block[TWB_ALPHA_Z], c.alphaZ > 0 ? c.alphaZ : ay, 2e-3 * ay) << c.profile << c.type;
    }
    // A typed tube without a wall or a ring whose bore exceeds the bar is refused.
    for (const Member_Point& bad : {Point_Of_Type(7, {20, 0, 0}), Point_Of_Type(12, {10, 12})}) {
        Member_Point p = bad;
        EXPECT_EQ(Prepare_Partial_Forces_Default(&p, 1), 2);
        EXPECT_EQ(p.sectionInfo, 0);
    }
    unsetenv("DATA");
    Invalidate_Profile_Model();
}
