// Points: the interface defaults, plain points and points on areas and curves.
#include "talmurix/objects/tlx_point.h"

#include <cmath>

#include "talmurix/objects/tlx_line.h"
#include "talmurix/objects/tlx_plane.h"

ClassDesc Point::descriptor = {nullptr, nullptr, "Point", 111};
ClassDesc Point2D::descriptor = {nullptr, nullptr, "Point2D", 113};
ClassDesc Point3D::descriptor = {nullptr, nullptr, "Point3D", 112};
ClassDesc PointOnArea::descriptor = {nullptr, nullptr, "PointOnArea", 116};
ClassDesc PointOnCurve::descriptor = {nullptr, nullptr, "PointOnCurve", 115};

Point3D Default_Point;
PointOnArea Default_Point_On_Area;

Vec3 Model_Position(float x, float y, float z) {
    const Vec3 p = {x, y, z};
    if (Current_Model_Transform == &Transform3D_Identity) return p;
    Vec3 out;
    Transform_Apply(out, p, *Current_Model_Transform);
    return out;
}

Box3 Point::bounds() const {
    const Vec3 p = position();
    return {p.x, p.y, p.z, p.x, p.y, p.z, 0};
}

float Point::scalarValue(int32_t& state, int32_t quantity, int32_t options) const {
    return scalarAt(state, quantity, options);
}

Vec3 Point::vectorValue(int32_t& state, int32_t quantity, int32_t options) const {
    return vectorAt(state, quantity, options);
}

ValueRange Point::valueRange(int32_t& state, int32_t quantity, int32_t options) const {
    const float x = scalarValue(state, quantity, options);
    return {x, x, 0};
}

Box3 Point::vectorRange(int32_t& state, int32_t quantity, int32_t options) const {
    const Vec3 v = vectorValue(state, quantity, options);
    return {v.x, v.y, v.z, v.x, v.y, v.z, 0};
}

void Point::localFrame(Vec3 frame[3]) const {
    frame[0] = XAxis3;
    frame[1] = YAxis3;
    frame[2] = ZAxis3;
}

Box2 Point::bounds2D() const {
    const Box3 b = bounds();
    if (b.empty) return Empty_Box2;
    Box2 out = {b.xmin, b.ymin, b.xmax, b.ymax, 0};
    Box2_Sort(out);
    return out;
}

Vec2 Point::position2D() const {
    const Vec3 p = position();
    return {p.x, p.y};
}

void Point::localFrame2D(Vec2 frame[2]) const {
    Vec3 f[3];
    localFrame(f);
    frame[0] = {f[0].x, f[0].y};
    frame[1] = {f[1].x, f[1].y};
}

float Point::distanceTo(const Vec3& p) const {
    return Vec3_Norm(Vec3_Sub(p, position()));
}

float Point::scalarAt(int32_t&, int32_t, int32_t) const { return 0; }
Vec3 Point::vectorAt(int32_t&, int32_t, int32_t) const { return Origin3; }
Vec3 Point::mappedPosition() const { return mapPoint(position()); }

Point2D::Point2D(std::istream& in) { in >> x >> y; }
Point2D::Point2D(std::streambuf& channel) {
    Read_Binary_Float(channel, &x);
    Read_Binary_Float(channel, &y);
}
void Point2D::writeText(std::ostream& out) const { out << x << ' ' << y << '\n'; }
void Point2D::writeBinary(std::streambuf& channel) const {
    Write_Binary_Float(channel, &x);
    Write_Binary_Float(channel, &y);
}

Point3D::Point3D(std::istream& in) { in >> x >> y >> z; }
Point3D::Point3D(std::streambuf& channel) {
    Read_Binary_Float(channel, &x);
    Read_Binary_Float(channel, &y);
    Read_Binary_Float(channel, &z);
}
void Point3D::writeText(std::ostream& out) const { Vec3_Write_Text(out, {x, y, z}); }
void Point3D::writeBinary(std::streambuf& channel) const {
    Write_Binary_Float(channel, &x);
    Write_Binary_Float(channel, &y);
    Write_Binary_Float(channel, &z);
}

PointOnArea::PointOnArea() : area(&Default_Area) {}
PointOnArea::PointOnArea(std::istream& in) {
    in >> u >> v;
    area = Read_Ref_Field_Text<Area>(in, &Default_Area);
}
PointOnArea::PointOnArea(std::streambuf& channel) {
    Read_Binary_Float(channel, &u);
    Read_Binary_Float(channel, &v);
    area = Read_Ref_Field_Binary<Area>(channel, &Default_Area);
}
void PointOnArea::writeText(std::ostream& out) const {
    out << u << ' ' << v << '\n';
    Store_Ref_Text(out, area);
}
void PointOnArea::writeBinary(std::streambuf& channel) const {
    Write_Binary_Float(channel, &u);
    Write_Binary_Float(channel, &v);
    Store_Ref_Binary(channel, area);
}

PointOnCurve::PointOnCurve() : curve(&Default_Curve) {}
PointOnCurve::PointOnCurve(std::istream& in) {
    in >> t;
    curve = Read_Ref_Field_Text<Curve>(in, &Default_Curve);
}
PointOnCurve::PointOnCurve(std::streambuf& channel) {
    Read_Binary_Float(channel, &t);
    curve = Read_Ref_Field_Binary<Curve>(channel, &Default_Curve);
}
void PointOnCurve::writeText(std::ostream& out) const {
    out << t << '\n';
    Store_Ref_Text(out, curve);
}
void PointOnCurve::writeBinary(std::streambuf& channel) const {
    Write_Binary_Float(channel, &t);
    Store_Ref_Binary(channel, curve);
}

void Init_Point_Unit() {
    Register_Class(&Point::descriptor, nullptr);
    Register_Class(&Point2D::descriptor, new Point2D());
    Register_Class(&Point3D::descriptor, new Point3D());
    Register_Class(&PointOnArea::descriptor, new PointOnArea());
    Register_Class(&PointOnCurve::descriptor, new PointOnCurve());
}
