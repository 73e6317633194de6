// The preparation of the area boundaries before the calculation inputs are written.
// State: none of its own (the mesh data of the lines). Called by the calculation-input writer.
#pragma once

#include <cstdio>

void Prepare_Area_Boundaries(void);
