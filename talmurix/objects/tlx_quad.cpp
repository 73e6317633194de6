// Quadrilaterals: the bilinear map, its inverse and the cut through the two triangles.
#include "talmurix/objects/tlx_quad.h"

#include <algorithm>
#include <cmath>

ClassDesc Quadrilateral3D::descriptor = {nullptr, nullptr, "Quadrilateral3D", 150};
ClassDesc Quadrilateral2D::descriptor = {nullptr, nullptr, "Quadrilateral2D", 151};

namespace {

// ((1 − u)·a + u·b)·(1 − v) + v·((1 − u)·d + u·c)
double Bilinear(double a, double b, double c, double d, double u, double v) {
    return ((1 - u) * a + u * b) * (1 - v) + v * ((1 - u) * d + u * c);
}

Vec3 Bilinear3(const Vec3 p[4], double u, double v) {
    return {float(Bilinear(p[0].x, p[1].x, p[2].x, p[3].x, u, v)),
            float(Bilinear(p[0].y, p[1].y, p[2].y, p[3].y, u, v)),
            float(Bilinear(p[0].z, p[1].z, p[2].z, p[3].z, u, v))};
}

} // namespace

Quadrilateral3D::Quadrilateral3D()
    : corners{&Default_Point, &Default_Point, &Default_Point, &Default_Point} {}

Quadrilateral3D::Quadrilateral3D(std::istream& in) { Corners_Read_Text(in, corners, 4); }
Quadrilateral3D::Quadrilateral3D(std::streambuf& channel) {
    Corners_Read_Binary(channel, corners, 4);
}
void Quadrilateral3D::writeText(std::ostream& out) const { Corners_Write_Text(out, corners, 4); }
void Quadrilateral3D::writeBinary(std::streambuf& channel) const {
    Corners_Write_Binary(channel, corners, 4);
}

const Point* Quadrilateral3D::corner(int i) const {
    return i >= 1 && i <= 4 ? corners[i - 1] : &Default_Point;
}

Box3 Quadrilateral3D::bounds() const { return Corners_Bounds(corners, 4); }

IntegralValue Quadrilateral3D::integralValue(int32_t quantity, int32_t options) const {
    return Corners_Integral(corners, 4, quantity, options, area(), 0.25f);
}

// E = P1 − P2 + P3 − P4.
Vec3 Quadrilateral3D::derivU(float, float v) const {
    const Vec3 p1 = corners[0]->position(), p2 = corners[1]->position(),
               p3 = corners[2]->position(), p4 = corners[3]->position();
    return {float(double(p2.x) - p1.x + v * (double(p1.x) - p2.x + p3.x - p4.x)),
            float(double(p2.y) - p1.y + v * (double(p1.y) - p2.y + p3.y - p4.y)),
            float(double(p2.z) - p1.z + v * (double(p1.z) - p2.z + p3.z - p4.z))};
}

Vec3 Quadrilateral3D::derivV(float u, float) const {
    const Vec3 p1 = corners[0]->position(), p2 = corners[1]->position(),
               p3 = corners[2]->position(), p4 = corners[3]->position();
    return {float(double(p4.x) - p1.x + u * (double(p1.x) - p2.x + p3.x - p4.x)),
            float(double(p4.y) - p1.y + u * (double(p1.y) - p2.y + p3.y - p4.y)),
            float(double(p4.z) - p1.z + u * (double(p1.z) - p2.z + p3.z - p4.z))};
}

Vec3 Quadrilateral3D::pointAt(float u, float v) const {
    const Vec3 p[4] = {corners[0]->position(), corners[1]->position(), corners[2]->position(),
                       corners[3]->position()};
    return Bilinear3(p, u, v);
}

float Quadrilateral3D::project(const Vec3&, Vec2& uv) const {
    uv = {0, 0};
    return 0;
}

float Quadrilateral3D::scalarAt(const Vec2& uv, int32_t& state, int32_t quantity,
                                int32_t options) const {
    double v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = Point_Value(corners[i], state, quantity, options);
        if (state != Value_Delivered) return 0;
    }
    return float(Bilinear(v[0], v[1], v[2], v[3], uv.x, uv.y));
}

Vec3 Quadrilateral3D::vectorAt(const Vec2& uv, int32_t& state, int32_t quantity,
                               int32_t options) const {
    Vec3 v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = Point_Vector(corners[i], state, quantity, options);
        if (state != Value_Delivered) return Origin3;
    }
    return Bilinear3(v, uv.x, uv.y);
}

float Quadrilateral3D::area() const {
    const Vec3 p1 = corners[0]->position(), p2 = corners[1]->position(),
               p3 = corners[2]->position(), p4 = corners[3]->position();
    return Tri3_Area(p1, p2, p3) + Tri3_Area(p1, p3, p4);
}

Vec2 Quadrilateral3D::edgeToLocal(int32_t side, float t) const {
    switch (side) {
    case 0: return {t, 0};
    case 1: return {1, t};
    case 2: return {1 - t, 1};
    case 3: return {0, 1 - t};
    default: return {0, 0};
    }
}

void Quad_Inverse_Bilinear(Vec2& out, const Vec2& c1, const Vec2& c2, const Vec2& c3,
                           const Vec2& c4) {
    const Vec2 B = Vec2_Sub(c2, c1), D = Vec2_Sub(c4, c1);
    const Vec2 E = {float(double(c1.x) - c2.x + c3.x - c4.x),
                    float(double(c1.y) - c2.y + c3.y - c4.y)};
    const double l = Vec2_Cross(E, D), t = Vec2_Cross(B, D) + Vec2_Cross(E, c1), k = Vec2_Cross(B, c1);
    const double scale = std::sqrt(double(D.x) * D.x + double(D.y) * D.y + double(B.x) * B.x +
                                   double(B.y) * B.y);
    double v = 0;
    bool onB = true;  // G = B
    if (std::fabs(l) > 1e-6 * scale) {
        const double w = -t / (2 * l), r = w * w - k / l;
        if (r >= 0) {
            v = t / l <= -1 ? w - std::sqrt(r) : w + std::sqrt(r);
            onB = false;
        }
    } else if (t != 0) {
        v = -k / t;
        onB = false;
    }
    const double gx = onB ? B.x : B.x + v * E.x, gy = onB ? B.y : B.y + v * E.y;
    double u = 0;
    if (std::fabs(gx) > std::fabs(gy))
        u = -(c1.x + v * D.x) / gx;
    else if (gy != 0)
        u = -(c1.y + v * D.y) / gy;
    out = {float(u), float(v)};
}

// Inside, on an edge or at a corner, whichever way round the corners run. A point off an edge
// by no more than a rounding of the element's size (1e-5 of its longest edge) counts as on it:
// corners carried through a transform land a few units of the last place beside the grid or
// boundary point that lies exactly on the edge.
bool Quad_Contains_Origin(const Vec2& c1, const Vec2& c2, const Vec2& c3, const Vec2& c4,
                          Vec2* out) {
    const Vec2* c[4] = {&c1, &c2, &c3, &c4};
    double length[4], size = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 e = Vec2_Sub(*c[(i + 1) % 4], *c[i]);
        length[i] = std::hypot(double(e.x), double(e.y));
        size = std::max(size, length[i]);
    }
    const double tol = 1e-5 * size;
    if ((c1.x < -tol && c2.x < -tol && c3.x < -tol && c4.x < -tol) ||
        (c1.x > tol && c2.x > tol && c3.x > tol && c4.x > tol))
        return false;
    if ((c1.y < -tol && c2.y < -tol && c3.y < -tol && c4.y < -tol) ||
        (c1.y > tol && c2.y > tol && c3.y > tol && c4.y > tol))
        return false;
    // Corner i × corner i + 1 is the edge's length times the point's distance from its line.
    bool negative = true, positive = true;
    for (int i = 0; i < 4; ++i) {
        const double s = Vec2_Cross(*c[i], *c[(i + 1) % 4]), margin = tol * length[i];
        negative = negative && s <= margin;
        positive = positive && s >= -margin;
    }
    if (!negative && !positive) return false;
    if (out) Quad_Inverse_Bilinear(*out, c1, c2, c3, c4);
    return true;
}

bool Quad_Local_Coords(const Quadrilateral3D& quad, const Vec2& q, Vec2* out) {
    return Quad_Contains_Origin(
        Vec2_Sub(Plane_Position(quad.corners[0]), q), Vec2_Sub(Plane_Position(quad.corners[1]), q),
        Vec2_Sub(Plane_Position(quad.corners[2]), q), Vec2_Sub(Plane_Position(quad.corners[3]), q), out);
}

void Quad_Point_At(Vec2& out, const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                   const Vec2& uv) {
    out = {float(Bilinear(p1.x, p2.x, p3.x, p4.x, uv.x, uv.y)),
           float(Bilinear(p1.y, p2.y, p3.y, p4.y, uv.x, uv.y))};
}

int Quad_Intersect(const Vec2& p, const Vec2& q, const Vec2& c1, const Vec2& c2, const Vec2& c3,
                   const Vec2& c4, CutRecord* out, int mode) {
    CutRecord rec[2];
    const int r1 = Tri_Intersect(p, q, c1, c2, c3, &rec[0], 1);
    if (r1 == 1)
        for (Vec2* l : {&rec[0].local0, &rec[0].local1}) *l = {l->x + l->y, l->y};
    CutRecord& second = r1 == 1 ? rec[1] : rec[0];
    const int r2 = Tri_Intersect(p, q, c1, c3, c4, &second, 1);
    if (r2 == 1)
        for (Vec2* l : {&second.local0, &second.local1}) *l = {l->x, l->x + l->y};
    const int pieces = (r1 == 1) + (r2 == 1);
    if (pieces == 0) return 0;
    if (!out || mode < 1) return pieces;
    if (pieces == 1) {
        out[0] = rec[0];
        return 1;
    }
    const CutRecord& f = rec[1].t0 < rec[0].t0 ? rec[1] : rec[0];
    const CutRecord& s = &f == &rec[0] ? rec[1] : rec[0];
    if (mode == 1) {
        out[0] = {f.t0, f.local0, s.t1, s.local1};
        return 1;
    }
    out[0] = f;
    out[1] = s;
    return 2;
}

int Quadrilateral_Intersect(const Quadrilateral3D& quad, const Vec2& p, const Vec2& q,
                            CutRecord* out, int mode) {
    return Quad_Intersect(p, q, Plane_Position(quad.corners[0]), Plane_Position(quad.corners[1]),
                          Plane_Position(quad.corners[2]), Plane_Position(quad.corners[3]), out, mode);
}

void Init_Quad_Unit() {
    Register_Class(&Quadrilateral3D::descriptor, new Quadrilateral3D());
    Register_Class(&Quadrilateral2D::descriptor, new Quadrilateral2D());
}
