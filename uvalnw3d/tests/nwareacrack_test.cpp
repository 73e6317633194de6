// The crack-width check of area members through the chain (mesh generator, FE calculation,
// design module) on the one-way strip of examples/crackstrip (5 m, t = 0.20 m, C30/37, B500,
// 5 cm²/m of 10 mm bars at the bottom, axis distance 3 cm): per method of the verification the
// cracked section of the midspan moment computed by hand against the collective's design layer
// and the detail point's protocol, under DIN 1045-1 and under EN 1992-1-1 with the values of the
// German national annex and with the recommended values.
#include "design_run.h"

#include "../../stbem/tests/handcrack.h"

#include "vemoextr/annex/nadfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace handcrack;

// The strip: 1 m wide, t = 0.20 m, 10 mm bars 3 cm from the edge, 5 cm²/m given.
constexpr double kH = 20, kD1 = 3, kB = 100, kPhi = 10, kGiven = 5.0;
const Hand_Crack_Section kStrip{kB, kH, kD1, kPhi, kGiven, true};

// The strip's chain in a fresh folder: one crack-width verification (kind 32 or 42) with the
// method and the linear concrete law over f times load case 1 (4 kN/m²), the detail point at
// midspan, the position's options (the crack check with the steel stresses and limit diameters
// shown, the permitted width w at both faces, bars of 10 mm, the given lower reinforcement
// a_s01u = 5 cm²/m); under EN 1992-1-1 the annex (German or the standard's recommended values)
// as the component's snapshot.
struct Strip_Run {
    std::string dir, oli, service;
    std::vector<double> midspan; // the collective layer's row of the largest m_xx
};

void Run_Strip(Strip_Run& r, bool en, int method, double w, double factor, double given = kGiven, int law = 2,
               Bond bond = {}, const char* annex = "Deutschland", double d1 = kD1, double phi = kPhi) {
    setenv("VEMOMEM", "256", 1);
    r.dir = designtest::Example_Copy("crackstrip", "uvnwcrack");
    ASSERT_FALSE(r.dir.empty());
    const std::string& dir = r.dir;
    if (en)
        std::filesystem::copy_file(designtest::top() + "/examples/DATA/NAD/" + annex + ".NAD", dir + "/STRP_EC2.NAD",
                                   std::filesystem::copy_options::overwrite_existing);
    const int layout = en ? 4 : 1;
    char collective[128];
    std::snprintf(collective, sizeof collective, "    1 0 1 '%.1f LF 1' /\n        1 1.000000 %f /\n", factor, factor);
    // o0 the method, o3 the forces of the collective, o4 the concrete law (2 linear).
    fetest::spit(dir + "/STRPXXUV.EIN",
                 areainputs::With_Verification(fetest::slurp(dir + "/STRPXXUV.EIN"), en ? 42 : 32,
                                               std::to_string(method) + " 0 0 1 " + std::to_string(law) + " 0", 1,
                                               collective));
    std::vector<int> di;
    std::vector<double> dr;
    areainputs::Concrete_Plate_Options(di, dr, layout);
    auto I = [&](int n, int v) { di[size_t(areainputs::Design_Option_Word(n, layout) - 9)] = v; };
    auto R = [&](int n, double v) { dr[size_t(areainputs::Design_Option_Real_Word(n, layout) - 9)] = v; };
    I(31, 1);  // the crack check
    I(79, 1);  // steel stresses and limit diameters
    if (!en) I(35, -1); // the crack width given
    I(36, bond.poor ? 1 : 0);
    I(67, bond.shortTerm ? 1 : 0);
    R(31, w);
    R(88, w);
    for (int n : {32, 33, 34, 35}) R(n, phi);
    dr[3] = d1;    // the axis distance of 1u
    dr[8] = given; // a_s01u
    std::string qz = areainputs::With_Position(fetest::slurp(dir + "/STRPXXQZ.EIN"), {0, 0, 1, 0, 0}, 0.2, di, dr);
    const size_t at = qz.find("NACHWEISPUNKTE\n");
    ASSERT_NE(at, std::string::npos);
    const size_t count = at + 15;
    size_t stop = qz.find('\n', count) + 1;
    for (int n = std::atoi(qz.c_str() + count); n > 0; --n) stop = qz.find('\n', stop) + 1;
    qz.replace(count, stop - count, "1\n1 2.500 0.500\n");
    fetest::spit(dir + "/STRPXXQZ.EIN", qz);
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "STRPXXUV.EIN"), 0) << fetest::slurp(dir + "/STRP.ERF");
    ASSERT_EQ(fetest::Run_Program(dir, "uvaldy3d", "STRPXXUV.000"), 0) << fetest::slurp(dir + "/STRP.ERF");
    ASSERT_EQ(designtest::run(dir, {"STRPXXUV.000"}), 0) << fetest::slurp(dir + "/STRPnw.erf");
    r.oli = fetest::slurp(dir + "/STRPNWLB.OLI");
    const size_t from = r.oli.find("Gebrauchsf\x84higkeitsnachweis:");
    ASSERT_NE(from, std::string::npos) << r.oli;
    r.service = r.oli.substr(from);
    // The layer's rows: 18 values of the FE results (m_xx the 10th), then the row's design
    // values; the midspan node has the largest m_xx.
    const auto rows = designtest::layer_rows(fetest::slurp(dir + "/STRPN000.TLX"), 39);
    ASSERT_FALSE(rows.empty());
    r.midspan = *std::max_element(rows.begin(), rows.end(),
                                  [](const std::vector<double>& a, const std::vector<double>& b) { return a[9] < b[9]; });
}

void Remove(const Strip_Run& r) {
    if (!std::getenv("KEEP_PROTOCOL_DIR") && !r.dir.empty()) std::filesystem::remove_all(r.dir);
}

// Design value k of a layer row.
double Design(const std::vector<double>& row, int k) { return row[size_t(18 + k)]; }

// The number behind the first occurrence of key in text; NaN without it.
double After(const std::string& text, const std::string& key) {
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::nan("");
    return std::atof(text.c_str() + at + key.size());
}

struct Crack_Case {
    const char* name;
    bool en;
    int method;
    double w;
    Bond bond;
    bool recommended = false; // EN 1992-1-1 with the recommended values (the standard annex)
};

// Per method and code: 2.4 times the 4 kN/m² of the example, m_xx = 2.4 q l² / 8 = 30 kNm/m at
// midspan (M_cr = f_ctm h² / 6 = 19.3 kNm/m: cracked). The 5 cm²/m given do not meet any of the
// criteria: the reinforcement the design layer and the protocol give for 1u is the hand raising
// of the given reinforcement until the criterion holds, and at that reinforcement the steel
// stress, the depth h_c,ef, the limit diameter and the method's own values are the hand values
// within 1 %.
TEST(AreaCrackCheck, EveryMethodOfTheStripAgreesWithTheHandCalculation) {
    const Crack_Case cases[] = {
        {"DIN 1045-1, limit diameters", false, 1, 0.3, {}}, {"DIN 1045-1, Heft 400", false, 2, 0.3, {}},
        {"DIN 1045-1, power-law bond", false, 3, 0.3, {}},   {"DIN 1045-1, direct", false, 4, 0.3, {}},
        {"DIN 1045-1, direct, 0.2 mm", false, 4, 0.2, {}},    {"EN 1992-1-1 NA-DE, limit diameters", true, 1, 0.3, {}},
        {"EN 1992-1-1 NA-DE, Heft 400", true, 2, 0.3, {}},    {"EN 1992-1-1 NA-DE, power-law bond", true, 3, 0.3, {}},
        {"EN 1992-1-1 NA-DE, direct", true, 4, 0.3, {}},      {"EN 1992-1-1 NA-DE, direct, 0.2 mm", true, 4, 0.2, {}},
        // The position's short-term loading and poor bond reach the methods.
        {"DIN 1045-1, limit diameters, short-term", false, 1, 0.3, {true, false}},
        {"DIN 1045-1, Heft 400, poor bond, short-term", false, 2, 0.3, {true, true}},
        {"DIN 1045-1, power-law bond, poor bond", false, 3, 0.3, {false, true}},
        {"EN 1992-1-1 NA-DE, direct, short-term", true, 4, 0.3, {true, false}},
        // The recommended values: Table 7.2N with (7.6N), s_r,max of (7.11) with k3 c.
        {"EN 1992-1-1 recommended, limit diameters", true, 1, 0.3, {}, true},
        {"EN 1992-1-1 recommended, Heft 400", true, 2, 0.3, {}, true},
        {"EN 1992-1-1 recommended, power-law bond", true, 3, 0.3, {}, true},
        {"EN 1992-1-1 recommended, direct, 0.2 mm", true, 4, 0.2, {}, true},
        {"EN 1992-1-1 recommended, direct, poor bond", true, 4, 0.3, {false, true}, true},
    };
    // The installed German annex that the EN runs take: its crack factors k3 = 0, k4 = 1/3.6.
    {
        auto set = std::make_unique<NadSetRecord>();
        Init_NAD_Set_Parts(set.get());
        FILE* f = std::fopen((designtest::top() + "/examples/DATA/NAD/Deutschland.NAD").c_str(), "r");
        ASSERT_TRUE(f);
        ASSERT_EQ(Read_NAD_File(f, set.get()), 1);
        std::fclose(f);
        EXPECT_EQ(NAD_Set_Annex_Kind(set.get()), 1);
        EXPECT_NEAR(set->ec2.k3_crack, 0.0, 1e-12);
        EXPECT_NEAR(set->ec2.k4_crack, 1 / 3.6, 1e-6);
    }
    for (const Crack_Case& k : cases) {
        SCOPED_TRACE(k.name);
        Strip_Run r;
        Run_Strip(r, k.en, k.method, k.w, 2.4, kGiven, 2, k.bond, k.recommended ? "Standard" : "Deutschland");
        if (::testing::Test::HasFatalFailure()) {
            Remove(r);
            return;
        }
        const std::vector<double>& row = r.midspan;
        const double M = row[9];
        EXPECT_NEAR(After(r.oli, "m\xCE\\xxEd\xCEr = "), M, 0.006);
        EXPECT_NEAR(M, 2.4 * 4 * 25 / 8, 0.01 * 30);
        // The layer: 1u holds the final reinforcement and its limit diameter; 1o stays empty.
        const double As = Design(row, 2);
        EXPECT_GE(As, kGiven - 1e-6);
        EXPECT_NEAR(Design(row, 0), 0, 1e-9);
        const double required = Hand_Required(kStrip, k.en, k.method, M, k.w, k.bond, k.recommended);
        const double raised = Hand_Raised(kStrip, k.en, k.method, M, k.w, k.bond, k.recommended);
        const Hand h = Hand_Section(kStrip, k.en, k.method, As, M, k.w, k.bond, k.recommended);
        // Raised: the criterion holds at the final reinforcement, which is the hand raising of the
        // given reinforcement (at least the least reinforcement that meets it).
        EXPECT_GT(required, kGiven);
        EXPECT_GE(h.ds, kPhi * (1 - 1e-3)) << As << " " << required;
        EXPECT_GE(As, 0.99 * required);
        EXPECT_NEAR(As, raised, 0.01 * raised) << required;
        EXPECT_NEAR(Design(row, 7), As - kGiven, 0.002); // the increment of 1u
        EXPECT_NEAR(After(r.service, "Bewehrung in cm\xCE/2\xCEr\xCE" "b/m:\n   a\xCE\\sr1o\xCEr = 0.00,  a\xCE\\sr1u\xCEr = "),
                    As, 0.006) << r.service;
        // The protocol at the final reinforcement: the method and the law that ran, sigma_s and
        // the limit diameter, h_c,ef and the method's values.
        static const char* names[5] = {"", "Grenzdurchmesser (ohne direkte Berechnung)", "Verfahren nach Heft 400, DAfStb",
                                       "Verfahren nach Beton- und Stahlbetonbau 80",
                                       "direkte Berechnung von s\xCE\\r,max\xCEr und \xBE\xCE\\sm\xCEr - \xBE\xCE\\cm\xCEr"};
        EXPECT_NE(r.service.find(std::string("Rissbreite: ") + names[k.method] + ",\n   Spannungsdehnungslinie des Betons linear mit "),
                  std::string::npos) << r.service;
        EXPECT_NEAR(After(r.service, "\xCC\xCE\\r1u\xCEr = "), h.sigma, 0.01 * h.sigma) << r.service;
        EXPECT_NEAR(Design(row, 19), h.ds, 0.01 * h.ds) << "layer: limit diameter of 1u";
        EXPECT_NEAR(After(r.service, "d\xCE\\sr1u\xCEr = "), h.ds, 0.01 * h.ds + 0.05) << r.service;
        const std::string face = "1u:  h\xCE\\c,ef\xCEr = ", lead = "1u:";
        const size_t line = r.service.find(lead, r.service.find("Rissbreite: "));
        ASSERT_NE(line, std::string::npos) << r.service;
        const std::string values = r.service.substr(line, r.service.find('\n', line) - line);
        // The power-law method works on the whole section and shows no h_c,ef.
        if (k.method == 3) EXPECT_EQ(values.find("h\xCE\\c,ef"), std::string::npos) << values;
        else EXPECT_NEAR(After(values, face), h.hcef, 0.01 * h.hcef) << values;
        if (k.method == 4) {
            EXPECT_NEAR(After(values, "s\xCE\\r,max\xCEr = "), h.srmax, 0.01 * h.srmax) << values;
            EXPECT_NEAR(After(values, "w\xCE\\k\xCEr = "), h.w, 0.01 * h.w + 0.0005) << values;
            EXPECT_LE(h.w, k.w * (1 + 1e-3));
        } else if (k.method == 2 || k.method == 3) {
            EXPECT_NEAR(After(values, "\xCC\xCE\\sr\xCEr = "), h.sigmaR, 0.01 * h.sigmaR) << values;
            EXPECT_NEAR(After(values, "w\xCE\\k\xCEr = "), h.w, 0.01 * h.w + 0.0005) << values;
        }
        Remove(r);
    }
}

// The direct calculation with the recommended values (EN 1992-1-1 7.3.4, k3 = 3.4, k4 = 0.425,
// k1 = 0.8, k2 = 0.5) takes the cover as it is: 16 mm bars at the axis distance 5 cm (c = 50 - 8 =
// 42 mm, d = 15 cm), 12.0 cm²/m given, w_max = 0.22 mm, 3.5 times 4 kN/m² (m_Ed = 3.5 x 4 x 25 / 8
// = 43.75 kNm/m at midspan). By hand, at 12.0 cm²/m: alpha_e = 200000 / 32837 = 6.09, rho =
// 12 / 1500, x = 4.01 cm, sigma_s = 43.75e-3 / (12e-4 (0.15 - 0.0134)) = 266.8 MN/m²; h_c,ef =
// min(2.5 x 5, (20 - 10) / 3) = 3.33 cm, rho_eff = 12 / 333 = 0.0360; s_r,max = 3.4 x 42 + 0.425
// x 0.8 x 0.5 x 16 / 0.0360 = 142.8 + 75.6 = 218.4 mm; eps_sm - eps_cm = max(266.8 - 0.4 x 2.90
// (27.8 + 6.09), 0.6 x 266.8) / 200000 = 1.138e-3; w_k = 0.248 mm > 0.22: not enough, about
// 13.2 cm²/m are (the least A_s whose limit diameter (w_max Es / (eps) - 3.4 c) rho_eff / (k1 k2
// k4) reaches 16 mm: 13.16). A cover bounded at 30 mm would give s_r,max = 177.6 mm, w_k =
// 0.202 mm and accept the 12.0 cm²/m. The neighbour at the axis distance 3.8 cm has c = 30 mm
// itself: sigma_s = 246.3 MN/m², s_r,max = 177.6 mm, w_k = 0.184 mm, the 12.0 cm²/m hold.
TEST(AreaCrackCheck, TheDirectCalculationTakesTheRealCover) {
    const double given = 12.0, phi = 16, w = 0.22;
    for (double d1 : {5.0, 3.8}) {
        SCOPED_TRACE(testing::Message() << "axis distance " << d1 << " cm");
        const Hand_Crack_Section q{kB, kH, d1, phi, given, true};
        Strip_Run r;
        Run_Strip(r, true, 4, w, 3.5, given, 2, {}, "Standard", d1, phi);
        if (::testing::Test::HasFatalFailure()) {
            Remove(r);
            return;
        }
        const double M = r.midspan[9];
        EXPECT_NEAR(M, 43.75, 0.01 * 43.75);
        const Hand at = Hand_Section(q, true, 4, given, M, w, {}, true);
        const bool raised = d1 > 4;
        if (raised) {
            EXPECT_NEAR(at.sigma, 266.8, 0.01 * 266.8);
            EXPECT_NEAR(at.srmax, 218.4, 0.3);
            EXPECT_NEAR(at.w, 0.248, 0.002);
        } else {
            EXPECT_NEAR(at.srmax, 177.6, 0.3);
            EXPECT_NEAR(at.w, 0.184, 0.002);
        }
        const double required = Hand_Required(q, true, 4, M, w, {}, true);
        if (raised) {
            EXPECT_NEAR(required, 13.16, 0.02);
        }
        const double As = Design(r.midspan, 2);
        if (raised) {
            EXPECT_NEAR(As, Hand_Raised(q, true, 4, M, w, {}, true), 0.01 * required);
            EXPECT_GE(As, 0.99 * required);
        } else {
            EXPECT_NEAR(As, given, 0.002);
        }
        // The protocol at the final reinforcement: h_c,ef, s_r,max with the cover of 42 mm (or
        // 30), w_k within w_max, and the limit diameter.
        const Hand h = Hand_Section(q, true, 4, As, M, w, {}, true);
        const size_t line = r.service.find("1u:", r.service.find("Rissbreite: "));
        ASSERT_NE(line, std::string::npos) << r.service;
        const std::string values = r.service.substr(line, r.service.find('\n', line) - line);
        EXPECT_NEAR(After(values, "1u:  h\xCE\\c,ef\xCEr = "), h.hcef, 0.01 * h.hcef) << values;
        EXPECT_NEAR(After(values, "s\xCE\\r,max\xCEr = "), h.srmax, 0.005 * h.srmax) << values;
        EXPECT_NEAR(After(values, "w\xCE\\k\xCEr = "), h.w, 0.01 * h.w + 0.0005) << values;
        EXPECT_LE(After(values, "w\xCE\\k\xCEr = "), w + 0.0005) << values;
        EXPECT_NEAR(Design(r.midspan, 19), h.ds, 0.01 * h.ds) << "layer: limit diameter of 1u";
        EXPECT_GE(Design(r.midspan, 19), phi - 0.01);
        Remove(r);
    }
}

// The steel stress of the cracked strip with the parabola-rectangle law of the design (f_c =
// 0.85 f_ck, eps_c2 = -2 per mille, n = 2; no tension) by hand: the edge strain eps0 and the
// depth x from the equilibrium b x f_c (eta - eta²/3) = As Es eps0 (d - x)/x (eta = eps0 / eps_c2
// below 1) and M = As sigma_s (d - a x) with the resultant's depth a x, a = (4 - eta) / (12 - 4 eta).
double Parabola_Steel_Stress(double As, double M) {
    const double d = (kH - kD1) * 0.01, b = 1.0, fc = 0.85 * kFck, A = As * 1e-4, Mm = M * 1e-3;
    // For a top strain the depth of equilibrium, then the moment it carries.
    auto state = [&](double eps0, double* x, double* sigma) {
        const double eta = eps0 / 0.002;
        double lo = 1e-5, hi = d;
        for (int i = 0; i < 100; ++i) {
            const double m = (lo + hi) / 2;
            const double fcForce = b * m * fc * (eta - eta * eta / 3), fs = A * kEs * eps0 * (d - m) / m;
            (fcForce > fs ? hi : lo) = m;
        }
        *x = (lo + hi) / 2;
        *sigma = kEs * eps0 * (d - *x) / *x;
        return A * *sigma * (d - (4 - eta) / (12 - 4 * eta) * *x);
    };
    double lo = 1e-7, hi = 0.002, x = 0, sigma = 0;
    for (int i = 0; i < 100; ++i) {
        const double m = (lo + hi) / 2;
        (state(m, &x, &sigma) > Mm ? hi : lo) = m;
    }
    state((lo + hi) / 2, &x, &sigma);
    return sigma;
}

// The stress-strain option of the verification decides the concrete law of the check: 5 times
// 4 kN/m² (m_xx = 62.5 kNm/m) on 12 cm²/m, the concrete at the edge about 18 MN/m²: the linear
// law (alpha_e = Es / Ecm) and the parabola-rectangle law give steel stresses apart, and the
// protocol's is that of the law asked for and named, under both codes.
TEST(AreaCrackCheck, TheStressStrainOptionDecidesTheConcreteLaw) {
    for (bool en : {false, true})
        for (int law : {0, 2}) {
            SCOPED_TRACE(testing::Message() << (en ? "EN 1992-1-1 NA-DE" : "DIN 1045-1") << ", option " << law);
            Strip_Run r;
            Run_Strip(r, en, 4, 0.4, 5.0, 12.0, law);
            if (::testing::Test::HasFatalFailure()) {
                Remove(r);
                return;
            }
            const double M = r.midspan[9];
            EXPECT_NEAR(M, 5.0 * 4 * 25 / 8, 0.01 * 62.5);
            EXPECT_NEAR(Design(r.midspan, 2), 12.0, 0.002); // no raising at 0.4 mm
            const double linear = Hand_Section(kStrip, en, 4, 12.0, M, 0.4).sigma, parabola = Parabola_Steel_Stress(12.0, M);
            ASSERT_GT(std::fabs(parabola - linear), 0.012 * linear);
            const double expected = law == 2 ? linear : parabola;
            EXPECT_NEAR(After(r.service, "\xCC\xCE\\r1u\xCEr = "), expected, 0.004 * expected) << r.service;
            const std::string text = law == 2 ? "linear mit \xBA = E\xCE\\s\xCEr/E\xCE\\cm\xCEr"
                                     : en     ? "nach 3.1.7"
                                              : "nach 9.1.6";
            EXPECT_NE(r.service.find("Spannungsdehnungslinie des Betons " + text + "\n"), std::string::npos) << r.service;
            Remove(r);
        }
}

} // namespace
