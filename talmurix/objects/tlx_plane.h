// Planes p(u, v) = origin + u·U + v·V, in the plane z = 0 (Plane2D) and in space (Plane3D):
// the viewer's cut planes and the default area of points given by area parameters.
// State: Default_Area, the Plane2D through (0, 0), (1, 0), (0, 1), created before main.
// Called by the points on areas and the cut commands.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_curve.h"

class Plane2D : public Area {
    TLX_GEO_PROTOCOL(Plane2D, Area)

public:
    Vec2 origin = {0, 0}, uAxis = {1, 0}, vAxis = {0, 1};

    Plane2D() = default;
    // V made perpendicular to U; U keeps its length.
    Plane2D(const Vec2& o, const Vec2& p1, const Vec2& p2);
    explicit Plane2D(std::istream& in);
    explicit Plane2D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return 2; }
    Box3 bounds() const override;  // the parameter square 0 ≤ u, v ≤ 1
    Vec3 derivU(float u, float v) const override;
    Vec3 derivV(float u, float v) const override;
    Vec3 normalAt(float u, float v) const override;
    void frameAt(float u, float v, Vec3 frame[3]) const override;
    Vec3 pointAt(float u, float v) const override;
    float distanceBetween(const Vec2& a, const Vec2& b) const override;
    float project(const Vec3& point, Vec2& uv) const override;
};

class Plane3D : public Area {
    TLX_GEO_PROTOCOL(Plane3D, Area)

public:
    Vec3 origin = {0, 0, 0}, uAxis = {1, 0, 0}, vAxis = {0, 1, 0};

    Plane3D() = default;
    Plane3D(const Vec3& o, const Vec3& p1, const Vec3& p2);
    explicit Plane3D(std::istream& in);
    explicit Plane3D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    int32_t spaceDimension() const override { return 3; }
    Box3 bounds() const override;
    Vec3 derivU(float u, float v) const override;
    Vec3 derivV(float u, float v) const override;
    Vec3 normalAt(float u, float v) const override;
    void frameAt(float u, float v, Vec3 frame[3]) const override;
    Vec3 pointAt(float u, float v) const override;
    float distanceBetween(const Vec2& a, const Vec2& b) const override;
    float project(const Vec3& point, Vec2& uv) const override;
};

extern Plane2D Default_Area;

// Registers the plane classes.
void Init_Plane_Unit();
