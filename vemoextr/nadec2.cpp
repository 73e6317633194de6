/*
 * Fills, copies, compares and repairs the record of national EC2 parameters. Two built-in sets,
 * standard and alternative, share a common and a shared part and differ in the rest; a third
 * source is a named set loaded once on top of the standard values and kept for later calls. The
 * comparison runs over the record as blocks of reals and switches, so it depends on the order of
 * the members in the structure. Copying leaves the target its own version and spare reals.
 */
#include "nadec2.h"

#include "nadfile.h" // Load_NAD_Set, NadSetRecord
#include "nadmode.h"
#include "nadtext.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// The compared reals run from c_min_dur to r_inf, the compared switches from as_min_beam_fn to
// nu_1_bridge_fn; both ranges are plain runs of one type in the record.
constexpr size_t kRealsBegin = offsetof(NadEc2Params, c_min_dur);
// The end includes the whole last array, not just its start, so both r_inf values are compared.
constexpr size_t kRealsEnd = offsetof(NadEc2Params, r_inf) + sizeof(NadEc2Params::r_inf);
constexpr size_t kRealCount = (kRealsEnd - kRealsBegin) / sizeof(double);
static_assert((kRealsEnd - kRealsBegin) % sizeof(double) == 0);
// Fails the build when a member is added to or moved out of the range, so a change of the record
// cannot silently alter what NAD_EC2_Differs compares. A single double added between the two ends
// gives 136.
static_assert(kRealCount == 135);
constexpr size_t kSwitchesBegin = offsetof(NadEc2Params, as_min_beam_fn);
constexpr size_t kSwitchesEnd = offsetof(NadEc2Params, nu_1_bridge_fn) + sizeof(int);
constexpr size_t kSwitchCount = (kSwitchesEnd - kSwitchesBegin) / sizeof(int);
static_assert(kSwitchCount == 19);

// The index has a meaning: for the partial factors it follows situation_name, so entry 3 is the
// accidental case; for the joint values it follows surface_name, from verzahnt to sehr glatt.
void set4(double* to, double a, double b, double c, double d) {
    to[0] = a;
    to[1] = b;
    to[2] = c;
    to[3] = d;
}

// The order of these names is the index order of the parameter arrays; exposure goes with the
// twelve entries of c_min_dur. Reordering them would label the values wrongly.
void set_names(NadEc2Params& r) {
    static const char* const exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                             "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char* const surface[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    // The literals are split after \x81 and \xE1 because the next letters, d and e, are
    // hexadecimal digits and would be drawn into the escape.
    static const char* const situation[4] = {
        "st\x84ndig/ver\x84nderlich", // ständig/veränderlich
        "Erm\x81" "dung",             // Ermüdung
        "Erdbeben",
        "au\xE1" "ergew\x94hnlich", // außergewöhnlich
    };
    for (int i = 0; i < 12; i++)
        std::snprintf(r.exposure_name[i], sizeof r.exposure_name[i], "%s", exposure[i]);
    for (int i = 0; i < 4; i++) {
        std::snprintf(r.surface_name[i], sizeof r.surface_name[i], "%s", surface[i]);
        std::snprintf(r.situation_name[i], sizeof r.situation_name[i], "%s", situation[i]);
    }
}

// Common part of every default fill.
void fill_common(NadEc2Params& r) {
    r.variant = 0;
    r.spare_real_1 = r.spare_real_2 = 0;
    r.spare_option = 0;
    // The version must be at least 1 for a record to take part in NAD_EC2_Differs.
    r.version = 20;
    set_names(r);
}

// Shared by both sets: the partial factors of the building and bridge situations but the
// accidental concrete factor, and the switches of the formula cases.
void fill_shared(NadEc2Params& r, double gamma_c_accidental) {
    // Only the accidental concrete factor differs between the sets, 1.2 in the standard and 1.3 in
    // the alternative one; reinforcement gets 1 in that situation in both.
    set4(r.gamma_c, 1.5, 1.5, 1.5, gamma_c_accidental);
    set4(r.gamma_s, 1.15, 1.15, 1.15, 1);
    set4(r.gamma_c_bridge, 1.5, 1.5, 1.5, gamma_c_accidental);
    set4(r.gamma_s_bridge, 1.15, 1.15, 1.15, 1);
    r.gamma_c_sls = r.gamma_s_sls = 1;
    r.dc_dur_st = r.dc_dur_add = 0;
    r.alpha_ct = 1;
    r.c_lrd_c = 0.15;
    r.alpha_cw = 1;
    r.cot_theta_f_tension = 1;
    r.cot_theta_f_compression = 1.2;
    r.gamma_f_fat = 1;
    r.k1_bar_spacing = 1;
    r.beta_2 = 0.25;
    r.theta_0_inverse = 200;
    r.gamma_m_fi = 1;
    r.k5_redistribution = 0.7;
    r.alpha_cc_bridge = 0.85;
    r.alpha_ct_bridge = 1;
    r.alpha_cw_bridge = 1;
    // The value 2 is also what Validate_NAD_EC2_Switches restores. k2_fn and k4_fn are missing
    // here because the two sets choose differently, 2 in the standard and 1 in the alternative
    // one.
    r.as_min_beam_fn = r.as_min_column_fn = r.as_vmin_wall_fn = 2;
    r.nu_min_fn = r.nu_v_fn = r.nu_l_min_fn = r.nu_l_fn = r.nu_1_fn = r.nu_1l_fn = 2;
    r.rho_w_min_fn = r.lambda_lim_fn = 2;
    r.as_min_column_bridge_fn = r.nu_min_bridge_fn = r.nu_1_bridge_fn = 2;
    r.conductivity_fn = 1;
    r.steel_class_fire = 0;
    r.hsc_class_fire = 1;
}

// The recommended values of EN 1992-1-1, EN 1992-1-2 and EN 1992-2.
void fill_standard(NadEc2Params& r) {
    fill_common(r);
    // Concrete cover in cm by exposure index: entry 2, XC1, is 1.5 and entry 8, XD3, is 4.5.
    static const double c_min[12] = {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5};
    std::memcpy(r.c_min_dur, c_min, sizeof c_min);
    for (double& v : r.dc_dur_gamma)
        v = 0;
    fill_shared(r, 1.2);
    r.dc_dev = 1;
    r.alpha_cc = 1;
    r.alpha_cc_pl = r.alpha_ct_pl = 0.8;
    r.alpha_lcc = r.alpha_lct = 0.85;
    r.gamma_ce = 1.2;
    r.as_min_beam = 0.26;
    r.as_min_column = 0.1;
    r.as_vmin_wall = 0.002;
    r.as_min_beam_bound = 0.0013;
    r.as_min_column_bound = 0.002;
    r.k1_redistribution = 0.44;
    r.k2_redistribution = 1.25;
    r.k3_redistribution = 0.54;
    r.k4_redistribution = 1.25;
    r.k6_redistribution = 0.8;
    r.spare_factor = 0.7;
    r.c_rd_c = 0.18;
    r.nu_min = 0.0525;
    r.k1_shear = 0.15;
    r.nu_v = r.nu_t = 0.6;
    r.nu_l_min = 0.042;
    r.k_l1 = 0.15;
    r.nu_l = r.nu_l_t = 0.5;
    r.cot_theta_min = 1;
    r.cot_theta_max = 2.5;
    r.nu_1 = 0.6;
    r.nu_1l = 0.5;
    r.k_flange = 0.4;
    set4(r.c_joint, 0.5, 0.4, 0.2, 0.05);
    set4(r.mu_joint, 0.9, 0.7, 0.6, 0.5);
    set4(r.nu_joint, 0.6, 0.6, 0.6, 0.6);
    r.rho_w_min = 0.08;
    r.k_p = 1.5;
    r.k3_crack = 3.4;
    r.k4_crack = 0.425;
    r.k1_fatigue = 0.85;
    static const double k_slender[5] = {1, 1.3, 1.5, 1.2, 0.4};
    std::memcpy(r.k_slenderness, k_slender, sizeof k_slender);
    r.beta_1 = 0.15;
    r.conductivity_factor = 0.5;
    r.k_hsc = 1.1;
    r.k_m_hsc = 0.95;
    r.lambda_lim = 10.78;
    r.c_rd_c_bridge = 0.18;
    r.nu_min_bridge = 0.0525;
    r.k1_shear_bridge = 0.15;
    r.cot_theta_min_bridge = 1;
    r.cot_theta_max_bridge = 2.5;
    r.nu_1_bridge = 0.6;
    r.k1_fatigue_bridge = 0.85;
    // The stress factors and, below, r_sup and r_inf are written only by this set. A record meant
    // for the alternative set needs them beforehand, for example from a standard fill.
    r.k1_stress = 0.6;
    r.k2_stress = 0.45;
    r.k3_stress = 0.8;
    r.k4_stress = 1;
    r.k5_stress = 0.65;
    r.as_min_column_bridge = 0.1;
    r.as_min_column_bound_bridge = 0.002;
    r.r_sup[0] = 1.05;
    r.r_sup[1] = 1.1;
    r.r_inf[0] = 0.95;
    r.r_inf[1] = 0.9;
    r.k2_fn = r.k4_fn = 2;
}

// The alternative set of the other design codes; the stress factors k1 to k5 and the scatter
// factors of the prestressing force keep what the record holds.
void fill_alternative(NadEc2Params& r) {
    // Both fills overwrite the variant, so Set_NAD_EC2_Variant has to come after them.
    fill_common(r);
    static const double c_min[12] = {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4};
    static const double dc_gamma[12] = {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0};
    std::memcpy(r.c_min_dur, c_min, sizeof c_min);
    std::memcpy(r.dc_dur_gamma, dc_gamma, sizeof dc_gamma);
    fill_shared(r, 1.3);
    r.dc_dev = 1.5;
    r.alpha_cc = 0.85;
    r.alpha_cc_pl = 0.85;
    r.alpha_ct_pl = 1;
    r.alpha_lcc = 0.75;
    r.alpha_lct = 1;
    r.gamma_ce = 1.5;
    r.as_min_beam = 1;
    r.as_min_column = 0.15;
    r.as_vmin_wall = 0.0015;
    r.as_min_beam_bound = 0;
    r.as_min_column_bound = 0;
    r.k1_redistribution = 0.64;
    r.k2_redistribution = 0.8;
    r.k3_redistribution = 0.72;
    r.k4_redistribution = 0.8;
    r.k6_redistribution = 0.85;
    r.spare_factor = 0.8;
    r.c_rd_c = 0.15;
    r.nu_min = 0;
    r.k1_shear = 0.12;
    r.nu_v = r.nu_t = 0.75;
    r.nu_l_min = 0;
    r.k_l1 = 0.12;
    r.nu_l = r.nu_l_t = 0.75;
    // 0.5773503 is 1/√3, the cotangent of 60°, and the upper limit 3 belongs to about 18.4°. The
    // standard set's 1 and 2.5 stand for 45° and about 21.8°.
    r.cot_theta_min = 0.5773503;
    r.cot_theta_max = 3;
    r.nu_1 = 0.75;
    r.nu_1l = 0.75;
    r.k_flange = 0;
    // The joint values depend on the mode at the moment of filling, so the same design code can
    // give two different records. A later change of the mode does not alter a record already
    // filled.
    if (Get_NAD_Mode() == 1) {
        set4(r.c_joint, 2.4, 2, 1.4, 0);
        set4(r.mu_joint, 1, 0.7, 0.6, 0.5);
        set4(r.nu_joint, 0.75, 0.75, 0.75, 0.75);
    } else {
        set4(r.c_joint, 0.5, 0.4, 0.2, 0);
        set4(r.mu_joint, 0.9, 0.7, 0.6, 0.5);
        set4(r.nu_joint, 0.7, 0.5, 0.2, 0);
    }
    r.rho_w_min = 0.16;
    r.k_p = 1;
    r.k3_crack = 0;
    // Equal to 1/3.6, about 0.2778; written with reals, since 5 / 18 in integers would be 0.
    r.k4_crack = 5.0 / 18.0;
    r.k1_fatigue = 1;
    static const double k_slender[5] = {1, 0.8, 0.6, 0.7, 2.4};
    std::memcpy(r.k_slenderness, k_slender, sizeof k_slender);
    r.beta_1 = 0.25;
    r.conductivity_factor = 0;
    r.k_hsc = 1;
    r.k_m_hsc = 1;
    r.lambda_lim = 16;
    r.c_rd_c_bridge = 0.15;
    r.nu_min_bridge = 0;
    r.k1_shear_bridge = 0.12;
    r.cot_theta_min_bridge = 0.5773503;
    r.cot_theta_max_bridge = 3;
    r.nu_1_bridge = 0.75;
    r.k1_fatigue_bridge = 1;
    r.as_min_column_bridge = 0.15;
    r.as_min_column_bound_bridge = 0;
    r.k2_fn = r.k4_fn = 1;
}

// The private set behind NAD_EC2_Init_Defaults.
std::unique_ptr<NadSetRecord> deutschland;

// Returns 1 for a value out of range whether or not it is repaired, so a dry run counts the same
// as a repair. A 5 in the range 1 to 2 counts once and becomes 2 only with repair set.
int repair_range(int* field, int low, int high, int repair_value, int repair) {
    if (*field >= low && *field <= high) return 0;
    if (repair) *field = repair_value;
    return 1;
}

} // namespace

void NAD_EC2_Standard_Defaults(NadEc2Params* record) {
    if (record) fill_standard(*record);
}

// Codes 4 and 21 get the standard set and any other number the alternative one, so an unknown code
// is not reported; 0 means only that there was no record.
int NAD_EC2_Defaults(int design_code, NadEc2Params* record) {
    if (!record) return 0;
    if (design_code == 4 || design_code == 21)
        fill_standard(*record);
    else
        fill_alternative(*record);
    return 1;
}

// A set that cannot be loaded whole does not serve as the defaults: the standard set does.
void NAD_EC2_Init_Defaults(NadEc2Params* record) {
    if (!record) return;
    // The set is loaded on the first call only. Whatever that call ends with, loaded or standard,
    // serves until the program ends; a failed load is not tried again.
    if (!deutschland) {
        deutschland = std::make_unique<NadSetRecord>();
        // Filled beforehand so that anything the load leaves alone has a defined value. After a
        // failed load it is filled again, since part of the record may already have been
        // overwritten.
        fill_standard(deutschland->ec2);
        if (!Load_NAD_Set(0, "Deutschland", deutschland.get())) fill_standard(deutschland->ec2);
    }
    // The copy leaves the record's version and spare reals as they were, so a caller starting from
    // a raw record must set these itself.
    Copy_NAD_EC2(record, &deutschland->ec2);
}

void Copy_NAD_EC2(NadEc2Params* target, const NadEc2Params* source) {
    if (!target || !source || target == source) return;
    // The structure assignment below overwrites everything, so the three values that belong to the
    // target are saved first and put back after it.
    int version = target->version;
    double spare_1 = target->spare_real_1, spare_2 = target->spare_real_2;
    *target = *source;
    target->version = version;
    target->spare_real_1 = spare_1;
    target->spare_real_2 = spare_2;
}

// The order of the tests matters: a missing record counts as different, but a record with a
// version below 1 counts as equal to anything, before a single value is looked at.
int NAD_EC2_Differs(const NadEc2Params* a, const NadEc2Params* b) {
    if (!a || !b) return 1;
    if (a->version < 1 || b->version < 1) return 0;
    if (a->variant != b->variant || a->spare_option != b->spare_option) return 1;
    int sa[kSwitchCount], sb[kSwitchCount];
    // The bytes are copied into real arrays because stepping a pointer from one structure member
    // into the next is not defined in C++.
    std::memcpy(sa, reinterpret_cast<const char*>(a) + kSwitchesBegin, sizeof sa);
    std::memcpy(sb, reinterpret_cast<const char*>(b) + kSwitchesBegin, sizeof sb);
    for (size_t i = 0; i < kSwitchCount; i++)
        if (sa[i] != sb[i]) return 1;
    double ra[kRealCount], rb[kRealCount];
    std::memcpy(ra, reinterpret_cast<const char*>(a) + kRealsBegin, sizeof ra);
    std::memcpy(rb, reinterpret_cast<const char*>(b) + kRealsBegin, sizeof rb);
    // The reals go through NAD_Reals_Differ instead of !=, which leaves that function to decide
    // what counts as a difference; the switches above must match exactly.
    for (size_t i = 0; i < kRealCount; i++)
        if (NAD_Reals_Differ(ra[i], rb[i])) return 1;
    return 0;
}

// Returns how many switches are out of range. With nu_v_fn = 0 and hsc_class_fire = 4 the result
// is 2; with repair set they become 2 and 1, and a second call returns 0.
int Validate_NAD_EC2_Switches(NadEc2Params* record, int repair) {
    if (!record) return 0;
    NadEc2Params& r = *record;
    // These assignments happen on every call, even without repair, and are not counted. The two
    // HSC factors are kept only in variant 0.
    if (r.variant != 0) r.k_hsc = r.k_m_hsc = 1;
    r.gamma_m_fi = 1;
    // The switches that choose between two formula cases share the range 1 to 2. A new one has to
    // be entered here as well, or it goes unchecked.
    int* const formula_switches[] = {
        &r.as_min_beam_fn, &r.as_min_column_fn, &r.as_vmin_wall_fn, &r.k2_fn,
        &r.k4_fn,          &r.nu_min_fn,        &r.nu_v_fn,         &r.nu_l_min_fn,
        &r.nu_l_fn,        &r.nu_1_fn,          &r.nu_1l_fn,        &r.rho_w_min_fn,
        &r.lambda_lim_fn,  &r.as_min_column_bridge_fn, &r.nu_min_bridge_fn,
        &r.nu_1_bridge_fn};
    int count = 0;
    for (int* s : formula_switches)
        count += repair_range(s, 1, 2, 2, repair);
    count += repair_range(&r.steel_class_fire, 0, 1, 0, repair);
    count += repair_range(&r.hsc_class_fire, 1, 3, 1, repair);
    // An invalid option becomes 1, although the default fills start with 0; both lie within the
    // allowed 0 to 2.
    count += repair_range(&r.spare_option, 0, 2, 1, repair);
    return count;
}

// Changes only the number. The HSC factors tied to the variant follow at the next
// Validate_NAD_EC2_Switches, and going back to 0 does not restore their earlier values.
void Set_NAD_EC2_Variant(NadEc2Params* record, int variant) {
    if (record) record->variant = variant;
}
