// The menu states of the result menus: the menu-state index table, read from the application's
// index file "TLX%5.5d.ICD" of the program folder, which names per list the command code of the
// entry at each position, and the reader and writer of the menu-state block of a view
// description. While the table is loaded the block holds command codes (as -code - 2) and old
// positions are translated; without it the block holds positions.
// State: the one index table with its loaded flag. Called by the model kinds' menu-state hooks.
#pragma once

#include <cstdint>
#include <cstdio>

#include "talmurix/viewmodel/tlx_sellist.h"

// Reads the index file into the table. The arguments only gate the work: without lists or with
// count <= 0 the table is emptied and 1 answered. 1 read, 0 a faulty file (a message on the
// standard output; the lists read so far stay), -1 no program folder or no file.
int _ReadMenuStateIndex2Code(ViewSelectionList** lists, int count);
// 1 once the table is loaded; otherwise reads it and counts it as loaded unless the file was
// missing (a missing file is tried again at the next call, a faulty one is not).
int Read_Menu_State_File_Once(ViewSelectionList** lists, int count);
bool Menu_State_Index_Loaded();
// The code at value j of list i; -1 outside the table.
int32_t Menu_State_Code(int32_t i, int32_t j);
// The index table's list count.
int32_t Menu_State_List_Count();

// Records " %i%d%d" (an ignored code, list index, value) until one is short or has a negative
// index; an index beyond the count or without a list is skipped. 1, 0 without a file.
int Read_Menu_States(std::FILE* file, ViewSelectionList** lists, int count);
// "0 %d %d\n" per existing list, then "0 -1 -1\n"; 1, 0 on a failed write or without a file.
int Write_Menu_States(std::FILE* file, ViewSelectionList** lists, int count);

// Drops the table and the loaded flag (tests).
void Reset_Menu_State_Index();
