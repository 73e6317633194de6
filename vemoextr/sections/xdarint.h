// Stress integration over the groups of a general cross-section for one strain plane
// eps(u) = e0 + kappa u in the section's reference system: point groups (bars), areas bounded
// by directed edges, circles and line groups; and the section values of one group from three
// constant laws. State: the constant laws. Called by the section evaluation and the capacity
// solvers, which zero the result records and sum them over the groups.
#pragma once

#include "vemoextr/sections/xdarstate.h"

// Mode bit: the tangent terms are wanted as well.
constexpr int INTEGRATE_TANGENT = 0x2;

// The constant laws: unit stress (sigma = 1), linear (sigma = u) and the group plane law
// (sigma = e0 + kappa u). Only their strain-plane fields may be changed.
Compiled_Law* Unit_Stress_Law(void);
Compiled_Law* Linear_Law(void);
Compiled_Law* Group_Plane_Law(void);

int Group_U_Extent(const Querschnittsgruppe* group, double* min, double* max);

// Each kernel adds to result[RESULTANT_SIZE]; group_plane is the group's strain plane in the
// reference system, or none.
int Integrate_Point_Group(const Group_Strain_Plane* group_plane, const Compiled_Law* law,
                          const PtrArr* items, double s, double* result, int mode);
// With mode INTEGRATE_TANGENT also the tangent slots 4 to 6, 8 to 10 and 12 to 14.
int Integrate_Line_Group(const Compiled_Law* law, const PtrArr* items, double* result, double s, int mode = 0);
int Integrate_Circle_Group(const Compiled_Law* law, const Querschnittsgruppe* group, double* result,
                           double s, int mode);
int Integrate_Area_Edge(const Group_Strain_Plane* group_plane, const Compiled_Law* law,
                        const Querschnittsknoten* start, const Querschnittsknoten* end, double s,
                        double* result, int mode);

// One group by its kind with one law (area groups edge by edge); 0 for an unknown kind.
int Integrate_Group_Kernel(Querschnittsgruppe* group, const Compiled_Law* law,
                           const Group_Strain_Plane* group_plane, double s, double* result, int mode);

// Adds the group's section values to values[SECTION_VALUE_SIZE]: A, int u, int v, int v^2,
// int u^2, int u v, three slots of the section values, int eps_G^2.
int Calc_Group_Values(Querschnitt* section, Querschnittsgruppe* group, int mode, double* values);
