// The input module's picture pop-up menu with its tooltips and cascading submenu, and the
// module's millisecond clock.
// State: the saved screen under the tooltip and under the submenu panel, their colours, the
// clear flag, the clock's reference tick. Called by the selection-list sheet, the job mailbox
// and the start of the program.
#pragma once

#include <cstdint>

// Milliseconds since the reference tick (unsigned difference of the tick count: wraps like it).
uint32_t Elapsed_Ms(void);
// Sets the reference tick to the present tick count (once, when the program starts).
void Start_Ms_Clock(void);
// The unsigned difference of two tick counts (wraps after about 49.7 days like the tick count).
uint32_t Ms_Between(uint32_t from, uint32_t to);
