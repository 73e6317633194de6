// Straight lines in one to three dimensions and line segments between two points.
#include "talmurix/objects/tlx_line.h"

#include <algorithm>
#include <cmath>

// Evaluates straight lines and point-to-point segments as curves over a parameter t. The one- and
// two-dimensional lines fill missing coordinates with zero, so that the lines share the same
// helpers for boxes and projection. A segment keeps pointers to its two points and asks them again
// on every call, so moving a point changes the segment without any update. Value queries pass one
// state variable to the start point first and go on to the end point only after Value_Delivered.
// Writers and reading constructors must keep the same field order.
ClassDesc Line1D::descriptor = {nullptr, nullptr, "Line1D", 125};
ClassDesc Line2D::descriptor = {nullptr, nullptr, "Line2D", 124};
ClassDesc Line3D::descriptor = {nullptr, nullptr, "Line3D", 123};
ClassDesc LineSegment::descriptor = {nullptr, nullptr, "LineSegment", 126};

// Default_Segment takes only the address of Default_Point, so building it does not need that
// point's contents.
Line1D Default_Curve(0, 1);
LineSegment Default_Segment(&Default_Point, &Default_Point);

namespace {

// The products and sums run in double and each coordinate is rounded to float once, at the end.
Vec3 Along(const Vec3& o, const Vec3& d, float t) {
    return {float(o.x + double(t) * d.x), float(o.y + double(t) * d.y),
            float(o.z + double(t) * d.z)};
}

// The foot parameter of p on o + t·d and the distance from p to it (every coordinate of p).
float Project_On_Line(const Vec3& o, const Vec3& d, const Vec3& p, const Vec3& q, float& t) {
    // q is p - o, handed in by the caller. With o = (1,0,0), d = (2,0,0), p = (4,3,0), q is
    // (3,3,0), w is 4, t is 6 / 4 = 1.5, the foot is (4,0,0) and the distance 3.
    const double w = Vec3_Dot(d, d);
    // A zero direction would divide by zero; t becomes 0 instead and the distance is measured to
    // o.
    t = w > 0 ? float(Vec3_Dot(q, d) / w) : 0.0f;
    return Vec3_Norm(Vec3_Sub(p, Along(o, d, t)));
}

} // namespace

// Minimum and maximum are taken per coordinate, so the points may come in either order: (3,1,0)
// and (1,2,0) give 1..3 by 1..2 by 0..0.
Box3 Box_Of_Points(const Vec3& a, const Vec3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z),
            std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), 0};
}

// Line1D

Line1D::Line1D(std::istream& in) { in >> origin >> direction; }
Line1D::Line1D(std::streambuf& channel) {
    Read_Binary_Float(channel, &origin);
    Read_Binary_Float(channel, &direction);
}
// The number of digits is whatever precision the stream is set to; the line breaks serve as
// separators for the reading constructor.
void Line1D::writeText(std::ostream& out) const {
    out << origin << '\n' << direction << '\n';
}
void Line1D::writeBinary(std::streambuf& channel) const {
    Write_Binary_Float(channel, &origin);
    Write_Binary_Float(channel, &direction);
}
// The line itself has no ends; its box covers just the stretch from t = 0 to t = 1.
Box3 Line1D::bounds() const { return Box_Of_Points(pointAt(0), pointAt(1)); }
Vec3 Line1D::pointAt(float t) const { return {float(origin + double(t) * direction), 0, 0}; }
Vec3 Line1D::tangentAt(float) const { return {direction, 0, 0}; }
Box3 Line1D::boundsBetween(float t1, float t2) const {
    return Box_Of_Points(pointAt(t1), pointAt(t2));
}
// Absolute values make the result independent of the line's sense and of the order of t1 and t2:
// direction -2 between t = 4 and t = 1 gives 6.
float Line1D::lengthBetween(float t1, float t2) const {
    return float(std::fabs(double(direction)) * std::fabs(double(t2) - t1));
}
// Only x decides t, but p goes in whole, so its y and z count in the distance: origin 0, direction
// 1 and p = (3,4,0) give t = 3 and distance 4.
float Line1D::project(const Vec3& p, float& t) const {
    return Project_On_Line({origin, 0, 0}, {direction, 0, 0}, p, {float(p.x - double(origin)), 0, 0},
                           t);
}

// Line2D

Line2D::Line2D(std::istream& in) {
    in >> origin.x >> origin.y >> direction.x >> direction.y;
}
Line2D::Line2D(std::streambuf& channel) {
    Read_Binary_Float(channel, &origin.x);
    Read_Binary_Float(channel, &origin.y);
    Read_Binary_Float(channel, &direction.x);
    Read_Binary_Float(channel, &direction.y);
}
void Line2D::writeText(std::ostream& out) const {
    out << origin.x << ' ' << origin.y << '\n' << direction.x << ' ' << direction.y << '\n';
}
void Line2D::writeBinary(std::streambuf& channel) const {
    Write_Binary_Float(channel, &origin.x);
    Write_Binary_Float(channel, &origin.y);
    Write_Binary_Float(channel, &direction.x);
    Write_Binary_Float(channel, &direction.y);
}
Box3 Line2D::bounds() const { return Box_Of_Points(pointAt(0), pointAt(1)); }
Vec3 Line2D::pointAt(float t) const {
    return Along({origin.x, origin.y, 0}, {direction.x, direction.y, 0}, t);
}
Vec3 Line2D::tangentAt(float) const { return {direction.x, direction.y, 0}; }
// The first two vectors keep the direction's length: (3,4) gives (3,4,0) and (-4,3,0), both of
// length 5.
void Line2D::frameAt(float, Vec3 frame[3]) const {
    frame[0] = {direction.x, direction.y, 0};
    frame[1] = {-direction.y, direction.x, 0};
    frame[2] = ZAxis3;
}
Box3 Line2D::boundsBetween(float t1, float t2) const {
    return Box_Of_Points(pointAt(t1), pointAt(t2));
}
float Line2D::lengthBetween(float t1, float t2) const {
    return Vec3_Norm({direction.x, direction.y, 0}) * float(std::fabs(double(t2) - t1));
}
// As in one dimension, the coordinate the line lacks, here p.z, adds to the distance without
// moving t.
float Line2D::project(const Vec3& p, float& t) const {
    const Vec3 o = {origin.x, origin.y, 0};
    return Project_On_Line(o, {direction.x, direction.y, 0}, p,
                           {float(p.x - double(origin.x)), float(p.y - double(origin.y)), 0}, t);
}

// Line3D

Line3D::Line3D(std::istream& in) {
    Vec3_Read_Text(in, origin);
    Vec3_Read_Text(in, direction);
}
Line3D::Line3D(std::streambuf& channel) {
    Vec3_Read_Binary(channel, origin);
    Vec3_Read_Binary(channel, direction);
}
void Line3D::writeText(std::ostream& out) const {
    Vec3_Write_Text(out, origin);
    Vec3_Write_Text(out, direction);
}
void Line3D::writeBinary(std::streambuf& channel) const {
    Vec3_Write_Binary(channel, origin);
    Vec3_Write_Binary(channel, direction);
}
Box3 Line3D::bounds() const { return Box_Of_Points(pointAt(0), pointAt(1)); }
Vec3 Line3D::pointAt(float t) const { return Along(origin, direction, t); }
Vec3 Line3D::tangentAt(float) const { return direction; }
Box3 Line3D::boundsBetween(float t1, float t2) const {
    return Box_Of_Points(pointAt(t1), pointAt(t2));
}
float Line3D::lengthBetween(float t1, float t2) const {
    return Vec3_Norm(direction) * float(std::fabs(double(t2) - t1));
}
// t is not limited to 0..1 here, unlike the projection onto a segment.
float Line3D::project(const Vec3& p, float& t) const {
    return Project_On_Line(origin, direction, p, Vec3_Sub(p, origin), t);
}

// LineSegment

LineSegment::LineSegment() : start(&Default_Point), end(&Default_Point) {}
LineSegment::LineSegment(std::istream& in) {
    start = Read_Ref_Field_Text<Point>(in, &Default_Point);
    end = Read_Ref_Field_Text<Point>(in, &Default_Point);
}
LineSegment::LineSegment(std::streambuf& channel) {
    start = Read_Ref_Field_Binary<Point>(channel, &Default_Point);
    end = Read_Ref_Field_Binary<Point>(channel, &Default_Point);
}
void LineSegment::writeText(std::ostream& out) const {
    Store_Ref_Text(out, start);
    Store_Ref_Text(out, end);
}
void LineSegment::writeBinary(std::streambuf& channel) const {
    Store_Ref_Binary(channel, start);
    Store_Ref_Binary(channel, end);
}

// Ends of different dimension are allowed; the larger one counts, so a 2 and a 3 give 3.
int32_t LineSegment::spaceDimension() const {
    return std::max(start->spaceDimension(), end->spaceDimension());
}

Box3 LineSegment::bounds() const { return Box_Of_Points(start->position(), end->position()); }

// The second query overwrites state, so the united range is valid only if state is still
// Value_Delivered on return.
ValueRange LineSegment::valueRange(int32_t& state, int32_t quantity, int32_t options) const {
    ValueRange r = start->valueRange(state, quantity, options);
    if (state != Value_Delivered) return r;
    Range_Unite(r, end->valueRange(state, quantity, options));
    return r;
}

Range_List LineSegment::valueRanges(int32_t& state, const int32_t* quantities, int32_t n,
                                    int32_t options) const {
    Range_List list = start->valueRanges(state, quantities, n, options);
    if (state != Value_Delivered) return list;
    // This second list is temporary: it is merged and then freed here, while the first goes to the
    // caller. The early return above comes before it exists, so nothing is left to free there.
    Range_List other = end->valueRanges(state, quantities, n, options);
    Range_List_Union_List(list, other);
    Range_List_Free(other);
    return list;
}

Box3 LineSegment::vectorRange(int32_t& state, int32_t quantity, int32_t options) const {
    Box3 b = start->vectorRange(state, quantity, options);
    if (state != Value_Delivered) return b;
    Box_Unite(b, end->vectorRange(state, quantity, options));
    return b;
}

IntegralValue LineSegment::integralValue(int32_t quantity, int32_t options) const {
    int32_t state = Value_None;
    const float a = Point_Value(start, state, quantity, options);
    if (state != Value_Delivered) return {state, 0, 0};
    const float b = Point_Value(end, state, quantity, options);
    if (state != Value_Delivered) return {state, 0, 0};
    const float l = length();
    // Values run linearly between the ends, so mean value times length is the exact integral: 2
    // and 4 over length 3 give 9. The length is returned beside it.
    return {Value_Delivered, float(l * (double(a) + b) / 2), l};
}

// Weighting both ends, rather than adding a difference to the start, makes t = 1 land exactly on
// the end point. Values of t outside 0..1 extrapolate.
Vec3 LineSegment::pointAt(float t) const {
    const Vec3 s = start->position(), e = end->position();
    const double w = 1.0 - t;
    return {float(w * s.x + double(t) * e.x), float(w * s.y + double(t) * e.y),
            float(w * s.z + double(t) * e.z)};
}

// This is the derivative by t, not a unit vector; it is zero when both ends coincide.
Vec3 LineSegment::tangentAt(float) const { return Vec3_Sub(end->position(), start->position()); }

Box3 LineSegment::boundsBetween(float t1, float t2) const {
    return Box_Of_Points(pointAt(t1), pointAt(t2));
}

float LineSegment::lengthBetween(float t1, float t2) const {
    return float(std::fabs(double(t2) - t1)) * length();
}

float LineSegment::project(const Vec3& p, float& t) const {
    const Vec3 s = start->position();
    const Vec3 d = Vec3_Sub(end->position(), s), q = Vec3_Sub(p, s);
    const double w = Vec3_Dot(d, d);
    double u = w > 0 ? Vec3_Dot(q, d) / w : 0.0;
    // Clamping keeps the foot on the segment. From (0,0,0) to (2,0,0) with p = (5,4,0), u is 10 /
    // 4 = 2.5, becomes 1, and the distance to the end point is 5.
    u = std::max(std::min(u, 1.0), 0.0);
    t = float(u);
    return Vec3_Norm({float(q.x - u * d.x), float(q.y - u * d.y), float(q.z - u * d.z)});
}

// On failure the result is 0, which is also a possible value, so callers must look at state. Ends
// 10 and 20 at t = 0.25 give 12.5.
float LineSegment::scalarAt(float t, int32_t& state, int32_t quantity, int32_t options) const {
    const float a = Point_Value(start, state, quantity, options);
    if (state != Value_Delivered) return 0;
    const float b = Point_Value(end, state, quantity, options);
    if (state != Value_Delivered) return 0;
    return float(a + (double(b) - a) * t);
}

Vec3 LineSegment::vectorAt(float t, int32_t& state, int32_t quantity, int32_t options) const {
    const Vec3 a = Point_Vector(start, state, quantity, options);
    if (state != Value_Delivered) return Origin3;
    const Vec3 b = Point_Vector(end, state, quantity, options);
    if (state != Value_Delivered) return Origin3;
    return Along(a, Vec3_Sub(b, a), t);
}

float LineSegment::length() const { return Vec3_Norm(Vec3_Sub(end->position(), start->position())); }

// The prototypes are default-built: zero lines, and a segment with both ends at Default_Point.
// Init_Object_Library calls this after the curve and point units.
void Init_Line_Unit() {
    Register_Class(&Line1D::descriptor, new Line1D());
    Register_Class(&Line2D::descriptor, new Line2D());
    Register_Class(&Line3D::descriptor, new Line3D());
    Register_Class(&LineSegment::descriptor, new LineSegment());
}
