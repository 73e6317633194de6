// Curve intersection by Powell's hybrid method on the two point differences, with the Jacobian
// from the tangents; the iteration stops as soon as the points are within 1e-5 of each other.
#include "vemoextr/thinwall/dwqboutl.h"

#include "vemoextr/thinwall/dwqbwing.h"
#include "vemoextr/sections/nlsolve.h"

#include <cmath>
#include <cstdio>

namespace {

// Builds the closed outline of each line from ten pieces, joining neighbouring lines at their
// nodes with sharp, bisected or rounded corners. Pieces 0 to 4 run along the right side from start
// to end, 5 to 9 back along the left side: node piece, rounding, face, rounding, node piece.
// _Set_Line_Outlines walks the lines, finds the partner at each corner and has _Line_Outline fill
// the pieces of both. Corner points come from _Intersect_Curves, which works on the one curve pair
// held here, so each solve needs its own _Set_Intersection just before it.
DWQB_Line_Geometry curve_a{}, curve_b{};
double offset_a = 0.0, offset_b = 0.0;
constexpr double TOLERANCE = 1e-10; // squared distance

// Solver callback: with iflag 1 it returns the distance between the two curve points, with 2 the
// derivatives by both parameters. Setting iflag to -1 ends the iteration early, and
// _Intersect_Curves counts that as success.
void residual(int, double* x, double* f, double* jac, int ld, int* iflag) {
    if (*iflag == 1) {
        double ya, za, yb, zb;
        _Line_Point(x[0], offset_a, &curve_a, &ya, &za);
        _Line_Point(x[1], offset_b, &curve_b, &yb, &zb);
        f[0] = ya - yb;
        f[1] = za - zb;
        if (f[0] * f[0] + f[1] * f[1] <= TOLERANCE) *iflag = -1;
    } else if (*iflag == 2) {
        double dya, dza, dyb, dzb;
        _Line_Tangent(x[0], offset_a, &curve_a, &dya, &dza);
        _Line_Tangent(x[1], offset_b, &curve_b, &dyb, &dzb);
        // Stored by columns: the first holds the derivatives by the parameter of curve_a, the
        // second those of curve_b, negative because the residual is a minus b.
        jac[0] = dya;
        jac[1] = dza;
        jac[ld] = -dyb;
        jac[ld + 1] = -dzb;
    }
}

// POINT marks a rounding piece of no length. It carries the USED bit as well, so the done test
// accepts it like a real piece.
constexpr uint32_t COMPUTED = DWQB_SEG_USED, POINT = DWQB_SEG_VOID | DWQB_SEG_USED;
constexpr uint32_t ROUND = DWQB_SEG_USED | DWQB_SEG_ARC, AT_NEIGHBOURS = 0x40000000u;

// A reset piece has no USED bit and therefore counts as not yet computed.
DWQB_Outline_Segment fresh() {
    DWQB_Outline_Segment s{};
    s.flags = DWQB_SEG_VOID;
    s.sa = -1.0;
    s.se = 1.0;
    s.oa = s.oe = -1.0;
    return s;
}

// A line side at a node: its face end parameter and offset.
struct Side {
    DWQB_Line* line;
    int side;
    bool arriving;
    // The outline follows the right side forwards and the left side backwards. A right side thus
    // arrives at a node with parameter 1, a left side with -1; for leaving sides it is the
    // reverse.
    double end() const { return (side == DWQB_SIDE_RIGHT) == arriving ? 1.0 : -1.0; }
    double offset() const { return side == DWQB_SIDE_RIGHT ? -1.0 : 1.0; }
    // Rounding radius of this face at this end: start +1, start -1, end +1, end -1.
    double radius() const { return line->rounding[(end() > 0 ? 2 : 0) + (side == DWQB_SIDE_RIGHT ? 1 : 0)]; }
    double rotation() const { return end() > 0 ? line->cutEnd : line->cutStart; }
    double cut_angle() const {
        const DWQB_Line_Geometry& g = line->geometry;
        // Tangent direction of the axis at this end plus the cut's rotation. With chordAngle 0 and
        // semiAngle 0.5 the start gives 0.5 and the end -0.5.
        return end() > 0 ? g.chordAngle - g.semiAngle + rotation() : g.chordAngle + g.semiAngle + rotation();
    }
};

void point(const Side& s, double p, double* y, double* z) {
    _Line_Point(p, s.offset(), &s.line->geometry, y, z);
}

// Signed sagitta and drawing chords of an arc of radius r (magnitude) over the chord from P to Q
// that bulges away from the centre C.
void arc_piece(DWQB_Outline_Segment* seg, double r, double cy, double cz) {
    const double dy = seg->ye - seg->ya, dz = seg->ze - seg->za;
    const double chord = std::hypot(dy, dz);
    const double root = r * r - chord * chord / 4.0;
    // For r = 5 and a chord of 8 the root is 9 and the sagitta 5 - 3 = 2. A chord longer than the
    // diameter leaves no root, and the sagitta is then r.
    double f = root >= 0.0 ? r - std::sqrt(root) : r;
    const double my = (seg->ya + seg->ye) / 2.0 - cy, mz = (seg->za + seg->ze) / 2.0 - cz;
    if (my * -dz + mz * dy < 0.0) f = -f; // positive towards the chord's left normal
    seg->sagitta = f;
    // A nearly flat arc is drawn as a straight piece. This replaces the flags, so the caller has
    // to set ROUND before calling.
    if (std::fabs(f) <= 0.001 * chord) {
        seg->segments = 0;
        seg->flags = COMPUTED;
        return;
    }
    // The limit of 1 keeps asin defined when the chord is longer than the diameter.
    const double half = std::asin(std::min(1.0, chord / (2.0 * r)));
    seg->segments = std::max(20, 2 * static_cast<int>(half * 6.454972243679028));
}

// Fills the rounding piece (tangent point to corner, or the other way for a leaving side) and
// the node piece of one side.
void fill(const Side& s, DWQB_Node* node, int roundPiece, int nodePiece, double param, double cornerY,
          double cornerZ, bool rounded, double ty, double tz, double r, double cy, double cz) {
    DWQB_Outline_Segment& rp = s.line->outline[roundPiece];
    DWQB_Outline_Segment& np = s.line->outline[nodePiece];
    rp = fresh();
    np = fresh();
    rp.sa = rp.se = param;
    rp.oa = rp.oe = s.offset();
    // An arriving side runs tangent point, corner, node; a leaving side runs node, corner, tangent
    // point. The ends must coincide in this order, since the face piece later takes its end points
    // from the rounding pieces.
    if (s.arriving) {
        rp.ya = ty, rp.za = tz, rp.ye = cornerY, rp.ze = cornerZ;
        np.ya = cornerY, np.za = cornerZ, np.ye = node->y, np.ze = node->z;
        np.sa = param, np.oa = s.offset(), np.se = s.end(), np.oe = 0.0;
    } else {
        rp.ya = cornerY, rp.za = cornerZ, rp.ye = ty, rp.ze = tz;
        np.ya = node->y, np.za = node->z, np.ye = cornerY, np.ze = cornerZ;
        np.sa = s.end(), np.oa = 0.0, np.se = param, np.oe = s.offset();
    }
    np.flags = COMPUTED;
    rp.flags = rounded ? ROUND : POINT;
    if (rounded) arc_piece(&rp, r, cy, cz);
}

// A line end alone at its node: rotated cut, rounding towards the end edge, or the square end.
void node_outline(DWQB_Node* node, const Side& s, int roundPiece, int nodePiece) {
    // Lines of kind 1 get neither a rotated cut nor a rounding here. If the cut can't be found,
    // the square end is used.
    double p = s.end();
    if (s.line->kind != 1 && std::fabs(s.rotation()) > 1e-6 &&
        !_Calc_Line_Node_Rot_Outline(node, &p, s.line, s.cut_angle(), s.offset())) {
        std::printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", s.line->number);
        p = s.end();
    }
    double fy, fz;
    point(s, p, &fy, &fz);
    const double r = s.line->kind == 1 ? 0.0 : s.radius();
    if (r > 1e-6) {
        // Face shifted towards the axis, end edge towards the wall, both by r.
        DWQB_Line_Geometry face = s.line->geometry, base;
        face.radius += s.side == DWQB_SIDE_RIGHT ? r : -r;
        _Line_Geometry(fy, fz, node->y, node->z, 0.0, 0.0, 0.0, 0.001, &base);
        DWQB_Line_Geometry edge = base;
        double my, mz;
        _Line_Axis_Point(0.0, &s.line->geometry, &my, &mz);
        // The dot product with the edge's normal tells on which side the middle of the axis lies,
        // so the edge is moved into the wall whichever way it runs.
        edge.radius += ((my - fy) * -edge.sinChord + (mz - fz) * edge.cosChord) >= 0.0 ? r : -r;
        _Set_Intersection(&face, s.offset(), &edge, 0.0);
        double pf = p, pe = -1.0;
        if (_Intersect_Curves(&pf, &pe)) {
            double cy, cz, ty, tz, ey, ez;
            // The shifted curves meet at the centre of the rounding. The same parameters on the
            // unshifted face and edge give the two tangent points.
            _Line_Point(pf, s.offset(), &face, &cy, &cz);
            point(s, pf, &ty, &tz);
            _Line_Axis_Point(pe, &base, &ey, &ez);
            // The whole rounding from the face to the end edge, then the edge to the node.
            fill(s, node, roundPiece, nodePiece, pf, ey, ez, true, ty, tz, r, cy, cz);
            return;
        }
        if (s.arriving)
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                        s.line->number, node->number);
        else
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                        node->number, s.line->number);
    }
    // Reached without a radius or when no centre was found: the tangent point equals the corner,
    // so the rounding piece shrinks to a point.
    fill(s, node, roundPiece, nodePiece, p, fy, fz, false, fy, fz, 0.0, 0.0, 0.0);
}

} // namespace

extern "C" {

// Copies both geometries, so callers may pass local, shifted versions.
void _Set_Intersection(const DWQB_Line_Geometry* a, double oA, const DWQB_Line_Geometry* b, double oB) {
    curve_a = *a;
    curve_b = *b;
    offset_a = oA;
    offset_b = oB;
}

// sA and sB bring the starting values and take the last iterate, even on failure. A caller that
// goes on after a failure must reset them or have passed copies.
int _Intersect_Curves(double* sA, double* sB) {
    double x[2] = {*sA, *sB}, f[2], jac[4], work[15];
    int limit = 50, info = 0, iterations = 0;
    Solve_Nonlinear_System(residual, 2, x, f, jac, 2, std::sqrt(TOLERANCE) * 0.001, &limit, &info, work, 15,
                           &iterations);
    *sA = x[0];
    *sB = x[1];
    return info == 1 || info == -1;
}

// Intersects the line's face at offset o with a cut through the node at right angles to direction
// t. For t = 0 the cut runs from the node along +z. s is the starting value and changes only on
// success.
int _Calc_Line_Node_Rot_Outline(const DWQB_Node* node, double* s, const DWQB_Line* line, double t, double o) {
    if (!node || !s || !line) return 0;
    const double L = line->geometry.length;
    DWQB_Line_Geometry cut;
    _Line_Geometry(node->y, node->z, node->y - L * std::sin(t), node->z + L * std::cos(t), 0.0, 0.0, 0.0, 0.001,
                   &cut);
    _Set_Intersection(&cut, 0.0, &line->geometry, o);
    double sc = 0.0, sf = *s;
    if (!_Intersect_Curves(&sc, &sf)) {
        std::printf("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                    node->number, t, line->number);
        return 0;
    }
    *s = sf;
    return 1;
}

void _Line_Outline(DWQB_Node* node, DWQB_Line* la, int sideA, int roundA, int nodeA, DWQB_Line* lb, int sideB,
                   int nodeB, int roundB) {
    if (!node) return;
    const Side A{la, sideA, true}, B{lb, sideB, false};
    const bool hasA = la && la->kind != 1, hasB = lb && lb->kind != 1;
    // A corner needs two lines that are not of kind 1. Otherwise each line present is closed on
    // its own at the node.
    if (!hasA || !hasB) {
        if (la) node_outline(node, A, roundA, nodeA);
        if (lb) node_outline(node, B, roundB, nodeB);
        return;
    }
    // Unit-free face tangents at the node ends, towards the corner for A and away from it for B.
    auto tangent = [](const Side& s, double* ty, double* tz) {
        const double L = s.line->geometry.length;
        _Line_Tangent(s.end(), s.offset(), &s.line->geometry, ty, tz);
        // The left side is followed against its parameter, so its tangent is reversed to point
        // along the outline.
        const double k = L > 0.0 ? (s.side == DWQB_SIDE_LEFT ? -1.0 : 1.0) / L : 0.0;
        *ty *= k;
        *tz *= k;
    };
    double ay, az, by, bz;
    tangent(A, &ay, &az);
    tangent(B, &by, &bz);
    // Cross product of the two directions: its sign tells which way the outline turns, and a value
    // near 0 means parallel faces. For straight lines the scaled tangents are about 0.5 long, so a
    // right angle gives 0.25 and the limit 0.01 is reached at roughly 2.3 degrees.
    const double c = ay * bz - az * by;
    double pa = A.end(), pb = B.end();
    bool sharp = std::fabs(c) <= 0.01;
    if (!sharp) {
        _Set_Intersection(&la->geometry, A.offset(), &lb->geometry, B.offset());
        if (!_Intersect_Curves(&pa, &pb)) {
            std::printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", node->number,
                        la->number, lb->number);
            // The failed solve has overwritten both parameters, so they go back to the line ends
            // before the bisecting cut is tried.
            pa = A.end();
            pb = B.end();
            sharp = true;
        }
    }
    if (sharp) {
        // Nearly parallel faces: both cut on the bisecting cut, each line its own corner point.
        if (std::fabs(ay + by) + std::fabs(az + bz) > 1e-6) {
            // The sum of the directions is the mean direction, and the cut stands at right angles
            // to it. If the faces run in opposite directions the sum vanishes, there is no
            // bisector, and both lines keep their square ends.
            const double t = std::atan2(az + bz, ay + by);
            if (!_Calc_Line_Node_Rot_Outline(node, &pa, la, t, A.offset())) pa = A.end();
            if (!_Calc_Line_Node_Rot_Outline(node, &pb, lb, t, B.offset())) pb = B.end();
        }
        double y, z;
        point(A, pa, &y, &z);
        fill(A, node, roundA, nodeA, pa, y, z, false, y, z, 0.0, 0.0, 0.0);
        point(B, pb, &y, &z);
        fill(B, node, roundB, nodeB, pb, y, z, false, y, z, 0.0, 0.0, 0.0);
        return;
    }
    double r = A.radius();
    const double rb = B.radius();
    // One corner can have just one radius. Differing values are reported and averaged, so 10 and
    // 12 give 11.
    if (std::fabs(r - rb) > 1e-6) {
        std::printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", la->number, lb->number, r, rb);
        r = (r + rb) / 2.0;
    }
    double cy, cz;
    point(A, pa, &cy, &cz);
    if (r > 1e-6) {
        // The turn decides to which side both faces are shifted, so that they meet at the centre
        // of the rounding.
        const double rs = c > 0.0 ? r : -r;
        DWQB_Line_Geometry ga = la->geometry, gb = lb->geometry;
        ga.radius += sideA == DWQB_SIDE_RIGHT ? rs : -rs;
        gb.radius += sideB == DWQB_SIDE_RIGHT ? rs : -rs;
        _Set_Intersection(&ga, A.offset(), &gb, B.offset());
        // Works on copies, so that pa and pb still hold the sharp corner if no centre is found.
        double qa = pa, qb = pb;
        if (_Intersect_Curves(&qa, &qb)) {
            double my, mz, ty, tz, uy, uz;
            _Line_Point(qa, A.offset(), &ga, &my, &mz); // centre of the rounding
            point(A, qa, &ty, &tz);
            point(B, qb, &uy, &uz);
            // Apex: the arc point across from the centre over the chord's middle.
            double dy = (ty + uy) / 2.0 - my, dz = (tz + uz) / 2.0 - mz;
            const double d = std::hypot(dy, dz);
            if (d > 0.0) dy /= d, dz /= d;
            // The apex divides the rounding, and each line gets one half. Centre (0, 0), radius 1
            // and tangent points (1, 0) and (0, 1) put it at about (0.707, 0.707).
            const double ey = my + r * dy, ez = mz + r * dz;
            fill(A, node, roundA, nodeA, qa, ey, ez, true, ty, tz, r, my, mz);
            fill(B, node, roundB, nodeB, qb, ey, ez, true, uy, uz, r, my, mz);
            return;
        }
        std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                    node->number, la->number, lb->number);
    }
    // Both lines share the sharp corner point, each with its own parameter on its face.
    fill(A, node, roundA, nodeA, pa, cy, cz, false, cy, cz, 0.0, 0.0, 0.0);
    fill(B, node, roundB, nodeB, pb, cy, cz, false, cy, cz, 0.0, 0.0, 0.0);
}

void _Set_Line_Outlines(void) {
    DWQB_State* st = DWQB_Get_State();
    // Every piece is reset before any corner is built, because one corner also fills pieces of a
    // neighbour and leftover USED bits would make it look finished.
    for (DWQB_Line* l = st->lineHead; l; l = l->next)
        for (DWQB_Outline_Segment& seg : l->outline) seg = fresh();
    auto done = [](const DWQB_Line* l, int piece) { return (l->outline[piece].flags & COMPUTED) != 0; };
    // The partner at a node going round it from the first link, passing over lines of kind 1.
    auto partner = [](DWQB_Line* l, DWQB_Node* node, DWQB_Line* first, bool previous) -> DWQB_Line* {
        if (l->kind == 1) return nullptr;
        // Coming back to l or to the end of the links means that l has no partner here, and its
        // end is then closed alone.
        for (DWQB_Line* p = first; p && p != l;) {
            if (p->kind != 1) return p;
            if (p->startNode == node) p = previous ? p->startPrev : p->startNext;
            else if (p->endNode == node) p = previous ? p->endPrev : p->endNext;
            else return p;
        }
        return nullptr;
    };
    auto face = [&](DWQB_Line* l, int piece, int before, int after, double oa) {
        if (done(l, piece)) return;
        // Face 2 needs pieces 0, 1, 3 and 4, face 7 needs 5, 6, 8 and 9. Each face call therefore
        // stands after the two corners it joins.
        if (!done(l, before) || !done(l, after) || !done(l, before - 1 < 0 ? 9 : before - 1) ||
            !done(l, after + 1 > 9 ? 0 : after + 1)) {
            std::printf("Fehler in _Set_Line_Outlines: line %d\n", l->number);
            return;
        }
        DWQB_Outline_Segment& f = l->outline[piece];
        f = fresh();
        f.flags = l->geometry.segments > 0 ? ROUND : COMPUTED;
        f.segments = l->geometry.segments;
        f.followLine = l;
        // The face starts where the first rounding ends and stops where the next one begins, so
        // the outline has no gaps.
        f.ya = l->outline[before].ye, f.za = l->outline[before].ze;
        f.sa = l->outline[before].se, f.oa = oa;
        f.ye = l->outline[after].ya, f.ze = l->outline[after].za;
        f.se = l->outline[after].sa, f.oe = oa;
        if (f.segments > 0) f.sagitta = 0.0; // drawn along the face, not as a chord arc
    };
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        DWQB_Node *S = l->startNode, *E = l->endNode;
        // Lines without both nodes are skipped and their pieces stay void.
        if (!S || !E) continue;
        auto touches = [](const DWQB_Line* p, const DWQB_Node* n) { return p->startNode == n || p->endNode == n; };
        // Here l leaves the start node on its right side, so the partner must arrive: on its right
        // side (3, 4) if it ends at the node, on its left side (8, 9) if it starts there.
        if (!done(l, 0)) {
            DWQB_Line* p = partner(l, S, l->startPrev, true);
            if (p && !touches(p, S)) std::printf("Fehler in _Set_Line_Outlines: line %d\n", l->number);
            else if (p && p->endNode == S) _Line_Outline(S, p, DWQB_SIDE_RIGHT, 3, 4, l, DWQB_SIDE_RIGHT, 0, 1);
            else _Line_Outline(S, p, DWQB_SIDE_LEFT, 8, 9, l, DWQB_SIDE_RIGHT, 0, 1);
        }
        // Now l arrives at its end node on the right side. The partner leaves on its right side
        // (0, 1) if it starts there, otherwise on its left side (5, 6).
        if (!done(l, 4)) {
            DWQB_Line* p = partner(l, E, l->endNext, false);
            if (p && !touches(p, E)) std::printf("Fehler in _Set_Line_Outlines: line %d\n", l->number);
            else if (p && p->startNode == E) _Line_Outline(E, l, DWQB_SIDE_RIGHT, 3, 4, p, DWQB_SIDE_RIGHT, 0, 1);
            else _Line_Outline(E, l, DWQB_SIDE_RIGHT, 3, 4, p, DWQB_SIDE_LEFT, 5, 6);
        }
        face(l, 2, 1, 3, -1.0);
        // The left side begins at the end node, so l leaves again and the partner is sought in the
        // previous direction, as for piece 0.
        if (!done(l, 5)) {
            DWQB_Line* p = partner(l, E, l->endPrev, true);
            if (p && !touches(p, E)) std::printf("Fehler in _Set_Line_Outlines: line %d\n", l->number);
            else if (p && p->endNode == E) _Line_Outline(E, p, DWQB_SIDE_RIGHT, 3, 4, l, DWQB_SIDE_LEFT, 5, 6);
            else _Line_Outline(E, p, DWQB_SIDE_LEFT, 8, 9, l, DWQB_SIDE_LEFT, 5, 6);
        }
        // The left side arrives back at the start node, which closes the circuit round the line.
        if (!done(l, 9)) {
            DWQB_Line* p = partner(l, S, l->startNext, false);
            if (p && !touches(p, S)) std::printf("Fehler in _Set_Line_Outlines: line %d\n", l->number);
            else if (p && p->startNode == S) _Line_Outline(S, l, DWQB_SIDE_LEFT, 8, 9, p, DWQB_SIDE_RIGHT, 0, 1);
            else _Line_Outline(S, l, DWQB_SIDE_LEFT, 8, 9, p, DWQB_SIDE_LEFT, 5, 6);
        }
        face(l, 7, 6, 8, 1.0);
    }
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        // Puts the piece's index 0 to 9 into the low four bits. The done test is used again below,
        // so the USED bit must lie outside them.
        for (int i = 0; i < 10; ++i) l->outline[i].flags = (l->outline[i].flags & ~0xFu) | static_cast<uint32_t>(i);
        // Node pieces are marked only at ends where the line is linked to a neighbour.
        if (l->startNext || l->startPrev) l->outline[0].flags |= AT_NEIGHBOURS, l->outline[9].flags |= AT_NEIGHBOURS;
        if (l->endNext || l->endPrev) l->outline[4].flags |= AT_NEIGHBOURS, l->outline[5].flags |= AT_NEIGHBOURS;
    }
    // Node points: an outline whose corner crossed the axis stays a simple polygon.
    for (DWQB_Line* l = st->lineHead; l; l = l->next) {
        if (!l->startNode || !l->endNode) continue;
        if (done(l, 9) && done(l, 0)) Fix_Corner_Points(&l->outline[9], &l->outline[0], l->endNode->y, l->endNode->z);
        if (done(l, 4) && done(l, 5)) Fix_Corner_Points(&l->outline[4], &l->outline[5], l->startNode->y, l->startNode->z);
    }
}

} // extern "C"
