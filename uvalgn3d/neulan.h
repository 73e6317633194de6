// Combined load-case input: each new load case a list of pairs (earlier load case, factor), read
// from a formatted unit into a header table and a pair list of the work array.
// State: none of its own; the tables live in the work array.
// Called by the load input when combined load cases are given.
#pragma once

#include <cstdint>

extern "C" {
// Reads the combined load cases IA + 1 ... IA + N from the unit: headers (number, first pair,
// pair count) from LA, the pairs (load case as a real, factor) behind them; IE the highest
// number allowed, LE the index behind the pair list.
void NEULAN(const int32_t* ia, int32_t* ie, const int32_t* la, int32_t* le, const int32_t* unit);
// Copies count words from a strided source to a strided target, the last element first.
void COPY_STRIDED(const int32_t* from, const int32_t* from_stride, const int32_t* to,
                  const int32_t* to_stride, const int32_t* count);
}
