// Progress window of the FE calculation: title bar, the phase column with a busy button per
// phase, the system picture and the load-case line; the size of the work array.
// State: the current phase, the screen size and the current load case (file-level).
// Called by the main program, the input opening and the eigenfrequency phase.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

extern "C" {
// 0 builds the window, n > 0 starts phase n, -n ends it, 14 the cracked-state load case,
// above 100 leaves the graphics mode.
void CALC_PHASE_DISPLAY(const int32_t* code);
void KSP_DISPLAY(const int32_t* mode);
}

// The load case shown by codes 8 and 14: NW x 10000 + LK (negative: none), the iteration and
// the title (20 characters; 30 with dynamics).
void Calc_Set_Load_Case(int32_t current, int32_t iteration, const char* title);
// Dynamics switch of the phase labels and the load-case line.
void Calc_Set_Dynamics(bool dynamics, bool cracked);

// The wall and CPU seconds (the process's, all threads) of each phase of the window, as lines
// "Phase <label>: <wall> s, CPU <cpu> s" for the phases that ran, in the order of the window,
// and "Lauf: <wall> s, CPU <cpu> s" from code 0 to the call. A phase runs from its start code
// to its end code or to the start of the next phase; code 0 begins the count anew.
std::vector<std::string> Calc_Phase_Time_Lines();
