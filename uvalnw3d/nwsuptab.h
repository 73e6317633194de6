// The result tables of the support and hinge-line check types in the detail block of a check
// point: the spring data, the load-case results and, per verification, the results of the
// load combinations with the extremes over all of them. State: per check type the print format
// of the last check point and the heading memory (process-wide). Installed by the drivers of
// nwsupport through the engine's hooks and kind row.
#pragma once

#include <cstdio>

struct Nachweis;
struct Nwdata;
struct Lastkollektiv;
struct Source_Cell;
struct Envelope_Block;
struct Extr_Source_Table;
struct Result_File;
struct Detail_Record;

// Column blocks of a table: 1 displacements, 2 forces, 4 the label column.
struct Support_Print_Format {
    int point = -1;
    int flags = 0;
    int mode = 0;
    double start = 10, end = 10;
    int label_width = 0, continuation_width = 0;
};
// The print format of a check point from its detail options (words 6 to 10), whether one of
// its springs is not 0, the structure kind (SUPPORT_*) and the detail flag of the run.
Support_Print_Format Support_Format_Of(const Detail_Record* options, int structure, int springs,
                                       int detail_flag);

// The head line of a table: number of blocks, size flag and the left edge of every block.
struct Support_Table_Stops {
    int blocks = 0;
    int size_flag = 1;
    double stops[3] = {};
};
// combination 1: the combination table (first edge 9.5, the label up to `end`); 0: the
// load-case table (first edge 5.5, a label column of 20).
Support_Table_Stops Support_Stops_Of(int combination, int structure, int flags, double end);
// Left and right edge of the column of component i in a row with the blocks of flags.
void Support_Column_Edges(int type, int structure, int flags, int component, double* left,
                          double* right);

// The run of one check type: its number, structure kind and load-case result file.
void Support_Tables_Begin(int type, int structure, const Result_File* loadcases);
void Support_Tables_End(void);

// Hooks of the engine (detail block of kind 100 of check point p).
void Print_Support_Data(int p);
void Print_Support_Loadcase_Results(int p);
void Begin_Support_Combination_Table(int p, void* result, Nachweis* v, int a, int b);
void Print_Support_Combination_Extremes(int p, Envelope_Block* e, Nachweis* v,
                                        Extr_Source_Table* sources);
// Kind row: a row of an extremised component and side, a row of a load collective; no extremes
// merge. All answer 0 (no flag bits).
int Print_Support_Extremisation_Row(Nwdata* d, int p, int component, int side, double* values,
                                    double* extra, void* object, Source_Cell* cell);
int Print_Support_Collective_Row(Nwdata* d, int p, double* values, double* extra,
                                 Lastkollektiv* c, Source_Cell* cell);
int Support_No_Extremes_Merge(int first, Nwdata* d, int p, double* extreme, double* row,
                              Source_Cell* cell, Extr_Source_Table* sources);
