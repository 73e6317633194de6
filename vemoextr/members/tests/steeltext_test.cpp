#include "vemoextr/members/steeltext.h"
#include "vemoextr/members/steelflags.h"
#include "vemoextr/members/stguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "vemoextr/tests/textstream.h"

namespace {

template <class F> std::string Text(F f) { return textstream::printed(f); }

} // namespace

TEST(SteelText, SymbolTables)
{
    Set_Symbol_Switch(0);
    EXPECT_STREQ(Choose_Steel_Symbols(STEEL_MAT_DIN)->ratio, "b/t");
    EXPECT_STREQ(Current_Steel_Symbols()->shear, "Q");
    EXPECT_STREQ(Current_Steel_Symbols()->bimoment, "M\xCE\\\xD0\xCEr");
    EXPECT_EQ(Text([](FILE* f) { Steel_Limits_Text(f, "  ", SCF_BT); }), "   Grenzwerte grenz (b/t)\n");
    Set_Symbol_Switch(1);
    EXPECT_STREQ(Choose_Steel_Symbols(STEEL_MAT_DIN)->ratio, "c/t");
    EXPECT_EQ(Text([](FILE* f) { Steel_Limits_Text(f, "  ", 0); }), "   keine Grenzwerte grenz (c/t)\n");
    Set_Symbol_Switch(0);
    EXPECT_STREQ(Choose_Steel_Symbols(STEEL_MAT_EN1993)->torsion, "T\xCE\\t\xCEr");
    EXPECT_STREQ(Choose_Steel_Symbols(STEEL_MAT_EN1999)->shear, "V");
    Choose_Steel_Symbols(STEEL_MAT_DIN);
}

TEST(SteelText, MaterialLines)
{
    const int32_t en = 1, din = 0;
    const std::string fy = std::to_string(int(Get_Steel_Grade_Value(0x10001, 10.0) + 0.5));
    const std::string name = Get_Steel_Grade_Text(0x10001);
    EXPECT_EQ(Text([&](FILE* f) { Steel_Plate_Material_Text_2(f, "  ", &en, 1, 1.0); }),
              "   Material (EN 1993):  Stahl " + name + ",  d = 10.0 mm,  f\xCE\\y,k\xCEr = " + fy +
                  " MN/m\xCE/2\xCEr\n");
    EXPECT_EQ(Text([](FILE* f) { Steel_Plate_Material_Text_2(f, "  ", nullptr, 1, 2.0); }),
              "   Material (EN 1993):  Stahl ?????,  d = 20.0 mm,  f\xCE\\y,k\xCEr = 235 MN/m\xCE/2\xCEr\n");
    const std::string dinName = Get_Steel_Grade_Text(1);
    const std::string dinFy = std::to_string(int(Get_Steel_Grade_Value(1, 15.0) + 0.5));
    EXPECT_EQ(Text([&](FILE* f) { Steel_Member_Material_Line(f, "  ", &din, 1, 15.0, 0, 0, 0); }),
              "   Material (DIN 18800):  Stahl " + dinName + ",  t\xCE\\max\xCEr = 15 mm,  f\xCE\\y,k\xCEr = " + dinFy +
                  " MN/m\xCE/2\xCEr\n");
    // fire case: T 500 °C, k 0.78
    EXPECT_EQ(Text([](FILE* f) { Steel_Member_Material_Line(f, "  ", nullptr, 1, 0.0, 1, 500.0, 0.78); }),
              "   Material (EN 1993):  Stahl ?????,  t\xCE\\max\xCEr = 0 mm\n   Brandfall:  T\xCE\\fi\xCEr = 500.00 "
              "\xF8"
              "C,  f\xCE\\y,k,fi\xCEr = f\xCE\\y,k\xCEr * k\xCE\\y,fi\xCEr = 235 * 0.7800 MN/m\xCE/2\xCEr = 183.30 "
              "MN/m\xCE/2\xCEr\n");
}

TEST(SteelText, SectionTexts)
{
    EXPECT_EQ(Text([](FILE* f) { Steel_General_Section_Text(f, "  ", 0.0078, -0.000389, 0.000389); }),
              "   Allgemeiner Querschnitt:  A = 78.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 389.0 cm\xCE/3\xCEr,  "
              "W\xCE\\u\xCEr = 389.0 cm\xCE/3\xCEr\n");
    const double flat[2] = {10, 1};
    EXPECT_EQ(Text([&](FILE* f) { Steel_Shape_Section_Text(f, "  ", 11, 0, flat); }),
              "   Querschnitts-Typ 9:  Flacheisen\n   Querschnittsgeometrie:  h = 10.0 cm,  b = 1.0 cm\n");
    EXPECT_EQ(Text([&](FILE* f) { Steel_Shape_Section_Text(f, "  ", 11, 1, flat); }),
              "   Querschnitts-Typ S12:  Flacheisen\n   Querschnittsgeometrie:  h = 10.0 cm,  b = 1.0 cm\n");
    const double tube[2] = {20, 1};
    EXPECT_EQ(Text([&](FILE* f) { Steel_Shape_Section_Text(f, "  ", 7, 0, tube); }),
              "   Querschnitts-Typ 8:  Rohr\n   Querschnittsgeometrie:  r\xCE\\a\xCEr = 10.0 cm,  r\xCE\\i\xCEr = 9.0 "
              "cm\n");
    const double box[5] = {30, 1, 20, 18, 1.5};
    EXPECT_EQ(Text([&](FILE* f) { Steel_Shape_Section_Text(f, "  ", 8, 0, box); }),
              "   Querschnitts-Typ 6:  doppeltsymm. Kasten\n   Querschnittsgeometrie:  h = 30.0 cm,  s = 1.0 cm,  "
              "b = 20.0 cm,  b\xCE\\\x81\xCEr = 18.0 cm,  t = 1.5 cm\n");
    EXPECT_EQ(Text([&](FILE* f) { Steel_Shape_Section_Text(f, "  ", 15, 0, box); }),
              "   Querschnitts-Typ 15:  ?????\n   Querschnittsgeometrie:  ?????\n");
    struct Case {
        int32_t type;
        int threeD;
        int32_t number;
    } numbers[] = {{4, 0, 2}, {7, 0, 8}, {9, 0, 4}, {13, 0, 3}, {14, 0, 7}, {12, 1, 13}, {13, 1, 11}, {7, 1, 7}};
    for (const Case& c : numbers) EXPECT_EQ(Steel_Section_Type_Number(c.type, c.threeD), c.number) << c.type;
}

TEST(SteelText, MethodLines)
{
    EXPECT_EQ(Text([](FILE* f) { Steel_Elastic_Check_Text(f, "  ", STEEL_MAT_EN1993, SCF_TAU, 1.0); }),
              "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.00,  Ausnutzung aus \xD6\n");
    EXPECT_EQ(Text([](FILE* f) { Steel_Elastic_Check_Text(f, "  ", STEEL_MAT_DIN, 0x1c, 1.1); }),
              "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC, \xD6, "
              "\xCC\xCE\\v\xCEr\n");
    EXPECT_EQ(Text([](FILE* f) { Steel_Elastic_Check_Text(f, "  ", STEEL_MAT_DIN, 0, 1.1); }),
              "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10\n");
    Set_Alu_C(1.2);
    EXPECT_EQ(Text([](FILE* f) { Steel_Member_Elastic_Text(f, "  ", STEEL_MAT_EN1999, SCF_MISES, 1.1); }),
              "   Elastischer Nachweis (EN 1999-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10,  C = 1.20,  Ausnutzung aus "
              "\xCC\xCE\\v\xCEr\n");
    EXPECT_EQ(Text([](FILE* f) { Steel_Member_Elastic_Text(f, "  ", STEEL_MAT_DIN, 0x35c, 1.1); }),
              "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC, \xD6, "
              "\xCC\xCE\\v\xCEr\n   \x99rtlich begrenzte Plastizierung nach El. 749\n");
    const double beta[2] = {1.0, 0.7}, L[2] = {4.0, 3.0};
    EXPECT_EQ(Text([&](FILE* f) { Steel_Buckling_Length_Text(f, "  ", 0x30000, 0, beta, L); }),
              "   Knicken in der Ebene:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 400 cm = 400 cm\n"
              "   Knicken aus der Ebene heraus:  L\xCE\\cr\xCEr = \xBB * L = 0.70 * 300 cm = 210 cm\n");
    EXPECT_EQ(Text([&](FILE* f) { Steel_Buckling_Length_Text(f, "  ", 0x20000, 1, beta, L); }),
              "   Knicken um die \xD3-Achse:  L\xCE\\cr\xCEr = \xBB * L = 0.70 * 300 cm = 210 cm\n");
}

TEST(SteelText, ProfileAndUserSectionLines)
{
    struct Row {
        const char* name;
        int threeD;
        std::string want;
    } rows[] = {
        {"IPE 200", 0, "   Profil IPE 200, Biegung um die y-Achse\n"},
        {"-HEB300", 0, "   Profil -HEB300, Biegung um die z-Achse\n"},
        {"-HEB300", 1, "   Profil -HEB300 (90\xF8 gedreht)\n"}, // 90°
        {"IPE 200", 1, "   Profil IPE 200\n"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XYZ", 1, "   Profil ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678\n"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Text([&](FILE* f) { Steel_Profile_Section_Line(f, "  ", r.name, r.threeD); }), r.want) << r.name;
    EXPECT_EQ(Text([](FILE* f) { Steel_User_Section_Line(f, "  ", "TRAEGER1"); }),
              "   Benutzerdefinierter Querschnitt aus Q7-WOLP: TRAEGER1\n");
}

// Stored values in m², m and m³, the design value in kN/m² (235/1.1 MN/m²).
TEST(SteelText, InteractionValuesOfTheFiveTypes)
{
    const std::string head = "   Interaktionsbedingung ", prefix = "\n   Interaktionswerte:  ",
                      tail = ",  \xCC\xCE\\S\xCEr = 213.6 MN/m\xCE/2\xCEr\n";
    struct Row {
        int32_t type;
        double v[4];
        std::string want;
    } rows[] = {
        {1, {28.5e-4, 0.183, 0.0056, 220.6e-6},
         "1:  Biegung um y-Achse - doppeltsymmetrische I-Profile" + prefix +
             "A = 28.5 cm\xCE/2\xCEr,  h\xCE\\S\xCEr = 18.3 cm,  s = 0.6 cm,  W\xCE\\pl\xCEr = 220.6 cm\xCE/3\xCEr"},
        {2, {20e-4, 10e-4, 30e-4, 0.25},
         "2:  Biegung um y-Achse - einfachsymmetrisch" + prefix +
             "A\xCE\\1\xCEr = 20.0 cm\xCE/2\xCEr,  A\xCE\\2\xCEr = 10.0 cm\xCE/2\xCEr,  A\xCE\\3\xCEr = 30.0 "
             "cm\xCE/2\xCEr,  h\xCE\\S\xCEr = 25.0 cm"},
        {3, {78e-4, 20e-4, 0.28, 0},
         "3:  Biegung um y-Achse - doppeltsymmetrisch" + prefix +
             "A = 78.0 cm\xCE/2\xCEr,  A\xCE\\S\xCEr = 20.0 cm\xCE/2\xCEr,  h\xCE\\S\xCEr = 28.0 cm"},
        {4, {40e-4, 12e-4, 0.3, 0},
         "4:  Biegung um z-Achse - doppeltsymmetrisch" + prefix +
             "A\xCE\\G\xCEr = 40.0 cm\xCE/2\xCEr,  A\xCE\\S\xCEr = 12.0 cm\xCE/2\xCEr,  b = 30.0 cm"},
        {5, {0.2, 0.01, 0, 0}, "5:  Biegung um y- und z-Achse - Kreisring" + prefix + "d\xCE\\M\xCEr = 20.0 cm,  t = 1.0 cm"},
        {6, {1, 1, 1, 1}, "6:" + prefix},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Text([&](FILE* f) { Steel_Interaction_Values_Text(f, "  ", r.type, r.v, 213636.4); }),
                  head + r.want + tail)
            << r.type;
}

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/profstress.h"
#include "vemoextr/members/stmpoint.h"
#include "vemoextr/members/tsv_ex.h"

#include <cstdio>

namespace {

// The plates 20 x 2 / 16 x 1 / 20 x 2 (h 20, b 20, s 1, t 2 cm) as a typed I of grade 0.
Member_Point Typed_I()
{
    Member_Point p{};
    p.kind = 2;
    p.sectionType = 1;
    p.dims[0] = 20, p.dims[1] = 20, p.dims[2] = 1, p.dims[3] = 2;
    p.beta[0] = 1, p.L[0] = 4, p.beta[1] = 0.5, p.L[1] = 4;
    Set_Member_Point_Profile(&p, "", 0);
    return p;
}

struct Check_Capture {
    textstream::Temp_Stream out;
    Check_Capture() { Set_Check_Text_Output(out.f); }
    ~Check_Capture() { Set_Check_Text_Output(nullptr); }
};

std::string Num(const char* format, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

} // namespace

// Section text of a typed I in a plane member: heading, geometry in the order h, s, b, t, and
// A = 2 b t + s (h - 2t) = 98.0 cm² with I_y; the same section of a general section and a
// section that cannot be built.
TEST(SteelText, SectionTextOfATypedShape)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Invalidate_Profile_Model();
    Set_Symbol_Switch(0);
    Member_Point p = Typed_I();
    const Steel_Material_Words din{STEEL_MAT_DIN, 0};
    {
        Check_Capture c;
        EXPECT_EQ(Steel_Section_Text(&din, &p, 0), 0);
        EXPECT_NEAR(Profile_Section_Value(DWQB_A), 2 * 20 * 2 + 1 * 18, 1e-4);
        EXPECT_EQ(c.out.text(), "   Querschnitts-Typ 1:  I-Querschnitt\n"
                                "   Querschnittsgeometrie:  h = 20.0 cm,  s = 1.0 cm,  b = 20.0 cm,  t = 2.0 cm\n"
                                "   Querschnittswerte:  A = 98.0 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = " +
                                    Num("%.1f", Profile_Section_Value(DWQB_IY)) + " cm\xCE/4\xCEr\n");
    }
    {
        Check_Capture c;
        Member_Point g{};
        g.kind = 2, g.sectionType = -1;
        g.dims[0] = 0.01f, g.dims[1] = 2e-4f, g.dims[2] = 1e-3f, g.dims[3] = 2e-3f;
        Set_Member_Point_Profile(&g, "", 0);
        EXPECT_EQ(Steel_Section_Text(&din, &g, 0), 0);
        EXPECT_EQ(c.out.text(), "   Allgemeiner Querschnitt:  A = 100.0 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 1000.0 "
                                "cm\xCE/3\xCEr,  W\xCE\\u\xCEr = 2000.0 cm\xCE/3\xCEr\n");
    }
    {
        Check_Capture c;
        Member_Point bad = Typed_I();
        bad.dims[1] = 0;
        Invalidate_Profile_Model();
        EXPECT_GT(Steel_Section_Text(&din, &bad, 0), 0);
        EXPECT_EQ(c.out.text(), "");
    }
}

// A round bar of outer and inner diameter 20 / 18 cm is the tube "Rohr" (printed number 8 of a
// plane member, S7 in 3D) with r_a = 10 and r_i = 9 cm and the tube's values A = pi (10² - 9²)
// = 59.7 cm², I = pi (10⁴ - 9⁴) / 4 = 2701.0 cm⁴; without the inner diameter it is the round bar
// "Rundstahl" (number 10) with d = 20 cm, A = 100 pi = 314.2 cm², I = pi 10⁴ / 4 = 7854.0 cm⁴.
TEST(SteelText, SectionTextOfARoundBarAndATube)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    const Steel_Material_Words din{STEEL_MAT_DIN, 0};
    const double pi = std::acos(-1.0);
    Member_Point p{};
    p.kind = 2, p.sectionType = 12;
    p.dims[0] = 20, p.dims[1] = 18;
    Set_Member_Point_Profile(&p, "", 0);
    {
        Invalidate_Profile_Model();
        Check_Capture c;
        EXPECT_EQ(Steel_Section_Text(&din, &p, 0), 0);
        EXPECT_NEAR(Profile_Section_Value(DWQB_A), pi * (100 - 81), 1e-3);
        EXPECT_NEAR(Profile_Section_Value(DWQB_IY), pi * (10000 - 6561) / 4, 1e-2);
        EXPECT_EQ(c.out.text(), "   Querschnitts-Typ 8:  Rohr\n"
                                "   Querschnittsgeometrie:  r\xCE\\a\xCEr = 10.0 cm,  r\xCE\\i\xCEr = 9.0 cm\n"
                                "   Querschnittswerte:  A = 59.7 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 2701.0 cm\xCE/4\xCEr\n");
    }
    {
        Invalidate_Profile_Model();
        Check_Capture c;
        EXPECT_EQ(Steel_Section_Text(&din, &p, 1), 0);
        EXPECT_EQ(c.out.text().substr(0, 31), "   Querschnitts-Typ S7:  Rohr\n ");
    }
    p.dims[1] = 0;
    {
        Invalidate_Profile_Model();
        Check_Capture c;
        EXPECT_EQ(Steel_Section_Text(&din, &p, 0), 0);
        EXPECT_EQ(c.out.text(), "   Querschnitts-Typ 10:  Rundstahl\n"
                                "   Querschnittsgeometrie:  d = 20.0 cm\n"
                                "   Querschnittswerte:  A = 314.2 cm\xCE/2\xCEr,  I\xCE\\m\xCEr = 7854.0 cm\xCE/4\xCEr\n");
    }
}

// Material block of the typed I for DIN 18800: t_max 20 mm, f_y,k of the grade for 20 mm, then
// the section text.
TEST(SteelText, MemberMaterialBlock)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Invalidate_Profile_Model();
    Member_Point p = Typed_I();
    p.options[2] = 7;
    const Steel_Material_Words din{STEEL_MAT_DIN, 0};
    Check_Capture c;
    Steel_Member_Material_Text(&din, &p, 0);
    const std::string text = c.out.text();
    const std::string head = "   Material (DIN 18800):  Stahl " + std::string(Get_Steel_Grade_Text(0)) +
                             ",  t\xCE\\max\xCEr = 20 mm,  f\xCE\\y,k\xCEr = " +
                             Num("%.0f", Get_Steel_Grade_Value(0, 20.0)) + " MN/m\xCE/2\xCEr\n"
                             "   Querschnitts-Typ 1:  I-Querschnitt\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
}

// Method blocks: the elastic check with its stresses and no b/t check; the partial-internal-
// forces method with its strengths (f_y,k 240 of St 37 to DIN 18800) and moment limitation; the
// EN buckling lengths.
TEST(SteelText, MethodBlocks)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Invalidate_Profile_Model();
    Set_Symbol_Switch(0);
    const double gamma[1] = {1.1};
    {
        Member_Point p = Typed_I();
        p.options[2] = 7;
        Check_Capture c;
        Steel_Plastic_Check_Text(11, 0, nullptr, 1, gamma, &p, 0);
        EXPECT_EQ(c.out.text(), "   Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC, "
                                "\xD6, \xCC\xCE\\v\xCEr\n"
                                "   keine Grenzwerte grenz (b/t)\n");
    }
    {
        Member_Point p = Typed_I();
        p.options[0] = 3;
        p.options[1] = 1;
        ASSERT_EQ(Prepare_Partial_Forces_Default(&p, 0), 3);
        Check_Capture c;
        Steel_Plastic_Check_Text(11, 0, nullptr, 1, gamma, &p, 0);
        const std::string text = c.out.text();
        const std::string head =
            "   Plastischer Querschnittsnachweis: Teilschnittgr\x94\xE1" "enverfahren ohne Umlagerung:\n"
            "    \xC0\xCE\\M\xCEr = 1.10,  f\xCE\\y,d\xCEr = 218.18 MN/m\xCE/2\xCEr,  \xD6\xCE\\R,d\xCEr = 125.97 "
            "MN/m\xCE/2\xCEr\n"
            "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  \xBA\xCE\\M\xC1\xCEr = ";
        EXPECT_EQ(text.substr(0, head.size()), head) << text;
        EXPECT_NE(text.find("   Grenzwerte grenz (b/t)\n"), std::string::npos);
    }
    {
        Member_Point p = Typed_I();
        p.options[2] = 4 << 16;
        p.options[3] = (0x100 | 0x200) << 16;
        Check_Capture c;
        Steel_Plastic_Check_Text(211, 0, nullptr, 1, gamma, &p, 0);
        const std::string text = c.out.text();
        EXPECT_NE(text.find("   Knicken in der Ebene:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 400 cm = 400 cm\n"
                            "   Knicken aus der Ebene heraus:  L\xCE\\cr\xCEr = \xBB * L = 0.50 * 400 cm = 200 cm\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10"), std::string::npos);
    }
}

// An angle in a 3D member: heading S5, the section values about the section axes, about the
// turned principal axes with the angle in degrees, and the torsion values.
TEST(SteelText, SectionValuesOfA3DAngle)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    Invalidate_Profile_Model();
    Member_Point p{};
    p.kind = 2, p.sectionType = 5;
    p.dims[0] = 10, p.dims[1] = 6, p.dims[2] = 1, p.dims[3] = 1;
    Set_Member_Point_Profile(&p, "", 0);
    const Steel_Material_Words en{STEEL_MAT_EN1993, 0};
    Check_Capture c;
    ASSERT_EQ(Steel_Section_Text(&en, &p, 1), 0);
    auto v = [](int k) { return Profile_Section_Value(k); };
    ASSERT_GT(std::fabs(v(DWQB_ALPHA)), 0.001);
    const std::string expected =
        "   Querschnitts-Typ S5:  L-Querschnitt\n"
        "   Querschnittsgeometrie:  h = 10.0 cm,  s = 1.0 cm,  b = 6.0 cm,  t = 1.0 cm\n"
        "   Querschnittswerte:  A = " + Num("%.1f", v(DWQB_A)) + " cm\xCE/2\xCEr,  I\xCE\\m\xCEr = " +
        Num("%.1f", v(DWQB_IY)) + " cm\xCE/4\xCEr,  I\xCE\\n\xCEr = " + Num("%.1f", v(DWQB_IZ)) +
        " cm\xCE/4\xCEr,  I\xCE\\mn\xCEr = " + Num("%.1f", v(DWQB_IYZ)) + " cm\xCE/4\xCEr\n"
        "   Querschnittswerte (Hauptachsen):  I\xCE\\\xC1\xCEr = " + Num("%.1f", v(DWQB_IETA)) +
        " cm\xCE/4\xCEr,  I\xCE\\\xD3\xCEr = " + Num("%.1f", v(DWQB_IZETA)) + " cm\xCE/4\xCEr,  \xBA = " +
        Num("%.2f", v(DWQB_ALPHA) * 57.29577951308232) + " \xF8\n"
        "   Querschnittswerte (Torsion):  I\xCE\\T\xCEr = " + Num("%.2f", v(DWQB_IT)) + " cm\xCE/4\xCEr,  I\xCE\\w\xCEr = " +
        Num("%.2f", v(DWQB_IOMEGA)) + " cm\xCE/6\xCEr\n";
    EXPECT_EQ(c.out.text(), expected);
    // The principal moments keep the sum of the axis moments.
    EXPECT_NEAR(v(DWQB_IETA) + v(DWQB_IZETA), v(DWQB_IY) + v(DWQB_IZ), 1e-6 * (v(DWQB_IY) + v(DWQB_IZ)));
}

// The method blocks of the compact parts, golden bytes: a typed flat bar 20 x 2 cm (EN 1993,
// S235, gamma_M = 1.1) with its limit forces in kN and m by hand, V_pl = tau_R,d b t,
// M_pl,xp = tau_R,d (2b - t) t²/4, N_pl = f_y,d b t, M_y,pl = N_pl b/4, M_z,pl = N_pl t/4, the
// El. 755 factor 0.8 alpha_pl = 1.2 of the rectangle in the plane (the plane member has no second
// factor), and its model line; a tube 20 x 2 cm with
// V_pl = 2 tau_R,d (R² - r²), M_pl,xp = 2 pi/3 tau_R,d (R³ - r³), N_pl = pi f_y,d (R² - r²) and
// M_pl = 4/3 f_y,d (R³ - r³).
TEST(SteelText, MethodBlocksOfCompactParts)
{
    const dwqbtest::Thin_Wall_Switch lineModel(0);
    const double gamma[1] = {1.1};
    const double fyd = 235000 / 1.1, tRd = fyd / std::sqrt(3.0); // kN/m²
    const std::string head = "   Plastischer Querschnittsnachweis: Teilschnittgr\x94\xE1" "enverfahren ohne Umlagerung:\n"
                             "    \xC0\xCE\\M\xCEr = 1.10,  f\xCE\\y,d\xCEr = 213.64 MN/m\xCE/2\xCEr,  \xD6\xCE\\R,d\xCEr = "
                             "123.34 MN/m\xCE/2\xCEr\n"
                             "    Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  \xBA\xCE\\M\xC1\xCEr = ";
    {
        Invalidate_Profile_Model();
        Member_Point p{};
        p.kind = 2, p.sectionType = 11;
        p.dims[0] = 20, p.dims[1] = 2;
        Set_Member_Point_Profile(&p, "", 0);
        p.options[0] = 3 << 16;
        ASSERT_EQ(Prepare_Partial_Forces_Default(&p, 0), 3);
        Check_Capture c;
        Steel_Plastic_Check_Text(211, 0, nullptr, 1, gamma, &p, 0);
        const double b = 0.2, t = 0.02, Npl = fyd * b * t;
        char limits[300];
        std::snprintf(limits, sizeof limits,
                      "1.200,  \xBA\xCE\\M\xD3\xCEr = 1.000\n"
                      "    V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  "
                      "M\xCE\\y,pl\xCEr = %.2f kNm,  M\xCE\\z,pl\xCEr = %.2f kNm\n",
                      tRd * b * t, tRd * (2 * b - t) * t * t / 4, Npl, Npl * b / 4, Npl * t / 4);
        EXPECT_EQ(c.out.text(), head + limits + "   keine Grenzwerte grenz (c/t)\n");
        Check_Capture m;
        const Steel_Material_Words en{STEEL_MAT_EN1993, 0};
        Steel_Member_Material_Text(&en, &p, 0);
        const std::string text = m.out.text();
        EXPECT_NE(text.find("   Flachstahl-Querschnitt:  h = 20.00 cm,  b = 2.00 cm\n"
                            "   Plastischer Formbeiwert:  \xBA\xCE\\pl\xCEr = 1.500\n"),
                  std::string::npos)
            << text;
    }
    {
        Invalidate_Profile_Model();
        Member_Point p{};
        p.kind = 2, p.sectionType = 7;
        p.dims[0] = 20, p.dims[2] = 2;
        Set_Member_Point_Profile(&p, "", 0);
        p.options[0] = 3 << 16;
        ASSERT_EQ(Prepare_Partial_Forces_Default(&p, 0), 3);
        Check_Capture c;
        Steel_Plastic_Check_Text(211, 0, nullptr, 1, gamma, &p, 0);
        const double R = 0.1, r = 0.08;
        char limits[300];
        std::snprintf(limits, sizeof limits,
                      "    V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  "
                      "M\xCE\\pl\xCEr = %.2f kNm\n",
                      2 * tRd * (R * R - r * r), 2 * M_PI / 3 * tRd * (R * R * R - r * r * r),
                      M_PI * fyd * (R * R - r * r), 4.0 / 3.0 * fyd * (R * R * R - r * r * r));
        const std::string text = c.out.text();
        EXPECT_EQ(text.substr(0, head.size()), head) << text;
        EXPECT_NE(text.find(std::string(limits) + "   keine Grenzwerte grenz (c/t)\n"), std::string::npos)
            << text;
    }
}
