/*
 * Creates, merges and frees the result records of a verification and holds the parameter data they
 * are sized from. sizes_of reads the component and point counts, alloc_rows makes one zeroed
 * buffer of rows plus flag words, and the views of a record point into that buffer. Part results
 * are then merged into a Nachweis_Result, whose has_data decides between the first and the later
 * merge kernels. Two pieces of state are shared by the calls: the switch for recording sources,
 * which has to be set before the records are created, and two slots of kept large buffers, which
 * Release_Result_Buffers empties. The adapters and view functions at the end link callbacks to
 * items, points and rows.
 */
#include "vemoextr/results/nchwdata.h"

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "qrnalloc.h"
#include "vemoextr/results/vemonwfc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Read when a record is created, so a change affects later records and leaves the tables of
// existing ones alone.
int record_sources = 0;

// Large result buffers are kept for the next records of the same size: every chunk creates
// and frees the same records, and mapping fresh pages for them costs more than clearing kept
// ones. Two slots hold the part result and the verification result of one evaluation.
constexpr size_t kKeptBytes = size_t(64) << 20;
// An empty slot has null data. count is the number of doubles the last user asked for, which can
// be less than the block really holds.
struct Kept {
    double* data = nullptr;
    size_t count = 0;
};
Kept kept[2];

// Hands out a zeroed buffer, and the caller owns it. A kept one is taken if it is large enough but
// at most twice the request, so that a huge block is not tied up by a much smaller record: a
// request for 10 million doubles accepts a kept count of 10 to 20 million.
double* take_buffer(size_t count) {
    if (count * sizeof(double) >= kKeptBytes)
        for (Kept& k : kept)
            if (k.data && k.count >= count && k.count <= 2 * count) {
                double* p = k.data;
                // Emptying the slot passes ownership on; otherwise the same block could be handed
                // out twice.
                k = Kept{};
                // Clearing the requested part is enough, since the caller knows no larger size and
                // later gives the buffer back with that same count.
                std::memset(p, 0, count * sizeof(double));
                return p;
            }
    double* p = static_cast<double*>(std::calloc(count, sizeof(double)));
    // The advice has to come before the first write to the pages, and calloc leaves the zeroing of
    // large blocks to the system where it can.
    Advise_Streamed_Block(p, count * sizeof(double));
    return p;
}

// Takes ownership of data. count must be the size asked of take_buffer: a larger value would let a
// later request run past the block. Small buffers, and large ones that find both slots taken, go
// straight back to the heap.
void give_buffer(double* data, size_t count) {
    if (!data) return;
    if (count * sizeof(double) >= kKeptBytes)
        for (Kept& k : kept)
            if (!k.data) {
                k = Kept{data, count};
                return;
            }
    std::free(data);
}

// At least 1, because calloc may answer null for zero bytes and alloc_rows would take that for a
// failure. Negative sizes count as 0. The product is formed in size_t so that it does not overflow
// int.
size_t buffer_count(int n, int w) {
    return std::max<size_t>(1, size_t(std::max(n, 0)) * size_t(std::max(w, 0)));
}

// Allocates n rows of w doubles (at least one value) and n flag words, all zero.
bool alloc_rows(int n, int w, double** buffer, int** flags) {
    const size_t values = buffer_count(n, w);
    *buffer = take_buffer(values);
    *flags = static_cast<int*>(std::calloc(size_t(std::max(n, 1)), sizeof(int)));
    // Either both blocks exist or neither does: on failure the one that was obtained is returned
    // and both pointers become null, which the free functions accept.
    if (*buffer && *flags) return true;
    give_buffer(*buffer, values);
    std::free(*flags);
    *buffer = nullptr;
    *flags = nullptr;
    return false;
}

Value_Matrix matrix(double* data, int rows, int cols, int stride) {
    return Value_Matrix{data, rows, cols, stride};
}

// A row of an envelope is two n by n blocks, at offsets 0 and n * n. For n = 3 that is 0..8 and
// 9..17, so the stride must leave room for 18 doubles.
Envelope_Block envelope(double* data, int rows, int n, int stride) {
    return Envelope_Block{data, rows, n, stride, 0, n * n};
}

// The sizes of a result record: b, c and n for the verification and result index.
struct Sizes {
    int b = 0, c = 0, n = 0;
    bool ok = false;
};

// A negative index means the whole verification, any other a subset, which has no extra
// components. ok tells whether there is parameter data at all: an index past the subsets keeps ok
// true with all sizes 0, so the creators answer an empty record instead of null.
Sizes sizes_of(const Nachweis* verification, int index) {
    Sizes s;
    const Nwdata* d = Nachweis_Get_Nwdata(verification);
    if (!d || !d->param) return s;
    const Kind_Parameter_Record* p = d->param;
    s.ok = true;
    if (index < 0) {
        s.n = p->point_count;
        s.b = p->get_result ? p->get_result->components : 0;
        s.c = p->extra ? p->extra->components : 0;
    } else if (index < p->subset_count && p->subsets) {
        s.n = p->subsets[index].point_count;
        s.b = p->subsets[index].descriptor ? p->subsets[index].descriptor->components : 0;
    }
    s.b = std::max(s.b, 0);
    s.c = std::max(s.c, 0);
    s.n = std::max(s.n, 0);
    return s;
}

// The zero bytes matter: has_data starts at 0, and the null pointers let a half-built record go
// through its free function.
template <class R> R* alloc_result() {
    return static_cast<R*>(std::calloc(1, sizeof(R)));
}

// Source tables of a record, when the run records sources; false when one cannot be made.
bool make_tables(int n, int cols, int extra, Extr_Source_Table** table) {
    *table = nullptr;
    // Not recording is a success with a null table; the merges test for null tables and then use
    // the kernels without sources.
    if (!record_sources) return true;
    *table = New_Source_Table(n, cols, extra);
    return *table != nullptr;
}

bool both(const Extr_Source_Table* a, const Extr_Source_Table* b) { return a && b; }

// Envelope part into the target: main values by the envelope merge, extra values and flags by
// the flag-word copy.
int merge_envelopes(const Envelope_Block& main, const Envelope_Block& extra,
                    const int* flags, const Extr_Source_Table* sources,
                    const Extr_Source_Table* extra_sources, Nachweis_Result* t) {
    // Only the components that both sides have are merged; further ones of the target stay as they
    // are.
    const int b = std::min(main.cols, t->main.cols), c = std::min(extra.cols, t->extra.cols);
    // has_data tells an empty target from a filled one. The values cannot, as a fresh buffer holds
    // zeros, which are also valid results.
    const bool first = !t->has_data;
    int ok = 1;
    if (b > 0) {
        // Sources are carried along only if both records have a table; with one missing, the
        // values are still merged.
        if (both(sources, t->sources))
            ok = first ? Combine_Assoc_Variant_C(&main, 0, b, &t->main, 0, 0, 1.0, 1.0, sources,
                                                 t->sources)
                       : Combine_Factored_Strided(&main, 0, b, &t->main, 0, 0, 1.0, 1.0, sources,
                                                  t->sources);
        else
            ok = first ? Combine_Init(&main, 0, b, &t->main, 0, 0, 1.0, 1.0)
                       : CombineFactored(&main, 0, b, &t->main, 0, 0, 1.0, 1.0);
    }
    if (ok && c > 0) {
        if (both(extra_sources, t->extra_sources))
            ok = first ? Combine_Plain_Objects(&extra, 0, c, &t->extra, 0, 0, flags, t->flags,
                                               extra_sources, t->extra_sources)
                       : Combine_Plain_Objects_2(&extra, 0, c, &t->extra, 0, 0, flags, t->flags,
                                                 extra_sources, t->extra_sources);
        else
            ok = first ? Combine_Plain_Copy(&extra, 0, c, &t->extra, 0, 0, flags, t->flags)
                       : Combine_Plain_Copy_2(&extra, 0, c, &t->extra, 0, 0, flags, t->flags);
    } else if (ok) {
        // The main kernels are not given the flag words and the extra kernels, which are, did not
        // run, so the flags are joined here.
        for (int i = 0; i < t->points; i++)
            t->flags[i] |= flags[i];
    }
    t->has_data = 1;
    return ok;
}

} // namespace

// Answers the previous setting so that a caller can restore it afterwards.
int Set_Record_Sources(int on) {
    const int old = record_sources;
    record_sources = on ? 1 : 0;
    return old;
}

int Get_Record_Sources(void) { return record_sources; }

// free accepts the null of an empty slot. Resetting the slots keeps take_buffer from handing out
// freed memory.
void Release_Result_Buffers(void) {
    for (Kept& k : kept) {
        std::free(k.data);
        k = Kept{};
    }
}

// One block holds reals, integers and object flags. With 3 reals, 2 integers and 4 objects it
// takes 24 + 24 + 8 = 56 bytes; the integers start at byte 24 and the flags at byte 32. The
// additional 8 bytes keep the size above zero when all counts are 0.
Nwdata* New_Nwdata(int kind_id, int real_count, int int_count, Nwdata_Kind_Callback kind) {
    real_count = std::max(real_count, 0);
    int_count = std::max(int_count, 0);
    // Without a parameter record the data can still be used, but sizes_of then reports failure and
    // no result record can be created from it.
    Kind_Parameter_Record* param = kind ? kind(kind_id) : nullptr;
    const int objects = param ? std::max(param->object_count, 0) : 0;
    Nwdata* d = static_cast<Nwdata*>(std::calloc(1, sizeof(Nwdata)));
    if (!d) return nullptr;
    // Reals first keep the doubles aligned; the integers and flag words follow.
    const size_t bytes = size_t(real_count) * sizeof(double) +
                         size_t(int_count + objects) * sizeof(int) + sizeof(double);
    unsigned char* block = static_cast<unsigned char*>(std::calloc(1, bytes));
    if (!block) {
        std::free(d);
        return nullptr;
    }
    d->kind_id = kind_id;
    d->real_count = real_count;
    d->int_count = int_count;
    d->reals = reinterpret_cast<double*>(block);
    d->ints = reinterpret_cast<int*>(block + size_t(real_count) * sizeof(double));
    // The flags start at 0, so a point that row_map assigns to an object is inactive until bit 1
    // of that object's flag is set.
    d->object_flags = param ? d->ints + int_count : nullptr;
    d->param = param;
    return d;
}

void Free_Nwdata(Nwdata* nwdata) {
    if (!nwdata) return;
    // reals is the start of the common block, so this releases the integers and object flags too.
    // The parameter record came from the callback and is not freed here.
    std::free(nwdata->reals);
    std::free(nwdata);
}

Nwdata* Nachweis_Get_Nwdata(const Nachweis* verification) {
    return verification ? static_cast<Nwdata*>(verification->kind_data) : nullptr;
}

Kind_Parameter_Record* Nachweis_Get_Nwdata_Param(const Nachweis* verification) {
    const Nwdata* d = Nachweis_Get_Nwdata(verification);
    return d ? d->param : nullptr;
}

int Nachweis_Get_Kind(const Nachweis* verification) {
    const Nwdata* d = Nachweis_Get_Nwdata(verification);
    return d ? d->kind_id : 0;
}

// A point is switched off only through its object: row_map[5] = 2 makes point 5 follow bit 1 of
// object_flags[2]. Where there is no map, no flags or an index out of range, the point counts as
// active.
int Nwdata_Point_Active(const Nwdata* d, int point) {
    if (!d || !d->param || !d->param->row_map || !d->object_flags) return 1;
    if (point < 0 || point >= d->param->point_count) return 1;
    const int k = d->param->row_map[point];
    if (k < 0 || k >= d->param->object_count) return 1;
    return (d->object_flags[k] & 1) ? 1 : 0;
}

// Uses the same index rule as sizes_of, but an index past the subsets answers null here.
Result_Descriptor* Nwdata_Descriptor(const Nwdata* d, int index) {
    if (!d || !d->param) return nullptr;
    if (index < 0) return d->param->get_result;
    if (index >= d->param->subset_count || !d->param->subsets) return nullptr;
    return d->param->subsets[index].descriptor;
}

// Each row holds the b main values followed by the c extra values: with b = 6 and c = 2 the stride
// is 8 and extra starts at 6. The source table has a single cell per point, shared by all
// components.
Lastkollektiv_Result* Create_Lastkollektiv_Result(const Nachweis* verification, int index) {
    const Sizes s = sizes_of(verification, index);
    if (!s.ok) return nullptr;
    Lastkollektiv_Result* r = alloc_result<Lastkollektiv_Result>();
    if (!r) return nullptr;
    const int w = s.b + s.c;
    if (!alloc_rows(s.n, w, &r->buffer, &r->flags) || !make_tables(s.n, 0, 1, &r->sources)) {
        Free_Lastkollektiv_Result(r);
        return nullptr;
    }
    r->points = s.n;
    r->main = matrix(r->buffer, s.n, s.b, w);
    r->extra = matrix(r->buffer + s.b, s.n, s.c, w);
    return r;
}

// A row holds the main envelope, 2 * b sets of c extra values, and the extra envelope. For b = 3
// and c = 2 that is 18 + 12 + 8 = 38 doubles, starting at 0, 18 and 30. Width and offsets must be
// changed together.
Extremierung_Result* Create_Extremierung_Result(const Nachweis* verification, int index) {
    const Sizes s = sizes_of(verification, index);
    if (!s.ok) return nullptr;
    Extremierung_Result* r = alloc_result<Extremierung_Result>();
    if (!r) return nullptr;
    const int b = s.b, c = s.c, w = 2 * (b * b + b * c + c * c);
    if (!alloc_rows(s.n, w, &r->buffer, &r->flags) || !make_tables(s.n, b, 0, &r->sources) ||
        !make_tables(s.n, c, 0, &r->extra_sources)) {
        Free_Extremierung_Result(r);
        return nullptr;
    }
    r->points = s.n;
    r->main = envelope(r->buffer, s.n, b, w);
    r->extra_rows = matrix(r->buffer + 2 * b * b, s.n, c, w);
    r->extra = envelope(r->buffer + 2 * b * b + 2 * b * c, s.n, c, w);
    return r;
}

LkGruppe_Result* Create_LastkollektivGruppe_Result(Lastkollektivgruppe* group, int index) {
    if (!group) return nullptr;
    const Nachweis* v = group->owner;
    const Sizes s = sizes_of(v, index);
    if (!s.ok) return nullptr;
    const int mode = LkGruppe_Get_Mode(group);
    const int b = s.b, c = s.c;
    // One block per collective in the mode that keeps every collective, otherwise 2 * b blocks.
    const int k = (mode & LKG_MODE_EVERY_COLLECTIVE) ? LkGruppe_Get_Lastkollektiv_Count(group)
                                                      : 2 * b;
    // Computed in double so that a width beyond the int range reaches the size check below instead
    // of overflowing.
    const double w = double(k) * (b + c) + 2.0 * b * b + 2.0 * c * c;
    const int vn = v ? v->header.id : 0;
    // Counts 8 bytes per value and 4 for the flag word of each point against a limit just below
    // 2^31. With b = 6, c = 2 and k = 12 a row has 176 values, or 1412 bytes, which allows about
    // 1.52 million points. For one point or more, passing the check also means that w fits an int.
    if ((w * 8.0 + 4.0) * s.n > 2147483640.0) {
        Append_Error_List("Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: "
                          "QRNMalloc: n_pnt = %d, n = %.0f",
                          vn, group->header.id, s.n, w * s.n);
        Append_Error_List("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d", k,
                          b, c);
        return nullptr;
    }
    LkGruppe_Result* r = alloc_result<LkGruppe_Result>();
    const int wi = int(w);
    if (!r || !alloc_rows(s.n, wi, &r->buffer, &r->flags)) {
        Append_Error_List("Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: "
                          "QRNMalloc: n_pnt = %d, n = %d",
                          vn, group->header.id, s.n, wi * s.n);
        Append_Error_List("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d", k,
                          b, c);
        Free_LastkollektivGruppe_Result(r);
        return nullptr;
    }
    if (!make_tables(s.n, b, 0, &r->sources) || !make_tables(s.n, c, 0, &r->extra_sources)) {
        Free_LastkollektivGruppe_Result(r);
        return nullptr;
    }
    r->mode = mode;
    r->points = s.n;
    r->blocks = k;
    // The four parts follow each other in the row. With b = 6, c = 2 and k = 12 they start at 0,
    // 72, 144 and 168 and end at 176, which is wi.
    r->main_rows = matrix(r->buffer, s.n, k * b, wi);
    r->main = envelope(r->buffer + k * b, s.n, b, wi);
    r->extra_rows = matrix(r->buffer + k * b + 2 * b * b, s.n, k * c, wi);
    r->extra = envelope(r->buffer + k * b + 2 * b * b + k * c, s.n, c, wi);
    return r;
}

// The target of all merges: two envelopes per row and no single rows. For b = 3 and c = 2 the
// width is 26 and the extra envelope starts at 18.
Nachweis_Result* Create_Nachweis_Result(const Nachweis* verification, int index) {
    const Sizes s = sizes_of(verification, index);
    if (!s.ok) return nullptr;
    Nachweis_Result* r = alloc_result<Nachweis_Result>();
    if (!r) return nullptr;
    const int b = s.b, c = s.c, w = 2 * (b * b + c * c);
    if (!alloc_rows(s.n, w, &r->buffer, &r->flags) || !make_tables(s.n, b, 0, &r->sources) ||
        !make_tables(s.n, c, 0, &r->extra_sources)) {
        Free_Nachweis_Result(r);
        return nullptr;
    }
    r->points = s.n;
    r->main = envelope(r->buffer, s.n, b, w);
    r->extra = envelope(r->buffer + 2 * b * b, s.n, c, w);
    return r;
}

// Sized by the caller instead of by a verification. The table has no component sides but one row
// cell per component.
Extr_Result* New_Extr_Result(int points, int components) {
    points = std::max(points, 0);
    components = std::max(components, 0);
    Extr_Result* r = alloc_result<Extr_Result>();
    if (!r) return nullptr;
    if (!alloc_rows(points, components, &r->values, &r->flags) ||
        !make_tables(points, 0, components, &r->sources)) {
        Free_Extr_Result(r);
        return nullptr;
    }
    r->points = points;
    r->components = components;
    r->stride = components;
    return r;
}

namespace {
// Buffer, flag words, source tables and the record itself.
template <class R> void free_record(R* r) {
    if (!r) return;
    // The size is rebuilt from points and stride, so neither may change while the record lives. In
    // a record whose creation failed both are still 0, which gives a count of 1, and the buffer is
    // freed rather than kept.
    give_buffer(r->buffer, buffer_count(r->points, r->main.stride));
    std::free(r->flags);
    Free_Source_Table(r->sources);
    // Compiled only for records that have a second table; Lastkollektiv_Result has just one.
    if constexpr (requires { r->extra_sources; }) Free_Source_Table(r->extra_sources);
    std::free(r);
}

// An envelope part (extremisation, group or verification result) into a verification result.
template <class R> int merge_envelope_part(const R* part, Nachweis_Result* target) {
    if (!part || !target) return 0;
    // A part that was never filled is no error: the target stays untouched, and its has_data does
    // not change.
    if (!part->has_data) return 1;
    return merge_envelopes(part->main, part->extra, part->flags, part->sources,
                           part->extra_sources, target);
}
} // namespace

void Free_Lastkollektiv_Result(Lastkollektiv_Result* r) { free_record(r); }
void Free_Extremierung_Result(Extremierung_Result* r) { free_record(r); }
void Free_LastkollektivGruppe_Result(LkGruppe_Result* r) { free_record(r); }
void Free_Nachweis_Result(Nachweis_Result* r) { free_record(r); }

void Free_Extr_Result(Extr_Result* r) {
    if (!r) return;
    std::free(r->values);
    std::free(r->flags);
    Free_Source_Table(r->sources);
    std::free(r);
}

// The part has one value per component instead of an envelope, so kernels that take a Value_Matrix
// as source are used. Otherwise the steps are those of merge_envelopes.
int Merge_Lastkollektiv_Result(const Lastkollektiv_Result* part, Nachweis_Result* t) {
    if (!part || !t) return 0;
    if (!part->has_data) return 1;
    const int b = std::min(part->main.cols, t->main.cols);
    const int c = std::min(part->extra.cols, t->extra.cols);
    const bool first = !t->has_data;
    int ok = 1;
    if (b > 0) {
        if (both(part->sources, t->sources))
            ok = first ? Combine_Factored_Objects_2(&part->main, 0, b, &t->main, 0, 0, 1.0, 1.0,
                                                    part->sources, t->sources)
                       : Combine_Factored_Objects_3(&part->main, 0, b, &t->main, 0, 0, 1.0, 1.0,
                                                    part->sources, t->sources);
        else
            ok = first ? Combine_Max_Min_Rows(&part->main, 0, b, &t->main, 0, 0, 1.0, 1.0)
                       : Combine_Factored_Simple(&part->main, 0, b, &t->main, 0, 0, 1.0, 1.0);
    }
    if (ok && c > 0) {
        // The part's one table serves the extra values as well, since its cell per point names the
        // sources of the whole row.
        if (both(part->sources, t->extra_sources))
            ok = first ? Combine_Plain_Map_Objects(&part->extra, 0, c, &t->extra, 0, 0,
                                                   part->flags, t->flags, part->sources,
                                                   t->extra_sources)
                       : Combine_Plain_Map_Objects_2(&part->extra, 0, c, &t->extra, 0, 0,
                                                     part->flags, t->flags, part->sources,
                                                     t->extra_sources);
        else
            ok = first ? Combine_Plain_Map(&part->extra, 0, c, &t->extra, 0, 0, part->flags,
                                           t->flags)
                       : Combine_Plain_Map_2(&part->extra, 0, c, &t->extra, 0, 0, part->flags,
                                             t->flags);
    } else if (ok) {
        // Reached when there are no extra components, whose kernels would otherwise have joined
        // the flags. The smaller point count bounds both arrays.
        for (int i = 0; i < std::min(t->points, part->points); i++)
            t->flags[i] |= part->flags[i];
    }
    t->has_data = 1;
    return ok;
}

int Merge_Extremierung_Result(const Extremierung_Result* part, Nachweis_Result* target) {
    return merge_envelope_part(part, target);
}

int Merge_LkGruppe_Result(const LkGruppe_Result* part, Nachweis_Result* target) {
    return merge_envelope_part(part, target);
}

int Merge_Nachweis_Result(const Nachweis_Result* part, Nachweis_Result* target) {
    return merge_envelope_part(part, target);
}

// Merges c values into one row of an envelope, treating them as a matrix of one row. first selects
// the kernels for a row that holds nothing yet, as has_data does for whole records; the caller has
// to keep track of it.
int Fold_Point_Values(const double* values, int c, int point, Envelope_Block* extra, int first,
                      const Source_Cell* cell, Extr_Source_Table* table) {
    if (!values || !extra || c < 1) return 1;
    // matrix takes a mutable pointer, hence the cast; the row is passed on as the source operand.
    Value_Matrix row = matrix(const_cast<double*>(values), 1, c, c);
    if (cell && table) {
        // ref must outlive the kernel call, because its handle ends with this block. The return
        // value is computed before that.
        const Source_Ref_Scope ref(cell);
        const Source_Entry entry{SRC_CELL, 1.0f, 1.0f, ref.handle(), -1};
        return first ? Combine_Assoc_Variant_A(&row, 0, c, extra, point, 0, 1.0, 1.0, &entry,
                                               &entry, table)
                     : Combine_Assoc_Variant_B(&row, 0, c, extra, point, 0, 1.0, 1.0, &entry,
                                               &entry, table);
    }
    return first ? Combine_Max_Min_Rows(&row, 0, c, extra, point, 0, 1.0, 1.0)
                 : Combine_Factored_Simple(&row, 0, c, extra, point, 0, 1.0, 1.0);
}

// Puts one entry in front of the lists of the whole table, for example a verification, whose label
// precedes those of its summands. Prepending is not idempotent by itself, so a second call with
// the same arguments asks for a second entry.
void Mark_Source_Cells(Extr_Source_Table* table, int kind, const void* ref) {
    if (!table) return;
    // Uses a handle that lasts for the run, not a scope, since the entry stays in the table after
    // this call.
    const Source_Entry entry{kind, 1.0f, 1.0f, Source_Ref(ref), -1};
    for (int i = 0; i < table->rows; i++) {
        // Tables without component sides, such as that of Lastkollektiv_Result, keep their entries
        // in row cell 0.
        if (table->cols == 0) {
            if (Source_Cell* c = Get_Row_Source_Cell(table, i, 0)) Prepend_Source_Entry(&entry, c);
            continue;
        }
        for (int j = 0; j < table->cols; j++)
            for (int side = 0; side < 2; side++)
                if (Source_Cell* c = Get_Source_Cell(table, i, j, side))
                    Prepend_Source_Entry(&entry, c);
    }
}

// ---- adapters ----

int Get_Adapter(Lastfall* item, void* descriptor, Value_Matrix* view) {
    // The adapters share one pattern: the untyped pointer must really be a Result_Descriptor,
    // whose callback gets the number and flags of the item and fills the view. A missing item,
    // descriptor or callback answers 0 and leaves the view untouched.
    const Result_Descriptor* d = static_cast<const Result_Descriptor*>(descriptor);
    if (!item || !d || !d->get) return 0;
    return d->get(item->header.id, item->header.flags, d->user, view);
}

int Combine_Adapter(Lastkollektiv* item, void* descriptor, Value_Matrix* view) {
    const Result_Descriptor* d = static_cast<const Result_Descriptor*>(descriptor);
    if (!item || !d || !d->combine) return 0;
    return d->combine(item->header.id, item->header.flags, d->user, view);
}

int Extremise_Adapter(Einwirkung* item, void* descriptor, Envelope_Block* view) {
    const Result_Descriptor* d = static_cast<const Result_Descriptor*>(descriptor);
    if (!item || !d || !d->extremise) return 0;
    return d->extremise(item->header.id, item->header.flags, d->user, view);
}

// The node adapters expect a Node_Source instead of a descriptor, because their callbacks also
// need the point. Passing the wrong kind compiles, as both arrive as void pointers.
int Node_Get_Adapter(Lastfall* item, void* source, Value_Matrix* view) {
    const Node_Source* s = static_cast<const Node_Source*>(source);
    const Result_Descriptor* d = s ? s->descriptor : nullptr;
    if (!item || !d || !d->node_get) return 0;
    return d->node_get(item->header.id, item->header.flags, s->point, d->user, view);
}

int Node_Combine_Adapter(Lastkollektiv* item, void* source, Value_Matrix* view) {
    const Node_Source* s = static_cast<const Node_Source*>(source);
    const Result_Descriptor* d = s ? s->descriptor : nullptr;
    if (!item || !d || !d->node_combine) return 0;
    return d->node_combine(item->header.id, item->header.flags, s->point, d->user, view);
}

int Node_Extremise_Adapter(Einwirkung* item, void* source, Envelope_Block* view) {
    const Node_Source* s = static_cast<const Node_Source*>(source);
    const Result_Descriptor* d = s ? s->descriptor : nullptr;
    if (!item || !d || !d->node_extremise) return 0;
    return d->node_extremise(item->header.id, item->header.flags, s->point, d->user, view);
}

// For each active point, value sees the n maximum rows, then the n minimum rows, and point sees
// both blocks last. Every call gets the flags gathered so far, so the order matters to a callback
// that depends on earlier bits. Bits are only added here, never cleared.
int Walk_Envelope_Points(Nwdata* nwdata, int* flags, const Envelope_Block* view,
                         Extra_Value_Function value, Extra_Point_Function point) {
    if (!view || !flags) return 0;
    const int n = view->cols;
    for (int i = 0; i < view->rows; i++) {
        if (!Nwdata_Point_Active(nwdata, i)) continue;
        double* maximum = view->data + size_t(i) * view->stride + view->max_offset;
        double* minimum = view->data + size_t(i) * view->stride + view->min_offset;
        if (value && n >= 1) {
            // Each call gets a row of n values: for n = 3 the rows start at maximum + 0, + 3 and +
            // 6. The pointer is mutable, so a callback can change the values that point sees
            // afterwards.
            for (int j = 0; j < n; j++)
                flags[i] |= value(nwdata, i, flags[i], maximum + size_t(j) * n);
            for (int j = 0; j < n; j++)
                flags[i] |= value(nwdata, i, flags[i], minimum + size_t(j) * n);
        }
        if (point) flags[i] |= point(nwdata, i, flags[i], n, maximum, minimum);
    }
    return 1;
}

// Has the argument order of bsearch, key first, and needs items in ascending order that begin with
// their int key. The difference must fit an int, as it does for non-negative keys.
int Compare_Int_Keys(const void* key, const void* item) {
    return *static_cast<const int*>(key) - *static_cast<const int*>(item);
}

namespace {
// Lets the fill function describe a block in the view and narrows it to one row; any failure
// clears the view.
template <class View> int select_row(View_Fill_Function fill, void* user, int a, int row, int c,
                                     View* view) {
    if (!view) return 0;
    // fill runs first because the row can only be checked against the row count it writes into the
    // view.
    if (fill && fill(user, a, c, view) && row >= 0 && row < view->rows) {
        // Columns, stride and offsets count from the start of a row and remain valid. Row 4 with a
        // stride of 18 moves data on by 72 doubles. The view still points into the original block
        // and owns nothing.
        view->data += size_t(row) * view->stride;
        view->rows = 1;
        return 1;
    }
    *view = View{};
    return 0;
}
} // namespace

// Both selectors take the same callback type, so fill has to write a Value_Matrix here and an
// Envelope_Block for Select_Envelope_Row.
int Select_View_Row(View_Fill_Function fill, void* user, int a, int row, int c,
                    Value_Matrix* view) {
    return select_row(fill, user, a, row, c, view);
}

int Select_Envelope_Row(View_Fill_Function fill, void* user, int a, int row, int c,
                        Envelope_Block* view) {
    return select_row(fill, user, a, row, c, view);
}
