#include "vemoextr/loads/vemonchw.h"

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/kwnttmp.h"
#include "vemoextr/results/nwgnvemo.h"
#include "vemoextr/results/nwfckind.h"
#include "vemoextr/results/nchwdata.h"
#include "workfile.h"

#include "qrnlib/tests/stream_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nchwtest::Data;
using nchwtest::Read_From;
using nchwtest::Written;

std::string write_einwirk() {
    return Written([](FILE* f) { EXPECT_EQ(Write_Einwirk_2003(f), 1); });
}

int read_einwirk(const std::string& bytes) { return Read_From(bytes, Read_Einwirk_2003); }

// Reads a block and answers what was printed on standard output.
std::string read_einwirk_output(const std::string& bytes, int* result) {
    testing::internal::CaptureStdout();
    *result = read_einwirk(bytes);
    return testing::internal::GetCapturedStdout();
}

Lastmodell* model() { return Lastmodell_Get_Current(); }

Einwirkung* action_at(int i) { return Lastmodell_Get_Einwirkung(model(), i); }

Lastfall* case_at(int a, int k) { return Einwirkung_Get_Lastfall(action_at(a), k); }

std::string name(const QRNParamHeader& h) { return h.name ? h.name : ""; }

struct EinwirkSection : ::testing::Test {
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        Free_Nachweisset(Nachweisset_Set_Current(nullptr));
        Free_Lastmodell(Lastmodell_Set_Current(nullptr));
        Set_Einwirkung_Code_Family(0);
        Nchw_Set_Option_Word(0);
        Einw_Free_Lists();
    }

    // A model without keys: G (permanent, one load case in a folder with a child folder),
    // Q (variable, two load cases, one of bridge kind 32) and the imperfections 3 and 7.
    static void build_unkeyed_model() {
        Lastmodell* m = Lastmodell_New();
        Lastmodell_Set_Current(m);
        Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 0, "Eigengewicht", 0, nullptr);
        Lastfallgruppe* outer =
            Einwirkung_New_Lastfallgruppe(g, 30, 4, 1, 0, "aussen", 0, nullptr, nullptr);
        Lastfallgruppe* inner =
            Einwirkung_New_Lastfallgruppe(g, 1, 0, 2, 0, "innen", 0, nullptr, outer);
        Einwirkung_New_Lastfall(g, 1, 1, 0, "LF G", 0, nullptr, inner);
        Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 3, 2, 2, 0, "Nutzlast", 0, nullptr);
        q->flags |= EINW_VIBRATION;
        q->duration = 3 | 0x1000000;
        Einwirkung_New_Lastfall(q, 1, 2, 0, "LF Q1", 0, nullptr, nullptr);
        Einwirkung_New_Lastfall(q, 32, 3, 0, "LF Q2", 0, nullptr, nullptr);
        Einwirkung* imp = Lastmodell_New_Einwirkung(m, 1, 0, 0, 9999999, 9999999,
                                                    "Imperfektionen", 0, nullptr);
        imp->flags |= EINW_IMPERFECTIONS;
        Einwirkung_New_Lastfall(imp, 1, Make_Internal_Number(3), 0, "Imp 3", 0, nullptr,
                                nullptr);
        Lastfall* i7 = Einwirkung_New_Lastfall(imp, 1, Make_Internal_Number(7), 0, "Imp 7", 0,
                                               nullptr, nullptr);
        QRNValueBlock b;
        ASSERT_EQ(Imperfection_Values_Init(&b), 1);
        ASSERT_EQ(Imperfection_Values_Resize(&b, 2), 1);
        b.ints[5] = 11, b.ints[6] = 12, b.reals[2] = 0.25, b.reals[3] = -0.5;
        ASSERT_EQ(Lastfall_Set_Imperfection_Values(i7, &b), 1);
        Imperfection_Values_Free(&b);
    }
};

TEST_F(EinwirkSection, WritingAssignsKeysAndAReadMatchesEveryRecord) {
    build_unkeyed_model();
    std::string block = write_einwirk();
    EXPECT_EQ(action_at(0)->header.flags, 1);
    EXPECT_EQ(action_at(1)->header.flags, 2);
    EXPECT_EQ(case_at(0, 0)->header.flags, 1);
    EXPECT_EQ(case_at(1, 0)->header.flags, 2);
    EXPECT_EQ(case_at(1, 1)->header.flags, 3);
    EXPECT_EQ(case_at(2, 0)->header.flags, 50001);
    EXPECT_EQ(case_at(2, 1)->header.flags, 50002);
    // Counts: two actions (highest key 0 + 2 unkeyed), three load cases, two imperfections
    // (highest index 0 + 2 unkeyed), two folders.
    EXPECT_NE(block.find("\nEINWIRK-2003 7\n 2 2 3 3 2 2 2 0\n"), std::string::npos) << block;
    EXPECT_NE(block.find(" 2 2 3 2 1 3 1 2 \xaeNutzlast\xaf\n"), std::string::npos) << block;
    EXPECT_NE(block.find(" 1 4 0 0 0 0 2 \xae" "aussen\xaf\n 0 0 0 0 1 0 2 \xaeinnen\xaf\n"),
              std::string::npos)
        << block;
    EXPECT_NE(block.find(" 1 1 1 1 0 2 \xaeLF G\xaf\n"), std::string::npos) << block;
    EXPECT_NE(block.find(" 3 3 2 3 1 0 \xaeLF Q2\xaf\n"), std::string::npos) << block;
    EXPECT_NE(block.find(" 1 3 1 0 0 0 0.0 0.0 \xaeImp 3\xaf\n"), std::string::npos) << block;
    EXPECT_NE(block.find(" 2 7 2 2 1 1 0.100000 2.500000 \xaeImp 7\xaf\n 11 0.250000\n"
                         " 12 -0.500000\n -1\n"),
              std::string::npos)
        << block;

    std::vector<void*> before;
    for (int a = 0; a < 3; a++) {
        before.push_back(action_at(a));
        for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action_at(a)); k++)
            before.push_back(case_at(a, k));
    }
    ASSERT_EQ(read_einwirk(block), 1);
    std::vector<void*> after;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model()); a++) {
        after.push_back(action_at(a));
        for (int k = 0; k < Einwirkung_Get_Lastfall_Count(action_at(a)); k++)
            after.push_back(case_at(a, k));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(write_einwirk(), block);
}

TEST_F(EinwirkSection, ImperfectionIndexAndNumberMapToInternalKeysAndBack) {
    std::string block = "\nEINWIRK-2003 7\n 0 0 0 0 1 3 0 5\n -1\n -1\n -1\n"
                        " 3 7 2 1 4 5 0.2 1.5 \xaeImp\xaf\n 9 0.75\n -1\n -1\n -1\n";
    ASSERT_EQ(read_einwirk(block), 1);
    EXPECT_EQ(Einwirkung_Code_Family(), 5);
    ASSERT_EQ(Lastmodell_Get_Einwirkung_Count(model()), 1);
    Einwirkung* holder = action_at(0);
    EXPECT_EQ(holder->header.id, 9999999);
    EXPECT_EQ(holder->header.flags, 9999999);
    EXPECT_EQ(name(holder->header), "Imperfektionen");
    EXPECT_TRUE(holder->flags & EINW_IMPERFECTIONS);
    Lastfall* l = case_at(0, 0);
    EXPECT_EQ(l->header.flags, 50003);
    EXPECT_EQ(l->header.id, 50007);
    ASSERT_EQ(l->value_mode, 2);
    ASSERT_NE(l->values, nullptr);
    EXPECT_EQ(l->values->n_int, 6);
    EXPECT_EQ(l->values->ints[0], 1);
    EXPECT_EQ(l->values->ints[1], 4);
    EXPECT_EQ(l->values->ints[2], 5);
    EXPECT_EQ(l->values->ints[5], 9);
    EXPECT_DOUBLE_EQ(l->values->reals[0], 0.2);
    EXPECT_DOUBLE_EQ(l->values->reals[2], 0.75);
    std::string back = write_einwirk();
    EXPECT_NE(back.find(" 3 7 2 1 4 5 0.200000 1.500000 \xaeImp\xaf\n 9 0.750000\n"),
              std::string::npos)
        << back;
}

TEST_F(EinwirkSection, ReadingTwiceKeepsTheRecordsAndSortsByNumber) {
    // Actions in the block out of number order; the purge sorts them and their load cases.
    std::string block = "\nEINWIRK-2003 7\n 2 8 3 9 1 1 1 0\n"
                        " 8 5 2 1 0 0 0 2 \xaeQ\xaf\n"
                        " 4 2 1 1 0 0 0 2 \xaeG\xaf\n -1\n"
                        " 1 0 0 0 0 0 2 \xae" "alt\xaf\n -1\n"
                        " 9 12 1 1 0 1 \xaeQ12\xaf\n"
                        " 7 11 2 4 0 0 \xaeQ11\xaf\n"
                        " 5 3 1 1 1 0 \xaeG3\xaf\n -1\n"
                        " 1 1 1 0 0 0 0.0 0.0 \xaeI1\xaf\n -1\n -1\n -1\n";
    ASSERT_EQ(read_einwirk(block), 1);
    ASSERT_EQ(Lastmodell_Get_Einwirkung_Count(model()), 3);
    Einwirkung* g = action_at(0);
    Einwirkung* q = action_at(1);
    EXPECT_EQ(name(g->header), "G");
    EXPECT_EQ(g->header.type, 0);
    EXPECT_EQ(name(q->header), "Q");
    EXPECT_EQ(q->header.type, 1);
    EXPECT_EQ(action_at(2)->header.id, 9999999); // behind the ordinary actions
    ASSERT_EQ(Einwirkung_Get_Lastfall_Count(q), 2);
    Lastfall* q11 = case_at(1, 0);
    Lastfall* q12 = case_at(1, 1);
    EXPECT_EQ(q11->header.id, 11);
    EXPECT_EQ(q11->header.type, 33);
    EXPECT_EQ(q12->folder, Einwirkung_Get_Lastfallgruppe(q, 0));
    EXPECT_EQ(q12->folder->header.type, 30);
    Lastfallgruppe* folder = q12->folder;
    Lastfall* i1 = case_at(2, 0);

    ASSERT_EQ(read_einwirk(block), 1);
    EXPECT_EQ(action_at(0), g);
    EXPECT_EQ(action_at(1), q);
    EXPECT_EQ(case_at(1, 0), q11);
    EXPECT_EQ(case_at(1, 1), q12);
    EXPECT_EQ(case_at(2, 0), i1);
    ASSERT_NE(q12->folder, nullptr); // built anew
    EXPECT_EQ(q12->folder, Einwirkung_Get_Lastfallgruppe(q, 0));
    (void)folder;
}

TEST_F(EinwirkSection, UnnamedRecordsGoAfterTheVerificationSetDroppedTheirRows) {
    build_unkeyed_model();
    write_einwirk(); // keys 1, 2 / 1, 2, 3
    Einwirkung* q = action_at(1);
    Lastfall* q1 = case_at(1, 0);
    Lastfall* g1 = case_at(0, 0);
    Nachweisset* set = New_Nachweisset();
    Nachweisset_Set_Current(set);
    Nachweis* v = Nachweisset_New_Nachweis(set, 3, 1, 1, "N", 0, nullptr);
    Extremierung* by_action = Nachweis_New_Extremierung(v, 1, 1, 1, "A");
    Extremierung_Add_Row(by_action, NCHW_ROW_ACTION, q, 0, 1.5, 0.7, 1);
    Extremierung_Add_Row(by_action, NCHW_ROW_ACTION, action_at(0), 1, 1.35, 1, 1);
    Extremierung* by_case = Nachweis_New_Extremierung(v, 2, 2, 2, "L");
    Extremierung_Add_Row(by_case, NCHW_ROW_LOAD_CASE, q1, 0, 1.5, 0.7, 1);
    Extremierung_Add_Row(by_case, NCHW_ROW_LOAD_CASE, g1, 1, 1.35, 1, 1);
    Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, 1, 1000001, "K");
    Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, q1, 1.5, 1);

    // The block names G with its load case only, and no imperfections.
    std::string block = "\nEINWIRK-2003 7\n 1 1 1 1 0 0 0 0\n"
                        " 1 1 1 1 0 0 0 2 \xaeG\xaf\n -1\n -1\n"
                        " 1 1 1 1 0 0 \xaeLF G\xaf\n -1\n -1\n -1\n -1\n";
    ASSERT_EQ(read_einwirk(block), 1);
    ASSERT_EQ(Lastmodell_Get_Einwirkung_Count(model()), 1);
    EXPECT_EQ(case_at(0, 0), g1);
    EXPECT_EQ(g1->folder, nullptr);
    ASSERT_EQ(List_Count(by_action->rows), 1);
    EXPECT_EQ(static_cast<ExtremierungRow*>(List_Get(by_action->rows, 0))->object, action_at(0));
    ASSERT_EQ(List_Count(by_case->rows), 1);
    EXPECT_EQ(static_cast<ExtremierungRow*>(List_Get(by_case->rows, 0))->object, g1);
    EXPECT_EQ(List_Count(c->rows), 0);
}

TEST_F(EinwirkSection, ALoadCaseMovingToAnotherActionKeepsItsIdentity) {
    build_unkeyed_model();
    std::string block = write_einwirk();
    Lastfall* q2 = case_at(1, 1);
    // LF Q2 (key 3) now belongs to the first action.
    std::string moved = block;
    size_t at = moved.find(" 3 3 2 3 1 0 ");
    ASSERT_NE(at, std::string::npos);
    moved.replace(at, 13, " 3 3 2 3 0 0 ");
    ASSERT_EQ(read_einwirk(moved), 1);
    ASSERT_EQ(Einwirkung_Get_Lastfall_Count(action_at(0)), 2);
    ASSERT_EQ(Einwirkung_Get_Lastfall_Count(action_at(1)), 1);
    EXPECT_EQ(case_at(0, 1), q2);
    EXPECT_EQ(q2->action, action_at(0));
    EXPECT_EQ(q2->header.type, 32);
}

TEST_F(EinwirkSection, Version3BlockReadsFourIntegersPerActionAndOneIgnored) {
    std::string block = "\nEINWIRK-2003 3\n 1 1 1 1 0 0 0 2\n"
                        " 1 4 2 6 99 \xaeQ\xaf\n -1\n -1\n"
                        " 1 1 2 1 0 0 \xaeLF\xaf\n -1\n -1\n"
                        " 1 \xaeGruppe, nur ab Version 7 gelesen\xaf\n";
    ASSERT_EQ(read_einwirk(block), 1);
    Einwirkung* q = action_at(0);
    EXPECT_EQ(q->header.id, 4);
    EXPECT_EQ(q->category, 2);
    EXPECT_EQ(q->subcategory, 6);
    EXPECT_EQ(q->flags & EINW_VIBRATION, 0);
    EXPECT_EQ(q->duration, 0);
    EXPECT_EQ(case_at(0, 0)->header.type, 30);
    EXPECT_EQ(Einwirkung_Code_Family(), 2);
}

TEST_F(EinwirkSection, ActionLineFormsOfEveryVersion) {
    struct Case {
        int version;
        const char* line;
        int vibration, duration;
    } cases[] = {
        {4, " 1 4 2 6 1 77", EINW_VIBRATION, 0},
        {5, " 1 4 2 6 1 3 77", EINW_VIBRATION, 3},
        {6, " 1 4 2 6 1 3 1 2", EINW_VIBRATION, 3 | 0x1000000},
        {7, " 1 4 2 6 0 5 0 2", 0, 5},
    };
    for (const Case& c : cases) {
        EinwirkSection::clear();
        std::string block = "\nEINWIRK-2003 " + std::to_string(c.version) +
                            "\n 1 1 0 0 0 0 0 0\n" + c.line + " \xaeQ\xaf\n -1\n -1\n -1\n -1\n" +
                            (c.version > 6 ? " -1\n -1\n" : "");
        ASSERT_EQ(read_einwirk(block), 1) << c.version;
        EXPECT_EQ(action_at(0)->flags & EINW_VIBRATION, c.vibration) << c.version;
        EXPECT_EQ(action_at(0)->duration, c.duration) << c.version;
        EXPECT_EQ(action_at(0)->subcategory, 6) << c.version;
    }
}

TEST_F(EinwirkSection, CodeTablesOfFoldersAndLoadCases) {
    std::string block = "\nEINWIRK-2003 7\n 1 1 5 5 0 0 4 0\n"
                        " 1 1 2 1 0 0 0 2 \xaeQ\xaf\n -1\n"
                        " 0 0 0 0 0 0 2 \xae" "a\xaf\n 1 0 0 0 0 0 2 \xae" "b\xaf\n"
                        " 2 0 0 0 0 0 2 \xae" "c\xaf\n 999 0 0 0 0 0 2 \xae" "d\xaf\n -1\n"
                        " 1 1 2 26 0 0 \xae" "a\xaf\n 2 2 999 5 0 0 \xae" "b\xaf\n"
                        " 3 3 1 9 0 0 \xae" "c\xaf\n 4 4 7 1 0 0 \xae" "skipped\xaf\n"
                        " 5 5 2 1 0 0 \xae" "e\xaf\n -1\n -1\n -1\n -1\n";
    ASSERT_EQ(read_einwirk(block), 1);
    Einwirkung* q = action_at(0);
    const int folder_types[] = {1, 30, 1000, 0};
    ASSERT_EQ(Einwirkung_Get_Lastfallgruppe_Count(q), 4);
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(Einwirkung_Get_Lastfallgruppe(q, k)->header.type, folder_types[k]) << k;
    ASSERT_EQ(Einwirkung_Get_Lastfall_Count(q), 4);
    const int types[] = {55, 0, 1, 30};
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(case_at(0, k)->header.type, types[k]) << k;
    // Written back: 55 → 2/26, 0 → 999/1, 1 → 1/1, 30 → 2/1, folder 0 → 0.
    std::string back = write_einwirk();
    EXPECT_NE(back.find(" 1 1 2 26 0 0 \xae" "a\xaf\n 2 2 999 1 0 0 \xae" "b\xaf\n"
                        " 3 3 1 1 0 0 \xae" "c\xaf\n 5 5 2 1 0 0 \xae" "e\xaf\n"),
              std::string::npos)
        << back;
    EXPECT_NE(back.find(" 0 0 0 0 0 0 2 \xae" "a\xaf\n 1 0 0 0 0 0 2 \xae" "b\xaf\n"
                        " 2 0 0 0 0 0 2 \xae" "c\xaf\n 0 0 0 0 0 0 2 \xae" "d\xaf\n"),
              std::string::npos)
        << back;
}

TEST_F(EinwirkSection, TextsOfAllFourObjectClassesRoundTrip) {
    build_unkeyed_model();
    char* t1 = strdup("zur Einwirkung\nzweite Zeile");
    char* t2 = strdup("zum Ordner");
    char* t3 = strdup("zum Lastfall");
    char* t4 = strdup("zur Imperfektion");
    QRNParam_Set_Text(t1, &action_at(1)->header);
    QRNParam_Set_Text(t2, &Einwirkung_Get_Lastfallgruppe(action_at(0), 1)->header);
    QRNParam_Set_Text(t3, &case_at(1, 1)->header);
    QRNParam_Set_Text(t4, &case_at(2, 1)->header);
    std::string block = write_einwirk();
    EXPECT_NE(block.find(" 1 1 TXB"), std::string::npos);
    EXPECT_NE(block.find(" 2 1 TXB"), std::string::npos);
    EXPECT_NE(block.find(" 3 2 TXB"), std::string::npos);
    EXPECT_NE(block.find(" 4 1 TXB"), std::string::npos);

    EinwirkSection::clear();
    ASSERT_EQ(read_einwirk(block), 1); // into a new model
    ASSERT_NE(action_at(1)->header.text, nullptr);
    EXPECT_STREQ(action_at(1)->header.text, "zur Einwirkung\nzweite Zeile");
    EXPECT_STREQ(Einwirkung_Get_Lastfallgruppe(action_at(0), 1)->header.text, "zum Ordner");
    EXPECT_STREQ(case_at(1, 1)->header.text, "zum Lastfall");
    EXPECT_STREQ(case_at(2, 1)->header.text, "zur Imperfektion");
    EXPECT_EQ(action_at(0)->header.text, nullptr);
    EXPECT_EQ(write_einwirk(), block);
}

// The writer's own block, whose ten group lines carry empty names, reads back whole: the
// texts behind the group names are taken over.
TEST_F(EinwirkSection, EmptyGroupNamesOfTheWritersOwnBlockRead) {
    build_unkeyed_model();
    char* text = strdup("Text");
    QRNParam_Set_Text(text, &case_at(0, 0)->header);
    std::string block = write_einwirk();
    EXPECT_NE(block.find(" -1\n 0 \xae\xaf\n 1 \xae\xaf\n"), std::string::npos);
    EinwirkSection::clear();
    ASSERT_EQ(read_einwirk(block), 1);
    EXPECT_STREQ(case_at(0, 0)->header.text, "Text");
}

// Any break of the block leaves the model as it was: nothing removed, nothing renamed.
TEST_F(EinwirkSection, ABlockThatBreaksOffLeavesTheModelUnchanged) {
    build_unkeyed_model();
    char* text = strdup("bleibt");
    QRNParam_Set_Text(text, &case_at(1, 0)->header);
    const std::string good = write_einwirk();
    const std::string before = good;
    Lastfall* q1 = case_at(1, 0);
    struct Case {
        const char* what;
        std::string block;
        const char* message;
    } cases[] = {
        {"no keyword", "\nEINWIRK-2002 7\n 0 0 0 0 0 0 0 0\n", "kein Block"},
        {"version 2", "\nEINWIRK-2003 2\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n", "Version 2"},
        {"version 8", "\nEINWIRK-2003 8\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n", "Version 8"},
        {"short count line", "\nEINWIRK-2003 7\n 0 0 0 0 0\n", "Kopfzeile"},
        {"short action line", "\nEINWIRK-2003 7\n 1 1 0 0 0 0 0 0\n 1 1 2 1 \xaeQ\xaf\n",
         "Einwirkung 1"},
        {"unclosed name", "\nEINWIRK-2003 7\n 1 1 0 0 0 0 0 0\n 1 1 2 1 0 0 0 2 \xaeQ\n",
         "Einwirkung 1"},
        {"missing end of actions",
         "\nEINWIRK-2003 7\n 1 1 0 0 0 0 0 0\n 1 1 2 1 0 0 0 2 \xaeQ\xaf\n 7\n",
         "Ende der Einwirkungen"},
        {"folder of a missing action",
         "\nEINWIRK-2003 7\n 0 0 0 0 0 0 1 0\n -1\n 0 0 0 0 0 3 2 \xae" "f\xaf\n -1\n",
         "Lastfallordner 1"},
        {"short load-case line", "\nEINWIRK-2003 7\n 0 0 1 1 0 0 0 0\n -1\n -1\n 1 1 1\n",
         "Lastfall 1"},
        {"missing point line",
         "\nEINWIRK-2003 7\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n"
         " 1 1 2 2 1 1 0.1 2.5 \xaeI\xaf\n 3 0.5\n -1\n",
         "Imperfektion 1"},
        {"group name missing",
         "\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n 3\n -1\n", "Gruppenname 1"},
        {"text cut", std::string(good, 0, good.rfind("TXB") + 5), "Text 1"},
    };
    for (const Case& c : cases) {
        int result = -1;
        std::string out = read_einwirk_output(c.block, &result);
        EXPECT_EQ(result, 0) << c.what;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ": " << out;
        EXPECT_NE(out.find("das Lastmodell bleibt unver\x84ndert"), std::string::npos)
            << c.what;
        ASSERT_EQ(Lastmodell_Get_Einwirkung_Count(model()), 3) << c.what;
        EXPECT_EQ(case_at(1, 0), q1) << c.what;
        EXPECT_EQ(write_einwirk(), before) << c.what;
    }
    EXPECT_EQ(Read_Einwirk_2003(nullptr), 0);
}

// The actions editor reads what the writer writes and writes it back; the reader takes the
// editor's block and gives the same model.
TEST_F(EinwirkSection, TheActionsEditorReadsAndRewritesTheBlock) {
    build_unkeyed_model();
    action_at(1)->duration = 3; // the editor works out automatic classes anew
    char* text = strdup("Kommentar");
    QRNParam_Set_Text(text, &Einwirkung_Get_Lastfallgruppe(action_at(0), 0)->header);
    const std::string ours = write_einwirk();
    ASSERT_EQ(Read_From(ours, Read_Einwirkungen_from_Input_File), 1);
    EXPECT_EQ(Einw_Actions().count, 2);
    EXPECT_EQ(Einw_Lastfaelle().count, 3);
    EXPECT_EQ(Einw_Imperfektionen().count, 2);
    const std::string editors = Written([](FILE* f) { Einw_Write_Einwirk2003(f); });
    Einw_Free_Lists();

    Lastfall* q2 = case_at(1, 1);
    Lastfall* i7 = case_at(2, 1);
    ASSERT_EQ(read_einwirk(editors), 1) << editors;
    EXPECT_EQ(case_at(1, 1), q2);
    EXPECT_EQ(case_at(2, 1), i7);
    EXPECT_EQ(write_einwirk(), ours);
}

TEST_F(EinwirkSection, TheEditorsGoldenBlockReads) {
    ASSERT_EQ(read_einwirk(Data("einwirk2003_v7.txt")), 1);
    ASSERT_EQ(Lastmodell_Get_Einwirkung_Count(model()), 4);
    Einwirkung* nutz = action_at(1);
    EXPECT_EQ(name(nutz->header), "Nutzlast B\x81ro");
    EXPECT_EQ(nutz->duration, 2 | 0x1000000);
    ASSERT_EQ(Einwirkung_Get_Lastfallgruppe_Count(nutz), 2);
    Lastfallgruppe* outer = Einwirkung_Get_Lastfallgruppe(nutz, 0);
    Lastfallgruppe* inner = Einwirkung_Get_Lastfallgruppe(nutz, 1);
    EXPECT_EQ(outer->header.type, 30);
    EXPECT_EQ(inner->parent, outer);
    EXPECT_EQ(case_at(1, 1)->folder, inner);
    EXPECT_EQ(case_at(2, 0)->header.type, 32);
    EXPECT_STREQ(action_at(0)->header.text, "Zeile 1\nEnde");
    EXPECT_STREQ(case_at(2, 0)->header.text, "frei");
    Lastfall* imp = case_at(3, 0);
    EXPECT_EQ(imp->header.flags, 50002);
    EXPECT_EQ(imp->header.id, 50001);
    ASSERT_EQ(imp->value_mode, 2);
    EXPECT_EQ(imp->values->ints[5], 1);
    EXPECT_DOUBLE_EQ(imp->values->reals[3], 0.5);
}

TEST_F(EinwirkSection, ImperfectionValueBlocks) {
    QRNValueBlock b;
    ASSERT_EQ(Imperfection_Values_Init(&b), 1);
    ASSERT_EQ(b.n_int, 5);
    ASSERT_EQ(b.n_real, 2);
    const int start[] = {0, 1, 1, 5, 2};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(b.ints[i], start[i]);
    EXPECT_DOUBLE_EQ(b.reals[0], 0.1);
    EXPECT_DOUBLE_EQ(b.reals[1], 2.5);
    b.reals[0] = 9;
    ASSERT_EQ(Imperfection_Values_Resize(&b, 3), 1);
    EXPECT_EQ(b.n_int, 8);
    EXPECT_EQ(b.n_real, 5);
    EXPECT_EQ(b.ints[0], 3);
    EXPECT_DOUBLE_EQ(b.reals[0], 0.1);
    EXPECT_EQ(b.ints[7], 0);
    ASSERT_EQ(Imperfection_Values_Resize(&b, -4), 1);
    EXPECT_EQ(b.n_int, 5);
    EXPECT_EQ(b.ints[0], 0);
    Imperfection_Values_Free(&b);
    EXPECT_EQ(Imperfection_Values_Init(nullptr), 0);
    EXPECT_EQ(Imperfection_Values_Resize(nullptr, 2), 0);
}

// ---- NACHWEISE-2003 ----

std::string write_nachweise() {
    return Written([](FILE* f) { EXPECT_EQ(Write_Nachweise_2003(f), 1); });
}

int read_nachweise_output(const std::string& bytes, std::string* out) {
    testing::internal::CaptureStdout();
    int r = Read_From(bytes, Read_Nachweise_2003);
    *out = testing::internal::GetCapturedStdout();
    return r;
}

Nachweisset* set() { return Nachweisset_Get_Current(); }

struct NachweiseSection : EinwirkSection {
    Einwirkung* g = nullptr;
    Einwirkung* q = nullptr;
    Lastfall *g1 = nullptr, *q2 = nullptr, *q3 = nullptr, *imp1 = nullptr, *imp3 = nullptr;

    // G (action 1: load case 1), Q (action 2, category 6: load cases 2 and 3), imperfections
    // 1 and 3.
    void SetUp() override {
        EinwirkSection::SetUp();
        Lastmodell* m = Lastmodell_New();
        Lastmodell_Set_Current(m);
        g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
        q = Lastmodell_New_Einwirkung(m, 1, 6, 1, 2, 2, "Q", 0, nullptr);
        g1 = Einwirkung_New_Lastfall(g, 1, 1, 1, "LF 1", 0, nullptr, nullptr);
        q2 = Einwirkung_New_Lastfall(q, 1, 2, 2, "LF 2", 0, nullptr, nullptr);
        q3 = Einwirkung_New_Lastfall(q, 1, 3, 3, "LF 3", 0, nullptr, nullptr);
        Einwirkung* holder = Lastmodell_New_Einwirkung(m, 1, 0, 0, 9999999, 9999999,
                                                       "Imperfektionen", 0, nullptr);
        holder->flags |= EINW_IMPERFECTIONS;
        imp1 = Einwirkung_New_Lastfall(holder, 1, Make_Internal_Number(1), 50001, "I1", 0,
                                       nullptr, nullptr);
        imp3 = Einwirkung_New_Lastfall(holder, 1, Make_Internal_Number(3), 50002, "I3", 0,
                                       nullptr, nullptr);
    }

    // A set of two verifications: the first with a load-case rule (leading only), an action
    // rule (block flag), a collective with the imperfection 3, a generated table and a text;
    // the second switched off.
    Nachweisset* build_set() {
        Nachweisset* s = New_Nachweisset();
        Nachweisset_Set_Current(s);
        Nachweis* v = Nachweisset_New_Nachweis(s, 7, 4, 1, "Biegung", 101, nullptr);
        Extremierung* by_cases =
            Nachweis_New_Extremierung(v, NCHW_ROW_LOAD_CASE | NCHW_LEADING_ONLY, 1, 1, "LF");
        Extremierung_Add_Row(by_cases, NCHW_ROW_LOAD_CASE, g1, 1.0, 1.35, 1.0, 1.0);
        Extremierung_Add_Row(by_cases, NCHW_ROW_LOAD_CASE, q2, 0.0, 1.5, 0.7, 1.0);
        Extremierung* by_actions =
            Nachweis_New_Extremierung(v, NCHW_ROW_ACTION | NCHW_BLOCK_FLAG, 2, 2, "EW");
        Extremierung_Add_Row(by_actions, NCHW_ROW_ACTION, q, 0.0, 1.5, 0.6, 1.0);
        Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, 1, 1000001, "K");
        Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, g1, 1.35, 1.0);
        Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, imp3, 1.0, 0.5);
        GeneratedGroupRule* r = New_Generation_Rule(2, 1, 2, 1);
        r->generated_count = 6;
        const int settings[8] = {1, 0, 0, 0, 1, 1, 1, 0};
        std::memcpy(r->settings, settings, sizeof settings);
        r->selection[0] = {{1, 2, 1, 0}};
        r->selection[1] = {{2, 1, 3, 1}};
        r->settings_9_10[0] = 2;
        for (int k = 0; k < 4; k++)
            r->factors[k] = {{k + 1, 1}, {1.0f, 0.7f, 1.5f, 0.123456f * static_cast<float>(k)}};
        Lastkollektivgruppe* t = Nachweis_New_LkGruppe(v, 0, 5, 1000002, "Tabelle",
                                                       GENERATED_GROUP_KIND, r);
        EXPECT_NE(t, nullptr);
        QRNParam_Set_Text(strdup("Decke\nFeld 1"), &v->header);
        Nachweisset_New_Nachweis(s, NCHW_INACTIVE | 1, 9, 2, "aus", 43, nullptr);
        return s;
    }
};

// The generated-table kind is what the host's table gives for code 100 while the set is built
// by hand; the reader installs it for its read by itself.
const NchwOps* install_table_kind() {
    static const NchwOps ops = {nullptr, nullptr, [](int code) -> LkGruppeKind* {
                                    return code == GENERATED_GROUP_KIND
                                               ? Get_Generated_LkGruppe_Kind()
                                               : Get_Default_LkGruppe_Kind();
                                }};
    return Set_NchwOps(&ops);
}

TEST_F(NachweiseSection, WriteReadWriteIsByteIdentical) {
    const NchwOps* saved = install_table_kind();
    build_set();
    Set_NchwOps(saved);
    Nchw_Set_Option_Word(NCHW_OPTION_SNOW);
    const std::string first = write_nachweise();
    const std::string expected =
        "\nNACHWEISE-2003 2\n5\n"
        " 4 101 1 2 1 1 0 0 0 \xae" "Biegung\xaf\n 0 0 0\n0\n"
        " 1 2 2 4 -1 1 0 -1 -1 -1 -1 0 0 \xaeLF\xaf\n"
        " 1 1.000000 1.000000 1.350000 1.000000\n"
        " 2 1.000000 0.700000 1.500000 0.000000\n"
        " 2 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xae" "EW\xaf\n"
        " 2 1.000000 0.600000 1.500000 0.000000\n"
        " 1 2 -1 -1 0 0 -1 -1 -1 -1 0 0 \xaeK\xaf\n"
        " 1 1 1.000000 1.350000\n"
        " -3 1 0.500000 1.000000\n"
        "5 6 2 1 0 0 0 1 1 1 0 \xaeTabelle\xaf\n"
        "1 2 1 0\n2 1 3 1\n"
        "1 2 2 1 1\n"
        "1 1 1.0000 0.7000 1.5000 0.0000\n"
        "2 1 1.0000 0.7000 1.5000 0.1235\n"
        "3 1 1.0000 0.7000 1.5000 0.2469\n"
        "4 1 1.0000 0.7000 1.5000 0.3704\n"
        "TXB12\n\xae" "Decke\x01" "Feld 1\xaf\n"
        " 9 43 0 0 0 0 0 0 0 \xae" "aus\xaf\n 0 0 0\n0\nTXB0\n"
        "Snow: 1\n";
    EXPECT_EQ(first, expected);

    Nchw_Set_Option_Word(0);
    std::string out;
    ASSERT_EQ(read_nachweise_output(first, &out), 1) << out;
    EXPECT_EQ(Nchw_Option_Word() & NCHW_OPTION_SNOW, NCHW_OPTION_SNOW);
    ASSERT_EQ(Nachweisset_Get_Count(set()), 2);
    Nachweis* v = Nachweisset_Get_Nachweis(set(), 0);
    EXPECT_EQ(v->header.type, 7 | NCHW_HAS_GROUPS);
    EXPECT_EQ(v->header.flags, 1);
    EXPECT_EQ(v->verification_type, 101);
    Extremierung* by_cases = Nachweis_Get_Extremierung(v, 0);
    // Leading only, rows of load cases; Q's category 6 marks the rule.
    EXPECT_EQ(by_cases->header.type, NCHW_ROW_LOAD_CASE | NCHW_LEADING_ONLY | NCHW_OPTION_20);
    auto* row = static_cast<ExtremierungRow*>(List_Get(by_cases->rows, 1));
    EXPECT_EQ(row->object, q2);
    EXPECT_DOUBLE_EQ(row->f2, 1.5);
    EXPECT_DOUBLE_EQ(row->f3, 0.7);
    Extremierung* by_actions = Nachweis_Get_Extremierung(v, 1);
    EXPECT_EQ(by_actions->header.type, NCHW_ROW_ACTION | NCHW_BLOCK_FLAG | NCHW_OPTION_20);
    EXPECT_EQ(static_cast<ExtremierungRow*>(List_Get(by_actions->rows, 0))->object, q);
    EXPECT_EQ(by_cases->header.flags, 1);
    EXPECT_EQ(by_actions->header.flags, 2);
    Lastkollektiv* c = Nachweis_Get_Lastkollektiv(v, 0);
    EXPECT_EQ(c->header.flags, 1000001);
    EXPECT_EQ(static_cast<LastkollektivRow*>(List_Get(c->rows, 1))->object, imp3);
    Lastkollektivgruppe* t = Nachweis_Get_LkGruppe(v, 0);
    EXPECT_EQ(t->header.flags, 1000002);
    GeneratedGroupRule* r = Get_Generation_Rule(t);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count_b, 2);
    EXPECT_FLOAT_EQ(r->factors[3].factors[3], 0.3704f); // four decimals
    EXPECT_STREQ(v->header.text, "Decke\nFeld 1");
    Nachweis* off = Nachweisset_Get_Nachweis(set(), 1);
    EXPECT_TRUE(off->header.type & NCHW_INACTIVE);
    EXPECT_EQ(off->header.flags, 2);
    EXPECT_EQ(write_nachweise(), first);
}

TEST_F(NachweiseSection, AnEmptySetRoundTrips) {
    Nachweisset_Set_Current(New_Nachweisset());
    const std::string empty = write_nachweise();
    EXPECT_EQ(empty, "\nNACHWEISE-2003 0\n5\nSnow: 0\n");
    Nachweisset* before = set();
    std::string out;
    ASSERT_EQ(read_nachweise_output(empty, &out), 1);
    EXPECT_NE(set(), before);
    EXPECT_EQ(Nachweisset_Get_Count(set()), 0);
    Free_Nachweisset(Nachweisset_Set_Current(nullptr)); // no set at all: the same section
    EXPECT_EQ(write_nachweise(), empty);
}

// With the verification data kind and the set's parameter block installed, the type's
// parameter values, the per-rule records with their row pairs and the settings lines travel
// with the section and come back the same.
const NchwOps* install_data_kinds() {
    static const NchwOps ops = {
        [](int) -> NchwKind* { return Get_Nachweisset_Params_Kind(); },
        [](int) -> NchwKind* { return Get_NwFc_Handler(); },
        [](int code) -> LkGruppeKind* {
            return code == GENERATED_GROUP_KIND ? Get_Generated_LkGruppe_Kind()
                                                : Get_Default_LkGruppe_Kind();
        }};
    return Set_NchwOps(&ops);
}

TEST_F(NachweiseSection, VerificationDataAndSettingsTravelWithTheSection) {
    nchwtest::Load_Types();
    const NchwOps* saved = install_data_kinds();
    Nachweisset* s = New_Nachweisset();
    Nachweisset_Set_Current(s);
    NachweissetParams* p = Nachweisset_Params_Of(s);
    ASSERT_NE(p, nullptr);
    p->snow = 1;
    p->general_ints[0] = 5;
    p->general[1] = 1.2;  // P4
    p->general[6] = 1.45; // P9
    p->timber_ints[0] = 1;
    p->timber[8] = 1.25;
    p->further[0] = 250;
    // Type 43 places its two values in slots 2 and 5.
    Nachweis* v = Nachweisset_New_Nachweis(s, 3, 4, 1, "Ermuedung", 43, nullptr);
    Nwdata* d = Nachweis_NwFc_Data(v);
    ASSERT_NE(d, nullptr);
    d->ints[1] = 7;
    d->ints[4] = 9;
    Extremierung* e = Nachweis_New_Extremierung(v, NCHW_ROW_LOAD_CASE, 1, 1, "LF");
    Extremierung_Add_Row(e, NCHW_ROW_LOAD_CASE, g1, 1.0, 1.35, 1.0, 1.0);
    Nachweis_New_Extremierung(v, NCHW_ROW_LOAD_CASE, 2, 2, "ohne");
    Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, 6, 1000001, "K");
    Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, g1, 1.35, 1.0);
    Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, imp3, 1.0, 0.5);
    NwFcTable* t = Nachweis_NwFc_Table(v);
    int* r = NwFc_Entry(t, 0);
    const int rule[12] = {1, -1, 4, 2, 1, 3, 5, 6, 7, 8, 9, 10};
    std::memcpy(r, rule, sizeof rule);
    NwFc_Entry(t, 1)[0] = 77; // belongs to no rule: the defaults are written
    int* k = NwFc_Entry(t, 2);
    const int coll[12] = {6, -1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    std::memcpy(k, coll, sizeof coll);
    int* pairs = NwFc_Entry_Rows(t, 2, 2);
    pairs[0] = 1, pairs[1] = 3;   // load case 1: 3
    pairs[2] = -2, pairs[3] = 4;  // another number than the row's: 1
    const std::string first = write_nachweise();
    const std::string expected =
        "\nNACHWEISE-2003 1\n5\n"
        " 4 43 1 2 1 0 0 0 0 \xae" "Ermuedung\xaf\n 0 0 0\n2\n7\n9\n"
        " 1 1 2 4 2 1 3 5 6 7 8 9 10 \xaeLF\xaf\n"
        " 1 1.000000 1.000000 1.350000 1.000000\n"
        " 2 0 2 -1 -1 1 0 -1 -1 -1 -1 0 0 \xaeohne\xaf\n"
        " 6 2 11 12 13 14 15 16 17 18 19 20 \xaeK\xaf\n"
        " 1 3 1.000000 1.350000\n"
        " -3 1 0.500000 1.000000\n"
        "TXB0\n"
        "Snow: 1\n"
        "Para: 5 1 1.50 1.20 1.30 1.00 1.45 1.15 1.50 1.15\n"
        "Holz: 1 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.25\n"
        "more: 1 250 150 200 100 200 100\n";
    EXPECT_EQ(first, expected);

    std::string out;
    ASSERT_EQ(read_nachweise_output(first, &out), 1) << out;
    ASSERT_NE(set(), s);
    Nachweis* back = Nachweisset_Get_Nachweis(set(), 0);
    ASSERT_NE(Nachweis_NwFc_Data(back), nullptr);
    EXPECT_EQ(Nachweis_NwFc_Data(back)->ints[1], 7);
    EXPECT_EQ(Nachweis_NwFc_Data(back)->ints[4], 9);
    NwFcTable* bt = Nachweis_NwFc_Table(back);
    ASSERT_EQ(bt->used, 3);
    EXPECT_EQ(Get_NwFc_Entry(bt, 0)[11], 10);
    EXPECT_EQ(Get_NwFc_Entry(bt, 1)[0], 2); // the reader's own record of rule 2
    EXPECT_EQ(Get_NwFc_Entry(bt, 2)[2], 11);
    const int* bp = Get_NwFc_Entry_Rows(bt, 2);
    ASSERT_NE(bp, nullptr);
    EXPECT_EQ(bp[1], 3);
    EXPECT_EQ(bp[2], -3);
    EXPECT_EQ(bp[3], 1);
    const NachweissetParams* bpar = Nachweisset_Params_Of(set());
    ASSERT_NE(bpar, nullptr);
    EXPECT_EQ(bpar->general[6], 1.45);
    EXPECT_EQ(bpar->further[0], 250);
    EXPECT_EQ(write_nachweise(), first);

    // The verification editor keeps them too: its rewrite reads back to the same section, but
    // for the rule without a record, whose "-1" settings the editor takes from the type.
    ASSERT_EQ(Read_From(first, Read_Nachweise), 1);
    const std::string editors = Written([](FILE* f) { Nchw_Write_Nachweise2003(f); });
    Nchw_Free_All();
    ASSERT_EQ(read_nachweise_output(editors, &out), 1) << out << editors;
    std::string from_editor = first;
    const std::string plain = " 2 0 2 -1 -1 1 0 -1 -1 -1 -1 0 0 ";
    from_editor.replace(from_editor.find(plain), plain.size(), " 2 0 2 2 2 1 0 1 1 2 2 0 0 ");
    EXPECT_EQ(write_nachweise(), from_editor) << editors;

    // An incomplete settings line sets the whole block to its defaults but keeps the snow.
    std::string cut = first.substr(0, first.find("more:")) + "more: 1 250\n";
    ASSERT_EQ(read_nachweise_output(cut, &out), 1) << out;
    const NachweissetParams* dp = Nachweisset_Params_Of(set());
    EXPECT_EQ(dp->snow, 1);
    EXPECT_EQ(dp->general_ints[0], 4);
    EXPECT_EQ(dp->further[0], 300);
    Set_NchwOps(saved);
}

// A collective row of an action would be read back as the load case of the action's number:
// it is written as the action's load cases with the same factors, and sums the same.
TEST_F(NachweiseSection, ACollectiveRowOfAnActionIsWrittenAsItsLoadCases) {
    Nachweisset* s = New_Nachweisset();
    Nachweisset_Set_Current(s);
    Nachweis* v = Nachweisset_New_Nachweis(s, 2, 1, 1, "N", 0, nullptr);
    Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, 1, 1000001, "K");
    Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, g1, 1.35, 1.0);
    Lastkollektiv_Add_Row(c, NCHW_ROW_ACTION, q, 1.5, 0.7);
    const std::string block = write_nachweise();
    EXPECT_NE(block.find(" 1 3 -1 -1 0 0 -1 -1 -1 -1 0 0 \xaeK\xaf\n"
                         " 1 1 1.000000 1.350000\n"
                         " 2 1 0.700000 1.500000\n"
                         " 3 1 0.700000 1.500000\n"),
              std::string::npos)
        << block;

    struct Results {
        Lastfall* cases[3];
        std::vector<double> values[3];
    } results{{g1, q2, q3}, {{2, -1}, {10, 4}, {-3, 5}}};
    auto getter = [](Lastfall* lc, void* user, Value_Matrix* out) {
        auto* r = static_cast<Results*>(user);
        for (int i = 0; i < 3; i++)
            if (r->cases[i] == lc) {
                out->data = r->values[i].data();
                out->rows = 1;
                out->cols = out->stride = 2;
                return 1;
            }
        return 0;
    };
    auto sum_of = [&](Lastkollektiv* k) {
        Lastkollektiv_Sum sum{};
        sum.load_case_getter = getter;
        sum.user = &results;
        sum.values.rows = 1;
        sum.values.cols = 2;
        EXPECT_TRUE(Combine_Lastkollektiv_Result(k, &sum));
        std::vector<double> out(Matrix_Row(&sum.values, 0), Matrix_Row(&sum.values, 0) + 2);
        Release_Lastkollektiv_Sum(&sum);
        return out;
    };
    // By hand: 1.35 (2, -1) + 1.05 ((10, 4) + (-3, 5)) = (10.05, 8.1).
    const std::vector<double> before = sum_of(c);
    EXPECT_NEAR(before[0], 10.05, 1e-12);
    EXPECT_NEAR(before[1], 8.1, 1e-12);
    std::string out;
    ASSERT_EQ(read_nachweise_output(block, &out), 1) << out;
    Lastkollektiv* back = Nachweis_Get_Lastkollektiv(Nachweisset_Get_Nachweis(set(), 0), 0);
    ASSERT_EQ(List_Count(back->rows), 3);
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(static_cast<LastkollektivRow*>(List_Get(back->rows, k))->kind,
                  NCHW_ROW_LOAD_CASE);
    const std::vector<double> after = sum_of(back);
    EXPECT_NEAR(after[0], before[0], 1e-12);
    EXPECT_NEAR(after[1], before[1], 1e-12);
}

TEST_F(NachweiseSection, OlderVersionsRead) {
    const std::string v3 = "\nNACHWEISE-2003 1\n3\n"
                           " 7 12 1 0 1 1 0 0 0 \xaeN\xaf\n 2 5 6 0 1 9\n3 1 2 3\n"
                           " 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xaeK\xaf\n -1 1 1.0 1.0\n"
                           "5 6 0 1 0 0 0 1 1 1 \xaeT\xaf\n0 1 1 1 0\n1 1 0.5 0.5 0.5 0.5\n"
                           "Snow: 0\nPara: 1 2 1.5 1.15 1.3 1.0 1.5 1.15 1.5 1.15\n";
    std::string out;
    ASSERT_EQ(read_nachweise_output(v3, &out), 1) << out;
    Nachweis* v = Nachweisset_Get_Nachweis(set(), 0);
    EXPECT_EQ(v->header.type, 2 | 4 | NCHW_HAS_GROUPS);
    EXPECT_EQ(v->header.text, nullptr);
    EXPECT_EQ(static_cast<LastkollektivRow*>(List_Get(Nachweis_Get_Lastkollektiv(v, 0)->rows, 0))
                  ->object,
              imp1);
    GeneratedGroupRule* r = Get_Generation_Rule(Nachweis_Get_LkGruppe(v, 0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->settings[7], 0); // no eighth parameter before version 4
    EXPECT_EQ(r->count_b, 1);

    const std::string v4 = "\nNACHWEISE-2003 1\n4\n"
                           " 7 12 1 0 0 1 0 0 0 \xaeN\xaf\n 0 0 0\n0\n"
                           "5 6 0 1 0 0 0 1 1 1 8 \xaeT\xaf\n0 0 1 1 0\n"
                           "Snow: 1\nPara: 1 2\n";
    ASSERT_EQ(read_nachweise_output(v4, &out), 1) << out;
    r = Get_Generation_Rule(Nachweis_Get_LkGruppe(Nachweisset_Get_Nachweis(set(), 0), 0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->settings[7], 8);
    EXPECT_EQ(Nchw_Option_Word() & NCHW_OPTION_SNOW, NCHW_OPTION_SNOW);
}

// Every failure leaves the previous set current and untouched, and says why.
TEST_F(NachweiseSection, AFailedReadKeepsThePreviousSet) {
    const NchwOps* saved = install_table_kind();
    Nachweisset* previous = build_set();
    Set_NchwOps(saved);
    const std::string good = write_nachweise();
    struct Case {
        const char* what;
        std::string block;
        const char* message;
    } cases[] = {
        {"no keyword", "\nNACHWEISE-2002 0\n5\nSnow: 0\n", "kein Block"},
        {"version 6", "\nNACHWEISE-2003 0\n6\nSnow: 0\n", "Version 6"},
        {"version 2", "\nNACHWEISE-2003 0\n2\nSnow: 0\n", "Version 2"},
        {"load case 999",
         "\nNACHWEISE-2003 1\n5\n 1 1 1 0 1 0 0 0 0 \xaeN\xaf\n 0 0 0\n0\n"
         " 1 1 -1 -1 0 0 -1 -1 -1 -1 0 0 \xaeK\xaf\n 999 1 1.0 1.0\nTXB0\nSnow: 0\n",
         "Nachweis 1: Lastkollektiv 1: Lastfall 999 existiert nicht"},
        {"action 5",
         "\nNACHWEISE-2003 1\n5\n 1 1 1 1 0 0 0 0 0 \xaeN\xaf\n 0 0 0\n0\n"
         " 1 1 2 -1 -1 0 0 -1 -1 -1 -1 0 0 \xaeR\xaf\n 5 1.0 1.0 1.0 1.0\nTXB0\nSnow: 0\n",
         "Extremierung 1: Einwirkung 5 existiert nicht"},
        {"imperfection 4",
         "\nNACHWEISE-2003 1\n5\n 1 1 1 1 0 0 0 0 0 \xaeN\xaf\n 0 0 0\n0\n"
         " 1 1 2 -1 -1 1 0 -1 -1 -1 -1 0 0 \xaeR\xaf\n -4 1.0 1.0 1.0 1.0\nTXB0\nSnow: 0\n",
         "Lastfall -4 existiert nicht"},
        {"short header", "\nNACHWEISE-2003 1\n5\n 1 1 1\n", "Lesefehler: Nachweis 1"},
        {"negative list count", "\nNACHWEISE-2003 1\n5\n 1 1 1 0 0 0 0 0 0 \xaeN\xaf\n -2 0 0\n",
         "Objektliste"},
        {"cut in the rows", std::string(good, 0, good.find(" 2 1.000000 0.700000")),
         "Extremierung 1, Zeile 2"},
        {"cut in the table", std::string(good, 0, good.find("3 1 1.0000")),
         "Tabelle 1, Faktorzeile 3"},
        {"cut text", std::string(good, 0, good.find("Feld 1")), "Text"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(read_nachweise_output(c.block, &out), 0) << c.what;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ": " << out;
        EXPECT_NE(out.find("die bisherigen Nachweise bleiben"), std::string::npos) << c.what;
        EXPECT_EQ(set(), previous) << c.what;
        EXPECT_EQ(write_nachweise(), good) << c.what;
    }
    EXPECT_EQ(Read_Nachweise_2003(nullptr), 0);
}

// The verification editor reads the section, writes its own form back, and the reader takes
// that form to the same set.
TEST_F(NachweiseSection, TheVerificationEditorReadsAndRewritesTheSection) {
    nchwtest::Load_Types();
    // The editor holds no actions here (the tables of an earlier test would be refreshed into
    // the rows when the editor writes).
    Einw_Tables() = Load_Tables{};
    const NchwOps* saved = install_table_kind();
    build_set();
    Set_NchwOps(saved);
    const std::string ours = write_nachweise();
    ASSERT_EQ(Read_From(ours, Read_Nachweise), 1);
    EXPECT_EQ(Nchw_Count(), 2);
    const std::string editors = Written([](FILE* f) { Nchw_Write_Nachweise2003(f); });
    Nchw_Free_All();
    std::string out;
    ASSERT_EQ(read_nachweise_output(editors, &out), 1) << out << editors;
    EXPECT_EQ(write_nachweise(), ours) << editors;
}

TEST_F(NachweiseSection, TheEditorsGoldenSectionReads) {
    std::string out;
    ASSERT_EQ(read_nachweise_output(Data("nachweise2003_v5.txt"), &out), 1) << out;
    ASSERT_EQ(Nachweisset_Get_Count(set()), 3);
    Nachweis* v = Nachweisset_Get_Nachweis(set(), 0);
    EXPECT_EQ(v->verification_type, 101);
    Extremierung* e = Nachweis_Get_Extremierung(v, 0);
    EXPECT_EQ(e->header.type & 3, NCHW_ROW_ACTION);
    EXPECT_EQ(static_cast<ExtremierungRow*>(List_Get(e->rows, 1))->object, q);
    Lastkollektiv* c = Nachweis_Get_Lastkollektiv(v, 0);
    EXPECT_EQ(static_cast<LastkollektivRow*>(List_Get(c->rows, 1))->object, imp1);
    GeneratedGroupRule* r = Get_Generation_Rule(Nachweis_Get_LkGruppe(v, 0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->selection_count, 3);
    EXPECT_EQ(r->count_b, 2);
    EXPECT_STREQ(v->header.text, "Decke\nFeld 1");
    EXPECT_TRUE(Nachweisset_Get_Nachweis(set(), 2)->header.type & NCHW_INACTIVE);
    EXPECT_EQ(Nchw_Option_Word() & NCHW_OPTION_SNOW, NCHW_OPTION_SNOW);
}

// The set passes through both editors in the working folder's transfer file and comes back as
// a new set of the caller's; the current records are the same as before, the file is gone.
// The editor's writing brings the standard tables and the generated counts up to date with the
// annex in force first: a set that has been through the editors once comes back unchanged.
TEST_F(NachweiseSection, TheRoundTripThroughTheEditorsGivesTheSameSet) {
    nchwtest::Load_Types();
    testutil::Temp_Dir dir;
    Set_Work_Folder((dir.str() + "/").c_str());
    const NchwOps* saved = install_table_kind();
    Nachweisset* built = build_set();
    Set_NchwOps(saved);
    Lastmodell* model = Lastmodell_Set_Current(nullptr);
    Nachweisset* mine = Nachweise_Roundtrip(built, model);
    ASSERT_NE(mine, nullptr);
    Free_Nachweisset(built);
    Lastmodell_Set_Current(model);
    Nachweisset_Set_Current(mine);
    const std::string before = write_nachweise();
    Lastmodell_Set_Current(nullptr);
    Nachweisset* other = New_Nachweisset();
    Nachweisset_Set_Current(other);

    Nachweisset* back = Nachweise_Roundtrip(mine, model);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, mine);
    EXPECT_EQ(Nachweisset_Get_Current(), other);
    EXPECT_EQ(Lastmodell_Get_Current(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "KWNT.TMP"));
    EXPECT_EQ(Einw_Actions().count, 0); // the editors' lists are freed
    EXPECT_EQ(Nchw_Count(), 0);
    Lastmodell_Set_Current(model);
    Nachweisset_Set_Current(back);
    EXPECT_EQ(write_nachweise(), before);
    Free_Nachweisset(mine);
    Free_Nachweisset(other);

    // A working folder that does not exist: none, and nothing changed.
    Set_Work_Folder((dir.str() + "/missing/").c_str());
    EXPECT_EQ(Nachweise_Roundtrip(back, model), nullptr);
    EXPECT_EQ(Nachweisset_Get_Current(), back);
    EXPECT_EQ(Lastmodell_Get_Current(), model);
    Set_Work_Folder(nullptr);
}

TEST_F(NachweiseSection, TheActionsOutputListComesFromTheEditor) {
    testutil::Temp_Dir dir;
    Set_Work_Folder((dir.str() + "/").c_str());
    FILE* list = std::tmpfile();
    ASSERT_EQ(Einwirkungen_Output_List(list), 1);
    const std::string text = testutil::All_Of(list);
    std::fclose(list);
    EXPECT_NE(text.find("LF 3"), std::string::npos) << text;
    EXPECT_NE(text.find("#STRIPEGRAFIC"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "KWNT.TMP"));
    EXPECT_EQ(Einw_Actions().count, 0);
    EXPECT_EQ(Einwirkungen_Output_List(nullptr), 0);
    Set_Work_Folder(nullptr);
}

} // namespace
