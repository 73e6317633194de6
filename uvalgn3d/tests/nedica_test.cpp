// Outline export: polygons of the boundary segments (shared edges dropped, outer outlines before
// the holes, small polygons kept) and the ".cfe" file of an example run asking for it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "helpers.h"
#include "nedica.h"

namespace fs = std::filesystem;

namespace {

// The four edges of the rectangle, counter-clockwise (clockwise with cw).
void rect(std::vector<double>& s, double x0, double y0, double x1, double y1, bool cw = false) {
    double x[4] = {x0, x1, x1, x0}, y[4] = {y0, y0, y1, y1};
    for (int k = 0; k < 4; ++k) {
        int a = cw ? (4 - k) % 4 : k, b = cw ? (3 - k) % 4 : (k + 1) % 4;
        s.insert(s.end(), {x[a], y[a], x[b], y[b]});
    }
}

TEST(OutlineExport, TwoPositionsSharingAnEdgeGiveOnePolygon) {
    std::vector<double> s;
    rect(s, 0, 0, 4, 3);
    rect(s, 4, 0, 6, 3);
    auto p = Cfe_Polygons(s, 0.002);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].area, 18.0, 1e-9);
    // the corners where the shared edge met the outline are straight and left out
    EXPECT_EQ(p[0].x.size(), 4u);
}

TEST(OutlineExport, OpeningAfterTheOuterOutline) {
    std::vector<double> s;
    rect(s, 2, 2, 3, 3, true); // the hole first in the input
    rect(s, 0, 0, 6, 5);
    auto p = Cfe_Polygons(s, 0.002);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].area, 30.0, 1e-9);
    EXPECT_NEAR(p[1].area, -1.0, 1e-9);
}

TEST(OutlineExport, SinglePolygonNotReordered) {
    std::vector<double> s;
    rect(s, 0, 0, 1, 1, true); // clockwise: negative, and alone
    auto p = Cfe_Polygons(s, 0.002);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].area, -1.0, 1e-9);
}

TEST(OutlineExport, PolygonsBelowOneSquareMetreStay) {
    // a small slab of 0.8 x 0.5 m with an opening of 0.2 x 0.2 m, and a larger slab beside it
    std::vector<double> s;
    rect(s, 0, 0, 0.8, 0.5);
    rect(s, 0.3, 0.1, 0.5, 0.3, true);
    rect(s, 2, 0, 5, 2);
    auto p = Cfe_Polygons(s, 0.002);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].area, 0.4, 1e-9);
    EXPECT_NEAR(p[1].area, 6.0, 1e-9);
    EXPECT_NEAR(p[2].area, -0.04, 1e-9);
}

TEST(OutlineExport, FileOfTheSquare) {
    Temp_Folder t;
    for (auto& e : fs::directory_iterator(Example("square")))
        fs::copy_file(e.path(), t.path + "/" + e.path().filename().string());
    std::ofstream(t.File("QUADXXUV.EIN"), std::ios::app) << "DI--\numriss\n";
    std::string console;
    ASSERT_EQ(Run_Program(t.path, "QUADXXUV.EIN", &console), 0) << console;
    ASSERT_TRUE(Exists(t.File("umriss.cfe")));
    std::string f = Read_File(t.File("umriss.cfe"));
    EXPECT_NE(f.find("\nGL POLY  4\n"), std::string::npos) << f;
    for (const char* corner : {"   0.000   0.000   0.000", "   4.000   0.000   0.000",
                               "   4.000   4.000   0.000", "   0.000   4.000   0.000"})
        EXPECT_NE(f.find(corner), std::string::npos) << corner;
    // the plot page of the outlines besides the system and the load plot
    EXPECT_TRUE(Exists(t.File("QUADBAAC.SPF")));
}

} // namespace
