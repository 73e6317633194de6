// Strain state of a reinforced-concrete section under given N and M: the equilibrium solved by
// Powell's method with a fixed order of remedies, a bracketing scan as the fallback, and the
// check of the plane against the ultimate strains. State: the call data of the residual
// function, overwritten by every call; one thread at a time. Called by the serviceability
// checks (stresses, crack width, fatigue, water-tightness) and the generation-15 check.
#pragma once

#include "stbnch/strain/strainctx.h"

// 0 plane found within the ultimate strains; 1 only the fallback's ultimate plane could be
// returned; 2 the plane exceeds an ultimate strain by more than 0.1 %; 3 the context or the
// bars cannot be integrated (no positive height, more than 64 bars or 50 extra bars, epsCu or
// epsC2 not negative) or N or M is not a number: the strains are then 0. The two strains are always written.
int Strain_Solver_Iteration(const StrainSolverContext* context, const double* areas, const double* depths,
                            int barCount, double N, double M, int lawFlag, double* topStrain, double* bottomStrain);
// Bit 0x10000 of flags: scan every interval whole; the other bits are the law flag.
// 0 converged within the limits; 1 more than 100000 force evaluations; 2 a scan found no sign
// change; 3 converged beyond a strain limit; -1 as 1 to 3, with the forces within 0.5 % of the
// capacity. On 1 to 3 and -1 the plane is the ultimate plane of the capacity search.
int Strain_Search_Bracketing(const StrainSolverContext* context, const double* areas, const double* depths,
                             int barCount, double N, double M, int flags, double* topStrain, double* bottomStrain);
