// Element sampling callbacks of the view model.
#include "tlx_sampling.h"

#include "tlx_element.h"
#include "tlx_vertex.h"

namespace {

// Answers geometric questions about a view model object by trying the supported classes in turn,
// with an empty answer when none fits. As joins the class test and the cast, so each callback
// works with a typed pointer or none. For the 3D area elements, location and box come from the
// stored plane points of the corners, while the 2D elements are asked for their own local
// coordinates and bounds.
template <class C>
C* As(Thing* object) {
    return object && object->isKindOf(&C::descriptor)
               ? static_cast<C*>(object->castTo(&C::descriptor))
               : nullptr;
}

// Moves a corner so that (x, y) becomes the origin the containment tests check against: corner (5,
// 3) seen from point (2, 1) is (3, 2).
Vec2 Minus(const Vec2& a, float x, float y) { return {a.x - x, a.y - y}; }

// An empty box skips the sort and is replaced by the constant, whatever corners it carried.
Box2 Sorted_Or_Empty(Box2 box) {
    if (box.empty) return Empty_Box2;
    Box2_Sort(box);
    return box;
}

} // namespace

Point* Vertex_Point_Of(Thing* object) {
    if (auto* v = As<FEViewAreaVertex3D>(object)) return v;
    if (auto* v = As<FEViewAreaVertex2D>(object)) return v;
    return nullptr;
}

PointOnArea* Element_Point_Locate(Thing* object, float x, float y) {
    Vec2 local{};
    if (auto* t = As<FEViewAreaTri3D>(object)) {
        const Vec2* c = t->cornerPlanePoints;
        if (!Tri_Contains_Origin(Minus(c[0], x, y), Minus(c[1], x, y), Minus(c[2], x, y),
                                 &local))
            return nullptr;
        // local was filled by the containment test above, so the point is built only after a hit.
        return new PointOnArea(t, local);
    }
    if (auto* q = As<FEViewAreaQuad3D>(object)) {
        const Vec2* c = q->cornerPlanePoints;
        if (!Quad_Contains_Origin(Minus(c[0], x, y), Minus(c[1], x, y), Minus(c[2], x, y),
                                  Minus(c[3], x, y), &local))
            return nullptr;
        return new PointOnArea(q, local);
    }
    if (auto* t = As<FEViewTri2D>(object))
        return Tri_Local_Coords(*t, {x, y}, &local) ? new PointOnArea(t, local) : nullptr;
    if (auto* q = As<FEViewQuad2D>(object))
        return Quad_Local_Coords(*q, {x, y}, &local) ? new PointOnArea(q, local) : nullptr;
    return nullptr;
}

Box2 Element_Box(Thing* object) {
    Box2 box = Empty_Box2;
    if (auto* t = As<FEViewAreaTri3D>(object)) {
        for (const Vec2& c : t->cornerPlanePoints) Box2_Add_Point(box, c);
        return Sorted_Or_Empty(box);
    }
    if (auto* q = As<FEViewAreaQuad3D>(object)) {
        for (const Vec2& c : q->cornerPlanePoints) Box2_Add_Point(box, c);
        return Sorted_Or_Empty(box);
    }
    Geometric* plane = As<FEViewTri2D>(object);
    if (!plane) plane = As<FEViewQuad2D>(object);
    if (!plane) return Empty_Box2;
    const Box3 b = plane->bounds();
    // Only x and y of the 3D bounds go into the plane box; z is dropped.
    return Sorted_Or_Empty({b.xmin, b.ymin, b.xmax, b.ymax, b.empty});
}

Point* Point_Of(Thing* object) { return As<Point>(object); }

Geometric* Line_Edge_Of(Thing*) { return nullptr; }

Vec2 Area_Vertex_Local(Thing* object) {
    if (auto* v = As<FEViewAreaVertex3D>(object)) return {v->planeU, v->planeV};
    return {0, 0};
}

bool Quad_Point(Vec3& point, Thing* object, const Vec2& uv) {
    auto* q = As<FEViewAreaQuad3D>(object);
    if (!q) return false;
    point = q->pointAt(uv.x, uv.y);
    return true;
}

bool Tri_Point(Vec3& point, Thing* object, const Vec2& uv) {
    auto* t = As<FEViewAreaTri3D>(object);
    if (!t) return false;
    point = t->pointAt(uv.x, uv.y);
    return true;
}
