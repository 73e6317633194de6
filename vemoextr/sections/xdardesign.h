// Reinforcement factor design of the general cross-section: the common factor of the
// designable steel groups at which the load factor of the limit state in the direction of the
// design forces equals the required safety factor. State: the capacity analysis state (one
// design at a time). Called by the current section.
#pragma once

#include "vemoextr/sections/xdarlimit.h"

#include <cstdint>

struct DesignLimits {
    double a_min, a_max; // bounds of the factor
    double spare;        // not read
    double gamma;        // required safety factor; 0 or less: from the steel strain
};

struct ReinforcementDesignResult {
    LimitStateResult limit;
    double factor;         // the designed reinforcement factor
    int32_t design_status; // DESIGN_*
};

enum : int32_t {
    DESIGN_FOUND = 0,
    DESIGN_MINIMUM_GOVERNS = 1,
    DESIGN_NOT_REACHED = 2,
    DESIGN_LIMIT_FAILED = 0x1000,
};

// forces (N, My, Mz, F4) about the origin. Returns 1 when the last limit state succeeded.
int Design_Reinforcement_Factor(Querschnitt* section, const double* forces, const DesignLimits* limits,
                                const CapacitySolverOptions* options, ReinforcementDesignResult* result);
void Design_Equations(int n, double* x, double* f, double* jacobian, int ldfjac, int* request);
