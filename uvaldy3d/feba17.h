// Load-case preparation: the title of the current load case from the load-case block of the
// system data and, for systems of six freedoms per node, its result number, check-set number,
// type code and option code. State: the title area of the current load case.
// Called by the load-case loop before the load vector of each case.
#pragma once

#include <cstdint>

// Title of the last load case looked up (30 characters, blank-filled).
extern char FE_LOAD_CASE_TITLE[31];

extern "C" {
// Looks up load case lc: LK (the case itself when it has no line), NW, the type code, the
// five option digits d1..d5 and the remainder a of the option code.
void FEBA17(const int32_t* lc, int32_t* LK, int32_t* NW, int32_t* type, int32_t* digits,
            int32_t* a);
}
