#include "kwint/shell/kwshellexport.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <vector>

#include "kwint/app/kwshellexp.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineshell.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/shell/kwshellmat.h"

namespace {

constexpr double Match = 1e-6;
constexpr double Axis_Radius = 0.02;

using Key = std::array<std::int64_t, 2>;
struct Key_Hash {
    size_t operator()(const Key& k) const {
        size_t h = 1469598103934665603ull;
        for (std::int64_t v : k) h = (h ^ std::hash<std::int64_t>()(v)) * 1099511628211ull;
        return h;
    }
};

struct Export_Lists {
    std::vector<Export_Plane> planes;
    std::vector<Export_Support> supports;
    // The planes by d and nx rounded to cells of the match width: a match lies in the same or a
    // neighbouring cell of both (the other two values are compared with the candidates).
    std::unordered_map<Key, std::vector<int>, Key_Hash> grid;
    int line_supports = 0, point_supports = 0;
};
Export_Lists lists;

Key Cell(const double v[4]) {
    Key k;
    for (int j = 0; j < 2; ++j)
        k[size_t(j)] = std::int64_t(std::floor(v[j] / Match));
    return k;
}

// The first plane (lowest number) within the match width of all four values; -1 for none.
int Find_Plane(const double v[4]) {
    const Key c = Cell(v);
    int found = -1;
    for (int m = 0; m < 9; ++m) {
        Key k = c;
        for (int j = 0, r = m; j < 2; ++j, r /= 3)
            k[size_t(j)] += r % 3 - 1;
        const auto it = lists.grid.find(k);
        if (it == lists.grid.end()) continue;
        for (int p : it->second) {
            const Export_Plane& e = lists.planes[size_t(p)];
            if (std::fabs(e.d - v[0]) < Match && std::fabs(e.nx - v[1]) < Match &&
                std::fabs(e.ny - v[2]) < Match && std::fabs(e.nz - v[3]) < Match &&
                (found < 0 || p < found))
                found = p;
        }
    }
    return found;
}

std::string Fixed(const std::string& s, size_t width) {
    std::string r = s.substr(0, width);
    r.resize(width, ' ');
    return r;
}

} // namespace

int Export_Line_Kind(double rs, double zs, double re, double ze, int haunched) {
    const bool flat = std::fabs(ze - zs) < 0.001 && !haunched;
    int kind = Export_General;
    if (rs < Axis_Radius) kind = flat ? Export_Ring_From_Start : Export_Cone_From_Start;
    if (re < Axis_Radius) kind = flat ? Export_Ring_From_End : Export_Cone_From_End;
    return kind;
}

void Collect_Export_Segment_Planes(int position, double rs, double zs, double re, double ze,
                                   const double ss[3], const double es[3], int S, int E,
                                   int segments) {
    if (segments < 1) return;
    const double alpha = std::atan2(ze - zs, re - rs) * 180.0 / M_PI;
    const int start_type = std::fabs(rs) >= Axis_Radius ? 1 : 2;
    const int end_type = std::fabs(re) >= Axis_Radius ? 1 : 2;
    // The outer end O and the inner end I.
    const bool start_outer = re <= rs;
    const double ro = start_outer ? rs : re, zo = start_outer ? zs : ze;
    const double ri = start_outer ? re : rs, zi = start_outer ? ze : zs;
    for (int i = 0; i < segments; ++i) {
        const double f0 = 2 * M_PI * i / segments, f1 = 2 * M_PI * (i + 1) / segments;
        const double P1[3] = {ro * std::cos(f0), ro * std::sin(f0), zo};
        const double P2[3] = {ri * std::cos(f0), ri * std::sin(f0), zi};
        const double P3[3] = {ro * std::cos(f1), ro * std::sin(f1), zo};
        const double a[3] = {P2[0] - P1[0], P2[1] - P1[1], P2[2] - P1[2]};
        const double b[3] = {P3[0] - P1[0], P3[1] - P1[1], P3[2] - P1[2]};
        double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                       a[0] * b[1] - a[1] * b[0]};
        double d = n[0] * P1[0] + n[1] * P1[1] + n[2] * P1[2];
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (!(len > 0)) continue;
        double sign = 1;
        if (std::fabs(d) >= Match) {
            sign = d > 0 ? 1 : -1;
        } else {
            for (double c : n)
                if (std::fabs(c) >= 1e-4) {
                    sign = c > 0 ? 1 : -1;
                    break;
                }
        }
        const double v[4] = {sign * d / len, sign * n[0] / len, sign * n[1] / len,
                             sign * n[2] / len};
        int plane = Find_Plane(v);
        if (plane < 0) {
            Export_Plane e;
            e.number = int(lists.planes.size());
            char name[64];
            std::snprintf(name, sizeof name, "Pos. %d, Segm. %d", position, i + 1);
            e.name = Fixed(name, 21);
            e.d = v[0], e.nx = v[1], e.ny = v[2], e.nz = v[3];
            lists.planes.push_back(e);
            lists.grid[Cell(v)].push_back(e.number);
            plane = e.number;
        }
        Collect_Export_Support(S + i + 1, start_type, alpha, ss, plane);
        Collect_Export_Support(E + i + 1, end_type, alpha, es, plane);
    }
}

void Collect_Export_Support(int number, int type, double alpha, const double values[3],
                            int plane) {
    if (!values || (values[0] == 0 && values[1] == 0 && values[2] == 0)) return;
    if (type == 2 && number % 100 != 1) return;
    for (const Export_Support& s : lists.supports)
        if (s.number == number) return;
    Export_Support s;
    s.number = number, s.type = type, s.alpha = alpha, s.plane = plane;
    for (int k = 0; k < 3; ++k)
        s.v[k] = values[k];
    lists.supports.push_back(s);
    ++(type == 1 ? lists.line_supports : lists.point_supports);
}

void Write_Export_Planes(FILE* f) {
    if (!f) return;
    std::fprintf(f, "PLANES %d\n", int(lists.planes.size()));
    for (const Export_Plane& p : lists.planes) {
        std::fprintf(f, " %2d %.13g %.13g %.13g %.13g \xAE%s\xAF\n", 1, p.d, p.nx, p.ny, p.nz,
                     p.name.c_str());
        std::fprintf(f, "     %f %f %f %f %f %f\n", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        std::fprintf(f, "     %f %f %f %f %f\n", 0.0, 0.0, 0.0, 0.0, 0.005);
        std::fprintf(f, "     11 268435638 0 0.250000 0.250000\n");
        std::fprintf(f, "     0 0 1 0 0.000000 0.000000\n");
    }
    std::fprintf(f, "\n");
    lists.planes.clear();
    lists.grid.clear();
}

void Write_Export_Supports(FILE* f) {
    if (!f) return;
    if (lists.line_supports) {
        std::fprintf(f, "LINE_LAG %d\n", lists.line_supports);
        for (const Export_Support& s : lists.supports)
            if (s.type == 1)
                std::fprintf(f, " -2  %d 0 0 1 %d %f 0.0 %f %f %f 0.0 0.0\n", s.number, s.plane,
                             s.alpha, s.v[0], s.v[1], s.v[2]);
        std::fprintf(f, "\n");
    }
    if (lists.point_supports) {
        std::fprintf(f, "POINT_LAG %d\n", lists.point_supports);
        for (const Export_Support& s : lists.supports)
            if (s.type == 2)
                std::fprintf(f, " -2 %d 0 0 0 %f %f %f %f 0.0 0.0  0.0 0.0 0.0\n", s.number,
                             s.v[0], s.v[0], s.v[1], s.v[2]);
        std::fprintf(f, "\n");
    }
}

void Free_Export_Lists(void) {
    lists = Export_Lists{};
}

int Count_Export_Planes(void) {
    return int(lists.planes.size());
}
const Export_Plane* Get_Export_Plane(int number) {
    return number >= 0 && number < Count_Export_Planes() ? &lists.planes[size_t(number)] : nullptr;
}
int Count_Export_Supports(void) {
    return int(lists.supports.size());
}
const Export_Support* Get_Export_Support(int index) {
    return index >= 0 && index < Count_Export_Supports() ? &lists.supports[size_t(index)] : nullptr;
}

int Write_Export_Area_Material(FILE* f, int kind, const Shell_Material* m, int P, int S, int E,
                               int n) {
    if (!f || !m || n < 1) return 0;
    const int type = m->kind == 0 ? 1 : m->kind == 1 ? 0 : 2;
    const int number = m->kind == 0 ? m->steel_grade : m->kind == 1 ? m->concrete_class : 0;
    double cbn = 0, cbl = 0;
    if (m->bedding) {
        cbn = m->bedding_varies ? (m->cbn_a + m->cbn_e) / 2 : m->cbn_a;
        cbl = m->bedding_varies ? (m->cbl_a + m->cbl_e) / 2 : m->cbl_a;
    }
    const bool ring = kind == Export_Ring_From_Start || kind == Export_Ring_From_End;
    const bool haunched = m->haunched && !ring;
    const int records = ring ? 1 : n;
    bool ok = true;
    for (int i = 0; i < records; ++i) {
        const int next = i + 2 > n ? 1 : i + 2; // the following segment, the first after the last
        ok = ok && std::fprintf(f, " -5 %d %d %d %d", 100 * P + i + 1, number, m->bedding ? 1 : 0,
                                haunched ? 2 : 1) > 0;
        if (haunched && kind == Export_Cone_From_Start)
            ok = ok && std::fprintf(f, " %d %d %d", S + 1, E + i + 1, E + next) > 0;
        else if (haunched)
            ok = ok && std::fprintf(f, " %d %d %d", S + i + 1, S + next,
                                    kind == Export_Cone_From_End ? E + 1 : E + i + 1) > 0;
        else
            ok = ok && std::fprintf(f, " 0 0 0") > 0;
        ok = ok && std::fprintf(f, " %f %f %f %f %f", m->E, m->density, m->nu, m->alpha_t,
                                cbn * 1000) > 0;
        if (haunched && kind == Export_Cone_From_Start)
            ok = ok && std::fprintf(f, " 0.0 %f %f %f\n", m->tA, m->tE, m->tE) > 0;
        else if (haunched)
            ok = ok && std::fprintf(f, " 0.0 %f %f %f\n", m->tA, m->tA, m->tE) > 0;
        else
            ok = ok && std::fprintf(f, " %f 0.0 0.0 0.0\n", m->tA) > 0;
        ok = ok && std::fprintf(f, "    0 1 0.0 0.0 0.0 1 0.0 %f\n", cbl * 1000) > 0;
        if (type == 1)
            ok = ok && std::fprintf(f, "    %d %f\n", 1, m->gamma_m) > 0;
        else
            ok = ok && std::fprintf(f, "    %d 1.0\n", type) > 0;
    }
    return ok ? 1 : 0;
}

int Write_Export_Selection_List(FILE* f, int kind, int P, int n) {
    if (!f || n < 1) return 0;
    const bool ring = kind == Export_Ring_From_Start || kind == Export_Ring_From_End;
    bool ok = std::fprintf(f, "1 \xAESchalenposition %d\xAF 0 0 %d 0 0 0 0 0 0 0 0\n", P,
                           ring ? 1 : n) > 0;
    for (int i = 0; i < (ring ? 1 : n); ++i)
        ok = ok && std::fprintf(f, " %d", 100 * P + i + 1) > 0;
    ok = ok && std::fprintf(f, "\n") > 0;
    return ok ? 1 : 0;
}

namespace {

const char* const Blank_Name = "\xAE                    \xAF";

double Clean(double v) {
    return std::fabs(v) < 1e-9 ? 0.0 : v;
}

int Next(int base, int i, int n) {
    return base + (i + 1 < n ? i + 2 : 1);
}

} // namespace

int Write_Export_Ring_Points(FILE* f, int k, double r, double z, int n) {
    if (!f || n < 1) return 0;
    const int count = r < Axis_Radius ? 1 : n;
    for (int i = 0; i < count; ++i) {
        const double phi = 2 * M_PI * i / n;
        std::fprintf(f, "%d %d 0 %f %f %f %s\n", 100 * k + i + 1, 100 * k + i + 1,
                     Clean(r * std::cos(phi)), Clean(r * std::sin(phi)), z, Blank_Name);
    }
    return count;
}

int Write_Export_Ring_Lines(FILE* f, int k, double r, int n) {
    if (!f || n < 1 || r < Axis_Radius) return 0;
    for (int i = 0; i < n; ++i)
        std::fprintf(f, "%d %d 0 %d %d %s\n", 100 * k + i + 1, 100 * k + i + 1, 100 * k + i + 1,
                     Next(100 * k, i, n), Blank_Name);
    return n;
}

int Write_Export_Meridian_Lines(FILE* f, int kind, int m, int S, int E, int n) {
    if (!f || n < 1) return 0;
    if (kind != Export_General && kind != Export_Cone_From_Start && kind != Export_Cone_From_End)
        return 0;
    for (int i = 0; i < n; ++i) {
        const int a = kind == Export_Cone_From_Start ? S + 1 : S + i + 1;
        const int b = kind == Export_Cone_From_End ? E + 1 : E + i + 1;
        std::fprintf(f, "%d %d 0 %d %d %s\n", m + i + 1, m + i + 1, a, b, Blank_Name);
    }
    return n;
}

int Write_Export_Position_Areas(FILE* f, int kind, int P, int m, int S, int E, int n) {
    if (!f || n < 1) return 0;
    char name[64];
    if (kind == Export_Ring_From_Start || kind == Export_Ring_From_End) {
        std::snprintf(name, sizeof name, "Position %d", P);
        std::fprintf(f, "%d %d 0 1 %d \xAE%s\xAF\n", 100 * P + 1, 100 * P + 1, n,
                     Fixed(name, 32).c_str());
        const int base = kind == Export_Ring_From_Start ? E : S;
        for (int i = 0; i < n; ++i) {
            std::fprintf(f, "    %d 0", base + i + 1);
            if ((i + 1) % 6 == 0) std::fprintf(f, "\n");
        }
        if (n % 6) std::fprintf(f, "\n");
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        std::snprintf(name, sizeof name, "Position %d/%d", P, i + 1);
        const int edges = kind == Export_General ? 4 : 3;
        std::fprintf(f, "%d %d 0 1 %d \xAE%s\xAF\n", 100 * P + i + 1, 100 * P + i + 1, edges,
                     Fixed(name, 32).c_str());
        std::fprintf(f, "    %d 0", m + i + 1);
        if (kind != Export_Cone_From_End) std::fprintf(f, "    %d 0", E + i + 1);
        std::fprintf(f, "    %d 1", Next(m, i, n));
        if (kind != Export_Cone_From_Start) std::fprintf(f, "    %d 1", S + i + 1);
        std::fprintf(f, "\n");
    }
    return n;
}

int Write_Export_Positions(FILE* areas, FILE* design, const Model_Line* line, int kind, int P,
                           int m, int S, int E, int n) {
    if (!areas || !design || !line || !line->start || !line->end || !line->shell_options ||
        n < 1)
        return 0;
    double a[3], b[3];
    Get_Point_Coords(line->start, &a[0], &a[1], &a[2]);
    Get_Point_Coords(line->end, &b[0], &b[1], &b[2]);
    // The apex lies in the plane of the line's first segment of this export's division.
    Set_Shell_Export_Segments(n);
    int ring = 0;
    double value = 0;
    Shell_Segment_Apex_Offset(a, b, &ring, &value);
    const int positions = Write_Export_Position_Areas(areas, kind, P, m, S, E, n);
    if (std::ferror(areas)) return 0;
    // The positions of one line share their options: the block is made once under the number
    // 0 and written under each position's number.
    char* text = nullptr;
    size_t size = 0;
    FILE* block = open_memstream(&text, &size);
    if (!block) return 0;
    const int made = Write_Line_Shell_Options_As_Position(line, 0, ring, value, block);
    std::fclose(block);
    const std::string options = text ? std::string(text, size) : std::string();
    std::free(text);
    if (!made || options.rfind("0 ", 0) != 0) return 0;
    for (int i = 0; i < positions; ++i)
        if (std::fprintf(design, "%d", 100 * P + i + 1) < 0 ||
            std::fwrite(options.data() + 1, 1, options.size() - 1, design) != options.size() - 1)
            return 0;
    return positions;
}
