/*
 * Finds eigenvalues and vectors of a large system by subspace iteration, with a dense Jacobi
 * solver for the small projected problem. The vectors live in store slots: 1 .. q hold the loads
 * and later the new iteration vectors, q + 1 .. 2q the solutions. A pass forms the loads with the
 * diagonal mass, solves for each, projects onto two packed matrices of order q, has them
 * diagonalised and combines the solutions with the resulting coefficients. The work vectors X1 and
 * X2 are shared by these steps, so their contents last only until the next step fills them.
 */
#include "h4909.h"

#include "druri.h"

#include <units/units.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Packed {
    double* a;
    int32_t n;
    double& operator()(int32_t i, int32_t j) const {
        return i <= j ? a[Packed_Row_Index(i, j, n)] : a[Packed_Row_Index(j, i, n)];
    }
};

// Both diagonals must be positive, since the solver divides by them and takes the root of that of
// B. The negated comparisons also catch NaN. On failure info holds the row and its two values.
bool failed_diagonal(const Packed& A, const Packed& B, int32_t n, double info[3]) {
    for (int32_t i = 1; i <= n; ++i)
        if (!(A(i, i) > 0.0) || !(B(i, i) > 0.0)) {
            info[0] = i, info[1] = A(i, i), info[2] = B(i, i);
            return true;
        }
    return false;
}

} // namespace

// Returns 0 when converged, 1 when the sweeps ran out and 509 on failure. With 509, info holds
// either a row and its two diagonals or, for a negative discriminant, j and delta. The matrices a
// and b are overwritten by the turns.
int32_t H4801(double* a, double* b, double* vect, double* eigv, double* d, int32_t n, double tol,
              int32_t maxswp, int32_t* sweeps, double info[3], int32_t unit) {
    const Packed A{a, n}, B{b, n};
    auto X = [&](int32_t i, int32_t j) -> double& { return vect[(j - 1) * n + (i - 1)]; };
    *sweeps = 0;
    if (unit > 0)
        for (int32_t i = 1; i <= n; ++i) {
            units::Write(unit, "(' h4801:'I5,2e20.10)",
                         {units::val(i), units::val(A(i, i)), units::val(B(i, i))});
            if (A(i, i) > 0.0 && B(i, i) > 0.0)
                units::Write(unit, "(' h4801:'I5,2e20.10)",
                             {units::val(i), units::val(A(i, i) / B(i, i))});
        }
    if (failed_diagonal(A, B, n, info)) return 509;
    for (int32_t i = 1; i <= n; ++i)
        d[i - 1] = eigv[i - 1] = A(i, i) / B(i, i);
    for (int32_t j = 1; j <= n; ++j)
        for (int32_t i = 1; i <= n; ++i)
            X(i, j) = i == j ? 1.0 : 0.0;
    if (n == 1) return 0;
    double eps = 1.0;
    for (int32_t s = 1;; ++s) {
        *sweeps = s;
        eps *= 1.0e-4; // (0.01)^(2s)
        for (int32_t j = 1; j < n; ++j)
            for (int32_t k = j + 1; k <= n; ++k) {
                // The squared coupling is taken relative to the diagonals, so the threshold does
                // not depend on scale. In sweep 1 a pair below 1e-4 in both matrices, a ratio
                // under 0.01, is left for later sweeps, where eps is 1e-8 and less.
                const double eA = A(j, k) * A(j, k) / (A(j, j) * A(k, k));
                const double eB = B(j, k) * B(j, k) / (B(j, j) * B(k, k));
                if (eA < eps && eB < eps) continue;
                // The turn adds gamma times k to j and alpha times j to k so that both (j, k)
                // entries vanish. With A = (2 1; 1 2) and B = I, uk = uj = -1, w = 0, delta = 1,
                // den = 1, alpha = -1 and gamma = 1. The diagonals become 6 and 2 in A, 2 and 2 in
                // B, so the quotients are 3 and 1.
                const double uk = A(k, k) * B(j, k) - B(k, k) * A(j, k);
                const double uj = A(j, j) * B(j, k) - B(j, j) * A(j, k);
                const double w = A(j, j) * B(k, k) - A(k, k) * B(j, j);
                const double delta = (w * w + 4.0 * uk * uj) / 4.0;
                if (delta < 0.0) {
                    info[0] = j, info[1] = delta, info[2] = 0.0;
                    return 509;
                }
                const double r = std::sqrt(delta), d1 = w / 2 + r, d2 = w / 2 - r;
                const double den = std::fabs(d2) > std::fabs(d1) ? d2 : d1;
                double alpha = 0.0, gamma = 0.0;
                if (den != 0.0) {
                    alpha = uk / den;
                    gamma = -uj / den;
                } else {
                    // Both roots vanish when the rows have equal quotients and couplings in the
                    // same proportion. With alpha = 0, this gamma then clears the (j, k) entry of
                    // A and of B alike.
                    gamma = -A(j, k) / A(k, k);
                }
                for (const Packed* M : {&A, &B})
                    for (int32_t i = 1; i <= n; ++i) {
                        if (i == j || i == k) continue;
                        double& mj = (*M)(i, j);
                        double& mk = (*M)(i, k);
                        const double oj = mj, ok = mk;
                        mj = oj + gamma * ok;
                        mk = ok + alpha * oj;
                    }
                for (const Packed* M : {&A, &B}) {
                    const double mkk = (*M)(k, k), mjj = (*M)(j, j), mjk = (*M)(j, k);
                    (*M)(k, k) = mkk + 2.0 * alpha * mjk + alpha * alpha * mjj;
                    (*M)(j, j) = mjj + 2.0 * gamma * mjk + gamma * gamma * mkk;
                    (*M)(j, k) = 0.0;
                }
                for (int32_t i = 1; i <= n; ++i) {
                    const double xj = X(i, j), xk = X(i, k);
                    X(i, j) = xj + gamma * xk;
                    X(i, k) = xk + alpha * xj;
                }
            }
        if (failed_diagonal(A, B, n, info)) return 509;
        // Convergence needs values that moved by at most tol relative to the previous sweep, kept
        // in d, and couplings that are small against the diagonals. The couplings are squared,
        // hence the comparison with tol * tol.
        bool converged = true;
        for (int32_t i = 1; i <= n; ++i) {
            eigv[i - 1] = A(i, i) / B(i, i);
            if (std::fabs(eigv[i - 1] - d[i - 1]) > tol * d[i - 1]) converged = false;
        }
        const double eps2 = tol * tol;
        for (int32_t j = 1; j < n && converged; ++j)
            for (int32_t k = j + 1; k <= n && converged; ++k)
                if (A(j, k) * A(j, k) / (A(j, j) * A(k, k)) >= eps2 ||
                    B(j, k) * B(j, k) / (B(j, j) * B(k, k)) >= eps2)
                    converged = false;
        if (converged || s >= maxswp) {
            for (int32_t j = 1; j <= n; ++j) {
                const double f = 1.0 / std::sqrt(B(j, j));
                for (int32_t i = 1; i <= n; ++i)
                    X(i, j) *= f;
            }
            // Values that still move after the last allowed sweep are reported, not trusted.
            return converged ? 0 : 1;
        }
        std::copy(eigv, eigv + n, d);
    }
}

// p = 3 gives q = min(11, 6) = 6 and p = 10 gives min(18, 20) = 18; a q of 1 or more stays as
// given.
void Eigen_Counts(int32_t* p, int32_t* q) {
    if (*p < 1) *p = 1;
    if (*q < 1) *q = std::min(*p + 8, 2 * *p);
}

Eigen_Outcome Subspace_Eigen(const Eigen_Store& st, int32_t neq, int32_t p, int32_t q) {
    Eigen_Counts(&p, &q);
    Eigen_Outcome out;
    out.maxitr = 2 * q > 9 ? 2 * q : 10;
    const size_t N = static_cast<size_t>(neq);
    std::vector<double> X1(N), X2(N, 0.0), X3(N), mass(N), diag(N);
    // The trace: list-directed lines and the vectors by their four-character names.
    const bool tr = st.trace;
    const int32_t* ta = st.trace_args;
    auto text = [](const char* t) { units::Write(6, "*", {units::val(std::string_view(t))}); };
    auto ints = [](const char* t, std::initializer_list<int32_t> v) {
        const std::vector<int32_t> a(v);
        units::Write(6, "*", {units::val(std::string_view(t)),
                              units::val(a.data(), static_cast<int64_t>(a.size()))});
    };
    auto read_diag = [&] {
        if (tr) ints("diag,szdiag....", {ta[3], ta[10]});
        st.read_diag(diag);
    };
    auto read_mass = [&] {
        if (tr) ints("masse,szmass....", {ta[2], ta[8]});
        st.read_mass(mass);
    };
    if (tr) {
        const char* heads[4] = {"ABAND,BBAND,MASSE,DIAG,MAXA,MHT,ITAPE",
                                "SABAND,SZMASS,SBBAND,SZDIAG,SZMAXA,SZMHT",
                                "NEQ,NBLK,MAXT,MAXC,LRFA,RFA,NFREQ,NITER", "SZEIGW,SZKNOT"};
        const int32_t counts[4] = {7, 6, 8, 2};
        // at runs 0, 7, 13, 21, so with the trace on trace_args must hold 23 entries.
        for (int h = 0, at = 0; h < 4; at += counts[h], ++h) {
            text(heads[h]);
            units::Write(6, "*", {units::val(ta + at, counts[h])});
        }
    }
    read_diag();
    if (tr) Druri_Reals("diag", ta[3], diag.data(), neq, 1);
    read_mass();
    if (tr) Druri_Reals("MASS", ta[2], mass.data(), neq, 1);

    // Start vectors: the mass diagonal, then unit vectors at the freedoms of the largest ratio
    // of mass to pivot, the search windows moving towards lower equation numbers.
    int32_t count = 0;
    for (size_t k = 0; k < N; ++k) {
        X1[k] = mass[k];
        if (diag[k] != 0.0) {
            X2[k] = mass[k] / diag[k];
            if (mass[k] > 0.0) ++count;
        }
    }
    // The start needs at least q freedoms with mass and a non-zero pivot. Passing this test also
    // means neq >= q, so the window width w is at least 1.
    if (count < q) {
        out.status = 508;
        out.info[0] = count, out.info[1] = neq, out.info[2] = q;
        return out;
    }
    st.write_slot(1, X1);
    const int32_t w = neq / q;
    int32_t e = neq - w;
    // With neq = 10 and q = 4, w is 2 and e runs 8, 6, 4. Up to e the last of equal ratios wins;
    // from e on only a strictly larger one displaces it, so ties favour the lower part.
    for (int32_t j = 2; j <= q; ++j, e -= w) {
        std::fill(X1.begin(), X1.end(), 0.0);
        double best = 0.0;
        int32_t c = 0;
        for (int32_t k = 1; k <= e; ++k)
            if (X2[k - 1] >= best) best = X2[k - 1], c = k;
        for (int32_t k = std::max(e, 1); k <= neq; ++k)
            if (X2[k - 1] > best) best = X2[k - 1], c = k;
        X3[j - 1] = c;
        X2[c - 1] = 0.0;
        X1[c - 1] = 1.0;
        st.write_slot(j, X1);
    }
    if (tr) {
        std::vector<int32_t> chosen(static_cast<size_t>(q), 0);
        for (int32_t j = 2; j <= q; ++j)
            chosen[j - 1] = static_cast<int32_t>(X3[j - 1]);
        Druri_Ints("TTTT", 0, chosen.data(), q, 1);
    }
    // The first pass takes the start vectors as loads directly, without the mass product. Both
    // sets must hold them, because the second is solved in place while the first keeps the loads
    // for the projection.
    for (int32_t i = 1; i <= q; ++i) {
        st.read_slot(i, X1);
        st.write_slot(q + i, X1);
    }

    const size_t P = static_cast<size_t>(q) * (q + 1) / 2;
    std::vector<double> kp(P), mp(P), vect(static_cast<size_t>(q) * q), eigv(q), prev(q, 0.0),
        rel(q), d(q);
    auto V = [&](int32_t i, int32_t j) -> double& { return vect[(j - 1) * q + (i - 1)]; };
    // Projection of one matrix: result(i, j) = (right i, optionally times M) . (left j).
    auto project = [&](std::vector<double>& res, int32_t right, int32_t left, bool with_mass) {
        read_mass();
        size_t at = 0;
        for (int32_t i = 1; i <= q; ++i) {
            st.read_slot(right + i, X1);
            if (with_mass)
                for (size_t k = 0; k < N; ++k)
                    X1[k] *= mass[k];
            for (int32_t j = i; j <= q; ++j) {
                st.read_slot(left + j, X2);
                long double s = 0.0L;
                for (size_t k = 0; k < N; ++k)
                    s += static_cast<long double>(X1[k]) * X2[k];
                res[at++] = static_cast<double>(s);
            }
        }
    };
    int32_t state = 0;
    double rmax = 0.0;
    for (int32_t it = 1;; ++it) {
        out.iterations = it;
        if (st.progress) st.progress(it);
        if (tr) ints("h4906,iteration===>", {it, ta[7], ta[9]});
        if (it >= 2) {
            read_mass();
            if (tr) Druri_Reals("mass", ta[2], mass.data(), neq, 1);
            for (int32_t i = 1; i <= q; ++i) {
                if (tr) ints("iszr,jszr......", {i, ta[9] + 3 * (i - 1), ta[9] + 3 * (q + i - 1)});
                st.read_slot(i, X1);
                for (size_t k = 0; k < N; ++k)
                    X1[k] *= mass[k];
                if (tr) Druri_Reals("rrmm", 0, X1.data(), neq, 1);
                st.write_slot(q + i, X1);
                st.write_slot(i, X1);
            }
        }
        if (tr) {
            read_diag();
            Druri_Reals("DIAG", ta[3], diag.data(), neq, 1);
        }
        for (int32_t i = 1; i <= q; ++i) {
            st.read_slot(q + i, X1);
            if (tr) Druri_Reals("rese", 0, X1.data(), neq, 1);
            st.solve(X1);
            if (tr) Druri_Reals("ERGE", 0, X1.data(), neq, 1);
            st.write_slot(q + i, X1);
        }
        // The loads in slots 1 .. q against the solutions give kp, so the large matrix is not
        // multiplied here; the solutions against themselves through the mass give mp. Both must
        // come after all the solves and before the new vectors, which overwrite the loads.
        project(kp, 0, q, false);
        project(mp, q, q, true);
        int32_t sweeps = 0;
        const int32_t js = H4801(kp.data(), mp.data(), vect.data(), eigv.data(), d.data(), q,
                                 JACTOL, MAXSWP, &sweeps, out.info, tr ? 6 : 0);
        if (js == 509) {
            out.status = 509;
            return out;
        }
        if (js == 1) ++out.jacobi_unconverged;
        if (tr) Druri_Reals("vect", 0, vect.data(), q, q);
        // Ascending order; equal values keep their order.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int32_t j = 1; j < q; ++j)
                if (eigv[j] < eigv[j - 1]) {
                    // The coefficient columns must move with their values, because vector i is
                    // built below from column i.
                    std::swap(eigv[j], eigv[j - 1]);
                    std::swap(mp[Packed_Row_Index(j, j, q)], mp[Packed_Row_Index(j + 1, j + 1, q)]);
                    for (int32_t i = 1; i <= q; ++i)
                        std::swap(V(i, j), V(i, j + 1));
                    swapped = true;
                }
        }
        if (tr) Druri_Reals("eigv", 0, eigv.data(), q, 1);
        // New iteration vectors: the subspace combinations of the Ritz vectors.
        for (int32_t i = 1; i <= q; ++i) {
            // The sources are slots q + 1 .. 2q and the results go to 1 .. q, so no solution is
            // overwritten while a later combination still needs it.
            st.read_slot(q + i, X1);
            for (size_t k = 0; k < N; ++k)
                X2[k] = V(i, i) * X1[k];
            for (int32_t k = 1; k <= q; ++k) {
                if (k == i) continue;
                st.read_slot(q + k, X1);
                const double c = V(k, i);
                for (size_t m = 0; m < N; ++m)
                    X2[m] += c * X1[m];
            }
            if (tr) Druri_Reals("ERGi", 0, X2.data(), neq, 1);
            st.write_slot(i, X2);
        }
        // A state set in one pass ends the loop here in the next, after fresh values and vectors.
        // So eigv comes from the last pass, rmax from the one before, and iterations can reach
        // maxitr + 1.
        if (state >= 1) break;
        rmax = 0.0;
        for (int32_t i = 0; i < q; ++i) {
            // The divisor is positive because H4801 rejects diagonals that are not. prev starts at
            // 0, so rel is 1 in the first pass; later, 98 after 100 gives 2 / 98 = 0.0204. Only
            // the first p values decide.
            rel[i] = std::fabs(eigv[i] - prev[i]) / eigv[i];
            if (i < p) rmax = std::max(rmax, rel[i]);
        }
        if (rmax <= EIGTOL) {
            state = 1;
        } else if (it < out.maxitr) {
            prev = eigv;
        } else {
            state = 2;
        }
    }
    out.converged = state != 2;
    out.rmax = rmax;
    for (int32_t i = 1; i <= q; ++i) {
        st.read_slot(i, X1);
        if (tr) Druri_Reals("erg+", 0, X1.data(), neq, 1);
        // With a value of 4 the first set is scaled by 0.5; the second set, formed below from the
        // scaled one, is then 4 * 0.5 = 2 times the unscaled vector.
        const double f = 1.0 / std::sqrt(eigv[i - 1]);
        for (size_t k = 0; k < N; ++k)
            X1[k] *= f;
        if (tr) Druri_Reals("ERG-", 0, X1.data(), neq, 1);
        st.write_slot(i, X1);
    }
    if (tr) {
        Druri_Reals("OMEG", 0, eigv.data(), q, 1);
        for (int32_t i = 1; i <= q; ++i)
            units::Write(6, "*", {units::val(std::string_view("omqu.....")), units::val(i),
                                  units::val(eigv[i - 1])});
    }
    // Output step: the second set holds lambda times the first.
    for (int32_t i = 1; i <= q; ++i) {
        st.read_slot(i, X1);
        for (size_t k = 0; k < N; ++k)
            X1[k] *= eigv[i - 1];
        st.write_slot(q + i, X1);
    }
    out.eigv = eigv;
    return out;
}
