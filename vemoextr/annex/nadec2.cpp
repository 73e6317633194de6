#include "vemoextr/annex/nadec2.h"

#include "vemoextr/annex/nadfile.h" // Load_NAD_Set, NadSetRecord
#include "vemoextr/annex/nadmode.h"
#include "vemoextr/annex/nadtext.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// The compared reals run from c_min_dur to r_inf, the compared switches from as_min_beam_fn to
// nu_1_bridge_fn; both ranges are plain runs of one type in the record.
constexpr size_t kRealsBegin = offsetof(NadEc2Params, c_min_dur);
constexpr size_t kRealsEnd = offsetof(NadEc2Params, r_inf) + sizeof(NadEc2Params::r_inf);
constexpr size_t kRealCount = (kRealsEnd - kRealsBegin) / sizeof(double);
static_assert((kRealsEnd - kRealsBegin) % sizeof(double) == 0);
static_assert(kRealCount == 135);
constexpr size_t kSwitchesBegin = offsetof(NadEc2Params, as_min_beam_fn);
constexpr size_t kSwitchesEnd = offsetof(NadEc2Params, nu_1_bridge_fn) + sizeof(int);
constexpr size_t kSwitchCount = (kSwitchesEnd - kSwitchesBegin) / sizeof(int);
static_assert(kSwitchCount == 19);

void set_names(NadEc2Params& r) {
    static const char* const exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                             "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char* const surface[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    static const char* const situation[4] = {
        "st\x84ndig/ver\x84nderlich", // ständig/veränderlich
        "Erm\x81"
        "dung", // Ermüdung
        "Erdbeben",
        "au\xE1"
        "ergew\x94hnlich", // außergewöhnlich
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
    r.annex_kind = 0;
    r.version = 20;
    set_names(r);
}

// The two default sets side by side: the standard set (the recommended values of EN 1992-1-1,
// EN 1992-1-2 and EN 1992-2) and the alternative set of the other design codes. A field the
// alternative set leaves unchanged is marked keep.
constexpr bool keep = true;

struct RealDefault {
    double NadEc2Params::*field;
    double standard, alternative;
    bool alternative_keeps = false;
};

const RealDefault kRealDefaults[] = {
    {&NadEc2Params::gamma_c_sls, 1, 1},
    {&NadEc2Params::gamma_s_sls, 1, 1},
    {&NadEc2Params::dc_dev, 1, 1.5},
    {&NadEc2Params::dc_dur_st, 0, 0},
    {&NadEc2Params::dc_dur_add, 0, 0},
    {&NadEc2Params::alpha_cc, 1, 0.85},
    {&NadEc2Params::alpha_ct, 1, 1},
    {&NadEc2Params::alpha_cc_pl, 0.8, 0.85},
    {&NadEc2Params::alpha_ct_pl, 0.8, 1},
    {&NadEc2Params::alpha_lcc, 0.85, 0.75},
    {&NadEc2Params::alpha_lct, 0.85, 1},
    {&NadEc2Params::gamma_ce, 1.2, 1.5},
    {&NadEc2Params::as_min_beam, 0.26, 1},
    {&NadEc2Params::as_min_column, 0.1, 0.15},
    {&NadEc2Params::as_vmin_wall, 0.002, 0.0015},
    {&NadEc2Params::as_min_beam_bound, 0.0013, 0},
    {&NadEc2Params::as_min_column_bound, 0.002, 0},
    {&NadEc2Params::k1_redistribution, 0.44, 0.64},
    {&NadEc2Params::k2_redistribution, 1.25, 0.8},
    {&NadEc2Params::k3_redistribution, 0.54, 0.72},
    {&NadEc2Params::k4_redistribution, 1.25, 0.8},
    {&NadEc2Params::k5_redistribution, 0.7, 0.7},
    {&NadEc2Params::k6_redistribution, 0.8, 0.85},
    {&NadEc2Params::spare_factor, 0.7, 0.8},
    {&NadEc2Params::c_rd_c, 0.18, 0.15},
    {&NadEc2Params::nu_min, 0.0525, 0},
    {&NadEc2Params::k1_shear, 0.15, 0.12},
    {&NadEc2Params::nu_v, 0.6, 0.75},
    {&NadEc2Params::nu_t, 0.6, 0.75},
    {&NadEc2Params::c_lrd_c, 0.15, 0.15},
    {&NadEc2Params::nu_l_min, 0.042, 0},
    {&NadEc2Params::k_l1, 0.15, 0.12},
    {&NadEc2Params::nu_l, 0.5, 0.75},
    {&NadEc2Params::nu_l_t, 0.5, 0.75},
    {&NadEc2Params::cot_theta_min, 1, 0.5773503},
    {&NadEc2Params::cot_theta_max, 2.5, 3},
    {&NadEc2Params::nu_1, 0.6, 0.75},
    {&NadEc2Params::nu_1l, 0.5, 0.75},
    {&NadEc2Params::alpha_cw, 1, 1},
    {&NadEc2Params::k_flange, 0.4, 0},
    {&NadEc2Params::rho_w_min, 0.08, 0.16},
    {&NadEc2Params::cot_theta_f_tension, 1, 1},
    {&NadEc2Params::cot_theta_f_compression, 1.2, 1.2},
    {&NadEc2Params::k_p, 1.5, 1},
    {&NadEc2Params::k3_crack, 3.4, 0},
    {&NadEc2Params::k4_crack, 0.425, 5.0 / 18.0},
    {&NadEc2Params::k1_fatigue, 0.85, 1},
    {&NadEc2Params::gamma_f_fat, 1, 1},
    {&NadEc2Params::k1_bar_spacing, 1, 1},
    {&NadEc2Params::beta_1, 0.15, 0.25},
    {&NadEc2Params::beta_2, 0.25, 0.25},
    {&NadEc2Params::theta_0_inverse, 200, 200},
    {&NadEc2Params::gamma_m_fi, 1, 1},
    {&NadEc2Params::conductivity_factor, 0.5, 0},
    {&NadEc2Params::k_hsc, 1.1, 1},
    {&NadEc2Params::k_m_hsc, 0.95, 1},
    {&NadEc2Params::lambda_lim, 10.78, 16},
    {&NadEc2Params::alpha_cc_bridge, 0.85, 0.85},
    {&NadEc2Params::alpha_ct_bridge, 1, 1},
    {&NadEc2Params::c_rd_c_bridge, 0.18, 0.15},
    {&NadEc2Params::nu_min_bridge, 0.0525, 0},
    {&NadEc2Params::k1_shear_bridge, 0.15, 0.12},
    {&NadEc2Params::cot_theta_min_bridge, 1, 0.5773503},
    {&NadEc2Params::cot_theta_max_bridge, 2.5, 3},
    {&NadEc2Params::alpha_cw_bridge, 1, 1},
    {&NadEc2Params::nu_1_bridge, 0.6, 0.75},
    {&NadEc2Params::k1_fatigue_bridge, 0.85, 1},
    {&NadEc2Params::k1_stress, 0.6, 0, keep},
    {&NadEc2Params::k2_stress, 0.45, 0, keep},
    {&NadEc2Params::k3_stress, 0.8, 0, keep},
    {&NadEc2Params::k4_stress, 1, 0, keep},
    {&NadEc2Params::k5_stress, 0.65, 0, keep},
    {&NadEc2Params::as_min_column_bridge, 0.1, 0.15},
    {&NadEc2Params::as_min_column_bound_bridge, 0.002, 0},
};

struct IntDefault {
    int NadEc2Params::*field;
    int standard, alternative;
};

const IntDefault kIntDefaults[] = {
    {&NadEc2Params::as_min_beam_fn, 2, 2},
    {&NadEc2Params::as_min_column_fn, 2, 2},
    {&NadEc2Params::as_vmin_wall_fn, 2, 2},
    {&NadEc2Params::k2_fn, 2, 1},
    {&NadEc2Params::k4_fn, 2, 1},
    {&NadEc2Params::nu_min_fn, 2, 2},
    {&NadEc2Params::nu_v_fn, 2, 2},
    {&NadEc2Params::nu_l_min_fn, 2, 2},
    {&NadEc2Params::nu_l_fn, 2, 2},
    {&NadEc2Params::nu_1_fn, 2, 2},
    {&NadEc2Params::nu_1l_fn, 2, 2},
    {&NadEc2Params::rho_w_min_fn, 2, 2},
    {&NadEc2Params::conductivity_fn, 1, 1},
    {&NadEc2Params::steel_class_fire, 0, 0},
    {&NadEc2Params::hsc_class_fire, 1, 1},
    {&NadEc2Params::lambda_lim_fn, 2, 2},
    {&NadEc2Params::as_min_column_bridge_fn, 2, 2},
    {&NadEc2Params::nu_min_bridge_fn, 2, 2},
    {&NadEc2Params::nu_1_bridge_fn, 2, 2},
};

// The array fields of both sets but the joint tables.
struct ArrayDefaults {
    double c_min_dur[12], dc_dur_gamma[12], gamma_c[4], gamma_s[4], k_slenderness[5];
};

const ArrayDefaults kStandardArrays = {
    {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5}, // Table 4.4N, S4, cm
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1.5, 1.5, 1.5, 1.2}, // Table 2.1N
    {1.15, 1.15, 1.15, 1},
    {1, 1.3, 1.5, 1.2, 0.4}, // Table 7.4N
};

const ArrayDefaults kAlternativeArrays = {
    {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4},
    {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0},
    {1.5, 1.5, 1.5, 1.3},
    {1.15, 1.15, 1.15, 1},
    {1, 0.8, 0.6, 0.7, 2.4},
};

// Roughness c, friction mu and reduction nu per surface category of joints.
struct JointDefaults {
    double c[4], mu[4], nu[4];
};

const JointDefaults kStandardJoints = {
    {0.5, 0.4, 0.2, 0.05}, {0.9, 0.7, 0.6, 0.5}, {0.6, 0.6, 0.6, 0.6}};
// The alternative set's joint tables follow the library mode: [0] any mode but 1, [1] mode 1.
const JointDefaults kAlternativeJoints[2] = {
    {{0.5, 0.4, 0.2, 0}, {0.9, 0.7, 0.6, 0.5}, {0.7, 0.5, 0.2, 0}},
    {{2.4, 2, 1.4, 0}, {1, 0.7, 0.6, 0.5}, {0.75, 0.75, 0.75, 0.75}},
};

template <size_t N> void copy_array(double (&to)[N], const double (&from)[N]) {
    std::copy(from, from + N, to);
}

void fill_set(NadEc2Params& r, bool alternative) {
    fill_common(r);
    for (const RealDefault& d : kRealDefaults)
        if (!(alternative && d.alternative_keeps))
            r.*d.field = alternative ? d.alternative : d.standard;
    for (const IntDefault& d : kIntDefaults)
        r.*d.field = alternative ? d.alternative : d.standard;
    const ArrayDefaults& a = alternative ? kAlternativeArrays : kStandardArrays;
    const JointDefaults& j =
        alternative ? kAlternativeJoints[Get_NAD_Mode() == 1 ? 1 : 0] : kStandardJoints;
    copy_array(r.c_min_dur, a.c_min_dur);
    copy_array(r.dc_dur_gamma, a.dc_dur_gamma);
    copy_array(r.gamma_c, a.gamma_c);
    copy_array(r.gamma_s, a.gamma_s);
    copy_array(r.gamma_c_bridge, a.gamma_c); // the bridges share the building factors
    copy_array(r.gamma_s_bridge, a.gamma_s);
    copy_array(r.c_joint, j.c);
    copy_array(r.mu_joint, j.mu);
    copy_array(r.nu_joint, j.nu);
    copy_array(r.k_slenderness, a.k_slenderness);
    if (!alternative) { // 5.10.9(1)P; the alternative set keeps them
        r.r_sup[0] = 1.05;
        r.r_sup[1] = 1.1;
        r.r_inf[0] = 0.95;
        r.r_inf[1] = 0.9;
    }
}

void fill_standard(NadEc2Params& r) {
    fill_set(r, false);
}

// The private set behind NAD_EC2_Init_Defaults.
std::unique_ptr<NadSetRecord> deutschland;

int repair_range(int* field, int low, int high, int repair_value, int repair) {
    if (*field >= low && *field <= high) return 0;
    if (repair) *field = repair_value;
    return 1;
}

} // namespace

void NAD_EC2_Standard_Defaults(NadEc2Params* record) {
    if (record) fill_standard(*record);
}

int NAD_EC2_Defaults(int design_code, NadEc2Params* record) {
    if (!record) return 0;
    if (design_code == 4 || design_code == 21)
        fill_standard(*record);
    else
        fill_set(*record, true);
    return 1;
}

// A set that cannot be loaded whole does not serve as the defaults: the standard set does.
void NAD_EC2_Init_Defaults(NadEc2Params* record) {
    if (!record) return;
    if (!deutschland) {
        deutschland = std::make_unique<NadSetRecord>();
        fill_standard(deutschland->ec2);
        if (!Load_NAD_Set(0, "Deutschland", deutschland.get()))
            fill_standard(deutschland->ec2);
        else
            deutschland->ec2.annex_kind = 1;
    }
    Copy_NAD_EC2(record, &deutschland->ec2);
}

void Copy_NAD_EC2(NadEc2Params* target, const NadEc2Params* source) {
    if (!target || !source || target == source) return;
    int version = target->version;
    double spare_1 = target->spare_real_1, spare_2 = target->spare_real_2;
    *target = *source;
    target->version = version;
    target->spare_real_1 = spare_1;
    target->spare_real_2 = spare_2;
}

int NAD_EC2_Differs(const NadEc2Params* a, const NadEc2Params* b) {
    if (!a || !b) return 1;
    if (a->version < 1 || b->version < 1) return 0;
    if (a->variant != b->variant || a->spare_option != b->spare_option) return 1;
    int sa[kSwitchCount], sb[kSwitchCount];
    std::memcpy(sa, reinterpret_cast<const char*>(a) + kSwitchesBegin, sizeof sa);
    std::memcpy(sb, reinterpret_cast<const char*>(b) + kSwitchesBegin, sizeof sb);
    for (size_t i = 0; i < kSwitchCount; i++)
        if (sa[i] != sb[i]) return 1;
    double ra[kRealCount], rb[kRealCount];
    std::memcpy(ra, reinterpret_cast<const char*>(a) + kRealsBegin, sizeof ra);
    std::memcpy(rb, reinterpret_cast<const char*>(b) + kRealsBegin, sizeof rb);
    for (size_t i = 0; i < kRealCount; i++)
        if (NAD_Reals_Differ(ra[i], rb[i])) return 1;
    return 0;
}

int Validate_NAD_EC2_Switches(NadEc2Params* record, int repair) {
    if (!record) return 0;
    NadEc2Params& r = *record;
    if (r.variant != 0) r.k_hsc = r.k_m_hsc = 1;
    r.gamma_m_fi = 1;
    int* const formula_switches[] = {&r.as_min_beam_fn,
                                     &r.as_min_column_fn,
                                     &r.as_vmin_wall_fn,
                                     &r.k2_fn,
                                     &r.k4_fn,
                                     &r.nu_min_fn,
                                     &r.nu_v_fn,
                                     &r.nu_l_min_fn,
                                     &r.nu_l_fn,
                                     &r.nu_1_fn,
                                     &r.nu_1l_fn,
                                     &r.rho_w_min_fn,
                                     &r.lambda_lim_fn,
                                     &r.as_min_column_bridge_fn,
                                     &r.nu_min_bridge_fn,
                                     &r.nu_1_bridge_fn};
    int count = 0;
    for (int* s : formula_switches)
        count += repair_range(s, 1, 2, 2, repair);
    count += repair_range(&r.steel_class_fire, 0, 1, 0, repair);
    count += repair_range(&r.hsc_class_fire, 1, 3, 1, repair);
    count += repair_range(&r.spare_option, 0, 2, 1, repair);
    return count;
}

void Set_NAD_EC2_Variant(NadEc2Params* record, int variant) {
    if (record) record->variant = variant;
}
