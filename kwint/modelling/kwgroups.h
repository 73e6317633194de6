// Object groups: their records in the exchange file and in the object list.
// State: none of its own (the group list). Called by the calculation-input writers.
#pragma once

#include <cstdio>

void Write_Groups_Calc_Input(FILE* file);
// The group records of the kind (1002, 1003, 1008, 1009); without a file only their count.
int Write_Group_Records(FILE* file, int kind);
// "Protokoll der Flächenpositionsgruppen" and the protocols of the support, beam and
// line-spring chains, each gated by its print-list option.
void Print_Position_Groups(FILE* file);
