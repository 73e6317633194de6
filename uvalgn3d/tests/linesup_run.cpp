// The calculation chain on the simply supported square plate of examples/square (4 m x 4 m,
// 0.20 m, 5 kN/m2) when its boundary and its line supports are divided into lines in different
// ways: the generator must give every side of the mesh its nodes and hold all of them, so that
// uvaldy3d finds the closed-form centre deflection and the supports carry the whole load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "helpers.h"

namespace {

struct Square_Input {
    int n = 16;                      // elements per side (element size 4/n)
    int boundary_pieces = 1;         // boundary lines per side, of equal length
    std::vector<double> support_cut; // support lines per side: the cut points (m along the side)
};

// The point numbers of the input: corners 1..4, the others from 60001 on by coordinates.
struct Points {
    std::vector<std::pair<double, double>> xy;
    std::vector<int> number;
    int at(double x, double y) {
        for (size_t i = 0; i < xy.size(); ++i)
            if (std::fabs(xy[i].first - x) < 1e-9 && std::fabs(xy[i].second - y) < 1e-9)
                return number[i];
        xy.push_back({x, y});
        number.push_back(number.size() < 4 ? int(number.size()) + 1
                                           : 60001 + int(number.size()) - 4);
        return number.back();
    }
};

const double kA = 4.0;

void side_xy(int e, double s, double& x, double& y) {
    const double p[4][2] = {{s, 0}, {kA, s}, {kA - s, kA}, {0, kA - s}};
    x = p[e][0];
    y = p[e][1];
}

std::string fmt(const char* f, double a, double b, double c = 0) {
    char buf[200];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

// QUADXXUV.EIN and QUADXXQZ.EIN of the variant, from those of the example.
void Write_Square(const std::string& dir, const Square_Input& in) {
    const double h = kA / in.n;
    Points pts;
    for (int e = 0; e < 4; ++e) {
        double x, y;
        side_xy(e, 0, x, y);
        pts.at(x, y);
    }
    std::vector<std::pair<int, int>> bound;
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < in.boundary_pieces; ++k) {
            double x0, y0, x1, y1;
            side_xy(e, k * kA / in.boundary_pieces, x0, y0);
            side_xy(e, (k + 1) * kA / in.boundary_pieces, x1, y1);
            bound.push_back({pts.at(x0, y0), pts.at(x1, y1)});
        }
    struct Sup {
        int p1, p2, e;
        double s0, s1;
        int third;
    };
    std::vector<Sup> sup;
    for (int e = 0; e < 4; ++e) {
        std::vector<double> cut = {0};
        cut.insert(cut.end(), in.support_cut.begin(), in.support_cut.end());
        cut.push_back(kA);
        for (size_t k = 0; k + 1 < cut.size(); ++k) {
            double x0, y0, x1, y1;
            side_xy(e, cut[k], x0, y0);
            side_xy(e, cut[k + 1], x1, y1);
            sup.push_back({pts.at(x0, y0), pts.at(x1, y1), e, cut[k], cut[k + 1], 0});
        }
    }
    const int inward[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (Sup& s : sup) {
        double x, y;
        side_xy(s.e, s.s0, x, y);
        s.third = pts.at(x + inward[s.e][0], y + inward[s.e][1]);
    }

    std::vector<std::string> src = Lines_Of(Read_File(Example("square") + "/QUADXXUV.EIN")), out;
    std::string prev;
    for (size_t i = 0; i < src.size(); ++i) {
        const std::string& l = src[i];
        auto skip_block = [&] {
            while (i < src.size() && !src[i].empty())
                ++i;
        };
        if (l == "EXTERN") {
            out.push_back(l);
            for (int k : pts.number)
                out.push_back(std::to_string(k));
            out.insert(out.end(), {"30001", "40001", "50001", "0", ""});
            skip_block();
            continue;
        }
        if (l == "KOORDI") {
            out.push_back(l);
            for (size_t k = 0; k < pts.number.size(); ++k)
                out.push_back(std::to_string(pts.number[k]) +
                              fmt("  %.9e  %.9e  %.9e", pts.xy[k].first, pts.xy[k].second));
            out.insert(out.end(), {"30001  0 0 0", "40001  1 0 0", "50001  0 1 0", ""});
            skip_block();
            continue;
        }
        if (l.rfind("POSITIONSBESCHREIBUNG", 0) == 0) {
            out.push_back(l);
            for (auto& b : bound)
                out.push_back("GERAD " + std::to_string(b.first) + " " + std::to_string(b.second) +
                              " 0");
            while (src[i + 1] != "ENDRAN")
                ++i;
            continue;
        }
        if (l == "STAEBE") {
            out.insert(out.end(), {"STAEBE", "-999, "});
            for (size_t j = 0; j < sup.size(); ++j) {
                out.push_back(std::to_string(j + 2) + ",");
                out.push_back(std::to_string(sup[j].p1) + " " + std::to_string(sup[j].p2) +
                              " 0 0 -1000 0 0 0 0 0 0 0 0");
            }
            out.insert(out.end(), {"-998, ", "  -1, ", ""});
            skip_block();
            continue;
        }
        if (l == "GLSY") {
            out.insert(out.end(), {"GLSY", "1 30001 40001 50001"});
            for (size_t j = 0; j < sup.size(); ++j)
                out.push_back(std::to_string(j + 2) + " " + std::to_string(sup[j].p1) + " " +
                              std::to_string(sup[j].p2) + " " + std::to_string(sup[j].third));
            out.insert(out.end(), {"-1", ""});
            skip_block();
            continue;
        }
        if (prev == "XYZTOL") {
            out.push_back(fmt("%.6f", std::min(h / 20, 0.015), 0));
            prev.clear();
            continue;
        }
        if (prev == "ALLGEM:") {
            // the fifth value of the general data is the element size
            std::istringstream f(l);
            std::vector<std::string> w;
            for (std::string t; f >> t;)
                w.push_back(t);
            w[4] = fmt("%.6f", h, 0);
            std::string r;
            for (const std::string& t : w)
                r += t + " ";
            out.push_back(r);
            prev.clear();
            continue;
        }
        if (prev == "ALLGEM" && l.empty()) {
            out.push_back(l);
            prev = "ALLGEM:";
            continue;
        }
        out.push_back(l);
        prev = l;
    }
    Write_File(dir + "/QUADXXUV.EIN", Joined(out));

    // the project information: one support per side, its pieces as the lines of the support
    std::vector<std::string> q = Lines_Of(Read_File(Example("square") + "/QUADXXQZ.EIN")), o;
    const int ax[4][2][2] = {
        {{1, 0}, {0, 1}}, {{0, 1}, {-1, 0}}, {{-1, 0}, {0, -1}}, {{0, -1}, {1, 0}}};
    bool loads = false;
    for (size_t j = 0; j < q.size(); ++j) {
        if (q[j].find("Nutzlast") != std::string::npos) loads = true;
        if (!loads || q[j] != "0") {
            o.push_back(q[j]);
            continue;
        }
        o.push_back(q[j]);
        int count = std::stoi(q[++j]);
        for (int c = 0; c < count; ++c) {
            ++j;
            while (q[j].rfind("   3 7", 0) != 0)
                ++j;
            ++j;
        }
        o.push_back("4");
        for (int e = 0; e < 4; ++e) {
            o.push_back("  " + std::to_string(e + 1) + " " + std::to_string(e + 1) + " \xAE\xAF");
            int first = -1, last = -1;
            for (size_t s = 0; s < sup.size(); ++s)
                if (sup[s].e == e) {
                    if (first < 0) first = int(s) + 2;
                    last = int(s) + 2;
                }
            o.push_back("    " + std::to_string(first) + " " + std::to_string(last) + " 1 " +
                        std::to_string(e + 1) + " " + std::to_string((e + 1) % 4 + 1));
            for (const Sup& s : sup) {
                if (s.e != e) continue;
                double x, y;
                side_xy(e, s.s0, x, y);
                char buf[300];
                std::snprintf(buf, sizeof buf, "    %d %d %d %d 0 %f %d %d 0 %f 0 0 1 0 %f %f",
                              s.p1, s.p2, ax[e][0][0], ax[e][0][1], x, ax[e][1][0], ax[e][1][1], y,
                              s.s0, s.s1);
                o.push_back(buf);
            }
            o.push_back("   3 7");
            o.push_back(
                "   1 1 1 0.000000 0.000000 -1000.000000 0.000000 0.000000 0.000000 0.000000");
        }
        loads = false;
    }
    Write_File(dir + "/QUADXXQZ.EIN", Joined(o));
}


} // namespace

TEST(LineSupportRun, EverySideNodeIsHeldWhateverTheDivisionIntoLines) {
    // Closed form of the centre deflection w = 0.00406235 q a^4 / D, in mm.
    const double E = 3.0e7, nu = 0.2, t = 0.2, q = 5.0;
    const double D = E * t * t * t / (12.0 * (1.0 - nu * nu));
    const double w_mm = 1000.0 * 0.00406235 * q * kA * kA * kA * kA / D;
    std::vector<double> per_element;
    for (int k = 1; k < 16; ++k)
        per_element.push_back(k * 0.25);
    const struct Case {
        const char* what;
        Square_Input in;
    } cases[] = {
        {"boundary and supports per element", {16, 16, per_element}},
        {"whole sides, supports per element", {16, 1, per_element}},
        {"whole sides, whole supports", {16, 1, {}}},
        {"whole sides, supports in thirds (cuts between nodes)", {16, 1, {4.0 / 3, 8.0 / 3}}},
        {"halves of sides, supports cut off the halves", {16, 2, {0.9, 2.3, 3.55}}},
    };
    for (const Case& c : cases) {
        Temp_Folder f;
        Write_Square(f.path, c.in);
        std::string console;
        ASSERT_EQ(Run_Program(f.path, "QUADXXUV.EIN", &console), 0) << c.what << console;
        EXPECT_NE(Read_File(f.File("QUAD.RTI")).find("STAT 1\n"), std::string::npos)
            << c.what << ": " << (Exists(f.File("QUAD.ERF")) ? Read_File(f.File("QUAD.ERF")) : "");
        ASSERT_TRUE(Exists(f.File("QUADXXUV.000"))) << c.what;
        ASSERT_EQ(Run_Calculation(f.path, "QUAD"), 0) << c.what;
        // a clean end: in particular no -2129, the support sum equals the load (80 kN)
        EXPECT_NE(Read_File(f.File("QUAD.RTI")).find("STAT 1\n"), std::string::npos)
            << c.what << ": " << (Exists(f.File("QUAD.ERF")) ? Read_File(f.File("QUAD.ERF")) : "");
        double w = 0;
        ASSERT_TRUE(Deflection_At(f.File("QUADXX.ERG"), 2.0, 2.0, w)) << c.what;
        // 16 x 16 elements: the discretisation error is below 1 %; a side whose nodes hang
        // free gives several times the closed form; the load acts in +Z, so does the deflection
        EXPECT_NEAR(w, w_mm, 0.03 * w_mm) << c.what;
    }
}

// Two support lines that join each other inside the plate, off every row of nodes, hold no node
// of the mesh: the generator says so with -2026 and their points instead of dropping them
// silently.
TEST(LineSupportRun, SupportLineThatMeetsNoMeshNodeIsReported) {
    Temp_Folder f;
    Write_Square(f.path, {16, 1, {}});
    std::string in = Read_File(f.File("QUADXXUV.EIN"));
    auto put_before = [&](const std::string& at, const std::string& text) {
        size_t i = in.find(at);
        ASSERT_NE(i, std::string::npos) << at;
        in.insert(i, text);
    };
    put_before("30001\n40001\n50001\n0\n", "70001\n70002\n70003\n70004\n");
    put_before("30001  0 0 0", "70001 1 2.1 0\n70002 3 2.1 0\n70003 1 3 0\n70004 3.5 2.1 0\n");
    put_before("-998, ", "6,\n70001 70002 0 0 -1000 0 0 0 0 0 0 0 0\n"
                         "7,\n70002 70004 0 0 -1000 0 0 0 0 0 0 0 0\n");
    put_before("-1\n\nEXZEN", "6 70001 70002 70003\n7 70002 70004 70003\n");
    Write_File(f.File("QUADXXUV.EIN"), in);
    ASSERT_EQ(Run_Program(f.path, "QUADXXUV.EIN"), 0);
    EXPECT_NE(Read_File(f.File("QUAD.RTI")).find("STAT 2\n"), std::string::npos);
    const std::string erf = Read_File(f.File("QUAD.ERF"));
    EXPECT_NE(erf.find("#NO -2026 70001 70002\n"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -2026 70002 70004\n"), std::string::npos) << erf;
    // the supports along the sides hold their nodes: no message for them
    EXPECT_EQ(erf.find("#NO -2026     1"), std::string::npos) << erf;
    EXPECT_TRUE(Exists(f.File("QUADXXUV.000")));
}
