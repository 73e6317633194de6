/*
 * Writes the "#NACHWEISE" block from the editor's verification list: one entry per admitted
 * verification, with a head line of counts, the option values, the rules and collectives, and the
 * objects. Object numbers come from callbacks that must be installed beforehand; without a count
 * callback, a dimension that takes all objects contributes none. The rule, collective and
 * generation lines go through a table of writer functions that the caller may replace.
 */
#include "nchwout.h"

#include "nchwdef.h"
#include "nchwfact.h"
#include "nchwglob.h"

#include <map>

namespace {

NchwObjectTables objects{};
NchwObjectPrinter object_printer = nullptr;
int print_graphic = 1, print_rules = 1, print_objects = 1;
int lkom_print_mode = 1;
int bookmarks = 0;
char chapter_prefix[44] = "";

int object_count(int kind) { return objects.count ? objects.count(kind) : 0; }

// A type of mode 1 belongs to the linear pass and one of mode 2 to the nonlinear pass; types of
// other modes are written in every pass.
bool admits_pass(const Nchw_Type* t, int linear, int nonlinear) {
    if (t->calculation_mode == 1) return linear != 0;
    if (t->calculation_mode == 2) return nonlinear != 0;
    return true;
}

// Gives the count for the head line, so it must follow the same cases as write_objects. Mode 0
// takes all objects of the dimension's kind, mode 2 the listed ones, other modes none. A dimension
// in mode 0 with 5 objects and one in mode 2 with 3 listed give 8.
int object_total(const EditorNachweis* n) {
    int b = 0;
    for (int d = 0; d < n->type->dimension_count && d < 3; d++) {
        if (n->modes[d] == 0)
            b += object_count(n->type->dimensions[d].object_kind);
        else if (n->modes[d] == 2)
            b += n->lists[d] ? n->lists[d]->count : 0;
    }
    return b;
}

void write_objects(FILE* f, const EditorNachweis* n) {
    for (int d = 0; d < n->type->dimension_count && d < 3; d++) {
        int kind = n->type->dimensions[d].object_kind;
        if (n->modes[d] == 0) {
            int count = object_count(kind);
            for (int i = 0; i < count; i++)
                std::fprintf(f, "    %d %d /\n", objects.number_at(kind, i), kind);
        } else if (n->modes[d] == 2 && n->lists[d]) {
            for (int i = 0; i < n->lists[d]->count; i++)
                std::fprintf(f, "    %d %d /\n", n->lists[d]->numbers[i], kind);
        }
    }
}

} // namespace

void Nchw_Set_Object_Tables(const NchwObjectTables& t) { objects = t; }
void Nchw_Set_Object_Printer(NchwObjectPrinter p) { object_printer = p; }

void Nchw_Set_Output_Options(int graphic, int rules, int objs) {
    print_graphic = graphic;
    print_rules = rules;
    print_objects = objs;
}
void Nchw_Set_Lkom_Print_Mode(int mode) { lkom_print_mode = mode; }
void Nchw_Set_Output_Chapter(int flag, const char* prefix) {
    bookmarks = flag;
    // The text is cut to 43 characters, which leaves room for the terminator; a null prefix
    // empties the buffer.
    std::snprintf(chapter_prefix, sizeof chapter_prefix, "%.43s", prefix ? prefix : "");
}

// The bits are independent and add up: a rule 4 with second equal to 0 and an accidental part
// gives 1 + 16 + 256 = 273.
int Nchw_Extremierung_Flags(const EditorExtremierung* e) {
    if (!e) return 0;
    return (e->s.second == 0 ? 1 : 0) + (e->s.rule == 4 ? 16 : 0) +
           (Nchw_Rule_Has_Accidental(e) ? 256 : 0) + (Nchw_Rule_Has_Earthquake(e) ? 512 : 0);
}

int Nchw_Lastkollektiv_Flags(const EditorLastkollektiv* c) {
    return (Nchw_Coll_Has_Accidental(c) ? 256 : 0) + (Nchw_Coll_Has_Earthquake(c) ? 512 : 0);
}

// Values are placed by button id, not by table order, and gaps are filled with 0. Ids 1 and 3 with
// the values 7 and 2 give " 7 0 2 /"; with no usable button the line is just " /".
void Nchw_Write_Option_Values(EditorNachweis* n, FILE* f) {
    if (!n || !f) return;
    std::map<int, int> positions; // id → value
    std::map<int, bool> groups;   // alternative groups already placed
    int highest = 0;
    const Nchw_Type* t = n->type;
    for (int j = 0; t && j < t->option_count && j < 20; j++) {
        const Nchw_Option_Button& b = t->options[j];
        if (b.id < 1 || b.id > 99) continue;
        if (b.kind == 1) {
            positions[b.id] = n->options[j];
        } else if (b.kind == 2) {
            // Alternatives share one position: the first button of the group with a valid id
            // supplies both id and value, and the later ones are passed over.
            if (groups[b.group]) continue;
            groups[b.group] = true;
            positions[b.id] = n->options[j];
        } else {
            continue;
        }
        if (b.id > highest) highest = b.id;
    }
    for (int k = 1; k <= highest; k++) {
        auto it = positions.find(k);
        std::fprintf(f, " %d", it == positions.end() ? 0 : it->second);
    }
    std::fprintf(f, " /\n");
}

void Nchw_Write_Nachweise_Block(FILE* f, int linear, int nonlinear, const NchwLineWriters* w) {
    if (!f) return;
    NchwLineWriters standard{Nchw_Write_Extremierung, Nchw_Write_Lastkollektiv,
                             Nchw_Write_Lkom_Rule};
    // A table passed in must have its functions filled in, since they are called below without a
    // check.
    if (!w) w = &standard;
    std::fprintf(f, "\n#NACHWEISE\n");
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        if (!(n->flags & 1)) continue;
        // The message literal is split after \x81 because the following b is itself a hex digit
        // and would be drawn into the escape.
        if (!n->type) {
            // Kept in the model file as read; the design module cannot check an unknown type.
            std::printf("Nachweis %d: Nachweistyp %d unbekannt, nicht \x81" "bergeben\n",
                        n->number, n->type_id); // übergeben
            continue;
        }
        if (!admits_pass(n->type, linear, nonlinear)) continue;
        // Outside extremisation mode 1 the rules are announced as 0 and their loop is skipped too,
        // so count and lines agree. A verification left with no rule, collective or generation
        // rule is omitted.
        int e = Nchw_Switches().extremisation_mode == 1 ? n->extr_count : 0;
        int fc = n->lkom_count, d = n->rule_count;
        if (e == 0 && fc < 1 && d < 1) continue;
        std::fprintf(f, " %d %d %d %d %d '%s' %d /\n", n->number, n->type_id, e, fc,
                     object_total(n), n->name, d);
        std::fprintf(f, " /\n");
        Nchw_Write_Option_Values(n, f);
        if (e > 0)
            for (EditorExtremierung* r = n->extr_head; r; r = r->next)
                w->extremierung(f, n, r, Nchw_Extremierung_Flags(r));
        // These loops walk the lists while the head line printed the stored counters, so whoever
        // edits a list must keep its counter in step.
        for (EditorLastkollektiv* c = n->lkom_head; c; c = c->next)
            w->lastkollektiv(f, n, c, Nchw_Lastkollektiv_Flags(c));
        for (EditorGenerierungsvorschrift* r = n->rule_head; r; r = r->next)
            w->rule(f, n, r, 0);
        write_objects(f, n);
    }
    // A 0 in the place of a verification number closes the block, even when nothing was written
    // before it.
    std::fprintf(f, " 0 /\n");
}

void Nchw_Write_Nachweise(FILE* f, int linear, int nonlinear) {
    Nchw_Write_Nachweise_Block(f, linear, nonlinear, nullptr);
}

// Mode 3 counts for both classes: types of the modes 1, 2 and 3 give 2 linear and 2 nonlinear.
// Either pointer may be null.
void Nchw_Count_By_Class(int* linear, int* nonlinear) {
    int l = 0, nl = 0;
    for (EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
        if (!n->type) continue;
        int m = n->type->calculation_mode;
        l += m == 1 || m == 3;
        nl += m == 2 || m == 3;
    }
    if (linear) *linear = l;
    if (nonlinear) *nonlinear = nl;
}

