// Value points of area triangles.
#include "talmurix/present/tlx_valuepoints.h"

#include <cmath>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"

ScreenValueHook Screen_Value_Hook = nullptr;
PrintValueHook Print_Value_Hook = nullptr;

namespace {

// Of an edge and its reverse exactly one is owned; a point on the edge belongs to the
// triangle that runs along it in the owned direction.
bool Owned(double dx, double dy) { return dy > 0 || (dy == 0 && dx > 0); }

bool View_Vertex(Geometric* owner) {
    return owner && (owner->isKindOf(&FEViewVertex2D::descriptor) ||
                     owner->isKindOf(&FEViewVertex3D::descriptor));
}

struct Place {
    bool print;
    std::FILE* out;
    VertexGridProps* props;
};

void Serve(const Place& at, Geometric* o1, Geometric* o2, Geometric* o3,
           const Vec3& model, const SceneVertex* vertex, const float* w) {
    const PictureLayer* picture = Paint_Target.view->picture;
    if (at.print) {
        Vec3 r = vertex ? vertex->viewPosition : Picture_View_Of(picture, model);
        Print_Value_Hook(at.out, at.props, o1, o2, o3, &r, w);
    } else {
        int16_t px[2];
        if (vertex) {
            px[0] = vertex->pixel[0], px[1] = vertex->pixel[1];
        } else {
            PixelPoint q = Picture_Pixel_Of(picture, model);
            px[0] = q.x, px[1] = q.y;
        }
        Screen_Value_Hook(at.props, o1, o2, o3, px, w);
    }
}

void Value_Points(const Place& at, ScenePrimitive* p) {
    VertexGridProps* props = at.props;
    ViewProps* view = Paint_Target.view;
    if (!props || !p || !view || !view->picture) return;
    if (at.print ? !Print_Value_Hook || !at.out : !Screen_Value_Hook) return;
    if (!(props->gridStep[0] > 0) || !(props->gridStep[1] > 0)) return;
    SceneVertex* const* v = p->vertices;
    if (at.print) {
        const double xy[6] = {v[0]->viewPosition.x, v[0]->viewPosition.y, v[1]->viewPosition.x,
                              v[1]->viewPosition.y, v[2]->viewPosition.x, v[2]->viewPosition.y};
        if (Print_Clipped(xy, 3)) return;
    } else {
        const int16_t px[3][2] = {{v[0]->pixel[0], v[0]->pixel[1]},
                                  {v[1]->pixel[0], v[1]->pixel[1]},
                                  {v[2]->pixel[0], v[2]->pixel[1]}};
        if (Paint_Clipped(px, 3, Paint_Target.clip)) return;
    }
    if (props->mode == Value_At_Vertices) {
        const float zero[2] = {0, 0};
        for (int i = 0; i < 3; ++i)
            if (v[i]->remaining <= 0 && View_Vertex(v[i]->owner))
                Serve(at, v[i]->owner, v[i]->owner, v[i]->owner, v[i]->position, v[i], zero);
        return;
    }
    const Vec2 c[3] = {{v[0]->u, v[0]->v}, {v[1]->u, v[1]->v}, {v[2]->u, v[2]->v}};
    double umin = std::fmin(c[0].x, std::fmin(c[1].x, c[2].x));
    double umax = std::fmax(c[0].x, std::fmax(c[1].x, c[2].x));
    double vmin = std::fmin(c[0].y, std::fmin(c[1].y, c[2].y));
    double vmax = std::fmax(c[0].y, std::fmax(c[1].y, c[2].y));
    double sx = props->gridStep[0], sy = props->gridStep[1];
    double ox = props->gridOrigin[0], oy = props->gridOrigin[1];
    long i0 = long(std::ceil((umin - ox) / sx)), i1 = long(std::floor((umax - ox) / sx));
    long j0 = long(std::ceil((vmin - oy) / sy)), j1 = long(std::floor((vmax - oy) / sy));
    for (long i = i0; i <= i1; ++i)
        for (long j = j0; j <= j1; ++j) {
            Vec2 g{float(ox + i * sx), float(oy + j * sy)};
            float w[2];
            if (!Raster_Point_Inside(c[0], c[1], c[2], g, w)) continue;
            const Vec3 &a = v[0]->position, &b = v[1]->position, &d = v[2]->position;
            float w1 = 1 - w[0] - w[1];
            Vec3 model{w[1] * d.x + w[0] * b.x + w1 * a.x, w[1] * d.y + w[0] * b.y + w1 * a.y,
                       w[1] * d.z + w[0] * b.z + w1 * a.z};
            Serve(at, v[0]->owner, v[1]->owner, v[2]->owner, model, nullptr, w);
        }
}

bool Serves_Numbers(const VertexGridProps* numbers) {
    return numbers && !(numbers->flags & Number_Not_On_Areas);
}

} // namespace

bool Raster_Point_Inside(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& g,
                         float weights[2]) {
    double ax = double(a.x) - g.x, ay = double(a.y) - g.y, bx = double(b.x) - g.x,
           by = double(b.y) - g.y, cx = double(c.x) - g.x, cy = double(c.y) - g.y;
    if ((ax < 0 && bx < 0 && cx < 0) || (ax > 0 && bx > 0 && cx > 0) ||
        (ay < 0 && by < 0 && cy < 0) || (ay > 0 && by > 0 && cy > 0))
        return false;
    double c3 = ax * by - ay * bx, c1 = bx * cy - by * cx, c2 = cx * ay - cy * ax;
    double s = c1 + c2 + c3;
    if (s == 0) {
        if (!((c1 < 0 && c2 < 0 && c3 < 0) || (c1 >= 0 && c2 >= 0 && c3 >= 0))) return false;
        weights[0] = weights[1] = 0;
        return true;
    }
    // Against the triangle's own orientation: inside strictly, or on an edge it owns.
    double sign = s > 0 ? 1 : -1;
    struct Edge {
        double cross, dx, dy;
    } const edges[3] = {{c3 * sign, (bx - ax) * sign, (by - ay) * sign},
                        {c1 * sign, (cx - bx) * sign, (cy - by) * sign},
                        {c2 * sign, (ax - cx) * sign, (ay - cy) * sign}};
    for (const Edge& e : edges)
        if (e.cross < 0 || (e.cross == 0 && !Owned(e.dx, e.dy))) return false;
    weights[0] = float(c2 / s);
    weights[1] = float(c3 / s);
    return true;
}

void Screen_Value_Points(VertexGridProps* props, ScenePrimitive* p) {
    Value_Points(Place{false, nullptr, props}, p);
}

void Print_Value_Points(std::FILE* out, VertexGridProps* props, ScenePrimitive* p) {
    Value_Points(Place{true, out, props}, p);
}

void Screen_Vector_Points(ScenePrimitive* p, void*) { Screen_Value_Points(Vector_Grid_Props, p); }

void Write_Vector_Points(void* out, ScenePrimitive* p, void*) {
    Print_Value_Points(static_cast<std::FILE*>(out), Vector_Grid_Props, p);
}

void Screen_Number_Points(ScenePrimitive* p, void*) {
    VertexGridProps* numbers = View_Current.numbers;
    if (Serves_Numbers(numbers)) Screen_Value_Points(numbers, p);
}

void Write_Number_Points(void* out, ScenePrimitive* p, void*) {
    VertexGridProps* numbers = View_Current.numbers;
    if (Serves_Numbers(numbers)) Print_Value_Points(static_cast<std::FILE*>(out), numbers, p);
}

void Screen_Centre_Number(ScenePrimitive* p, void*) {
    VertexGridProps* numbers = View_Current.numbers;
    if (!numbers || !(numbers->flags & Number_At_Centres) || !Screen_Value_Hook || !p ||
        numbers->mode != Value_At_Centres)
        return;
    SceneVertex* const* v = p->vertices;
    int16_t c[2];
    for (int k = 0; k < 2; ++k) {
        if (v[1] != v[2])
            c[k] = int16_t(int16_t(v[0]->pixel[k] + v[1]->pixel[k] + v[2]->pixel[k]) / 3);
        else if (v[0] != v[1])
            c[k] = int16_t(int16_t(v[0]->pixel[k] + v[1]->pixel[k]) / 2);
        else
            c[k] = v[0]->pixel[k];
    }
    const int* clip = Paint_Target.clip;
    if (c[0] < clip[0] || c[0] > clip[2] || c[1] < clip[1] || c[1] > clip[3]) return;
    const float zero[2] = {0, 0};
    Screen_Value_Hook(numbers, v[0]->owner, v[1]->owner, v[2]->owner, c, zero);
}

void Write_Centre_Number(void* stream, ScenePrimitive* p, void*) {
    VertexGridProps* numbers = View_Current.numbers;
    auto* out = static_cast<std::FILE*>(stream);
    if (!numbers || !(numbers->flags & Number_At_Centres) || !out || !Print_Value_Hook || !p ||
        numbers->mode != Value_At_Centres)
        return;
    SceneVertex* const* v = p->vertices;
    const Vec3 &a = v[0]->viewPosition, &b = v[1]->viewPosition, &d = v[2]->viewPosition;
    Vec3 c = a;
    if (v[1] != v[2]) {
        const float third = 1.0f / 3;
        c = Vec3{(a.x + b.x + d.x) * third, (a.y + b.y + d.y) * third, (a.z + b.z + d.z) * third};
    } else if (v[0] != v[1]) {
        c = Vec3{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    }
    const double* w = Print_State.window;
    if (c.x < w[0] || c.x > w[2] || c.y < w[1] || c.y > w[3]) return;
    const float zero[2] = {0, 0};
    Print_Value_Hook(out, numbers, v[0]->owner, v[1]->owner, v[2]->owner, &c, zero);
}
