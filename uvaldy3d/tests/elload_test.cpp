// Element loads: consistent nodal loads against hand integrals, corner weights of point loads,
// edge values in element axes and their placement on the corners, line-element end forces.
#include "elload.h"
#include "eltypes.h"
#include "feload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

namespace {

TEST(MembraneLoad, UniformEdgeLoadGivesHalfTheResultantAtEachEnd) {
    // A straight edge of length 5 of a bilinear quadrilateral (shape 2), q = (2, -3).
    const int shape = 2, step = 2, edge = 1;
    const double X[4] = {1, 1, 4, 5};
    const double q[4] = {2, -3, 2, -3};
    double out[4] = {};
    int st = -1;
    MEMBRANE_LOAD(&shape, X, q, &step, &edge, &st, out);
    ASSERT_EQ(st, 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(out[2 * k], 2 * 5 / 2.0, 1e-12);
        EXPECT_NEAR(out[2 * k + 1], -3 * 5 / 2.0, 1e-12);
    }
}

TEST(MembraneLoad, QuadraticEdgeTakesOneSixthTwoThirdsOneSixth) {
    // Shape 4 (eight nodes, three per edge): Simpson weights of a uniform load on a straight edge.
    const int shape = 4, step = 2, edge = 1;
    const double X[6] = {0, 0, 1.5, 0, 3, 0};
    const double q[6] = {1, 0, 1, 0, 1, 0};
    double out[6] = {};
    int st = -1;
    MEMBRANE_LOAD(&shape, X, q, &step, &edge, &st, out);
    ASSERT_EQ(st, 0);
    EXPECT_NEAR(out[0], 3.0 / 6, 1e-12);
    EXPECT_NEAR(out[2], 3.0 * 2 / 3, 1e-12);
    EXPECT_NEAR(out[4], 3.0 / 6, 1e-12);
}

TEST(MembraneLoad, UniformAreaLoadOnTriangleGivesAThirdPerCorner) {
    const int shape = 1, step = 2, area = 2;
    const double X[6] = {0, 0, 4, 0, 1, 3}; // A = 6
    const double q[6] = {1, 2, 1, 2, 1, 2};
    double out[6] = {};
    int st = -1;
    MEMBRANE_LOAD(&shape, X, q, &step, &area, &st, out);
    ASSERT_EQ(st, 0);
    // The rule's weights are single-precision values.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(out[2 * k], 6.0 / 3, 1e-6);
        EXPECT_NEAR(out[2 * k + 1], 2 * 6.0 / 3, 1e-6);
    }
    const int bad = 9;
    MEMBRANE_LOAD(&bad, X, q, &step, &area, &st, out);
    EXPECT_EQ(st, 1);
    const int mode3 = 3;
    MEMBRANE_LOAD(&shape, X, q, &step, &mode3, &st, out);
    EXPECT_EQ(st, 1);
}

TEST(MembraneTemperatureLoad, FreeElementLoadsAreSelfEquilibratedAndPushTheEdges) {
    // Rectangle 3 x 2, E = 1000, nu = 0.25, t = 0.5, alpha = 1e-3, uniform change 20.
    const int shape = 2, plane = 1, step = 1;
    const double X[8] = {0, 0, 3, 0, 3, 2, 0, 2};
    const double mat[4] = {1000, 0.25, 0.5, 1e-3};
    const double T[4] = {20, 20, 20, 20};
    double out[8] = {};
    int st = -1;
    MEMBRANE_TEMPERATURE_LOAD(&shape, X, &plane, mat, T, &step, &st, out);
    ASSERT_EQ(st, 0);
    double sx = 0, sy = 0;
    for (int k = 0; k < 4; ++k)
        sx += out[2 * k], sy += out[2 * k + 1];
    EXPECT_NEAR(sx, 0, 1e-12);
    EXPECT_NEAR(sy, 0, 1e-12);
    // Restrained membrane force n = E t alpha T / (1 - nu); each corner carries half an edge.
    const double n = 1000 * 0.5 * 1e-3 * 20 / 0.75;
    EXPECT_NEAR(out[0], -n * 2 / 2, 1e-12);
    EXPECT_NEAR(out[1], -n * 3 / 2, 1e-12);
    EXPECT_NEAR(out[4], n * 2 / 2, 1e-12);
    EXPECT_NEAR(out[5], n * 3 / 2, 1e-12);
    // Without expansion coefficient nothing is added; an unknown plane flag is refused.
    const double cold[4] = {1000, 0.25, 0.5, 0};
    double untouched[8] = {7, 7, 7, 7, 7, 7, 7, 7};
    MEMBRANE_TEMPERATURE_LOAD(&shape, X, &plane, cold, T, &step, &st, untouched);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(untouched[3], 7);
    const int three = 3;
    MEMBRANE_TEMPERATURE_LOAD(&shape, X, &three, mat, T, &step, &st, out);
    EXPECT_EQ(st, 1);
}

TEST(PlateTemperatureLoad, UniformDifferenceGivesTheEdgeMomentsOfTheRestrainedPlate) {
    const double X[8] = {0, 0, 2, 0, 2, 1, 0, 1};
    const double mat[4] = {3e7, 0.2, 0.2, 1e-5};
    const double dT[4] = {10, 10, 10, 10};
    const int step = 1;
    const double mT = 1e-5 * 3e7 * 0.04 / (12 * (0.2 - 1)) * 10; // moment per length
    for (int type : {2, 4}) {
        SCOPED_TRACE(type);
        double out[12] = {};
        int st = -1;
        PLATE_TEMPERATURE_LOAD(&type, X, mat, dT, &step, &st, out);
        ASSERT_EQ(st, 0);
        // Rotational loads sum to zero (a constant moment is self-equilibrated) and the
        // deflection freedoms get nothing.
        double wsum = 0, txsum = 0, tysum = 0;
        for (int k = 0; k < 4; ++k)
            wsum += out[3 * k], txsum += out[3 * k + 1], tysum += out[3 * k + 2];
        EXPECT_NEAR(wsum, 0, 1e-9);
        EXPECT_NEAR(txsum, 0, 1e-9);
        EXPECT_NEAR(tysum, 0, 1e-9);
        if (type == 2) {
            // theta_x of corner 1: mT times the integral of dN1/dx = -b/2.
            EXPECT_NEAR(out[1], mT * -0.5, 1e-9);
            EXPECT_NEAR(out[2], mT * -1.0, 1e-9);
        }
    }
    const double cold[4] = {3e7, 0.2, 0.2, 0};
    double untouched[12];
    std::fill(std::begin(untouched), std::end(untouched), 5.0);
    int type = 4, st = -1;
    PLATE_TEMPERATURE_LOAD(&type, X, cold, dT, &step, &st, untouched);
    EXPECT_EQ(st, 0);
    for (double v : untouched)
        EXPECT_EQ(v, 5.0);
    type = 11;
    PLATE_TEMPERATURE_LOAD(&type, X, mat, dT, &step, &st, untouched);
    EXPECT_EQ(st, 1);
}

TEST(BeamLoad, EndForcesOfTheVariants) {
    double geo[13] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 6.0}; // identity axes, L = 6
    const double rec[10] = {2e8, 0.01, 1.2e-5, 8e7, 1e-4, 2e-4, 0, 3e-4, 0, 0};
    struct Case {
        int variant, kind;
        std::vector<double> r, local;
    };
    const double L = 6;
    const std::vector<Case> cases = {
        // qy = 1: shear 3 and 3, moments about z 3 and -3 (the fixed-end moments q L^2 / 12
        // on theta_z = dv/dx).
        {4, 1, {0, 1, 0, 0}, {0, 3, 0, 0, 0, 3, 0, 3, 0, 0, 0, -3}},
        // qz = 1: moments about y -3 and 3 (theta_y = -dw/dx); mt = 2: torque 6 at both ends.
        {4, 1, {0, 0, 1, 2}, {0, 0, 3, 6, -3, 0, 0, 0, 3, 6, 3, 0}},
        // qz = 2, mt = 1 on the plate beam: torque 3 at both ends.
        {2, 1, {0, 0, 2, 1}, {6, 6, 3, 6, -6, 3}},
        // Uniform change 10 on a bar: f = 10 E alpha A.
        {1, 2, {10}, {-10 * 2e8 * 1.2e-5 * 0.01, 10 * 2e8 * 1.2e-5 * 0.01}},
        // Differences on the spatial beam: moments E alpha I times the differences.
        {4,
         2,
         {0, 3, 4},
         {0, 0, 0, 0, -3 * 2e8 * 1.2e-5 * 2e-4, 4 * 2e8 * 1.2e-5 * 3e-4, 0, 0, 0, 0,
          3 * 2e8 * 1.2e-5 * 2e-4, -4 * 2e8 * 1.2e-5 * 3e-4}},
        // Global load on a bar along x: the along part at both ends.
        {1, 5, {3, 4}, {3 * L / 2, 3 * L / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant * 10 + c.kind);
        double global[12] = {}, local[12] = {};
        int st = -1;
        BEAM_LOAD(&c.variant, geo, rec, c.r.data(), &c.kind, &st, global, local);
        ASSERT_EQ(st, 0);
        for (size_t i = 0; i < c.local.size(); ++i)
            EXPECT_NEAR(local[i], c.local[i], 1e-9 * (1 + std::fabs(c.local[i]))) << i;
    }
    {
        // A bar along y under a global load (3, 4): each node 3L/2, 4L/2 in global axes.
        double g2[13] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0};
        const int v = 1, k = 5;
        const double r[2] = {3, 4};
        double global[4] = {}, local[2] = {};
        int st = -1;
        BEAM_LOAD(&v, g2, rec, r, &k, &st, global, local);
        ASSERT_EQ(st, 0);
        EXPECT_NEAR(global[0], 3, 1e-12);
        EXPECT_NEAR(global[1], 4, 1e-12);
        EXPECT_NEAR(global[3], 4, 1e-12);
        EXPECT_NEAR(local[0], 4, 1e-12); // the part along the bar
    }
    for (auto [variant, kind] : {std::pair{3, 1}, std::pair{4, 3}, std::pair{14, 1}}) {
        double global[24] = {}, local[24] = {};
        const double r[4] = {1, 1, 1, 1};
        int st = -1;
        BEAM_LOAD(&variant, geo, rec, r, &kind, &st, global, local);
        EXPECT_EQ(st, 2) << variant << " " << kind;
    }
}

TEST(PointWeights, CornersCentreAndOutside) {
    const double X[8] = {0, 0, 2, 0, 2, 2, 0, 2};
    const int four = 4, three = 3;
    double w[4];
    double x = 1, y = 1;
    ASSERT_EQ(POINT_WEIGHTS(&x, &y, X, w, &four), 1);
    for (double v : w)
        EXPECT_NEAR(v, 0.25, 1e-12);
    x = 2 + 1e-7, y = 0;
    ASSERT_EQ(POINT_WEIGHTS(&x, &y, X, w, &four), 1);
    EXPECT_EQ(w[1], 1.0);
    EXPECT_EQ(w[0] + w[2] + w[3], 0.0);
    x = 1, y = 0; // midpoint of the first edge
    ASSERT_EQ(POINT_WEIGHTS(&x, &y, X, w, &four), 1);
    EXPECT_NEAR(w[0], 0.5, 1e-12);
    EXPECT_NEAR(w[1], 0.5, 1e-12);
    x = 0.5, y = 1.5; // any point: the weights sum to one and reproduce the point
    ASSERT_EQ(POINT_WEIGHTS(&x, &y, X, w, &four), 1);
    EXPECT_NEAR(w[0] + w[1] + w[2] + w[3], 1, 1e-12);
    EXPECT_NEAR(w[1] * 2 + w[2] * 2, 0.5, 1e-12);
    EXPECT_NEAR(w[2] * 2 + w[3] * 2, 1.5, 1e-12);
    x = 3, y = 1;
    EXPECT_EQ(POINT_WEIGHTS(&x, &y, X, w, &four), 0);
    x = 0.5, y = 0.5; // on the edge from corner 1 to corner 3 of the first three corners
    ASSERT_EQ(POINT_WEIGHTS(&x, &y, X, w, &three), 1);
    EXPECT_NEAR(w[0], 0.75, 1e-12);
    EXPECT_NEAR(w[1], 0, 1e-12);
    EXPECT_NEAR(w[2], 0.25, 1e-12);
}

TEST(PointWeights, QuadraticElementsWeightByTheirShapeFunctionsOverAllNodes) {
    // A 6-node triangle and an 8-node quadrilateral with a curved edge (mid-side node off the
    // chord), nodes in element order with each mid-side node after its first corner.
    const double T[12] = {0, 0, 1, 0.1, 2, 0, 1.1, 1.0, 0, 2, 0, 1};
    const double Q[16] = {0, 0, 1, -0.2, 2, 0, 2, 1, 2, 2, 1, 2, 0, 2, 0, 1};
    struct Case {
        const double* X;
        int n;
        double x, y;
    };
    const Case cases[] = {{T, 6, 1, 0.1},  {T, 6, 0.5, 0.5}, {T, 6, 1.2, 0.6}, {T, 6, 2, 0},
                          {Q, 8, 1, -0.2}, {Q, 8, 0.3, 1.7}, {Q, 8, 1.5, 0.2}, {Q, 8, 1, 1}};
    for (const Case& c : cases) {
        double w[8];
        ASSERT_EQ(POINT_WEIGHTS(&c.x, &c.y, c.X, w, &c.n), 1) << c.n << " " << c.x << " " << c.y;
        double s = 0, sx = 0, sy = 0;
        for (int k = 0; k < c.n; ++k)
            s += w[k], sx += w[k] * c.X[2 * k], sy += w[k] * c.X[2 * k + 1];
        // the load and its moments about both axes
        EXPECT_NEAR(s, 1, 1e-12);
        EXPECT_NEAR(sx, c.x, 1e-10);
        EXPECT_NEAR(sy, c.y, 1e-10);
    }
    // A point at a mid-side node goes to that node alone, the point of the curved edge of the
    // quadrilateral below its chord as well.
    double w[8];
    const int six = 6, eight = 8;
    double x = 1, y = 0.1;
    ASSERT_EQ(POINT_WEIGHTS(&x, &y, T, w, &six), 1);
    EXPECT_EQ(w[1], 1.0);
    x = 1, y = -0.15;
    ASSERT_EQ(POINT_WEIGHTS(&x, &y, Q, w, &eight), 1);
    EXPECT_GT(w[1], 0.7);
    // Outside: nothing.
    x = 3, y = 3;
    EXPECT_EQ(POINT_WEIGHTS(&x, &y, T, w, &six), 0);
    EXPECT_EQ(POINT_WEIGHTS(&x, &y, Q, w, &eight), 0);
}

TEST(TriangleWeights, ToleranceOfFivePerCent) {
    const double X[3] = {0, 1, 0}, Y[3] = {0, 0, 1};
    struct Case {
        double x, y;
        int inside;
    };
    // lambda_1 = 1 - x - y: -0.03 just outside the long edge is still inside, -0.06 is not.
    for (const Case& c : {Case{0.2, 0.2, 1}, Case{0.53, 0.5, 1}, Case{0.56, 0.5, 0},
                          Case{-0.03, 0.5, 1}, Case{-0.06, 0.5, 0}}) {
        double w[3];
        EXPECT_EQ(TRIANGLE_WEIGHTS(&c.x, &c.y, X, Y, w), c.inside) << c.x << " " << c.y;
    }
    const double Xd[3] = {0, 1, 2}, Yd[3] = {0, 1, 2};
    double w[3], x = 0.5, y = 0.5;
    EXPECT_EQ(TRIANGLE_WEIGHTS(&x, &y, Xd, Yd, w), 0);
    EXPECT_NEAR(w[0], 1.0 / 3, 1e-15);
}

TEST(LocalToNodeLoads, IsTheTransposeOfTheLocalFreedoms) {
    // A rotated element frame: the work of the local loads on the local freedoms equals the
    // work of the global loads on the global freedoms.
    const double c = std::cos(0.3), s = std::sin(0.3), a = std::cos(0.7), b = std::sin(0.7);
    const double E[9] = {c, s, 0, -s * a, c * a, b, s * b, -c * b, a};
    const double U[12] = {0.1, -0.2, 0.3, 0.4, -0.5, 0.6, -0.7, 0.8, 0.9, -1.0, 1.1, 1.2};
    const int two = 2;
    for (int kind : {1, 2, 4}) {
        SCOPED_TRACE(kind);
        const int per = kind == 1 ? 2 : 3;
        std::vector<double> local(2 * per);
        std::iota(local.begin(), local.end(), 1.0);
        double out[12] = {};
        LOCAL_TO_NODE_LOADS(&two, local.data(), &kind, E, out);
        double lu[6] = {};
        LOCAL_FREEDOMS_FROM_NODES(&two, U, &kind, E, lu);
        double w1 = 0, w2 = 0;
        for (int i = 0; i < 12; ++i)
            w1 += out[i] * U[i];
        for (int i = 0; i < 2 * per; ++i)
            w2 += local[i] * lu[i];
        EXPECT_NEAR(w1, w2, 1e-12);
    }
}

TEST(LoadMomentShift, ForceTimesOffset) {
    const double P = 7, a = 0.3;
    double F[12] = {0, 0, P, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const double d[3] = {a, 0, 0};
    const int n = 2, step = 0, six = 6, two = 2, one = 1;
    LOAD_MOMENT_SHIFT(&n, d, &step, &two, F, &six);
    EXPECT_NEAR(F[3], 0, 1e-15);
    EXPECT_NEAR(F[4], P * a, 1e-15);
    EXPECT_NEAR(F[5], 0, 1e-15);
    EXPECT_NEAR(F[11], 0, 1e-15); // (1, 0, 0) x (a, 0, 0) = 0
    double G[6] = {0, 0, P, 0, 0, 0};
    LOAD_MOMENT_SHIFT(&one, d, &step, &one, G, &six);
    EXPECT_EQ(G[4], 0); // only for six freedoms
}

TEST(EdgeValues, SegmentValuesInElementAxes) {
    int st = -1;
    const int two = 2, three = 3;
    {
        double pts[6] = {0, 0, 4, 0};
        const double v[4] = {1, 2, 3, 4};
        double out[6];
        EDGE_VALUES(&three, pts, v, &two, out, &st);
        ASSERT_EQ(st, 0);
        const double P[6] = {0, 0, 2, 0, 4, 0}, O[6] = {1, 2, 2, 3, 3, 4};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(pts[i], P[i]) << i;
            EXPECT_EQ(out[i], O[i]) << i;
        }
    }
    {
        double pts[6] = {0, 0, 4, 0};
        const double v[4] = {1, 2, 3, 4};
        double out[4];
        EDGE_VALUES(&two, pts, v, &two, out, &st);
        ASSERT_EQ(st, 0);
        EXPECT_EQ(pts[2], 4);
        EXPECT_EQ(out[0], 1);
        EXPECT_EQ(out[1], 2);
        EXPECT_EQ(out[2], 3);
        EXPECT_EQ(out[3], 4);
    }
    {
        // A segment along y (c = 0, s = 1): tangential t acts along y, normal n along -x.
        double pts[6] = {1, 0, 1, 2};
        const double v[4] = {5, 7, 5, 7};
        double out[4];
        EDGE_VALUES(&two, pts, v, &two, out, &st);
        ASSERT_EQ(st, 0);
        EXPECT_NEAR(out[0], -7, 1e-15);
        EXPECT_NEAR(out[1], 5, 1e-15);
        // Plates: (q, m1, m2) -> (q, -(s m1 + c m2), c m1 - s m2).
        const double pv[6] = {1, 2, 3, 4, 5, 6};
        double po[6];
        EDGE_VALUES(&three, pts, pv, &three, po, &st);
        EXPECT_NEAR(po[0], 1, 1e-15);
        EXPECT_NEAR(po[1], -2, 1e-15);
        EXPECT_NEAR(po[2], -3, 1e-15);
    }
    {
        double pts[6] = {1, 1, 1 + 1e-6, 1};
        const double v[4] = {};
        double out[6];
        EDGE_VALUES(&two, pts, v, &two, out, &st);
        EXPECT_EQ(st, 1);
    }
}

TEST(EdgeToNodes, PointsOnCornersWithinTheTolerance) {
    const double X[8] = {0, 0, 2, 0, 2, 2, 0, 2};
    const double vals[4] = {1, 2, 3, 4};
    struct Case {
        double dx;
        int dropped;
        double at_corner2;
    };
    for (const Case& c : {Case{0.01, 0, 3}, Case{0.03, 1, 0}}) {
        SCOPED_TRACE(c.dx);
        const double pts[4] = {0, 0, 2 + c.dx, 0};
        double out[8];
        EXPECT_EQ(Edge_To_Nodes(vals, pts, 2, X, 4, 2, 0.02, out), c.dropped);
        EXPECT_EQ(out[0], 1);
        EXPECT_EQ(out[1], 2);
        EXPECT_EQ(out[2], c.at_corner2);
        EXPECT_EQ(out[4] + out[5] + out[6] + out[7], 0);
    }
}

TEST(MembraneEdgeOnElement, TangentialLoadAlongAWholeEdgeGoesToItsTwoCorners) {
    // Edge 2-3 of a 4-node membrane (shape 2) from (3, 0) to (3, 2), tangential q = 5.
    const double X[8] = {0, 0, 3, 0, 3, 2, 0, 2};
    double pts[6] = {3, 0, 3, 2};
    const double v[4] = {5, 0, 5, 0};
    double seg[4], ends[4], out[8];
    int st = -1;
    const int first = 2, per = 2, step = 2, edge = 1, shape = 2;
    EDGE_VALUES(&first, pts, v, &per, seg, &st);
    ASSERT_EQ(st, 0);
    MEMBRANE_LOAD(&shape, pts, seg, &step, &edge, &st, ends);
    ASSERT_EQ(st, 0);
    EXPECT_EQ(Edge_To_Nodes(ends, pts, 2, X, 4, 2, 0.02, out), 0);
    const double expect[8] = {0, 0, 0, 5.0, 0, 5.0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(out[i], expect[i], 1e-12) << i;
}

TEST(ShellLoad, UniformPressureCarriesItsResultantAndMembraneOnlyPartStopsThere) {
    const double X[8] = {0, 0, 2, 0, 2, 3, 0, 3};
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double vals[20] = {};
    for (int k = 0; k < 4; ++k)
        vals[5 * k + 2] = -4, vals[5 * k] = 1;
    const int kind = 4, step = 5, area = 2;
    for (int part : {0, 3}) {
        SCOPED_TRACE(part);
        double out[24];
        int st = -1;
        SHELL_LOAD(&kind, X, E, vals, &step, &area, &st, out, &part);
        ASSERT_EQ(st, 0);
        double fx = 0, fz = 0;
        for (int k = 0; k < 4; ++k)
            fx += out[6 * k], fz += out[6 * k + 2];
        EXPECT_NEAR(fx, 6, 1e-9);
        EXPECT_NEAR(fz, part == 3 ? 0 : -24, 1e-9);
    }
    const int bad = 6;
    double out[24];
    int st = -1, part = 0;
    SHELL_LOAD(&bad, X, E, vals, &step, &area, &st, out, &part);
    EXPECT_EQ(st, 1);
}

TEST(NodeRecordValues, ThreeFreedomRule) {
    // (0, 0, 10, 2, 3, 0): a force gives (10, 3, -2), an imposed displacement (10, 3, 2).
    const double r[7] = {0, 0, 0, 10, 2, 3, 0};
    double f[3] = {}, u[3] = {};
    Fe_Node_Record_Values(r, 10, 3, f);
    Fe_Node_Record_Values(r, 20, 3, u);
    EXPECT_EQ(f[0], 10);
    EXPECT_EQ(f[1], 3);
    EXPECT_EQ(f[2], -2);
    EXPECT_EQ(u[0], 10);
    EXPECT_EQ(u[1], 3);
    EXPECT_EQ(u[2], 2);
    double s[6] = {1, 1, 1, 1, 1, 1};
    const double r6[7] = {0, 1, 2, 3, 4, 5, 6};
    Fe_Node_Record_Values(r6, 10, 6, s); // added, value j to freedom j
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(s[j], 2 + j);
}

} // namespace
