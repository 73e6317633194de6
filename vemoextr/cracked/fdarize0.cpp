// The layered surface section: records, lists, text format, dump, state, the law descriptions
// of the uniaxial kind with the parts both kinds share, integration rules, the integration of a
// law over a group, extremes and plane tensors.
#include "vemoextr/cracked/fdarize0.h"

#include "qrnalloc.h"
#include "vemoextr/sections/xdareval.h"
#include "vemoextr/sections/xdartext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Holds a layered surface section in memory, moves it to and from a text format, and integrates
// its material laws over depth. A Flaeche owns four lists: nodes, sections between two nodes,
// laws, and groups that tie one law to weighted nodes or to sections. Records point at each other
// through counted references, so lists are read from the referred side to the referring side and
// freed the other way round. A law leaves its behaviour to a description table chosen by kind.
// Update_Flaeche_State must bring depths and laws up to date before Integrate_Flaechenstoffgesetz
// samples strains and feeds an accumulator.
const Darize_Type_Info Flaeche_Types[5] = {
    {"Flaechenstoffgesetz", "AM", FLAECHE_KIND_LAW},
    {"Flaechenknoten", "AN", FLAECHE_KIND_NODE},
    {"Flaechenabschnitt", "AE", FLAECHE_KIND_SECTION},
    {"Flaechengruppe", "AG", FLAECHE_KIND_GROUP},
    {"Flaeche", "A", FLAECHE_KIND_FLAECHE},
};

namespace {

const Darize_Type_Info* const TYPE_LAW = &Flaeche_Types[0];
const Darize_Type_Info* const TYPE_NODE = &Flaeche_Types[1];
const Darize_Type_Info* const TYPE_SECTION = &Flaeche_Types[2];
const Darize_Type_Info* const TYPE_GROUP = &Flaeche_Types[3];
const Darize_Type_Info* const TYPE_FLAECHE = &Flaeche_Types[4];

const uint32_t DEFAULT_FLAGS = 0;
// Used wherever a caller passes null options to Set_Flaeche_Options or
// Prepare_Flaechenstoffgesetz. With no flag set, the prestrain of a law stays active.
const Stoffgesetz_Optionen DEFAULT_OPTIONS = {0, 0, 0.0};
const Group_Parameters DEFAULT_GROUP = {0, 0, 1.0};

// Per thread: the element kernels of several threads each set their own for one evaluation.
thread_local double law_settings[2] = {0.0, 0.0};
// One copy for the whole process, unlike the settings above, so a change reaches every thread. Set
// the weights while no other thread is applying them.
double component_weights[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
// While this is false, Get_Component_Weights returns null and Apply_Component_Weights leaves its
// vector alone.
bool component_weights_on = false;

const double DEGREES_PER_RADIAN = 57.29577951308232;

// Writing at the index equal to the count extends the list by one. Success is judged by reading
// back both the count and the slot, so a list that could not grow gives false. Callers take
// references on an item only after true.
bool append(PtrArr* list, void* item) {
    const int32_t n = PtrArr_Count(list);
    PtrArr_Set(list, n, item);
    return PtrArr_Count(list) == n + 1 && PtrArr_Get(list, n) == item;
}

// A null list or an index out of range gives null instead of a stray read. The type is taken on
// trust from the caller, so T has to match what the list stores.
template <class T> T* list_get(const PtrArr* list, int i) {
    if (!list || i < 0 || i >= PtrArr_Count(list)) return nullptr;
    return static_cast<T*>(PtrArr_Get(list, i));
}

int list_count(const PtrArr* list) { return list ? PtrArr_Count(list) : 0; }

// Searches by the index kept in each record's header, not by the position in the list. The key is
// handed over as the address of an int32_t, which is what Match_Object_Index is given to compare.
template <class T> T* list_find_index(const PtrArr* list, int32_t index) {
    if (!list) return nullptr;
    int32_t position = 0;
    return static_cast<T*>(PtrArr_Find(list, &index, Match_Object_Index, &position));
}

int list_position(const PtrArr* list, const void* record) {
    if (!list || !record) return -1;
    int32_t position = -1;
    if (!PtrArr_Find(list, record, Match_Object_Pointer, &position)) return -1;
    return position;
}

// Replaces the number and index set by the constructor with those from the file, so that later
// records can find this one by its written index. The count is set to zero, so this has to run
// before anything refers to the record. The cast needs the header to be the first part of every
// record.
void take_header(void* record, const Darize_Object_Header& h) {
    auto* own = static_cast<Darize_Object_Header*>(record);
    own->number = h.number;
    own->index = h.index;
    own->refs = 0;
}

} // namespace

// ---------------------------------------------------------------- records

uint32_t Get_Flaeche_Default_Flags(void) { return DEFAULT_FLAGS; }

Flaeche* New_Flaeche(int32_t number, int32_t user_length) {
    // A negative length counts as zero. The user bytes lie in the same block directly behind the
    // struct, which is where Get_Flaeche_User_Bytes finds them, and they are released together
    // with it.
    const int32_t extra = user_length > 0 ? user_length : 0;
    auto* f = static_cast<Flaeche*>(QRN_Calloc(__FILE__, __LINE__, "Flaeche", 1, sizeof(Flaeche) + size_t(extra)));
    if (!f) return nullptr;
    Init_Object_Header(f, TYPE_FLAECHE, number, 0);
    f->user_length = extra;
    f->state = DEFAULT_FLAGS;
    f->nodes = PtrArr_New(10);
    f->sections = PtrArr_New(10);
    f->laws = PtrArr_New(10);
    f->groups = PtrArr_New(10);
    // The block starts zeroed, so lists that were not created are null and Free_Flaeche can clear
    // up a half-built Flaeche.
    if (!f->nodes || !f->sections || !f->laws || !f->groups) {
        Free_Flaeche(f);
        return nullptr;
    }
    return f;
}

// Spares a Flaeche marked FLAECHE_KEPT. Free_Flaeche does not look at that mark and destroys the
// record in either case.
void Release_Flaeche(Flaeche* f) {
    if (f && !(f->state & FLAECHE_KEPT)) Free_Flaeche(f);
}

void Free_Flaeche(Flaeche* f) {
    if (!f) return;
    // Groups go first because freeing one gives back references on its law, nodes and sections,
    // which must still exist at that moment. For the same reason sections are freed before nodes.
    if (f->groups) {
        for (int i = 0; i < PtrArr_Count(f->groups); i++) Free_Flaechengruppe(list_get<Flaechengruppe>(f->groups, i));
        PtrArr_Delete(f->groups);
    }
    if (f->laws) {
        // Second-law links within the list are dropped first: freeing in list order would
        // otherwise lower the count of a law freed just before.
        for (int i = 0; i < PtrArr_Count(f->laws); i++) {
            auto* law = list_get<Flaechenstoffgesetz>(f->laws, i);
            // Only the link is cut; passing the law's own factor keeps that value as it was.
            if (law) Set_Flaechenstoffgesetz_Second(law, nullptr, law->second_factor);
        }
        for (int i = 0; i < PtrArr_Count(f->laws); i++)
            Free_Flaechenstoffgesetz(list_get<Flaechenstoffgesetz>(f->laws, i));
        PtrArr_Delete(f->laws);
    }
    if (f->sections) {
        for (int i = 0; i < PtrArr_Count(f->sections); i++)
            Free_Flaechenabschnitt(list_get<Flaechenabschnitt>(f->sections, i));
        PtrArr_Delete(f->sections);
    }
    if (f->nodes) {
        for (int i = 0; i < PtrArr_Count(f->nodes); i++) Free_Flaechenknoten(list_get<Flaechenknoten>(f->nodes, i));
        PtrArr_Delete(f->nodes);
    }
    QRN_Free(__FILE__, __LINE__, "Flaeche", f);
}

void* Get_Flaeche_User_Bytes(Flaeche* f) {
    if (!f || f->user_length <= 0) return nullptr;
    return reinterpret_cast<char*>(f) + sizeof(Flaeche);
}

Flaechenknoten* New_Flaechenknoten(int32_t number, double z) {
    auto* node = static_cast<Flaechenknoten*>(QRN_Calloc(__FILE__, __LINE__, "Flaechenknoten", 1, sizeof(Flaechenknoten)));
    if (!node) return nullptr;
    Init_Object_Header(node, TYPE_NODE, number, 0);
    // Until a reference depth is applied, the working depth zw equals the given depth z.
    node->z = node->zw = z;
    return node;
}

void Free_Flaechenknoten(Flaechenknoten* node) {
    if (node) QRN_Free(__FILE__, __LINE__, "Flaechenknoten", node);
}

// Changes z only. The zw used by the integration keeps its old value until
// Apply_Flaeche_Reference_Depth runs again, which Update_Flaeche_State does only if
// FLAECHE_DEPTHS_VALID is cleared or the reference has changed.
int Set_Flaechenknoten_Z(Flaechenknoten* node, double z) {
    if (!node) return 0;
    node->z = z;
    return 1;
}

Flaechenabschnitt* New_Flaechenabschnitt(int32_t number, Flaechenknoten* anf, Flaechenknoten* end) {
    // Both ends are required. Read_Flaechenabschnitt relies on this: an unknown node index is
    // looked up as null and so ends the read here.
    if (!anf || !end) return nullptr;
    auto* s = static_cast<Flaechenabschnitt*>(
        QRN_Calloc(__FILE__, __LINE__, "Flaechenabschnitt", 1, sizeof(Flaechenabschnitt)));
    if (!s) return nullptr;
    Init_Object_Header(s, TYPE_SECTION, number, 0);
    s->anf = anf;
    s->end = end;
    Ref_Object(anf);
    Ref_Object(end);
    return s;
}

// Gives back the two references taken by New_Flaechenabschnitt, so it has to run while both nodes
// still exist.
void Free_Flaechenabschnitt(Flaechenabschnitt* s) {
    if (!s) return;
    Unref_Object(s->anf);
    Unref_Object(s->end);
    QRN_Free(__FILE__, __LINE__, "Flaechenabschnitt", s);
}

// The description and the rule are kept as plain pointers and Free_Flaechenstoffgesetz does not
// free them, so they must outlive the law. The description's own data, in contrast, belongs to the
// law. A description built on Beschreibung_Create also needs a non-null record.
Flaechenstoffgesetz* New_Flaechenstoffgesetz(int32_t number, uint32_t typ, const char* name,
                                             const BTN_Flaechenstoffgesetz_Beschreibung* description,
                                             const Integrationsregel* rule,
                                             const Flaechen_Beschreibung_Satz* record,
                                             const Stoffgesetz_Optionen* options) {
    auto* law = static_cast<Flaechenstoffgesetz*>(
        QRN_Calloc(__FILE__, __LINE__, "Flaechenstoffgesetz", 1, sizeof(Flaechenstoffgesetz)));
    if (!law) return nullptr;
    Init_Object_Header(law, TYPE_LAW, number, 0);
    law->typ = typ;
    law->second_factor = -1.0;
    if (name) {
        law->name = QRN_Strdup(__FILE__, __LINE__, "Flaechenstoffgesetz", name);
        if (!law->name) {
            Free_Flaechenstoffgesetz(law);
            return nullptr;
        }
    }
    // The description is known to the law before it is created: its kind lays the prestrain.
    law->description = description;
    if (description && description->create) {
        Flaechen_Beschreibung_Daten* data = nullptr;
        // If create fails, law->data is still null, so Free_Flaechenstoffgesetz does not call the
        // description's free on data that was never handed over.
        if (!description->create(law, record, &data, options, description->user) || !data) {
            Free_Flaechenstoffgesetz(law);
            return nullptr;
        }
        law->data = data;
    }
    law->description = description;
    law->rule = rule;
    return law;
}

void Free_Flaechenstoffgesetz(Flaechenstoffgesetz* law) {
    if (!law) return;
    // The description's data is released while the law still exists, because the data holds a
    // pointer back to its law.
    if (law->description && law->data && law->description->free)
        law->description->free(law->data, law->description->user);
    QRN_Free(__FILE__, __LINE__, "Flaechenstoffgesetz", law->name);
    Unref_Object(law->second);
    QRN_Free(__FILE__, __LINE__, "Flaechenstoffgesetz", law);
}

int Set_Flaechenstoffgesetz_Second(Flaechenstoffgesetz* law, Flaechenstoffgesetz* second, double factor) {
    if (!law) return 0;
    // Counts are touched only when the link really changes; setting the same second law again just
    // updates the factor.
    if (law->second != second) {
        Unref_Object(law->second);
        law->second = second;
        Ref_Object(second);
    }
    law->second_factor = factor;
    // Clearing the link keeps the last known index. The writer does not use this field; it takes
    // the index from the linked law itself.
    law->second_index = second ? Get_Object_Index(second) : law->second_index;
    return 1;
}

// Shared by both kinds of group. A law is mandatory, and its reference is taken only after the
// item list exists, so the failure path above has no reference to give back.
static Flaechengruppe* new_group(int32_t number, Flaechenstoffgesetz* law, int32_t type) {
    if (!law) return nullptr;
    auto* g = static_cast<Flaechengruppe*>(QRN_Calloc(__FILE__, __LINE__, "Flaechengruppe", 1, sizeof(Flaechengruppe)));
    if (!g) return nullptr;
    Init_Object_Header(g, TYPE_GROUP, number, 0);
    g->type = type;
    g->items = PtrArr_New(4);
    if (!g->items) {
        QRN_Free(__FILE__, __LINE__, "Flaechengruppe", g);
        return nullptr;
    }
    g->law = law;
    Ref_Object(law);
    g->scale_switch = DEFAULT_GROUP.switch_word;
    g->weight = DEFAULT_GROUP.factor;
    return g;
}

Flaechengruppe* New_Flaechenpunktgruppe(int32_t number, Flaechenstoffgesetz* law) {
    return new_group(number, law, FLAECHENPUNKTGRUPPE);
}

Flaechengruppe* New_Flaechenabschnittsgruppe(int32_t number, Flaechenstoffgesetz* law) {
    return new_group(number, law, FLAECHENABSCHNITTSGRUPPE);
}

void Free_Flaechengruppe(Flaechengruppe* g) {
    if (!g) return;
    if (g->items) {
        for (int i = 0; i < PtrArr_Count(g->items); i++) {
            void* item = PtrArr_Get(g->items, i);
            if (!item) continue;
            // A point group owns its Flaechenpunkt items, so the node reference is returned and
            // the item is freed. A section group merely refers to sections owned by the Flaeche,
            // so there only the reference is returned.
            if (g->type == FLAECHENPUNKTGRUPPE) {
                Unref_Object(static_cast<Flaechenpunkt*>(item)->node);
                QRN_Free(__FILE__, __LINE__, "Flaechenpunkt", item);
            } else {
                Unref_Object(item);
            }
        }
        PtrArr_Delete(g->items);
    }
    Unref_Object(g->law);
    QRN_Free(__FILE__, __LINE__, "Flaechengruppe", g);
}

// Adding the same node twice makes two separate items, each with its own area and its own
// reference.
Flaechenpunkt* Add_To_Flaechenpunktgruppe(Flaechengruppe* g, Flaechenknoten* node, double area) {
    if (!g || !node || g->type != FLAECHENPUNKTGRUPPE || !g->items) return nullptr;
    auto* p = static_cast<Flaechenpunkt*>(QRN_Calloc(__FILE__, __LINE__, "Flaechenpunkt", 1, sizeof(Flaechenpunkt)));
    if (!p) return nullptr;
    p->node = node;
    p->area = area;
    if (!append(g->items, p)) {
        QRN_Free(__FILE__, __LINE__, "Flaechenpunkt", p);
        return nullptr;
    }
    // Taken only once the item is in the list; on the failure path above the node's count is still
    // unchanged.
    Ref_Object(node);
    return p;
}

int Add_To_Flaechenabschnittsgruppe(Flaechengruppe* g, Flaechenabschnitt* s) {
    if (!g || !s || g->type != FLAECHENABSCHNITTSGRUPPE || !g->items) return 0;
    if (!append(g->items, s)) return 0;
    Ref_Object(s);
    return 1;
}

int Count_Flaechenpunktgruppe_Items(const Flaechengruppe* g) {
    return g && g->type == FLAECHENPUNKTGRUPPE ? list_count(g->items) : 0;
}

// The type test guards the cast: a section group stores Flaechenabschnitt pointers in the same
// list and must not be read as points.
Flaechenpunkt* Get_Flaechenpunktgruppe_Item(const Flaechengruppe* g, int i) {
    return g && g->type == FLAECHENPUNKTGRUPPE ? list_get<Flaechenpunkt>(g->items, i) : nullptr;
}

int Count_Flaechenabschnittsgruppe_Items(const Flaechengruppe* g) {
    return g && g->type == FLAECHENABSCHNITTSGRUPPE ? list_count(g->items) : 0;
}

Flaechenabschnitt* Get_Flaechenabschnittsgruppe_Item(const Flaechengruppe* g, int i) {
    return g && g->type == FLAECHENABSCHNITTSGRUPPE ? list_get<Flaechenabschnitt>(g->items, i) : nullptr;
}

// A layer state created earlier is not affected, because einachsig_create_state copies the area
// into its points.
int Set_Group_Item_Value(Flaechenpunkt* item, double value) {
    if (!item) return 0;
    item->area = value;
    return 1;
}

// Null is refused, so a group keeps having a law. For section groups, a layer state created before
// keeps the number of points given by the old law's rule; create a new state after switching to a
// law with another rule.
int Set_Flaechengruppe_Law(Flaechengruppe* g, Flaechenstoffgesetz* law) {
    if (!g || !law) return 0;
    if (g->law != law) {
        Unref_Object(g->law);
        g->law = law;
        Ref_Object(law);
    }
    return 1;
}

// All four Add functions number their records from the one counter of the Flaeche. After success
// the Flaeche owns the record and Free_Flaeche frees it; after failure it still belongs to the
// caller, as the readers below show.
int Add_Flaechenknoten(Flaeche* f, Flaechenknoten* n) { return f ? Append_Numbered_Record(&f->counter, f->nodes, n) : 0; }
int Add_Flaechenabschnitt(Flaeche* f, Flaechenabschnitt* s) {
    return f ? Append_Numbered_Record(&f->counter, f->sections, s) : 0;
}
int Add_Flaechenstoffgesetz(Flaeche* f, Flaechenstoffgesetz* l) {
    return f ? Append_Numbered_Record(&f->counter, f->laws, l) : 0;
}
int Add_Flaechengruppe(Flaeche* f, Flaechengruppe* g) { return f ? Append_Numbered_Record(&f->counter, f->groups, g) : 0; }
int Count_Flaechenknoten(const Flaeche* f) { return f ? list_count(f->nodes) : 0; }
int Count_Flaechenabschnitte(const Flaeche* f) { return f ? list_count(f->sections) : 0; }
int Count_Flaechenstoffgesetze(const Flaeche* f) { return f ? list_count(f->laws) : 0; }
int Count_Flaechengruppen(const Flaeche* f) { return f ? list_count(f->groups) : 0; }
Flaechenknoten* Get_Flaechenknoten(const Flaeche* f, int i) { return f ? list_get<Flaechenknoten>(f->nodes, i) : nullptr; }
Flaechenabschnitt* Get_Flaechenabschnitt(const Flaeche* f, int i) {
    return f ? list_get<Flaechenabschnitt>(f->sections, i) : nullptr;
}
Flaechenstoffgesetz* Get_Flaechenstoffgesetz(const Flaeche* f, int i) {
    return f ? list_get<Flaechenstoffgesetz>(f->laws, i) : nullptr;
}
Flaechengruppe* Get_Flaechengruppe(const Flaeche* f, int i) { return f ? list_get<Flaechengruppe>(f->groups, i) : nullptr; }
// Here n is the index carried in the record and written in the text format, while
// Get_Flaechenknoten takes a list position that starts at zero.
Flaechenknoten* Find_Flaechenknoten_By_Index(const Flaeche* f, int32_t n) {
    return f ? list_find_index<Flaechenknoten>(f->nodes, n) : nullptr;
}
Flaechenabschnitt* Find_Flaechenabschnitt_By_Index(const Flaeche* f, int32_t n) {
    return f ? list_find_index<Flaechenabschnitt>(f->sections, n) : nullptr;
}
Flaechenstoffgesetz* Find_Flaechenstoffgesetz_By_Index(const Flaeche* f, int32_t n) {
    return f ? list_find_index<Flaechenstoffgesetz>(f->laws, n) : nullptr;
}
Flaechengruppe* Find_Flaechengruppe_By_Index(const Flaeche* f, int32_t n) {
    return f ? list_find_index<Flaechengruppe>(f->groups, n) : nullptr;
}
int Find_Flaechenknoten_Position(const Flaeche* f, const Flaechenknoten* n) { return f ? list_position(f->nodes, n) : -1; }
int Find_Flaechengruppe_Position(const Flaeche* f, const Flaechengruppe* g) { return f ? list_position(f->groups, g) : -1; }

// ---------------------------------------------------------------- text

namespace {

// Reads « name » into out (at most width characters kept, the rest up to » skipped).
bool read_guillemet_name(FILE* f, char* out, int width) {
    // The buffer must hold width + 1 bytes for the closing zero. When false is returned, out may
    // hold part of a name without that zero, so it must not be used.
    int c;
    do c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v');
    // Bytes 0xAE and 0xAF are the guillemets of the DOS code pages. They are compared as int, the
    // way fgetc returns them; held in a signed char they would be negative and never match.
    if (c != 0xAE) return false;
    int n = 0;
    for (;;) {
        c = std::fgetc(f);
        if (c == EOF) return false;
        if (c == 0xAF) break;
        // Surplus characters are read but dropped, so the stream still stands right behind the
        // closing mark.
        if (n < width) out[n++] = char(c);
    }
    out[n] = '\0';
    return true;
}

// The name buffer in Read_Flaechenstoffgesetz is one byte longer than this.
const int LAW_NAME_WIDTH = 111;
const int LINE_NAME_WIDTH = 99;

} // namespace

// Works without a Flaeche too; the node then belongs to the caller.
Flaechenknoten* Read_Flaechenknoten(FILE* f, Flaeche* flaeche) {
    if (!f) return nullptr;
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, TYPE_NODE, &h)) return nullptr;
    double z = 0.0;
    if (std::fscanf(f, " %lf", &z) != 1) return nullptr;
    Flaechenknoten* node = New_Flaechenknoten(h.number, z);
    if (!node) return nullptr;
    take_header(node, h);
    if (flaeche && !Add_Flaechenknoten(flaeche, node)) {
        Free_Flaechenknoten(node);
        return nullptr;
    }
    return node;
}

Flaechenabschnitt* Read_Flaechenabschnitt(FILE* f, Flaeche* flaeche) {
    // A Flaeche is required because the line holds node indices, which are looked up among the
    // nodes read before.
    if (!f || !flaeche) return nullptr;
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, TYPE_SECTION, &h)) return nullptr;
    int a = 0, b = 0;
    if (std::fscanf(f, " %d %d", &a, &b) != 2) return nullptr;
    Flaechenabschnitt* s = New_Flaechenabschnitt(h.number, Find_Flaechenknoten_By_Index(flaeche, a),
                                                 Find_Flaechenknoten_By_Index(flaeche, b));
    if (!s) return nullptr;
    take_header(s, h);
    if (!Add_Flaechenabschnitt(flaeche, s)) {
        Free_Flaechenabschnitt(s);
        return nullptr;
    }
    return s;
}

Flaechenstoffgesetz* Read_Flaechenstoffgesetz(FILE* f, Flaeche* flaeche) {
    if (!f) return nullptr;
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, TYPE_LAW, &h)) return nullptr;
    unsigned int typ = 0;
    char name[LAW_NAME_WIDTH + 1];
    // The %i format takes decimal, hexadecimal with 0x, and octal with a leading zero, so a
    // decimal value must not be padded with zeros.
    if (std::fscanf(f, " %i", reinterpret_cast<int*>(&typ)) != 1 || !read_guillemet_name(f, name, LAW_NAME_WIDTH))
        return nullptr;
    int32_t kind = 0;
    const BTN_Flaechenstoffgesetz_Beschreibung* description = Read_Beschreibung_Kind(f, &kind);
    // A law without description is written with the kind -1; it reads back as such a law.
    if (!description && kind != -1) return nullptr;
    // A rule number that cannot be read is no error by itself; the law then gets rule 0.
    const Integrationsregel* rule = Read_Integrationsregel(f);
    Flaechen_Beschreibung_Satz* record = nullptr;
    if (description && (!description->read || !description->read(f, &record, description->user))) return nullptr;
    // FLAECHE_LAW_SECOND only says that a factor and an index follow in the file. It is taken off
    // the stored typ, and the writer sets it again from the actual link.
    Flaechenstoffgesetz* law = New_Flaechenstoffgesetz(h.number, typ & ~FLAECHE_LAW_SECOND, name, description, rule,
                                                       record, flaeche ? &flaeche->options : nullptr);
    // The record is freed whether or not the law was made, so a create callback must not keep
    // pointers into it.
    if (description && description->free_record) description->free_record(record, description->user);
    if (!law) return nullptr;
    take_header(law, h);
    if (typ & FLAECHE_LAW_SECOND) {
        double factor = 0.0;
        int index = 0;
        if (std::fscanf(f, " %lf %d", &factor, &index) != 2) {
            Free_Flaechenstoffgesetz(law);
            return nullptr;
        }
        law->second_factor = factor;
        law->second_index = index;
        // The second law is sought among the laws read so far, so it has to stand earlier in the
        // file. An index of zero or below leaves the link empty, while an unknown positive index
        // rejects the whole law.
        if (index > 0) {
            Flaechenstoffgesetz* second = Find_Flaechenstoffgesetz_By_Index(flaeche, index);
            if (!second) {
                Free_Flaechenstoffgesetz(law);
                return nullptr;
            }
            law->second = second;
            Ref_Object(second);
        }
    }
    if (flaeche && !Add_Flaechenstoffgesetz(flaeche, law)) {
        Free_Flaechenstoffgesetz(law);
        return nullptr;
    }
    return law;
}

// The law and all nodes or sections of the group must already be in the Flaeche, since the group's
// lines hold only their indices.
Flaechengruppe* Read_Flaechengruppe(FILE* f, Flaeche* flaeche) {
    if (!f || !flaeche) return nullptr;
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, TYPE_GROUP, &h)) return nullptr;
    int type = 0, law_index = 0, count = 0;
    if (std::fscanf(f, " %d %d", &type, &law_index) != 2) return nullptr;
    Flaechenstoffgesetz* law = Find_Flaechenstoffgesetz_By_Index(flaeche, law_index);
    if (!law || (type != FLAECHENPUNKTGRUPPE && type != FLAECHENABSCHNITTSGRUPPE)) return nullptr;
    Flaechengruppe* g = new_group(h.number, law, type);
    if (!g) return nullptr;
    take_header(g, h);
    // From here on every failure clears ok and ends in one place, where Free_Flaechengruppe
    // returns the references of the items added so far. An unknown index is looked up as null,
    // which the Add functions refuse.
    bool ok = std::fscanf(f, " %d", &count) == 1 && count >= 0;
    for (int i = 0; ok && i < count; i++) {
        int index = 0;
        if (type == FLAECHENPUNKTGRUPPE) {
            double area = 0.0;
            ok = std::fscanf(f, " %d %lf", &index, &area) == 2 &&
                 Add_To_Flaechenpunktgruppe(g, Find_Flaechenknoten_By_Index(flaeche, index), area);
        } else {
            ok = std::fscanf(f, " %d", &index) == 1 &&
                 Add_To_Flaechenabschnittsgruppe(g, Find_Flaechenabschnitt_By_Index(flaeche, index));
        }
    }
    if (!ok || !Add_Flaechengruppe(flaeche, g)) {
        Free_Flaechengruppe(g);
        return nullptr;
    }
    return g;
}

Flaeche* Read_Flaeche(FILE* f) {
    if (!f) return nullptr;
    Darize_Object_Header h{};
    if (!Read_Object_Header(f, TYPE_FLAECHE, &h)) return nullptr;
    // User bytes are not part of the text format, so a Flaeche read from a file has none.
    Flaeche* flaeche = New_Flaeche(h.number, 0);
    if (!flaeche) return nullptr;
    take_header(flaeche, h);
    bool ok = true;
    // The order nodes, sections, laws, groups is the one used by Write_Flaeche and must not
    // change: sections look up nodes, and groups look up laws, nodes and sections.
    for (int list = 0; ok && list < 4; list++) {
        int count = 0;
        ok = std::fscanf(f, " %d", &count) == 1 && count >= 0;
        for (int i = 0; ok && i < count; i++) {
            switch (list) {
            case 0: ok = Read_Flaechenknoten(f, flaeche) != nullptr; break;
            case 1: ok = Read_Flaechenabschnitt(f, flaeche) != nullptr; break;
            case 2: ok = Read_Flaechenstoffgesetz(f, flaeche) != nullptr; break;
            default: ok = Read_Flaechengruppe(f, flaeche) != nullptr; break;
            }
        }
    }
    if (!ok) {
        // A new Flaeche starts with no flags set, so it is not marked as kept and is really freed
        // here, together with all records read so far.
        Release_Flaeche(flaeche);
        return nullptr;
    }
    return flaeche;
}

int Write_Flaechenknoten(FILE* f, const Flaechenknoten* node) {
    if (!f || !node || !Write_Object_Header(f, node)) return 0;
    // Six significant digits are kept, so a depth of 123.45678 comes back as 123.457.
    return std::fprintf(f, "%.6g\n", node->z) > 0;
}

int Write_Flaechenabschnitt(FILE* f, const Flaechenabschnitt* s) {
    if (!f || !s || !Write_Object_Header(f, s)) return 0;
    return std::fprintf(f, "%d %d\n", Get_Object_Index(s->anf), Get_Object_Index(s->end)) > 0;
}

int Write_Flaechenstoffgesetz(FILE* f, const Flaechenstoffgesetz* law) {
    if (!f || !law || !Write_Object_Header(f, law)) return 0;
    const bool second = law->second != nullptr;
    // The flag follows the link and not the stored typ, so it is set exactly when the factor and
    // index are written below.
    const uint32_t typ = (law->typ & ~FLAECHE_LAW_SECOND) | (second ? FLAECHE_LAW_SECOND : 0u);
    if (std::fprintf(f, "%d \xAE%s\xAF\n", int(typ), law->name ? law->name : "???") <= 0) return 0;
    if (!Write_Beschreibung_Kind(f, law->description)) return 0;
    // A missing rule is written as 0, which reads back as the default rule, not as no rule.
    if (std::fprintf(f, " %d\n", law->rule ? int(law->rule->id) : 0) <= 0) return 0;
    if (law->description && law->description->write &&
        !law->description->write(f, law->data, law->description->user))
        return 0;
    // The format keeps six decimals, so a factor of 0.1234567 comes back as 0.123457. Without a
    // second law the factor is not written at all.
    if (second && std::fprintf(f, " %lf %d\n", law->second_factor, Get_Object_Index(law->second)) <= 0) return 0;
    return 1;
}

int Write_Flaechengruppe(FILE* f, const Flaechengruppe* g) {
    if (!f || !g) return 0;
    if (g->type != FLAECHENPUNKTGRUPPE && g->type != FLAECHENABSCHNITTSGRUPPE) return 0;
    if (!Write_Object_Header(f, g)) return 0;
    const int n = list_count(g->items);
    if (std::fprintf(f, "%d %d\n%d\n", int(g->type), g->law ? Get_Object_Index(g->law) : 0, n) <= 0) return 0;
    for (int i = 0; i < n; i++) {
        int w;
        if (g->type == FLAECHENPUNKTGRUPPE) {
            const Flaechenpunkt* p = list_get<Flaechenpunkt>(g->items, i);
            // The number of items is already in the file, so leaving one out would shift all later
            // reads; the write fails instead.
            if (!p) return 0;
            w = std::fprintf(f, "%d %.6g\n", Get_Object_Index(p->node), p->area);
        } else {
            const Flaechenabschnitt* s = list_get<Flaechenabschnitt>(g->items, i);
            if (!s) return 0;
            w = std::fprintf(f, "%d\n", Get_Object_Index(s));
        }
        if (w <= 0) return 0;
    }
    return 1;
}

// Writes the count before the records because Read_Flaeche uses it to know how many to expect.
template <class T> static int write_list(FILE* f, const PtrArr* list, int (*write)(FILE*, const T*)) {
    const int n = list_count(list);
    if (std::fprintf(f, "%d\n", n) <= 0) return 0;
    for (int i = 0; i < n; i++) {
        const T* item = list_get<T>(list, i);
        if (!item || !write(f, item)) return 0;
    }
    return 1;
}

int Write_Flaeche(FILE* f, const Flaeche* flaeche) {
    if (!f || !flaeche || !Write_Object_Header(f, flaeche)) return 0;
    // The chain stops at the first list that fails, so on 0 the file may hold a part of the
    // Flaeche. The last test catches an error the stream has recorded; data still buffered can yet
    // fail when the file is closed.
    return write_list<Flaechenknoten>(f, flaeche->nodes, Write_Flaechenknoten) &&
           write_list<Flaechenabschnitt>(f, flaeche->sections, Write_Flaechenabschnitt) &&
           write_list<Flaechenstoffgesetz>(f, flaeche->laws, Write_Flaechenstoffgesetz) &&
           write_list<Flaechengruppe>(f, flaeche->groups, Write_Flaechengruppe) && std::ferror(f) == 0;
}

// ---------------------------------------------------------------- dump

int Dump_Flaechenknoten(FILE* f, const Flaechenknoten* node) {
    if (!f || !node) return 0;
    Write_Object_Header_Refs(f, node);
    std::fprintf(f, "     z = %.6g\n", node->z);
    return 1;
}

int Dump_Flaechenabschnitt(FILE* f, const Flaechenabschnitt* s) {
    if (!f || !s) return 0;
    Write_Object_Header_Refs(f, s);
    // The dump names nodes by their number, whereas the text format uses the index, so values from
    // the two outputs may differ.
    std::fprintf(f, "     anf = %d, end = %d\n", Get_Object_Number(s->anf), Get_Object_Number(s->end));
    return 1;
}

int Dump_Flaechenstoffgesetz(FILE* f, const Flaechenstoffgesetz* law) {
    if (!f || !law) return 0;
    Write_Object_Header_Refs(f, law);
    std::fprintf(f, "     typ = %d, fkt = %d (%s)\n", int(Line_Typ_Kind(law->typ)), int(Line_Typ_Fkt(law->typ)),
                 (law->typ & LINE_TYP_EXTERN) ? "extern" : "intern");
    std::fprintf(f, "     name = %s\n", law->name ? law->name : "???");
    std::fprintf(f, "     beschreibung = %d\n", law->description ? int(law->description->kind) : -1);
    // A missing rule shows as -1 here, while the text format writes 0 for it.
    std::fprintf(f, "     integration = %d\n", law->rule ? int(law->rule->id) : -1);
    if (law->description && law->description->print) law->description->print(f, law->data, law->description->user);
    return 1;
}

int Dump_Flaechenstoffgesetz_If_Given(FILE* f, const Flaechenstoffgesetz* law) {
    return f && law ? Dump_Flaechenstoffgesetz(f, law) : 0;
}

int Dump_Flaechengruppe_Items(FILE* f, const Flaechengruppe* g) {
    if (!f || !g) return 0;
    const int n = list_count(g->items);
    if (g->type == FLAECHENPUNKTGRUPPE) {
        std::fprintf(f, " Flaechenpunktgruppe mit %d Punkten:\n", n);
        for (int i = 0; i < n; i++) {
            const Flaechenpunkt* p = list_get<Flaechenpunkt>(g->items, i);
            if (!p) continue;
            std::fprintf(f, "      Flaeche %.6g bei", p->area);
            Write_Object_Header_Refs(f, p->node);
        }
    } else if (g->type == FLAECHENABSCHNITTSGRUPPE) {
        std::fprintf(f, " Flaechenabschnittsgruppe mit %d Abschnitten:\n", n);
        for (int i = 0; i < n; i++) {
            std::fprintf(f, "     ");
            Write_Object_Header_Refs(f, list_get<Flaechenabschnitt>(g->items, i));
        }
    }
    return 1;
}

int Dump_Flaechengruppe(FILE* f, const Flaechengruppe* g) {
    if (!f || !g) return 0;
    Write_Object_Header_Refs(f, g);
    Write_Object_Header_Refs(f, g->law);
    return Dump_Flaechengruppe_Items(f, g);
}

template <class T> static void dump_list(FILE* f, const PtrArr* list, const char* title, int (*dump)(FILE*, const T*)) {
    const int n = list_count(list);
    // The title itself is the format string and must contain exactly one %d, which receives the
    // count.
    std::fprintf(f, title, n);
    for (int i = 0; i < n; i++) dump(f, list_get<T>(list, i));
}

int Dump_Flaeche(FILE* f, const Flaeche* flaeche) {
    if (!f || !flaeche) return 0;
    Write_Object_Header_Refs(f, flaeche);
    std::fprintf(f, " Groesste interne Elementnummer: %d\n", flaeche->counter);
    dump_list<Flaechenknoten>(f, flaeche->nodes, " *** %d Flaechenknoten ***\n", Dump_Flaechenknoten);
    dump_list<Flaechenabschnitt>(f, flaeche->sections, " *** %d Flaechenabschnitte ***\n", Dump_Flaechenabschnitt);
    dump_list<Flaechenstoffgesetz>(f, flaeche->laws, " *** %d Stoffgesetze ***\n", Dump_Flaechenstoffgesetz);
    dump_list<Flaechengruppe>(f, flaeche->groups, " *** %d Flaechengruppen ***\n", Dump_Flaechengruppe);
    return 1;
}

// ---------------------------------------------------------------- state

int Set_Flaeche_Options(Flaeche* f, const Stoffgesetz_Optionen* options) {
    if (!f) return 0;
    const Stoffgesetz_Optionen* o = options ? options : &DEFAULT_OPTIONS;
    // Only a real difference drops FLAECHE_LAWS_PREPARED, so setting equal options again costs no
    // new preparation. The value is compared by its bytes: 0.0 and -0.0 count as different, and an
    // identical NaN counts as equal.
    if (o->flags != f->options.flags || o->spare != f->options.spare ||
        std::memcmp(&o->value, &f->options.value, sizeof(double)) != 0) {
        f->options = *o;
        f->state &= ~uint32_t(FLAECHE_LAWS_PREPARED);
    }
    return 1;
}

int Get_Flaeche_Options(const Flaeche* f, Stoffgesetz_Optionen* out) {
    if (!f || !out) return 0;
    *out = f->options;
    return 1;
}

int Apply_Flaeche_Reference_Depth(Flaeche* f) {
    if (!f) return 0;
    for (int i = 0; i < Count_Flaechenknoten(f); i++) {
        Flaechenknoten* node = Get_Flaechenknoten(f, i);
        // Measures depth from the reference: z = 0.30 with a reference of 0.12 gives zw = 0.18.
        // Only the first reference component shifts depths.
        if (node) node->zw = node->z - f->reference[0];
    }
    // Both components are remembered so that Update_Flaeche_State can tell when the reference has
    // moved.
    f->applied_reference[0] = f->reference[0];
    f->applied_reference[1] = f->reference[1];
    f->state |= FLAECHE_DEPTHS_VALID;
    return 1;
}

// Call this after any change to depths, reference or laws and before an integration. The caller
// names in clear what is out of date; the function then redoes only the work whose flag is
// missing.
int Update_Flaeche_State(Flaeche* f, uint32_t clear) {
    if (!f) return 0;
    // Callers can clear only the lowest three state bits this way; the others are masked out.
    f->state &= ~(clear & 0x7u);
    if (!(f->state & FLAECHE_DEPTHS_VALID) ||
        std::memcmp(f->reference, f->applied_reference, sizeof(f->reference)) != 0)
        Apply_Flaeche_Reference_Depth(f);
    f->state |= FLAECHE_DEPTHS_VALID;
    if (f->state & FLAECHE_LAWS_PREPARED) return 1;
    return Prepare_Flaeche_Stoffgesetze(f);
}

int Prepare_Flaeche_Stoffgesetze(Flaeche* f) {
    if (!f) return 0;
    // The flag is collected afresh from the laws, so one left over from an earlier preparation
    // does not survive.
    f->state &= ~uint32_t(FLAECHE_PRESTRAIN);
    bool all = true;
    for (int i = 0; i < Count_Flaechenstoffgesetze(f); i++) {
        Flaechenstoffgesetz* law = Get_Flaechenstoffgesetz(f, i);
        const BTN_Flaechenstoffgesetz_Beschreibung* d = law ? law->description : nullptr;
        // Null values mean that each law is prepared from the block it already holds.
        const bool done = d && d->prepare && d->prepare(law, law->data, &f->options, nullptr, d->user);
        if (done && all && !Is_Zero_Strain_State(law->prestrain)) f->state |= FLAECHE_PRESTRAIN;
        if (!done) all = false;
    }
    // Set even if a law could not be prepared. Update_Flaeche_State then returns 1 without another
    // attempt until the flag is cleared, so the result below is the place to notice the failure.
    f->state |= FLAECHE_LAWS_PREPARED;
    return all ? 1 : 0;
}

// Prepares one law without touching any Flaeche flag. If values is given, the shared
// Beschreibung_Prepare copies it over the line's block, so the change lasts beyond this call.
int Prepare_Flaechenstoffgesetz(Flaechenstoffgesetz* law, const Stoffgesetz_Optionen* options, const double* values) {
    if (!law || !law->description || !law->description->prepare) return 0;
    return law->description->prepare(law, law->data, options ? options : &DEFAULT_OPTIONS, values,
                                     law->description->user)
               ? 1
               : 0;
}

// ---------------------------------------------------------------- integration rules

namespace {

// Rows are addressed by the number of points, so row 0 of the two arrays stays empty. Positions
// run from 0 to 1 and the weights of a row add up to 1.
struct Rule_Table {
    double positions[11][10];
    double weights[11][10];
    Integrationsregel rules[11];
    Integrationsregel default_rule;
};

// Legendre polynomial P_m and its derivative at x.
void legendre(int m, double x, double* p, double* dp) {
    double p0 = 1.0, p1 = x;
    if (m == 0) {
        *p = 1.0;
        *dp = 0.0;
        return;
    }
    // Three-term recurrence; at the end p1 is P_m and p0 is P_(m-1), which the derivative formula
    // needs. For m = 2 and x = 0.5 it gives P = -0.125 and P' = 1.5. The last step divides by x *
    // x - 1, so x must not be 1 or -1 when m is above zero.
    for (int k = 2; k <= m; k++) {
        const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
    }
    *p = p1;
    *dp = m * (x * p1 - p0) / (x * x - 1.0);
}

// Gauss-Lobatto rule with n points on [-1, 1]: the ends and the roots of P'_(n-1), weights
// 2 / (n (n - 1) P_(n-1)^2), found by Newton's method from the Chebyshev points.
void lobatto(int n, double* x, double* w) {
    // Needs n of at least 2, since m is a divisor in the next lines.
    const int m = n - 1;
    for (int i = 0; i < n; i++) {
        // The minus sign makes the points ascend from -1 to 1; the walk over a section relies on
        // ascending positions.
        double xi = -std::cos(M_PI * i / m);
        if (i > 0 && i < m) {
            for (int it = 0; it < 100; it++) {
                // Newton on P'_m: P''_m = (2 x P'_m - m (m + 1) P_m) / (1 - x^2).
                double p, dp;
                legendre(m, xi, &p, &dp);
                const double d2p = (2.0 * xi * dp - m * (m + 1) * p) / (1.0 - xi * xi);
                const double step = dp / d2p;
                xi -= step;
                // Newton converges within a few steps; the limit of 100 only ends the loop if
                // rounding keeps the step from getting this small.
                if (std::fabs(step) < 1e-16) break;
            }
        }
        double p, dp;
        // At the ends P_m is known to be 1 or -1, and legendre cannot be called there because its
        // derivative formula would divide by zero.
        if (i == 0) p = (m % 2) ? -1.0 : 1.0;
        else if (i == m) p = 1.0;
        else legendre(m, xi, &p, &dp);
        x[i] = (i == 0) ? -1.0 : (i == m ? 1.0 : xi);
        // For n = 3 the ends get 2 / (3 * 2 * 1) = 1/3, and the middle, where P_2(0) = -0.5, gets
        // 2 / (6 * 0.25) = 4/3. Halved in rule_table this becomes 1/6, 4/6, 1/6, which is
        // Simpson's rule.
        w[i] = 2.0 / (n * m * p * p);
    }
}

const Rule_Table& rule_table() {
    // Built on the first call only; C++ guarantees that threads arriving at the same time wait for
    // the one building it.
    static const Rule_Table table = [] {
        Rule_Table t{};
        // A Lobatto rule needs two ends, so the rule with one point is set by hand as the
        // midpoint.
        t.positions[1][0] = 0.5;
        t.weights[1][0] = 1.0;
        for (int n = 2; n <= 10; n++) {
            double x[10], w[10];
            lobatto(n, x, w);
            for (int i = 0; i < n; i++) {
                // Maps the interval from -1 to 1 onto 0 to 1. The length halves, so the weights
                // are halved as well.
                t.positions[n][i] = 0.5 * (x[i] + 1.0);
                t.weights[n][i] = 0.5 * w[i];
            }
            // Symmetric by construction; the middle of an odd rule is exactly one half.
            if (n % 2) t.positions[n][n / 2] = 0.5;
        }
        for (int n = 1; n <= 10; n++) t.rules[n] = {n, n, t.positions[n], t.weights[n]};
        // Id 0 stands for the default, a rule with five points. It keeps its own id, so it is
        // written back as 0 and not as 5.
        t.rules[0] = {0, 5, t.positions[5], t.weights[5]};
        t.default_rule = t.rules[0];
        return t;
    }();
    return table;
}

} // namespace

// Never returns null. An id outside 1 to 10, such as 12, gives the default rule and is therefore
// written back as 0.
const Integrationsregel* Get_Integrationsregel(int32_t id) {
    const Rule_Table& t = rule_table();
    if (id >= 1 && id <= 10) return &t.rules[id];
    return &t.rules[0];
}

const Integrationsregel* Read_Integrationsregel(FILE* f) {
    int id = 0;
    if (!f || std::fscanf(f, " %d", &id) != 1) return Get_Integrationsregel(0);
    return Get_Integrationsregel(id);
}

int Write_Integrationsregel(FILE* f, const Integrationsregel* rule) {
    if (!f) return 0;
    return std::fprintf(f, " %d\n", rule ? int(rule->id) : 0) > 0;
}

// ---------------------------------------------------------------- descriptions

const BTN_Flaechenstoffgesetz_Beschreibung* Get_Beschreibung_By_Kind(int32_t kind) {
    if (kind == 1) return &BTN_Flaechenstoffgesetz_Beschreibung_Einachsig;
    if (kind == 2) return &BTN_Flaechenstoffgesetz_Beschreibung_Zweiachsig;
    return nullptr;
}

const BTN_Flaechenstoffgesetz_Beschreibung* Read_Beschreibung_Kind(FILE* f, int32_t* kind) {
    int k = 0;
    // Zero is reported when no number could be read, which lets Read_Flaechenstoffgesetz tell a
    // broken file from the -1 of a law without description.
    if (kind) *kind = 0;
    if (!f || std::fscanf(f, " %d", &k) != 1) return nullptr;
    if (kind) *kind = k;
    return Get_Beschreibung_By_Kind(k);
}

int Write_Beschreibung_Kind(FILE* f, const BTN_Flaechenstoffgesetz_Beschreibung* d) {
    if (!f) return 0;
    return std::fprintf(f, " %d\n", d ? int(d->kind) : -1) > 0;
}

int Set_Stoffgesetz_Prestrain(Flaechenstoffgesetz* law, double epsV) {
    if (!law) return 0;
    // All six components are cleared, the curvature part included, so nothing of an earlier
    // prestrain remains. A value of 0.0 thus removes the prestrain.
    std::memset(law->prestrain, 0, sizeof(law->prestrain));
    if (epsV != 0.0) law->prestrain[0] = law->prestrain[1] = epsV;
    return 1;
}

int Set_Stoffgesetz_Prestrain_Oriented(Flaechenstoffgesetz* law, double epsV, double angle) {
    if (!law) return 0;
    // The same strain in both directions without shear looks alike from every angle, so apart from
    // rounding the rotation returns epsV, epsV, 0.
    const double s[6] = {epsV, epsV, 0.0, 0.0, 0.0, 0.0};
    return Rotate_Strain6(s, angle, law->prestrain);
}

int Get_Stoffgesetz_Settings(double* settings) {
    if (!settings) return 0;
    settings[0] = law_settings[0];
    settings[1] = law_settings[1];
    return 1;
}

// The settings belong to the calling thread, so they must be set in the thread that evaluates the
// law. The first one limits the tangent in Eval_Einachsig_At_Strain and is off at 0.
int Set_Stoffgesetz_Settings(const double* settings) {
    if (!settings) return 0;
    law_settings[0] = settings[0];
    law_settings[1] = settings[1];
    return 1;
}

static int set_prestrain_of_kind(Flaechenstoffgesetz* law, const Flaechen_Beschreibung_Daten* data, double epsV) {
    // Only kind 1 treats data->value as an angle in radians. This reads law->description, which is
    // why New_Flaechenstoffgesetz sets it before calling create.
    if (law->description && law->description->kind == 1) return Set_Stoffgesetz_Prestrain_Oriented(law, epsV, data->value);
    return Set_Stoffgesetz_Prestrain(law, epsV);
}

int Beschreibung_Create(Flaechenstoffgesetz* law, const Flaechen_Beschreibung_Satz* record,
                        Flaechen_Beschreibung_Daten** out, const Stoffgesetz_Optionen* options, int32_t) {
    if (!out) return 0;
    *out = nullptr;
    if (!law || !record) return 0;
    auto* data = static_cast<Flaechen_Beschreibung_Daten*>(
        QRN_Calloc(__FILE__, __LINE__, "Flaechen_Beschreibung_Daten", 1, sizeof(Flaechen_Beschreibung_Daten)));
    if (!data) return 0;
    data->law = law;
    data->line = New_Spannungsdehnungslinie(record->number, record->typ, record->name, record->values);
    if (!data->line) {
        QRN_Free(__FILE__, __LINE__, "Flaechen_Beschreibung_Daten", data);
        return 0;
    }
    const Querschnitt_Options o = {options ? options->flags : 0, 0, options ? options->value : 0.0};
    Compile_Spannungsdehnungslinie(data->line, &o);
    // Has to come before the prestrain is set, since kind 1 takes its angle from this value.
    data->value = record->extra;
    *out = data;
    // The option that turns prestrain off is not looked at here; it takes effect in
    // Beschreibung_Prepare.
    set_prestrain_of_kind(law, data, record->values[LP_EPS_V]);
    return 1;
}

int Beschreibung_Prepare(Flaechenstoffgesetz* law, Flaechen_Beschreibung_Daten* data,
                         const Stoffgesetz_Optionen* options, const double* values, int32_t) {
    if (!law || !data || !data->line) return 0;
    // Overwrites the line's parameters for good, and values must hold as many doubles as the
    // block. The line is compiled afterwards because its law derives from these parameters.
    if (values) std::memcpy(data->line->block, values, sizeof(data->line->block));
    const Querschnitt_Options o = {options ? options->flags : 0, 0, options ? options->value : 0.0};
    Compile_Spannungsdehnungslinie(data->line, &o);
    // With the option set, the prestrain is written as zero while the block keeps its value, so
    // preparing again without the option restores it.
    const double epsV = (o.flags & LAW_OPTION_NO_PRESTRAIN) ? 0.0 : data->line->block[LP_EPS_V];
    set_prestrain_of_kind(law, data, epsV);
    return 1;
}

int Beschreibung_Free(Flaechen_Beschreibung_Daten* data, int32_t) {
    if (!data) return 0;
    Free_Spannungsdehnungslinie(data->line);
    QRN_Free(__FILE__, __LINE__, "Flaechen_Beschreibung_Daten", data);
    return 1;
}

static int beschreibung_slot3(int32_t) { return 0; }

int Beschreibung_Read(FILE* f, Flaechen_Beschreibung_Satz** out, int32_t) {
    if (!out) return 0;
    *out = nullptr;
    if (!f) return 0;
    auto* r = static_cast<Flaechen_Beschreibung_Satz*>(
        QRN_Calloc(__FILE__, __LINE__, "Flaechen_Beschreibung_Satz", 1, sizeof(Flaechen_Beschreibung_Satz)));
    if (!r) return 0;
    int number = 0, typ = 0, count = 0;
    bool ok = std::fscanf(f, " %i %i", &number, &typ) == 2 && read_guillemet_name(f, r->name, LINE_NAME_WIDTH) &&
              std::fscanf(f, " %d", &count) == 1 && count >= 0;
    // Reads every value announced, but stores only as many as the block holds, so that the stream
    // stays in step. If fewer are given, the remaining entries stay zero from the zeroed
    // allocation.
    for (int i = 0; ok && i < count; i++) {
        double v = 0.0;
        ok = std::fscanf(f, " %lf", &v) == 1;
        if (ok && i < LINE_BLOCK_SIZE) r->values[i] = v;
    }
    ok = ok && std::fscanf(f, " %lf", &r->extra) == 1;
    if (!ok) {
        QRN_Free(__FILE__, __LINE__, "Flaechen_Beschreibung_Satz", r);
        return 0;
    }
    r->number = number;
    r->typ = uint32_t(typ);
    *out = r;
    return 1;
}

int Beschreibung_Free_Record(Flaechen_Beschreibung_Satz* record, int32_t) {
    if (!record) return 0;
    QRN_Free(__FILE__, __LINE__, "Flaechen_Beschreibung_Satz", record);
    return 1;
}

int Beschreibung_Write(FILE* f, const Flaechen_Beschreibung_Daten* data, int32_t) {
    if (!f || !data || !data->line) return 0;
    const Spannungsdehnungslinie* line = data->line;
    // The order of number, typ, name, count, values and extra value mirrors Beschreibung_Read and
    // has to be changed in both together.
    if (std::fprintf(f, " %d %d \xAE%s\xAF\n %d", Get_Object_Number(line), int(line->typ),
                     line->name ? line->name : "???", LINE_BLOCK_SIZE) <= 0)
        return 0;
    for (int i = 0; i < LINE_BLOCK_SIZE; i++)
        if (std::fprintf(f, " %.6g", line->block[i]) <= 0) return 0;
    return std::fprintf(f, "\n %.6g\n", data->value) > 0;
}

static int einachsig_print(FILE* f, const Flaechen_Beschreibung_Daten* data, int32_t) {
    if (!f || !data) return 0;
    // The angle is held in radians and shown in degrees: 0.785398 prints as 45.000.
    std::fprintf(f, "     orientierung = %.3lf \xB0\n", data->value * DEGREES_PER_RADIAN); // orientierung = ... °
    if (data->line) Dump_Spannungsdehnungslinie(f, data->line);
    return 1;
}

Flaechen_Layer_State* New_Layer_State(int32_t count, size_t point_size) {
    auto* s = static_cast<Flaechen_Layer_State*>(
        QRN_Calloc(__FILE__, __LINE__, "Flaechen_Layer_State", 1, sizeof(Flaechen_Layer_State)));
    if (!s) return nullptr;
    // A count of zero or less still gives a valid state, just with no points, so the loops over it
    // do nothing. The point size is passed in so that each kind can use its own point type.
    if (count > 0) {
        s->points = QRN_Calloc(__FILE__, __LINE__, "Flaechen_Layer_State", size_t(count), point_size);
        if (!s->points) {
            QRN_Free(__FILE__, __LINE__, "Flaechen_Layer_State", s);
            return nullptr;
        }
    }
    s->count = count > 0 ? count : 0;
    return s;
}

int Beschreibung_Free_State(Flaechengruppe*, Flaechen_Layer_State* state, int32_t) {
    if (!state) return 0;
    QRN_Free(__FILE__, __LINE__, "Flaechen_Layer_State", state->points);
    QRN_Free(__FILE__, __LINE__, "Flaechen_Layer_State", state);
    return 1;
}

// Copies the depths and areas as they are now. If nodes move or the reference depth changes later,
// the state has to be created again.
static int einachsig_create_state(Flaechengruppe* g, Flaechen_Layer_State** out, int32_t) {
    if (!out) return 0;
    *out = nullptr;
    if (!g) return 0;
    int32_t count = 0, n = 0;
    // A point group gets one state point per item, a section group one per rule position of each
    // section. Other types, or a section group without a rule, get an empty state.
    if (g->law && g->type == FLAECHENPUNKTGRUPPE) count = list_count(g->items);
    else if (g->law && g->type == FLAECHENABSCHNITTSGRUPPE && g->law->rule) {
        n = g->law->rule->n;
        count = list_count(g->items) * n;
    }
    Flaechen_Layer_State* s = New_Layer_State(count, sizeof(Einachsig_State_Point));
    if (!s) return 0;
    auto* p = static_cast<Einachsig_State_Point*>(s->points);
    if (g->type == FLAECHENPUNKTGRUPPE) {
        for (int i = 0; i < count; i++) {
            const Flaechenpunkt* item = list_get<Flaechenpunkt>(g->items, i);
            if (item && item->node) {
                p[i].z = item->node->zw;
                // For a point group, dz carries the area, so that einachsig_evaluate_points can
                // weight both kinds of group alike.
                p[i].dz = item->area;
            }
        }
    } else {
        // The test of n comes first and keeps the division from running with zero. Sections that
        // are skipped leave their points at zero depth and zero weight.
        for (int i = 0; n > 0 && i < count / n; i++) {
            const Flaechenabschnitt* sec = list_get<Flaechenabschnitt>(g->items, i);
            if (!sec || !sec->anf || !sec->end) continue;
            const double za = sec->anf->zw, zb = sec->end->zw;
            for (int k = 0; k < n; k++) {
                Einachsig_State_Point& q = p[i * n + k];
                q.z = za + (zb - za) * g->law->rule->positions[k];
                // The distance to the previous point, with zero at the start of each section. A
                // section from 0 to 0.2 with three positions gives depths 0, 0.1, 0.2 and dz 0,
                // 0.1, 0.1.
                q.dz = k == 0 ? 0.0 : q.z - p[i * n + k - 1].z;
            }
        }
    }
    *out = s;
    return 1;
}

static int einachsig_reset_state(Flaechengruppe*, Flaechen_Layer_State* s, int32_t) {
    if (!s) return 0;
    auto* p = static_cast<Einachsig_State_Point*>(s->points);
    // Only the strains go back to zero; depths and weights stay valid.
    for (int i = 0; i < s->count; i++) p[i].eps[0] = p[i].eps[1] = p[i].eps[2] = 0.0;
    return 1;
}

static int einachsig_add_strain(Flaechengruppe*, Flaechen_Layer_State* s, const double* d, int32_t) {
    if (!s) return 0;
    if (!d) return 1;
    auto* p = static_cast<Einachsig_State_Point*>(s->points);
    // Strains add up over successive calls, so d is an increment and not the total state. A null d
    // counts as no increment and succeeds.
    for (int i = 0; i < s->count; i++) Add_Strain_At_Depth(d, p[i].z, p[i].eps);
    return 1;
}

static int einachsig_evaluate_points(Flaechengruppe* g, Flaechen_Layer_State* s, double factor, int mode,
                                     Layer_Accumulator accumulator, Accumulator_Target* target, int32_t user) {
    if (!g || !s || !accumulator || !g->law) return 0;
    auto* p = static_cast<Einachsig_State_Point*>(s->points);
    for (int i = 0; i < s->count; i++) {
        double response[LAW_RESPONSE_SIZE];
        int32_t flags = 1;
        if (!Eval_Einachsig_At_Strain(g->law->data, p[i].eps, mode, response, user)) return 0;
        // The point is passed with no second end: null strain, null response and flags 1, the same
        // form Integrate_Flaechenstoffgesetz uses for point groups. The strain is the one stored
        // in the state; the prestrain is not added here.
        if (!accumulator(g->law, p[i].eps, response, p[i].z, nullptr, nullptr, p[i].z, factor * p[i].dz, mode, target,
                         &flags))
            return 0;
    }
    return 1;
}

static int einachsig_print_state(FILE* f, int position, Flaechengruppe*, Flaechen_Layer_State* s, int32_t) {
    if (!f || !s) return 0;
    const auto* p = static_cast<const Einachsig_State_Point*>(s->points);
    for (int i = 0; i < s->count; i++)
        std::fprintf(f, "%d: %d/%d: z = %.3f, eps = (%.5f, %.5f, %.5f)\n", position + 1, i + 1, s->count, p[i].z,
                     p[i].eps[0], p[i].eps[1], p[i].eps[2]);
    return 1;
}

int Line_Response(const Spannungsdehnungslinie* line, double strain, double* stress, double* tangent) {
    // Without a line both outputs become zero and 0 is returned, so callers that ignore the result
    // still get defined values.
    double s = 0.0, t = 0.0;
    if (line) Segment_Stress_Find(&line->law, 1.0, strain, &s, &t);
    if (stress) *stress = s;
    if (tangent) *tangent = t;
    return line ? 1 : 0;
}

int Eval_Einachsig_At_Strain(const Flaechen_Beschreibung_Daten* data, const double* strain, int mode,
                             double* response, int32_t) {
    if (!data || !response) return 0;
    const double e3[3] = {strain ? strain[0] : 0.0, strain ? strain[1] : 0.0, strain ? strain[2] : 0.0};
    const double theta = data->value;
    const double c = std::cos(theta), s = std::sin(theta);
    // Strain along the direction theta. The third component is the full shear angle, hence s * c
    // without a factor 2. At 45 degrees, (0.001, 0, 0.001) gives 0.0005 + 0.0005 = 0.001.
    const double eps = theta == 0.0 ? e3[0] : e3[0] * c * c + e3[1] * s * s + e3[2] * s * c;
    double sigma = 0.0, Et = 0.0;
    Line_Response(data->line, eps, &sigma, &Et);
    const double r = law_settings[0];
    if (r > 0.0) {
        // Keeps the tangent away from zero so that stiffness sums do not lose the layer. With r =
        // 0.01, a tangent of 0 becomes 0.01, -0.005 becomes -0.01, and 20 stays as it is because
        // its limit is only 0.2. The stress is not changed.
        const double m = r * std::max(std::fabs(Et), 1.0);
        if (std::fabs(Et) < m) Et = Et < -1e-10 ? -m : m;
    }
    // Entries 0 to 2 hold the stress and entries 3 to 11 the tangent row by row. Clearing first
    // leaves zeros in whatever the mode does not ask for.
    std::memset(response, 0, sizeof(double) * LAW_RESPONSE_SIZE);
    if (theta == 0.0) {
        if (mode & LAW_MODE_STRESS) response[0] = sigma;
        if (mode & LAW_MODE_TANGENT) response[3] = Et;
        return 1;
    }
    const double w = c * c, a = s * s, q = c * s;
    // The same factors that turned the strain into the fibre direction turn the stress back, which
    // makes the tangent symmetric. At 45 degrees a stress of 10 becomes (5, 5, 5).
    const double v[3] = {w, a, q};
    if (mode & LAW_MODE_STRESS)
        for (int i = 0; i < 3; i++) response[i] = v[i] * sigma;
    if (mode & LAW_MODE_TANGENT)
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) response[3 + 3 * i + j] = Et * v[i] * v[j];
    return 1;
}

// The entries are matched to the struct by position, so a callback added there has to be added at
// the same place here.
const BTN_Flaechenstoffgesetz_Beschreibung BTN_Flaechenstoffgesetz_Beschreibung_Einachsig = {
    1,
    Beschreibung_Create,
    Beschreibung_Free,
    beschreibung_slot3,
    Beschreibung_Read,
    Beschreibung_Free_Record,
    Beschreibung_Write,
    einachsig_print,
    Beschreibung_Prepare,
    einachsig_create_state,
    Beschreibung_Free_State,
    nullptr,
    einachsig_reset_state,
    einachsig_add_strain,
    einachsig_evaluate_points,
    einachsig_print_state,
    Eval_Einachsig_At_Strain,
    0,
};

// ---------------------------------------------------------------- integration over a group

int Is_Zero_Strain_State(const double* s) {
    // A missing state counts as zero. The comparison is exact, so even a tiny rounding remainder
    // makes the state non-zero.
    if (!s) return 1;
    for (int i = 0; i < 6; i++)
        if (s[i] != 0.0) return 0;
    return 1;
}

int Add_Strain_States(const double* a, const double* b, double* out) {
    if (!out) return 0;
    // A null operand counts as zero. Each component is read before it is written, so out may be
    // the same array as a or b.
    for (int i = 0; i < 6; i++) out[i] = (a ? a[i] : 0.0) + (b ? b[i] : 0.0);
    return 1;
}

int Insert_Descending(double* list, int count, double value) {
    int i = 0;
    while (i < count && list[i] > value) i++;
    // A value already present is not entered twice; only exact equality counts. Otherwise the list
    // needs room for one more: inserting 2 into 3, 1 gives 3, 2, 1.
    if (i < count && list[i] == value) return count;
    for (int k = count; k > i; k--) list[k] = list[k - 1];
    list[i] = value;
    return count + 1;
}

int Add_Quadratic_Roots(double* list, int count, double a, double b, double c, double upper, double lower,
                        double tolerance) {
    const double sum = std::fabs(a) + std::fabs(b) + std::fabs(c);
    // The tolerance grows with the coefficients once their sum exceeds 1, so that large
    // coefficients are not judged by an absolute limit.
    const double tol = sum > 1.0 ? tolerance * sum : tolerance;
    double cand[2];
    int n = 0;
    if (std::fabs(a) > tol) {
        // The equation is a z^2 + 2 b z + c = 0, so b is half the linear coefficient and the usual
        // factors 4 and 2 drop out. For a = 1, b = -0.15, c = 0.02 the root of d is 0.05 and the
        // solutions are 0.2 and 0.1.
        const double d = b * b - a * c;
        if (d >= 0.0 && std::sqrt(d) > tol) {
            const double r = std::sqrt(d);
            cand[n++] = (r - b) / a;
            cand[n++] = -(r + b) / a;
        } else if (d > -tol) {
            // Roots closer than the tolerance are taken as one double root, which also covers a d
            // that rounding has pushed slightly below zero.
            cand[n++] = -b / a;
        } else if (std::fabs(c) <= tol) {
            // a z^2 + 2 b z = 0: the roots 0 and -2b/a.
            cand[n++] = 0.0;
            if (std::fabs(b) > tol) cand[n++] = -2.0 * b / a;
        }
    } else if (std::fabs(b) > tol) {
        // The linear case. If b vanishes as well, nothing depends on depth and no root is added.
        cand[n++] = -c / (2.0 * b);
    }
    // Only roots strictly between the limits count. The limits themselves are the ends of the
    // section, which the walk visits anyway.
    for (int i = 0; i < n; i++)
        if (cand[i] > lower && cand[i] < upper) count = Insert_Descending(list, count, cand[i]);
    return count;
}

int Strain_At_Depth(const double* s6, double z, double* out) {
    if (!s6 || !out) return 0;
    // Entries 0 to 2 are the strain at depth zero and entries 3 to 5 the curvature: 0.001 with
    // curvature 0.01 gives 0.002 at depth 0.1.
    for (int i = 0; i < 3; i++) out[i] = s6[i] + (z != 0.0 ? z * s6[3 + i] : 0.0);
    return 1;
}

int Add_Strain_At_Depth(const double* s6, double z, double* out) {
    if (!s6 || !out) return 0;
    for (int i = 0; i < 3; i++) out[i] += s6[i] + (z != 0.0 ? z * s6[3 + i] : 0.0);
    return 1;
}

int Shift_Strain_State(const double* s6, double z, double* out) {
    if (!s6 || !out) return 0;
    // The shifted strain is computed in full before out is written, so s6 and out may be the same
    // array. Moving the reference depth does not change the curvature.
    double m[3];
    Strain_At_Depth(s6, z, m);
    for (int i = 0; i < 3; i++) {
        out[3 + i] = s6[3 + i];
        out[i] = m[i];
    }
    return 1;
}

// The sub-interval walk of one concrete section [za, zb] (za <= zb).
static int integrate_section(Flaechenstoffgesetz* law, const double* e, double za, double zb, double factor,
                             Layer_Accumulator accumulator, Accumulator_Target* target, int mode) {
    const BTN_Flaechenstoffgesetz_Beschreibung* d = law->description;
    const Integrationsregel* rule = law->rule;
    // One thousandth of the section length is the smallest distance at which a cut is still made.
    const double t = (zb - za) * 0.001;
    // When the lowest bit of the target value is set, the law is not evaluated. The accumulator
    // then gets the strains with zero responses and flags 0.
    const bool evaluate = !(target && (target->value & 0x1));
    const double* k = e + 3;
    // Depths where the radius of the strain circle is smallest.
    double first[4];
    // The squared radius is quadratic in depth, so its derivative is linear and gives at most one
    // depth. The division by 2 is there because the function expects half the linear coefficient.
    int nfirst = Add_Quadratic_Roots(first, 0, 0.0, (k[2] * k[2] + (k[0] - k[1]) * (k[0] - k[1])) / 2.0,
                                     (e[0] - e[1]) * (k[0] - k[1]) + k[2] * e[2], zb, za, 1e-6);
    // Depths where a principal strain is zero.
    double second[4];
    // A principal strain is zero where 4 ex ey equals the squared shear; these are the
    // coefficients of that equation in z. With e = (-0.001, 0.002, 0) and curvature (0.01, 0, 0)
    // the result is z = 8e-6 / 8e-5 = 0.1, where ex does vanish.
    const int nsecond = Add_Quadratic_Roots(second, 0, 4.0 * k[0] * k[1] - k[2] * k[2],
                                            2.0 * (e[1] * k[0] + e[0] * k[1]) - k[2] * e[2],
                                            4.0 * e[0] * e[1] - e[2] * e[2], zb, za, 1e-12);
    bool used[4] = {false, false, false, false};
    std::vector<double> bounds;
    bounds.push_back(za);
    // The root list is descending while the bounds must ascend, hence the walk from the back.
    for (int i = nfirst - 1; i >= 0; i--) bounds.push_back(first[i]);
    bounds.push_back(zb);

    double zl_strain[3], zu_strain[3], rl[LAW_RESPONSE_SIZE] = {}, ru[LAW_RESPONSE_SIZE] = {};
    for (size_t piece = 0; piece + 1 < bounds.size(); piece++) {
        const double p0 = bounds[piece], p1 = bounds[piece + 1];
        // Says that the response at the lower end still has to be computed. Within a piece, the
        // upper end of one step becomes the lower end of the next, so each depth is evaluated once
        // there.
        bool fresh = true;
        double zl = p0;
        // Starts at 1 because position 0 is the lower end itself. This walk takes only the
        // positions from the rule; how the values between two ends are weighted is up to the
        // accumulator.
        for (int r = 1; r < rule->n; r++) {
            const double zr = p0 + (p1 - p0) * rule->positions[r];
            // Cuts of this rule interval at the zero-strain depths inside it.
            double cuts[5];
            int ncuts = 0;
            for (int s = nsecond - 1; s >= 0; s--) {
                // A cut closer than t to either end of the interval is left out, since it would
                // only create a sliver.
                if (used[s] || !(second[s] > zl + t && second[s] < zr - t)) continue;
                bool near_cut = false;
                for (int c = 0; c < ncuts; c++) near_cut = near_cut || std::fabs(second[s] - cuts[c]) <= t;
                // Marked as used even when it merges with a neighbouring cut, so that it is not
                // tried again in a later interval.
                used[s] = true;
                if (!near_cut) cuts[ncuts++] = second[s];
            }
            // The end of the rule interval closes the list, so every interval gives at least one
            // step. With at most two zero-strain depths, no more than three entries are filled.
            cuts[ncuts++] = zr;
            for (int c = 0; c < ncuts; c++) {
                const double zu = cuts[c];
                if (zu - zl < 0.0) {
                    fresh = true;
                    continue;
                }
                if (fresh) {
                    Strain_At_Depth(law->strain, zl, zl_strain);
                    if (evaluate && !d->eval_at_strain(law->data, zl_strain, mode, rl, d->user)) return 0;
                    fresh = false;
                }
                Strain_At_Depth(law->strain, zu, zu_strain);
                if (evaluate && !d->eval_at_strain(law->data, zu_strain, mode, ru, d->user)) return 0;
                int32_t flags = evaluate ? 3 : 0;
                // Both ends go to the accumulator, the upper one first, together with the step
                // length times the factor. Flags 3 says that both responses were evaluated.
                if (!accumulator(law, zu_strain, ru, zu, zl_strain, rl, zl, factor * (zu - zl), mode, target, &flags))
                    return 0;
                std::memcpy(zl_strain, zu_strain, sizeof(zl_strain));
                std::memcpy(rl, ru, sizeof(rl));
                zl = zu;
            }
        }
    }
    return 1;
}

// Uses the law passed in and does not consult g->law. Depths come from zw, so the Flaeche has to
// be up to date. On failure the target may already hold contributions from other items, because
// the loops continue past a bad item.
int Integrate_Flaechenstoffgesetz(Flaechenstoffgesetz* law, const double* strain6, Flaechengruppe* g, double factor,
                                  Layer_Accumulator accumulator, Accumulator_Target* target, int mode) {
    // A zero factor adds nothing, so this succeeds before the arguments are even checked.
    if (factor == 0.0) return 1;
    if (!law || !g || !accumulator) return 0;
    // The total strain is kept in the law itself and read again during the walk, so the same law
    // must not be integrated by two threads at once.
    Add_Strain_States(strain6, law->prestrain, law->strain);
    const BTN_Flaechenstoffgesetz_Beschreibung* d = law->description;
    if (g->type == FLAECHENPUNKTGRUPPE) {
        if (!d || !d->eval_at_strain) return 0;
        int ok = 1;
        for (int i = 0; i < list_count(g->items); i++) {
            const Flaechenpunkt* p = list_get<Flaechenpunkt>(g->items, i);
            if (!p || !p->node) {
                ok = 0;
                continue;
            }
            const double z = p->node->zw;
            double strain[3], response[LAW_RESPONSE_SIZE];
            Strain_At_Depth(law->strain, z, strain);
            int32_t flags = 1;
            if (!d->eval_at_strain(law->data, strain, mode, response, d->user) ||
                !accumulator(law, strain, response, z, nullptr, nullptr, z, factor * p->area, mode, target, &flags))
                ok = 0;
        }
        return ok;
    }
    if (g->type != FLAECHENABSCHNITTSGRUPPE) return 0;
    if (!law->rule) return 0;
    // The walk steps from one position to the next, so a rule with a single point would give no
    // interval at all and is refused.
    const bool usable = law->rule->n >= 2 && d && d->eval_at_strain;
    int ok = 1;
    for (int i = 0; i < list_count(g->items); i++) {
        const Flaechenabschnitt* s = list_get<Flaechenabschnitt>(g->items, i);
        if (!usable || !s || !s->anf || !s->end) {
            ok = 0;
            continue;
        }
        // An interval is integrated from its smaller to its larger depth, whichever node it
        // names first, so that no interval is lost to a negative length.
        const double za = std::min(s->anf->zw, s->end->zw), zb = std::max(s->anf->zw, s->end->zw);
        if (!integrate_section(law, law->strain, za, zb, factor, accumulator, target, mode)) ok = 0;
    }
    return ok;
}

// ---------------------------------------------------------------- extremes

int Merge_Extremwerte(const Extremwerte* src, Extremwerte* dst) {
    if (!src || !dst) return 0;
    // Two classes are kept side by side, class 0 under flag 1 and class 1 under flag 2, each with
    // its own slots for minima, maxima and utilisations.
    for (int c = 0; c < 2; c++) {
        const int32_t flag = c == 0 ? 1 : 2;
        if (!(src->flags & flag)) continue;
        const int idx[6] = {EXT_SIG_MIN + 2 * c, EXT_SIG_MAX + 2 * c, EXT_EPS_MIN + 2 * c,
                            EXT_EPS_MAX + 2 * c, EXT_SIG_UTIL + c,    EXT_EPS_UTIL + c};
        // The first contribution is copied, not compared: against the zeros of a new record,
        // stresses of -5 and -3 would wrongly give a maximum of 0.
        if (!(dst->flags & flag)) {
            for (int i : idx) dst->v[i] = src->v[i];
            dst->flags |= flag;
            continue;
        }
        dst->v[idx[0]] = std::min(dst->v[idx[0]], src->v[idx[0]]);
        dst->v[idx[2]] = std::min(dst->v[idx[2]], src->v[idx[2]]);
        for (int i : {idx[1], idx[3], idx[4], idx[5]}) dst->v[i] = std::max(dst->v[i], src->v[i]);
    }
    return 1;
}

namespace {

double strain_ratio(double eps, double lower, double upper) {
    // Measured against the limit of the same sign, so the ratio is positive: -0.001 with a lower
    // limit of -0.0035 gives 0.286. A limit that is zero or has the wrong sign counts as no limit.
    if (eps > 0.0 && upper > 0.0) return eps / upper;
    if (eps < 0.0 && lower < 0.0) return eps / lower;
    return 0.0;
}

// Class and record of the biaxial bookkeeping: extremes of two strains and two stresses.
int fill_from_values(const Flaechen_Beschreibung_Daten* data, double e1, double e2, double s1, double s2,
                     Extremwerte* target) {
    const Spannungsdehnungslinie* line = data->line;
    double lower = 0.0, upper = 0.0;
    const int kind = Get_Group_Strain_Limits(line, &lower, &upper);
    // A line without strain limits has no class to file the extremes under; that is not an error.
    if (!kind) return 1;
    const int c = kind == 1 ? 0 : 1;
    Extremwerte r{};
    const double emin = std::min(e1, e2), emax = std::max(e1, e2);
    const double smin = std::min(s1, s2), smax = std::max(s1, s2);
    r.v[EXT_SIG_MIN + 2 * c] = smin;
    r.v[EXT_SIG_MAX + 2 * c] = smax;
    r.v[EXT_EPS_MIN + 2 * c] = emin;
    r.v[EXT_EPS_MAX + 2 * c] = emax;
    r.v[EXT_EPS_UTIL + c] = std::max(strain_ratio(emin, lower, upper), strain_ratio(emax, lower, upper));
    const double b1 = line->block[0], b2 = line->block[1];
    double u = 0.0;
    // Compression is measured against block[0]; tension counts only in class 1, against block[1].
    // In class 1 with both at 500, stresses of -100 and 300 give 0.2 and 0.6, and the larger one
    // is kept.
    if (smin < 0.0 && b1 > 0.0) u = -smin / b1;
    if (c == 1 && smax > 0.0 && b2 > 0.0) u = std::max(u, smax / b2);
    r.v[EXT_SIG_UTIL + c] = u;
    r.flags = c == 0 ? 1 : 2;
    return Merge_Extremwerte(&r, target);
}

} // namespace

int Extremwerte_From_Values(const Flaechen_Beschreibung_Daten* data, double e1, double e2, double s1, double s2,
                            Extremwerte* target) {
    if (!data || !target) return 0;
    return fill_from_values(data, e1, e2, s1, s2, target);
}

int Extremwerte_From_State(const Flaechen_Beschreibung_Daten* data, const double* strain, const double* stress,
                           Extremwerte* target) {
    if (!data || !strain || !stress || !target) return 0;
    const Flaechenstoffgesetz* law = data->law;
    const Spannungsdehnungslinie* line = data->line;
    double lower = 0.0, upper = 0.0;
    const int kind = Get_Group_Strain_Limits(line, &lower, &upper);
    if (!kind || !law || !law->description) return 1;
    if (law->description->kind == 2) {
        double ps[3], es[3];
        // Yields the angle first, then the larger and the smaller stress. The strain is turned by
        // that angle so that each strain belongs to the same direction as its stress.
        Principal_Stress(stress, ps);
        Rotate_Strain(strain, ps[0], es);
        return fill_from_values(data, es[0], es[1], ps[1], ps[2], target);
    }
    const int c = kind == 1 ? 0 : 1;
    double et[3], st[3];
    Rotate_Strain(strain, data->value, et);
    // Turning into the fibre direction recovers the line's own stress: (5, 5, 5) at 45 degrees
    // gives 2.5 + 2.5 + 5 = 10.
    Rotate_Stress(stress, data->value, st);
    const double eps = et[0];
    double sig = st[0];
    const double* b = line->block;
    // In class 0 a stress above block[1] is recorded as zero, both in the extremes and in the
    // utilisation.
    if (c == 0 && sig > b[1]) sig = 0.0;
    Extremwerte r{};
    r.v[EXT_SIG_MIN + 2 * c] = r.v[EXT_SIG_MAX + 2 * c] = sig;
    r.v[EXT_EPS_MIN + 2 * c] = r.v[EXT_EPS_MAX + 2 * c] = eps;
    r.v[EXT_EPS_UTIL + c] = strain_ratio(eps, lower, upper);
    double u = 0.0;
    if (sig > 0.0) {
        // The value at the upper strain limit of a straight line that passes through b[1] at
        // strain b[3] with slope b[7]. With 500, 0.0025, 1000 and a limit of 0.025 this is 522.5,
        // so a stress of 261.25 is used to 0.5. The negative branch mirrors it with b[0] and b[2].
        const double div = b[7] * (upper - b[3]) + b[1];
        if (div > 0.0) u = sig / div;
    } else if (sig < 0.0) {
        const double div = (lower - b[2]) * b[7] - b[0];
        if (div < 0.0) u = sig / div;
    }
    r.v[EXT_SIG_UTIL + c] = u;
    r.flags = c == 0 ? 1 : 2;
    return Merge_Extremwerte(&r, target);
}

// ---------------------------------------------------------------- weights and small helpers

int Set_Component_Weights(const double* w) {
    // Null switches the weights off and resets them to 1.0.
    for (int i = 0; i < 6; i++) component_weights[i] = w ? w[i] : 1.0;
    component_weights_on = w != nullptr;
    return 1;
}

// Hands out the live array and not a copy, so its contents follow later calls of
// Set_Component_Weights.
const double* Get_Component_Weights(void) { return component_weights_on ? component_weights : nullptr; }

int Apply_Component_Weights(double* v) {
    if (!v) return 0;
    if (component_weights_on)
        for (int i = 0; i < 6; i++) v[i] *= component_weights[i];
    return 1;
}

int Scale_Vector6(double* v, double factor, const double* factors) {
    if (!v) return 0;
    for (int i = 0; i < 6; i++) v[i] *= factor * (factors ? factors[i] : 1.0);
    return 1;
}

int Get_Flaeche_Depth_Range(const Flaeche* f, double* range, int which) {
    if (!f || !range) return 0;
    // Without any node the function still returns 1 and leaves range as it was, so callers should
    // give it a starting value.
    bool first = true;
    for (int i = 0; i < Count_Flaechenknoten(f); i++) {
        const Flaechenknoten* n = Get_Flaechenknoten(f, i);
        if (!n) continue;
        // A nonzero which selects the depth relative to the reference, zero the depth as given.
        const double z = which ? n->zw : n->z;
        if (first) {
            range[0] = range[1] = z;
            first = false;
        } else {
            range[0] = std::min(range[0], z);
            range[1] = std::max(range[1], z);
        }
    }
    return 1;
}

int Copy_Offset_Pair(const double* pair, double* out, int flags) {
    if (!pair || !out) return 0;
    // The lowest flag bit reverses the sign of both offsets.
    const double s = (flags & 0x1) ? -1.0 : 1.0;
    out[0] = s * pair[0];
    out[1] = s * pair[1];
    return 1;
}

// ---------------------------------------------------------------- plane tensors

int Rotate_Strain(const double* in, double theta, double* out) {
    if (!in || !out) return 0;
    if (theta == 0.0) {
        std::memmove(out, in, 3 * sizeof(double));
        return 1;
    }
    const double c = std::cos(theta), s = std::sin(theta);
    // Read out before anything is written, so in and out may be the same array; the memmove above
    // serves the same purpose.
    const double x = in[0], y = in[1], g = in[2];
    out[0] = x * c * c + y * s * s + g * s * c;
    out[1] = x * s * s + y * c * c - g * s * c;
    // The third component is the full shear angle, twice the tensor value, hence the factor 2 here
    // and none on g above. A strain of (0.001, 0, 0) turned by 45 degrees gives (0.0005, 0.0005,
    // -0.001).
    out[2] = g * (c * c - s * s) + 2.0 * (y - x) * s * c;
    return 1;
}

int Rotate_Strain6(const double* in, double theta, double* out) {
    // Strain and curvature transform alike, so each half is turned on its own.
    return Rotate_Strain(in, theta, out) && Rotate_Strain(in + 3, theta, out + 3);
}

int Rotate_Stress(const double* in, double theta, double* out) {
    if (!in || !out) return 0;
    if (theta == 0.0) {
        std::memmove(out, in, 3 * sizeof(double));
        return 1;
    }
    const double c = std::cos(theta), s = std::sin(theta);
    const double x = in[0], y = in[1], t = in[2];
    // Stresses carry the plain tensor shear, so the factor 2 stands here and not in the third
    // component as it does for strains. Turning (10, 0, 0) by 45 degrees gives (5, 5, -5).
    out[0] = x * c * c + y * s * s + 2.0 * t * s * c;
    out[1] = x * s * s + y * c * c - 2.0 * t * s * c;
    out[2] = t * (c * c - s * s) + (y - x) * s * c;
    return 1;
}

int Rotate_Stress6(const double* in, double theta, double* out) {
    return Rotate_Stress(in, theta, out) && Rotate_Stress(in + 3, theta, out + 3);
}

static int principal(const double* in, double* out, double shear_factor) {
    if (!in || !out) return 0;
    // The shear factor brings the input to twice the tensor shear: 2 for stresses, 1 for strains,
    // whose shear is already doubled. The stress (10, 0, 5) gives R = 14.14, an angle of 0.393 and
    // principal values 12.07 and -2.07.
    const double x = in[0], y = in[1], g = shear_factor * in[2];
    const double R = std::sqrt((x - y) * (x - y) + g * g);
    // With equal normal values and no shear every direction is principal; the angle is then fixed
    // at 0.
    const double th = (x - y == 0.0 && g == 0.0) ? 0.0 : 0.5 * std::atan2(g, x - y);
    out[0] = th;
    out[1] = 0.5 * (x + y + R);
    out[2] = 0.5 * (x + y - R);
    return 1;
}

int Principal_Stress(const double* in, double* out) { return principal(in, out, 2.0); }
// The pointers are tested first so that no offset is ever taken from a null pointer.
int Principal_Stress6(const double* in, double* out) { return in && out && principal(in, out, 2.0) && principal(in + 3, out + 3, 2.0); }
int Principal_Strain(const double* in, double* out) { return principal(in, out, 1.0); }
int Principal_Strain6(const double* in, double* out) { return in && out && principal(in, out, 1.0) && principal(in + 3, out + 3, 1.0); }

// The inverse of principal, with the shear factors swapped: 1 for stresses and 2 for strains. The
// angle and both values are read before out is written, so the conversion may be done in place.
static int from_principal(const double* in, double* out, double shear_factor) {
    if (!in || !out) return 0;
    const double c = std::cos(in[0]), s = std::sin(in[0]), l1 = in[1], l2 = in[2];
    out[0] = l1 * c * c + l2 * s * s;
    out[1] = l1 * s * s + l2 * c * c;
    out[2] = shear_factor * (l1 - l2) * s * c;
    return 1;
}

int Stress_From_Principal(const double* in, double* out) { return from_principal(in, out, 1.0); }
int Stress6_From_Principal(const double* in, double* out) {
    return in && out && from_principal(in, out, 1.0) && from_principal(in + 3, out + 3, 1.0);
}
int Strain_From_Principal(const double* in, double* out) { return from_principal(in, out, 2.0); }
int Strain6_From_Principal(const double* in, double* out) {
    return in && out && from_principal(in, out, 2.0) && from_principal(in + 3, out + 3, 2.0);
}

int Add_Vector6(const double* a, const double* b, double* out) {
    if (!out) return 0;
    for (int i = 0; i < 6; i++) out[i] = (a ? a[i] : 0.0) + (b ? b[i] : 0.0);
    return 1;
}

int Add_Vector3(const double* a, const double* b, double* out) {
    if (!out) return 0;
    for (int i = 0; i < 3; i++) out[i] = (a ? a[i] : 0.0) + (b ? b[i] : 0.0);
    return 1;
}

int Blend_Vector3(const double* a, const double* b, double t, double* out) {
    if (!a || !b || !out) return 0;
    // With t = 0 the result is a, with t = 1 it is b; t is not clamped, so other values
    // extrapolate.
    for (int i = 0; i < 3; i++) out[i] = (1.0 - t) * a[i] + t * b[i];
    return 1;
}

int Interpolate_Vector3(const double* a, double z1, const double* b, double z2, double z, double* value,
                        double* slope) {
    if (!a || !b) return 0;
    for (int i = 0; i < 3; i++) {
        double v, k;
        // Two values at the same depth have no slope, so their mean is used and a division by zero
        // is avoided.
        if (z1 == z2) {
            v = 0.5 * (a[i] + b[i]);
            k = 0.0;
        } else {
            k = (b[i] - a[i]) / (z2 - z1);
            // Linear in z, also outside z1 to z2. With 1 at depth 0 and 3 at 0.2 the slope is 10
            // and the value at 0.05 is 1.5.
            v = a[i] + (z - z1) * k;
        }
        if (value) value[i] = v;
        if (slope) slope[i] = k;
    }
    return 1;
}

int Scale_Vector3(double* v, double factor) {
    if (!v) return 0;
    for (int i = 0; i < 3; i++) v[i] *= factor;
    return 1;
}
