// Detail print of the area check type: the load-case table (the column groups of a shell
// (in one or two lines), a plate or a wall, their stops and width code, the name and unit rows of
// the heading, and one row per load case of the point's load-case results), the point flags
// and the frames of the verification, combination and summary blocks.
// State: the load-case result file and the structure of the running check type.
// Called by the area check type's hooks of the detail print.
#pragma once

#include <cstdio>

struct Result_File;

// Column flags: 1 displacements, 2 forces, 4 the name (source) column.
struct Area_Table_Stops {
    int count = 0;
    int width_code = 1;
    double stops[5] = {};
};
// The stops of the load-case table (combination 0: first edge 5.5, a name column of 20) or of
// the combination tables (1: first edge 9.5, the source column to 130).
Area_Table_Stops Area_Table_Stops_Of(int combination, int structure, int flags);
// The heading of the load-case table ("Lastfallergebnisse", combination 0) or of the
// combination table ("Ergebnisse der Lastkombinationen", 1): the layout line, stops, name and
// unit rows.
void Area_Table_Heading(FILE* f, int combination, int structure, int flags);
// One load-case row: number, the values of the columns, the name.
void Area_Loadcase_Row(FILE* f, int structure, int flags, int number, const double* values,
                       const char* name);

struct Nachweis;
struct Extr_Source_Table;
struct Source_Cell;
struct Envelope_Block;
struct Lastkollektiv;
struct Node_Item;
struct Detail_Record;

// The combination tables of a point: column flags (1 displacements, 2 forces, 4 the source
// column), row mode (detail word 10), left edge and width of the table, the first-line and
// continuation widths of the source labels.
struct Area_Table_Layout {
    int point = -1;
    int flags = 0;
    int mode = 0;
    int left = 10;
    int width = 10;
    int label_width = 0;
    int continuation_width = 0;
};
// The layout of a point's detail words 6 to 10 for a structure kind; the source column only
// when the run keeps the sources (detail_flag).
Area_Table_Layout Area_Layout_Of(const Detail_Record* options, int structure, int detail_flag);
// The layout of a point of the running check type (none outside a run).
Area_Table_Layout Get_Table_Layout(int point);
// Left and right edge of the cell of a component in a row of the column flags (cells from 9;
// each line of a two-line row from 9); both 0 when the row shows no such cell.
void Area_Cell_Edges(int structure, int flags, int component, double* left, double* right);
// Whether a row of the component and side is printed under the column flags: displacements 0
// to 5 with 1; forces 6 to 14, and 15 on the maximum side only, with 2; only components the
// structure keeps.
int Area_Row_Shown(int structure, int flags, int component, int side);
// One row of a combination table: an extremised component with its underline mark, side and
// name (component -1: a collective's row "----"), the values of the columns, the source label
// with flag 4.
void Area_Combination_Row(FILE* f, int structure, const Area_Table_Layout& layout, int component,
                          int side, const double* values, const Source_Cell* cell);
// The rows of a detail point's combinations in item order (the items that take part and have
// a producing object), with the heading of every collective and extremisation once per point,
// by the row mode of the point (1 always, 2 for verifications with at most one collective and
// extremisation).
void Print_Point_Combinations(int point, Node_Item* items, int count, const Nachweis* verification);
// A collective's row of a detail point: q_1 into the row, the collective's heading once, the
// row. Answers 0.
int Area_Point_Hook(int point, double* row, Lastkollektiv* collective, Source_Cell* cell);
// The extremes over all combinations of a detail point whose verification has at least two
// collectives and extremisations: per component its minimum and maximum row with its source.
void Area_Extremisation_Table(int point, Envelope_Block* envelope, Nachweis* verification,
                              Extr_Source_Table* sources);

// Print flags of a point (the engine's point-flags hook): 0 without the summaries (word 11),
// else 1, plus 2 for the per-combination lines (word 12), 4 for "Zusammenfassung:" (word 13).
int Area_Point_Flags(int point);
// Protocol blocks of a point: the section description (word 1), the verification heading with
// its code echo, the frame of the combination table (none for kinds 998 and 999), the point's
// summary and the summary of all verifications (word 15).
void Area_Section_Description(int point);
void Area_Verification_Heading(int point, void* nwdata, Nachweis* verification, int a, int b);
// The heading of a detail point's combinations by its words 6 to 9 (an empty block without
// columns: the engine ends it after the extremes).
void Area_Combination_Prefix(int point, void* nwdata, Nachweis* verification, int a, int b);
// Where a point's combination check table is not opened (no summary option, or a kind without
// one), an empty frame in its print stream: the block that the engine ends after the point's
// summary stays well formed.
void Open_Empty_Point_Frame(FILE* f);
void Area_Combination_Table_Begin(int point, void* nwdata, Nachweis* verification, int a, int b);
void Area_Point_Summary(int point, void* nwdata, Nachweis* verification, int b, int c, int flags,
                        int step1, const double* min1, const double* max1, int step2,
                        const double* min2, const double* max2, Extr_Source_Table* sources);
void Area_Summary_All(int point, int flags, const double* row, Extr_Source_Table* sources);
// The summary lines of a point of the grade check (grade 1) or the limit-stress check: sigma_max,
// sigma_min and, by the status bits, the checked stresses and U, each with the combination
// that produced it (line width 81, indent 3).
int Area_Stress_Summary_Table(FILE* f, int point, int grade, int status, const double* minimum,
                              const double* maximum, int stride, const Extr_Source_Table* sources);

// The check type's run: its load-case file and structure (none after the run).
void Area_Tables_Begin(const Result_File* loadcases, int structure);
void Area_Tables_End(void);
// Hook after a detail point's load cases: the table by the point's detail words 2 to 5.
void Area_Loadcase_Table(int point);
