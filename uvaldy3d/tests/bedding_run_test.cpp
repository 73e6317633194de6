// Plates and shells on elastic bedding (Winkler foundation) through the calculation: the
// bedding modulus of the element records and the horizontal moduli of the element data file,
// against closed-form solutions of bedded slabs, plates and beams.
#include "system_data.h"

#include <clcfile.h>
#include <workfile.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>
#include <string>

namespace {

const char* kNormal =
    "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Berechnung durchgef\x81hrt\n";

struct Bedding : fetest::Component_Folder {
    // Runs the model; checked = every load case passes the equilibrium check; consistent =
    // the node means from the consistent averaging matrix (node-level switch of the general
    // data), else from the lumped one.
    fetest::Results solve(const fetest::Model& m, bool checked = true, bool consistent = false) {
        std::string text = m.text();
        if (consistent) {
            const std::string head = "ALLGemeine Angaben\n Testsystem\n";
            const size_t at = text.find(head) + head.size();
            std::istringstream in(text.substr(at, text.find('\n', at) - at));
            std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
            words.at(6) = "1";
            std::string line;
            for (const std::string& w : words)
                line += " " + w;
            text.replace(at, text.find('\n', at) - at, line);
        }
        fetest::spit(dir + "/ABCDXXUV.000", text);
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        if (checked) {
            EXPECT_EQ(file("ABCD.RTI"), kNormal) << file("ABCD.ERF");
            EXPECT_EQ(file("ABCD.ERF").find("2129"), std::string::npos) << file("ABCD.ERF");
        }
        return fetest::Read_Results(dir + "/ABCDXX.ERG");
    }
    // The reaction totals (X, Y, Z, with the signs of the loads) that the failed equilibrium
    // check of load case lc reports; false when there is no such message.
    bool reported_totals(int lc, double* xyz) const {
        const std::string erf = file("ABCD.ERF");
        for (size_t at = erf.find("#NO-2129"); at != std::string::npos;
             at = erf.find("#NO-2129", at + 1)) {
            int no = 0, lk = 0;
            double v[6];
            if (std::sscanf(erf.c_str() + at, "#NO%d%d%lf%lf%lf%lf%lf%lf", &no, &lk, v, v + 1,
                            v + 2, v + 3, v + 4, v + 5) == 8 &&
                lk == lc) {
                xyz[0] = v[1], xyz[1] = v[3], xyz[2] = v[5];
                return true;
            }
        }
        return false;
    }
};

void Set_Bedding(fetest::Model& m, double k) {
    for (auto& e : m.elements)
        e.R[4] = k;
}

TEST_F(Bedding, FreeSlabSinksByLoadOverModulus) {
    // A slab without supports on uniform bedding k under a uniform load q: a rigid settlement
    // w = q / k, no moments, the bedding carries the whole load, and the bedding pressure of
    // the node means is k w = q.
    const double a = 4, b = 3, k = 10000, q = -10;
    for (int ndof : {3, 6}) {
        SCOPED_TRACE(ndof);
        fetest::Model m;
        m.ndof = ndof;
        fetest::Rectangle_Mesh(m, ndof == 3 ? 2 : 4, a, b, 4, 3, 3e7, 0.2, 0.2, 0);
        Set_Bedding(m, k);
        m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
        // Case 2 repeats the load under a load sum of 0: the failed check reports the totals
        // of the support and bedding forces.
        m.load(1, -1, 2, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
        m.sums = {{0, 0, q * a * b}, {0, 0, 0}};
        if (ndof == 6) {
            // Held in its plane by the friction of the bedding.
            fetest::Write_Friction_File(int(m.elements.size()), 500, 500, 0);
        }
        const fetest::Results r = solve(m, false);
        EXPECT_EQ(file("ABCD.RTI").find("STAT 2"), 0u) << file("ABCD.RTI");
        double totals[3] = {};
        EXPECT_FALSE(reported_totals(1, totals)) << file("ABCD.ERF");
        ASSERT_TRUE(reported_totals(2, totals)) << file("ABCD.ERF");
        EXPECT_NEAR(totals[0], 0, 1e-3);
        EXPECT_NEAR(totals[1], 0, 1e-3);
        EXPECT_NEAR(totals[2], q * a * b, 1e-3 * std::fabs(q * a * b));
        const int w = ndof == 3 ? 3 : 8, pressure = ndof == 3 ? 11 : 20;
        const int mx = ndof == 3 ? 6 : 15;
        for (const auto& nd : m.nodes) {
            const int e = r.node_at(nd.x, nd.y);
            ASSERT_NE(e, 0);
            EXPECT_NEAR(r.slot(e, 1, w), 1000 * q / k, 1e-4) << nd.id;
            for (int c = 0; c < ndof; ++c)
                EXPECT_NEAR(r.slot(e, 1, c), 0, 1e-4) << nd.id << " " << c;
            for (int c = mx; c < mx + 3; ++c)
                EXPECT_NEAR(r.slot(e, 1, c), 0, 1e-3) << nd.id << " " << c;
            EXPECT_NEAR(r.slot(e, 1, pressure), q, 1e-4) << nd.id;
        }
    }
}

TEST_F(Bedding, PointLoadOnALargePlateMatchesTheInfinitePlate) {
    // Westergaard's interior load on a plate on Winkler foundation: w_max = P / (8 sqrt(k D)).
    // The plate reaches about five radii of relative stiffness l = (D / k)^(1/4) = 0.8 m from
    // the load each way, where the deflection of the infinite plate has died out; elements of
    // l / 4. The bedding pressure under the load is k w, with either averaging.
    const double a = 8, E = 3e7, nu = 0.2, t = 0.2, k = 50000, P = -100;
    const int n = 40;
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double w = 1000 * P / (8 * std::sqrt(k * D));
    ASSERT_GT(a / 2, 4.9 * std::pow(D / k, 0.25));
    for (bool consistent : {false, true}) {
        SCOPED_TRACE(consistent);
        fetest::Model m;
        m.ndof = 3;
        fetest::Rectangle_Mesh(m, 2, a, a, n, n, E, nu, t, 0);
        Set_Bedding(m, k);
        // The element of row and column n/2 - 1 has the centre as its third corner.
        m.load(0, (n / 2 - 1) * n + n / 2, 1, 4, {a / 2, a / 2, 0, 0, P, 0, 0});
        m.sums = {{0, 0, P}};
        const fetest::Results r = solve(m, true, consistent);
        const int c = r.node_at(a / 2, a / 2);
        ASSERT_NE(c, 0);
        EXPECT_NEAR(r.slot(c, 1, 3), w, 0.02 * std::fabs(w));
        EXPECT_NEAR(r.slot(c, 1, 11), k * r.slot(c, 1, 3) / 1000, 1e-3 * std::fabs(k * w / 1000));
        // The free edge stays almost where the bedding alone would leave it.
        EXPECT_LT(std::fabs(r.slot(r.node_at(0, a / 2), 1, 3)), 0.1 * std::fabs(w));
    }
}

TEST_F(Bedding, LongStripUnderAPointLoadBendsAsTheBeamOnElasticFoundation) {
    // Hetenyi's infinite beam on elastic foundation: w = P lambda / (2 k b) under the load,
    // lambda = (k b / (4 E I))^(1/4), with I = b t^3 / 12 (nu = 0: the strip bends as a beam).
    // The strip reaches lambda x = 6 each way; the load is spread over the width as a line.
    const double L = 24, b = 1, E = 3e7, t = 0.3, k = 20000, P = -100;
    const int nx = 96, ny = 2;
    const double I = b * t * t * t / 12, lambda = std::pow(k * b / (4 * E * I), 0.25);
    const double w = 1000 * P * lambda / (2 * k * b);
    for (int ndof : {3, 6}) {
        SCOPED_TRACE(ndof);
        fetest::Model m;
        m.ndof = ndof;
        fetest::Rectangle_Mesh(m, ndof == 3 ? 2 : 4, L, b, nx, ny, E, 0.0, t, 0);
        Set_Bedding(m, k);
        // Elements nx/2 of both rows have the middle section as their right edge.
        const int left = nx / 2;
        if (ndof == 3) {
            m.load(0, left, 1, 4, {L / 2, 0, 0, 0, P / 4, 0, 0});
            m.load(0, left, 1, 4, {L / 2, b / 2, 0, 0, P / 4, 0, 0});
            m.load(0, nx + left, 1, 4, {L / 2, b / 2, 0, 0, P / 4, 0, 0});
            m.load(0, nx + left, 1, 4, {L / 2, b, 0, 0, P / 4, 0, 0});
        } else {
            m.load(0, left, 1, 4, {L / 2, 0, 0, 0, P / 4, 0, 0, 0, 0});
            m.load(0, left, 1, 4, {L / 2, b / 2, 0, 0, P / 4, 0, 0, 0, 0});
            m.load(0, nx + left, 1, 4, {L / 2, b / 2, 0, 0, P / 4, 0, 0, 0, 0});
            m.load(0, nx + left, 1, 4, {L / 2, b, 0, 0, P / 4, 0, 0, 0, 0});
            // Held in its plane at one end (no in-plane load, no reaction).
            m.supports = {{1, {-1, -1, 0, 0, 0, 0}}, {nx + 1, {0, -1, 0, 0, 0, 0}}};
        }
        m.sums = {{0, 0, P}};
        const fetest::Results r = solve(m);
        const int wk = ndof == 3 ? 3 : 8, pk = ndof == 3 ? 11 : 20;
        for (double y : {0.0, b / 2, b}) {
            const int c = r.node_at(L / 2, y);
            ASSERT_NE(c, 0);
            EXPECT_NEAR(r.slot(c, 1, wk), w, 0.01 * std::fabs(w)) << y;
            EXPECT_NEAR(r.slot(c, 1, pk), k * r.slot(c, 1, wk) / 1000,
                        1e-3 * std::fabs(k * w / 1000));
        }
        // Near lambda x = pi the strip lifts: w exp(-lambda x) (cos lambda x + sin lambda x).
        const double x1 = L / 2 + M_PI / lambda;
        const int far = r.node_at(std::round(x1 / (L / nx)) * (L / nx), 0);
        ASSERT_NE(far, 0);
        const double xf = std::round(x1 / (L / nx)) * (L / nx) - L / 2;
        const double wf =
            w * std::exp(-lambda * xf) * (std::cos(lambda * xf) + std::sin(lambda * xf));
        EXPECT_NEAR(r.slot(far, 1, wk), wf, 0.01 * std::fabs(w)) << xf;
    }
}

TEST_F(Bedding, ShellSlidesOnTheFrictionModuliOfItsElementData) {
    // A shell slab on bedding with the horizontal moduli kxx, kyy and the coupling kxy of the
    // element data file, pulled along x by H at its edge x = a: it slides as a rigid body by
    // the solution of A [kxx kxy; kxy kyy] (u, v) = (H, 0), and the bedding carries H.
    const double a = 4, b = 3, kz = 10000, kxx = 500, kyy = 800, kxy = 200, H = 60;
    const int nx = 4, ny = 3;
    fetest::Model m;
    m.ndof = 6;
    fetest::Rectangle_Mesh(m, 4, a, b, nx, ny, 3e7, 0.2, 0.2, 0);
    Set_Bedding(m, kz);
    fetest::Write_Friction_File(int(m.elements.size()), kxx, kyy, kxy);
    for (int j = 0; j <= ny; ++j) {
        const double share = (j == 0 || j == ny ? 0.5 : 1.0) * H / ny;
        m.load(0, j * (nx + 1) + nx + 1, 1, 10, {share, 0, 0, 0, 0, 0});
        m.load(0, j * (nx + 1) + nx + 1, 2, 10, {share, 0, 0, 0, 0, 0});
    }
    m.sums = {{H, 0, 0}, {0, 0, 0}};
    const fetest::Results r = solve(m, false);
    double totals[3] = {};
    EXPECT_FALSE(reported_totals(1, totals)) << file("ABCD.ERF");
    ASSERT_TRUE(reported_totals(2, totals)) << file("ABCD.ERF");
    EXPECT_NEAR(totals[0], H, 1e-3 * H);
    EXPECT_NEAR(totals[1], 0, 1e-3 * H);
    EXPECT_NEAR(totals[2], 0, 1e-3 * H);
    const double det = kxx * kyy - kxy * kxy, p = H / (a * b);
    const double u = 1000 * kyy * p / det, v = -1000 * kxy * p / det;
    for (const auto& nd : m.nodes) {
        const int e = r.node_at(nd.x, nd.y);
        ASSERT_NE(e, 0);
        EXPECT_NEAR(r.slot(e, 1, 6), u, 0.005 * u) << nd.id;
        EXPECT_NEAR(r.slot(e, 1, 7), v, 0.005 * u) << nd.id;
        EXPECT_NEAR(r.slot(e, 1, 8), 0, 1e-4 * u) << nd.id;
    }
}

// The example square (4 m x 4 m, t = 0.2 m, supported along its edges, q = 5 kN/m2) on
// bedding of k = 20000 kN/m3, run through the mesh generator and the calculation, against the
// centre deflection of the simply supported plate on Winkler foundation (Navier),
// w = sum over odd m, n of 16 q / (pi^2 m n) (-1)^((m + n)/2 - 1) / (D pi^4 (m^2 + n^2)^2
// / a^4 + k); the supports and the bedding share the load; the pressure there is k w.
struct Bedded_Square : Bedding {
    static constexpr double k = 20000;
    // The example's calculation input with the change applied (text, replacement).
    void write_input(const std::string& from, const std::string& to) {
        const std::string ex = fetest::data_dir() + "/../../../examples/square/";
        for (const char* f : {"QUADXXUV.EIN", "QUADXXQZ.EIN"})
            fetest::spit(dir + "/" + f, fetest::slurp(ex + f));
        std::string in = file("QUADXXUV.EIN");
        const size_t at = in.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        in.replace(at, from.size(), to);
        fetest::spit(dir + "/QUADXXUV.EIN", in);
    }
    void run_and_check();
};

void Bedded_Square::run_and_check() {
    const double E = 3.0e7, nu = 0.2, t = 0.2, a = 4.0, q = 5.0;
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "QUADXXUV.EIN"), 0) << file("QUAD.ERF");
    EXPECT_EQ(run({"QUADXXUV.000"}), 0);
    EXPECT_EQ(file("QUAD.RTI"), kNormal) << file("QUAD.ERF");
    EXPECT_EQ(file("QUAD.ERF").find("2129"), std::string::npos) << file("QUAD.ERF");
    const double D = E * t * t * t / (12.0 * (1.0 - nu * nu));
    double w = 0, free = 0;
    for (int m = 1; m < 200; m += 2)
        for (int n = 1; n < 200; n += 2) {
            const double s = ((m + n) / 2 - 1) % 2 == 0 ? 1 : -1;
            const double bend = D * std::pow(M_PI, 4) * std::pow(m * m + n * n, 2) / std::pow(a, 4);
            w += 16 * q / (M_PI * M_PI * m * n) * s / (bend + k);
            free += 16 * q / (M_PI * M_PI * m * n) * s / bend;
        }
    ASSERT_LT(w, 0.7 * free); // the bedding carries a good part of the load
    const fetest::Results r = fetest::Read_Results(dir + "/QUADXX.ERG");
    const int c = r.node_at(a / 2, a / 2);
    ASSERT_NE(c, 0);
    // the load and the deflection in +Z, the bedding pressed by it
    EXPECT_NEAR(r.slot(c, 1, 8), 1000 * w, 0.03 * 1000 * w);
    EXPECT_NEAR(r.slot(c, 1, 20), k * r.slot(c, 1, 8) / 1000, 1e-3 * k * w);
}

TEST_F(Bedded_Square, ModulusOfTheMaterialMatchesNavier) {
    write_input("0.200000 30000000.000000 0.200000 0.000010 0.000000",
                "0.200000 30000000.000000 0.200000 0.000010 20000.0");
    run_and_check();
}

TEST_F(Bedded_Square, SubgradeModulusMethodMatchesNavier) {
    // The subgrade-modulus method (calculation mode 4) with the bedding of the material, a
    // whole-area "$STX" record and the load collective: the mesh generator writes the mode code
    // 1020 and the "$STE" record, and the calculation takes it as the iterative calculation
    // kind it is (the bedding only pressed, so its one linear solution), not as a request of
    // cracked-state results.
    write_input("0.200000 30000000.000000 0.200000 0.000010 0.000000",
                "0.200000 30000000.000000 0.200000 0.000010 20000.0");
    std::string in = file("QUADXXUV.EIN");
    const std::string mode = "ALLGEM\n\n1 1 1 1 0.500";
    ASSERT_NE(in.find(mode), std::string::npos);
    in.replace(in.find(mode), mode.size(), "ALLGEM\n\n1 4 1 1 0.500");
    const std::string zst2 = "$ZST2\n0\n";
    const size_t at = in.find(zst2);
    ASSERT_NE(at, std::string::npos);
    in.insert(at + zst2.size(), "\n$STX\n1\n20000.0\n"
                                "\n#NACHWEISE\n1 0 0 1 0 'Nachweis' 0\n0\n0 0 0 0 0\n"
                                "1 0 1 'Kollektiv'\n1 1.0 1.0\n0 0 0 0 0 'Ende' 0\n");
    fetest::spit(dir + "/QUADXXUV.EIN", in);
    run_and_check();
    const std::string sys = file("QUADXXUV.000");
    EXPECT_NE(sys.find("ALLGemeine Angaben\n"), std::string::npos);
    EXPECT_NE(sys.find("\n   1020      1"), std::string::npos);
    EXPECT_NE(sys.find("$STE\n    1 -0.10000E+11 -0.10000E+11  0.10000E+11  0.10000E+11  "
                       "0.20000E+05\n"),
              std::string::npos);
    // the layers of the load collective keep the ordinary names; its check-type results go to
    // the collective result files, where the design module of a collective run reads them
    EXPECT_TRUE(has("QUADL001.tlx"));
    EXPECT_FALSE(has("QUADK001.tlx"));
    EXPECT_GT(fetest::slurp(dir + "/QUADlkr1.xtr").size(), 24u);
    EXPECT_EQ(fetest::slurp(dir + "/QUADlfr1.xtr").size(), 24u);
}

} // namespace
