// Photo-view solids of member sections.
#include "vemoextr/members/photosolid.h"

#include "vemoextr/members/qimpprint.h"
#include "vemoextr/members/secdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One over root 2. The sum of two perpendicular vectors of equal length, times this factor, has
// that same length again.
constexpr double kHalfRoot = 0.7071067811865475;

struct V3 {
    double x, y, z;
};

V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator*(double f, V3 a) {
    return {f * a.x, f * a.y, f * a.z};
}
V3 From(const double v[3]) {
    return {v[0], v[1], v[2]};
}

// Holds the output file and the member's placement, so that section coordinates y, z can be
// written as points in space.
struct Writer {
    FILE* out;
    int colour;
    V3 start, end, axis, ly, lz;
    // The section point is scaled by 0.01 and laid along ly and lz from the origin o: y = 50, z =
    // 0 lies half of ly away from o.
    V3 At(const V3& o, double y, double z) const { return o + 0.01 * (y * ly + z * lz); }
    // Uses the same factor as At but no origin, because a direction must not move with the
    // member's end.
    V3 In_Plane(double ny, double nz) const { return 0.01 * (ny * ly + nz * lz); }
    // Components written with + 0.0, so that a negative zero prints as 0.
    void Vertex(int code, const V3& p, const V3& n) const {
        std::fprintf(out, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", code, p.x + 0.0, p.y + 0.0, p.z + 0.0, n.x + 0.0,
                     n.y + 0.0, n.z + 0.0);
    }
    void Normal(const V3& n) const { std::fprintf(out, "%.5f %.5f %.5f\n", n.x + 0.0, n.y + 0.0, n.z + 0.0); }
};

struct Pt {
    double y, z;
};

// The ring's points, without the closing copy.
std::vector<Pt> Ring_Points(int group, int ring) {
    std::vector<Pt> p;
    const int n = Polygon_Model_Ring_Size(group, ring);
    for (int k = 0; k < n; ++k) {
        double y, z, s;
        Polygon_Model_Point(group, ring, k, &y, &z, &s);
        p.push_back({y, z});
    }
    return p;
}

// In-plane normal of the edge from point k to the next; false for an edge of no length.
bool Edge_Normal(const std::vector<Pt>& p, size_t k, double& ny, double& nz) {
    const Pt& a = p[k];
    const Pt& b = p[(k + 1) % p.size()];
    // The modulo above joins the last point to the first, so the closing edge is covered although
    // Ring_Points leaves out the closing copy.
    const double L = std::hypot(b.y - a.y, b.z - a.z);
    if (L == 0) {
        ny = nz = 0;
        return false;
    }
    // The edge direction turned by a right angle: from (0, 0) to (10, 0) the normal is (0, -1). It
    // points outward on a ring that runs counter-clockwise, with y to the right and z up, so the
    // sense of the ring decides the side.
    ny = (b.z - a.z) / L, nz = -(b.y - a.y) / L;
    return true;
}

// Writes one end face of a group, at the start for sigma -1 and at the end for +1, with the face
// normal along the axis times sigma. Holes are joined to the outline by bridges, so the whole face
// is one run of vertices.
void Cap(const Writer& w, int group, double sigma) {
    const V3& O = sigma < 0 ? w.start : w.end;
    const int holes = Polygon_Model_Hole_Count(group);
    std::vector<std::vector<Pt>> rings;
    int count = 0;
    for (int r = 0; r <= holes; ++r) {
        rings.push_back(Ring_Points(group, r));
        count += int(rings.back().size());
    }
    // The vertex count precedes the vertices, so the bridge vertices are added beforehand: two per
    // hole and one for the return to the outline's start. An outline of 4 points with a hole of 4
    // gives 8 + 2 + 1 = 11.
    count += 2 * holes + (holes > 0 ? 1 : 0);
    std::fprintf(w.out, "%d %d 0\n", count, w.colour);
    w.Normal(sigma * 0.01 * w.axis);
    const V3 zero{0, 0, 0};
    auto cap_vertex = [&](int code, const std::vector<Pt>& p, size_t k) {
        double ny, nz;
        V3 n = sigma * 0.01 * w.axis;
        // Tilts the normal halfway between the axis and the edge's own normal. In_Plane already
        // contains the factor 0.01, so just the axis part gets it here. An edge of no length keeps
        // the plain axis normal.
        if (Edge_Normal(p, k, ny, nz)) n = 0.01 * (sigma * kHalfRoot * w.axis) + kHalfRoot * w.In_Plane(ny, nz);
        w.Vertex(code, w.At(O, p[k].y, p[k].z), n);
    };
    const std::vector<Pt>& outer = rings[0];
    for (size_t k = 0; k < outer.size(); ++k) cap_vertex(1, outer, k);
    if (holes == 0 || outer.empty()) return;
    // Goes back to the outline's first point, from which the bridges to the holes start.
    w.Vertex(0, w.At(O, outer[0].y, outer[0].z), zero);
    for (int h = 1; h <= holes; ++h) {
        const std::vector<Pt>& p = rings[size_t(h)];
        if (p.empty()) continue;
        // Code 999 is written for a vertex reached over a bridge: here the hole's first point, and
        // below the outline's first point after the hole is closed.
        cap_vertex(999, p, 0);
        for (size_t k = 1; k < p.size(); ++k) cap_vertex(1, p, k);
        w.Vertex(0, w.At(O, p[0].y, p[0].z), zero);
        w.Vertex(999, w.At(O, outer[0].y, outer[0].z), zero);
    }
}

// Cached geometry of one thin-walled and one thick-walled imported section.
struct Thin_Cache {
    // The address of the section is the key of the cache, and null means empty. The contents are
    // not compared; preparing with null empties the cache.
    const QImport* section = nullptr;
    struct Node {
        int number;
        double y, z;
    };
    struct Line {
        // a and b are positions in nodes, not the node numbers of the import, so they can be used
        // as indices directly.
        int number, a, b;
        double t;
    };
    std::vector<Node> nodes;
    std::vector<Line> lines;
} thin;

// The polygons are stored with their arc points already inserted, so sizes and indices count those
// points too.
struct Thick_Cache {
    const QImport* section = nullptr;
    std::vector<std::vector<Pt>> polygons;
} thick;

// A key that is not found counts as 0, so a section without .EY_ or .EZ_ is simply not shifted.
double Value_Or_Zero(const QImport* q, const char* key) {
    double v = 0;
    return QImport_Value(q, key, &v) ? v : 0;
}

// Gate for the line functions: the result is null unless q is the section prepared last and the
// index is in range. Prepare_Qimport_FotoArea1 must therefore have succeeded for this section
// before.
const Thin_Cache::Line* Thin_Line(const QImport* q, int line) {
    if (!q || q != thin.section || line < 0 || line >= int(thin.lines.size())) return nullptr;
    return &thin.lines[size_t(line)];
}

const std::vector<Pt>* Thick_Polygon(const QImport* q, int polygon) {
    if (!q || q != thick.section || polygon < 0 || polygon >= int(thick.polygons.size())) return nullptr;
    return &thick.polygons[size_t(polygon)];
}

// Unit vector from node A to node B of a cached line; false for a line of no length.
bool Direction(const Thin_Cache::Line& l, double& ty, double& tz) {
    const auto& A = thin.nodes[size_t(l.a)];
    const auto& B = thin.nodes[size_t(l.b)];
    const double L = std::hypot(B.y - A.y, B.z - A.z);
    if (L == 0) return false;
    ty = (B.y - A.y) / L, tz = (B.z - A.z) / L;
    return true;
}

// Points inserted on an arc edge from P to Q of relative rise r.
void Subdivide(const Pt& P, const Pt& Q, double r, std::vector<Pt>& out) {
    const double c = std::hypot(Q.y - P.y, Q.z - P.z);
    if (c == 0) return;
    double s = r * c;
    const bool positive = s >= 0 || std::fabs(s) < 0.00001 * c;
    // A nearly flat arc gets a small positive rise, because the next line divides by s.
    if (std::fabs(s) < 0.00001 * c) s = 0.00001 * c;
    // Signed distance from the middle of the chord to the centre, along (ly, lz). Chord 2 and rise
    // 1 give 0.5 - 4/8 = 0, so the centre lies on the chord and the arc is a half circle.
    const double d = s / 2 - c * c / (8 * s);
    const double ly = -(Q.z - P.z) / c, lz = (Q.y - P.y) / c;
    const double cy = (P.y + Q.y) / 2 + d * ly, cz = (P.z + Q.z) / 2 + d * lz;
    // Half the opening angle. The sign of d is swapped for a negative rise, so both cases give a
    // positive angle; the half circle gives pi/2.
    const double theta = positive ? std::atan2(c, -2 * d) : std::atan2(c, 2 * d);
    // At least three points, otherwise ten per radian of the half angle. The half circle gives 15
    // points and 16 steps of pi/16; P and Q are left out, as the caller adds the ring's own
    // points.
    const int n = std::max(3, int(10 * theta));
    double step = 2 * theta / (n + 1);
    // A positive rise bulges to the side of (ly, lz), which needs a clockwise turn from P to Q.
    if (positive) step = -step;
    const double ry = P.y - cy, rz = P.z - cz;
    for (int k = 1; k <= n; ++k) {
        const double a = k * step;
        out.push_back({cy + ry * std::cos(a) - rz * std::sin(a), cz + ry * std::sin(a) + rz * std::cos(a)});
    }
}

} // namespace

extern "C" {

// Writes the side faces along the member and then both ends. With a null outline it uses the
// polygon model that the caller has filled. That model is shared state, and it is freed on both
// ways out.
void Write_Photo_Section_Solid(const Profile_Outline* outline, FILE* out, int colour, int arcMode,
                               const double start[3], const double end[3], const Photo_Placement* pl) {
    if (outline) Polygon_Model_From_Outline(outline, arcMode);
    if (!out || !start || !end || !pl || Polygon_Model_Group_Count() == 0) {
        // Also reached when an argument is missing, so a model filled beforehand does not remain
        // for the next section.
        Free_Polygon_Model();
        return;
    }
    const Writer w{out, colour, From(start), From(end), From(pl->axis), From(pl->ly), From(pl->lz)};
    const V3 zero{0, 0, 0};
    const int groups = Polygon_Model_Group_Count();
    for (int g = 0; g < groups; ++g)
        for (int r = 0; r <= Polygon_Model_Hole_Count(g); ++r) {
            const std::vector<Pt> p = Ring_Points(g, r);
            for (size_t k = 0; k < p.size(); ++k) {
                const Pt& a = p[k];
                const Pt& b = p[(k + 1) % p.size()];
                double ny, nz;
                Edge_Normal(p, k, ny, nz);
                // One quadrilateral per edge. Its corners run around the face, a and b at the
                // start, then b and a at the end; another order would cross the sides.
                std::fprintf(out, "4 %d 1\n", colour);
                w.Normal(w.In_Plane(ny, nz));
                w.Vertex(0, w.At(w.start, a.y, a.z), zero);
                w.Vertex(0, w.At(w.start, b.y, b.z), zero);
                w.Vertex(0, w.At(w.end, b.y, b.z), zero);
                w.Vertex(0, w.At(w.end, a.y, a.z), zero);
            }
        }
    for (int g = 0; g < groups; ++g) Cap(w, g, -1);
    for (int g = 0; g < groups; ++g) Cap(w, g, +1);
    Free_Polygon_Model();
}

// Returns 0 without a section or when no outline can be made of its lines, otherwise 1, even if
// the model stays empty and nothing is written.
int Write_QImport_Photo_Solid(FILE* out, const QImport* q, int colour, int arcMode, const double start[3],
                              const double end[3], const Photo_Placement* pl) {
    if (!q) return 0;
    if (q->kind == 1) {
        Profile_Outline* o = QImport_Lines_To_Outline(q);
        if (!o) return 0;
        Write_Photo_Section_Solid(o, out, colour, arcMode, start, end, pl);
        Free_Profile_Outline(o);
        return 1;
    }
    if (QImport_Seek_Keyword(q, "NEWPOLYS", nullptr)) {
        // Groups: a header of flag and point count, then the points; a negative flag ends.
        struct Head {
            int flag, count;
        };
        std::vector<Head> heads;
        for (const char* line; (line = QImport_Next_Line());) {
            Head h{};
            // A header with just a flag is accepted and keeps the count 0.
            if (std::sscanf(line, "%d %d", &h.flag, &h.count) < 1 || h.flag < 0) break;
            heads.push_back(h);
            for (int k = 0; k < h.count && QImport_Next_Line(); ++k) {
            }
        }
        // The number of rings is needed here, before the first point is added, which is why the
        // text is read twice.
        Begin_Polygon_Model(int(heads.size()), arcMode);
        const double ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_");
        // Returns to the first header for the second pass; headers are then skipped, as their
        // values are in heads.
        QImport_Seek_Keyword(q, "NEWPOLYS", nullptr);
        for (const Head& h : heads) {
            QImport_Next_Line();
            std::vector<Pt> p;
            std::vector<double> rise;
            for (int k = 0; k < h.count; ++k) {
                const char* line = QImport_Next_Line();
                int number;
                double y = 0, z = 0, r = 0;
                // Missing columns keep their 0, so a line without a rise gives a straight edge.
                if (line) std::sscanf(line, "%d %lf %lf %lf", &number, &y, &z, &r);
                p.push_back({y - ey, z - ez});
                rise.push_back(r);
            }
            Next_Polygon_Ring();
            for (size_t k = 0; k < p.size(); ++k) {
                const Pt& b = p[(k + 1) % p.size()];
                // The import gives the rise relative to the edge length, and the model gets it as
                // a length: 0.5 on an edge of 2 becomes 1.
                Add_Polygon_Point(p[k].y, p[k].z, rise[k] * std::hypot(b.y - p[k].y, b.z - p[k].z));
            }
            Close_Polygon_Ring(h.flag != 0 ? 1 : -1);
        }
        Finish_Polygon_Model();
    }
    Write_Photo_Section_Solid(nullptr, out, colour, arcMode, start, end, pl);
    return 1;
}

// Returns the number of lines, at once if the section is already cached. The old cache is emptied
// first and the new one is stored after the last line has been read, so a failure leaves no
// half-filled section and the line functions return 0.
int Prepare_Qimport_FotoArea1(const QImport* q) {
    if (q && q == thin.section) return int(thin.lines.size());
    thin = Thin_Cache{};
    if (!q) return 0;
    const double ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_");
    Thin_Cache c;
    int n = 0, m = 0;
    if (!QImport_Seek_Keyword(q, "NODES", &n)) return 0;
    for (int i = 0; i < n; ++i) {
        const char* line = QImport_Next_Line();
        Thin_Cache::Node node{};
        if (!line || std::sscanf(line, "%d %lf %lf", &node.number, &node.y, &node.z) != 3) return 0;
        node.y -= ey, node.z -= ez;
        c.nodes.push_back(node);
    }
    if (!QImport_Seek_Keyword(q, "LINES", &m)) return 0;
    // Translates a node number of the import into its position; a line that names an unknown node
    // rejects the whole section.
    auto index = [&](int number) {
        for (size_t i = 0; i < c.nodes.size(); ++i)
            if (c.nodes[i].number == number) return int(i);
        return -1;
    };
    for (int i = 0; i < m; ++i) {
        const char* line = QImport_Next_Line();
        int number, a, b;
        double t;
        if (!line || std::sscanf(line, "%d %d %d %lf", &number, &a, &b, &t) != 4) return 0;
        const int ia = index(a), ib = index(b);
        if (ia < 0 || ib < 0) return 0;
        c.lines.push_back({number, ia, ib, t});
    }
    c.section = q;
    thin = std::move(c);
    return int(thin.lines.size());
}

int QImport_Line_Face_Count(const QImport* q, int line) {
    return Thin_Line(q, line) ? 4 : 0;
}

// For a line along +y, faces 0 to 3 have the normals (0, -1), (1, 0), (0, 1) and (-1, 0). Face 4
// repeats face 0, so a caller can go round to the start.
int QImport_Line_Face_Normal(const QImport* q, int line, int face, double normal[2]) {
    const Thin_Cache::Line* l = Thin_Line(q, line);
    double ty, tz;
    if (!l || face < 0 || face > 4 || !normal || !Direction(*l, ty, tz)) return 0;
    switch (face) {
    case 1: normal[0] = ty, normal[1] = tz; break;
    case 2: normal[0] = -tz, normal[1] = ty; break;
    case 3: normal[0] = -ty, normal[1] = -tz; break;
    default: normal[0] = tz, normal[1] = -ty; break;
    }
    return 1;
}

// Corners 0 and 1 lie on face 0's side at nodes A and B, corners 2 and 3 on face 2's side at B and
// A; 4 repeats 0. For A (0, 0), B (10, 0) and t = 2 they are (0, -1), (10, -1), (10, 1) and (0,
// 1).
int QImport_Line_Corner(const QImport* q, int line, int corner, int* flag, double point[2], double diagonal[2]) {
    const Thin_Cache::Line* l = Thin_Line(q, line);
    double ty, tz;
    if (!l || corner < 0 || corner > 4 || !point || !diagonal || !Direction(*l, ty, tz)) return 0;
    const int k = corner % 4;
    const auto& N = thin.nodes[size_t(k == 1 || k == 2 ? l->b : l->a)];
    const double side = k == 0 || k == 1 ? 1 : -1; // face 0's side, else face 2's
    const double n0y = tz, n0z = -ty;
    point[0] = N.y + side * n0y * l->t / 2;
    point[1] = N.z + side * n0z * l->t / 2;
    const double along = k == 1 || k == 2 ? 1 : -1; // face 1 at node B, face 3 at node A
    // Sum of the normals of the two faces that meet here, brought to length 1; corner 1 of that
    // example gets (0.707, -0.707).
    diagonal[0] = (side * n0y + along * ty) * kHalfRoot;
    diagonal[1] = (side * n0z + along * tz) * kHalfRoot;
    if (flag) *flag = 1;
    return 1;
}

// Works like Prepare_Qimport_FotoArea1, with its own cache, so a thin-walled and a thick-walled
// section can be prepared side by side.
int Prepare_Qimport_FotoArea2(const QImport* q) {
    if (q && q == thick.section) return int(thick.polygons.size());
    thick = Thick_Cache{};
    if (!q) return 0;
    const double ey = Value_Or_Zero(q, ".EY_"), ez = Value_Or_Zero(q, ".EZ_");
    int n = 0;
    if (!QImport_Seek_Keyword(q, "POLYS", &n)) return 0;
    Thick_Cache c;
    // One polygon more than the number after the keyword is read, up to 100: 2 gives 3 and 150
    // gives 100. A negative number gives none.
    const int count = n < 0 ? 0 : std::min(n + 1, 100);
    for (int p = 0; p < count; ++p) {
        const char* head = QImport_Next_Line();
        int points = 0;
        if (!head || std::sscanf(head, "%d", &points) != 1) return 0;
        std::vector<Pt> pts;
        std::vector<double> rise;
        for (int k = 0; k < points; ++k) {
            const char* line = QImport_Next_Line();
            int number;
            double y, z, r;
            if (!line || std::sscanf(line, "%d %lf %lf %lf", &number, &y, &z, &r) != 4) return 0;
            pts.push_back({y - ey, z - ez});
            rise.push_back(r);
        }
        std::vector<Pt> out;
        for (size_t k = 0; k < pts.size(); ++k) {
            out.push_back(pts[k]);
            // Straight edges must be skipped here, because Subdivide would raise a rise of 0 to
            // its small minimum and insert three needless points.
            if (rise[k] != 0) Subdivide(pts[k], pts[(k + 1) % pts.size()], rise[k], out);
        }
        c.polygons.push_back(std::move(out));
    }
    c.section = q;
    thick = std::move(c);
    return int(thick.polygons.size());
}

int QImport_Polygon_Size(const QImport* q, int polygon) {
    const std::vector<Pt>* p = Thick_Polygon(q, polygon);
    return p ? int(p->size()) : 0;
}

int QImport_Polygon_Edge_Normal(const QImport* q, int polygon, int edge, double normal[2]) {
    const std::vector<Pt>* p = Thick_Polygon(q, polygon);
    if (!p || edge < 0 || edge >= int(p->size()) || !normal) return 0;
    double ny, nz;
    if (!Edge_Normal(*p, size_t(edge), ny, nz)) return 0;
    normal[0] = ny, normal[1] = nz;
    return 1;
}

// The index may equal the size and then means the first point again. Convexity is 1 for a left
// turn, -1 for a right turn and 0 where the ring runs nearly straight.
int QImport_Polygon_Vertex(const QImport* q, int polygon, int point, int* convexity, double pt[2],
                           double bisector[2]) {
    const std::vector<Pt>* p = Thick_Polygon(q, polygon);
    if (!p || p->empty() || point < 0 || point > int(p->size()) || !pt || !bisector) return 0;
    const size_t n = p->size(), i = size_t(point) % n;
    const Pt& P = (*p)[i];
    const Pt& prev = (*p)[(i + n - 1) % n];
    const Pt& next = (*p)[(i + 1) % n];
    auto unit = [](double y, double z, double& uy, double& uz) {
        const double L = std::hypot(y, z);
        // Coinciding neighbours give a zero vector instead of a division by zero.
        uy = L > 0 ? y / L : 0, uz = L > 0 ? z / L : 0;
    };
    double ly, lz, vy, vz;
    unit(P.y - prev.y, P.z - prev.z, ly, lz);
    unit(P.y - next.y, P.z - next.z, vy, vz);
    const double A = ly + vy, B = lz + vz;
    pt[0] = P.y, pt[1] = P.z;
    // The expression is twice the cross product of the two unit vectors towards P. At (10, 0)
    // between (0, 0) and (10, 10) it is -2, so w = 1 and the bisector becomes (0.707, -0.707), out
    // of the corner.
    int w = B * (ly - vy) - A * (lz - vz) > 0 ? -1 : 1;
    // Holds for turns up to about 11.5 degrees. Inserted arc points fall under it, as their step
    // stays below 0.2 radians. The bisector then remains the short raw sum and is not brought to
    // length 1.
    if (A * A + B * B <= 0.04) {
        w = 0;
        bisector[0] = A, bisector[1] = B;
    } else {
        const double L = std::hypot(A, B);
        bisector[0] = w * A / L, bisector[1] = w * B / L;
    }
    if (convexity) *convexity = w;
    return 1;
}
}
