// Capacity analysis of the general cross-section: the analysis state shared by the capacity
// solvers (section, reference point, factor, scales, target and its basis, counters), the
// variable scales and capacity magnitudes, the direction residual, the safety factor from the
// steel strain, and the limit state on the ultimate-strain surface with its load factor.
// State: the one process-wide analysis state. One solve at a time; called by the design code.
#pragma once

#include "vemoextr/sections/xdareval.h"

#include <cstdint>

struct CapacitySolverOptions {
    double tolerance;        // residual tolerance of a solve
    int32_t iteration_limit; // largest number of iterations of one solve
};

struct CapacityAnalysisState {
    Querschnitt* section; // being solved, none outside a solve
    double yR, zR;        // moment reference point
    double reinforcement_factor;
    double squared_tolerance;
    double* target; // the solver's working copy of the target forces, none outside a solve
    double sN, sMy, sMz, sF4;
    int32_t basis_built;
    double u0[4], b1[4], b2[4], b3[4];
    double target_utilisation;
    double design_safety_factor;
    double design_bounds[4];
    int32_t counting;
    int32_t residual_evaluations, jacobian_evaluations;
};

CapacityAnalysisState* Capacity_Analysis_State(void);

// The fourth variable (the factor of the groups' own strain planes) takes part.
int Fourth_Variable_Active(const Querschnitt* section);

void Set_Elastic_Variable_Scales(const double* forces);
int Section_Capacity_Scales(Querschnitt* section, const double* forces, double factor, double* scales,
                            double* yR, double* zR);
void Build_Target_Basis(const double* target);
// limit_point (theta, d); forces (N, My, Mz) become the unit vector about the reference point.
void Direction_Residual(const double* limit_point, double* forces, double* residual);

int Set_Evaluation_Counting(int on);
void Get_Evaluation_Counters(int* residuals, int* jacobians);
void Reset_Evaluation_Counters(void);

// strain_state (theta, e0, kappa, omega); extremes out: the strain extremes record.
int Design_Safety_Factor(Querschnitt* section, const double* strain_state, double gamma, double* gamma_out,
                         double* extremes);

struct SurfacePointResult {
    double theta;     // direction of the limit state, in [0, 2 pi) after a solve
    double d;         // position on the limit-strain path
    double forces[4]; // N, My, Mz, F4 of the limit state about the origin
    double residual;
    int32_t evaluations;
    double load_factor;
    int32_t status; // solver status + 1: 0 solved
};

// flags 0x1: start from (theta, d) of the result.
int Limit_State_On_Surface(Querschnitt* section, const double* forces, const CapacitySolverOptions* options,
                           double factor, double yR, double zR, SurfacePointResult* result, int flags);
// start out: (theta, d).
int Limit_Surface_Start_Value(Querschnitt* section, const double* forces, double* start, double factor, double yR,
                              double zR);
void Limit_Surface_Equations(int n, double* x, double* f, double* jacobian, int ldfjac, int* request);
int Limit_State_On_Surface_Scaled(Querschnitt* section, const double* forces, double factor,
                                  const CapacitySolverOptions* options, SurfacePointResult* result, int flags);
