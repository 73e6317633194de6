// Imported sections in the frame's print list: the thick-walled outline from its polygons (area,
// arc rises, openings), the thin-walled outline from its extended wall lines (lines with a flag
// left out, lines to a missing node not handed over), the picture box and values tables with the
// angle in degrees, the fallbacks without outline data, and the marked sections in list order,
// every list rendered by the list printer.
#include "vemoextr/members/qimpsys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "itools/tests/oli_capture.h"
#include "vemoextr/members/secdraw.h"
#include "vemoextr/members/tests/qimport_fixture.h"

namespace {

using qimptest::Captured;
using qimptest::Pad;
using qimptest::Q;
using qimptest::Section;

class ImportSysPrint : public ::testing::Test {
  protected:
    qimptest::Work_Folder work;
    void SetUp() override { work.Enter(); }
    void TearDown() override {
        Free_Polygon_Model();
        work.Leave();
    }
};

// A 20 x 40 block with a 10 x 10 opening; centroid at (10, 20); angle 0.5 rad.
const std::string kBlock = "\nOBJECT\n2 0 1\n" + Q(Pad("Block")) +
                           "\n\nNEWPOLYS\n1 4\n1 0 0 0\n2 20 0 0\n3 20 40 0\n4 0 40 0\n"
                           "0 4\n5 5 5 0\n6 5 15 0\n7 15 15 0\n8 15 5 0\n-1 0\n"
                           "\nVALUES\n.A__ 700\n.ALF 0.5\n.I11 105833.33\n.IT_ 1234.5\n.W1+ 5291.67\n.W2- -3000\n"
                           ".EY_ 10\n.EZ_ 20\n";

// A flat plate 10 x 1 along y, its second wall line flagged out, its third to a missing node.
const std::string kPlate = "\nOBJECT\n1 0 1\n" + Q(Pad("Blech")) +
                           "\n\nNODES 3\n1 0 0\n2 10 0\n3 5 0\n\nLINES 1\n1 1 2 1\n"
                           "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0\n"
                           "2 1 3 0 0 2 2 0 1 0 0 0 0 1 0 0\n3 1 9 0 0 1 1 0 0 0 0 0 0 1 0 0\n -1\n"
                           "\nVALUES\n.A__ 10\n.ALF 0.25\n.I11 83.33\n.EY_ 5\n.EZ_ 0\n";

// A square of 10 x 10 walls 1 thick without outline data.
const std::string kSquare = "\nOBJECT\n1 0 1\n" + Q(Pad("Kasten")) +
                            "\n\nNODES 4\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n\nLINES 4\n1 1 2 1\n2 2 3 1\n3 3 4 1\n"
                            "4 4 1 1\n\nVALUES\n.A__ 40\n";

TEST_F(ImportSysPrint, PolygonOutlineWithOpening) {
    QImport* q = Section(kBlock);
    ASSERT_EQ(q->kind, 2);
    ASSERT_EQ(Build_QImport_Polygon_Outline(q, 2), 1);
    EXPECT_EQ(Polygon_Model_Group_Count(), 1);
    EXPECT_EQ(Polygon_Model_Hole_Count(0), 1);
    // 20 * 40 - 10 * 10.
    EXPECT_NEAR(Polygon_Model_Area(), 700, 1e-9);
    double ymin, ymax, zmin, zmax;
    ASSERT_TRUE(Polygon_Model_Extent(&ymin, &ymax, &zmin, &zmax));
    // About the centroid (10, 20).
    EXPECT_NEAR(ymin, -10, 1e-9);
    EXPECT_NEAR(ymax, 10, 1e-9);
    EXPECT_NEAR(zmin, -20, 1e-9);
    EXPECT_NEAR(zmax, 20, 1e-9);
}

TEST_F(ImportSysPrint, ArcRiseIsArcValueTimesChord) {
    QImport* q = Section("\nOBJECT\n2 0 1\n" + Q(Pad("Bogen")) +
                         "\n\nNEWPOLYS\n1 3\n1 0 0 0.25\n2 8 0 0\n3 8 6 0\n-1 0\n");
    ASSERT_EQ(Build_QImport_Polygon_Outline(q, 2), 1);
    // The edge from (0, 0) to (8, 0) has the chord 8: rise 0.25 * 8 = 2; the others none.
    double rises = 0, biggest = 0;
    for (int k = 0; k < Polygon_Model_Ring_Size(0, 0); ++k) {
        double y, z, s;
        ASSERT_TRUE(Polygon_Model_Point(0, 0, k, &y, &z, &s));
        rises += std::fabs(s);
        biggest = std::max(biggest, std::fabs(s));
    }
    EXPECT_NEAR(biggest, 2, 1e-9);
    EXPECT_NEAR(rises, 2, 1e-9);
}

TEST_F(ImportSysPrint, ThickWalledPictureAndValues) {
    QImport* q = Section(kBlock);
    const std::string text = Captured([&](FILE* f) { Write_QImport_Thick_to_OLI(f, q); });
    // b / h = 20 / 40 is below 6 / 4.5: 4.5 high and 4.5 * 0.5 = 2.25 wide.
    const std::string head = "#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n Sonderquerschnitt: " +
                             Pad("Block") + "\n importiert aus dem Programm \xCE" "H\xCE" "_Q7-WOLP\xCE" "r,  Typ: dickwandig\n"
                                            "0 0 0\n-1\n0.000000 2.250000 0.000000 4.500000\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // 0.5 rad = 28.65 degrees; the moduli as absolute values.
    const std::string values = "-1\n#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 0.75\n"
                               "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n"
                               " Querschnittsh\x94" "he           h   =        40.00 cm\n"
                               " Querschnittsbreite         b   =        20.00 cm\n"
                               " Querschnittsfl\x84" "che         A   =       700.00 cm\xCE" "/2\xCE" "r\n"
                               " Hauptachsendrehwinkel      \xBA" "   =        28.65 \xF8" "\n"
                               " Biegetr\x84" "gheitsmoment       I\xCE" "\\\xC1" "\xCE" "r  =    105833.33 cm\xCE" "/4\xCE" "r\n"
                               " Torsionstr\x84" "gheitsmoment    I\xCE" "\\t\xCE" "r  =      1234.50 cm\xCE" "/4\xCE" "r\n"
                               " Widerstandsmoment          W\xC1" "+ =      5291.67 cm\xCE" "/3\xCE" "r\n"
                               " Widerstandsmoment          W\xD3" "- =      3000.00 cm\xCE" "/3\xCE" "r\n"
                               "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    ASSERT_GT(text.size(), values.size());
    EXPECT_EQ(text.substr(text.size() - values.size()), values);
    Expect_Renders(text, "thick-walled picture");
}

TEST_F(ImportSysPrint, ThickWalledWithoutOutlineIsATable) {
    QImport* q = Section("\nOBJECT\n2 0 1\n" + Q(Pad("Leer")) + "\n\nNEWPOLYS\n-1 0\n\nVALUES\n.A__ 12.5\n.ALF -1\n");
    EXPECT_EQ(Build_QImport_Polygon_Outline(q, 1), 0);
    const std::string text = Captured([&](FILE* f) { Write_QImport_Thick_to_OLI(f, q); });
    // -1 rad = -57.30 degrees; no line for the values it lacks.
    EXPECT_EQ(text, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: " + Pad("Leer") +
                        "\n importiert aus dem Programm \xCE" "H\xCE" "_Q7-WOLP\xCE" "r,  Typ: dickwandig (ohne Abbildung)\n"
                        " 1 0 -1 -1 0\n Kennwerte\n"
                        "     Querschnittsfl\x84" "che         A   =        12.50 cm\xCE" "/2\xCE" "r\n"
                        "     Hauptachsenwinkel          \xBA" "   =       -57.30 \xF8" "\n"
                        "#END_OF_TEXT\n");
    Expect_Renders(text, "thick-walled table");
}

TEST_F(ImportSysPrint, WallOutlineTakesTheUnflaggedLines) {
    QImport* q = Section(kPlate);
    Profile_Outline* o = Build_QImport_Wall_Outline(q);
    ASSERT_NE(o, nullptr);
    // Line 2 is flagged out, line 3 names node 9 and is left out.
    EXPECT_EQ(o->n, 3);
    EXPECT_EQ(o->m, 1);
    EXPECT_EQ(o->lines[0]->start, 0);
    EXPECT_EQ(o->lines[0]->end, 1);
    EXPECT_DOUBLE_EQ(o->lines[0]->tStart, 1);
    // Nodes less the centroid (5, 0).
    EXPECT_DOUBLE_EQ(o->nodes[0]->y, -5);
    EXPECT_DOUBLE_EQ(o->nodes[1]->y, 5);
    Free_Profile_Outline(o);
    EXPECT_EQ(Build_QImport_Wall_Outline(Section(kSquare)), nullptr);
}

TEST_F(ImportSysPrint, ThinWalledPicture) {
    QImport* q = Section(kPlate);
    const std::string text = Captured([&](FILE* f) { Write_QImport_Thin_to_OLI(f, q); });
    // The plate 10 long and 1 thick: b / h = 10 above 6 / 4.5, 6 wide and 0.6 high.
    const std::string head = "#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n Sonderquerschnitt: " +
                             Pad("Blech") + "\n importiert aus dem Programm \xCE" "H\xCE" "_Q7-WOLP\xCE" "r,  Typ: d\x81" "nnwandig\n"
                                            "0 0 0\n-1\n0.000000 6.000000 0.000000 0.600000\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // 0.25 rad = 14.32 degrees.
    EXPECT_NE(text.find(" Querschnittsh\x94" "he           h   =         1.00 cm\n"
                        " Querschnittsbreite         b   =        10.00 cm\n"
                        " Querschnittsfl\x84" "che         A   =        10.00 cm\xCE" "/2\xCE" "r\n"
                        " Hauptachsendrehwinkel      \xBA" "   =        14.32 \xF8" "\n"),
              std::string::npos)
        << text;
    Expect_Renders(text, "thin-walled picture");
}

TEST_F(ImportSysPrint, SquareWithoutOutlineDataIsDrawnSevenBySeven) {
    QImport* q = Section(kSquare);
    const std::string text = Captured([&](FILE* f) { Write_QImport_Thin_to_OLI(f, q); });
    // V = U = 10 + 1; margin sqrt(22^2 / 4 + 121 / 2) - 11; O = P: 7.0 x 7.0 cm, size 7 * 7 * 1710.
    const double O = std::sqrt(22.0 * 22 / 4 + 121.0 / 2);
    char window[200];
    std::snprintf(window, sizeof window, "0 0 0\n%d\n%f %f %f %f\n", int(7.0 * 7.0 * 1710), (10 + O) / 2 * 10,
                  (10 - O) / 2 * 10, (10 + O) / 2 * 10, (10 - O) / 2 * 10);
    EXPECT_NE(text.find(window), std::string::npos) << text;
    EXPECT_EQ(int(7.0 * 7.0 * 1710), 83790);
    const std::string end = "#SETFLAGS\n0\n\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
    Expect_Renders(text, "square line drawing");
}

TEST_F(ImportSysPrint, MarkedSectionsInListOrder) {
    QImport* block = Section(kBlock);
    QImport* plate = Section(kPlate);
    QImport* square = Section(kSquare);
    Clear_QImport_Print_Marks();
    Mark_QImport_For_Print(square);
    Mark_QImport_For_Print(block);
    const std::string text = Captured([&](FILE* f) { Write_QImports_to_OLI(f); });
    const size_t b = text.find("Sonderquerschnitt: " + Pad("Block"));
    const size_t s = text.find("Sonderquerschnitt: " + Pad("Kasten"));
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(s, std::string::npos);
    EXPECT_EQ(b < s, QImport_Position(block) < QImport_Position(square));
    EXPECT_EQ(text.find(Pad("Blech")), std::string::npos);
    EXPECT_NE(plate, nullptr);
    Expect_Renders(text, "marked sections");
}

// The extents of the vertices of a plot's faces (lines " code x y z nx ny nz").
struct Extent {
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
};
Extent Vertex_Extent(const std::string& plot) {
    Extent e;
    size_t at = 0;
    while (at < plot.size()) {
        const size_t next = plot.find('\n', at);
        const std::string line = plot.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next == std::string::npos ? plot.size() : next + 1;
        int code;
        double p[3], n[3];
        if (std::sscanf(line.c_str(), " %d %lf %lf %lf %lf %lf %lf", &code, &p[0], &p[1], &p[2], &n[0], &n[1],
                        &n[2]) == 7)
            for (int k = 0; k < 3; ++k) e.lo[k] = std::min(e.lo[k], p[k]), e.hi[k] = std::max(e.hi[k], p[k]);
    }
    return e;
}

TEST_F(ImportSysPrint, BeamOutlineExtrudedBetweenItsEnds) {
    const Photo_Placement along_x{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double a[3] = {0, 0, 0}, b[3] = {5, 0, 0};
    struct Case {
        const std::string* text;
        double y, z; // half extents about the centroid, m
    } cases[] = {{&kBlock, 0.10, 0.20}, {&kPlate, 0.05, 0.005}};
    for (const Case& c : cases) {
        QImport* q = Section(*c.text);
        const std::string plot = Captured([&](FILE* f) { EXPECT_EQ(Write_QImport_Beam_Outline(f, q, 3, 2, a, b, &along_x), 1); });
        EXPECT_EQ(plot.rfind("4 3 1\n", 0), 0u) << plot.substr(0, 80);
        // The block 20 x 40 cm, the plate 10 x 1 cm about their centroids; from x = 0 to 5 m.
        const Extent e = Vertex_Extent(plot);
        EXPECT_NEAR(e.lo[0], 0, 1e-5);
        EXPECT_NEAR(e.hi[0], 5, 1e-5);
        EXPECT_NEAR(e.lo[1], -c.y, 1e-5);
        EXPECT_NEAR(e.hi[1], c.y, 1e-5);
        EXPECT_NEAR(e.lo[2], -c.z, 1e-5);
        EXPECT_NEAR(e.hi[2], c.z, 1e-5);
    }
    // No outline data, or no section: nothing written.
    QImport* empty = Section("\nOBJECT\n2 0 1\n" + Q(Pad("Leer")) + "\n\nNEWPOLYS\n-1 0\n");
    EXPECT_EQ(Captured([&](FILE* f) { EXPECT_EQ(Write_QImport_Beam_Outline(f, empty, 3, 2, a, b, &along_x), 0); }), "");
    EXPECT_EQ(Captured([&](FILE* f) { EXPECT_EQ(Write_QImport_Beam_Outline(f, Section(kSquare), 3, 2, a, b, &along_x), 0); }), "");
    EXPECT_EQ(Write_QImport_Beam_Outline(nullptr, nullptr, 3, 2, a, b, &along_x), 0);
}

} // namespace
