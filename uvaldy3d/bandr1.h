// Debug print of the skyline matrix: every block of the matrix on a unit's tapes, or one packed
// element matrix, as plain text on the print protocol (unit 6). No state. Called by the
// assembly and the averaging-matrix setup when their test flags are set.
#pragma once

#include <cstdint>

extern "C" {
// unit < 0: the element matrix of count freedoms packed by columns at the real values position
// (column i: rows 1 .. i), its freedom list at the integer list position. Otherwise each of the
// nblocks blocks at the base record of the unit is read into the work array (values at the
// values position, its column-address table of nints integers at the list position) and
// printed with its descriptor and its columns.
void BANDR1(const int32_t* values, const int32_t* list, const int32_t* count, const int32_t* unit,
            const int32_t* base, const int32_t* nblocks, const int32_t* nreals,
            const int32_t* nints);
}
