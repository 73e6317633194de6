// Verification data kind with entry tables; parameter block of a verification set.
#include "vemoextr/results/nwfckind.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "vemoextr/results/nchwdata.h"

namespace {

// Keeps, reads and writes two kinds of data blocks, each offered to the generic verification code
// through a table of functions. The first block combines short lists of integers and reals with a
// growing table, in which word 1 of an entry gives the place of its first row in a shared row
// array. The second is a fixed parameter block that starts from defaults. The accessors compare a
// kind's address before casting its data, so data must be stored together with its matching kind.
// The two readers treat damaged text differently: the first keeps what it got, the second discards
// the block.
constexpr int NWFC_PLACES = 10;
// Word 1 is -1, meaning that the entry has no rows yet.
const int default_entry[NWFC_ENTRY_SIZE] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};
const int default_row[NWFC_ROW_SIZE] = {-1, 1};

NchwKind nwfc_kind = {nullptr, New_NwFc_Data, Free_NwFc_Data, Read_NwFc_Data, Write_NwFc_Data};

// Grows an array of records of width words to at least n records, new ones set to fill.
bool grow(int*& array, int& capacity, int n, int width, const int* fill) {
    // Capacity and n count records, not integers. A smaller n never shrinks the array.
    if (n <= capacity) return true;
    void* grown = std::realloc(array, sizeof(int) * size_t(n) * size_t(width));
    if (!grown) return false;
    array = static_cast<int*>(grown);
    // realloc leaves the added part undefined. Filling it here lets entries that were skipped, or
    // read with too few values, hold defaults.
    for (int i = capacity; i < n; ++i) std::memcpy(array + size_t(i) * width, fill, sizeof(int) * width);
    capacity = n;
    return true;
}

bool read_int(FILE* f, int* v) { return std::fscanf(f, " %d", v) == 1; }

// count values into the first keep places of out; the rest are read and dropped.
bool read_ints(FILE* f, int count, int* out, int keep) {
    for (int i = 0; i < count; ++i) {
        int v;
        if (!read_int(f, &v)) return false;
        // With count 12 and keep 10 the last two values are consumed but dropped, so the next read
        // starts at the right place. A count of 0 or less reads no values and succeeds.
        if (i < keep) out[i] = v;
    }
    return true;
}

bool read_reals(FILE* f, int count, double* out, int keep) {
    for (int i = 0; i < count; ++i) {
        double v;
        if (std::fscanf(f, " %lf", &v) != 1) return false;
        if (i < keep) out[i] = v;
    }
    return true;
}

// Entry records of width values each as "%c%d": a newline before the first value of a record,
// a blank before the others.
void write_records(FILE* f, const int* records, int count, int width) {
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < width; ++k)
            std::fprintf(f, "%c%d", k == 0 ? '\n' : ' ', records[size_t(i) * width + k]);
}

// Reads count records of per values each into the table (first width kept); every record read
// whole counts as used. With per <= 0 all records count as used with their defaults.
bool read_records(FILE* f, int count, int per, int width, int* records, int& used) {
    // The caller must have reserved count records, because neither branch checks the capacity.
    if (per <= 0) {
        used = count;
        return true;
    }
    for (int i = 0; i < count; ++i) {
        int* record = records + size_t(i) * width;
        for (int k = 0; k < per; ++k) {
            int v;
            if (!read_int(f, &v)) return false;
            // With per 2 and width 12, words 2 to 11 keep their defaults; with per above the width
            // the surplus is dropped.
            if (k < width) record[k] = v;
        }
        // Raised record by record: if the text breaks in the third record, used stays at 2.
        used = i + 1;
    }
    return true;
}

const NachweissetParams params_defaults = {
    0,
    {4, 1},
    {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    {0, 1, 1, 1},
    {1.3, 1.3, 1.0, 0.6, 0.6, 0.7, 0.8, 0.9, 1.1},
    1,
    {300, 150, 200, 100, 200, 100},
};

// These adapters only fit the typed functions to the signatures of the kind table.
void* params_create(void*) { return New_Nachweisset_Params(); }
void params_free(void* data, NchwKind*) { Free_Nachweisset_Params(static_cast<NachweissetParams*>(data)); }
void* params_read(FILE* stream, void*) { return Read_Nachweisset_Params(stream); }
int params_write(FILE* stream, void* data, NchwKind*) {
    return Write_Nachweisset_Params(stream, static_cast<const NachweissetParams*>(data));
}
NchwKind params_kind = {nullptr, params_create, params_free, params_read, params_write};

// The order of the general doubles on the text line: words 4, 6, 8, 10, 16, 18, 12, 14.
const int general_order[8] = {0, 1, 2, 3, 6, 7, 4, 5};

} // namespace

NchwKind* Get_NwFc_Handler(void) { return &nwfc_kind; }

NwFcTable* New_NwFc_Table(void) { return static_cast<NwFcTable*>(std::calloc(1, sizeof(NwFcTable))); }

void Free_NwFc_Table(NwFcTable* table) {
    if (!table) return;
    std::free(table->entries);
    std::free(table->rows);
    std::free(table);
}

// Reserves capacity only; used does not change. The array may move, so entry pointers obtained
// earlier must not be kept across a call.
int Reserve_NwFc_Entries(NwFcTable* table, int n) {
    if (!table) return 0;
    return grow(table->entries, table->capacity, n, NWFC_ENTRY_SIZE, default_entry) ? 1 : 0;
}

int Reserve_NwFc_Rows(NwFcTable* table, int n) {
    if (!table) return 0;
    return grow(table->rows, table->rows_capacity, n, NWFC_ROW_SIZE, default_row) ? 1 : 0;
}

int* NwFc_Entry(NwFcTable* table, int i) {
    if (!table || i < 0) return nullptr;
    // Reserves beyond the request to save reallocations: i = 25 asks for 35 records.
    if (i >= table->capacity && !Reserve_NwFc_Entries(table, i + 10)) return nullptr;
    // A look-up below the used count keeps the entries behind it.
    table->used = std::max(table->used, i + 1);
    return table->entries + size_t(i) * NWFC_ENTRY_SIZE;
}

// Returns the rows an entry already has, or gives it n new ones at the end of the row array. For
// existing rows n is ignored, so the block cannot be enlarged this way. The entry counts as used
// even if the answer is none.
int* NwFc_Entry_Rows(NwFcTable* table, int i, int n) {
    int* entry = NwFc_Entry(table, i);
    if (!entry) return nullptr;
    if (entry[1] >= 0 && entry[1] < table->rows_used)
        return table->rows + size_t(entry[1]) * NWFC_ROW_SIZE;
    // With n of 0 or less the call only looks for existing rows.
    if (n <= 0) return nullptr;
    const int first = table->rows_used;
    if (first + n > table->rows_capacity && !Reserve_NwFc_Rows(table, first + n + 20))
        return nullptr;
    // With 6 rows in use and n = 3 the entry gets 6 and rows_used becomes 9. The entry pointer is
    // still valid because rows live in their own array.
    entry[1] = first;
    table->rows_used = first + n;
    return table->rows + size_t(first) * NWFC_ROW_SIZE;
}

const int* Get_NwFc_Entry(const NwFcTable* table, int i) {
    // Read access never grows the table. Anything outside the used part answers the shared default
    // entry, whose word 1 of -1 also makes Get_NwFc_Entry_Rows answer none.
    if (!table || i < 0 || i >= table->used) return default_entry;
    return table->entries + size_t(i) * NWFC_ENTRY_SIZE;
}

const int* Get_NwFc_Entry_Rows(const NwFcTable* table, int i) {
    const int* entry = Get_NwFc_Entry(table, i);
    if (!table || entry[1] < 0 || entry[1] >= table->rows_used) return nullptr;
    return table->rows + size_t(entry[1]) * NWFC_ROW_SIZE;
}

Nwdata* Nachweis_NwFc_Data(const Nachweis* verification) {
    if (!verification || verification->kind != &nwfc_kind) return nullptr;
    return static_cast<Nwdata*>(verification->kind_data);
}

NwFcTable* Nachweis_NwFc_Table(const Nachweis* verification) {
    Nwdata* d = Nachweis_NwFc_Data(verification);
    return d ? static_cast<NwFcTable*>(d->extension) : nullptr;
}

void* New_NwFc_Data(void* verification) {
    const Nachweis* v = static_cast<const Nachweis*>(verification);
    Nwdata* d = New_Nwdata(v ? v->verification_type : 0, NWFC_PLACES, NWFC_PLACES, nullptr);
    if (!d) return nullptr;
    d->extension = New_NwFc_Table();
    // Without its table the block is of no use, so it is given up as a whole.
    if (!d->extension) {
        Free_Nwdata(d);
        return nullptr;
    }
    return d;
}

void Free_NwFc_Data(void* data, NchwKind*) {
    Nwdata* d = static_cast<Nwdata*>(data);
    if (!d) return;
    // The table goes first, since it is reached only through the block.
    Free_NwFc_Table(static_cast<NwFcTable*>(d->extension));
    Free_Nwdata(d);
}

void* Read_NwFc_Data(FILE* stream, void* verification) {
    Nachweis* v = static_cast<Nachweis*>(verification);
    Nwdata* d = New_Nwdata(v ? v->verification_type : 0, NWFC_PLACES, NWFC_PLACES, nullptr);
    if (!d) return nullptr;
    if (v) {
        // The old data is replaced only once the new block exists, so a failed allocation leaves
        // the verification as it was. From here on the verification already points to the block
        // being filled.
        if (v->kind_data && v->kind_data != d) Free_NwFc_Data(v->kind_data, &nwfc_kind);
        v->kind_data = d;
    }
    // A damaged text ends the reading where it breaks; what was read is kept.
    int count;
    if (!stream || !read_int(stream, &count) || !read_ints(stream, count, d->ints, NWFC_PLACES))
        return d;
    if (!read_int(stream, &count) || !read_reals(stream, count, d->reals, NWFC_PLACES)) return d;
    NwFcTable* t = New_NwFc_Table();
    if (!t) return d;
    d->extension = t;
    int per;
    // Room is reserved before the records are read, as read_records writes straight into the
    // array. A negative count ends the reading.
    if (!read_int(stream, &count) || !read_int(stream, &per) || count < 0 ||
        !Reserve_NwFc_Entries(t, count))
        return d;
    if (!read_records(stream, count, per, NWFC_ENTRY_SIZE, t->entries, t->used)) return d;
    if (!read_int(stream, &count) || !read_int(stream, &per) || count < 0 ||
        !Reserve_NwFc_Rows(t, count))
        return d;
    read_records(stream, count, per, NWFC_ROW_SIZE, t->rows, t->rows_used);
    return d;
}

int Write_NwFc_Data(FILE* stream, void* data, NchwKind*) {
    if (!stream) return 0;
    const Nwdata* d = static_cast<const Nwdata*>(data);
    if (!d) {
        // Two empty lists and two empty tables, in the form Read_NwFc_Data expects.
        std::fputs("0\n0\n0 0\n0 0\n", stream);
        return std::ferror(stream) ? 0 : 1;
    }
    std::fprintf(stream, "%d", d->int_count);
    for (int i = 0; i < d->int_count; ++i) std::fprintf(stream, " %d", d->ints[i]);
    std::fprintf(stream, "\n%d", d->real_count);
    // Six decimals are written: 0.12345678 comes back as 0.123457.
    for (int i = 0; i < d->real_count; ++i) std::fprintf(stream, " %lf", d->reals[i]);
    std::fputc('\n', stream);
    const NwFcTable* t = static_cast<const NwFcTable*>(d->extension);
    if (!t) {
        std::fputs("0 0\n0 0\n", stream);
    } else {
        // The record width is written beside the count, which lets the reader cope with a width
        // other than its own.
        std::fprintf(stream, "%d %d", t->used, NWFC_ENTRY_SIZE);
        write_records(stream, t->entries, t->used, NWFC_ENTRY_SIZE);
        std::fprintf(stream, "\n%d %d", t->rows_used, NWFC_ROW_SIZE);
        write_records(stream, t->rows, t->rows_used, NWFC_ROW_SIZE);
        std::fputc('\n', stream);
    }
    return std::ferror(stream) ? 0 : 1;
}

// ---- parameter block ----

const NachweissetParams& Nachweisset_Params_Defaults(void) { return params_defaults; }

NchwKind* Get_Nachweisset_Params_Kind(void) { return &params_kind; }

NachweissetParams* New_Nachweisset_Params(void) {
    NachweissetParams* p = static_cast<NachweissetParams*>(std::malloc(sizeof(NachweissetParams)));
    // The struct assignment copies all defaults, so a reader may stop early and still leave a
    // complete block.
    if (p) *p = params_defaults;
    return p;
}

void Free_Nachweisset_Params(NachweissetParams* block) { std::free(block); }

NachweissetParams* Read_Nachweisset_Params(FILE* stream) {
    int version;
    // Other versions are refused before anything is allocated.
    if (!stream || !read_int(stream, &version) || version < 1 || version > 2) return nullptr;
    NachweissetParams* p = New_Nachweisset_Params();
    if (!p) return nullptr;
    bool ok = read_int(stream, &p->snow) && read_ints(stream, 2, p->general_ints, 2);
    // The text has the third and fourth pair swapped against memory: its fifth value goes to
    // general[6], its seventh to general[4].
    for (int i = 0; ok && i < 8; ++i) ok = read_reals(stream, 1, &p->general[general_order[i]], 1);
    // A version 1 text ends after the general values; the timber and further values keep their
    // defaults.
    if (ok && version == 2)
        ok = read_ints(stream, 4, p->timber_ints, 4) && read_reals(stream, 9, p->timber, 9) &&
             read_int(stream, &p->further_int) && read_reals(stream, 6, p->further, 6);
    // A partly read block is never handed out.
    if (!ok) {
        Free_Nachweisset_Params(p);
        return nullptr;
    }
    return p;
}

// Writes version 2 in each case, and the defaults if there is no block. The order of the values
// has to match Read_Nachweisset_Params, including general 6 and 7 ahead of 4 and 5.
int Write_Nachweisset_Params(FILE* stream, const NachweissetParams* block) {
    if (!stream) return 0;
    const NachweissetParams& p = block ? *block : params_defaults;
    const double* g = p.general;
    std::fprintf(stream, " 2\n %d\n", p.snow);
    std::fprintf(stream, " %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.2f\n", p.general_ints[0],
                 p.general_ints[1], g[0], g[1], g[2], g[3], g[6], g[7], g[4], g[5]);
    std::fprintf(stream, " %d %d %d %d %.3f %.3f %.3f %.3f", p.timber_ints[0], p.timber_ints[1],
                 p.timber_ints[2], p.timber_ints[3], p.timber[0], p.timber[1], p.timber[2],
                 p.timber[3]);
    for (int i = 4; i < 9; ++i) std::fprintf(stream, " %.3f", p.timber[i]);
    std::fprintf(stream, "\n %d", p.further_int);
    for (int i = 0; i < 6; ++i) std::fprintf(stream, " %.3f", p.further[i]);
    std::fputc('\n', stream);
    // Checked once at the end, because the stream's error mark stays set after a failed write.
    return std::ferror(stream) ? 0 : 1;
}

NachweissetParams* Nachweisset_Params_Of(const Nachweisset* set) {
    // A set of another kind answers none, since its data has a different layout.
    if (!set || set->kind != &params_kind) return nullptr;
    return static_cast<NachweissetParams*>(set->kind_data);
}
