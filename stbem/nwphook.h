// Check parameters and state of a design point as the result engine hands them to the design
// prints: the running check type's read hook (the engine's plug-in record), the stored design
// state of the points (the engine's point state buffer) and the detail print stream NWDP.TMP of
// the run. Until a run installs them a query answers 0 and the prints write nothing.
// State: none of its own. Called by the design prints and the parameter services of the design
// points.
#pragma once

#include "vemoextr/results/nwstate.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/results/vemoextr.h"

#include <cstdint>
#include <cstdio>

// What a design print needs of a point: its record through the read hook and the open detail
// print stream; none (nothing to print) when either is missing.
FILE* Nwdp_Point_Record(int point, int32_t** header, float** reals);
