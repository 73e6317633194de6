// Triangles: the area interface in local coordinates and the plane functions on their corners.
#include "talmurix/objects/tlx_triangle.h"

#include <algorithm>
#include <cmath>

// Gives triangles their shape and value functions over three shared corner points, and does the
// plane work of point location, scan-line cuts and segment cuts. The class methods dereference the
// corner pointers on each call, so they keep no derived geometry that could go stale. The Corners
// functions take a count and serve the methods here with three corners. The plane functions work
// on plain x and y; the overloads taking a triangle drop z through Plane_Position and pass on to
// them. Local coordinates tie the parts together: corner 1 is (0,0), corner 2 is (1,0), corner 3
// is (0,1), and values and positions are linear in them.
ClassDesc Triangle3D::descriptor = {nullptr, nullptr, "Triangle3D", 144};
ClassDesc Triangle2D::descriptor = {nullptr, nullptr, "Triangle2D", 145};

namespace {

// Differences are taken in double and rounded to float once at the end. f = 0 gives a, f = 1 gives
// b, and f is not clamped.
Vec2 Lerp(const Vec2& a, const Vec2& b, double f) {
    return {float(a.x + f * (double(b.x) - a.x)), float(a.y + f * (double(b.y) - a.y))};
}

// a + (b − a)·ξ + (c − a)·η, per component.
Vec3 Interpolate3(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& l) {
    return {float(a.x + (double(b.x) - a.x) * l.x + (double(c.x) - a.x) * l.y),
            float(a.y + (double(b.y) - a.y) * l.x + (double(c.y) - a.y) * l.y),
            float(a.z + (double(b.z) - a.z) * l.x + (double(c.z) - a.z) * l.y)};
}

// A corner's plane position paired with its local coordinates, so that sorting by height keeps the
// two together.
struct Corner {
    Vec2 p, local;
};

} // namespace

// The corners must not be null, because the methods dereference them unchecked; Default_Point lets
// an unset triangle answer calls.
Triangle3D::Triangle3D() : corners{&Default_Point, &Default_Point, &Default_Point} {}

Triangle3D::Triangle3D(std::istream& in) { Corners_Read_Text(in, corners, 3); }
Triangle3D::Triangle3D(std::streambuf& channel) { Corners_Read_Binary(channel, corners, 3); }
void Triangle3D::writeText(std::ostream& out) const { Corners_Write_Text(out, corners, 3); }
void Triangle3D::writeBinary(std::streambuf& channel) const {
    Corners_Write_Binary(channel, corners, 3);
}

const Point* Triangle3D::corner(int i) const {
    return i >= 1 && i <= 3 ? corners[i - 1] : &Default_Point;
}

Box3 Triangle3D::bounds() const { return Corners_Bounds(corners, 3); }

// With a weight of one third the result is the area times the mean of the three corner values,
// which is the integral of the linear field that scalarAt evaluates.
IntegralValue Triangle3D::integralValue(int32_t quantity, int32_t options) const {
    return Corners_Integral(corners, 3, quantity, options, area(), 0.33333334f);
}

// The surface is flat, so the derivative is the same everywhere and the local coordinates are
// ignored. It is the full edge vector, not a unit vector.
Vec3 Triangle3D::derivU(float, float) const {
    return Vec3_Sub(corners[1]->position(), corners[0]->position());
}

Vec3 Triangle3D::derivV(float, float) const {
    return Vec3_Sub(corners[2]->position(), corners[0]->position());
}

Vec3 Triangle3D::normalAt(float u, float v) const {
    Vec3 n;
    Vec3_Unit(n, Vec3_Cross(derivU(u, v), derivV(u, v)));
    return n;
}

// Only the third vector is passed through Vec3_Unit; the first two keep the lengths of the edges
// from corner 1 and need not be at right angles.
void Triangle3D::frameAt(float u, float v, Vec3 frame[3]) const {
    frame[0] = derivU(u, v);
    frame[1] = derivV(u, v);
    Vec3_Unit(frame[2], Vec3_Cross(frame[0], frame[1]));
}

Vec3 Triangle3D::pointAt(float u, float v) const {
    const Vec3 p1 = corners[0]->position();
    return Interpolate3(p1, corners[1]->position(), corners[2]->position(), {u, v});
}

// The map from local to space is affine, so the distance depends only on b − a. Using Origin3 in
// place of corner 1 turns the interpolation into a sum of the two edge vectors.
float Triangle3D::distanceBetween(const Vec2& a, const Vec2& b) const {
    return Vec3_Norm(Interpolate3(Origin3, derivU(0, 0), derivV(0, 0), Vec2_Sub(b, a)));
}

float Triangle3D::project(const Vec3&, Vec2& uv) const {
    uv = {0, 0};
    return 0;
}

// All three corners must deliver a value, even when uv lies on a corner or edge that does not use
// one of them. The first failure ends the loop, its state goes to the caller and the returned 0
// has no meaning.
float Triangle3D::scalarAt(const Vec2& uv, int32_t& state, int32_t quantity,
                           int32_t options) const {
    float v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = Point_Value(corners[i], state, quantity, options);
        if (state != Value_Delivered) return 0;
    }
    return float(v[0] + (double(v[1]) - v[0]) * uv.x + (double(v[2]) - v[0]) * uv.y);
}

Vec3 Triangle3D::vectorAt(const Vec2& uv, int32_t& state, int32_t quantity,
                          int32_t options) const {
    Vec3 v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = Point_Vector(corners[i], state, quantity, options);
        if (state != Value_Delivered) return Origin3;
    }
    return Interpolate3(v[0], v[1], v[2], uv);
}

float Triangle3D::area() const {
    return Tri3_Area(corners[0]->position(), corners[1]->position(), corners[2]->position());
}

// Sides are numbered from 0, unlike the corners of corner(), and run around the triangle: 1 to 2,
// 2 to 3, 3 to 1. On side 1, t = 0.25 gives (0.75, 0.25), a quarter of the way from corner 2 to
// corner 3.
Vec2 Triangle3D::edgeToLocal(int32_t side, float t) const {
    switch (side) {
    case 0: return {t, 0};
    case 1: return {1 - t, t};
    case 2: return {0, 1 - t};
    default: return {0, 0};
    }
}

// Corners

void Corners_Read_Text(std::istream& in, const Point** corners, int n) {
    for (int i = 0; i < n; ++i) corners[i] = Read_Ref_Field_Text<Point>(in, &Default_Point);
}

void Corners_Read_Binary(std::streambuf& channel, const Point** corners, int n) {
    for (int i = 0; i < n; ++i)
        corners[i] = Read_Ref_Field_Binary<Point>(channel, &Default_Point);
}

void Corners_Write_Text(std::ostream& out, const Point* const* corners, int n) {
    for (int i = 0; i < n; ++i) Store_Ref_Text(out, corners[i]);
}

void Corners_Write_Binary(std::streambuf& channel, const Point* const* corners, int n) {
    for (int i = 0; i < n; ++i) Store_Ref_Binary(channel, corners[i]);
}

// Needs n of at least 2, since the first two corners are read before the loop.
Box3 Corners_Bounds(const Point* const* corners, int n) {
    Box3 b = Box_Of_Points(corners[0]->position(), corners[1]->position());
    for (int i = 2; i < n; ++i) Box_Add_Point(b, corners[i]->position());
    return b;
}

// Example: values 1, 2 and 3 with area 6 and weight 1/3 give 6 · 6 / 3 = 12. A corner without a
// value ends the sum, and its state is returned with zero integral and zero area, so no partial
// sum gets out.
IntegralValue Corners_Integral(const Point* const* corners, int n, int32_t quantity,
                               int32_t options, float area, float weight) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        int32_t state;
        const float v = Point_Value(corners[i], state, quantity, options);
        if (state != Value_Delivered) return {state, 0, 0};
        sum += v;
    }
    return {Value_Delivered, float(area * sum * weight), area};
}

Vec2 Plane_Position(const Point* p) {
    const Vec3 v = p->position();
    return {v.x, v.y};
}

// Plane functions

void Tri_Local_Coords_Origin(Vec2& out, const Vec2& c1, const Vec2& c2, const Vec2& c3) {
    // Each cross product is twice the signed area of the part triangle at the query point, and d
    // is twice that of the whole. For corners (0,0), (4,0), (0,2) and the point (1,1) the products
    // are 4, 2 and 2, so the result is (2/8, 4/8) = (0.25, 0.5). Reversed winding flips all the
    // signs and the quotients stay the same; zero area gives (0,0).
    const double s12 = Vec2_Cross(c1, c2), s23 = Vec2_Cross(c2, c3), s31 = Vec2_Cross(c3, c1);
    const double d = s12 + s23 + s31;
    out = d == 0 ? Vec2{0, 0} : Vec2{float(s31 / d), float(s12 / d)};
}

bool Tri_Contains_Origin(const Vec2& c1, const Vec2& c2, const Vec2& c3, Vec2* out) {
    // When all corners lie strictly on one side of the point in x or in y, it is outside and the
    // cross products can be skipped.
    if ((c1.x < 0 && c2.x < 0 && c3.x < 0) || (c1.x > 0 && c2.x > 0 && c3.x > 0)) return false;
    if ((c1.y < 0 && c2.y < 0 && c3.y < 0) || (c1.y > 0 && c2.y > 0 && c3.y > 0)) return false;
    const double s12 = Vec2_Cross(c1, c2), s23 = Vec2_Cross(c2, c3), s31 = Vec2_Cross(c3, c1);
    // Negative products are the clockwise case and must be strict, so a point on an edge of a
    // clockwise triangle counts as outside.
    const bool inside = (s12 < 0 && s23 < 0 && s31 < 0) || (s12 >= 0 && s23 >= 0 && s31 >= 0);
    if (!inside) return false;
    if (out) Tri_Local_Coords_Origin(*out, c1, c2, c3);
    return true;
}

// Subtracting q from the corners makes it the origin that the test expects. out is left untouched
// when the point is outside.
bool Tri_Local_Coords(const Triangle3D& triangle, const Vec2& q, Vec2* out) {
    return Tri_Contains_Origin(Vec2_Sub(Plane_Position(triangle.corners[0]), q),
                               Vec2_Sub(Plane_Position(triangle.corners[1]), q),
                               Vec2_Sub(Plane_Position(triangle.corners[2]), q), out);
}

// Precomputes what Tri_Local_Coords_Origin finds per point, for use on many points of one
// triangle. Corners (0,0), (4,0), (0,2) give d = 8, a0 = 0.25, b1 = 0.5 and zeros elsewhere, so
// (1,1) maps to (0.25, 0.5). A triangle without area gets the zero map, which sends each finite
// point to corner 1.
LocalMap Tri_Local_Map_Points(const Vec2& p1, const Vec2& p2, const Vec2& p3) {
    const double d = Vec2_Cross(p1, p2) + Vec2_Cross(p2, p3) + Vec2_Cross(p3, p1);
    if (d == 0) return {0, 0, 0, 0, 0, 0};
    return {float((double(p3.y) - p1.y) / d), float((double(p1.x) - p3.x) / d),
            float(Vec2_Cross(p3, p1) / d),         float((double(p1.y) - p2.y) / d),
            float((double(p2.x) - p1.x) / d), float(Vec2_Cross(p1, p2) / d)};
}

LocalMap Tri_Local_Map(const Triangle3D& triangle) {
    return Tri_Local_Map_Points(Plane_Position(triangle.corners[0]), Plane_Position(triangle.corners[1]),
                                Plane_Position(triangle.corners[2]));
}

void Tri_Map_Apply(Vec2& out, const LocalMap& m, const Vec2& p) {
    out = {float(double(m.a0) * p.x + double(m.a1) * p.y + m.a2),
           float(double(m.b0) * p.x + double(m.b1) * p.y + m.b2)};
}

// No containment test is made: a point outside the triangle gets an extrapolated value. With the
// local point (0.25, 0.5) and values 10, 20, 30 the result is 10 + 2.5 + 10 = 22.5.
float Tri_Interpolate_Map(const LocalMap& map, const Vec2& p, float a, float b, float c) {
    Vec2 l;
    Tri_Map_Apply(l, map, p);
    return float(a + l.x * (double(b) - a) + l.y * (double(c) - a));
}

// The inverse of the local map: (0.25, 0.5) on corners (0,0), (4,0), (0,2) leads back to (1,1).
void Tri_Point_At(Vec2& out, const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& l) {
    const double w = 1.0 - l.x - l.y;
    out = {float(w * p1.x + double(l.x) * p2.x + double(l.y) * p3.x),
           float(w * p1.y + double(l.x) * p2.y + double(l.y) * p3.y)};
}

float Tri_Interpolate_Angle(float a1, float a2, float a3, const Vec2& l) {
    // Changes only the by-value copies. A single turn is added or taken, which is enough for
    // angles that all lie in one 360° range. Example: 10 and 350 become 10 and −10, so l = (0.75,
    // 0) gives −5, returned as 355 rather than the 265 of a plain mean.
    for (float* a : {&a2, &a3}) {
        if (a1 - 180.0f > *a)
            *a += 360.0f;
        else if (*a > a1 + 180.0f)
            *a -= 360.0f;
    }
    double r = double(a1) * (1.0 - l.x - l.y) + double(a2) * l.x + double(a3) * l.y;
    if (r < 0) r += 360.0;
    return float(r);
}

// Sorts the corners by height into B, M and T, then cuts the long edge B–T and whichever short
// edge spans y. For (0,0), (4,0), (0,2) at y = 1 the long edge is met at x = 0 with local (0, 0.5)
// and the short one at x = 2 with local (0.5, 0.5).
bool Tri_Cut_Horizontal(const Vec2& p1, const Vec2& p2, const Vec2& p3, float y,
                        ValueRange* range, Vec2* left, Vec2* right) {
    Corner c[3] = {{p1, {0, 0}}, {p2, {1, 0}}, {p3, {0, 1}}};
    // Of two corners at one height the later one counts as the higher.
    std::stable_sort(c, c + 3, [](const Corner& a, const Corner& b) { return a.p.y < b.p.y; });
    const Corner &B = c[0], &M = c[1], &T = c[2];
    if (y < B.p.y || y > T.p.y) return false;
    // A caller that passes no outputs only wants to know whether the line meets the triangle.
    if (!range && !left && !right) return true;
    float lx, rx;
    Vec2 ll, rl;
    auto ends = [&](const Corner& a, const Corner& b) {  // a on the left
        lx = a.p.x;
        ll = a.local;
        rx = b.p.x;
        rl = b.local;
    };
    // One fraction serves both x and the local coordinates, since both are linear along an edge.
    auto crossing = [&](const Corner& a, const Corner& b, double f, float& x, Vec2& l) {
        x = float(a.p.x + f * (double(b.p.x) - a.p.x));
        l = Lerp(a.local, b.local, f);
    };
    // The strict comparisons keep the divisors below from being zero; heights equal to a corner's
    // go to the later branches.
    if (y > B.p.y && y < T.p.y && y != M.p.y) {
        const double lambda = (double(y) - B.p.y) / (double(T.p.y) - B.p.y);
        float xLong, xShort;
        Vec2 lLong, lShort;
        crossing(B, T, lambda, xLong, lLong);
        if (y < M.p.y)
            crossing(B, M, (double(y) - B.p.y) / (double(M.p.y) - B.p.y), xShort, lShort);
        else
            crossing(M, T, (double(y) - M.p.y) / (double(T.p.y) - M.p.y), xShort, lShort);
        // The left end is the crossing with the smaller x, so that each end keeps its own
        // local coordinates whatever the corners' side of each other.
        const bool longLeft = xLong <= xShort;
        lx = longLeft ? xLong : xShort;
        ll = longLeft ? lLong : lShort;
        rx = longLeft ? xShort : xLong;
        rl = longLeft ? lShort : lLong;
    } else if (B.p.y == T.p.y) {
        // A flat triangle: the x range of its corners.
        const Corner* lo = &c[0];
        const Corner* hi = &c[0];
        for (const Corner& k : c) {
            if (k.p.x < lo->p.x) lo = &k;
            if (k.p.x > hi->p.x) hi = &k;
        }
        ends(*lo, *hi);
    } else if (y == B.p.y && B.p.y == M.p.y) {
        // The flat case has to be tested first: there all three corners share this height, and
        // this branch would ignore T.
        B.p.x <= M.p.x ? ends(B, M) : ends(M, B);
    } else if (y == T.p.y && M.p.y == T.p.y) {
        M.p.x <= T.p.x ? ends(M, T) : ends(T, M);
    } else {
        const Corner& k = y == B.p.y ? B : y == T.p.y ? T : M;
        ends(k, k);
    }
    if (range) *range = {std::min(lx, rx), std::max(lx, rx), 0};
    if (left) *left = ll;
    if (right) *right = rl;
    return true;
}

// Sorts the corners by side of the line, cuts the two edges whose ends differ, then orders and
// clips the two hits. For p = (−1,1), q = (3,1) and corners (0,0), (4,0), (0,2) the fractions are
// 0.25 and 0.75, giving distances 1 and 3. With p equal to q each corner gets side −1 and the
// result is 0.
int Tri_Intersect(const Vec2& p, const Vec2& q, const Vec2& c1, const Vec2& c2, const Vec2& c3,
                  CutRecord* record, int mode) {
    const Vec2 d = Vec2_Sub(q, p);
    Vec2 c[3] = {c1, c2, c3};
    int side[3];
    for (int i = 0; i < 3; ++i) {
        const double s = Vec2_Cross(Vec2_Sub(c[i], p), d);
        // 1 is right of the direction from p to q, −1 is left.
        side[i] = s > 0 ? 1 : s < 0 ? -1 : 0;
        if (side[i] == 0) {
            // A corner on the line counts as moved a little to its left.
            c[i] = {float(c[i].x - 1e-6 * d.y), float(c[i].y + 1e-6 * d.x)};
            side[i] = -1;
        }
    }
    // Past this test exactly two edges join corners of different sides. As a corner on the line
    // counts as left, a line along an edge cuts only when the third corner is on its right.
    if (side[0] == side[1] && side[1] == side[2]) return 0;
    float t[2];
    Vec2 local[2];
    int found = 0;
    for (int k = 0; k < 3 && found < 2; ++k) {
        const int ia = k, ib = (k + 1) % 3;
        if (side[ia] == side[ib]) continue;
        const Vec2 &a = c[ia], &b = c[ib];
        const Vec2 e = Vec2_Sub(a, b);
        const double den = double(d.y) * e.x - double(d.x) * e.y;
        if (den == 0) continue;
        const double px = double(p.x) - a.x, py = double(p.y) - a.y;
        // tt is the fraction of the way from p to q, lambda the fraction from corner a to corner
        // b.
        const double tt = (e.y * px - e.x * py) / den;
        const double lambda = (py * d.x - px * d.y) / den;
        t[found] = float(tt);
        local[found] = k == 0   ? Vec2{float(lambda), 0}
                       : k == 1 ? Vec2{float(1 - lambda), float(lambda)}
                                : Vec2{0, float(1 - lambda)};
        ++found;
    }
    if (found < 2) return 0;
    // This answer is about the endless line, so it can be 1 where a call that wants the record
    // returns 0.
    if (!record || mode <= 0) return 1;
    if (t[1] < t[0]) {
        std::swap(t[0], t[1]);
        std::swap(local[0], local[1]);
    }
    *record = {t[0], local[0], t[1], local[1]};
    // A segment that only reaches the triangle with an end point does not count. The record
    // already holds unclipped fractions here, so callers may use it only after a result of 1.
    if (record->t1 <= 0 || record->t0 >= 1) return 0;
    if (record->t0 < 0) {
        record->local0 = Lerp(record->local0, record->local1,
                              double(record->t0) / (double(record->t0) - record->t1));
        record->t0 = 0;
    }
    // Moves the exit back to q and its local point by the same share. With fractions 0.5 and 1.5
    // the share is 0.5, so local ends (0, 0.5) and (0.5, 0.5) give the exit (0.25, 0.5).
    if (record->t1 > 1) {
        record->local1 = Lerp(record->local1, record->local0,
                              (double(record->t1) - 1) / (double(record->t1) - record->t0));
        record->t1 = 1;
    }
    // The clipping needs fractions of the segment, so the change to distances comes last.
    const double len = std::sqrt(double(d.x) * d.x + double(d.y) * d.y);
    record->t0 = float(record->t0 * len);
    record->t1 = float(record->t1 * len);
    return 1;
}

// Each output may be null, and none is written on a miss.
int Tri_Intersect_Parts(const Vec2& p, const Vec2& q, const Vec2& c1, const Vec2& c2,
                        const Vec2& c3, float* t0, Vec2* local0, float* t1, Vec2* local1) {
    CutRecord r;
    const int hit = Tri_Intersect(p, q, c1, c2, c3, &r, 1);
    if (hit) {
        if (t0) *t0 = r.t0;
        if (local0) *local0 = r.local0;
        if (t1) *t1 = r.t1;
        if (local1) *local1 = r.local1;
    }
    return hit;
}

int Triangle_Intersect_Parts(const Triangle3D& tri, const Vec2& p, const Vec2& q, float* t0,
                             Vec2* local0, float* t1, Vec2* local1) {
    return Tri_Intersect_Parts(p, q, Plane_Position(tri.corners[0]), Plane_Position(tri.corners[1]),
                               Plane_Position(tri.corners[2]), t0, local0, t1, local1);
}

int Triangle_Intersect(const Triangle3D& tri, const Vec2& p, const Vec2& q, CutRecord* record,
                       int mode) {
    return Tri_Intersect(p, q, Plane_Position(tri.corners[0]), Plane_Position(tri.corners[1]),
                         Plane_Position(tri.corners[2]), record, mode);
}

// Each descriptor is registered with a heap-made default instance, which is not deleted here.
void Init_Triangle_Unit() {
    Register_Class(&Triangle3D::descriptor, new Triangle3D());
    Register_Class(&Triangle2D::descriptor, new Triangle2D());
}
