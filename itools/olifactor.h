// The load-factor table of the output lists: one row per load combination with its running
// number, name, design situation and factorisation ("1.35·(Lf1+Lf3)+1.5·Lf4").
// State: the store of the factorisation texts that the table's cells read (process-wide).
#pragma once

#include <cstdio>

struct LoadFactorCombination {
    const char* name;
    int situation;
    const double* first;  // one factor per load case
    const double* second; // one factor per load case
};

struct LoadFactorTable {
    int options;
    int without_name;
    int without_situation;
    int ncases;
    const int* case_numbers; // -1: left out
    int ncombinations;
    const LoadFactorCombination* combinations;
    const char* (*situation_text)(int id);
    const char* (*case_name)(int index);
};

// The factorisation of one combination; texts longer than the table's 75 characters end in
// "..." in the table.
const char* Factorisation_Text(const LoadFactorTable* table, int combination);
void Write_Load_Factor_Table(FILE* stream, const LoadFactorTable* table);
const char* Factor_Text(int row);
