// The crack-width check of the beam example's member (DIN 1045-1, kind 32) through the chain
// (mesh generator, FE calculation, design module).
#include "design_run.h"

#include "../../stbem/tests/beamchain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The beam example with the member's options of the crack check's layout (and the further real
// options given) and one crack-width verification over 1.5 times load case 1, run through the
// design module; the collective layer's rows (12 results, design values 0 to 12 and 14 to 21).
struct Crack_Run {
    Member_Case c{32};
    std::vector<std::vector<double>> rows;
    std::string protocol;
};

void Run_Crack_Check(Crack_Run& r, std::initializer_list<std::pair<int, double>> more,
                     const std::string& settings = "0 0 0", double factor = 1.5) {
    setenv("VEMOMEM", "256", 1);
    const std::string dir = r.c.run.dir;
    const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/beam/";
    // The member's crack check switched on (option 21), with the options given.
    std::vector<std::pair<int, double>> options{{21, 1}};
    options.insert(options.end(), more.begin(), more.end());
    const std::string qz = Example_Beam_Design_Input(r.c.layout, options);
    ASSERT_FALSE(qz.empty());
    fetest::spit(dir + "/BALKXXUV.EIN", fetest::slurp(ex + "BALKXXUV.EIN"));
    ASSERT_TRUE(Run_Design_Chain(dir, "BALK", qz));
    std::string uv = With_Member_Verification(fetest::slurp(dir + "/BALKXXUV.EIN"), 32, settings);
    if (factor != 1.5) {
        const size_t at = uv.find(" 1.500000 /");
        ASSERT_NE(at, std::string::npos);
        uv.replace(at, 9, " " + std::to_string(factor));
    }
    ASSERT_FALSE(uv.empty());
    fetest::spit(dir + "/BALKXXUV.EIN", uv);
    ASSERT_EQ(designtest::run(dir, {"BALKXXUV.000"}), 0) << fetest::slurp(dir + "/BALKnw.erf");
    r.protocol = fetest::slurp(dir + "/BALKnw.erf");
    r.rows = designtest::layer_rows(fetest::slurp(dir + "/BALKN000.TLX"), 33);
    ASSERT_FALSE(r.rows.empty()) << r.protocol;
}

// Place k of the design values in a collective row.
double Design(const std::vector<double>& row, int k) { return row[size_t(12 + (k <= 12 ? k : k - 1))]; }

size_t Count(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// Without a permitted crack width (option 59) the section check refuses the crack check: every
// point is marked not verifiable (-1 in the check places 14 to 17) and the protocol names the
// failed crack check at each of them.
TEST(MemberCrackCheck, WithoutAPermittedCrackWidthNoPointIsVerifiable) {
    Crack_Run r;
    Run_Crack_Check(r, {});
    if (HasFatalFailure()) return;
    for (const auto& row : r.rows)
        for (int k = 14; k <= 17; ++k) EXPECT_EQ(Design(row, k), -1) << k;
    EXPECT_EQ(Count(r.protocol, "#NO -6103 "), r.rows.size()) << r.protocol;
}

// With the permitted crack width 0.3 mm and the limit diameters 16 mm every point is checked:
// no mark, no message. The verification asks neither the restraint (setting 4) nor the minimum
// reinforcement (setting 3), so the check's loads are zero and, no reinforcement being given,
// every total, increment and check place is 0.
TEST(MemberCrackCheck, WithThePermittedCrackWidthEveryPointIsChecked) {
    Crack_Run r;
    Run_Crack_Check(r, {{59, 0.3}, {60, 16}, {62, 16}});
    if (HasFatalFailure()) return;
    EXPECT_EQ(Count(r.protocol, "#NO -6103 "), 0u) << r.protocol;
    for (const auto& row : r.rows)
        for (int k = 0; k <= 21; ++k) {
            if (k == 13) continue;
            EXPECT_EQ(Design(row, k), 0) << k;
        }
}

// Hand crack width of a rectangle b x h with the tension steel As at depth d under the service
// moment M (MNm), DIN 1045-1 direct method: cracked section (alpha_e = Es/Ecm), sigma_s = M/(As z),
// rho_eff = As/(b h_eff) with h_eff = min(2.5 (h - d), (h - x)/2), raised to f_ct,eff/sigma_s;
// s_r,max = ds/(3.6 rho_eff); eps_sm - eps_cm = max(sigma_s - k_t f_ct,eff (1/rho_eff + alpha_e),
// 0.6 sigma_s)/Es with k_t = 0.4; w_k = s_r,max (eps_sm - eps_cm), mm.
double Hand_Crack_Width(double As, double M) {
    const double b = 0.30, h = 0.50, d = 0.45, Es = 200000, Ecm = 9500 * std::cbrt(30.0 + 8), fct = 2.9, ds = 16;
    const double ae = Es / Ecm, rho = As / (b * d);
    const double x = d * (-ae * rho + std::sqrt(ae * rho * ae * rho + 2 * ae * rho));
    const double ss = M / (As * (d - x / 3));
    double reff = As / (b * std::min(2.5 * (h - d), (h - x) / 2));
    if (reff * ss < fct) reff = fct / ss;
    const double strain = std::max(ss - 0.4 * fct * (1 / reff + ae), 0.6 * ss) / Es;
    return ds / (3.6 * reff) * strain;
}

// With the direct method of the crack width (setting 1 of 4) and the check loads (setting 4) on, 2.5 times load
// case 1, w = 0.3 mm and bars of 16 mm, no reinforcement given: at the point of the largest
// moment the check adds the tension face's steel that the hand crack width of the service moment
// (the design moment times 0.7) allows: w_k of the written steel at most 0.3 mm (2 % for the
// section solver), and at most 5 % more steel than the hand amount of w_k = 0.3 mm.
TEST(MemberCrackCheck, TheCrackWidthCheckAddsTheHandReinforcementOfTheServiceMoment) {
    Crack_Run r;
    Run_Crack_Check(r, {{59, 0.3}, {60, 16}, {62, 16}}, "4 0 0 1", 2.5);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Count(r.protocol, "#NO -6103 "), 0u) << r.protocol;
    const std::vector<double>* at = &r.rows[0];
    for (const auto& row : r.rows)
        if (std::fabs(row[10]) > std::fabs((*at)[10])) at = &row;
    const std::vector<double>& row = *at;
    const double M = 0.7 * std::fabs(row[10]) * 0.001;
    ASSERT_GT(M, 0.03);
    // Groups 1+2 bottom, 3+4 top; a negative moment stretches the top.
    const double tension = row[10] < 0 ? Design(row, 2) + Design(row, 3) : Design(row, 0) + Design(row, 1);
    const double other = row[10] < 0 ? Design(row, 0) + Design(row, 1) : Design(row, 2) + Design(row, 3);
    EXPECT_EQ(other, 0);
    ASSERT_GT(tension, 0);
    const double As = tension * 1e-4;
    EXPECT_LE(Hand_Crack_Width(As, M), 0.3 * 1.02) << tension;
    double lo = 1e-5, hi = 50e-4;  // the hand amount of w_k = 0.3 mm
    for (int i = 0; i < 60; ++i) (Hand_Crack_Width((lo + hi) / 2, M) > 0.3 ? lo : hi) = (lo + hi) / 2;
    EXPECT_GE(As, 0.99 * hi);
    EXPECT_LE(As, 1.05 * hi) << hi * 1e4;
    // The increments are the totals (nothing given; the totals written to 0.01), the ratio the
    // totals over 0.15 m².
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Design(row, 5 + k), Design(row, k), 0.005) << k;
    EXPECT_NEAR(Design(row, 4), tension * 0.01 / 0.15, 1e-4);
}

} // namespace
