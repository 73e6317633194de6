// Minimum reinforcement of a reinforced-concrete section: raises the bar areas to the minimum
// ratio of the concrete area, scaled so that the minimum layout reaches the safety factor, and
// recomputes the failure plane. No state beyond the call. Called by the ultimate-limit design.
#pragma once

#include "stbnch/strain/strainctx.h"

// 0 nothing had to change; 1 the capacity of the minimum layout could not be determined (areas
// unchanged); otherwise the code of the strain-state search after the raise (0 success, with
// bit 1 of result->flags set). |gamma| < 1e-5 selects the variable safety factor.
int Apply_Minimum_Reinforcement(const StrainSolverContext* context, double* areas, const double* depths,
                                int barForNegativeMoment, int barForPositiveMoment, int barCount, double N, double M,
                                int lawFlag, double gamma, LayerDesignResult* result);
