// Verification definitions: records and kinds, accessors and counts, text stream form.
#include "loadnchw.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "chkparam.h"
#include "loadcase.h"
#include "nwgncalc.h"
#include "qrnalloc.h"

namespace {

// Stands in for a set or verification kind while no other table is installed: records then carry
// no kind functions, and their kind data is neither created, read nor written.
NchwKind* no_nchw_kind(int) {
    return nullptr;
}
LkGruppeKind* default_group_kind(int) {
    return Get_Default_Nwgn_Table();
}

const NchwOps builtin_ops = {no_nchw_kind, no_nchw_kind, default_group_kind};
const NchwOps* nchw_ops = &builtin_ops;     // used by constructors and readers
const NchwOps* nchw_writer_ops = nullptr;   // used by writers; none: the record's own kind
// Separate from the two tables above. Set_NchwOps does not touch this record, and
// Save_Nchw_Callbacks and Restore_Nchw_Callbacks do not touch the tables.
NchwCallbacks callbacks = {no_nchw_kind, no_nchw_kind, default_group_kind};

// Replaces one of the table pointers for a scope and puts the old one back on any return path. A
// null table leaves the pointer as it is, so the current table stays in force.
struct OpsGuard {
    const NchwOps** slot;
    const NchwOps* saved;
    OpsGuard(const NchwOps** s, const NchwOps* table) : slot(s), saved(*s) {
        if (table) *s = table;
    }
    ~OpsGuard() { *slot = saved; }
};

// A missing table or a missing function in it yields no kind, the same answer as for an unknown
// type. Callers must therefore test the kind before using it.
NchwKind* set_kind_of(const NchwOps* ops, int type) {
    return ops && ops->set_kind ? ops->set_kind(type) : nullptr;
}
NchwKind* verification_kind_of(const NchwOps* ops, int type) {
    return ops && ops->verification_kind ? ops->verification_kind(type) : nullptr;
}
LkGruppeKind* group_kind_of(const NchwOps* ops, int code) {
    return ops && ops->group_kind ? ops->group_kind(code) : nullptr;
}

template <typename T> T* alloc_record() {
    T* record = static_cast<T*>(QRN_MALLOC(sizeof(T)));
    // The zero fill matters: the Free functions are also called on half-built records and rely on
    // unset lists, kinds and data being null. No constructor runs, so record types must stay plain
    // data.
    if (record) std::memset(static_cast<void*>(record), 0, sizeof(T));
    return record;
}

// Kind data can be released by its own kind alone. Without a kind, or without a free function in
// it, the data is left alone.
void free_nchw_data(NchwKind* kind, void* data) {
    if (data && kind && kind->free) kind->free(data, kind);
}

void free_group_data(LkGruppeKind* kind, void* data) {
    if (data && kind && kind->free) kind->free(data, kind);
}

// Valid because the records passed here begin with their QRNParamHeader. A record type with
// another first member would break the id, activity and option functions that go through this
// cast.
QRNParamHeader* head(void* record) {
    return static_cast<QRNParamHeader*>(record);
}
const QRNParamHeader* head(const void* record) {
    return static_cast<const QRNParamHeader*>(record);
}

// Takes the list entry that is this very record out, searching from the end.
int last_index_of(PtrArr* list, const void* item) {
    // Compares addresses, not numbers, so another record with the same id is not taken for this
    // one.
    for (int i = List_Count(list) - 1; i >= 0; i--)
        if (PtrArr_Get(list, i) == item) return i;
    return -1;
}

} // namespace

// Null brings the built-in table back, unlike in the _With_Ops functions, where null keeps the
// current one. The returned pointer can be passed in again to restore the earlier state. The table
// is not copied, so it must live as long as it is installed.
const NchwOps* Set_NchwOps(const NchwOps* table) {
    const NchwOps* previous = nchw_ops;
    nchw_ops = table ? table : &builtin_ops;
    return previous;
}

// ==== records ====

Nachweisset* New_Nachweisset_Full(int type, int number, int key, const char* name, int set_type,
                                  void* kind_data) {
    Nachweisset* set = alloc_record<Nachweisset>();
    if (!set) return nullptr;
    QRNParam_Clear(&set->header);
    set->set_type = set_type;
    set->verifications = PtrArr_New(0);
    set->kind = set_kind_of(nchw_ops, set_type);
    set->kind_data = kind_data;
    // Remembers who made the kind data. If the construction fails, data from the caller is
    // detached before Free_Nachweisset runs and stays the caller's, while data made here by create
    // is released with the set.
    bool created = false;
    if (!kind_data && set->kind && set->kind->create) {
        set->kind_data = set->kind->create(set);
        created = true;
    }
    if (!set->verifications || !QRNParam_Init(type, number, key, name, &set->header)) {
        if (!created) set->kind_data = nullptr;
        Free_Nachweisset(set);
        return nullptr;
    }
    return set;
}

Nachweisset* New_Nachweisset(void) {
    return New_Nachweisset_Full(0, 0, 0, nullptr, 0, nullptr);
}

// Releases the set with its verifications and everything below them. The actions and load cases
// that rows point to belong to the load model and are not touched.
void Free_Nachweisset(Nachweisset* set) {
    if (!set) return;
    for (int i = 0; i < List_Count(set->verifications); i++)
        Free_Nachweis(static_cast<Nachweis*>(PtrArr_Get(set->verifications, i)));
    PtrArr_Delete(set->verifications);
    free_nchw_data(set->kind, set->kind_data);
    QRNParam_Destroy(&set->header);
    QRN_FREE(set);
}

Nachweis* New_Nachweis(int type, int number, int key, const char* name, int verification_type,
                       void* kind_data) {
    Nachweis* v = alloc_record<Nachweis>();
    if (!v) return nullptr;
    QRNParam_Clear(&v->header);
    v->extremisations = PtrArr_New(0);
    v->collectives = PtrArr_New(0);
    v->groups = PtrArr_New(0);
    v->verification_type = verification_type;
    v->kind = verification_kind_of(nchw_ops, verification_type);
    v->kind_data = kind_data;
    // Same rule as for a set: on failure, kind data passed in by the caller is detached first and
    // survives, and data from create is freed.
    bool created = false;
    if (!kind_data && v->kind && v->kind->create) {
        v->kind_data = v->kind->create(v);
        created = true;
    }
    // New verifications get NCHW_HAS_GROUPS whatever type the caller passes. Write_Nachweis puts a
    // group count in the stream, and the reader looks for that count only when this bit is in the
    // header.
    if (!v->extremisations || !v->collectives || !v->groups ||
        !QRNParam_Init(type | NCHW_HAS_GROUPS, number, key, name, &v->header)) {
        if (!created) v->kind_data = nullptr;
        Free_Nachweis(v);
        return nullptr;
    }
    return v;
}

void Nachweis_Free_Children(Nachweis* v) {
    if (!v) return;
    // Runs from the end, so each removal leaves the indices still to come unchanged. The three
    // lists themselves stay, and the verification can be filled again afterwards.
    for (int i = List_Count(v->extremisations) - 1; i >= 0; i--)
        Free_Extremierung(static_cast<Extremierung*>(List_Remove(v->extremisations, i)));
    for (int i = List_Count(v->collectives) - 1; i >= 0; i--)
        Free_Lastkollektiv(static_cast<Lastkollektiv*>(List_Remove(v->collectives, i)));
    for (int i = List_Count(v->groups) - 1; i >= 0; i--)
        Free_LkGruppe(static_cast<Lastkollektivgruppe*>(List_Remove(v->groups, i)));
}

void Free_Nachweis(Nachweis* v) {
    if (!v) return;
    // The children must go before their lists are deleted, since the lists are the way to reach
    // them.
    Nachweis_Free_Children(v);
    PtrArr_Delete(v->extremisations);
    PtrArr_Delete(v->collectives);
    PtrArr_Delete(v->groups);
    free_nchw_data(v->kind, v->kind_data);
    QRNParam_Destroy(&v->header);
    QRN_FREE(v);
}

Nachweis* Nachweisset_New_Nachweis(Nachweisset* set, int type, int number, int key,
                                   const char* name, int verification_type, void* kind_data) {
    if (!set) return nullptr;
    Nachweis* v = New_Nachweis(type, number, key, name, verification_type, kind_data);
    if (v && !Nachweisset_Add(set, v)) {
        Free_Nachweis(v);
        return nullptr;
    }
    return v;
}

namespace {
// Header, value block of 10 integers and 10 reals, and the row list of a rule or collective.
template <typename T> T* new_rule_like(int type, int number, int key, const char* name) {
    // Shared by Extremierung and Lastkollektiv, which both have header, values and rows. A failure
    // releases the parts one by one, because the template cannot know which Free function belongs
    // to T.
    T* r = alloc_record<T>();
    if (!r) return nullptr;
    QRNParam_Clear(&r->header);
    QRNValues_Init(&r->values);
    r->rows = PtrArr_New(0);
    if (!r->rows || !QRNValues_Resize(&r->values, 10, 10, 0) ||
        !QRNParam_Init(type, number, key, name, &r->header)) {
        PtrArr_Delete(r->rows);
        QRNValues_Free(&r->values);
        QRNParam_Destroy(&r->header);
        QRN_FREE(r);
        return nullptr;
    }
    return r;
}
} // namespace

Extremierung* New_Extremierung(int type, int number, int key, const char* name) {
    Extremierung* rule = new_rule_like<Extremierung>(type, number, key, name);
    if (!rule) return nullptr;
    // Only Extremierung has this second list. Until here the pointer is null from alloc_record,
    // and after a failure Free_Extremierung clears away what new_rule_like has built.
    rule->sub_rules = PtrArr_New(0);
    if (!rule->sub_rules) {
        Free_Extremierung(rule);
        return nullptr;
    }
    return rule;
}

Extremierung* Nachweis_New_Extremierung(Nachweis* v, int type, int number, int key,
                                        const char* name) {
    if (!v) return nullptr;
    Extremierung* rule = New_Extremierung(type, number, key, name);
    if (!rule) return nullptr;
    // The add function returns 0 without taking the rule, so it is freed here. The owner is set
    // after the rule is in the list; Nachweis_Add_Extremierung by itself does not set it.
    if (!Nachweis_Add_Extremierung(v, rule)) {
        Free_Extremierung(rule);
        return nullptr;
    }
    rule->owner = v;
    return rule;
}

void Free_Extremierung(Extremierung* rule) {
    if (!rule) return;
    for (int i = 0; i < List_Count(rule->rows); i++)
        Free_Extremierung_Row(static_cast<ExtremierungRow*>(PtrArr_Get(rule->rows, i)));
    PtrArr_Delete(rule->rows);
    // Sub-rules are owned by their rule, so the call descends through the whole tree. A sub-rule
    // must not hang in two rules, or it would be freed twice.
    for (int i = 0; i < List_Count(rule->sub_rules); i++)
        Free_Extremierung(static_cast<Extremierung*>(PtrArr_Get(rule->sub_rules, i)));
    PtrArr_Delete(rule->sub_rules);
    QRNValues_Free(&rule->values);
    QRNParam_Destroy(&rule->header);
    QRN_FREE(rule);
}

ExtremierungRow* New_Extremierung_Row(Extremierung* owner, int kind, void* object, double f1,
                                      double f2, double f3, double f4) {
    // A row without an object is refused, because the writer takes the number to store from that
    // object. The row only points to the action or load case; freeing the row leaves it alive.
    if (!owner || !object) return nullptr;
    ExtremierungRow* row = alloc_record<ExtremierungRow>();
    if (!row) return nullptr;
    *row = ExtremierungRow{kind, object, f1, f2, f3, f4, owner};
    return row;
}

void Free_Extremierung_Row(ExtremierungRow* row) {
    QRN_FREE(row);
}

int Extremierung_Add_Row(Extremierung* rule, int kind, void* object, double f1, double f2,
                         double f3, double f4) {
    ExtremierungRow* row = New_Extremierung_Row(rule, kind, object, f1, f2, f3, f4);
    if (!row) return 0;
    if (!List_Append(rule->rows, row)) {
        Free_Extremierung_Row(row);
        return 0;
    }
    return 1;
}

void Extremierung_Remove_Object(Extremierung* rule, const void* object) {
    if (!rule) return;
    // Goes backwards because a removal moves the later entries down, and those have been tested
    // already. An object that occurs in several rows loses all of them. Sub-rules are not visited
    // here; remove_object_in_rule does that.
    for (int i = List_Count(rule->rows) - 1; i >= 0; i--) {
        auto* row = static_cast<ExtremierungRow*>(PtrArr_Get(rule->rows, i));
        if (row && row->object == object) Free_Extremierung_Row(static_cast<ExtremierungRow*>(List_Remove(rule->rows, i)));
    }
}

void Extremierung_Remove_Row(Extremierung* rule, ExtremierungRow* row) {
    if (!rule || !row) return;
    int i = List_Index_Of_Id(rule->rows, row);
    if (i >= 0) Free_Extremierung_Row(static_cast<ExtremierungRow*>(List_Remove(rule->rows, i)));
}

int Extremierung_Add_Unter(Extremierung* rule, Extremierung* sub_rule) {
    if (!rule || !sub_rule) return 0;
    if (!List_Append(rule->sub_rules, sub_rule)) {
        // Ownership passes even when the append fails: the sub-rule is freed and the caller must
        // not use it again. That differs from the Nachweis_Add functions, which leave the record
        // with the caller on failure. With a null rule nothing is freed.
        Free_Extremierung(sub_rule);
        return 0;
    }
    sub_rule->parent = rule;
    return 1;
}

void Extremierung_Remove_Unter(Extremierung* rule, Extremierung* sub_rule) {
    if (!rule || !sub_rule) return;
    int i = List_Index_Of_Id(rule->sub_rules, sub_rule);
    if (i < 0) return;
    // The entry leaves the list first, so the rule no longer holds the pointer when the sub-rule
    // is freed. A sub-rule that is not in this list is left untouched.
    List_Remove(rule->sub_rules, i);
    Free_Extremierung(sub_rule);
}

Lastkollektiv* New_Lastkollektiv(int type, int number, int key, const char* name) {
    return new_rule_like<Lastkollektiv>(type, number, key, name);
}

Lastkollektiv* Nachweis_New_Lastkollektiv(Nachweis* v, int type, int number, int key,
                                          const char* name) {
    if (!v) return nullptr;
    Lastkollektiv* c = New_Lastkollektiv(type, number, key, name);
    if (!c) return nullptr;
    if (!Nachweis_Add_Lastkollektiv(v, c)) {
        Free_Lastkollektiv(c);
        return nullptr;
    }
    c->owner = v;
    return c;
}

// Values and rows are duplicated, but the new rows point to the same actions and load cases as the
// old ones. The copy is not added to any list, so the caller owns it, although owner and group
// name the same records as in the source.
Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* c) {
    if (!c) return nullptr;
    Lastkollektiv* copy = New_Lastkollektiv(c->header.type, c->header.id, c->header.flags,
                                            c->header.name);
    if (!copy) return nullptr;
    // The constructor has already given the copy a block of 10 integers and 10 reals; it is
    // released before QRNValues_Copy fills the block anew.
    QRNValues_Free(&copy->values);
    if (!QRNValues_Copy(&copy->values, &c->values)) {
        Free_Lastkollektiv(copy);
        return nullptr;
    }
    for (int i = 0; i < Lastkollektiv_Get_Row_Count(c); i++) {
        const LastkollektivRow* row = Lastkollektiv_Get_Row(c, i);
        if (!row || !Lastkollektiv_Add_Row(copy, row->kind, row->object, row->f1, row->f2)) {
            Free_Lastkollektiv(copy);
            return nullptr;
        }
    }
    copy->owner = c->owner;
    copy->group = c->group;
    return copy;
}

LastkollektivRow* New_Lastkollektiv_Row(Lastkollektiv* owner, int kind, void* object, double f1,
                                        double f2) {
    // The same rule as for rows of an Extremierung: owner and object are required, and the object
    // stays the property of the load model.
    if (!owner || !object) return nullptr;
    LastkollektivRow* row = alloc_record<LastkollektivRow>();
    if (!row) return nullptr;
    *row = LastkollektivRow{kind, object, f1, f2, owner};
    return row;
}

void Free_Lastkollektiv_Row(LastkollektivRow* row) {
    QRN_FREE(row);
}

int Lastkollektiv_Add_Row(Lastkollektiv* c, int kind, void* object, double f1, double f2) {
    LastkollektivRow* row = New_Lastkollektiv_Row(c, kind, object, f1, f2);
    if (!row) return 0;
    if (!List_Append(c->rows, row)) {
        Free_Lastkollektiv_Row(row);
        return 0;
    }
    return 1;
}

void Lastkollektiv_Remove_Object(Lastkollektiv* c, const void* object) {
    if (!c) return;
    // Backwards for the same reason as in Extremierung_Remove_Object: a removal moves down only
    // entries already tested, so neighbouring rows with the same object are both found.
    for (int i = List_Count(c->rows) - 1; i >= 0; i--) {
        auto* row = static_cast<LastkollektivRow*>(PtrArr_Get(c->rows, i));
        if (row && row->object == object) Free_Lastkollektiv_Row(static_cast<LastkollektivRow*>(List_Remove(c->rows, i)));
    }
}

void Lastkollektiv_Remove_Row(Lastkollektiv* c, LastkollektivRow* row) {
    if (!c || !row) return;
    int i = List_Index_Of_Id(c->rows, row);
    if (i >= 0) Free_Lastkollektiv_Row(static_cast<LastkollektivRow*>(List_Remove(c->rows, i)));
}

void Free_Lastkollektiv(Lastkollektiv* c) {
    if (!c) return;
    for (int i = 0; i < List_Count(c->rows); i++)
        Free_Lastkollektiv_Row(static_cast<LastkollektivRow*>(PtrArr_Get(c->rows, i)));
    PtrArr_Delete(c->rows);
    QRNValues_Free(&c->values);
    QRNParam_Destroy(&c->header);
    QRN_FREE(c);
}

namespace {
LkGruppeKind* group_kind_for(int code) {
    // A group falls back to the design module's default kind when the installed table knows no
    // kind for the code. Sets and verifications have no such fallback and may stay without a kind.
    LkGruppeKind* kind = group_kind_of(nchw_ops, code);
    return kind ? kind : Get_Default_Nwgn_Table();
}

// A group with header, kind record and inner rule, without kind data.
Lastkollektivgruppe* new_bare_group(int type, int number, int key, const char* name,
                                    int group_kind) {
    // Leaves kind_data null on purpose of its two callers: New_LkGruppe then takes the caller's
    // data or calls create, and Read_LkGruppe fills it from the stream. Calling create here would
    // make data that a read then overwrites without freeing.
    Lastkollektivgruppe* g = alloc_record<Lastkollektivgruppe>();
    if (!g) return nullptr;
    QRNParam_Clear(&g->header);
    g->group_kind = group_kind;
    g->kind = group_kind_for(group_kind);
    if (!QRNParam_Init(type, number, key, name, &g->header)) {
        Free_LkGruppe(g);
        return nullptr;
    }
    // The inner rule repeats the number, key and name of its group and is marked by the type
    // NCHW_GROUP_RULE. It belongs to the group and is freed with it.
    g->inner = New_Extremierung(NCHW_GROUP_RULE, number, key, name);
    if (!g->inner) {
        Free_LkGruppe(g);
        return nullptr;
    }
    return g;
}
} // namespace

Lastkollektivgruppe* New_LkGruppe(int type, int number, int key, const char* name, int group_kind,
                                  void* kind_data) {
    Lastkollektivgruppe* g = new_bare_group(type, number, key, name, group_kind);
    if (!g) return nullptr;
    g->kind_data = kind_data;
    // create is asked only when the caller brings no data. Its result is not tested, so a kind may
    // leave the group without data.
    if (!kind_data && g->kind && g->kind->create) g->kind_data = g->kind->create(g);
    return g;
}

Lastkollektivgruppe* Nachweis_New_LkGruppe(Nachweis* v, int type, int number, int key,
                                           const char* name, int group_kind, void* kind_data) {
    if (!v) return nullptr;
    Lastkollektivgruppe* g = New_LkGruppe(type, number, key, name, group_kind, kind_data);
    if (!g) return nullptr;
    if (!Nachweis_Add_LkGruppe(v, g)) {
        Free_LkGruppe(g);
        return nullptr;
    }
    g->owner = v;
    return g;
}

void Free_LkGruppe(Lastkollektivgruppe* g) {
    if (!g) return;
    free_group_data(g->kind, g->kind_data);
    Free_Extremierung(g->inner);
    QRNParam_Destroy(&g->header);
    QRN_FREE(g);
}

void Nachweis_Remove_Extremierung(Nachweis* v, Extremierung* rule) {
    if (!v) return;
    // Identity decides, so a rule that is not in the list is neither freed nor removed. To take a
    // rule out and keep it, use Nachweis_Remove_Extremierung_At, which hands it back instead of
    // freeing it.
    int i = last_index_of(v->extremisations, rule);
    if (i < 0 || !rule) return;
    Free_Extremierung(rule);
    List_Remove(v->extremisations, i);
}

void Nachweis_Remove_Lastkollektiv(Nachweis* v, Lastkollektiv* c) {
    if (!v) return;
    int i = last_index_of(v->collectives, c);
    if (i < 0 || !c) return;
    Free_Lastkollektiv(c);
    List_Remove(v->collectives, i);
}

void Nachweis_Remove_LkGruppe(Nachweis* v, Lastkollektivgruppe* g) {
    if (!v) return;
    int i = last_index_of(v->groups, g);
    if (i < 0 || !g) return;
    Free_LkGruppe(g);
    List_Remove(v->groups, i);
}

int Nachweisset_For_Each(Nachweisset* set, Nachweis_Callback callback, void* user) {
    if (!set || !callback) return 0;
    int result = 0;
    // The callback steers the loop. Result 0 stops it and is returned; -1 frees the verification
    // at the index and goes on with the one that moved into its place; other values step on. With
    // three verifications and -1 at index 1, the former third is visited next, again at index 1.
    // The callback may also change the index: after a step-on result the loop continues at its
    // value plus one, and a negative index ends it.
    for (int i = 0; i >= 0 && i < Nachweisset_Get_Count(set);) {
        Nachweis* v = Nachweisset_Get_Nachweis(set, i);
        result = callback(v, &i, user);
        if (result == 0) return 0;
        if (result == -1) {
            // Removes whatever the index names now, so a callback that returns -1 must leave the
            // index on the verification it wants gone, and must not have freed it itself.
            Free_Nachweis(Nachweisset_Remove_At(set, i));
            continue;
        }
        i++;
    }
    return result;
}

void Save_Nchw_Callbacks(NchwCallbacks* record) {
    if (record) *record = callbacks;
}

void Restore_Nchw_Callbacks(const NchwCallbacks* record) {
    // Null resets the record to the same three functions it has at program start.
    callbacks = record ? *record : NchwCallbacks{no_nchw_kind, no_nchw_kind, default_group_kind};
}

// A copy of its own, equal to the design module's default kind.
LkGruppeKind* Get_Default_LkGruppe_Kind(void) {
    // Made on the first call and shared by later callers. A change through the returned pointer is
    // seen by all of them but does not reach the design module's table, and later changes of that
    // table do not reach the copy.
    static LkGruppeKind copy = *Get_Default_Nwgn_Table();
    return &copy;
}

// ==== accessors ====

#define VLIST(s) ((s) ? (s)->verifications : nullptr)
// A null record turns into a null list, so the accessors below have no test of their own and leave
// the null case to the list functions.
#define RULES(v) ((v) ? (v)->extremisations : nullptr)
#define COLLS(v) ((v) ? (v)->collectives : nullptr)
#define GROUPS(v) ((v) ? (v)->groups : nullptr)

// The add and insert functions hand the record to the list; on result 0 the caller still owns it.
// The functions ending in _At that remove an entry return it without freeing it, and ownership
// goes back to the caller.
int Nachweisset_Add(Nachweisset* s, Nachweis* v) { return List_Append(VLIST(s), v); }
Nachweis* Nachweisset_Remove_At(Nachweisset* s, int i) { return static_cast<Nachweis*>(List_Remove(VLIST(s), i)); }
int Nachweisset_Get_Count(const Nachweisset* s) { return List_Count(VLIST(s)); }
int Nachweisset_Index_Of(const Nachweisset* s, const Nachweis* v) { return List_Index_Of_Id(VLIST(s), v); }
Nachweis* Nachweisset_Get_Nachweis(const Nachweisset* s, int i) { return static_cast<Nachweis*>(List_Get(VLIST(s), i)); }
int Nachweisset_Insert_At(Nachweisset* s, int i, Nachweis* v) { return List_Insert_At(VLIST(s), i, v); }
int Nachweisset_Swap(Nachweisset* s, int i, int j) { return List_Move(VLIST(s), i, j); }
// Three ways to look up a verification: by number, which is header.id, by key, which the
// constructors take as a separate argument and which is kept in header.flags, and by name. The
// rules, collectives and groups below follow the same pattern.
Nachweis* Nachweisset_Find_Nachweis(const Nachweisset* s, int n) { return static_cast<Nachweis*>(List_Find_By_Id(VLIST(s), n)); }
Nachweis* Nachweisset_Find_Nachweis_By_Key(const Nachweisset* s, int k) { return static_cast<Nachweis*>(List_Find_By_Key(VLIST(s), k)); }
Nachweis* Nachweisset_Find_Nachweis_By_Name(const Nachweisset* s, const char* t) { return static_cast<Nachweis*>(List_Find_By_Name(VLIST(s), t)); }
void Nachweisset_Sort(Nachweisset* s) { List_Sort_By_Id(VLIST(s)); }

// Does not set the owner of the rule. Nachweis_New_Extremierung and read_verification do that
// after a successful add, and other callers have to do it themselves.
int Nachweis_Add_Extremierung(Nachweis* v, Extremierung* r) { return List_Append(RULES(v), r); }
Extremierung* Nachweis_Remove_Extremierung_At(Nachweis* v, int i) { return static_cast<Extremierung*>(List_Remove(RULES(v), i)); }
int Nachweis_Get_Extremierung_Count(const Nachweis* v) { return List_Count(RULES(v)); }
int Nachweis_Index_Of_Extremierung(const Nachweis* v, const Extremierung* r) { return List_Index_Of_Id(RULES(v), r); }
Extremierung* Nachweis_Get_Extremierung(const Nachweis* v, int i) { return static_cast<Extremierung*>(List_Get(RULES(v), i)); }
int Nachweis_Insert_Extremierung(Nachweis* v, int i, Extremierung* r) { return List_Insert_At(RULES(v), i, r); }
int Nachweis_Swap_Extremierungen(Nachweis* v, int i, int j) { return List_Move(RULES(v), i, j); }
Extremierung* Nachweis_Find_Extremierung(const Nachweis* v, int n) { return static_cast<Extremierung*>(List_Find_By_Id(RULES(v), n)); }
Extremierung* Nachweis_Find_Extremierung_By_Key(const Nachweis* v, int k) { return static_cast<Extremierung*>(List_Find_By_Key(RULES(v), k)); }
Extremierung* Nachweis_Find_Extremierung_By_Name(const Nachweis* v, const char* t) { return static_cast<Extremierung*>(List_Find_By_Name(RULES(v), t)); }
void Nachweis_Sort_Extremierungen(Nachweis* v) { List_Sort_By_Id(RULES(v)); }

// A set and a verification both keep their first list right behind the header.
struct FirstListRecord {
    QRNParamHeader header;
    PtrArr* first;
};
// These two checks carry Nachweis_Sort_Extremierungen_By_Key: if either list moves away from its
// place behind the header, the build stops instead of the cast reading a wrong pointer.
static_assert(offsetof(Nachweisset, verifications) == offsetof(FirstListRecord, first));
static_assert(offsetof(Nachweis, extremisations) == offsetof(FirstListRecord, first));

// Takes a set or a verification and sorts by key whatever its first list holds: verifications for
// a set, rules for a verification. Other record types must not be passed, as the cast cannot
// notice them.
void Nachweis_Sort_Extremierungen_By_Key(void* record) {
    if (record) List_Sort_By_Key(static_cast<FirstListRecord*>(record)->first);
}

int Nachweis_Add_Lastkollektiv(Nachweis* v, Lastkollektiv* c) { return List_Append(COLLS(v), c); }
Lastkollektiv* Nachweis_Remove_Lastkollektiv_At(Nachweis* v, int i) { return static_cast<Lastkollektiv*>(List_Remove(COLLS(v), i)); }
int Nachweis_Get_Lastkollektiv_Count(const Nachweis* v) { return List_Count(COLLS(v)); }
int Nachweis_Index_Of_Lastkollektiv(const Nachweis* v, const Lastkollektiv* c) { return List_Index_Of_Id(COLLS(v), c); }
Lastkollektiv* Nachweis_Get_Lastkollektiv(const Nachweis* v, int i) { return static_cast<Lastkollektiv*>(List_Get(COLLS(v), i)); }
int Nachweis_Insert_Lastkollektiv(Nachweis* v, int i, Lastkollektiv* c) { return List_Insert_At(COLLS(v), i, c); }
int Nachweis_Swap_Lastkollektive(Nachweis* v, int i, int j) { return List_Move(COLLS(v), i, j); }
Lastkollektiv* Nachweis_Find_Lastkollektiv(const Nachweis* v, int n) { return static_cast<Lastkollektiv*>(List_Find_By_Id(COLLS(v), n)); }
Lastkollektiv* Nachweis_Find_Lastkollektiv_By_Key(const Nachweis* v, int k) { return static_cast<Lastkollektiv*>(List_Find_By_Key(COLLS(v), k)); }
Lastkollektiv* Nachweis_Find_Lastkollektiv_By_Name(const Nachweis* v, const char* t) { return static_cast<Lastkollektiv*>(List_Find_By_Name(COLLS(v), t)); }
void Nachweis_Sort_Lastkollektive(Nachweis* v) { List_Sort_By_Id(COLLS(v)); }

int Nachweis_Add_LkGruppe(Nachweis* v, Lastkollektivgruppe* g) { return List_Append(GROUPS(v), g); }
Lastkollektivgruppe* Nachweis_Remove_LkGruppe_At(Nachweis* v, int i) { return static_cast<Lastkollektivgruppe*>(List_Remove(GROUPS(v), i)); }
int Nachweis_Get_LkGruppe_Count(const Nachweis* v) { return List_Count(GROUPS(v)); }
int Nachweis_Index_Of_LkGruppe(const Nachweis* v, const Lastkollektivgruppe* g) { return List_Index_Of_Id(GROUPS(v), g); }
Lastkollektivgruppe* Nachweis_Get_LkGruppe(const Nachweis* v, int i) { return static_cast<Lastkollektivgruppe*>(List_Get(GROUPS(v), i)); }
int Nachweis_Insert_LkGruppe(Nachweis* v, int i, Lastkollektivgruppe* g) { return List_Insert_At(GROUPS(v), i, g); }
int Nachweis_Swap_LkGruppen(Nachweis* v, int i, int j) { return List_Move(GROUPS(v), i, j); }
Lastkollektivgruppe* Nachweis_Find_LkGruppe(const Nachweis* v, int n) { return static_cast<Lastkollektivgruppe*>(List_Find_By_Id(GROUPS(v), n)); }
Lastkollektivgruppe* Nachweis_Find_LkGruppe_By_Key(const Nachweis* v, int k) { return static_cast<Lastkollektivgruppe*>(List_Find_By_Key(GROUPS(v), k)); }
Lastkollektivgruppe* Nachweis_Find_LkGruppe_By_Name(const Nachweis* v, const char* t) { return static_cast<Lastkollektivgruppe*>(List_Find_By_Name(GROUPS(v), t)); }
void Nachweis_Sort_LkGruppen(Nachweis* v) { List_Sort_By_Id(GROUPS(v)); }

int Extremierung_Get_Row_Count(const Extremierung* r) { return r ? List_Count(r->rows) : 0; }
// Rules and collectives are tested for null before their list is taken, so these calls may be
// nested: a getter that finds nothing passes null on, and the outer count is then 0.
ExtremierungRow* Extremierung_Get_Row(const Extremierung* r, int i) { return r ? static_cast<ExtremierungRow*>(List_Get(r->rows, i)) : nullptr; }
int Extremierung_Get_Unter_Count(const Extremierung* r) { return r ? List_Count(r->sub_rules) : 0; }
Extremierung* Extremierung_Get_Unter(const Extremierung* r, int i) { return r ? static_cast<Extremierung*>(List_Get(r->sub_rules, i)) : nullptr; }
int Lastkollektiv_Get_Row_Count(const Lastkollektiv* c) { return c ? List_Count(c->rows) : 0; }
LastkollektivRow* Lastkollektiv_Get_Row(const Lastkollektiv* c, int i) { return c ? static_cast<LastkollektivRow*>(List_Get(c->rows, i)) : nullptr; }

int LkGruppe_Get_Lastkollektiv_Count(Lastkollektivgruppe* g) {
    // How a group holds its collectives is known to its kind alone, so count and access go through
    // the kind's functions. A group whose kind lacks them behaves like an empty one.
    if (!g || !g->kind || !g->kind->count) return 0;
    return g->kind->count(g, g->kind);
}

Lastkollektiv* LkGruppe_Get_Lastkollektiv(Lastkollektivgruppe* g, int i) {
    if (!g || i < 0 || !g->kind || !g->kind->get) return nullptr;
    return g->kind->get(g, i, g->kind);
}

Lastkollektiv* LkGruppe_Find_Lastkollektiv(Lastkollektivgruppe* g, int number) {
    if (!g || !g->kind || !g->kind->count || !g->kind->get) return nullptr;
    // The count is taken once before the loop, so the kind's get function must not change the
    // membership. Null members are passed over, and with duplicate numbers the first one wins.
    int n = g->kind->count(g, g->kind);
    for (int i = 0; i < n; i++) {
        Lastkollektiv* c = g->kind->get(g, i, g->kind);
        if (c && c->header.id == number) return c;
    }
    return nullptr;
}

int LkGruppe_Get_Mode(Lastkollektivgruppe* g) {
    if (!g || !g->kind || !g->kind->mode) return 0;
    return g->kind->mode(g, g->kind);
}

void LkGruppe_Remove_Object(Lastkollektivgruppe* g, void* object) {
    if (!g || !object || !g->kind || !g->kind->remove_object) return;
    g->kind->remove_object(g, object, g->kind);
}

int Nachweis_Count_Extra_Unter(const Nachweis* v) {
    int n = 0;
    for (int i = 0; i < Nachweis_Get_Extremierung_Count(v); i++) {
        int k = Extremierung_Get_Unter_Count(Nachweis_Get_Extremierung(v, i));
        // Counts the sub-rules beyond the first of each rule. Rules with 0, 1, 2 and 4 sub-rules
        // add 0, 0, 1 and 3, which gives 4. Sub-rules nested more deeply are not counted.
        if (k >= 2) n += k - 1;
    }
    return n;
}

int Nachweis_Count_Selected(const Nachweis* v, int flags) {
    if (!v) return 0;
    int n = 0;
    // The flags are bits and their counts add up. With 2 rules and 5 collectives, flags 3 gives 7;
    // bit 0x1000 adds the extra sub-rules to whatever else is selected.
    if (flags & 1) n += Nachweis_Get_Extremierung_Count(v);
    if (flags & 2) n += Nachweis_Get_Lastkollektiv_Count(v);
    if (flags & 4) n += Nachweis_Get_LkGruppe_Count(v);
    if (flags & 0x1000) n += Nachweis_Count_Extra_Unter(v);
    return n;
}

int Nachweis_Count_Group_Members(const Nachweis* v) {
    int n = 0;
    // Counts the collectives inside the groups as reported by each group's kind, not the groups
    // and not the verification's own collectives.
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); i++)
        n += LkGruppe_Get_Lastkollektiv_Count(Nachweis_Get_LkGruppe(v, i));
    return n;
}

int Nachweisset_Count_Selected(const Nachweisset* s, int flags) {
    int n = 0;
    for (int i = 0; i < Nachweisset_Get_Count(s); i++)
        n += Nachweis_Count_Selected(Nachweisset_Get_Nachweis(s, i), flags);
    return n;
}

int Nachweisset_Count_Group_Members(const Nachweisset* s) {
    int n = 0;
    for (int i = 0; i < Nachweisset_Get_Count(s); i++)
        n += Nachweis_Count_Group_Members(Nachweisset_Get_Nachweis(s, i));
    return n;
}

int Nchw_Is_Active(const void* record) {
    // The header stores the opposite: a set bit means inactive, so records with type 0 are active.
    // A null record counts as inactive.
    return record && !(head(record)->type & NCHW_INACTIVE) ? 1 : 0;
}

int Nchw_Set_Active(void* record, int on) {
    if (!record) return 0;
    // The state before the change is returned, so a caller can switch a record off for a while and
    // restore it by passing the result back in. The other bits of the type stay as they are.
    int was = Nchw_Is_Active(record);
    if (on)
        head(record)->type &= ~NCHW_INACTIVE;
    else
        head(record)->type |= NCHW_INACTIVE;
    return was;
}

int Nchw_Option_20(const void* record) {
    // Returns the masked bit itself, not 1, so test the result against zero and do not compare it
    // with 1.
    return record ? head(record)->type & NCHW_OPTION_20 : 0;
}

int Nchw_Option_21(const void* record) {
    return record ? head(record)->type & NCHW_OPTION_21 : 0;
}

namespace {
void remove_object_in_rule(Extremierung* rule, void* object) {
    // Descends into the sub-rules first and then clears the rule's own rows. Rules that end up
    // without rows are kept.
    for (int i = 0; i < Extremierung_Get_Unter_Count(rule); i++)
        remove_object_in_rule(Extremierung_Get_Unter(rule, i), object);
    Extremierung_Remove_Object(rule, object);
}
} // namespace

void Nachweis_Remove_Object(Nachweis* v, void* object) {
    // Clears the object from the rules, the collectives and the groups. It should run while the
    // object is being taken out of the model and before it is freed, because rows keep a plain
    // pointer that the writers follow to get the number.
    if (!v || !object) return;
    for (int i = 0; i < Nachweis_Get_Extremierung_Count(v); i++)
        remove_object_in_rule(Nachweis_Get_Extremierung(v, i), object);
    for (int i = 0; i < Nachweis_Get_Lastkollektiv_Count(v); i++)
        Lastkollektiv_Remove_Object(Nachweis_Get_Lastkollektiv(v, i), object);
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); i++)
        LkGruppe_Remove_Object(Nachweis_Get_LkGruppe(v, i), object);
}

void Nachweisset_Remove_Object(Nachweisset* s, void* object) {
    for (int i = 0; i < Nachweisset_Get_Count(s); i++)
        Nachweis_Remove_Object(Nachweisset_Get_Nachweis(s, i), object);
}

// ==== stream form ====

namespace {

bool ok(FILE* stream, int printed) {
    // The error mark is tested as well, since a print call may only fill the buffer while an
    // earlier flush has already failed.
    return printed >= 0 && !std::ferror(stream);
}

// Writes a header with the flags-follow bit set or cleared for this write only.
bool write_header_with(FILE* stream, const QRNParamHeader* header, bool flags_follow) {
    // Works on a copy, so the record in memory keeps its type. The bit is derived from what is
    // really written, and a stale bit in the header cannot make the reader expect a flags line
    // that is not there.
    QRNParamHeader h = *header;
    h.type = flags_follow ? (h.type | NCHW_FLAGS_FOLLOW) : (h.type & ~NCHW_FLAGS_FOLLOW);
    return QRNParam_Write(stream, &h) != 0;
}

int object_number(const void* object) {
    return head(object)->id;
}

NchwKind* writer_set_kind(const Nachweisset* s) {
    // An installed writer table decides alone: if it knows no kind for the type, no kind data is
    // written, even when the set has a kind of its own.
    return nchw_writer_ops ? set_kind_of(nchw_writer_ops, s->set_type) : s->kind;
}

bool write_nchw_data(FILE* stream, NchwKind* kind, void* data) {
    // A kind without a writer counts as success and leaves nothing in the stream. The kind used
    // for reading must then not expect data either, or it would take the count that follows.
    if (!kind || !kind->write) return true;
    return kind->write(stream, data, kind) != 0;
}

} // namespace

int Write_Extremierung(FILE* stream, const Extremierung* rule) {
    if (!stream || !rule) return 0;
    // Bit 1 announces the value block and bit 2 the sub-rules. A rule with values and two
    // sub-rules writes 3; a plain rule writes no flags line at all, and its header says so.
    int flags = (QRNValues_Any_Set(&rule->values) ? 1 : 0) |
                (Extremierung_Get_Unter_Count(rule) > 0 ? 2 : 0);
    if (!write_header_with(stream, &rule->header, flags != 0)) return 0;
    if (flags && !ok(stream, std::fprintf(stream, "%d\n", flags))) return 0;
    if ((flags & 1) && !QRNValues_Write(stream, &rule->values)) return 0;
    int n = Extremierung_Get_Row_Count(rule);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++) {
        const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
        // Refuses what read_rule would refuse. An unknown row kind or a missing object ends the
        // write with 0, and the part already written stays in the stream.
        if (!row || !row->object || (row->kind != NCHW_ROW_ACTION && row->kind != NCHW_ROW_LOAD_CASE))
            return 0;
        // The object is stored by its number and found again in the model when reading. %f keeps
        // six decimals, so a factor of 0.0000004 comes back as 0.
        if (!ok(stream, std::fprintf(stream, "%d %d\n%f %f %f %f\n", row->kind,
                                     object_number(row->object), row->f1, row->f2, row->f3,
                                     row->f4)))
            return 0;
    }
    // Sub-rules follow the rows of their rule, each in the full form of a rule, so trees of any
    // depth are written. read_rule takes the parts in this same order.
    if (flags & 2) {
        int k = Extremierung_Get_Unter_Count(rule);
        if (!ok(stream, std::fprintf(stream, "%d\n", k))) return 0;
        for (int i = 0; i < k; i++)
            if (!Write_Extremierung(stream, Extremierung_Get_Unter(rule, i))) return 0;
    }
    return 1;
}

int Write_Lastkollektiv(FILE* stream, const Lastkollektiv* c) {
    if (!stream || !c) return 0;
    // A collective has no sub-rules, so its flags line can only be 1 and is left out when no value
    // is set. Rows carry two factors where rules carry four.
    bool values = QRNValues_Any_Set(&c->values) != 0;
    if (!write_header_with(stream, &c->header, values)) return 0;
    if (values && (!ok(stream, std::fprintf(stream, "%d\n", 1)) ||
                   !QRNValues_Write(stream, &c->values)))
        return 0;
    int n = Lastkollektiv_Get_Row_Count(c);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++) {
        const LastkollektivRow* row = Lastkollektiv_Get_Row(c, i);
        if (!row || !row->object || (row->kind != NCHW_ROW_ACTION && row->kind != NCHW_ROW_LOAD_CASE))
            return 0;
        if (!ok(stream, std::fprintf(stream, "%d %d\n%f %f\n", row->kind,
                                     object_number(row->object), row->f1, row->f2)))
            return 0;
    }
    return 1;
}

int Write_LkGruppe(FILE* stream, const Lastkollektivgruppe* g) {
    if (!stream || !g) return 0;
    if (!QRNParam_Write(stream, &g->header)) return 0;
    if (!ok(stream, std::fprintf(stream, "%d\n", g->group_kind))) return 0;
    // The header and the kind code are written for any group. Its members and its inner rule are
    // not written here, so they reach the stream only if the kind's writer puts them there.
    LkGruppeKind* kind = nchw_writer_ops ? group_kind_of(nchw_writer_ops, g->group_kind) : g->kind;
    if (!kind || !kind->write) return 1;
    return kind->write(stream, const_cast<Lastkollektivgruppe*>(g), g->kind_data, kind) ? 1 : 0;
}

int Write_Nachweis(FILE* stream, const Nachweis* v) {
    if (!stream || !v) return 0;
    if (!QRNParam_Write(stream, &v->header)) return 0;
    // The verification type comes before the kind data because the reader needs it to choose the
    // kind that can read that data. The order type, kind data, rules, collectives, groups must
    // match read_verification.
    if (!ok(stream, std::fprintf(stream, "%d\n", v->verification_type))) return 0;
    NchwKind* kind =
        nchw_writer_ops ? verification_kind_of(nchw_writer_ops, v->verification_type) : v->kind;
    if (!write_nchw_data(stream, kind, v->kind_data)) return 0;
    int n = Nachweis_Get_Extremierung_Count(v);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Extremierung(stream, Nachweis_Get_Extremierung(v, i))) return 0;
    n = Nachweis_Get_Lastkollektiv_Count(v);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Lastkollektiv(stream, Nachweis_Get_Lastkollektiv(v, i))) return 0;
    // This count is written even when it is 0. The reader looks for it only if the header has
    // NCHW_HAS_GROUPS, so that bit must not be cleared on a record in memory.
    n = Nachweis_Get_LkGruppe_Count(v);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_LkGruppe(stream, Nachweis_Get_LkGruppe(v, i))) return 0;
    return 1;
}

int Nachweisset_Write(FILE* stream, const Nachweisset* s) {
    if (!stream || !s) return 0;
    int n = Nachweisset_Get_Count(s);
    // Count and set type must stay on one line: read_set_start tells a typed set from an untyped
    // one by finding a second number on that line.
    if (!ok(stream, std::fprintf(stream, "%d %d\n", n, s->set_type))) return 0;
    if (!QRNParam_Write(stream, &s->header)) return 0;
    if (!write_nchw_data(stream, writer_set_kind(s), s->kind_data)) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Nachweis(stream, Nachweisset_Get_Nachweis(s, i))) return 0;
    return 1;
}

int Nachweisset_Write_With_Ops(FILE* stream, const Nachweisset* s, const NchwOps* writer_ops) {
    // The table holds for the set, its verifications and its groups until the function returns.
    // With null, the writer table in force before stays in use.
    OpsGuard guard(&nchw_writer_ops, writer_ops);
    return Nachweisset_Write(stream, s);
}

namespace {

// Numbers of the actions and load cases of the model being read against, first match kept,
// so that resolving the rows of a large set does not search the model once per row.
struct RowIndex {
    // Holds plain pointers into the model, so the model's actions and load cases must not be added
    // or removed while a set is being read.
    const Lastmodell* model = nullptr;
    std::unordered_map<int, Einwirkung*> actions;
    std::unordered_map<int, Lastfall*> load_cases;
};
RowIndex* row_index = nullptr;

// Builds the index for the duration of one set read (an enclosing read's index is kept).
struct RowIndexScope {
    RowIndex index;
    RowIndex* saved;
    // An index already in use is kept, even when it belongs to another model; find_row_object
    // compares the model and then falls back to searching. The destructor puts the earlier pointer
    // back, so row_index never points to an index whose scope has ended.
    explicit RowIndexScope(const Lastmodell* model) : saved(row_index) {
        if (saved) return;
        index.model = model;
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (!action) continue;
            // emplace does not replace an entry, so the first of several equal numbers stays. Load
            // cases share one map across all actions: if two actions each hold a load case 3, the
            // number leads to the one of the first action.
            index.actions.emplace(action->header.id, action);
            for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(action, i))
                    index.load_cases.emplace(l->header.id, l);
        }
        row_index = &index;
    }
    ~RowIndexScope() { row_index = saved; }
};

void* find_row_object(Lastmodell* model, int kind, int number) {
    // The index serves the set readers. A rule, collective or verification read on its own has no
    // index, and its rows are looked up in the model one by one.
    if (row_index && row_index->model == model) {
        if (kind == NCHW_ROW_ACTION) {
            auto it = row_index->actions.find(number);
            return it == row_index->actions.end() ? nullptr : it->second;
        }
        auto it = row_index->load_cases.find(number);
        return it == row_index->load_cases.end() ? nullptr : it->second;
    }
    return kind == NCHW_ROW_ACTION ? static_cast<void*>(Lastmodell_Find_Einwirkung(model, number))
                                   : static_cast<void*>(Lastmodell_Find_Lastfall(model, number));
}

// A factor that is not a finite number would superpose its row as NaN or without scale: the
// row's record is refused as a read error.
bool factors_finite(const float* f, int n, int verification, const char* what, int record) {
    // The test is needed because fscanf with %f also accepts words such as "nan" and "inf" and
    // reports them as numbers read.
    for (int i = 0; i < n; i++)
        if (!std::isfinite(f[i])) {
            std::printf("Lesefehler: Nachweis %d: %s %d: Faktor ist keine Zahl.\n", verification,
                        what, record);
            return false;
        }
    return true;
}

// Resolves a row's number against the load model. A number the model lacks drops the row:
// it is reported, so that a verification does not lose a load without notice.
void* resolve_row(Lastmodell* model, int kind, int number, int verification, const char* what,
                  int record) {
    void* object = find_row_object(model, kind, number);
    if (!object)
        std::printf("Fehler: Nachweis %d: %s %d: %s %d existiert nicht.\n", verification, what,
                    record, kind == NCHW_ROW_ACTION ? "Einwirkung" : "Lastfall", number);
    return object;
}

// The flags word and value block that follow a header with the flags-follow bit.
bool read_flags_and_values(FILE* stream, QRNParamHeader* header, QRNValueBlock* values,
                           int* flags) {
    *flags = 0;
    // Without the bit there is no flags word in the stream, and reading one would swallow the row
    // count. The flags are 0 then, which means no values and no sub-rules.
    if (!(header->type & NCHW_FLAGS_FOLLOW)) return true;
    if (std::fscanf(stream, " %d", flags) != 1) return false;
    if (*flags & 1) {
        // The constructor has already allocated a block of 10 and 10 values, so it is released
        // before the reader fills the record again.
        QRNValues_Free(values);
        if (!QRNValues_Read_Selected(stream, 10, 10, 0, values, 0)) return false;
    }
    return true;
}

Extremierung* read_rule(FILE* stream, Lastmodell* model, int verification) {
    Extremierung* rule = New_Extremierung(0, 0, 0, nullptr);
    if (!rule) return nullptr;
    auto fail = [&]() -> Extremierung* {
        Free_Extremierung(rule);
        return nullptr;
    };
    // New_Extremierung has set up an empty header; it is destroyed before QRNParam_Read fills the
    // same place. The verification number passed in serves the messages alone.
    QRNParam_Destroy(&rule->header);
    int flags;
    if (!QRNParam_Read(stream, &rule->header) ||
        !read_flags_and_values(stream, &rule->header, &rule->values, &flags))
        return fail();
    int n;
    if (std::fscanf(stream, " %d", &n) != 1) return fail();
    for (int i = 0; i < n; i++) {
        int kind, number;
        float f[4];
        if (std::fscanf(stream, " %d %d", &kind, &number) != 2 ||
            std::fscanf(stream, " %f %f %f %f", &f[0], &f[1], &f[2], &f[3]) != 4)
            return fail();
        if (kind != NCHW_ROW_ACTION && kind != NCHW_ROW_LOAD_CASE) return fail();
        if (!factors_finite(f, 4, verification, "Extremierung", rule->header.id)) return fail();
        // The number and the factors have both been consumed by now, so a row whose object is
        // missing can be dropped and the next row still starts at the right place. The rule then
        // has fewer rows than the stream announced, and reading goes on.
        void* object = resolve_row(model, kind, number, verification, "Extremierung",
                                   rule->header.id);
        if (object && !Extremierung_Add_Row(rule, kind, object, f[0], f[1], f[2], f[3]))
            return fail();
    }
    if (flags & 2) {
        int k;
        if (std::fscanf(stream, " %d", &k) != 1) return fail();
        for (int i = 0; i < k; i++) {
            Extremierung* sub = read_rule(stream, model, verification);
            // Extremierung_Add_Unter frees the sub-rule when it fails, so only the outer rule is
            // left for fail to release.
            if (!sub || !Extremierung_Add_Unter(rule, sub)) return fail();
        }
    }
    return rule;
}

Lastkollektiv* read_collective(FILE* stream, Lastmodell* model, int verification) {
    Lastkollektiv* c = New_Lastkollektiv(0, 0, 0, nullptr);
    if (!c) return nullptr;
    auto fail = [&]() -> Lastkollektiv* {
        Free_Lastkollektiv(c);
        return nullptr;
    };
    // As in read_rule, the header made by the constructor gives way to the one from the stream.
    QRNParam_Destroy(&c->header);
    int flags;
    if (!QRNParam_Read(stream, &c->header) ||
        !read_flags_and_values(stream, &c->header, &c->values, &flags))
        return fail();
    int n;
    if (std::fscanf(stream, " %d", &n) != 1) return fail();
    for (int i = 0; i < n; i++) {
        int kind, number;
        float f[2];
        if (std::fscanf(stream, " %d %d", &kind, &number) != 2 ||
            std::fscanf(stream, " %f %f", &f[0], &f[1]) != 2)
            return fail();
        if (kind != NCHW_ROW_ACTION && kind != NCHW_ROW_LOAD_CASE) return fail();
        if (!factors_finite(f, 2, verification, "Lastkollektiv", c->header.id)) return fail();
        void* object = resolve_row(model, kind, number, verification, "Lastkollektiv",
                                   c->header.id);
        // A missing object drops just this row, while a failed allocation ends the read of the
        // whole collective.
        if (object && !Lastkollektiv_Add_Row(c, kind, object, f[0], f[1])) return fail();
    }
    return c;
}

Nachweis* read_verification(FILE* stream, Lastmodell* model) {
    QRNParamHeader header;
    int type;
    if (!QRNParam_Read(stream, &header)) return nullptr;
    if (std::fscanf(stream, " %d", &type) != 1) {
        // Until the header is stored in the verification it belongs to this function and must be
        // destroyed here. After that, fail releases it through Free_Nachweis.
        QRNParam_Destroy(&header);
        return nullptr;
    }
    // Built by hand and not with New_Nachweis, because that would call the kind's create function,
    // and here the kind data comes from its read function.
    Nachweis* v = alloc_record<Nachweis>();
    if (!v) {
        QRNParam_Destroy(&header);
        return nullptr;
    }
    v->header = header;
    v->verification_type = type;
    v->extremisations = PtrArr_New(0);
    v->collectives = PtrArr_New(0);
    v->groups = PtrArr_New(0);
    auto fail = [&]() -> Nachweis* {
        Free_Nachweis(v);
        return nullptr;
    };
    if (!v->extremisations || !v->collectives || !v->groups) return fail();
    v->kind = verification_kind_of(nchw_ops, type);
    // The kind must consume exactly its own data, since the rule count follows directly. A null
    // result is accepted here, because a verification may have no kind data; Read_LkGruppe treats
    // it as an error.
    if (v->kind && v->kind->read) v->kind_data = v->kind->read(stream, v);
    int n;
    if (std::fscanf(stream, " %d", &n) != 1) return fail();
    for (int i = 0; i < n; i++) {
        Extremierung* rule = read_rule(stream, model, v->header.id);
        if (!rule) return fail();
        if (!Nachweis_Add_Extremierung(v, rule)) {
            Free_Extremierung(rule);
            return fail();
        }
        rule->owner = v;
    }
    if (std::fscanf(stream, " %d", &n) != 1) return fail();
    for (int i = 0; i < n; i++) {
        Lastkollektiv* c = read_collective(stream, model, v->header.id);
        if (!c) return fail();
        if (!Nachweis_Add_Lastkollektiv(v, c)) {
            Free_Lastkollektiv(c);
            return fail();
        }
        c->owner = v;
    }
    // The bit tells whether a group count follows. Once the older form has been read the bit is
    // set in memory, so that a later write, which includes the count, can be read back.
    if (v->header.type & NCHW_HAS_GROUPS) {
        if (std::fscanf(stream, " %d", &n) != 1) return fail();
        for (int i = 0; i < n; i++) {
            Lastkollektivgruppe* g = Read_LkGruppe(stream, model);
            if (!g) return fail();
            if (!Nachweis_Add_LkGruppe(v, g)) {
                Free_LkGruppe(g);
                return fail();
            }
            g->owner = v;
        }
    } else {
        // Written before groups existed: no group count in the stream.
        v->header.type |= NCHW_HAS_GROUPS;
    }
    return v;
}

// Reads the count line; typed tells whether a set type (and so a header) follows.
bool read_set_start(FILE* stream, int* count, bool* typed, int* set_type) {
    if (std::fscanf(stream, " %d", count) != 1) return false;
    // The rest of the count line decides. "3 2" gives three verifications, typed, set type 2; "3"
    // alone gives three verifications of an untyped set with type 0 and no header. fgets also
    // consumes the line end, so the next read starts on a new line.
    char rest[100] = "";
    if (!std::fgets(rest, sizeof rest, stream)) rest[0] = 0;
    *typed = std::sscanf(rest, " %d", set_type) == 1;
    if (!*typed) *set_type = 0;
    return true;
}

} // namespace

Extremierung* Read_Extremierung(FILE* stream, Lastmodell* model) {
    // Read on its own, the rule has no verification around it, so messages about its rows name
    // verification 0. The caller owns the result, and its owner is not set.
    return stream ? read_rule(stream, model, 0) : nullptr;
}

Lastkollektiv* Read_Lastkollektiv(FILE* stream, Lastmodell* model) {
    return stream ? read_collective(stream, model, 0) : nullptr;
}

Nachweis* Read_Nachweis(FILE* stream, Lastmodell* model) {
    return stream ? read_verification(stream, model) : nullptr;
}

Lastkollektivgruppe* Read_LkGruppe(FILE* stream, Lastmodell* model) {
    if (!stream) return nullptr;
    QRNParamHeader header;
    int code;
    if (!QRNParam_Read(stream, &header)) return nullptr;
    if (std::fscanf(stream, " %d", &code) != 1) {
        QRNParam_Destroy(&header);
        return nullptr;
    }
    Lastkollektivgruppe* g =
        new_bare_group(header.type, header.id, header.flags, header.name, code);
    if (!g) {
        QRNParam_Destroy(&header);
        return nullptr;
    }
    QRNParam_Destroy(&g->header);
    g->header = header;
    if (g->kind && g->kind->read) {
        g->kind_data = g->kind->read(stream, g, model);
        // Unlike for verifications, a reader that returns no data makes the group fail, so a kind
        // with a read function must return a record even for an empty group.
        if (!g->kind_data) {
            Free_LkGruppe(g);
            return nullptr;
        }
    }
    return g;
}

Nachweisset* Read_Nachweisset_Into(FILE* stream, Lastmodell* model, Nachweisset* set) {
    // Without a set this is the plain read into a new one. With a set, verifications are appended
    // behind those already there, and the set keeps its own header, type and kind data.
    if (!set) return Read_Nachweisset(stream, model);
    if (!stream) return nullptr;
    RowIndexScope rows(model);
    int n, set_type;
    bool typed;
    if (!read_set_start(stream, &n, &typed, &set_type)) return nullptr;
    if (typed) {
        // The set header and the kind data in the stream are not wanted, but they must be read to
        // reach the first verification. They go into temporary records and are released at once;
        // probe gives the kind's reader a set to work on without touching the caller's.
        QRNParamHeader scratch;
        if (!QRNParam_Read(stream, &scratch)) return nullptr;
        QRNParam_Destroy(&scratch);
        NchwKind* kind = set_kind_of(nchw_ops, set_type);
        if (kind && kind->read) {
            Nachweisset probe{};
            probe.set_type = set_type;
            probe.kind = kind;
            free_nchw_data(kind, kind->read(stream, &probe));
        }
    }
    if (!set->verifications && !(set->verifications = PtrArr_New(0))) return nullptr;
    for (int i = 0; i < n; i++) {
        Nachweis* v = read_verification(stream, model);
        // A failure returns null but takes nothing back: verifications appended before it stay in
        // the set, which still belongs to the caller.
        if (!v) return nullptr;
        if (!Nachweisset_Add(set, v)) {
            Free_Nachweis(v);
            return nullptr;
        }
    }
    return set;
}

Nachweisset* Read_Nachweisset(FILE* stream, Lastmodell* model) {
    if (!stream) return nullptr;
    RowIndexScope rows(model);
    int n, set_type;
    bool typed;
    if (!read_set_start(stream, &n, &typed, &set_type)) return nullptr;
    Nachweisset* set = alloc_record<Nachweisset>();
    if (!set) return nullptr;
    // From here on a failure releases the set with the verifications read so far, so the caller
    // gets a complete set or none.
    auto fail = [&]() -> Nachweisset* {
        Free_Nachweisset(set);
        return nullptr;
    };
    set->verifications = PtrArr_New(0);
    if (!set->verifications) return fail();
    set->set_type = set_type;
    set->kind = set_kind_of(nchw_ops, set_type);
    if (typed) {
        // A typed set takes its kind data from the stream. An untyped one has neither header nor
        // data there, so the kind's create function supplies fresh data and the header stays zero.
        if (!QRNParam_Read(stream, &set->header)) return fail();
        if (set->kind && set->kind->read) set->kind_data = set->kind->read(stream, set);
    } else if (set->kind && set->kind->create) {
        set->kind_data = set->kind->create(set);
    }
    for (int i = 0; i < n; i++) {
        Nachweis* v = read_verification(stream, model);
        if (!v) return fail();
        if (!Nachweisset_Add(set, v)) {
            Free_Nachweis(v);
            return fail();
        }
    }
    return set;
}

Nachweisset* Read_Nachweisset_With_Ops(FILE* stream, Lastmodell* model, const NchwOps* table) {
    // The table applies to the set, its verifications and its groups during this read. Each record
    // keeps the kind found in it, so the table's kinds must outlive the records, while the
    // previous table is back in force on return.
    OpsGuard guard(&nchw_ops, table);
    return Read_Nachweisset(stream, model);
}
