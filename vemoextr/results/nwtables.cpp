// Load-case and factorisation tables of the detail print.
#include "vemoextr/results/nwtables.h"

#include "vemoextr/results/appresult.h"
#include "vemoextr/sections/darize_header.h"
#include "vemoextr/results/extrinfo.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemogrft/writer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Calls visit(first identifier of an action, load case, its value) for the identifiers of the
// list grouped by action: each action at its first identifier with every later load case of it.
// begin(load case) opens a group; visit answers 0 to stop. Answers 0 when stopped.
template <class Begin, class Visit>
bool Walk_By_Action(const Result_File* list, int point, Lf_Value_Fct value, Begin begin,
                    Visit visit) {
    const int n = list->n_ids;
    std::vector<Lastfall*> cases(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) cases[size_t(i)] = Find_Print_Loadcase(list->ids[i]);
    std::vector<const Einwirkung*> met;
    for (int i = 0; i < n; ++i) {
        Lastfall* lf = cases[size_t(i)];
        const Einwirkung* action = lf ? lf->action : nullptr;
        if (lf && std::find(met.begin(), met.end(), action) != met.end()) continue;
        if (lf) met.push_back(action);
        begin(lf);
        for (int j = i; j < n; ++j) {
            Lastfall* other = cases[size_t(j)];
            if (j > i && (!lf || !other || other->action != action)) continue;
            double v = 0.0;
            if (!value || !value(list->ids[j], j + 1, point, 0, &v)) continue;
            if (!visit(other, v)) return false;
        }
    }
    return true;
}

} // namespace

int Write_Imperfection_Table(FILE* file, int point, const Result_File* list,
                             Lf_Table_Head_Fct head, Lf_Table_Row_Fct row, Lf_Value_Fct value,
                             void* user) {
    if (!file || !list || !head || !row) return 0;
    if (!head(file, user)) return 0;
    Walk_By_Action(
        list, point, value,
        [&](Lastfall* lf) {
            std::fputs(" \xCE{\xCER0xf00} \xCE" "b", file);
            if (lf && Is_Internal_Number(&lf->header)) {
                std::fputs("Imperfektionen", file);
            } else if (lf && lf->action) {
                std::fprintf(file, "Einwirkung %d", lf->action->header.id);
                if (lf->action->header.name && *lf->action->header.name)
                    std::fprintf(file, ": %s", lf->action->header.name);
            } else {
                std::fputs("?????", file);
            }
            std::fputs("\xCEr\n", file);
        },
        [&](Lastfall* lf, double v) {
            int number = lf ? lf->header.id : 0;
            if (lf && Is_Internal_Number(&lf->header)) number -= 50000;
            const char* name = lf && lf->header.name ? lf->header.name : "";
            return row(file, user, number, name, v) != 0;
        });
    std::fputs("#END_OF_TEXT\n", file);
    return 1;
}

int Walk_Loadcases_By_Action(void* target, int point, const Result_File* list,
                             Lf_Walk_Fct callback, Lf_Value_Fct value, void* user) {
    if (!target || !list || !callback) return 0;
    Walk_By_Action(
        list, point, value, [](Lastfall*) {},
        [&](Lastfall* lf, double v) { return callback(target, user, point, lf, v) != 0; });
    return 1;
}

namespace {

std::string Format_Value(const char* format, double v) {
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, format, v);
    return n < 0 ? std::string() : std::string(buffer);
}

// Value and source cell of an item at the point.
double Item_Value(const Factorisation_Descriptor* d, int point, const Factor_Item& item,
                  const Source_Cell** cell) {
    *cell = nullptr;
    const int k = item.index;
    switch (item.kind) {
    case 4:
        if (d->sources) *cell = Get_Source_Cell(d->sources, point, k, 0);
        return d->minimum ? d->minimum[size_t(k) * size_t(d->stride)] : 0.0;
    case 5:
        if (d->sources) *cell = Get_Source_Cell(d->sources, point, k, 1);
        return d->maximum ? d->maximum[size_t(k) * size_t(d->stride)] : 0.0;
    case 1:
        if (d->sources) *cell = Get_Row_Source_Cell(d->sources, point, k);
        return d->row ? d->row[k] : 0.0;
    default:
        return 0.0;
    }
}

// Width of the value column: the descriptor's, or the widest displayed formatted value.
int Value_Width(const Factorisation_Descriptor* d, int point) {
    if (d->value_width >= 1) return d->value_width;
    int w = 0;
    for (int i = 0; i < d->count; ++i) {
        if (!d->formats[i]) continue;
        const Source_Cell* cell;
        const double v = Item_Value(d, point, d->items[i], &cell);
        w = std::max(w, MT_String_Length(Format_Value(d->formats[i], v).c_str()));
    }
    return w;
}

int Table_Width(const Factorisation_Descriptor* d, int vw) {
    return d->minimum_width > vw + 29 ? d->minimum_width : vw + 30;
}

} // namespace

int Factorisation_Table_Width(const Factorisation_Descriptor* d, int point) {
    if (!d || d->count <= 0 || !d->items || !d->formats) return 0;
    return Table_Width(d, Value_Width(d, point));
}

int Write_Factorisation_Table(FILE* file, int point, const Factorisation_Descriptor* d) {
    if (!file || !d || d->count <= 0 || !d->items || !d->sources || !d->formats) return 0;
    const int vw = Value_Width(d, point);
    const int w = Table_Width(d, vw);
    if (!(d->flags & 1))
        std::fprintf(file,
                     "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 %d\n \xCE" "b\xCE_Faktorisierung der "
                     "Nachweisergebnisse\xCEr\n",
                     w <= 106 ? 1 : 2);
    const int indent = (d->flags & 2) && d->indent >= 0 ? d->indent : 1;
    const std::string lead(size_t(indent), ' ');
    const std::string continuation = std::string(size_t(indent + vw + 3), ' ') + "...";
    for (int i = 0; i < d->count; ++i) {
        if (!d->formats[i]) continue;
        const Source_Cell* cell;
        const double v = Item_Value(d, point, d->items[i], &cell);
        std::string text = Format_Value(d->formats[i], v);
        const int shown = MT_String_Length(text.c_str());
        if (shown < vw) text.append(size_t(vw - shown), ' ');
        std::fprintf(file, "%s%s", lead.c_str(), text.c_str());
        if (cell && (!(d->flags & 4) || v != 0.0)) {
            const int first = w - indent - vw - 3;
            Print_Source_Label(file, cell, d->label_flags, "   ", first, continuation.c_str(),
                               first - 3, '.', d->names);
        }
        std::fputc('\n', file);
    }
    if (!(d->flags & 1)) std::fputs("#END_OF_TEXT\n", file);
    return 1;
}

int Nachweis_Has_Several_Items(int mode, int pass, const Nachweis* verification) {
    (void)pass;
    if (mode == 1) return 1;
    if (!verification) return 0;
    return Nachweis_Count_Selected(verification, 0x1007) > 1 ||
                   Nachweis_Count_Group_Members(verification) > 1
               ? 1
               : 0;
}

int Nachweis_Has_Several_Items_2(int mode, int pass, const Nachweis* verification) {
    return Nachweis_Has_Several_Items(mode, pass, verification);
}
