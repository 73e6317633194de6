// The page "Allgemein" on the main road: the square plate's position gets the axis distances
// 3.0 (z-, layer 1) and 4.0 (z+, layer 1) in the sheet, driven by an event script; kwint
// loads and saves the model headless, its design record in XXQZ.EIN begins as the hand-written
// fixture; the mesh generator and the FE calculation read it to STAT 1, and the check-point
// records of the position carry 3.0 cm.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/btnkwint2/bemp88.h"
#include "kwint/btnkwint2/bempgen.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/positions/tests/square_chain.h"

namespace {

class GeneralPageChain : public SquareChainTest {
  protected:
    void SetUp() override {
        SquareChainTest::SetUp();
        Set_Position_BemeOps_Level(2);
        Set_Position_BemeOps_Pages(23);
        Set_Position_BemeOps_Page(1, Position_BemeOps_General_Page);
        Set_Position_BemeOps_Page(2, Position_BemeOps_Din88_Page);
    }
};

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

TEST_F(GeneralPageChain, AxisDistancesEnteredOnTheSheetReachTheDesignModule) {
    Area_Load* l = New_Area_Load();
    l->area = position;
    l->q1[2] = 5;
    position->material->kind = 0; // concrete: its design record is written
    Faltwerk_BemeOps* record = position->design_options;
    ASSERT_NE(record, nullptr);
    Script("sheet Positionsbezogene Bemessungsoptionen\nclick \"Allgemein\"\n"
           "field \"z-\" 3.0\nfield \"z+\" 4.0\nclick \"OK\"\n");
    ASSERT_EQ(Edit_Position_BemeOps(record), 1) << Log();
    EXPECT_DOUBLE_EQ(record->Axis_Distance_Neg_1, 3.0);
    EXPECT_DOUBLE_EQ(record->Axis_Distance_Pos_1, 4.0);
    EXPECT_DOUBLE_EQ(record->Axis_Distance_Neg_2, 4.5);
    // The model file, loaded and saved by kwint.
    const std::string component = dir + "/QUAD";
    ASSERT_TRUE(Geo_Write_Model(component));
    ASSERT_EQ(Geo_Save_Headless(dir, component, "QUAD", 104), 0)
        << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    const std::string qz = Geo_Read_Text(component + "/QUADXXQZ.EIN");
    const size_t at = qz.find("   77 110\n");
    ASSERT_NE(at, std::string::npos) << qz;
    const std::vector<std::string> got = Lines(qz.substr(at));
    const std::vector<std::string> want = Lines(Geo_Read_Text(
        std::string(SUITE_SOURCE_DIR) + "/kwint/btnkwint2/tests/data/square_design_record.txt"));
    ASSERT_EQ(want.size(), 4u);
    ASSERT_GT(got.size(), 9u);
    EXPECT_EQ(got[0], want[0]);
    EXPECT_EQ(got[1], want[1]); // the first integers
    EXPECT_EQ(got[7], want[2]); // behind the six lines of integers: the axis distances
    EXPECT_EQ(got[8], want[3]);
    // The chain on the saved inputs.
    ASSERT_EQ(Geo_Run_Program(component, "uvalgn3d", "QUADXXUV.EIN"), 0)
        << Geo_Read_Text(component + "/uvalgn3d.log");
    ASSERT_NE(Geo_Read_Text(component + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(component + "/QUAD.ERF");
    ASSERT_EQ(Geo_Run_Program(component, "uvaldy3d", "QUADXXUV.000"), 0)
        << Geo_Read_Text(component + "/uvaldy3d.log");
    ASSERT_NE(Geo_Read_Text(component + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(component + "/QUAD.ERF");
    const std::string nwp = Geo_Read_Text(component + "/QUADnwp1.xtr");
    ASSERT_GT(nwp.size(), 0u);
    ASSERT_EQ(nwp.size() % 940, 0u);
    for (size_t r = 0; r < nwp.size() / 940; ++r) {
        float word110 = 0;
        std::memcpy(&word110, nwp.data() + 940 * r + 4 * 110, 4);
        EXPECT_EQ(word110, 3.0f) << r;
    }
}

} // namespace
