// The generation-15 section check engine: one section of an area design point or of a
// generation-15 member designed or checked for all its force sets (ultimate-limit design with the
// minimum rules, shear and torsion, the serviceability chain of crack width, fatigue, stresses and
// water-tightness, the final reinforcement per face and its sum), or the stress resultants of a
// given strain plane. Prints nothing: the status and the result fields report. State: the
// file-level statics of the ultimate design and the process-wide eccentricity limit; not
// re-entrant. Called by the generation-15 entry only.
#pragma once

#include "stbnch/gen15/calc15rec.h"
#include "stbnch/strain/strainctx.h"

// Status codes of the engine.
enum {
    C15_DONE = 0,
    C15_FAILED_SECTION = 1, // a set not designable, the fire design failed, a total not formed
    C15_NO_WORK_RECORD = 2,
    C15_HOT_STATE_SHORT = 4,
    C15_USER_ABORT = 10,
};

// data: the section; reserved: ignored; context: the slot holding the solver context of the
// section; n_a force sets per group (1 for members; 4 plate, 2 wall, 8 shell); n_b faces (2 or 4).
// 0, 1, 2, 4, 10, or the positive code of a check kind passed on.
int CheckSectionGen15(Calc15_Record* data, int reserved, StrainSolverContext** context, int n_a,
                      int n_b);
