// Block layout of the skyline matrices.
#include "h6304a.h"

#include "febahp.h"
#include "xsypl.h"
#include "xtapes.h"

#include <vemolib.h>
#include <xgraf.h>

#include <units/units.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void show(const char* t, int n) {
    XPRTXT(t, n);
}

void mark_node(const int32_t* order, const double* coords, int32_t ncoord, int32_t node) {
    int32_t row = order[node];
    if (row < 1) return;
    const double* c = &coords[int64_t(row - 1) * ncoord];
    float x = float(c[0]), y = float(c[1]), z = ncoord >= 3 ? float(c[2]) : 0.0f;
    int32_t window = 2, colour = 1, symbol = 8;
    DRAW_POINT_SYMBOL(&window, &colour, &symbol, &x, &y, &z);
}

} // namespace

extern "C" {

void H6304A(int32_t* ends, const int32_t* heights, int32_t* maxa, const int64_t* H_,
            const int32_t* N_, const int64_t* I_, const int32_t* unit, const int32_t* base,
            int64_t* block_length, int32_t* columns, int32_t* blocks, double* buffer,
            const int32_t* order, const int32_t* unused, const int32_t* stride,
            const double* coords, const int32_t* ncoord) {
    const int32_t N = *N_;
    // A block goes to its tape as one record of at most 2^31 - 1 bytes: however much memory
    // there is, a block holds at most that many reals.
    constexpr int64_t kTapeReals = INT32_MAX / 8;
    const int64_t H = *H_, I = std::min<int64_t>(*I_, 2 * kTapeReals - N);
    *columns = N;
    int32_t write = 0;
    // One block.
    if (H < I && H < I - H && I - 2 * H > N) {
        *blocks = 1;
        *block_length = H;
        ends[0] = 1;
        ends[1] = N + 1;
        // The block goes to the tapes as zeros without a buffer of them; the buffer's pages
        // are not touched either (the assembly takes its own).
        Fe_Memory_Zero(buffer, H);
        int64_t sum = 0;
        for (int32_t c = 0; c < N; ++c) {
            sum += heights[c];
            maxa[c] = static_cast<int32_t>(sum);
        }
        int32_t desc[4] = {1, 1, 1, N}, one = 1, nints = N;
        int32_t nreals = static_cast<int32_t>(H);
        TAPE_BLOCK_IO(unit, base, &one, nullptr, unused, maxa, &nints, desc, &write, &nreals);
        return;
    }
    const int64_t U = (I - N) / 2;
    int32_t highest = 0;
    for (int32_t c = 0; c < N; ++c)
        highest = std::max(highest, heights[c]);
    if (I - N < -1 || highest > U) {
        int32_t no = 6304;
        units::Write(
            90, "('#NO',i5,4i10)",
            {units::val(no), units::val(highest), units::val(U), units::val(I), units::val(N)});
        FEHLE1(&no);
        std::abort(); // FEHLE1 ends the run
    }
    // Blocks of whole columns of at most U words, as few as there must be; among the cuts into
    // that many blocks, the one of the least block length: the blocks come out about equally
    // long, and the two block buffers of the factorisation hold about two average blocks
    // instead of two full ones. The cut of at most `cap` words per block that closes a block
    // only when the next column does not fit gives the fewest blocks for that cap, and no
    // more for a larger cap: the least cap is found by bisection.
    struct Cut {
        int64_t blocks, longest;
    };
    auto cut = [&](int64_t cap) {
        Cut r{1, 0};
        int64_t s = 0;
        for (int32_t c = 0; c < N; ++c) {
            if (s + heights[c] > cap) {
                ++r.blocks;
                s = 0;
            }
            s += heights[c];
            r.longest = std::max(r.longest, s);
        }
        return r;
    };
    const int64_t fewest = cut(U).blocks;
    int64_t lo = highest, hi = U;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (cut(mid).blocks <= fewest)
            hi = mid;
        else
            lo = mid + 1;
    }
    const int64_t cap = hi;
    const int64_t longest = cut(cap).longest;
    // The buffers hold the longest block, and a right-hand side of N words.
    int64_t blen = std::max<int64_t>(N, longest);
    *block_length = blen;
    Fe_Memory_Zero(buffer, blen);
    int32_t nreals = static_cast<int32_t>(blen), nints = N;
    int32_t b = 0, first = 1, marked = -1;
    int64_t sum = 0;
    std::fill(maxa, maxa + N, 0);
    auto close = [&](int32_t last) {
        ++b;
        int32_t desc[4] = {b, b <= 2 ? 1 : 1000000, first, last};
        char text[11];
        if (std::snprintf(text, sizeof text, "Block%5d", b) == 10) show(text, 10);
        TAPE_BLOCK_IO(unit, base, &b, nullptr, unused, maxa, &nints, desc, &write, &nreals);
        ends[b - 1] = last;
    };
    for (int32_t c = 1; c <= N; ++c) {
        if (sum + heights[c - 1] > cap) {
            close(c - 1);
            std::fill(maxa, maxa + N, 0);
            first = c;
            sum = 0;
        }
        sum += heights[c - 1];
        maxa[c - first] = static_cast<int32_t>(sum);
        int32_t st = stride && *stride > 0 ? *stride : 1;
        int32_t node = (c - 1) / st;
        if (order && coords && ncoord && node > marked) {
            marked = node;
            mark_node(order, coords, *ncoord, node);
        }
    }
    close(N);
    *blocks = b;
    static const char opt[] = "Blockoptimierung";
    show(opt, static_cast<int>(sizeof opt - 1));
    // Coupling pass: the lowest earlier block that a column of the block reaches into.
    int32_t read = 1, kind = 2;
    for (int32_t k = 3; k <= b; ++k) {
        int32_t desc[4] = {0, 0, 0, 0};
        TAPE_BLOCK_STORE(unit, base, &k, buffer, unused, maxa, &nints, desc, &read, &kind);
        int32_t lo = desc[1];
        for (int32_t c = ends[k - 2] + 1; c <= ends[k - 1]; ++c) {
            int32_t top = c - heights[c - 1];
            // First block whose end lies beyond the top row.
            int32_t j = static_cast<int32_t>(std::upper_bound(ends, ends + k - 1, top) - ends) + 1;
            if (j < k) lo = std::min(lo, j);
        }
        desc[1] = lo;
        TAPE_BLOCK_STORE(unit, base, &k, buffer, unused, maxa, &nints, desc, &write, &kind);
    }
}

int32_t BLOCK_TOUCHES(const int32_t* ends, const int32_t* freedoms, const int32_t* n,
                      const int32_t* count, const int32_t* b) {
    if (*count <= 1) return 0;
    if (*b < 1 || *b > *count) return 1;
    int32_t lo = *b == 1 ? 0 : ends[*b - 2], hi = ends[*b - 1];
    int32_t m = *n < 0 ? -*n : *n;
    for (int32_t i = 0; i < m; ++i)
        if (freedoms[i] > lo && freedoms[i] <= hi) return 1;
    return 0;
}

void H6304A_CHECK_TOTAL(const int32_t* node_blocks, const int32_t* system_blocks) {
    if (int64_t(*node_blocks) + *system_blocks < 999) return;
    int32_t no = 6305;
    units::Write(90, "('#NO',i5,2i7)",
                 {units::val(no), units::val(*node_blocks), units::val(*system_blocks)});
    FEHLE1(&no);
}
}
