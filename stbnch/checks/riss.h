// Minimum reinforcement for crack control of up to four layers of a rectangular or T-shaped
// section (old and new German codes, ÖNORM B 4700, EN 1992; limit diameters, direct calculation,
// Heft 400 and the power-law bond method). No state: one call works on its record, whose result
// arrays belong to the caller. Called by the crack-width check and the generation-21 crack kind.
// Lengths cm, areas cm², second moments cm⁴, diameters and crack widths mm, stresses N/mm².
#pragma once

#include <cstdint>

struct Material_Set;

// Methods of the minimum reinforcement.
const int RISS_NONE = 0;
const int RISS_LIMIT_DIAMETER = 1;
const int RISS_HEFT_400 = 2;
const int RISS_BOND_POWER = 3;
const int RISS_DIRECT = 4;

struct Riss_Record {
    int32_t kind;        // 5..7: four layers, layers 1 and 3 of the second steel
    int32_t layers;      // n, 1..4; below 1 only fct_out and k_out
    int32_t method;      // RISS_*
    int32_t crack_class; // old code: environment row 0..5; negative: own crack width
    int32_t k_mode;      // 0 k from the height, 1 k = 1.0, other k_user
    int32_t load_kind;   // 0 bending, 1 centric tension, above 1 nothing
    int32_t bond;        // 0 good, 1 poor
    int32_t k_height_only;
    int32_t min_fct;
    int32_t reduce_085;
    double k_user;
    double N; // kN, tension positive
    const double* bar_diameters; // n, mm; may be absent
    const double* covers;        // n, cm; may be absent
    double w_a;                  // layers 0 and 2 (bottom face A), mm
    double w_b;                  // layers 1 and 3 (top face B), mm
    double kzt;
    double d1_1, d1_0, d1_3, d1_2; // cm
    double b;
    double h;
    double A;
    double I;
    double zs;
    double h_total;
    double a_web;
    const Material_Set* norm;
    double fct_out;
    double k_out;
    double* act_out;
    double* as_out; // a negative first element is an error code
    double* kc_out;
    double* aceff_out;
    double* mcr_out;
    double* sigma_out;
};

// Every field 0 or none; returns the record.
Riss_Record* Reset_Riss_Record(Riss_Record* record);

// Concrete cover c (cm) of a face from its axis distance (cm) and bar diameter (mm): the axis
// distance less half the bar, not below 0. The crack spacing s_r,max = k3 c + ... of EN 1992-1-1
// (7.11) takes it as it is: a cover bounded at some value would give too small a spacing.
double Crack_Cover(double axisDistance, double diameter);

// Methods of the crack-width check: 0 permissible steel strain, then as above (1 limit
// diameters, 2 Heft 400, 3 power-law bond, 4 direct calculation of s_r,max).
const int CRACK_STEEL_STRAIN = 0;

// One force pair (or one restraint run) of the crack-width check of a section with two faces:
// face A the bottom, face B the top reinforcement. Lengths cm, diameters and widths mm.
struct Crack_Record {
    double N_restraint;
    double N, M;
    int32_t kind; // 0 rectangle, 1 T, 2 I, 3 circle, 5..7 rectangle
    int32_t symmetric;
    double b, h, b2, t2, b3, t3;
    double d1_a, d1_b;
    double c_a, c_b;
    const Material_Set* norm;
    int32_t method;
    int32_t min_method;
    int32_t k_mode;
    int32_t min_load_kind;
    int32_t crack_class;
    int32_t bond;
    int32_t duration; // 0 long-term, 1 short-term, 2 and above kt_user
    int32_t k_height_only;
    int32_t iterate; // 0 check, 1 raise until it holds, 2 one raising step
    int32_t min_fct, reduce_085;
    double kt_user;
    double kzt;
    double kzt0;
    double w_a, w_b;
    double As_a, As_b; // in and out; a negative As_a is an error code
    double ds_a, ds_b; // in: bar diameter (method 0: permissible strain); out: limit value
    double s_a, s_b;
    double sigma_a, sigma_b;
    double sigma_r_a, sigma_r_b;
    double w_calc_a, w_calc_b;
    double eps_diff_a, eps_diff_b;
    double srmax_a, srmax_b;
    double min_As[2], min_Act[2], min_Aceff[2], min_kc[2];
    double min_k_out, min_fct_out;
    double fct_eff;
    double Aceff_a, Aceff_b;
    double min_Mcr[2], min_sigma[2];
    double eps_2, eps_1;
};

// Every field 0 except the iteration mode 1; returns the record.
Crack_Record* Reset_Crack_Record(Crack_Record* record);

// 0 when the crack check ran (also when only the minimum reinforcement failed), 1 when it ended
// with an error code in As_a: -1 no strain state, glass fibre with limit diameters, a limit
// below 1 mm or a section that cannot be entered (a circle needs 0 < d1_a < radius); -2 the
// reinforcement reached the concrete or 999 raisings; -6 outside a limit table, or a compression
// that leaves the Eurocode's modified limit diameter none (k_c = 0). The raisings end at the
// least reinforcement that meets the criterion (iterate 1). A circle
// (kind 3, h the radius) is checked on its outer ring of 32 bars (As_a, steps of 1 cm²); As_b
// is an inner ring when t2 is positive. Its minimum reinforcement is the sum of both faces in
// face A. A failed minimum reinforcement (-1 glass fibre with limit diameters, -6 outside a
// limit table) leaves its code in min_As[0] and every other minimum value 0.
int CrackWidthCheck(Crack_Record* record);

// 1 when it ran (also with an error code in as_out[0]: -6 outside a limit-diameter table), 0
// when the limit-diameter method meets glass-fibre bars (as_out[0] = -1) or the record is
// unusable (no record, no material set, more than four layers, a result array missing).
int Calc_Riss_Mindestbewehrung(Riss_Record* record);
