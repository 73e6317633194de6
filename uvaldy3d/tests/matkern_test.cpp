#include "matkern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fevor.h"

TEST(MatrixKernels, DotKeepsSmallTermsInTheExtendedAccumulator) {
    const double x[5] = {1, 1e-16, 1e-16, 1e-16, 1e-16}, y[5] = {1, 1, 1, 1, 1};
    const int one = 1, n = 5;
    const double expected = static_cast<double>(1.0L + 4e-16L);
    EXPECT_EQ(DOT_STRIDED(x, &one, y, &one, &n), expected);
    EXPECT_NE(DOT_STRIDED(x, &one, y, &one, &n), 1.0);
    // the strided walk gives the same sum
    const double xs[10] = {1, 9, 1e-16, 9, 1e-16, 9, 1e-16, 9, 1e-16, 9};
    const int two = 2;
    EXPECT_EQ(DOT_STRIDED(xs, &two, y, &one, &n), expected);
}

TEST(MatrixKernels, DotOfNoTermsIsZeroAndReadsNothing) {
    for (int n : {0, -3})
        EXPECT_EQ(DOT_STRIDED(nullptr, &n, nullptr, &n, &n), 0.0);
}

TEST(MatrixKernels, MatMatWithIdentityAndGram) {
    const int m = 2, k = 3, three = 3;
    const double A[6] = {1, 4, 2, 5, 3, 6}; // [[1,2,3],[4,5,6]]
    const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double C[6];
    MAT_MAT(A, I, C, &m, &k, &three);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(C[i], A[i]);
    double G[4];
    MAT_MAT(A, A, G, &m, &k, &m);
    EXPECT_EQ(G[0], 14);
    EXPECT_EQ(G[1], 32);
    EXPECT_EQ(G[2], 32);
    EXPECT_EQ(G[3], 77);
    double y[2];
    const double x[3] = {1, 1, 1};
    MAT_VEC(A, x, y, &m, &k);
    EXPECT_EQ(y[0], 6);
    EXPECT_EQ(y[1], 15);
    const double z[2] = {1, -1};
    double w[3];
    MAT_T_VEC(A, z, w, &m, &k);
    EXPECT_EQ(w[0], -3);
    EXPECT_EQ(w[2], -3);
}

TEST(MatrixKernels, PackedProductModes) {
    const double S[6] = {2, 1, 3, 0, -1, 4}; // [[2,1,0],[1,3,-1],[0,-1,4]]
    const double x[3] = {1, 2, 3};
    const int n = 3, set = 0, add = 1, sub = -1;
    double y[3] = {7, 7, 7};
    SYM_PACKED_MAT_VEC(S, x, y, &n, &set);
    EXPECT_EQ(y[0], 4);
    EXPECT_EQ(y[1], 4);
    EXPECT_EQ(y[2], 10);
    double z[3] = {1, 1, 1};
    SYM_PACKED_MAT_VEC(S, x, z, &n, &add);
    SYM_PACKED_MAT_VEC(S, x, z, &n, &add);
    EXPECT_EQ(z[2], 21);
    SYM_PACKED_MAT_VEC(S, x, z, &n, &sub);
    SYM_PACKED_MAT_VEC(S, x, z, &n, &sub);
    EXPECT_EQ(z[0], 1);
    const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double R[6], t[3];
    BT_S_B_PACKED(S, I, R, &n, &n, &set, t);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(R[i], S[i]);
}

TEST(MatrixKernels, PackedAccumulateOfOnePoint) {
    const double N[2] = {1, 1}, w = 1;
    const int n = 2, p = 1;
    double S[3] = {9, 9, 9};
    PACKED_SYM_ACCUMULATE(N, &n, &w, &p, S);
    EXPECT_EQ(S[0], 1);
    EXPECT_EQ(S[1], 1);
    EXPECT_EQ(S[2], 1);
}

// The isotropic stiffness from gradient integrals equals the explicit B^T D B of a linear triangle.
TEST(MatrixKernels, IsotropicFromGradientsMatchesExplicitPlaneStiffness) {
    const double dN[3][2] = {{-1, -0.5}, {1, -0.5}, {0, 1}}; // gradients on a triangle of area 1
    const int dim = 2, nn = 3, st = 2, first = 1;
    std::vector<double> g(6);
    for (int a = 0; a < 3; ++a)
        g[2 * a] = dN[a][0], g[2 * a + 1] = dN[a][1];
    double G[21];
    const int six = 6, one = 1;
    const double area = 1;
    PACKED_SYM_ACCUMULATE(g.data(), &six, &area, &one, G);
    const double lam = 0.7, mu = 1.3;
    double K[21] = {};
    ISOTROPIC_FROM_GRADIENTS(G, &dim, &nn, &st, &first, &lam, &mu, K);
    const double D[3][3] = {{lam + 2 * mu, lam, 0}, {lam, lam + 2 * mu, 0}, {0, 0, mu}};
    for (int r = 0; r < 6; ++r)
        for (int c = r; c < 6; ++c) {
            double B1[3] = {0, 0, 0}, B2[3] = {0, 0, 0};
            auto col = [&](int k, double* B) {
                const int a = k / 2;
                if (k % 2 == 0)
                    B[0] = dN[a][0], B[2] = dN[a][1];
                else
                    B[1] = dN[a][1], B[2] = dN[a][0];
            };
            col(r, B1), col(c, B2);
            double v = 0;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    v += B1[i] * D[i][j] * B2[j];
            EXPECT_NEAR(K[Packed_Index(r + 1, c + 1)], v, 1e-14) << r << "," << c;
        }
}

TEST(MatrixKernels, KroneckerAndScaledBlocks) {
    const double M[3] = {2, 1, 3}; // [[2,1],[1,3]]
    const double Sb[4] = {1, 5, 5, 2};
    const int nb = 2, nn = 2, st = 2, first = 1;
    double K[10] = {};
    PACKED_ADD_KRONECKER(M, &nb, &nn, &st, &first, Sb, K);
    EXPECT_EQ(K[Packed_Index(1, 1)], 2);
    EXPECT_EQ(K[Packed_Index(1, 2)], 10);
    EXPECT_EQ(K[Packed_Index(2, 2)], 4);
    EXPECT_EQ(K[Packed_Index(1, 4)], 5);
    EXPECT_EQ(K[Packed_Index(2, 3)], 5);
    EXPECT_EQ(K[Packed_Index(4, 4)], 6);
    double L[10] = {};
    const double d = 2;
    PACKED_ADD_SCALED_BLOCKS(M, &nb, &nn, &st, &first, &d, L);
    EXPECT_EQ(L[Packed_Index(1, 3)], 2);
    EXPECT_EQ(L[Packed_Index(2, 4)], 2);
    EXPECT_EQ(L[Packed_Index(1, 2)], 0);
    EXPECT_EQ(L[Packed_Index(3, 3)], 6);
}

TEST(MatrixKernels, CstCountReportsTheGeneralData) {
    Fevor_Set_Cst_Count(3);
    int c = -1;
    CST_COUNT(&c);
    EXPECT_EQ(c, 3);
    Fevor_Set_Cst_Count(0);
}
