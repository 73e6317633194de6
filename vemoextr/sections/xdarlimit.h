// Limit state of the general cross-section in the direction of given forces: the strain-plane
// search for a target strain utilisation, and the limit-state solver that chains it with the
// search on the ultimate-strain surface and a bracketing of the load multiplier. State: the
// capacity analysis state (one solve at a time). Called by the current section, the strain
// retry, the reinforcement design and the section checks of the design code.
#pragma once

#include "vemoextr/sections/xdarcap.h"

#include <cstdint>

struct LimitStateResult {
    double theta, e0, kappa, omega; // strain state at the limit; start value with flags 0x1
    double forces[4];               // its resultants N, My, Mz, F4 about the origin
    double residual;
    int32_t evaluations;
    int32_t spare;
    double load_factor; // lambda of the forces passed in; -1 when none was found
    double utilisation;
    int32_t status; // solver status + 1: 0 solved
};

// Flags of the limit-state solver.
enum : int {
    LIMIT_START_GIVEN = 0x1,  // the strain state in the result starts the strain-plane search
    LIMIT_NO_FALLBACK = 0x2,  // end after the strain-plane search
    LIMIT_SKIP_SURFACE = 0x4, // from the strain-plane search straight to the bracketing
};

// forces (N, My, Mz, F4) about the origin; (yR, zR) the reference point. Returns 1 when the
// residual test ended the solve.
int Limit_State_By_Strain_Plane(Querschnitt* section, const double* forces, const CapacitySolverOptions* options,
                                double factor, double yR, double zR, LimitStateResult* result, int flags,
                                double target_utilisation);
void Limit_Plane_Equations_3(int n, double* x, double* f, double* jacobian, int ldfjac, int* request);
void Limit_Plane_Equations_4(int n, double* x, double* f, double* jacobian, int ldfjac, int* request);

// Returns 1 with a usable limit state in the result, else 0.
int Section_Limit_State_Solver(Querschnitt* section, const double* forces, double factor,
                               const CapacitySolverOptions* options, LimitStateResult* result, int flags,
                               double target_utilisation);
int Section_Limit_State(Querschnitt* section, const double* forces, double factor,
                        const CapacitySolverOptions* options, LimitStateResult* result, int flags);
// The limit state under a given normal force: forces (N, My, Mz, F4) about the origin, N held
// and the other three scaled by the load factor until the strain limits are reached. 1 with the
// state in the result (load_factor the multiplier of My, Mz, F4), 0 when N alone exceeds the
// section or no moment is given.
int Section_Limit_State_At_Normal_Force(Querschnitt* section, const double* forces, double factor,
                                        const CapacitySolverOptions* options, LimitStateResult* result);

// lambda = (F . R) / (F . F) over four components, 1e10 when that is beyond reach.
double Load_Factor_Of(const double* forces, const double* resultants);
// Strain utilisation of a strain state; false when it cannot be computed.
bool Strain_State_Utilisation(Querschnitt* section, const double* strain_state, double* u);
