// The lines as chains of finite-element nodes in the calculation inputs: their part of EXTERN
// and KOORDI, the elements (STAEBE) with their topology, the beam eccentricities in EXZEN and
// LINES of the net file.
// State: the mesh data of the lines while the inputs are written. Called by the
// calculation-input writers.
#pragma once

#include <cstdio>

void Write_Line_Extern_Numbers(FILE* file);
void Write_Line_Coords_Input(FILE* file);
void Write_Beams_Input(FILE* file);
void Write_Line_Topology_Input(FILE* file);
void Write_Exzen_Lines(FILE* file);
void Write_Net_Lines(FILE* file);

// The number of finite-element nodes strictly between the ends of a line of the length (m) cut
// at the element length (m): int(L / max(h, 0.001) - 0.05), not below 0. The line is cut into
// that many plus one equal segments.
int Line_Interior_Node_Count(double length, double element_length);
