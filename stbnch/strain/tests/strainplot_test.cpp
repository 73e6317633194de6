// Stress-strain line plot: the block written, its values against the law, and the list
// rendered as an XY plot.
#include "stbnch/strain/strainplot.h"

#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Writes the stress-strain plot block into a temporary file, reads it back as text and compares it
// line by line, first for a steel law, then for a concrete law and for no law. The helpers here
// feed one another: plot returns the raw block, lines_of cuts it into indexed lines, and
// hand_stress gives the expected values independently of the plotted code. The last test hands the
// same text to the list parser and the PDF renderer and searches the extracted page text for the
// labels.
std::string plot(const ConcreteLaw* c, const SteelLaw* s, double lo, double hi) {
    FILE* f = std::tmpfile();
    Plot_Stress_Strain_Lines(f, 16, 3, 0.5, c, s, "BSt 500", lo, hi);
    std::fflush(f);
    // The stream was just written, so it must be flushed and repositioned before it may be read;
    // without the rewind the loop below would start at the end and return an empty string.
    std::rewind(f);
    std::string text;
    int ch;
    while ((ch = std::fgetc(f)) != EOF) text.push_back(char(ch));
    std::fclose(f);
    return text;
}

// The newline that ends the text yields no extra empty entry, so the size of the result is the
// exact number of lines written and the tests can index from it.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Bilinear steel without hardening: 500 MN/m2 at 2.5 per mille, limit 5 per mille.
SteelLaw steel_law() {
    // Stresses are in kN/m2 and strains are plain numbers: 500000 / 200e6 = 0.0025 is the yield
    // strain. Both factors of 1 keep the stress level after yielding.
    SteelLaw s{};
    s.fyT = 500000;
    s.kT = 1;
    s.epsUT = 0.005;
    s.esT = 200e6;
    s.fyC = 500000;
    s.kC = 1;
    s.epsUC = 0.005;
    s.esC = 200e6;
    return s;
}

// The slope 200e3 is the modulus 200e6 kN/m2 in MN/m2. A strain of 0.0001 gives 20, and from
// 0.0025 on the clamp holds 500.
double hand_stress(double x) { // MN/m2 of the law above within its range
    return std::max(-500.0, std::min(500.0, 200e3 * x));
}

// A command that cannot be started gives an empty string, so a caller searching the output fails
// there instead of passing unnoticed.
std::string shell(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

} // namespace

TEST(StrainPlot, SteelLawSampledEveryTenthPerMille) {
    const SteelLaw s = steel_law();
    const std::string text = plot(nullptr, &s, -0.01, 0.01);
    const std::vector<std::string> l = lines_of(text);
    // Guards the fixed indices below. The range of 20 per mille in steps of 0.1 gives 200 axis
    // segments after 5 header lines, then 9 lines of labels and limits, then 200 value pairs.
    ASSERT_GE(l.size(), 5u + 200 + 9 + 200);
    EXPECT_EQ(l[0], "#SHOWXYPLOT");
    EXPECT_EQ(l[1], "0 1 0");
    EXPECT_EQ(l[2], " Spannungsdehnungslinie BSt 500");
    EXPECT_EQ(l[3], "0 2.00 16.00 3.00");
    EXPECT_EQ(l[4], "200 -10.000000 10.000000");
    // Segments are written in per mille as start and end points; the first is at index 5 and the
    // last at 5 + 199 = 204.
    EXPECT_EQ(l[5], "-1 -10.000000 -1 -9.900000");
    EXPECT_EQ(l[204], "-1 9.900000 -1 10.000000");
    const std::vector<std::string> tail(l.begin() + 205, l.begin() + 214);
    const std::vector<std::string> want_tail = {
        "64 1", "0 2 2", " \xCC in MN/m\xCE/2\xCEr", " \xBE in \x89", " min \xCC = -500.0",
        " max \xCC = 500.0", "61 1 -500.000000 500.000000", "0 0 0", "0"};
    EXPECT_EQ(tail, want_tail);
    ASSERT_EQ(l.size(), 414u);
    for (int j = 0; j < 200; j++) {
        double a = 0, b = 0;
        ASSERT_EQ(std::sscanf(l[size_t(214 + j)].c_str(), "%lf %lf", &a, &b), 2) << j;
        const double x = -0.01 + j * 1e-4;
        // Within the law's range and one step beyond it the law's stress, further out 0.
        const auto want = [](double e) { return std::fabs(e) > 0.0051 + 1e-12 ? 0.0 : hand_stress(e); };
        // The cut-off at 5.1 per mille falls on a sample, for instance j = 49 with -0.01 + 0.0049
        // = -0.0051. Rounding decides there between 500 and 0, so that point is left out.
        if (std::fabs(std::fabs(x) - 0.0051) > 1e-9) {
            EXPECT_NEAR(a, want(x), 1e-6) << j;
        }
        // The right end of a segment meets the same cut-off one step earlier, at j = 48.
        if (std::fabs(std::fabs(x + 1e-4) - 0.0051) > 1e-9) {
            EXPECT_NEAR(b, want(x + 1e-4), 1e-6) << j;
        }
    }
    // Compared as text, so a negative zero printed with its sign would fail here.
    EXPECT_EQ(l[214], "0.000000 0.000000");
    double a = 1, b = 0; // at 0 and 0.1 per mille
    ASSERT_EQ(std::sscanf(l[214 + 100].c_str(), "%lf %lf", &a, &b), 2);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 20.0);
}

TEST(StrainPlot, ShortBlockNullFileAndNoLaw) {
    const SteelLaw s = steel_law();
    // With the limits reversed, -1 stands where the segment count was, no segments or value pairs
    // follow, and both stress limits are zero.
    EXPECT_EQ(plot(nullptr, &s, 0.01, -0.01),
              "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie BSt 500\n0 2.00 16.00 3.00\n"
              "-1 10.000000 -10.000000\n64 1\n0 2 2\n \xCC in MN/m\xCE/2\xCEr\n \xBE in \x89\n"
              " min \xCC = 0.0\n max \xCC = 0.0\n61 1 0.000000 0.000000\n0 0 0\n0\n");
    // There is nothing to compare; the call passes by returning without touching the null file.
    Plot_Stress_Strain_Lines(nullptr, 16, 3, 0.5, nullptr, &s, "x", -0.01, 0.01);
    // No law: a zero line over [-0.02, 0.02] in steps of 0.4 per mille.
    const std::vector<std::string> l = lines_of(plot(nullptr, nullptr, -0.02, 0.02));
    EXPECT_EQ(l[4], "100 -20.000000 20.000000");
    EXPECT_EQ(l[5], "-1 -20.000000 -1 -19.600000");
    // Values begin after 5 header lines, 100 segments and 9 label lines, hence index 114.
    for (size_t i = 114; i < l.size(); i++) EXPECT_EQ(l[i], "0.000000 0.000000");
    // A law range outside the plotted range still ends.
    const std::vector<std::string> m = lines_of(plot(nullptr, &s, 0.02, 0.03));
    EXPECT_EQ(m[4], "100 20.000000 30.000000");
}

TEST(StrainPlot, ConcreteLawIsPreferred) {
    ConcreteLaw c{};
    c.fc = 17000;
    c.epsCu = -0.0035;
    c.epsC2 = -0.002;
    c.n = 2;
    const SteelLaw s = steel_law();
    // Both laws are passed. Steel would reach -500 in this range, so the minimum of -17.0 below
    // shows that the concrete law was drawn.
    const std::vector<std::string> l = lines_of(plot(&c, &s, -0.0035, 0.0));
    // Range [-3.5, 0] per mille in steps of 0.035 per mille.
    EXPECT_EQ(l[4], "100 -3.500000 0.000000");
    EXPECT_EQ(l[5 + 100 + 4], " min \xCC = -17.0");
    EXPECT_EQ(l[5 + 100 + 5], " max \xCC = 0.0");
    double a = 0, b = 0;
    ASSERT_EQ(std::sscanf(l[5 + 100 + 9].c_str(), "%lf %lf", &a, &b), 2);
    EXPECT_NEAR(a, -17.0, 1e-6); // on the plateau
}

TEST(StrainPlot, ListRendersAsXYPlot) {
    const SteelLaw s = steel_law();
    const std::string text = plot(nullptr, &s, -0.01, 0.01) + "#NEWPAGE\n";
    grft::Document doc;
    // The message is evaluated only when parsing fails, so problems[0] is not read from an empty
    // list on success.
    ASSERT_TRUE(grft::Parse_Oli(text, doc)) << doc.problems[0];
    ASSERT_EQ(doc.blocks[0].kind, grft::BlockKind::XYPlot);
    EXPECT_EQ(doc.blocks[0].segments.size(), 200u);
    ASSERT_EQ(doc.blocks[0].curves.size(), 1u);
    EXPECT_EQ(doc.blocks[0].curves[0].values.size(), 200u);
    // The parser checks above have already run at this point; only the rendering part is skipped
    // without the tool.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
    // The process id keeps test runs in parallel from writing the same PDF.
    const std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_strainplot.pdf";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    EXPECT_TRUE(rep.problems.empty());
    const std::string shown = shell("pdftotext '" + pdf + "' -");
    // The block holds single-byte codes for the symbols, while the extracted text is searched for
    // their UTF-8 form, so this also covers the character conversion.
    for (const char* want : {"Spannungsdehnungslinie BSt 500", "σ in MN/m2", "ε in ‰", "min σ = -500.0"})
        EXPECT_NE(shown.find(want), std::string::npos) << want << "\n" << shown;
    std::remove(pdf.c_str());
}
