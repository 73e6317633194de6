// Timber kinds and classes: characteristic values of both codes, the national annex's fv,k of
// glulam, k_red and k_m, names, lists, and the tables walked against those of the design module.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/tests/timber_fixture.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/members/timbercls.h"

using timbertest::Rect;

namespace {

// C24 (kind 0, class 5): E0,05 = 2/3 x 11000, G05 = 2/3 x 690; DIN fv,k 2.0, EC5 fv,k 4.0, ft,0,k
// 14.0 under both codes (the strength classes of the design module).
TEST(TimberClasses, C24UnderBothCodes) {
    Frame_Section s = Rect(20, 10);
    Refresh_Timber_Din_Record(&s);
    EXPECT_NEAR(s.din.e_0_05, 7333.33, 0.005);
    EXPECT_NEAR(s.din.g_05, 460, 1e-9);
    EXPECT_NEAR(s.din.f_v_k, 2.0, 1e-12);
    EXPECT_NEAR(s.din.f_t_0_k, 14.0, 1e-12);
    Refresh_Timber_Ec5_Record(&s);
    EXPECT_NEAR(s.ec5.f_v_k, 4.0, 1e-12);
    EXPECT_NEAR(s.ec5.f_t_0_k, 14.0, 1e-12);
    EXPECT_NEAR(s.ec5.e_0_mean, 11000, 1e-9);
    // Other kinds take 5/6: GL24h of BSH (EC) E0,05 = 5/6 x 11500.
    double e = 0, g = 0, e05 = 0, g05 = 0;
    ASSERT_EQ(Get_Timber_Stiffness_Ec5(3, 2, &e, &g, &e05, &g05), 1);
    EXPECT_NEAR(e05, 11500000.0 * 5 / 6, 1e-6);
    EXPECT_NEAR(g05, 650000.0 * 5 / 6, 1e-6);
}

TEST(TimberClasses, GlulamOfTheDinListTakesTheAnnexShearStrengthWithKcrRule2) {
    EC5_Record* nad = Get_NAD_EC5();
    const int keep = nad->kcr_choice;
    double fm = 0, ft = 0, fc = 0, fv = 0;
    nad->kcr_choice = 1;
    ASSERT_EQ(Get_Timber_Strengths_Ec5(2, 0, &fm, &ft, &fc, &fv), 1);
    EXPECT_NEAR(fv, 2700, 1e-9);
    nad->kcr_choice = 2;
    ASSERT_EQ(Get_Timber_Strengths_Ec5(2, 0, &fm, &ft, &fc, &fv), 1);
    EXPECT_NEAR(fv, 3500, 1e-9);
    // Only kind 2 and only the Eurocode lookup.
    ASSERT_EQ(Get_Timber_Strengths_Ec5(3, 2, &fm, &ft, &fc, &fv), 1);
    EXPECT_NEAR(fv, 3500, 1e-9);
    ASSERT_EQ(Get_Timber_Strengths_Din(2, 0, &fm, &ft, &fc, &fv), 1);
    EXPECT_NEAR(fv, 2500, 1e-9);
    nad->kcr_choice = keep;
}

TEST(TimberClasses, ReductionFactorsOfRectangles) {
    // 10 x 50: h > 4 b, so DIN k_red 1.0; EC5 k_m 0.7 for every plain rectangle.
    Frame_Section s = Rect(50, 10);
    Refresh_Timber_Din_Record(&s);
    Refresh_Timber_Ec5_Record(&s);
    EXPECT_EQ(s.din.k_red, 1.0);
    EXPECT_EQ(s.ec5.k_m, 0.7);
    // Haunched to 10 x 40 at the end: both ends within 4:1 only at the end, still 1.0.
    s.haunched = 1, s.end[0] = 40;
    Refresh_Timber_Din_Record(&s);
    EXPECT_EQ(s.din.k_red, 1.0);
    s.start[0] = 40;
    Refresh_Timber_Din_Record(&s);
    EXPECT_EQ(s.din.k_red, 0.7);
    s.timber_shape = 1;
    Refresh_Timber_Din_Record(&s);
    Refresh_Timber_Ec5_Record(&s);
    EXPECT_EQ(s.din.k_red, 1.0);
    EXPECT_EQ(s.ec5.k_m, 1.0);
}

TEST(TimberClasses, RefreshTakesTheMaterialOnlyForANewMaterialAndKeepsValuesOfAnInvalidClass) {
    Frame_Section s = Rect(20, 10, 1, 0); // D18
    s.din.timber_kind = 0, s.din.timber_class = 5;
    s.timber_generation = 1; // a DIN 1052:88 material: the record's own grade stays
    Refresh_Timber_Din_Record(&s);
    EXPECT_EQ(s.din.timber_kind, 0);
    EXPECT_NEAR(s.din.f_m_k, 24, 1e-12);
    s.timber_generation = 2;
    Refresh_Timber_Din_Record(&s);
    EXPECT_EQ(s.din.timber_kind, 1);
    EXPECT_NEAR(s.din.f_m_k, 18, 1e-12);
    s.timber_class = 8; // beyond the 8 Laubholz classes
    Refresh_Timber_Din_Record(&s);
    EXPECT_NEAR(s.din.f_m_k, 18, 1e-12);
    double v = -1;
    EXPECT_EQ(Get_Timber_Strengths_Din(1, 8, &v, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(Get_Timber_Stiffness_Din(6, 0, &v, nullptr, nullptr, nullptr), 0);
    // Without automatic values nothing but the grade changes.
    s.timber_class = 0, s.din.auto_values = 0, s.din.f_m_k = 99;
    Refresh_Timber_Din_Record(&s);
    EXPECT_EQ(s.din.f_m_k, 99);
}

TEST(TimberClasses, NamesListsAndClamp) {
    struct Case {
        int kind, cls;
        const char* name;
    } cases[] = {
        {0, 5, "Nadelholz: C24"},
        {2, 0, "BSH (DIN): GL24h"},
        {1, 0, "Laubholz: D18"},
        {3, 13, "BSH (EC): GL32c"},
        {4, 1, "FSH Buche: Pl. S 20-80 (w)"},
        {5, 5, "Kerto: Q 27-75 (s)"},
        {1, 8, "nicht definiertes Material"},
        {6, 0, "nicht definiertes Material"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Get_Timber_Kind_Name(c.kind, c.cls), c.name) << c.kind << " " << c.cls;
    const int widths[] = {7, 3, 10, 6, 14, 14}, counts[] = {12, 8, 8, 14, 7, 6};
    for (int k = -1; k <= 5; ++k) {
        int w = 0, n = 0;
        const Timber_Choice* list = Get_Timber_Choice_List(k, &w, &n);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(w, k < 0 ? 14 : widths[k]);
        EXPECT_EQ(n, k < 0 ? 6 : counts[k]);
    }
    int w = 0, n = 0;
    EXPECT_STREQ(Get_Timber_Choice_List(-1, &w, &n)[4].text, "FSH Baubuche");
    EXPECT_STREQ(Get_Timber_Choice_List(5, &w, &n)[0].text, "S 21-90  \xF0");
    EXPECT_EQ(Get_Timber_Choice_List(6, &w, &n), nullptr);
    EXPECT_EQ(Clamp_Timber_Class(20, 3), 13);
    EXPECT_EQ(Clamp_Timber_Class(20, 6), 14);
    EXPECT_EQ(Clamp_Timber_Class(4, 9), 0);
    EXPECT_EQ(Clamp_Timber_Class(3, 0), 3);
}

// The input reads the design module's strength classes: kind and class of the input, under each
// code, against the values of the design module's list written out here (N/mm2; the lookups
// answer kN/m2). The hardwoods are D18, D24, D30, ... here and D30 ... D70, D18, D24 there; the
// Eurocode softwood C24 has ft,0,k 14 as the design module's checks take it.
TEST(TimberClasses, TheInputTakesTheDesignModulesClassValues) {
    struct Case {
        int kind, cls, ec5;
        const char* name;
        double e0mean, gmean, fmk, ft0k, fc0k, fvk;
    } cases[] = {
        {0, 0, 0, "C14", 7000, 440, 14, 8, 16, 2},
        {0, 5, 0, "C24 (S10)", 11000, 690, 24, 14, 21, 2},
        {0, 5, 1, "C24 (S10)", 11000, 690, 24, 14, 21, 4},
        {0, 11, 1, "C50", 16000, 1000, 50, 30, 29, 4},
        {1, 0, 0, "D18", 9500, 590, 18, 11, 18, 2.3},
        {1, 1, 0, "D24", 10000, 620, 24, 14, 21, 2.7},
        {1, 2, 0, "D30", 10000, 600, 30, 18, 23, 3},
        {1, 0, 1, "D18", 9500, 590, 18, 11, 18, 3.4},
        {1, 2, 1, "D30", 11000, 690, 30, 18, 23, 4},
        {2, 0, 0, "GL24h (BS11)", 11600, 720, 24, 16.5, 24, 2.5},
        {2, 1, 1, "GL24c (BS11)", 11600, 590, 24, 14, 21, 2.2},
        {3, 13, 0, "GL32c", 13500, 650, 32, 19.5, 24.5, 3.5},
        {4, 1, 0, "Pl. S 20-80 (w)", 16800, 850, 80, 60, 57.5, 8},
        {5, 5, 1, "Q 27-75 (s)", 10500, 600, 32, 26, 26, 4.5},
    };
    for (const Case& c : cases) {
        const MaterialClass* r = Timber_Class_Record(c.kind, c.cls, c.ec5);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_STREQ(r->name, c.name);
        double e = 0, g = 0, e05 = 0, g05 = 0, fm = 0, ft = 0, fc = 0, fv = 0;
        ASSERT_EQ(c.ec5 ? Get_Timber_Stiffness_Ec5(c.kind, c.cls, &e, &g, &e05, &g05)
                        : Get_Timber_Stiffness_Din(c.kind, c.cls, &e, &g, &e05, &g05), 1);
        ASSERT_EQ(c.ec5 ? Get_Timber_Strengths_Ec5(c.kind, c.cls, &fm, &ft, &fc, &fv)
                        : Get_Timber_Strengths_Din(c.kind, c.cls, &fm, &ft, &fc, &fv), 1);
        const double got[] = {e, g, fm, ft, fc, fv}, want[] = {c.e0mean, c.gmean, c.fmk, c.ft0k, c.fc0k, c.fvk};
        for (int v = 0; v < 6; ++v) EXPECT_NEAR(got[v], want[v] * 1000, 1e-6) << c.name << " " << c.ec5 << " value " << v;
    }
    // Outside the lists: no record, the lookups answer 0.
    EXPECT_EQ(Timber_Class_Record(1, 8, 0), nullptr);
    EXPECT_EQ(Timber_Class_Record(6, 0, 0), nullptr);
    EXPECT_EQ(Timber_Class_Record(0, -1, 1), nullptr);
    // The sheets mark the orientation of a veneer board by their symbol and "lll".
    EXPECT_STREQ(Timber_Sheet_Class_Name(4, 1), "Pl. S 20-80 \xF0");
    EXPECT_STREQ(Timber_Sheet_Class_Name(5, 1), "S 21-90  lll");
    EXPECT_STREQ(Timber_Sheet_Class_Name(1, 0), "D18");
}

} // namespace
