// Member check with design strengths of steel (EN 1993-1-1, DIN 18800) and aluminium
// (EN 1999-1-1) member points: the buckling curve of a section, flexural buckling to
// EN 1993-1-1 6.3.1, the elastic ratios with the local plastification of DIN 18800 El. 747, 749
// and 750, the check of a general section, and the member and detail lists the checks write into.
// State: the two list handles (set by the check type). Called by the member check type.
#pragma once

#include "vemoextr/members/plomethod.h"
#include "vemoextr/members/tsv_ex.h"
#include "vemoextr/members/tsvmethod.h"

#include <cstdint>
#include <cstdio>

// Symbol glyphs of the output font used in the member texts.
#define STM_SYM_ALPHA "\xBA"
#define STM_SYM_BETA "\xBB"
#define STM_SYM_CHI "\xBC"
#define STM_SYM_EPS "\xBE"
#define STM_SYM_PHI "\xBF"
#define STM_SYM_LAMBDA "\xC5"
#define STM_SYM_GAMMA "\xC0"
#define STM_SYM_SIGMA "\xCC"
#define STM_SYM_TAU "\xD6"
#define STM_SYM_AXIS1 "\xC1"
#define STM_SYM_AXIS2 "\xD3"
#define STM_SYM_ARROW "\x88"

enum : int32_t {
    STM_GENERAL_STRESSES = 0x100,
    STM_GENERAL_CHECKED = 0x2900,
    STM_PROFILE_STRESSES = 0x700,
    STM_NOT_BUILT = 0x1f008000,
    STM_ELASTIC_RATIOS = 0x800,
    STM_GOVERNING = 0x2000,
    STM_BUCKLING_IN = 0x10000,
    STM_BUCKLING_OUT = 0x20000
};

// What the buckling step reads of the section, the point and the strengths.
struct Member_Buckling_Input {
    double N;            // kN, compression negative
    int general;         // a general section (A, W_o, W_u only)
    double A;            // cm²
    double Iy, Iz;       // section axes, cm⁴
    double I1, I2, phi;  // principal moments and angle
    double hz, by;       // extents in z and y, cm
    double tmax;         // product thickness of the yield strength (a round bar's diameter), cm
    double fy, E;        // MN/m², the fire reductions applied
    double gammaM1;
    double beta[2], L[2]; // in and out of the plane; L in m
    int32_t grade, sectionType, profileParams;
    int rotated, threeD;
    int32_t flags;       // STM_BUCKLING_IN, STM_BUCKLING_OUT as asked
};

struct Member_Buckling_Result {
    double Npl;
    double Lcr[2], lambda[2], alpha[2], Phi[2], chi[2], NbRd[2];
    int32_t curve[2];
    double Ub;      // -1 when not formed
    int32_t done;   // STM_BUCKLING_IN / STM_BUCKLING_OUT
};

// Normal stresses of a general section (A in m², W in m³, forces kN and kNm) at the upper and lower
// fibre and, when an elastic check is asked, their utilisation against f_y/gamma_M0 with the line.
struct Member_General_Result {
    double so, su, U, fyd;
    int32_t result; // STM_GENERAL_STRESSES, STM_GENERAL_CHECKED
};

// What the corner stresses read of a member point: its section kind and type, the general-section
// values (A in m², W_o and W_u in m³) and, for a profile, whether its section was built and the
// built section's area (cm²) and extreme-fibre moduli (cm³: upper and lower fibre about y, the
// two sides about z).
struct Member_Corner_Input {
    int32_t sectionKind;  // 2, 5 and 8 carry a steel section
    int32_t sectionType;  // negative: general section
    double A, Wo, Wu;     // general section
    int built;            // profile section built
    double profileA;
    double Wy[2];         // upper, lower
    double Wz[2];         // side of negative y, side of positive y
};

// Elastic ratios of a profile point (stresses MN/m²).
struct Member_Elastic_Input {
    int32_t flags;        // check-flags word
    int threeD;
    int aluminium;
    double sigma, tau, sv; // extreme normal, shear and comparison stress
    double fyd;
    double N, My, Mz, B;   // kN, kNm, kNm²
    double A;              // cm²
    double Wy[2], Wz[2];   // lower/upper and the two sides, cm³ (for El. 749 in 3D)
    double k750[4];        // k_y, k_z, k_N, k_w of El. 750 (0 when not computed)
    int have750;
    double plasticU;       // utilisation of a plastic method, 0 without
};

struct Member_Elastic_Result {
    double Us, Ut, Uv, U;
    double limit;          // comparison-stress limit
    double s750, U750, Uv750;
    int relieved747, raised749, used750;
    int32_t flags;         // the flags with the dropped El. 749/750
};

extern "C" {
void Set_Member_List_File(FILE* f);
FILE* Member_List_File(void);
void Set_Detail_List_File(FILE* f);
FILE* Detail_List_File(void);

// Curve 0..4 (a0, a, b, c, d) of EN 1993-1-1 Table 6.2, -1 for none; axis 0 strong, 1 weak.
int32_t Buckling_Curve(int axis, int32_t grade, int32_t sectionType, double hb, double tf, int32_t profileParams);
double Buckling_Curve_Alpha(int32_t curve);
const char* Buckling_Curve_Name(int32_t curve);
// chi of the curve's imperfection alpha at the slenderness lambda; Phi through the pointer.
double Buckling_Chi(double lambda, double alpha, double* Phi);
// Flexural buckling with its lines into the detail list when open; the result bits done.
int32_t Member_Flexural_Buckling(const Member_Buckling_Input* in, Member_Buckling_Result* out, FILE* detail,
                                 const char* indent);
int32_t Member_General_Section_Check(double N, double My, double A, double Wo, double Wu, double fy, double gammaM0,
                                     int32_t flags, Member_General_Result* out, FILE* detail, const char* indent);
// Normal stresses (MN/m²) at the four corners, upper/negative-y side, upper/positive-y side,
// lower/negative-y side, lower/positive-y side: N/A - M_y/|W_o| or + M_y/|W_u|, - M_z/|W_z,1| or
// + M_z/|W_z,2| (M_z only for 3D members; a term with a modulus of 0 left out). 1, or 0 (stresses
// 0) for another section kind or a profile section that was not built.
int Member_Corner_Stresses(double N, double My, double Mz, const Member_Corner_Input* in, double* corners,
                           int threeD);
// The forces of a member point into the detail list: the fire combination with gamma_M0, then
// N, V_z, M_y (plane) or N, V_y, V_z, T = T_t + T_w, M_y, M_z (3D) and, when T_w or B is not 0,
// the warping torsion line. forces: N, V_y, V_z, T_t, M_y, M_z, T_w, B; names from the table.
void Member_Forces_Text(FILE* detail, const char* indent, const double* forces, int threeD, int fire,
                        double gammaM0, const struct Steel_Symbol_Table* symbols);
// Why a plastic interaction failed (reason 1 N/N_pl, 2 shear, 3 N_0/N_pl, 4 M/M_pl, other
// unknown) with the ratio and its limit; shear names the shear force of the symbol table.
void Member_Interaction_Failure(FILE* detail, const char* indent, int32_t reason, double value, double limit,
                                const char* shear);
// Why the partial-internal-forces result is not usable, by its first missing status bit (0x10,
// 0x1, 0x2, 0x4, 0x8; the compact classes 1, 14, 15 name the bending moments, the others the
// flange moments), and that the check goes on elastically.
void Member_Partial_Forces_Failure(FILE* detail, const char* indent, int32_t status, int32_t sectionClass);
// The elastic ratios with El. 747, 749 and 750 and their line; 1, 0 without an argument.
int Member_Elastic_Ratios(const Member_Elastic_Input* in, Member_Elastic_Result* out, FILE* detail,
                          const char* indent);
}

struct Member_Point;
struct Steel_Material_Words;

enum : int32_t {
    STM_INTERACTION_DONE = 0x4f00,
    STM_PLASTIC_FAILED = 0x11008000,
    STM_INTERACTION_FAILED = 0x11008700,
    STM_PLASTIC_DONE = 0x4800,
    STM_BT_DONE = 0x1000
};

// Outputs of the member check: the two normal stresses (the one on the compressed side of M_y
// first), shear and comparison stress (MN/m²), the governing stress, the limit moment M_gr
// (kNm), the two b/t utilisations (internal parts o-o, outstands --o) and the utilisation U.
struct Steel_Member_Outputs {
    double s1, s2, tau, sv, governing, Mgr, bt[2], U;
};

// One of the seven extreme stress points: coordinates from the centroid (cm) and sigma, tau,
// sigma_v (MN/m²).
struct Member_Stress_Point {
    double y, z, s, t, v;
};

// The record of one member check (callers clear it; the check fills it from a clear start).
struct Steel_Member_Record {
    int32_t flagsBefore, flags, result, level;
    int32_t material[2];
    int32_t partialStatus, strainStatus, extendedStatus;
    double partialU, strainU, extendedU;
    Partial_Forces_Result partialResult; // of the methods that ran, else clear
    PLO_Result strainResult;
    TSV_Result extendedResult;
    Member_Stress_Point points[7];
    double fyd, tauRd, limit; // × 0.1, kN/cm²
    double Us, Ut, Uv, Ue;
    double bt[2], btMax;
    double Usection, Ub, Umax;
};

extern "C" {
// The member check of one point under one load collective. forces: N, V_y, V_z, T_t, M_y, M_z,
// T_w, B (kN, kNm, kNm²); callerFlags bit 2: a plastic utilisation above 0.999 counts as
// plastic-plastic. Detail text into the check type's detail output when open; the result word.
int32_t Steel_Member_Check(const Steel_Material_Words* words, const double* forces, const Member_Point* point,
                           double gammaM0, double gammaM1, int32_t callerFlags, int threeD,
                           Steel_Member_Outputs* out, Steel_Member_Record* record);
// Without warping torsion (forces N, V_y, V_z, T_t, M_y, M_z, B) and with gamma_M1 = gamma_M0.
int32_t Steel_Plastic_Check_Core(const Steel_Material_Words* words, const double* forces7, const Member_Point* point,
                                 double gammaM0, int32_t callerFlags, int threeD, Steel_Member_Outputs* out);
int32_t Steel_Member_Check_Warping(const Steel_Material_Words* words, const double* forces, const Member_Point* point,
                                   double gammaM0, double gammaM1, int32_t callerFlags, int threeD,
                                   Steel_Member_Outputs* out);
int32_t Steel_Member_Check_Rec(const Steel_Material_Words* words, const double* forces, const Member_Point* point,
                               double gammaM0, double gammaM1, int32_t callerFlags, int threeD,
                               Steel_Member_Outputs* out, Steel_Member_Record* record);
}
