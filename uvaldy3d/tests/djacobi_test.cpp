// The dense generalised Jacobi against an independent solution on small symmetric positive
// pairs: every B kind, both orders, every vector mode, and its statuses.
#include "dense_reference.h"
#include "duvidev/djacobi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using fetest::Matrix;

// Flattens M column after column, so entry (i, j) lands at j * n + i; with n = 2, M[0][1] goes to
// v[2].
std::vector<double> by_columns(const Matrix& M) {
    const size_t n = M.size();
    std::vector<double> v(n * n);
    for (size_t j = 0; j < n; ++j)
        for (size_t i = 0; i < n; ++i)
            v[j * n + i] = M[i][j];
    return v;
}

TEST(DenseJacobi, AgreesWithIndependentSolutionForEveryKindOrderAndMode) {
    for (int32_t n : {1, 2, 4, 7})
        for (int32_t bkind : {1, 2, 3})
            for (int32_t order : {0, 1})
                for (int32_t vmode : {0, 1, 2, 3}) {
                    // Different seeds keep the pair from sharing eigenvectors trivially: the
                    // diagonal of A starts 4.5, 5.5 and that of B 7, 8.
                    const Matrix A = fetest::pair_matrix(n, 1, 4.0);
                    Matrix B = fetest::pair_matrix(n, 2, 6.0);
                    for (int32_t i = 0; i < n; ++i)
                        for (int32_t j = 0; j < n; ++j) {
                            // B keeps its full square form for every kind, identity for 1,
                            // diagonal for 2 and coupled for 3, so the reference solution and the
                            // residual check below need no case split.
                            if (i != j && bkind != 3) B[i][j] = 0.0;
                            if (i == j && bkind == 1) B[i][j] = 1.0;
                        }
                    std::vector<double> a = by_columns(A), b, l(n), x(n * n);
                    // The routine's b holds n * n values for kind 3 but only the n diagonal
                    // entries for kinds 1 and 2.
                    if (bkind == 3) {
                        b = by_columns(B);
                    } else {
                        for (int32_t i = 0; i < n; ++i)
                            b.push_back(B[i][i]);
                    }
                    const int32_t sweeps = 30;
                    const double tol = 1e-12;
                    // Starts at -1 so that a count left unwritten fails the check below; for n = 1
                    // there is no off-diagonal entry to rotate, and the count is left open.
                    int32_t count = -1;
                    const int32_t st = DENSE_JACOBI(a.data(), b.data(), l.data(), x.data(), &n,
                                                    &bkind, &vmode, &order, &sweeps, &tol, &count);
                    const std::string tag = "n " + std::to_string(n) + " B " +
                                            std::to_string(bkind) + " order " +
                                            std::to_string(order) + " mode " + std::to_string(vmode);
                    // Stops the whole test on a bad status, since the values and vectors checked
                    // next would mean nothing.
                    ASSERT_EQ(st, 0) << tag;
                    if (n > 1) {
                        EXPECT_GE(count, 1) << tag;
                    }
                    std::vector<double> ref = fetest::reference_eigenvalues(A, B);
                    // The reference comes sorted ascending, which is order 1; order 0 expects the
                    // largest eigenvalue first.
                    if (order < 1) std::reverse(ref.begin(), ref.end());
                    for (int32_t i = 0; i < n; ++i)
                        EXPECT_NEAR(l[i], ref[i], 1e-9 * std::fabs(ref[i])) << tag << " " << i;
                    if (vmode < 1) continue;
                    // Eigenvector j occupies x[j * n] to x[j * n + n - 1] and must belong to l[j],
                    // so this also catches values sorted without their vectors.
                    for (int32_t j = 0; j < n; ++j) {
                        double xBx = 0.0, xx = 0.0;
                        for (int32_t r = 0; r < n; ++r) {
                            double Ax = 0.0, Bx = 0.0;
                            for (int32_t c = 0; c < n; ++c) {
                                Ax += A[r][c] * x[j * n + c];
                                Bx += B[r][c] * x[j * n + c];
                            }
                            EXPECT_NEAR(Ax, l[j] * Bx, 1e-8 * (1 + std::fabs(l[j]))) << tag;
                            xBx += x[j * n + r] * Bx;
                            xx += x[j * n + r] * x[j * n + r];
                        }
                        // The scaling depends on the mode: x^T B x = 1 for mode 1, Euclidean
                        // length |l[j]| for mode 2 and Euclidean length 1 for mode 3.
                        const double want = vmode == 1 ? 1.0 : (vmode == 2 ? std::fabs(l[j]) : 1.0);
                        EXPECT_NEAR(vmode == 1 ? xBx : std::sqrt(xx), want, 1e-9 * (1 + want))
                            << tag;
                    }
                }
}

// Each block rebuilds a and b from the matrices, so no call sees what an earlier one left in its
// arrays; l, x and count are shared.
TEST(DenseJacobi, StatusesAndSweepCount) {
    const int32_t n = 5, full = 3, none = 0, asc = 1;
    const Matrix A = fetest::pair_matrix(n, 3, 3.0), B = fetest::pair_matrix(n, 4, 5.0);
    std::vector<double> l(n), x(n * n);
    int32_t count = 0;
    {
        // One sweep allowed with a tight tolerance: not converged, said so, one sweep counted.
        std::vector<double> a = by_columns(A), b = by_columns(B);
        const int32_t one = 1;
        const double tol = 1e-14;
        EXPECT_EQ(DENSE_JACOBI(a.data(), b.data(), l.data(), x.data(), &n, &full, &none, &asc,
                               &one, &tol, &count),
                  4);
        EXPECT_EQ(count, 1);
    }
    {
        // A negative tolerance runs every sweep allowed.
        std::vector<double> a = by_columns(A), b = by_columns(B);
        const int32_t three = 3;
        // Status 1 here, against 4 above, tells a requested fixed number of sweeps from a missed
        // tolerance.
        const double tol = -1.0;
        EXPECT_EQ(DENSE_JACOBI(a.data(), b.data(), l.data(), x.data(), &n, &full, &none, &asc,
                               &three, &tol, &count),
                  1);
        EXPECT_EQ(count, 3);
    }
    {
        // A B diagonal that is not positive fails at once.
        Matrix Z = B;
        // Only the second diagonal entry is zeroed, so a check of the first entry alone would not
        // notice it.
        Z[1][1] = 0.0;
        std::vector<double> a = by_columns(A), b = by_columns(Z);
        const int32_t ten = 10;
        const double tol = 1e-10;
        EXPECT_EQ(DENSE_JACOBI(a.data(), b.data(), l.data(), x.data(), &n, &full, &none, &asc,
                               &ten, &tol, &count),
                  3);
    }
}

} // namespace
