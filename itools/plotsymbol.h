// Dimension rows and structural symbols of the output-list drawings: dimensions between the
// neighbours of a point list projected onto a line or an axis, the axes cross of a local
// coordinate system, an arrow with a text, level and water-level marks, supports and clampings,
// a double arrow with texts, the laying range of a reinforcement layer, a section line and a
// bold text. Each symbol but the bold text is one group. State: the axes-symbol switch
// (process-wide). Called by the output-list writers of the programs.
#pragma once

#include "ptrarr.h"

// The rows consume the list: its points are freed and its items released.
double Plot_Point_Dimensions(PtrArr* points, const char* kind, double x0, double y0,
                             double angle, double h, double spacing, int side);
// direction 0 / 2: horizontal row at the ordinate `coordinate`, descending / ascending
// abscissae; 1 / 3: vertical row at that abscissa, descending / ascending ordinates.
double Plot_Point_Dimensions_Axis(PtrArr* points, const char* kind, int direction,
                                  double coordinate, double h, double spacing, int side);
// order 1 / 2 descending / ascending abscissa, 3 / 4 ordinate, else the list's order.
double Plot_Point_Dimensions_Sorted(PtrArr* points, const char* kind, double x0, double y0,
                                    double angle, double h, double spacing, int side, int order);

int Set_Plot_Axes_Symbol(int flag);
void Plot_Axes_Symbol(double x, double y, const char* label_x, const char* label_y,
                      double length, double angle);
void Plot_Arrow_Text(double x, double y, double size, double angle, const char* text);
void Plot_Level_Line_Mark(double x, double y, double length, const char* text,
                          const char* second, int fill, double size);
void Plot_Level_Mark(double x, double y, const char* text, int filled, double size);
void Plot_Water_Level_Mark(double x, double y, const char* text, double size);
void Plot_Support_Symbol(double x, double y, double angle, int fill, int hinge, int roller,
                         double size);
void Plot_Clamp_Symbol(double x, double y, double angle, double size);
void Plot_Double_Arrow(double x1, double y1, double x2, double y2, const char* text,
                       const char* second);
// grade 0 to 2, diameter index 0 to 11 (Rebar_Mark_Diameter).
void Plot_Rebar_Mark(double x1, double y1, double x2, double y2, double size, int grade,
                     int diameter, double spacing, double area, double cover, double count,
                     int number);
int Rebar_Mark_Diameter(int index);
void Plot_Section_Line(double x1, double y1, double x2, double y2, double size,
                       const char* first, const char* second);
void Plot_Text_Bold(double x, double y, const char* text);
