// The planes and supports of the rotated shell against the closed forms of a cylinder (segment
// i of radius r at d = r cos(π/n) with the normal at the segment's middle angle) and a cone
// through the origin (d = 0, the first marked component positive), the 1e-6 match of planes,
// and the support records of rings and axis points.
#include "kwint/shell/kwshellexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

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
};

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

} // namespace
