#include "vemoextr/loads/lktimber.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"

#include <cmath>
#include <string>
#include <unordered_map>

namespace {

// The action of a row: by load-case number (rows of load cases) or by action number.
struct Row_Actions {
    std::unordered_map<int, const EinwirkungEntry*> by_case, by_action;
    Row_Actions() {
        Load_Tables& t = Einw_Tables();
        for (const LastfallEntry& l : t.load_cases.entries) by_case.emplace(l.number, l.action);
        for (const EinwirkungEntry& a : t.actions.entries) by_action.emplace(a.number, &a);
    }
    const EinwirkungEntry* of(int number, bool load_cases) const {
        const auto& m = load_cases ? by_case : by_action;
        auto it = m.find(number);
        return it == m.end() ? nullptr : it->second;
    }
};

bool rows_are_load_cases(const EditorExtremierung* e) { return e->s.second != 0; }

const EC5_Record* ec5() { return Get_NAD_EC5(); }

int service_class() {
    int s = Nchw_Settings().service_class;
    return s >= 0 && s <= 2 ? s : 0;
}

double settings_kmod(const EinwirkungEntry* a) {
    return a ? Lkassist_Kmod_Of_Class(static_cast<unsigned>(a->kled)) : 0.0;
}

double kmod_of(const EinwirkungEntry* a, int ec5_type) {
    return ec5_type ? Lkassist_Kmod_EC5(a) : settings_kmod(a);
}

// The first row whose action has the kind (99 accidental, 100 earthquake).
const EinwirkungEntry* find_kind(const EditorExtremierung* e, const Row_Actions& ra, int kind) {
    for (int i = 0; i < e->row_count && e->rows; i++) {
        const EinwirkungEntry* a = ra.of(e->rows[i].number, rows_are_load_cases(e));
        if (a && a->kind_code == kind) return a;
    }
    return nullptr;
}

void header(FILE* f, int number, int flags, int rows, const char* name, const char* mode) {
    std::fprintf(f, "    %d %d %d '%s'%s /\n", number, flags, rows, name, mode);
}

// A rule or collective entry with one value block: header with mode 1, the value line, the end
// of its block (the rows follow).
void value_block_entry(FILE* f, int number, int flags, int rows, const char* name,
                       const char* values) {
    header(f, number, flags, rows, name, " 1");
    std::fputs(values, f);
    std::fputs(" / #EOF\n", f);
}

// The EN 1995 gamma_M pair: both the accidental one, or solid and glued laminated timber.
void ec5_gammas(bool accidental, double* g1, double* g2) {
    const EC5_Record* r5 = ec5();
    *g1 = r5 ? (accidental ? r5->gamma_m_accidental : r5->gamma_m_solid) : 1.0;
    *g2 = r5 ? (accidental ? r5->gamma_m_accidental : r5->gamma_m_glulam) : 1.0;
}

// The value line of the fire design: gamma_fi twice (1.0 without an EC5 record).
std::string fire_values() {
    const EC5_Record* r5 = ec5();
    const double g = r5 ? r5->gamma_m_fire : 1.0;
    char line[64];
    std::snprintf(line, sizeof line, "    0 3 0 %.2f 1.00 %.2f \n", g, g);
    return line;
}

std::string format_values(const char* format, double a, double b, double c = 0) {
    char line[128];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

void sub_row(FILE* f, int number, double a, double b, double c, double d) {
    std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", number, a, b, c, d);
}

void own_rows(FILE* f, const EditorExtremierung* e) {
    for (int i = 0; i < e->row_count && e->rows; i++) {
        const EditorExtremierungRow& r = e->rows[i];
        std::fprintf(f, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup,
                     r.gamma_inf);
    }
}

void collective_rows(FILE* f, const EditorLastkollektiv* c) {
    for (int i = 0; i < c->row_count && c->rows; i++)
        std::fprintf(f, "        %d %f %f /\n", c->rows[i].load_case, c->rows[i].psi,
                     c->rows[i].gamma);
}

void write_kmod_groups(FILE* f, EditorExtremierung* e, int flags, int ec5_type) {
    Row_Actions ra;
    const NchwGlobalSettings& s = Nchw_Settings();
    const EinwirkungEntry* quake = find_kind(e, ra, 100);
    const EinwirkungEntry* acc = find_kind(e, ra, 99);
    if (acc || quake) {
        std::string values;
        if (!ec5_type) {
            values = format_values("    0 2 0 %f %f \n",
                                   acc ? s.timber_gamma_m[2] : s.timber_gamma_m[1],
                                   settings_kmod(acc ? acc : quake));
        } else {
            double g1, g2;
            ec5_gammas(acc != nullptr, &g1, &g2);
            values = format_values("    0 3 0 %f %f %f\n", g1, Lkassist_Kmod_EC5(acc ? acc : quake), g2);
        }
        value_block_entry(f, e->number, flags, e->row_count, e->name, values.c_str());
        own_rows(f, e);
        return;
    }
    Kmod_Groups g = Lkassist_Kmod_Groups(e, ec5_type);
    const int G = static_cast<int>(g.kmod.size());
    header(f, e->number, flags, e->row_count, e->name, " 2");
    std::fprintf(f, "    %d / \n", G);
    for (int k = 1; k <= G; k++) {
        int n = 0;
        for (int grp : g.group) n += grp >= 1 && grp <= k;
        std::fprintf(f, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", k, flags, n, k, g.kmod[k - 1]);
        if (!ec5_type) {
            std::fprintf(f, "    0 2 0 %f %f \n", s.timber_gamma_m[0], g.kmod[k - 1]);
        } else {
            double g1, g2;
            ec5_gammas(e->auto_kind == 4, &g1, &g2);
            std::fprintf(f, "    0 3 0 %f %f %f \n", g1, g.kmod[k - 1], g2);
        }
        for (int i = 0; i < e->row_count; i++)
            if (g.group[i] >= 1 && g.group[i] <= k) {
                const EditorExtremierungRow& r = e->rows[i];
                sub_row(f, r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
            }
    }
    std::fputs(" / #EOF\n", f);
    own_rows(f, e);
}

// Part B of the settings-based deflection rule (DIN 1052:2004-08 8.3 (6) to (8)).
EditorExtremierungRow part_b_122(const EditorExtremierungRow& r, const EinwirkungEntry* a,
                                 double kdef, double* psi2) {
    if (!a) {
        *psi2 = 1.0;
        return {r.number, r.psi_dom + kdef, r.psi_sub + kdef, r.gamma_sup, r.gamma_inf};
    }
    double p2 = Nchw_Psi2_Din1055(a);
    *psi2 = p2;
    if (a->kind_code == 1) return {r.number, p2 * kdef, p2 * kdef, r.gamma_sup, r.gamma_inf};
    return {r.number, r.psi_dom + p2 * kdef, r.psi_sub + p2 * kdef, r.gamma_sup, r.gamma_inf};
}

double ec5_kdef() {
    const EC5_Record* r = ec5();
    return r ? r->kdef[service_class()] : Nchw_Settings().kdef;
}

// Parts B and C of the EN 1995 deflection rule (EN 1995-1-1 2.3.2.2, eq. (2.3) to (2.5)). A row
// without action takes psi2 = 1.0, as the settings-based rule does.
EditorExtremierungRow part_b_222(const EditorExtremierungRow& r, const EinwirkungEntry* a,
                                 double kdef, double* psi2) {
    double p2 = a ? Nchw_Psi2_Eurocode(a) : 1.0;
    *psi2 = p2;
    if (a && a->kind_code == 1) return {r.number, 1 + kdef, 1 + kdef, r.gamma_sup, r.gamma_inf};
    return {r.number, 1 + p2 * kdef, r.psi_sub + p2 * kdef, r.gamma_sup, r.gamma_inf};
}

EditorExtremierungRow part_c_222(const EditorExtremierungRow& r, const EinwirkungEntry* a,
                                 double kdef, double* psi2) {
    const EC5_Record* r5 = ec5();
    if (r5 && r5->third_check == 1) return part_b_222(r, a, kdef, psi2);
    double p2 = a && a->kind_code != 1 ? Nchw_Psi2_Eurocode(a) : 1.0;
    *psi2 = p2;
    return {r.number, p2, p2, (1 + kdef) * r.gamma_sup, (1 + kdef) * r.gamma_inf};
}

void four(FILE* f, const EditorExtremierungRow& r) {
    sub_row(f, r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
}

const char* kHead4 = "  \xb8\xceTdom\xcer  \xb8\xceTsub\xcer   \xc0\xceTsup\xcer  \xc0\xceTinf\xcer";

void column_head(FILE* f, const EditorExtremierung* e, const char* rest) {
    std::fprintf(f, "%s%s\n", rows_are_load_cases(e) ? "  LF  " : " Einw.", rest);
}

void print_groups(FILE* f, const EditorExtremierung* e, int ec5_type) {
    if (e) {
        Kmod_Groups g = Lkassist_Kmod_Groups(e, ec5_type);
        for (size_t k = 1; k <= g.kmod.size(); k++) {
            std::fprintf(f, " \xce{\xceR0xf00} \xce" "bGruppe %d: kmod = %.2f\xcer\n",
                         static_cast<int>(k), g.kmod[k - 1]);
            for (int i = 0; i < e->row_count; i++)
                if (g.group[i] >= 1 && g.group[i] <= static_cast<int>(k)) four(f, e->rows[i]);
        }
    }
    std::fputs("#END_OF_TEXT\n\n", f);
}

int parts_of(const EditorNachweis* item, int parts[3]) {
    int n = 0;
    for (int i = 0; i < 3; i++) {
        parts[i] = item ? item->options[i] != 0 : 0;
        n += parts[i];
    }
    return n;
}

} // namespace

double Lkassist_Kmod_EC5(const EinwirkungEntry* a) {
    const EC5_Record* r = ec5();
    if (!a || !r) return 0.0;
    const int sc = service_class();
    if (a->kled_auto && r->na1_index_b && a->kind_code == 2 && a->subkind_index == 7)
        return (r->kmod[3][sc] + r->kmod[4][sc]) * 0.5;
    const unsigned k = static_cast<unsigned>(a->kled);
    return k <= 4 ? r->kmod[k][sc] : 0.0;
}

namespace {
double max_kmod(int n, const EditorLastkollektivRow* rows, int ec5_type) {
    Row_Actions ra;
    double m = 0.0;
    for (int i = 0; i < n && rows; i++) {
        auto it = ra.by_case.find(rows[i].load_case);
        if (it == ra.by_case.end()) continue;
        m = std::max(m, kmod_of(it->second, ec5_type));
    }
    return m;
}
} // namespace

double Lkassist_Max_Kmod(int n, const EditorLastkollektivRow* rows) { return max_kmod(n, rows, 0); }
double Lkassist_Max_Kmod_EC5(int n, const EditorLastkollektivRow* rows) {
    return max_kmod(n, rows, 1);
}

void Lkassist_Timber_Settings(void* slots[15]) {
    NchwGlobalSettings& s = Nchw_Settings();
    void* v[15] = {&s.service_class, &s.timber_gamma_standard, &s.timber_kmod_standard,
                   &s.limits_standard, &s.timber_gamma_m[0], &s.timber_gamma_m[1],
                   &s.timber_gamma_m[2], s.kmod, &s.kdef, &s.deflection[0], &s.deflection[1],
                   &s.deflection[2], &s.deflection[3], &s.deflection[4], &s.deflection[5]};
    for (int i = 0; i < 15; i++) slots[i] = v[i];
}

Kmod_Groups Lkassist_Kmod_Groups(const EditorExtremierung* e, int ec5_type) {
    Kmod_Groups g;
    if (!e || e->row_count <= 0 || !e->rows) return g;
    Row_Actions ra;
    const int n = e->row_count;
    std::vector<double> value(n);
    g.group.assign(n, 0);
    for (int i = 0; i < n; i++) {
        const EinwirkungEntry* a = ra.of(e->rows[i].number, rows_are_load_cases(e));
        double k = a ? kmod_of(a, ec5_type) : 0.0;
        // A row without action, or whose load-duration class has no kmod, is part of every
        // group (the smallest value).
        value[i] = k > 0.0 ? k : 0.01;
    }
    double t = 0.0;
    for (int grp = 1;; grp++) {
        int first = -1;
        for (int i = 0; i < n; i++)
            if (value[i] > t && (first < 0 || value[i] < value[first])) first = i;
        if (first < 0) break;
        const double v = value[first];
        for (int i = 0; i < n; i++)
            if (g.group[i] == 0 && std::fabs(value[i] - v) < 0.0001) g.group[i] = grp;
        g.kmod.push_back(v);
        t = v + 0.0001;
    }
    return g;
}

void Lkassist_Write_Extr_Kmod_Groups(FILE* f, EditorNachweis*, void* rule, int flags) {
    if (f && rule) write_kmod_groups(f, static_cast<EditorExtremierung*>(rule), flags, 0);
}

void Lkassist_Write_Extr_Kmod_Groups_EC5(FILE* f, EditorNachweis*, void* rule, int flags) {
    if (f && rule) write_kmod_groups(f, static_cast<EditorExtremierung*>(rule), flags, 1);
}

void Lkassist_Write_Extr_Deflection(FILE* f, EditorNachweis*, void* rule, int flags) {
    auto* e = static_cast<EditorExtremierung*>(rule);
    if (!f || !e) return;
    Row_Actions ra;
    const double kdef = Nchw_Settings().kdef;
    header(f, e->number, flags, e->row_count, e->name, " 2");
    std::fputs("    2 / \n", f);
    std::fprintf(f, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", flags, e->row_count);
    std::fputs("    1 0 0   1 \n", f);
    for (int i = 0; i < e->row_count && e->rows; i++) {
        const EditorExtremierungRow& r = e->rows[i];
        const EinwirkungEntry* a = ra.of(r.number, rows_are_load_cases(e));
        if (a && a->kind_code == 1) sub_row(f, r.number, 0, 0, 0, 0);
        else four(f, r);
    }
    std::fprintf(f, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flags, e->row_count);
    std::fputs("    1 0 0   2 \n", f);
    for (int i = 0; i < e->row_count && e->rows; i++) {
        double p2;
        four(f, part_b_122(e->rows[i], ra.of(e->rows[i].number, rows_are_load_cases(e)), kdef, &p2));
    }
    std::fputs(" / #EOF\n", f);
    own_rows(f, e);
}

void Lkassist_Write_Extr_Creep(FILE* f, EditorNachweis*, void* rule, int flags) {
    auto* e = static_cast<EditorExtremierung*>(rule);
    if (!f || !e) return;
    const double c = 1 + Nchw_Settings().kdef;
    header(f, e->number, flags, e->row_count, e->name, "");
    for (int i = 0; i < e->row_count && e->rows; i++) {
        const EditorExtremierungRow& r = e->rows[i];
        std::fprintf(f, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub,
                     c * r.gamma_sup, c * r.gamma_inf);
    }
}

void Lkassist_Write_Extr_Deflection_EC5(FILE* f, EditorNachweis* item, void* rule, int flags) {
    auto* e = static_cast<EditorExtremierung*>(rule);
    if (!f || !e) return;
    Row_Actions ra;
    const double kdef = ec5_kdef();
    int parts[3];
    const int n = parts_of(item, parts);
    header(f, e->number, flags, e->row_count, e->name, " 2");
    std::fprintf(f, "    %d / \n", n);
    const char* names[3] = {"Teil A: winst", "Teil B: wfin", "Teil C: wnet,fin"};
    int number = 0;
    for (int p = 0; p < 3; p++) {
        if (!parts[p]) continue;
        std::fprintf(f, "    %d %d %d '%s' 1 /\n", ++number, flags, e->row_count, names[p]);
        std::fprintf(f, "    1 0 0   %d \n", p + 1);
        for (int i = 0; i < e->row_count && e->rows; i++) {
            const EditorExtremierungRow& r = e->rows[i];
            const EinwirkungEntry* a = ra.of(r.number, rows_are_load_cases(e));
            double p2;
            four(f, p == 0 ? r : p == 1 ? part_b_222(r, a, kdef, &p2) : part_c_222(r, a, kdef, &p2));
        }
    }
    std::fputs(" / #EOF\n", f);
    own_rows(f, e);
}

void Lkassist_Write_Extr_Fire_EC5(FILE* f, EditorNachweis*, void* rule, int flags) {
    auto* e = static_cast<EditorExtremierung*>(rule);
    if (!f || !e) return;
    value_block_entry(f, e->number, flags, e->row_count, e->name, fire_values().c_str());
    own_rows(f, e);
}

void Lkassist_Write_Rule_Two_Factors(FILE* f, EditorNachweis*, void* collective, int flags) {
    auto* c = static_cast<EditorLastkollektiv*>(collective);
    if (!f || !c) return;
    const double* g = Nchw_Settings().timber_gamma_m;
    const double gm = Nchw_Coll_Has_Accidental(c) ? g[2] : Nchw_Coll_Has_Earthquake(c) ? g[1] : g[0];
    value_block_entry(f, c->number, flags, c->row_count, c->name,
                      format_values("    0 2 0 %f %f \n", gm, Lkassist_Max_Kmod(c->row_count, c->rows)).c_str());
    collective_rows(f, c);
}

void Lkassist_Write_Rule_Three_Factors(FILE* f, EditorNachweis*, void* collective, int flags) {
    auto* c = static_cast<EditorLastkollektiv*>(collective);
    if (!f || !c) return;
    double g1, g2;
    ec5_gammas(Nchw_Coll_Has_Accidental(c) != 0, &g1, &g2);
    value_block_entry(f, c->number, flags, c->row_count, c->name,
                      format_values("    0 3 0 %f %f %f \n", g1,
                                    Lkassist_Max_Kmod_EC5(c->row_count, c->rows), g2)
                          .c_str());
    collective_rows(f, c);
}

void Lkassist_Write_Rule_Kmod(FILE* f, EditorNachweis*, void* collective, int flags) {
    auto* c = static_cast<EditorLastkollektiv*>(collective);
    if (!f || !c) return;
    value_block_entry(f, c->number, flags, c->row_count, c->name, fire_values().c_str());
    collective_rows(f, c);
}

void Lkassist_Print_Kmod_Groups(FILE* f, const EditorExtremierung* e) {
    if (f) print_groups(f, e, 0);
}

void Lkassist_Print_Kmod_Groups_EC5(FILE* f, const EditorExtremierung* e) {
    if (f) print_groups(f, e, 1);
}

void Lkassist_Print_Deflection(FILE* f, const EditorExtremierung* e, int verification) {
    if (!f || !e) return;
    Row_Actions ra;
    const double kdef = Nchw_Settings().kdef;
    std::fprintf(f, "#SHOWTABLE\n0 1 3\n \xceH%d: %s\xcer\n \n", e->number, e->name);
    std::fprintf(f, " \xceHA:\xcer Extremalbildungsvorschrift zum Nachweis %d, \xceHTeilnachweis A:"
                    "\xcer  w\xceTQ,inst\xcer \xf3 w\xceTA,zul\xcer\n", verification);
    std::fputs(" mit w\xceTQ,inst\xcer = Durchbiegungen aus \xce_ver\x84nderlichen\xcer Einwirkungen "
               "\xce_ohne\xcer Kriecheinfluss\n", f); // veränderlichen
    std::fputs("1 0 -1 -1 2\n6.0 18.5\n", f);
    column_head(f, e, kHead4);
    for (int i = 0; i < e->row_count && e->rows; i++) {
        const EditorExtremierungRow& r = e->rows[i];
        const EinwirkungEntry* a = ra.of(r.number, rows_are_load_cases(e));
        if (a && a->kind_code == 1) sub_row(f, r.number, 0, 0, 0, 0);
        else four(f, r);
    }
    std::fputs("#END_OF_TEXT\n", f);
    std::fputs("#SHOWTABLE\n0 0 4\n", f);
    std::fprintf(f, " \xceHB:\xcer Extremalbildungsvorschrift zum Nachweis %d, \xceHTeilnachweis B:"
                    "\xcer  w\xceTfin\xcer - w\xceTG,inst\xcer \xf3 w\xceTB,zul\xcer\n", verification);
    std::fprintf(f, " Erl\x84uterung: Die zeitabh\x84ngigen Verformungen (Kriecheinfluss) in "
                    "w\xceTfin\xcer werden mit dem Verformungsbeiwert k\xceTdef\xcer = %.2f "
                    "ber\x81" "cksichtigt.\n", kdef); // Erläuterung, zeitabhängigen, berücksichtigt
    std::fputs(" Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben "
               "sich hierdurch modifizierte Kombinationsbeiwerte:\n", f);
    std::fputs(" f\x81r st\x84ndige Einwirkungen: \xb8\xceTdom\xcer = \xb8\xceTsub\xcer = k\xceTdef\xcer;"
               "   f\x81r ver\x84nderlich Einwirkungen: \xb8\xceTdom\xcer = 1 + \xb8\xceT2\xcer "
               "k\xceTdef\xcer  und  \xb8\xceTsub\xcer = \xb8\xceT0\xcer + \xb8\xceT2\xcer "
               "k\xceTdef\xcer\n", f); // für ständige, veränderlich
    std::fputs("1 0 -1 -1 3\n6.0 18.5 31.5\n", f);
    column_head(f, e, "  \xb8\xceTdom\xcer  \xb8\xceTsub\xcer   \xc0\xceTsup\xcer  \xc0\xceTinf\xcer"
                      "    \xb8\xceT2\xcer");
    for (int i = 0; i < e->row_count && e->rows; i++) {
        const EinwirkungEntry* a = ra.of(e->rows[i].number, rows_are_load_cases(e));
        double p2;
        EditorExtremierungRow b = part_b_122(e->rows[i], a, kdef, &p2);
        if (a && a->kind_code == 1)
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", b.number, b.psi_dom, b.psi_sub,
                         b.gamma_sup, b.gamma_inf);
        else
            std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", b.number, b.psi_dom,
                         b.psi_sub, b.gamma_sup, b.gamma_inf, p2);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Lkassist_Print_Creep(FILE* f, const EditorExtremierung* e, int verification) {
    if (!f || !e) return;
    const double kdef = Nchw_Settings().kdef;
    std::fprintf(f, "#SHOWTABLE\n0 1 4\n \xceH%d: %s\xcer\n \n", e->number, e->name);
    std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d: w\xceTfin\xcer \xf3 w\xceTzul\xcer "
                    "mit w\xceTfin\xcer = Durchbiegung unter Ber\x81" "cksichtigung des "
                    "Kriecheinflusses.\n", verification); // Berücksichtigung
    std::fputs(" Die zeitabh\x84ngigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
               "Teilsicherheitsfaktoren mit (1 + k\xceTdef\xcer)\n", f);
    std::fprintf(f, " ber\x81" "cksichtigt. (k\xceTdef\xcer = %.2f)\n", kdef);
    std::fputs("1 0 -1 -1 2\n6.0 18.5\n", f);
    column_head(f, e, kHead4);
    for (int i = 0; i < e->row_count && e->rows; i++) {
        const EditorExtremierungRow& r = e->rows[i];
        sub_row(f, r.number, r.psi_dom, r.psi_sub, (1 + kdef) * r.gamma_sup, (1 + kdef) * r.gamma_inf);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Lkassist_Print_Deflection_EC5(FILE* f, const EditorExtremierung* e, int verification,
                                   const int parts[3]) {
    if (!f || !e || !parts) return;
    Row_Actions ra;
    const double kdef = ec5_kdef();
    const EC5_Record* r5 = ec5();
    const bool characteristic_c = r5 && r5->third_check == 1;
    const char* ordinal[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                              "(dritte Teilkombination)"};
    int written = 0;
    for (int p = 0; p < 3; p++) {
        if (!parts[p]) continue;
        std::fprintf(f, "#SHOWTABLE\n0 1 2\n \xceH%d: %s\xcer %s\n \n", e->number, e->name,
                     ordinal[written++]);
        const bool five = p == 1 || (p == 2 && characteristic_c);
        if (p == 0)
            std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d, \xceHTeilnachweis: "
                            "w\xceTinst\xcer (Durchbiegungen auf charakteristischem Niveau ohne "
                            "Kriecheinfluss)\n", verification);
        else if (p == 1)
            std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d, \xceHTeilnachweis: "
                            "w\xceTfin\xcer (= w\xceTinst\xcer + w\xceTcreep\xcer = w\xceTinst\xcer "
                            "mit Kriecheinfluss); k\xceTdef\xcer = %.2f\n", verification, kdef);
        else
            std::fprintf(f, " Extremalbildungsvorschrift zum Nachweis %d, \xceHTeilnachweis: "
                            "w\xceTnet,fin\xcer (%s Netto-Enddurchbiegung); k\xceTdef\xcer = %.2f\n",
                         verification, characteristic_c ? "charakteristische" : "quasist\x84ndige",
                         kdef);
        if (five) {
            std::fputs("1 0 -1 -1 3\n6.0 18.5 31.0\n", f);
            column_head(f, e, "  \xb8\xceTdom\xcer  \xb8\xceTsub\xcer   \xc0\xceTsup\xcer  "
                              "\xc0\xceTinf\xcer   (\xb8\xceT2\xcer)");
        } else {
            std::fputs("1 0 -1 -1 2\n6.0 18.5\n", f);
            column_head(f, e, kHead4);
        }
        for (int i = 0; i < e->row_count && e->rows; i++) {
            const EditorExtremierungRow& r = e->rows[i];
            const EinwirkungEntry* a = ra.of(r.number, rows_are_load_cases(e));
            double p2 = 1.0;
            EditorExtremierungRow v = p == 0 ? r : p == 1 ? part_b_222(r, a, kdef, &p2)
                                                          : part_c_222(r, a, kdef, &p2);
            if (five)
                std::fprintf(f, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", v.number, v.psi_dom,
                             v.psi_sub, v.gamma_sup, v.gamma_inf, p2);
            else
                four(f, v);
        }
        std::fputs("#END_OF_TEXT\n", f);
    }
}

Lkassist_Writer Lkassist_Timber_Writer(int which, int type_id) {
    if (which == 0) {
        switch (type_id) {
        case 121: return Lkassist_Write_Extr_Kmod_Groups;
        case 122: return Lkassist_Write_Extr_Deflection;
        case 123: return Lkassist_Write_Extr_Creep;
        case 221: return Lkassist_Write_Extr_Kmod_Groups_EC5;
        case 222: return Lkassist_Write_Extr_Deflection_EC5;
        case 224: return Lkassist_Write_Extr_Fire_EC5;
        default: return nullptr;
        }
    }
    switch (type_id) {
    case 121:
    case 125: return Lkassist_Write_Rule_Two_Factors;
    case 221:
    case 225: return Lkassist_Write_Rule_Three_Factors;
    case 224: return Lkassist_Write_Rule_Kmod;
    default: return nullptr;
    }
}
