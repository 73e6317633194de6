// Generation rules: defaults, sizes, text form and kind; the generation run through the
// editors and LGRP.TMP (every generated group filled by one request, a rule without
// collectives, a failed run reported once), the kind through the wrong data, the constructors.
#include "vemoextr/results/nwgnvemo.h"

#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/results/nwgncalc.h"
#include "TreeCompare.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

GeneratedGroupRule* read_rule(const std::string& text) {
    FILE* f = testutil::Stream_Of(text);
    GeneratedGroupRule* r = Read_Generation_Rule(f);
    std::fclose(f);
    return r;
}

// The rules and groups in a folder of their own: a generation that fails (a group of the kind
// without a rule to run) writes the error list and nw.erf/nw.rti into the work folder.
struct GenerationRule : ::testing::Test {
    testutil::Temp_Dir dir;
    void SetUp() override {
        Set_Work_Folder((dir.str() + "/").c_str());
        Close_Verification_Error_Files();
    }
    void TearDown() override {
        Close_Error_List();
        Close_Verification_Error_Files();
        Set_Work_Folder(nullptr);
    }
};

TEST_F(GenerationRule, NewRuleHoldsTheDefaults) {
    GeneratedGroupRule* r = New_Generation_Rule(2, -1, 3, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind_number, 100);
    EXPECT_EQ(r->version, 4);
    EXPECT_EQ(r->selection_count, 2);
    EXPECT_EQ(r->count_a, 0);
    EXPECT_EQ(r->count_b, 3);
    const int settings[8] = {-1, -1, -1, 0, 0, 0, 1, 0};
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(r->settings[k], settings[k]) << k;
    EXPECT_EQ(r->settings_9_10[0], 1);
    EXPECT_EQ(r->settings_9_10[1], 1);
    Free_Generation_Rule(r);
}

// Each factor block keeps its leading rows at its new place.
TEST_F(GenerationRule, ResizeMovesEachFactorBlock) {
    GeneratedGroupRule* r = New_Generation_Rule(1, 2, 2, 1);
    r->selection[0] = {{7, 8, 9, 10}};
    for (int k = 0; k < 5; k++)
        r->factors[k].values[0] = k + 1; // a: 1 2, b: 3 4, c: 5
    ASSERT_EQ(Resize_Generation_Rule(r, 2, 1, 3, 2), 1);
    EXPECT_EQ(r->selection[0].values[3], 10);
    const int expected[] = {1, 3, 4, 0, 5, 0};
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(r->factors[k].values[0], expected[k]) << k;
    EXPECT_EQ(Resize_Generation_Rule(nullptr, 1, 1, 1, 1), 0);
    Free_Generation_Rule(r);
}

TEST_F(GenerationRule, TextFormRoundTripsAndOlderVersionsRead) {
    GeneratedGroupRule* r = New_Generation_Rule(1, 1, 1, 1);
    r->selection[0] = {{1, 2, 3, 4}};
    for (int k = 0; k < 3; k++)
        r->factors[k] = {{k, 1}, {1.5f, 0.7f, 1.35f, 1.0f}};
    r->settings[7] = 5;
    r->flags = 1;
    const std::string text = nchwtest::Written([r](FILE* f) { Write_Generation_Rule(f, r); });
    EXPECT_EQ(text, "4 0 1 -1 -1 -1 0 0 0 1 5\n1 2 3 4\n1 1 1 1 1\n"
                    "0 1 1.5000 0.7000 1.3500 1.0000\n1 1 1.5000 0.7000 1.3500 1.0000\n"
                    "2 1 1.5000 0.7000 1.3500 1.0000\n");
    GeneratedGroupRule* back = read_rule(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->flags, 0); // not generated after reading
    EXPECT_EQ(nchwtest::Written([back](FILE* f) { Write_Generation_Rule(f, back); }), text);
    Free_Generation_Rule(back);
    Free_Generation_Rule(r);

    struct Case {
        const char* text;
        bool read;
        int setting8, a, b, c;
    } cases[] = {
        {"2 0 0 1 1 1 0 0 0 1\n0 2 1 1\n1 1 1 1 1 1\n2 2 1 1 1 1\n", true, 0, 0, 2, 0},
        {"1 0 1 1 1 1 0 0 0 1\n1 2 3 4\n", true, 0, 0, 0, 0},
        {"4 0 0 1 1 1 0 0 0 1 0\n-2 3 1 1 0\n1 1 1 1 1 1\n2 1 1 1 1 1\n3 1 1 1 1 1\n", true, 0,
         0, 3, 0},
        {"5 0 0 1 1 1 0 0 0 1 0\n0 0 1 1 0\n", false, 0, 0, 0, 0},
        {"4 0 0 1 1 1 0 0 0 1 0\n0 2 1 1 0\n1 1 1 1 1 1\n", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        GeneratedGroupRule* got = read_rule(c.text);
        ASSERT_EQ(got != nullptr, c.read) << c.text;
        if (!got) continue;
        EXPECT_EQ(got->settings[7], c.setting8) << c.text;
        EXPECT_EQ(got->count_a, c.a) << c.text;
        EXPECT_EQ(got->count_b, c.b) << c.text;
        EXPECT_EQ(got->count_c, c.c) << c.text;
        Free_Generation_Rule(got);
    }
}

TEST_F(GenerationRule, AGroupOfTheKindOwnsItsRule) {
    const NchwOps ops = {nullptr, nullptr, [](int code) -> LkGruppeKind* {
                             return code == GENERATED_GROUP_KIND ? Get_Generated_LkGruppe_Kind()
                                                                 : Get_Default_LkGruppe_Kind();
                         }};
    const NchwOps* saved = Set_NchwOps(&ops);
    Lastkollektivgruppe* g = New_LkGruppe(0, 1, 1, "T", GENERATED_GROUP_KIND, nullptr);
    Set_NchwOps(saved);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(Get_Generation_Rule(g), nullptr); // made by the kind
    EXPECT_EQ(LkGruppe_Get_Mode(g), 0x10000001);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(g), 0);
    Free_LkGruppe(g); // frees the rule through the kind
    Lastkollektivgruppe* list = New_LkGruppe(0, 1, 1, "L", 0, nullptr);
    EXPECT_EQ(Get_Generation_Rule(list), nullptr);
    Free_LkGruppe(list);
}

} // namespace

// ---- the generation run ----

namespace {

// The rule of the editor's golden section: G and Q of the model, EN 1990 (6.10) factors.
GeneratedGroupRule* golden_rule() {
    return read_rule("4 0 3 1 0 0 0 1 1 1 0\n1 1 0 0\n1 2 1 0\n2 1 3 0\n"
                     "0 2 2 1 0\n1 1 1.0 1.0 1.35 1.0\n2 1 1.0 0.7 1.5 0.0\n");
}

struct Generation : ::testing::Test {
    testutil::Temp_Dir dir;
    Lastmodell* model = nullptr;
    Nachweisset* set = nullptr;
    Nachweis* v1 = nullptr;
    Nachweis* v2 = nullptr;
    Lastfall *g1 = nullptr, *q2 = nullptr, *q3 = nullptr;
    void SetUp() override {
        nchwtest::Load_Types();
        Set_Work_Folder((dir.str() + "/").c_str());
        Reset_Error_List();
        model = Lastmodell_New();
        Lastmodell_Set_Current(model);
        Einwirkung* g = Lastmodell_New_Einwirkung(model, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Einwirkung* q = Lastmodell_New_Einwirkung(model, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        g1 = Einwirkung_New_Lastfall(g, 1, 1, 1, "LF 1", 0, nullptr, nullptr);
        q2 = Einwirkung_New_Lastfall(q, 1, 2, 2, "LF 2", 0, nullptr, nullptr);
        q3 = Einwirkung_New_Lastfall(q, 1, 3, 3, "LF 3", 0, nullptr, nullptr);
        set = New_Nachweisset();
        Nachweisset_Set_Current(set);
        v1 = Nachweisset_New_Nachweis(set, 4, 1, 1, "Biegung", 101, nullptr);
        Lastkollektiv* c = Nachweis_New_Lastkollektiv(v1, 2, 1, 1000001, "K");
        Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, g1, 1.35, 1.0);
        v2 = Nachweisset_New_Nachweis(set, 4, 2, 2, "Zweiter", 101, nullptr);
    }
    void TearDown() override {
        Free_Nachweisset(Nachweisset_Set_Current(nullptr));
        Free_Lastmodell(Lastmodell_Set_Current(nullptr));
        Close_Error_List();
        Close_Verification_Error_Files();
        Set_Work_Folder(nullptr);
    }
    Lastkollektivgruppe* add_group(Nachweis* v, int number, GeneratedGroupRule* rule) {
        Lastkollektivgruppe* g = New_LkGruppe(0, number, 1000000 + number, "Tabelle",
                                              GENERATED_GROUP_KIND, rule);
        g->kind = Get_Generated_LkGruppe_Kind();
        EXPECT_EQ(Nachweis_Add_LkGruppe(v, g), 1);
        g->owner = v;
        return g;
    }
    bool lgrp_left() const { return std::filesystem::exists(dir.path / "LGRP.TMP"); }
    std::string file(const char* name) const {
        std::ifstream f(dir.path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
};

// The collectives the editor's generator gives for rule r of verification v, handed over
// directly (without the load-group file): load-case number -> (f1, f2) per collective.
std::vector<std::vector<std::pair<int, double>>> editor_collectives(int v, int r) {
    FILE* f = std::tmpfile();
    Write_Einwirk_2003(f);
    std::rewind(f);
    Read_Einwirkungen_from_Input_File(f);
    std::fclose(f);
    Einw_Transfer_Model(0);
    f = std::tmpfile();
    Write_Nachweise_2003(f);
    std::rewind(f);
    Read_Nachweise(f);
    std::fclose(f);
    Lkgen_Install();
    EditorNachweis* item = Nchw_Editor().head;
    for (int i = 0; i < v; ++i) item = item->next;
    Lkgen_Rule* rule = item->rule_head;
    for (int i = 0; i < r; ++i) rule = rule->next;
    NchwGenerated g = Nchw_Generate(item, rule);
    std::vector<std::vector<std::pair<int, double>>> out;
    for (EditorLastkollektiv* c = g.head; c; c = c->next) {
        std::vector<std::pair<int, double>> rows;
        for (int k = 0; k < c->row_count; ++k)
            rows.push_back({c->rows[k].load_case, c->rows[k].psi * c->rows[k].gamma});
        out.push_back(rows);
    }
    Nchw_Free_Generated(&g);
    Einw_Free_Lists();
    Nchw_Free_All();
    return out;
}

TEST_F(Generation, OneCountRequestFillsEveryGeneratedGroupOnce) {
    Lastkollektivgruppe* a = add_group(v1, 5, golden_rule());
    Lastkollektivgruppe* b = add_group(v1, 6, golden_rule());
    Lastkollektivgruppe* c = add_group(v2, 7, golden_rule());
    const auto expected = editor_collectives(1, 0);
    ASSERT_GT(expected.size(), 0u);
    const int runs = Generation_Run_Count();
    const int n = LkGruppe_Get_Lastkollektiv_Count(b);
    EXPECT_EQ(Generation_Run_Count(), runs + 1);
    EXPECT_FALSE(lgrp_left());
    EXPECT_EQ(n, int(expected.size()));
    for (Lastkollektivgruppe* g : {a, b, c}) {
        GeneratedGroupRule* r = Get_Generation_Rule(g);
        EXPECT_TRUE(r->flags & GENERATION_DONE) << g->header.id;
        EXPECT_EQ(r->generated_count, n);
    }
    // Asking again, and asking the others, reads the stored counts.
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(b), n);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(c), n);
    EXPECT_EQ(Generation_Run_Count(), runs + 1);
    // The collectives read back are the generator's, row by row, resolved to the model.
    for (int i = 0; i < n; ++i) {
        Lastkollektiv* k = LkGruppe_Get_Lastkollektiv(c, i);
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(Lastkollektiv_Get_Row_Count(k), int(expected[i].size())) << i;
        for (int j = 0; j < Lastkollektiv_Get_Row_Count(k); ++j) {
            LastkollektivRow* row = Lastkollektiv_Get_Row(k, j);
            auto* lc = static_cast<Lastfall*>(row->object);
            ASSERT_NE(lc, nullptr);
            EXPECT_EQ(lc->header.id, expected[i][j].first);
            EXPECT_NEAR(row->f1 * row->f2, expected[i][j].second, 1e-6);
        }
    }
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv(c, n), nullptr);
    // Nothing went wrong: no error list.
    Close_Error_List();
    EXPECT_FALSE(std::filesystem::exists(dir.path / "VEMONWER.TMP"));
}

TEST_F(Generation, ARuleThatYieldsNothingIsGeneratedWithNoCollectives) {
    Lastkollektivgruppe* g = add_group(v2, 8, golden_rule());
    const NchwGenerateFn real = Nchw_Get_Generation();
    Nchw_Set_Generation([](EditorNachweis*, Lkgen_Rule*) { return NchwGenerated{0, nullptr}; });
    const int runs = Generation_Run_Count();
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(g), 0);
    GeneratedGroupRule* r = Get_Generation_Rule(g);
    EXPECT_TRUE(r->flags & GENERATION_DONE);
    EXPECT_FALSE(r->flags & GENERATION_FAILED);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv(g, 0), nullptr);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(g), 0);
    EXPECT_EQ(Generation_Run_Count(), runs + 1); // no second run
    EXPECT_FALSE(lgrp_left());
    Nchw_Set_Generation(real);
}

TEST_F(Generation, AFailedRunIsReportedAndNotRepeated) {
    Lastkollektivgruppe* g = add_group(v2, 9, golden_rule());
    // The load-group file cannot be opened: a folder stands in its place.
    std::filesystem::create_directory(dir.path / "LGRP.TMP");
    const int runs = Generation_Run_Count();
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(g), 0);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(g), 0);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv(g, 0), nullptr);
    EXPECT_EQ(Generation_Run_Count(), runs + 1);
    EXPECT_TRUE(Get_Generation_Rule(g)->flags & GENERATION_FAILED);
    Close_Error_List();
    Close_Verification_Error_Files();
    const std::string list = file("VEMONWER.TMP");
    EXPECT_NE(list.find("Nachweis 2: Lastkollektivgruppe 9"), std::string::npos) << list;
    const std::string erf = file("nw.erf");
    EXPECT_NE(erf.find("Nachweis 2: Lastkollektivgruppe 9"), std::string::npos) << erf;
    // Once only, though asked three times.
    EXPECT_EQ(list.find("Lastkollektivgruppe 9"), list.rfind("Lastkollektivgruppe 9"));
    // A group outside the current set fails the same way.
    Nachweis* loose = New_Nachweis(1, 8, 8, "lose", 101, nullptr);
    Lastkollektivgruppe* h = add_group(loose, 10, golden_rule());
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(h), 0);
    EXPECT_TRUE(Get_Generation_Rule(h)->flags & GENERATION_FAILED);
    Free_Nachweis(loose);
}

TEST_F(Generation, CountAndGetThroughTheWrongKindGiveNothing) {
    // A list-kind group asked through the generated kind's record.
    Lastkollektivgruppe* list = Nachweis_New_LkGruppe(v1, 0, 3, 1000003, "Liste", 0, nullptr);
    ASSERT_NE(list, nullptr);
    LkGruppeKind* kind = Get_Generated_LkGruppe_Kind();
    const int runs = Generation_Run_Count();
    EXPECT_EQ(kind->count(list, kind), 0);
    EXPECT_EQ(kind->get(list, 0, kind), nullptr);
    EXPECT_EQ(Generation_Run_Count(), runs);
    EXPECT_EQ(Get_Nwgn_Table(100), kind);
    EXPECT_EQ(Nwfc_Get_Nwgn_Table(0)->mode(nullptr, nullptr), 0x10000001);
    EXPECT_EQ(Get_Nwgn_Table(0)->code, 0);
    EXPECT_EQ(Get_Nwgn_Table(7), nullptr);
}

TEST(GeneratedGroup, ADescriptionBecomesTheRulesSettings) {
    const GenerationFactorRow rows_b[2] = {{{1, 1}, {1, 1, 1.35f, 1}}, {{2, 1}, {1, 0.7f, 1.5f, 0}}};
    const GenerationSelectionRow sel[1] = {{{1, 2, 1, 0}}};
    struct Case {
        int flags, mode, word3, word4;
        int settings[8];
    } cases[] = {
        {0x0, 0x0, 0, 0, {0, 0, 1, 0, 0, 0, 1, 1}},
        {0x1f, 0x8, 2, 1, {3, 1, 0, 1, 1, 1, 0, 0}},
        {0x2, 0x30, 3, 4, {4, 0, 2, 0, 1, 0, 1, 1}},
        {0x8, 0x1, 2, 6, {0, 1, 1, 0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        GeneratedGroupParams p = {c.flags, c.mode, c.word3, c.word4, 0, 2, 0, 3, 4,
                                  nullptr, rows_b, nullptr, 1, sel};
        Lastkollektivgruppe* g = New_Generated_Group_Record(0, 5, 11, "G", &p);
        ASSERT_NE(g, nullptr);
        GeneratedGroupRule* r = Get_Generation_Rule(g);
        ASSERT_NE(r, nullptr);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(r->settings[k], c.settings[k]) << c.flags << " " << k;
        EXPECT_EQ(r->settings_9_10[0], 3);
        EXPECT_EQ(r->settings_9_10[1], 4);
        EXPECT_EQ(r->count_b, 2);
        EXPECT_FLOAT_EQ(r->factors[1].factors[2], 1.5f);
        EXPECT_EQ(r->selection[0].values[1], 2);
        Free_LkGruppe(g);
    }
    Nachweis* v = New_Nachweis(1, 1, 1, "V", 101, nullptr);
    Lastkollektivgruppe* g = New_Generated_Group(v, 0, 6, 12, "H", nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->owner, v);
    EXPECT_EQ(Nachweis_Get_LkGruppe(v, 0), g);
    EXPECT_EQ(Get_Generation_Rule(g)->settings[2], 0); // word 4 of the defaults is -1: bit 0
    EXPECT_EQ(New_Generated_Group(nullptr, 0, 7, 13, "I", nullptr), nullptr);
    Free_Nachweis(v);
}

} // namespace
