// Timber rule lines: golden lines of every writer, read back by the design side's #NACHWEISE
// reader with the same factors; kmod groups (EN 1995-1-1 3.1.3(2)), deflection parts
// (EN 1995-1-1 2.3.2.2, eq. (2.3) to (2.5); DIN 1052:2004-08 8.3), print tables.
#include "vemoextr/loads/lktimber.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwout.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/editors/nchwval.h"

#include "qrnlib/tests/stream_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Editor actions G (permanent, class 0) and Q (variable, category A, short-term), load cases
// 1 of G and 4 of Q; the same numbers as the calculation input below.
struct Timber : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so changes to rule, coll, rows, crows
    // or item end with that test. The action and load case lists, the settings and the EC5 record
    // live outside the fixture and need SetUp and TearDown.
    EditorExtremierung rule{};
    // Behind the action number stand the leading psi, the accompanying psi, the upper gamma and
    // the lower gamma, the column order of the printed tables. The lower gamma 0.0 of action 2
    // stays 0 under any creep factor.
    EditorExtremierungRow rows[2] = {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}};
    EditorLastkollektiv coll{};
    // The first number of a row is a load case, not an action: 4 leads to action 2 and through it
    // to the short-term class.
    EditorLastkollektivRow crows[2] = {{1, 1, 1.0, 1.35, 1.35}, {4, 1, 1.0, 1.5, 1.5}};
    EditorNachweis item{};
    // Copy of the shared EC5 record, taken in SetUp before the first overwrite and written back in
    // TearDown.
    EC5_Record saved5{};

    // Makes an action whose load duration class is given directly. With kled_auto 0 the class
    // passed as kled counts; the test that needs an automatic class sets the flag itself
    // afterwards.
    EditorEinwirkung* action(int number, int kind, int subkind, int kled) {
        EditorEinwirkung* a = Einw_New_Einwirkung();
        a->id = a->number = number;
        a->kind = kind;
        a->subkind = subkind;
        a->kled_auto = 0;
        a->kled = kled;
        return a;
    }
    // Links a load case to an action that must already exist. A test that adds actions or load
    // cases calls Einw_Transfer_Model(0) again before it writes lines or forms groups.
    void load_case(int number, EditorEinwirkung* a) {
        EditorLastfall* l = Einw_New_Lastfall();
        l->id = l->number = number;
        l->action = a;
    }
    void SetUp() override {
        Einw_Free_Lists();
        Nchw_Val_Defaults();
        Nchw_Settings() = NchwGlobalSettings{};
        // Class 0 picks kmod[0][0] = 0.6 for action 1 and class 3 picks kmod[3][0] = 0.9 for
        // action 2. These are the two groups expected throughout.
        load_case(1, action(1, 1, 1, 0));
        load_case(4, action(2, 2, 1, 3));
        Einw_Transfer_Model(0);
        std::strcpy(rule.name, "R");
        rule.number = 1;
        rule.row_count = 2;
        rule.rows = rows;
        rule.s.second = 0; // rows of actions
        std::strcpy(coll.name, "K");
        coll.number = 1;
        coll.row_count = 2;
        coll.rows = crows;
        EC5_Record* r5 = Get_NAD_EC5();
        saved5 = *r5;
        // The first index is the load duration class, 0 (permanent) to 4. The five values differ,
        // so the kmod in a golden line tells which class was taken.
        r5->kmod[0][0] = 0.6;
        r5->kmod[1][0] = 0.7;
        r5->kmod[2][0] = 0.8;
        r5->kmod[3][0] = 0.9;
        r5->kmod[4][0] = 1.1;
        // The creep figures below all come from this value: 1 + kdef = 1.6 for permanent loads and
        // psi2 * kdef = 0.3 * 0.6 = 0.18 for action 2.
        r5->kdef[0] = 0.6;
        // Solid and glulam differ (1.3 and 1.25), so a swap of the two in the value line of type
        // 221 would fail the tests.
        r5->gamma_m_solid = 1.3;
        r5->gamma_m_glulam = 1.25;
        r5->gamma_m_accidental = 1.0;
        r5->gamma_m_fire = 1.0;
        r5->third_check = 2;
        r5->na1_index_b = 0;
    }
    // Puts back the record and the settings and empties the lists, so that na1_index_b or
    // timber_gamma_m changed in a test body do not reach the next test.
    void TearDown() override {
        *Get_NAD_EC5() = saved5;
        Einw_Free_Lists();
        Nchw_Settings() = NchwGlobalSettings{};
    }
    // Runs the rule writer of a type (first argument 0) into a temporary file and returns the
    // text. The writer also gets item, so its options must be set before the call where the type
    // has selectable parts.
    std::string rule_lines(int type, int flags = 1) {
        FILE* f = std::tmpfile();
        Nchw_Special_Writer(0, type)(f, &item, &rule, flags);
        std::string s = testutil::All_Of(f);
        std::fclose(f);
        return s;
    }
    // The same for the collective writer (first argument 1). Not every type has one, so a caller
    // that loops over types must first check the pointer, as the reader test does.
    std::string coll_lines(int type) {
        FILE* f = std::tmpfile();
        Nchw_Special_Writer(1, type)(f, &item, &coll, 0);
        std::string s = testutil::All_Of(f);
        std::fclose(f);
        return s;
    }
};

::testing::AssertionResult starts(const std::string& s, const std::string& prefix) {
    // compare() clips the range at the end of s, so a text shorter than the prefix counts as
    // unequal and does not throw. The failure message shows the whole text.
    if (s.compare(0, prefix.size(), prefix) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << s;
}

Kind_Parameter_Record* no_kind(int) { return nullptr; }

// The unchanged rows of the rule, which the writers with sub-rules or a value line append behind "
// / #EOF". They have six decimals, the rows inside sub-rules only two.
const char* kOwnRows = "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                       "        2 1.000000 0.700000 1.500000 0.000000 /\n";

// The number behind the rule name tells what follows: 2 a count and the sub-rules, 1 a value line,
// nothing (type 123) the rows at once. A value line starts with the count of integers and the
// count of reals, so "0 2 0" announces two reals and "1 0 0" one integer.
TEST_F(Timber, GoldenRuleLines) {
    // Type 121: EN 1995-1-1 3.1.3(2), the kmod of a combination is that of its shortest load:
    // group 1 the permanent rows with 0.60, group 2 all rows with 0.90 (short-term).
    EXPECT_EQ(rule_lines(121), std::string("    1 1 2 'R' 2 /\n    2 / \n"
                                           "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
                                           "    0 2 0 1.300000 0.600000 \n"
                                           "   1    1.00  1.00   1.35  1.00\n"
                                           "    2 1 2 'Fall 2 (kmod=0.90)' 1 /\n"
                                           "    0 2 0 1.300000 0.900000 \n"
                                           "   1    1.00  1.00   1.35  1.00\n"
                                           "   2    1.00  0.70   1.50  0.00\n"
                                           " / #EOF\n") + kOwnRows);
    // Type 221: the EN 1995 kmod and the solid and glulam gamma_M.
    std::string g221 = rule_lines(221);
    // The kmod stands between the two gamma_M, solid first and glulam last. Only the value lines
    // are compared here, one for each kmod group.
    EXPECT_NE(g221.find("    0 3 0 1.300000 0.600000 1.250000 \n"), std::string::npos) << g221;
    EXPECT_NE(g221.find("    0 3 0 1.300000 0.900000 1.250000 \n"), std::string::npos) << g221;
    // Type 122 (DIN 1052): part B permanent psi2 kdef = 0.6, variable 1 + 0.3 * 0.6 = 1.18 and
    // 0.7 + 0.18 = 0.88.
    EXPECT_EQ(rule_lines(122), std::string("    1 1 2 'R' 2 /\n    2 / \n"
                                           "    1 1 2 'Teil A: wQ,inst < wA,req' 1 /\n"
                                           "    1 0 0   1 \n"
                                           "   1    0.00  0.00   0.00  0.00\n"
                                           "   2    1.00  0.70   1.50  0.00\n"
                                           "    2 1 2 'Teil B: wfin - wG,inst < wB,req' 1 /\n"
                                           "    1 0 0   2 \n"
                                           "   1    0.60  0.60   1.35  1.00\n"
                                           "   2    1.18  0.88   1.50  0.00\n"
                                           " / #EOF\n") + kOwnRows);
    // Type 123: gamma times (1 + kdef) = 1.6.
    EXPECT_EQ(rule_lines(123), "    1 1 2 'R' /\n"
                               "        1 1.000000 1.000000 2.160000 1.600000 /\n"
                               "        2 1.000000 0.700000 2.400000 0.000000 /\n");
    // Type 222, kdef 0.6, psi2 0.3, psi0 0.7: part B leading 1 + 0.18, accompanying 0.7 + 0.18,
    // permanent 1 + kdef; part C quasi-permanent psi2 with 1.6 gamma.
    item.options[0] = item.options[1] = item.options[2] = 1;
    // Part A repeats the rows. Part B puts the creep into the psi columns and leaves gamma alone,
    // part C does the reverse: 1.35 * 1.6 = 2.16, 1.0 * 1.6 = 1.60 and 1.5 * 1.6 = 2.40. Applying
    // creep in both places would count it twice.
    EXPECT_EQ(rule_lines(222), std::string("    1 1 2 'R' 2 /\n    3 / \n"
                                           "    1 1 2 'Teil A: winst' 1 /\n    1 0 0   1 \n"
                                           "   1    1.00  1.00   1.35  1.00\n"
                                           "   2    1.00  0.70   1.50  0.00\n"
                                           "    2 1 2 'Teil B: wfin' 1 /\n    1 0 0   2 \n"
                                           "   1    1.60  1.60   1.35  1.00\n"
                                           "   2    1.18  0.88   1.50  0.00\n"
                                           "    3 1 2 'Teil C: wnet,fin' 1 /\n    1 0 0   3 \n"
                                           "   1    1.00  1.00   2.16  1.60\n"
                                           "   2    0.30  0.30   2.40  0.00\n"
                                           " / #EOF\n") + kOwnRows);
    // Only part B: one sub-rule numbered 1, still with part code 2.
    item.options[0] = item.options[2] = 0;
    // The part can only be told from the integer in the value line, since sub-rules are numbered
    // by position. The reader keeps that integer in values.ints[0].
    EXPECT_TRUE(starts(rule_lines(222), "    1 1 2 'R' 2 /\n    1 / \n"
                                        "    1 1 2 'Teil B: wfin' 1 /\n    1 0 0   2 \n"));
    EXPECT_EQ(rule_lines(224), std::string("    1 1 2 'R' 1 /\n    0 3 0 1.00 1.00 1.00 \n / #EOF\n") +
                                   kOwnRows);
}

TEST_F(Timber, GoldenCollectiveLines) {
    // Hides the fixture's rows inside this test. A collective is already one fixed combination, so
    // it is not split into groups but gets a single value line with the kmod of its shortest load,
    // here 0.90 from load case 4.
    const char* rows = " / #EOF\n        1 1.000000 1.350000 /\n        4 1.000000 1.500000 /\n";
    EXPECT_EQ(coll_lines(121), std::string("    1 0 2 'K' 1 /\n    0 2 0 1.300000 0.900000 \n") + rows);
    EXPECT_EQ(coll_lines(125), coll_lines(121));
    EXPECT_EQ(coll_lines(221),
              std::string("    1 0 2 'K' 1 /\n    0 3 0 1.300000 0.900000 1.250000 \n") + rows);
    EXPECT_EQ(coll_lines(224), std::string("    1 0 2 'K' 1 /\n    0 3 0 1.00 1.00 1.00 \n") + rows);
    // A collective none of whose load cases is found: kmod 0.
    crows[0].load_case = -3;
    // Only load cases 1 and 4 exist. A rule row without a kmod is given 0.01 instead, so the two
    // writers treat a missing load differently.
    crows[1].load_case = 77;
    EXPECT_NE(coll_lines(121).find("    0 2 0 1.300000 0.000000 \n"), std::string::npos);
}

// The calculation input: actions 1 and 2, load cases 1 and 4, then the #NACHWEISE block.
const char* kModel = "EINWIRK\n 2 /\n 1 0 0 1 'G' /\n 2 1 0 2 'Q' /\n"
                     "LOADCASES\n 2 /\n 1 0 1 0 'a' 0 /\n 4 0 2 1 'b' 0 /\n";

// Round trip: the lines of the writers are put behind a model and a header for each verification,
// then read from one stream. The load cases must be read first, because the block reader takes the
// finished model.
TEST_F(Timber, TheEnginesReaderTakesTheLinesWithTheSameFactors) {
    // With all three parts on, type 222 writes the three sub-rules counted further down.
    item.options[0] = item.options[1] = item.options[2] = 1;
    std::string block = std::string(kModel) + "#NACHWEISE\n";
    // The order fixes the indices used below: index 0 is type 121, index 3 is type 221 and index 5
    // is type 224.
    const int types[] = {121, 122, 123, 221, 222, 224};
    for (int i = 0; i < 6; i++) {
        const int t = types[i];
        // The header announces one rule and one or no collective, so this digit must agree with
        // the lines appended after it. Otherwise the reader would take the next header for a
        // collective or the reverse.
        const bool has_coll = Nchw_Special_Writer(1, t) != nullptr;
        block += " " + std::to_string(i + 1) + " " + std::to_string(t) + " 1 " +
                 (has_coll ? "1" : "0") + " 0 'T" + std::to_string(t) + "' 0 /\n /\n /\n";
        block += rule_lines(t);
        if (has_coll) block += coll_lines(t);
    }
    // A verification number of 0 ends the block.
    block += " 0 /\n";
    FILE* f = testutil::Stream_Of(block);
    Lastmodell* model = nullptr;
    Nachweisset* set = nullptr;
    ASSERT_EQ(Read_Loadcase_Keywords(f, &model), 1);
    ASSERT_EQ(Read_Nachweise_Block(f, model, &set, no_kind, nullptr, nullptr, 0, 0, nullptr, nullptr), 1)
        << block;
    std::fclose(f);
    ASSERT_EQ(Nachweisset_Get_Count(set), 6);
    // The fields of a row run against the column order: f4 is the leading psi, f3 the accompanying
    // psi, f2 the upper and f1 the lower gamma. A failed ASSERT leaves only this lambda, and the
    // calling test goes on.
    auto expect_rows = [](const Extremierung* e, std::vector<std::vector<double>> want, const char* what) {
        ASSERT_EQ(Extremierung_Get_Row_Count(e), static_cast<int>(want.size())) << what;
        for (size_t j = 0; j < want.size(); j++) {
            const ExtremierungRow* r = Extremierung_Get_Row(e, static_cast<int>(j));
            EXPECT_NEAR(r->f4, want[j][0], 1e-6) << what << " row " << j;
            EXPECT_NEAR(r->f3, want[j][1], 1e-6) << what << " row " << j;
            EXPECT_NEAR(r->f2, want[j][2], 1e-6) << what << " row " << j;
            EXPECT_NEAR(r->f1, want[j][3], 1e-6) << what << " row " << j;
        }
    };
    const std::vector<std::vector<double>> own = {{1, 1, 1.35, 1}, {1, 0.7, 1.5, 0}};
    // 121: two sub-rules with gamma_M and kmod in their value blocks.
    Nachweis* v = Nachweisset_Get_Nachweis(set, 0);
    Extremierung* e = Nachweis_Get_Extremierung(v, 0);
    expect_rows(e, own, "121 own");
    ASSERT_EQ(Extremierung_Get_Unter_Count(e), 2);
    Extremierung* s1 = Extremierung_Get_Unter(e, 0);
    Extremierung* s2 = Extremierung_Get_Unter(e, 1);
    EXPECT_STREQ(s1->header.name, "Fall 1 (kmod=0.60)");
    ASSERT_GE(s1->values.n_real, 2); // the reader keeps ten slots
    EXPECT_DOUBLE_EQ(s1->values.reals[0], 1.3);
    EXPECT_DOUBLE_EQ(s1->values.reals[1], 0.6);
    EXPECT_DOUBLE_EQ(s2->values.reals[1], 0.9);
    expect_rows(s1, {{1, 1, 1.35, 1}}, "121 group 1");
    expect_rows(s2, own, "121 group 2");
    Lastkollektiv* c = Nachweis_Get_Lastkollektiv(v, 0);
    ASSERT_GE(c->values.n_real, 2);
    EXPECT_DOUBLE_EQ(c->values.reals[1], 0.9);
    // Row 1 is load case 4 with 1.0 and 1.5. The product is checked, so the test does not depend
    // on which of the two fields holds the gamma.
    EXPECT_NEAR(Lastkollektiv_Get_Row(c, 1)->f1 * Lastkollektiv_Get_Row(c, 1)->f2, 1.5, 1e-6);
    // 122: parts A and B with their part codes.
    e = Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(set, 1), 0);
    ASSERT_EQ(Extremierung_Get_Unter_Count(e), 2);
    EXPECT_EQ(Extremierung_Get_Unter(e, 1)->values.ints[0], 2);
    expect_rows(Extremierung_Get_Unter(e, 1), {{0.6, 0.6, 1.35, 1}, {1.18, 0.88, 1.5, 0}}, "122 B");
    // 123: the rows carry (1 + kdef) gamma.
    expect_rows(Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(set, 2), 0),
                {{1, 1, 2.16, 1.6}, {1, 0.7, 2.4, 0}}, "123");
    // 221: three reals per value block.
    e = Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(set, 3), 0);
    ASSERT_EQ(Extremierung_Get_Unter_Count(e), 2);
    ASSERT_GE(Extremierung_Get_Unter(e, 0)->values.n_real, 3);
    EXPECT_DOUBLE_EQ(Extremierung_Get_Unter(e, 0)->values.reals[2], 1.25);
    c = Nachweis_Get_Lastkollektiv(Nachweisset_Get_Nachweis(set, 3), 0);
    ASSERT_GE(c->values.n_real, 3);
    EXPECT_DOUBLE_EQ(c->values.reals[1], 0.9);
    EXPECT_DOUBLE_EQ(c->values.reals[2], 1.25);
    // 222: parts A, B, C.
    e = Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(set, 4), 0);
    ASSERT_EQ(Extremierung_Get_Unter_Count(e), 3);
    expect_rows(Extremierung_Get_Unter(e, 1), {{1.6, 1.6, 1.35, 1}, {1.18, 0.88, 1.5, 0}}, "222 B");
    expect_rows(Extremierung_Get_Unter(e, 2), {{1, 1, 2.16, 1.6}, {0.3, 0.3, 2.4, 0}}, "222 C");
    expect_rows(e, own, "222 own");
    // 224: gamma_fi twice.
    e = Nachweis_Get_Extremierung(Nachweisset_Get_Nachweis(set, 5), 0);
    ASSERT_GE(e->values.n_real, 3);
    EXPECT_DOUBLE_EQ(e->values.reals[0], 1.0);
    EXPECT_DOUBLE_EQ(e->values.reals[2], 1.0);
    EXPECT_DOUBLE_EQ(e->values.reals[1], 1.0);
    expect_rows(e, own, "224");
    // The set was read with the model as its input, so it is released before the model.
    Free_Nachweisset_Nwdata(&set);
    Free_Lastmodell(model);
}

TEST_F(Timber, AccidentalAndEarthquakeRulesAreNotGrouped) {
    // Kind 6 is the accidental action and kind 7 the earthquake. Both get class 4, whose kmod is
    // 1.1 in the test record.
    EditorEinwirkung* a = action(3, 6, 1, 4);
    load_case(5, a);
    EditorEinwirkung* q = action(4, 7, 1, 4);
    load_case(6, q);
    Einw_Transfer_Model(0);
    // One such row is enough to stop the grouping: the whole rule gets a single value line,
    // although the permanent row alone would have kmod 0.60.
    EditorExtremierungRow r3[3] = {rows[0], {3, 1, 1, 1, 1}, {4, 1, 1, 1, 1}};
    rule.rows = r3;
    rule.row_count = 3;
    // Both: accidental (gamma_M 1.0, its kmod 1.1).
    EXPECT_TRUE(starts(rule_lines(121), "    1 1 3 'R' 1 /\n    0 2 0 1.000000 1.100000 \n / #EOF\n"));
    rule.row_count = 2;
    // Moves the earthquake row over the accidental one, leaving actions 1 and 4.
    r3[1] = r3[2];
    // Type 121 takes its earthquake gamma_M from this setting. Type 221 below still shows 1.3 and
    // 1.25 from the EC5 record.
    Nchw_Settings().timber_gamma_m[1] = 1.2;
    EXPECT_TRUE(starts(rule_lines(121), "    1 1 2 'R' 1 /\n    0 2 0 1.200000 1.100000 \n / #EOF\n"));
    // EC5 earthquake: (solid, kmod, glulam), no blank at the end.
    EXPECT_TRUE(starts(rule_lines(221), "    1 1 2 'R' 1 /\n    0 3 0 1.300000 1.100000 1.250000\n / #EOF\n"));
}

TEST_F(Timber, KmodGroupsTakeEveryValueAndRowsWithoutKmodJoinEveryGroup) {
    // A row whose action is missing and one whose class has no kmod (class 7): 0.01, group 1.
    EditorEinwirkung* odd = action(5, 2, 1, 7);
    load_case(7, odd);
    Einw_Transfer_Model(0);
    EditorExtremierungRow r4[4] = {rows[0], rows[1], {5, 1, 0.6, 1.5, 0}, {99, 1, 1, 1, 0}};
    rule.rows = r4;
    rule.row_count = 4;
    // The three distinct values 0.01, 0.6 and 0.9 come back in ascending order. The group of a row
    // is the 1-based position of its kmod, so the permanent row is in group 2 and the short-term
    // row in group 3.
    Kmod_Groups g = Lkassist_Kmod_Groups(&rule, 0);
    ASSERT_EQ(g.kmod.size(), 3u);
    EXPECT_DOUBLE_EQ(g.kmod[0], 0.01);
    EXPECT_EQ(g.group, (std::vector<int>{2, 3, 1, 1}));
    std::string lines = rule_lines(121);
    // A sub-rule holds its own group and all lower ones: "Fall 1" has the two rows without a kmod,
    // "Fall 3" all four.
    EXPECT_NE(lines.find("    1 1 2 'Fall 1 (kmod=0.01)' 1 /\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("    3 1 4 'Fall 3 (kmod=0.90)' 1 /\n"), std::string::npos) << lines;
    // Seven distinct values (EN 1995 kmod of the five classes, the NA.1 (b) mean of short and
    // very short for an automatic category-7 variable action, a row without action): seven
    // groups, the last with every row.
    Einw_Free_Lists();
    std::vector<EditorExtremierungRow> r7;
    // Actions 10 to 14 cover classes 0 to 4. Class 0 is made permanent, the others variable.
    for (int k = 0; k < 5; k++) {
        load_case(10 + k, action(10 + k, k == 0 ? 1 : 2, 1, k));
        r7.push_back({10 + k, 1, 1, 1, 0});
    }
    EditorEinwirkung* snow = action(20, 2, 8, 3);
    snow->kled_auto = 1;
    load_case(20, snow);
    r7.push_back({20, 1, 1, 1, 0});
    r7.push_back({98, 1, 1, 1, 0});
    Einw_Transfer_Model(0);
    // Set on the transferred tables, so it must come after Einw_Transfer_Model. Action 20 is then
    // the only automatic one, and the next loop gives it class 3.
    for (EinwirkungEntry& a : Einw_Tables().actions.entries) a.kled_auto = a.number == 20;
    for (EinwirkungEntry& a : Einw_Tables().actions.entries)
        if (a.number == 20) a.kled = 3;
    Get_NAD_EC5()->na1_index_b = 1;
    // The pointer is taken after the last push_back, since a growing vector may move its rows.
    rule.rows = r7.data();
    rule.row_count = 7;
    g = Lkassist_Kmod_Groups(&rule, 1);
    ASSERT_EQ(g.kmod.size(), 7u);
    const double want[7] = {0.01, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1};
    for (int k = 0; k < 7; k++) EXPECT_NEAR(g.kmod[k], want[k], 1e-12) << k;
    // Row 98 has no action and falls into the 0.01 group.
    EXPECT_EQ(g.group[6], 1);
    EXPECT_EQ(g.group[5], 6); // the mean (0.9 + 1.1) / 2
    // Without the option the class chosen (short-term) counts.
    Get_NAD_EC5()->na1_index_b = 0;
    // Action 20 now has 0.9 like action 13 and joins its group, so one of the seven values
    // disappears.
    EXPECT_EQ(Lkassist_Kmod_Groups(&rule, 1).kmod.size(), 6u);
    // No rows: header, "0 / " and " / #EOF".
    rule.row_count = 0;
    EXPECT_EQ(rule_lines(121), "    1 1 0 'R' 2 /\n    0 / \n / #EOF\n");
}

TEST_F(Timber, Ec5DeflectionRowWithoutActionTakesPsi2One) {
    EditorExtremierungRow r1[1] = {{77, 0.9, 0.6, 1.5, 0}};
    rule.rows = r1;
    rule.row_count = 1;
    // Without part A the parts B and C become sub-rules 1 and 2. The "2" at the end of the first
    // searched text is the header of the second, so the row found must be the last one of part B.
    item.options[0] = 0;
    item.options[1] = item.options[2] = 1;
    std::string s = rule_lines(222);
    // B: 1 + 1.0 * 0.6, 0.6 + 0.6; C: 1.0, 1.0, 1.6 * 1.5.
    EXPECT_NE(s.find("  77    1.60  1.20   1.50  0.00\n    2"), std::string::npos) << s;
    EXPECT_NE(s.find("  77    1.00  1.00   2.40  0.00\n / #EOF"), std::string::npos) << s;
}

TEST_F(Timber, PrintTables) {
    FILE* f = std::tmpfile();
    // The kmod group printer writes the closing "#END_OF_TEXT" but no opening line, so the caller
    // supplies it. The other printers write both themselves.
    std::fputs("#SHOWTABLE\n", f);
    Lkassist_Print_Kmod_Groups(f, &rule);
    Lkassist_Print_Creep(f, &rule, 7);
    // Part A is off. The headings count the printed tables and not the parts, so part B is called
    // "erste" and part C "zweite Teilkombination".
    int parts[3] = {0, 1, 1};
    Lkassist_Print_Deflection_EC5(f, &rule, 7, parts);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    // Some literals are split in the middle of a word because a hex escape takes in every hex
    // digit that follows: "\x81c" would be read as one escape, "\x81" "c" is a byte and a letter.
    // Keep the splits when editing.
    const std::string want =
        "#SHOWTABLE\n"
        " \xce{\xceR0xf00} \xce" "bGruppe 1: kmod = 0.60\xcer\n"
        "   1    1.00  1.00   1.35  1.00\n"
        " \xce{\xceR0xf00} \xce" "bGruppe 2: kmod = 0.90\xcer\n"
        "   1    1.00  1.00   1.35  1.00\n"
        "   2    1.00  0.70   1.50  0.00\n"
        "#END_OF_TEXT\n\n"
        "#SHOWTABLE\n0 1 4\n \xceH1: R\xcer\n \n"
        " Extremalbildungsvorschrift zum Nachweis 7: w\xceTfin\xcer \xf3 w\xceTzul\xcer mit "
        "w\xceTfin\xcer = Durchbiegung unter Ber\x81" "cksichtigung des Kriecheinflusses.\n"
        " Die zeitabh\x84ngigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
        "Teilsicherheitsfaktoren mit (1 + k\xceTdef\xcer)\n"
        " ber\x81" "cksichtigt. (k\xceTdef\xcer = 0.60)\n"
        "1 0 -1 -1 2\n6.0 18.5\n"
        " Einw.  \xb8\xceTdom\xcer  \xb8\xceTsub\xcer   \xc0\xceTsup\xcer  \xc0\xceTinf\xcer\n"
        "   1    1.00  1.00   2.16  1.60\n"
        "   2    1.00  0.70   2.40  0.00\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n0 1 2\n \xceH1: R\xcer (erste Teilkombination)\n \n"
        " Extremalbildungsvorschrift zum Nachweis 7, \xceHTeilnachweis: w\xceTfin\xcer (= "
        "w\xceTinst\xcer + w\xceTcreep\xcer = w\xceTinst\xcer mit Kriecheinfluss); k\xceTdef\xcer = 0.60\n"
        "1 0 -1 -1 3\n6.0 18.5 31.0\n"
        " Einw.  \xb8\xceTdom\xcer  \xb8\xceTsub\xcer   \xc0\xceTsup\xcer  \xc0\xceTinf\xcer   "
        "(\xb8\xceT2\xcer)\n"
        "   1    1.60  1.60   1.35  1.00   1.00\n"
        "   2    1.18  0.88   1.50  0.00   0.30\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n0 1 2\n \xceH1: R\xcer (zweite Teilkombination)\n \n"
        " Extremalbildungsvorschrift zum Nachweis 7, \xceHTeilnachweis: w\xceTnet,fin\xcer "
        "(quasist\x84ndige Netto-Enddurchbiegung); k\xceTdef\xcer = 0.60\n"
        "1 0 -1 -1 2\n6.0 18.5\n"
        " Einw.  \xb8\xceTdom\xcer  \xb8\xceTsub\xcer   \xc0\xceTsup\xcer  \xc0\xceTinf\xcer\n"
        "   1    1.00  1.00   2.16  1.60\n"
        "   2    0.30  0.30   2.40  0.00\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(s, want);
    // Type 122: two tables; the second with psi2 last and "-" for the permanent row.
    f = std::tmpfile();
    // This printer has no part switches and prints both parts of type 122.
    Lkassist_Print_Deflection(f, &rule, 7);
    s = testutil::All_Of(f);
    std::fclose(f);
    EXPECT_NE(s.find("#SHOWTABLE\n0 1 3\n \xceH1: R\xcer\n \n \xceHA:\xcer Extremalbildungsvorschrift"),
              std::string::npos);
    EXPECT_NE(s.find("   1    0.00  0.00   0.00  0.00\n   2    1.00  0.70   1.50  0.00\n#END_OF_TEXT\n"
                     "#SHOWTABLE\n0 0 4\n"),
              std::string::npos) << s;
    EXPECT_NE(s.find("   1    0.60  0.60   1.35  1.00    -\n   2    1.18  0.88   1.50  0.00   0.30\n"
                     "#END_OF_TEXT\n"),
              std::string::npos) << s;
    EXPECT_NE(s.find("k\xceTdef\xcer = 0.60 ber\x81" "cksichtigt."), std::string::npos);
}

// The verification print list takes these tables for the timber types.
TEST_F(Timber, ThePrintListShowsTheTimberTables) {
    const char* types = "\xae\xaf\n"
        " 121 4 1 1 1 1 7 1 2 2 1 \xae" "Holz\xaf \xae\xaf \xae\xaf 0 0 0 -1 0 1.0\n"
        " 222 4 1 1 2 2 7 1 2 2 1 \xae" "Durchbiegung\xaf \xae\xaf \xae\xaf 0 0 0 -1 0 1.0\n";
    // Records are released before the types, because each record holds a pointer to its type. The
    // end of the test keeps the same order.
    Nchw_Free_All();
    Nchw_Free_Types();
    FILE* d = testutil::Stream_Of(types);
    ASSERT_EQ(Read_Nachweis_Def_Types(d), 2);
    std::fclose(d);
    // The types come from a stream here, so the flag is set by hand.
    Nchw_Types().loaded = 1;
    for (int t : {121, 222}) {
        EditorNachweis* n = Nchw_New_Record();
        n->number = t;
        n->type_id = t;
        n->type = Nchw_Find_Type(t);
        n->flags = 1;
        // Switches on part B only, so type 222 gives the table of the first partial combination.
        n->options[1] = 1;
        EditorExtremierung* e = Nchw_Append_Extremierung(n);
        e->number = 1;
        std::strcpy(e->name, "R");
        e->row_count = 2;
        // Each record gets its own heap copy of the rows and does not point into the fixture. rows
        // is an array here, so sizeof covers both rows and agrees with row_count.
        e->rows = static_cast<EditorExtremierungRow*>(std::malloc(sizeof rows));
        std::memcpy(e->rows, rows, sizeof rows);
    }
    FILE* f = std::tmpfile();
    EXPECT_EQ(Nchw_Output_List(f), 1);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    Nchw_Free_All();
    Nchw_Free_Types();
    // The text was copied into s before the records were released, so it can still be searched.
    // The expected pieces are those that the printers give when called directly in PrintTables.
    EXPECT_NE(s.find("bGruppe 2: kmod = 0.90\xcer\n   1    1.00  1.00   1.35  1.00\n"
                     "   2    1.00  0.70   1.50  0.00\n#END_OF_TEXT\n"),
              std::string::npos) << s;
    EXPECT_NE(s.find(" \xceH1: R\xcer (erste Teilkombination)\n"), std::string::npos) << s;
    EXPECT_NE(s.find("   2    1.18  0.88   1.50  0.00   0.30\n"), std::string::npos) << s;
}

} // namespace
