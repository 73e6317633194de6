// Check parameters of the generation-15 checks: the requested checks of a section pruned for the
// design code in force, incomplete requests refused with a German message, the defaults of the
// check parameters filled and the design prepared. Three rule groups, applied by the
// generation-15 entry at three places of its flow. Messages (code page 850, each line starting
// with a blank) go to the entry's message text when there is one; the decisions are the same
// without it. No state.
#pragma once

#include "stbnch/gen15/calc15rec.h"

#include <string>

// The message text of a call (may be null) and its error state.
struct Calc15_Messages {
    std::string* text;
    bool error;
    void Say(const char* line); // one line; a "\n" inside starts a second line
    void Fail(const char* line) {
        Say(line);
        error = true;
    }
};

// Code pruning (modes 0 and 4, before the code preparation): checks the code does not have.
void Calc15_Prune_Checks(Calc15_Record* d, Calc15_Messages* msg);
// Serviceability validation (modes 0 and 4, after the reinforcement limits): the checks validated
// and their defaults filled; n_b the number of faces.
void Calc15_Validate_Service(Calc15_Record* d, int n_b, Calc15_Messages* msg);
// Design preparation (mode 0, after the validation): nominal layer areas, transverse fraction, glass-fibre bars,
// load combinations, fire design and shear. unreinforced: the section is designed without
// reinforcement. When the zeroed shear list of the Austrian code cannot be allocated, shear is
// switched off with a message.
void Calc15_Prepare_Design(Calc15_Record* d, int n_a, int n_b, bool unreinforced, Calc15_Messages* msg);

// Whether the shear design takes the simplified strut angle of the options (cot theta = 1.2
// without a chosen angle): not for circles, nor under the bridge codes with the annex mode 1
// (`Get_NAD_Mode`), where the design preparation clears it. The settings prints name it by the
// same rule.
bool Calc15_Simplified_Strut_Taken(bool bridgeCode, int nadMode, bool circle);
