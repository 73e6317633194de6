/*
 * Generates the rows of a load collective from a verification type and a few chosen settings, and
 * runs the sheet where the user makes that choice. The sheet hands its list indices to
 * Lkgen_Generate_Collective, which turns them into codes; Lkgen_Collective_From_Settings then
 * picks the factor tables and lets the row service compute the rows. The ticks in the shared load
 * tables decide the design situation, so they must be set before a generation. Services, known
 * rule and last failure are kept in static variables between calls. A failed generation leaves the
 * collective as it was.
 */
#include "vemoextr/loads/lkudef.h"

#include "TreeCompare.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/annex/nadec1.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwsel.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"

#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

#include "vemowin/ui.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

// The rows of one collective from the selection of the load-collective generation.
LkgenRowServices services{Lkgen_Selected_Rows, Lkgen_Selected_Rows_By_Type};
// Written by each run of Lkgen_Collective_From_Settings, which first resets it to LKGEN_OK. It
// explains a null result, so read it before the next run.
LkgenFailure failure = LKGEN_OK;
// Borrowed, not owned: the rule must stay alive as long as it is set here, because its owner is
// read at a later generation.
const EditorGenerierungsvorschrift* known_rule = nullptr;

const double* val(const std::string& key) { return Nchw_Val(key); }
const double* din_psi(const char* n) { return Nchw_Din_Psi(n); }

// The four factor tables of one generation. sup, lead and acc go to the row service as whole
// tables, of inf only the first value. The pointers are borrowed and never freed here.
struct Tables {
    const double* sup = nullptr;
    const double* inf = nullptr;
    const double* lead = nullptr;
    const double* acc = nullptr;
    double factor = 1.0;
    // One null pointer among the four makes the whole set unusable. choose also returns an empty
    // set for settings it has no branch for, so both cases end as LKGEN_NO_TABLE.
    bool defined() const { return sup && inf && lead && acc; }
};

Tables make(const double* sup, const double* inf, const double* lead, const double* acc) {
    return {sup, inf, lead, acc, 1.0};
}

bool one_of(int id, std::initializer_list<int> ids) { return Nchw_Id_One_Of(id, ids) != 0; }
void message(const char* title, std::initializer_list<const char*> lines) { Nchw_Message(title, lines); }

// Null when no load case has this number. A row's number can also be that of an imperfection, so
// callers must test the result.
const LastfallEntry* load_case(int number) {
    for (const LastfallEntry& l : Einw_Tables().load_cases.entries)
        if (l.number == number) return &l;
    return nullptr;
}

// The DIN 1055-100 gamma suffix of the gamma(G) choice; none for a choice above 2.
const char* din_suffix(bool special, int g) {
    static const char* const normal[] = {"norm", "nor1", "nor2"};
    static const char* const spec[] = {"spec", "spe1", "spe2"};
    // The guard keeps g inside the three-element arrays. din_gamma turns the null into an empty
    // table set.
    if (g < 0 || g > 2) return nullptr;
    return special ? spec[g] : normal[g];
}

// Builds the two gamma keys from mode and suffix: "nonlin", "linear" and "nor1" give
// DIN1045_gamma_sup1_nonlin_nor1 and DIN1045_gamma_inf1_linear_nor1.
Tables din_gamma(const std::string& sup_mode, const std::string& inf_mode, const char* suffix,
                 const double* lead, const double* acc) {
    if (!suffix) return {};
    return make(val("DIN1045_gamma_sup1_" + sup_mode + "_" + suffix),
                val("DIN1045_gamma_inf1_" + inf_mode + "_" + suffix), lead, acc);
}

// Picks the tables by rule code (1, 2, 4 or 8), kind code (1 or 2) and situation. The order of the
// tests is the priority: an accidental action is asked before an earthquake, and for rule 1 both
// come before the fatigue and special types. Rules 4 and 8 do not look at kind, comb or g.
Tables choose(const Nchw_Type* T, int rule, int kind, int comb, int g, int acc, int eq) {
    int id = T->id;
    const NchwFixedTables& fixed = Nchw_Fixed_Tables();
    // Fills in only the two psi tables and passes sup and inf through. comb 1 takes X for the
    // leading and 0 for the accompanying actions, comb 2 takes 1 and 2, comb 4 takes 2 for both.
    // Another comb gives an empty set.
    auto sls_psi = [&](const char* prefix, Tables t) -> Tables {
        auto p = [&](const char* n) {
            // With the DIN1045 prefix psi 0, 1 and 2 come from din_psi, while psi X is looked up
            // by its key, as are all the Eurocode ones.
            return std::string(prefix) == "DIN1045" && n[0] != 'X' ? din_psi(n)
                                                                  : val(std::string(prefix) + "_psi_" + n);
        };
        if (comb == 1) t.lead = p("X"), t.acc = p("0");
        else if (comb == 2) t.lead = p("1"), t.acc = p("2");
        else if (comb == 4) t.lead = p("2"), t.acc = p("2");
        else return {};
        return t;
    };
    if (rule == 1 && kind == 1) {
        bool nonlin = T->calculation_mode == 2;
        if (acc > 0)
            return din_gamma("linear", "linear", din_suffix(true, g), din_psi("1"), din_psi("2"));
        if (eq > 0)
            return din_gamma("linear", "linear", din_suffix(true, g), din_psi("2"), din_psi("2"));
        if (T->standard_combination_type == 1) // the fatigue tables
            return make(val("DIN1045_gamma_sup1_linear_mued"), val("DIN1045_gamma_inf1_linear_mued"),
                        val("DIN1045_psi_mued"), val("DIN1045_psi_mued"));
        // These types use the suffix "spec" whatever gamma choice g holds, unlike the two
        // situation branches above, which go through din_suffix.
        if (one_of(id, {71, 72, 124}))
            return din_gamma("linear", "linear", "spec", din_psi("1"), din_psi("2"));
        if (one_of(id, {81, 82}))
            return din_gamma("linear", "linear", "spec", din_psi("2"), din_psi("2"));
        // The calculation mode changes only the sup key; inf is "linear" in both cases.
        return din_gamma(nonlin ? "nonlin" : "linear", "linear", din_suffix(false, g),
                         val("DIN1045_psi_X"), din_psi("0"));
    }
    if (rule == 1 && kind == 2)
        return sls_psi("DIN1045", make(val("gamma_sup_gebrauch_allways"), val("gamma_inf_gebrauch_allways"),
                                       nullptr, nullptr));
    if (rule == 2 && kind == 1) {
        // Type 43 is tested first, so its tables stay the same when accidental or earthquake load
        // cases are ticked.
        if (id == 43)
            return make(fixed.sls_sup, fixed.sls_inf, val("Eurocode_psi_1"), val("Eurocode_psi_2"));
        if (one_of(id, {81, 82, 214, 224}) || acc > 0)
            return make(val("Eurocode_gamma_sup1_spec"), val("Eurocode_gamma_inf1_spec"),
                        val("Eurocode_psi_1"), val("Eurocode_psi_2"));
        if (eq > 0) return make(fixed.eq_sup, fixed.eq_inf, fixed.eq_psi, fixed.eq_psi);
        return make(val("Eurocode_gamma_sup1_norm"), val("Eurocode_gamma_inf1_norm"),
                    val("Eurocode_psi_X"), val("Eurocode_psi_0"));
    }
    if (rule == 2 && kind == 2) return sls_psi("Eurocode", make(fixed.sls_sup, fixed.sls_inf, nullptr, nullptr));
    if (rule == 4) {
        if (acc > 0)
            return make(val("DIN18800_gamma_sup1_spec"), val("DIN18800_gamma_inf1_spec"),
                        val("DIN18800_psi_H"), val("DIN18800_psi_H"));
        return make(val("DIN18800_gamma_sup1_norm"), val("DIN18800_gamma_inf1_norm"), val("DIN18800_psi_N"),
                    val("DIN18800_psi_H"));
    }
    if (rule == 8) {
        const char* sup = id == 2 ? "gamma_altenorm_NCHW002_sup"
                          : (id == 1 || id == 9) ? "gamma_altenorm_NCHW001_sup"
                                                 : "gamma_altenorm_allways_sup";
        Tables t = make(val(sup), val("gamma_altenorm_allways_inf"), val("DIN1045_psi_X"), val("DIN1045_psi_X"));
        // The one rule whose factor may differ from 1.0; it is handed to the row service together
        // with the tables.
        t.factor = T->generation_factor;
        return t;
    }
    return {};
}

// Tells the user which situation the ticked load cases lead to; it changes no state of the
// generation. Under rule 2 the types 43, 81, 82, 214 and 224 are left out of uls_rule, since
// choose gives them fixed tables that do not follow from the ticks.
void situation_messages(const Nchw_Type* T, int rule, int kind, int acc, int eq) {
    if (Nchw_Quiet()) return;
    int id = T->id;
    bool uls_rule = (rule == 1 && kind == 1) || (rule == 2 && kind == 1 && !one_of(id, {43, 81, 82, 214, 224}));
    if (acc > 0 && (uls_rule || rule == 4)) {
        Init_Message();
        Fill_Message("Einwirkungen vom Typ \"Sonderlast\" bewirken");
        Fill_Message(rule == 4 ? "eine \"au\xE1" "ergew\x94hnliche Kombination\"!"         // außergewöhnliche
                               : "eine \"au\xE1" "ergew\x94hnliche Bemessungssituation\"!");
        if (acc == 2)
            for (const char* l : {" ", "------- WARNUNG: -------", "Es sind mehr als eine", "Sonderlasteinwirkung",
                                  "ausgew\x84hlt !?!", "-----------------------------"}) // ausgewählt
                Fill_Message(l);
        Draw_Message();
    } else if (acc == 0 && eq > 0 && uls_rule) {
        message(nullptr, {"Einwirkungen vom Typ \"Erdbeben\" bewirken", "eine \"Erdbeben-Bemessungssituation\"!"});
    }
    if (acc > 0 && (rule == 1 || rule == 2) && kind == 2)
        message("Warnung", {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"});
    if (id == 43 && (acc > 0 || eq > 0))
        message("Warnung", {"Sonder- und Erdbebenlasten werden", "beim Erm\x81" "dungsnachweis", // Ermüdungsnachweis
                            "i.d.R. nicht angesetzt!"});
}

// Common exit for failures: records the reason, zeroes the count and yields null, so that no
// caller sees a count without rows.
EditorLastkollektivRow* fail(LkgenFailure why, int* count) {
    failure = why;
    *count = 0;
    return nullptr;
}

} // namespace

// The struct is copied, so the caller's own may go out of scope; the functions it points to must
// stay callable.
void Lkgen_Set_Row_Services(const LkgenRowServices& s) { services = s; }
LkgenFailure Lkgen_Last_Failure(void) { return failure; }
void Lkgen_Set_Known_Rule(const EditorGenerierungsvorschrift* rule) { known_rule = rule; }

// Unlike Lkgen_Collective_From_Settings this needs a non-null count. It records no failure reason
// itself; its caller derives one from whether a rule is known.
EditorLastkollektivRow* Lkgen_Rows_By_Type_If_Rule(const Nchw_Type* type, int* count, int leading) {
    *count = 0;
    if (!known_rule || !known_rule->owner || !services.selected_rows_by_type) return nullptr;
    // The rows follow the rule's own verification, whose type this is.
    if (type && known_rule->owner->type != type) return nullptr;
    return services.selected_rows_by_type(known_rule->owner, count, leading);
}

// Returns a block that the caller owns and releases with std::free, or null with the reason in
// failure. rule, kind and comb are codes here, not list indices: rule 8 is the list's index 3.
EditorLastkollektivRow* Lkgen_Collective_From_Settings(const Nchw_Type* T, int* count, int rule, int leading,
                                                       int kind, int comb, int g) {
    int dummy;
    if (!count) count = &dummy;
    *count = 0;
    failure = LKGEN_OK;
    int m = Nchw_Settings().calculation_mode;
    // The range test comes before the shift, as shifting by a negative or too large m is
    // undefined. Bit m of collective_modes permits calculation mode m.
    if (!T || m < 0 || m > 30 || !((T->collective_modes >> m) & 1)) return fail(LKGEN_NOT_IN_PROGRAM, count);
    // The accidental and earthquake states of the ticked load cases: 1 at the first, 2 at a
    // second one (of an action with a number); the scan stops at the first 2.
    int acc = 0, eq = 0;
    for (const LastfallEntry& l : Einw_Tables().load_cases.entries) {
        if (!l.take_part || !l.action) continue;
        int* state = l.action->kind_code == 99 ? &acc : l.action->kind_code == 100 ? &eq : nullptr;
        // Two ticked cases of kind 99 take acc from 0 to 1 and then to 2, provided the second
        // one's action has a number other than 0; otherwise acc stays 1. Kind 100 does the same
        // with eq.
        if (state) *state = *state == 0 ? 1 : (l.action->number != 0 ? 2 : *state);
        if (acc == 2 || eq == 2) break;
    }
    // These two rules have no branch in choose; their rows come from the known rule, so they are
    // served before the table check could reject them.
    if (rule == 16 || rule == 32) {
        EditorLastkollektivRow* rows = Lkgen_Rows_By_Type_If_Rule(T, count, leading);
        if (!rows) return fail(known_rule ? LKGEN_NOTHING_TICKED : LKGEN_NO_TABLE, count);
        return rows;
    }
    Tables t = choose(T, rule, kind, comb, g, acc, eq);
    // Must precede the service call, which reads t.inf[0].
    if (!t.defined()) return fail(LKGEN_NO_TABLE, count);
    // Shown before the rows are computed, so the user gets the hint even if the ticks then yield
    // no row.
    situation_messages(T, rule, kind, acc, eq);
    if (!services.selected_rows) return fail(LKGEN_NO_SERVICE, count);
    EditorLastkollektivRow* rows =
        services.selected_rows(rule, leading, t.inf[0], t.sup, t.lead, t.acc, count, t.factor);
    // An allocated block with a count of 0 is also a failure and has to be freed here, since fail
    // returns null and the pointer would be lost. std::free accepts null.
    if (!rows || *count <= 0) {
        std::free(rows);
        return fail(LKGEN_NOTHING_TICKED, count);
    }
    if (T->id == 43 && rule == 2 && kind == 1) {
        // Actions that cause vibration (EC2) act with psi 1.0 in the fatigue verification.
        for (int i = 0; i < *count; i++) {
            const LastfallEntry* l = load_case(rows[i].load_case);
            // psi and factor are changed together so that factor remains psi times gamma: with
            // gamma 1.5 both gamma and factor are then 1.5.
            if (l && l->action && l->action->fatigue) rows[i].psi = 1.0, rows[i].factor = rows[i].gamma;
        }
        return rows;
    }
    if (one_of(T->id, {81, 82, 214, 224})) {
        // Only rows of the leading action are revised, and only for kind codes 2 and 4 with a
        // category from 0 to 10. Option value 2 replaces the row's psi by the accompanying one,
        // where option_2 governs category 7 and option_1 the rest. With gamma 1.0, a psi of 0.5
        // and an accompanying value of 0.3, the factor falls from 0.5 to 0.3.
        if (const NadEc1Tables* ec1 = Get_NAD_EC1()) {
            for (int i = 0; i < *count; i++) {
                const LastfallEntry* l = load_case(rows[i].load_case);
                if (!l || !l->action || l->action->index != leading) continue;
                const EinwirkungEntry* a = l->action;
                int cat = a->subkind_index;
                // Keeps cat usable as an index into t.acc, which therefore needs at least eleven
                // entries.
                if ((a->kind_code != 2 && a->kind_code != 4) || cat < 0 || cat > 10) continue;
                if (cat == 7 && ec1->option_2 == 2) rows[i].psi = t.acc[7];
                else if (cat != 7 && ec1->option_1 == 2) rows[i].psi = t.acc[cat];
                rows[i].factor = rows[i].psi * rows[i].gamma;
            }
        }
    }
    for (int i = 0; i < *count; i++)
        if (rows[i].factor == 0.0) {
            message(nullptr, {"Gem\x84\xE1 Anwendung der aktuellen Norm", "ergeben sich einige Faktoren zu 0!", " ", // Gemäß
                              "Bitte \x81" "berpr\x81" "fen Sie die entsprechenden Zeilen."}); // überprüfen
            // One message is enough for the whole collective; the rows with factor 0 stay in it.
            break;
        }
    return rows;
}

// Takes the sheet's list indices and returns 1 when the collective was replaced, 0 when it was
// left alone.
int Lkgen_Generate_Collective(const Nchw_Type* T, EditorLastkollektiv* c, int rule_index, int leading_position,
                              int kind_index, int combination_index, int gamma_choice, int main_secondary) {
    if (!c) return 0;
    int rule = 1 << rule_index;
    // Index 0 becomes code 1 and index 1 code 2; the combination's index 2 becomes 4. The doubling
    // matches the bit codes only up to index 2. The sheet reverses it by halving: 1 / 2 is 0, 4 /
    // 2 is 2.
    int kind = kind_index == 0 ? 1 : 2 * kind_index;
    int comb = combination_index == 0 ? 1 : 2 * combination_index;
    // For rule indices above 1 the leading value is the main or secondary choice, not an action
    // index; it is stored in s.second either way.
    int leading = main_secondary;
    if (rule_index <= 1) {
        // The position among the actions of kind above 1 back to the action's table index.
        leading = 0;
        int k = 0;
        // k advances only on actions of kind above 1, because the && skips k++ for the others.
        // With kind codes 1, 2 and 4, position 1 gives the third action's index. A position beyond
        // the last one leaves leading at 0.
        for (const EinwirkungEntry& a : Einw_Tables().actions.entries)
            if (a.kind_code > 1 && k++ == leading_position) {
                leading = a.index;
                break;
            }
    }
    int count = 0;
    EditorLastkollektivRow* rows = Lkgen_Collective_From_Settings(T, &count, rule, leading, kind, comb, gamma_choice);
    if (!rows) {
        // The collective keeps its rows and settings; the user learns why nothing changed.
        switch (Lkgen_Last_Failure()) {
        case LKGEN_NOT_IN_PROGRAM:
            message(nullptr, {"Dem Nachweis kann im aktuellen", "Rechenmodus kein Lastkollektiv", "zugeordnet werden!",
                              "Das Lastkollektiv bleibt unver\x84ndert."}); // unverändert
            break;
        case LKGEN_NOTHING_TICKED:
            message(nullptr, {"Es ist kein Lastfall ausgew\x84hlt,", "der eine Zeile ergibt!",
                              "Das Lastkollektiv bleibt unver\x84ndert."});
            break;
        case LKGEN_NO_SERVICE:
            message(nullptr, {"Die Zeilen eines Lastkollektivs k\x94nnen in diesem", "Programm nicht berechnet werden!", // können
                              "Das Lastkollektiv bleibt unver\x84ndert."});
            break;
        case LKGEN_NO_TABLE:
        default:
            message(nullptr, {"F\x81r die gew\x84hlten Einstellungen", "existiert keine Faktorentabelle!", // Für, gewählten
                              "Das Lastkollektiv bleibt unver\x84ndert."});
            break;
        }
        return 0;
    }
    // Settings and rows are exchanged only after success, so they always belong together. The old
    // rows are released with std::free and the collective takes over the new block. The standard
    // values kind_std and ctype_std are not touched.
    c->s.rule = rule;
    c->s.kind = kind;
    c->s.ctype = comb;
    c->s.fset = gamma_choice;
    c->s.second = leading;
    std::free(c->rows);
    c->rows = rows;
    c->row_count = count;
    return 1;
}

// ---- the sheet ----

namespace {

constexpr int kSheetW = 592, kSheetH = 344;
// Screen centre of the sheet at its last closing, kept for the next opening. A negative value
// means it has no place yet and goes to the middle of the screen.
int sheet_cx = -1, sheet_cy = -1;

// The position in the list is the bit number of the rule code: entry 0 is code 1, entry 5 is code
// 32. The order must not be changed alone.
const char* const kRules[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch", "DIN 1072",
                              "Br\x81" "ckenbau"}; // Brückenbau
const char* const kKinds[] = {"Tragf\x84higkeit", "Gebrauchstauglichkeit"}; // Tragfähigkeit
const char* const kCombinations[] = {"selten", "h\x84ufig", "quasist\x84ndig"}; // häufig, quasiständig
// The order has to agree with the suffix arrays in din_suffix, since the list index is passed on
// as the gamma choice.
const char* const kGammas[] = {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10", "\xC0(G) = 0.95 / 1.05"};
const char* const kMainSecondary[] = {"Hauptkombination", "Nebenkombination"};

// Inverse of 1 << index for a single bit: 8 gives 3. Codes of 1 and below, including 0, give 0.
int bit_index(int code) {
    int i = 0;
    while (code > 1) code >>= 1, i++;
    return i;
}

// State of one open sheet. The selection integers are handed to the string lists by address and
// read back after an event, so the object must live until the sheet is undefined. The h_ members
// are the lists' handles, which also serve as their event codes.
struct GenerationSheet {
    const Nchw_Type* type = nullptr;
    EditorLastkollektiv* c = nullptr;
    int rule = 0, lead = 0, kind = 0, comb = 0, gamma = 0, ms = 0;
    int h_rule = 0, h_lead = 0, h_kind = 0, h_comb = 0, h_gamma = 0, h_ms = 0;
    int left = 0, top = 0;
    std::vector<int> lead_actions; // table indices of the listed actions

    // The type holds one bit per list index, so these tests take the index and not the code.
    bool rule_allowed(int r) const { return (type->combination_rules >> r) & 1; }
    bool kind_allowed(int k) const { return (type->kind >> k) & 1; }
    bool comb_allowed(int k) const { return (type->combination_types >> k) & 1; }

    void activities_after_rule() {
        Change_Activity_PS(h_kind, rule > 1 ? -3 : 1);
        Change_Activity_PS(h_lead, rule == 2 || rule == 3 ? -3 : 1);
        Change_Activity_PS(h_ms, 0);
        // Settles the combination and gamma lists first; for rule 2 they are both at -3 before the
        // main/secondary list, which has the same place on the sheet, is set to 1.
        activities_after_kind();
        if (rule == 2) Change_Activity_PS(h_ms, 1);
    }
    void activities_after_kind() {
        if (rule <= 1 && kind == 1) {
            Change_Activity_PS(h_gamma, -3);
            Change_Activity_PS(h_comb, 1);
        } else {
            Change_Activity_PS(h_comb, -3);
            Change_Activity_PS(h_gamma, rule == 0 && kind == 0 ? 1 : -3);
        }
    }
    void activities_opening() {
        Change_Activity_PS(h_rule, 1);
        Change_Activity_PS(h_lead, rule == 2 || rule == 3 ? -3 : 1);
        Change_Activity_PS(h_kind, rule <= 1 ? 1 : -3);
        Change_Activity_PS(h_comb, rule <= 1 && kind == 1 ? 1 : -3);
        Change_Activity_PS(h_gamma, rule == 0 && kind == 0 ? 1 : -3);
        Change_Activity_PS(h_ms, rule == 2 ? 1 : 0);
    }
    // Used by the reset button. It works out all activities first and sets them afterwards, so
    // that the conflicts between the lists sharing one place are solved before anything is
    // applied.
    void activities_by_table() {
        // The reset's table by rule index.
        bool sls = kind == 1;
        int lead_a = rule == 2 || rule == 3 ? -3 : 1;
        int kind_a = rule <= 1 ? 1 : -3;
        int ms_a = rule == 2 ? 1 : rule == 3 ? -3 : 0;
        int gamma_a = rule == 0 ? (sls ? 0 : 1) : rule >= 4 ? -3 : 0;
        int comb_a = rule == 0 ? (sls ? 1 : 0) : rule == 1 ? (sls ? 1 : -3) : rule >= 4 ? -3 : 0;
        // Of the three lists in one place only the one in use is shown.
        if (comb_a == 0 && gamma_a == 1) comb_a = -3;
        if (gamma_a == 0 && comb_a == 1) gamma_a = -3;
        // The order of these corrections matters, as each one builds on the last. In the end
        // exactly one of the three differs from -3. Rule 0 with kind 0 starts as gamma 1, comb 0,
        // ms 0; comb and then ms become -3. Rule 2 starts as ms 1, gamma 0, comb 0, and here gamma
        // and comb drop to -3.
        if (ms_a == 1) comb_a = gamma_a = -3;
        if (comb_a == 0 && gamma_a == 0) gamma_a = -3;
        if (ms_a == 0 && (comb_a != -3 || gamma_a != -3)) ms_a = -3;
        Change_Activity_PS(h_lead, lead_a);
        Change_Activity_PS(h_kind, kind_a);
        Change_Activity_PS(h_ms, ms_a);
        Change_Activity_PS(h_gamma, gamma_a);
        Change_Activity_PS(h_comb, comb_a);
    }
    // Passes the current rule to the shared selection state, so after a rule change it has to run
    // before the scrollable area is refreshed.
    void painter() {
        NchwSelectionState& sel = Nchw_Selection();
        sel.load_cases = 1;
        sel.symbols = type->calculation_mode == 2 ? 2 : 1;
        sel.rule_index = rule;
    }
};

} // namespace

void Lkgen_Forget_Generation_Sheet_Centre(void) { sheet_cx = sheet_cy = -1; }

// Runs the sheet until the user cancels or generates. The collective itself changes only through
// the OK button, while the ticks are written straight into the shared load tables and stay there
// after a cancel.
void Lkgen_Generation_Sheet(const Nchw_Type* type, EditorLastkollektiv* c) {
    if (!type || !c) return;
    GenerationSheet g;
    g.type = type;
    g.c = c;
    Load_Tables& t = Einw_Tables();
    g.rule = bit_index(c->s.rule);
    // The same filter, kind above 1 in table order, is used for the list texts below and for the
    // count in Lkgen_Generate_Collective. All three must agree, or the chosen position would mean
    // another action.
    for (const EinwirkungEntry& a : t.actions.entries)
        if (a.kind_code > 1) g.lead_actions.push_back(a.index);
    if (g.rule >= 2 && g.rule <= 4) {
        g.ms = c->s.second == 1 ? 1 : 0;
    } else {
        for (size_t i = 0; i < g.lead_actions.size(); i++)
            if (g.lead_actions[i] == c->s.second) g.lead = int(i);
    }
    g.kind = c->s.kind / 2;
    g.comb = c->s.ctype / 2;
    // A stored value outside 0 to 2 falls back to the first entry, so the index fits the list of
    // three.
    g.gamma = c->s.fset >= 0 && c->s.fset <= 2 ? c->s.fset : 0;
    // The ticks: the collective's load cases (with their unfavourable flags) and imperfections.
    for (LastfallEntry& l : t.load_cases.entries) {
        // Clears ticks left from earlier work before the collective's own are set. If several rows
        // name the same load case, the last one's flag counts.
        l.take_part = 0;
        l.unfavourable = 1;
        for (int i = 0; i < c->row_count; i++)
            if (c->rows[i].load_case == l.number) l.take_part = 1, l.unfavourable = c->rows[i].flag;
    }
    if (type->calculation_mode == 2)
        for (ImperfektionEntry& i : t.imperfections.entries) {
            i.take_part = 0;
            for (int k = 0; k < c->row_count; k++)
                if (c->rows[k].load_case == i.number) i.take_part = 1;
        }
    g.painter();

    if (sheet_cx < 0) sheet_cx = NPIXEL_X / 2, sheet_cy = NPIXEL_Y / 2;
    int left = sheet_cx - kSheetW / 2, top = sheet_cy - kSheetH / 2;
    int right = left + kSheetW - 1, bottom = top + kSheetH - 1;
    // May move the frame through the pointers, so left and top are final only after this call and
    // all controls are placed from them.
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1,
                           "Programmgest\x81tze Erzeugung von Lastkollektiv-Tabellen", 32, 1)) // Programmgestütze
        return;
    g.left = left, g.top = top;
    // The same code as the cancel button, so both leave the loop by the same branch.
    Set_Windows_Break_Button(30);
    Set_MoveButton_ReturnCode(6);
    auto list = [&](int x, int y, int* sel, const char* const* texts, int n, auto allowed) {
        int h = Add_Stringlist_to_PS(left + x, top + y, 1, 0, 19, 2, n, sel);
        // Entries the type does not permit are shown in red but can still be picked; the event
        // loop then rejects them.
        for (int i = 0; i < n; i++) Fill_Stringlist_of_PS(h, allowed(i) ? BLACK_CI : RED_CI, texts[i]);
        return h;
    };
    auto always = [](int) { return true; };
    g.h_rule = list(17, 66, &g.rule, kRules, 6, [&](int i) { return g.rule_allowed(i); });
    std::vector<const char*> leads;
    for (const EinwirkungEntry& a : t.actions.entries)
        if (a.kind_code > 1) leads.push_back(a.label);
    g.h_lead = list(17, 115, &g.lead, leads.data(), int(leads.size()), always);
    g.h_kind = list(17, 164, &g.kind, kKinds, 2, [&](int i) { return g.kind_allowed(i); });
    // This list and the next two lie at the same spot, which is why the activities methods have to
    // switch them against each other.
    g.h_comb = list(17, 213, &g.comb, kCombinations, 3, [&](int i) { return g.comb_allowed(i); });
    g.h_gamma = list(17, 213, &g.gamma, kGammas, 3, always);
    g.h_ms = list(17, 213, &g.ms, kMainSecondary, 2, always);
    Draw_Funny_Area_to_PS(2, left + 191, top + 66, left + 574, top + 311, 0);
    // The lower left corner's picture under the labels and buttons there, inside the sheet.
    Draw_Picture_to_PS(Dlgkit_Picture("nchwexud.bmp").c_str(), left + 16, top + 250, left + 200,
                       std::min(top + 350, bottom - 2), 192, 192, 192);
    // Columns of 14 entries, rounded up: 14 load cases need (14 + 13) / 14 = 1 column, 15 need 2.
    // Imperfections get columns of their own, and only in calculation mode 2.
    int columns_needed = (std::max(t.actions.count(), t.load_cases.count()) + 13) / 14 +
                         (type->calculation_mode == 2 ? (t.imperfections.count() + 13) / 14 : 0);
    // Needed before the area's width is computed from it a few lines below.
    Nchw_Selection().column_width = t.load_cases.width + 40;
    Nchw_Selection().origin_x = left, Nchw_Selection().origin_y = top;
    int area = Add_Scrollable_Area_to_PS(left + 193, top + 68, left + 572, top + 292, 1, 0, 10, 10,
                                         Nchw_Selection_Area_Callback, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, columns_needed * Nchw_Selection().column_width + 195, 225);
    Set_HSlider_Speed(Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0), 0.1, 0);
    Add_Escape_Area_to_PS(left + 193, top + 68, left + 572, top + 292, 1, 5);
    Add_Single_Button_to_PS(left + 144, top + 250, 20, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    int b30 = Add_Single_Button_to_PS(left + 16, top + 301, 30, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(b30, "abbrechen");
    int b31 = Add_Single_Button_to_PS(left + 64, top + 301, 31, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(b31, "Hilfe");
    int b32 = Add_Single_Button_to_PS(left + 112, top + 301, 32, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(b32, "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    // These texts are drawn straight to the screen and are not part of the sheet, so they come
    // after its activation and add the displacement themselves.
    auto labels = [&] {
        Pop_RFont(0);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        const struct {
            int x, y;
            const char* text;
        } texts[] = {{17, 59, "\x9A" "berlagerungsregel:"}, {17, 108, "f\x81hrende Einwirkung:"}, // Überlagerungsregel, führende
                     {17, 157, "Nachweistyp:"}, {17, 206, "Kombinationstyp:"},
                     {191, 59, "Auswahl der am Lastkollektiv beteiligten Lastf\x84lle"},
                     {19, 260, "Grundeinstellungen"}, {19, 275, "auf Standard setzen"}, {43, 275, "Standard"}};
        for (const auto& x : texts) pxText(left + dx + x.x, top + dy + x.y, x.text, -1);
        pxLine(left + dx + 17, top + dy + 290, left + dx + 178, top + dy + 290);
        Push_RFont();
    };
    g.activities_opening();
    labels();
    pxFlsh();

    for (;;) {
        int event = Edit_Prop_Sheet();
        // Renewed after every event and before the branches, because a refresh or drag below works
        // with the displaced position.
        Nchw_Selection().origin_x = left + dx, Nchw_Selection().origin_y = top + dy;
        if (event == 30 || event == 0) break;
        if (event == g.h_rule) {
            if (!g.rule_allowed(g.rule)) {
                Nchw_Show_Forbidden_Hint(type->name);
                // A forbidden rule goes back to the one stored in the collective, whereas kind and
                // combination go back to their standard values.
                g.rule = bit_index(c->s.rule);
                Change_Activity_PS(g.h_rule, 1);
            } else {
                g.activities_after_rule();
                g.painter();
                Refresh_Scrollable_Area_PS(area);
            }
        } else if (event == g.h_kind) {
            if (!g.kind_allowed(g.kind)) {
                Nchw_Show_Forbidden_Hint(type->name);
                g.kind = c->s.kind_std / 2;
                Change_Activity_PS(g.h_kind, 1);
            } else {
                g.activities_after_kind();
            }
        } else if (event == g.h_comb) {
            if (!g.comb_allowed(g.comb)) {
                Nchw_Show_Forbidden_Hint(type->name);
                g.comb = c->s.ctype_std / 2;
                Change_Activity_PS(g.h_comb, 1);
            }
        } else if (event == 5) {
            Nchw_Editor_Drag(left + dx + 193, top + dy + 68, left + dx + 572, top + dy + 292);
            Refresh_Scrollable_Area_PS(area);
        } else if (event == 20) {
            // The reset keeps the collective's rule and leaves the leading action, the
            // main/secondary choice and the ticks as they are.
            g.rule = bit_index(c->s.rule);
            g.gamma = 0;
            g.kind = c->s.kind_std / 2;
            g.comb = c->s.ctype_std / 2;
            g.activities_by_table();
            g.painter();
            Refresh_Scrollable_Area_PS(area);
        } else if (event == 31) {
            Helpview("XNCHW_UDEFLKOM");
        } else if (event == 32) {
            // The sheet closes even if nothing was generated; the user has then seen the reason in
            // a message and the collective is unchanged.
            Lkgen_Generate_Collective(type, c, g.rule, g.lead, g.kind, g.comb, g.gamma, g.ms);
            break;
        }
        pxFlsh();
    }
    // The displacement is included, so the sheet reopens where the user moved it, after a cancel
    // as well as after OK.
    sheet_cx = left + kSheetW / 2 + dx;
    sheet_cy = top + kSheetH / 2 + dy;
    Undefine_Prop_Sheet();
}
