#include "plate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "eltypes.h"
#include "fe_assembly.h"
#include "isomemb.h"
#include "matkern.h"
#include "nodetrans.h"
#include "plate_mesh.h"
#include "sm4m.h"

namespace {

const double TRI[6] = {0.1, 0.0, 2.2, 0.3, 0.7, 1.6};
const double QUAD[8] = {0.0, 0.0, 2.0, 0.2, 2.3, 1.5, -0.2, 1.2};

int Corners_Of(int type) {
    return ELEMENT_TYPES[type - 1][0];
}
const double* Element_Of(int type) {
    return Corners_Of(type) == 3 ? TRI : QUAD;
}

double Rigidity(const double* mat) {
    return mat[0] * mat[2] * mat[2] * mat[2] / (12 * (1 - mat[1] * mat[1]));
}

// Assembles plate elements of one type over a mesh (3 freedoms per node); optional bedding k.
fe_test::System Assemble(const fe_test::Mesh& m, int type, const double* mat, double k = 0,
                         double q = 0) {
    fe_test::System sys(3 * static_cast<int>(m.nodes.size()));
    for (std::size_t e = 0; e < m.elements.size(); ++e) {
        const std::vector<double> X = fe_test::Corners(m, static_cast<int>(e));
        const int n = static_cast<int>(m.elements[e].size()), N = 3 * n;
        std::vector<double> K(N * (N + 1) / 2);
        int st;
        PLATE_STIFFNESS(&type, X.data(), mat, &st, K.data());
        EXPECT_EQ(st, 0);
        if (k != 0) {
            const int option = 0;
            PLATE_BEDDING_MATRIX(&type, X.data(), &k, nullptr, &option, &st, K.data());
            EXPECT_EQ(st, 0);
        }
        std::vector<int> map;
        for (int node : m.elements[e])
            for (int c = 0; c < 3; ++c)
                map.push_back(3 * node + c);
        sys.Add(K.data(), map);
        if (q != 0) {
            std::vector<double> loads(3 * n, 0.0), f(N, 0.0);
            for (int a = 0; a < n; ++a)
                loads[3 * a] = q;
            const int stride = 3, mode = 2;
            PLATE_LOAD_VECTOR(&type, X.data(), loads.data(), &stride, &mode, &st, f.data());
            EXPECT_EQ(st, 0);
            sys.Add_Load(f.data(), map);
        }
    }
    return sys;
}

const double MAT[3] = {30000.0, 0.2, 0.2};

} // namespace

TEST(PlateElements, OnlyTheRigidModesAreFree) {
    for (int type = 1; type <= 10; ++type) {
        const int n = Corners_Of(type), N = 3 * n;
        std::vector<double> K(N * (N + 1) / 2);
        int st;
        PLATE_STIFFNESS(&type, Element_Of(type), MAT, &st, K.data());
        ASSERT_EQ(st, 0) << type;
        EXPECT_EQ(fe_test::Null_Space(K.data(), N, 1e-9), 3) << "type " << type;
        EXPECT_TRUE(fe_test::Positive_Semidefinite(K.data(), N)) << type;
        // w = 1 + 2x - 3y with its slopes
        std::vector<double> u(N);
        const double* X = Element_Of(type);
        for (int a = 0; a < n; ++a)
            u[3 * a] = 1 + 2 * X[2 * a] - 3 * X[2 * a + 1], u[3 * a + 1] = 2, u[3 * a + 2] = -3;
        const auto f = fe_test::Packed_Times(K.data(), N, u);
        for (double v : f)
            EXPECT_NEAR(v, 0, 1e-6 * K[0]) << type;
        double out[5 * 9];
        const int stride = 5;
        PLATE_INTERNAL_FORCES(&type, X, MAT, u.data(), &stride, &st, out);
        ASSERT_EQ(st, 0);
        RuleInfo r;
        Rule_Info(ELEMENT_TYPES[type - 1][3], &r);
        for (int k = 0; k < 5 * r.points; ++k)
            EXPECT_NEAR(out[k], 0, 1e-6 * Rigidity(MAT)) << type;
    }
    const int bad = 11;
    double K[78];
    int st;
    PLATE_STIFFNESS(&bad, QUAD, MAT, &st, K);
    EXPECT_EQ(st, 1);
}

// A quadratic deflection (constant moments, no shear) imposed on the boundary of a patch of
// distorted elements is reproduced at the interior node, and every element reports its moments.
TEST(PlateElements, ConstantMomentPatchTest) {
    const double P[9][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1.2, 0.85},
                            {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    const double ka = 2e-3, kb = -1e-3, kc = 1.5e-3; // w = ka x^2/2 + kb y^2/2 + kc x y
    auto field = [&](double x, double y, double* u) {
        u[0] = 0.01 + 0.002 * x + ka * x * x / 2 + kb * y * y / 2 + kc * x * y;
        u[1] = 0.002 + ka * x + kc * y;
        u[2] = kb * y + kc * x;
    };
    const double D = Rigidity(MAT), nu = MAT[1];
    const double mx = -D * (ka + nu * kb), my = -D * (kb + nu * ka), mxy = -D * (1 - nu) * kc;
    fe_test::Mesh quads, tris;
    for (const auto& p : P)
        quads.nodes.push_back({p[0], p[1]}), tris.nodes.push_back({p[0], p[1]});
    quads.elements = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}};
    tris.elements = {{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4},
                     {3, 4, 7}, {3, 7, 6}, {4, 5, 8}, {4, 8, 7}};
    for (int type = 1; type <= 10; ++type) {
        const fe_test::Mesh& m = Corners_Of(type) == 3 ? tris : quads;
        const fe_test::System sys = Assemble(m, type, MAT);
        std::vector<std::pair<int, double>> fixed;
        for (int k = 0; k < 9; ++k) {
            if (k == 4) continue;
            double u[3];
            field(P[k][0], P[k][1], u);
            for (int c = 0; c < 3; ++c)
                fixed.push_back({3 * k + c, u[c]});
        }
        const std::vector<double> u = sys.Solve(fixed);
        double ex[3];
        field(P[4][0], P[4][1], ex);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(u[12 + c], ex[c], 1e-7 * std::fabs(ex[c]) + 1e-12) << "type " << type;
        for (std::size_t e = 0; e < m.elements.size(); ++e) {
            const std::vector<double> X = fe_test::Corners(m, static_cast<int>(e));
            std::vector<double> ue;
            for (int node : m.elements[e])
                for (int c = 0; c < 3; ++c)
                    ue.push_back(u[3 * node + c]);
            double out[5 * 9];
            const int stride = 5;
            int st;
            PLATE_INTERNAL_FORCES(&type, X.data(), MAT, ue.data(), &stride, &st, out);
            ASSERT_EQ(st, 0);
            RuleInfo r;
            Rule_Info(ELEMENT_TYPES[type - 1][3], &r);
            for (int p = 0; p < r.points; ++p) {
                const double tol = 1e-5 * std::fabs(mx);
                EXPECT_NEAR(out[5 * p], mx, tol) << "type " << type;
                EXPECT_NEAR(out[5 * p + 1], my, tol) << "type " << type;
                EXPECT_NEAR(out[5 * p + 2], mxy, tol) << "type " << type;
                EXPECT_NEAR(out[5 * p + 3], 0, tol) << "type " << type;
                EXPECT_NEAR(out[5 * p + 4], 0, tol) << "type " << type;
            }
        }
    }
}

TEST(PlateLoads, UniformSurfaceLoadIsSharedEqually) {
    const double p = 4;
    const double rect[8] = {0, 0, 3, 0, 3, 2, 0, 2}, tri[6] = {0, 0, 3, 0, 0, 2};
    for (int type = 1; type <= 10; ++type) {
        const int n = Corners_Of(type);
        const double* X = n == 3 ? tri : rect;
        const double A = n == 3 ? 3 : 6;
        std::vector<double> loads(3 * n, 0.0), f(3 * n, 0.0);
        for (int a = 0; a < n; ++a)
            loads[3 * a] = p;
        const int stride = 3, mode = 2;
        int st;
        PLATE_LOAD_VECTOR(&type, X, loads.data(), &stride, &mode, &st, f.data());
        ASSERT_EQ(st, 0);
        for (int a = 0; a < n; ++a)
            EXPECT_NEAR(f[3 * a], p * A / n, 1e-6) << "type " << type;
    }
}

TEST(PlateLoads, UniformEdgeLoadGivesHalfForcesAndFixedEndMoments) {
    const double p = 3, dx = 1.2, dy = 1.6, L = 2; // edge direction (0.6, 0.8)
    const double X[4] = {1, 1, 1 + dx, 1 + dy};
    const double loads[6] = {p, 0, 0, p, 0, 0};
    for (int type : {1, 2, 3, 4}) {
        double f[6] = {9, 9, 9, 9, 9, 9}; // stored, not added to
        const int stride = 3, mode = 1;
        int st;
        PLATE_LOAD_VECTOR(&type, X, loads, &stride, &mode, &st, f);
        ASSERT_EQ(st, 0);
        EXPECT_NEAR(f[0], p * L / 2, 1e-12) << type;
        EXPECT_NEAR(f[3], p * L / 2, 1e-12) << type;
        // moments about the edge direction: the slope freedom along the edge receives p L^2 / 12
        EXPECT_NEAR(f[1] * dx / L + f[2] * dy / L, p * L * L / 12, 1e-12) << type;
        EXPECT_NEAR(f[4] * dx / L + f[5] * dy / L, -p * L * L / 12, 1e-12) << type;
        EXPECT_NEAR(-f[1] * dy / L + f[2] * dx / L, 0, 1e-12) << type;
    }
    const double Z[4] = {1, 1, 1, 1};
    double f[6];
    const int type = 3, stride = 3, mode = 1, bad = 3;
    int st;
    PLATE_LOAD_VECTOR(&type, Z, loads, &stride, &mode, &st, f);
    EXPECT_EQ(st, 2);
    PLATE_LOAD_VECTOR(&type, X, loads, &stride, &bad, &st, f);
    EXPECT_EQ(st, 1);
}

// Cantilever strip with free long sides and no Poisson coupling: a beam of stiffness D b. The
// quadrilaterals reproduce the beam at the nodes; the triangles of a diagonal pattern converge
// to it at second order.
TEST(PlateElements, StripBehavesAsABeam) {
    const double mat[3] = {30000.0, 0.0, 0.1}, L = 4, b = 0.5, P = 2, q = 1.5;
    const double D = Rigidity(mat);
    for (int type : {3, 4, 5, 6}) {
        const bool tri = Corners_Of(type) == 3;
        for (int load = 0; load < 2; ++load) {
            const double exact =
                load == 0 ? P * L * L * L / (3 * D * b) : q * L * L * L * L / (8 * D);
            std::vector<double> err;
            for (int nx : {8, 16}) {
                const fe_test::Mesh m = fe_test::Rectangle(L, b, nx, nx / 8, tri);
                fe_test::System sys = Assemble(m, type, mat, 0, load == 1 ? q : 0);
                std::vector<std::pair<int, double>> fixed;
                std::vector<int> tip;
                for (std::size_t k = 0; k < m.nodes.size(); ++k) {
                    if (m.nodes[k][0] == 0)
                        for (int c = 0; c < 3; ++c)
                            fixed.push_back({3 * static_cast<int>(k) + c, 0});
                    if (m.nodes[k][0] == L) tip.push_back(static_cast<int>(k));
                }
                if (load == 0) // the tip line load, lumped consistently along the edge
                    for (std::size_t i = 0; i < tip.size(); ++i)
                        sys.f[3 * tip[i]] +=
                            P / (tip.size() - 1) * (i == 0 || i + 1 == tip.size() ? 0.5 : 1.0);
                const std::vector<double> u = sys.Solve(fixed);
                double w = 0;
                for (int k : tip)
                    w += u[3 * k] / tip.size();
                err.push_back(std::fabs(w - exact));
            }
            if (tri) {
                EXPECT_LT(err[0], 2e-3 * exact) << "type " << type << " load " << load;
                EXPECT_GT(err[0] / err[1], 3.5) << "type " << type << " load " << load;
            } else {
                EXPECT_LT(err[0], 1e-9 * exact) << "type " << type << " load " << load;
            }
        }
    }
}

TEST(PlateElements, UniformlyBeddedFreeSlabSettlesByLoadOverModulus) {
    const double k = 5000, q = 12;
    for (int type : {1, 2, 3, 4, 6}) {
        const fe_test::Mesh m = fe_test::Rectangle(3, 2, 3, 2, Corners_Of(type) == 3);
        const fe_test::System sys = Assemble(m, type, MAT, k, q);
        const std::vector<double> u = sys.Solve({});
        for (std::size_t n = 0; n < m.nodes.size(); ++n) {
            EXPECT_NEAR(u[3 * n], q / k, 1e-9) << "type " << type;
            EXPECT_NEAR(u[3 * n + 1], 0, 1e-9) << "type " << type;
        }
    }
}

TEST(PlateElements, BeddingOptions) {
    const int type = 4, N = 12;
    const double k = 100;
    double full[78] = {}, none[78] = {}, down[78] = {};
    double U[12] = {};
    for (int a = 0; a < 4; ++a)
        U[3 * a] = -0.01; // every point deflects negatively
    int st;
    const int o0 = 0, o1 = 1, o2 = 2, o3 = 3;
    PLATE_BEDDING_MATRIX(&type, QUAD, &k, U, &o0, &st, full);
    PLATE_BEDDING_MATRIX(&type, QUAD, &k, U, &o1, &st, none);
    PLATE_BEDDING_MATRIX(&type, QUAD, &k, U, &o2, &st, down);
    for (int i = 0; i < N * (N + 1) / 2; ++i) {
        EXPECT_EQ(none[i], 0);
        EXPECT_EQ(down[i], full[i]);
    }
    const double zero = 0;
    double keep[78];
    for (int i = 0; i < 78; ++i)
        keep[i] = i;
    PLATE_BEDDING_MATRIX(&type, QUAD, &zero, U, &o0, &st, keep);
    EXPECT_EQ(st, 0);
    for (int i = 0; i < 78; ++i)
        EXPECT_EQ(keep[i], i);
    PLATE_BEDDING_MATRIX(&type, QUAD, &k, U, &o3, &st, keep);
    EXPECT_EQ(st, 1);
}

// Simply supported square under uniform load: w(centre) = 0.00406235 q a^4 / D, reached by the
// discrete-Kirchhoff elements at second order in the mesh width. One quarter with symmetry.
TEST(PlateElements, DiscreteKirchhoffConvergesOnTheSimplySupportedSquare) {
    const double a = 2, q = 1;
    const double mat[3] = {10920.0, 0.3, 0.1}; // D = 1
    const double exact = 0.00406235 * q * a * a * a * a / Rigidity(mat);
    for (int type : {3, 4, 5, 6, 9, 10}) {
        std::vector<double> err;
        for (int n : {2, 4, 8}) { // elements per quarter side
            const double h = a / 2;
            const fe_test::Mesh m = fe_test::Rectangle(h, h, n, n, Corners_Of(type) == 3);
            const fe_test::System sys = Assemble(m, type, mat, 0, q);
            std::vector<std::pair<int, double>> fixed;
            for (std::size_t k = 0; k < m.nodes.size(); ++k) {
                const double x = m.nodes[k][0], y = m.nodes[k][1];
                const int b = 3 * static_cast<int>(k);
                if (x == 0)
                    fixed.push_back({b, 0}),
                        fixed.push_back({b + 2, 0}); // w and the slope along the edge
                if (y == 0 && x != 0) fixed.push_back({b, 0});
                if (y == 0) fixed.push_back({b + 1, 0});
                if (x == h)
                    fixed.push_back({b + 1, 0}); // symmetry: no slope across the symmetry lines
                if (y == h) fixed.push_back({b + 2, 0});
            }
            const std::vector<double> u = sys.Solve(fixed);
            const double w = u[3 * (m.nodes.size() - 1)];
            err.push_back(std::fabs(w - exact));
        }
        EXPECT_LT(err.back(), 0.01 * exact) << "type " << type;
        const double order = std::log2(err[1] / err[2]);
        EXPECT_GT(order, 1.7) << "type " << type;
        EXPECT_LT(order, 2.4) << "type " << type;
    }
}

TEST(ShellElements, SixRigidModesAndPartsAddUp) {
    const double c = std::cos(0.4), s = std::sin(0.4);
    const double E[9] = {c, s, 0, -s * 0.6, c * 0.6, 0.8, s * 0.8, -c * 0.8, 0.6}; // rotated axes
    for (int kind = 1; kind <= 5; ++kind) {
        const int shape = SHELL_KINDS[kind - 1][0], n = ELEMENT_SHAPES[shape - 1][0], N = 6 * n;
        const double* X = n == 3 ? TRI : QUAD;
        std::vector<double> K(N * (N + 1) / 2), Kp(K.size()), Km(K.size());
        int st;
        const int both = 0, plate = 1, membrane = 3;
        SHELL_STIFFNESS(&kind, X, E, MAT, &st, K.data(), &both);
        ASSERT_EQ(st, 0);
        SHELL_STIFFNESS(&kind, X, E, MAT, &st, Kp.data(), &plate);
        SHELL_STIFFNESS(&kind, X, E, MAT, &st, Km.data(), &membrane);
        for (std::size_t i = 0; i < K.size(); ++i)
            EXPECT_NEAR(K[i], Kp[i] + Km[i], 1e-9 * std::fabs(K[0]));
        EXPECT_EQ(fe_test::Null_Space(K.data(), N, 1e-10), 6) << "kind " << kind;
        EXPECT_TRUE(fe_test::Positive_Semidefinite(K.data(), N));
        // the plate part alone equals the plate matrix on (w, th_x, th_y)
        const int type = SHELL_KINDS[kind - 1][1];
        std::vector<double> P(3 * n * (3 * n + 1) / 2), Q(K.size(), 0.0);
        PLATE_STIFFNESS(&type, X, MAT, &st, P.data());
        const int two = 2;
        ADD_BTDB(&n, P.data(), &two, E, Q.data());
        for (std::size_t i = 0; i < K.size(); ++i)
            EXPECT_NEAR(Kp[i], Q[i], 1e-12 * std::fabs(Q[0]) + 1e-12);
    }
    std::memcpy(MEMBRANE_TYPE, "CST  ", 5);
    const int kind = 4, N = 24, both = 0, sw = 2;
    std::vector<double> K(N * (N + 1) / 2);
    int st;
    SHELL_STIFFNESS_II(&kind, QUAD, E, MAT, &st, K.data(), &both, &sw);
    EXPECT_EQ(std::strncmp(MEMBRANE_TYPE, "CST", 3), 0);
    EXPECT_EQ(fe_test::Null_Space(K.data(), N, 1e-10), 6);
    std::memcpy(MEMBRANE_TYPE, "FF   ", 5);
}

TEST(ShellElements, ElementBeddingOfAFreeShellSlab) {
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double k = 2000, q = 7;
    for (int kind = 1; kind <= 5; ++kind) {
        const int shape = SHELL_KINDS[kind - 1][0], type = SHELL_KINDS[kind - 1][1];
        const fe_test::Mesh m = fe_test::Rectangle(2, 1, 2, 1, ELEMENT_SHAPES[shape - 1][0] == 3);
        fe_test::System sys(6 * static_cast<int>(m.nodes.size()));
        for (std::size_t e = 0; e < m.elements.size(); ++e) {
            const std::vector<double> X = fe_test::Corners(m, static_cast<int>(e));
            const int n = static_cast<int>(m.elements[e].size()), N = 6 * n;
            std::vector<double> K(N * (N + 1) / 2);
            int st;
            const int mode = 0, part = 0;
            SHELL_STIFFNESS(&kind, X.data(), E, MAT, &st, K.data(), &mode);
            const double bedding[4] = {k, 0, 0, 0};
            std::vector<double> U(N, 0.0);
            ELEMENT_BEDDING(&kind, X.data(), E, bedding, U.data(), &mode, &st, K.data(), &part);
            ASSERT_EQ(st, 0);
            std::vector<int> map;
            for (int node : m.elements[e])
                for (int c = 0; c < 6; ++c)
                    map.push_back(6 * node + c);
            sys.Add(K.data(), map);
            std::vector<double> loads(3 * n, 0.0), f(3 * n, 0.0);
            for (int a = 0; a < n; ++a)
                loads[3 * a] = q;
            const int stride = 3, area = 2;
            PLATE_LOAD_VECTOR(&type, X.data(), loads.data(), &stride, &area, &st, f.data());
            std::vector<int> pmap;
            for (int node : m.elements[e])
                pmap.push_back(6 * node + 2), pmap.push_back(6 * node + 4),
                    pmap.push_back(6 * node + 3);
            for (int a = 0; a < n; ++a)
                f[3 * a + 1] = -f[3 * a + 1]; // th_x = -ry
            sys.Add_Load(f.data(), pmap);
        }
        std::vector<std::pair<int, double>> fixed; // the in-plane freedoms carry no bedding here
        for (std::size_t node = 0; node < m.nodes.size(); ++node)
            for (int c : {0, 1, 5})
                fixed.push_back({6 * static_cast<int>(node) + c, 0});
        const std::vector<double> u = sys.Solve(fixed);
        for (std::size_t node = 0; node < m.nodes.size(); ++node)
            EXPECT_NEAR(u[6 * node + 2], q / k, 1e-9) << kind;
    }
}

TEST(ShellElements, ElementBeddingSelectorsAndCodes) {
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int kind = 2, mode = 0, plate_only = 1, wall_only = 3;
    double K[300] = {}, U[24] = {};
    int st;
    const double none[4] = {0, 5, 5, 0};
    ELEMENT_BEDDING(&kind, QUAD, E, none, U, &mode, &st, K, &plate_only);
    EXPECT_EQ(st, 0);
    for (double v : K)
        EXPECT_EQ(v, 0);
    const double inplane[4] = {9, 5, 5, 0};
    ELEMENT_BEDDING(&kind, QUAD, E, inplane, U, &mode, &st, K, &wall_only);
    auto at = [&](int i, int j) { return K[Packed_Index(i, j)]; };
    EXPECT_GT(at(1, 1), 0);
    EXPECT_EQ(at(3, 3), 0); // no normal bedding on the wall part
    const int bad_kind = 6, bad_mode = 3;
    double L[300] = {};
    ELEMENT_BEDDING(&bad_kind, QUAD, E, inplane, U, &mode, &st, L, &wall_only);
    EXPECT_EQ(st, 1);
    ELEMENT_BEDDING(&kind, QUAD, E, inplane, U, &bad_mode, &st, L, &wall_only);
    EXPECT_EQ(st, 1);
    for (double v : L)
        EXPECT_EQ(v, 0);
}

TEST(ShellElements, LiftedElementLosesItsBedding) {
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int kind = 4, lift = 1, part = 0;
    double U[24] = {};
    for (int a = 0; a < 4; ++a)
        U[6 * a + 2] = -0.01; // the whole element moves against its bedding
    const double bedding[4] = {800, 50, 50, 0};
    double K[300] = {};
    int st;
    ELEMENT_BEDDING(&kind, QUAD, E, bedding, U, &lift, &st, K, &part);
    EXPECT_EQ(st, 0);
    for (double v : K)
        EXPECT_EQ(v, 0); // normal and in-plane bedding both lift off with the element
    const int pressed = 2;
    ELEMENT_BEDDING(&kind, QUAD, E, bedding, U, &pressed, &st, K, &part);
    EXPECT_GT(K[Packed_Index(3, 3)], 0);
    EXPECT_GT(K[Packed_Index(1, 1)], 0);
}

// An eccentric connection moves the element rigidly: node rigid motions stay free of strain.
TEST(ShellElements, EccentricShellKeepsItsRigidModes) {
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int kind : {1, 4}) {
        const int n = kind == 1 ? 3 : 4, N = 6 * n, mode = 0, step = 3, two = 2;
        std::vector<double> K(N * (N + 1) / 2);
        int st;
        SHELL_STIFFNESS(&kind, n == 3 ? TRI : QUAD, E, MAT, &st, K.data(), &mode);
        const double d[12] = {0, 0, 0.3, 0, 0, 0.3, 0, 0, 0.3, 0, 0, 0.3};
        ECCENTRICITY_TRANSFORM(&n, d, &step, &two, K.data());
        EXPECT_EQ(fe_test::Null_Space(K.data(), N, 1e-10), 6) << kind;
        // a rotation about the global x axis through the origin
        std::vector<double> u(N, 0.0);
        const double* X = n == 3 ? TRI : QUAD;
        for (int a = 0; a < n; ++a)
            u[6 * a + 1] = 0, u[6 * a + 2] = X[2 * a + 1], u[6 * a + 3] = 1;
        const auto f = fe_test::Packed_Times(K.data(), N, u);
        for (double v : f)
            EXPECT_NEAR(v, 0, 1e-8 * K[0]) << kind;
    }
}
