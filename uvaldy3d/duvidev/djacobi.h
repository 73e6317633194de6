// Dense generalised Jacobi eigen solver of the numeric library: A x = lambda B x of order n on
// full arrays, B the identity, a diagonal or full, the eigenvalues ordered during the sweeps,
// optional eigenvectors; failures by the status, nothing written. State: the diagnostic values
// of the last call. No phase of the calculation calls it.
#pragma once

#include <cstdint>

extern "C" {
// A: n x n by columns, overwritten. B by kind: 1 identity (its first n values set to 1), 2
// diagonal (n values), else full n x n; overwritten. lambda: n values out. X: n x n eigenvectors
// by columns when vmode >= 1 (1: x^T B x = 1, 2: length |lambda|, 3 or more: length 1).
// order < 1 descending, else ascending. Status: 0 converged (1 with a negative tolerance,
// which runs every sweep allowed), 2 a row of B not diagonally dominant after the last sweep,
// 3 failure (B diagonal not positive, negative rotation discriminant), 4 not converged within
// the sweeps allowed (an error bound above the tolerance). count: the sweeps run.
int32_t DENSE_JACOBI(double* A, double* B, double* lambda, double* X, const int32_t* n,
                     const int32_t* bkind, const int32_t* vmode, const int32_t* order,
                     const int32_t* maxsweeps, const double* tol, int32_t* count);
}

// Diagnostic state of the last call.
struct Dense_Jacobi_State {
    int32_t p = 0, q = 0;        // last pair turned
    double c1 = 0.0, c2 = 0.0;   // its rotation values
    int32_t rotations = 0;       // rotations of all sweeps
    double failing = 0.0;        // the value that made the call fail
};
const Dense_Jacobi_State& Dense_Jacobi_Last();
