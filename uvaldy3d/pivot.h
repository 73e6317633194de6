// Pivot check of the system matrix around its factorisation: exact zeros of the diagonal are
// reported and replaced by 1e12 before it (mode 0); practically zero and negative pivots are
// counted and reported after it (mode 1). Messages go to the error file as warnings.
// No state. Called by the factorisation phase.
#pragma once

#include <cstdint>

extern "C" {

// diag: NEQ reals (changed in mode 0); nodeB, nodeA: coordinate index of each internal node and
// external node number of each coordinate index (the equation e belongs to the internal node
// (e - 1) / NDOF, freedom (e - 1) mod NDOF + 1; with NDOF <= 0 node e, freedom 1); tol returned;
// NW >= 1 selects the message forms of an iteration step with NW and the load case LK.
void PIVOT_CHECK(double* diag, const int32_t* NEQ, const int32_t* nodeB, const int32_t* nodeA,
                 const int32_t* NDOF, const int32_t* mode, double* tol, const int32_t* NW,
                 const int32_t* LK);
}

// Counts of the last mode 1 check: pivots inside the tolerance, and negative pivots below it.
struct Pivot_Counts {
    int32_t small = 0, negative = 0;
};
Pivot_Counts Pivot_Check_Counts();
