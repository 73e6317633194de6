// Detail verification points ("Detailnachweispunkte") of the plate and rotational-shell classes:
// their records and output switches, the model-file section SPECIAL-POINTS, the blocks
// NACHWEISPUNKTE and 1DETAILPOINTS to 4DETAILPOINTS of the calculation input, and their check.
// State: the four point arrays and the four standard switch records (for the run of the
// program). Called by the model file, the exchange-file writer, the data-state check, the line
// reversal and the detail-point editor.
#pragma once

#include <cstdio>
#include <vector>

// The 18 output switches of a detail or control point.
struct Output_Scope {
    int s[18];
};

// Kind 1: on a position.
struct Detail_Point_Area {
    int number;   // external number of the position
    int mode;     // 0 maximal, 1 standard, 2 individual
    double x, y;  // m
    Output_Scope own;
};
// Kinds 2 (beams) and 3 (line supports): on a line.
struct Detail_Point_Line {
    int number;    // external number of the line
    int reference; // 0 from the start point, 1 from the end point, 2 along the chain
    int mode;
    double distance; // m
    Output_Scope own;
};
// Kind 4: at a point.
struct Detail_Point_Point {
    int number; // external number of the point
    int mode;
    Output_Scope own;
};

// The switches packed into one integer (bits 0..8 switches 0..8, 9..11 switches 10..12, 12
// switch 14, 13 set for switch 9 = 2, 14..15 switch 13 - 1, 16..18 switches 15..17) and back.
int Pack_Output_Scope(const Output_Scope* scope);
void Unpack_Output_Scope(int mask, Output_Scope* scope);
void Copy_Output_Scope(const Output_Scope* from, Output_Scope* to);
// 1 when all 18 integers were read.
int Read_Output_Scope(FILE* file, Output_Scope* scope);
// The 18 switches as "%d" separated by one blank.
int Write_Output_Scope(FILE* file, const Output_Scope* scope);

// The points of the kinds (editor and tests); kinds 2 and 3 both as line points.
std::vector<Detail_Point_Area>& Detail_Points_Area(void);
std::vector<Detail_Point_Line>& Detail_Points_Line(int kind);
std::vector<Detail_Point_Point>& Detail_Points_Point(void);
// The standard record of kind 1..4; the maximal record (all switches 1).
Output_Scope* Standard_Output_Scope(int kind);
const Output_Scope* Maximal_Output_Scope(void);
// The program-start values of the standard records, and no points.
void Reset_Detail_Points(void);

// The model-file section "SPECIAL-POINTS 1"; the reader answers 0 without the section (no
// points then, the standard records kept).
int Write_SpecialPoints(FILE* file);
int Read_SpecialPoints(FILE* file);

// NACHWEISPUNKTE (running numbers, positions on the lines from the end first along the chain)
// and 1DETAILPOINTS to 4DETAILPOINTS (external numbers, chain stations, effective switches).
void Write_Nachweispunkte(FILE* file);

// The distance d' of a line point from the end of its line that comes first along its chain,
// and the station of the line in that chain (0 without one); -1 when the line does not exist or
// is not of the point's kind (kind 2 without beam data in the plate classes, kind 3 without a
// line support).
double Detail_Point_Line_Position(int kind, const Detail_Point_Line& point, double* station);

// One line per finding into the check sheet's view area at x = 10 from *y (15 pixels each), or
// the passed line; answers the number of findings.
int Check_Detail_Points(int view_area, int* y);

// The line of that external number was reversed: the points measured from its start or end
// point keep their place.
void Reverse_Detail_Points_On_Line(int line_number);
