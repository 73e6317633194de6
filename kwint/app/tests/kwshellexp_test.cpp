// The rotational-shell export services: the apex of a segment's cone, the piece copy and the
// export lists.
#include "kwint/app/kwshellexp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

// The distance of the apex from the foot of the perpendicular dropped from the origin onto the
// segment plane, from the plane's section in its plane of symmetry: the plane holds the apex
// (0, 0, za) and the chord of the ring of radius r at height z1, whose middle lies
// r cos(phi / 2) from the axis.
double Apex_Distance(double r, double z1, double za, int n) {
    const double c = r * std::cos(std::numbers::pi / n);
    const double h = za - z1;
    // The plane's distance from the origin along its normal, in the 2D section: the line
    // through (c, z1) and (0, za).
    const double nx = h, nz = c, len = std::hypot(nx, nz);
    const double d = std::fabs(nx * c + nz * z1) / len;
    return std::sqrt(za * za - d * d);
}

TEST(ShellExport, ApexOfAConeInEitherEndOrder) {
    Set_Shell_Export_Segments(12);
    const double p[3] = {4, 0, 0}, q[3] = {2, 7, 2}; // y is not used
    const double expected = Apex_Distance(4, 0, 4, 12);
    ASSERT_NEAR(expected, 2.877, 5e-4);
    for (int order = 0; order < 2; ++order) {
        int flag = -1;
        double c = -1;
        Shell_Segment_Apex_Offset(order ? q : p, order ? p : q, &flag, &c);
        EXPECT_EQ(flag, 1) << order;
        EXPECT_NEAR(c, expected, 1e-9) << order;
    }
}

TEST(ShellExport, SteepLinesAndAnnulus) {
    Set_Shell_Export_Segments(12);
    struct Case {
        double x1, z1, x2, z2;
        int flag;
    } cases[] = {
        {4, 0, 4, 3, 0},                                             // cylinder
        {4, 0, 4 + std::tan(29.0 * std::numbers::pi / 180), 1, 0},   // 29 degrees off the axis
        {4, 0, 4 + std::tan(31.0 * std::numbers::pi / 180), 1, 1},   // 31 degrees
        {3, 1, 3, 1, 0},                                             // no length
        {4, 0, 2, 0, 1},                                             // annulus
        {2, 5, 4, 5, 1},                                             // annulus, other order
    };
    for (const Case& k : cases) {
        const double a[3] = {k.x1, 0, k.z1}, b[3] = {k.x2, 0, k.z2};
        int flag = -1;
        double c = -1;
        Shell_Segment_Apex_Offset(a, b, &flag, &c);
        EXPECT_EQ(flag, k.flag) << k.x1 << " " << k.z1 << " " << k.x2 << " " << k.z2;
        if (k.flag == 0 || k.z1 == k.z2) {
            EXPECT_NEAR(c, 0, 1e-12);
        }
    }
}

TEST(ShellExport, PieceCopiedWholeWithOneLineEnd) {
    const std::string long_line(300, 'x');
    for (const std::string& content : {std::string(), "A 1\n" + long_line + "\nB\n"}) {
        FILE* piece = std::tmpfile();
        FILE* target = std::tmpfile();
        std::fputs(content.c_str(), piece);
        std::rewind(piece);
        Append_Export_Piece(target, piece);
        std::rewind(target);
        std::string out;
        for (int c; (c = std::fgetc(target)) != EOF;) out += char(c);
        EXPECT_EQ(out, content + "\n");
        std::fclose(piece);
        std::fclose(target);
    }
}

} // namespace
