// Element loads, node forces and imposed displacements through the calculation as a user runs
// it: hand-written system data of plates, wall strips and beams, the displacements and
// reactions read back from the result file against closed-form solutions.
#include "system_data.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using Run = fetest::Component_Folder;
using Shell = fetest::Component_Folder;

const char* kNormal =
    "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Berechnung durchgef\x81hrt\n";

fetest::Model Square_Plate(double a, int n, double E, double nu, double t, double alpha) {
    return fetest::Simply_Supported_Square(a, n, E, nu, t, alpha);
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

TEST_F(Plate, DynamicsRunWithoutMassesStops) {
    // Dynamics code 1 in the general data asks for eigenfrequencies; without mass records no
    // freedom has a mass and the run stops with its reason instead of ending "STAT 1" empty.
    fetest::Model m = Square_Plate(a, 2, E, nu, t, alpha);
    std::string text = m.text();
    const std::string allg = " 0 0 0 0 0 0 " + std::to_string(m.nodes.size());
    const size_t at = text.find(allg);
    ASSERT_NE(at, std::string::npos) << text.substr(0, 400);
    text.replace(at, allg.size(), " 0 0 0 1 0 0 " + std::to_string(m.nodes.size()));
    fetest::spit(dir + "/ABCDXXUV.000", text);
    EXPECT_EQ(run({"ABCDXXUV.000"}), 3);
    EXPECT_EQ(file("ABCD.RTI").find("STAT 3"), 0u) << file("ABCD.RTI");
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO  508         0"), std::string::npos) << erf;
    EXPECT_FALSE(has("ABCDL001.tlx"));
    EXPECT_FALSE(has("ABCDE001.tlx"));
}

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

TEST_F(Plate, PointLoadOutsideItsElementIsReportedAndLeftOut) {
    // Element 1 covers (0, 0) to (0.5, 0.5); a point load at (3, 3) named for it lies in none
    // of its triangles: a counted warning with the point, the element, the load case and the
    // element's first three nodes, and the element takes nothing from the record.
    fetest::Model m = Square_Plate(a, n, E, nu, t, alpha);
    m.load(0, 1, 1, 4, {3, 3, 0, 0, -10, 0, 0});
    m.sums = {{0, 0, 0}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_EQ(file("ABCD.RTI").find("STAT 2"), 0u) << file("ABCD.RTI");
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO-2125       3.000       3.000         1         1         1         2"
                       "        11"),
              std::string::npos)
        << erf;
    const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
    EXPECT_EQ(r.slot(r.node_at(a / 2, a / 2), 1, 3), 0.0f);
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

TEST_F(Plate, LoadCasesSolvedTogetherWriteTheFilesOfOneCasePerPass) {
    // Six load cases: the uniform load q, twice q, a temperature difference (its case is solved
    // alone), q again, a point load on the centre, and a point load outside its element (a
    // warning). Together (as many per pass as the cases allow) and one per pass every file of
    // the component, the messages included, has the same bytes.
    fetest::Model m = Square_Plate(a, n, E, nu, t, alpha);
    const double q = -5, P = -10;
    const int centre_element = (n / 2 - 1) * n + n / 2; // its third corner is the centre
    m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    m.load(1, -1, 2, 1, {0, 0, 2 * q, 0, 0, 2 * q, 0, 0, 2 * q, 0, 0, 2 * q});
    m.load(1, -1, 3, 2, {0, 20});
    m.load(1, -1, 4, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    m.load(0, centre_element, 5, 4, {2, 2, 0, 0, P, 0, 0});
    m.load(0, 1, 6, 4, {3, 3, 0, 0, P, 0, 0});
    m.sums = {{0, 0, q * a * a}, {0, 0, 2 * q * a * a}, {0, 0, 0},
              {0, 0, q * a * a}, {0, 0, P},           {0, 0, 0}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    const std::string alone = dir + "_alone";
    ASSERT_EQ(std::system(("cp -a '" + dir + "' '" + alone + "'").c_str()), 0);
    setenv("UVALDY3D_CASES_PER_PASS", "1", 1);
    const int alone_status = fetest::Run_Program(alone, "uvaldy3d", "ABCDXXUV.000");
    unsetenv("UVALDY3D_CASES_PER_PASS");
    EXPECT_EQ(alone_status, 0);
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_EQ(file("ABCD.RTI").find("STAT 2"), 0u) << file("ABCD.RTI"); // the warning
    EXPECT_NE(file("ABCD.ERF").find("#NO-2125"), std::string::npos) << file("ABCD.ERF");
    const std::vector<std::string> names = fetest::listing(dir);
    EXPECT_EQ(fetest::listing(alone), names);
    EXPECT_GE(names.size(), 10u);
    for (const std::string& f : names)
        EXPECT_TRUE(file(f) == fetest::slurp(alone + "/" + f)) << f;
    ASSERT_EQ(std::system(("rm -rf '" + alone + "'").c_str()), 0);
    // The deflections: q against the closed form, twice the load twice the deflection, the
    // temperature gone again in case 4, the point load against its closed form.
    const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
    const int c = r.node_at(a / 2, a / 2);
    ASSERT_NE(c, 0);
    const double w1 = r.slot(c, 1, 3), w2 = r.slot(c, 2, 3), w4 = r.slot(c, 4, 3),
                 w5 = r.slot(c, 5, 3), w6 = r.slot(c, 6, 3);
    const double expect = 1000 * 0.00406235 * q * a * a * a * a / D();
    EXPECT_NEAR(w1, expect, 0.03 * std::fabs(expect));
    EXPECT_NEAR(w2, 2 * w1, 1e-6 * std::fabs(w1));
    EXPECT_EQ(w4, w1);
    const double point = 1000 * 0.01160 * P * a * a / D();
    EXPECT_NEAR(w5, point, 0.05 * std::fabs(point)); // about 3 % off on this mesh
    EXPECT_EQ(w6, 0.0f);
}

} // namespace

namespace {

// A wall strip L x b of nx x 1 four-node wall elements (E, nu, t, alpha), nodes 1..nx+1 along
// the bottom and nx+2..2nx+2 along the top; elements 1..nx from left to right.
struct Wall : Run {
    const double L = 4, b = 1, E = 3e7, nu = 0.2, t = 0.2, alpha = 1e-5;
    const int nx = 4;
    fetest::Model strip() const {
        fetest::Model m;
        m.ndof = 2;
        fetest::Rectangle_Mesh(m, 3, L, b, nx, 1, E, nu, t, alpha);
        return m;
    }
    int bottom(int i) const { return i + 1; }
    int top(int i) const { return nx + 2 + i; }
    fetest::Results solve(const fetest::Model& m, const char* rti = kNormal) {
        fetest::spit(dir + "/ABCDXXUV.000", m.text());
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        if (rti) {
            EXPECT_EQ(file("ABCD.RTI"), rti) << file("ABCD.ERF");
        }
        return fetest::Read_Results(dir + "/ABCDXX.ERG");
    }
    // Slot value k of the node at (x, y) in load case lc.
    static float at(const fetest::Results& r, double x, double y, int lc, int k) {
        const int e = r.node_at(x, y);
        EXPECT_NE(e, 0) << x << " " << y;
        return e ? r.slot(e, lc, k) : 0.0f;
    }
};

TEST_F(Wall, EdgeLoadStretchesTheStripByPLOverEA) {
    fetest::Model m = strip();
    m.supports = {{bottom(0), {-1, -1}}, {top(0), {-1, 0}}};
    // Right edge (4, 0) to (4, 1) of element 4, normal value -p: a pull p along +x. Case 2 puts
    // the upper end 0.01 beyond the corner (within the tolerance of 0.02): the segment is
    // longer by 1 %, and so is the resultant.
    const double p = 100;
    m.load(0, nx, 1, 3, {L, 0, L, b, 0, -p, 0, -p});
    m.load(0, nx, 2, 3, {L, 0, L, b + 0.01, 0, -p, 0, -p});
    m.sums = {{p * b, 0, 0}, {p * (b + 0.01), 0, 0}};
    const fetest::Results r = solve(m);
    const double u = 1000 * p * b * L / (E * b * t); // mm
    for (double y : {0.0, b}) {
        EXPECT_NEAR(at(r, L, y, 1, 2), u, 1e-4 * u);
        EXPECT_NEAR(at(r, L, y, 2, 2), 1.01 * u, 1e-4 * u);
        EXPECT_NEAR(at(r, L / 2, y, 1, 2), u / 2, 1e-4 * u);
    }
}

TEST_F(Wall, EdgeLoadPointOffEveryCornerIsReportedNotDropped) {
    fetest::Model m = strip();
    m.supports = {{bottom(0), {-1, -1}}, {top(0), {-1, 0}}};
    // The upper end lies 0.03 above the corner: no node takes its half of the load.
    m.load(0, nx, 1, 3, {L, 0, L, b + 0.03, 0, -100, 0, -100});
    m.sums = {{50, 0, 0}};
    solve(m, nullptr);
    EXPECT_EQ(file("ABCD.RTI").find("STAT 2"), 0u) << file("ABCD.RTI");
    const std::string erf = file("ABCD.ERF");
    const size_t at = erf.find("#NO-2127");
    ASSERT_NE(at, std::string::npos) << erf;
    // Point, element and load case, then the element's nodes.
    EXPECT_NE(erf.find("       4.000       0.000         4         1", at), std::string::npos)
        << erf;
}

TEST_F(Wall, RestrainedUniformTemperatureChange) {
    // Both ends held along x: sigma_x = -E alpha dT (plane stress, free to expand across), and
    // with every node held across as well -E alpha dT / (1 - nu).
    const double dT = 10;
    for (bool across : {false, true}) {
        SCOPED_TRACE(across);
        fetest::Model m = strip();
        for (int i = 0; i <= nx; ++i)
            for (int id : {bottom(i), top(i)}) {
                const bool end = i == 0 || i == nx;
                const bool y = across || id == bottom(0);
                if (end || y) m.supports.push_back({id, {end ? -1.0 : 0.0, y ? -1.0 : 0.0}});
            }
        m.load(1, -1, 1, 2, {dT});
        m.sums = {{0, 0, 0}};
        const fetest::Results r = solve(m);
        const double N = E * alpha * dT * t * b / (across ? 1 - nu : 1.0);
        const double left = at(r, 0, 0, 1, 0) + at(r, 0, b, 1, 0);
        const double right = at(r, L, 0, 1, 0) + at(r, L, b, 1, 0);
        EXPECT_NEAR(std::fabs(left), N, 1e-4 * N);
        EXPECT_NEAR(left + right, 0, 1e-4 * N);
        // The strip does not move along x anywhere.
        EXPECT_NEAR(at(r, L / 2, b, 1, 2), 0, 1e-6);
    }
}

TEST_F(Wall, ImposedDisplacementMovesADeterminateStripRigidly) {
    fetest::Model m = strip();
    m.supports = {{bottom(0), {-1, -1}}, {top(0), {-1, 0}}};
    // The upper left support moves by d along x: a rigid rotation theta = -d / b about the
    // lower left node, u = -theta y, v = theta x, with no reactions.
    const double d = 0.001;
    m.load(0, top(0), 1, 20, {d, 0});
    m.sums = {{0, 0, 0}};
    const fetest::Results r = solve(m);
    const double theta = -d / b;
    for (double x : {0.0, L / 2, L})
        for (double y : {0.0, b}) {
            EXPECT_NEAR(at(r, x, y, 1, 2), 1000 * -theta * y, 1e-4) << x << " " << y;
            EXPECT_NEAR(at(r, x, y, 1, 3), 1000 * theta * x, 1e-4) << x << " " << y;
            EXPECT_NEAR(at(r, x, y, 1, 0), 0, 1e-3);
            EXPECT_NEAR(at(r, x, y, 1, 1), 0, 1e-3);
        }
}

// Beams of a plate system along x: n elements of length h from x = 0, nodes 1..n+1.
struct Beam : Run {
    const double E = 2.1e8, G = 8e7, A = 0.01, J = 2e-4, I = 1e-4;
    fetest::Model line(int n, double h, int ndof = 3) const {
        fetest::Model m;
        m.ndof = ndof;
        for (int k = 0; k <= n; ++k)
            m.nodes.push_back({k + 1, k * h, 0, 0});
        for (int k = 0; k < n; ++k)
            m.elements.push_back({1, 2, {E, G, A, J, I, I, 1e-5, 0, 0, 0, 0}, {k + 1, k + 2}});
        return m;
    }
    fetest::Results solve(const fetest::Model& m) {
        fetest::spit(dir + "/ABCDXXUV.000", m.text());
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
        return fetest::Read_Results(dir + "/ABCDXX.ERG");
    }
};

TEST_F(Beam, CantileverUnderUniformLoad) {
    // Cantilever of length 4 in four elements, clamped at x = 0; the consistent end forces of
    // the cubic beam give the exact tip deflection q L^4 / (8 E I), in element axes (case 1)
    // and as self weight in global axes (case 2).
    const double q = -10, Lc = 4;
    fetest::Model m = line(4, 1.0);
    m.supports = {{1, {-1, -1, -1}}};
    m.load(1, -1, 1, 1, {0, 0, q, 0});
    m.load(1, -1, 2, 5, {0, 0, q, 0});
    m.sums = {{0, 0, q * Lc}, {0, 0, q * Lc}};
    const fetest::Results r = solve(m);
    const int tip = r.node_at(Lc, 0);
    ASSERT_NE(tip, 0);
    const double w = 1000 * q * Lc * Lc * Lc * Lc / (8 * E * I);
    for (int lc : {1, 2}) {
        EXPECT_NEAR(r.slot(tip, lc, 3), w, 1e-4 * std::fabs(w)) << lc;
        // The support force, reported with the sign of the load it carries.
        EXPECT_NEAR(r.slot(r.node_at(0, 0), lc, 0), q * Lc, 1e-3) << lc;
    }
}

TEST_F(Beam, LoadOfAKindBeamsDoNotTakeIsReportedNotDropped) {
    // A point load record (kind 4) on a beam group: beams take uniform, temperature and
    // self-weight loads only, so the load stays off the system and the run says so.
    fetest::Model m = line(2, 1.0);
    m.supports = {{1, {-1, -1, -1}}};
    m.load(1, 2, 1, 4, {0.5, 0, 0, 0, -10, 0, 0});
    m.sums = {{0, 0, -10}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_EQ(file("ABCD.RTI").find("STAT 2"), 0u) << file("ABCD.RTI");
    const std::string erf = file("ABCD.ERF");
    const size_t at = erf.find("#NO-2134");
    ASSERT_NE(at, std::string::npos) << erf;
    // Element 2 in load case 1, then its nodes 2 and 3.
    EXPECT_NE(erf.find("         2         1         2         3", at), std::string::npos) << erf;
}

TEST_F(Beam, SettlementOfTheMiddleSupportOfATwoSpanBeam) {
    // Two spans of 3 m in three elements each; the middle support settles by d: the middle
    // reaction is 6 E I d / L^3 and each end carries half of it the other way.
    const double Ls = 3, d = -0.01;
    fetest::Model m = line(6, 1.0);
    // The first support also holds the twist about the beam axis (the support record's second
    // value is the third freedom).
    m.supports = {{1, {-1, -1, 0}}, {4, {-1, 0, 0}}, {7, {-1, 0, 0}}};
    m.load(0, 4, 1, 20, {0, 0, d, 0, 0, 0});
    m.sums = {{0, 0, 0}};
    const fetest::Results r = solve(m);
    const double R = 6 * E * I * std::fabs(d) / (Ls * Ls * Ls);
    const double mid = r.slot(r.node_at(Ls, 0), 1, 0), end1 = r.slot(r.node_at(0, 0), 1, 0),
                 end2 = r.slot(r.node_at(2 * Ls, 0), 1, 0);
    EXPECT_NEAR(std::fabs(mid), R, 1e-4 * R);
    EXPECT_NEAR(end1, -mid / 2, 1e-4 * R);
    EXPECT_NEAR(end2, -mid / 2, 1e-4 * R);
    // The middle node sits on its settled support, in mm.
    EXPECT_NEAR(r.slot(r.node_at(Ls, 0), 1, 3), 1000 * d, 1e-3);
}

} // namespace

namespace {

TEST_F(Shell, PlateUnderPointAreaSelfWeightAndTemperatureLoads) {
    // The simply supported square of the plate tests as shells of six freedoms per node, held
    // in its plane at two corners. Case 1 central point load, 2 area load q in element axes,
    // 3 self weight gamma t = q in global axes, 4 temperature difference, 5 a uniform
    // temperature change that the plate may follow freely.
    const double a = 4, E = 3e7, nu = 0.2, t = 0.2, alpha = 1e-5;
    const int n = 16;
    fetest::Model m;
    m.ndof = 6;
    fetest::Rectangle_Mesh(m, 4, a, a, n, n, E, nu, t, alpha);
    for (const auto& nd : m.nodes) {
        const bool edge =
            nd.x == 0 || nd.y == 0 || std::fabs(nd.x - a) < 1e-9 || std::fabs(nd.y - a) < 1e-9;
        const double ux = nd.id == 1 ? -1 : 0, uy = nd.id == 1 || nd.id == n + 1 ? -1 : 0;
        if (edge) m.supports.push_back({nd.id, {ux, uy, -1, 0, 0, 0}});
    }
    const int centre_element = (n / 2 - 1) * n + n / 2;
    const double P = -10, gamma = -25, q = gamma * t, dT = 20;
    m.load(0, centre_element, 1, 4, {a / 2, a / 2, 0, 0, P, 0, 0, 0, 0});
    m.load(1, -1, 2, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    m.load(1, -1, 3, 5, {0, 0, gamma});
    m.load(1, -1, 4, 2, {0, dT});
    m.load(1, -1, 5, 2, {dT, 0});
    m.sums = {{0, 0, P}, {0, 0, q * a * a}, {0, 0, q * a * a}, {0, 0, 0}, {0, 0, 0}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
    const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
    const int c = r.node_at(a / 2, a / 2), far = r.node_at(a, a);
    ASSERT_NE(c, 0);
    ASSERT_NE(far, 0);
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double wP = 1000 * 0.01160 * P * a * a / D;
    EXPECT_NEAR(r.slot(c, 1, 8), wP, 0.02 * std::fabs(wP));
    const double wq = 1000 * 0.00406235 * q * a * a * a * a / D;
    EXPECT_NEAR(r.slot(c, 2, 8), wq, 0.03 * std::fabs(wq));
    EXPECT_NEAR(r.slot(c, 3, 8), r.slot(c, 2, 8), 1e-5 * std::fabs(wq));
    const double wT = 1000 * 0.07367 * (1 + nu) * alpha * dT * a * a / t;
    EXPECT_NEAR(std::fabs(r.slot(c, 4, 8)), wT, 0.03 * wT);
    // Free expansion from the held corner: u = v = alpha dT a at the far corner, no bending.
    const double u = 1000 * alpha * dT * a;
    EXPECT_NEAR(r.slot(far, 5, 6), u, 1e-3 * u);
    EXPECT_NEAR(r.slot(far, 5, 7), u, 1e-3 * u);
    EXPECT_NEAR(r.slot(c, 5, 8), 0, 1e-6);
}

} // namespace

namespace {

// A plate strip L x b clamped along x = 0 with a line load p along its free edge x = L, as
// plate (three freedoms) and as shell (six): with nu = 0 it bends as a cantilever beam,
// w = P L^3 / (3 E I) with P = p b and I = b t^3 / 12.
void Edge_Loaded_Strip(const fetest::Component_Folder& f, int ndof) {
    const double L = 2, b = 1, E = 3e7, t = 0.2, p = -10;
    const int nx = 8, ny = 2;
    fetest::Model m;
    m.ndof = ndof;
    fetest::Rectangle_Mesh(m, ndof == 3 ? 2 : 4, L, b, nx, ny, E, 0.0, t, 0.0);
    for (const auto& nd : m.nodes)
        if (nd.x == 0) m.supports.push_back({nd.id, {-1, -1, -1, -1, -1, -1}});
    for (int j = 0; j < ny; ++j) {
        const int e = j * nx + nx;
        const double y1 = j * b / ny, y2 = (j + 1) * b / ny;
        if (ndof == 3)
            m.load(0, e, 1, 3, {L, y1, L, y2, 0, 0, 0, 0, p, 0, 0, p, 0, 0});
        else
            m.load(0, e, 1, 3, {L, y1, L, y2, 0, 0, 0, 0, p, 0, 0, p, 0, 0, 0, 0, 0, 0});
    }
    m.sums = {{0, 0, p * b}};
    fetest::spit(f.dir + "/ABCDXXUV.000", m.text());
    EXPECT_EQ(f.run({"ABCDXXUV.000"}), 0);
    EXPECT_EQ(f.file("ABCD.RTI"), kNormal) << f.file("ABCD.ERF");
    const fetest::Results r = fetest::Read_Results(f.dir + "/ABCDXX.ERG");
    const double w = 1000 * p * b * L * L * L / (3 * E * b * t * t * t / 12);
    for (double y : {0.0, b / 2, b}) {
        const int e = r.node_at(L, y);
        ASSERT_NE(e, 0);
        EXPECT_NEAR(r.slot(e, 1, ndof + (ndof == 3 ? 0 : 2)), w, 0.01 * std::fabs(w)) << y;
    }
}

using EdgeLoad = fetest::Component_Folder;

TEST_F(EdgeLoad, PlateStripBendsAsACantilever) {
    Edge_Loaded_Strip(*this, 3);
}

TEST_F(EdgeLoad, ShellStripBendsAsACantilever) {
    Edge_Loaded_Strip(*this, 6);
}

} // namespace

namespace {

using HingedLoad = fetest::Component_Folder;

TEST_F(HingedLoad, AreaLoadOnTheHingedSideGoesThroughTheHingeFreedoms) {
    // The hinged plate strip of the hinge tests (4 m x 1 m, EI = 20000 kNm2 per m, clamped at
    // x = 0, held at x = 4, the hinge at x = 2 on the left position), now loaded with
    // 10 kN/m2 on the left position, whose elements carry the hinge freedoms. The unloaded
    // right span is a link between the hinge and the support and takes no shear: the left
    // part is a cantilever under q, w = q a^4 / (8 EI) at the hinge, and the right span turns
    // rigidly about the support.
    fetest::spit(dir + "/STRPXXQZ.EIN", fetest::slurp(fetest::data_dir() + "/STRPXXQZ.EIN"));
    std::string uv = fetest::Strip_Input_Loaded_Left();
    ASSERT_FALSE(uv.empty());
    fetest::spit(dir + "/STRPXXUV.EIN", uv);
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "STRPXXUV.EIN"), 0);
    std::remove((dir + "/STRP.ERF").c_str());
    EXPECT_EQ(run({"STRPXXUV.000"}), 0);
    EXPECT_NE(file("STRP.RTI").find("\nSTAT 1\n"), std::string::npos)
        << file("STRP.RTI") << file("STRP.ERF");
    const fetest::Results r = fetest::Read_Results(dir + "/STRPXX.ERG");
    const double EI = 3.0e7 * 0.2 * 0.2 * 0.2 / 12.0, q = 10.0, a = 2.0;
    const double w_h = 1000 * q * a * a * a * a / (8 * EI);
    for (double y : {0.0, 0.5, 1.0}) {
        const int e = r.node_at(a, y);
        ASSERT_NE(e, 0);
        EXPECT_NEAR(-r.slot(e, 1, 8), w_h, 0.01 * w_h) << y;
        const int m = r.node_at(3.0, y);
        ASSERT_NE(m, 0);
        EXPECT_NEAR(-r.slot(m, 1, 8), w_h / 2, 0.01 * w_h) << y;
    }
}

} // namespace

namespace {

TEST_F(Beam, TemperatureDifferenceCurlsAFreeCantilever) {
    // A difference g per unit depth gives the curvature alpha g with no load: tip deflection
    // alpha g L^2 / 2 and tip rotation alpha g L, whatever the stiffness; no support force.
    const double g = 50, alpha = 1e-5, Lc = 4;
    fetest::Model m = line(4, 1.0);
    m.supports = {{1, {-1, -1, -1}}};
    m.load(1, -1, 1, 2, {0, g});
    m.sums = {{0, 0, 0}};
    const fetest::Results r = solve(m);
    const int tip = r.node_at(Lc, 0);
    ASSERT_NE(tip, 0);
    const double w = 1000 * alpha * g * Lc * Lc / 2;
    EXPECT_NEAR(std::fabs(r.slot(tip, 1, 3)), w, 1e-4 * w);
    EXPECT_NEAR(std::fabs(r.slot(r.node_at(0, 0), 1, 0)), 0, 1e-3);
}

TEST_F(Beam, SpatialBeamUnderUniformLoadAndRestrainedTemperatureChange) {
    // Six freedoms per node. Case 1: cantilever under qz in element axes, q L^4 / (8 E I).
    // Case 2: the same beam held along x at both ends under a uniform change dT: the end
    // forces are E A alpha dT and the beam does not move.
    const double q = -10, Lc = 4, dT = 30, alpha = 1e-5;
    fetest::Model m = line(4, 1.0, 6);
    m.supports = {{1, {-1, -1, -1, -1, -1, -1}}, {5, {-1, 0, 0, 0, 0, 0}}};
    m.load(1, -1, 1, 1, {0, 0, q, 0});
    m.load(1, -1, 2, 2, {dT});
    m.sums = {{0, 0, q * Lc}, {0, 0, 0}};
    // Case 1 with the end at x = 4 held along x only does not change the bending.
    const fetest::Results r = solve(m);
    const int tip = r.node_at(Lc, 0), root = r.node_at(0, 0);
    ASSERT_NE(tip, 0);
    const double w = 1000 * q * Lc * Lc * Lc * Lc / (8 * E * I);
    EXPECT_NEAR(r.slot(tip, 1, 8), w, 1e-4 * std::fabs(w));
    const double N = E * A * alpha * dT;
    EXPECT_NEAR(std::fabs(r.slot(root, 2, 0)), N, 1e-4 * N);
    EXPECT_NEAR(r.slot(root, 2, 0) + r.slot(tip, 2, 0), 0, 1e-4 * N);
    EXPECT_NEAR(r.slot(r.node_at(2, 0), 2, 6), 0, 1e-6);
}

} // namespace

namespace {

TEST_F(Beam, UniformTorqueTwistsACantilever) {
    // Cantilever of length 4 under a uniform torque mt along its axis: tip twist
    // mt L^2 / (2 G J), exact with the linear torsion of the elements; plate beam (three
    // freedoms per node, the twist is the rotation about x) and spatial beam (six).
    const double mt = 3, Lc = 4;
    for (int ndof : {3, 6}) {
        SCOPED_TRACE(ndof);
        fetest::Model m = line(4, 1.0, ndof);
        m.supports = {{1, {-1, -1, -1, -1, -1, -1}}};
        m.load(1, -1, 1, 1, {0, 0, 0, mt});
        m.sums = {{0, 0, 0}};
        const fetest::Results r = solve(m);
        const int tip = r.node_at(Lc, 0);
        ASSERT_NE(tip, 0);
        const double twist = 1000 * mt * Lc * Lc / (2 * G * J);
        // Rotation about x: plate freedoms (w, th_x, th_y) are written as (w, rx, ry).
        const float rx = r.slot(tip, 1, ndof == 3 ? 4 : 9);
        EXPECT_NEAR(std::fabs(rx), twist, 1e-4 * twist);
        std::remove((dir + "/ABCD.RTI").c_str());
    }
}

} // namespace

namespace {

// The wall strip's material as a cantilever L x b held along x = 0, meshed by nx x ny cells of
// one 4- or 8-node element or two 6-node triangles (the quadratic ones with each mid-side node
// after its first corner); node (i, j) of the grid of half steps has the number
// j (2 nx + 1) + i + 1 (8-node meshes have no nodes at the cell centres).
struct Cantilever_Wall : Wall {
    fetest::Model mesh(int nodes, int nx, int ny) const {
        fetest::Model m;
        m.ndof = 2;
        m.thickness = t;
        const int gx = 2 * nx + 1;
        auto id = [&](int i, int j) { return j * gx + i + 1; };
        const int step = nodes == 4 ? 2 : 1;
        for (int j = 0; j <= 2 * ny; j += step)
            for (int i = 0; i <= 2 * nx; i += step) {
                if (nodes == 8 && i % 2 == 1 && j % 2 == 1) continue;
                m.nodes.push_back({id(i, j), L * i / (2 * nx), b * j / (2 * ny), 0.0});
                if (i == 0) m.supports.push_back({id(i, j), {-1, -1}});
            }
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const int x = 2 * i, y = 2 * j;
                std::vector<int> n;
                if (nodes == 6) {
                    // two triangles per cell, split along its rising diagonal
                    m.elements.push_back({3,
                                          6,
                                          {E, nu, t, 0, 0, 0, 0, 0, 0, 0, 0},
                                          {id(x, y), id(x + 1, y), id(x + 2, y), id(x + 2, y + 1),
                                           id(x + 2, y + 2), id(x + 1, y + 1)}});
                    n = {id(x, y),         id(x + 1, y + 1), id(x + 2, y + 2),
                         id(x + 1, y + 2), id(x, y + 2),     id(x, y + 1)};
                } else if (nodes == 8) {
                    n = {id(x, y),         id(x + 1, y),     id(x + 2, y), id(x + 2, y + 1),
                         id(x + 2, y + 2), id(x + 1, y + 2), id(x, y + 2), id(x, y + 1)};
                } else
                    n = {id(x, y), id(x + 2, y), id(x + 2, y + 2), id(x, y + 2)};
                m.elements.push_back({3, nodes, {E, nu, t, 0, 0, 0, 0, 0, 0, 0, 0}, n});
            }
        return m;
    }
    // Force sums (Rx, Ry) of the reactions along x = 0 and their moment about (0, b / 2).
    std::array<double, 3> reactions(const fetest::Model& m, const fetest::Results& r,
                                    int lc) const {
        std::array<double, 3> s{};
        for (const auto& n : m.nodes) {
            if (n.x != 0) continue;
            const int e = r.node_at(n.x, n.y);
            const double rx = r.slot(e, lc, 0), ry = r.slot(e, lc, 1);
            s[0] += rx, s[1] += ry, s[2] += -rx * (n.y - b / 2);
        }
        return s;
    }
};

TEST_F(Cantilever_Wall, PointLoadsOnQuadraticElementsKeepTheirForceAndMoment) {
    // A vertical load P at a corner, at a mid-side node and inside an element of 6- and 8-node
    // walls: the reactions of the clamped edge balance P and its moment P x about the edge,
    // whatever nodes the load goes to.
    const double P = 10;
    struct Case {
        double x, y;
    };
    const Case cases[] = {{L, 0}, {L, b / 2}, {L - 0.3, 0.35}, {1.25, 0.8}, {0.6, 0.3}};
    const int nc = 5;
    for (int nodes : {6, 8}) {
        fetest::Model m = mesh(nodes, 4, 2);
        for (int k = 0; k < nc; ++k) {
            // the element that holds the point (cells of 1 x 0.5 numbered row by row; two
            // triangles per cell, the lower right one first)
            const double x = cases[k].x, y = cases[k].y;
            const int i = std::min(3, int(x)), j = std::min(1, int(y / 0.5));
            const bool upper = (y - 0.5 * j) / 0.5 > x - i;
            const int e = nodes == 8 ? j * 4 + i + 1 : 2 * (j * 4 + i) + (upper ? 2 : 1);
            m.load(0, e, k + 1, 4, {x, y, 0, -P});
            m.sums.push_back({0, -P, 0});
        }
        const fetest::Results r = solve(m);
        for (int k = 0; k < nc; ++k) {
            const auto s = reactions(m, r, k + 1);
            EXPECT_NEAR(s[0], 0, 1e-3 * P) << nodes << " " << k;
            EXPECT_NEAR(s[1], P, 1e-3 * P) << nodes << " " << k;
            // the moment of the reactions about (0, b/2) balances the load's moment -P x
            EXPECT_NEAR(s[2], P * cases[k].x, 1e-3 * P * L) << nodes << " " << k;
        }
    }
}

TEST_F(Cantilever_Wall, TipAndVaryingAreaLoadOnSixAndEightNodeWallsAgreeWithFourNodeWalls) {
    // Case 1: tip load P at the mid-height of the free end; case 2: an area load rising
    // linearly from 0 at the clamp to q at the free end, given by its corner values.
    const double P = 10, q = 20;
    auto loaded = [&](int nodes, int nx, int ny) {
        fetest::Model m = mesh(nodes, nx, ny);
        const int top = ny / 2; // the element row whose lower edge is at mid-height
        const int cell = top * nx + nx - 1;
        m.load(0, nodes == 6 ? 2 * cell + 1 : cell + 1, 1, 4, {L, b / 2, 0, -P});
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const double x0 = L * i / nx, x1 = L * (i + 1) / nx;
                const double q0 = -q * x0 / L, q1 = -q * x1 / L;
                const int c = j * nx + i;
                if (nodes == 6) {
                    m.load(0, 2 * c + 1, 2, 1, {0, q0, 0, q1, 0, q1, 0, 0});
                    m.load(0, 2 * c + 2, 2, 1, {0, q0, 0, q1, 0, q0, 0, 0});
                } else {
                    m.load(0, c + 1, 2, 1, {0, q0, 0, q1, 0, q1, 0, q0});
                }
            }
        m.sums = {{0, -P, 0}, {0, -q * b * L / 2, 0}};
        return m;
    };
    const fetest::Model m4 = loaded(4, 32, 8);
    const fetest::Results r4 = solve(m4);
    const double I = t * b * b * b / 12, G = E / (2 * (1 + nu));
    const double tip[2] = {P * L * L * L / (3 * E * I) + P * L / (5.0 / 6 * G * b * t),
                           11 * q * b * L * L * L * L / (120 * E * I)};
    for (int nodes : {6, 8}) {
        const fetest::Model m = loaded(nodes, 8, 2);
        const fetest::Results r = solve(m);
        // The whole load and its moment q b L^2 / 3 reach the clamp.
        const auto s = reactions(m, r, 2);
        EXPECT_NEAR(s[1], q * b * L / 2, 1e-3 * q * b * L) << nodes;
        EXPECT_NEAR(s[2], q * b * L * L / 3, 1e-3 * q * b * L * L) << nodes;
        for (int lc = 1; lc <= 2; ++lc) {
            const double w = -r.slot(r.node_at(L, b / 2), lc, 3) / 1000,
                         w4 = -r4.slot(r4.node_at(L, b / 2), lc, 3) / 1000;
            EXPECT_NEAR(w, w4, 0.03 * w4) << nodes << " " << lc;
            EXPECT_NEAR(w, tip[lc - 1], 0.05 * tip[lc - 1]) << nodes << " " << lc;
        }
    }
}

} // namespace
