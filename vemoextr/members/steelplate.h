// Stress state and utilisation of a homogeneous steel plate point: the eight plate forces give
// the stresses at both faces, the transverse shear, the extremes and the largest von Mises stress
// over the thickness (which may lie inside it); the stresses against the design strengths of the
// plate's grade give the utilisations. Called per point and load collective by the stress check
// of steel plates.
#pragma once

#include <cstdint>

// MN/m²; face 1 at zeta = -1 (bending subtracted), face 2 at zeta = +1 (added).
struct Plate_Stress_State {
    double sx1, sy1, txy1;
    double s1_1, s2_1, R1, angle1;
    double sx2, sy2, txy2;
    double s1_2, s2_2, R2, angle2;
    double txz, tyz;
    double smax, smin;
    double tmax;
    double sv;
    double sabs;
    // thickness coordinates of smax, smin, tmax, sv, sabs
    double zsmax, zsmin, ztmax, zsv, zsabs;
};

struct Plate_Utilisation {
    double UD, UZ, Ut, Uv, U, Us;
    double zeta;
};

// What the check reads of a plate point's check parameters.
struct Steel_Plate_Params {
    double d;        // cm
    int32_t flags;   // 0x4 normal, 0x100 compression, 0x200 tension, 0x8 shear, 0x10 comparison
    int32_t grade;   // grade code of the grade tables
    double gammaM;
};

enum : int32_t {
    PLATE_CHECK_NORMAL = 0x4,
    PLATE_CHECK_SHEAR = 0x8,
    PLATE_CHECK_COMPARISON = 0x10,
    PLATE_CHECK_COMPRESSION = 0x100,
    PLATE_CHECK_TENSION = 0x200
};

extern "C" {
// forces: n_x, n_y, n_xy, q_x, q_y (kN/m), m_x, m_y, m_xy (kNm/m); d in cm. Always fills, 1.
int Calc_Plate_Stress_State(const double* forces, Plate_Stress_State* out, double d);
int Plate_Stress_State_At(const Steel_Plate_Params* params, const double* forces, Plate_Stress_State* out);
// limits: compression, tension, shear, comparison (MN/m²). 0 when an argument is missing.
int Calc_Plate_Utilisation(int32_t flags, const double* limits, const Plate_Stress_State* state,
                           Plate_Utilisation* out);
// Stress state, design strengths of the grade for 10 d mm and gamma_M, utilisation; 1 only when
// all three succeed.
int Check_Steel_Plate_Point(const Steel_Plate_Params* params, const double* forces, Plate_Stress_State* state,
                            Plate_Utilisation* out);
}
