// The design's second pass of a cracked-state run whose calculation left a collective without a
// result, through the whole chain (scripts/run-example: uvalgn3d, uvaldy3d, uvalnw3d, uvaldy3d 2,
// uvalnw3d 2): examples/crackplate, a plate of 4 x 4 m supported on x = 0 and x = 4 only (a
// one-way strip of 4 m), h = 0.20 m, C30/37, 5 cm2/m at d = 0.17 m along x below, the cracked
// state without concrete in tension, w_req = 20 mm, with load case 1 at 10 kN/m2 and the
// deflection verification 2 (kind 48) over collectives that are factors on load case 1, and a
// detail point at the centre.
#include "design_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kSpan = 4.0, kD = 0.17, kAs = 5e-4, kEs = 2e8; // m, m, m2/m, kN/m2

// The midspan deflection of the fully cracked strip under q (kN/m2), mm: 5 q L^4 / (384 EI_II)
// with the initial modulus of the concrete's line of mean values, E = 1.05 E_cm, E_cm =
// 22 (f_cm / 10)^0.3 GPa, f_cm = 38 MN/m2: E = 34.48 GPa, alpha = E_s / E = 5.80; the cracked
// section b x^2 / 2 = alpha A_s (d - x): x = 28.6 mm, I_II = x^3 / 3 + alpha A_s (d - x)^2 =
// 6.58e-5 m4, EI_II = 2 268 kNm2/m; q = 10: 14.70 mm. (q = 30 is 1.4 times the yield-line load
// 8 m_u / L^2 = 20.8 kN/m2 of the steel at yield: no state carries it.)
double Cracked_Deflection(double q) {
    const double E = 1.05 * 22e6 * std::pow(3.8, 0.3), a = kEs / E;
    const double x = -a * kAs + std::sqrt(a * a * kAs * kAs + 2 * a * kAs * kD);
    const double EI = E * (x * x * x / 3 + a * kAs * (kD - x) * (kD - x));
    return 5 * q * std::pow(kSpan, 4) / (384 * EI) * 1000;
}

// One chain in a folder of its own: dir/in the changed copy of the example, dir/c the component
// folder that scripts/run-example leaves (each program's <name>.RTI, .ERF and .ERF.txt).
struct Chain {
    std::string dir;
    int status = -1;
    std::string file(const std::string& name) const { return fetest::slurp(dir + "/c/" + name); }
    bool has(const std::string& name) const { return fs::exists(dir + "/c/" + name); }
    std::string log() const { return fetest::slurp(dir + "/run.log"); }
};

// The chain with load case 1 at q and verification 2 over the collectives, each its factor on
// load case 1 (numbered from 1, named "q" for the factor 1, else "<factor>q").
Chain Run_Chain(double q, const std::vector<double>& factors) {
    Chain c;
    c.dir = designtest::Example_Copy("crackplate", "uvnwpass2");
    if (c.dir.empty()) return c;
    fs::create_directory(c.dir + "/in");
    for (const auto& e : fs::directory_iterator(c.dir))
        if (e.is_regular_file()) fs::rename(e.path(), c.dir + "/in/" + e.path().filename().string());
    std::string uv = fetest::slurp(c.dir + "/in/RISSXXUV.EIN");
    const auto replace = [&](std::string& text, const std::string& what, const std::string& by) {
        const size_t at = text.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos) text.replace(at, what.size(), by);
    };
    char load[64];
    std::snprintf(load, sizeof load, "    1    6 %9.2f\n", q);
    replace(uv, "    1    6      5.00\n", load);
    std::string collectives;
    for (size_t k = 0; k < factors.size(); ++k) {
        char line[160];
        std::snprintf(line, sizeof line, "    %zu 0 1 '%s' /\n        1 %f 1.000000 /\n", k + 1,
                      factors[k] == 1 ? "q" : (std::to_string(int(factors[k])) + "q").c_str(), factors[k]);
        collectives += line;
    }
    replace(uv,
            " 2 48 0 1 0 'Durchbiegung' 0 /\n /\n 0 1 0 1 1 /\n    1 0 1 'q' /\n        1 1.000000 1.000000 /\n",
            " 2 48 0 " + std::to_string(factors.size()) + " 0 'Durchbiegung' 0 /\n /\n 0 1 0 1 1 /\n" + collectives);
    fetest::spit(c.dir + "/in/RISSXXUV.EIN", uv);
    // The detail point of the area members at the centre of the plate.
    std::string qz = fetest::slurp(c.dir + "/in/RISSXXQZ.EIN");
    replace(qz, "NACHWEISPUNKTE\n0\n", "NACHWEISPUNKTE\n1\n1 2.000 2.000\n");
    fetest::spit(c.dir + "/in/RISSXXQZ.EIN", qz);
    const std::string cmd = "RUN_EXAMPLE_NO_BUILD=1 RUN_EXAMPLE_BUILD=" + std::string(SUITE_BINARY_DIR) +
                            " RUN_EXAMPLE_DIR=" + c.dir + "/c " + SUITE_SOURCE_DIR + "/scripts/run-example " +
                            c.dir + "/in > " + c.dir + "/run.log 2>&1";
    c.status = std::system(cmd.c_str());
    return c;
}

// The rows of the collective layer's points (37 values: the 18 results of the cracked state, u_z
// the 3rd, then the design's values, w / w_req the 36th and w_req the 37th).
std::vector<std::vector<double>> Collective_Rows(const Chain& c, const std::string& layer) {
    return designtest::layer_rows(c.file(layer), 37);
}

// A copy of a chain's component folder for a run of the design's second pass by hand, without
// the files the second pass wrote (its design layers, summary and detail print).
std::string Copy_For_Second_Pass(const Chain& c) {
    std::string t = ::testing::TempDir() + "/uvnwpass2hXXXXXX";
    if (!mkdtemp(t.data())) return "";
    for (const auto& e : fs::directory_iterator(c.dir + "/c")) {
        const std::string n = e.path().filename().string();
        if (n.size() == 12 && n.substr(0, 4) == "RISS" && n.substr(8) == ".TLX" && std::strchr("ANTGX", n[4])) continue;
        if (n == "RISSBEMS.TLX" || n == "RISSNWLB.OLI" || n == "RISS.ERF" || n == "RISS.RTI") continue;
        fs::copy_file(e.path(), t + "/" + n);
    }
    return t;
}

class SecondPassWithoutAResult : public ::testing::Test {
  protected:
    // The chain with the collective of 10 kN/m2 alone, and with it the collective of three times
    // that (30 kN/m2) beside it.
    static Chain alone_, beside_;
    static void SetUpTestSuite() {
        setenv("VEMOMEM", "256", 1);
        alone_ = Run_Chain(10, {1});
        beside_ = Run_Chain(10, {1, 3});
    }
    static void TearDownTestSuite() {
        for (Chain* c : {&alone_, &beside_})
            if (!c->dir.empty() && !std::getenv("KEEP_PROTOCOL_DIR")) fs::remove_all(c->dir);
    }
};
Chain SecondPassWithoutAResult::alone_, SecondPassWithoutAResult::beside_;

// The collective beyond the capacity has no result of the calculation (-2147): the design's
// second pass names it (-2199, verification 2, collective 2, with its text), designs the other
// and ends conditional (STAT 2). Its layers, summary and detail print are those of the chain
// with the converging collective alone, and their deflection is the cracked strip's.
TEST_F(SecondPassWithoutAResult, TheCollectiveWithoutAResultIsNamedAndTheOtherIsDesigned) {
    ASSERT_EQ(alone_.status, 0) << alone_.log();
    ASSERT_EQ(beside_.status, 0) << beside_.log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d", "uvaldy3d.2", "uvalnw3d.2"})
        EXPECT_NE(alone_.file(std::string(p) + ".RTI").find("STAT 1"), std::string::npos) << p << alone_.log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d"})
        EXPECT_NE(beside_.file(std::string(p) + ".RTI").find("STAT 1"), std::string::npos) << p << beside_.log();
    // The calculation: collective 2 of verification 2 beyond the capacity, collective 1 converged.
    EXPECT_NE(beside_.file("uvaldy3d.2.RTI").find("STAT 2"), std::string::npos) << beside_.log();
    const std::string calc = beside_.file("uvaldy3d.2.ERF");
    EXPECT_NE(calc.find("#NO -2147     2     2"), std::string::npos) << calc;
    for (const char* no : {"#NO -2147     2     1", "#NO -2148", "#NO 2149"})
        EXPECT_EQ(calc.find(no), std::string::npos) << no << "\n" << calc;
    // The design's second pass.
    EXPECT_EQ(beside_.file("uvalnw3d.2.RTI"), "STAT 2\nHIST Bemessung bedingt durchgef\x81hrt\n") << beside_.log();
    const std::string erf = beside_.file("uvalnw3d.2.ERF");
    EXPECT_EQ(erf, "#NO-2199     2     2\n") << erf;
    const std::string text = beside_.file("uvalnw3d.2.ERF.txt");
    EXPECT_NE(text.find("Nachweis 2, Lastkollektiv 2: Das Kollektiv hat im Zustand II kein Ergebnis"), std::string::npos)
        << text;
    EXPECT_NE(text.find("-2147"), std::string::npos) << text;
    EXPECT_EQ(beside_.file("RISSnw.erf").find("Fehler beim Lesen"), std::string::npos) << beside_.file("RISSnw.erf");
    EXPECT_FALSE(alone_.has("uvalnw3d.2.ERF")) << alone_.file("uvalnw3d.2.ERF");

    // One collective layer, of collective 1, listed alone in the verification's layer list.
    ASSERT_TRUE(beside_.has("RISSN000.TLX"));
    EXPECT_EQ(beside_.file("RISSN000.TLX").substr(0, 21), "TALMURIX 200\n\xAE" "1\xAF\n\xAE" "q\xAF\n");
    EXPECT_FALSE(beside_.has("RISSN001.TLX"));
    const std::string list = beside_.file("RISSA000.TLX");
    EXPECT_NE(list.find("N000.TLX"), std::string::npos) << list;
    EXPECT_EQ(list.find("N001.TLX"), std::string::npos) << list;
    for (const char* f : {"RISSA000.TLX", "RISSN000.TLX", "RISST000.TLX", "RISSBEMS.TLX", "RISSNWLB.OLI"})
        EXPECT_EQ(beside_.file(f), alone_.file(f)) << f;

    // The deflection of the designed collective against the cracked strip by hand (the 4 x 8 net
    // is 1 % above it at q = 20), its ratio to w_req = 20 mm.
    const auto rows = Collective_Rows(beside_, "RISSN000.TLX");
    ASSERT_EQ(rows.size(), 81u);
    const auto centre = *std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a[2] < b[2]; });
    const double w = centre[2];
    EXPECT_NEAR(Cracked_Deflection(10), 14.70, 0.01);
    EXPECT_NEAR(w, Cracked_Deflection(10), 0.03 * Cracked_Deflection(10));
    EXPECT_NEAR(centre[35], w / 20, 1e-4);
    EXPECT_EQ(centre[36], 20.0);
    // The detail print: the collective with a result and its deflection, nothing of the other.
    const std::string oli = beside_.file("RISSNWLB.OLI");
    EXPECT_NE(oli.find("Lastkollektiv 1: q"), std::string::npos) << oli;
    EXPECT_EQ(oli.find("Lastkollektiv 2"), std::string::npos) << oli;
    EXPECT_EQ(oli.find("3q"), std::string::npos) << oli;
    const std::string key = "Durchbiegung:  w = u\xCE\\z\xCEr = ";
    const size_t at = oli.find(key);
    ASSERT_NE(at, std::string::npos) << oli;
    EXPECT_NEAR(std::atof(oli.c_str() + at + key.size()), w, 0.0006);
}

// The collective beyond the capacity first: collective 1 is named and left out, collective 2
// has the design of the converging collective alone, in the first collective layer.
TEST_F(SecondPassWithoutAResult, TheFirstCollectiveWithoutAResultIsLeftOutAsWell) {
    ASSERT_EQ(alone_.status, 0) << alone_.log();
    const Chain c = Run_Chain(10, {3, 1});
    ASSERT_EQ(c.status, 0) << c.log();
    EXPECT_NE(c.file("uvaldy3d.2.ERF").find("#NO -2147     2     1"), std::string::npos) << c.file("uvaldy3d.2.ERF");
    EXPECT_EQ(c.file("uvalnw3d.2.RTI"), "STAT 2\nHIST Bemessung bedingt durchgef\x81hrt\n") << c.log();
    EXPECT_EQ(c.file("uvalnw3d.2.ERF"), "#NO-2199     2     1\n");
    EXPECT_EQ(c.file("RISSN000.TLX").substr(0, 21), "TALMURIX 200\n\xAE" "2\xAF\n\xAE" "q\xAF\n");
    EXPECT_FALSE(c.has("RISSN001.TLX"));
    const auto rows = Collective_Rows(c, "RISSN000.TLX");
    EXPECT_EQ(rows.size(), 81u);
    EXPECT_EQ(rows, Collective_Rows(alone_, "RISSN000.TLX"));
    EXPECT_EQ(c.file("RISST000.TLX"), alone_.file("RISST000.TLX"));
    EXPECT_EQ(c.file("RISSBEMS.TLX"), alone_.file("RISSBEMS.TLX"));
    const std::string oli = c.file("RISSNWLB.OLI");
    EXPECT_NE(oli.find("Lastkollektiv 2: q"), std::string::npos) << oli;
    EXPECT_EQ(oli.find("Lastkollektiv 1"), std::string::npos) << oli;
    if (!std::getenv("KEEP_PROTOCOL_DIR")) fs::remove_all(c.dir);
}

// A collective file that holds none of the collectives (the header and ids as the calculation
// begins them): each collective is named, and as nothing of the second pass can be designed
// the run ends with 2199 and the number of collectives without a result (STAT 3), writing no
// design layer, summary or detail print.
TEST_F(SecondPassWithoutAResult, NoCollectiveWithAResultEndsTheSecondPass) {
    ASSERT_EQ(beside_.status, 0) << beside_.log();
    const std::string dir = Copy_For_Second_Pass(beside_);
    ASSERT_FALSE(dir.empty());
    for (int type = 1; type <= 6; ++type) {
        const std::string name = dir + "/RISSlzr" + std::to_string(type) + ".xtr";
        std::string f = fetest::slurp(name);
        ASSERT_GE(f.size(), 24u) << name;
        f.replace(0, 8, std::string(8, '\0'));
        fetest::spit(name, f);
    }
    EXPECT_EQ(designtest::run(dir, {"RISSXXUV.000", "2"}), 3);
    EXPECT_EQ(fetest::slurp(dir + "/RISS.RTI"), "STAT 3\nHIST Bemessung abgebrochen\n");
    EXPECT_EQ(fetest::slurp(dir + "/RISS.ERF"), "#NO-2199     2     1\n#NO-2199     2     2\n#NO 2199 2\n");
    for (const char* f : {"RISSA000.TLX", "RISSN000.TLX", "RISST000.TLX", "RISSBEMS.TLX", "RISSNWLB.OLI"})
        EXPECT_FALSE(fs::exists(dir + "/" + f)) << f;
    fs::remove_all(dir);
}

// A collective file that is damaged (its header cut) is no collective without a result: the
// read error of the load-case results, fatal, without -2199.
TEST_F(SecondPassWithoutAResult, ADamagedCollectiveFileKeepsItsReadError) {
    ASSERT_EQ(beside_.status, 0) << beside_.log();
    const std::string dir = Copy_For_Second_Pass(beside_);
    ASSERT_FALSE(dir.empty());
    fs::resize_file(dir + "/RISSlzr1.xtr", 20);
    EXPECT_EQ(designtest::run(dir, {"RISSXXUV.000", "2"}), 3);
    EXPECT_EQ(fetest::slurp(dir + "/RISS.RTI"), "STAT 3\nHIST Bemessung abgebrochen\n");
    EXPECT_EQ(fetest::slurp(dir + "/RISS.ERF").find("2199"), std::string::npos);
    EXPECT_NE(fetest::slurp(dir + "/RISSnw.erf").find("Fehler beim Lesen der Lastfallergebnisse !!!"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir + "/RISSN000.TLX"));
    fs::remove_all(dir);
}

// The collective of 30 kN/m2 alone: the calculation's second pass has no result at all (2149,
// STAT 3), so the chain runs no second pass of the design; started by hand, it finds no result
// file of the calculation (9903) and ends without a design layer.
TEST(SecondPassBeyondTheCapacityAlone, TheChainEndsWithTheCalculation) {
    setenv("VEMOMEM", "256", 1);
    const Chain c = Run_Chain(30, {1});
    ASSERT_FALSE(c.dir.empty());
    EXPECT_NE(c.status, 0) << c.log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d"})
        EXPECT_NE(c.file(std::string(p) + ".RTI").find("STAT 1"), std::string::npos) << p << c.log();
    EXPECT_NE(c.file("uvaldy3d.2.RTI").find("STAT 3"), std::string::npos) << c.log();
    EXPECT_NE(c.file("uvaldy3d.2.ERF").find("#NO 2149     1     1"), std::string::npos) << c.file("uvaldy3d.2.ERF");
    EXPECT_FALSE(c.has("uvalnw3d.2.RTI"));
    EXPECT_EQ(designtest::run(c.dir + "/c", {"RISSXXUV.000", "2"}), 3);
    EXPECT_NE(c.file("RISS.RTI").find("STAT 3"), std::string::npos);
    EXPECT_NE(c.file("RISS.ERF").find("#NO 9903 RISSXX.ERG"), std::string::npos) << c.file("RISS.ERF");
    EXPECT_FALSE(c.has("RISSN000.TLX"));
    EXPECT_FALSE(c.has("RISSBEMS.TLX"));
    if (!std::getenv("KEEP_PROTOCOL_DIR")) fs::remove_all(c.dir);
}

} // namespace
