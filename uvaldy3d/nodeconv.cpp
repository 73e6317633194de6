/*
 * Turns node vectors into local components and segment-middle values into point values, with a few
 * elementwise vector helpers beside them. The routines do not call one another and keep nothing
 * between calls, so they can run in any order. Results go to arrays of the caller, who also
 * supplies the record length or spacing that sets the layout.
 */
#include "nodeconv.h"

#include <algorithm>
#include <cmath>

extern "C" {

void GLOBAL_TO_NODE_SYSTEM(const int32_t* r_, const double* efg, const int32_t* nrec,
                           const int32_t* e, const float* v, double* out) {
    const int32_t r = *r_, dim = r > 5 ? 3 : 2;
    // The untransformed copy goes in first, so each exit without a matching record already leaves
    // a valid result.
    for (int32_t i = 0; i < dim; ++i)
        out[i] = v[i];
    if (!efg || *nrec < 1) return;
    for (int32_t k = 0; k < *nrec; ++k) {
        const double* rec = efg + static_cast<int64_t>(k) * r;
        // The 0.1 guards the truncation: a number stored as 6.9999999 still becomes 7.
        if (static_cast<int32_t>(rec[0] + 0.1) != *e) continue;
        const double* M = rec + 1; // by columns: M(i, j) at M[j * dim + i]
        for (int32_t i = 0; i < dim; ++i) {
            double s = 0;
            for (int32_t j = 0; j < dim; ++j)
                s += M[j * dim + i] * v[j];
            out[i] = s;
        }
        return;
    }
}

void MIDPOINT_TO_POINT_VALUES(double* V, const int32_t* n_, const int32_t* m_, const double* P,
                              const double* W, const int32_t* s_, const int32_t* C,
                              const int32_t* d_) {
    const int32_t n = *n_, m = *m_, s = *s_;
    if (n < 1) return;
    const int32_t dd = std::min(*d_, n - 1), e = std::min(dd, 3);
    auto at = [s](int32_t c, int32_t i) { return c + static_cast<int64_t>(i - 1) * s; };
    auto mid = [&](int32_t k) { return 0.5 * (P[at(0, k)] + P[at(0, k + 1)]); };
    for (int32_t i = 1; i <= n; ++i) {
        // V must not share storage with W, whose values are still needed after this clearing. An
        // offset listed twice in C would be summed twice.
        for (int32_t c = 0; c < m; ++c)
            V[at(C[c], i)] = 0.0;
        // The window covers midpoints h to h + q - 1 and must stay within 1 to n - 1. For n = 6
        // and d = 4, point 3 uses midpoints 1 to 4, point 1 uses 1 to 3 and point 5 uses 3 to 5. A
        // single point has no midpoint and stays 0.
        int32_t h = i - dd / 2, q = dd;
        if (h < 1) h = 1, q = e;
        if (h + dd > n) h = n - e, q = e;
        if (q < 1) continue;
        // Two midpoints at one abscissa (an element of zero length) leave the interpolation
        // without a solution: the point takes the mean of the window instead of a division by 0.
        bool distinct = true;
        for (int32_t k = h; k < h + q && distinct; ++k)
            for (int32_t l = k + 1; l < h + q && distinct; ++l)
                distinct = mid(k) != mid(l);
        if (!distinct) {
            for (int32_t k = h; k < h + q; ++k)
                for (int32_t c = 0; c < m; ++c)
                    V[at(C[c], i)] += W[at(C[c], k)] / q;
            continue;
        }
        const double u = P[at(0, i)];
        for (int32_t k = h; k < h + q; ++k) {
            const double xk = mid(k);
            double L = 1.0;
            for (int32_t l = h; l < h + q; ++l)
                if (l != k) L *= (u - mid(l)) / (xk - mid(l));
            for (int32_t c = 0; c < m; ++c)
                V[at(C[c], i)] += L * W[at(C[c], k)];
        }
    }
}

void FLOAT_TO_DOUBLE_COPY(const float* x, double* y, const int32_t* n) {
    for (int32_t i = 0; i < *n; ++i)
        y[i] = x[i];
}

void SCALED_ADD_CUTOFF(const double* x, double* y, const int32_t* n, const double* a) {
    for (int32_t i = 0; i < *n; ++i) {
        const double t = *a * x[i];
        if (std::fabs(t) >= 1e-30) y[i] += t;
    }
}

void SCALED_SET_CUTOFF(const double* x, double* y, const int32_t* n, const double* a) {
    for (int32_t i = 0; i < *n; ++i) {
        const double t = *a * x[i];
        y[i] = std::fabs(t) < 1e-30 ? 0.0 : t;
    }
}

void MEAN_OF_TWO(const double* p, const double* q, const void*, double* out) {
    for (int i = 0; i < 6; ++i)
        out[i] = 0.5 * (p[i] + q[i]);
}
}
