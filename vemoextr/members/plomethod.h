// Plastic limit state of thin-walled sections: the load factor of the normal stresses on the
// outline cross-section, each wall's yield strength reduced by the shear it carries, found by
// iterating the shear utilisation; stresses and strains at the triangulation nodes at the limit
// state and the prints. No state of its own beyond one calculation. Called by the steel member
// check for members switched to the plastic method.
#pragma once

#include "vemoextr/members/partforce.h"

#include <cstdint>
#include <cstdio>

struct Querschnitt;
struct LimitStateResult;
struct DWQB_Triangulation;
struct DWQB_Tri_Node;

enum : int32_t {
    PLO_NEGLECT_WARPING = 1,
    PLO_NO_ITERATION = 2,
    PLO_ALWAYS_WARPING = 4,
    PLO_RESULTS = 0x10,
    PLO_NO_NORMAL = 0x1000,
    PLO_NO_SHEAR = 0x2000,
    PLO_WARPING_NEGLECTED = 0x10000,
    PLO_WITHOUT_ITERATION = 0x20000,
    PLO_VALID = 0x1000000,
};

struct PLO_Options {
    int32_t flags;
    double phi, yc, zc, yM, zM;
    double tolerance;
    double c;
};

struct PLO_Result {
    int32_t flags;
    double ftau, fsigma, fpl, Upl;
    double strain[4];  // angle, strain at the origin, curvature, twist derivative
    double neutral[3]; // angle, y0, z0 (cm)
    double N, Vy, Vz, Mx, My, Mz, Mw, B;
};

// One wall: its shear results at load factor 1 and its shear utilisation per unit load factor.
struct PLO_Line {
    int32_t number;
    int32_t kind;
    Partial_Force shear;
    double thickness;
};

struct PLO_Line_List {
    PLO_Line* items;
    int32_t count;
    int32_t capacity;
};

// The solution of one shear level for the fixed-point iteration: the load factor f(t) of the
// normal stresses; 0 when the solution failed.
typedef int (*PLO_Level_Solver)(double t, void* user, double* f);

extern "C" {
Querschnitt* Get_DWQB_PLO_TSG_Querschnitt(const double* material, const PLO_Line_List* lines, double t);
int Calc_PLO_At_Shear_Level(const double* forces, const double* material, double t, int includeB,
                            const PLO_Line_List* lines, LimitStateResult* result, int32_t* flags);
// The shear level t with |t - f(t)| <= tol, from f0 = f(0) and u (shear utilisation per unit
// load factor); 1 with t and f(t), 0 when a solution failed.
int PLO_Shear_Iteration(double u, double f0, double tol, PLO_Level_Solver solve, void* user, double* t,
                        double* ft);
// U_pl without the iteration: U_sigma combined with U_tau when both are below 1.
double PLO_Combined_Utilisation(double ftau, double fsigma);
int Calc_PLO(const double* forces, const double* material, const PLO_Options* options, PLO_Result* result,
             PLO_Line_List** lines);
struct Member_Section_Data;
struct Member_Method_Record;
int Calc_PLO_For_Member(const double* forces, const double* material, const Member_Section_Data* section,
                        Member_Method_Record* member, int ignored, PLO_Result* result, PLO_Line_List** lines);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node* node, const PLO_Result* result,
                                                   const PLO_Line_List* lines, double* strain, double* stresses);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* tri, const PLO_Result* result,
                                                          const PLO_Line_List* lines, double* emin, double* emax,
                                                          double* smin, double* smax);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation* tri, int32_t number,
                                                             const PLO_Result* result, const PLO_Line_List* lines,
                                                             double* emin, double* emax, double* smin,
                                                             double* smax);
// The same extremes over the nodes of one node kind (the node's second integer, its position
// on its line).
int PLO_Result_MinMax_By_Kind(const DWQB_Triangulation* tri, int32_t kind, const PLO_Result* result,
                              const PLO_Line_List* lines, double* emin, double* emax, double* smin, double* smax);
int Print_PLO_Results(FILE* out, int ignored, const char* prefix, const double* forces, const PLO_Result* result,
                      const PLO_Line_List* lines);
void Free_PLO_Line_List(PLO_Line_List* list);
PLO_Line* Find_PLO_Line(const PLO_Line_List* list, int32_t number, int32_t* index);
}
