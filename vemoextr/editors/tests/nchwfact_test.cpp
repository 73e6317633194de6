#include "vemoextr/editors/nchwfact.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/annex/nadec1.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwval.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <array>
#include <string>
#include <vector>

namespace {

struct Factors : ::testing::Test {
    NchwGlobalSettings saved;
    NchwFactorServices saved_services = Nchw_Factor_Services();
    Nchw_Type type{};
    EditorNachweis item{};

    void SetUp() override {
        saved = Nchw_Settings();
        Nchw_Settings() = NchwGlobalSettings{};
        Nchw_Val_Defaults();
        Einw_Free_Lists();
        item.type = &type;
        type.extremisation_modes = 1; // calculation mode 0
    }
    void TearDown() override {
        Einw_Free_Lists();
        Nchw_Val_Defaults();
        Nchw_Settings() = saved;
        Nchw_Set_Quiet(0);
        Nchw_Set_Accidental(0);
        Nchw_Set_Factor_Services(saved_services);
    }

    void actions(const std::vector<std::array<int, 3>>& list) { nchwtest::Actions(list); }
    void select_all(int basis) {
        for (auto& a : Einw_Tables().actions.entries)
            a.take_part = basis == 0;
        for (auto& l : Einw_Tables().load_cases.entries)
            l.take_part = basis == 1;
    }
    void set_type(int id, int rule, int kind, int ctype) {
        type.id = id;
        item.type_id = id;
        type.standard_combination_rule = rule;
        type.standard_kind = kind;
        type.standard_combination_type = ctype;
    }
    std::vector<EditorExtremierungRow> standard() {
        int n = 0;
        EditorExtremierungRow* r = Nchw_Standard_Table(&item, &n, nullptr, nullptr, nullptr, nullptr);
        std::vector<EditorExtremierungRow> v(r, r + n);
        std::free(r);
        return v;
    }
    std::vector<EditorExtremierungRow> user(int rule, int basis, int kind, int ctype, int fset) {
        int n = 0;
        EditorExtremierungRow* r = Nchw_User_Table(&item, &n, rule, basis, kind, ctype, fset);
        std::vector<EditorExtremierungRow> v(r, r + n);
        std::free(r);
        return v;
    }
};

void expect_row(const EditorExtremierungRow& r, int number, double dom, double sub, double sup,
                double inf) {
    EXPECT_EQ(r.number, number);
    EXPECT_DOUBLE_EQ(r.psi_dom, dom) << "number " << number;
    EXPECT_DOUBLE_EQ(r.psi_sub, sub) << "number " << number;
    EXPECT_DOUBLE_EQ(r.gamma_sup, sup) << "number " << number;
    EXPECT_DOUBLE_EQ(r.gamma_inf, inf) << "number " << number;
}

// EN 1990: G permanent, Q imposed load category A, W wind. Tables A1.1 and A1.2(B).
TEST_F(Factors, EurocodeRowsAgainstEn1990) {
    actions({{{1, 1, 1}}, {{2, 2, 1}}, {{3, 2, 8}}});
    // Ultimate limit state, eq. (6.10): psi dom 1 (psi X), psi sub = psi 0.
    set_type(101, 2, 1, 1);
    auto uls = standard();
    ASSERT_EQ(uls.size(), 3u);
    expect_row(uls[0], 1, 1, 1, 1.35, 1.0);
    expect_row(uls[1], 2, 1, 0.7, 1.5, 0);
    expect_row(uls[2], 3, 1, 0.6, 1.5, 0);
    // Frequent, eq. (6.15b): psi 1 leading, psi 2 accompanying.
    set_type(55, 2, 2, 2);
    auto freq = standard();
    ASSERT_EQ(freq.size(), 3u);
    expect_row(freq[0], 1, 1, 1, 1.0, 1.0);
    expect_row(freq[1], 2, 0.5, 0.3, 1.0, 0);
    expect_row(freq[2], 3, 0.2, 0, 1.0, 0);
    // Quasi-permanent: psi 2 both; the wind row (psi 0) is left out.
    set_type(55, 2, 2, 4);
    auto qp = standard();
    ASSERT_EQ(qp.size(), 2u);
    expect_row(qp[1], 2, 0.3, 0.3, 1.0, 0);
    // Accidental, eq. (6.11b): the user table with a special action selected.
    Einw_Free_Lists();
    actions({{{1, 1, 1}}, {{2, 2, 1}}, {{4, 6, 1}}});
    set_type(101, 2, 1, 1);
    select_all(0);
    Nchw_Set_Quiet(1);
    auto acc = user(2, 0, 1, 1, 0);
    ASSERT_EQ(acc.size(), 3u);
    expect_row(acc[0], 1, 1, 1, 1.0, 1.0);
    expect_row(acc[1], 2, 0.5, 0.3, 1.0, 0);
    expect_row(acc[2], 4, 1, 1, 1.0, 1.0);
}

TEST_F(Factors, Din1055WindAndSnowAboveThousandMetres) {
    actions({{{1, 2, 8}}, {{2, 2, 7}}});
    select_all(0);
    Nchw_Set_Quiet(1);
    set_type(31, 1, 1, 1);
    auto frequent = user(1, 0, 2, 2, 0);
    ASSERT_EQ(frequent.size(), 2u);
    EXPECT_DOUBLE_EQ(frequent[0].psi_dom, 0.5); // wind psi 1
    auto low = standard();
    EXPECT_DOUBLE_EQ(low[1].psi_sub, 0.5); // snow psi 0 up to NN + 1000 m
    Nchw_Settings().altitude = 1;
    auto high = standard();
    ASSERT_EQ(high.size(), 2u);
    EXPECT_DOUBLE_EQ(high[1].psi_sub, 0.7);
    // The gamma G choice picks the permanent-load variant.
    Einw_Free_Lists();
    actions({{{1, 1, 1}}});
    Nchw_Settings().gamma_g_choice = 2;
    auto nor1 = standard();
    ASSERT_EQ(nor1.size(), 1u);
    EXPECT_DOUBLE_EQ(nor1[0].gamma_sup, 1.1);
    EXPECT_DOUBLE_EQ(nor1[0].gamma_inf, 0.9);
}

// Every table of the factor file holds its own values: a row shows which keys it came from.
TEST_F(Factors, EachRuleKindAndCombinationPicksItsKeys) {
    std::vector<std::string> keys;
    for (int k = 0; Nchw_Val_Key(k); k++) {
        keys.push_back(Nchw_Val_Key(k));
        int n = 0;
        double* t = Nchw_Val_Table(Nchw_Val_Key(k), &n);
        for (int i = 0; i < n; i++)
            t[i] = (k + 1) * 10 + i * 0.01; // > 0 everywhere, distinct per key
    }
    auto v = [](const char* key, int i) { return Nchw_Val_Table(key, nullptr)[i]; };
    actions({{{1, 2, 1}}}); // variable action: gamma index 1, psi index 0
    select_all(0);
    Nchw_Set_Quiet(1);
    const double* B = nullptr; // built-in tables are checked by value below
    struct Case {
        bool standard;
        int id, rule, kind, ctype, fset, altitude;
        const char *sub, *dom, *sup, *inf;
        double bsup;
    } cases[] = {
        {true, 33, 1, 1, 1, 0, 0, "DIN1045_psi_mued:", "DIN1045_psi_mued:",
         "DIN1045_gamma_sup1_linear_mued:", "DIN1045_gamma_inf1_linear_mued:", 0},
        {true, 72, 1, 1, 1, 0, 1, "DIN1045_psi_2snow:", "DIN1045_psi_1snow:",
         "DIN1045_gamma_sup1_linear_spec:", "DIN1045_gamma_inf1_linear_spec:", 0},
        {true, 82, 1, 1, 1, 0, 0, "DIN1045_psi_2:", "DIN1045_psi_2:",
         "DIN1045_gamma_sup1_linear_spec:", "DIN1045_gamma_inf1_linear_spec:", 0},
        {true, 5, 1, 1, 1, 0, 0, "DIN1045_psi_0:", "DIN1045_psi_X:",
         "DIN1045_gamma_sup1_linear_norm:", "DIN1045_gamma_inf1_linear_norm:", 0},
        {true, 5, 1, 2, 2, 0, 0, "DIN1045_psi_2:", "DIN1045_psi_1:",
         "gamma_sup_gebrauch_allways:", "gamma_inf_gebrauch_allways:", 0},
        {true, 5, 1, 2, 4, 0, 1, "DIN1045_psi_2snow:", "DIN1045_psi_2snow:",
         "gamma_sup_gebrauch_allways:", "gamma_inf_gebrauch_allways:", 0},
        {true, 214, 2, 1, 1, 0, 0, "Eurocode_psi_2:", "Eurocode_psi_1:",
         "Eurocode_gamma_sup1_spec:", "Eurocode_gamma_inf1_spec:", 0},
        {true, 5, 2, 1, 1, 0, 0, "Eurocode_psi_0:", "Eurocode_psi_X:",
         "Eurocode_gamma_sup1_norm:", "Eurocode_gamma_inf1_norm:", 0},
        {true, 5, 2, 2, 1, 0, 0, "Eurocode_psi_0:", "Eurocode_psi_X:", nullptr, nullptr, 1.0},
        {true, 5, 4, 1, 1, 0, 0, "DIN18800_psi_H:", "DIN18800_psi_N:",
         "DIN18800_gamma_sup1_norm:", "DIN18800_gamma_inf1_norm:", 0},
        {true, 2, 8, 1, 1, 0, 0, "DIN1045_psi_X:", "DIN1045_psi_X:",
         "gamma_altenorm_NCHW002_sup:", "gamma_altenorm_allways_inf:", 0},
        {false, 5, 1, 1, 2, 2, 0, "DIN1045_psi_0:", "DIN1045_psi_X:",
         "DIN1045_gamma_sup1_linear_nor2:", "DIN1045_gamma_inf1_linear_nor2:", 0},
        {false, 124, 1, 1, 2, 1, 0, "DIN1045_psi_2:", "DIN1045_psi_1:",
         "DIN1045_gamma_sup1_linear_spec:", "DIN1045_gamma_inf1_linear_spec:", 0},
        {false, 71, 2, 1, 1, 0, 0, "Eurocode_psi_2:", "Eurocode_psi_1:",
         "Eurocode_gamma_sup1_spec:", "Eurocode_gamma_inf1_spec:", 0},
        {false, 5, 4, 1, 1, 0, 0, "DIN18800_psi_H:", "DIN18800_psi_N:",
         "DIN18800_gamma_sup1_norm:", "DIN18800_gamma_inf1_norm:", 0},
        {false, 1, 8, 2, 1, 0, 0, "DIN1045_psi_X:", "DIN1045_psi_X:",
         "gamma_altenorm_NCHW001_sup:", "gamma_altenorm_allways_inf:", 0},
    };
    (void)B;
    for (const Case& c : cases) {
        set_type(c.id, c.rule, c.kind, c.ctype);
        Nchw_Settings().altitude = c.altitude;
        auto rows = c.standard ? standard() : user(c.rule, 0, c.kind, c.ctype, c.fset);
        std::string what = std::to_string(c.id) + " R" + std::to_string(c.rule) + " K" +
                           std::to_string(c.kind) + " C" + std::to_string(c.ctype);
        ASSERT_EQ(rows.size(), 1u) << what;
        EXPECT_DOUBLE_EQ(rows[0].psi_sub, v(c.sub, 0)) << what;
        EXPECT_DOUBLE_EQ(rows[0].psi_dom, v(c.dom, 0)) << what;
        if (c.sup) {
            EXPECT_DOUBLE_EQ(rows[0].gamma_sup, v(c.sup, 1)) << what;
            EXPECT_DOUBLE_EQ(rows[0].gamma_inf, v(c.inf, 1)) << what;
        } else {
            EXPECT_DOUBLE_EQ(rows[0].gamma_sup, c.bsup) << what; // built-in serviceability
            EXPECT_DOUBLE_EQ(rows[0].gamma_inf, 0.0) << what;
        }
    }
    // A factor set above 2 gives no table where the set picks the table.
    set_type(5, 1, 1, 2);
    EXPECT_TRUE(user(1, 0, 1, 1, 3).empty());
}

TEST_F(Factors, WarningsAndTheQuietSwitch) {
    actions({{{1, 6, 1}}, {{2, 6, 1}}, {{3, 7, 1}}, {{4, 2, 1}}});
    struct Case {
        int rule, kind, ctype, id;
        std::vector<int> selected;
        int accidental;
    } cases[] = {
        {1, 1, 1, 5, {1, 2}, 0}, // W1 with the lines on several special loads
        {1, 1, 1, 5, {3}, 0},    // W2
        {1, 2, 2, 5, {1}, 0},    // W3
        {2, 2, 2, 5, {3}, 0},    // W4
        {2, 1, 1, 43, {4}, 1},   // W5 (accidental switch)
    };
    for (const Case& c : cases) {
        set_type(c.id, 2, 1, 1);
        for (auto& a : Einw_Tables().actions.entries) {
            a.take_part = 0;
            for (int s : c.selected)
                if (a.number == s) a.take_part = 1;
        }
        Nchw_Set_Accidental(c.accidental);
        Nchw_Set_Quiet(0);
        int before = plat::Message_Count();
        user(c.rule, 0, c.kind, c.ctype, 0);
        EXPECT_EQ(plat::Message_Count() - before, 1) << c.rule << c.kind << c.id;
        Nchw_Set_Quiet(1);
        before = plat::Message_Count();
        user(c.rule, 0, c.kind, c.ctype, 0);
        EXPECT_EQ(plat::Message_Count(), before);
    }
}

TEST_F(Factors, SpecialActionsLeftOutOfStandardTablesExceptOldCodes) {
    actions({{{1, 1, 1}}, {{2, 6, 1}}, {{3, 7, 1}}});
    set_type(5, 2, 1, 1);
    EXPECT_EQ(standard().size(), 1u);
    set_type(5, 8, 1, 1);
    EXPECT_EQ(standard().size(), 3u);
}

TEST_F(Factors, FatigueTypeAndNationalAnnexPsi) {
    actions({{{1, 2, 1}}, {{2, 2, 8}}});
    Einw_Actions().head->fatigue = 1;
    Einw_Transfer_Model(0);
    set_type(43, 2, 1, 1);
    auto fatigue = standard();
    ASSERT_EQ(fatigue.size(), 2u);
    expect_row(fatigue[0], 1, 1, 1, 1, 0);
    expect_row(fatigue[1], 2, 0.2, 0, 1, 0);
    // Type 214: with switches 2 every variable action's psi dom becomes its psi sub.
    static NadEc1Tables ec1;
    ec1.option_1 = 2;
    ec1.option_2 = 2;
    Nchw_Set_Factor_Services({nullptr, nullptr, [] { return static_cast<const NadEc1Tables*>(&ec1); }});
    set_type(214, 2, 1, 1);
    auto nad = standard();
    ASSERT_EQ(nad.size(), 2u);
    expect_row(nad[0], 1, 0.3, 0.3, 1.0, 0.0);
    expect_row(nad[1], 2, 0.0, 0.0, 1.0, 0.0); // wind by the second switch
    ec1.option_1 = 1;
    auto kept = standard();
    expect_row(kept[0], 1, 0.5, 0.3, 1.0, 0.0);
}

TEST_F(Factors, SubKindOutsideTheTablesGivesNoRowAndPsiOne) {
    actions({{{1, 2, 0}}, {{2, 2, 12}}, {{3, 2, 1}}});
    set_type(5, 2, 1, 1);
    auto rows = standard();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].number, 3);
    EXPECT_DOUBLE_EQ(Nchw_Psi2_Eurocode(&Einw_Tables().actions.entries[0]), 1.0);
    EXPECT_DOUBLE_EQ(Nchw_Psi2_Eurocode(&Einw_Tables().actions.entries[2]), 0.3);
    EXPECT_DOUBLE_EQ(Nchw_Psi1_Eurocode(nullptr), 1.0);
}

TEST_F(Factors, BridgeRowsAndSituationMessages) {
    actions({{{1, 1, 1}}, {{2, 2, 1}}});
    EditorLastfallordner* f = Einw_New_Lastfallordner();
    f->type = 2;
    f->bridge_type = 19; // code 120: alternative special load
    f->action = Einw_Actions().head;
    Einw_Lastfaelle().head->folder = f;
    Einw_Transfer_Model(0);
    static int situation = -1;
    Nchw_Set_Factor_Services(
        {[](int, int code, const int*, double* a, double* b, double* c, double* d) {
             *a = *b = 1.0;
             *c = code / 100.0;
             *d = 0.5;
         },
         [](int s) { situation = s; }, nullptr});
    set_type(5, 16, 1, 1);
    select_all(1);
    Nchw_Set_Quiet(1);
    int before = plat::Message_Count();
    auto rows = user(16, 1, 1, 1, 0);
    EXPECT_EQ(plat::Message_Count() - before, 1); // shown regardless of the quiet switch
    EXPECT_EQ(situation, 1);
    ASSERT_EQ(rows.size(), 2u);
    expect_row(rows[0], 1, 1, 1, 1.2, 0.5);
    expect_row(rows[1], 2, 0, 0, 0, 0);
}

TEST_F(Factors, TablesDifferAndSituationTests) {
    EditorExtremierungRow a[2] = {{1, 1, 1, 1.35, 1}, {2, 1, 0.7, 1.5, 0}};
    EditorExtremierungRow b[2] = {a[1], a[0]};
    EXPECT_EQ(Nchw_Tables_Differ(a, 2, a, 2), 0);
    EXPECT_EQ(Nchw_Tables_Differ(a, 2, b, 2), 1);
    EXPECT_EQ(Nchw_Tables_Differ(a, 2, a, 1), 1);
    actions({{{1, 1, 1}}, {{2, 6, 1}}});
    Einw_Actions().tail->kled = 4;
    Einw_Transfer_Model(0);
    Nchw_Settings().kmod[4] = 1.1;
    EditorExtremierung rule{};
    rule.rows = a;
    rule.row_count = 2;
    EXPECT_EQ(Nchw_Rule_Has_Accidental(&rule), 1);
    EXPECT_DOUBLE_EQ(Nchw_Accidental_Factor(), 1.1);
    EXPECT_EQ(Nchw_Rule_Has_Earthquake(&rule), 0);
    EXPECT_EQ(Nchw_Rule_Has_Accidental(nullptr), 0);
    EXPECT_DOUBLE_EQ(Lkassist_Kmod_Of_Class(5), 0.0);
}

TEST_F(Factors, NumberSortsOfTheEditorLists) {
    EditorNachweis* made[3];
    int numbers[3] = {3, 1, 2};
    for (int i = 0; i < 3; i++) {
        made[i] = Nchw_New_Record();
        made[i]->number = numbers[i];
        Nchw_Append_Extremierung(made[0])->number = 10 - i;
    }
    Nchw_Sort_Nachweise();
    Nchw_Sort_Extremierungen(made[0]);
    EXPECT_EQ(Nchw_Editor().head->number, 1);
    EXPECT_EQ(Nchw_Editor().tail->number, 3);
    EXPECT_EQ(made[0]->extr_head->number, 8);
    EXPECT_EQ(made[0]->extr_tail->number, 10);
    Nchw_Free_All();
}

} // namespace
