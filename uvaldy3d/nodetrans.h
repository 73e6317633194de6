// Node systems and eccentric connections applied to element vectors and packed element matrices,
// and global node displacements turned into element axes. Called by the assembly, the node loads,
// the internal forces and the result layers. No state.
#pragma once

extern "C" {

void NODE_VECTOR_TRANSFORM(double* x, const int* m, const int* n, const double* rotations,
                           const int* positions, const int* flag);
void NODE_MATRIX_TRANSFORM(double* K, const int* m, const int* n, const int* N,
                           const double* rotations, const int* positions, const int* flag);
void ECCENTRICITY_TRANSFORM(const int* n, const double* d, const int* step, const int* kind,
                            double* K);
void RESULT_MOMENT_SHIFT(const int* n, const double* d, const int* dstep, const int* kind,
                         double* V, const int* vstep);
void NODE_TO_ELEMENT_AXES(const int* n, const double* U, const double* E, double* out);
}
