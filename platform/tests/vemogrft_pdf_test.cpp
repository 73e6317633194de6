#include "vemogrft/pdf.h"

#include "page_column.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Data_Path(const char* name) {
    return std::string(SUITE_SOURCE_DIR "/platform/tests/data/") + name;
}

std::string Shell(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    int st = pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

bool Have_Poppler() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

int Pdf_Pages(const std::string& pdf) {
    std::string info = Shell("pdfinfo '" + pdf + "' 2>/dev/null");
    size_t p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

TEST(VemogrftPdf, ListFontSymbolsAndUmlautsToUtf8) {
    struct Case {
        const char* cp850;
        const char* utf8;
    };
    const Case cases[] = {
        {"St\x84rke \x8E\x99\x9A\xE1", "Stärke ÄÖÜß"},
        {"\xE5 \xF3 \xF2 \xF7 \xEC", "σ ≤ ≥ ≈ ∞"},
        {"20\xF8"
         "C, m\xFD, m\xFA",
         "20°C, m², m³"},
        {"\xC0 \xB8 \xBE \xA3 \x89 \x8C", "γ ψ ε Δ ‰ ⌀"},
        {"\xCC \xD6 \xD0 \x88", "σ τ ω →"},
        {"\xE0 \xC7 \xC6 \xC5 \xCB \xB0 \xBB \xC1", "α ν μ λ ρ θ β η"},
        // A member's two section axes: the shear force Q and the moment M of a beam's tables.
        {"Q\xD3 M\xC1", "Qζ Mη"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grft::List_Text_To_Utf8(c.cp850), c.utf8);
    EXPECT_EQ(grft::List_Line_Plain_Utf8("\xCE"
                                         "bSt\x84rke\xCE"
                                         "r \xCE{\xCEL}x\xCE\\c\xCEr"),
              "Stärke xc");
}

TEST(VemogrftPdf, SampleListRendersWithTextPagesAndOutline) {
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_sample_render.pdf";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Oli_File(Data_Path("sample.oli"), pdf, &rep));
    EXPECT_EQ(rep.pages, 2);
    EXPECT_EQ(Pdf_Pages(pdf), 2);
    // The missing picture file is reported, nothing else.
    ASSERT_EQ(rep.problems.size(), 1u) << rep.problems[0];
    EXPECT_NE(rep.problems[0].find("BILD.BMP"), std::string::npos);

    std::string text = Shell("pdftotext -layout '" + pdf + "' -");
    for (const char* want :
         {"1.",         "Tragwerk", "Stärke", "nicht",         "erfüllt",
          "σ",          "≤",        "γ",      "20°C",          "Tabelle der Lasten",
          "Lastfall 1", "12.50",    "n.e.",   "Nur ein Titel", "Siehe Seite 1",
          "Mitte σ",    "System",   "Bild 1", "Seite 1",       "Seite 2"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    EXPECT_EQ(text.find("╬"), std::string::npos); // no markup byte leaks

    std::ifstream in(pdf, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("/Outlines"), std::string::npos);
}

TEST(VemogrftPdf, PageBreaksFromNewPageAndLongTables) {
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    std::string list = "#SHOWTEXT\n eins\n#END_OF_TEXT\n#NEWPAGE\n#NEWPAGE\n"
                       "#SHOWTABLE\n0 0 0\n 1 0 -1 -1\n Kopfzeile\n";
    for (int i = 0; i < 200; ++i)
        list += " Zeile " + std::to_string(i) + "\n";
    list += "#END_OF_TEXT\n";
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(list, doc));
    std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_breaks.pdf";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    // One page of text; a second NEWPAGE on an empty page adds none; 201 table lines of 0.38 cm
    // on pages of 26.2 cm (68 lines) take three pages with the head repeated.
    EXPECT_EQ(rep.pages, 4);
    EXPECT_EQ(Pdf_Pages(pdf), 4);
    std::string text = Shell("pdftotext '" + pdf + "' -");
    size_t heads = 0;
    for (size_t p = 0; (p = text.find("Kopfzeile", p)) != std::string::npos; ++p)
        ++heads;
    EXPECT_EQ(heads, 3u);
    EXPECT_NE(text.find("Zeile 199"), std::string::npos);
}

// A table's titles stay with its head and first row, a drawing's with the drawing: after a table
// of n rows that fills the page to near its foot, the next table's titles stand on the page of
// its head (its first; a table broken after its first row repeats its head on the next page), a
// drawing's title on the page of the text it draws, whatever n.
TEST(VemogrftPdf, ATablesTitlesStayWithItsHead) {
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    auto table = [](const std::string& title, const std::string& head, int rows) {
        std::string t = "#SHOWTABLE\n 2 0 0\n " + title + "\n Stab 3 \n 1 1\n -1 -1 2 0 0 0 0 0 1 1 0\n 7.0 18.0\n " +
                        head + "      x\n        [m]\n";
        for (int i = 0; i < rows; ++i) t += " " + std::to_string(i + 1) + "      " + std::to_string(i) + ".000\n";
        return t + "#END_OF_TEXT\n";
    };
    const std::string drawing = "#SHOWGRAFIC\n1 0 0\n Zweite\n0 0 0\n-1\n0 18.0 4.8 0\n"
                                "9 1 1 1 1 33 \xAEKopf2\xAF\n-1\n";
    for (const bool tabled : {true, false})
        for (int n = 50; n <= 68; ++n) {
            grft::Document doc;
            ASSERT_TRUE(grft::Parse_Oli(table("Erste", "Kopf1", n) + (tabled ? table("Zweite", "Kopf2", 3) : drawing), doc));
            const std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_titles.pdf";
            grft::Render_Report rep;
            ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
            EXPECT_TRUE(rep.problems.empty()) << rep.problems[0];
            int title_page = 0, head_page = 0;
            for (int p = 1; p <= rep.pages; ++p) {
                const std::string text =
                    Shell("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' -");
                if (text.find("Zweite") != std::string::npos) title_page = p;
                if (text.find("Kopf2") != std::string::npos && head_page == 0) head_page = p;
            }
            EXPECT_GT(title_page, 0) << n;
            EXPECT_EQ(title_page, head_page) << (tabled ? "a table" : "a drawing") << " after " << n << " rows";
        }
}

TEST(VemogrftPdf, UnwritablePdfFails) {
    grft::Document doc;
    grft::Render_Report rep;
    EXPECT_FALSE(grft::Render_Pdf(doc, "/nonexistent/dir/x.pdf", ".", &rep));
    EXPECT_FALSE(rep.problems.empty());
    EXPECT_EQ(grft::Pdf_Path_For("/a/b/LISTE.OLI"), "/a/b/LISTE.pdf");
    EXPECT_EQ(grft::Pdf_Path_For("/a.b/LISTE"), "/a.b/LISTE.pdf");
}

TEST(VemogrftPdf, ListPrinterProgram) {
    std::string dir = testing::TempDir() + std::to_string(getpid()) + "_oliprint_run";
    ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
    std::ofstream(dir + "/LISTE.OLI", std::ios::binary) << "#SHOWTEXT\n Gr\x94\xE1"
                                                           "e \xE5 = 1.5\n#END_OF_TEXT\n";
    std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    int st = -1;
    Shell(prog + " " + dir + "/LISTE.OLI 2>&1", &st);
    EXPECT_EQ(st, 0);
    std::ifstream pdf(dir + "/LISTE.pdf");
    EXPECT_TRUE(pdf.good());
    if (Have_Poppler()) {
        EXPECT_NE(Shell("pdftotext " + dir + "/LISTE.pdf -").find("Größe σ = 1.5"),
                  std::string::npos);
    }
    std::string err = Shell(prog + " " + dir + "/FEHLT.OLI 2>&1", &st);
    EXPECT_EQ(st, 2);
    EXPECT_NE(err.find("not found"), std::string::npos);
    std::ofstream(dir + "/KAPUTT.OLI", std::ios::binary) << "#SHOWGRAFIC\n0 0 0\n";
    err = Shell(prog + " " + dir + "/KAPUTT.OLI 2>&1", &st);
    EXPECT_EQ(st, 1);
    EXPECT_NE(err.find("KAPUTT.OLI:1"), std::string::npos) << err;
}

} // namespace

namespace {

TEST(VemogrftPdf, PageReferencesReachForward) {
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli("#SHOWTEXT\n Anhang auf Seite \xCE{\xCEP 5 }.\n#END_OF_TEXT\n"
                                "#NEWPAGE\n#NEWPAGE\n#SHOWTEXT\n x\n#END_OF_TEXT\n#NEWPAGE\n"
                                "#STOREPAGENR\n5\n#SHOWTEXT\n Anhang\n#END_OF_TEXT\n",
                                doc));
    std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_pageref.pdf";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    EXPECT_EQ(rep.pages, 3);
    EXPECT_NE(Shell("pdftotext '" + pdf + "' -").find("Anhang auf Seite 3."), std::string::npos);
}

// A table's title that refers to a stored page is resolved like a text line.
TEST(VemogrftPdf, PageReferenceInATableTitle) {
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli("#STOREPAGENR\n7\n#SHOWTEXT\n Skizze\n#END_OF_TEXT\n"
                                "#SHOWTABLE\n 1 0 0\n Lasten (vgl. Skizze Seite \xCE{P7})\n 1 0 -1 -1 1\n 20.0\n"
                                " Linie        Wert\n     1       2.000\n#END_OF_TEXT\n",
                                doc));
    const std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_titleref.pdf";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    const std::string text = Shell("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Lasten (vgl. Skizze Seite 1)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Seite ?"), std::string::npos) << text;
}

TEST(VemogrftPdf, TruncatedListsRenderWithoutFault) {
    std::ifstream in(Data_Path("sample.oli"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string full = ss.str();
    std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_truncated.pdf";
    for (size_t n = 0; n < full.size(); n += 29) {
        grft::Document doc;
        grft::Parse_Oli(std::string_view(full).substr(0, n), doc, "cut");
        grft::Render_Report rep;
        EXPECT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep)) << n;
        EXPECT_GE(rep.pages, 1);
    }
}

TEST(VemogrftPdf, QuickViewWritesThePdfBesideTheList) {
    std::string dir = testing::TempDir() + std::to_string(getpid()) + "_quickview";
    ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
    std::ofstream(dir + "/_TLX.TMP", std::ios::binary) << "#SHOWTEXT\n Tabelle\n#END_OF_TEXT\n";
    EXPECT_EQ(Quick_OLI_View(dir.c_str(), "_TLX.TMP"), 1);
    EXPECT_TRUE(std::ifstream(dir + "/_TLX.pdf").good());
    EXPECT_EQ(Quick_OLI_Print(dir.c_str(), (dir + "/_TLX.TMP").c_str()), 1);
    EXPECT_EQ(Quick_OLI_View(dir.c_str(), "FEHLT.TMP"), 0);
    EXPECT_EQ(Quick_OLI_View(nullptr, nullptr), 0);
}

} // namespace

namespace {

TEST(VemogrftPdf, MutatedListsRenderWithoutFault) {
    std::ifstream in(Data_Path("sample.oli"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string full = ss.str();
    const char pool[] = {'\n', ' ', '-', '0', '9', 'x', '#', '\xCE', '{', '}', '\xAE', '\xAF', 'L'};
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8); };
    std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_mutated.pdf";
    for (int round = 0; round < 60; ++round) {
        std::string text = full;
        for (int k = 0; k < 6; ++k)
            text[next() % text.size()] = pool[next() % sizeof pool];
        grft::Document doc;
        grft::Parse_Oli(text, doc, "mutated");
        grft::Render_Report rep;
        EXPECT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep)) << round;
    }
}

} // namespace

namespace {

// A stress-strain line as the section checks write it: four segments, one curve.
const char kStressStrain[] =
    "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie C30/37\n"
    "0 2.00 16.00 3.00\n4 -3.500000 0.500000\n"
    "-1 -3.500000 -1 -2.000000\n-1 -2.000000 -1 -1.000000\n-1 -1.000000 -1 0.000000\n"
    "-1 0.000000 -1 0.500000\n64 1\n0 2 2\n \xCC in MN/m\xCE/2\xCEr\n \xBE in \x89\n"
    " min \xCC = -17.0\n max \xCC = 0.0\n61 1 -17.000000 0.000000\n0 0 0\n0\n"
    "-17.000000 -17.000000\n-17.000000 -12.750000\n-12.750000 0.000000\n0.000000 0.000000\n"
    "#NEWPAGE\n";

TEST(VemogrftPdf, XYPlotIsReadAndDrawn) {
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(kStressStrain, doc)) << doc.problems[0];
    ASSERT_EQ(doc.blocks.size(), 2u);
    const grft::Block& b = doc.blocks[0];
    ASSERT_EQ(b.kind, grft::BlockKind::XYPlot);
    EXPECT_EQ(b.titles[1][0], "Spannungsdehnungslinie C30/37");
    EXPECT_DOUBLE_EQ(b.xy_size[2], 16);
    EXPECT_DOUBLE_EQ(b.x_min, -3.5);
    ASSERT_EQ(b.segments.size(), 4u);
    EXPECT_DOUBLE_EQ(b.segments[3].second, 0.5);
    ASSERT_EQ(b.curves.size(), 1u);
    EXPECT_EQ(b.curves[0].labels.size(), 4u);
    EXPECT_DOUBLE_EQ(b.curves[0].range[2], -17);
    ASSERT_EQ(b.curves[0].values.size(), 4u);
    EXPECT_DOUBLE_EQ(b.curves[0].values[1].second, -12.75);
    EXPECT_EQ(doc.blocks[1].kind, grft::BlockKind::NewPage);

    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_xyplot.pdf";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    EXPECT_TRUE(rep.problems.empty());
    std::string text = Shell("pdftotext '" + pdf + "' -");
    for (const char* want : {"Spannungsdehnungslinie C30/37", "σ in MN/m2", "ε in ‰",
                             "min σ = -17.0", "-3.5", "0.5", "-17"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

TEST(VemogrftPdf, BrokenXYPlotIsReported) {
    grft::Document doc;
    std::string broken = kStressStrain;
    broken.replace(broken.find("61 1"), 4, "61 x");
    EXPECT_FALSE(grft::Parse_Oli(broken, doc));
    ASSERT_FALSE(doc.problems.empty());
    EXPECT_NE(doc.problems[0].find("XY plot"), std::string::npos) << doc.problems[0];
    EXPECT_EQ(doc.blocks.back().kind, grft::BlockKind::NewPage);
}

// The viewer's layout: "flags count", per curve its heading group, "style n" and its range, then
// per sub-curve its heading group, flag word and values. The design writers' layout: setting,
// label groups, a four-number range, "0", values.
const char kViewerFamily[] =
    "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n2 0 5\n7 0 8 2\n8 2 9 5\n"
    "0x0 2\n"
    " 0 1 0\n Linie\n0x38 2\n-1 6\n 0 0 1\n Min\n0x800000\n-1 3\n3 2\n0 0 0\n0x0\n4 5\n5 6\n"
    "0 0 0\n0x2039 1\n-3 0\n0 0 0\n0x11020\n1 -3\n-3 -2\n"
    "#NEWPAGE\n";
const char kTemperatureLine[] =
    "#SHOWXYPLOT\n0 0 0\n0 2.50 12.00 0\n2 0 0.300000\n-1 0.000000 -1 0.100000\n"
    "-1 0.100000 -1 0.300000\n64 1\n0 1 1\n \xCEHTemperatur\n in \xF8" "C\n58 2 20.000000 600.000000\n"
    "0 0 2\n Max: 600.00\xF8" "C\n Min: 20.00\xF8" "C\n0\n600.000000 300.000000\n300.000000 20.000000\n"
    "0 0 0\n0\n0.000000 0.000000\n0.000000 0.000000\n#NEWPAGE\n";

TEST(VemogrftPdf, XYPlotLayoutsAreToldApart) {
    struct Case {
        const char* text;
        bool viewer;
        std::vector<int> groups;
        std::vector<double> last_range;
    };
    const Case cases[] = {
        {kStressStrain, false, {0}, {61, 1, -17, 0}},
        {kTemperatureLine, false, {0, 1}, {}},
        {kViewerFamily, true, {0, 0, 1}, {0x2039, 1, -3, 0}},
    };
    for (const Case& c : cases) {
        grft::Document doc;
        ASSERT_TRUE(grft::Parse_Oli(c.text, doc)) << doc.problems[0];
        ASSERT_EQ(doc.blocks.size(), 2u) << c.text;
        const grft::Block& b = doc.blocks[0];
        EXPECT_EQ(b.viewer_layout, c.viewer) << c.text;
        ASSERT_EQ(b.curves.size(), c.groups.size()) << c.text;
        for (size_t k = 0; k < c.groups.size(); ++k) {
            EXPECT_EQ(b.curves[k].group, c.groups[k]) << c.text;
            EXPECT_EQ(b.curves[k].values.size(), b.segments.size()) << c.text;
        }
        EXPECT_EQ(b.curves.back().range, c.last_range) << c.text;
        EXPECT_EQ(doc.blocks[1].kind, grft::BlockKind::NewPage);
    }
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(kViewerFamily, doc));
    const grft::Block& b = doc.blocks[0];
    EXPECT_EQ(b.curves[0].labels, (std::vector<std::string>{"Linie", "Min"}));
    EXPECT_TRUE(b.curves[1].labels.empty());
    EXPECT_EQ(b.curves[0].flags, 0x800000u);
    EXPECT_EQ(b.curves[2].flags, 0x11020u);
    EXPECT_EQ(b.curves[1].values[1], (std::pair<double, double>{5, 6}));
    EXPECT_EQ(b.curves[2].values[0], (std::pair<double, double>{1, -3}));
}

// The viewer's line graphic in print as its window shows it: one diagram per curve, each over
// the range of its own values and 0 (uz 0 .. 0.3, qx -5 .. 5), the range numbers beside it and
// the key under it; a curve of values that print as 0.000 in its key (mxy, +/-1e-9) shows its
// zero line with the one number 0; the abscissa of a cut beginning at 1e-06 of its mesh begins
// at 0.
const char kViewerCurves[] =
    "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n2 1e-06 4\n1 1e-06 2 2\n2 2 3 4\n0x0 3\n"
    "1 0 0\n uz [mm]\n0x38 1\n-5.5 5.8\n0 0 0\n0x135001F\n0 0.3\n0.3 0\n"
    "1 0 0\n mxy [kNm/m]\n0x38 1\n-5.6 5.6\n0 0 0\n0x135001F\n1e-09 -1e-09\n-1e-09 0\n"
    "1 0 0\n qx [kN/m]\n0x38 1\n-5 5\n0 0 0\n0x135001F\n5 0\n0 -5\n#NEWPAGE\n";

TEST(VemogrftPdf, TheViewersCurvesPrintEachInItsOwnDiagram) {
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(kViewerCurves, doc)) << doc.problems[0];
    ASSERT_TRUE(doc.blocks[0].viewer_layout);
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_viewer_curves.pdf";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    EXPECT_TRUE(rep.problems.empty());
    std::istringstream text(Shell("pdftotext -layout '" + pdf + "' -"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(text, l);) {
        std::istringstream w(l);
        std::string words, one;
        while (w >> one) words += (words.empty() ? "" : " ") + one;
        if (!words.empty()) lines.push_back(words);
    }
    const std::vector<std::string> want = {"0.3", "0", "0 4", "uz [mm]", "0", "0 4", "mxy [kNm/m]",
                                           "5", "-5", "0 4", "qx [kN/m]"};
    EXPECT_TRUE(std::search(lines.begin(), lines.end(), want.begin(), want.end()) != lines.end())
        << Shell("pdftotext -layout '" + pdf + "' -");
}

TEST(VemogrftPdf, BrokenViewerXYPlotIsReported) {
    // A sub-curve short of its values, a count above the curves written, a broken flag word.
    std::string cut = kViewerFamily;
    cut.erase(cut.find("-3 -2\n"), 6);
    std::string more = kViewerFamily;
    more.replace(more.find("0x0 2"), 5, "0x0 3");
    std::string flag = kViewerFamily;
    flag.replace(flag.find("0x11020"), 7, "0x1102z");
    for (const std::string& text : {cut, more, flag}) {
        grft::Document doc;
        EXPECT_FALSE(grft::Parse_Oli(text, doc)) << text;
        ASSERT_FALSE(doc.problems.empty());
        EXPECT_NE(doc.problems[0].find("XY plot"), std::string::npos) << doc.problems[0];
        EXPECT_EQ(doc.blocks.back().kind, grft::BlockKind::NewPage);
    }
}

// ---- mesh pictures: pixel probes on the first page rendered at 100 dpi (grey levels)

struct Grey_Page {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    // Whether a pixel within one of the point (cm on the page) is darker than light grey.
    bool dark(double x_cm, double y_cm) const {
        int cx = int(x_cm / 2.54 * 100), cy = int(y_cm / 2.54 * 100);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int x = cx + dx, y = cy + dy;
                if (x >= 0 && y >= 0 && x < w && y < h && px[size_t(y) * w + x] < 200) return true;
            }
        return false;
    }
};

Grey_Page Render_Grey(const std::string& list_text, const std::string& stem, int page = 1) {
    Grey_Page g;
    std::string dir = testing::TempDir() + std::to_string(getpid()) + "_" + stem;
    std::ofstream(dir + ".oli", std::ios::binary) << list_text;
    grft::Render_Report rep;
    EXPECT_TRUE(grft::Render_Oli_File(dir + ".oli", dir + ".pdf", &rep));
    EXPECT_TRUE(rep.problems.empty()) << rep.problems[0];
    const std::string n = std::to_string(page);
    Shell("pdftoppm -r 100 -gray -f " + n + " -l " + n + " '" + dir + ".pdf' '" + dir + "'");
    std::ifstream in(dir + "-" + n + ".pgm", std::ios::binary);
    std::string magic;
    int maxv = 0;
    in >> magic >> g.w >> g.h >> maxv;
    in.get();
    if (magic != "P5" || g.w <= 0) return Grey_Page{};
    g.px.resize(size_t(g.w) * g.h);
    in.read(reinterpret_cast<char*>(g.px.data()), std::streamsize(g.px.size()));
    return g;
}

// The rows (cm from the page's top) of the first and last dark pixel between two columns (cm
// from the page's left edge) above a row (by default the text area's bottom, above the page
// number); -1 for both without ink there.
std::pair<double, double> Ink_Rows(const Grey_Page& g, double x0_cm, double x1_cm,
                                   double below_cm = 1.5 + 26.2) {
    const int c0 = std::max(0, int(x0_cm / 2.54 * 100)), c1 = std::min(g.w, int(x1_cm / 2.54 * 100));
    const int r1 = std::min(g.h, int(below_cm / 2.54 * 100));
    int top = -1, bottom = -1;
    for (int y = 0; y < r1; ++y)
        for (int x = c0; x < c1; ++x)
            if (g.px[size_t(y) * g.w + x] < 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    if (top < 0) return {-1, -1};
    return {top * 2.54 / 100, bottom * 2.54 / 100};
}

// A 4 x 4 cm framed graphic after the list moved down by "pre" cm, a table of short rows beside
// it in the left margin 5 cm moved down by d (the writers' words for a block beside a graphic:
// mark, way back, relative move, lowest), a long line after both.
std::string Beside_List(double pre, double d, int rows) {
    std::string s = "#SETYPOS\n1 " + std::to_string(pre) + "\n#SETYPOS\n768 1\n"
                    "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 4 0 4\n 6 0.1\n"
                    " 1 0.1 0.1 3.9 0.1\n 1 3.9 0.1 3.9 3.9\n 1 3.9 3.9 0.1 3.9\n 1 0.1 3.9 0.1 0.1\n-1\n"
                    "#SETMARGINS\n257 5 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 " +
                    std::to_string(d) + "\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
    for (int i = 0; i < rows; ++i) s += " MM\n";
    s += "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " +
         std::string(60, 'W') + "\n#END_OF_TEXT\n";
    return s;
}

// The parts of a page of Beside_List: the line after both (the only ink right of 10 cm), and
// above it the graphic (2.5 .. 6.5 cm), the gap up to the table's margin and the table.
struct Beside_Page {
    std::pair<double, double> line, frame, gap, table;
};

Beside_Page Probe_Beside(const Grey_Page& g) {
    Beside_Page p;
    p.line = Ink_Rows(g, 10, 21);
    const double above = p.line.first - 0.02;
    p.frame = Ink_Rows(g, 2.4, 6.6, above);
    p.gap = Ink_Rows(g, 6.7, 7.4, above);
    p.table = Ink_Rows(g, 7.4, 9.5, above);
    return p;
}

// A sketch file without its own width is fitted into the room right of and below its point:
// to the window's right edge and to its foot, here down the page ("0 14.0 4.5 0", the point
// (0.2, 0.4)): 13.8 by 4.1 for a sketch of 10 by 4, a scale of 4.1 / 4 = 1.025. Its line of 10
// drawn beside a line of 10 list units is 1.025 times as long.
TEST(VemogrftPdf, ASketchWithoutItsWidthFillsTheRoomDownThePage) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    const std::string folder = testing::TempDir() + std::to_string(getpid()) + "_sketchroom";
    Shell("mkdir -p '" + folder + "'");
    std::ofstream(folder + "/ROOM.OCM", std::ios::binary) << "0 10.0 -4.0 0\n 6 0.05\n 1 0.0 -1.0 10.0 -1.0\n-1\n";
    const char* kept = std::getenv("VEMO_FONT");
    const std::string kept_font = kept ? kept : "";
    setenv("VEMO_FONT", folder.c_str(), 1);
    const Grey_Page g = Render_Grey("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 14.0 4.5 0\n6 0.05\n1 0.2 4.3 10.2 4.3\n"
                                    "27 0.2 0.4 %FONT%\\ROOM.OCM\n0\n",
                                    "sketchroom");
    if (kept) setenv("VEMO_FONT", kept_font.c_str(), 1);
    else unsetenv("VEMO_FONT");
    // The rows with a long run of ink and their extent, top to bottom.
    std::vector<std::pair<int, int>> lines;  // first and last dark column of each line
    int last_row = -10;
    for (int y = 0; y < g.h; ++y) {
        int x0 = -1, x1 = -1, n = 0;
        for (int x = 0; x < g.w; ++x)
            if (g.px[size_t(y) * g.w + x] < 128) {
                if (x0 < 0) x0 = x;
                x1 = x, ++n;
            }
        if (n < 100) continue;
        if (y > last_row + 1) lines.push_back({x0, x1});
        last_row = y;
    }
    ASSERT_EQ(lines.size(), 2u);
    const double sketch = lines[0].second - lines[0].first, reference = lines[1].second - lines[1].first;
    EXPECT_NEAR(sketch / reference, 1.025, 0.02);
    EXPECT_NEAR(lines[0].first, lines[1].first, 2);  // both from the point's x
}

// A block beside a graphic stands beside it: the table right of the 5 cm margin starts within
// the graphic's height, d below the graphic's top (up for a negative d: the difference of the
// two cases is the difference of their d), and the line after both starts under the lower of
// the two, the graphic lower in the first case, the table in the second. The graphic's own top
// is where the list stood before it.
TEST(VemogrftPdf, BlockBesideAGraphicStandsBesideItAndTheNextUnderBoth) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    struct Case {
        double d;
        int rows;
        bool table_lower;
    };
    const Case cases[2] = {{0.75, 3, false}, {-0.25, 14, true}};
    double table_top[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const Beside_Page p = Probe_Beside(Render_Grey(Beside_List(3, c.d, c.rows), "beside" + std::to_string(i)));
        ASSERT_GT(p.line.first, 0) << i;
        ASSERT_GT(p.frame.first, 0) << i;
        ASSERT_GT(p.table.first, 0) << i;
        EXPECT_LT(p.line.second - p.line.first, 0.5) << i; // one line
        EXPECT_NEAR(p.frame.first, 1.5 + 3, 0.1) << i;
        EXPECT_NEAR(p.frame.second - p.frame.first, 3.8, 0.1) << i;
        EXPECT_EQ(p.gap.first, -1) << i;
        EXPECT_GT(p.table.first, p.frame.first + c.d - 0.1) << i;
        EXPECT_LT(p.table.first, p.frame.first + c.d + 0.5) << i;
        table_top[i] = p.table.first;
        EXPECT_EQ(p.table.second > p.frame.second, c.table_lower) << i;
        const double lower = std::max(p.frame.second, p.table.second);
        EXPECT_GT(p.line.first, lower) << i;
        EXPECT_LT(p.line.first, lower + 1.2) << i; // a row and the table's space after it
    }
    EXPECT_NEAR(table_top[0] - table_top[1], 1.0, 0.08);
}

// A block beside a graphic that does not fit below the graphic's top: the graphic and the
// block's first rows stay on the first page, the rest continues at the top of the next page in
// the block's margin (nothing left of it), and the line after the block starts under its last
// row.
TEST(VemogrftPdf, BlockBesideAGraphicThatDoesNotFitContinuesOnTheNextPage) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    const std::string list = Beside_List(20, 0.75, 40);
    const Grey_Page one = Render_Grey(list, "beside_break", 1);
    const Grey_Page two = Render_Grey(list, "beside_break", 2);
    ASSERT_GT(one.w, 0);
    ASSERT_GT(two.w, 0);
    EXPECT_EQ(Ink_Rows(one, 10, 21).first, -1); // the line is not on the first page
    const auto frame = Ink_Rows(one, 2.4, 6.6);
    const auto table = Ink_Rows(one, 7.4, 9.5);
    EXPECT_NEAR(frame.first, 1.5 + 20, 0.1);
    EXPECT_GT(table.first, frame.first + 0.65);
    EXPECT_LT(table.first, frame.first + 1.3);
    EXPECT_GT(table.second, 1.5 + 26.2 - 1); // down to the text area's bottom
    const Beside_Page p = Probe_Beside(two);
    ASSERT_GT(p.line.first, 0);
    ASSERT_GT(p.table.first, 0);
    EXPECT_LT(p.table.first, 2.0); // at the top of the page, not under an empty graphic's place
    EXPECT_EQ(p.frame.first, -1);
    EXPECT_EQ(p.gap.first, -1);
    EXPECT_GT(p.line.first, p.table.second);
    EXPECT_LT(p.line.first, p.table.second + 1.2);
}

TEST(VemogrftPdf, MeshPictureOverTheNodesOfTheNodeList) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    // two unit squares side by side and a beam segment along the bottom; no titles
    const char* list = "#LOADNODES\n      6\n 0 0\n 1 0\n 2 0\n 0 1\n 1 1\n 2 1\n"
                       "#SHOWNET\n 0 0 0\n 0 0 0\n 150000\n 0 2 0 1\n 4 0 1 4 3\n 4 1 2 5 4\n"
                       " 2 0 2\n0\n";
    Grey_Page g = Render_Grey(list, "net_picture");
    ASSERT_GT(g.w, 0);
    // text width 17 cm over the extent 2 plus 2 % on each side, from (2.5, 1.5) cm
    double s = 17.0 / 2.08;
    auto X = [&](double x) { return 2.5 + (x + 0.04) * s; };
    auto Y = [&](double y) { return 1.5 + (1.04 - y) * s; };
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {0.0, 1.0}, {2.0, 1.0}})
        EXPECT_TRUE(g.dark(X(x), Y(y))) << x << " " << y; // element corners
    EXPECT_TRUE(g.dark(X(1.0), Y(0.5)));                 // the common edge
    EXPECT_FALSE(g.dark(X(0.5), Y(0.5)));                // inside the elements
    EXPECT_FALSE(g.dark(X(1.5), Y(0.5)));
    EXPECT_FALSE(g.dark(X(2.5), Y(0.5))); // beside the net
}

TEST(VemogrftPdf, PositionPictureWithRunsBentBeamAndPoints) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    const char* list = "#SHOWPOS\n 0 0 0\n 0 0 0\n 150000\n 0 4 0 3\n"
                       "     3     0     1\n 0 0\n 4 0 0\n 4 3 0\n 0 3 0\n 0 0 0\n"
                       "     1    12     0\n 0 0\n 4 3 0.5\n     0\n     0\n";
    Grey_Page g = Render_Grey(list, "pos_picture");
    ASSERT_GT(g.w, 0);
    double s = 17.0 / 4.16;
    auto X = [&](double x) { return 2.5 + (x + 0.08) * s; };
    auto Y = [&](double y) { return 1.5 + (3.08 - y) * s; };
    EXPECT_TRUE(g.dark(X(2), Y(0)));   // outline of the run
    EXPECT_TRUE(g.dark(X(4), Y(1.5)));
    EXPECT_TRUE(g.dark(X(2), Y(3)));
    EXPECT_FALSE(g.dark(X(1), Y(2))); // inside
    // the beam from (0, 0) to (4, 3) bent by 0.5 to the right of its direction
    EXPECT_TRUE(g.dark(X(2 + 0.5 * 0.6), Y(1.5 - 0.5 * 0.8)));
    EXPECT_FALSE(g.dark(X(2), Y(1.5)));
}

// Numbered points of a position picture that fall on one place (two points of one position
// corner, a third one step away): their labels are set side by side, none over another; a point
// elsewhere keeps its label at its place.
TEST(VemogrftPdf, CoincidentPointLabelsOfAPositionPictureAreSetBesideEachOther) {
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    const char* list = "#SHOWPOS\n 0 0 0\n 0 0 0\n 150000\n 0 4 0 3\n"
                       "     3     1     1\n 0 0\n 4 0 0\n 4 3 0\n 0 3 0\n 0 0 0\n     0\n"
                       " 60003 0.001 0\n 60002 0 0\n 60001 0 0\n     7 4 3\n     0\n";
    const std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_labels.pdf";
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(list, doc)) << doc.problems[0];
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    for (const std::string& p : rep.problems) ADD_FAILURE() << p;
    const std::string boxes = Shell("pdftotext -bbox '" + pdf + "' -");
    std::remove(pdf.c_str());
    struct Box {
        double x1, y1, x2, y2;
    };
    auto box_of = [&](const std::string& word) {
        Box b{0, 0, 0, 0};
        const size_t at = boxes.find(">" + word + "<");
        if (at != std::string::npos)
            std::sscanf(boxes.c_str() + boxes.rfind("<word", at), "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                        &b.x1, &b.y1, &b.x2, &b.y2);
        return b;
    };
    const Box a = box_of("60001"), b = box_of("60002"), c = box_of("60003"), d = box_of("7");
    for (const Box& k : {a, b, c, d}) ASSERT_GT(k.x2, k.x1) << boxes;
    const Box all[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const bool apart = all[i].x2 <= all[j].x1 + 0.01 || all[j].x2 <= all[i].x1 + 0.01 ||
                               all[i].y2 <= all[j].y1 + 0.01 || all[j].y2 <= all[i].y1 + 0.01;
            EXPECT_TRUE(apart) << i << " " << j << "\n" << boxes;
            // a blank's width apart at least: the numbers read as two
            EXPECT_GT(std::max(all[j].x1 - all[i].x2, all[i].x1 - all[j].x2), 2.0) << i << " " << j;
            EXPECT_NEAR(all[i].y1, all[j].y1, 0.5); // on one line, beside each other
        }
    // The lone point at (4, 3): its label just right of it, above its mark (17 cm over 4.16 m).
    const double s = 17.0 / 4.16, cm = 72 / 2.54;
    EXPECT_NEAR(d.x1, (2.5 + (4 + 0.08) * s) * cm + 1.5, 0.5);
}

// The viewer's dashed lines with their own dash length and phase (record 37), and a line over
// its halo: a white line of width 6 on a black rim of 4 on each side; the same line without
// the halo setting leaves the page white. One list unit is 1 cm on the page from (2.5, 1.5) cm.
TEST(VemogrftPdf, ViewerDashPhaseAndHalo) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    const char* list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n"
                       "30\n44 100\n4 1\n37 1 1 0\n1 1 2 9 2\n31\n"
                       "30\n44 100\n4 1\n37 1 1 0.5\n1 1 1 9 1\n31\n"
                       "30\n61\n4 4\n62 100\n59\n44 0\n4 6\n60\n1 1 8 9 8\n31\n"
                       "30\n44 0\n4 6\n1 1 6 9 6\n31\n-1\n";
    Grey_Page g = Render_Grey(list, "viewer_dashes");
    ASSERT_GT(g.w, 0);
    auto X = [](double x) { return 2.5 + x; };
    auto Y = [](double y) { return 1.5 + (10 - y); };
    // Dashes of 1 cm from the start (phase 0) and from half a dash on (phase 0.5).
    struct Case {
        double y, x;
        bool dark;
    } const cases[] = {{2, 1.5, true}, {2, 2.5, false}, {2, 3.5, true}, {2, 4.5, false},
                       {1, 2.0, false}, {1, 3.0, true}, {1, 4.0, false}, {1, 1.25, true}};
    for (const Case& c : cases) EXPECT_EQ(g.dark(X(c.x), Y(c.y)), c.dark) << c.y << " " << c.x;
    // Width 6 is 3 pt (0.106 cm), the rim 2 pt (0.071 cm) on each side.
    EXPECT_FALSE(g.dark(X(5), Y(8)));
    EXPECT_TRUE(g.dark(X(5), Y(8) + 0.09));
    EXPECT_TRUE(g.dark(X(5), Y(8) - 0.09));
    EXPECT_FALSE(g.dark(X(5), Y(8) + 0.2));
    EXPECT_FALSE(g.dark(X(5), Y(6) + 0.09));
}

// A colour given in a bracket's head is the pen's too: a curve of the input module's print in
// its colour ("61", "50 r g b", width, "59", width, "60"), black again after "61", "50 0 0 0",
// "60"; a support displacement's mark (" 34 x y VLOAD_SYMBOL") a box of 9 pt in the fill colour,
// outlined in the bracket's blue.
TEST(VemogrftPdf, ABracketsColourIsThePensAndTheDisplacementMarkIsABox) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    const std::string dir = testing::TempDir() + std::to_string(getpid()) + "_bracket_colour";
    std::ofstream(dir + ".oli", std::ios::binary)
        << "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n"
           "61\n50 123 230 0\n6 0.04\n59\n6 0.03\n60\n1 1 5 9 5\n61\n50 0 0 0\n60\n1 1 3 9 3\n"
           "61\n50 0 0 255\n51 255 255 0\n60\n34 5 8 VLOAD_SYMBOL\n61\n50 0 0 0\n51 255 255 255\n60\n-1\n";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Oli_File(dir + ".oli", dir + ".pdf", &rep));
    EXPECT_TRUE(rep.problems.empty()) << rep.problems[0];
    Shell("pdftoppm -r 100 -f 1 -l 1 '" + dir + ".pdf' '" + dir + "'");
    std::ifstream in(dir + "-1.ppm", std::ios::binary);
    std::string magic;
    int w = 0, h = 0, maxv = 0;
    in >> magic >> w >> h >> maxv;
    in.get();
    ASSERT_EQ(magic, "P6");
    std::vector<unsigned char> px(size_t(w) * h * 3);
    in.read(reinterpret_cast<char*>(px.data()), std::streamsize(px.size()));
    // The pixel at (x, y) of the window (1 cm a unit, from 2.5 cm left and 1.5 cm down).
    auto at = [&](double x, double y, int k) {
        const int cx = int((2.5 + x) / 2.54 * 100), cy = int((1.5 + 10 - y) / 2.54 * 100);
        return int(px[(size_t(cy) * w + cx) * 3 + k]);
    };
    EXPECT_TRUE(at(5, 5, 1) > 180 && at(5, 5, 0) < 160 && at(5, 5, 2) < 80) << at(5, 5, 0) << " " << at(5, 5, 1);
    EXPECT_TRUE(at(5, 3, 0) < 80 && at(5, 3, 1) < 80 && at(5, 3, 2) < 80);
    // The box: yellow 0.1 cm left of the mark's point, its outline blue 0.159 cm (4.5 pt) left.
    EXPECT_TRUE(at(4.9, 8, 0) > 200 && at(4.9, 8, 1) > 200 && at(4.9, 8, 2) < 90);
    int blue = 0;
    for (double x = 4.80; x <= 4.88; x += 0.01) blue += at(x, 8, 2) > 150 && at(x, 8, 0) < 120;
    EXPECT_GT(blue, 0);
    EXPECT_TRUE(at(4.5, 8, 0) > 240 && at(4.5, 8, 2) > 240); // nothing beyond it
}

// Record 36 as a line pattern: k dash values and the phase in units of 0.05 list units (1 cm
// here), "36 0 0" solid. 20 20: dashes and gaps of 1 cm; 10 30: 0.5 cm on, 1.5 cm off.
TEST(VemogrftPdf, RecordThirtySixDashPattern) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    const char* list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n"
                       "30\n44 100\n4 1\n36 2 20 20 0\n1 1 2 9 2\n31\n"
                       "30\n44 100\n4 1\n36 2 20 20 0\n36 0 0\n1 1 4 9 4\n31\n"
                       "30\n44 100\n4 1\n36 2 10 30 0\n1 1 6 9 6\n31\n-1\n";
    Grey_Page g = Render_Grey(list, "record36");
    ASSERT_GT(g.w, 0);
    auto X = [](double x) { return 2.5 + x; };
    auto Y = [](double y) { return 1.5 + (10 - y); };
    struct Case {
        double y, x;
        bool dark;
    } const cases[] = {{2, 1.5, true},  {2, 2.5, false}, {2, 3.5, true},  {2, 4.5, false},
                       {4, 1.5, true},  {4, 2.5, true},  {4, 4.5, true},  {6, 1.25, true},
                       {6, 2.0, false}, {6, 2.75, false}, {6, 3.25, true}, {6, 4.0, false}};
    for (const Case& c : cases) EXPECT_EQ(g.dark(X(c.x), Y(c.y)), c.dark) << c.y << " " << c.x;
}

} // namespace

// The 65 fill patterns of the drawings: each swatch differs from every other in its grey or in
// the direction of its structure (pixel steps along x, y and the two diagonals).
TEST(VemogrftPdf, SixtyFiveDistinctFillPatterns) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 16 0 14.6\n";
    for (int n = 0; n <= 64; ++n) {
        double x = 2.0 * (n % 8), y = 1.6 * (n / 8);
        list += " 20  " + std::to_string(n) + "\n 24  " + std::to_string(x) + " " +
                std::to_string(y) + " " + std::to_string(x + 1.5) + " " + std::to_string(y + 1.4) +
                "\n";
    }
    list += " -1\n";
    Grey_Page g = Render_Grey(list, "fill_patterns");
    ASSERT_GT(g.w, 0);
    struct Feature {
        double mean, dx, dy, d1, d2;
    };
    std::vector<Feature> f;
    for (int n = 0; n <= 64; ++n) {
        double x = 2.0 * (n % 8) + 0.25, y = 1.6 * (n / 8) + 0.2;
        // page position of the swatch's central square of 1 cm (window ordinates ascend)
        int x0 = int((2.5 + x) / 2.54 * 100), y0 = int((1.5 + 14.6 - (y + 1.0)) / 2.54 * 100);
        int size = int(1.0 / 2.54 * 100);
        Feature k{0, 0, 0, 0, 0};
        auto p = [&](int i, int j) { return double(g.px[size_t(y0 + j) * g.w + (x0 + i)]); };
        for (int j = 1; j < size - 1; ++j)
            for (int i = 1; i < size - 1; ++i) {
                k.mean += p(i, j);
                k.dx += std::fabs(p(i, j) - p(i + 1, j));
                k.dy += std::fabs(p(i, j) - p(i, j + 1));
                k.d1 += std::fabs(p(i, j) - p(i + 1, j + 1));
                k.d2 += std::fabs(p(i, j) - p(i + 1, j - 1));
            }
        double m = double(size - 2) * (size - 2);
        f.push_back({k.mean / m, k.dx / m, k.dy / m, k.d1 / m, k.d2 / m});
    }
    EXPECT_GT(f[0].mean, 250); // blank
    EXPECT_LT(f[64].mean, 10); // black
    for (int a = 0; a <= 64; ++a)
        for (int b = a + 1; b <= 64; ++b) {
            double d = std::fabs(f[a].mean - f[b].mean) + std::fabs(f[a].dx - f[b].dx) +
                       std::fabs(f[a].dy - f[b].dy) + std::fabs(f[a].d1 - f[b].d1) +
                       std::fabs(f[a].d2 - f[b].d2);
            EXPECT_GT(d, 2.0) << "patterns " << a << " and " << b << " look alike";
        }
}

namespace {

// ---- stripe graphics: stripes stacked one below the other, texts at their style's size

TEST(VemogrftPdf, StripeGraphicStacksItsStripesWithReadableTexts) {
    const std::string list =
        "#STRIPEGRAFIC\n1 0 1\n Streifen\n Erl\x84uterung\n0 0 0\n-2\n0 2200 0 85\n7 4\n"
        " 2 0 46 \xAE" "Kopfzeile\xAF\n 1 0 15 2200 15\n0\n"
        "65 260\n7 4\n 2 90 16 \xAE" "Erster\xAF\n 1 25 0 25 58\n0\n"
        "58 58\n7 4\n 2 135 16 \xAE" "Zweiter\xAF\n0\n-1\n";
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(list, doc)) << doc.problems[0];
    ASSERT_EQ(doc.blocks.size(), 1u);
    ASSERT_EQ(doc.blocks[0].stripes.size(), 3u);
    if (!Have_Poppler()) GTEST_SKIP() << "pdftotext missing";
    const std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_stripes.pdf";
    grft::Render_Report rep;
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    for (const std::string& p : rep.problems) ADD_FAILURE() << p;
    // Word boxes: each text as high as body text, and the stripes in their order downwards.
    const std::string boxes = Shell("pdftotext -bbox '" + pdf + "' -");
    auto box_of = [&](const std::string& word, double* top, double* height) {
        size_t at = boxes.find(">" + word + "<");
        if (at == std::string::npos) return false;
        size_t open = boxes.rfind("<word", at);
        double x1, y1, x2, y2;
        if (std::sscanf(boxes.c_str() + open, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                        &x1, &y1, &x2, &y2) != 4)
            return false;
        *top = y1;
        *height = y2 - y1;
        return true;
    };
    double t0, h0, t1, h1, t2, h2;
    ASSERT_TRUE(box_of("Kopfzeile", &t0, &h0)) << boxes;
    ASSERT_TRUE(box_of("Erster", &t1, &h1));
    ASSERT_TRUE(box_of("Zweiter", &t2, &h2));
    for (double h : {h0, h1, h2})
        EXPECT_GT(h, 5.0); // points
    EXPECT_LT(t0, t1);
    EXPECT_LT(t1, t2);
    std::remove(pdf.c_str());
}

} // namespace

namespace {

// A printed view's block as the viewer writes it: a value table group with its pen, text
// height and dashed separator, shaded triangles banded by the head's levels and colours.
TEST(VemogrftPdf, ViewerGraphicRecordsRenderWithoutProblems) {
    const std::string list =
        "\n#SETFLAGS\n4097\n\n#SHOWGRAFIC\n 1 0 0\n Konturen\n 1 0 0\n \n5000\n"
        "0 10 0 10\n47 2\n1\n2\n57 3 3\n255 0 0\n0 255 0\n0 0 255\n8 1\n15 0.9\n"
        "30\n46 0 0 0 10 0 3 0 10 3\n31\n"
        "30\n44 100\n4 1\n21 1\n23 0 0\n12 0.5\n14 0 0\n36 2 2 6 0\n1 1 1 5 5\n31\n"
        "30\n44 80\n1 2 2 6 6\n31\n"
        "35 1 1 0.3 0 N0\n35 2 1 0.3 90 P-Feder\n35 3 1 0.3 0 P-Fest\n35 4 1 0.3 0 M-Feder\n"
        "35 5 1 0.3 0 M-Fest\n35 6 1 0.3 0 HINGE\n35 7 1 0.3 0 FG\n35 8 1 0.3 0 SCHERE\n"
        "35 9 1 0.3 0 BLITZ\n-1\n";
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(list, doc, "view"));
    EXPECT_TRUE(doc.problems.empty()) << doc.problems[0];
    grft::Render_Report rep;
    const std::string pdf = testing::TempDir() + std::to_string(getpid()) + "_viewer.pdf";
    EXPECT_TRUE(grft::Render_Pdf(doc, pdf, ".", &rep));
    EXPECT_TRUE(rep.problems.empty()) << (rep.problems.empty() ? "" : rep.problems[0]);
    std::remove(pdf.c_str());
}

// ---- area fills: the viewer's grey of a net's triangles, read pixel by pixel

// The viewer's print of a plate's area: its net of triangles, each a polygon of its own in the
// fill of the print (the colour print: the fill colour 7, light grey, given before each triangle
// and taken back after it; the black-and-white print: the grey pattern 2), 8 x 8 cells of 1 cm,
// the inner nodes moved off the grid so that the seams run in every direction, each cell two
// triangles, every other one written clockwise. A black line along y = 5 is drawn before the
// triangles, one along x = 5 after them.
std::string Grey_Net_List(bool colour_print) {
    auto node = [](int i, int j, double* x, double* y) {
        const bool inner = i > 0 && i < 8 && j > 0 && j < 8;
        *x = 1 + i + (inner ? 0.31 * std::sin(1.7 * i + 2.3 * j) : 0);
        *y = 1 + j + (inner ? 0.29 * std::cos(2.9 * i - 1.3 * j) : 0);
    };
    std::ostringstream s;
    s << "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n44 100\n4 4\n1 1 5 9 5\n"
      << (colour_print ? "" : "20 2\n");
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            double x[4], y[4];
            node(i, j, &x[0], &y[0]), node(i + 1, j, &x[1], &y[1]);
            node(i + 1, j + 1, &x[2], &y[2]), node(i, j + 1, &x[3], &y[3]);
            static const int halves[2][3] = {{0, 1, 2}, {0, 3, 2}};
            for (const int* t : halves) {
                if (colour_print) s << "62 7\n";
                s << "18 3 " << x[t[0]] << ' ' << y[t[0]] << ' ' << x[t[1]] << ' ' << y[t[1]] << ' ' << x[t[2]]
                  << ' ' << y[t[2]] << '\n';
                if (colour_print) s << "62 0\n";
            }
        }
    }
    s << "1 5 1 5 9\n-1\n";
    return s.str();
}

// A grey page: one byte a pixel, px_per_cm pixels a centimetre.
struct Grey_Pixels {
    int w = 0, h = 0;
    double px_per_cm = 0;
    std::vector<unsigned char> px;
    // The pixel at (x, y) of the window (1 cm a unit, from 2.5 cm left and 1.5 cm down, y up).
    int at(double x, double y) const {
        return px[size_t((1.5 + 10 - y) * px_per_cm) * size_t(w) + size_t((2.5 + x) * px_per_cm)];
    }
    // The pixels of the square's inside (2 pixels in from its edges) lighter than the fill's grey
    // by more than the rounding: the seams a viewer would show between the triangles.
    int light_inside(int grey) const {
        const int x0 = int((2.5 + 1) * px_per_cm) + 2, x1 = int((2.5 + 9) * px_per_cm) - 2;
        const int y0 = int((1.5 + 10 - 9) * px_per_cm) + 2, y1 = int((1.5 + 10 - 1) * px_per_cm) - 2;
        int light = 0;
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x)
                light += px[size_t(y) * size_t(w) + size_t(x)] > grey + 3;
        return light;
    }
};

// The first page of a list as cairo draws it (the list printer's page picture) and, when poppler
// is there, as a viewer draws its PDF (at 300 dpi).
std::vector<Grey_Pixels> Grey_Renderings(const std::string& list, const std::string& stem) {
    std::vector<Grey_Pixels> out;
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(list, doc, stem));
    const std::string base = testing::TempDir() + std::to_string(getpid()) + "_" + stem;
    std::vector<std::string> pages;
    Grey_Pixels g;
    g.px_per_cm = 120;
    grft::Render_Report rep;
    EXPECT_TRUE(grft::Render_Page_Images(doc, ".", g.px_per_cm, &pages, &g.w, &g.h, &rep));
    EXPECT_TRUE(rep.problems.empty()) << rep.problems[0];
    if (pages.empty()) return out;
    std::ofstream(base + ".png", std::ios::binary) << pages[0];
    cairo_surface_t* png = cairo_image_surface_create_from_png((base + ".png").c_str());
    EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const unsigned char* d = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    g.px.resize(size_t(g.w) * size_t(g.h));
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) g.px[size_t(y) * size_t(g.w) + size_t(x)] = d[size_t(y) * size_t(stride) + size_t(x) * 4 + 1];
    cairo_surface_destroy(png);
    out.push_back(std::move(g));
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) return out;
    EXPECT_TRUE(grft::Render_Pdf(doc, base + ".pdf", ".", &rep));
    Shell("pdftoppm -r 300 -gray -f 1 -l 1 '" + base + ".pdf' '" + base + "'");
    std::ifstream in(base + "-1.pgm", std::ios::binary);
    std::string magic;
    Grey_Pixels p;
    p.px_per_cm = 300 / 2.54;
    int maxv = 0;
    in >> magic >> p.w >> p.h >> maxv;
    in.get();
    EXPECT_EQ(magic, "P5");
    if (magic != "P5") return out;
    p.px.resize(size_t(p.w) * size_t(p.h));
    in.read(reinterpret_cast<char*>(p.px.data()), std::streamsize(p.px.size()));
    out.push_back(std::move(p));
    return out;
}

// The triangles of one area fill meet without seams, in the colour print (grey 0.85 of white, 217
// of 255) and in the black-and-white one (pattern 2, 0.82, 209): on the page cairo draws and in
// the PDF as a viewer draws it, no pixel inside the area is lighter than its grey (but for the
// line drawn over them), the grey fills the square's middle and nothing beyond it; what is drawn
// before the triangles stays under them, what is drawn after them over them.
TEST(VemogrftPdf, TheTrianglesOfAnAreaFillMeetWithoutSeams) {
    for (const bool colour : {true, false}) {
        const int grey = colour ? 217 : 209;
        const std::vector<Grey_Pixels> pages = Grey_Renderings(Grey_Net_List(colour), colour ? "net_colour" : "net_pattern");
        ASSERT_FALSE(pages.empty());
        for (size_t k = 0; k < pages.size(); ++k) {
            const Grey_Pixels& g = pages[k];
            const char* how = k == 0 ? "page picture" : "PDF at 300 dpi";
            EXPECT_EQ(g.light_inside(grey), 0) << how << ", colour print " << colour;
            EXPECT_NEAR(g.at(5.5, 3.5), grey, 1) << how;
            EXPECT_EQ(g.at(5, 0.3), 255) << how;
            EXPECT_EQ(g.at(9.7, 5), 255) << how;
            for (double t : {1.5, 2.5, 3.5, 6.5, 8.5}) {
                EXPECT_NEAR(g.at(t, 5), grey, 1) << how << " the line under the fill at x = " << t;
                EXPECT_LT(g.at(5, t), 100) << how << " the line over the fill at y = " << t;
            }
        }
    }
}

// ---- line widths: ink of horizontal lines read down one column at 1200 dpi

// The heights (cm) of the dark runs down the column x_cm of a list's first page, rendered.
std::vector<double> Ink_Runs_Down(const std::string& list_text, const std::string& stem, double x_cm,
                                  double y0_cm, double y1_cm) {
    const std::string base = testing::TempDir() + std::to_string(getpid()) + "_" + stem;
    std::ofstream(base + ".oli", std::ios::binary) << list_text;
    grft::Render_Report rep;
    EXPECT_TRUE(grft::Render_Oli_File(base + ".oli", base + ".pdf", &rep));
    EXPECT_TRUE(rep.problems.empty()) << rep.problems[0];
    return pagecol::Ink_Runs_Down(base + ".pdf", x_cm, y0_cm, y1_cm);
}

// A drawing with a size number has its window in the writer's own units (here millimetres of a
// section drawn 10 x 5 cm: 87187 = 50 cm^2 of dots of 300 per inch, divided by 8); its line
// widths (record 6, and record 5 of the mesh generator's device) are centimetres of paper, as
// those of a drawing in centimetres at its size. A drawing in centimetres made smaller to fit
// the text width (34 cm to 17 cm) draws its widths smaller with it.
TEST(VemogrftPdf, LineWidthsAreCentimetresOfPaper) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    const std::string lines_mm = " 6 0.04\n 1 10 80 190 80\n 6 0.01\n 1 10 60 190 60\n"
                                 " 6 0.03\n 1 10 40 190 40\n 5 0.023\n 1 10 20 190 20\n";
    const std::string lines_cm = " 6 0.04\n 1 0.5 4 33 4\n 6 0.1\n 1 0.5 2 33 2\n";
    struct Case {
        const char* stem;
        std::string list;
        std::vector<double> widths;  // cm, top to bottom
    } const cases[] = {
        {"width_mm", "#SHOWGRAFIC\n0 0 0\n0 0 0\n87187\n0 200 0 100\n" + lines_mm + "-1\n",
         {0.04, 0.01, 0.03, 0.023}},
        {"width_cm", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n" +
                         std::string(" 6 0.04\n 1 0.5 4 9.5 4\n 6 0.01\n 1 0.5 3 9.5 3\n"
                                     " 6 0.03\n 1 0.5 2 9.5 2\n 6 0.1\n 1 0.5 1 9.5 1\n") + "-1\n",
         {0.04, 0.01, 0.03, 0.1}},
        {"width_half", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 34 0 5\n" + lines_cm + "-1\n", {0.02, 0.05}},
    };
    for (const Case& c : cases) {
        // The drawings stand at the text area's top left (2.5 cm, 1.5 cm); the column crosses
        // their lines 4 cm right of their left edge.
        const std::vector<double> runs = Ink_Runs_Down(c.list, c.stem, 2.5 + 4, 1.5, 1.5 + 5.2);
        ASSERT_EQ(runs.size(), c.widths.size()) << c.stem;
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_NEAR(runs[i], c.widths[i], 0.0025) << c.stem << " line " << i;
    }
}

} // namespace
