// The planes and points in the model file as the frame writes and reads it: the save's
// sections come back from a read byte for byte, and the calculation input holds their blocks.
#include <algorithm>
#include <string>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwdata.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/geometry/tests/model_fixture.h"

namespace {

class ModelFile : public GeoTest {
  protected:
    std::string Saved() {
        FILE* f = std::fopen("model.KWD", "wb");
        EXPECT_EQ(Write_Data_to_File(f), 1);
        std::fclose(f);
        return Geo_Read_Text("model.KWD");
    }
};

TEST_F(ModelFile, PlanesAndPointsGoThroughTheModelFileUnchanged) {
    Build_Fixture_Model();
    const std::string first = Saved();
    EXPECT_NE(first.find("\nPLANES 2\n  1 0 0 0 1 \xAE"
                         "Deck's Ebene"),
              std::string::npos);
    EXPECT_NE(first.find("\nPOINT_LAG 2\n -2 1 0 0 1"), std::string::npos);
    EXPECT_LT(first.find("\nPLANES 2\n"), first.find("\nPOINTS 2\n"));
    Clear_Model();
    EXPECT_EQ(Count_Planes(), 0);
    EXPECT_EQ(Count_Points(), 0);
    FILE* f = std::fopen("model.KWD", "rb");
    ASSERT_EQ(Read_Data_from_File(f), 1);
    std::fclose(f);
    EXPECT_EQ(Count_Planes(), 2);
    EXPECT_EQ(Count_Points(), 2);
    EXPECT_EQ(Saved(), first);
}

TEST_F(ModelFile, TheCalculationInputsHoldThePlaneAndPointBlocks) {
    Build_Fixture_Model();
    ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
    const std::string uv = Geo_Read_Text("QUADXXUV.EIN");
    EXPECT_NE(uv.find("\nEXTERN\n1\n2\n10001\n20001\n"), std::string::npos) << uv;
    EXPECT_NE(uv.find("\nKOORDI\n1  2.000000000e+00  3.000000000e+00  0.000000000e+00\n"),
              std::string::npos);
    EXPECT_NE(uv.find("\nPLANES\n2 /\n  1 0.000000 0.000000 0.000000 1.000000 'Deck`s Ebene' /\n"),
              std::string::npos);
    EXPECT_NE(uv.find("2500.000000 -1000.000000"), std::string::npos);
    const std::string net = Geo_Read_Text("QUAD_NET.EIN");
    // The camera between the format line and the planes.
    EXPECT_EQ(net.rfind("FILEFORMAT 1\n\n3DVIEW\n", 0), 0u) << net;
    const size_t planes = net.find("\n\nPLANES 2\n");
    ASSERT_NE(planes, std::string::npos) << net;
    EXPECT_EQ(std::count(net.begin(), net.begin() + long(planes), '\n'), 7) << net;
    EXPECT_NE(net.find("\nPOINTS 2\n 1 2.000000 3.000000 0.000000 \xAE"
                       "Auflager A\xAF\n"),
              std::string::npos);
    const std::string qz = Geo_Read_Text("QUADXXQZ.EIN");
    EXPECT_NE(qz.find("\nVERSION 3\nPOSTINFO\n2\n 1 1 \xAE"
                      "Auflager A\xAF\n"),
              std::string::npos)
        << qz;
    EXPECT_NE(qz.find("\nPLANE3D\n  2\n"), std::string::npos);
}

// The component's save as the user starts it: the model file read with its planes and points,
// saved again with the same sections, and the calculation input written from them.
TEST_F(ModelFile, TheSaveKeepsThePlanesAndPointsOfTheModelFile) {
    Build_Fixture_Model();
    const std::string first = Saved();
    Clear_Model();
    Geo_Write_Text("QUAD.KWD", first);
    ASSERT_EQ(Load_Data_State(), 1);
    EXPECT_EQ(Count_Points(), 2);
    ASSERT_EQ(Save_Data_State(), 1);
    const std::string saved = Geo_Read_Text("QUAD.KWD");
    const size_t from = first.find("\nPLANES 2\n"), to = first.find("\nPOINT_BEM 2\n");
    ASSERT_NE(to, std::string::npos);
    const std::string sections = first.substr(from, to - from);
    EXPECT_NE(saved.find(sections), std::string::npos) << saved;
    EXPECT_NE(Geo_Read_Text("QUADXXUV.EIN").find("PKT 1 0 10001 xxx 0 20001\n"), std::string::npos);
}

} // namespace
