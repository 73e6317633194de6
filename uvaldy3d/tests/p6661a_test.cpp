// The start-node renumbering on small graphs built by P6660: the measures of a numbering by
// hand, a scrambled grid brought back to a small bandwidth and profile, no start nodes, and a
// graph in two parts.
#include "fe_test_util.h"
#include "duvidev/p6660.h"
#include "p6661a.h"

#include <gtest/gtest.h>
#include <units/units.h>

#include <algorithm>
#include <vector>

namespace {

struct Graph {
    int32_t N, width = 0;
    std::vector<int32_t> adj;
    Graph(int32_t n, const std::vector<std::vector<int32_t>>& lists, int32_t maxdeg = 8)
        : N(n), adj(static_cast<size_t>(n) * (maxdeg + 1), 0) {
        for (const auto& l : lists) {
            const int32_t one = 1, g = static_cast<int32_t>(l.size());
            P6660(&N, l.data(), &one, &g, adj.data(), &width);
        }
    }
};

// A grid of nx x ny quadrilaterals whose nodes are numbered by perm.
Graph grid(int32_t nx, int32_t ny, const std::vector<int32_t>& perm) {
    std::vector<std::vector<int32_t>> lists;
    auto id = [&](int32_t i, int32_t j) { return perm[j * (nx + 1) + i]; };
    for (int32_t j = 0; j < ny; ++j)
        for (int32_t i = 0; i < nx; ++i)
            lists.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)});
    return Graph((nx + 1) * (ny + 1), lists);
}

TEST(P6661A, MeasuresOfAPathByHand) {
    const Graph g(3, {{0, 1}, {1, 2}});
    const int32_t n[3] = {0, 1, 2};
    const P6661_Measures m = P6661_Measure(g.adj.data(), 3, n);
    EXPECT_EQ(m.breite, 2);
    EXPECT_EQ(m.laenge_b, 5); // 3 x 2 - 2 x 1 / 2
    EXPECT_EQ(m.laenge_s, 5); // 1 + 2 + 2
    EXPECT_EQ(m.laenge_sr, 5);
}

TEST(P6661A, ScrambledGridGetsABandNeverWorseThanGiven) {
    const int32_t nx = 12, ny = 3, N = (nx + 1) * (ny + 1);
    std::vector<int32_t> perm(N);
    for (int32_t k = 0; k < N; ++k)
        perm[k] = (k * 17) % N; // 17 and 52 share no factor
    for (int32_t criterion : {0, 1}) {
        Graph g = grid(nx, ny, perm);
        std::vector<int32_t> ident(N), num(N), inv(N);
        for (int32_t k = 0; k < N; ++k)
            ident[k] = k;
        const P6661_Measures given = P6661_Measure(g.adj.data(), N, ident.data());
        const int32_t starts = 6, print = 0;
        int32_t status = -1;
        P6661A(g.adj.data(), &g.width, &N, &starts, &criterion, &print, &status, num.data(),
               inv.data());
        EXPECT_EQ(status, 0);
        for (int32_t k = 0; k < N; ++k)
            EXPECT_EQ(inv[num[k]], k);
        const P6661_Measures got = P6661_Measure(g.adj.data(), N, num.data());
        if (criterion == 0) {
            EXPECT_LE(got.breite, given.breite);
            // Numbered across the short side: a band of about one row of nodes and a half.
            EXPECT_LE(got.breite, 2 * (ny + 1) + 1);
        } else {
            EXPECT_LE(got.laenge_s, given.laenge_s);
            EXPECT_LT(got.laenge_s, given.laenge_s / 2);
        }
    }
}

TEST(P6661A, NoStartNodesKeepTheNumbering) {
    Graph g = grid(3, 3, [] {
        std::vector<int32_t> p(16);
        for (int32_t k = 0; k < 16; ++k)
            p[k] = 15 - k;
        return p;
    }());
    const int32_t N = 16, starts = 0, criterion = 1, print = 0;
    int32_t status = -1;
    std::vector<int32_t> num(N, -7), inv(N, -7);
    P6661A(g.adj.data(), &g.width, &N, &starts, &criterion, &print, &status, num.data(),
           inv.data());
    EXPECT_EQ(status, 0);
    for (int32_t k = 0; k < N; ++k) {
        EXPECT_EQ(num[k], k);
        EXPECT_EQ(inv[k], k);
    }
}

TEST(P6661A, GraphInTwoPartsStopsAtTheFirstTrial) {
    // Nodes 0-1-2 and 3-4: no start reaches the other part.
    Graph g(5, {{0, 1}, {1, 2}, {3, 4}});
    const int32_t N = 5, starts = 5, criterion = 0, print = 0;
    int32_t status = 0;
    std::vector<int32_t> num(N), inv(N);
    P6661A(g.adj.data(), &g.width, &N, &starts, &criterion, &print, &status, num.data(),
           inv.data());
    // The first start is the first node of least degree, 0; node 3 is the first it misses.
    EXPECT_EQ(status, 3 + 1);
    for (int32_t k = 0; k < N; ++k)
        EXPECT_EQ(num[k], k); // the given numbering stays
}

using P6661Print = fetest::Component_Folder;

TEST_F(P6661Print, TablesOnThePrintProtocol) {
    Graph g(4, {{0, 1}, {1, 2}, {2, 3}, {0, 3}});
    const int32_t N = 4, starts = 2, criterion = 1, print = 2;
    int32_t status = -1;
    std::vector<int32_t> num(N), inv(N);
    units::Open_Spec s;
    s.file = dir + "/p6661.txt";
    s.status = units::Status::Replace;
    ASSERT_EQ(units::Open(6, s), units::Ok);
    P6661A(g.adj.data(), &g.width, &N, &starts, &criterion, &print, &status, num.data(),
           inv.data());
    units::Close(6);
    const std::string t = file("p6661.txt");
    EXPECT_EQ(status, 0);
    for (const char* want : {"VERBINDUNGSTABELLE P6661 (ALT)", "     0 NULLKNOTEN",
                             " KNOTEN  GRAD  NACHBARKNOTENLISTE", " OPTIMIERUNG",
                             "  START BREITE LAENGE(B) LAENGE(S) LAENGE(SR)",
                             "     -1      4        10         9          9", // ring 0-1-2-3-0 by hand
                             " NEUE KNOTENNUMMERN IN ALTER REIHENFOLGE",
                             " ALTE KNOTENNUMMERN IN NEUER REIHENFOLGE"})
        EXPECT_NE(t.find(want), std::string::npos) << want << "\n" << t;
}

} // namespace
