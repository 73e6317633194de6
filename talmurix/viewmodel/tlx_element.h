// Elements of the FE view model: triangles and quadrilaterals in 2D and 3D whose corners are
// vertices, with the word of edge flags that marks their outline edges, and the 3D area
// variants that know their corners' coordinates in the plane of their area. A quadrilateral
// owns a point at its parametric centre. State: none. Called by the shell model's elements,
// the element sampling of grids and contours, the outline drawing.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_geoclass.h"
#include "talmurix/objects/tlx_quad.h"
#include "talmurix/objects/tlx_triangle.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

// Whether edge i (from corner i to the next one) belongs to the outline: bit 4 + i or 8 + i.
inline bool Edge_On_Outline(uint32_t edgeFlags, int i) {
    return i >= 0 && i < 4 && (edgeFlags & ((0x10u | 0x100u) << i)) != 0;
}

// The object descriptor that opens an element's stream forms (the owner none).
FEViewObjectDesc Object_Desc_From_Text(std::istream& in);
FEViewObjectDesc Object_Desc_From_Binary(std::streambuf& channel);

// The number, the corners, the edge flags.
#define TLX_VIEW_ELEMENT_FIELDS(Class, Base)                                                  \
    TLX_GEO_PROTOCOL(Class, Base)                                                            \
    TLX_VIEW_DESC_ANSWERS(FEViewObjectDesc)                                                  \
                                                                                             \
public:                                                                                      \
    uint32_t edgeFlags = 0;                                                                  \
    void writeText(std::ostream& out) const;                                                 \
    void writeBinary(std::streambuf& channel) const;

#define TLX_VIEW_TRIANGLE(Class, Base)                                                        \
    class Class : public FEViewObjectDesc, public Base {                                      \
        TLX_VIEW_ELEMENT_FIELDS(Class, Base)                                                  \
        Class() = default;                                                                    \
        explicit Class(std::istream& in)                                                      \
            : FEViewObjectDesc(Object_Desc_From_Text(in)), Base(in) {                         \
            in >> edgeFlags;                                                                  \
        }                                                                                     \
        explicit Class(std::streambuf& channel);                                              \
    };
TLX_VIEW_TRIANGLE(FEViewTri2D, Triangle2D)
TLX_VIEW_TRIANGLE(FEViewTri3D, Triangle3D)

// A quadrilateral owns its centre point, a point on itself at (0.5, 0.5), made anew by every
// constructor and not streamed.
#define TLX_VIEW_QUAD(Class, Base)                                                            \
    class Class : public FEViewObjectDesc, public Base {                                      \
        TLX_VIEW_ELEMENT_FIELDS(Class, Base)                                                  \
        PointOnArea* centrePoint;                                                             \
        Class() : centrePoint(New_Centre_Point(this)) {}                                      \
        Class(int32_t n, const Point* p1, const Point* p2, const Point* p3, const Point* p4, \
              uint32_t flags)                                                                 \
            : Base(p1, p2, p3, p4), edgeFlags(flags), centrePoint(New_Centre_Point(this)) {   \
            FEViewObjectDesc::number = n;                                                     \
        }                                                                                     \
        Class(const Class& other)                                                             \
            : FEViewObjectDesc(other), Base(other), edgeFlags(other.edgeFlags),               \
              centrePoint(New_Centre_Point(this)) {}                                          \
        Class& operator=(const Class&) = delete;                                              \
        explicit Class(std::istream& in)                                                      \
            : FEViewObjectDesc(Object_Desc_From_Text(in)), Base(in),                          \
              centrePoint(New_Centre_Point(this)) {                                           \
            in >> edgeFlags;                                                                  \
        }                                                                                     \
        explicit Class(std::streambuf& channel);                                              \
        ~Class() override { Delete_Centre_Point(centrePoint); }                               \
    };

// A quadrilateral's own centre point; the shared default point on an area is never deleted.
PointOnArea* New_Centre_Point(const Area* quad);
void Delete_Centre_Point(PointOnArea*& point);

TLX_VIEW_QUAD(FEViewQuad2D, Quadrilateral2D)
TLX_VIEW_QUAD(FEViewQuad3D, Quadrilateral3D)

// The 3D area elements: each corner's (u, v) in the plane of the element's area, one line
// per corner in the text form.
class FEViewAreaTri3D : public FEViewTri3D {
    TLX_GEO_PROTOCOL(FEViewAreaTri3D, FEViewTri3D)

public:
    Vec2 cornerPlanePoints[3] = {};

    FEViewAreaTri3D() = default;
    explicit FEViewAreaTri3D(std::istream& in);
    explicit FEViewAreaTri3D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;
    // Corner 0, 1 or 2 in the plane; (0, 0) for any other.
    Vec2 planeCorner(int i) const { return i >= 0 && i < 3 ? cornerPlanePoints[i] : Vec2{}; }
};

class FEViewAreaQuad3D : public FEViewQuad3D {
    TLX_GEO_PROTOCOL(FEViewAreaQuad3D, FEViewQuad3D)

public:
    Vec2 cornerPlanePoints[4] = {};

    FEViewAreaQuad3D() = default;
    FEViewAreaQuad3D(const FEViewAreaQuad3D& other) = default;
    explicit FEViewAreaQuad3D(std::istream& in);
    explicit FEViewAreaQuad3D(std::streambuf& channel);
    void writeText(std::ostream& out) const;
    void writeBinary(std::streambuf& channel) const;
    Vec2 planeCorner(int i) const { return i >= 0 && i < 4 ? cornerPlanePoints[i] : Vec2{}; }
};

// Registers the element classes.
void Init_Element_Unit();
