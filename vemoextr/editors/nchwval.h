// The partial safety factors (gamma) and combination factors (psi) of the verification editor:
// process-wide tables with built-in values, overridden line by line from the factor file
// NACHWEIS.VAL in the user's private data folder. State: the tables and the file name.
// Called by the definition-file reader, the factor tables and the combination rules.
#pragma once

constexpr int NCHW_GAMMA_COUNT = 6; // by kind code - 1
constexpr int NCHW_PSI_COUNT = 11;  // by sub-kind - 1

// A table of the factor file by its key (with the colon, e.g. "Eurocode_psi_1:"); none for an
// unknown key. The count of values is 6 for gamma keys, 11 for psi keys.
double* Nchw_Val_Table(const char* key, int* count);
// The key of the index-th table (in the order keys are tried); none past the last.
const char* Nchw_Val_Key(int index);
// Restores every table to its built-in values.
void Nchw_Val_Defaults(void);

void Read_Nachweis_Val(void);
void Set_Nachweis_Val_Name(const char* name);
const char* Nachweis_Val_Name(void);
// Applies one line of the factor file; 0 when the line does not begin with the key.
int Read_Val_Gamma_Line(const char* line, const char* key, double* table);
int Read_Val_Psi_Line(const char* line, const char* key, double* table, int count);
// Applies a line by the first key it begins with; 0 when none.
int Read_Val_Line(const char* line);
