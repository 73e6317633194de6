// Node systems of result vectors and point values of a chain from its segment midpoints.
#include "nodeconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(GlobalToNodeSystem, TurnsWithTheFirstRecordOfTheNode) {
    // Node 7: rotation by 90 degrees about z, M by columns (e1' = (0, 1, 0) in global axes gives
    // M = [[0, 1, 0], [-1, 0, 0], [0, 0, 1]] as the matrix that turns global into node axes).
    // A second record of node 7 must not be used.
    const double efg[] = {4.5, 1, 0,  0, 0, 1, 0, 0, 0, 1,  // node 4: identity
                          7.5, 0, -1, 0, 1, 0, 0, 0, 0, 1,  // node 7, columns of M
                          7.5, 2, 0,  0, 0, 2, 0, 0, 0, 2}; // node 7 again
    const float v[3] = {1.0f, 2.0f, 3.0f};
    const int32_t r = 10, nrec = 3;
    double out[3];
    int32_t e = 7;
    GLOBAL_TO_NODE_SYSTEM(&r, efg, &nrec, &e, v, out);
    EXPECT_DOUBLE_EQ(out[0], 2.0); // e1' . v with e1' = (0, 1, 0)
    EXPECT_DOUBLE_EQ(out[1], -1.0);
    EXPECT_DOUBLE_EQ(out[2], 3.0);
    // A node without a record, and no table at all, keep v.
    for (const double* table : {efg, static_cast<const double*>(nullptr)}) {
        e = 5;
        GLOBAL_TO_NODE_SYSTEM(&r, table, &nrec, &e, v, out);
        EXPECT_EQ(out[0], 1.0);
        EXPECT_EQ(out[1], 2.0);
        EXPECT_EQ(out[2], 3.0);
    }
    // Walls: 2 x 2 systems in records of five; the third value is not touched.
    const double wall[] = {3.5, 0.6, 0.8, -0.8, 0.6};
    const int32_t r5 = 5, one = 1;
    e = 3;
    out[2] = -9.0;
    GLOBAL_TO_NODE_SYSTEM(&r5, wall, &one, &e, v, out);
    EXPECT_NEAR(out[0], 0.6 * 1 - 0.8 * 2, 1e-7);
    EXPECT_NEAR(out[1], 0.8 * 1 + 0.6 * 2, 1e-7);
    EXPECT_EQ(out[2], -9.0);
}

// A chain in records of stride s: abscissa at 0, values at offsets from 1 on.
struct Chain {
    int32_t s = 4;
    std::vector<double> P, W, V;
    explicit Chain(const std::vector<double>& x) {
        const size_t n = x.size();
        P.assign(n * s, 0.0), W.assign(n * s, 0.0), V.assign(n * s, -7.0);
        for (size_t i = 0; i < n; ++i)
            P[i * s] = x[i];
    }
    double mid(size_t k) const { return 0.5 * (P[k * s] + P[(k + 1) * s]); }
};

TEST(MidpointToPointValues, EdgeCasesOfTheWindows) {
    const int32_t C[2] = {1, 2}, m = 2;
    // n = 2: both points take the value of the single midpoint.
    {
        Chain c({0.0, 3.0});
        c.W[1] = 5.0, c.W[2] = -2.0;
        const int32_t n = 2, d = 4;
        MIDPOINT_TO_POINT_VALUES(c.V.data() + 0, &n, &m, c.P.data(), c.W.data(), &c.s, C, &d);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(c.V[i * c.s + 1], 5.0);
            EXPECT_EQ(c.V[i * c.s + 2], -2.0);
        }
    }
    // d = 2 and midpoint values on a line: every point on that line, also the two ends, with
    // unequal segment lengths.
    {
        Chain c({0.0, 1.0, 3.5, 4.0, 7.0, 7.5});
        auto f = [](double x) { return 2.0 - 0.75 * x; };
        auto g = [](double x) { return 10.0 * x; };
        for (size_t k = 0; k + 1 < 6; ++k)
            c.W[k * c.s + 1] = f(c.mid(k)), c.W[k * c.s + 2] = g(c.mid(k));
        const int32_t n = 6, d = 2;
        MIDPOINT_TO_POINT_VALUES(c.V.data(), &n, &m, c.P.data(), c.W.data(), &c.s, C, &d);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(c.V[i * c.s + 1], f(c.P[i * c.s]), 1e-12) << i;
            EXPECT_NEAR(c.V[i * c.s + 2], g(c.P[i * c.s]), 1e-12) << i;
            EXPECT_EQ(c.V[i * c.s + 3], -7.0); // offsets not asked for stay
        }
    }
    // d = 4: a cubic through four midpoints is exact inside, while the end windows hold three
    // midpoints, which reproduce a parabola but not the cubic.
    {
        Chain c({0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0});
        auto cubic = [](double x) { return x * x * x - 2.0 * x; };
        auto parabola = [](double x) { return 3.0 * x * x - x + 1.0; };
        for (size_t k = 0; k + 1 < 8; ++k)
            c.W[k * c.s + 1] = cubic(c.mid(k)), c.W[k * c.s + 2] = parabola(c.mid(k));
        const int32_t n = 8, d = 4;
        MIDPOINT_TO_POINT_VALUES(c.V.data(), &n, &m, c.P.data(), c.W.data(), &c.s, C, &d);
        for (int i = 0; i < 8; ++i) {
            const double x = c.P[i * c.s];
            EXPECT_NEAR(c.V[i * c.s + 2], parabola(x), 1e-10) << i;
            if (i >= 2 && i <= 5) {
                EXPECT_NEAR(c.V[i * c.s + 1], cubic(x), 1e-10) << i;
            }
        }
        // At the first point the window is midpoints 1..3 (0.5, 1.5, 2.5): the quadratic
        // through them, evaluated at 0, differs from the cubic there.
        const double x0 = 0.5, x1 = 1.5, x2 = 2.5, u = 0.0;
        const double l0 = (u - x1) * (u - x2) / ((x0 - x1) * (x0 - x2));
        const double l1 = (u - x0) * (u - x2) / ((x1 - x0) * (x1 - x2));
        const double l2 = (u - x0) * (u - x1) / ((x2 - x0) * (x2 - x1));
        const double quad = l0 * cubic(x0) + l1 * cubic(x1) + l2 * cubic(x2);
        EXPECT_NEAR(c.V[1], quad, 1e-12);
        EXPECT_GT(std::fabs(quad - cubic(0.0)), 0.1);
        // The last point has the window of the last three midpoints (4.5, 5.5, 6.5).
        EXPECT_NEAR(c.V[7 * c.s + 2], parabola(7.0), 1e-10);
    }
}

TEST(MidpointToPointValues, ElementsOfZeroLengthGiveTheMeanNotADivisionByZero) {
    // Two elements of zero length in a row: midpoints 0.5, 1, 1, 1.5.
    Chain c({0.0, 1.0, 1.0, 1.0, 2.0});
    const int32_t C[1] = {1}, m = 1, n = 5, d = 2;
    for (int k = 0; k < 4; ++k)
        c.W[k * c.s + 1] = k + 1.0;
    MIDPOINT_TO_POINT_VALUES(c.V.data(), &n, &m, c.P.data(), c.W.data(), &c.s, C, &d);
    const double expected[5] = {
        0.0, // line through (0.5, 1) and (1, 2) at 0
        2.0, // the same line at 1
        2.5, // midpoints 1 and 1: the mean of 2 and 3
        3.0, // line through (1, 3) and (1.5, 4) at 1
        5.0, // the same line at 2
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(c.V[i * c.s + 1], expected[i], 1e-12) << i;
}

TEST(SmallVectorRoutines, CutOffBelow1e30) {
    const double x[3] = {1e-31, 2.0, -4.0};
    double y[3] = {1.0, 1.0, 1.0};
    const int32_t n = 3;
    const double a = 0.5;
    SCALED_ADD_CUTOFF(x, y, &n, &a);
    EXPECT_EQ(y[0], 1.0);
    EXPECT_EQ(y[1], 2.0);
    EXPECT_EQ(y[2], -1.0);
    double z[3] = {9, 9, 9};
    SCALED_SET_CUTOFF(x, z, &n, &a);
    EXPECT_EQ(z[0], 0.0);
    EXPECT_EQ(z[2], -2.0);
    const float f[3] = {1.5f, -2.0f, 0.0f};
    FLOAT_TO_DOUBLE_COPY(f, z, &n);
    EXPECT_EQ(z[0], 1.5);
    const double p[6] = {1, 2, 3, 4, 5, 6}, q[6] = {3, 2, 1, 0, -1, -2};
    double out[6];
    MEAN_OF_TWO(p, q, nullptr, out);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out[i], 2.0);
}

} // namespace
