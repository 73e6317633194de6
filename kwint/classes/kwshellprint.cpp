#include "kwint/classes/kwshellprint.h"

// The rotational shell holds no lines yet: its description has nothing to print and its icon
// nothing to draw, so no mask file is written.

void Write_Shell_Icon_Mask(void) {}
