// Composite shapes of the output-list drawings: the fill-pattern sheet, centred rectangles,
// rectangles and polygons with holes, arcs, sectors, circles, rings, slots, bands, polylines and
// texts in circles; written through the drawing primitives (list records, and the command form
// where a shape has one). Angles in degrees, sizes of circles are diameters. State: none of its
// own (the drawing state). Called by the dimension lines, diagrams, loads and symbols.
#pragma once

#include <cstdio>

void Write_Fill_Pattern_Sheet(FILE* stream);
// Writes the sheet into the work file ".TMP" and shows it; 0 when the file cannot be written.
int Show_Fill_Pattern_Sheet(void);

void Plot_Area_Centred(double x, double y, double width, double height);
void Plot_Frame_Centred(double x, double y, double width, double height);
void Plot_Area_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                         double hx2, double hy2);

void Plot_Arc(double x, double y, double diameter, double start, double sweep);
void Plot_Arc_Offset(double x, double y, double diameter, double start, double sweep);
void Plot_Sector_Fill(double x, double y, double diameter, double start, double sweep);
void Plot_Circle_Fill(double x, double y, double diameter);
void Plot_Circle_Fill_Round(double x, double y, double diameter);
void Plot_Ring_Fill(double x, double y, double outer, double inner);
void Plot_Slot(double x, double y, double width, double height);
void Plot_Slot_Fill(double x, double y, double width, double height);

void Plot_Bubble_Text(double x, double y, double height, double scale, const char* text);
void Plot_Bubble_Format(double x, double y, double height, double scale, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Plot_Bubble_Number(double x, double y, double height, double scale, int n);

void Plot_Polygon_Fill_If(int n, const double* x, const double* y);
// n > 0: closed polygon; n < 0: open chain of -n points.
void Plot_Polyline(int n, const double* x, const double* y);
void Plot_Band(double x1, double y1, double x2, double y2, double width, int outline);
// Holes j take counts[j] points each from hx, hy in turn; circular holes k have the centre
// (cx[k], cy[k]) and the area areas[k]. The caller's points are left as they are.
void Plot_Section_Fill(int n, const double* x, const double* y, int holes, const int* counts,
                       const double* hx, const double* hy, int circles, const double* cx,
                       const double* cy, const double* areas);
