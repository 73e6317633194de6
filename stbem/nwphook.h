// Check parameters and state of a design point as the result engine hands them to the design
// prints: the running check type's read hook (the engine's plug-in record), the stored design
// state of the points and the detail print stream NWDP.TMP of the run. Until a run installs
// them a query answers 0 and the prints write nothing.
// State: the point-state slot (main thread only). Called by the design prints and the
// parameter services of the design points.
#pragma once

#include "nwtagged.h"
#include "vemoextr.h"

#include <cstdint>
#include <cstdio>

// The engine's stored state of a point: copies count values, 1 on success.
typedef int (*Point_State_Fct)(int point, double* out, int count);

void Set_Point_State_Hook(Point_State_Fct fct);
// Values of the point's stored state; zeros up to count when no state is installed or the point
// has none. 0 without an output or without a state, else 1.
int Get_Point_State(int point, double* out, int count);

// What a design print needs of a point: its record through the read hook and the open detail
// print stream; none (nothing to print) when either is missing.
FILE* Nwdp_Point_Record(int point, int32_t** header, float** reals);
