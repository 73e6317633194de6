// Selection files: reading, writing, the defaults and the keyed store.
#include "zor/zor_selfiles.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "workfile.h"
#include "vemowin/core.h"
#include "vemowin/store.h"
#include "zor/zor_select.h"

namespace {

constexpr int Max_Path_Ids = 10;

uint32_t Written_Id(const SelEntry* e) { return e->idWord & ~Sel_Automatic_Flag; }
uint32_t Plain_Id(const SelEntry* e) { return e->idWord & Sel_Id_Mask; }

bool Kind_Is_Auto(const SelResultKind* k) { return k && k->kindType > 1000; }

// Reads up to and including the next "#"; false at the end of the stream.
bool Skip_To_Hash(FILE* f) {
    int c;
    while ((c = std::fgetc(f)) != EOF)
        if (c == '#') return true;
    return false;
}

bool Read_Int(FILE* f, int32_t* v) {
    int x;
    if (std::fscanf(f, " %i", &x) != 1) return false;
    *v = x;
    return true;
}

// An object line: number and selected with automatic base, the class from the rest of it.
bool Read_Object_Line(FILE* f, int32_t* number, int32_t* selected, int32_t* cls) {
    if (!Read_Int(f, number) || !Read_Int(f, selected)) return false;
    int rest[1] = {0};
    if (!Read_Int_Line(f, rest, 1)) {
        *cls = 0;
        return true;
    }
    *cls = rest[0];
    return true;
}

// The entry at the end of a path of group ids (innermost first); none when one does not resolve.
SelEntry* Resolve_Path(const SelResultList* list, const int32_t* ids, int count) {
    SelEntry* parent = nullptr;
    for (int i = count - 1; i >= 0; --i) {
        SelEntry* found = nullptr;
        for (SelEntry* e : list->entries)
            if ((e->idWord & Sel_Group_Flag) && Plain_Id(e) == uint32_t(ids[i]) &&
                e->parent == parent) {
                found = e;
                break;
            }
        if (!found) return nullptr;
        parent = found;
    }
    return parent;
}

// The entry of the kind, id and parent; for id 0 (the kind's entry of its place) also the
// heading of kwint's entries of that kind there, a group of id 0.
SelEntry* Find_Entry(const SelResultList* list, const SelResultKind* kind, int32_t entryId,
                     const SelEntry* parent) {
    SelEntry* heading = nullptr;
    for (SelEntry* e : list->entries) {
        if (e->kind != kind || e->parent != parent) continue;
        if (Kind_Is_Auto(kind) && (e->idWord & Sel_Automatic_Flag)) continue;
        if (Written_Id(e) == uint32_t(entryId)) return e;
        if (entryId == 0 && !heading && (e->idWord & Sel_Group_Flag) && Plain_Id(e) == 0) heading = e;
    }
    return heading;
}

SelEntryTable* Item_Of_Table_Id(SelEntry* e, int32_t tableId) {
    for (SelEntryTable& item : e->items)
        if (item.table && item.table->tableId == tableId) return &item;
    return nullptr;
}

// One item takes another's results where it is still unset.
void Take_Item(SelEntryTable& to, const SelEntryTable& from, SelEntry* owner) {
    if (to.selected == -1) {
        if (Table_Applies_To_Entry(to.table, owner)) {
            to.selected = from.selected;
            if (to.handler && from.handler == to.handler) {
                if (void* r = to.handler->copy(to.properties, from.properties)) to.properties = r;
            }
        } else {
            to.selected = 0;
        }
    }
    const size_t n = std::min(to.choices.size(), from.choices.size());
    for (size_t i = 0; i < n; ++i)
        if (to.choices[i].selected == -1) to.choices[i].selected = from.choices[i].selected;
}

bool Write_Path(FILE* f, const SelEntry* parent) {
    bool ok = std::fputs("1", f) >= 0;
    for (const SelEntry* p = parent; p; p = p->parent)
        ok = ok && std::fprintf(f, " %d", int(Plain_Id(p))) > 0;
    return ok && std::fputs(" -1\n", f) >= 0;
}

std::string Component_Path(const char* name) {
    char path[261];
    if (!name || !Make_Work_Path(path, name, sizeof path)) return "";
    return path;
}

std::string Program_Path(const char* name) {
    const char* folder = CurOb_Programpath();
    if (!folder || !*folder || !name) return "";
    return std::string(folder) + "\\" + name;
}

std::vector<UnmatchedSelectionRecord> unmatched;
// Whether the file being read is the component's own: its records that match nothing are named.
bool reading_component_file = false;

// The record of a selection record that matches nothing, by its reason.
UnmatchedSelectionRecord Unmatched(UnmatchedSelectionReason reason, int32_t kindId, int32_t entryId,
                                   const char* kindTitle, const int32_t* path = nullptr, int count = 0) {
    UnmatchedSelectionRecord r;
    r.kindId = kindId, r.entryId = entryId, r.kindTitle = kindTitle ? kindTitle : "", r.reason = reason;
    if (path) r.path.assign(path, path + count);
    return r;
}

// Names a record that matches nothing, once per reason, kind, entry and path of a file (a kind the
// list lacks once for all its records); its place among the named ones.
size_t Name_Unmatched(UnmatchedSelectionRecord r) {
    for (size_t i = 0; i < unmatched.size(); ++i) {
        const UnmatchedSelectionRecord& o = unmatched[i];
        if (o.file.empty() && o.reason == r.reason && o.kindId == r.kindId &&
            (o.entryId == r.entryId || r.reason == Unmatched_Kind) && o.path == r.path)
            return i;
    }
    unmatched.push_back(std::move(r));
    return unmatched.size() - 1;
}

int Read_List_Files(SelResultList* list, int defaultsOnly) {
    if (!list) return 1;
    Reset_Selection_States(list);
    FILE* f = nullptr;
    std::string p;
    bool own = false;
    if (!defaultsOnly) {
        p = Component_Path(Selection_File_Name(list));
        if (!p.empty()) f = plat::Fopen(p, "r");
        own = f != nullptr;
    }
    if (!f) {
        p = Program_Path(Default_Selection_File_Name(list));
        if (!p.empty()) f = plat::Fopen(p, "r");
    }
    int ok = 1;
    if (f) {
        const size_t before = unmatched.size();
        reading_component_file = own;
        ok = Read_Selection_File(f, list, 0);
        reading_component_file = false;
        std::fclose(f);
        for (size_t i = before; i < unmatched.size(); ++i) unmatched[i].file = p;
    }
    Apply_Selection_Defaults(list);
    return ok;
}

} // namespace

const char* Selection_File_Name(const SelResultList* list) {
    const SelVariant* v = list && list->control ? list->control->variant : nullptr;
    if (list && list->listIndex == 1) return v ? v->interSelection : "Y000.PSL";
    return v ? v->resultsSelection : "S000.PSL";
}

const char* Default_Selection_File_Name(const SelResultList* list) {
    const SelVariant* v = list && list->control ? list->control->variant : nullptr;
    if (v) return list->listIndex == 1 ? v->interDefault : v->resultsDefault;
    static char name[32];
    std::snprintf(name, sizeof name, list && list->listIndex == 1 ? "Y000%4.4d.PSL" : "S000%4.4d.PSL",
                  CurOb_Application_Number());
    return name;
}

void Reset_Selection_States(SelResultList* list) {
    if (!list) return;
    for (SelEntry* e : list->entries) {
        e->state = -1;
        for (SelEntryTable& item : e->items) {
            item.selected = -1;
            for (SelObjectChoice& c : item.choices) c.selected = -1;
        }
    }
}

void Apply_Selection_Defaults(SelResultList* list) {
    if (!list) return;
    for (SelEntry* e : list->entries) {
        if (e->state == -1) e->state = 1;
        for (SelEntryTable& item : e->items) {
            if (item.selected == -1) {
                item.selected = 0;
                if (item.handler) item.handler->setDefault(item.properties);
            }
            for (SelObjectChoice& c : item.choices)
                if (c.selected == -1) c.selected = 1;
        }
    }
}

int Write_Selection_File(FILE* f, const SelResultList* list, int global) {
    if (!f || !list) return 0;
    bool ok = true;
    const SelEntry* last = nullptr;
    for (const SelResultKind* kind : list->kinds) {
        for (const SelEntry* e : list->entries) {
            if (e->kind != kind) continue;
            if (Kind_Is_Auto(kind) && (e->idWord & Sel_Automatic_Flag)) continue;
            if (global && Kind_Is_Auto(kind) && Plain_Id(e) >= 1) continue;
            if (e->parent != last) {
                ok = ok && Write_Path(f, e->parent);
                last = e->parent;
            }
            const uint32_t entryFlags = e->state == 1 ? 4 : e->state == 2 ? 8 : 0;
            for (const SelEntryTable& item : e->items) {
                uint32_t flags = entryFlags;
                if (item.selected == 1 && Table_Applies_To_Entry(item.table, e)) flags |= 2;
                int count = 0;
                bool zeroLine = false;
                if (!global) {
                    for (const SelObjectChoice& c : item.choices)
                        if (c.selected != 1) count = int(item.choices.size());
                } else {
                    for (const SelObjectChoice& c : item.choices)
                        if (c.selected != 1 && c.object && c.object->number == 0) zeroLine = true;
                    count = zeroLine ? 1 : 0;
                }
                ok = ok && std::fprintf(f, "0 %d %d %d 0x%x %d\n", int(kind->kindId),
                                        int(Written_Id(e)), item.table ? int(item.table->tableId) : -1,
                                        flags, count) > 0;
                const SelPropertyHandler* h = item.handler ? item.handler : Empty_Property_Handler();
                ok = ok && h->write(f, item.properties);
                ok = ok && std::fputs("\n#\n", f) >= 0;
                if (zeroLine) {
                    ok = ok && std::fputs("0 0 0\n", f) >= 0;
                } else if (count > 0) {
                    for (const SelObjectChoice& c : item.choices)
                        ok = ok && std::fprintf(f, "%d 0x%x %d\n", c.object ? int(c.object->number) : -1,
                                                c.selected == 1 ? 1u : 0u,
                                                c.object ? int(c.object->objectClass) : 0) > 0;
                }
            }
        }
    }
    ok = ok && std::fputs("-1\n", f) >= 0;
    return ok && !std::ferror(f);
}

int Read_Selection_File(FILE* f, SelResultList* list, int global) {
    if (!f || !list) return 0;
    SelEntry* parent = nullptr;
    SelResultKind* kind = nullptr;
    bool haveKindId = false;
    int32_t kindIdNow = 0, entryIdNow = 0, tableIdNow = 0;
    SelEntry* entry = nullptr;
    SelEntryTable* item = nullptr;
    std::vector<SelTable*> members;
    bool unresolved = false;  // the last path record named groups the list lacks
    size_t unresolved_at = 0; // its place among the named records
    for (;;) {
        int32_t type;
        if (!Read_Int(f, &type)) return 0;
        if (type < 0) return 1;
        if (type == 1) {
            int32_t ids[Max_Path_Ids];
            int count = 0;
            for (;;) {
                int32_t id;
                if (!Read_Int(f, &id)) return 0;
                if (id < 0) break;
                if (count == Max_Path_Ids) return 0;
                ids[count++] = id;
            }
            parent = count > 0 ? Resolve_Path(list, ids, count) : nullptr;
            unresolved = count > 0 && !parent;
            if (unresolved && reading_component_file)
                unresolved_at = Name_Unmatched(Unmatched(Unmatched_Path, 0, 0, nullptr, ids, count));
            entry = nullptr;
            item = nullptr;
            continue;
        }
        int32_t kindId, entryId, tableId, flags, objects;
        if (!Read_Int(f, &kindId) || !Read_Int(f, &entryId) || !Read_Int(f, &tableId) ||
            !Read_Int(f, &flags) || !Read_Int(f, &objects))
            return 0;
        bool aliased = false;
        bool skip = false;
        for (;;) {
            if (!haveKindId || kindId != kindIdNow) {
                kind = Find_Result_Kind(list, kindId);
                kindIdNow = kindId;
                haveKindId = true;
                entry = nullptr;
                item = nullptr;
            }
            if (kind && !(global && Kind_Is_Auto(kind) && entryId >= 1)) {
                if (!(entry && entryId == entryIdNow)) {
                    entry = Find_Entry(list, kind, entryId, parent);
                    entryIdNow = entryId;
                    item = nullptr;
                }
            } else {
                entry = nullptr;
                item = nullptr;
            }
            if ((kind && entry) || aliased || list->aliases.empty()) break;
            const SelAlias* alias = nullptr;
            for (const SelAlias& a : list->aliases)
                if (a.oldKind == kindId && a.oldEntry == entryId) {
                    alias = &a;
                    break;
                }
            if (!alias) break;
            aliased = true;
            kindId = alias->newKind;
            entryId = alias->newEntry;
            if (alias->pathCount > 0) {
                parent = Resolve_Path(list, alias->path, alias->pathCount);
                if (!parent) {
                    skip = true;
                    break;
                }
            }
            haveKindId = false;
            entry = nullptr;
        }
        // kwint writes an entry without a number (a heading of its kind's entries, of type kind +
        // 1000, or a summary, of the kind's type) with its kind as the id, which the list keys by
        // 0: a record that names it so matches nothing and its entry keeps the defaults.
        bool named = false;
        if (!skip && kind && !entry && entryId != 0 && entryId == kind->kindId) {
            const SelEntry* zero = Find_Entry(list, kind, 0, parent);
            if (zero && (zero->entryType == kind->kindId || zero->entryType == kind->kindId + 1000)) {
                Name_Unmatched(Unmatched(Unmatched_Kwint_Heading, kind->kindId, entryId, kind->title));
                named = true;
            }
        }
        // The component's own file names what its list lacks (an entry a global selection
        // leaves out on purpose is none of them).
        if (!skip && !named && reading_component_file && !global) {
            if (!kind) Name_Unmatched(Unmatched(Unmatched_Kind, kindId, entryId, nullptr));
            else if (!entry && !unresolved) Name_Unmatched(Unmatched(Unmatched_Entry, kind->kindId, entryId, kind->title));
            else if (!entry) ++unmatched[unresolved_at].passedOver;
        }
        if (!skip && (!kind || !entry)) skip = true;
        if (!skip) {
            if (entry->state == -1) entry->state = (flags & 8) ? 2 : (flags & 4) ? 1 : 0;
            if (!(item && tableId == tableIdNow)) {
                members.clear();
                item = Item_Of_Table_Id(entry, tableId);
                tableIdNow = tableId;
                if (!item) {
                    for (SelTableGroup& g : kind->groups)
                        if (g.groupId == tableId && !g.members.empty()) {
                            if (Table_Applies_To_Entry(g.members[0], entry)) {
                                item = Find_Entry_Table(entry, g.members[0]);
                                members.assign(g.members.begin() + 1, g.members.end());
                            }
                            break;
                        }
                }
            }
            if (!item) skip = true;
        }
        if (skip) {
            if (!Skip_To_Hash(f)) return 0;
            for (int32_t i = 0; i < objects; ++i) {
                int32_t a, b, c;
                if (!Read_Object_Line(f, &a, &b, &c)) return 0;
            }
            item = nullptr;
            continue;
        }
        if (item->selected == -1) {
            item->selected = (flags & 2) ? 1 : 0;
            if (item->handler) {
                void* r = item->handler->read(f, item->properties);
                if (!r) return 0;
                item->properties = r;
            }
        }
        if (!Skip_To_Hash(f)) return 0;
        if (objects == 0) {
            for (SelObjectChoice& c : item->choices)
                if (c.selected == -1) c.selected = 1;
        } else {
            for (int32_t i = 0; i < objects; ++i) {
                int32_t number, selected, cls;
                if (!Read_Object_Line(f, &number, &selected, &cls)) return 0;
                for (SelObjectChoice& c : item->choices)
                    if (c.selected == -1 && c.object && c.object->number == number &&
                        (cls == 0 || c.object->objectClass == cls))
                        c.selected = selected & 1;
            }
        }
        // An entry id of 0 sets every entry of the kind; a table group its other members.
        for (SelEntry* other : list->entries) {
            const bool self = other == entry;
            if (!self && !(entryId == 0 && other->kind == kind)) continue;
            if (!self && other->state == -1) other->state = entry->state;
            if (!self) {
                if (SelEntryTable* t = Find_Entry_Table(other, item->table)) Take_Item(*t, *item, other);
            }
            for (SelTable* m : members)
                if (SelEntryTable* t = Find_Entry_Table(other, m)) Take_Item(*t, *item, other);
        }
        // A table that does not apply to the record's own entry is not selected for it, as for
        // the others: a record of id 0 names kwint's entry of its place, whose verification kind
        // the table may not suit (a table of EN 1992-1-1's layer layout on a DIN 1045 summary).
        if (item->selected == 1 && !Table_Applies_To_Entry(item->table, entry)) item->selected = 0;
    }
}

int Read_Selection_Files(int defaultsOnly) {
    unmatched.clear();
    int ok = Read_List_Files(Sel_Results, defaultsOnly);
    if (Sel_Intermediate) ok = Read_List_Files(Sel_Intermediate, defaultsOnly) && ok;
    return ok;
}

int Read_Selection_Files_Of(SelResultList* list, int defaultsOnly) {
    unmatched.clear();
    return Read_List_Files(list, defaultsOnly);
}

const std::vector<UnmatchedSelectionRecord>& Unmatched_Selection_Records() { return unmatched; }

int Write_Selection_File_Of(const SelResultList* list) {
    if (!list) return 1;
    const std::string path = Component_Path(Selection_File_Name(list));
    if (path.empty() || path.size() + 4 >= 261) return 0;
    // The old file stays until the new one is complete.
    const std::string fresh = path + ".NEW";
    FILE* f = plat::Fopen(fresh, "w");
    if (!f) return 0;
    const bool written = Write_Selection_File(f, list, 0) != 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || !plat::Rename_File(fresh, path)) {
        plat::Remove_File(fresh);
        return 0;
    }
    return 1;
}

int Write_Selection_Files() {
    int ok = 1;
    for (const SelResultList* list : {Sel_Results, Sel_Intermediate})
        if (list && !Write_Selection_File_Of(list)) ok = 0;
    return ok;
}

int Archive_Selection(int keyFile, int key, const char* name, const SelResultList* list, int global) {
    const std::string path = Component_Path("_PSL.TMP");
    if (path.empty()) return 0;
    FILE* f = plat::Fopen(path, "w");
    if (!f) return 0;
    bool ok = Write_Selection_File(f, list, global) != 0;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && QRNKeyFileArchive(keyFile, key, name, path.c_str()) == 0;
    plat::Remove_File(path);
    return ok;
}

int Extract_Selection(int keyFile, int key, const char* name, SelResultList* list, int global) {
    const std::string path = Component_Path("_PSL.TMP");
    if (path.empty()) return 0;
    if (QRNKeyFileExtract(keyFile, key, name, path.c_str()) != 0) return 0;
    FILE* f = plat::Fopen(path, "r");
    if (!f) return 0;  // the list keeps its states
    Reset_Selection_States(list);
    const int ok = Read_Selection_File(f, list, global);
    std::fclose(f);
    plat::Remove_File(path);
    Apply_Selection_Defaults(list);
    return ok;
}
