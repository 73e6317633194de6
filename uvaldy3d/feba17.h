// Load-case preparation: the title of a load case and, for systems with six freedoms per node,
// its result number LK, check-set number NW, type code and option code, from the load-case
// block of the system data ("LFTX", "LFT1" or "LFTY", chosen by the general data).
// No state. Called at the start of every load case by the load-case loop.
#pragma once

#include <cstdint>

extern "C" {
// Looks load case lf up. The title (title_len characters) is blank-filled first; without the
// block or without a line of the load case, LK = lf and all other outputs are 0. digits
// receives the five option digits d1 .. d5 of the option code, a its remainder (code mod 1000).
void FEBA17(const int32_t* lf, char* title, int32_t* LK, int32_t* NW, int32_t* type,
            int32_t* digits, int32_t* a, int32_t title_len);
}
