#include "kwint/modelling/kwgroups.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Groups_Calc_Input(FILE*) {}
int Write_Group_Records(FILE*, int) {
    return 0;
}
void Print_Position_Groups(FILE*) {}
