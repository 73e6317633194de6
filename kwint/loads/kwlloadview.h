// Line-load diagrams in the 3D view: the stations of each present component along its line
// (arrows of the three forces, open circular arrows of the moment), their projection, pixels,
// screen boxes and the queued, clipped drawing. State: none beyond the records' station arrays;
// only the current load case holds them. Called by the redraw of the view and the tests.
#pragma once

#include <string>
#include <vector>

struct Line_Load;

// Doubles per station of a force component: base X, Y, Z, tail X, Y, Z (model), base and tail
// in view coordinates (x, y, depth), base and tail pixels (x, y).
constexpr int Force_Base = 0, Force_Tail = 3, Force_View_Base = 6, Force_View_Tail = 9,
              Force_Pix_Base = 12, Force_Pix_Tail = 14, Force_Station_Size = 16;
// Doubles per moment station: 13 arc points (model), the same in view coordinates, as pixels.
constexpr int Moment_Points = 13, Moment_Model = 0, Moment_View = 39, Moment_Pix = 78,
              Moment_Station_Size = 104;

// Intervals of the diagram for a line of the length (one per 0.35 m, at least 2).
int Line_Load_Station_Count(double length);
// n and the model points of all present components; nothing when the line's length is <= 0.
void Build_Line_Load_Geometry(Line_Load* load);
// Frees the old arrays and allocates n + 1 stations for each flagged force component and the
// moment; n stays.
void Alloc_Line_Load_Stations(Line_Load* load, const int flags[4]);
// The station j of the component (1 to 4), none when the array is missing.
double* Line_Load_Station(Line_Load* load, int component, int j);
// View coordinates of every point and the five draw depths.
void Project_Line_Load(Line_Load* load);
void Line_Load_To_Pixels(Line_Load* load);
// The pixel box of a component (1 to 5); nothing set when its flag is clear.
void Get_Line_Load_Box(Line_Load* load, int component, int* x0, int* y0, int* x1, int* y1);
// 1 when no partial redraw runs or the component's box meets the dirty rectangle.
int Line_Load_In_Clip(Line_Load* load, int component);
// The pick object of each present component replaced by one for its current box.
void Add_Line_Load_Picks(Line_Load* load);
// A record about to be deleted: its entries of the current draw queue are not run any more.
void Forget_Line_Load_Drawing(Line_Load* load);
// One draw-queue entry per present component.
void Queue_Line_Load_Components(Line_Load* load);
// The value texts of a component (1 to 4) in the 3D view at the start, the end and the middle of
// its diagram; empty where none is written.
void Line_Load_Value_Texts(const Line_Load* load, int component, std::string texts[3]);
// The value lines under the plane-mode symbol, top to bottom.
std::vector<std::string> Plane_Line_Load_Texts(const Line_Load* load);
// Plane mode: the symbols of the current load case's line loads in the active plane, with their
// values when those are written.
void Draw_Plane_Line_Loads(void);
// The draw colours of the symbols, once per run.
void Init_Line_Load_Symbol_Colours(void);
// Draws the force or moment component (1 to 4) and, with the record's flag, the beam symbol.
void Draw_Line_Load(Line_Load* load, int component);
