// One-dimensional minimiser of the design search: golden-section search with parabolic
// interpolation on a bracket.
#pragma once

#include <cstdint>

typedef double (*Brent_Function)(double x, void* data);

enum : int32_t {
    BRENT_CONVERGED = 0,
    BRENT_NO_FUNCTION = 1,
    BRENT_ITERATION_LIMIT = 2,
};

// Minimum of f on [a, b] (either order) to the tolerance tol (1e-6 when tol <= 0) in at most
// maxIterations iterations. 1 when converged, else 0; every output may be absent.
int32_t Minimize_Brent(Brent_Function f, void* data, double a, double b, double tol,
                       int32_t maxIterations, double* xMin, double* fMin, double* width,
                       int32_t* iterations, int32_t* status);
