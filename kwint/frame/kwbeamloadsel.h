// Beam loads as members of the named selection lists: the load-picture groups (the line-load
// kind of the lists in the frame and shell classes) and the special loads (self weight and
// temperature), each written as the record's position in the beam-load list, read back, listed
// in the lists' sheet, selected, and collected from the selection; and the deselection of the
// beam loads by kind with its partial redraw.
// State: none of its own (the list's selection counters). Called by the selection lists, the
// model tree and the deselection of all loads.
#pragma once

#include <cstdio>

struct Frame_Beam_Loads;

// Reads count "%d" positions; a new array (delete[]) of the records there, none for a position
// outside the list. None for a count of 0 or less, or when memory is short.
Frame_Beam_Loads** Read_Beam_Load_Members(FILE* file, int count);
Frame_Beam_Loads** Read_Beam_Special_Load_Members(FILE* file, int count);
// Writes " %d" per member: its position, or -1 when it is gone or no longer qualifies (pictures,
// or the self-weight or temperature flag); a line end after member i when i > 0 is a multiple
// of 20, and after the last. 1 when written whole.
int Write_Beam_Load_Members(FILE* file, Frame_Beam_Loads* const* members, int count);
int Write_Beam_Special_Load_Members(FILE* file, Frame_Beam_Loads* const* members, int count);
// Members gone or no longer qualifying set to none; with any left, "%d Stablasten in Lastfall
// %d" / "%d Stabsonderlasten in Lastfall %d" (their number, the load case of the first) at
// x = 15 and *y, and *y moved down by 23.
void List_Beam_Loads(int view_area, int* y, Frame_Beam_Loads** members, int count);
void List_Beam_Special_Loads(int view_area, int* y, Frame_Beam_Loads** members, int count);
// While loads are shown and selectable: mode 1 selects, 0 toggles, -1 deselects every member
// of the current load case on a visible beam (in plane mode: in the active plane); members gone
// or no longer qualifying are set to none. Answers the number of members handled.
int Select_Beam_Load_Members(int mode, Frame_Beam_Loads** members, int count);
int Select_Beam_Special_Load_Members(int mode, Frame_Beam_Loads** members, int count);
// The selected records of the kind without repeats (delete[]) and their number; none and 0
// when none is selected.
Frame_Beam_Loads** Collect_Selected_Beam_Loads(int* count);
Frame_Beam_Loads** Collect_Selected_Beam_Special_Loads(int* count);

// The deselection by mode (all, groups, temperature, self weight) is kwbeamloadedit's
// Set_Beam_Load_Deselect_Mode and Deselect_Beam_Loads.
