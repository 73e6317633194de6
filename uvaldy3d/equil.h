// Equilibrium table of a load case: the sums of loads, support forces and bedding forces as an
// output-list table on the table file (unit 21), and the check of the reactions against the
// load sums, a failed check reported as a counted warning on the error file.
// No state. Called by the result phase of every load case and eigenform.
#pragma once

#include <cstdint>

extern "C" {

// sums: 9 values, 1-3 loads X, Y, Z (set here from loads unless eigen), 4-6 support forces
// APX, APY, APZ, 7-9 bedding forces BX, BY, BZ. loads: the load sums of the load case (single
// precision); LK the load-case number, NW the check-set number (written with the check-set
// switch checkset = 1); eigen = 1 in the eigenform phase: no load row, no check.
// Returns 1 when the check failed (the warning is written and counted), else 0.
int32_t EQUILIBRIUM_TABLE(const int32_t* ndof, double* sums, const float* loads, const int32_t* LK,
                          const int32_t* NW, const int32_t* checkset, const int32_t* eigen);

// Support-force sums of NDOF values per node: NDOF 3 adds the first value of every node to
// APZ; NDOF 2 and 5/6 add the first two or three values to APX, APY (APZ); local node systems
// are the caller's (the values are in global axes).
void REACTION_SUMS(const int32_t* ndof, const int32_t* nodes, const double* reactions,
                   double* sums);
}
