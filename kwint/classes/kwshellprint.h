// The rotational shell's part of the system print list.
// State: none of its own (the shell's lines). Called by the system print list.
#pragma once

#include <cstdio>

// The whole system print list of the rotational-shell class after the page mask.
void Print_Shell_System_Description(FILE* file);
