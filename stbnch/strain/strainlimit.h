// Ultimate-limit design search of a reinforced-concrete section: the reinforcement with which
// the section carries (N, M) times the safety factor at a failure strain state, for two
// unsymmetric layers (mode 0), two equal layers (mode 1) or rings of bars in a circle (modes 2
// and 3), with the minimum reinforcement and the depths of the concrete and tension resultants.
// State: the work copy of the design (shared with the design operations), the ring cache and the
// retry record. Not reentrant. Called by the section checks once per check point.
#pragma once

#include "stbnch/strain/strainctx.h"

// Codes: 0 success; -1 mode 1 through the unsymmetric redesign; -2 mode 1 with the best stored
// state of the equal-layer search; -3 success only without the extra bars; -4 the minimum
// layout's capacity could not be confirmed; 1 no feasible design; 2 the inner ring would exceed
// its full share; 3 the safety factor is not reached (the design stays in the record); other
// positive codes come from the design operation that failed. The design found is returned
// whatever its steel (the section checks compare it with their maximum ratio). On failure the
// record holds the failure pattern. |gamma| < 1e-5 selects the variable safety factor.
int Solve_Limit_Strain_State(StrainSolverContext* context, double N, double M, double gamma, int mode,
                             LayerDesignResult* result);

// Non-negative trial areas of a two-layer design with a negative layer area.
void Negative_Area_Trial(double areaUpper, double areaLower, double* trialUpper, double* trialLower);
// The factor a two-layer design must reach: gamma - 0.005, or the variable factor less 0.005
// of the lower-layer strain.
double Required_Safety_Factor(double gamma, double epsLowerLayer);

// Number of bars of the rings built last, and their depths.
int Ring_Bars(const double** depths);

extern LayerDesignResult retryResult;
