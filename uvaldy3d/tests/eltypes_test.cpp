#include "eltypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

RuleInfo Rule(int r) {
    RuleInfo i;
    EXPECT_TRUE(Rule_Info(r, &i));
    return i;
}

int Dim_Of_Rule(int r) {
    return r <= 2 ? 1 : 2;
}

} // namespace

TEST(IntegrationRules, WeightsSumToTheReferenceMeasure) {
    struct Case {
        int rule;
        double measure;
    };
    const Case cases[] = {{1, 2},    {2, 2},  {4, 0.5},  {5, 0.5},  {7, 4},  {8, 4},    {10, 0.5},
                          {11, 0.5}, {13, 4}, {14, 4},   {17, 0.5}, {18, 4}, {21, 0.5}, {22, 4},
                          {23, 0.5}, {24, 4}, {25, 0.5}, {26, 4},   {33, 4}, {34, 0.5}, {35, 4}};
    for (const Case& c : cases) {
        const RuleInfo r = Rule(c.rule);
        ASSERT_NE(r.w, nullptr) << c.rule;
        double s = 0;
        for (int p = 0; p < r.points; ++p)
            s += r.w[p];
        EXPECT_NEAR(s, c.measure, 1e-14) << "rule " << c.rule;
    }
    for (int r : {3, 6, 9, 12, 15, 16, 19, 20, 27, 28, 29, 30, 31, 32, 36, 37, 38})
        EXPECT_EQ(Rule(r).w, nullptr) << r;
}

// Every value block is a partition of unity and every derivative block sums to zero.
TEST(IntegrationRules, ValuesSumToOneAndDerivativesToZero) {
    for (int rule = 1; rule <= 38; ++rule) {
        const RuleInfo r = Rule(rule);
        const int d = Dim_Of_Rule(rule);
        const double tol = rule <= 2 ? 1e-14 : 1e-6; // triangle blocks carry single precision
        for (int p = 0; p < r.points; ++p) {
            double s = 0;
            for (int f = 0; f < r.nfun; ++f)
                s += r.val[r.nfun * p + f];
            EXPECT_NEAR(s, 1, tol) << "rule " << rule << " point " << p;
            for (int c = 0; c < d; ++c) {
                double g = 0;
                for (int f = 0; f < r.ngeo; ++f)
                    g += r.geo[d * (r.ngeo * p + f) + c];
                EXPECT_NEAR(g, 0, tol) << "rule " << rule;
                if (r.second_is_derivative) {
                    double h = 0;
                    for (int f = 0; f < r.nsecond; ++f)
                        h += r.sec[d * (r.nsecond * p + f) + c];
                    EXPECT_NEAR(h, 0, tol) << "rule " << rule;
                }
            }
        }
    }
}

// The 7-point triangle and 3x3 Gauss rules integrate their quadratic functions exactly.
TEST(IntegrationRules, IntegralsOfTheFunctionSpaces) {
    struct Case {
        int rule;
        std::vector<double> integral; // of each function over the reference element
        double tol;
    };
    const double c9 = -1.0 / 48, e9 = 3.0 / 32; // cubic triangle: -A/24, 3A/16 with A = 1/2
    const Case cases[] = {
        {10, {0, 1.0 / 6, 0, 1.0 / 6, 0, 1.0 / 6}, 1e-7},
        {13, {-1.0 / 3, 4.0 / 3, -1.0 / 3, 4.0 / 3, -1.0 / 3, 4.0 / 3, -1.0 / 3, 4.0 / 3}, 1e-14},
        {34, {c9, e9, e9, c9, e9, e9, c9, e9, e9}, 1e-7},
        {35, {-0.5, 0.75, 0.75, -0.5, 0.75, 0.75, -0.5, 0.75, 0.75, -0.5, 0.75, 0.75}, 1e-14},
    };
    for (const Case& c : cases) {
        const RuleInfo r = Rule(c.rule);
        for (int f = 0; f < r.nfun; ++f) {
            double s = 0;
            for (int p = 0; p < r.points; ++p)
                s += r.w[p] * r.val[r.nfun * p + f];
            EXPECT_NEAR(s, c.integral[f], c.tol) << "rule " << c.rule << " function " << f;
        }
    }
}

TEST(IntegrationRules, CornerCombinationRules) {
    const RuleInfo q = Rule(27);
    const double d27[16] = {-4.0 / 3, -4.0 / 3, 2, -1.0 / 3, -2.0 / 3, 1.0 / 6,  1.0 / 3,  0,
                            -1.0 / 6, -1.0 / 6, 0, 1.0 / 3,  1.0 / 6,  -2.0 / 3, -1.0 / 3, 2};
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(q.sec[k], d27[k], 1e-14) << k;
    const double v27[8] = {-1.0 / 3, 2.0 / 3, 1.0 / 3, 2.0 / 3, -1.0 / 3, 0, 0, 0}; // corner 2
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(q.val[8 + k], v27[k], 1e-14);
    const RuleInfo t = Rule(38);
    const double d38[18] = {-2.5,  -2.5,  21.0 / 8, -21.0 / 8, 15.0 / 8,  21.0 / 8,
                            -1.25, -0.75, 3.0 / 8,  -3.0 / 8,  -3.0 / 8,  3.0 / 8,
                            -0.75, -1.25, 21.0 / 8, 15.0 / 8,  -21.0 / 8, 21.0 / 8};
    for (int k = 0; k < 18; ++k)
        EXPECT_NEAR(t.sec[k], d38[k], 1e-6) << k;
    const RuleInfo s = Rule(28);
    const double v28[6] = {-2.0 / 9, -1.0 / 9, -2.0 / 9, 5.0 / 9, 4.0 / 9, 5.0 / 9}; // corner 3
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(s.val[12 + k], v28[k], 1e-7);
}

TEST(IntegrationRules, TriangleBlocksHoldSinglePrecisionValues) {
    const RuleInfo r = Rule(4);
    EXPECT_EQ(r.val[0], static_cast<double>(static_cast<float>(2.0 / 3)));
    EXPECT_NE(r.val[0], 2.0 / 3);
    EXPECT_EQ(r.w[0], 1.0 / 6);
    const RuleInfo g = Rule(7);
    const double a = 1 / std::sqrt(3.0);
    EXPECT_NEAR(g.val[0], 0.25 * (1 + a) * (1 + a), 1e-15);
    const int r8 = 8, r7 = 7;
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(INTEGRATION_RULE(&r8)[k], INTEGRATION_RULE(&r7)[k]);
    const int bad = 39;
    EXPECT_EQ(INTEGRATION_RULE(&bad), nullptr);
}

TEST(Jacobian, ReferenceTriangleAndInvertedTriangle) {
    const double X[6] = {0, 0, 1, 0, 0, 1}, Xc[6] = {0, 0, 0, 1, 1, 0};
    const double D[6] = {-1, -1, 1, 0, 0, 1};
    const int dim = 2, n = 3;
    double Dx[6], det;
    int st;
    JACOBI_MATRIX(X, &dim, &n, &n, D, D, &st, Dx, &det);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(det, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Dx[i], D[i]);
    JACOBI_MATRIX(Xc, &dim, &n, &n, D, D, &st, Dx, &det);
    EXPECT_EQ(st, 2);
    EXPECT_EQ(det, -1);
    const int four = 4;
    JACOBI_MATRIX(X, &four, &n, &n, D, D, &st, Dx, &det);
    EXPECT_EQ(st, 1);
}

TEST(FieldMatrices, RowsOfTheEdgeMiddle) {
    const double X[6] = {0, 0, 2, 0, 0, 1};
    double T[24 * 12];
    int st;
    const int dk3 = 3, dk1 = 1, dk2 = 2;
    const int t3 = 3, t1 = 1;
    BUILD_B_MATRIX(&t3, X, &dk1, &st, T); // 12 rows
    ASSERT_EQ(st, 0);
    auto at = [&](int d, int r, int c) { return T[(r - 1) + (c - 1) * d]; };
    EXPECT_DOUBLE_EQ(at(12, 3, 1), -0.75);
    EXPECT_DOUBLE_EQ(at(12, 3, 4), 0.75);
    EXPECT_DOUBLE_EQ(at(12, 3, 2), -0.25);
    EXPECT_DOUBLE_EQ(at(12, 3, 5), -0.25);
    EXPECT_DOUBLE_EQ(at(12, 4, 3), 0.5);
    EXPECT_DOUBLE_EQ(at(12, 4, 6), 0.5);
    EXPECT_DOUBLE_EQ(at(12, 4, 1), 0);
    BUILD_B_MATRIX(&t1, X, &dk2, &st, T); // plate kind 2: 6 rows
    ASSERT_EQ(st, 0);
    EXPECT_DOUBLE_EQ(at(6, 2, 1), 0.5);
    EXPECT_DOUBLE_EQ(at(6, 2, 2), 0.25);
    EXPECT_DOUBLE_EQ(at(6, 2, 4), 0.5);
    EXPECT_DOUBLE_EQ(at(6, 2, 5), -0.25);
    BUILD_B_MATRIX(&t1, X, &dk1, &st, T);
    EXPECT_EQ(st, 3);
    BUILD_B_MATRIX(&t3, X, &dk3, &st, T);
    EXPECT_EQ(st, 3);
    const int t11 = 11;
    BUILD_B_MATRIX(&t11, X, &dk1, &st, T);
    EXPECT_EQ(st, 1);
    const double Q[8] = {0, 0, 1, 0, 2, 0, 0, 1}; // collinear edges at corner 2
    const int t2 = 2;
    BUILD_B_MATRIX(&t2, Q, &dk3, &st, T);
    EXPECT_EQ(st, 2);
}

// A deflection field that the element can represent exactly passes through every field matrix.
TEST(FieldMatrices, ExactForCubicAndQuadraticDeflections) {
    const double X[8] = {0.1, -0.2, 2.3, 0.1, 2.0, 1.7, -0.3, 1.4};
    auto w = [](double x, double y) {
        return 0.3 + 0.2 * x - 0.1 * y + 0.4 * x * x - 0.3 * x * y + 0.25 * y * y;
    };
    auto wx = [](double x, double y) { return 0.2 + 0.8 * x - 0.3 * y; };
    auto wy = [](double x, double y) { return -0.1 - 0.3 * x + 0.5 * y; };
    for (int type : {2, 4, 10}) {
        const int nc = 4;
        double U[12];
        for (int k = 0; k < nc; ++k)
            U[3 * k] = w(X[2 * k], X[2 * k + 1]), U[3 * k + 1] = wx(X[2 * k], X[2 * k + 1]),
                  U[3 * k + 2] = wy(X[2 * k], X[2 * k + 1]);
        const int dk2 = 2;
        double T[24 * 12];
        int st;
        BUILD_B_MATRIX(&type, X, &dk2, &st, T);
        ASSERT_EQ(st, 0);
        const int d = B_Matrix_Rows(type, 2), per = d / nc;
        for (int k = 0; k < nc; ++k)
            for (int m = 1; m < per; ++m) {
                const double t = static_cast<double>(m) / per;
                const int j = (k + 1) % nc;
                const double x = X[2 * k] + t * (X[2 * j] - X[2 * k]),
                             y = X[2 * k + 1] + t * (X[2 * j + 1] - X[2 * k + 1]);
                double s = 0;
                for (int c = 0; c < 12; ++c)
                    s += T[(per * k + m) + c * d] * U[c];
                EXPECT_NEAR(s, w(x, y), 1e-12) << "type " << type;
            }
        if (type == 2) continue;
        const int dk = type == 4 ? 1 : 11;
        BUILD_B_MATRIX(&type, X, &dk, &st, T);
        ASSERT_EQ(st, 0);
        const int dr = B_Matrix_Rows(type, dk), pr = dr / nc / 2;
        for (int k = 0; k < nc; ++k)
            for (int m = 1; m < pr; ++m) {
                const double t = static_cast<double>(m) / pr;
                const int j = (k + 1) % nc;
                const double x = X[2 * k] + t * (X[2 * j] - X[2 * k]),
                             y = X[2 * k + 1] + t * (X[2 * j + 1] - X[2 * k + 1]);
                double bx = 0, by = 0;
                for (int c = 0; c < 12; ++c)
                    bx += T[(2 * (pr * k + m)) + c * dr] * U[c],
                        by += T[(2 * (pr * k + m) + 1) + c * dr] * U[c];
                EXPECT_NEAR(bx, wx(x, y), 1e-6) << "type " << type;
                EXPECT_NEAR(by, wy(x, y), 1e-6) << "type " << type;
            }
    }
}

TEST(ElementTransforms, DrillingCouplingAndLocalFreedoms) {
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const int one = 1, two = 2, three = 3;
    const double q[2] = {3, 1};
    double K[78] = {};
    ADD_BTDB(&one, q, &three, E, K);
    for (double v : K)
        EXPECT_EQ(v, 0);
    ADD_BTDB(&two, q, &three, E, K);
    auto at = [&](int i, int j) { return K[j * (j - 1) / 2 + i - 1]; };
    EXPECT_EQ(at(6, 6), 4);
    EXPECT_EQ(at(6, 12), -3);
    EXPECT_EQ(at(6, 6) + at(6, 12), 1);
    const double U[6] = {0, 0, 0, 1, 0, 0}; // rotation about e1
    double out[3];
    LOCAL_FREEDOMS_FROM_NODES(&one, U, &two, E, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 1);
}

TEST(LocalNodalValues, AddingIsTheCounterpartOfTheTransform) {
    // Axes of a tilted element: adding local values and transforming back gives them again
    // (kinds 1, 2 and 4), and the added parts lie in the right components.
    const double c = std::cos(0.7), s = std::sin(0.7);
    const double E[9] = {c, s, 0, -s * 0.6, c * 0.6, 0.8, s * 0.8, -c * 0.8, 0.6};
    const int n = 3;
    const double local[9] = {1.5, -2.0, 0.25, 3.0, 0.5, -1.0, 0.75, 2.5, -0.125};
    for (int kind : {1, 2, 4}) {
        double U[18] = {}, back[9] = {};
        ADD_LOCAL_NODAL_VALUES(&n, local, &kind, E, U);
        LOCAL_FREEDOMS_FROM_NODES(&n, U, &kind, E, back);
        const int per = kind == 1 ? 2 : 3;
        for (int i = 0; i < n * per; ++i) EXPECT_NEAR(back[i], local[i], 1e-14) << kind << " " << i;
        // Kind 1 adds no rotations.
        for (int a = 0; a < n && kind == 1; ++a) {
            const double* r = U + 6 * a + 3;
            EXPECT_EQ(r[0] * r[0] + r[1] * r[1] + r[2] * r[2], 0.0);
        }
    }
    // Values are added to what the vector holds; another kind adds nothing.
    double U[18];
    std::fill(U, U + 18, 1.0);
    int kind = 4;
    ADD_LOCAL_NODAL_VALUES(&n, local, &kind, E, U);
    EXPECT_NEAR(U[2], 1.0 + E[2] * local[0] + E[5] * local[1], 1e-14);
    EXPECT_NEAR(U[5], 1.0 + E[8] * local[2], 1e-14);
    kind = 3;
    double V[18];
    std::fill(V, V + 18, 1.0);
    ADD_LOCAL_NODAL_VALUES(&n, local, &kind, E, V);
    for (double v : V) EXPECT_EQ(v, 1.0);
}
