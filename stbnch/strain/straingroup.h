// Design of reinforcement arranged in two groups of layers (one near the top, one near the
// bottom): the strain plane at which the concrete at its ultimate strain and the tension group
// between its auxiliary and ultimate strain balance the factored moment, and force couples of
// tension and compression steel where that is not enough. Strains per mille, depths downwards
// from the top edge, moments about the top edge. No state. Called by the two-layer design.
#pragma once

#include "stbnch/strain/strainlaw.h"

const int LAYER_GROUP_MAX_LAYERS = 64;

struct StripOutline {
    int32_t stripCount;
    double height;
    double fc, fct;
    double stripTop[64], stripBottom[64], stripWidthTop[64], stripWidthBottom[64];
    double stripWidthSlope[64], stripWidthAtZero[64];
    double referenceDepth;
};

struct LayerGroup {
    int32_t layerCount;
    double fyT, esT, kT; // tension: yield strength, modulus x 0.001, hardening ratio
    double fyC, esC, kC; // the same in compression
    double depth[LAYER_GROUP_MAX_LAYERS];
    double capacity[LAYER_GROUP_MAX_LAYERS]; // largest area of the layer
    int32_t reserved;                        // 1000000000, not read
    double reservedStep;                     // 0.1, not read
};

struct GroupStrainLimits {
    double epsCtLimit, epsCtPeak, epsCu, epsC2;
    double epsSu;  // ultimate strain of the tension layer's steel
    double epsSuC; // ultimate compressive strain of the compression layer's steel
    double epsAux; // auxiliary strain of the tension layer's steel
    double n;      // exponent of the concrete law
};

struct GroupDesignResult {
    double eps1, eps2; // the final plane (which two strains: see Design_Layer_Groups)
    double ratio;      // |Mc / Nc| of the concrete about the top edge
    double areaLower[LAYER_GROUP_MAX_LAYERS];
    double areaUpper[LAYER_GROUP_MAX_LAYERS];
};

// Moment about the top edge of the extra bars and the group for the line with eps0 at depth d0
// and eps1 at depth d1; the group supplies -(residualForce + extra-bar force), area receives
// the area it needs (negative when the concrete overbalances).
double Layer_Group_Response_Two_Points(const LayerGroup* group, const ConcreteLaw* concrete, const SteelLaw* steel,
                                       double residualForce, double eps0, double d0, double eps1, double d1,
                                       double* area, int extraBarCount, const double* extraBarAreas,
                                       const double* extraBarDepths);
double Layer_Group_Response(const LayerGroup* group, const ConcreteLaw* concrete, const SteelLaw* steel,
                            double residualForce, double eps0, double eps1, double d, double* area,
                            int extraBarCount, const double* extraBarAreas, const double* extraBarDepths);

// 1 designed with tension steel only (eps1 the compressed edge, eps2 the tension group's first
// layer), -1 with force couples, 0 no design. tensionBelow decides the side when M does not.
int Design_Layer_Groups(const StripOutline* outline, const LayerGroup* upperGroup, const LayerGroup* lowerGroup,
                        const GroupStrainLimits* limits, const ConcreteLaw* concreteLaw,
                        const SteelLaw* upperSteelLaw, const SteelLaw* lowerSteelLaw, int tensionBelow, double N,
                        double M, double gamma, int extraBarCount, const double* extraBarAreas,
                        const double* extraBarDepths, GroupDesignResult* result);
