// Developer's harness of the strain-state searches: a dispatcher that runs the four searches
// in turn for comparison and a dump of the force residual over a grid of strain planes.
// Built into the tests only. State: the dispatcher's variant number.
#pragma once

#include "stbnch/strain/strainctx.h"

// Runs the bracketing search (variant 2), the secant search (3), the compass search (4) or the
// strain-state iteration (5), announcing the variant on standard output; the variant then
// moves on, 5 back to 2. Returns the result of the search run.
int GetEps1A(const StrainSolverContext* context, const double* areas, const double* depths, int barCount,
             double N, double M, int lawFlag, double* topStrain, double* bottomStrain);
void Set_GetEps1A_Variant(int v);
// Writes f2.dat and f2b.dat into the temporary folder; the result of flushing all streams, or
// -1 when a file could not be opened or the grid is degenerate.
int Dump_Strain_Residual_Grid(const StrainSolverContext* context, const double* areas, const double* depths,
                              int barCount, double N, double M, int lawFlag);
