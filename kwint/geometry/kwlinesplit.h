// Splitting lines at points and at their crossings, the completion of a split into two pieces,
// and the division of one line into regular or irregular pieces.
// State: the clean-up running flag and the snap distance that the clean-up sets. Called by the
// modelling command, the line clean-up and the arc splitting.
#pragma once

#include <vector>

struct Model_Line;
struct Model_Point;
struct Line_Arc;

// ---- Shared state of the crossing and split operations ----
// The snap distance (m) of the crossings and splits; 0.001 until set. Values <= 0 are refused.
double Get_Cleanup_Snap_Distance(void);
void Set_Cleanup_Snap_Distance(double metres);
// 1 while the data clean-up runs: only candidate lines and points take part, pieces keep their
// line's layer and nothing is selected.
int Is_Cleanup_Running(void);
void Set_Cleanup_Running(int on);
// The scope of the manual clean-up running (0 the fixed objects, 1 the selected, 2 the visible
// objects), -1 for none (the save's clean-up): the report says what it kept out.
int Get_Cleanup_Scope(void);
void Set_Cleanup_Scope(int scope);

// The box grid of the crossing searches: between Begin and End the searches for lines near a
// point or a line (Split_Lines_At_Point, Calc_Line_Intersections) visit only the lines whose
// boxes come within the snap distance, in list order, and find what a walk over every line
// finds. Nested pairs build their own grid. Set_Line_Search_Grid(0) makes every search walk all
// lines (the comparison of the tests).
void Begin_Line_Search_Grid(void);
void End_Line_Search_Grid(void);
void Set_Line_Search_Grid(int on);
// Every admitted line from the first line to the end of the list (pieces appended included)
// that passes through the point is split there; reports in the report area (negative: none)
// from y on. Answers the number of splits.
int Split_Lines_At_Point(Model_Line* first, Model_Point* point, int report_area, int* y);
// While the clean-up runs: the lines the point lies on (where Split_Lines_At_Point would split
// them) that stay whole because the point or the line lies outside the clean-up's scope.
std::vector<const Model_Line*> Lines_Out_Of_Scope_At(Model_Point* point);
// Points at the crossings of the admitted lines, the lines split there. Answers the number of
// crossings.
int Calc_Line_Intersections(int report_area, int* y);
// The line made to end at the split point, the new piece (already from the point to the line's
// old end) given the line's bookkeeping and the arc (or none).
void Link_Split_Piece(Model_Line* line, Model_Line* piece, Model_Point* point, Line_Arc* arc);
// The data a new piece takes over from its line: support, hinges, member data, its share of the
// line loads, mesh density.
void Copy_Split_Piece_Data(Model_Line* line, Model_Line* piece);
// The distances (m, consecutive points from A towards E) of the division of a line of length l:
// regular with n intermediate points, or the irregular rows measured from A (from_end 0) or E.
// Answers 0 and fills distances[0 .. n-1], or the message number: 1 count outside 1 .. 299,
// 2 a negative row, 3 the rows reach the length.
int Division_Distances(double length, int regular, int n, const double* rows, int from_end,
                       double* distances);
// Divides the line at the distances (m from A, consecutive); answers the number of new pieces.
int Divide_Line(Model_Line* line, const double* distances, int n);
// The sheet "Linie unterteilen": the line divided into regular pieces (the number of
// intermediate points) or at irregular distances measured from A or E, under one undo step;
// an invalid count or distance is refused with its message and the sheet stays.
void Split_Line(Model_Line* line);
