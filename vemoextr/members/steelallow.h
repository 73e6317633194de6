// Allowable-stress checks of steel plates and members (load cases H and HZ): the allowable
// stresses of a point from its check parameters, the stresses of a member section (general
// section, library profile through the thin-walled model, simple shape) with their ratios,
// and the texts of the check: heading, member stresses, plate material, member section. No
// state. Called by the area-member and member check types.
#pragma once

#include <cstdint>

// The verification: its kind (902 and 904 take load case HZ) and its first parameter gamma_M.
struct Steel_Verification {
    int32_t kind;
    double gammaM;
};

// Compression, tension, shear, comparison.
struct Allowable_Stresses {
    int on[4];
    double stress[4];   // MN/m²
};

// What a member point carries for the check.
struct Steel_Allowable_Member {
    int32_t sectionKind;        // 5 steel section, 6 simple shape
    int32_t sectionType;        // negative: general section
    const int32_t* section;     // the profile library's section record (lookup count, type)
    const char* nameField;      // the profile name field
    const float* values;        // profile values, or the 13 dimensions of the shape (cm)
    double A, Wo, Wu;           // general section, m² and m³
    float switches[4];          // non-zero = on
    float allowH[4], allowHZ[4];
};

// What a plate point carries for the check.
struct Steel_Allowable_Plate {
    int32_t flags;              // 0x100 compression, 0x200 tension, 0x8 shear, 0x10 comparison
    double d;                   // cm
    float allow[4][2];          // (H, HZ) per stress
};

// MN/m².
struct Steel_Member_Stresses {
    double smax, smin, tau, sD, sZ, sV, U;
};

extern "C" {
int Is_Steel_Kind_902(const Steel_Verification* v);
// gamma_M not positive counts as 1.
double Allowable_Gamma(const Steel_Verification* v);
void Member_Allowable_Stresses(const Steel_Allowable_Member* m, double gammaM, int hz, Allowable_Stresses* out);
void Plate_Allowable_Stresses(const Steel_Allowable_Plate* p, double gammaM, int hz, Allowable_Stresses* out);
// Heading into the check-text output.
void Print_Allowable_Stress_Check(const Allowable_Stresses* a, int hz, double gammaM);
// Sets up the member's allowable stresses and prints the heading; the section kind when it has
// no stress check (nothing printed), else 0.
int32_t Steel_Member_Point_Values(const Steel_Allowable_Member* m, const Steel_Verification* v);
int32_t Steel_Plate_Point_Check(const Steel_Allowable_Plate* p, const Steel_Verification* v);
void Steel_Plate_Material_Text(double dCm);
// The section text of a member point; 0 when printed, the section kind for another kind.
int32_t Member_Section_Text(const Steel_Allowable_Member* m, int threeD);
// forces: N, Q_y, Q_z kN, T, M_y, M_z kNm. The result word; the detail output when it is open.
int32_t Steel_Member_Stress_Text(const double* forces, const Steel_Allowable_Member* m, double gammaM, int hz,
                                 Steel_Member_Stresses* out, int threeD);
}
