// Planes in the plane z = 0 and in space.
#include "talmurix/objects/tlx_plane.h"

#include <cmath>

#include "talmurix/objects/tlx_line.h"

ClassDesc Plane2D::descriptor = {nullptr, nullptr, "Plane2D", 135};
ClassDesc Plane3D::descriptor = {nullptr, nullptr, "Plane3D", 134};

Plane2D Default_Area;

namespace {

Vec3 Lift(const Vec2& v) { return {v.x, v.y, 0}; }

// o + u·U + v·V, in double.
Vec3 Plane_Point(const Vec3& o, const Vec3& U, const Vec3& V, double u, double v) {
    return {float(o.x + u * U.x + v * V.x), float(o.y + u * U.y + v * V.y),
            float(o.z + u * U.z + v * V.z)};
}

Box3 Parameter_Square_Box(const Vec3& o, const Vec3& U, const Vec3& V) {
    Box3 b = Box_Of_Points(o, Plane_Point(o, U, V, 1, 0));
    Box_Add_Point(b, Plane_Point(o, U, V, 0, 1));
    Box_Add_Point(b, Plane_Point(o, U, V, 1, 1));
    return b;
}

// The parameters of q = p − O taken separately along U and V, and the distance of p from the
// plane point they give.
float Project_On_Plane(const Vec3& o, const Vec3& U, const Vec3& V, const Vec3& p, const Vec3& q,
                       Vec2& uv) {
    const double uu = Vec3_Dot(U, U), vv = Vec3_Dot(V, V);
    const double u = uu > 0 ? Vec3_Dot(q, U) / uu : 0.0;
    const double v = vv > 0 ? Vec3_Dot(q, V) / vv : 0.0;
    uv = {float(u), float(v)};
    return Vec3_Norm(Vec3_Sub(p, Plane_Point(o, U, V, u, v)));
}

Vec3 Unit_Normal(const Vec3& U, const Vec3& V) {
    Vec3 n;
    Vec3_Unit(n, Vec3_Cross(U, V));
    return n;
}

} // namespace

// Plane2D

Plane2D::Plane2D(const Vec2& o, const Vec2& p1, const Vec2& p2) : origin(o) {
    uAxis = {float(double(p1.x) - o.x), float(double(p1.y) - o.y)};
    Vec2 v = {float(double(p2.x) - o.x), float(double(p2.y) - o.y)}, u;
    Vec2_Unit(u, uAxis);
    const double k = double(v.x) * u.x + double(v.y) * u.y;
    vAxis = {float(v.x - k * u.x), float(v.y - k * u.y)};
}
Plane2D::Plane2D(std::istream& in) {
    in >> origin.x >> origin.y >> uAxis.x >> uAxis.y >> vAxis.x >> vAxis.y;
}
Plane2D::Plane2D(std::streambuf& channel) {
    float f[6];
    Read_Binary_Floats(channel, f, 6);
    origin = {f[0], f[1]};
    uAxis = {f[2], f[3]};
    vAxis = {f[4], f[5]};
}
void Plane2D::writeText(std::ostream& out) const {
    Vec2_Write_Text(out, origin);
    Vec2_Write_Text(out, uAxis);
    Vec2_Write_Text(out, vAxis);
}
void Plane2D::writeBinary(std::streambuf& channel) const {
    const float f[6] = {origin.x, origin.y, uAxis.x, uAxis.y, vAxis.x, vAxis.y};
    Write_Binary_Floats(channel, f, 6);
}
Box3 Plane2D::bounds() const {
    return Parameter_Square_Box(Lift(origin), Lift(uAxis), Lift(vAxis));
}
Vec3 Plane2D::derivU(float, float) const { return Lift(uAxis); }
Vec3 Plane2D::derivV(float, float) const { return Lift(vAxis); }
Vec3 Plane2D::normalAt(float, float) const { return ZAxis3; }
void Plane2D::frameAt(float, float, Vec3 frame[3]) const {
    frame[0] = Lift(uAxis);
    frame[1] = Lift(vAxis);
    frame[2] = ZAxis3;
}
Vec3 Plane2D::pointAt(float u, float v) const {
    return Plane_Point(Lift(origin), Lift(uAxis), Lift(vAxis), u, v);
}
float Plane2D::distanceBetween(const Vec2& a, const Vec2& b) const {
    return Vec3_Norm(Plane_Point(Origin3, Lift(uAxis), Lift(vAxis), double(b.x) - a.x,
                            double(b.y) - a.y));
}
float Plane2D::project(const Vec3& p, Vec2& uv) const {
    const Vec3 q = {float(double(p.x) - origin.x), float(double(p.y) - origin.y), 0};
    return Project_On_Plane(Lift(origin), Lift(uAxis), Lift(vAxis), p, q, uv);
}

// Plane3D

Plane3D::Plane3D(const Vec3& o, const Vec3& p1, const Vec3& p2) : origin(o) {
    uAxis = Vec3_Sub(p1, o);
    const Vec3 v = Vec3_Sub(p2, o);
    Vec3 u;
    Vec3_Unit(u, uAxis);
    const double k = Vec3_Dot(v, u);
    vAxis = {float(v.x - k * u.x), float(v.y - k * u.y), float(v.z - k * u.z)};
}
Plane3D::Plane3D(std::istream& in) {
    Vec3_Read_Text(in, origin);
    Vec3_Read_Text(in, uAxis);
    Vec3_Read_Text(in, vAxis);
}
Plane3D::Plane3D(std::streambuf& channel) {
    Vec3_Read_Binary(channel, origin);
    Vec3_Read_Binary(channel, uAxis);
    Vec3_Read_Binary(channel, vAxis);
}
void Plane3D::writeText(std::ostream& out) const {
    Vec3_Write_Text(out, origin);
    Vec3_Write_Text(out, uAxis);
    Vec3_Write_Text(out, vAxis);
}
void Plane3D::writeBinary(std::streambuf& channel) const {
    Vec3_Write_Binary(channel, origin);
    Vec3_Write_Binary(channel, uAxis);
    Vec3_Write_Binary(channel, vAxis);
}
Box3 Plane3D::bounds() const { return Parameter_Square_Box(origin, uAxis, vAxis); }
Vec3 Plane3D::derivU(float, float) const { return uAxis; }
Vec3 Plane3D::derivV(float, float) const { return vAxis; }
Vec3 Plane3D::normalAt(float, float) const { return Unit_Normal(uAxis, vAxis); }
void Plane3D::frameAt(float, float, Vec3 frame[3]) const {
    frame[0] = uAxis;
    frame[1] = vAxis;
    frame[2] = Unit_Normal(uAxis, vAxis);
}
Vec3 Plane3D::pointAt(float u, float v) const { return Plane_Point(origin, uAxis, vAxis, u, v); }
float Plane3D::distanceBetween(const Vec2& a, const Vec2& b) const {
    return Vec3_Norm(Plane_Point(Origin3, uAxis, vAxis, double(b.x) - a.x, double(b.y) - a.y));
}
float Plane3D::project(const Vec3& p, Vec2& uv) const {
    return Project_On_Plane(origin, uAxis, vAxis, p, Vec3_Sub(p, origin), uv);
}

void Init_Plane_Unit() {
    Register_Class(&Plane2D::descriptor, new Plane2D());
    Register_Class(&Plane3D::descriptor, new Plane3D());
}
