// Symmetric reinforcement search over the strain domains: one equal bar area for all bars of
// the work copy and the failure plane at which the section carries gamma N and gamma M, by a walk
// with adaptive steps along the boundary of the admissible strain states from up to six
// characteristic states. State: the bar-law table of the walk. Not reentrant. Called by the
// symmetric mode of the ultimate-limit design when the equal-layer designs failed.
#pragma once

#include "stbnch/strain/strainctx.h"

// 0 success; -1 through the unsymmetric design (areas made equal); -2 the best stored state;
// 1 nothing found; other positive codes from the design or capacity search that failed.
int Search_Equal_Layers(int n, LayerDesignResult* result, double N, double M, double gamma);
