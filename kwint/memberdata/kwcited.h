// The cited standards of the system print list: the first block of the chapter "Literatur und
// Vorschriften", the citation of every design code whose checks are defined in the model, in
// a fixed order. State: none. Called by the system print lists.
#pragma once

#include <cstdio>

// Writes the block into the open print list: 3 cm reserved, the citation lines of each code
// with 0.2 cm after them, 0.5 cm at the end. The NAD mode word is as before afterwards.
void Print_Cited_Standards(FILE* file);
