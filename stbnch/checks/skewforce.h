// Forces of two possibly skew reinforcement layers under the membrane forces n_x, n_y, n_xy
// (kN/m): the transformation into the layer directions and the three design methods of the
// section checks (by method number 0, 1, 2). No state. Called by the surface-member checks.
// Directions: the first layer at t against the x axis, the second at t + u (degrees).
#pragma once

// The nine values, row by row, that take (n_x, n_y, n_xy) as a row vector into
// (N1, N2, N12); all 0 for parallel layers (sin(a2 - a1) exactly 0). Angles in radians.
void Skew_Transformation_Matrix(double a1, double a2, double m[9]);

// N1, N2 and T = |N12| of (n_x, n_y, n_xy) through the matrix.
void Skew_Components(const double m[9], double nx, double ny, double nxy, double* N1, double* N2,
                     double* T);

// Method 1: layer forces o1..o4 and concrete forces o5, o6. With the both-signs flag o1, o2, o5
// are the design of the state and o3, o4, o6 that of the opposite state.
void Reinforcement_Forces_Method1(double nx, double ny, double nxy, double t, double u, double o[6],
                                  int both_signs);

// Method 0: as method 1, but with the flag clear a layer in compression leaves the concrete its
// smaller principal force; with the flag set the opposite concrete force is S - f1' - f2'.
void Reinforcement_Forces_Method0(double nx, double ny, double nxy, double t, double u, double o[6],
                                  int both_signs);

// Method 2: the sixteen sums of two membrane states a and b in their fixed order.
void Reinforcement_Forces_Method2(double nxa, double nya, double nxya, double nxb, double nyb,
                                  double nxyb, double t, double u, double o[16]);

// a + c, a - c, d + f, d - f, b + c, b - c, e + f, e - f.
void Skew_Force_Bounds(double a, double b, double c, double d, double e, double f, double o[8]);

// 0.25 r up to r = 10, 2.5 + 0.05 (r - 10) up to 60, then 5.0, with r = a / b (doubled for
// c = 1) when c < 2, type is 1 or 4 and b > 0.001; 2.5 otherwise.
double Piecewise_Ratio_Factor(double a, double b, int type, int c);
