// Section polygon model against hand-computed areas and point counts, and the section drawings
// of output lists record by record.
#include "vemoextr/members/secdraw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "itools/tests/oli_capture.h"
#include "vemoextr/members/profdraw.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/proftab.h"
#include "vemoextr/members/tests/qimport_fixture.h"

namespace {

void Ring(std::initializer_list<std::array<double, 3>> points, int orientation) {
    Next_Polygon_Ring();
    for (const auto& p : points) Add_Polygon_Point(p[0], p[1], p[2]);
    Close_Polygon_Ring(orientation);
}

void Square(double a, double b, int orientation) {
    Ring({{a, a, 0}, {b, a, 0}, {b, b, 0}, {a, b, 0}}, orientation);
}

using qimptest::Captured;
using qimptest::I_Outline;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PolygonModel, ClockwiseRectangleIsReversed) {
    Begin_Polygon_Model(1, 2);
    Ring({{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}}, 1); // clockwise: shoelace -6
    ASSERT_EQ(Finish_Polygon_Model(), 1);
    EXPECT_DOUBLE_EQ(Polygon_Model_Ring_Area(0, 0), 6);
    EXPECT_EQ(Polygon_Model_Ring_Size(0, 0), 4);
    double y, z, s;
    ASSERT_EQ(Polygon_Model_Point(0, 0, 0, &y, &z, &s), 1);
    EXPECT_EQ(y, 3); // the last point comes first
    EXPECT_EQ(z, 0);
    ASSERT_EQ(Polygon_Model_Point(0, 0, 1, &y, &z, &s), 1);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(z, 2);
    ASSERT_EQ(Polygon_Model_Point(0, 0, 4, &y, &z, &s), 1); // the closing copy
    EXPECT_EQ(y, 3);
    EXPECT_EQ(Polygon_Model_Point(0, 0, 5, &y, &z, &s), 0);
    EXPECT_EQ(Polygon_Model_Point(1, 0, 0, &y, &z, &s), 0);
    double e[4];
    ASSERT_EQ(Polygon_Model_Extent(&e[0], &e[1], &e[2], &e[3]), 1);
    EXPECT_EQ(e[1] - e[0] + e[3] - e[2], 5);
}

TEST(PolygonModel, ReversedArcsChangeSideAndSign) {
    Begin_Polygon_Model(1, 2);
    // Clockwise: (0,0) (0,4) (4,4) (4,0), arc of rise 1 on the edge (0,4)-(4,4).
    Ring({{0, 0, 0}, {0, 4, 1}, {4, 4, 0}, {4, 0, 0}}, 1);
    Finish_Polygon_Model();
    // Reversed: (4,0) (4,4) (0,4) (0,0); the arc now runs from (4,4) to (0,4) with rise -1.
    double y, z, s;
    Polygon_Model_Point(0, 0, 1, &y, &z, &s);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 4);
    EXPECT_EQ(s, -1);
    Polygon_Model_Point(0, 0, 0, &y, &z, &s);
    EXPECT_EQ(s, 0);
    // Square 16 with a segment of chord 4 and rise 1 added outside: R = (4 + 16) / 8 = 2.5,
    // half angle asin(2 / 2.5), segment area R^2 (phi - sin phi) / 2.
    const double R = 2.5, phi = 2 * std::asin(2 / R);
    EXPECT_NEAR(Polygon_Model_Ring_Area(0, 0), 16 + R * R * (phi - std::sin(phi)) / 2, 1e-9);
}

TEST(PolygonModel, HalfCircleEdgeInArcModeZero) {
    Begin_Polygon_Model(1, 0);
    // Counter-clockwise: along the chord from (10,0) to (0,0), back to (10,0) over the arc of
    // rise -5, which bulges to the right of its direction, below the chord.
    Ring({{10, 0, 0}, {0, 0, -5}}, 1);
    ASSERT_EQ(Finish_Polygon_Model(), 1);
    // phi = 180 degrees: 180 / 15 + 1 = 13 points inserted.
    ASSERT_EQ(Polygon_Model_Ring_Size(0, 0), 2 + 13);
    for (int k = 0; k < 15; ++k) {
        double y, z, s;
        Polygon_Model_Point(0, 0, k, &y, &z, &s);
        EXPECT_EQ(s, 0);
        if (k >= 2) {
            EXPECT_LT(z, 0) << k; // the arc below the chord
            // On the circle lengthened by 1 + (step / sin step - 1) / 2, step = pi / 14.
            const double step = std::numbers::pi / 14;
            EXPECT_NEAR(std::hypot(y - 5, z), 5 * (1 + (step / std::sin(step) - 1) / 2), 1e-9);
        }
    }
    EXPECT_NEAR(Polygon_Model_Ring_Area(0, 0), std::numbers::pi * 25 / 2, 1e-9);
    // Arc mode 1: 180 / 6 + 1 = 31 points.
    Begin_Polygon_Model(1, 1);
    Ring({{10, 0, 0}, {0, 0, -5}}, 1);
    Finish_Polygon_Model();
    EXPECT_EQ(Polygon_Model_Ring_Size(0, 0), 2 + 31);
}

TEST(PolygonModel, Circle) {
    Polygon_Model_Circle(10, 1);
    EXPECT_EQ(Polygon_Model_Group_Count(), 1);
    EXPECT_EQ(Polygon_Model_Ring_Size(0, 0), 60);
    EXPECT_NEAR(Polygon_Model_Area(), 78.5398, 1e-9);
    double e[4];
    ASSERT_EQ(Polygon_Model_Extent(&e[0], &e[1], &e[2], &e[3]), 1);
    EXPECT_EQ(e[0], -5);
    EXPECT_EQ(e[1], 5);
    EXPECT_EQ(e[2], -5);
    EXPECT_EQ(e[3], 5);
    Polygon_Model_Circle(10, 2);
    EXPECT_EQ(Polygon_Model_Ring_Size(0, 0), 2);
    double y, z, s;
    Polygon_Model_Point(0, 0, 1, &y, &z, &s);
    EXPECT_EQ(s, -5);
    Polygon_Model_Circle(10, 0);
    EXPECT_EQ(Polygon_Model_Ring_Size(0, 0), 24);
    Free_Polygon_Model();
    EXPECT_EQ(Polygon_Model_Extent(&e[0], &e[1], &e[2], &e[3]), 0);
    EXPECT_EQ(Polygon_Model_Group_Count(), 0);
}

TEST(PolygonModel, TwoOuterContoursAndAHole) {
    Begin_Polygon_Model(3, 2);
    Square(0, 10, 1);
    Square(20, 24, 1);
    Square(2, 8, -1);
    ASSERT_EQ(Finish_Polygon_Model(), 2);
    EXPECT_EQ(Polygon_Model_Hole_Count(0), 1);
    EXPECT_EQ(Polygon_Model_Hole_Count(1), 0);
    EXPECT_DOUBLE_EQ(Polygon_Model_Group_Area(0), 100 - 36);
    EXPECT_DOUBLE_EQ(Polygon_Model_Group_Area(1), 16);
    EXPECT_DOUBLE_EQ(Polygon_Model_Area(), 80);
    EXPECT_DOUBLE_EQ(Polygon_Model_Ring_Area(0, 1), -36);
}

TEST(PolygonModel, AHoleBelongsToTheSmallestRingAroundIt) {
    // A box in the hole of a box: the inner hole only in the inner box.
    Begin_Polygon_Model(4, 2);
    Square(0, 10, 1);
    Square(1, 9, -1);
    Square(2, 8, 1);
    Square(3, 7, -1);
    ASSERT_EQ(Finish_Polygon_Model(), 2);
    EXPECT_EQ(Polygon_Model_Hole_Count(0), 1);
    EXPECT_EQ(Polygon_Model_Hole_Count(1), 1);
    EXPECT_DOUBLE_EQ(Polygon_Model_Group_Area(0), 100 - 64);
    EXPECT_DOUBLE_EQ(Polygon_Model_Group_Area(1), 36 - 16);
    EXPECT_DOUBLE_EQ(Polygon_Model_Area(), 56);
}

TEST(PolygonModel, InputOutsideAnOpenRingIsIgnored) {
    Begin_Polygon_Model(1, 2);
    Add_Polygon_Point(1, 1, 0); // no ring open
    Square(0, 1, 1);
    Add_Polygon_Point(5, 5, 0); // closed
    Next_Polygon_Ring();        // ring 2 of 1
    Add_Polygon_Point(5, 5, 0);
    Close_Polygon_Ring(1);
    ASSERT_EQ(Finish_Polygon_Model(), 1);
    EXPECT_EQ(Polygon_Model_Ring_Size(0, 0), 4);
}

TEST(PolygonModel, FromAnOutline) {
    Profile_Outline* o = I_Outline();
    ASSERT_EQ(Polygon_Model_From_Outline(o, 2), 1);
    // Two flanges 10 x 1 and the web between them 19 x 1.
    EXPECT_NEAR(Polygon_Model_Area(), 39, 1e-9);
    double e[4];
    Polygon_Model_Extent(&e[0], &e[1], &e[2], &e[3]);
    EXPECT_EQ(e[0], -5);
    EXPECT_EQ(e[3], 20.5);
    EXPECT_EQ(Polygon_Model_Hole_Count(0), 0);
    // The twelve corners of the I and the joints of the flange halves on the two outer faces.
    EXPECT_EQ(Polygon_Model_Ring_Size(0, 0), 14);
    Free_Profile_Outline(o);
}

TEST(SectionDrawing, PolygonModelRecordByRecord) {
    Begin_Polygon_Model(2, 2);
    Square(0, 4, 1);
    Square(1, 2, -1);
    Finish_Polygon_Model();
    // Box (1, 2)-(9, 10), extent 4 x 4: f = 2; x = 1 + 2 (4 - y), y = 2 + 2 (4 - z). The hole,
    // entered counter-clockwise, runs clockwise from (1, 2).
    const std::string text = Captured([](FILE* f) { Write_Polygon_Model_Drawing(f, 1, 2, 9, 10); });
    const std::string expected =
        " 4 2\n 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n"
        " 9.000000 10.000000\n 1.000000 10.000000\n 1.000000 2.000000\n 9.000000 2.000000\n"
        " 61\n 50 0 0 0\n 60\n"
        "1 9.000000 10.000000 1.000000 10.000000\n1 1.000000 10.000000 1.000000 2.000000\n"
        "1 1.000000 2.000000 9.000000 2.000000\n1 9.000000 2.000000 9.000000 10.000000\n"
        " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"
        " 7.000000 6.000000\n 5.000000 6.000000\n 5.000000 8.000000\n 7.000000 8.000000\n"
        " 61\n 50 0 0 0\n 60\n"
        "1 7.000000 6.000000 5.000000 6.000000\n1 5.000000 6.000000 5.000000 8.000000\n"
        "1 5.000000 8.000000 7.000000 8.000000\n1 7.000000 8.000000 7.000000 6.000000\n";
    EXPECT_EQ(text, expected);
    Free_Polygon_Model();
    EXPECT_EQ(Captured([](FILE* f) { Write_Polygon_Model_Drawing(f, 1, 2, 9, 10); }), "");
}

TEST(SectionDrawing, OutlineWithoutTheSeams) {
    static Profile_Outline* o = I_Outline();
    const std::string text = Captured([](FILE* f) { EXPECT_EQ(Write_Outline_Drawing(f, o, 0, 0, 10, 21), 5); });
    EXPECT_EQ(text.substr(0, 13), "  4 2\n 20 0\n ");
    EXPECT_EQ(Count(text, " 50 79 133 162\n"), 5);
    EXPECT_EQ(Count(text, " 18 6\n"), 5);
    // Four edges of each flange half (the end face at the web node is a seam), two of the web.
    EXPECT_EQ(Count(text, "\n1 "), 4 * 4 + 2);
    // Box 10 x 21 for the extent 10 x 21: f = 1; the first point (5, 0) at (0, 20.5).
    EXPECT_NE(text.find(" 18 6\n 0.000000 20.500000\n"), std::string::npos) << text;
    Free_Profile_Outline(o);
}

} // namespace

namespace {

// The profile manager's table in a DATA folder of its own, the manager installed and chosen.
class ManagerProfiles : public ::testing::Test {
  protected:
    std::string data, exec;
    void SetUp() override {
        char d[] = "/tmp/secdrawdataXXXXXX", e[] = "/tmp/secdrawexecXXXXXX";
        data = mkdtemp(d);
        exec = mkdtemp(e);
        ASSERT_TRUE(Write_Profile_Tables(data.c_str()));
        std::ofstream(exec + "/KESTRA.exe");
        setenv("DATA", data.c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        Enable_Profile_Manager();
    }
    void TearDown() override {
        unsetenv("DATA");
        unsetenv("EXEC");
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(exec);
    }
};

TEST_F(ManagerProfiles, NamedProfilesAndRoundBarsAsDrawings) {
    ASSERT_EQ(Profile_Manager_Available(), 1);
    const std::string ipe = Captured([](FILE* f) { Write_Profile_Drawing(f, "IPE200", 0, 0, 5, 10); });
    // The I template: five plates, each a filled polygon.
    EXPECT_EQ(Count(ipe, " 50 79 133 162\n"), 5);
    Expect_Renders("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 5 0 10\n" + ipe + "-1\n", "IPE 200");
    // A round bar of 20 mm: a 60-gon in the 2 x 2 cm box, the first corner at (y, z) = (1, 0),
    // drawn at x = 0 + f (1 - 1) = 0, y = 0 + f (1 - 0) = 2 with f = 2.
    const std::string bar = Captured([](FILE* f) { Write_Profile_Drawing(f, "RD20", 0, 0, 4, 4); });
    const std::string head = " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n 0.000000 2.000000\n";
    EXPECT_EQ(bar.substr(0, head.size()), head);
    EXPECT_EQ(Count(bar, "\n1 "), 60);
    EXPECT_EQ(Captured([](FILE* f) { Write_Profile_Drawing(f, "NO SUCH", 0, 0, 4, 4); }), "");
}

} // namespace
