// Dense and packed matrix kernels with extended-precision accumulation.
#include "matkern.h"

#include "fevor.h"

using ext = long double;

extern "C" {

// Steps count array elements and x, y point at the first element used, so a matrix row can be read
// from its first entry in steps of the column length. An n of zero or less gives 0.
double DOT_STRIDED(const double* x, const int* incx, const double* y, const int* incy,
                   const int* n) {
    const int nn = *n;
    if (nn <= 0) return 0.0;
    ext s = 0;
    if (*incx == 1 && *incy == 1) {
        for (int k = 0; k < nn; ++k)
            s += static_cast<ext>(x[k]) * y[k];
    } else {
        const long ix = *incx, iy = *incy;
        for (long k = 0; k < nn; ++k)
            s += static_cast<ext>(x[k * ix]) * y[k * iy];
    }
    return static_cast<double>(s);
}

// A is m x n by columns, so the entries of row i lie m apart from A + i. y must not overlap x,
// which later rows still read after y[i] is written.
void MAT_VEC(const double* A, const double* x, double* y, const int* m, const int* n) {
    const int one = 1;
    for (int i = 0; i < *m; ++i)
        y[i] = DOT_STRIDED(A + i, m, x, &one, n);
}

void MAT_T_VEC(const double* A, const double* x, double* y, const int* n, const int* m) {
    const int one = 1;
    for (int j = 0; j < *m; ++j)
        y[j] = DOT_STRIDED(A + static_cast<long>(j) * *n, &one, x, &one, n);
}

// C is A times the transpose of B: with B stored by columns as n x k, B + j in steps of n runs
// along row j. For k = 2 and n = 3, C(1, 1) takes B[0] and B[3].
void MAT_MAT(const double* A, const double* B, double* C, const int* m, const int* k,
             const int* n) {
    for (int j = 0; j < *n; ++j)
        for (int i = 0; i < *m; ++i)
            C[i + static_cast<long>(j) * *m] = DOT_STRIDED(A + i, m, B + j, n, k);
}

void SYM_PACKED_MAT_VEC(const double* S, const double* x, double* y, const int* n,
                        const int* mode) {
    const int nn = *n;
    // Row i comes in two parts, packed column i down to the diagonal, then one entry from each
    // later column. For n = 3 and i = 2 these are S[1], S[2] and S[4].
    for (int i = 1; i <= nn; ++i) {
        ext s = 0;
        const double* col = S + i * (i - 1) / 2;
        for (int j = 1; j <= i; ++j)
            s += static_cast<ext>(col[j - 1]) * x[j - 1];
        for (int k = i + 1; k <= nn; ++k)
            s += static_cast<ext>(S[k * (k - 1) / 2 + i - 1]) * x[k - 1];
        if (*mode > 0)
            y[i - 1] = static_cast<double>(y[i - 1] + s);
        else if (*mode < 0)
            y[i - 1] = static_cast<double>(y[i - 1] - s);
        else
            y[i - 1] = static_cast<double>(s);
    }
}

// Forms B^T S B with B n x m by columns and R packed of order m. t needs n values: it holds S
// times column j while the entries i <= j are formed.
void BT_S_B_PACKED(const double* S, const double* B, double* R, const int* n, const int* m,
                   const int* mode, double* t) {
    const int zero = 0, one = 1;
    const long nn = *n;
    for (int j = 1; j <= *m; ++j) {
        SYM_PACKED_MAT_VEC(S, B + (j - 1) * nn, t, n, &zero);
        for (int i = 1; i <= j; ++i) {
            const double v = DOT_STRIDED(B + (i - 1) * nn, &one, t, &one, n);
            double& r = R[j * (j - 1) / 2 + i - 1];
            if (*mode > 0)
                r += v;
            else if (*mode < 0)
                r -= v;
            else
                r = v;
        }
    }
}

// S is cleared first, so the result is the weighted sum of N N^T over the points of this call
// alone.
void PACKED_SYM_ACCUMULATE(const double* N, const int* n, const double* w, const int* npts,
                           double* S) {
    const int nn = *n;
    for (int k = 0; k < nn * (nn + 1) / 2; ++k)
        S[k] = 0.0;
    for (int p = 0; p < *npts; ++p) {
        const double* Np = N + static_cast<long>(p) * nn;
        for (int j = 1; j <= nn; ++j) {
            const double a = w[p] * Np[j - 1];
            double* col = S + j * (j - 1) / 2;
            for (int i = 1; i <= j; ++i)
                col[i - 1] += a * Np[i - 1];
        }
    }
}

// Entry (ai, bj) of K grows by lambda G(ai, bj) + mu G(aj, bi), plus mu times the trace of block
// (a, b) when i = j. G is packed without gaps between nodes, while K places them stride apart.
void ISOTROPIC_FROM_GRADIENTS(const double* G, const int* dim, const int* nnodes, const int* stride,
                              const int* first, const double* lambda, const double* mu, double* K) {
    const int d = *dim, nn = *nnodes, st = *stride, f = *first;
    const double lam = *lambda, m = *mu;
    auto g = [&](int a, int i, int b, int j) {
        return G[Packed_Index((a - 1) * d + i, (b - 1) * d + j)];
    };
    for (int b = 1; b <= nn; ++b)
        for (int a = 1; a <= b; ++a) {
            double trace = 0.0;
            for (int k = 1; k <= d; ++k)
                trace += g(a, k, b, k);
            // A diagonal block starts at j = i because Packed_Index sends (i, j) and (j, i) to the
            // same entry, which would otherwise be added twice.
            for (int i = 1; i <= d; ++i)
                for (int j = (a == b ? i : 1); j <= d; ++j) {
                    double v = a == b ? (lam + m) * g(a, i, a, j)
                                      : lam * g(a, i, b, j) + m * g(a, j, b, i);
                    if (i == j) v += m * trace;
                    const int r = f + (a - 1) * st + i - 1, c = f + (b - 1) * st + j - 1;
                    K[Packed_Index(r, c)] += v;
                }
        }
}

void PACKED_ADD_SCALED_BLOCKS(const double* M, const int* ncomp, const int* nnodes,
                              const int* stride, const int* first, const double* d, double* K) {
    for (int i = 1; i <= *nnodes; ++i)
        for (int j = 1; j <= i; ++j) {
            const double v = *d * M[i * (i - 1) / 2 + j - 1];
            for (int k = 1; k <= *ncomp; ++k) {
                const int r = *first + (j - 1) * *stride + k - 1,
                          c = *first + (i - 1) * *stride + k - 1;
                K[Packed_Index(r, c)] += v;
            }
        }
}

// Sb is full, nblk x nblk by columns, and must be symmetric for K to represent the whole product,
// since only node blocks with j <= i are written.
void PACKED_ADD_KRONECKER(const double* M, const int* nblk, const int* nnodes, const int* stride,
                          const int* first, const double* Sb, double* K) {
    const int nb = *nblk;
    for (int i = 1; i <= *nnodes; ++i)
        for (int j = 1; j <= i; ++j) {
            const double mji = M[i * (i - 1) / 2 + j - 1];
            for (int k = 1; k <= nb; ++k)
                for (int l = 1; l <= (i == j ? k : nb); ++l) {
                    const int r = *first + (j - 1) * *stride + l - 1,
                              c = *first + (i - 1) * *stride + k - 1;
                    K[Packed_Index(r, c)] += mji * Sb[(l - 1) + (k - 1) * nb];
                }
        }
}

void CST_COUNT(int* out) {
    *out = Fevor_Cst_Count();
}
}
