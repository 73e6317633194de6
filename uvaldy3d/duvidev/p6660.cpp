// Integer-table routines and the adjacency table.
#include "p6660.h"

#include <vemolib.h>

#include <units/units.h>

namespace {
// Result of the latest backward search, shared by the whole process; each search overwrites it, so
// it has to be read before the next one runs.
int32_t last_search = 0;

void node_error(int32_t number, int32_t node, int32_t n) {
    units::Write(90, "('#NO',i5,4i10)",
                 {units::val(number), units::val(node), units::val(n), units::val(node)});
    FEHLE1(&number);
}
} // namespace

int32_t Table_Search_Position() {
    return last_search;
}

extern "C" {

// Runs downwards so that the last of several equal entries wins: with stride 2 and entries 7, 3,
// 7, a search for 7 gives offset 4 and a search for 5 gives -2. An empty table also gives -d.
int32_t TABLE_SEARCH_BACK(const int32_t* table, const int32_t* stride, const int32_t* n,
                          const int32_t* value) {
    int32_t d = *stride;
    last_search = -d;
    for (int32_t k = *n - 1; k >= 0; --k) {
        if (table[int64_t(k) * d] == *value) {
            last_search = k * d;
            break;
        }
    }
    return last_search;
}

int32_t TABLE_FILL(int32_t* table, const int32_t* stride, const int32_t* n, const int32_t* value) {
    int32_t d = *stride;
    // A stride of zero or less writes nothing and reports offset 0.
    if (d <= 0) return 0;
    for (int32_t k = 0; k < *n; ++k)
        table[int64_t(k) * d] = *value;
    return *n > 0 ? *n * d : 0;
}

// A column's height is its distance to the lowest column of the element, kept as the maximum over
// all calls. Columns 4, 7, 5 ask for at least 0, 3 and 1.
void COLUMN_HEIGHTS_ADD(int32_t* heights, const int32_t* n, const int32_t* columns) {
    int32_t cnt = *n;
    if (cnt < 1) return;
    if (cnt == 1) {
        int32_t& h = heights[columns[0] - 1];
        if (h < 0) h = 0;
        return;
    }
    int32_t m = columns[0];
    for (int32_t i = 1; i < cnt; ++i)
        if (columns[i] < m) m = columns[i];
    for (int32_t i = 0; i < cnt; ++i) {
        int32_t e = columns[i];
        int32_t& h = heights[e - 1];
        if (e - m > h) h = e - m;
    }
}

void P6660(const int32_t* N, const int32_t* lists, const int32_t* L, const int32_t* g,
           int32_t* adjacency, int32_t* largest) {
    int32_t nn = *N, nl = *L, len = *g;
    // A largest count below 1 starts a new table. Clearing the counts is enough, since neighbour
    // entries beyond a count are never read; with a larger value the call adds to the existing
    // table.
    if (*largest < 1)
        for (int32_t i = 0; i < nn; ++i)
            adjacency[i] = 0;
    for (int32_t l = 0; l < nl; ++l) {
        const int32_t* list = lists + int64_t(l) * len;
        for (int32_t a = 0; a < len; ++a) {
            for (int32_t b = a + 1; b < len; ++b) {
                int32_t na = list[a], nb = list[b];
                if (na < 0 || na >= nn) node_error(6660, na, nn);
                if (nb < 0 || nb >= nn) node_error(6661, nb, nn);
                if (na == nb) continue; // a node is no neighbour of itself
                // Pairs are entered in both directions, so searching the neighbours of na alone
                // tells whether the pair is known.
                int32_t ca = adjacency[na];
                bool known = false;
                for (int32_t k = 1; k <= ca && !known; ++k)
                    known = adjacency[na + int64_t(k) * nn] == nb;
                if (known) continue;
                int32_t cb = adjacency[nb];
                // With nn = 10 the second neighbour of node 3 goes to entry 23. The caller
                // provides room for nn x (largest count + 1) entries.
                adjacency[na + int64_t(ca + 1) * nn] = nb;
                adjacency[na] = ca + 1;
                adjacency[nb + int64_t(cb + 1) * nn] = na;
                adjacency[nb] = cb + 1;
                if (ca + 1 > *largest) *largest = ca + 1;
                if (cb + 1 > *largest) *largest = cb + 1;
            }
        }
    }
}
}
