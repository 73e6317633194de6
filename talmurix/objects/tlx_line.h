// Straight lines p(t) = origin + t·direction in one, two and three dimensions, and the line
// segment between two shared points, whose values are interpolated between its end points'.
// State: Default_Curve (the line through 0 with direction 1) and Default_Segment (both ends
// Default_Point), shared stand-ins created before main. Called by the points on curves, the
// triangles' and quadrilaterals' edges, the curve links and instances, the FE view's edges.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_point.h"

class Line1D : public Curve {
    TLX_GEO_PROTOCOL(Line1D, Curve)

public:
    float origin = 0, direction = 0;

    Line1D() = default;
    Line1D(float o, float d) : origin(o), direction(d) {}
    explicit Line1D(std::istream& in);
    explicit Line1D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return 1; }
    Box3 bounds() const override;
    Vec3 pointAt(float t) const override;
    Vec3 tangentAt(float t) const override;
    Box3 boundsBetween(float t1, float t2) const override;
    float lengthBetween(float t1, float t2) const override;
    float project(const Vec3& point, float& t) const override;
};

class Line2D : public Curve {
    TLX_GEO_PROTOCOL(Line2D, Curve)

public:
    Vec2 origin = {0, 0}, direction = {0, 0};

    Line2D() = default;
    Line2D(const Vec2& o, const Vec2& d) : origin(o), direction(d) {}
    explicit Line2D(std::istream& in);
    explicit Line2D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return 2; }
    Box3 bounds() const override;
    Vec3 pointAt(float t) const override;
    Vec3 tangentAt(float t) const override;
    // (d, 0), its left normal (−d.y, d.x, 0) and Z, not normalised.
    void frameAt(float t, Vec3 frame[3]) const override;
    Box3 boundsBetween(float t1, float t2) const override;
    float lengthBetween(float t1, float t2) const override;
    float project(const Vec3& point, float& t) const override;
};

class Line3D : public Curve {
    TLX_GEO_PROTOCOL(Line3D, Curve)

public:
    Vec3 origin = {0, 0, 0}, direction = {0, 0, 0};

    Line3D() = default;
    Line3D(const Vec3& o, const Vec3& d) : origin(o), direction(d) {}
    explicit Line3D(std::istream& in);
    explicit Line3D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return 3; }
    Box3 bounds() const override;
    Vec3 pointAt(float t) const override;
    Vec3 tangentAt(float t) const override;
    Box3 boundsBetween(float t1, float t2) const override;
    float lengthBetween(float t1, float t2) const override;
    float project(const Vec3& point, float& t) const override;
};

// t runs from 0 at the start point to 1 at the end point; positions are the points' at the
// time of the call.
class LineSegment : public CurveSegment {
    TLX_GEO_PROTOCOL(LineSegment, CurveSegment)

public:
    const Point* start;
    const Point* end;

    LineSegment();
    LineSegment(const Point* s, const Point* e) : start(s), end(e) {}
    explicit LineSegment(std::istream& in);
    explicit LineSegment(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override;
    Box3 bounds() const override;
    ValueRange valueRange(int32_t& state, int32_t quantity, int32_t options) const override;
    Range_List valueRanges(int32_t& state, const int32_t* quantities, int32_t n,
                           int32_t options) const override;
    Box3 vectorRange(int32_t& state, int32_t quantity, int32_t options) const override;
    IntegralValue integralValue(int32_t quantity, int32_t options) const override;
    Vec3 pointAt(float t) const override;
    Vec3 tangentAt(float t) const override;
    Box3 boundsBetween(float t1, float t2) const override;
    float lengthBetween(float t1, float t2) const override;
    float project(const Vec3& point, float& t) const override;
    bool isClosed() const override { return start == end; }
    float scalarAt(float t, int32_t& state, int32_t quantity, int32_t options) const override;
    Vec3 vectorAt(float t, int32_t& state, int32_t quantity, int32_t options) const override;
    float length() const override;
};

extern Line1D Default_Curve;
extern LineSegment Default_Segment;

// The ordered box of two points, not empty.
Box3 Box_Of_Points(const Vec3& a, const Vec3& b);

// Registers the line classes.
void Init_Line_Unit();
