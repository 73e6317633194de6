// The table writer of the output lists: columns of numbers, texts, characters, chosen
// reinforcement and row numbers with head, group and unit rows, reduced row selections, marked
// extremes, rules, sums, table notes and note lines, written as one "#SHOWTABLE" block; and the
// inline rule and shading commands of table rows.
// State: the allocated column count and the long-table threshold (process-wide).
#pragma once

#include <cstdio>

struct OliTableColumn {
    char group[100];
    char heading[75];
    char kind[45];
    int width;
    int decimals;
    const void* values;
    int stride;
    double factor;
    int first_mark;
    int second_mark;
    const int* row_marks;
    int sum;
    const int* note_numbers;
    int stop;
};

// (Re)allocates *table for n columns with the defaults; frees with n < 1.
void Oli_Table_Alloc_Columns(int n, OliTableColumn** table);
// Ends the program with a non-zero status when ncols exceeds the allocated column count.
void OliTabelle(FILE* stream, int ncols, int nrows, const OliTableColumn* columns,
                const int* row_filter, const int* rule_flags, int extreme_mode, int flags,
                const int* title_counts, const char* const* titles, int note_count,
                const char* const* note_lines);
int Is_Numeric_Column(const OliTableColumn* column);
int Display_Length(const char* text);
void Oli_Set_Long_Table(int rows);

void Oli_Row_Line(FILE* stream, double x1, double x2, double y1, double y2);
void Oli_Row_Rule(FILE* stream, double y);
void Oli_Row_Double_Rule(FILE* stream, double y);
void Oli_Row_Shade(FILE* stream, int marked, int colour, double x1, double x2, double y1, double y2);
void Oli_Row_Shade_All(FILE* stream, int marked, int colour);
