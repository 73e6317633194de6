// The calculation input of the rotational-shell class.
// State: none. Called by the save.
#pragma once

#include <cstdio>

// Answers the result of closing the file, 0 when it was not written.
int Write_Shell_Calc_Input(const char* identifier);
