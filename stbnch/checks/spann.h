// Stress check of a simple reinforced section (rectangle, T, I, circle with two layers): the
// steel stresses of both layers under a first force state and the concrete compressive stress
// under a second, against their limits; in design mode the areas are raised until both hold.
// No state; one solver context per call. Called by the generation-15 stress kind per point.
// Lengths cm, areas cm², forces kN, moments kNm, stresses MN/m², strains per mille.
#pragma once

#include <cstdint>

struct Material_Set;

struct StressCheckRecord {
    double N_1, M_1; // state of the steel check
    double N_2, M_2; // state of the concrete check
    int32_t kind;    // 0 rectangle, 1 T, 2 I, 3 circle (ring), 5..7 rectangle
    int32_t symmetric;
    int32_t uncracked;  // 1: state I, concrete linear in tension
    int32_t layer_mode; // state I: 2 bonded bars, 1 ducts without bond, other: bars left out
    int32_t design;     // 0 check, 1 raise, 2 one raising step
    double bw, h, b_top, t_top, b_bot, t_bot; // circle: h radius, t_top inner radius
    double d1_top, d1_bot;
    const Material_Set* design_section;
    double sig_s1_lim, sig_s2_lim; // bottom and top layer
    double sig_c_lim;
    double A_s1, A_s2; // bottom, top; -1 on failure
    double sig_s1, sig_s2;
    double sig_c_min, sig_c_max;
    double eps_bot_1, eps_top_1;
    double eps_bot_2, eps_top_2;
};

StressCheckRecord* Reset_Stress_Record(StressCheckRecord* record);

// 0 done (areas and stresses set), 1 failure (A_s1 = A_s2 = -1, stresses 0).
int StressCheck(StressCheckRecord* record);
