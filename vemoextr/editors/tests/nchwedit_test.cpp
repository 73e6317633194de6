#include "vemoextr/editors/nchwedit.h"

#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/annex/nadec0.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwval.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using testutil::All_Of;
using testutil::Stream_Of;

std::string write_block() {
    return nchwtest::Written([](FILE* f) { EXPECT_EQ(Nchw_Write_Nachweise2003(f), 1); });
}

int read_block(const std::string& bytes) { return nchwtest::Read_From(bytes, Read_Nachweise); }

struct Block : ::testing::Test {
    NchwGlobalSettings saved;
    void SetUp() override {
        saved = Nchw_Settings();
        nchwtest::Load_Types();
    }
    void TearDown() override {
        Nchw_Free_All();
        Nchw_Free_Types();
        Set_Nachweis_Def_Name(nullptr);
        Nchw_Settings() = saved;
    }
};

// Writing the block takes the active annex's EN 1990 factors into the editor's Eurocode tables
// first. The active annex's defaults (DIN EN 1990/NA, table NA.A.1.1: ψ0 = 0.7 for
// "Wohn-, Büroräume", γG,sup = 1.35) replace what the tables held; an annex whose ψ0 of that
// category is 0.5 and whose γG,sup is 1.4 reaches the tables the same way.
TEST_F(Block, WritingTakesTheAnnexFactorsFirst) {
    NadEc0Factors* ec0 = Get_NAD_EC0();
    ASSERT_NE(ec0, nullptr);
    const NadEc0Factors kept = *ec0;
    NAD_EC0_Defaults(ec0);
    double* psi0 = Nchw_Val_Table("Eurocode_psi_0:", nullptr);
    double* gsup = Nchw_Val_Table("Eurocode_gamma_sup1_norm:", nullptr);
    ASSERT_NE(psi0, nullptr);
    ASSERT_NE(gsup, nullptr);
    psi0[0] = 0.99, gsup[0] = 9.0;
    write_block();
    EXPECT_DOUBLE_EQ(psi0[0], 0.7);
    EXPECT_DOUBLE_EQ(gsup[0], 1.35);
    ec0->factor[56] = 0.5; // psi0 of the first category
    ec0->factor[0] = 1.4;  // gamma sup of the permanent actions, persistent situation
    write_block();
    EXPECT_DOUBLE_EQ(psi0[0], 0.5);
    EXPECT_DOUBLE_EQ(gsup[0], 1.4);
    *ec0 = kept;
    Nchw_Val_Defaults();
    Nchw_Fixed_Tables_Defaults();
}

TEST_F(Block, GoldenVersion5ReadsAndWritesByteIdentical) {
    std::string golden = nchwtest::Data("nachweise2003_v5.txt");
    int before = plat::Message_Count();
    ASSERT_EQ(read_block(golden), 1);
    EXPECT_EQ(plat::Message_Count() - before, 1); // the verification of an unknown type
    ASSERT_EQ(Nchw_Count(), 3);
    EXPECT_EQ(Nchw_Count_Active(), 2);
    EditorNachweis* n = Nchw_Editor().head;
    ASSERT_NE(n->type, nullptr);
    ASSERT_NE(n->lists[0], nullptr);
    EXPECT_EQ(n->lists[0]->count, 65);
    EXPECT_EQ(n->lists[0]->numbers[64], 65);
    EXPECT_EQ(n->lists[1], nullptr);
    EXPECT_EQ(n->options[1], 2);
    ASSERT_NE(n->extr_head, nullptr);
    EXPECT_EQ(n->extr_head->row_count, 2);
    EXPECT_DOUBLE_EQ(n->extr_head->rows[0].gamma_sup, 1.35);
    ASSERT_NE(n->lkom_head, nullptr);
    EXPECT_EQ(n->lkom_head->owner, n);
    EXPECT_EQ(n->lkom_head->rows[1].load_case, -1);
    EXPECT_DOUBLE_EQ(n->lkom_head->rows[0].factor, 1.35);
    Lkgen_Rule* r = n->rule_head;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->entry_count, 3);
    EXPECT_EQ(r->entries[2].value, 3);
    EXPECT_EQ(r->settings[0], 1);
    EXPECT_EQ(r->settings[6], 1);
    EXPECT_EQ(r->factor_mode, 2);
    EXPECT_EQ(r->action_factor_count, 2);
    EXPECT_DOUBLE_EQ(r->action_factors[1].accompanying, 0.7);
    EXPECT_STREQ(n->annotation, "Decke\nFeld 1");
    EditorNachweis* foreign = n->next;
    EXPECT_EQ(foreign->type, nullptr);
    EXPECT_EQ(foreign->type_id, 999);
    EXPECT_EQ(foreign->lkom_head->s.rule, -1); // kept as read for an unknown type
    EXPECT_EQ(Nchw_Settings().altitude, 1);
    EXPECT_DOUBLE_EQ(Nchw_Settings().concrete[6], 1.4);
    EXPECT_EQ(Nchw_Settings().service_class, 2);
    EXPECT_DOUBLE_EQ(Nchw_Settings().kmod[1], 0.55);
    EXPECT_DOUBLE_EQ(Nchw_Settings().deflection[4], 250);
    EXPECT_EQ(Nchw_Settings().auto_rules, 11);
    EXPECT_EQ(write_block(), golden);
}

TEST_F(Block, UnreadableDefinitionFileKeepsEveryVerification) {
    Nchw_Free_Types();
    Set_Nachweis_Def_Name("gibt-es-nicht.def");
    std::string golden = nchwtest::Data("nachweise2003_v5.txt");
    EXPECT_EQ(read_block(golden), 1);
    EXPECT_EQ(Nchw_Count(), 3);
    EXPECT_EQ(write_block(), golden); // the next save erases nothing
}

TEST_F(Block, OlderVersionsReadWithTheirDefaults) {
    ASSERT_EQ(read_block(nchwtest::Data("nachweise2001.txt")), 1);
    EditorNachweis* n = Nchw_Editor().head;
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->number, 4);
    EXPECT_EQ(n->rule_count, 0);
    EXPECT_EQ(n->tree_state, 2);
    ASSERT_NE(n->extr_head, nullptr);
    const NchwSettings5& s = n->extr_head->s;
    EXPECT_EQ(s.rule, 2);     // the type's combination rules
    EXPECT_EQ(s.rule_std, 2); // its standard rule
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.kind_std, 1);
    EXPECT_EQ(s.ctype, 7);
    EXPECT_EQ(s.ctype_std, 1);
    EXPECT_DOUBLE_EQ(n->lkom_head->rows[0].factor, 0.7 * 1.5);
    EXPECT_DOUBLE_EQ(Nchw_Settings().concrete[6], 1.5); // no earthquake pair: 1.5 and 1.15
    EXPECT_DOUBLE_EQ(Nchw_Settings().concrete[7], 1.15);
    EXPECT_EQ(Nchw_Settings().steel_superposition, 4);

    ASSERT_EQ(read_block(nchwtest::Data("nachweise2003_v3.txt")), 1);
    n = Nchw_Editor().head;
    Lkgen_Rule* r = n->rule_head;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 7);
    EXPECT_EQ(r->settings[5], 0); // setting 6 only from version 4 on
    EXPECT_EQ(r->settings[7], 1);
    EXPECT_EQ(r->entries[0].grouping, 2);
    EXPECT_EQ(n->annotation, nullptr);
}

TEST_F(Block, NewerVersionWarnsOnce) {
    std::string s = nchwtest::Data("nachweise2003_v5.txt");
    s.replace(s.find("\n5\n"), 3, "\n6\n");
    int before = plat::Message_Count();
    ASSERT_EQ(read_block(s), 1);
    EXPECT_EQ(plat::Message_Count() - before, 2); // the version, the unknown type
    EXPECT_EQ(Nchw_Count(), 3);
}

TEST_F(Block, NoBlockLeavesTheEditorEmptyWithoutMessage) {
    int before = plat::Message_Count();
    EXPECT_EQ(read_block("EINWIRK-2003 7\n"), 0);
    EXPECT_EQ(Nchw_Count(), 0);
    EXPECT_EQ(plat::Message_Count(), before);
}

TEST_F(Block, EveryTruncationIsReportedOnceAndNeverCrashes) {
    std::string golden = nchwtest::Data("nachweise2003_v5.txt");
    size_t trailer = golden.find("Snow:");
    ASSERT_NE(trailer, std::string::npos);
    ASSERT_NE(golden.find("\n5\n"), std::string::npos);
    size_t key_end = golden.find("\n5\n") + 2;
    for (size_t cut = key_end; cut + 1 < trailer; cut++) {
        testing::internal::CaptureStdout();
        int before = plat::Message_Count();
        int r = read_block(golden.substr(0, cut));
        int shown = plat::Message_Count() - before;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, 0) << cut;
        EXPECT_GE(shown, 1) << cut; // the break (the unknown type is not reached)
        EXPECT_LE(shown, 1) << cut;
        EXPECT_LE(Nchw_Count(), 3) << cut;
    }
}

TEST_F(Block, NegativeAndOversizedCountsAreRefused) {
    std::string golden = nchwtest::Data("nachweise2003_v5.txt");
    struct Case {
        const char* what;
        const char* from;
        const char* to;
    } cases[] = {
        {"list", "    65 1 2", "    -5 1 2"},
        {"options", "     4 1 2 0 0", "    -4 1 2 0 0"},
        {"rows", "     1 2 2 2 2 0 0", "     1 -2 2 2 2 0 0"},
        {"huge", "    65 1 2", "2000000000 1 2"},
    };
    for (const Case& c : cases) {
        std::string s = golden;
        size_t at = s.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        s.replace(at, std::strlen(c.from), c.to);
        int before = plat::Message_Count();
        EXPECT_EQ(read_block(s), 0) << c.what;
        EXPECT_EQ(plat::Message_Count() - before, 1) << c.what;
    }
}

TEST_F(Block, ArgsRecord) {
    NchwSheetRecord a{3, {1, 2, -1, 4}, {-1, -1, -1, -1}, nullptr};
    FILE* f = std::tmpfile();
    ASSERT_EQ(Nchw_Write_Args(f, &a), 1);
    EXPECT_EQ(All_Of(f), "\nNACHWEISE-ARGS 0\n3\n1 2 -1 4\n-1 -1 -1 -1\n");
    NchwSheetRecord* back = Nchw_Read_Args(f);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->selected[3], 4);
    EXPECT_EQ(back->type_filter, nullptr);
    std::free(back);
    FILE* g = Stream_Of("\nNACHWEISE-ARGS 0\n3\n1 2 -1\n-1 -1 -1 -1\n");
    // The fourth number of the second line is missing: the next line's first number takes its
    // place and the last one is missing.
    EXPECT_EQ(Nchw_Read_Args(g), nullptr);
    std::fclose(g);
}

TEST_F(Block, RecordsAndFrees) {
    EditorNachweis* n = Nchw_New_Record();
    EditorExtremierung* a = Nchw_Append_Extremierung(n);
    EditorExtremierung* b = Nchw_Prepend_Extremierung(n);
    EXPECT_EQ(n->extr_head, b);
    EXPECT_EQ(n->extr_tail, a);
    EditorLastkollektiv* c = Nchw_New_Sub_Record(n);
    c->owner = n;
    Lkgen_Rule* r1 = Nchw_New_Generation_Rule(n);
    Lkgen_Rule* r2 = Nchw_New_Generation_Rule(n);
    r1->number = 1;
    r2->number = 3;
    EXPECT_EQ(r2->work_flags[1], 1);
    EXPECT_EQ(Nchw_Max_Rule_Number(n), 3);
    Nchw_Free_Rule(r2);
    EXPECT_EQ(n->rule_count, 1);
    EXPECT_EQ(n->rule_tail, r1);
    Nchw_Free_Item(c);
    EXPECT_EQ(n->lkom_head, nullptr);
    EXPECT_EQ(n->lkom_count, 0);
    EXPECT_EQ(Nchw_Item_Index(n), 0);
    Nchw_Free_All();
    EXPECT_EQ(Nchw_Count(), 0);
}

} // namespace
