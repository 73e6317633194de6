// The fatal object message of the mesh generator and the FE calculation: an inconsistency
// found in the element data file or in the hinge data ends the run with message 5102.
// Stateless. Called by the hinge module and the element data file's failure callback.
#pragma once

extern "C" {
// Writes "#NO" with 5102 and the text into the error file, counts it and ends the run.
[[noreturn]] void OBJERR(const char* text, int len);
}
