// Fatigue check of a simple reinforced section (rectangle, T, I, circle) over a set of force
// states: stress ranges of the two longitudinal layers, the concrete compressive stresses, and
// for shear the stirrup stress range, the strut or, without stirrups, the shear force against
// V_Rd,c; in design mode the areas are raised until the ranges hold. No state; one solver
// context per call. Called by the generation-15 fatigue kind.
// Lengths cm, areas cm² (stirrups cm²/m), forces kN, moments kNm, stresses MN/m².
#pragma once

#include <cstdint>

struct Material_Set;

struct FatigueRecord {
    int32_t n;
    const double* N;
    const double* M;
    const double* V; // may be absent
    int32_t kind;    // 0 rectangle, 1 T, 2 I, 3 circle, 4 not supported, 5..7 rectangles
    int32_t symmetric;
    double bw, h, b_top, t_top, b_bot, t_bot;
    double d1_top, d1_bot;
    const Material_Set* design_section;
    double dsig_s_lim;
    double f_cd_fat;
    double dsig_sw_lim;
    double alpha;
    double cot_limit; // upper limit of cot theta of the shear part; 0 = the code's limit
    int32_t din_rules;
    int32_t check_steel, check_concrete, design, check_shear;
    int32_t member_type, stirrup_grade, theta_user, theta_fixed;
    double A_s1, A_s2; // -1 failure, -2 no design found
    double a_sw;       // -1 failure
    double s1_max, s2_max, s1_min, s2_min;
    double s1_max0, s2_max0, s1_min0, s2_min0;
    double c_gov_lo, c_gov_hi;
    double c_lo, c_hi;
    double c_ratio, c_value, c_limit;
    double sw_max, sw_min;
    double v_lo, v_hi, r_lo, r_hi;
    double v_ratio, v_value, v_limit;
};

FatigueRecord* Reset_Fatigue_Record(FatigueRecord* record);

// true when the check failed (A_s1 or a_sw below -0.1). mode is the design mode of the shear
// design (0: shear zones, only the longitudinal steel is checked).
bool FatigueCheck(int mode, FatigueRecord* record);

// Concrete under compression between s_lo and s_hi (magnitudes, s_lo <= s_hi): EN rule
// s_hi/f + 3/7 sqrt(1 - s_lo/s_hi) against 1, or the DIN rule s_hi/f against
// 0.5 + 0.45 s_lo/f, that limit at most 0.9 (0.8 for fck from 55). Returns the ratio.
double Fatigue_Concrete_Ratio(int dinRules, double s_lo, double s_hi, double f_cd_fat, double fck,
                              double* value, double* limit);

// Shear without stirrups: the two extreme shear forces with their V_Rd,c. Returns the ratio,
// -1 when the limit cannot be reached; 0 with value and limit 0 when nothing alternates.
double Fatigue_Shear_Without_Links(double V_a, double Vrdc_a, double V_b, double Vrdc_b,
                                   double fck, double* value, double* limit);

// Lever factor of the stirrup force: (cot theta + cot alpha) sin alpha z (angles in degrees).
double Fatigue_Truss_Factor(double theta, double alpha, double z);
