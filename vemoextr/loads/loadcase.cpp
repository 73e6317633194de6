// The load model: records and kinds, lists and accessors, stream form, walks, look-ups, copy
// and the permanent-load sum.
#include "vemoextr/loads/loadcase.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/loads/loadnchw.h"
#include "qrnalloc.h"
#include "workfile.h"

namespace {

// Stands in where a lookup table has no entry to offer: every code gives a null kind, so records
// built with it carry no kind and no kind data unless the caller hands data in.
LoadModelKind* no_kind(int) {
    return nullptr;
}

const LoadModelOps null_ops = {no_kind, no_kind, no_kind, no_kind};

// Points at a table and is not null: it starts at null_ops, Lastmodell_Set_Ops picks one of two
// static records, and TableGuard skips a null table. The New_ constructors, the readers and the
// copy look their kinds up here, so whatever is current when a record is made decides its kind for
// life.
const LoadModelOps* current_ops = &null_ops; // used by constructors and readers
const LoadModelOps* writer_ops = nullptr;   // used by writers; none: the record's own kind
// A copy by value of the host's table. Because current_ops points at this copy, the record passed
// to Lastmodell_Set_Ops need not live on after the call.
LoadModelOps settable_ops = null_ops;
// When set, its answer replaces the folder's own header type in the kind functions below; the
// answer is read as a folder type, so 30 means an alternative folder.
LastfallKindHook kind_hook = nullptr;

// Installs a table for the lifetime of the guard and puts the previous one back on every exit.
struct TableGuard {
    // The global pointer that is swapped, either current_ops or writer_ops; the guard stores its
    // address so that one type serves both.
    const LoadModelOps** slot;
    const LoadModelOps* saved;
    // A null table leaves the slot as it is, so the _With_Ops style calls then run with whatever
    // table is current. The old value is saved either way, which lets guards nest.
    TableGuard(const LoadModelOps** s, const LoadModelOps* table) : slot(s), saved(*s) {
        if (table) *s = table;
    }
    ~TableGuard() { *slot = saved; }
};

// Selects one of the four lookups of a table. lookup_in and copy_op both branch on it, with the
// element as the fall-through case, so a new value needs a branch in both.
enum Lookup { L_ACTION, L_FOLDER, L_CASE, L_ELEMENT };

// A missing table and a missing entry both give a null kind. A null kind is a normal state for a
// record: it writes code 0, holds no created data and is skipped by free_data.
LoadModelKind* lookup_in(const LoadModelOps* table, Lookup which, int code) {
    if (!table) return nullptr;
    LoadModelLookup f = which == L_ACTION   ? table->action
                        : which == L_FOLDER ? table->folder
                        : which == L_CASE   ? table->load_case
                                            : table->element;
    return f ? f(code) : nullptr;
}

LoadModelKind* lookup(Lookup which, int code) {
    return lookup_in(current_ops, which, code);
}

// A record without kind counts as code 0, so in the stream and in a copy it cannot be told from a
// record whose kind has code 0.
int kind_code(const LoadModelKind* kind) {
    return kind ? kind->code : 0;
}

// Given data win and the kind's create is then not called. Without given data the kind may make
// its own for the owner, which at that moment has its links and lists but, for actions, folders
// and load cases, a header that is still cleared.
void* attach_data(LoadModelKind* kind, void* given, void* owner) {
    if (given) return given;
    return kind && kind->create ? kind->create(owner) : nullptr;
}

// Data go back through the kind they came with, since only the kind knows their layout. Data whose
// kind is null or has no free function are left untouched here.
void free_data(LoadModelKind* kind, void* data) {
    if (data && kind && kind->free) kind->free(data, kind);
}

// Readers start from records without kind: data that a kind made on creation go again.
template <typename T> void drop_kind(T* record) {
    // The data must go before the kind pointer is cleared, as the kind supplies the function that
    // frees them.
    free_data(record->kind, record->kind_data);
    record->kind = nullptr;
    record->kind_data = nullptr;
}

// The zero fill matters: the Free_ functions run on half-built records when a constructor fails,
// and they tell by null pointers which parts do not exist yet.
template <typename T> T* alloc_record() {
    T* record = static_cast<T*>(QRN_MALLOC(sizeof(T)));
    if (record) std::memset(static_cast<void*>(record), 0, sizeof(T));
    return record;
}

// Relies on the header being the first member of the record. The list searches and sorts use it
// for actions, folders and load cases; elements carry no header and must not be passed through it.
const QRNParamHeader* head(const void* item) {
    return static_cast<const QRNParamHeader*>(item);
}

} // namespace

// ==== records ====

Lastmodell* Lastmodell_New(void) {
    // A model is handed out only together with its list of actions; the sum action starts out null
    // and is made later by Lastmodell_Sum_Permanent.
    Lastmodell* model = alloc_record<Lastmodell>();
    if (!model) return nullptr;
    model->actions = PtrArr_New(0);
    if (!model->actions) {
        QRN_FREE(model);
        return nullptr;
    }
    return model;
}

// The sum action belongs to the model but does not stand in the actions list, so it has to be
// freed on its own. Clearing the pointer allows repeated calls.
void Lastmodell_Clear_Sum(Lastmodell* model) {
    if (!model) return;
    Free_Einwirkung(model->sum_action);
    model->sum_action = nullptr;
}

// Frees the whole tree: each action takes its load cases, folders and kind data with it. The
// records are reached through the list, so they go before the list itself.
void Free_Lastmodell(Lastmodell* model) {
    if (!model) return;
    for (int i = 0; i < PtrArr_Count(model->actions); i++)
        Free_Einwirkung(static_cast<Einwirkung*>(PtrArr_Get(model->actions, i)));
    PtrArr_Delete(model->actions);
    Lastmodell_Clear_Sum(model);
    QRN_FREE(model);
}

// Builds an action that belongs to no model yet. On success the action owns the given data and
// gives them back through its kind; on failure they stay with the caller, while data made by the
// kind's create are freed here.
Einwirkung* New_Einwirkung(int type, int category, int subcategory, int number, int key,
                           const char* name, int code, void* data) {
    Einwirkung* action = alloc_record<Einwirkung>();
    if (!action) return nullptr;
    // Cleared before anything can fail, because Free_Einwirkung destroys the header even when
    // QRNParam_Init was not reached.
    QRNParam_Clear(&action->header);
    // New actions can take folders at once; without this bit Read_Lastfallgruppe would refuse to
    // read one for them. Note that these flags are not header.flags, which holds the record's key.
    action->flags = EINW_FOLDER_SECTION;
    action->category = category;
    action->subcategory = subcategory;
    action->load_cases = PtrArr_New(0);
    action->folders = PtrArr_New(0);
    action->kind = lookup(L_ACTION, code);
    action->kind_data = attach_data(action->kind, data, action);
    if (!action->load_cases || !action->folders ||
        !QRNParam_Init(type, number, key, name, &action->header)) {
        if (action->kind_data == data) action->kind_data = nullptr; // the caller keeps its data
        Free_Einwirkung(action);
        return nullptr;
    }
    return action;
}

// Owns downwards only: load cases, folders, kind data and header. Through Free_Lastfall this
// function calls itself again for linked actions, so a linked action must not lead back to the
// action that holds it.
void Free_Einwirkung(Einwirkung* action) {
    if (!action) return;
    for (int i = 0; i < PtrArr_Count(action->load_cases); i++)
        Free_Lastfall(static_cast<Lastfall*>(PtrArr_Get(action->load_cases, i)));
    PtrArr_Delete(action->load_cases);
    for (int i = 0; i < PtrArr_Count(action->folders); i++)
        Free_Lastfallgruppe(static_cast<Lastfallgruppe*>(PtrArr_Get(action->folders, i)));
    PtrArr_Delete(action->folders);
    free_data(action->kind, action->kind_data);
    QRNParam_Destroy(&action->header);
    QRN_FREE(action);
}

// The action and parent are stored as plain back pointers; nothing is entered in the action's
// folder list. Einwirkung_New_Lastfallgruppe does both steps. Given data follow the same rule as
// in New_Einwirkung.
Lastfallgruppe* New_Lastfallgruppe(int type, int attribute, int number, int key, const char* name,
                                   int code, void* data, Einwirkung* action,
                                   Lastfallgruppe* parent) {
    Lastfallgruppe* folder = alloc_record<Lastfallgruppe>();
    if (!folder) return nullptr;
    QRNParam_Clear(&folder->header);
    folder->attribute = attribute;
    folder->action = action;
    folder->parent = parent;
    folder->kind = lookup(L_FOLDER, code);
    folder->kind_data = attach_data(folder->kind, data, folder);
    if (!QRNParam_Init(type, number, key, name, &folder->header)) {
        if (folder->kind_data == data) folder->kind_data = nullptr;
        Free_Lastfallgruppe(folder);
        return nullptr;
    }
    return folder;
}

// Load cases and child folders that point at this folder are not touched. Unless the whole action
// is going, unlink_folder has to run first.
void Free_Lastfallgruppe(Lastfallgruppe* folder) {
    if (!folder) return;
    QRNParam_Destroy(&folder->header);
    free_data(folder->kind, folder->kind_data);
    QRN_FREE(folder);
}

// Like the folder constructor this sets the links to action and folder without entering the load
// case in any list. The kind data are attached before the header is initialised, so create cannot
// rely on number, key or name.
Lastfall* New_Lastfall(int type, int number, int key, const char* name, int code, void* data,
                       Einwirkung* action, Lastfallgruppe* folder) {
    Lastfall* load_case = alloc_record<Lastfall>();
    if (!load_case) return nullptr;
    QRNParam_Clear(&load_case->header);
    load_case->action = action;
    load_case->folder = folder;
    load_case->elements = PtrArr_New(0);
    load_case->kind = lookup(L_CASE, code);
    load_case->kind_data = attach_data(load_case->kind, data, load_case);
    if (!load_case->elements || !QRNParam_Init(type, number, key, name, &load_case->header)) {
        if (load_case->kind_data == data) load_case->kind_data = nullptr;
        Free_Lastfall(load_case);
        return nullptr;
    }
    return load_case;
}

// Frees what the load case owns: the linked action, the elements, the value block, the header and
// the kind data. The action and the folder it points to belong to others and stay.
void Free_Lastfall(Lastfall* load_case) {
    if (!load_case) return;
    Free_Einwirkung(load_case->linked_action);
    for (int i = 0; i < PtrArr_Count(load_case->elements); i++)
        Free_Lastfallelement(static_cast<Lastfallelement*>(PtrArr_Get(load_case->elements, i)));
    QRNParam_Destroy(&load_case->header);
    PtrArr_Delete(load_case->elements);
    // The value block is a separate allocation: first its contents are released, then the block
    // itself. The pointer is null for load cases without values.
    if (load_case->values) {
        QRNValues_Free(load_case->values);
        QRN_FREE(load_case->values);
    }
    free_data(load_case->kind, load_case->kind_data);
    QRN_FREE(load_case);
}

// Elements have no header to initialise, so only the allocation can fail. The owner is just noted;
// Lastfall_New_Element also enters the element in the owner's list.
Lastfallelement* New_Lastfallelement(int code, void* data, Lastfall* owner) {
    Lastfallelement* element = alloc_record<Lastfallelement>();
    if (!element) return nullptr;
    element->owner = owner;
    element->kind = lookup(L_ELEMENT, code);
    element->kind_data = attach_data(element->kind, data, element);
    return element;
}

void Free_Lastfallelement(Lastfallelement* element) {
    if (!element) return;
    free_data(element->kind, element->kind_data);
    QRN_FREE(element);
}

// Replaces mode and values together and stores a copy, so the caller keeps its own block. The old
// block is freed before the new one is copied, so the values passed in must not be the load case's
// own. On answer 0 the mode is already the new one and the values are null; with mode 2,
// Write_Lastfall refuses such a load case.
int Lastfall_Set_Values(Lastfall* load_case, int mode, const QRNValueBlock* values) {
    if (!load_case) return 1;
    load_case->value_mode = mode;
    if (load_case->values) {
        QRNValues_Free(load_case->values);
        QRN_FREE(load_case->values);
        // Cleared at once because the next steps may return early, with no values given or with a
        // failed copy.
        load_case->values = nullptr;
    }
    if (!values) return 1;
    QRNValueBlock* copy = static_cast<QRNValueBlock*>(QRN_MALLOC(sizeof(QRNValueBlock)));
    if (!copy) return 0;
    QRNValues_Init(copy);
    if (!QRNValues_Copy(copy, values)) {
        QRNValues_Free(copy);
        QRN_FREE(copy);
        return 0;
    }
    load_case->values = copy;
    return 1;
}

// Gives the record set through Lastmodell_Set_Ops, even while a TableGuard has put another table
// in current_ops. After a call with null it holds the return-none lookups.
void Lastmodell_Get_Ops(LoadModelOps* out) {
    if (out) *out = settable_ops;
}

// The settable record also becomes the current table, so that a host's kinds reach every
// constructor; without a table the constant return-none lookups are current again.
void Lastmodell_Set_Ops(const LoadModelOps* table) {
    settable_ops = table ? *table : null_ops;
    current_ops = table ? &settable_ops : &null_ops;
}

// Hands back the hook that was there, so that a caller can set its own for a while and then
// restore the former one.
LastfallKindHook Set_Lastfall_Kind_Hook(LastfallKindHook hook) {
    LastfallKindHook previous = kind_hook;
    kind_hook = hook;
    return previous;
}

LastfallKindHook Get_Lastfall_Kind_Hook(void) {
    return kind_hook;
}

namespace {
// Folder types to kind codes: split folders stand for their linked action (0), alternative
// folders are enveloped (56), everything else adds (1).
int folder_code(int folder_type) {
    return folder_type == 0 ? 0 : folder_type == 30 ? 56 : 1;
}
} // namespace

// A folder overrules the load case's own type. A load case of type 98 without folder gives 98; the
// same load case in a folder of type 30 gives 56, in one of type 0 gives 0, and in one of type 12
// gives 1.
int Lastfall_Kind_Code(const Lastfall* load_case) {
    if (!load_case) return 1;
    if (!load_case->folder) return load_case->header.type;
    return folder_code(load_case->folder->header.type);
}

// The verification for the hook is taken from the row through its owner's owner and may be null.
// The hook is asked about folders only: a load case without folder keeps its own type, and without
// a hook the folder's stored type decides.
int Lastfall_Get_Kind(const Lastfall* load_case, const ExtremierungRow* row) {
    if (!load_case) return 1;
    if (!kind_hook) return Lastfall_Kind_Code(load_case);
    if (!load_case->folder) return load_case->header.type;
    Nachweis* verification = row && row->owner ? row->owner->owner : nullptr;
    return kind_hook(load_case->folder, verification) == 30 ? 56 : 1;
}

// Answers in folder types, not in the kind codes of Lastfall_Kind_Code: an alternative folder
// gives 30 here, where the load case in it gives 56. A hook's answer is passed on unchanged.
int Lastfallgruppe_Get_Kind(Lastfallgruppe* folder, Nachweis* verification) {
    if (!folder) return 1;
    if (kind_hook) return kind_hook(folder, verification);
    return folder->header.type == 30 ? 30 : 1;
}

// Looks at the parent and not at the folder itself; a top-level folder gives 1. No row is at hand
// here, so the hook gets a null verification.
int Lastfallgruppe_Parent_Kind(const Lastfallgruppe* folder) {
    if (!folder || !folder->parent) return 1;
    if (kind_hook) return folder_code(kind_hook(folder->parent, nullptr));
    return folder->parent->header.type == 30 ? 56 : 1;
}

int Lastfall_Rebuild_Linked_Action(Lastfall* load_case) {
    if (!load_case) return 0;
    Free_Einwirkung(load_case->linked_action);
    // Cleared before the kind is called, so that it cannot meet the freed action, and so that the
    // early returns below leave a load case without linked action.
    load_case->linked_action = nullptr;
    if (load_case->folder ? load_case->folder->header.type != 0 : load_case->header.type != 0)
        return 1;
    // A type other than 0, or a kind without extra, counts as done: the answer is 1 although no
    // linked action exists. Otherwise the answer is the one the kind gives.
    if (!load_case->kind || !load_case->kind->extra) return 1;
    return load_case->kind->extra(load_case, nullptr);
}

// ==== generic lists ====

int List_Append(PtrArr* list, void* item) {
    // Reads the slot back instead of trusting the insertion, so 1 means that the item really
    // stands at the end. Callers depend on this: on 0 the item still belongs to them and they free
    // it.
    if (!list || !item) return 0;
    int n = PtrArr_Count(list);
    PtrArr_Insert(list, n, item);
    return PtrArr_Get(list, n) == item ? 1 : 0;
}

// Takes the entry out without freeing it; the caller then owns the record. A position outside the
// list gives null, which the Free_ functions accept.
void* List_Remove(PtrArr* list, int position) {
    if (!list || position < 0 || position >= PtrArr_Count(list)) return nullptr;
    return PtrArr_Remove(list, position);
}

int List_Count(const PtrArr* list) {
    return list ? PtrArr_Count(list) : 0;
}

// Compares addresses; the id in the header plays no part. A null item would match the first empty
// slot, so callers that go on to delete have to rule null out themselves.
int List_Index_Of_Id(const PtrArr* list, const void* item) {
    for (int i = 0; i < List_Count(list); i++)
        if (PtrArr_Get(list, i) == item) return i;
    return -1;
}

void* List_Get(const PtrArr* list, int position) {
    return list ? PtrArr_Get(list, position) : nullptr;
}

// The number is the header's id. Empty slots are skipped, and with duplicate numbers the first one
// in list order is found.
void* List_Find_By_Id(const PtrArr* list, int number) {
    for (int i = 0; i < List_Count(list); i++) {
        void* item = PtrArr_Get(list, i);
        if (item && head(item)->id == number) return item;
    }
    return nullptr;
}

// The key is kept in the header's flags field: QRNParam_Init takes it after the number, and folder
// references in the stream and in copies are resolved by it. Duplicate keys within one list would
// make those references end at the first match.
void* List_Find_By_Key(const PtrArr* list, int key) {
    for (int i = 0; i < List_Count(list); i++) {
        void* item = PtrArr_Get(list, i);
        if (item && head(item)->flags == key) return item;
    }
    return nullptr;
}

// The comparison is exact, upper and lower case included. Records without a name are passed over,
// and a null name finds nothing.
void* List_Find_By_Name(const PtrArr* list, const char* name) {
    if (!name) return nullptr;
    for (int i = 0; i < List_Count(list); i++) {
        void* item = PtrArr_Get(list, i);
        if (item && head(item)->name && std::strcmp(head(item)->name, name) == 0) return item;
    }
    return nullptr;
}

namespace {
// Null items sort after every record.
int compare_null(const void* a, const void* b, bool* decided) {
    *decided = !a || !b;
    if (!a && !b) return 0;
    return !a ? 1 : !b ? -1 : 0;
}
// Compares instead of subtracting: with 32-bit integers, 2000000000 minus -2000000000 would
// overflow and could turn the order round.
int compare_number(const void* a, const void* b) {
    bool decided;
    int c = compare_null(a, b, &decided);
    if (decided) return c;
    int x = head(a)->id, y = head(b)->id;
    return x < y ? -1 : x > y ? 1 : 0;
}
int compare_key(const void* a, const void* b) {
    bool decided;
    int c = compare_null(a, b, &decided);
    if (decided) return c;
    int x = head(a)->flags, y = head(b)->flags;
    return x < y ? -1 : x > y ? 1 : 0;
}
} // namespace

// The list is sorted in place; the Sort accessors below ignore the answer and return their owner.
PtrArr* List_Sort_By_Id(PtrArr* list) {
    return list ? PtrArr_Sort(list, compare_number) : nullptr;
}

PtrArr* List_Sort_By_Key(PtrArr* list) {
    return list ? PtrArr_Sort(list, compare_key) : nullptr;
}

// A position equal to the count is allowed and appends. For three entries, 0 to 3 are accepted,
// while -1 and 4 give 0 and leave the list as it was.
int List_Insert_At(PtrArr* list, int position, void* item) {
    if (!list || !item || position < 0 || position > PtrArr_Count(list)) return 0;
    return PtrArr_Insert(list, position, item) == item ? 1 : 0;
}

// Exchanges two entries and does not shift those between: in the list A, B, C a move from 0 to 2
// gives C, B, A. Both positions must exist; equal positions change nothing.
int List_Move(PtrArr* list, int a, int b) {
    int n = List_Count(list);
    if (a < 0 || b < 0 || a >= n || b >= n) return 0;
    void* x = PtrArr_Get(list, a);
    list->items[a] = list->items[b];
    list->items[b] = x;
    return 1;
}

// ==== accessor families ====

#define MODEL_LIST(m) ((m) ? (m)->actions : nullptr)
// These macros turn a null owner into a null list, which the List_ functions accept, so the
// accessors need no checks of their own. The argument is evaluated twice and should be a plain
// variable.
#define CASES(a) ((a) ? (a)->load_cases : nullptr)
#define FOLDERS(a) ((a) ? (a)->folders : nullptr)
#define ELEMENTS(l) ((l) ? (l)->elements : nullptr)

// In all accessor families Add and Insert pass ownership to the list when they answer 1, and
// Remove passes it back to the caller.
int Lastmodell_Add_Einwirkung(Lastmodell* m, Einwirkung* a) { return List_Append(MODEL_LIST(m), a); }
// Removes an action from the model, whatever the name suggests, and does not free it: the result
// has to be freed or entered elsewhere.
Einwirkung* List_Remove_Ref(Lastmodell* m, int i) { return static_cast<Einwirkung*>(List_Remove(MODEL_LIST(m), i)); }
int Lastmodell_Get_Einwirkung_Count(const Lastmodell* m) { return List_Count(MODEL_LIST(m)); }
int Lastmodell_Index_Of_Einwirkung(const Lastmodell* m, const Einwirkung* a) { return List_Index_Of_Id(MODEL_LIST(m), a); }
Einwirkung* Lastmodell_Get_Einwirkung(const Lastmodell* m, int i) { return static_cast<Einwirkung*>(List_Get(MODEL_LIST(m), i)); }
int Lastmodell_Insert_Einwirkung(Lastmodell* m, int i, Einwirkung* a) { return List_Insert_At(MODEL_LIST(m), i, a); }
int Lastmodell_Move_Einwirkung(Lastmodell* m, int a, int b) { return List_Move(MODEL_LIST(m), a, b); }
Einwirkung* Lastmodell_Find_Einwirkung(const Lastmodell* m, int n) { return static_cast<Einwirkung*>(List_Find_By_Id(MODEL_LIST(m), n)); }
Einwirkung* Lastmodell_Find_Einwirkung_By_Key(const Lastmodell* m, int k) { return static_cast<Einwirkung*>(List_Find_By_Key(MODEL_LIST(m), k)); }
Einwirkung* Lastmodell_Find_Einwirkung_By_Name(const Lastmodell* m, const char* s) { return static_cast<Einwirkung*>(List_Find_By_Name(MODEL_LIST(m), s)); }
Lastmodell* Lastmodell_Sort_Einwirkungen(Lastmodell* m) { List_Sort_By_Id(MODEL_LIST(m)); return m; }

// The load case's action pointer is not set here. A load case taken from another action keeps
// pointing at the old one until it is changed or Einwirkung_Purge puts it right, and
// Lastmodell_Sum_Permanent goes by that pointer.
int Einwirkung_Add_Lastfall(Einwirkung* a, Lastfall* l) { return List_Append(CASES(a), l); }
Lastfall* Einwirkung_Remove_Lastfall(Einwirkung* a, int i) { return static_cast<Lastfall*>(List_Remove(CASES(a), i)); }
int Einwirkung_Get_Lastfall_Count(const Einwirkung* a) { return List_Count(CASES(a)); }
int Einwirkung_Index_Of_Lastfall(const Einwirkung* a, const Lastfall* l) { return List_Index_Of_Id(CASES(a), l); }
Lastfall* Einwirkung_Get_Lastfall(const Einwirkung* a, int i) { return static_cast<Lastfall*>(List_Get(CASES(a), i)); }
int Einwirkung_Insert_Lastfall(Einwirkung* a, int i, Lastfall* l) { return List_Insert_At(CASES(a), i, l); }
int Einwirkung_Move_Lastfall(Einwirkung* a, int x, int y) { return List_Move(CASES(a), x, y); }
// The plain find for load cases goes by number; for folders the plain find goes by key.
Lastfall* Einwirkung_Find_Lastfall(const Einwirkung* a, int n) { return static_cast<Lastfall*>(List_Find_By_Id(CASES(a), n)); }
Lastfall* Einwirkung_Find_Lastfall_By_Key(const Einwirkung* a, int k) { return static_cast<Lastfall*>(List_Find_By_Key(CASES(a), k)); }
Lastfall* Einwirkung_Find_Lastfall_By_Name(const Einwirkung* a, const char* s) { return static_cast<Lastfall*>(List_Find_By_Name(CASES(a), s)); }
Einwirkung* Einwirkung_Sort_Lastfaelle(Einwirkung* a) { List_Sort_By_Id(CASES(a)); return a; }

int Einwirkung_Add_Lastfallgruppe(Einwirkung* a, Lastfallgruppe* f) { return List_Append(FOLDERS(a), f); }
Lastfallgruppe* Einwirkung_Remove_Lastfallgruppe(Einwirkung* a, int i) { return static_cast<Lastfallgruppe*>(List_Remove(FOLDERS(a), i)); }
int Einwirkung_Get_Lastfallgruppe_Count(const Einwirkung* a) { return List_Count(FOLDERS(a)); }
int Einwirkung_Index_Of_Lastfallgruppe(const Einwirkung* a, const Lastfallgruppe* f) { return List_Index_Of_Id(FOLDERS(a), f); }
Lastfallgruppe* Einwirkung_Get_Lastfallgruppe(const Einwirkung* a, int i) { return static_cast<Lastfallgruppe*>(List_Get(FOLDERS(a), i)); }
Lastfallgruppe* Einwirkung_Get_Lastfallgruppe_By_Index(const Einwirkung* a, int i) { return Einwirkung_Get_Lastfallgruppe(a, i); }
int Einwirkung_Insert_Lastfallgruppe(Einwirkung* a, int i, Lastfallgruppe* f) { return List_Insert_At(FOLDERS(a), i, f); }
int Einwirkung_Move_Lastfallgruppe(Einwirkung* a, int x, int y) { return List_Move(FOLDERS(a), x, y); }
Lastfallgruppe* Einwirkung_Find_Lastfallgruppe_By_Number(const Einwirkung* a, int n) { return static_cast<Lastfallgruppe*>(List_Find_By_Id(FOLDERS(a), n)); }
// Searches by key, unlike Einwirkung_Find_Lastfall; for the number there is the _By_Number form.
// The readers and the copy use this one to turn parent and folder keys into pointers.
Lastfallgruppe* Einwirkung_Find_Lastfallgruppe(const Einwirkung* a, int k) { return static_cast<Lastfallgruppe*>(List_Find_By_Key(FOLDERS(a), k)); }
Lastfallgruppe* Einwirkung_Find_Lastfallgruppe_By_Name(const Einwirkung* a, const char* s) { return static_cast<Lastfallgruppe*>(List_Find_By_Name(FOLDERS(a), s)); }
Einwirkung* Einwirkung_Sort_Lastfallgruppen(Einwirkung* a) { List_Sort_By_Id(FOLDERS(a)); return a; }

// The Sublist_ functions work on the elements of a load case. There is no find by number, key or
// name and no sort, because elements have no header; they are told apart by address.
int Sublist_Append(Lastfall* l, Lastfallelement* e) { return List_Append(ELEMENTS(l), e); }
Lastfallelement* Sublist_Remove(Lastfall* l, int i) { return static_cast<Lastfallelement*>(List_Remove(ELEMENTS(l), i)); }
int Sublist_Count(const Lastfall* l) { return List_Count(ELEMENTS(l)); }
int Sublist_Index_Of_Id(const Lastfall* l, const Lastfallelement* e) { return List_Index_Of_Id(ELEMENTS(l), e); }
Lastfallelement* Sublist_Get(const Lastfall* l, int i) { return static_cast<Lastfallelement*>(List_Get(ELEMENTS(l), i)); }
int Sublist_Insert_At(Lastfall* l, int i, Lastfallelement* e) { return List_Insert_At(ELEMENTS(l), i, e); }
int Sublist_Move(Lastfall* l, int x, int y) { return List_Move(ELEMENTS(l), x, y); }

// Makes the action and enters it in the model in one step, so a result other than null already
// belongs to the model and must not be freed by the caller. The list is checked first, so that
// nothing is built when there is no place for it.
Einwirkung* Lastmodell_New_Einwirkung(Lastmodell* model, int type, int category, int subcategory,
                                      int number, int key, const char* name, int code,
                                      void* data) {
    if (!model || !model->actions) return nullptr;
    Einwirkung* action = New_Einwirkung(type, category, subcategory, number, key, name, code, data);
    if (action && !Lastmodell_Add_Einwirkung(model, action)) {
        Free_Einwirkung(action);
        return nullptr;
    }
    return action;
}

// The folder gets this action as its owner along with the list entry, which keeps both directions
// consistent. The parent is taken as given; copy_action passes null and links the parents in a
// second pass.
Lastfallgruppe* Einwirkung_New_Lastfallgruppe(Einwirkung* action, int type, int attribute,
                                              int number, int key, const char* name, int code,
                                              void* data, Lastfallgruppe* parent) {
    if (!action || !action->folders) return nullptr;
    Lastfallgruppe* folder =
        New_Lastfallgruppe(type, attribute, number, key, name, code, data, action, parent);
    if (folder && !Einwirkung_Add_Lastfallgruppe(action, folder)) {
        Free_Lastfallgruppe(folder);
        return nullptr;
    }
    return folder;
}

// The load case is listed in the action even when it lies in a folder: folders hold no list of
// their own, and membership is just the load case's folder pointer.
Lastfall* Einwirkung_New_Lastfall(Einwirkung* action, int type, int number, int key,
                                  const char* name, int code, void* data,
                                  Lastfallgruppe* folder) {
    if (!action || !action->load_cases) return nullptr;
    Lastfall* load_case = New_Lastfall(type, number, key, name, code, data, action, folder);
    if (load_case && !Einwirkung_Add_Lastfall(action, load_case)) {
        Free_Lastfall(load_case);
        return nullptr;
    }
    return load_case;
}

Lastfallelement* Lastfall_New_Element(Lastfall* load_case, int code, void* data) {
    if (!load_case || !load_case->elements) return nullptr;
    Lastfallelement* element = New_Lastfallelement(code, data, load_case);
    if (element && !Sublist_Append(load_case, element)) {
        Free_Lastfallelement(element);
        return nullptr;
    }
    return element;
}

// From here on come plain pass-throughs to the header and value-block functions. The one for
// reading values fixes the last argument at 0, whereas Read_Lastfall calls the underlying function
// itself with 1.
int Lastmodell_Param_Clear(QRNParamHeader* h) { return QRNParam_Clear(h); }
int Lastmodell_Param_Init(int type, int number, int key, const char* name, QRNParamHeader* h) { return QRNParam_Init(type, number, key, name, h); }
int Lastmodell_Param_Destroy(QRNParamHeader* h) { return QRNParam_Destroy(h); }
int Lastmodell_Param_Read(FILE* s, QRNParamHeader* h) { return QRNParam_Read(s, h); }
int Lastmodell_Param_Write(FILE* s, const QRNParamHeader* h) { return QRNParam_Write(s, h); }
int Lastmodell_Param_Set_Text(char* text, QRNParamHeader* h) { return QRNParam_Set_Text(text, h); }
int Lastmodell_Values_Init(QRNValueBlock* b) { return QRNValues_Init(b); }
int Lastmodell_Values_Resize(QRNValueBlock* b, int ni, int nr, int ns) { return QRNValues_Resize(b, ni, nr, ns); }
int Lastmodell_Values_Free(QRNValueBlock* b) { return QRNValues_Free(b); }
int Lastmodell_Values_Read(FILE* s, int ni, int nr, int ns, QRNValueBlock* b) { return QRNValues_Read_Selected(s, ni, nr, ns, b, 0); }
int Lastmodell_Values_Write(FILE* s, const QRNValueBlock* b) { return QRNValues_Write(s, b); }
int Lastmodell_Values_Any_Set(const QRNValueBlock* b) { return QRNValues_Any_Set(b); }
int Lastmodell_Values_Copy(QRNValueBlock* t, const QRNValueBlock* s) { return QRNValues_Copy(t, s); }
int Lastmodell_Values_Get(const QRNValueBlock* block, int* ints, const int* int_defaults,
                          int int_count, double* reals, const double* real_defaults,
                          int real_count, char** strs, char* const* str_defaults, int str_count) {
    return QRNValues_Get(block, ints, int_defaults, int_count, reals, real_defaults, real_count,
                         strs, str_defaults, str_count);
}
// Keeps the lowest four bits of the header type: type 30 (hex 1E) gives 14, type 56 (hex 38) gives
// 8. The record must begin with a header, so an element cannot be passed.
int Lastmodell_Type_Low_Bits(const void* record) {
    return record ? head(record)->type & 0xF : 0;
}

// ==== stream form ====

namespace {

// The kind a writer uses: the record's own, or the one the writer table gives for its code.
LoadModelKind* writer_kind(LoadModelKind* own, Lookup which) {
    // With a writer table the record's code is looked up there, and the kind found writes the
    // record's existing data, so it must understand their layout. A code the table does not know
    // gives a null kind: code 0 is then written and no data follow.
    if (!writer_ops) return own;
    return lookup_in(writer_ops, which, kind_code(own));
}

// No kind, or a kind without write, is not an error; such a record simply has no data in the
// stream.
bool write_kind_data(FILE* stream, LoadModelKind* kind, void* data) {
    if (!kind || !kind->write) return true;
    return kind->write(stream, data, kind) != 0;
}

// Output is buffered, so a failure may show only after a later call; the stream's error state is
// therefore tested along with the print result.
bool ok(FILE* stream, int printed) {
    return printed >= 0 && !std::ferror(stream);
}

} // namespace

// The code goes first because the reader has to find the kind before it can have the data read.
int Write_Lastfallelement(FILE* stream, const Lastfallelement* element) {
    if (!stream || !element) return 0;
    LoadModelKind* kind = writer_kind(element->kind, L_ELEMENT);
    if (!ok(stream, std::fprintf(stream, "%d\n", kind_code(kind)))) return 0;
    return write_kind_data(stream, kind, element->kind_data) ? 1 : 0;
}

int Write_Lastfallgruppe(FILE* stream, const Lastfallgruppe* folder) {
    if (!stream || !folder) return 0;
    if (!QRNParam_Write(stream, &folder->header)) return 0;
    // Links are written as keys. The readers take a negative key as no parent, so a parent whose
    // own key is negative would be lost.
    int parent_key = folder->parent ? folder->parent->header.flags : -1;
    LoadModelKind* kind = writer_kind(folder->kind, L_FOLDER);
    if (!ok(stream, std::fprintf(stream, "%d\n%d %d\n", parent_key, kind_code(kind),
                                 folder->attribute)))
        return 0;
    return write_kind_data(stream, kind, folder->kind_data) ? 1 : 0;
}

int Write_Lastfall(FILE* stream, const Lastfall* load_case) {
    if (!stream || !load_case) return 0;
    int mode = load_case->value_mode;
    // Checked before the first output: a load case with an unknown mode, or with mode 2 and no
    // values, writes nothing of itself and makes the whole write fail.
    if (mode < 0 || mode > 2 || (mode == 2 && !load_case->values)) return 0;
    if (!QRNParam_Write(stream, &load_case->header)) return 0;
    // Read_Lastfall expects this key only when the action announces a folder section, which
    // Write_Einwirkung makes sure of.
    int folder_key = load_case->folder ? load_case->folder->header.flags : -1;
    LoadModelKind* kind = writer_kind(load_case->kind, L_CASE);
    // Mode 0 is left out of the line: kind code 5 with mode 0 gives a line with 5 alone, with mode
    // 2 it gives 5 2.
    int printed = mode ? std::fprintf(stream, "%d\n%d %d\n", folder_key, kind_code(kind), mode)
                       : std::fprintf(stream, "%d\n%d\n", folder_key, kind_code(kind));
    if (!ok(stream, printed)) return 0;
    if (!write_kind_data(stream, kind, load_case->kind_data)) return 0;
    if (mode == 2 && !QRNValues_Write(stream, load_case->values)) return 0;
    int n = Sublist_Count(load_case);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Lastfallelement(stream, Sublist_Get(load_case, i))) return 0;
    return 1;
}

int Write_Einwirkung(FILE* stream, const Einwirkung* action) {
    if (!stream || !action) return 0;
    if (!QRNParam_Write(stream, &action->header)) return 0;
    LoadModelKind* kind = writer_kind(action->kind, L_ACTION);
    int category = action->category;
    // Categories and subcategories below 1 are replaced in the output only; the record stays as it
    // is. An unset category becomes 1 for a type 0 action and 2 for any other, the same defaults
    // the reader uses when these values are absent.
    if (category < 1) category = action->header.type == 0 ? 1 : 2;
    int subcategory = action->subcategory < 1 ? 1 : action->subcategory;
    // The folder section is always written, so the flags announce it: a stream whose flags
    // lacked bit 0 would make the reader take the folder count for the load-case count.
    if (!ok(stream, std::fprintf(stream, "%d %d %d %d %d\n", kind_code(kind), category,
                                 subcategory, action->flags | EINW_FOLDER_SECTION,
                                 action->duration)))
        return 0;
    if (!write_kind_data(stream, kind, action->kind_data)) return 0;
    // Folders come before the load cases, as the reader resolves a load case's folder key as soon
    // as it meets it.
    int n = Einwirkung_Get_Lastfallgruppe_Count(action);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Lastfallgruppe(stream, Einwirkung_Get_Lastfallgruppe(action, i))) return 0;
    n = Einwirkung_Get_Lastfall_Count(action);
    // The count includes empty slots, but Write_Lastfall answers 0 for a null record. A list with
    // an empty slot therefore cannot be written; Lastmodell_Purge removes such slots from the
    // actions and load cases.
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Lastfall(stream, Einwirkung_Get_Lastfall(action, i))) return 0;
    return 1;
}

// Writes the model's own actions; the sum action is not part of the output and has to be made
// again with Lastmodell_Sum_Permanent after reading.
int Write_Lastmodell_Current(FILE* stream, const Lastmodell* model) {
    if (!stream || !model) return 0;
    int n = Lastmodell_Get_Einwirkung_Count(model);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Einwirkung(stream, Lastmodell_Get_Einwirkung(model, i))) return 0;
    return 1;
}

// The table holds for this call only and the guard takes it away on failure too. With a null table
// the writer table already in force stays, by default none, and each record then writes with its
// own kind.
int Write_Lastmodell(FILE* stream, const Lastmodell* model, const LoadModelOps* table) {
    TableGuard guard(&writer_ops, table);
    return Write_Lastmodell_Current(stream, model);
}

Lastfallelement* Read_Lastfallelement(FILE* stream, Lastfall* owner) {
    if (!stream) return nullptr;
    int code;
    if (std::fscanf(stream, " %d", &code) != 1) return nullptr;
    Lastfallelement* element = New_Lastfallelement(code, nullptr, owner);
    if (!element) return nullptr;
    // Data made by create are replaced by what the kind reads.
    if (element->kind && element->kind->read) {
        free_data(element->kind, element->kind_data);
        // A null from the kind's read does not fail the element; it stays in the load case without
        // data until Lastfall_Purge_Elements drops it.
        element->kind_data = element->kind->read(stream, element);
    }
    return element;
}

namespace {

// Creates a record with no kind, then looks the kind of the read code up and lets it read.
template <typename T> void read_kind(FILE* stream, T* record, Lookup which, int code) {
    // Overwrites kind and data without freeing, so drop_kind must have run on the record. The
    // kind's create is not called here: a kind without read leaves the data null.
    record->kind = lookup(which, code);
    if (record->kind && record->kind->read) record->kind_data = record->kind->read(stream, record);
}

// Reads header, parent key and kind line of a folder; the parent is resolved by the caller.
Lastfallgruppe* read_folder_body(FILE* stream, Einwirkung* action, int* parent_key) {
    // The constructor looks code 0 up and may attach data for it, which is why drop_kind follows
    // before the real code is known.
    Lastfallgruppe* folder = New_Lastfallgruppe(0, 0, 0, 0, nullptr, 0, nullptr, action, nullptr);
    if (!folder) return nullptr;
    drop_kind(folder);
    int code, attribute;
    if (!QRNParam_Read(stream, &folder->header) || std::fscanf(stream, " %d", parent_key) != 1 ||
        std::fscanf(stream, " %d%d", &code, &attribute) != 2) {
        Free_Lastfallgruppe(folder);
        return nullptr;
    }
    folder->attribute = attribute;
    read_kind(stream, folder, L_FOLDER, code);
    return folder;
}

} // namespace

Lastfallgruppe* Read_Lastfallgruppe(FILE* stream, Einwirkung* action) {
    if (!stream) return nullptr;
    // An action without the folder bit has no folders in its stream form, so nothing is read. A
    // null action is accepted, but then a folder that names a parent fails.
    if (action && !(action->flags & EINW_FOLDER_SECTION)) return nullptr;
    int parent_key = -1;
    Lastfallgruppe* folder = read_folder_body(stream, action, &parent_key);
    if (!folder) return nullptr;
    // The parent must already stand in the action's list, since a single folder is read without
    // those that follow. The new folder itself is not entered; that is left to the caller.
    if (parent_key >= 0) {
        folder->parent = Einwirkung_Find_Lastfallgruppe(action, parent_key);
        if (!folder->parent) {
            Free_Lastfallgruppe(folder);
            return nullptr;
        }
    }
    return folder;
}

Lastfall* Read_Lastfall(FILE* stream, Einwirkung* action) {
    if (!stream) return nullptr;
    Lastfall* load_case = New_Lastfall(0, 0, 0, nullptr, 0, nullptr, action, nullptr);
    if (!load_case) return nullptr;
    drop_kind(load_case);
    // Frees everything read so far, including the elements already entered and the value block, so
    // a failed read leaves no partial load case behind.
    auto fail = [&]() -> Lastfall* {
        Free_Lastfall(load_case);
        return nullptr;
    };
    if (!QRNParam_Read(stream, &load_case->header)) return fail();
    // The folder key is in the stream only if the action has a folder section. Reading it
    // regardless would take the kind code for a key and shift everything after it.
    if (action && (action->flags & EINW_FOLDER_SECTION)) {
        int key;
        if (std::fscanf(stream, " %d", &key) != 1) return fail();
        if (key >= 0) {
            // The action's folders must be complete by now. A key without a folder fails the load
            // case; it is not quietly moved to the top level.
            load_case->folder = Einwirkung_Find_Lastfallgruppe(action, key);
            if (!load_case->folder) return fail();
        }
    }
    int code;
    if (std::fscanf(stream, " %d", &code) != 1) return fail();
    int mode[1];
    if (!Read_Int_Line(stream, mode, 1)) return fail();
    read_kind(stream, load_case, L_CASE, code);
    if (mode[0] < 0 || mode[0] > 2) return fail();
    load_case->value_mode = mode[0];
    if (mode[0] == 2) {
        load_case->values = static_cast<QRNValueBlock*>(QRN_MALLOC(sizeof(QRNValueBlock)));
        if (!load_case->values) return fail();
        // Initialised before reading, because a failed read goes through Free_Lastfall, which
        // releases the contents of the block.
        QRNValues_Init(load_case->values);
        if (!QRNValues_Read_Selected(stream, 0, 0, 0, load_case->values, 1)) return fail();
    }
    int n;
    if (std::fscanf(stream, " %d", &n) != 1) return fail();
    for (int i = 0; i < n; i++) {
        Lastfallelement* element = Read_Lastfallelement(stream, load_case);
        if (!element) return fail();
        // Until the append succeeds the element belongs to no list, so the failure path has to
        // free it separately.
        if (!Sublist_Append(load_case, element)) {
            Free_Lastfallelement(element);
            return fail();
        }
    }
    return load_case;
}

Einwirkung* Read_Einwirkung(FILE* stream) {
    if (!stream) return nullptr;
    Einwirkung* action = New_Einwirkung(0, 0, 0, 0, 0, nullptr, 0, nullptr);
    if (!action) return nullptr;
    drop_kind(action);
    // Takes back the bit set by the constructor. If the four values after the code are absent, the
    // stream has no folder section, and the flags must say so while the load cases are read.
    action->flags = 0;
    auto fail = [&]() -> Einwirkung* {
        Free_Einwirkung(action);
        return nullptr;
    };
    if (!QRNParam_Read(stream, &action->header)) return fail();
    int code;
    if (std::fscanf(stream, " %d", &code) != 1) return fail();
    int v[4];
    if (Read_Int_Line(stream, v, 4)) {
        action->category = v[0];
        action->subcategory = v[1];
        action->flags = v[2];
        action->duration = v[3];
    } else {
        // Needs the header type, so the header has to be read first. The flags stay 0 here, which
        // skips the folder section, and the duration stays 0 from the allocation.
        action->category = action->header.type == 0 ? 1 : 2;
        action->subcategory = 1;
    }
    read_kind(stream, action, L_ACTION, code);
    if (action->flags & EINW_FOLDER_SECTION) {
        int n;
        if (std::fscanf(stream, " %d", &n) != 1) return fail();
        // Remembers each folder that names a parent together with the key. The folders are already
        // owned by the action, so a failure needs no clean-up of this list.
        std::vector<std::pair<Lastfallgruppe*, int>> parents;
        for (int i = 0; i < n; i++) {
            int parent_key = -1;
            Lastfallgruppe* folder = read_folder_body(stream, action, &parent_key);
            if (!folder) return fail();
            if (!Einwirkung_Add_Lastfallgruppe(action, folder)) {
                Free_Lastfallgruppe(folder);
                return fail();
            }
            if (parent_key >= 0) parents.emplace_back(folder, parent_key);
        }
        // Parents are resolved once every folder is there: a parent may follow its child.
        for (auto& [folder, key] : parents) {
            folder->parent = Einwirkung_Find_Lastfallgruppe(action, key);
            // A parent key that matches no folder fails the whole action, just as an unknown
            // folder key fails a load case.
            if (!folder->parent) return fail();
        }
    }
    int n;
    if (std::fscanf(stream, " %d", &n) != 1) return fail();
    for (int i = 0; i < n; i++) {
        Lastfall* load_case = Read_Lastfall(stream, action);
        if (!load_case) return fail();
        if (!Einwirkung_Add_Lastfall(action, load_case)) {
            Free_Lastfall(load_case);
            return fail();
        }
    }
    // In memory an action can take folders in any case. The bit may be set only now, after the
    // load cases: Read_Lastfall tests it to decide whether a folder key stands in the stream.
    action->flags |= EINW_FOLDER_SECTION;
    return action;
}

// All or nothing: the first action that cannot be read discards the model with those read before
// it. A stream with count 0 gives an empty model.
Lastmodell* Read_Lastmodell(FILE* stream) {
    if (!stream) return nullptr;
    int n;
    if (std::fscanf(stream, " %d", &n) != 1) return nullptr;
    Lastmodell* model = Lastmodell_New();
    if (!model) return nullptr;
    for (int i = 0; i < n; i++) {
        Einwirkung* action = Read_Einwirkung(stream);
        if (!action || !Lastmodell_Add_Einwirkung(model, action)) {
            Free_Einwirkung(action);
            Free_Lastmodell(model);
            return nullptr;
        }
    }
    return model;
}

Lastmodell* Read_Lastmodell_With_Ops(FILE* stream, const LoadModelOps* table) {
    // The guard covers the complete read, as constructors and read_kind look the kinds up in
    // current_ops at every level of the tree.
    TableGuard guard(&current_ops, table);
    return Read_Lastmodell(stream);
}

// ==== walks ====

int Lastmodell_For_Each_Einwirkung(Lastmodell* model, Einwirkung_Callback callback, void* user) {
    if (!model || !callback || !model->actions) return 0;
    int result = 0;
    // The callback gets the address of the index and may move the walk. After an answer other than
    // 0 or -1 one is added: if it sets -2, the step makes -1 and the walk ends with the callback's
    // last answer.
    for (int i = 0; i >= 0 && i < PtrArr_Count(model->actions);) {
        Einwirkung* action = Lastmodell_Get_Einwirkung(model, i);
        if (!action) {
            i++;
            continue;
        }
        result = callback(action, &i, user);
        // An answer of 0 stops the walk. The result is 0 as well for a model without actions, so 0
        // alone does not tell the two apart; otherwise the last answer is returned, which may be
        // -1.
        if (result == 0) return 0;
        if (result == -1) {
            // The visited action goes; the one that moves into its place comes next.
            Free_Einwirkung(List_Remove_Ref(model, Lastmodell_Index_Of_Einwirkung(model, action)));
            continue;
        }
        i++;
    }
    return result;
}

namespace {
// The walk over one kind of list of every action (folders or load cases). The position
// (action index, index within the list) is read back after every call.
template <typename T, typename F>
int walk_action_lists(Lastmodell* model, PtrArr* Einwirkung::*list,
                      int (*callback)(T*, int*, void*), void* user, F free_record) {
    if (!model || !callback || !model->actions) return 0;
    int result = 0;
    int pos[2] = {0, 0};
    while (pos[0] >= 0 && pos[0] < PtrArr_Count(model->actions)) {
        Einwirkung* action = Lastmodell_Get_Einwirkung(model, pos[0]);
        // Lets a callback jump to another action: if it sets the position to (2, -1), the step
        // after the call makes (2, 0), the first record of the third action. A negative index that
        // remains is raised to 0.
        if (pos[1] < 0) pos[1] = 0;
        if (!action || !(action->*list) || pos[1] >= PtrArr_Count(action->*list)) {
            pos[0]++;
            pos[1] = 0;
            continue;
        }
        T* record = static_cast<T*>(PtrArr_Get(action->*list, pos[1]));
        if (!record) {
            pos[1]++;
            continue;
        }
        result = callback(record, pos, user);
        if (result == 0) return 0;
        if (result == -1) {
            // Searched anew, because the callback may have changed the position or the list. If it
            // has already taken the record out, the index is -1, the removal gives null, and the
            // free functions accept that.
            int i = List_Index_Of_Id(action->*list, record);
            free_record(action, static_cast<T*>(List_Remove(action->*list, i)));
            // The position is not raised: the record that moved into the gap is next, and raising
            // it would skip that one.
            continue;
        }
        pos[1]++;
    }
    return result;
}

// Gives the load cases and child folders of a folder that goes away the folder's own parent.
void unlink_folder(Einwirkung* action, Lastfallgruppe* folder) {
    if (!action || !folder) return;
    for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++) {
        Lastfall* load_case = Einwirkung_Get_Lastfall(action, i);
        // A top-level folder has a null parent, so its load cases then lie directly under the
        // action. They are relinked and not deleted.
        if (load_case && load_case->folder == folder) load_case->folder = folder->parent;
    }
    for (int i = 0; i < Einwirkung_Get_Lastfallgruppe_Count(action); i++) {
        Lastfallgruppe* child = Einwirkung_Get_Lastfallgruppe(action, i);
        if (child && child->parent == folder) child->parent = folder->parent;
    }
}
} // namespace

int Lastmodell_For_Each_Lastfallgruppe(Lastmodell* model, Lastfallgruppe_Callback callback,
                                       void* user) {
    return walk_action_lists<Lastfallgruppe>(model, &Einwirkung::folders, callback, user,
                                             [](Einwirkung* action, Lastfallgruppe* folder) {
                                                 // Must come before the free: unlink_folder compares
                                                 // against the folder's address and reads its parent.
                                                 // The folder has already left the list at this
                                                 // point.
                                                 unlink_folder(action, folder);
                                                 Free_Lastfallgruppe(folder);
                                             });
}

int Lastmodell_For_Each_Lastfall(Lastmodell* model, Lastfall_Callback callback, void* user) {
    return walk_action_lists<Lastfall>(model, &Einwirkung::load_cases, callback, user,
                                       [](Einwirkung*, Lastfall* l) { Free_Lastfall(l); });
}

namespace {
// Visits the elements of one load case; false when the walk is to stop.
bool walk_elements(Lastfall* load_case, Element_Callback callback, void* user, int* position,
                   int* result) {
    if (!load_case || !load_case->elements) return true;
    for (int i = 0; i < PtrArr_Count(load_case->elements);) {
        Lastfallelement* element = Sublist_Get(load_case, i);
        if (!element) {
            i++;
            continue;
        }
        *result = callback(element, position, user);
        if (*result == 0) return false;
        if (*result == -1) {
            // Uses the loop's own index without a new search, so the callback must ask for removal
            // by answering -1 and must not change the element list itself. The position it
            // receives is that of the action, not of the element.
            Free_Lastfallelement(Sublist_Remove(load_case, i));
            continue;
        }
        i++;
    }
    return true;
}

bool walk_action_elements(Einwirkung* action, Element_Callback callback, void* user, int flags,
                          int* position, int* result) {
    for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++) {
        Lastfall* load_case = Einwirkung_Get_Lastfall(action, i);
        if (!load_case) continue;
        // Bit 2 visits the elements of the linked action in place of the load case's own; bit 1
        // adds the own ones after them. So 0 gives the own elements, 2 the linked ones and 3 both.
        // A load case without linked action gives its own whatever the bits. Linked actions inside
        // a linked action are not followed.
        if ((flags & 2) && load_case->linked_action) {
            Einwirkung* linked = load_case->linked_action;
            for (int k = 0; k < Einwirkung_Get_Lastfall_Count(linked); k++)
                if (!walk_elements(Einwirkung_Get_Lastfall(linked, k), callback, user, position,
                                   result))
                    return false;
            if (!(flags & 1)) continue;
        }
        if (!walk_elements(load_case, callback, user, position, result)) return false;
    }
    return true;
}
} // namespace

int Lastmodell_For_Each_Element(Lastmodell* model, Element_Callback callback, void* user,
                                int flags) {
    if (!model || !callback || !model->actions) return 0;
    int result = 0;
    // Callbacks see position -1 while the elements of the sum action are visited, and the index of
    // the action afterwards.
    int position = -1;
    bool skip_permanent = false;
    // Bit 8 visits the sum action first and then leaves out the type 0 actions it stands for, so
    // that their loads are not met twice; bit 4 asks for them all the same. With 8 and no sum
    // action present, all actions are walked.
    if ((flags & 8) && model->sum_action) {
        if (!walk_action_elements(model->sum_action, callback, user, flags, &position, &result))
            return 0;
        skip_permanent = !(flags & 4);
    }
    for (position = 0; position < PtrArr_Count(model->actions); position++) {
        Einwirkung* action = Lastmodell_Get_Einwirkung(model, position);
        if (!action || (skip_permanent && action->header.type == 0)) continue;
        if (!walk_action_elements(action, callback, user, flags, &position, &result)) return 0;
    }
    return result;
}

namespace {
// What remove_elements goes by. The callers set exactly one of the three: a load case, an action,
// or everything.
struct RemoveElements {
    Lastfall* load_case;
    Einwirkung* action;
    bool all;
};
int remove_elements(Lastfallelement* element, int*, void* user) {
    auto* r = static_cast<RemoveElements*>(user);
    // Tested before the owner, so that removing everything also takes elements that have none. In
    // the two other modes an element without owner stays.
    if (r->all) return -1;
    if (!element->owner) return 1;
    if (r->load_case && element->owner == r->load_case) return -1;
    if (r->action && element->owner->action == r->action) return -1;
    return 1;
}
} // namespace

// The flags are those of Lastmodell_For_Each_Element and decide what can be reached: with bit 2
// but not bit 1, a load case that has a linked action is not walked itself, so its own elements
// stay.
void Lastmodell_Remove_Elements_Of_Lastfall(Lastmodell* model, Lastfall* load_case, int flags) {
    if (!model || !load_case) return;
    RemoveElements r{load_case, nullptr, false};
    Lastmodell_For_Each_Element(model, remove_elements, &r, flags);
}

void Lastmodell_Remove_Elements_Of_Einwirkung(Lastmodell* model, Einwirkung* action, int flags) {
    if (!model || !action) return;
    RemoveElements r{nullptr, action, false};
    Lastmodell_For_Each_Element(model, remove_elements, &r, flags);
}

void Lastmodell_Remove_All_Elements(Lastmodell* model, int flags) {
    if (!model) return;
    RemoveElements r{nullptr, nullptr, true};
    Lastmodell_For_Each_Element(model, remove_elements, &r, flags);
}

namespace {
// Answers -1 at the record sought and 0 at the next call, which ends the walk early. The walk's
// result may thus be 0 or -1 after a removal; whether the record was found is told by done.
int remove_once(void* record, void* user) {
    auto* r = static_cast<RemoveOnce*>(user);
    if (r->done) return 0;
    if (record != r->record) return 1;
    r->done = 1;
    return -1;
}
} // namespace

// One overload for each record type, so that the name can be passed to any of the four walks; the
// callback type of the walk selects the right one.
int Remove_Record_Once(Einwirkung* a, int*, void* user) { return remove_once(a, user); }
int Remove_Record_Once(Lastfallgruppe* f, int*, void* user) { return remove_once(f, user); }
int Remove_Record_Once(Lastfall* l, int*, void* user) { return remove_once(l, user); }
int Remove_Record_Once(Lastfallelement* e, int*, void* user) { return remove_once(e, user); }

// ==== deletion ====

int Lastmodell_Delete_Einwirkung(Lastmodell* model, Einwirkung* action) {
    int i = Lastmodell_Index_Of_Einwirkung(model, action);
    // The null test is needed besides the index: looking up null would find an empty slot in the
    // list and report a deletion that took no action away.
    if (!action || i < 0) return 0;
    Free_Einwirkung(List_Remove_Ref(model, i));
    return 1;
}

// Deletes the folder alone; its contents survive and move up to its parent. The owner is found by
// searching the lists of the model's actions, not through the folder's own action pointer.
int Lastmodell_Delete_Lastfallgruppe(Lastmodell* model, Lastfallgruppe* folder) {
    if (!folder) return 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
        Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
        int i = Einwirkung_Index_Of_Lastfallgruppe(action, folder);
        if (i < 0) continue;
        Einwirkung_Remove_Lastfallgruppe(action, i);
        // Without this its load cases and child folders would point at freed memory.
        unlink_folder(action, folder);
        Free_Lastfallgruppe(folder);
        return 1;
    }
    return 0;
}

// Searches the model's actions by address. Load cases of the sum action or of a linked action are
// not in these lists, so for them the answer is 0 and nothing is freed.
int Lastmodell_Delete_Lastfall(Lastmodell* model, Lastfall* load_case) {
    if (!load_case) return 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
        Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
        int i = Einwirkung_Index_Of_Lastfall(action, load_case);
        if (i < 0) continue;
        Free_Lastfall(Einwirkung_Remove_Lastfall(action, i));
        return 1;
    }
    return 0;
}

// Finds the list through the owner pointer. An element without owner, or one its owner does not
// list, is left alone and not freed.
void Lastfall_Delete_Element(Lastfallelement* element) {
    if (!element || !element->owner) return;
    int i = Sublist_Index_Of_Id(element->owner, element);
    if (i < 0) return;
    Sublist_Remove(element->owner, i);
    Free_Lastfallelement(element);
}

// ==== purging ====

int Lastfall_Purge_Elements(Lastfall* load_case) {
    if (!load_case) return -1;
    for (int i = 0; i < Sublist_Count(load_case);) {
        Lastfallelement* element = Sublist_Get(load_case, i);
        // An element without kind data carries no load and is dropped together with empty slots;
        // Free_Lastfallelement accepts the null of such a slot.
        if (!element || !element->kind_data) {
            Free_Lastfallelement(Sublist_Remove(load_case, i));
            continue;
        }
        // Puts right the back pointer of elements that came from elsewhere;
        // Lastfall_Delete_Element and the removal by load case depend on it.
        element->owner = load_case;
        i++;
    }
    return Sublist_Count(load_case);
}

int Einwirkung_Purge(Einwirkung* action, int flags) {
    if (!action) return -1;
    for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action);) {
        Lastfall* load_case = Einwirkung_Get_Lastfall(action, i);
        if (!load_case) {
            Einwirkung_Remove_Lastfall(action, i);
            continue;
        }
        // The purge stands left of the flag test because it has to run whatever the flags are;
        // they only decide whether an emptied load case goes too. Only elements count: a load case
        // with kind data or values but no elements is empty here.
        if (Lastfall_Purge_Elements(load_case) == 0 && (flags & 2)) {
            Free_Lastfall(Einwirkung_Remove_Lastfall(action, i));
            continue;
        }
        load_case->action = action;
        i++;
    }
    // Sorting by number changes the positions, so indices taken before the purge are no longer
    // valid. The answer is the number of load cases left; -1 marks a null action, which differs
    // from an empty one.
    Einwirkung_Sort_Lastfaelle(action);
    return Einwirkung_Get_Lastfall_Count(action);
}

int Lastmodell_Purge(Lastmodell* model, int flags) {
    if (!model) return -1;
    for (int i = 0; i < Lastmodell_Get_Einwirkung_Count(model);) {
        Einwirkung* action = Lastmodell_Get_Einwirkung(model, i);
        if (!action) {
            List_Remove_Ref(model, i);
            continue;
        }
        // Bit 1 removes actions without load cases, bit 2 is passed on and removes load cases
        // without elements. With 3, an action whose load cases are all empty loses them and then
        // goes itself; with 1 alone those load cases stay and keep the action.
        if (Einwirkung_Purge(action, flags) == 0 && (flags & 1)) {
            Free_Einwirkung(List_Remove_Ref(model, i));
            continue;
        }
        i++;
    }
    Lastmodell_Sort_Einwirkungen(model);
    return Lastmodell_Get_Einwirkung_Count(model);
}

// A callback for Lastmodell_For_Each_Element: elements without kind data answer -1 and are freed
// by the walk, the others let it continue.
int Lastfallelement_Has_Data(Lastfallelement* element, int*, void*) {
    return element && element->kind_data ? 1 : -1;
}

// ==== look-ups and numbering ====

Lastfall* Lastmodell_Find_Lastfall(const Lastmodell* model, int number) {
    // Searches the actions in list order and gives the first match, so a number used in two
    // actions finds the load case of the earlier one.
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++)
        if (Lastfall* l = Einwirkung_Find_Lastfall(Lastmodell_Get_Einwirkung(model, a), number))
            return l;
    return nullptr;
}

Lastfall* Lastmodell_Find_Lastfall_By_Key(const Lastmodell* model, int key) {
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++)
        if (Lastfall* l = Einwirkung_Find_Lastfall_By_Key(Lastmodell_Get_Einwirkung(model, a), key))
            return l;
    return nullptr;
}

int Lastmodell_Get_Lastfall_Count(const Lastmodell* model) {
    int n = 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++)
        n += Einwirkung_Get_Lastfall_Count(Lastmodell_Get_Einwirkung(model, a));
    return n;
}

// Counts through the actions as one sequence. With two actions of 2 and 3 load cases, index 3
// passes the first (3 - 2 = 1) and gives the second load case of the second action. Empty slots
// are counted, as in Lastmodell_Get_Lastfall_Count.
Lastfall* Lastmodell_Get_Lastfall(const Lastmodell* model, int i) {
    if (i < 0) return nullptr;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
        const Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
        int n = Einwirkung_Get_Lastfall_Count(action);
        if (i < n) return Einwirkung_Get_Lastfall(action, i);
        i -= n;
    }
    return nullptr;
}

// The reverse of Lastmodell_Get_Lastfall: in the same example the second load case of the second
// action gives 2 + 1 = 3. The index changes when load cases or actions are inserted, removed or
// sorted.
int Lastmodell_Index_Of_Lastfall(const Lastmodell* model, const Lastfall* load_case) {
    if (!load_case) return -1;
    int base = 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
        const Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
        int i = Einwirkung_Index_Of_Lastfall(action, load_case);
        if (i >= 0) return base + i;
        base += Einwirkung_Get_Lastfall_Count(action);
    }
    return -1;
}

namespace {
// Load cases with internal numbers are left out for numbers and keys alike. The search starts at
// 0, so an empty action gives 0, as does one with negative values only.
int max_over_cases(const Einwirkung* action, bool by_key) {
    int best = 0;
    for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++) {
        const Lastfall* l = Einwirkung_Get_Lastfall(action, i);
        if (!l || Is_Internal_Number(&l->header)) continue;
        int v = by_key ? l->header.flags : l->header.id;
        if (v > best) best = v;
    }
    return best;
}
bool is_imperfection_action(const Einwirkung* a) {
    return a->flags & EINW_IMPERFECTIONS;
}
} // namespace

int Einwirkung_Max_Lastfall_Number(const Einwirkung* action) {
    return max_over_cases(action, false);
}

int Einwirkung_Max_Lastfall_Key(const Einwirkung* action) {
    return max_over_cases(action, true);
}

int Lastmodell_Max_Lastfall_Number(const Lastmodell* model) {
    int best = 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
        int v = Einwirkung_Max_Lastfall_Number(Lastmodell_Get_Einwirkung(model, a));
        if (v > best) best = v;
    }
    return best;
}

int Lastmodell_Max_Lastfall_Key(const Lastmodell* model) {
    int best = 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
        const Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
        // Actions marked as imperfections are passed over with all their load cases, so their keys
        // do not raise the result.
        if (!action || is_imperfection_action(action)) continue;
        int v = Einwirkung_Max_Lastfall_Key(action);
        if (v > best) best = v;
    }
    return best;
}

namespace {
int max_over_actions(const Lastmodell* model, bool by_key) {
    int best = 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
        const Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
        if (!action || is_imperfection_action(action)) continue;
        int v = by_key ? action->header.flags : action->header.id;
        if (v > best) best = v;
    }
    return best;
}
} // namespace

int Lastmodell_Max_Einwirkung_Number(const Lastmodell* model) {
    return max_over_actions(model, false);
}

int Lastmodell_Max_Einwirkung_Key(const Lastmodell* model) {
    return max_over_actions(model, true);
}

// ==== copy ====

namespace {

// Without a copy function the result is null, and the constructor then lets the new kind create
// fresh data. The old data are not shared, since both records would later free them. Old and new
// kind are both passed because the target's table may give another kind for the same code.
void* copy_data(LoadModelCopy op, void* old_data, LoadModelKind* old_kind,
                LoadModelKind* new_kind) {
    return op ? op(old_data, old_kind, new_kind) : nullptr;
}

LoadModelCopy copy_op(const LoadModelCopyOps* ops, Lookup which) {
    if (!ops) return nullptr;
    return which == L_ACTION   ? ops->action
           : which == L_FOLDER ? ops->folder
           : which == L_CASE   ? ops->load_case
                               : ops->element;
}

// Adds to the elements already in the target, which lets copy_action gather those of several
// linked load cases in one copy. Empty slots are dropped.
bool copy_elements_of(const Lastfall* from, Lastfall* to, const LoadModelCopyOps* ops) {
    for (int i = 0; i < Sublist_Count(from); i++) {
        const Lastfallelement* e = Sublist_Get(from, i);
        if (!e) continue;
        int code = kind_code(e->kind);
        void* data =
            copy_data(copy_op(ops, L_ELEMENT), e->kind_data, e->kind, lookup(L_ELEMENT, code));
        if (!Lastfall_New_Element(to, code, data)) return false;
    }
    return true;
}

Einwirkung* copy_action(const Einwirkung* src, const LoadModelCopyOps* ops, int flags) {
    int code = kind_code(src->kind);
    void* data =
        copy_data(copy_op(ops, L_ACTION), src->kind_data, src->kind, lookup(L_ACTION, code));
    Einwirkung* action =
        New_Einwirkung(src->header.type, src->category, src->subcategory, src->header.id,
                       src->header.flags, src->header.name, code, data);
    if (!action) return nullptr;
    // Set after the constructor, which knows neither the duration nor the source's flags and would
    // leave just the folder bit.
    action->flags = src->flags;
    action->duration = src->duration;
    auto fail = [&]() -> Einwirkung* {
        Free_Einwirkung(action);
        return nullptr;
    };
    if (!(flags & LM_COPY_NO_FOLDERS)) {
        for (int i = 0; i < Einwirkung_Get_Lastfallgruppe_Count(src); i++) {
            const Lastfallgruppe* f = Einwirkung_Get_Lastfallgruppe(src, i);
            if (!f) continue;
            int fcode = kind_code(f->kind);
            void* fdata =
                copy_data(copy_op(ops, L_FOLDER), f->kind_data, f->kind, lookup(L_FOLDER, fcode));
            if (!Einwirkung_New_Lastfallgruppe(action, f->header.type, f->attribute, f->header.id,
                                               f->header.flags, f->header.name, fcode, fdata,
                                               nullptr))
                return fail();
        }
        // A second pass, as a parent may stand after its child. It goes by key to the folder in
        // the copy; taking over the source's parent pointer would tie the copy to the other model.
        for (int i = 0; i < Einwirkung_Get_Lastfallgruppe_Count(action); i++) {
            Lastfallgruppe* f = Einwirkung_Get_Lastfallgruppe(action, i);
            const Lastfallgruppe* s = Einwirkung_Find_Lastfallgruppe(src, f->header.flags);
            if (s && s->parent)
                f->parent = Einwirkung_Find_Lastfallgruppe(action, s->parent->header.flags);
        }
    }
    if (flags & LM_COPY_NO_LOAD_CASES) return action;
    for (int i = 0; i < Einwirkung_Get_Lastfall_Count(src); i++) {
        const Lastfall* l = Einwirkung_Get_Lastfall(src, i);
        if (!l || ((flags & LM_COPY_NO_INTERNAL) && Is_Internal_Number(&l->header))) continue;
        int lcode = kind_code(l->kind);
        void* ldata =
            copy_data(copy_op(ops, L_CASE), l->kind_data, l->kind, lookup(L_CASE, lcode));
        // Without copied folders the load cases come out at the top level, so Lastfall_Kind_Code
        // then goes by their own type instead of the folder's.
        Lastfallgruppe* folder = nullptr;
        if (!(flags & LM_COPY_NO_FOLDERS) && l->folder)
            folder = Einwirkung_Find_Lastfallgruppe(action, l->folder->header.flags);
        Lastfall* copy = Einwirkung_New_Lastfall(action, l->header.type, l->header.id,
                                                 l->header.flags, l->header.name, lcode, ldata,
                                                 folder);
        if (!copy) return fail();
        if (!Lastfall_Set_Values(copy, l->value_mode, l->values)) return fail();
        if (flags & LM_COPY_NO_ELEMENTS) continue;
        // The elements of the linked action are placed directly in the copied load case, and the
        // copy gets no linked action of its own. The load case's own elements follow only if the
        // flags ask for them; a load case without linked action gets its own in any case.
        if ((flags & LM_COPY_LINKED_ELEMENTS) && l->linked_action) {
            for (int k = 0; k < Einwirkung_Get_Lastfall_Count(l->linked_action); k++)
                if (!copy_elements_of(Einwirkung_Get_Lastfall(l->linked_action, k), copy, ops))
                    return fail();
            if (!(flags & LM_COPY_OWN_ELEMENTS)) continue;
        }
        if (!copy_elements_of(l, copy, ops)) return fail();
    }
    return action;
}

} // namespace

Lastmodell* Lastmodell_Copy(const Lastmodell* source, const LoadModelOps* table,
                            const LoadModelCopyOps* copy_ops, int flags) {
    TableGuard guard(&current_ops, table);
    Lastmodell* model = Lastmodell_New();
    // A null source gives an empty model and not null; null means that memory ran out or that a
    // part could not be copied.
    if (!model || !source || (flags & LM_COPY_NOTHING)) return model;
    bool skip_permanent = false;
    if ((flags & LM_COPY_SUM) && source->sum_action) {
        model->sum_action = copy_action(source->sum_action, copy_ops, flags);
        if (!model->sum_action) {
            Free_Lastmodell(model);
            return nullptr;
        }
        // The type 0 actions are left out once the sum that stands for them has been copied,
        // unless the flags ask for them. If the source has no sum, they are copied as usual.
        skip_permanent = !(flags & LM_COPY_PERMANENT);
    }
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(source); a++) {
        const Einwirkung* src = Lastmodell_Get_Einwirkung(source, a);
        if (!src || (skip_permanent && src->header.type == 0)) continue;
        if ((flags & LM_COPY_NO_INTERNAL) && is_imperfection_action(src)) continue;
        Einwirkung* action = copy_action(src, copy_ops, flags);
        // Covers both failures: a null action is accepted by Free_Einwirkung, and one that could
        // not be entered is not yet owned by the model.
        if (!action || !Lastmodell_Add_Einwirkung(model, action)) {
            Free_Einwirkung(action);
            Free_Lastmodell(model);
            return nullptr;
        }
    }
    return model;
}

// ==== permanent-load sum ====

int Lastmodell_Sum_Permanent(Lastmodell* model) {
    if (!model) return 0;
    // The former sum goes first, so after a failure the model has no sum at all and not an
    // outdated one.
    Lastmodell_Clear_Sum(model);
    Einwirkung* sum = New_Einwirkung(0, 1, 1, 0, 0, "Summe st\x84ndige Lasten", 0, nullptr);
    // Summe ständige Lasten
    if (!sum) return 0;
    // Hung into the model before it is filled, so that the failure path can remove everything
    // through Lastmodell_Clear_Sum.
    model->sum_action = sum;
    auto fail = [&]() {
        Lastmodell_Clear_Sum(model);
        return 0;
    };
    // The adding itself is done by the extra function of the action kind for code 0. With a table
    // that has none, no sum can be made and the answer is 0.
    if (!sum->kind || !sum->kind->extra) return fail();
    Lastfall* merged = Einwirkung_New_Lastfall(sum, 98, 0, 0, "S", 0, nullptr, nullptr);
    if (!merged) return fail();
    int visited = 0;
    for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
        Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
        for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++) {
            Lastfall* l = Einwirkung_Get_Lastfall(action, i);
            if (!l) continue;
            // Counted before the filter: a model that has load cases but no permanent ones still
            // succeeds, with an empty merged load case. Only a model without any load case fails
            // at the end.
            visited++;
            // Goes by the load case's own action pointer, not by the action being walked, so a
            // load case without that pointer adds nothing.
            if (!l->action || l->action->header.type != 0) continue;
            // Loads go into the merged load case unless their kind forbids plain adding. A load
            // case in a folder of type 30 gets its own target of type 56, one without folder and
            // of type 42 gets a target of type 42, while type 1, or type 42 inside a folder of
            // type 5, goes into the merged one.
            Lastfall* target = merged;
            int type = -1;
            if (l->folder && l->folder->header.type == 30)
                type = 56;
            else if (!l->folder && l->header.type >= 30 && l->header.type <= 56)
                type = l->header.type;
            if (type >= 0) {
                // The separate target keeps number, key, name and kind code, so it can be matched
                // with its source. It gets no folder, as the sum action has none; the type already
                // carries what the folder meant.
                target = New_Lastfall(type, l->header.id, l->header.flags, l->header.name,
                                      kind_code(l->kind), nullptr, sum, nullptr);
                if (!target) return fail();
                if (!Einwirkung_Add_Lastfall(sum, target)) {
                    Free_Lastfall(target);
                    return fail();
                }
            }
            // Takes the load case's own elements one by one; a linked action is not looked at.
            // Here extra gets an element and a target, unlike in Lastfall_Rebuild_Linked_Action,
            // where a load case and null are passed. One element that fails discards the whole
            // sum.
            for (int k = 0; k < Sublist_Count(l); k++)
                if (!sum->kind->extra(Sublist_Get(l, k), target)) return fail();
        }
    }
    if (visited == 0) return fail();
    return 1;
}
