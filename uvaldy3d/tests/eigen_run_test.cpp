// Eigenfrequencies as a user runs them: the example square plate made a dynamics run with a
// mass of 0.5 t/m2, meshed by the generator and calculated; the frequencies in the table file
// and the viewer layer against the plate's closed form, the result sets and the titles.
#include "fe_test_util.h"
#include "system_data.h"
#include "value_table.h"

#include "febady.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

struct SquareEigen : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        const std::string ex = fetest::data_dir() + "/../../../examples/square/";
        fetest::spit(dir + "/QUADXXQZ.EIN", fetest::slurp(ex + "QUADXXQZ.EIN"));
        std::string in = fetest::slurp(ex + "QUADXXUV.EIN");
        in.replace(in.find("ALLGEM\n"), 7, "ALLGEM DYNA\n");
        // One eigenvalue to converge, two forms; 0.5 t/m2 on every position.
        in.replace(in.find("\n3DPLOT"), 7,
                   "\nFREQ\n    1    2\n\nMASSEN\n  998    2       0.5    0\n   -1\n   -1\n\n3DPLOT");
        fetest::spit(dir + "/QUADXXUV.EIN", in);
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "QUADXXUV.EIN"), 0);
        ASSERT_TRUE(has("QUADXXUV.000"));
    }
    // Frequency of the table line " n.te Eigenfrequenz   f Hz".
    double table_hz(int n) {
        const std::string t = file("QUADdy3d.tmp");
        const std::string key = (n < 10 ? " " : "") + std::to_string(n) + ".te Eigenfrequenz ";
        size_t at = t.find(key);
        if (at == std::string::npos) return -1;
        return std::stod(t.substr(at + key.size(), 10));
    }
};

TEST_F(SquareEigen, FrequenciesMatchThePlateClosedForm) {
    EXPECT_EQ(run({"QUADXXUV.000"}), 0);
    EXPECT_NE(file("QUAD.RTI").find("STAT 1"), std::string::npos) << file("QUAD.ERF");
    // f_mn = pi/2 ((m/a)^2 + (n/b)^2) sqrt(D / mu).
    const double E = 3.0e7, nu = 0.2, t = 0.2, a = 4.0, mu = 0.5;
    const double D = E * t * t * t / (12.0 * (1.0 - nu * nu));
    const double f11 = std::numbers::pi / 2 * (2.0 / (a * a)) * std::sqrt(D / mu);
    const double f12 = std::numbers::pi / 2 * (5.0 / (a * a)) * std::sqrt(D / mu);
    EXPECT_NEAR(f11, 40.08, 0.01);
    EXPECT_NEAR(table_hz(1), f11, 0.02 * f11);
    EXPECT_NEAR(table_hz(2), f12, 0.02 * f12);
    // p = 1 gives two result sets; the layers of the forms to be output (one) only.
    EXPECT_TRUE(has("QUADE001.tlx"));
    EXPECT_FALSE(has("QUADE002.tlx"));
    EXPECT_FALSE(has("QUADL001.tlx"));
    const std::string layer = file("QUADE001.tlx");
    const double hz = table_hz(1);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f Hz", hz);
    EXPECT_NE(layer.find(text), std::string::npos) << layer.substr(0, 200);
    // q = 2: words 20 + 3q + d hold the frequencies, 20 + 4q + d the generalised masses 1/lambda.
    const std::vector<float> tab = fetest::Load_Case_Values(dir, "QUAD");
    for (int d = 1; d <= 2; ++d) {
        const double f = tab[20 + 6 + d - 1], w = 2 * std::numbers::pi * f;
        EXPECT_NEAR(f, table_hz(d), 0.006) << d;
        EXPECT_NEAR(tab[20 + 8 + d - 1], 1.0 / (w * w), 1e-4 / (w * w)) << d;
    }
    // Two result sets, numbered 1 and 2: the centre deflects in the first form, the second
    // form (one node line through the centre) leaves it at rest.
    const fetest::Results r = fetest::Read_Results(dir + "/QUADXX.ERG");
    const int c = r.node_at(2.0, 2.0);
    ASSERT_NE(c, 0);
    EXPECT_GT(std::fabs(r.slot(c, 1, 8)), 1e-3); // u_z after six reactions
    EXPECT_LT(std::fabs(r.slot(c, 2, 8)), 1e-3 * std::fabs(r.slot(c, 1, 8)));
}

// Hand-written system data made a dynamics run (first eigenvalue to converge, two forms):
// beams of a plate system along x, simply supported at both ends, and a wall strip. The
// frequencies are read from the table file.
struct HandModelEigen : fetest::Component_Folder {
    const double E = 2.1e8, G = 8e7, A = 0.01, J = 2e-4, I = 1e-4;
    fetest::Model line(int n, double L) const {
        fetest::Model m;
        for (int k = 0; k <= n; ++k)
            m.nodes.push_back({k + 1, k * L / n, 0, 0});
        for (int k = 0; k < n; ++k)
            m.elements.push_back({1, 2, {E, G, A, J, I, I, 0, 0, 0, 0, 0}, {k + 1, k + 2}});
        m.supports = {{1, {-1, -1, 0}}, {n + 1, {-1, 0, 0}}}; // torsion held at one end
        return m;
    }
    // The system data of a dynamics run: p eigenvalues to converge, q iteration vectors.
    std::string dynamic(const fetest::Model& m, int p = 1, int q = 2) const {
        std::string text = m.text();
        const std::string allg = " 0 0 0 0 0 0 " + std::to_string(m.nodes.size());
        const size_t at = text.find(allg);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.replace(at, allg.size(),
                         " 0 0 0 1 " + std::to_string(p) + " " + std::to_string(q) + " " +
                             std::to_string(m.nodes.size()));
        return text;
    }
    double table_hz(int n) {
        const std::string t = file("ABCDdy3d.tmp");
        const std::string key = " " + std::to_string(n) + ".te Eigenfrequenz ";
        const size_t at = t.find(key);
        return at == std::string::npos ? -1 : std::stod(t.substr(at + key.size(), 10));
    }
};

TEST_F(HandModelEigen, SimplySupportedBeamMatchesClosedForm) {
    // f_n = n^2 pi / (2 L^2) sqrt(E I / mu) with mu = 0.25 t/m given as mass per length.
    const double L = 8.0, mu = 0.25;
    fetest::Model m = line(16, L);
    m.load(1, -1, 0, 1, {mu, mu, mu});
    fetest::spit(dir + "/ABCDXXUV.000", dynamic(m));
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    const double f1 = std::numbers::pi / (2 * L * L) * std::sqrt(E * I / mu);
    EXPECT_NEAR(table_hz(1), f1, 0.01 * f1);
    EXPECT_NEAR(table_hz(2), 4 * f1, 0.02 * 4 * f1);
}

TEST_F(HandModelEigen, SubspaceThatCannotSeparateTwoCloseFrequenciesWarns) {
    // Two simply supported beams side by side, unconnected, the second 1 % stiffer: their first
    // frequencies lie 0.5 % apart. One iteration vector takes both and converges at the ratio
    // 1 / 1.01 of their eigenvalues per iteration: after MAXITR = 10 iterations the first
    // eigenvalue still moves, and the run warns -507 with MAXITR, the last relative change and
    // EIGTOL, its frequency that of the softer beam within the distance of the two. Two vectors
    // hold both forms, and the same system converges without it. (Both runs warn -2115 of the
    // two unconnected parts and end with STAT 2.)
    const double L = 8.0, mu = 0.25;
    fetest::Model m = line(16, L), stiffer = line(16, L);
    const int after = int(m.nodes.size()); // the second beam's nodes follow the first's
    for (auto& n : stiffer.nodes) n.id += after, n.y = 1.0;
    for (auto& e : stiffer.elements) {
        e.R[0] *= 1.01;
        for (int& n : e.nodes) n += after;
    }
    for (auto& sp : stiffer.supports) sp.id += after;
    m.nodes.insert(m.nodes.end(), stiffer.nodes.begin(), stiffer.nodes.end());
    m.elements.insert(m.elements.end(), stiffer.elements.begin(), stiffer.elements.end());
    m.supports.insert(m.supports.end(), stiffer.supports.begin(), stiffer.supports.end());
    m.load(1, -1, 0, 1, {mu, mu, mu});
    const double f1 = std::numbers::pi / (2 * L * L) * std::sqrt(E * I / mu);
    for (const int q : {1, 2}) {
        SCOPED_TRACE(q);
        fetest::spit(dir + "/ABCDXXUV.000", dynamic(m, 1, q));
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        const std::string erf = file("ABCD.ERF");
        const size_t at = erf.find("#NO -507");
        EXPECT_NE(file("ABCD.RTI").find("STAT 2"), std::string::npos) << erf;
        EXPECT_NE(erf.find("#NO-2115         2"), std::string::npos) << erf;
        if (q == 1) {
            ASSERT_NE(at, std::string::npos) << erf;
            // ('#NO',i5,i10,2E12.3): -507, MAXITR, r_max, EIGTOL.
            EXPECT_EQ(erf.substr(at, 18), "#NO -507        10");
            const double rmax = std::stod(erf.substr(at + 18, 12));
            EXPECT_GT(rmax, 1e-5);
            EXPECT_LT(rmax, 0.01);
            EXPECT_EQ(erf.substr(at + 30, 12), "   0.100E-04");
            EXPECT_NEAR(table_hz(1), f1, 0.01 * f1);
        } else {
            EXPECT_EQ(at, std::string::npos) << erf;
            EXPECT_NEAR(table_hz(1), f1, 0.005 * f1);
            EXPECT_NEAR(table_hz(2), std::sqrt(1.01) * f1, 0.005 * f1);
            EXPECT_GT(table_hz(2), table_hz(1));
        }
        EXPECT_TRUE(has("ABCDE001.tlx"));
    }
}

TEST_F(HandModelEigen, MassRecordOfAKindWithoutMassStopsTheRun) {
    fetest::Model m = line(4, 4.0);
    m.load(1, -1, 0, 3, {0.25, 0.25, 0.25});
    fetest::spit(dir + "/ABCDXXUV.000", dynamic(m));
    EXPECT_EQ(run({"ABCDXXUV.000"}), 3);
    EXPECT_EQ(file("ABCD.RTI").find("STAT 3"), 0u) << file("ABCD.RTI");
    EXPECT_NE(file("ABCD.ERF").find("#NO 2120         3         1"), std::string::npos)
        << file("ABCD.ERF");
    EXPECT_FALSE(has("ABCDE001.tlx"));
}

TEST_F(HandModelEigen, NegativeNodeMassMakesAProjectedDiagonalNonPositiveAndStopsTheRun) {
    // The simply supported beam with a node mass of -1 t at midspan and 1e-6 t at the quarter
    // points (two freedoms with mass, as two vectors need). The first start vector is the mass
    // vector m, so K^-1 m is nearly the deflection under a unit load at midspan: the projected
    // stiffness m^T K^-1 m = L^3 / (48 E I) and the projected mass
    // sum m_k (K^-1 m)_k^2 = -(L^3 / (48 E I))^2, both to the third digit. The Jacobi solution
    // refuses the non-positive diagonal with 509, i = 1 and the two values; no form is written.
    const double L = 8.0;
    fetest::Model m = line(16, L);
    m.load(0, 9, 1, 10, {-1.0});
    m.load(0, 5, 1, 10, {1e-6});
    m.load(0, 13, 1, 10, {1e-6});
    fetest::spit(dir + "/ABCDXXUV.000", dynamic(m));
    EXPECT_EQ(run({"ABCDXXUV.000"}), 3);
    EXPECT_EQ(file("ABCD.RTI").find("STAT 3"), 0u) << file("ABCD.RTI");
    const double f = L * L * L / (48 * E * I);
    char want[64];
    std::snprintf(want, sizeof want, "#NO  509         1   0.%03.0fE-03  -0.%03.0fE-06",
                  f * 1e6, f * f * 1e9);
    EXPECT_STREQ(want, "#NO  509         1   0.508E-03  -0.258E-06");
    EXPECT_NE(file("ABCD.ERF").find(want), std::string::npos) << file("ABCD.ERF");
    EXPECT_FALSE(has("ABCDE001.tlx"));
}

TEST_F(HandModelEigen, WallStripOfFourNodeElementsVibratesAxially) {
    // A wall strip 10 m x 0.5 m of 20 x 1 quadrilaterals, nu = 0, held at x = 0 and held
    // vertically everywhere: the axial modes of a fixed-free bar, f_n = (2n - 1)/(4 L)
    // sqrt(E t / mu) with the mass per area mu = 0.5 t/m2 lumped on the corner nodes.
    const double L = 10.0, Ew = 3e7, t = 0.2, mu = 0.5;
    fetest::Model m;
    m.ndof = 2;
    fetest::Rectangle_Mesh(m, 3, L, 0.5, 20, 1, Ew, 0.0, t, 0.0);
    for (const auto& nd : m.nodes)
        m.supports.push_back({nd.id, {nd.x == 0 ? -1.0 : 0.0, -1, 0, 0, 0, 0}});
    m.load(1, -1, 0, 1, {mu, mu});
    fetest::spit(dir + "/ABCDXXUV.000", dynamic(m));
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    const double f1 = std::sqrt(Ew * t / mu) / (4 * L);
    EXPECT_NEAR(table_hz(1), f1, 0.01 * f1);
    EXPECT_NEAR(table_hz(2), 3 * f1, 0.01 * 3 * f1);
}

TEST_F(HandModelEigen, PlateFrequencyConvergesOnFinerNets) {
    // The simply supported square plate of the example, 0.5 t/m2: f11 = 40.08 Hz; the error
    // of the first frequency falls as the net gets finer.
    const double a = 4, Ep = 3e7, nu = 0.2, t = 0.2, mu = 0.5;
    const double D = Ep * t * t * t / (12 * (1 - nu * nu));
    const double f11 = std::numbers::pi / 2 * (2.0 / (a * a)) * std::sqrt(D / mu);
    double error[2] = {};
    const int nets[2] = {8, 16};
    for (int k = 0; k < 2; ++k) {
        fetest::Model m = fetest::Simply_Supported_Square(a, nets[k], Ep, nu, t, 0.0);
        m.load(1, -1, 0, 1, {mu, mu, mu});
        fetest::spit(dir + "/ABCDXXUV.000", dynamic(m));
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
        error[k] = std::fabs(table_hz(1) - f11) / f11;
    }
    EXPECT_LT(error[0], 0.02);
    EXPECT_LT(error[1], error[0]);
    EXPECT_LT(error[1], 0.01);
}

TEST(EigenformTitle, NumberWholeHertzAndOverflow) {
    struct Row {
        int d;
        float hz;
        const char* want;
    } rows[] = {{1, 2.5f, " 1.te Eigenform       2  Hz"},
                {10, 40.08f, "10.te Eigenform      40  Hz"},
                {3, 999.9f, " 3.te Eigenform     999  Hz"},
                {2, 1000.0f, " 2.te Eigenform     >999 Hz"}};
    for (const Row& r : rows) {
        const std::string t = Fe_Eigenform_Title(r.d, r.hz);
        ASSERT_EQ(t.size(), 30u);
        EXPECT_EQ(t.substr(0, 27), r.want);
        EXPECT_EQ(t.substr(27), "   ");
    }
}

} // namespace
