// The blocks of the positions in the calculation inputs: their count in EXTERN, the axis points,
// FIXPUNKTE, the position descriptions, ELSIZE and DRHPOS, GLSY, AREAS of the net file, the
// object-list records of the positions and the outline file of the plate class.
// State: the running numbers of the positions while the inputs are written. Called by the
// calculation-input writers, the object lists and the save.
// Every writer answers 1 once what it wrote has reached the file, 0 when the file refused it or
// (Write_Area_Count_Input) the positions do not fit the node numbers.
#pragma once

#include <cstdio>

struct Model_Area;
struct Model_Line;

// The positions' auxiliary nodes k + 30000, k + 40000, k + 50000 stay apart for k up to this.
constexpr int Max_Input_Positions = 10000;
// 1 when the positions fit the auxiliary node numbers; else the message naming the limit and 0.
int Check_Position_Count_Input(void);

// Running numbers 1 .. n of the positions, three EXTERN numbers each; refuses (message, nothing
// written, 0) more than Max_Input_Positions positions.
int Write_Area_Count_Input(FILE* file);
int Write_Position_Axis_Points(FILE* file);
int Write_Fixpoints_Input(FILE* file);
int Write_Position_Description(FILE* file);
int Write_Element_Size_Input(FILE* file);
int Write_Glsy_Input(FILE* file);
int Write_Net_Areas(FILE* file);
// For a print of the position (its plane active): its boundary lines and those of its openings
// registered with it, its inner points and lines marked as in the net file; the summed
// |area| of its openings.
double Mark_Position_Objects(Model_Area* position);
// The node of a boundary entry's line walked from its start (from_end 0) or its end: index 0
// the entry point, 1 .. n the line's interior nodes in walking direction; past them 0, and the
// index is counted down by the n + 1 nodes passed, so that a walk over several lines finds the
// index-th node of the chain.
int Boundary_Entry_Node(const Model_Line* line, int from_end, int* index);
// The area-load writer's walk: the node of every boundary line counter-clockwise
// (Boundary_Entry_Node) with the running value; the first non-zero answer ends the walk and is returned, else 0.
int Walk_Area_Boundary_Nodes(const Model_Area* area, int* value);
// Mode 0 every position, mode 1 the positions without group; without a file only the count.
int Write_Position_Group_Records(FILE* file, int mode);
// <id>.SY3 of the plate class; 0 when it could not be written completely (no file is left).
int Write_Area_Outlines(void);
