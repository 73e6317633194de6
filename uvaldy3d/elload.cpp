// Element loads in element axes and their step to the global node freedoms.
#include "elload.h"

#include "eltypes.h"
#include "fevor.h"
#include "lineel.h"
#include "matkern.h"
#include "plate.h"
#include "sm4m.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Bounds of the fixed local arrays below; an element with more nodes or rule functions needs them
// raised first.
constexpr int kMaxNodes = 8;
constexpr int kMaxFunctions = 12;

// Global end forces of a line element from its local triples: t_global = D^T t_local with the
// direction matrix D of the line elements (local value i = D[3 i + j] x global value j).
void local_triples_to_global(const double* D, const double* local, double* global, int triples) {
    // The rows of D are the local axes, so the transpose sums over them: with a first row (0, 1,
    // 0) the local triple (5, 0, 0) becomes (0, 5, 0). The arrays must differ, because global is
    // written while local is still being read.
    for (int b = 0; b < triples; ++b)
        for (int j = 0; j < 3; ++j)
            global[3 * b + j] = D[j] * local[3 * b] + D[3 + j] * local[3 * b + 1] +
                                D[6 + j] * local[3 * b + 2];
}

// Weights of a point (x, y) on the nodes of a 6- or 8-node element: its own shape functions
// at the natural coordinates of the point, found by Newton's method on the isoparametric map.
// Such weights reproduce the point's force and its moment about any axis, also where the edges
// are curved. A point outside the element (beyond the tolerance of the triangle test) gives 0;
// one within the tolerance is taken at the nearest point of the element.
int Quadratic_Point_Weights(double x, double y, const double* X, double* w, int n) {
    const bool tri = n == 6;
    // The iteration starts in the middle of the element: (1/3, 1/3) for the triangle, (0, 0) for
    // the square.
    double xi = tri ? 1.0 / 3 : 0.0, eta = xi;
    double N[kMaxNodes], dN[2 * kMaxNodes];
    bool converged = false;
    for (int it = 0; it < 50 && !converged; ++it) {
        Shape_Functions_At(n, xi, eta, N, dN);
        // (fx, fy) is the mapped position minus the wanted point; a, b, c, d are dx/dxi, dx/deta,
        // dy/dxi and dy/deta at the current coordinates.
        double fx = -x, fy = -y, a = 0, b = 0, c = 0, d = 0;
        for (int k = 0; k < n; ++k) {
            fx += N[k] * X[2 * k], fy += N[k] * X[2 * k + 1];
            a += dN[2 * k] * X[2 * k], b += dN[2 * k + 1] * X[2 * k];
            c += dN[2 * k] * X[2 * k + 1], d += dN[2 * k + 1] * X[2 * k + 1];
        }
        const double det = a * d - b * c;
        // Written as a negated comparison so that a NaN determinant is rejected along with a zero
        // one.
        if (!(std::fabs(det) > 0) || !std::isfinite(det)) return 0;
        const double dxi = (d * fx - b * fy) / det, deta = (a * fy - c * fx) / det;
        xi -= dxi, eta -= deta;
        // A coordinate beyond 10 counts as outside, which also ends a diverging iteration early.
        if (!std::isfinite(xi) || !std::isfinite(eta) || std::fabs(xi) > 10 || std::fabs(eta) > 10)
            return 0;
        converged = std::fabs(dxi) + std::fabs(deta) < 1e-13;
    }
    if (!converged) return 0;
    // The tolerance of the triangle test, 0.05 of the unit range (0.1 on [-1, 1]).
    if (tri) {
        const double t = 0.05;
        if (xi < -t || eta < -t || xi + eta > 1 + t) return 0;
        // Negative coordinates are clipped first, then the sum is scaled back to 1: (-0.02, 1.01)
        // becomes (0, 1.01) and then (0, 1). In the other order clipping could raise the sum above
        // 1 again.
        xi = std::max(xi, 0.0), eta = std::max(eta, 0.0);
        if (xi + eta > 1) {
            const double s = xi + eta;
            xi /= s, eta /= s;
        }
    } else {
        const double t = 0.1;
        if (std::fabs(xi) > 1 + t || std::fabs(eta) > 1 + t) return 0;
        xi = std::clamp(xi, -1.0, 1.0), eta = std::clamp(eta, -1.0, 1.0);
    }
    // Evaluated anew, because N still belongs to the point before the last Newton step and before
    // the clipping.
    Shape_Functions_At(n, xi, eta, w, nullptr);
    return 1;
}

} // namespace

extern "C" {

// Mode 1 loads an edge and mode 2 the whole area. An edge is unrolled to one coordinate, its
// length from the first node, so that the same integration serves both, with dim 1 or 2. A shape
// outside 1 to 8 or another mode gives status 1 and leaves out as it was.
void MEMBRANE_LOAD(const int* shape, const double* X, const double* values, const int* step,
                   const int* mode, int* status, double* out) {
    if (*shape < 1 || *shape > 8 || (*mode != 1 && *mode != 2)) {
        *status = 1;
        return;
    }
    const int* row = ELEMENT_SHAPES[*shape - 1];
    const int n = *mode == 1 ? row[1] : row[0];
    RuleInfo r;
    const int dim = *mode == 1 ? 1 : 2;
    double s[3] = {}; // arc length of the edge points
    if (*mode == 1) {
        Rule_Info(row[1] == 3 ? 2 : 1, &r);
        // Straight distances between successive nodes are summed: nodes at (0,0), (3,4) and (6,8)
        // give s = 0, 5, 10.
        for (int k = 1; k < n; ++k)
            s[k] = s[k - 1] + std::hypot(X[2 * k] - X[2 * k - 2], X[2 * k + 1] - X[2 * k - 1]);
    } else {
        Rule_Info(row[4], &r);
    }
    *status = Consistent_Pair_Loads(r, *mode == 1 ? s : X, dim, n, values, *step, out, 2);
}

// Runs up to two passes through the work array w, the membrane part and then the plate part.
// LOCAL_TO_NODE_LOADS adds each to the six global values per node, so out collects both. Part 1
// skips the membrane pass, part 3 stops after it, and other values run both. Each point's values
// start with the two membrane components, hence values + 2 for the plate.
void SHELL_LOAD(const int* kind, const double* X, const double* E, const double* values,
                const int* step, const int* mode, int* status, double* out, const int* part) {
    if (*kind < 1 || *kind > 5 || (*mode != 1 && *mode != 2)) {
        *status = 1;
        return;
    }
    const int shape = SHELL_KINDS[*kind - 1][0], type = SHELL_KINDS[*kind - 1][1];
    const int n = ELEMENT_SHAPES[shape - 1][0];
    const int np = *mode == 1 ? 2 : n; // points that receive loads
    // All n nodes are cleared although an edge load reaches only the first np = 2, so the
    // remaining nodes end up with zero loads.
    std::fill(out, out + 6 * n, 0.0);
    double w[3 * kMaxNodes] = {};
    *status = 0;
    if (*part != 1) {
        MEMBRANE_EDGE_LOAD(&shape, X, values, step, mode, status, w);
        if (*status != 0) return;
        const int four = 4;
        LOCAL_TO_NODE_LOADS(&np, w, &four, E, out);
        if (*part == 3) return;
    }
    // The plate pass reuses w with another meaning of its entries, so no membrane value may remain
    // in it.
    std::fill(std::begin(w), std::end(w), 0.0);
    PLATE_LOAD_VECTOR(&type, X, values + 2, step, mode, status, w);
    if (*status != 0) return;
    const int two = 2;
    LOCAL_TO_NODE_LOADS(&np, w, &two, E, out);
}

// Turns a temperature difference through the thickness into equivalent nodal loads: the moment of
// the prevented curvature is integrated against the derivatives of the element's functions. The
// sum is gathered in g and added to out only at the end, so a failing status leaves out unchanged.
// The caller clears out when no earlier loads are to be kept.
void PLATE_TEMPERATURE_LOAD(const int* type, const double* X, const double* mat,
                            const double* dT, const int* step, int* status, double* out) {
    if (*type < 1 || *type > 10) {
        *status = 1;
        return;
    }
    *status = 0;
    const double E = mat[0], nu = mat[1], t = mat[2], alpha = mat[3];
    if (alpha == 0) return;
    // The factor nu - 1 makes the moment negative for positive alpha: E = 12, t = 1, alpha = 1 and
    // nu = 0.5 give -2.
    const double mT = alpha * E * t * t / (12 * (nu - 1));
    const int* row = ELEMENT_TYPES[*type - 1];
    const int nc = row[0], kind = row[2];
    RuleInfo r;
    Rule_Info(row[7], &r);
    // Kind 2 has one function per corner; the other kinds integrate twice as many and are brought
    // back to the corners further down.
    const int nf = kind == 2 ? nc : 2 * nc, dim = 2;
    double g[2 * 2 * kMaxFunctions] = {};
    for (int p = 0; p < r.points; ++p) {
        double D[2 * 2 * kMaxFunctions], det = 0;
        int st = 0;
        JACOBI_MATRIX(X, &dim, &nc, &nf, r.geo + 2 * r.ngeo * p, r.sec + 2 * r.nsecond * p, &st, D,
                      &det);
        if (st != 0) {
            *status = st;
            return;
        }
        // The temperature difference at the point from the corner functions of the rule.
        const int one = 1;
        const double dTp = DOT_STRIDED(r.val + r.nfun * p, &one, dT, step, &nc);
        const double f = r.w[p] * dTp * mT * det;
        for (int k = 0; k < 2 * nf; ++k)
            g[k] += f * D[k];
    }
    // For kind 2 the integrated derivatives load the two rotations of each corner directly. Entry
    // 3k, the deflection, receives nothing.
    if (kind == 2) {
        for (int k = 0; k < nc; ++k)
            out[3 * k + 1] += g[2 * k], out[3 * k + 2] += g[2 * k + 1];
        return;
    }
    const int rows = B_Matrix_Rows(*type, 1), cols = 3 * nc, dk = 1;
    std::vector<double> T(static_cast<std::size_t>(rows) * cols);
    int st = 0;
    // For the other kinds g belongs to the 2 nc functions of the rule. The transpose of T carries
    // it to the three freedoms of each corner.
    BUILD_B_MATRIX(type, X, &dk, &st, T.data());
    if (st != 0) {
        *status = st;
        return;
    }
    double y[3 * kMaxFunctions] = {};
    MAT_T_VEC(T.data(), g, y, &rows, &cols);
    for (int k = 0; k < cols; ++k)
        out[k] += y[k];
}

// Integrates the stress of a prevented uniform expansion against the shape function derivatives
// and adds the result to out as two forces per node. The contributions are added point by point,
// so after a nonzero status out may hold part of the sum and is not to be used.
void MEMBRANE_TEMPERATURE_LOAD(const int* shape, const double* X, const int* plane,
                               const double* mat, const double* T, const int* step, int* status,
                               double* out) {
    if (*shape < 1 || *shape > 8) {
        *status = 1;
        return;
    }
    *status = 0;
    const double E = mat[0], nu = mat[1], t = mat[2], alpha = mat[3];
    if (alpha == 0) return;
    double c = 0;
    // Plane 1 is plane stress and plane 2 plane strain, where the blocked thickness direction
    // raises the stress: for nu = 0.25 the divisors are 0.75 and 0.5.
    if (*plane == 1)
        c = -alpha * E * t / (1 - nu);
    else if (*plane == 2)
        c = -alpha * E * t / (1 - 2 * nu);
    else {
        *status = 1;
        return;
    }
    const int n = ELEMENT_SHAPES[*shape - 1][0], dim = 2;
    RuleInfo r;
    Rule_Info(ELEMENT_SHAPES[*shape - 1][4], &r);
    for (int p = 0; p < r.points; ++p) {
        const double* dg = r.geo + 2 * r.ngeo * p;
        double D[2 * kMaxNodes], det = 0;
        int st = 0;
        JACOBI_MATRIX(X, &dim, &n, &n, dg, dg, &st, D, &det);
        if (st != 0) {
            *status = st;
            return;
        }
        const int one = 1;
        const double Tp = DOT_STRIDED(r.val + r.nfun * p, &one, T, step, &n);
        // c is negative for positive alpha, so the second minus sign makes A positive for a
        // temperature rise and the nodal forces push the element apart.
        const double A = -c * r.w[p] * det * Tp;
        for (int k = 0; k < n; ++k)
            out[2 * k] += A * D[2 * k], out[2 * k + 1] += A * D[2 * k + 1];
    }
}

// Follows the two passes and the part codes of SHELL_LOAD, but does not clear out, so the loads
// are added to what the caller has gathered. At each node the first value drives the membrane and
// the second, read from values + 1, is the difference across the thickness.
void SHELL_TEMPERATURE_LOAD(const int* kind, const double* X, const double* E, const double* mat,
                            const double* values, const int* step, int* status, double* out,
                            const int* part) {
    if (*kind < 1 || *kind > 5) {
        *status = 1;
        return;
    }
    const int shape = SHELL_KINDS[*kind - 1][0], type = SHELL_KINDS[*kind - 1][1];
    const int n = ELEMENT_SHAPES[shape - 1][0];
    double w[3 * kMaxNodes] = {};
    *status = 0;
    if (*part != 1) {
        // The membrane kernel takes plane stress for shells.
        SHELL_MEMBRANE_TEMPERATURE_LOAD(&shape, X, nullptr, mat, values, step, status, w);
        if (*status != 0) return;
        const int four = 4;
        LOCAL_TO_NODE_LOADS(&n, w, &four, E, out);
        if (*part == 3) return;
    }
    std::fill(std::begin(w), std::end(w), 0.0);
    PLATE_TEMPERATURE_LOAD(&type, X, mat, values + 1, step, status, w);
    if (*status != 0) return;
    const int two = 2;
    LOCAL_TO_NODE_LOADS(&n, w, &two, E, out);
}

// Overwrites the end forces of a line element, in element axes (local) and in global axes. Kind 1
// is a distributed load in element axes, kind 5 one in global axes, and kind 2 a set of opposite
// end forces that cancel. The geometry starts with the direction matrix and has the length at
// entry 12. Variant 1 fills 4 global and 2 local values, variant 2 six of each and variant 4
// twelve of each. Other combinations give status 2 and write nothing.
void BEAM_LOAD(const int* variant, const double* geometry, const double* record, const double* r,
               const int* kind, int* status, double* global, double* local) {
    const int v = *variant, k = *kind;
    const double L = geometry[12];
    const double* G = geometry;
    *status = 0;
    if (v == 1 && (k == 1 || k == 5 || k == 2)) {
        const double g1 = G[0], g2 = G[1];
        if (k == 5) {
            // Each end takes half the load, while local keeps only the part along the bar:
            // direction (0.6, 0.8), load (0, 10) and L = 2 give (0, 10) at each end and 8 locally.
            const double along = g1 * r[0] + g2 * r[1];
            global[0] = global[2] = r[0] * L / 2;
            global[1] = global[3] = r[1] * L / 2;
            local[0] = local[1] = along * L / 2;
        } else if (k == 1) {
            const double along = r[0], across = r[1];
            // The across direction is the bar direction turned by +90 degrees, (-g2, g1).
            global[0] = global[2] = (g1 * along - g2 * across) * L / 2;
            global[1] = global[3] = (g2 * along + g1 * across) * L / 2;
            local[0] = local[1] = along * L / 2;
        } else {
            const double f = r[0] * record[0] * record[2] * record[1];
            local[0] = -f, local[1] = f;
            global[0] = -f * g1, global[1] = -f * g2;
            global[2] = f * g1, global[3] = f * g2;
        }
        return;
    }
    if (v == 2 && (k == 1 || k == 5 || k == 2)) {
        double l[6] = {};
        if (k == 2) {
            const double w = r[1] * record[0] * record[2] * record[5];
            l[1] = w, l[4] = -w;
        } else {
            // A uniform torque mt loads both ends alike; opposite end torques would cancel
            // and leave the beam without its load.
            const double qz = r[2], mt = r[3];
            // End values of a beam clamped at both ends: qz = 12 and L = 2 give forces of 12 and
            // moments of 4 and -4. Kinds 1 and 5 share this path.
            l[0] = qz * L / 2, l[1] = qz * L * L / 12, l[2] = mt * L / 2;
            l[3] = qz * L / 2, l[4] = -qz * L * L / 12, l[5] = mt * L / 2;
        }
        std::copy(l, l + 6, local);
        local_triples_to_global(G, l, global, 2);
        return;
    }
    if (v == 4 && (k == 1 || k == 5 || k == 2)) {
        double l[12] = {};
        if (k == 2) {
            const double vv = record[0] * record[2];
            const double f = r[0] * vv * record[1], g = r[1] * vv * record[5],
                         h = r[2] * vv * record[7];
            // Each end holds three forces followed by three moments, and every entry has its
            // opposite at the other end, so the element as a whole receives no resultant.
            const double e1[6] = {-f, 0, 0, 0, -g, h}, e2[6] = {f, 0, 0, 0, g, -h};
            std::copy(e1, e1 + 6, l);
            std::copy(e2, e2 + 6, l + 6);
        } else {
            double q[3] = {r[0], r[1], r[2]};
            // The torque acts about the beam axis for both kinds; only the three force components
            // are turned for kind 5.
            const double mt = r[3];
            if (k == 5) {
                // The load in global axes turned into element axes.
                double gl[12] = {r[0], r[1], r[2]}, lo[12] = {};
                const int four = 4;
                LINE_ELEMENT_TRANSFORM(&four, G, gl, lo);
                q[0] = lo[0], q[1] = lo[1], q[2] = lo[2];
            }
            // End moments in the sense of the beam's rotations: theta_y = -dw/dx and
            // theta_z = dv/dx, so that they match the stiffness of the spatial beam.
            const double qx = q[0], qy = q[1], qz = q[2];
            const double e1[6] = {qx * L / 2, qy * L / 2,       qz * L / 2,
                                  mt * L / 2, -qz * L * L / 12, qy * L * L / 12};
            const double e2[6] = {qx * L / 2, qy * L / 2,       qz * L / 2,
                                  mt * L / 2, qz * L * L / 12,  -qy * L * L / 12};
            std::copy(e1, e1 + 6, l);
            std::copy(e2, e2 + 6, l + 6);
        }
        std::copy(l, l + 12, local);
        local_triples_to_global(G, l, global, 4);
        return;
    }
    *status = 2;
}

// Area coordinates of a point in a triangle: for corners (0,0), (1,0), (0,1) the point (0.25,
// 0.25) gets 0.5, 0.25, 0.25. The weights are written even when the result is 0, and then
// extrapolate, so the return value has to be checked before they are used.
int TRIANGLE_WEIGHTS(const double* x, const double* y, const double* X, const double* Y,
                     double* w) {
    const double D = (X[0] - X[2]) * (Y[1] - Y[2]) - (Y[0] - Y[2]) * (X[1] - X[2]);
    // Corners on one line have no area coordinates; equal thirds are stored, but the point is
    // reported as not inside.
    if (D == 0) {
        w[0] = w[1] = w[2] = 1.0 / 3.0;
        return 0;
    }
    const double l1 = ((Y[1] - Y[2]) * (*x - X[2]) - (X[1] - X[2]) * (*y - Y[2])) / D;
    const double l2 = ((X[0] - X[2]) * (*y - Y[2]) - (Y[0] - Y[2]) * (*x - X[2])) / D;
    w[0] = l1, w[1] = l2, w[2] = 1 - l1 - l2;
    // s is 1 minus the third weight, so its bounds hold that weight to the same range of -0.05 to
    // 1.05.
    const double s = l1 + l2;
    return l1 >= -0.05 && l1 <= 1.05 && l2 >= -0.05 && l2 <= 1.05 && s >= 1 - 1.05 && s <= 1.05
               ? 1
               : 0;
}

// Shares a point load among the nodes of an element and returns 1 when the point belongs to it. A
// point on a node goes to that node alone; otherwise the node count picks the method, and counts
// other than 4, 6 and 8 use the first three nodes as a triangle. Only that triangle path can leave
// nonzero weights together with a result of 0.
int POINT_WEIGHTS(const double* x, const double* y, const double* X, double* w, const int* n) {
    const int nn = *n;
    std::fill(w, w + nn, 0.0);
    for (int k = 0; k < nn; ++k)
        if (std::fabs(*x - X[2 * k]) < 1e-6 && std::fabs(*y - X[2 * k + 1]) < 1e-6) {
            w[k] = 1;
            return 1;
        }
    if (nn == 4) {
        const double cx = (X[0] + X[2] + X[4] + X[6]) / 4, cy = (X[1] + X[3] + X[5] + X[7]) / 4;
        // The quadrilateral is split into four triangles around its centre. The first one that
        // accepts the point wins, so this order decides for points near a dividing line.
        const int pairs[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
        for (const auto& pr : pairs) {
            const int a = pr[0], b = pr[1];
            const double tx[3] = {cx, X[2 * a], X[2 * b]}, ty[3] = {cy, X[2 * a + 1], X[2 * b + 1]};
            double l[3];
            if (TRIANGLE_WEIGHTS(x, y, tx, ty, l)) {
                // The centre is the mean of the corners, so its weight is split into quarters.
                // With l = (0.4, 0.6, 0) on the pair 3, 0, node 3 gets 0.7 and the other three 0.1
                // each, again 1 in total.
                for (int k = 0; k < 4; ++k)
                    w[k] = l[0] / 4;
                w[a] += l[1];
                w[b] += l[2];
                return 1;
            }
        }
        return 0;
    }
    if (nn == 6 || nn == 8) return Quadratic_Point_Weights(*x, *y, X, w, nn);
    const double tx[3] = {X[0], X[2], X[4]}, ty[3] = {X[1], X[3], X[5]};
    return TRIANGLE_WEIGHTS(x, y, tx, ty, w);
}

// Adds local nodal loads to six global values per node, forces first and then moments. E holds the
// two in-plane axes and the normal, three values each. Kind 1 reads two values per node, kinds 2
// and 4 read three, and any other kind adds nothing.
void LOCAL_TO_NODE_LOADS(const int* n, const double* local, const int* kind, const double* E,
                         double* out) {
    const double* e1 = E;
    const double* e2 = E + 3;
    const double* nn = E + 6;
    for (int a = 0; a < *n; ++a) {
        double* t = out + 6 * a;
        double* r = t + 3;
        if (*kind == 1) {
            const double u = local[2 * a], v = local[2 * a + 1];
            for (int c = 0; c < 3; ++c)
                t[c] += e1[c] * u + e2[c] * v;
        } else if (*kind == 2) {
            const double w = local[3 * a], tx = local[3 * a + 1], ty = local[3 * a + 2];
            for (int c = 0; c < 3; ++c) {
                t[c] += nn[c] * w;
                // The plate's rotational loads are not components along e1 and e2 in that order:
                // tx = 1 alone gives the moment -e2, and ty = 1 alone gives e1.
                r[c] += e1[c] * ty - e2[c] * tx;
            }
        } else if (*kind == 4) {
            const double u = local[3 * a], v = local[3 * a + 1], th = local[3 * a + 2];
            for (int c = 0; c < 3; ++c) {
                t[c] += e1[c] * u + e2[c] * v;
                r[c] += nn[c] * th;
            }
        }
    }
}

// Adds to the moments of each node the cross product of its force with the offset d and leaves the
// forces alone: force (0, 3, 0) with d = (0, 0, 2) adds 6 to the first moment. Kinds other than 2
// change nothing.
void LOAD_MOMENT_SHIFT(const int* n, const double* d, const int* dstep, const int* kind, double* F,
                       const int* fdof) {
    if (*kind != 2) return;
    for (int a = 0; a < *n; ++a) {
        const double* da = d + static_cast<long>(a) * *dstep;
        double* f = F + static_cast<long>(a) * *fdof;
        const double f0 = f[0], f1 = f[1], f2 = f[2];
        f[3] += f1 * da[2] - f2 * da[1];
        f[4] += f2 * da[0] - f0 * da[2];
        f[5] += f0 * da[1] - f1 * da[0];
    }
}

// Turns values given along and across an edge into the x and y axes at both ends. The normal is
// the tangent turned by +90 degrees, so the direction from the first point to the second fixes its
// sign: on an edge running in +y, t = 5 and nv = 2 become (-2, 5). Ends closer than 1e-5 define no
// direction and give status 1, as does an unknown per_end.
void EDGE_VALUES(const int* first, double* points, const double* values, const int* per_end,
                 double* out, int* status) {
    const double dx = points[2] - points[0], dy = points[3] - points[1];
    const double L2 = dx * dx + dy * dy;
    if (L2 < 1e-10) {
        *status = 1;
        return;
    }
    *status = 0;
    const double L = std::sqrt(L2), c = dx / L, s = dy / L;
    const double* v = values;
    switch (*per_end) {
    case 2: {
        double e[2][2];
        for (int k = 0; k < 2; ++k) {
            const double t = v[2 * k], nv = v[2 * k + 1];
            e[k][0] = c * t - s * nv, e[k][1] = s * t + c * nv;
        }
        if (*first == 3) {
            // Quadratic edges: the midpoint with the mean values between the two ends.
            const double P2[2] = {points[2], points[3]};
            points[2] = (points[0] + P2[0]) / 2, points[3] = (points[1] + P2[1]) / 2;
            points[4] = P2[0], points[5] = P2[1];
            out[0] = e[0][0], out[1] = e[0][1];
            out[2] = (e[0][0] + e[1][0]) / 2, out[3] = (e[0][1] + e[1][1]) / 2;
            out[4] = e[1][0], out[5] = e[1][1];
        } else {
            out[0] = e[0][0], out[1] = e[0][1], out[2] = e[1][0], out[3] = e[1][1];
        }
        return;
    }
    case 3:
        for (int k = 0; k < 2; ++k) {
            const double q = v[3 * k], m1 = v[3 * k + 1], m2 = v[3 * k + 2];
            out[3 * k] = q;
            // The transverse load q stays as it is and only the moments turn; on an edge along +x
            // the result is (q, -m2, m1).
            out[3 * k + 1] = -(s * m1 + c * m2);
            out[3 * k + 2] = c * m1 - s * m2;
        }
        return;
    case 5:
        for (int k = 0; k < 2; ++k) {
            const double t = v[2 * k], nv = v[2 * k + 1];
            // The input lists the membrane pairs of both ends first (entries 0 to 3) and then the
            // two plate triples (4 to 9), while out keeps five values together per end.
            const double q = v[4 + 3 * k], ma = v[5 + 3 * k], mb = v[6 + 3 * k];
            double* o = out + 5 * k;
            o[0] = c * t - s * nv, o[1] = s * t + c * nv, o[2] = q;
            o[3] = s * ma + c * mb, o[4] = -(c * ma + s * mb);
        }
        return;
    default:
        *status = 1;
    }
}

// Takes the tolerance from the general data when it is positive, otherwise 0.02. Elements with
// five or more nodes are given three edge points, which fits the midpoint that EDGE_VALUES
// inserts.
int EDGE_TO_NODES(const double* values, const double* points, const double* X, const int* n,
                  const int* per_node, double* out) {
    const double tol = FE_GEN.xyztol > 0 ? FE_GEN.xyztol : 0.02;
    return Edge_To_Nodes(values, points, *n >= 5 ? 3 : 2, X, *n, *per_node, tol, out);
}

// The class selects where the values start in the buffer and how many belong to each item: class 2
// with a count of 4 copies entries 80 to 91. An unknown class leaves the vector untouched.
void ELEMENT_LOAD_COPY(const int* cls, double* vector, const double* buffer, const int* count) {
    int from = 60, length = 0;
    switch (*cls) {
    case 1:
        length = 2 * *count;
        break;
    case 2:
        from = 80, length = 3 * *count;
        break;
    case 3:
        length = 2 * *count;
        break;
    case 4:
        length = 6 * *count;
        break;
    default:
        return;
    }
    std::copy(buffer + from, buffer + from + length, vector);
}
}

// Clears out, then adds the values of each edge point to the node at the same place. Points that
// meet the same node accumulate there. A point without a node is not spread over its neighbours
// but only counted, so a result of 0 means that the whole load was placed.
int Edge_To_Nodes(const double* values, const double* points, int npoints, const double* X, int n,
                  int per_node, double tol, double* out) {
    std::fill(out, out + static_cast<std::size_t>(n) * per_node, 0.0);
    int dropped = 0;
    for (int p = 0; p < npoints; ++p) {
        const double x = points[2 * p], y = points[2 * p + 1];
        int corner = -1;
        // The first node within tol in both x and y is taken, so tol has to stay below the node
        // spacing.
        for (int k = 0; k < n && corner < 0; ++k)
            if (std::fabs(X[2 * k] - x) <= tol && std::fabs(X[2 * k + 1] - y) <= tol) corner = k;
        if (corner < 0) {
            ++dropped;
            continue;
        }
        for (int j = 0; j < per_node; ++j)
            out[corner * per_node + j] += values[p * per_node + j];
    }
    return dropped;
}
