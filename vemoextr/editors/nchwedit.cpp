#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/annex/nadsel.h"
#include "vemoextr/loads/lktimber.h"

#include "TreeCompare.h"
#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/loads/nchwtypes.h"
#include "txb.h"

#include "vemowin/ui.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

NchwEditorState make_state() {
    NchwEditorState s{};
    std::strcpy(s.help_id, "XNCHW_GLOBAL");
    return s;
}
NchwEditorState editor = make_state();
NchwGenerateFn generation = nullptr;
std::map<std::pair<int, int>, NchwRecordWriter> special_writers;

void memory_message(const char* what) {
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message(what);
    Draw_Message();
}

void free_list(NchwObjectList*& list) {
    if (list) std::free(list->numbers);
    std::free(list);
    list = nullptr;
}

int read_int(FILE* f, int* v) { return std::fscanf(f, " %d", v) == 1; }
int read_double(FILE* f, double* v) { return std::fscanf(f, " %lf", v) == 1; }

bool read_name(FILE* f, char* field, int width) {
    char buffer[256];
    if (Einw_Read_Closed_Name(f, buffer) < 0) return false;
    Einw_Copy_Name(field, buffer, width);
    return true;
}

void newer_version_warning() {
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Die das System beschreibende Datei wurde mit");
    Fill_Message("einer j\x81ngeren Version des Eingabemoduls erzeugt."); // jüngeren
    Fill_Message("Der Versuch, die Struktur der definierten");
    Fill_Message("Nachweise einzulesen, kann hierbei fehlschlagen!");
    Draw_Message();
}

} // namespace

NchwEditorState& Nchw_Editor() { return editor; }

// ---- records ----

EditorNachweis* Nchw_New_Record(void) {
    auto* n = static_cast<EditorNachweis*>(std::calloc(1, sizeof(EditorNachweis)));
    if (!n) {
        memory_message("Nachweis kann nicht erzeugt werden!");
        return nullptr;
    }
    Einw_Copy_Name(n->name, "", 50);
    n->tree_state = 2;
    Einw_Link_Tail(editor.head, editor.tail, n);
    return n;
}

namespace {
EditorExtremierung* new_extremierung(EditorNachweis* item) {
    auto* e = static_cast<EditorExtremierung*>(std::calloc(1, sizeof(EditorExtremierung)));
    if (!e) {
        memory_message("Extremierung kann nicht erzeugt werden!");
        return nullptr;
    }
    Einw_Copy_Name(e->name, "", 30);
    e->owner = item;
    return e;
}
} // namespace

EditorExtremierung* Nchw_Append_Extremierung(EditorNachweis* item) {
    if (!item) return nullptr;
    EditorExtremierung* e = new_extremierung(item);
    if (!e) return nullptr;
    Einw_Link_Tail(item->extr_head, item->extr_tail, e);
    item->extr_count++;
    return e;
}

EditorExtremierung* Nchw_Prepend_Extremierung(EditorNachweis* item) {
    if (!item) return nullptr;
    EditorExtremierung* e = new_extremierung(item);
    if (!e) return nullptr;
    Einw_Link_Head(item->extr_head, item->extr_tail, e);
    item->extr_count++;
    return e;
}

EditorLastkollektiv* Nchw_New_Sub_Record(EditorNachweis* item) {
    if (!item) return nullptr;
    auto* c = static_cast<EditorLastkollektiv*>(std::calloc(1, sizeof(EditorLastkollektiv)));
    if (!c) {
        memory_message("Lastkollektiv kann nicht erzeugt werden!");
        return nullptr;
    }
    Einw_Copy_Name(c->name, "", 30);
    c->owner = item;
    Einw_Link_Tail(item->lkom_head, item->lkom_tail, c);
    item->lkom_count++;
    return c;
}

EditorGenerierungsvorschrift* Nchw_New_Generation_Rule(EditorNachweis* item) {
    if (!item) return nullptr;
    auto* r = static_cast<EditorGenerierungsvorschrift*>(
        std::calloc(1, sizeof(EditorGenerierungsvorschrift)));
    if (!r) {
        memory_message("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
        return nullptr;
    }
    Einw_Copy_Name(r->name, "", 30);
    r->work_flags[0] = r->work_flags[1] = 1;
    r->factor_mode = r->factor_variant = 1;
    r->owner = item;
    Einw_Link_Tail(item->rule_head, item->rule_tail, r);
    item->rule_count++;
    return r;
}

void Lkgen_Release_Rule_Arrays(Lkgen_Rule* r) {
    if (!r) return;
    std::free(r->entries);
    std::free(r->lastfall_factors);
    std::free(r->action_factors);
    std::free(r->imperfection_factors);
    r->entries = nullptr;
    r->lastfall_factors = r->action_factors = r->imperfection_factors = nullptr;
    r->entry_count = r->lastfall_factor_count = r->action_factor_count = 0;
    r->imperfection_factor_count = 0;
}

void Nchw_Free_Extremierung(EditorExtremierung* e) {
    if (!e) return;
    if (!e->owner) {
        std::printf("Free_Extr: keine Nachweiszuordnung\n");
    } else {
        Einw_Unlink(e->owner->extr_head, e->owner->extr_tail, e);
        e->owner->extr_count--;
    }
    if (editor.current_extr == e) editor.current_extr = nullptr;
    std::free(e->rows);
    std::free(e);
}

void Nchw_Free_Item(EditorLastkollektiv* c) {
    if (!c) return;
    if (c->owner) {
        Einw_Unlink(c->owner->lkom_head, c->owner->lkom_tail, c);
        c->owner->lkom_count--;
    }
    if (editor.current_lkom == c) editor.current_lkom = nullptr;
    std::free(c->rows);
    std::free(c);
}

void Nchw_Free_Rule(EditorGenerierungsvorschrift* r) {
    if (!r) return;
    if (r->owner) {
        Einw_Unlink(r->owner->rule_head, r->owner->rule_tail, r);
        r->owner->rule_count--;
    }
    if (editor.current_rule == r) editor.current_rule = nullptr;
    Lkgen_Release_Rule_Arrays(r);
    std::free(r);
}

void Nchw_Free_Nachweis(EditorNachweis* n) {
    if (!n) return;
    while (n->extr_head)
        Nchw_Free_Extremierung(n->extr_head);
    while (n->lkom_head)
        Nchw_Free_Item(n->lkom_head);
    while (n->rule_head)
        Nchw_Free_Rule(n->rule_head);
    for (NchwObjectList*& l : n->lists)
        free_list(l);
    Free_If_Set(n->annotation);
    Einw_Unlink(editor.head, editor.tail, n);
    if (editor.current == n) editor.current = nullptr;
    std::free(n);
}

void Nchw_Free_All(void) {
    while (editor.head)
        Nchw_Free_Nachweis(editor.head);
    editor.current = nullptr;
    editor.current_extr = nullptr;
    editor.current_lkom = nullptr;
    editor.current_rule = nullptr;
}

int Nchw_Max_Rule_Number(EditorNachweis* item) {
    int m = 0;
    for (EditorGenerierungsvorschrift* r = item ? item->rule_head : nullptr; r; r = r->next)
        if (r->number > m) m = r->number;
    return m;
}

int Nchw_Item_Index(EditorNachweis* item) {
    int i = 0;
    for (EditorNachweis* n = editor.head; n; n = n->next, i++)
        if (n == item) return i;
    return 0;
}

int Nchw_Count(void) {
    int i = 0;
    for (EditorNachweis* n = editor.head; n; n = n->next)
        i++;
    return i;
}

int Nchw_Count_Active(void) {
    int i = 0;
    for (EditorNachweis* n = editor.head; n; n = n->next)
        i += n->flags & 1;
    return i;
}

void Nchw_Set_Help_Id(const char* text) {
    if (text) std::snprintf(editor.help_id, sizeof editor.help_id, "%.49s", text);
}

void Nchw_Set_Annotation_Switch(int value) { editor.annotations = value; }

void Nchw_Default_Options(EditorNachweis* n) {
    std::memset(n->options, 0, sizeof n->options);
    n->option_count = 0;
    if (!n->type) return;
    n->option_count = n->type->option_count;
    for (int i = 0; i < n->type->option_count && i < 20; i++)
        n->options[i] = n->type->options[i].standard;
}

// ---- NACHWEISE-2003 ----

namespace {

void write_list(FILE* f, const NchwObjectList* l) {
    int count = l ? l->count : 0;
    std::fprintf(f, "%6d", count);
    for (int i = 0; i < count; i++) {
        if (i > 0 && i % 30 == 0) std::fprintf(f, "\n      ");
        std::fprintf(f, " %d", l->numbers[i]);
    }
    std::fprintf(f, "\n");
}

void write_settings(FILE* f, const NchwSettings5& s, bool with_basis) {
    std::fprintf(f, " %d %d", s.rule, s.rule_std);
    if (with_basis) std::fprintf(f, " %d %d", s.second, s.second_std);
    std::fprintf(f, " %d %d %d %d %d %d", s.kind, s.kind_std, s.ctype, s.ctype_std, s.fset,
                 s.fset_std);
}

} // namespace

int Nchw_Write_Nachweise2003(FILE* f) {
    if (!f) return 0;
    // The factor tables take the active annex's EN 1990 factors first, so that what is written
    // and generated from here on follows the annex in force.
    Nadsel_Load_EC0_Factors();
    std::fprintf(f, "\nNACHWEISE-2003 %d\n%d\n", Nchw_Count(), NACHWEISE_VERSION);
    for (EditorNachweis* n = editor.head; n; n = n->next) {
        std::fprintf(f, " %d %d %d %d %d %d %d %d %d \xae%s\xaf\n", n->number, n->type_id,
                     n->flags, n->extr_count, n->lkom_count, n->rule_count, n->modes[0],
                     n->modes[1], n->modes[2], n->name);
        for (const NchwObjectList* l : n->lists)
            write_list(f, l);
        // Values of a type the definition file lacks are written back as they were read.
        int options = n->type ? n->type->option_count : n->option_count;
        if (options > 20) options = 20;
        std::fprintf(f, "%6d", options);
        for (int i = 0; i < options; i++)
            std::fprintf(f, " %d", n->options[i]);
        std::fprintf(f, "\n");
        for (EditorExtremierung* e = n->extr_head; e; e = e->next) {
            std::fprintf(f, "     %d %d %d", e->number, e->row_count, e->mode);
            write_settings(f, e->s, true);
            std::fprintf(f, " \xae%s\xaf\n", e->name);
            for (int i = 0; i < e->row_count && e->rows; i++) {
                const EditorExtremierungRow& r = e->rows[i];
                std::fprintf(f, "          %d %f %f %f %f\n", r.number, r.psi_dom, r.psi_sub,
                             r.gamma_sup, r.gamma_inf);
            }
        }
        for (EditorLastkollektiv* c = n->lkom_head; c; c = c->next) {
            std::fprintf(f, "     %d %d", c->number, c->row_count);
            write_settings(f, c->s, true);
            std::fprintf(f, " \xae%s\xaf\n", c->name);
            for (int i = 0; i < c->row_count && c->rows; i++) {
                const EditorLastkollektivRow& r = c->rows[i];
                std::fprintf(f, "          %d %d %f %f\n", r.load_case, r.flag, r.psi, r.gamma);
            }
        }
        for (EditorGenerierungsvorschrift* r = n->rule_head; r; r = r->next) {
            const int* s = r->settings;
            std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d \xae%s\xaf\n", r->number,
                         r->count, r->entry_count, s[0], s[1], s[2], s[3], s[4], s[6], s[7], s[5],
                         r->name);
            for (int i = 0; i < r->entry_count && r->entries; i++) {
                const Lkgen_Rule_Entry& e = r->entries[i];
                std::fprintf(f, "          %d %d %d %d\n", e.kind, e.number, e.value, e.grouping);
            }
            Lkgen_Write_Rule_Factors(f, r);
        }
        Write_Text_Block(f, n->annotation);
    }
    const NchwGlobalSettings& g = Nchw_Settings();
    std::fprintf(f, "Snow: %d\n", g.altitude);
    std::fprintf(f, "Para: %d %d", g.steel_superposition, g.gamma_g_choice);
    for (double v : g.concrete)
        std::fprintf(f, " %.2f", v);
    std::fprintf(f, "\nHolz: %d %d %d %d", g.service_class, g.timber_gamma_standard,
                 g.timber_kmod_standard, g.timber_further);
    for (double v : g.timber_gamma_m)
        std::fprintf(f, " %.2f", v);
    std::fprintf(f, " %.2f", g.kdef);
    for (double v : g.kmod)
        std::fprintf(f, " %.2f", v);
    std::fprintf(f, "\nmore: %d", g.limits_standard);
    for (double v : g.deflection)
        std::fprintf(f, " %.0f", v);
    std::fprintf(f, "\nrest: %d 0\n", g.auto_rules);
    return !std::ferror(f);
}

namespace {

struct NchwReader {
    FILE* f;
    int version;
    bool broken = false;
    std::vector<int> unknown; // numbers of verifications of types the table lacks

    bool fail(const char* record, int index) {
        if (!broken) Einw_Report_Read_Break("NACHWEISE-2003", record, index);
        broken = true;
        return false;
    }

    // Numbers grow with what is read: a damaged count claims no memory.
    bool read_numbers(int count, std::vector<int>& out) {
        for (int i = 0; i < count; i++) {
            int v;
            if (!read_int(f, &v)) return false;
            out.push_back(v);
        }
        return true;
    }

    static void from_type(NchwSettings5& s, const Nchw_Type* t) {
        if (!t) return;
        if (s.rule < 0) s.rule = t->combination_rules;
        if (s.rule_std < 0) s.rule_std = t->standard_combination_rule;
        if (s.kind < 0) s.kind = t->kind;
        if (s.kind_std < 0) s.kind_std = t->kind;
        if (s.ctype < 0) s.ctype = t->combination_types;
        if (s.ctype_std < 0) s.ctype_std = t->standard_combination_type;
    }

    static bool read_settings(FILE* f, NchwSettings5& s) {
        int* v[] = {&s.rule, &s.rule_std, &s.second, &s.second_std, &s.kind,
                    &s.kind_std, &s.ctype, &s.ctype_std, &s.fset, &s.fset_std};
        for (int* p : v)
            if (!read_int(f, p)) return false;
        return true;
    }

    template <class Row, class ReadRow>
    bool read_rows(int count, Row*& rows, int& row_count, ReadRow read_row) {
        std::vector<Row> got;
        for (int i = 0; i < count; i++) {
            Row r{};
            if (!read_row(r)) {
                row_count = 0; // a row table that breaks off is dropped
                return false;
            }
            got.push_back(r);
        }
        row_count = static_cast<int>(got.size());
        if (got.empty()) return true;
        rows = static_cast<Row*>(std::malloc(got.size() * sizeof(Row)));
        if (!rows) {
            row_count = 0;
            return false;
        }
        std::memcpy(rows, got.data(), got.size() * sizeof(Row));
        return true;
    }

    bool verification(int index) {
        int h[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        int fields = version >= 2 ? 9 : 8;
        for (int i = 0; i < fields; i++)
            if (!read_int(f, &h[i])) return fail("Nachweis", index);
        int number = h[0], type_id = h[1], flags = h[2], ne = h[3], nf = h[4];
        int ng = version >= 2 ? h[5] : 0;
        const int* modes = version >= 2 ? h + 6 : h + 5;
        char name[51];
        if (!read_name(f, name, 50)) return fail("Nachweis", index);
        if (ne < 0 || nf < 0 || ng < 0) return fail("Nachweis", index);
        EditorNachweis* n = Nchw_New_Record();
        if (!n) return fail("Nachweis", index);
        n->number = number;
        n->type_id = type_id;
        n->type = Nchw_Find_Type(type_id);
        n->flags = flags;
        for (int i = 0; i < 3; i++)
            n->modes[i] = modes[i];
        std::memcpy(n->name, name, sizeof name);
        Nchw_Default_Options(n);
        if (!n->type) unknown.push_back(number);

        for (int d = 0; d < 3; d++) {
            int count;
            std::vector<int> numbers;
            if (!read_int(f, &count) || count < 0 || !read_numbers(count, numbers))
                return fail("Objektliste des Nachweises", number);
            if (count > 0) {
                auto* l = static_cast<NchwObjectList*>(std::malloc(sizeof(NchwObjectList)));
                int* nums = static_cast<int*>(std::malloc(numbers.size() * sizeof(int)));
                if (!l || !nums) {
                    std::free(l);
                    std::free(nums);
                    return fail("Objektliste des Nachweises", number);
                }
                std::memcpy(nums, numbers.data(), numbers.size() * sizeof(int));
                l->count = count;
                l->numbers = nums;
                n->lists[d] = l;
            }
        }
        int options;
        std::vector<int> values;
        if (!read_int(f, &options) || options < 0 || !read_numbers(options, values))
            return fail("Optionen des Nachweises", number);
        for (int i = 0; i < options && i < 20; i++)
            n->options[i] = values[static_cast<size_t>(i)];
        if (!n->type) n->option_count = options < 20 ? options : 20;

        for (int i = 1; i <= ne; i++) {
            int head[3];
            NchwSettings5 s{};
            char rname[31];
            if (!read_int(f, &head[0]) || !read_int(f, &head[1]) || !read_int(f, &head[2]) ||
                !read_settings(f, s) || !read_name(f, rname, 30) || head[1] < 0)
                return fail("Extremalbildungsvorschrift", i);
            EditorExtremierung* e = Nchw_Append_Extremierung(n);
            if (!e) return fail("Extremalbildungsvorschrift", i);
            e->number = head[0];
            e->mode = head[2];
            from_type(s, n->type);
            e->s = s;
            std::memcpy(e->name, rname, sizeof rname);
            if (!read_rows(head[1], e->rows, e->row_count, [this](EditorExtremierungRow& r) {
                    return read_int(f, &r.number) && read_double(f, &r.psi_dom) &&
                           read_double(f, &r.psi_sub) && read_double(f, &r.gamma_sup) &&
                           read_double(f, &r.gamma_inf);
                }))
                return fail("Zeile der Extremalbildungsvorschrift", e->number);
        }
        for (int i = 1; i <= nf; i++) {
            int head[2];
            NchwSettings5 s{};
            char cname[31];
            if (!read_int(f, &head[0]) || !read_int(f, &head[1]) || !read_settings(f, s) ||
                !read_name(f, cname, 30) || head[1] < 0)
                return fail("Lastkollektiv", i);
            EditorLastkollektiv* c = Nchw_New_Sub_Record(n);
            if (!c) return fail("Lastkollektiv", i);
            c->owner = n;
            c->number = head[0];
            from_type(s, n->type);
            c->s = s;
            std::memcpy(c->name, cname, sizeof cname);
            if (!read_rows(head[1], c->rows, c->row_count, [this](EditorLastkollektivRow& r) {
                    if (!read_int(f, &r.load_case) || !read_int(f, &r.flag) ||
                        !read_double(f, &r.psi) || !read_double(f, &r.gamma))
                        return false;
                    r.factor = r.psi * r.gamma;
                    return true;
                }))
                return fail("Zeile des Lastkollektivs", c->number);
        }
        for (int i = 1; i <= ng; i++) {
            int v[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            int count = version >= 4 ? 11 : 10;
            for (int k = 0; k < count; k++)
                if (!read_int(f, &v[k])) return fail("Generierungsvorschrift", i);
            char gname[31];
            if (!read_name(f, gname, 30) || v[2] < 0) return fail("Generierungsvorschrift", i);
            EditorGenerierungsvorschrift* r = Nchw_New_Generation_Rule(n);
            if (!r) return fail("Generierungsvorschrift", i);
            r->number = v[0];
            r->count = v[1];
            const int order[8] = {3, 4, 5, 6, 7, 10, 8, 9}; // settings 1-5, 6, 7, 8
            for (int k = 0; k < 8; k++)
                r->settings[k] = v[order[k]];
            std::memcpy(r->name, gname, sizeof gname);
            int entries = 0;
            if (!read_rows(v[2], r->entries, entries, [this](Lkgen_Rule_Entry& e) {
                    return read_int(f, &e.kind) && read_int(f, &e.number) &&
                           read_int(f, &e.value) && read_int(f, &e.grouping);
                })) {
                r->entry_count = 0;
                return fail("Zeile der Generierungsvorschrift", r->number);
            }
            r->entry_count = entries;
            if (version >= 3 && !Lkgen_Read_Rule_Factors(f, r))
                return fail("Faktoren der Generierungsvorschrift", r->number);
        }
        if (version >= 5) {
            bool whole = false;
            char* text = qrn::Read_Text_Block_Checked(f, &whole);
            if (!whole) {
                Free_If_Set(text);
                return fail("Anmerkung des Nachweises", number);
            }
            n->annotation = text;
        }
        return true;
    }

    void trailer() {
        NchwGlobalSettings& g = Nchw_Settings();
        int v;
        g.altitude = std::fscanf(f, " Snow:%d", &v) == 1 && v >= 0 ? v : 0;
        int a, b;
        if (std::fscanf(f, " Para:%d%d", &a, &b) == 2) {
            g.steel_superposition = a;
            g.gamma_g_choice = b;
            double c[8];
            int got = 0;
            while (got < 6 && read_double(f, &c[got]))
                got++;
            if (got == 6) {
                for (int i = 0; i < 6; i++)
                    g.concrete[i] = c[i];
                if (read_double(f, &c[6]) && read_double(f, &c[7])) {
                    g.concrete[6] = c[6];
                    g.concrete[7] = c[7];
                } else {
                    g.concrete[6] = 1.5;
                    g.concrete[7] = 1.15;
                }
            }
        }
        int h[4];
        if (std::fscanf(f, " Holz:%d%d%d%d", &h[0], &h[1], &h[2], &h[3]) == 4) {
            g.service_class = h[0];
            g.timber_gamma_standard = h[1];
            g.timber_kmod_standard = h[2];
            g.timber_further = h[3];
            double r[9];
            int got = 0;
            while (got < 9 && read_double(f, &r[got]))
                got++;
            if (got >= 4) {
                for (int i = 0; i < 3; i++)
                    g.timber_gamma_m[i] = r[i];
                g.kdef = r[3];
            }
            if (got == 9)
                for (int i = 0; i < 5; i++)
                    g.kmod[i] = r[4 + i];
        }
        if (std::fscanf(f, " more:%d", &v) == 1) {
            g.limits_standard = v;
            double d[6];
            int got = 0;
            while (got < 6 && read_double(f, &d[got]))
                got++;
            if (got == 6)
                for (int i = 0; i < 6; i++)
                    g.deflection[i] = d[i];
        }
        g.auto_rules = std::fscanf(f, " rest:%d", &v) == 1 ? v : 0;
    }
};

} // namespace

int Read_Nachweise(FILE* f) {
    // Without the definition file every verification is read with an unknown type: kept
    // as read and written back unchanged, so that a save does not erase them.
    Read_Nachweis_Def();
    Nchw_Free_All();
    if (!f) return 0;
    int count = 0, version = 0;
    if (Find_Key_Line("NACHWEISE-2003", f, &count)) {
        if (!read_int(f, &version)) version = 0;
    } else if (Find_Key_Line("NACHWEISE-2001", f, &count)) {
        version = 1;
    } else {
        return 0;
    }
    if (version == 0) {
        // A block of version 0 holds nothing to read.
        Nchw_Read_Empty_Hook();
        return 0;
    }
    if (version > NACHWEISE_VERSION) {
        newer_version_warning();
        version = NACHWEISE_VERSION;
    }
    NchwReader r{f, version, false, {}};
    for (int i = 1; i <= count; i++)
        if (!r.verification(i)) return 0;
    r.trailer();
    if (!r.unknown.empty()) {
        // Kept for the model file; the design module and the output list leave them out.
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message("Nachweise unbekannten Typs (nicht in der Nachweisdefinitionsdatei):");
        std::string line;
        for (int number : r.unknown)
            line += (line.empty() ? "" : ", ") + std::to_string(number);
        Fill_Message(line.c_str());
        Fill_Message("Sie bleiben erhalten, werden aber nicht nachgewiesen.");
        Draw_Message();
    }
    return 1;
}

// ---- NACHWEISE-ARGS ----

int Nchw_Write_Args(FILE* f, const NchwSheetRecord* a) {
    if (!f) return 0;
    const NchwSheetRecord standard{0, {-1, -1, -1, -1}, {-1, -1, -1, -1}, nullptr};
    if (!a) a = &standard;
    std::fprintf(f, "\nNACHWEISE-ARGS %d\n%d\n", 0, a->flags);
    std::fprintf(f, "%d %d %d %d\n", a->selected[0], a->selected[1], a->selected[2], a->selected[3]);
    std::fprintf(f, "%d %d %d %d\n", a->unused[0], a->unused[1], a->unused[2], a->unused[3]);
    return !std::ferror(f);
}

NchwSheetRecord* Nchw_Read_Args(FILE* f) {
    if (!f || !Find_Key_Line("NACHWEISE-ARGS", f, nullptr)) return nullptr;
    auto* a = static_cast<NchwSheetRecord*>(std::malloc(sizeof(NchwSheetRecord)));
    if (!a) return nullptr;
    *a = {0, {-1, -1, -1, -1}, {-1, -1, -1, -1}, nullptr};
    int v = 0;
    bool ok = read_int(f, &v);
    a->flags = v;
    for (int i = 0; i < 4 && ok; i++)
        if ((ok = read_int(f, &v))) a->selected[i] = v;
    for (int i = 0; i < 4 && ok; i++)
        if ((ok = read_int(f, &v))) a->unused[i] = v;
    if (!ok) {
        std::free(a);
        return nullptr;
    }
    return a;
}

// ---- #NACHWEISE record lines ----

void Nchw_Set_Special_Writer(int which, int type_id, NchwRecordWriter writer) {
    special_writers[{which, type_id}] = writer;
}

NchwRecordWriter Nchw_Special_Writer(int which, int type_id) {
    auto it = special_writers.find({which, type_id});
    // Without an installed writer the timber types take their own rule lines.
    return it == special_writers.end() ? Lkassist_Timber_Writer(which, type_id) : it->second;
}

namespace {
bool is_special(int which, int type_id) {
    static const int rules[] = {121, 122, 123, 221, 222, 224};
    static const int collectives[] = {121, 125, 221, 225, 224};
    if (which == 0) {
        for (int id : rules)
            if (id == type_id) return true;
    } else {
        for (int id : collectives)
            if (id == type_id) return true;
    }
    return false;
}
} // namespace

void Nchw_Write_Extremierung(FILE* f, EditorNachweis* item, void* record, int flags) {
    auto* e = static_cast<EditorExtremierung*>(record);
    if (!f || !item || !e) return;
    if (is_special(0, item->type_id)) {
        // These types carry their own record blocks; without their writer nothing is written.
        if (NchwRecordWriter w = Nchw_Special_Writer(0, item->type_id)) w(f, item, e, flags);
        return;
    }
    std::fprintf(f, "    %d %d %d '%s' /\n", e->number, flags, e->row_count, e->name);
    for (int i = 0; i < e->row_count && e->rows; i++) {
        const EditorExtremierungRow& r = e->rows[i];
        std::fprintf(f, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub,
                     r.gamma_sup, r.gamma_inf);
    }
}

void Nchw_Write_Lastkollektiv(FILE* f, EditorNachweis* item, void* record, int flags) {
    auto* c = static_cast<EditorLastkollektiv*>(record);
    if (!f || !item || !c) return;
    if (is_special(1, item->type_id)) {
        if (NchwRecordWriter w = Nchw_Special_Writer(1, item->type_id)) w(f, item, c, flags);
        return;
    }
    std::fprintf(f, "    %d %d %d '%s' /\n", c->number, flags, c->row_count, c->name);
    for (int i = 0; i < c->row_count && c->rows; i++) {
        const EditorLastkollektivRow& r = c->rows[i];
        std::fprintf(f, "        %d %f %f /\n", r.load_case, r.psi, r.gamma);
    }
}

void Nchw_Set_Generation(NchwGenerateFn generate) { generation = generate; }
NchwGenerateFn Nchw_Get_Generation(void) { return generation; }

NchwGenerated Nchw_Generate(EditorNachweis* item, Lkgen_Rule* rule) {
    if (!generation || !item || !rule) return {0, nullptr};
    return generation(item, rule);
}

void Nchw_Free_Generated(NchwGenerated* g) {
    if (!g) return;
    for (EditorLastkollektiv *c = g->head, *n; c; c = n) {
        n = c->next;
        std::free(c->rows);
        std::free(c);
    }
    g->head = nullptr;
    g->count = 0;
}

namespace {

// The collectives a generation rule yields: their count line and one record each, flagged by
// their accidental and earthquake actions; nothing when it yields none.
void Write_Rule_Collectives(FILE* f, EditorNachweis* item, Lkgen_Rule* r) {
    NchwGenerated g = Nchw_Generate(item, r);
    if (g.count > 0) {
        std::fprintf(f, " %d /\n", g.count);
        for (EditorLastkollektiv* c = g.head; c; c = c->next) {
            int cflags = (Nchw_Coll_Has_Accidental(c) ? 256 : 0) +
                         (Nchw_Coll_Has_Earthquake(c) ? 512 : 0);
            Nchw_Write_Lastkollektiv(f, item, c, cflags);
        }
    }
    Nchw_Free_Generated(&g);
}

} // namespace

void Nchw_Write_Lkom_Rule(FILE* f, EditorNachweis* item, void* record, int flags) {
    auto* r = static_cast<Lkgen_Rule*>(record);
    if (!f || !item || !r) return;
    std::fprintf(f, "    %d %d %d '%s' /\n", r->number, flags, 0, r->name);
    Write_Rule_Collectives(f, item, r);
}

int Nchw_Write_Rule_Collectives(int verification_index, int rule_index, FILE* f) {
    if (verification_index < 0 || rule_index < 0 || !f) return 0;
    EditorNachweis* n = Nchw_Editor().head;
    for (int i = 0; n && i < verification_index; ++i) n = n->next;
    if (!n) return 0;
    Lkgen_Rule* r = n->rule_head;
    for (int i = 0; r && i < rule_index; ++i) r = r->next;
    if (!r) return 0;
    Write_Rule_Collectives(f, n, r);
    return 1;
}
