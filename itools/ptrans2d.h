// 2D point transforms and angle kernels of the library code; so far the index of the extreme
// value of an array. No state. Called by the section solvers and the drawing writers.
#pragma once

// Index of the largest (largest non-zero) or smallest value; the first of equal extremes wins
// and a NaN never does; 0 when count is below 2.
int Index_Of_Extreme(int count, const double* values, int largest);

void Swap_Doubles(double* a, double* b);
void Swap_Floats(float* a, float* b);
// Reverses the points when their turn is not the one of bit 0 of mode (set: counter-clockwise).
void Orient_Polygon(int count, double* x, double* y, int mode);
void Mirror_Orient_Polygon(int count, const double* x, const double* y, double c, double* out_x,
                           double* out_y);
void Transform_To_Local_2D(double* x, double* y, int count, double origin_x, double origin_y,
                           double angle, double scale);
void Transform_To_Global_2D(double* x, double* y, int count, double origin_x, double origin_y,
                            double angle, double scale);
void Transform_To_Local_2D_Rounded(double* x, double* y, int count, double origin_x,
                                   double origin_y, double angle, double scale, int* ix, int* iy);
double Direction_Angle(double x1, double y1, double x2, double y2);      // (-pi/2, 3pi/2]
double Direction_Angle_Full(double x1, double y1, double x2, double y2); // [0, 2pi)
double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);
double Bisector_Angle_Deg(double a, double b);
double Bisector_Angle_Rad(double a, double b);
double Normalise_Angle_Rad(double angle);
// The angle raised by the fewest whole turns that bring it to lo or above; an angle not below
// lo comes back as it is. Minus infinity and NaN come back as NaN, which no count of turns
// raises: a loop that adds turns one by one never ends for them, nor for a value so large that
// adding a turn changes nothing. The lower side of a range: -Raise_By_Turns(-a, -hi, turn).
double Raise_By_Turns(double angle, double lo, double turn);
void Point_On_Line_At(double x1, double y1, double x2, double y2, double distance, int from_second,
                      double* out_x, double* out_y);
int Point_Along_Segment(double x1, double y1, double x2, double y2, double distance, double* out_x,
                        double* out_y);
int Line_Meets_Value(double x1, double y1, double x2, double y2, double x, double y, int decimals);
void Offset_Segment(double* x1, double* y1, double* x2, double* y2, double distance);
double Extent_Along_Direction(int count, const double* x, const double* y, double angle);
void Project_Points_On_Line(int count, double* x, double* y, double x1, double y1, double x2,
                            double y2);
