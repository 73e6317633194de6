// The loads' part of the system print list: the marks of the objects that carry loads of a load
// case, the load tables of a load case, the loads queued for a print graphic with the extents of
// their drawing, and the note of loads imported from another component's support reactions.
// State: none of its own (the load lists and the tables' memory of sketches already printed).
// Called by the system print list.
#pragma once

#include <cstdio>

// The areas, lines, points and wheel-load objects that carry loads of the load case marked.
void Mark_Loaded_Areas(int loadcase);
void Mark_Loaded_Lines_Of_Loadcase(int loadcase);
void Mark_Point_Load_Points(int loadcase);
void Mark_Wheel_Load_Points(int loadcase);
// The load tables of the load case, each gated by its own print-list option; volume weights, line
// and wheel loads without a file forget the sketches already printed.
void Print_Volume_Weights(FILE* file, int loadcase);
void Print_Line_Loads(FILE* file, int loadcase);
void Print_Point_Loads(FILE* file, int loadcase);
void Print_Wheel_Loads(FILE* file, int loadcase);
// The loads of the load case queued for a print graphic.
void Queue_Print_Area_Loads(int loadcase);
void Queue_Print_Line_Loads(int loadcase);
void Queue_Print_Point_Load_Symbols(int loadcase);
void Queue_Print_Wheel_Loads(int loadcase);
// The extents (x min, y min, x max, y max) widened by the drawn loads of the load case.
void Area_Load_Plot_Extent(int loadcase, double* x_min, double* y_min, double* x_max, double* y_max);
void Line_Load_Plot_Extent(int loadcase, double* x_min, double* y_min, double* x_max, double* y_max);
void Point_Load_Extents(int loadcase, double* x_min, double* y_min, double* x_max, double* y_max);
void Extend_Extent_By_Wheel_Loads(int loadcase, double* x_min, double* y_min, double* x_max,
                                  double* y_max);
// 1 when the loads of the current load case were imported from another component's support
// reactions; the note saying so into the list.
int Find_Link_Of_Current_Loadcase(void);
void Show_Reaction_Load_Note(FILE* file);
