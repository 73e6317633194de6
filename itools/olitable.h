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

// Options of a table call; the row filter is the options' own (Oli_Table_Options_Free).
struct OliTableOptions {
    int flags;
    int* row_filter;        // per row, 0 leaves the row out
    const int* rule_flags;  // per data row: a rule below it
    const int* separators;  // per output position: a half-height rule below it
    int reference_column;   // -1: none; equal reference values mark jumps of the other columns
    int note_count;
    const char* const* note_lines;
};

// One quantity of the transposed table: a row with one value per table column.
struct OliQuantity {
    char name[45];
    char kind[15]; // a unit text or "GEW"
    int width;
    int decimals;
    const void* values; // doubles, or the chosen reinforcement (OliRebar) for "GEW"
    double factor;
};

struct OliCurve {
    int a, b; // [0, 0]
    double* first;  // one per point [1.0]
    double* second; // one per point [1.0]
};

struct OliCurveTable {
    int head[3]; // [0, 1, 0]
    int points;
    int* point_switch; // one per point [1]
    int curves;
    OliCurve* curve;
    int tail[2]; // [0, 0]
};

// (Re)allocates *table for n columns with the defaults; frees with n < 1.
void Oli_Table_Alloc_Columns(int n, OliTableColumn** table);
// Ends the program with a non-zero status when ncols exceeds the allocated column count.
void OliTabelle(FILE* stream, int ncols, int nrows, const OliTableColumn* columns,
                const int* row_filter, const int* rule_flags, int extreme_mode, int flags,
                const int* title_counts, const char* const* titles, int note_count,
                const char* const* note_lines);
void Oli_Table_Options_Init(OliTableOptions* options, int nrows);
void Oli_Table_Options_Free(OliTableOptions* options);
// Without options fresh default options are taken.
void Oli_Table_With_Options(FILE* stream, int nrows, int ncols, const OliTableColumn* columns,
                            const OliTableOptions* options);
void Oli_Quantity_Table(FILE* stream, int nquant, int nvalues, const OliQuantity* quantities);
void Oli_Curve_Table_Init(int points, int curves, OliCurveTable* record);
void Oli_Curve_Table_Free(OliCurveTable* record);
int Is_Numeric_Column(const OliTableColumn* column);
int Display_Length(const char* text);
void Oli_Set_Long_Table(int rows);

void Oli_Row_Line(FILE* stream, double x1, double x2, double y1, double y2);
void Oli_Row_Rule(FILE* stream, double y);
void Oli_Row_Double_Rule(FILE* stream, double y);
void Oli_Row_Shade(FILE* stream, int marked, int colour, double x1, double x2, double y1, double y2);
void Oli_Row_Shade_All(FILE* stream, int marked, int colour);
