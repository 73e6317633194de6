// Imported-section print: the line drawing's window and size against the hand formulas, the
// outline print and the values tables line by line, each list rendered by the list printer.
#include "vemoextr/members/qimpprint.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "itools/tests/oli_capture.h"
#include "platform/tests/page_column.h"
#include "vemoextr/members/tests/qimport_fixture.h"

namespace fs = std::filesystem;

namespace {

using qimptest::Captured;
using qimptest::Pad;
using qimptest::Q;
using qimptest::Section;

class ImportPrint : public ::testing::Test {
  protected:
    qimptest::Work_Folder work;
    void SetUp() override { work.Enter(); }
    void TearDown() override { work.Leave(); }
};

// Nodes spanning 19 x 9 with the thickest line 1 thick: e = 20, g = 10.
const std::string kLinesSection = "\nOBJECT\n1 0 1\n" + Q(Pad("Winkel")) +
                                  "\n\nNODES 3\n1 0 0\n2 19 0\n3 19 9\n\nLINES 2\n1 1 2 1\n2 2 3 0.5\n"
                                  "\nVALUES\n.EY_ 12\n.EZ_ 2\n";

TEST_F(ImportPrint, LineDrawingWindowAndSize) {
    QImport* q = Section(kLinesSection);
    ASSERT_EQ(q->kind, 1);
    const std::string text = Captured([&](FILE* f) { Write_QImport_Lines_to_OLI(f, q); });
    // w = sqrt(30^2 / 4 + 20 * 10 / 2) - 15 = 3.0278; window 23.028 x 13.028 cm about the node
    // box's centre (9.5, 4.5); e / g > 7 / 9: 7 cm wide, 7 g / e = 3.960 cm high; size number
    // int(1710 * 7 * 3.960) = 47403. The window in mm: 9.5 +- 11.514, 4.5 +- 6.514.
    const double w = std::sqrt(325.0) - 15;
    EXPECT_NEAR(w, 3.028, 5e-4);
    const double e = 20 + w, g = 10 + w;
    char window[200];
    std::snprintf(window, sizeof window, "0 0 0\n47403\n%f %f %f %f\n", (9.5 + e / 2) * 10, (9.5 - e / 2) * 10,
                  (4.5 + g / 2) * 10, (4.5 - g / 2) * 10);
    EXPECT_NE(text.find(window), std::string::npos) << text;
    EXPECT_NEAR(7 * g / e, 3.960, 5e-4);
    const std::string start = "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_NE(text.find(" Sonderquerschnitt: Winkel                  \n"), std::string::npos);
    // The first plate: (0, 0)-(19, 0) of thickness 1, corners +-0.5 across, in mm.
    EXPECT_NE(text.find("18 4\n0.00 5.00  190.00 5.00  190.00 -5.00  0.00 -5.00\n"), std::string::npos);
    EXPECT_NE(text.find(" 9 95.000000 0.000000 95.000000 0.000000 210 \xAE" "1 \xAF\n"), std::string::npos);
    // Node 2 at (190, 0) mm, its number at (-0.2 u, -0.1 u) with u = 10 e / 7.
    const double u = 10 * e / 7;
    char label[200];
    std::snprintf(label, sizeof label, " 34 190.000000 0.000000 Global_Node_Mask\n 9 %f %f %f %f 210 \xAE 2  \xAF\n",
                  190 - 0.2 * u, -0.1 * u, 190 - 0.2 * u, -0.1 * u);
    EXPECT_NE(text.find(label), std::string::npos);
    // Axis arrows from the centroid (12, 2) cm: the shaft is half the nearest window distance,
    // (2 - (4.5 - g / 2)) / 2.
    const double a = (2 - (4.5 - g / 2)) / 2;
    char shaft[200];
    std::snprintf(shaft, sizeof shaft, " 6 0.04\n 1 120.000000 20.000000 %f 20.000000\n", (12 + a) * 10);
    EXPECT_NE(text.find(shaft), std::string::npos) << text;
    EXPECT_NE(text.find("210 \xAEm\xAF\n"), std::string::npos);
    EXPECT_NE(text.find("210 \xAEn\xAF\n"), std::string::npos);
    // Tables.
    EXPECT_NE(text.find(" \xCE" "b   3\xCEr    190.0    90.0\n"), std::string::npos);
    EXPECT_NE(text.find(" \xCE" "b   2\xCEr     2    3    5.0\n"), std::string::npos);
    const std::string end = "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    Expect_Renders(text, "line drawing");
    // Without title lines: "0 0 0" twice and no title.
    const std::string bare = Captured([&](FILE* f) { _Write_QImport1_to_OLI(f, q, 4); });
    EXPECT_EQ(bare.find("Sonderquerschnitt"), std::string::npos);
    EXPECT_NE(bare.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n47403\n"), std::string::npos);
    Expect_Renders(bare, "line drawing without titles");
    // A line to an unknown node prints nothing.
    QImport* broken = Section("\nOBJECT\n1 0 1\n" + Q(Pad("x")) + "\n\nNODES 1\n1 0 0\n\nLINES 1\n1 1 7 1\n");
    EXPECT_EQ(Captured([&](FILE* f) { Write_QImport_Lines_to_OLI(f, broken); }), "");
}

// A flat plate 10 x 1 cm along y with its values.
const std::string kPlate = "\nOBJECT\n1 0 1\n" + Q(Pad("Blech")) +
                           "\n\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1\n"
                           "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"
                           "\nVALUES\n.A__ 10\n.I11 83.3333\n.W1- -16.6667\n.IT_ 3.33\n.CM_ 0.5\n"
                           ".EY_ 5\n.EZ_ 0\n.YMN 0\n.YMX 10\n.ZMN -0.5\n.ZMX 0.5\n.ALF 0.5\n.YM_ 5\n.ZM_ 0.25\n";

TEST_F(ImportPrint, OutlinePrintInMillimetres) {
    QImport* q = Section(kPlate);
    const std::string text = Captured([&](FILE* f) { Write_QImport_to_OLI(f, q, 1 | 2 | 8); });
    // Dimensions x 10; b and h the outline's extent 10 x 1; 0.5 rad = 28.65 degrees.
    const std::string head =
        "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Blech                   \n"
        " importiert aus dem Programm \xCEH\xCE_Q7-WOLP\xCEr,  Typ: d\x81nnwandig\n 0 0 -1 -1 0\n"
        " Querschnittsabmessungen:  y\xCE\\min\xCEr = 0.0 mm, y\xCE\\max\xCEr = 100.0 mm, z\xCE\\min\xCEr = -5.0 mm, "
        "z\xCE\\max\xCEr = 5.0 mm\n"
        " Querschnittsbreite/h\x94he:  b = 100.0 mm, h = 10.0 mm\n"
        " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = 50.0 mm, e\xCE\\z\xCEr = 0.0 mm, \xBA = 28.65 \xF8\n"
        " Abstand Schubmittelpunkt vom Schwerpunkt:  y\xCE\\SM\xCEr = 0.0 mm, z\xCE\\SM\xCEr = 2.5 mm\n"
        "#END_OF_TEXT\n"
        // b / h = 10 > 4 / 3: 6 cm wide, 0.6 cm high.
        "#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.000000 6.000000 0.000000 0.600000\n"
        "  4 2\n 20 0\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    const std::string values =
        "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 -0.25\n#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n"
        " Querschnittsfl\x84" "che         A   =        10.00 cm\xCE/2\xCEr\n"
        " Biegetr\x84gheitsmoment       I\xCE\\\xC1\xCEr  =        83.33 cm\xCE/4\xCEr\n"
        " Widerstandsmoment          W\xC1- =        16.67 cm\xCE/3\xCEr\n"
        " Torsionstr\x84gheitsmoment    I\xCE\\T\xCEr  =         3.33 cm\xCE/4\xCEr\n"
        " W\x94lbtr\x84gheitsmoment        I\xCE\\\xD0\xCEr  =         0.50 cm\xCE/6\xCEr\n"
        "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    ASSERT_GE(text.size(), values.size());
    EXPECT_EQ(text.substr(text.size() - values.size()), values);
    // The drawing: the plate about the centroid, -5..5 x -0.5..0.5, in the 6 x 0.6 box (f = 0.6).
    EXPECT_NE(text.find(" 18 "), std::string::npos);
    EXPECT_NE(text.find("-1\n#SETMARGINS"), std::string::npos);
    Expect_Renders(text, "outline print");
    // In cm without flag 2 and without titles.
    const std::string cm = Captured([&](FILE* f) { Write_QImport1_Values_to_OLI(f, q, 4); });
    EXPECT_EQ(cm.substr(0, 24), "#SHOWTABLE\n0 0 0\n 0 0 -1");
    EXPECT_NE(cm.find("b = 10.00 cm, h = 1.00 cm\n"), std::string::npos);
    EXPECT_EQ(cm.find("Schubmittelpunkt"), std::string::npos);
    EXPECT_EQ(cm.find("W\x94lbtr"), std::string::npos);
    Expect_Renders(cm, "outline print in cm");
}

TEST_F(ImportPrint, ThickWalledValuesAndTheMarkedList) {
    QImport* thick = Section("\nOBJECT\n2 0 1\n" + Q(Pad("Vollquerschnitt")) +
                             "\n\nVALUES\n.A__ 78.54\n.ALF 0.25\n.I22 490.87\n.W2+ -98.17\n");
    const std::string expected =
        "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Vollquerschnitt         \n"
        " importiert aus dem Programm \xCEH\xCE_Q7-WOLP\xCEr,  Typ: dickwandig (ohne Abbildung)\n"
        " 1 0 -1 -1 0\n Kennwerte\n"
        "     Querschnittsfl\x84" "che         A   =        78.54 cm\xCE/2\xCEr\n"
        // 0.25 rad = 14.32 degrees.
        "     Hauptachsenwinkel          \xBA   =        14.32 \xF8\n"
        "     Tr\x84gheitsmoment            I\xCE\\\xD3\xCEr  =       490.87 cm\xCE/4\xCEr\n"
        "     Widerstandsmoment          W\xD3+ =        98.17 cm\xCE/3\xCEr\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(Captured([&](FILE* f) { Write_QImport2_to_OLI(f, thick); }), expected);
    Expect_Renders(expected, "thick-walled values");
    // Only marked sections, in list order, each by its kind.
    QImport* lines = Section(kLinesSection);
    Section(kPlate);
    Mark_QImport_For_Print(lines);
    Mark_QImport_For_Print(thick);
    const std::string all = Captured([](FILE* f) { Write_All_Marked_QImports_to_OLI(f); });
    EXPECT_EQ(all.substr(0, expected.size()), expected);
    EXPECT_NE(all.find("Punktkoordinaten"), std::string::npos);
    EXPECT_EQ(all.find("Blech"), std::string::npos);
    Expect_Renders(all, "marked sections");
}

TEST_F(ImportPrint, OutlineModelOfTheStoredLines) {
    // Line 2 skipped; node numbers looked up, the centroid taken off.
    QImport* q = Section("\nOBJECT\n1 0 1\n" + Q(Pad("x")) +
                         "\n\nNODES 3\n5 0 0\n6 10 0\n7 10 4\n"
                         "\nNEWLINES\n1 5 6 0 0 1 2 0.5 0 0.1 0.2 0.3 0.4 1 10 20 0\n"
                         "2 6 7 0 0 1 1 0 1 0 0 0 0 1 0 0 0\n3 6 7 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"
                         "\nVALUES\n.EY_ 5\n.EZ_ 1\n");
    Profile_Outline* o = QImport_Lines_To_Outline(q);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->n, 3);
    EXPECT_EQ(o->m, 2);
    EXPECT_EQ(o->nodes[2]->y, 5);
    EXPECT_EQ(o->nodes[2]->z, 3);
    const Outline_Line* L = o->lines[0];
    EXPECT_EQ(L->start, 0);
    EXPECT_EQ(L->end, 1);
    EXPECT_EQ(L->tStart, 1);
    EXPECT_EQ(L->tEnd, 2);
    EXPECT_EQ(L->rise, 0.5);
    EXPECT_EQ(L->cutStart, 10);
    EXPECT_EQ(L->cutEnd, 20);
    EXPECT_EQ(L->rLeftStart, 0.1);
    EXPECT_EQ(L->rRightStart, 0.2);
    EXPECT_EQ(L->rLeftEnd, 0.3);
    EXPECT_EQ(L->rRightEnd, 0.4);
    EXPECT_EQ(o->lines[1]->start, 1);
    EXPECT_EQ(o->lines[1]->end, 2);
    Free_Profile_Outline(o);
    EXPECT_EQ(QImport_Lines_To_Outline(Section(kLinesSection)), nullptr); // no NEWLINES
}


// The rows (cm from the page's top) of the first and last dark pixel between two columns (cm
// from the page's left edge) and between two rows; -1 for both without ink there.
std::pair<double, double> Ink_Rows(const Page_Image& page, double x0, double x1, double y0, double y1) {
    const Page_Image::Box b = page.Ink(x0, x1, y0, y1);
    if (b.top < 0) return {-1, -1};
    return {b.top / Page_Image::kPixelsPerCm, b.bottom / Page_Image::kPixelsPerCm};
}

// The columns (cm from the page's left edge) where the dark pixels between two columns and
// between two rows begin and end; -1 for both without ink there.
std::pair<double, double> Ink_Columns(const Page_Image& page, double x0, double x1, double y0, double y1) {
    const Page_Image::Box b = page.Ink(x0, x1, y0, y1);
    if (b.left < 0) return {-1, -1};
    return {b.left / Page_Image::kPixelsPerCm, (b.right + 1) / Page_Image::kPixelsPerCm};
}

// The first page of what a writer prints, followed by a line of text across the page.
template <class Writer>
Page_Image Rendered_With_A_Line_After(Writer write, const char* name) {
    const std::string after = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + std::string(60, 'W') + "\n#END_OF_TEXT\n";
    return Render_Page_Image(Captured(write) + after, name);
}

// The line drawing of the 19 x 9 section on the page. Its window is 23.028 x 13.028 cm of the
// section and its size number 47403 is the drawing's area in dots of 300 per inch, divided by
// 8: 47403 * 8 / (300 / 2.54)^2 = 27.184 cm^2 in the window's proportions, 6.932 x 3.922 cm,
// that is k = 6.932 / 23.028 = 0.30103 cm of paper per cm of the section. The window's
// abscissa y runs from 9.5 + 11.514 at the left edge (2.5 cm, the text area's edge) down to
// the right, z from 4.5 - 6.514 at the top downwards. So the outer face of line 2 (y = 19.25)
// stands at 2.5 + (21.014 - 19.25) k = 3.031 cm, line 2 is 9 k = 2.709 cm long, and line 1
// with line 2 reaches over 19.25 k = 5.795 cm. The tables follow at 2.5 + 8.5 = 11 cm.
TEST_F(ImportPrint, LineDrawingHasItsSizeBesideItsTables) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    QImport* q = Section(kLinesSection);
    const Page_Image page = Rendered_With_A_Line_After([&](FILE* f) { _Write_QImport1_to_OLI(f, q, 4); }, "lines");
    ASSERT_GT(page.w, 0);
    const double k = std::sqrt(47403 * 8 / std::pow(300 / 2.54, 2) * (20 + (std::sqrt(325.0) - 15)) /
                               (10 + (std::sqrt(325.0) - 15))) /
                     (20 + (std::sqrt(325.0) - 15));
    EXPECT_NEAR(k, 0.30103, 5e-5);
    const double text_bottom = 1.5 + 26.2;
    // The line after the section, across the page: the lowest ink left of the tables.
    const auto last = Ink_Rows(page, 2.4, 10.9, 0, text_bottom);
    ASSERT_GT(last.second, 0);
    const auto line = Ink_Rows(page, 2.4, 10.9, last.second - 0.45, text_bottom);
    // Line 2 alone: a band on its outer face, left of its nodes' marks.
    const auto plate2 = Ink_Rows(page, 3.031 - 0.01, 3.031 + 0.02, 0, line.first - 0.1);
    ASSERT_GT(plate2.first, 0);
    EXPECT_NEAR(plate2.second - plate2.first, 9 * k, 0.05);
    // Line 1 from its end at node 1 to line 2's outer face, a band under its nodes' numbers
    // (z from 0.25 to 0.45 cm of the section).
    const auto plate1 = Ink_Columns(page, 2.4, 10.9, plate2.first + 0.25 * k, plate2.first + 0.45 * k);
    EXPECT_NEAR(plate1.first, 2.5 + (9.5 + 11.514 - 19.25) * k, 0.05);
    EXPECT_NEAR(plate1.second - plate1.first, 19.25 * k, 0.05);
    // The whole drawing stays in its window (its rows from z = -2.014 to 11.014 cm of the
    // section), clear of the tables.
    const auto drawing = Ink_Columns(page, 0, 11 - 0.05, plate2.first - 2.014 * k, plate2.first + 11.014 * k);
    EXPECT_GT(drawing.first, 2.5 - 0.03);
    EXPECT_LT(drawing.second, 2.5 + 6.932 + 0.03);
    // Node 1's number beside its end, up to 0.1 cm above it (at -0.1 u of the section, that
    // is 0.1 cm of paper) and 0.2 cm right of it, in a size that can be read.
    const auto number = Ink_Rows(page, plate1.second + 0.05, plate1.second + 0.6, plate2.first - 0.4,
                                 plate2.first + 0.1);
    ASSERT_GT(number.first, 0);
    EXPECT_GT(number.second - number.first, 0.1);
    // The tables beside the drawing start within its rows; the line after both is under both.
    const auto tables = Ink_Rows(page, 11 - 0.05, 21, 0, line.first - 0.02);
    ASSERT_GT(tables.first, 0);
    EXPECT_LT(tables.first, plate2.second);
    EXPECT_GT(line.first, std::max(plate2.second, tables.second));
}

// The line widths of the line drawing are centimetres of paper, whatever the size of its
// window: the shaft of the m axis, written with " 6 0.04", is 0.04 cm of ink across. It runs
// from the centroid (12, 2) towards +y, 2 k = 0.602 cm of paper under the top of line 2's band
// (z = 0), and crosses the column 4.9 cm from the page's edge (y = 12 + (5.213 - 4.9) / k =
// 13.04 cm of the section, the shaft ending at 12 + 2.007), clear of every other line there.
TEST_F(ImportPrint, LineDrawingWidthsAreCentimetresOfPaper) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    QImport* q = Section(kLinesSection);
    const std::string text = Captured([&](FILE* f) { _Write_QImport1_to_OLI(f, q, 4); });
    const Page_Image page = Render_Page_Image(text, "widths");
    ASSERT_GT(page.w, 0);
    const double k = 0.30103;
    const auto plate2 = Ink_Rows(page, 3.031 - 0.01, 3.031 + 0.02, 0, 1.5 + 26.2);
    ASSERT_GT(plate2.first, 0);
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli(text, doc, "widths"));
    const std::string pdf = testing::TempDir() + "/widths_" + std::to_string(getpid()) + ".pdf";
    ASSERT_TRUE(grft::Render_Pdf(doc, pdf, testing::TempDir()));
    const auto runs = pagecol::Ink_Runs_Down(pdf, 4.9, plate2.first + 2 * k - 0.3, plate2.first + 2 * k + 0.3);
    std::remove(pdf.c_str());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0], 0.04, 0.0025);
}

// The outline drawing of a section (6 cm wide) and its values table beside it in the margin of
// 8.5 cm: on the rendered page the table right of 11 cm starts within the drawing's rows, and a
// line written after the section starts under both. The band from 9.7 to 10.8 cm holds ink only
// of what spans the page's width: the title table before the drawing and the line after it.
TEST_F(ImportPrint, TablesStandBesideTheDrawingAndWhatFollowsUnderBoth) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    QImport* plate = Section(kPlate);
    const Page_Image page =
        Rendered_With_A_Line_After([&](FILE* f) { Write_QImport1_Values_to_OLI(f, plate, 4); }, "beside");
    ASSERT_GT(page.w, 0);
    const double text_bottom = 1.5 + 26.2; // above the page number
    // the line after the section: the lowest ink in the band, one row high
    const auto last = Ink_Rows(page, 9.7, 10.8, 0, text_bottom);
    ASSERT_GT(last.second, 0);
    const auto line = Ink_Rows(page, 9.7, 10.8, last.second - 0.45, text_bottom);
    double title_end = 0;
    for (double y = line.first - 0.05; y > 0 && title_end == 0; y -= 0.02)
        if (Ink_Rows(page, 9.7, 10.8, y, y + 0.03).first >= 0) title_end = y + 0.03;
    EXPECT_GT(title_end, 0); // the title table's last row
    const auto drawing = Ink_Rows(page, 2.4, 9.6, title_end, line.first - 0.02);
    const auto tables = Ink_Rows(page, 10.9, 21, title_end, line.first - 0.02);
    ASSERT_GT(drawing.first, 0);
    ASSERT_GT(tables.first, 0);
    EXPECT_LT(tables.first, drawing.second); // beside the drawing, not under it
    EXPECT_GT(tables.second, drawing.first);
    EXPECT_LT(std::abs(tables.first - drawing.first), 0.8);
    EXPECT_GT(line.first, std::max(drawing.second, tables.second));
    EXPECT_LT(line.first, std::max(drawing.second, tables.second) + 1.5);
}

} // namespace
