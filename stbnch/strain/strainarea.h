// Reinforcement areas of a reinforced-concrete section for one trial strain plane: the equal
// area of all layers from axial equilibrium, the two areas of an upper and a lower layer from
// both equilibrium conditions, the moment residual of the equal-area searches, and the variable
// safety factor. State: the work copy of the design search (context, mirrored copy, per-bar laws,
// depths and areas), filled by the ultimate-limit design search. Not reentrant.
#pragma once

#include "stbnch/strain/strainctx.h"

// The work copy of the design search and its bar arrangement.
extern StrainSolverContext workContext;
extern StrainSolverContext mirroredContext; // workContext turned upside down
extern SteelLaw workBarLaws[STRAIN_SOLVER_MAX_LAYERS];
extern double workBarDepths[STRAIN_SOLVER_MAX_LAYERS];
extern double workAreas[STRAIN_SOLVER_MAX_LAYERS];

// 1.75 from a tension-steel strain of 0.003, 2.1 below 0, linear in between.
double Variable_Safety_Factor(double eps);
// gammaFixed when its size is at least 1e-5, else the variable factor of eps.
double Design_Safety_Factor(double gammaFixed, double eps);

void Equal_Layer_Area(const StrainSolverContext* context, const SteelLaw* laws, const double* depths, int layerCount,
                      double N, double epsTop, double epsBottom, double* sumStress, double* sumStressLever,
                      double* sumAbsStressLever, double* concreteN, double* concreteM, double* resultM, double* area);
// The same on the work copy; returns the axial force left over (0 unless the area was raised to 0).
double Equal_Layer_Area_Work(const SteelLaw* laws, int layerCount, double* sumStress, double N, double epsTop,
                             double epsBottom, double* sumStressLever, double* sumAbsStressLever, double* concreteN,
                             double* concreteM, double* resultM, double* area);

// Upper and lower area for the strains at the two layer depths, under (N, M); not clamped.
void Layer_Areas_Two(const StrainSolverContext* context, double* concreteN, double* concreteM, double* areaUpper,
                     double M, double N, double epsUpper, double epsLower, double* areaLower);
void Two_Layer_Areas(double* concreteN, double* concreteM, double* areaUpper, double M, double N, double epsUpper,
                     double epsLower, double* areaLower);
void Two_Layer_Areas_Mirrored(double* concreteN, double* concreteM, double* areaUpper, double M, double N,
                              double epsUpper, double epsLower, double* areaLower);
// Aupper / Alower (1e10 when Alower is 0) on an explicit context.
double Layer_Areas_For_Strains(const StrainSolverContext* context, double M, double N, double epsUpper,
                               double epsLower, double* Nc, double* Mc, double* areaUpper, double* areaLower);

// The strips of an outline of height h turned upside down.
void Mirror_Strips(int n, double h, const double* top, const double* bottom, const double* widthTop,
                   const double* widthBottom, double* mTop, double* mBottom, double* mWidthTop, double* mWidthBottom,
                   double* mSlope, double* mAtZero);
// Builds mirroredContext from workContext.
void Build_Mirrored_Context();

// Call record of Design_Moment_Residual.
struct DesignResidualRecord {
    double epsC, epsT; // start plane: compressed edge and tension-side edge
    const StrainSolverContext* context;
    const SteelLaw* laws;
    int layerCount;
    const double* depths;
    double gammaFixed, N, M;
    int side; // 1: compressed edge at the top, 0: at the bottom
};
// The ultimate-plane geometry of a side: compressed edge, tension edge, pivot layer, point C.
void Design_Side(const StrainSolverContext* context, int side, double* zc, double* zt, double* zS, double* zC);
long double Design_Moment_Residual(double t, void* record);
// The objective of the two-layer design's one-dimensional search (record: a
// DesignResidualRecord whose laws, depths and layer count are not read): the plane one step x
// along the ultimate planes from the start plane, its factor (fixed, or variable from the
// tension layer's strain) and |A_upper| + |A_lower| of the two layer areas for (gamma M,
// gamma N).
double Layer_Area_Objective(double x, void* record);
