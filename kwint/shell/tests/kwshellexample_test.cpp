// The example shell saved by kwint itself in a headless run: a concrete cylinder (r 5 m, 10 m,
// 25 cm) under a steel cone from the axis with a manual division, a ring load at the eaves, self
// weight, tangential, wind, snow and water pressure loads. The input against its golden, the
// figures in it against hand calculations, and the model file back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"

namespace {

class ShellExample : public GeoTest {};

TEST_F(ShellExample, TheGoldenInput) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/shell/";
    const std::string component = dir + "/SHEL";
    std::filesystem::create_directories(component);
    std::filesystem::create_directories(dir + "/data");
    std::filesystem::copy_file(example + "SHEL.KWD", component + "/SHEL.KWD");
    ASSERT_EQ(Geo_Save_Headless(dir, component, "SHEL", 121), 0)
        << Geo_Read_Text(component + "/kwint.out");
    const std::string input = Geo_Read_Text(component + "/SHELXXKE.EIN");
    EXPECT_EQ(input, Geo_Read_Text(example + "SHELXXKE.EIN"));
    EXPECT_EQ(Geo_Read_Text(component + "/SHEL.KWD"), Geo_Read_Text(example + "SHEL.KWD"));
    // Steel S235 with γM 1.1 and no EC3 check: 210000 / 1.1 MN/m² in kN/m².
    char modulus[64];
    std::snprintf(modulus, sizeof modulus, "   0.300000 %f /\n", 210000.0 / 1.1 * 1000.0);
    EXPECT_NE(input.find(modulus), std::string::npos) << modulus;
    EXPECT_NE(input.find("   0.300000 190909090.909091 /\n"), std::string::npos);
    // The cone's rows 20 × 25 cm, 0 × 10 cm (left out) and 10 × 8.31 cm, in m.
    EXPECT_NE(input.find("   0 20 0.250 0 0 /\n   0 10 0.083 0 0 /\n   -1 /\n"), std::string::npos);
    // The cylinder: λ = 2π √(5000 · 250) / (3 · 0.96)^¼ mm, a twelfth of it at both ends, and
    // the end group corrected to 11 elements.
    const double lambda = 2 * M_PI * std::sqrt(5000.0 * 250.0) / std::pow(3 * 0.96, 0.25);
    EXPECT_EQ(int(lambda / 12), 449);
    EXPECT_NE(input.find("   0 12 0.449 0 0 /\n   0 11 0.420 0 0 /\n   -1 /\n"),
              std::string::npos);
    // Points: Z then X; the ring load of 10 kN/m at the eaves in load case 1.
    EXPECT_NE(input.find("\nKOOR\n 1 -3.000000 0.000000 /\n 2 0.000000 5.000000 /\n"),
              std::string::npos);
    EXPECT_NE(input.find("\nKNOT\n 2 1 10.000000 0.000000 0.000000 /\n -1 /\n"),
              std::string::npos);
    // Water pressure from 0 at Z 2 to 80 at the foot (Z 10): 2 m from the start, 0 from the end,
    // normal to the wall (type 11).
    EXPECT_NE(input.find(" 2 2 11 2.000000 0.000000 0.000000 80.000000 'W' /\n"),
              std::string::npos);
    // The cone's length √(5² + 3²) m in its design record; steel code, all DIN checks and EC3.
    char cone[96];
    std::snprintf(cone, sizeof cone, "\n1 1 2 1 %f 0.010000 0.010000 ", std::sqrt(34.0));
    EXPECT_NE(input.find(cone), std::string::npos) << cone;
    EXPECT_NE(input.find("\n  7 0   5 1 1 1 0 0 1\n"), std::string::npos);
}

// The icon mask of the save against its golden; the golden's axis layer and its head by hand:
// the menu colour 11, column 32 (bit 15 of word 2 of a row, 0x8000 written as 80) on the rows of
// the dashes 13k + 5 .. 13k + 6, 13k + 9 .. 13k + 15 and 57 .. 58.
TEST_F(ShellExample, TheGoldenIconMask) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/shell/";
    const std::string component = dir + "/SHEL";
    std::filesystem::create_directories(component);
    std::filesystem::create_directories(dir + "/data");
    std::filesystem::copy_file(example + "SHEL.KWD", component + "/SHEL.KWD");
    ASSERT_EQ(Geo_Save_Headless(dir, component, "SHEL", 121), 0)
        << Geo_Read_Text(component + "/kwint.out");
    const std::string golden = Geo_Read_Text(example + "SHEL.MSK");
    EXPECT_EQ(Geo_Read_Text(component + "/SHEL.MSK"), golden);
    ASSERT_EQ(golden.rfind("11\n", 0), 0u);
    const size_t outline = golden.find("\n 0\n"), axis = golden.find("\n 5\n");
    ASSERT_NE(outline, std::string::npos);
    ASSERT_NE(axis, std::string::npos);
    ASSERT_LT(outline, axis);
    std::vector<std::string> words;
    std::istringstream in(golden.substr(axis + 4));
    for (std::string w; in >> w;) words.push_back(w);
    ASSERT_EQ(words.size(), 256u);
    std::set<int> rows = {57, 58};
    for (int k = 0; k <= 3; ++k) {
        rows.insert({13 * k + 5, 13 * k + 6});
        for (int y = 13 * k + 9; y <= 13 * k + 15; ++y) rows.insert(y);
    }
    for (int y = 0; y < 64; ++y)
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(words[size_t(4 * y + w)], w == 2 && rows.count(y) ? "80" : "0") << y << " " << w;
}

// The loaded objects of load case 1 stand in the meridian plane as the system graphic does (the
// cone from the axis at Z = -3 out to the cylinder's top at r = 5, Z = 0, the cylinder down to
// Z = 10; Z down): the window runs from its largest y at the foot to its smallest at the top and
// takes in the rotation axis, which is drawn at x = 0 from the meridian's top to its foot.
TEST_F(ShellExample, TheLoadedObjectsStandWithTheirAxis) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/shell/";
    const std::string component = dir + "/SHEL";
    std::filesystem::create_directories(component);
    std::filesystem::create_directories(dir + "/data");
    std::filesystem::copy_file(example + "SHEL.KWD", component + "/SHEL.KWD");
    ASSERT_EQ(Geo_Save_Headless(dir, component, "SHEL", 121), 0) << Geo_Read_Text(component + "/kwint.out");
    const std::string list = Geo_Read_Text(component + "/SHEL_SYS.OLI");
    const size_t title = list.find(" belastete Objekte in Lastfall 1\n");
    ASSERT_NE(title, std::string::npos);
    const std::string block = list.substr(title, list.find("\n0\n\n", title) + 3 - title);
    std::istringstream in(block);
    std::string line;
    std::getline(in, line), std::getline(in, line), std::getline(in, line);
    double x0 = 0, x1 = 0, foot = 0, top = 0;
    ASSERT_TRUE(bool(in >> x0 >> x1 >> foot >> top)) << block;
    EXPECT_GT(foot, top);
    EXPECT_LE(x0, 0.0);
    EXPECT_GE(x1, 5.0);
    EXPECT_GE(foot, 10.0);
    EXPECT_LE(top, -3.0);
    const std::string axis = "\n4 7\n36 4 20 13 2 13 0\n1 0.000000 -3.000000 0.000000 10.000000\n36 0 0\n4 1\n0\n";
    EXPECT_EQ(block.size() - block.rfind(axis), axis.size()) << block.substr(block.size() - 200);

    // Rendered: the axis is the leftmost column of ink that runs the meridian's height, dashed;
    // 5 m right of it the cylinder's line ends at its foot and runs up from there for 10 m
    // (and on, under the ring load's arrow), and the cone rises from the cylinder's top to the
    // axis: at r = 2.5 m it stands 1.5 m above the cylinder's top, and from 1 m below it (its
    // tangential load's arrows aside) down to the cylinder's foot that column is empty. The axis
    // reaches from the cone's tip 3 m above the cylinder's top to the cylinder's foot.
    const std::string folder = dir + "/loaded";
    ASSERT_TRUE(Geo_Render_Picture(list, " belastete Objekte in Lastfall 1\n", folder, "LOAD"));
    Snapshot page(folder + "/LOAD.png", Snapshot::ReadPng{});
    ASSERT_TRUE(page.Ok());
    auto dark = [&](int x, int y) {
        const uint32_t c = page.At(x, y);
        return int(c >> 16) + int((c >> 8) & 0xFF) + int(c & 0xFF) < 600;
    };
    constexpr int width = 630, first = 60, height = 820; // below the title, the page's foot line aside
    std::vector<int> ink(width, 0);
    for (int x = 0; x < width; ++x)
        for (int y = first; y < height; ++y) ink[size_t(x)] += dark(x, y);
    const int most = *std::max_element(ink.begin(), ink.end());
    ASSERT_GT(most, 100);
    int ax = 0;
    while (ink[size_t(ax)] < most / 2) ++ax;
    // The cylinder: the longest unbroken dark run of a column right of the axis.
    int cx = -1, c0 = 0, c1 = -1;
    for (int x = ax + 8; x < width; ++x)
        for (int y = first, start = first; y <= height; ++y) {
            if (y < height && dark(x, y)) continue;
            if (y - start > c1 - c0) cx = x, c0 = start, c1 = y - 1;
            start = y + 1;
        }
    ASSERT_GT(cx, ax + 20);
    const double s = (cx - ax) / 5.0; // pixels per metre
    const int lowest = c1, head = int(std::lround(c1 - 10 * s));
    EXPECT_LE(c0, head + 2) << "axis at x " << ax << ", cylinder at x " << cx << " from " << c0 << " to " << c1;
    const int mid = (ax + cx) / 2, cone = int(std::lround(head - 1.5 * s));
    bool on_cone = false;
    for (int y = cone - 4; y <= cone + 4; ++y) on_cone = on_cone || dark(mid, y);
    EXPECT_TRUE(on_cone) << "no cone at x " << mid << " y " << cone << ", axis at x " << ax << ", cylinder at x "
                         << cx << " from " << c0 << " to " << c1;
    int below = 0;
    for (int y = int(cone + s); y < lowest; ++y) below += dark(mid, y);
    EXPECT_EQ(below, 0);
    int a0 = height, a1 = -1;
    for (int y = first; y < height; ++y)
        for (int x = ax; x <= ax + 2; ++x)
            if (dark(x, y)) a0 = std::min(a0, y), a1 = std::max(a1, y);
    EXPECT_NEAR(a0, head - 3 * s, 0.15 * s);
    EXPECT_NEAR(a1, lowest, 0.15 * s);
    std::filesystem::remove_all(folder);
}

} // namespace
