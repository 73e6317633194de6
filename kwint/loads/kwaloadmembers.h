// The members of type area load in the named selection lists: stored in the model file as the
// 0-based positions of the records in the area-load list, read back into records, and listed in
// the lists' sheet.
#pragma once

#include <cstdio>

struct Area_Load;

// Reads count "%d" positions; a new array of the records there (none for a position beyond the
// list, or a position that cannot be read). None for a count of 0 or less. delete[] it.
Area_Load** Read_Area_Load_Members(FILE* file, int count);
// Writes " %d" per member (-1 for one no longer in the list), a line break after the member with
// index i whenever i > 0 is a multiple of 20, and a final line break.
void Write_Area_Load_Members(FILE* file, Area_Load* const* members, int count);
// Clears the entries whose record no longer exists; with any left, the line
// "%d Fl\x84" "chenlasten in Lastfall %d" (their number, the load case of the first) at x = 15 and
// *y, and *y grows by 23.
void List_Area_Loads(int view_area, int* y, Area_Load** members, int count);
