// Design check of timber members to DIN 1052-2008 and EN 1995-1-1 with the fire part
// EN 1995-1-2: residual section, design strengths, stresses and the utilisations of the
// interaction conditions (tension or compression with biaxial bending, buckling, lateral
// torsional buckling, shear with torsion). No state. Called by the timber design texts.
#pragma once

#include "vemoextr/members/timberred.h"

#include <cstdint>

constexpr int32_t TIMBER_BUCKLING_Y = 0x1;
constexpr int32_t TIMBER_BUCKLING_Z = 0x2;
constexpr int32_t TIMBER_LATERAL = 0x4;
constexpr int32_t TIMBER_AXIAL_BENDING = 0x400;   // the axial stress also referred to the bending strengths
constexpr int32_t TIMBER_FIRE = 0x800;
constexpr int32_t TIMBER_NOT_BIAXIAL = 0x2000000;
constexpr int32_t TIMBER_EN1995 = 0x4000000;

// Input of one check; Timber_Design_Defaults gives the defaults.
struct Timber_Design_Record {
    int32_t flags;
    int32_t notchSide;
    int32_t exposure;      // -1 none
    int32_t method;        // 1 reduced properties, 2 reduced cross-section
    int32_t timberKind;    // for k_fi
    double gammaM, kmod, km;
    double khy, khz, kht, kcr1, kcr2, kshape;
    double fmyk, fmzk, ft0k, fc0k, fvk;   // MN/m²
    double notchDepth, depth;             // cm
    double kcy, kcz, kcrity, kcritz;
    const double* given;   // up to ten section values replacing the computed ones
    int32_t givenCount;
    int32_t givenMask;     // bit k: value k
    double top, left, bottom, right;      // charring depths of exposure kind 1000, cm
};

struct Timber_Check_Result {
    int32_t code;
    double fmyd, fmzd, ft0d, fc0d, fvd, ftord;
    double sN;
    double sm[4];          // -z, +z fibre of M1; +y, -y fibre of M2
    double smin, smax;
    double ttor, tv;
    double Uc, Ut, Uv, U;
};

extern "C" {
void Timber_Design_Defaults(Timber_Design_Record* d);
// forces: N (tension positive), V1, V2 kN, T, M1, M2 kNm; dims: the 13 section dimensions of
// the shape (cm). 1 when checked, 0 without a result.
int Timber_Member_Check(const double* forces, const Timber_Design_Record* d, const Timber_Fire_Record* fire,
                        int32_t sectionType, const float* dims, Timber_Check_Result* out);
int Timber_Member_Check_Cold(const double* forces, const Timber_Design_Record* d, int32_t sectionType,
                             const float* dims, Timber_Check_Result* out);
}
