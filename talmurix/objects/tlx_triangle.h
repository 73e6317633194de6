// Triangles of the viewer geometry: Triangle3D (three shared corner points, the area interface
// in local coordinates ξ, η: P1 + ξ·(P2 − P1) + η·(P3 − P1)) and Triangle2D for plane models,
// and the plane functions on the corners' x and y: containment with local coordinates, the
// affine local map, the horizontal scan-line cut, the cut with a line segment, interpolation of
// values and angles. State: none. Called by the quadrilaterals, the grids' sampling, the
// picture layers' picking and the FE view's elements.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_line.h"

// Entry and exit of a cut: t0, ξ0, η0, t1, ξ1, η1.
struct CutRecord {
    float t0;
    Vec2 local0;
    float t1;
    Vec2 local1;
};

// ξ = a0·x + a1·y + a2, η = b0·x + b1·y + b2.
struct LocalMap {
    float a0, a1, a2, b0, b1, b2;
};

class Triangle3D : public AreaSection {
    TLX_GEO_PROTOCOL(Triangle3D, AreaSection)

public:
    const Point* corners[3];

    Triangle3D();
    Triangle3D(const Point* p1, const Point* p2, const Point* p3) : corners{p1, p2, p3} {}
    explicit Triangle3D(std::istream& in);
    explicit Triangle3D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;

    // Corner 1, 2 or 3; Default_Point for any other number.
    const Point* corner(int i) const;

    Box3 bounds() const override;
    IntegralValue integralValue(int32_t quantity, int32_t options) const override;
    Vec3 derivU(float u, float v) const override;
    Vec3 derivV(float u, float v) const override;
    Vec3 normalAt(float u, float v) const override;
    void frameAt(float u, float v, Vec3 frame[3]) const override;
    Vec3 pointAt(float u, float v) const override;
    float distanceBetween(const Vec2& a, const Vec2& b) const override;
    float project(const Vec3& point, Vec2& uv) const override;  // no projection: 0
    float scalarAt(const Vec2& uv, int32_t& state, int32_t quantity,
                   int32_t options) const override;
    Vec3 vectorAt(const Vec2& uv, int32_t& state, int32_t quantity,
                  int32_t options) const override;
    float area() const override;
    int32_t cornerCount() const override { return 3; }
    const LineSegment* edgeTemplate() const override { return &Default_Segment; }
    Vec2 edgeToLocal(int32_t side, float t) const override;
};

class Triangle2D : public Triangle3D {
    TLX_GEO_PROTOCOL(Triangle2D, Triangle3D)

public:
    Triangle2D() = default;
    Triangle2D(const Point* p1, const Point* p2, const Point* p3) : Triangle3D(p1, p2, p3) {}
    explicit Triangle2D(std::istream& in) : Triangle3D(in) {}
    explicit Triangle2D(std::streambuf& channel) : Triangle3D(channel) {}
};

// Local coordinates of the query point, the corners given relative to it.
void Tri_Local_Coords_Origin(Vec2& out, const Vec2& c1, const Vec2& c2, const Vec2& c3);
// c1, c2, c3 relative to the query point; out (when given) gets the local coordinates (xi, eta)
// of the point when it is inside. A point on an edge of a counter-clockwise triangle is inside.
bool Tri_Contains_Origin(const Vec2& c1, const Vec2& c2, const Vec2& c3, Vec2* out);
bool Tri_Local_Coords(const Triangle3D& triangle, const Vec2& q, Vec2* out);
LocalMap Tri_Local_Map(const Triangle3D& triangle);
LocalMap Tri_Local_Map_Points(const Vec2& p1, const Vec2& p2, const Vec2& p3);
void Tri_Map_Apply(Vec2& out, const LocalMap& map, const Vec2& p);
float Tri_Interpolate_Map(const LocalMap& map, const Vec2& p, float a, float b, float c);
void Tri_Point_At(Vec2& out, const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& local);
// Angles in degrees, the second and third brought within 180° of the first.
float Tri_Interpolate_Angle(float a1, float a2, float a3, const Vec2& local);
// The x range at height y and the local coordinates of its left and right ends (each output
// optional); false when the line misses the triangle. Corner i has local (0,0), (1,0), (0,1).
bool Tri_Cut_Horizontal(const Vec2& p1, const Vec2& p2, const Vec2& p3, float y,
                        ValueRange* range, Vec2* left, Vec2* right);
// The cut of the line through p and q: 1 with the record (distances from p along the segment,
// clipped to it) or 0 when the line misses the triangle or meets it outside the segment.
// Mode ≤ 0 or no record: only whether the line cuts.
int Tri_Intersect(const Vec2& p, const Vec2& q, const Vec2& c1, const Vec2& c2, const Vec2& c3,
                  CutRecord* record, int mode);
int Tri_Intersect_Parts(const Vec2& p, const Vec2& q, const Vec2& c1, const Vec2& c2,
                        const Vec2& c3, float* t0, Vec2* local0, float* t1, Vec2* local1);
int Triangle_Intersect_Parts(const Triangle3D& triangle, const Vec2& p, const Vec2& q,
                             float* t0, Vec2* local0, float* t1, Vec2* local1);
int Triangle_Intersect(const Triangle3D& triangle, const Vec2& p, const Vec2& q,
                       CutRecord* record, int mode);

// The corner references of a triangle or quadrilateral: stream forms (a missing or wrong
// corner is Default_Point), their box and the integral of a quantity with the corners' values
// (each needing state 1) times the area and the weight per corner.
void Corners_Read_Text(std::istream& in, const Point** corners, int n);
void Corners_Read_Binary(std::streambuf& channel, const Point** corners, int n);
void Corners_Write_Text(std::ostream& out, const Point* const* corners, int n);
void Corners_Write_Binary(std::streambuf& channel, const Point* const* corners, int n);
Box3 Corners_Bounds(const Point* const* corners, int n);
IntegralValue Corners_Integral(const Point* const* corners, int n, int32_t quantity,
                               int32_t options, float area, float weight);
// x and y of a point's position.
Vec2 Plane_Position(const Point* point);

// Registers the triangle classes.
void Init_Triangle_Unit();
