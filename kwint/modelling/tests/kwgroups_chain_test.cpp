// A beam chain of the two-position example: its slab edges y = 4 (line 3, 5 m from point 3 to
// point 4) and x = 0 (line 4, 4 m from point 4 to point 1) both beams of the example's section
// and bound into one chain in the model file. kwint, saving headless, writes the chain into the
// exchange file's POSTINFO; the mesh generator takes it into its project information and lists
// each member's elements at the chain's stations: line 3 from 0 to 5 m, line 4 from 5 to 9 m.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"

namespace {

class GroupChain : public GeoTest {};

// Replaces the first occurrence of what by with.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    const size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

TEST_F(GroupChain, TheMeshGeneratorTakesTheChainWithItsStations) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/twopos/";
    const std::string component = dir + "/ZWEI";
    std::filesystem::create_directories(component);
    std::string model = Geo_Read_Text(example + "ZWEI.KWD");
    ASSERT_FALSE(model.empty());
    // The beam record of line 3 once more for line 4, and the chain after the hinges.
    const size_t from = model.find("\nBEAM_MAT 1\n");
    const size_t to = model.find("\nBEAM_BEM ");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    std::string record = model.substr(from + 12, to - from - 12);
    while (!record.empty() && record.back() == '\n')
        record.pop_back();
    ASSERT_EQ(record.rfind("-4 3 ", 0), 0u) << record;
    const std::string second = "-4 4 " + record.substr(5);
    model.replace(from, to - from, "\nBEAM_MAT 2\n" + record + "\n" + second + "\n\n");
    model = Replaced(model, "\nSCHANIERE 0\n",
                     "\nSCHANIERE 0\n\nGROUPS 1\n1 3 2 \xAERandzug                  \xAF\n"
                     "    3 0\n    4 0\n");
    Geo_Write_Text(component + "/ZWEI.KWD", model);
    ASSERT_EQ(Geo_Save_Headless(dir, component, "ZWEI", 105), 0)
        << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    // The saved model keeps the chain.
    const std::string saved = Geo_Read_Text(component + "/ZWEI.KWD");
    EXPECT_NE(saved.find("\nGROUPS 1\n1 3 2 \xAERandzug                  \xAF\n    3 0\n    4 0\n"),
              std::string::npos);
    // The exchange file: the chain with both lines carrying beam data and their lengths.
    const std::string qz = Geo_Read_Text(component + "/ZWEIXXQZ.EIN");
    EXPECT_NE(qz.find("\n1\n  1 1 \xAERandzug\xAF\n   2\n    3  1 5.000000\n    4  1 4.000000\n"
                      "   0 0\n"),
              std::string::npos);

    // The example's actions and load case around our blocks, then the mesh generator.
    const std::string ours = Geo_Read_Text(component + "/ZWEIXXUV.EIN");
    const std::string theirs = Geo_Read_Text(example + "ZWEIXXUV.EIN");
    const size_t a = ours.find("\nEXTERN\n"), b = ours.find("\nLASTEINGABE\n");
    const size_t ea = theirs.find("\nEXTERN\n"), eb = theirs.find("\nLASTEINGABE\n");
    ASSERT_TRUE(a != std::string::npos && b != std::string::npos);
    const std::string run = dir + "/run";
    std::filesystem::create_directory(run);
    Geo_Write_Text(run + "/ZWEIXXUV.EIN", theirs.substr(0, ea) + ours.substr(a, b - a) + theirs.substr(eb));
    std::filesystem::copy_file(component + "/ZWEIXXQZ.EIN", run + "/ZWEIXXQZ.EIN");
    ASSERT_EQ(Geo_Run_Program(run, "uvalgn3d", "ZWEIXXUV.EIN"), 0) << Geo_Read_Text(run + "/uvalgn3d.log");
    EXPECT_NE(Geo_Read_Text(run + "/ZWEI.RTI").find("STAT 1\n"), std::string::npos)
        << Geo_Read_Text(run + "/ZWEI.ERF");
    std::string listing;
    for (const auto& e : std::filesystem::directory_iterator(run)) {
        const std::string text = Geo_Read_Text(e.path().string());
        if (text.find("Generierte Knoten in Stabzug") != std::string::npos) listing += text;
    }
    // Per member its nodes along the line (x) and along the chain (s = station + x): the
    // station of line 3 is 0, that of line 4 the length of line 3.
    struct Member {
        const char* title;
        double station, length;
    };
    for (const Member m : {Member{"     3:", 0, 5}, Member{"     4:", 5, 4}}) {
        SCOPED_TRACE(m.title);
        const size_t at = listing.find(std::string(" Generierte Knoten in Stabzug     1 Stab") + m.title);
        ASSERT_NE(at, std::string::npos);
        const size_t end = listing.find("#END_OF_TEXT", at);
        std::istringstream table(listing.substr(at, end - at));
        std::vector<std::pair<double, double>> rows; // x, s
        for (std::string line; std::getline(table, line);) {
            const size_t node = line.find("\xCEr");
            if (node == std::string::npos) continue;
            std::istringstream values(line.substr(node + 2));
            std::vector<double> v;
            std::string word;
            while (values >> word)
                v.push_back(word == "--" ? 0 : std::atof(word.c_str()));
            ASSERT_GE(v.size(), 5u) << line;
            rows.push_back({v[v.size() - 2], v.back()});
        }
        ASSERT_GE(rows.size(), 2u);
        EXPECT_DOUBLE_EQ(rows.front().first, 0);
        EXPECT_DOUBLE_EQ(rows.front().second, m.station);
        EXPECT_DOUBLE_EQ(rows.back().first, m.length);
        EXPECT_DOUBLE_EQ(rows.back().second, m.station + m.length);
        for (const auto& [x, s] : rows)
            EXPECT_NEAR(s - x, m.station, 0.006) << x;
    }
}

} // namespace
