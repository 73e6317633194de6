// Photo-view solids: faces, caps and their normals by hand, and the per-face geometry of
// imported sections.
#include "vemoextr/members/photosolid.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "vemoextr/members/secdraw.h"
#include "vemoextr/members/tests/qimport_fixture.h"

namespace fs = std::filesystem;

namespace {

using qimptest::Captured;
using qimptest::Q;
using qimptest::Section;

const Photo_Placement kAlongX = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double kStart[3] = {0, 0, 0}, kEnd[3] = {5, 0, 0};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

void Square(double a, double b, int orientation) {
    Next_Polygon_Ring();
    Add_Polygon_Point(a, a, 0);
    Add_Polygon_Point(b, a, 0);
    Add_Polygon_Point(b, b, 0);
    Add_Polygon_Point(a, b, 0);
    Close_Polygon_Ring(orientation);
}

TEST(PhotoSolid, SquareRingGivesFourSidesAndTwoCaps) {
    Begin_Polygon_Model(1, 2);
    Square(0, 10, 1);
    Finish_Polygon_Model();
    const std::vector<std::string> l =
        Lines(Captured([](FILE* f) { Write_Photo_Section_Solid(nullptr, f, 7, 2, kStart, kEnd, &kAlongX); }));
    // Four faces of six lines, two caps of 2 + 4 lines.
    ASSERT_EQ(l.size(), 4u * 6 + 2 * 6);
    EXPECT_EQ(l[0], "4 7 1");
    // Edge (0,0)-(10,0): in-plane normal (0, -1), i.e. -0.01 along the local z axis.
    EXPECT_EQ(l[1], "0.00000 0.00000 -0.01000");
    EXPECT_EQ(l[2], " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[3], " 0 0.00000 0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[4], " 0 5.00000 0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[5], " 0 5.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[24], "4 7 0");
    EXPECT_EQ(l[25], "-0.01000 0.00000 0.00000");
    // Cap vertex (0,0): 0.01 (-axis / sqrt 2 + (0, -1) / sqrt 2).
    EXPECT_EQ(l[26], " 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707");
    EXPECT_EQ(l[30], "4 7 0");
    EXPECT_EQ(l[31], "0.01000 0.00000 0.00000");
    EXPECT_EQ(l[32], " 1 5.00000 0.00000 0.00000 0.00707 0.00000 -0.00707");
    EXPECT_EQ(Polygon_Model_Group_Count(), 0); // freed
    // No model: nothing.
    EXPECT_EQ(Captured([](FILE* f) { Write_Photo_Section_Solid(nullptr, f, 7, 2, kStart, kEnd, &kAlongX); }), "");
}

TEST(PhotoSolid, CapOfARingWithAHole) {
    Begin_Polygon_Model(2, 2);
    Square(0, 10, 1);
    Square(2, 8, -1);
    Finish_Polygon_Model();
    const std::vector<std::string> l =
        Lines(Captured([](FILE* f) { Write_Photo_Section_Solid(nullptr, f, 3, 2, kStart, kEnd, &kAlongX); }));
    // 8 side faces, then the cap: 4 + 4 + 2 + 1 = 11 vertex lines.
    ASSERT_EQ(l.size(), 8u * 6 + 2 * 13);
    EXPECT_EQ(l[48], "11 3 0");
    const auto code = [&](size_t i) { return std::atoi(l[i].c_str()); };
    const std::vector<int> codes = {1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999};
    for (size_t k = 0; k < codes.size(); ++k) EXPECT_EQ(code(50 + k), codes[k]) << k;
    EXPECT_EQ(l[54], " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000"); // outer ring's first point
    EXPECT_EQ(l[60], " 999 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000"); // back to it
}

class ImportSolids : public ::testing::Test {
  protected:
    qimptest::Work_Folder work;
    void SetUp() override { work.Enter(); }
    void TearDown() override { work.Leave(); }
};

TEST_F(ImportSolids, FacesAndCornersOfAThinWalledLine) {
    QImport* q = Section("\nOBJECT\n1 0 1\n" + Q(std::string(24, 'x')) +
                         "\n\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n4 1 2 2\n\nVALUES\n.EY_ 0\n");
    ASSERT_EQ(Prepare_Qimport_FotoArea1(q), 1);
    EXPECT_EQ(QImport_Line_Face_Count(q, 0), 4);
    EXPECT_EQ(QImport_Line_Face_Count(q, 1), 0);
    double n[2], p[2], d[2];
    const double expected[5][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int face = 0; face <= 4; ++face) {
        ASSERT_EQ(QImport_Line_Face_Normal(q, 0, face, n), 1);
        EXPECT_EQ(n[0] + 0.0, expected[face][0]) << face;
        EXPECT_EQ(n[1] + 0.0, expected[face][1]) << face;
    }
    EXPECT_EQ(QImport_Line_Face_Normal(q, 0, 5, n), 0);
    int flag = 0;
    ASSERT_EQ(QImport_Line_Corner(q, 0, 1, &flag, p, d), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], -1);
    EXPECT_NEAR(d[0], 0.7071, 1e-4);
    EXPECT_NEAR(d[1], -0.7071, 1e-4);
    const double corners[4][4] = {{0, -1, -0.7071, -0.7071}, {10, -1, 0.7071, -0.7071}, {10, 1, 0.7071, 0.7071},
                                  {0, 1, -0.7071, 0.7071}};
    for (int c = 0; c < 4; ++c) {
        ASSERT_EQ(QImport_Line_Corner(q, 0, c, &flag, p, d), 1);
        EXPECT_EQ(p[0], corners[c][0]) << c;
        EXPECT_EQ(p[1], corners[c][1]) << c;
        EXPECT_NEAR(d[0], corners[c][2], 1e-4) << c;
        EXPECT_NEAR(d[1], corners[c][3], 1e-4) << c;
    }
    // Another section than the cached one: nothing.
    QImport* other = Section("\nOBJECT\n1 0 1\n" + Q(std::string(24, 'y')) + "\n\nNODES 1\n1 0 0\n");
    EXPECT_EQ(QImport_Line_Face_Normal(other, 0, 0, n), 0);
    EXPECT_EQ(Prepare_Qimport_FotoArea1(other), 0); // no LINES block
    EXPECT_EQ(QImport_Line_Face_Count(q, 0), 0);    // the cache was dropped
}

TEST_F(ImportSolids, PolygonsWithArcsAndTheirVertices) {
    // A half circle over the chord (0,0)-(10,0) of relative rise 0.5: theta = 90 degrees,
    // int(10 theta) = int(15.708) = 15 points inserted at steps of 180 / 16 degrees.
    QImport* q = Section("\nOBJECT\n2 0 1\n" + Q(std::string(24, 'p')) +
                         "\n\nPOLYS 1\n2\n1 0 0 0.5\n2 10 0 0\n4\n1 0 -4 0\n2 5 -4 0\n3 10 -4 0\n4 5 -8 0\n"
                         "\nVALUES\n.EY_ 0\n.EZ_ 0\n");
    ASSERT_EQ(Prepare_Qimport_FotoArea2(q), 2);
    ASSERT_EQ(QImport_Polygon_Size(q, 0), 17);
    for (int k = 1; k <= 15; ++k) {
        double w, p[2], b[2];
        ASSERT_EQ(QImport_Polygon_Vertex(q, 0, k, nullptr, p, b), 1);
        const double a = std::numbers::pi - k * std::numbers::pi / 16; // from (0,0) over the top
        EXPECT_NEAR(p[0], 5 + 5 * std::cos(a), 1e-9) << k;
        EXPECT_NEAR(p[1], 5 * std::sin(a), 1e-9) << k;
        (void)w;
    }
    // The straight point (5, -4) of the second polygon: flag 0, the unnormalised sum (0, 0).
    int w = 5;
    double p[2], b[2], n[2];
    ASSERT_EQ(QImport_Polygon_Vertex(q, 1, 1, &w, p, b), 1);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(b[0] + b[1], 0);
    // Its point 0 (and point 4, the same) at (0, -4) between (5, -8) and (5, -4).
    ASSERT_EQ(QImport_Polygon_Vertex(q, 1, 4, &w, p, b), 1);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], -4);
    EXPECT_NE(w, 0);
    // Edge 0 of the second polygon (0,-4)-(5,-4): (dz, -dy) / length = (0, -1).
    ASSERT_EQ(QImport_Polygon_Edge_Normal(q, 1, 0, n), 1);
    EXPECT_EQ(n[0] + 0.0, 0);
    EXPECT_EQ(n[1], -1);
    EXPECT_EQ(QImport_Polygon_Size(q, 2), 0);
    // POLYS 0: one polygon; POLYS 150: cut to 100 (a broken point line drops the cache).
    QImport* one = Section("\nOBJECT\n2 0 1\n" + Q(std::string(24, 'o')) + "\n\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n");
    EXPECT_EQ(Prepare_Qimport_FotoArea2(one), 1);
    std::string many = "\nOBJECT\n2 0 1\n" + Q(std::string(24, 'm')) + "\n\nPOLYS 150\n";
    for (int k = 0; k < 100; ++k) many += "1\n1 0 0 0\n";
    EXPECT_EQ(Prepare_Qimport_FotoArea2(Section(many)), 100);
    EXPECT_EQ(Prepare_Qimport_FotoArea2(Section("\nOBJECT\n2 0 1\n" + Q(std::string(24, 'b')) + "\n\nPOLYS 0\n2\n1 0 0\n")), 0);
}

TEST_F(ImportSolids, ThickWalledSectionFromItsPolygonGroups) {
    // An outer square 10 x 10 about the centroid (5, 5) with a hole of 4 points.
    QImport* q = Section("\nOBJECT\n2 0 1\n" + Q(std::string(24, 't')) +
                         "\n\nNEWPOLYS\n1 4\n1 0 0 0\n2 10 0 0\n3 10 10 0\n4 0 10 0\n0 4\n1 2 2 0\n2 8 2 0\n"
                         "3 8 8 0\n4 2 8 0\n-1 0\n\nVALUES\n.EY_ 5\n.EZ_ 5\n");
    const std::string text = Captured([&](FILE* f) { EXPECT_EQ(Write_QImport_Photo_Solid(f, q, 2, 2, kStart, kEnd, &kAlongX), 1); });
    const std::vector<std::string> l = Lines(text);
    ASSERT_EQ(l.size(), 8u * 6 + 2 * 13);
    EXPECT_EQ(l[48], "11 2 0");
    // The outer ring starts at (0,0) - (5,5): y -0.05, z -0.05 metres.
    EXPECT_EQ(l[2], " 0 0.00000 -0.05000 -0.05000 0.00000 0.00000 0.00000");
    EXPECT_EQ(Write_QImport_Photo_Solid(nullptr, nullptr, 0, 0, kStart, kEnd, &kAlongX), 0);
    // A thin-walled section without NEWLINES cannot be built: 0.
    QImport* thin = Section("\nOBJECT\n1 0 1\n" + Q(std::string(24, 'x')) + "\n\nNODES 1\n1 0 0\n");
    EXPECT_EQ(Write_QImport_Photo_Solid(stdout, thin, 0, 0, kStart, kEnd, &kAlongX), 0);
}

TEST_F(ImportSolids, ThinWalledSectionThroughItsOutline) {
    QImport* q = Section("\nOBJECT\n1 0 1\n" + Q(std::string(24, 'l')) +
                         "\n\nNODES 2\n1 0 0\n2 10 0\n\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n");
    const std::string text = Captured([&](FILE* f) { EXPECT_EQ(Write_QImport_Photo_Solid(f, q, 1, 2, kStart, kEnd, &kAlongX), 1); });
    // One plate 10 x 1: one ring of four corners, four faces and two caps of 4 points.
    EXPECT_EQ(Lines(text).size(), 4u * 6 + 2 * 6);
}

} // namespace
