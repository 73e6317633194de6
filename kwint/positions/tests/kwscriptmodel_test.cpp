// A whole model by script: the square plate of the example (4 m by 4 m, 20 cm, E 30 000 MN/m²,
// nu 0.2, its edges held rigidly in z, element size 0.5 m) made in plane editing with its four
// points, the lines clicked from point to point, the position from the selected lines named in
// "Basisangaben", the line supports and the material given through the sheets of the selected
// lines and positions. Its calculation input holds the example's blocks token by token, its
// exchange file the example's numbers, and with the example's loads it runs through the mesh
// generator and the FE calculation with the results of the example's own input.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwareasheet.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/area_fixture.h"
#include "kwint/positions/tests/script_events.h"

namespace {

class ScriptModel : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        if (Point_Pick_Kind() == 0) Init_Points();
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
        Free_Draw_Queue();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override {
        View_Win() = View_Window();
        Deselect_All_Lines();
        Deselect_All_Areas();
        Clear_Undo_Files();
        AreaTest::TearDown();
    }
    static std::string Press(const char* how, const Model_Point* p) {
        const std::string at = std::to_string(p->px) + " " + std::to_string(p->py) + "\n";
        return "mouse " + at + how + "press " + at + how + "release " + at;
    }
};

} // namespace

TEST_F(ScriptModel, TheSquarePlateMadeBySheetsWritesTheExampleAndCalculates) {
    Globals().edge_length = 0.5;
    // Plane editing of the plate's plane z = 0, 50 pixels per metre.
    Activate_Plane(deck, 0);
    Set_View_Mode(2);
    View_Window& v = View_Win();
    v.Z = 1, v.S = 50, v.cx = 0, v.cy = 0, v.ox = 200, v.oy = 200;
    // The four points by their coordinates, seen in the plane.
    Model_Point* corners[4];
    const double xy[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int k = 0; k < 4; ++k)
        corners[k] = Create_Point(xy[k][0], xy[k][1], 0);
    Mark_Points_In_Plane(0, 0, 1, 0, 0.005);
    Global_To_Plane_Points();
    for (Model_Point* p : corners)
        World_To_Pixel(p->vx, p->vy, &p->px, &p->py);
    // The edges clicked: start, end with a right click to go on, the last one ended by a left
    // click.
    std::string clicks;
    for (int k = 0; k < 4; ++k)
        clicks += Press("", corners[k]) + Press(k < 3 ? "r" : "", corners[(k + 1) % 4]);
    Script(clicks);
    Create_Lines_Manually();
    ASSERT_EQ(Count_Lines(), 4) << Log();
    // The position from the selected lines, named "Platte".
    for (Model_Line* l = First_Line(); l; l = l->next)
        Select_Line(l);
    const int bx0 = NPIXEL_X / 2 - 151, by0 = NPIXEL_Y / 2 - 88;
    std::string name = Click(bx0 + 10 + 30, by0 + 30 + 69) + "sleep 200\n";
    for (int k = 0; k < 34; ++k)
        name += "key 8\n";
    for (char c : std::string("Platte"))
        name += std::string("key '") + c + "'\n";
    Script("sheet Basisangaben\n" + name + "key 13\n" + Click(bx0 + 303 - 25, by0 + 176 - 22));
    ASSERT_EQ(Create_Area_Object(Area_Position), 1);
    Model_Area* plate = First_Area();
    EXPECT_EQ(std::string(plate->name, 6), "Platte");
    EXPECT_EQ(plate->boundary->line, First_Line());
    // The supports of the selected edges: held rigidly in z, acting always.
    for (Model_Line* l = First_Line(); l; l = l->next)
        Select_Line(l);
    Script("sheet\nclick \"starr gehalten\"\nchoose \"immer\"\nclick \"OK\"\n");
    Edit_Support_Of_Selected_Lines();
    for (Model_Line* l = First_Line(); l; l = l->next) {
        ASSERT_NE(l->support, nullptr) << Log();
        EXPECT_EQ(l->support->disp_g, -1.0);
        EXPECT_EQ(l->support->acts_g, 0);
    }
    Deselect_All_Lines();
    // The material of the selected position: the free concrete entry with E 30 000 MN/m², 20 cm,
    // and the bedding list set to act always (the bedding itself stays off).
    if (!plate->selection) Toggle_Area_Selection(plate);
    constexpr int W = 320, H = 335;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2, ry = y0 + 84;
    const std::string again = "sheet Materialeigenschaften\n";
    // The tabs and choices rebuild the sheet; the events after them go to the sheet built anew.
    Script(again + "click \"Material\"\nsleep 100\nchoose \"B25\"\nsleep 100\nclick \"Dicken\"\nsleep 100\n" +
           Type_Into(x0 + 160, ry + 30 + 9, "20") + "sleep 100\nclick \"Bettung\"\nsleep 100\n" +
           Click(x0 + 28, ry + 8) + "choose \"wirkt immer\"\nsleep 100\n" + Click(x0 + 28, ry + 8) +
           Click(x0 + W - 25, y0 + H - 24));
    Edit_Selected_Areas_Material(Area_Position);
    const Area_Material& m = *plate->material;
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.e_modulus, 30000) << Log();
    EXPECT_EQ(m.poisson, 0.2);
    EXPECT_EQ(m.thermal_coefficient, 1.0);
    EXPECT_EQ(m.thickness, 20);
    EXPECT_EQ(m.bedding, 0);
    EXPECT_EQ(m.bedding_direction, 0);
    // One undo step per command: lines, position, supports, material.
    EXPECT_EQ(Undo_State().stored, 4);
    // Back in the 3D view (as plane editing leaves it: every area given the plane of its lines),
    // the inputs are written as the save writes them.
    Deselect_All_Areas();
    Set_View_Mode(0);
    Rebuild_All_Plane_Area_Items();
    EXPECT_EQ(plate->plane, deck);
    Renumber_Points();
    Renumber_Lines();
    Update_All_Lines();
    ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
    const std::string ours = Geo_Read_Text("QUADXXUV.EIN");
    const std::string example =
        Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXUV.EIN");
    const std::pair<const char*, const char*> blocks[] = {
        {"EXTERN", "KOORDI"}, {"KOORDI", "FIXPUNKTE"}, {"FIXPUNKTE", "MATERIAL"},
        {"MATERIAL", "ELSIZE"}, {"ELSIZE", "DRHPOS"}, {"LAGERUNGSBEDINGUNGEN", "EFGSYS"},
        {"EFGSYS", "STAEBE"}, {"STAEBE", "GLSY"}, {"GLSY", "EXZEN"}, {"EXZEN", "LASTEINGABE"}};
    for (const auto& [key, end] : blocks) {
        ASSERT_EQ(Geo_Block(example, key, end).rfind("(", 0), std::string::npos) << key;
        EXPECT_EQ(Geo_Tokens(Geo_Block(ours, key, end)), Geo_Tokens(Geo_Block(example, key, end))) << key;
    }
    // The exchange file: points, line nodes and chains, the position with its plane axes and
    // material record, and the support elements hold the example's numbers (the position of
    // concrete carries its design-option record after them, the example none; the load cases
    // only the example holds).
    {
        auto parts = [](const std::string& text) {
            const size_t kind = text.find("\n", text.find("   5 13\n") + 9);
            const size_t reals = text.find("\n", kind + 1);
            const size_t support = text.find("  1 1 \xAE\xAF\n    ");
            const size_t end = text.find("\n0\n0\n0\n0\n", support);
            if (kind == std::string::npos || reals == std::string::npos ||
                support == std::string::npos || end == std::string::npos)
                return std::vector<std::string>{"(missing)"};
            return std::vector<std::string>{text.substr(0, reals), text.substr(support, end - support)};
        };
        const std::vector<std::string> mine = parts(Geo_Read_Text("QUADXXQZ.EIN"));
        const std::vector<std::string> theirs = parts(
            Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXQZ.EIN"));
        ASSERT_EQ(mine.size(), theirs.size());
        for (size_t k = 0; k < mine.size(); ++k)
            Geo_Expect_Same_Numbers(mine[k], theirs[k]);
    }
    // With the example's loads and actions around our blocks, both inputs run through the chain
    // and give the same results.
    const size_t from = ours.find("\nEXTERN\n"), to = ours.find("\nLASTEINGABE\n");
    const size_t e_from = example.find("\nEXTERN\n"), e_to = example.find("\nLASTEINGABE\n");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    const std::string spliced =
        example.substr(0, e_from) + ours.substr(from, to - from) + example.substr(e_to);
    std::string results[2];
    int k = 0;
    for (const std::string& input : {spliced, example}) {
        const std::string run = dir + "/run" + std::to_string(k);
        std::filesystem::create_directory(run);
        Geo_Write_Text(run + "/QUADXXUV.EIN", input);
        // Our input runs with the exchange file written beside it, the example's with its own.
        std::filesystem::copy_file(k == 0 ? std::string("QUADXXQZ.EIN")
                                          : std::string(SUITE_SOURCE_DIR) +
                                                "/examples/square/QUADXXQZ.EIN",
                                   run + "/QUADXXQZ.EIN");
        ASSERT_EQ(Geo_Run_Program(run, "uvalgn3d", "QUADXXUV.EIN"), 0) << Geo_Read_Text(run + "/uvalgn3d.log");
        EXPECT_NE(Geo_Read_Text(run + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(run + "/QUAD.ERF");
        ASSERT_EQ(Geo_Run_Program(run, "uvaldy3d", "QUADXXUV.000"), 0) << Geo_Read_Text(run + "/uvaldy3d.log");
        EXPECT_NE(Geo_Read_Text(run + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(run + "/QUAD.ERF");
        results[k++] = Geo_Read_Text(run + "/QUADXX.ERG");
    }
    EXPECT_FALSE(results[0].empty());
    EXPECT_TRUE(results[0] == results[1]) << "the results differ from the example's";
}
