// The typed record lists of the input module's table inputs (soil layers, control points, the
// plane frame's beam loads, imperfections, node loads and node displacements, the shell's
// element division): the 55 record tables of vemoextr/dialog/tablerows under the names these
// inputs use. The owner of a list is the view area its rows are drawn in; it releases all its
// lists by it. Columns, template row and row options are the tables' own (Add_Table_Column,
// Set_Table_Template_Row, Set_Table_Option).
// State: none of its own (the tables are the process-wide slots of tablerows). Called by the
// table inputs on the user-interface thread.
#pragma once

#include "vemoextr/dialog/tablerows.h"

// The first free slot with the values and no rows; -1 when all 55 are in use. The first
// registration of the run prepares the slots and the five colour sets of the table sheets.
int Register_Typed_List(int owner, int top, int left, int right, int row_height, int record_size,
                        TableRowFct row_routine);
// Appends a row holding a copy of the record; answers the record size, 0 when nothing was
// appended (no memory, or an invalid or free slot).
int Append_Typed_Record(int slot, const void* record);
// The first row's record (the cursor on it), or the record after the cursor (the cursor
// moved); none at the end (the cursor cleared), for an invalid or free slot, or (next) without
// a cursor.
void* First_Typed_Record(int slot);
void* Next_Typed_Record(int slot);
// Every row removed; the registration stays.
void Clear_Typed_List(int slot);
// Every slot registered with the owner freed (rows, template row, columns).
void Release_Typed_List(int owner);
// The owner of a registered slot, 0 otherwise.
int Get_Typed_List_Owner(int slot);
// A new row of the record size (zeros) after the row (none: at the front, for an empty list),
// none when memory is exhausted; a row unlinked and freed. Both keep the count.
void* Insert_Typed_Node(int slot, void* after);
void Remove_Typed_Node(int slot, void* row);
// The sort menu's "aufsteigend" and "absteigend": the rows of the editor's current table by the
// double of its current column.
void Sort_Typed_Records_Ascending(void);
void Sort_Typed_Records_Descending(void);
