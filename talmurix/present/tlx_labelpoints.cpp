#include "talmurix/present/tlx_labelpoints.h"

#include <cmath>

#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

struct AreaLabel {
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
    if (member->isKindOf(&FEViewAreaTri3D::descriptor)) {
        auto* t = static_cast<FEViewAreaTri3D*>(member->castTo(&FEViewAreaTri3D::descriptor));
        return !Take_Element<3>(c, t, t->corners, Tri_Holds, Vec2{1.0f / 3, 1.0f / 3});
    }
    if (member->isKindOf(&FEViewAreaQuad3D::descriptor)) {
        auto* q = static_cast<FEViewAreaQuad3D*>(member->castTo(&FEViewAreaQuad3D::descriptor));
        return !Take_Element<4>(c, q, q->corners, Quad_Holds, Vec2{0.5f, 0.5f});
    }
    return true;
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
    FEViewLineCut* cut;
    Vec2 p, q;
};

void Add_Segment(CutWalk& w, const Area* element, const CutRecord& r) {
    w.cut->addMember(new FEViewLineCutAreaSegment(
        -1, element, AreaCutRecord{r.t0, r.local0.x, r.local0.y, r.t1, r.local1.x, r.local1.y}));
}

bool Cut_Step(Geometric* member, void* data) {
    auto& w = *static_cast<CutWalk*>(data);
    CutRecord r[2];
    if (member->isKindOf(&FEViewAreaTri3D::descriptor)) {
        auto* t = static_cast<FEViewAreaTri3D*>(member->castTo(&FEViewAreaTri3D::descriptor));
        if (Triangle_Intersect(*t, w.p, w.q, r, 1) >= 1) Add_Segment(w, t, r[0]);
    } else if (member->isKindOf(&FEViewAreaQuad3D::descriptor)) {
        auto* q = static_cast<FEViewAreaQuad3D*>(member->castTo(&FEViewAreaQuad3D::descriptor));
        if (Quadrilateral_Intersect(*q, w.p, w.q, r, 1) >= 1) Add_Segment(w, q, r[0]);
    }
    return true;
}

}  // namespace

Point* Area_Label_Point(GeoGroup* group, float x, float y) {
    AreaLabel c{x, y};
    if (group) group->forEach(Area_Label_Step, &c, true, false);
    if (!c.element) return new Point3D(x, y, 0);
    return new PointOnArea(c.element, c.uv);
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
    if (!cut || !group) return false;
    CutWalk w{cut, Vec2{cut->start.x, cut->start.y}, Vec2{cut->end.x, cut->end.y}};
    const bool result = group->forEach(Cut_Step, &w, true, false);
    cut->sortMembers(Compare_Segment_Parameters);
    return result;
}

Point* Read_Group_Point(std::istream& in, GeoGroup* group) {
    int32_t n = -1;
    if (in >> n && group && n >= 0 && n < group->size())
        if (Geometric* m = group->memberAt(n))
            if (auto* p = static_cast<Point*>(m->checkedCast(&Point::descriptor))) return p;
    in.setstate(std::ios::badbit);
    return &Default_Point;
}
