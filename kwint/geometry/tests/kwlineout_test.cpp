// The line blocks of the exchange file and the other line outputs, on the square plate of the
// examples with the marks of the mesh preparation set as it sets them (every side a mesh line of
// 7 interior nodes, numbered from 60001 in steps of 15: 7 interior and 8 orientation nodes).
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/tests/area_fixture.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinemesh.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/geometry/kwarcout.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"

namespace {

class LineOutputs : public LineTest {
  protected:
    Model_Line* side[4] = {};
    void SetUp() override {
        LineTest::SetUp();
        Application(104);
        const double corner[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
        Model_Point* p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = Create_Point(corner[i][0], corner[i][1], 0);
        Renumber_Points();
        for (int i = 0; i < 4; ++i) {
            side[i] = Line(p[i], p[(i + 1) % 4]);
            side[i]->role = 1;
            side[i]->interior_nodes = 7;
            side[i]->first_node = 60001 + 15 * i;
        }
    }
    void TearDown() override {
        Free_All_Groups();
        LineTest::TearDown();
    }
    // The text of the example's exchange file from the line after `from` up to `to`.
    static std::string Example_Between(const std::string& from, const std::string& to) {
        const std::string text =
            Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXQZ.EIN");
        const size_t a = text.find(from);
        const size_t b = text.find(to, a + from.size());
        if (a == std::string::npos || b == std::string::npos) return "(not in the example)";
        return text.substr(a + from.size(), b - a - from.size());
    }
};

// The 28 interior nodes and the four mesh-line chains, as the example holds them; the nodes lie
// at k * 4 m / 8 along each side.
TEST_F(LineOutputs, TheNodeRecordsAndChainsOfTheSquarePlate) {
    EXPECT_EQ(Count_Line_Nodes(), 28);
    const std::string nodes = Written(Write_Line_Node_Records);
    EXPECT_EQ(nodes, Example_Between("0.000000 4.000000 0.000000 0.000000 0.000000 0.000000 "
                                     "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n",
                                     "4\n  1 1 \xAE"));
    // Hand check of one node: the third of the second side at (4, 1.5, 0).
    EXPECT_NE(nodes.find(" 0 60018 \xAE\xAF\n    1 12 2   4.000000 1.500000 0.000000  0 0 0"),
              std::string::npos);
    const std::string chains = Written(Write_Mesh_Line_Node_Chains);
    EXPECT_EQ(chains, "4\n" + Example_Between("  0 0 0  0 0 0\n4\n",
                                              "1\n  1 1 \xAEPlatte"));
    // A line outside the mesh has no chain.
    side[3]->role = 0;
    EXPECT_EQ(Written(Write_Mesh_Line_Node_Chains).substr(0, 2), "3\n");
}


// The supports held rigidly in z in the plane of the plate: beams (none), then per side its
// eight support elements with their frames, as the example holds them. The support elements
// follow the position's element: they start at 2.
TEST_F(LineOutputs, TheSupportElementsOfTheSquarePlate) {
    Model_Plane* plane = New_Plane();
    for (Model_Line* l : side) {
        l->support = New_Line_Support();
        l->support->disp_g = -1;
        l->support->acts_g = 0;
        l->support->ref_plane = plane;
    }
    Written(Write_Mesh_Line_Node_Chains); // the running numbers of the lines
    FILE* null = std::fopen("/dev/null", "w");
    Write_Beams_Input(null);
    std::fclose(null);
    std::string want = Example_Between("   0 0\n0\n", "0\n0\n0\n0\n0\nNACHWEISPUNKTE");
    // The example's elements start behind its one position; here there is none.
    const int shift = First_Support_Element() - 2;
    for (int i = 0; i < 4; ++i) {
        const std::string from = "    " + std::to_string(2 + 8 * i) + " " +
                                 std::to_string(9 + 8 * i) + " ";
        const size_t at = want.find(from);
        ASSERT_NE(at, std::string::npos);
        want.replace(at, from.size(), "    " + std::to_string(2 + 8 * i + shift) + " " +
                                          std::to_string(9 + 8 * i + shift) + " ");
    }
    Geo_Expect_Same_Numbers(Written(Write_Beam_And_Support_Elements), "0\n" + want);
}

TEST_F(LineOutputs, TheXImportListsAndTheObjectRecords) {
    EXPECT_EQ(Written(Write_XImport_Lines), "\nXIMPORTLINES\n0\nXIMPORTJOINTS\n0\n");
    EXPECT_EQ(Write_Line_Object_Records(nullptr), 0);
    // Sides 1 and 2 supported in z with the plane as reference; sides 2 and 3 in a Lagerbank,
    // side 3 running against it; side 4 with a line spring.
    Model_Plane* plane = New_Plane();
    for (int i : {1, 2}) {
        side[i]->support = New_Line_Support();
        side[i]->support->disp_g = -1;
        side[i]->support->ref_plane = plane;
    }
    Line_Group* bank = New_Group(2, 2);
    Add_Group_Item(bank, side[1], 0);
    Add_Group_Item(bank, side[2], 1);
    Set_Line_Group_Link(side[1], bank, 2);
    Set_Line_Group_Link(side[2], bank, 2);
    side[3]->hinges = New_Line_Hinges();
    side[3]->hinges->count = 1;
    side[3]->hinges->entries = new Line_Hinge[1];
    side[3]->hinges->entries[0].kind = Hinge_Linienfeder;
    std::snprintf(side[0]->name, sizeof side[0]->name, "%-20s", "Rand");
    EXPECT_EQ(Written(Write_XImport_Lines),
              "\nXIMPORTLINES\n2\n   2 2 0   2 3\n   3 2 0   4 3\nXIMPORTJOINTS\n1\n"
              "   4 2 0   4 1\n");
    // Side 2 and 3 are in the Lagerbank: only the spring's record.
    EXPECT_EQ(Write_Line_Object_Records(nullptr), 1);
    FILE* f = std::fopen("obj.txt", "wb");
    EXPECT_EQ(Write_Line_Object_Records(f), 1);
    std::fclose(f);
    EXPECT_EQ(Geo_Read_Text("obj.txt"), "    9 4 -1 9 4 \xAE\xAF\n");
    Free_Group(bank);
    EXPECT_EQ(Write_Line_Object_Records(nullptr), 3);
    // The plane frame has no XImport lists.
    Application(220);
    EXPECT_EQ(Written(Write_XImport_Lines), "");
}

// The outline file: side 1 supported, side 4 with a line spring in a Linienfederzug against
// which it runs (its chain from the end point back).
TEST_F(LineOutputs, TheLineBlocksOfTheOutlineFile) {
    side[0]->support = New_Line_Support();
    side[0]->support->disp_g = -1;
    for (Model_Line* l : side)
        l->interior_nodes = 1, l->first_node = 60001 + 3 * (l->number - 1);
    side[3]->hinges = New_Line_Hinges();
    side[3]->hinges->count = 1;
    side[3]->hinges->entries = new Line_Hinge[1];
    side[3]->hinges->entries[0].kind = Hinge_Linienfeder;
    Line_Group* chain = New_Group(5, 2);
    Add_Group_Item(chain, side[2], 0);
    Add_Group_Item(chain, side[3], 1);
    Set_Line_Group_Link(side[2], chain, 5);
    Set_Line_Group_Link(side[3], chain, 5);
    EXPECT_EQ(Written(Write_Lines_Objects_Plot),
              "LINES\n1 1 3\n  1 0.000000 0.000000\n  60001 2.000000 0.000000\n"
              "  2 4.000000 0.000000\n"
              "3 4 3\n  1 0.000000 0.000000\n  60010 0.000000 2.000000\n  4 0.000000 4.000000\n"
              "OBJECTS\n  4 1 4 0 1\n\xAE\xAF  \xAE\xAF\n");
}

TEST_F(LineOutputs, WriteErrorsAreReported) {
    for (auto writer : {Write_Line_Node_Records, Write_Mesh_Line_Node_Chains, Write_XImport_Lines})
        EXPECT_NE(Written_To_Full_Disk(writer), 1);
    EXPECT_EQ(Write_Line_Node_Records(nullptr), 0);
}

// The frame's beam-line file: the box of the end points, then one record per line.
TEST_F(LineOutputs, TheBeamLinesFile) {
    Application(220);
    First_Point()->Z = -1.5;
    Update_All_Lines();
    ASSERT_EQ(Write_Beam_Lines_File(), 1);
    EXPECT_EQ(Geo_Read_Text("QUAD.XLN"), " 0 0.000 0.000 -1.500 4.000 4.000 0.000\n"
                                         " 1 0.000 0.000 -1.500 4.000 0.000 0.000\n"
                                         " 2 4.000 0.000 0.000 4.000 4.000 0.000\n"
                                         " 3 4.000 4.000 0.000 0.000 4.000 0.000\n"
                                         " 4 0.000 4.000 0.000 0.000 0.000 -1.500\n");
    Delete_All_Lines();
    ASSERT_EQ(Write_Beam_Lines_File(), 1);
    EXPECT_EQ(Geo_Read_Text("QUAD.XLN"), " 0 0.000 0.000 0.000 0.000 0.000 0.000\n");
}

// The take-over of another component's line loads onto the square: its points 11 (0, 0),
// 12 (4, 0) and 13 (9, 9), its line 7 drawn from 12 to 11 (against the square's side 1), line 8
// from 11 to 13 as an arc.
class TakeOver : public LineOutputs {
  protected:
    void SetUp() override {
        LineOutputs::SetUp();
        Geo_Write_Text("export.txt", "POINTS 3\n1 11 0 0 0 0\n2 12 0 4 0 0\n3 13 0 9 9 0\n"
                                     "LINES 2\n1 7 0 2 1\n2 8 0 1 3\nCIRCLES 1\n2 0.25\n");
        FILE* f = std::fopen("export.txt", "r");
        ASSERT_EQ(Read_Net_Points(f, 0, 0), 1);
        ASSERT_EQ(Read_XImport_Geometry(f), 1);
        std::fclose(f);
    }
    void TearDown() override {
        Free_XImport_Line_Table();
        Free_Import_Points();
        LineOutputs::TearDown();
    }
};

TEST_F(TakeOver, ALoadOnAReversedLineSwapsItsEnds) {
    struct Case {
        int drop, mean;
        double want[4]; // in the direction of the square's side 1, times -factor (2)
    } cases[] = {
        {0, 0, {-12, -16, -4, -8}},
        {0, 1, {-8, -12, -8, -12}}, // the mean of (2, 4) and (6, 8) is (4, 6)
        {1, 0, {-12, 0, -4, 0}},
    };
    for (const Case& c : cases) {
        Model_Line* line = nullptr;
        double v[4];
        const XImport_Load r{7, 12, 11, {2, 4, 6, 8}};
        ASSERT_EQ(Take_Over_Line_Load(5, r, c.drop, c.mean, 2.0, &line, v), 1);
        EXPECT_EQ(line, side[0]);
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(v[k], c.want[k]) << c.drop << c.mean << k;
    }
    EXPECT_EQ(Count_Lines(), 4);
}

TEST_F(TakeOver, AMissingSystemLineIsMadeInTheLayerWithItsArc) {
    Model_Line* line = nullptr;
    double v[4];
    ASSERT_EQ(Take_Over_Line_Load(5, {8, 11, 13, {1, 0, 3, 0}}, 0, 0, 1.0, &line, v), 1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Count_Lines(), 5);
    EXPECT_EQ(line->layer, 5);
    EXPECT_EQ(line->number, 5);
    EXPECT_DOUBLE_EQ(Get_Arc_Relative_Sagitta(line->arc), 0.25);
    EXPECT_EQ(line->start, side[0]->start); // the system point at (0, 0) is taken
    EXPECT_DOUBLE_EQ(v[0], -1);
    EXPECT_DOUBLE_EQ(v[2], -3);
}

TEST_F(TakeOver, FailedRecordsAreCountedAndReportedOnce) {
    // Line 99 is unknown, point 14 is none of the other component's; then the end mark.
    Geo_Write_Text("loads.txt", "99 11 12 1 1 1 1\n7 14 11 1 1 1 1\n7 12 11 1 2 3 4\n-1\n");
    FILE* f = std::fopen("loads.txt", "r");
    EXPECT_EQ(Read_XImport_Lines(5, 0, 0, 1.0, f), 2);
    std::fclose(f);
    const std::string log = Log();
    const size_t at = log.find("2 Linienlasten konnten nicht importiert werden");
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(log.find("Linienlasten konnten", at + 10), std::string::npos) << log;
    // Without LINES there is no table.
    Geo_Write_Text("none.txt", "POINTS 0\n");
    f = std::fopen("none.txt", "r");
    EXPECT_EQ(Read_XImport_Geometry(f), 0);
    std::fclose(f);
    // A short line discards it.
    Geo_Write_Text("short.txt", "LINES 2\n1 7 0 2 1\n2 8\n");
    f = std::fopen("short.txt", "r");
    EXPECT_EQ(Read_XImport_Geometry(f), 0);
    std::fclose(f);
    Model_Line* line = nullptr;
    double v[4];
    EXPECT_EQ(Take_Over_Line_Load(5, {7, 12, 11, {1, 1, 1, 1}}, 0, 0, 1.0, &line, v), 0);
}

// The line records of POSTINFO on the main road: the square plate of the example as a model
// (4 lines supported rigidly in z, one position of 20 cm, element size 0.5 m) written by the
// calculation-input writers; its line nodes, mesh-line chains and support elements hold the
// example's numbers.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const size_t a = text.find(from);
    const size_t b = a == std::string::npos ? a : text.find(to, a);
    return b == std::string::npos ? "(missing)" : text.substr(a, b - a);
}

class LineRoad : public AreaTest {};

TEST_F(LineRoad, TheSquarePlateWritesThePostinfoRecordsOfTheExample) {
    Application(104);
    Globals().edge_length = 0.5;
    for (auto [x, y] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 4}})
        Point_At(x, y);
    Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    for (Model_Line* l = First_Line(); l; l = l->next) {
        l->support = New_Line_Support();
        l->support->disp_g = -1.0;
        l->support->acts_g = 0;
        l->support->ref_plane = deck;
    }
    a->material->kind = 2;
    a->material->e_modulus = 30000;
    a->material->poisson = 0.2;
    a->material->thickness = 20;
    std::snprintf(a->name, sizeof a->name, "%-32s", "Platte");
    Renumber_Points();
    Renumber_Lines();
    Update_All_Lines();
    ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
    const std::string ours = Geo_Read_Text("QUADXXQZ.EIN");
    const std::string example =
        Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXQZ.EIN");
    // The line nodes and chains up to the position; the support elements and the empty group
    // and spring blocks after them (the example, written by hand, goes on with the detail
    // points where the writers put the planes first).
    const std::string support = "  1 1 \xAE\xAF\n    ";
    const std::string mine[2] = {Between(ours, " 0 60001 ", "  1 1 \xAEPlatte"),
                                 Between(ours, support, "\nPLANE3D")};
    const std::string theirs[2] = {Between(example, " 0 60001 ", "  1 1 \xAEPlatte"),
                                   Between(example, support, "NACHWEISPUNKTE")};
    for (int k = 0; k < 2; ++k)
        Geo_Expect_Same_Numbers(mine[k], theirs[k]);
}

} // namespace
