// Table cells and numbered headings of the output lists: the fixed-width text of one table cell
// (numbers, texts, characters, chosen reinforcement, row numbers, the special values k * 1e100),
// the row of the extreme value of a column, the table footnote register, and the two
// heading-line writers (the older drawing form and the newer text form).
// State: the footnote register (process-wide); the heading numbering lives in the layout record
// of olipage.h. Called by the table writer and the heading operations.
#pragma once

#include <cstdio>

// One row of a column of chosen reinforcement.
struct OliRebar {
    int bars;          // 0 none, negative: no reinforcement possible
    int per_bundle;
    int diameter_index; // 0..11 into 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm
};

int Table_Note_Add(int number, const char* key, const char* text);
int Table_Note_Count(void);
void Table_Notes_Clear(void);
const char* Table_Note_Key(int i);
const char* Table_Note_Text(int i);
int Table_Note_Number(int i);
int Table_Note_Uses(int i);

// Index 0..5 of the special value (-1e100, 1e100, 2e100, -2e100, -3e100, 3e100), or -1.
int Oli_Special_Value(double value);

void Oli_Table_Cell_Text(const char* type, const void* data, int row, int width, int record_length,
                         int column_number, double factor, int underline, int bold, char* result,
                         const int* note_key);
int Oli_Table_Extreme_Row(int mode, int count, const double* values, const int* flags);

void Oli_Heading_Graphic(FILE* stream, int level, const char* text, int bookmark, int mode);
void Oli_Heading_Text(FILE* stream, int level, const char* text, int bookmark, int mode);
