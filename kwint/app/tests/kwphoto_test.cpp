// The photo view: the solid of a member with a two-loop section (side faces, caps with their
// return lines, normals worked by hand), the axes, and the file with the picture program's
// stand-in, which a second export brings to the front instead of starting it again.
#include "kwint/app/kwphoto.h"

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/classes/kwphotodata.h"
#include "vemoextr/dialog/tests/standin_fixture.h"
#include "vemowin/ipc.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuild = SUITE_BINARY_DIR;

std::vector<std::string> Lines(FILE* f) {
    std::rewind(f);
    std::vector<std::string> lines;
    std::string line;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += char(c);
        }
    }
    return lines;
}

// A loop of four corners (cm) counter-clockwise in y, z, each with the normal of the edge that
// leaves it.
std::vector<Section_Corner> Rectangle(double h, double w, int flag) {
    return {{-h, -w, flag, 0, -1}, {h, -w, flag, 1, 0}, {h, w, flag, 0, 1}, {-h, w, flag, -1, 0}};
}

TEST(PhotoView, HollowSectionWritesFacesCapsAndReturnLines) {
    Photo_Frame_Section s;
    s.kind = 0;
    s.loops = {Rectangle(10, 5, 1), Rectangle(8, 3, 1)};
    Frame_Member m{2, &s};
    const double P[3] = {0, 0, 0}, Q[3] = {2, 0, 0};
    FILE* f = std::tmpfile();
    Write_Member_Solid(f, &m, P, Q);
    const std::vector<std::string> l = Lines(f);
    std::fclose(f);
    // Eight side faces of six lines, then two caps of 1 + 1 + 10 lines.
    ASSERT_EQ(l.size(), 8u * 6 + 2 * 12);
    // The first face: the outer loop's bottom edge z = -5 cm from y -10 to 10 cm; x along the
    // member, y global Y, z = x cross y = global Z, so its outward normal is -Z.
    EXPECT_EQ(l[0], "4 2 1");
    EXPECT_EQ(l[1], "0.00000 0.00000 -1.00000");
    EXPECT_EQ(l[2], " 1 0.000 -0.100 -0.050 0.00000 0.00000 -1.00000");
    EXPECT_EQ(l[3], " 1 0.000 0.100 -0.050 0.00000 1.00000 0.00000"); // its normal y: +Y
    EXPECT_EQ(l[4], " 1 2.000 0.100 -0.050 0.00000 1.00000 0.00000");
    EXPECT_EQ(l[5], " 1 2.000 -0.100 -0.050 0.00000 0.00000 -1.00000");
    // The cap at P: 8 corners + 2 loops, normal -x; the corner normal of the first corner is the
    // sum (0, -1) + (1, 0) of its two outline normals, y 1 and z -1, with the axial part -sqrt 2.
    const size_t cap = 48;
    EXPECT_EQ(l[cap], "10 2 0");
    EXPECT_EQ(l[cap + 1], "-1.00000 0.00000 0.00000");
    EXPECT_EQ(l[cap + 2], " 1 0.000 -0.100 -0.050 -1.41421 1.00000 -1.00000");
    EXPECT_EQ(l[cap + 6], " 0 0.000 -0.100 -0.050 0.00000 0.00000 0.00000"); // outer loop closed
    EXPECT_EQ(l[cap + 7], " 1 0.000 -0.080 -0.030 -1.41421 1.00000 -1.00000");
    EXPECT_EQ(l[cap + 11], " 0 0.000 -0.080 -0.030 0.00000 0.00000 0.00000");
    EXPECT_EQ(l[cap + 12], "10 2 0");
    EXPECT_EQ(l[cap + 13], "1.00000 0.00000 0.00000");
    EXPECT_EQ(l[cap + 14], " 1 2.000 -0.100 -0.050 1.41421 1.00000 -1.00000");
}

TEST(PhotoView, OtherKindsOneCapPerLoopAndMaterialThree) {
    Photo_Frame_Section s;
    s.kind = 3; // no writer of its own yet: its loops are written
    s.loops = {Rectangle(10, 5, 0), Rectangle(8, 3, 0)};
    Frame_Member m{0, &s};
    const double P[3] = {1, 2, 3}, Q[3] = {1, 2, 7};
    FILE* f = std::tmpfile();
    Write_Member_Solid(f, &m, P, Q);
    const std::vector<std::string> l = Lines(f);
    std::fclose(f);
    ASSERT_EQ(l.size(), 8u * 6 + 4 * 6);
    EXPECT_EQ(l[0], "4 3 1"); // kind 0 written as 3 on the sides
    EXPECT_EQ(l[48], "4 0 0");
    EXPECT_EQ(l[54], "4 0 0");
    EXPECT_EQ(l[49], "0.00000 0.00000 -1.00000");
    // No section or no loops: nothing.
    Photo_Frame_Section empty;
    Frame_Member none{2, &empty}, nothing{2, nullptr};
    f = std::tmpfile();
    Write_Member_Solid(f, &none, P, Q);
    Write_Member_Solid(f, &nothing, P, Q);
    EXPECT_TRUE(Lines(f).empty());
    std::fclose(f);
}

TEST(PhotoView, AxesPointsAndNormals) {
    const double P[3] = {0, 0, 0}, Q[3] = {0, 0, 3};
    Member_Axes a = Member_Axes_Of(P, Q, 0);
    // x = Z, y = Y, z = Z x Y = -X.
    EXPECT_EQ(a.x[2], 1);
    EXPECT_EQ(a.z[0], -1);
    a = Member_Axes_Of(P, Q, 1); // turned: y = x cross (0, -1, 0) = +X, z = -Y
    EXPECT_EQ(a.y[0], 1);
    EXPECT_EQ(a.z[1], -1);
    const double local[3] = {1, 2, 3}, origin[3] = {10, 20, 30};
    double g[3];
    Transform_Point(a, local, origin, g);
    EXPECT_EQ(g[0], 12); // 2 along +X
    EXPECT_EQ(g[1], 17); // 3 along -Y
    EXPECT_EQ(g[2], 31); // 1 along +Z
    const double A[3] = {0, 0, 0}, B[3] = {1, 0, 0}, C[3] = {0, 1, 0}, D[3] = {2, 0, 0};
    double n[3];
    EXPECT_EQ(Face_Normal(A, B, C, n), 1);
    EXPECT_EQ(n[2], 1);
    EXPECT_EQ(Face_Normal(A, B, D, n), 0); // in one line
    const Member_Axes same = Member_Axes_Of(P, P, 0);
    EXPECT_EQ(same.x[0], 0); // P = Q: not normalised
}

class PhotoViewer : public KwintTest {};

TEST_F(PhotoViewer, ASecondExportRewritesTheFileAndShowsTheRunningProgram) {
    fs::create_symlink(kBuild + "/kwint/testexec/LUMERIKA.EXE", dir + "/exec/LUMERIKA.EXE");
    setenv("VEMO_STANDIN_MS", "3000", 1); // still running at the second export
    Start_Photo_Viewer();
    EXPECT_EQ(Read_Text(dir + "/QUADfoto.inp"), "Foto 1\n\n");
    for (int i = 0; i < 100 && !fs::exists(dir + "/temp/LUMERIKA.args"); ++i) QRNSleep(20);
    EXPECT_EQ(standin::Args(dir + "/temp", "LUMERIKA"), (std::vector<std::string>{"QUAD"}));
    fs::remove(dir + "/temp/LUMERIKA.args");
    Write_Text(dir + "/QUADfoto.inp", "old");
    Start_Photo_Viewer();
    EXPECT_EQ(Read_Text(dir + "/QUADfoto.inp"), "Foto 1\n\n");
    QRNSleep(100);
    EXPECT_FALSE(fs::exists(dir + "/temp/LUMERIKA.args")); // not started again
    unsetenv("VEMO_STANDIN_MS");
}

} // namespace
