// The list kind of collective groups and its calculation text form.
#include "vemoextr/results/nwgncalc.h"

#include <cmath>
#include <cstring>
#include <string>

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/loads/loadcase.h"
#include "qrnalloc.h"
#include "qrnstream.h"
#include "workfile.h"
#include "vemowin/ui.h"

namespace {

void no_remove(Lastkollektivgruppe*, void*, LkGruppeKind*) {}

int mode_zero(Lastkollektivgruppe*, LkGruppeKind*) {
    return 0;
}

// The kind data of a group when it belongs to the given kind record.
LkListData* list_of(Lastkollektivgruppe* group, LkGruppeKind* kind) {
    if (!group || !group->kind_data) return nullptr;
    auto* data = static_cast<LkListData*>(group->kind_data);
    if (kind && data->code != kind->code) return nullptr;
    return data;
}

// A name between apostrophes, at most 99 characters kept, trailing blanks removed; a name
// that does not begin with an apostrophe reads as empty.
std::string read_apostrophe_name(FILE* stream) {
    int c;
    do c = std::fgetc(stream);
    while (c == ' ' || c == '\t');
    std::string name;
    if (c != '\'') {
        if (c != EOF) std::ungetc(c, stream);
        return name;
    }
    while ((c = std::fgetc(stream)) != EOF && c != '\'' && c != '\n')
        if (name.size() < 99) name.push_back(static_cast<char>(c));
    if (c == '\n') std::ungetc(c, stream);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

} // namespace

int Collective_List_Mode_Explicit(Lastkollektivgruppe*, LkGruppeKind*) {
    return 1;
}

LkGruppeKind Default_LkGruppe_Kind = {0,
                                      New_Collective_List,
                                      Free_Collective_List,
                                      Read_Collective_List,
                                      Write_Collective_List,
                                      no_remove,
                                      Count_Collective_List,
                                      Get_Collective_List_Item,
                                      mode_zero,
                                      0};

LkListData* New_Collective_List_Sized(int capacity) {
    auto* data = static_cast<LkListData*>(QRN_MALLOC(sizeof(LkListData)));
    if (!data) return nullptr;
    data->code = 0;
    data->collectives = PtrArr_New(capacity < 0 ? 0 : capacity);
    if (!data->collectives) {
        QRN_FREE(data);
        return nullptr;
    }
    return data;
}

void* New_Collective_List(Lastkollektivgruppe* group) {
    return group ? New_Collective_List_Sized(0) : nullptr;
}

void Free_Collective_Groups(LkListData* data) {
    if (!data) return;
    for (int i = List_Count(data->collectives) - 1; i >= 0; i--)
        Free_Lastkollektiv(static_cast<Lastkollektiv*>(List_Remove(data->collectives, i)));
    PtrArr_Delete(data->collectives);
    QRN_FREE(data);
}

void Free_Collective_List(void* data, LkGruppeKind* kind) {
    auto* list = static_cast<LkListData*>(data);
    if (!list) return;
    if (kind && list->code != kind->code) {
        // Data of another kind: only the record itself is ours to release.
        QRN_FREE(list);
        return;
    }
    Free_Collective_Groups(list);
}

int Collective_List_Count(const LkListData* data) {
    return data ? List_Count(data->collectives) : 0;
}

Lastkollektiv* Collective_List_Get(const LkListData* data, int i) {
    return data ? static_cast<Lastkollektiv*>(List_Get(data->collectives, i)) : nullptr;
}

int Count_Collective_List(Lastkollektivgruppe* group, LkGruppeKind* kind) {
    return Collective_List_Count(list_of(group, kind));
}

Lastkollektiv* Get_Collective_List_Item(Lastkollektivgruppe* group, int i, LkGruppeKind* kind) {
    return Collective_List_Get(list_of(group, kind), i);
}

int Add_Collective_To_Group(Lastkollektivgruppe* group, Lastkollektiv* collective) {
    if (!group || !collective || !group->kind) return 0;
    LkListData* data = list_of(group, group->kind);
    if (!data || data->code != Default_LkGruppe_Kind.code) return 0;
    if (!List_Append(data->collectives, collective)) return 0;
    collective->owner = group->owner;
    collective->group = group;
    return 1;
}

int Remove_Collective_From_Group(Lastkollektivgruppe* group, Lastkollektiv* collective) {
    if (!group || !collective || !group->kind) return 0;
    LkListData* data = list_of(group, group->kind);
    if (!data || data->code != Default_LkGruppe_Kind.code) return 0;
    for (int i = 0; i < List_Count(data->collectives); i++)
        if (List_Get(data->collectives, i) == collective) {
            Free_Lastkollektiv(static_cast<Lastkollektiv*>(List_Remove(data->collectives, i)));
            return 1;
        }
    return 0;
}

LkListData* Read_Collective_Groups(FILE* stream, Lastkollektivgruppe* group, Lastmodell* model) {
    if (!stream || !group || !model) return nullptr;
    LkListData* data = New_Collective_List_Sized(0);
    if (!data) return nullptr;
    auto fail = [&]() -> LkListData* {
        Free_Collective_Groups(data);
        return nullptr;
    };
    int count;
    if (std::fscanf(stream, " %d", &count) != 1) return fail();
    Skip_Line(stream);
    const int g = group->header.id;
    for (int i = 0; i < count; i++) {
        int number, flags, rows;
        if (std::fscanf(stream, " %d %d %d", &number, &flags, &rows) != 3) {
            PrintMessage("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", g, i + 1);
            return fail();
        }
        std::string name = read_apostrophe_name(stream);
        int trailing[1];
        Read_Int_Line(stream, trailing, 1);
        int code = 0;
        if (flags & 0x100) code |= 0x100000;
        if (flags & 0x200) code |= 0x200000;
        flags &= ~0x300;
        code |= flags ? NCHW_ROW_ACTION : NCHW_ROW_LOAD_CASE;
        Lastkollektiv* c = New_Lastkollektiv(code, number, group->header.flags + i, name.c_str());
        if (!c || !List_Append(data->collectives, c)) {
            Free_Lastkollektiv(c);
            PrintMessage("Interner Fehler: Lastkollektivgruppe %d: Lastkollektiv %d.", g, number);
            return fail();
        }
        if (trailing[0] & 1) {
            QRNValues_Free(&c->values);
            if (!QRNValues_Read_Selected(stream, 10, 10, 0, &c->values, 1)) return fail();
            Skip_Line(stream);
        }
        if (trailing[0] != 0) Skip_Line(stream);
        c->owner = group->owner;
        c->group = group;
        const bool actions = (code & 0xF) == NCHW_ROW_ACTION;
        for (int r = 0; r < rows; r++) {
            int ref;
            double a, b;
            // A factor that is not a finite number would spoil every superposition it enters.
            if (std::fscanf(stream, " %d %lf %lf", &ref, &a, &b) != 3 || !std::isfinite(a) ||
                !std::isfinite(b)) {
                PrintMessage("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", g, number);
                return fail();
            }
            void* object = nullptr;
            if (actions) {
                object = Lastmodell_Find_Einwirkung(model, ref);
                if (!object)
                    PrintMessage("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d "
                                 "existiert nicht.",
                                 g, number, ref);
            } else {
                object = Lastmodell_Find_Lastfall(model, ref < 0 ? Make_Internal_Number(-ref) : ref);
                if (!object)
                    PrintMessage("Fehler: Nachweis %d: Lastkollektiv %d: %s %d existiert nicht.", g,
                                 number, ref < 0 ? "Imperfektion" : "Lastfall", ref);
            }
            if (!object) return fail();
            if (!Lastkollektiv_Add_Row(c, actions ? NCHW_ROW_ACTION : NCHW_ROW_LOAD_CASE, object, b,
                                       a)) {
                PrintMessage("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", g, number,
                             r + 1);
                return fail();
            }
            Skip_Line(stream);
        }
    }
    return data;
}

void* Read_Collective_List(FILE* stream, Lastkollektivgruppe* group, Lastmodell* model) {
    return group ? Read_Collective_Groups(stream, group, model) : nullptr;
}

int Write_Collective_Group(FILE* stream, Lastkollektivgruppe* group) {
    if (!stream || !group) return 0;
    int n = LkGruppe_Get_Lastkollektiv_Count(group);
    std::fprintf(stream, "%d /\n", n);
    for (int i = 0; i < n; i++) {
        Lastkollektiv* c = LkGruppe_Get_Lastkollektiv(group, i);
        if (!c) return 0;
        int type = c->header.type;
        int flags = ((type & 0xF) == NCHW_ROW_ACTION ? 1 : 0) | (type & 0x100000 ? 0x100 : 0) |
                    (type & 0x200000 ? 0x200 : 0);
        int rows = Lastkollektiv_Get_Row_Count(c);
        std::fprintf(stream, "%d %d %d '%s' /\n", c->header.id, flags, rows,
                     c->header.name ? c->header.name : "");
        for (int r = 0; r < rows; r++) {
            const LastkollektivRow* row = Lastkollektiv_Get_Row(c, r);
            if (!row) return 0;
            int ref = 0;
            if (row->object) {
                const auto* h = static_cast<const QRNParamHeader*>(row->object);
                // Imperfections are referred to by their negated own number.
                ref = row->kind == NCHW_ROW_LOAD_CASE && Is_Internal_Number(h)
                          ? -Internal_Number_Index(h)
                          : h->id;
            }
            std::fprintf(stream, "%d %.6f %.6f /\n", ref, row->f2, row->f1);
        }
    }
    return std::ferror(stream) ? 0 : 1;
}

int Write_Collective_List(FILE* stream, Lastkollektivgruppe* group, void*, LkGruppeKind*) {
    return Write_Collective_Group(stream, group);
}
