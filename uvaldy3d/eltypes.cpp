// Element type and shape tables, integration rules generated from their point sets and function
// spaces, the Jacobian, the plate field matrices and the local-to-global transformation.
#include "eltypes.h"

#include <cstddef>
#include <cmath>
#include <utility>
#include <vector>

#include "matkern.h"

using ext = long double;

extern "C" {

// Row type - 1 describes one element type. This file reads entry 0, the corner count, and entry 2,
// which B_Matrix_Rows uses to choose quadratic (2) or cubic (1) edge deflection. The numbers from
// entry 3 on lie in the rule range of Rules(), and the rules they match have as many geometry
// functions as the row has corners.
const int ELEMENT_TYPES[10][11] = {
    {3, 2, 2, 15, 5, 4, 21, 4, 4, 15, 15},   {4, 2, 2, 6, 7, 7, 22, 7, 7, 6, 6},
    {3, 2, 1, 19, 17, 21, 23, 25, 4, 19, 3}, {4, 2, 1, 20, 18, 22, 24, 26, 7, 20, 6},
    {3, 2, 1, 28, 17, 21, 23, 25, 4, 28, 3}, {4, 2, 1, 27, 18, 22, 24, 26, 7, 27, 6},
    {3, 2, 1, 19, 17, 21, 23, 25, 4, 19, 3}, {4, 2, 1, 20, 18, 22, 24, 26, 7, 20, 6},
    {3, 2, 1, 36, 34, 21, 23, 25, 4, 19, 3}, {4, 2, 1, 37, 35, 22, 24, 26, 7, 20, 6},
};

// The third to fifth entries match rules whose geometry uses as many nodes as the first entry, and
// the last matches a line rule over as many nodes as the second entry. Row 3, for example, has 9,
// 11 and 10 on six nodes and line rule 2 on three.
const int ELEMENT_SHAPES[8][6] = {
    {3, 2, 3, 5, 4, 1},   {4, 2, 6, 7, 7, 1},   {6, 3, 9, 11, 10, 2}, {8, 3, 12, 14, 13, 2},
    {3, 2, 36, 34, 4, 1}, {4, 2, 37, 35, 7, 1}, {3, 2, 19, 17, 4, 1}, {4, 2, 20, 18, 7, 1},
};

const int SHELL_KINDS[5][2] = {{1, 1}, {2, 2}, {1, 3}, {2, 4}, {2, 6}};
}

namespace {

// The number in each name is the count of functions. The enumerators index the table in
// Space_Size, so a new space must be inserted at the same position in both.
enum Space { LINE2, LINE3, TRI3, TRI6, TRI9, QUAD4, QUAD8, QUAD12 };

int Space_Size(Space s) {
    static const int n[] = {2, 3, 3, 6, 9, 4, 8, 12};
    return n[s];
}
bool Is_Line(Space s) {
    return s == LINE2 || s == LINE3;
}
bool Is_Triangle(Space s) {
    return s == TRI3 || s == TRI6 || s == TRI9;
}

// Natural coordinates. Triangles run from 0 to 1, quadrilaterals and lines from -1 to 1, and Eval
// ignores eta on a line.
struct Pt {
    double xi, eta;
};

// Function values N and natural derivatives dN (pairs, or one per function on the line).
void Eval(Space s, double x, double y, double* N, double* dN) {
    switch (s) {
    case LINE2:
        N[0] = 0.5 * (1 - x), N[1] = 0.5 * (1 + x);
        dN[0] = -0.5, dN[1] = 0.5;
        return;
    // The order is start, middle, end, so x = 1 gives (0, 0, 1).
    case LINE3:
        N[0] = 0.5 * x * (x - 1), N[1] = 1 - x * x, N[2] = 0.5 * x * (x + 1);
        dN[0] = x - 0.5, dN[1] = -2 * x, dN[2] = x + 0.5;
        return;
    case TRI3:
        N[0] = 1 - x - y, N[1] = x, N[2] = y;
        dN[0] = -1, dN[1] = -1, dN[2] = 1, dN[3] = 0, dN[4] = 0, dN[5] = 1;
        return;
    case TRI6:
    case TRI9: {
        const double L[3] = {1 - x - y, x, y};
        // derivatives of the area coordinates with respect to (xi, eta)
        const double dL[3][2] = {{-1, -1}, {1, 0}, {0, 1}};
        // Stores function f with its derivative pair, so the cases below need only a value and two
        // slopes.
        auto set = [&](int f, double v, double dx, double dy) {
            N[f] = v;
            dN[2 * f] = dx;
            dN[2 * f + 1] = dy;
        };
        if (s == TRI6) {
            for (int k = 0; k < 3; ++k) {
                // Function 2k belongs to corner k and 2k + 1 to the middle of the edge from k to k
                // + 1, the same order as Nodes(TRI6). The slopes follow from the chain rule over
                // the area coordinates.
                const int i = k, j = (k + 1) % 3;
                const double Li = L[i], Lj = L[j];
                set(2 * k, Li * (2 * Li - 1), (4 * Li - 1) * dL[i][0], (4 * Li - 1) * dL[i][1]);
                set(2 * k + 1, 4 * Li * Lj, 4 * (dL[i][0] * Lj + Li * dL[j][0]),
                    4 * (dL[i][1] * Lj + Li * dL[j][1]));
            }
            return;
        }
        // cubic corner and edge third-point functions with the interior bubble shared out
        const double b = 27 * L[0] * L[1] * L[2];
        double db[2];
        for (int c = 0; c < 2; ++c)
            db[c] = 27 * (dL[0][c] * L[1] * L[2] + L[0] * dL[1][c] * L[2] + L[0] * L[1] * dL[2][c]);
        for (int k = 0; k < 3; ++k) {
            const int i = k, j = (k + 1) % 3;
            const double Li = L[i];
            // Cubic that is one at the corner and zero where Li is 0, 1/3 or 2/3; dc on the next
            // line is its derivative with respect to Li.
            const double vc = 0.5 * Li * (3 * Li - 1) * (3 * Li - 2);
            const double dc = 0.5 * (27 * Li * Li - 18 * Li + 2);
            set(3 * k, vc - b / 6, dc * dL[i][0] - db[0] / 6, dc * dL[i][1] - db[1] / 6);
            // Function of the third-point nearer to corner p. There Lp = 2/3 and Lq = 1/3, so 4.5
            // * 2/9 * (2 - 1) = 1, while at the other third-point 3 Lp - 1 vanishes.
            auto edge = [&](int f, int p, int q) { // (9/2) Lp Lq (3 Lp - 1)
                const double Lp = L[p], Lq = L[q];
                const double v = 4.5 * Lp * Lq * (3 * Lp - 1);
                const double dp = 4.5 * Lq * (6 * Lp - 1), dq = 4.5 * Lp * (3 * Lp - 1);
                set(f, v + b / 4, dp * dL[p][0] + dq * dL[q][0] + db[0] / 4,
                    dp * dL[p][1] + dq * dL[q][1] + db[1] / 4);
            };
            // Walking the edge from i to j, the point near i comes first and the one near j
            // second, as Nodes(TRI9) lists them.
            edge(3 * k + 1, i, j);
            edge(3 * k + 2, j, i);
        }
        return;
    }
    case QUAD4: {
        // Signs of the corners, counterclockwise from (-1, -1). The two quadrilateral cases below
        // use the same order.
        const double cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
            N[k] = 0.25 * (1 + cx[k] * x) * (1 + cy[k] * y);
            dN[2 * k] = 0.25 * cx[k] * (1 + cy[k] * y);
            dN[2 * k + 1] = 0.25 * cy[k] * (1 + cx[k] * x);
        }
        return;
    }
    case QUAD8: {
        const double cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
            const double a = cx[k], c = cy[k];
            const int f = 2 * k;
            // The last factor is 1 at the function's own corner, giving 0.25 * 2 * 2 * 1 = 1, and
            // 0 at the middles of the two edges that meet there.
            N[f] = 0.25 * (1 + a * x) * (1 + c * y) * (a * x + c * y - 1);
            dN[2 * f] = 0.25 * a * (1 + c * y) * (2 * a * x + c * y);
            dN[2 * f + 1] = 0.25 * c * (1 + a * x) * (a * x + 2 * c * y);
            // middle of edge k, between corner k and corner k+1
            const int g = f + 1;
            // The edge middle has one zero coordinate: edge 0 gives (0, -1), edge 1 gives (1, 0).
            // The halves of these signs are exact, so comparing mx with zero reliably tells the
            // edges along xi from those along eta.
            const double mx = 0.5 * (cx[k] + cx[(k + 1) % 4]), my = 0.5 * (cy[k] + cy[(k + 1) % 4]);
            if (mx == 0) {
                N[g] = 0.5 * (1 - x * x) * (1 + my * y);
                dN[2 * g] = -x * (1 + my * y);
                dN[2 * g + 1] = 0.5 * my * (1 - x * x);
            } else {
                N[g] = 0.5 * (1 + mx * x) * (1 - y * y);
                dN[2 * g] = 0.5 * mx * (1 - y * y);
                dN[2 * g + 1] = -y * (1 + mx * x);
            }
        }
        return;
    }
    case QUAD12: {
        const double cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) {
            const double a = cx[k], c = cy[k];
            const int f = 3 * k;
            // At a corner r is 9 * 2 - 10 = 8, which with the factors 2 * 2 / 32 makes the
            // function one. At a third-point such as (1/3, -1) it is 9 * (1/9 + 1) - 10 = 0.
            const double r = 9 * (x * x + y * y) - 10;
            N[f] = (1.0 / 32) * (1 + a * x) * (1 + c * y) * r;
            dN[2 * f] = (1.0 / 32) * (a * (1 + c * y) * r + (1 + a * x) * (1 + c * y) * 18 * x);
            dN[2 * f + 1] = (1.0 / 32) * (c * (1 + a * x) * r + (1 + a * x) * (1 + c * y) * 18 * y);
            const double ax = cx[(k + 1) % 4], ay = cy[(k + 1) % 4];
            for (int m = 0; m < 2; ++m) {
                const int g = f + 1 + m;
                const double t =
                    m == 0 ? 1.0 / 3 : 2.0 / 3; // third-point near corner k, then near k+1
                // Interpolates along the edge from corner k to the next one. On edge 0 the two
                // points lie at xi = -1/3 and 1/3; on edge 2, which runs backwards, at 1/3 and
                // -1/3.
                const double px = a + (ax - a) * t, py = c + (ay - c) * t;
                if (a != ax) { // edge along xi at eta = py
                    // At its own point 9 px x is 1, so the value is 9/32 * 8/9 * 2 * 2 = 1. At the
                    // other third-point of the edge 9 px x is -1 and the factor vanishes.
                    N[g] = (9.0 / 32) * (1 - x * x) * (1 + 9 * px * x) * (1 + py * y);
                    dN[2 * g] = (9.0 / 32) * (-2 * x * (1 + 9 * px * x) + (1 - x * x) * 9 * px) *
                                (1 + py * y);
                    dN[2 * g + 1] = (9.0 / 32) * (1 - x * x) * (1 + 9 * px * x) * py;
                } else {
                    // Same function with the roles of xi and eta exchanged, for edges that run
                    // along eta.
                    N[g] = (9.0 / 32) * (1 - y * y) * (1 + 9 * py * y) * (1 + px * x);
                    dN[2 * g + 1] = (9.0 / 32) *
                                    (-2 * y * (1 + 9 * py * y) + (1 - y * y) * 9 * py) *
                                    (1 + px * x);
                    dN[2 * g] = (9.0 / 32) * (1 - y * y) * (1 + 9 * py * y) * px;
                }
            }
        }
        return;
    }
    }
}

// Node q here is the point where function q of Eval is one, and Combined relies on that order for
// its weights. Lines and QUAD12 have no list: they would give an empty point set, and Combined
// would return zeros for them.
std::vector<Pt> Nodes(Space s) {
    switch (s) {
    case TRI3:
        return {{0, 0}, {1, 0}, {0, 1}};
    case TRI6:
        return {{0, 0}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {0, 0.5}};
    case TRI9:
        return {{0, 0}, {1.0 / 3, 0}, {2.0 / 3, 0}, {1, 0}, {2.0 / 3, 1.0 / 3}, {1.0 / 3, 2.0 / 3},
                {0, 1}, {0, 2.0 / 3}, {0, 1.0 / 3}};
    case QUAD4:
        return {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    case QUAD8:
        return {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    default:
        return {};
    }
}

// w stays empty for sets that only say where to evaluate. Such a rule gets weight index 0 and a
// null weight pointer, and cannot be used to integrate.
struct PointSet {
    std::vector<Pt> p;
    std::vector<double> w;
};

// Any n other than 2 gives the three-point rule. The weights add up to 2, the length of the
// reference line.
PointSet Gauss_Line(int n) {
    if (n == 2) {
        const double a = 1 / std::sqrt(3.0);
        return {{{-a, 0}, {a, 0}}, {1, 1}};
    }
    const double a = std::sqrt(0.6);
    return {{{-a, 0}, {0, 0}, {a, 0}}, {5.0 / 9, 8.0 / 9, 5.0 / 9}};
}
// The flag chooses between an integration rule with weight 0.5, the area of the reference
// triangle, and a bare evaluation point at the centroid.
PointSet Tri_Centroid(bool w) {
    return {{{1.0 / 3, 1.0 / 3}}, w ? std::vector<double>{0.5} : std::vector<double>{}};
}
// The weights add up to 1/2, so the area of the reference triangle is already contained in them
// and only the determinant has to be multiplied in.
PointSet Tri_Three() {
    const double a = 1.0 / 6, b = 2.0 / 3; // area coordinates (2/3, 1/6, 1/6) and rotations
    return {{{a, a}, {b, a}, {a, b}}, {1.0 / 6, 1.0 / 6, 1.0 / 6}};
}
// Two groups of three points plus the centroid. The weights give 3 * (wa + wb) + 9/80 = 0.3875 +
// 0.1125 = 0.5, again the reference area.
PointSet Tri_Seven() {
    const double s = std::sqrt(15.0);
    const double a = (6 - s) / 21, b = (6 + s) / 21, wa = (155 - s) / 2400, wb = (155 + s) / 2400;
    // The first area coordinate follows from the other two, which are xi and eta in Eval; it is
    // passed only so that the list reads as full triples.
    auto xy = [](double L1, double L2, double L3) {
        (void)L1;
        return Pt{L2, L3};
    };
    return {{xy(1 - 2 * a, a, a), xy(a, 1 - 2 * a, a), xy(a, a, 1 - 2 * a), xy(b, b, 1 - 2 * b),
             xy(1 - 2 * b, b, b), xy(b, 1 - 2 * b, b), xy(1.0 / 3, 1.0 / 3, 1.0 / 3)},
            {wa, wa, wa, wb, wb, wb, 9.0 / 80}};
}
// xi runs fastest, so the third point is the upper left one. This differs from the
// counterclockwise corner order, and point p must not be taken for corner p.
PointSet Quad_Two() {
    const double a = 1 / std::sqrt(3.0);
    return {{{-a, -a}, {a, -a}, {-a, a}, {a, a}}, {1, 1, 1, 1}};
}
// Product of the three-point line rule with itself, xi fastest; the weights add up to 4.
PointSet Quad_Three() {
    const double g[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    PointSet s;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            s.p.push_back({g[i], g[j]}), s.w.push_back(w[i] * w[j]);
    return s;
}
PointSet Node_Set(Space s) {
    return {Nodes(s), {}};
}

// Content of a rule's second block: derivatives of the first function space, values of another
// space, or derivatives of another space.
enum Second { DERIV, VALUES_OF, DERIV_OF };

// The info records hold pointers into v. They stay valid only while v does not grow, and a copy of
// the table would still point into the original.
struct Table {
    std::vector<double> v; // rule values; entry k (1-based) at v[k - 1]
    // Per rule: the number of points, then the 1-based start in v of the weights (0 for none),
    // function values, second block and geometry derivatives.
    int rules[38][5] = {};
    RuleInfo info[38] = {};
    int nsec_deriv[38] = {};
};

// Rounds to float precision but keeps the type double: 1/3 becomes about 0.33333334.
double Single(double x) {
    return static_cast<double>(static_cast<float>(x));
}

struct Builder {
    Table& t;
    // Appends a block, or reuses an equal block already stored (rules share many blocks).
    int Append(const std::vector<double>& block, bool single) {
        // Rounding happens before the search, so blocks are compared in the form in which they are
        // stored. A match needs equal length and equal values throughout.
        std::vector<double> b(block);
        if (single)
            for (double& x : b)
                x = Single(x);
        for (const auto& [index, stored] : blocks)
            if (stored == b) return index;
        // Indices start at 1, which leaves 0 free to mean that a rule has no weights. An index
        // survives reallocation of v, while a pointer taken here would not.
        const int index = static_cast<int>(t.v.size()) + 1;
        t.v.insert(t.v.end(), b.begin(), b.end());
        blocks.push_back({index, b});
        return index;
    }
    // A copy of every stored block with its start index; it serves only the search in Append.
    std::vector<std::pair<int, std::vector<double>>> blocks;
    // Layout is point after point with all functions of the space in each, so point p begins at n
    // * p.
    static std::vector<double> Values(Space s, const std::vector<Pt>& pts) {
        std::vector<double> out;
        const int n = Space_Size(s);
        std::vector<double> N(n), dN(2 * n);
        for (const Pt& p : pts) {
            Eval(s, p.xi, p.eta, N.data(), dN.data());
            out.insert(out.end(), N.begin(), N.end());
        }
        return out;
    }
    static std::vector<double> Derivs(Space s, const std::vector<Pt>& pts) {
        std::vector<double> out;
        // On a line Eval writes one derivative per function, on areas a pair; d keeps the block to
        // the part that was actually written.
        const int n = Space_Size(s), d = Is_Line(s) ? 1 : 2;
        std::vector<double> N(n), dN(2 * n);
        for (const Pt& p : pts) {
            Eval(s, p.xi, p.eta, N.data(), dN.data());
            out.insert(out.end(), dN.begin(), dN.begin() + d * n);
        }
        return out;
    }
    // Values or derivatives of space s at combinations of its nodes: row p of C weights the nodes.
    static std::vector<double> Combined(Space s, const std::vector<std::vector<double>>& C,
                                        bool deriv) {
        const std::vector<Pt> nodes = Nodes(s);
        const int n = Space_Size(s);
        std::vector<double> out;
        std::vector<double> N(n), dN(2 * n);
        for (const auto& row : C) {
            // Each row of C yields one output point: the weighted sum of what Eval gives at the
            // nodes. A row that sums to one reproduces a constant field.
            std::vector<double> acc(deriv ? 2 * n : n, 0.0);
            for (std::size_t q = 0; q < nodes.size(); ++q) {
                if (row[q] == 0) continue;
                Eval(s, nodes[q].xi, nodes[q].eta, N.data(), dN.data());
                for (std::size_t k = 0; k < acc.size(); ++k)
                    acc[k] += row[q] * (deriv ? dN[k] : N[k]);
            }
            out.insert(out.end(), acc.begin(), acc.end());
        }
        return out;
    }
    void Rule(int r, const PointSet& ps, Space fs, Second sk, Space ss, Space gs,
              const std::vector<Pt>* dpts = nullptr, const std::vector<double>* vblock = nullptr,
              const std::vector<double>* sblock = nullptr) {
        // The geometry space decides the precision: rules on triangles store all blocks except the
        // weights rounded to float.
        const bool single = Is_Triangle(gs);
        int* rec = t.rules[r - 1];
        rec[0] = static_cast<int>(ps.p.size());
        rec[1] = ps.w.empty() ? 0 : Append(ps.w, false);
        // Separate derivative points move the derivative blocks, geometry included, while function
        // values stay at the rule's points. There must be as many of them as points in ps, because
        // rec[0] counts ps alone.
        const std::vector<Pt>& dp = dpts ? *dpts : ps.p;
        rec[2] = Append(vblock ? *vblock : Values(fs, ps.p), single);
        // A ready-made second block replaces only the numbers; sk still decides how the block is
        // described in the info record below.
        if (sblock)
            rec[3] = Append(*sblock, single);
        else if (sk == DERIV)
            rec[3] = Append(Derivs(fs, dp), single);
        else if (sk == VALUES_OF)
            rec[3] = Append(Values(ss, ps.p), single);
        else
            rec[3] = Append(Derivs(ss, dp), single);
        // Always at the derivative points, so the Jacobian matches the place where the second
        // block's derivatives were taken.
        rec[4] = Append(Derivs(gs, dp), single);
        RuleInfo& in = t.info[r - 1];
        in.points = rec[0];
        in.nfun = Space_Size(fs);
        in.nsecond = sk == DERIV ? Space_Size(fs) : Space_Size(ss);
        in.second_is_derivative = sk != VALUES_OF;
        in.ngeo = Space_Size(gs);
    }
    // Shares all blocks of a rule that must already be built. The pointers are filled in for both
    // rules at the end of Rules().
    void Same(int r, int as) {
        for (int k = 0; k < 5; ++k)
            t.rules[r - 1][k] = t.rules[as - 1][k];
        t.info[r - 1] = t.info[as - 1];
    }
};

std::vector<std::vector<double>> Rotated_Rows(const std::vector<double>& first, int rows,
                                              int shift) {
    std::vector<std::vector<double>> C;
    const int n = static_cast<int>(first.size());
    // Row p is the first row moved on by p * shift places, cyclically. With eight entries and
    // shift 2, the weight of corner 0 moves to node 2, the next corner, and those of its
    // neighbouring edge middles move along.
    for (int p = 0; p < rows; ++p) {
        std::vector<double> row(n);
        for (int f = 0; f < n; ++f)
            row[(f + p * shift) % n] = first[f];
        C.push_back(row);
    }
    return C;
}

const Table& Rules() {
    // Built once, on the first call, and constant afterwards. The language makes concurrent first
    // callers wait until the table is complete.
    static const Table table = [] {
        Table t;
        Builder b{t, {}};
        const PointSet tc = Node_Set(TRI3), qc = Node_Set(QUAD4);
        b.Rule(1, Gauss_Line(2), LINE2, DERIV, LINE2, LINE2);
        b.Rule(2, Gauss_Line(3), LINE3, DERIV, LINE3, LINE3);
        b.Rule(3, tc, TRI3, DERIV, TRI3, TRI3);
        b.Rule(4, Tri_Three(), TRI3, DERIV, TRI3, TRI3);
        b.Rule(5, Tri_Centroid(true), TRI3, DERIV, TRI3, TRI3);
        b.Rule(6, qc, QUAD4, DERIV, QUAD4, QUAD4);
        b.Rule(7, Quad_Two(), QUAD4, DERIV, QUAD4, QUAD4);
        b.Same(8, 7);
        b.Rule(9, Node_Set(TRI6), TRI6, DERIV, TRI6, TRI6);
        b.Rule(10, Tri_Seven(), TRI6, DERIV, TRI6, TRI6);
        b.Rule(11, Tri_Three(), TRI6, DERIV, TRI6, TRI6);
        b.Rule(12, Node_Set(QUAD8), QUAD8, DERIV, QUAD8, QUAD8);
        b.Rule(13, Quad_Three(), QUAD8, DERIV, QUAD8, QUAD8);
        b.Rule(14, Quad_Two(), QUAD8, DERIV, QUAD8, QUAD8);
        b.Rule(15, Tri_Centroid(false), TRI3, DERIV, TRI3, TRI3);
        b.Same(16, 6);
        // From here on the functions may be of higher order than the geometry, which uses the
        // corners alone: rule 17 has six functions but needs just three coordinate pairs.
        b.Rule(17, Tri_Seven(), TRI6, DERIV, TRI6, TRI3);
        b.Rule(18, Quad_Two(), QUAD8, DERIV, QUAD8, QUAD4);
        b.Rule(19, tc, TRI6, DERIV, TRI6, TRI3);
        b.Rule(20, qc, QUAD8, DERIV, QUAD8, QUAD4);
        // Rules 21 to 24 pair the values of a higher-order space with the values of the corner
        // functions at the same points.
        b.Rule(21, Tri_Seven(), TRI6, VALUES_OF, TRI3, TRI3);
        b.Rule(22, Quad_Two(), QUAD8, VALUES_OF, QUAD4, QUAD4);
        b.Rule(23, Tri_Seven(), TRI9, VALUES_OF, TRI3, TRI3);
        b.Rule(24, Quad_Three(), QUAD12, VALUES_OF, QUAD4, QUAD4);
        // Rules 25 and 26 turn this round: corner function values come first, with derivatives of
        // the quadratic space as second block.
        b.Rule(25, Tri_Seven(), TRI3, DERIV_OF, TRI6, TRI3);
        b.Rule(26, Quad_Two(), QUAD4, DERIV_OF, QUAD8, QUAD4);
        { // corners of quadrilateral 8 as combinations of the node values along the two edges
            const double third = 1.0 / 3, two = 2.0 / 3;
            // The row weights give 1/3 + 2 * 2/3 - 2 * 1/3 = 1, so a constant field keeps its
            // value at the corner.
            const auto C = Rotated_Rows({third, two, -third, 0, 0, 0, -third, two}, 4, 2);
            const std::vector<double> vals = Builder::Combined(QUAD8, C, false),
                                      ders = Builder::Combined(QUAD8, C, true);
            // Both blocks are replaced, while the geometry derivatives are still taken at the
            // corners themselves.
            b.Rule(27, qc, QUAD8, DERIV, QUAD8, QUAD4, nullptr, &vals, &ders);
        }
        {
            // The six weights are 4 + 5 - 2 - 1 - 2 + 5 = 9 ninths, so constants are kept. Unlike
            // rule 27, only the values are combined; the derivatives remain those at the corner.
            const auto C =
                Rotated_Rows({4.0 / 9, 5.0 / 9, -2.0 / 9, -1.0 / 9, -2.0 / 9, 5.0 / 9}, 3, 2);
            const std::vector<double> vals = Builder::Combined(TRI6, C, false);
            b.Rule(28, tc, TRI6, DERIV, TRI6, TRI3, nullptr, &vals);
        }
        b.Rule(29, Node_Set(TRI6), TRI6, DERIV, TRI6, TRI3);
        b.Rule(30, Node_Set(QUAD8), QUAD8, DERIV, QUAD8, QUAD4);
        // One centre point per corner: rules 31 and 32 keep the function values at the corners but
        // use the derivatives at the middle of the element for all four.
        const std::vector<Pt> centre(4, Pt{0, 0});
        b.Rule(31, qc, QUAD8, DERIV, QUAD8, QUAD4, &centre);
        b.Rule(32, qc, QUAD4, DERIV, QUAD4, QUAD4, &centre);
        b.Rule(33, Quad_Three(), QUAD8, DERIV, QUAD8, QUAD4);
        b.Rule(34, Tri_Seven(), TRI9, DERIV, TRI9, TRI3);
        b.Rule(35, Quad_Three(), QUAD12, DERIV, QUAD12, QUAD4);
        b.Rule(36, tc, TRI9, DERIV, TRI9, TRI3);
        b.Rule(37, qc, QUAD12, DERIV, QUAD12, QUAD4);
        {
            // In sixteenths the weights are -2 + 17 - 7 - 1 - 1 - 7 + 17 = 16, so this combination
            // keeps constants as well. Shift 3 leads from one corner to the next among the nine
            // nodes.
            const auto C = Rotated_Rows(
                {-1.0 / 8, 17.0 / 16, -7.0 / 16, 0, -1.0 / 16, -1.0 / 16, 0, -7.0 / 16, 17.0 / 16},
                3, 3);
            const std::vector<double> vals = Builder::Combined(TRI9, C, false),
                                      ders = Builder::Combined(TRI9, C, true);
            b.Rule(38, tc, TRI9, DERIV, TRI9, TRI3, nullptr, &vals, &ders);
        }
        // Indices become pointers only now, after the last Append; growing v earlier would have
        // left them dangling. Rules made by Same are covered too.
        for (int r = 0; r < 38; ++r) {
            RuleInfo& in = t.info[r];
            const int* rec = t.rules[r];
            in.w = rec[1] ? t.v.data() + rec[1] - 1 : nullptr;
            in.val = t.v.data() + rec[2] - 1;
            in.sec = t.v.data() + rec[3] - 1;
            in.geo = t.v.data() + rec[4] - 1;
        }
        // Elision or a move keeps the buffer of v in place, so the pointers just set remain valid
        // in the static table.
        return t;
    }();
    return table;
}

} // namespace

// For a number outside 1 to 38 the answer is false and info is left untouched.
bool Rule_Info(int rule, RuleInfo* info) {
    if (rule < 1 || rule > 38) return false;
    *info = Rules().info[rule - 1];
    return true;
}

// Row count of the matrix from BUILD_B_MATRIX, 0 where the pair does not exist. Per corner it
// counts the values at the corner and on the edge that starts there. For dofkind 2, type 2 has 2 *
// 4 = 8 rows (corner and middle) and type 4 has 3 * 4 = 12 (corner and two third-points).
int B_Matrix_Rows(int type, int dofkind) {
    if (type < 1 || type > 10) return 0;
    const int nc = ELEMENT_TYPES[type - 1][0], kind = ELEMENT_TYPES[type - 1][2];
    switch (dofkind) {
    case 1:
        return kind == 1 ? 4 * nc : 0;
    case 11:
        return kind == 1 ? 6 * nc : 0;
    case 2:
        return kind == 2 ? 2 * nc : 3 * nc;
    case 3:
        return kind == 2 ? 2 * nc : 0;
    default:
        return 0;
    }
}

extern "C" {

// Answers the five-entry record, or null outside 1 to 38. Its start indices are 1-based: entry k
// is found at RULE_VALUES_BASE()[k - 1].
const int* INTEGRATION_RULE(const int* rule) {
    if (*rule < 1 || *rule > 38) return nullptr;
    return Rules().rules[*rule - 1];
}
const double* RULE_VALUES_BASE(void) {
    return Rules().v.data();
}
int RULE_VALUES_COUNT(void) {
    return static_cast<int>(Rules().v.size());
}

void JACOBI_MATRIX(const double* X, const int* dim, const int* nnodes, const int* nfun,
                   const double* Dgeo, const double* Dfun, int* status, double* Dx, double* detJ) {
    // X and the derivative arrays are packed with d entries per node or function, so the dimension
    // also sets their stride.
    const int d = *dim;
    if (d < 1 || d > 3) {
        *status = 1;
        return;
    }
    double J[3][3]; // J[j][i] = d x_i / d xi_j
    for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i) {
            // The sum runs in extended precision because large coordinates may cancel down to a
            // small element size.
            ext s = 0;
            for (int a = 0; a < *nnodes; ++a)
                s += static_cast<ext>(Dgeo[a * d + j]) * X[a * d + i];
            J[j][i] = static_cast<double>(s);
        }
    double det;
    if (d == 1)
        det = J[0][0];
    else if (d == 2)
        det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
    else
        det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
              J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
              J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    *detJ = det;
    // Written as a negation so that a NaN determinant is refused too. detJ has already been set at
    // this point, but Dx has not.
    if (!(det > 0)) {
        *status = 2;
        return;
    }
    // With nfun = 0 neither Dfun nor Dx is touched, so a caller that wants only the determinant
    // may pass a null Dfun.
    if (*nfun >= 1) {
        double Ji[3][3];
        if (d == 1) {
            Ji[0][0] = 1 / det;
        } else if (d == 2) {
            // Ji[i][j] is the derivative of xi_j with respect to x_i, the factor the chain rule
            // below needs.
            Ji[0][0] = J[1][1] / det, Ji[0][1] = -J[0][1] / det;
            Ji[1][0] = -J[1][0] / det, Ji[1][1] = J[0][0] / det;
        } else {
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    // Cyclic indices give the cofactors with their sign already included, and
                    // taking rows from c and columns from r does the transposition.
                    const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3,
                              c2 = (r + 2) % 3;
                    Ji[r][c] = (J[r1][c1] * J[r2][c2] - J[r1][c2] * J[r2][c1]) / det;
                }
        }
        for (int f = 0; f < *nfun; ++f)
            for (int i = 0; i < d; ++i) {
                ext s = 0;
                for (int j = 0; j < d; ++j)
                    s += static_cast<ext>(Ji[i][j]) * Dfun[f * d + j];
                Dx[f * d + i] = static_cast<double>(s);
            }
    }
    *status = 0;
}

// T maps the corner freedoms (w, theta_x, theta_y) to slopes, deflections or shear strains, stored
// by columns. Status 1 is a bad type, 3 a pair without a matrix, 2 an edge without length or, for
// dofkind 3, parallel edges at a corner. After status 2 T may be partly filled.
void BUILD_B_MATRIX(const int* type, const double* X, const int* dofkind, int* status, double* T) {
    if (*type < 1 || *type > 10) {
        *status = 1;
        return;
    }
    const int nc = ELEMENT_TYPES[*type - 1][0], kind = ELEMENT_TYPES[*type - 1][2];
    const int d = B_Matrix_Rows(*type, *dofkind);
    if (d <= 0) {
        *status = 3;
        return;
    }
    const int ncol = 3 * nc;
    for (int k = 0; k < d * ncol; ++k)
        T[k] = 0.0;
    // 1-based access by row and column, matching the row formulas in the cases below.
    auto at = [&](int row, int col) -> double& { return T[(row - 1) + (col - 1) * d]; };
    auto W = [](int k) { return 3 * k - 2; };  // column of w of corner k
    auto TX = [](int k) { return 3 * k - 1; }; // theta_x
    auto TY = [](int k) { return 3 * k; };     // theta_y
    struct Edge {
        double dx, dy, L, c, s;
    };
    auto edge = [&](int k, Edge& e) { // edge k from corner k to corner k+1
        // The remainder closes the outline: with four corners, edge 4 runs from corner 4 back to
        // corner 1.
        const int i = k - 1, j = k % nc;
        e.dx = X[2 * j] - X[2 * i], e.dy = X[2 * j + 1] - X[2 * i + 1];
        e.L = std::sqrt(e.dx * e.dx + e.dy * e.dy);
        if (e.L <= 0) return false;
        e.c = e.dx / e.L, e.s = e.dy / e.L;
        return true;
    };
    switch (*dofkind) {
    // Slopes at corners and edge middles. The tangential slope comes from a cubic edge deflection,
    // 1.5 (wj - wi) / L minus a quarter of each end slope; the normal slope is the mean of both
    // ends.
    case 1:
        for (int k = 1; k <= nc; ++k) {
            const int i = k, j = k % nc + 1;
            at(4 * k - 3, TX(k)) = 1, at(4 * k - 2, TY(k)) = 1;
            Edge e;
            if (!edge(k, e)) {
                *status = 2;
                return;
            }
            const double c = e.c, s = e.s, L = e.L;
            const int rx = 4 * k - 1, ry = 4 * k;
            at(rx, W(i)) += -1.5 * c / L, at(rx, W(j)) += 1.5 * c / L;
            // Turned back to x, the terms -c*c/4 and s*s/2 combine to 0.5 - 0.75 c*c. For an edge
            // along x that is -0.25 per end, and a plane slope of 1 gives 1.5 - 0.25 - 0.25 = 1.
            at(rx, TX(i)) += 0.5 - 0.75 * c * c, at(rx, TX(j)) += 0.5 - 0.75 * c * c;
            at(rx, TY(i)) += -0.75 * c * s, at(rx, TY(j)) += -0.75 * c * s;
            at(ry, W(i)) += -1.5 * s / L, at(ry, W(j)) += 1.5 * s / L;
            at(ry, TX(i)) += -0.75 * c * s, at(ry, TX(j)) += -0.75 * c * s;
            at(ry, TY(i)) += 0.5 - 0.75 * s * s, at(ry, TY(j)) += 0.5 - 0.75 * s * s;
        }
        break;
    case 2:
        for (int k = 1; k <= nc; ++k) {
            const int i = k, j = k % nc + 1;
            const double dx = X[2 * (j - 1)] - X[2 * (i - 1)],
                         dy = X[2 * (j - 1) + 1] - X[2 * (i - 1) + 1];
            // Cubic edge deflection from end values and slopes. Kind 2 takes it at the middle,
            // where the weights are 1/2 and L/8; kind 1 takes it at both third-points.
            if (kind == 2) {
                at(2 * k - 1, W(k)) = 1;
                const int r = 2 * k;
                at(r, W(i)) += 0.5, at(r, W(j)) += 0.5;
                at(r, TX(i)) += dx / 8, at(r, TX(j)) -= dx / 8;
                at(r, TY(i)) += dy / 8, at(r, TY(j)) -= dy / 8;
            } else {
                at(3 * k - 2, W(k)) = 1;
                const int r1 = 3 * k - 1, r2 = 3 * k;
                // The cubic at one third of the edge: 20/27 and 7/27 for the deflections, 4/27 and
                // -2/27 of the length for the slopes. The second point mirrors these weights and
                // the slope signs.
                at(r1, W(i)) += 20.0 / 27, at(r1, W(j)) += 7.0 / 27;
                at(r1, TX(i)) += 4.0 / 27 * dx, at(r1, TY(i)) += 4.0 / 27 * dy;
                at(r1, TX(j)) -= 2.0 / 27 * dx, at(r1, TY(j)) -= 2.0 / 27 * dy;
                at(r2, W(i)) += 7.0 / 27, at(r2, W(j)) += 20.0 / 27;
                at(r2, TX(i)) += 2.0 / 27 * dx, at(r2, TY(i)) += 2.0 / 27 * dy;
                at(r2, TX(j)) -= 4.0 / 27 * dx, at(r2, TY(j)) -= 4.0 / 27 * dy;
            }
        }
        break;
    case 3: {
        // tangential shear strain of each edge as a row over the 3nc freedoms
        std::vector<double> g(static_cast<std::size_t>(nc) * ncol, 0.0);
        std::vector<Edge> es(nc);
        for (int k = 1; k <= nc; ++k) {
            if (!edge(k, es[k - 1])) {
                *status = 2;
                return;
            }
            const Edge& e = es[k - 1];
            const int i = k, j = k % nc + 1;
            double* r = g.data() + static_cast<std::size_t>(k - 1) * ncol;
            // Constant along the edge: the difference of the deflections over the length minus the
            // mean tangential slope. A plane deflection with matching slopes therefore gives zero.
            r[W(i) - 1] -= 1 / e.L, r[W(j) - 1] += 1 / e.L;
            r[TX(i) - 1] -= 0.5 * e.c, r[TX(j) - 1] -= 0.5 * e.c;
            r[TY(i) - 1] -= 0.5 * e.s, r[TY(j) - 1] -= 0.5 * e.s;
        }
        for (int k = 1; k <= nc; ++k) {
            // For corner 1 of four this gives index 3, the closing edge, and index 0, the first
            // edge.
            const int a = (k + nc - 2) % nc,
                      b = k - 1; // edge ending at corner k, edge starting there
            const Edge &ea = es[a], &eb = es[b];
            // Cosine between the two edge directions. At exactly 1 or -1 the edges are parallel, q
            // would be zero and the two strains could not determine a vector.
            const double v = ea.c * eb.c + ea.s * eb.s;
            if (v == 1.0 || v == -1.0) {
                *status = 2;
                return;
            }
            const double q = 1 - v * v;
            const double* ga = g.data() + static_cast<std::size_t>(a) * ncol;
            const double* gb = g.data() + static_cast<std::size_t>(b) * ncol;
            for (int col = 1; col <= ncol; ++col) {
                const double A = ga[col - 1], B = gb[col - 1];
                // Finds the vector fa * ea + fb * eb whose components along both edges equal A and
                // B; projecting it on ea gives (A - vB + vB - v*v*A) / q = A.
                const double fa = (A - v * B) / q, fb = (B - v * A) / q;
                at(2 * k - 1, col) = fa * ea.c + fb * eb.c;
                at(2 * k, col) = fa * ea.s + fb * eb.s;
            }
        }
        break;
    }
    case 11: {
        // The factors are rounded to float before use, so the entries built from them carry
        // single-precision constants.
        const double f43 = Single(4.0 / 3), f13 = Single(1.0 / 3), f23 = Single(2.0 / 3);
        for (int k = 1; k <= nc; ++k) {
            const int i = k, j = k % nc + 1;
            at(6 * k - 5, TX(k)) = 1, at(6 * k - 4, TY(k)) = 1;
            Edge e;
            if (!edge(k, e)) {
                *status = 2;
                return;
            }
            const double c = e.c, s = e.s, L = e.L;
            for (int m = 0; m < 2; ++m) {
                // slopes at the third-point: tangential from the cubic edge deflection, normal
                // linear
                double bs_w_i = -f43 / L, bs_w_j = f43 / L;
                // The cubic's slope at the near third-point does not depend on the near end's own
                // slope, hence the zeros. For a plane slope of 1 the sum is 4/3 - 1/3 = 1.
                double bs_i = m == 0 ? 0.0 : -f13,
                       bs_j = m == 0 ? -f13 : 0.0; // weights of beta_s at i, j
                double bn_i = m == 0 ? f23 : f13, bn_j = m == 0 ? f13 : f23;
                // Rows 6k - 3 and 6k - 2 belong to the third-point near corner i, rows 6k - 1 and
                // 6k to the one near j.
                const int rx = 6 * k - 3 + 2 * m, ry = rx + 1;
                // beta_s,k = c tx + s ty ; beta_n,k = -s tx + c ty
                auto put = [&](int row, double cs, double cn) { // row = cs * beta_s + cn * beta_n
                    at(row, W(i)) += cs * bs_w_i, at(row, W(j)) += cs * bs_w_j;
                    at(row, TX(i)) += cs * bs_i * c + cn * bn_i * -s,
                        at(row, TY(i)) += cs * bs_i * s + cn * bn_i * c;
                    at(row, TX(j)) += cs * bs_j * c + cn * bn_j * -s,
                        at(row, TY(j)) += cs * bs_j * s + cn * bn_j * c;
                };
                // Turns the edge components back to element axes: beta_x = c * beta_s - s * beta_n
                // and beta_y = s * beta_s + c * beta_n.
                put(rx, c, -s);
                put(ry, s, c);
            }
        }
        break;
    }
    }
    *status = 0;
}

void LOCAL_FREEDOMS_FROM_NODES(const int* n, const double* U, const int* kind, const double* E,
                               double* out) {
    auto dot = [](const double* p, const double* q) {
        return p[0] * q[0] + p[1] * q[1] + p[2] * q[2];
    };
    for (int a = 0; a < *n; ++a) {
        const double* t = U + 6 * a;
        const double* r = t + 3;
        switch (*kind) {
        case 1:
            out[2 * a] = dot(E, t), out[2 * a + 1] = dot(E + 3, t);
            break;
        case 2:
            // Plate freedoms are slopes of w rather than rotations: theta_x is minus the rotation
            // about e2, theta_y the rotation about e1.
            out[3 * a] = dot(E + 6, t), out[3 * a + 1] = -dot(E + 3, r), out[3 * a + 2] = dot(E, r);
            break;
        case 4:
            out[3 * a] = dot(E, t), out[3 * a + 1] = dot(E + 3, t), out[3 * a + 2] = dot(E + 6, r);
            break;
        default:
            // An unknown kind ends the call with out unchanged.
            return;
        }
    }
}

// Transpose of LOCAL_FREEDOMS_FROM_NODES with the same signs. It adds to U, so the caller must
// have initialised it.
void ADD_LOCAL_NODAL_VALUES(const int* n, const double* local, const int* kind, const double* E,
                            double* U) {
    for (int a = 0; a < *n; ++a) {
        double* t = U + 6 * a;
        double* r = t + 3;
        for (int i = 0; i < 3; ++i) {
            switch (*kind) {
            case 1:
                t[i] += E[i] * local[2 * a] + E[3 + i] * local[2 * a + 1];
                break;
            case 2:
                t[i] += E[6 + i] * local[3 * a];
                // A local theta_x of 1 gives the rotation -e2, which LOCAL_FREEDOMS_FROM_NODES
                // reads back as 1.
                r[i] += E[i] * local[3 * a + 2] - E[3 + i] * local[3 * a + 1];
                break;
            case 4:
                t[i] += E[i] * local[3 * a] + E[3 + i] * local[3 * a + 1];
                r[i] += E[6 + i] * local[3 * a + 2];
                break;
            default:
                return;
            }
        }
    }
}

// Adds to the upper triangle of K, packed by columns with six freedoms per node: 1-based row r and
// column c, r <= c, lie at c(c - 1)/2 + r - 1.
void ADD_BTDB(const int* n, const double* Kl, const int* kind, const double* E, double* K) {
    const int nn = *n;
    if (*kind == 3) {
        // The coupling factor divides by nn - 1, so fewer than two nodes add nothing.
        if (nn < 2) return;
        const double q0 = Kl[0], q1 = Kl[1];
        for (int b = 0; b < nn; ++b)
            for (int a = 0; a <= b; ++a) {
                // Stiffness of the rotations about the normal. Each row sums to q0 + q1 - q0 = q1,
                // so an equal rotation of all nodes meets only q1, and q0 resists differences
                // between them.
                const double f = a == b ? q0 + q1 : -q0 / (nn - 1);
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) {
                        const int r = 6 * a + 3 + i + 1, c = 6 * b + 3 + j + 1;
                        if (r > c) continue;
                        K[c * (c - 1) / 2 + r - 1] += f * E[6 + i] * E[6 + j];
                    }
            }
        return;
    }
    int q;
    // Rows are the element freedoms of one node in terms of its six global ones, with the same
    // signs as LOCAL_FREEDOMS_FROM_NODES.
    double T[3][6] = {};
    switch (*kind) {
    case 1:
        q = 2;
        for (int k = 0; k < 3; ++k)
            T[0][k] = E[k], T[1][k] = E[3 + k];
        break;
    case 2:
        q = 3;
        for (int k = 0; k < 3; ++k)
            T[0][k] = E[6 + k], T[1][3 + k] = -E[3 + k], T[2][3 + k] = E[k];
        break;
    case 4:
        q = 3;
        for (int k = 0; k < 3; ++k)
            T[0][k] = E[k], T[1][k] = E[3 + k], T[2][3 + k] = E[6 + k];
        break;
    default:
        return;
    }
    for (int b = 0; b < nn; ++b)
        for (int a = 0; a <= b; ++a) {
            double kl[3][3];
            for (int i = 0; i < q; ++i)
                for (int j = 0; j < q; ++j)
                    kl[i][j] = Kl[Packed_Index(a * q + i + 1, b * q + j + 1)];
            double KT[3][6]; // kl * T
            for (int i = 0; i < q; ++i)
                for (int c = 0; c < 6; ++c) {
                    double s = 0;
                    for (int j = 0; j < q; ++j)
                        s += kl[i][j] * T[j][c];
                    KT[i][c] = s;
                }
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c) {
                    // 1-based global freedoms. The first freedoms of nodes 0 and 1 give R = 1, C =
                    // 7 and position 21. In the blocks with a = b the lower half is skipped,
                    // otherwise it would land on wrong entries.
                    const int R = 6 * a + r + 1, C = 6 * b + c + 1;
                    if (R > C) continue;
                    double s = 0;
                    for (int i = 0; i < q; ++i)
                        s += T[i][r] * KT[i][c];
                    if (s != 0.0) K[C * (C - 1) / 2 + R - 1] += s;
                }
        }
}
}

// Integrates the products Ni * Nj into M and multiplies it by the nodal load values. The rule must
// have weights and at least n functions. Results overwrite out, and step and out_step are the
// distances between consecutive pairs.
int Consistent_Pair_Loads(const RuleInfo& r, const double* coords, int dim, int n,
                          const double* values, long step, double* out, int out_step) {
    std::vector<double> M(static_cast<std::size_t>(n) * n, 0.0);
    const int zero = 0;
    for (int p = 0; p < r.points; ++p) {
        int st = 0;
        double det = 0, dummy = 0;
        JACOBI_MATRIX(coords, &dim, &r.ngeo, &zero, r.geo + dim * r.ngeo * p, nullptr, &st,
                      &dummy, &det);
        // A bad Jacobian at any point ends the call with its status before out is written.
        if (st != 0) return st;
        const double f = r.w[p] * det;
        const double* N = r.val + r.nfun * p;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                M[i + static_cast<std::size_t>(j) * n] += f * N[i] * N[j];
    }
    for (int i = 0; i < n; ++i) {
        double fx = 0, fy = 0;
        for (int j = 0; j < n; ++j) {
            // For a two-node edge of length L each row of M sums to L/2, so a uniform value q puts
            // q L/2 on both nodes.
            const double m = M[i + static_cast<std::size_t>(j) * n];
            fx += m * values[j * step];
            fy += m * values[j * step + 1];
        }
        out[i * out_step] = fx, out[i * out_step + 1] = fy;
    }
    return 0;
}

// Only the spaces with 3, 4, 6 or 8 nodes are offered; other counts answer false and leave N and
// dN unchanged.
bool Shape_Functions_At(int nodes, double xi, double eta, double* N, double* dN) {
    Space s;
    switch (nodes) {
    case 3:
        s = TRI3;
        break;
    case 4:
        s = QUAD4;
        break;
    case 6:
        s = TRI6;
        break;
    case 8:
        s = QUAD8;
        break;
    default:
        return false;
    }
    // Scratch for callers that pass a null dN, large enough for the derivative pairs of eight
    // functions, because Eval always writes them.
    double d[2 * 8];
    Eval(s, xi, eta, N, dN ? dN : d);
    return true;
}
