// The verification editor's services around its main sheet (see nchwmain.h).
#include "vemoextr/editors/nchwmain.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwout.h"
#include "vemoextr/editors/nchwtree.h"
#include "vemowin/ui.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::vector<NchwExtraButton> extra_buttons;

bool blank(const char* text) {
    for (const char* p = text; p && *p; p++)
        if (*p != ' ') return false;
    return true;
}

// Names stand between apostrophes in the blocks: an apostrophe of the user's becomes a
// backquote.
void backquotes(char* text) {
    for (char* p = text; *p; p++)
        if (*p == '\'') *p = '`';
}

EditorExtremierung* new_rule_at_head(EditorNachweis* item, const char* name, int auto_kind) {
    EditorExtremierung* e = Nchw_Prepend_Extremierung(item);
    if (!e) return nullptr;
    Einw_Copy_Name(e->name, name, 30);
    e->mode = 1;
    e->auto_kind = auto_kind;
    // Eurocode superposition, actions, ultimate, combination type and factor set 0.
    e->s = NchwSettings5{2, 2, 0, 0, 1, 1, 0, 0, 0, 0};
    e->rows = Nchw_User_Table(item, &e->row_count, 2, 0, 1, 0, 0);
    return e;
}

// Take-part flags for one automatic rule: the actions of kinds 1 to 5, and those of the extra
// kind (99 accidental, 100 earthquake; 0 none).
void take_part(int extra_kind) {
    for (EinwirkungEntry& a : Einw_Tables().actions.entries)
        a.take_part = (a.kind_code >= 1 && a.kind_code <= 5) ||
                      (extra_kind && a.kind_code == extra_kind);
}

bool has_kind(int kind) {
    for (const EinwirkungEntry& a : Einw_Tables().actions.entries)
        if (a.kind_code == kind) return true;
    return false;
}

} // namespace

int Nchw_Has_Auto_Extremisation(EditorNachweis* item) {
    if (!item || !item->type) return 0;
    const Nchw_Type* t = item->type;
    if (!(Nchw_Settings().families & 0x20)) return 0;
    if (t->kind != 1 || t->standard_combination_rule != 2 || !(t->calculation_mode & 1)) return 0;
    if (t->id == 43 || t->id == 81 || t->id == 82 || t->id == 224) return 0;
    return Nchw_Settings().auto_rules != 0;
}

void Free_Extr(EditorNachweis* item) {
    if (!item) return;
    Nchw_Set_Quiet(1);
    for (EditorExtremierung* e = item->extr_head; e;) {
        EditorExtremierung* next = e->next;
        if (e->mode == 1) Nchw_Free_Extremierung(e);
        e = next;
    }
    // The transferred take-part flags belong to the model: each rule sets its own and the
    // model's come back afterwards.
    std::vector<int> kept;
    for (const EinwirkungEntry& a : Einw_Tables().actions.entries)
        kept.push_back(a.take_part);
    int mask = Nchw_Settings().auto_rules;
    if ((mask & 8) && has_kind(100)) {
        take_part(100);
        new_rule_at_head(item, "automatisch (Erdbeben)", 8);
    }
    const EinwirkungEntry* snow = nullptr; // the last snow action of the North German Plain
    for (const EinwirkungEntry& a : Einw_Tables().actions.entries)
        if (a.kind_code == 2 && a.subkind_index == 6) snow = &a;
    if ((mask & 4) && snow) {
        take_part(0);
        Nchw_Set_Accidental(1);
        EditorExtremierung* e = new_rule_at_head(item, "automatisch (NdT)", 4);
        Nchw_Set_Accidental(0);
        for (int i = 0; e && i < e->row_count; i++)
            if (e->rows[i].number == snow->number)
                e->rows[i] = EditorExtremierungRow{snow->number, 1.0, 1.0, 2.3, 0.0};
    }
    if ((mask & 2) && has_kind(99)) {
        take_part(99);
        new_rule_at_head(item, "automatisch (ag Bs)", 2);
    }
    if (mask & 1) {
        take_part(0);
        new_rule_at_head(item, "automatisch (suv Bs)", 1);
    }
    for (size_t i = 0; i < kept.size(); i++)
        Einw_Tables().actions.entries[i].take_part = kept[i];
    int n = 1;
    for (EditorExtremierung* e = item->extr_head; e; e = e->next)
        e->number = n++;
    Nchw_Set_Quiet(0);
}

int Nchw_Next_Number(void) {
    int m = 0;
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next)
        if (n->number > m) m = n->number;
    return m + 1;
}

EditorNachweis* Nchw_Create_Nachweis(int number, const char* name, Nchw_Type* type) {
    if (!type) return nullptr;
    EditorNachweis* n = Nchw_New_Record();
    if (!n) return nullptr;
    if (blank(name)) {
        Einw_Copy_Name(n->name, type->name, 50);
    } else {
        Einw_Copy_Name(n->name, name, 50);
        backquotes(n->name);
    }
    if (number < 1) {
        Init_Message();
        Fill_Message("Nachweisnummer mu\xe1");   // Nachweisnummer muß
        Fill_Message("gr\x94\xe1" "er als 0 sein!"); // größer als 0 sein!
        Draw_Message();
        number = 1;
    }
    n->number = number;
    n->type = type;
    n->type_id = type->id;
    n->flags = 1;
    Nchw_Default_Options(n);
    for (int& m : n->modes)
        m = 0;
    int mode = Nchw_Settings().calculation_mode;
    if (mode >= 0 && mode <= 30 && (type->extremisation_modes & (1 << mode))) {
        if (Nchw_Has_Auto_Extremisation(n)) {
            Free_Extr(n);
        } else if (EditorExtremierung* e = Nchw_Append_Extremierung(n)) {
            Einw_Copy_Name(e->name, "Standardkombination", 30);
            e->number = 1;
            e->mode = 1;
            e->auto_kind = 0;
            int rule = 0, basis = 0, kind = 0, ctype = 0;
            e->rows = Nchw_Standard_Table(n, &e->row_count, &rule, &basis, &kind, &ctype);
            e->s = NchwSettings5{rule, rule, basis, basis, kind, kind, ctype, ctype, 0, 0};
        }
    }
    return n;
}

void Nchw_Set_Lkom_Limit(int limit, const char* program) {
    NchwSwitches& s = Nchw_Switches();
    s.collective_limit = limit;
    std::snprintf(s.program, sizeof s.program, "%.43s", program ? program : "");
}

int Nchw_Check_Lkom_Limit(void) {
    const NchwSwitches& s = Nchw_Switches();
    if (s.collective_limit < 0 || !Nchw_Editor().head) return 0;
    long count = 0;
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        count += n->lkom_count + 1;
        for (EditorGenerierungsvorschrift* r = n->rule_head; r; r = r->next)
            count += r->count < 0 ? -static_cast<long>(r->count) : r->count;
    }
    if (count > s.collective_limit) {
        char line[160];
        Init_Message();
        Set_Message_Title("Warnung");
        std::snprintf(line, sizeof line,
                      "Das Programm %s beschr\x84nkt die m\x94gliche Anzahl der Lastkollektive",
                      s.program); // beschränkt die mögliche
        Fill_Message(line);
        std::snprintf(line, sizeof line,
                      "auf insgesamt %d. Es sind aktuell %ld Lastkollektive definiert.",
                      s.collective_limit, count);
        Fill_Message(line);
        Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
        Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gew\x84hrleisten."); // gewährleisten
        Draw_Message();
    }
    return static_cast<int>(count);
}

int Count_Active_Nachweise_Of_Type(int type_id) {
    int c = 0;
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next)
        c += n->flags != 0 && n->type_id == type_id;
    return c;
}

void Nchw_Renumber_Objects(int old_number, int new_number, int finish, int kind) {
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        int dims = n->type ? n->type->dimension_count : 0;
        for (int d = 0; d < 3; d++) {
            NchwObjectList* l = n->lists[d];
            if (n->modes[d] != 2 || !l) continue;
            // A verification of a type the definition file lacks has no kinds: only "all".
            if (kind >= 0 && (d >= dims || n->type->dimensions[d].object_kind != kind)) continue;
            for (int i = 0; i < l->count; i++) {
                if (!finish && l->numbers[i] == old_number) l->numbers[i] = -new_number;
                else if (finish && l->numbers[i] < 0) l->numbers[i] = -l->numbers[i];
            }
        }
    }
}

void Nchw_Add_Extra_Button(const char* picture, const char* tooltip, void (*callback)(void)) {
    if (extra_buttons.size() >= 4) return;
    NchwExtraButton b{};
    std::snprintf(b.picture, sizeof b.picture, "%.50s", picture ? picture : "");
    std::snprintf(b.tooltip, sizeof b.tooltip, "%.87s", tooltip ? tooltip : "");
    b.callback = callback;
    extra_buttons.push_back(b);
}

int Nchw_Extra_Button_Count(void) { return static_cast<int>(extra_buttons.size()); }

const NchwExtraButton* Nchw_Extra_Button(int index) {
    if (index < 0 || index >= Nchw_Extra_Button_Count()) return nullptr;
    return &extra_buttons[static_cast<size_t>(index)];
}

void Nchw_Set_Extremisation_Mode(int mode) { Nchw_Switches().extremisation_mode = mode; }
void Nchw_Set_Families(int families) { Nchw_Settings().families = families; }
void Nchw_Set_Auto_Rule_Mode(int mode) { Nchw_Switches().auto_rule = mode; }

void Nchw_Get_Timber_Gamma_M(double* persistent, double* earthquake, double* accidental) {
    const NchwGlobalSettings& s = Nchw_Settings();
    if (persistent) *persistent = s.timber_gamma_m[0];
    if (earthquake) *earthquake = s.timber_gamma_m[1];
    if (accidental) *accidental = s.timber_gamma_m[2];
}

namespace {

// The listed objects that still exist, in the order of the host's object table.
void cut_to_existing(NchwObjectList* l, int kind) {
    const NchwObjectTables& t = Nchw_Object_Tables();
    if (!l || !t.count || !t.number_at) return;
    // An empty table says nothing about which objects exist (the host has not filled it):
    // the list stays as it is.
    int n = t.count(kind);
    if (n <= 0) return;
    std::vector<int> kept;
    for (int i = 0; i < n; i++) {
        int number = t.number_at(kind, i);
        for (int j = 0; j < l->count; j++)
            if (l->numbers[j] == number) {
                kept.push_back(number);
                break;
            }
    }
    for (size_t i = 0; i < kept.size(); i++)
        l->numbers[i] = kept[i];
    l->count = static_cast<int>(kept.size());
}

} // namespace

int Nchw_Refresh_Tree(void) {
    if (Einw_Tables().load_cases.count() == 0) return 0;
    int changed = 0;
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        if (Nchw_Has_Auto_Extremisation(n)) {
            Free_Extr(n);
        } else {
            for (EditorExtremierung* e = n->extr_head; e; e = e->next) {
                if (e->mode != 1) continue;
                int count = 0, rule = e->s.rule;
                EditorExtremierungRow* rows =
                    Nchw_Standard_Table(n, &count, &rule, nullptr, nullptr, nullptr);
                if (Nchw_Tables_Differ(rows, count, e->rows, e->row_count)) changed = 1;
                std::free(e->rows);
                e->rows = rows;
                e->row_count = count;
                e->s.rule = e->s.rule_std = rule;
            }
        }
        for (EditorGenerierungsvorschrift* r = n->rule_head; r; r = r->next) {
            NchwGenerated g = Nchw_Generate(n, r);
            r->count = g.count;
            Nchw_Free_Generated(&g);
            changed = 1;
        }
        for (int d = 0; d < 3; d++)
            if (n->modes[d] == 2 && n->type && d < n->type->dimension_count)
                cut_to_existing(n->lists[d], n->type->dimensions[d].object_kind);
    }
    // The tree of an open sheet holds the rules made anew (nothing without a sheet).
    Nchw_Rebuild_Tree();
    return changed;
}

int Nchw_Refresh(void) { return Nchw_Refresh_Tree(); }
