// Arithmetic of reinforcing bars: areas of bars, bundles and layers, the count or diameter a
// required area needs, spacings along a length and on a circle, the next smaller standard
// diameter. Lengths in m, areas in m² (per length m²/m). No state.
#pragma once

namespace vx2d {

// The standard diameters in m: rising up to 32 mm, then 18 and 22 mm.
extern const double Standard_Bar_Diameters[12];

double Next_Smaller_Bar_Diameter(double d);
double Bar_Layer_Offset(double a, double b, unsigned layers, double d);
// The least number of bars whose area, rounded to 6 decimals, reaches A.
int Bars_For_Area(double A, double d);
int Bar_Groups_For_Remaining_Area(double A, double d, double k, double A0);
// Rounded down to 0.005 m.
double Bar_Spacing_For_Area(double a, double d);
double Spacing_For_Area(double a, double d);
// Index of the first of the ten rising diameters whose n bars (times m) reach A; -1 when none.
int Smallest_Diameter_For_Area(double A, int n, double m);
// From n bars up, the first count and diameter index (first .. last) whose area times m reaches
// A; 0 when no answer exists (m <= 0, A not finite, first > last or outside the table).
int Find_Bar_Count_And_Diameter(double A, int n, int first, int last, double m, int* count,
                                int* index);
double Bar_Area(int n, double d);
double Bundle_Area(int n, double m, double d);
int Bars_Along_Length(double L, double s);
int Bar_Gaps_In_Width(double w, double c, double s, double d);
double Circle_Bar_Spacing(int n, double r);
double Bar_Spacing_For_Count(int n, double L);
// 1 when the spacing exceeds the diameter (no such chord).
int Bars_On_Circle(double s, double r);

} // namespace vx2d
