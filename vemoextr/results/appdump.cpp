// Result sets and source labels.
#include "vemoextr/results/appdump.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "qrnstream.h"
#include "vemoextr/results/vemoextr.h"

namespace {

// Each set points back to the list that holds it, for this list to the address of current_list.
// Code that moves sets between lists must therefore update set->list as well as the links.
Result_Set_List current_list = {nullptr, nullptr};
// Serials run on across all lists and are not reset when sets are freed or lists are swapped, so a
// new set does not take over the serial of a freed one.
int next_serial = 1;

void link_back(Result_Set_List* list, Result_Set* set) {
    set->list = list;
    set->next = nullptr;
    set->previous = list->tail;
    if (list->tail) list->tail->next = set;
    else list->head = set;
    list->tail = set;
}

// Works on whichever list the set names as its own, and patches that list's head or tail when the
// set stands at an end. A set without a list is left as it is. The memory stays allocated, so the
// caller either links the set elsewhere or destroys it.
void unlink(Result_Set* set) {
    Result_Set_List* list = set->list;
    if (!list) return;
    if (set->previous) set->previous->next = set->next;
    else list->head = set->next;
    if (set->next) set->next->previous = set->previous;
    else list->tail = set->previous;
    set->previous = set->next = nullptr;
    set->list = nullptr;
}

// All arrays of a set lie in its one buffer, so two frees release everything. The owner and the
// referenced objects are not touched. The set must be unlinked first, or its neighbours keep
// pointers to freed memory.
void destroy(Result_Set* set) {
    std::free(set->buffer);
    std::free(set);
}

// Walk of one list: 0 stops, a negative result removes and frees the visited set (the walk
// answers the negated result when that set was the last one), a positive result goes on.
int walk(Result_Set_List* list, Result_Set_Callback callback, void* user) {
    if (!list || !callback) return 0;
    int result = 1;
    for (Result_Set* set = list->head; set;) {
        // The successor is read before the callback runs, because the visited set may be freed
        // below. The callback itself must not free that successor.
        Result_Set* next = set->next;
        result = callback(set, user);
        if (result == 0) return 0;
        if (result < 0) {
            unlink(set);
            destroy(set);
            // Removing the last set with -3 answers 3. If an earlier set was removed and the walk
            // went on, the answer comes from the last set visited. An empty list answers 1.
            if (!next) return -result;
        }
        set = next;
    }
    return result;
}

int nonneg(int v) { return v < 0 ? 0 : v; }

// Limits the row count to what both sources can deliver; a source without data sets no limit. With
// 10 rows asked for, 8 rows in a and no b, the result is 8.
int view_rows(const Value_Matrix* a, const Value_Matrix* b, int rows) {
    if (a && a->data) rows = std::min(rows, a->rows);
    if (b && b->data) rows = std::min(rows, b->rows);
    return rows;
}

int view_rows(const Envelope_Block* a, const Envelope_Block* b, int rows) {
    if (a && a->data) rows = std::min(rows, a->rows);
    if (b && b->data) rows = std::min(rows, b->rows);
    return rows;
}

// A set of one sub-set with its row integers and values A copied and the first references set;
// values B are filled by the caller.
Result_Set* new_single_set(void* owner, int tag, int rows, const int32_t* row_ints,
                           int ints_per_row, const double* row_values, int values_per_row,
                           int columns, int number, int sub_number, void* reference) {
    Result_Set* set = New_Result_Set(owner, tag, rows, ints_per_row, values_per_row, columns, 1);
    if (!set) return nullptr;
    // The copy sizes come from the set and not from the arguments, because New_Result_Set has
    // raised negative counts to 0. An absent source array leaves zeros, since the buffer is
    // allocated cleared.
    if (row_ints && set->row_ints)
        std::memcpy(set->row_ints, row_ints, sizeof(int32_t) * size_t(set->rows) * set->ints_per_row);
    if (row_values && set->values_a)
        std::memcpy(set->values_a, row_values,
                    sizeof(double) * size_t(set->rows) * set->values_a_per_row);
    if (set->numbers) {
        set->numbers[0] = number;
        set->sub_numbers[0] = sub_number;
        set->references[0] = reference;
    }
    return set;
}

// The callback returns 1 to go on and 0 to stop, so the first verification with the number is
// taken. The lambda captures nothing, which lets it serve as a plain callback; the number and the
// result travel through the user pointer.
Nachweis* find_verification(Nachweisset* verifications, int number) {
    struct Search {
        int number;
        Nachweis* found;
    } search = {number, nullptr};
    Nachweisset_For_Each(
        verifications,
        [](Nachweis* v, int*, void* user) -> int {
            Search* s = static_cast<Search*>(user);
            if (v->header.id != s->number) return 1;
            s->found = v;
            return 0;
        },
        &search);
    return search.found;
}

} // namespace

// Folds the four ranges of kind codes into one class each; any other code comes back unchanged.
// Callers reduce a tag modulo 100 beforehand, so tag 212 is looked up as 12 and gives the
// collective class.
int Kind_Class(int kind) {
    if (kind >= 6 && kind <= 9) return RS_KIND_EXTREMISATION;
    if (kind >= 10 && kind <= 13) return RS_KIND_COLLECTIVE;
    if (kind >= 14 && kind <= 17) return RS_KIND_VERIFICATION;
    if (kind >= 20 && kind <= 23) return RS_KIND_GROUP;
    return kind;
}

// Packs a collective's number into the low 18 bits and its group into the next 13, and sets the
// sign bit as the mark of a packed id. Group 3 and number 7 give 3 * 262144 + 7 = 786439 plus the
// sign bit. Higher bits are dropped, so the pair survives only up to group 8191 and number 262143.
int Encode_Item_Id(int group, int number) {
    uint32_t v = uint32_t(number & 0x3FFFF) + uint32_t(group & 0x1FFF) * 262144u;
    return int32_t(v | 0x80000000u);
}

// Reverses Encode_Item_Id for negative ids: 786439 with the sign bit splits into group 3 and
// number 7, and the answer is 1. An id of 0 or more is a plain number, given back with group 0 and
// the answer 0. Either output pointer may be null.
int Decode_Item_Id(int id, int* group, int* number) {
    int g = 0, k = id, encoded = 0;
    if (id < 0) {
        uint32_t v = uint32_t(id) & 0x7FFFFFFFu;
        g = int(v / 262144u);
        k = int(v % 262144u);
        encoded = 1;
    }
    if (group) *group = g;
    if (number) *number = k;
    return encoded;
}

Result_Set_List* Current_Result_Set_List(void) { return &current_list; }

// Creates a cleared set at the end of the current list, with all its arrays in one allocation.
// Negative counts are taken as 0. Values A exist once per row, whereas row integers, masks and
// values B exist for each sub-set. On failed allocation nothing is linked and no serial is used
// up.
Result_Set* New_Result_Set(void* owner, int tag, int rows, int ints_per_row,
                           int values_a_per_row, int columns, int n) {
    rows = nonneg(rows);
    ints_per_row = nonneg(ints_per_row);
    values_a_per_row = nonneg(values_a_per_row);
    columns = nonneg(columns);
    n = nonneg(n);
    Result_Set* set = static_cast<Result_Set*>(std::calloc(1, sizeof(Result_Set)));
    if (!set) return nullptr;
    set->owner = owner;
    set->tag = tag;
    set->rows = rows;
    set->ints_per_row = ints_per_row;
    set->values_a_per_row = values_a_per_row;
    set->columns = columns;
    set->n = n;
    set->row_stride = columns;
    set->subset_stride = columns * rows;
    // Doubles first, then the 32-bit words, then the references on an 8-byte boundary.
    size_t count_a = size_t(values_a_per_row) * rows;
    size_t count_b = size_t(n) * columns * rows;
    size_t count_ints = size_t(n) * ints_per_row * rows;
    size_t count_masks = size_t(n) * ints_per_row;
    size_t bytes_doubles = (count_a + count_b) * sizeof(double);
    size_t bytes_words = (count_ints + count_masks + 2 * size_t(n)) * sizeof(int32_t);
    // The references are pointers and need the rounding up to 8 bytes. One sub-set of 2 rows with
    // 1 integer per row, no values A and 2 columns takes 32 bytes of doubles and 5 words, 52 bytes
    // together; the references start at 56 and the total is 64.
    size_t refs_at = (bytes_doubles + bytes_words + 7) & ~size_t(7);
    size_t total = refs_at + size_t(n) * sizeof(void*);
    // The total is a multiple of 8, so this asks whether there is anything to store. Without a
    // buffer all array pointers stay null, which the other functions test before they use them.
    if (total >= 4) {
        char* buffer = static_cast<char*>(std::calloc(1, total));
        if (!buffer) {
            std::free(set);
            return nullptr;
        }
        set->buffer = buffer;
        double* d = reinterpret_cast<double*>(buffer);
        set->values_a = d;
        set->values_b = d + count_a;
        int32_t* w = reinterpret_cast<int32_t*>(buffer + bytes_doubles);
        set->row_ints = w;
        set->masks = w + count_ints;
        set->numbers = set->masks + count_masks;
        set->sub_numbers = set->numbers + n;
        set->references = reinterpret_cast<void**>(buffer + refs_at);
        // Sub numbers start as 1 to n; numbers and references stay 0 until a caller fills them.
        for (int s = 0; s < n; ++s) set->sub_numbers[s] = s + 1;
    }
    set->serial = next_serial++;
    link_back(&current_list, set);
    return set;
}

// Owner and tag need not be unique: of several matching sets the one nearest to the head is
// returned. Lists put aside by Save_Result_Set_List are not searched.
Result_Set* Find_Result_Set(const void* owner, int tag) {
    for (Result_Set* set = current_list.head; set; set = set->next)
        if (set->owner == owner && set->tag == tag) return set;
    return nullptr;
}

// Takes a set from any list, not just the current one, because unlink follows the set's own list
// pointer.
int Free_Result_Set(Result_Set* set) {
    if (!set) return 0;
    unlink(set);
    destroy(set);
    return 1;
}

void Free_All_Result_Sets(void) { Free_Result_Set_List(&current_list); }

int Count_Result_Sets(void) {
    int count = 0;
    for (Result_Set* set = current_list.head; set; set = set->next) ++count;
    return count;
}

int Count_Result_Subsets(void) {
    int count = 0;
    for (Result_Set* set = current_list.head; set; set = set->next) count += set->n;
    return count;
}

int For_Each_Result_Set(Result_Set_Callback callback, void* user) {
    return walk(&current_list, callback, user);
}

// Combines, for each sub-set and integer column, the values of all rows by bitwise or: rows
// holding 1 and 4 give mask 5. The masks do not follow later changes of the row integers, so this
// must run again after such a change. A set without a buffer counts as done.
int Build_Result_Set_Masks(Result_Set* set) {
    if (!set) return 0;
    if (!set->masks) return 1;
    for (int s = 0; s < set->n; ++s)
        for (int k = 0; k < set->ints_per_row; ++k) {
            int32_t mask = 0;
            for (int r = 0; r < set->rows; ++r)
                mask |= set->row_ints[(size_t(s) * set->rows + r) * set->ints_per_row + k];
            set->masks[size_t(s) * set->ints_per_row + k] = mask;
        }
    return 1;
}

// The view points into the set's buffer and copies nothing, so it ends with the set and writing
// through it changes the set. On failure a given view is emptied, so no stale pointer remains in
// it.
int Get_Result_Set_Values(const Result_Set* set, int subset, Value_Matrix* view) {
    if (!view) return 0;
    *view = Value_Matrix{nullptr, 0, 0, 0};
    if (!set || subset < 0 || subset >= set->n || !set->values_b) return 0;
    *view = Value_Matrix{set->values_b + size_t(subset) * set->subset_stride, set->rows,
                         set->columns, set->row_stride};
    return 1;
}

// Reads a values B row as two halves of equal width, the second starting at columns / 2. With 12
// columns the view has 6 columns and the starts 0 and 6.
int Get_Result_Set_Envelope(const Result_Set* set, int subset, Envelope_Block* view) {
    if (!view) return 0;
    *view = Envelope_Block{nullptr, 0, 0, 0, 0, 0};
    Value_Matrix m;
    if (!Get_Result_Set_Values(set, subset, &m)) return 0;
    *view = Envelope_Block{m.data, m.rows, set->columns / 2, m.stride, 0, set->columns / 2};
    return 1;
}

int Get_Result_Set_Row(const Result_Set* set, int subset, int row, Value_Matrix* view) {
    if (!view) return 0;
    Value_Matrix m;
    int ok = Get_Result_Set_Values(set, subset, &m);
    *view = Value_Matrix{nullptr, 0, 0, 0};
    if (!ok || row < 0 || row >= m.rows) return 0;
    *view = Value_Matrix{m.data + size_t(row) * m.stride, 1, m.cols, m.stride};
    return 1;
}

int Get_Result_Set_Row_Envelope(const Result_Set* set, int subset, int row,
                                Envelope_Block* view) {
    if (!view) return 0;
    Envelope_Block e;
    int ok = Get_Result_Set_Envelope(set, subset, &e);
    *view = Envelope_Block{nullptr, 0, 0, 0, 0, 0};
    if (!ok || row < 0 || row >= e.rows) return 0;
    // Only the data pointer moves to the wanted row; the starts of the two halves count within a
    // row and stay valid.
    e.data += size_t(row) * e.stride;
    e.rows = 1;
    *view = e;
    return 1;
}

// Moves the current list into pair and leaves the current one empty, so new sets can be collected
// apart from the old. The former head and tail of pair are overwritten, so it must not hold sets
// that are still needed.
int Save_Result_Set_List(Result_Set_List* pair) {
    if (!pair) return 0;
    *pair = current_list;
    // Without this the saved sets would still name current_list, and freeing one at an end would
    // change the head or tail of the wrong list.
    for (Result_Set* set = pair->head; set; set = set->next) set->list = pair;
    current_list = Result_Set_List{nullptr, nullptr};
    return 1;
}

// Frees the sets collected since the save, even when pair is null, then takes the saved list back.
// The pair is emptied afterwards, so the sets have one list again.
int Restore_Result_Set_List(Result_Set_List* pair) {
    Free_All_Result_Sets();
    if (!pair) return 1;
    current_list = *pair;
    for (Result_Set* set = current_list.head; set; set = set->next) set->list = &current_list;
    *pair = Result_Set_List{nullptr, nullptr};
    return 1;
}

int Remove_Result_Set_From(Result_Set_List* list, Result_Set* set) {
    if (!list || !set || set->list != list) return 0;
    return Free_Result_Set(set);
}

// Freeing a set moves list->head on through unlink, which ends the loop. This relies on each set
// naming this very list as its own.
int Free_Result_Set_List(Result_Set_List* list) {
    if (!list) return 0;
    while (list->head) Free_Result_Set(list->head);
    return 1;
}

// Moves the whole chain of other into list and leaves other empty. A null position appends. With
// A, B in list and X, Y in other, position A gives A, X, Y, B. When position belongs to a
// different list nothing is moved, yet the answer is 1.
int Insert_Result_Sets_After(Result_Set_List* list, Result_Set_List* other, Result_Set* position) {
    if (!list || !other || list == other) return 0;
    if (position && position->list != list) return 1;
    if (!other->head) return 1;
    for (Result_Set* set = other->head; set; set = set->next) set->list = list;
    Result_Set* after = position ? position : list->tail;
    Result_Set* before = after ? after->next : list->head;
    other->head->previous = after;
    other->tail->next = before;
    if (after) after->next = other->head;
    else list->head = other->head;
    if (before) before->previous = other->tail;
    else list->tail = other->tail;
    *other = Result_Set_List{nullptr, nullptr};
    return 1;
}

int Insert_Result_Sets_Before(Result_Set_List* list, Result_Set_List* other,
                              Result_Set* position) {
    if (!list || !other || list == other) return 0;
    if (position && position->list != list) return 1;
    // A null position means the front here, whereas it means the end in Insert_Result_Sets_After.
    // That is why the front case is linked by hand below: passing on a null predecessor would
    // append the sets instead.
    Result_Set* target = position ? position : list->head;
    // Before the first set (or into an empty list) is after nothing.
    if (!target || !target->previous) {
        if (!other->head) return 1;
        Result_Set* first = list->head;
        for (Result_Set* set = other->head; set; set = set->next) set->list = list;
        other->tail->next = first;
        if (first) first->previous = other->tail;
        else list->tail = other->tail;
        list->head = other->head;
        *other = Result_Set_List{nullptr, nullptr};
        return 1;
    }
    return Insert_Result_Sets_After(list, other, target->previous);
}

int For_Each_In_Result_List(Result_Set_List* list, Result_Set_Callback callback, void* user) {
    return walk(list, callback, user);
}

// The callback decides for each set: a positive result moves it to out, a negative one frees it,
// and 0 stops with this set and all later ones left in list. A positive result thus removes the
// set here, while in For_Each_In_Result_List it keeps it. The sets arrive in out in their old
// order, and what out held before is overwritten.
int Extract_Result_Sets(Result_Set_List* list, Result_Set_Callback callback, void* user,
                        Result_Set_List* out) {
    if (!list || !callback || !out || out == list) return 0;
    *out = Result_Set_List{nullptr, nullptr};
    for (Result_Set* set = list->head; set;) {
        Result_Set* next = set->next;
        int r = callback(set, user);
        if (r == 0) break;
        unlink(set);
        if (r > 0) link_back(out, set);
        else destroy(set);
        set = next;
    }
    return 1;
}

// Builds a finished set with one sub-set: each row of values B is gathered from the same row of a
// and b as the items select. Without items these values stay 0. The masks are built last because
// they need the copied row integers.
Result_Set* New_Result_Set_From_Vectors(void* owner, int tag, int row_count,
                                        const int32_t* row_ints, int ints_per_row,
                                        const double* row_values, int values_per_row,
                                        const Value_Matrix* a, const Value_Matrix* b,
                                        const Value_Item* items, int item_count, int number,
                                        int sub_number, void* reference) {
    int rows = view_rows(a, b, nonneg(row_count));
    Result_Set* set = new_single_set(owner, tag, rows, row_ints, ints_per_row, row_values,
                                     values_per_row, item_count, number, sub_number, reference);
    if (!set) return nullptr;
    for (int r = 0; r < set->rows && items; ++r)
        Gather_Result_Values(set->values_b + size_t(r) * set->row_stride, items, set->columns,
                             (a && a->data) ? Matrix_Row(a, r) : nullptr,
                             (b && b->data) ? Matrix_Row(b, r) : nullptr);
    Build_Result_Set_Masks(set);
    return set;
}

Result_Set* New_Result_Set_From_Envelopes(void* owner, int tag, int row_count,
                                          const int32_t* row_ints, int ints_per_row,
                                          const double* row_values, int values_per_row,
                                          const Envelope_Block* main, const Envelope_Block* extra,
                                          const Value_Item* items, int item_count, int number,
                                          int sub_number, void* reference) {
    int rows = view_rows(main, extra, nonneg(row_count));
    Result_Set* set = new_single_set(owner, tag, rows, row_ints, ints_per_row, row_values,
                                     values_per_row, item_count, number, sub_number, reference);
    if (!set) return nullptr;
    // A block without data counts as absent: it passes null rows and a step of 0, and view_rows
    // has not let it limit the row count.
    bool has_main = main && main->data, has_extra = extra && extra->data;
    int sm = has_main ? main->cols + 1 : 0, se = has_extra ? extra->cols + 1 : 0;
    for (int r = 0; r < set->rows && items; ++r)
        Gather_Result_Values_Scaled(
            set->values_b + size_t(r) * set->row_stride, items, set->columns, sm,
            has_main ? Envelope_Min_Row(main, r) : nullptr, sm,
            has_main ? Envelope_Max_Row(main, r) : nullptr, se,
            has_extra ? Envelope_Min_Row(extra, r) : nullptr, se,
            has_extra ? Envelope_Max_Row(extra, r) : nullptr);
    Build_Result_Set_Masks(set);
    return set;
}

// Turns the numbers stored in a set into object pointers. References already set are kept, so a
// repeated call only tries the gaps again. An object that is not found leaves its reference null
// and does not change the return value.
int Resolve_Result_Set_References(Result_Set* set, Lastmodell* model, Nachweisset* verifications) {
    if (!set) return 0;
    int cls = Kind_Class(set->tag % 100);
    for (int s = 0; s < set->n && set->references; ++s) {
        if (set->references[s]) continue;
        int number = set->numbers[s], sub = set->sub_numbers[s];
        const QRNParamHeader* found = nullptr;
        void* object = nullptr;
        if (cls == RS_KIND_SUMMARY) {
            set->references[s] = model;
            continue;
        }
        Nachweis* v = (cls == RS_KIND_EXTREMISATION || cls == RS_KIND_COLLECTIVE ||
                       cls == RS_KIND_VERIFICATION || cls == RS_KIND_GROUP)
                          ? find_verification(verifications, number)
                          : nullptr;
        // Kinds outside the four classes never look up a verification and end here too, with their
        // reference still null.
        if (!v) continue;
        int group = 0, item = 0;
        int encoded = Decode_Item_Id(sub, &group, &item);
        if (cls == RS_KIND_VERIFICATION) {
            set->references[s] = v;
            continue;
        }
        if (cls == RS_KIND_EXTREMISATION) {
            Extremierung* e = Nachweis_Find_Extremierung(v, sub);
            if (e) object = e, found = &e->header;
        } else if (cls == RS_KIND_GROUP) {
            Lastkollektivgruppe* g = Nachweis_Find_LkGruppe(v, sub);
            if (g) object = g, found = &g->header;
        } else if (encoded) {
            // A packed sub number names a collective inside a group, so the group is looked up
            // first and the collective within it.
            Lastkollektivgruppe* g = Nachweis_Find_LkGruppe(v, group);
            Lastkollektiv* c = g ? LkGruppe_Find_Lastkollektiv(g, item) : nullptr;
            // The sub number keeps naming the group and the collective.
            if (c) object = c;
        } else {
            Lastkollektiv* c = Nachweis_Find_Lastkollektiv(v, sub);
            if (c) object = c, found = &c->header;
        }
        if (!object) continue;
        set->references[s] = object;
        // The sub number is replaced by the id of the object found. A collective from a group
        // leaves found null, since its plain id would lose the group.
        if (found) set->sub_numbers[s] = found->id;
    }
    return 1;
}

int Resolve_All_Result_Set_References(Lastmodell* model, Nachweisset* verifications) {
    struct Args {
        Lastmodell* model;
        Nachweisset* verifications;
    } args = {model, verifications};
    // The callback answers 1 for each set, so the walk reaches the end and removes nothing.
    return For_Each_Result_Set(
        [](Result_Set* set, void* user) -> int {
            Args* a = static_cast<Args*>(user);
            return Resolve_Result_Set_References(set, a->model, a->verifications);
        },
        &args);
}

// ---- labels ----

namespace {

std::string trimmed_name(const QRNParamHeader& header) {
    std::string name = header.name ? header.name : "";
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    return name;
}

// The format must take exactly one int. Longer results are cut at 47 characters; the longest one
// used here needs at most 37.
std::string fmt(const char* format, int value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "text: name", or the name alone when text is empty; ": " is dropped with an empty name.
void add_name(std::string& text, const QRNParamHeader& header) {
    std::string name = trimmed_name(header);
    if (name.empty()) return;
    text += text.empty() ? name : ": " + name;
}

// Cuts the text to length - 1 bytes and always ends it with a zero; length must be at least 1,
// which the callers check. The answer is 0 when no character was written, as with an empty text or
// a length of 1.
int put(char* buffer, int length, const std::string& text) {
    size_t n = std::min(text.size(), size_t(length - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return n > 0 ? 1 : 0;
}

bool imperfection_action(const Einwirkung* action) {
    return action && (action->flags & EINW_IMPERFECTIONS);
}

int imperfection_number(const Lastfall* load_case) {
    return Is_Internal_Number(&load_case->header) ? Internal_Number_Index(&load_case->header) : -1;
}

// A nested extremisation may have no owner itself; the loop climbs the parents until one has an
// owner or the top is reached.
const Nachweis* rule_verification(const Extremierung* rule) {
    while (rule && !rule->owner && rule->parent) rule = rule->parent;
    return rule ? rule->owner : nullptr;
}

// The verification an object of the kind belongs to, or none.
const Nachweis* owner_of(int kind, const void* object) {
    if (kind >= 6 && kind <= 9) return rule_verification(static_cast<const Extremierung*>(object));
    if (kind >= 10 && kind <= 13) {
        const Lastkollektiv* c = static_cast<const Lastkollektiv*>(object);
        return c->owner ? c->owner : (c->group ? c->group->owner : nullptr);
    }
    if (kind >= 14 && kind <= 17) return static_cast<const Nachweis*>(object);
    if (kind >= 20 && kind <= 23) return static_cast<const Lastkollektivgruppe*>(object)->owner;
    return nullptr;
}

} // namespace

// Joins a verification part and an object part. Bits 0x01 and 0x02 ask for the verification's
// number and name, 0x10 and 0x20 for those of the object. With all four, collective 4 "Wind" in
// verification 2 "GZT" becomes "Nachweis 2: GZT: Lastkollektiv 4: Wind". An unknown kind gives 0
// and an empty buffer.
int Format_Source_Label(char* buffer, int length, int flags, int kind, const void* object) {
    if (!buffer || length < 1 || !object) return 0;
    buffer[0] = 0;
    kind %= 100;
    bool by_number = flags & 0x10, by_name = flags & 0x20;
    std::string part;
    if (kind == 2) {
        const Lastfall* lc = static_cast<const Lastfall*>(object);
        if (imperfection_action(lc->action)) {
            if (by_number) part = fmt("Imperfektion %d", imperfection_number(lc));
            if (by_name) add_name(part, lc->header);
        } else {
            if (by_number) part = fmt("Lastfall %d", lc->header.id);
            if (by_name) add_name(part, lc->header);
            // The action is put in front only if the load case itself was asked for; by number
            // alone this gives "Einwirkung 3: Lastfall 7".
            if ((by_number || by_name) && lc->action)
                part = fmt("Einwirkung %d", lc->action->header.id) + (part.empty() ? "" : ": " + part);
        }
    } else if (kind == 5) {
        if (!by_name) return 0;
        return put(buffer, length, "Zusammenfassung aller Nachweise");
    } else if (kind >= 6 && kind <= 9) {
        const Extremierung* e = static_cast<const Extremierung*>(object);
        if (by_number) {
            if (e->parent) {
                char path[128];
                Build_Object_Path_Text(path, sizeof path, e);
                part = std::string("Extremierung ") + path;
            } else {
                part = fmt("Extremierung %d", e->header.id);
            }
        }
        if (by_name) add_name(part, e->header);
    } else if (kind >= 10 && kind <= 13) {
        const Lastkollektiv* c = static_cast<const Lastkollektiv*>(object);
        if (by_number) part = fmt("Lastkollektiv %d", c->header.id);
        if (by_name) add_name(part, c->header);
    } else if (kind >= 14 && kind <= 17) {
        // The object is the verification itself, so its number and name come from the verification
        // part below.
        if (by_name) part = "Zusammenfassung";
    } else if (kind >= 20 && kind <= 23) {
        const Lastkollektivgruppe* g = static_cast<const Lastkollektivgruppe*>(object);
        if (by_number) part = fmt("Lastkollektiv-Generierung %d", g->header.id);
        if (by_name) add_name(part, g->header);
    } else if (kind == 60) {
        const Einwirkung* a = static_cast<const Einwirkung*>(object);
        if (imperfection_action(a)) {
            if (by_number || by_name) part = "Imperfektionen";
        } else {
            if (by_number) part = fmt("Einwirkung %d", a->header.id);
            if (by_name) add_name(part, a->header);
        }
    } else {
        return 0;
    }
    std::string verification;
    if (const Nachweis* v = owner_of(kind, object)) {
        if (flags & 0x01) verification = fmt("Nachweis %d", v->header.id);
        if (flags & 0x02) add_name(verification, v->header);
    }
    if (!verification.empty() && !part.empty()) return put(buffer, length, verification + ": " + part);
    return put(buffer, length, verification.empty() ? part : verification);
}

// Builds the compact form without names, such as "NW2/LG3/LK7" for collective 7 of group 3 in
// verification 2. Load cases and actions have no owning verification and get no NW part: load case
// 7 of action 3 is "E3/L7".
int Format_Short_Source_Label(char* buffer, int length, int kind, const void* object) {
    if (!buffer || length < 1 || !object) return 0;
    buffer[0] = 0;
    kind %= 100;
    std::string rest;
    if (kind == 2) {
        const Lastfall* lc = static_cast<const Lastfall*>(object);
        if (imperfection_action(lc->action)) {
            rest = fmt("I%d", imperfection_number(lc));
        } else {
            if (lc->action) rest = fmt("E%d/", lc->action->header.id);
            rest += fmt("L%d", lc->header.id);
        }
    } else if (kind == 5) {
        rest = "Zusammenfassung";
    } else if (kind >= 6 && kind <= 9) {
        // Only the rule's own id is used, even when it is nested; the full path appears in the
        // long label alone.
        rest = fmt("EX%d", static_cast<const Extremierung*>(object)->header.id);
    } else if (kind >= 10 && kind <= 13) {
        const Lastkollektiv* c = static_cast<const Lastkollektiv*>(object);
        if (c->group) rest = fmt("LG%d/", c->group->header.id);
        rest += fmt("LK%d", c->header.id);
    } else if (kind >= 14 && kind <= 17) {
        // Returns early because the verification is its own owner and would otherwise also get the
        // NW prefix.
        return put(buffer, length, fmt("Nachw. %d", static_cast<const Nachweis*>(object)->header.id));
    } else if (kind >= 20 && kind <= 23) {
        rest = fmt("LG%d", static_cast<const Lastkollektivgruppe*>(object)->header.id);
    } else if (kind == 60) {
        const Einwirkung* a = static_cast<const Einwirkung*>(object);
        rest = imperfection_action(a) ? std::string("Imperf.") : fmt("Einw. %d", a->header.id);
    } else {
        return 0;
    }
    std::string label;
    if (const Nachweis* v = owner_of(kind, object)) {
        label = fmt("NW%d", v->header.id);
        if (!rest.empty()) label += "/";
    }
    return put(buffer, length, label + rest);
}
