// Triangles and quadrilaterals of the FE view model.
#include "talmurix/viewmodel/tlx_element.h"

#include <istream>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"

ClassDesc FEViewTri2D::descriptor = {nullptr, nullptr, "FEViewTri2D", 554};
ClassDesc FEViewTri3D::descriptor = {nullptr, nullptr, "FEViewTri3D", 555};
ClassDesc FEViewQuad2D::descriptor = {nullptr, nullptr, "FEViewQuad2D", 556};
ClassDesc FEViewQuad3D::descriptor = {nullptr, nullptr, "FEViewQuad3D", 557};
ClassDesc FEViewAreaTri3D::descriptor = {nullptr, nullptr, "FEViewAreaTri3D", 583};
ClassDesc FEViewAreaQuad3D::descriptor = {nullptr, nullptr, "FEViewAreaQuad3D", 584};

FEViewObjectDesc Object_Desc_From_Text(std::istream& in) {
    FEViewObjectDesc d;
    Read_Number_Record(in, d);
    return d;
}

FEViewObjectDesc Object_Desc_From_Binary(std::streambuf& channel) {
    FEViewObjectDesc d;
    Read_Binary_Int(channel, &d.number);
    return d;
}

PointOnArea* New_Centre_Point(const Area* quad) { return new PointOnArea(quad, {0.5f, 0.5f}); }

void Delete_Centre_Point(PointOnArea*& point) {
    if (point && point != &Default_Point_On_Area) delete point;
    point = nullptr;
}

#define TLX_VIEW_ELEMENT_STREAMS(Class, Base)                                                 \
    void Class::writeText(std::ostream& out) const {                                         \
        Write_Object_Desc_Text(out, *this);                                                  \
        Base::writeText(out);                                                                \
        out << edgeFlags << '\n';                                                            \
    }                                                                                        \
    void Class::writeBinary(std::streambuf& channel) const {                                 \
        Write_Binary_Int(channel, &this->FEViewObjectDesc::number);                          \
        Base::writeBinary(channel);                                                          \
        Write_Binary_Uint(channel, &edgeFlags);                                              \
    }
TLX_VIEW_ELEMENT_STREAMS(FEViewTri2D, Triangle2D)
TLX_VIEW_ELEMENT_STREAMS(FEViewTri3D, Triangle3D)
TLX_VIEW_ELEMENT_STREAMS(FEViewQuad2D, Quadrilateral2D)
TLX_VIEW_ELEMENT_STREAMS(FEViewQuad3D, Quadrilateral3D)

FEViewTri2D::FEViewTri2D(std::streambuf& channel)
    : FEViewObjectDesc(Object_Desc_From_Binary(channel)), Triangle2D(channel) {
    Read_Binary_Uint(channel, &edgeFlags);
}
FEViewTri3D::FEViewTri3D(std::streambuf& channel)
    : FEViewObjectDesc(Object_Desc_From_Binary(channel)), Triangle3D(channel) {
    Read_Binary_Uint(channel, &edgeFlags);
}
FEViewQuad2D::FEViewQuad2D(std::streambuf& channel)
    : FEViewObjectDesc(Object_Desc_From_Binary(channel)), Quadrilateral2D(channel),
      centrePoint(New_Centre_Point(this)) {
    Read_Binary_Uint(channel, &edgeFlags);
}
FEViewQuad3D::FEViewQuad3D(std::streambuf& channel)
    : FEViewObjectDesc(Object_Desc_From_Binary(channel)), Quadrilateral3D(channel),
      centrePoint(New_Centre_Point(this)) {
    Read_Binary_Uint(channel, &edgeFlags);
}

namespace {

void Plane_Points_Read_Text(std::istream& in, Vec2* points, int n) {
    for (int i = 0; i < n; ++i) in >> points[i].x >> points[i].y;
}
void Plane_Points_Write_Text(std::ostream& out, const Vec2* points, int n) {
    for (int i = 0; i < n; ++i) out << points[i].x << ' ' << points[i].y << '\n';
}
void Plane_Points_Read_Binary(std::streambuf& channel, Vec2* points, int n) {
    for (int i = 0; i < n; ++i) {
        Read_Binary_Float(channel, &points[i].x);
        Read_Binary_Float(channel, &points[i].y);
    }
}
void Plane_Points_Write_Binary(std::streambuf& channel, const Vec2* points, int n) {
    for (int i = 0; i < n; ++i) {
        Write_Binary_Float(channel, &points[i].x);
        Write_Binary_Float(channel, &points[i].y);
    }
}

} // namespace

#define TLX_VIEW_AREA_STREAMS(Class, Base, N)                                                 \
    Class::Class(std::istream& in) : Base(in) { Plane_Points_Read_Text(in, cornerPlanePoints, N); } \
    Class::Class(std::streambuf& channel) : Base(channel) {                                  \
        Plane_Points_Read_Binary(channel, cornerPlanePoints, N);                             \
    }                                                                                        \
    void Class::writeText(std::ostream& out) const {                                         \
        Base::writeText(out);                                                                \
        Plane_Points_Write_Text(out, cornerPlanePoints, N);                                  \
    }                                                                                        \
    void Class::writeBinary(std::streambuf& channel) const {                                 \
        Base::writeBinary(channel);                                                          \
        Plane_Points_Write_Binary(channel, cornerPlanePoints, N);                            \
    }
TLX_VIEW_AREA_STREAMS(FEViewAreaTri3D, FEViewTri3D, 3)
TLX_VIEW_AREA_STREAMS(FEViewAreaQuad3D, FEViewQuad3D, 4)

void Init_Element_Unit() {
    Register_Class(&FEViewTri2D::descriptor, new FEViewTri2D());
    Register_Class(&FEViewTri3D::descriptor, new FEViewTri3D());
    Register_Class(&FEViewQuad2D::descriptor, new FEViewQuad2D());
    Register_Class(&FEViewQuad3D::descriptor, new FEViewQuad3D());
    Register_Class(&FEViewAreaTri3D::descriptor, new FEViewAreaTri3D());
    Register_Class(&FEViewAreaQuad3D::descriptor, new FEViewAreaQuad3D());
}
