// Strain state of the general cross-section for given forces: the equilibrium N, My, Mz (and
// the fourth resultant when the groups' own strain planes take part) solved from an elastic
// start, with a retry through the limit state for sections whose pre-strains stop the solve.
// State: the capacity analysis state (one solve at a time). Called by the current section and
// the limit-state solver.
#pragma once

#include "vemoextr/sections/xdarcap.h"

#include <cstdint>

struct StrainSolution {
    double theta, e0, kappa, omega; // the strain state; the start value with flags 0x1
    double residual;                // norm of the final residual vector (scaled units)
    int32_t iterations;             // summed over all solves of a retry
    int32_t status;                 // solver status + 1: 0 solved
};

// forces (N, My, Mz, F4) about the origin; factor scales the designable steel groups; flags 0x1:
// start from the strain state in the result. Returns 1 when the residual test ended the solve.
int Solve_Strain_For_Forces(Querschnitt* section, const double* forces, double factor,
                            const CapacitySolverOptions* options, StrainSolution* result, int flags);
// As above; when the first solve fails and flags 0x2 is clear, retries from the limit state in
// the direction of the forces with the pre-strains scaled down.
int Solve_Strain_For_Forces_With_Retry(Querschnitt* section, const double* forces, double factor,
                                       const CapacitySolverOptions* options, StrainSolution* result, int flags);
void Force_Equations_3(int n, double* x, double* f, double* jacobian, int ldfjac, int* request);
void Force_Equations_4(int n, double* x, double* f, double* jacobian, int ldfjac, int* request);
// The start value for the forces (N, My, Mz) on the analysis state's section; state out
// (theta, e0, kappa, omega).
void Elastic_Start_Strain_State(const double* forces, double* strain_state);

// Shared by the capacity solvers: the strain state (theta, e0, kappa, omega) of the solver
// vector (-e0, kappa cos theta, kappa sin theta [, omega]) and back; theta in [0, 2 pi).
void Strain_State_From_Vector(const double* x, int n, double* strain_state);
void Strain_State_To_Vector(const double* strain_state, int n, double* x);
// Strain state between two states: e0 and omega linear, the curvature vector linear.
void Interpolate_Strain_State(const double* a, const double* b, double t, double* out);
// Centroid of all groups into the analysis state's reference point, scales from the forces
// and the scaled target moved to the reference point (into target).
void Prepare_Scaled_Target(Querschnitt* section, const double* forces, double* target);
// The resultants R (N, My, Mz, F4) about the origin scaled and moved like the target.
void Scale_Resultants(const double* r, double* out);
