#include "kwint/btnkwint2/edtyped.h"

int Register_Typed_List(int owner, int top, int left, int right, int row_height, int record_size,
                        TableRowFct row_routine) {
    return Create_Table(owner, top, left, right, row_height, record_size, row_routine);
}

int Append_Typed_Record(int slot, const void* record) {
    const int size = Table_Row_Size(slot);
    if (Table_View_Area(slot) < 0 || !record) return 0;
    const int before = Table_Row_Count(slot);
    Append_Table_Row(slot, record);
    return Table_Row_Count(slot) > before ? size : 0;
}

void* First_Typed_Record(int slot) {
    return First_Table_Row(slot);
}

void* Next_Typed_Record(int slot) {
    return Next_Table_Row(slot);
}

void Clear_Typed_List(int slot) {
    Clear_Table_Rows(slot);
}

void Release_Typed_List(int owner) {
    Delete_Tables_of_View_Area(owner);
}

int Get_Typed_List_Owner(int slot) {
    const int owner = Table_View_Area(slot);
    return owner < 0 ? 0 : owner;
}

void* Insert_Typed_Node(int slot, void* after) {
    return Insert_Table_Row(slot, after);
}

void Remove_Typed_Node(int slot, void* row) {
    Remove_Table_Row(slot, row);
}

void Sort_Typed_Records_Ascending(void) {
    Sort_Table_Column_Ascending();
}

void Sort_Typed_Records_Descending(void) {
    Sort_Table_Column_Descending();
}
