// The node values that the cracked-state module hands to the result files. This calculation has
// no cracked-state iteration: the module keeps no element or check-point states, so every value
// it hands out is 0.
// No state. Called by the writer of the check-type result files (second pass, stem "LZR").
#pragma once

#include <cstdint>

extern "C" {
// Fills count values (at most 22) of check point index (from 1) into values; 1 when the module
// holds a state for the point, else 0 (the values are then 0).
int32_t XZST2_NODE_VALUES(const int32_t* index, double* values, const int32_t* count);
}
