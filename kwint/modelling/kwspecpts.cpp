#include "kwint/modelling/kwspecpts.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Nachweispunkte(FILE*) {}
