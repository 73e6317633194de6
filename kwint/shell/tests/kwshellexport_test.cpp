// The planes and supports of the rotated shell against the closed forms of a cylinder (segment
// i of radius r at d = r cos(π/n) with the normal at the segment's middle angle) and a cone
// through the origin (d = 0, the first marked component positive), the 1e-6 match of planes,
// and the support records of rings and axis points.
#include "kwint/shell/kwshellexport.h"

#include <gtest/gtest.h>

#include "kwint/shell/kwshellmat.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class ShellExport : public ::testing::Test {
  protected:
    void SetUp() override { Free_Export_Lists(); }
    void TearDown() override { Free_Export_Lists(); }
    static std::string Text(void (*writer)(FILE*)) {
        FILE* f = std::tmpfile();
        writer(f);
        std::string text(size_t(std::ftell(f)), '\0');
        std::rewind(f);
        text.resize(std::fread(text.data(), 1, text.size(), f));
        std::fclose(f);
        return text;
    }
    static constexpr double none[3] = {0, 0, 0};
    static std::string Written(const std::function<int(FILE*)>& writer, int* result = nullptr) {
        FILE* f = std::tmpfile();
        const int r = writer(f);
        if (result) *result = r;
        std::string text(size_t(std::ftell(f)), '\0');
        std::rewind(f);
        text.resize(std::fread(text.data(), 1, text.size(), f));
        std::fclose(f);
        return text;
    }
};

TEST_F(ShellExport, KindsOfGeneratrixLines) {
    const struct {
        double rs, zs, re, ze;
        int haunched, kind;
    } cases[] = {
        {5, 0, 5, 6, 0, Export_General},        {0.019, 2, 5, 2, 0, Export_Ring_From_Start},
        {5, 2, 0, 2.0009, 0, Export_Ring_From_End}, {0, 0, 5, 0.001, 0, Export_Cone_From_Start},
        {5, 3, 0.01, 0, 0, Export_Cone_From_End},   {0, 2, 5, 2, 1, Export_Cone_From_Start},
        {5, 2, 0, 2, 1, Export_Cone_From_End},      {0.02, 2, 5, 2, 0, Export_General},
        // Both ends on the axis: the end decides.
        {0, 0, 0, 3, 0, Export_Cone_From_End},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Export_Line_Kind(c.rs, c.zs, c.re, c.ze, c.haunched), c.kind)
            << c.rs << " " << c.zs << " " << c.re << " " << c.ze;
}

TEST_F(ShellExport, MaterialRecordsOfTheKinds) {
    Shell_Material m;
    m.kind = 1, m.concrete_class = 5, m.E = 30000, m.density = 2500, m.nu = 0.2, m.alpha_t = 1;
    m.haunched = 1, m.tA = 20, m.tE = 30;
    m.bedding = 1, m.bedding_varies = 1, m.cbn_a = 10, m.cbn_e = 20, m.cbl_a = 1, m.cbl_e = 3;
    // A general line P 4 with 3 segments between the rings 100 and 200: the thickness at S + i +
    // 1, S + i + 2 (S + 1 after the last) and E + i + 1; bedding means 15 and 2 in kN.
    const std::string values = " 30000.000000 2500.000000 0.200000 1.000000 15000.000000";
    const std::string tail = "    0 1 0.0 0.0 0.0 1 0.0 2000.000000\n    0 1.0\n";
    int ok = 0;
    std::string text = Written(
        [&](FILE* f) { return Write_Export_Area_Material(f, Export_General, &m, 4, 100, 200, 3); },
        &ok);
    EXPECT_EQ(ok, 1);
    const std::string thick = " 0.0 20.000000 20.000000 30.000000\n";
    EXPECT_EQ(text, " -5 401 5 1 2 101 102 201" + values + thick + tail +
                        " -5 402 5 1 2 102 103 202" + values + thick + tail +
                        " -5 403 5 1 2 103 101 203" + values + thick + tail);
    // A cone from the axis: S + 1 and the two end points, thicknesses tA, tE, tE.
    text = Written([&](FILE* f) {
        return Write_Export_Area_Material(f, Export_Cone_From_Start, &m, 4, 100, 200, 2);
    });
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              " -5 401 5 1 2 101 201 202" + values + " 0.0 20.000000 30.000000 30.000000\n");
    EXPECT_NE(text.find(" -5 402 5 1 2 101 202 201"), std::string::npos);
    // A cone to the axis: S + i + 1, S + i + 2 and E + 1.
    text = Written([&](FILE* f) {
        return Write_Export_Area_Material(f, Export_Cone_From_End, &m, 4, 100, 200, 2);
    });
    EXPECT_NE(text.find(" -5 402 5 1 2 102 101 201"), std::string::npos);
    // Steel of grade 3 with gamma M 1.1, constant thickness, no bedding, as one flat ring record.
    m.kind = 0, m.steel_grade = 3, m.gamma_m = 1.1, m.haunched = 0, m.bedding = 0;
    text = Written([&](FILE* f) {
        return Write_Export_Area_Material(f, Export_Ring_From_Start, &m, 7, 100, 200, 12);
    });
    EXPECT_EQ(text, " -5 701 3 0 1 0 0 0" + std::string(" 30000.000000 2500.000000 0.200000 "
                                                       "1.000000 0.000000") +
                        " 20.000000 0.0 0.0 0.0\n    0 1 0.0 0.0 0.0 1 0.0 0.000000\n"
                        "    1 1.100000\n");
    // Another material: type 2 with the number 0.
    m.kind = 2, m.bedding = 1, m.bedding_varies = 0;
    text = Written(
        [&](FILE* f) { return Write_Export_Area_Material(f, Export_General, &m, 7, 100, 200, 1); });
    EXPECT_EQ(text.rfind(" -5 701 0 1 1 0 0 0 ", 0), 0u) << text;
    EXPECT_NE(text.find(" 10000.000000 20.000000 0.0 0.0 0.0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 0.0 1000.000000\n    2 1.0\n"), std::string::npos) << text;
}

TEST_F(ShellExport, SelectionListOfALine) {
    EXPECT_EQ(Written([](FILE* f) { return Write_Export_Selection_List(f, Export_General, 3, 4); }),
              "1 \xAESchalenposition 3\xAF 0 0 4 0 0 0 0 0 0 0 0\n 301 302 303 304\n");
    EXPECT_EQ(
        Written([](FILE* f) { return Write_Export_Selection_List(f, Export_Ring_From_End, 12, 4); }),
        "1 \xAESchalenposition 12\xAF 0 0 1 0 0 0 0 0 0 0 0\n 1201\n");
}

TEST_F(ShellExport, CylinderPlanesByTheClosedForm) {
    // Two collinear lines of a wall r 5 m share their 12 planes.
    Collect_Export_Segment_Planes(1, 5, 0, 5, 3, none, none, 100, 200, 12);
    Collect_Export_Segment_Planes(2, 5, 3, 5, 6, none, none, 200, 300, 12);
    ASSERT_EQ(Count_Export_Planes(), 12);
    for (int i = 0; i < 12; ++i) {
        const Export_Plane* p = Get_Export_Plane(i);
        const double mid = (2 * i + 1) * M_PI / 12;
        EXPECT_NEAR(p->d, 5 * std::cos(M_PI / 12), 1e-12) << i;
        EXPECT_NEAR(p->nx, std::cos(mid), 1e-12) << i;
        EXPECT_NEAR(p->ny, std::sin(mid), 1e-12) << i;
        EXPECT_NEAR(p->nz, 0, 1e-12) << i;
        EXPECT_EQ(p->name, "Pos. 1, Segm. " + std::to_string(i + 1) +
                               std::string(i < 9 ? 6 : 5, ' '));
    }
    // A kink at the middle ring: the upper line's segments lie in planes of their own.
    Free_Export_Lists();
    Collect_Export_Segment_Planes(1, 5, 0, 5, 3, none, none, 100, 200, 12);
    Collect_Export_Segment_Planes(2, 5, 3, 4, 6, none, none, 200, 300, 12);
    EXPECT_EQ(Count_Export_Planes(), 24);
}

TEST_F(ShellExport, PlanesMatchWithinAMillionth) {
    // d = r cos 15°: radii 4.8e-7 apart in d are one plane, 1.9e-6 apart two; the match is found
    // across the cells of the lookup.
    struct Case {
        double r2;
        int planes;
    };
    const Case cases[] = {{5 + 5e-7, 12}, {5 - 5e-7, 12}, {5 + 2e-6, 24}, {5 - 2e-6, 24}};
    for (const Case& c : cases) {
        Free_Export_Lists();
        Collect_Export_Segment_Planes(1, 5, 0, 5, 3, none, none, 100, 200, 12);
        Collect_Export_Segment_Planes(2, c.r2, 3, c.r2, 6, none, none, 200, 300, 12);
        EXPECT_EQ(Count_Export_Planes(), c.planes) << c.r2;
        // The segments of the first line keep their planes 0 .. 11.
        EXPECT_NEAR(Get_Export_Plane(0)->d, 5 * std::cos(M_PI / 12), 1e-12);
    }
}

TEST_F(ShellExport, ConeThroughTheOriginTurnsByItsFirstComponent) {
    // From the axis point at the origin to (5, 5): every segment plane holds the origin.
    Collect_Export_Segment_Planes(1, 0, 0, 5, 5, none, none, 100, 200, 12);
    ASSERT_EQ(Count_Export_Planes(), 12);
    for (int i = 0; i < 12; ++i) {
        const Export_Plane* p = Get_Export_Plane(i);
        EXPECT_LT(std::fabs(p->d), 1e-6) << i;
        const double n[3] = {p->nx, p->ny, p->nz};
        int k = 0;
        while (k < 3 && std::fabs(n[k]) < 1e-4) ++k;
        ASSERT_LT(k, 3);
        EXPECT_GT(n[k], 0) << i;
        // The normal of a 45° cone makes 45° with the axis: |nz| = cos 45° · (cos 15° / √(...)).
        const double mid = (2 * i + 1) * M_PI / 12;
        const double radial = p->nx * std::cos(mid) + p->ny * std::sin(mid);
        const double c = std::cos(M_PI / 12);
        EXPECT_NEAR(std::fabs(p->nz) / std::fabs(radial), c, 1e-12) << i;
    }
}

TEST_F(ShellExport, SupportsOfRingsAndAxisPoints) {
    const double clamped[3] = {-1, -1, -1}, held[3] = {-1, -1, 0};
    // A cone from a held axis point (0, -3) to (5, 0), the wall below clamped at its foot and
    // held at the eaves ring, which the cone notes first.
    Collect_Export_Segment_Planes(1, 0, -3, 5, 0, held, held, 100, 200, 12);
    Collect_Export_Segment_Planes(2, 5, 0, 5, 6, clamped, clamped, 200, 300, 12);
    ASSERT_EQ(Count_Export_Supports(), 1 + 12 + 12);
    const Export_Support* axis = Get_Export_Support(0);
    EXPECT_EQ(axis->number, 101);
    EXPECT_EQ(axis->type, 2);
    const Export_Support* eaves = Get_Export_Support(1);
    EXPECT_EQ(eaves->number, 201);
    EXPECT_EQ(eaves->type, 1);
    EXPECT_NEAR(eaves->alpha, std::atan2(3.0, 5.0) * 180 / M_PI, 1e-12);
    EXPECT_EQ(eaves->v[2], 0.0);
    EXPECT_EQ(Get_Export_Support(12)->number, 212);
    const Export_Support* foot = Get_Export_Support(13);
    EXPECT_EQ(foot->number, 301);
    EXPECT_DOUBLE_EQ(foot->alpha, 90.0);
    EXPECT_EQ(foot->v[2], -1.0);
    // The wall's segment 1 lies in a plane after the cone's twelve.
    EXPECT_EQ(foot->plane, 12);
    const std::string text = Text(Write_Export_Supports);
    char eaves_line[160];
    std::snprintf(eaves_line, sizeof eaves_line,
                  "LINE_LAG 24\n -2  201 0 0 1 0 %f 0.0 -1.000000 -1.000000 0.000000 0.0 0.0\n",
                  std::atan2(3.0, 5.0) * 180 / M_PI);
    EXPECT_EQ(text.rfind(eaves_line, 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find(" -2  301 0 0 1 12 90.000000 0.0 -1.000000 -1.000000 -1.000000 0.0 0.0\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n\nPOINT_LAG 1\n -2 101 0 0 0 -1.000000 -1.000000 -1.000000 0.000000 "
                        "0.0 0.0  0.0 0.0 0.0\n\n"),
              std::string::npos)
        << text;
    // Free rings: no records and no blocks.
    Free_Export_Lists();
    Collect_Export_Segment_Planes(1, 5, 0, 5, 6, none, none, 100, 200, 12);
    EXPECT_EQ(Count_Export_Supports(), 0);
    EXPECT_EQ(Text(Write_Export_Supports), "");
}

TEST_F(ShellExport, PlanesBlock) {
    Collect_Export_Segment_Planes(7, 5, 0, 5, 3, none, none, 100, 200, 4);
    const std::string text = Text(Write_Export_Planes);
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "PLANES 4");
    // Segment 1 of 4 of r 5: d = 5 cos 45°, the normal at 45°.
    std::getline(in, line);
    int one = 0;
    double d = 0, nx = 0, ny = 0, nz = 9;
    ASSERT_EQ(std::sscanf(line.c_str(), " %d %lf %lf %lf %lf", &one, &d, &nx, &ny, &nz), 5);
    EXPECT_EQ(one, 1);
    EXPECT_NEAR(d, 5 * std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(nx, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(ny, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(nz, 0, 1e-12);
    EXPECT_NE(line.find(" \xAEPos. 7, Segm. 1      \xAF"), std::string::npos) << line;
    EXPECT_EQ(line.rfind("  1 ", 0), 0u);
    const std::string fixed = "     0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
                              "     0.000000 0.000000 0.000000 0.000000 0.005000\n"
                              "     11 268435638 0 0.250000 0.250000\n"
                              "     0 0 1 0 0.000000 0.000000\n";
    EXPECT_EQ(text.substr(line.size() + 9 + 1, fixed.size()), fixed);
    EXPECT_EQ(text.substr(text.size() - fixed.size() - 1), fixed + "\n");
    // The list is emptied by the writer.
    EXPECT_EQ(Count_Export_Planes(), 0);
}

// The rotated generatrix by the counts of the numbering and the records by hand.
TEST_F(ShellExport, RotatedGeneratrixObjects) {
    struct Point2 {
        double r, z;
    };
    struct Case {
        std::vector<Point2> points;  // running numbers 1 ..
        std::vector<std::pair<int, int>> lines;  // start and end point
        int points_out, rings, meridians, positions;
    };
    const Case cases[] = {
        {{{5, 0}, {5, 3}, {5, 6}}, {{1, 2}, {2, 3}}, 36, 36, 24, 24},
        {{{0, -3}, {5, 0}}, {{1, 2}}, 13, 12, 12, 12},          // cone from the axis
        {{{5, 0}, {0.01, -3}}, {{1, 2}}, 13, 12, 12, 12},       // cone to the axis
        {{{0, 2}, {5, 2}}, {{1, 2}}, 13, 12, 0, 1},             // flat ring from the axis
    };
    for (const Case& c : cases) {
        FILE* f = std::tmpfile();
        int points = 0, rings = 0, meridians = 0, positions = 0;
        for (size_t k = 0; k < c.points.size(); ++k) {
            points += Write_Export_Ring_Points(f, int(k + 1), c.points[k].r, c.points[k].z, 12);
            rings += Write_Export_Ring_Lines(f, int(k + 1), c.points[k].r, 12);
        }
        const int N = int(c.points.size());
        for (size_t j = 0; j < c.lines.size(); ++j) {
            const Point2 s = c.points[size_t(c.lines[j].first - 1)];
            const Point2 e = c.points[size_t(c.lines[j].second - 1)];
            const int kind = Export_Line_Kind(s.r, s.z, e.r, e.z, 0);
            const int m = 100 * (N + 1 + int(j));
            meridians += Write_Export_Meridian_Lines(f, kind, m, 100 * c.lines[j].first,
                                                     100 * c.lines[j].second, 12);
            positions += Write_Export_Position_Areas(f, kind, int(j + 1), m,
                                                     100 * c.lines[j].first,
                                                     100 * c.lines[j].second, 12);
        }
        std::fclose(f);
        EXPECT_EQ(points, c.points_out) << c.points.size();
        EXPECT_EQ(rings, c.rings);
        EXPECT_EQ(meridians, c.meridians);
        EXPECT_EQ(positions, c.positions);
    }
}

TEST_F(ShellExport, PointLineAndPositionRecords) {
    const std::string blank = " \xAE                    \xAF\n";
    // Point 2 at r 5, z 3 in 4 segments; an axis point; the ring lines back to the first.
    EXPECT_EQ(Written([](FILE* f) { return Write_Export_Ring_Points(f, 2, 5, 3, 4); }),
              "201 201 0 5.000000 0.000000 3.000000" + blank +
                  "202 202 0 0.000000 5.000000 3.000000" + blank +
                  "203 203 0 -5.000000 0.000000 3.000000" + blank +
                  "204 204 0 0.000000 -5.000000 3.000000" + blank);
    EXPECT_EQ(Written([](FILE* f) { return Write_Export_Ring_Points(f, 1, 0.01, -3, 4); }),
              "101 101 0 0.010000 0.000000 -3.000000" + blank);
    const std::string rings = Written([](FILE* f) { return Write_Export_Ring_Lines(f, 2, 5, 4); });
    EXPECT_EQ(rings.rfind("201 201 0 201 202" + blank, 0), 0u);
    EXPECT_NE(rings.find("204 204 0 204 201" + blank), std::string::npos);
    EXPECT_EQ(Written([](FILE* f) { return Write_Export_Ring_Lines(f, 1, 0.01, 4); }), "");
    // Meridians of a cone from the axis (S + 1 to E + i + 1) and to the axis (S + i + 1 to E + 1).
    EXPECT_NE(Written([](FILE* f) {
                  return Write_Export_Meridian_Lines(f, Export_Cone_From_Start, 400, 100, 200, 4);
              }).find("403 403 0 101 203" + blank),
              std::string::npos);
    EXPECT_NE(Written([](FILE* f) {
                  return Write_Export_Meridian_Lines(f, Export_Cone_From_End, 400, 100, 200, 4);
              }).find("403 403 0 103 201" + blank),
              std::string::npos);
    // Positions of line 3 (meridians 500 .., rings 100 and 200), the last closing on m + 1.
    const std::string name = "Position 3/4" + std::string(20, ' ');
    struct Case {
        int kind;
        std::string last;
    };
    const Case cases[] = {
        {Export_General, "304 304 0 1 4 \xAE" + name + "\xAF\n    504 0    204 0    501 1    104 1\n"},
        {Export_Cone_From_Start, "304 304 0 1 3 \xAE" + name + "\xAF\n    504 0    204 0    501 1\n"},
        {Export_Cone_From_End, "304 304 0 1 3 \xAE" + name + "\xAF\n    504 0    501 1    104 1\n"},
    };
    for (const Case& c : cases) {
        const std::string t = Written(
            [&](FILE* f) { return Write_Export_Position_Areas(f, c.kind, 3, 500, 100, 200, 4); });
        ASSERT_GE(t.size(), c.last.size());
        EXPECT_EQ(t.substr(t.size() - c.last.size()), c.last) << c.kind;
    }
    // A flat ring: one position bounded by the end point's rings, six to a line.
    const std::string ring = "Position 3" + std::string(22, ' ');
    EXPECT_EQ(Written([](FILE* f) {
                  return Write_Export_Position_Areas(f, Export_Ring_From_Start, 3, 500, 100, 200, 8);
              }),
              "301 301 0 1 8 \xAE" + ring + "\xAF\n    201 0    202 0    203 0    204 0    205 0"
              "    206 0\n    207 0    208 0\n");
    EXPECT_EQ(Written([](FILE* f) {
                  return Write_Export_Position_Areas(f, Export_Ring_From_End, 3, 500, 100, 200, 6);
              }),
              "301 301 0 1 6 \xAE" + ring + "\xAF\n    101 0    102 0    103 0    104 0    105 0"
              "    106 0\n");
}

} // namespace
