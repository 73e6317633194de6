// Quadrilaterals of the viewer geometry, mapped bilinearly from the unit square: corner i at
// the local corners (0, 0), (1, 0), (1, 1), (0, 1). Quadrilateral3D implements the area
// interface on that map, Quadrilateral2D is the same for plane models; the plane functions
// invert the map and cut the quadrilateral with a line segment through its two triangles.
// State: none. Called by the grids' sampling and the FE view's elements.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_triangle.h"

class Quadrilateral3D : public AreaSection {
    TLX_GEO_PROTOCOL(Quadrilateral3D, AreaSection)

public:
    const Point* corners[4];

    Quadrilateral3D();
    Quadrilateral3D(const Point* p1, const Point* p2, const Point* p3, const Point* p4)
        : corners{p1, p2, p3, p4} {}
    explicit Quadrilateral3D(std::istream& in);
    explicit Quadrilateral3D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    // Corner 1 to 4; Default_Point for any other number.
    const Point* corner(int i) const;

    Box3 bounds() const override;
    IntegralValue integralValue(int32_t quantity, int32_t options) const override;
    Vec3 derivU(float u, float v) const override;
    Vec3 derivV(float u, float v) const override;
    Vec3 pointAt(float u, float v) const override;
    float project(const Vec3& point, Vec2& uv) const override;  // no projection: 0
    float scalarAt(const Vec2& uv, int32_t& state, int32_t quantity,
                   int32_t options) const override;
    Vec3 vectorAt(const Vec2& uv, int32_t& state, int32_t quantity,
                  int32_t options) const override;
    float area() const override;
    int32_t cornerCount() const override { return 4; }
    const LineSegment* edgeTemplate() const override { return &Default_Segment; }
    Vec2 edgeToLocal(int32_t side, float t) const override;
};

class Quadrilateral2D : public Quadrilateral3D {
    TLX_GEO_PROTOCOL(Quadrilateral2D, Quadrilateral3D)

public:
    Quadrilateral2D() = default;
    Quadrilateral2D(const Point* p1, const Point* p2, const Point* p3, const Point* p4)
        : Quadrilateral3D(p1, p2, p3, p4) {}
    explicit Quadrilateral2D(std::istream& in) : Quadrilateral3D(in) {}
    explicit Quadrilateral2D(std::streambuf& channel) : Quadrilateral3D(channel) {}
};

// (u, v) of the query point, the corners given relative to it; not clamped to the square.
void Quad_Inverse_Bilinear(Vec2& out, const Vec2& c1, const Vec2& c2, const Vec2& c3,
                           const Vec2& c4);
bool Quad_Contains_Origin(const Vec2& c1, const Vec2& c2, const Vec2& c3, const Vec2& c4,
                          Vec2* out);
bool Quad_Local_Coords(const Quadrilateral3D& quad, const Vec2& q, Vec2* out);
void Quad_Point_At(Vec2& out, const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4,
                   const Vec2& uv);
// The pieces of the cut by the segment p–q through the triangles (c1, c2, c3) and (c1, c3, c4):
// 0, 1 or 2. Mode 1 writes one merged piece, mode 2 or more both (out holds two records).
int Quad_Intersect(const Vec2& p, const Vec2& q, const Vec2& c1, const Vec2& c2, const Vec2& c3,
                   const Vec2& c4, CutRecord* out, int mode);
int Quadrilateral_Intersect(const Quadrilateral3D& quad, const Vec2& p, const Vec2& q,
                            CutRecord* out, int mode);

// Registers the quadrilateral classes.
void Init_Quad_Unit();
