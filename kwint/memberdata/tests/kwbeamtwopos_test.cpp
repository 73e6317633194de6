// The two-position example end to end: its model file examples/twopos/ZWEI.KWD (a slab 5 x 4 m
// of 25 cm at z = 3 and a wall 5 x 3 m of 30 cm at y = 0 of the folded-plate class, the slab's
// free edge y = 4 a beam: a free rectangle h 20 x b 30 cm, E 30 000 MN/m2, nu 0.2, factors It
// 21.258503 % and Im 90 %) loaded by kwint headless and saved: the beam's STAEBE rows are the
// example's to the printed digits, the exchange file holds its "   4 21" record, and the inputs
// run through the mesh generator and the FE calculation to STAT 1. The model holds the example's
// positions, supports (points 3 and 4 held, point 3 in a node system turned by 45 degrees, the
// wall's foot held), element sizes (1.0 and 0.5 m, the wall generated at 90 degrees) and beam;
// the example's fix star and fix line in the slab are not part of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"

namespace {

class BeamTwoPositions : public GeoTest {};

// The rows "a b values..." of the STAEBE block whose first node is one of the beam's nodes,
// keyed by their node pair.
std::vector<std::string> Beam_Rows(const std::string& input) {
    const std::string block = Geo_Block(input, "STAEBE", "GLSY");
    std::istringstream in(block);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string a, b;
        if (!(words >> a >> b) || a.back() == ',') continue;
        // The beam's elements carry the E-modulus 3e7; the support elements -1000.
        if (line.find(" 3.000000e+07 ") != std::string::npos) rows.push_back(line);
    }
    return rows;
}

TEST_F(BeamTwoPositions, TheModelFileSavedHeadlessWritesTheBeamAndCalculates) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/twopos/";
    const std::string component = dir + "/ZWEI";
    std::filesystem::create_directories(component);
    const std::string fixture = Geo_Read_Text(example + "ZWEI.KWD");
    ASSERT_FALSE(fixture.empty());
    Geo_Write_Text(component + "/ZWEI.KWD", fixture);
    const int raw = Geo_Save_Headless(dir, component, "ZWEI", 105);
    ASSERT_EQ(raw, 0) << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    // The saved model keeps the beam record as it was given.
    const std::string saved = Geo_Read_Text(component + "/ZWEI.KWD");
    EXPECT_EQ(Geo_Tokens(Geo_Block(saved, "BEAM_MAT 1", "")),
              Geo_Tokens(Geo_Block(fixture, "BEAM_MAT 1", "")));
    // The ten elements of the beam from (5, 4, 3) to (0, 4, 3): the example's values
    // E 3e7, G = E / 2.4 = 1.25e7 kN/m2, A 0.06 m2, It 1e-4 (47 040 cm4 of 20 x 30 by
    // 21.258503 %), Im 1.8e-4 (30 20^3 / 12 = 20 000 cm4 by 90 %), In 4.5e-4 (20 30^3 / 12),
    // alpha 1e-5.
    const std::string ours = Geo_Read_Text(component + "/ZWEIXXUV.EIN");
    const std::string theirs = Geo_Read_Text(example + "ZWEIXXUV.EIN");
    const std::vector<std::string> mine = Beam_Rows(ours), wanted = Beam_Rows(theirs);
    ASSERT_EQ(wanted.size(), 10u);
    ASSERT_EQ(mine.size(), wanted.size()) << Geo_Block(ours, "ELSIZE", "STAEBE") << Geo_Block(ours, "KOORDI", "MATERIAL");
    for (size_t k = 0; k < mine.size(); ++k) {
        const std::vector<std::string> a = Geo_Tokens(mine[k]), b = Geo_Tokens(wanted[k]);
        ASSERT_EQ(a.size(), b.size()) << mine[k];
        // The node numbers are the mesh's own; the values are the example's digits.
        for (size_t i = 2; i < a.size(); ++i)
            EXPECT_EQ(a[i], b[i]) << k << " " << i << "\n" << mine[k] << "\n" << wanted[k];
    }
    // The exchange file: the beam record of an unlinked rectangle, not haunched, no hinges.
    const std::string qz = Geo_Read_Text(component + "/ZWEIXXQZ.EIN");
    const size_t beam = qz.find("\n   4 21\n      3 0 0 0\n      30000000.000000 0.200000 0.000010\n"
                                "      20.000000 30.000000 0.000000 100.000000 21.258503 90.000000 100.000000\n"
                                "      20.000000 30.000000 0.000000 100.000000 21.258503 90.000000 100.000000\n"
                                "      0.000000 0.000000 0.000000 0.000000\n");
    EXPECT_NE(beam, std::string::npos) << qz.substr(qz.find("   4 21"), 600);
    // The example's actions and load case around our blocks, then the chain.
    const size_t from = ours.find("\nEXTERN\n"), to = ours.find("\nLASTEINGABE\n");
    const size_t e_from = theirs.find("\nEXTERN\n"), e_to = theirs.find("\nLASTEINGABE\n");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    const std::string run = dir + "/run";
    std::filesystem::create_directory(run);
    Geo_Write_Text(run + "/ZWEIXXUV.EIN",
                   theirs.substr(0, e_from) + ours.substr(from, to - from) + theirs.substr(e_to));
    std::filesystem::copy_file(component + "/ZWEIXXQZ.EIN", run + "/ZWEIXXQZ.EIN");
    ASSERT_EQ(Geo_Run_Program(run, "uvalgn3d", "ZWEIXXUV.EIN"), 0) << Geo_Read_Text(run + "/uvalgn3d.log");
    EXPECT_NE(Geo_Read_Text(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(run + "/ZWEI.ERF");
    ASSERT_EQ(Geo_Run_Program(run, "uvaldy3d", "ZWEIXXUV.000"), 0) << Geo_Read_Text(run + "/uvaldy3d.log");
    EXPECT_NE(Geo_Read_Text(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(run + "/ZWEI.ERF");
}

} // namespace
