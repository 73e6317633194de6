// The rotational shell's part of the system print list and its own icon mask.
// State: none of its own (the shell's lines). Called by the system print list and the icon mask.
#pragma once

#include <cstdio>

// The whole system print list of the rotational-shell class after the page mask.
void Print_Shell_System_Description(FILE* file);
// The shell's icon from its lines, written as the component's mask file.
void Write_Shell_Icon_Mask(void);
