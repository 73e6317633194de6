// Ultimate design and safety check of every force set of a generation-21 member section: the
// design forces (centric-compression strain limit, minimum eccentricity), the classification and
// the arrangement of the layers, the layer-by-layer design (check mode 0) or the safety factor
// of the given reinforcement (check mode 1), the plain-concrete check, the robustness sets with
// their thinning, the minimum reinforcement of compression and flexural members, and the result
// of each set with its strain state.
// State: the engine's work arrays (layerstep.h) and the additional moments of the minimum
// eccentricity per set (for the shear part); works on the current section.
// Units: forces kN, moments kNm, record lengths cm, areas cm².
#pragma once

#include "stbnch/gen21/calc21.h"

struct Querschnittsgruppe;

// What the engine hands to the loop.
struct Calc21_Set_Loop {
    Querschnittsgruppe* const* groups; // the group table (CALC21_LAYERS + 1); kind 4: the record's section
    int min_mode;                      // minimum-reinforcement mode 0 (none) to 3
    int robust_first;                  // index of the first robustness set, -1 none
    double h, b;                       // height and width of the section, cm
};

// Index of the first of the four robustness sets put at the end of the main list, -1 when the
// minimum-reinforcement mode and the code ask for none (mode 1 or 2, not Austrian, no EN 1992 or
// the German annex) or the list is too short.
int Prepare_Robustness_Sets_21(Calc21_Record* rec, int minMode);

// Runs check mode 0 or 1 over the main list into the record's set results and column 0 of its
// summary rows. 0 done (failed sets carry their flags), 3 the safety evaluation of the design
// failed, 4 no strain state of a designed set, 6 the design evaluation failed.
int Check_Force_Sets_21(Calc21_Record* rec, const Calc21_Set_Loop* loop);

// Additional moments (design scale, kNm) of the minimum eccentricity of set i: direction 0 My,
// 1 Mz; 0 outside the last run.
double Additional_Moment_21(int set, int direction);
