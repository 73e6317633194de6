// The polygon and wall-line caches of imported sections (declared in qimport.h).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "vemoextr/members/qimport.h"

namespace {

struct Pt {
    double y, z;
};

// A cache knows its record by address and by a copy of its text, so that a record refilled or
// freed and made anew at the same address is read again.
struct Key {
    const QImport* q = nullptr;
    std::string text;
    // An empty key holds for no record, and neither does a record without text, so such a record
    // is read anew at each Prepare call.
    bool holds(const QImport* r) const { return q && r == q && r->text && text == r->text; }
    void take(const QImport* r) { q = r, text = r->text ? r->text : ""; }
    void clear() { q = nullptr, text.clear(); }
};

Key polygon_key;
// Changes together with polygon_key, which is taken after a complete read; a failed read leaves
// both empty.
std::vector<std::vector<Pt>> polygons;

Key wall_key;
struct Wall {
    Pt a, e;
    double t;
};
std::vector<Wall> walls;

// A section without the value is simply not shifted, since 0 is then subtracted from its
// coordinates.
double Value_Or_Zero(const QImport* q, const char* key) {
    double v = 0;
    return QImport_Value(q, key, &v) ? v : 0;
}

// The arc from p to q whose apex lies at rise h beside the chord: its inner points.
void Divide_Arc(Pt p, Pt q, double a, std::vector<Pt>* out) {
    // The parameter a is the rise as a fraction of the chord, so a = 0.5 on a chord of length 2
    // gives h = 1, a half circle.
    const double dy = q.y - p.y, dz = q.z - p.z, L = std::sqrt(dy * dy + dz * dz);
    if (L == 0) return;
    double h = a * L;
    // The radius divides by h, so an almost flat arc gets a least rise in place of a huge or
    // infinite radius.
    if (std::fabs(h) < 1e-5 * L) h = 1e-5 * L;
    const Pt m{(p.z - q.z) / L, dy / L}; // the chord turned towards +z for a chord along +y
    // Carries the sign of h. With L = 2 and h = 1 it is 4 / 8 + 1 / 2 = 1.
    const double radius = L * L / (8 * h) + h / 2;
    // Half the opening angle is seen from the centre. A rise larger than the radius makes the
    // second argument negative, which yields arcs beyond a half circle; with L = 2 and h = 1 it is
    // 0 and theta is pi.
    const double theta = 2 * std::atan2(L, 2 * (std::fabs(radius) - std::fabs(h)));
    // About one inner point per 0.2 rad and at least three; a half circle gets int(15.7) = 15.
    const int k = std::max(3, int(theta * 5));
    const Pt mid{(p.y + q.y) / 2, (p.z + q.z) / 2};
    const Pt apex{mid.y + h * m.y, mid.z + h * m.z};
    const Pt c{apex.y - radius * m.y, apex.z - radius * m.z};
    const Pt v{p.y - c.y, p.z - c.z};
    auto turned = [&](double angle) {
        const double cs = std::cos(angle), sn = std::sin(angle);
        return Pt{c.y + cs * v.y - sn * v.z, c.z + sn * v.y + cs * v.z};
    };
    // The sense of the walk: the one whose half-way point is the apex.
    const Pt plus = turned(theta / 2), minus = turned(-theta / 2);
    const double dp = std::hypot(plus.y - apex.y, plus.z - apex.z);
    const double dm = std::hypot(minus.y - apex.y, minus.z - apex.z);
    const double sense = dp <= dm ? 1 : -1;
    // Dividing by k + 1 leaves out both ends of the arc, which the caller adds itself as polygon
    // vertices.
    for (int i = 1; i <= k; ++i) out->push_back(turned(sense * theta * i / (k + 1)));
}

// A format with fewer than four conversions leaves the trailing arguments untouched, which is how
// the node lines are read with three.
bool Scan_Line(const char* format, int wanted, int* a, double* b, double* c, double* d) {
    const char* line = QImport_Next_Line();
    if (!line) return false;
    return std::sscanf(line, format, a, b, c, d) == wanted;
}

} // namespace

extern "C" {

// Must run before the size and vertex queries, which answer 0 for a record the cache does not
// hold. Returns the number of polygons, or 0 when the block is missing or malformed.
int Prepare_QImport_Polygons(const QImport* q) {
    if (!q) return 0;
    if (polygon_key.holds(q)) return int(polygons.size());
    polygon_key.clear(), polygons.clear();
    const double ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_");
    int n = 0;
    if (!QImport_Seek_Keyword(q, "POLYS", &n)) return 0;
    if (n > 99) n = 99;
    std::vector<std::vector<Pt>> read;
    // The number after POLYS is one less than the polygons that follow: POLYS 2 is read as three,
    // and the limit of 99 admits a hundred.
    for (int i = 0; i <= n; ++i) {
        const char* line = QImport_Next_Line();
        int count = 0;
        if (!line || std::sscanf(line, "%d", &count) != 1 || count < 0) return 0;
        struct Raw {
            Pt p;
            double arc;
        };
        // The points are gathered first because an arc needs the vertex after it, which for the
        // last side is the first vertex again.
        std::vector<Raw> raw;
        for (int j = 0; j < count; ++j) {
            int number = 0;
            double y = 0, z = 0, arc = 0;
            line = QImport_Next_Line();
            if (!line || std::sscanf(line, "%d%lf%lf%lf", &number, &y, &z, &arc) != 4) return 0;
            raw.push_back({{y - ey, z - ez}, arc});
        }
        std::vector<Pt> polygon;
        for (size_t j = 0; j < raw.size(); ++j) {
            polygon.push_back(raw[j].p);
            if (raw[j].arc != 0)
                Divide_Arc(raw[j].p, raw[(j + 1) % raw.size()].p, raw[j].arc, &polygon);
        }
        read.push_back(std::move(polygon));
    }
    polygons = std::move(read);
    polygon_key.take(q);
    return int(polygons.size());
}

// Counts the inner points of the arcs as well as the vertices given in the text.
int Get_QImport_Polygon_Size(const QImport* q, int i) {
    if (!polygon_key.holds(q) || i < 0 || i >= int(polygons.size())) return 0;
    return int(polygons[size_t(i)].size());
}

int Get_QImport_Polygon_Vertex(const QImport* q, int i, int j, int* turn, double* point,
                               double* direction) {
    if (!polygon_key.holds(q) || i < 0 || i >= int(polygons.size()) || !turn || !point || !direction)
        return 0;
    const std::vector<Pt>& poly = polygons[size_t(i)];
    const int size = int(poly.size());
    if (j < 0 || j > size || size == 0) return 0;
    // An index equal to the size is the first vertex again, so a caller can walk j from 0 to size
    // and close the outline.
    if (j == size) j = 0;
    const Pt p = poly[size_t(j)], prev = poly[size_t((j + size - 1) % size)],
             next = poly[size_t((j + 1) % size)];
    point[0] = 0, point[1] = p.y, point[2] = p.z;
    const double le = std::hypot(p.y - prev.y, p.z - prev.z);
    const double lg = std::hypot(p.y - next.y, p.z - next.z);
    *turn = 0;
    direction[0] = direction[1] = direction[2] = 0;
    // A vertex that coincides with a neighbour has no usable side direction; it is still returned,
    // with turn 0 and a zero direction.
    if (le > 0 && lg > 0) {
        const Pt e{(p.y - prev.y) / le, (p.z - prev.z) / le};
        const Pt g{(p.y - next.y) / lg, (p.z - next.z) / lg};
        // Both unit vectors run from a neighbour to the vertex, so they cancel on a straight run.
        // The 0.2 limit below treats bends under about 11.5 degrees, such as those inside a finely
        // divided arc, as no corner.
        const Pt u{e.y + g.y, e.z + g.z};
        const double lu = std::hypot(u.y, u.z);
        if (lu > 0.2) {
            // Tells convex from re-entrant corners by the sense of the walk. In the square (0,0),
            // (1,0), (1,1), (0,1) the vertex (1,0) has e = (1,0), g = (0,-1), cross = -2, so sigma
            // is 1 and the direction (0.71,-0.71) points outwards. At a re-entrant corner of the
            // same walk sigma is -1 and turns the direction out into the notch.
            const double cross = (e.y - g.y) * u.z - (e.z - g.z) * u.y;
            const int sigma = cross <= 0 ? 1 : -1;
            direction[1] = sigma * u.y / lu, direction[2] = sigma * u.z / lu;
            *turn = sigma;
        }
    }
    return 1;
}

int Prepare_QImport_Wall_Lines(const QImport* q) {
    if (!q) return 0;
    if (wall_key.holds(q)) return int(walls.size());
    wall_key.clear(), walls.clear();
    // The same shift as for the polygons keeps both caches in one coordinate system.
    const double ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_");
    int n = 0, m = 0;
    if (!QImport_Seek_Keyword(q, "NODES", &n)) return 0;
    std::vector<std::pair<int, Pt>> nodes;
    for (int i = 0; i < n; ++i) {
        int number = 0;
        double y = 0, z = 0, unused = 0;
        if (!Scan_Line("%d%lf%lf", 3, &number, &y, &z, &unused)) return 0;
        nodes.push_back({number, {y - ey, z - ez}});
    }
    // The search starts at the beginning of the text again, so the two blocks may stand in either
    // order.
    if (!QImport_Seek_Keyword(q, "LINES", &m)) return 0;
    auto find = [&](int number, Pt* out) {
        bool found = false;
        for (const auto& [k, p] : nodes)
            if (k == number) *out = p, found = true; // the last node of the number counts
        return found;
    };
    std::vector<Wall> read;
    for (int i = 0; i < m; ++i) {
        const char* line = QImport_Next_Line();
        int number = 0, a = 0, b = 0;
        double t = 0;
        if (!line || std::sscanf(line, "%d%d%d%lf", &number, &a, &b, &t) != 4) return 0;
        Wall w{{}, {}, t};
        // A line that names an unknown node fails the whole read, and the cache stays empty.
        if (!find(a, &w.a) || !find(b, &w.e)) return 0;
        read.push_back(w);
    }
    walls = std::move(read);
    wall_key.take(q);
    return int(walls.size());
}

int Get_QImport_Wall_Corner_Count(const QImport* q, int i) {
    return wall_key.holds(q) && i >= 0 && i < int(walls.size()) ? 4 : 0;
}

int Get_QImport_Wall_Corner(const QImport* q, int i, int k, int* flag, double* point,
                            double* direction) {
    if (!wall_key.holds(q) || i < 0 || i >= int(walls.size()) || k < 0 || k > 4 || !flag ||
        !point || !direction)
        return 0;
    const Wall& w = walls[size_t(i)];
    const double L = std::hypot(w.e.y - w.a.y, w.e.z - w.a.z);
    // A wall without length has no direction; it is counted with four corners all the same, so
    // callers must check this result.
    if (L == 0) return 0;
    // d runs along the wall and n across it. A wall from (0,0) to (10,0) with t = 2 has n = (0,-1)
    // and the corners (0,-1), (10,-1), (10,1), (0,1) in this order; k = 4 repeats the first.
    const Pt d{(w.e.y - w.a.y) / L, (w.e.z - w.a.z) / L}, n{d.z, -d.y};
    const double h = w.t / 2, r = 1 / std::sqrt(2.0);
    Pt p{}, dir{};
    switch (k % 4) {
    case 0: p = {w.a.y + h * n.y, w.a.z + h * n.z}, dir = {-d.y + n.y, -d.z + n.z}; break;
    case 1: p = {w.e.y + h * n.y, w.e.z + h * n.z}, dir = {d.y + n.y, d.z + n.z}; break;
    case 2: p = {w.e.y - h * n.y, w.e.z - h * n.z}, dir = {d.y - n.y, d.z - n.z}; break;
    default: p = {w.a.y - h * n.y, w.a.z - h * n.z}, dir = {-d.y - n.y, -d.z - n.z}; break;
    }
    *flag = 1;
    point[0] = 0, point[1] = p.y, point[2] = p.z;
    // The direction is the sum of two perpendicular unit vectors, so the factor 1/sqrt(2) brings
    // it back to length 1.
    direction[0] = 0, direction[1] = dir.y * r, direction[2] = dir.z * r;
    return 1;
}

} // extern "C"
