// Extremum source tables: pooled entry lists per cell, their records and their labels.
#include "vemoextr/results/extrinfo.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/loads/loadnchw.h"
#include "qrnalloc.h"
#include "qrnparam.h"
#include "qrnstream.h"

// Holds, for the cells of a table, lists of entries that say which objects a result came from and
// with what factors. The entries of a table share one pool and are chained by index; the table's
// last cell heads the chain of unused ones, so adding takes from its front and clearing gives a
// whole list back. Cells name their table, and entries their object, by integer handles that one
// process-wide registry resolves. Additions expand cell and composite entries into plain copies.
// Records store cells and pool with run-local reference numbers, and labels are formatted by
// walking a cell's list.
static_assert(sizeof(Source_Cell) == 16 && sizeof(Source_Entry) == 20,
              "cells and entries hold handles, not pointers");

namespace {

// Entries of these kinds are printed as prefixes closed by a colon; entries with none of these
// bits count as summands of the label.
constexpr int HEADER_KINDS =
    SRC_VERIFICATION | SRC_EXTREMISATION | SRC_OWNER_COLLECTIVE | SRC_GROUP;

// ---- handles ----

// Handles of scopes carry this bit: SCOPED | k is the scope at k.
constexpr int SCOPED = 0x40000000;

// A null object marks an unused slot; Source_Ref turns null away before it looks here, so such a
// slot cannot match.
struct Recent {
    const void* object;
    int handle;
};

// State shared by the tables, references, scopes and records of the program. Nothing here locks
// it, so calls from several threads have to be serialised by the callers.
struct Handles {
    // Tables by handle: handle h (from 1) is tables[h - 1]; a released table's slot goes to the
    // next new table.
    std::vector<Extr_Source_Table*> tables;
    // Holds slot indices counted from 0, one less than the handle: releasing handle 3 puts 2 here.
    std::vector<int> free_slots;
    // References by handle: handle h (from 1) is objects[h - 1], for the whole run.
    std::vector<const void*> objects;
    // The inverse of objects. Both grow together in Source_Ref, so one address keeps one handle
    // however often it is asked for.
    std::unordered_map<const void*, int> object_handles;
    // The handles looked up last, by a few bits of the address: the rows of a collective ask for
    // the same few objects at every point.
    Recent recent[64] = {};
    // Records of the open scopes.
    std::vector<const void*> scoped;
    // The ref word of a record numbers the references in the order in which the records of this
    // run first wrote them, from 1; 0 is none. number_of_ref[h - 1] is the number of reference
    // handle h (0 while unwritten), ref_of_number[k - 1] the handle of number k.
    std::vector<int32_t> number_of_ref;
    std::vector<int> ref_of_number;
};

// Never destroyed: tables may be released by destructors that run at the end of the program.
Handles& H() {
    static Handles* h = new Handles;
    return *h;
}

// Gives null for handle 0, for a handle out of range and for the slot of a released table. Callers
// use that as their check that a cell still belongs to something.
inline Extr_Source_Table* table_of(const Source_Cell* c) {
    const std::vector<Extr_Source_Table*>& tables = H().tables;
    const int h = c->table;
    return h > 0 && size_t(h) <= tables.size() ? tables[size_t(h) - 1] : nullptr;
}

// Returns the handle, or 0 when no more can be given. The address of t is stored, so the table
// structure must stay where it is until it is released. Slots are reused last in, first out; cells
// kept from a released table would then resolve to the new owner and must not be used any more.
int register_table(Extr_Source_Table* t) {
    Handles& s = H();
    if (!s.free_slots.empty()) {
        const int slot = s.free_slots.back();
        s.free_slots.pop_back();
        s.tables[size_t(slot)] = t;
        return slot + 1;
    }
    if (s.tables.size() >= size_t(INT_MAX)) return 0;
    s.tables.push_back(t);
    return int(s.tables.size());
}

// The slot is given up if it still points to this very table. A second release, or the release of
// a plain copy of the structure, therefore leaves another table's slot alone.
void release_table(Extr_Source_Table* t) {
    Handles& s = H();
    const int h = t->handle;
    if (h > 0 && size_t(h) <= s.tables.size() && s.tables[size_t(h) - 1] == t) {
        s.tables[size_t(h) - 1] = nullptr;
        s.free_slots.push_back(h - 1);
    }
    t->handle = 0;
}

// ---- pool ----

// Chains the entries from .. to-1 in index order behind the free list.
void link_free_range(Extr_Source_Table* t, int from, int to) {
    // The entries must not be in any list yet. For from 0 and to 3 on an empty free list the links
    // become 1, 2, -1, with first 0, last 2 and count 3. An empty range must leave here, because
    // the code below writes to pool[to - 1].
    if (from >= to) return;
    for (int i = from; i < to - 1; i++)
        t->pool[i].next = i + 1;
    t->pool[to - 1].next = -1;
    // A free list counts as empty when either its count or its first index says so; last is not
    // read in that case, since it may be -1.
    Source_Cell* f = t->free_cell;
    if (f->count <= 0 || f->first < 0) {
        f->first = from;
        f->count = 0;
    } else {
        t->pool[f->last].next = from;
    }
    f->last = to - 1;
    f->count += to - from;
}

// Room for capacity entries; the new ones are not linked anywhere.
// The new entries are empty (kind 0, factors 0, no reference), so that a record of the table
// holds no undefined bytes.
bool resize_pool(Extr_Source_Table* t, int capacity) {
    // Reallocation may move the pool, so pointers and references into it are invalid after this
    // call; indices stay good. On failure the old pool and capacity are still in place.
    void* p = QRN_REALLOC(t->pool, size_t(capacity) * sizeof(Source_Entry));
    if (!p) return false;
    t->pool = static_cast<Source_Entry*>(p);
    Advise_Streamed_Block(p, size_t(capacity) * sizeof(Source_Entry));
    for (int i = t->capacity; i < capacity; i++)
        t->pool[i] = {0, 0.0f, 0.0f, 0, -1};
    t->capacity = capacity;
    return true;
}

// The first step is 2 * rows + 100 entries; later steps at least double the pool, so that a
// long run of additions costs amortised constant time.
bool grow_pool(Extr_Source_Table* t) {
    // With 10 rows the step is 120, so the capacity goes 0, 120, 240, 480. The sum is formed in
    // long long so that it can be cut to INT_MAX before it becomes an int; a pool already at that
    // size fails below.
    long long step = 2LL * t->rows + 100;
    if (t->capacity > step) step = t->capacity;
    long long capacity = t->capacity + step;
    if (capacity > INT_MAX) capacity = INT_MAX;
    const int old = t->capacity;
    if (capacity <= old || !resize_pool(t, int(capacity))) return false;
    link_free_range(t, old, t->capacity);
    return true;
}

bool in_pool(const Extr_Source_Table* t, int i) {
    return Source_Entry_In_Pool(t, i);
}

// Links a copy of a plain entry at the end of the cell's list.
[[gnu::always_inline]] inline int add_plain(Source_Entry e, Source_Cell* cell,
                                            Extr_Source_Table* t) {
    // The entry comes in by value, so it may have been read from the pool that grow_pool moves.
    // The free cell lies in the cell array, which does not move with the pool, so f stays valid
    // across the growth.
    Source_Cell* f = t->free_cell;
    if (!f) return 0;
    // Checked before anything is taken from the free list, so a cell with a bad end is refused
    // without losing an entry.
    if (cell->count > 0 && !in_pool(t, cell->last)) return 0;
    if (f->count <= 0 || f->first < 0) {
        if (!grow_pool(t)) return 0;
    }
    const int i = f->first;
    if (!in_pool(t, i)) return 0;
    // Formed after the possible growth, as an earlier pointer could refer to the old block.
    Source_Entry* p = t->pool + i;
    // Taking the last free entry resets the free cell completely, so that the next addition sees
    // an empty list and grows the pool.
    if (--f->count <= 0 || p->next < 0) {
        f->count = 0;
        f->first = f->last = -1;
    } else {
        f->first = p->next;
    }
    // A plain entry outlives any scope: it keeps its object by the object's lasting handle.
    if (e.ref & SCOPED) e.ref = Source_Ref(Source_Ref_Object(e.ref));
    // The copy ends the list now, so the link it brought along from its source list must go.
    e.next = -1;
    *p = e;
    if (cell->count <= 0) {
        cell->count = 0;
        cell->first = i;
    } else {
        t->pool[cell->last].next = i;
    }
    cell->last = i;
    cell->count++;
    // max_length is a high-water mark: clearing a cell does not lower it, while a reset or a
    // release sets it to 0.
    if (cell->count > t->max_length) t->max_length = cell->count;
    return 1;
}

// Declared early because the expansion is recursive: add_entry may reach append_from, which adds
// its copies through add_entry again.
int add_entry(const Source_Entry& e, Source_Cell* cell, Extr_Source_Table* t);

// Copies of the source's entries, factors times x, appended to the target. Every entry is read
// from the pool at its step: an addition to a cell of the same table may move the pool.
// The count entries of a list from pool index i of table st.
int append_from(const Extr_Source_Table* st, int i, int count, Source_Cell* target,
                Extr_Source_Table* t, float x) {
    // The count was fixed by the caller before the first addition, so a cell appended to itself is
    // doubled once instead of being followed for ever.
    for (int k = 0; k < count; k++) {
        if (!in_pool(st, i)) return 0;
        Source_Entry e = st->pool[i];
        // The link is read before the addition, which may write to the end of this same list. On
        // failure the copies made so far stay in the target.
        i = e.next;
        e.factor *= x;
        if (!add_entry(e, target, t)) return 0;
    }
    return 1;
}

int append_scaled(const Source_Cell* source, Source_Cell* target, Extr_Source_Table* t, float x) {
    const Extr_Source_Table* st = table_of(source);
    return st ? append_from(st, source->first, source->count, target, t, x) : 0;
}

// Turns the rows of a collective into plain entries: f1 times x becomes the factor and f2 the
// second factor. Missing rows and rows of other kinds are passed over without an error. With x
// 0.5, f1 2 and f2 1.35 the entry gets 1 and 1.35.
int add_collective_rows(const Lastkollektiv* c, Source_Cell* cell, Extr_Source_Table* t, float x) {
    const int n = Lastkollektiv_Get_Row_Count(c);
    for (int r = 0; r < n; r++) {
        const LastkollektivRow* row = Lastkollektiv_Get_Row(c, r);
        if (!row) continue;
        int kind;
        if (row->kind == NCHW_ROW_ACTION)
            kind = SRC_ACTION;
        else if (row->kind == NCHW_ROW_LOAD_CASE)
            kind = SRC_LOAD_CASE;
        else
            continue;
        const Source_Entry e{kind, float(x * row->f1), float(row->f2), Source_Ref(row->object), -1};
        if (!add_plain(e, cell, t)) return 0;
    }
    return 1;
}

// Expands a composite into its prefixes, then the collective's rows, then the referenced cell. The
// order is the order of the label, since entries are appended one after the other. A failure part
// way leaves the entries already added in the cell.
int add_composite(const Source_Composite* rec, int kind, float factor, Source_Cell* cell,
                  Extr_Source_Table* t) {
    if (!rec) return 0;
    const bool leave_out = (kind & SRC_NO_COLLECTIVE) != 0;
    // For the prefixes the two float fields do not hold factors but the component and the side;
    // side_part turns them back into integers.
    const float component = float(rec->component), side = float(rec->side);
    if (rec->verification &&
        !add_plain({SRC_VERIFICATION, 1.0f, 1.0f, rec->verification, -1}, cell, t))
        return 0;
    if (rec->extremisation &&
        !add_plain({SRC_EXTREMISATION, component, side, rec->extremisation, -1}, cell, t))
        return 0;
    // Leaving out the collective also drops the group, but just when the record has a collective;
    // a group without one is still added.
    if (rec->group && !(rec->collective && leave_out) &&
        !add_plain({SRC_GROUP, component, side, rec->group, -1}, cell, t))
        return 0;
    if (rec->collective && !leave_out &&
        !add_plain({SRC_OWNER_COLLECTIVE, 0.0f, 0.0f, rec->collective, -1}, cell, t))
        return 0;
    // The rows go in with factor 1, while the factor of the composite applies to the referenced
    // cell below.
    if ((kind & SRC_WITH_ROWS) && rec->collective) {
        const auto* c = static_cast<const Lastkollektiv*>(Source_Ref_Object(rec->collective));
        if (!c || !add_collective_rows(c, cell, t, 1.0f)) return 0;
    }
    if (rec->cell && !append_scaled(rec->cell, cell, t, factor)) return 0;
    return 1;
}

// Decides how an entry enters a list: a cell reference is replaced by the entries of that cell, a
// composite by its parts, and the rest is copied as it is. A reference that no longer resolves to
// an object gives 0.
int add_entry(const Source_Entry& e, Source_Cell* cell, Extr_Source_Table* t) {
    if (e.kind & SRC_CELL) {
        const auto* source = static_cast<const Source_Cell*>(Source_Ref_Object(e.ref));
        return source ? append_scaled(source, cell, t, e.factor) : 0;
    }
    if (e.kind & SRC_COMPOSITE)
        return add_composite(static_cast<const Source_Composite*>(Source_Ref_Object(e.ref)), e.kind,
                             e.factor, cell, t);
    return add_plain(e, cell, t);
}

// The handle is written anew with the empty list, so the table must be registered before its cells
// are set up.
void set_empty(Source_Cell* c, const Extr_Source_Table* t) {
    c->count = 0;
    c->first = c->last = -1;
    c->table = t->handle;
}

} // namespace

// ==== handles ====

int Source_Ref(const void* object) {
    // 0 is the reference for no object, and also the result when the handles are used up. Lasting
    // handles stay below the SCOPED bit, which lets Source_Ref_Object tell the two sorts apart by
    // that bit alone.
    if (!object) return 0;
    Handles& s = H();
    const auto bits = reinterpret_cast<uintptr_t>(object);
    // The slot is picked by mixing two ranges of address bits. Two objects that fall on one slot
    // merely displace each other; the map below still gives the same handle.
    Recent& r = s.recent[(bits >> 4 ^ bits >> 10) & 63];
    if (r.object == object) return r.handle;
    int h;
    auto it = s.object_handles.find(object);
    if (it != s.object_handles.end()) {
        h = it->second;
    } else {
        if (s.objects.size() >= size_t(SCOPED - 1)) return 0;
        s.objects.push_back(object);
        h = int(s.objects.size());
        s.object_handles.emplace(object, h);
    }
    r = {object, h};
    return h;
}

const void* Source_Ref_Object(int ref) {
    if (ref <= 0) return nullptr;
    const Handles& s = H();
    if (ref & SCOPED) {
        const size_t k = size_t(ref & ~SCOPED);
        // The slot of an ended scope is null or gone until a new scope takes it. A scoped handle
        // must therefore not be kept beyond its scope.
        return k < s.scoped.size() ? s.scoped[k] : nullptr;
    }
    return size_t(ref) <= s.objects.size() ? s.objects[size_t(ref) - 1] : nullptr;
}

Extr_Source_Table* Source_Cell_Table(const Source_Cell* cell) {
    return cell ? table_of(cell) : nullptr;
}

Source_Ref_Scope::Source_Ref_Scope(const void* object) : handle_(0) {
    std::vector<const void*>& scoped = H().scoped;
    if (!object || scoped.size() >= size_t(SCOPED - 1)) return;
    // The first scope has index 0 but a handle that is not 0, because the bit is set; handle_ 0 is
    // free to mean that nothing was registered.
    handle_ = SCOPED | int(scoped.size());
    scoped.push_back(object);
}

Source_Ref_Scope::~Source_Ref_Scope() {
    if (!handle_) return;
    const size_t k = size_t(handle_ & ~SCOPED);
    std::vector<const void*>& scoped = H().scoped;
    // Scopes may end in any order. With scopes 0, 1 and 2 open, ending 1 just blanks its slot, as
    // popping would shift the meaning of handle 2; ending 2 then removes both slots.
    if (k < scoped.size()) scoped[k] = nullptr;
    while (!scoped.empty() && !scoped.back())
        scoped.pop_back();
}

// ==== tables ====

void Advise_Streamed_Block(void* data, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only whole huge pages inside the block are advised; below a few of them it does not pay.
    constexpr uintptr_t huge = uintptr_t(2) << 20;
    // Blocks under 8 MiB are left alone. A 9 MiB block that starts at 3 MiB has its start rounded
    // up to 4 and its end at 12, so 8 MiB are advised. The result of madvise is not looked at,
    // because the memory works the same without the advice.
    if (!data || bytes < 4 * huge) return;
    const auto a = reinterpret_cast<uintptr_t>(data);
    const uintptr_t first = (a + huge - 1) / huge * huge, last = (a + bytes) / huge * huge;
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Sets the fields without looking at their old contents, so a table in use has to be released
// first. Negative sizes count as 0. No pool is allocated here; the first addition does that
// through grow_pool.
int Init_Source_Table(int rows, int cols, int extra, Extr_Source_Table* table) {
    if (!table) return 0;
    if (rows < 0) rows = 0;
    if (cols < 0) cols = 0;
    if (extra < 0) extra = 0;
    table->rows = rows;
    table->cols = cols;
    table->extra = extra;
    // A row holds cols cells for each of the two sides and then the extra cells of the row.
    table->cells_per_row = extra + 2 * cols;
    table->max_length = 0;
    table->capacity = 0;
    table->pool = nullptr;
    table->handle = 0;
    // The one cell beyond the rows is the free cell. It also keeps the allocation from being empty
    // for a table without rows.
    const size_t n = size_t(rows) * size_t(table->cells_per_row) + 1;
    table->cells = static_cast<Source_Cell*>(QRN_MALLOC(n * sizeof(Source_Cell)));
    table->free_cell = nullptr;
    if (!table->cells) return 0;
    Advise_Streamed_Block(table->cells, n * sizeof(Source_Cell));
    // Must come before the loop below, which copies the handle into the cells.
    table->handle = register_table(table);
    if (!table->handle) {
        QRN_FREE(table->cells);
        table->cells = nullptr;
        return 0;
    }
    for (size_t i = 0; i < n; i++)
        set_empty(table->cells + i, table);
    table->free_cell = table->cells + (n - 1);
    return 1;
}

Extr_Source_Table* New_Source_Table(int rows, int cols, int extra) {
    auto* t = static_cast<Extr_Source_Table*>(QRN_MALLOC(sizeof(Extr_Source_Table)));
    if (!t) return nullptr;
    if (!Init_Source_Table(rows, cols, extra, t)) {
        QRN_FREE(t);
        return nullptr;
    }
    return t;
}

// Frees the contents but not the structure, for tables set up by Init_Source_Table in memory of
// the caller. The pointers are cleared, so a second call does no harm.
void Release_Source_Table(Extr_Source_Table* table) {
    if (!table) return;
    release_table(table);
    if (table->pool) QRN_FREE(table->pool);
    if (table->cells) QRN_FREE(table->cells);
    table->pool = nullptr;
    table->cells = nullptr;
    table->free_cell = nullptr;
    table->capacity = 0;
    table->max_length = 0;
}

// The counterpart of New_Source_Table: the structure itself must come from QRN_MALLOC.
void Free_Source_Table(Extr_Source_Table* table) {
    if (!table) return;
    Release_Source_Table(table);
    QRN_FREE(table);
}

// Empties the cells and keeps the pool for reuse. The free cell is emptied along with the others,
// so the whole pool can then be chained as one fresh free list, whatever the old links were.
int Reset_Source_Table(Extr_Source_Table* table) {
    if (!table || !table->cells) return 0;
    const size_t n = size_t(table->rows) * size_t(table->cells_per_row) + 1;
    for (size_t i = 0; i < n; i++)
        set_empty(table->cells + i, table);
    table->max_length = 0;
    link_free_range(table, 0, table->capacity);
    return 1;
}

Source_Cell* Get_Source_Cell(const Extr_Source_Table* table, int row, int component, int side) {
    if (!table || !table->cells || row < 0 || row >= table->rows || component < 0 ||
        component >= table->cols)
        return nullptr;
    // With 3 columns and 2 extra cells a row has 8 cells: row 4, component 2, side 1 is cell 32 +
    // 3 + 2 = 37. A side other than 1 selects the first block.
    return table->cells + size_t(row) * size_t(table->cells_per_row) +
           (side == 1 ? table->cols : 0) + component;
}

Source_Cell* Get_Row_Source_Cell(const Extr_Source_Table* table, int row, int k) {
    if (!table || !table->cells || row < 0 || row >= table->rows || k < 0 || k >= table->extra)
        return nullptr;
    // The extra cells follow both sides: with 3 columns, row 4 and k 1 this is cell 32 + 6 + 1 =
    // 39.
    return table->cells + size_t(row) * size_t(table->cells_per_row) + 2 * table->cols + k;
}

// ==== lists ====

int Add_Source_Entry(const Source_Entry* entry, Source_Cell* cell, Extr_Source_Table* table) {
    if (!entry || !cell || !table) return 0;
    return add_entry(*entry, cell, table);
}

int Add_Cell_Entry(const Source_Entry* entry, Source_Cell* cell) {
    Extr_Source_Table* t = entry && cell ? table_of(cell) : nullptr;
    return t ? add_entry(*entry, cell, t) : 0;
}

// Handles the pairs independently: a null pointer, an unknown table or a failed addition makes the
// result 0, but the remaining pairs are still added.
int Add_Cell_Entries(const Source_Entry* const* entries, Source_Cell* const* cells, int count) {
    if (!entries || !cells) return 0;
    int ok = 1;
    // The cells of one call mostly share their table: it is looked up when the handle changes.
    int handle = 0;
    Extr_Source_Table* table = nullptr;
    for (int k = 0; k < count; k++) {
        const Source_Entry* e = entries[k];
        Source_Cell* cell = cells[k];
        if (cell && cell->table != handle) {
            handle = cell->table;
            table = table_of(cell);
        }
        Extr_Source_Table* t = e && cell ? table : nullptr;
        if (!t) {
            ok = 0;
            continue;
        }
        // Plain entries go straight to the inlined function; the test is the same one that
        // add_entry makes.
        const bool plain = (e->kind & (SRC_CELL | SRC_COMPOSITE)) == 0;
        if (!(plain ? add_plain(*e, cell, t) : add_entry(*e, cell, t))) ok = 0;
    }
    return ok;
}

// The cell is emptied, the entry is added in the usual way, with all its expansion, and the old
// list is hooked on behind. Three old entries and a composite that yields two give a list of five.
// An entry that refers to this same cell would find it empty.
int Prepend_Source_Entry(const Source_Entry* entry, Source_Cell* cell) {
    Extr_Source_Table* t = entry && cell ? table_of(cell) : nullptr;
    if (!t) return 0;
    const Source_Cell old = *cell;
    set_empty(cell, t);
    const int result = add_entry(*entry, cell, t);
    // The old list is put back even if the addition failed, so the result can be 0 while the cell
    // holds a part of the new entries in front of the old ones.
    if (old.count <= 0) return result;
    if (cell->count <= 0) {
        *cell = old;
        return result;
    }
    t->pool[cell->last].next = old.first;
    cell->last = old.last;
    cell->count += old.count;
    // add_plain saw just the new part of the list, so the joined length has to be compared here.
    if (cell->count > t->max_length) t->max_length = cell->count;
    return result;
}

int Append_Scaled_Cell(const Source_Cell* source, Source_Cell* target, float x) {
    Extr_Source_Table* t = source && target ? table_of(target) : nullptr;
    return t ? append_scaled(source, target, t, x) : 0;
}

namespace {

// Clear_Source_Cell on a cell of table t, which has its free cell.
int clear_in(Source_Cell* cell, Extr_Source_Table* t) {
    // The list goes to the front of the free list in constant time, without walking it. A list
    // whose ends lie outside the pool is dropped rather than linked in, which keeps the free list
    // usable.
    if (cell->count > 0 && in_pool(t, cell->first) && in_pool(t, cell->last)) {
        Source_Cell* f = t->free_cell;
        if (f->count <= 0 || f->first < 0) {
            t->pool[cell->last].next = -1;
            f->first = cell->first;
            f->last = cell->last;
            f->count = cell->count;
        } else {
            t->pool[cell->last].next = f->first;
            f->first = cell->first;
            f->count += cell->count;
        }
    }
    set_empty(cell, t);
    return 1;
}

// Copy_Source_Cell from a cell of table st onto another cell of table t, which has its free
// cell.
int copy_in(const Extr_Source_Table* st, const Source_Cell* source, Extr_Source_Table* t,
            Source_Cell* target, float x) {
    // The target's own entries are overwritten in place as far as both lists run (a copy
    // between cells of one length is the common case of a merge); the rest of the source is
    // appended, or the target's surplus goes back to the free list.
    const int count = source->count, had = target->count;
    int si = source->first, ti = target->first, kept = -1;
    int k = 0;
    for (; k < count && k < had; k++) {
        if (!in_pool(st, si) || !in_pool(t, ti)) return 0;
        const Source_Entry& e = st->pool[si];
        Source_Entry& d = t->pool[ti];
        // Both links are read before the entry is overwritten, so the walk does not depend on what
        // the overwriting does to them.
        const int next = d.next;
        si = e.next;
        Overwrite_Source_Entry(d, e, x);
        kept = ti;
        ti = next;
    }
    if (k < had) {
        // Nothing was overwritten, so the source is empty and the target's whole list is freed.
        if (kept < 0) return clear_in(target, t);
        // A temporary cell that describes the tail, from the first entry not overwritten to the
        // old end, so that clear_in can free it like any other list. The target is closed at kept
        // before that, while its old last index is already saved here.
        Source_Cell surplus{had - k, ti, target->last, t->handle};
        t->pool[kept].next = -1;
        target->last = kept;
        target->count = k;
        clear_in(&surplus, t);
        return 1;
    }
    return append_from(st, si, count - k, target, t, x);
}

// A cell copied onto itself is scaled in place; clearing first would lose it.
int scale_in(Source_Cell* cell, Extr_Source_Table* t, float x) {
    int i = cell->first;
    for (int k = 0; k < cell->count; k++) {
        if (!in_pool(t, i)) return 0;
        t->pool[i].factor *= x;
        i = t->pool[i].next;
    }
    return 1;
}

} // namespace

int Clear_Source_Cell(Source_Cell* cell) {
    Extr_Source_Table* t = cell ? table_of(cell) : nullptr;
    if (!t || !t->free_cell) return 0;
    return clear_in(cell, t);
}

int Copy_Source_Cell(const Source_Cell* source, Source_Cell* target, float x) {
    Extr_Source_Table* t = source && target ? table_of(target) : nullptr;
    if (!t) return 0;
    if (source == target) return scale_in(target, t, x);
    const Extr_Source_Table* st = table_of(source);
    if (!st || !t->free_cell) return 0;
    return copy_in(st, source, t, target, x);
}

// Saves the two handle lookups for callers that hold the tables. The results are those of
// Copy_Source_Cell, as both end in scale_in or copy_in.
int Copy_Source_Cell_In(const Extr_Source_Table* source_table, const Source_Cell* source,
                        Extr_Source_Table* target_table, Source_Cell* target, float x) {
    // Cells that do not name the given tables take the way through their own handles.
    if (!source_table || !target_table || !source || !target ||
        source->table != source_table->handle || target->table != target_table->handle ||
        source_table->handle <= 0 || target_table->handle <= 0)
        return Copy_Source_Cell(source, target, x);
    if (source == target) return scale_in(target, target_table, x);
    if (!target_table->free_cell) return 0;
    return copy_in(source_table, source, target_table, target, x);
}

// The old list is gone before the entry is added, so the entry must not refer to this cell. A null
// entry clears the cell and yields 0.
int Set_Cell_Entry(const Source_Entry* entry, Source_Cell* cell) {
    if (!Clear_Source_Cell(cell)) return 0;
    return entry ? add_entry(*entry, cell, table_of(cell)) : 0;
}

int Add_Collective_Entries(const Lastkollektiv* collective, Source_Cell* cell, float x) {
    Extr_Source_Table* t = collective && cell ? table_of(cell) : nullptr;
    return t ? add_collective_rows(collective, cell, t, x) : 0;
}

int Add_Composite_Entry(const Source_Cell* reference, int component, int side,
                        const Lastkollektiv* collective, const Extremierung* extremisation,
                        const Lastkollektivgruppe* group, int modifiers, float factor,
                        [[maybe_unused]] float second, Source_Cell* cell) {
    Extr_Source_Table* t = cell ? table_of(cell) : nullptr;
    if (!t) return 0;
    const Source_Composite rec{reference, component, side, Source_Ref(collective),
                               Source_Ref(extremisation), Source_Ref(group), 0};
    // Just these two modifiers get through; other bits in modifiers are dropped and cannot change
    // the kind.
    const int kind = SRC_COMPOSITE | (modifiers & (SRC_NO_COLLECTIVE | SRC_WITH_ROWS));
    return add_composite(&rec, kind, factor, cell, t);
}

// ==== records ====

namespace {

// The number of a reference in the records of this run (see Handles); 0 for none.
int32_t record_number(int ref) {
    // A scoped handle is first exchanged for the lasting one of its object, because the numbers
    // are kept by lasting handle. If handle 7 is the first one written in this run it gets number
    // 1, and later records reuse that number.
    if (ref & SCOPED) ref = Source_Ref(Source_Ref_Object(ref));
    Handles& s = H();
    if (ref <= 0 || size_t(ref) > s.objects.size()) return 0;
    // New handles may have appeared since the last call. They are filled with 0, which stands for
    // not yet numbered.
    if (s.number_of_ref.size() < s.objects.size()) s.number_of_ref.resize(s.objects.size(), 0);
    int32_t& k = s.number_of_ref[size_t(ref) - 1];
    if (k == 0) {
        s.ref_of_number.push_back(ref);
        k = int32_t(s.ref_of_number.size());
    }
    return k;
}

// The reference handle of number k of a record, false for a number this run did not write.
bool ref_of(int32_t k, int* ref) {
    if (k == 0) {
        *ref = 0;
        return true;
    }
    const std::vector<int>& refs = H().ref_of_number;
    if (k < 0 || size_t(k) > refs.size()) return false;
    *ref = refs[size_t(k) - 1];
    return true;
}

// Low byte first, whatever the byte order of the machine: 0x0102 is written as 02 01 00 00.
void put32(std::vector<unsigned char>& b, uint32_t v) {
    for (int k = 0; k < 4; k++)
        b.push_back(static_cast<unsigned char>(v >> (8 * k)));
}

uint32_t get32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Copies the bit pattern, so a factor comes back from a record exactly as it was, without rounding
// through text.
uint32_t float_bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

float bits_float(uint32_t u) {
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

size_t cell_total(const Extr_Source_Table* t) {
    return size_t(t->rows) * size_t(t->cells_per_row) + 1;
}

// The record's three parts: the cell count, the cells, and the entry count with the entries.
struct Record_Bytes {
    std::vector<unsigned char> head, cells, entries;
};

// Writes the cells with the free cell among them and the pool up to its capacity, free entries
// included, so that indices hold unchanged after loading. Two cells and three entries make 4 + 32
// + 4 + 60 = 100 bytes.
bool record_bytes(const Extr_Source_Table* t, Record_Bytes& r) {
    const size_t n = cell_total(t);
    if (n > size_t(INT32_MAX)) return false;
    put32(r.head, uint32_t(n));
    r.cells.reserve(n * 16);
    for (size_t i = 0; i < n; i++) {
        const Source_Cell& c = t->cells[i];
        put32(r.cells, uint32_t(c.count));
        put32(r.cells, uint32_t(c.first));
        put32(r.cells, uint32_t(c.last));
        // The place of the table handle is written as 0: a handle belongs to one live table, and
        // load_record puts in that of the table being filled.
        put32(r.cells, 0);
    }
    put32(r.entries, uint32_t(t->capacity));
    r.entries.reserve(4 + size_t(t->capacity) * 20);
    for (int i = 0; i < t->capacity; i++) {
        const Source_Entry& e = t->pool[i];
        put32(r.entries, uint32_t(e.kind));
        put32(r.entries, float_bits(e.factor));
        put32(r.entries, float_bits(e.second));
        put32(r.entries, uint32_t(record_number(e.ref)));
        put32(r.entries, uint32_t(e.next));
    }
    return true;
}

// Bytes of a record from a binary file or from its hex text form.
struct Record_Reader {
    FILE* file;
    bool hex;
    bool read(unsigned char* out, size_t n) {
        if (!hex) return std::fread(out, 1, n, file) == n;
        for (size_t i = 0; i < n; i++) {
            unsigned int v;
            // Leading white space, line ends included, is skipped before a number. A value above
            // FF is not a byte and ends the reading.
            if (std::fscanf(file, " %x", &v) != 1 || v > 0xFF) return false;
            out[i] = static_cast<unsigned char>(v);
        }
        return true;
    }
    bool read32(int32_t* v) {
        unsigned char b[4];
        if (!read(b, 4)) return false;
        *v = int32_t(get32(b));
        return true;
    }
    void end_line() {
        if (hex) Skip_Line(file);
    }
};

// -1 is allowed as the end of a list or the index of an empty cell.
bool index_ok(int32_t i, int32_t n) {
    return i >= -1 && i < n;
}

// Expects a table just reset. It may leave the table half filled when it returns false; load_table
// then resets it.
bool load_record(Record_Reader& in, Extr_Source_Table* t) {
    const size_t cells = cell_total(t);
    int32_t count;
    // The record must have as many cells as the table was set up with, so rows, cols and extra
    // have to be fixed before loading.
    if (!in.read32(&count) || count < 0 || size_t(count) != cells) return false;
    in.end_line();
    unsigned char b[20];
    for (size_t i = 0; i < cells; i++) {
        if (!in.read(b, 16)) return false;
        // The last cell read is the free cell, so the record's own free list replaces the one made
        // by the reset.
        Source_Cell& c = t->cells[i];
        c.count = int32_t(get32(b));
        c.first = int32_t(get32(b + 4));
        c.last = int32_t(get32(b + 8));
        c.table = t->handle;
    }
    in.end_line();
    int32_t n;
    if (!in.read32(&n)) return false;
    in.end_line();
    if (n < 0) n = 0;
    for (int32_t i = 0; i < n; i++) {
        // The pool grows to n as the entries arrive, so that a damaged count cannot claim
        // memory the record does not fill.
        if (i >= t->capacity) {
            // For 10000 entries and an empty pool the capacity goes 4096, 8192, 10000: it at least
            // doubles from there on, until the rest fits into one step.
            const int32_t step = t->capacity > 4096 ? t->capacity : 4096;
            if (!resize_pool(t, n - i > step ? t->capacity + step : n)) return false;
        }
        if (!in.read(b, 20)) return false;
        Source_Entry& e = t->pool[i];
        e.kind = int32_t(get32(b));
        e.factor = bits_float(get32(b + 4));
        e.second = bits_float(get32(b + 8));
        if (!ref_of(int32_t(get32(b + 12)), &e.ref)) return false;
        e.next = int32_t(get32(b + 16));
        if (!index_ok(e.next, n)) return false;
    }
    // Lists must stay within the entries read, so that no walk leaves the pool.
    int longest = 0;
    for (size_t i = 0; i < cells; i++) {
        const Source_Cell& c = t->cells[i];
        if (c.count < 0 || !index_ok(c.first, n) || !index_ok(c.last, n)) return false;
        // A cell must be either empty or have both ends; a count without indices, or indices
        // without a count, is refused.
        if ((c.count > 0) != (c.first >= 0 && c.last >= 0)) return false;
        // The last cell is left out, because the length of the free list must not count as the
        // longest list.
        if (i + 1 < cells && c.count > longest) longest = c.count;
    }
    t->max_length = longest;
    // If the table's pool was already larger than the record, the entries from n on are in no list
    // yet and join the free list here.
    link_free_range(t, n, t->capacity);
    return true;
}

int load_table(FILE* file, Extr_Source_Table* table, bool hex) {
    // The old contents are lost here even if the reading fails later; after a failure the table is
    // empty but usable.
    if (!file || !Reset_Source_Table(table)) return 0;
    Record_Reader in{file, hex};
    if (load_record(in, table)) return 1;
    Reset_Source_Table(table);
    return 0;
}

bool write_hex(FILE* f, const std::vector<unsigned char>& bytes, size_t width, size_t split) {
    for (size_t i = 0; i < bytes.size(); i++) {
        if (std::fprintf(f, " %2.2x", bytes[i]) < 0) return false;
        // k is the position within the group of width bytes, from 1. Cells, with width 16 and
        // split 10, come out as lines of ten and six bytes; where split equals width there is one
        // line a group.
        const size_t k = i % width + 1;
        if ((k == split || k == width) && std::fputc('\n', f) == EOF) return false;
    }
    return true;
}

} // namespace

// A failed write returns 0 and leaves the part already written in the file.
int Save_Source_Table(FILE* file, Extr_Source_Table* table) {
    if (!file || !table || !table->cells) return 0;
    Record_Bytes r;
    if (!record_bytes(table, r)) return 0;
    for (const auto* part : {&r.head, &r.cells, &r.entries})
        if (std::fwrite(part->data(), 1, part->size(), file) != part->size()) return 0;
    return std::ferror(file) ? 0 : 1;
}

int Load_Source_Table(FILE* file, Extr_Source_Table* table) {
    return load_table(file, table, false);
}

int Dump_Source_Table(FILE* file, Extr_Source_Table* table) {
    if (!file || !table || !table->cells) return 0;
    Record_Bytes r;
    if (!record_bytes(table, r)) return 0;
    // The entry count is taken off the front and written as a line of its own. Left in place, its
    // 4 bytes would shift the line breaks of the 20-byte entries.
    const std::vector<unsigned char> count(r.entries.begin(), r.entries.begin() + 4);
    const std::vector<unsigned char> entries(r.entries.begin() + 4, r.entries.end());
    if (!write_hex(file, r.head, 4, 4) || !write_hex(file, r.cells, 16, 10) ||
        !write_hex(file, count, 4, 4) || !write_hex(file, entries, 20, 10))
        return 0;
    return std::ferror(file) ? 0 : 1;
}

int Undump_Source_Table(FILE* file, Extr_Source_Table* table) {
    return load_table(file, table, true);
}

// ==== labels ====

namespace {

int rounded(float x) {
    // The cast cuts towards zero, so this rounds to the nearest integer for values from 0 up: 1.6
    // gives 2.
    return int(x + 0.5f);
}

// "%.3f" without trailing zeros and point: 1.350 gives 1.35, 2.000 gives 2.
std::string factor_number(float x) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.3f", double(x));
    std::string s = text;
    // Stripping stops at the point, so zeros before it survive: 100.000 becomes 100, and 0.0004,
    // printed as 0.000, becomes 0.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string number_of(int ref) {
    const auto* h = static_cast<const QRNParamHeader*>(Source_Ref_Object(ref));
    return h ? std::to_string(h->id) : "??";
}

// A rule by its numbers from the outermost rule down ("1/5/2" for a sub-rule).
std::string rule_path_of(int ref) {
    const void* rule = Source_Ref_Object(ref);
    if (!rule) return "??";
    char path[128];
    Build_Object_Path_Text(path, sizeof path, static_cast<const Extremierung*>(rule));
    return path;
}

std::string summand_name(const Source_Entry& e) {
    const auto* h = static_cast<const QRNParamHeader*>(Source_Ref_Object(e.ref));
    if (!h) return "??";
    // The kind bits are tested before the number, so the internal-number form applies just to
    // entries that are neither actions nor collectives.
    if (e.kind & SRC_ACTION) return "Ew" + std::to_string(h->id);
    if (e.kind & SRC_COLLECTIVE) return "Lk" + std::to_string(h->id);
    if (Is_Internal_Number(h)) return "Ip" + std::to_string(Internal_Number_Index(h));
    return "Lf" + std::to_string(h->id);
}

bool is_summand(const Source_Entry& e) {
    return (e.kind & HEADER_KINDS) == 0;
}

bool printed(const Source_Entry& e, int flags) {
    if (e.kind & SRC_VERIFICATION) return !(flags & LABEL_NO_VERIFICATION);
    if (e.kind & SRC_EXTREMISATION) return !(flags & LABEL_NO_EXTREMISATION);
    if (e.kind & SRC_OWNER_COLLECTIVE) return !(flags & LABEL_NO_COLLECTIVE);
    if (e.kind & SRC_GROUP) return !(flags & LABEL_NO_GROUP);
    // A summand without effect is hidden. The product is formed in double, since two tiny float
    // factors could underflow to 0 in float.
    return double(e.factor) * double(e.second) != 0.0;
}

std::string side_part(const Source_Entry& e, int flags, const char* const* names) {
    // names is indexed by component without a check of its length, so the array must cover the
    // components in use. Side 1 with the name N gives [max N].
    if (!(flags & LABEL_SIDE_NAMES) || !names) return "";
    const int component = rounded(e.factor);
    const char* name = component >= 0 ? names[component] : nullptr;
    return std::string("[") + (rounded(e.second) != 0 ? "max" : "min") + " " + (name ? name : "") +
           "]";
}

std::string factor_text(const Source_Entry& e) {
    // The second factor comes first: second 1.35 and factor 0.7 give 1.35*0.7. A factor of 1 is
    // left out, and two of them give an empty text, by which build_label knows that no
    // multiplication sign is needed.
    if (e.second != 1.0f) {
        std::string s = factor_number(e.second);
        if (e.factor != 1.0f) s += "*" + factor_number(e.factor);
        return s;
    }
    return e.factor != 1.0f ? factor_number(e.factor) : "";
}

bool same_factors(const Source_Entry& a, const Source_Entry& b) {
    // Exact comparison: summands share a bracket if their factors are the same floats, not if they
    // merely print alike.
    return a.factor == b.factor && a.second == b.second;
}

// The whole label of a cell, or false for a broken list.
bool build_label(const Source_Cell* cell, int flags, const char* const* names, std::string& out) {
    const Extr_Source_Table* t = table_of(cell);
    // Hidden entries are filtered out before the text is built, so that one lying between two
    // summands of equal factors does not split their bracket.
    std::vector<Source_Entry> list;
    int i = cell->first;
    for (int k = 0; k < cell->count; k++) {
        if (!in_pool(t, i)) return false;
        if (printed(t->pool[i], flags)) list.push_back(t->pool[i]);
        i = t->pool[i].next;
    }
    bool any_summand = false, open = false;
    for (size_t k = 0; k < list.size(); k++) {
        const Source_Entry& e = list[k];
        // An open bracket implies an earlier entry, so k - 1 is valid. Lf1 and Lf2 with second
        // factor 1.35, then Lf3 with 1.5 and 0.7, give 1.35*(Lf1+Lf2)+1.5*0.7*Lf3.
        if (open && !(is_summand(e) && same_factors(e, list[k - 1]))) {
            out += ")";
            open = false;
        }
        if (e.kind & SRC_VERIFICATION) {
            out += "Nw" + number_of(e.ref) + ":";
        } else if (e.kind & SRC_EXTREMISATION) {
            out += "Ex" + rule_path_of(e.ref) + side_part(e, flags, names) + ":";
        } else if (e.kind & SRC_OWNER_COLLECTIVE) {
            out += "Lk" + number_of(e.ref) + ":";
        } else if (e.kind & SRC_GROUP) {
            out += "Gr" + number_of(e.ref);
            // A negative second marks a group whose factor holds an index from 0, printed from 1:
            // factor 1 gives [2]. Otherwise the entry carries component and side.
            if (e.second < 0)
                out += "[" + std::to_string(rounded(e.factor) + 1) + "]";
            else
                out += side_part(e, flags, names);
            out += ":";
        } else if (open) {
            out += "+" + summand_name(e);
        } else {
            if (any_summand) out += "+";
            any_summand = true;
            const std::string f = factor_text(e);
            if (!f.empty()) {
                const bool group =
                    k + 1 < list.size() && is_summand(list[k + 1]) && same_factors(list[k + 1], e);
                out += f + (group ? "*(" : "*");
                open = group;
            }
            out += summand_name(e);
        }
    }
    if (open) out += ")";
    return true;
}

} // namespace

// Returns the length written without the final null, 0 for an empty label and -1 for bad arguments
// or a broken list. A cut label cannot be told from the return value, as that is the length in the
// buffer.
int Format_Source_Labels(char* buffer, int size, const Source_Cell* cell, int flags,
                         const char* const* names) {
    if (!buffer || size < 1 || !cell || !table_of(cell)) return -1;
    buffer[0] = '\0';
    if (cell->count <= 0) return 0;
    std::string label;
    if (!build_label(cell, flags, names, label)) return -1;
    if (label.size() <= size_t(size - 1)) {
        std::memcpy(buffer, label.data(), label.size());
        buffer[label.size()] = '\0';
        return int(label.size());
    }
    const int n = size - 1;
    std::memcpy(buffer, label.data(), size_t(n));
    // With size 10 a label that is too long keeps 6 characters and gets three dots; with size 3
    // there is room for two dots and no text.
    const int dots = size >= 4 ? 3 : n;
    for (int k = n - dots; k < n; k++)
        buffer[k] = '.';
    buffer[n] = '\0';
    return n;
}

int Print_Source_Label(FILE* file, const Source_Cell* cell, int flags, const char* lead,
                       int first_width, const char* continuation, int continuation_width, int fill,
                       const char* const* names) {
    if (!file) return 0;
    // Labels of more than 999 characters arrive here already cut and ending in dots.
    char buffer[1000];
    const int length = Format_Source_Labels(buffer, sizeof(buffer), cell, flags, names);
    if (length < 0) return 0;
    // An empty label counts as success and prints nothing, not even the lead.
    if (length == 0) return 1;
    auto put = [&](const char* text, size_t n) { return std::fwrite(text, 1, n, file) == n; };
    auto new_line = [&]() {
        return std::fputc('\n', file) != EOF &&
               (!continuation || std::fputs(continuation, file) >= 0);
    };
    if (lead && std::fputs(lead, file) < 0) return 0;
    int width = first_width;
    // No room on the first line: the label starts on a continuation line, or is left out after the
    // lead if those have no width either.
    if (width < 1) {
        if (continuation_width < 1) return 1;
        if (!new_line()) return 0;
        width = continuation_width;
    }
    const char* rest = buffer;
    int left = length;
    while (left > width) {
        int cut = 0;
        // Looks for the last plus sign within the width, so that the next line begins with it.
        // Position 0 is excluded: a cut there would print nothing and the loop would not advance.
        // Lf1+Lf2+Lf3 at width 10 is cut at 7, leaving +Lf3.
        for (int p = width - 1; p > 0; p--)
            if (rest[p] == '+') {
                cut = p;
                break;
            }
        if (cut > 0) {
            if (!put(rest, size_t(cut))) return 0;
            // A line cut short is padded to the full width, three characters in the example above;
            // the last line is not padded.
            if (fill)
                for (int k = cut; k < width; k++)
                    if (std::fputc(fill, file) == EOF) return 0;
        } else {
            // No plus sign to break at, so the text is cut hard at the width.
            cut = width;
            if (!put(rest, size_t(cut))) return 0;
        }
        rest += cut;
        left -= cut;
        // Without continuation lines the rest of the label is dropped, and that counts as success.
        if (continuation_width < 1) return 1;
        if (!new_line()) return 0;
        width = continuation_width;
    }
    if (!put(rest, size_t(left))) return 0;
    return std::ferror(file) ? 0 : 1;
}
