// Allowable-stress check of timber members to DIN 1052 (1988): the allowable stresses by
// timber type and moisture state, the stress check of one design point with the shear-torsion
// interaction and its detail text, the corner stresses and the design header of the member
// list. No state. Called by the member check type's printers and the timber report.
#pragma once

#include "vemoextr/members/timbertext.h"

#include <cstdint>

constexpr int32_t TIMBER_NO_NORMAL = 0x1;
constexpr int32_t TIMBER_NO_SHEAR = 0x2;
constexpr int32_t TIMBER_NO_TORSION = 0x4;
constexpr int32_t TIMBER_NO_OMEGA = 0x8;
constexpr int32_t TIMBER_NORMAL_ALONE = 0x100000;

// MN/m²; the outputs of one check.
struct Timber_Stress_Result {
    double smax, smin;   // uniaxial: the -z fibre, then the +z fibre
    double tauQ, sD, sZ, tauT, U;
};

extern "C" {
// "NH S7" ... "frei"; "?????" for another index.
const char* Timber_Type_Name(int32_t type);
// "trocken", "allseitig bewittert", "dauernd durchfeuchtet"; "?????" for another.
const char* Timber_Moisture_Name(int32_t state);
// out: zul sigma_D, zul sigma_Z, zul sigma_B, zul tau_Q, zul tau_T, m. 1 for the types 0 to 14.
int Timber_Allowable_Stresses(int32_t type, int32_t moisture, double* out);
// U of UT/U + (UQ/U)^m = 1.
double Timber_Shear_Torsion_Interaction(double UT, double UQ, double m);
// forces: N, V1, V2 kN, T, M1, M2 kNm; K the factor of the allowable stresses. The result word;
// the detail text into the detail list when it is open.
int32_t Timber_Stress_Check(const double* forces, const Timber_Member* member, const Timber_Options* options, double K,
                            Timber_Stress_Result* out, int biaxial, int32_t flags);
// Timber_Stress_Check without the omega method.
int32_t Timber_Check_Forward(const double* forces, const Timber_Member* member, const Timber_Options* options,
                             double K, Timber_Stress_Result* out, int biaxial);
// 1 for a rectangle (the four corners), else 0 with zeros.
int Timber_Corner_Stresses(double N, double M1, double M2, const Timber_Member* member, const Timber_Options* options,
                           double* corners);
// Header of the design in the member list (nothing for a design to the newer codes).
int Timber_Design_Text_Of(const Timber_Member* member, const Timber_Options* options, double gammaM, int torsion,
                          int32_t suppress);
int Timber_Design_Text(int point, const double* gammaM, int torsion);
int Timber_Design_Text_Options(int point, const double* gammaM, int torsion, int32_t suppress);
}
