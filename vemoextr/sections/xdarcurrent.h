// The current section of the design code: one section made current, five evaluations of it
// into one fixed result record (strain state for forces, load factor, reinforcement design,
// given plane, compressive and tensile resultants), and the builder of the usual polygon with
// bars. State: the current section, its set flag and the moment reference flag (process-wide,
// one caller at a time). Called by the design code and the section checks.
#pragma once

#include "vemoextr/sections/xdardesign.h"
#include "vemoextr/sections/xdarstrain.h"

// Result record: 22 values, 256 stresses, 256 strains, one spare (positions 1-based in the
// descriptions, 0-based in the array).
constexpr int CURRENT_POINT_COUNT = 256;
constexpr int CURRENT_RESULT_SIZE = 22 + 2 * CURRENT_POINT_COUNT + 1;
constexpr int CURRENT_INPUT_SIZE = 6;

int Reset_Current_Querschnitt_State(void);
// reference 1: forces are given with moments about the origin; otherwise about the centroid of
// the concrete groups.
int Set_Current_Querschnitt(Querschnitt* section, int reference, int reset);
Querschnitt* Get_Current_Querschnitt(void);
// mode 1 given plane, 2 strain for forces, 3 load factor, 4 reinforcement design, 5 resultants.
// Always returns 1; a failed evaluation leaves result[CURRENT_RESULT_SIZE] all zero.
int Calc_Current_Querschnitt(int mode, const double* input, double* result);
// The reinforcement design (mode 4) with the minimum reinforcement factor f0, the designed steel
// area As (m²), the safety factor gamma (below 0.0001: from the steel strain) and the concrete
// centroid (ys, zs) given instead of computed; input holds the forces and, as input 6, the
// largest ratio (percent).
int Calc_Current_Querschnitt_Design(const double* input, double f0, double As, double gamma, double ys, double zs,
                                    double* result);
Querschnitt* Build_Polygon_Querschnitt(int number, int n, const double* y, const double* z, int m,
                                       const double* yb, const double* zb, const double* areas,
                                       const Spannungsdehnungslinie* area_law, const Spannungsdehnungslinie* bar_law);
// Strain plane (theta, e0, kappa, omega) for forces (N, My, Mz, F4) about the origin.
int Calc_Strain_For_Forces_Default(Querschnitt* section, const double* forces, double* plane);
// The points of the stress and strain arrays, group after group; at most max points are
// written, the count of all is returned.
int Current_Section_Points(Querschnitt* section, double* y, double* z, int* group_index, int max);
