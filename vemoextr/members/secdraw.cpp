// Section drawings and the section polygon model.
#include "vemoextr/members/secdraw.h"

#include "vemoextr/members/profdraw.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/profpoly.h"
#include "vemoextr/dialog/profrecord.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// s belongs to the edge from this point to the next one: the rise of its arc over the chord, or 0
// for a straight edge. A positive rise bulges to the left of the direction of travel.
struct Point {
    double y, z, s;
};

struct Ring {
    std::vector<Point> points; // distinct points; the closing copy is the first
    // Signed for rings closed by Close_Polygon_Ring: positive when counterclockwise with y to the
    // right and z up, negative for a hole.
    double area = 0;
};

// Refers to rings by index into the model's ring list, so the references survive when that list
// grows. The area is that of the outer ring less its holes.
struct Group {
    int outer = -1;
    std::vector<int> holes;
    double area = 0;
};

// The one section held by the process; every new fill throws the previous one away. exists stays
// false while rings are being added, which keeps drawing and extent queries from using a
// half-filled model.
struct Model {
    bool exists = false;
    std::vector<Ring> rings;
    std::vector<Group> groups;
    double area = 0;
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    // current is 0 before the first ring, k while ring k is open and -k once it is closed.
    int expected = 0, arcMode = 0, current = 0; // current > 0 while a ring is open
} model;

constexpr double kDegrees = 57.29577951617897469;
constexpr double kFullTurn = 6.283185307178;

// Mapping of a drawing: larger y to the left, larger z upwards.
struct Box {
    // One scale f serves both directions, so proportions are kept. With x1 = 0, f = 0.5 and ymax =
    // 5, the point y = 5 lands at 0 and y = -5 at 5.
    double x1, y1, f, ymax, zmax;
    double X(double y) const { return x1 + f * (ymax - y); }
    double Y(double z) const { return y1 + f * (zmax - z); }
};

void Edge(FILE* out, const Box& b, double ya, double za, double yb, double zb) {
    std::fprintf(out, "1 %f %f", b.X(ya), b.Y(za));
    std::fprintf(out, " %f %f\n", b.X(yb), b.Y(zb));
}

void Colour(FILE* out, const int rgb[3]) {
    std::fprintf(out, " 61\n 50 %d %d %d\n", rgb[0], rgb[1], rgb[2]);
}

// A filled ring of points with its contour; edges for which skip answers true are left out.
template <class Skip>
void Filled_Ring(FILE* out, const Box& b, const int fill[3], const char* index, const int line[3],
                 const std::vector<double>& y, const std::vector<double>& z, Skip skip) {
    const int n = int(y.size());
    Colour(out, fill);
    // The index text brings its own line end, so the 60 after it starts a new line.
    std::fprintf(out, " 59\n%s 60\n 18 %d\n", index, n);
    for (int k = 0; k < n; ++k) std::fprintf(out, " %f %f\n", b.X(y[size_t(k)]), b.Y(z[size_t(k)]));
    Colour(out, line);
    std::fprintf(out, " 60\n");
    // The area is filled as a whole and the contour is drawn edge by edge on top, so a skipped
    // edge loses its line but not its fill.
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        if (!skip(k, j)) Edge(out, b, y[size_t(k)], z[size_t(k)], y[size_t(j)], z[size_t(j)]);
    }
}

// Sums the triangles between the origin and each edge: the unit square (0,0), (1,0), (1,1), (0,1)
// gives +1, the same points in reverse -1. Edges with a rise add the area between chord and arc.
double Signed_Area(const std::vector<Point>& p) {
    double a = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& P = p[i];
        const Point& Q = p[(i + 1) % n];
        a += (P.y * Q.z - Q.y * P.z) / 2;
        if (P.s != 0) a += Arc_Segment_Area(P.y, P.z, Q.y, Q.z, P.s);
    }
    return a;
}

// Replaces every arc edge by straight pieces on its circle, lengthened so that the area stays
// close to the arc's.
std::vector<Point> Subdivide_Arcs(const std::vector<Point>& p, int arcMode) {
    std::vector<Point> out;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Point P = p[i];
        const Point Q = p[(i + 1) % n];
        // The corners themselves stay exact; only the points put in between are moved outwards.
        // The end point of an edge is added as the start of the next one.
        out.push_back({P.y, P.z, 0});
        const double s = P.s, c = std::hypot(Q.y - P.y, Q.z - P.z);
        // Leaving here for a zero chord or rise also keeps the divisions by c and s below valid.
        if (s == 0 || c == 0) continue;
        // R takes the sign of the rise. A rise of 5 on a chord of 10 gives (100 + 100) / 40 = 5; a
        // rise of -1 on a chord of 4 gives (4 + 16) / -8 = -2.5.
        const double R = (4 * s * s + c * c) / (8 * s);
        const double ly = -(Q.z - P.z) / c, lz = (Q.y - P.y) / c; // left normal of the chord
        const double cy = (P.y + Q.y) / 2 + (s - R) * ly, cz = (P.z + Q.z) / 2 + (s - R) * lz;
        // For the rise -1 on chord 4 this is 2 * atan2(2, -1.5), about 253.7 degrees, which the
        // next line turns into the true central angle of 106.3. For a positive rise beyond the
        // radius the angle rightly exceeds half a turn.
        double phi = 2 * std::atan2(c / 2, R - s);
        if (s < 0) phi = kFullTurn - phi;
        // count is the number of points between the ends, so there is one piece more. An arc of
        // 106.3 degrees gets 8 points in mode 0, hence 9 pieces of 11.8 degrees, and 18 points in
        // the finer mode.
        const int count = std::max(1, int(phi * kDegrees / (arcMode == 0 ? 15 : 6) + 1));
        double step = phi / (count + 1);
        // Goes halfway from the radius to the radius times step / sin(step); at 11.8 degrees per
        // piece the points move out by about 0.36 percent.
        const double stretch = 1 + (step / std::sin(step) - 1) / 2;
        // A positive rise has its centre to the right of the chord, so the arc is walked
        // clockwise.
        if (s > 0) step = -step;
        const double ry = P.y - cy, rz = P.z - cz;
        for (int k = 1; k <= count; ++k) {
            const double a = k * step;
            out.push_back({cy + stretch * (ry * std::cos(a) - rz * std::sin(a)),
                           cz + stretch * (ry * std::sin(a) + rz * std::cos(a)), 0});
        }
    }
    return out;
}

// Hands the ring over as a linked chain. The vector gets its full size first, because the entries
// point at each other and must not move. Rises are not passed on, so the test sees the straight
// edges.
bool Inside(const Ring& r, double y, double z) {
    std::vector<OutlinePoint> chain(r.points.size());
    for (size_t i = 0; i < r.points.size(); ++i)
        chain[i] = {r.points[i].y, r.points[i].z, i + 1 < r.points.size() ? &chain[i + 1] : nullptr};
    return !chain.empty() && Point_In_Outline(chain.data(), y, z) != 0;
}

// Turns the public numbering into a ring: 0 is the outer ring and 1 to the number of holes the
// holes. Anything out of range gives null, which the query functions answer with 0.
const Ring* Ring_Of(int group, int ring) {
    if (group < 0 || group >= int(model.groups.size())) return nullptr;
    const Group& g = model.groups[size_t(group)];
    if (ring == 0) return &model.rings[size_t(g.outer)];
    if (ring < 0 || ring > int(g.holes.size())) return nullptr;
    return &model.rings[size_t(g.holes[size_t(ring - 1)])];
}

void Extent() {
    bool any = false;
    for (const Ring& r : model.rings)
        for (const Point& p : r.points) {
            // The first point seeds both ends of each range, so a section lying wholly to one side
            // of the axis is not stretched to 0.
            if (!any) model.ymin = model.ymax = p.y, model.zmin = model.zmax = p.z, any = true;
            model.ymin = std::min(model.ymin, p.y), model.ymax = std::max(model.ymax, p.y);
            model.zmin = std::min(model.zmin, p.z), model.zmax = std::max(model.zmax, p.z);
        }
}

} // namespace

extern "C" {

int Write_Outline_Drawing(FILE* out, Profile_Outline* o, double x1, double y1, double x2, double y2) {
    if (!out || !o) return 0;
    // The extents and the line polygons are read only after this call.
    Calc_Outline_Polygons(o);
    const double W = o->ymax - o->ymin, H = o->zmax - o->zmin;
    if (!(W > 0) || !(H > 0)) return 0;
    // The smaller of the two ratios is taken so that the section fits the box both ways: 20 x 10
    // in a box of 6 x 4.5 gives min(0.3, 0.45) = 0.3.
    const Box b{x1, y1, std::min((x2 - x1) / W, (y2 - y1) / H), o->ymax, o->zmax};
    const Outline_Graphic_Style& st = *Outline_Drawing_Style();
    std::fprintf(out, "  4 %d\n 20 %d\n", st.lineCode, st.colourIndex);
    for (int i = 0; i < o->m; ++i) {
        const Outline_Line* L = o->lines[i];
        // Lines without a usable polygon are left out of the drawing but still count in the
        // answer.
        if (L->polygonCount < 2) continue;
        const std::vector<double> y(L->polygonY, L->polygonY + L->polygonCount),
            z(L->polygonZ, L->polygonZ + L->polygonCount);
        Filled_Ring(out, b, st.fill, " 20 33\n", st.line, y, z, [&](int k, int j) {
            // An edge reported as a seam is filled over but gets no contour line.
            return Outline_Seam_Edge(o, i, y[size_t(k)], z[size_t(k)], y[size_t(j)], z[size_t(j)]) != 0;
        });
    }
    return o->m;
}

void Write_Profile_Drawing(FILE* out, const char* name, double x1, double y1, double x2, double y2) {
    const Manager_Profile* rec = out && name ? Find_Manager_Profile(name) : nullptr;
    if (!rec) return;
    if (Profile_Outline* o = Create_Manager_Outline(rec)) {
        Write_Outline_Drawing(out, o, x1, y1, x2, y2);
        Free_Profile_Outline(o);
        return;
    }
    const double d = rec->values[0];
    // Without an outline only shape 'O' can still be drawn, as a full circle with the first value
    // as its diameter; other shapes leave the list untouched.
    if (rec->shape != 'O' || !(d > 0)) return;
    const double r = d / 2;
    const Box b{x1, y1, std::min((x2 - x1) / d, (y2 - y1) / d), r, r};
    std::vector<double> y, z;
    // Sixty points at 6 degrees make the full turn without repeating the first, since Filled_Ring
    // closes the contour itself.
    for (int k = 0; k < 60; ++k) y.push_back(r * std::cos(k * 6 / kDegrees)), z.push_back(r * std::sin(k * 6 / kDegrees));
    static const int fill[3] = {79, 133, 162}, black[3] = {0, 0, 0};
    std::fprintf(out, " 4 2\n");
    Filled_Ring(out, b, fill, " 20 33\n", black, y, z, [](int, int) { return false; });
}

void Write_Polygon_Model_Drawing(FILE* out, double x1, double y1, double x2, double y2) {
    if (!out || !model.exists) return;
    const double W = model.ymax - model.ymin, H = model.zmax - model.zmin;
    if (!(W > 0) || !(H > 0)) return;
    const Box b{x1, y1, std::min((x2 - x1) / W, (y2 - y1) / H), model.ymax, model.zmax};
    static const int green[3] = {104, 156, 104}, white[3] = {255, 255, 255}, black[3] = {0, 0, 0};
    std::fprintf(out, " 4 2\n");
    for (const Group& g : model.groups) {
        // The outer ring must come first: holes are not cut out but painted white over the green
        // area.
        std::vector<int> rings = {g.outer};
        rings.insert(rings.end(), g.holes.begin(), g.holes.end());
        for (size_t k = 0; k < rings.size(); ++k) {
            const Ring& r = model.rings[size_t(rings[k])];
            if (r.points.empty()) {
                std::fprintf(out, " 18 %d\n", 0);
                Colour(out, black);
                std::fprintf(out, " 60\n");
                continue;
            }
            std::vector<double> y, z;
            for (const Point& p : r.points) y.push_back(p.y), z.push_back(p.z);
            Filled_Ring(out, b, k == 0 ? green : white, k == 0 ? " 20 33\n" : " 20  0\n", black, y, z,
                        [](int, int) { return false; });
        }
    }
}

// When no model exists the answer is 0 and the targets keep their values. Each target may be null
// if it is not wanted.
int Polygon_Model_Extent(double* ymin, double* ymax, double* zmin, double* zmax) {
    if (!model.exists) return 0;
    if (ymin) *ymin = model.ymin;
    if (ymax) *ymax = model.ymax;
    if (zmin) *zmin = model.zmin;
    if (zmax) *zmax = model.zmax;
    return 1;
}

int Polygon_Model_Group_Count(void) {
    return int(model.groups.size());
}

int Polygon_Model_Hole_Count(int group) {
    return group >= 0 && group < int(model.groups.size()) ? int(model.groups[size_t(group)].holes.size()) : 0;
}

int Polygon_Model_Ring_Size(int group, int ring) {
    const Ring* r = Ring_Of(group, ring);
    return r ? int(r->points.size()) : 0;
}

int Polygon_Model_Point(int group, int ring, int index, double* y, double* z, double* s) {
    const Ring* r = Ring_Of(group, ring);
    if (!r || r->points.empty() || index < 0 || index > int(r->points.size())) return 0;
    // The index may equal the ring's size, and the remainder then leads back to the start: in a
    // ring of four points, index 4 gives point 0.
    const Point& p = r->points[size_t(index) % r->points.size()];
    if (y) *y = p.y;
    if (z) *z = p.z;
    if (s) *s = p.s;
    return 1;
}

double Polygon_Model_Area(void) {
    return model.area;
}

double Polygon_Model_Group_Area(int group) {
    return group >= 0 && group < int(model.groups.size()) ? model.groups[size_t(group)].area : 0;
}

double Polygon_Model_Ring_Area(int group, int ring) {
    const Ring* r = Ring_Of(group, ring);
    return r ? r->area : 0;
}

// Also clears the ring counter and the expected count, so points added afterwards are ignored
// until a new Begin_Polygon_Model.
void Free_Polygon_Model(void) {
    model = Model{};
}

// The old model goes first, so a failure leaves an empty model and not the previous section.
int Polygon_Model_From_Outline(const Profile_Outline* o, int arcMode) {
    Free_Polygon_Model();
    if (!o || !Build_Outline_Chains(o, arcMode) || !Close_Outline_Rings(o, arcMode)) return 0;
    for (const Outline_Group* g = Outline_Groups(); g; g = g->next) {
        Group group;
        group.area = g->area;
        // The chain starts with the outer ring and continues through its holes, so a single loop
        // takes both.
        for (const Outline_Ring* r = g->outer; r; r = r->nextHole) {
            Ring ring;
            ring.area = r->area;
            const Outline_Point* p = r->first;
            for (int k = 0; p && k < r->count; ++k, p = p->next) ring.points.push_back({p->x, p->y, p->s});
            (r == g->outer ? group.outer : group.holes.emplace_back()) = int(model.rings.size());
            // The index was taken as the list's size just before this, which is the place the ring
            // now gets; the two steps must stay in this order.
            model.rings.push_back(std::move(ring));
        }
        model.area += group.area;
        model.groups.push_back(std::move(group));
    }
    model.exists = true;
    Extent();
    return int(model.groups.size());
}

void Polygon_Model_Circle(double d, int mode) {
    Free_Polygon_Model();
    const double r = d / 2;
    Ring ring;
    // Mode 1 gives 60 straight edges, mode 2 two true half circles, any other mode 24 edges.
    const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    for (int k = 0; k < n; ++k) {
        const double a = kFullTurn * k / n;
        // The points run counterclockwise, so a negative rise bulges outwards. For a diameter of
        // 10 the points are (5, 0) and (-5, 0), each with the rise -5.
        ring.points.push_back({r * std::cos(a), r * std::sin(a), mode == 2 ? -r : 0});
    }
    // The area of the true circle in every mode, not that of the polygon: a diameter of 10 gives
    // 78.54.
    ring.area = 0.785398 * d * d;
    model.rings.push_back(ring);
    model.groups.push_back({0, {}, ring.area});
    model.area = ring.area;
    // Set directly, because the two points of mode 2 lie on one axis and would give no height.
    model.ymin = model.zmin = -r;
    model.ymax = model.zmax = r;
    model.exists = true;
}

void Begin_Polygon_Model(int ringCount, int arcMode) {
    Free_Polygon_Model();
    model.expected = std::max(ringCount, 0);
    model.rings.resize(size_t(model.expected));
    model.arcMode = arcMode;
}

void Next_Polygon_Ring(void) {
    // Works from a closed ring as well as from an open one: -2 and 2 both lead to 3. A ring that
    // was never closed keeps the area 0 and joins no group.
    model.current = std::abs(model.current) + 1;
}

void Add_Polygon_Point(double y, double z, double s) {
    // Points before the first ring, after a close or beyond the announced number of rings are
    // dropped.
    if (model.current <= 0 || model.current > model.expected) return;
    model.rings[size_t(model.current - 1)].points.push_back({y, z, s});
}

// Orientation 1 asks for a positive area and -1 for a negative one; any other value keeps the
// direction in which the points came.
void Close_Polygon_Ring(int orientation) {
    if (model.current <= 0 || model.current > model.expected) return;
    Ring& r = model.rings[size_t(model.current - 1)];
    double area = Signed_Area(r.points);
    if ((orientation == 1 && area < 0) || (orientation == -1 && area > 0)) {
        // Reversed: edge k runs along the old edge n - 2 - k backwards, the last along the old
        // closing edge.
        const size_t n = r.points.size();
        std::vector<Point> rev(n);
        for (size_t k = 0; k < n; ++k) {
            rev[k] = r.points[n - 1 - k];
            // With four points the new order is 3, 2, 1, 0. The new first edge is the old edge
            // from 2 to 3, so it takes the rise stored at 2; the last takes the one at 3. The sign
            // changes because left and right swap with the direction.
            rev[k].s = -r.points[k + 1 < n ? n - 2 - k : n - 1].s;
        }
        r.points = std::move(rev);
        area = -area;
    }
    if (model.arcMode < 2) r.points = Subdivide_Arcs(r.points, model.arcMode);
    // The area was measured before the arcs were cut up, so it remains that of the true arcs.
    r.area = area;
    model.current = -model.current;
}

// Each hole belongs to the smallest outer ring that holds its first point.
int Finish_Polygon_Model(void) {
    model.exists = true;
    Extent();
    model.groups.clear();
    model.area = 0;
    std::vector<int> outerOf; // ring -> group
    // All groups are made before any hole is assigned. A hole may therefore be listed ahead of its
    // outer ring, and the pointer to the best group stays valid because the list no longer grows.
    for (size_t i = 0; i < model.rings.size(); ++i)
        if (model.rings[i].area > 0) {
            model.groups.push_back({int(i), {}, model.rings[i].area});
            model.area += model.rings[i].area;
        }
    for (size_t i = 0; i < model.rings.size(); ++i) {
        const Ring& h = model.rings[i];
        if (!(h.area < 0) || h.points.empty()) continue;
        Group* best = nullptr;
        for (Group& g : model.groups) {
            const Ring& o = model.rings[size_t(g.outer)];
            // Taking the smallest matters for nested parts: a hole lying inside an island of area
            // 20 within a ring of area 100 goes to the island.
            if (Inside(o, h.points[0].y, h.points[0].z) &&
                (!best || o.area < model.rings[size_t(best->outer)].area))
                best = &g;
        }
        // A hole outside every outer ring joins no group and is not deducted.
        if (!best) continue;
        best->holes.push_back(int(i));
        // The hole's area is negative, so adding it deducts it: 100 + (-20) = 80.
        best->area += h.area;
        model.area += h.area;
    }
    return int(model.groups.size());
}
}
