// Node-system rotations and rigid eccentric connections of element matrices and vectors.
#include "nodetrans.h"

#include <cstddef>
#include <vector>

#include "matkern.h"

using ext = long double;

namespace {

// Full symmetric copy of a packed matrix of order N.
void Unpack(const double* K, int N, std::vector<double>& F) {
    F.assign(static_cast<std::size_t>(N) * N, 0.0);
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= j; ++i) {
            const double v = K[j * (j - 1) / 2 + i - 1];
            F[(i - 1) + static_cast<std::size_t>(j - 1) * N] = v;
            F[(j - 1) + static_cast<std::size_t>(i - 1) * N] = v;
        }
}

void Pack(const std::vector<double>& F, int N, double* K) {
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= j; ++i)
            K[j * (j - 1) / 2 + i - 1] = F[(i - 1) + static_cast<std::size_t>(j - 1) * N];
}

} // namespace

extern "C" {

// Each of the n blocks of m values is multiplied by its own m x m matrix, or by the transpose when
// flag is not 0. positions holds 1-based offsets of single values in rotations, so a second 3 x 3
// matrix stored directly behind the first starts at 10. Zero or less leaves the block unchanged.
void NODE_VECTOR_TRANSFORM(double* x, const int* m, const int* n, const double* rotations,
                           const int* positions, const int* flag) {
    const int mm = *m;
    if (mm <= 0 || *n <= 0) return;
    std::vector<double> t(mm);
    for (int b = 0; b < *n; ++b) {
        const int p = positions[b];
        if (p <= 0) continue;
        const double* M = rotations + (p - 1);
        double* xb = x + static_cast<long>(b) * mm;
        for (int i = 0; i < mm; ++i) {
            ext s = 0;
            for (int j = 0; j < mm; ++j)
                s += static_cast<ext>(*flag == 0 ? M[i + j * mm] : M[j + i * mm]) * xb[j];
            t[i] = static_cast<double>(s);
        }
        // The copy back waits until the block is finished, because every sum reads all the old
        // values of xb.
        for (int i = 0; i < mm; ++i)
            xb[i] = t[i];
    }
}

void NODE_MATRIX_TRANSFORM(double* K, const int* m, const int* n, const int* N,
                           const double* rotations, const int* positions, const int* flag) {
    const int NN = *N, mm = *m, nn = *n;
    // Freedoms behind the first m * n are allowed and are not rotated themselves, though their
    // couplings to the rotated ones are. A larger m * n would run past the columns of F.
    if (mm <= 0 || nn <= 0 || NN <= 0 || mm * nn > NN) return;
    std::vector<double> F;
    Unpack(K, NN, F);
    // Op applied to every column, then to every row: K := Op K Op^T.
    for (int j = 0; j < NN; ++j)
        NODE_VECTOR_TRANSFORM(F.data() + static_cast<std::size_t>(j) * NN, m, n, rotations,
                              positions, flag);
    // Row entries lie NN apart in F, so each row is gathered into contiguous storage for the
    // vector routine.
    std::vector<double> row(NN);
    for (int i = 0; i < NN; ++i) {
        for (int j = 0; j < NN; ++j)
            row[j] = F[i + static_cast<std::size_t>(j) * NN];
        NODE_VECTOR_TRANSFORM(row.data(), m, n, rotations, positions, flag);
        for (int j = 0; j < NN; ++j)
            F[i + static_cast<std::size_t>(j) * NN] = row[j];
    }
    Pack(F, NN, K);
}

// Works on six freedoms per node, three translations before three rotations; other kinds leave K
// untouched. step is the distance in d between the offsets of successive nodes.
void ECCENTRICITY_TRANSFORM(const int* n, const double* d, const int* step, const int* kind,
                            double* K) {
    if (*kind != 2 || *n <= 0) return;
    const int nn = *n, NN = 6 * nn;
    std::vector<double> F;
    Unpack(K, NN, F);
    auto at = [&](int r, int c) -> double& { return F[r + static_cast<std::size_t>(c) * NN]; };
    // t_e = t + D r with D r = d x r: columns of the rotations receive K_t D, then rows D^T K_t.
    for (int a = 0; a < nn; ++a) {
        const double* da = d + static_cast<long>(a) * *step;
        const double D[3][3] = {{0, -da[2], da[1]}, {da[2], 0, -da[0]}, {-da[1], da[0], 0}};
        for (int r = 0; r < NN; ++r)
            for (int j = 0; j < 3; ++j) {
                double s = 0;
                for (int k = 0; k < 3; ++k)
                    s += at(r, 6 * a + k) * D[k][j];
                at(r, 6 * a + 3 + j) += s;
            }
        // This pass must follow the column pass: it reads the columns already updated, which
        // brings D^T K_t D into the rotation block. With d = (0, 0, 2) and only a stiffness k
        // along x, the coupling to the second rotation becomes -2k and its diagonal 4k.
        for (int c = 0; c < NN; ++c)
            for (int j = 0; j < 3; ++j) {
                double s = 0;
                for (int k = 0; k < 3; ++k)
                    s += D[k][j] * at(6 * a + k, c);
                at(6 * a + 3 + j, c) += s;
            }
    }
    Pack(F, NN, K);
}

// Here the moments come first in V and the forces after them. Each moment grows by f x d, the same
// D^T f as in the row pass above, and the forces stay as they are. For d = (0, 0, 2) and f = (10,
// 0, 0) the second moment changes by -20.
void RESULT_MOMENT_SHIFT(const int* n, const double* d, const int* dstep, const int* kind,
                         double* V, const int* vstep) {
    if (*kind != 2) return;
    for (int a = 0; a < *n; ++a) {
        const double* da = d + static_cast<long>(a) * *dstep;
        double* v = V + static_cast<long>(a) * *vstep;
        const double f0 = v[3], f1 = v[4], f2 = v[5];
        v[0] += f1 * da[2] - f2 * da[1];
        v[1] += f2 * da[0] - f0 * da[2];
        v[2] += f0 * da[1] - f1 * da[0];
    }
}

// E holds the three axes one after another, three components each. All six projections are formed
// before the first write, so out may be U itself.
void NODE_TO_ELEMENT_AXES(const int* n, const double* U, const double* E, double* out) {
    for (int a = 0; a < *n; ++a) {
        const double* t = U + 6 * a;
        const double* r = t + 3;
        double* o = out + 6 * a;
        auto dot = [](const double* p, const double* q) {
            return p[0] * q[0] + p[1] * q[1] + p[2] * q[2];
        };
        const double e1t = dot(E, t), e2t = dot(E + 3, t), nt = dot(E + 6, t);
        const double e1r = dot(E, r), e2r = dot(E + 3, r), nr = dot(E + 6, r);
        o[0] = e1t;
        o[1] = e2t;
        o[2] = nt;
        // The two in-plane rotations are stored as slopes of the normal displacement. For
        // right-handed orthonormal axes a small rotation r moves a point (x, y) of the plane by r1
        // y - r2 x along the normal, giving slopes -r2 and r1.
        o[3] = -e2r;
        o[4] = e1r;
        o[5] = nr;
    }
}
}
