// The crack-width check of area members through the chain (mesh generator, FE calculation,
// design module) on the one-way strip of examples/crackstrip (5 m, t = 0.20 m, C30/37, B500,
// 5 cm²/m of 10 mm bars at the bottom, axis distance 3 cm): per method of the verification the
// cracked section of the midspan moment computed by hand against the collective's design layer
// and the detail point's protocol, under DIN 1045-1 and under EN 1992-1-1 with the values of the
// German national annex.
#include "design_run.h"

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

constexpr double kEs = 200000, kFck = 30, kH = 20, kD1 = 3, kB = 100, kPhi = 10, kGiven = 5.0;

// The materials of the hand section: E_cm of the code for f_cm = f_ck + 8 (DIN 1045-1 (9.1.3)
// alpha_i E_c0m; EN 1992-1-1 Table 3.1 22 (f_cm/10)^0.3 GPa), f_ctm = 0.3 f_ck^(2/3).
double Ecm(bool en) {
    const double fcm = kFck + 8;
    return en ? 22000 * std::pow(fcm / 10, 0.3) : (0.8 + fcm / 440) * 9500 * std::cbrt(fcm);
}
double Fctm() { return 0.3 * std::pow(kFck, 2.0 / 3.0); }

// The cracked strip by hand under the moment M (kNm/m) with A_s (cm²/m) at d = h - d1, the
// concrete linear with alpha_e = Es/Ecm and without tension; per method the values of its
// criterion: the limit diameter ds (mm) the crack width w_max allows, and what the method shows.
struct Hand {
    double x, sigma;      // compression zone (cm), steel stress (MN/m²)
    double hcef;          // depth of the effective tension area (cm)
    double ds;            // limit diameter (mm)
    double srmax, w;      // direct method: s_r,max (mm); w_k of the given bars (mm)
    double sigmaR;        // Heft 400 and power-law: the steel stress at cracking used
};

// The position's bond and load duration: good bond and long-term loading unless set.
struct Bond {
    bool shortTerm = false, poor = false;
};

Hand Hand_Section(bool en, int method, double As, double M, double wmax, Bond bond = {}) {
    Hand r{};
    const double d = kH - kD1, ae = kEs / Ecm(en), rho = As / (kB * d);
    const double xi = -ae * rho + std::sqrt(ae * rho * ae * rho + 2 * ae * rho);
    r.x = xi * d;
    r.sigma = M * 1e-3 / (As * 1e-4 * (d - r.x / 3) * 1e-2);
    // k_t 0.4 for long-term and 0.6 for short-term loading; k_zt0 = 1.
    const double s = r.sigma, fctm = Fctm(), kt = bond.shortTerm ? 0.6 : 0.4;
    // The tension depth of the uncracked section is h/2 under pure bending.
    const double ht = kH / 2;
    if (method == 1) {
        // Limit diameters: A_c,eff of the cracked face 2.5 d1 deep (at most h).
        r.hcef = std::min(2.5 * kD1, kH);
        const double aceff = kB * r.hcef;
        if (en) {
            // NA-DE (7.7.1DE): ds = ds* f_ct,eff / 2.9 with ds* = w 3.48e6 / sigma_s².
            r.ds = std::clamp(0.174 * kEs * 100 * wmax / (s * s) * fctm / 2.9, 1.0, 60.0);
        } else {
            // DIN 1045-1 (130), (131): ds* = w 18 Es / sigma_s², times the larger of
            // (1 - k_t) As / A_c,eff sigma_s and f_ct,eff, over f_ct,0 = 3.0.
            r.ds = std::clamp(18 * kEs * wmax / (s * s) * std::max((1 - kt) * As / aceff * s, fctm) / 3, 1.0, 60.0);
        }
    } else if (method == 4) {
        // Direct calculation: h_c,ef = min(2.5 d1, h_t / 2), rho_eff at least f_ct,eff / sigma_s
        // (s_r,max <= sigma_s ds / (3.6 f_ct,eff)); s_r,max = ds / (3.6 rho_eff) (NA-DE: k3 = 0,
        // k4 = 1/3.6, the same); eps_sm - eps_cm = max(sigma_s - k_t f_ct,eff (1/rho_eff + alpha_e),
        // 0.6 sigma_s) / Es.
        r.hcef = std::min(2.5 * kD1, ht / 2);
        double reff = As / (kB * r.hcef);
        if (reff * s < fctm) reff = fctm / s;
        const double dsig = std::max(s - kt * fctm * (1 / reff + ae), 0.6 * s);
        r.srmax = kPhi / (3.6 * reff);
        r.w = r.srmax * dsig / kEs;
        r.ds = std::clamp(3.6 * reff * wmax * kEs / dsig, 1.0, 60.0);
    } else if (method == 2) {
        // Heft 400: f_ct = 0.24 f_c^(2/3) with the strength of the check's concrete (the laws of
        // the serviceability checks make it a material of its own: f_c = f_ck); sigma_sr = 0.2 f_ct /
        // rho (bending, k2 = 0.5) with rho = As / (b h); rho_eff over A_c,eff h_t/3 deep; x = beta1
        // beta2 (sigma_sr / sigma_s)² (beta1 1.0 good, 0.5 poor bond; beta2 0.5 long-term, 1.0
        // short-term); E' = Es / (1.7 (1 - x) sigma_s); ds = 4 rho_eff (w E' - 50) / (k1 k2), w =
        // (0.25 k1 k2 ds / rho_eff + 50) / E' with k1 = 0.8 (good) or 1.6 (poor bond).
        const double fct = 0.24 * std::pow(kFck, 2.0 / 3.0), rhoA = As / (kB * kH), k1 = bond.poor ? 1.6 : 0.8, k2 = 0.5;
        r.hcef = std::min(2.5 * kD1, ht / 3);
        const double ssr = 0.2 * fct / rhoA;
        double sig = s, reff = rhoA;
        if (ssr <= s) sig = ssr, reff = As / (kB * r.hcef);
        else reff = (0.2 * fct / s) * kH / r.hcef;
        r.sigmaR = sig;
        const double beta1 = bond.poor ? 0.5 : 1.0, beta2 = bond.shortTerm ? 1.0 : 0.5;
        const double x = std::min(sig * sig * beta1 * beta2 / (s * s), 0.6);
        const double E = kEs / (1.7 * (1 - x) * s);
        r.ds = std::clamp(reff * 4 * (wmax * E - 50) / (k1 * k2), 1.0, 60.0);
        r.w = (k2 * kPhi * k1 * 0.25 / reff + 50) / E;
    } else {
        // Power-law bond (Beton- und Stahlbetonbau 80): C = (f_c + 5)^(2/3), f_c = f_ck as above; pure bending
        // (e/h infinite): f_ct = (0.24 h + 2.6) / (0.4 h + 1) C 0.46 k with k = 0.85 - 0.002 h;
        // sigma_sr = 0.22 f_ct / rho; beta 0.75 when sigma_sr < sigma_s (s' = 0.75 sigma_sr),
        // else 1 (s' = sigma_s); E' = 0.2150537634 Es / beta, D = sigma_s - 0.56 s'; ds = (w E' /
        // D)^t1 sigma_r^-t2 C; w = D / E' (sigma_r^t2 ds / C)^(1/t1) with t1, t2 = 1.12, 0.88 for
        // good and 1.02, 0.98 for poor bond.
        const double C = std::pow(kFck + 5, 2.0 / 3.0), k = 0.85 - 0.002 * kH;
        const double fct = (0.24 * kH + 2.6) / (0.4 * kH + 1) * C * 0.46 * k;
        const double ssr = 0.22 * fct / (As / (kB * kH));
        double sr = s, sp = s, beta = 1.0;
        if (ssr <= s) beta = 0.75, sr = ssr, sp = 0.75 * ssr;
        r.sigmaR = sr;
        const double D = s - 0.56 * sp, E = kEs * 0.2150537634408602 / beta;
        const double t1 = bond.poor ? 1.02 : 1.12, t2 = bond.poor ? 0.98 : 0.88;
        r.ds = std::clamp(std::pow(wmax * E / D, t1) * std::pow(sr, -t2) * C, 1.0, 60.0);
        r.w = D / E * std::pow(std::pow(sr, t2) * kPhi / C, 1 / t1);
    }
    return r;
}

// The reinforcement the criterion needs by hand: the least A_s whose limit diameter reaches the
// given bars (bisection; the limit grows with A_s).
double Hand_Required(bool en, int method, double M, double wmax, Bond bond) {
    double lo = 0.5, hi = 40;
    for (int i = 0; i < 80; ++i) {
        const double m = (lo + hi) / 2;
        (Hand_Section(en, method, m, M, wmax, bond).ds >= kPhi ? hi : lo) = m;
    }
    return hi;
}

// The reinforcement the check ends with by hand: from the given reinforcement, raised while the
// limit diameter stays below the given bars (r = ds_given / ds above 1) by the factor g = the
// larger of sqrt(r) and one step (1 + 0.1 / A_s), 1.1 for r above 1.21 in the first raising,
// 1.5 for r above 2.25 (A_s above 0.1 % of b h), else sqrt(r).
double Hand_Raised(bool en, int method, double M, double wmax, Bond bond) {
    double As = kGiven;
    for (int it = 0; it < 999; ++it) {
        const double r = kPhi / Hand_Section(en, method, As, M, wmax, bond).ds;
        if (r <= 1.0000001192092896) break;
        const double q = std::max(1 + 0.1 / As, 1.001), root = std::sqrt(r);
        const double g = root < q ? q : it == 0 && r > 1.2100000000000004 ? 1.1 : r > 2.25 && As > 0.001 * kB * kH ? 1.5 : root;
        As *= g;
    }
    return As;
}

// The strip's chain in a fresh folder: one crack-width verification (kind 32 or 42) with the
// method and the linear concrete law over f times load case 1 (4 kN/m²), the detail point at
// midspan, the position's options (the crack check with the steel stresses and limit diameters
// shown, the permitted width w at both faces, bars of 10 mm, the given lower reinforcement
// a_s01u = 5 cm²/m); under EN 1992-1-1 the German annex as the component's snapshot.
struct Strip_Run {
    std::string dir, oli, service;
    std::vector<double> midspan; // the collective layer's row of the largest m_xx
};

void Run_Strip(Strip_Run& r, bool en, int method, double w, double factor, double given = kGiven, int law = 2,
               Bond bond = {}) {
    setenv("VEMOMEM", "256", 1);
    std::string t = ::testing::TempDir() + "/uvnwcrackXXXXXX";
    ASSERT_NE(mkdtemp(t.data()), nullptr);
    r.dir = t;
    const std::string& dir = r.dir;
    const std::string src = designtest::top() + "/examples/crackstrip/";
    for (const auto& e : std::filesystem::directory_iterator(src))
        std::filesystem::copy_file(e.path(), dir + "/" + e.path().filename().string());
    if (en)
        std::filesystem::copy_file(designtest::top() + "/examples/DATA/NAD/Deutschland.NAD", dir + "/STRP_EC2.NAD");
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
    for (int n : {32, 33, 34, 35}) R(n, kPhi);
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
        Run_Strip(r, k.en, k.method, k.w, 2.4, kGiven, 2, k.bond);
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
        const double required = Hand_Required(k.en, k.method, M, k.w, k.bond);
        const double raised = Hand_Raised(k.en, k.method, M, k.w, k.bond);
        const Hand h = Hand_Section(k.en, k.method, As, M, k.w, k.bond);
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
            const double linear = Hand_Section(en, 4, 12.0, M, 0.4).sigma, parabola = Parabola_Steel_Stress(12.0, M);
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
