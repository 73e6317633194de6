// EN 1991 part of a national-annex set: the wind and snow tables. Their layouts come from the
// installed WUSL-Tabs.def, the values of each set from an entry of WUSL-Tabs.val (installed
// sets) or WUSL-NADs.def (user sets). Defaults, loading, the choice of the bridge or building
// table, writing, comparison and copy. The record owns its tables; no other state. Called by
// the set loader and the activation of a set.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct NadWuslTable {
    std::string title;   // first line after the table's key in the layout file
    std::string text;    // second line
    std::string comment; // line after the table key of the value entry last read; empty: none
    std::string token;   // the word behind the size in the layout file
    int columns = 0;
    int rows = 0;
    int has_values = 0;
    int layout[8] = {};         // a1, a2, a3, a4, b1 - a1, b2 - a2, b3, b4
    std::vector<double> values; // rows x columns, row after row
};

constexpr int NAD_EC1_TABLES = 10;

struct NadEc1Tables {
    int variant = 0; // 1 buildings, 2 bridges after Select_EC1_Variant
    int option_1 = 0;
    int option_2 = 0;
    int integers[10] = {};
    std::unique_ptr<NadWuslTable> tables[NAD_EC1_TABLES]; // tables 1 to 10; none when undefined
};

// Builds the table slots from %DATA%\NAD\WUSL-Tabs.def: the number of tables read, 0 when the
// file cannot be opened (then nothing changes).
int Read_WUSL_Layout(NadEc1Tables* record);

// Values and flags cleared, options 2 and 2, then the entry "EC-Standardparameter" of
// %DATA%\NAD\WUSL-Tabs.val.
void NAD_EC1_Defaults(NadEc1Tables* record);

// The set's entry of WUSL-NADs.def in DRAM (user set) or WUSL-Tabs.val in DATA\NAD.
void Load_NAD_EC1(int user_set, const char* set_name, NadEc1Tables* record);
// The installed entry "DIN 1055-(4+5)" (the wind and snow tables of DIN 1055-4 and -5) into
// the active set's EC1 record.
void Load_EC1_DIN1055(void);

// Reads every entry whose name line is the set name: 1 when one was found, 0 when the file
// cannot be opened or holds no such entry.
int Read_EC1_Entry(const char* path, const char* set_name, NadEc1Tables* record);

// Reads the blocks of one entry up to the next "#NAD" line, which is consumed: 1 when it ended
// there, 0 at the end of the file.
int Read_EC1_Blocks(FILE* file, NadEc1Tables* record);

// Variant flag 0 (buildings): variant 1, table 8 emptied; otherwise variant 2, table 9 emptied.
void Select_EC1_Variant(NadEc1Tables* record, int variant_flag);

void Write_EC1_Blocks(FILE* file, const NadEc1Tables* record);

// Writes (append 0) or appends (1) the set's entry to %DRAM%\WUSL-NADs.def: 1 on success, 0
// when DRAM is not set or the file cannot be opened.
int Write_EC1_Entry(int append, const char* set_name, const NadEc1Tables* record);

// 1 when different: tables, the ten integers and the options; variant and comments are not
// compared.
int NAD_EC1_Differs(const NadEc1Tables* a, const NadEc1Tables* b);

// Copies the values of the tables the target has, the integers and the options.
void Copy_NAD_EC1(NadEc1Tables* target, const NadEc1Tables* source);

void Free_WUSL_Tables(NadEc1Tables* record);
