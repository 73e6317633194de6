// Wheel-load lanes: their list. State: the lane list.
// Called by the start-up (once).
#pragma once

#include <cstdio>

// Once per run: colour indexes, empty lane list.
void Init_Wheel_Loads(void);
// The wheel-load records of one load case (by its key) in LASTEINGABE.
void Write_Wheel_Load_Input(FILE* file, int key);
