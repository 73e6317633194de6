// Dense and packed-symmetric matrix kernels shared by the element library, the loads, the
// assembly and the internal forces. Packed storage: upper triangle by columns, entry (i, j),
// i <= j, at 1-based position j(j-1)/2 + i. Sums run in the 80-bit extended accumulator and are
// rounded once. No state, no allocation; all arguments by pointer.
#pragma once

extern "C" {

double DOT_STRIDED(const double* x, const int* incx, const double* y, const int* incy,
                   const int* n);
void MAT_VEC(const double* A, const double* x, double* y, const int* m, const int* n);
void MAT_T_VEC(const double* A, const double* x, double* y, const int* n, const int* m);
void MAT_MAT(const double* A, const double* B, double* C, const int* m, const int* k, const int* n);
void SYM_PACKED_MAT_VEC(const double* S, const double* x, double* y, const int* n, const int* mode);
void BT_S_B_PACKED(const double* S, const double* B, double* R, const int* n, const int* m,
                   const int* mode, double* t);
void PACKED_SYM_ACCUMULATE(const double* N, const int* n, const double* w, const int* npts,
                           double* S);
void ISOTROPIC_FROM_GRADIENTS(const double* G, const int* dim, const int* nnodes, const int* stride,
                              const int* first, const double* lambda, const double* mu, double* K);
void PACKED_ADD_SCALED_BLOCKS(const double* M, const int* ncomp, const int* nnodes,
                              const int* stride, const int* first, const double* d, double* K);
void PACKED_ADD_KRONECKER(const double* M, const int* nblk, const int* nnodes, const int* stride,
                          const int* first, const double* Sb, double* K);
void CST_COUNT(int* out);
}

// 0-based index into packed storage of the 1-based entry (i, j), either order.
inline int Packed_Index(int i, int j) {
    return i <= j ? j * (j - 1) / 2 + i - 1 : i * (i - 1) / 2 + j - 1;
}
