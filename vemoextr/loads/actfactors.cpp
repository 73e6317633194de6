/*
 * Works out four numbers for one action code under one check type: the factor as leading action,
 * the factor as accompanying action, and the two gammas sup and inf. Get_Action_Factors fills the
 * shared working state w, picks a rule function by type, and copies the Quad it returns to the
 * caller. The Fb rules take their values from the stored settings, the Ec rules mainly from the EN
 * 1990 record by entry number, and fixed_rule from constants written per type. The rules read w
 * without checking it, so fb_prepare has to run first and ec_prepare, where a type needs it, after
 * that. Settings and design situation persist between calls until they are set again or reset.
 */
#include "vemoextr/loads/actfactors.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/annex/nadec0.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadreg.h"
#include "vemowin/core.h"

#include <algorithm>
#include <cstring>

namespace {

// Slots of a gamma block.
enum { G_SUP, G_INF, E_SUP, E_INF, P, S, Q_SUP, Q_INF, T_SUP, T_INF, V_SUP, V_INF };
// Tables of a psi set.
enum { PSI0, PSI1, PSI2, PSI1X };
// These values index the first dimension of the stored gamma and psi arrays and the table starts
// in ec_psi, so the order is part of the data layout.
enum { ROAD, FOOT, RAIL };
// Rows of the EN 1990 bridge partial-factor groups and the groups themselves.
enum { R_G = 0, R_PL = 1, R_SL = 4, R_QR = 6, R_QF = 7, R_QS = 8, R_QV = 10, R_T = 12, R_A = 13,
       R_AE = 14 };
// The position of a group is its offset in the EN 1990 record: each group spans 30 entries, 15
// rows of a sup/inf pair, so GP starts at 105, GA at 135, GE at 165 and GS at 195.
enum { GP, GA, GE, GS };

// Result of every rule. All four zero means the action takes no part in the check; {1, 1, 0, 0}
// keeps the lead and acc factors but clears both gammas.
struct Quad {
    double lead, acc, sup, inf;
};
constexpr Quad kZeros{0, 0, 0, 0};
constexpr Quad kOnes{1, 1, 1, 1};

// The value initialisation zeroes whatever is not assigned below. The memcpy sizes come from the
// local arrays, so these must keep the same element type and length as the fields they fill.
Bridge_Factor_Settings make_defaults() {
    Bridge_Factor_Settings s{};
    s.bridge_type = 0;
    const int options[22] = {0, 1, 2, 5, 5, 5, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    std::memcpy(s.design_options, options, sizeof options);
    const double material[8] = {1.5, 1.3, 1.5, 1.5, 1.15, 1.0, 1.15, 1.15};
    std::memcpy(s.material_factors, material, sizeof material);
    // Both blocks follow the slot order G_SUP to V_INF. Footbridges share the road block; only
    // railway has its own, for example Q_SUP 1.45 instead of 1.5.
    const double road_f[12] = {1.35, 1.0, 1.5, 1.0, 1.0, 1.0, 1.5, 0, 1.35, 0, 1.5, 0};
    const double rail_f[12] = {1.35, 1.0, 1.5, 1.0, 1.0, 1.5, 1.45, 0, 1.5, 0, 0, 0};
    const double all_a[12] = {1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    for (int t = 0; t < 3; t++) {
        std::memcpy(s.gamma[t], t == RAIL ? rail_f : road_f, sizeof road_f);
        // The second half of a gamma row serves the accidental and the seismic combination alike;
        // fb_prepare points gA at it.
        std::memcpy(s.gamma[t] + 12, all_a, sizeof all_a);
    }
    // Indexed by bridge type, then PSI0, PSI1, PSI2, PSI1X, then the Fb entry that variable_of
    // assigns. Entry 11 belongs to code 112, entry 12 to codes 110 and 111.
    const double psi[3][4][13] = {
        {{0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
         {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
         {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {0.8, 0.8, 0.8, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
        {{0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
         {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {0.8, 0, 1, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
        {{0.8, 0.8, 0, 1, 1, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
         {0.8, 0.8, 0.8, 0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
         {1, 1, 1, 0, 1, 0.8, 1, 1, 1, 1, 1, 0.6, 0.8}},
    };
    std::memcpy(s.psi, psi, sizeof psi);
    for (int t = 0; t < 3; t++) {
        // In the fundamental combination this replaces psi0 of entry 12. It matters for
        // footbridges, whose table holds 0 there, while this gives 0.8. psic_T plays the same part
        // in the characteristic combination.
        s.psi0_T[t] = 0.8;
        s.psic_T[t] = 0;
    }
    s.spare_a = 1;
    // Railway psi1 by number of loaded tracks: one, two, and three or more.
    s.alpha[0] = 0.8;
    s.alpha[1] = 0.7;
    s.alpha[2] = 0.6;
    // Same order as R_SUP_PRE, R_SUP_POST, R_INF_PRE, R_INF_POST, because fb_prepare copies the
    // block as a whole.
    const double scatter[4] = {1.05, 1.10, 0.95, 0.90};
    std::memcpy(s.scatter, scatter, sizeof scatter);
    s.spare_b = 4;
    // k_S scales the gamma of codes 107 and 108, k_T that of codes 110 and 111, in the ultimate
    // limit state rules and in the fixed rules of types 301 and 317.
    s.k_S = 0.4;
    s.k_T = 0.6;
    s.spare_c = 1.0;
    s.spare_d = 2;
    s.spare_e = 1;
    s.spare_f = 10.0;
    return s;
}

Bridge_Factor_Settings settings = make_defaults();
// Read only for types 61 and 91; the other ultimate limit state types carry their combination in
// the type number.
int design_situation = -1;

// Working state of one call. The psi tables are a copy: the railway alpha of the loaded tracks
// goes into the copy, so the stored settings keep their own psi1.
struct Work {
    int t = ROAD;
    // gF and gA point into the stored settings rather than at a copy. Assigning new settings
    // changes the values behind them, not the address.
    const double* gF = nullptr;
    const double* gA = nullptr;
    double psi[4][13]{};
    // Number of load cases with code 122, used as the count of loaded tracks when a railway alpha
    // is chosen.
    int n122 = 0;
    // Nonzero if at least one load case has code 108; code 107 then drops out of the ultimate
    // limit state rules and of types 301 and 317.
    int any108 = 0;
    // May be null; ec0_real then yields 0.0 for every entry, so factors taken from the record
    // become 0.
    const NadEc0Factors* ec0 = nullptr;
    const NadEc2Params* ec2 = nullptr;
    double r[2][4]{}; // r[0] the scatter factors, r[1] all 1.0
};
// One object shared by all rules, so calls of Get_Action_Factors must not overlap. Its contents
// are rebuilt at the start of each call.
Work w;

// Scatter pair entries.
enum { R_SUP_PRE, R_SUP_POST, R_INF_PRE, R_INF_POST };

// The result is used as an array index without further checks, so a stored value outside 0 to 2
// falls back to ROAD.
int bridge_type() {
    int t = settings.bridge_type;
    return t >= ROAD && t <= RAIL ? t : ROAD;
}

// Runs for every type, also the Ec ones: they need w.t, and the scatter set here is what remains
// if there is no EN 1992 record.
void fb_prepare() {
    w.n122 = Einw_Count_Lastfaelle_With_Code(122);
    w.t = bridge_type();
    w.gF = settings.gamma[w.t];
    w.gA = settings.gamma[w.t] + 12;
    std::memcpy(w.psi, settings.psi[w.t], sizeof w.psi);
    std::memcpy(w.r[0], settings.scatter, sizeof w.r[0]);
    for (double& v : w.r[1]) v = 1.0;
    // With one track alpha[0] applies, with two alpha[1], from three on alpha[2]; five tracks give
    // min(5, 3) - 1 = 2 and so 0.6 by default. With no load case of code 122 the table value
    // stays.
    if (w.n122 > 0 && w.t == RAIL) {
        double a = settings.alpha[std::min(w.n122, 3) - 1];
        w.psi[PSI1][0] = w.psi[PSI1][6] = a;
    }
}

// Called again by each Ec entry point that can run without ec_prepare, so that the pointer belongs
// to the current call.
void fetch_ec0() { w.ec0 = Get_NAD_EC0(); }

// Has to follow fb_prepare, which would otherwise overwrite the scatter factors again. It leaves
// w.t, the gamma pointers and w.psi untouched, so Fb rules can still run after it.
void ec_prepare() {
    w.n122 = Einw_Count_Lastfaelle_With_Code(122);
    fetch_ec0();
    w.ec2 = Get_NAD_EC2();
    // Without a record w.r[0] keeps the scatter factors from the settings.
    if (w.ec2) {
        // The record holds separate sup and inf arrays, with index 0 going to the PRE slots and
        // index 1 to the POST slots.
        w.r[0][R_SUP_PRE] = w.ec2->r_sup[0];
        w.r[0][R_SUP_POST] = w.ec2->r_sup[1];
        w.r[0][R_INF_PRE] = w.ec2->r_inf[0];
        w.r[0][R_INF_POST] = w.ec2->r_inf[1];
    }
    for (double& v : w.r[1]) v = 1.0;
}

// ---- EN 1990 record access ----

double ec0_real(int n) { return w.ec0 ? w.ec0->factor[n - 1] : 0.0; }
// (sup, inf) of a bridge partial-factor row in a group.
double g_sup(int group, int row) { return ec0_real(105 + 30 * group + 2 * row); }
// The odd entry of a pair is sup, the even one inf. Row R_QR of group GS is 105 + 90 + 12 = 207
// for sup and 208 for inf.
double g_inf(int group, int row) { return ec0_real(106 + 30 * group + 2 * row); }
// EN 1990 alpha of n loaded tracks: alpha1 for 1, alpha2 for 2, alpha3 for any other n.
double ec_alpha(int n) { return ec0_real(n == 1 ? 381 : n == 2 ? 382 : 383); }
// psi0/1/2 (i = 0, 1, 2) of a row of the road (225), foot (267) or railway (288) table. The
// railway rows whose psi1 is negative carry the factor a there: it is the alpha of the
// loaded tracks.
double ec_psi(int table, int row, int i) {
    // Each row takes three consecutive entries, one per psi. Road row 11 with i = 0 is 225 + 33 =
    // 258; railway row 28 with i = 1 is 288 + 84 + 1 = 373.
    const int first[3] = {225, 267, 288};
    double v = ec0_real(first[table] + 3 * row + i);
    // Only psi1 of the railway table is replaced. With two loaded tracks entry 382 is returned;
    // with none ec_alpha takes its last branch and returns entry 383.
    if (table == RAIL && i == 1 && v < 0) v = ec_alpha(w.n122);
    return v;
}

// ---- code assignment of the variable actions ----

struct Variable {
    // If false, the indices below are only placeholders and must not be used to look up factors.
    bool valid;    // a variable action on this bridge type
    int fb_entry;  // Fb psi entry
    int gsup, ginf; // Fb gamma slots
    // Applies to the Fb rules only. The Ec rules give code 114 on road its own gamma row, R_QF,
    // and do not halve it.
    bool halved;   // road code 114: Fb gamma halved
    int ec_row;    // Ec gamma row
    int ec_table;  // Ec psi table (ROAD, FOOT, RAIL)
    int ec_psi_row;
    bool temperature;
    bool traffic; // codes 113 to 118 and 123 to 125
};

// Single place that ties an action code to its table positions, for Fb and Ec alike. The initial
// value is the invalid case, so a code that does not belong to bridge type t comes back with valid
// false. The brace lists below fill the members by position and depend on their order in Variable.
Variable variable_of(int code, int t) {
    Variable v{false, 0, Q_SUP, Q_INF, false, R_QR, ROAD, 0, false, false};
    switch (code) {
    case 110:
    case 111:
        // The psi table is that of the bridge type itself, and only the row differs: 11 for road,
        // 4 for foot, 28 for railway.
        v = {true, 12, T_SUP, T_INF, false, R_T, t, t == ROAD ? 11 : t == FOOT ? 4 : 28, true,
             false};
        break;
    case 112:
        v = {true, 11, V_SUP, V_INF, false, R_QV, t, t == ROAD ? 8 : t == FOOT ? 3 : 26, false,
             false};
        break;
    case 113:
    case 115:
    case 116:
    case 117:
        if (t == ROAD) v = {true, 1, Q_SUP, Q_INF, false, R_QR, ROAD, 1, false, true};
        v.traffic = true;
        break;
    case 114:
        // Code 114 is valid on all three bridge types, but with a different psi entry, gamma row
        // and psi row on each.
        if (t == ROAD) v = {true, 1, Q_SUP, Q_INF, true, R_QF, ROAD, 2, false, true};
        else if (t == FOOT) v = {true, 0, Q_SUP, Q_INF, false, R_QF, FOOT, 0, false, true};
        else v = {true, 5, Q_SUP, Q_INF, false, R_QV, RAIL, 6, false, true};
        break;
    case 118:
        if (t == ROAD) v = {true, 0, Q_SUP, Q_INF, false, R_QR, ROAD, 0, false, true};
        v.traffic = true;
        break;
    case 123:
    case 124:
    case 125:
        // Codes 123, 124 and 125 map to 0, 1 and 2, which serves both as Fb entry and as railway
        // psi row.
        if (t == RAIL) v = {true, code - 123, Q_SUP, Q_INF, false, R_QS, RAIL, code - 123, false,
                            true};
        v.traffic = true;
        break;
    default:
        break;
    }
    return v;
}

// Must accept the same codes that variable_of has cases for. The rules test this first, so their
// later switches no longer deal with these codes.
bool is_variable_code(int code) {
    return (code >= 110 && code <= 118) || (code >= 123 && code <= 125);
}

// ---- ultimate limit state ----

enum Uls { FUNDAMENTAL, ACCIDENTAL, SEISMIC };

// The combination of the types x31/x36, x32/x37 and x33/x38.
Uls uls_of_type(int type) {
    // Only the last digit counts, so 331 and 531 give the same combination. Whatever is not 1, 6,
    // 2 or 7 ends as seismic, which is right for the types passed here, as they end in 3 or 8.
    const int t = type % 10;
    return t == 1 || t == 6 ? FUNDAMENTAL : t == 2 || t == 7 ? ACCIDENTAL : SEISMIC;
}

// The combination of the stored design situation (-1 and 0 persistent).
Uls uls_of_situation() {
    return design_situation == 1 ? ACCIDENTAL : design_situation == 2 ? SEISMIC : FUNDAMENTAL;
}

Quad fb_uls(int code, Uls kind) {
    const double* g = kind == FUNDAMENTAL ? w.gF : w.gA;
    const double kS = settings.k_S, kT = settings.k_T;
    // Codes outside 101 to 127 get fixed gammas; lead and acc are 1 only in the seismic
    // combination.
    if (code < 101 || code > 127)
        return kind == SEISMIC ? Quad{1, 1, 1.5, 1} : Quad{0, 0, 1.5, 1};
    if (is_variable_code(code)) {
        Variable v = variable_of(code, w.t);
        // A variable action foreign to the bridge type, such as code 118 on a footbridge,
        // contributes nothing.
        if (!v.valid) return kZeros;
        Quad q{};
        int e = v.fb_entry;
        if (kind == FUNDAMENTAL) {
            q.lead = 1;
            q.acc = v.temperature ? settings.psi0_T[w.t] : w.psi[PSI0][e];
        } else if (kind == ACCIDENTAL) {
            q.lead = w.psi[PSI1][e];
            q.acc = w.psi[PSI2][e];
        } else {
            q.lead = q.acc = w.psi[PSI2][e];
        }
        // With the default road values the fundamental sup is 0.6 * 1.35 = 0.81 for code 110 and
        // 0.5 * 1.5 = 0.75 for code 114.
        double f = v.temperature ? kT : v.halved ? 0.5 : 1.0;
        q.sup = f * g[v.gsup];
        q.inf = f * g[v.ginf];
        return q;
    }
    switch (code) {
    case 101:
    case 102:
    case 103:
        return {1, 1, g[G_SUP], g[G_INF]};
    case 104:
        return {1, 1, g[E_SUP], g[E_INF]};
    case 105:
    case 106:
    case 126:
    case 127:
        return {1, 1, g[P], g[P]};
    case 107:
        // Code 108 takes the place of 107 as soon as one load case has it, so the two are not
        // applied together.
        if (w.any108) return kZeros;
        // inf is 0 here. The default accidental block has 0 in slot S, so sup vanishes too outside
        // the fundamental combination.
        return {1, 1, kS * g[S], 0};
    case 108:
        return {1, 1, kS * g[S], 0};
    case 119:
        if (kind == FUNDAMENTAL) return {0, 0, g[Q_SUP], g[Q_INF]};
        if (kind == ACCIDENTAL) return {0, 0, g[V_SUP], g[V_SUP]};
        return {1, 1, g[V_SUP], g[V_SUP]};
    case 120:
        if (kind == ACCIDENTAL) return {1, 1, g[V_SUP], g[V_SUP]};
        return {0, 0, g[V_SUP], g[V_SUP]};
    default: // 109, 121, 122
        return kZeros;
    }
}

// Counterpart of fb_uls on the EN 1990 record: the combination selects the gamma group, and
// variable_of supplies the gamma row and the psi row.
Quad ec_uls(int code, Uls kind) {
    // Types 91 and 531 to 538 arrive here without ec_prepare, so the record has to be fetched
    // before the first lookup.
    fetch_ec0();
    const int grp = kind == FUNDAMENTAL ? GP : kind == ACCIDENTAL ? GA : GE;
    const double kS = settings.k_S, kT = settings.k_T;
    auto row = [&](int r, double lead, double acc) {
        return Quad{lead, acc, g_sup(grp, r), g_inf(grp, r)};
    };
    if (code < 101 || code > 127) return {0, 0, 1.5, 1};
    if (is_variable_code(code)) {
        Variable v = variable_of(code, w.t);
        if (!v.valid) return kZeros;
        Quad q{};
        if (kind == FUNDAMENTAL) {
            q.lead = 1;
            q.acc = ec_psi(v.ec_table, v.ec_psi_row, 0);
        } else if (kind == ACCIDENTAL) {
            q.lead = ec_psi(v.ec_table, v.ec_psi_row, 1);
            q.acc = ec_psi(v.ec_table, v.ec_psi_row, 2);
        } else {
            q.lead = q.acc = ec_psi(v.ec_table, v.ec_psi_row, 2);
        }
        // k_T still comes from the settings; only the gamma it scales is read from the record.
        double f = v.temperature ? kT : 1.0;
        q.sup = f * g_sup(grp, v.ec_row);
        q.inf = f * g_inf(grp, v.ec_row);
        return q;
    }
    switch (code) {
    case 101:
    case 102:
    case 103:
        return row(R_G, 1, 1);
    case 104:
        return row(R_QV, 1, 1);
    case 105:
    case 106:
    case 126:
    case 127:
        return row(R_PL, 1, 1);
    case 107:
        if (w.any108) return kZeros;
        return {1, 1, kS * g_sup(grp, R_SL), kS * g_inf(grp, R_SL)};
    case 108:
        return {1, 1, kS * g_sup(grp, R_SL), kS * g_inf(grp, R_SL)};
    case 119:
        return kind == FUNDAMENTAL ? row(R_AE, 0, 0) : row(R_AE, 1, 1);
    case 120:
        return kind == ACCIDENTAL ? row(R_A, 1, 1) : row(R_A, 0, 0);
    default: // 109, 121, 122
        return kZeros;
    }
}

// ---- serviceability, Fb ----

enum FbSls { CHARACTERISTIC, FREQUENT, QUASI_PERMANENT, INFREQUENT, TYPE364 };

// Serviceability by the stored settings. r is the scatter block to use, w.r[0] for the real
// factors or w.r[1] for all 1.0. reduced drops codes 102 and 103 and the traffic codes, and gives
// code 106 fixed factors.
Quad fb_sls(int code, FbSls kind, const double* r, bool reduced) {
    if (code < 101 || code > 127 || code == 127) return kOnes;
    // These exits come before the general rules, so a reduced check ignores both r and kind for
    // the codes named here.
    if (reduced) {
        if (code == 102 || code == 103) return kZeros;
        if (code == 106) return {1, 1, 1.1, 0.95};
        if ((code >= 113 && code <= 118) || (code >= 123 && code <= 125)) return kZeros;
    }
    if (is_variable_code(code)) {
        Variable v = variable_of(code, w.t);
        if (!v.valid) return kZeros;
        int e = v.fb_entry;
        // No partial factors in serviceability: sup is 1, or 0.5 for code 114 on road, and inf is
        // 0.
        Quad q{0, 0, v.halved ? 0.5 : 1.0, 0};
        switch (kind) {
        case CHARACTERISTIC:
            q.lead = 1;
            q.acc = v.temperature ? settings.psic_T[w.t] : w.psi[PSI0][e];
            break;
        case FREQUENT:
            q.lead = w.psi[PSI1][e];
            q.acc = w.psi[PSI2][e];
            break;
        case INFREQUENT:
            // The infrequent case shifts the pair by one step: psi1X leads and psi1 accompanies.
            // Code 113 on road gives 0.8 and 0.4 by default, against 0.4 and 0.2 in the frequent
            // case.
            q.lead = w.psi[PSI1X][e];
            q.acc = w.psi[PSI1][e];
            break;
        // Quasi-permanent and TYPE364 both end here and use psi2 whether the action leads or not.
        default:
            q.lead = q.acc = w.psi[PSI2][e];
            break;
        }
        return q;
    }
    switch (code) {
    case 101:
        return kind == TYPE364 ? kZeros : kOnes;
    case 102:
    case 103:
    case 104:
        return kOnes;
    case 105:
    case 126:
        if (kind == TYPE364) return kOnes;
        // Codes 105 and 126 use the PRE factors and code 106 the POST ones, by default 1.05 / 0.95
        // and 1.10 / 0.90.
        return {1, 1, r[R_SUP_PRE], r[R_INF_PRE]};
    case 106:
        if (kind == TYPE364) return {1, 1, 0, 0};
        return {1, 1, r[R_SUP_POST], r[R_INF_POST]};
    case 107:
        return {1, 1, 1, 0};
    case 109:
        return kind == CHARACTERISTIC ? Quad{1, 1, 0, 0} : kZeros;
    case 119:
        return kind == CHARACTERISTIC || kind == FREQUENT || kind == INFREQUENT ? Quad{1, 1, 0, 0}
                                                                                 : kZeros;
    default: // 108, 120, 121, 122
        return kZeros;
    }
}

// Prestress gets plain 1.0 here instead of scatter factors. Variable actions take psi1X as lead
// and psi1 as acc, and only code 112 among them keeps a gamma other than 0.
Quad fb_type360(int code) {
    switch (code) {
    case 101:
    case 104:
    case 105:
    case 106:
    case 126:
    case 127:
        return kOnes;
    case 107:
        return {1, 1, 1, 0};
    case 110:
    case 111:
        return {w.psi[PSI1X][12], w.psi[PSI1][12], 0, 0};
    case 112:
        return {w.psi[PSI1X][11], w.psi[PSI1][11], 1, 0};
    case 113:
    case 114:
    case 115:
    case 116:
    case 117:
        return {w.psi[PSI1X][1], w.psi[PSI1][1], 0, 0};
    case 118:
        return {w.psi[PSI1X][0], w.psi[PSI1][0], 0, 0};
    case 119:
        return {1, 1, 0, 0};
    default:
        return kZeros;
    }
}

// The prestress rows shared by the types 342 and LM3 (Fb and Ec): r is the scatter pair.
bool prestress_pair(int code, const double* r, Quad* q) {
    // *q is written only when the result is true, so callers may use it only then. For 105 and 106
    // the sup factor fills both gammas, 1.05 / 1.05 and 1.10 / 1.10 by default, while 126 keeps
    // the spread 1.05 / 0.95.
    switch (code) {
    case 105:
        *q = {1, 1, r[R_SUP_PRE], r[R_SUP_PRE]};
        return true;
    case 106:
        *q = {1, 1, r[R_SUP_POST], r[R_SUP_POST]};
        return true;
    case 126:
        *q = {1, 1, r[R_SUP_PRE], r[R_INF_PRE]};
        return true;
    default:
        return false;
    }
}

Quad fb_type342(int code) {
    if (w.t == FOOT) return kZeros;
    Quad q;
    // Prestress has to be tested before the next line, since 105, 106 and 126 lie inside the range
    // that goes on to the switch and would end there as zeros.
    if (prestress_pair(code, w.r[0], &q)) return q;
    // Codes 101 to 104, 107 and 127 count in full, and so do codes outside the list.
    if (code < 105 || code > 126 || code == 107) return kOnes;
    switch (code) {
    case 110:
    case 111:
        // Codes 110 and 111 use psi1 for lead and acc alike; the other variable actions accompany
        // with psi2.
        return {w.psi[PSI1][12], w.psi[PSI1][12], 1, 1};
    case 112:
        return {w.psi[PSI1][11], w.psi[PSI2][11], 1, 0};
    case 113:
    case 115:
    case 116:
    case 117:
        return w.t == ROAD ? Quad{w.psi[PSI1][1], w.psi[PSI2][1], 1, 0} : kZeros;
    // Half of the 1 used for the neighbouring codes, the same halving variable_of marks for code
    // 114 on road.
    case 114:
        return w.t == ROAD ? Quad{w.psi[PSI1][1], w.psi[PSI2][1], 0.5, 0} : kZeros;
    case 118:
        return w.t == ROAD ? Quad{w.psi[PSI1][0], w.psi[PSI2][0], 1, 0} : kZeros;
    case 123:
    case 124:
    case 125:
        if (w.t != RAIL) return kZeros;
        return {w.psi[PSI1][code - 123], w.psi[PSI2][code - 123], 1, 0};
    default:
        return kZeros;
    }
}

// f reaches only code 121. Type 63 passes 1.0, types 343 and 543 pass the result of lm3_factor.
Quad fb_lm3(int code, double f) {
    if (w.t == FOOT) return kZeros;
    Quad q;
    if (prestress_pair(code, w.r[0], &q)) return q;
    switch (code) {
    case 101:
    case 102:
    case 103:
    case 104:
    case 107:
    case 127:
        return kOnes;
    case 110:
    case 111:
        return {w.psi[PSI1][12], w.psi[PSI1][12], 1, 1};
    case 121:
        return {1, 1, f, 0};
    case 123:
        return {1, 1, 1, 0};
    default:
        return kZeros;
    }
}

// ---- serviceability, Ec ----

enum EcSls { EC_CHARACTERISTIC, EC_FREQUENT, EC_QUASI_PERMANENT, EC_TYPE564 };

// Serviceability by the EN 1990 record, with gammas from group GS. variant matters only for the
// quasi-permanent kind: 1 drops codes 101 to 103 and traffic, 2 and 3 put fixed values in place of
// psi2 for traffic, and 0 leaves the tables as they are.
Quad ec_sls(int code, EcSls kind, const double* r, int variant, bool reduced) {
    auto row = [](int rr) { return Quad{1, 1, g_sup(GS, rr), g_inf(GS, rr)}; };
    if (code < 101 || code > 127) return kOnes;
    // The frequent combination uses the real scatter factors whatever the caller passed.
    if (kind == EC_FREQUENT) r = w.r[0];
    if (reduced) {
        if (code >= 101 && code <= 103) return kZeros;
        // Fixed values in place of the record and the scatter. reduced is set only for type 572 on
        // railway with option 3.
        if (code == 106) return {1, 1, 1.05, 0.95};
        if ((code >= 113 && code <= 118) || (code >= 123 && code <= 125)) return kZeros;
    }
    const bool quasi = kind == EC_QUASI_PERMANENT;
    if (quasi && variant == 1) {
        if (code >= 101 && code <= 103) return kZeros;
        if ((code >= 113 && code <= 118) || (code >= 123 && code <= 125)) return kZeros;
    }
    // Variant 2 leaves out code 107, and codes 110 and 111 except on railway, where they keep
    // their psi2.
    if (quasi && variant == 2) {
        if (code == 107) return kZeros;
        if ((code == 110 || code == 111) && w.t != RAIL) return kZeros;
    }
    if (is_variable_code(code)) {
        Variable v = variable_of(code, w.t);
        Quad q = kZeros;
        if (quasi && code == 113) {
            // Code 113 reads the uniformly distributed load of every bridge type here.
            q = {ec_psi(ROAD, 1, 2), ec_psi(ROAD, 1, 2), g_sup(GS, R_QR), g_inf(GS, R_QR)};
        } else if (v.valid) {
            q.sup = g_sup(GS, v.ec_row);
            q.inf = g_inf(GS, v.ec_row);
            switch (kind) {
            case EC_CHARACTERISTIC:
                q.lead = 1;
                q.acc = ec_psi(v.ec_table, v.ec_psi_row, 0);
                break;
            case EC_FREQUENT:
                // Among variable codes 123 and above are the railway ones; their lead is the alpha
                // of the loaded tracks whatever the table holds, while acc remains psi2.
                q.lead = code >= 123 ? ec_alpha(w.n122) : ec_psi(v.ec_table, v.ec_psi_row, 1);
                q.acc = ec_psi(v.ec_table, v.ec_psi_row, 2);
                break;
            default:
                q.lead = q.acc = ec_psi(v.ec_table, v.ec_psi_row, 2);
                break;
            }
        } else if (kind != EC_QUASI_PERMANENT) {
            // The quasi-permanent kind does not leave here. Code 118 on railway under variant 2
            // goes on with zero gammas and only has lead and acc set to 0.3 below.
            return kZeros;
        }
        if (quasi && code >= 113 && code <= 118) {
            // Fixed lead and acc override the psi2 read above, but the gammas stay. Code 118 on
            // road gets 0.3 under variant 2 and 0.5 under variant 3.
            if (variant == 2) q.lead = q.acc = 0.3;
            if (variant == 3 && w.t != RAIL) q.lead = q.acc = 0.5;
        }
        if (quasi && variant == 2 && code >= 123 && code <= 125 && w.t == RAIL)
            q.lead = q.acc = 0.2;
        return q;
    }
    switch (code) {
    case 101:
        return kind == EC_TYPE564 ? kZeros : row(R_G);
    case 102:
    case 103:
        return row(R_G);
    case 104:
        return row(R_QV);
    case 105:
    case 126:
        // Type 564 leaves the scatter factors out and uses the bare prestress gammas; code 105
        // takes sup for both, code 126 keeps sup and inf apart.
        if (kind == EC_TYPE564)
            return {1, 1, g_sup(GS, R_PL), code == 105 ? g_sup(GS, R_PL) : g_inf(GS, R_PL)};
        // Partial factor and scatter multiply: a gamma of 1.0 with a scatter of 1.05 and 0.95
        // gives 1.05 and 0.95.
        return {1, 1, g_sup(GS, R_PL) * r[R_SUP_PRE], g_inf(GS, R_PL) * r[R_INF_PRE]};
    case 106:
        if (kind == EC_TYPE564) return {1, 1, 0, 0};
        return {1, 1, g_sup(GS, R_PL) * r[R_SUP_POST], g_inf(GS, R_PL) * r[R_INF_POST]};
    case 107:
        return row(R_SL);
    case 127:
        return kind == EC_TYPE564 ? kOnes : row(R_PL);
    default: // 108, 109, 119 to 122
        return kZeros;
    }
}

// Ec counterpart of fb_type342. Road traffic is scaled further, by a for codes 113 to 117 and by b
// for code 118, and psi1 and psi2 come from the record.
Quad ec_type542(int code) {
    double a = 0.3, b = 0.7;
    // The reduction to 0.3 and 0.7 applies for variant 0 and also when there is no EN 1992 record;
    // any other variant takes the full 1.0.
    if (w.ec2 && w.ec2->variant != 0) a = b = 1.0;
    Quad q;
    if (prestress_pair(code, w.r[0], &q)) return q;
    if (code < 105 || code > 126 || code == 107) return kOnes;
    Variable v = variable_of(code, w.t);
    // psi1 as lead and psi2 as acc at the row of the current code. v may be invalid for this
    // bridge type, so the road and railway cases below test w.t before they call it.
    auto psi12 = [&](double sup) {
        return Quad{ec_psi(v.ec_table, v.ec_psi_row, 1), ec_psi(v.ec_table, v.ec_psi_row, 2), sup,
                    0};
    };
    switch (code) {
    case 110:
    case 111: {
        double p1 = ec_psi(v.ec_table, v.ec_psi_row, 1);
        return {p1, p1, 1, 1};
    }
    case 112:
        return psi12(1);
    case 113:
    case 115:
    case 116:
    case 117:
        return w.t == ROAD ? psi12(a) : kZeros;
    case 114:
        // On road code 114 gets half of a, so 0.15 instead of 0.3, or 0.5 if a is 1.0.
        return psi12(w.t == ROAD ? a / 2 : a);
    case 118:
        return w.t == ROAD ? psi12(b) : kZeros;
    case 123:
    case 124:
    case 125:
        return w.t == RAIL ? psi12(1) : kZeros;
    default:
        return kZeros;
    }
}

Quad ec_lm3(int code) {
    if (w.t == FOOT) return kZeros;
    // Type 93 does not pass through ec_prepare, so the record is fetched here for the psi1 lookup
    // below.
    fetch_ec0();
    Quad q;
    if (prestress_pair(code, w.r[0], &q)) return q;
    switch (code) {
    case 101:
    case 102:
    case 103:
    case 104:
    case 107:
    case 127:
        return kOnes;
    case 110:
    case 111: {
        // Same rows as variable_of assigns to codes 110 and 111. Two tables are enough because
        // footbridges have already returned.
        double p1 = ec_psi(w.t == ROAD ? ROAD : RAIL, w.t == ROAD ? 11 : 28, 1);
        return {p1, p1, 1, 1};
    }
    case 121:
        return {1, 1, 1.0, 0};
    case 123:
        return {1, 1, 1, 0};
    default:
        return kZeros;
    }
}

// ---- fixed rules of the older codes ----

bool road_only(int code) { return code >= 115 && code <= 118; }
bool rail_only(int code) { return code >= 122 && code <= 125; }

// Rules written out per type, without psi tables or gamma blocks. Apart from type and code they
// depend only on the bridge type, k_S, k_T and the presence of code 108. Within a type the first
// matching line wins, and a code that matches none gets zeros.
Quad fixed_rule(int type, int code) {
    const int t = w.t;
    // Of codes 113 to 118 only 114 remains for footbridges; this holds for every type below.
    if (t == FOOT && (code == 113 || (code >= 115 && code <= 118))) return kZeros;
    // The rules that name 115-118 "road only" and 122-125 "railway only" take them only there.
    const bool road = road_only(code) && t == ROAD, rail = rail_only(code) && t == RAIL;
    // A road code on a railway bridge, or the reverse, leaves both flags false and drops through
    // to the zeros unless a line names it directly.
    const double kS = settings.k_S, kT = settings.k_T;
    const bool outside = code < 101 || code > 127;
    auto in = [code](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    auto range = [code](int a, int b) { return code >= a && code <= b; };
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 311:
        if (outside) return kZeros;
        if (range(101, 104) || in({107, 127})) return kOnes;
        if (in({105, 106, 126})) return {1, 1, 0.9, 0.9};
        if (code == 108) return {1, 1, 0.4, 0};
        if (in({109, 119})) return {1, 1, 0, 0};
        if (in({112, 113, 114, 120}) || road || rail) return {1, 1, 1, 0};
        return kZeros; // 110, 111, 121
    case 301:
    case 317:
        if (outside) return kZeros;
        if (range(101, 104)) return {1, 1, 1.75, 1};
        // Same exclusion as in fb_uls: code 107 counts only while no load case has code 108.
        if (code == 107) return w.any108 ? kZeros : Quad{1, 1, kS, 0};
        if (code == 108) return {1, 1, kS, 0};
        if (code == 109) return {1, 1, 0, 0};
        if (in({110, 111})) return {1, 1, kT, 0};
        if (in({112, 113, 114, 120}) || road || rail) return {1, 1, 1.75, 0};
        if (code == 119) return {1, 1, 1, 0};
        if (in({105, 106, 126, 127})) return kOnes;
        return kZeros; // 121
    case 312:
        if (outside) return kZeros;
        if (range(101, 104) || in({108, 109, 112, 113, 114})) return {1, 1, 0, 0};
        if (in({105, 106, 126, 127})) return kOnes;
        if (code == 107) return {1, 1, 1, 0};
        return kZeros;
    case 316:
        if (outside) return kZeros;
        if (range(101, 106) || in({126, 127})) return kOnes;
        if (in({107, 113, 114}) || road || rail) return {1, 1, 1, 0};
        if (in({108, 109, 112, 120})) return {1, 1, 0, 0};
        return kZeros;
    case 321:
        if (outside) return kZeros;
        if (in({102, 103, 104, 110, 111, 112, 113, 114, 117, 118, 119, 120})) return {1, 1, 0, 0};
        if (in({101, 105, 106, 126, 127})) return kOnes;
        return kZeros;
    case 322:
        if (outside) return kZeros;
        if (in({101, 102, 103, 105, 106, 126, 127})) return kOnes;
        if (in({104, 110, 111, 112, 113, 114, 120})) return {1, 1, 0, 0};
        if (code == 119) return {0, 1, 0, 0};
        return kZeros;
    case 323:
        if (outside) return kZeros;
        if (in({104, 112})) return {1, 1, 0, 0};
        // Type 323 separates the roles: with acc 0 these actions count only when leading, whereas
        // codes 113 and 114 keep 1 for both.
        if (code == 107) return {1, 0, 1, 0};
        if (code == 108) return {1, 0, 0.4, 0};
        if (in({113, 114})) return {1, 1, 0.5, 0};
        if (road || rail) return {1, 0, 0.5, 0};
        if (code == 120) return {1, 1, 1, 0};
        if (range(101, 103) || in({105, 106, 126, 127})) return kOnes;
        return kZeros; // 109, 110, 111, 119, 121
    case 324:
        if (outside) return kZeros;
        if (range(101, 106) || in({126, 127})) return kOnes;
        if (in({107, 111, 112, 113, 114, 120}) || road || rail)
            return {1, 1, 1, 0};
        if (code == 108) return {1, 1, 0.4, 0};
        if (code == 110) return {1, 1, 0, 0};
        return kZeros;
    default: // 999
        if (outside) return kZeros;
        if (range(101, 106) || in({126, 127})) return kOnes;
        if (in({107, 110, 111, 112, 113, 114}) || road || rail)
            return {1, 1, 1, 0};
        if (in({108, 109, 120})) return {1, 1, 0, 0};
        return kZeros;
    }
}

// Reads the fourth option, so a non-null array needs at least four entries for types 343 and 543.
// Option values other than 1 and 2, or no array, give 1.0.
double lm3_factor(const int* options) {
    int choice = options ? options[3] : 0;
    return choice == 1 ? 1.4 : choice == 2 ? 1.75 : 1.0;
}

} // namespace

// Returns a fresh copy and leaves the stored settings as they are; Reset_Action_Factors is the
// call that applies the defaults.
Bridge_Factor_Settings Bridge_Factor_Defaults(void) { return make_defaults(); }

// Replaces the whole set, so to change one value take a copy of the current settings, edit it and
// pass it back. The next Get_Action_Factors call picks it up.
void Set_Bridge_Factor_Settings(Bridge_Factor_Settings s) { settings = s; }

// Refers to the live settings: a later set or reset shows through a reference that a caller has
// kept.
const Bridge_Factor_Settings& Get_Bridge_Factor_Settings(void) { return settings; }

void Set_Design_Situation(int situation) {
    int app = CurOb_Application_Number();
    // In any other application the call has no effect and the previous situation stays.
    if (app == 114 || app == 115) design_situation = situation;
}

int Get_Design_Situation(void) { return design_situation; }

// Uses the same numbering as the stored design situation: 2 seismic, 1 accidental, 0 persistent.
int Situation_Of_Action_Code(int code) { return code == 119 ? 2 : code == 120 ? 1 : 0; }

void Get_Action_Factors(int type, int code, const int* options, double* lead, double* acc,
                        double* gamma_sup, double* gamma_inf) {
    // Has to be known before the dispatch, since fb_uls, ec_uls and fixed_rule read it for code
    // 107.
    w.any108 = Einw_Count_Lastfaelle_With_Code(108) > 0;
    fb_prepare();
    const int option = options ? options[0] : 0;
    // An unknown type keeps this value and returns lead 1, acc 1, sup 1, inf 0.
    Quad q{1, 1, 1, 0};
    switch (type) {
    case 61:
        q = fb_uls(code, uls_of_situation());
        break;
    case 331:
    case 336:
    case 332:
    case 337:
    case 333:
    case 338:
        q = fb_uls(code, uls_of_type(type));
        break;
    case 91:
        q = ec_uls(code, uls_of_situation());
        break;
    case 531:
    case 536:
    case 532:
    case 537:
    case 533:
    case 538:
        q = ec_uls(code, uls_of_type(type));
        break;
    case 62:
    case 353:
        q = fb_sls(code, FREQUENT, w.r[0], false);
        break;
    case 372:
        q = fb_sls(code, FREQUENT, w.r[0], option == 2);
        break;
    case 380:
        q = fb_sls(code, FREQUENT, w.r[1], false);
        break;
    case 355:
        q = fb_sls(code, QUASI_PERMANENT, w.r[0], false);
        break;
    case 362:
        q = fb_sls(code, QUASI_PERMANENT, w.r[1], false);
        break;
    case 373:
        q = fb_sls(code, QUASI_PERMANENT, w.r[0], option == 2);
        break;
    case 64:
    case 341:
    case 361:
    case 363:
    case 541:
        // ec_prepare leaves the psi copy and the bridge type alone, so the Fb infrequent rule
        // still works on the settings. Scatter plays no part for these types because they pass the
        // block of ones.
        ec_prepare();
        q = fb_sls(code, INFREQUENT, w.r[1], false);
        break;
    case 352:
        ec_prepare();
        q = fb_sls(code, INFREQUENT, w.r[0], false);
        break;
    case 371:
        ec_prepare();
        q = fb_sls(code, INFREQUENT, w.r[0], option == 2);
        break;
    case 350:
    case 351:
        q = fb_sls(code, CHARACTERISTIC, w.r[0], false);
        break;
    case 360:
        q = fb_type360(code);
        break;
    case 63:
        q = fb_lm3(code, 1.0);
        break;
    case 343:
    case 543:
        q = fb_lm3(code, lm3_factor(options));
        break;
    case 93:
        q = ec_lm3(code);
        break;
    case 342:
        q = fb_type342(code);
        break;
    case 542:
        ec_prepare();
        q = ec_type542(code);
        break;
    case 364:
        q = fb_sls(code, TYPE364, w.r[0], false);
        break;
    case 564:
        ec_prepare();
        q = ec_sls(code, EC_TYPE564, w.r[0], 0, false);
        break;
    case 561:
        ec_prepare();
        q = ec_sls(code, EC_CHARACTERISTIC, w.r[1], 0, false);
        break;
    case 94:
    case 550:
        ec_prepare();
        q = ec_sls(code, EC_CHARACTERISTIC, w.r[0], 0, false);
        break;
    case 562:
        ec_prepare();
        q = ec_sls(code, EC_QUASI_PERMANENT, w.r[1], 0, false);
        break;
    case 571:
        ec_prepare();
        // The option is not the variant number: option 1 selects variant 2 and option 2 variant 1.
        // Any option outside 1 to 4 returns at once and leaves the caller's variables unwritten,
        // so they need a value beforehand.
        if (option == 1) q = ec_sls(code, EC_QUASI_PERMANENT, w.r[0], 2, false);
        else if (option == 2) q = ec_sls(code, EC_QUASI_PERMANENT, w.r[0], 1, false);
        else if (option == 3) q = ec_sls(code, EC_CHARACTERISTIC, w.r[0], 0, false);
        else if (option == 4)
            q = w.t == RAIL ? ec_sls(code, EC_QUASI_PERMANENT, w.r[0], 2, false)
                            : ec_sls(code, EC_CHARACTERISTIC, w.r[0], 0, false);
        else return;
        break;
    case 572:
        ec_prepare();
        // As for type 571, an invalid option, including a missing options array read as 0, leaves
        // the outputs unwritten.
        if (option < 1 || option > 5) return;
        // Off railway, options 1, 2 or 5, and 3 select the quasi-permanent variants 0, 3 and 1. On
        // railway, options 1 to 3 are frequent checks instead, with 3 the reduced one, and 5 is
        // variant 2. Option 4 is characteristic on both.
        if (w.t != RAIL) {
            if (option == 1) q = ec_sls(code, EC_QUASI_PERMANENT, w.r[0], 0, false);
            else if (option == 2 || option == 5)
                q = ec_sls(code, EC_QUASI_PERMANENT, w.r[0], 3, false);
            else if (option == 3) q = ec_sls(code, EC_QUASI_PERMANENT, w.r[0], 1, false);
            else q = ec_sls(code, EC_CHARACTERISTIC, w.r[0], 0, false);
        } else {
            if (option == 1 || option == 2) q = ec_sls(code, EC_FREQUENT, w.r[0], 0, false);
            else if (option == 3) q = ec_sls(code, EC_FREQUENT, w.r[0], 0, true);
            else if (option == 4) q = ec_sls(code, EC_CHARACTERISTIC, w.r[0], 0, false);
            else q = ec_sls(code, EC_QUASI_PERMANENT, w.r[0], 2, false);
        }
        break;
    case 92:
    case 551:
        ec_prepare();
        q = ec_sls(code, EC_FREQUENT, w.r[0], 0, false);
        break;
    case 1:
    case 2:
    case 3:
    case 311:
    case 301:
    case 312:
    case 316:
    case 317:
    case 321:
    case 322:
    case 323:
    case 324:
    case 999:
        q = fixed_rule(type, code);
        break;
    default:
        break;
    }
    // Each output is optional; a caller passes null for those it does not want.
    if (lead) *lead = q.lead;
    if (acc) *acc = q.acc;
    if (gamma_sup) *gamma_sup = q.sup;
    if (gamma_inf) *gamma_inf = q.inf;
}

// Bypasses the application check of Set_Design_Situation. The working state needs no reset, as the
// next call rebuilds it from the settings.
void Reset_Action_Factors(void) {
    settings = make_defaults();
    design_situation = -1;
}
