// Dimension lines of the output-list drawings: a measured segment with ticks, end marks and its
// value along it in the notation of construction drawings (centimetres below one metre, metres
// with two decimals above, a raised 5 for a half centimetre, counts of a spacing, drawing
// units), offset dimensions and dimension chains over point lists. Each dimension is one group.
// State: the dimension options and the stagger mode and toggle of the drawing state. Called by
// the dimension rows and structural symbols.
#pragma once

#include "ptrarr.h"

// Bits: 1 nothing at the first point, 2 nothing at the second, 8 small circles as end marks,
// 16 whole counts also from 100 on / the metre format also below one metre.
void Set_Plot_Option(int bits);
void Plot_Dimension_Stagger_On(void);
void Plot_Dimension_Stagger_Off(void);

// side -1 text before the first point, 1 after the second, 0 at the middle. Answers 0, or for a
// text that does not fit at the middle the offset factor used: 2 (near) or 3.2 (staggered).
double Plot_Dimension(double x1, double y1, double x2, double y2, double h, const char* text,
                      const char* raised, double minimum, int side);
double Plot_Dimension_Text(double x1, double y1, double x2, double y2, double h);
double Plot_Dimension_Count(int side, double x1, double y1, double x2, double y2, double h,
                            double spacing);
double Plot_Dimension_Spacing(double x1, double y1, double x2, double y2, double h,
                              double spacing, int side);
double Plot_Dimension_Units(double x1, double y1, double x2, double y2, double h, int side);
double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double distance,
                             double h, int side);
void Plot_Dimension_Chain(int n, const double* x, const double* y, double x1, double y1,
                          double x2, double y2, double h);
// Appends a new point (x then y) to the list; 1, or 0 when it cannot be allocated.
int PointList_Add(PtrArr* list, double x, double y);
