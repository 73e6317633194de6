// Equal-area reinforcement design on the work copy: the smallest area, equal for every layer,
// with which the section carries gamma N and gamma M at an ultimate strain plane, by a walk along
// the ultimate planes with root refinement where the moment residual changes sign. State: the
// work copy of the design search (its depths; the per-bar laws are set to steelGeneral).
#pragma once

#include "stbnch/strain/strainctx.h"

// 0 found within the tolerances; 1 the search gave up (the result holds the last plane).
// gammaFixed below 1e-5 in size selects the variable safety factor.
int Design_Equal_Layers(int layerCount, LayerDesignResult* result, double N, double M, double gammaFixed);
int Design_Two_Equal_Layers(LayerDesignResult* result, double N, double M, double gammaFixed);
