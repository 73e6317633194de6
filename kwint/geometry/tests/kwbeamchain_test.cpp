// Beams handed to the calculation: the square plate of the example (4 m x 4 m, 20 cm, simply
// supported) with a downstand beam on one edge and a load of 5 kN/m2, saved as the calculation
// input, runs through the mesh generator and the FE calculation to STAT 1; the beam's elements
// in the exchange file carry the member's design record, and the beam's check-point records
// of the design module hold its axis distances (5 cm), the design switch and the layout (1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwaload.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwareafile.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemoextr/editors/einwedit.h"

namespace {

int Run_Program(const std::string& folder, const std::string& program, const std::string& argument) {
    const std::string command = "cd '" + folder + "' && '" + std::string(SUITE_BINARY_DIR) +
                                "/exec/" + program + "' " + argument + " > " + program +
                                ".log 2>&1";
    const int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The end of the area-load records of the first load case: behind the load-case line of
// LASTEINGABE, the "0" of the positions and the "-1" of the other areas.
size_t Area_Records_End(const std::string& input) {
    const size_t head = input.find("\nLASTEINGABE\n");
    if (head == std::string::npos) return std::string::npos;
    const size_t zero = input.find("\n0\n", input.find('\n', head + 13));
    if (zero == std::string::npos || input.compare(zero + 3, 3, "-1\n") != 0)
        return std::string::npos;
    return zero + 6;
}

class BeamChain : public AreaTest {
  protected:
    int key = 0;
    void SetUp() override {
        AreaTest::SetUp();
        Application(104);
        Init_Area_Load_Module();
        Clear_Area_Loads();
        Einw_Free_Lists();
        EditorLastfall* l = Einw_New_Lastfall();
        std::snprintf(l->name, sizeof l->name, "%s", "Nutzlast");
        l->number = 1, l->id = 1, l->type = 1;
        key = l->id;
        Chooser().load_image_key = key;
        Globals().edge_length = 0.5;
        for (auto [x, y] : {std::pair{0, 0}, {4, 0}, {4, 4}, {0, 4}})
            Point_At(x, y);
        Model_Area* a = Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        for (Model_Line* l = First_Line(); l; l = l->next) {
            l->support = New_Line_Support();
            l->support->disp_g = -1.0;
            l->support->ref_plane = deck;
            l->support->acts_g = 0;
        }
        a->material->kind = 2;
        a->material->e_modulus = 30000;
        a->material->poisson = 0.2;
        a->material->thickness = 20;
        a->material->bedding_direction = 0;
        std::snprintf(a->name, sizeof a->name, "%-32s", "Platte");
        Renumber_Points();
        Renumber_Lines();
        Update_All_Lines();
        position = a;
    }
    void TearDown() override {
        Clear_Area_Loads();
        Einw_Free_Lists();
        AreaTest::TearDown();
    }
    Model_Area* position = nullptr;
    // Saves the calculation input and runs the chain on it in a folder of its own, with the
    // example's actions and the load kinds after the area loads; answers the folder.
    std::string Run_Chain(const std::string& name, std::string* area_records) {
        EXPECT_EQ(Write_Calc_Input("QUAD"), 1);
        const std::string ours = Geo_Read_Text("QUADXXUV.EIN");
        const std::string example =
            Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXUV.EIN");
        const size_t from = ours.find("\nEXTERN\n"), to = Area_Records_End(ours);
        const size_t e_from = example.find("\nEXTERN\n"), e_to = Area_Records_End(example);
        EXPECT_TRUE(from != std::string::npos && to != std::string::npos) << ours;
        EXPECT_TRUE(e_from != std::string::npos && e_to != std::string::npos);
        if (to == std::string::npos || e_to == std::string::npos) return "";
        const size_t head = ours.find("\nLASTEINGABE\n");
        *area_records = ours.substr(head, to - head);
        // The whole block, with the records of the other load kinds after the area loads.
        const size_t e_head = example.find("\nLASTEINGABE\n");
        const std::string block = ours.substr(head, ours.find("\n\n", head + 1) - head);
        const std::string e_block = example.substr(e_head, example.find("\n\n", e_head + 1) - e_head);
        EXPECT_EQ(block.substr(to - head), e_block.substr(e_to - e_head));
        const std::string run = dir + "/" + name;
        std::filesystem::create_directory(run);
        Geo_Write_Text(run + "/QUADXXUV.EIN",
                       example.substr(0, e_from) + ours.substr(from, to - from) + example.substr(e_to));
        std::filesystem::copy_file("QUADXXQZ.EIN", run + "/QUADXXQZ.EIN");
        EXPECT_EQ(Run_Program(run, "uvalgn3d", "QUADXXUV.EIN"), 0) << Geo_Read_Text(run + "/uvalgn3d.log");
        EXPECT_NE(Geo_Read_Text(run + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(run + "/QUAD.ERF");
        EXPECT_EQ(Run_Program(run, "uvaldy3d", "QUADXXUV.000"), 0) << Geo_Read_Text(run + "/uvaldy3d.log");
        EXPECT_NE(Geo_Read_Text(run + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(run + "/QUAD.ERF");
        return run;
    }
    // The force sums X, Y, Z of load case 1 in the system print list.
    static void Force_Sums(const std::string& run, double s[3]) {
        const std::string sys = Geo_Read_Text(run + "/QUAD_SYS.OLI");
        const size_t at = sys.find(" Summe der Kr\x84" "fte X-Y-Z:");
        s[0] = s[1] = s[2] = NAN;
        ASSERT_NE(at, std::string::npos);
        std::istringstream in(sys.substr(at + 25, 60));
        in >> s[0] >> s[1] >> s[2];
    }
};

TEST_F(BeamChain, AnEdgeBeamRunsThroughTheChainWithItsDesignRecord) {
    Set_Beam_BemeOps_Level(2);
    Model_Line* edge = First_Line();
    edge->beam = New_Beam_Material();
    Area_Load* l = New_Area_Load();
    l->area = position;
    l->q1[2] = -5;
    std::string records;
    const std::string run = Run_Chain("beam", &records);
    Set_Beam_BemeOps_Level(0);
    ASSERT_FALSE(run.empty());
    // The exchange file: one beam, its elements, the material record and the design record.
    const std::string qz = Geo_Read_Text("QUADXXQZ.EIN");
    const size_t beam = qz.find("\n   4 21\n");
    ASSERT_NE(beam, std::string::npos);
    const size_t record = qz.find("\n   70 116\n", beam);
    ASSERT_NE(record, std::string::npos);
    // the material record's header, integers, material, both sections and the shift: 6 lines
    EXPECT_EQ(std::count(qz.begin() + long(beam) + 1, qz.begin() + long(record) + 1, '\n'), 6)
        << qz.substr(beam, 800);
    ASSERT_NE(edge->member_options, nullptr);
    double sums[3];
    Force_Sums(run, sums);
    EXPECT_NEAR(sums[2], -5.0 * 4 * 4, 0.005);
    const std::string nwp = Geo_Read_Text(run + "/QUADnwp2.xtr");
    ASSERT_GE(nwp.size(), 1000u);
    ASSERT_EQ(nwp.size() % 1000, 0u);
    auto real = [&](size_t record, int word) {
        float f;
        std::memcpy(&f, nwp.data() + record * 1000 + size_t(word) * 4, 4);
        return f;
    };
    for (size_t r = 0; r < nwp.size() / 1000; ++r) {
        EXPECT_EQ(real(r, 17), 5.0f) << r;
        EXPECT_EQ(real(r, 19), 5.0f) << r;
        EXPECT_EQ(int(real(r, 26)), 1) << r;
        EXPECT_EQ(int(real(r, 34)), 1) << r;
    }
}

} // namespace
