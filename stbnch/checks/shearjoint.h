// Construction-joint and web-flange connection checks of the shear design: the shear transfer
// across a joint between old and new concrete, and the shear connection of the flanges of T-
// and I-sections. They run inside ShearTorsionDesign after the shear reinforcement and its
// minimum, on the quantities the design has fixed (ShearDesignState). No state of their own.
// Internal units: mm, N, N/mm².
#pragma once

#include <cstdint>

struct ShearSectionRecord;
struct NadEc2Params;

// Code variant of a design: old DIN 1045, DIN 1045-1 rules (also DIN-Fb 102), ÖNORM, EN.
enum ShearRules : int32_t {
    SHEAR_RULES_OLD = 0,
    SHEAR_RULES_DIN = 1,
    SHEAR_RULES_AUSTRIAN = 3,
    SHEAR_RULES_EN = 4,
};

// What the shear design hands to the joint and flange checks (and keeps between its steps).
struct ShearDesignState {
    ShearRules rules;
    bool newerCode, bridge, austrian, en1, en2;
    bool germanAnnex; // annex kind non-zero
    int nadMode;      // the national-annex library's mode word
    const NadEc2Params* annex;
    double fck, fctm, fcd, eta1, eta, gamma_c, gamma_s;
    double f_ctd, tau_Rd;
    double fyk, fyd;
    double cotMin, cotMax;
    double level1, level2, cap;
    double alpha, sinA, cosA, cotA; // inclination of the shear reinforcement
    double cot, F;                  // strut angle and strut factor
    double nu_s;                    // strut efficiency
    double b_eff, d, h, z;          // mm
    bool zLimitedByCover;
    bool tension, compressed; // member in tension / fully compressed
    double V, V_s, V_red;     // N
    double V_Rdmax;           // N
};

// Joint check (record->joint_check set). Adds its status bits to *status.
void Shear_Joint_Check(ShearSectionRecord* record, const ShearDesignState& s, int32_t* status);

// Flange-connection check of kinds 1 and 2 with a flange segment. Adds its status bits.
void Shear_Flange_Check(ShearSectionRecord* record, const ShearDesignState& s, int32_t* status);

// The cube strength (N/mm²) of a concrete class for the Austrian joint rule; lightweight
// classes by their own table, a free concrete (index 30 and above) from its fck.
double Shear_Cube_Strength(int classIndex, int lightweight, double fck);
