// The shell exported as a folded-plate component: the model file's blocks and counts for a wall
// of two lines and for a cone and a flat ring at the axis, the design options of the positions
// (orthogonal for a wall, radially symmetric about the cone's apex), files that cannot be opened
// and a missing shell input (no model file, no piece left), the plain component names, and the
// clamped cylinder under a ring load and its self weight run from the export through kwint, the
// mesh generator and the FE calculation to the closed-form load sum, and under a pressure from
// the inside to the closed-form hoop force of the result file.
#include "kwint/shell/kwshellexportrun.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kwint/app/kwpalette.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwpsupport.h"
#include "kwint/shell/kwshellexport.h"
#include "kwint/shell/kwshellexportload.h"
#include "kwint/shell/kwshellinput.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoenv/mailbox.h"
#include "vemowin/ipc.h"

namespace fs = std::filesystem;

namespace {

class ShellExportRun : public BeamLoadTest {
  protected:
    std::string component;
    void SetUp() override {
        BeamLoadTest::SetUp();
        Application(121);
        Delete_All_Point_Loads();
        Free_Export_Lists();
        Free_Export_Loads();
        Set_Export_Segment_Count(12);
        Set_Export_With_Loads(0);
        component = dir + "/ROOT/ZYLI";
        fs::create_directories(component);
        Set_Export_Base_Path((component + "/ZYLI").c_str());
    }
    void TearDown() override {
        Delete_All_Point_Loads();
        Set_Export_Base_Path("");
        Set_Export_With_Loads(1);
        BeamLoadTest::TearDown();
    }
    std::string Model() const { return Geo_Read_Text(component + "/ZYLI.KWD"); }
    // The block heads of the model file in their order with their counts.
    static std::vector<std::string> Heads(const std::string& text) {
        static const char* const keys[] = {"GLOBALS",  "PLANES",     "POINTS",     "LINES",
                                           "LINE_LAG", "POINT_LAG",  "AREAS",      "AREA_MAT",
                                           "AREA_BEM", "LINE_LOADS", "AREA_LOADS", "SELLECTIONLISTS"};
        std::vector<std::string> heads;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            for (const char* k : keys)
                if (line.rfind(std::string(k) + " ", 0) == 0) heads.push_back(line);
        return heads;
    }
    // The words of the AREA_BEM record of the position (its first line).
    static std::vector<std::string> Design_Record(const std::string& text, int position) {
        const size_t at = text.find("\nAREA_BEM ");
        const size_t record = text.find("\n" + std::to_string(position) + " 42 ", at);
        if (at == std::string::npos || record == std::string::npos) return {};
        return Geo_Tokens(text.substr(record + 1, text.find('\n', record + 1) - record - 1));
    }
    // Every point carries a support record (free) from its making.
    static void Clamp(Model_Point* p) {
        if (!p->support) p->support = New_Point_Support();
        p->support->disp_r = p->support->disp_t = p->support->rot_s = -1;
    }
};

// A wall of three points and two lines off the axis, 12 segments: 36 points, 36 rings and 24
// meridians, 24 positions with their materials and design options, 12 planes (the two lines are
// collinear), the 12 clamped rings at the foot and the 12 of the middle once each; loads off: no load blocks. The design options
// are orthogonal at 90 degrees, and the line keeps its own.
TEST_F(ShellExportRun, TheWallOfTwoLinesWithoutLoads) {
    Model_Point* top = Point(5, 0, 0, 1);
    Model_Point* mid = Point(5, 0, 3, 2);
    Model_Point* foot = Point(5, 0, 6, 3);
    Model_Line* upper = Line(top, mid);
    Line(mid, foot);
    Renumber_Lines();
    // The foot on springs: X 100, Z rigid, about Y 5 (the point's first, third and fifth value).
    if (!foot->support) foot->support = New_Point_Support();
    foot->support->disp_r = 100, foot->support->disp_t = -1, foot->support->rot_s = 5;
    foot->support->disp_s = 7, foot->support->rot_r = 8, foot->support->rot_t = 9; // not taken
    Clamp(mid); // the ring shared by both lines: written once
    const Faltwerk_BemeOps before = *upper->shell_options;
    ASSERT_EQ(Export_Shell_As_Folded_Plate(), 1);
    const std::string t = Model();
    EXPECT_EQ(Heads(t), (std::vector<std::string>{"GLOBALS 4", "PLANES 12", "POINTS 36",
                                                  "LINES 60", "LINE_LAG 24", "AREAS 24",
                                                  "AREA_MAT 24", "AREA_BEM 24",
                                                  "SELLECTIONLISTS 1"}));
    EXPECT_EQ(t.rfind("GLOBALS 4\n0.500000\n1 1 30000.000000\n-1\n", 0), 0u);
    EXPECT_EQ(t.substr(t.size() - 4), "\n0\n\n") << t.substr(t.size() - 200);
    // The rings of the foot (point 3): 301 .. 312 in the planes 0 .. 11 of the segments, the
    // generatrix at 90 degrees, the values in the places of the ring's f, g and rotation about e.
    for (int i = 1; i <= 12; ++i)
        EXPECT_NE(t.find(" -2  " + std::to_string(300 + i) + " 0 0 1 " + std::to_string(i - 1) +
                         " 90.000000 0.0 100.000000 -1.000000 5.000000 0.0 0.0\n"),
                  std::string::npos)
            << i;
    EXPECT_EQ(t.find(" -2  101 "), std::string::npos);
    for (int i = 1; i <= 12; ++i) {
        const std::string ring = " -2  " + std::to_string(200 + i) + " ";
        EXPECT_EQ(t.find(ring, t.find(ring) + 1), std::string::npos) << i;
    }
    const std::vector<std::string> d = Design_Record(t, 101);
    ASSERT_GE(d.size(), 17u) << t;
    EXPECT_EQ(d[4], "0");                        // orthogonal
    EXPECT_NEAR(std::stod(d[9]), 90.0, 1e-9);    // first direction at 90 degrees
    EXPECT_EQ(upper->shell_options->Reinforcement_Directions, before.Reinforcement_Directions);
    EXPECT_EQ(upper->shell_options->Direction_Angle_1, before.Direction_Angle_1);
    // A second export writes the same file.
    ASSERT_EQ(Export_Shell_As_Folded_Plate(), 1);
    EXPECT_EQ(Model(), t);
    // No piece is left beside the model file.
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(component)) files.push_back(e.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"ZYLI.KWD"});
}

// A cone from the axis point (one point, 12 triangles) and a flat ring from the axis (one
// position bounded by the 12 rings): the cone's positions are radially symmetric about its apex,
// whose distance from the plane's origin is |z_a| sin of the angle between the plane's normal
// and the axis; the ring's apex is the plane's origin.
TEST_F(ShellExportRun, AConeAndAFlatRingAtTheAxis) {
    Model_Point* apex = Point(0, 0, 0, 1);
    Model_Point* eaves = Point(4, 0, 3, 2);
    Line(apex, eaves); // position 1
    Model_Point* centre = Point(0, 0, 5, 3);
    Model_Point* rim = Point(3, 0, 5, 4);
    Line(centre, rim); // position 2
    Renumber_Lines();
    Clamp(apex); // the axis point: one point support, X twice, Z and the rotation
    apex->support->rot_s = 0;
    ASSERT_EQ(Export_Shell_As_Folded_Plate(), 1);
    const std::string t = Model();
    // Points: 1 + 12 + 1 + 12; lines: 24 rings and 12 meridians; areas: 12 triangles and 1.
    EXPECT_EQ(Heads(t), (std::vector<std::string>{"GLOBALS 4", "PLANES 13", "POINTS 26",
                                                  "LINES 36", "POINT_LAG 1", "AREAS 13", "AREA_MAT 13",
                                                  "AREA_BEM 13", "SELLECTIONLISTS 1"}));
    EXPECT_NE(t.find("POINT_LAG 1\n -2 101 0 0 0 -1.000000 -1.000000 -1.000000 0.000000 0.0 0.0"
                     "  0.0 0.0 0.0\n\n"),
              std::string::npos);
    EXPECT_NE(t.find("201 201 0 1 12 \xAEPosition 2"), std::string::npos);
    EXPECT_NE(t.find("101 101 0 1 3 \xAEPosition 1/1"), std::string::npos);
    // The cone: the outer point (4, 3) first, the axis crossing z_a = 3 - 4 * 3 / 4 = 0.
    const double f = 2 * M_PI / 12;
    const double A[3] = {4, 0, 3}, B[3] = {0, 0, 0}, C[3] = {4 * std::cos(f), 4 * std::sin(f), 3};
    const double u[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
    const double v[3] = {C[0] - A[0], C[1] - A[1], C[2] - A[2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    const double nz = n[2] / std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    EXPECT_GT(std::fabs(nz), 0.5);
    // The apex (0, 0, 0) is the plane's origin here: coordinate 0 as well; a cone whose apex
    // lies off the origin follows.
    for (int position : {101, 112, 201}) {
        const std::vector<std::string> d = Design_Record(t, position);
        ASSERT_GE(d.size(), 17u) << position;
        EXPECT_EQ(d[4], "1") << position; // radially symmetric
        EXPECT_NEAR(std::stod(d[14]), 0.0, 1e-9);
        EXPECT_NEAR(std::stod(d[15]), 0.0, 1e-6) << position;
    }
}

TEST_F(ShellExportRun, TheConeApexOffTheOriginIsTheRadialCentre) {
    // From (5, 0) to (2, 2): z_a = 0 - 5 * 2 / -3 = 10 / 3.
    Line(Point(5, 0, 0, 1), Point(2, 0, 2, 2));
    Renumber_Lines();
    ASSERT_EQ(Export_Shell_As_Folded_Plate(), 1);
    const double f = 2 * M_PI / 12, za = 10.0 / 3;
    const double A[3] = {5, 0, 0}, B[3] = {2, 0, 2}, C[3] = {5 * std::cos(f), 5 * std::sin(f), 0};
    const double u[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
    const double v[3] = {C[0] - A[0], C[1] - A[1], C[2] - A[2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    const double nz = n[2] / std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const std::vector<std::string> d = Design_Record(Model(), 101);
    ASSERT_GE(d.size(), 17u);
    EXPECT_EQ(d[4], "1");
    EXPECT_NEAR(std::fabs(std::stod(d[15])), za * std::sqrt(1 - nz * nz), 1e-5);
}

// A piece that cannot be opened (the component's folder is gone) ends the export with the
// message (the log in UTF-8) and leaves nothing; loads on without this save's shell input: the message, no model
// file, no piece.
TEST_F(ShellExportRun, FilesThatCannotBeOpenedOrAShellInputThatIsMissing) {
    Line(Point(5, 0, 0, 1), Point(5, 0, 6, 2));
    Renumber_Lines();
    Set_Export_Base_Path((dir + "/gone/ZYLI").c_str());
    EXPECT_EQ(Export_Shell_As_Folded_Plate(), 0);
    const std::string log = Log();
    const size_t at = log.find("Die Datei");
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.find(dir + "/gone/ZYLI.KWD", at), std::string::npos) << log;
    EXPECT_NE(log.find("kann nicht ge\xC3\xB6" "ffnet werden!", at), std::string::npos);
    EXPECT_FALSE(fs::exists(dir + "/gone"));

    Set_Export_Base_Path((component + "/ZYLI").c_str());
    Set_Export_With_Loads(1);
    std::remove("QUADXXKE.EIN");
    EXPECT_EQ(Export_Shell_As_Folded_Plate(), 0);
    EXPECT_NE(Log().find("QUADXXKE.EIN"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Die Lasten k\xC3\xB6nnen nicht exportiert werden."), std::string::npos);
    EXPECT_TRUE(fs::is_empty(component));
}

TEST(ShellExportNames, OnlyPlainComponentNames) {
    const struct {
        const char* name;
        int plain;
    } cases[] = {{"ZYL1", 1}, {"A", 1},     {"", 0},      {"..", 0},   {"a/b", 0},
                 {"a\\b", 0}, {"C:X", 0},   {"X..Y", 0},  {"\x01", 0}, {"Neu 2", 1}};
    for (const auto& c : cases) EXPECT_EQ(Is_Plain_Component_Name(c.name), c.plain) << c.name;
    EXPECT_EQ(Is_Plain_Component_Name(nullptr), 0);
}

TEST(ShellExportSettings, SegmentCountsOutsideThreeToNinetyNineAreNotTaken) {
    Set_Export_Segment_Count(12);
    for (int n : {2, 100, 0, -5}) {
        Set_Export_Segment_Count(n);
        EXPECT_EQ(Export_Segment_Count(), 12) << n;
    }
    Set_Export_Segment_Count(3);
    EXPECT_EQ(Export_Segment_Count(), 3);
    Set_Export_Segment_Count(99);
    EXPECT_EQ(Export_Segment_Count(), 99);
    Set_Export_Segment_Count(12);
}

// The clamped cylinder (radius 5 m, 6 m high, 25 cm, concrete) of one line in load case 1 of
// an action, exported with 12 segments and its loads; kwint loads the component as a folded
// plate without a read error and its save writes the calculation input, which the mesh
// generator and the FE calculation run to STAT 1. Answers the load sums in Z of the model file
// (its block heads into *heads), the calculation's load and support force.
class ShellExportChain : public ShellExportRun {
  protected:
    EditorLastfall* lc = nullptr;
    Model_Point *top = nullptr, *foot = nullptr;
    Model_Line* wall = nullptr;
    virtual double Height() const { return 6; }
    void SetUp() override {
        ShellExportRun::SetUp();
        EditorEinwirkung* a = Einw_New_Einwirkung();
        std::snprintf(a->name, sizeof a->name, "%-*s", int(sizeof a->name - 1), "Nutzlast");
        a->number = 1, a->kind = 1, a->subkind = 1;
        lc = Loadcase(1);
        lc->type = 1, lc->action = a;
        top = Point(5, 0, 0, 1);
        foot = Point(5, 0, Height(), 2);
        wall = Line(top, foot);
        Renumber_Lines();
        wall->shell->kind = 1, wall->shell->tA = 25, wall->shell->haunched = 0;
        Clamp(foot);
    }
    void Run(std::vector<std::string>* heads, double* load, double* support) {
        *load = *support = NAN;
        ASSERT_EQ(Write_Shell_Calc_Input("QUAD"), 1);
        Set_Export_With_Loads(1);
        ASSERT_EQ(Export_Shell_As_Folded_Plate(), 1);
        *heads = Heads(Model());
        ASSERT_EQ(Geo_Save_Headless(dir, component, "ZYLI", 105), 0)
            << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
        const std::string kwlog = Geo_Read_Text(dir + "/kwint.log");
        EXPECT_EQ(kwlog.find("Lesefehler"), std::string::npos) << kwlog;
        ASSERT_TRUE(fs::exists(component + "/ZYLIXXUV.EIN")) << kwlog;
        ASSERT_EQ(Geo_Run_Program(component, "uvalgn3d", "ZYLIXXUV.EIN"), 0)
            << Geo_Read_Text(component + "/uvalgn3d.log");
        ASSERT_NE(Geo_Read_Text(component + "/ZYLI.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(component + "/ZYLI.ERF");
        ASSERT_EQ(Geo_Run_Program(component, "uvaldy3d", "ZYLIXXUV.000"), 0)
            << Geo_Read_Text(component + "/uvaldy3d.log");
        ASSERT_NE(Geo_Read_Text(component + "/ZYLI.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(component + "/ZYLI.ERF");
        const std::string check = Geo_Read_Text(component + "/ZYLIdy3d.tmp");
        auto z_of = [&](const std::string& label) {
            const size_t p = check.find(label);
            if (p == std::string::npos) return double(NAN);
            std::istringstream row(check.substr(check.find(':', p) + 1, 60));
            double v[3] = {NAN, NAN, NAN};
            row >> v[0] >> v[1] >> v[2];
            return v[2];
        };
        *load = z_of(" Summe der Belastung");
        *support = z_of(" Summe der Lagerkr");
    }
};

// A ring load of 10 kN/m down at the top: the load in Z is that of the 12 chords of the top
// ring, 12 · 2 · 5 m · sin 15° · 10 kN/m = 310.58 kN, carried by the supports of the foot.
TEST_F(ShellExportChain, TheRingLoadOnTheTopOfTheClampedCylinder) {
    Point_Load* load = Find_Or_Create_Point_Load(lc->id, top);
    ASSERT_NE(load, nullptr);
    load->value[2] = 10;
    Set_Point_Load_Flags(load);
    std::vector<std::string> heads;
    double z = 0, reaction = 0;
    Run(&heads, &z, &reaction);
    EXPECT_EQ(heads, (std::vector<std::string>{"GLOBALS 4", "PLANES 12", "POINTS 24",
                                               "LINES 36", "LINE_LAG 12", "AREAS 12",
                                               "AREA_MAT 12", "AREA_BEM 12", "LINE_LOADS 12",
                                               "AREA_LOADS 0", "SELLECTIONLISTS 1"}));
    const double expected = 12 * 2 * 5 * std::sin(M_PI / 12) * 10;
    EXPECT_NEAR(expected, 310.58, 0.005);
    EXPECT_NEAR(z, expected, 0.01);
    EXPECT_NEAR(reaction, -expected, 0.01);
}

// The same ring load upwards: the clamped foot holds the cylinder down as well as up, with the
// reaction of the same 310.58 kN turned round.
TEST_F(ShellExportChain, TheRingLoadUpwardsIsHeldByTheFoot) {
    Point_Load* load = Find_Or_Create_Point_Load(lc->id, top);
    ASSERT_NE(load, nullptr);
    load->value[2] = -10;
    Set_Point_Load_Flags(load);
    std::vector<std::string> heads;
    double z = 0, reaction = 0;
    Run(&heads, &z, &reaction);
    const double expected = -12 * 2 * 5 * std::sin(M_PI / 12) * 10;
    EXPECT_NEAR(z, expected, 0.01);
    EXPECT_NEAR(reaction, -expected, 0.01);
}

// The self weight 25 kN/m³ of the wall becomes an area load on each of the 12 positions: the
// faceted wall of 12 · 2 · 5 m · sin 15° · 6 m = 186.35 m² at 0.25 m weighs 1164.7 kN.
TEST_F(ShellExportChain, TheSelfWeightOfTheClampedCylinder) {
    Init_Frame_Beam_Loads();
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(lc->id, wall);
    ASSERT_NE(r, nullptr);
    r->self_weight = 1, r->density = 25;
    std::vector<std::string> heads;
    double z = 0, reaction = 0;
    Run(&heads, &z, &reaction);
    EXPECT_EQ(heads, (std::vector<std::string>{"GLOBALS 4", "PLANES 12", "POINTS 24",
                                               "LINES 36", "LINE_LAG 12", "AREAS 12",
                                               "AREA_MAT 12", "AREA_BEM 12", "AREA_LOADS 12",
                                               "SELLECTIONLISTS 1"}));
    const double expected = 25 * 0.25 * 12 * 2 * 5 * std::sin(M_PI / 12) * 6;
    EXPECT_NEAR(expected, 1164.7, 0.05);
    EXPECT_NEAR(z, expected, 0.05);
    EXPECT_NEAR(reaction, -expected, 0.05);
}

// Node records of the result file, load case 1: coordinates from the header record, then the
// slot's six reactions, six displacements (mm, global) and the node means of the element
// results.
struct Result_Node {
    double x = 0, y = 0, z = 0;
    std::vector<double> slot;
};
std::vector<Result_Node> Result_Nodes(const std::string& erg) {
    std::vector<Result_Node> nodes;
    if (erg.size() < 60) return nodes;
    float head[15];
    std::memcpy(head, erg.data(), sizeof head);
    const int W = int(head[10]), A = int(head[6]), count = int(head[8]);
    if (W != 24 || A < 1 || erg.size() < size_t(count) * (A + 1) * 4 * W) return nodes;
    auto word = [&](long rec, int k) {
        float v = 0;
        std::memcpy(&v, erg.data() + (rec - 1) * 4 * W + 4 * k, 4);
        return double(v);
    };
    for (int e = 1; e <= count; ++e) {
        const long rec = long(A + 1) * (e - 1) + 1;
        Result_Node n;
        n.x = word(rec, 1), n.y = word(rec, 2), n.z = word(rec, 14);
        for (int k = 0; k < W; ++k) n.slot.push_back(word(rec + 1, k));
        nodes.push_back(n);
    }
    return nodes;
}

// The cylinder r = 5 m, h = 10 m, t = 0.25 m of concrete, clamped at its foot, under a pressure
// p = 10 kN/mý from the inside: the wind load W = -10 (its positive sense presses onto the wall
// from outside). Half of the polygon of 12 flat facets is held by the hoop forces of its two cut
// facets, and the pressure on it has the resultant p times the distance 2 a of two opposite
// facets, a = r cos 15ø the distance of a facet from the axis: N = p a = 48.30 kN/m (the round
// shell's p r less 3.4 %, what the 12 facets make of it). At mid-height, 5 m from the clamped
// foot, the bending of the foot has died out (decay length sqrt(r t) / 1.3 = 0.86 m); the facets
// bend between their folds, which leaves N in them as it is. Tolerance 1 % for the mesh at the
// folds; the force along the meridians vanishes, and the wall moves outwards.
class ShellExportPressure : public ShellExportChain {
  protected:
    double Height() const override { return 10; }
};

TEST_F(ShellExportPressure, TheHoopForceAtMidHeightIsPressureTimesTheFacetsDistance) {
    Init_Frame_Beam_Loads();
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(lc->id, wall);
    ASSERT_NE(r, nullptr);
    Load_Picture* pressure = Add_Load_Picture(r, 1);
    pressure->direction = 3, pressure->qa = -10;
    Calc_Load_Segments(r, Get_Line_Length(wall));
    std::vector<std::string> heads;
    double z = 0, reaction = 0;
    Run(&heads, &z, &reaction);
    EXPECT_EQ(heads, (std::vector<std::string>{"GLOBALS 4", "PLANES 12", "POINTS 24",
                                               "LINES 36", "LINE_LAG 12", "AREAS 12",
                                               "AREA_MAT 12", "AREA_BEM 12", "AREA_LOADS 12",
                                               "SELLECTIONLISTS 1"}));
    // A closed ring of pressure has no resultant.
    EXPECT_NEAR(z, 0, 0.01);
    const double N = 10 * 5 * std::cos(M_PI / 12);
    EXPECT_NEAR(N, 48.30, 0.005);
    const std::vector<Result_Node> nodes = Result_Nodes(Geo_Read_Text(component + "/ZYLIXX.ERG"));
    ASSERT_FALSE(nodes.empty());
    int at_mid_height = 0;
    for (const Result_Node& n : nodes) {
        if (std::fabs(n.z - 5) > 1e-3) continue;
        ++at_mid_height;
        const double radius = std::hypot(n.x, n.y);
        ASSERT_GT(radius, 4.8) << n.x << " " << n.y;
        // The means of the position's axes: x along the ring, y along the meridian.
        EXPECT_NEAR(n.slot[12], N, 0.01 * N) << n.x << " " << n.y;
        EXPECT_NEAR(n.slot[13], 0, 0.01 * N) << n.x << " " << n.y;
        EXPECT_GT((n.slot[6] * n.x + n.slot[7] * n.y) / radius, 0) << n.x << " " << n.y;
    }
    // Nodes on every fold and inside every facet.
    EXPECT_GE(at_mid_height, 24);
}

} // namespace

namespace {

// The sheet "Exportieren" run by event scripts: 350 Ã— 250 in the middle of the 640 Ã— 480
// screen, its view area 6 pixels inside and 37 below the top; the count at (207, 136), the
// buttons of 36 Ã— 36 at (250, 105) (cancel) and (290, 105) (export) of the area.
class ShellExportSheet : public ShellExportRun {
  protected:
    static std::string At(int x, int y) {
        const std::string at = std::to_string(145 + 6 + x) + " " + std::to_string(115 + 37 + y) + "\n";
        return "press " + at + "release " + at + "sleep 20\n";
    }
    static std::string Count(const char* digits) {
        std::string s = At(212, 131) + "key 8\nkey 8\nkey 8\n";
        for (const char* d = digits; *d; ++d) s += std::string("key '") + *d + "'\n";
        return s + "key 13\nsleep 20\n";
    }
    static std::string Export() { return At(308, 123); }
    static std::string Cancel() { return At(268, 123); }
    int Messages_Of_The_Count() const {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find("zwischen 3 und 99"); at != std::string::npos;
             at = log.find("zwischen 3 und 99", at + 1))
            ++n;
        return n;
    }
};

TEST_F(ShellExportSheet, TheButtonsAndTheCountOfSegments) {
    Script("sheet Exportieren\n" + Export());
    EXPECT_EQ(Edit_Export_Sheet(), 1);
    EXPECT_EQ(Export_Segment_Count(), 12);
    Script("sheet Exportieren\n" + Cancel());
    EXPECT_EQ(Edit_Export_Sheet(), 0);
    // 2 and 100 are refused with the message and the sheet stays; cancel keeps 12.
    Script("sheet Exportieren\n" + Count("2") + Export() + Count("100") + Export() + Cancel());
    EXPECT_EQ(Edit_Export_Sheet(), 0);
    EXPECT_EQ(Messages_Of_The_Count(), 2) << Log();
    EXPECT_EQ(Export_Segment_Count(), 12);
    // 24.9 is taken as 24.
    Script("sheet Exportieren\n" + Count("24.9") + Export());
    EXPECT_EQ(Edit_Export_Sheet(), 1);
    EXPECT_EQ(Export_Segment_Count(), 24);
    EXPECT_EQ(Messages_Of_The_Count(), 2);
}

} // namespace

namespace {

namespace mb = mailbox;

// The menu item with the environment's job mailbox in the test's TEMP: the answering side of
// vemoenv in a thread (components under ROOT), or one that answers a name of its own.
class ShellExportMenu : public ShellExportSheet {
  protected:
    std::string root;
    unsigned char* block = nullptr;
    std::atomic<bool> stop{false};
    std::thread environment;
    void SetUp() override {
        ShellExportSheet::SetUp();
        root = dir + "/ROOT";
        setenv("ROOT", root.c_str(), 1);
        Close_Global_Data_Storage();
        void* mapping = CreateFileMappingA(mb::Block_Name, mb::Block_Size);
        ASSERT_NE(mapping, nullptr);
        CloseHandle(mapping);
        Open_Global_Data_Storage();
        block = Global_Data_Storage();
        ASSERT_NE(block, nullptr);
    }
    void TearDown() override {
        Stop();
        Close_Global_Data_Storage();
        unsetenv("ROOT");
        ShellExportSheet::TearDown();
    }
    void Start(const char* answer = nullptr) {
        environment = std::thread([this, answer] {
            while (!stop) {
                if (!answer) {
                    mb::Answer_Job(block, root);
                } else if (mb::Get_Word(block, mb::Action) == mb::Action_Create) {
                    mb::Put_Word(block, mb::Action, 0);
                    mb::Put_Text(block, mb::Cdata0, answer);
                    mb::Put_Word(block, mb::Reply, mb::Reply_Success);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    void Stop() {
        stop = true;
        if (environment.joinable()) environment.join();
    }
};

// The cylinder exported from the menu item: the environment makes the folded plate "aus
// Q7-KELF" of application 105 with its comment, the save writes this component's shell input,
// and the new component's model file carries its ring load on the 12 rings.
TEST_F(ShellExportMenu, TheMenuItemMakesTheComponentAndWritesItsModelFile) {
    EditorLastfall* lc = Loadcase(1);
    Model_Point* top = Point(5, 0, 0, 1);
    Model_Point* foot = Point(5, 0, 6, 2);
    Line(top, foot);
    Renumber_Lines();
    Clamp(foot);
    Point_Load* load = Find_Or_Create_Point_Load(lc->id, top);
    load->value[2] = 10;
    Set_Point_Load_Flags(load);
    Set_Export_With_Loads(1);
    Start();
    Script("sheet Exportieren\n" + Export());
    ASSERT_EQ(Export_Shell_Component(), 1) << Log();
    Stop();
    EXPECT_TRUE(fs::exists("QUADXXKE.EIN"));
    std::string ident;
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_directory() && e.path().filename() != "ZYLI") ident = e.path().filename();
    ASSERT_FALSE(ident.empty());
    const std::string cur = Geo_Read_Text(root + "/" + ident + "/VEMOENV.CUR");
    EXPECT_NE(cur.find("NAME=aus Q7-KELF\n"), std::string::npos) << cur;
    EXPECT_NE(cur.find("APPNR=105\n"), std::string::npos) << cur;
    EXPECT_NE(cur.find("DESCRIPTION=von Q7-KELF automatisch erzeugt"), std::string::npos) << cur;
    const std::string t = Geo_Read_Text(root + "/" + ident + "/" + ident + ".KWD");
    EXPECT_NE(t.find("\nLINE_LOADS 12\n"), std::string::npos) << t.substr(0, 400);
    EXPECT_NE(t.find("\nSELLECTIONLISTS 1\n"), std::string::npos);
    EXPECT_NE(Log().find("Export-Aktion erfolgreich durchgef\xC3\xBChrt."), std::string::npos);
}

// A shell input left by an earlier save (a ring load on point 1) does not reach the new
// component: the export's own save writes the input of the model, which has no loads.
TEST_F(ShellExportMenu, AnOlderShellInputDoesNotStandInForTheSave) {
    Loadcase(1);
    Line(Point(5, 0, 0, 1), Point(5, 0, 6, 2));
    Renumber_Lines();
    Geo_Write_Text("QUADXXKE.EIN", "\nKNOT\n 1 1 10.000000 0.000000 0.000000 /\n -1 /\n");
    Set_Export_With_Loads(1);
    Start();
    Script("sheet Exportieren\n" + Export());
    ASSERT_EQ(Export_Shell_Component(), 1) << Log();
    Stop();
    EXPECT_EQ(Geo_Read_Text("QUADXXKE.EIN").find(" 1 1 10.000000"), std::string::npos);
    std::string model;
    for (const auto& e : fs::directory_iterator(root))
        if (e.is_directory() && e.path().filename() != "ZYLI")
            model = Geo_Read_Text(e.path().string() + "/" + e.path().filename().string() + ".KWD");
    ASSERT_NE(model.find("\nSELLECTIONLISTS 1\n"), std::string::npos);
    EXPECT_EQ(model.find("LINE_LOADS"), std::string::npos);
}

// An answer that is no plain component name ends the export with a message, before the save.
TEST_F(ShellExportMenu, AnAnswerThatIsAPathIsRefused) {
    Line(Point(5, 0, 0, 1), Point(5, 0, 6, 2));
    Renumber_Lines();
    Start("..\\..\\X");
    Script("sheet Exportieren\n" + Export());
    EXPECT_EQ(Export_Shell_Component(), 0);
    Stop();
    EXPECT_NE(Log().find("Bauteilnamen"), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists("QUADXXKE.EIN"));
    EXPECT_FALSE(fs::exists("QUAD.KWD"));
    EXPECT_EQ(Log().find("Export-Aktion"), std::string::npos);
}

} // namespace
