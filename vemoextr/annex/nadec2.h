// EN 1992 part of a national-annex set: the nationally determined parameters of EN 1992-1-1,
// EN 1992-1-2 and EN 1992-2 with the standard and the alternative default set, the one-time
// default taken from the installed set "Deutschland", copy, comparison and the validation of
// the value-plus-switch fields. State: the private "Deutschland" set, loaded at the first call
// of NAD_EC2_Init_Defaults. Called by the set-file reader, the activation and the design.
#pragma once

// Lengths in cm; a switch (_fn) of 1 means the value is the parameter itself, 2 that the value
// is the factor of the standard's formula. Plain data: copied by assignment.
struct NadEc2Params {
    int variant; // 0 buildings (EN 1992-1-1), otherwise concrete bridges (EN 1992-2)
    int version; // format version of the #EC2 block; 20 after any default fill
    char exposure_name[12][5];
    char surface_name[4][11];
    char situation_name[4][21];
    double c_min_dur[12];    // minimum cover for durability per exposure class
    double dc_dur_gamma[12]; // additive safety element per exposure class
    double gamma_c[4];       // per design situation: persistent, fatigue, earthquake, accidental
    double gamma_s[4];
    double gamma_c_sls;
    double gamma_s_sls;
    double dc_dev;
    double dc_dur_st;
    double dc_dur_add;
    double alpha_cc;
    double alpha_ct;
    double alpha_cc_pl;
    double alpha_ct_pl;
    double alpha_lcc;
    double alpha_lct;
    double gamma_ce;
    double as_min_beam;   // cm², or x of x fctm/fyk bt d
    double as_min_column; // cm², or x of x NEd/fyd
    double as_vmin_wall;  // cm², or x of x Ac
    double as_min_beam_bound;
    double as_min_column_bound;
    double k1_redistribution;
    double k2_redistribution; // value, or x of x (0.6 + 0.0014/eps_cu2)
    double k3_redistribution;
    double k4_redistribution; // value, or x of x (0.6 + 0.0014/eps_cu2)
    double k5_redistribution;
    double k6_redistribution;
    double spare_factor;
    double c_rd_c; // C_Rd,c = value / gamma_c
    double nu_min; // value, or x of x/gamma_c k^1.5 fck^0.5
    double k1_shear;
    double nu_v; // value, or x of x (1 - fck/250)
    double nu_t; // follows the switch of nu_v
    double c_lrd_c;
    double nu_l_min;
    double k_l1;
    double nu_l;
    double nu_l_t; // follows the switch of nu_l
    double cot_theta_min;
    double cot_theta_max;
    double nu_1;
    double nu_1l;
    double alpha_cw;
    double k_flange;
    double c_joint[4]; // per surface category: indented, rough, smooth, very smooth
    double mu_joint[4];
    double nu_joint[4];
    double rho_w_min; // value, or x of x fck^0.5/fyk
    double cot_theta_f_tension;
    double cot_theta_f_compression;
    double k_p;
    double k3_crack;
    double k4_crack;
    double k1_fatigue;
    double gamma_f_fat;
    double k_slenderness[5]; // simply supported, end span, interior span, flat slab, cantilever
    double k1_bar_spacing;
    double beta_1;
    double beta_2;
    double theta_0_inverse;
    double gamma_m_fi;
    double conductivity_factor;
    double k_hsc;
    double k_m_hsc;
    double lambda_lim; // value, or x of x/sqrt(n)
    double gamma_c_bridge[4];
    double gamma_s_bridge[4];
    double alpha_cc_bridge;
    double alpha_ct_bridge;
    double c_rd_c_bridge;
    double nu_min_bridge;
    double k1_shear_bridge;
    double cot_theta_min_bridge;
    double cot_theta_max_bridge;
    double alpha_cw_bridge;
    double nu_1_bridge;
    double k1_fatigue_bridge;
    double k1_stress;
    double k2_stress;
    double k3_stress;
    double k4_stress;
    double k5_stress;
    double as_min_column_bridge;
    double as_min_column_bound_bridge;
    double r_sup[2]; // pre-tensioning or unbonded tendons, post-tensioning with bond
    double r_inf[2];
    int as_min_beam_fn;
    int as_min_column_fn;
    int as_vmin_wall_fn;
    int k2_fn;
    int k4_fn;
    int nu_min_fn;
    int nu_v_fn;
    int nu_l_min_fn;
    int nu_l_fn;
    int nu_1_fn;
    int nu_1l_fn;
    int rho_w_min_fn;
    int conductivity_fn;  // 1 the limit value of the design options, 2 the formula
    int steel_class_fire; // 0 class N, 1 class X
    int hsc_class_fire;   // 1, 2 or 3
    int lambda_lim_fn;
    int as_min_column_bridge_fn;
    int nu_min_bridge_fn;
    int nu_1_bridge_fn;
    double spare_real_1;
    double spare_real_2;
    int spare_option; // 0, 1 or 2
    // Kind of the annex: 0 the recommended values of the Eurocode, non-zero the German annex with
    // its own rules (read by the shear design). Not stored in the #EC2 block; 0 after every
    // default fill, 1 for a loaded set of the type of "Deutschland" (18) and for the installed
    // set "Deutschland".
    int annex_kind;
};

void NAD_EC2_Standard_Defaults(NadEc2Params* record);

// Design code 4 (EN 1992-1-1) and 21 (EN 1992-2) take the standard set, every other code the
// alternative set, whose joint tables follow the library mode. 0 for no record, else 1.
int NAD_EC2_Defaults(int design_code, NadEc2Params* record);

// The parameters of the installed set "Deutschland", read once per process (the standard set
// when it cannot be loaded).
void NAD_EC2_Init_Defaults(NadEc2Params* record);

// Everything but version and the two spare reals; nothing unless both are given.
void Copy_NAD_EC2(NadEc2Params* target, const NadEc2Params* source);

// 1 when they differ (a real by more than 0.0001), 0 when equal or either version is below 1;
// 1 for a missing record. Names, version and the spare reals are not compared.
int NAD_EC2_Differs(const NadEc2Params* a, const NadEc2Params* b);

// Sets gamma_m_fi to 1 (and k_hsc, k_m_hsc to 1 for bridges); counts the switches and classes
// outside their ranges and, with repair, replaces them. 0 for no record.
int Validate_NAD_EC2_Switches(NadEc2Params* record, int repair);

void Set_NAD_EC2_Variant(NadEc2Params* record, int variant);
