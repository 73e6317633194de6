// Progress window of the generation and the projection set-up of the system view.
// State: the window's build flag and the screen size.
// Called by the main program, the generation driver, the input sequence and the load input.
#pragma once

#include <cstdint>
#include <string_view>

extern "C" {
// 0 builds the window, 1..5 and 7 start a step, -1..-5 and -7 end it, 8 and 10 show the current
// title or "Lastkollektive", 18/-18 frame the load row, |code| > 100 closes the window.
void XGRAFT(const int32_t* code);
}

// Background colour of the environment.
int XCOLIX_Background();
// Advances the busy button of the current step and shows the text as the status text.
void Uv_Progress_Text(std::string_view text);
void Uv_Status_Text(std::string_view text);
