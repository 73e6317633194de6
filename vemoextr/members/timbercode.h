// Design texts of timber members to DIN 1052-2008 and EN 1995: the headers of the
// load-bearing, fire and deflection checks per output kind, the prepared fire section, and the
// design check of one point from its options with its detail text. Uses the axis symbols of the
// timber texts. Called by the timber member report.
#pragma once

#include "vemoextr/members/timbercheck.h"
#include "vemoextr/members/timbertext.h"

#include <cstdint>

constexpr int32_t TIMBER_CODE_NO_BUCKLING_Y = 0x8;
constexpr int32_t TIMBER_CODE_NO_LATERAL = 0x10;
constexpr int32_t TIMBER_CODE_NO_BUCKLING_Z = 0x20;
constexpr int32_t TIMBER_CODE_FIRE = 0x10000;
constexpr int32_t TIMBER_CODE_REDUCED_SECTION = 0x20000;
constexpr int32_t TIMBER_CODE_AXIAL_BENDING = 0x100000;
constexpr int32_t TIMBER_CODE_EN1995 = 0x200000;

// What a printer hands over: its output kind, the factor gamma_M, the fire method or none.
struct Timber_Printer {
    int32_t kind;
    const double* gammaM;
    const int32_t* method;
};

// MN/m²; the utilisations of the check.
struct Timber_Code_Outputs {
    double smax, smin, tv, ttor, Uc, Ut, Uv, U;
};

extern "C" {
int Timber_Report_Dispatch(int point, const Timber_Printer* printer, int biaxial);
int Timber_Code_Text_Of(const Timber_Member* member, const Timber_Options* options, int32_t kind, int biaxial,
                        int32_t flags);
int Timber_Code_Text(int point, const Timber_Printer* printer, int biaxial, int32_t flags);
int Timber_Fire_Section_Text(int32_t stabilityBits, int32_t sectionType, const float* dims, int method, int biaxial,
                             int notchSide, double notchDepth, const Timber_Options* options);
// forces: N, V1, V2 kN, T, M1, M2 kNm. 0 when the check is off, else the member check's
// result + 0x100000.
int Timber_Code_Check(const Timber_Member* member, const Timber_Options* options, const double* forces,
                      double gammaM, double kmod, Timber_Code_Outputs* out, int biaxial, int32_t flags,
                      int fireVariant);
int Timber_Code_Check_Forward(const double* forces, const Timber_Member* member, const Timber_Options* options,
                              double gammaM, double kmod, Timber_Code_Outputs* out, int biaxial, int32_t flags);
}
