// The iteration (NIT value above 1) on bedded elements, whose bedding then lifts off where the
// deflection is negative: each load case iterates with the stiffness of the previous
// solution; where nothing lifts it gives the linear result. Bedded plates, shells and beams
// lift off alike.
#include "system_data.h"

#include <clcfile.h>
#include <workfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

struct LiftOff : fetest::Component_Folder {
    static std::string with_nit(const fetest::Model& m, int nit) {
        return fetest::With_Nit(m, nit);
    }
};

// A free slab a x b on bedding k under a uniform load q; bedded = the elements that have the
// bedding (all when empty).
fetest::Model Bedded_Slab(int ndof, double k, double q, std::vector<int> bedded = {}) {
    fetest::Model m;
    m.ndof = ndof;
    fetest::Rectangle_Mesh(m, ndof == 3 ? 2 : 4, 4, 3, 4, 3, 3e7, 0.2, 0.2, 0);
    for (size_t e = 0; e < m.elements.size(); ++e)
        m.elements[e].R[4] = bedded.empty() ? k : 0;
    for (int e : bedded)
        m.elements.at(e - 1).R[4] = k;
    if (ndof == 3)
        m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    else
        m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    m.sums = {{0, 0, q * 4 * 3}};
    return m;
}

const char* kNormal =
    "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Berechnung durchgef\x81hrt\n";

TEST_F(LiftOff, NothingLiftsGivesTheLinearResult) {
    // Bedded slabs pressed into their bedding everywhere: the iteration keeps all bedding and
    // its result file is the one of the linear calculation, value for value; the free slab
    // under a uniform load sinks by w = q / k.
    const double k = 10000, q = 10;
    struct Case {
        const char* what;
        int ndof, codes; // codes -1: no element records
    } cases[] = {
        {"plate", 3, -1},
        {"shell", 6, 1 << 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fetest::Model m = Bedded_Slab(c.ndof, k, q);
        std::string erg[2];
        for (int nit : {0, 20}) {
            fetest::spit(dir + "/ABCDXXUV.000", with_nit(m, nit));
            fetest::Write_Friction_File(c.codes >= 0 ? int(m.elements.size()) : 0, 500, 500, 0,
                                        std::max(c.codes, 0));
            EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
            EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
            erg[nit != 0] = file("ABCDXX.ERG");
        }
        ASSERT_FALSE(erg[0].empty());
        EXPECT_TRUE(erg[0] == erg[1]);
        const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
        const int w = c.ndof == 3 ? 3 : 8;
        for (const auto& nd : m.nodes) {
            const int e = r.node_at(nd.x, nd.y);
            ASSERT_NE(e, 0);
            EXPECT_NEAR(r.slot(e, 1, w), 1000 * q / k, 1e-4) << nd.id;
        }
    }
}

TEST_F(LiftOff, StiffStripLiftsOffBehindAnEccentricLoad) {
    // A stiff strip L x b on bedding k, a line load P across it at d = L / 6 from the end
    // x = 0. Bedding that takes tension would pull the far end down (the rigid strip: w(L) =
    // P / (k b L) (1 - 6 (L / 2 - d) / L) < 0). Without tension the strip rests on c = 3 d with
    // the triangular pressure of resultant P: w(0) = 2 P / (k b c), w = 0 at x = c, and beyond
    // it lifts and gets no pressure. Relative stiffness: lambda c = 0.32, so the strip bends
    // little and the rigid values hold to a few per cent.
    const double L = 6, b = 1, E = 3e7, t = 2, k = 10000, P = 100, d = L / 6;
    const int nx = 24, ny = 2;
    const double c = 3 * d, w0 = 1000 * 2 * P / (k * b * c);
    const double linear_far = 1000 * P / (k * b * L) * (1 - 6 * (L / 2 - d) / L);
    for (int ndof : {3, 6}) {
        SCOPED_TRACE(ndof);
        fetest::Model m;
        m.ndof = ndof;
        fetest::Rectangle_Mesh(m, ndof == 3 ? 2 : 4, L, b, nx, ny, E, 0.0, t, 0);
        for (auto& e : m.elements)
            e.R[4] = k;
        const int left = int(std::lround(d / (L / nx))); // its right edge is the loaded section
        const std::vector<double> pad(ndof == 3 ? 2 : 4, 0.0);
        auto at = [&](int e, double y, int lc, double x) {
            std::vector<double> v{x, y, 0, 0, P / 4};
            v.insert(v.end(), pad.begin(), pad.end());
            m.load(0, e, lc, 4, v);
        };
        at(left, 0, 1, d);
        at(left, b / 2, 1, d);
        at(nx + left, b / 2, 1, d);
        at(nx + left, b, 1, d);
        // Case 2: the mirror image, the load at d from the end x = L.
        at(nx - left + 1, 0, 2, L - d);
        at(nx - left + 1, b / 2, 2, L - d);
        at(2 * nx - left + 1, b / 2, 2, L - d);
        at(2 * nx - left + 1, b, 2, L - d);
        // The shell is held in its plane at one end (no in-plane load, no reaction).
        if (ndof == 6) m.supports = {{1, {-1, -1, 0, 0, 0, 0}}, {nx + 1, {0, -1, 0, 0, 0, 0}}};
        m.sums = {{0, 0, P}, {0, 0, P}};
        fetest::Results r[2];
        for (int nit : {0, 20}) {
            fetest::spit(dir + "/ABCDXXUV.000", with_nit(m, nit));
            EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
            // The equilibrium check of the load case passes: the bedding carries P.
            EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
            r[nit != 0] = fetest::Read_Results(dir + "/ABCDXX.ERG");
        }
        const int wk = ndof == 3 ? 3 : 8, pk = ndof == 3 ? 11 : 20;
        // The linear calculation pulls the far end down.
        const int far0 = r[0].node_at(L, 0);
        ASSERT_NE(far0, 0);
        ASSERT_LT(linear_far, 0);
        EXPECT_NEAR(r[0].slot(far0, 1, wk), linear_far, 0.03 * std::fabs(linear_far));
        const fetest::Results& it = r[1];
        for (double y : {0.0, b / 2, b}) {
            const int e0 = it.node_at(0, y);
            ASSERT_NE(e0, 0);
            EXPECT_NEAR(it.slot(e0, 1, wk), w0, 0.03 * w0) << y;
            // The pressure under the loaded end is k w.
            EXPECT_NEAR(it.slot(e0, 1, pk), k * it.slot(e0, 1, wk) / 1000, 0.02 * k * w0 / 1000);
            for (int i = 0; i <= nx; ++i) {
                const double x = i * L / nx;
                const int e = it.node_at(x, y);
                ASSERT_NE(e, 0);
                const double w = it.slot(e, 1, wk);
                if (x < c - 0.3) {
                    // In contact: pressed down along the rigid line, with its pressure k w.
                    EXPECT_NEAR(w, w0 * (1 - x / c), 0.03 * w0) << x;
                    EXPECT_GT(w, 0) << x;
                } else if (x > c + 0.3) {
                    // Lifted: no pressure at all.
                    EXPECT_LT(w, 0) << x;
                    EXPECT_EQ(it.slot(e, 1, pk), 0.0f) << x;
                }
                // Case 2 lifts the mirror image: each load case starts afresh.
                const int mirror = it.node_at(L - x, y);
                ASSERT_NE(mirror, 0);
                EXPECT_NEAR(it.slot(mirror, 2, wk), w, 1e-3 * w0) << x;
                EXPECT_NEAR(it.slot(mirror, 2, pk), it.slot(e, 1, pk), 1e-3 * k * w0 / 1000) << x;
            }
        }
    }
}

// A spatial cantilever along x of n beams, clamped at node 1; bedding k on the beams (input
// value 8 of the element record).
fetest::Model Cantilever(double k, double L, double E, double I) {
    const int n = 4;
    fetest::Model m;
    m.ndof = 6;
    for (int j = 0; j <= n; ++j)
        m.nodes.push_back({j + 1, j * L / n, 0, 0});
    for (int j = 0; j < n; ++j)
        m.elements.push_back({1, 2, {E, 8e7, 0.01, 2e-4, I, I, 0, k, 0, 0, 0}, {j + 1, j + 2}});
    m.supports = {{1, {-1, -1, -1, -1, -1, -1}}};
    return m;
}

TEST_F(LiftOff, NothingToLiftOnAnUnbeddedBeamGivesTheLinearResult) {
    // The iteration asked for on beams without bedding: the cantilever Q L^3 / (3 E I) of the
    // linear calculation.
    const double L = 4, E = 2.1e8, I = 1e-4, Q = -20;
    fetest::Model m = Cantilever(0, L, E, I);
    m.load(0, 5, 1, 10, {0, 0, Q, 0, 0, 0});
    m.sums = {{0, 0, Q}};
    fetest::spit(dir + "/ABCDXXUV.000", with_nit(m, 20));
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
    EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
    const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
    const int tip = r.node_at(L, 0);
    ASSERT_NE(tip, 0);
    const double w = 1000 * Q * L * L * L / (3 * E * I);
    EXPECT_NEAR(r.slot(tip, 1, 8), w, 1e-3 * std::fabs(w));
}

TEST_F(LiftOff, BeddedBeamLiftsOffAsAStripOfBeddedPlates) {
    // A free beam L on one-sided bedding k b, pressed by P at L / 3 and turned by an end
    // moment M at x = 0 (case 1 one way, case 2 the other), against a strip L x b of bedded
    // plates (nu = 0, I = b t^3 / 12, bedding k) under the same node loads. One of the two
    // moments moves the resultant towards x = 0 and lifts the far end. Both runs pass their
    // equilibrium check: the end forces of the beams are their stiffness times their
    // displacements.
    const double L = 6, b = 1, E = 3e7, t = 0.5, k = 10000, P = 100, M = P * L / 12;
    const int nx = 24;
    const double I = b * t * t * t / 12, h = L / nx;
    const int loaded = nx / 3; // node index of x = L / 3
    fetest::Model beam;
    beam.ndof = 3;
    for (int i = 0; i <= nx; ++i)
        beam.nodes.push_back({i + 1, i * h, 0, 0});
    for (int i = 0; i < nx; ++i)
        beam.elements.push_back(
            {1, 2, {E, E / 2, b * t, 1e-3, I, I, 0, k * b, 0, 0, 0}, {i + 1, i + 2}});
    beam.supports = {{1, {0, -1, 0, 0, 0, 0}}}; // the twist about the axis
    fetest::Model strip;
    strip.ndof = 3;
    fetest::Rectangle_Mesh(strip, 2, L, b, nx, 1, E, 0.0, t, 0);
    for (auto& e : strip.elements)
        e.R[4] = k;
    for (int lc : {1, 2}) {
        const double m = lc == 1 ? M : -M;
        beam.load(0, loaded + 1, lc, 10, {0, 0, P, 0, 0});
        beam.load(0, 1, lc, 10, {0, 0, 0, 0, m});
        for (int row : {0, 1}) {
            strip.load(0, row * (nx + 1) + loaded + 1, lc, 10, {0, 0, P / 2, 0, 0});
            strip.load(0, row * (nx + 1) + 1, lc, 10, {0, 0, 0, 0, m / 2});
        }
        beam.sums.push_back({0, 0, P});
        strip.sums.push_back({0, 0, P});
    }
    fetest::Results r[2];
    for (int which : {0, 1}) {
        fetest::spit(dir + "/ABCDXXUV.000", with_nit(which == 0 ? beam : strip, 20));
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
        EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
        r[which] = fetest::Read_Results(dir + "/ABCDXX.ERG");
    }
    int lifted = 0;
    for (int lc : {1, 2}) {
        double wmax = 0;
        for (int i = 0; i <= nx; ++i)
            wmax = std::max(wmax, std::fabs(double(r[1].slot(r[1].node_at(i * h, 0), lc, 3))));
        ASSERT_GT(wmax, 0);
        for (int i = 0; i <= nx; ++i) {
            const int eb = r[0].node_at(i * h, 0), es = r[1].node_at(i * h, 0);
            ASSERT_NE(eb, 0);
            ASSERT_NE(es, 0);
            const double wb = r[0].slot(eb, lc, 3), ws = r[1].slot(es, lc, 3);
            EXPECT_NEAR(wb, ws, 0.02 * wmax) << lc << " " << i * h;
            if (ws < -0.02 * wmax) ++lifted;
        }
    }
    EXPECT_GT(lifted, 0);
}

} // namespace
