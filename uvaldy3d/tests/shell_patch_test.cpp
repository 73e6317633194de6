// Constant-membrane-stress patch tests of the flat shell elements, assembled with the dense
// test assembler: a distorted patch in its own plane and in a rotated plane, and a folded angle
// whose two legs carry the same uniform tension. Every element gets its own in-plane axes, so
// the transformation between element axes and the six node freedoms takes part as well.
//
// The drilling membrane's work-equivalent forces of a uniform stress include corner moments
// about the element normal (the edge-load moments of the drilling field); the load-driven tests
// therefore apply the edge stress through the element library's own edge-load routine, moments
// included, and the exact state (all rotations zero for a symmetric displacement gradient) must
// come out to rounding.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fe_assembly.h"
#include "plate.h"
#include "plate_mesh.h"
#include "sm4m.h"

namespace {

using Vec3 = std::array<double, 3>;

// A plane: origin and axes e1, e2, n as the columns of a 3 x 3 matrix.
struct Plane {
    Vec3 o;
    double axes[9];
    Vec3 at(double x, double y) const {
        return {o[0] + axes[0] * x + axes[3] * y, o[1] + axes[1] * x + axes[4] * y,
                o[2] + axes[2] * x + axes[5] * y};
    }
    Vec3 dir(double x, double y) const {
        return {axes[0] * x + axes[3] * y, axes[1] * x + axes[4] * y, axes[2] * x + axes[5] * y};
    }
    Vec3 normal() const { return {axes[6], axes[7], axes[8]}; }
};

// Plane through o whose axes are the global ones turned about z by a, then about x by b.
Plane Turned_Plane(Vec3 o, double a, double b) {
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double e1[3] = {ca, sa * cb, sa * sb}, e2[3] = {-sa, ca * cb, ca * sb},
                 n[3] = {0, -sb, cb};
    Plane p{o, {}};
    for (int i = 0; i < 3; ++i)
        p.axes[i] = e1[i], p.axes[3 + i] = e2[i], p.axes[6 + i] = n[i];
    return p;
}

// One shell element of a plane: its nodes, its own axes (e1 turned in the plane by an angle)
// and its corner coordinates in those axes, relative to its first corner.
struct Element {
    std::vector<int> nodes;
    double axes[9];
    std::vector<double> X;
};

struct Model {
    std::vector<Vec3> nodes;
    std::vector<Element> elements;
    int Node_Of(const Vec3& p) {
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (std::fabs(nodes[k][0] - p[0]) + std::fabs(nodes[k][1] - p[1]) +
                    std::fabs(nodes[k][2] - p[2]) <
                1e-12)
                return static_cast<int>(k);
        nodes.push_back(p);
        return static_cast<int>(nodes.size() - 1);
    }
    // Adds the elements of mesh m lying in plane pl; returns the model node of each mesh node.
    std::vector<int> Add(const fe_test::Mesh& m, const Plane& pl) {
        std::vector<int> id;
        for (const auto& q : m.nodes)
            id.push_back(Node_Of(pl.at(q[0], q[1])));
        for (const auto& corners : m.elements) {
            Element el;
            const double phi = 0.37 + 0.61 * static_cast<double>(elements.size());
            const double c = std::cos(phi), s = std::sin(phi);
            const Vec3 e1 = pl.dir(c, s), e2 = pl.dir(-s, c), n = pl.normal();
            for (int i = 0; i < 3; ++i)
                el.axes[i] = e1[i], el.axes[3 + i] = e2[i], el.axes[6 + i] = n[i];
            const auto& p0 = m.nodes[corners[0]];
            for (int k : corners) {
                el.nodes.push_back(id[k]);
                const double dx = m.nodes[k][0] - p0[0], dy = m.nodes[k][1] - p0[1];
                el.X.push_back(c * dx + s * dy);
                el.X.push_back(-s * dx + c * dy);
            }
            elements.push_back(el);
        }
        return id;
    }
    std::vector<int> Map(const Element& el) const {
        std::vector<int> map;
        for (int k : el.nodes)
            for (int c = 0; c < 6; ++c)
                map.push_back(6 * k + c);
        return map;
    }
    fe_test::System Assemble(int kind, const double* mat) const {
        fe_test::System sys(6 * static_cast<int>(nodes.size()));
        for (const Element& el : elements) {
            const int N = 3 * static_cast<int>(el.X.size());
            std::vector<double> Kp(N * (N + 1) / 2);
            int st = -1;
            const int both = 0;
            SHELL_STIFFNESS(&kind, el.X.data(), el.axes, mat, &st, Kp.data(), &both);
            EXPECT_EQ(st, 0);
            sys.Add(Kp.data(), Map(el));
        }
        return sys;
    }
    // Adds to f the consistent nodal forces of the uniform in-plane stress (sxx, syy, sxy) of
    // plane pl on every element edge whose two corners satisfy on_edge, with outward normal
    // (nx, ny) in plane coordinates.
    template <class Pred>
    void Edge_Stress(fe_test::System& sys, const Plane& pl, const std::vector<int>& plane_nodes,
                     const double s[3], double nx, double ny, Pred on_edge) const {
        const double tx = s[0] * nx + s[2] * ny, ty = s[2] * nx + s[1] * ny;
        for (const Element& el : elements) {
            if (el.axes[6] != pl.axes[6] || el.axes[7] != pl.axes[7] || el.axes[8] != pl.axes[8])
                continue;
            const int n = static_cast<int>(el.nodes.size());
            for (int a = 0; a < n; ++a) {
                const int b = (a + 1) % n, na = el.nodes[a], nb = el.nodes[b];
                bool mine = false;
                for (int k : plane_nodes)
                    if (k == na) mine = true;
                if (!mine || !on_edge(nodes[na]) || !on_edge(nodes[nb])) continue;
                // traction in element axes: e1, e2 in plane coordinates
                const Vec3 e1{el.axes[0], el.axes[1], el.axes[2]},
                    e2{el.axes[3], el.axes[4], el.axes[5]};
                const Vec3 tg = pl.dir(tx, ty);
                const double pu = e1[0] * tg[0] + e1[1] * tg[1] + e1[2] * tg[2],
                             pv = e2[0] * tg[0] + e2[1] * tg[1] + e2[2] * tg[2];
                const double X[4] = {el.X[2 * a], el.X[2 * a + 1], el.X[2 * b], el.X[2 * b + 1]};
                const double q[4] = {pu, pv, pu, pv};
                const int shape = 2, stride = 2, mode = 1;
                int st = -1;
                double out[6];
                MEMBRANE_EDGE_LOAD(&shape, X, q, &stride, &mode, &st, out);
                ASSERT_EQ(st, 0);
                const int ends[2] = {na, nb};
                for (int e = 0; e < 2; ++e) {
                    const double* o = out + 3 * e;
                    for (int i = 0; i < 3; ++i) {
                        sys.f[6 * ends[e] + i] += el.axes[i] * o[0] + el.axes[3 + i] * o[1];
                        sys.f[6 * ends[e] + 3 + i] += el.axes[6 + i] * o[2];
                    }
                }
            }
        }
    }
};

// Structured mesh of a w x h rectangle with its interior nodes moved off the grid.
fe_test::Mesh Distorted(double w, double h, int nx, int ny, bool triangles) {
    fe_test::Mesh m = fe_test::Rectangle(w, h, nx, ny, triangles);
    for (int j = 1; j < ny; ++j)
        for (int i = 1; i < nx; ++i) {
            auto& p = m.nodes[j * (nx + 1) + i];
            p[0] += 0.22 * w / nx * (((3 * i + 5 * j) % 5) - 2) / 2.0;
            p[1] += 0.22 * h / ny * (((7 * i + 2 * j) % 5) - 2) / 2.0;
        }
    return m;
}

bool Triangular(int kind) {
    return kind == 1 || kind == 3;
}

class ShellPatch : public ::testing::TestWithParam<std::pair<int, const char*>> {
  protected:
    void SetUp() override {
        std::memcpy(saved_, MEMBRANE_TYPE, 5);
        std::memcpy(MEMBRANE_TYPE, GetParam().second, 5);
    }
    void TearDown() override { std::memcpy(MEMBRANE_TYPE, saved_, 5); }
    char saved_[5];
};

const double E = 21000, nu = 0.3, t = 0.12;
const double mat[3] = {E, nu, t};

// Displacement gradient of the exact state in plane coordinates: (ux, uy) = (a x + c y,
// d x + b y); in-plane rotation (d - c) / 2.
struct Gradient {
    double a, b, c, d;
    double omega() const { return 0.5 * (d - c); }
};

// Exact node freedoms of the gradient g in plane pl (plus a rigid translation u0).
std::vector<double> Exact(const Model& m, const Plane& pl, const Gradient& g, const Vec3& u0) {
    std::vector<double> u(6 * m.nodes.size());
    for (std::size_t k = 0; k < m.nodes.size(); ++k) {
        Vec3 r{m.nodes[k][0] - pl.o[0], m.nodes[k][1] - pl.o[1], m.nodes[k][2] - pl.o[2]};
        const double x = r[0] * pl.axes[0] + r[1] * pl.axes[1] + r[2] * pl.axes[2],
                     y = r[0] * pl.axes[3] + r[1] * pl.axes[4] + r[2] * pl.axes[5];
        const Vec3 d = pl.dir(g.a * x + g.c * y, g.d * x + g.b * y);
        for (int i = 0; i < 3; ++i) {
            u[6 * k + i] = d[i] + u0[i];
            u[6 * k + 3 + i] = g.omega() * pl.axes[6 + i];
        }
    }
    return u;
}

const Plane planes[2] = {Turned_Plane({0, 0, 0}, 0, 0), Turned_Plane({1.5, -0.7, 2.2}, 0.7, 1.1)};

// Boundary nodes take the exact freedoms (translations and rotations); the interior nodes of
// the distorted patch must follow the linear field exactly.
TEST_P(ShellPatch, DistortedPatchWithExactBoundaryIsExactInside) {
    const int kind = GetParam().first;
    const double W = 2.0, H = 1.6;
    const Gradient g{1.1e-3, -0.4e-3, 0.7e-3, -0.2e-3};
    for (const Plane& pl : planes) {
        Model m;
        const fe_test::Mesh mesh = Distorted(W, H, 3, 3, Triangular(kind));
        const std::vector<int> id = m.Add(mesh, pl);
        fe_test::System sys = m.Assemble(kind, mat);
        const std::vector<double> ex = Exact(m, pl, g, {2e-4, -1e-4, 3e-4});
        std::vector<std::pair<int, double>> fixed;
        std::vector<bool> inner(m.nodes.size(), false);
        for (std::size_t q = 0; q < mesh.nodes.size(); ++q) {
            const auto& p = mesh.nodes[q];
            auto near = [](double v, double w) { return std::fabs(v - w) < 1e-9; };
            const bool edge = near(p[0], 0) || near(p[0], W) || near(p[1], 0) || near(p[1], H);
            inner[id[q]] = !edge;
            if (edge)
                for (int c = 0; c < 6; ++c)
                    fixed.push_back({6 * id[q] + c, ex[6 * id[q] + c]});
        }
        const std::vector<double> u = sys.Solve(fixed);
        for (std::size_t k = 0; k < m.nodes.size(); ++k) {
            if (!inner[k]) continue;
            for (int c = 0; c < 6; ++c)
                EXPECT_NEAR(u[6 * k + c], ex[6 * k + c], 1e-12)
                    << "kind " << kind << " node " << k << " freedom " << c;
        }
    }
}

// Consistent edge forces of a uniform stress on all four edges, one corner held: every node
// moves with the exact field (symmetric gradient, so no rotation anywhere).
TEST_P(ShellPatch, DistortedPatchUnderEdgeStressIsExact) {
    const int kind = GetParam().first;
    const double W = 2.0, H = 1.6;
    const Gradient g{1.1e-3, -0.4e-3, 0.45e-3, 0.45e-3};
    const double D = E * t / (1 - nu * nu);
    const double s[3] = {D * (g.a + nu * g.b), D * (g.b + nu * g.a),
                         D * (1 - nu) / 2 * (g.c + g.d)};
    for (const Plane& pl : planes) {
        Model m;
        const fe_test::Mesh mesh = Distorted(W, H, 3, 3, Triangular(kind));
        const std::vector<int> id = m.Add(mesh, pl);
        fe_test::System sys = m.Assemble(kind, mat);
        auto local = [&](const Vec3& p, int axis) {
            double v = 0;
            for (int i = 0; i < 3; ++i)
                v += (p[i] - pl.o[i]) * pl.axes[3 * axis + i];
            return v;
        };
        auto near = [](double v, double w) { return std::fabs(v - w) < 1e-9; };
        m.Edge_Stress(sys, pl, id, s, -1, 0, [&](const Vec3& p) { return near(local(p, 0), 0); });
        m.Edge_Stress(sys, pl, id, s, 1, 0, [&](const Vec3& p) { return near(local(p, 0), W); });
        m.Edge_Stress(sys, pl, id, s, 0, -1, [&](const Vec3& p) { return near(local(p, 1), 0); });
        m.Edge_Stress(sys, pl, id, s, 0, 1, [&](const Vec3& p) { return near(local(p, 1), H); });
        const int held = id[0]; // the corner at the plane's origin
        std::vector<std::pair<int, double>> fixed;
        for (int c = 0; c < 6; ++c)
            fixed.push_back({6 * held + c, 0.0});
        const std::vector<double> ex = Exact(m, pl, g, {0, 0, 0});
        const std::vector<double> u = sys.Solve(fixed);
        for (std::size_t k = 0; k < m.nodes.size(); ++k)
            for (int c = 0; c < 6; ++c)
                EXPECT_NEAR(u[6 * k + c], ex[6 * k + c], 1e-11)
                    << "kind " << kind << " node " << k << " freedom " << c;
    }
}

// Angle of two legs (widths b and h, length L along y) pulled at its end y = L by the uniform
// stress sigma in both legs. The end y = 0 is a symmetry plane (u_y, r_x, r_z held); the fold
// node there is held sideways and the tip of the horizontal leg vertically, which leaves the
// Poisson contraction of both legs free. Exact: u_y = sigma y / E, so the end moves P L / (E A),
// and the legs contract by nu sigma / E across their widths; no rotation.
TEST_P(ShellPatch, FoldedAngleInUniformTensionGivesPLOverEA) {
    const int kind = GetParam().first;
    const double b = 1.2, h = 0.8, L = 3.0, sigma = 150.0;
    const Plane leg1{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    const Plane leg2{{0, 0, 0}, {0, 0, -1, 0, 1, 0, 1, 0, 0}};
    Model m;
    const std::vector<int> id1 = m.Add(Distorted(b, L, 3, 4, Triangular(kind)), leg1);
    const std::vector<int> id2 = m.Add(Distorted(h, L, 2, 4, Triangular(kind)), leg2);
    fe_test::System sys = m.Assemble(kind, mat);
    const double s[3] = {0, sigma * t, 0};
    auto at_end = [&](const Vec3& p) { return std::fabs(p[1] - L) < 1e-9; };
    m.Edge_Stress(sys, leg1, id1, s, 0, 1, at_end);
    m.Edge_Stress(sys, leg2, id2, s, 0, 1, at_end);
    const double P = sigma * t * (b + h), A = (b + h) * t;
    double Py = 0;
    for (std::size_t k = 0; k < m.nodes.size(); ++k)
        Py += sys.f[6 * k + 1];
    EXPECT_NEAR(Py, P, 1e-10 * P);

    std::vector<std::pair<int, double>> fixed;
    for (std::size_t k = 0; k < m.nodes.size(); ++k) {
        const Vec3& p = m.nodes[k];
        if (p[1] != 0) continue;
        const int q = 6 * static_cast<int>(k);
        fixed.push_back({q + 1, 0.0}), fixed.push_back({q + 3, 0.0}), fixed.push_back({q + 5, 0.0});
        if (p[0] == 0 && p[2] == 0) fixed.push_back({q, 0.0}), fixed.push_back({q + 2, 0.0});
        if (std::fabs(p[0] - b) < 1e-9 && p[2] == 0) fixed.push_back({q + 2, 0.0});
    }
    const std::vector<double> u = sys.Solve(fixed);
    const double eps = sigma / E, tol = 1e-10 * eps * L;
    for (std::size_t k = 0; k < m.nodes.size(); ++k) {
        const Vec3& p = m.nodes[k];
        const double want[6] = {-nu * eps * p[0], eps * p[1], -nu * eps * p[2], 0, 0, 0};
        for (int c = 0; c < 6; ++c)
            EXPECT_NEAR(u[6 * k + c], want[c], c < 3 ? tol : tol / L)
                << "kind " << kind << " node " << k << " freedom " << c;
        if (std::fabs(p[1] - L) < 1e-9) {
            EXPECT_NEAR(u[6 * k + 1], P * L / (E * A), tol);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShellPatch,
                         ::testing::Values(std::pair<int, const char*>{1, "FF   "},
                                           std::pair<int, const char*>{2, "FF   "},
                                           std::pair<int, const char*>{3, "FF   "},
                                           std::pair<int, const char*>{4, "FF   "},
                                           std::pair<int, const char*>{5, "FF   "},
                                           std::pair<int, const char*>{1, "AND  "},
                                           std::pair<int, const char*>{4, "AND  "}),
                         [](const auto& info) {
                             return "Kind" + std::to_string(info.param.first) + "_" +
                                    std::string(info.param.second,
                                                info.param.second[0] == 'F' ? 2 : 3);
                         });

} // namespace
