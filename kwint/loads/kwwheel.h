// Wheel-load lanes: their list. State: the lane list.
// Called by the start-up (once).
#pragma once

// Once per run: colour indexes, empty lane list.
void Init_Wheel_Loads(void);
