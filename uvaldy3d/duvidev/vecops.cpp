/*
 * Works on stretches of the shared arrays FE_R and FE_I, which callers name by position and stride
 * instead of by pointer, and writes the results straight back into them. The paired operation is
 * the core: it rejects unknown codes, guards against overlapping ranges and applies one scalar
 * rule per pair. The table-addressed transfer hands it single elements for every code but 0.
 */
#include "vecops.h"

#include "febahp.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Gives the new y of one pair. Codes 0 and 1 share a rule because VECTOR_OP itself stores the old
// y into x for code 1.
double Apply(int32_t op, double c, double x, double y) {
    switch (op) {
    case 0:
    case 1:
        return c * x;
    case 2:
        return y + c * x;
    case 4:
        return y - c * x;
    case 8:
        return c * x - y;
    case 16:
        return c / x;
    default:
        return y;
    }
}

// Has to list the same codes as Apply; a code missing here makes VECTOR_OP return before it
// touches anything.
bool Known(int32_t op) {
    return op == 0 || op == 1 || op == 2 || op == 4 || op == 8 || op == 16;
}

} // namespace

extern "C" void BLOCK_ROW_FILL(const int32_t* first, const int32_t* stride, const int32_t* count,
                               const double* value) {
    for (int64_t k = 0; k < *count; ++k)
        FE_R[*first + k * *stride] = *value;
}

extern "C" void VECTOR_OP(const int32_t* ix, const int32_t* sx, const int32_t* iy,
                          const int32_t* sy, const int32_t* count, const double* c,
                          const int32_t* op) {
    const int64_t n = *count;
    if (n <= 0 || !Known(*op)) return;
    // Lowest and highest position touched, whichever way the stride runs: start 10, stride -3 and
    // n = 4 give 1 to 10.
    auto span = [&](int64_t i, int64_t s) {
        const int64_t a = i, b = i + (n - 1) * s;
        return std::make_pair(std::min(a, b), std::max(a, b));
    };
    const auto X = span(*ix, *sx), Y = span(*iy, *sy);
    // Only the extents are compared, so interleaved ranges without a common element are copied
    // too, which costs time but leaves the result the same.
    const bool overlap = X.first <= Y.second && Y.first <= X.second;
    std::vector<double> xs, ys;
    if (overlap) {
        for (int64_t k = 0; k < n; ++k)
            xs.push_back(FE_R[*ix + k * *sx]), ys.push_back(FE_R[*iy + k * *sy]);
    }
    for (int64_t k = 0; k < n; ++k) {
        double& xr = FE_R[*ix + k * *sx];
        double& yr = FE_R[*iy + k * *sy];
        const double x = overlap ? xs[k] : xr, y = overlap ? ys[k] : yr;
        yr = Apply(*op, *c, x, y);
        if (*op == 1) xr = y;
    }
}

extern "C" void INDEXED_TRANSFER(const int32_t* i, const int32_t* v, const int32_t* count,
                                 const int32_t* b, const int32_t* op) {
    const double one = 1.0;
    const int32_t unit = 1;
    for (int32_t k = 0; k < *count; ++k) {
        // Table entries count from 1: b = 100 and entry 3 address position 102.
        const int32_t addressed = *b + FE_I[*i + k] - 1, vec = *v + k;
        if (*op == 0)
            FE_R[vec] = FE_R[addressed];
        else
            VECTOR_OP(&vec, &unit, &addressed, &unit, &unit, &one, op);
    }
}

extern "C" void PACKED_SYM_MULT_ADD(const int32_t* iS, const int32_t* ix, const int32_t* sx,
                                    const int32_t* iy, const int32_t* n) {
    const int64_t m = *n;
    auto S = [&](int64_t r, int64_t c) { // 1-based, any order
        // Only one triangle is stored, so (3,2) is read as (2,3), at offset 3 + 2 - 1 = 4.
        if (r > c) std::swap(r, c);
        return FE_R[*iS + c * (c - 1) / 2 + r - 1];
    };
    for (int64_t r = 1; r <= m; ++r) {
        long double s = 0;
        for (int64_t c = 1; c <= m; ++c)
            s += static_cast<long double>(S(r, c)) * FE_R[*ix + (c - 1) * *sx];
        // y is updated row by row while later rows still read x, so the two ranges must not
        // overlap.
        FE_R[*iy + r - 1] += static_cast<double>(s);
    }
}

extern "C" void INT_SELECTION_SORT(const int32_t* first, const int32_t* count) {
    int32_t* a = &FE_I[*first];
    for (int32_t k = 0; k + 1 < *count; ++k) {
        int32_t m = k;
        for (int32_t j = k + 1; j < *count; ++j)
            if (a[j] < a[m]) m = j;
        if (m != k) std::swap(a[k], a[m]);
    }
}
