// Post-processing of member result rows: rounding and clamping, the maximum ratio per group, the
// shear and torsion limits, the hand-over of shear and torsion values within a group (against
// the plain scan of every pair), and the mark of rows no design generation handled.
#include "stbmemfin.h"

#include "vemoextr/results/nchwdata.h"
#include "nwphook.h"
#include "vemoextr/results/vemoextr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "echopoint.h"

namespace {

constexpr int N = MEMBER_RESULT_COMPONENTS;

// A member point read through the check type's hook: a 30 x 50 cm rectangle (A_c = 0.15 m²) of
// structure kind 2 with its design switched on.
struct Member_Rows : ::testing::Test {
    Echo_Point point;
    struct Row_Store {
        int32_t status[2];
        std::vector<double> v = std::vector<double>(N, 0.0);
    };
    std::vector<Row_Store> store;
    std::vector<Design_Row> rows;
    Design_Row_List list{0, nullptr};
    int groups[8] = {};

    void SetUp() override {
        point.header[0] = 3;
        point.header[5] = 1;
        point.header[7] = 2;
        point.reals[0] = 30;
        point.reals[1] = 50;
        point.reals[16] = 1;
        Current_Echo_Point() = &point;
        Hook_Table().Read_Point_Parameters = Echo_Read_Hook;
    }
    void TearDown() override {
        Hook_Table().Read_Point_Parameters = nullptr;
        Current_Echo_Point() = nullptr;
    }
    // Rows of the given row kind, status word and group (index into groups), all active.
    Design_Row& Add(int status, int group = 0, int kind = -1) {
        store.push_back({{1, status}});
        rows.push_back(Design_Row{kind, int(rows.size()), nullptr, nullptr, nullptr, &groups[group], 0, 0});
        return rows.back();
    }
    // Pointers set once every row is added (the stores no longer move).
    Design_Row_List* List() {
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].status = store[i].status;
            rows[i].result = store[i].v.data();
        }
        list = {int(rows.size()), rows.data()};
        return &list;
    }
    double& V(size_t row, int k) { return store[row].v[size_t(k)]; }
    int32_t Status(size_t row) const { return store[row].status[1]; }
    int Finish(int kind) {
        Nwdata d{};
        d.kind_id = kind;
        return Finish_Member_Rows(&d, 0, List());
    }
};

// A row of a fire design (kind 81; the check type gives its rows 31 values) whose bending failed
// carries the bending and the shear bit: the finish rounds its reinforcement and touches nothing
// beyond its values (the interaction of the cold design's rows, place 32, is none of its).
TEST_F(Member_Rows, AFailedFireRowIsFinishedWithinItsValues) {
    Add(ROW_BENDING | ROW_SHEAR | ROW_MARK_BENDING);
    store[0].v = std::vector<double>(31, 0.0); // exactly its values
    store[0].v[0] = 2.3336;
    store[0].v[29] = 1.00001;
    EXPECT_EQ(Finish(81), 1);
    EXPECT_DOUBLE_EQ(V(0, 0), 2.334);
    EXPECT_DOUBLE_EQ(V(0, 29), 1.00001);
    EXPECT_EQ(store[0].v.size(), 31u);
}

TEST_F(Member_Rows, ReinforcementRoundedToStepsOfOneThousandth) {
    // The ratio component stays out of the way: not determinable, it is never raised.
    struct Case {
        double in, out;
    };
    const Case cases[] = {{2.3334, 2.333}, {2.3335, 2.334}, {0.0004, 0.0}, {0.001, 0.0},
                          {-0.05, 0.0},    {-1.0, -1.0},    {-0.1, -0.1}, {12.0, 12.0}};
    for (size_t i = 0; i < 8; ++i) Add(0x3);
    Add(0x1);  // bending alone: the shear places stay
    Add(0x3, 0, 3);  // row kind 3 takes no part
    for (size_t i = 0; i < rows.size(); ++i) {
        const double x = i < 8 ? cases[i].in : 2.3334;
        for (int k : {0, 1, 2, 3, 15, 16, 17}) V(i, k) = x;
        V(i, 4) = -1.0;
        V(i, 32) = 0.5;
    }
    EXPECT_EQ(Finish(31), 1);
    for (size_t i = 0; i < 8; ++i)
        for (int k : {0, 1, 2, 3, 15, 16, 17}) EXPECT_DOUBLE_EQ(V(i, k), cases[i].out) << cases[i].in << " " << k;
    for (int k : {0, 1, 2, 3}) EXPECT_DOUBLE_EQ(V(8, k), 2.333);
    for (int k : {15, 16, 17}) EXPECT_EQ(V(8, k), 2.3334);
    for (int k : {0, 1, 2, 3, 15, 16, 17}) EXPECT_EQ(V(9, k), 2.3334);
}

TEST_F(Member_Rows, InteractionUtilisationKeptWithinItsBounds) {
    // Component 32 for the decoded codes, 29 for DIN 1045; only rows with bending and shear.
    struct Case {
        double in, out;
    };
    const Case cases[] = {{1.0005, 1.0}, {1.0015, 1.0015}, {1.0, 1.0},  {0.0005, 0.0},
                          {0.001, 0.001}, {-0.05, 0.0},    {-1.0, -1.0}, {0.7, 0.7}};
    for (int kind : {41, 1}) {
        store.clear();
        rows.clear();
        for (size_t i = 0; i < 8; ++i) Add(0x3, int(i));
        Add(0x1, 7);
        for (size_t i = 0; i < rows.size(); ++i) {
            V(i, 29) = V(i, 32) = i < 8 ? cases[i].in : 1.0005;
            V(i, 20) = 1000.0;  // the shear force stays within V_Rdmax
        }
        // An interaction of 1.0015 stops the hand-over of the shear values: nothing else moves.
        EXPECT_EQ(Finish(kind), 1);
        const int clamped = kind == 41 ? 32 : 29, kept = kind == 41 ? 29 : 32;
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_DOUBLE_EQ(V(i, clamped), cases[i].out) << kind << " " << cases[i].in;
            EXPECT_EQ(V(i, kept), cases[i].in) << kind << " " << cases[i].in;
        }
        EXPECT_EQ(V(8, 32), 1.0005);
    }
}

TEST_F(Member_Rows, MaximumRatioOfTheCodes) {
    struct Case {
        float p105, p25;
        int decoded;
        double ratio;
    };
    const Case cases[] = {
        {0, 0.9f, 0, 5.0}, {0, 1.0f, 0, 9.0}, {0, 0, 0, 5.0},   {0, 3, 1, 8.0},
        {0.1f, 1, 0, 9.0}, {3.5f, 0, 0, 3.5}, {3.5f, 0, 1, 3.5}, {0.1f, 0, 1, 8.0},
    };
    for (const Case& c : cases) {
        float r[260] = {};
        r[105] = c.p105;
        r[25] = c.p25;
        EXPECT_DOUBLE_EQ(Member_Max_Ratio(r, c.decoded), c.ratio) << c.p105 << " " << c.p25 << " " << c.decoded;
    }
}

TEST_F(Member_Rows, GroupReachingTheMaximumTogetherIsMarkedInAllItsCountedRows) {
    // 30 x 50 cm, 8 %: the group is marked above 7.999 %, i.e. above 119.985 cm².
    // Group 0: 60 + 59.992 = 119.992 cm² = 7.99947 % (each row alone 4 %); group 1: 60 + 59.97 =
    // 119.97 cm² = 7.998 %; group 2: one row of 100 + 20 = 120 cm² = 8 % raises its own ratio.
    Add(0x3, 0);
    Add(0x3, 0);
    Add(0x0, 0);  // not designed: not counted, not marked
    Add(0x3, 1);
    Add(0x3, 1);
    Add(0x3, 2);
    V(0, 0) = 60.0;
    V(1, 1) = 59.992;
    V(2, 0) = 90.0;
    V(3, 2) = 60.0;
    V(4, 3) = 59.97;
    V(5, 0) = 100.0;
    V(5, 1) = 20.0;
    EXPECT_EQ(Finish(41), 1);
    const int32_t marked[6] = {ROW_MARK_MAX_RATIO, ROW_MARK_MAX_RATIO, 0, 0, 0, ROW_MARK_MAX_RATIO};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Status(i) & ROW_MARK_MAX_RATIO, marked[i]) << i;
    // The ratios of the rows: 60 × 0.01 / 0.15 = 4 %, 59.992 → 3.99947 %, 120 → 8 %.
    EXPECT_DOUBLE_EQ(V(0, 4), 4.0);
    EXPECT_NEAR(V(1, 4), 3.9994667, 1e-7);
    EXPECT_DOUBLE_EQ(V(5, 4), 8.0);
    EXPECT_EQ(V(2, 4), 0.0);
}

TEST_F(Member_Rows, RatioGroupsCountTheTorsionReinforcementAndStopAtAValueNotDeterminable) {
    struct Case {
        const char* what;
        int kind;
        double a, b, ast;   // group 1 in row 0, group 2 in row 1, A_sT of row 1
        float p25;
        bool marked;
    };
    const Case cases[] = {
        {"A_sT completes the group", 31, 60.0, 50.0, 9.992, 0, true},
        {"without A_sT it stays below", 31, 60.0, 50.0, 0.0, 0, false},
        {"A_sT counts only for the bending design", 32, 60.0, 59.0, 9.992, 0, false},
        {"a group value not determinable", 31, 60.0, -1.0, 70.0, 0, false},
        {"DIN 1045, real 25 = 0.9: 5 %", 1, 40.0, 34.993, 0.0, 0.9f, true},
        {"DIN 1045, real 25 = 1.0: 9 %", 1, 40.0, 34.993, 0.0, 1.0f, false},
    };
    for (const Case& c : cases) {
        store.clear();
        rows.clear();
        point.reals[25] = c.p25;
        point.reals[21] = 1;
        const int done = c.kind == 32 ? 0x4 : 0x3;
        Add(done);
        Add(done);
        V(0, 0) = c.a;
        V(1, 1) = c.b;
        V(1, 15) = c.ast;
        Finish(c.kind);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ((Status(i) & ROW_MARK_MAX_RATIO) == ROW_MARK_MAX_RATIO, c.marked) << c.what << " " << i;
    }
}

TEST_F(Member_Rows, PointsWithoutWhatThePostProcessingNeeds) {
    Add(0x3);
    V(0, 0) = 2.3334;
    struct Case {
        const char* what;
        int shape;
        int structure;
        bool readable;
    };
    const Case cases[] = {{"no check parameters", 1, 2, false},
                          {"no section", -1, 2, true},
                          {"a section without area (polygon)", 5, 6, true}};
    for (const Case& c : cases) {
        point.header[5] = c.shape;
        point.header[7] = c.structure;
        point.readable = c.readable;
        EXPECT_EQ(Finish(41), 0) << c.what;
        EXPECT_EQ(V(0, 0), 2.3334) << c.what;
    }
}

// Shear rows: 0x3, row kind -1 unless given.
TEST_F(Member_Rows, ShearOrTorsionOverItsResistanceMakesTheInteractionUndeterminable) {
    struct Case {
        const char* what;
        double V, VRdmax, T, TRd;
        bool cleared;
    };
    const Case cases[] = {
        {"within", 300.0, 300.0, 20.0, 20.0, false},
        {"shear by 0.001: within", 300.001, 300.0, 0.0, 0.0, false},
        {"shear by 0.002", 300.002, 300.0, 0.0, 0.0, true},
        {"torsion by 0.002", 10.0, 300.0, 20.002, 20.0, true},
        // A resistance the section checks did not compute (-1) is no capacity to compare with.
        {"torsion capacity not computed", 10.0, 300.0, 20.0, -1.0, false},
        {"shear capacity not computed", 300.0, -1.0, 0.0, 0.0, false},
    };
    for (const Case& c : cases) {
        store.clear();
        rows.clear();
        Add(0x3, 0);
        Add(0x3, 1);
        Add(0x1, 1);  // bending alone: untouched
        for (size_t i = 0; i < 3; ++i) V(i, 32) = V(i, 30) = V(i, 18) = 0.5;
        V(1, 29) = c.V;
        V(1, 20) = c.VRdmax;
        V(1, 31) = c.T;
        V(1, 14) = c.TRd;
        EXPECT_EQ(Finish(41), 1);
        for (size_t i = 0; i < 3; ++i)
            for (int k : {32, 30, 18})
                EXPECT_EQ(V(i, k), c.cleared && i < 2 ? -1.0 : 0.5) << c.what << " " << i << " " << k;
    }
}

// The values of a shear row: a_sbQ, V_Ed, V_Rdct, V_Rdmax; a_sbT, T_Ed, T_Rd.
struct Shear_Values {
    double asbq, v, vrdct, vrdmax, asbt, t, trd;
};
void Set_Shear(double* r, const Shear_Values& s) {
    r[16] = s.asbq, r[29] = s.v, r[19] = s.vrdct, r[20] = s.vrdmax;
    r[17] = s.asbt, r[31] = s.t, r[14] = s.trd;
}
Shear_Values Shear_Of(const double* r) { return {r[16], r[29], r[19], r[20], r[17], r[31], r[14]}; }
void Expect_Shear(const double* r, const Shear_Values& s, const char* what) {
    const Shear_Values g = Shear_Of(r);
    EXPECT_DOUBLE_EQ(g.asbq, s.asbq) << what;
    EXPECT_DOUBLE_EQ(g.v, s.v) << what;
    EXPECT_DOUBLE_EQ(g.vrdct, s.vrdct) << what;
    EXPECT_DOUBLE_EQ(g.vrdmax, s.vrdmax) << what;
    EXPECT_DOUBLE_EQ(g.asbt, s.asbt) << what;
    EXPECT_DOUBLE_EQ(g.t, s.t) << what;
    EXPECT_DOUBLE_EQ(g.trd, s.trd) << what;
}

TEST_F(Member_Rows, RowsOfAGroupWithTheSameLinksTakeTheLargestShearForce) {
    // Group 0: A (2.000, V 100), B (2.001, V 150), C (2.003, V 200). A sees B within 0.001:
    // A and B take A's 2.000 with B's shear force and resistances; B then sees only A (both at
    // 2.000, equal forces), C only itself. The torsion stirrups: A (1.0, T 5), B (1.0, T 4):
    // A governs itself; B sees A's larger moment: both take B's 1.0 with A's T and T_Rd.
    // Group 1 holds a row like B with a larger force, which group 0 does not see.
    Add(0x3, 0);
    Add(0x3, 0);
    Add(0x3, 0);
    Add(0x3, 1);
    Add(0x43, 0, 3);  // row kind 3 takes no part
    Set_Shear(&V(0, 0), {2.0, 100.0, 40.0, 300.0, 1.0, 5.0, 30.0});
    Set_Shear(&V(1, 0), {2.001, 150.0, 45.0, 310.0, 1.0, 4.0, 25.0});
    Set_Shear(&V(2, 0), {2.003, 200.0, 50.0, 320.0, 3.0, 1.0, 20.0});
    Set_Shear(&V(3, 0), {2.0, 900.0, 90.0, 990.0, 1.0, 90.0, 99.0});
    Set_Shear(&V(4, 0), {2.0, 800.0, 80.0, 880.0, 1.0, 80.0, 88.0});
    EXPECT_EQ(Finish(41), 1);
    Expect_Shear(&V(0, 0), {2.0, 150.0, 45.0, 310.0, 1.0, 5.0, 30.0}, "A");
    Expect_Shear(&V(1, 0), {2.0, 150.0, 45.0, 310.0, 1.0, 5.0, 30.0}, "B");
    Expect_Shear(&V(2, 0), {2.003, 200.0, 50.0, 320.0, 3.0, 1.0, 20.0}, "C");
    Expect_Shear(&V(3, 0), {2.0, 900.0, 90.0, 990.0, 1.0, 90.0, 99.0}, "other group");
    Expect_Shear(&V(4, 0), {2.0, 800.0, 80.0, 880.0, 1.0, 80.0, 88.0}, "not taking part");
}

TEST_F(Member_Rows, LinksNotDeterminableAreHandedToTheWholeGroup) {
    // D (-1, V 10) sees E (-1, V 20): every row of the group, F too, takes D's -1 and E's force.
    Add(0x3);
    Add(0x3);
    Add(0x3);
    Set_Shear(&V(0, 0), {-1.0, 10.0, 1.0, 100.0, 0.5, 1.0, 10.0});
    Set_Shear(&V(1, 0), {-1.0, 20.0, 2.0, 200.0, 0.8, 1.0, 10.0});
    Set_Shear(&V(2, 0), {3.0, 5.0, 3.0, 300.0, 0.9, 1.0, 10.0});
    EXPECT_EQ(Finish(41), 1);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(V(i, 16), -1.0) << i;
        EXPECT_EQ(V(i, 29), 20.0) << i;
        EXPECT_EQ(V(i, 19), 2.0) << i;
        EXPECT_EQ(V(i, 20), 200.0) << i;
    }
    // Equal torsion moments: no row governs another, the stirrups stay.
    EXPECT_EQ(V(0, 17), 0.5);
    EXPECT_EQ(V(1, 17), 0.8);
    EXPECT_EQ(V(2, 17), 0.9);
}

TEST_F(Member_Rows, NoHandOverForDin1045OrOtherChecks) {
    for (int kind : {1, 32}) {
        store.clear();
        rows.clear();
        point.reals[21] = 1;
        Add(0x3 | (kind == 32 ? 0x4 : 0));
        Add(0x3 | (kind == 32 ? 0x4 : 0));
        Set_Shear(&V(0, 0), {2.0, 100.0, 40.0, 300.0, 1.0, 5.0, 30.0});
        Set_Shear(&V(1, 0), {2.0, 150.0, 45.0, 310.0, 1.0, 4.0, 25.0});
        EXPECT_EQ(Finish(kind), 1);
        Expect_Shear(&V(0, 0), {2.0, 100.0, 40.0, 300.0, 1.0, 5.0, 30.0}, "first");
    }
}

// The hand-over by the plain scan of every pair, in the order the rows are walked.
void Scan_Hand_Over(Design_Row_List* list, int structure) {
    auto shear_row = [&](const Design_Row& r) {
        return Row_Takes_Part(&r, 1, structure) && (r.status[1] & 3) == 3;
    };
    struct Set {
        int key, gov;
        std::vector<int> copied;
    };
    const Set sets[2] = {{16, 29, {29, 19, 20}}, {17, 31, {31, 14}}};
    for (int i = 0; i < list->count; ++i) {
        Design_Row& R = list->rows[i];
        if (!shear_row(R)) continue;
        for (const Set& s : sets) {
            const double a = R.result[s.key];
            int gov = i;
            for (int j = 0; j < list->count; ++j) {
                const Design_Row& S = list->rows[j];
                if (!shear_row(S) || S.group != R.group) continue;
                if (std::fabs(S.result[s.key] - a) <= 0.001 &&
                    S.result[s.gov] > list->rows[gov].result[s.gov])
                    gov = j;
            }
            if (gov == i) continue;
            std::vector<double> from;
            for (int k : s.copied) from.push_back(list->rows[gov].result[k]);
            for (int j = 0; j < list->count; ++j) {
                Design_Row& S = list->rows[j];
                if (!shear_row(S) || S.group != R.group) continue;
                if (a < -0.001 || std::fabs(S.result[s.key] - a) <= 0.001) {
                    S.result[s.key] = a;
                    for (size_t k = 0; k < s.copied.size(); ++k) S.result[s.copied[k]] = from[k];
                }
            }
        }
    }
}

TEST_F(Member_Rows, SortedHandOverEqualsThePlainScan) {
    // Three groups of about 500 shear rows interleaved, with rows that take no part among them; links
    // on steps of 0.0005 (windows overlap), forces of few values (ties), some links not
    // determinable.
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        std::mt19937 rng(seed);
        store.clear();
        rows.clear();
        for (int i = 0; i < 1800; ++i) {
            const int kind = i % 16 == 5 ? 3 : (i % 4 == 0 ? 12 : -1);
            Add(i % 23 == 0 ? 0x1 : 0x3, int(rng() % 3), kind);
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool undetermined = rng() % 40 == 0;
            Set_Shear(&V(i, 0), {undetermined ? -1.0 : 0.0005 * double(rng() % 30),
                                 double(rng() % 12), double(rng() % 1000), double(rng() % 1000),
                                 rng() % 50 == 0 ? -1.0 : 0.0005 * double(rng() % 20),
                                 double(rng() % 9), double(rng() % 1000)});
        }
        Design_Row_List* l = List();
        std::vector<std::vector<double>> expected;
        std::vector<Row_Store> copy = store;
        for (int structure : {2, 4}) {
            store = copy;
            l = List();
            Scan_Hand_Over(l, structure);
            expected.clear();
            for (const Row_Store& s : store) expected.push_back(s.v);
            store = copy;
            l = List();
            Unify_Member_Group_Shear(l, structure);
            int changed = 0;
            for (size_t i = 0; i < store.size(); ++i) {
                EXPECT_EQ(store[i].v, expected[i]) << seed << " " << structure << " row " << i;
                changed += store[i].v != copy[i].v;
            }
            EXPECT_GT(changed, 100) << seed;  // the case is not a trivial one
        }
    }
}

TEST_F(Member_Rows, RowsNoGenerationDesignedAreMarked) {
    struct Case {
        const char* what;
        int kind;
        int status;
        int row_kind;
        float p16, check;  // design switch; the check's own switch (21 to 23)
        int shape;
        bool marked;
        float fire = 0; // the fire request of the member (its packed fire real, 219 or 224)
    };
    const Case cases[] = {
        {"bending without done bit", 41, 0x0, -1, 1, 0, 1, true},
        {"bending done", 41, 0x1, -1, 1, 0, 1, false},
        {"failed rows keep their own mark", 41, ROW_MARK_BENDING, -1, 1, 0, 1, false},
        {"fire design without done bit", 81, 0x0, -1, 1, 0, 1, true, 1},
        {"DIN 1045-1 fire design without done bit", 71, 0x0, -1, 1, 0, 1, true, 1},
        // A member that asks for no fire design: its rows name that cause.
        {"fire design, the member asks for none", 81, 0x0, -1, 1, 0, 1, true},
        {"DIN 1045-1 fire design, the member asks for none", 71, 0x0, -1, 1, 0, 1, true},
        {"unit factors, DIN 1045", 9, 0x0, 8, 1, 0, 1, true},
        {"crack check switched on", 32, 0x1, -1, 1, 1, 1, true},
        {"crack check done", 32, 0x4, -1, 1, 1, 1, false},
        {"crack check switched off", 32, 0x0, -1, 1, 0, 1, false},
        {"fatigue done", 33, 0x8, -1, 1, 1, 1, false},
        {"stress check switched on", 34, 0x0, 11, 1, 1, 1, true},
        {"row kind 8 (a plate member's shear extremum) takes part in the stress check", 34, 0x0, 8, 1, 1, 1, true},
        {"design switched off", 41, 0x0, -1, 0, 0, 1, false},
        // The switches as the mesh generator writes them, n + 0.1: read by their integer part.
        {"design switched off, written 0.1", 41, 0x0, -1, 0.1f, 0, 1, false},
        {"crack check switched off, written 0.1", 32, 0x0, -1, 1.1f, 0.1f, 1, false},
        {"crack check switched on, written 1.1", 32, 0x1, -1, 1.1f, 1.1f, 1, true},
        {"state-II values are not designed", 37, 0x0, -1, 1, 0, 1, false},
        {"no section", 41, 0x0, -1, 1, 0, -1, false},
        {"polygonal section, which no generation defines", 41, 0x0, -1, 1, 0, 5, true},
    };
    for (const Case& c : cases) {
        store.clear();
        rows.clear();
        point.reals[16] = c.p16;
        for (int n : {21, 22, 23}) point.reals[n] = c.check;
        point.header[5] = c.shape;
        point.reals[219] = point.reals[224] = c.fire;
        Add(c.status, 0, c.row_kind);
        Add(0x0, 0, 2);  // row kind 2 takes part in nothing
        Add(0x0);
        Design_Row_List* l = List();
        store[2].status[0] = 0;  // not active
        Nwdata d{};
        d.kind_id = c.kind;
        EXPECT_EQ(Mark_Undesigned_Member_Rows(&d, 0, l), c.marked ? 1 : 0) << c.what;
        const int32_t mark = (c.kind == 71 || c.kind == 81) && c.fire == 0 ? ROW_MARK_NO_FIRE_REQUEST : ROW_MARK_NO_REASON;
        EXPECT_EQ(Status(0), c.marked ? (c.status | mark) : c.status) << c.what;
        EXPECT_EQ(Status(1), 0) << c.what;
        EXPECT_EQ(Status(2), 0) << c.what;
    }
    // EN 1992-1-1 reads the crack switch at its own place (125).
    store.clear();
    rows.clear();
    point.header[5] = 1;
    point.reals[16] = 1;
    point.reals[21] = 0;
    point.reals[125] = 1;
    Add(0x0);
    Nwdata d{};
    d.kind_id = 42;
    EXPECT_EQ(Mark_Undesigned_Member_Rows(&d, 0, List()), 1);
    EXPECT_EQ(Mark_Undesigned_Member_Rows(nullptr, 0, List()), 0);
    EXPECT_EQ(Mark_Undesigned_Member_Rows(&d, 0, nullptr), 0);
    point.readable = false;
    store[0].status[1] = 0;
    EXPECT_EQ(Mark_Undesigned_Member_Rows(&d, 0, List()), 0);
}

} // namespace
