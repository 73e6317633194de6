#include "kwint/classes/kwshellprint.h"

// The rotational shell holds no lines yet: its description has nothing to print and its icon
// nothing to draw, so no mask file is written.

void Print_Shell_System_Description(FILE*) {}
void Write_Shell_Icon_Mask(void) {}
