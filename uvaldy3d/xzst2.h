// Driver state of the cracked-state iteration: the check-point file "nwp1.xtr" of the area check
// points (one 940-byte record per FE node, node k at record k - 1, as the mesh generator writes
// it), the table of element states (index = internal element number - 1) and the node values
// handed to the result files (none yet: every value is 0). State: the open file with its point
// count and the table (process-wide, one thread; they live until the program ends or the next
// open). Called by the element states (yzst2), the entries of the iteration and the writer of
// the check-type result files (second pass, stem "LZR").
#pragma once

#include <cstdint>

struct Zst2_Element;

extern "C" {
// Fills count values (at most 22) of check point index (from 1) into values; 1 when the module
// holds a state for the point, else 0 (the values are then 0).
int32_t XZST2_NODE_VALUES(const int32_t* index, double* values, const int32_t* count);
}

constexpr int ZST2_RECORD_BYTES = 940;

// Opens "nwp1.xtr" of the work folder (closing an earlier one) and counts its points as
// (size + 939) / 940; the count, 0 when the file is missing.
int Zst2_Open_Check_Points(void);
void Zst2_Close_Check_Points(void);
int Zst2_Check_Point_Count(void);
// The record of FE node k: 100 int32 and 130 float32 values; 1, or 0 for a node outside
// 1 .. count, without an open file or when the read fails.
int Zst2_Read_Node_Record(int node, int32_t** ints, float** reals);

// The table of element states: n empty slots (states already held are freed); 1, or 0 for n < 0.
int Zst2_Set_Table(int n);
// The table and its length (none and 0 before Zst2_Set_Table).
Zst2_Element** XZST2_GET_STATES(int* length);
// Frees every state of the table and the table itself.
void Zst2_Free_Table(void);
