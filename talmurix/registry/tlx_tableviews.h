// The vocabulary of table views: every command id of a table with its title and its table keys,
// each key with the table presentation that shows it, its flags (0x20 extreme-value form, 0x80
// the object filter replaces the presentation's own) and, for object lists, the filter's class.
// State: constant tables. Called by the registry's nodes and the table presentations.
#pragma once

#include <cstdint>

enum TableViewSlot { TV_Area, TV_Cut, TV_Line, TV_Support_Line, TV_Joint_Line, TV_Objects };
enum { Table_Extreme = 0x20, Table_Own_Filter = 0x80 };
enum { Model_Shell_Bit = 1, Model_Plate_Bit = 2, Model_Wall_Bit = 4 };

struct TableViewKey {
    int32_t slot;        // TableViewSlot
    const char* key;     // key of the table format
    uint32_t flags;
    const char* filter;  // class name of the object filter, object lists only
};

struct TableView {
    int32_t command;
    const char* title;
    const char* title2;  // the other title that rows of some nodes carry, else none
    int32_t firstKey;    // into Table_View_Keys
    int32_t keyCount;
    int32_t models;      // Model_*_Bit
};

extern const TableViewKey Table_View_Keys[];
extern const TableView Table_Views[];  // ascending command ids
extern const int32_t Table_View_Count;
extern const int32_t Table_View_Key_Count;

// The table view of a command id; none when the id names none.
const TableView* Find_Table_View(int32_t command);
