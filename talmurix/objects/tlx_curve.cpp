// Curve and area interfaces with their defaults; trimmed curves, segment links and instances.
#include "talmurix/objects/tlx_curve.h"

#include <algorithm>
#include <cmath>

#include "talmurix/objects/tlx_line.h"

// Supplies the fallback behaviour of the curve and area interfaces and the work of the curves that
// wrap another curve. The defaults are built on a few virtual calls such as pointAt, tangentAt,
// bounds and project, so a class that overrides one of those changes the derived answers too. A
// trimmed curve first turns its own parameter into one of its base curve, while an instance leaves
// the parameter alone and maps the resulting points through its placement. The wrappers hold plain
// pointers to their bases, which must outlive them, and their stream constructors read fields in
// the order the write methods put them out.
ClassDesc Curve::descriptor = {nullptr, nullptr, "Curve", 120};
ClassDesc CurveSegment::descriptor = {nullptr, nullptr, "CurveSegment", 121};
ClassDesc TrimmedCurve::descriptor = {nullptr, nullptr, "TrimmedCurve", 129};
ClassDesc Area::descriptor = {nullptr, nullptr, "Area", 133};
ClassDesc AreaSection::descriptor = {nullptr, nullptr, "AreaSection", 140};
ClassDesc CurveSegmentInstance::descriptor = {nullptr, nullptr, "CurveSegmentInstance", 221};
ClassDesc CurveSegmentLink::descriptor = {nullptr, nullptr, "CurveSegmentLink", 321};

namespace {

Vec3 Unit_Of(const Vec3& v) {
    Vec3 out;
    Vec3_Unit(out, v);
    return out;
}

float Distance(const Vec3& a, const Vec3& b) { return Vec3_Norm(Vec3_Sub(a, b)); }

} // namespace

// N is perpendicular to both the tangent and the Z axis, so for a curve in the XY plane it stays
// in that plane. Tangent (1, 0, 0) gives N = (0, -1, 0) and B = (0, 0, -1).
void Curve::frameAt(float t, Vec3 frame[3]) const {
    frame[0] = tangentAt(t);
    frame[1] = Unit_Of(Vec3_Cross(frame[0], ZAxis3));
    frame[2] = Unit_Of(Vec3_Cross(frame[0], frame[1]));
}

// Ignores the interval and answers the box of the whole curve, which encloses each part but may be
// larger than needed. TrimmedCurve::bounds gets this box too when its base has no override.
Box3 Curve::boundsBetween(float, float) const { return bounds(); }

Vec2 Curve::pointAt2D(float t) const {
    const Vec3 p = pointAt(t);
    return {p.x, p.y};
}

Vec2 Curve::tangentAt2D(float t) const {
    const Vec3 d = tangentAt(t);
    return {d.x, d.y};
}

void Curve::frameAt2D(float t, Vec2 frame[2]) const {
    Vec3 f[3];
    frameAt(t, f);
    frame[0] = {f[0].x, f[0].y};
    frame[1] = {f[1].x, f[1].y};
}

Box2 Curve::boundsBetween2D(float t1, float t2) const {
    const Box3 b = boundsBetween(t1, t2);
    // An empty box must be passed on before the copy below, which sets the last field to 0
    // whatever the source held.
    if (b.empty) return Empty_Box2;
    Box2 out = {b.xmin, b.ymin, b.xmax, b.ymax, 0};
    Box2_Sort(out);
    return out;
}

// Projects on the whole curve first and keeps that result when t lies in the interval. Otherwise t
// moves to the nearer limit and the distance is measured again there: with t1 = 3, t2 = 1 and a
// projected t of 5, the limits sort to 1 and 3, t becomes 3 and the answer is the distance to
// pointAt(3).
float Curve::projectWithin(float t1, float t2, const Vec3& point, float& t) const {
    const float d = project(point, t);
    const float lo = std::min(t1, t2), hi = std::max(t1, t2);
    if (t >= lo && t <= hi) return d;
    t = t < lo ? lo : hi;
    return Distance(point, pointAt(t));
}

// Callers have to look at state, since the returned 0 could also be a real value.
float Curve::scalarAt(float, int32_t& state, int32_t, int32_t) const {
    state = Value_None;
    return 0;
}

Vec3 Curve::vectorAt(float, int32_t& state, int32_t, int32_t) const {
    state = Value_None;
    return Origin3;
}

// Compares exactly, without a tolerance, so end points that differ only by rounding count as open.
bool CurveSegment::isClosed() const {
    const Vec3 a = startPoint(), b = endPoint();
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

float CurveSegment::length() const { return lengthBetween(startParam(), endParam()); }
Vec3 CurveSegment::startPoint() const { return pointAt(startParam()); }
Vec3 CurveSegment::endPoint() const { return pointAt(endParam()); }

Vec3 Area::normalAt(float u, float v) const {
    return Unit_Of(Vec3_Cross(derivU(u, v), derivV(u, v)));
}

// Only the third vector is brought to unit length; the first two are the raw derivatives and keep
// their magnitude.
void Area::frameAt(float u, float v, Vec3 frame[3]) const {
    frame[0] = derivU(u, v);
    frame[1] = derivV(u, v);
    frame[2] = Unit_Of(Vec3_Cross(frame[0], frame[1]));
}

// Straight-line distance in space between the two points, not the length of a path on the area.
float Area::distanceBetween(const Vec2& a, const Vec2& b) const {
    return Distance(pointAt(b.x, b.y), pointAt(a.x, a.y));
}

float Area::scalarAt(const Vec2&, int32_t& state, int32_t, int32_t) const {
    state = Value_None;
    return 0;
}

Vec3 Area::vectorAt(const Vec2&, int32_t& state, int32_t, int32_t) const {
    state = Value_None;
    return Origin3;
}

// TrimmedCurve

TrimmedCurve::TrimmedCurve() : curve(&Default_Curve) {}
// Keeps the signed difference instead of the end. From 2 to 5 gives span 3, so u = 0.5 is t = 3.5;
// from 5 to 2 gives span -3, and the curve runs backwards from 5 to 2.
TrimmedCurve::TrimmedCurve(const Curve* base, float t0, float t1)
    : curve(base ? base : &Default_Curve), start(t0), span(t1 - t0) {}

TrimmedCurve::TrimmedCurve(std::istream& in) {
    in >> start >> span;
    curve = Read_Ref_Field_Text<Curve>(in, &Default_Curve);
}

TrimmedCurve::TrimmedCurve(std::streambuf& channel) {
    Read_Binary_Float(channel, &start);
    Read_Binary_Float(channel, &span);
    curve = Read_Ref_Field_Binary<Curve>(channel, &Default_Curve);
}

void TrimmedCurve::writeText(std::ostream& out) const {
    out << start << '\n' << span << '\n';
    Store_Ref_Text(out, curve);
}

void TrimmedCurve::writeBinary(std::streambuf& channel) const {
    Write_Binary_Float(channel, &start);
    Write_Binary_Float(channel, &span);
    Store_Ref_Binary(channel, curve);
}

int32_t TrimmedCurve::spaceDimension() const { return curve->spaceDimension(); }
Box3 TrimmedCurve::bounds() const { return curve->boundsBetween(start, start + span); }
Vec3 TrimmedCurve::pointAt(float u) const { return curve->pointAt(baseParam(u)); }

Vec3 TrimmedCurve::tangentAt(float u) const {
    Vec3 d = curve->tangentAt(baseParam(u));
    // A negative span runs against the base curve, so the direction flips. The magnitude stays the
    // base's and is not multiplied by span.
    if (span < 0) d = {-d.x, -d.y, -d.z};
    return d;
}

void TrimmedCurve::frameAt(float u, Vec3 frame[3]) const {
    curve->frameAt(baseParam(u), frame);
    if (span < 0) frame[0] = {-frame[0].x, -frame[0].y, -frame[0].z};
}

Box3 TrimmedCurve::boundsBetween(float u1, float u2) const {
    return curve->boundsBetween(baseParam(u1), baseParam(u2));
}

float TrimmedCurve::lengthBetween(float u1, float u2) const {
    return curve->lengthBetween(baseParam(u1), baseParam(u2));
}

float TrimmedCurve::project(const Vec3& point, float& u) const {
    float t = 0;
    const float d = curve->projectWithin(start, start + span, point, t);
    // Inverts t = start + span × u: with start 2 and span 3, t = 3.5 gives u = 0.5. A zero span
    // cannot be divided by, so u takes t itself; pointAt then yields the start point for any
    // finite u.
    u = span != 0 ? (t - start) / span : t;
    return d;
}

// With a negative span the base receives its limits in falling order.
float TrimmedCurve::length() const { return curve->lengthBetween(start, start + span); }
Vec3 TrimmedCurve::startPoint() const { return curve->pointAt(start); }
Vec3 TrimmedCurve::endPoint() const { return curve->pointAt(start + span); }

// CurveSegmentLink

CurveSegmentLink::CurveSegmentLink() : segment(&Default_Segment) {}
// The forwarding methods use segment without a check, so Default_Segment is handed over as the
// fallback for the read.
CurveSegmentLink::CurveSegmentLink(std::istream& in)
    : segment(Read_Ref_Field_Text<CurveSegment>(in, &Default_Segment)) {}
CurveSegmentLink::CurveSegmentLink(std::streambuf& channel)
    : segment(Read_Ref_Field_Binary<CurveSegment>(channel, &Default_Segment)) {}
void CurveSegmentLink::writeText(std::ostream& out) const { Store_Ref_Text(out, segment); }
void CurveSegmentLink::writeBinary(std::streambuf& channel) const {
    Store_Ref_Binary(channel, segment);
}

// CurveSegmentInstance

CurveSegmentInstance::CurveSegmentInstance()
    : placement(Placement3D_Identity), segment(&Default_Segment) {}

CurveSegmentInstance::CurveSegmentInstance(std::istream& in) : placement(Placement3D_Identity) {
    Placement3D_Read_Text(in, placement);
    segment = Read_Ref_Field_Text<CurveSegment>(in, &Default_Segment);
}

CurveSegmentInstance::CurveSegmentInstance(std::streambuf& channel)
    : placement(Placement3D_Identity) {
    Placement3D_Read_Binary(channel, placement);
    segment = Read_Ref_Field_Binary<CurveSegment>(channel, &Default_Segment);
}

void CurveSegmentInstance::writeText(std::ostream& out) const {
    Placement3D_Write_Text(out, placement);
    Store_Ref_Text(out, segment);
}

void CurveSegmentInstance::writeBinary(std::streambuf& channel) const {
    Placement3D_Write_Binary(channel, placement);
    Store_Ref_Binary(channel, segment);
}

Box3 CurveSegmentInstance::bounds() const {
    Box3 b = segment->bounds();
    // An empty box is returned as it is, without being mapped.
    if (!b.empty) Box_Map_Placement(b, placement);
    return b;
}

Vec3 CurveSegmentInstance::pointAt(float t) const {
    Vec3 p;
    Placement3D_Apply(p, segment->pointAt(t), placement);
    return p;
}

// Asks the base for its start point instead of evaluating a parameter, so a base's own override is
// respected.
Vec3 CurveSegmentInstance::startPoint() const {
    Vec3 p;
    Placement3D_Apply(p, segment->startPoint(), placement);
    return p;
}

Vec3 CurveSegmentInstance::endPoint() const {
    Vec3 p;
    Placement3D_Apply(p, segment->endPoint(), placement);
    return p;
}

// Moves the point into the base segment's coordinates with the inverse placement and projects
// there. The parameter t needs no conversion, as pointAt passes it on unchanged, but the distance
// is not scaled back: at scale 2, a point 6 away from the placed segment yields 3.
float CurveSegmentInstance::project(const Vec3& point, float& t) const {
    Placement3D back;
    Placement3D_Inverse(back, placement);
    Vec3 local;
    Placement3D_Apply(local, point, back);
    return segment->project(local, t);
}

// The four abstract classes cannot be instantiated and register with no object; the other three
// hand over a default-constructed one, which refers to Default_Curve or Default_Segment.
void Init_Curve_Unit() {
    Register_Class(&Curve::descriptor, nullptr);
    Register_Class(&CurveSegment::descriptor, nullptr);
    Register_Class(&Area::descriptor, nullptr);
    Register_Class(&AreaSection::descriptor, nullptr);
    Register_Class(&TrimmedCurve::descriptor, new TrimmedCurve());
    Register_Class(&CurveSegmentLink::descriptor, new CurveSegmentLink());
    Register_Class(&CurveSegmentInstance::descriptor, new CurveSegmentInstance());
}
