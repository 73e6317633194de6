// Column-address table of a skyline matrix (numeric library).
// Stateless. Called by the index tables of the data base and the factorisation.
#pragma once

#include <cstdint>

extern "C" {
// Heights of columns b .. n (heights[0] is column b): a height of 0 becomes 1; address entry k
// is the sum of the heights of columns b .. b + k - 1 (its diagonal); length = last address
// minus the height of column b plus 1; sum = the heights of columns b + 1 .. n.
void COLUMN_ADDRESS_TABLE(int32_t* address, int32_t* heights, const int32_t* b, const int32_t* n,
                          int64_t* length, double* sum);
}
