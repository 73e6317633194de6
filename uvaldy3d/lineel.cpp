// Bars, springs and beams: local matrices from the shared coefficient sets, transformed to global.
#include "lineel.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "hinges.h"

namespace {

// Computes stiffness matrices and end forces of two-ended line elements, either elastic or, with a
// negative second record value, as springs. LINE_ELEMENT_CONSTANTS first fills the shared sets
// from the record and the iteration, then Read turns the record into Values; the local builders
// need both. The stiffness path rotates the local matrix with To_Global and stores it with Pack.
// The force path transforms the displacements and, for elastic beams, multiplies them by the same
// local matrix. As sets is shared, each of the two paths refills it for its own element, and two
// elements cannot be worked on at once.
constexpr double RIGID = 1.0e10;
constexpr double RIGID_ROT = 1.0e9;
constexpr double RIGID_ROT_STORED = 1000000014.9011612;

// The cons flags remember which form was chosen, because the force routine must integrate the
// bedding in the same form as the matrix.
struct Sets {
    double P[4][4];
    double Q7[4][4], Q9[4][4]; // integral of N^T N over the unit length, on (w, L w', w, L w')
    double R6[4][4], R8[4][4]; // integral of N'^T N' times L, same scaling
    double lin10[2][2], lin5[2][2];
    bool cons7, cons9, cons10, cons5;
    double w1, w2;
};

Sets sets;

// Slopes enter as L w', so the table is free of L and one factor EI / L^3 serves the whole matrix.
void Bending_Pattern(double P[4][4]) {
    const double p[4][4] = {{12, 6, -12, 6}, {6, 4, -6, 2}, {-12, -6, 12, -6}, {6, 2, -6, 4}};
    std::memcpy(P, p, sizeof p);
}

// Both forms carry the same total for a unit deflection: (156 + 54 + 54 + 156) / 420 = 1 and 0.5 +
// 0.5 = 1. The lumped form has no coupling between the ends.
void Translational(bool consistent, double Q[4][4]) {
    const double c[4][4] = {
        {156, 22, 54, -13}, {22, 4, 13, -3}, {54, 13, 156, -22}, {-13, -3, -22, 4}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            Q[i][j] = consistent ? c[i][j] / 420 : 0.0;
    if (!consistent) Q[0][0] = Q[2][2] = 0.5;
}

// A rigid rotation with L w' = 1, that is (0, 1, 1, 1), gives 1 in both forms. The lumped form
// acts on the end slopes alone.
void Rotational(bool consistent, double R[4][4]) {
    const double c[4][4] = {{36, 3, -36, 3}, {3, 4, -3, -1}, {-36, -3, 36, -3}, {3, -1, -3, 4}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            R[i][j] = consistent ? c[i][j] / 30 : 0.0;
    if (!consistent) R[1][1] = R[3][3] = 0.5;
}

void Linear(bool consistent, double B[2][2]) {
    B[0][0] = B[1][1] = consistent ? 1.0 / 3 : 0.5;
    B[0][1] = B[1][0] = consistent ? 1.0 / 6 : 0.0;
}

// False for negative values, which mark rigid springs, and for NaN.
bool In(double v, double hi) {
    return v >= 0 && v <= hi;
}

// Record values with the rigid substitutes of negative spring and bedding values.
struct Values {
    double E, A, G, v5, v6, v7, v8, v9, v10, L;
    bool spring;
};

// Negative values stand for rigid ones. v5, v6 and v8 are replaced only for springs; an elastic
// element keeps them as they are, since there they are multiplied by E or G. stored_rotation
// selects which of the two rigid rotation constants is used.
Values Read(const double* rec, const double* geom, bool stored_rotation) {
    Values v;
    v.E = rec[0], v.A = rec[1], v.G = rec[3];
    v.v5 = rec[4], v.v6 = rec[5], v.v7 = rec[6], v.v8 = rec[7], v.v9 = rec[8], v.v10 = rec[9];
    v.L = geom[12];
    v.spring = v.A < 0;
    if (v.v7 < 0) v.v7 = RIGID;
    if (v.v9 < 0) v.v9 = RIGID;
    if (v.v10 < 0) v.v10 = RIGID;
    if (v.spring) {
        if (v.v5 < 0) v.v5 = RIGID;
        const double rot = stored_rotation ? RIGID_ROT_STORED : RIGID_ROT;
        if (v.v6 < 0) v.v6 = rot;
        if (v.v8 < 0) v.v8 = rot;
    }
    return v;
}

// local = D^T global for each block of three, D holding the local axes as columns.
void To_Local(const double* D, const double* g, double* l, int blocks) {
    // Each local axis lies in three consecutive values of D, so one component is the dot product
    // of that axis with the block.
    for (int b = 0; b < blocks; ++b)
        for (int i = 0; i < 3; ++i)
            l[3 * b + i] =
                D[3 * i] * g[3 * b] + D[3 * i + 1] * g[3 * b + 1] + D[3 * i + 2] * g[3 * b + 2];
}

// K_global = T^T K_local T with T = blockdiag(D^T): full n x n matrices, n = 3 * blocks.
void To_Global(const double* D, const std::vector<double>& Kl, std::vector<double>& Kg,
               int blocks) {
    // Forms K T first and T^T (K T) second. T is zero outside its 3 x 3 diagonal blocks, so the
    // inner sums run over the three entries of one block instead of all n. The matrices are stored
    // by columns.
    const int n = 3 * blocks;
    auto T = [&](int r, int c) { // T(r, c): row r local, column c global
        if (r / 3 != c / 3) return 0.0;
        return D[3 * (r % 3) + (c % 3)];
    };
    std::vector<double> KT(static_cast<std::size_t>(n) * n, 0.0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            double s = 0;
            const int b = c / 3;
            for (int k = 3 * b; k < 3 * b + 3; ++k)
                s += Kl[r + static_cast<std::size_t>(k) * n] * T(k, c);
            KT[r + static_cast<std::size_t>(c) * n] = s;
        }
    Kg.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            double s = 0;
            const int b = r / 3;
            for (int k = 3 * b; k < 3 * b + 3; ++k)
                s += T(k, r) * KT[k + static_cast<std::size_t>(c) * n];
            Kg[r + static_cast<std::size_t>(c) * n] = s;
        }
}

// Code 2 switches off on positive movement, other codes on negative: 0.002 is off with code 2 and
// on with code 1. After rounding to float, a value as small as -1e-60 becomes zero and no longer
// counts as negative. Callers test for code 0 beforehand.
bool Switched_Off(int code, double a) {
    const float s = static_cast<float>((code == 2 ? -1.0 : 1.0) * a);
    return s < 0;
}

// Adds the bending plane on local indices idx (deflection 1, slope 1, deflection 2, slope 2).
void Add_Plane(std::vector<double>& K, int n, const int idx[4], double sgn, const Values& v,
               double EI, double bed, const double Q[4][4], double spring_rot, const double R[4][4],
               const bool off[2]) {
    // d turns the L w' scaling into real rotations: the first slope term becomes 4 EI / L^3 * L *
    // L = 4 EI / L. sgn is -1 where a positive rotation means a negative slope.
    const double L = v.L, d[4] = {1, sgn * L, 1, sgn * L};
    // A lifted end loses its bedding whole: its own terms and its coupling to the other end.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Indices 0 and 1 belong to the first end, 2 and 3 to the second, so i / 2 is the end.
            const double q = off[i / 2] || off[j / 2] ? 0.0 : Q[i][j];
            const double m = EI / (L * L * L) * sets.P[i][j] + bed * L * q + spring_rot * R[i][j];
            K[idx[i] + static_cast<std::size_t>(idx[j]) * n] += d[i] * m * d[j];
        }
}

// Fills both triangles, because To_Global works on the full matrix.
void Add_Pair(std::vector<double>& K, int n, int i1, int i2, double a11, double a12) {
    K[i1 + static_cast<std::size_t>(i1) * n] += a11,
        K[i2 + static_cast<std::size_t>(i2) * n] += a11;
    K[i1 + static_cast<std::size_t>(i2) * n] += a12,
        K[i2 + static_cast<std::size_t>(i1) * n] += a12;
}

struct Codes {
    int y, z;
};

// Springs take their codes from the hinge table, and only while iterating. For other elements the
// iteration number is itself the code for z, so iteration 2 releases ends with positive
// deflection; y stays two-sided.
Codes Bedding_Codes(int element, const Values& v, int iteration) {
    if (v.spring) {
        const int group = v.A < -1000 ? 6 : 3;
        return {iteration ? Hinge_Element_Code(group, element, 2, iteration) : 0,
                iteration ? Hinge_Element_Code(group, element, 3, iteration) : 0};
    }
    return {0, iteration};
}

// Local plate-beam matrix (w, th_b, th_t per node).
void Plane_Beam_Local(const Values& v, const Codes& codes, const double* ul,
                      std::vector<double>& K) {
    K.assign(36, 0.0);
    bool off[2] = {false, false};
    // Without displacements or without bedding there is nothing to test, and both ends stay in
    // contact.
    if (codes.z != 0 && v.v7 != 0 && ul)
        for (int e = 0; e < 2; ++e)
            off[e] = Switched_Off(codes.z, ul[3 * e]);
    const int idx[4] = {0, 1, 3, 4};
    const double EI = v.spring ? 0.0 : v.E * v.v6;
    // A spring has no bending stiffness; v6 then acts as a rotational spring along the length.
    // Dividing by L cancels one of the two factors L from the slope scaling, so the lumped form
    // gives v6 * L / 2 per end.
    Add_Plane(K, 6, idx, 1.0, v, EI, v.v7, sets.Q7, v.spring ? v.v6 / v.L : 0.0, sets.R6, off);
    if (v.spring)
        Add_Pair(K, 6, 2, 5, v.v5 * v.L * sets.lin5[0][0], v.v5 * v.L * sets.lin5[0][1]);
    else
        Add_Pair(K, 6, 2, 5, v.G * v.v5 / v.L, -v.G * v.v5 / v.L);
}

// Local spatial matrix (u, v, w, th_x, th_y, th_z per node); ul the local displacements or null.
void Spatial_Beam_Local(const Values& v, const Codes& codes, const double* ul,
                        std::vector<double>& K) {
    K.assign(144, 0.0);
    const double L = v.L;
    const double EA = v.spring ? 0.0 : v.E * v.A / L;
    // Elastic axial stiffness resists the difference of the ends, so its coupling is negative; the
    // bedding v10 resists the movement itself, and its coupling is positive or zero.
    Add_Pair(K, 12, 0, 6, EA + v.v10 * L * sets.lin10[0][0], -EA + v.v10 * L * sets.lin10[0][1]);
    if (v.spring)
        Add_Pair(K, 12, 3, 9, v.v5 * L * sets.lin5[0][0], v.v5 * L * sets.lin5[0][1]);
    else
        Add_Pair(K, 12, 3, 9, v.G * v.v5 / L, -v.G * v.v5 / L);
    bool offz[2] = {false, false}, offy[2] = {false, false};
    if (ul) {
        if (codes.z != 0 && v.v7 != 0)
            for (int e = 0; e < 2; ++e)
                offz[e] = Switched_Off(codes.z, ul[6 * e + 2]);
        if (codes.y != 0 && v.v9 != 0)
            for (int e = 0; e < 2; ++e)
                offy[e] = Switched_Off(codes.y, ul[6 * e + 1]);
    }
    // Bending in z pairs w with th_y, where slope and rotation have opposite signs; bending in y
    // pairs v with th_z with equal signs. Hence -1 and 1 below.
    const int iz[4] = {2, 4, 8, 10}, iy[4] = {1, 5, 7, 11};
    Add_Plane(K, 12, iz, -1.0, v, v.spring ? 0.0 : v.E * v.v6, v.v7, sets.Q7,
              v.spring ? v.v6 / L : 0.0, sets.R6, offz);
    Add_Plane(K, 12, iy, 1.0, v, v.spring ? 0.0 : v.E * v.v8, v.v9, sets.Q9,
              v.spring ? v.v8 / L : 0.0, sets.R8, offy);
}

// Stores the upper triangle column by column: row 2 of column 3 goes to index 3 + 2 - 1 = 4, and
// 12 freedoms give 78 values.
void Pack(const std::vector<double>& K, int n, double* Kp) {
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= j; ++i)
            Kp[j * (j - 1) / 2 + i - 1] = K[(i - 1) + static_cast<std::size_t>(j - 1) * n];
}

} // namespace

// 0 marks a kind without a matrix, which callers treat as nothing to do.
int Line_Element_Freedoms(int kind) {
    switch (kind) {
    case 1:
        return 4;
    case 2:
    case 3:
        return 6;
    case 4:
        return 12;
    case 14:
        return 24;
    default:
        return 0;
    }
}

extern "C" {

void LINE_ELEMENT_CONSTANTS(const double* record, const int* iteration, const int* kind) {
    (void)kind;
    // While iterating, the bedding of the two bending planes is lumped, so that an end can be
    // released without a share left in the coupling terms.
    const bool it = *iteration != 0;
    Bending_Pattern(sets.P);
    // Reads the raw record, where rigid values are still negative. They fail the test and get the
    // lumped form, as do values above the limit, so large stiffnesses do not couple the ends.
    sets.cons7 = !it && In(record[6], 1.0e8);
    sets.cons9 = !it && In(record[8], 1.0e8);
    Translational(sets.cons7, sets.Q7);
    Translational(sets.cons9, sets.Q9);
    Rotational(!it && In(record[5], 1.0e7), sets.R6);
    Rotational(!it && In(record[7], 1.0e7), sets.R8);
    // The sets for v10 and v5 do not depend on the iteration.
    sets.cons10 = In(static_cast<float>(record[9]), 1.0e8);
    sets.cons5 = In(record[4], 1.0e8);
    Linear(sets.cons10, sets.lin10);
    Linear(sets.cons5, sets.lin5);
    // End weights of the springs of kinds 1 and 3; they add up to 1. For these the seventh value
    // is a code: 1 moves the larger share to the second end, 2 to the first.
    sets.w1 = sets.w2 = 0.5;
    if (record[1] < 0 || it) {
        const long code = std::lround(record[6]);
        if (code == 1) sets.w1 = 1.0 / 3, sets.w2 = 2.0 / 3;
        if (code == 2) sets.w1 = 2.0 / 3, sets.w2 = 1.0 / 3;
    }
}

void LINE_ELEMENT_TRANSFORM(const int* kind, const double* geometry, const double* global,
                            double* local) {
    switch (*kind) {
    case 1: {
        const double c = geometry[0], s = geometry[1];
        for (int e = 0; e < 2; ++e) {
            const double u = global[2 * e], v = global[2 * e + 1];
            local[2 * e] = c * u + s * v, local[2 * e + 1] = c * v - s * u;
        }
        return;
    }
    case 2:
        To_Local(geometry, global, local, 2);
        return;
    // Multiplies by the direction cosines without adding up, so the axial movement of an end is
    // the sum of its three results.
    case 3:
        for (int i = 0; i < 6; ++i)
            local[i] = global[i] * geometry[i % 3];
        return;
    case 4:
        To_Local(geometry, global, local, 4);
        return;
    case 14:
        To_Local(geometry, global, local, 8);
        return;
    default:
        return;
    }
}

void LINE_ELEMENT_STIFFNESS(const int* element, const int* kind, const double* record,
                            const double* geometry, int* status, double* Kp, const double* U,
                            const int* iteration) {
    *status = 0;
    const int n = Line_Element_Freedoms(*kind);
    // Leaves Kp untouched and reports no error.
    if (n == 0) return;
    // Must run before the local matrices are built, as they read the shared sets.
    LINE_ELEMENT_CONSTANTS(record, iteration, kind);
    const Values v = Read(record, geometry, *kind == 2);
    std::vector<double> K(static_cast<std::size_t>(n) * n, 0.0);
    // Written as a negation so that NaN is caught too. Kp is filled with zeros before the return.
    if (!(v.L > 0) || !std::isfinite(v.L)) {
        // a zero length would put infinities into the system: the element is reported instead
        Pack(K, n, Kp);
        *status = 2;
        return;
    }
    if (*kind == 1 || *kind == 3) {
        const int dim = *kind == 1 ? 2 : 3;
        const double* d = geometry;
        if (!v.spring) {
            // Only movement along the axis d is resisted: k d d^T on the diagonal blocks and its
            // negative between the ends.
            const double k = v.E * v.A / v.L;
            for (int i = 0; i < dim; ++i)
                for (int j = 0; j < dim; ++j) {
                    const double t = k * d[i] * d[j];
                    K[i + j * n] += t, K[dim + i + (dim + j) * n] += t;
                    K[i + (dim + j) * n] -= t, K[dim + i + j * n] -= t;
                }
        } else {
            // kl acts along the axis and kt across it. For d = (1, 0), B becomes L times the
            // diagonal (kl, kt). The ends get their weighted shares with no coupling between them.
            const double kl = v.v10;
            double kt = v.v9;
            // The transverse spring is dropped only if both ends have moved to the positive side;
            // one end in contact keeps it whole.
            if (*kind == 1 && *iteration && kt > 0 && U) {
                double ul[4];
                LINE_ELEMENT_TRANSFORM(kind, geometry, U, ul);
                if (ul[1] > 0 && ul[3] > 0) kt = 0; // the spring lifts off
            }
            double B[3][3];
            for (int i = 0; i < dim; ++i)
                for (int j = 0; j < dim; ++j)
                    B[i][j] = v.L * ((kl - kt) * d[i] * d[j] + (i == j ? kt : 0.0));
            for (int i = 0; i < dim; ++i)
                for (int j = 0; j < dim; ++j)
                    K[i + j * n] += sets.w1 * B[i][j],
                        K[dim + i + (dim + j) * n] += sets.w2 * B[i][j];
        }
        Pack(K, n, Kp);
        return;
    }
    const Codes codes = Bedding_Codes(*element, v, *iteration);
    if (*kind == 2) {
        double ul[6];
        if (U) LINE_ELEMENT_TRANSFORM(kind, geometry, U, ul);
        std::vector<double> Kl;
        Plane_Beam_Local(v, codes, U ? ul : nullptr, Kl);
        To_Global(geometry, Kl, K, 2);
        Pack(K, n, Kp);
        return;
    }
    double ul[12];
    const double* ulp = nullptr;
    if (U) {
        double rel[12];
        // Kind 14 joins two pairs of nodes, and its springs feel the movement of the second pair
        // relative to the first.
        for (int i = 0; i < 12; ++i)
            rel[i] = *kind == 14 ? U[12 + i] - U[i] : U[i];
        const int four = 4;
        LINE_ELEMENT_TRANSFORM(&four, geometry, rel, ul);
        ulp = ul;
    }
    std::vector<double> Kl, Kg;
    Spatial_Beam_Local(v, codes, ulp, Kl);
    To_Global(geometry, Kl, Kg, 4);
    if (*kind == 4) {
        Pack(Kg, 12, Kp);
        return;
    }
    // With K on the diagonal and -K beside it, an equal movement of both pairs produces no force.
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            const double k = Kg[i + 12 * j];
            K[i + j * 24] = k, K[12 + i + (12 + j) * 24] = k;
            K[i + (12 + j) * 24] = -k, K[12 + i + j * 24] = -k;
        }
    Pack(K, 24, Kp);
}

// block is both input and output: elastic elements read the caller's values from it before writing
// their results there. resultant stays zero for kinds 3 and 14.
void LINE_ELEMENT_FORCES(const int* element, const int* kind, const double* geometry,
                         const double* record, const double* U, int* status, double* fwork,
                         double* uwork, double* block, const int* iteration, double* resultant) {
    LINE_ELEMENT_CONSTANTS(record, iteration, kind);
    resultant[0] = resultant[1] = resultant[2] = 0;
    *status = 0;
    const Values v = Read(record, geometry, true);
    const double L = v.L;
    // The length is checked only for supported kinds; the others return further down with status
    // 0.
    if (Line_Element_Freedoms(*kind) > 0 && (!(L > 0) || !std::isfinite(L))) {
        *status = 2;
        return;
    }
    if (*kind == 1) {
        double ul[4];
        LINE_ELEMENT_TRANSFORM(kind, geometry, U, ul);
        const double c = geometry[0], s = geometry[1];
        double t1 = ul[0], n1 = ul[1], t2 = ul[2], n2 = ul[3];
        if (v.spring) {
            const double kl = v.v10, kt = v.v9;
            // Has to come before the products below, so that end values and resultant both leave
            // out a lifted spring.
            if (*iteration == 1 && kt > 0 && n1 > 0 && n2 > 0) n1 = n2 = 0;
            const double P1 = kl * t1, P2 = kl * t2, Q1 = kt * n1, Q2 = kt * n2;
            const double Rt = kl * (sets.w1 * t1 + sets.w2 * t2),
                         Rn = kt * (sets.w1 * n1 + sets.w2 * n2);
            uwork[0] = -Rt, uwork[1] = -Rn;
            // Rotates the local resultant (-Rt, -Rn) back to global axes and multiplies it by the
            // length.
            resultant[0] = (c * -Rt + s * Rn) * L;
            resultant[1] = (s * -Rt - c * Rn) * L;
            // Adjusts two end values so that their mean equals the weighted resultant R. If R is
            // large enough against the mean h, both are shifted by R - h, otherwise both are
            // scaled by R / h. With E1 = 2, E2 = 4 and R = -3.33, h is -3 and scaling gives -2.22
            // and -4.44. h = 0 takes the shift, so there is no division by zero.
            auto ends = [](double E1, double E2, double R, double* o1, double* o2) {
                const double h = (-E1 - E2) / 2;
                if (1.5 * std::fabs(h) <= std::fabs(R)) {
                    *o1 = (R - h) - E1, *o2 = (R - h) - E2;
                } else {
                    *o1 = -E1 * (R / h), *o2 = -E2 * (R / h);
                }
            };
            double a1, a2, b1, b2;
            ends(P1, P2, -Rt, &a1, &a2);
            ends(Q1, Q2, -Rn, &b1, &b2);
            block[0] = a1, block[1] = b1, block[2] = a2, block[3] = b2;
        } else {
            const double k = v.E * v.A / L, b = v.v10 * L / 2;
            // Both forces are computed before block is overwritten. Tension is positive: k = 100,
            // t1 = 0 and t2 = 0.01 give 1 at both ends if bedding and block are zero.
            const double N1 = block[0] - (k * (t1 - t2) + b * t1),
                         N2 = k * (t2 - t1) + b * t2 - block[1];
            block[0] = N1, block[1] = N2, block[2] = N2, block[3] = N1;
        }
        return;
    }
    if (*kind == 3) {
        double du = 0;
        for (int i = 0; i < 3; ++i)
            du += geometry[i] * (U[3 + i] - U[i]);
        const double N = v.E * v.A * du / L;
        // Saved first, because each result needs the value stored at the other place.
        const double s1 = block[0], s2 = block[1];
        block[0] = N - s2, block[1] = N + s1;
        return;
    }
    if (*kind != 2 && *kind != 4 && *kind != 14) return;
    const Codes codes = Bedding_Codes(*element, v, *iteration);
    if (*kind == 2) {
        double ul[6];
        LINE_ELEMENT_TRANSFORM(kind, geometry, U, ul);
        for (int i = 0; i < 6; ++i)
            uwork[i] = ul[i];
        const double k = v.v7;
        double w1 = ul[0], w2 = ul[3];
        // Repeats the contact test of the stiffness, so that the bedding forces match the matrix
        // that was solved.
        if (codes.z != 0 && k != 0) {
            if (Switched_Off(codes.z, w1)) w1 = 0;
            if (Switched_Off(codes.z, w2)) w2 = 0;
        }
        const double b1 = k * w1, b2 = k * w2;
        const double cc = sets.cons7 ? 1.0 / 12 : 0.0;
        // Integral of the bedding over the length. The slope part belongs to the cubic deflection
        // of the consistent form; the lumped form has none, and that is the form in use whenever
        // an end can lift.
        const double R1 = L * k * ((w1 + w2) / 2 + cc * L * (ul[1] - ul[4]));
        resultant[0] = R1;
        if (!v.spring) {
            std::vector<double> K;
            Plane_Beam_Local(v, codes, ul, K);
            for (int i = 0; i < 6; ++i) {
                double s = 0;
                for (int j = 0; j < 6; ++j)
                    s += K[i + 6 * j] * ul[j];
                fwork[i] = s;
            }
            const double* f = fwork;
            // Turns forces on the element ends into section forces, which needs opposite signs at
            // the two ends.
            const double sgn[6] = {-1, 1, 1, 1, -1, -1};
            for (int i = 0; i < 6; ++i)
                block[i] = sgn[i] * (f[i] - block[i]);
            block[6] = b1, block[7] = b2;
        } else {
            const double s6 = v.v6, kt = static_cast<float>(v.v5);
            const double m = L * (b1 + b2) / 2;
            double d1, d2;
            // Same shift or scale rule as for kind 1: the mean of d1 and d2 times L equals R1, and
            // m = 0 takes the first branch.
            if (1.5 * std::fabs(m) <= std::fabs(R1)) {
                d1 = b1 + (R1 / L - (b1 + b2) / 2), d2 = b2 + (R1 / L - (b1 + b2) / 2);
            } else {
                d1 = b1 * R1 / m, d2 = b2 * R1 / m;
            }
            const double out[8] = {d1, -s6 * ul[1], kt * ul[2], d2, -s6 * ul[4], kt * ul[5], 0, 0};
            for (int i = 0; i < 8; ++i)
                block[i] = out[i];
        }
        return;
    }
    // kinds 4 and 14
    double ul[12];
    {
        const int nb = *kind == 14 ? 8 : 4;
        std::vector<double> loc(3 * nb);
        To_Local(geometry, U, loc.data(), nb);
        // For kind 14 this is first pair minus second, the reverse of the stiffness routine; rel
        // below restores that direction for the contact tests.
        for (int i = 0; i < 12; ++i)
            ul[i] = *kind == 14 ? loc[i] - loc[12 + i] : loc[i];
    }
    for (int i = 0; i < 12; ++i)
        uwork[i] = ul[i];
    // The one-sided tests see the motion the stiffness tests: for kind 14 the second pair
    // relative to the first.
    double rel[12];
    const double tsign = *kind == 14 ? -1.0 : 1.0;
    for (int i = 0; i < 12; ++i)
        rel[i] = tsign * ul[i];
    double endv[2][3], local_res[3];
    const int comp[3] = {0, 1, 2};
    const double kval[3] = {v.v10, v.v9, v.v7};
    const int code[3] = {0, codes.y, codes.z};
    for (int d = 0; d < 3; ++d) {
        double a1 = ul[comp[d]], a2 = ul[6 + comp[d]];
        const double k = kval[d];
        if (code[d] != 0 && k != 0) {
            if (Switched_Off(code[d], rel[comp[d]])) a1 = 0;
            if (Switched_Off(code[d], rel[6 + comp[d]])) a2 = 0;
        }
        double m0, m1;
        const bool consistent = d == 0 ? sets.cons10 : (d == 1 ? sets.cons9 : sets.cons7);
        if (!consistent) {
            // m0 is the mean movement and m1 the part that differs between the ends. For a1 = 0,
            // a2 = 4 and k = 10, m0 = 2 and m1 = 1, so the ends get -10 and -30, whose mean -20 is
            // -k * m0.
            m0 = (a1 + a2) / 2, m1 = (a2 - a1) / 4;
        } else if (d == 0) {
            m0 = (a1 + a2) / 2, m1 = (a2 - a1) / 12;
        } else {
            // Slopes times L, with the same signs as the two planes in Spatial_Beam_Local.
            const double g1 = d == 1 ? L * ul[5] : -L * ul[4],
                         g2 = d == 1 ? L * ul[11] : -L * ul[10];
            m0 = (a1 + a2) / 2 + (g1 - g2) / 12, m1 = (a2 - a1) / 10 - (g1 + g2) / 120;
        }
        // The minus signs make these reactions, directed against the movement.
        endv[0][d] = k * (m1 - m0), endv[1][d] = -k * (m0 + m1);
        local_res[d] = -k * L * m0;
    }
    // The axes in geometry carry the local resultant back to global directions, the reverse of
    // To_Local.
    if (*kind == 4)
        for (int i = 0; i < 3; ++i)
            resultant[i] = geometry[i] * local_res[0] + geometry[3 + i] * local_res[1] +
                           geometry[6 + i] * local_res[2];
    if (!v.spring) {
        std::vector<double> K;
        // rel decides which ends are released, while the product below uses ul, so the forces of
        // kind 14 follow first minus second.
        Spatial_Beam_Local(v, codes, rel, K);
        for (int i = 0; i < 12; ++i) {
            double s = 0;
            for (int j = 0; j < 12; ++j)
                s += K[i + 12 * j] * ul[j];
            fwork[i] = s;
        }
        // The sign changes at the first end only, giving section forces on both sides; the
        // incoming block values are taken off in the same step.
        for (int i = 0; i < 6; ++i)
            block[i] = -(fwork[i] - block[i]), block[6 + i] = fwork[6 + i] - block[6 + i];
        for (int d = 0; d < 3; ++d)
            block[12 + d] = endv[0][d], block[15 + d] = endv[1][d];
    } else {
        const double kt = v.v5, s6 = v.v6, s8 = v.v8;
        // Turns the values of kind 14 to the movement of the second pair relative to the first.
        const double sg = *kind == 14 ? -1.0 : 1.0;
        for (int e = 0; e < 2; ++e) {
            for (int d = 0; d < 3; ++d)
                block[6 * e + d] = sg * endv[e][d];
            block[6 * e + 3] = sg * -kt * ul[6 * e + 3];
            block[6 * e + 4] = sg * -s6 * ul[6 * e + 4];
            block[6 * e + 5] = sg * -s8 * ul[6 * e + 5];
        }
        // The bedding values already stand in the first three places of each end, so the places
        // elastic beams use for them are cleared.
        for (int i = 12; i < 18; ++i)
            block[i] = 0;
    }
}
}
