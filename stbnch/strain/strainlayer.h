// Two-layer reinforcement design of a reinforced-concrete section under the variable safety
// factor (1.75 from a tension-steel strain of 0.003 up to 2.1 at 0) or a fixed one: tension
// between the layers by the lever rule, the layer-group design, and scans over the planes of
// crushing concrete and of the point C with their refinement. State: the work copy of the design
// search, its mirrored copy for negative moments and the layer-group records (workCopyFlags
// bits 1 and 2). Not reentrant. Called by the ultimate-limit design search.
#pragma once

#include "stbnch/strain/strainctx.h"

// 0 the result holds a design; 1 none was found. |gamma| < 1e-5 selects the variable factor.
int Design_Layer_Reinforcement(LayerDesignResult* result, double N, double M, double gamma);
// The scans alone on an explicit context, compression at the top; 1 only when the bare-section
// check failed.
int Design_Layer_Reinforcement_Ctx(const StrainSolverContext* context, double N, double M, double gamma,
                                   LayerDesignResult* result);
