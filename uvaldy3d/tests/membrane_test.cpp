/*
 * Checks plane membrane finite elements against closed-form forces, rigid-body and constant-strain
 * states, patch tests and a beam solution. The tests go from the isoparametric wall elements
 * through the three-node triangle with drilling rotations and the quadrilateral built from such
 * triangles to the element routines that wrap them. The ISO_ and MEMBRANE_ stiffness routines fill
 * a packed upper triangle read through Packed_Index, while the SM3M and SM4M routines add into a
 * full column-major matrix that the caller must zero first. Patch and beam tests assemble element
 * matrices into a fe_test::System and solve it with prescribed displacements. MEMBRANE_TYPE,
 * MEMBRANE_FREEDOMS and ALPHA_B are globals shared by the tests, so a test that changes one sets
 * it back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "eltypes.h"
#include "fe_assembly.h"
#include "isomemb.h"
#include "matkern.h"
#include "sm3m.h"
#include "plate_mesh.h"
#include "sm4m.h"

namespace {

// Corner coordinates of a test element per geometry family (quadratic ones with their mid nodes).
std::vector<double> Shape_Coordinates(int shape) {
    // Shapes are numbered from 1, so row shape - 1 of the table applies, and its column 0 holds
    // the node count. Coordinates come back as x, y pairs.
    switch (ELEMENT_SHAPES[shape - 1][0]) {
    case 3:
        return {0.1, 0.0, 2.2, 0.3, 0.7, 1.6};
    case 4:
        return {0.0, 0.0, 2.0, 0.2, 2.3, 1.5, -0.2, 1.2};
    case 6:
        // Mid nodes stand between their corners in the order and lie exactly halfway, so the sides
        // stay straight: (0.1 + 2.2) / 2 = 1.15 and (0 + 0.3) / 2 = 0.15.
        return {0.1, 0.0, 1.15, 0.15, 2.2, 0.3, 1.45, 0.95, 0.7, 1.6, 0.4, 0.8};
    default:
        return {0.0, 0.0, 1.0,  0.1,  2.0,  0.2, 2.15, 0.85,
                2.3, 1.5, 1.05, 1.35, -0.2, 1.2, -0.1, 0.6};
    }
}

// Young's modulus, Poisson's ratio and thickness, in the order in which the element routines read
// them.
const double MAT[3] = {30000.0, 0.2, 0.25};

// Messages are padded with blanks to the length passed and carry no terminating zero, so the
// string has to be built from an explicit count.
std::string Text(const char* m, int n) {
    return std::string(m, n);
}

} // namespace

// With E = 2, nu = 0 and t = 1 the shear modulus is 1. Node 1 of the unit right triangle has both
// shape function derivatives equal to -1, so K11 = A (E + G) = 0.5 * (2 + 1) = 1.5, and K22 is the
// same by symmetry.
TEST(IsoMembrane, ConstantStrainTriangleEntries) {
    const double X[6] = {0, 0, 1, 0, 0, 1}, mat[3] = {2, 0, 1};
    const int shape = 1, plane = 1;
    // Six freedoms give 6 * 7 / 2 = 21 packed entries.
    double K[21];
    int st;
    ISO_MEMBRANE_STIFFNESS(&shape, X, &plane, mat, &st, K);
    ASSERT_EQ(st, 0);
    EXPECT_DOUBLE_EQ(K[Packed_Index(1, 1)], 1.5);
    EXPECT_DOUBLE_EQ(K[Packed_Index(2, 2)], 1.5);
}

// A free plane element has two translations and one rotation that cost no energy, so three zero
// eigenvalues are expected. More would mean a spurious mode, fewer a stiffness that resists rigid
// motion.
TEST(IsoMembrane, RigidModesAreTheNullSpace) {
    // the 8-node quadrilateral with 2 x 2 points keeps its known single hourglass mode
    const int expected[8] = {3, 3, 3, 4, 3, 3, 3, 3};
    for (int shape = 1; shape <= 8; ++shape) {
        const std::vector<double> X = Shape_Coordinates(shape);
        const int n = ELEMENT_SHAPES[shape - 1][0], N = 2 * n;
        // 1 selects plane stress and 2 plane strain, as the closed forms of the stretch test below
        // show.
        for (int plane : {1, 2}) {
            std::vector<double> K(N * (N + 1) / 2);
            int st;
            ISO_MEMBRANE_STIFFNESS(&shape, X.data(), &plane, MAT, &st, K.data());
            ASSERT_EQ(st, 0) << shape;
            EXPECT_EQ(fe_test::Null_Space(K.data(), N), expected[shape - 1]) << "shape " << shape;
            EXPECT_TRUE(fe_test::Positive_Semidefinite(K.data(), N)) << shape;
            // A pure translation (1, -2) of all nodes must give no nodal forces. This tests the
            // entries directly, apart from the eigenvalue count above.
            std::vector<double> u(N);
            for (int a = 0; a < n; ++a)
                u[2 * a] = 1.0, u[2 * a + 1] = -2.0;
            // The product is compared with a tolerance scaled by K[0], because rounding residuals
            // grow with the size of the stiffness entries.
            const auto f = fe_test::Packed_Times(K.data(), N, u);
            // triangle rule tables carry single precision: rigid motions leave residuals of that
            // order
            const double tol = (shape == 3 ? 1e-6 : 1e-9) * K[0];
            for (double v : f)
                EXPECT_NEAR(v, 0, tol) << shape;
        }
    }
}

// The field u = eps x, v = 0 is linear, so each shape must reproduce it exactly at its integration
// points, whatever its distortion. In plane stress nx = 7500 / 0.96 * 1e-3 = 7.8125 and ny = 0.2 *
// nx = 1.5625. In plane strain nx = 7500 * 0.8 / (1.2 * 0.6) * 1e-3 = 8.3333 and ny = 0.25 * nx =
// 2.0833, since the suppressed thickness strain adds stiffness.
TEST(IsoMembrane, UniformStretchGivesTheClosedFormForces) {
    const double E = MAT[0], nu = MAT[1], t = MAT[2], eps = 1e-3;
    for (int shape = 1; shape <= 8; ++shape) {
        const std::vector<double> X = Shape_Coordinates(shape);
        const int n = ELEMENT_SHAPES[shape - 1][0];
        std::vector<double> U(2 * n, 0.0);
        for (int a = 0; a < n; ++a)
            U[2 * a] = eps * X[2 * a];
        for (int plane : {1, 2}) {
            // Room for nine integration points of three forces nx, ny, nxy. The loop below reads
            // as many points as the rule of the shape has, because the rest of the array is not
            // initialised.
            double F[3 * 9];
            const int stride = 3;
            int st;
            ISO_MEMBRANE_FORCES(&shape, X.data(), &plane, MAT, U.data(), &stride, &st, F);
            ASSERT_EQ(st, 0);
            const double nx = plane == 1 ? E * t / (1 - nu * nu) * eps
                                         : E * t * (1 - nu) / ((1 + nu) * (1 - 2 * nu)) * eps;
            const double ny = plane == 1 ? nu * nx : nu / (1 - nu) * nx;
            RuleInfo r;
            Rule_Info(ELEMENT_SHAPES[shape - 1][2], &r);
            for (int p = 0; p < r.points; ++p) {
                EXPECT_NEAR(F[3 * p], nx, 1e-9 * nx) << shape;
                EXPECT_NEAR(F[3 * p + 1], ny, 1e-9 * nx) << shape;
                EXPECT_NEAR(F[3 * p + 2], 0, 1e-9 * nx) << shape;
            }
        }
    }
}

// The entries are integrals of N_i N_j. The shape functions sum to one at each point, so the sum
// over the full matrix is the area.
TEST(IsoMembrane, AreaIntegralsSumToTheArea) {
    const double sq[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    const int two = 2;
    double M[36];
    int st;
    SHAPE_AREA_INTEGRAL(&two, sq, &st, M);
    ASSERT_EQ(st, 0);
    double s = 0;
    // The packed form holds one triangle of the symmetric matrix, so an off-diagonal entry counts
    // twice.
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= j; ++i)
            s += (i == j ? 1 : 2) * M[Packed_Index(i, j)];
    EXPECT_NEAR(s, 1, 1e-14);
    // The area is 4 * 3 / 2 = 6, so a diagonal entry is 6 / 6 = 1 and an off-diagonal one 6 / 12 =
    // 0.5. The tolerance is looser than for the square because the triangle rules carry single
    // precision.
    const double tri[6] = {0, 0, 4, 0, 0, 3};
    // The two routines number elements differently: the same three-node triangle is kind 3 for the
    // first and type 1 for the second.
    const int one = 1, kind3 = 3;
    SHELL_AREA_INTEGRAL(&kind3, tri, &st, M);
    ASSERT_EQ(st, 0);
    EXPECT_NEAR(M[0], 6.0 / 6, 1e-6); // A/6 on the diagonal
    TYPE_AREA_INTEGRAL(&one, tri, &st, M);
    EXPECT_NEAR(M[Packed_Index(1, 2)], 6.0 / 12, 1e-6);
    // The shapes run from 1 to 8, so 9 has to be refused with status 1.
    const int bad = 9;
    SHAPE_AREA_INTEGRAL(&bad, tri, &st, M);
    EXPECT_EQ(st, 1);
}

// With a zero drilling factor the basic stiffness must lose its rotation columns entirely and
// agree in the translations with the separately coded isoparametric triangle.
TEST(MembraneTriangle, BasicStiffnessWithoutDrillingIsTheConstantStrainTriangle) {
    const double x[3] = {0, 2, 0.5}, y[3] = {0, 0.3, 1.5};
    // Plane stress matrix for E = 1000, nu = 0.3 and unit thickness, stored by columns. The shear
    // term is d (1 - nu) / 2 = 0.35 d.
    const double d = 1000 / (1 - 0.09), E[9] = {d, 0.3 * d, 0, 0.3 * d, d, 0, 0, 0, d * 0.35};
    const double zero = 0, one = 1;
    // LM sends local freedom k to row and column LM[k] of the target, counted from 1. The local
    // order is u1 v1 u2 v2 u3 v3 and then the three rotations, so this identity map leaves the
    // rotations in columns 7 to 9.
    const int LM[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, lda = 9;
    double K[81] = {};
    char msg[10];
    SM3MB(x, y, E, &zero, &one, LM, K, &lda, msg, 10);
    EXPECT_EQ(Text(msg, 10), std::string(10, ' '));
    for (int i = 0; i < 9; ++i)
        for (int j = 6; j < 9; ++j)
            EXPECT_EQ(K[i + 9 * j], 0);
    // equals the isotropic constant-strain triangle of the same material
    const double X[6] = {x[0], y[0], x[1], y[1], x[2], y[2]}, mat[3] = {1000, 0.3, 1};
    const int shape = 1, plane = 1;
    double Ki[21];
    int st;
    ISO_MEMBRANE_STIFFNESS(&shape, X, &plane, mat, &st, Ki);
    for (int i = 1; i <= 6; ++i)
        for (int j = i; j <= 6; ++j)
            EXPECT_NEAR(K[(i - 1) + 9 * (j - 1)], Ki[Packed_Index(i, j)], 1e-9);
}

// Constant-strain states with the drilling rotation equal to the continuum rotation: the basic
// part gives the forces of the constant stress, the higher-order parts give nothing.
TEST(MembraneTriangle, ConstantStrainStatesAndRigidMotions) {
    const double x[3] = {0.2, 2.1, 0.4}, y[3] = {-0.1, 0.5, 1.9};
    const double d = 1000 / (1 - 0.04), E[9] = {d, 0.2 * d, 0, 0.2 * d, d, 0, 0, 0, d * 0.4};
    const int LM[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, lda = 9;
    const double alpha = 1.5, one = 1;
    // u = a + b x + c y, v = e + f x + g y, rotation (f - c)/2
    const double a = 0.01, b = 2e-3, c = -1e-3, e = -0.02, f = 3e-3, g = 1e-3;
    // All six translations come first and the three rotations last, unlike the u, v, rotation
    // order per node of the element routines. Each rotation is (0.003 + 0.001) / 2 = 0.002; any
    // other value would deform the drilling modes and the zero checks below would fail.
    double U[9];
    for (int i = 0; i < 3; ++i)
        U[2 * i] = a + b * x[i] + c * y[i], U[2 * i + 1] = e + f * x[i] + g * y[i],
              U[6 + i] = 0.5 * (f - c);
    // The shear is the engineering strain du/dy + dv/dx = c + f = 0.002.
    const double eps[3] = {b, g, c + f};
    double sig[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            sig[r] += E[r + 3 * k] * eps[k];
    char msg[20];
    using Higher = void (*)(const double*, const double*, const double*, const double*, const int*,
                            double*, const int*, char*, int);
    // The three higher-order formulations share one signature, so the same conditions can be put
    // to them in turn.
    const Higher higher[3] = {SM3MHFF, SM3MHANDES, SM3MBEFF};
    for (Higher h : higher) {
        // The routines add into K, so each formulation needs a freshly zeroed matrix.
        double K[81] = {};
        h(x, y, E, &one, LM, K, &lda, msg, 20);
        EXPECT_EQ(Text(msg, 20), std::string(20, ' '));
        std::vector<double> Kp(45);
        for (int j = 1; j <= 9; ++j)
            for (int i = 1; i <= j; ++i) {
                // Symmetry is checked on the full matrix first, because packing keeps the upper
                // triangle and would hide a wrong lower one.
                EXPECT_NEAR(K[(i - 1) + 9 * (j - 1)], K[(j - 1) + 9 * (i - 1)], 1e-9);
                Kp[Packed_Index(i, j)] = K[(i - 1) + 9 * (j - 1)];
            }
        EXPECT_TRUE(fe_test::Positive_Semidefinite(Kp.data(), 9));
        // Of nine freedoms, three rigid motions and three constant strains must be free of energy,
        // which leaves rank 3. A larger rank would spoil the patch test, a smaller one would leave
        // a mechanism.
        EXPECT_EQ(fe_test::Null_Space(Kp.data(), 9),
                  6); // acts on the three deviatoric rotations only
        for (int i = 0; i < 9; ++i) {
            double s = 0;
            for (int j = 0; j < 9; ++j)
                s += K[i + 9 * j] * U[j];
            EXPECT_NEAR(s, 0, 1e-9);
        }
    }
    double K[81] = {};
    SM3MB(x, y, E, &alpha, &one, LM, K, &lda, msg, 20);
    double f9[9] = {};
    // The same forces are reached by two paths: stiffness times displacements, and the stress
    // lumped directly to the nodes. They agree only if both use the same alpha and the same order
    // of freedoms.
    SM3MB_FORCES(sig, x, y, &alpha, &one, LM, f9, msg, 20);
    for (int i = 0; i < 9; ++i) {
        double s = 0;
        for (int j = 0; j < 9; ++j)
            s += K[i + 9 * j] * U[j];
        EXPECT_NEAR(s, f9[i], 1e-9) << i;
    }
    double back[3];
    // Runs the other way: displacements back to the stress, then nodal forces back to the stress,
    // closing the loop with sig.
    SM3MB_STRESS(U, x, y, E, &alpha, &one, back, msg, 20);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(back[k], sig[k], 1e-9);
    double fit[3];
    SM3MB_FIT(f9, x, y, &alpha, &one, fit, msg, 20);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(fit[k], sig[k], 1e-9);
}

// The first triangle has twice the signed area 0 * 0 - 1 * 1 = -1, the second 0. Both must be
// reported by message instead of being integrated.
TEST(MembraneTriangle, AreaMessagesAndZeroScale) {
    const double x[3] = {0, 0, 1}, y[3] = {0, 1, 0};   // clockwise
    const double xl[3] = {0, 1, 2}, yl[3] = {0, 1, 2}; // collinear
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, alpha = 1.5, one = 1, zero = 0;
    const int LM[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, lda = 9;
    // One matrix serves all the calls below, so the final loop shows that neither a refused
    // triangle nor a zero scale adds anything.
    double K[81] = {};
    char msg[24];
    SM3MB(x, y, E, &alpha, &one, LM, K, &lda, msg, 24);
    EXPECT_EQ(Text(msg, 24), "SM3MB:Negative area     ");
    SM3MHANDES(xl, yl, E, &one, LM, K, &lda, msg, 24);
    EXPECT_EQ(Text(msg, 24), "SM3MHANDES:Zero area    ");
    SM3MHFF(x, y, E, &zero, LM, K, &lda, msg, 24); // area checked before the scale
    EXPECT_EQ(Text(msg, 24), "SM3MHFF:Negative area   ");
    SM3MBEFF(x, y, E, &zero, LM, K, &lda, msg, 24); // zero scale skips the check
    // Blank text here also shows that a call without an error clears the message left by the one
    // before.
    EXPECT_EQ(Text(msg, 24), std::string(24, ' '));
    // A message longer than the buffer is cut at the length passed, not written past it.
    char small[10];
    SM3MB(xl, yl, E, &alpha, &one, LM, K, &lda, small, 10);
    EXPECT_EQ(Text(small, 10), "SM3MB:Zero");
    for (double v : K)
        EXPECT_EQ(v, 0);
}

// A load falling linearly from p at the first node to 0 at the second must be shared as the edge's
// displacement shape demands. The resultant is p L / 2 = 3 in all cases; the split and the end
// moments depend on the type.
TEST(MembraneTriangle, EdgeLoadWeights) {
    const double x[2] = {1, 1}, y[2] = {0, 2}; // edge along y, L = 2
    const int LM[6] = {1, 2, 3, 4, 5, 6};
    char msg[16];
    const double p = 3, L = 2;
    struct Case {
        const char* type;
        bool normal;
        double f1, f2, m1, m2;
    };
    // With p = 3 and L = 2, the constant-strain shares are 2 and 1. The drilling type gives 2.25
    // and 0.75 along the edge, and across it 2 and 1 with moments 1 and -0.5.
    const Case cases[] = {
        {"CST  ", false, L * p / 3, L * p / 6, 0, 0},
        {"FF   ", false, 3 * L * p / 8, L * p / 8, 0, 0},
        {"CST  ", true, L * p / 3, L * p / 6, 0, 0},
        {"FF   ", true, L * p / 3, L * p / 6, L * L * p / 12, -L * L * p / 24},
    };
    for (const Case& c : cases) {
        // tangential: along +y; normal: c*py - s*px with (c, s) = (0, 1) -> n = -px
        const double loads[6] = {c.normal ? -p : 0, c.normal ? 0 : p, 0, 0, 0, 0};
        double f[6] = {};
        // The last three arguments are the lengths of the type, part and message texts. The result
        // holds two forces and a moment per node, so the second node starts at f[3].
        SM3LL(c.type, "A", loads, x, y, LM, f, msg, 5, 1, 16);
        // The normal of an edge running along +y points to -x, hence the sign change on the x
        // forces.
        if (c.normal) {
            EXPECT_NEAR(-f[0], c.f1, 1e-14) << c.type;
            EXPECT_NEAR(-f[3], c.f2, 1e-14) << c.type;
        } else {
            EXPECT_NEAR(f[1], c.f1, 1e-14) << c.type;
            EXPECT_NEAR(f[4], c.f2, 1e-14) << c.type;
        }
        EXPECT_NEAR(f[2], c.m1, 1e-14) << c.type;
        EXPECT_NEAR(f[5], c.m2, 1e-14) << c.type;
    }
    // Coinciding end points give an edge without length or direction, which has to end in a
    // message.
    const double z[2] = {1, 1};
    double f[6] = {};
    const double loads[6] = {1, 1, 1, 1, 1, 1};
    SM3LL("FF   ", "A", loads, z, z, LM, f, msg, 5, 1, 16);
    EXPECT_EQ(Text(msg, 16), "SM3LL:Zero line ");
}

// Rebuilds configuration 3 by hand from its triangles, then checks that the configurations differ,
// that the constant-strain type has no rotation terms and that the basic and higher-order parts
// add up to the whole.
TEST(MembraneQuadrilateral, ConfigurationsAndParts) {
    const double d = 100, E[9] = {d, 0, 0, 0, d, 0, 0, 0, d / 2};
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    const double alpha = 1.5, fb = 0.5;
    const int lda = 12, c3 = 3;
    char msg[10];
    double K[144] = {};
    SM4M_ONE("FF   ", "A", x, y, E, &alpha, &fb, &c3, MEMBRANE_FREEDOMS, K, &lda, msg, 5, 1, 10);
    // half the sum of the four sub-triangle stiffnesses with the higher part weighted by BETA_0
    double S[144] = {};
    // Node numbers from 1. The four triangles, one per corner, cover the quadrilateral twice,
    // which is why half of their sum is taken.
    const int tris[4][3] = {{4, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 1}};
    for (const auto& t : tris) {
        double xs[3], ys[3];
        // Maps the triangle order, translations before rotations, to u, v, rotation per
        // quadrilateral node. Triangle 4, 1, 2 gives 10 11 1 2 4 5 12 3 6.
        int LM[9];
        for (int k = 0; k < 3; ++k) {
            xs[k] = x[t[k] - 1], ys[k] = y[t[k] - 1];
            LM[2 * k] = 3 * t[k] - 2, LM[2 * k + 1] = 3 * t[k] - 1, LM[6 + k] = 3 * t[k];
        }
        // The basic part gets the factor 1/2 for the double cover, the higher part 1/2 * fb =
        // 0.25.
        const double half = 0.5, quarter = 0.25;
        SM3MB(xs, ys, E, &alpha, &half, LM, S, &lda, msg, 10);
        SM3MHFF(xs, ys, E, &quarter, LM, S, &lda, msg, 10);
    }
    for (int i = 0; i < 144; ++i)
        EXPECT_NEAR(K[i], S[i], 1e-10);
    const double xd[4] = {0, 2, 1.6, 0.2}, yd[4] = {0, 0.3, 1.4, 1};
    double K1[144] = {}, K2[144] = {};
    const int c1 = 1, c2 = 2;
    SM4M_ONE("FF   ", "A", xd, yd, E, &alpha, &fb, &c1, MEMBRANE_FREEDOMS, K1, &lda, msg, 5, 1, 10);
    SM4M_ONE("FF   ", "A", xd, yd, E, &alpha, &fb, &c2, MEMBRANE_FREEDOMS, K2, &lda, msg, 5, 1, 10);
    // The entries are compared by the sum of absolute differences, so that deviations of opposite
    // sign cannot cancel.
    double diff = 0;
    for (int i = 0; i < 144; ++i)
        diff += std::fabs(K1[i] - K2[i]);
    EXPECT_GT(diff, 1e-6);
    double Kc[144] = {};
    SM4M_ONE("CST  ", "A", xd, yd, E, &alpha, &fb, &c3, MEMBRANE_FREEDOMS, Kc, &lda, msg, 5, 1, 10);
    // Columns 2, 5, 8 and 11, counted from 0, belong to the rotations. They must be exactly zero
    // for this type although alpha is passed as 1.5.
    for (int r = 0; r < 12; ++r)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Kc[r + 12 * (3 * k - 1)], 0);
    // Part B is the basic stiffness, H the higher-order one and A both together.
    double KB[144] = {}, KH[144] = {};
    SM4M_ONE("FF   ", "B", xd, yd, E, &alpha, &fb, &c3, MEMBRANE_FREEDOMS, KB, &lda, msg, 5, 1, 10);
    SM4M_ONE("FF   ", "H", xd, yd, E, &alpha, &fb, &c3, MEMBRANE_FREEDOMS, KH, &lda, msg, 5, 1, 10);
    double KA[144] = {};
    SM4M_ONE("FF   ", "A", xd, yd, E, &alpha, &fb, &c3, MEMBRANE_FREEDOMS, KA, &lda, msg, 5, 1, 10);
    for (int i = 0; i < 144; ++i)
        EXPECT_NEAR(KA[i], KB[i] + KH[i], 1e-10);
    SM4M_ONE("XYZ  ", "A", xd, yd, E, &alpha, &fb, &c3, MEMBRANE_FREEDOMS, KA, &lda, msg, 5, 1, 10);
    EXPECT_EQ(Text(msg, 10), "SM4M:Illeg");
}

// Runs the element routine for the triangle (code 1) and the quadrilateral (code 2) with each
// higher-order type. With drilling stiffness present, three zero modes must remain out of 9 or 12
// freedoms.
TEST(MembraneElement, StiffnessHasOnlyTheRigidModes) {
    for (int code : {1, 2}) {
        for (const char* type : {"FF   ", "AND  ", "EFF  "}) {
            // The type is a global of five characters padded with blanks, so exactly five are
            // copied and no terminating zero.
            std::memcpy(MEMBRANE_TYPE, type, 5);
            const std::vector<double> X = Shape_Coordinates(code);
            const int n = code == 1 ? 3 : 4, N = 3 * n;
            std::vector<double> K(N * (N + 1) / 2);
            int st;
            MEMBRANE_STIFFNESS(&code, X.data(), MAT, &st, K.data());
            ASSERT_EQ(st, 0);
            EXPECT_EQ(fe_test::Null_Space(K.data(), N, 1e-10), 3) << code << type;
            EXPECT_TRUE(fe_test::Positive_Semidefinite(K.data(), N)) << code << type;
        }
    }
    std::memcpy(MEMBRANE_TYPE, "FF   ", 5);
    const double cw[8] = {0, 0, 0, 1, 1, 1, 1, 0};
    const int two = 2;
    // 12 * 13 / 2 = 78 entries, left uninitialised so that the zeros found below must come from
    // the call itself.
    double K[78];
    int st = -1;
    MEMBRANE_STIFFNESS(&two, cw, MAT, &st, K);
    EXPECT_EQ(st, 2); // a clockwise element is reported, with an empty matrix
    for (double v : K)
        EXPECT_EQ(v, 0);
    double out[12], U[12] = {};
    const int stride = 3;
    MEMBRANE_NODE_STRESSES(&two, cw, MAT, U, &stride, &st, out);
    EXPECT_EQ(st, 2);
    // Code 4 is refused with status 1 even though the coordinates are still clockwise, so the
    // element code is judged before the geometry, whose status is 2.
    const int quad8 = 4;
    MEMBRANE_STIFFNESS(&quad8, cw, MAT, &st, K);
    EXPECT_EQ(st, 1);
}

// Patch of distorted elements around an interior node: a linear displacement field with its
// rotation imposed on the boundary is reproduced exactly inside.
TEST(MembraneElement, PatchTestOfDistortedElements) {
    // A 3 x 3 grid whose middle node 4 is moved from (1, 1) to (1.2, 0.85), which distorts all
    // elements around it.
    const double P[9][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1.2, 0.85},
                            {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    // Nodes run counterclockwise in both tables, because the element reports a clockwise one.
    const int quads[4][4] = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}};
    const int tris[8][3] = {{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4},
                            {3, 4, 7}, {3, 7, 6}, {4, 5, 8}, {4, 8, 7}};
    // The rotation is constant, 0.5 * (0.003 + 0.001) = 0.002. At node 4 the field gives u =
    // 0.01155 and v = -0.01555.
    auto field = [](double x, double y, double* u) {
        const double b = 2e-3, c = -1e-3, f = 3e-3, g = 1e-3;
        u[0] = 0.01 + b * x + c * y, u[1] = -0.02 + f * x + g * y, u[2] = 0.5 * (f - c);
    };
    for (int code : {1, 2}) {
        fe_test::System sys(27);
        const int n = code == 1 ? 3 : 4;
        const int count = code == 1 ? 8 : 4;
        for (int e = 0; e < count; ++e) {
            const int* nodes = code == 1 ? tris[e] : quads[e];
            std::vector<double> X;
            // Entry i is the system freedom of local freedom i: 3 * node + c, with c = 0, 1, 2 for
            // u, v and rotation.
            std::vector<int> map;
            for (int k = 0; k < n; ++k) {
                X.push_back(P[nodes[k]][0]), X.push_back(P[nodes[k]][1]);
                for (int c = 0; c < 3; ++c)
                    map.push_back(3 * nodes[k] + c);
            }
            std::vector<double> K(3 * n * (3 * n + 1) / 2);
            int st;
            MEMBRANE_STIFFNESS(&code, X.data(), MAT, &st, K.data());
            sys.Add(K.data(), map);
        }
        std::vector<std::pair<int, double>> fixed;
        for (int k = 0; k < 9; ++k) {
            // Node 4 stays free, which leaves three unknowns; its freedoms start at 3 * 4 = 12 in
            // the solution.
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
            EXPECT_NEAR(u[12 + c], ex[c], 1e-12) << "code " << code;
    }
}

// A uniform strain must give the same forces at all corners. Here d = 7500 / 0.96 = 7812.5, so s =
// 7.5, 0 and 1.5625.
TEST(MembraneElement, CornerStressesOfAUniformState) {
    const std::vector<double> X = Shape_Coordinates(2);
    const double E = MAT[0], nu = MAT[1], t = MAT[2];
    const double eps[3] = {1e-3, -2e-4, 5e-4};
    double U[12];
    for (int a = 0; a < 4; ++a) {
        const double x = X[2 * a], y = X[2 * a + 1];
        // The nodal rotation is half of dv/dx - du/dy = -eps[2], so the drilling terms add no
        // strain of their own.
        U[3 * a] = eps[0] * x + eps[2] * y, U[3 * a + 1] = eps[1] * y, U[3 * a + 2] = -0.5 * eps[2];
    }
    const double d = E * t / (1 - nu * nu);
    const double s[3] = {d * (eps[0] + nu * eps[1]), d * (eps[1] + nu * eps[0]),
                         d * (1 - nu) / 2 * eps[2]};
    // The thirteenth entry of the table switches the way corner values are obtained. A uniform
    // state must not depend on it, so its values are run through the same check.
    for (int sw : {1, 123, 0}) {
        MEMBRANE_FREEDOMS[12] = sw;
        // Four corners at a stride of 5; the first three values of each block are compared.
        double out[20];
        const int code = 2, stride = 5;
        int st;
        MEMBRANE_NODE_STRESSES(&code, X.data(), MAT, U, &stride, &st, out);
        ASSERT_EQ(st, 0);
        for (int a = 0; a < 4; ++a)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out[5 * a + k], s[k], 1e-9 * d) << "switch " << sw;
    }
    MEMBRANE_FREEDOMS[12] = 1;
}

// Uniform loads must be shared equally: 2.5 * 6 / 4 = 3.75 per corner of the rectangle, 2.5 * 3 /
// 3 = 2.5 per corner of the triangle and 2.5 * 3 / 2 = 3.75 per edge end. The edge result holds
// with or without drilling, since 3/8 + 1/8 is also 1/2.
TEST(MembraneElement, ConsistentEdgeAndAreaLoads) {
    const double q = 2.5;
    const double sq[8] = {0, 0, 3, 0, 3, 2, 0, 2};
    const double loads[8] = {q, 0, q, 0, q, 0, q, 0};
    const int stride = 2, area = 2, edge = 1, quad = 2, tri = 1;
    double out[12];
    int st;
    MEMBRANE_EDGE_LOAD(&quad, sq, loads, &stride, &area, &st, out);
    ASSERT_EQ(st, 0);
    for (int a = 0; a < 4; ++a)
        EXPECT_NEAR(out[3 * a], q * 6 / 4, 1e-12);
    const double tr[6] = {0, 0, 3, 0, 0, 2};
    MEMBRANE_EDGE_LOAD(&tri, tr, loads, &stride, &area, &st, out);
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(out[3 * a], q * 3 / 3, 1e-6);
    const double ends[4] = {0, 0, 3, 0};
    MEMBRANE_EDGE_LOAD(&quad, ends, loads, &stride, &edge, &st, out);
    ASSERT_EQ(st, 0);
    EXPECT_NEAR(out[0], q * 3 / 2, 1e-12);
    EXPECT_NEAR(out[3], q * 3 / 2, 1e-12);
    // Load kinds are 1 for an edge and 2 for an area, so 3 must return status 1.
    const int three = 3;
    MEMBRANE_EDGE_LOAD(&quad, ends, loads, &stride, &three, &st, out);
    EXPECT_EQ(st, 1);
}

// The edge load of an element follows its basic stiffness: with the drilling terms (shells,
// ALPHA_B = 1.5) a normal load p falling linearly to 0 over L = 3 gives the drilling weights,
// end forces L p / 3 and L p / 6 and end moments L^2 p / 12 and -L^2 p / 24; without them
// (walls, ALPHA_B = 0) the element's edge is straight: the same forces and no moments, and a
// tangential load is shared as along a constant-strain edge (L p / 3, L p / 6, not 3 L p / 8,
// L p / 8).
TEST(MembraneElement, EdgeLoadFollowsTheDrillingSwitch) {
    const double ends[4] = {0, 0, 3, 0}, L = 3, p = 2;
    const int stride = 2, edge = 1, quad = 2;
    // ALPHA_B is global and read by the element routines, so the value found is kept and put back
    // after the loop.
    const double saved = ALPHA_B;
    for (const double alpha : {1.5, 0.0}) {
        ALPHA_B = alpha;
        const bool drilling = alpha != 0;
        double out[6];
        int st = -1;
        // Loads are x, y pairs per end. The edge lies along +x, so its normal is +y and no sign
        // change is needed.
        const double normal[4] = {0, p, 0, 0};
        MEMBRANE_EDGE_LOAD(&quad, ends, normal, &stride, &edge, &st, out);
        ASSERT_EQ(st, 0);
        EXPECT_NEAR(out[1], L * p / 3, 1e-12) << alpha;
        EXPECT_NEAR(out[4], L * p / 6, 1e-12) << alpha;
        EXPECT_NEAR(out[2], drilling ? L * L * p / 12 : 0.0, 1e-12) << alpha;
        EXPECT_NEAR(out[5], drilling ? -L * L * p / 24 : 0.0, 1e-12) << alpha;
        const double tangential[4] = {p, 0, 0, 0};
        MEMBRANE_EDGE_LOAD(&quad, ends, tangential, &stride, &edge, &st, out);
        ASSERT_EQ(st, 0);
        EXPECT_NEAR(out[0], drilling ? 3 * L * p / 8 : L * p / 3, 1e-12) << alpha;
        EXPECT_NEAR(out[3], drilling ? L * p / 8 : L * p / 6, 1e-12) << alpha;
        EXPECT_NEAR(out[2], 0, 1e-12) << alpha;
    }
    ALPHA_B = saved;
}

// A uniform rise of 20 in a 2 x 1 rectangle gives the restrained force 30000 * 0.3 * 1e-5 * 20 /
// 0.8 = 2.25 in both directions. The division by 1 - nu comes from the equal strain in both
// directions.
TEST(MembraneElement, TemperatureLoad) {
    const double rect[8] = {0, 0, 2, 0, 2, 1, 0, 1};
    const double mat[4] = {30000, 0.2, 0.3, 1e-5};
    const double T[4] = {20, 20, 20, 20};
    const int quad = 2, tstride = 1;
    double F[12] = {};
    int st;
    SHELL_MEMBRANE_TEMPERATURE_LOAD(&quad, rect, nullptr, mat, T, &tstride, &st, F);
    ASSERT_EQ(st, 0);
    // Thermal forces are self-equilibrated, so they must cancel over the element.
    double sx = 0, sy = 0;
    for (int a = 0; a < 4; ++a)
        sx += F[3 * a], sy += F[3 * a + 1];
    EXPECT_NEAR(sx, 0, 1e-12);
    EXPECT_NEAR(sy, 0, 1e-12);
    // the forces of the restrained expansion push the corners outward by sigma times the edge
    // halves
    const double sig = 30000 * 0.3 * 1e-5 * 20 / 0.8;
    // The first corner takes half of each adjoining edge: -2.25 * 1 / 2 = -1.125 in x from the
    // side of length 1 and -2.25 * 2 / 2 = -2.25 in y from the side of length 2.
    EXPECT_NEAR(F[0], -sig * 1 / 2, 1e-9);
    EXPECT_NEAR(F[1], -sig * 2 / 2, 1e-9);
    // A zero expansion coefficient is a valid input: status 0 and exactly zero forces.
    const double cold[4] = {30000, 0.2, 0.3, 0};
    double G[12] = {};
    SHELL_MEMBRANE_TEMPERATURE_LOAD(&quad, rect, nullptr, cold, T, &tstride, &st, G);
    EXPECT_EQ(st, 0);
    for (double v : G)
        EXPECT_EQ(v, 0);
    const int nine = 9;
    SHELL_MEMBRANE_TEMPERATURE_LOAD(&nine, rect, nullptr, mat, T, &tstride, &st, G);
    EXPECT_EQ(st, 1);
    // the same membrane forces given as a prestress at the corners give the same nodal forces
    const double S[12] = {sig, sig, 0, sig, sig, 0, sig, sig, 0, sig, sig, 0};
    const int sstride = 3;
    double H[12] = {};
    SHELL_MEMBRANE_PRESTRESS_LOAD(&quad, rect, S, &sstride, &st, H);
    EXPECT_EQ(st, 0);
    for (int k = 0; k < 12; ++k)
        EXPECT_NEAR(H[k], F[k], 1e-12);
}

// In-plane cantilever of drilling elements under a tip shear: the tip deflection approaches the
// shear-flexible beam P L^3 / 3EI + P L / (5/6 G A) from below; the constant-strain triangle
// without drilling is far stiffer on the same mesh.
TEST(MembraneElement, DrillingElementsBendInPlane) {
    // Bending gives 1000 / (3 * 1000 / 12) = 4 and shear 10 / (5 / 6 * 400) = 0.03, so the
    // reference deflection is 4.03.
    const double L = 10, H = 1, E = 1000, nu = 0.25, t = 1, P = 1;
    const double mat[3] = {E, nu, t};
    const double I = t * H * H * H / 12, G = E / (2 * (1 + nu));
    const double exact = P * L * L * L / (3 * E * I) + P * L / (5.0 / 6 * G * H * t);
    struct Case {
        const char* type;
        bool triangles;
        double low, high; // bounds of w / exact at 20 x 4 elements
    };
    const Case cases[] = {{"FF   ", false, 0.98, 1.0},
                          {"FF   ", true, 0.98, 1.0},
                          {"AND  ", false, 0.98, 1.0},
                          {"AND  ", true, 0.98, 1.0},
                          {"CST  ", true, 0.6, 0.8}};
    for (const Case& c : cases) {
        std::memcpy(MEMBRANE_TYPE, c.type, 5);
        const fe_test::Mesh m = fe_test::Rectangle(L, H, 20, 4, c.triangles);
        fe_test::System sys(3 * static_cast<int>(m.nodes.size()));
        const int code = c.triangles ? 1 : 2, n = c.triangles ? 3 : 4;
        for (std::size_t e = 0; e < m.elements.size(); ++e) {
            const std::vector<double> X = fe_test::Corners(m, static_cast<int>(e));
            std::vector<double> K(3 * n * (3 * n + 1) / 2);
            int st;
            MEMBRANE_STIFFNESS(&code, X.data(), mat, &st, K.data());
            std::vector<int> map;
            for (int node : m.elements[e])
                for (int k = 0; k < 3; ++k)
                    map.push_back(3 * node + k);
            sys.Add(K.data(), map);
        }
        // Without drilling stiffness the rotation rows are empty and the system would be singular,
        // so this type gets all its rotations fixed below.
        const bool cst = std::strncmp(c.type, "CST", 3) == 0;
        std::vector<std::pair<int, double>> fixed;
        std::vector<int> tip;
        for (std::size_t k = 0; k < m.nodes.size(); ++k) {
            const int b = 3 * static_cast<int>(k);
            if (m.nodes[k][0] == 0)
                fixed.push_back({b, 0}), fixed.push_back({b + 1, 0}), fixed.push_back({b + 2, 0});
            else if (cst)
                fixed.push_back({b + 2, 0}); // no drilling stiffness to carry
            if (m.nodes[k][0] == L) tip.push_back(static_cast<int>(k));
        }
        // The tip shear is spread as a uniform edge load: with five tip nodes the inner three get
        // P / 4 and the two ends P / 8, which sums to P. The ends are taken as the first and last
        // found, so the mesh must number the tip nodes in order along the edge.
        for (std::size_t i = 0; i < tip.size(); ++i)
            sys.f[3 * tip[i] + 1] +=
                P / (tip.size() - 1) * (i == 0 || i + 1 == tip.size() ? 0.5 : 1.0);
        const std::vector<double> u = sys.Solve(fixed);
        // The mean over the tip nodes is compared with the beam value.
        double w = 0;
        for (int k : tip)
            w += u[3 * k + 1] / tip.size();
        EXPECT_GT(w / exact, c.low) << c.type << " triangles " << c.triangles;
        EXPECT_LT(w / exact, c.high) << c.type << " triangles " << c.triangles;
    }
    std::memcpy(MEMBRANE_TYPE, "FF   ", 5);
}

// Wall elements of 3 and 4 nodes in a distorted patch reproduce a linear displacement field.
TEST(IsoMembrane, PatchTestOfDistortedElements) {
    const double P[9][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1.2, 0.85},
                            {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    const std::vector<std::vector<int>> quads = {
        {0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}};
    const std::vector<std::vector<int>> tris = {{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4},
                                                {3, 4, 7}, {3, 7, 6}, {4, 5, 8}, {4, 8, 7}};
    auto field = [](double x, double y, double* u) {
        u[0] = 0.01 + 2e-3 * x - 1e-3 * y, u[1] = -0.02 + 3e-3 * x + 1e-3 * y;
    };
    // Shapes 3 and 4 are left out, as this patch has corner nodes alone and any shape without
    // three nodes is given the four-node table.
    for (int shape : {1, 2, 5, 6, 7, 8}) {
        const auto& els = ELEMENT_SHAPES[shape - 1][0] == 3 ? tris : quads;
        const int n = ELEMENT_SHAPES[shape - 1][0], N = 2 * n, plane = 2;
        // Two freedoms per node here, without rotation: 9 * 2 = 18, and the free node 4 owns
        // entries 8 and 9.
        fe_test::System sys(18);
        for (const auto& nodes : els) {
            std::vector<double> X;
            std::vector<int> map;
            for (int k : nodes)
                X.push_back(P[k][0]), X.push_back(P[k][1]), map.push_back(2 * k),
                    map.push_back(2 * k + 1);
            std::vector<double> K(N * (N + 1) / 2);
            int st;
            ISO_MEMBRANE_STIFFNESS(&shape, X.data(), &plane, MAT, &st, K.data());
            ASSERT_EQ(st, 0);
            sys.Add(K.data(), map);
        }
        std::vector<std::pair<int, double>> fixed;
        for (int k = 0; k < 9; ++k) {
            if (k == 4) continue;
            double u[2];
            field(P[k][0], P[k][1], u);
            fixed.push_back({2 * k, u[0]}), fixed.push_back({2 * k + 1, u[1]});
        }
        const std::vector<double> u = sys.Solve(fixed);
        double ex[2];
        field(P[4][0], P[4][1], ex);
        EXPECT_NEAR(u[8], ex[0], 1e-7 * std::fabs(ex[0])) << "shape " << shape;
        EXPECT_NEAR(u[9], ex[1], 1e-7 * std::fabs(ex[1])) << "shape " << shape;
    }
}

// For a constant strain the stresses must be the same in the sub-triangles and at the corners: s =
// 0.094, 0.01 and 0.0175.
TEST(MembraneQuadrilateral, StressFitsOfAConstantStrainState) {
    const double d = 100, E[9] = {d, 0.3 * d, 0, 0.3 * d, d, 0, 0, 0, 0.35 * d};
    const double x[4] = {0, 2, 1.6, 0.2}, y[4] = {0, 0.3, 1.4, 1};
    const double eps[3] = {1e-3, -2e-4, 5e-4};
    double U[12];
    for (int a = 0; a < 4; ++a)
        U[3 * a] = eps[0] * x[a] + eps[2] * y[a], U[3 * a + 1] = eps[1] * y[a],
              U[3 * a + 2] = -0.5 * eps[2];
    double s[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            s[r] += E[r + 3 * k] * eps[k];
    const double alpha = 1.5, fb = 0.5;
    const int c3 = 3, zero = 0;
    char msg[10];
    // Four blocks of three values each: corner holds the stresses at the corners, sub those of the
    // sub-triangles.
    double corner[12] = {}, sub[12] = {};
    SM4M_FORCE_STRESS("FF   ", "A", x, y, E, &zero, &alpha, &fb, &c3, MEMBRANE_FREEDOMS, U, corner,
                      sub, msg, 5, 1, 10);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(sub[3 * i + k], s[k], 1e-9) << i;
            EXPECT_NEAR(corner[3 * i + k], s[k], 1e-9) << i;
        }
    // the nodal forces of these stresses fit back to them triangle by triangle
    const double tx[3] = {0, 2, 1.6}, ty[3] = {0, 0.3, 1.4};
    double f[12] = {}, fit[12] = {};
    const int c0 = 0, sstride = 3;
    SM4M_FORCES("FF   ", "A", sub, &sstride, tx, ty, &alpha, &fb, &c0, MEMBRANE_FREEDOMS, f, msg, 5,
                1, 10);
    SM4M_FIT("FF   ", "A", f, tx, ty, &alpha, &c0, MEMBRANE_FREEDOMS, fit, msg, 5, 1, 10);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(fit[k], s[k], 1e-9);
}
