// Isoparametric wall elements, corner-function area integrals and element bedding.
#include "isomemb.h"

#include <cstddef>
#include <vector>

#include "eltypes.h"
#include "matkern.h"
#include "plate.h"

using ext = long double;

namespace {

// Lamé constants multiplied by mat[2], for plane stress (1) or plane strain (2). With E = 30, nu =
// 0.2 and t = 1, mu is 12.5 and lambda 6.25 or 8.33. Another plane value returns false and leaves
// lambda unset.
bool Lame(const int* plane, const double* mat, double* lambda, double* mu) {
    const double E = mat[0], nu = mat[1], t = mat[2];
    *mu = E * t / (2 * (1 + nu));
    if (*plane == 1)
        *lambda = nu * E * t / ((1 + nu) * (1 - nu));
    else if (*plane == 2)
        *lambda = nu * E * t / ((1 + nu) * (1 - 2 * nu));
    else
        return false;
    return true;
}

// Area integral of the products of the value-block functions of a rule over n functions.
int Area_Integral(int rule, int n, const double* X, double* M) {
    RuleInfo r;
    Rule_Info(rule, &r);
    // M is the packed triangle of a symmetric n x n matrix, 10 values for n = 4. It is cleared
    // first because the products are accumulated into it.
    for (int k = 0; k < n * (n + 1) / 2; ++k)
        M[k] = 0;
    std::vector<double> f(r.points);
    const int dim = 2, zero = 0;
    for (int p = 0; p < r.points; ++p) {
        int st;
        double det, dummy;
        // Called with zero functions and no derivative array, since only the determinant is needed
        // here. A nonzero status ends the integral with M still zero.
        JACOBI_MATRIX(X, &dim, &r.ngeo, &zero, r.geo + 2 * r.ngeo * p, nullptr, &st, &dummy, &det);
        if (st) return st;
        f[p] = r.w[p] * det;
    }
    // the value block holds nfun values per point; the first n are the corner functions here
    std::vector<double> N(static_cast<std::size_t>(n) * r.points);
    // Closes the gaps between points: with nfun = 8 and n = 4, point 1 moves from val[8..11] to
    // N[4..7]. n must not exceed nfun.
    for (int p = 0; p < r.points; ++p)
        for (int i = 0; i < n; ++i)
            N[static_cast<std::size_t>(p) * n + i] = r.val[r.nfun * p + i];
    PACKED_SYM_ACCUMULATE(N.data(), &n, f.data(), &r.points, M);
    return 0;
}

} // namespace

extern "C" {

// Collects the function gradients of the integration points, sums their weighted products into G,
// and lets lambda and mu turn G into the stiffness of two freedoms per node. An invalid argument
// leaves K untouched; a failing Jacobian leaves it zero.
void ISO_MEMBRANE_STIFFNESS(const int* shape, const double* X, const int* plane, const double* mat,
                            int* status, double* K) {
    double lambda, mu;
    // The shape test comes first because it guards the table index below.
    if (*shape < 1 || *shape > 8 || !Lame(plane, mat, &lambda, &mu)) {
        *status = 1;
        return;
    }
    const int n = ELEMENT_SHAPES[*shape - 1][0], N = 2 * n;
    for (int k = 0; k < N * (N + 1) / 2; ++k)
        K[k] = 0;
    RuleInfo r;
    Rule_Info(ELEMENT_SHAPES[*shape - 1][3], &r);
    std::vector<double> D(static_cast<std::size_t>(N) * r.points), f(r.points);
    const int dim = 2;
    for (int p = 0; p < r.points; ++p) {
        const double* dg = r.geo + 2 * r.ngeo * p;
        int st;
        // The same derivatives serve geometry and displacements, which makes the element
        // isoparametric. The determinant lands in f[p] and is weighted after the status check.
        JACOBI_MATRIX(X, &dim, &n, &n, dg, dg, &st, D.data() + static_cast<std::size_t>(N) * p,
                      &f[p]);
        if (st) {
            *status = st;
            return;
        }
        f[p] *= r.w[p];
    }
    std::vector<double> G(static_cast<std::size_t>(N) * (N + 1) / 2);
    PACKED_SYM_ACCUMULATE(D.data(), &N, f.data(), &r.points, G.data());
    const int two = 2, first = 1;
    ISOTROPIC_FROM_GRADIENTS(G.data(), &two, &n, &two, &first, &lambda, &mu, K);
    *status = 0;
}

// Writes three values per point of the rule, *stride apart, so the stride must be at least 3. If a
// later point fails, the values of earlier points stay in F.
void ISO_MEMBRANE_FORCES(const int* shape, const double* X, const int* plane, const double* mat,
                         const double* U, const int* stride, int* status, double* F) {
    double lambda, mu;
    if (*shape < 1 || *shape > 8 || !Lame(plane, mat, &lambda, &mu)) {
        *status = 1;
        return;
    }
    const int n = ELEMENT_SHAPES[*shape - 1][0];
    RuleInfo r;
    Rule_Info(ELEMENT_SHAPES[*shape - 1][2], &r);
    const int dim = 2;
    for (int p = 0; p < r.points; ++p) {
        const double* dg = r.geo + 2 * r.ngeo * p;
        // Two gradient components per node, which limits a shape to eight nodes.
        double D[16], det;
        int st;
        JACOBI_MATRIX(X, &dim, &n, &n, dg, dg, &st, D, &det);
        if (st) {
            *status = st;
            return;
        }
        // Summed in extended precision where long double offers it, because large rigid movements
        // nearly cancel in these sums.
        ext ux = 0, uy = 0, vx = 0, vy = 0;
        for (int a = 0; a < n; ++a) {
            ux += static_cast<ext>(D[2 * a]) * U[2 * a],
                uy += static_cast<ext>(D[2 * a + 1]) * U[2 * a];
            vx += static_cast<ext>(D[2 * a]) * U[2 * a + 1],
                vy += static_cast<ext>(D[2 * a + 1]) * U[2 * a + 1];
        }
        const double ex = static_cast<double>(ux), ey = static_cast<double>(vy);
        double* o = F + static_cast<long>(p) * *stride;
        // Forces per length, as lambda and mu contain mat[2]. With 6.25 and 12.5, ex = 0.001 alone
        // gives 0.03125 and 0.00625.
        o[0] = lambda * (ex + ey) + 2 * mu * ex;
        o[1] = lambda * (ex + ey) + 2 * mu * ey;
        o[2] = mu * static_cast<double>(uy + vx);
    }
    *status = 0;
}

void SHAPE_AREA_INTEGRAL(const int* shape, const double* X, int* status, double* M) {
    if (*shape < 1 || *shape > 8) {
        *status = 1;
        return;
    }
    *status = Area_Integral(ELEMENT_SHAPES[*shape - 1][4], ELEMENT_SHAPES[*shape - 1][0], X, M);
}

void TYPE_AREA_INTEGRAL(const int* type, const double* X, int* status, double* M) {
    if (*type < 1 || *type > 10) {
        *status = 1;
        return;
    }
    *status = Area_Integral(ELEMENT_TYPES[*type - 1][8], ELEMENT_TYPES[*type - 1][0], X, M);
}

// Maps the kind to its shape; the range test guards that lookup.
void SHELL_AREA_INTEGRAL(const int* kind, const double* X, int* status, double* M) {
    if (*kind < 1 || *kind > 5) {
        *status = 1;
        return;
    }
    SHAPE_AREA_INTEGRAL(&SHELL_KINDS[*kind - 1][0], X, status, M);
}

// Adds into K without clearing it. part 1 stops after the plate share, 3 skips it, and other
// values take both. If the membrane share fails, the plate share is already in K.
void ELEMENT_BEDDING(const int* kind, const double* X, const double* E, const double* bedding,
                     const double* U, const int* mode, int* status, double* K, const int* part) {
    if (*kind < 1 || *kind > 5 || *mode < 0 || *mode > 2) {
        *status = 1;
        return;
    }
    const int shape = SHELL_KINDS[*kind - 1][0], type = SHELL_KINDS[*kind - 1][1];
    const int n = ELEMENT_SHAPES[shape - 1][0];
    const double kz = bedding[0];
    double local[3 * 4] = {};
    const int two = 2;
    if (*part != 3 && kz != 0) {
        std::vector<double> W(static_cast<std::size_t>(3 * n) * (3 * n + 1) / 2, 0.0);
        // U is read only for a nonzero mode; otherwise local stays zero.
        if (*mode != 0) LOCAL_FREEDOMS_FROM_NODES(&n, U, &two, E, local);
        PLATE_BEDDING_MATRIX(&type, X, &kz, local, mode, status, W.data());
        if (*status) return;
        ADD_BTDB(&n, W.data(), &two, E, K);
    }
    *status = 0;
    if (*part == 1) return;
    if (bedding[1] == 0 && bedding[2] == 0 && bedding[3] == 0) return;
    // Without normal bedding there is no lift-off to follow, so the tangential bedding then acts
    // in full.
    const int lift = kz != 0 ? *mode : 0;
    double w[4] = {};
    if (lift != 0) {
        LOCAL_FREEDOMS_FROM_NODES(&n, U, &two, E, local);
        // The deflection is the first of three local freedoms per node.
        for (int i = 0; i < n; ++i)
            w[i] = local[3 * i];
    }
    std::vector<double> W(static_cast<std::size_t>(2 * n) * (2 * n + 1) / 2, 0.0);
    MEMBRANE_BEDDING_MATRIX(&shape, X, bedding + 1, w, &lift, status, W.data());
    if (*status) return;
    const int one = 1;
    ADD_BTDB(&n, W.data(), &one, E, K);
}
}
