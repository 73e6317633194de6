// Affine transforms and placements.
#include "talmurix/objects/tlx_transform.h"

#include <cmath>
#include <cstring>
#include <ostream>

const Transform1D Transform1D_Identity = {1, 0};
const Transform2D Transform2D_Identity = {1, 0, 0, 1, 0, 0};
const Transform3D Transform3D_Identity = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
const Placement3D Placement3D_Identity = {{1, 0, 0, 0}, {0, 0, 0}, 1};

namespace {

// The fields of a transform as an array, for the field-by-field operations.
template <class T>
constexpr int Fields = int(sizeof(T) / sizeof(float));

template <class T, class F>
void Field_Wise(T& out, const T& a, const T& b, F f) {
    float fa[Fields<T>], fb[Fields<T>], fo[Fields<T>];
    std::memcpy(fa, &a, sizeof fa);
    std::memcpy(fb, &b, sizeof fb);
    for (int i = 0; i < Fields<T>; ++i) fo[i] = float(f(double(fa[i]), double(fb[i])));
    std::memcpy(&out, fo, sizeof fo);
}

template <class T>
void Add(T& out, const T& a, const T& b) {
    Field_Wise(out, a, b, [](double x, double y) { return x + y; });
}
template <class T>
void Subtract(T& out, const T& a, const T& b) {
    Field_Wise(out, a, b, [](double x, double y) { return x - y; });
}
template <class T>
void Scaled(T& out, const T& a, float k) {
    Field_Wise(out, a, a, [k](double x, double) { return x * k; });
}
template <class T>
void Negated(T& out, const T& a) {
    Field_Wise(out, a, a, [](double x, double) { return -x; });
}
template <class T>
bool Equal(const T& a, const T& b) {
    float fa[Fields<T>], fb[Fields<T>];
    std::memcpy(fa, &a, sizeof fa);
    std::memcpy(fb, &b, sizeof fb);
    for (int i = 0; i < Fields<T>; ++i)
        if (!(fa[i] == fb[i])) return false;
    return true;
}

// (p, q) → (c·p − s·q, s·p + c·q) in place.
void Turn(float& p, float& q, float c, float s) {
    double np = double(c) * p - double(s) * q, nq = double(s) * p + double(c) * q;
    p = float(np);
    q = float(nq);
}

// Rows of a Transform3D as triples, for the rotations about the axes: row[axis][column].
float* Row(Transform3D& t, int axis) { return axis == 0 ? &t.r00 : axis == 1 ? &t.r10 : &t.r20; }

// Rotates every column of R and the translation in the plane of the axes p and q.
void Rotate_Axes(Transform3D& t, int p, int q, float c, float s) {
    float fp[4], fq[4];
    std::memcpy(fp, Row(t, p), 12);
    std::memcpy(fq, Row(t, q), 12);
    fp[3] = (&t.tx)[p];
    fq[3] = (&t.tx)[q];
    for (int i = 0; i < 4; ++i) Turn(fp[i], fq[i], c, s);
    std::memcpy(Row(t, p), fp, 12);
    std::memcpy(Row(t, q), fq, 12);
    (&t.tx)[p] = fp[3];
    (&t.tx)[q] = fq[3];
}

} // namespace

void Transform_Set_Identity(Transform3D& t) { t = Transform3D_Identity; }

void Transform_Look_At(Transform3D& t, const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 z, x;
    Vec3_Unit(z, Vec3_Sub(a, b));
    Vec3_Unit(x, Vec3_Cross(z, Vec3_Sub(a, c)));
    Vec3 y = Vec3_Cross(z, x);
    t = {x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z,
         float(-Vec3_Dot(x, a)), float(-Vec3_Dot(y, a)), float(-Vec3_Dot(z, a))};
}

void Transform_From_Axis_Angle(Transform3D& t, const Vec3& axis, float angle) {
    t = {};
    Vec3 n;
    Vec3_Unit(n, axis);
    double s = std::sin(angle / 2.0);
    Quaternion q = {float(std::cos(angle / 2.0)), float(n.x * s), float(n.y * s), float(n.z * s)};
    Quat_To_Matrix(t, q);
}

void Transform_From_2D(Transform3D& t, const Transform2D& t2) {
    t = {t2.m00, t2.m01, 0, t2.m10, t2.m11, 0, ZAxis3.x, ZAxis3.y, ZAxis3.z, t2.tx, t2.ty, 0};
}

void Transform_From_1D(Transform3D& t, const Transform1D& t1) {
    t = {t1.a, 0, 0, YAxis3.x, YAxis3.y, YAxis3.z, ZAxis3.x, ZAxis3.y, ZAxis3.z, t1.b, 0, 0};
}

void Transform_Rotate_X(Transform3D& t, float c, float s) { Rotate_Axes(t, 1, 2, c, s); }
void Transform_Rotate_Y(Transform3D& t, float c, float s) { Rotate_Axes(t, 2, 0, c, s); }
void Transform_Rotate_Z(Transform3D& t, float c, float s) { Rotate_Axes(t, 0, 1, c, s); }
void Transform_Add(Transform3D& o, const Transform3D& a, const Transform3D& b) { Add(o, a, b); }
void Transform_Subtract(Transform3D& o, const Transform3D& a, const Transform3D& b) {
    Subtract(o, a, b);
}
void Transform_Negated(Transform3D& o, const Transform3D& a) { Negated(o, a); }

void Transform_Compose(Transform3D& out, const Transform3D& a, const Transform3D& b) {
    const float* ra[3] = {&a.r00, &a.r10, &a.r20};
    const float* rb[3] = {&b.r00, &b.r10, &b.r20};
    const float ta[3] = {a.tx, a.ty, a.tz}, tb[3] = {b.tx, b.ty, b.tz};
    float r[3][3], t[3];
    for (int i = 0; i < 3; ++i) {
        double ti = tb[i];
        for (int j = 0; j < 3; ++j) {
            double v = 0;
            for (int k = 0; k < 3; ++k) v += double(rb[i][k]) * ra[k][j];
            r[i][j] = float(v);
            ti += double(rb[i][j]) * ta[j];
        }
        t[i] = float(ti);
    }
    out = {r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2],
           r[2][0], r[2][1], r[2][2], t[0],    t[1],    t[2]};
}

void Transform_Translated(Transform3D& out, const Transform3D& t, const Vec3& v) {
    out = t;
    out.tx = float(double(t.tx) + v.x), out.ty = float(double(t.ty) + v.y);
    out.tz = float(double(t.tz) + v.z);
}

void Transform_Translated_Back(Transform3D& out, const Transform3D& t, const Vec3& v) {
    out = t;
    out.tx = float(double(t.tx) - v.x), out.ty = float(double(t.ty) - v.y);
    out.tz = float(double(t.tz) - v.z);
}

void Transform_Scaled(Transform3D& o, const Transform3D& t, float k) { Scaled(o, t, k); }

void Transform_Apply(Vec3& out, const Vec3& v, const Transform3D& t) {
    double x = v.x, y = v.y, z = v.z;
    out = {float(t.r00 * x + t.r01 * y + t.r02 * z + t.tx),
           float(t.r10 * x + t.r11 * y + t.r12 * z + t.ty),
           float(t.r20 * x + t.r21 * y + t.r22 * z + t.tz)};
}

void Transform_Apply_In_Place(const Transform3D& t, Vec3& v) { Transform_Apply(v, v, t); }
void Vec3_Apply_Transform(Vec3& v, const Transform3D& t) { Transform_Apply(v, v, t); }
void Transform_Add_In_Place(Transform3D& t, const Transform3D& o) { Add(t, t, o); }
void Transform_Subtract_In_Place(Transform3D& t, const Transform3D& o) { Subtract(t, t, o); }
void Transform_Scale_In_Place(Transform3D& t, float k) { Scaled(t, t, k); }
void Transform_Negate_In_Place(Transform3D& t) { Negated(t, t); }

void Transform_Multiply_By(Transform3D& t, const Transform3D& o) {
    if (&o == &Transform3D_Identity) return;
    Transform3D r;
    Transform_Compose(r, t, o);
    t = r;
}

bool Transform_Equal(const Transform3D& a, const Transform3D& b) { return Equal(a, b); }

namespace {
void Scale_Row(Transform3D& t, int axis, float k) {
    float* r = Row(t, axis);
    for (int j = 0; j < 3; ++j) r[j] = float(double(r[j]) * k);
    (&t.tx)[axis] = float(double((&t.tx)[axis]) * k);
}
} // namespace

void Transform_Scale_X(Transform3D& t, float k) { Scale_Row(t, 0, k); }
void Transform_Scale_Y(Transform3D& t, float k) { Scale_Row(t, 1, k); }
void Transform_Scale_Z(Transform3D& t, float k) { Scale_Row(t, 2, k); }

void Transform_Invert(Transform3D& t, const Transform3D& s) {
    if (&s == &Transform3D_Identity) {
        t = Transform3D_Identity;
        return;
    }
    double a = s.r00, b = s.r01, c = s.r02, d = s.r10, e = s.r11, f = s.r12, g = s.r20,
           h = s.r21, i = s.r22;
    double det = a * (e * i - f * h) + d * (c * h - b * i) + g * (b * f - e * c);
    double m[9] = {};
    if (det != 0) {
        double adj[9] = {e * i - f * h, c * h - b * i, b * f - c * e,
                         f * g - d * i, a * i - c * g, c * d - a * f,
                         d * h - e * g, b * g - a * h, a * e - b * d};
        for (int k = 0; k < 9; ++k) m[k] = adj[k] / det;
    }
    double tx = s.tx, ty = s.ty, tz = s.tz;
    Transform3D r = {float(m[0]), float(m[1]), float(m[2]), float(m[3]), float(m[4]),
                     float(m[5]), float(m[6]), float(m[7]), float(m[8]),
                     float(-(m[0] * tx + m[1] * ty + m[2] * tz)),
                     float(-(m[3] * tx + m[4] * ty + m[5] * tz)),
                     float(-(m[6] * tx + m[7] * ty + m[8] * tz))};
    t = r;
}

void Transform2D_Set_Identity(Transform2D& t) { t = Transform2D_Identity; }

void Transform2D_Frame(Transform2D& t, const Vec2& a, const Vec2& b) {
    Vec2 u;
    Vec2_Unit(u, {float(double(a.x) - b.x), float(double(a.y) - b.y)});
    t = {u.y, -u.x, u.x, u.y, 0, 0};
    t.tx = float(-(double(u.y) * a.x - double(u.x) * a.y));
    t.ty = float(-(double(u.x) * a.x + double(u.y) * a.y));
}

void Transform2D_Rotation(Transform2D& t, float angle) {
    double c = std::cos(angle), s = std::sin(angle);
    t = {float(c), float(-s), float(s), float(c), 0, 0};
}

void Transform2D_Rotate(Transform2D& t, float c, float s) {
    Turn(t.m00, t.m10, c, s);
    Turn(t.m01, t.m11, c, s);
    Turn(t.tx, t.ty, c, s);
}

void Transform2D_Add(Transform2D& o, const Transform2D& a, const Transform2D& b) { Add(o, a, b); }
void Transform2D_Negated(Transform2D& o, const Transform2D& a) { Negated(o, a); }
void Transform2D_Subtract(Transform2D& o, const Transform2D& a, const Transform2D& b) {
    Subtract(o, a, b);
}

void Transform2D_Compose(Transform2D& out, const Transform2D& a, const Transform2D& b) {
    double m00 = double(b.m00) * a.m00 + double(b.m01) * a.m10;
    double m01 = double(b.m00) * a.m01 + double(b.m01) * a.m11;
    double m10 = double(b.m10) * a.m00 + double(b.m11) * a.m10;
    double m11 = double(b.m10) * a.m01 + double(b.m11) * a.m11;
    double tx = double(b.m00) * a.tx + double(b.m01) * a.ty + b.tx;
    double ty = double(b.m10) * a.tx + double(b.m11) * a.ty + b.ty;
    out = {float(m00), float(m01), float(m10), float(m11), float(tx), float(ty)};
}

void Transform2D_Translated(Transform2D& out, const Transform2D& t, const Vec2& v) {
    out = t;
    out.tx = float(double(t.tx) + v.x), out.ty = float(double(t.ty) + v.y);
}

void Transform2D_Translated_Back(Transform2D& out, const Transform2D& t, const Vec2& v) {
    out = t;
    out.tx = float(double(t.tx) - v.x), out.ty = float(double(t.ty) - v.y);
}

void Transform2D_Scaled(Transform2D& o, const Transform2D& t, float k) { Scaled(o, t, k); }

void Transform2D_Apply(Vec2& out, const Vec2& v, const Transform2D& t) {
    double x = v.x, y = v.y;
    out = {float(t.m00 * x + t.m01 * y + t.tx), float(t.m10 * x + t.m11 * y + t.ty)};
}

void Transform2D_Add_In_Place(Transform2D& t, const Transform2D& o) { Add(t, t, o); }
void Transform2D_Subtract_In_Place(Transform2D& t, const Transform2D& o) { Subtract(t, t, o); }
void Transform2D_Scale_In_Place(Transform2D& t, float k) { Scaled(t, t, k); }

void Transform2D_Multiply_By(Transform2D& t, const Transform2D& o) {
    if (&o == &Transform2D_Identity) return;
    Transform2D_Compose(t, t, o);
}

bool Transform2D_Equal(const Transform2D& a, const Transform2D& b) { return Equal(a, b); }

void Transform2D_Scale_X(Transform2D& t, float k) {
    t.m00 = float(double(t.m00) * k), t.m01 = float(double(t.m01) * k);
    t.tx = float(double(t.tx) * k);
}

void Transform2D_Scale_Y(Transform2D& t, float k) {
    t.m10 = float(double(t.m10) * k), t.m11 = float(double(t.m11) * k);
    t.ty = float(double(t.ty) * k);
}

void Transform2D_Negate_In_Place(Transform2D& t) { Negated(t, t); }

void Transform2D_Invert(Transform2D& t, const Transform2D& s) {
    if (&s == &Transform2D_Identity) {
        t = Transform2D_Identity;
        return;
    }
    double det = double(s.m00) * s.m11 - double(s.m10) * s.m01;
    double m[4] = {};
    if (det != 0) m[0] = s.m11 / det, m[1] = -s.m01 / det, m[2] = -s.m10 / det, m[3] = s.m00 / det;
    double tx = s.tx, ty = s.ty;
    t = {float(m[0]), float(m[1]), float(m[2]), float(m[3]), float(-(m[0] * tx + m[1] * ty)),
         float(-(m[2] * tx + m[3] * ty))};
}

void Transform2D_Apply_In_Place(const Transform2D& t, Vec2& v) { Transform2D_Apply(v, v, t); }
void Vec2_Apply_Transform(Vec2& v, const Transform2D& t) { Transform2D_Apply(v, v, t); }

void Transform1D_Set_Identity(Transform1D& t) { t = Transform1D_Identity; }

void Transform1D_Origin_At(Transform1D& t, float p) {
    float s = Vec1_Sign(p).x;
    t = {s, float(-double(p) * s)};
}

void Transform1D_Orientation(Transform1D& t, float x) { t = {x < 0 ? -1.0f : 1.0f, 0}; }
void Transform1D_Add(Transform1D& o, const Transform1D& a, const Transform1D& b) { Add(o, a, b); }
void Transform1D_Subtract(Transform1D& o, const Transform1D& a, const Transform1D& b) {
    Subtract(o, a, b);
}
void Transform1D_Negated(Transform1D& o, const Transform1D& a) { Negated(o, a); }
void Transform1D_Scaled(Transform1D& o, const Transform1D& t, float k) { Scaled(o, t, k); }
void Transform1D_Add_In_Place(Transform1D& t, const Transform1D& o) { Add(t, t, o); }
void Transform1D_Subtract_In_Place(Transform1D& t, const Transform1D& o) { Subtract(t, t, o); }
void Transform1D_Negate_In_Place(Transform1D& t) { Negated(t, t); }
void Transform1D_Scale_In_Place(Transform1D& t, float k) { Scaled(t, t, k); }

void Transform1D_Compose(Transform1D& out, const Transform1D& a, const Transform1D& b) {
    out = {float(double(b.a) * a.a), float(double(b.a) * a.b + b.b)};
}

void Transform1D_Translated(Transform1D& out, const Transform1D& t, float p) {
    out = {t.a, float(double(t.b) + p)};
}

void Transform1D_Translated_Back(Transform1D& out, const Transform1D& t, float p) {
    out = {t.a, float(double(t.b) - p)};
}

void Transform1D_Apply(Vec1& out, const Vec1& v, const Transform1D& t) {
    out = {float(double(t.a) * v.x + t.b)};
}

void Transform1D_Multiply_By(Transform1D& t, const Transform1D& o) {
    if (&o == &Transform1D_Identity) return;
    Transform1D_Compose(t, t, o);
}

void Transform1D_Invert(Transform1D& t, const Transform1D& s) {
    if (&s == &Transform1D_Identity) {
        t = Transform1D_Identity;
        return;
    }
    double a = s.a == 0 ? 0.0 : 1.0 / s.a;
    t = {float(a), float(-a * s.b)};
}

void Vec1_Apply_Transform(Vec1& v, const Transform1D& t) { Transform1D_Apply(v, v, t); }

void Placement3D_Compose(Placement3D& out, const Placement3D& a, const Placement3D& b) {
    Placement3D r;
    Quat_Multiply(r.rotation, a.rotation, b.rotation);
    Vec3 t = {float(double(b.scale) * a.translation.x), float(double(b.scale) * a.translation.y),
              float(double(b.scale) * a.translation.z)};
    Point_Rotate(t, b.rotation);
    r.translation = {float(double(t.x) + b.translation.x), float(double(t.y) + b.translation.y),
                     float(double(t.z) + b.translation.z)};
    r.scale = float(double(b.scale) * a.scale);
    out = r;
}

void Placement3D_Scaled(Placement3D& out, const Placement3D& p, float k) {
    out = p;
    Placement3D_Scale_In_Place(out, k);
}

void Placement3D_Scale_In_Place(Placement3D& p, float k) {
    p.translation = {float(double(p.translation.x) * k), float(double(p.translation.y) * k),
                     float(double(p.translation.z) * k)};
    p.scale = float(double(p.scale) * k);
}

void Placement3D_Apply(Vec3& out, const Vec3& v, const Placement3D& p) {
    Vec3 w = {float(double(p.scale) * v.x), float(double(p.scale) * v.y),
              float(double(p.scale) * v.z)};
    Point_Rotate(w, p.rotation);
    out = {float(double(w.x) + p.translation.x), float(double(w.y) + p.translation.y),
           float(double(w.z) + p.translation.z)};
}

void Vec3_Apply_Placement(Vec3& v, const Placement3D& p) { Placement3D_Apply(v, v, p); }

void Placement3D_Multiply_By(Placement3D& p, const Placement3D& o) {
    // Compose works on a temporary, so o may be p itself.
    Placement3D_Compose(p, p, o);
}

void Placement3D_Rotate_By(Placement3D& p, const Quaternion& r) {
    Quat_Multiply(p.rotation, p.rotation, r);
    Point_Rotate(p.translation, r);
}

void Placement3D_To_Transform(Transform3D& t, const Placement3D& p) {
    Quat_To_Matrix(t, p.rotation);
    Transform_Scale_In_Place(t, p.scale);
    t.tx = p.translation.x, t.ty = p.translation.y, t.tz = p.translation.z;
}

void Placement3D_Inverse(Placement3D& out, const Placement3D& p) {
    Placement3D r;
    Quat_Inverse(r.rotation, p.rotation);
    r.scale = p.scale == 0 ? 0.0f : float(1.0 / p.scale);
    Vec3 t = {float(-double(r.scale) * p.translation.x), float(-double(r.scale) * p.translation.y),
              float(-double(r.scale) * p.translation.z)};
    Point_Rotate(t, r.rotation);
    r.translation = t;
    out = r;
}

void Vec1_Apply_Placement(Vec1& v, const Placement1D& p) {
    double x = double(p.scale) * v.x;
    v.x = float((p.sign < 0 ? -x : x) + p.offset);
}

void Vec2_Apply_Placement(Vec2& v, const Placement2D& p) {
    Vec2 w = {float(double(p.scale) * v.x), float(double(p.scale) * v.y)};
    Rot2_Rotate_Vec2(p.rotation, w);
    v = {float(double(w.x) + p.translation.x), float(double(w.y) + p.translation.y)};
}

TLX_FLOAT_VALUE_STREAMS_LAID(Transform1D, 1, 1)
TLX_FLOAT_VALUE_STREAMS_LAID(Transform2D, 2, 2, 2)
TLX_FLOAT_VALUE_STREAMS_LAID(Transform3D, 3, 3, 3, 3)
TLX_FLOAT_VALUE_STREAMS_LAID(Placement3D, 4, 3, 1)
