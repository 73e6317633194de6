// The design protocol of a detail point as the engineer reads it: the design module's print list
// rendered to PDF and read back as text. Per combination the bending block (design forces,
// partial factors and design strengths, the reinforcement of each face with its strains) and the
// shear block (the input reinforcement, v_Ed against v_Rd,ct with rho_l, z, theta and a_sq),
// for the centre of the example plate and the middle of a one-way strip; the reinforcement
// against the parabola-rectangle design of EN 1992-1-1 by hand.
#include "design_run.h"

#include "../../itools/tests/oli_capture.h"
#include "../../stbem/tests/handbend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

bool Have_Pdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// An example copied into a fresh component folder, its inputs edited, the chain run.
struct Protocol : ::testing::Test {
    std::string dir, id;
    void SetUp() override {
        char t[] = "/tmp/uvnwprotXXXXXX";
        dir = mkdtemp(t);
        setenv("VEMOMEM", "256", 1);
    }
    void TearDown() override {
        if (!std::getenv("KEEP_PROTOCOL_DIR")) std::filesystem::remove_all(dir);
    }
    void from(const std::string& example, const std::string& component) {
        id = component;
        const std::string src = designtest::top() + "/examples/" + example + "/";
        for (const auto& e : std::filesystem::directory_iterator(src))
            std::filesystem::copy_file(e.path(), dir + "/" + e.path().filename().string());
    }
    std::string file(const std::string& name) const { return fetest::slurp(dir + "/" + name); }
    void put(const std::string& name, const std::string& text) const { fetest::spit(dir + "/" + name, text); }
    void replace(const std::string& name, const std::string& old, const std::string& now) const {
        std::string t = file(name);
        const size_t at = t.find(old);
        ASSERT_NE(at, std::string::npos) << name << ": " << old;
        t.replace(at, old.size(), now);
        put(name, t);
    }
    void detail_point(double x, double y) const {
        std::string qz = file(id + "XXQZ.EIN");
        const size_t at = qz.find("NACHWEISPUNKTE\n");
        ASSERT_NE(at, std::string::npos);
        const size_t count = at + 15, end = qz.find('\n', count) + 1;
        char line[64];
        std::snprintf(line, sizeof line, "1\n1 %.3f %.3f\n", x, y);
        // Any points the example had are replaced.
        size_t stop = end;
        for (int n = std::atoi(qz.c_str() + count); n > 0; --n) stop = qz.find('\n', stop) + 1;
        qz.replace(count, stop - count, line);
        put(id + "XXQZ.EIN", qz);
    }
    void chain() const {
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", id + "XXUV.EIN"), 0) << file(id + ".ERF");
        ASSERT_EQ(fetest::Run_Program(dir, "uvaldy3d", id + "XXUV.000"), 0) << file(id + ".ERF");
        ASSERT_EQ(designtest::run(dir, {id + "XXUV.000"}), 0) << file(id + "nw.erf");
        ASSERT_NE(file(id + ".RTI").find("STAT 1"), std::string::npos) << file(id + "nw.erf") << file(id + ".ERF");
    }
    // The design list rendered to PDF and read back as text (UTF-8, reading order).
    std::string pdf_text() const {
        const std::string oli = dir + "/" + id + "NWLB.OLI", pdf = dir + "/" + id + "NWLB.pdf";
        grft::Render_Report rep;
        EXPECT_TRUE(grft::Render_Oli_File(oli, pdf, &rep));
        for (const std::string& p : rep.problems) ADD_FAILURE() << p;
        return Shell_Output("pdftotext -layout '" + pdf + "' -");
    }
};

// The one-way strip of the crack example (5 m x 1 m, t = 0.20 m, simply supported on its short
// edges, nu = 0) as a linear run with the example plate's two load cases, g = 5 kN/m2 and
// q = 2.5 kN/m2, and one EN 1992-1-1 design over 1.35 g + 1.5 q.
void One_Way_Strip(Protocol& t) {
    t.from("crackstrip", "STRP");
    const std::string quad = fetest::slurp(designtest::top() + "/examples/nwquad/NWQDXXUV.EIN");
    std::string in = t.file("STRPXXUV.EIN");
    const auto block = [](const std::string& text, const std::string& from, const std::string& to) {
        const size_t a = text.find(from), b = text.find(to, a);
        EXPECT_NE(a, std::string::npos) << from;
        EXPECT_NE(b, std::string::npos) << to;
        return std::make_pair(a, b);
    };
    const auto swap = [&](const std::string& from, const std::string& to) {
        const auto [a, b] = block(in, from, to);
        const auto [c, d] = block(quad, from, to);
        in.replace(a, b - a, quad.substr(c, d - c));
    };
    swap("\nLASTEINGABE\n", "\n3DPLOT\n");
    swap("\nEINWIRK\n", "\n#NACHWEISE\n");
    const std::string allgem = "\n1 10 1 1 0.500";
    ASSERT_NE(in.find(allgem), std::string::npos);
    in.replace(in.find(allgem), allgem.size(), "\n1 1 1 1 0.500");
    in = areainputs::With_Verification(in, 41, "1 0 0", 1,
                                       "    1 0 2 '1.35 g + 1.5 q' /\n        1 1.000000 1.350000 /\n"
                                       "        2 1.000000 1.500000 /\n");
    t.put("STRPXXUV.EIN", in);
    t.put("STRPXXQZ.EIN", areainputs::With_Concrete_Plate(t.file("STRPXXQZ.EIN"), true, 4));
}

// The design blocks of the detail print, one per designed row (collective or extreme), cut
// from the rendered text at the row headings after "Nachweis der Lastkombinationen".
std::vector<std::string> Row_Blocks(const std::string& text) {
    std::vector<std::string> blocks;
    const size_t from = text.find("Nachweis der Lastkombinationen");
    if (from == std::string::npos) return blocks;
    const std::string rest = text.substr(from, text.find("Zusammenfassung aller Nachweise", from) - from);
    static const std::regex heading(R"((^|\n) *(Extremierung \d+:|Lastkollektiv \d+:))");
    std::vector<size_t> at;
    for (std::sregex_iterator it(rest.begin(), rest.end(), heading), e; it != e; ++it)
        at.push_back(size_t(it->position(2)));
    for (size_t k = 0; k < at.size(); ++k)
        blocks.push_back(rest.substr(at[k], (k + 1 < at.size() ? at[k + 1] : rest.size()) - at[k]));
    return blocks;
}

// The number behind a key of the rendered text (its subscripts set apart by blanks or not, which
// the pattern takes as \s*), NaN without it.
double value_of(const std::string& text, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(pattern + R"(\s*=\s*(-?[0-9]+\.[0-9]+))"))) return std::nan("");
    return std::atof(m[1].str().c_str());
}

// The centre of the example plate (kind 31 of its verification, C30/37, B500, d = 17 cm in
// direction 1 and 16 cm in direction 2, shear design on): every designed row of the detail point
// prints its bending block and its shear block, and each block's reinforcement is the hand
// design of its own design moments (f_cd = 0.85 * 30 / 1.5, B500 on its inclined top branch to
// 525 / 1.15 at 25 per mille).
TEST_F(Protocol, EveryRowOfTheExamplePlatesCentreShowsItsBendingAndShearBlocks) {
    from("nwquad", "NWQD");
    put("NWQDXXQZ.EIN", areainputs::With_Concrete_Plate(file("NWQDXXQZ.EIN"), true));
    detail_point(2.0, 2.0);
    chain();
    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext missing";
    const std::string text = pdf_text();
    const std::vector<std::string> blocks = Row_Blocks(text);
    // The rows of the two extremisations (the extremes of the design forces) and the two plain
    // collectives, each with one design block.
    ASSERT_GT(blocks.size(), 2u + 2u) << text;
    const std::string design = text.substr(text.find("Nachweis der Lastkombinationen"));
    for (const char* row : {"Lastkollektiv 1:", "Lastkollektiv 2:", R"(Extremierung 1: min m\s*xx)", R"(Extremierung 2: max q\s*x)"})
        EXPECT_TRUE(std::regex_search(design, std::regex(row))) << row;
    const double fcd = 0.85 * 30 / 1.5, fyd = 500 / 1.15, ftd = 525 / 1.15;
    std::vector<double> designed;
    for (const std::string& b : blocks) designed.push_back(value_of(b, R"(a\s*s1u)"));
    const double largest = *std::max_element(designed.begin(), designed.end());
    for (const std::string& b : blocks) {
        SCOPED_TRACE(b);
        // The extremised component names the extreme: the plate's u_z first, no u_y.
        EXPECT_FALSE(std::regex_search(b, std::regex(R"(min u\s*y)")));
        EXPECT_NEAR(value_of(b, R"(γ\s*c)"), 1.5, 1e-9);
        EXPECT_NEAR(value_of(b, R"(γ\s*s)"), 1.15, 1e-9);
        EXPECT_NEAR(value_of(b, R"(α\s*cc)"), 0.85, 1e-9);
        EXPECT_NEAR(value_of(b, R"(f\s*cd)"), 17.0, 0.05);
        EXPECT_NEAR(value_of(b, R"(f\s*yd)"), 434.8, 0.05);
        const double mx = value_of(b, R"(m\s*xxEd)"), my = value_of(b, R"(m\s*yyEd)");
        ASSERT_FALSE(std::isnan(mx) || std::isnan(my));
        // Per layer: the load acts in +Z, the plate's z, so the sagging moments are positive and
        // put the lower faces "u" in tension.
        EXPECT_GT(mx, 0);
        EXPECT_GT(my, 0);
        const double as1 = Hand_As(1.0, 0.17, mx, fcd, fyd, ftd, 200000, 25);
        const double as2 = Hand_As(1.0, 0.16, my, fcd, fyd, ftd, 200000, 25);
        EXPECT_NEAR(value_of(b, R"(a\s*s1u)"), as1, 0.01 * as1 + 0.006);
        EXPECT_NEAR(value_of(b, R"(a\s*s2u)"), as2, 0.01 * as2 + 0.006);
        EXPECT_NEAR(value_of(b, R"(a\s*s1o)"), 0, 1e-9);
        EXPECT_NEAR(value_of(b, R"(a\s*s2o)"), 0, 1e-9);
        EXPECT_FALSE(std::isnan(value_of(b, R"(ε\s*c2u)")));
        EXPECT_FALSE(std::isnan(value_of(b, R"(ε\s*s1u)")));
        // The shear block with the longitudinal reinforcement it used: the reinforcement
        // present, at least the row's own and at most the largest any row of the point needs
        // (the bending of a pass raises the section's reinforcement to its rows' envelope).
        EXPECT_NE(b.find("Schubbemessung:"), std::string::npos);
        const double present = value_of(b, R"(a\s*s01u)");
        EXPECT_GE(present, value_of(b, R"(a\s*s1u)") - 1e-9);
        EXPECT_LE(present, largest + 1e-9);
        EXPECT_TRUE(std::count(designed.begin(), designed.end(), present) > 0) << present;
        EXPECT_FALSE(std::isnan(value_of(b, R"(v\s*Ed)")));
        EXPECT_FALSE(std::isnan(value_of(b, R"(v\s*Rdct)")));
        EXPECT_FALSE(std::isnan(value_of(b, R"(ρ\s*l)")));
        EXPECT_FALSE(std::isnan(value_of(b, R"(z)")));
        EXPECT_FALSE(std::isnan(value_of(b, R"(θ)")));
        EXPECT_NEAR(value_of(b, R"(a\s*sq\s*=\s*a\s*sq1\s*\+\s*a\s*sq2)"), 0, 1e-9);
    }
}

// The one-way strip at x = 1 m under p = 1.35 * 5 + 1.5 * 2.5 = 10.5 kN/m2 (EN 1992-1-1 without a
// national annex: alpha_cc = 1.0): m_Ed = p x (l - x) / 2 = 21.0 kNm/m and v_Ed = p (l/2 - x) =
// 15.75 kN/m. Bending by hand with f_cd = 30 / 1.5 = 20; shear by 6.2.2: v_Rd,c = C k (100 rho_l
// f_ck)^(1/3) d, C = 0.18 / 1.5, k = min(2, 1 + sqrt(200 / d)), and at least v_min = 0.035
// k^(3/2) f_ck^(1/2) d, here the larger; no shear reinforcement below it.
TEST_F(Protocol, TheOneWayStripShowsTheHandDesignOfItsCombination) {
    One_Way_Strip(*this);
    detail_point(1.0, 0.5);
    chain();
    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext missing";
    const std::string text = pdf_text();
    const std::vector<std::string> blocks = Row_Blocks(text);
    ASSERT_EQ(blocks.size(), 1u) << text;
    const std::string& b = blocks[0];
    EXPECT_NE(b.find("Lastkollektiv 1: 1.35 g + 1.5 q"), std::string::npos) << b;
    const double p = 1.35 * 5 + 1.5 * 2.5, l = 5, x = 1, d = 0.17, fck = 30;
    const double m = p * x * (l - x) / 2, v = p * (l / 2 - x);
    // Sagging in +Z: a positive moment, in tension at the lower face.
    EXPECT_NEAR(value_of(b, R"(m\s*xxEd)"), m, 0.01 * m) << b;
    EXPECT_NEAR(value_of(b, R"(α\s*cc)"), 1.0, 1e-9) << b;
    EXPECT_NEAR(value_of(b, R"(f\s*cd)"), 20.0, 0.05) << b;
    EXPECT_NEAR(value_of(b, R"(f\s*yd)"), 434.8, 0.05) << b;
    EXPECT_NEAR(value_of(b, R"(γ\s*c)"), 1.5, 1e-9);
    EXPECT_NEAR(value_of(b, R"(γ\s*s)"), 1.15, 1e-9);
    const double as = Hand_As(1.0, d, m, 20.0, 500 / 1.15, 525 / 1.15, 200000, 25);
    EXPECT_NEAR(value_of(b, R"(a\s*s1u)"), as, 0.01 * as) << b;
    EXPECT_NEAR(value_of(b, R"(a\s*s1o)") + value_of(b, R"(a\s*s2o)") + value_of(b, R"(a\s*s2u)"), 0, 1e-9);
    // Shear.
    EXPECT_NEAR(value_of(b, R"(v\s*1Ed)"), v, 0.01 * v) << b;
    EXPECT_NEAR(value_of(b, R"(1:\s*v\s*Ed)"), v, 0.01 * v) << b;
    const double rho = value_of(b, R"(a\s*s01u)") / (100 * d * 100);
    EXPECT_NEAR(value_of(b, R"(ρ\s*l)"), 1000 * rho, 0.006) << b;
    const double k = std::min(2.0, 1 + std::sqrt(200 / (1000 * d)));
    const double vrdc = 0.18 / 1.5 * k * std::cbrt(100 * rho * fck) * d * 1000;
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck) * d * 1000;
    EXPECT_GT(vmin, vrdc);
    EXPECT_NEAR(value_of(b, R"(1:\s*v\s*Ed\s*=\s*[0-9.]+ kN/m,\s*v\s*Rdct)"), vmin, 0.01 * vmin) << b;
    // z of the bending design (between 0.9 d and d) and theta within cot theta 1 ... 2.5.
    const double z = value_of(b, R"(z)");
    EXPECT_GT(z, 0.9 * 100 * d);
    EXPECT_LT(z, 100 * d);
    const double theta = value_of(b, R"(θ)");
    EXPECT_GE(theta, 21.8 - 0.05);
    EXPECT_LE(theta, 45.0);
    EXPECT_NEAR(value_of(b, R"(a\s*sq\s*=\s*a\s*sq1\s*\+\s*a\s*sq2)"), 0, 1e-9) << b;
}

} // namespace
