// Curves by a parameter t and areas by a parameter pair (u, v): the abstract interfaces Curve,
// CurveSegment, Area and AreaSection with their default operations, and the three curves built
// from other curves: TrimmedCurve (a parameter interval of a curve), CurveSegmentLink (forwards
// to another segment) and CurveSegmentInstance (a segment placed by rotation, translation and
// uniform scale). State: none; the curves share their base curves, never own them.
// Called by the lines, planes, triangles, quadrilaterals, points on curves and areas, grids.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_geoclass.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_transform.h"

class LineSegment;

class Curve : public Geometric {
    THING_CLASS_TYPE_TESTS(Curve, Geometric)

public:
    int32_t paramDimension() const override { return 1; }

    virtual Vec3 pointAt(float t) const = 0;
    virtual Vec3 tangentAt(float t) const = 0;
    // (T, N, B): the tangent as returned, unit(T × Z), unit(T × N).
    virtual void frameAt(float t, Vec3 frame[3]) const;
    virtual Box3 boundsBetween(float t1, float t2) const;  // the curve's own bounds
    virtual Vec2 pointAt2D(float t) const;
    virtual Vec2 tangentAt2D(float t) const;
    virtual void frameAt2D(float t, Vec2 frame[2]) const;
    virtual Box2 boundsBetween2D(float t1, float t2) const;
    virtual float lengthBetween(float t1, float t2) const = 0;
    // The distance of the point from the curve; t gets the parameter of the nearest point.
    virtual float project(const Vec3& point, float& t) const = 0;
    // project, with t clamped to the interval of t1 and t2 (either order).
    virtual float projectWithin(float t1, float t2, const Vec3& point, float& t) const;
    virtual bool isClosed() const { return false; }
    virtual float scalarAt(float t, int32_t& state, int32_t quantity, int32_t options) const;
    virtual Vec3 vectorAt(float t, int32_t& state, int32_t quantity, int32_t options) const;
};

class CurveSegment : public Curve {
    THING_CLASS_TYPE_TESTS(CurveSegment, Curve)

public:
    bool isClosed() const override;  // start and end point equal in all three coordinates
    virtual float length() const;    // lengthBetween(startParam, endParam)
    virtual Vec3 startPoint() const;
    virtual Vec3 endPoint() const;
    virtual float startParam() const { return 0; }
    virtual float endParam() const { return 1.0f; }
};

class Area : public Geometric {
    THING_CLASS_TYPE_TESTS(Area, Geometric)

public:
    int32_t paramDimension() const override { return 2; }

    virtual Vec3 derivU(float u, float v) const = 0;
    virtual Vec3 derivV(float u, float v) const = 0;
    virtual Vec3 normalAt(float u, float v) const;  // unit(derivU × derivV)
    virtual void frameAt(float u, float v, Vec3 frame[3]) const;
    virtual Vec3 pointAt(float u, float v) const = 0;
    virtual float distanceBetween(const Vec2& a, const Vec2& b) const;
    // The distance of the point from the area; uv gets the point's parameters.
    virtual float project(const Vec3& point, Vec2& uv) const = 0;
    virtual float auxParam() const { return 0; }
    virtual float scalarAt(const Vec2& uv, int32_t& state, int32_t quantity,
                           int32_t options) const;
    virtual Vec3 vectorAt(const Vec2& uv, int32_t& state, int32_t quantity,
                          int32_t options) const;
};

class AreaSection : public Area {
    THING_CLASS_TYPE_TESTS(AreaSection, Area)

public:
    virtual float area() const = 0;
    virtual int32_t cornerCount() const = 0;
    virtual const LineSegment* edgeTemplate() const = 0;
    // The local coordinates of the point at t along the side.
    virtual Vec2 edgeToLocal(int32_t side, float t) const = 0;
};

// Parameter u in [0, 1] of the trimmed curve is t = start + span × u on the base curve.
class TrimmedCurve : public CurveSegment {
    TLX_GEO_PROTOCOL(TrimmedCurve, CurveSegment)

public:
    const Curve* curve;
    float start = 0, span = 1;

    TrimmedCurve();
    TrimmedCurve(const Curve* base, float t0, float t1);
    explicit TrimmedCurve(std::istream& in);
    explicit TrimmedCurve(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override;
    Box3 bounds() const override;
    Vec3 pointAt(float u) const override;
    Vec3 tangentAt(float u) const override;
    void frameAt(float u, Vec3 frame[3]) const override;
    Box3 boundsBetween(float u1, float u2) const override;
    float lengthBetween(float u1, float u2) const override;
    float project(const Vec3& point, float& u) const override;
    float length() const override;
    Vec3 startPoint() const override;
    Vec3 endPoint() const override;

private:
    float baseParam(float u) const { return start + span * u; }
};

class CurveSegmentLink : public CurveSegment {
    TLX_GEO_PROTOCOL(CurveSegmentLink, CurveSegment)

public:
    const CurveSegment* segment;

    CurveSegmentLink();
    explicit CurveSegmentLink(const CurveSegment* linked) : segment(linked) {}
    explicit CurveSegmentLink(std::istream& in);
    explicit CurveSegmentLink(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return segment->spaceDimension(); }
    const char* typeName() const override { return segment->typeName(); }
    const char* name() const override { return segment->name(); }
    char* typeNameInto(char* buffer, int size) const override {
        return segment->typeNameInto(buffer, size);
    }
    char* nameInto(char* buffer, int size) const override {
        return segment->nameInto(buffer, size);
    }
    int32_t getNumber() const override { return segment->getNumber(); }
    Vec3 pointAt(float t) const override { return segment->pointAt(t); }
    Vec3 tangentAt(float t) const override { return segment->tangentAt(t); }
    void frameAt(float t, Vec3 frame[3]) const override { segment->frameAt(t, frame); }
    Box3 boundsBetween(float t1, float t2) const override {
        return segment->boundsBetween(t1, t2);
    }
    Vec2 pointAt2D(float t) const override { return segment->pointAt2D(t); }
    Vec2 tangentAt2D(float t) const override { return segment->tangentAt2D(t); }
    void frameAt2D(float t, Vec2 frame[2]) const override { segment->frameAt2D(t, frame); }
    Box2 boundsBetween2D(float t1, float t2) const override {
        return segment->boundsBetween2D(t1, t2);
    }
    float lengthBetween(float t1, float t2) const override {
        return segment->lengthBetween(t1, t2);
    }
    float project(const Vec3& p, float& t) const override { return segment->project(p, t); }
    float projectWithin(float t1, float t2, const Vec3& p, float& t) const override {
        return segment->projectWithin(t1, t2, p, t);
    }
    bool isClosed() const override { return segment->isClosed(); }
    float scalarAt(float t, int32_t& s, int32_t q, int32_t o) const override {
        return segment->scalarAt(t, s, q, o);
    }
    Vec3 vectorAt(float t, int32_t& s, int32_t q, int32_t o) const override {
        return segment->vectorAt(t, s, q, o);
    }
    float length() const override { return segment->length(); }
    Vec3 startPoint() const override { return segment->startPoint(); }
    Vec3 endPoint() const override { return segment->endPoint(); }
    float startParam() const override { return segment->startParam(); }
    float endParam() const override { return segment->endParam(); }
};

// A point p of the base segment lies at rotation(p) × scale + translation. Tangents, frames
// and projection distances are the base segment's, in its own coordinates.
class CurveSegmentInstance : public CurveSegment {
    TLX_GEO_PROTOCOL(CurveSegmentInstance, CurveSegment)

public:
    Placement3D placement;
    const CurveSegment* segment;

    CurveSegmentInstance();
    CurveSegmentInstance(const Placement3D& p, const CurveSegment* base)
        : placement(p), segment(base) {}
    explicit CurveSegmentInstance(std::istream& in);
    explicit CurveSegmentInstance(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return segment->spaceDimension(); }
    int32_t paramDimension() const override { return segment->paramDimension(); }
    Box3 bounds() const override;
    ValueRange valueRange(int32_t& s, int32_t q, int32_t o) const override {
        return segment->valueRange(s, q, o);
    }
    Box3 vectorRange(int32_t& s, int32_t q, int32_t o) const override {
        return segment->vectorRange(s, q, o);
    }
    int32_t scalarStatus(int32_t q, int32_t o) const override {
        return segment->scalarStatus(q, o);
    }
    int32_t vectorStatus(int32_t q, int32_t o) const override {
        return segment->vectorStatus(q, o);
    }
    Vec3 pointAt(float t) const override;
    Vec3 tangentAt(float t) const override { return segment->tangentAt(t); }
    void frameAt(float t, Vec3 frame[3]) const override { segment->frameAt(t, frame); }
    float lengthBetween(float t1, float t2) const override {
        return segment->lengthBetween(t1, t2) * placement.scale;
    }
    float project(const Vec3& point, float& t) const override;
    bool isClosed() const override { return segment->isClosed(); }
    float scalarAt(float t, int32_t& s, int32_t q, int32_t o) const override {
        return segment->scalarAt(t, s, q, o);
    }
    Vec3 vectorAt(float t, int32_t& s, int32_t q, int32_t o) const override {
        return segment->vectorAt(t, s, q, o);
    }
    float length() const override { return segment->length() * placement.scale; }
    Vec3 startPoint() const override;
    Vec3 endPoint() const override;
    float startParam() const override { return segment->startParam(); }
    float endParam() const override { return segment->endParam(); }
};

// Registers the curve and area classes.
void Init_Curve_Unit();
