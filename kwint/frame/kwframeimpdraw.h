// The imperfections of the plane frame in the view and in the system print list: the curve of
// every record of the current layer beside its beam (13 points, 3-pixel segments, green or red
// when selected) with its pick box, the scale of the layer, the plot of a layer and the table of
// a layer (manual values with the explanatory sketch, or the eigenvalue parameters).
// State: the sketch flag of the running system print. Called by the redraws, the load scales,
// the system print list and the imperfection editing.
#pragma once

#include <cstdio>

struct Beam_Imperfection;
struct Draw_Queue_Node;

// The 13 points of the record's curve (model, view and pixel coordinates); a beam of length 0
// or none leaves the record without points.
void Compute_Imperfection_Shape(Beam_Imperfection* record);
// The largest absolute ordinate (start, middle, end) over the records of the layer, 0 for none.
double Max_Imperfection_Deviation(int key);
void Mark_Imperfection_Beams(int key);
// Flag non-zero: pick objects of all records removed, the records of the current layer drawn
// (queued in the 3D view) and registered for picking.
void Queue_Draw_Imperfections(int flag);
// The record's queued drawing while the queue it went into lives, else none.
Draw_Queue_Node* Imperfection_Draw_Item(const Beam_Imperfection* record);
// The plane view: the records of the current layer drawn at once.
void Draw_Current_Imperfections(void);
// One curve; the draw-queue callback as well.
void Draw_Imperfection(void* record);
// The plot of a layer in the print graphic.
void Queue_Draw_Imperfection_Layer(int key);
void Imperfection_Layer_Extent(int key, double* x_min, double* x_max, double* y_min,
                               double* y_max);
// Writes into the picture of the print list being drawn (Current_Print_Picture).
void Plot_Imperfection(void* record);
// The plot lines of one curve: green pen, the segments, black again.
void Write_Imperfection_Plot(FILE* file, const Beam_Imperfection* record);
// No file: the sketch flag reset for a new print. Else, with the table switched on, the table of
// the layer; sketch is the choice 2 "immer", 1 "einmal", 0 "nie".
void Print_Imperfection_Layer(FILE* file, int key, int table, int sketch);
