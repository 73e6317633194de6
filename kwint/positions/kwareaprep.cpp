#include "kwint/positions/kwareaprep.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Prepare_Area_Boundaries(void) {}
