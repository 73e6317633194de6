// The point and line tables of the system print list and their graphic records: the rows
// worked out by hand from the cell formats (coordinates, layers, mesh roles, support values with
// their nonlinear marks, node systems, named objects, line supports, beam rows of haunched
// beams), the support and node symbols of the frame graphics, and the tables with their
// explanation pictures rendered by the list printer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kwint/app/kwiconmask.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/tests/icon_mask_probe.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/classes/kwframemat.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwlineprint.h"
#include "kwint/geometry/kwpointprint.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/editors/einwedit.h"

namespace {

class GeometryPrint : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Set_System_Oli_Presets();
    }
    void TearDown() override {
        Einw_Free_Lists();
        LineTest::TearDown();
    }
    template <class F> std::string Printed(F f) {
        FILE* file = std::fopen("print.txt", "wb");
        f(file);
        std::fclose(file);
        return Geo_Read_Text("print.txt");
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    // A load case of the given number; its identifier (kept apart from the number, so that a
    // mix-up shows) is the layer value of its objects.
    static int Loadcase(int number) {
        EditorLastfall* lc = Einw_New_Lastfall();
        lc->number = number;
        lc->id = 100 + number;
        return lc->id;
    }
    static std::string B(int number, int width = 6) {
        char t[32];
        std::snprintf(t, sizeof t, "\xCE" "b%*d\xCEr", width, number);
        return t;
    }
};

// Plate class: a point at Z = 0 shows x and y, one at Z = 0.01 all three; the layer of load case
// 3 prints "LF:" and the 3 in three places; the mesh roles 0, 1, 2 and an impossible 3.
TEST_F(GeometryPrint, PointCoordinatesLayersAndRoles) {
    Application(104);
    Model_Point* a = Point(1.5, 2.25, 0, 1);
    Model_Point* b = Point(4, 0, 0.01, 2);
    Model_Point* c = Point(0, 4, 0, 3);
    Model_Point* d = Point(0, 0, 0, 4);
    a->role = 0, b->role = 1, c->role = 2, d->role = 3;
    c->layer = Loadcase(3);
    const std::string t = Printed(Print_Points_In_Plane);
    EXPECT_EQ(t.rfind("#SHOWTABLE\n 1 0 3\n Punkte und Punktkoordinaten in der Plattenebene\n", 0), 0u);
    EXPECT_TRUE(Has(t, " 7.2 27.5\n  Punkt      x         y      Folie   Typ\n")) << t;
    EXPECT_TRUE(Has(t, "\n " + B(1) + "     1.500     2.250   System   - \n")) << t;
    EXPECT_TRUE(Has(t, "\n " + B(2) + "     4.000     0.000     0.010   System  Fix\n")) << t;
    EXPECT_TRUE(Has(t, "\n " + B(3) + "     0.000     4.000   LF:  3  Rnd\n")) << t;
    EXPECT_TRUE(Has(t, "\n " + B(4) + "     0.000     0.000   System  ???\n")) << t;
    // No named point: no table of named points.
    EXPECT_FALSE(Has(t, "bezeichnete Punkte"));
    std::snprintf(b->name, sizeof b->name, "%-20s", "Ecke");
    EXPECT_TRUE(Has(Printed(Print_Points_In_Plane),
                    "#SHOWTABLE\n 1 0 0\n bezeichnete Punkte\n 1 0 -1 -1 1\n 7.2\n"
                    "  Punkt   Bezeichnung\n " + B(2) + "   Ecke\n#END_OF_TEXT\n"));
}

// Folded plates: every support value in 13 characters after a blank: rigid "<starr>"
// right-aligned, a spring of 12.5 MN/m " %12.3f", a free one "--"; after each displacement the
// mark of its mode, (3) for mode 0, (1) for mode 1, three blanks for a free direction.
TEST_F(GeometryPrint, SupportValuesWithTheirNonlinearMarks) {
    Application(105);
    Model_Point* p = Point(0, 0, 0, 5);
    Point(1, 0, 0, 6); // free: no row
    Point_Support* s = p->support;
    s->disp_r = -1, s->acts_r = 0;
    s->disp_s = 12.5, s->acts_s = 1;
    s->disp_t = 0, s->acts_t = 2;
    s->rot_t = -1;
    const std::string t = Printed(Print_Point_Supports);
    const std::string rigid = "      <starr>", free_ = "        --   ";
    const std::string spring = "      12.500";
    ASSERT_EQ(rigid.size(), 13u);
    ASSERT_EQ(free_.size(), 13u);
    ASSERT_EQ((" " + spring).size(), 13u);
    EXPECT_TRUE(Has(t, "\n " + B(5, 5) + "  " + rigid + "(3)  " + spring + "(1) " + free_ + "    " +
                           free_ + " " + free_ + " " + rigid + "\n"))
        << t;
    EXPECT_FALSE(Has(t, B(6, 5)));
    EXPECT_TRUE(Has(t, " Punkt          Cur              Cus              Cut")) << t;
}

// Without a supported point: the bookmark, no table.
TEST_F(GeometryPrint, NoSupportedPointWritesTheBookmarkButNoTable) {
    Application(104);
    Point(0, 0, 0, 1);
    const std::string t = Printed(Print_Point_Supports);
    EXPECT_TRUE(Has(t, "#SETBOOKMARK\n0\n  Punktlager\n")) << t;
    EXPECT_FALSE(Has(t, "#SHOWTABLE"));
}

// The wall's table has the columns Cur, Cut and Cvs: a rigid r, a spring t, a free rotation.
TEST_F(GeometryPrint, TheWallsSupportTableShowsCurCutCvs) {
    Application(103);
    Model_Point* p = Point(2, 0, 1, 7);
    p->support->disp_r = -1, p->support->acts_r = 2;
    p->support->disp_t = 3.25, p->support->acts_t = 0;
    p->support->rot_s = 0;
    p->support->disp_s = 99; // no column of the wall
    const std::string t = Printed(Print_Point_Supports);
    EXPECT_TRUE(Has(t, " Punkt           Cur             Cut           Cvs\n"
                       "   -            MN/m             MN/m          MNm\n"))
        << t;
    EXPECT_TRUE(Has(t, "\n " + B(7, 5) + "        <starr>(2)         3.250(3)         --   \n")) << t;
}

// Node systems: the plate prints the turn about z; the folded plate all three angles and, with
// its option, the picture of the node system first.
TEST_F(GeometryPrint, NodeSystemsByClassWithThePicture) {
    Application(104);
    Model_Point* p = Point(0, 0, 0, 8);
    p->support->angle_z = 30;
    std::string t = Printed(Print_Point_Supports);
    EXPECT_TRUE(Has(t, "\n " + B(8, 5) + "    30.000\n#END_OF_TEXT\n")) << t;
    Application(105);
    p->support->angle_y = -12.5;
    t = Printed(Print_Point_Supports);
    EXPECT_TRUE(Has(t, "#SHOWGRAFIC\n0 1 0\n Definition des Knotenkoordinatensystems r-s-t\n0 0 0\n-1\n"
                       "0 18.0 3.8 0\n27 0.2 0.4 %FONT%\\RST-SYS.OCM\n0\n#SHOWTABLE\n 1 0 2\n"))
        << t;
    EXPECT_TRUE(Has(t, "\n " + B(8, 5) + "    30.000  -12.500    0.000\n")) << t;
}

// Named objects with supports: a named supported point is listed, an unnamed one not; the
// caller's flag opens the table once.
TEST_F(GeometryPrint, NamedSupportedPointsAreListed) {
    Application(104);
    Model_Point* a = Point(0, 0, 0, 1);
    Model_Point* b = Point(1, 0, 0, 2);
    a->support->disp_t = -1, b->support->disp_t = -1;
    std::snprintf(a->name, sizeof a->name, "%-20s", "Stuetze A");
    int open = 0;
    const std::string t = Printed([&](FILE* f) { Print_Named_Points(f, &open, 0, nullptr); });
    EXPECT_EQ(open, 1);
    EXPECT_EQ(t, "#SHOWTABLE\n 1 0 0\n bezeichnete Objekte mit Lagereigenschaften\n 1 0 -1 -1 1\n"
                 " 7.2\n  Typ     Nummer  Bezeichung\n Punkt   " + B(1) + "   Stuetze A\n");
}

// Lines: the layer of load case 7, the length of a 3-4-5 line, the impossible role 3.
TEST_F(GeometryPrint, StraightLinesWithLayerLengthAndRole) {
    Application(104);
    Model_Line* l = Line(Point(0, 0, 0, 1), Point(3, 4, 0, 2));
    l->layer = Loadcase(7);
    l->role = 3;
    const std::string t = Printed(Print_Straight_Lines);
    char row[120];
    std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr      1      2     5.000   LF:  7  ???\n", l->number);
    EXPECT_TRUE(Has(t, row)) << t;
}

// Line supports of the wall: Cue and Cuf; a free Cuf gets three blanks, whatever its mode.
TEST_F(GeometryPrint, AFreeCufPrintsNoModeMark) {
    Application(103);
    Model_Line* l = Line(Point(0, 0, 0, 1), Point(4, 0, 0, 2));
    l->support = New_Line_Support();
    l->support->disp_e = 2.5, l->support->disp_f = 0, l->support->acts_f = 1;
    const std::string t = Printed(Print_Line_Supports);
    char row[120];
    std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr      2.500      --       \n", l->number);
    EXPECT_TRUE(Has(t, row)) << t;
    l->support->disp_f = -1;
    std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr      2.500    <starr> (1)\n", l->number);
    EXPECT_TRUE(Has(Printed(Print_Line_Supports), row));
}

// A haunched beam prints a row A (start point) and a row E (end point, "s. o.", the end's values)
// in the description and in the calculation values.
TEST_F(GeometryPrint, AHaunchedBeamPrintsRowsAAndEInBothBeamTables) {
    Application(104);
    Model_Line* l = Line(Point(0, 0, 0, 1), Point(6, 0, 0, 2));
    l->beam = New_Beam_Material();
    Beam_Material* b = l->beam;
    b->linked = 0, b->sub_kind = 0, b->haunched = 1;
    b->h1 = 60, b->b1 = 30, b->h2 = 40, b->b2 = 30;
    b->E = 31000, b->nu = 0.2, b->alpha_t = 1;
    b->It1 = 400000, b->Im1 = 540000, b->It2 = 250000, b->Im2 = 160000;
    const std::string t = Printed(Print_Named_Beam_Lines);
    char row[200];
    std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr\xCE\\A\xCEr      1          Rechteck       60.0     30.0      ---\n",
                  l->number);
    EXPECT_TRUE(Has(t, row)) << t;
    EXPECT_TRUE(Has(t, "      \xCE\\E\xCEr             2  s. o.          40.0     30.0      ---\n")) << t;
    // The plate's values: E, nu, alpha_t, Il and Im (Im of a 30 x 60 rectangle 30 60^3 / 12 =
    // 540000 cm4).
    std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr\xCE\\A\xCEr     31000   0.200   1.000     400000     540000\n",
                  l->number);
    EXPECT_TRUE(Has(t, row)) << t;
    EXPECT_TRUE(Has(t, "      \xCE\\E\xCEr     31000   0.200   1.000     250000     160000\n")) << t;
}

// The symbols of the frame graphics: P-Fest across for a rigid r, P-Feder along for a spring t,
// M-Fest for a rigid rotation, the node disc and the number at (x + s, y - s).
TEST_F(GeometryPrint, FrameSupportSymbolsOfAPoint) {
    Application(220);
    Model_Point* p = Point(0, 0, 0, 3);
    p->vx = 2, p->vy = 1;
    p->support->disp_r = -1, p->support->disp_t = 10, p->support->rot_s = -1;
    const std::string t = Printed([](FILE* f) { Write_Frame_Support_Symbols(f, 0.5); });
    EXPECT_EQ(t, "35 2.000000 1.000000 2.000000 90.000000 P-Fest\n"
                 "35 2.000000 1.000000 2.000000 0.000000 P-Feder\n"
                 "35 2.000000 1.000000 2.000000 0.000000 M-Fest\n"
                 "35 2.000000 1.000000 0.600000 0 N0\n"
                 "9 2.500000 0.500000 2.500000 0.500000 65761 \xAE" "3\xAF\n");
    // The node table of the frame: rigid, spring and free cells.
    const std::string n = Printed(Print_Frame_Node_Springs);
    EXPECT_TRUE(Has(n, "\n " + B(3) + "     0.000     0.000      fest         10.00      fest     \n")) << n;
}

// The support table with the node-system picture, the line-support and beam tables with their
// pictures, rendered by the list printer: no problem, and the pictures leave dark pixels in
// their boxes at the top of the page.
TEST_F(GeometryPrint, TablesAndPicturesAreRendered) {
    Application(105);
    Model_Point* p = Point(0, 0, 0, 1);
    p->support->disp_r = -1, p->support->angle_z = 45;
    Model_Line* l = Line(p, Point(4, 0, 0, 2));
    l->support = New_Line_Support();
    l->support->disp_g = -1;
    const std::string text = Printed(Print_Point_Supports) + Printed(Print_Line_Supports);
    const std::string list = dir + "/SUP.OLI";
    Geo_Write_Text(list, text);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((run + " " + list + " " + dir + "/SUP.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    // The first page holds the support table, then the node-system picture.
    ASSERT_EQ(std::system((run + " --page 1 " + list + " " + dir + "/SUP.png > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    Snapshot page(dir + "/SUP.png", Snapshot::ReadPng{});
    ASSERT_TRUE(page.Ok());
    int dark = 0;
    for (uint32_t grey : {0x282828u, 0x787878u})
        dark += page.Count(grey, 0, 0, 629, 890);
    EXPECT_GT(dark, 100); // the pictures' strokes in their two greys
}

// A frame member of view length 3.0 on an elastic bedding, unit u = 0.5: count = 3 / (2 u) = 3,
// so four springs at 0, 1, 2 and 3 of size 2 u = 1 along the member (angle 0); its hinges at
// both ends 0.2 from the nodes, the marks 1.1 u further in: at 0.75 and 2.25. Variant 2 fills
// the member between its hinge points with half its depth 0.4 to each side.
TEST_F(GeometryPrint, AFrameMemberOnABeddingGetsFourSpringsAndItsHinges) {
    Application(220);
    Model_Point* a = Point(0, 0, 0, 1);
    Model_Point* b = Point(3, 0, 0, 2);
    a->support->disp_t = -1;
    b->vx = 3;
    Model_Line* l = Line(a, b);
    l->x1 = 0, l->y1 = 0, l->x2 = 3, l->y2 = 0;
    Frame_Material m;
    m.bedding = 5000, m.hinge_code = 3, m.hinge_start = 0.2, m.hinge_end = 0.2;
    m.depth_start = m.depth_end = 0.4, m.kind = 1;
    l->frame = &m;
    const std::string t = Printed([](FILE* f) { Print_System_Graphic(f, 1, 0, 3, 0, 0, 80000, 0.5); });
    l->frame = nullptr;
    EXPECT_EQ(t.rfind("#SETFLAGS\n80\n#SHOWGRAFIC\n1 0 0\n Knotennummern, Lagerangaben, Gelenke und "
                      "Staborientierungen\n0 0 0\n80000\n-4.500000 7.500000 4.500000 -4.500000\n4 5\n"
                      "1 0.000000 0.000000 3.000000 0.000000\n4 1\n38 2 0.1 0.1 0.05\n38 0 0\n",
                      0),
              0u)
        << t;
    int springs = 0;
    for (size_t p = 0; (p = t.find("S-Feder", p)) != std::string::npos; p += 7)
        ++springs;
    EXPECT_EQ(springs, 4);
    for (double x : {0.0, 1.0, 2.0, 3.0}) {
        char rec[80];
        std::snprintf(rec, sizeof rec, "35 %f 0.000000 1.000000 0.000000 S-Feder\n", x);
        EXPECT_TRUE(Has(t, rec)) << x;
    }
    EXPECT_TRUE(Has(t, "38 0 0\n34 0.750000 0.000000 Gelenk\n34 2.250000 0.000000 Gelenk\n7 2\n")) << t;
    EXPECT_TRUE(Has(t, "35 0.000000 0.000000 2.000000 0.000000 P-Fest\n")) << t;
    // Without the bedding: the orientation line 0.8 u = 0.4 to the member's left.
    m.bedding = 0;
    l->frame = &m;
    const std::string bare = Printed([](FILE* f) { Print_System_Graphic(f, 1, 0, 3, 0, 0, 80000, 0.5); });
    EXPECT_TRUE(Has(bare, "38 2 0.1 0.1 0.05\n1 0.000000 0.400000 3.000000 0.400000\n38 0 0\n")) << bare;
    const std::string depths = Printed([](FILE* f) { Print_System_Graphic(f, 2, 0, 3, 0, 0, 80000, 0.5); });
    l->frame = nullptr;
    EXPECT_TRUE(Has(depths, "61\n50 154 199 220\n20 10\n60\n18 4  0.200000 0.200000 2.800000 0.200000 "
                            "2.800000 -0.200000 0.200000 -0.200000\n61\n50 0 0 0\n20 11\n60\n"))
        << depths;
    EXPECT_TRUE(Has(depths, "9 1.500000 0.000000 1.500000 0.000000 210 \xAE" +
                                std::to_string(l->number) + "\xAF\n"))
        << depths;
    // Both graphics rendered by the list printer without a problem (springs and hinges known).
    const std::string list = dir + "/FRAME.OLI";
    Geo_Write_Text(list, t + depths);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((run + " " + list + " " + dir + "/FRAME.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
}

// The shell's meridian from (1, 0) to (1, 2) with springs (count 2 / (3 u) = 1 with u = 0.5:
// two symbols of size 1.5 at pi/2 x 57.29578 = 90.000001 degrees), mirrored with its thickness 0.2 on the left, and the
// axis of rotation from y_min to y_max.
TEST_F(GeometryPrint, TheShellMeridianIsMirroredWithItsThickness) {
    Application(121);
    Model_Line* l = Line(Point(1, 0, 0, 1), Point(1, 0, 2, 2));
    l->x1 = 1, l->y1 = 0, l->x2 = 1, l->y2 = 2;
    ASSERT_NE(l->shell, nullptr);
    Shell_Material& m = *l->shell;
    m.kind = 0, m.bedding = 1, m.cbn_a = 10, m.tA = m.tE = 20; // steel, bedded, 0.2 m
    const std::string t = Printed([](FILE* f) { Print_System_Graphic_Right(f, -1, 1, 0, 2, 60000, 0.5); });
    EXPECT_TRUE(Has(t, "4 1\n36 2 1 1 0\n1 1.000000 0.000000 -1.000000 0.000000\n"
                       "1 1.000000 2.000000 -1.000000 2.000000\n36 0 0\n"))
        << t;
    EXPECT_TRUE(Has(t, "38 0 0\n61\n50 163 108 58\n60\n35 1.000000 0.000000 1.500000 90.000001 S-Feder\n"
                       "35 1.000000 2.000000 1.500000 90.000001 S-Feder\n61\n50 0 0 0\n60\n"))
        << t;
    EXPECT_TRUE(Has(t, "61\n50 165 191 238\n60\n18 4  -1.100000 0.000000 -1.100000 2.000000 "
                       "-0.900000 2.000000 -0.900000 0.000000\n"))
        << t;
    EXPECT_TRUE(Has(t, "4 3\n1 -1.000000 0.000000 -1.000000 2.000000\n")) << t;
    EXPECT_TRUE(Has(t, "4 7\n36 4 20 13 2 13 0\n1 0.000000 0.000000 0.000000 2.000000\n36 0 0\n4 1\n0\n"))
        << t;
}

// An arc of chord 4 and relative sagitta 0.25 (s = 1): r = (l^2 / 4 + s^2) / (2 s) = 2.5, the
// opening angle 2 asin(2 / 2.5) = 106.260 degrees, the centre r - s = 1.5 beyond the chord's
// middle; with the explanation option the picture CIRCLEDEF.OCM comes first.
TEST_F(GeometryPrint, ArcsWithCentreRadiusSagittaChordAndAngle) {
    Application(105);
    const double plane[4] = {0, 0, 1, 0};
    Model_Line* l = Arc_Line(plane, 0, 0, 4, 0, 0.25);
    const std::string t = Printed(Print_Straight_Lines);
    EXPECT_TRUE(Has(t, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10.0 2.5 0\n27 0.2 0.4 %FONT%\\CIRCLEDEF.OCM\n0\n"
                       "#SHOWTABLE\n 1 0 3\n Kreisb\x94gen\n"))
        << t;
    double X, Y, Z;
    Get_Arc_Centre(l, l->arc, &X, &Y, &Z);
    const double mx = 0.5 * (l->X1 + l->X2), my = 0.5 * (l->Y1 + l->Y2);
    EXPECT_NEAR(std::hypot(X - mx, Y - my), 1.5, 1e-9);
    char row[200];
    std::snprintf(row, sizeof row, " %9.3f %9.3f %9.3f     2.500 %9.3f     4.000  106.260   System", X, Y,
                  Z, l->arc->sagitta);
    EXPECT_TRUE(Has(t, row)) << t;
    EXPECT_NEAR(std::fabs(l->arc->sagitta), 1.0, 1e-9);
    // No straight line: no table of straight lines.
    EXPECT_FALSE(Has(t, " Geraden\n"));
}

// The icon's plot: the system lines go into the mask layer of their middle depth, an arc by the
// segments of its view polygon, lines of a load layer stay out. The window 0..4 x 0..4 with the
// depths 0..2 gives the scale 56 / 4 = 14 about the centre (2, 2), so x = 0 is pixel 4 and
// x = 4 pixel 60; its diagonal 5.657 against the depth range 2 adds the layer 9 for depths more
// than 0.566 in front of the deepest.
TEST_F(GeometryPrint, TheIconTakesTheSystemLinesIntoTheLayerOfTheirDepth) {
    // The pixel x at the height y above the icon's foot (row 64 - y).
    auto pixel = [](int layer, int x, int y) { return Mask_Pixel(layer, x, Mask_Size - y); };
    auto view = [](Model_Line* l, double x1, double y1, double x2, double y2, double z) {
        l->x1 = x1, l->y1 = y1, l->x2 = x2, l->y2 = y2, l->z1 = l->z2 = z;
    };
    Model_Line* deep = Line(Create_Point(0, 0, 0), Create_Point(4, 0, 0));
    Model_Line* front = Line(Create_Point(0, 4, 0), Create_Point(4, 4, 0));
    Model_Line* loaded = Line(Create_Point(0, 2, 0), Create_Point(4, 2, 0));
    view(deep, 0, 0, 4, 0, 2);   // at the deepest: layer 0, pixel row 4
    view(front, 0, 4, 4, 4, 0);  // 2 in front of it: layer 9, pixel row 60
    view(loaded, 0, 2, 4, 2, 0); // row 32, but of a load case's layer
    loaded->layer = 3;
    const int kept = Plot_Target();
    Plot_Target() = Plot_Icon;
    Init_Icon_Mask(0, 4, 0, 4, 0, 2);
    ASSERT_EQ(Icon_Mask_Layer_Count(), 2);
    for (Model_Line* l : {deep, front, loaded})
        Plot_Model_Line(l, nullptr);
    // Every pixel of the digital line from 4 to 60, on its row only.
    for (int x = 4; x <= 60; ++x) {
        EXPECT_TRUE(pixel(Mask_Front, x, 4)) << x;
        EXPECT_TRUE(pixel(Mask_Depth_1, x, 60)) << x;
    }
    EXPECT_EQ(Mask_Pixels(Mask_Front), 57);
    EXPECT_EQ(Mask_Pixels(Mask_Depth_1), 57);
    EXPECT_EQ(Mask_Pixels(Mask_Outline), 0);
    // An arc drawn by its polygon (0, 0) - (1, 1) - (2, 2) at the depths 0, 0, 2: the first
    // segment at depth 0 into layer 9 (pixels 4..18 on the diagonal), the second at depth 1, also
    // 1 > 0.566 in front, into layer 9 (pixels 18..32); the straight chord (0, 0) - (2, 2) of the
    // line itself is not drawn.
    Init_Icon_Mask(0, 4, 0, 4, 0, 2);
    Model_Line* arc = Line(Create_Point(0, 0, 0), Create_Point(2, 2, 0));
    view(arc, 0, 0, 4, 0, 2);
    Line_Arc* a = Alloc_Arc();
    a->count = 3;
    a->vx = new double[3]{0, 1, 2};
    a->vy = new double[3]{0, 1, 2};
    a->vz = new double[3]{0, 0, 2};
    arc->arc = a;
    Plot_Model_Line(arc, nullptr);
    for (int k = 4; k <= 32; ++k)
        EXPECT_TRUE(pixel(Mask_Depth_1, k, k)) << k;
    EXPECT_EQ(Mask_Pixels(Mask_Depth_1), 29);
    EXPECT_EQ(Mask_Pixels(Mask_Front), 0);
    // The layers freed with the mask written, a line drawn afterwards finds none.
    Write_Icon_Mask("ICON");
    std::filesystem::remove("ICON.MSK");
    Plot_Model_Line(deep, nullptr);
    EXPECT_EQ(Icon_Mask_Layer(Mask_Front), nullptr);
    Plot_Target() = kept;
}

} // namespace
