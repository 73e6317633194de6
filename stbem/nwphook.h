// Check parameters and state of a design point as the result engine hands them to the design
// prints: the read-hook slot of the running check type, the stored design state of the points
// and the detail print stream of the run. The engine installs the slots at the start of a run;
// until then a query answers 0 and the prints write nothing.
// State: the two slots and the stream (main thread only). Called by the design prints and the
// parameter services of the design points.
#pragma once

#include <cstdint>
#include <cstdio>

// The check type's reader: points the three outputs at its buffers (integer words, single-
// precision reals, name) holding the point's record; 1 on success, 0 when nothing was read.
typedef int (*Nwp_Read_Fct)(int point, int32_t** header, float** reals, char** name);
// The engine's stored state of a point: copies count values, 1 on success.
typedef int (*Point_State_Fct)(int point, double* out, int count);

void Set_Nwp_Read_Hook(Nwp_Read_Fct fct);
// Calls the installed reader with the arguments unchanged; 0 when none is installed (the outputs
// are then left as they were).
int Call_Nwp_Read_Hook(int point, int32_t** header, float** reals, char** name);

void Set_Point_State_Hook(Point_State_Fct fct);
// Values of the point's stored state; zeros up to count when no state is installed or the point
// has none. 0 without an output or without a state, else 1.
int Get_Point_State(int point, double* out, int count);

// The detail print stream ("NWDP.TMP") of the run, none outside a run.
void Set_Nwdp_File(FILE* stream);
FILE* Get_Nwdp_File(void);
// What a design print needs of a point: its record through the hook and the print stream; none
// (nothing to print) when either is missing.
FILE* Nwdp_Point_Record(int point, int32_t** header, float** reals);
