// The viewer system file of a whole run of the plate example (a 6 m x 4 m plate supported at
// its four corners), checked against the plate's geometry, and the refusal of a project point
// that lies off the net.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "helpers.h"

namespace fs = std::filesystem;

namespace {

void Copy_Example(const std::string& name, const std::string& to) {
    for (auto& e : fs::directory_iterator(Example(name)))
        fs::copy_file(e.path(), to + "/" + e.path().filename().string(),
                      fs::copy_options::overwrite_existing);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

std::vector<double> Numbers(const std::string& l) {
    std::vector<double> v;
    std::istringstream in(l);
    for (std::string t; in >> t;)
        v.push_back(std::stod(t));
    return v;
}

std::string Tag(const std::string& s) {
    return "\xae" + s + "\xaf";
}

} // namespace

TEST(ViewerRun, PlateFileFollowsTheGeometry) {
    Temp_Folder t;
    Copy_Example("plate", t.path);
    ASSERT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 0);
    auto all = Lines(Read_File(t.File("PLATsyst.tlx")));
    ASSERT_GT(all.size(), 30u);
    EXPECT_EQ(all[0], "TALMURIX  300");
    EXPECT_EQ(all[1], Tag("FEPlate3DView"));
    EXPECT_EQ(all[2], Tag(" "));
    EXPECT_EQ(all[3], Tag(" "));
    EXPECT_EQ(all[4], "    5"); // four points and one position
    // the four supported corner points, in the order of the project information
    const double corner[4][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
    size_t at = 5;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(all[at], Tag("FEShellConstraintNode"));
        auto v = Numbers(all[at + 1]);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_EQ(v[0], i + 1);
        EXPECT_EQ(v[1], i);
        EXPECT_NEAR(v[2], corner[i][0], 1e-6);
        EXPECT_NEAR(v[3], corner[i][1], 1e-6);
        EXPECT_EQ(all[at + 2], "    0");
        EXPECT_EQ(Numbers(all[at + 3]).size(), 3u);
        EXPECT_EQ(all[at + 4], "    0");
        EXPECT_EQ(Numbers(all[at + 5]).size(), 6u);
        at += 6;
    }
    ASSERT_EQ(all[at], Tag("FEShellPosition"));
    EXPECT_EQ(all[at + 1], Tag("    1"));
    EXPECT_EQ(all[at + 2], Tag("Platte"));
    EXPECT_EQ(Numbers(all[at + 3]), (std::vector<double>{1, 0})); // plate element code 0
    auto f1 = Numbers(all[at + 4]), f2 = Numbers(all[at + 5]);
    EXPECT_EQ(f1.size(), 6u);
    EXPECT_EQ(f2.size(), 6u);
    auto ne = Numbers(all[at + 6]);
    ASSERT_EQ(ne.size(), 2u);
    int n = int(ne[0]), e = int(ne[1]);
    ASSERT_GT(n, 4);
    ASSERT_GT(e, 0);
    at += 7;
    std::vector<std::array<double, 2>> xy;
    for (int k = 0; k < n; ++k) {
        auto v = Numbers(all[at + size_t(k)]);
        ASSERT_EQ(v.size(), 16u) << all[at + size_t(k)];
        EXPECT_EQ(v[1], v[0] - 1);
        EXPECT_GE(v[2], -1e-5);
        EXPECT_LE(v[2], 6 + 1e-5);
        EXPECT_GE(v[3], -1e-5);
        EXPECT_LE(v[3], 4 + 1e-5);
        EXPECT_NEAR(v[4], 0, 1e-9);
        // plane of the plate = global x, y
        EXPECT_NEAR(v[5], v[2], 1e-4);
        EXPECT_NEAR(v[6], v[3], 1e-4);
        EXPECT_NEAR(v[7], 0.25, 1e-6); // thickness
        EXPECT_NEAR(v[10], -90, 1e-6); // second reinforcement direction by default
        xy.push_back({v[2], v[3]});
    }
    at += size_t(n);
    // elements: their areas add up to the plate's 24 m2, their free edges to its 20 m perimeter,
    // and exactly the four corner nodes carry the point-support code
    double area = 0, free_length = 0;
    std::map<int, int> support_corners;
    for (int j = 0; j < e; ++j) {
        auto v = Numbers(all[at + size_t(j)]);
        ASSERT_FALSE(v.empty());
        int c = v[0] == 1 ? 3 : 4;
        ASSERT_EQ(v.size(), size_t(1 + 3 * c)) << all[at + size_t(j)];
        std::vector<int> k(static_cast<size_t>(c));
        for (int i = 0; i < c; ++i) {
            k[size_t(i)] = int(v[size_t(1 + i)]);
            ASSERT_GE(k[size_t(i)], 0);
            ASSERT_LT(k[size_t(i)], n);
        }
        for (int i = 0; i < c; ++i) {
            const auto& a = xy[size_t(k[size_t(i)])];
            const auto& b = xy[size_t(k[size_t((i + 1) % c)])];
            area += 0.5 * (a[0] * b[1] - b[0] * a[1]);
            int edge = int(v[size_t(1 + c + i)]);
            EXPECT_TRUE(edge == 1 || edge == 7) << edge;
            if (edge == 7) free_length += std::hypot(b[0] - a[0], b[1] - a[1]);
            int code = int(v[size_t(1 + 2 * c + i)]);
            EXPECT_TRUE(code == 0 || code == 10);
            if (code == 10) support_corners[k[size_t(i)]]++;
        }
    }
    EXPECT_NEAR(area, 24.0, 1e-3);
    EXPECT_NEAR(free_length, 20.0, 1e-3);
    ASSERT_EQ(support_corners.size(), 4u);
    for (auto [k, count] : support_corners) {
        const auto& p = xy[size_t(k)];
        bool at_corner = false;
        for (const auto& q : corner)
            at_corner |= std::hypot(p[0] - q[0], p[1] - q[1]) < 1e-4;
        EXPECT_TRUE(at_corner) << p[0] << " " << p[1];
    }
    at += size_t(e);
    ASSERT_EQ(at + 1, all.size());
    EXPECT_EQ(Numbers(all[at]), (std::vector<double>{5, double(n), 0, 0, 4, 0}));
    // one check-point record of 940 bytes per area node: a plate area (word 0 = 3) of a plate
    // system (word 3 = 0), the thickness 0.25 m in cm (word 100), default reinforcement
    // directions 0 and 90 degrees (words 101 to 104); no beams, so no beam records
    std::string nwp1 = Read_File(t.File("PLATnwp1.xtr"));
    ASSERT_EQ(nwp1.size(), size_t(940) * size_t(n));
    auto word = [&](size_t rec, size_t w) {
        uint32_t v = 0;
        for (int b = 0; b < 4; ++b)
            v |= uint32_t(static_cast<unsigned char>(nwp1[940 * rec + 4 * w + size_t(b)]))
                 << (8 * b);
        return v;
    };
    auto real = [&](size_t rec, size_t w) {
        uint32_t v = word(rec, w);
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    };
    for (size_t r : {size_t(0), size_t(n - 1)}) {
        EXPECT_EQ(word(r, 0), 3u);
        EXPECT_EQ(word(r, 3), 0u);
        EXPECT_FLOAT_EQ(real(r, 100), 25.0f);
        EXPECT_FLOAT_EQ(real(r, 101), 0.0f);
        EXPECT_FLOAT_EQ(real(r, 102), 90.0f);
        EXPECT_FLOAT_EQ(real(r, 104), 90.0f);
    }
    EXPECT_TRUE(Exists(t.File("PLATnwp2.xtr")));
    EXPECT_EQ(Read_File(t.File("PLATnwp2.xtr")).size(), 0u);
}

// A project point 54 m beyond the plate names no node and no point of the calculation input: the
// project information does not belong to the input, and the run ends with a message naming the
// point instead of tying it to the nearest node.
TEST(ViewerRun, PointOffTheNetIsRefused) {
    Temp_Folder t;
    Copy_Example("plate", t.path);
    std::string qz = Read_File(t.File("PLATXXQZ.EIN"));
    const std::string from = "-1  6.000000 0.000000";
    size_t p = qz.find(from);
    ASSERT_NE(p, std::string::npos);
    qz.replace(p, from.size(), "-1  60.000000 0.000000");
    Write_File(t.File("PLATXXQZ.EIN"), qz);
    EXPECT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 3);
    std::string erf = Read_File(t.File("PLAT.ERF"));
    EXPECT_NE(erf.find("#NO 5003         2     60.00      0.00      0.00\n"), std::string::npos)
        << erf;
    EXPECT_NE(Read_File(t.File("PLAT.RTI")).find("STAT 3"), std::string::npos);
}

// A region with four values over the left half of the plate (x <= 3): the check-point record of
// every node of an element inside it carries the four values (words 115 to 118, the position's
// own design values being 0), the nodes of elements outside carry zeros.
TEST(ViewerRun, RegionValuesReachTheCheckPointRecords) {
    Temp_Folder t;
    Copy_Example("plate", t.path);
    std::string ein = Read_File(t.File("PLATXXUV.EIN"));
    size_t at = ein.find("\nELSIZE");
    ASSERT_NE(at, std::string::npos);
    ein.insert(at + 1, "ORTBEW\n"
                       "    0\n"
                       "    1       0.0       0.0       1.5       2.5       3.5       4.5\n"
                       "   99       3.0       0.0       1.5       2.5       3.5       4.5\n"
                       "   99       3.0       4.0       1.5       2.5       3.5       4.5\n"
                       "   99       0.0       4.0       1.5       2.5       3.5       4.5\n"
                       "   -1\n\n");
    Write_File(t.File("PLATXXUV.EIN"), ein);
    ASSERT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 0) << Read_File(t.File("PLAT.ERF"));
    std::string s1 = Read_File(t.File("PLATsys1.xtr"));
    std::string nwp1 = Read_File(t.File("PLATnwp1.xtr"));
    auto word = [](const std::string& b, size_t at) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= uint32_t(static_cast<unsigned char>(b[at + size_t(k)])) << (8 * k);
        float f;
        std::memcpy(&f, &v, 4);
        return std::pair<int32_t, float>{int32_t(v), f};
    };
    ASSERT_GE(s1.size(), 16u);
    size_t n = size_t(word(s1, 4).first);
    ASSERT_GT(n, 20u);
    ASSERT_EQ(nwp1.size(), 940 * n);
    size_t inside = 0, outside = 0;
    const float v[4] = {1.5f, 2.5f, 3.5f, 4.5f};
    for (size_t k = 0; k < n; ++k) {
        float x = word(s1, 16 + 12 * k + 4).second;
        // the elements are about 0.5 m in size: nodes farther than that from x = 3 lie only in
        // elements wholly inside or wholly outside
        if (x > 2.4f && x < 3.6f) continue;
        bool in = x <= 2.4f;
        (in ? inside : outside)++;
        for (size_t j = 0; j < 4; ++j)
            EXPECT_FLOAT_EQ(word(nwp1, 940 * k + 4 * (115 + j)).second, in ? v[j] : 0.0f)
                << "node " << k + 1 << " at x = " << x;
    }
    EXPECT_GT(inside, 5u);
    EXPECT_GT(outside, 5u);
    // a second run on the saved net writes the same records
    Write_File(t.File("PLATXXUV.EIN"), ein + "\nEINSTI\n");
    ASSERT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 0) << Read_File(t.File("PLAT.ERF"));
    EXPECT_TRUE(Read_File(t.File("PLATnwp1.xtr")) == nwp1);
}

// Verification points of the exchange file: a detail point at the plate's centre and one 3 m
// beyond its edge x = 6, and corner point 3 as a detail point. The tails of the check files name
// the nearest rows; the far one is warned with its distance.
TEST(ViewerRun, DetailPointsOfTheExchangeFile) {
    Temp_Folder t;
    Copy_Example("plate", t.path);
    std::string qz = Read_File(t.File("PLATXXQZ.EIN"));
    size_t at = qz.find("NACHWEISPUNKTE\n0\n0\n0\n0");
    ASSERT_NE(at, std::string::npos);
    qz.replace(at, std::string("NACHWEISPUNKTE\n0\n0\n0\n0").size(),
               "NACHWEISPUNKTE\n2\n 1 3.0 2.0\n 1 9.0 2.0\n0\n0\n1\n 3");
    Write_File(t.File("PLATXXQZ.EIN"), qz);
    ASSERT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 0) << Read_File(t.File("PLAT.ERF"));
    std::string s1 = Read_File(t.File("PLATsys1.xtr"));
    auto word = [&](const std::string& b, size_t i) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= uint32_t(static_cast<unsigned char>(b[4 * i + size_t(k)])) << (8 * k);
        return v;
    };
    auto real = [&](const std::string& b, size_t i) {
        uint32_t v = word(b, i);
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    };
    size_t n = word(s1, 1);
    ASSERT_EQ(s1.size(), 16 + 12 * n + 4 + 2 * 8);
    // the nearest node of each detail point among the rows, by distance
    auto nearest = [&](double x, double y, double* dist) {
        size_t best = 0;
        double d = 1e30;
        for (size_t k = 0; k < n; ++k) {
            double dx = real(s1, 4 + 3 * k + 1) - x, dy = real(s1, 4 + 3 * k + 2) - y;
            if (dx * dx + dy * dy < d) d = dx * dx + dy * dy, best = k;
        }
        *dist = std::sqrt(d);
        return int32_t(best);
    };
    const size_t tail = 4 + 3 * n;
    double d1 = 0, d2 = 0;
    EXPECT_EQ(word(s1, tail), 2u);
    EXPECT_EQ(int32_t(word(s1, tail + 1)), nearest(3.0, 2.0, &d1));
    EXPECT_EQ(word(s1, tail + 2), 1u);
    EXPECT_EQ(int32_t(word(s1, tail + 3)), nearest(9.0, 2.0, &d2));
    EXPECT_EQ(word(s1, tail + 4), 2u);
    EXPECT_LT(d1, 0.5);
    EXPECT_NEAR(d2, 3.0, 0.3); // a node on the edge x = 6 near y = 2
    std::string erf = Read_File(t.File("PLAT.ERF"));
    std::string warning = "#NO-2071         1       9.000       2.000" + [&] {
        char b[16];
        std::snprintf(b, sizeof b, "%12.3f", d2);
        return std::string(b);
    }();
    EXPECT_NE(erf.find(warning), std::string::npos) << erf;
    EXPECT_EQ(erf.find("       3.000       2.000"), std::string::npos) << erf;
    // corner point 3 is the third point of the list
    std::string s4 = Read_File(t.File("PLATsys4.xtr"));
    ASSERT_EQ(s4.size(), 16u + 4 * 40 + 4 + 8);
    EXPECT_EQ(word(s4, 44), 1u);
    EXPECT_EQ(word(s4, 45), 2u);
    EXPECT_EQ(word(s4, 46), 1u);
}
