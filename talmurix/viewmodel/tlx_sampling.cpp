// Element sampling callbacks of the view model.
#include "talmurix/viewmodel/tlx_sampling.h"

#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

// Answers null for a null object or one of another class, so callers can try the classes one after
// another and take the first hit without a null test of their own.
template <class C>
C* As(Thing* object) {
    return object && object->isKindOf(&C::descriptor)
               ? static_cast<C*>(object->castTo(&C::descriptor))
               : nullptr;
}

// Shifts a corner so that the tested point becomes the origin, which is the form the
// Contains_Origin tests take: corner (5, 4) with point (2, 1) gives (3, 3).
Vec2 Minus(const Vec2& a, float x, float y) { return {a.x - x, a.y - y}; }

Box2 Sorted_Or_Empty(Box2 box) {
    // Any empty box is replaced by the constant before sorting, so its leftover limits neither get
    // sorted nor reach a caller.
    if (box.empty) return Empty_Box2;
    Box2_Sort(box);
    return box;
}

// Places of the sampling in the plane of the 3D area elements and vertices.
Vec3 Area_Tri_Plane_Position(const Area* area, const Vec2& uv) {
    // The position stays (0, 0, 0) if the area is no 3D triangle. The const_cast is there because
    // As takes a non-const Thing; the element is only read.
    Vec2 out{};
    if (auto* t = As<FEViewAreaTri3D>(const_cast<Area*>(area))) {
        const Vec2* c = t->cornerPlanePoints;
        Tri_Point_At(out, c[0], c[1], c[2], uv);
    }
    return {out.x, out.y, 0};
}

Vec3 Area_Quad_Plane_Position(const Area* area, const Vec2& uv) {
    Vec2 out{};
    if (auto* q = As<FEViewAreaQuad3D>(const_cast<Area*>(area))) {
        const Vec2* c = q->cornerPlanePoints;
        Quad_Point_At(out, c[0], c[1], c[2], c[3], uv);
    }
    return {out.x, out.y, 0};
}

Vec3 Area_Vertex_Plane_Position(const Point* point) {
    // Goes through Area_Vertex_Local, so the vertex lands in the same plane coordinates as the
    // corners of the 3D elements.
    const Vec2 uv = Area_Vertex_Local(const_cast<Point*>(point));
    return {uv.x, uv.y, 0};
}

// Local corners of the unit square in ring order. Quadrilaterals use all four; triangles use 0, 1
// and 3, that is (0,0), (1,0) and (0,1), because (1,1) lies outside the unit triangle.
constexpr Vec2 Unit_Corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

// Narrower than Point_Of: only the two area vertex classes pass here, while Point_Of takes any
// Point.
Point* Vertex_Point_Of(Thing* object) {
    if (auto* v = As<FEViewAreaVertex3D>(object)) return v;
    if (auto* v = As<FEViewAreaVertex2D>(object)) return v;
    return nullptr;
}

// The 3D elements are tested by shifting their plane corners to the origin, the 2D elements by
// handing the point itself to the coordinate functions. Either way the test also fills the local
// coordinates, and the new point is built from them only after it succeeds.
PointOnArea* Element_Point_Locate(Thing* object, float x, float y) {
    Vec2 local{};
    if (auto* t = As<FEViewAreaTri3D>(object)) {
        const Vec2* c = t->cornerPlanePoints;
        if (!Tri_Contains_Origin(Minus(c[0], x, y), Minus(c[1], x, y), Minus(c[2], x, y),
                                 &local))
            return nullptr;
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

// 3D elements are boxed from their plane corners, because their bounds lie in space and not in the
// plane the grid uses. 2D elements take x and y of their bounds and drop z. Vertices get the empty
// box.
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
    // The empty flag is carried over, so an element with empty bounds ends as Empty_Box2 and not
    // as a box of meaningless limits.
    return Sorted_Or_Empty({b.xmin, b.ymin, b.xmax, b.ymax, b.empty});
}

void Element_Box_Record(Box3& out, Geometric* object, intptr_t) {
    const Box2 b = Element_Box(object);
    // A box from (1, 2) to (3, 5) becomes minimum (1, 2, 0) and maximum (3, 5, 0); the last 0
    // marks it as not empty.
    out = b.empty ? Empty_Box3 : Box3{b.xmin, b.ymin, 0, b.xmax, b.ymax, 0, 0};
}

void Element_Sample_Points(Geometric* object, BoxGrid2D* grid, const CellRange&, void*) {
    if (!grid || !object) return;
    // The range the grid computed is that of the object's bounds in space; the 3D area
    // elements lie in the grid by their plane corners.
    const Box2 box = Element_Box(object);
    // Vertices arrive here with an empty box too. Their branches below pass no cells, so the
    // fallback range has no effect on them.
    const CellRange cells = box.empty ? CellRange{1, 0, 1, 0} : BoxGrid2D_Cell_Range(*grid, box);
    const Vec2* u = Unit_Corners;
    if (auto* t = As<FEViewAreaTri3D>(object)) {
        // The position callback is what turns local coordinates into plane coordinates for 3D
        // elements. The 2D branches pass none. A new 3D class needs its own callback as well as a
        // branch in Element_Box.
        Sample_Triangle(*grid, t, cells, 0, u[0], u[1], u[3], Area_Tri_Plane_Position);
    } else if (auto* q = As<FEViewAreaQuad3D>(object)) {
        Sample_Quadrilateral(*grid, q, cells, 0, u[0], u[1], u[2], u[3],
                             Area_Quad_Plane_Position);
    } else if (auto* t = As<FEViewTri2D>(object)) {
        Sample_Triangle(*grid, t, cells, 0, u[0], u[1], u[3], nullptr);
    } else if (auto* q = As<FEViewQuad2D>(object)) {
        Sample_Quadrilateral(*grid, q, cells, 0, u[0], u[1], u[2], u[3], nullptr);
    } else if (auto* v = As<FEViewAreaVertex3D>(object)) {
        Sample_Point(*grid, v, 0, Area_Vertex_Plane_Position);
    } else if (auto* v = As<FEViewAreaVertex2D>(object)) {
        Sample_Point(*grid, v, 0, nullptr);
    }
}

void Edge_Sample_Points(Geometric* object, BoxGrid2D* grid, const CellRange&, void*) {
    if (!grid) return;
    // A null object needs no test of its own, as As answers null for it.
    if (auto* v = As<FEViewLineVertex2D>(object)) Sample_Point(*grid, v, 0, nullptr);
}

// Without data the step still calls the busy callback. The result is true in every case, so this
// step never ends a walk over the members early.
bool Grid_Values_Busy(Geometric* member, void* data) {
    if (data) PointGrid2D_Fill(*static_cast<PointGrid2D*>(data), member);
    if (IsBusyFct) IsBusyFct();
    return true;
}

bool Grid_Cell_Values_Busy(Geometric* member, void* data) {
    // Adds the member to the min/max grid, where Grid_Values_Busy fills a point grid. The void
    // pointer is cast unchecked, so each step must be paired with its own grid type.
    if (data) BoxGrid2D_Add_Object(*static_cast<BoxGrid2D*>(data), member);
    if (IsBusyFct) IsBusyFct();
    return true;
}

Point* Point_Of(Thing* object) { return As<Point>(object); }

Geometric* Line_Edge_Of(Thing*) { return nullptr; }

Vec2 Area_Vertex_Local(Thing* object) {
    // The (0, 0) for other classes cannot be told from a vertex that really lies at the plane
    // origin; callers who need the difference must test the class.
    if (auto* v = As<FEViewAreaVertex3D>(object)) return {v->planeU, v->planeV};
    return {0, 0};
}

// Uses the element's own pointAt, whereas Area_Quad_Plane_Position works on the plane corners, so
// the two give different coordinates for the same uv.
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
