// The wall foot of examples/twopos end to end: its line support (line 5 from (0, 0, 0) to
// (5, 0, 0); the model file's record " -2 5 1 1 1 1 0.0 -1 -1 -1 0 0 0": the one-sided modes
// 1 1 1, the wall's plane, rigid in e, f and g, free in the three rotations) as kwint, loaded
// headless with the example's model file and saved, writes it into the calculation input and
// the exchange file; the example's own two files hold the same values. The same holds for the
// edge beam's two point supports, points 3 at (5, 4, 3) and 4 at (0, 4, 3) (the model file's
// records " -2 3 1 1 1 -1 -1 -1 0 0 0 45 0 0" and " -2 4 1 1 1 -1 -1 -1 0 0 0 0 0 0": one-sided
// modes 1 1 1, rigid in r, s and t, free in the rotations; the node system of point 3 turned by
// 45 degrees about z).
#include <gtest/gtest.h>

#include <cmath>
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

// The words of the POSTINFO record "    4 12 ..." of the point with the external number: the
// point records come first in the block, two lines each (head, record).
std::vector<std::string> Point_Record(const std::string& qz, int number) {
    const size_t at = qz.find("\nPOSTINFO\n");
    if (at == std::string::npos) return {};
    std::istringstream in(qz.substr(at + 10));
    std::string line, record;
    std::getline(in, line);  // the count
    while (std::getline(in, line) && std::getline(in, record)) {
        const std::vector<std::string> head = Geo_Tokens(line);
        if (!head.empty() && head[0] == std::to_string(number)) return Geo_Tokens(record);
    }
    return {};
}

// The words of the line of a block of the calculation input that begins with the words of key.
std::vector<std::string> Input_Row(const std::string& uv, const std::string& block, const std::string& key) {
    const size_t at = uv.find("\n" + block + "\n");
    if (at == std::string::npos) return {};
    std::istringstream in(uv.substr(at + block.size() + 2));
    for (std::string line; std::getline(in, line) && !line.empty();)
        if (line.rfind(key + " ", 0) == 0) return Geo_Tokens(line);
    return {};
}

// A point support as the model gives it: the point, its place, the modes + 1, the angles about
// z, y, x in degrees and the six values in the exchange file's form (rigid stays -1).
struct Point_Support_Case {
    int point;
    double xyz[3];
    int modes[3];
    double angles[3];
    double values[6];
};

const Point_Support_Case point_supports[] = {
    {3, {5, 4, 3}, {2, 2, 2}, {45, 0, 0}, {-1, -1, -1, 0, 0, 0}},
    {4, {0, 4, 3}, {2, 2, 2}, {0, 0, 0}, {-1, -1, -1, 0, 0, 0}},
};

// The exchange-file record of the point: kind 1 (supported), the modes, the place, the angles
// and the values.
void Expect_Point_Record(const std::string& qz, const Point_Support_Case& c) {
    SCOPED_TRACE("point " + std::to_string(c.point));
    const std::vector<std::string> t = Point_Record(qz, c.point);
    ASSERT_EQ(t.size(), 18u);
    EXPECT_EQ(t[0], "4");
    EXPECT_EQ(t[1], "12");
    EXPECT_EQ(t[2], "1");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::atoi(t[size_t(i) + 3].c_str()), c.modes[i]) << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(std::atof(t[size_t(i) + 6].c_str()), c.xyz[i]) << i;
        EXPECT_DOUBLE_EQ(std::atof(t[size_t(i) + 9].c_str()), c.angles[i]) << i;
    }
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(std::atof(t[size_t(i) + 12].c_str()), c.values[i]) << i;
}

// The calculation input's support of the point: its LAGERUNGSBEDINGUNGEN row (rigid -1 x 1000)
// and, for a turned node system, the EFGSYS line and the two auxiliary nodes of KOORDI at the
// point plus the unit axes r and s (with the angle a about z only: r = (cos a, sin a, 0),
// s = (-sin a, cos a, 0)).
void Expect_Point_Input(const std::string& uv, const Point_Support_Case& c) {
    SCOPED_TRACE("point " + std::to_string(c.point));
    const std::string n = std::to_string(c.point);
    const std::vector<std::string> row = Input_Row(uv, "LAGERUNGSBEDINGUNGEN", n);
    ASSERT_EQ(row.size(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(std::atof(row[size_t(i) + 1].c_str()), 1000 * c.values[i]) << i;
    const std::string r = std::to_string(c.point + 10000), s = std::to_string(c.point + 20000);
    const std::vector<std::string> efg = Input_Row(uv, "EFGSYS", "PKT " + n);
    if (c.angles[0] == 0) {
        EXPECT_TRUE(Input_Row(uv, "KOORDI", r).empty());
        EXPECT_TRUE(efg.empty());
        return;
    }
    EXPECT_EQ(efg, (std::vector<std::string>{"PKT", n, "0", r, "xxx", "0", s}));
    const double a = c.angles[0] * std::acos(-1.0) / 180;
    const double axes[2][3] = {{std::cos(a), std::sin(a), 0}, {-std::sin(a), std::cos(a), 0}};
    for (int k = 0; k < 2; ++k) {
        const std::vector<std::string> node = Input_Row(uv, "KOORDI", k == 0 ? r : s);
        ASSERT_EQ(node.size(), 4u) << k;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(std::atof(node[size_t(i) + 1].c_str()), c.xyz[i] + axes[k][i], 1e-6) << k << " " << i;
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
        for (const Point_Support_Case& c : point_supports) {
            Expect_Point_Record(Geo_Read_Text(folder + "ZWEIXXQZ.EIN"), c);
            Expect_Point_Input(Geo_Read_Text(folder + "ZWEIXXUV.EIN"), c);
        }
    }
}

} // namespace
