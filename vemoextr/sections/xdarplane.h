// Strain planes of the general cross-section: Cartesian and polar forms, their sums and shifts,
// the strain extremes of the concrete-like and steel-like groups under a plane, the plane
// through two extreme strains, the ultimate strain planes of a direction and the strain
// utilisation of a plane. No state of its own. Called by the section evaluation, the capacity
// solvers and the design code.
#pragma once

#include "vemoextr/sections/xdarstate.h"

// Polar plane: (alpha, e0, kappa, omega); Cartesian plane: (e0, ky, kz, fourth value).
int Plane_To_Polar(const double* cartesian, double* polar);
int Plane_To_Cartesian(const double* polar, double* cartesian);
int Scaled_Plane_To_Polar(const double* cartesian, double t, double* polar);
int Add_Polar_Planes(const double* a, const double* b, double* out);
int Add_Strain_Planes(const double* a, const double* b, double* out);
int Shift_Polar_Plane(const double* from, double y, double z, double angle, double* to, int flags);
int Shift_Polar_Plane_By(const double* from, const Querschnitt_Reference* system, double* to, int flags);

// The group's own strain plane counts in extents, utilisation and integration.
int Group_Plane_Counts(const Querschnitt* section, const Querschnittsgruppe* group);
// Transforms only the group's nodes into the given system (the section's state is not touched).
int Transform_Group_Nodes(Querschnittsgruppe* group, const Querschnitt_Reference* system);

// Extremes record (nine doubles): alpha; concrete min, concrete max, steel min, steel max;
// u at each of the four.
constexpr int STRAIN_EXTREMES_SIZE = 9;
int Querschnitt_Strain_Extremes(Querschnitt* section, const double* plane, double* out);
int Get_Querschnitt_Strain_Extremes(Querschnitt* section, const double* plane, double* out);
// request (alpha, eps_low, eps_high, -); flags 0x2: the lower fibre is the steel min,
// 0x10: the upper fibre is the concrete max.
int Plane_Through_Extreme_Strains(Querschnitt* section, const double* request, int flags, double* out);

// Ultimate strain planes: request (alpha, d), d from 0 (uniform eps_c2) to 33 (uniform eps_su).
int Ultimate_Strain_Plane(Querschnitt* section, const double* request, double* plane);
int Ultimate_Strain_Plane_Extremes(Querschnitt* section, const double* request, double* extremes);
int Ultimate_Strain_Plane_Derivatives(Querschnitt* section, const double* request, double step, double* out);
// out: most negative ratio, largest positive ratio, utilisation.
int Querschnitt_Strain_Utilisation(Querschnitt* section, const double* plane, double* out);
