// Element internal forces and node means: the element routines against closed forms, and the
// calculation run on strips and on the example square plate, its node means read back from the
// result file.
#include "feforce.h"
#include "hinges.h"

#include "eltypes.h"
#include "febahp.h"
#include "fevor.h"
#include "fe_test_util.h"
#include "plate.h"
#include "sm4m.h"
#include "sky_plate.h"
#include "system_data.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

namespace {

// ---------------------------------------------------------------- element routines

TEST(ElementPointDerivatives, LinearMomentFieldsGiveTheirDerivatives) {
    // A distorted quadrilateral and a triangle; moment fields linear in x and y are reproduced
    // exactly by the corner functions, so their divergence is exact at every corner.
    const double quad[8] = {0.0, 0.0, 2.0, 0.2, 2.3, 1.7, -0.1, 1.5};
    const double tri[6] = {0.0, 0.0, 2.0, 0.3, 0.4, 1.8};
    struct Case {
        double ax, bx, ay, by, axy, bxy; // m = a x + b y per component
        double qx, qy;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0, 1, 0}, // m_x = x: q_x = 1
        {0, 0, 0, 2, 0, 0, 0, 2}, // m_y = 2 y: q_y = 2
        {0, 0, 0, 0, 3, 5, 5, 3}, // m_xy = 3x + 5y: q_x = 5, q_y = 3
        {0.5, 7, -1, 0.25, 0, 0, 0.5, 0.25},
        {0, 0, 0, 0, 0, 0, 0, 0}, // constant (zero) moments: no shear
    };
    for (int type = 1; type <= 10; ++type) {
        const int nc = ELEMENT_TYPES[type - 1][0];
        const double* X = nc == 4 ? quad : tri;
        for (const Case& c : cases) {
            double M[12], Q[20];
            for (int i = 0; i < nc; ++i) {
                const double x = X[2 * i], y = X[2 * i + 1];
                M[3 * i] = c.ax * x + c.bx * y + 4.0; // plus a constant part
                M[3 * i + 1] = c.ay * x + c.by * y - 1.0;
                M[3 * i + 2] = c.axy * x + c.bxy * y + 0.5;
            }
            int sm = 3, sq = 5, st = -1;
            ELEMENT_POINT_DERIVATIVES(&type, X, M, &sm, &sq, &st, Q);
            ASSERT_EQ(st, 0) << type;
            for (int i = 0; i < nc; ++i) {
                EXPECT_NEAR(Q[5 * i], c.qx, 1e-12) << "type " << type << " corner " << i;
                EXPECT_NEAR(Q[5 * i + 1], c.qy, 1e-12) << "type " << type << " corner " << i;
            }
        }
    }
}

TEST(ElementPointDerivatives, BadTypeAndDegenerateElement) {
    const double X[8] = {0, 0, 1, 0, 1, 1, 0, 1}, flat[8] = {0, 0, 1, 0, 2, 0, 3, 0};
    double M[12] = {}, Q[8];
    int sm = 3, sq = 2, st = 0;
    for (int type : {0, 11}) {
        ELEMENT_POINT_DERIVATIVES(&type, X, M, &sm, &sq, &st, Q);
        EXPECT_EQ(st, 1);
    }
    int four = 4;
    ELEMENT_POINT_DERIVATIVES(&four, flat, M, &sm, &sq, &st, Q);
    EXPECT_EQ(st, 2);
    int kind = 6, part = 5;
    SHELL_SHEAR_FROM_MOMENTS(&kind, X, M, &sm, &sq, &st, Q, &part);
    EXPECT_EQ(st, 1);
    // Walls have no shear forces: nothing is computed, nothing written.
    int two = 2, wall = 3;
    Q[0] = 99;
    SHELL_SHEAR_FROM_MOMENTS(&two, X, M, &sm, &sq, &st, Q, &wall);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(Q[0], 99);
}

TEST(StressKind, RowsOfTheShellKinds) {
    const int expect[6][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {6, 2}};
    for (int a = 0; a <= 5; ++a) {
        int type = -1, shape = -1;
        STRESS_KIND_INFO(&a, &type, &shape);
        EXPECT_EQ(type, expect[a][0]) << a;
        EXPECT_EQ(shape, expect[a][1]) << a;
    }
    int a = 9, s1 = -1, s2 = -1, s3 = -1;
    STRESS_KIND_POINT_COUNTS(&a, &s1, &s2, &s3);
    EXPECT_EQ(s1 + s2 + s3, 0);
    a = 2;
    STRESS_KIND_POINT_COUNTS(&a, &s1, &s2, &s3);
    EXPECT_GT(s1, 0);
    EXPECT_EQ(s3, 0);
}

TEST(ElementPointForces, ShellUnderUniformStretchAndBending) {
    // Square shell element of kind 2 in a tilted plane: element axes e1, e2, n by columns.
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double E[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    const double X[8] = {0, 0, 2, 0, 2, 2, 0, 2};
    const double Em = 1000, nu = 0.25, t = 0.2, eps = 1e-3, kappa = 2e-3;
    const double mat[3] = {Em, nu, t};
    // Global displacements: in-plane stretch u = eps x along e1, and a cylindrical bending
    // w = -kappa x^2 / 2 with the plate rotations theta_x = dw/dx, theta_y = dw/dy.
    double U[24] = {};
    for (int i = 0; i < 4; ++i) {
        const double x = X[2 * i];
        const double ul = eps * x, w = -kappa * x * x / 2, tx = -kappa * x, ty = 0;
        // local (u, 0, w) and the rotation vector r1 e1 + r2 e2, theta_x = -r2, theta_y = r1
        const double r1 = ty, r2 = -tx;
        for (int k = 0; k < 3; ++k) {
            U[6 * i + k] = E[k] * ul + E[6 + k] * w;
            U[6 * i + 3 + k] = E[k] * r1 + E[3 + k] * r2;
        }
    }
    const double n_x = Em * t / (1 - nu * nu) * eps, D = Em * t * t * t / (12 * (1 - nu * nu));
    struct Case {
        int part;
        bool membrane, plate;
    };
    for (Case k : {Case{5, true, true}, Case{1, false, true}, Case{3, true, false}}) {
        double F[32];
        std::fill(F, F + 32, 7.0);
        int a = 2, stride = 8, st = -1;
        ELEMENT_POINT_FORCES(&a, X, E, mat, U, &stride, &st, F, &k.part);
        ASSERT_EQ(st, 0);
        for (int i = 0; i < 4; ++i) {
            const double* r = F + 8 * i;
            EXPECT_NEAR(r[0], k.membrane ? n_x : 0.0, 1e-9) << k.part;
            EXPECT_NEAR(r[1], k.membrane ? nu * n_x : 0.0, 1e-9);
            EXPECT_NEAR(r[2], 0.0, 1e-9);
            // |m_x| = D kappa and m_y = nu m_x; no shear in pure bending.
            EXPECT_NEAR(std::fabs(r[3]), k.plate ? D * kappa : 0.0, 1e-9);
            EXPECT_NEAR(r[4], nu * r[3], 1e-9);
            EXPECT_NEAR(r[5], 0.0, 1e-9);
            EXPECT_NEAR(r[6], 0.0, 1e-9);
            EXPECT_NEAR(r[7], 0.0, 1e-9);
        }
    }
    int bad = 6, stride = 8, st = 0, part = 5;
    double F[32];
    ELEMENT_POINT_FORCES(&bad, X, E, mat, U, &stride, &st, F, &part);
    EXPECT_EQ(st, 1);
}

TEST(TemperatureCorrections, RestrainedStrainOfAUniformChange) {
    const double Em = 3e7, nu = 0.2, t = 0.25, alpha = 1e-5;
    const double mat[4] = {Em, nu, t, alpha}, none[4] = {Em, nu, t, 0.0};
    const double T[8] = {10, 10, 10, 10, 10, 10, 10, 10};
    int one = 1, two = 2, three = 3, stride = 3, st = -1;
    double F[24] = {};
    // Wall: n = -alpha E t T / (1 - nu) in plane stress, / (1 - 2 nu) in plane strain.
    for (int plane : {1, 2}) {
        int shape = 2;
        std::fill(F, F + 24, 0.0);
        MEMBRANE_TEMPERATURE_FORCES(&shape, &plane, mat, T, &one, &stride, &st, F);
        EXPECT_EQ(st, 0);
        const double n = -alpha * Em * t * 10 / (plane == 1 ? 1 - nu : 1 - 2 * nu);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(F[3 * i], n, 1e-9);
            EXPECT_NEAR(F[3 * i + 1], n, 1e-9);
            EXPECT_EQ(F[3 * i + 2], 0.0);
        }
        EXPECT_EQ(F[12], 0.0); // a four-node shape touches four rows only
    }
    MEMBRANE_TEMPERATURE_FORCES(&two, &three, mat, T, &one, &stride, &st, F);
    EXPECT_EQ(st, 1);
    // Plate: m = alpha E t^2 dT / (12 (nu - 1)) on m_x and m_y.
    int type = 4, five = 5;
    std::fill(F, F + 24, 0.0);
    PLATE_TEMPERATURE_MOMENTS(&type, mat, T, &one, &five, &st, F);
    EXPECT_EQ(st, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(F[5 * i], alpha * Em * t * t * 10 / (12 * (nu - 1)), 1e-9);
        EXPECT_NEAR(F[5 * i + 1], F[5 * i], 1e-12);
        EXPECT_EQ(F[5 * i + 2], 0.0);
    }
    // alpha = 0: no correction even with a temperature.
    std::fill(F, F + 24, 0.0);
    PLATE_TEMPERATURE_MOMENTS(&type, none, T, &one, &five, &st, F);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(F[0], 0.0);
    // Shell kind 6 does not exist.
    int a = 6, eight = 8;
    SHELL_TEMPERATURE_FORCES(&a, mat, T, &two, &eight, &st, F);
    EXPECT_EQ(st, 1);
}

TEST(EccentricNodeShift, RigidConnectionOfTheOffset) {
    // t += d x r per node, strides of 3 (offsets) and 6 (values).
    const double d[6] = {0, 0, 1, 2, 0, 0};
    double V[12] = {0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 3};
    int32_t n = 2, sd = 3, sv = 6, mode = 2;
    ECCENTRIC_NODE_SHIFT(&n, d, &sd, &mode, V, &sv);
    EXPECT_DOUBLE_EQ(V[0], 0); // (0,0,1) x (1,0,0) = (0,1,0)
    EXPECT_DOUBLE_EQ(V[1], 1);
    EXPECT_DOUBLE_EQ(V[2], 0);
    EXPECT_DOUBLE_EQ(V[6], 1); // (2,0,0) x (0,0,3) = (0,-6,0)
    EXPECT_DOUBLE_EQ(V[7], -5);
    EXPECT_DOUBLE_EQ(V[8], 1);
    mode = 1;
    ECCENTRIC_NODE_SHIFT(&n, d, &sd, &mode, V, &sv);
    EXPECT_DOUBLE_EQ(V[1], 1);
}

// The node displacements of the result file follow a node's eccentric connection: t + d x r.
struct Node_Offsets : fetest::Component_Folder {
    Fe_General saved = FE_GEN;
    void SetUp() override {
        Component_Folder::SetUp();
        // No hinged nodes (an earlier test's hinge tables would add their twins' rotations).
        Hinge_Set_Source(nullptr, nullptr);
        int32_t none = 0;
        Hinge_Setup(&none, &none, nullptr, nullptr, nullptr);
        int32_t total = 0;
        FEBAHP_MEMORY_MAP(&total);
        FE_GEN.ndof = 6;
        FE_EXZA = Fe_Exza{};
        FE_EXZA.area = 101;
        FE_EXZA.ndim = 3;
        FE_EXZA.nknot = 2;
        FE_EXZA.count = 2;
        std::fill(&FE_R[101], &FE_R[101] + 6, 0.0);
        FE_R[101 + 3 + 2] = 0.5; // node index 1: offset (0, 0, 0.5)
    }
    void TearDown() override {
        FE_EXZA = Fe_Exza{};
        FE_GEN = saved;
        Fe_Memory_Release();
        Component_Folder::TearDown();
    }
};

TEST_F(Node_Offsets, DisplacementsOfAnEccentricNode) {
    const std::vector<double> u(12, 0.0);
    const Fe_Node_Adjust adjust(u);
    // Translations in mm, rotations in per mille: d x r in mm for d in m.
    double U0[6] = {1, 2, 3, 4, 5, 6}, U1[6] = {1, 2, 3, 4, 0, 0};
    adjust.Apply(0, 1, U0);
    adjust.Apply(1, 2, U1);
    const double same[6] = {1, 2, 3, 4, 5, 6}, shifted[6] = {1, 2 + 0.5 * 4, 3, 4, 0, 0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(U0[k], same[k]) << k;
        EXPECT_DOUBLE_EQ(U1[k], shifted[k]) << k;
    }
}

TEST(ElementGather, ValuesByEquationNumber) {
    const Fe_General saved = FE_GEN;
    FE_GEN.neq = 4;
    const double U[4] = {10, 20, 30, 40};
    const int32_t eqs[5] = {4, 1, 0, 5, 2}, n = 5, element = 1;
    double v[5];
    ELEMENT_GATHER(&element, v, eqs, &n, U);
    const double expect[5] = {40, 10, 0, 0, 20}; // equations outside 1..NEQ give 0
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(v[k], expect[k]) << k;
    FE_GEN = saved;
}

// Node means of corner values: each node takes the mean of the corner values of its elements.
std::vector<std::array<double, 5>> Node_Means(const fe_test::Plate_Model& p,
                                              const std::vector<std::vector<double>>& corner) {
    const size_t nn = p.mesh.nodes.size();
    std::vector<std::array<double, 5>> sum(nn, {0, 0, 0, 0, 0});
    std::vector<int> count(nn, 0);
    for (size_t e = 0; e < p.mesh.elements.size(); ++e)
        for (size_t i = 0; i < p.mesh.elements[e].size(); ++i) {
            const int node = p.mesh.elements[e][i];
            for (int k = 0; k < 5; ++k)
                sum[node][k] += corner[e][5 * i + k];
            ++count[node];
        }
    for (size_t k = 0; k < nn; ++k)
        for (double& v : sum[k])
            v /= count[k];
    return sum;
}

TEST(ShearFromMeanMoments, EdgeShearOfTheSimplySupportedSquare) {
    // Simply supported square plate (D = 1) under q = 1 on a fine mesh: corner moments, node
    // means, shear forces from the mean moments per element, node means again. Closed forms
    // (Timoshenko): m_x = m_y = 0.0479 q a^2 at the centre (nu = 0.3), q_x = 0.338 q a at the
    // middle of an edge, q_x = 0 at the centre.
    const double a = 1, q = 1;
    const int n = 64;
    fe_test::Plate_Model p;
    fe_test::Build_Plate(p, a, n, 0, 0, q);
    Sky_Factor(p.K);
    std::vector<std::vector<double>> rhs{p.load};
    Sky_Solve(p.K, rhs);
    const std::vector<double>& u = rhs[0];
    const size_t ne = p.mesh.elements.size();
    std::vector<std::vector<double>> corner(ne, std::vector<double>(20));
    for (size_t e = 0; e < ne; ++e) {
        const auto eqs = fe_test::Element_Equations(p, static_cast<int>(e));
        double ue[12];
        for (int i = 0; i < 12; ++i)
            ue[i] = u[eqs[i] - 1];
        const std::vector<double> X = fe_test::Corners(p.mesh, static_cast<int>(e));
        int stride = 5, st = -1;
        PLATE_INTERNAL_FORCES(&p.type, X.data(), p.mat, ue, &stride, &st, corner[e].data());
        ASSERT_EQ(st, 0);
    }
    const auto mean = Node_Means(p, corner);
    for (size_t e = 0; e < ne; ++e) {
        double M[12];
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k)
                M[3 * i + k] = mean[p.mesh.elements[e][i]][k];
        const std::vector<double> X = fe_test::Corners(p.mesh, static_cast<int>(e));
        int sm = 3, sq = 5, st = -1;
        ELEMENT_POINT_DERIVATIVES(&p.type, X.data(), M, &sm, &sq, &st, corner[e].data() + 3);
        ASSERT_EQ(st, 0);
    }
    const auto after = Node_Means(p, corner);
    const int centre = (n / 2) * (n + 1) + n / 2, edge = (n / 2) * (n + 1) + n;
    EXPECT_NEAR(std::fabs(after[centre][0]), 0.0479 * q * a * a, 0.005 * 0.0479);
    EXPECT_NEAR(after[centre][1], after[centre][0], 1e-12);
    EXPECT_NEAR(after[centre][3], 0.0, 1e-3 * q * a);
    EXPECT_NEAR(std::fabs(after[edge][3]), 0.338 * q * a, 0.03 * 0.338 * q * a);
    EXPECT_NEAR(after[edge][4], 0.0, 1e-3 * q * a);
}

// ---------------------------------------------------------------- the calculation

// The result file through the shared reader; slot(e, k) is word k of load case 1: reactions
// 0..5, displacements 6..11, means 12..20.
struct Result_File : fetest::Results {
    using Results::slot;
    double slot(int e, int k) const { return Results::slot(e, 1, k); }
};

Result_File read_result(const std::string& path) {
    return Result_File{fetest::Read_Results(path)};
}

// System data of a strip of nx shell elements (L x b) along x in the plane z = 0, nodes 1..nx+1
// along y = 0 and nx+2..2nx+2 along y = b. Supports: node -> six fixity flags; loads: node ->
// (Fx, Fy, Fz) of load case 1 with its sum.
std::string Strip(int nx, double L, double b, double nu, const std::map<int, std::string>& fest,
                  const std::map<int, std::array<double, 3>>& loads, bool plate,
                  bool renumber = false, bool consistent = false, int bowtie = 0) {
    const int nn = 2 * (nx + 1);
    // External numbers: in order, or reversed for a permuted numbering of the same system.
    auto ext = [&](int k) { return renumber ? nn + 1 - k : k; };
    auto xy = [&](int k) {
        const int i = (k - 1) % (nx + 1);
        return std::array<double, 2>{L * i / nx, k > nx + 1 ? b : 0.0};
    };
    std::ostringstream s;
    s.setf(std::ios::scientific);
    s.precision(7);
    s << "3DPL\n      30.0      20.0       0.0\n       0.0       0.0       0.0\n"
         "       1.0       1.0       1.0\n       0.0       0.0       0.0\n\n\n";
    s << "RAND\n      1      1      1  0.00000E+00  0.00000E+00  0.00000E+00\n   -1 /\n   -2 /\n"
         " -100 /\n\n\n$DTH\n\n\nEXTPOS\n 1\n 1\n$STE\n"
         "    1 -0.10000E+11 -0.10000E+11  0.10000E+11  0.10000E+11  0.00000E+00\n-1 /\n\n\n"
         "$VER\n 1  /\n\n\n$GKS\n 2000\n\n\nAUFT\n Testprojekt\n\nALLGemeine Angaben\n Streifen\n";
    // The seventh word is the node-level switch: consistent averaging matrix.
    s << "      0      1 " << std::setw(6) << nn << "      6      1      0 " << std::setw(6)
      << (consistent ? 1 : 0) << "      0      0"
      << "      0      0 " << std::setw(6) << nn << "\n\n\nXYZTOL\n 0.20000E-01\n\n\n";
    // Plates: only the plate part of the shell elements acts.
    if (plate) s << "XELTYP\n    1\n\n\n";
    s << "KNOTennummern\n";
    for (int k = 1; k <= nn; ++k)
        s << " " << ext(k);
    s << "\n\n-9999 /\n\n\nKOORdinaten\n";
    for (int k = 1; k <= nn; ++k)
        s << " " << ext(k) << " " << xy(k)[0] << " " << xy(k)[1] << " 0.0\n";
    s << "   -1 /\n\n\nFEST\n";
    for (const auto& [k, flags] : fest)
        s << " " << ext(k) << " " << flags << "\n";
    s << "   -1 /\n\n\nSYST\n    1    0 'Streifen            '\n"
         "  0.1000000E+01  0.0000000E+00  0.0000000E+00\n"
         "  0.0000000E+00  0.1000000E+01  0.0000000E+00\n"
         "  0.0000000E+00  0.0000000E+00  0.1000000E+01\n"
         "  0.0000000E+00  0.0000000E+00  0.0000000E+00\n";
    for (int i = 1; i <= nx; ++i) {
        int c[4] = {i, i + 1, nx + 2 + i, nx + 1 + i};
        if (i == bowtie) std::swap(c[2], c[3]); // corners crossed: a degenerate element
        s << "    4    4  0.10000E+05 " << nu << "  0.20000E+00  0.00000E+00  0.00000E+00  /\n";
        for (int k : c)
            s << " " << ext(k);
        for (int k : c)
            s << " " << k; // node indices in the node list: the list is in this order
        s << "\n";
    }
    s << "   -1 /\n   -1 /\n\n\n$ELE\n    " << nx
      << " /\n\n\n$DTH\n\n\nNWOBJ\n 0 0 0 0 0 0 0\nLFTX\n"
         " 1 'Last' 1\n -1 /\n\n\nDICKen und Bettung an den Knoten\n";
    for (int k = 1; k <= nn; ++k)
        s << " " << k << " " << k << "  0.20000E+00  0.00000E+00  0.00000E+00\n";
    s << "LAST\n";
    std::array<double, 3> sum = {0, 0, 0};
    for (const auto& [k, f] : loads) {
        char line[128];
        std::snprintf(line, sizeof line, "%6d%6d%6d%6d%10.4f%10.4f%10.4f\n", 0, ext(k), 1, 10, f[0],
                      f[1], f[2]);
        s << line;
        for (int c = 0; c < 3; ++c)
            sum[c] += f[c];
    }
    s << "    -1     0     0     0\nSUMV\n 1 " << sum[0] << " " << sum[1] << " " << sum[2]
      << "\n-1 /\nSCHLUSS\n";
    return s.str();
}

using Strip_Run = fetest::Component_Folder;

TEST_F(Strip_Run, WallStripInTensionCarriesAUniformMembraneForce) {
    // An element 8 x 3 m pulled by P = 12 kN at the right end: n_x = P / b = 4 kN/m at every
    // node, n_y = n_xy = 0 (free contraction), no bending. The residual holds the support
    // reactions -P/2 at the two left nodes and 0 at every free freedom.
    const int nx = 1;
    const double P = 12, b = 3;
    const std::string fix_xz = "-1.0 0.0 -1.0 0.0 0.0 0.0", fix_z = "0.0 0.0 -1.0 0.0 0.0 0.0";
    for (bool renumber : {false, true}) {
        fetest::spit(dir + "/ABCDXXUV.000",
                     Strip(nx, 8, b, 0.25,
                           {{1, "-1.0 -1.0 -1.0 0.0 0.0 0.0"}, {nx + 2, fix_xz}, {nx + 1, fix_z}},
                           {{nx + 1, {P / 2, 0, 0}}, {2 * nx + 2, {P / 2, 0, 0}}}, false,
                           renumber));
        ASSERT_EQ(run({"ABCDXXUV.000"}), 0)
            << file("ABCD.ERF") << file("ABCDXXUV.DRU").substr(0, 3000);
        ASSERT_EQ(file("ABCD.RTI").find("STAT 1"), file("ABCD.RTI").find("STAT"))
            << file("ABCD.ERF");
        const Result_File r = read_result(dir + "/ABCDXX.ERG");
        ASSERT_EQ(r.W, 24);
        ASSERT_EQ(r.nodes, 2 * nx + 2);
        for (int e = 1; e <= r.nodes; ++e) {
            EXPECT_NEAR(r.slot(e, 12), P / b, 1e-4) << "node " << e << " renumbered " << renumber;
            EXPECT_NEAR(r.slot(e, 13), 0.0, 1e-4) << e;
            EXPECT_NEAR(r.slot(e, 14), 0.0, 1e-4) << e;
            for (int k = 15; k < 21; ++k)
                EXPECT_NEAR(r.slot(e, k), 0.0, 1e-6) << e << " " << k;
        }
        const int left_bottom = r.node_at(0, 0), left_top = r.node_at(0, b);
        ASSERT_NE(left_bottom * left_top, 0);
        for (int e = 1; e <= r.nodes; ++e) {
            const bool left = e == left_bottom || e == left_top;
            EXPECT_NEAR(r.slot(e, 0), left ? -P / 2 : 0.0, 1e-4) << e;
            EXPECT_NEAR(r.slot(e, 1), 0.0, 1e-4) << e;
        }
        EXPECT_EQ(file("ABCD.ERF").find("2129"), std::string::npos) << file("ABCD.ERF");
    }
}

TEST_F(Strip_Run, CantileverStripHasTheBeamMomentAndShear) {
    // Cantilever strip, L = 8 m, b = 2 m, nu = 0 (no anticlastic bending), clamped at x = 0,
    // P = 10 kN at the free end: m_x(x) = P (L - x) / b in magnitude, m_y = 0, and the shear
    // from the mean moments q_x = P / b along the whole strip.
    const int nx = 4;
    const double P = 10, L = 8, b = 2;
    const std::string clamp = "-1.0 -1.0 -1.0 -1.0 -1.0 -1.0";
    // Lumped and consistent averaging matrices: the moment field is in the space of the
    // corner functions, so both give it exactly.
    for (bool consistent : {false, true}) {
        fetest::spit(dir + "/ABCDXXUV.000",
                     Strip(nx, L, b, 0.0, {{1, clamp}, {nx + 2, clamp}},
                           {{nx + 1, {0, 0, -P / 2}}, {2 * nx + 2, {0, 0, -P / 2}}}, true, false,
                           consistent));
        ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
        ASSERT_EQ(file("ABCD.RTI").find("STAT 1"), file("ABCD.RTI").find("STAT"))
            << file("ABCD.ERF");
        const Result_File r = read_result(dir + "/ABCDXX.ERG");
        for (int i = 0; i <= nx; ++i) {
            const double x = L * i / nx;
            for (double y : {0.0, b}) {
                const int e = r.node_at(x, y);
                ASSERT_NE(e, 0);
                EXPECT_NEAR(std::fabs(r.slot(e, 15)), P * (L - x) / b, 0.01 * P * L / b) << x;
                EXPECT_NEAR(r.slot(e, 16), 0.0, 0.01 * P * L / b) << x;
                EXPECT_NEAR(std::fabs(r.slot(e, 18)), P / b, 0.02 * P / b) << x;
                EXPECT_NEAR(r.slot(e, 19), 0.0, 0.02 * P / b) << x;
            }
        }
        EXPECT_EQ(file("ABCD.ERF").find("2129"), std::string::npos) << file("ABCD.ERF");
    }
}

TEST_F(Strip_Run, DegenerateElementIsReportedAndTheOthersComputed) {
    // The second of three elements has no area (its top corners lie on its bottom ones): the
    // assembly and the internal forces report it on the error file with its nodes, the run
    // goes on and ends with the warning status. The third element hangs free behind it and
    // carries no load (a load there would move it without resistance: no result at all).
    const int nx = 3;
    const std::string clamp = "-1.0 -1.0 -1.0 -1.0 -1.0 -1.0";
    std::string text = Strip(nx, 6, 2, 0.0, {{1, clamp}, {nx + 2, clamp}},
                             {{2, {0, 0, -1}}, {nx + 3, {0, 0, -1}}}, true, false, false, 2);
    fetest::spit(dir + "/ABCDXXUV.000", text);
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
    const std::string erf = file("ABCD.ERF");
    // Message 2132 (four nodes): status 2, element 2, the pass, the element's nodes.
    for (const char* pass : {"20", "40", "43"})
        EXPECT_NE(erf.find(std::string("#NO 2132         2         2 ") + pass +
                           "         2         3         6         7"),
                  std::string::npos)
            << pass << "\n"
            << erf;
    EXPECT_EQ(file("ABCD.RTI").find("STAT 2"), file("ABCD.RTI").find("STAT")) << file("ABCD.RTI");
    // The first element, between the clamped edge and the degenerate one, still carries the
    // loads at its free end: m_x = 2 kN x 2 m / 2 m at the clamped edge.
    const Result_File r = read_result(dir + "/ABCDXX.ERG");
    ASSERT_EQ(r.nodes, 2 * nx + 2);
    EXPECT_NEAR(std::fabs(r.slot(r.node_at(0, 0), 15)), 2.0, 0.02);
}

// System data of one spatial beam of length L along x (nodes 1 at x = 0 and 2 at x = L), node 1
// clamped, node 2 loaded by (Fx, Fy, Fz).
std::string Beam(double L, double E, double G, double A, double I, std::array<double, 3> f) {
    std::ostringstream s;
    s.setf(std::ios::scientific);
    s.precision(7);
    s << "3DPL\n      30.0      20.0       0.0\n       0.0       0.0       0.0\n"
         "       1.0       1.0       1.0\n       0.0       0.0       0.0\n\n\n";
    s << "RAND\n      1      1      1  0.00000E+00  0.00000E+00  0.00000E+00\n   -1 /\n   -2 /\n"
         " -100 /\n\n\n$DTH\n\n\nEXTPOS\n 1\n 1\n\n\nAUFT\n Testprojekt\n\n"
         "ALLGemeine Angaben\n Balken\n"
         "      0      1      2      6      1      0      0      0      0      0      0      "
         "2\n\n\n"
         "XYZTOL\n 0.20000E-01\n\n\nKNOTennummern\n 1 2\n\n-9999 /\n\n\nKOORdinaten\n"
      << " 1 0.0 0.0 0.0\n 2 " << L << " 0.0 0.0\n   -1 /\n\n\nFEST\n"
      << " 1 -1.0 -1.0 -1.0 -1.0 -1.0 -1.0\n   -1 /\n\n\nSYST\n    1    0 'Balken              '\n"
         "  0.1000000E+01  0.0000000E+00  0.0000000E+00\n"
         "  0.0000000E+00  0.1000000E+01  0.0000000E+00\n"
         "  0.0000000E+00  0.0000000E+00  0.1000000E+01\n"
         "  0.0000000E+00  0.0000000E+00  0.0000000E+00\n";
    // E, G, A, torsion constant, the two bending inertias, then no bedding.
    s << "    1    2 " << E << " " << G << " " << A << " " << 2 * I << " " << I << " " << I
      << " 0.0 0.0 0.0 0.0 0.0 /\n 1 2\n";
    s << "   -1    0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 /\n   -1 /\n\n\n$ELE\n    1 "
         "/\n\n\n"
         "NWOBJ\n 0 0 0 0 0 0 0\nLFTX\n 1 'Last' 1\n -1 /\n\n\n"
         "DICKen und Bettung an den Knoten\n 1 1 0.0 0.0 0.0\n 2 2 0.0 0.0 0.0\nLAST\n";
    char line[128];
    std::snprintf(line, sizeof line, "%6d%6d%6d%6d%10.4f%10.4f%10.4f\n", 0, 2, 1, 10, f[0], f[1],
                  f[2]);
    s << line << "    -1     0     0     0\nSUMV\n 1 " << f[0] << " " << f[1] << " " << f[2]
      << "\n-1 /\nSCHLUSS\n";
    return s.str();
}

TEST_F(Strip_Run, CantileverBeamEndForcesAndTipDeflection) {
    // Clamped beam, L = 4 m, E I = 3e4 kNm2, P = 10 kN down at the tip: the clamped end carries
    // the shear P and the moment P L, the tip the shear P and no moment; the tip deflection is
    // P L^3 / (3 E I). The end forces stand in the beam slot of the result file.
    const double L = 4, E = 3e7, G = 1.25e7, A = 0.06, I = 1e-3, P = 10;
    fetest::spit(dir + "/ABCDXXUV.000", Beam(L, E, G, A, I, {0, 0, -P}));
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF") << file("ABCDXXUV.DRU").substr(0, 3000);
    ASSERT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    const Result_File r = read_result(dir + "/ABCDXX.ERG");
    ASSERT_EQ(r.nodes, 2);
    const int tip = r.node_at(L, 0);
    ASSERT_NE(tip, 0);
    EXPECT_NEAR(r.slot(tip, 6 + 2), -1000 * P * L * L * L / (3 * E * I), 1e-3); // mm
    // The beam block follows the node blocks: header, then slot 1.
    const long slot = long(r.A + 1) * r.nodes + 2;
    double end1[6], end2[6];
    for (int k = 0; k < 6; ++k)
        end1[k] = r.word(slot, k), end2[k] = r.word(slot, 6 + k);
    // Local axes of the beam along global x, y, z: shear along z, moment about y.
    EXPECT_NEAR(std::fabs(end1[2]), P, 1e-4);
    EXPECT_NEAR(std::fabs(end1[4]), P * L, 1e-3);
    EXPECT_NEAR(std::fabs(end2[2]), P, 1e-4);
    EXPECT_NEAR(end2[4], 0.0, 1e-3);
    for (int k : {0, 1, 3, 5}) {
        EXPECT_NEAR(end1[k], 0.0, 1e-4) << k;
        EXPECT_NEAR(end2[k], 0.0, 1e-4) << k;
    }
    // The reaction of the clamped node: P upwards and the moment P L.
    const int root = r.node_at(0, 0);
    EXPECT_NEAR(std::fabs(r.slot(root, 2)), P, 1e-4);
    EXPECT_NEAR(std::fabs(r.slot(root, 4)), P * L, 1e-3);
    EXPECT_EQ(file("ABCD.ERF").find("2129"), std::string::npos) << file("ABCD.ERF");
}

TEST_F(Strip_Run, BeamEndForcesOfACantileverUnderUniformLoad) {
    // Plate beams (four elements of 1 m) clamped at x = 0 under q = -10 kN/m in element axes:
    // at x the shear |q| (L - x) and the moment |q| (L - x)^2 / 2, no torsion. Every element's
    // two ends stand in its slot of the result file.
    const double E = 2.1e8, G = 8e7, A = 0.01, J = 2e-4, I = 1e-4, q = -10, L = 4;
    fetest::Model m;
    for (int k = 0; k <= 4; ++k)
        m.nodes.push_back({k + 1, double(k), 0, 0});
    for (int k = 0; k < 4; ++k)
        m.elements.push_back({1, 2, {E, G, A, J, I, I, 1e-5, 0, 0, 0, 0}, {k + 1, k + 2}});
    m.supports = {{1, {-1, -1, -1}}};
    m.load(1, -1, 1, 1, {0, 0, q, 0});
    m.sums = {{0, 0, q * L}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
    ASSERT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    const Result_File r = read_result(dir + "/ABCDXX.ERG");
    ASSERT_EQ(r.W, 15);
    ASSERT_EQ(r.nodes, 5);
    const long first = long(r.A + 1) * r.nodes + 1; // header of the first beam
    for (int j = 1; j <= 4; ++j) {
        const long slot = first + long(r.A + 1) * (j - 1) + 1;
        EXPECT_NEAR(r.word(slot - 1, 0), j + 0.1, 1e-4); // header: the element's first node
        for (int end = 0; end < 2; ++end) {
            const double x = j - 1 + end, V = -q * (L - x), M = -q * (L - x) * (L - x) / 2;
            const double w = r.word(slot, 3 * end), a = r.word(slot, 3 * end + 1),
                         b = r.word(slot, 3 * end + 2);
            EXPECT_NEAR(std::fabs(w), V, 1e-3) << j << " " << end;
            EXPECT_NEAR(std::max(std::fabs(a), std::fabs(b)), M, 1e-3) << j << " " << end;
            EXPECT_NEAR(std::min(std::fabs(a), std::fabs(b)), 0.0, 1e-3) << j << " " << end;
        }
    }
}

TEST_F(Strip_Run, CoupledNodeEntriesShareTheirMean) {
    // Two plate elements (4 x 2 m, nu = 0.3) of a cantilever: the second element reaches its
    // first corners through two more entries of the node list that join the entries of the
    // shared nodes (-2, -5). Each entry first averages its own element only, and the corner
    // twisting moments of the two elements differ there; the group average gives both entries
    // the mean of both elements, m_x = P (L - x) / b of the beam within the plate effects.
    const double P = 10, L = 8, b = 2;
    fetest::Model m;
    const double xs[3] = {0, 4, 8};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
            m.nodes.push_back({3 * row + i + 1, xs[i], row * b, 0});
    m.elements.push_back({2, 4, {1e4, 0.3, 0.2, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 5, 4}});
    m.elements.push_back({2, 4, {1e4, 0.3, 0.2, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 6, 5}});
    m.supports = {{1, {-1, -1, -1}}, {4, {-1, -1, -1}}};
    m.load(0, 3, 1, 10, {0, 0, -P / 2});
    m.load(0, 6, 1, 10, {0, 0, -P / 2});
    m.sums = {{0, 0, -P}};
    std::string text = m.text();
    auto replace = [&](const std::string& old, const std::string& now) {
        const size_t at = text.find(old);
        ASSERT_NE(at, std::string::npos) << old;
        text.replace(at, old.size(), now);
    };
    replace(" 0 1 6 3 1 0 0 0 0 0 0 6", " 0 1 6 3 1 0 0 0 0 0 0 8");
    replace(" 6\n-9999 /", " 6\n -2\n -5\n-9999 /");
    replace(" 2 3 6 5 2 3 6 5", " 2 3 6 5 7 3 6 8");
    replace(" 6 6 0.2 0.0 0.0\n", " 6 6 0.2 0.0 0.0\n 7 7 0.2 0.0 0.0\n 8 8 0.2 0.0 0.0\n");
    fetest::spit(dir + "/ABCDXXUV.000", text);
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
    ASSERT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    const Result_File r = read_result(dir + "/ABCDXX.ERG");
    ASSERT_EQ(r.nodes, 8);
    // Entries 2 and 7 (x = 4, y = 0), 5 and 8 (x = 4, y = b); plate slots: 3 reactions, 3
    // displacements, then m_x, m_y, m_xy, q_x, q_y.
    for (auto [e, f] : {std::pair{2, 7}, std::pair{5, 8}}) {
        EXPECT_NEAR(std::fabs(r.slot(e, 6)), P * (L - 4) / b, 0.01 * P * L / b) << e;
        EXPECT_EQ(r.slot(e, 6), r.slot(f, 6)) << e;
        EXPECT_EQ(r.slot(e, 7), r.slot(f, 7)) << e;
        EXPECT_EQ(r.slot(e, 8), r.slot(f, 8)) << e;
    }
}

TEST_F(Strip_Run, TemperatureForcesOfARestrainedAndAFreeWall) {
    // A wall strip 4 x 1 m (four elements) warmed by T = 10: held along x at both ends and
    // free across, n_x = -E alpha T t and n_y = 0; held at every node in both directions,
    // n_x = n_y = -E alpha T t / (1 - nu); held statically determinate, no forces at all. The
    // fixed freedoms are springs of 1e12, which leave some hundred-thousandths.
    const double L = 4, b = 1, E = 3e7, nu = 0.2, t = 0.2, alpha = 1e-5, T = 10;
    const int nx = 4;
    struct Case {
        const char* name;
        double nx, ny;
    };
    const double n = -E * alpha * T * t;
    const Case cases[] = {{"ends", n, 0}, {"all", n / (1 - nu), n / (1 - nu)}, {"free", 0, 0}};
    for (const Case& c : cases) {
        fetest::Model m;
        m.ndof = 2;
        fetest::Rectangle_Mesh(m, 3, L, b, nx, 1, E, nu, t, alpha);
        const int left_bottom = 1, left_top = nx + 2, right_bottom = nx + 1, right_top = 2 * nx + 2;
        if (std::string(c.name) == "ends") {
            m.supports = {{left_bottom, {-1, -1}},
                          {left_top, {-1, 0}},
                          {right_bottom, {-1, 0}},
                          {right_top, {-1, 0}}};
        } else if (std::string(c.name) == "all") {
            for (const auto& node : m.nodes)
                m.supports.push_back({node.id, {-1, -1}});
        } else {
            m.supports = {{left_bottom, {-1, -1}}, {left_top, {-1, 0}}};
        }
        m.load(1, -1, 1, 2, {T});
        m.sums = {{0, 0, 0}};
        fetest::spit(dir + "/ABCDXXUV.000", m.text());
        ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
        ASSERT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << c.name << file("ABCD.ERF");
        const Result_File r = read_result(dir + "/ABCDXX.ERG");
        ASSERT_EQ(r.nodes, 2 * nx + 2);
        // Wall slots: 2 reactions, 2 displacements, then n_x, n_y, n_xy.
        for (int e = 1; e <= r.nodes; ++e) {
            EXPECT_NEAR(r.slot(e, 4), c.nx, 1e-4 * std::fabs(n)) << c.name << " node " << e;
            EXPECT_NEAR(r.slot(e, 5), c.ny, 1e-4 * std::fabs(n)) << c.name << " node " << e;
            EXPECT_NEAR(r.slot(e, 6), 0.0, 1e-4 * std::fabs(n)) << c.name << " node " << e;
        }
    }
}

TEST_F(Strip_Run, TemperatureDifferenceOfAClampedPlate) {
    // Every node of a plate 2 x 2 m held: a temperature difference dT between the faces gives
    // m_x = m_y = alpha E t^2 dT / (12 (nu - 1)) everywhere and no shear.
    const double E = 3e7, nu = 0.2, t = 0.2, alpha = 1e-5, dT = 20;
    fetest::Model m;
    fetest::Rectangle_Mesh(m, 2, 2, 2, 2, 2, E, nu, t, alpha);
    for (const auto& node : m.nodes)
        m.supports.push_back({node.id, {-1, -1, -1}});
    m.load(1, -1, 1, 2, {0, dT});
    m.sums = {{0, 0, 0}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
    ASSERT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    const Result_File r = read_result(dir + "/ABCDXX.ERG");
    ASSERT_EQ(r.nodes, 9);
    const double mt = alpha * E * t * t * dT / (12 * (nu - 1));
    for (int e = 1; e <= r.nodes; ++e) {
        EXPECT_NEAR(r.slot(e, 6), mt, 1e-4 * std::fabs(mt)) << e;
        EXPECT_NEAR(r.slot(e, 7), mt, 1e-4 * std::fabs(mt)) << e;
        for (int k = 8; k <= 10; ++k)
            EXPECT_NEAR(r.slot(e, k), 0.0, 1e-4 * std::fabs(mt)) << e << " " << k;
    }
}

TEST_F(Strip_Run, SecondLoadCaseReusesTheAveragingMatrix) {
    // Plate cantilever 8 x 2 m (four elements, nu = 0) clamped at x = 0: case 1 a tip load P,
    // case 2 the tip load 3 P and a node load P at x = 4. The node means of each case are the
    // beam moments of that case: the averaging matrix factorised in case 1 serves case 2.
    const double P = 10, L = 8, b = 2;
    fetest::Model m;
    fetest::Rectangle_Mesh(m, 2, L, b, 4, 1, 1e4, 0.0, 0.2, 0);
    m.supports = {{1, {-1, -1, -1}}, {6, {-1, -1, -1}}};
    m.load(0, 5, 1, 10, {0, 0, -P / 2});
    m.load(0, 10, 1, 10, {0, 0, -P / 2});
    m.load(0, 5, 2, 10, {0, 0, -3 * P / 2});
    m.load(0, 10, 2, 10, {0, 0, -3 * P / 2});
    m.load(0, 3, 2, 10, {0, 0, -P / 2});
    m.load(0, 8, 2, 10, {0, 0, -P / 2});
    m.sums = {{0, 0, -P}, {0, 0, -4 * P}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
    ASSERT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
    for (int i = 0; i <= 4; ++i) {
        const double x = 2.0 * i;
        const double m1 = P * (L - x) / b, m2 = (3 * P * (L - x) + P * std::max(0.0, 4 - x)) / b;
        for (double y : {0.0, b}) {
            const int e = r.node_at(x, y);
            ASSERT_NE(e, 0);
            EXPECT_NEAR(std::fabs(r.slot(e, 1, 6)), m1, 0.01 * P * L / b) << x;
            EXPECT_NEAR(std::fabs(r.slot(e, 2, 6)), m2, 0.01 * P * L / b) << x;
        }
    }
}

TEST_F(Strip_Run, LineSpringsOfAWallCarryTheLoadInTheEquilibriumCheck) {
    // A wall strip 4 x 1 m on line springs along its bottom edge (stiff along and across the
    // line), loaded downwards and sideways at its top: the support forces of the line
    // elements balance the load sums, so the check reports nothing.
    fetest::Model m;
    m.ndof = 2;
    const int nx = 4;
    fetest::Rectangle_Mesh(m, 3, 4, 1, nx, 1, 3e7, 0.2, 0.2, 0);
    for (int i = 1; i <= nx; ++i)
        m.elements.push_back({1, 2, {1e6, 1e6, -1, 0, 0, 0, 0, 0, 0, 0, 0}, {i, i + 1}});
    for (int i = 0; i <= nx; ++i)
        m.load(0, nx + 2 + i, 1, 10, {3, -10});
    m.sums = {{15, -50, 0}};
    // The line springs form a position of their own.
    std::string text = m.text();
    const size_t at = text.find(" 1 2 1000000 1000000 -1");
    ASSERT_NE(at, std::string::npos);
    text.insert(at, "   -1 /\n    2    0 'Linie               '\n");
    fetest::spit(dir + "/ABCDXXUV.000", text);
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
    EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    EXPECT_EQ(file("ABCD.ERF").find("2129"), std::string::npos) << file("ABCD.ERF");
}

// The example square plate (4 x 4 m, t = 0.2 m, E = 3e7, nu = 0.2, q = 5 kN/m2, simply
// supported), meshed by the generator with the mesh size of its input or a finer one.
struct Square_Means : fetest::Component_Folder {
    void Mesh(const char* size) {
        const std::string ex = fetest::data_dir() + "/../../../examples/square/";
        std::string in = fetest::slurp(ex + "QUADXXUV.EIN");
        const size_t at = in.find("1 1 1 1 0.500 ");
        ASSERT_NE(at, std::string::npos);
        in.replace(at + 8, 5, size);
        fetest::spit(dir + "/QUADXXUV.EIN", in);
        fetest::spit(dir + "/QUADXXQZ.EIN", fetest::slurp(ex + "QUADXXQZ.EIN"));
        std::string exe = std::string(SUITE_BINARY_DIR) + "/uvalgn3d/uvalgn3d";
        std::string cmd = "cd " + dir + " && " + exe + " QUADXXUV.EIN > /dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        ASSERT_TRUE(has("QUADXXUV.000"));
        ASSERT_EQ(run({"QUADXXUV.000"}), 0);
        ASSERT_NE(file("QUAD.RTI").find("STAT 1"), std::string::npos) << file("QUAD.ERF");
    }
};

TEST_F(Square_Means, NodeMomentsAndEdgeShearAgainstTheClosedForm) {
    Mesh("0.250"); // 16 x 16 elements
    const Result_File r = read_result(dir + "/QUADXX.ERG");
    ASSERT_EQ(r.W, 24);
    const double a = 4, q = 5, nu = 0.2;
    // Centre moment m = (1 + nu) 0.0368 q a^2 (Timoshenko: 0.0479 q a^2 for nu = 0.3); the
    // mesh h = a/16 leaves the node mean within about 1 %.
    const double m = (1 + nu) * (0.0479 / 1.3) * q * a * a;
    const int centre = r.node_at(2, 2);
    ASSERT_NE(centre, 0);
    EXPECT_NEAR(std::fabs(r.slot(centre, 15)), m, 0.015 * m);
    EXPECT_NEAR(r.slot(centre, 16), r.slot(centre, 15), 2e-3 * m); // the net is not regular
    EXPECT_NEAR(r.slot(centre, 17), 0.0, 1e-3 * m);
    // A plate structure: no membrane forces.
    EXPECT_NEAR(r.slot(centre, 12), 0.0, 1e-6);
    // Shear force at the middle of an edge: 0.338 q a; from the slopes of the mean moments of
    // the edge elements it is low by O(h): within 10 % on this mesh.
    const int edge = r.node_at(4, 2);
    ASSERT_NE(edge, 0);
    EXPECT_NEAR(std::fabs(r.slot(edge, 18)), 0.338 * q * a, 0.10 * 0.338 * q * a);
    EXPECT_NEAR(r.slot(edge, 19), 0.0, 0.05 * 0.338 * q * a);
    const int side = r.node_at(2, 0);
    ASSERT_NE(side, 0);
    EXPECT_NEAR(std::fabs(r.slot(side, 19)), std::fabs(r.slot(edge, 18)), 0.03 * 0.338 * q * a);
    EXPECT_EQ(file("QUAD.ERF").find("2129"), std::string::npos) << file("QUAD.ERF");
}

} // namespace

// ---------------------------------------------------------------- mean strains

namespace {

// Six global displacements per corner of the fields u = ex x + (g/2 - w) y,
// v = (g/2 + w) x + ey y (w a rigid rotation), deflection
// d = -(kx x^2 + ky y^2 + kxy x y) / 2 with the rotations (dd/dy, -dd/dx) about the element axes
// e1, e2; local (x, y) of the corners, E the axes by columns.
void Field_Displacements(const double* X, int n, const double* E, const double* f, double* U) {
    const double ex = f[0], ey = f[1], g = f[2], kx = f[3], ky = f[4], kxy = f[5], w = 0.3;
    for (int i = 0; i < n; ++i) {
        const double x = X[2 * i], y = X[2 * i + 1];
        const double u = ex * x + (g / 2 - w) * y, v = (g / 2 + w) * x + ey * y;
        const double d = -(kx * x * x + ky * y * y + kxy * x * y) / 2;
        const double dx = -(kx * x + kxy * y / 2), dy = -(ky * y + kxy * x / 2);
        const double r1 = dy, r2 = -dx, r3 = w;
        for (int k = 0; k < 3; ++k) {
            U[6 * i + k] = E[k] * u + E[3 + k] * v + E[6 + k] * d;
            U[6 * i + 3 + k] = E[k] * r1 + E[3 + k] * r2 + E[6 + k] * r3;
        }
    }
}

} // namespace

TEST(ElementMeanStrains, ConstantFieldsAreExactOnEveryShellKind) {
    // Distorted quadrilateral and triangle in a tilted element system. Membrane strains
    // (1e-3, -4e-4, 6e-4) and curvatures (2e-3, -1e-3, 1.5e-3) are constant over the element:
    // the mean strains are these values in per mille (per mille per metre), whatever the
    // element, for a folded plate; a plate has no membrane strains, a wall no curvatures. (The
    // rule tables of the discrete-Kirchhoff triangle hold eight digits: 1e-7.)
    const double c = std::cos(0.4), s = std::sin(0.4);
    const double E[9] = {c, 0, s, 0, 1, 0, -s, 0, c};
    const double quad[8] = {0.0, 0.0, 2.0, 0.2, 2.3, 1.7, -0.1, 1.5};
    const double tri[6] = {0.0, 0.0, 2.0, 0.3, 0.4, 1.8};
    const double field[6] = {1e-3, -4e-4, 6e-4, 2e-3, -1e-3, 1.5e-3};
    for (int a = 1; a <= 5; ++a) {
        int plate_type, shape;
        STRESS_KIND_INFO(&a, &plate_type, &shape);
        const int n = ELEMENT_SHAPES[shape - 1][0];
        const double* X = n == 4 ? quad : tri;
        double U[24];
        Field_Displacements(X, n, E, field, U);
        for (int structure : {5, 1, 3}) {
            double out[8];
            std::fill(out, out + 8, 9.0);
            int st = -1;
            ELEMENT_MEAN_STRAINS(&a, X, E, U, &st, out, &structure);
            ASSERT_EQ(st, 0) << a;
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(out[k], structure == 1 ? 0.0 : 1000 * field[k], 1e-9) << a << " " << structure << " " << k;
                EXPECT_NEAR(out[3 + k], structure == 3 ? 0.0 : 1000 * field[3 + k], 1e-7)
                    << a << " " << structure << " " << k;
            }
            EXPECT_EQ(out[6], 0.0);
            EXPECT_EQ(out[7], 0.0);
        }
    }
}

TEST(ElementMeanStrains, CurvaturesAgreeWithThePlateMoments) {
    // The moments of the plate routine at every point are D (kx + nu ky), D (ky + nu kx),
    // D (1 - nu) / 2 kxy of the same mean curvatures (constant field, undistorted square).
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double X[8] = {0, 0, 2, 0, 2, 2, 0, 2};
    const double field[6] = {0, 0, 0, 2e-3, -1e-3, 1.5e-3};
    const double Em = 3e4, nu = 0.2, t = 0.25, mat[3] = {Em, nu, t};
    const double D = Em * t * t * t / (12 * (1 - nu * nu));
    int a = 4, structure = 1, st = -1;
    double U[24], out[8];
    Field_Displacements(X, 4, E, field, U);
    ELEMENT_MEAN_STRAINS(&a, X, E, U, &st, out, &structure);
    ASSERT_EQ(st, 0);
    double F[32];
    int stride = 8, part = 1;
    ELEMENT_POINT_FORCES(&a, X, E, mat, U, &stride, &st, F, &part);
    ASSERT_EQ(st, 0);
    const double kx = out[3] / 1000, ky = out[4] / 1000, kxy = out[5] / 1000;
    EXPECT_NEAR(F[3], D * (kx + nu * ky), 1e-9);
    EXPECT_NEAR(F[4], D * (ky + nu * kx), 1e-9);
    EXPECT_NEAR(F[5], D * (1 - nu) / 2 * kxy, 1e-9);
}

TEST(ElementMeanStrains, TypesOutsideTheShellKindsFail) {
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double X[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    double U[24] = {}, out[8];
    for (int a : {0, 6, 11}) {
        int st = 0, structure = 5;
        ELEMENT_MEAN_STRAINS(&a, X, E, U, &st, out, &structure);
        EXPECT_EQ(st, 1) << a;
    }
    int bad = 11, st = 0;
    ELEMENT_MEAN_CURVATURES(&bad, X, U, &st, out);
    EXPECT_EQ(st, 1);
    bad = 9;
    ELEMENT_MEAN_MEMBRANE_STRAINS(&bad, X, U, &st, out);
    EXPECT_EQ(st, 1);
}
