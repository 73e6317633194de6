// Crack-width, stress and fatigue checks of a generation-15 member point: the given (or control
// designed) reinforcement checked per verification label with the section checks in their check
// mode, the increments the checks need written into the rows, and the check report.
// State: the member design section of stbfr15 (main thread only).
#pragma once

#include "stbfr15.h"

#include <cstdio>

// Result places of the checks in the member result vector.
enum {
    MR_CHECK_1 = 14, // steel stresses, minimum reinforcement or stress ranges, four places
    MR_CHECK_2 = 18, // concrete stress, or limit bar diameters (four places)
    MR_FATIGUE_LOWER = 19, // fatigue of the newer codes: lower steel stress of the four groups
    MR_FATIGUE_UPPER = 24, // and the upper one
    MR_FATIGUE_CONCRETE_UPPER = 23, // fatigue of the concrete: the upper (larger) compressive stress
    MR_FATIGUE_CONCRETE_LOWER = 28, // and the lower one (MN/m², negative)
    MR_FATIGUE_LINK_RANGE = 29,    // fatigue of the links: the stress range (MN/m²),
    MR_FATIGUE_LINK_REQUIRED = 30, // the links the check needs (cm²/m),
    MR_FATIGUE_LINK_INC = 31,      // their increment over the input links,
    MR_FATIGUE_LINK_INPUT = 32,    // the input links
};

// The fatigue check of the links of a member point of the newer codes: setting 5 for the
// member kinds 0, 1, 2 and 6 and for member kind 4 of the EN families, setting 6 for member
// kind 4 otherwise, never for the member kinds 3 and 7.
bool Member15_Link_Fatigue(const Member15_Point& c);

// The check of kind 2 (crack width), 3 (fatigue) or 4 (stresses) of a set-up point. 0 done
// (failed rows marked), 3 to 5 the abort code of an error before the labels, a negative engine
// result unchanged.
int Member15_Service_Checks(Member15_Point& c, FILE* print);
