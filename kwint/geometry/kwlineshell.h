// The line blocks of the rotational shell's calculation input: SYST with the segment record of
// every line and BEAMBEM_PROPS with its design record, in the order of the line list; a shell
// line's design options as the AREA_BEM block of an exported folded-plate position.
// State: none. Called by the shell's calculation input and its export as a folded plate.
#pragma once

#include <cstdio>

struct Model_Line;

// Both answer 1, or 0 when the file took not all of it.
int Write_Syst_Header(FILE* file);
int Write_Beambem_Props_Frame(FILE* file);

// The line's surface design options as the AREA_BEM block of the position number: with the
// ring flag the reinforcement radially symmetric about (0, value) of the segment plane (the
// apex of the cone), without it orthogonal with its first direction at 90 degrees. Written
// from a copy, the line keeps its own options. 1 once written, 0 without options or on a
// write error.
int Write_Line_Shell_Options_As_Position(const Model_Line* line, int number, int ring_flag,
                                         double value, FILE* file);
