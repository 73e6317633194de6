// The calculation chain on a circular plate whose outline (and opening) are arc records, as a
// hand-written or imported input gives them: the net lies on the circle, the plate carries its
// whole load, its support lines follow the arcs, and a model point that no position meshes (the
// arcs' centre in the opening) is left out of the point objects with a warning.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "helpers.h"
#include "netutil.h"
#include "plate_input.h"

namespace {

const double kPi = 3.14159265358979323846;
const double kR = 3.0, kCx = 3.0, kCy = 3.0, kQ = 10.0; // radius, centre (m), load (kN/m2)

// The circle of radius r about the centre in four quarter arcs through the points first ..
// first + 3 on the axes, counter-clockwise (an outline) or clockwise (an opening), each with n
// intermediate nodes (0: the generator's count from the element size).
void add_circle(Plate_Input& in, int first, double r, bool outline, int n) {
    for (int k = 0; k < 4; ++k)
        in.points.push_back({first + k, kCx + r * std::cos(k * kPi / 2), kCy + r * std::sin(k * kPi / 2)});
    if (!in.boundary.empty()) in.boundary.push_back("ENDRAN");
    for (int k = 0; k < 4; ++k) {
        int a = outline ? first + k : first + (4 - k) % 4, b = outline ? first + (k + 1) % 4 : first + (3 - k);
        in.boundary.push_back(Uv_F("BOGEN %d %d %d 900 %s", a, b, n, outline ? "POS" : "NEG"));
    }
}

// The circular plate of radius 3 m about (3, 3) under 10 kN/m2, simply supported along its four
// arcs; with an opening of the radius given (0: none). Point 900 is the arcs' centre.
Plate_Input Circular_Plate(int n, double hole = 0) {
    Plate_Input in;
    in.id = "CIRC";
    add_circle(in, 1, kR, true, n);
    if (hole > 0) add_circle(in, 11, hole, false, n);
    in.points.push_back({900, kCx, kCy});
    for (int k = 0; k < 4; ++k)
        in.supports.push_back({1 + k, 1 + (k + 1) % 4, 900});
    in.cases = {{{6, kQ}}};
    return in;
}


// The points of the boundary of position 1 in the block RAND of the system data: loop and
// coordinates of every record "(3I7,3E13.5)" of object 1.
struct Rand_Point {
    int loop;
    double x, y;
};
std::vector<Rand_Point> Rand_Points(const std::string& sysdata) {
    std::vector<Rand_Point> v;
    size_t at = sysdata.find("\nRAND\n");
    if (at == std::string::npos) return v;
    std::istringstream in(sysdata.substr(at + 6));
    for (std::string l; std::getline(in, l);) {
        int obj = 0, loop = 0, node = 0;
        double x = 0, y = 0, z = 0;
        const int got = std::sscanf(l.c_str(), "%d %d %d %lf %lf %lf", &obj, &loop, &node, &x, &y, &z);
        if (got < 6) {
            if (got >= 1 && obj == -1) continue; // the end of a loop
            break;                               // the end of the position (-2)
        }
        if (obj == 1) v.push_back({loop, x, y});
    }
    return v;
}

// Area of the regular m-gon inscribed in the circle of radius r.
double Inscribed(int m, double r) {
    return 0.5 * m * r * r * std::sin(2 * kPi / m);
}

} // namespace

// A circle of four arc records carries its whole load: every boundary node lies on the circle,
// so the net is the inscribed polygon of 4 (n + 1) sides, whose area differs from pi r2 by less
// than 1 % (the chords of the arcs, a square of 18 m2, carried 180 kN instead of 282.7 kN);
// its support lines along the arcs hold every boundary node: the centre deflection is the
// closed form of the simply supported circular plate, (5 + nu) q a4 / (64 (1 + nu) D).
TEST(ArcRun, CircularPlateOfArcRecordsCarriesItsFullLoad) {
    const double E = 3.0e7, nu = 0.2, t = 0.2, D = E * t * t * t / (12 * (1 - nu * nu));
    const double w_mm = 1000 * (5 + nu) * kQ * std::pow(kR, 4) / (64 * (1 + nu) * D);
    EXPECT_NEAR(w_mm, 2.6325, 1e-4);
    // n given (6 intermediate nodes), and counted by the generator from the arc length: a
    // quarter arc of 4.712 m with h = 0.5 m gets trunc(9.42 - 0.05) = 9
    for (int n : {6, 0}) {
        const int sides = 4 * ((n > 0 ? n : 9) + 1);
        Temp_Folder f;
        Write_Plate(f.path, Circular_Plate(n));
        ASSERT_EQ(Run_Program(f.path, "CIRCXXUV.EIN"), 0) << n;
        EXPECT_NE(Read_File(f.File("CIRC.RTI")).find("STAT 1\n"), std::string::npos)
            << n << ": " << (Exists(f.File("CIRC.ERF")) ? Read_File(f.File("CIRC.ERF")) : "");
        // the boundary: the closed polygon of the arc nodes, each at the radius from the centre
        const std::vector<Rand_Point> rand = Rand_Points(Read_File(f.File("CIRCXXUV.000")));
        ASSERT_EQ(int(rand.size()), sides + 1) << n;
        for (const Rand_Point& p : rand)
            EXPECT_NEAR(std::hypot(p.x - kCx, p.y - kCy), kR, 1e-4) << n << " " << p.x << " " << p.y;
        // the system print list's load sum: q times the polygon, within 1 % of the circle's
        const double load = kQ * Inscribed(sides, kR);
        {
            const std::string sys = Read_File(f.File("CIRC_SYS.OLI"));
            std::istringstream s(sys.substr(sys.find("Summe der Kr\x84" "fte X-Y-Z:") + 23));
            double x = 1, y = 1, z = 0;
            s >> x >> y >> z;
            EXPECT_NEAR(z, load, 0.01) << n;
            EXPECT_EQ(x, 0.0);
        }
        ASSERT_EQ(Run_Calculation(f.path, "CIRC"), 0) << n;
        EXPECT_NE(Read_File(f.File("CIRC.RTI")).find("STAT 1\n"), std::string::npos) << n;
        const std::string eq = Read_File(f.File("CIRCdy3d.tmp"));
        std::istringstream sums(eq.substr(eq.find("Summe der Belastung")));
        std::string w;
        double lx = 0, ly = 0, lz = 0;
        sums >> w >> w >> w >> w >> w >> w >> lx >> ly >> lz;
        EXPECT_NEAR(lz, load, 0.01) << n << eq;
        EXPECT_LT(std::fabs(lz / (kPi * kR * kR * kQ) - 1), 0.01) << n;
        double ap = 0;
        std::istringstream sup(eq.substr(eq.find("APX-APY-APZ:") + 12));
        sup >> ap >> ap >> ap;
        EXPECT_NEAR(ap, -load, 0.01) << n;
        double wc = 0;
        ASSERT_TRUE(Deflection_At(f.File("CIRCXX.ERG"), kCx, kCy, wc)) << n;
        // the inscribed polygon and the net: within 2 %; a support held at the four arc ends
        // alone deflects several times as much
        EXPECT_NEAR(wc, w_mm, 0.02 * w_mm) << n;
    }
}

// A line load of 10 kN/m along an arc of the outline, given in its running direction (1 to 2)
// and against it (3 to 2), follows the arc's nodes: each carries 10 kN/m over the seven chords
// of the quarter polygon, 10 * 14 r sin(pi / 28) = 47.03 kN (the arc itself 47.12 kN; its chord
// 42.43 kN).
TEST(ArcRun, LineLoadAlongAnArcFollowsIt) {
    Temp_Folder f;
    Plate_Input in = Circular_Plate(6);
    in.cases = {{{6, kQ}}, {}};
    in.line_loads = {{}, {"1 2 0 0 0 0 10 10 0 0 0 0 1 /", "3 2 0 0 0 0 10 10 0 0 0 0 1 /"}};
    Write_Plate(f.path, in);
    ASSERT_EQ(Run_Program(f.path, "CIRCXXUV.EIN"), 0);
    EXPECT_NE(Read_File(f.File("CIRC.RTI")).find("STAT 1\n"), std::string::npos)
        << (Exists(f.File("CIRC.ERF")) ? Read_File(f.File("CIRC.ERF")) : "");
    const double each = 10 * 14 * kR * std::sin(kPi / 28);
    EXPECT_NEAR(each, 47.025, 0.001);
    ASSERT_EQ(Run_Calculation(f.path, "CIRC"), 0);
    const std::string eq = Read_File(f.File("CIRCdy3d.tmp"));
    const size_t second = eq.find("Summe der Belastung", eq.find("Summe der Belastung") + 1);
    ASSERT_NE(second, std::string::npos) << eq;
    std::istringstream sums(eq.substr(second));
    std::string w;
    double lx = 0, ly = 0, lz = 0;
    sums >> w >> w >> w >> w >> w >> w >> lx >> ly >> lz;
    EXPECT_NEAR(lz, 2 * each, 0.02) << eq;
    // a second run on the saved net (EINSTI) places the line loads on the same nodes
    Temp_Folder g;
    Write_Plate(g.path, in);
    ASSERT_EQ(Run_Program(g.path, "CIRCXXUV.EIN"), 0);
    const std::string first = Read_File(g.File("CIRCXXUV.000"));
    Write_File(g.File("CIRCXXUV.EIN"), Read_File(g.File("CIRCXXUV.EIN")) + "\nEINSTI\n");
    std::string console;
    ASSERT_EQ(Run_Program(g.path, "CIRCXXUV.EIN", &console), 0)
        << console << Read_File(g.File("CIRC.ERF"));
    EXPECT_NE(Read_File(g.File("CIRC.RTI")).find("STAT 1\n"), std::string::npos);
    EXPECT_EQ(Read_File(g.File("CIRCXXUV.000")), first);
}

// An imposed settlement along an arc of the outline (points 1 to 2) reaches every node of the
// arc, the eight of its seven chords, not the two ends alone.
TEST(ArcRun, ImposedDeformationAlongAnArcReachesItsNodes) {
    Temp_Folder f;
    Plate_Input in = Circular_Plate(6);
    in.deformations = {{Uv_F("%5d%5d%10.4f%10.4f%10.4f%10.4f%10.4f%10.4f", 1, 2, 0.0, 0.0, 0.01,
                             0.0, 0.0, 0.0)}};
    Write_Plate(f.path, in);
    ASSERT_EQ(Run_Program(f.path, "CIRCXXUV.EIN"), 0);
    EXPECT_NE(Read_File(f.File("CIRC.RTI")).find("STAT 1\n"), std::string::npos)
        << (Exists(f.File("CIRC.ERF")) ? Read_File(f.File("CIRC.ERF")) : "");
    // the nodal records of kind 20 in the loads of the system data, each with its settlement
    int records = 0;
    for (const std::string& l : Lines_Of(Read_File(f.File("CIRCXXUV.000")))) {
        int a = -1, node = 0, lc = 0, kind = 0;
        double d[6] = {};
        if (std::sscanf(l.c_str(), "%6d%6d%6d%6d%lf%lf%lf%lf%lf%lf", &a, &node, &lc, &kind, &d[0],
                        &d[1], &d[2], &d[3], &d[4], &d[5]) == 10 &&
            kind == 20 && a == 0) {
            ++records;
            EXPECT_DOUBLE_EQ(d[2], 0.01) << l;
        }
    }
    EXPECT_EQ(records, 8);
}

// A line load along a straight edge on the saved net: the second run (EINSTI) had found the
// boundary chain of the edge but not the nodes of the generation, which it does not restore,
// and stopped with 2038 ("no node at a point of a boundary"); it writes the system data of the
// first run.
TEST(ArcRun, LineLoadAlongAnEdgeOnTheSavedNet) {
    Temp_Folder f;
    Plate_Input in;
    in.id = "EDGE";
    in.points = {{1, 0, 0}, {2, 4, 0}, {3, 4, 4}, {4, 0, 4}};
    for (int k = 0; k < 4; ++k) {
        in.boundary.push_back(Uv_F("GERAD %d %d 0", k + 1, (k + 1) % 4 + 1));
        in.supports.push_back({k + 1, (k + 1) % 4 + 1, (k + 3) % 4 + 1});
    }
    in.cases = {{{6, 5.0}}};
    in.line_loads = {{"1 2 0 0 0 0 10 10 0 0 0 0 1 /"}};
    Write_Plate(f.path, in);
    ASSERT_EQ(Run_Program(f.path, "EDGEXXUV.EIN"), 0);
    EXPECT_NE(Read_File(f.File("EDGE.RTI")).find("STAT 1\n"), std::string::npos);
    const std::string first = Read_File(f.File("EDGEXXUV.000"));
    // 5 kN/m2 on 16 m2 and 10 kN/m over 4 m
    const std::string sys = Read_File(f.File("EDGE_SYS.OLI"));
    std::istringstream s(sys.substr(sys.find("Summe der Kr\x84" "fte X-Y-Z:") + 23));
    double x = 1, y = 1, z = 0;
    s >> x >> y >> z;
    EXPECT_NEAR(z, 120.0, 0.01);
    Write_File(f.File("EDGEXXUV.EIN"), Read_File(f.File("EDGEXXUV.EIN")) + "\nEINSTI\n");
    ASSERT_EQ(Run_Program(f.path, "EDGEXXUV.EIN"), 0) << Read_File(f.File("EDGE.ERF"));
    EXPECT_NE(Read_File(f.File("EDGE.RTI")).find("STAT 1\n"), std::string::npos);
    EXPECT_EQ(Read_File(f.File("EDGEXXUV.000")), first);
}

// An opening of four arc records (clockwise) is a circle: the plate of 3 m with an opening of
// 1 m carries q times the ring between the two polygons (8 pi m2 within 1 %). The arcs' centre,
// point 900, lies in the opening at no node: the generator leaves it out of the point objects
// with -2024 and goes on (it had stopped with 5001, the message of a missing project
// information); system data, viewer file and the check-type file of the points hold the same
// points without it, and the calculation runs.
TEST(ArcRun, CircularOpeningAndItsCentreOffTheNet) {
    Temp_Folder f;
    Write_Plate(f.path, Circular_Plate(6, 1.0));
    ASSERT_EQ(Run_Program(f.path, "CIRCXXUV.EIN"), 0) << Read_File(f.File("CIRC.ERF"));
    EXPECT_NE(Read_File(f.File("CIRC.RTI")).find("STAT 2\n"), std::string::npos);
    const std::string erf = Read_File(f.File("CIRC.ERF"));
    EXPECT_EQ(erf, "#NO -2024  900\n");
    const std::vector<Rand_Point> rand = Rand_Points(Read_File(f.File("CIRCXXUV.000")));
    int inner = 0;
    for (const Rand_Point& p : rand) {
        const double r = std::hypot(p.x - kCx, p.y - kCy);
        if (p.loop == 2) ++inner;
        EXPECT_NEAR(r, p.loop == 1 ? kR : 1.0, 1e-4) << p.loop << " " << p.x << " " << p.y;
    }
    EXPECT_EQ(inner, 29);
    // the point objects: the eight points of the two circles, not the centre
    const std::string sysdata = Read_File(f.File("CIRCXXUV.000"));
    size_t nw = sysdata.find("\nNWOBJ\n");
    ASSERT_NE(nw, std::string::npos);
    std::istringstream obj(sysdata.substr(nw + 7));
    int count = 0;
    obj >> count;
    EXPECT_EQ(count, 8);
    std::string rest;
    std::getline(obj, rest);
    for (int k = 0; k < count; ++k) {
        int number = 0, node = 0;
        obj >> number >> node;
        EXPECT_NE(number, 900);
        EXPECT_GE(node, 1) << number;
    }
    const std::string tlx = Read_File(f.File("CIRCsyst.tlx"));
    int nodes = 0;
    for (size_t at = tlx.find("\xAE" "FEShellNode\xAF"); at != std::string::npos;
         at = tlx.find("\xAE" "FEShellNode\xAF", at + 1))
        ++nodes;
    EXPECT_EQ(nodes, 8);
    EXPECT_EQ(tlx.find("  900     "), std::string::npos);
    // the trailer names the 8 point values as the last but one count
    std::istringstream trailer(tlx.substr(tlx.rfind("\n", tlx.size() - 2)));
    long v[6] = {};
    for (long& x : v)
        trailer >> x;
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[4], 8);
    const std::string sys4 = Read_File(f.File("CIRCsys4.xtr"));
    ASSERT_GE(sys4.size(), 16u);
    int32_t head[4];
    std::memcpy(head, sys4.data(), 16);
    EXPECT_EQ(head[1], 8);
    ASSERT_EQ(Run_Calculation(f.path, "CIRC"), 0);
    EXPECT_NE(Read_File(f.File("CIRC.RTI")).find("STAT 1\n"), std::string::npos);
    const std::string eq = Read_File(f.File("CIRCdy3d.tmp"));
    std::istringstream sums(eq.substr(eq.find("Summe der Belastung")));
    std::string w;
    double lx = 0, ly = 0, lz = 0;
    sums >> w >> w >> w >> w >> w >> w >> lx >> ly >> lz;
    const double ring = kQ * (Inscribed(28, kR) - Inscribed(28, 1.0));
    EXPECT_NEAR(lz, ring, 0.01) << eq;
    EXPECT_LT(std::fabs(lz / (kQ * kPi * (kR * kR - 1)) - 1), 0.01);
    // the same input without the centre among the project points runs clean
    Temp_Folder g;
    Plate_Input in = Circular_Plate(6, 1.0);
    in.not_in_project = {900};
    Write_Plate(g.path, in);
    ASSERT_EQ(Run_Program(g.path, "CIRCXXUV.EIN"), 0);
    EXPECT_NE(Read_File(g.File("CIRC.RTI")).find("STAT 1\n"), std::string::npos);
    EXPECT_FALSE(Exists(g.File("CIRC.ERF")) && !Read_File(g.File("CIRC.ERF")).empty());
}

// A record whose centre is not as far from the one end as from the other describes no circle
// through both: refused with 2068 naming the position, the arc and both distances; no system data.
TEST(ArcRun, ArcWhoseCentreIsNotEquidistantIsRefused) {
    Temp_Folder f;
    Plate_Input in = Circular_Plate(6);
    in.points.back().x = 3.5; // the centre 0.5 m off: 2.5 m from point 1, 3.04 m from point 2
    Write_Plate(f.path, in);
    EXPECT_EQ(Run_Program(f.path, "CIRCXXUV.EIN"), 3);
    EXPECT_NE(Read_File(f.File("CIRC.RTI")).find("STAT 3"), std::string::npos);
    const std::string erf = Read_File(f.File("CIRC.ERF"));
    EXPECT_NE(erf.find("#NO 2068         1         1         2       900     2.500     3.041\n"),
              std::string::npos)
        << erf;
    EXPECT_FALSE(Exists(f.File("CIRCXXUV.000")));
}
