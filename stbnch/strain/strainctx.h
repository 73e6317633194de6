// Context of the strain-state solver of reinforced-concrete sections: an outline of up to 64
// horizontal trapezoidal strips, two reinforcement layers, the concrete law, four steel laws and
// up to 50 extra bars; its defaults and the builders of T, circular and annular outlines.
// State: circleRadiusIncrease of the last circle built. Callers: the section checks (who own
// the record), the set-up of a check, the force, capacity and strain-state operations.
// Lengths in m, depths downwards from the top edge, stresses kN/m², strains plain.
#pragma once

#include "stbnch/strain/strainlaw.h"

#include <cstdint>

const int STRAIN_SOLVER_MAX_STRIPS = 64;
const int STRAIN_SOLVER_MAX_LAYERS = 64;
const int STRAIN_SOLVER_MAX_EXTRA_BARS = 50;

struct StrainSolverContext {
    int32_t stripCount;
    double height;
    double stripTop[STRAIN_SOLVER_MAX_STRIPS];
    double stripBottom[STRAIN_SOLVER_MAX_STRIPS];
    double centroidDepth; // axis of all moments
    double stripWidthTop[STRAIN_SOLVER_MAX_STRIPS];
    double stripWidthBottom[STRAIN_SOLVER_MAX_STRIPS];
    double stripWidthSlope[STRAIN_SOLVER_MAX_STRIPS];
    double stripWidthAtZero[STRAIN_SOLVER_MAX_STRIPS]; // width at z = atZero + slope z
    double upperLayerDepth;
    double lowerLayerDepth;
    double ringRadius;
    double innerRingRadius;
    ConcreteLaw concrete;
    SteelLaw steelUpper;   // upper layer when exactly two layers are passed
    SteelLaw steelLower;   // lower layer in that case
    SteelLaw steelGeneral; // every layer otherwise
    SteelLaw steelExtra;   // the extra bars
    double minReinforcementPercent;
    double percentLimit;
    double outerRingAreaLimit;
    double innerRingShare;
    int32_t extraBarCount;
    double extraBarArea[STRAIN_SOLVER_MAX_EXTRA_BARS];
    double extraBarDepth[STRAIN_SOLVER_MAX_EXTRA_BARS];
    int32_t workCopyFlags;
    double radiusIncrease; // circular outlines: enlargement of the outer radius, else 0
};

// Result of the ultimate-limit design search.
struct LayerDesignResult {
    double epsTop;
    double epsBottom;
    double epsUpperLayer;
    double epsLowerLayer;
    double concreteForceDepth;
    double tensionForceDepth; // -1 when there is no tensile steel force
    double areaUpper;
    double areaLower;
    double areaTotal;
    double safetyFactor;
    double innerRingShare;
    int32_t extraBarCount;
    double extraBarArea[STRAIN_SOLVER_MAX_EXTRA_BARS];
    double extraBarDepth[STRAIN_SOLVER_MAX_EXTRA_BARS];
    int32_t flags;
};

// The amount by which the last Set_Circle_Section enlarged the outer radius.
extern double circleRadiusIncrease;

void Init_Strain_Solver(StrainSolverContext* context);
double Strip_Section_Centroid(const StrainSolverContext* context);
StrainSolverContext* Set_T_Section(StrainSolverContext* context, double h, double flangeDepth, double flangeWidth,
                                   double webWidth);
int Set_Circle_Section(StrainSolverContext* context, double R, double r);
// Strip i from top to bottom with the two widths; slope and width at zero follow from them.
void Set_Strip(StrainSolverContext* context, int i, double top, double bottom, double widthTop, double widthBottom);
