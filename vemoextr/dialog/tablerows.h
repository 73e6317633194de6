// Tables of records in view areas: 55 numbered tables, each a doubly linked list of owned row
// records drawn by the caller's row callback, with delete and duplicate buttons per row, an
// append button, row numbers and column buttons that open a menu to sort the rows by the
// column or fill it with a series ("Tabellenspalte belegen"); and the five colour sets of the
// table sheets. State: the table slots, the current table and column of the column menu, the
// remembered centre of the fill sheet and the colour sets (main thread).
// Called by the sheet engine and by the sheets that edit lists of records.
#pragma once

#include <cstdint>

#define TABLE_COUNT 55

extern "C" {

// Row callback: 1, the view area, the left x, the row's top y and the row record.
typedef void (*TableRowFct)(int mode, int view_area, int x, int y, void* row);

struct TableColumn {
    char format[36];
    int32_t x, y;
    int32_t third;
    int32_t offset; // byte offset of the column's 64-bit float in the row record
    int32_t sortable, fillable;
    TableColumn* next;
};

int Create_Table(int view_area, int top, int left, int right, int row_height, int row_size,
                 TableRowFct row_callback);
void Move_Table(int table, int top, int left);
void Set_Table_Option(int table, int kind, int dx, int dy);
void Set_Table_Row_Limit(int table, int limit);
void Set_Table_Template_Row(int table, const void* row);
TableColumn* Add_Table_Column(int table, int x, int y, int third, int flags, const char* format,
                              int offset);
void Append_Table_Row(int table, const void* row);
void Clear_Table_Rows(int table);
void* First_Table_Row(int table);
void* Next_Table_Row(int table);
int Table_Row_Count(int table);
int Table_Row_Number(int table, const void* row);
// The view area a table was created for (-1 for a table not in use) and its row size in bytes
// (0 for a table not in use).
int Table_View_Area(int table);
int Table_Row_Size(int table);
// A new row of zeros inserted after the row (none: at the front); answers its record, none
// for a table not in use or when memory is exhausted.
void* Insert_Table_Row(int table, void* after);
// The row unlinked and freed (nothing for a row the table does not hold).
void Remove_Table_Row(int table, void* row);
void Add_Table_Items(int table);
int Handle_Table_Click(int table);
void Sort_Table_Column_Ascending(void);
void Sort_Table_Column_Descending(void);
// Makes the next sort find no room for its scratch block (tests of the failure path).
void Fail_Next_Table_Sort_Allocation(void);
void Fill_Table_Column(void);
// The fill of the current column: mode 1 all rows, 2 the rows first .. last (counted from 1);
// row k of the fill (from 0) gets start + k * increment.
void Fill_Table_Column_Values(int mode, int first, int last, double start, double increment);
// Makes the table and column the current ones of the column menu (as while the menu runs).
void Set_Current_Table_Column(int table, TableColumn* column);
void Delete_Table(int table);
void Delete_Tables_of_View_Area(int view_area);

void Init_Table_Colours_A(void);
void Init_Table_Colours_B(void);
void Init_Table_Colours_C(void);
void Init_Table_Colours_D(void);
void Init_Table_Colours_E(void);
void Ensure_Table_Colours_A(void);
void Ensure_Table_Colours_B(void);
void Ensure_Table_Colours_C(void);
void Ensure_Table_Colours_E(void);
// Colour i of set 'A' .. 'E' (-1 outside the set or before it was prepared).
int Table_Colour(char set, int i);
}
