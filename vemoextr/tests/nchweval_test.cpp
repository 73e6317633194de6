// Evaluation of verifications on what the FE calculation really writes: the example component
// run through the mesh generator and the calculation, its input and lfr1.xtr read back, and a
// check type of the test whose descriptors point at the rows; envelopes against hand sums of
// the rows, the hooks in their order, and the mended failures.
#include "nchweval.h"

#include "../../uvaldy3d/tests/fe_test_util.h"
#include "appresult.h"
#include "loadcase.h"
#include "loadnchw.h"
#include "nchwinput.h"
#include "vemonwfc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Shared by the getter and the tests: Read_Result_Block loads a window of rows here and get_rows
// serves from it, so a block must be read before a calculation starts.
Result_File results{};
// The file's factors are single-precision numbers.
const double F135 = double(1.35f);
std::vector<std::string> hooks;

// One-based place of a load case number among the file's ids, so a number found at index 1 gives
// 2. The answer 0 means that the file does not hold it.
int position_of(int number) {
    for (int k = 0; k < results.n_ids; k++)
        if (results.ids[k] == number) return k + 1;
    return 0;
}

// Serves three values per row from the window read last. Taking win_rows from the file state keeps
// the view in step with windows of different length.
int get_rows(int number, int, void*, Value_Matrix* view) {
    return Get_Loadcase_Row(number, position_of(number), &results, results.win_rows, 3, view);
}

// The 3 has to agree with the width that get_rows asks for and with the loops over j below. The
// getter is a replaceable pointer, which one test uses to withhold a load case.
Result_Descriptor descriptor{3, get_rows, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// The loggers append their event and the object's id to one list, so its order is the order of the
// calls.
int log_init_nw(Nwdata*, Nachweis* v, void*, int) {
    hooks.push_back("Init_Nachweis " + std::to_string(v->header.id));
    return 1;
}
// Logs whether a result was handed over instead of an id, because r may be null here.
int log_exit_nw(Nwdata*, Nachweis*, Nachweis_Result* r, void*, int) {
    hooks.push_back(std::string("Exit_Nachweis ") + (r ? "result" : "none"));
    return 1;
}
int log_init_ex(Nwdata*, Nachweis*, Extremierung* e, void*, int) {
    hooks.push_back("Init_Extremierung " + std::to_string(e->header.id));
    return 1;
}
int log_exit_ex(Nwdata*, Nachweis*, Extremierung* e, Extremierung_Result*, void*, int) {
    hooks.push_back("Exit_Extremierung " + std::to_string(e->header.id));
    return 1;
}
int log_init_total(Nwdata*, Nachweis*, Extremierung* e, void*, int) {
    hooks.push_back("Init_ExtremierungTotal " + std::to_string(e->header.id));
    return 1;
}
int log_exit_total(Nwdata*, Nachweis*, Extremierung* e, Nachweis_Result*, void*, int) {
    hooks.push_back("Exit_ExtremierungTotal " + std::to_string(e->header.id));
    return 1;
}
int log_init_lk(Nwdata*, Nachweis*, Lastkollektiv* c, void*, int) {
    hooks.push_back("Init_Lastkollektiv " + std::to_string(c->header.id));
    return 1;
}
int log_exit_lk(Nwdata*, Nachweis*, Lastkollektiv* c, Lastkollektiv_Result*, void*, int) {
    hooks.push_back("Exit_Lastkollektiv " + std::to_string(c->header.id));
    return 1;
}
int log_init_gr(Nwdata*, Nachweis*, Lastkollektivgruppe* g, void*, int) {
    hooks.push_back("Init_LastkollektivGruppe " + std::to_string(g->header.id));
    return 1;
}
int log_exit_gr(Nwdata*, Nachweis*, Lastkollektivgruppe* g, LkGruppe_Result*, void*, int) {
    hooks.push_back("Exit_LastkollektivGruppe " + std::to_string(g->header.id));
    return 1;
}

// The slots are filled by position, so each logger must stay in the place of the event it names.
// The three null slots are events that are not recorded.
Nachweis_Callbacks callbacks{log_init_nw, log_init_ex, log_exit_ex,    log_init_lk,
                             log_exit_lk, log_init_gr, nullptr,        nullptr,
                             log_exit_gr, log_exit_nw, nullptr,        log_init_total,
                             log_exit_total};
// The tests set point_count before creating a result; it must equal the number of rows in the
// window just read.
Kind_Parameter_Record kind{0, nullptr, 0, nullptr, nullptr, &descriptor, nullptr, &callbacks, 0,
                           nullptr};
// Every kind number resolves to the same record, so a change to kind or descriptor acts on all
// verifications of the set at once.
Kind_Parameter_Record* kind_of(int) { return &kind; }

// Runs both programs anew for each test, so a test may add load cases, collectives or
// verifications to the model and the set without disturbing the next one.
struct Chain : fetest::Component_Folder {
    Lastmodell* model = nullptr;
    Nachweisset* set = nullptr;
    void SetUp() override {
        Component_Folder::SetUp();
        const std::string ex = fetest::data_dir() + "/../../../examples/nwquad/";
        for (const char* f : {"NWQDXXUV.EIN", "NWQDXXQZ.EIN"})
            fetest::spit(dir + "/" + f, fetest::slurp(ex + f));
        // The generator has to run before the calculation, whose input NWQDXXUV.000 is not among
        // the copied files.
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "NWQDXXUV.EIN"), 0);
        ASSERT_EQ(fetest::Run_Program(dir, "uvaldy3d", "NWQDXXUV.000"), 0);
        // The last part is a file name prefix, not a folder: opening lfr1.xtr then reaches
        // NWQDlfr1.xtr, the same file that raw() reads.
        Set_Work_Folder((dir + "/NWQD").c_str());
        FILE* in = std::fopen((dir + "/NWQDXXUV.EIN").c_str(), "rb");
        ASSERT_NE(in, nullptr);
        // The load cases come first because the verification block is read from the same stream
        // against the finished model.
        ASSERT_EQ(Read_Loadcase_Keywords(in, &model), 1);
        ASSERT_EQ(Read_Nachweise_Block(in, model, &set, kind_of, nullptr, nullptr, 0, 0, nullptr,
                                       nullptr),
                  1);
        std::fclose(in);
        ASSERT_EQ(Open_Result_File("lfr1.xtr", &results), 1);
        ASSERT_EQ(results.n_ids, 2);
        // The hook list is global and would otherwise still hold the entries of an earlier test.
        hooks.clear();
        Reset_Error_List();
        Close_Verification_Error_Files();
    }
    void TearDown() override {
        Close_Result_File(&results);
        // The set goes before the model, since its collectives are built on load cases of that
        // model.
        Free_Nachweisset_Nwdata(&set);
        Free_Lastmodell(model);
        Close_Error_List();
        Close_Verification_Error_Files();
        Set_Work_Folder("");
        Component_Folder::TearDown();
    }
    // Load case lc's value j at point p of the whole file, read independently of the reader.
    double raw(int lc, int p, int j) {
        const std::string b = fetest::slurp(dir + "/NWQDlfr1.xtr");
        // The values start at byte 4024, ordered by load case, then point, then value, with 81
        // points of 18 doubles each. lc counts from 1, p and j from 0: lc 2, p 30, j 1 is value
        // 1458 + 540 + 1 = 1999, at byte 4024 + 15992 = 20016.
        const size_t at = 4024 + 8 * (size_t(lc - 1) * 81 * 18 + size_t(p) * 18 + size_t(j));
        double v;
        std::memcpy(&v, b.data() + at, 8);
        return v;
    }
};

TEST_F(Chain, WindowsOfThirtyPointsGiveTheRowsTheCalculationWrote) {
    ASSERT_EQ(results.n_rows, 81);
    ASSERT_EQ(results.n_values, 18);
    // The windows start at 0, 30 and 60; the last one has only 21 rows.
    for (int first = 0; first < 81; first += 30) {
        const int rows = std::min(30, 81 - first);
        ASSERT_EQ(Read_Result_Block(0, first, rows, &results, nullptr), 1);
        for (int lc = 1; lc <= 2; lc++) {
            Value_Matrix v;
            ASSERT_EQ(Get_Loadcase_Row(lc, lc, &results, rows, 18, &v), 1);
            // Row i counts from the start of the window and is row first + i of the file. The
            // values are read, not calculated, so they must match exactly.
            for (int i = 0; i < rows; i++)
                for (int j = 0; j < 18; j++)
                    ASSERT_EQ(Matrix_Row(&v, i)[j], raw(lc, first + i, j));
        }
    }
}

TEST_F(Chain, EnvelopesEqualHandSumsAndHooksFollowTheirOrder) {
    const int first = 30, rows = 30;
    ASSERT_EQ(Read_Result_Block(3, first, rows, &results, nullptr), 1);
    kind.point_count = rows;
    Nachweis* v = Nachweisset_Get_Nachweis(set, 0);
    // The collectives alone: the envelope of 1.35 G + 1.5 Q and 1.0 G, and the group of three.
    Nachweis_Result* r = Create_Nachweis_Result(v, -1);
    ASSERT_NE(r, nullptr);
    // Both collectives go into the same result, which therefore holds the envelope over the two
    // and not the last one alone.
    for (int c = 0; c < 2; c++)
        ASSERT_EQ(Calc_Lastkollektiv_Nachweis_Result(v, Nachweis_Get_Lastkollektiv(v, c), r, -1), 1);
    for (int i = 0; i < rows; i++)
        for (int j = 0; j < 3; j++) {
            const double g = raw(1, first + i, j), q = raw(2, first + i, j);
            const double a = F135 * g + 1.5 * q, b = g;
            // An envelope row holds a 3 x 3 block. Entry j * 3 + j, that is 0, 4 or 8, is value j
            // in the case where value j itself is the extreme.
            EXPECT_NEAR(Envelope_Max_Row(&r->main, i)[j * 3 + j], std::max(a, b), 1e-12);
            EXPECT_NEAR(Envelope_Min_Row(&r->main, i)[j * 3 + j], std::min(a, b), 1e-12);
        }
    Free_Nachweis_Result(r);
    // The group (mode 0): envelope of K1 = 1.35 G + 1.5 Q, K2 = G + 1.5 Q, K3 = G.
    r = Create_Nachweis_Result(v, -1);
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
    // The direct calls above may have logged hooks as well; only those of the full run are
    // compared.
    hooks.clear();
    Extr_Result* run = New_Extr_Result(rows, 3);
    ASSERT_EQ(Calc_NachweisGruppe_Result(set, run, -1, nullptr, nullptr), 1);
    EXPECT_EQ(run->has_data, 1);
    Free_Extr_Result(run);
    // Extremisations come first, then collectives, then groups. The total 2 encloses its parts 21
    // and 22, while group 5 logs no separate collective hooks for its members.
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
            // The extremes are taken over all four sums. With g = 10 and q = -4 the parts are
            // about 13.5 or 10 and -6 or 0, so the maximum is 13.5 (Q left out) and the minimum is
            // 4.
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
    Lastkollektiv* empty = Nachweis_New_Lastkollektiv(v, 2, 77, 77, "leer");
    ASSERT_TRUE(Lastkollektiv_Add_Row(empty, NCHW_ROW_LOAD_CASE, ghost, 1.0, 1.0));
    // Static, so that the lambda can use it without a capture; a capturing lambda would not
    // convert to the plain function pointer in the descriptor.
    static int (*real_get)(int, int, void*, Value_Matrix*) = get_rows;
    descriptor.get = [](int n, int i, void* u, Value_Matrix* view) {
        return n == 99 ? 0 : real_get(n, i, u, view);
    };
    Nachweis_Result* r = Create_Nachweis_Result(v, -1);
    EXPECT_EQ(Calc_Lastkollektiv_Nachweis_Result(v, empty, r, -1), 0);
    EXPECT_EQ(r->has_data, 0) << "its zeros must not act as extremes";
    ASSERT_EQ(Calc_Lastkollektiv_Nachweis_Result(v, Nachweis_Get_Lastkollektiv(v, 1), r, -1), 1);
    // Had the empty collective been merged, a G of -5 would show a maximum of 0. The factor 1.0
    // changes no bits, so the comparison can be exact.
    for (int i = 0; i < 81; i++)
        EXPECT_EQ(Envelope_Max_Row(&r->main, i)[0], raw(1, i, 0)) << "not max(0, G)";
    Free_Nachweis_Result(r);
    // A failing verification does not stop the next one; the protocol says so.
    Nachweis* second = Nachweisset_New_Nachweis(set, 2, 2, 2, "zweiter", 31,
                                                New_Nwdata(31, 10, 10, kind_of));
    Lastkollektiv* ok = Nachweis_New_Lastkollektiv(second, 2, 1, 1, "G");
    ASSERT_TRUE(Lastkollektiv_Add_Row(ok, NCHW_ROW_LOAD_CASE, Lastmodell_Find_Lastfall(model, 1),
                                      1.0, 1.0));
    hooks.clear();
    Extr_Result* run = New_Extr_Result(81, 3);
    // The set still contains the collective "leer", so verification 1 fails and the whole run
    // answers 0. The hook of verification 2 proves that the loop went on.
    EXPECT_EQ(Calc_NachweisGruppe_Result(set, run, -1, nullptr, nullptr), 0);
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "Init_Nachweis 2"), hooks.end());
    Free_Extr_Result(run);
    // The descriptor is global, so the normal getter has to be put back for the tests that follow.
    descriptor.get = get_rows;
    EXPECT_EQ(fetest::slurp(dir + "/NWQDnw.rti"), "STAT 2\n");
    EXPECT_EQ(fetest::slurp(dir + "/NWQDnw.erf"), "\n#TX\nCalc_Nachweis_Result: Nachweis 1\n");
}

} // namespace
