// Factor tables: a row of factor columns in a view area of the dialog kit (for example one per
// load case of a combination), each with a header symbol and optional index, a second header
// line (unit or value text) and a question that the legend below the table explains. The
// number fields in the columns are the caller's.
// No state besides the caller's tables. Called by the combination sheets of the design side.
#pragma once

#include <cstdint>

extern "C" {

struct Factor_Column {
    char question[101];
    char symbol[51];
    char index[11];
    char value_text[21];
    int32_t position; // left edge relative to the table
    int32_t value;    // kept for the caller
    int32_t width;
    int32_t gap;
};

struct Factor_Table {
    // words[1] is the left margin of the columns, words[3] the table's state (0 grey).
    int32_t words[7];
    int32_t count;
    int32_t capacity;
    Factor_Column* columns;
    int32_t rule_end; // the smallest right end of the rule under the headers, -1 none
};

// Words 0, 0, 0, 1, 1, 0, 0, no columns used, capacity columns preset ("Welcher Faktor ?",
// "???", no index, "???", position i * 68, value 6, width 63, gap 5).
void Init_Factor_Table(Factor_Table* table, int capacity);
// The same with the columns allocated into *columns (the table's own pointer none, its first two
// words kept).
void Init_Factor_Columns(Factor_Table* table, int capacity, Factor_Column** columns);
// The next column at margin + 8 + the widths and gaps before it; 0 when the table is full.
int Add_Factor_Column(Factor_Table* table, const char* question, const char* symbol,
                      const char* index, const char* value_text, int value, int width, int gap);
int Factor_Table_Width(const Factor_Table* table);
void Free_Factor_Table(Factor_Table* table);
// Headers at (x, y): symbols at y - 31 (y - 16 when no column has a value text), value texts at
// y - 15, the rule at y - 9.
void Draw_Factor_Headers(int x, int y, const Factor_Table* table);
void Draw_Factor_Header_Columns(int x, int y, int count, const Factor_Column* columns);
// The legend: one line per column with a question, 18 pixels apart from y.
void Draw_Factor_Legend(int x, int y, int count, const Factor_Column* columns);
}
