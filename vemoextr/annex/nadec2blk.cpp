#include "vemoextr/annex/nadec2blk.h"

#include "vemoextr/annex/nadtext.h"

#include <string>
#include <vector>

namespace {

// One number of a line: an int or a real field of the record.
struct Item {
    int* i;
    double* d;
};

constexpr int kLines = 30;
constexpr int kVersionLine = 8;
// The table in last_line has entries for versions 0 to 19. Raising this number needs an entry for
// each version that then lies below it, or the index runs past the table.
constexpr int kWrittenVersion = 20;

Item I(int& v) {
    return {&v, nullptr};
}
Item R(double& v) {
    return {nullptr, &v};
}

void add_reals(std::vector<Item>& line, double* values, int count) {
    for (int k = 0; k < count; k++)
        line.push_back(R(values[k]));
}

// Reals of two per-situation arrays, pair by pair.
void add_pairs(std::vector<Item>& line, double* a, double* b, int count) {
    for (int k = 0; k < count; k++) {
        line.push_back(R(a[k]));
        line.push_back(R(b[k]));
    }
}

// The fields of lines 1 to 30 (index 0 unused; line 8, the version, has none).
struct Layout {
    std::vector<Item> line[kLines + 1];

    explicit Layout(NadEc2Params& r) {
        line[1] = {I(r.k2_fn),        I(r.k4_fn),       I(r.as_min_beam_fn), I(r.nu_min_fn),
                   I(r.nu_v_fn),      I(r.nu_l_min_fn), I(r.nu_l_fn),        I(r.nu_1_fn),
                   I(r.rho_w_min_fn), R(r.dc_dev),      R(r.dc_dur_st),      R(r.dc_dur_add),
                   R(r.gamma_f_fat),  R(r.alpha_ct)};
        line[2] = {R(r.as_min_beam),         R(r.rho_w_min),
                   R(r.cot_theta_f_tension), R(r.cot_theta_f_compression),
                   R(r.k1_redistribution),   R(r.k2_redistribution),
                   R(r.k3_redistribution),   R(r.k4_redistribution)};
        line[3] = {R(r.k5_redistribution),
                   R(r.k6_redistribution),
                   R(r.nu_t),
                   R(r.c_rd_c),
                   R(r.nu_min),
                   R(r.k1_shear),
                   R(r.nu_v),
                   R(r.c_lrd_c),
                   R(r.nu_l_min),
                   R(r.k_l1)};
        line[4] = {R(r.nu_l),     R(r.cot_theta_min), R(r.cot_theta_max), R(r.spare_real_2),
                   R(r.nu_1),     R(r.alpha_cw),      R(r.k_flange),      R(r.k1_fatigue),
                   R(r.k3_crack), R(r.k4_crack)};
        add_pairs(line[5], r.c_joint, r.mu_joint, 4);
        add_reals(line[6], r.c_min_dur, 12);
        add_reals(line[7], r.dc_dur_gamma, 12);
        line[9] = {I(r.nu_1l_fn), R(r.nu_1l), R(r.spare_real_1)};
        line[10] = {I(r.as_min_column_fn), R(r.as_min_column), I(r.as_vmin_wall_fn),
                    R(r.as_vmin_wall)};
        line[11] = {I(r.conductivity_fn), R(r.conductivity_factor), I(r.steel_class_fire)};
        add_reals(line[12], r.k_slenderness, 5);
        line[13] = {R(r.alpha_cc), R(r.alpha_cc_pl), R(r.alpha_ct_pl)};
        line[14] = {R(r.k_p)};
        line[15] = {
            R(r.beta_1),      R(r.nu_l_t),      R(r.k1_bar_spacing),      R(r.beta_2),
            R(r.gamma_c_sls), R(r.gamma_s_sls), R(r.as_min_column_bound), R(r.as_min_beam_bound)};
        add_pairs(line[16], r.gamma_c, r.gamma_s, 4);
        // Blocks before version 7 end ahead of this line, so their variant is the one of the
        // standard set when complete_older asks for it.
        line[17] = {I(r.spare_option), I(r.variant)};
        add_reals(line[18], r.nu_joint, 4);
        line[19] = {R(r.alpha_lcc), R(r.alpha_lct)};
        line[20] = {I(r.hsc_class_fire), R(r.k_hsc)};
        line[21] = {R(r.gamma_ce)};
        line[22] = {R(r.k_m_hsc)};
        line[23] = {I(r.lambda_lim_fn), R(r.lambda_lim)};
        line[24] = {R(r.spare_factor)};
        line[25] = {
            R(r.alpha_cc_bridge),      R(r.alpha_ct_bridge),      R(r.c_rd_c_bridge),
            R(r.nu_min_bridge),        R(r.k1_shear_bridge),      R(r.cot_theta_min_bridge),
            R(r.cot_theta_max_bridge), R(r.alpha_cw_bridge),      R(r.nu_1_bridge),
            R(r.k1_fatigue_bridge),    R(r.as_min_column_bridge), R(r.as_min_column_bound_bridge)};
        line[26] = {I(r.as_min_column_bridge_fn), I(r.nu_min_bridge_fn), I(r.nu_1_bridge_fn)};
        line[27] = {R(r.k1_stress), R(r.k2_stress), R(r.k3_stress), R(r.k4_stress), R(r.k5_stress)};
        add_pairs(line[28], r.gamma_c_bridge, r.gamma_s_bridge, 4);
        line[29] = {R(r.r_sup[0]), R(r.r_inf[0]), R(r.r_sup[1]), R(r.r_inf[1])};
        line[30] = {R(r.theta_0_inverse), R(r.gamma_m_fi)};
    }
};

// Last line a block of version v holds; versions 18 and 19 add theta_0_inverse behind line 29.
int last_line(int v) {
    static const int last[] = {8,  9,  10, 11, 12, 13, 14, 19, 20, 21,
                               22, 23, 24, 24, 24, 26, 27, 29, 29, 29};
    return v >= kWrittenVersion ? kLines : last[v];
}

bool read_item(FILE* file, const Item& item) {
    return item.i ? NAD_Read_Int(file, item.i) != 0 : NAD_Read_Real(file, item.d) != 0;
}

// Words in the places of the spare reals and the serviceability factors of version 12.
bool is_version_12_text(int line, size_t k) {
    // Counted from 0, these are spare_real_1, gamma_c_sls and gamma_s_sls. The words are dropped:
    // the spare keeps its default, and complete_older sets both factors to 1.
    return (line == 9 && k == 2) || (line == 15 && (k == 4 || k == 5));
}

// Reads the body into r, which holds the standard set; false when it ends or breaks early.
bool read_body(FILE* file, NadEc2Params& r, int& v) {
    Layout layout(r);
    std::string kept_token;
    for (int n = 1; n < kVersionLine; n++)
        for (size_t k = 0; k < layout.line[n].size(); k++) {
            // This item is spare_real_2. Whether it is a number depends on the version, which
            // comes four lines later, so the token is kept as text until v is known.
            if (n == 4 && k == 3) {
                if (!NAD_Read_Word(file, kept_token)) return false;
            } else if (!read_item(file, layout.line[n][k])) {
                return false;
            }
        }
    // A negative version must stop here because last_line uses v as an index.
    if (!NAD_Read_Int(file, &v) || v < 0) return false;
    if (v != 12 && !NAD_Word_To_Real(kept_token, &r.spare_real_2)) return false;
    std::string word;
    for (int n = kVersionLine + 1; n <= last_line(v); n++) {
        for (size_t k = 0; k < layout.line[n].size(); k++) {
            if (v == 12 && is_version_12_text(n, k)) {
                if (!NAD_Read_Word(file, word)) return false;
            } else if (!read_item(file, layout.line[n][k])) {
                return false;
            }
        }
        if (v == 19 && n == 11 && !NAD_Read_Real(file, &r.gamma_m_fi)) return false;
    }
    if ((v == 18 || v == 19) && !NAD_Read_Real(file, &r.theta_0_inverse)) return false;
    return true;
}

void set4(double* to, double a, double b, double c, double d) {
    to[0] = a;
    to[1] = b;
    to[2] = c;
    to[3] = d;
}

// Completes what blocks of older versions do not hold.
void complete_older(NadEc2Params& r, int v) {
    if (v <= 6) {
        r.nu_min *= 1.5;
        r.nu_t = r.nu_v;
        r.nu_l_t = r.nu_l;
    }
    if (v <= 13) r.gamma_c_sls = r.gamma_s_sls = 1;
    if (v <= 16 && r.variant == 0) {
        set4(r.gamma_c_bridge, 1.5, 1.5, 1.5, 1.2);
        set4(r.gamma_s_bridge, 1.15, 1.15, 1.15, 1);
        r.r_sup[0] = r.r_sup[1] = r.r_inf[0] = r.r_inf[1] = 1;
    }
    if (v <= 14 && r.variant != 0) {
        r.alpha_cc_bridge = 0.85;
        r.alpha_ct_bridge = 1;
        r.c_rd_c_bridge = 0.15;
        r.nu_min_bridge = 0.0525;
        r.k1_shear_bridge = 0.12;
        r.cot_theta_min_bridge = 1;
        r.cot_theta_max_bridge = 1.75;
        r.alpha_cw_bridge = 1;
        r.nu_1_bridge = 0.75;
        r.k1_fatigue_bridge = 1;
        r.as_min_column_bridge = 0.15;
        r.as_min_column_bound_bridge = 0.003;
        r.as_min_column_bridge_fn = 2;
        r.nu_min_bridge_fn = 2;
        r.nu_1_bridge_fn = 1;
    }
    if (v <= 15 && r.variant != 0) {
        r.k1_stress = 0.6;
        r.k2_stress = 0.45;
        r.k3_stress = 0.8;
        r.k4_stress = 1;
        r.k5_stress = 0.65;
    }
    if (v <= 16 && r.variant != 0) {
        set4(r.gamma_c_bridge, 1.5, 1.5, 1.5, 1.3);
        set4(r.gamma_s_bridge, 1.15, 1.15, 1.15, 1);
        r.r_sup[0] = 1.05;
        r.r_sup[1] = 1.1;
        r.r_inf[0] = 0.95;
        r.r_inf[1] = 0.9;
    }
}

} // namespace

void Write_EC2_Block(FILE* file, const NadEc2Params* record) {
    if (!file || !record) return;
    // The layout needs a record it may write to, so its items point into a copy of the const one.
    NadEc2Params copy = *record;
    Layout layout(copy);
    for (int n = 1; n <= kLines; n++) {
        if (n == kVersionLine) {
            std::fprintf(file, " %d\n", kWrittenVersion);
            continue;
        }
        const std::vector<Item>& line = layout.line[n];
        for (size_t k = 0; k < line.size(); k++) {
            // The stress factors of the bridges stand two blanks apart.
            const char* gap = n == 27 && k >= 1 && k <= 3 ? "  " : " ";
            // Reals go out with six decimals, 0.0525 as 0.052500, and finer digits are lost.
            if (line[k].i)
                std::fprintf(file, "%s%d", gap, *line[k].i);
            else
                std::fprintf(file, "%s%lf", gap, *line[k].d);
        }
        std::fputc('\n', file);
    }
}

// The body is read into a record of its own, so that a failed read never leaves a mix of
// file values and defaults that looks like a whole set.
int Read_EC2_Block(FILE* file, NadEc2Params* record) {
    if (!file || !record) return 0;
    NadEc2Params r;
    // Fields without an item in the layout keep what this call gives them.
    NAD_EC2_Standard_Defaults(&r);
    int v = 0;
    if (!read_body(file, r, v)) {
        NAD_EC2_Standard_Defaults(record);
        return -1;
    }
    complete_older(r, v);
    // The block's own number is kept, not 20, although the values have been completed.
    r.version = v;
    *record = r;
    // The check runs after the copy, so a count above 0 does not take the values back.
    return Validate_NAD_EC2_Switches(record, 0);
}
