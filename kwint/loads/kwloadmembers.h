// The line loads and point loads as members of the named selection lists: stored in the model
// file as the 0-based positions of the records in their list, read back into records, and listed
// in the lists' sheet. (Selecting them is done by Apply_Line_Load_Members and
// Apply_Selection_List_Point_Loads beside the picking; collecting by Get_Selected_Line_Loads and
// Collect_Selected_Point_Loads.) The frame classes keep beam loads in place of line loads; their
// lists do not use the line-load services.
#pragma once

#include <cstdio>

struct Line_Load;
struct Point_Load;

// Reads count "%d" positions; a new array (delete[] it) of the records there, none for a
// position beyond the list or one that cannot be read. None for a count of 0 or less, or when
// memory is short.
Line_Load** Read_Line_Load_Members(FILE* file, int count);
Point_Load** Read_Selection_List_Point_Loads(FILE* file, int count);
// Writes " %d" per member (-1 for one no longer in the list), a line break after the member with
// index i whenever i > 0 is a multiple of 20, and a final line break; nothing for a count of 0
// or less.
void Write_Line_Load_Members(FILE* file, Line_Load* const* members, int count);
void Write_Selection_List_Point_Loads(FILE* file, Point_Load* const* members, int count);
// Clears the entries whose record no longer exists; with any left, the line
// "%d Linienlasten in Lastfall %d" / "%d Punktlasten in Lastfall %d" (their number, the load
// case of the first) at x = 15 and *y, black, and *y grows by 23.
void List_Line_Loads(int view_area, int* y, Line_Load** members, int count);
void List_Point_Loads(int view_area, int* y, Point_Load** members, int count);
