// Title block of the FE print file (ALKOP): two lines of the project, two of the position, and
// the caller's text centred on a line of its own.
// State: none; the project line takes the component identifier the input opening keeps.
// No routine of the program calls it: it is the title service of the print file.
#pragma once

#include <cstdint>

extern "C" {
// Writes the block to unit and adds 15 to the line counter; text has length characters.
void ALKOP(int32_t* lines, const int32_t* unit, const char* text, int32_t length);
}

// The blanks before a caption of length characters: (36 - length) / 2, never below 0.
int32_t Alkop_Indent(int32_t length);
