// The beam record of the plate classes: its defaults against the formulas they come from, the
// BEAM_MAT record of every format level, the comparison of the line join, the split of a line
// and the data check's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/area_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/ui.h"

namespace {

class BeamRecord : public AreaTest {
  protected:
    // One record read from text (none when it breaks off).
    Beam_Material* Read(const std::string& text, int* number = nullptr) {
        Geo_Write_Text("record.txt", text);
        FILE* f = std::fopen("record.txt", "rb");
        int n = -99;
        Beam_Material* r = Read_Beam_Material(&n, f);
        std::fclose(f);
        if (number) *number = n;
        return r;
    }
    std::vector<std::string> Texts(int area) {
        std::vector<std::string> t;
        for (const ViewAreaItem* it = View_Area_Used(area)->first; it; it = it->next)
            if (it->kind == 1) t.push_back(it->text);
        return t;
    }
};

// The four lines every level has: the seven integers with the plane index, then the reals.
std::string Body(int material, int haunched) {
    return std::to_string(material) + " 0 0 0 " + std::to_string(haunched) +
           " 0 0 -1\n"
           "     30000 2000 0.2 1 0 0 0 50 35 40\n"
           "     30 35 40 1750 404862.5 364583.333 178645.833 100 100\n"
           "     100 100 80 80 80 80 0 0 0 0\n";
}

// E of C20/25 after DIN 1045-1: (0.8 + 0.2 fck / 88) 9500 (fck + 8)^(1/3) with fck 20, so
// (0.8 + 0.2 28 / 88) 9500 28^(1/3) = 24 914 MN/m2; the torsion constant of 50 x 35:
// r = 1.42857, 0.171 + 0.025 0.17857 / 0.25 = 0.188857, times 50 35^3 = 404 862.5 cm4.
TEST_F(BeamRecord, TheDefaultsComeFromTheirFormulas) {
    Application(104);
    Beam_Material* r = New_Beam_Material();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->E, (0.8 + 0.2 * 28 / 88) * 9500 * std::cbrt(28.0), 0.5);
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(50, 35), 0.18885714 * 50 * 35 * 35 * 35, 0.01);
    EXPECT_NEAR(Calc_Rect_Torsion_Constant(50, 35), 404862.5, 0.01);
    EXPECT_NEAR(r->It1, 404862.5, 0.01);
    EXPECT_NEAR(r->Im1, 35.0 * 50 * 50 * 50 / 12, 0.001);
    EXPECT_NEAR(r->In1, 50.0 * 35 * 35 * 35 / 12, 0.001);
    EXPECT_EQ(r->stiffness, 2);
    Free_Beam_Material(r);
    Application(103);
    r = New_Beam_Material();
    EXPECT_EQ(r->stiffness, 0); // the wall class
    Free_Beam_Material(r);
}

// Level 0 (the line number first) has neither line 5 nor hinges; level 1 has line 5; level 2
// the hinges too. The format flag is 1 whatever was read; fields not read keep the defaults.
TEST_F(BeamRecord, EveryFormatLevelReadsWhatItHas) {
    Application(104);
    struct Case {
        std::string text;
        int number, stiffness, hinge0, hinge5;
        double flange1;
    } cases[] = {
        {"7 " + Body(4, 0), 7, 2, 0, 0, 100},
        {"-1 8 " + Body(4, 0) + "     0 3 3 120 130\n", 8, 3, 0, 0, 120},
        {"-2 9 " + Body(4, 0) + "     5 1 1 120 130\n     1 0 0 0 0 1\n", 9, 1, 1, 1, 120},
        {"-7 3 " + Body(4, 0) + "     0 1 1 90 90\n     0 0 0 0 0 1\n", 3, 1, 0, 1, 90},
    };
    for (const Case& c : cases) {
        int n = 0;
        Beam_Material* r = Read(c.text, &n);
        ASSERT_NE(r, nullptr) << c.text;
        EXPECT_EQ(n, c.number);
        EXPECT_EQ(r->format, 1);
        EXPECT_EQ(r->stiffness, c.stiffness) << c.text;
        EXPECT_EQ(r->hinges[0], c.hinge0) << c.text;
        EXPECT_EQ(r->hinges[5], c.hinge5) << c.text;
        EXPECT_EQ(r->flange1, c.flange1) << c.text;
        EXPECT_EQ(r->E, 30000);
        EXPECT_EQ(r->density, 2000);
        EXPECT_EQ(r->plane, nullptr);
        Free_Beam_Material(r);
    }
    // A record broken off in its reals is dropped.
    EXPECT_EQ(Read("-2 9 4 0 0 0 0 0 0 -1\n 30000 2000 0.2\n"), nullptr);
}

// Written at level 4 and read back in each class: the start values as written, the end values
// recomputed from the end geometry (h 30, b 35, e 40, flange 100) and the end factors (80 %),
// whatever the record held.
TEST_F(BeamRecord, TheWrittenLevelRoundTripsInEachClassWithEndValuesFromTheGeometry) {
    for (int application : {103, 104, 105}) {
        SCOPED_TRACE(application);
        Application(application);
        Beam_Material* r = New_Beam_Material();
        r->linked = application == 105 ? 0 : 1;
        r->haunched = 1, r->h2 = 30, r->material = 4;
        for (int k = 0; k < 4; ++k)
            r->factors2[k] = 80;
        r->A2 = r->It2 = r->Im2 = r->In2 = 1; // stale values
        r->hinges[2] = 1, r->shifted = 1, r->shift_system = 2, r->shift[1] = 0.05;
        r->rotation = 12.5, r->flange1 = 110;
        const std::string text = Written([&](FILE* f) { return Write_Beam_Mat_Section(r, 5, f); });
        int n = 0;
        Beam_Material* back = Read(text, &n);
        ASSERT_NE(back, nullptr) << text;
        EXPECT_EQ(n, 5);
        EXPECT_EQ(Written([&](FILE* f) { return Write_Beam_Mat_Section(back, 5, f); }), text);
        EXPECT_EQ(back->A1, r->A1);
        EXPECT_EQ(back->It1, r->It1);
        if (application == 105) {
            // 30 x 35: A 1050, Im 35 30^3 / 12 = 78 750, In 30 35^3 / 12 = 107 187.5,
            // It (r = 1.1667: 0.14 + 0.031 0.6667 = 0.160667) 0.160667 35 30^3 = 151 830.
            EXPECT_NEAR(back->A2, 0.8 * 1050, 1e-9);
            EXPECT_NEAR(back->Im2, 0.8 * 78750, 1e-6);
            EXPECT_NEAR(back->In2, 0.8 * 107187.5, 1e-6);
            EXPECT_NEAR(back->It2, 0.8 * 151830, 0.01);
        } else {
            // The T-section of the end: T = 2 40 - 30 = 50, A = 30 35 + 100 50 = 6050.
            double I = 0, It = 0;
            Calc_Plate_Beam_Stiffness(1, 100, 50, 30, 35, (back->stiffness & 1) + 1,
                                      (back->stiffness & 2) ? 1 : 0, 0, &I, &It);
            EXPECT_NEAR(back->A2, 0.8 * 6050, 1e-9);
            EXPECT_NEAR(back->Im2, 0.8 * I, 1e-6);
            EXPECT_NEAR(back->It2, 0.8 * It, 1e-6);
            EXPECT_EQ(back->In2, 178645.833); // not used here: the default
        }
        Free_Beam_Material(back);
        Free_Beam_Material(r);
    }
}

// Concrete of DIN 1045-1 (grades 6 to 32) in records before level 3 asks the E-modulus
// correction once per run; headless the stored E-modulus stays (answer 2), so the grade
// becomes " frei" (34). The records written now (level 4) and other grades are not asked.
TEST_F(BeamRecord, OldConcreteGradesAskTheCorrectionOnce) {
    Application(104);
    Reset_E_Modulus_Correction();
    Script("");
    const char* title = "Korrektur des E-Moduls ...";
    const int shown = plat::Sheet_Activation_Count(title);
    const struct {
        std::string level;
        int grade, expected;
    } cases[] = {{"-2 1 ", 12, 34}, {"-2 2 ", 20, 34}, {"-2 3 ", 5, 5},
                 {"-4 4 ", 12, 12}, {"-1 5 ", 33, 33}, {"6 ", 32, 34}};
    for (const auto& c : cases) {
        const std::string tail = c.level[0] == '-' && c.level[1] >= '1' ? "     1 2 2 100 100\n" : "";
        const std::string hinges = c.level[0] == '-' && c.level[1] >= '2' ? "     0 0 0 0 0 0\n" : "";
        Beam_Material* r = Read(c.level + Body(c.grade, 0) + tail + hinges);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->material, c.expected) << c.level << c.grade;
        EXPECT_EQ(r->E, 30000);
        Free_Beam_Material(r);
    }
    EXPECT_EQ(plat::Sheet_Activation_Count(title), shown + 1);
    // Answered "E-Modul \x84ndern, Betong\x81te belassen" (the first choice), the grade stays.
    Reset_E_Modulus_Correction();
    const int x0 = NPIXEL_X / 2 - 240, y0 = NPIXEL_Y / 2 - 192, ax = x0 + 10, ay = y0 + 36;
    Script(std::string("sheet ") + title + "\n" + Click(ax + 26 - 15, ay + 224 - 5) +
           Click(x0 + 240, y0 + 384 - 22));
    Beam_Material* kept = Read("-2 1 " + Body(12, 0) + "     1 2 2 100 100\n     0 0 0 0 0 0\n");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->material, 12);
    Free_Beam_Material(kept);
    EXPECT_EQ(Correct_E_Modulus(), 1);
    Reset_E_Modulus_Correction();
}

// The line join: E within 0.1 joins, 0.11 apart not; Poisson's ratio and the shift (m) within
// 0.001; a hinge at either end, a haunch (even with itself), another kind keep lines apart;
// two linked folded-plate beams whose plane is gone count as equal, one of them against a
// valid record not.
TEST_F(BeamRecord, TheComparisonOfTheLineJoin) {
    Application(104);
    Beam_Material* a = New_Beam_Material();
    Beam_Material* b = New_Beam_Material();
    struct Case {
        void (*change)(Beam_Material*);
        int expected;
        const char* why;
    } cases[] = {
        {[](Beam_Material*) {}, 0, "equal"},
        {[](Beam_Material* r) { r->E += 0.1; }, 0, "E within 0.1"},
        {[](Beam_Material* r) { r->E += 0.11; }, 1, "E 0.11 apart"},
        {[](Beam_Material* r) { r->h1 += 0.09; }, 0, "h within 0.1"},
        {[](Beam_Material* r) { r->nu += 0.0009; }, 0, "nu within 0.001"},
        {[](Beam_Material* r) { r->nu += 0.05; }, 1, "nu 0.05 apart"},
        {[](Beam_Material* r) { r->shift[2] = 0.0009; }, 0, "shift within 1 mm"},
        {[](Beam_Material* r) { r->shift[2] = 0.05; }, 1, "shift 5 cm apart"},
        {[](Beam_Material* r) { r->shift[0] = -0.08; }, 1, "shift 8 cm apart"},
        {[](Beam_Material* r) { r->hinges[1] = 1; }, 1, "a hinge at the end"},
        {[](Beam_Material* r) { r->hinges[4] = 1; }, 1, "a torsion hinge at the start"},
        {[](Beam_Material* r) { r->sub_kind = 1; }, 1, "another kind"},
        {[](Beam_Material* r) { r->A1 = 5; }, 0, "calculation values are not compared"},
    };
    for (const Case& c : cases) {
        *b = *a;
        c.change(b);
        EXPECT_EQ(Compare_Beam_Data(a, b), c.expected) << c.why;
        EXPECT_EQ(Compare_Beam_Data(b, a), c.expected) << c.why;
    }
    *b = *a;
    b->haunched = 1;
    EXPECT_EQ(Compare_Beam_Data(b, b), 1);
    EXPECT_EQ(Compare_Beam_Data(nullptr, nullptr), 0);
    EXPECT_EQ(Compare_Beam_Data(a, nullptr), 1);
    // Folded plate: linked beams without a plane are invalid.
    Application(105);
    *b = *a;
    EXPECT_EQ(Is_Valid_Beam_Data(a), 0);
    b->E = 1;
    EXPECT_EQ(Compare_Beam_Data(a, b), 0);
    b->linked = 0;
    EXPECT_EQ(Compare_Beam_Data(a, b), 1);
    Free_Beam_Material(a);
    Free_Beam_Material(b);
}

// Two collinear beams meeting in a point join into one line only when their records agree: a
// hinge at the point, or an Unterzug shifted by 5 cm against one that is not, keeps them apart.
TEST_F(BeamRecord, TheLineJoinKeepsBeamsApartAcrossAHingeOrAShift) {
    Application(104);
    struct Case {
        int hinge;
        double shift;
        size_t lines;
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 0.05, 2}};
    for (const Case& c : cases) {
        Delete_All_Lines();
        Model_Line* a = Line(0, 0, 2, 0);
        Model_Line* b = Line(2, 0, 4, 0);
        a->beam = New_Beam_Material(), b->beam = New_Beam_Material();
        a->beam->linked = b->beam->linked = 0;
        a->beam->hinges[1] = c.hinge;
        b->beam->shifted = a->beam->shifted = 1, b->beam->shift_system = a->beam->shift_system = 2;
        b->beam->shift[2] = c.shift;
        Merge_Lines_At_Point(Point_At(2, 0));
        size_t n = 0;
        for (Model_Line* l = First_Line(); l; l = l->next)
            ++n;
        EXPECT_EQ(n, c.lines) << c.hinge << " " << c.shift;
    }
}

// A haunched beam 50 -> 30 cm over 6 m divided at 2 m (a third): the section at the cut is
// 50 - 20 / 3 = 43.33 cm, the end of the first and the start of the second part; the hinges
// at the cut go, those at the outer ends stay; the line join then keeps the parts apart
// (haunched).
TEST_F(BeamRecord, ASplitHaunchGivesTheSectionAtTheCutToBothParts) {
    Application(104);
    Model_Line* line = Line(0, 0, 6, 0);
    Beam_Material* r = line->beam = New_Beam_Material();
    r->linked = 0, r->haunched = 1, r->h1 = 50, r->h2 = 30, r->b1 = r->b2 = 35;
    r->factors1[2] = 100, r->factors2[2] = 40;
    for (int& h : r->hinges)
        h = 1;
    const double at[1] = {2.0};
    ASSERT_EQ(Divide_Line(line, at, 1), 1);
    Model_Line* second = nullptr;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l != line) second = l;
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->beam, nullptr);
    ASSERT_NE(second->beam, r);
    const Beam_Material* s = second->beam;
    EXPECT_NEAR(r->h1, 50, 1e-12);
    EXPECT_NEAR(r->h2, 50 - 20.0 / 3, 1e-9);
    EXPECT_NEAR(s->h1, 50 - 20.0 / 3, 1e-9);
    EXPECT_NEAR(s->h2, 30, 1e-12);
    EXPECT_NEAR(r->h2, 43.33, 0.005);
    EXPECT_NEAR(r->factors2[2], 80, 1e-9); // 100 - 60 / 3
    EXPECT_NEAR(s->factors1[2], 80, 1e-9);
    EXPECT_EQ(r->b2, 35);
    // Start hinges of the first part and end hinges of the second stay.
    const int first_hinges[6] = {1, 0, 1, 0, 1, 0}, second_hinges[6] = {0, 1, 0, 1, 0, 1};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(r->hinges[k], first_hinges[k]) << k;
        EXPECT_EQ(s->hinges[k], second_hinges[k]) << k;
    }
    // The section values at the cut agree on both sides.
    double A1 = 0, A2 = 0;
    Get_Beam_Section_Values_At(line, r, 2.0, &A1, nullptr, nullptr, nullptr);
    Get_Beam_Section_Values_At(second, second->beam, 0.0, &A2, nullptr, nullptr, nullptr);
    EXPECT_NEAR(A1, A2, 1e-9);
    EXPECT_NEAR(A1, 35 * (50 - 20.0 / 3), 1e-9);
    // Lengths of zero weigh both ends alike.
    Beam_Material* half = Split_Beam_Material(nullptr, r, nullptr, nullptr);
    EXPECT_NEAR(half->h1, (50 + 50 - 20.0 / 3) / 2, 1e-9);
    Free_Beam_Material(half);
}

// The data check: each fault one line with the line's external number, 15 pixels apart; a full
// circle passes, a ring whose Di reaches D does not; a linked folded-plate beam outside its
// plane is reported.
TEST_F(BeamRecord, TheDataCheckListsEachFault) {
    Application(104);
    Model_Line* line = Line(0, 0, 4, 0);
    line->number = 17;
    Beam_Material* r = line->beam = New_Beam_Material();
    const int area = Init_View_Area(10, 10, 600, 400, 0, 0);
    int y = 100;
    EXPECT_EQ(Check_Beam_Material_Values(line, r, area, &y), 0);
    EXPECT_EQ(y, 100);
    r->E = 0, r->nu = -0.1, r->alpha_t = 0, r->h1 = 0, r->haunched = 1, r->b2 = 0;
    EXPECT_EQ(Check_Beam_Material_Values(line, r, area, &y), 5);
    EXPECT_EQ(y, 175);
    const std::vector<std::string> want = {
        "Linie 17: (Stab) unzul\x84ssiger E-Modul",
        "Linie 17: (Stab) unzul\x84ssige Querkontraktionszahl",
        "Linie 17: (Stab) unzul\x84ssiger Temperaturkoeffizient",
        "Linie 17: unzul\x84ssige Querschnittsparameter (am Stabanfang)",
        "Linie 17: unzul\x84ssige Querschnittsparameter (am Stabende)"};
    EXPECT_EQ(Texts(area), want);
    Close_View_Area(area);
    struct Case {
        int sub_kind;
        double h, b;
        int errors;
    } rings[] = {{1, 40, 0, 0}, {1, 40, 20, 0}, {1, 40, 40, 1}, {1, 30, 40, 1}, {1, 0, 0, 1},
                 {0, 40, 0, 1}};
    for (const Case& c : rings) {
        Beam_Material ring;
        ring.linked = 0, ring.sub_kind = c.sub_kind, ring.h1 = c.h, ring.b1 = c.b;
        EXPECT_EQ(Check_Beam_Material_Values(line, &ring, -1, nullptr), c.errors)
            << c.sub_kind << " " << c.h << " " << c.b;
    }
    // The check of all beams: the status row when all pass.
    r->E = 30000, r->nu = 0.2, r->alpha_t = 1, r->h1 = 50, r->haunched = 0;
    const int all = Init_View_Area(10, 10, 600, 400, 0, 0);
    y = 0;
    EXPECT_EQ(Check_Beam_Materials(all, &y), 0);
    EXPECT_EQ(Texts(all), std::vector<std::string>{"Materialangaben der Stabtr\x84ger  \x06"});
    r->E = -5;
    y = 0;
    Clear_View_Area(all);
    EXPECT_EQ(Check_Beam_Materials(all, &y), 1);
    EXPECT_EQ(y, 20);
    Close_View_Area(all);
}

// Folded plate: a linked beam on a line of the deck lies in its plane; on a line off the deck
// it does not ("Der Stab liegt nicht in der angegebenen Ebene").
TEST_F(BeamRecord, ALinkedFoldedPlateBeamOutsideItsPlane) {
    Application(105);
    Model_Line* on = Line(0, 0, 4, 0);
    Model_Line* off = Create_Line_Between_Points(Create_Point(0, 0, 1), Create_Point(4, 0, 2));
    on->number = 1, off->number = 2;
    Beam_Material r;
    r.linked = 1, r.plane = deck;
    EXPECT_EQ(Check_Beam_Material_Values(on, &r, -1, nullptr), 0);
    const int area = Init_View_Area(10, 10, 600, 400, 0, 0);
    int y = 0;
    EXPECT_EQ(Check_Beam_Material_Values(off, &r, area, &y), 1);
    EXPECT_EQ(Texts(area), std::vector<std::string>{"Linie 2: Der Stab liegt nicht in der angegebenen Ebene"});
    Close_View_Area(area);
}

TEST_F(BeamRecord, SpringsAndTheGradeIndex) {
    Line_Support s;
    EXPECT_EQ(Line_Support_Has_Springs(nullptr), 0);
    EXPECT_EQ(Line_Support_Has_Springs(&s), 0);
    s.disp_f = 1000;
    EXPECT_EQ(Line_Support_Has_Springs(&s), 1);
    s.disp_f = -1; // held rigidly, no spring
    EXPECT_EQ(Line_Support_Has_Springs(&s), 0);
    Beam_Material r;
    r.material = 12, r.density = 1800;
    double density = -1;
    EXPECT_EQ(Get_Beam_Material_Index(nullptr, &density), -1);
    EXPECT_EQ(density, -1);
    EXPECT_EQ(Get_Beam_Material_Index(&r, &density), 12);
    EXPECT_EQ(density, 1800);
}

} // namespace
