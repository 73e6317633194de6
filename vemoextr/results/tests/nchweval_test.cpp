// Evaluation of verifications on what the FE calculation really writes: the example component
// run through the mesh generator and the calculation, its input and lfr1.xtr read back, and a
// check type of the test whose descriptors point at the rows; envelopes against hand sums of
// the rows, the hooks in their order, and the mended failures.
#include "vemoextr/results/nchweval.h"

#include "uvaldy3d/tests/fe_test_util.h"
#include "vemoextr/results/appresult.h"
#include "vemoextr/results/tests/chain_rows.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/results/nwgncalc.h"
#include "vemoextr/results/vemonwfc.h"
#include "vemoextr/results/tests/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace enginetest;
using ChunkEvaluation = Engine_Model;

using namespace chaintest;

// Shared by the Chain tests: three components, with get_rows supplying the values. One test swaps
// the get member for its own function and puts get_rows back, because the record outlives the
// fixture.
Result_Descriptor descriptor{3, get_rows, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// point_count starts at 0, so a test sets it to the number of rows in the window it has read
// before it evaluates anything: 30 in one test, 81 in two others.
Kind_Parameter_Record kind{0, nullptr, 0, nullptr, nullptr, &descriptor, nullptr, &callbacks, 0,
                           nullptr};
// The kind number is ignored, so the verification from the example input and the one created later
// with kind 31 both resolve to the same record and share its point_count and callbacks.
Kind_Parameter_Record* kind_of(int) { return &kind; }

// Each test gets a folder with freshly calculated results: the example input is copied in, both
// programs run, and the load model, the verifications and the result file are opened from what
// they left behind. The expected values come through raw, which goes by folder, load case, point
// and component and does not use the opened results.
struct Chain : fetest::Component_Folder {
    Lastmodell* model = nullptr;
    Nachweisset* set = nullptr;
    void SetUp() override {
        Component_Folder::SetUp();
        const std::string ex = fetest::data_dir() + "/../../../examples/nwquad/";
        for (const char* f : {"NWQDXXUV.EIN", "NWQDXXQZ.EIN"})
            fetest::spit(dir + "/" + f, fetest::slurp(ex + f));
        // The order matters: the folder receives two .EIN files, and the .000 file handed to
        // uvaldy3d has to come out of the uvalgn3d run before it.
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "NWQDXXUV.EIN"), 0);
        ASSERT_EQ(fetest::Run_Program(dir, "uvaldy3d", "NWQDXXUV.000"), 0);
        // A fatal assertion inside a helper leaves the helper and not its caller. The wrapper
        // makes SetUp stop as well, so that no result file is opened for a model that was not
        // read.
        ASSERT_NO_FATAL_FAILURE(Read_Example_Input(dir, &model, &set, kind_of));
        ASSERT_EQ(Open_Result_File("lfr1.xtr", &results), 1);
        ASSERT_EQ(results.n_ids, 2);
        // hooks is a global list that survives from test to test. Clearing it here, together with
        // the error list and the error files, lets each test compare complete contents and not
        // just additions.
        hooks.clear();
        Reset_Error_List();
        Close_Verification_Error_Files();
    }
    void TearDown() override {
        Close_Result_File(&results);
        Free_Nachweisset_Nwdata(&set);
        Free_Lastmodell(model);
        Close_Error_List();
        Close_Verification_Error_Files();
        Set_Work_Folder("");
        Component_Folder::TearDown();
    }
    // Load cases count from 1, points and components from 0. The point is the one in the whole
    // file, so callers add the start of their window: row 4 of a window starting at 30 is point
    // 34.
    double raw(int lc, int p, int j) { return Raw_Row_Value(dir, lc, p, j); }
};

TEST_F(Chain, WindowsOfThirtyPointsGiveTheRowsTheCalculationWrote) {
    ASSERT_EQ(results.n_rows, 81);
    ASSERT_EQ(results.n_values, 18);
    // The 81 points give windows at 0, 30 and 60 with 30, 30 and 21 rows. The short last window
    // covers the case in which fewer rows are left than the window size.
    for (int first = 0; first < 81; first += 30) {
        const int rows = std::min(30, 81 - first);
        ASSERT_EQ(Read_Result_Block(0, first, rows, &results, nullptr), 1);
        // The view is addressed relative to the window while raw wants the point in the file,
        // hence first + i. The comparison is exact, without a tolerance: reading in windows must
        // not change a single bit.
        for (int lc = 1; lc <= 2; lc++) {
            Value_Matrix v;
            ASSERT_EQ(Get_Loadcase_Row(lc, lc, &results, rows, 18, &v), 1);
            for (int i = 0; i < rows; i++)
                for (int j = 0; j < 18; j++)
                    ASSERT_EQ(Matrix_Row(&v, i)[j], raw(lc, first + i, j));
        }
    }
}

TEST_F(Chain, EnvelopesEqualHandSumsAndHooksFollowTheirOrder) {
    // A window that does not begin at point 0 shows up any mix-up between window rows and file
    // points: envelope row 0 has to belong to point 30.
    const int first = 30, rows = 30;
    ASSERT_EQ(Read_Result_Block(3, first, rows, &results, nullptr), 1);
    kind.point_count = rows;
    Nachweis* v = Nachweisset_Get_Nachweis(set, 0);
    // The collectives alone: the envelope of 1.35 G + 1.5 Q and 1.0 G, and the group of three.
    Nachweis_Result* r = Create_Nachweis_Result(v, -1);
    ASSERT_NE(r, nullptr);
    // Both collectives are merged into the same result, so the envelope afterwards spans the two.
    // Calculating them into separate results would give two single states and no envelope.
    for (int c = 0; c < 2; c++)
        ASSERT_EQ(Calc_Lastkollektiv_Nachweis_Result(v, Nachweis_Get_Lastkollektiv(v, c), r, -1), 1);
    for (int i = 0; i < rows; i++)
        for (int j = 0; j < 3; j++) {
            // F135 stands in for 1.35 where the factor came through the input reader, whereas 1.5
            // and 1.0 are exact in single precision too and need no constant of their own. With a
            // tolerance of 1e-12 the rounding of a factor already matters.
            const double g = raw(1, first + i, j), q = raw(2, first + i, j);
            const double a = F135 * g + 1.5 * q, b = g;
            // An envelope row holds three values for each component j: the state in which j is
            // extreme. Index j * 3 + j picks the extreme itself out of that state, so for j = 2 it
            // is entry 8 of the nine.
            EXPECT_NEAR(Envelope_Max_Row(&r->main, i)[j * 3 + j], std::max(a, b), 1e-12);
            EXPECT_NEAR(Envelope_Min_Row(&r->main, i)[j * 3 + j], std::min(a, b), 1e-12);
        }
    Free_Nachweis_Result(r);
    // The group (mode 0): envelope of K1 = 1.35 G + 1.5 Q, K2 = G + 1.5 Q, K3 = G.
    r = Create_Nachweis_Result(v, -1);
    // The result was freed and created anew before this call. Otherwise the two collectives would
    // still be in the envelope, and the check would not show what the group alone contributes.
    ASSERT_EQ(Calc_LastkollektivGruppe_Nachweis_Result(v, Nachweis_Get_LkGruppe(v, 0), r, -1), 1);
    for (int i = 0; i < rows; i++)
        for (int j = 0; j < 3; j++) {
            const double g = raw(1, first + i, j), q = raw(2, first + i, j);
            // The group's own text form reads its factors in double precision.
            const double k[3] = {1.35 * g + 1.5 * q, g + 1.5 * q, g};
            EXPECT_NEAR(Envelope_Max_Row(&r->main, i)[j * 3 + j], *std::max_element(k, k + 3), 1e-12);
            EXPECT_NEAR(Envelope_Min_Row(&r->main, i)[j * 3 + j], *std::min_element(k, k + 3), 1e-12);
        }
    Free_Nachweis_Result(r);
    // The direct calls above may have logged hooks of their own; the list has to start empty so
    // that it holds just the sequence of the complete run.
    hooks.clear();
    Extr_Result* run = New_Extr_Result(rows, 3);
    ASSERT_EQ(Calc_NachweisGruppe_Result(set, run, -1, nullptr, nullptr), 1);
    EXPECT_EQ(run->has_data, 1);
    Free_Extr_Result(run);
    // The order is extremisations, collectives, then groups, framed by the hooks of the
    // verification. Extremisation 2 consists of sub-extremisations 21 and 22, so a pair of Total
    // hooks encloses theirs; extremisation 1 has none and gets the plain pair. The group runs in
    // mode 0 and logs no hooks for its members.
    const std::vector<std::string> expected = {
        "Init_Nachweis 1",       "Init_Extremierung 1",       "Exit_Extremierung 1",
        "Init_ExtremierungTotal 2", "Init_Extremierung 21",   "Exit_Extremierung 21",
        "Init_Extremierung 22",  "Exit_Extremierung 22",      "Exit_ExtremierungTotal 2",
        "Init_Lastkollektiv 1",  "Exit_Lastkollektiv 1",      "Init_Lastkollektiv 2",
        "Exit_Lastkollektiv 2",  "Init_LastkollektivGruppe 5", "Exit_LastkollektivGruppe 5",
        "Exit_Nachweis result"};
    EXPECT_EQ(hooks, expected);
}

TEST_F(Chain, ExtremisationOverThePermanentAndTheVariableActionFollowsEquation610) {
    const int rows = 81;
    ASSERT_EQ(Read_Result_Block(0, 0, rows, &results, nullptr), 1);
    kind.point_count = rows;
    Nachweis* v = Nachweisset_Get_Nachweis(set, 0);
    Nachweis_Result* r = Create_Nachweis_Result(v, -1);
    ASSERT_EQ(Calc_Extremierung_Nachweis_Result(v, Nachweis_Get_Extremierung(v, 0), r, -1), 1);
    for (int i = 0; i < rows; i++)
        for (int j = 0; j < 3; j++) {
            // G with 1.35 or 1.0, Q leading with 1.5 or absent (gamma inf 0).
            const double g = raw(1, i, j), q = raw(2, i, j);
            // Four combinations per value. With g = 10 and q = -4 the sums are about 7.5, 13.5, 4
            // and 10, so the maximum is 13.5 without Q and the minimum 4 with the favourable 1.0
            // on G. The sign of each value decides which factor governs, which is why the extremes
            // are searched and not written down as one formula.
            const double gs[2] = {F135 * g, 1.0 * g}, qs[2] = {1.5 * q, 0.0};
            double hi = -1e300, lo = 1e300;
            for (double a : gs)
                for (double b : qs) {
                    hi = std::max(hi, a + b);
                    lo = std::min(lo, a + b);
                }
            EXPECT_NEAR(Envelope_Max_Row(&r->main, i)[j * 3 + j], hi, 1e-12) << i << " " << j;
            EXPECT_NEAR(Envelope_Min_Row(&r->main, i)[j * 3 + j], lo, 1e-12) << i << " " << j;
        }
    Free_Nachweis_Result(r);
}

TEST_F(Chain, ACollectiveWithoutContributionsStaysOutOfTheMergeAndOthersGoOn) {
    ASSERT_EQ(Read_Result_Block(0, 0, 81, &results, nullptr), 1);
    kind.point_count = 81;
    Nachweis* v = Nachweisset_Get_Nachweis(set, 0);
    // A collective of a load case the file does not hold contributes nothing.
    Lastfall* ghost = Einwirkung_New_Lastfall(Lastmodell_Get_Einwirkung(model, 0), 1, 99, 99,
                                              "leer", 1, nullptr, nullptr);
    // The new collective comes after the two from the input, so index 1 further down still means
    // the one with 1.0 G.
    Lastkollektiv* empty = Nachweis_New_Lastkollektiv(v, 2, 77, 77, "leer");
    ASSERT_TRUE(Lastkollektiv_Add_Row(empty, NCHW_ROW_LOAD_CASE, ghost, 1.0, 1.0));
    // descriptor.get is a plain function pointer, and a lambda converts to one only if it captures
    // nothing. A static variable can be used inside without a capture.
    static int (*real_get)(int, int, void*, Value_Matrix*) = get_rows;
    // Load case 99 is answered with 0, meaning no rows; other numbers go on to the real function
    // unchanged.
    descriptor.get = [](int n, int i, void* u, Value_Matrix* view) {
        return n == 99 ? 0 : real_get(n, i, u, view);
    };
    Nachweis_Result* r = Create_Nachweis_Result(v, -1);
    // Without a contribution the call returns 0 and must leave has_data at 0. That flag lets the
    // next part start the envelope with its own values.
    EXPECT_EQ(Calc_Lastkollektiv_Nachweis_Result(v, empty, r, -1), 0);
    EXPECT_EQ(r->has_data, 0) << "its zeros must not act as extremes";
    ASSERT_EQ(Calc_Lastkollektiv_Nachweis_Result(v, Nachweis_Get_Lastkollektiv(v, 1), r, -1), 1);
    // Had the empty collective been merged as zeros, a point with G = -3 would show a maximum of 0
    // and not -3. The factor is exactly 1.0, so the comparison needs no tolerance.
    for (int i = 0; i < 81; i++)
        EXPECT_EQ(Envelope_Max_Row(&r->main, i)[0], raw(1, i, 0)) << "not max(0, G)";
    Free_Nachweis_Result(r);
    // A failing verification does not stop the next one; the protocol says so.
    Nachweis* second = Nachweisset_New_Nachweis(set, 2, 2, 2, "zweiter", 31,
                                                New_Nwdata(31, 10, 10, kind_of));
    // The second verification gets a sound collective, so that its run shows whether evaluation
    // carries on. The first one still contains the empty collective and fails.
    Lastkollektiv* ok = Nachweis_New_Lastkollektiv(second, 2, 1, 1, "G");
    ASSERT_TRUE(Lastkollektiv_Add_Row(ok, NCHW_ROW_LOAD_CASE, Lastmodell_Find_Lastfall(model, 1),
                                      1.0, 1.0));
    hooks.clear();
    Extr_Result* run = New_Extr_Result(81, 3);
    // One failing verification makes the whole run return 0, although the second is evaluated: the
    // logged Init_Nachweis 2 is the proof that the loop did not end early.
    EXPECT_EQ(Calc_NachweisGruppe_Result(set, run, -1, nullptr, nullptr), 0);
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "Init_Nachweis 2"), hooks.end());
    Free_Extr_Result(run);
    // The replaced function has to go before the test ends, since the descriptor is shared with
    // the other Chain tests.
    descriptor.get = get_rows;
    // The status file carries the 2 for the run, and the error file names verification 1 alone;
    // verification 2 leaves no line.
    EXPECT_EQ(fetest::slurp(dir + "/NWQDnw.rti"), "STAT 2\n");
    EXPECT_EQ(fetest::slurp(dir + "/NWQDnw.erf"), "\n#TX\nCalc_Nachweis_Result: Nachweis 1\n");
}


TEST_F(ChunkEvaluation, HooksFollowTheOrderOfEveryScenario) {
    // A row of the table describes what is built, which hook is made to fail or skip, and the
    // exact hook sequence expected. An empty messages list has a second meaning: the run must
    // return 1 and leave the error list empty.
    struct Scenario {
        const char* what;
        // fail_ex is the number of the extremisation whose opening hook fails, skip the number of
        // the group member to be passed over, and index the result index handed to the run; -1
        // switches these off. init_nw is a switch: 1 makes the opening hook of the verification
        // fail.
        int extremisations, subs, fail_ex, init_nw, group_mode, skip, index;
        bool reject_all;
        std::vector<std::string> hooks;
        std::vector<std::string> messages;
    } scenarios[] = {
        {"plain", 1, 0, -1, 0, 0, -1, -1, false,
         {"Init_Nachweis 1", "Init_Extremierung 1", "Exit_Extremierung 1", "Init_Lastkollektiv 5",
          "Exit_Lastkollektiv 5", "Init_LastkollektivGruppe 9", "Exit_LastkollektivGruppe 9",
          "Exit_Nachweis result"},
         {}},
        {"second of three extremisations failing", 3, 0, 2, 0, 0, -1, -1, false,
         {"Init_Nachweis 1", "Init_Extremierung 1", "Exit_Extremierung 1", "Init_Extremierung 2",
          "Init_Lastkollektiv 5", "Exit_Lastkollektiv 5", "Init_LastkollektivGruppe 9",
          "Exit_LastkollektivGruppe 9", "Exit_Nachweis result"},
         {" Init_Extremierung: Nachweis 1, Extremierung 2\n",
          " Calc_Extremierung_Nachweis_Result: Nachweis 1, Extremierung 2\n",
          " _Calc_Nachweis_Result_0: Nachweis 1\n", " Calc_Nachweis_Result: Nachweis 1\n"}},
        {"Init_Nachweis 0", 1, 0, -1, 1, 0, -1, -1, false, {"Init_Nachweis 1"},
         {" Init_Nachweis: Nachweis 1\n"}},
        {"filter rejecting all", 1, 0, -1, 0, 0, -1, -1, true, {}, {}},
        {"sub-extremisations", 1, 3, -1, 0, 0, -1, -1, false,
         {"Init_Nachweis 1", "Init_ExtremierungTotal 1", "Init_Extremierung 101",
          "Exit_Extremierung 101", "Init_Extremierung 102", "Exit_Extremierung 102",
          "Init_Extremierung 103", "Exit_Extremierung 103", "Exit_ExtremierungTotal 1",
          "Init_Lastkollektiv 5", "Exit_Lastkollektiv 5", "Init_LastkollektivGruppe 9",
          "Exit_LastkollektivGruppe 9", "Exit_Nachweis result"},
         {}},
        {"collective skipped by its group hook", 0, 0, -1, 0, 0x10000001, 12, -1, false,
         {"Init_Nachweis 1", "Init_Lastkollektiv 5", "Exit_Lastkollektiv 5",
          "Init_LastkollektivGruppe 9", "Init_LastkollektivGruppenLastkollektiv 11",
          "Exit_LastkollektivGruppenLastkollektiv 11", "Init_LastkollektivGruppenLastkollektiv 12",
          "Init_LastkollektivGruppenLastkollektiv 13", "Exit_LastkollektivGruppenLastkollektiv 13",
          "Exit_LastkollektivGruppe 9", "Exit_Nachweis result"},
         {}},
        {"result index 0: no extra values, no member hooks", 0, 0, -1, 0, 0x10000001, -1, 0, false,
         {"Init_Nachweis 1", "Init_Lastkollektiv 5", "Exit_Lastkollektiv 5",
          "Init_LastkollektivGruppe 9", "Exit_LastkollektivGruppe 9", "Exit_Nachweis result"},
         {}},
    };
    for (const Scenario& c : scenarios) {
        // Verifications from the scenario before would be evaluated again, and their hooks and
        // messages would mix with the new ones, so the set, the error list and the log start
        // afresh.
        Free_Nachweisset_Nwdata(&set);
        set = New_Nachweisset();
        Reset_Error_List();
        hooks.clear();
        syn_kind.extra = &syn_extra;
        fail_init_nachweis = c.init_nw, fail_extremisation = c.fail_ex, skip_member = c.skip;
        Nachweis* v = verification(1);
        for (int e = 0; e < c.extremisations; e++) {
            Extremierung* r = rule610(v, e + 1);
            // The sub-extremisations are numbered from 101 and take 1.35, 1.25 and 1.15 as their
            // last varying factor. Once attached to r they are not freed here. With subs = 0 the
            // extremisation keeps the plain pair of hooks.
            for (int k = 0; k < c.subs; k++) {
                Extremierung* sub = New_Extremierung(1, 101 + k, 101 + k, "u");
                Extremierung_Add_Row(sub, NCHW_ROW_ACTION, act[0], 1.0, 1.35 - 0.1 * k, 1, 1);
                Extremierung_Add_Unter(r, sub);
            }
        }
        collective(v, 5, {1.35, 1.5, 0});
        group(v, 9, c.group_mode);
        Extr_Result* run = New_Extr_Result(syn.points, 1);
        // The cast gives both branches of the conditional one type; a bare lambda and nullptr have
        // none in common.
        const int ok = Calc_NachweisGruppe_Result(
            set, run, c.index, c.reject_all ? Nachweis_Filter([](Nachweis*, void*) { return 0; }) : nullptr,
            nullptr);
        EXPECT_EQ(ok, c.messages.empty() ? 1 : 0) << c.what;
        EXPECT_EQ(hooks, c.hooks) << c.what;
        const std::string list = error_list();
        // Expected messages are searched for one by one, so their order and the text around them
        // stay open. A scenario that expects none is stricter: there the list has to be empty.
        for (const std::string& m : c.messages)
            EXPECT_NE(list.find(m), std::string::npos) << c.what << ": " << m << "\n" << list;
        if (c.messages.empty()) {
            EXPECT_EQ(list, "") << c.what;
        }
        // A failed extremisation does not clear the flag, because the collective and the group
        // still deliver values. It stays 0 when the verification never gets going: rejected by the
        // filter, which counts as success, or stopped by its opening hook, which counts as
        // failure.
        EXPECT_EQ(run->has_data, c.reject_all || c.init_nw ? 0 : 1) << c.what;
        Free_Extr_Result(run);
        Close_Verification_Error_Files();
    }
}

// Member closing hooks keep what they were given, for the checks after the run.
struct Member_Seen {
    int number;
    std::vector<double> main, extra;
};
// The hooks are plain function pointers without captures, so what they collect has to live outside
// the test body.
std::vector<Member_Seen> members;
std::vector<double> group_rows;

TEST_F(ChunkEvaluation, GroupEnvelopesEqualHandSumsInEveryMode) {
    // Row i holds the factors of member 11 + i for load cases 1 to 3. The table repeats by hand
    // what the group helper of the fixture builds and has to change along with it.
    const double f[3][3] = {{1.35, 1.5, 0}, {1.0, 0, 1.5}, {1.0, 0, 0}};
    // The modes differ in two bits: bit 0 makes the values of the members available side by side
    // in main_rows, and 0x10000000 adds the closing hook per member. The envelope must come out
    // the same in all three.
    for (int mode : {0, 1, 0x10000001}) {
        Free_Nachweisset_Nwdata(&set);
        set = New_Nachweisset();
        syn_kind.extra = &syn_extra;
        // The hooks append, so the entries of the mode before have to go; otherwise the count of
        // three members and the index arithmetic on group_rows would be off.
        members.clear();
        group_rows.clear();
        callbacks.exit_gruppen_lastkollektiv = [](Nwdata*, Nachweis*, Lastkollektivgruppe*,
                                                  Lastkollektiv* c, Lastkollektiv_Result* r, void*,
                                                  int) {
            Member_Seen m{c->header.id, {}, {}};
            for (int i = 0; i < r->points; i++) {
                m.main.insert(m.main.end(), Matrix_Row(&r->main, i), Matrix_Row(&r->main, i) + 3);
                m.extra.push_back(Matrix_Row(&r->extra, i)[0]);
            }
            members.push_back(m);
            return 1;
        };
        callbacks.exit_gruppe = [](Nwdata*, Nachweis*, Lastkollektivgruppe*, LkGruppe_Result* r,
                                   void*, int) {
            for (int i = 0; i < r->points; i++)
                group_rows.insert(group_rows.end(), Matrix_Row(&r->main_rows, i),
                                  Matrix_Row(&r->main_rows, i) + r->main_rows.cols);
            return 1;
        };
        Nachweis* v = verification(1);
        group(v, 9, mode);
        Nachweis_Result* r = Create_Nachweis_Result(v, -1);
        ASSERT_EQ(Calc_LastkollektivGruppe_Nachweis_Result(v, Nachweis_Get_LkGruppe(v, 0), r, -1), 1);
        for (int p = 0; p < syn.points; p++)
            for (int j = 0; j < 3; j++) {
                double k[3];
                for (int i = 0; i < 3; i++)
                    k[i] = f[i][0] * syn.at(1, p, j) + f[i][1] * syn.at(2, p, j) +
                           f[i][2] * syn.at(3, p, j);
                EXPECT_NEAR(Envelope_Max_Row(&r->main, p)[j * 3 + j], *std::max_element(k, k + 3), 1e-12);
                EXPECT_NEAR(Envelope_Min_Row(&r->main, p)[j * 3 + j], *std::min_element(k, k + 3), 1e-12);
                if (mode & 1) {
                    // With bit 0 a point has nine columns, three per member. Member 1, component 2
                    // at point 2 is entry 2 * 9 + 1 * 3 + 2 = 23.
                    for (int i = 0; i < 3; i++)
                        EXPECT_NEAR(group_rows[size_t(p) * 9 + size_t(i) * 3 + size_t(j)], k[i], 1e-12);
                }
            }
        // Mode 0x10000001: the closing hook of every member with its values and extra value.
        if (mode & 0x10000000) {
            ASSERT_EQ(members.size(), 3u);
            for (int i = 0; i < 3; i++) {
                EXPECT_EQ(members[size_t(i)].number, 11 + i);
                for (int p = 0; p < syn.points; p++) {
                    // Two components are enough here, because the extra value is the sum of the
                    // first two main values. k[1] is checked against the main value as well.
                    double k[2];
                    for (int j = 0; j < 2; j++)
                        k[j] = f[i][0] * syn.at(1, p, j) + f[i][1] * syn.at(2, p, j) +
                               f[i][2] * syn.at(3, p, j);
                    EXPECT_NEAR(members[size_t(i)].main[size_t(p) * 3 + 1], k[1], 1e-12);
                    EXPECT_NEAR(members[size_t(i)].extra[size_t(p)], k[0] + k[1], 1e-12);
                }
            }
        } else {
            EXPECT_TRUE(members.empty()) << mode;
        }
        Free_Nachweis_Result(r);
    }
    // callbacks is shared by the tests of this fixture; the logging hooks go back in so that later
    // sequences are recorded again.
    callbacks.exit_gruppen_lastkollektiv = log_exit_member;
    callbacks.exit_gruppe = log_exit_gr;
}

TEST_F(ChunkEvaluation, ExtremisationAgreesWithEveryCollectiveOfItsRule) {
    // 200 random points, three components; the rule against the collectives it stands for:
    // each variable action leading (1.5 or 0), the other accompanying with its psi0 (1.5 psi0 or
    // 0), the permanent action with 1.35 or 1.0.
    syn.make(3, 200, 3, 4711);
    // The point count of the kind has to follow the new data, or evaluation and value table would
    // disagree about the number of rows.
    syn_kind.point_count = 200;
    // Without callbacks no hooks run, and the comparison rests on the calculation alone.
    syn_kind.callbacks = nullptr;
    Nachweis* rule = verification(1);
    rule610(rule, 1);
    Nachweis* all = verification(2);
    int number = 1;
    const double psi0[2] = {0.7, 0.6};
    // Sixteen collectives result. With lead = 0 load case 2 gets 1.5 or 0 and load case 3 gets 1.5
    // * 0.6 = 0.9 or 0; with lead = 1 load case 3 leads and load case 2 gets 1.5 * 0.7 = 1.05 or
    // 0. The case without variable load occurs under both leads, which does not alter an envelope.
    for (int lead = 0; lead < 2; lead++)
        for (double g : {1.35, 1.0})
            for (double ql : {1.5 * 1.0, 0.0})
                for (double qa : {1.5 * psi0[1 - lead], 0.0}) {
                    std::vector<double> f = {g, 0, 0};
                    f[size_t(1 + lead)] = ql;
                    f[size_t(2 - lead)] = qa;
                    collective(all, number++, f);
                }
    Nachweis_Result* a = Create_Nachweis_Result(rule, -1);
    Nachweis_Result* b = Create_Nachweis_Result(all, -1);
    ASSERT_EQ(Calc_Extremierung_Nachweis_Result(rule, Nachweis_Get_Extremierung(rule, 0), a, -1), 1);
    for (int c = 0; c < Nachweis_Get_Lastkollektiv_Count(all); c++)
        ASSERT_EQ(Calc_Lastkollektiv_Nachweis_Result(all, Nachweis_Get_Lastkollektiv(all, c), b, -1), 1);
    for (int p = 0; p < 200; p++)
        for (int j = 0; j < 3; j++)
            for (int side = 0; side < 2; side++) {
                // side 1 takes the maximum, side 0 the minimum; j * 3 moves to the state that
                // belongs to component j.
                const double* x = (side ? Envelope_Max_Row(&a->main, p) : Envelope_Min_Row(&a->main, p)) + j * 3;
                const double* y = (side ? Envelope_Max_Row(&b->main, p) : Envelope_Min_Row(&b->main, p)) + j * 3;
                // The accompanying values are compared too, not just the extreme. An extremisation
                // that found the right maximum but took the other components from a different
                // combination would fail here. The tolerance grows with the size of the value.
                for (int k = 0; k < 3; k++)
                    ASSERT_NEAR(x[k], y[k], 1e-12 * (1.0 + std::fabs(y[k])))
                        << "point " << p << " component " << j << " side " << side << " value " << k;
            }
    Free_Nachweis_Result(a);
    Free_Nachweis_Result(b);
    syn_kind.callbacks = &callbacks;
}

} // namespace

namespace {

using namespace enginetest;

std::string label_max, label_min;

TEST_F(ChunkEvaluation, RecordedSourcesNameThePartsAndLoadCases) {
    // Recording is a global switch. The call returns the former setting, which is put back at the
    // end so that the other tests run as before.
    const int old = Set_Record_Sources(1);
    // The labels are read in the closing hook because the result is passed there and the call
    // below hands in none of its own. The last index of the source cell selects the side, 1 for
    // the maximum and 0 for the minimum.
    callbacks.exit_nachweis = [](Nwdata*, Nachweis*, Nachweis_Result* r, void*, int) {
        char buffer[200];
        Format_Source_Labels(buffer, sizeof buffer, Get_Source_Cell(r->sources, 0, 0, 1), 0,
                             nullptr);
        label_max = buffer;
        Format_Source_Labels(buffer, sizeof buffer, Get_Source_Cell(r->sources, 0, 0, 0), 0,
                             nullptr);
        label_min = buffer;
        return 1;
    };
    Nachweis* v = verification(1);
    collective(v, 5, {1.35, 1.5, 0});
    collective(v, 6, {1.0, 0, 0});
    ASSERT_EQ(Calc_Nachweis_Result(v, nullptr, -1), 1);
    // Which collective is the maximum of component 0 at point 0 follows from the values.
    const double a = 1.35 * syn.at(1, 0, 0) + 1.5 * syn.at(2, 0, 0), b = syn.at(1, 0, 0);
    EXPECT_NE(label_max.find(a > b ? "Lk5" : "Lk6"), std::string::npos) << label_max;
    EXPECT_NE(label_min.find(a > b ? "Lk6" : "Lk5"), std::string::npos) << label_min;
    // Load case 1 has a factor in both collectives, so its label must appear whichever of them
    // governs.
    EXPECT_NE(label_max.find("Lf1"), std::string::npos) << label_max;
    // Every kind of part, sub-extremisations among them, records its sources as well.
    Nachweis* w = verification(2);
    Extremierung* e = rule610(w, 1);
    Extremierung* sub = New_Extremierung(1, 101, 101, "u");
    Extremierung_Add_Row(sub, NCHW_ROW_ACTION, act[0], 1.0, 1.35, 1, 1);
    Extremierung_Add_Unter(e, sub);
    rule610(w, 2);
    group(w, 9, 0);
    group(w, 10, 1);
    ASSERT_EQ(Calc_Nachweis_Result(w, nullptr, -1), 1);
    // The governing part is not worked out by hand here; a load case label in the maximum is
    // enough to show that the mixed parts delivered sources.
    EXPECT_NE(label_max.find("Lf"), std::string::npos) << label_max;
    callbacks.exit_nachweis = log_exit_nw;
    Set_Record_Sources(old);
}

} // namespace

namespace {

using namespace enginetest;

std::vector<std::string> visits;

TEST_F(ChunkEvaluation, VisitorsWalkTheSetInOrderAndStopAtAZero) {
    Nachweis* v = verification(1);
    rule610(v, 1);
    collective(v, 5, {1.0, 0, 0});
    group(v, 9, 0);
    verification(2);
    // Static for the same reason as the global visits: the visitor functions cannot capture. No
    // verification has number -1, so this value stops nothing.
    static int stop_at = -1;
    // The functions stand in the order verification, extremisation, collective, group, member of a
    // group, end of group, end of verification. Capital L marks a collective of the verification
    // itself, small g one inside a group.
    Nachweis_Visitor visitor{
        [](Nachweisset*, Nachweis* n, void*) {
            visits.push_back("N" + std::to_string(n->header.id));
            return int(n->header.id != stop_at);
        },
        [](Nachweis*, Extremierung* e, void*) {
            visits.push_back("E" + std::to_string(e->header.id));
            return 1;
        },
        [](Nachweis*, Lastkollektiv* c, void*) {
            visits.push_back("L" + std::to_string(c->header.id));
            return 1;
        },
        [](Nachweis*, Lastkollektivgruppe* g, void*) {
            visits.push_back("G" + std::to_string(g->header.id));
            return 1;
        },
        [](Lastkollektivgruppe*, Lastkollektiv* c, void*) {
            visits.push_back("g" + std::to_string(c->header.id));
            return 1;
        },
        [](Nachweis*, Lastkollektivgruppe*, void*) {
            visits.push_back("/G");
            return 1;
        },
        [](Nachweisset*, Nachweis*, void*) {
            visits.push_back("/N");
            return 1;
        },
        nullptr};
    visits.clear();
    EXPECT_EQ(Visit_Nachweisset(set, &visitor, nullptr, nullptr), 1);
    EXPECT_EQ(visits, (std::vector<std::string>{"N1", "E1", "L5", "G9", "g11", "g12", "g13", "/G",
                                                "/N", "N2", "/N"}));
    visits.clear();
    // A verification turned down by the filter is passed over without any visit, its closing one
    // included, and the walk still returns 1. Rejecting is thus different from a visitor returning
    // 0.
    EXPECT_EQ(Visit_Nachweisset(set, &visitor,
                                [](Nachweis* n, void*) { return int(n->header.id == 2); }, nullptr),
              1);
    EXPECT_EQ(visits, (std::vector<std::string>{"N2", "/N"}));
    stop_at = 1;
    visits.clear();
    // The 0 from the first visit ends the whole walk: no parts of verification 1, no closing
    // visit, no verification 2, and 0 as the result.
    EXPECT_EQ(Visit_Nachweisset(set, &visitor, nullptr, nullptr), 0);
    EXPECT_EQ(visits, (std::vector<std::string>{"N1"}));
    stop_at = -1;
}

TEST_F(ChunkEvaluation, AWindowWalkIsClippedToTheRunResult) {
    // The window has three points and is laid over the run from point 2 on. Its points 0 and 1
    // land on 2 and 3; point 2 would land on 4, past the end of the four, and must be left out.
    Extr_Result* part = New_Extr_Result(3, 2);
    Extr_Result* run = New_Extr_Result(4, 2);
    part->values[2 * 1] = 7.0;
    part->flags[1] = 4;
    static std::vector<int> seen;
    seen.clear();
    EXPECT_EQ(Walk_Extr_Result_Window(part, run, 2,
                                      [](int pf, int, int i, int at, double* pr, double* rr,
                                         Extr_Source_Table*, Extr_Source_Table*) {
                                          // Both indices are packed into one number, window point
                                          // times ten plus run point: 0 to 2 gives 2 and 1 to 3
                                          // gives 13.
                                          seen.push_back(i * 10 + at);
                                          rr[0] = pr[0];
                                          // The returned value becomes the flag of the run point:
                                          // 4 | 1 = 5 at point 3. Point 1 lies before the window
                                          // and keeps its 0.
                                          return pf | 1;
                                      }),
              1);
    EXPECT_EQ(seen, (std::vector<int>{2, 13}));
    EXPECT_EQ(run->values[2 * 3], 7.0);
    EXPECT_EQ(run->flags[3], 5);
    EXPECT_EQ(run->flags[1], 0);
    EXPECT_EQ(run->has_data, 1);
    Free_Extr_Result(part);
    Free_Extr_Result(run);
}

} // namespace

namespace {

using namespace enginetest;

std::string extra_label;

TEST_F(ChunkEvaluation, ExtraValuesOfGroupMembersNameTheirCollective) {
    const int old = Set_Record_Sources(1);
    syn_kind.extra = &syn_extra;
    callbacks.exit_gruppe = [](Nwdata*, Nachweis*, Lastkollektivgruppe*, LkGruppe_Result* r, void*,
                               int) {
        char buffer[200];
        Format_Source_Labels(buffer, sizeof buffer, Get_Source_Cell(r->extra_sources, 0, 0, 1), 0,
                             nullptr);
        extra_label = buffer;
        return 1;
    };
    Nachweis* v = verification(1);
    // This mode is needed because the extra values of the members come with it; the group hook
    // then finds their sources in extra_sources.
    group(v, 9, 0x10000001);
    ASSERT_EQ(Calc_Nachweis_Result(v, nullptr, -1), 1);
    // The largest extra value (sum of the first two main values) of point 0 over the members.
    const double f[3][3] = {{1.35, 1.5, 0}, {1.0, 0, 1.5}, {1.0, 0, 0}};
    // The expected member is worked out from the factors: its sum over the first two components at
    // point 0 is formed from the three load cases, and the largest wins. best = 2, for example,
    // asks for the label Lk13.
    int best = 0;
    double top = -1e300;
    for (int i = 0; i < 3; i++) {
        double sum = 0;
        for (int j = 0; j < 2; j++)
            for (int a = 0; a < 3; a++)
                sum += f[i][a] * syn.at(a + 1, 0, j);
        if (sum > top) top = sum, best = i;
    }
    EXPECT_NE(extra_label.find("Lk" + std::to_string(11 + best)), std::string::npos)
        << extra_label;
    callbacks.exit_gruppe = log_exit_gr;
    Set_Record_Sources(old);
}

} // namespace
