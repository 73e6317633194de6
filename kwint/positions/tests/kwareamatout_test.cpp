// The material blocks of the positions: MATERIAL with constant and varying thickness and the
// steel reduction, ORTVER, ORTBET and ORTBEW with their selection and modes, EXZEN in both
// systems, the material record of POSTINFO with its thickness function, the graphic of the
// computational values and the writers' answers on a full disk.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwglobopt.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareainput.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareamatout.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"

namespace {

// Fixture for the output tests. Defined verifications influence the written steel modulus, so the
// list is emptied before and after each test.
class AreaMaterialOutput : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Nchw_Free_All();
    }
    void TearDown() override {
        Nchw_Free_All();
        AreaTest::TearDown();
    }
    // An axis-parallel square with its lower left corner at (x0, y0), its corners given
    // counter-clockwise. The chain test relies on this direction.
    Model_Area* Square(int kind, double x0, double y0, double size) {
        return Polygon_Area(kind,
                            {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}});
    }
};

TEST_F(AreaMaterialOutput, MaterialLinesOfConstantAndVaryingThickness) {
    // Areas come out in reverse order of creation throughout these tests: the one with varying
    // thickness is created first and written second.
    Model_Area* varying = Square(Area_Position, 4, 0, 2);
    Model_Area* constant = Square(Area_Position, 0, 0, 2);
    Square(Area_Reinforcement, 0.5, 0.5, 0.5); // no line of its own
    int k = 0;
    // The running number and the point number are kept 100 apart, so the text shows which of them
    // is written. Points 102 and 104 appear as 2 and 4; 555 belongs to no point and appears as 0.
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->running = ++k, p->number = 100 + k;
    // The record is converted on output: 20 cm becomes 0.2 m, 30000 MN/m2 becomes 30000000 kN/m2,
    // and the thermal coefficient 1.2 becomes 0.000012.
    Area_Material& c = *constant->material;
    c.kind = 2, c.thickness = 20, c.e_modulus = 30000, c.poisson = 0.2, c.thermal_coefficient = 1.2;
    c.bedding = 1, c.subgrade_modulus = 8000;
    Area_Material& v = *varying->material;
    v.kind = 2, v.e_modulus = 30000, v.poisson = 0.25, v.thermal_coefficient = 1.0;
    v.subgrade_modulus = 8000; // not bedded: Cb 0
    // With a varying thickness the first column is 0, and three pairs of running number and
    // thickness in metres follow the regular columns.
    v.thickness_kind = 2;
    v.thickness_point[0] = 102, v.thickness_point[1] = 104, v.thickness_point[2] = 555;
    v.point_thickness[0] = 20, v.point_thickness[1] = 35, v.point_thickness[2] = 27.5;
    EXPECT_EQ(Written([](FILE* f) { return Write_Material_Header(f); }),
              "\nMATERIAL\n"
              "0.200000 30000000.000000 0.200000 0.000012 8000.000000\n"
              "0.000000 30000000.000000 0.250000 0.000010 0.000000 2 0.200 4 0.350 0 0.275\n"
              "-1\n");
}

TEST_F(AreaMaterialOutput, SteelIsWrittenReducedUnlessAnEC3VerificationExists) {
    Area_Material steel;
    steel.kind = 1, steel.e_modulus = 210000, steel.gamma_m_e = 1.1, steel.thickness = 1;
    steel.poisson = 0.3, steel.thermal_coefficient = 1.2;
    char reduced[80], full[80];
    // The expected text is formatted from the same division, 210000 / 1.1 * 1000 = 190909090.909,
    // instead of being typed in, so that the last printed digits agree.
    std::snprintf(reduced, sizeof reduced, "0.010000 %f 0.300000 0.000012 0.000000\n",
                  210000 / 1.1 * 1000);
    std::snprintf(full, sizeof full, "0.010000 %f 0.300000 0.000012 0.000000\n", 210000.0 * 1000);
    *Square(Area_Position, 0, 0, 1)->material = steel;
    EXPECT_EQ(Written([](FILE* f) { return Write_Material_Header(f); }),
              std::string("\nMATERIAL\n") + reduced + "-1\n");
    // Defining an EC3 verification is enough: the next write uses the full modulus, with no
    // separate call to refresh the switch in between.
    Nchw_Type ec3{};
    ec3.id = 211;
    Nchw_Create_Nachweis(1, "", &ec3);
    EXPECT_EQ(Written([](FILE* f) { return Write_Material_Header(f); }),
              std::string("\nMATERIAL\n") + full + "-1\n");
}

// The eccentricity block numbers the systems the other way round from the material: the stored 1,
// global, is written as 2, and the stored 2, local, as 1. The area without eccentricity gets no
// line.
TEST_F(AreaMaterialOutput, EccentricitiesInTheGlobalAndTheLocalSystem) {
    Model_Area* local = Square(Area_Position, 4, 0, 1);
    Model_Area* plain = Square(Area_Position, 2, 0, 1);
    Model_Area* global = Square(Area_Position, 0, 0, 1);
    // Each line begins with the area's number, so the numbers are set by hand to make the gap at 2
    // visible.
    global->number = 1, plain->number = 2, local->number = 3;
    global->material->eccentric = 1, global->material->eccentricity_system = 1;
    global->material->eccentricity[2] = 0.1;
    local->material->eccentric = 1, local->material->eccentricity_system = 2;
    local->material->eccentricity[0] = 0.05, local->material->eccentricity[2] = -0.2;
    EXPECT_EQ(Written([](FILE* f) { return Write_Exzen_Input(f); }),
              "1 2 0.000000 0.000000 0.100000\n3 1 0.050000 0.000000 -0.200000\n");
    // The material record names the system as stored: 2 for the local one.
    Activate_Area_Plane(local);
    const std::vector<std::string> lines = Lines_Of(Written(
        [&](FILE* f) { return Write_Area_Material_Record(f, local, local->material); }));
    // A material record is three lines: a header announcing 5 integers and 13 reals, then the
    // integers, then the reals. The size is asserted before the lines are indexed.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "   5 13");
    int flags[5];
    ASSERT_EQ(std::sscanf(lines[1].c_str(), "%d %d %d %d %d", &flags[0], &flags[1], &flags[2],
                          &flags[3], &flags[4]),
              5);
    EXPECT_EQ(flags[1], 2);
    Set_View_Mode(0);
}

// The thickness function of a varying thickness through three points in the plane's axes,
// checked against the plane through them solved by hand: 0.20 m at the origin, 0.40 m four
// metres along x, 0.30 m four metres along the plane's y axis.
TEST_F(AreaMaterialOutput, MaterialRecordCarriesTheThicknessFunction) {
    // The square's own corners serve as thickness points; the material finds them by the numbers
    // assigned below.
    Model_Area* a = Square(Area_Position, 0, 0, 4);
    Model_Point* p1 = Point_At(0, 0);
    Model_Point* p2 = Point_At(4, 0);
    Model_Point* p3 = Point_At(0, 4);
    p1->number = 101, p2->number = 102, p3->number = 103;
    Area_Material& m = *a->material;
    m.kind = 2, m.e_modulus = 30000, m.poisson = 0.2, m.thermal_coefficient = 1.0;
    m.thickness_kind = 2;
    m.thickness_point[0] = 101, m.thickness_point[1] = 102, m.thickness_point[2] = 103;
    m.point_thickness[0] = 20, m.point_thickness[1] = 40, m.point_thickness[2] = 30;
    m.bedding = 1, m.subgrade_modulus = 5000, m.friction_modulus_x = 10, m.friction_modulus_y = 20;
    m.bedding_direction = 2;
    Activate_Area_Plane(a);
    const std::vector<std::string> lines =
        Lines_Of(Written([&](FILE* f) { return Write_Area_Material_Record(f, a, a->material); }));
    ASSERT_EQ(lines.size(), 3u);
    // The first integer is the bedding flag, which drops to 0 further down when bedding is
    // switched off. The second is the eccentricity system, 0 without one, and the last the kind of
    // material.
    EXPECT_EQ(lines[1], "      1 0 3 0 2");
    double v[13];
    ASSERT_EQ(std::sscanf(lines[2].c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf",
                          &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9],
                          &v[10], &v[11], &v[12]),
              13);
    EXPECT_DOUBLE_EQ(v[0], 30000000.0);
    EXPECT_NEAR(v[3], 0.20, 1e-6);
    double x3, y3, z3;
    // The plane's y axis may run against the global one, so the third point is converted first.
    // The expected slope 0.10 / y3 is then 0.025 or -0.025 to match; along x it is 0.20 / 4 =
    // 0.05.
    Global_To_Plane_Coords(0, 4, 0, &x3, &y3, &z3);
    ASSERT_NEAR(std::fabs(y3), 4.0, 1e-9);
    EXPECT_NEAR(v[4], 0.05, 1e-6);
    EXPECT_NEAR(v[5], 0.10 / y3, 1e-6);
    EXPECT_DOUBLE_EQ(v[9], 5000.0);
    EXPECT_DOUBLE_EQ(v[10], 10.0);
    EXPECT_DOUBLE_EQ(v[11], 20.0);
    // Constant thickness: c0 the thickness, no slopes; without bedding no bedding moduli.
    m.thickness_kind = 1, m.thickness = 25, m.bedding = 0;
    const std::vector<std::string> plain =
        Lines_Of(Written([&](FILE* f) { return Write_Area_Material_Record(f, a, a->material); }));
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[1], "      0 0 3 0 2");
    EXPECT_EQ(plain[2], "      30000000.000000 0.200000 0.000010 0.250000 0.000000 0.000000 "
                        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000");
    // The plane was activated for the record, so the view is set back before the fixture is taken
    // down.
    Set_View_Mode(0);
}

// Each block picks its reinforcements by its own flag: ORTVER by the thickness flag in grade,
// ORTBET by bedding, ORTBEW by additions. One area can therefore appear in several blocks.
TEST_F(AreaMaterialOutput, ReinforcementBlocksTakeTheirAreasWithTheirModes) {
    Square(Area_Position, 0, 0, 4);
    Model_Area* bedding_only = Square(Area_Reinforcement, 2, 2, 1);
    Model_Area* thick_bedded = Square(Area_Reinforcement, 1, 1, 1);
    // Reinforcements start with the thickness flag set.
    bedding_only->material->grade = 0;
    // For a reinforcement thickness_point[1] is the bedding mode. The two areas get different
    // modes, so the ORTBET lines show which area is which.
    bedding_only->material->bedding = 1, bedding_only->material->thickness_point[1] = 1;
    thick_bedded->material->grade = 1, thick_bedded->material->bedding = 1;
    thick_bedded->material->thickness_point[0] = 1, thick_bedded->material->thickness_point[1] = 0;
    const std::string text = Written([](FILE* f) { return Write_Orientation_Input(f); });
    // ORTVER: the thick one (mode add); ORTBET: both with their bedding modes; ORTBEW: none.
    EXPECT_EQ(text, "\nORTVER\n    0         1\n 0\n-1\n"
                    "\nORTBET\n    0         0\n    0         1\n 0\n-1\n"
                    "\nORTBEW\n 0\n-1\n");
    // Setting the additions flag alone brings the area into ORTBEW, even though no amounts were
    // entered.
    thick_bedded->material->additions = 1;
    EXPECT_NE(Written([](FILE* f) { return Write_Orientation_Input(f); })
                  .find("\nORTBEW\n    0         0\n 0\n-1\n"),
              std::string::npos);
    // With no reinforcement every block is still written.
    Delete_Area(bedding_only);
    Delete_Area(thick_bedded);
    EXPECT_EQ(Written([](FILE* f) { return Write_Orientation_Input(f); }),
              "\nORTVER\n 0\n-1\n\nORTBET\n 0\n-1\n\nORTBEW\n 0\n-1\n");
}

// The node chain of a reinforcement: per entry its entry point and the line's interior nodes in
// walking direction; prepared clockwise, the entries run from the last to the first, inverted.
TEST_F(AreaMaterialOutput, ReinforcementNodesRunCounterClockwise) {
    const std::vector<std::pair<double, double>> corner = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    Model_Area* r = Square(Area_Reinforcement, 1, 1, 1);
    // Mode 0 and 12 cm, which appear in the block as 0 and 0.120. Neither bedding nor additions
    // are set, so the other two blocks stay empty.
    r->material->grade = 1, r->material->thickness = 12;
    int k = 0;
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->running = ++k;
    k = 0;
    // Each boundary line gets two interior nodes with consecutive numbers: 70000 and 70001 on the
    // first, 70010 and 70011 on the next. The gap of ten makes a node's line recognisable.
    for (const Area_Boundary_Node* e = r->boundary; e; e = e->next, ++k)
        e->line->interior_nodes = 2, e->line->first_node = 70000 + 10 * k;
    // Each node line is 5 + 10 + 10 + 10 characters and a line break, 36 in all; the comparison at
    // the end of the test counts on this width.
    auto node_line = [](int n) {
        char b[64];
        std::snprintf(b, sizeof b, "%5d%10d%10d%10.3f\n", n, 0, 0, 0.12);
        return std::string(b);
    };
    auto running = [&](size_t c) { return Point_At(corner[c % 4].first, corner[c % 4].second)->running; };
    std::string forwards, backwards;
    for (int j = 0; j < 4; ++j)
        forwards += node_line(running(size_t(j))) + node_line(70000 + 10 * j) +
                    node_line(70001 + 10 * j);
    // Backwards each edge is entered at its far end: j = 3 starts at corner 4, which wraps round
    // to corner 0, followed by 70031 and 70030.
    for (int j = 3; j >= 0; --j)
        backwards += node_line(running(size_t(j) + 1)) + node_line(70001 + 10 * j) +
                     node_line(70000 + 10 * j);
    const std::string head = "\nORTVER\n    0         0\n";
    const std::string tail = " 0\n-1\n\nORTBET\n 0\n-1\n\nORTBEW\n 0\n-1\n";
    EXPECT_EQ(Written([](FILE* f) { return Write_Orientation_Input(f); }), head + forwards + tail);
    // Only the flag changes, not the geometry, so any difference in the text comes from the
    // direction of the walk.
    r->clockwise = 1;
    EXPECT_EQ(Written([](FILE* f) { return Write_Orientation_Input(f); }), head + backwards + tail);
    // The area-load writer's walk finds the index-th node of the same chain.
    for (int index = 0; index < 12; ++index) {
        // The index is passed by pointer, so each step hands over a fresh copy. Four edges with
        // one corner and two interior nodes make 12 nodes, numbered 0 to 11; index 12 is past the
        // end and gives 0.
        int value = index;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%5d", Walk_Area_Boundary_Nodes(r, &value));
        EXPECT_EQ(backwards.substr(size_t(index) * 36, 5), expected) << index;
    }
    int past = 12;
    EXPECT_EQ(Walk_Area_Boundary_Nodes(r, &past), 0);
}

TEST_F(AreaMaterialOutput, ComputationalValuesGraphicHeights) {
    Model_Area* a = Square(Area_Position, 0, 0, 4);
    a->ext_number = 4;
    // The plane is activated and the quantities are brought up to date first, because the graphic
    // prints areas and perimeter.
    Activate_Area_Plane(a);
    Update_Area_Quantities();
    Set_View_Mode(0);
    Area_Material& m = *a->material;
    m.kind = 2;
    // Takes the four characters after a marker of eight, for example 2.60. Without the marker it
    // returns an empty string, so the comparison fails instead of substr throwing.
    auto height = [&](const std::string& text) {
        const size_t at = text.find("\n0 17.5 ");
        return at == std::string::npos ? std::string() : text.substr(at + 8, 4);
    };
    // The last argument is the area to deduct: 4 by 4 gives 16.00 gross, and 1.0 less gives 15.00
    // net. The perimeter is also 16.00, but in metres.
    const std::string plain = Written([&](FILE* f) { return Print_Area_Calc_Values(f, a, 1.0); });
    EXPECT_EQ(height(plain), "2.60");
    EXPECT_NE(plain.find("allgemeines, benutzerdefiniertes Material\n0 0 0\n-1\n"),
              std::string::npos);
    EXPECT_NE(plain.find("\xAE   16.00 m2\xAF"), std::string::npos);  // gross
    EXPECT_NE(plain.find("\xAE   15.00 m2\xAF"), std::string::npos);  // net
    EXPECT_NE(plain.find("\xAE   16.00 m\xAF"), std::string::npos);   // perimeter
    EXPECT_NE(plain.find("2 15.400000 2.000000 \xAEkeine\xAF"), std::string::npos);
    EXPECT_EQ(plain.substr(plain.size() - 2), "0\n");
    m.thickness_kind = 2;
    EXPECT_EQ(height(Written([&](FILE* f) { return Print_Area_Calc_Values(f, a, 0); })), "4.00");
    // Each addition is tried alone, so the thickness goes back to constant first. The height is
    // 4.00 with a varying thickness and 3.40 with an eccentricity.
    m.thickness_kind = 1, m.eccentric = 1, m.eccentricity_system = 2;
    const std::string eccentric =
        Written([&](FILE* f) { return Print_Area_Calc_Values(f, a, 0); });
    EXPECT_EQ(height(eccentric), "3.40");
    EXPECT_NE(eccentric.find("2 14.100000 2.400000 \xAE" "dy =\xAF"), std::string::npos);
    // Bedding raises the height in the folded-plate class only.
    m.eccentric = 0, m.bedding = 1, m.bedding_direction = 2;
    const std::string bedded = Written([&](FILE* f) { return Print_Area_Calc_Values(f, a, 0); });
    EXPECT_EQ(height(bedded), "3.40");
    EXPECT_NE(bedded.find("0 0 1\n Bemerkung: Bei einer nichtlinearen Berechnung wird die o. a. "
                          "Bettung nur bei negativen Verschiebungen in z-Richtung angesetzt.\n"),
              std::string::npos);
    // The bedding is still set; changing the application class alone brings the height back to
    // 2.60.
    Application(104);
    EXPECT_EQ(height(Written([&](FILE* f) { return Print_Area_Calc_Values(f, a, 0); })), "2.60");
    // Steel with the subscript markup of gamma M,Emod.
    m.kind = 1, m.grade = 0, m.gamma_m_e = 1.1;
    EXPECT_NE(Written([&](FILE* f) { return Print_Area_Calc_Values(f, a, 0); })
                  .find(" mit \xC0\xCE\\M,Emod\xCEr=1.10\n"),
              std::string::npos);
}

TEST_F(AreaMaterialOutput, PostinfoListsEveryPositionWithAxesAndMaterial) {
    // Created second, a is written first. The opening made below is not a position, so the count
    // in the first line stays 2.
    Model_Area* b = Square(Area_Position, 4, 0, 2);
    Model_Area* a = Square(Area_Position, 0, 0, 2);
    Square(Area_Opening, 0.5, 0.5, 0.5);
    a->ext_number = 3, a->number = 1, b->ext_number = 8, b->number = 2;
    // Names are stored padded with blanks to 32 characters, and this one has a leading blank as
    // well; the record must show it trimmed at both ends.
    std::snprintf(a->name, sizeof a->name, "%-32s", " Decke");
    std::snprintf(b->name, sizeof b->name, "%-32s", "Wand");
    b->material->kind = 2; // general material: its check record follows
    Set_Position_BemeOps_Level(2);
    const std::vector<std::string> lines =
        Lines_Of(Written([](FILE* f) { return Write_Position_Postinfo(f); }));
    ASSERT_GE(lines.size(), 43u);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "  3 1 \xAE" "Decke\xAF");
    // Four lines of plane axes, then the three of the material record and, for concrete, the
    // design-option record (its header, 6 lines of integers and 18 of reals).
    EXPECT_EQ(lines[6], "   5 13");
    EXPECT_EQ(lines[9], "   77 110");
    EXPECT_EQ(lines[34], "  8 2 \xAEWand\xAF");
    EXPECT_EQ(lines[39], "   5 13");
    EXPECT_EQ(lines[40].substr(lines[40].size() - 1), "2"); // its kind
    EXPECT_GT(lines.size(), 42u);                            // the check record
    // The writer has to leave the view mode at 0, although it works through the plane of each
    // position.
    EXPECT_EQ(View_Mode(), 0);
}

TEST_F(AreaMaterialOutput, WritersAnswerZeroOnAFullDisk) {
    Model_Area* a = Square(Area_Position, 0, 0, 2);
    // Without an eccentric position the eccentricity writer would have no line to write, and so no
    // failure to report.
    a->material->eccentric = 1;
    Square(Area_Reinforcement, 0.5, 0.5, 0.5);
    const struct {
        const char* name;
        int (*writer)(FILE*);
    } writers[] = {{"material", Write_Material_Header},
                   {"orientation", Write_Orientation_Input},
                   {"exzen", Write_Exzen_Input},
                   {"postinfo", Write_Position_Postinfo}};
    for (const auto& w : writers) {
        const int r = Written_To_Full_Disk(w.writer);
        // The answer -1 says that the system has no such device; the skip leaves the test,
        // including the check after the loop.
        if (r == -1) GTEST_SKIP() << "no /dev/full";
        EXPECT_EQ(r, 0) << w.name;
    }
    // The graphic takes more arguments than the table's function type allows, so it is wrapped and
    // tested separately.
    EXPECT_EQ(Written_To_Full_Disk([&](FILE* f) { return Print_Area_Calc_Values(f, a, 0); }), 0);
}

} // namespace
