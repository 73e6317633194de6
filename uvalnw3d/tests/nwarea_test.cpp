// Check type of the area members: its rules (kind map, factors, governing rows, ranking key,
// merging of combinations, viewer maps) and the design of the square example plate through the
// mesh generator, the FE calculation and the design module (reinforced concrete and steel).
#include "nwarea.h"
#include "nwareachk.h"

#include "design_run.h"

#include "../../stbem/tests/handbend.h"

#include "nchwnode.h"
#include "nwframe.h"
#include "qrnparam.h"
#include "stbcode.h"
#include "vemoextr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using designtest::run;

// ---- chain ----

// The example plate of the design tests (4 m x 4 m, simply supported, 5 kN/m2 in load case 1)
// with one verification of the given kind over one collective of 1.5 times load case 1, and the
// centre as a detail point.
struct AreaChain : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char t[] = "/tmp/uvnwareaXXXXXX";
        dir = mkdtemp(t);
        const std::string from = designtest::top() + "/examples/nwquad/";
        for (const auto& e : std::filesystem::directory_iterator(from))
            std::filesystem::copy_file(e.path(), dir + "/" + e.path().filename().string());
        setenv("VEMOMEM", "256", 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const std::string& name) { return fetest::slurp(dir + "/" + name); }
    void put(const std::string& name, const std::string& text) { fetest::spit(dir + "/" + name, text); }

    // The verifications block of the calculation input replaced.
    void verification(int kind, const std::string& ints = "0 0 0") {
        std::string in = file("NWQDXXUV.EIN");
        const size_t a = in.find("#NACHWEISE\n");
        ASSERT_NE(a, std::string::npos);
        const size_t b = in.find("\n 0 /\n", a);
        ASSERT_NE(b, std::string::npos);
        in.replace(a, b + 6 - a,
                   "#NACHWEISE\n 1 " + std::to_string(kind) + " 0 1 0 'Biegung' 0 /\n /\n " + ints +
                       " /\n    1 0 1 '1.5 LF 1' /\n        1 1.000000 1.500000 /\n 0 /\n");
        put("NWQDXXUV.EIN", in);
    }
    // The position's material and design options: "5 13" (material integers, reals) and
    // "77 110" (the design integers DI(1..77) and reals DR(1..110)).
    void position(const std::vector<int>& material, double thickness, const std::vector<int>& di,
                  const std::vector<double>& dr) {
        std::string qz = file("NWQDXXQZ.EIN");
        const size_t m = qz.find("   5 13\n");
        ASSERT_NE(m, std::string::npos);
        const size_t mi = m + 8, mr = qz.find('\n', mi) + 1, me = qz.find('\n', mr) + 1;
        std::string line = "     ";
        for (int v : material) line += " " + std::to_string(v);
        line += "\n      " + std::to_string(thickness);
        for (int k = 1; k < 13; ++k) line += " 0.000000";
        qz.replace(mi, me - mi, line + "\n");
        const size_t block = qz.find("   77 110\n");
        ASSERT_NE(block, std::string::npos);
        const size_t ints = block + 10, reals = qz.find('\n', ints) + 1, end = qz.find('\n', reals) + 1;
        line = "     ";
        for (int k = 1; k <= 77; ++k) line += " " + std::to_string(k < int(di.size()) ? di[size_t(k)] : 0);
        line += "\n     ";
        for (int k = 1; k <= 110; ++k) {
            char v[32];
            std::snprintf(v, sizeof v, " %f", k < int(dr.size()) ? dr[size_t(k)] : 0.0);
            line += v;
        }
        qz.replace(ints, end - ints, line + "\n");
        put("NWQDXXQZ.EIN", qz);
    }
    // The plate's material in the calculation input: thickness (m), modulus (kN/m2), ratio.
    void material(double d, double E, double nu) {
        std::string in = file("NWQDXXUV.EIN");
        const std::string old = "MATERIAL\n0.200000 30000000.000000 0.200000 ";
        const size_t at = in.find(old);
        ASSERT_NE(at, std::string::npos);
        char line[128];
        std::snprintf(line, sizeof line, "MATERIAL\n%f %f %f ", d, E, nu);
        in.replace(at, old.size(), line);
        put("NWQDXXUV.EIN", in);
    }
    // The centre of the plate as the position's detail point.
    void detail_at_centre() {
        std::string qz = file("NWQDXXQZ.EIN");
        const size_t at = qz.find("NACHWEISPUNKTE\n0\n");
        ASSERT_NE(at, std::string::npos);
        qz.replace(at, 17, "NACHWEISPUNKTE\n1\n1 2.0 2.0\n");
        put("NWQDXXQZ.EIN", qz);
    }
    void chain() {
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "NWQDXXUV.EIN"), 0);
        ASSERT_EQ(fetest::Run_Program(dir, "uvaldy3d", "NWQDXXUV.000"), 0);
        ASSERT_EQ(run(dir, {"NWQDXXUV.000"}), 0) << file("NWQDnw.erf");
        ASSERT_NE(file("NWQD.RTI").find("STAT 1"), std::string::npos) << file("NWQDnw.erf");
    }
    // The centre node (index in sys1.xtr) and its load-case row of lfr1.xtr.
    int centre() {
        const std::string sys = file("NWQDsys1.xtr");
        int32_t head[4];
        std::memcpy(head, sys.data(), 16);
        for (int k = 0; k < head[1]; ++k) {
            float x, y;
            std::memcpy(&x, sys.data() + 16 + 12 * k + 4, 4);
            std::memcpy(&y, sys.data() + 16 + 12 * k + 8, 4);
            if (std::fabs(x - 2) < 1e-4 && std::fabs(y - 2) < 1e-4) return k;
        }
        return -1;
    }
    std::vector<double> loadcase_row(int point) {
        const std::string lfr = file("NWQDlfr1.xtr");
        int32_t nv;
        std::memcpy(&nv, lfr.data() + 12, 4);
        std::vector<double> row(static_cast<size_t>(nv));
        std::memcpy(row.data(), lfr.data() + 4024 + 8 * size_t(point) * size_t(nv), 8 * size_t(nv));
        return row;
    }
};

// The rows of a layer file that hold count values: per row its values.
std::vector<std::vector<double>> layer_rows(const std::string& text, int count) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(in, line);
    std::vector<std::vector<double>> out;
    int n = 0, row = 0, status = 0;
    while (in >> n >> row >> status) {
        std::vector<double> v(size_t(std::max(n, 0)));
        for (double& x : v) in >> x;
        if (n == count) out.push_back(v);
    }
    return out;
}

// Positions of the design options in the check-point record (layout 1 of the newer codes).
int Design_Option_Word(int n) {
    int32_t h[100];
    for (int i = 0; i < 100; ++i) h[i] = 1000 + i;
    return Decode_Option_Value(h, 1, n) - 1000;
}

// The number behind key in text, or NaN.
double number_after(const std::string& text, const std::string& key) {
    const size_t at = text.find(key);
    return at == std::string::npos ? std::nan("") : std::atof(text.c_str() + at + key.size());
}

// The RC plate: the centre's statically required reinforcement of 1.5 times its own moments,
// the parabola-rectangle design of DIN 1045-1 by hand (f_cd = 0.85 * 30 / 1.5 = 17.0,
// d = 17 cm in direction 1 and 16 cm in direction 2), in its summary layer and its detail print.
TEST_F(AreaChain, TheCentreOfTheConcretePlateGetsTheHandReinforcementOfItsOwnMoment) {
    verification(31);
    std::vector<int> di(78, 0);
    std::vector<double> dr(111, 0.0);
    di[2] = 1;                                   // the design switched on
    di[size_t(Design_Option_Word(27) - 9)] = 10; // C30/37
    di[size_t(Design_Option_Word(28) - 9)] = 2;  // B500
    dr[1] = 3, dr[3] = 3;                        // axis distances of direction 1
    dr[2] = 4, dr[4] = 4;                        // direction 2
    position({0, 0, 1, 0, 0}, 0.2, di, dr);
    detail_at_centre();
    chain();
    const int c = centre();
    ASSERT_GE(c, 0);
    const std::vector<double> row = loadcase_row(c);
    // The FE moment of the example against Kirchhoff's 0.0442 q a2 for nu = 0.2.
    const double kirchhoff = Navier_Centre_Moment(5.0, 4.0, 0.2);
    ASSERT_NEAR(row[9], -kirchhoff, 0.03 * kirchhoff);
    EXPECT_NEAR(1.5 * kirchhoff, 5.30, 0.01);
    const double fcd = 0.85 * 30 / 1.5, fyd = 500 / 1.15, ftd = 525 / 1.15;
    EXPECT_NEAR(fcd, 17.0, 1e-9);
    // The two hand points: 5.30 kNm/m -> 0.69 cm2/m, 23.9 kNm/m -> 3.16 cm2/m.
    EXPECT_NEAR(Hand_As(1.0, 0.17, 5.30, fcd, fyd, ftd, 200000, 25), 0.69, 0.01);
    EXPECT_NEAR(Hand_As(1.0, 0.17, 23.9, fcd, fyd, ftd, 200000, 25), 3.16, 0.02);
    const double as1 = Hand_As(1.0, 0.17, -1.5 * row[9], fcd, fyd, ftd, 200000, 25);
    const double as2 = Hand_As(1.0, 0.16, -1.5 * row[10], fcd, fyd, ftd, 200000, 25);
    // The summary layer of the verification: both sides of the 18 components, then the maximum
    // side of the design values (kind 31: 69 values a point).
    const std::vector<std::vector<double>> rows = layer_rows(file("NWQDT000.TLX"), 69);
    ASSERT_GT(int(rows.size()), c);
    const std::vector<double>& v = rows[size_t(c)];
    EXPECT_NEAR(v[36 + 13], as1, 0.01 * as1); // required 1o: the tensioned face of direction 1
    EXPECT_NEAR(v[36 + 14], as2, 0.01 * as2); // 2o
    EXPECT_NEAR(v[36 + 15], 0, 1e-9);
    EXPECT_NEAR(v[36 + 16], 0, 1e-9);
    // The ratio slot: the four totals times 0.01 over h.
    EXPECT_NEAR(v[36 + 4], (v[36] + v[37] + v[38] + v[39]) * 0.01 / 0.2, 1e-5);
    EXPECT_GT(v[36 + 4], 0);
    // The detail print of the centre: its total reinforcement per layer.
    const std::string oli = file("NWQDNWLB.OLI");
    ASSERT_NE(oli.find("Position 1, Knoten " + std::to_string(c + 1) + " bei x = 2.00 m, y = 2.00 m"),
              std::string::npos)
        << oli;
    EXPECT_NEAR(number_after(oli, "a\xCE\\s1o\xCEr = "), as1, 0.01 + 0.01 * as1);
    EXPECT_NEAR(number_after(oli, "a\xCE\\s2o\xCEr = "), as2, 0.01 + 0.01 * as2);
}

// The steel plate: the square as a 2 cm S235 plate (nu = 0.3) checked for the equivalent stress
// by the DIN 18800 table (kind 11, gamma 1.1, f_y 240) and by EN 1993-1-1 without an annex file
// (kind 211, gamma_M0 = 1.0, f_y 235): sigma = 60 m / t2 of 1.5 times the centre's moments.
TEST_F(AreaChain, TheCentreOfTheSteelPlateIsUtilisedByItsVonMisesStress) {
    std::string in = file("NWQDXXUV.EIN");
    const size_t a = in.find("#NACHWEISE\n"), b = in.find("\n 0 /\n", a);
    ASSERT_TRUE(a != std::string::npos && b != std::string::npos);
    in.replace(a, b + 6 - a,
               "#NACHWEISE\n"
               " 1 11 0 1 0 'DIN 18800' 0 /\n /\n 0 /\n    1 0 1 '1.5 LF 1' /\n        1 1.000000 1.500000 /\n"
               " 2 211 0 1 0 'EN 1993' 0 /\n /\n 0 /\n    1 0 1 '1.5 LF 1' /\n        1 1.000000 1.500000 /\n"
               " 0 /\n");
    put("NWQDXXUV.EIN", in);
    material(0.02, 2.1e8, 0.3);
    std::vector<int> di(78, 0);
    di[1] = 0; // grade S235 (St 37-2)
    di[4] = 1; // the equivalent stress checked (DIN 18800)
    di[7] = 1; // and in the Eurocode check
    position({0, 0, 1, 0, 1}, 0.02, di, {});
    chain();
    const int c = centre();
    ASSERT_GE(c, 0);
    const std::vector<double> row = loadcase_row(c);
    const double m = 1.5 * std::fabs(row[9]);
    // Kirchhoff's 0.0479 q a2 for nu = 0.3.
    EXPECT_NEAR(std::fabs(row[9]), Navier_Centre_Moment(5.0, 4.0, 0.3), 0.03 * 0.0479 * 80);
    EXPECT_NEAR(row[10], row[9], 1e-3 * m);
    const double sigma = 60 * m / (2.0 * 2.0);
    EXPECT_NEAR(sigma, 86.2, 2.6);
    const std::string list = file("NWQDA000.TLX");
    ASSERT_LT(list.find("Nachweis 1"), list.find("Nachweis 2"));
    // Kind 11: 43 values a point; from 36: sigma_D (minimum side), sigma_Z, sigma, tau, sigma_v, U.
    for (const auto& [layer, fy, gamma] : {std::tuple{"NWQDT000.TLX", 240.0, 1.1}, std::tuple{"NWQDT001.TLX", 235.0, 1.0}}) {
        const std::vector<std::vector<double>> rows = layer_rows(file(layer), 43);
        ASSERT_GT(int(rows.size()), c) << layer;
        const std::vector<double>& v = rows[size_t(c)];
        EXPECT_NEAR(v[40], sigma, 0.01 * sigma) << layer;
        EXPECT_NEAR(v[41], sigma / (fy / gamma), 0.01 * sigma / (fy / gamma)) << layer;
    }
    EXPECT_NEAR(86.2 / 235, 0.367, 0.0005);
    EXPECT_NEAR(86.2 / (240 / 1.1), 0.395, 0.0005);
}

} // namespace
