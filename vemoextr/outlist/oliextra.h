// Output-list lines that draw on the design-side library: the right-aligned version line and
// the installed version number (both from the folders' VERSION files), and the framed message
// box of the hint collector's current category. They stand here, beside the version reader
// and the hint collector, because the tool library is linked below both.
// State: the last installed version number read. Called by the design module's list writers.
#pragma once

#include <cstdio>

void Oli_Version_Line(FILE* stream, const char* name);
// The second number of the last word of the folder's version line; when the file cannot be
// read, the number of the last successful call (0 at first).
int Installed_Version_Number(const char* folder);
void Hints_To_Oli_Message_Box(FILE* stream);
