// Frame of the serviceability checks of simple sections (stresses, fatigue, water-tightness):
// a strain-solver context allocated per check and freed on every path, the section and its two
// layers entered from the check's dimensions, the edge strains for given layer areas, and the
// growth factor of a layer area. State: the count of contexts alive (allocations less frees),
// for the checks' tests. Called by the stress, fatigue and water-tightness checks.
// Lengths cm, areas cm², forces kN, moments kNm (tension at the bottom edge positive).
#pragma once

#include "stbnch/strain/strainctx.h"

struct Material_Set;

// Area step of a raising pass: 0.1 cm², 1.0 cm² for circles.
double Section_Check_Area_Step(int kind);

// A new context for kind 0..3 (T, I and circle dimensions as Set_Strain_Limits; h is the
// radius and t_top the inner radius of a circle), the moments taken about the centroid of the
// concrete section zc (cm from the top); none when memory fails or the section or its
// materials cannot be entered. Free it with Free_Section_Check_Context.
StrainSolverContext* New_Section_Check_Context(const char* source, int kind, double bw, double h,
                                               double b_top, double t_top, double b_bot,
                                               double t_bot, double d1_top, double d1_bot,
                                               double zc, const Material_Set* set);
void Free_Section_Check_Context(const char* source, StrainSolverContext* context);
// Contexts allocated and not yet freed.
long Section_Check_Contexts_Alive(void);

// Bars of the two layers: two levels (layer 1 at h - d1_bot, layer 2 at d1_top) or, for
// circles, 32 bars per ring (layer 2 on the inner ring only for a ring section (r_inner, cm,
// above 0), when it carries area and layer 1
// at least as much, with round(32 A_s2 / A_s1) bars). Areas in m², depths in m; returns the
// bar count; layerOf gets 1 or 2 per bar.
int Section_Check_Bars(const StrainSolverContext* context, int kind, double h, double r_inner, double d1_top,
                       double d1_bot, double A_s1, double A_s2, double* areas, double* depths,
                       int* layerOf);

// Edge strains (plain, tension positive) under N and M for the layer areas; true when a state
// within the strain limits was found.
bool Section_Check_Strains(const StrainSolverContext* context, int kind, double h, double r_inner, double d1_top,
                           double d1_bot, double A_s1, double A_s2, double N, double M,
                           double* epsTop, double* epsBottom);

// Capacity factor of the section with the layer areas under (N, M) (below 1: no state), with the
// strains of its failure plane; 0 when it cannot be determined.
double Section_Check_Capacity(const StrainSolverContext* context, int kind, double h, double r_inner,
                              double d1_top, double d1_bot, double A_s1, double A_s2, double N,
                              double M, double* epsTop, double* epsBottom);

// Growth factor of an area A (cm²) for the ratio r of value to limit: sqrt(r), 1.1 in the
// first pass for r > 1.21, 1.5 for r > 2.25 once A exceeds 0.001 Ac; at least 1 + step/A.
double Section_Check_Growth(double A, double r, double step, double Ac, bool firstPass);
