// The mesh generator on a component whose deck and wall meet at a hinge line: the element data
// file holds the edge records of the elements along it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <set>
#include <sstream>
#include <array>

#include "clcfile.h"
#include "helpers.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

int32_t word(const unsigned char* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
double real(const unsigned char* p) {
    double v;
    std::memcpy(&v, p, 8);
    return v;
}

// Line 1 from point 1 (0, 0, 3) over its 19 interior nodes to point 2 (5, 0, 3): the common
// edge of the deck (position 1) and the wall (position 2), one side record of kind 1 for each.
TEST(UvalgnRun, HingeLineBetweenDeckAndWall) {
    Temp_Folder t;
    for (auto& e : fs::directory_iterator(Example("twopos")))
        fs::copy_file(e.path(), t.path + "/" + e.path().filename().string());
    std::string qz = Read_File(t.File("ZWEIXXQZ.EIN"));
    qz = Twopos_With_Hinge_Line(qz);
    ASSERT_FALSE(qz.empty());
    Write_File(t.File("ZWEIXXQZ.EIN"), qz);
    std::string console;
    ASSERT_EQ(Run_Program(t.path, "ZWEIXXUV.EIN", &console), 0) << console;
    ASSERT_FALSE(Exists(t.File("ZWEI.ERF"))) << Read_File(t.File("ZWEI.ERF"));

    Set_Work_Folder("ZWEI");
    ASSERT_EQ(Clc_Open(), 1);
    const ClcGroupEntry* g = Clc_Find_Group(1);
    ASSERT_NE(g, nullptr);
    // per node on the line: the elements that record it, and the side's additional node
    std::map<int32_t, std::set<int32_t>> seen;
    std::map<int32_t, int32_t> extra_at_point;
    int32_t records = 0;
    for (int32_t e = 1; e <= g->count; ++e) {
        ClcItem it{};
        ASSERT_EQ(Clc_Read(1, e, 3, &it), 1);
        const int32_t* w = static_cast<const int32_t*>(it.fixed);
        int32_t n = w[1];
        ASSERT_EQ(it.var_len, 64 * n) << e;
        const unsigned char* v = static_cast<const unsigned char*>(it.var);
        for (int32_t k = 0; k < n; ++k, ++records) {
            const unsigned char* r = v + 64 * k;
            uint32_t code = uint32_t(word(r));
            int32_t node = word(r + 4), marker = word(r + 8);
            EXPECT_EQ(code & 0xffu, 1u);
            EXPECT_TRUE(code & 0x1000000u);
            seen[node].insert(e);
            // the line runs along +X; the in-plane normal points into the position
            EXPECT_NEAR(real(r + 16), 1, 1e-6);
            EXPECT_NEAR(real(r + 24), 0, 1e-6);
            EXPECT_NEAR(real(r + 32), 0, 1e-6);
            double q[3] = {real(r + 40), real(r + 48), real(r + 56)};
            EXPECT_NEAR(std::fabs(q[1]) + std::fabs(q[2]), 1, 1e-6);
            if (code & 0xC000000u) {
                EXPECT_GT(marker, 0);
                extra_at_point[node] = marker;
            } else {
                EXPECT_EQ(marker, -1);
            }
        }
    }
    Clc_Close();
    Set_Work_Folder(nullptr);
    // both positions meet the line: every node on it lies in elements of the deck and of the
    // wall, the nodes at its 21 points (ends and interior nodes) carry the additional nodes of
    // those points
    EXPECT_GT(records, 0);
    EXPECT_EQ(extra_at_point.size(), 21u);
    EXPECT_EQ(seen.size(), 21u);
    for (auto& [node, elems] : seen)
        EXPECT_GE(elems.size(), 2u) << node;

    // the additional nodes (21 line points for each of the two sides) follow the mesh nodes in
    // the coordinates, at the line's points every 0.25 m
    std::string sys = Read_File(t.File("ZWEIXXUV.000"));
    size_t from = sys.find("KOORdinaten");
    ASSERT_NE(from, std::string::npos);
    std::istringstream in(sys.substr(sys.find('\n', from) + 1));
    std::vector<std::array<double, 4>> rows;
    for (std::string l; std::getline(in, l);) {
        std::istringstream ls(l);
        std::array<double, 4> r{};
        if (!(ls >> r[0]) || r[0] < 0) break;
        ls >> r[1] >> r[2] >> r[3];
        rows.push_back(r);
    }
    const size_t nx = 2 * 21;
    ASSERT_GE(rows.size(), nx);
    std::set<int32_t> markers;
    for (auto& [node, marker] : extra_at_point)
        markers.insert(marker);
    std::map<double, int> at_x;
    for (size_t k = rows.size() - nx; k < rows.size(); ++k) {
        const auto& r = rows[k];
        const double station = r[1] / 0.25;
        EXPECT_NEAR(station, std::round(station), 1e-6) << r[0];
        ++at_x[std::round(station)];
        EXPECT_NEAR(r[2], 0, 1e-6);
        EXPECT_NEAR(r[3], 3, 1e-6);
    }
    EXPECT_EQ(at_x.size(), 21u);
    for (auto& [station, count] : at_x)
        EXPECT_EQ(count, 2) << station;
    // the records name additional nodes that the node list holds
    for (int32_t mk : markers) {
        EXPECT_GE(mk, int32_t(rows[rows.size() - nx][0]));
        EXPECT_LE(mk, int32_t(rows.back()[0]));
    }

    // The calculation takes the line's two sides, each with its own twins, and completes.
    std::string exe = std::string(SUITE_BINARY_DIR) + "/uvaldy3d/uvaldy3d";
    std::string cmd = "cd '" + t.path + "' && VEMOMEM=300 '" + exe +
                      "' ZWEIXXUV.000 > calc.txt 2>&1";
    int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << Read_File(t.File("calc.txt"));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << Read_File(t.File("calc.txt"));
    EXPECT_FALSE(Exists(t.File("ZWEI.ERF"))) << Read_File(t.File("ZWEI.ERF"));
    std::string rti = Read_File(t.File("ZWEI.RTI"));
    EXPECT_NE(rti.find("\nSTAT 1\n"), std::string::npos) << rti;
    EXPECT_NE(rti.find("HIST Berechnung durchgef"), std::string::npos) << rti;
}

} // namespace
