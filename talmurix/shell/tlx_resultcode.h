// The result code of a layer split into its kind, sub-kind and class.
// State: none. Called by the quantity lists, the layer change and the result infos.
#pragma once

#include <cstdint>

// kind = code % 100, sub-kind = (code / 100) % 100, class folded from code / 10000 onto 1, 2,
// 3, 9, 31 to 35, 39, 48 or 0 (class 48 turns a sub-kind 5 into 6); the eigenforms (code 4)
// are of kind 2, as the load cases. Any out pointer may be none.
void Split_Result_Code(int32_t code, int32_t* cls, int32_t* subKind, int32_t* kind);
