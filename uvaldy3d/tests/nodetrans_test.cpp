#include "nodetrans.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fe_assembly.h"

TEST(NodeTransforms, VectorRotationAndBack) {
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double R[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    const int pos[2] = {0, 1}, m = 3, n = 2, f0 = 0, f1 = 1;
    double x[6] = {1, 2, 3, 4, 5, 6};
    NODE_VECTOR_TRANSFORM(x, &m, &n, R, pos, &f0);
    EXPECT_EQ(x[0], 1);
    EXPECT_NEAR(x[3], c * 4 - s * 5, 1e-15);
    NODE_VECTOR_TRANSFORM(x, &m, &n, R, pos, &f1);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(x[i], i + 1, 1e-14);
}

TEST(NodeTransforms, MatrixRotationKeepsEigenvaluesAndTrailingFreedoms) {
    const double c = std::cos(0.7), s = std::sin(0.7);
    const double R[4] = {c, s, -s, c};
    const int pos[1] = {1}, m = 2, n = 1, N = 3, f0 = 0;
    double K[6] = {4, 1, 3, 0.5, 0.2, 7};
    const auto before = fe_test::Eigenvalues(fe_test::Unpack(K, 3), 3);
    NODE_MATRIX_TRANSFORM(K, &m, &n, &N, R, pos, &f0);
    const auto after = fe_test::Eigenvalues(fe_test::Unpack(K, 3), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(before[i], after[i], 1e-12);
    EXPECT_NEAR(K[5], 7, 1e-15);
}

TEST(NodeTransforms, EccentricityOfATranslationalSpring) {
    const double k = 5, e = 0.4;
    double K[78] = {};
    for (int i = 1; i <= 3; ++i)
        K[i * (i - 1) / 2 + i - 1] = k;
    const double d[3] = {0, 0, e};
    const int n = 1, step = 0, kind1 = 1, kind2 = 2;
    double same[78];
    for (int i = 0; i < 78; ++i)
        same[i] = K[i];
    ECCENTRICITY_TRANSFORM(&n, d, &step, &kind1, same);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(same[i], K[i]);
    ECCENTRICITY_TRANSFORM(&n, d, &step, &kind2, K);
    auto at = [&](int i, int j) { return K[j * (j - 1) / 2 + i - 1]; };
    EXPECT_NEAR(at(1, 5), -k * e, 1e-15); // tx with ry
    EXPECT_NEAR(at(2, 4), k * e, 1e-15);  // ty with rx
    EXPECT_NEAR(at(4, 4), k * e * e, 1e-15);
    EXPECT_NEAR(at(5, 5), k * e * e, 1e-15);
    EXPECT_EQ(at(6, 6), 0);
}

TEST(NodeTransforms, ZeroEccentricityLeavesTheMatrix) {
    double K[78];
    for (int i = 0; i < 78; ++i)
        K[i] = 0.1 * i;
    double L[78];
    for (int i = 0; i < 78; ++i)
        L[i] = K[i];
    const double d[3] = {0, 0, 0};
    const int n = 2, step = 0, kind = 2;
    ECCENTRICITY_TRANSFORM(&n, d, &step, &kind, L);
    for (int i = 0; i < 78; ++i)
        EXPECT_EQ(L[i], K[i]);
}

TEST(NodeTransforms, MomentShiftAndElementAxes) {
    double V[6] = {0, 0, 0, 0, 0, 2};
    const double d[3] = {3, 0, 0};
    const int n = 1, ds = 3, kind = 2, vs = 6;
    RESULT_MOMENT_SHIFT(&n, d, &ds, &kind, V, &vs);
    EXPECT_EQ(V[0], 0);
    EXPECT_EQ(V[1], 6);
    EXPECT_EQ(V[2], 0);
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double U[6] = {1, 2, 3, 4, 5, 6};
    double out[6];
    NODE_TO_ELEMENT_AXES(&n, U, E, out);
    const double expect[6] = {1, 2, 3, -5, 4, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out[i], expect[i]);
}
