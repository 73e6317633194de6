// Numeric tools of the library code: rounding to n decimals, a power that never fails and the
// index sort by real keys. State: the key array of a running index sort. Called by the section
// solvers, the interpolation tools and the output-list writers.
#pragma once

double Round_Decimals(double x, int n);
double Power_Safe(double a, double b);
// index[0 .. count-1] = 0 .. count-1 ordered by ascending values; values closer than 1e-5
// count as equal and keep no defined order.
void Sort_Index_By_Values(const double* values, int* index, int count);

// The integer in decimal in one static buffer, overwritten by the next call.
const char* Format_Int_Text(int value);

// Bar catalogue: numbers 0..11 the diameters 6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32 mm,
// 12 a free diameter in mm; other numbers 0.
int Bar_Diameter_mm(int number, double free_mm);
double Bar_Diameter_cm(int number, double free_mm);
const char* Bar_Diameter_Text(int number, double free_mm);
double Circle_Area(double diameter);
// Roundings of the engineering texts: upward from a fraction of 4/9 on.
double Round_Tenth(double x);
double Round_Half(double x);
double Round_Whole(double x);
// a / b, or +-1e100 when |b| rounds to 0 at n decimals.
double Safe_Divide(double a, double b, int n);
double Safe_Divide_10(double a, double b);
double Interpolate_Table(const double* table, int n, int stride, double x, int abscissa,
                         int ordinate, int extrapolate);
// table: r rows of m values; row 0 holds the column arguments (from column 1 on), column 0 the
// row arguments (from row 1 on).
double Interpolate_Table_2D(const double* table, int r, int m, double x, double y, int extrapolate);
// The ordinate at x of points in any order; extrapolated from the outer pairs.
double Interpolate_Points(int n, const double* abscissae, const double* ordinates, double x);
double Max_Of_Values(int n, const double* values);
double Min_Of_Values(int n, const double* values);
int Index_Of_Max(int n, const double* values);
int Index_Of_Min(int n, const double* values);
double Find_Root_Bisection(double (*f)(double), double a, double b, double tolerance);
int Count_Digits(int n);
void Sort_Index_By_Values_Dir(int n, const double* values, int* index, int ascending);
void Sort_Index_By_Ints(int n, const int* keys, int* index, int ascending);
// Key-value pairs by key; with ties, runs of keys equal at the decimals by ascending value.
void Sort_Pairs(int n, double* keys, int ascending, double* values, int with_ties, int decimals);
void Sort_Doubles(int n, double* values, int ascending);
int Sort_Unique_Doubles(int n, double* values, int ascending, int decimals);
