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

// 1 when it ran (also with an error code in as_out[0]: -6 outside a limit-diameter table), 0
// when the limit-diameter method meets glass-fibre bars (as_out[0] = -1) or the record is
// unusable (no record, no material set, more than four layers, a result array missing).
int Calc_Riss_Mindestbewehrung(Riss_Record* record);
