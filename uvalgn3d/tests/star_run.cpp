// Fixed stars on the boundary of a position: the L-shaped plate with a star at its re-entrant
// corner, at a convex corner and at a point on an edge, meshed and calculated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "helpers.h"
#include "netutil.h"
#include "plate_input.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The net of the system data: node coordinates (KOORdinaten) and the area elements of SYST.
struct Net {
    std::map<int, std::array<double, 2>> xy;
    std::vector<std::vector<int>> elements;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

std::vector<double> Numbers(const std::string& l) {
    std::vector<double> v;
    std::istringstream in(l);
    for (std::string t; in >> t;)
        try {
            v.push_back(std::stod(t));
        } catch (...) {
        }
    return v;
}

std::vector<std::string> Block(const std::vector<std::string>& all, const std::string& title) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < all.size() && all[i] != title)
        ++i;
    for (++i; i < all.size(); ++i) {
        const std::string& l = all[i];
        if (!l.empty() && (std::isalpha(static_cast<unsigned char>(l[0])) || l[0] == '$')) break;
        out.push_back(l);
    }
    return out;
}

Net Read_Net(const std::string& sysdata) {
    Net n;
    const std::vector<std::string> all = Lines(sysdata);
    for (const std::string& l : Block(all, "KOORdinaten")) {
        const std::vector<double> v = Numbers(l);
        if (v.size() == 4) n.xy[int(v[0])] = {v[1], v[2]};
    }
    const std::vector<std::string> syst = Block(all, "SYST");
    for (size_t i = 0; i + 1 < syst.size(); ++i) {
        const std::vector<double> v = Numbers(syst[i]);
        if (v.size() == 7 && v[0] == 4 && (v[1] == 3 || v[1] == 4)) {
            const std::vector<double> c = Numbers(syst[i + 1]);
            std::vector<int> e;
            for (int k = 0; k < int(v[1]) && k < int(c.size()); ++k)
                e.push_back(int(c[size_t(k)]));
            n.elements.push_back(e);
        }
    }
    return n;
}

} // namespace


struct L_Case {
    double h = 0.8;
    double turn = 0;      // degrees, the whole plate turned about the origin
    bool edge_point = false; // point 7 at (0, 2) on the edge from 4 to 5
    std::vector<std::string> fixed;
};

struct L_Run {
    std::string rti, erf;
    Net net;
    std::vector<std::array<double, 2>> outline;
};

std::array<double, 2> Turned(double x, double y, double deg) {
    const double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    return {c * x - s * y, s * x + c * y};
}

L_Run Run_L(const L_Case& lc, const std::string& keep = "") {
    Plate_Input in;
    in.id = "LPLT";
    in.elsize = lc.h;
    const double xy[7][2] = {{4, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 0}, {4, 0}, {0, 2}};
    L_Run r;
    for (int k = 0; k < (lc.edge_point ? 7 : 6); ++k) {
        const std::array<double, 2> q = Turned(xy[k][0], xy[k][1], lc.turn);
        in.points.push_back({k + 1, q[0], q[1]});
    }
    std::vector<std::array<int, 2>> b = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}};
    if (lc.edge_point) b = {{1, 2}, {2, 3}, {3, 4}, {4, 7}, {7, 5}, {5, 6}, {6, 1}};
    for (auto& s : b) {
        in.boundary.push_back(Uv_F("GERAD %d %d 0", s[0], s[1]));
        in.supports.push_back({s[0], s[1], s[0] == 5 || s[1] == 5 ? 3 : 5});
        r.outline.push_back(Turned(xy[s[0] - 1][0], xy[s[0] - 1][1], lc.turn));
    }
    in.fixed = lc.fixed;
    in.cases = {{{6, 5.0}}};
    Temp_Folder f;
    Write_Plate(f.path, in);
    if (!keep.empty()) Write_Plate(keep, in);
    Run_Program(f.path, "LPLTXXUV.EIN");
    r.rti = Read_File(f.File("LPLT.RTI"));
    r.erf = Exists(f.File("LPLT.ERF")) ? Read_File(f.File("LPLT.ERF")) : "";
    r.net = Read_Net(Read_File(f.File("LPLTXXUV.000")));
    return r;
}

double Min_Angle_Near(const Net& n, double x, double y, double r) {
    double amin = 180;
    for (const auto& e : n.elements) {
        const size_t m = e.size();
        bool near = false;
        for (int k : e)
            near = near || std::hypot(n.xy.at(k)[0] - x, n.xy.at(k)[1] - y) < r;
        if (!near) continue;
        for (size_t i = 0; i < m; ++i) {
            const auto& a = n.xy.at(e[(i + m - 1) % m]);
            const auto& c = n.xy.at(e[i]);
            const auto& d = n.xy.at(e[(i + 1) % m]);
            const double ux = a[0] - c[0], uy = a[1] - c[1], vx = d[0] - c[0], vy = d[1] - c[1];
            amin = std::min(amin, std::acos((ux * vx + uy * vy) / std::hypot(ux, uy) / std::hypot(vx, vy)) * 180 / kPi);
        }
    }
    return amin;
}

int Nodes_Within(const Net& n, double x, double y, double r) {
    int k = 0;
    for (auto& [id, p] : n.xy)
        k += std::hypot(p[0] - x, p[1] - y) < r + 1e-3;
    return k;
}

TEST(StarRun, Explore) {
    struct C { const char* name; double cx, cy; int point; bool edge; };
    for (const C& c : {C{"reentrant", 2, 2, 2, false}, C{"convex", 0, 0, 5, false}, C{"edge", 0, 2, 7, true}}) {
        for (double turn : {0.0, 20.0}) {
            for (double h : {0.5, 0.8, 1.0}) {
                L_Case lc;
                lc.h = h;
                lc.turn = turn;
                lc.edge_point = c.edge;
                const std::array<double, 2> ctr = Turned(c.cx, c.cy, turn);
                const L_Run without = Run_L(lc);
                lc.fixed = {Uv_F("STERN %d 0.50 1.50", c.point)};
                const L_Run with = Run_L(lc, std::string("/tmp/h230c_dbg/") + c.name + std::to_string(int(turn)) + "_" + std::to_string(int(h * 10)));
                std::cerr << c.name << " turn " << turn << " h " << h << ": without " << Nodes_Within(without.net, ctr[0], ctr[1], 1.5)
                          << " " << without.rti.substr(0, 6) << " min " << Min_Angle_Near(without.net, ctr[0], ctr[1], 2.0)
                          << " | with " << Nodes_Within(with.net, ctr[0], ctr[1], 1.5) << " " << with.rti.substr(0, 6)
                          << " min " << Min_Angle_Near(with.net, ctr[0], ctr[1], 2.0) << "\n";
                if (!with.erf.empty()) std::cerr << with.erf;
            }
        }
    }
}
