// Points of the viewer geometry: the interface Point (position, local frame, 2D projections,
// distance, result values per quantity) and its classes Point2D and Point3D (coordinates, seen
// through the current model transform) and PointOnArea and PointOnCurve (parameters on another
// object, which they ask). State: Default_Point, the shared (0, 0, 0) that stands in for every
// missing point reference. Called by segments, triangles, quadrilaterals, grids, the FE view.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_curve.h"

class Point : public Geometric {
    THING_CLASS_TYPE_TESTS(Point, Geometric)

public:
    int32_t paramDimension() const override { return 0; }
    Box3 bounds() const override;  // both corners at the position
    // The values of the point's own value operations.
    float scalarValue(int32_t& state, int32_t quantity, int32_t options) const override;
    Vec3 vectorValue(int32_t& state, int32_t quantity, int32_t options) const override;
    ValueRange valueRange(int32_t& state, int32_t quantity, int32_t options) const override;
    Box3 vectorRange(int32_t& state, int32_t quantity, int32_t options) const override;

    virtual Vec3 position() const = 0;
    virtual void localFrame(Vec3 frame[3]) const;  // the global axes
    virtual Box2 bounds2D() const;
    virtual Vec2 position2D() const;
    virtual void localFrame2D(Vec2 frame[2]) const;
    virtual float distanceTo(const Vec3& p) const;
    // 0 and (0, 0, 0), the state left as the caller set it.
    virtual float scalarAt(int32_t& state, int32_t quantity, int32_t options) const;
    virtual Vec3 vectorAt(int32_t& state, int32_t quantity, int32_t options) const;
    virtual Vec3 mappedPosition() const;
};

// (x, y, z) through the current model transform (untouched while it is the identity itself).
Vec3 Model_Position(float x, float y, float z);

class Point2D : public Point {
    TLX_GEO_PROTOCOL(Point2D, Point)

public:
    float x = 0, y = 0;

    Point2D() = default;
    Point2D(float px, float py) : x(px), y(py) {}
    explicit Point2D(std::istream& in);
    explicit Point2D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return 2; }
    Vec3 position() const override { return Model_Position(x, y, 0); }
};

class Point3D : public Point {
    TLX_GEO_PROTOCOL(Point3D, Point)

public:
    float x = 0, y = 0, z = 0;

    Point3D() = default;
    Point3D(float px, float py, float pz) : x(px), y(py), z(pz) {}
    explicit Point3D(const Vec3& p) : x(p.x), y(p.y), z(p.z) {}
    explicit Point3D(std::istream& in);
    explicit Point3D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return 3; }
    Vec3 position() const override { return Model_Position(x, y, z); }
};

class PointOnArea : public Point {
    TLX_GEO_PROTOCOL(PointOnArea, Point)

public:
    float u = 0, v = 0;
    const Area* area;

    PointOnArea();
    PointOnArea(const Area* on, const Vec2& uv) : u(uv.x), v(uv.y), area(on) {}
    explicit PointOnArea(std::istream& in);
    explicit PointOnArea(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return area->spaceDimension(); }
    Vec3 position() const override { return area->pointAt(u, v); }
    float scalarAt(int32_t& s, int32_t q, int32_t o) const override {
        return area->scalarAt({u, v}, s, q, o);
    }
    Vec3 vectorAt(int32_t& s, int32_t q, int32_t o) const override {
        return area->vectorAt({u, v}, s, q, o);
    }
    // The value of the area as a whole.
    float scalarValue(int32_t& s, int32_t q, int32_t o) const override {
        return area->scalarValue(s, q, o);
    }
};

class PointOnCurve : public Point {
    TLX_GEO_PROTOCOL(PointOnCurve, Point)

public:
    float t = 0;
    const Curve* curve;

    PointOnCurve();
    PointOnCurve(const Curve* on, float pt) : t(pt), curve(on) {}
    explicit PointOnCurve(std::istream& in);
    explicit PointOnCurve(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return curve->spaceDimension(); }
    Vec3 position() const override { return curve->pointAt(t); }
    float scalarAt(int32_t& s, int32_t q, int32_t o) const override {
        return curve->scalarAt(t, s, q, o);
    }
    Vec3 vectorAt(int32_t& s, int32_t q, int32_t o) const override {
        return curve->vectorAt(t, s, q, o);
    }
    float scalarValue(int32_t& s, int32_t q, int32_t o) const override {
        return curve->scalarValue(s, q, o);
    }
};

// A point's value as the interpolating objects take it: the state is Value_None unless the
// point delivers a value itself.
inline float Point_Value(const Point* p, int32_t& state, int32_t quantity, int32_t options) {
    state = Value_None;
    return p->scalarAt(state, quantity, options);
}
inline Vec3 Point_Vector(const Point* p, int32_t& state, int32_t quantity, int32_t options) {
    state = Value_None;
    return p->vectorAt(state, quantity, options);
}

// The shared stand-ins of missing references (created before main, never freed): the point
// (0, 0, 0) and the point at (0, 0) on the default area.
extern Point3D Default_Point;
extern PointOnArea Default_Point_On_Area;

// Registers the point classes.
void Init_Point_Unit();
