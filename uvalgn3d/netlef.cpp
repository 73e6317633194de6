// Influence points on the net: every influence point of the block "EINF" becomes one load case
// of point loads in the pattern of its quantity, with the load-case names, the plot and drop
// records of the system data and the table of the influence points.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ipret.h"
#include "netcom.h"
#include "netload.h"
#include "netutil.h"
#include "p1449.h"
#include "rtl.h"
#include "units/units.h"
#include "vemowin/core.h"

namespace {

struct Pattern {
    int n;
    float d[8][2];
    float w[8];
};
const Pattern patterns[6] = {
    {3, {{0, 0}, {-1, 0}, {1, 0}}, {-2, 1, 1}},
    {3, {{0, 0}, {0, -1}, {0, 1}}, {-2, 1, 1}},
    {4, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}, {1, -1, -1, 1}},
    {8,
     {{-0.5f, 1}, {0.5f, 1}, {-1.5f, 0}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 0}, {-0.5f, -1}, {0.5f, -1}},
     {-1, 1, -1, 5, -5, 1, -1, 1}},
    {8,
     {{-1, -0.5f}, {-1, 0.5f}, {0, -1.5f}, {0, -0.5f}, {0, 0.5f}, {0, 1.5f}, {1, -0.5f}, {1, 0.5f}},
     {-1, 1, -1, 5, -5, 1, -1, 1}},
    {1, {{0, 0}}, {1}},
};
const char* suffix[5] = {": mxx *8pi", ": myy *8pi", ": mxy *8pi", ": qx *pi/2", ": qy *pi/2"};

void sys(std::string_view line) {
    Uv_Write_Line(uv_load.unit, line);
}

void title3(const char* key) {
    sys("");
    sys("");
    sys("");
    sys(key);
}

// A load-case name block written by an earlier writer would stand beside the names of the
// influence cases: the calculation would read two lists. The earlier one is taken out.
void drop_earlier_names(int unit) {
    std::string file = units::File_Of(unit);
    if (file.empty()) return;
    units::Close(unit, false);
    std::vector<std::string> keep;
    bool found = false;
    {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        bool skip = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string t = Uv_Trim(line);
            size_t b = t.find_first_not_of(' ');
            std::string s = b == std::string::npos ? std::string() : t.substr(b);
            if (!skip && s == "LFTX") {
                skip = found = true;
                while (!keep.empty() && Uv_Trim(keep.back()).empty())
                    keep.pop_back();
                continue;
            }
            if (skip) {
                if (s.rfind("-1", 0) == 0) skip = false;
                continue;
            }
            keep.push_back(line);
        }
    }
    if (found) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const std::string& l : keep)
            out << l << '\n';
        out.close();
        if (!out) plat::Report_Write_Failure(file.c_str(), errno ? errno : EIO);
    }
    units::Open_Spec s;
    s.file = file;
    s.status = units::Status::Old;
    s.append = true;
    if (units::Open(unit, s) != units::Ok) Uv_Message(9997, {unit, 0});
}

} // namespace

bool Uv_Influence_Run() {
    return !net.dynamic && Uv_Find_Block(UV_IN, "EINF", false, true);
}

extern "C" void NETLEF_HEAD(void) {
    Uv_Load_Table(
        " Beschreibung der Einflussfl\x84"
        "chen  ",
        " 1 1", 80,
        {" Aufpunkt      X      Y      Z      Bezeichnung", "   -           m      m      m"});
}

extern "C" void NETLEF(int32_t* found) {
    Uv_Load_Net& m = uv_load_net;
    *found = 0;
    if (!Uv_Find_Block(UV_IN, "EINF", false, true)) return;
    *found = 1;
    // ordinary loads are not read in a run with influence points: say so when there are some
    if (Uv_Find_Block(UV_IN, "LASTEI", false, true)) {
        int32_t lc = -1, a = 0, b = 0;
        char t[21];
        if (units::Read(UV_IN, "(3I5,A20)",
                        {units::ref(lc), units::ref(a), units::ref(b), units::text(t, 20)}) ==
                units::Ok &&
            lc >= 0)
            Uv_Load_Warning(-2043, "#NO-2043 Lasteingabe wird wegen EINF nicht ber\x81"
                                   "cksichtigt"); // berücksichtigt
    }
    drop_earlier_names(uv_load.unit);
    Uv_Load_Append_Position(uv_load.unit);
    Uv_Find_Block(UV_IN, "EINF", false, true);
    title3("EINF");
    title3("LAST");
    std::vector<std::string> names;
    int32_t lc = 0;
    float h = m.elsize;
    for (;;) {
        int32_t P = 0, kind = 0;
        float x = 0, y = 0, z = 0;
        char name[21];
        std::memset(name, ' ', 20);
        name[20] = 0;
        if (units::Read(UV_IN, "(I5,3F10.0,i5,a)",
                        {units::ref(P), units::ref(x), units::ref(y), units::ref(z),
                         units::ref(kind), units::text(name, 20)}) != units::Ok)
            Uv_Read_Failure("EINF");
        if (P < 0) break;
        ++lc;
        double s = 1.0;
        const Pattern* pat = nullptr;
        if (kind >= 1 && kind <= 5) {
            char b[32];
            std::snprintf(b, sizeof b, "P%04d%s", P % 10000, suffix[kind - 1]);
            std::memset(name, ' ', 20);
            std::memcpy(name, b, std::min<size_t>(std::strlen(b), 20));
            s = 0.002181658f / (h * h);
            if (kind >= 4) s *= 0.0625 / h;
            pat = &patterns[kind - 1];
        } else if (kind == 6) {
            pat = &patterns[5];
        }
        if (lc <= 200) names.push_back(std::string(name, 20));
        bool ok = true;
        if (x == 0 && y == 0 && z == 0) {
            int32_t ix = Uv_Load_Point_Index(m, P);
            if (ix < 0) {
                Uv_Load_Warning(-2034, "#NO-2034" + Uv_I(lc, 10) + Uv_I(P, 10));
                ok = false;
            } else {
                x = m.pt_xyz[size_t(3 * ix)];
                y = m.pt_xyz[size_t(3 * ix + 1)];
                z = m.d3 ? m.pt_xyz[size_t(3 * ix + 2)] : 0;
            }
        }
        std::string row;
        units::Write_Internal(
            row, "(3X,i5,3x,3f7.2,4x,a)",
            {units::val(P), units::val(x), units::val(y), units::val(z), units::val(name, 20)});
        Uv_Row(row);
        if (!pat) {
            Uv_Load_Warning(-2033, "#NO-2033" + Uv_I(lc, 10) + Uv_I(P, 10) + Uv_I(kind, 10));
            continue;
        }
        if (!ok) continue;
        if (!m.d3) s = -s;
        for (int j = 0; j < pat->n; ++j) {
            float g[3] = {x + pat->d[j][0] * h, y + pat->d[j][1] * h, z};
            int32_t pos = 0;
            float w[4];
            int32_t e = Uv_Load_Find_Element(m, g, &pos, w);
            if (e == 0) {
                std::string l;
                units::Write_Internal(
                    l, "('#NO',i5,I5,3f10.2)",
                    {units::val(int32_t(-2022)), units::val(lc), units::val(g, 3)});
                Uv_Load_Warning(-2022, l);
                continue;
            }
            if (j == 0) {
                float t = m.elem[size_t(e - 1)].thick;
                s *= double(t) * t * t * m.pos[size_t(pos - 1)].E;
            }
            float v[9] = {g[0], g[1], 0, 0, float(pat->w[j] * s), 0, 0, 0, g[2]};
            Uv_Load_Write("(4I6,2F10.3,6F10.1,f10.3)", pos, e, lc, 4, v, 9);
        }
    }
    sys("   -1");
    if (net.scratch_lines > 0) NETLEF_HEAD();
    title3("LFTX");
    for (size_t c = 0; c < names.size(); ++c)
        units::Write(uv_load.unit, "(1X,I3,2h ',A,1h')",
                     {units::val(int32_t(c + 1)), units::val(names[c].data(), 20)});
    sys("   -1");
    sys("");
    sys("");
    units::Write(uv_load.unit, "(A4)", {units::val(std::string_view(" PLOT"))});
    float sx = m.plot_scale[0], sy = m.plot_scale[1];
    float r[3] = {sx, sy, sx != 0 ? h * 95 / sx : 0};
    units::Write(uv_load.unit, "(3F10.4)", {units::val(r, 3)});
    units::Write(uv_load.unit, "(3I5,A)",
                 {units::val(int32_t(1)), units::val(lc), units::val(int32_t(1)),
                  units::val(std::string_view(" -1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"))});
    sys("-1 /");
    title3("DROP");
    sys("    1   -1  100");
    sys("    2   -1  100");
    sys("    3   -1  100");
    sys("   -1 /");
}
