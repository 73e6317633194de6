#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/loads/actfactors.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/annex/nadec1.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwval.h"

#include "vemowin/ui.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

int quiet = 0;
int accidental = 0;
double accidental_factor = 0.0;
double earthquake_factor = 0.0;
// The bridge factors and the design situation of the combination-factor tables.
void default_bridge_factors(int type_id, int folder_code, const int* options, double* psi_dom,
                            double* psi_sub, double* gamma_sup, double* gamma_inf) {
    Get_Action_Factors(type_id, folder_code, options, psi_dom, psi_sub, gamma_sup, gamma_inf);
}
NchwFactorServices services{default_bridge_factors, Set_Design_Situation, nullptr};

// The Eurocode earthquake and serviceability tables (the national annex may take them over).
const NchwFixedTables kFixedDefaults = {
    {1.0, 1.0, 1.0, 1.0, 1.0, 0.0},
    {1.0, 0.0, 1.0, 0.0, 1.0, 0.0},
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 0.0, 1.0, 0.0, 1.0, 1.0},
    {0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.5, 0.0, 0.0, 1.0, 0.5},
};
NchwFixedTables fixed = kFixedDefaults;
const double* const SLS_SUP = fixed.sls_sup;
const double* const SLS_INF = fixed.sls_inf;
const double* const EQ_SUP = fixed.eq_sup;
const double* const EQ_INF = fixed.eq_inf;
const double* const EQ_PSI = fixed.eq_psi;

const double* val(const std::string& key) { return Nchw_Val(key); }
const double* din_psi(const char* n) { return Nchw_Din_Psi(n); }

struct Tables {
    const double* psi_sub = nullptr;
    const double* psi_dom = nullptr;
    const double* gamma_sup = nullptr;
    const double* gamma_inf = nullptr;
    bool defined() const { return psi_sub && psi_dom && gamma_sup && gamma_inf; }
};

Tables din_gamma(Tables t, const char* suffix) {
    t.gamma_sup = val(std::string("DIN1045_gamma_sup1_") + suffix);
    t.gamma_inf = val(std::string("DIN1045_gamma_inf1_") + suffix);
    return t;
}

Tables named(Tables t, const char* sup, const char* inf) {
    t.gamma_sup = val(sup);
    t.gamma_inf = val(inf);
    return t;
}

Tables builtin(Tables t, const double* sup, const double* inf) {
    t.gamma_sup = sup;
    t.gamma_inf = inf;
    return t;
}

Tables psi(const double* sub, const double* dom) {
    Tables t;
    t.psi_sub = sub;
    t.psi_dom = dom;
    return t;
}

// The psi pair of a serviceability combination type under DIN 1055-100 (rule 1) or Eurocode.
Tables sls_psi(int rule, int ctype) {
    auto p = [rule](const char* n) {
        return rule == 1 ? din_psi(n) : val(std::string("Eurocode_psi_") + n);
    };
    switch (ctype) {
    case 1: return psi(p("0"), rule == 1 ? val("DIN1045_psi_X") : val("Eurocode_psi_X"));
    case 2: return psi(p("2"), p("1"));
    case 4: return psi(p("2"), p("2"));
    default: return Tables{};
    }
}

Tables old_codes(int id) {
    Tables t = psi(val("DIN1045_psi_X"), val("DIN1045_psi_X"));
    t.gamma_sup = val(id == 1   ? "gamma_altenorm_NCHW001_sup"
                      : id == 2 ? "gamma_altenorm_NCHW002_sup"
                                : "gamma_altenorm_allways_sup");
    t.gamma_inf = val("gamma_altenorm_allways_inf");
    return t;
}

bool one_of(int id, std::initializer_list<int> ids) { return Nchw_Id_One_Of(id, ids) != 0; }
void message(const char* title, std::initializer_list<const char*> lines) { Nchw_Message(title, lines); }

void several(const char* intro, const char* what) {
    Fill_Message(" ");
    Fill_Message("------- WARNUNG: -------");
    Fill_Message(intro);
    Fill_Message(what);
    Fill_Message("ausgew\x84hlt !?!");
    Fill_Message("-----------------------------");
}

// W1, W1b and W1': special loads; the short form leaves out the lines on several of them.
void warn_special(const char* second, const char* intro, const char* what, bool short_form,
                  int s) {
    Init_Message();
    Fill_Message("Einwirkungen vom Typ \"Sonderlast\" bewirken");
    Fill_Message(second);
    if (!short_form && s > 1) several(intro, what);
    Draw_Message();
}

void warn_earthquake(int e) {
    Init_Message();
    Fill_Message("Einwirkungen vom Typ \"Erdbeben\" bewirken");
    Fill_Message("eine \"Erdbeben-Bemessungssituation\"!");
    if (e > 1) several("Es sind mehrere", "Erdbebenlastf\x84lle"); // Erdbebenlastfälle
    Draw_Message();
}

const char* const AUSSERGEWOEHNLICH_SITUATION =
    "eine \"au\xe1" "ergew\x94hnliche Bemessungssituation\"!"; // außergewöhnliche
const char* const SONDERLASTFAELLE = "Sonderlastf\x84lle";     // Sonderlastfälle

// Row object: the action entry of a row number (basis 0: an action, 1: a load case).
const EinwirkungEntry* row_action(int basis, int number) {
    Load_Tables& t = Einw_Tables();
    if (basis == 0) {
        for (const EinwirkungEntry& a : t.actions.entries)
            if (a.number == number) return &a;
    } else {
        for (const LastfallEntry& l : t.load_cases.entries)
            if (l.number == number) return l.action;
    }
    return nullptr;
}

void select_actions(bool (*admit)(const EinwirkungEntry&)) {
    for (EinwirkungEntry& a : Einw_Tables().actions.entries)
        a.take_part = admit(a) ? 1 : 0;
}

EditorExtremierungRow* finish_rows(std::vector<EditorExtremierungRow>& rows, int* count) {
    *count = 0;
    if (rows.empty()) return nullptr;
    auto* out =
        static_cast<EditorExtremierungRow*>(std::malloc(rows.size() * sizeof(EditorExtremierungRow)));
    if (!out) return nullptr;
    for (size_t i = 0; i < rows.size(); i++)
        out[i] = rows[i];
    *count = static_cast<int>(rows.size());
    return out;
}

EditorExtremierungRow* rows_of(int basis, const Tables& t, int* count, int keep_zero) {
    if (!t.defined()) {
        *count = 0;
        return nullptr;
    }
    return Nchw_Factor_Rows(basis, t.gamma_inf, t.gamma_sup, t.psi_dom, t.psi_sub, count,
                            keep_zero);
}

void fatigue_psi_one(EditorExtremierungRow* rows, int count) {
    for (int i = 0; i < count; i++) {
        const EinwirkungEntry* a = row_action(0, rows[i].number);
        if (a && a->fatigue) rows[i].psi_dom = rows[i].psi_sub = 1.0;
    }
}

} // namespace

void Nchw_Set_Quiet(int q) { quiet = q; }
int Nchw_Quiet(void) { return quiet; }
int Nchw_Id_One_Of(int id, std::initializer_list<int> ids) {
    for (int i : ids)
        if (i == id) return 1;
    return 0;
}
void Nchw_Message(const char* title, std::initializer_list<const char*> lines) {
    Init_Message();
    if (title) Set_Message_Title(title);
    for (const char* l : lines)
        Fill_Message(l);
    Draw_Message();
}
const double* Nchw_Val(const std::string& name) { return Nchw_Val_Table((name + ":").c_str(), nullptr); }
// The snow variant holds above NN + 1000 m.
const double* Nchw_Din_Psi(const char* n) {
    return Nchw_Val(std::string("DIN1045_psi_") + n + (Nchw_Settings().altitude ? "snow" : ""));
}
void Nchw_Set_Accidental(int a) { accidental = a; }
void Nchw_Set_Factor_Services(const NchwFactorServices& s) { services = s; }
NchwFactorServices Nchw_Factor_Services(void) { return services; }
NchwFixedTables& Nchw_Fixed_Tables(void) { return fixed; }
void Nchw_Fixed_Tables_Defaults(void) { fixed = kFixedDefaults; }

EditorExtremierungRow* Nchw_Factor_Rows(int basis, const double* gamma_inf, const double* gamma_sup,
                                        const double* psi_dom, const double* psi_sub, int* count,
                                        int keep_zero) {
    int dummy;
    if (!count) count = &dummy;
    *count = 0;
    Load_Tables& t = Einw_Tables();
    std::vector<EditorExtremierungRow> rows;
    auto add = [&](int number, const EinwirkungEntry* a, bool is_action) {
        if (!a) return;
        int k = a->kind_code, s = a->subkind_index;
        // A sub-kind index outside 0 to 10 (sub-kind 0 from a block) has no psi: no row.
        if (s < 0 || s > 10) return;
        EditorExtremierungRow r{number, 1.0, 1.0, 0.0, 0.0};
        if (k >= 1 && k <= 5) {
            r.gamma_sup = gamma_sup[k - 1];
            r.gamma_inf = gamma_inf[k - 1];
            if (k == 2 || k == 4) {
                r.psi_dom = psi_dom[s];
                r.psi_sub = psi_sub[s];
            }
        } else if (k == 99 || k == 100) {
            r.gamma_sup = gamma_sup[5];
            r.gamma_inf = gamma_inf[5];
        } else {
            return;
        }
        if (!keep_zero) {
            if ((k == 2 || k == 4) && !(r.psi_dom > 0 || r.psi_sub > 0)) return;
            if (is_action ? !(r.gamma_sup > 0) : !(r.gamma_sup > 0 || r.gamma_inf > 0)) return;
        }
        rows.push_back(r);
    };
    if (basis == 0) {
        for (const EinwirkungEntry& a : t.actions.entries)
            if (a.take_part) add(a.number, &a, true);
    } else {
        for (const LastfallEntry& l : t.load_cases.entries)
            if (l.take_part) add(l.number, l.action, false);
    }
    return finish_rows(rows, count);
}

EditorExtremierungRow* Nchw_Bridge_Factor_Rows(EditorNachweis* item, int* count, int keep) {
    int dummy;
    if (!count) count = &dummy;
    *count = 0;
    Load_Tables& t = Einw_Tables();
    int special = 0, quakes = 0, selected = 0;
    for (LastfallEntry& l : t.load_cases.entries) {
        if (!l.take_part) continue;
        int code = l.folder ? l.folder->code : 0;
        bool quake = code == 119, acc = code == 120;
        if ((quake || acc) && !keep) {
            l.take_part = 0;
            continue;
        }
        quakes += quake;
        special += acc;
        selected++;
    }
    if (selected == 0) return nullptr;
    int situation = 0;
    if (special && !quakes) {
        situation = 1;
        message(nullptr, {"Die aktuelle Auswahl bewirkt eine ",
                          "au\xe1" "ergew\x94hnliche Bemessungssituation."});
    } else if (special && quakes) {
        situation = 1;
        message("Warnung", {"Die aktuelle Auswahl enth\x84lt sowohl Sonderlasten als",
                            "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                            "ist von der Norm nicht abgedeckt. Sie wird hier als",
                            "au\xe1" "ergew\x94hnliche Bemessungssituation behandelt!"});
    } else if (quakes) {
        situation = 2;
        message(nullptr, {"Die aktuelle Auswahl bewirkt eine ",
                          "Bemessungssituation vom Typ \"Erdbeben\"."});
    }
    if (services.set_bridge_situation) services.set_bridge_situation(situation);
    std::vector<EditorExtremierungRow> rows;
    for (const LastfallEntry& l : t.load_cases.entries) {
        if (!l.take_part) continue;
        int code = l.folder ? l.folder->code : 0;
        EditorExtremierungRow r{l.number, 0.0, 0.0, 0.0, 0.0};
        bool bridge = keep ? code >= 101 : code > 100;
        if (bridge && services.bridge_factors && item)
            services.bridge_factors(item->type_id, code, item->options, &r.psi_dom, &r.psi_sub,
                                    &r.gamma_sup, &r.gamma_inf);
        if (keep)
            rows.push_back(r);
        else if (bridge && (r.psi_dom > 0 || r.psi_sub > 0) && (r.gamma_sup > 0 || r.gamma_inf > 0))
            rows.push_back(r);
    }
    return finish_rows(rows, count);
}

EditorExtremierungRow* Nchw_Standard_Table(EditorNachweis* item, int* count, int* rule, int* basis,
                                           int* kind, int* ctype) {
    int dummy;
    if (!count) count = &dummy;
    *count = 0;
    if (!item || !item->type) return nullptr;
    const Nchw_Type* T = item->type;
    int m = Nchw_Settings().calculation_mode;
    if (m < 0 || m > 30 || !(T->extremisation_modes & (1 << m))) return nullptr;
    int R = T->standard_combination_rule, K = T->standard_kind, C = T->standard_combination_type;
    auto report = [&](int b) {
        if (rule) *rule = R;
        if (basis) *basis = b;
        if (kind) *kind = K;
        if (ctype) *ctype = C;
    };
    if (R == 16 || R == 32) {
        for (LastfallEntry& l : Einw_Tables().load_cases.entries)
            l.take_part = 1;
        report(1);
        return Nchw_Bridge_Factor_Rows(item, count, 0);
    }
    if (R == 2 && T->id == 43) {
        select_actions([](const EinwirkungEntry& a) { return a.kind_code < 99; });
        Tables t = builtin(psi(val("Eurocode_psi_2"), val("Eurocode_psi_1")), SLS_SUP, SLS_INF);
        EditorExtremierungRow* rows = rows_of(0, t, count, 1);
        fatigue_psi_one(rows, *count);
        report(0);
        return rows;
    }
    int id = T->id;
    int g = Nchw_Settings().gamma_g_choice;
    Tables t;
    if (R == 1 && K == 1) {
        if (id == 33)
            t = din_gamma(psi(val("DIN1045_psi_mued"), val("DIN1045_psi_mued")), "linear_mued");
        else if (one_of(id, {71, 72, 124}))
            t = din_gamma(psi(din_psi("2"), din_psi("1")), "linear_spec");
        else if (one_of(id, {81, 82}))
            t = din_gamma(psi(din_psi("2"), din_psi("2")), "linear_spec");
        else
            t = din_gamma(psi(din_psi("0"), val("DIN1045_psi_X")),
                          g == 2 ? "linear_nor1" : g == 3 ? "linear_nor2" : "linear_norm");
    } else if (R == 1 && K == 2) {
        t = named(sls_psi(1, C), "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways");
    } else if (R == 2 && K == 1) {
        if (one_of(id, {214, 224, 81, 82}))
            t = named(psi(val("Eurocode_psi_2"), val("Eurocode_psi_1")),
                      "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec");
        else
            t = named(psi(val("Eurocode_psi_0"), val("Eurocode_psi_X")),
                      "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm");
    } else if (R == 2 && K == 2) {
        t = builtin(sls_psi(2, C), SLS_SUP, SLS_INF);
    } else if (R == 4) {
        t = named(psi(val("DIN18800_psi_H"), val("DIN18800_psi_N")), "DIN18800_gamma_sup1_norm",
                  "DIN18800_gamma_inf1_norm");
    } else if (R == 8) {
        t = old_codes(id);
    }
    if (!t.defined()) return nullptr;
    if (R == 8)
        select_actions([](const EinwirkungEntry&) { return true; });
    else
        select_actions([](const EinwirkungEntry& a) { return a.kind_code != 99 && a.kind_code != 100; });
    EditorExtremierungRow* rows = rows_of(0, t, count, 0);
    if (one_of(id, {214, 224, 81, 82})) Nchw_Apply_Nad_Psi(0, rows, *count);
    report(0);
    return rows;
}

EditorExtremierungRow* Nchw_User_Table(EditorNachweis* item, int* count, int R, int B, int K,
                                       int C, int F) {
    int dummy;
    if (!count) count = &dummy;
    *count = 0;
    if (!item || !item->type) return nullptr;
    const Nchw_Type* T = item->type;
    if (T->standard_combination_rule == 16 || T->standard_combination_rule == 32)
        return Nchw_Bridge_Factor_Rows(item, count, 1);
    Load_Tables& lt = Einw_Tables();
    int s = 0, e = 0;
    if (B == 0) {
        for (const EinwirkungEntry& a : lt.actions.entries)
            if (a.take_part) s += a.kind_code == 99, e += a.kind_code == 100;
    } else {
        for (const LastfallEntry& l : lt.load_cases.entries)
            if (l.take_part && l.action)
                s += l.action->kind_code == 99, e += l.action->kind_code == 100;
    }
    bool A = accidental && B == 0;
    bool warn = !quiet;
    int id = T->id;
    Tables t;
    auto by_f = [F](const char* a, const char* b, const char* c) {
        return F == 0 ? a : F == 1 ? b : F == 2 ? c : nullptr;
    };
    auto din_by_f = [&](Tables p, const char* a, const char* b, const char* c) {
        const char* suffix = by_f(a, b, c);
        return suffix ? din_gamma(p, suffix) : Tables{};
    };
    if (R == 1 && K == 1) {
        if (A || s > 0) {
            if (warn)
                warn_special(AUSSERGEWOEHNLICH_SITUATION, "Es sind mehrere", SONDERLASTFAELLE, A, s);
            t = din_by_f(psi(din_psi("2"), din_psi("1")), "linear_spec", "linear_spe1",
                         "linear_spe2");
        } else if (e > 0) {
            if (warn) warn_earthquake(e);
            t = din_by_f(psi(din_psi("2"), din_psi("2")), "linear_spec", "linear_spe1",
                         "linear_spe2");
        } else if (T->standard_combination_type == 1) {
            t = din_gamma(psi(val("DIN1045_psi_mued"), val("DIN1045_psi_mued")), "linear_mued");
        } else if (one_of(id, {71, 72, 124})) {
            t = din_gamma(psi(din_psi("2"), din_psi("1")), "linear_spec");
        } else if (one_of(id, {81, 82})) {
            t = din_gamma(psi(din_psi("2"), din_psi("2")), "linear_spec");
        } else {
            t = din_by_f(psi(din_psi("0"), val("DIN1045_psi_X")), "linear_norm", "linear_nor1",
                         "linear_nor2");
        }
    } else if (R == 1 && K == 2) {
        if (C == 1 || C == 2 || C == 4) {
            if (warn && (s > 0 || A))
                message("Warnung", {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
                                    "i.d.R. nicht angesetzt!"});
            t = named(sls_psi(1, C), "gamma_sup_gebrauch_allways", "gamma_inf_gebrauch_allways");
        }
    } else if (R == 2 && K == 1) {
        if (id == 43) {
            if (warn && (s > 0 || e > 0 || A))
                message("Warnung", {"Sonder- und Erdbebenlasten werden", "beim Erm\x81" "dungsnachweis",
                                    "i.d.R. nicht angesetzt!"});
            t = builtin(psi(val("Eurocode_psi_2"), val("Eurocode_psi_1")), SLS_SUP, SLS_INF);
        } else if (A || s > 0) {
            if (warn) warn_special(AUSSERGEWOEHNLICH_SITUATION, "Es sind mehr als eine",
                             "Sonderlasteinwirkung", A, s);
            t = named(psi(val("Eurocode_psi_2"), val("Eurocode_psi_1")),
                      "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec");
        } else if (e > 0) {
            if (warn) warn_earthquake(e);
            t = builtin(psi(EQ_PSI, EQ_PSI), EQ_SUP, EQ_INF);
        } else if (one_of(id, {71, 72, 124, 214, 224, 81, 82})) {
            t = named(psi(val("Eurocode_psi_2"), val("Eurocode_psi_1")),
                      "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec");
        } else {
            t = named(psi(val("Eurocode_psi_0"), val("Eurocode_psi_X")),
                      "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm");
        }
    } else if (R == 2 && K == 2) {
        if (C == 1 || C == 2 || C == 4) {
            if (warn && (s > 0 || e > 0 || A))
                message("Warnung", {"Sonder- und Erdbebenlasten werden",
                                    "beim Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"});
            t = builtin(sls_psi(2, C), SLS_SUP, SLS_INF);
        }
    } else if (R == 4) {
        if (A || s > 0) {
            if (warn)
                warn_special("eine \"au\xe1" "ergew\x94hnliche Kombination\"!", "Es sind mehrere",
                             SONDERLASTFAELLE, A, s);
            t = named(psi(val("DIN18800_psi_H"), val("DIN18800_psi_H")), "DIN18800_gamma_sup1_spec",
                      "DIN18800_gamma_inf1_spec");
        } else {
            t = named(psi(val("DIN18800_psi_H"), val("DIN18800_psi_N")), "DIN18800_gamma_sup1_norm",
                      "DIN18800_gamma_inf1_norm");
        }
    } else if (R == 8) {
        t = old_codes(id);
    }
    if (!t.defined()) return nullptr;
    EditorExtremierungRow* rows = rows_of(B, t, count, 1);
    if (R == 2 && K == 1 && id == 43) {
        for (int i = 0; i < *count; i++) {
            const EinwirkungEntry* a = row_action(B, rows[i].number);
            if (a && a->fatigue) rows[i].psi_dom = rows[i].psi_sub = 1.0;
        }
    }
    if (one_of(id, {214, 224, 81, 82})) Nchw_Apply_Nad_Psi(B, rows, *count);
    return rows;
}

int Nchw_Tables_Differ(const EditorExtremierungRow* a, int na, const EditorExtremierungRow* b,
                       int nb) {
    if (na != nb) return 1;
    for (int i = 0; i < na; i++) {
        if (a[i].number != b[i].number || a[i].psi_dom != b[i].psi_dom ||
            a[i].psi_sub != b[i].psi_sub || a[i].gamma_sup != b[i].gamma_sup ||
            a[i].gamma_inf != b[i].gamma_inf)
            return 1;
    }
    return 0;
}

void Nchw_Apply_Nad_Psi(int basis, EditorExtremierungRow* rows, int count) {
    const NadEc1Tables* ec1 = services.nad_ec1 ? services.nad_ec1() : nullptr;
    if (!ec1 || !rows) return;
    for (int i = 0; i < count; i++) {
        const EinwirkungEntry* a = row_action(basis, rows[i].number);
        if (!a || (a->kind_code != 2 && a->kind_code != 4)) continue;
        int sw = a->subkind_index == 7 ? ec1->option_2 : ec1->option_1;
        if (sw == 2) rows[i].psi_dom = rows[i].psi_sub;
    }
}

namespace {
int rule_has_kind(const EditorExtremierung* rule, int kind, double* stored) {
    if (!rule || rule->row_count <= 0 || !rule->rows) return 0;
    int basis = rule->s.second != 0 ? 1 : 0;
    for (int i = 0; i < rule->row_count; i++) {
        const EinwirkungEntry* a = row_action(basis, rule->rows[i].number);
        if (a && a->kind_code == kind) {
            *stored = Lkassist_Kmod_Of_Class(static_cast<unsigned>(a->kled));
            return 1;
        }
    }
    return 0;
}

int collective_has_kind(const EditorLastkollektiv* c, int kind) {
    if (!c || !c->rows) return 0;
    for (int i = 0; i < c->row_count; i++) {
        const EinwirkungEntry* a = row_action(1, c->rows[i].load_case);
        if (a && a->kind_code == kind) return 1;
    }
    return 0;
}
} // namespace

int Nchw_Rule_Has_Accidental(const EditorExtremierung* rule) {
    return rule_has_kind(rule, 99, &accidental_factor);
}
int Nchw_Rule_Has_Earthquake(const EditorExtremierung* rule) {
    return rule_has_kind(rule, 100, &earthquake_factor);
}
double Nchw_Accidental_Factor(void) { return accidental_factor; }
double Nchw_Earthquake_Factor(void) { return earthquake_factor; }
int Nchw_Coll_Has_Accidental(const EditorLastkollektiv* c) { return collective_has_kind(c, 99); }
int Nchw_Coll_Has_Earthquake(const EditorLastkollektiv* c) { return collective_has_kind(c, 100); }

double Lkassist_Kmod_Of_Class(unsigned int kled) {
    return kled <= 4 ? Nchw_Settings().kmod[kled] : 0.0;
}

namespace {
double psi_of(const EinwirkungEntry* a, const double* table) {
    if (!a || !table) return 1.0;
    int s = a->subkind_index;
    if (s < 0 || s > 10) return 1.0;
    if (a->kind_code == 2 || (a->kind_code == 4 && s >= 8)) return table[s];
    return 1.0;
}
} // namespace

double Nchw_Psi2_Din1055(const EinwirkungEntry* a) { return psi_of(a, din_psi("2")); }
double Nchw_Psi2_Eurocode(const EinwirkungEntry* a) { return psi_of(a, val("Eurocode_psi_2")); }
double Nchw_Psi1_Eurocode(const EinwirkungEntry* a) { return psi_of(a, val("Eurocode_psi_1")); }

void Nchw_Sort_Nachweise(void) {
    NchwEditorState& e = Nchw_Editor();
    Einw_Sort_List_By_Number(e.head, e.tail);
}
void Nchw_Sort_Extremierungen(EditorNachweis* item) {
    if (item) Einw_Sort_List_By_Number(item->extr_head, item->extr_tail);
}
void Nchw_Sort_Lastkollektive(EditorNachweis* item) {
    if (item) Einw_Sort_List_By_Number(item->lkom_head, item->lkom_tail);
}
