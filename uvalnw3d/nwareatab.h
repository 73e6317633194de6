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
void Area_Combination_Table_Begin(int point, void* nwdata, Nachweis* verification, int a, int b);
void Area_Point_Summary(int point, void* nwdata, Nachweis* verification, int b, int c, int flags,
                        int step1, const double* min1, const double* max1, int step2,
                        const double* min2, const double* max2, Extr_Source_Table* sources);
void Area_Summary_All(int point, int flags, const double* row, Extr_Source_Table* sources);

// The check type's run: its load-case file and structure (none after the run).
void Area_Tables_Begin(const Result_File* loadcases, int structure);
void Area_Tables_End(void);
// Hook after a detail point's load cases: the table by the point's detail words 2 to 5.
void Area_Loadcase_Table(int point);
