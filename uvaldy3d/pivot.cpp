/*
 * Checks the diagonal of a system matrix for zero, practically zero and negative pivots, and looks
 * for connected shell parts kept from turning by nothing but supports about the shell normal.
 * PIVOT_CHECK works on the diagonal alone, before the factorisation in mode 0 and after it in mode
 * 1. Fe_Pivot_Check_Rigid_Parts gathers nodes, parts, supports and normals from the data base and
 * passes them to Pivot_Check_Rigid_Parts, which finds the motions in question through Jacobi
 * eigenvalues. The counts live in g_counts; mode 1 clears all of them, so a rigid-part check has
 * to follow it for its count to survive.
 */
#include "pivot.h"

#include "feba05.h"
#include "febahp.h"
#include "ferea.h"
#include "feretx.h"
#include "fevor.h"
#include "hio.h"

#include <units/units.h>
#include <vemolib.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <cmath>

namespace {

Pivot_Counts g_counts;

constexpr double kBound = 1000000047.4974513; // entries above stand for fixed freedoms
constexpr int kLines = 49;                    // entry lines before the cut-off line

// The equation e counts from 1: with ndof = 6, e = 15 gives freedom 14 % 6 + 1 = 3 and, as 14 / 6
// = 2, the third entry of B. An internal node without a coordinate index gets the node number 0.
void Locate(int32_t e, const int32_t* B, const int32_t* A, int32_t ndof, int32_t* dof,
            int32_t* node) {
    if (ndof <= 0 || !B || !A) {
        *dof = 1;
        *node = e;
        return;
    }
    *dof = (e - 1) % ndof + 1;
    const int32_t c = B[(e - 1) / ndof];
    *node = c >= 1 ? A[c - 1] : 0;
}

void Entry_Line(int32_t code, int32_t dof, int32_t node, double value, double tol, int32_t nw,
                int32_t lk) {
    if (nw >= 1)
        units::Write(90, "('#NO',i6,i6,i10,2E12.4,2i8)",
                     {units::val(code), units::val(dof), units::val(node), units::val(value),
                      units::val(tol), units::val(nw), units::val(lk)});
    else
        units::Write(90, "('#NO',i6,i6,i10,2E12.4)",
                     {units::val(code), units::val(dof), units::val(node), units::val(value),
                      units::val(tol)});
}

void Warn(int32_t code) {
    int32_t n = code;
    FEHLE1(&n);
}

} // namespace

extern "C" void PIVOT_CHECK(double* diag, const int32_t* NEQ, const int32_t* nodeB,
                            const int32_t* nodeA, const int32_t* NDOF, const int32_t* mode,
                            double* tol, const int32_t* NW, const int32_t* LK) {
    const int32_t neq = *NEQ, ndof = *NDOF, nw = *NW, lk = *LK;
    // The reset stands before the test of neq, so an empty system leaves zero counts and not those
    // of an earlier check.
    if (*mode == 1) g_counts = Pivot_Counts{};
    if (neq < 1) return;
    double M = 0;
    // Entries above kBound would swamp the scale: a 1e12 written in mode 0 and still present in
    // mode 1 would raise the tolerance there to 1e12 * 1e-10 = 100, and ordinary pivots would look
    // small.
    for (int32_t e = 0; e < neq; ++e)
        if (std::fabs(diag[e]) <= kBound) M = std::max(M, std::fabs(diag[e]));
    int32_t dof, node;
    if (*mode == 0) {
        *tol = M * 1e-16;
        const int32_t code = -3859;
        int32_t count = 0;
        for (int32_t e = 1; e <= neq; ++e) {
            // Exact zeros alone are caught here; tol is returned and shown in the messages. With M
            // = 2e6 it is 2e-10, yet an entry of 1e-12 passes.
            if (diag[e - 1] != 0) continue;
            ++count;
            if (count == 1) {
                if (nw < 1)
                    units::Write(90, "('#NO-3858')", {});
                else
                    units::Write(90, "('#NO-4858',2i8)", {units::val(nw), units::val(lk)});
            }
            // Forty-nine entries are written and the fiftieth zero puts the cut-off line in place
            // of its own; later ones are silent, but the replacement below still applies to them.
            if (count < 50) {
                Locate(e, nodeB, nodeA, ndof, &dof, &node);
                Entry_Line(code, dof, node, 0.0, *tol, nw, lk);
                Warn(code);
            } else if (count == 50) {
                units::Write(90, "('#NO-3861')", {});
            }
            diag[e - 1] = 1e12;
        }
        if (count > 0) units::Write(90, "('#NO-3860')", {});
        return;
    }
    if (*mode != 1 || M <= 0) return;
    *tol = M * 1e-10;
    const double t = *tol;
    const int32_t code = nw < 1 ? -3759 : -4759;
    // Every practically zero pivot is a freedom without stiffness: each is reported (up to the
    // cut-off) and the count closes the report. Negative pivots mean an unstable or wrongly
    // supported system: they are counted and the first is reported.
    int32_t first_negative = 0;
    for (int32_t e = 1; e <= neq; ++e) {
        const double d = diag[e - 1];
        // The two borders fall into different cases: with M = 2e6 and t = 2e-4 a pivot of 1e-4 is
        // small, exactly -2e-4 counts as negative, and exactly 2e-4 passes.
        if (-t < d && d < t) {
            ++g_counts.small;
            if (g_counts.small <= kLines) {
                Locate(e, nodeB, nodeA, ndof, &dof, &node);
                Entry_Line(code, dof, node, d, t, nw, lk);
                Warn(code);
            }
        } else if (d <= -t) {
            if (++g_counts.negative == 1) first_negative = e;
        }
    }
    if (g_counts.small > 1)
        units::Write(90, "('#NO',i6,i10)", {units::val(code - 3), units::val(g_counts.small)});
    if (g_counts.negative > 0) {
        const int32_t ncode = code - 4;
        Locate(first_negative, nodeB, nodeA, ndof, &dof, &node);
        if (nw >= 1)
            units::Write(90, "('#NO',i6,i10,i6,i10,E12.4,2i8)",
                         {units::val(ncode), units::val(g_counts.negative), units::val(dof),
                          units::val(node), units::val(diag[first_negative - 1]), units::val(nw),
                          units::val(lk)});
        else
            units::Write(90, "('#NO',i6,i10,i6,i10,E12.4)",
                         {units::val(ncode), units::val(g_counts.negative), units::val(dof),
                          units::val(node), units::val(diag[first_negative - 1])});
        Warn(ncode);
    }
}

Pivot_Counts Pivot_Check_Counts() {
    return g_counts;
}

namespace {

// Eigenvalues and eigenvectors (columns of V) of the symmetric n x n matrix A (row-major,
// destroyed) by cyclic Jacobi rotations.
void Jacobi(int n, std::vector<double>& A, std::vector<double>& lambda, std::vector<double>& V) {
    // V starts as the identity and takes the same column rotations as A, so column i ends as the
    // unit eigenvector of lambda[i]. The eigenvalues are not sorted.
    V.assign(static_cast<size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        V[i * n + i] = 1;
    auto a = [&](int i, int j) -> double& { return A[static_cast<size_t>(i) * n + j]; };
    for (int sweep = 0; sweep < 60; ++sweep) {
        double off = 0, all = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                all += a(i, j) * a(i, j);
                if (i != j) off += a(i, j) * a(i, j);
            }
        // The limit is relative to the sum of all squares, so it fits any scaling, and a zero
        // matrix leaves at once because 0 <= 0.
        if (off <= 1e-32 * all) break;
        for (int p = 0; p < n; ++p)
            for (int q = p + 1; q < n; ++q) {
                if (a(p, q) == 0) continue;
                const double theta = (a(q, q) - a(p, p)) / (2 * a(p, q));
                // Taking the smaller root for t keeps the angle within 45 degrees. copysign
                // matters at theta = 0: diagonal entries 2 and 2 with 1 beside them give t = 1 and
                // the new diagonal 1 and 3, while a sign of 0 would give no rotation.
                const double t = std::copysign(1.0, theta) /
                                 (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), sn = t * c;
                for (int k = 0; k < n; ++k) {
                    const double akp = a(k, p), akq = a(k, q);
                    a(k, p) = c * akp - sn * akq;
                    a(k, q) = sn * akp + c * akq;
                }
                // The rows are turned after the columns and from their new values; together the
                // two steps form the two-sided product that keeps A symmetric and its eigenvalues
                // unchanged.
                for (int k = 0; k < n; ++k) {
                    const double apk = a(p, k), aqk = a(q, k);
                    a(p, k) = c * apk - sn * aqk;
                    a(q, k) = sn * apk + c * aqk;
                }
                for (int k = 0; k < n; ++k) {
                    const double vkp = V[k * n + p], vkq = V[k * n + q];
                    V[k * n + p] = c * vkp - sn * vkq;
                    V[k * n + q] = sn * vkp + c * vkq;
                }
            }
    }
    lambda.resize(n);
    for (int i = 0; i < n; ++i)
        lambda[i] = a(i, i);
}

// With G built from such sums, z' G z is the sum of the squares of a . z over the rows added, so
// it vanishes exactly for motions that no row resists.
void Add_Outer(double* G, const double* a) {
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            G[6 * i + j] += a[i] * a[j];
}

// Rows of one supported freedom: its share of the six rigid-body motions of the part (three
// translations, three rotations about the centroid, lengths in units of the part's size).
struct Support_Row {
    size_t node;
    int32_t freedom; // 1..6
    double full[6], real[6];
};

// Below this share of the trace of the support matrix a rigid-body motion counts as unheld.
constexpr double kRankTol = 1e-10;

} // namespace

int32_t Pivot_Check_Rigid_Parts(const std::vector<Rigid_Check_Node>& nodes,
                                const std::vector<char>& skip, double tol, int32_t nw,
                                int32_t lk) {
    g_counts.normal_rotation = 0;
    int32_t parts = 0;
    for (const Rigid_Check_Node& n : nodes)
        parts = std::max(parts, n.part);
    std::vector<std::vector<size_t>> members(static_cast<size_t>(parts) + 1);
    for (size_t k = 0; k < nodes.size(); ++k)
        if (nodes[k].part > 0) members[nodes[k].part].push_back(k);
    const int32_t code = nw < 1 ? -3759 : -4759;
    int32_t reported = 0;
    for (int32_t part = 1; part <= parts; ++part) {
        const std::vector<size_t>& m = members[part];
        if (m.empty() || (static_cast<size_t>(part) < skip.size() && skip[part])) continue;
        double c[3] = {};
        for (size_t k : m)
            for (int i = 0; i < 3; ++i)
                c[i] += nodes[k].x[i] / static_cast<double>(m.size());
        double L = 0;
        for (size_t k : m) {
            double r2 = 0;
            for (int i = 0; i < 3; ++i)
                r2 += (nodes[k].x[i] - c[i]) * (nodes[k].x[i] - c[i]);
            L = std::max(L, std::sqrt(r2));
        }
        // Dividing by L brings the lever arms to at most 1, so turns and translations can share
        // one tolerance. A part with a single node has L = 0 and takes 1 to avoid a division by
        // zero.
        if (L <= 0) L = 1;
        double Gf[36] = {}, Gr[36] = {};
        std::vector<Support_Row> rotations; // rotation supports with a share about the normal
        for (size_t k : m) {
            const Rigid_Check_Node& n = nodes[k];
            const double r[3] = {(n.x[0] - c[0]) / L, (n.x[1] - c[1]) / L, (n.x[2] - c[2]) / L};
            const bool plane = n.normal[0] != 0 || n.normal[1] != 0 || n.normal[2] != 0;
            for (int f = 0; f < 6; ++f) {
                if (n.support[f] == 0) continue;
                const int a = f % 3;
                // Column a of axes is node axis a in global directions; f = 4 is freedom 5 and
                // takes column 1. Elastic and fixed supports count alike, since the question is
                // whether a motion is held, not how stiffly.
                const double d[3] = {n.axes[a], n.axes[3 + a], n.axes[6 + a]};
                Support_Row row{k, f + 1, {}, {}};
                if (f < 3) {
                    // A small turn w moves the node by w x r, and the part of that along d is w .
                    // (r x d), so r x d is the row's share of the three turns.
                    const double rxd[3] = {r[1] * d[2] - r[2] * d[1], r[2] * d[0] - r[0] * d[2],
                                           r[0] * d[1] - r[1] * d[0]};
                    for (int i = 0; i < 3; ++i)
                        row.full[i] = row.real[i] = d[i], row.full[3 + i] = row.real[3 + i] = rxd[i];
                } else {
                    const double dn = plane ? d[0] * n.normal[0] + d[1] * n.normal[1] +
                                                  d[2] * n.normal[2]
                                            : 0.0;
                    for (int i = 0; i < 3; ++i) {
                        row.full[3 + i] = d[i];
                        // The normal has to be a unit vector for this to remove exactly the share
                        // about it. A unit rotation axis along the normal has dn = 1 or -1 and
                        // leaves a zero row in real.
                        row.real[3 + i] = d[i] - dn * n.normal[i];
                    }
                    if (std::fabs(dn) > 1e-9) rotations.push_back(row);
                }
                Add_Outer(Gf, row.full);
                Add_Outer(Gr, row.real);
            }
        }
        if (rotations.empty()) continue;
        double trace = 0;
        for (int i = 0; i < 6; ++i)
            trace += Gf[7 * i];
        if (trace <= 0) continue;
        // Motions the real supports leave free ...
        std::vector<double> A(Gr, Gr + 36), lambda, V;
        Jacobi(6, A, lambda, V);
        std::vector<int> free;
        for (int i = 0; i < 6; ++i)
            if (lambda[i] < kRankTol * trace) free.push_back(i);
        if (free.empty()) continue;
        // ... and among them those that all supports hold.
        const int nf = static_cast<int>(free.size());
        // H is Gf restricted to the free motions. Take a flat part whose in-plane supports are
        // both translations and the normal rotation of one node: turning about that node is free
        // in Gr, but all supports together resist it, so it shows up in H with a positive
        // eigenvalue and lands in held.
        std::vector<double> H(static_cast<size_t>(nf) * nf, 0.0), mu, W;
        for (int p = 0; p < nf; ++p)
            for (int q = 0; q < nf; ++q)
                for (int i = 0; i < 6; ++i)
                    for (int j = 0; j < 6; ++j)
                        H[p * nf + q] += V[i * 6 + free[p]] * Gf[6 * i + j] * V[j * 6 + free[q]];
        Jacobi(nf, H, mu, W);
        std::vector<std::array<double, 6>> held;
        for (int p = 0; p < nf; ++p) {
            // A motion that even all supports together leave free does not hang on the normal
            // rotation and is passed over.
            if (mu[p] < kRankTol * trace) continue;
            std::array<double, 6> z{};
            for (int q = 0; q < nf; ++q)
                for (int i = 0; i < 6; ++i)
                    z[i] += V[i * 6 + free[q]] * W[q * nf + p];
            held.push_back(z);
        }
        if (held.empty()) continue;
        // The nodes whose rotation supports hold those motions, each with its strongest freedom.
        std::vector<double> share(rotations.size(), 0.0);
        double most = 0;
        for (size_t i = 0; i < rotations.size(); ++i) {
            for (const auto& z : held) {
                double s = 0;
                for (int j = 0; j < 6; ++j)
                    s += rotations[i].full[j] * z[j];
                // The vectors in held are orthonormal, so this sum of squares does not depend on
                // which basis Jacobi picked among equal eigenvalues.
                share[i] += s * s;
            }
            most = std::max(most, share[i]);
        }
        if (reported == 0 && g_counts.normal_rotation == 0)
            units::Write(90, "('#TX',/,a)",
                         {units::val(std::string_view(
                             "Teilsystem nur durch Lager der Drehung um die Schalennormale gegen "
                             "Verdrehen in seiner Ebene gehalten"))});
        // The rows were collected node by node, so those of one node lie side by side and a run up
        // to j yields at most one message. The count goes on after the cut-off line.
        for (size_t i = 0; i < rotations.size();) {
            const size_t k = rotations[i].node;
            size_t best = i;
            size_t j = i;
            for (; j < rotations.size() && rotations[j].node == k; ++j)
                if (share[j] > share[best]) best = j;
            if (share[best] > 1e-6 * most) {
                ++g_counts.normal_rotation;
                if (++reported <= kLines) {
                    Entry_Line(code, rotations[best].freedom, nodes[k].external, 0.0, tol, nw, lk);
                    Warn(code);
                } else if (reported == kLines + 1) {
                    units::Write(90, "('#NO-3861')", {});
                }
            }
            i = j;
        }
    }
    return g_counts.normal_rotation;
}

int32_t Fe_Pivot_Check_Rigid_Parts(double tol, int32_t nw, int32_t lk) {
    const Fe_General& g = FE_GEN;
    // Cleared before the early return, so a system of another kind does not show an old count.
    g_counts.normal_rotation = 0;
    if (g.ndof != 6 || g.neq < g.ndof) return 0;
    // Internal nodes: one per coordinate node, each with NDOF equations.
    const int32_t ndof = g.ndof, nknot = g.neq / ndof, ndim = std::max(1, std::min(g.ndim, 3));
    int32_t unit = 10, zero = 0, tag = 0;
    auto read = [&](int32_t rec, std::vector<double>& v, int32_t n) {
        v.assign(static_cast<size_t>(std::max(1, n)), 0.0);
        HIO_SEEK(&unit, &rec);
        HIO_READ_REALS(&unit, &rec, &zero, v.data(), &n, &tag);
    };
    std::vector<double> xyz, support, bedding;
    read(FE_DBREC.koor, xyz, ndim * g.nkoor);
    read(FE_DBREC.lager, support, g.neq);
    read(FE_DBREC.cw, bedding, g.nknot);
    std::vector<Rigid_Check_Node> nodes(static_cast<size_t>(nknot));
    for (int32_t k = 0; k < nknot; ++k) {
        Rigid_Check_Node& n = nodes[k];
        const int32_t c = FE_I[g.knot + k];
        if (c >= 1 && c <= g.nkoor) {
            n.external = FE_I[g.iexk + c - 1];
            for (int32_t i = 0; i < ndim; ++i)
                n.x[i] = xyz[static_cast<size_t>(ndim) * (c - 1) + i];
            const auto s = FE_DB.efg_index.find(n.external);
            if (s != FE_DB.efg_index.end())
                std::copy_n(&FE_R[g.iefg + s->second * g.nefg + 1], 9, n.axes);
        }
        for (int32_t f = 0; f < 6; ++f) {
            // A freedom the element type switches off is fixed at every node, or held by the
            // small stiffness that stands for no real support.
            if (g.K[f + 1] < 1)
                n.support[f] = g.F[f + 1] < 1 ? -1.0 : 0.0;
            else
                n.support[f] = support[static_cast<size_t>(k) * ndof + f];
        }
    }
    // Parts and plane normals from the elements.
    std::vector<int32_t> root(static_cast<size_t>(nknot));
    for (int32_t k = 0; k < nknot; ++k)
        root[k] = k;
    // Finds the representative of a set and, at each step, lets the visited node point to its
    // grandparent, so long chains shrink as they are used.
    auto find = [&](int32_t k) {
        while (root[k] != k)
            k = root[k] = root[root[k]];
        return k;
    };
    std::vector<char> state(static_cast<size_t>(nknot), 0); // 0 none, 1 one plane, 2 other
    std::vector<char> held(static_cast<size_t>(nknot), 0);  // springs to the ground
    std::vector<int32_t> en;
    for (int32_t e = 1; e <= FE_DB.nelem; ++e) {
        int32_t m1 = -1;
        FEREA(&m1, &m1, &e);
        const Fe_Record_Pointers& p = FE_RECPTR;
        const int32_t kind = FE_I[p.ind0], nf = FE_I[p.ind0 + 3];
        en.clear();
        for (int32_t i = 0; i < nf && i < 128; ++i) {
            const int32_t eq = FE_I[p.lm + i];
            if (eq < 1 || eq > nknot * ndof) continue;
            const int32_t k = (eq - 1) / ndof;
            // With ndof = 6 the equations 7 to 12 all give k = 1. Listing a node once matters
            // twice: for the joining of parts and for the test below that takes a one-node element
            // as a spring to the ground.
            if (std::find(en.begin(), en.end(), k) == en.end()) en.push_back(k);
        }
        if (en.empty()) continue;
        for (size_t i = 1; i < en.size(); ++i)
            root[find(en[i])] = find(en[0]);
        double nv[3] = {};
        // Kinds 2 to 4 supply a normal, read from the third row of the element axes. A row of zero
        // length leaves nv at 0, and the element then counts as one without a plane.
        if (kind >= 2 && kind <= 4) {
            const double* a = &FE_R[p.axes + 6];
            const double len = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
            if (len > 0)
                for (int i = 0; i < 3; ++i)
                    nv[i] = a[i] / len;
        }
        const bool surface = nv[0] != 0 || nv[1] != 0 || nv[2] != 0;
        if (kind == 1 && en.size() == 1) held[en[0]] = 1;
        for (int32_t k : en) {
            Rigid_Check_Node& n = nodes[k];
            if (!surface) {
                state[k] = 2;
            } else if (state[k] == 0) {
                state[k] = 1;
                std::copy_n(nv, 3, n.normal);
            } else if (state[k] == 1) {
                // Facets of a curved shell with almost one normal count as one plane.
                const double cx = n.normal[1] * nv[2] - n.normal[2] * nv[1],
                             cy = n.normal[2] * nv[0] - n.normal[0] * nv[2],
                             cz = n.normal[0] * nv[1] - n.normal[1] * nv[0];
                // A squared sine above 1e-6 means an angle above about 0.06 degrees. Opposite
                // normals give 0 and count as one plane. The comparison is with the first normal
                // stored at the node, not with the last one seen.
                if (cx * cx + cy * cy + cz * cz > 1e-6) state[k] = 2;
            }
        }
    }
    std::vector<int32_t> number(static_cast<size_t>(nknot), 0);
    // Slot 0 pads skip so that a part number indexes it directly; one push_back for each new part
    // keeps the two in step.
    std::vector<char> skip(1, 0);
    int32_t parts = 0;
    for (int32_t k = 0; k < nknot; ++k) {
        if (state[k] == 0) continue;
        const int32_t r = find(k);
        if (number[r] == 0) {
            number[r] = ++parts;
            skip.push_back(0);
        }
        Rigid_Check_Node& n = nodes[k];
        n.part = number[r];
        if (state[k] != 1) std::fill(n.normal, n.normal + 3, 0.0);
        if (held[k] || bedding[k] != 0) skip[n.part] = 1;
    }
    return Pivot_Check_Rigid_Parts(nodes, skip, tol, nw, lk);
}
