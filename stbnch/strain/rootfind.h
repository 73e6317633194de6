// Root of a scalar function of one variable in a bracket: Brent's combination of bisection,
// secant and inverse quadratic interpolation, with a stop on a small function value. No state.
// Called by the capacity search and the equal-area designs of the strain solver.
#pragma once

typedef long double (*RootFunction)(double t, void* userData);

// status: -3 no bracket (0 returned), -2 maxIterations done without convergence (0 returned),
// -1 the bracket shrank to the tolerance, n >= 1 |f| within fTolerance in iteration n.
double Find_Root(double a, double b, RootFunction f, int maxIterations, double xTolerance, double fTolerance,
                 void* userData, int* status);
double Find_Root_Bracketed(double a, long double fa, double b, long double fb, RootFunction f, int maxIterations,
                           double xTolerance, double fTolerance, void* userData, int* status);
