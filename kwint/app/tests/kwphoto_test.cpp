// The photo view: the solid of a member with a two-loop section (side faces, caps with their
// return lines, normals worked by hand), the axes, a round bar of the profile library as its
// circle, an angle of the library about its centroid (plain and turned), the file with the
// picture program's stand-in, which a second export brings to the front instead of starting it
// again, and button 67 of kwint on the example frame: every beam in the file, the foundation
// beam's corners worked by hand, the HEB 200 columns of the profile library's outline, the
// haunched beam's two heights.
#include "kwint/app/kwphoto.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/classes/kwphotodata.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/dialog/tests/standin_fixture.h"
#include "vemoextr/members/proftab.h"
#include "vemoextr/members/qimport.h"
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
    s.kind = 3; // without the beam's imported section: its loops are written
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


// One record of the photo-view file: its head, its normal and its corner lines split in words.
struct Photo_Record {
    bool side; // a side face ("4 k 1"), else an end cap ("n k 0")
    std::string head, normal;
    std::vector<std::vector<double>> corners; // flag, x, y, z, nx, ny, nz
};

// The records after the header "Foto 1" and its empty line; every corner count as its head says.
std::vector<Photo_Record> Photo_Records(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "Foto 1");
    std::getline(in, line);
    EXPECT_EQ(line, "");
    std::vector<Photo_Record> records;
    while (std::getline(in, line) && !line.empty()) {
        Photo_Record r;
        int count = 0, kind = 0, side = 0;
        EXPECT_EQ(std::sscanf(line.c_str(), "%d %d %d", &count, &kind, &side), 3) << line;
        r.side = side == 1, r.head = line;
        std::getline(in, r.normal);
        for (int k = 0; k < count && std::getline(in, line); ++k) {
            std::istringstream words(line);
            std::vector<double> v;
            for (double x; words >> x;) v.push_back(x);
            EXPECT_EQ(v.size(), 7u) << line;
            r.corners.push_back(v);
        }
        records.push_back(r);
    }
    return records;
}

// The solids one after the other: a member's side faces, then its caps.
std::vector<std::vector<Photo_Record>> Photo_Members(const std::vector<Photo_Record>& records) {
    std::vector<std::vector<Photo_Record>> members;
    for (const Photo_Record& r : records) {
        if (r.side && (members.empty() || !members.back().back().side)) members.emplace_back();
        if (!members.empty()) members.back().push_back(r);
    }
    return members;
}

int Side_Faces_Of(const std::vector<Photo_Record>& member) {
    return int(std::count_if(member.begin(), member.end(), [](const Photo_Record& r) { return r.side; }));
}

// The corners of the member's side faces at the axial coordinate x (m) of an end, as points.
std::set<std::vector<double>> Corners_At(const std::vector<Photo_Record>& member, int axis,
                                         double at) {
    std::set<std::vector<double>> points;
    for (const Photo_Record& r : member)
        for (const std::vector<double>& c : r.corners)
            if (r.side && std::fabs(c[size_t(1 + axis)] - at) < 1e-9) points.insert({c[1], c[2], c[3]});
    return points;
}

TEST(PhotoView, ImportedSectionsByTheirOwnWriterOrByTheirLoops) {
    // A wall 10 cm long and 1 cm thick along the section's y, in the extended exchange blocks.
    std::string thin_text = "\nOBJECT\n1 0 1\n\xAE" "Wand                    \xAF\n\nNODES 2\n1 0 0\n2 10 0\n"
                            "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n";
    // A thick-walled section with its polygons only in the plain block.
    std::string thick_text = "\nOBJECT\n2 0 1\n\xAE" "Platte                  \xAF\n\nPOLYS 0\n3\n1 0 0 0\n"
                             "2 1 0 0\n3 0 1 0\n";
    QImport thin{}, thick{};
    thin.kind = 1, thin.text = thin_text.data(), thin.text_length = int32_t(thin_text.size() + 1);
    thick.kind = 2, thick.text = thick_text.data(), thick.text_length = int32_t(thick_text.size() + 1);
    Frame_Section thin_record, thick_record;
    thin_record.imported = &thin, thick_record.imported = &thick;
    Photo_Frame_Section s;
    s.loops = {Rectangle(10, 5, 1)};
    const double P[3] = {0, 0, 0}, Q[3] = {5, 0, 0}; // y = Y, z = Z
    const struct {
        int kind;
        const Frame_Section* record;
        size_t lines;        // four sides and two caps
        const char* corner;  // the first side's first corner
    } cases[] = {
        // The wall by the section writer: its outline 10 x 1 cm from y 0 (the corner y 0, z -0.5
        // cm first), coordinates to 5 places, no corner normals.
        {1, &thin_record, 4 * 6 + 2 * 6, " 0 0.00000 0.00000 -0.00500 0.00000 0.00000 0.00000"},
        // Without NEWPOLYS, and without a record, the section's own loops.
        {3, &thick_record, 4 * 6 + 2 * 6, " 1 0.000 -0.100 -0.050 0.00000 0.00000 -1.00000"},
        {1, nullptr, 4 * 6 + 2 * 6, " 1 0.000 -0.100 -0.050 0.00000 0.00000 -1.00000"},
    };
    for (const auto& t : cases) {
        s.kind = t.kind;
        Frame_Member m{2, &s, t.record};
        FILE* f = std::tmpfile();
        Write_Member_Solid(f, &m, P, Q);
        const std::vector<std::string> l = Lines(f);
        std::fclose(f);
        ASSERT_EQ(l.size(), t.lines) << t.kind;
        EXPECT_EQ(l[0], "4 2 1");
        EXPECT_EQ(l[2], t.corner) << t.kind;
    }
}

class PhotoProfile : public KwintTest {};

TEST_F(PhotoProfile, ARoundBarOfTheLibraryIsTheCircleOfItsDiameter) {
    Profile_Row bar{"RD30", "RD 30", 'F', 57, {}};
    bar.values.v[0] = 3; // diameter (cm)
    Reset_Profile_State();
    ASSERT_TRUE(Write_Manager_Table((dir + "/data/ProfilData.bin").c_str(), {bar}, 3));
    Photo_Frame_Section s;
    s.kind = 2;
    s.profile = "RD30";
    Frame_Member m{2, &s};
    const double P[3] = {0, 0, 0}, Q[3] = {0, 0, -2};
    FILE* f = std::tmpfile();
    Write_Member_Solid(f, &m, P, Q);
    std::string text = "Foto 1\n\n";
    for (const std::string& l : Lines(f)) text += l + "\n";
    std::fclose(f);
    const std::vector<Photo_Record> records = Photo_Records(text);
    const auto members = Photo_Members(records);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(Side_Faces_Of(members[0]), 24); // the circle of 24 points
    // Every corner 1.5 cm from the axis (global Z), at Z 0 or -2.
    for (const Photo_Record& r : members[0])
        for (const std::vector<double>& c : r.corners) {
            EXPECT_NEAR(std::hypot(c[1], c[2]), 0.015, 1e-5);
            EXPECT_TRUE(c[3] == 0 || c[3] == -2) << c[3];
        }
    // Not in the library: the section's loops (none here) write nothing.
    s.profile = "RD31";
    f = std::tmpfile();
    Write_Member_Solid(f, &m, P, Q);
    EXPECT_TRUE(Lines(f).empty());
    std::fclose(f);
    Reset_Profile_State();
}

TEST_F(PhotoProfile, AnAngleOfTheLibraryLiesWithItsCentroidOnTheAxis) {
    // An equal angle 10 x 10 x 1 without radii (cm).
    Profile_Row angle{"L10", "L 10", 'L', 0, {}};
    const float v[3] = {10, 10, 1};
    for (int k = 0; k < 3; ++k) angle.values.v[k] = v[k];
    Reset_Profile_State();
    ASSERT_TRUE(Write_Manager_Table((dir + "/data/ProfilData.bin").c_str(), {angle}, 3));
    // The centroid by hand, from the back of either leg: one leg 10 x 1 at 0.5, the other 9 x 1
    // at 1 + 4.5: (10 * 0.5 + 9 * 5.5) / 19 = 54.5 / 19 cm. The library's angle has its backs at
    // +y and +z, so the section runs from e - 10 to e cm in its y and z. The member runs along X:
    // y = Y and z = X x Y = Z; turned (bent about z), y = X x (0, -1, 0) = -Z and z = -Y.
    const double e = 0.01 * 54.5 / 19;
    const struct {
        int orientation;
        double y_min, y_max, z_min, z_max; // global Y and Z
    } cases[] = {{0, e - 0.1, e, e - 0.1, e}, {2, -e, 0.1 - e, -e, 0.1 - e}};
    for (const auto& t : cases) {
        Photo_Frame_Section s;
        s.kind = 2;
        s.profile = "L10";
        s.orientation = t.orientation;
        Frame_Member m{2, &s};
        const double P[3] = {0, 0, 0}, Q[3] = {1, 0, 0};
        FILE* f = std::tmpfile();
        Write_Member_Solid(f, &m, P, Q);
        std::string text = "Foto 1\n\n";
        for (const std::string& l : Lines(f)) text += l + "\n";
        std::fclose(f);
        const auto members = Photo_Members(Photo_Records(text));
        ASSERT_EQ(members.size(), 1u) << t.orientation;
        double ymin = 1, ymax = -1, zmin = 1, zmax = -1;
        for (const Photo_Record& r : members[0])
            for (const std::vector<double>& c : r.corners) {
                EXPECT_TRUE(c[1] == 0 || c[1] == 1) << c[1];
                ymin = std::min(ymin, c[2]), ymax = std::max(ymax, c[2]);
                zmin = std::min(zmin, c[3]), zmax = std::max(zmax, c[3]);
            }
        EXPECT_NEAR(ymin, t.y_min, 1e-5) << t.orientation;
        EXPECT_NEAR(ymax, t.y_max, 1e-5) << t.orientation;
        EXPECT_NEAR(zmin, t.z_min, 1e-5) << t.orientation;
        EXPECT_NEAR(zmax, t.z_max, 1e-5) << t.orientation;
    }
    Reset_Profile_State();
}

// kwint on a copy of the example frame: button 67, then the end with saving. with_table: the
// profile table of the data folder holds the rolled HEB 200 (with its root radius).
class PhotoViewFrame : public KwintTest {
  protected:
    std::string Run(bool with_table) {
        const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
        const std::string component = dir + "/FRAM";
        fs::create_directories(component);
        for (const char* f : {"FRAM.KWD", "FRAM.KWS"})
            fs::copy_file(example + f, component + "/" + f, fs::copy_options::overwrite_existing);
        fs::remove(component + "/FRAMfoto.inp");
        fs::remove(dir + "/data/ProfilData.bin");
        if (with_table) {
            std::vector<Profile_Row> rows;
            for (const Profile_Row& r : Rolled_Profile_Rows())
                if (r.name == "HEB200") rows.push_back(r);
            EXPECT_EQ(rows.size(), 1u);
            EXPECT_TRUE(Write_Manager_Table((dir + "/data/ProfilData.bin").c_str(), rows, 3));
        }
        if (!fs::exists(dir + "/exec/LUMERIKA.EXE"))
            fs::create_symlink(kBuild + "/kwint/testexec/LUMERIKA.EXE", dir + "/exec/LUMERIKA.EXE");
        Write_Text(dir + "/script", "frame 2\nclick \"fotorealistische Darstellung\"\nframe 2\n"
                                    "menu Datenzustand\nkey 336\nkey 336\nkey 336\nkey 336\n"
                                    "key 336\nkey 336\nkey 336\nkey 13\nsheet Eingabe beenden\n" +
                                        Click_At(320 - 152 + 278, 240 - 150 + 279));
        Write_Text(dir + "/answers", "");
        const std::string command =
            "cd '" + component + "' && env -u DATA -u EXEC -u TEMP VEMO_HEADLESS=1 VEMO_PNG_DIR=" +
            dir + " VEMO_LOG=" + dir + "/kwint.log VEMO_INPUT_SCRIPT=" + dir +
            "/script VEMO_ANSWERS=" + dir + "/answers VEMO_WINDOWS=" + dir +
            "/windows VEMO_BASICNAME=FRAM VEMO_APPNR=220 DATA=" + dir + "/data TEMP=" + dir +
            "/temp EXEC=" + dir + "/exec timeout 120 '" + kBuild + "/kwint/kwint' FRAM > kwint.out 2>&1";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << Read_Text(component + "/kwint.out");
        return Read_Text(component + "/FRAMfoto.inp");
    }
};

TEST_F(PhotoViewFrame, EveryBeamOfTheExampleIsInTheFile) {
    const std::string text = Run(true);
    const auto members = Photo_Members(Photo_Records(text));
    // The seven beams: two foundation beams, three columns, the T-beam and the glulam beam.
    ASSERT_EQ(members.size(), 7u) << text.substr(0, 400);
    // The picture program got the component.
    for (int i = 0; i < 100 && !fs::exists(dir + "/temp/LUMERIKA.args"); ++i) QRNSleep(20);
    EXPECT_EQ(standin::Args(dir + "/temp", "LUMERIKA"), (std::vector<std::string>{"FRAM"}));

    // Beam 1, the concrete foundation beam 40 wide and 60 high from node 1 (0, 0, 0) to node 2
    // (6, 0, 0): x along X, y the global Y (the width), z = X x Y = Z (the height); four sides,
    // two caps, the corners at y = +-0.2 and z = +-0.3 m at both ends.
    const std::vector<Photo_Record>& beam = members[0];
    ASSERT_EQ(beam.size(), 6u);
    EXPECT_EQ(Side_Faces_Of(beam), 4);
    const std::set<std::vector<double>> start = {
        {0, -0.2, -0.3}, {0, -0.2, 0.3}, {0, 0.2, -0.3}, {0, 0.2, 0.3}};
    const std::set<std::vector<double>> end = {
        {6, -0.2, -0.3}, {6, -0.2, 0.3}, {6, 0.2, -0.3}, {6, 0.2, 0.3}};
    EXPECT_EQ(Corners_At(beam, 0, 0), start);
    EXPECT_EQ(Corners_At(beam, 0, 6), end);
    // Each side face's normal points out of the face it bounds: the face at y = 0.2 has +Y.
    for (int k = 0; k < 4; ++k) {
        const Photo_Record& r = beam[size_t(k)];
        EXPECT_EQ(r.head, "4 2 1"); // concrete: material kind 2
        const std::vector<double>& a = r.corners[0];
        const std::vector<double>& b = r.corners[1];
        double n[3];
        ASSERT_EQ(std::sscanf(r.normal.c_str(), "%lf %lf %lf", &n[0], &n[1], &n[2]), 3);
        // The edge of the section from a to b lies at constant y or z; the normal is the axis
        // of that coordinate, signed by its side.
        if (a[2] == b[2]) EXPECT_EQ((std::vector<double>{n[0], n[1], n[2]}), (std::vector<double>{0, a[2] > 0 ? 1.0 : -1.0, 0}));
        else EXPECT_EQ((std::vector<double>{n[0], n[1], n[2]}), (std::vector<double>{0, 0, a[3] > 0 ? 1.0 : -1.0}));
    }
    EXPECT_EQ(beam[4].head, "4 2 0");
    EXPECT_EQ(beam[4].normal, "-1.00000 0.00000 0.00000");
    EXPECT_EQ(beam[5].normal, "1.00000 0.00000 0.00000");

    // Beam 3, the HEB 200 column from node 1 up to node 3 (0, 0, -4): the library's thin-walled
    // outline with its root radii has more sides than the twelve of a plain I; flanges 20 cm
    // wide across the frame (global Y), the section 20 cm high along X.
    const std::vector<Photo_Record>& column = members[2];
    EXPECT_GT(Side_Faces_Of(column), 12);
    double ymax = 0, xmax = 0;
    for (const Photo_Record& r : column)
        for (const std::vector<double>& c : r.corners) {
            xmax = std::max(xmax, std::fabs(c[1])), ymax = std::max(ymax, std::fabs(c[2]));
            EXPECT_TRUE(std::fabs(c[3]) < 1e-9 || std::fabs(c[3] + 4) < 1e-9) << c[3];
        }
    EXPECT_NEAR(xmax, 0.10, 1e-4);
    EXPECT_NEAR(ymax, 0.10, 1e-4);

    // Beam 4, the box column imported from the cross-section program, from node 2 (6, 0, 0) up
    // to node 4 (6, 0, -4): walls 0.5 thick on the lines of a 20 x 24 rectangle, so its outside
    // is 20.5 wide across the frame (Y) and 24.5 high along X (z = -Z x Y = X). Its exchange
    // text has the plain wall lines only, so these give the outline (coordinates to 3 places).
    double box[2][2] = {{100, -100}, {100, -100}}; // X, Y: min, max
    for (const Photo_Record& r : members[3])
        for (const std::vector<double>& c : r.corners)
            for (int i = 0; i < 2; ++i)
                box[i][0] = std::min(box[i][0], c[size_t(1 + i)]), box[i][1] = std::max(box[i][1], c[size_t(1 + i)]);
    EXPECT_NEAR(box[0][0], 6 - 0.1225, 6e-4);
    EXPECT_NEAR(box[0][1], 6 + 0.1225, 6e-4);
    EXPECT_NEAR(box[1][0], -0.1025, 6e-4);
    EXPECT_NEAR(box[1][1], 0.1025, 6e-4);

    // Beam 7, the glulam beam 16 wide, haunched from 60 high at node 5 (6, 0, -4) to 40 high at
    // node 6 (12, 0, -4).
    const std::vector<Photo_Record>& glulam = members[6];
    EXPECT_EQ(Side_Faces_Of(glulam), 4);
    const std::set<std::vector<double>> at_5 = {
        {6, -0.08, -4.3}, {6, -0.08, -3.7}, {6, 0.08, -4.3}, {6, 0.08, -3.7}};
    const std::set<std::vector<double>> at_6 = {
        {12, -0.08, -4.2}, {12, -0.08, -3.8}, {12, 0.08, -4.2}, {12, 0.08, -3.8}};
    EXPECT_EQ(Corners_At(glulam, 0, 6), at_5);
    EXPECT_EQ(Corners_At(glulam, 0, 12), at_6);
    EXPECT_EQ(glulam[0].head, "4 1 1"); // timber
}

TEST_F(PhotoViewFrame, WithoutTheProfileTableTheColumnsTakeTheOutlineOfTheirSeries) {
    const auto members = Photo_Members(Photo_Records(Run(false)));
    ASSERT_EQ(members.size(), 7u);
    EXPECT_EQ(Side_Faces_Of(members[2]), 12); // the plain I of the series letter D
    EXPECT_EQ(Side_Faces_Of(members[4]), 12);
}

} // namespace
