// The result code of a layer split into its kind, sub-kind and class.
// State: none. Called by the quantity lists, the layer change and the result infos.
#pragma once

#include <cstdint>

// kind = code % 100, sub-kind = (code / 100) % 100, class folded from code / 10000 onto 1, 2,
// 3, 9, 31 to 35, 39, 48 or 0 (class 48 turns a sub-kind 5 into 6). Any out pointer may be none.
void Split_Result_Code(int32_t code, int32_t* cls, int32_t* subKind, int32_t* kind);

// The same as the viewer shows a layer: the eigenforms (code 4) are of kind 2, as the load
// cases, so that a mode is offered and drawn as a load case's displacements. The print lists
// keep the kind of the code (an eigenform's label "EF").
void Split_Shown_Result_Code(int32_t code, int32_t* cls, int32_t* subKind, int32_t* kind);
