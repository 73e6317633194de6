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

// C24 (kind 0, class 5): E0,05 = 2/3 x 11000, G05 = 2/3 x 690; DIN fv,k 2.0, EC5 fv,k 4.0, ft,0,k 14.5.
TEST(TimberClasses, C24UnderBothCodes) {
    Frame_Section s = Rect(20, 10);
    Refresh_Timber_Din_Record(&s);
    EXPECT_NEAR(s.din.e_0_05, 7333.33, 0.005);
    EXPECT_NEAR(s.din.g_05, 460, 1e-9);
    EXPECT_NEAR(s.din.f_v_k, 2.0, 1e-12);
    EXPECT_NEAR(s.din.f_t_0_k, 14.0, 1e-12);
    Refresh_Timber_Ec5_Record(&s);
    EXPECT_NEAR(s.ec5.f_v_k, 4.0, 1e-12);
    EXPECT_NEAR(s.ec5.f_t_0_k, 14.5, 1e-12);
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

// The classes of the design module (ten kinds: DIN 1052:2008 softwood, hardwood, glulam, the old
// grades, the Eurocode softwood, hardwood, glulam, BSH (EC), beech LVL, Kerto) against ours: the
// same class names (the LVL orientation written "(w)"/"(s)" there) and the same values.
TEST(TimberClasses, TablesWalkedAgainstTheDesignModule) {
    struct Pair {
        int kind, ec5, design;
    } pairs[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {0, 1, 4}, {1, 1, 5}, {2, 1, 6}, {3, 0, 7}, {4, 0, 8}, {5, 0, 9}};
    int differences = 0;
    for (const Pair& p : pairs) {
        int n = 0;
        const Timber_Class* ours = Timber_Class_Table(p.kind, p.ec5, &n);
        ASSERT_NE(ours, nullptr);
        for (int i = 0; i < n; ++i) {
            // The design module holds the hardwoods from D30 on, D18 and D24 last.
            const int di = p.kind == 1 ? (i < 2 ? i + 6 : i - 2) : i;
            const MaterialClass* d = Get_Material_Class_Record(Get_Material_Class_Code(p.design, di));
            std::string name = ours[i].name;
            for (auto [from, to] : {std::pair<const char*, const char*>{" \xF0", " (w)"}, {" lll", " (s)"}, {"  (", " ("}}) {
                const size_t at = name.find(from);
                if (at != std::string::npos) name.replace(at, std::strlen(from), to);
            }
            if (name.find("  (") != std::string::npos) name.replace(name.find("  ("), 3, " (");
            EXPECT_EQ(name, d->name) << p.kind << "/" << p.ec5 << " class " << i;
            const double theirs[10] = {d->E0mean, d->E90mean, d->Gmean, d->rhok, d->fmk,
                                       d->ft0k,   d->ft90k,   d->fc0k,  d->fc90k, d->fvk};
            for (int v = 0; v < 10; ++v) {
                // Known apart: the Eurocode softwood classes here carry rho_k, ft,0,k, fc,0,k and
                // fc,90,k of EN 338:2016 (C24 ft,0,k 14.5), the design module those of the DIN
                // list; D18 and D24 of DIN 1052:2008 carry ft,90,k 0.6 here, 0.5 there. Neither
                // rho_k nor ft,90,k nor fc,90,k is read by the frame checks.
                const bool apart = (p.kind == 0 && p.ec5 && ours[i].v[v] != theirs[v] && (v == 3 || v == 5 || v == 7 || v == 8)) ||
                                   (p.kind == 1 && !p.ec5 && i < 2 && v == 6);
                if (apart) {
                    ++differences;
                    continue;
                }
                EXPECT_EQ(ours[i].v[v], theirs[v]) << p.kind << "/" << p.ec5 << " class " << i << " value " << v;
            }
        }
    }
    EXPECT_EQ(differences, 27);
    // C24 of both codes, the values the checks read.
    const Timber_Class* c24 = Timber_Class_Table(0, 1, nullptr) + 5;
    EXPECT_EQ(c24->v[5], 14.5);
    EXPECT_EQ(Get_Material_Class_Record(4005)->ft0k, 14.0);
}

} // namespace
