#include "kwint/positions/kwareaprint.h"

// The object-selection categories and the verification rows are the design options' and not
// written yet: nothing is filled and no row written.
void Fill_Position_Selection_Lists(void) {}
void Print_Verification_Positions(FILE*, int, int, const int*, int, int) {}

