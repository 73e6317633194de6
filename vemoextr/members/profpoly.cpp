// Outline polygons of a section: chains of the wall faces, rings, holes and areas.
#include "vemoextr/members/profpoly.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/members/profdraw.h"
#include "vemoextr/dialog/profrecord.h"
#include "vemowin/gfx.h"
#include "vemowin/lineal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Turns a centre-line outline into closed polygons of the wall faces and draws simple bar
// previews. Build_Outline_Chains feeds the outline to the thin-walled model and samples the wall
// faces into a chain table; Close_Outline_Rings joins those chains at the nodes into rings,
// computes areas and assigns holes to their outer rings. The two must be called in this order with
// the same outline and mode. Chains, finished polygons and the bar mapping are shared state that a
// later run overwrites, so pointers handed out last only until the next closing.
constexpr double PI = 3.14159265358979323846;

// s first marks an arc's midpoint with 1 and, after closing in mode 2, holds the rise of the edge
// that starts at the point.
struct Pt {
    double x, y, s;
};

// The chain table between building and closing; chains 2j and 2j + 1 are the faces of line j.
std::vector<std::vector<Pt>> chains;

// The rings and groups of the last section.
struct Polygons {
    // Rings point into these point lists and groups point to the rings, so neither may be resized
    // once the links are set.
    std::vector<std::vector<Outline_Point>> points;
    std::vector<Outline_Ring> rings;
    std::vector<Outline_Group> groups;
    Outline_Totals totals{};
} polys;

double dist2(const Pt& a, const Pt& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Direction leaving node n along line l (the tangent of the arc for a curved line).
double leaving_angle(const Profile_Outline* o, int l, bool atStart) {
    const Outline_Line* L = o->lines[l];
    const Outline_Node* A = o->nodes[L->start];
    const Outline_Node* B = o->nodes[L->end];
    double ux = B->y - A->y, uy = B->z - A->z;
    const double c = std::hypot(ux, uy);
    // The angle between chord and tangent is half the arc's opening angle. A half circle has a
    // rise of c / 2, so the turn is 2 * atan(1), or 90 degrees. Seen from the other end both the
    // chord and the turn are reversed.
    double turn = c > 0 ? 2 * std::atan(2 * L->rise / c) : 0;
    if (!atStart) ux = -ux, uy = -uy, turn = -turn;
    const double ca = std::cos(turn), sa = std::sin(turn);
    return std::atan2(ux * sa + uy * ca, ux * ca - uy * sa);
}

// The chain that follows line `line` at node n in the order of the leaving directions.
int next_chain(const Profile_Outline* o, int line, int n) {
    // Sorts the lines at the node by direction and takes the one after `line`, wrapping round, so
    // that the walk keeps the wall on its left. Lines with equal angles keep their order by index;
    // -1 means the line does not touch the node.
    struct Entry {
        double angle;
        int line, side;
    };
    std::vector<Entry> at;
    for (int l = 0; l < o->m; ++l) {
        const Outline_Line* L = o->lines[l];
        if (L->start == n) at.push_back({leaving_angle(o, l, true), l, 0});
        if (L->end == n && L->start != n) at.push_back({leaving_angle(o, l, false), l, 1});
    }
    std::stable_sort(at.begin(), at.end(), [](const Entry& a, const Entry& b) { return a.angle < b.angle; });
    for (size_t k = 0; k < at.size(); ++k)
        if (at[k].line == line) {
            // At a free end the line is alone and follows itself, so chain 2j is continued by 2j +
            // 1 and the walk turns round the tip.
            const Entry& e = at[(k + 1) % at.size()];
            return 2 * e.line + e.side;
        }
    return -1;
}

// Even chains run from start to end and odd ones back, which matches the side that next_chain
// gives to a line.
int end_node(const Profile_Outline* o, int chain) {
    const Outline_Line* L = o->lines[chain / 2];
    return chain % 2 == 0 ? L->end : L->start;
}

void clear_polygons() {
    polys.points.clear();
    polys.rings.clear();
    polys.groups.clear();
    polys.totals = Outline_Totals{};
}

// Straight-edged copy for the point test; the arc rises are dropped. The links point into the
// vector's own storage, so the list may be moved but not copied.
std::vector<OutlinePoint> ring_chain(const std::vector<Outline_Point>& pts) {
    std::vector<OutlinePoint> c(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) c[i] = {pts[i].x, pts[i].y, i + 1 < pts.size() ? &c[i + 1] : nullptr};
    return c;
}

// Mapping of the last bar drawing: model origin (uO, vO), box corner and scale.
struct Bar_Mapping {
    double uO = 0, vO = 0, scale = 1;
    int left = 0, top = 0;
} bar;

} // namespace

extern "C" {

// u grows to the left on the screen: the origin uO lands on the left edge of the box. The result
// is cut to whole pixels, so the way back is exact only to about a pixel.
int Bar_To_Screen_X(double u) {
    return int((bar.uO - u) * bar.scale + bar.left);
}

int Bar_To_Screen_Y(double v) {
    return int((v - bar.vO) * bar.scale + bar.top);
}

double Screen_To_Bar_X(int x) {
    return bar.uO - (x - bar.left) / bar.scale;
}

double Screen_To_Bar_Y(int y) {
    return (y - bar.top) / bar.scale + bar.vO;
}

// Handles flat (F) and round (O) bars and draws nothing for other shapes. A refused call leaves
// the earlier mapping in place.
void Draw_Bar_Preview(const Manager_Profile* rec, int x0, int y0, int x1, int y1) {
    if (!rec) return;
    std::vector<double> u, v;
    double W, H;
    if (rec->shape == 'F') {
        W = rec->values[1], H = rec->values[0];
        u = {0, W, W, 0};
        v = {0, 0, H, H};
    } else if (rec->shape == 'O') {
        W = H = rec->values[0];
        for (int k = 0; k < 60; ++k) {
            u.push_back(W / 2 + W / 2 * std::cos(2 * PI * k / 60));
            v.push_back(H / 2 + H / 2 * std::sin(2 * PI * k / 60));
        }
    } else {
        return;
    }
    if (!(W > 0) || !(H > 0) || x1 <= x0 || y1 <= y0) return;
    const Profile_Drawing_Settings& drawing = *Profile_Drawing();
    // The smaller ratio keeps the shape undistorted, and the figure sits at the box's left and top
    // edges. A bar of 50 by 100 in a box of 200 by 300 gets scale 3 and covers 150 by 300 pixels.
    bar.scale = std::min((x1 - x0) / W, (y1 - y0) / H);
    bar.uO = W;
    bar.vO = 0;
    bar.left = x0;
    bar.top = y0;
    if (drawing.ruler) {
        Set_Lineal_Type(15);
        Set_Lineal_Color(drawing.rulerStrip, drawing.rulerTicks, 4);
        Set_Lineal_Viewport(17, x0 - 20, y0 - 20, x1 + 20, y1 + 20);
        // The ruler works through these callbacks, so the mapping must be set before it is drawn.
        Set_Lineal_Transform(Bar_To_Screen_X, Bar_To_Screen_Y, Screen_To_Bar_X, Screen_To_Bar_Y);
        Draw_Lineal();
    }
    std::vector<int> xy;
    for (size_t k = 0; k < u.size(); ++k) {
        xy.push_back(Bar_To_Screen_X(u[k]));
        xy.push_back(Bar_To_Screen_Y(v[k]));
    }
    const int n = int(u.size());
    // Filled first, so that the border lies on top.
    pxFgc(drawing.fill);
    pxFill(n, xy.data());
    pxFgc(drawing.line);
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        pxLine(xy[2 * k], xy[2 * k + 1], xy[2 * j], xy[2 * j + 1]);
    }
}


// Signed area between chord and arc: positive for negative h, where the arc bulges to the right of
// the direction and so enlarges a ring with its inside on the left. h must not be 0, as the radius
// divides by it; the ring loop tests this first.
double Arc_Segment_Area(double x1, double y1, double x2, double y2, double h) {
    const double c2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    if (c2 < 1e-8) return 0;
    const double c = std::sqrt(c2), ah = std::fabs(h), sigma = h < 0 ? 1 : -1;
    // Near the half circle the area is taken directly, away from the switch between the smaller
    // and the larger part.
    if (std::fabs(c - 2 * ah) / c < 1e-4) return h * h * sigma * PI / 2;
    // For c = 6 and h = -1 the radius is (9 + 1) / 2 = 5, d = 4 and the segment 4.09.
    const double R = (c2 / 4 + h * h) / (2 * ah);
    const double d = std::sqrt(std::max(0.0, R * R - c2 / 4));
    const double phi = 2 * std::asin(std::min(1.0, c / (2 * R)));
    const double segment = (phi * R * R - c * d) / 2;
    // A rise beyond half the chord means the larger part of the circle: with c = 6 and h = -9 the
    // radius is again 5, but the area is 78.54 - 4.09 = 74.45.
    return c <= 2 * ah ? sigma * (PI * R * R - segment) : sigma * segment;
}

// Finds the point of the ellipse, with b along x and a along y, where an arc through (0, a)
// centred on the y axis meets one through (b, 0) centred on the x axis without a kink. Any output
// pointer may be null.
void Ellipse_Arc_Junction(double a, double b, double* x, double* y, double* restB, double* restA) {
    auto f = [a, b](double xv, double* yv) {
        // The guard covers a secant step that leaves the ellipse.
        const double yy = a / b * std::sqrt(std::max(0.0, b * b - xv * xv));
        *yv = yy;
        // g1 and g2 are the distances from the arc centres to the point along y and x. The
        // tangents agree when both radii lie on one line, that is when g1 * g2 = x * y. For a = b
        // = 10 and x = 7, y is 7.14 and the residual is already zero.
        const double g1 = (yy - a) + ((a - yy) * (a - yy) + xv * xv) / (2 * (a - yy));
        const double g2 = (xv - b) + (yy * yy + (b - xv) * (b - xv)) / (2 * (b - xv));
        return g1 * g2 - xv * yy;
    };
    double x0 = 0.8 * b, x1 = 0.7 * b, y0, y1;
    double f0 = f(x0, &y0), f1 = f(x1, &y1);
    // Secant steps until the residual is negligible against the semi-axis or repeats exactly; a
    // bounded number of steps in any case.
    for (int i = 0; i < 50 && f1 != f0 && std::fabs(f1) >= 1e-9 * b; ++i) {
        const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        x0 = x1, f0 = f1;
        x1 = x2;
        f1 = f(x1, &y1);
    }
    if (x) *x = x1;
    if (y) *y = y1;
    if (restB) *restB = b - x1;
    if (restA) *restA = a - y1;
}

// Replaces whatever the shared thin-walled model held. The nodes go in before the lines that refer
// to them, and the outline option is set before the finish that evaluates the model. The outline
// must not be null.
int Outline_Thin_Wall_Model(const Profile_Outline* o) {
    // The thin-walled model of the outline: node i as number i, line j as number j.
    DWQB_Reset();
    DWQB_Begin();
    for (int i = 0; i < o->n; ++i)
        if (o->nodes[i]->lineCount > 0) New_Thin_Wall_Node(i, o->nodes[i]->y, o->nodes[i]->z);
    for (int j = 0; j < o->m; ++j) {
        const Outline_Line* L = o->lines[j];
        // The block groups the radii by end, left then right, whereas the outline line stores both
        // left ones first.
        const double block[9] = {L->tStart,   L->tEnd,        L->rise,       L->cutStart * PI / 180,
                                 L->cutEnd * PI / 180, L->rLeftStart, L->rRightStart, L->rLeftEnd,
                                 L->rRightEnd};
        DWQB_New_Line(j, 0, L->start, L->end, block);
    }
    DWQB_Get_Profile_Record()->options |= DWQB_OPT_OUTLINE;
    return DWQB_Finish();
}

// Answers the number of chains, 0 for a null outline or a stopped section. Mode 1 samples arcs
// more finely, mode 2 adds midpoints from which closing recovers true arcs, and other modes give
// plain points.
int Build_Outline_Chains(const Profile_Outline* o, int mode) {
    if (!o) return 0;
    const int status = Outline_Thin_Wall_Model(o);
    // Statuses that stop the section before its wall outlines exist.
    if (status == DWQB_NO_NODES_OR_LINES || status == DWQB_ZERO_LENGTH || status == DWQB_BAD_THICKNESS ||
        status == DWQB_MISSING_NODE || status == DWQB_TOO_LARGE)
        return 0;
    // The drawing origin of the model is the outline's own origin.
    const double x0 = 0, y0 = 0;
    chains.assign(size_t(2 * o->m), {});
    for (int j = 0; j < o->m; ++j) {
        const DWQB_Outline_Segment* seg = DWQB_Get_Line_Outline(j);
        if (!seg) continue;
        for (int k = 1; k < 10; ++k) {
            // Segments 1 to 4 make up chain 2j and 6 to 9 chain 2j + 1; entry 5 belongs to
            // neither.
            if (k == 5) continue;
            const DWQB_Outline_Segment& g = seg[k];
            if (!(g.flags & DWQB_SEG_USED) || (g.flags & DWQB_SEG_VOID)) continue;
            const bool curved = (g.flags & DWQB_SEG_ARC) && g.segments >= 2;
            int count = 1;
            if (curved) {
                const int c = g.segments;
                // Segments 2 and 7 get more points than the other arcs. In mode 2 the count is
                // even so that starts and midpoints alternate: 6 points describe three arcs, 2
                // points a single one.
                if (k == 2 || k == 7) count = mode == 1 ? 2 * c : mode == 2 ? 6 : c;
                else count = mode == 1 ? c : 2;
            }
            std::vector<Pt>& chain = chains[size_t(2 * j + (k > 5 ? 1 : 0))];
            for (int p = 0; p < count; ++p) {
                double y, z;
                // The parameter runs from -1 and stops short of +1, because the end point comes
                // with the next piece. Six points lie at -1, -2/3, -1/3, 0, 1/3 and 2/3; a
                // straight piece gives just its start.
                DWQB_Outline_Point(-1 + p * (2.0 / count), &g, &y, &z);
                chain.push_back({y - x0, z - y0, mode == 2 && curved && p % 2 == 1 ? 1.0 : 0.0});
            }
        }
    }
    return 2 * o->m;
}

// Uses up the chain table and answers the number of groups. The mode must be the one the chains
// were built with, since the midpoint marks are resolved in mode 2 alone.
int Close_Outline_Rings(const Profile_Outline* o, int mode) {
    clear_polygons();
    // A table that does not fit the outline is dropped, because chain numbers are turned into line
    // indexes below.
    if (!o || chains.size() != size_t(2 * o->m)) {
        chains.clear();
        return 0;
    }
    const int count = int(chains.size());
    // 1.-2. Joining the chains at the nodes.
    for (int i = 0; i + 1 < count; ++i) {
        if (chains[size_t(i)].empty()) continue;
        std::vector<Pt>& ring = chains[size_t(i)];
        int cur = i;
        for (int guard = 0; guard <= count; ++guard) {
            int next = next_chain(o, cur / 2, end_node(o, cur));
            // Steps over lines whose chain is empty, having no points or being joined already. The
            // counter bounds the walk if it never returns to the start.
            for (int g = 0; next >= 0 && next != i && chains[size_t(next)].empty() && g <= count; ++g)
                next = next_chain(o, next / 2, end_node(o, next));
            if (next < 0) break;
            const Pt P = ring.back();
            std::vector<Pt>& c = chains[size_t(next)];
            const bool meets = !c.empty() && dist2(c.front(), P) < 1e-6;
            if (next == i) {
                // Either way the ring ends on a repeat of its first point, which the point count
                // of the ring record leaves out.
                if (!meets) ring.push_back(ring.front());
                break;
            }
            if (c.empty()) break;
            // A start point within 0.001 of the ring's end is taken over once; otherwise a
            // straight edge bridges the gap. Clearing the chain marks it as used.
            ring.insert(ring.end(), c.begin() + (meets ? 1 : 0), c.end());
            c.clear();
            cur = next;
        }
    }
    std::vector<std::vector<Pt>> rings;
    for (auto& c : chains) {
        if (c.empty()) continue;
        // 3. Points on their predecessor.
        std::vector<Pt> r;
        // Drops points closer than 0.00001 to the one before. First and last are not compared, so
        // the closing point survives.
        for (const Pt& p : c)
            if (r.empty() || dist2(r.back(), p) >= 1e-10) r.push_back(p);
        rings.push_back(std::move(r));
    }
    chains.clear();
    // 4. Extent.
    Outline_Totals& T = polys.totals;
    // Taken before the midpoints are removed, so that they still widen the extent where an arc
    // bulges out.
    T.xmin = T.ymin = 1e300;
    T.xmax = T.ymax = -1e300;
    for (const auto& r : rings)
        for (const Pt& p : r)
            T.xmin = std::min(T.xmin, p.x), T.xmax = std::max(T.xmax, p.x), T.ymin = std::min(T.ymin, p.y),
            T.ymax = std::max(T.ymax, p.y);
    // 5. Arc midpoints become the rise of their predecessor's edge.
    if (mode == 2)
        for (auto& r : rings) {
            std::vector<Pt> out;
            for (size_t k = 0; k < r.size(); ++k) {
                const Pt& p = r[k];
                if (p.s > 0 && !out.empty() && k + 1 < r.size()) {
                    Pt& a = out.back();
                    const Pt& b = r[k + 1];
                    const double cx = b.x - a.x, cy = b.y - a.y, c = std::hypot(cx, cy);
                    // Signed distance of the midpoint from the chord, negative on the right as for
                    // an outline line. From (0, 0) to (6, 0) with midpoint (3, -1) it is -1, and
                    // the area gains 4.09.
                    a.s = c > 0 ? (cx * (p.y - a.y) - cy * (p.x - a.x)) / c : 0;
                    continue;
                }
                out.push_back({p.x, p.y, p.s > 0 ? 0 : p.s});
            }
            r = std::move(out);
        }
    // 6. Ring records with their areas.
    polys.points.resize(rings.size());
    // Both lists get their final size before any address is taken, as later growth would break the
    // links.
    polys.rings.resize(rings.size());
    for (size_t k = 0; k < rings.size(); ++k) {
        const auto& r = rings[k];
        auto& pts = polys.points[k];
        pts.resize(r.size());
        double area = 0;
        for (size_t q = 0; q < r.size(); ++q) {
            const Pt& a = r[q];
            const Pt& b = r[(q + 1) % r.size()];
            // Shoelace sum plus the arc parts: outer rings come out positive and holes negative.
            // The closing edge has no length and adds nothing.
            area += 0.5 * (a.x * b.y - b.x * a.y);
            if (a.s != 0) area += Arc_Segment_Area(a.x, a.y, b.x, b.y, a.s);
            pts[q] = {a.x, a.y, a.s, q > 0 ? &pts[q - 1] : nullptr, q + 1 < r.size() ? &pts[q + 1] : nullptr};
        }
        polys.rings[k] = {int32_t(r.size()) - 1, area, pts.data(), nullptr};
    }
    // 7. One group per outer ring; each hole goes to the smallest outer ring that holds it (a
    // hole given to every ring around it would be linked twice and its area counted twice).
    for (auto& ring : polys.rings)
        if (ring.area > 0) {
            // Rings of exactly zero area become neither group nor hole.
            polys.groups.push_back({0, ring.area, &ring, nullptr});
            T.area += ring.area;
        }
    std::vector<std::vector<OutlinePoint>> outer(polys.groups.size());
    for (size_t g = 0; g < polys.groups.size(); ++g)
        outer[g] = ring_chain(polys.points[size_t(polys.groups[g].outer - polys.rings.data())]);
    for (auto& ring : polys.rings) {
        if (ring.area >= 0) continue;
        Outline_Group* best = nullptr;
        for (size_t g = 0; g < polys.groups.size(); ++g)
            if (Point_In_Outline(outer[g].data(), ring.first->x, ring.first->y) &&
                (!best || polys.groups[g].outer->area < best->outer->area))
                best = &polys.groups[g];
        // A hole is placed by its first point alone. One that no outer ring holds joins no group
        // and no area, though it still counts in the ring total.
        if (!best) continue;
        Outline_Ring** tail = &best->outer->nextHole;
        while (*tail) tail = &(*tail)->nextHole;
        *tail = &ring;
        best->holes++;
        // The hole's area is negative, so adding it subtracts: 20000 for 100 by 200 outside and
        // -14400 for 80 by 180 inside leave 5600.
        best->area += ring.area;
        T.area += ring.area;
    }
    // Linked last, because adding groups can move them in memory.
    for (size_t g = 0; g + 1 < polys.groups.size(); ++g) polys.groups[g].next = &polys.groups[g + 1];
    T.rings = int32_t(polys.rings.size());
    T.groups = int32_t(polys.groups.size());
    return T.groups;
}

// First group of a linked list, or null if there is none; valid until the next closing.
const Outline_Group* Outline_Groups(void) {
    return polys.groups.empty() ? nullptr : polys.groups.data();
}

const Outline_Totals* Outline_Polygon_Totals(void) {
    return &polys.totals;
}

// Gives the first point of a ring: ring 0 is the outer one, 1 and up are the holes in link order.
// With a number out of range the outputs stay untouched.
void Get_Outline_Point(int group, int ring, double* x, double* y, double* s) {
    if (group < 0 || group >= int(polys.groups.size()) || ring < 0) return;
    const Outline_Group& g = polys.groups[size_t(group)];
    if (ring > g.holes) return;
    const Outline_Ring* r = g.outer;
    for (int k = 0; k < ring && r; ++k) r = r->nextHole;
    if (!r || !r->first) return;
    if (x) *x = r->first->x;
    if (y) *y = r->first->y;
    if (s) *s = r->first->s;
}

// Useful between building and closing; once closed, the table is empty and just the rule is
// printed.
void Print_Outline_Chains(void) {
    std::printf("---------------------------------------------------------\n");
    for (size_t i = 0; i < chains.size(); ++i) {
        if (chains[i].empty()) continue;
        std::printf("TMP POLY %d:\n", int(i));
        for (size_t k = 0; k < chains[i].size(); ++k)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", int(k), chains[i][k].x, chains[i][k].y, chains[i][k].s);
    }
}

} // extern "C"
