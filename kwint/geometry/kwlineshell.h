// The line blocks of the rotational shell's calculation input: SYST with the segment record of
// every line and BEAMBEM_PROPS with its design record, in the order of the line list.
// State: none. Called by the shell's calculation input.
#pragma once

#include <cstdio>

// Both answer 1, or 0 when the file took not all of it.
int Write_Syst_Header(FILE* file);
int Write_Beambem_Props_Frame(FILE* file);
