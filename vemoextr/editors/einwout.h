// The load structure of the actions editor as an output list: the table of the alternative
// groups' names and a stripe graphic that draws actions, load-case folders, load cases and
// imperfections as a tree with one stripe per object. State: none (reads the editor lists).
// Called by the load-model print of the system print list.
#pragma once

#include <cstdio>

// Appends the two blocks to the open output list; the stripe graphic is left open for the
// caller to continue. Brings the automatic load-duration classes up to date first.
void Einw_Output_List(FILE* file);
