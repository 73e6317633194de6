// Section values and section evaluation of the general cross-section: area, centroid and
// principal moments of a selection of groups; resultants and tangent stiffness of the whole
// section for a strain plane or an ultimate strain state; tensile and compressive resultants;
// node extents and the neutral axis of a plane. No state of its own (the pre-strain scale
// belongs to the laws). Called by the design code, the checks and the capacity solvers.
#pragma once

#include "vemoextr/sections/xdarplane.h"

// Group selection of the section values.
enum : int {
    SELECT_CONCRETE = 0x1,       // laws of kind 1
    SELECT_DESIGN_STEEL = 0x2,   // laws of kind 2, group switch set
    SELECT_FIXED_STEEL = 0x4,    // laws of kind 2, group switch clear
    SELECT_OTHER_LAWS = 0x10000, // laws of any other kind
    SELECT_ALL_GROUPS = 0x10007,
};

// Switch of the evaluation: the tangent matrix as well (255 asks for everything).
constexpr int EVALUATE_TANGENT = 0x2;

// values[SECTION_VALUE_SIZE]: A, ys, zs, Szz, Syy, Syz, I1, I2, alpha, int eps_G^2.
int Calc_Querschnitt_Values(Querschnitt* section, int selection, int level, double* values);

// result[RESULTANT_SIZE] += n, my, mz, fourth resultant and the tangent of the polar plane
// (alpha, e0, kappa, omega); scale multiplies the steel groups whose switch is set.
int Calc_Section_At_Plane(Querschnitt* section, const double* plane, double* result, double scale, int switches);
int Calc_Section_Full(Querschnitt* section, const double* plane, double scale, double* result);
int Calc_Section_Kernel_At(Querschnitt* section, const double* plane, double scale, double* out);
// direction (alpha, d) of an ultimate strain state; out: the first eight words of the result.
int Calc_Section_At_Domain(Querschnitt* section, const double* direction, double scale, double* out);
int Integrate_Group_At_Plane(Querschnitt* section, Compiled_Law* law, const double* plane,
                             Querschnittsgruppe* group, double weight, double* result, int switches);

// A force record (n, my, mz, fourth value) about the origin seen in the system of origin (y, z)
// turned by angle: the moments shifted to my - n z and mz + n y, then turned. The other way
// turns back and then shifts back. With flags 0x1 the system is first replaced by its inverse
// (Invert_Reference_System). from and to may be the same record.
int Forces_To_System(const double* from, double y, double z, double angle, double* to, int flags);
int Forces_From_System(const double* from, double y, double z, double angle, double* to, int flags);

int Line_Stress_At(const Spannungsdehnungslinie* line, double strain, double* stress);
// Strain factors of the segment evaluation: flags 0x1 scale strains at most threshold by
// compression = (strain, stress, modulus factor), 0x2 strains above it by tension.
struct Section_Strain_Factors {
    int32_t flags;
    double threshold;
    double compression[3];
    double tension[3];
};
// none switches the factors off.
int Set_Section_Strain_Factors(const Section_Strain_Factors* factors);
// The strain factor of the region of a strain, with its stress and modulus factors; (1, 1, 1)
// when no flag applies.
double Get_Section_Factor_Triple(double strain, double* stress_factor, double* modulus_factor);
// Stress and tangent of one segment (kind -1: 0), scaled by the strain factors of the region;
// the Find form evaluates the first segment whose end is not below the scaled strain (0 and 0
// above the last).
int Segment_Stress(const Law_Segment* segment, double factor, double strain, double* stress, double* tangent);
int Segment_Stress_Find(const Compiled_Law* law, double factor, double strain, double* stress, double* tangent);

// out: n_t, y_t, z_t, n_c, y_c, z_c.
int Section_Resultants(Querschnitt* section, const double* plane, double scale, double* out);
// out: y min, y max, z min, z max.
int Node_Extents(Querschnitt* section, double* out, int transformed);
// axis: psi, y and z of the axis point nearest the origin.
int Plane_To_Axis(const double* plane, double* axis);
int Plane_Strain_At(const double* plane, double y, double z, double* strain);
// The area-weighted pre-strain plane (alpha, e0, magnitude, 0) of the selected groups.
int Mean_Prestrain_Plane(Querschnitt* section, int selection, double* plane);
