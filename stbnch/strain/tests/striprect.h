// The reinforced rectangle of the cross-checks against the strip solver: 0.3 x 0.5 of
// concrete (parabola-rectangle, 20 MN/m2) with 6.28 cm2 of steel (fy 500 MN/m2,
// Es = 500 / 0.002381, limit 5 per mille) at 0.05 and at 0.45 from the top.
#pragma once

#include "stbnch/strain/strainctx.h"

#include <initializer_list>

namespace striprect {

inline const double AREAS[2] = {6.28e-4, 6.28e-4};
inline const double DEPTHS[2] = {0.05, 0.45};

inline void Reinforced_Rectangle(StrainSolverContext* c) {
    Init_Strain_Solver(c);
    c->height = 0.5;
    c->centroidDepth = 0.25;
    c->stripCount = 1;
    Set_Strip(c, 0, 0.0, 0.5, 0.3, 0.3);
    c->upperLayerDepth = 0.05;
    c->lowerLayerDepth = 0.45;
    c->concrete.fc = 20000.0;
    for (SteelLaw* s : {&c->steelUpper, &c->steelLower, &c->steelGeneral, &c->steelExtra}) {
        s->esT = s->esC = 500000.0 / 0.002381;
        s->fyT = s->fyC = 500000.0;
        s->epsUT = s->epsUC = 0.005;
    }
}

} // namespace striprect
