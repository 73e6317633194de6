// Normal force and moment of a reinforced-concrete section for a strain plane: the concrete
// integrated zone by zone over the strips (closed forms where the stress is constant, Gauss
// points where the curve bends), the bars summed. State: the call data of Force_Residual, set by
// the strain-state iteration. Called by every search of the strain solver.
// N in kN (tension positive), M in kNm about centroidDepth (positive stretches the bottom).
#pragma once

#include "stbnch/strain/strainctx.h"

// Concrete force and moment about z = 0 for the strain eps1 at z1 and eps2 at z2.
void ConcreteZoneIntegral(const ConcreteLaw* concrete, int stripCount, const double* stripTop,
                          const double* stripBottom, const double* stripWidthSlope, const double* stripWidthAtZero,
                          double eps1, double eps2, double z1, double z2, double* N, double* M);
// Adds force and moment of the curved branch between za and zb of one strip; e0 (strain at
// z = 0) and g (gradient) in per mille, as epsC2.
void Curved_Zone_Gauss(int lawKind, double* N, double* M, double widthAtZero, double widthSlope, double za,
                       double zb, double e0, double g, double fc, double epsC2, double n);
// The law of layer i of count as the section forces choose it.
const SteelLaw* Layer_Steel_Law(const StrainSolverContext* context, const double* depths, int layerCount, int i,
                                int generalLaw);
// 1 with the forces; 0 (forces 0) when the context or the layers cannot be integrated: no
// positive height, strips or extra bars beyond their arrays, more than 64 layers, concrete
// strains epsCu or epsC2 not negative.
int Section_Forces_For_Strains(const StrainSolverContext* context, const double* areas, const double* depths,
                               int layerCount, double epsTop, double epsBottom, int generalLaw, double* N, double* M);
int Section_Forces_Two_Layers(const StrainSolverContext* context, double areaUpper, double areaLower,
                              double epsTop, double epsBottom, int generalLaw, double* N, double* M);
// 1 when the context and layers are fit for the section forces and the ultimate planes: a
// positive height, strips, layers and extra bars within their arrays, epsCu and epsC2 negative.
int Strain_Context_Usable(const StrainSolverContext* context, const double* areas, const double* depths,
                          int layerCount);

// Call data of Force_Residual.
struct ForceResidualData {
    const StrainSolverContext* context;
    const double* areas;
    const double* depths;
    int layerCount;
    int generalLaw;
    double N, M;
    double tolerance; // stop when the sum of the squared residuals is at most this
};
void Set_Force_Residual_Data(const ForceResidualData& data);
// x = (mean strain, half difference): top x0 - x1, bottom x0 + x1; residual (N - N*, M - M*).
void Force_Residual(int size, double* x, double* residual, int* stop);
