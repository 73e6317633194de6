/*
 * Solves A x = lambda B x by sweeps of two-row turns that drive the off-diagonal entries of A and
 * B towards zero together, so that the eigenvalues are the quotients of the two diagonals. Within
 * a sweep, row p first receives the largest or smallest value left and is then turned against the
 * later rows q whose coupling exceeds a threshold. An error bound per row decides whether another
 * sweep follows. The eigenvectors collect the same column operations and are scaled last. One
 * shared record keeps the diagnostic values and is reset by the next call.
 */
#include "djacobi.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

Dense_Jacobi_State g_state;

} // namespace

const Dense_Jacobi_State& Dense_Jacobi_Last() {
    return g_state;
}

extern "C" int32_t DENSE_JACOBI(double* a, double* b, double* lam, double* x, const int32_t* np,
                                const int32_t* bkind, const int32_t* vmode, const int32_t* order,
                                const int32_t* maxsweeps, const double* tolp, int32_t* count) {
    const int32_t n = *np;
    const bool vectors = *vmode >= 1, ascending = *order >= 1;
    const bool full = *bkind != 1 && *bkind != 2;
    const double tol = *tolp;
    g_state = Dense_Jacobi_State{};
    *count = 0;
    auto A = [&](int32_t i, int32_t j) -> double& { return a[(j - 1) * n + (i - 1)]; };
    auto Bf = [&](int32_t i, int32_t j) -> double& { return b[(j - 1) * n + (i - 1)]; };
    auto Bd = [&](int32_t i) -> double& { return full ? Bf(i, i) : b[i - 1]; };
    auto X = [&](int32_t i, int32_t j) -> double& { return x[(j - 1) * n + (i - 1)]; };
    if (*bkind == 1)
        for (int32_t k = 0; k < n; ++k)
            b[k] = 1.0;
    if (vectors)
        for (int32_t j = 1; j <= n; ++j)
            for (int32_t i = 1; i <= n; ++i)
                X(i, j) = i == j ? 1.0 : 0.0;
    for (int32_t k = 1; k <= n; ++k) {
        if (!(Bd(k) > 0.0)) {
            g_state.failing = Bd(k);
            return 3;
        }
        lam[k - 1] = A(k, k) / Bd(k);
    }
    int32_t status = 0;
    if (n >= 2) {
        // A row has n - 1 off-diagonal entries, so if none exceeds tol / (n - 1) their sum is at
        // most tol. A negative tol makes tau negative, and then no pair is passed over as small.
        double tau = tol / (n - 1);
        // With n = 4 this is 0.25 * 12 + 1.1 = 4.1, cut to 4 of the 6 pairs; a sweep with no more
        // rotations than that lowers the threshold for the next one.
        const int32_t budget = static_cast<int32_t>(0.25 * n * (n - 1) + 1.1);
        for (int32_t s = 1;; ++s) {
            *count = s;
            int32_t rotations = 0;
            for (int32_t p = 1; p < n; ++p) {
                // The row of the largest (smallest) remaining value comes to p.
                int32_t z = p;
                for (int32_t k = p + 1; k <= n; ++k)
                    if (ascending ? lam[k - 1] < lam[z - 1] : lam[k - 1] > lam[z - 1]) z = k;
                if (z != p) {
                    // A quarter turn: column p takes the old column z, and column z the negated
                    // old column p. A, a full B and X must all get the same signs, or the vectors
                    // would no longer belong to the matrices.
                    auto quarter = [&](auto&& M) {
                        for (int32_t i = 1; i <= n; ++i) {
                            if (i == p || i == z) continue;
                            const double mp = M(i, p), mz = M(i, z);
                            M(i, p) = M(p, i) = mz;
                            M(i, z) = M(z, i) = -mp;
                        }
                        std::swap(M(p, p), M(z, z));
                        M(p, z) = -M(p, z);
                        M(z, p) = M(p, z);
                    };
                    quarter(A);
                    if (full) quarter(Bf);
                    else std::swap(b[p - 1], b[z - 1]);
                    std::swap(lam[p - 1], lam[z - 1]);
                    if (vectors)
                        for (int32_t i = 1; i <= n; ++i) {
                            const double xp = X(i, p);
                            X(i, p) = X(i, z);
                            X(i, z) = -xp;
                        }
                }
                for (int32_t q = p + 1; q <= n; ++q) {
                    const double apq = A(p, q), bpq = full ? Bf(p, q) : 0.0;
                    if (std::fabs(apq) <= tau && (!full || std::fabs(bpq) <= tau)) continue;
                    const double app = A(p, p), aqq = A(q, q), bpp = Bd(p), bqq = Bd(q);
                    const double al = (app * bqq - bpp * aqq) / 2.0;
                    const double beta = bpq * app - bpp * apq, gamma = bpq * aqq - apq * bqq;
                    const double delta = al * al + beta * gamma;
                    if (delta < 0.0) {
                        g_state.failing = delta;
                        return 3;
                    }
                    double den = al;
                    if (delta > 0.0) {
                        const double r = std::sqrt(delta);
                        // The root takes the sign of al, which avoids cancellation. At al = 0 its
                        // sign decides which row gets the smaller value, so it follows the order
                        // asked for.
                        den = al < 0.0 || (al == 0.0 && ascending) ? al - r : al + r;
                    } else if (al == 0.0) {
                        continue;
                    }
                    const double c1 = gamma / den, c2 = -beta / den;
                    auto rotate = [&](auto&& M) {
                        for (int32_t i = 1; i <= n; ++i) {
                            if (i == p || i == q) continue;
                            const double mp = M(i, p), mq = M(i, q);
                            M(i, p) = M(p, i) = mp + c2 * mq;
                            M(i, q) = M(q, i) = mq + c1 * mp;
                        }
                    };
                    rotate(A);
                    if (full) rotate(Bf);
                    if (vectors)
                        for (int32_t i = 1; i <= n; ++i) {
                            const double xp = X(i, p), xq = X(i, q);
                            X(i, p) = xp + c2 * xq;
                            X(i, q) = xq + c1 * xp;
                        }
                    // Because the (p, q) entry vanishes, each new diagonal reduces to its bracket
                    // times f. The factor is common to A and B and cancels in their quotient, so
                    // lam[q - 1] is formed without it.
                    const double f = 1.0 - c1 * c2;
                    lam[q - 1] = (aqq + c1 * apq) / (bqq + c1 * bpq);
                    A(q, q) = (aqq + c1 * apq) * f;
                    Bd(q) = (bqq + c1 * bpq) * f;
                    A(p, p) = (app + c2 * apq) * f;
                    Bd(p) = (bpp + c2 * bpq) * f;
                    A(p, q) = A(q, p) = 0.0;
                    if (full) Bf(p, q) = Bf(q, p) = 0.0;
                    ++rotations;
                    g_state.p = p, g_state.q = q, g_state.c1 = c1, g_state.c2 = c2;
                }
                // Row p changes with each turn, so its value is settled only after the whole q
                // loop.
                lam[p - 1] = A(p, p) / Bd(p);
            }
            g_state.rotations += rotations;
            // Convergence: an error bound per row from the off-diagonal sums.
            bool again = false, unconverged = false;
            status = 0;
            for (int32_t l = 1; l <= n && !again; ++l) {
                const double U = std::fabs(Bd(l));
                double R = 0.0, Q = 0.0;
                for (int32_t j = 1; j <= n; ++j) {
                    if (j == l) continue;
                    if (full) R += std::fabs(Bf(l, j));
                    Q += std::fabs(A(l, j));
                }
                if (U <= R) {
                    if (s < *maxsweeps) again = true;
                    else status = 2;
                    if (!again) break;
                    continue;
                }
                const double ll = std::fabs(lam[l - 1]);
                // With Q = 0.02, R = 0.1, U = 1.1 and ll = 2, Y is 0.22 / 1.0 = 0.22, then 0.11
                // once made relative, which happens only for values above 1.
                double Y = (Q + R * ll) / (U - R);
                if (ll > 1.0) Y /= ll;
                if (Y > tol) {
                    if (s < *maxsweeps) again = true;
                    else if (tol >= 0.0) unconverged = true; // bounds still above the tolerance
                }
            }
            if (!again) {
                if (status == 0) status = tol < 0.0 ? 1 : (unconverged ? 4 : 0);
                break;
            }
            if (rotations <= budget) tau *= 0.01;
        }
    }
    if (vectors)
        for (int32_t j = 1; j <= n; ++j) {
            double scale = 1.0;
            if (*vmode == 1) {
                if (!(Bd(j) > 0.0)) {
                    g_state.failing = Bd(j);
                    return 3;
                }
                // The collected turns make x^T B x equal to the transformed diagonal Bd(j), so no
                // product with the B passed in, by now overwritten, is needed.
                scale = 1.0 / std::sqrt(Bd(j));
            } else {
                double norm = 0.0;
                for (int32_t i = 1; i <= n; ++i)
                    norm += X(i, j) * X(i, j);
                norm = std::sqrt(norm);
                scale = norm > 0.0 ? (*vmode == 2 ? std::fabs(lam[j - 1]) : 1.0) / norm : 0.0;
            }
            for (int32_t i = 1; i <= n; ++i)
                X(i, j) *= scale;
        }
    return status;
}
