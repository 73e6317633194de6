#include "vemoextr/results/appextr.h"
#include "vemoextr/results/extrinfo.h"
#include "qrnparam.h"

#include "vemoextr/results/tests/source_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using srctest::entries_of;
using srctest::record;
using srctest::TableGuard;

// ---- blocks with the engine's layout: stride 2 n², minimum side first ----

struct Env {
    int n, rows;
    std::vector<double> v;
    Envelope_Block b;
    Env(int rows_, int n_) : n(n_), rows(rows_), v(size_t(rows_) * 2 * n_ * n_, 0.0) {
        b = {v.data(), rows, n, 2 * n * n, 0, n * n};
    }
    double* vec(int r, int side, int j) {
        return v.data() + size_t(r) * 2 * n * n + (side ? n * n : 0) + j * n;
    }
    double& at(int r, int side, int j, int k) { return vec(r, side, j)[k]; }
    void fill(int r, int side, int j, std::vector<double> x) {
        for (int k = 0; k < n; k++)
            at(r, side, j, k) = x[k];
    }
};

struct Mat {
    int n, rows;
    std::vector<double> v;
    Value_Matrix m;
    Mat(int rows_, int n_) : n(n_), rows(rows_), v(size_t(rows_) * n_, 0.0) {
        m = {v.data(), rows, n, n};
    }
    double* row(int r) { return v.data() + size_t(r) * n; }
};

// ---- the Part's cases over every member of the family ----

enum Op { SET, ADD, MERGE };
enum Rec { NONE, ENTRIES, COPY };

// One row of n = 2 components. The source's leading component 0 carries the case's values, its
// associated value tells the vector apart (P: 10, Q: 20, matrix row: 7). Source cells hold one
// entry each: the matrix row cell lfX, the maximum cell lfP, the minimum cell lfQ; the recorded
// entries are e1 (lf1) and e2 (lf2); the target cells start with lfT.
struct Fixture {
    QRNParamHeader lfX = record(100), lfP = record(101), lfQ = record(102), lf1 = record(1),
                   lf2 = record(2), lfT = record(103);
    Source_Entry e1{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lf1), -1},
        e2{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lf2), -1};
    Mat x{1, 2};
    Env src{1, 2}, dst{1, 2};
    TableGuard row_table{New_Source_Table(1, 2, 1)}, src_table{New_Source_Table(1, 2, 0)},
        dst_table{New_Source_Table(1, 2, 0)};
    int sflags[1] = {1}, tflags[1] = {0};

    Fixture(double p, double q, double xv, double tmax, double tmin) {
        x.row(0)[0] = xv;
        x.row(0)[1] = 7;
        src.fill(0, 1, 0, {p, 10});
        src.fill(0, 0, 0, {q, 20});
        src.fill(0, 1, 1, {0, 1});
        src.fill(0, 0, 1, {0, -1});
        dst.fill(0, 1, 0, {tmax, 0.5});
        dst.fill(0, 0, 0, {tmin, 0.5});
        const Source_Entry ex{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lfX), -1};
        const Source_Entry ep{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lfP), -1};
        const Source_Entry eq{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lfQ), -1};
        const Source_Entry et{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lfT), -1};
        Add_Cell_Entry(&ex, Get_Row_Source_Cell(row_table.t, 0, 0));
        for (int j = 0; j < 2; j++) {
            Add_Cell_Entry(&ep, Get_Source_Cell(src_table.t, 0, j, 1));
            Add_Cell_Entry(&eq, Get_Source_Cell(src_table.t, 0, j, 0));
            for (int s = 0; s < 2; s++)
                Add_Cell_Entry(&et, Get_Source_Cell(dst_table.t, 0, j, s));
        }
    }
};

struct Kernel {
    const char* name;
    bool matrix; // source is a value matrix
    Op op;
    Rec rec;
    std::function<int(Fixture&, double, double)> run;
};

const std::vector<Kernel>& factored_kernels() {
    static const std::vector<Kernel> k = {
        {"Combine_Max_Min_Rows", true, SET, NONE,
         [](Fixture& f, double a, double b) {
             return Combine_Max_Min_Rows(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b);
         }},
        {"Combine_Factored_Rows_2", true, ADD, NONE,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Rows_2(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b);
         }},
        {"Combine_Factored_Merge", true, MERGE, NONE,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Merge(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b);
         }},
        {"Combine_Factored_Simple", true, MERGE, NONE,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Simple(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b);
         }},
        {"Combine_Assoc_Variant_A", true, SET, ENTRIES,
         [](Fixture& f, double a, double b) {
             return Combine_Assoc_Variant_A(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b, &f.e1, &f.e2,
                                            f.dst_table.t);
         }},
        {"Combine_Factored_Rows_Objects", true, ADD, ENTRIES,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Rows_Objects(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b, &f.e1, &f.e2,
                                                  f.dst_table.t);
         }},
        {"Combine_Assoc_Variant_B", true, MERGE, ENTRIES,
         [](Fixture& f, double a, double b) {
             return Combine_Assoc_Variant_B(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b, &f.e1, &f.e2,
                                            f.dst_table.t);
         }},
        {"Combine_Factored_Objects_2", true, SET, COPY,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Objects_2(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b, f.row_table.t,
                                               f.dst_table.t);
         }},
        {"Combine_Factored_Objects_3", true, MERGE, COPY,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Objects_3(&f.x.m, 0, 2, &f.dst.b, 0, 0, a, b, f.row_table.t,
                                               f.dst_table.t);
         }},
        {"Combine_Init", false, SET, NONE,
         [](Fixture& f, double a, double b) {
             return Combine_Init(&f.src.b, 0, 2, &f.dst.b, 0, 0, a, b);
         }},
        {"Combine_Factored_Leading", false, ADD, NONE,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Leading(&f.src.b, 0, 2, &f.dst.b, 0, 0, a, b);
         }},
        {"CombineFactored", false, MERGE, NONE,
         [](Fixture& f, double a, double b) {
             return CombineFactored(&f.src.b, 0, 2, &f.dst.b, 0, 0, a, b);
         }},
        {"Combine_Assoc_Variant_C", false, SET, COPY,
         [](Fixture& f, double a, double b) {
             return Combine_Assoc_Variant_C(&f.src.b, 0, 2, &f.dst.b, 0, 0, a, b, f.src_table.t,
                                            f.dst_table.t);
         }},
        {"Combine_Factored_Objects", false, ADD, COPY,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Objects(&f.src.b, 0, 2, &f.dst.b, 0, 0, a, b, f.src_table.t,
                                             f.dst_table.t);
         }},
        {"Combine_Factored_Strided", false, MERGE, COPY,
         [](Fixture& f, double a, double b) {
             return Combine_Factored_Strided(&f.src.b, 0, 2, &f.dst.b, 0, 0, a, b, f.src_table.t,
                                             f.dst_table.t);
         }},
    };
    return k;
}

// What the choice rule gives for one side: which factor (1 or 2) and, for an envelope source,
// which source vector (1 P, 0 Q); none = the side is left as it was.
struct Pick {
    int which; // 0: unchanged
    int side;
};

struct Case {
    const char* what;
    double f1, f2;
    double p, q, x; // envelope source P, Q; matrix source row x
    Pick env_max, env_min, mat_max, mat_min;
    // The one-sided add of a matrix row with factor 2 = 0 changes one side only.
    Pick add_max, add_min;
};

const Case cases[] = {
    // 2.7 and -1.35 from the envelope, 2.7 and 2.0 from the row 2.
    {"(1.35, 1.0) on P = 2, Q = -1",
     1.35,
     1.0,
     2,
     -1,
     2,
     {1, 1},
     {1, 0},
     {1, 0},
     {2, 0},
     {1, 0},
     {2, 0}},
    // Maximum 0 x P (0 > -3), minimum 1.5 x Q = -4.5; the row -2 goes to the minimum side.
    {"(1.5, 0) on P = -2, Q = -3",
     1.5,
     0.0,
     -2,
     -3,
     -2,
     {2, 1},
     {1, 0},
     {2, 0},
     {1, 0},
     {0, 0},
     {1, 0}},
    // Equal candidates: factor 1 on the maximum side, factor 2 on the minimum side.
    {"equal factors", 1.35, 1.35, 2, -1, 2, {1, 1}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}},
    // An exact 0 added with factor 2 = 0 goes to the maximum side.
    {"exact 0 with (1.5, 0)", 1.5, 0.0, 0, -1, 0, {1, 1}, {1, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}},
    // A negative factor takes the other side of the source: 1 = -1 x Q ties 0.5 x P.
    {"(-1, 0.5) on P = 2, Q = -1",
     -1.0,
     0.5,
     2,
     -1,
     2,
     {1, 0},
     {1, 1},
     {2, 0},
     {1, 0},
     {2, 0},
     {1, 0}},
    {"(1, 1)", 1.0, 1.0, 2, -1, 2, {1, 1}, {2, 0}, {1, 0}, {2, 0}, {1, 0}, {2, 0}},
};

// Expected vector 0 of a target side after the kernel, with its expected cell entries.
void expect_side(const Kernel& k, const Case& c, Fixture& f, int side, Pick pick, double t0) {
    SCOPED_TRACE(std::string(k.name) + (side ? " max" : " min"));
    const double factor = pick.which == 2 ? c.f2 : c.f1;
    const double lead = k.matrix ? c.x : (pick.side ? c.p : c.q);
    const double assoc = k.matrix ? 7 : (pick.side ? 10 : 20);
    double want0 = factor * lead, want1 = factor * assoc;
    if (pick.which == 0)
        want0 = t0, want1 = 0.5;
    else if (k.op == ADD)
        want0 += t0, want1 += 0.5;
    EXPECT_DOUBLE_EQ(f.dst.at(0, side, 0, 0), want0);
    EXPECT_DOUBLE_EQ(f.dst.at(0, side, 0, 1), want1);
    if (k.rec == NONE) return;
    std::vector<Source_Entry> e = entries_of(Get_Source_Cell(f.dst_table.t, 0, 0, side));
    std::vector<const void*> refs;
    if (pick.which == 0 || k.op == ADD) refs.push_back(&f.lfT);
    const void* chosen = nullptr;
    if (k.rec == ENTRIES)
        chosen = pick.which == 2 ? &f.lf2 : &f.lf1;
    else
        chosen = k.matrix ? &f.lfX : (pick.side ? &f.lfP : &f.lfQ);
    if (pick.which != 0) refs.push_back(chosen);
    ASSERT_EQ(e.size(), refs.size());
    for (size_t i = 0; i < e.size(); i++)
        EXPECT_EQ(Source_Ref_Object(e[i].ref), refs[i]);
    if (pick.which != 0) {
        EXPECT_FLOAT_EQ(e.back().factor, k.rec == COPY ? float(factor) : 1.0f);
    }
}

TEST(SuperpositionKernels, ThePartsCasesOverEveryMember) {
    for (const Case& c : cases) {
        for (const Kernel& k : factored_kernels()) {
            SCOPED_TRACE(c.what);
            // Add onto 0.25 / -0.25, merge into an empty target (its extremes far away).
            const double tmax = k.op == MERGE ? -1e30 : (k.op == ADD ? 0.25 : 99);
            const double tmin = k.op == MERGE ? 1e30 : (k.op == ADD ? -0.25 : 99);
            Fixture f(c.p, c.q, c.x, tmax, tmin);
            ASSERT_EQ(k.run(f, c.f1, c.f2), 1);
            Pick mx = k.matrix ? c.mat_max : c.env_max, mn = k.matrix ? c.mat_min : c.env_min;
            if (k.matrix && k.op == ADD && c.f2 == 0.0) mx = c.add_max, mn = c.add_min;
            expect_side(k, c, f, 1, mx, tmax);
            expect_side(k, c, f, 0, mn, tmin);
        }
    }
}

TEST(SuperpositionKernels, MergeWithEqualLeadingValuesChangesAndRecordsNothing) {
    for (const Kernel& k : factored_kernels()) {
        if (k.op != MERGE) continue;
        SCOPED_TRACE(k.name);
        for (const double f1 : {1.0, 1.35}) {
            // The target already holds exactly the candidates the merge would choose.
            const double f2 = 1.0;
            const double tmax = f1 * 2, tmin = k.matrix ? f2 * 2 : -1 * f1;
            Fixture f(2, -1, 2, tmax, tmin);
            f.dst.at(0, 1, 0, 1) = f.dst.at(0, 0, 0, 1) = 3;
            ASSERT_EQ(k.run(f, f1, f2), 1);
            EXPECT_EQ(f.dst.at(0, 1, 0, 0), tmax);
            EXPECT_EQ(f.dst.at(0, 0, 0, 0), tmin);
            EXPECT_EQ(f.dst.at(0, 1, 0, 1), 3);
            EXPECT_EQ(f.dst.at(0, 0, 0, 1), 3);
            for (int s = 0; s < 2; s++) {
                auto e = entries_of(Get_Source_Cell(f.dst_table.t, 0, 0, s));
                ASSERT_EQ(e.size(), 1u);
                EXPECT_EQ(Source_Ref_Object(e[0].ref), &f.lfT);
            }
        }
    }
}

TEST(SuperpositionKernels, FactorThatIsNotANumberIsNeverSuperposedUnscaled) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Kernel& k : factored_kernels()) {
        SCOPED_TRACE(k.name);
        Fixture f(2, -1, 2, k.op == MERGE ? -1e30 : 0.0, k.op == MERGE ? 1e30 : 0.0);
        ASSERT_EQ(k.run(f, nan, nan), 1);
        // The unscaled plain path would have stored 2 on the maximum side.
        if (k.op == MERGE) {
            EXPECT_EQ(f.dst.at(0, 1, 0, 0), -1e30);
            EXPECT_EQ(f.dst.at(0, 0, 0, 0), 1e30);
        } else {
            EXPECT_TRUE(std::isnan(f.dst.at(0, 1, 0, 0)));
            EXPECT_TRUE(std::isnan(f.dst.at(0, 0, 0, 0)));
        }
    }
}

// EN 1990 (6.10): permanent G = 10 with (γsup, γinf) = (1.35, 1.0), then variable Q = ±5 with
// (1.5, 0).
TEST(SuperpositionKernels, En1990Combination610ByHand) {
    struct Hand {
        double q, max, min;
        const char* max_label;
        const char* min_label;
    } hand[] = {{5, 21.0, 10.0, "1.35*Lf1+1.5*Lf2", "Lf1"},
                {-5, 13.5, 2.5, "1.35*Lf1", "Lf1+1.5*Lf2"}};
    QRNParamHeader g = record(1), q = record(2);
    const Source_Entry g_sup{SRC_LOAD_CASE + 1, 1.35f, 1.0f, Source_Ref(&g), -1},
        g_inf{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&g), -1};
    const Source_Entry q_sup{SRC_LOAD_CASE + 1, 1.5f, 1.0f, Source_Ref(&q), -1},
        q_inf{SRC_LOAD_CASE, 0.0f, 1.0f, Source_Ref(&q), -1};
    for (const Hand& h : hand) {
        for (bool sources : {false, true}) {
            Mat lg(1, 1), lq(1, 1);
            lg.row(0)[0] = 10;
            lq.row(0)[0] = h.q;
            Env e(1, 1);
            TableGuard t(New_Source_Table(1, 1, 0));
            if (sources) {
                ASSERT_EQ(Combine_Assoc_Variant_A(&lg.m, 0, 1, &e.b, 0, 0, 1.35, 1.0, &g_sup,
                                                  &g_inf, t.t),
                          1);
                ASSERT_EQ(Combine_Factored_Rows_Objects(&lq.m, 0, 1, &e.b, 0, 0, 1.5, 0.0, &q_sup,
                                                        &q_inf, t.t),
                          1);
                char label[100];
                Format_Source_Labels(label, 100, Get_Source_Cell(t.t, 0, 0, 1), 0, nullptr);
                EXPECT_STREQ(label, h.max_label);
                Format_Source_Labels(label, 100, Get_Source_Cell(t.t, 0, 0, 0), 0, nullptr);
                EXPECT_STREQ(label, h.min_label);
            } else {
                ASSERT_EQ(Combine_Max_Min_Rows(&lg.m, 0, 1, &e.b, 0, 0, 1.35, 1.0), 1);
                ASSERT_EQ(Combine_Factored_Rows_2(&lq.m, 0, 1, &e.b, 0, 0, 1.5, 0.0), 1);
            }
            EXPECT_DOUBLE_EQ(e.at(0, 1, 0, 0), h.max);
            EXPECT_DOUBLE_EQ(e.at(0, 0, 0, 0), h.min);
        }
    }
}

TEST(SuperpositionKernels, ChoiceRuleHandsOutFactorVectorAndSide) {
    const double p[2] = {2, 10}, q[2] = {-1, 20};
    double fmax = 0, fmin = 0;
    const double *vmax = nullptr, *vmin = nullptr;
    int smax = -1, smin = -1;
    Choose_Envelope_Factors(1.5, 0.0, p, q, 0, &fmax, &vmax, &smax, &fmin, &vmin, &smin);
    EXPECT_EQ(fmax, 1.5);
    EXPECT_EQ(vmax, p);
    EXPECT_EQ(smax, 1);
    EXPECT_EQ(fmin, 1.5);
    EXPECT_EQ(vmin, q);
    EXPECT_EQ(smin, 0);
    Choose_Envelope_Factors(-1.0, -2.0, p, q, 0, &fmax, &vmax, &smax, &fmin, &vmin, &smin);
    EXPECT_EQ(fmax, -2.0); // -2 x Q = 2 > -1 x Q = 1
    EXPECT_EQ(vmax, q);
    EXPECT_EQ(fmin, -2.0); // -2 x P = -4 < -1 x P = -2
    EXPECT_EQ(vmin, p);
}

TEST(SuperpositionKernels, MatrixToMatrixKernels) {
    QRNParamHeader a = record(1), b = record(2);
    const Source_Entry ea{SRC_LOAD_CASE, 1.35f, 1.0f, Source_Ref(&a), -1},
        eb{SRC_LOAD_CASE, 1.5f, 1.0f, Source_Ref(&b), -1};
    Mat x(2, 2), y(3, 3);
    x.row(0)[0] = 1, x.row(0)[1] = 2, x.row(1)[0] = -3, x.row(1)[1] = 4;
    TableGuard t(New_Source_Table(3, 3, 1));
    // Rows 0, 1 of the source go to rows 1, 2 of the target, columns 1, 2.
    ASSERT_EQ(Combine_Single_Objects(&x.m, 0, 2, &y.m, 1, 1, 1.35, &ea, t.t), 1);
    EXPECT_DOUBLE_EQ(y.row(1)[1], 1.35);
    EXPECT_DOUBLE_EQ(y.row(2)[2], 5.4);
    EXPECT_EQ(y.row(0)[1], 0);
    ASSERT_EQ(Combine_Single_Objects_2(&x.m, 0, 2, &y.m, 1, 1, 1.5, &eb, t.t), 1);
    EXPECT_DOUBLE_EQ(y.row(1)[1], 2.85);
    EXPECT_DOUBLE_EQ(y.row(2)[1], -4.05 - 4.5);
    char label[100];
    Format_Source_Labels(label, 100, Get_Row_Source_Cell(t.t, 2, 0), 0, nullptr);
    EXPECT_STREQ(label, "1.35*Lf1+1.5*Lf2");
    // The plain twins, and a factor of 1 copies.
    ASSERT_EQ(Combine_Factored_Single(&x.m, 0, 2, &y.m, 0, 0, 1.0), 1);
    EXPECT_EQ(y.row(1)[0], -3);
    ASSERT_EQ(Combine_Single_Factor_2(&x.m, 1, 1, &y.m, 0, 2, -2.0), 1);
    EXPECT_EQ(y.row(0)[2], -4);
    EXPECT_DOUBLE_EQ(y.row(1)[2], 2.7 + 3.0 - 8);
    // Setting again leaves one entry in the row cell.
    ASSERT_EQ(Combine_Single_Objects(&x.m, 0, 2, &y.m, 1, 1, 1.0, &eb, t.t), 1);
    Format_Source_Labels(label, 100, Get_Row_Source_Cell(t.t, 2, 0), 0, nullptr);
    EXPECT_STREQ(label, "1.5*Lf2");
}

TEST(SuperpositionKernels, CallsThatDoNotFitTheBlocksAreRefused) {
    Mat x(2, 2), small(1, 2);
    Env e(2, 2), one(1, 2);
    struct Call {
        const char* what;
        std::function<int()> run;
    } calls[] = {
        {"target rows", [&] { return Combine_Max_Min_Rows(&x.m, 0, 2, &one.b, 0, 0, 1.35, 1); }},
        {"target row offset", [&] { return CombineFactored(&e.b, 0, 2, &e.b, 1, 0, 1, 1); }},
        {"negative row", [&] { return Combine_Init(&one.b, 0, 2, &e.b, -1, 0, 1, 1); }},
        {"source columns", [&] { return Combine_Factored_Rows_2(&x.m, 1, 2, &e.b, 0, 0, 1, 0); }},
        {"target columns", [&] { return CombineFactored(&one.b, 0, 2, &e.b, 0, 1, 1, 1); }},
        {"matrix target", [&] { return Combine_Factored_Single(&x.m, 0, 2, &small.m, 0, 0, 2); }},
        {"no source",
         [&] { return Combine_Plain_Map(nullptr, 0, 2, &e.b, 0, 0, nullptr, nullptr); }},
        {"no target",
         [&] { return Combine_Plain_Copy(&e.b, 0, 2, nullptr, 0, 0, nullptr, nullptr); }},
    };
    e.at(0, 1, 0, 0) = 42;
    for (auto& c : calls) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), 0);
    }
    EXPECT_EQ(e.at(0, 1, 0, 0), 42);
    EXPECT_EQ(e.at(1, 1, 0, 0), 0);
}

// ---- flag kernels ----

TEST(SuperpositionKernels, FlagKernelsSkipEmptyRowsSetEmptyTargetsAndOrTheFlags) {
    QRNParamHeader l0 = record(10), l1 = record(11), lt = record(12);
    for (bool sources : {false, true}) {
        SCOPED_TRACE(sources ? "with sources" : "plain");
        // Matrix rows 0 and 1 into target rows 0 and 1; row 1 of the source carries no values.
        Mat x(2, 2);
        x.row(0)[0] = 3, x.row(0)[1] = -1, x.row(1)[0] = 8, x.row(1)[1] = 8;
        TableGuard rows(New_Source_Table(2, 2, 1)), t(New_Source_Table(2, 2, 0));
        const Source_Entry e0{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&l0), -1},
            e1{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&l1), -1};
        const Source_Entry et{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lt), -1};
        Add_Cell_Entry(&e0, Get_Row_Source_Cell(rows.t, 0, 0));
        Add_Cell_Entry(&e1, Get_Row_Source_Cell(rows.t, 1, 0));
        for (int j = 0; j < 2; j++)
            for (int s = 0; s < 2; s++)
                Add_Cell_Entry(&et, Get_Source_Cell(t.t, 0, j, s));
        const int sflags[2] = {4, 0};
        Env e(2, 2);
        int tflags[2] = {0, 1};
        if (sources)
            Combine_Plain_Map_Objects(&x.m, 0, 2, &e.b, 0, 0, sflags, tflags, rows.t, t.t);
        else
            Combine_Plain_Map(&x.m, 0, 2, &e.b, 0, 0, sflags, tflags);
        for (int s = 0; s < 2; s++)
            for (int j = 0; j < 2; j++) {
                EXPECT_EQ(e.at(0, s, j, 0), 3);
                EXPECT_EQ(e.at(0, s, j, 1), -1);
                EXPECT_EQ(e.at(1, s, j, 0), 0);
                if (sources) {
                    EXPECT_EQ(Source_Ref_Object(entries_of(Get_Source_Cell(t.t, 0, j, s))[0].ref),
                              &l0);
                }
            }
        EXPECT_EQ(tflags[0], 4);
        EXPECT_EQ(tflags[1], 1);
        // Merging: row 0 keeps its extremes unless strictly passed; the empty target row 1 is set.
        x.row(0)[0] = 5, x.row(0)[1] = -2;
        x.row(1)[0] = 6, x.row(1)[1] = 7;
        const int sflags2[2] = {2, 2};
        tflags[1] = 0;
        if (sources)
            Combine_Plain_Map_Objects_2(&x.m, 0, 2, &e.b, 0, 0, sflags2, tflags, rows.t, t.t);
        else
            Combine_Plain_Map_2(&x.m, 0, 2, &e.b, 0, 0, sflags2, tflags);
        EXPECT_EQ(e.at(0, 1, 0, 0), 5); // 5 > 3
        EXPECT_EQ(e.at(0, 0, 0, 0), 3); // 5 is not below 3
        EXPECT_EQ(e.at(0, 0, 1, 1), -2);
        EXPECT_EQ(e.at(0, 1, 1, 1), -1);
        EXPECT_EQ(e.at(1, 0, 1, 1), 7);
        EXPECT_EQ(e.at(1, 1, 0, 0), 6);
        EXPECT_EQ(tflags[0], 6);
        EXPECT_EQ(tflags[1], 2);
        if (sources) {
            EXPECT_EQ(Source_Ref_Object(entries_of(Get_Source_Cell(t.t, 0, 0, 1))[0].ref), &l0);
            EXPECT_EQ(Source_Ref_Object(entries_of(Get_Source_Cell(t.t, 1, 1, 0))[0].ref), &l1);
        }
    }
}

TEST(SuperpositionKernels, EnvelopeFlagKernelsCopyWholeSideBlocks) {
    QRNParamHeader lmax = record(20), lmin = record(21);
    for (bool sources : {false, true}) {
        SCOPED_TRACE(sources ? "with sources" : "plain");
        Env src(2, 2), dst(2, 2);
        for (int r = 0; r < 2; r++)
            for (int j = 0; j < 2; j++) {
                src.fill(r, 1, j, {10.0 + r + j, 1.0 + j});
                src.fill(r, 0, j, {-10.0 - r - j, 2.0 + j});
            }
        TableGuard st(New_Source_Table(2, 2, 0)), tt(New_Source_Table(2, 2, 0));
        const Source_Entry emax{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lmax), -1},
            emin{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&lmin), -1};
        for (int r = 0; r < 2; r++)
            for (int j = 0; j < 2; j++) {
                Add_Cell_Entry(&emax, Get_Source_Cell(st.t, r, j, 1));
                Add_Cell_Entry(&emin, Get_Source_Cell(st.t, r, j, 0));
            }
        const int sflags[2] = {1, 0};
        int tflags[2] = {0, 0};
        if (sources)
            Combine_Plain_Objects(&src.b, 0, 2, &dst.b, 0, 0, sflags, tflags, st.t, tt.t);
        else
            Combine_Plain_Copy(&src.b, 0, 2, &dst.b, 0, 0, sflags, tflags);
        for (int k = 0; k < 8; k++)
            EXPECT_EQ(dst.v[k], src.v[k]);
        for (int k = 8; k < 16; k++)
            EXPECT_EQ(dst.v[k], 0);
        EXPECT_EQ(tflags[0], 1);
        EXPECT_EQ(tflags[1], 0);
        if (sources) {
            EXPECT_EQ(Source_Ref_Object(entries_of(Get_Source_Cell(tt.t, 0, 1, 1))[0].ref), &lmax);
            EXPECT_EQ(Source_Ref_Object(entries_of(Get_Source_Cell(tt.t, 0, 1, 0))[0].ref), &lmin);
            EXPECT_EQ(Get_Source_Cell(tt.t, 1, 1, 0)->count, 0);
        }
        // Merge: row 0 passed on its maximum of component 1 only; row 1 is empty and set.
        src.at(0, 1, 1, 1) = 20;
        src.at(0, 1, 0, 0) = 0;
        const int all[2] = {1, 8};
        if (sources)
            Combine_Plain_Objects_2(&src.b, 0, 2, &dst.b, 0, 0, all, tflags, st.t, tt.t);
        else
            Combine_Plain_Copy_2(&src.b, 0, 2, &dst.b, 0, 0, all, tflags);
        EXPECT_EQ(dst.at(0, 1, 1, 1), 20);
        EXPECT_EQ(dst.at(0, 1, 0, 0), 10);
        EXPECT_EQ(dst.at(1, 0, 1, 0), -12);
        EXPECT_EQ(tflags[1], 8);
    }
}

// ---- brute force: every merging kernel against the enumeration of all candidates ----

// One candidate state of the reference: its vector and where it came from.
struct RefState {
    std::vector<double> v;
    int ref;
    float factor;
};

struct MergeKernel {
    const char* name;
    bool matrix;
    bool plain;   // no factors
    int record;   // 0 none, 1 entries, 2 copies of source cells
    bool flagged; // takes row flags
};

const MergeKernel merge_kernels[] = {
    {"Combine_Factored_Merge", true, false, 0, false},
    {"Combine_Factored_Simple", true, false, 0, false},
    {"Combine_Plain_Merge", true, true, 0, false},
    {"Combine_Assoc_Variant_B", true, false, 1, false},
    {"Combine_Factored_Objects_3", true, false, 2, false},
    {"Combine_Plain_Map_2", true, true, 0, true},
    {"Combine_Plain_Map_Objects_2", true, true, 2, true},
    {"CombineFactored", false, false, 0, false},
    {"Combine_Factored_Strided", false, false, 2, false},
    {"Combine_Plain_Copy_2", false, true, 0, true},
    {"Combine_Plain_Objects_2", false, true, 2, true},
};

int run_merge(const MergeKernel& k, Mat& x, Env& src, Env& dst, int r0, double f1, double f2,
              const Source_Entry* e1, const Source_Entry* e2, Extr_Source_Table* st,
              Extr_Source_Table* tt, const int* sflags, int* tflags) {
    const std::string n = k.name;
    const int c = dst.n;
    if (n == "Combine_Factored_Merge")
        return Combine_Factored_Merge(&x.m, 0, c, &dst.b, r0, 0, f1, f2);
    if (n == "Combine_Factored_Simple")
        return Combine_Factored_Simple(&x.m, 0, c, &dst.b, r0, 0, f1, f2);
    if (n == "Combine_Plain_Merge") return Combine_Plain_Merge(&x.m, 0, c, &dst.b, r0, 0);
    if (n == "Combine_Assoc_Variant_B")
        return Combine_Assoc_Variant_B(&x.m, 0, c, &dst.b, r0, 0, f1, f2, e1, e2, tt);
    if (n == "Combine_Factored_Objects_3")
        return Combine_Factored_Objects_3(&x.m, 0, c, &dst.b, r0, 0, f1, f2, st, tt);
    if (n == "Combine_Plain_Map_2")
        return Combine_Plain_Map_2(&x.m, 0, c, &dst.b, r0, 0, sflags, tflags);
    if (n == "Combine_Plain_Map_Objects_2")
        return Combine_Plain_Map_Objects_2(&x.m, 0, c, &dst.b, r0, 0, sflags, tflags, st, tt);
    if (n == "CombineFactored") return CombineFactored(&src.b, 0, c, &dst.b, r0, 0, f1, f2);
    if (n == "Combine_Factored_Strided")
        return Combine_Factored_Strided(&src.b, 0, c, &dst.b, r0, 0, f1, f2, st, tt);
    if (n == "Combine_Plain_Copy_2")
        return Combine_Plain_Copy_2(&src.b, 0, c, &dst.b, r0, 0, sflags, tflags);
    if (n == "Combine_Plain_Objects_2")
        return Combine_Plain_Objects_2(&src.b, 0, c, &dst.b, r0, 0, sflags, tflags, st, tt);
    return -1;
}

std::vector<double> scaled(const double* v, int n, double f) {
    std::vector<double> out(static_cast<size_t>(n));
    for (int k = 0; k < n; k++)
        out[size_t(k)] = f == 1.0 ? v[k] : f * v[k];
    return out;
}

TEST(SuperpositionKernels, MergingKernelsEqualTheEnumerationOfAllCandidates) {
    std::mt19937 rng(20261227);
    std::uniform_real_distribution<double> value(-100.0, 100.0);
    const std::vector<std::pair<double, double>> pairs = {{1.35, 1.0}, {1.5, 0.0},  {0.0, 1.5},
                                                          {1.2, 1.2},  {-0.8, 1.1}, {1.0, -1.0},
                                                          {0.0, 0.0},  {1.0, 1.0}};
    std::vector<QRNParamHeader> ids(100000);
    for (size_t i = 0; i < ids.size(); i++)
        ids[i].id = int(i);
    for (const MergeKernel& k : merge_kernels) {
        for (int trial = 0; trial < 40; trial++) {
            SCOPED_TRACE(std::string(k.name) + " trial " + std::to_string(trial));
            size_t next_id = 0;
            const int n = 1 + int(rng() % 5), rows = 1 + int(rng() % 6), r0 = int(rng() % 3);
            const int contributions = 1 + int(rng() % 6);
            Env dst(rows + r0, n);
            TableGuard tt(New_Source_Table(rows + r0, n, 0));
            // Reference state per (row, component, side): the kept candidate.
            std::vector<RefState> kept(size_t(rows + r0) * n * 2);
            auto slot = [&](int r, int j, int s) -> RefState& {
                return kept[(size_t(r) * n + j) * 2 + s];
            };
            for (int r = 0; r < rows + r0; r++)
                for (int j = 0; j < n; j++)
                    for (int s = 0; s < 2; s++) {
                        for (int c = 0; c < n; c++)
                            dst.at(r, s, j, c) = value(rng);
                        // A first state to pass: far out, or on the wrong side of 0 so that the
                        // zero candidates of a zero factor get in and tie later.
                        const double far = 150 + value(rng) / 10;
                        dst.at(r, s, j, j) = (rng() % 2 ? far : -far) * (s ? 1 : -1);
                        const Source_Entry e{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&ids[next_id++]),
                                             -1};
                        Add_Cell_Entry(&e, Get_Source_Cell(tt.t, r, j, s));
                        slot(r, j,
                             s) = {std::vector<double>(dst.vec(r, s, j), dst.vec(r, s, j) + n),
                                   e.ref, 1.0f};
                    }
            // Later contributions reach further, so that the kept state moves.
            std::vector<int> tflags(size_t(rows + r0), 1);
            for (int step = 0; step < contributions; step++) {
                const auto fp = k.plain ? std::make_pair(1.0, 1.0) : pairs[rng() % pairs.size()];
                const double f1 = fp.first, f2 = fp.second;
                const double scale = 1.0 + 0.6 * step;
                Mat x(rows, n);
                Env src(rows, n);
                TableGuard st(k.matrix ? New_Source_Table(rows, n, 1)
                                       : New_Source_Table(rows, n, 0));
                const float sf = 0.5f + float(rng() % 4);
                const Source_Entry e1{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&ids[next_id++]), -1};
                const Source_Entry e2{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&ids[next_id++]), -1};
                std::vector<int> sflags(size_t(rows), 1);
                for (int i = 0; i < rows; i++) {
                    if (k.matrix) {
                        for (int c = 0; c < n; c++)
                            x.row(i)[c] = scale * value(rng);
                        const Source_Entry e{SRC_LOAD_CASE, sf, 1.0f, Source_Ref(&ids[next_id++]),
                                             -1};
                        Add_Cell_Entry(&e, Get_Row_Source_Cell(st.t, i, 0));
                    } else {
                        for (int j = 0; j < n; j++) {
                            for (int c = 0; c < n; c++) {
                                src.at(i, 1, j, c) = scale * value(rng);
                                src.at(i, 0, j, c) = scale * value(rng);
                            }
                            if (src.at(i, 1, j, j) < src.at(i, 0, j, j))
                                std::swap(src.at(i, 1, j, j), src.at(i, 0, j, j));
                            for (int s = 0; s < 2; s++) {
                                const Source_Entry e{SRC_LOAD_CASE, sf, 1.0f,
                                                     Source_Ref(&ids[next_id++]), -1};
                                Add_Cell_Entry(&e, Get_Source_Cell(st.t, i, j, s));
                            }
                        }
                    }
                }
                ASSERT_EQ(run_merge(k, x, src, dst, r0, f1, f2, &e1, &e2, st.t, tt.t, sflags.data(),
                                    tflags.data()),
                          1);
                // Reference: the candidates of this contribution in the tie order of the rule;
                // a candidate replaces the kept one only when strictly more extreme.
                for (int i = 0; i < rows; i++) {
                    for (int j = 0; j < n; j++) {
                        struct Cand {
                            double f;
                            const double* v;
                            int side;
                            int which;
                        };
                        std::vector<Cand> up, down;
                        if (k.matrix) {
                            up = {{f1, x.row(i), 1, 1}, {f2, x.row(i), 1, 2}};
                            down = {{f2, x.row(i), 0, 2}, {f1, x.row(i), 0, 1}};
                        } else {
                            const double *p = src.vec(i, 1, j), *q = src.vec(i, 0, j);
                            up = {{f1, p, 1, 1}, {f1, q, 0, 1}, {f2, p, 1, 2}, {f2, q, 0, 2}};
                            down = {{f2, q, 0, 2}, {f2, p, 1, 2}, {f1, q, 0, 1}, {f1, p, 1, 1}};
                        }
                        for (int s = 0; s < 2; s++) {
                            RefState& keep = slot(r0 + i, j, s);
                            for (const Cand& c : s ? up : down) {
                                const double lead = c.f == 1.0 ? c.v[j] : c.f * c.v[j];
                                const bool better =
                                    s ? lead > keep.v[size_t(j)] : lead < keep.v[size_t(j)];
                                if (!better) continue;
                                const Source_Cell* from = k.matrix
                                                              ? Get_Row_Source_Cell(st.t, i, 0)
                                                              : Get_Source_Cell(st.t, i, j, c.side);
                                const Source_Entry& se = Source_Cell_Table(from)->pool[from->first];
                                const Source_Entry& chosen = c.which == 2 ? e2 : e1;
                                keep.v = scaled(c.v, n, c.f);
                                keep.ref = k.record == 1 ? chosen.ref : se.ref;
                                keep.factor = k.record == 1 ? 1.0f : se.factor * float(c.f);
                            }
                        }
                    }
                }
            }
            for (int r = 0; r < rows + r0; r++)
                for (int j = 0; j < n; j++)
                    for (int s = 0; s < 2; s++) {
                        const RefState& keep = slot(r, j, s);
                        for (int c = 0; c < n; c++)
                            ASSERT_EQ(dst.at(r, s, j, c), keep.v[size_t(c)])
                                << "row " << r << " j " << j << " side " << s;
                        if (k.record == 0) continue;
                        auto e = entries_of(Get_Source_Cell(tt.t, r, j, s));
                        ASSERT_EQ(e.size(), 1u);
                        EXPECT_EQ(e[0].ref, keep.ref);
                        EXPECT_EQ(e[0].factor, keep.factor);
                    }
        }
    }
}

// The choice rule written out for the one-pass references: p the maximum-side vector, q the
// minimum-side vector of a source (the same row for a matrix).
struct Chosen {
    const double* mx;
    double fmx;
    bool up2; // the maximum side took factor 2
    const double* mn;
    double fmn;
    bool down1; // the minimum side took factor 1
};

Chosen chosen_by_rule(double f1, double f2, const double* p, const double* q, int j) {
    const double* large1 = f1 >= 0 ? p : q;
    const double* large2 = f2 >= 0 ? p : q;
    const double* small1 = f1 >= 0 ? q : p;
    const double* small2 = f2 >= 0 ? q : p;
    const bool up2 = f2 * large2[j] > f1 * large1[j];
    const bool down1 = f1 * small1[j] < f2 * small2[j];
    return {up2 ? large2 : large1,   up2 ? f2 : f1,   up2,
            down1 ? small1 : small2, down1 ? f1 : f2, down1};
}

// The merges against a one-pass evaluation of the rule written here: per row and vector the
// chosen candidate of each side, compared with the stored leading value and copied scaled when
// strictly more extreme, the minimum side before the maximum side. Values from a small set with
// signed zeros and extreme magnitudes, so that most comparisons tie and a tie taken the other
// way shows in the bits. Sources: every target cell holds the kept candidate's source, factor
// multiplied, or its own entry.
TEST(SuperpositionKernels, MergesWithTiesKeepTheOnePassRule) {
    std::mt19937 rng(38);
    const double values[] = {-3.0, -1.0, -0.0, 0.0, 1.0, 3.0, 1e300, -1e300, 5e-324, -5e-324};
    std::uniform_int_distribution<int> pick(0, 9);
    const std::vector<std::pair<double, double>> pairs = {{1.0, 1.0}, {1.0, -1.0},  {1.35, 1.0},
                                                          {1.5, 0.0}, {-1.0, -1.0}, {0.0, 0.0}};
    auto merge_vector = [](double* t, const double* v, double f, int j, int n, bool lower) {
        const double lead = f * v[j];
        if (lower ? t[j] > lead : lead > t[j]) {
            for (int k = 0; k < n; k++)
                t[k] = f * v[k];
            return true;
        }
        return false;
    };
    for (int n : {6, 8, 18}) {
        for (const auto& [f1, f2] : pairs) {
            SCOPED_TRACE("n " + std::to_string(n) + " factors " + std::to_string(f1) + ", " +
                         std::to_string(f2));
            const int rows = 40;
            Env src(rows, n), dst(rows, n);
            Mat x(rows, n);
            for (std::vector<double>* v : {&src.v, &dst.v, &x.v})
                for (double& y : *v)
                    y = values[pick(rng)];
            std::vector<QRNParamHeader> refs;
            for (int id = 0; id < 2 * rows * n + rows; id++)
                refs.push_back(record(id));
            TableGuard st(New_Source_Table(rows, n, 1)), tt(New_Source_Table(rows, n, 1));
            auto cell_entry = [&](int id) {
                return Source_Entry{SRC_LOAD_CASE, 1.0f + 0.25f * float(id % 4), 1.0f,
                                    Source_Ref(&refs[size_t(id)]), -1};
            };
            auto fill_table = [&](Extr_Source_Table* t) {
                Reset_Source_Table(t);
                for (int r = 0; r < rows; r++) {
                    for (int j = 0; j < n; j++)
                        for (int s = 0; s < 2; s++) {
                            const Source_Entry e = cell_entry((r * n + j) * 2 + s);
                            Set_Cell_Entry(&e, Get_Source_Cell(t, r, j, s));
                        }
                    const Source_Entry e = cell_entry(2 * rows * n + r);
                    Set_Cell_Entry(&e, Get_Row_Source_Cell(t, r, 0));
                }
            };
            fill_table(st.t);
            const Source_Entry e1{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&refs[0]), -1};
            const Source_Entry e2{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&refs[1]), -1};

            // want: the one-pass values; kept[r][side][j]: the source of the kept candidate as
            // (ref, factor), or none when the target's own vector stayed.
            struct Kept {
                int ref;
                float factor;
            };
            for (int kind : {0, 2, 3}) {
                SCOPED_TRACE("kind " + std::to_string(kind));
                const bool matrix = kind >= 2;
                Env want = dst;
                std::vector<Kept> kept(size_t(rows) * 2 * n, Kept{0, 0.0f});
                for (int r = 0; r < rows; r++)
                    for (int j = 0; j < n; j++) {
                        const double* p = matrix ? x.row(r) : src.vec(r, 1, j);
                        const double* q = matrix ? x.row(r) : src.vec(r, 0, j);
                        const auto [mx, fmx, up2, mn, fmn, down1] = chosen_by_rule(f1, f2, p, q, j);
                        const int side_mn = mn == p && !matrix ? 1 : 0;
                        const int side_mx = mx == p && !matrix ? 1 : 0;
                        auto source_of = [&](int side, int which, double f) {
                            const Source_Entry& e = kind == 3 ? (which == 2 ? e2 : e1)
                                                    : matrix  ? cell_entry(2 * rows * n + r)
                                                              : cell_entry((r * n + j) * 2 + side);
                            return Kept{e.ref, kind == 3 ? e.factor : e.factor * float(f)};
                        };
                        if (merge_vector(want.vec(r, 0, j), mn, fmn, j, n, true))
                            kept[(size_t(r) * 2 + 0) * n + j] =
                                source_of(side_mn, down1 ? 1 : 2, fmn);
                        if (merge_vector(want.vec(r, 1, j), mx, fmx, j, n, false))
                            kept[(size_t(r) * 2 + 1) * n + j] =
                                source_of(side_mx, up2 ? 2 : 1, fmx);
                    }
                for (int with_sources = 0; with_sources < 2; with_sources++) {
                    SCOPED_TRACE(with_sources ? "with sources" : "values only");
                    Env got = dst;
                    got.b.data = got.v.data();
                    fill_table(tt.t);
                    int ok = 0;
                    if (kind == 0)
                        ok = with_sources ? Combine_Factored_Strided(&src.b, 0, n, &got.b, 0, 0, f1,
                                                                     f2, st.t, tt.t)
                                          : CombineFactored(&src.b, 0, n, &got.b, 0, 0, f1, f2);
                    else if (kind == 2)
                        ok = with_sources
                                 ? Combine_Factored_Objects_3(&x.m, 0, n, &got.b, 0, 0, f1, f2,
                                                              st.t, tt.t)
                                 : Combine_Factored_Merge(&x.m, 0, n, &got.b, 0, 0, f1, f2);
                    else
                        ok = with_sources
                                 ? Combine_Assoc_Variant_B(&x.m, 0, n, &got.b, 0, 0, f1, f2, &e1,
                                                           &e2, tt.t)
                                 : Combine_Factored_Merge(&x.m, 0, n, &got.b, 0, 0, f1, f2);
                    ASSERT_EQ(ok, 1);
                    ASSERT_EQ(got.v.size(), want.v.size());
                    EXPECT_EQ(0, std::memcmp(got.v.data(), want.v.data(),
                                             want.v.size() * sizeof(double)));
                    if (!with_sources) continue;
                    for (int r = 0; r < rows; r++)
                        for (int s = 0; s < 2; s++)
                            for (int j = 0; j < n; j++) {
                                const auto list = entries_of(Get_Source_Cell(tt.t, r, j, s));
                                ASSERT_EQ(list.size(), 1u);
                                const Kept k = kept[(size_t(r) * 2 + s) * n + j];
                                const Source_Entry own = cell_entry((r * n + j) * 2 + s);
                                EXPECT_EQ(list[0].ref, k.ref ? k.ref : own.ref);
                                EXPECT_EQ(list[0].factor, k.ref ? k.factor : own.factor);
                            }
                }
            }
        }
    }
}

// A merge of an envelope into itself at another column offset: the replaced vectors of a row
// feed the comparisons that follow, exactly as in one pass over the vectors.
TEST(SuperpositionKernels, MergeIntoItselfFollowsThePassOrder) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(-3, 3);
    const int n = 6, rows = 20, stride = 2 * (n * n + n);
    for (const auto& [f1, f2] : std::vector<std::pair<double, double>>{{1.0, 1.0}, {1.35, 0.9}}) {
        std::vector<double> v(size_t(rows) * stride);
        for (double& y : v)
            y = pick(rng);
        Envelope_Block b{v.data(), rows, n, stride, 0, n * n + n};
        std::vector<double> want = v;
        // One pass written out: source vectors from column 0, target vectors one vector further
        // on, so that every replaced vector is a source vector still to come.
        for (int r = 0; r < rows; r++) {
            double* row = want.data() + size_t(r) * stride;
            for (int j = 0; j < n; j++) {
                double* smin = row + j * n;
                double* smax = row + n * n + n + j * n;
                double* tmin = row + n + j * n;
                double* tmax = row + n * n + 2 * n + j * n;
                const auto [mx, fmx, up2, mn, fmn, down1] = chosen_by_rule(f1, f2, smax, smin, j);
                const bool plain = f1 == 1.0 && f2 == 1.0;
                if (tmin[j] > fmn * mn[j])
                    for (int k = 0; k < n; k++)
                        tmin[k] = plain ? mn[k] : fmn * mn[k];
                if (fmx * mx[j] > tmax[j])
                    for (int k = 0; k < n; k++)
                        tmax[k] = plain ? mx[k] : fmx * mx[k];
            }
        }
        ASSERT_EQ(CombineFactored(&b, 0, n, &b, 0, n, f1, f2), 1);
        EXPECT_EQ(v, want);
    }
}

} // namespace

// ---- component counts with loops of their own ----

// The merges and adds run loops fixed at compile time for some component counts and a loop
// over the count at run time for the others. Every count, those and their neighbours, gives
// the values of the rule worked out component by component.
TEST(SuperpositionKernels, EveryComponentCountGivesTheValuesOfTheRule) {
    std::mt19937 rng(18);
    std::uniform_real_distribution<double> value(-100.0, 100.0);
    const std::vector<std::pair<double, double>> pairs = {
        {1.0, 1.0}, {1.35, 1.0}, {1.5, 0.0}, {-0.8, 1.1}};
    auto scaled_into = [](double* t, const double* v, int n, double f, bool sum) {
        for (int k = 0; k < n; k++) {
            const double x = f == 1.0 ? v[k] : f * v[k];
            t[k] = sum ? t[k] + x : x;
        }
    };
    for (int n : {1, 5, 6, 7, 8, 9, 17, 18, 19}) {
        for (const auto& [f1, f2] : pairs) {
            SCOPED_TRACE("n " + std::to_string(n) + " factors " + std::to_string(f1) + ", " +
                         std::to_string(f2));
            const int rows = 3;
            Env src(rows, n), dst(rows, n);
            Mat x(rows, n);
            for (double& y : src.v)
                y = value(rng);
            for (double& y : dst.v)
                y = value(rng);
            for (double& y : x.v)
                y = value(rng);
            for (int r = 0; r < rows; r++)
                for (int j = 0; j < n; j++)
                    if (src.at(r, 1, j, j) < src.at(r, 0, j, j))
                        std::swap(src.at(r, 1, j, j), src.at(r, 0, j, j));

            // Envelope merged into an envelope: the candidates of both factors and sides.
            Env merged = dst;
            merged.b.data = merged.v.data();
            ASSERT_EQ(CombineFactored(&src.b, 0, n, &merged.b, 0, 0, f1, f2), 1);
            Env want = dst;
            for (int r = 0; r < rows; r++)
                for (int j = 0; j < n; j++) {
                    const double *p = src.vec(r, 1, j), *q = src.vec(r, 0, j);
                    for (double f : {f1, f2})
                        for (const double* v : {p, q}) {
                            const double lead = f == 1.0 ? v[j] : f * v[j];
                            if (lead > want.at(r, 1, j, j))
                                scaled_into(want.vec(r, 1, j), v, n, f, false);
                            if (lead < want.at(r, 0, j, j))
                                scaled_into(want.vec(r, 0, j), v, n, f, false);
                        }
                }
            EXPECT_EQ(merged.v, want.v) << "CombineFactored";

            // Matrix rows merged into an envelope.
            merged = dst;
            merged.b.data = merged.v.data();
            ASSERT_EQ(Combine_Factored_Merge(&x.m, 0, n, &merged.b, 0, 0, f1, f2), 1);
            want = dst;
            for (int r = 0; r < rows; r++)
                for (int j = 0; j < n; j++)
                    for (double f : {f1, f2}) {
                        const double lead = f == 1.0 ? x.row(r)[j] : f * x.row(r)[j];
                        if (lead > want.at(r, 1, j, j))
                            scaled_into(want.vec(r, 1, j), x.row(r), n, f, false);
                        if (lead < want.at(r, 0, j, j))
                            scaled_into(want.vec(r, 0, j), x.row(r), n, f, false);
                    }
            EXPECT_EQ(merged.v, want.v) << "Combine_Factored_Merge";

            // Matrix rows added: the larger candidate to the maximum side, the smaller to the
            // minimum side; with f2 = 0 the row goes only to the side it moves.
            Env added = dst;
            added.b.data = added.v.data();
            ASSERT_EQ(Combine_Factored_Rows_2(&x.m, 0, n, &added.b, 0, 0, f1, f2), 1);
            want = dst;
            for (int r = 0; r < rows; r++)
                for (int j = 0; j < n; j++) {
                    const double* v = x.row(r);
                    const double a = f1 * v[j], b = f2 * v[j];
                    if (f2 == 0.0) {
                        scaled_into(want.vec(r, a >= 0 ? 1 : 0, j), v, n, f1, true);
                        continue;
                    }
                    scaled_into(want.vec(r, 1, j), v, n, b > a ? f2 : f1, true);
                    scaled_into(want.vec(r, 0, j), v, n, a < b ? f1 : f2, true);
                }
            EXPECT_EQ(added.v, want.v) << "Combine_Factored_Rows_2";

            // Envelope added: per side the extreme of the four candidates.
            added = dst;
            added.b.data = added.v.data();
            ASSERT_EQ(Combine_Factored_Leading(&src.b, 0, n, &added.b, 0, 0, f1, f2), 1);
            want = dst;
            for (int r = 0; r < rows; r++)
                for (int j = 0; j < n; j++) {
                    const double *p = src.vec(r, 1, j), *q = src.vec(r, 0, j);
                    const double* hi[2] = {f1 >= 0 ? p : q, f2 >= 0 ? p : q};
                    const double* lo[2] = {f1 >= 0 ? q : p, f2 >= 0 ? q : p};
                    const bool up2 = f2 * hi[1][j] > f1 * hi[0][j];
                    const bool down1 = f1 * lo[0][j] < f2 * lo[1][j];
                    scaled_into(want.vec(r, 1, j), hi[up2 ? 1 : 0], n, up2 ? f2 : f1, true);
                    scaled_into(want.vec(r, 0, j), lo[down1 ? 0 : 1], n, down1 ? f1 : f2, true);
                }
            EXPECT_EQ(added.v, want.v) << "Combine_Factored_Leading";
        }
    }
}

// ---- recording a row at a time ----

namespace {

// Everything of a table that a later list operation, a record or a label can see: sizes, every
// cell's count, ends and pool indices in list order, the free list's order, and every entry on a
// cell's list, in pool order (factor and second as bits). Free entries are left out: their
// contents are never read.
std::vector<uint64_t> table_state(const Extr_Source_Table* t) {
    std::vector<uint64_t> out{uint64_t(t->rows), uint64_t(t->cols), uint64_t(t->extra),
                              uint64_t(t->capacity), uint64_t(t->max_length)};
    const size_t cells = size_t(t->rows) * size_t(t->cells_per_row) + 1;
    std::vector<int> on_list(size_t(t->capacity), 0);
    for (size_t c = 0; c < cells; c++) {
        const Source_Cell& cell = t->cells[c];
        out.insert(out.end(), {uint64_t(uint32_t(cell.count)), uint64_t(uint32_t(cell.first)),
                               uint64_t(uint32_t(cell.last)),
                               uint64_t(Source_Cell_Table(&cell) == t ? 1 : 0)});
        // The free list (the last cell) by its order only: its entries hold nothing.
        const bool free_list = c + 1 == cells;
        int i = cell.first;
        for (int k = 0; k < cell.count && i >= 0 && i < t->capacity; k++) {
            if (!free_list) on_list[size_t(i)] = 1;
            out.push_back(uint64_t(uint32_t(i)));
            i = t->pool[i].next;
        }
    }
    for (int i = 0; i < t->capacity; i++) {
        if (!on_list[size_t(i)]) continue;
        const Source_Entry& e = t->pool[i];
        uint32_t f, s;
        std::memcpy(&f, &e.factor, 4);
        std::memcpy(&s, &e.second, 4);
        out.insert(out.end(), {uint64_t(i), uint64_t(uint32_t(e.kind)), f, s,
                               uint64_t(uint32_t(e.next)), uint64_t(uint32_t(e.ref))});
    }
    return out;
}

} // namespace

// Adding a load case's rows with its entries records a whole row at once where the component
// count has a loop of its own and the table has every cell of the call. The target table then
// holds exactly what the adds one at a time leave (lists, entries, free list, pool size): the
// reference below calls Add_Cell_Entry per vector in the order of the one-pass loop. The table
// starts with lists of zero to three entries and a scattered free list, so that the pool grows
// in the middle of a call; the second entry may name a cell of the target table itself, whose
// list the same row changes (aliasing); a table short of rows or columns takes the checked path.
TEST(SuperpositionKernels, RowsWithEntriesLeaveTheTableOfTheAddsOneByOne) {
    std::mt19937 rng(3801);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    std::uniform_int_distribution<int> length(0, 3);
    const std::vector<std::pair<double, double>> pairs = {
        {1.0, 1.0}, {1.35, 1.0}, {1.5, 0.0}, {-0.8, 1.1}, {0.0, 0.0}};
    std::vector<QRNParamHeader> refs;
    for (int id = 0; id < 64; id++)
        refs.push_back(record(id));
    struct Shape {
        int n, rows, r0, c0, table_rows, table_cols;
        bool aliasing;
    };
    const std::vector<Shape> shapes = {
        {18, 12, 0, 0, 12, 18, false}, {6, 9, 2, 1, 11, 8, false}, {8, 7, 1, 0, 8, 8, true},
        {18, 5, 0, 0, 5, 18, true},    {5, 6, 0, 0, 6, 5, false},  // count without its own loop
        {6, 8, 0, 0, 6, 6, false},                                  // table short of rows
        {8, 4, 0, 2, 4, 9, false}};                                 // table short of columns
    for (const Shape& sh : shapes) {
        for (const auto& [f1, f2] : pairs) {
            SCOPED_TRACE("n " + std::to_string(sh.n) + " rows " + std::to_string(sh.rows) +
                         " table " + std::to_string(sh.table_rows) + "x" +
                         std::to_string(sh.table_cols) + (sh.aliasing ? " aliasing" : "") +
                         " factors " + std::to_string(f1) + ", " + std::to_string(f2));
            const int n = sh.n, env_rows = sh.r0 + sh.rows, width = sh.c0 + n;
            Mat x(sh.rows, n);
            for (double& y : x.v)
                y = value(rng);
            // Target envelope with room for the column offset.
            std::vector<double> values(size_t(env_rows) * 2 * width * width);
            for (double& y : values)
                y = value(rng);
            const Envelope_Block target{values.data(), env_rows, width, 2 * width * width, 0,
                                        width * width};
            TableGuard got(New_Source_Table(sh.table_rows, sh.table_cols, 1));
            TableGuard want(New_Source_Table(sh.table_rows, sh.table_cols, 1));
            // The same history on both tables: lists of random length, every third one cleared.
            std::vector<int> lengths;
            for (int r = 0; r < sh.table_rows; r++)
                for (int j = 0; j < sh.table_cols; j++)
                    for (int s = 0; s < 2; s++)
                        lengths.push_back(length(rng));
            for (Extr_Source_Table* t : {got.t, want.t}) {
                size_t k = 0;
                for (int r = 0; r < sh.table_rows; r++)
                    for (int j = 0; j < sh.table_cols; j++)
                        for (int s = 0; s < 2; s++) {
                            Source_Cell* cell = Get_Source_Cell(t, r, j, s);
                            for (int e = 0; e < lengths[k]; e++) {
                                const Source_Entry entry{SRC_LOAD_CASE, 0.5f + float(e), 1.0f,
                                                         Source_Ref(&refs[(k + size_t(e)) % 60]),
                                                         -1};
                                Add_Cell_Entry(&entry, cell);
                            }
                            if (k % 3 == 1) Clear_Source_Cell(cell);
                            k++;
                        }
            }
            ASSERT_EQ(table_state(got.t), table_state(want.t));
            const Source_Entry e1{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&refs[61]), -1};
            auto second = [&](Extr_Source_Table* t) {
                // Aliasing: the list of the first row's first maximum cell, appended scaled.
                return sh.aliasing
                           ? Source_Entry{SRC_CELL, 2.0f, 1.0f,
                                          Source_Ref(Get_Source_Cell(t, 0, 0, 1)), -1}
                           : Source_Entry{SRC_ACTION, 1.0f, 1.0f, Source_Ref(&refs[62]), -1};
            };
            const Source_Entry e2_got = second(got.t), e2_want = second(want.t);

            std::vector<double> plain = values;
            Envelope_Block plain_target = target;
            plain_target.data = plain.data();
            ASSERT_EQ(Combine_Factored_Rows_2(&x.m, 0, n, &plain_target, sh.r0, sh.c0, f1, f2), 1);
            Envelope_Block got_target = target;
            std::vector<double> got_values = values;
            got_target.data = got_values.data();
            ASSERT_EQ(Combine_Factored_Rows_Objects(&x.m, 0, n, &got_target, sh.r0, sh.c0, f1, f2,
                                                    &e1, &e2_got, got.t),
                      1);
            EXPECT_EQ(0, std::memcmp(got_values.data(), plain.data(),
                                     plain.size() * sizeof(double)));

            // The reference: one add per vector and side, as the one-pass loop records.
            for (int i = 0; i < sh.rows; i++) {
                const int r = sh.r0 + i;
                const double* row = x.row(i);
                for (int j = 0; j < n; j++) {
                    auto add = [&](int side, bool second_entry) {
                        if (Source_Cell* cell = Get_Source_Cell(want.t, r, sh.c0 + j, side))
                            Add_Cell_Entry(second_entry ? &e2_want : &e1, cell);
                    };
                    if (f2 == 0.0) {
                        add(f1 * row[j] >= 0 ? 1 : 0, false);
                        continue;
                    }
                    const auto c = chosen_by_rule(f1, f2, row, row, j);
                    add(1, c.up2);
                    add(0, !c.down1);
                }
            }
            EXPECT_EQ(table_state(got.t), table_state(want.t));
        }
    }
}

// The merges that record sources compare a whole row first where the target neither overlaps
// itself nor the source. The values and the target table must then be exactly those of one pass
// over the vectors, the minimum side before the maximum side, each replaced vector recorded as
// it is replaced: the reference below copies (or sets) cell by cell in that order. The tables
// start with lists of zero to three entries and a scattered free list, so that copies grow and
// shrink lists and the pool in the middle of a call; values from a small set with signed zeros
// and extreme magnitudes, so that most comparisons tie; the source table may be the target table
// itself (a copy then reads a list the same row has changed); a table short of rows skips the
// cells it lacks; a count without a loop of its own takes the one-pass loop.
TEST(SuperpositionKernels, RecordingMergesLeaveTheTableOfTheOnePassRule) {
    std::mt19937 rng(3802);
    const double values[] = {-3.0, -1.0, -0.0, 0.0, 1.0, 3.0, 1e300, -1e300, 5e-324, -5e-324};
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_int_distribution<int> length(0, 3);
    const std::vector<std::pair<double, double>> pairs = {{1.0, 1.0},   {1.35, 1.0}, {1.5, 0.0},
                                                          {-1.0, -1.0}, {1.0, -1.0}, {0.0, 0.0}};
    std::vector<QRNParamHeader> refs;
    for (int id = 0; id < 64; id++)
        refs.push_back(record(id));
    struct Shape {
        int n, rows, r0, table_rows;
        bool aliasing;
    };
    const std::vector<Shape> shapes = {{18, 10, 0, 10, false}, {6, 12, 3, 15, false},
                                       {8, 9, 0, 9, true},     {18, 6, 0, 6, true},
                                       {5, 8, 0, 8, true},    // count without its own loop
                                       {6, 8, 2, 7, false}};  // table short of rows
    // Lists of random length, every third one cleared, the same on every table given.
    auto history = [&](std::vector<Extr_Source_Table*> tables, int rows, int n) {
        std::vector<int> lengths;
        for (int k = 0; k < rows * (2 * n + 1); k++)
            lengths.push_back(length(rng));
        for (Extr_Source_Table* t : tables) {
            size_t k = 0;
            for (int r = 0; r < rows; r++)
                for (int c = 0; c < 2 * n + 1; c++) {
                    Source_Cell* cell = c < 2 * n ? Get_Source_Cell(t, r, c / 2, c % 2)
                                                  : Get_Row_Source_Cell(t, r, 0);
                    for (int e = 0; e < lengths[k]; e++) {
                        const Source_Entry entry{SRC_LOAD_CASE, 0.5f + float(e), 1.0f,
                                                 Source_Ref(&refs[(k + size_t(e)) % 60]), -1};
                        Add_Cell_Entry(&entry, cell);
                    }
                    if (k % 3 == 1) Clear_Source_Cell(cell);
                    k++;
                }
        }
    };
    for (const Shape& sh : shapes) {
        for (const auto& [f1, f2] : pairs) {
            for (int kind = 0; kind < 3; kind++) {
                if (kind == 2 && sh.aliasing) continue; // entries: no source table
                SCOPED_TRACE("n " + std::to_string(sh.n) + " rows " + std::to_string(sh.rows) +
                             " r0 " + std::to_string(sh.r0) + (sh.aliasing ? " aliasing" : "") +
                             " kind " + std::to_string(kind) + " factors " + std::to_string(f1) +
                             ", " + std::to_string(f2));
                const int n = sh.n, rows = sh.rows;
                Env src(rows, n), dst(sh.r0 + rows, n);
                Mat x(rows, n);
                for (std::vector<double>* v : {&src.v, &dst.v, &x.v})
                    for (double& y : *v)
                        y = values[pick(rng)];
                TableGuard got(New_Source_Table(sh.table_rows, n, 1));
                TableGuard want(New_Source_Table(sh.table_rows, n, 1));
                TableGuard source(New_Source_Table(rows, n, 1));
                history({got.t, want.t}, sh.table_rows, n);
                history({source.t}, rows, n);
                ASSERT_EQ(table_state(got.t), table_state(want.t));
                const Source_Entry e1{SRC_LOAD_CASE, 1.0f, 1.0f, Source_Ref(&refs[61]), -1};
                const Source_Entry e2{SRC_ACTION, 1.5f, 1.0f, Source_Ref(&refs[62]), -1};

                // The reference: one pass over rows and vectors on want.
                Env ref = dst;
                Extr_Source_Table* ref_from = sh.aliasing ? want.t : source.t;
                auto record_in = [&](int i, int r, int j, int s, int side, int which, double f) {
                    Source_Cell* cell = Get_Source_Cell(want.t, r, j, s);
                    if (!cell) return;
                    if (kind == 2) {
                        Set_Cell_Entry(which == 2 ? &e2 : &e1, cell);
                        return;
                    }
                    const Source_Cell* from = kind == 1 ? Get_Row_Source_Cell(ref_from, i, 0)
                                                        : Get_Source_Cell(ref_from, i, j, side);
                    if (from)
                        Copy_Source_Cell(from, cell, float(f));
                    else
                        Clear_Source_Cell(cell);
                };
                for (int i = 0; i < rows; i++) {
                    const int r = sh.r0 + i;
                    for (int j = 0; j < n; j++) {
                        const double* p = kind == 0 ? src.vec(i, 1, j) : x.row(i);
                        const double* q = kind == 0 ? src.vec(i, 0, j) : x.row(i);
                        const auto c = chosen_by_rule(f1, f2, p, q, j);
                        double* tmin = ref.vec(r, 0, j);
                        if (tmin[j] > c.fmn * c.mn[j]) {
                            for (int k = 0; k < n; k++)
                                tmin[k] = c.fmn * c.mn[k];
                            record_in(i, r, j, 0, c.mn == p ? 1 : 0, c.down1 ? 1 : 2, c.fmn);
                        }
                        double* tmax = ref.vec(r, 1, j);
                        if (c.fmx * c.mx[j] > tmax[j]) {
                            for (int k = 0; k < n; k++)
                                tmax[k] = c.fmx * c.mx[k];
                            record_in(i, r, j, 1, c.mx == p ? 1 : 0, c.up2 ? 2 : 1, c.fmx);
                        }
                    }
                }

                Env out = dst;
                out.b.data = out.v.data();
                out.b.rows = dst.rows;
                Extr_Source_Table* from = sh.aliasing ? got.t : source.t;
                int ok = 0;
                if (kind == 0)
                    ok = Combine_Factored_Strided(&src.b, 0, n, &out.b, sh.r0, 0, f1, f2, from,
                                                  got.t);
                else if (kind == 1)
                    ok = Combine_Factored_Objects_3(&x.m, 0, n, &out.b, sh.r0, 0, f1, f2, from,
                                                    got.t);
                else
                    ok = Combine_Assoc_Variant_B(&x.m, 0, n, &out.b, sh.r0, 0, f1, f2, &e1, &e2,
                                                 got.t);
                ASSERT_EQ(ok, 1);
                EXPECT_EQ(0, std::memcmp(out.v.data(), ref.v.data(), ref.v.size() * sizeof(double)));
                EXPECT_EQ(table_state(got.t), table_state(want.t));
            }
        }
    }
}
