// Internal numbers on the parameter header that heads the load-model, verification and export
// records: a record that a program makes for its own use (an imperfection) carries a number
// above 50000 in its id word, its running index in the key word. The section model's own header
// and numbering are in xdarize.h. No state. Called by the load model and the verification
// definitions.
#pragma once

#include "qrnparam.h"
#include "vemoextr/sections/xdarize.h"

int Is_Internal_Number(const QRNParamHeader* record);
int32_t Internal_Number_Index(const QRNParamHeader* record);
int32_t Internal_Index(const QRNParamHeader* record);
