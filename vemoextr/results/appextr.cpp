// Superposition kernels over value matrices and envelope blocks.
//
// Extremes are kept with strict comparisons: a later contribution replaces a stored extreme only
// when its leading value is strictly greater (maximum side) or strictly smaller (minimum side).
// Every kernel tests its factors once per call: with both factors exactly 1 it copies and
// compares without multiplying. Any other factor, a NaN among them, takes the factored path, so
// that a broken factor shows in the results instead of being superposed unscaled.
#include "vemoextr/results/appextr.h"

#include <cstddef>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// ---- block access ----

bool fits_matrix(const Value_Matrix* m, int r0, int rows, int offset, int n) {
    if (!m || r0 < 0 || rows < 0 || r0 > m->rows - rows) return false;
    if (rows > 0 && !m->data) return false;
    return offset >= 0 && n >= 0 && offset <= m->stride - n;
}

bool fits_envelope(const Envelope_Block* b, int r0, int rows, int offset, int n) {
    if (!b || r0 < 0 || rows < 0 || r0 > b->rows - rows) return false;
    if (rows > 0 && !b->data) return false;
    if (offset < 0 || n < 0 || b->min_offset < 0 || b->max_offset < 0) return false;
    const long long span = static_cast<long long>(n) * n + offset;
    return b->min_offset + span <= b->stride && b->max_offset + span <= b->stride;
}

const double* matrix_row(const Value_Matrix* m, int r, int offset) {
    return m->data + static_cast<size_t>(r) * static_cast<size_t>(m->stride) + offset;
}

double* matrix_row(Value_Matrix* m, int r, int offset) {
    return m->data + static_cast<size_t>(r) * static_cast<size_t>(m->stride) + offset;
}

// First value of one side's block of n vectors in row r.
double* side_block(const Envelope_Block* b, int r, int side, int offset) {
    return b->data + static_cast<size_t>(r) * static_cast<size_t>(b->stride) +
           (side == 1 ? b->max_offset : b->min_offset) + offset;
}

// ---- vector operations ----

// Short vectors (one state of n components): plain loops that the compiler unrolls and
// vectorises; a library call per vector would cost more than the copy.
// N > 0: the component count known at compile time (the loops unroll into a few wide moves);
// N = 0: the count n at run time.
template <bool Plain, int N = 0> inline void put(double* t, const double* v, double f, int n) {
    if constexpr (N > 0) n = N;
    if (Plain || f == 1.0) {
        for (int k = 0; k < n; k++)
            t[k] = v[k];
    } else {
        for (int k = 0; k < n; k++)
            t[k] = f * v[k];
    }
}

template <bool Plain, int N = 0> inline void add(double* t, const double* v, double f, int n) {
    if constexpr (N > 0) n = N;
    if (Plain || f == 1.0) {
        for (int k = 0; k < n; k++)
            t[k] += v[k];
    } else {
        for (int k = 0; k < n; k++)
            t[k] += f * v[k];
    }
}

template <bool Plain> double lead(double f, const double* v, int j) {
    return Plain ? v[j] : f * v[j];
}

// One candidate of the choice rule: the factor, the source vector, the source side it came
// from (1 maximum, 0 minimum) and which factor of the pair was chosen (1 or 2).
struct Candidate {
    double f;
    const double* v;
    int side;
    int which;
};

// The choice rule. Maximum side: the larger candidate of factor 2 only when strictly greater
// than that of factor 1. Minimum side: the smaller candidate of factor 1 only when strictly
// smaller than that of factor 2.
// Inlined into the row loops: called once per vector, its candidates stay in registers.
template <bool Plain>
[[gnu::always_inline]] inline void choose(double f1, double f2, const double* p, const double* q,
                                          int j, Candidate& mx, Candidate& mn) {
    if (Plain) {
        mx = {1.0, p, 1, 1};
        mn = {1.0, q, 0, 2};
        return;
    }
    const bool up1 = f1 >= 0, up2 = f2 >= 0;
    const Candidate large1{f1, up1 ? p : q, up1 ? 1 : 0, 1};
    const Candidate large2{f2, up2 ? p : q, up2 ? 1 : 0, 2};
    mx = f2 * large2.v[j] > f1 * large1.v[j] ? large2 : large1;
    const Candidate small1{f1, up1 ? q : p, up1 ? 0 : 1, 1};
    const Candidate small2{f2, up2 ? q : p, up2 ? 0 : 1, 2};
    mn = f1 * small1.v[j] < f2 * small2.v[j] ? small1 : small2;
}

bool is_plain(double f1, double f2) {
    return f1 == 1.0 && f2 == 1.0;
}

// Calls body with the component count as a compile-time constant for the common counts of the
// result records, or with 0 (count at run time) for any other. Every instance performs the same
// operations in the same order, so the results do not depend on which one runs.
template <class Body> void with_count(int n, Body&& body) {
    switch (n) {
    case 6:
        body(std::integral_constant<int, 6>{});
        break;
    case 8:
        body(std::integral_constant<int, 8>{});
        break;
    case 18:
        body(std::integral_constant<int, 18>{});
        break;
    default:
        body(std::integral_constant<int, 0>{});
        break;
    }
}

// True when the byte ranges [a, a + an) and [b, b + bn) have no byte in common.
bool disjoint(const double* a, size_t an, const double* b, size_t bn) {
    const auto x = reinterpret_cast<uintptr_t>(a), y = reinterpret_cast<uintptr_t>(b);
    return x + an * sizeof(double) <= y || y + bn * sizeof(double) <= x;
}

// A merge may compare the leading values of a whole row before it replaces any vector only
// when no replacement can change a value compared later: the two sides of the target do not
// overlap and the source (span doubles from source) shares no memory with the target rows.
bool compares_first(const double* source, size_t span, const Envelope_Block* t, int r0, int rows,
                    int n) {
    if (rows <= 0 || n > 32) return false;
    const long long nn = static_cast<long long>(n) * n;
    if (std::min(t->min_offset, t->max_offset) + nn > std::max(t->min_offset, t->max_offset))
        return false;
    const size_t stride = static_cast<size_t>(t->stride);
    return disjoint(source, span, t->data + static_cast<size_t>(r0) * stride,
                    static_cast<size_t>(rows) * stride);
}

// ---- recording ----

const Source_Entry* entry_of(int which, const Source_Entry* e1, const Source_Entry* e2) {
    return which == 2 ? e2 : e1;
}

void record_set(Extr_Source_Table* t, int r, int col, int side, const Source_Entry* e) {
    if (Source_Cell* cell = Get_Source_Cell(t, r, col, side)) Set_Cell_Entry(e, cell);
}

void record_add(Extr_Source_Table* t, int r, int col, int side, const Source_Entry* e) {
    if (Source_Cell* cell = Get_Source_Cell(t, r, col, side)) Add_Cell_Entry(e, cell);
}

void record_copy(const Source_Cell* from, Extr_Source_Table* t, int r, int col, int side,
                 double f) {
    Source_Cell* cell = Get_Source_Cell(t, r, col, side);
    if (!cell) return;
    if (from)
        Copy_Source_Cell(from, cell, static_cast<float>(f));
    else
        Clear_Source_Cell(cell);
}

void record_append(const Source_Cell* from, Extr_Source_Table* t, int r, int col, int side,
                   double f) {
    Source_Cell* cell = Get_Source_Cell(t, r, col, side);
    if (cell && from) Append_Scaled_Cell(from, cell, static_cast<float>(f));
}

// Copy_Source_Cell with its common case inline: a list of one entry copied onto another cell's
// list of one entry overwrites that entry in place, as Copy_Source_Cell does; any other case
// goes to it. st and t are the tables of the two cells.
[[gnu::always_inline]] inline void copy_cell(const Extr_Source_Table* st, const Source_Cell* from,
                                             Extr_Source_Table* t, Source_Cell* to, float x) {
    if (from->count == 1 && to->count == 1 && from != to) {
        if (t->free_cell && Source_Entry_In_Pool(st, from->first) &&
            Source_Entry_In_Pool(t, to->first)) {
            Overwrite_Source_Entry(t->pool[to->first], st->pool[from->first], x);
            return;
        }
    }
    Copy_Source_Cell_In(st, from, t, to, x);
}

// What a kernel records, chosen once per call.
struct Recorder {
    enum Kind { None, Entries, Row_Cell, Cells } kind = None;
    const Source_Entry* e1 = nullptr;
    const Source_Entry* e2 = nullptr;
    const Extr_Source_Table* from = nullptr;
    Extr_Source_Table* to = nullptr;
};

Recorder with_entries(const Source_Entry* e1, const Source_Entry* e2, Extr_Source_Table* to) {
    Recorder rec;
    if (to) rec = {Recorder::Entries, e1, e2, nullptr, to};
    return rec;
}

Recorder with_cells(Recorder::Kind kind, const Extr_Source_Table* from, Extr_Source_Table* to) {
    Recorder rec;
    if (from && to) rec = {kind, nullptr, nullptr, from, to};
    return rec;
}

// True when table t has the value cells of rows [r0, r0 + rows) and columns [c0, c0 + n).
bool covers(const Extr_Source_Table* t, int r0, int rows, int c0, int n) {
    return t && t->cells && r0 >= 0 && rows >= 0 && r0 <= t->rows - rows && c0 >= 0 && n >= 0 &&
           c0 <= t->cols - n;
}

// The addressing of Get_Source_Cell without its checks, for a call whose cells t covers.
Source_Cell* cell_at(const Extr_Source_Table* t, int r, int col, int side) {
    return t->cells + static_cast<size_t>(r) * static_cast<size_t>(t->cells_per_row) +
           (side == 1 ? t->cols : 0) + col;
}

// The source cell behind a chosen candidate: the row cell of a matrix row, or the cell of the
// source envelope's side.
const Source_Cell* source_cell(const Recorder& rec, int i, int col, int side) {
    return rec.kind == Recorder::Row_Cell ? Get_Row_Source_Cell(rec.from, i, 0)
                                          : Get_Source_Cell(rec.from, i, col, side);
}

// Target vector j of side s replaced (or set) by candidate c.
void record_replace_in(const Recorder& rec, int i, int r, int scol, int tcol, int s,
                       const Candidate& c) {
    switch (rec.kind) {
    case Recorder::None:
        break;
    case Recorder::Entries:
        record_set(rec.to, r, tcol, s, entry_of(c.which, rec.e1, rec.e2));
        break;
    case Recorder::Row_Cell:
    case Recorder::Cells:
        record_copy(source_cell(rec, i, scol, c.side), rec.to, r, tcol, s, c.f);
        break;
    }
}

// Candidate c added to target vector j of side s.
void record_sum_in(const Recorder& rec, int i, int r, int scol, int tcol, int s,
                   const Candidate& c) {
    switch (rec.kind) {
    case Recorder::None:
        break;
    case Recorder::Entries:
        record_add(rec.to, r, tcol, s, entry_of(c.which, rec.e1, rec.e2));
        break;
    case Recorder::Row_Cell:
    case Recorder::Cells:
        record_append(source_cell(rec, i, scol, c.side), rec.to, r, tcol, s, c.f);
        break;
    }
}

// The kernels without sources call these once per vector: the test stays in the loop.
inline void record_replace(const Recorder& rec, int i, int r, int scol, int tcol, int s,
                           const Candidate& c) {
    if (rec.kind != Recorder::None) record_replace_in(rec, i, r, scol, tcol, s, c);
}

inline void record_sum(const Recorder& rec, int i, int r, int scol, int tcol, int s,
                       const Candidate& c) {
    if (rec.kind != Recorder::None) record_sum_in(rec, i, r, scol, tcol, s, c);
}

// A replacement of a merge that copies cells. Direct: both tables have every cell of the call
// (checked once per call), so that the cells are addressed without checks.
template <bool Direct>
[[gnu::always_inline]] inline void record_merged(const Recorder& rec, int i, int r, int scol,
                                                 int tcol, int s, const Candidate& c) {
    if constexpr (Direct)
        copy_cell(rec.from, cell_at(rec.from, i, scol, c.side), rec.to, cell_at(rec.to, r, tcol, s),
                  static_cast<float>(c.f));
    else
        record_replace(rec, i, r, scol, tcol, s, c);
}

// ---- matrix -> envelope ----

bool matrix_to_envelope(const Value_Matrix* m, int s0, int n, const Envelope_Block* t, int r0,
                        int c0) {
    return fits_matrix(m, 0, m ? m->rows : 0, s0, n) && fits_envelope(t, r0, m->rows, c0, n);
}

template <bool Plain>
void rows_set(const Value_Matrix* m, int s0, int n, Envelope_Block* t, int r0, int c0, double f1,
              double f2, const Recorder& rec) {
    for (int i = 0; i < m->rows; i++) {
        const int r = r0 + i;
        const double* x = matrix_row(m, i, s0);
        double* tmin = side_block(t, r, 0, c0);
        double* tmax = side_block(t, r, 1, c0);
        for (int j = 0; j < n; j++) {
            Candidate mx, mn;
            choose<Plain>(f1, f2, x, x, j, mx, mn);
            put<Plain>(tmax + j * n, x, mx.f, n);
            put<Plain>(tmin + j * n, x, mn.f, n);
            record_replace(rec, i, r, 0, c0 + j, 1, mx);
            record_replace(rec, i, r, 0, c0 + j, 0, mn);
        }
    }
}

// Adds one matrix row into a target row. One_Sided (f2 = 0): the row goes to the side it moves;
// an exact 0 to the maximum side.
template <bool Plain, bool One_Sided, int N, bool Batch = false>
void row_add(const double* x, int n, Envelope_Block* t, int i, int r, int c0, double f1, double f2,
             const Recorder& rec) {
    if constexpr (N > 0) n = N;
    double* tmin = side_block(t, r, 0, c0);
    double* tmax = side_block(t, r, 1, c0);
    // Batch (entries into a table that has every cell of the call, a count known at compile
    // time): the row's entries are added in one call after the row, in the order of the vectors
    // (per vector the maximum side first), so that the lists and the pool come out the same.
    constexpr int B = Batch ? 2 * N : 1;
    Source_Cell* cells[B];
    const Source_Entry* entries[B];
    int k = 0;
    for (int j = 0; j < n; j++) {
        if constexpr (One_Sided) {
            const Candidate c{f1, x, 0, 1};
            const int s = f1 * x[j] >= 0 ? 1 : 0;
            add<false, N>((s ? tmax : tmin) + j * n, x, f1, n);
            if constexpr (Batch) {
                cells[k] = cell_at(rec.to, r, c0 + j, s);
                entries[k++] = rec.e1;
            } else {
                record_sum(rec, i, r, 0, c0 + j, s, c);
            }
        } else {
            Candidate mx, mn;
            choose<Plain>(f1, f2, x, x, j, mx, mn);
            add<false, N>(tmax + j * n, x, mx.f, n);
            add<false, N>(tmin + j * n, x, mn.f, n);
            if constexpr (Batch) {
                cells[k] = cell_at(rec.to, r, c0 + j, 1);
                entries[k++] = entry_of(mx.which, rec.e1, rec.e2);
                cells[k] = cell_at(rec.to, r, c0 + j, 0);
                entries[k++] = entry_of(mn.which, rec.e1, rec.e2);
            } else {
                record_sum(rec, i, r, 0, c0 + j, 1, mx);
                record_sum(rec, i, r, 0, c0 + j, 0, mn);
            }
        }
    }
    if constexpr (Batch) Add_Cell_Entries(entries, cells, k);
}

// The rows of rows_add; Batch: entries recorded a row at a time (see row_add).
template <bool Batch>
void rows_add_rows(const Value_Matrix* m, int s0, int n, Envelope_Block* t, int r0, int c0,
                   double f1, double f2, const Recorder& rec) {
    const bool plain = is_plain(f1, f2), one_sided = f2 == 0.0;
    with_count(n, [&](auto count) {
        constexpr int N = decltype(count)::value;
        constexpr bool B = Batch && N > 0;
        for (int i = 0; i < m->rows; i++) {
            const double* x = matrix_row(m, i, s0);
            if (one_sided)
                row_add<false, true, N, B>(x, n, t, i, r0 + i, c0, f1, f2, rec);
            else if (plain)
                row_add<true, false, N, B>(x, n, t, i, r0 + i, c0, f1, f2, rec);
            else
                row_add<false, false, N, B>(x, n, t, i, r0 + i, c0, f1, f2, rec);
        }
    });
}

int rows_add(const Value_Matrix* m, int s0, int n, Envelope_Block* t, int r0, int c0, double f1,
             double f2, const Recorder& rec) {
    if (!matrix_to_envelope(m, s0, n, t, r0, c0)) return 0;
    // Entries into a table that has every target cell of the call: a row at a time.
    if (rec.kind == Recorder::Entries && covers(rec.to, r0, m->rows, c0, n))
        rows_add_rows<true>(m, s0, n, t, r0, c0, f1, f2, rec);
    else
        rows_add_rows<false>(m, s0, n, t, r0, c0, f1, f2, rec);
    return 1;
}

// Merges one matrix row into a target row.
template <bool Plain, int N = 0>
void row_merge(const double* x, int n, Envelope_Block* t, int i, int r, int c0, double f1,
               double f2, const Recorder& rec) {
    if constexpr (N > 0) n = N;
    double* tmin = side_block(t, r, 0, c0);
    double* tmax = side_block(t, r, 1, c0);
    for (int j = 0; j < n; j++) {
        Candidate mx, mn;
        choose<Plain>(f1, f2, x, x, j, mx, mn);
        double* vmin = tmin + j * n;
        double* vmax = tmax + j * n;
        if (vmin[j] > lead<Plain>(mn.f, x, j)) {
            put<Plain, N>(vmin, x, mn.f, n);
            record_replace(rec, i, r, 0, c0 + j, 0, mn);
        }
        if (lead<Plain>(mx.f, x, j) > vmax[j]) {
            put<Plain, N>(vmax, x, mx.f, n);
            record_replace(rec, i, r, 0, c0 + j, 1, mx);
        }
    }
}

// The same merge of one row in two passes, for a count known at compile time, without sources
// and into a target that neither overlaps itself nor the source: first every comparison of the
// row (no branch per vector), then the replacements.
template <bool Plain, int N>
void row_merge_split(const double* x, Envelope_Block* t, int r, int c0, double f1, double f2) {
    double* tmin = side_block(t, r, 0, c0);
    double* tmax = side_block(t, r, 1, c0);
    uint32_t lower = 0, higher = 0;
    for (int j = 0; j < N; j++) {
        Candidate mx, mn;
        choose<Plain>(f1, f2, x, x, j, mx, mn);
        lower |= uint32_t(tmin[j * N + j] > lead<Plain>(mn.f, x, j)) << j;
        higher |= uint32_t(lead<Plain>(mx.f, x, j) > tmax[j * N + j]) << j;
    }
    // The vectors are disjoint, so the order of the replacements does not matter: one loop per
    // side, whose branches follow the bits of a whole row.
    for (uint32_t set = lower; set != 0; set &= set - 1) {
        const int j = std::countr_zero(set);
        Candidate mx, mn;
        choose<Plain>(f1, f2, x, x, j, mx, mn);
        put<Plain, N>(tmin + j * N, x, mn.f, N);
    }
    for (uint32_t set = higher; set != 0; set &= set - 1) {
        const int j = std::countr_zero(set);
        Candidate mx, mn;
        choose<Plain>(f1, f2, x, x, j, mx, mn);
        put<Plain, N>(tmax + j * N, x, mx.f, N);
    }
}

template <bool Plain>
void rows_merge(const Value_Matrix* m, int s0, int n, Envelope_Block* t, int r0, int c0, double f1,
                double f2, const Recorder& rec) {
    const bool split =
        rec.kind == Recorder::None &&
        compares_first(m->data, static_cast<size_t>(m->rows) * static_cast<size_t>(m->stride), t,
                       r0, m->rows, n);
    with_count(n, [&](auto count) {
        constexpr int N = decltype(count)::value;
        if constexpr (N > 0) {
            if (split) {
                for (int i = 0; i < m->rows; i++)
                    row_merge_split<Plain, N>(matrix_row(m, i, s0), t, r0 + i, c0, f1, f2);
                return;
            }
        }
        for (int i = 0; i < m->rows; i++)
            row_merge<Plain, N>(matrix_row(m, i, s0), n, t, i, r0 + i, c0, f1, f2, rec);
    });
}

int dispatch_set(const Value_Matrix* m, int s0, int n, Envelope_Block* t, int r0, int c0, double f1,
                 double f2, const Recorder& rec) {
    if (!matrix_to_envelope(m, s0, n, t, r0, c0)) return 0;
    if (is_plain(f1, f2))
        rows_set<true>(m, s0, n, t, r0, c0, f1, f2, rec);
    else
        rows_set<false>(m, s0, n, t, r0, c0, f1, f2, rec);
    return 1;
}

int dispatch_merge(bool plain, const Value_Matrix* m, int s0, int n, Envelope_Block* t, int r0,
                   int c0, double f1, double f2, const Recorder& rec) {
    if (!matrix_to_envelope(m, s0, n, t, r0, c0)) return 0;
    if (plain)
        rows_merge<true>(m, s0, n, t, r0, c0, 1.0, 1.0, rec);
    else
        rows_merge<false>(m, s0, n, t, r0, c0, f1, f2, rec);
    return 1;
}

// Flag form: a row without values is skipped; a target row still empty (flag 0) is set, any
// other one merged; the target flag then takes the source flag (set) or ORs it (merge).
int rows_map(const Value_Matrix* m, int s0, int n, Envelope_Block* t, int r0, int c0,
             const int* sflags, int* tflags, bool merge, const Recorder& rec) {
    if (!matrix_to_envelope(m, s0, n, t, r0, c0)) return 0;
    for (int i = 0; i < m->rows; i++) {
        const int flag = sflags ? sflags[i] : 1;
        if (flag == 0) continue;
        const int r = r0 + i;
        const double* x = matrix_row(m, i, s0);
        if (merge && (!tflags || tflags[r] != 0)) {
            row_merge<true>(x, n, t, i, r, c0, 1.0, 1.0, rec);
            if (tflags) tflags[r] |= flag;
            continue;
        }
        const Candidate c{1.0, x, 0, 1};
        for (int s = 0; s <= 1; s++) {
            double* block = side_block(t, r, s, c0);
            for (int j = 0; j < n; j++) {
                put<true>(block + j * n, x, 1.0, n);
                record_replace(rec, i, r, 0, c0 + j, s, c);
            }
        }
        if (tflags) tflags[r] = merge ? (tflags[r] | flag) : flag;
    }
    return 1;
}

// ---- envelope -> envelope ----

bool envelope_to_envelope(const Envelope_Block* b, int s0, int n, const Envelope_Block* t, int r0,
                          int c0) {
    return fits_envelope(b, 0, b ? b->rows : 0, s0, n) && fits_envelope(t, r0, b->rows, c0, n);
}

template <bool Plain>
void envelope_set(const Envelope_Block* b, int s0, int n, Envelope_Block* t, int r0, int c0,
                  double f1, double f2, const Recorder& rec) {
    const size_t block = static_cast<size_t>(n) * static_cast<size_t>(n) * sizeof(double);
    for (int i = 0; i < b->rows; i++) {
        const int r = r0 + i;
        const double* smin = side_block(b, i, 0, s0);
        const double* smax = side_block(b, i, 1, s0);
        double* tmin = side_block(t, r, 0, c0);
        double* tmax = side_block(t, r, 1, c0);
        if (Plain) {
            std::memmove(tmin, smin, block);
            std::memmove(tmax, smax, block);
        }
        for (int j = 0; j < n; j++) {
            Candidate mx, mn;
            choose<Plain>(f1, f2, smax + j * n, smin + j * n, j, mx, mn);
            if (!Plain) {
                put<false>(tmax + j * n, mx.v, mx.f, n);
                put<false>(tmin + j * n, mn.v, mn.f, n);
            }
            record_replace(rec, i, r, s0 + j, c0 + j, 1, mx);
            record_replace(rec, i, r, s0 + j, c0 + j, 0, mn);
        }
    }
}

int dispatch_envelope_set(const Envelope_Block* b, int s0, int n, Envelope_Block* t, int r0, int c0,
                          double f1, double f2, const Recorder& rec) {
    if (!envelope_to_envelope(b, s0, n, t, r0, c0)) return 0;
    if (is_plain(f1, f2))
        envelope_set<true>(b, s0, n, t, r0, c0, f1, f2, rec);
    else
        envelope_set<false>(b, s0, n, t, r0, c0, f1, f2, rec);
    return 1;
}

// Adds one source envelope row into a target row.
template <bool Plain, int N>
void envelope_row_add(const Envelope_Block* b, int i, int s0, int n, Envelope_Block* t, int r,
                      int c0, double f1, double f2, const Recorder& rec) {
    if constexpr (N > 0) n = N;
    const double* smin = side_block(b, i, 0, s0);
    const double* smax = side_block(b, i, 1, s0);
    double* tmin = side_block(t, r, 0, c0);
    double* tmax = side_block(t, r, 1, c0);
    for (int j = 0; j < n; j++) {
        Candidate mx, mn;
        choose<Plain>(f1, f2, smax + j * n, smin + j * n, j, mx, mn);
        add<false, N>(tmax + j * n, mx.v, mx.f, n);
        add<false, N>(tmin + j * n, mn.v, mn.f, n);
        record_sum(rec, i, r, s0 + j, c0 + j, 1, mx);
        record_sum(rec, i, r, s0 + j, c0 + j, 0, mn);
    }
}

int envelope_add(const Envelope_Block* b, int s0, int n, Envelope_Block* t, int r0, int c0,
                 double f1, double f2, const Recorder& rec) {
    if (!envelope_to_envelope(b, s0, n, t, r0, c0)) return 0;
    const bool plain = is_plain(f1, f2);
    with_count(n, [&](auto count) {
        constexpr int N = decltype(count)::value;
        for (int i = 0; i < b->rows; i++) {
            if (plain)
                envelope_row_add<true, N>(b, i, s0, n, t, r0 + i, c0, f1, f2, rec);
            else
                envelope_row_add<false, N>(b, i, s0, n, t, r0 + i, c0, f1, f2, rec);
        }
    });
    return 1;
}

template <bool Plain, int N = 0, bool Direct = false>
void envelope_row_merge(const Envelope_Block* b, int i, int s0, int n, Envelope_Block* t, int r,
                        int c0, double f1, double f2, const Recorder& rec) {
    if constexpr (N > 0) n = N;
    const double* smin = side_block(b, i, 0, s0);
    const double* smax = side_block(b, i, 1, s0);
    double* tmin = side_block(t, r, 0, c0);
    double* tmax = side_block(t, r, 1, c0);
    for (int j = 0; j < n; j++) {
        Candidate mx, mn;
        choose<Plain>(f1, f2, smax + j * n, smin + j * n, j, mx, mn);
        double* vmin = tmin + j * n;
        double* vmax = tmax + j * n;
        if (vmin[j] > lead<Plain>(mn.f, mn.v, j)) {
            put<Plain, N>(vmin, mn.v, mn.f, n);
            record_merged<Direct>(rec, i, r, s0 + j, c0 + j, 0, mn);
        }
        if (lead<Plain>(mx.f, mx.v, j) > vmax[j]) {
            put<Plain, N>(vmax, mx.v, mx.f, n);
            record_merged<Direct>(rec, i, r, s0 + j, c0 + j, 1, mx);
        }
    }
}

// The envelope merge of one row in two passes (see row_merge_split).
template <bool Plain, int N>
void envelope_row_merge_split(const Envelope_Block* b, int i, int s0, Envelope_Block* t, int r,
                              int c0, double f1, double f2) {
    const double* smin = side_block(b, i, 0, s0);
    const double* smax = side_block(b, i, 1, s0);
    double* tmin = side_block(t, r, 0, c0);
    double* tmax = side_block(t, r, 1, c0);
    uint32_t lower = 0, higher = 0;
    for (int j = 0; j < N; j++) {
        Candidate mx, mn;
        choose<Plain>(f1, f2, smax + j * N, smin + j * N, j, mx, mn);
        lower |= uint32_t(tmin[j * N + j] > lead<Plain>(mn.f, mn.v, j)) << j;
        higher |= uint32_t(lead<Plain>(mx.f, mx.v, j) > tmax[j * N + j]) << j;
    }
    // The vectors are disjoint, so the order of the replacements does not matter: one loop per
    // side, whose branches follow the bits of a whole row.
    for (uint32_t set = lower; set != 0; set &= set - 1) {
        const int j = std::countr_zero(set);
        Candidate mx, mn;
        choose<Plain>(f1, f2, smax + j * N, smin + j * N, j, mx, mn);
        put<Plain, N>(tmin + j * N, mn.v, mn.f, N);
    }
    for (uint32_t set = higher; set != 0; set &= set - 1) {
        const int j = std::countr_zero(set);
        Candidate mx, mn;
        choose<Plain>(f1, f2, smax + j * N, smin + j * N, j, mx, mn);
        put<Plain, N>(tmax + j * N, mx.v, mx.f, N);
    }
}

int envelope_merge(const Envelope_Block* b, int s0, int n, Envelope_Block* t, int r0, int c0,
                   double f1, double f2, const Recorder& rec) {
    if (!envelope_to_envelope(b, s0, n, t, r0, c0)) return 0;
    const bool plain = is_plain(f1, f2);
    const bool split =
        rec.kind == Recorder::None &&
        compares_first(b->data, static_cast<size_t>(b->rows) * static_cast<size_t>(b->stride), t,
                       r0, b->rows, n);
    // Cells into a table that has every target cell, from one that has every source cell: the
    // tables are checked here once instead of at every replacement.
    const bool direct = rec.kind == Recorder::Cells && covers(rec.from, 0, b->rows, s0, n) &&
                        covers(rec.to, r0, b->rows, c0, n);
    with_count(n, [&](auto count) {
        constexpr int N = decltype(count)::value;
        if constexpr (N > 0) {
            if (split) {
                for (int i = 0; i < b->rows; i++) {
                    if (plain)
                        envelope_row_merge_split<true, N>(b, i, s0, t, r0 + i, c0, 1.0, 1.0);
                    else
                        envelope_row_merge_split<false, N>(b, i, s0, t, r0 + i, c0, f1, f2);
                }
                return;
            }
        }
        if (direct) {
            for (int i = 0; i < b->rows; i++) {
                if (plain)
                    envelope_row_merge<true, N, true>(b, i, s0, n, t, r0 + i, c0, 1.0, 1.0, rec);
                else
                    envelope_row_merge<false, N, true>(b, i, s0, n, t, r0 + i, c0, f1, f2, rec);
            }
            return;
        }
        for (int i = 0; i < b->rows; i++) {
            if (plain)
                envelope_row_merge<true, N>(b, i, s0, n, t, r0 + i, c0, 1.0, 1.0, rec);
            else
                envelope_row_merge<false, N>(b, i, s0, n, t, r0 + i, c0, f1, f2, rec);
        }
    });
    return 1;
}

// One row of an envelope block as a block of its own, for envelope_set on a single row.
Envelope_Block single_row(const Envelope_Block* b, int i) {
    Envelope_Block row = *b;
    row.data = b->data + static_cast<size_t>(i) * static_cast<size_t>(b->stride);
    row.rows = 1;
    return row;
}

int envelope_copy(const Envelope_Block* b, int s0, int n, Envelope_Block* t, int r0, int c0,
                  const int* sflags, int* tflags, bool merge, const Recorder& rec) {
    if (!envelope_to_envelope(b, s0, n, t, r0, c0)) return 0;
    for (int i = 0; i < b->rows; i++) {
        const int flag = sflags ? sflags[i] : 1;
        if (flag == 0) continue;
        const int r = r0 + i;
        if (merge && (!tflags || tflags[r] != 0)) {
            envelope_row_merge<true>(b, i, s0, n, t, r, c0, 1.0, 1.0, rec);
            if (tflags) tflags[r] |= flag;
            continue;
        }
        const Envelope_Block row = single_row(b, i);
        envelope_set<true>(&row, s0, n, t, r, c0, 1.0, 1.0, Recorder{});
        if (rec.kind != Recorder::None) {
            for (int j = 0; j < n; j++)
                for (int s = 0; s <= 1; s++)
                    record_replace(rec, i, r, s0 + j, c0 + j, s, Candidate{1.0, nullptr, s, 1});
        }
        if (tflags) tflags[r] = merge ? (tflags[r] | flag) : flag;
    }
    return 1;
}

// ---- matrix -> matrix ----

bool matrix_to_matrix(const Value_Matrix* m, int s0, int n, const Value_Matrix* t, int r0, int c0) {
    return fits_matrix(m, 0, m ? m->rows : 0, s0, n) && fits_matrix(t, r0, m->rows, c0, n);
}

int single(const Value_Matrix* m, int s0, int n, Value_Matrix* t, int r0, int c0, double f,
           bool sum, const Source_Entry* e, Extr_Source_Table* table) {
    if (!matrix_to_matrix(m, s0, n, t, r0, c0)) return 0;
    for (int i = 0; i < m->rows; i++) {
        const int r = r0 + i;
        const double* x = matrix_row(m, i, s0);
        double* y = matrix_row(t, r, c0);
        if (sum)
            add<false>(y, x, f, n);
        else
            put<false>(y, x, f, n);
        if (e && table) {
            if (Source_Cell* cell = Get_Row_Source_Cell(table, r, 0)) {
                if (sum)
                    Add_Cell_Entry(e, cell);
                else
                    Set_Cell_Entry(e, cell);
            }
        }
    }
    return 1;
}

} // namespace

// ==== access ====

double* Matrix_Row(const Value_Matrix* matrix, int r) {
    if (!matrix || !matrix->data || r < 0 || r >= matrix->rows) return nullptr;
    return matrix->data + static_cast<size_t>(r) * static_cast<size_t>(matrix->stride);
}

double* Envelope_Min_Row(const Envelope_Block* block, int r) {
    if (!block || !block->data || r < 0 || r >= block->rows) return nullptr;
    return side_block(block, r, 0, 0);
}

double* Envelope_Max_Row(const Envelope_Block* block, int r) {
    if (!block || !block->data || r < 0 || r >= block->rows) return nullptr;
    return side_block(block, r, 1, 0);
}

void Choose_Envelope_Factors(double f1, double f2, const double* p, const double* q, int j,
                             double* max_factor, const double** max_vector, int* max_side,
                             double* min_factor, const double** min_vector, int* min_side) {
    if (!p || !q || j < 0) return;
    Candidate mx, mn;
    choose<false>(f1, f2, p, q, j, mx, mn);
    if (max_factor) *max_factor = mx.f;
    if (max_vector) *max_vector = mx.v;
    if (max_side) *max_side = mx.side;
    if (min_factor) *min_factor = mn.f;
    if (min_vector) *min_vector = mn.v;
    if (min_side) *min_side = mn.side;
}

// ==== matrix -> matrix ====

int Combine_Factored_Single(const Value_Matrix* source, int s0, int n, Value_Matrix* target, int r0,
                            int c0, double factor) {
    return single(source, s0, n, target, r0, c0, factor, false, nullptr, nullptr);
}

int Combine_Single_Factor_2(const Value_Matrix* source, int s0, int n, Value_Matrix* target, int r0,
                            int c0, double factor) {
    return single(source, s0, n, target, r0, c0, factor, true, nullptr, nullptr);
}

int Combine_Single_Objects(const Value_Matrix* source, int s0, int n, Value_Matrix* target, int r0,
                           int c0, double factor, const Source_Entry* entry,
                           Extr_Source_Table* target_table) {
    return single(source, s0, n, target, r0, c0, factor, false, entry, target_table);
}

int Combine_Single_Objects_2(const Value_Matrix* source, int s0, int n, Value_Matrix* target,
                             int r0, int c0, double factor, const Source_Entry* entry,
                             Extr_Source_Table* target_table) {
    return single(source, s0, n, target, r0, c0, factor, true, entry, target_table);
}

// ==== matrix -> envelope ====

int Combine_Max_Min_Rows(const Value_Matrix* source, int s0, int n, Envelope_Block* target, int r0,
                         int c0, double f1, double f2) {
    return dispatch_set(source, s0, n, target, r0, c0, f1, f2, Recorder{});
}

int Combine_Factored_Rows_2(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2) {
    return rows_add(source, s0, n, target, r0, c0, f1, f2, Recorder{});
}

int Combine_Factored_Merge(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                           int r0, int c0, double f1, double f2) {
    return dispatch_merge(false, source, s0, n, target, r0, c0, f1, f2, Recorder{});
}

int Combine_Plain_Merge(const Value_Matrix* source, int s0, int n, Envelope_Block* target, int r0,
                        int c0) {
    return dispatch_merge(true, source, s0, n, target, r0, c0, 1.0, 1.0, Recorder{});
}

int Combine_Factored_Simple(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2) {
    if (is_plain(f1, f2)) return Combine_Plain_Merge(source, s0, n, target, r0, c0);
    return Combine_Factored_Merge(source, s0, n, target, r0, c0, f1, f2);
}

int Combine_Assoc_Variant_A(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2, const Source_Entry* entry1,
                            const Source_Entry* entry2, Extr_Source_Table* target_table) {
    return dispatch_set(source, s0, n, target, r0, c0, f1, f2,
                        with_entries(entry1, entry2, target_table));
}

int Combine_Factored_Rows_Objects(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                                  int r0, int c0, double f1, double f2, const Source_Entry* entry1,
                                  const Source_Entry* entry2, Extr_Source_Table* target_table) {
    return rows_add(source, s0, n, target, r0, c0, f1, f2,
                    with_entries(entry1, entry2, target_table));
}

int Combine_Assoc_Variant_B(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2, const Source_Entry* entry1,
                            const Source_Entry* entry2, Extr_Source_Table* target_table) {
    return dispatch_merge(is_plain(f1, f2), source, s0, n, target, r0, c0, f1, f2,
                          with_entries(entry1, entry2, target_table));
}

int Combine_Factored_Objects_2(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                               int r0, int c0, double f1, double f2,
                               const Extr_Source_Table* source_table,
                               Extr_Source_Table* target_table) {
    return dispatch_set(source, s0, n, target, r0, c0, f1, f2,
                        with_cells(Recorder::Row_Cell, source_table, target_table));
}

int Combine_Factored_Objects_3(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                               int r0, int c0, double f1, double f2,
                               const Extr_Source_Table* source_table,
                               Extr_Source_Table* target_table) {
    return dispatch_merge(is_plain(f1, f2), source, s0, n, target, r0, c0, f1, f2,
                          with_cells(Recorder::Row_Cell, source_table, target_table));
}

int Combine_Plain_Map(const Value_Matrix* source, int s0, int n, Envelope_Block* target, int r0,
                      int c0, const int* source_flags, int* target_flags) {
    return rows_map(source, s0, n, target, r0, c0, source_flags, target_flags, false, Recorder{});
}

int Combine_Plain_Map_2(const Value_Matrix* source, int s0, int n, Envelope_Block* target, int r0,
                        int c0, const int* source_flags, int* target_flags) {
    return rows_map(source, s0, n, target, r0, c0, source_flags, target_flags, true, Recorder{});
}

int Combine_Plain_Map_Objects(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                              int r0, int c0, const int* source_flags, int* target_flags,
                              const Extr_Source_Table* source_table,
                              Extr_Source_Table* target_table) {
    return rows_map(source, s0, n, target, r0, c0, source_flags, target_flags, false,
                    with_cells(Recorder::Row_Cell, source_table, target_table));
}

int Combine_Plain_Map_Objects_2(const Value_Matrix* source, int s0, int n, Envelope_Block* target,
                                int r0, int c0, const int* source_flags, int* target_flags,
                                const Extr_Source_Table* source_table,
                                Extr_Source_Table* target_table) {
    return rows_map(source, s0, n, target, r0, c0, source_flags, target_flags, true,
                    with_cells(Recorder::Row_Cell, source_table, target_table));
}

// ==== envelope -> envelope ====

int Combine_Init(const Envelope_Block* source, int s0, int n, Envelope_Block* target, int r0,
                 int c0, double f1, double f2) {
    return dispatch_envelope_set(source, s0, n, target, r0, c0, f1, f2, Recorder{});
}

int Combine_Factored_Leading(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                             int r0, int c0, double f1, double f2) {
    return envelope_add(source, s0, n, target, r0, c0, f1, f2, Recorder{});
}

int CombineFactored(const Envelope_Block* source, int s0, int n, Envelope_Block* target, int r0,
                    int c0, double f1, double f2) {
    return envelope_merge(source, s0, n, target, r0, c0, f1, f2, Recorder{});
}

int Combine_Assoc_Variant_C(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, double f1, double f2,
                            const Extr_Source_Table* source_table,
                            Extr_Source_Table* target_table) {
    return dispatch_envelope_set(source, s0, n, target, r0, c0, f1, f2,
                                 with_cells(Recorder::Cells, source_table, target_table));
}

int Combine_Factored_Objects(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                             int r0, int c0, double f1, double f2,
                             const Extr_Source_Table* source_table,
                             Extr_Source_Table* target_table) {
    return envelope_add(source, s0, n, target, r0, c0, f1, f2,
                        with_cells(Recorder::Cells, source_table, target_table));
}

int Combine_Factored_Strided(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                             int r0, int c0, double f1, double f2,
                             const Extr_Source_Table* source_table,
                             Extr_Source_Table* target_table) {
    return envelope_merge(source, s0, n, target, r0, c0, f1, f2,
                          with_cells(Recorder::Cells, source_table, target_table));
}

int Combine_Plain_Copy(const Envelope_Block* source, int s0, int n, Envelope_Block* target, int r0,
                       int c0, const int* source_flags, int* target_flags) {
    return envelope_copy(source, s0, n, target, r0, c0, source_flags, target_flags, false,
                         Recorder{});
}

int Combine_Plain_Copy_2(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                         int r0, int c0, const int* source_flags, int* target_flags) {
    return envelope_copy(source, s0, n, target, r0, c0, source_flags, target_flags, true,
                         Recorder{});
}

int Combine_Plain_Objects(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                          int r0, int c0, const int* source_flags, int* target_flags,
                          const Extr_Source_Table* source_table, Extr_Source_Table* target_table) {
    return envelope_copy(source, s0, n, target, r0, c0, source_flags, target_flags, false,
                         with_cells(Recorder::Cells, source_table, target_table));
}

int Combine_Plain_Objects_2(const Envelope_Block* source, int s0, int n, Envelope_Block* target,
                            int r0, int c0, const int* source_flags, int* target_flags,
                            const Extr_Source_Table* source_table,
                            Extr_Source_Table* target_table) {
    return envelope_copy(source, s0, n, target, r0, c0, source_flags, target_flags, true,
                         with_cells(Recorder::Cells, source_table, target_table));
}
