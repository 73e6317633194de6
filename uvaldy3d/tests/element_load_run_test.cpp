// Element loads, node forces and imposed displacements through the calculation as a user runs
// it: hand-written system data of plates, wall strips and beams, the displacements and
// reactions read back from the result file against closed-form solutions.
#include "system_data.h"

#include <cmath>
#include <string>

namespace {

using Run = fetest::Component_Folder;

const char* kNormal =
    "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Berechnung durchgef\x81hrt\n";

// Simply supported square plate a x a on an n x n mesh: w = 0 along the edges.
fetest::Model Square_Plate(double a, int n, double E, double nu, double t, double alpha) {
    fetest::Model m;
    m.ndof = 3;
    fetest::Rectangle_Mesh(m, 2, a, a, n, n, E, nu, t, alpha);
    for (const auto& nd : m.nodes)
        if (nd.x == 0 || nd.y == 0 || std::fabs(nd.x - a) < 1e-9 || std::fabs(nd.y - a) < 1e-9)
            m.supports.push_back({nd.id, {-1, 0, 0, 0, 0, 0}});
    return m;
}

struct Plate : Run {
    const double a = 4, E = 3e7, nu = 0.2, t = 0.2, alpha = 1e-5;
    const int n = 8;
    double D() const { return E * t * t * t / (12 * (1 - nu * nu)); }
    // Centre deflection (mm) of each load case.
    std::vector<double> run_centre(const fetest::Model& m, int cases) {
        fetest::spit(dir + "/ABCDXXUV.000", m.text());
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
        const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
        const int c = r.node_at(a / 2, a / 2);
        std::vector<double> w;
        EXPECT_NE(c, 0);
        if (c == 0) return w;
        for (int lc = 1; lc <= cases; ++lc)
            w.push_back(r.slot(c, lc, 3));
        return w;
    }
};

TEST_F(Plate, CentralPointLoadMatchesTimoshenko) {
    // A finer mesh: the point load converges more slowly than the area load.
    const int fine = 16;
    fetest::Model m = Square_Plate(a, fine, E, nu, t, alpha);
    // The element of row and column fine/2 - 1 has the centre as its third corner.
    const int centre_element = (fine / 2 - 1) * fine + fine / 2;
    const double P = -10;
    m.load(0, centre_element, 1, 4, {2, 2, 0, 0, P, 0, 0});
    m.sums = {{0, 0, P}};
    const std::vector<double> w = run_centre(m, 1);
    ASSERT_EQ(w.size(), 1u);
    // The discretisation error on this mesh is below 1 % (about 3 % on 8 x 8).
    const double expect = 1000 * 0.01160 * P * a * a / D();
    EXPECT_NEAR(w[0], expect, 0.02 * std::fabs(expect));
}

TEST_F(Plate, SelfWeightEqualsTheAreaLoadOfWeightTimesThickness) {
    fetest::Model m = Square_Plate(a, n, E, nu, t, alpha);
    const double gamma = -25, q = gamma * t;
    m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    m.load(1, -1, 2, 5, {0, 0, gamma, 0, 0, gamma, 0, 0, gamma, 0, 0, gamma});
    m.sums = {{0, 0, q * a * a}, {0, 0, q * a * a}};
    const std::vector<double> w = run_centre(m, 2);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_NEAR(w[1], w[0], 1e-5 * std::fabs(w[0]));
    const double expect = 1000 * 0.00406235 * q * a * a * a * a / D();
    EXPECT_NEAR(w[0], expect, 0.03 * std::fabs(expect));
}

TEST_F(Plate, TemperatureDifferenceBendsThePlateAsThePoissonAnalogyGives) {
    // Simply supported plate under a uniform difference dT: the moments vanish and the
    // deflection solves the Poisson equation with (1 + nu) alpha dT / t; at the centre of the
    // square 0.07367 times that times a^2. A second load case without temperature gives zero.
    fetest::Model m = Square_Plate(a, n, E, nu, t, alpha);
    const double dT = 20;
    m.load(1, -1, 1, 2, {0, dT});
    m.load(0, 1, 2, 10, {0, 0, 0, 0, 0, 0}); // an empty case 2 after the temperature case
    m.sums = {{0, 0, 0}, {0, 0, 0}};
    const std::vector<double> w = run_centre(m, 2);
    ASSERT_EQ(w.size(), 2u);
    const double expect = 1000 * 0.07367 * (1 + nu) * alpha * dT * a * a / t;
    EXPECT_NEAR(std::fabs(w[0]), expect, 0.03 * expect);
    EXPECT_EQ(w[1], 0.0f); // the temperature of case 1 is gone in case 2
}

} // namespace
