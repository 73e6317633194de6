#include "kwint/positions/kwareaprint.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Fill_Position_Selection_Lists(void) {}
void Print_Verification_Positions(FILE*, int, int, const int*, int, int) {}
