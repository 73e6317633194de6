// Verification definitions: records and kinds, accessors and counts, text stream form.
#include "vemoextr/loads/loadnchw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "vemoextr/designframe/chkparam.h"
#include "vemoextr/editors/kwnttmp.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/results/nwgncalc.h"
#include "qrnalloc.h"

namespace {

// Builds, frees, reads, writes and evaluates sets of verifications with their rules, collectives
// and groups. Constructors and readers find kind records through nchw_ops; writers use
// nchw_writer_ops if set and the record's own kind otherwise, and OpsGuard swaps either pointer
// for one call. Rows point at actions and load cases of a load model they do not own, so
// Nachweisset_Remove_Object must run before such an object is freed. Evaluation descends from
// verification to rule, leading action, folder and row, and merges the contributions into minimum
// and maximum envelopes whose initialised flag tells whether anything has arrived yet.
NchwKind* no_nchw_kind(int) {
    return nullptr;
}
// Ignores the code, so under the built-in table all groups share the design module's default kind.
LkGruppeKind* default_group_kind(int) {
    return Get_Default_Nwgn_Table();
}

// With these lookups sets and verifications have no kind, so no kind data is created, read or
// freed for them. Data a caller passes in then stays the caller's to free.
const NchwOps builtin_ops = {no_nchw_kind, no_nchw_kind, default_group_kind};
const NchwOps* nchw_ops = &builtin_ops;     // used by constructors and readers
const NchwOps* nchw_writer_ops = nullptr;   // used by writers; none: the record's own kind
NchwCallbacks callbacks = {no_nchw_kind, no_nchw_kind, default_group_kind};

struct OpsGuard {
    // Address of the pointer to swap, so that one guard type serves both the constructor table and
    // the writer table.
    const NchwOps** slot;
    const NchwOps* saved;
    // The old pointer is saved even if the table is null. A null table leaves the current one in
    // force, whereas Set_NchwOps(nullptr) goes back to the built-in lookups.
    OpsGuard(const NchwOps** s, const NchwOps* table) : slot(s), saved(*s) {
        if (table) *s = table;
    }
    // Runs on every way out of the guarded call, so an early return in a reader or writer cannot
    // leave a temporary table behind.
    ~OpsGuard() { *slot = saved; }
};

// The table and each lookup in it may be null. Both cases answer no kind, and callers then skip
// the kind's operations.
NchwKind* set_kind_of(const NchwOps* ops, int type) {
    return ops && ops->set_kind ? ops->set_kind(type) : nullptr;
}
NchwKind* verification_kind_of(const NchwOps* ops, int type) {
    return ops && ops->verification_kind ? ops->verification_kind(type) : nullptr;
}
LkGruppeKind* group_kind_of(const NchwOps* ops, int code) {
    return ops && ops->group_kind ? ops->group_kind(code) : nullptr;
}

// The zero fill lets the Free functions work on half-built records, because lists, kind and
// kind_data that were not reached are null. No constructor runs, so T has to stay a plain struct,
// and the memory goes back through QRN_FREE.
template <typename T> T* alloc_record() {
    T* record = static_cast<T*>(QRN_MALLOC(sizeof(T)));
    if (record) std::memset(static_cast<void*>(record), 0, sizeof(T));
    return record;
}

// Data without a kind, or with a kind that has no free operation, is left alone: nothing here
// knows how it was allocated.
void free_nchw_data(NchwKind* kind, void* data) {
    if (data && kind && kind->free) kind->free(data, kind);
}

// Same rule as free_nchw_data, for the separate kind type of the groups.
void free_group_data(LkGruppeKind* kind, void* data) {
    if (data && kind && kind->free) kind->free(data, kind);
}

// Valid for records whose first member is a QRNParamHeader. The cast checks nothing, so a member
// placed before the header would be read as one.
QRNParamHeader* head(void* record) {
    return static_cast<QRNParamHeader*>(record);
}
const QRNParamHeader* head(const void* record) {
    return static_cast<const QRNParamHeader*>(record);
}

// Takes the list entry that is this very record out, searching from the end.
int last_index_of(PtrArr* list, const void* item) {
    // Compares addresses, so records with equal numbers are told apart. In a list A, B, A the
    // answer for A is 2.
    for (int i = List_Count(list) - 1; i >= 0; i--)
        if (PtrArr_Get(list, i) == item) return i;
    return -1;
}

} // namespace

// The table is kept by pointer, not copied, so it has to live until it is replaced. Hand the
// returned table back to this function to restore the former state.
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
    // Cleared before anything can fail: if the list is missing, QRNParam_Init is not reached, yet
    // Free_Nachweisset still destroys the header.
    QRNParam_Clear(&set->header);
    set->set_type = set_type;
    set->verifications = PtrArr_New(0);
    set->kind = set_kind_of(nchw_ops, set_type);
    set->kind_data = kind_data;
    // Tells data made by the kind here from data handed in by the caller, which decides who frees
    // it on failure.
    bool created = false;
    if (!kind_data && set->kind && set->kind->create) {
        // create sees the set with its type, kind and list but with a cleared header, because
        // number and name are filled in afterwards.
        set->kind_data = set->kind->create(set);
        created = true;
    }
    if (!set->verifications || !QRNParam_Init(type, number, key, name, &set->header)) {
        // Detaches the caller's data before the set is freed, so after a failure the caller still
        // owns what it passed in. Data from create goes down with the set.
        if (!created) set->kind_data = nullptr;
        Free_Nachweisset(set);
        return nullptr;
    }
    return set;
}

// An untyped, unnamed set. A kind registered for type 0 still gets to create its data.
Nachweisset* New_Nachweisset(void) {
    return New_Nachweisset_Full(0, 0, 0, nullptr, 0, nullptr);
}

// Frees the whole tree of verifications, rules, collectives and groups. The actions and load cases
// named in the rows belong to the load model and stay.
void Free_Nachweisset(Nachweisset* set) {
    if (!set) return;
    for (int i = 0; i < List_Count(set->verifications); i++)
        Free_Nachweis(static_cast<Nachweis*>(PtrArr_Get(set->verifications, i)));
    PtrArr_Delete(set->verifications);
    free_nchw_data(set->kind, set->kind_data);
    QRNParam_Destroy(&set->header);
    QRN_FREE(set);
}

// Ownership of kind_data is as in New_Nachweisset_Full: on success it belongs to the record and is
// freed through its kind, on failure it stays with the caller.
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
    bool created = false;
    if (!kind_data && v->kind && v->kind->create) {
        v->kind_data = v->kind->create(v);
        created = true;
    }
    // NCHW_HAS_GROUPS is forced into the type so that the stream form announces its group section;
    // read_verification reads a group count only if the bit is set.
    if (!v->extremisations || !v->collectives || !v->groups ||
        !QRNParam_Init(type | NCHW_HAS_GROUPS, number, key, name, &v->header)) {
        if (!created) v->kind_data = nullptr;
        Free_Nachweis(v);
        return nullptr;
    }
    return v;
}

// Leaves the three lists in place but empty, so the verification can be filled again. Going from
// the last index down keeps the remaining indexes valid while entries are taken out.
void Nachweis_Free_Children(Nachweis* v) {
    if (!v) return;
    for (int i = List_Count(v->extremisations) - 1; i >= 0; i--)
        Free_Extremierung(static_cast<Extremierung*>(List_Remove(v->extremisations, i)));
    for (int i = List_Count(v->collectives) - 1; i >= 0; i--)
        Free_Lastkollektiv(static_cast<Lastkollektiv*>(List_Remove(v->collectives, i)));
    for (int i = List_Count(v->groups) - 1; i >= 0; i--)
        Free_LkGruppe(static_cast<Lastkollektivgruppe*>(List_Remove(v->groups, i)));
}

void Free_Nachweis(Nachweis* v) {
    if (!v) return;
    // Empties the lists before they are deleted, since after that the children could no longer be
    // reached.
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
    T* r = alloc_record<T>();
    if (!r) return nullptr;
    QRNParam_Clear(&r->header);
    QRNValues_Init(&r->values);
    r->rows = PtrArr_New(0);
    // The three checks share one clean-up, which may run without a list or with a header that is
    // merely cleared. That is why header and value block are put into a defined state before the
    // first step that can fail.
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

// Adds the sub-rule list to the part shared with collectives. If that list cannot be made,
// Free_Extremierung runs on a rule whose sub_rules is null.
Extremierung* New_Extremierung(int type, int number, int key, const char* name) {
    Extremierung* rule = new_rule_like<Extremierung>(type, number, key, name);
    if (!rule) return nullptr;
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
    // Appending comes before the owner is set, so a rule that could not be added is freed here and
    // no half-connected rule reaches the caller.
    if (!Nachweis_Add_Extremierung(v, rule)) {
        Free_Extremierung(rule);
        return nullptr;
    }
    rule->owner = v;
    return rule;
}

// Recurses through the sub-rules, so the whole subtree goes with the rule. The parent's list is
// not touched; Extremierung_Remove_Unter takes care of that.
void Free_Extremierung(Extremierung* rule) {
    if (!rule) return;
    for (int i = 0; i < List_Count(rule->rows); i++)
        Free_Extremierung_Row(static_cast<ExtremierungRow*>(PtrArr_Get(rule->rows, i)));
    PtrArr_Delete(rule->rows);
    for (int i = 0; i < List_Count(rule->sub_rules); i++)
        Free_Extremierung(static_cast<Extremierung*>(PtrArr_Get(rule->sub_rules, i)));
    PtrArr_Delete(rule->sub_rules);
    QRNValues_Free(&rule->values);
    QRNParam_Destroy(&rule->header);
    QRN_FREE(rule);
}

// f1 is the favourable and f2 the unfavourable factor; f3 and f4 are the combination factors for a
// row that does not lead and one that does. Eval_Definition_Envelope multiplies f1 and f2 by
// either f3 or f4. A null object is refused.
ExtremierungRow* New_Extremierung_Row(Extremierung* owner, int kind, void* object, double f1,
                                      double f2, double f3, double f4) {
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
    // The row constructor refuses a null rule or object, so rule->rows below is reached only with
    // a valid rule.
    ExtremierungRow* row = New_Extremierung_Row(rule, kind, object, f1, f2, f3, f4);
    if (!row) return 0;
    if (!List_Append(rule->rows, row)) {
        Free_Extremierung_Row(row);
        return 0;
    }
    return 1;
}

// Drops all rows that refer to the object, not just the first, and walks downward so that a
// removal does not shift rows still to be visited. Sub-rules are left to remove_object_in_rule.
void Extremierung_Remove_Object(Extremierung* rule, const void* object) {
    if (!rule) return;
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

// Takes over the sub-rule even if appending fails: it is then freed here and the caller must not
// free it again. With a null argument nothing is taken over.
int Extremierung_Add_Unter(Extremierung* rule, Extremierung* sub_rule) {
    if (!rule || !sub_rule) return 0;
    if (!List_Append(rule->sub_rules, sub_rule)) {
        Free_Extremierung(sub_rule);
        return 0;
    }
    // Build_Object_Path_Text climbs this pointer to form the path of numbers. The owner is not set
    // here, so it stays null for a new sub-rule.
    sub_rule->parent = rule;
    return 1;
}

void Extremierung_Remove_Unter(Extremierung* rule, Extremierung* sub_rule) {
    if (!rule || !sub_rule) return;
    int i = List_Index_Of_Id(rule->sub_rules, sub_rule);
    // A sub-rule that is not in this rule's list is neither removed nor freed.
    if (i < 0) return;
    List_Remove(rule->sub_rules, i);
    Free_Extremierung(sub_rule);
}

// A collective has no sub-rules, so the shared part is already the complete record.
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

// The rows are built anew with the copy as their owner but point at the same actions and load
// cases. The copy takes over the owner and group pointers without being entered in any list, so
// the caller has to add it or free it.
Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* c) {
    if (!c) return nullptr;
    Lastkollektiv* copy = New_Lastkollektiv(c->header.type, c->header.id, c->header.flags,
                                            c->header.name);
    if (!copy) return nullptr;
    // New_Lastkollektiv has already sized a block of 10 integers and 10 reals; it is released
    // before the source's block is copied into its place.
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

// Unlike a rule's row this one has two factors that are simply multiplied, since a collective is a
// fixed sum without a favourable or unfavourable choice.
LastkollektivRow* New_Lastkollektiv_Row(Lastkollektiv* owner, int kind, void* object, double f1,
                                        double f2) {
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

// Several rows may name the same object and all of them go. The downward walk has the same reason
// as in Extremierung_Remove_Object.
void Lastkollektiv_Remove_Object(Lastkollektiv* c, const void* object) {
    if (!c) return;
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

// The owner and group pointers are back references and are not followed here.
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
// A code the table does not know falls back to the design module's default kind, so a group is not
// left without operations just because a host lacks its kind.
LkGruppeKind* group_kind_for(int code) {
    LkGruppeKind* kind = group_kind_of(nchw_ops, code);
    return kind ? kind : Get_Default_Nwgn_Table();
}

// A group with header, kind record and inner rule, without kind data.
Lastkollektivgruppe* new_bare_group(int type, int number, int key, const char* name,
                                    int group_kind) {
    Lastkollektivgruppe* g = alloc_record<Lastkollektivgruppe>();
    if (!g) return nullptr;
    QRNParam_Clear(&g->header);
    g->group_kind = group_kind;
    g->kind = group_kind_for(group_kind);
    // From here on failures go through Free_LkGruppe. kind_data is still null, so the kind's free
    // operation is not called for data that does not exist.
    if (!QRNParam_Init(type, number, key, name, &g->header)) {
        Free_LkGruppe(g);
        return nullptr;
    }
    // The inner rule shares number and name with the group but has a type of its own. It belongs
    // to the group and is not listed among the verification's rules.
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
    // Called once header and inner rule exist, so unlike the create operation of sets and
    // verifications this one can already use the number and name. Data passed in by the caller
    // suppresses it.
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
    // Set after appending, like the owner of rules and collectives; New_LkGruppe alone leaves it
    // null.
    g->owner = v;
    return g;
}

// Kind data goes first, so a kind whose data refers back to the group still finds header and inner
// rule intact.
void Free_LkGruppe(Lastkollektivgruppe* g) {
    if (!g) return;
    free_group_data(g->kind, g->kind_data);
    Free_Extremierung(g->inner);
    QRNParam_Destroy(&g->header);
    QRN_FREE(g);
}

void Nachweis_Remove_Extremierung(Nachweis* v, Extremierung* rule) {
    if (!v) return;
    int i = last_index_of(v->extremisations, rule);
    // A rule that is not in this verification's list is left alone and not freed.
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

// The callback steers the walk: 0 ends it with result 0, -1 frees the verification at the current
// index, and anything else goes on. It receives the index itself and may change it; a negative
// index after the step ends the loop. Otherwise the last callback result is returned. An empty set
// gives 0 as well, so 0 does not prove that the callback stopped the walk.
int Nachweisset_For_Each(Nachweisset* set, Nachweis_Callback callback, void* user) {
    if (!set || !callback) return 0;
    int result = 0;
    for (int i = 0; i >= 0 && i < Nachweisset_Get_Count(set);) {
        Nachweis* v = Nachweisset_Get_Nachweis(set, i);
        result = callback(v, &i, user);
        if (result == 0) return 0;
        if (result == -1) {
            // The index stays as it is, because the next verification has moved up to it. With A,
            // B, C and -1 for B at index 1, the next call gets C, again at index 1.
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

// A null record puts the built-in lookups back instead of leaving the present ones.
void Restore_Nchw_Callbacks(const NchwCallbacks* record) {
    callbacks = record ? *record : NchwCallbacks{no_nchw_kind, no_nchw_kind, default_group_kind};
}

// A copy of its own, equal to the design module's default kind.
LkGruppeKind* Get_Default_LkGruppe_Kind(void) {
    // Copied once, at the first call, so later changes to the design module's record do not show
    // here. Callers get a fixed address they can write to without touching the original.
    static LkGruppeKind copy = *Get_Default_Nwgn_Table();
    return &copy;
}

// ==== accessors ====

#define VLIST(s) ((s) ? (s)->verifications : nullptr)
// These macros turn a null owner into a null list, so the accessors below leave null handling to
// the List functions. The argument is evaluated twice and should therefore have no side effects.
#define RULES(v) ((v) ? (v)->extremisations : nullptr)
#define COLLS(v) ((v) ? (v)->collectives : nullptr)
#define GROUPS(v) ((v) ? (v)->groups : nullptr)

// On success the set owns the verification and Free_Nachweisset will free it. On 0 the caller
// still owns it, as the callers here do when they free it themselves.
int Nachweisset_Add(Nachweisset* s, Nachweis* v) { return List_Append(VLIST(s), v); }
// Takes the verification out without freeing it; the caller becomes the owner.
Nachweis* Nachweisset_Remove_At(Nachweisset* s, int i) { return static_cast<Nachweis*>(List_Remove(VLIST(s), i)); }
int Nachweisset_Get_Count(const Nachweisset* s) { return List_Count(VLIST(s)); }
int Nachweisset_Index_Of(const Nachweisset* s, const Nachweis* v) { return List_Index_Of_Id(VLIST(s), v); }
Nachweis* Nachweisset_Get_Nachweis(const Nachweisset* s, int i) { return static_cast<Nachweis*>(List_Get(VLIST(s), i)); }
int Nachweisset_Insert_At(Nachweisset* s, int i, Nachweis* v) { return List_Insert_At(VLIST(s), i, v); }
int Nachweisset_Swap(Nachweisset* s, int i, int j) { return List_Move(VLIST(s), i, j); }
Nachweis* Nachweisset_Find_Nachweis(const Nachweisset* s, int n) { return static_cast<Nachweis*>(List_Find_By_Id(VLIST(s), n)); }
// The key lives in the header's flags field, as the argument order in Copy_Lastkollektiv shows. It
// is independent of the number.
Nachweis* Nachweisset_Find_Nachweis_By_Key(const Nachweisset* s, int k) { return static_cast<Nachweis*>(List_Find_By_Key(VLIST(s), k)); }
Nachweis* Nachweisset_Find_Nachweis_By_Name(const Nachweisset* s, const char* t) { return static_cast<Nachweis*>(List_Find_By_Name(VLIST(s), t)); }
// Reorders the list in place, so positions noted before the call no longer point at the same
// verifications.
void Nachweisset_Sort(Nachweisset* s) { List_Sort_By_Id(VLIST(s)); }

// Does not set the rule's owner. Nachweis_New_Extremierung and read_verification do so after this
// call, and a direct caller has to as well, because the evaluation passes the owner on when it
// asks for folder kinds.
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
// Guards the cast in the next function: a member inserted before the first list of either record
// stops the build instead of letting the wrong memory be sorted.
static_assert(offsetof(Nachweisset, verifications) == offsetof(FirstListRecord, first));
static_assert(offsetof(Nachweis, extremisations) == offsetof(FirstListRecord, first));

// Accepts a set or a verification. For a set this sorts the verifications, for a verification its
// rules; other record types must not be passed, since void hides the mistake.
void Nachweis_Sort_Extremierungen_By_Key(void* record) {
    if (record) List_Sort_By_Key(static_cast<FirstListRecord*>(record)->first);
}

// As with rules, the owner is left for the caller to set.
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

// Null gives 0, so loops over the rows need no null check of their own.
int Extremierung_Get_Row_Count(const Extremierung* r) { return r ? List_Count(r->rows) : 0; }
ExtremierungRow* Extremierung_Get_Row(const Extremierung* r, int i) { return r ? static_cast<ExtremierungRow*>(List_Get(r->rows, i)) : nullptr; }
int Extremierung_Get_Unter_Count(const Extremierung* r) { return r ? List_Count(r->sub_rules) : 0; }
Extremierung* Extremierung_Get_Unter(const Extremierung* r, int i) { return r ? static_cast<Extremierung*>(List_Get(r->sub_rules, i)) : nullptr; }
int Lastkollektiv_Get_Row_Count(const Lastkollektiv* c) { return c ? List_Count(c->rows) : 0; }
LastkollektivRow* Lastkollektiv_Get_Row(const Lastkollektiv* c, int i) { return c ? static_cast<LastkollektivRow*>(List_Get(c->rows, i)) : nullptr; }

// The group stores no number of collectives; its kind works it out from the kind data. A kind
// without a count operation makes the group count as empty.
int LkGruppe_Get_Lastkollektiv_Count(Lastkollektivgruppe* g) {
    if (!g || !g->kind || !g->kind->count) return 0;
    return g->kind->count(g, g->kind);
}

// Only the lower bound is checked here. The upper one is the kind's affair, so callers take i from
// the count.
Lastkollektiv* LkGruppe_Get_Lastkollektiv(Lastkollektivgruppe* g, int i) {
    if (!g || i < 0 || !g->kind || !g->kind->get) return nullptr;
    return g->kind->get(g, i, g->kind);
}

// Goes through the collectives by way of the kind's get operation and skips null answers. The
// first match wins if a number occurs twice.
Lastkollektiv* LkGruppe_Find_Lastkollektiv(Lastkollektivgruppe* g, int number) {
    if (!g || !g->kind || !g->kind->count || !g->kind->get) return nullptr;
    int n = g->kind->count(g, g->kind);
    for (int i = 0; i < n; i++) {
        Lastkollektiv* c = g->kind->get(g, i, g->kind);
        if (c && c->header.id == number) return c;
    }
    return nullptr;
}

// Bit 0 tells LkGruppe_Calc_Batch_Size that the group has explicit collectives to be counted.
int LkGruppe_Get_Mode(Lastkollektivgruppe* g) {
    if (!g || !g->kind || !g->kind->mode) return 0;
    return g->kind->mode(g, g->kind);
}

void LkGruppe_Remove_Object(Lastkollektivgruppe* g, void* object) {
    if (!g || !object || !g->kind || !g->kind->remove_object) return;
    g->kind->remove_object(g, object, g->kind);
}

// Counts the sub-rules beyond the first of each rule: a rule with none or one adds 0, a rule with
// 3 adds 2. Sub-rules of sub-rules do not count.
int Nachweis_Count_Extra_Unter(const Nachweis* v) {
    int n = 0;
    for (int i = 0; i < Nachweis_Get_Extremierung_Count(v); i++) {
        int k = Extremierung_Get_Unter_Count(Nachweis_Get_Extremierung(v, i));
        if (k >= 2) n += k - 1;
    }
    return n;
}

// Bits: 1 rules, 2 collectives, 4 groups, 0x1000 the sub-rules beyond the first. With 3 rules, one
// of which has 4 sub-rules, 0x1001 gives 3 + 3 = 6.
int Nachweis_Count_Selected(const Nachweis* v, int flags) {
    if (!v) return 0;
    int n = 0;
    if (flags & 1) n += Nachweis_Get_Extremierung_Count(v);
    if (flags & 2) n += Nachweis_Get_Lastkollektiv_Count(v);
    if (flags & 4) n += Nachweis_Get_LkGruppe_Count(v);
    if (flags & 0x1000) n += Nachweis_Count_Extra_Unter(v);
    return n;
}

// Counts the collectives inside the groups, whereas bit 4 of Nachweis_Count_Selected counts the
// groups themselves.
int Nachweis_Count_Group_Members(const Nachweis* v) {
    int n = 0;
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); i++)
        n += LkGruppe_Get_Lastkollektiv_Count(Nachweis_Get_LkGruppe(v, i));
    return n;
}

// Sums over the set; a null set has the count 0 and so gives 0.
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

// The stored bit means inactive, so a record with type 0 is active. Null counts as inactive. The
// record may be of any type that starts with a header.
int Nchw_Is_Active(const void* record) {
    return record && !(head(record)->type & NCHW_INACTIVE) ? 1 : 0;
}

// Answers the former state, so a caller can switch a record off for a while and restore it with
// the returned value. The other type bits are kept.
int Nchw_Set_Active(void* record, int on) {
    if (!record) return 0;
    int was = Nchw_Is_Active(record);
    if (on)
        head(record)->type &= ~NCHW_INACTIVE;
    else
        head(record)->type |= NCHW_INACTIVE;
    return was;
}

// Answers the masked bit itself and not 1, so test for non-zero instead of comparing with 1.
int Nchw_Option_20(const void* record) {
    return record ? head(record)->type & NCHW_OPTION_20 : 0;
}

int Nchw_Option_21(const void* record) {
    return record ? head(record)->type & NCHW_OPTION_21 : 0;
}

namespace {
// Descends to any depth, because sub-rules hold rows of their own that may name the object.
void remove_object_in_rule(Extremierung* rule, void* object) {
    for (int i = 0; i < Extremierung_Get_Unter_Count(rule); i++)
        remove_object_in_rule(Extremierung_Get_Unter(rule, i), object);
    Extremierung_Remove_Object(rule, object);
}
} // namespace

// Has to run before an action or load case is freed, since rows hold bare pointers that would
// dangle. Objects match by address: removing an action leaves the rows that name one of its load
// cases, so those need calls of their own.
void Nachweis_Remove_Object(Nachweis* v, void* object) {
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

// fprintf answers a negative number on failure; ferror also catches an error left on the stream by
// an earlier write.
bool ok(FILE* stream, int printed) {
    return printed >= 0 && !std::ferror(stream);
}

// Writes a header with the flags-follow bit set or cleared for this write only.
bool write_header_with(FILE* stream, const QRNParamHeader* header, bool flags_follow) {
    // A shallow copy, so the caller's header keeps its bit. The name is shared with the original,
    // which is why the copy must not be destroyed.
    QRNParamHeader h = *header;
    h.type = flags_follow ? (h.type | NCHW_FLAGS_FOLLOW) : (h.type & ~NCHW_FLAGS_FOLLOW);
    return QRNParam_Write(stream, &h) != 0;
}

// Rows go into the stream by number, not by address, and are looked up again on reading. Works for
// actions and load cases alike, as both start with a header.
int object_number(const void* object) {
    return head(object)->id;
}

NchwKind* writer_set_kind(const Nachweisset* s) {
    // A writer table replaces the record's own kind even if it knows none for this type; in that
    // case no kind data is written.
    return nchw_writer_ops ? set_kind_of(nchw_writer_ops, s->set_type) : s->kind;
}

bool write_nchw_data(FILE* stream, NchwKind* kind, void* data) {
    // Nothing to write counts as success. The table used for reading then has to read nothing for
    // this type either, or it would swallow the lines that follow.
    if (!kind || !kind->write) return true;
    return kind->write(stream, data, kind) != 0;
}

} // namespace

// Order in the stream: header, flags word if any, values if any, row count and rows, then sub-rule
// count and sub-rules if any. read_rule consumes exactly this order, so both have to change
// together.
int Write_Extremierung(FILE* stream, const Extremierung* rule) {
    if (!stream || !rule) return 0;
    int flags = (QRNValues_Any_Set(&rule->values) ? 1 : 0) |
                (Extremierung_Get_Unter_Count(rule) > 0 ? 2 : 0);
    // A rule with values and sub-rules writes flags 3. With neither, the flags-follow bit is
    // cleared and no word is written, so a bit left in the header from an earlier read cannot
    // mislead the reader.
    if (!write_header_with(stream, &rule->header, flags != 0)) return 0;
    if (flags && !ok(stream, std::fprintf(stream, "%d\n", flags))) return 0;
    if ((flags & 1) && !QRNValues_Write(stream, &rule->values)) return 0;
    int n = Extremierung_Get_Row_Count(rule);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++) {
        const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
        // A row without an object or of another kind has no stream form. The write fails at this
        // point with the beginning of the rule already in the stream.
        if (!row || !row->object || (row->kind != NCHW_ROW_ACTION && row->kind != NCHW_ROW_LOAD_CASE))
            return 0;
        // The %f form has six decimals: 1.35 is written as 1.350000 and finer digits are not kept.
        if (!ok(stream, std::fprintf(stream, "%d %d\n%f %f %f %f\n", row->kind,
                                     object_number(row->object), row->f1, row->f2, row->f3,
                                     row->f4)))
            return 0;
    }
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
    // A collective has no sub-rules, so its flags word is either absent or 1.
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
    // The header goes out unchanged: a group's stream form has no flags word and no value block.
    if (!QRNParam_Write(stream, &g->header)) return 0;
    // The code comes before the kind's data, because Read_LkGruppe has to choose the kind before
    // it can read on.
    if (!ok(stream, std::fprintf(stream, "%d\n", g->group_kind))) return 0;
    LkGruppeKind* kind = nchw_writer_ops ? group_kind_of(nchw_writer_ops, g->group_kind) : g->kind;
    if (!kind || !kind->write) return 1;
    return kind->write(stream, const_cast<Lastkollektivgruppe*>(g), g->kind_data, kind) ? 1 : 0;
}

// All three counts are written even if they are 0, since the reader expects them. The group count
// relies on NCHW_HAS_GROUPS in the header, which New_Nachweis and read_verification both set.
int Write_Nachweis(FILE* stream, const Nachweis* v) {
    if (!stream || !v) return 0;
    if (!QRNParam_Write(stream, &v->header)) return 0;
    if (!ok(stream, std::fprintf(stream, "%d\n", v->verification_type))) return 0;
    NchwKind* kind =
        nchw_writer_ops ? verification_kind_of(nchw_writer_ops, v->verification_type) : v->kind;
    // Sits between the type line and the rule count, the place where read_verification calls the
    // kind's read.
    if (!write_nchw_data(stream, kind, v->kind_data)) return 0;
    int n = Nachweis_Get_Extremierung_Count(v);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Extremierung(stream, Nachweis_Get_Extremierung(v, i))) return 0;
    n = Nachweis_Get_Lastkollektiv_Count(v);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Lastkollektiv(stream, Nachweis_Get_Lastkollektiv(v, i))) return 0;
    n = Nachweis_Get_LkGruppe_Count(v);
    if (!ok(stream, std::fprintf(stream, "%d\n", n))) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_LkGruppe(stream, Nachweis_Get_LkGruppe(v, i))) return 0;
    return 1;
}

int Nachweisset_Write(FILE* stream, const Nachweisset* s) {
    if (!stream || !s) return 0;
    int n = Nachweisset_Get_Count(s);
    // Count and set type share the first line, because read_set_start looks at the rest of that
    // line to learn whether a type and a header follow.
    if (!ok(stream, std::fprintf(stream, "%d %d\n", n, s->set_type))) return 0;
    if (!QRNParam_Write(stream, &s->header)) return 0;
    if (!write_nchw_data(stream, writer_set_kind(s), s->kind_data)) return 0;
    for (int i = 0; i < n; i++)
        if (!Write_Nachweis(stream, Nachweisset_Get_Nachweis(s, i))) return 0;
    return 1;
}

// The writer table holds for this call, nested records included. A null table leaves the writer
// lookup as it is.
int Nachweisset_Write_With_Ops(FILE* stream, const Nachweisset* s, const NchwOps* writer_ops) {
    OpsGuard guard(&nchw_writer_ops, writer_ops);
    return Nachweisset_Write(stream, s);
}

namespace {

// Numbers of the actions and load cases of the model being read against, first match kept,
// so that resolving the rows of a large set does not search the model once per row.
struct RowIndex {
    // The model these maps were built from. A look-up for any other model bypasses them.
    const Lastmodell* model = nullptr;
    // Holds bare pointers into the model, so its actions and load cases must not be added or freed
    // while the index is in force.
    std::unordered_map<int, Einwirkung*> actions;
    std::unordered_map<int, Lastfall*> load_cases;
};
RowIndex* row_index = nullptr;

// Builds the index for the duration of one set read (an enclosing read's index is kept).
struct RowIndexScope {
    RowIndex index;
    RowIndex* saved;
    explicit RowIndexScope(const Lastmodell* model) : saved(row_index) {
        // If an index is already in force nothing is built, and the destructor puts the same
        // pointer back.
        if (saved) return;
        index.model = model;
        for (int a = 0; a < Lastmodell_Get_Einwirkung_Count(model); a++) {
            Einwirkung* action = Lastmodell_Get_Einwirkung(model, a);
            if (!action) continue;
            index.actions.emplace(action->header.id, action);
            for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(action, i))
                    index.load_cases.emplace(l->header.id, l);
        }
        row_index = &index;
    }
    // Members are destroyed after the destructor body, so the global pointer is off the index
    // before the maps go.
    ~RowIndexScope() { row_index = saved; }
};

// Any kind other than NCHW_ROW_ACTION is looked up as a load case. The readers have refused
// unknown kinds before they get here.
void* find_row_object(Lastmodell* model, int kind, int number) {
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
    // fscanf accepts texts such as nan and inf for %f, so a successful read alone does not mean a
    // usable factor.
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
    // Null is no read error for the callers: the row's text has been consumed, so they simply go
    // on with the next one.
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
    // Without the bit nothing is consumed, and the empty value block from the constructor stays.
    if (!(header->type & NCHW_FLAGS_FOLLOW)) return true;
    if (std::fscanf(stream, " %d", flags) != 1) return false;
    if (*flags & 1) {
        // The constructor's block is released first because the read sets the block up anew.
        QRNValues_Free(values);
        if (!QRNValues_Read_Selected(stream, 10, 10, 0, values, 0)) return false;
    }
    return true;
}

// Starts from an empty rule and replaces its parts from the stream. Any error frees the rule with
// all rows and sub-rules added so far. The verification number serves the messages only.
Extremierung* read_rule(FILE* stream, Lastmodell* model, int verification) {
    Extremierung* rule = New_Extremierung(0, 0, 0, nullptr);
    if (!rule) return nullptr;
    auto fail = [&]() -> Extremierung* {
        Free_Extremierung(rule);
        return nullptr;
    };
    // The constructor has filled this header; it is destroyed before the read writes over it, so
    // that what it holds is not lost.
    QRNParam_Destroy(&rule->header);
    int flags;
    if (!QRNParam_Read(stream, &rule->header) ||
        !read_flags_and_values(stream, &rule->header, &rule->values, &flags))
        return fail();
    int n;
    if (std::fscanf(stream, " %d", &n) != 1) return fail();
    for (int i = 0; i < n; i++) {
        int kind, number;
        // Read as float because %f without a length modifier stores a float; the values widen to
        // double when the row is added.
        float f[4];
        if (std::fscanf(stream, " %d %d", &kind, &number) != 2 ||
            std::fscanf(stream, " %f %f %f %f", &f[0], &f[1], &f[2], &f[3]) != 4)
            return fail();
        if (kind != NCHW_ROW_ACTION && kind != NCHW_ROW_LOAD_CASE) return fail();
        if (!factors_finite(f, 4, verification, "Extremierung", rule->header.id)) return fail();
        void* object = resolve_row(model, kind, number, verification, "Extremierung",
                                   rule->header.id);
        // n counts the rows in the stream, not those kept: of 5 rows with one unknown number the
        // rule ends up with 4.
        if (object && !Extremierung_Add_Row(rule, kind, object, f[0], f[1], f[2], f[3]))
            return fail();
    }
    if (flags & 2) {
        int k;
        if (std::fscanf(stream, " %d", &k) != 1) return fail();
        for (int i = 0; i < k; i++) {
            Extremierung* sub = read_rule(stream, model, verification);
            // A sub-rule that could not be added has already been freed by Extremierung_Add_Unter,
            // so fail has only the rule left to free.
            if (!sub || !Extremierung_Add_Unter(rule, sub)) return fail();
        }
    }
    return rule;
}

// Same scheme as read_rule, with two factors per row and no sub-rules. The change from one to the
// other is the number of values on the second line of a row.
Lastkollektiv* read_collective(FILE* stream, Lastmodell* model, int verification) {
    Lastkollektiv* c = New_Lastkollektiv(0, 0, 0, nullptr);
    if (!c) return nullptr;
    auto fail = [&]() -> Lastkollektiv* {
        Free_Lastkollektiv(c);
        return nullptr;
    };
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
        // Checked before the look-up, because find_row_object would treat any unknown kind as a
        // load case.
        if (kind != NCHW_ROW_ACTION && kind != NCHW_ROW_LOAD_CASE) return fail();
        if (!factors_finite(f, 2, verification, "Lastkollektiv", c->header.id)) return fail();
        void* object = resolve_row(model, kind, number, verification, "Lastkollektiv",
                                   c->header.id);
        if (object && !Lastkollektiv_Add_Row(c, kind, object, f[0], f[1])) return fail();
    }
    return c;
}

// Does not use New_Nachweis: kind data comes from the kind's read and not from create, and the
// header is moved in as read. The local header has to be destroyed by hand on failure until the
// record has taken it over.
Nachweis* read_verification(FILE* stream, Lastmodell* model) {
    QRNParamHeader header;
    int type;
    if (!QRNParam_Read(stream, &header)) return nullptr;
    if (std::fscanf(stream, " %d", &type) != 1) {
        QRNParam_Destroy(&header);
        return nullptr;
    }
    Nachweis* v = alloc_record<Nachweis>();
    if (!v) {
        QRNParam_Destroy(&header);
        return nullptr;
    }
    // From here on the record owns what the header holds, and Free_Nachweis destroys it.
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
    // The kind has to consume exactly what its write produced, or the counts that follow are
    // misread. It sees the header but still empty lists. A null answer is accepted, since a
    // verification may have no data.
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
        // Set here because the add function does not; the evaluation needs it to ask for folder
        // kinds.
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
    // The bit decides whether a group count follows. Where it is missing it is set afterwards, so
    // that a later write, which puts out a group count in any case, has a matching header.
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
    // The line "3 1" gives count 3 and set type 1, a bare "3" gives count 3, type 0 and no header.
    // Taking the rest of the line also moves the stream to the start of the next one.
    if (std::fscanf(stream, " %d", count) != 1) return false;
    char rest[100] = "";
    if (!std::fgets(rest, sizeof rest, stream)) rest[0] = 0;
    *typed = std::sscanf(rest, " %d", set_type) == 1;
    if (!*typed) *set_type = 0;
    return true;
}

} // namespace

// Reads a single rule outside a verification, so messages carry the verification number 0. Rows
// are searched in the model directly unless a set read has an index in force.
Extremierung* Read_Extremierung(FILE* stream, Lastmodell* model) {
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
    // Building the group from the header's values also gives the inner rule its number and name.
    Lastkollektivgruppe* g =
        new_bare_group(header.type, header.id, header.flags, header.name, code);
    if (!g) {
        QRNParam_Destroy(&header);
        return nullptr;
    }
    // The header read from the stream takes the place of the one built from it, and its contents
    // now belong to the group. The local copy must not be destroyed after this.
    QRNParam_Destroy(&g->header);
    g->header = header;
    if (g->kind && g->kind->read) {
        g->kind_data = g->kind->read(stream, g, model);
        // Unlike in read_verification, a null answer from the kind counts as a failed read and
        // discards the group.
        if (!g->kind_data) {
            Free_LkGruppe(g);
            return nullptr;
        }
    }
    return g;
}

// Appends the stream's verifications to an existing set and leaves that set's own type, header and
// kind data alone. After a failure the set still belongs to the caller and keeps the verifications
// appended up to then.
Nachweisset* Read_Nachweisset_Into(FILE* stream, Lastmodell* model, Nachweisset* set) {
    if (!set) return Read_Nachweisset(stream, model);
    if (!stream) return nullptr;
    RowIndexScope rows(model);
    int n, set_type;
    bool typed;
    if (!read_set_start(stream, &n, &typed, &set_type)) return nullptr;
    if (typed) {
        // Header and kind data are read just to move the stream past them and are released at
        // once.
        QRNParamHeader scratch;
        if (!QRNParam_Read(stream, &scratch)) return nullptr;
        QRNParam_Destroy(&scratch);
        NchwKind* kind = set_kind_of(nchw_ops, set_type);
        if (kind && kind->read) {
            // The kind's read wants a set as owner. A temporary zeroed one keeps the target set
            // from being altered.
            Nachweisset probe{};
            probe.set_type = set_type;
            probe.kind = kind;
            free_nchw_data(kind, kind->read(stream, &probe));
        }
    }
    if (!set->verifications && !(set->verifications = PtrArr_New(0))) return nullptr;
    for (int i = 0; i < n; i++) {
        Nachweis* v = read_verification(stream, model);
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
    // Built once for all verifications of the set and dropped on every return.
    RowIndexScope rows(model);
    int n, set_type;
    bool typed;
    if (!read_set_start(stream, &n, &typed, &set_type)) return nullptr;
    Nachweisset* set = alloc_record<Nachweisset>();
    if (!set) return nullptr;
    auto fail = [&]() -> Nachweisset* {
        Free_Nachweisset(set);
        return nullptr;
    };
    set->verifications = PtrArr_New(0);
    if (!set->verifications) return fail();
    set->set_type = set_type;
    set->kind = set_kind_of(nchw_ops, set_type);
    // A typed stream carries header and kind data. Without a type it carries neither, so the
    // header stays zeroed and the kind for type 0 creates its data.
    if (typed) {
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

// The table applies to sets, verifications and groups read during this call; a null table keeps
// the current lookups.
Nachweisset* Read_Nachweisset_With_Ops(FILE* stream, Lastmodell* model, const NchwOps* table) {
    OpsGuard guard(&nchw_ops, table);
    return Read_Nachweisset(stream, model);
}

// ---- batch size and item texts ----

// Per point a group holds its envelope (2a² values), the squared extra values and either its
// explicit collectives' sums or one more envelope; counted in 64 bits so that many collectives
// cannot wrap the count.
int LkGruppe_Calc_Batch_Size(Lastkollektivgruppe* g, int a, int b) {
    // No group means no limit, so the minimum taken by the callers is not affected.
    if (!g) return NCHW_BATCH_UNBOUNDED;
    long long la = a, lb = b;
    long long e = 2 * la * la + 2 * lb * lb;
    // Example with a = 6 and b = 0: the first part is 72. With 10 explicit collectives 60 are
    // added, so the divisor is 8 * 132 + 4 = 1060; without them 72 are added and it is 8 * 144 + 4
    // = 1156.
    if (g->kind && g->kind->mode && (LkGruppe_Get_Mode(g) & 1))
        e += (long long)LkGruppe_Get_Lastkollektiv_Count(g) * (la + lb);
    else
        e += 2 * la * (la + lb);
    if (e < 0) e = 0;
    long long points = (long long)NCHW_BATCH_UNBOUNDED / (8 * e + 4);
    // Answers at least one point, however much a single point needs, so a loop over batches makes
    // progress.
    return points < 1 ? 1 : (int)points;
}

// The most demanding group sets the size. A verification without groups gives
// NCHW_BATCH_UNBOUNDED.
int Nachweis_Calc_Batch_Size(const Nachweis* v, int a, int b) {
    int best = NCHW_BATCH_UNBOUNDED;
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); i++)
        best = std::min(best, LkGruppe_Calc_Batch_Size(Nachweis_Get_LkGruppe(v, i), a, b));
    return best;
}

// Smallest size over all verifications, so that one batch size suits the whole set.
int Calc_Batch_Size(const Nachweisset* set, int a, int b) {
    int best = NCHW_BATCH_UNBOUNDED;
    for (int i = 0; i < Nachweisset_Get_Count(set); i++) {
        const Nachweis* v = Nachweisset_Get_Nachweis(set, i);
        if (v) best = std::min(best, Nachweis_Calc_Batch_Size(v, a, b));
    }
    return best;
}

Nachweisset* Nachweise_Roundtrip(Nachweisset* set, Lastmodell* model) {
    return Roundtrip_Kwnt_Tmp(set, model);
}

// Rule 2 below rule 7 below rule 3 gives 3/7/2. With size 4 the text is cut to 3/7. The result is
// the number of characters without the terminating zero, and a null rule gives an empty text.
int Build_Object_Path_Text(char* buffer, int size, const Extremierung* rule) {
    if (!buffer || size < 1) return 0;
    buffer[0] = 0;
    std::vector<int> numbers;
    for (const Extremierung* r = rule; r; r = r->parent) numbers.push_back(r->header.id);
    std::string text;
    // The test comes before the decrement, so the unsigned index runs down to 0 without wrapping.
    // No slash follows index 0, which is the rule itself.
    for (size_t i = numbers.size(); i-- > 0;) {
        text += std::to_string(numbers[i]);
        if (i) text += '/';
    }
    int n = std::min((int)text.size(), size - 1);
    std::memcpy(buffer, text.data(), (size_t)n);
    buffer[n] = 0;
    return n;
}

// ---- evaluation into envelopes ----

namespace {

constexpr int KIND_FIRST_EXCLUSIVE = 30;
constexpr int KIND_LAST_EXCLUSIVE = 56;
// Has the same value as KIND_FIRST_EXCLUSIVE but belongs to folders: it is compared with the kind
// of a folder, not of a load case.
constexpr int FOLDER_ALTERNATIVE = 30;
// These codes go into the source entries and tell later which side or role a share had.
constexpr int CODE_FAVOURABLE = 0x2000;
constexpr int CODE_UNFAVOURABLE = 0x2001;
constexpr int CODE_LEADING = 0x2003;
constexpr int CODE_COLLECTIVE = 0x68000000;

// Both limits are included: 30 and 56 are exclusive, 29 and 57 are ordinary.
bool is_exclusive(int k) { return k >= KIND_FIRST_EXCLUSIVE && k <= KIND_LAST_EXCLUSIVE; }

// The action a row belongs to: the action itself, or the owning action of its load case.
Einwirkung* row_action(const ExtremierungRow* row) {
    if (!row || !row->object) return nullptr;
    if (row->kind == NCHW_ROW_ACTION) return static_cast<Einwirkung*>(row->object);
    if (row->kind == NCHW_ROW_LOAD_CASE) return static_cast<Lastfall*>(row->object)->action;
    return nullptr;
}

// Lays out each point as n * n minimum values followed by n * n maximum values: with 6 columns the
// stride is 72 and the maxima start at 36. Existing memory is used as it is and not cleared.
bool ensure_envelope(Envelope_Block* block) {
    if (block->data) return true;
    const int n = block->cols;
    // At least one element, because calloc for 0 bytes may answer null, which would look like lack
    // of memory.
    const size_t count = std::max<size_t>(1, size_t(std::max(block->rows, 0)) * 2 * n * n);
    block->data = static_cast<double*>(std::calloc(count, sizeof(double)));
    if (!block->data) return false;
    block->stride = 2 * n * n;
    block->min_offset = 0;
    block->max_offset = n * n;
    return true;
}

// Like ensure_envelope, but with a single row of width values per point and no minimum and maximum
// halves.
bool ensure_matrix(Value_Matrix* matrix, int width) {
    if (matrix->data) return true;
    const size_t count = std::max<size_t>(1, size_t(std::max(matrix->rows, 0)) * width);
    matrix->data = static_cast<double*>(std::calloc(count, sizeof(double)));
    if (!matrix->data) return false;
    matrix->stride = width;
    return true;
}

// A second target of the same getters and dimensions, with its own source block when the
// target has one. Released on every path.
struct SecondTarget {
    Extremierung_Envelope t{};
    bool ok = true;
    SecondTarget(const Extremierung_Envelope* of, int extra) {
        t = *of;
        t.initialised = 0;
        // The assignment above copied the target's pointers. They are cleared before anything can
        // fail, because the destructor would otherwise free the target's own memory. The value
        // block is allocated on first use.
        t.values.data = nullptr;
        t.sources = nullptr;
        if (of->sources) {
            t.sources = New_Source_Table(of->sources->rows, of->sources->cols, extra);
            ok = t.sources != nullptr;
        }
    }
    ~SecondTarget() { Release_Extremierung_Envelope(&t); }
    SecondTarget(const SecondTarget&) = delete;
    SecondTarget& operator=(const SecondTarget&) = delete;
};

int extra_of(const Extr_Source_Table* table) { return table ? table->extra : 0; }

void reset_sources(Extr_Source_Table* table) {
    if (table) Reset_Source_Table(table);
}

// Merges a second target into the target: as envelope (the worse side survives) or as sum.
int merge_into(Extremierung_Envelope* target, const Extremierung_Envelope* second, bool envelope) {
    // Limits the merge to the columns both blocks have.
    const int n = std::min(target->values.cols, second->values.cols);
    // Sources are merged only if both sides track them; otherwise the values alone are combined.
    const bool both = target->sources && second->sources;
    if (envelope)
        return both ? Combine_Factored_Strided(&second->values, 0, n, &target->values, 0, 0, 1.0,
                                               1.0, second->sources, target->sources)
                    : CombineFactored(&second->values, 0, n, &target->values, 0, 0, 1.0, 1.0);
    return both ? Combine_Factored_Objects(&second->values, 0, n, &target->values, 0, 0, 1.0, 1.0,
                                           second->sources, target->sources)
                : Combine_Factored_Leading(&second->values, 0, n, &target->values, 0, 0, 1.0,
                                           1.0);
}

// After a member evaluated into *working: the first contribution stays in the target and the
// second target takes over; every later one is merged into the target.
int take_contribution(Extremierung_Envelope* target, Extremierung_Envelope*& working,
                      Extremierung_Envelope* second, bool envelope) {
    // A member without any result changes nothing, and the next one is evaluated into the same
    // place.
    if (!working->initialised) return 1;
    if (working == target) {
        // working is a reference, so the caller's pointer switches here. For members A, B, C the
        // result of A stays in the target, while B and C are each evaluated in the second target
        // and merged from there.
        working = second;
        return 1;
    }
    if (!merge_into(target, second, envelope)) return 0;
    return 1;
}

// The share of a load case with every value that is round-off set to 0, in a buffer of the
// evaluation (valid until the next call).
Value_Matrix without_noise(const Value_Matrix& source, int n, const double* floor, int floor_rows,
                           int floor_stride) {
    // One buffer per thread, so evaluations on different threads do not overwrite each other, and
    // the memory is reused from load case to load case.
    thread_local std::vector<double> buffer;
    // With more rows than the floor covers the share is passed on unfiltered, because the floor
    // would be read past its end.
    if (!source.data || n <= 0 || source.rows <= 0 || source.rows > floor_rows) return source;
    buffer.resize(size_t(source.rows) * size_t(n));
    for (int r = 0; r < source.rows; r++) {
        const double* x = source.data + size_t(r) * size_t(source.stride);
        const double* f = floor + size_t(r) * size_t(floor_stride);
        double* y = buffer.data() + size_t(r) * size_t(n);
        // With a floor of 1e-9 a value of 3e-10 becomes 0 and 2e-9 stays. NaN fails the comparison
        // and is passed on, so it is not hidden.
        for (int j = 0; j < n; j++)
            y[j] = std::fabs(x[j]) <= f[j] ? 0.0 : x[j];
    }
    // The result points at the packed buffer, with the stride reduced to n; the getter's own data
    // is not changed.
    Value_Matrix cleaned = source;
    cleaned.data = buffer.data();
    cleaned.cols = n;
    cleaned.stride = n;
    return cleaned;
}

// The load cases a row stands for: its load case, an action's load cases, and for a load case
// that stands for its linked action that action's load cases.
template <class Visit> void row_load_cases(const ExtremierungRow* row, Visit&& visit) {
    if (!row || !row->object) return;
    auto one = [&](Lastfall* lc) {
        if (!lc) return;
        // Follows the same redirection as Eval_Definition_Envelope, so the floor is measured over
        // the shares that are really evaluated.
        if (Lastfall_Get_Kind(lc, row) == 0 && lc->linked_action) {
            for (int i = 0; i < Einwirkung_Get_Lastfall_Count(lc->linked_action); i++)
                if (Lastfall* l = Einwirkung_Get_Lastfall(lc->linked_action, i)) visit(l);
            return;
        }
        visit(lc);
    };
    if (row->kind == NCHW_ROW_LOAD_CASE) one(static_cast<Lastfall*>(row->object));
    if (row->kind == NCHW_ROW_ACTION) {
        const Einwirkung* a = static_cast<const Einwirkung*>(row->object);
        for (int i = 0; i < Einwirkung_Get_Lastfall_Count(a); i++) one(Einwirkung_Get_Lastfall(a, i));
    }
}

// Per point and component the round-off of the rule's (its sub-rules') shares, n values a point.
std::vector<double> share_noise_floor(const Extremierung* rule, const Extremierung_Envelope* target) {
    const int n = std::max(target->values.cols, 0), rows = std::max(target->values.rows, 0);
    // First collects the largest absolute share per point and component, then is turned into the
    // floor in place.
    std::vector<double> scale(size_t(rows) * size_t(n), 0.0);
    auto rows_of = [&](const Extremierung* r) {
        for (int i = 0; i < Extremierung_Get_Row_Count(r); i++)
            row_load_cases(Extremierung_Get_Row(r, i), [&](Lastfall* lc) {
                Value_Matrix m{};
                // A load case without a result has no share and leaves the scale as it is.
                if (!target->load_case_getter(lc, target->user, &m) || !m.data) return;
                const int cols = std::min(n, m.cols);
                for (int p = 0; p < std::min(rows, m.rows); p++)
                    for (int j = 0; j < cols; j++) {
                        const double v = std::fabs(m.data[size_t(p) * size_t(m.stride) + size_t(j)]);
                        double& s = scale[size_t(p) * size_t(n) + size_t(j)];
                        if (v > s) s = v; // NaN stays out
                    }
            });
    };
    const int subs = Extremierung_Get_Unter_Count(rule);
    // With sub-rules the rule's own rows are not evaluated, as in eval_whole, so they do not count
    // here either.
    if (subs == 0) rows_of(rule);
    for (int i = 0; i < subs; i++)
        if (const Extremierung* sub = Extremierung_Get_Unter(rule, i)) rows_of(sub);
    for (int p = 0; p < rows; p++) {
        double* s = scale.data() + size_t(p) * size_t(n);
        // The floor is the larger of two bounds, one from the component's own largest share and
        // one from the largest share of all components at the point. The second catches a
        // component that consists of nothing but round-off and so has no meaningful scale of its
        // own.
        const double all = n ? *std::max_element(s, s + n) : 0.0;
        for (int j = 0; j < n; j++) s[j] = std::max(NOISE_SHARE_RATIO * s[j], NOISE_ALL_RATIO * all);
    }
    return scale;
}

// Whether a row takes part in an evaluation with this leading action (rules with 0x10000 take
// only permanent actions and the leading one).
bool takes_part(const Extremierung* rule, const ExtremierungRow* row, const Einwirkung* leading) {
    // Without a leading action all rows take part, whatever the type of the rule.
    if (!leading || !(rule->header.type & NCHW_LEADING_ONLY)) return true;
    const Einwirkung* a = row_action(row);
    return a && (a->header.type == 0 || a == leading);
}

} // namespace

namespace {
// Empties the target for a new evaluation of the rule; answers its row count (-1: refused).
int begin_rule(const Extremierung* rule, Extremierung_Envelope* target) {
    // -1 stands apart from 0 rows, which is a valid empty rule and not a failure.
    if (!rule || !target) return -1;
    target->initialised = 0;
    reset_sources(target->sources);
    return Extremierung_Get_Row_Count(rule);
}

// Frees what the evaluation allocated in a target and its source block.
template <class Target> void release_target(Target* target) {
    if (!target) return;
    // Pairs with the calloc in the ensure functions. The pointers are set to null so that the
    // target can be used for another evaluation, which then allocates anew.
    std::free(target->values.data);
    target->values.data = nullptr;
    target->initialised = 0;
    Free_Source_Table(target->sources);
    target->sources = nullptr;
}
} // namespace

void Release_Extremierung_Envelope(Extremierung_Envelope* target) { release_target(target); }

void Release_Lastkollektiv_Sum(Lastkollektiv_Sum* target) { release_target(target); }

// The kept sums exist in group targets only, so they are freed here before the part shared with
// the other targets.
void Release_LkGruppe_Envelope(LkGruppe_Envelope* target) {
    if (!target) return;
    std::free(target->per_collective.data);
    target->per_collective.data = nullptr;
    release_target(target);
}

// Takes one row into the target if it belongs to the current pass. folder selects the folder
// level; selector is negative for the ordinary load cases or names one exclusive kind. A row that
// is filtered out or has no result answers 1 and contributes nothing; 0 means failure.
int Eval_Definition_Envelope(const ExtremierungRow* row, Extremierung_Envelope* target,
                             Einwirkung* leading, int selector, Lastfallgruppe* folder) {
    if (!row || !target || !row->object) return 0;
    // A fresh block holds zeros that are not results, so the state is reset along with it and the
    // first share is written instead of being combined.
    if (!target->values.data) {
        if (!ensure_envelope(&target->values)) return 0;
        target->initialised = 0;
        reset_sources(target->sources);
    }
    if (row->kind == NCHW_ROW_ACTION) {
        Einwirkung* action = static_cast<Einwirkung*>(row->object);
        // With f1 0, f2 1.5, f3 0.7 and f4 1.0 the unfavourable factor a is 1.5 * 0.7 = 1.05, or
        // 1.5 if the action leads; the favourable factor b is 0 in both cases.
        const double psi = action == leading ? row->f4 : row->f3;
        const double a = row->f2 * psi, b = row->f1 * psi;
        if (target->action_getter) {
            // The action's whole envelope counts once per evaluation: at the top level, in the
            // pass of the ordinary load cases, never again per folder or exclusive kind.
            if (folder || selector >= 0) return 1;
            Envelope_Block source{};
            if (!target->action_getter(action, target->user, &source)) return 1;
            const int n = std::min(target->values.cols, source.cols);
            int ok = target->initialised
                         ? Combine_Factored_Leading(&source, 0, n, &target->values, 0, 0, a, b)
                         : Combine_Init(&source, 0, n, &target->values, 0, 0, a, b);
            target->initialised = 1;
            return ok;
        }
        if (!target->load_case_getter) return 1;
        // Without an action envelope the row is spread over the action's load cases, each with the
        // row's own factors. The changed row is a copy, so the rule itself stays as it is.
        for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++) {
            ExtremierungRow temp = *row;
            temp.kind = NCHW_ROW_LOAD_CASE;
            temp.object = Einwirkung_Get_Lastfall(action, i);
            if (temp.object && !Eval_Definition_Envelope(&temp, target, leading, selector, folder))
                return 0;
        }
        return 1;
    }
    if (row->kind != NCHW_ROW_LOAD_CASE) return 1;
    Lastfall* load_case = static_cast<Lastfall*>(row->object);
    // Load cases of other folders are passed over here; Eval_Extremierung_Folder reaches them when
    // it visits their folder.
    if (load_case->folder != folder) return 1;
    const int k = Lastfall_Get_Kind(load_case, row);
    // Kind 31 passes for selector 31 and is refused for selector -1; kind 1 passes for -1 and is
    // refused for 31. So a load case enters in exactly one of the passes.
    if (!(k == selector || (selector < 0 && !is_exclusive(k)))) return 1;
    if (k == 0 && load_case->linked_action) {
        ExtremierungRow temp = *row;
        temp.kind = NCHW_ROW_ACTION;
        temp.object = load_case->linked_action;
        // The action getter is switched off for this call so that the linked action is taken load
        // case by load case. It is put back before the result is passed on, failure included.
        Einwirkung_Envelope_Getter getter = target->action_getter;
        target->action_getter = nullptr;
        int ok = Eval_Definition_Envelope(&temp, target, leading, selector, folder);
        target->action_getter = getter;
        return ok;
    }
    if (!target->load_case_getter) return 1;
    Value_Matrix source{};
    if (!target->load_case_getter(load_case, target->user, &source)) return 1;
    const int n = std::min(target->values.cols, source.cols);
    // Applied before the factors, so that a value of mere round-off does not decide by its sign
    // between the favourable and the unfavourable factor.
    if (target->noise_floor)
        source = without_noise(source, n, target->noise_floor, target->values.rows, target->values.cols);
    // The extra test matters: with no leading action, a load case whose action is null would
    // otherwise compare equal.
    const bool is_leading = load_case->action == leading && leading;
    const double psi = is_leading ? row->f4 : row->f3;
    const double a = row->f2 * psi, b = row->f1 * psi;
    int ok;
    if (target->sources) {
        // The entries keep the factor and the combination factor apart, while the values are
        // scaled by their product.
        const Source_Entry unfavourable{is_leading ? CODE_LEADING : CODE_UNFAVOURABLE,
                                        float(row->f2), float(psi), Source_Ref(load_case), -1};
        const Source_Entry favourable{CODE_FAVOURABLE, float(row->f1), float(psi),
                                      Source_Ref(load_case), -1};
        // The first share sets up both sides. After that an exclusive load case competes with what
        // is there, while an ordinary one is added to it.
        if (!target->initialised)
            ok = Combine_Assoc_Variant_A(&source, 0, n, &target->values, 0, 0, a, b, &unfavourable,
                                         &favourable, target->sources);
        else if (is_exclusive(k))
            ok = Combine_Assoc_Variant_B(&source, 0, n, &target->values, 0, 0, a, b, &unfavourable,
                                         &favourable, target->sources);
        else
            ok = Combine_Factored_Rows_Objects(&source, 0, n, &target->values, 0, 0, a, b,
                                               &unfavourable, &favourable, target->sources);
    } else if (!target->initialised) {
        ok = Combine_Max_Min_Rows(&source, 0, n, &target->values, 0, 0, a, b);
    } else if (is_exclusive(k)) {
        ok = Combine_Factored_Simple(&source, 0, n, &target->values, 0, 0, a, b);
    } else {
        ok = Combine_Factored_Rows_2(&source, 0, n, &target->values, 0, 0, a, b);
    }
    target->initialised = 1;
    return ok;
}

// Evaluates the rows at one folder level, ordinary load cases first. With positive shares at
// factor 1, two load cases of kind 31 with 4 and 7 and one of kind 32 with 2 add 7 + 2 = 9 to the
// maximum.
int Eval_Rows_Envelope(const Extremierung* rule, Extremierung_Envelope* target,
                       Einwirkung* leading, Lastfallgruppe* folder) {
    const int rows = begin_rule(rule, target);
    if (rows < 0) return 0;
    if (rows == 0) return 1;
    // First pass: the ordinary load cases; the exclusive kinds present are noted on the way.
    bool present[KIND_LAST_EXCLUSIVE + 1] = {};
    bool any = false;
    // Notes the kinds at this folder level only, so the second pass skips kinds that could not
    // contribute.
    auto note = [&](const Lastfall* lc, const ExtremierungRow* row) {
        if (!lc || lc->folder != folder) return;
        const int k = Lastfall_Get_Kind(lc, row);
        if (is_exclusive(k)) present[k] = any = true;
    };
    for (int i = 0; i < rows; i++) {
        const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
        if (!row || !takes_part(rule, row, leading)) continue;
        if (!Eval_Definition_Envelope(row, target, leading, -1, folder)) return 0;
        if (row->kind == NCHW_ROW_LOAD_CASE && target->load_case_getter) {
            note(static_cast<const Lastfall*>(row->object), row);
        } else if (row->kind == NCHW_ROW_ACTION && !target->action_getter &&
                   target->load_case_getter) {
            const Einwirkung* action = static_cast<const Einwirkung*>(row->object);
            for (int j = 0; j < Einwirkung_Get_Lastfall_Count(action); j++)
                note(Einwirkung_Get_Lastfall(action, j), row);
        }
    }
    if (!any) return 1;
    // Each exclusive kind adds only its worst load case.
    SecondTarget second(target, extra_of(target->sources));
    if (!second.ok) return 0;
    // If the ordinary pass found nothing, the first exclusive kind goes straight into the target
    // and needs no merge.
    Extremierung_Envelope* working = target->initialised ? &second.t : target;
    for (int k = KIND_FIRST_EXCLUSIVE; k <= KIND_LAST_EXCLUSIVE; k++) {
        if (!present[k]) continue;
        working->initialised = 0;
        // The second target is used again for each kind, so its sources are emptied each time.
        // Those of the target were emptied in begin_rule.
        if (working != target) reset_sources(working->sources);
        for (int i = 0; i < rows; i++) {
            const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
            if (!row || !takes_part(rule, row, leading)) continue;
            if (!Eval_Definition_Envelope(row, working, leading, k, folder)) return 0;
        }
        // Added and not enveloped: load cases of different exclusive kinds may act together.
        if (!take_contribution(target, working, &second.t, false)) return 0;
    }
    return 1;
}

// Evaluates the load cases lying directly in the folder, then each child folder by recursion. The
// parts of an alternative folder compete as an envelope; those of any other kind are added. A null
// folder stands for the top level.
int Eval_Extremierung_Folder(const Extremierung* rule, Extremierung_Envelope* target,
                             Einwirkung* leading, Lastfallgruppe* folder) {
    const int rows = begin_rule(rule, target);
    if (rows < 0) return 0;
    if (rows == 0) return 1;
    // The rule's owner is passed along because the kind of a folder is asked for a particular
    // verification.
    const int o = Lastfallgruppe_Get_Kind(folder, rule->owner);
    // The distinct actions of the rows, in row order.
    std::vector<const Einwirkung*> actions;
    bool whole_action = false;
    for (int i = 0; i < rows; i++) {
        const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
        const Einwirkung* a = row_action(row);
        if (row && row->kind == NCHW_ROW_ACTION && a) whole_action = true;
        if (a && std::find(actions.begin(), actions.end(), a) == actions.end())
            actions.push_back(a);
    }
    // Finds out whether anything lies directly at this level. An action envelope does so at the
    // top level; otherwise one load case with exactly this folder is enough.
    bool direct = !folder && whole_action && target->action_getter;
    for (size_t i = 0; i < actions.size() && !direct; i++)
        for (int j = 0; j < Einwirkung_Get_Lastfall_Count(actions[i]) && !direct; j++) {
            const Lastfall* lc = Einwirkung_Get_Lastfall(actions[i], j);
            direct = lc && lc->folder == folder;
        }
    SecondTarget second(target, extra_of(target->sources));
    if (!second.ok) return 0;
    Extremierung_Envelope* working = target;
    if (direct) {
        // Has to come before the children, because it empties the target first.
        if (!Eval_Rows_Envelope(rule, target, leading, folder)) return 0;
        if (target->initialised) working = &second.t;
    }
    for (const Einwirkung* a : actions)
        for (int j = 0; j < Einwirkung_Get_Lastfallgruppe_Count(a); j++) {
            Lastfallgruppe* child = Einwirkung_Get_Lastfallgruppe(a, j);
            if (!child || child->parent != folder) continue;
            // The same rows are evaluated again with the child as the filter. Folders are listed
            // flat in their action, so the parent test above is what keeps the recursion on the
            // right level.
            if (!Eval_Extremierung_Folder(rule, working, leading, child)) return 0;
            if (!take_contribution(target, working, &second.t, o == FOLDER_ALTERNATIVE))
                return 0;
        }
    return 1;
}

// Evaluates the rule once per possible leading action and envelopes the runs. For a permanent G,
// Q1 with 0.7 and 1.0, and Q2 with 0.6 and 1.0 these are two runs: Q1 at 1.0 with Q2 at 0.6, and
// Q2 at 1.0 with Q1 at 0.7.
int Eval_Extremierung_Leading(const Extremierung* rule, Extremierung_Envelope* target) {
    if (!rule || !target) return 0;
    target->initialised = 0;
    const int rows = Extremierung_Get_Row_Count(rule);
    if (rows == 0) return 1;
    SecondTarget second(target, 0);
    if (!second.ok) return 0;
    Extremierung_Envelope* working = target;
    // In leading runs a rule with NCHW_LEADING_ONLY leaves out the other variable actions.
    // Starting at 1 forces the additional run without a leading action, in which all rows take
    // part.
    int same = (rule->header.type & NCHW_LEADING_ONLY) ? 1 : 0;
    int evaluated = 0;
    for (int i = 0; i < rows; i++) {
        const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
        Einwirkung* q = row_action(row);
        if (!q || q->header.type == 0) continue;
        // With equal factors it makes no difference whether the action leads, so one common run
        // without a leading action covers all such rows.
        if (row->f3 == row->f4) {
            same++;
            continue;
        }
        // An action named by several rows leads once. Earlier rows with equal factors do not count
        // as done, since they started no run.
        bool done = false;
        for (int j = 0; j < i && !done; j++) {
            const ExtremierungRow* earlier = Extremierung_Get_Row(rule, j);
            done = row_action(earlier) == q && earlier->f3 != earlier->f4;
        }
        if (done) continue;
        if (!Eval_Extremierung_Folder(rule, working, q, nullptr)) return 0;
        if (working->initialised) evaluated++;
        if (!take_contribution(target, working, &second.t, true)) return 0;
    }
    // The run without a leading action is needed if no leading run gave a result, for example with
    // permanent actions alone, or if rows with equal factors were put off.
    if (evaluated == 0 || same > 0) {
        if (!Eval_Extremierung_Folder(rule, working, nullptr, nullptr)) return 0;
        if (!take_contribution(target, working, &second.t, true)) return 0;
    }
    return 1;
}

namespace {

// A rule with sub-rules is the envelope of their results, and its own rows are then not evaluated.
int eval_whole(const Extremierung* rule, Extremierung_Envelope* target) {
    const int subs = Extremierung_Get_Unter_Count(rule);
    if (subs == 0) return Eval_Extremierung_Leading(rule, target);
    SecondTarget second(target, 0);
    if (!second.ok) return 0;
    target->initialised = 0;
    reset_sources(target->sources);
    Extremierung_Envelope* working = target;
    for (int i = 0; i < subs; i++) {
        const Extremierung* sub = Extremierung_Get_Unter(rule, i);
        if (!sub) continue;
        if (!Eval_Extremierung_Leading(sub, working)) return 0;
        if (!take_contribution(target, working, &second.t, true)) return 0;
    }
    return 1;
}

// Every design point is evaluated on its own, so a chunk is evaluated in blocks of rows that
// stay in the cache: the same operations in the same order for every point, block by block.
// The getters' results are handed over as views of the block's rows.
constexpr int BLOCK_ROWS = 32;

// Handed to the block getters as their user pointer, so it has to carry the real getters together
// with the user pointer those expect.
struct BlockView {
    Lastfall_Result_Getter load_case_getter;
    Einwirkung_Envelope_Getter action_getter;
    void* user;
    int total; // rows of the chunk
    int first, rows;
    bool irregular; // a result of another row count: the chunk is evaluated whole
};

// The block's rows of a getter's result (a matrix or an envelope): a result of another row
// count gives no rows and marks the chunk for the whole evaluation.
template <class Block> void view_rows(BlockView* b, Block* out) {
    // A result whose rows do not match the chunk cannot be cut into blocks. Zero rows let the
    // running block finish without reading foreign memory; its values are thrown away later.
    if (out->rows != b->total || !out->data) {
        b->irregular = true;
        out->rows = 0;
        return;
    }
    // Moves into the getter's own data without copying it. For the block that starts at 32, row 0
    // of the view is row 32 of the result.
    out->data += size_t(b->first) * size_t(out->stride);
    out->rows = b->rows;
}

int block_load_case(Lastfall* load_case, void* user, Value_Matrix* out) {
    auto* b = static_cast<BlockView*>(user);
    // A missing result is passed on as missing and does not make the chunk irregular.
    if (!b->load_case_getter(load_case, b->user, out)) return 0;
    view_rows(b, out);
    return 1;
}

int block_action(Einwirkung* action, void* user, Envelope_Block* out) {
    auto* b = static_cast<BlockView*>(user);
    if (!b->action_getter(action, b->user, out)) return 0;
    view_rows(b, out);
    return 1;
}

} // namespace

namespace {
int eval_blocks(const Extremierung* rule, Extremierung_Envelope* target);
}

int Eval_Extremierung(const Extremierung* rule, Extremierung_Envelope* target) {
    if (!rule || !target) return 0;
    // A floor already set by the caller is kept, and without a load-case getter there are no
    // shares to measure one from.
    if (target->noise_floor || !target->load_case_getter) return eval_blocks(rule, target);
    // The floor is measured point by point, over every share the rule has at the point.
    const std::vector<double> floor = share_noise_floor(rule, target);
    // The target borrows the memory of a local vector, so the pointer is taken out again before
    // the function returns, whatever the outcome.
    target->noise_floor = floor.data();
    const int ok = eval_blocks(rule, target);
    target->noise_floor = nullptr;
    return ok;
}

namespace {
int eval_blocks(const Extremierung* rule, Extremierung_Envelope* target) {
    const int total = target->values.rows;
    // No shifted view of a source table is prepared below, so a target with sources is evaluated
    // in one pass. Up to 32 rows form a single block anyway.
    if (target->sources || total <= BLOCK_ROWS || !target->load_case_getter ||
        (Extremierung_Get_Row_Count(rule) == 0 && Extremierung_Get_Unter_Count(rule) == 0))
        return eval_whole(rule, target);
    // What the target held, for the whole evaluation should a result not fit the blocks.
    const bool had_data = target->values.data != nullptr;
    std::vector<double> before;
    if (had_data)
        before.assign(target->values.data,
                      target->values.data + size_t(total) * size_t(target->values.stride));
    const int had_initialised = target->initialised;
    if (!ensure_envelope(&target->values)) return 0;

    BlockView view{target->load_case_getter, target->action_getter, target->user, total, 0, 0,
                   false};
    int initialised = 0;
    // 70 rows give blocks starting at 0, 32 and 64 with 32, 32 and 6 rows. An irregular result
    // ends the loop at once.
    for (int first = 0; first < total && !view.irregular; first += BLOCK_ROWS) {
        view.first = first;
        view.rows = std::min(BLOCK_ROWS, total - first);
        Extremierung_Envelope block = *target;
        block.load_case_getter = block_load_case;
        block.action_getter = target->action_getter ? block_action : nullptr;
        block.user = &view;
        // The block is a shallow copy of the target with its data pointer moved, so results land
        // directly in the target's memory. It owns nothing and must not be released.
        block.values.data = target->values.data + size_t(first) * size_t(target->values.stride);
        // The floor has cols values per point while the envelope has 2 * cols * cols, so it needs
        // its own offset.
        if (target->noise_floor) block.noise_floor = target->noise_floor + size_t(first) * size_t(target->values.cols);
        block.values.rows = view.rows;
        block.initialised = target->initialised;
        if (!eval_whole(rule, &block)) return 0;
        // All blocks go through the same rows of the rule, so the state of the last one stands for
        // the target.
        initialised = block.initialised;
    }
    if (!view.irregular) {
        target->initialised = initialised;
        return 1;
    }
    // Undoes what the blocks have written, so the evaluation of the whole chunk starts from the
    // state at entry. Memory allocated here is given back and allocated again on demand.
    if (had_data) {
        std::copy(before.begin(), before.end(), target->values.data);
    } else {
        std::free(target->values.data);
        target->values.data = nullptr;
    }
    target->initialised = had_initialised;
    return eval_whole(rule, target);
}
} // namespace

// Adds one row of a collective to the sum. A row without an object or result answers 1 and adds
// nothing; 0 is kept for failures.
int Add_Lastkollektiv_Row_Result(const LastkollektivRow* row, Lastkollektiv_Sum* target) {
    if (!row || !target) return 0;
    if (!target->values.data) {
        if (!ensure_matrix(&target->values, target->values.cols)) return 0;
        target->initialised = 0;
        reset_sources(target->sources);
    }
    if (!row->object || !target->load_case_getter) return 1;
    if (row->kind == NCHW_ROW_ACTION) {
        const Einwirkung* action = static_cast<const Einwirkung*>(row->object);
        // An action row adds up all load cases of the action. Exclusive kinds and folders play no
        // part in a collective.
        for (int i = 0; i < Einwirkung_Get_Lastfall_Count(action); i++) {
            LastkollektivRow temp = *row;
            temp.kind = NCHW_ROW_LOAD_CASE;
            temp.object = Einwirkung_Get_Lastfall(action, i);
            if (temp.object && !Add_Lastkollektiv_Row_Result(&temp, target)) return 0;
        }
        return 1;
    }
    if (row->kind != NCHW_ROW_LOAD_CASE) return 1;
    Lastfall* load_case = static_cast<Lastfall*>(row->object);
    // Asks with Lastfall_Kind_Code because Lastfall_Get_Kind wants an ExtremierungRow, which a
    // collective does not have.
    if (Lastfall_Kind_Code(load_case) == 0 && load_case->linked_action) {
        LastkollektivRow temp = *row;
        temp.kind = NCHW_ROW_ACTION;
        temp.object = load_case->linked_action;
        return Add_Lastkollektiv_Row_Result(&temp, target);
    }
    Value_Matrix source{};
    if (!target->load_case_getter(load_case, target->user, &source)) return 1;
    const int n = std::min(target->values.cols, source.cols);
    // One factor for all values, whichever sign they have: 1.35 and 0.5 give 0.675.
    const double g = row->f1 * row->f2;
    int ok;
    if (target->sources) {
        const Source_Entry entry{CODE_FAVOURABLE, float(row->f1), float(row->f2),
                                 Source_Ref(load_case), -1};
        // As with envelopes, the first row writes the sum and later ones add to it; initialised
        // tells the two apart.
        ok = target->initialised ? Combine_Single_Objects_2(&source, 0, n, &target->values, 0, 0,
                                                            g, &entry, target->sources)
                                 : Combine_Single_Objects(&source, 0, n, &target->values, 0, 0, g,
                                                          &entry, target->sources);
    } else {
        ok = target->initialised
                 ? Combine_Single_Factor_2(&source, 0, n, &target->values, 0, 0, g)
                 : Combine_Factored_Single(&source, 0, n, &target->values, 0, 0, g);
    }
    target->initialised = 1;
    return ok;
}

// With a load-case getter the sum is built row by row; otherwise the collective getter delivers it
// ready-made and it is taken with factor 1. With neither getter the target stays uninitialised and
// the result is still 1.
int Combine_Lastkollektiv_Result(Lastkollektiv* collective, Lastkollektiv_Sum* target) {
    if (!collective || !target) return 0;
    target->initialised = 0;
    reset_sources(target->sources);
    if (target->load_case_getter) {
        for (int i = 0; i < Lastkollektiv_Get_Row_Count(collective); i++) {
            const LastkollektivRow* row = Lastkollektiv_Get_Row(collective, i);
            if (row && row->object && !Add_Lastkollektiv_Row_Result(row, target)) return 0;
        }
        return 1;
    }
    if (!target->collective_getter) return 1;
    if (!ensure_matrix(&target->values, target->values.cols)) return 0;
    Value_Matrix source{};
    if (!target->collective_getter(collective, target->user, &source)) return 1;
    const int n = std::min(target->values.cols, source.cols);
    int ok;
    if (target->sources) {
        // The descriptor and the scope object have to live until the combine call below has used
        // the handle.
        const Source_Composite whole{nullptr, -1, 0, Source_Ref(collective), 0, 0, 0};
        const Source_Ref_Scope ref(&whole);
        const Source_Entry entry{CODE_COLLECTIVE, 1.0f, 1.0f, ref.handle(), -1};
        ok = Combine_Single_Objects(&source, 0, n, &target->values, 0, 0, 1.0, &entry,
                                    target->sources);
    } else {
        ok = Combine_Factored_Single(&source, 0, n, &target->values, 0, 0, 1.0);
    }
    target->initialised = 1;
    return ok;
}

namespace {

// A collective target of the group target's getters and dimensions; released on every path.
struct CollectiveTarget {
    Lastkollektiv_Sum t{};
    bool ok = true;
    CollectiveTarget(Lastfall_Result_Getter lc, Lastkollektiv_Result_Getter cg, void* user,
                     int rows, int n, const Extr_Source_Table* sources) {
        t.load_case_getter = lc;
        t.collective_getter = cg;
        t.user = user;
        t.values.rows = rows;
        t.values.cols = n;
        // Sources are tracked for the sum only if the caller tracks them; the table then has the
        // same rows and columns.
        if (sources) {
            t.sources = New_Source_Table(sources->rows, sources->cols, 1);
            ok = t.sources != nullptr;
        }
    }
    ~CollectiveTarget() { Release_Lastkollektiv_Sum(&t); }
    CollectiveTarget(const CollectiveTarget&) = delete;
    CollectiveTarget& operator=(const CollectiveTarget&) = delete;
};

// Takes a collective's sum into an envelope: the first sets both sides, later ones survive
// only where they are more extreme. The sum's own sources are recorded under the descriptor.
int merge_sum(const Lastkollektiv_Sum* sum, Envelope_Block* values, Extr_Source_Table* sources,
              int* initialised, const Source_Composite* whole) {
    const int n = std::min(values->cols, sum->values.cols);
    int ok;
    if (sources && sum->sources) {
        // The descriptor names the collective (and its group); the rows follow from it.
        const Source_Ref_Scope ref(whole);
        // One entry serves the minimum and the maximum side, since the sum enters both with factor
        // 1.
        const Source_Entry entry{CODE_COLLECTIVE, 1.0f, 1.0f, ref.handle(), -1};
        ok = *initialised ? Combine_Assoc_Variant_B(&sum->values, 0, n, values, 0, 0, 1.0, 1.0,
                                                    &entry, &entry, sources)
                          : Combine_Assoc_Variant_A(&sum->values, 0, n, values, 0, 0, 1.0, 1.0,
                                                    &entry, &entry, sources);
    } else {
        ok = *initialised ? Combine_Factored_Simple(&sum->values, 0, n, values, 0, 0, 1.0, 1.0)
                          : Combine_Max_Min_Rows(&sum->values, 0, n, values, 0, 0, 1.0, 1.0);
    }
    *initialised = 1;
    return ok;
}

} // namespace

// Sums up each collective on its own and envelopes the sums. One sum target serves all of them, as
// Combine_Lastkollektiv_Result empties it at the start of each call.
int Combine_LkGruppe_Result(Lastkollektivgruppe* group, LkGruppe_Envelope* target) {
    if (!group || !target) return 0;
    const int count = LkGruppe_Get_Lastkollektiv_Count(group);
    target->initialised = 0;
    reset_sources(target->sources);
    const int n = target->values.cols;
    CollectiveTarget sum(target->load_case_getter, target->collective_getter, target->user,
                         target->values.rows, n, target->sources);
    if (!sum.ok) return 0;
    for (int i = 0; i < count; i++) {
        Lastkollektiv* c = LkGruppe_Get_Lastkollektiv(group, i);
        if (!c) continue;
        if (!Combine_Lastkollektiv_Result(c, &sum.t)) return 0;
        // A collective without any result would otherwise enter the envelope as zeros and could
        // pass for an extreme value.
        if (!sum.t.initialised) continue;
        if (target->options & LKG_KEEP_SUMS) {
            // Made with the first sum and wide enough for all collectives side by side: with n = 6
            // collective 2 takes columns 12 to 17. In a fresh block, collectives without a result
            // stay 0.
            if (!target->per_collective.data) {
                target->per_collective.rows = target->values.rows;
                target->per_collective.cols = count * n;
                if (!ensure_matrix(&target->per_collective, count * n)) return 0;
            }
            const int m = std::min(n, sum.t.values.cols);
            // Copied point by point because the two matrices have different strides.
            for (int r = 0; r < target->values.rows; r++)
                std::memcpy(Matrix_Row(&target->per_collective, r) + size_t(i) * n,
                            Matrix_Row(&sum.t.values, r), size_t(m) * sizeof(double));
        }
        if (!ensure_envelope(&target->values)) return 0;
        // The group is named in the descriptor only if its sums are kept; otherwise the field is
        // 0.
        const int kept_group = (target->options & LKG_KEEP_SUMS) ? Source_Ref(group) : 0;
        const Source_Composite whole{nullptr, i, 0, Source_Ref(c), 0, kept_group, 0};
        if (!merge_sum(&sum.t, &target->values, target->sources, &target->initialised, &whole))
            return 0;
    }
    return 1;
}

// flags selects the parts with the bits of Nachweis_Count_Selected: 1 rules, 2 collectives, 4
// groups. All parts join one envelope. If none has a result, the target stays uninitialised and
// the answer is still 1.
int Eval_Nachweis_Envelope(Nachweis* verification, Extremierung_Envelope* target, int flags) {
    if (!verification || !target) return 0;
    target->initialised = 0;
    reset_sources(target->sources);
    SecondTarget second(target, 0);
    if (!second.ok) return 0;
    Extremierung_Envelope* working = target;
    if (flags & 1)
        for (int i = 0; i < Nachweis_Get_Extremierung_Count(verification); i++) {
            if (!Eval_Extremierung(Nachweis_Get_Extremierung(verification, i), working)) return 0;
            if (!take_contribution(target, working, &second.t, true)) return 0;
        }
    if (flags & 2) {
        // No collective getter is passed, so these sums come from the load cases alone.
        CollectiveTarget sum(target->load_case_getter, nullptr, target->user, target->values.rows,
                             target->values.cols, target->sources);
        if (!sum.ok) return 0;
        for (int i = 0; i < Nachweis_Get_Lastkollektiv_Count(verification); i++) {
            Lastkollektiv* c = Nachweis_Get_Lastkollektiv(verification, i);
            if (!Combine_Lastkollektiv_Result(c, &sum.t)) return 0;
            if (!sum.t.initialised) continue;
            // The rules may have been left out or given no result, in which case the target has no
            // memory yet.
            if (!ensure_envelope(&target->values)) return 0;
            const Source_Composite whole{nullptr, -1, 0, Source_Ref(c), 0, 0, 0};
            if (!merge_sum(&sum.t, &target->values, target->sources, &target->initialised,
                           &whole))
                return 0;
        }
    }
    if (flags & 4)
        for (int i = 0; i < Nachweis_Get_LkGruppe_Count(verification); i++) {
            // Zeroed for each group, so the option to keep sums is off and there is no collective
            // getter.
            LkGruppe_Envelope group{};
            group.load_case_getter = target->load_case_getter;
            group.user = target->user;
            group.values.rows = target->values.rows;
            group.values.cols = target->values.cols;
            // Frees the group's buffers at the end of each turn, also on continue and on the early
            // returns below.
            struct Release {
                LkGruppe_Envelope* g;
                ~Release() { Release_LkGruppe_Envelope(g); }
            } release{&group};
            if (target->sources) {
                group.sources = New_Source_Table(target->sources->rows, target->sources->cols, 0);
                if (!group.sources) return 0;
            }
            if (!Combine_LkGruppe_Result(Nachweis_Get_LkGruppe(verification, i), &group))
                return 0;
            if (!group.initialised) continue;
            if (!ensure_envelope(&target->values)) return 0;
            const int n = std::min(target->values.cols, group.values.cols);
            const bool both = target->sources && group.sources;
            int ok;
            // The first contribution sets up the target, later ones compete with it. The group's
            // minimum and maximum both enter with factor 1, as all factors were applied in the
            // sums.
            if (!target->initialised)
                ok = both ? Combine_Assoc_Variant_C(&group.values, 0, n, &target->values, 0, 0, 1.0,
                                                    1.0, group.sources, target->sources)
                          : Combine_Init(&group.values, 0, n, &target->values, 0, 0, 1.0, 1.0);
            else
                ok = both ? Combine_Factored_Strided(&group.values, 0, n, &target->values, 0, 0,
                                                     1.0, 1.0, group.sources, target->sources)
                          : CombineFactored(&group.values, 0, n, &target->values, 0, 0, 1.0, 1.0);
            target->initialised = 1;
            if (!ok) return 0;
        }
    return 1;
}
