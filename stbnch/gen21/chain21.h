// Further check chain of a generation-21 member section and its per-layer summary: crack width,
// fatigue and stress limitation one after the other, each from the reinforcement the earlier
// steps require, summed per layer into the summary rows of the record, and the engine's return
// code of the check modes 0, 1 and 4. State: none of its own (the seed areas of the engine's
// work arrays are read). Called by the generation-21 check engine as its last step.
#pragma once

#include "stbnch/gen21/shear21.h"

// Summary columns of a layer row.
enum {
    SUMMARY_DESIGN = 0,
    SUMMARY_CRACK_MINIMUM = 1,
    SUMMARY_CRACK_AREA = 2,
    SUMMARY_CRACK = 3,
    SUMMARY_FATIGUE = 4,
    SUMMARY_STRESS = 5,
    SUMMARY_FIRE = 6,
    SUMMARY_TOTAL = 7,
};

// Runs of the stress limitation are repeated at most this often after the first.
constexpr int CHAIN21_STRESS_REPEATS = 10;

// Runs the chain in check mode 0, 1 or 4 and forms the summary. lastSafetyCode: the code of the
// last safety-factor step (mode 1). stressRuns, when given, receives the number of runs of the
// stress limitation. Returns the engine code: 0 done, 1 a failed set, a layer the kinds cannot
// serve or (mode 1) a smallest safety factor below 0.999, or the code of a check kind.
int Check_Chain_21(Calc21_Record* rec, const Engine21_Context* engine, int mode, int lastSafetyCode,
                   int* stressRuns);
