// Test-only independent solution of the dense generalised symmetric eigenproblem (Cholesky
// reduction and the classical symmetric Jacobi) and small symmetric positive test pairs.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace fetest {

using Matrix = std::vector<std::vector<double>>;

// Eigenvalues of A x = l B x, B positive: C = L^-1 A L^-T with B = L L^T, then symmetric Jacobi.
inline std::vector<double> reference_eigenvalues(const Matrix& A, const Matrix& B) {
    const size_t n = A.size();
    Matrix L(n, std::vector<double>(n, 0.0));
    for (size_t j = 0; j < n; ++j) {
        double s = B[j][j];
        for (size_t k = 0; k < j; ++k)
            s -= L[j][k] * L[j][k];
        L[j][j] = std::sqrt(s);
        for (size_t i = j + 1; i < n; ++i) {
            double t = B[i][j];
            for (size_t k = 0; k < j; ++k)
                t -= L[i][k] * L[j][k];
            L[i][j] = t / L[j][j];
        }
    }
    // Y = L^-1 A, then C = Y L^-T (C^T = L^-1 Y^T).
    auto lower_solve = [&](std::vector<double> b) {
        for (size_t i = 0; i < n; ++i) {
            for (size_t k = 0; k < i; ++k)
                b[i] -= L[i][k] * b[k];
            b[i] /= L[i][i];
        }
        return b;
    };
    Matrix Y(n), C(n, std::vector<double>(n));
    for (size_t j = 0; j < n; ++j) {
        std::vector<double> col(n);
        for (size_t i = 0; i < n; ++i)
            col[i] = A[i][j];
        col = lower_solve(col);
        for (size_t i = 0; i < n; ++i)
            C[i][j] = col[i];
    }
    for (size_t i = 0; i < n; ++i) {
        const std::vector<double> row = lower_solve(C[i]);
        C[i] = row;
    }
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0.0;
        for (size_t p = 0; p < n; ++p)
            for (size_t q = p + 1; q < n; ++q)
                off += C[p][q] * C[p][q];
        if (off < 1e-30) break;
        for (size_t p = 0; p < n; ++p)
            for (size_t q = p + 1; q < n; ++q) {
                if (C[p][q] == 0.0) continue;
                const double th = 0.5 * std::atan2(2 * C[p][q], C[q][q] - C[p][p]);
                const double c = std::cos(th), s = std::sin(th);
                for (size_t k = 0; k < n; ++k) {
                    const double kp = C[k][p], kq = C[k][q];
                    C[k][p] = c * kp - s * kq;
                    C[k][q] = s * kp + c * kq;
                }
                for (size_t k = 0; k < n; ++k) {
                    const double pk = C[p][k], qk = C[q][k];
                    C[p][k] = c * pk - s * qk;
                    C[q][k] = s * pk + c * qk;
                }
            }
    }
    std::vector<double> l(n);
    for (size_t i = 0; i < n; ++i)
        l[i] = C[i][i];
    std::sort(l.begin(), l.end());
    return l;
}

inline std::vector<double> packed(const Matrix& M) {
    std::vector<double> p;
    for (size_t i = 0; i < M.size(); ++i)
        for (size_t j = i; j < M.size(); ++j)
            p.push_back(M[i][j]);
    return p;
}

// A symmetric positive matrix of order n from a seed: diagonally heavy with coupling.
inline Matrix pair_matrix(int n, int seed, double diag) {
    Matrix M(n, std::vector<double>(n));
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j) {
            const double v = std::sin(1.7 * (i + 1) * (j + 2) + seed) * (i == j ? 0.0 : 0.9);
            M[i][j] = M[j][i] = v;
        }
    for (int i = 0; i < n; ++i)
        M[i][i] = diag + i + 0.5 * seed;
    return M;
}

} // namespace fetest
