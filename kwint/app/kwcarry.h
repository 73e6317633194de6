// Sections of the model file that the input module keeps as they were read: a section whose
// owner cannot read and write it yet is taken from the model file as it stands and written
// back in its place by the next save, so that no save loses what the file held.
// State: the kept text of each such section (empty after Carry_Clear). Called by the model
// file's reader and writer.
#pragma once

#include <cstdio>

// Forgets every kept section.
void Carry_Clear(void);
// Keeps the section of the keyword from the open model file: its keyword line and every line up
// to the next line that opens a section of the model file (a "#CLEANFIRST" line is left out;
// the empty line the next section's writer put before it belongs to that section). A section
// the file does not hold keeps what was kept before. Answers 1 when the file holds it.
int Carry_Read_Section(FILE* file, const char* keyword);
// The same for several keywords in one pass over the file; answers how many it holds.
int Carry_Read_Sections(FILE* file, const char* const* keywords, int count);
// Whether a text is kept for the keyword.
int Carry_Has_Section(const char* keyword);
// Writes the kept section back as its writer wrote it (an empty line, then the kept text);
// nothing when none is kept. Answers 1 when written or nothing was kept, 0 on a write error.
int Carry_Write_Section(FILE* file, const char* keyword);
// Whether the line opens a section of the model file: it begins with one of the section
// keywords, followed by nothing, a blank or a tab.
int Is_Model_Section_Line(const char* line);
