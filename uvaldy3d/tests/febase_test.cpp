// Data base of the FE calculation: renumbering, band optimisation, node and element tables,
// column heights, hinges, the result file and the block layout of the skyline matrices.
#include "calc_fixture.h"
#include "fe_test_util.h"

#include "feba05.h"
#include "febahp.h"
#include "feerg.h"
#include "feop.h"
#include "feretx.h"
#include "ferea.h"
#include "fevor.h"
#include "h6304a.h"
#include "hinges.h"
#include "hio.h"
#include "renumber.h"
#include "xtapes.h"

#include <datnm1.h>
#include <vemolib.h>
#include <workfile.h>

#include <units/units.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <random>
#include <set>
#include <vector>

namespace {

// ---- Renumbering ----

struct Csr {
    std::vector<int32_t> start, adj;
};

Csr csr(int32_t n, const std::vector<std::vector<int32_t>>& elements) {
    std::vector<std::set<int32_t>> nb(n);
    for (const auto& e : elements)
        for (int32_t a : e)
            for (int32_t b : e)
                if (a != b) nb[a].insert(b);
    Csr c;
    c.start.push_back(1);
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j : nb[i])
            c.adj.push_back(j);
        c.start.push_back(static_cast<int32_t>(c.adj.size()) + 1);
    }
    if (c.adj.empty()) c.adj.push_back(0);
    return c;
}

int64_t profile(const Csr& c, int32_t n, const int32_t* num, int32_t reverse) {
    int32_t band = 0, use = num ? 1 : 0;
    int64_t p = 0, low = 0;
    NUMBERING_QUALITY(c.adj.data(), c.start.data(), &n, num, &reverse, &band, &p, &low, &use);
    return p;
}

// A grid of quadrilaterals with holes, its nodes labelled at random.
std::vector<std::vector<int32_t>> random_mesh(std::mt19937& rng, int32_t& n) {
    int rows = 2 + rng() % 12, cols = 2 + rng() % 12;
    n = (rows + 1) * (cols + 1);
    std::vector<int32_t> label(n);
    std::iota(label.begin(), label.end(), 0);
    std::shuffle(label.begin(), label.end(), rng);
    std::vector<std::vector<int32_t>> el;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (rng() % 7 == 0) continue;
            auto id = [&](int rr, int cc) { return label[rr * (cols + 1) + cc]; };
            el.push_back({id(r, c), id(r, c + 1), id(r + 1, c + 1), id(r + 1, c)});
        }
    return el;
}

TEST(Renumbering, NeverWorseThanTheGivenNumberingOrItsReversal) {
    std::mt19937 rng(4711);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        int32_t n = 0;
        auto el = random_mesh(rng, n);
        Csr c = csr(n, el);
        std::vector<int32_t> num(n), inv(n);
        int32_t flag = 0, comps = 0, iso = 0, choice = -1;
        RENUMBER(c.adj.data(), c.start.data(), num.data(), inv.data(), &n, &flag, &comps, &iso,
                 &choice, nullptr);
        int64_t got = profile(c, n, num.data(), 0);
        EXPECT_LE(got, profile(c, n, nullptr, 0));
        EXPECT_LE(got, profile(c, n, nullptr, 1));
        // A permutation with its inverse.
        std::vector<int32_t> seen(n, 0);
        for (int32_t i = 0; i < n; ++i) {
            ASSERT_GE(num[i], 0);
            ASSERT_LT(num[i], n);
            ++seen[num[i]];
            EXPECT_EQ(inv[num[i]], i);
        }
        EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 1);
        EXPECT_GE(choice, 0);
        EXPECT_LE(choice, 3);
    }
}

TEST(Renumbering, RandomLabelsOfAStripAreImproved) {
    // A strip of 40 quadrilaterals labelled at random has a far larger profile than the
    // strip numbered across: the new numbering must reach the profile of the good numbering.
    const int32_t m = 40, n = 2 * (m + 1);
    std::vector<int32_t> label(n);
    std::iota(label.begin(), label.end(), 0);
    std::shuffle(label.begin(), label.end(), std::mt19937(3));
    std::vector<std::vector<int32_t>> el, good;
    for (int32_t k = 0; k < m; ++k) {
        good.push_back({2 * k, 2 * k + 1, 2 * k + 3, 2 * k + 2});
        el.push_back({label[2 * k], label[2 * k + 1], label[2 * k + 3], label[2 * k + 2]});
    }
    Csr c = csr(n, el), cg = csr(n, good);
    std::vector<int32_t> num(n), inv(n);
    int32_t flag = 0, comps = 0, iso = 0, choice = -1;
    RENUMBER(c.adj.data(), c.start.data(), num.data(), inv.data(), &n, &flag, &comps, &iso, &choice,
             nullptr);
    EXPECT_GE(choice, 2);
    EXPECT_EQ(comps, 1);
    // Across the strip: node 0 none, node 1 one, then 2 and 3 for every further pair.
    EXPECT_EQ(profile(cg, n, nullptr, 0), 1 + int64_t(2 + 3) * m);
    EXPECT_LE(profile(c, n, num.data(), 0), profile(cg, n, nullptr, 0));
}

TEST(Renumbering, SpecialGraphs) {
    {
        // A chain numbered from one end stays.
        int32_t n = 6;
        Csr c = csr(n, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
        std::vector<int32_t> num(n), inv(n);
        int32_t flag = 0, comps = 0, iso = 0, choice = -1;
        RENUMBER(c.adj.data(), c.start.data(), num.data(), inv.data(), &n, &flag, &comps, &iso,
                 &choice, nullptr);
        EXPECT_EQ(choice, 0);
        for (int32_t i = 0; i < n; ++i)
            EXPECT_EQ(num[i], i);
    }
    {
        // Three nodes without neighbours keep the places the moves give them.
        int32_t n = 3;
        Csr c = csr(n, {});
        std::vector<int32_t> num(n), inv(n);
        int32_t comps = -1, iso = 0;
        Gps_Numbering(c.adj.data(), c.start.data(), n, num.data(), inv.data(), &comps, &iso);
        EXPECT_EQ(comps, 0);
        EXPECT_EQ(iso, 3);
        EXPECT_EQ(num, (std::vector<int32_t>{2, 0, 1}));
    }
    {
        // Two parts: each is numbered in one piece.
        int32_t n = 8;
        Csr c = csr(n, {{0, 2, 4, 6}, {1, 3, 5, 7}});
        std::vector<int32_t> num(n), inv(n);
        int32_t comps = 0, iso = 0;
        Gps_Numbering(c.adj.data(), c.start.data(), n, num.data(), inv.data(), &comps, &iso);
        EXPECT_EQ(comps, 2);
        EXPECT_EQ(iso, 0);
        std::set<int32_t> even;
        for (int32_t i = 0; i < n; i += 2)
            even.insert(num[i]);
        EXPECT_TRUE(*even.rbegin() - *even.begin() == 3);
    }
}

// ---- Data base on system data files ----

// A plate of two quadrilaterals side by side: nodes 10 .. 60, with 10, 20, 40, 50 the first
// element and 40, 50, 30, 60 ... numbered so that the given numbering is optimal.
std::string plate_data(const std::string& extra_koor = "", const std::string& syst_extra = "",
                       int32_t nkoor = 6, int32_t nknot = 6) {
    char allg[200];
    std::snprintf(
        allg, sizeof allg,
        "      0      2 %6d      3      1      0      1      0      0      0      0 %6d\n", nkoor,
        nknot);
    std::string knot, dick;
    for (int32_t i = 1; i <= nknot; ++i) {
        knot += " " + std::to_string(10 * i);
        dick += " " + std::to_string(i) + " " + std::to_string(i) + " 0.2" + std::to_string(i) +
                " 0.5 " + std::to_string(i) + ".5\n";
    }
    return "RAND\n 1 1 1 0.0 0.0 0.0\n -1 /\n -100 /\n"
           "ALLG\n Zwei Platten\n" +
           std::string(allg) + "KNOT\n" + knot + "\n-9999 /\n" +
           "KOOR\n 10 0.0 0.0 0.0\n 20 0.0 1.0 0.0\n 30 1.0 0.0 0.0\n 40 1.0 1.0 0.0\n"
           " 50 2.0 0.0 0.0\n 60 2.0 1.0 0.0\n" +
           extra_koor +
           " -1 /\n"
           "DICK\n" +
           dick +
           "FEST\n 20 1.0 2.0 3.0\n -1 /\n"
           "SYST\n    1    0 'Decke               '\n"
           " 2 4 3.0E7 0.2 0.2 1.0E-5 0.0 /\n 10 30 40 20 1 3 4 2\n"
           " 2 4 3.0E7 0.2 0.2 1.0E-5 0.0 /\n 30 50 60 40 3 5 6 4\n" +
           syst_extra +
           " -1 /\n"
           "   -1    0 'Ende                '\n"
           "$ELE\n 4 /\n"
           "SCHLUSS\n";
}

// A plate of m x m quadrilaterals, node (i, j) numbered i (m + 1) + j + 1 at (i, j).
std::string grid_plate(int32_t m) {
    const int32_t n = (m + 1) * (m + 1);
    char allg[200];
    std::snprintf(
        allg, sizeof allg,
        "      0      2 %6d      3      1      0      1      0      0      0      0 %6d\n", n, n);
    std::string knot, koor, dick, syst;
    for (int32_t k = 1; k <= n; ++k) {
        knot += " " + std::to_string(k);
        koor += " " + std::to_string(k) + " " + std::to_string((k - 1) / (m + 1)) + ".0 " +
                std::to_string((k - 1) % (m + 1)) + ".0 0.0\n";
        dick += " " + std::to_string(k) + " " + std::to_string(k) + " 0.25 0.5 1.5\n";
    }
    for (int32_t i = 0; i < m; ++i)
        for (int32_t j = 0; j < m; ++j) {
            const int32_t a = i * (m + 1) + j + 1, b = a + m + 1;
            const std::string four = std::to_string(a) + " " + std::to_string(b) + " " +
                                     std::to_string(b + 1) + " " + std::to_string(a + 1);
            syst += " 2 4 3.0E7 0.2 0.2 1.0E-5 0.0 /\n " + four + " " + four + "\n";
        }
    return "RAND\n 1 1 1 0.0 0.0 0.0\n -1 /\n -100 /\n"
           "ALLG\n Platte\n" +
           std::string(allg) + "KNOT\n" + knot + "\n-9999 /\nKOOR\n" + koor + " -1 /\nDICK\n" +
           dick + "SYST\n    1    0 'Decke               '\n" + syst +
           " -1 /\n   -1    0 'Ende                '\n$ELE\n " + std::to_string(m * m) +
           " /\nSCHLUSS\n";
}

struct Database : fetest::Calc_Run {
    // Runs the input phase up to the data base, as the main program does.
    void build(const std::string& text) { input_phase(text); }
    std::string errors() {
        units::Flush(90);
        return file("ABCD.ERF");
    }
};

TEST_F(Database, ColumnHeightsAndProfileOfTwoPlates) {
    build(plate_data());
    const Fe_General& g = FE_GEN;
    ASSERT_EQ(g.neq, 18);
    // The given numbering is already the best one: the internal numbers follow KOOR.
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(FE_I[g.konn + i], i);
    // First plate: equations 1 .. 12, heights e - 1; second plate: 7 .. 18, heights e - 7.
    // Every freedom of a plate takes part, so each height gains its diagonal.
    const int32_t want[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 7, 8, 9, 10, 11, 12};
    int64_t sum = 0;
    for (int32_t e = 0; e < 18; ++e) {
        EXPECT_EQ(FE_I[g.mht + e], want[e]) << e;
        sum += FE_I[g.mht + e];
    }
    EXPECT_EQ(sum, 135);
    // Node level (switch on): nodes 1-4 and 3-6.
    const int32_t node_level[6] = {1, 2, 3, 4, 3, 4};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(FE_I[g.mht + 18 + i], node_level[i]) << i;
    // A plate support (n, a, b, c) is stored a, c, b at the node's internal number.
    EXPECT_DOUBLE_EQ(FE_R[g.fest + 3], 1.0);
    EXPECT_DOUBLE_EQ(FE_R[g.fest + 4], 3.0);
    EXPECT_DOUBLE_EQ(FE_R[g.fest + 5], 2.0);
    EXPECT_DOUBLE_EQ(FE_R[g.fest + 0], 0.0);
    // Thickness and second parameter in node-list order.
    EXPECT_DOUBLE_EQ(FE_R[g.dick + 2], 0.23);
    EXPECT_DOUBLE_EQ(FE_R[g.cw + 2], 0.5);
    // Position table and the element record of the second plate.
    EXPECT_EQ(FE_DB.npos, 1);
    EXPECT_EQ(FE_DB.nelem, 2);
    EXPECT_EQ(Fe_Position_Word(1, 1), 1);
    EXPECT_EQ(Fe_Position_Word(1, 2), 2);
    EXPECT_EQ(Fe_Position_Word(1, 3), 2);
    EXPECT_EQ(Fe_Position_Word(1, 4), 6);
    int32_t m1 = -1, two = 2;
    FEREA(&m1, &m1, &two);
    const Fe_Record_Pointers& p = FE_RECPTR;
    EXPECT_EQ(FE_I[p.ind0], 2);
    EXPECT_EQ(FE_I[p.ind0 + 1], 4);
    EXPECT_EQ(FE_I[p.ind0 + 2], 4); // plate type of four-node plates
    EXPECT_EQ(FE_I[p.ind0 + 3], 12);
    EXPECT_EQ(FE_I[p.ind0 + 4], 5);
    const int32_t lm[12] = {7, 8, 9, 13, 14, 15, 16, 17, 18, 10, 11, 12};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(FE_I[p.lm + k], lm[k]) << k;
    // Unit square: area 1, centroid (1.5, 0.5).
    EXPECT_DOUBLE_EQ(FE_R[p.mpar + 8], 1.0);
    EXPECT_DOUBLE_EQ(FE_R[p.mpar + 15], 1.5);
    EXPECT_DOUBLE_EQ(FE_R[p.mpar + 16], 0.5);
    EXPECT_DOUBLE_EQ(FE_R[p.mpar], 3.0e7);
    EXPECT_TRUE(errors().find("#NO") == std::string::npos) << errors();
}

TEST_F(Database, UnconnectedPartsAndUnusedNodesAreReported) {
    // A third plate far away, not touching the first two, and a node no element uses.
    std::string text =
        plate_data(" 70 5.0 0.0 0.0\n 80 6.0 0.0 0.0\n 90 6.0 1.0 0.0\n"
                   " 100 5.0 1.0 0.0\n 110 9.0 9.0 0.0\n",
                   " 2 4 3.0E7 0.2 0.2 1.0E-5 0.0 /\n 70 80 90 100 7 8 9 10\n", 11, 11);
    text.replace(text.find("$ELE\n 4 /"), 9, "$ELE\n 5 /");
    build(text);
    std::string e = errors();
    EXPECT_NE(e.find("#NO-2115         2"), std::string::npos) << e;
    EXPECT_NE(e.find("#NO-2111         1"), std::string::npos) << e;
    // Each part keeps its internal numbers together: the far plate gets four consecutive ones.
    std::set<int32_t> far;
    for (int32_t i = 6; i < 10; ++i)
        far.insert(FE_I[FE_GEN.konn + i]);
    EXPECT_EQ(*far.rbegin() - *far.begin(), 3);
    // The unused node has one of the last numbers.
    EXPECT_EQ(FE_I[FE_GEN.konn + 10], 10);
}

// Hinge entries of the element data file for the data-base tests: element 1 of the shell
// group, its node at local position 1 hinged with twin node 5.
std::vector<unsigned char> g_db_var;
int32_t g_db_fixed[2] = {0, 1};
int db_read(int group, int n, Hinge_Item* out) {
    if (group != 1 || n != 1) return 0;
    out->fixed = g_db_fixed;
    out->nfixed = 2;
    out->var = g_db_var.data();
    out->nvar = static_cast<int32_t>(g_db_var.size());
    return 1;
}
int db_count(int group) {
    return group == 1 ? 1 : 0;
}

TEST_F(Database, TwinNodeWidensTheShellFreedoms) {
    g_db_var.clear();
    auto put32 = [](int32_t x) {
        for (int i = 0; i < 4; ++i)
            g_db_var.push_back(static_cast<unsigned char>(uint32_t(x) >> (8 * i)));
    };
    put32(0x01 | (1 << 8));
    put32(2);
    put32(5);
    put32(0);
    const double a[6] = {1, 0, 0, 0, 1, 0};
    for (double d : a) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int i = 0; i < 8; ++i)
            g_db_var.push_back(static_cast<unsigned char>(u >> (8 * i)));
    }
    Hinge_Set_Source(db_read, db_count);
    std::string text = "RAND\n 1 1 1 0.0 0.0 0.0\n -1 /\n -100 /\nALLG\n Schale\n"
                       " 0 1 5 6 1 0 0 0 0 0 0 5\n"
                       "KNOT\n 1 2 3 4 5\n-9999 /\n"
                       "KOOR\n 1 0.0 0.0 0.0\n 2 1.0 0.0 0.0\n 3 1.0 1.0 0.0\n 4 0.0 1.0 0.0\n"
                       " 5 1.0 0.0 0.0\n -1 /\n"
                       "DICK\n 1 1 0.2 0 0\n 2 2 0.2 0 0\n 3 3 0.2 0 0\n 4 4 0.2 0 0\n"
                       " 5 5 0.2 0 0\n"
                       "SYST\n    1    0 'Schale              '\n"
                       " 1.0 0.0 0.0\n 0.0 1.0 0.0\n 0.0 0.0 1.0\n 0.0 0.0 0.0\n"
                       " 4 4 3.0E7 0.2 0.2 1.0E-5 0.0 /\n 1 2 3 4 1 2 3 4\n"
                       " -1 /\n   -1    0 'Ende                '\n$ELE\n 1 /\nSCHLUSS\n";
    build(text);
    const Fe_General& g = FE_GEN;
    ASSERT_EQ(g.neq, 30);
    // The twin is a neighbour of the shell's nodes: no node without neighbours, one part, and
    // all five nodes mutually connected, so the given numbering stays.
    std::string e = errors();
    EXPECT_EQ(e.find("#NO"), std::string::npos) << e;
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(FE_I[g.konn + i], i);
    // Freedoms 1 .. 24 of the shell and 25 .. 30 of the twin: one full triangle.
    for (int32_t c = 0; c < 30; ++c)
        EXPECT_EQ(FE_I[g.mht + c], c + 1) << c;
}

TEST_F(Database, MissingThicknessBlockEndsTheRun) {
    std::string text = plate_data();
    size_t a = text.find("DICK\n"), b = text.find("FEST\n");
    text.erase(a, b - a);
    EXPECT_EXIT(build(text), ::testing::ExitedWithCode(3), "");
    EXPECT_NE(file("ABCD.ERF").find("#NO 9998 DICK"), std::string::npos);
}

TEST_F(Database, ResultFileHeaderAndNodeRecordsReadBack) {
    build(plate_data());
    FEERG();
    // No slot count given and no further demand: twice the base of 21 slots, 15 words.
    EXPECT_EQ(FE_ERG.A, 42);
    EXPECT_EQ(FE_ERG.W, 15);
    EXPECT_EQ(FE_ERG.name, "ABCDXX.ERG");
    EXPECT_EQ(FE_ERG.last_record, 43 * 6);
    // Node 4 (external 40 at (1, 1)): coordinates, thickness and the third DICK value.
    float V[40] = {}, X = 0, Y = 0;
    int32_t n = 4, A = 42, s = 1, t = 2, k = 98;
    FEERL(&n, &A, &s, V, &X, &Y, &t, &k);
    EXPECT_FLOAT_EQ(X, 1.0f);
    EXPECT_FLOAT_EQ(Y, 1.0f);
    EXPECT_FLOAT_EQ(V[2], 4.5f);
    // One slot: 3 supports, 3 displacements, 6 internal forces; the rest repeats the header.
    int32_t first = 1000;
    for (int i = 0; i < 12; ++i)
        FE_R[first + i] = i + 1;
    int32_t c3 = 3, c6 = 6, f2 = first + 3, f3 = first + 6, lc = 7;
    FEERS(&n, &A, &lc, &first, &c3, &f2, &c3, &f3, &c6);
    k = 99;
    s = 7;
    FEERL(&n, &A, &s, V, &X, &Y, &t, &k);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(V[2 + i], float(i + 1)) << i;
    EXPECT_FLOAT_EQ(V[2 + 12], 0.0f); // header word 13
    EXPECT_FLOAT_EQ(V[2 + 13], 4.5f); // header word 14
    // Header record 1: slot count, node count, freedoms, record length.
    std::string erg = file("ABCDXX.ERG");
    ASSERT_EQ(erg.size(), size_t(43 * 6 * 60));
    auto word = [&](size_t rec, size_t w) {
        float f;
        int32_t i = fetest::word(erg, (rec - 1) * 60 + 4 * (w - 1));
        std::memcpy(&f, &i, 4);
        return f;
    };
    EXPECT_EQ(int32_t(word(1, 7)), 42);
    EXPECT_EQ(int32_t(word(1, 9)), 6);
    EXPECT_EQ(int32_t(word(1, 10)), 3);
    EXPECT_EQ(int32_t(word(1, 11)), 15);
    EXPECT_EQ(int32_t(word(44, 1)), 2);
}

// A net whose result file takes some megabytes has its node blocks written on a thread of their
// own while the data base is completed: a header read at once waits for them, and when they are
// written the file holds every block, its header (node, place, thickness) and empty slots.
TEST_F(Database, LargeResultFileWrittenBehindHoldsEveryBlock) {
    const int32_t m = 84, n = (m + 1) * (m + 1);
    build(grid_plate(m));
    const Fe_General& g = FE_GEN;
    ASSERT_EQ(g.nknot, n);
    FEERG();
    const int32_t A = FE_ERG.A, W = FE_ERG.W;
    ASSERT_GE(int64_t(n) * (A + 1) * W * 4, int64_t(16) << 20);
    auto place = [&](int32_t e, float& x, float& y) {
        const int32_t ext = FE_I[g.knot + e - 1];
        x = float((ext - 1) / (m + 1));
        y = float((ext - 1) % (m + 1));
    };
    float V[40] = {}, X = -1, Y = -1, x = 0, y = 0;
    int32_t e = n - 7, a = A, s = 1, t = 2, k = 98;
    FEERL(&e, &a, &s, V, &X, &Y, &t, &k);
    place(e, x, y);
    EXPECT_EQ(X, x);
    EXPECT_EQ(Y, y);
    EXPECT_EQ(V[2], 1.5f);
    Feerg_Written();
    const std::string erg = file("ABCDXX.ERG");
    ASSERT_EQ(erg.size(), size_t(n) * (A + 1) * W * 4);
    for (int32_t node = 1; node <= n; ++node) {
        const char* block = erg.data() + size_t(node - 1) * (A + 1) * W * 4;
        float w[24];
        std::memcpy(w, block, 4 * W);
        place(node, x, y);
        ASSERT_EQ(w[0], float(node) + 0.1f) << node;
        ASSERT_EQ(w[1], x) << node;
        ASSERT_EQ(w[2], y) << node;
        ASSERT_EQ(w[3], 0.25f) << node;
        ASSERT_EQ(int32_t(w[6]), A) << node;
        for (size_t b = 4 * W; b < size_t(A + 1) * W * 4; ++b)
            ASSERT_EQ(block[b], 0) << node << " byte " << b;
    }
}

// The node records kept in memory answer FEERL as the file would, through rewritten slots, a
// new highest load case in header record 1 (which the tail of a short slot record repeats), a
// write of the unit from outside and a second calculation.
TEST_F(Database, ResultNodeRecordsKeptInMemoryFollowEveryWrite) {
    build(plate_data());
    FEERG();
    const int32_t nodes = FE_GEN.nknot, W = 15;
    int32_t A = 42;
    ASSERT_EQ(nodes, 6);
    // Slot s of node n: FEERL's answer and the file's record.
    auto answer = [&](int32_t n, int32_t s) {
        float V[40] = {}, X = 0, Y = 0;
        int32_t t = 2, k = 99;
        FEERL(&n, &A, &s, V, &X, &Y, &t, &k);
        return std::vector<float>(V + 2, V + 2 + W);
    };
    auto in_file = [&](int32_t n, int32_t s) {
        EXPECT_EQ(units::Flush(99), units::Ok);
        const std::string erg = file("ABCDXX.ERG");
        std::vector<float> w(W);
        std::memcpy(w.data(), erg.data() + size_t((A + 1) * (n - 1) + s) * 4 * W, 4 * W);
        return w;
    };
    // Reactions, displacements and means of node n: base + 0 .. 11 (mode 6), or 7 words (mode 1).
    auto write = [&](int32_t n, int32_t lc, float base, int32_t mode) {
        int32_t first = 1000, c3 = 3, f2 = first + 3, f3 = first + 6;
        for (int i = 0; i < 12; ++i)
            FE_R[first + i] = base + i;
        FEERS(&n, &A, &lc, &first, &c3, &f2, &c3, &f3, &mode);
    };
    for (int32_t n = 1; n <= nodes; ++n)
        write(n, 7, 100.0f * n, 6);
    EXPECT_TRUE(Feerg_Slot_Kept(A, 7));
    EXPECT_FALSE(Feerg_Slot_Kept(A, 8));
    for (int32_t n = 1; n <= nodes; ++n) {
        const std::vector<float> w = answer(n, 7);
        EXPECT_EQ(w, in_file(n, 7)) << n;
        EXPECT_FLOAT_EQ(w[11], 100.0f * n + 11);
    }
    EXPECT_FLOAT_EQ(answer(4, 7)[13], 4.5f); // header word 14 in the tail
    // A slot rewritten, another slot of the same node.
    write(3, 7, 900.0f, 6);
    EXPECT_FLOAT_EQ(answer(3, 7)[0], 900.0f);
    write(3, 8, 800.0f, 6);
    EXPECT_FALSE(Feerg_Slot_Kept(A, 7));
    EXPECT_FLOAT_EQ(answer(3, 7)[5], 905.0f);
    EXPECT_FLOAT_EQ(answer(3, 8)[5], 805.0f);
    EXPECT_EQ(answer(3, 7), in_file(3, 7));
    EXPECT_EQ(answer(3, 8), in_file(3, 8));
    // Load case 9 the highest: header word 8 of record 1 is 9.1, and the 7 words of node 1's
    // slot are followed by the header's words 8 to 15 as they are now.
    int32_t one = 1, nine = 9, zero = 0, m98 = 98;
    FEERS(&one, &A, &nine, &zero, &zero, &zero, &zero, &zero, &m98);
    write(1, 9, 10.0f, 1);
    const std::vector<float> w1 = answer(1, 9);
    EXPECT_FLOAT_EQ(w1[6], 16.0f);
    EXPECT_FLOAT_EQ(w1[7], 9.1f);
    EXPECT_FLOAT_EQ(w1[8], 6.1f);  // nodes
    EXPECT_FLOAT_EQ(w1[10], 15.1f); // record length
    EXPECT_EQ(w1, in_file(1, 9));
    // A record written past FEERS: the file answers.
    const float other[15] = {-1, -2, -3};
    ASSERT_EQ(units::Write_Direct(99, (A + 1) * 1 + 1 + 7, "", {units::val(other, 15)}), units::Ok);
    EXPECT_FLOAT_EQ(answer(2, 7)[2], -3.0f);
    EXPECT_FALSE(Feerg_Slot_Kept(A, 9));
    // A second calculation: a new file, nothing of the first one.
    FEERG();
    EXPECT_EQ(answer(1, 9), std::vector<float>(W, 0.0f));
    EXPECT_EQ(answer(2, 7), std::vector<float>(W, 0.0f));
    EXPECT_FALSE(Feerg_Slot_Kept(A, 7));
    write(2, 7, 1.0f, 6);
    EXPECT_EQ(answer(2, 7), in_file(2, 7));
    EXPECT_FLOAT_EQ(answer(2, 7)[11], 12.0f);
}

// The slots of a block of nodes written in one piece: the file's bytes and the largest
// magnitudes those of FEERS node by node from the last node down; a value that is not finite
// ends the run with the node and the word FEERS names.
TEST_F(Database, ResultNodeSlotsOfABlockAsNodeByNode) {
    build(plate_data());
    const int32_t nodes = FE_GEN.nknot, need = 12;
    int32_t A = 42, lc = 5;
    ASSERT_EQ(nodes, 6);
    // Row i: node nodes - i; reactions, displacements, means.
    std::vector<double> rows(size_t(nodes) * need);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = std::sin(0.7 * double(i)) * (1.0 + double(i % 5)) * 1e3;
    auto image = [&]() {
        EXPECT_EQ(units::Flush(99), units::Ok);
        return file("ABCDXX.ERG");
    };
    FEERG();
    for (int32_t i = 0; i < nodes; ++i) {
        int32_t e = nodes - i, first = 1000, c3 = 3, f2 = first + 3, f3 = first + 6, c6 = 6;
        std::copy_n(&rows[size_t(i) * need], need, FE_R + first);
        FEERS(&e, &A, &lc, &first, &c3, &f2, &c3, &f3, &c6);
    }
    const std::string one_by_one = image();
    const std::vector<float> maxima(FE_ERG.maxima, FE_ERG.maxima + 24);
    FEERG();
    // Nodes 6 .. 5, then 4 .. 1.
    Feerg_Node_Slots(A, lc, 6, 2, rows.data(), need, 3, 3, 6);
    Feerg_Node_Slots(A, lc, 4, 4, rows.data() + 2 * need, need, 3, 3, 6);
    EXPECT_TRUE(image() == one_by_one);
    EXPECT_EQ(std::vector<float>(FE_ERG.maxima, FE_ERG.maxima + 24), maxima);
    EXPECT_TRUE(Feerg_Slot_Kept(A, lc));
    float V[40] = {}, X = 0, Y = 0;
    int32_t n = 3, t = 2, k = 99;
    FEERL(&n, &A, &lc, V, &X, &Y, &t, &k);
    EXPECT_FLOAT_EQ(V[2 + 4], float(rows[3 * need + 4]));
    // Node 3 not finite in its fifth word: nodes 6 to 4 are written, then the run ends.
    rows[3 * need + 4] = std::nan("");
    EXPECT_EXIT(Feerg_Node_Slots(A, lc, 6, 6, rows.data(), need, 3, 3, 6),
                ::testing::ExitedWithCode(3), "");
    EXPECT_NE(file("ABCD.ERF").find("#NO 2161         3         5         5"), std::string::npos)
        << file("ABCD.ERF");
}

TEST_F(Database, IndexTablesAndPositionRecords) {
    build(plate_data());
    const Fe_General& g = FE_GEN;
    int32_t first = 16 + g.nblocks, end = 0;
    int64_t l1 = 0, l2 = 0;
    double s1 = 0, s2 = 0;
    FERETX(&U10, &first, &end, &l1, &l2, &s1, &s2);
    // Heights 1 .. 12, 7 .. 12: 135 entries; the height sum leaves out column 1.
    EXPECT_EQ(l1, 135);
    EXPECT_DOUBLE_EQ(s1, 134.0);
    // Node level 1, 2, 3, 4, 3, 4.
    EXPECT_EQ(l2, 17);
    EXPECT_DOUBLE_EQ(s2, 16.0);
    const Fe_Db_Records& r = FE_DBREC;
    EXPECT_EQ(r.iexk, first + 1);
    EXPECT_EQ(r.ielk, first + 11);
    EXPECT_EQ(r.mht, first + 12); // one position
    EXPECT_EQ(r.positions, r.mht + 5);
    auto read = [&](int32_t rec, int32_t n) {
        std::vector<int32_t> v(n);
        int32_t zero = 0, tag = 0;
        HIO_SEEK(&U10, &rec);
        HIO_READ_INTS(&U10, &rec, &zero, v.data(), &n, &tag);
        return v;
    };
    std::vector<int32_t> maxa = read(r.maxa, 18);
    EXPECT_EQ(maxa[0], 1);
    EXPECT_EQ(maxa[11], 78);
    EXPECT_EQ(maxa[17], 135);
    EXPECT_EQ(read(r.ielk, 6), (std::vector<int32_t>{1, 3, 4, 2, 5, 6}));
    // Position record: 2 elements of kind 2; per element 4 nodes and (x, y) of each.
    EXPECT_EQ(Fe_Position_Word(1, 5), 2 + 2 * (1 + 4 + 8));
    std::vector<int32_t> pos = read(r.positions, 28);
    EXPECT_EQ(pos[0], 2);
    EXPECT_EQ(pos[1], 2);
    EXPECT_EQ(pos[2], 4);
    EXPECT_EQ(std::vector<int32_t>(pos.begin() + 3, pos.begin() + 7),
              (std::vector<int32_t>{10, 30, 40, 20}));
    float x = 0;
    std::memcpy(&x, &pos[7 + 2 * 2], 4); // x of node 40
    EXPECT_FLOAT_EQ(x, 1.0f);
    std::memcpy(&x, &pos[7 + 2 * 3 + 1], 4); // y of node 20
    EXPECT_FLOAT_EQ(x, 1.0f);
}

TEST_F(Database, ResultSlotBeyondTheSlotCountIsRefused) {
    build(plate_data());
    FEERG();
    int32_t n = 1, A = 42, k = 43, first = 1000, c = 1, mode = 1;
    EXPECT_EXIT(FEERS(&n, &A, &k, &first, &c, &first, &c, &first, &mode),
                ::testing::ExitedWithCode(3), "");
    EXPECT_NE(file("ABCD.ERF").find("#NO 2109"), std::string::npos);
}

TEST_F(Database, OldResultFileIsReplaced) {
    // A file of another calculation with a matching node count is not taken over.
    fetest::spit(dir + "/ABCDXX.ERG", std::string(60 * 10, '\x7f'));
    build(plate_data());
    FEERG();
    EXPECT_EQ(file("ABCDXX.ERG").size(), size_t(43 * 6 * 60));
    float V[4] = {}, X = 0, Y = 0;
    int32_t n = 2, A = 42, s = 5, t = 2, k = 4;
    FEERL(&n, &A, &s, V, &X, &Y, &t, &k);
    EXPECT_FLOAT_EQ(V[0], 0.0f);
    EXPECT_FLOAT_EQ(V[1], 0.0f);
}

// ---- Hinges ----

struct Item_Store {
    std::vector<int32_t> fixed;
    std::vector<unsigned char> var;
};
std::vector<Item_Store> g_group[7];

void put32(std::vector<unsigned char>& v, int32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<unsigned char>(uint32_t(x) >> (8 * i)));
}
void put64(std::vector<unsigned char>& v, double d) {
    uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int i = 0; i < 8; ++i)
        v.push_back(static_cast<unsigned char>(u >> (8 * i)));
}
void add_entry(Item_Store& it, int32_t flags, int32_t main, int32_t twin, const double* a,
               const double* b) {
    put32(it.var, flags);
    put32(it.var, main);
    put32(it.var, twin);
    put32(it.var, 0);
    for (int k = 0; k < 3; ++k)
        put64(it.var, a[k]);
    for (int k = 0; k < 3; ++k)
        put64(it.var, b[k]);
}
int read_item(int group, int n, Hinge_Item* out) {
    if (group < 1 || group > 6 || n < 1 || n > static_cast<int>(g_group[group].size())) return 0;
    const Item_Store& s = g_group[group][n - 1];
    out->fixed = s.fixed.data();
    out->nfixed = static_cast<int32_t>(s.fixed.size());
    out->var = s.var.data();
    out->nvar = static_cast<int32_t>(s.var.size());
    return 1;
}
int count_items(int group) {
    return group >= 1 && group <= 6 ? static_cast<int>(g_group[group].size()) : 0;
}

struct Hinges : ::testing::Test {
    // Five nodes: 1 .. 4 a shell, 5 the twin of node 2.
    int32_t n = 5, iexk[5] = {11, 12, 13, 14, 15}, knot[5] = {11, 12, 13, 14, 15},
            konn[5] = {0, 1, 2, 3, 4};
    void SetUp() override {
        for (auto& g : g_group)
            g.clear();
        Hinge_Set_Source(read_item, count_items);
    }
    void TearDown() override { Hinge_Set_Source(nullptr, nullptr); }
    // Element 1 of group 1: one entry at local position 1.
    void shell_hinge(int32_t flags, int32_t main, const double* a, const double* b) {
        Item_Store it;
        it.fixed = {0x123, 1};
        add_entry(it, flags | (1 << 8), main, 5, a, b);
        g_group[1].push_back(it);
    }
};

TEST_F(Hinges, ProjectionsAreComplementary) {
    const double s = std::sqrt(0.5);
    const double a[3] = {s, s, 0}, b[3] = {-s, s, 0};
    shell_hinge(0x02, 2, a, b); // release d1 and d2
    Hinge_Setup(&n, &n, iexk, knot, konn);
    int32_t nh = 0;
    const Hinge_Record* h = Hinge_Records(&nh);
    ASSERT_EQ(nh, 1);
    double RP[36] = {};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            EXPECT_NEAR(h->R[6 * i + j] + h->P[6 * i + j], i == j ? 1.0 : 0.0, 1e-14);
            for (int k = 0; k < 6; ++k)
                RP[6 * i + j] += h->R[6 * i + k] * h->P[6 * k + j];
        }
    for (double v : RP)
        EXPECT_NEAR(v, 0.0, 1e-14);
    // Released: the rotations in the plane of a and b; kept: the rotation about their normal.
    EXPECT_NEAR(h->P[6 * 5 + 5], 1.0, 1e-14);
    EXPECT_NEAR(h->R[6 * 3 + 3], 1.0, 1e-14);
    EXPECT_NEAR(h->R[6 * 4 + 4], 1.0, 1e-14);
    EXPECT_NEAR(h->R[0], 0.0, 1e-14);
    int32_t nn = 0;
    const Hinge_Node* node = Hinge_Nodes(&nn);
    EXPECT_EQ(node[1].partner, 5);
    EXPECT_EQ(node[1].extra_internal, 4);
    EXPECT_EQ(node[4].main, 2);
    EXPECT_EQ(node[4].regular_internal, 1);
    EXPECT_EQ(node[4].external, 12);
}

TEST_F(Hinges, TwinWidensTheFreedomListsOfShellsOnly) {
    const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0};
    shell_hinge(0x01, 2, a, b);
    Hinge_Setup(&n, &n, iexk, knot, konn);
    const int32_t nodes[4] = {0, 1, 2, 3};
    std::vector<int32_t> lm(24), out(40, -1);
    std::iota(lm.begin(), lm.end(), 1);
    int32_t info[4] = {4, 4, 6, 0};
    Gelenk_Einbau_Add_Dofs(info, nodes, lm.data(), out.data());
    ASSERT_EQ(info[3], 30);
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(out[k], k + 1);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(out[24 + k], 4 * 6 + k + 1); // the twin's equations
    // A beam at the node: the hinge came from the shell group, no extra freedoms.
    int32_t beam[4] = {1, 2, 6, 0};
    Gelenk_Einbau_Add_Dofs(beam, nodes, lm.data(), out.data());
    EXPECT_EQ(beam[3], 12);
    EXPECT_EQ(Hinge_Node_Active(4, 1), 1);
    EXPECT_EQ(Hinge_Node_Active(1, 1), 0);
    EXPECT_EQ(Hinge_Node_Active(-1, 1), 1);
    // The band optimisation appends the twin to the shell's node list.
    int32_t list[8] = {1, 2, 3, 4}, count = 4, tinfo[3] = {1, 5, 8};
    Hinge_Element_Twins(tinfo, &count, list, nullptr);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(list[4], 5);
    // Codes of the element's code word 0x123.
    EXPECT_EQ(Hinge_Element_Code(1, 1, 1, 9), 3);
    EXPECT_EQ(Hinge_Element_Code(1, 1, 3, 9), 1);
    EXPECT_EQ(Hinge_Element_Code(1, 2, 1, 9), 9);
    EXPECT_EQ(Hinge_Element_Code(1, 1, 1, 0), 0);
    EXPECT_EQ(Hinge_Element_Code2(1, 1, 1, 9), 0); // bit 24 clear
}

TEST_F(Hinges, SpecialEntries) {
    const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0}, c[3] = {0, 1, 0}, d[3] = {1, 0, 0};
    {
        // A negative main: the twin only; the main keeps no partner.
        shell_hinge(0x01, -2, a, b);
        Hinge_Setup(&n, &n, iexk, knot, konn);
        int32_t nn = 0;
        const Hinge_Node* node = Hinge_Nodes(&nn);
        EXPECT_EQ(node[1].partner, 2);
        EXPECT_EQ(node[1].flags & 0x4, 0);
        EXPECT_EQ(node[4].main, 2);
    }
    {
        // Two entries for the same twin that disagree: the first directions stay, flag 0x2.
        SetUp();
        shell_hinge(0x01, 2, a, b);
        shell_hinge(0x01, 2, c, d);
        Hinge_Setup(&n, &n, iexk, knot, konn);
        int32_t nh = 0;
        const Hinge_Record* h = Hinge_Records(&nh);
        ASSERT_EQ(nh, 1);
        EXPECT_EQ(h->flags & 0x2, 0x2);
        EXPECT_DOUBLE_EQ(h->d[0][0], 1.0);
    }
    {
        // Flag 0x4 releases all six freedoms.
        SetUp();
        shell_hinge(0x04, 2, a, b);
        Hinge_Setup(&n, &n, iexk, knot, konn);
        int32_t nh = 0;
        const Hinge_Record* h = Hinge_Records(&nh);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                EXPECT_DOUBLE_EQ(h->R[6 * i + j], i == j ? 1.0 : 0.0);
                EXPECT_DOUBLE_EQ(h->P[6 * i + j], 0.0);
            }
    }
}

struct HingeFailure : fetest::Component_Folder {};

TEST_F(HingeFailure, TwinOutsideTheNodeListEndsTheRunWithTheObjectMessage) {
    auto act = [] {
        Vemo_Set_Identifier("ABCD");
        int32_t open = 99;
        FEHLE1(&open);
        for (auto& g : g_group)
            g.clear();
        Item_Store it;
        it.fixed = {0, 1};
        const double a[3] = {1, 0, 0};
        add_entry(it, 1, 1, 9, a, a);
        g_group[1].push_back(it);
        Hinge_Set_Source(read_item, count_items);
        int32_t n = 2, iexk[2] = {1, 2}, konn[2] = {0, 1};
        Hinge_Setup(&n, &n, iexk, iexk, konn);
    };
    EXPECT_EXIT(act(), ::testing::ExitedWithCode(3), "");
    std::string e = file("ABCD.ERF");
    EXPECT_NE(e.find("#NO      5102 Gelenk-Einbau"), std::string::npos) << e;
}

// ---- Block layout ----

struct Blocks : fetest::Component_Folder {
    int32_t U10 = 10, base = 16;
    void SetUp() override {
        Component_Folder::SetUp();
        DATNM1_RESET();
        DATNM1_SET(&U10, "ABCDXX10", 8);
        Set_Work_Folder("ABCD");
        Vemo_Set_Identifier("ABCD");
        int32_t open = 99;
        FEHLE1(&open);
        int32_t m = 0, c = 0, z = 0, t = 0;
        HIO_OPEN(&U10, &m, &c);
        for (int r = 1; r <= 15; ++r)
            HIO_WRITE_INTS(&U10, &r, &z, nullptr, &z, &t);
    }
    void TearDown() override {
        XTAPES_REMOVE_ALL();
        int32_t close = 1;
        if (HIO_IS_OPEN(&U10)) HIO_CLOSE(&U10, &close);
        Component_Folder::TearDown();
    }
    struct Layout {
        std::vector<int32_t> ends, maxa;
        int64_t length = 0;
        int32_t columns = 0, blocks = 0;
        std::vector<double> buffer;
    };
    Layout lay(const std::vector<int32_t>& h, int64_t I) {
        Layout L;
        int32_t N = static_cast<int32_t>(h.size());
        int64_t H = std::accumulate(h.begin(), h.end(), int64_t(0));
        L.ends.assign(N + 2, 0);
        L.maxa.assign(N, 0);
        L.buffer.assign(I, 1.0);
        int32_t unused = 0, stride = 1;
        H6304A(L.ends.data(), h.data(), L.maxa.data(), &H, &N, &I, &U10, &base, &L.length,
               &L.columns, &L.blocks, L.buffer.data(), nullptr, &unused, &stride, nullptr,
               nullptr);
        return L;
    }
    void read_block(int32_t b, int32_t n, std::vector<double>& v, std::vector<int32_t>& table,
                    int32_t* desc) {
        int32_t mode = 1, unused = 0, nreals = static_cast<int32_t>(v.size());
        TAPE_BLOCK_IO(&U10, &base, &b, v.data(), &unused, table.data(), &n, desc, &mode, &nreals);
    }
};

TEST_F(Blocks, OneBlockWhenTheProfileFitsTwice) {
    // H = 15, N = 6: 15 < 50, 15 < 35 and 50 - 30 > 6.
    Layout L = lay({1, 2, 3, 2, 3, 4}, 50);
    EXPECT_EQ(L.blocks, 1);
    EXPECT_EQ(L.length, 15);
    EXPECT_EQ(L.ends[0], 1);
    EXPECT_EQ(L.ends[1], 7);
    std::vector<double> v(15, 9.0);
    std::vector<int32_t> table(6, 0);
    int32_t desc[4] = {};
    read_block(1, 6, v, table, desc);
    EXPECT_EQ(std::vector<int32_t>(desc, desc + 4), (std::vector<int32_t>{1, 1, 1, 6}));
    EXPECT_EQ(table, (std::vector<int32_t>{1, 3, 6, 8, 11, 15}));
    for (double x : v)
        EXPECT_EQ(x, 0.0);
    // The block buffer is zero afterwards, and only the block's part of it.
    for (size_t i = 0; i < L.buffer.size(); ++i)
        EXPECT_EQ(L.buffer[i], i < 15 ? 0.0 : 1.0) << i;
    // With I - 2H = N the rule fails: the columns are laid out one by one (U = 15 holds them
    // all, and the block-end table names the last column instead of 1 and N + 1).
    L = lay({1, 2, 3, 2, 3, 4}, 36);
    EXPECT_EQ(L.blocks, 1);
    EXPECT_EQ(L.ends[0], 6);
}

// A large block of a real layout: written to the tapes as zeros, its buffer zero afterwards
// over pages that were full of other values, and the part behind the block kept.
TEST_F(Blocks, LargeBlocksAreWrittenAsZerosAndLeaveTheirBufferZero) {
    const int32_t N = 3000;
    std::vector<int32_t> h(N);
    for (int32_t c = 0; c < N; ++c)
        h[c] = std::min(c + 1, 400);
    const int64_t H = std::accumulate(h.begin(), h.end(), int64_t(0));
    for (int64_t I : {3 * H, H + N}) { // one block; several of at most (I - N) / 2 words
        Layout L = lay(h, I);
        SCOPED_TRACE(L.blocks);
        EXPECT_EQ(L.blocks == 1, I == 3 * H);
        for (int64_t i = 0; i < I; ++i)
            ASSERT_EQ(L.buffer[size_t(i)], i < L.length ? 0.0 : 1.0) << i;
        std::vector<double> v(size_t(L.length), 7.0);
        std::vector<int32_t> table(N);
        int32_t desc[4] = {};
        for (int32_t b = 1; b <= L.blocks; ++b) {
            read_block(b, N, v, table, desc);
            EXPECT_EQ(desc[0], b);
            EXPECT_EQ(std::count(v.begin(), v.end(), 0.0), L.length) << b;
        }
    }
}

TEST(MemoryZero, WholePagesGoBackTheEndsAreFilled) {
    const long page = sysconf(_SC_PAGESIZE);
    ASSERT_GT(page, 0);
    const size_t pages = 16, reals = pages * size_t(page) / sizeof(double);
    void* m = mmap(nullptr, pages * size_t(page), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    double* p = static_cast<double*>(m);
    auto resident = [&] {
        std::vector<unsigned char> in(pages);
        EXPECT_EQ(mincore(m, pages * size_t(page), in.data()), 0);
        return std::count_if(in.begin(), in.end(), [](unsigned char c) { return c & 1; });
    };
    // Full of values: from the middle of page 1 to the middle of page 14, zeros; pages 2 to
    // 13 are given back, the rest keeps its values.
    std::fill(p, p + reals, 2.5);
    const size_t half = size_t(page) / sizeof(double) / 2, from = 3 * half, to = reals - 3 * half;
    Fe_Memory_Zero(p + from, int64_t(to - from));
    EXPECT_EQ(resident(), 4); // before reading: a read maps the shared page of zeros
    for (size_t i = 0; i < reals; ++i)
        ASSERT_EQ(p[i], i >= from && i < to ? 0.0 : 2.5) << i;
    // Pages never touched are not touched.
    munmap(m, pages * size_t(page));
    m = mmap(nullptr, pages * size_t(page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
             -1, 0);
    ASSERT_NE(m, MAP_FAILED);
    p = static_cast<double*>(m);
    Fe_Memory_Zero(p, int64_t(reals));
    EXPECT_EQ(resident(), 0);
    // Less than a page: filled.
    std::vector<double> few(5, 1.0);
    Fe_Memory_Zero(few.data() + 1, 3);
    EXPECT_EQ(few, (std::vector<double>{1, 0, 0, 0, 1}));
    munmap(m, pages * size_t(page));
}

TEST_F(Blocks, BlocksOfWholeColumnsUpToTheFillLimit) {
    // I = 20: U = (20 - 6) / 2 = 7. Columns 1-3 sum to exactly 7 and stay together; 4-5 sum
    // to 6 (column 6 would make 10); column 6 alone.
    Layout L = lay({1, 2, 4, 3, 3, 4}, 20);
    ASSERT_EQ(L.blocks, 3);
    EXPECT_EQ(L.columns, 6);
    EXPECT_GE(L.length, 7);
    EXPECT_EQ(std::vector<int32_t>(L.ends.begin(), L.ends.begin() + 3),
              (std::vector<int32_t>{3, 5, 6}));
    std::vector<double> v(L.length);
    std::vector<int32_t> table(6);
    int32_t desc[4];
    read_block(2, 6, v, table, desc);
    EXPECT_EQ(std::vector<int32_t>(desc, desc + 4), (std::vector<int32_t>{2, 1, 4, 5}));
    EXPECT_EQ(table[0], 3);
    EXPECT_EQ(table[1], 6);
    // Column 6 (height 4) reaches back to row 3, which lies in block 1.
    read_block(3, 6, v, table, desc);
    EXPECT_EQ(std::vector<int32_t>(desc, desc + 4), (std::vector<int32_t>{3, 1, 6, 6}));
    EXPECT_EQ(table[0], 4);
    // A short last column reaches only into block 2.
    L = lay({1, 2, 4, 3, 3, 1, 2}, 21);
    ASSERT_EQ(L.blocks, 3);
    table.assign(7, 0);
    v.assign(L.length, 0.0);
    read_block(3, 7, v, table, desc);
    EXPECT_EQ(desc[1], 2);
    int32_t freedoms[2] = {5, 6}, two = 2, count = 3, b = 2, b1 = 1;
    EXPECT_EQ(BLOCK_TOUCHES(L.ends.data(), freedoms, &two, &count, &b), 1);
    EXPECT_EQ(BLOCK_TOUCHES(L.ends.data(), freedoms, &two, &count, &b1), 0);
}

// As few blocks as the fill limit U = (I - N) / 2 allows, cut about equally: filling each
// block up to U would leave a short last block and buffers of U words for two long ones.
TEST_F(Blocks, TheFewestBlocksCutAboutEqually) {
    struct Case {
        std::vector<int32_t> heights;
        int64_t I;
        std::vector<int32_t> ends;
        int64_t length;
    };
    const std::vector<Case> cases = {
        // U = 21: filled up to U, 7 + 3 columns (21 and 9 words); cut equally, 5 + 5 (15).
        {std::vector<int32_t>(10, 3), 52, {5, 10}, 15},
        // U = 20: filled up to U, 5 + 5 + 2 columns (20, 20, 8 words); cut equally, 4 + 4 + 4
        // (16; blocks of 15 words would take four).
        {std::vector<int32_t>(12, 4), 52, {4, 8, 12}, 16},
        // U = 25: 1 + ... + 6 = 21 and 7 + 8 = 15 is already the best cut into two.
        {{1, 2, 3, 4, 5, 6, 7, 8}, 58, {6, 8}, 21},
        // Blocks shorter than N: the buffers still hold a right-hand side of N words.
        {std::vector<int32_t>(12, 1), 28, {6, 12}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.I);
        Layout L = lay(c.heights, c.I);
        const int32_t N = static_cast<int32_t>(c.heights.size());
        ASSERT_EQ(L.blocks, static_cast<int32_t>(c.ends.size()));
        EXPECT_EQ(std::vector<int32_t>(L.ends.begin(), L.ends.begin() + L.blocks), c.ends);
        EXPECT_EQ(L.length, c.length);
        // Each block on the tapes: its columns and their addresses, of at most the length.
        std::vector<double> v(static_cast<size_t>(L.length));
        std::vector<int32_t> table(static_cast<size_t>(N));
        int32_t desc[4] = {};
        for (int32_t b = 1, first = 1; b <= L.blocks; first = c.ends[size_t(b - 1)] + 1, ++b) {
            read_block(b, N, v, table, desc);
            EXPECT_EQ(desc[2], first);
            EXPECT_EQ(desc[3], c.ends[size_t(b - 1)]);
            const int32_t words = std::accumulate(c.heights.begin() + first - 1,
                                                  c.heights.begin() + desc[3], 0);
            EXPECT_EQ(table[size_t(desc[3] - first)], words) << b;
            EXPECT_LE(words, L.length);
        }
    }
}

TEST_F(Blocks, ColumnAboveTheFillLimitEndsTheRun) {
    // U = 7: a column of height 7 fits, one of 8 does not.
    // Blocks 1-2, 3, 4-5, 6.
    EXPECT_EQ(lay({1, 2, 7, 2, 3, 4}, 20).blocks, 4);
    EXPECT_EXIT(lay({1, 2, 8, 2, 3, 4}, 20), ::testing::ExitedWithCode(3), "");
    EXPECT_NE(file("ABCD.ERF").find("#NO 6304"), std::string::npos);
}

TEST_F(Blocks, NineHundredNinetyEightBlocksAreAcceptedNineHundredNinetyNineRefused) {
    int32_t a = 500, b = 498;
    H6304A_CHECK_TOTAL(&a, &b);
    b = 499;
    EXPECT_EXIT(H6304A_CHECK_TOTAL(&a, &b), ::testing::ExitedWithCode(3), "");
    EXPECT_NE(file("ABCD.ERF").find("#NO 6305    500    499"), std::string::npos);
}

} // namespace

namespace {

using DatabaseRun = fetest::Component_Folder;

TEST_F(DatabaseRun, ProgramWritesTheResultFileOfItsNodes) {
    copy_fixture("ABCDXXUV.000", "ABCDXXUV.000");
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
    // Shell (6 freedoms): 24 words, 2 x 31 slots; four nodes, no line positions.
    std::string erg = file("ABCDXX.ERG");
    ASSERT_EQ(erg.size(), size_t(63 * 4 * 96));
    auto word = [&](size_t rec, size_t w) {
        float f;
        int32_t i = fetest::word(erg, (rec - 1) * 96 + 4 * (w - 1));
        std::memcpy(&f, &i, 4);
        return f;
    };
    EXPECT_EQ(int32_t(word(1, 7)), 62);
    EXPECT_EQ(int32_t(word(1, 9)), 4);
    EXPECT_EQ(int32_t(word(1 + 63 * 2, 1)), 3);
    EXPECT_FLOAT_EQ(word(1 + 63 * 2, 2), 4.0f); // node 3 at (4, 3)
    EXPECT_FLOAT_EQ(word(1 + 63 * 2, 3), 3.0f);
    EXPECT_FLOAT_EQ(word(1 + 63 * 2, 4), 0.2f);
}

} // namespace
