// The main road of the area loads: the square plate of the example (4 m x 4 m, 20 cm, simply
// supported, E 30 000 MN/m2, nu 0.2) with one area load in load case 1, taken through the
// model-file section and saved, writes the example's area-load records byte for byte, and the
// mesh generator and the FE calculation run it to STAT 1: the force sum against the hand sum,
// the centre deflection against Navier's series; the unit weight 25 kN/m3 of the plate gives
// the same force sum and deflection as the -5 kN/m2 (downwards) that it weighs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwaload.h"
#include "kwint/positions/kwareafile.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/area_fixture.h"
#include "kwint/positions/tests/square_chain.h"
#include "vemoextr/editors/einwedit.h"

namespace {

class AreaLoadChain : public SquareChainTest {
  protected:
    // The model's area loads written into the model-file section and read back from it.
    void Through_The_Model_File() {
        std::string section;
        {
            FILE* f = std::fopen("loads.KWD", "wb");
            ASSERT_EQ(Write_Areas(f), 1);
            ASSERT_EQ(Write_ALoads(f), 1);
            std::fclose(f);
        }
        Clear_Area_Loads();
        FILE* f = std::fopen("loads.KWD", "rb");
        ASSERT_EQ(Read_ALoads(f), 1);
        std::fclose(f);
        ASSERT_EQ(Count_Area_Loads(), 1);
        ASSERT_EQ(First_Area_Load()->area, position);
    }
};

// The load of type G (0, 0, 5) pressing down on the plate (global Z points down) writes the
// example's records byte for byte; 5 x 4 x 4 = 80 kN go into the plate, and the centre deflects
// by Navier's 0.00406 q a^4 / D (0.250 mm; the elements' shear deformation adds about 2 %). The
// plate's unit weight 25 kN/m3 over 0.20 m weighs the same 5 kN/m2 downwards and gives the same
// sum and deflection.
TEST_F(AreaLoadChain, TheSquarePlateWithItsLoadOrItsSelfWeightRunsThroughTheChain) {
    Area_Load* l = New_Area_Load();
    l->area = position;
    l->q1[2] = 5;
    Through_The_Model_File();
    std::string records;
    const std::string load_run = Run_Chain("load", &records);
    ASSERT_FALSE(load_run.empty());
    const std::string example =
        Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXUV.EIN");
    const size_t e_head = example.find("\nLASTEINGABE\n");
    EXPECT_EQ(records, example.substr(e_head, Area_Records_End(example) - e_head));
    EXPECT_EQ(records, "\nLASTEINGABE\n    1    1    1" + std::string(40, ' ') +
                           "\n    1    4      0.00\n    1    5      0.00\n    1    6      5.00\n0\n-1\n");
    double sums[3];
    Force_Sums(load_run, sums);
    EXPECT_NEAR(sums[0], 0, 0.005);
    EXPECT_NEAR(sums[1], 0, 0.005);
    EXPECT_NEAR(sums[2], 5.0 * 4 * 4, 0.005);
    const double w = Centre_Deflection(Geo_Read_Text(load_run + "/QUADXX.ERG"));
    const double E = 3e7, t = 0.2, nu = 0.2, a = 4, q = 5;
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double navier = 1000 * 0.00406235 * q * a * a * a * a / D;
    EXPECT_NEAR(navier, 0.2496, 0.0001);
    EXPECT_NEAR(w, navier, 0.03 * std::fabs(navier));
    EXPECT_NEAR(w, 0.255, 0.0005); // the example's u_z at node 25

    // The self weight instead of the load.
    l = First_Area_Load();
    l->q1[2] = 0;
    l->unit_weight = 25;
    Through_The_Model_File();
    std::remove("QUADXXQZ.EIN");
    const std::string weight_run = Run_Chain("weight", &records);
    ASSERT_FALSE(weight_run.empty());
    EXPECT_EQ(records, "\nLASTEINGABE\n    1    1    1" + std::string(40, ' ') +
                           "\n    1    3     25.00\n0\n-1\n");
    Force_Sums(weight_run, sums);
    EXPECT_NEAR(sums[2], 25 * 0.2 * 4 * 4, 0.005);
    EXPECT_NEAR(Centre_Deflection(Geo_Read_Text(weight_run + "/QUADXX.ERG")), w, 1e-4 * std::fabs(w));
}

// The main road as the user has it: the loaded square plate as a model file, loaded by kwint
// headless and saved; the calculation input and exchange file written by that save, as they
// stand, run through the mesh generator and the FE calculation: the example's load records
// byte for byte, 80 kN and Navier's deflection.
TEST_F(AreaLoadChain, TheLoadedSquarePlateSavedHeadlessCalculatesOnItsOwnInputs) {
    Area_Load* l = New_Area_Load();
    l->area = position;
    l->q1[2] = 5;
    const std::string component = dir + "/QUAD";
    ASSERT_TRUE(Geo_Write_Model(component));
    ASSERT_EQ(Geo_Save_Headless(dir, component, "QUAD", 104), 0)
        << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    const std::string ours = Geo_Read_Text(component + "/QUADXXUV.EIN");
    const std::string example =
        Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXUV.EIN");
    const size_t head = ours.find("\nLASTEINGABE\n"), e_head = example.find("\nLASTEINGABE\n");
    ASSERT_NE(head, std::string::npos) << ours;
    EXPECT_EQ(ours.substr(head, Area_Records_End(ours) - head),
              example.substr(e_head, Area_Records_End(example) - e_head));
    ASSERT_EQ(Geo_Run_Program(component, "uvalgn3d", "QUADXXUV.EIN"), 0)
        << Geo_Read_Text(component + "/uvalgn3d.log");
    ASSERT_NE(Geo_Read_Text(component + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(component + "/QUAD.ERF");
    double sums[3];
    Force_Sums(component, sums);
    EXPECT_NEAR(sums[2], 5.0 * 4 * 4, 0.005);
    ASSERT_EQ(Geo_Run_Program(component, "uvaldy3d", "QUADXXUV.000"), 0)
        << Geo_Read_Text(component + "/uvaldy3d.log");
    ASSERT_NE(Geo_Read_Text(component + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(component + "/QUAD.ERF");
    const double D = 3e7 * 0.2 * 0.2 * 0.2 / (12 * (1 - 0.2 * 0.2));
    const double navier = 1000 * 0.00406235 * 5 * 4 * 4 * 4 * 4 / D;
    EXPECT_NEAR(Centre_Deflection(Geo_Read_Text(component + "/QUADXX.ERG")), navier, 0.03 * navier);
}

} // namespace

namespace {

class AreaLoadTwoPositions : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Application(105);
        Init_Area_Load_Module();
        Clear_Area_Loads();
    }
    void TearDown() override {
        Clear_Area_Loads();
        AreaTest::TearDown();
    }
};

// The slab and the wall of examples/twopos (slab 5 m x 4 m at z = 3 with its local axes the
// global ones, wall 5 m x 3 m of 0.30 m): a type W load (1, 0, 4) kN/m2 on the slab goes in
// its local axes as it stands, the unit weight 25 kN/m3 on the wall as code 3 downwards; the
// mesh generator's force sums are the hand sums X 1 x 20 = 20 kN, Z 4 x 20 + 25 x 0.30 x 15 =
// 192.5 kN, and the FE calculation balances them in X and Z (STAT 1).
TEST_F(AreaLoadTwoPositions, AWLoadAndAUnitWeightOnTheExampleBalance) {
    Model_Area* slab = Polygon_Area(Area_Position, {{0, 0}, {5, 0}, {5, 4}, {0, 4}});
    Model_Area* wall = Polygon_Area(Area_Position, {{0, 0}, {5, 0}, {5, 3}, {0, 3}});
    slab->number = 1, wall->number = 2;
    Area_Load* w = New_Area_Load();
    w->loadcase = 1, w->area = slab, w->type = Area_Load_W;
    w->q1[0] = 1, w->q1[2] = 4;
    Area_Load* g = New_Area_Load();
    g->loadcase = 1, g->area = wall, g->unit_weight = 25;
    FILE* f = std::fopen("records.txt", "wb");
    Write_Area_Load_Input(f, 1);
    std::fclose(f);
    const std::string records = Geo_Read_Text("records.txt");
    EXPECT_EQ(records, "    1    4      1.00\n    1    5      0.00\n    1    6      4.00\n"
                       "    2    3     25.00\n0\n-1\n");
    // The example's load case holds no loads: its "0" and "-1" give way to the records.
    std::string input =
        Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/twopos/ZWEIXXUV.EIN");
    const std::string head = "\nLASTEINGABE\n    1    1    1" + std::string(40, ' ') + "\n";
    const size_t at = input.find(head);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(input.compare(at + head.size(), 5, "0\n-1\n"), 0);
    input.replace(at + head.size(), 5, records);
    const std::string run = dir + "/twopos";
    std::filesystem::create_directory(run);
    Geo_Write_Text(run + "/ZWEIXXUV.EIN", input);
    std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/examples/twopos/ZWEIXXQZ.EIN",
                               run + "/ZWEIXXQZ.EIN");
    ASSERT_EQ(Geo_Run_Program(run, "uvalgn3d", "ZWEIXXUV.EIN"), 0) << Geo_Read_Text(run + "/uvalgn3d.log");
    EXPECT_NE(Geo_Read_Text(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(run + "/ZWEI.ERF");
    const std::string sys = Geo_Read_Text(run + "/ZWEI_SYS.OLI");
    const size_t s = sys.find(" Summe der Kr\x84" "fte X-Y-Z:");
    ASSERT_NE(s, std::string::npos);
    std::istringstream in(sys.substr(s + 25, 60));
    double x = NAN, y = NAN, z = NAN;
    in >> x >> y >> z;
    EXPECT_NEAR(x, 1.0 * 5 * 4, 0.005);
    EXPECT_NEAR(y, 0.0, 0.005);
    EXPECT_NEAR(z, 4.0 * 5 * 4 + 25 * 0.30 * 5 * 3, 0.005);
    ASSERT_EQ(Geo_Run_Program(run, "uvaldy3d", "ZWEIXXUV.000"), 0) << Geo_Read_Text(run + "/uvaldy3d.log");
    EXPECT_NE(Geo_Read_Text(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(run + "/ZWEI.ERF");
    // The equilibrium check of the calculation: the load in X and Z against the support forces.
    const std::string check = Geo_Read_Text(run + "/ZWEIdy3d.tmp");
    auto sums_of = [&](const std::string& label, double v[3]) {
        v[0] = v[1] = v[2] = NAN;
        const size_t p = check.find(label);
        if (p == std::string::npos) return;
        std::istringstream row(check.substr(check.find(':', p) + 1, 60));
        row >> v[0] >> v[1] >> v[2];
    };
    double load[3], support[3];
    sums_of(" Summe der Belastung", load);
    sums_of(" Summe der Lagerkr", support);
    EXPECT_NEAR(load[0], 20.0, 0.005) << check;
    EXPECT_NEAR(load[2], 192.5, 0.005) << check;
    EXPECT_NEAR(support[0], -20.0, 0.005) << check;
    EXPECT_NEAR(support[2], -192.5, 0.005) << check;
}

} // namespace
