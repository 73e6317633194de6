// Label block of a plate beam's cross-section in a system plot: number and section kind, the
// dimensions, the steel grades with their covers and the basic reinforcement of both faces.
// State: none of its own; it writes at the text position of the plots and moves it on.
// Called beside the system plots.
#pragma once

#include <cstdint>

extern "C" {
// beam: internal index (positions first); reinf: reinforcement values (words 8 to 11 the basic
// reinforcement of the top and bottom face); sec: b0, b, d, d0, do, du (cm); codes: section
// number, steel grade of the top and of the bottom reinforcement (1 to 3).
void NETP6A(const int32_t* beam, const float* reinf, const float* sec, const int32_t* codes);
}
