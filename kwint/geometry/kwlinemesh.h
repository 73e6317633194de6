// The lines as chains of finite-element nodes in the calculation inputs: their part of EXTERN
// and KOORDI, the elements (STAEBE) with their topology, the beam eccentricities in EXZEN and
// LINES of the net file.
// State: the mesh data of the lines while the inputs are written. Called by the
// calculation-input writers.
#pragma once

#include <cstdio>

struct Model_Line;
struct Model_Area;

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

// ---- Services of the position writers ----
// The line registered as boundary line of the position (its marker set) with the side flag
// (1: the position's material on the right of the line) and the element-size factor.
void Register_Boundary_Line(Model_Line* line, Model_Area* position, int side, double factor);
// A boundary line of a position description as GERAD records (reversed: from the end); answers
// 0 when the file refused it.
int Write_Gerad_Record(Model_Line* line, FILE* file, int reversed, Model_Area* position);
// A fixed line inside a position: its interior nodes and GERAD records.
int Write_Gerad_Records(Model_Line* line, FILE* file, Model_Area* position);
// Inner lines of the position being written (marker -1).
void Mark_Line_Inside_Position(Model_Line* line);
int Count_Inner_Lines(void);
int Write_Inner_Line_Numbers(FILE* file);
// "    %d %d": running number - 1 and the value.
int Write_Line_Number_Pair(Model_Line* line, FILE* file, int value);
// The end points of the inner lines lose their inner-point mark.
void Clear_Inner_Line_Points(void);
// Index 0: the running number of the start point (from_end: of the end point); else the
// index-th interior node counted from that end; 0 past the last interior node. The index is
// counted down for every node passed.
int Get_Line_Node_Number(Model_Line* line, int from_end, int* index);
