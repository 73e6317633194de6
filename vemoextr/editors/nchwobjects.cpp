// Object operations of the verification editor (see nchwobjects.h).
#include "vemoextr/editors/nchwobjects.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int Nchw_Fits(const EditorNachweis* item, int what) {
    if (!item || !item->type) return 0;
    int m = Nchw_Settings().calculation_mode;
    if (m < 0 || m > 30) return 0;
    int modes = what ? item->type->extremisation_modes : item->type->collective_modes;
    return (modes >> m) & 1;
}

int Nchw_Next_Object_Number(const EditorNachweis* item, int what) {
    int highest = 0;
    if (!item) return 1;
    if (what) {
        for (const EditorExtremierung* e = item->extr_head; e; e = e->next)
            if (e->number > highest) highest = e->number;
    } else {
        for (const EditorLastkollektiv* c = item->lkom_head; c; c = c->next)
            if (c->number > highest) highest = c->number;
    }
    return highest + 1;
}

EditorLastkollektiv* Nchw_Create_Lastkollektiv(EditorNachweis* item, int number, const char* name) {
    if (!Nchw_Fits(item, 0)) return nullptr;
    EditorLastkollektiv* c = Nchw_New_Sub_Record(item);
    if (!c) return nullptr;
    const Nchw_Type* t = item->type;
    Einw_Copy_Name(c->name, name ? name : "", 30);
    c->number = number;
    int f = Nchw_Settings().gamma_g_choice - 1;
    int second = 0;
    if (t->standard_combination_rule == 4) { // DIN 18800: at most one non-permanent action
        int variable = 0;
        for (const EinwirkungEntry& a : Einw_Tables().actions.entries)
            variable += a.kind_code > 1;
        second = variable < 2;
    }
    int r = t->standard_combination_rule, k = t->standard_kind, ct = t->standard_combination_type;
    c->s = NchwSettings5{r, r, second, second, k, k, ct, ct, f, f};
    Nchw_Sort_Lastkollektive(item);
    return c;
}

EditorExtremierung* Nchw_Create_Extremierung(EditorNachweis* item, int number, const char* name) {
    if (!Nchw_Fits(item, 1)) return nullptr;
    EditorExtremierung* e = Nchw_Append_Extremierung(item);
    if (!e) return nullptr;
    Einw_Copy_Name(e->name, name ? name : "", 30);
    e->number = number;
    e->auto_kind = 0;
    e->mode = Nchw_Settings().auto_rules ? 2 : 1;
    int rule = 0, basis = 0, kind = 0, ctype = 0;
    e->rows = Nchw_Standard_Table(item, &e->row_count, &rule, &basis, &kind, &ctype);
    int f = Nchw_Settings().gamma_g_choice - 1;
    e->s = NchwSettings5{rule, rule, basis, basis, kind, kind, ctype, ctype, f, f};
    Nchw_Sort_Extremierungen(item);
    return e;
}

EditorLastkollektiv* Nchw_Duplicate_Collective(EditorLastkollektiv* c) {
    if (!c || !c->owner) return nullptr;
    EditorNachweis* item = c->owner;
    int number = Nchw_Next_Object_Number(item, 0);
    EditorLastkollektivRow* rows = nullptr;
    if (c->row_count > 0) {
        rows = static_cast<EditorLastkollektivRow*>(
            std::malloc(static_cast<size_t>(c->row_count) * sizeof(EditorLastkollektivRow)));
        if (!rows) return nullptr;
        std::memcpy(rows, c->rows, static_cast<size_t>(c->row_count) * sizeof(EditorLastkollektivRow));
    }
    EditorLastkollektiv* copy = Nchw_New_Sub_Record(item);
    if (!copy) {
        std::free(rows);
        return nullptr;
    }
    char name[40];
    std::snprintf(name, sizeof name, "Lastkollektiv %d", number);
    Einw_Copy_Name(copy->name, name, 30);
    copy->number = number;
    copy->s = c->s;
    copy->rows = rows;
    copy->row_count = rows ? c->row_count : 0;
    Nchw_Sort_Lastkollektive(item);
    return copy;
}

void Nchw_Complete_Collective_Row(EditorLastkollektivRow* r, int mode) {
    if (!r) return;
    switch (mode) {
    case 1:
        r->factor = r->psi * r->gamma;
        break;
    case 2:
        if (r->gamma == 0.0) {
            r->gamma = 1.0;
            r->psi = r->factor;
        } else {
            r->psi = r->factor / r->gamma;
        }
        break;
    case 3:
        if (r->psi == 0.0) {
            r->psi = 1.0;
            r->gamma = r->factor;
        } else {
            r->gamma = r->factor / r->psi;
        }
        break;
    default:
        break;
    }
}
