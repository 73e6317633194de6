// Plane rotations and quaternions.
#include "talmurix/objects/tlx_rotation.h"

#include <algorithm>
#include <cmath>

#include "talmurix/objects/tlx_transform.h"

const Rotation2D Rotation2D_Identity = {1, 0};
const Quaternion Quaternion_Identity = {1, 0, 0, 0};

void Rot2_Set_Identity(Rotation2D& r) { r = {1, 0}; }

void Rot2_From_Angle(Rotation2D& r, float angle) {
    r = {float(std::cos(angle / 2.0)), float(std::sin(angle / 2.0))};
}

void Rot2_From_Vectors(Rotation2D& r, const Vec2& a, const Vec2& b) {
    Rot2_From_Angle(r, Vec2_Angle(a, b));
}

void Rot2_To_Transform(Transform2D& t, const Rotation2D& r) {
    double c = r.c, s = r.s;
    t = {float(1 - 2 * s * s), float(-2 * c * s), float(2 * c * s), float(1 - 2 * s * s),
         Origin2.x, Origin2.y};
}

void Rot2_Multiply(Rotation2D& out, const Rotation2D& a, const Rotation2D& b) {
    double c = double(a.c) * b.c - double(a.s) * b.s;
    double s = double(a.s) * b.c + double(a.c) * b.s;
    out = {float(c), float(s)};
}

void Rot2_Power(Rotation2D& out, const Rotation2D& r, float t) {
    double phi = std::atan2(double(r.s), double(r.c));
    out = {float(std::cos(phi * t)), float(std::sin(phi * t))};
}

void Rot2_Multiply_By(Rotation2D& r, const Rotation2D& o) {
    if (&o == &Rotation2D_Identity) return;
    Rot2_Multiply(r, r, o);
}

void Rot2_Inverse(Rotation2D& out, const Rotation2D& r) {
    if (&r == &Rotation2D_Identity) {
        out = {1, 0};
        return;
    }
    out = {r.c, -r.s};
}

float Rot2_Angle(const Rotation2D& r) { return float(2 * std::atan2(double(r.s), double(r.c))); }

void Rot2_Rotate_Vec2(const Rotation2D& r, Vec2& v) {
    double k = 2.0 * r.c * r.c - 1, m = 2.0 * r.c * r.s;
    double x = k * v.x - m * v.y, y = k * v.y + m * v.x;
    v = {float(x), float(y)};
}

void Vec2_Apply_Rotation2D(Vec2& v, const Rotation2D& r) { Rot2_Rotate_Vec2(r, v); }

void Quat_Set_Identity(Quaternion& q) { q = {1, 0, 0, 0}; }

void Quat_From_Axis_Angle(Quaternion& q, const Vec3& axis, float angle) {
    double l2 = Vec3_Dot(axis, axis);
    if (l2 == 0) {
        Quat_Set_Identity(q);
        return;
    }
    double k = std::sin(angle / 2.0) / std::sqrt(l2);
    q = {float(std::cos(angle / 2.0)), float(axis.x * k), float(axis.y * k), float(axis.z * k)};
}

void Quat_From_Vectors(Quaternion& q, const Vec3& u, const Vec3& v) {
    double g = Vec3_Dot(u, u) * Vec3_Dot(v, v);
    if (!(g > 0)) {
        Quat_Set_Identity(q);
        return;
    }
    double m = float(std::sqrt(g));
    double arg = 2 * (Vec3_Dot(u, v) + m);
    double h = arg > 0 ? std::sqrt(arg) : 0;
    if (h > 0) {
        double rm = std::sqrt(m);
        Vec3 n = Vec3_Cross(u, v);
        q = {float(h / (2 * rm)), float(n.x / (h * rm)), float(n.y / (h * rm)),
             float(n.z / (h * rm))};
        return;
    }
    // Opposite directions: the half turn about an axis perpendicular to u, found by dropping
    // u's component of smallest magnitude.
    float ax = std::fabs(u.x), ay = std::fabs(u.y), az = std::fabs(u.z);
    Vec3 axis;
    if (ax > ay)
        axis = ay > az ? Vec3{-u.y, u.x, 0} : Vec3{u.z, 0, -u.x};
    else
        axis = ax > az ? Vec3{-u.y, u.x, 0} : Vec3{0, -u.z, u.y};
    Vec3_Normalise_In_Place(axis);
    q = {0, axis.x, axis.y, axis.z};
}

void Quat_From_Axes(Quaternion& q, const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 ua, ub, uc;
    Vec3_Unit(ua, a);
    Vec3_Unit(ub, b);
    Vec3_Unit(uc, c);
    const float tol = 0.01f;
    double d1 = std::fabs(Vec3_Dot(ua, XAxis3) - tol);
    double d2 = std::fabs(Vec3_Dot(ub, YAxis3) - tol);
    double d3 = std::fabs(Vec3_Dot(uc, ZAxis3) - tol);
    const Vec3 *first, *firstAxis, *second, *ref1, *ref2, *turn;
    if (d1 <= d2 && d1 <= d3) {
        first = &ua, firstAxis = &XAxis3, second = &ub, ref1 = &YAxis3, ref2 = &ZAxis3;
        turn = &XAxis3;
    } else if (d2 < d1 && d2 <= d3) {
        first = &ub, firstAxis = &YAxis3, second = &uc, ref1 = &ZAxis3, ref2 = &XAxis3;
        turn = &YAxis3;
    } else {
        first = &uc, firstAxis = &ZAxis3, second = &ua, ref1 = &XAxis3, ref2 = &YAxis3;
        turn = &ZAxis3;
    }
    Quaternion q1;
    Quat_From_Vectors(q1, *first, *firstAxis);
    Vec3 w = *second;
    Point_Rotate(w, q1);
    double p = Vec3_Dot(w, *ref1), r = Vec3_Dot(w, *ref2);
    if (p == 0 && r == 0) {
        q = q1;
        return;
    }
    Quaternion q2;
    Quat_From_Axis_Angle(q2, *turn, float(-std::atan2(r, p)));
    Quat_Multiply(q, q1, q2);
}

void Quat_To_Matrix(Transform3D& t, const Quaternion& q) {
    double w = q.w, x = q.x, y = q.y, z = q.z;
    t = {float(1 - 2 * (y * y + z * z)), float(2 * (x * y - w * z)), float(2 * (x * z + w * y)),
         float(2 * (x * y + w * z)), float(1 - 2 * (x * x + z * z)), float(2 * (y * z - w * x)),
         float(2 * (x * z - w * y)), float(2 * (y * z + w * x)), float(1 - 2 * (x * x + y * y)),
         Origin3.x, Origin3.y, Origin3.z};
}

void Quat_Multiply(Quaternion& out, const Quaternion& a, const Quaternion& b) {
    double aw = a.w, ax = a.x, ay = a.y, az = a.z, bw = b.w, bx = b.x, by = b.y, bz = b.z;
    out = {float(bw * aw - bx * ax - by * ay - bz * az),
           float(bw * ax + bx * aw + by * az - bz * ay),
           float(bw * ay - bx * az + by * aw + bz * ax),
           float(bw * az + bx * ay - by * ax + bz * aw)};
}

void Quat_Multiply_By(Quaternion& q, const Quaternion& r) {
    if (&r == &Quaternion_Identity) return;
    Quat_Multiply(q, q, r);
}

namespace {

// Half angle of a unit quaternion. Rounding can put w just above 1, where 1 − w² would be
// negative and its root not a number; the root is taken of max(0, 1 − w²).
double Half_Angle(const Quaternion& q) {
    double w = q.w;
    return std::atan2(std::sqrt(std::max(0.0, 1 - w * w)), w);
}

Vec3 Axis_Of(const Quaternion& q, double phi) {
    double s = std::sin(phi);
    if (s == 0) return XAxis3;
    return {float(q.x / s), float(q.y / s), float(q.z / s)};
}

} // namespace

void Quat_Power(Quaternion& out, const Quaternion& q, float t) {
    double phi = Half_Angle(q);
    Vec3 axis = Axis_Of(q, phi);
    Quat_From_Axis_Angle(out, axis, float(2 * phi * t));
}

void Quat_Inverse(Quaternion& out, const Quaternion& q) {
    if (&q == &Quaternion_Identity) {
        out = {1, 0, 0, 0};
        return;
    }
    out = {q.w, -q.x, -q.y, -q.z};
}

void Quat_Axis(Vec3& out, const Quaternion& q) { out = Axis_Of(q, Half_Angle(q)); }
float Quat_Angle(const Quaternion& q) { return float(2 * Half_Angle(q)); }

void Quat_Rotate_Point(const Quaternion& q, Vec3& p) {
    Vec3 v = {q.x, q.y, q.z};
    double w = q.w, k = 2 * w * w - 1, d = 2 * Vec3_Dot(v, p);
    double cx = double(v.y) * p.z - double(v.z) * p.y;
    double cy = double(v.z) * p.x - double(v.x) * p.z;
    double cz = double(v.x) * p.y - double(v.y) * p.x;
    p = {float(k * p.x + d * v.x + 2 * w * cx), float(k * p.y + d * v.y + 2 * w * cy),
         float(k * p.z + d * v.z + 2 * w * cz)};
}

void Point_Rotate(Vec3& p, const Quaternion& q) { Quat_Rotate_Point(q, p); }

TLX_FLOAT_VALUE_STREAMS(Rotation2D)
TLX_FLOAT_VALUE_STREAMS(Quaternion)
