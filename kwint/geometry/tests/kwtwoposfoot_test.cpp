// The wall foot of examples/twopos end to end: its line support (line 5 from (0, 0, 0) to
// (5, 0, 0); the model file's record " -2 5 1 1 1 1 0.0 -1 -1 -1 0 0 0": the one-sided modes
// 1 1 1, the wall's plane, rigid in e, f and g, free in the three rotations) as kwint, loaded
// headless with the example's model file and saved, writes it into the calculation input and
// the exchange file; the example's own two files hold the same values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"

namespace {

class TwoPositionsWallFoot : public GeoTest {};

// The exchange file's support chain of the named line: from its head up to the record line
// after "   3 7".
std::string Support_Chain(const std::string& qz, const std::string& name) {
    const size_t head = qz.find("\xAE" + name + "\xAF");
    const size_t mark = head == std::string::npos ? head : qz.find("\n   3 7\n", head);
    if (mark == std::string::npos) return "(" + name + " missing)";
    const size_t end = qz.find('\n', mark + 8);
    return qz.substr(head, end - head);
}

// The support-element rows of the calculation input: between "-999," and "-998," of STAEBE,
// every second line (the others are the element numbers).
std::vector<std::vector<std::string>> Support_Rows(const std::string& uv) {
    const size_t from = uv.find("\n-999, \n"), to = uv.find("\n-998, \n");
    std::vector<std::vector<std::string>> rows;
    if (from == std::string::npos || to == std::string::npos) return rows;
    std::istringstream in(uv.substr(from + 8, to - from - 8));
    for (std::string line; std::getline(in, line);)
        if (line.find(',') == std::string::npos) rows.push_back(Geo_Tokens(line));
    return rows;
}

// The ten words of the support record after "   3 7": the modes + 1 and the six values x 1000
// (rigid -1 gives -1000), then the angle.
void Expect_Rigid_Foot_Record(const std::string& chain) {
    const std::vector<std::string> t = Geo_Tokens(chain);
    ASSERT_GE(t.size(), 10u) << chain;
    const std::vector<std::string> record(t.end() - 10, t.end());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(record[size_t(i)], "2") << chain;
    const double want[7] = {-1000, -1000, -1000, 0, 0, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(std::atof(record[size_t(i) + 3].c_str()), want[i]) << chain;
}

// The support-element rows: twenty along the 5 m foot, each rigid in e, f, g (-1 x 1000) and
// free in the rotations.
void Expect_Rigid_Foot_Rows(const std::vector<std::vector<std::string>>& rows) {
    ASSERT_EQ(rows.size(), 20u);
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 13u);
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(std::atof(r[size_t(i) + 2].c_str()), i < 3 ? -1000.0 : 0.0) << r[0] << " " << i;
    }
}

TEST_F(TwoPositionsWallFoot, TheSupportRecordsOfTheSavedModelAreTheExamples) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/twopos/";
    const std::string component = dir + "/ZWEI";
    std::filesystem::create_directories(component);
    Geo_Write_Text(component + "/ZWEI.KWD", Geo_Read_Text(example + "ZWEI.KWD"));
    const int raw = Geo_Save_Headless(dir, component, "ZWEI", 105);
    ASSERT_EQ(raw, 0) << Geo_Read_Text(component + "/kwint.out") << Geo_Read_Text(dir + "/kwint.log");
    for (const std::string& folder : {component + "/", example}) {
        SCOPED_TRACE(folder);
        Expect_Rigid_Foot_Rows(Support_Rows(Geo_Read_Text(folder + "ZWEIXXUV.EIN")));
        Expect_Rigid_Foot_Record(Support_Chain(Geo_Read_Text(folder + "ZWEIXXQZ.EIN"), "Wandfuss"));
    }
}

} // namespace
