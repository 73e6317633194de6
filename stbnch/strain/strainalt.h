// Two simpler searches for the strain plane of given forces, with the interface of the
// strain-state iteration so that either can stand in for it: a compass (pattern) search on
// mean strain and half difference, and a secant search on mean strain and curvature.
#pragma once

#include "stbnch/strain/strainctx.h"

// 0 stopped with a residual of at most 0.0025 (or no smaller step helps); 1 the cap of 100000
// trials was reached (the plane of the last trial is returned).
int Strain_Search_Compass(const StrainSolverContext* context, const double* areas, const double* depths,
                          int barCount, double N, double M, int lawFlag, double* topStrain, double* bottomStrain);
// 0 both residuals below 0.0025; 1 the cap of 10002 evaluations was reached (last plane).
int Strain_Search_Secant(const StrainSolverContext* context, const double* areas, const double* depths,
                         int barCount, double N, double M, int lawFlag, double* topStrain, double* bottomStrain);
