// Test-only dense assembler and linear algebra: packed element matrices scattered into a dense
// global matrix, solution with prescribed freedoms, and symmetric eigenvalues for null spaces.
#pragma once

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace fe_test {

// The packed array holds only the upper triangle, so each entry is written twice to give a full
// column-major n by n matrix, the layout Eigenvalues expects.
inline std::vector<double> Unpack(const double* Kp, int n) {
    std::vector<double> F(static_cast<std::size_t>(n) * n);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= j; ++i) {
            // Columns of the upper triangle follow each other, column j starting after the
            // j(j-1)/2 entries of the columns before it. With 1-based indices, entry (2,3) is Kp[3
            // + 2 - 1] = Kp[4].
            const double v = Kp[j * (j - 1) / 2 + i - 1];
            F[(i - 1) + static_cast<std::size_t>(j - 1) * n] = v;
            F[(j - 1) + static_cast<std::size_t>(i - 1) * n] = v;
        }
    return F;
}

// Eigenvalues of a symmetric dense matrix (cyclic Jacobi), ascending.
inline std::vector<double> Eigenvalues(std::vector<double> A, int n) {
    auto a = [&](int i, int j) -> double& { return A[i + static_cast<std::size_t>(j) * n]; };
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                off += a(i, j) * a(i, j);
        // off is the sum of squares above the diagonal, compared with an absolute bound. If
        // rounding keeps it above that, the 100 sweeps end the loop.
        if (off < 1e-30) break;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) {
                // A zero entry needs no rotation, and the next line would divide by it.
                if (a(p, q) == 0) continue;
                const double th = (a(q, q) - a(p, p)) / (2 * a(p, q));
                // The smaller root of t*t + 2*th*t - 1 = 0, so the rotation stays within 45
                // degrees. For the matrix 2 1 / 1 2, th = 0 and t = 1, and the diagonal becomes 1
                // and 3.
                const double t = (th >= 0 ? 1 : -1) / (std::fabs(th) + std::sqrt(th * th + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                // The columns are rotated first, then the rows of that result. Only both passes
                // together keep the matrix symmetric and its eigenvalues unchanged.
                for (int k = 0; k < n; ++k) {
                    const double akp = a(k, p), akq = a(k, q);
                    a(k, p) = c * akp - s * akq, a(k, q) = s * akp + c * akq;
                }
                for (int k = 0; k < n; ++k) {
                    const double apk = a(p, k), aqk = a(q, k);
                    a(p, k) = c * apk - s * aqk, a(q, k) = s * apk + c * aqk;
                }
            }
    }
    std::vector<double> e(n);
    for (int i = 0; i < n; ++i)
        e[i] = a(i, i);
    // Null_Space and Positive_Semidefinite rely on this order: front() is the smallest value,
    // back() the largest.
    std::sort(e.begin(), e.end());
    return e;
}

// Number of eigenvalues below tol times the largest one.
inline int Null_Space(const double* Kp, int n, double tol = 1e-9) {
    const std::vector<double> e = Eigenvalues(Unpack(Kp, n), n);
    // Magnitudes are compared, so a zero eigenvalue that rounding made slightly negative counts
    // too. With a largest value of 1000 the default bound is 1e-6.
    int z = 0;
    for (double v : e)
        if (std::fabs(v) < tol * e.back()) ++z;
    return z;
}

// The smallest eigenvalue may lie below zero by rounding, up to tol times the largest.
inline bool Positive_Semidefinite(const double* Kp, int n, double tol = 1e-9) {
    const std::vector<double> e = Eigenvalues(Unpack(Kp, n), n);
    return e.front() > -tol * e.back();
}

// Dense symmetric system with freedoms numbered 0..n-1.
struct System {
    int n;
    // K is full and column-major, f the load vector. Both start at zero because Add and Add_Load
    // accumulate into them.
    std::vector<double> K, f;
    explicit System(int size)
        : n(size), K(static_cast<std::size_t>(size) * size, 0.0), f(size, 0.0) {}
    double& k(int i, int j) { return K[i + static_cast<std::size_t>(j) * n]; }
    // Adds a packed element matrix whose freedom e maps to global freedom map[e] (-1: dropped).
    void Add(const double* Kp, const std::vector<int>& map) {
        // The element order comes from the map, so dropped freedoms need their -1 entry too.
        const int m = static_cast<int>(map.size());
        for (int j = 1; j <= m; ++j)
            for (int i = 1; i <= m; ++i) {
                const int gi = map[i - 1], gj = map[j - 1];
                if (gi < 0 || gj < 0) continue;
                // Both triangles of K are filled; below the diagonal the packed index is taken
                // with i and j exchanged.
                k(gi, gj) += Kp[i <= j ? j * (j - 1) / 2 + i - 1 : i * (i - 1) / 2 + j - 1];
            }
    }
    void Add_Load(const double* fe, const std::vector<int>& map) {
        for (std::size_t e = 0; e < map.size(); ++e)
            if (map[e] >= 0) f[map[e]] += fe[e];
    }
    // Solves with the freedoms of fixed set to their values; returns all displacements.
    std::vector<double> Solve(const std::vector<std::pair<int, double>>& fixed) const {
        std::vector<int> is_fixed(n, 0);
        // u receives the prescribed values first and the solved ones at the end. K and f stay
        // untouched, so one system can be solved again with other supports.
        std::vector<double> u(n, 0.0);
        for (auto [i, v] : fixed)
            is_fixed[i] = 1, u[i] = v;
        // Maps each row of the reduced system to its global freedom.
        std::vector<int> freeid;
        for (int i = 0; i < n; ++i)
            if (!is_fixed[i]) freeid.push_back(i);
        const int m = static_cast<int>(freeid.size());
        std::vector<double> A(static_cast<std::size_t>(m) * m), b(m);
        for (int r = 0; r < m; ++r) {
            // Known displacements move to the right side. For K = 2 -2 / -2 2, no load and u[0] =
            // 0.5, the row of freedom 1 gets b = 0 + 2 * 0.5 = 1 and A = 2, so u[1] = 0.5.
            b[r] = f[freeid[r]];
            for (int i = 0; i < n; ++i)
                if (is_fixed[i]) b[r] -= K[freeid[r] + static_cast<std::size_t>(i) * n] * u[i];
            for (int c = 0; c < m; ++c)
                A[r + static_cast<std::size_t>(c) * m] =
                    K[freeid[r] + static_cast<std::size_t>(freeid[c]) * n];
        }
        // Gaussian elimination with partial pivoting
        for (int c = 0; c < m; ++c) {
            int p = c;
            for (int r = c + 1; r < m; ++r)
                if (std::fabs(A[r + static_cast<std::size_t>(c) * m]) >
                    std::fabs(A[p + static_cast<std::size_t>(c) * m]))
                    p = r;
            if (p != c) {
                // Only equations are exchanged, together with their right side, so the order of
                // the unknowns in freeid stays valid.
                for (int k = 0; k < m; ++k)
                    std::swap(A[c + static_cast<std::size_t>(k) * m],
                              A[p + static_cast<std::size_t>(k) * m]);
                std::swap(b[c], b[p]);
            }
            // The fixed freedoms must suppress every rigid motion; otherwise a pivot is zero or
            // mere rounding error.
            const double d = A[c + static_cast<std::size_t>(c) * m];
            for (int r = c + 1; r < m; ++r) {
                const double l = A[r + static_cast<std::size_t>(c) * m] / d;
                if (l == 0) continue;
                for (int k = c; k < m; ++k)
                    A[r + static_cast<std::size_t>(k) * m] -=
                        l * A[c + static_cast<std::size_t>(k) * m];
                b[r] -= l * b[c];
            }
        }
        // Back substitution in place: the b[k] with k > c already hold solved displacements.
        for (int c = m - 1; c >= 0; --c) {
            double s = b[c];
            for (int k = c + 1; k < m; ++k)
                s -= A[c + static_cast<std::size_t>(k) * m] * b[k];
            b[c] = s / A[c + static_cast<std::size_t>(c) * m];
        }
        for (int r = 0; r < m; ++r)
            u[freeid[r]] = b[r];
        return u;
    }
};

// Product of a packed matrix of order n with x.
inline std::vector<double> Packed_Times(const double* Kp, int n, const std::vector<double>& x) {
    // Works on the packed form directly, with the same index rule as System::Add.
    std::vector<double> y(n, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            y[i - 1] += Kp[i <= j ? j * (j - 1) / 2 + i - 1 : i * (i - 1) / 2 + j - 1] * x[j - 1];
    return y;
}

} // namespace fe_test
