// The two-position example end to end: its model file examples/twopos/ZWEI.KWD (a slab 5 x 4 m
// of 25 cm at z = 3 and a wall 5 x 3 m of 30 cm at y = 0 of the folded-plate class, the slab's
// free edge y = 4 a beam: a free rectangle h 20 x b 30 cm, E 30 000 MN/m2, nu 0.2, factors It
// 21.258503 % and Im 90 %) loaded by kwint headless and saved: the beam's STAEBE rows are the
// example's to the printed digits, the exchange file holds its "   4 21" record, and the inputs
// run through the mesh generator and the FE calculation to STAT 1. The model holds the example's
// positions, supports (points 3 and 4 held, point 3 in a node system turned by 45 degrees, the
// wall's foot held), element sizes (1.0 and 0.5 m, the wall generated at 90 degrees), the fix
// star at point 7 and the fix line 8-9 in the slab, and the beam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"

namespace {

class BeamTwoPositions : public GeoTest {};

// The element rows "a b values..." of the STAEBE block that belong to the beam.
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
    // The blocks of the geometry, fix points, materials, element sizes, supports, members and
    // eccentricities are the example's token by token (its ORTVER refinements and the local
    // system of its wall are not part of this model).
    const std::string ours = Geo_Read_Text(component + "/ZWEIXXUV.EIN");
    const std::string theirs = Geo_Read_Text(example + "ZWEIXXUV.EIN");
    const std::pair<const char*, const char*> blocks[] = {
        {"FIXPUNKTE", "MATERIAL"}, {"MATERIAL", "ELSIZE"}, {"ELSIZE", "DRHPOS"},
        {"DRHPOS", "ORTVER"}, {"LAGERUNGSBEDINGUNGEN", "EFGSYS"}, {"EFGSYS", "STAEBE"},
        {"STAEBE", "GLSY"}, {"EXZEN", "LASTEINGABE"}};
    for (const auto& [key, end] : blocks) {
        ASSERT_EQ(Geo_Block(theirs, key, end).rfind("(", 0), std::string::npos) << key;
        EXPECT_EQ(Geo_Tokens(Geo_Block(ours, key, end)), Geo_Tokens(Geo_Block(theirs, key, end))) << key;
    }
    // The ten elements of the beam from (5, 4, 3) to (0, 4, 3) by hand: E 3e7 kN/m2,
    // G = E / (2 (1 + 0.2)) = 1.25e7, A = 0.20 0.30 = 0.06 m2, It = 21.258503 % of the torsion
    // constant of 20 x 30 (r = 1.5: 0.196 30 20^3 = 47 040 cm4) = 1e-4 m4, Im = 90 % of
    // 30 20^3 / 12 = 18 000 cm4, In = 20 30^3 / 12 = 45 000 cm4, alpha 1e-5.
    const std::vector<std::string> rows = Beam_Rows(ours);
    ASSERT_EQ(rows.size(), 10u) << Geo_Block(ours, "STAEBE", "GLSY");
    const double want[7] = {3e7, 3e7 / 2.4, 0.20 * 0.30, 0.21258503 * 0.196 * 30 * 20 * 20 * 20 * 1e-8,
                            0.9 * 30.0 * 20 * 20 * 20 / 12 * 1e-8, 20.0 * 30 * 30 * 30 / 12 * 1e-8,
                            1e-5};
    for (const std::string& row : rows) {
        const std::vector<std::string> t = Geo_Tokens(row);
        ASSERT_GE(t.size(), 9u) << row;
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(std::atof(t[size_t(i) + 2].c_str()), want[i], std::fabs(want[i]) * 5e-7)
                << row << " " << i;
    }
    // The exchange file: the beam record of an unlinked rectangle, not haunched, no hinges.
    const std::string qz = Geo_Read_Text(component + "/ZWEIXXQZ.EIN");
    const size_t beam = qz.find("\n   4 21\n      3 0 0 0\n      30000000.000000 0.200000 0.000010\n"
                                "      0.200000 0.300000 0.000000 100.000000 21.258503 90.000000 100.000000\n"
                                "      0.200000 0.300000 0.000000 100.000000 21.258503 90.000000 100.000000\n"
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
