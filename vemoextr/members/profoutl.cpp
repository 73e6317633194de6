// Profile outline model and its builders.
#include "vemoextr/members/profoutl.h"

#include "vemoextr/members/profpoly.h"
#include "qrnalloc.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Builds the centre-line outline of a profile: nodes at plate ends and junctions, and lines
// between them with thicknesses, radii and cut angles. A builder allocates through
// New_Profile_Outline, places the nodes in list order and then describes each line, which also
// counts the lines meeting at its nodes. y runs across the section and z down from its top edge.
// The small helpers number nodes from 1, while the exported functions and the stored indexes count
// from 0. The caller owns the result and releases it with Free_Profile_Outline.
constexpr const char* SOURCE = "profoutl";
constexpr double PI = 3.14159265358979323846;

// Left and right are seen along the line from start to end. A line running towards smaller y has
// larger z on its right, so the inner side of a top flange is right when drawn from its high-y tip
// and left when drawn from the other tip.
struct Radii {
    double ls = 0, le = 0, rs = 0, re = 0; // left start, left end, right start, right end
};

// Line i (from 0) from node a to node b (from 1, as the tables count them).
void line(Profile_Outline* o, int i, int a, int b, double tStart, double tEnd, Radii r = {}, double cutStart = 0,
          double cutEnd = 0, double rise = 0) {
    Set_Outline_Line(o, i, a - 1, b - 1, rise, tStart, tEnd, cutStart, cutEnd, r.ls, r.le, r.rs, r.re);
}

void line(Profile_Outline* o, int i, int a, int b, double t) {
    line(o, i, a, b, t, t);
}

void node(Profile_Outline* o, int i, double y, double z) {
    Set_Outline_Node(o, i - 1, y, z);
}

// Nodes take the numbers 1, 2, 3 in list order, and the line calls of the builders refer to these
// numbers. The line count must equal the number of line calls that follow: a surplus call is
// refused without a message, and a line left out would stay zero.
Profile_Outline* nodes_of(std::initializer_list<std::pair<double, double>> points, int lines) {
    Profile_Outline* o = New_Profile_Outline(int32_t(points.size()), lines);
    if (!o) return nullptr;
    int i = 1;
    for (const auto& p : points) node(o, i++, p.first, p.second);
    return o;
}

// Centre line of a sloped flange: heights at the tip and at the web, thicknesses there and the
// slope angle.
struct Flange {
    double zf, zw, tTip, tWeb, alpha;
};

Flange flange(double tf, double slope, double L, double c) {
    if (slope <= 0) return {tf / 2, tf / 2, tf, tf, 0};
    const double alpha = std::atan(slope / 100) / 2, ta = std::tan(alpha);
    const double zf = tf / 2 - c * ta, zw = tf / 2 + (L - c) * ta;
    return {zf, zw, 2 * zf / std::cos(alpha), 2 * zw / std::cos(alpha), alpha};
}

// Cut angles are stored in degrees; Outline_Thin_Wall_Model turns them back into radians.
double degrees(double a) {
    return a * 180 / PI;
}

// Four arcs stand in for the ellipse of the wall's centre line, whose semi-axes p and q are half a
// thickness short of the outer ones. The nodes are the four points where a flat and a sharp arc
// meet. Each rise is the distance from the chord to the ellipse's vertex, and it is negative
// throughout because the lines run round in one sense and must all bulge outwards.
Profile_Outline* ellipse(double h, double b, double t) {
    const double p = (h - t) / 2, q = (b - t) / 2;
    double c, o, rb, ra;
    Ellipse_Arc_Junction(p, q, &c, &o, &rb, &ra);
    Profile_Outline* out =
        nodes_of({{b / 2 + c, h / 2 + o}, {b / 2 - c, h / 2 + o}, {b / 2 - c, h / 2 - o}, {b / 2 + c, h / 2 - o}}, 4);
    if (!out) return nullptr;
    line(out, 0, 1, 2, t, t, {}, 0, 0, -(p - o));
    line(out, 1, 2, 3, t, t, {}, 0, 0, -(q - c));
    line(out, 2, 3, 4, t, t, {}, 0, 0, -(p - o));
    line(out, 3, 4, 1, t, t, {}, 0, 0, -(q - c));
    return out;
}

// Two half circles between the same two nodes. For h = 100 and t = 10 the nodes lie at y = 95 and
// 5, the chord is 90 and the rise -45. The lines run in opposite directions, so the same sign puts
// them on opposite sides.
Profile_Outline* circle(double h, double t) {
    Profile_Outline* o = nodes_of({{h - t / 2, h / 2}, {t / 2, h / 2}}, 2);
    if (!o) return nullptr;
    line(o, 0, 1, 2, t, t, {}, 0, 0, -(h - t) / 2);
    line(o, 1, 2, 1, t, t, {}, 0, 0, -(h - t) / 2);
    return o;
}

} // namespace

extern "C" {

// Nodes and lines each lie in one block with a table of pointers into it. The line counts and
// polygon pointers are not set here, so the code relies on zeroed memory. The extra element keeps
// entry 0 usable when a count is 0; negative counts give null.
Profile_Outline* New_Profile_Outline(int32_t n, int32_t m) {
    if (n < 0 || m < 0) return nullptr;
    auto* o = static_cast<Profile_Outline*>(QRN_Calloc(SOURCE, __LINE__, "outline", 1, sizeof(Profile_Outline)));
    if (!o) return nullptr;
    o->n = n;
    o->m = m;
    o->nodes = static_cast<Outline_Node**>(QRN_Calloc(SOURCE, __LINE__, "outline", size_t(n) + 1, sizeof(void*)));
    o->lines = static_cast<Outline_Line**>(QRN_Calloc(SOURCE, __LINE__, "outline", size_t(m) + 1, sizeof(void*)));
    auto* nb = static_cast<Outline_Node*>(QRN_Calloc(SOURCE, __LINE__, "outline", size_t(n) + 1, sizeof(Outline_Node)));
    auto* lb = static_cast<Outline_Line*>(QRN_Calloc(SOURCE, __LINE__, "outline", size_t(m) + 1, sizeof(Outline_Line)));
    // A partial failure gives back whatever was obtained, so the caller sees either a complete
    // outline or null.
    if (!o->nodes || !o->lines || !nb || !lb) {
        QRN_Free(SOURCE, __LINE__, "outline", nb);
        QRN_Free(SOURCE, __LINE__, "outline", lb);
        QRN_Free(SOURCE, __LINE__, "outline", o->nodes);
        QRN_Free(SOURCE, __LINE__, "outline", o->lines);
        QRN_Free(SOURCE, __LINE__, "outline", o);
        return nullptr;
    }
    for (int32_t i = 0; i < n; ++i) o->nodes[i] = nb + i;
    for (int32_t i = 0; i < m; ++i) o->lines[i] = lb + i;
    if (n == 0) o->nodes[0] = nb; // the block stays reachable for the release
    if (m == 0) o->lines[0] = lb;
    return o;
}

int Set_Outline_Node(Profile_Outline* o, int32_t i, double y, double z) {
    if (!o || i < 0 || i >= o->n) return 0;
    o->nodes[i]->y = y;
    o->nodes[i]->z = z;
    return 1;
}

// Indexes count from 0. A bad index changes nothing and answers 0, so the nodes must lie within
// the count given at creation.
int Set_Outline_Line(Profile_Outline* o, int32_t i, int32_t a, int32_t b, double rise, double tStart, double tEnd,
                     double cutStart, double cutEnd, double rLeftStart, double rLeftEnd, double rRightStart,
                     double rRightEnd) {
    if (!o || i < 0 || i >= o->m || a < 0 || a >= o->n || b < 0 || b >= o->n) return 0;
    Outline_Line* l = o->lines[i];
    l->start = a;
    l->end = b;
    l->rise = rise;
    l->tStart = tStart;
    l->tEnd = tEnd;
    l->cutStart = cutStart;
    l->cutEnd = cutEnd;
    l->rLeftStart = rLeftStart;
    l->rLeftEnd = rLeftEnd;
    l->rRightStart = rRightStart;
    l->rRightEnd = rRightEnd;
    // These counts decide which nodes enter the thin-walled model. They are raised on each call,
    // so a line should be set once.
    o->nodes[a]->lineCount++;
    o->nodes[b]->lineCount++;
    return 1;
}

// The order matters: the polygons are reached through the lines, the two blocks through entry 0 of
// the tables, and the tables through the outline. Entry 0 must therefore still point to the start
// of its block. The answer is 0 in either case.
int Free_Profile_Outline(Profile_Outline* o) {
    if (!o) return 0;
    for (int32_t i = 0; i < o->m; ++i) {
        QRN_Free(SOURCE, __LINE__, "polygon", o->lines[i]->polygonY);
        QRN_Free(SOURCE, __LINE__, "polygon", o->lines[i]->polygonZ);
    }
    QRN_Free(SOURCE, __LINE__, "outline", o->nodes[0]);
    QRN_Free(SOURCE, __LINE__, "outline", o->lines[0]);
    QRN_Free(SOURCE, __LINE__, "outline", o->nodes);
    QRN_Free(SOURCE, __LINE__, "outline", o->lines);
    QRN_Free(SOURCE, __LINE__, "outline", o);
    return 0;
}

// The shape letter picks the layout; an unknown letter, a null record or failed memory gives null.
// The slopes are in percent, and the meaning of the radii A, B and C changes with the shape.
Profile_Outline* Create_Manager_Outline(const Manager_Profile* rec) {
    if (!rec) return nullptr;
    const float* f = rec->values;
    const double h = f[0], b = f[1], tw = f[2], tf = f[3];
    // Negative radii count as sharp corners.
    const double A = std::max(0.0f, f[26]), B = std::max(0.0f, f[27]), C = std::max(0.0f, f[28]);
    const double s = f[37], s2 = f[38];
    Profile_Outline* o = nullptr;
    switch (rec->shape) {
    case 'D': {
        // The nominal thickness holds halfway between tip and web: the overhang is b / 2 and the
        // measuring point b / 4.
        const Flange F = flange(tf, s, b / 2, b / 4);
        o = nodes_of({{b, F.zf}, {b / 2, F.zw}, {0, F.zf}, {b, h - F.zf}, {b / 2, h - F.zw}, {0, h - F.zf}}, 5);
        if (!o) return nullptr;
        const double a = degrees(F.alpha);
        // The flange lines run from tip to web, with B at the tip and A at the web on the inner
        // side. The cut turns the tip upright although the line slopes; its sign is plus where the
        // inner side is on the right and minus where it is on the left.
        line(o, 0, 1, 2, F.tTip, F.tWeb, {0, 0, B, A}, a);
        line(o, 1, 3, 2, F.tTip, F.tWeb, {B, A, 0, 0}, -a);
        line(o, 2, 2, 5, tw, tw, {A, A, A, A});
        line(o, 3, 4, 5, F.tTip, F.tWeb, {B, A, 0, 0}, -a);
        line(o, 4, 6, 5, F.tTip, F.tWeb, {0, 0, B, A}, a);
        break;
    }
    case 'T': {
        const Flange F = flange(tf, s, b / 2, b / 4);
        o = nodes_of({{b, F.zf}, {b / 2, F.zw}, {0, F.zf}, {b / 2, h}}, 3);
        if (!o) return nullptr;
        const double a = degrees(F.alpha);
        line(o, 0, 1, 2, F.tTip, F.tWeb, {0, 0, B, A}, a);
        line(o, 1, 3, 2, F.tTip, F.tWeb, {B, A, 0, 0}, -a);
        // Each face of the stem leans by s2 percent, so tw holds at mid-length. With s2 = 2, a
        // length of 94 and tw = 10, d is 1.88 and the thickness runs from 11.88 at the flange to
        // 8.12 at the tip.
        const double d = s2 > 0 ? s2 / 100 * (h - F.zw) : 0;
        line(o, 2, 2, 4, tw + d, tw - d, {A, C, A, C});
        break;
    }
    case 'U': {
        const double L = b - tw / 2;
        // Decides where the nominal flange thickness holds: at half the centre-line length L for
        // these series and heights, otherwise at half the full width. For b = 100 and tw = 10 that
        // is 47.5 or 50 from the tip.
        const bool middle = L == 0 || rec->series == 16 || ((rec->series == 15 || rec->series == 54) && h > 300);
        const Flange F = flange(tf, s, L, middle ? L / 2 : b / 2);
        o = nodes_of({{0, F.zf}, {b - tw / 2, F.zw}, {b - tw / 2, h - F.zw}, {0, h - F.zf}}, 3);
        if (!o) return nullptr;
        const double a = degrees(F.alpha);
        line(o, 0, 1, 2, F.tTip, F.tWeb, {B, A, 0, 0}, -a);
        line(o, 1, 2, 3, tw, tw, {A, A, 0, 0});
        // This flange runs from web to tip, unlike the first one, so thicknesses, radii and the
        // cut change ends.
        line(o, 2, 3, 4, F.tWeb, F.tTip, {A, B, 0, 0}, 0, a);
        break;
    }
    case 'Z':
        o = nodes_of({{b, tf / 2}, {b / 2, tf / 2}, {b / 2, h - tf / 2}, {0, h - tf / 2}}, 3);
        if (!o) return nullptr;
        line(o, 0, 1, 2, tf, tf, {0, 0, B, A});
        // The flanges leave the web on opposite sides, so the web is rounded on its right at the
        // start and on its left at the end.
        line(o, 1, 2, 3, tw, tw, {0, A, A, 0});
        line(o, 2, 3, 4, tf, tf, {A, B, 0, 0});
        break;
    case 'L': {
        const double t = tw;
        o = nodes_of({{b - t / 2, 0}, {b - t / 2, h - t / 2}, {0, h - t / 2}}, 2);
        if (!o) return nullptr;
        // Series 60 is rounded on the outside as well: B at the tips and C at the corner.
        const bool outer = rec->series == 60;
        line(o, 0, 1, 2, t, t, {B, A, outer ? B : 0, outer ? C : 0});
        line(o, 1, 2, 3, t, t, {A, B, outer ? C : 0, outer ? B : 0});
        break;
    }
    case 'R': {
        const double t = tw;
        o = nodes_of({{b - t / 2, t / 2}, {t / 2, t / 2}, {b - t / 2, h - t / 2}, {t / 2, h - t / 2}}, 4);
        if (!o) return nullptr;
        // Here A is the outer and B the inner corner radius. The inside lies to the left of the
        // first two lines and to the right of the last two, hence the swapped pairs.
        line(o, 0, 2, 1, t, t, {B, B, A, A});
        line(o, 1, 1, 3, t, t, {B, B, A, A});
        line(o, 2, 2, 4, t, t, {A, A, B, B});
        line(o, 3, 4, 3, t, t, {A, A, B, B});
        break;
    }
    case 'K':
        o = circle(h, tw);
        break;
    case 'E':
        o = ellipse(h, b, tf);
        break;
    case 'F':
        o = nodes_of({{0, h / 2}, {b, h / 2}}, 1);
        if (!o) return nullptr;
        // One line across the width at mid-height, with the full height h as its thickness.
        line(o, 0, 1, 2, h);
        break;
    default:
        return nullptr;
    }
    return o;
}

Profile_Outline* Create_Flat_Outline(double h, double t) {
    Profile_Outline* o = nodes_of({{t / 2, 0}, {t / 2, h}}, 1);
    if (o) line(o, 0, 1, 2, t);
    return o;
}

// t2 belongs to the upright leg of height h, t1 to the level leg of width b.
Profile_Outline* Create_Angle_Outline(double h, double b, double t1, double t2) {
    Profile_Outline* o = nodes_of({{b - t2 / 2, 0}, {b - t2 / 2, h - t1 / 2}, {0, h - t1 / 2}}, 2);
    if (!o) return nullptr;
    line(o, 0, 1, 2, t2);
    line(o, 1, 2, 3, t1);
    return o;
}

Profile_Outline* Create_Channel_Outline(double h, double b, double tf, double tw) {
    Profile_Outline* o = nodes_of({{b - tw / 2, tf / 2}, {0, tf / 2}, {b - tw / 2, h - tf / 2}, {0, h - tf / 2}}, 3);
    if (!o) return nullptr;
    line(o, 0, 1, 2, tf);
    line(o, 1, 1, 3, tw);
    line(o, 2, 3, 4, tf);
    return o;
}

Profile_Outline* Create_Tee_Outline(double h, double b, double tf, double tw) {
    Profile_Outline* o = nodes_of({{b, tf / 2}, {b / 2, tf / 2}, {0, tf / 2}, {b / 2, h}}, 3);
    if (!o) return nullptr;
    line(o, 0, 1, 2, tf);
    line(o, 1, 2, 3, tf);
    line(o, 2, 2, 4, tw);
    return o;
}

Profile_Outline* Create_Z_Outline(double h, double b, double tf, double tw) {
    Profile_Outline* o = nodes_of({{b, tf / 2}, {b / 2, tf / 2}, {b / 2, h - tf / 2}, {0, h - tf / 2}}, 3);
    if (!o) return nullptr;
    line(o, 0, 1, 2, tf);
    line(o, 1, 2, 3, tw);
    line(o, 2, 3, 4, tf);
    return o;
}

Profile_Outline* Create_Hollow_Rect_Outline(double h, double b, double tf, double tw) {
    Profile_Outline* o =
        nodes_of({{b - tw / 2, tf / 2}, {tw / 2, tf / 2}, {b - tw / 2, h - tf / 2}, {tw / 2, h - tf / 2}}, 4);
    if (!o) return nullptr;
    line(o, 0, 1, 2, tf);
    line(o, 1, 1, 3, tw);
    line(o, 2, 2, 4, tw);
    line(o, 3, 3, 4, tf);
    return o;
}

Profile_Outline* Create_Mono_I_Outline(double h, double b1, double b2, double t1, double t2, double tw) {
    // Half the wider flange is the common web axis, which keeps both flanges at y >= 0. With b1 =
    // 200 and b2 = 100 the axis is y = 100, the top flange spans 0 to 200 and the bottom one 50 to
    // 150.
    const double w = std::max(b1, b2) / 2;
    Profile_Outline* o = nodes_of({{w + b1 / 2, t1 / 2}, {w, t1 / 2}, {w - b1 / 2, t1 / 2}, {w + b2 / 2, h - t2 / 2},
                                   {w, h - t2 / 2}, {w - b2 / 2, h - t2 / 2}},
                                  5);
    if (!o) return nullptr;
    line(o, 0, 1, 2, t1);
    line(o, 1, 3, 2, t1);
    line(o, 2, 2, 5, tw);
    line(o, 3, 4, 5, t2);
    line(o, 4, 6, 5, t2);
    return o;
}

Profile_Outline* Create_Box_Outline(double h, double b, double tf, double tw, double e) {
    Profile_Outline* o;
    // e is the distance from the plate edge to the web's centre line. Up to half the web thickness
    // a projecting piece would lie within the web, so the plates get no separate end pieces.
    if (e <= tw / 2) {
        o = nodes_of({{b, tf / 2}, {0, tf / 2}, {b, h - tf / 2}, {0, h - tf / 2}}, 4);
        if (!o) return nullptr;
        line(o, 0, 1, 2, tf);
        line(o, 1, 1, 3, tw);
        line(o, 2, 2, 4, tw);
        line(o, 3, 3, 4, tf);
        return o;
    }
    const double zt = tf / 2, zb = h - tf / 2;
    o = nodes_of({{b, zt}, {b - e, zt}, {e, zt}, {0, zt}, {b, zb}, {b - e, zb}, {e, zb}, {0, zb}}, 8);
    if (!o) return nullptr;
    line(o, 0, 1, 2, tf);
    line(o, 1, 2, 3, tf);
    line(o, 2, 3, 4, tf);
    line(o, 3, 2, 6, tw);
    line(o, 4, 3, 7, tw);
    line(o, 5, 5, 6, tf);
    line(o, 6, 6, 7, tf);
    line(o, 7, 7, 8, tf);
    return o;
}

Profile_Outline* Create_Plated_Box_Outline(double H, double B, double tt, double tb, double s, double f, double g) {
    // f places the web centre lines from the edge of the top plate, g the centre line of the
    // bottom plate from the lower web ends. A projection counts once it reaches past half the
    // thickness of the plate it crosses.
    const bool over = f > s / 2, below = g > tb / 2;
    const double zb = below ? H - g : H - tb / 2;
    Profile_Outline* o;
    // k runs on over the optional lines and must end at the line count given to nodes_of: 4 or 6
    // without a projecting top plate, 6 or 8 with one.
    int k = 0;
    if (!over) {
        const double yr = B - s / 2, yl = s / 2;
        o = below ? nodes_of({{yr, tt / 2}, {yl, tt / 2}, {yr, zb}, {yl, zb}, {yr, H}, {yl, H}}, 6)
                  : nodes_of({{yr, tt / 2}, {yl, tt / 2}, {yr, zb}, {yl, zb}}, 4);
        if (!o) return nullptr;
        line(o, k++, 1, 2, tt);
        line(o, k++, 1, 3, s);
        line(o, k++, 2, 4, s);
        line(o, k++, 3, 4, tb);
        if (below) {
            line(o, k++, 3, 5, s);
            line(o, k++, 4, 6, s);
        }
        return o;
    }
    const double yr = B - f, yl = f;
    o = below ? nodes_of({{B, tt / 2}, {yr, tt / 2}, {yl, tt / 2}, {0, tt / 2}, {yr, zb}, {yl, zb}, {yr, H}, {yl, H}},
                         8)
              : nodes_of({{B, tt / 2}, {yr, tt / 2}, {yl, tt / 2}, {0, tt / 2}, {yr, zb}, {yl, zb}}, 6);
    if (!o) return nullptr;
    line(o, k++, 1, 2, tt);
    line(o, k++, 2, 3, tt);
    line(o, k++, 3, 4, tt);
    line(o, k++, 2, 5, s);
    line(o, k++, 3, 6, s);
    line(o, k++, 5, 6, tb);
    if (below) {
        line(o, k++, 5, 7, s);
        line(o, k++, 6, 8, s);
    }
    return o;
}

// The bottom is open: each web has its own foot strip of width w, which may reach outwards by g,
// inwards, or both. Points and pieces are collected first because their number depends on the
// case, and the outline is allocated afterwards.
Profile_Outline* Create_Trough_Outline(double H, double B, double tt, double tb, double s, double f, double g,
                                      double w) {
    const bool over = f > s / 2;
    const double Wr = over ? B - f : B - s / 2, Wl = over ? f : s / 2;
    const bool outward = g > s / 2;
    const bool inward = outward ? w > g + s / 2 : w > s;
    double innerR, innerL;
    // With an outward part, w counts from the outer tip. For B = 300, s = 10, f = 50, g = 30 and w
    // = 100 the webs stand at 250 and 50, the outer tips at 280 and 20 and the inner tips at 180
    // and 120.
    if (outward) innerR = Wr + g - w, innerL = Wl - g + w;
    else if (over) innerR = Wr - w, innerL = Wl + w;
    else innerR = B - w, innerL = w;
    const bool flanged = outward || inward;
    // Without foot strips the webs run down to the full height H.
    const double zb = flanged ? H - tb / 2 : H;
    std::vector<std::pair<double, double>> pts;
    if (over) pts = {{B, tt / 2}, {Wr, tt / 2}, {Wl, tt / 2}, {0, tt / 2}};
    else pts = {{Wr, tt / 2}, {Wl, tt / 2}};
    const int top = int(pts.size()), webR = over ? 2 : 1, webL = over ? 3 : 2;
    // Bottom row: right outer tip, right foot, right inner tip, left inner tip, left foot, left
    // outer tip; pieces run from the foot to the tip.
    std::vector<std::pair<int, int>> pieces;
    // Answers the number of the new point counted from 1, so 0 is free to mean that a tip is
    // absent.
    auto add = [&](double y) {
        pts.push_back({y, zb});
        return int(pts.size());
    };
    const int ro = outward ? add(Wr + g) : 0;
    const int footR = add(Wr);
    const int ri = inward ? add(innerR) : 0;
    const int li = inward ? add(innerL) : 0;
    const int footL = add(Wl);
    const int lo = outward ? add(Wl - g) : 0;
    if (ro) pieces.push_back({footR, ro});
    if (ri) pieces.push_back({footR, ri});
    if (li) pieces.push_back({footL, li});
    if (lo) pieces.push_back({footL, lo});
    // Top pieces, two webs and the foot pieces. With all projections there are 10 nodes and 3 + 2
    // + 4 = 9 lines.
    const int lines = top - 1 + 2 + int(pieces.size());
    Profile_Outline* o = New_Profile_Outline(int32_t(pts.size()), lines);
    if (!o) return nullptr;
    for (size_t i = 0; i < pts.size(); ++i) node(o, int(i) + 1, pts[i].first, pts[i].second);
    int k = 0;
    for (int i = 1; i < top; ++i) line(o, k++, i, i + 1, tt);
    line(o, k++, webR, footR, s);
    line(o, k++, webL, footL, s);
    for (const auto& p : pieces) line(o, k++, p.first, p.second, tb);
    return o;
}

// The comparison is exact: the slightest difference between h and b gives the four-arc ellipse.
Profile_Outline* Create_Round_Outline(double h, double b, double t) {
    return h == b ? circle(h, t) : ellipse(h, b, t);
}

} // extern "C"
