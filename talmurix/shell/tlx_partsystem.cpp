// The system symbols of a part.
#include "talmurix/shell/tlx_partsystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "talmurix/objects/tlx_point.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/present/tlx_supportsym.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellscene.h"
#include "vemowin/gfx.h"

Part_System_Fct Part_System_Slot = nullptr;

namespace {

template <class F>
void Each_Member(Geometric* g, const F& fn) {
    fn(g);
    if (GeoGroup* group = g->asGroup())
        for (int32_t i = 0; i < group->size(); ++i) Each_Member(group->memberAt(i), fn);
}

// The points of the part, sorted by x, and the tolerance within which a point lies on one.
struct Part_Points {
    std::vector<Vec3> points;
    float tolerance = 0;
    bool all = false;

    Part_Points(Geometric* part, GeoGroup* group) {
        all = !part || part == static_cast<Geometric*>(group);
        if (all) return;
        Vec3 lo = {HUGE_VALF, HUGE_VALF, HUGE_VALF}, hi = {-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
        auto add = [&](const Point* p) {
            if (!p) return;
            const Vec3 at = p->position();
            points.push_back(at);
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y), std::min(lo.z, at.z)};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y), std::max(hi.z, at.z)};
        };
        Each_Member(part, [&](Geometric* g) {
            add(dynamic_cast<const Point*>(g));
            // A beam's or line's points are its end vertices and the vertices of its edges.
            if (const auto* m = dynamic_cast<const ShellMemberFields*>(g)) {
                add(m->firstVertex);
                add(m->lastVertex);
                for (Geometric* v : m->ownedVertices) add(dynamic_cast<const Point*>(v));
            }
        });
        std::sort(points.begin(), points.end(),
                  [](const Vec3& a, const Vec3& b) { return a.x < b.x; });
        const float extent = points.empty() ? 0 : std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
        tolerance = std::max(1e-5f, 1e-4f * extent);
    }
    bool holds(const Point* p) const {
        if (all) return true;
        if (!p) return false;
        const Vec3 at = p->position();
        auto first = std::lower_bound(points.begin(), points.end(), at.x - tolerance,
                                      [](const Vec3& a, float x) { return a.x < x; });
        for (auto it = first; it != points.end() && it->x <= at.x + tolerance; ++it)
            if (std::fabs(it->y - at.y) <= tolerance && std::fabs(it->z - at.z) <= tolerance)
                return true;
        return false;
    }
};

// The pixel of a model point in the view's picture.
PixelPoint Pixel_Of(ViewProps* view, const Point* p) {
    return Picture_Pixel_Of(view->picture, p->position());
}

// A support line or hinge line: its support row and, for a hinge line, its end hinges.
void Draw_Line_System(ViewProps* view, const ShellLineFields& line, bool hinge) {
    const PixelPoint a = Pixel_Of(view, line.firstVertex), b = Pixel_Of(view, line.lastVertex);
    Draw_Spring_Row_If(a.x, a.y, b.x, b.y, 1, 0, Support_Line_Value(line), BLACK_CI, WHITE_CI);
    if (hinge) {
        static const float ends[2] = {0, 1};
        Draw_Hinge_Row(a.x, a.y, b.x, b.y, 2, ends, 0);
    }
}

}  // namespace

void Draw_Part_System(Geometric* part, GeoGroup* group) {
    ViewProps* view = Current_Graphic_View;
    if (!view || !view->picture || !group) return;
    const Part_Points at(part, group);
    Each_Member(group, [&](Geometric* g) {
        if (auto* node = dynamic_cast<FEShellConstraintNode*>(g)) {
            if (!at.holds(node)) return;
            const PixelPoint p = Pixel_Of(view, node);
            Draw_Node_Support(p.x, p.y, *node);
            return;
        }
        auto* joint = dynamic_cast<FEShellJoint*>(g);
        const ShellLineFields* line = joint ? static_cast<const ShellLineFields*>(joint)
                                            : dynamic_cast<FEShellLine*>(g);
        if (!line || !line->firstVertex || !line->lastVertex) return;
        if (!at.holds(line->firstVertex) || !at.holds(line->lastVertex)) return;
        Draw_Line_System(view, *line, joint != nullptr);
    });
}
