// Capacity factor of a reinforced-concrete section along a load ray: the plane on the boundary
// of the ultimate strain planes whose forces point the way of (N, M), and the factor between
// the two force vectors. State: the bracket store of the angle search, reset by every call; not
// reentrant. Called by the section checks, the strain-state iteration and the design searches.
#pragma once

#include "stbnch/strain/strainctx.h"

// 0 found (factor and failure plane set); 1 no usable start plane, or the pure-bending or
// pure-axial walk found nothing (outputs 0); 2 the general walk's step fell below its minimum
// (outputs 0). |N| and |M| below 1e-5 give 0 with the factor 1e100 and a zero plane.
int Solve_Strain_State(const StrainSolverContext* context, const double* areas, const double* depths, int layerCount,
                       double N, double M, int generalLaw, double* factor, double* epsTop, double* epsBottom);
double Track_Angle_Sign_Change(const StrainSolverContext* context, const double* areas, const double* depths,
                               int layerCount, double N, double M, int generalLaw, double epsTop, double epsBottom,
                               double delta);

// Call record of Angle_After_Step.
struct AngleStepRecord {
    double epsC, epsT;  // start plane: compressed edge and tension-side edge
    int compressedTop;  // 1: the compressed edge is the top
    double zc, zS, zt, zC, epsSu, epsC2, epsCu;
    const StrainSolverContext* context;
    const double* areas;
    const double* depths;
    int layerCount;
    double N, M;
    int generalLaw;
};
long double Angle_After_Step(double t, void* record);
