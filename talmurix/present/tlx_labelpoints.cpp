#include "talmurix/present/tlx_labelpoints.h"

#include <cmath>

#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

// The element classes a walk takes: the 3D area elements or the 2D elements.
struct ElementKinds {
    const ClassDesc* triangle;
    const ClassDesc* quadrilateral;
};
const ElementKinds Area_Kinds{&FEViewAreaTri3D::descriptor, &FEViewAreaQuad3D::descriptor};
const ElementKinds Plane_Kinds{&FEViewTri2D::descriptor, &FEViewQuad2D::descriptor};

// The member as a triangle or quadrilateral of the kinds, or none.
Triangle3D* As_Triangle(Geometric* m, const ElementKinds& k) {
    return m->isKindOf(k.triangle) ? static_cast<Triangle3D*>(m->castTo(&Triangle3D::descriptor))
                                   : nullptr;
}
Quadrilateral3D* As_Quadrilateral(Geometric* m, const ElementKinds& k) {
    return m->isKindOf(k.quadrilateral)
               ? static_cast<Quadrilateral3D*>(m->castTo(&Quadrilateral3D::descriptor))
               : nullptr;
}

struct AreaLabel {
    const ElementKinds* kinds;
    float x, y;
    const Area* element = nullptr;
    float best = 0;
    Vec2 uv{0.5f, 0.5f};
    bool first = true;
    bool inside = false;
};

// The element as a candidate: true when it holds the point (the walk stops).
template <int N>
bool Take_Element(AreaLabel& c, const Area* element, const Point* const* corners,
                  bool (*contains)(const Vec2* offsets, Vec2* local), const Vec2& centreUV) {
    Vec2 offsets[N];
    for (int i = 0; i < N; ++i) {
        const Vec3 p = corners[i]->position();
        offsets[i] = Vec2{p.x - c.x, p.y - c.y};
    }
    Vec2 local;
    if (contains(offsets, &local)) {
        c.element = element, c.uv = local, c.inside = true;
        return true;
    }
    const Vec3 centre = element->pointAt(centreUV.x, centreUV.y);
    const float d = std::hypot(centre.x - c.x, centre.y - c.y);
    if (c.first || d < c.best) c.element = element, c.best = d, c.uv = centreUV;
    c.first = false;
    return false;
}

bool Tri_Holds(const Vec2* o, Vec2* local) { return Tri_Contains_Origin(o[0], o[1], o[2], local); }
bool Quad_Holds(const Vec2* o, Vec2* local) {
    return Quad_Contains_Origin(o[0], o[1], o[2], o[3], local);
}

bool Area_Label_Step(Geometric* member, void* data) {
    auto& c = *static_cast<AreaLabel*>(data);
    if (Triangle3D* t = As_Triangle(member, *c.kinds))
        return !Take_Element<3>(c, t, t->corners, Tri_Holds, Vec2{1.0f / 3, 1.0f / 3});
    if (Quadrilateral3D* q = As_Quadrilateral(member, *c.kinds))
        return !Take_Element<4>(c, q, q->corners, Quad_Holds, Vec2{0.5f, 0.5f});
    return true;
}

// The label point of the kinds' elements; none when the group holds none of them.
Point* Element_Label_Point(GeoGroup* group, float x, float y, const ElementKinds& kinds) {
    AreaLabel c{&kinds, x, y};
    if (group) group->forEach(Area_Label_Step, &c, true, false);
    return c.element ? new PointOnArea(c.element, c.uv) : nullptr;
}

struct LineLabel {
    float target;
    const FEViewLineEdge* edge = nullptr;
    float fraction = 0;
    bool first = true;
    bool reached = false;
};

bool Line_Label_Step(Geometric* member, void* data) {
    auto& c = *static_cast<LineLabel*>(data);
    if (!member->isKindOf(&FEViewLineEdge::descriptor)) return true;
    auto* e = static_cast<FEViewLineEdge*>(member->castTo(&FEViewLineEdge::descriptor));
    c.edge = e;
    const float start = e->startParam(), end = e->endParam();
    if (c.first) c.target += start;
    c.first = false;
    if (end < c.target) return true;
    c.fraction = c.target <= start || end == start ? 0 : (c.target - start) / (end - start);
    c.reached = true;
    return false;
}

struct CutWalk {
    const ElementKinds* kinds;
    FEViewLineCut* cut;
    Vec2 p, q;
};

bool Cut_Step(Geometric* member, void* data) {
    auto& w = *static_cast<CutWalk*>(data);
    CutRecord r[2];
    if (Triangle3D* t = As_Triangle(member, *w.kinds)) {
        if (Triangle_Intersect(*t, w.p, w.q, r, 1) >= 1) Add_Cut_Area_Segment(t, r[0], w.cut);
    } else if (Quadrilateral3D* q = As_Quadrilateral(member, *w.kinds)) {
        if (Quadrilateral_Intersect(*q, w.p, w.q, r, 1) >= 1) Add_Cut_Area_Segment(q, r[0], w.cut);
    }
    return true;
}

bool Cut_Segments(FEViewLineCut* cut, GeoGroup* group, const ElementKinds& kinds) {
    if (!cut || !group) return false;
    CutWalk w{&kinds, cut, Vec2{cut->start.x, cut->start.y}, Vec2{cut->end.x, cut->end.y}};
    const bool result = group->forEach(Cut_Step, &w, true, false);
    cut->sortMembers(Compare_Segment_Parameters);
    return result;
}

}  // namespace

Point* Area_Label_Point(GeoGroup* group, float x, float y) {
    if (Point* p = Element_Label_Point(group, x, y, Area_Kinds)) return p;
    return new Point3D(x, y, 0);
}

Point* Area_Label_Point_2D(GeoGroup* group, float x, float y) {
    if (Point* p = Element_Label_Point(group, x, y, Plane_Kinds)) return p;
    const Box3 b = group ? group->bounds() : Empty_Box3;
    if (b.empty) return new Point3D(0, 0, 0);
    return new Point3D((b.xmin + b.xmax) * 0.5f, (b.ymin + b.ymax) * 0.5f, (b.zmin + b.zmax) * 0.5f);
}

Point* Position_Label_Point(GeoGroup* position, float length) {
    LineLabel c{length / 2};
    if (position) position->forEach(Line_Label_Step, &c, true, false);
    if (c.edge) return new PointOnCurve(c.edge, c.reached ? c.fraction : 0);
    const Box3 b = position ? position->bounds() : Empty_Box3;
    if (b.empty) return new Point3D(0, 0, 0);
    return new Point3D((b.xmin + b.xmax) * 0.5f, (b.ymin + b.ymax) * 0.5f, (b.zmin + b.zmax) * 0.5f);
}

bool Build_Cut_Area_Segments(FEViewLineCut* cut, GeoGroup* group) {
    return Cut_Segments(cut, group, Area_Kinds);
}

bool Build_Cut_Area_Segments_2D(FEViewLineCut* cut, GeoGroup* group) {
    return Cut_Segments(cut, group, Plane_Kinds);
}

void Add_Cut_Area_Segment(const Area* element, const CutRecord& crossing, GeoGroup* group) {
    if (!element || !group) return;
    group->addMember(new FEViewLineCutAreaSegment(
        -1, element,
        AreaCutRecord{crossing.t0, crossing.local0.x, crossing.local0.y, crossing.t1,
                      crossing.local1.x, crossing.local1.y}));
}

Geometric* Find_Member_By_Number(GeoGroup* group, int32_t number, const ClassDesc* kind) {
    struct Search {
        int32_t number;
        const ClassDesc* kind;
        Geometric* found;
    } s{number, kind, nullptr};
    if (!group || !kind) return nullptr;
    group->forEach(
        [](Geometric* m, void* data) {
            auto& s = *static_cast<Search*>(data);
            if (!m->isKindOf(s.kind) || m->getNumber() != s.number) return true;
            s.found = m;
            return false;
        },
        &s, true, false);
    return s.found;
}

bool First_Last_Points(GeoGroup* group, Point** first, Point** last) {
    struct Ends {
        Point* first;
        Point* last;
    } e{nullptr, nullptr};
    if (group)
        group->forEach(
            [](Geometric* m, void* data) {
                auto& e = *static_cast<Ends*>(data);
                if (!m->isKindOf(&Point::descriptor)) return true;
                auto* p = static_cast<Point*>(m->castTo(&Point::descriptor));
                if (!e.first) e.first = p;
                e.last = p;
                return true;
            },
            &e, true, false);
    if (first) *first = e.first;
    if (last) *last = e.last;
    return e.first && e.last;
}

Point* Read_Group_Point(std::istream& in, GeoGroup* group) {
    int32_t n = -1;
    if (in >> n && group && n >= 0 && n < group->size())
        if (Geometric* m = group->memberAt(n))
            if (auto* p = static_cast<Point*>(m->checkedCast(&Point::descriptor))) return p;
    in.setstate(std::ios::badbit);
    return &Default_Point;
}
