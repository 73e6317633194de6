#include "talmurix/present/tlx_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_tableprint.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/objects/tlx_triangle.h"

void (*Write_Begin_Hook)(void* out) = nullptr;
void (*Write_End_Hook)(void* out) = nullptr;

static const float Big = 3.4028235e38f;

PictureLayer::PictureLayer(uint32_t sceneFlags, float tolerance)
    : mapping{}, projectionOwner(this), modelTransform(Transform3D_Identity),
      valueTransform(Transform3D_Identity), valueAxis{0, 0, 0}, projectionFlags(Projection_Model),
      scalarQuantity(nullptr), vectorQuantity(nullptr), minimum{}, maximum{}, vertexCount(0),
      dirty(Picture_Full_Invalidation) {
    Scene_Init(&scene, this, sceneFlags, tolerance);
    Mapping_Reset(mapping, Mapping_Flip_Y);
}

PictureLayer::~PictureLayer() { Scene_Destroy(&scene); }

void Picture_Add_Vertex_Bounds(PictureLayer* p, const SceneVertex* v) {
    SceneVertex& lo = p->minimum;
    SceneVertex& hi = p->maximum;
    if (p->vertexCount == 0) {
        lo.u = hi.u = v->u;
        lo.v = hi.v = v->v;
        lo.position = hi.position = v->position;
    } else {
        lo.u = std::min(lo.u, v->u);
        hi.u = std::max(hi.u, v->u);
        lo.v = std::min(lo.v, v->v);
        hi.v = std::max(hi.v, v->v);
        lo.position = {std::min(lo.position.x, v->position.x), std::min(lo.position.y, v->position.y),
                       std::min(lo.position.z, v->position.z)};
        hi.position = {std::max(hi.position.x, v->position.x), std::max(hi.position.y, v->position.y),
                       std::max(hi.position.z, v->position.z)};
    }
    ++p->vertexCount;
}

// ---- setters ----

void Picture_Set_Scalar_Quantity(PictureLayer* p, const PictureQuantity* q) {
    p->scalarQuantity = q;
    if (q) p->dirty |= Picture_Values_Stale;
}

void Picture_Set_Vector_Quantity(PictureLayer* p, const PictureQuantity* q) {
    p->vectorQuantity = q;
    p->dirty |= q ? 0x7bu : uint32_t(Picture_Full_Invalidation);
}

void Picture_Set_Flags(PictureLayer* p, uint32_t bits) {
    p->dirty |= bits;
    if (p->dirty & Picture_Vectors_Stale) p->dirty |= Picture_Full_Invalidation;
}

void Picture_Set_Marked_Object(PictureLayer* p, Geometric* object) {
    if (!p) return;
    p->markedObject = object;
    Picture_Set_Flags(p, object ? 0x7b : 0x73);
}

void Projection_Set_Flags(PictureLayer* p, uint32_t flags) {
    if (flags != p->projectionFlags) p->dirty |= Picture_Full_Invalidation;
    p->projectionFlags = flags;
}

static void Copy_Mirrored(const PictureLayer* p, Transform3D& to, const Transform3D& from) {
    to = from;
    if (p->projectionFlags & Projection_Mirror_Z) {
        to.r20 = -to.r20;
        to.r21 = -to.r21;
        to.r22 = -to.r22;
        to.tz = -to.tz;
    }
}

void Projection_Set_Model_Transform(PictureLayer* p, const Transform3D& t) {
    Copy_Mirrored(p, p->modelTransform, t);
    if (p->projectionFlags & Projection_Model) p->dirty |= Picture_Full_Invalidation;
}

void Projection_Set_Value_Transform(PictureLayer* p, const Transform3D& t) {
    Copy_Mirrored(p, p->valueTransform, t);
    if (p->projectionFlags & Projection_Vector) p->dirty |= Picture_Full_Invalidation;
}

void Projection_Set_Axis(PictureLayer* p, float x, float y, float z) {
    p->valueAxis = {x, y, (p->projectionFlags & Projection_Mirror_Z) ? -z : z};
    if (p->projectionFlags & Projection_Value_Axis) p->dirty |= Picture_Full_Invalidation;
}

void Picture_Set_World(PictureLayer* p, float x0, float y0, float x1, float y1) {
    const PixelMapping& m = p->mapping;
    if (m.wx0 == x0 && m.wy0 == y0 && m.wx1 == x1 && m.wy1 == y1) return;
    Mapping_Set_World(p->mapping, Vec2{x0, y0}, Vec2{x1, y1});
    p->dirty |= Picture_Pixels_Stale;
}

void Picture_Get_World(const PictureLayer* p, float* x0, float* y0, float* x1, float* y1) {
    if (x0) *x0 = p->mapping.wx0;
    if (y0) *y0 = p->mapping.wy0;
    if (x1) *x1 = p->mapping.wx1;
    if (y1) *y1 = p->mapping.wy1;
}

void Picture_Set_Pixels(PictureLayer* p, const PixelPoint& a, const PixelPoint& b) {
    Mapping_Set_Pixels(p->mapping, a, b);
    p->dirty |= Picture_Pixels_Stale;
}

void Picture_Set_Mapping_Flags(PictureLayer* p, int32_t flags) {
    Mapping_Set_Flags(p->mapping, flags);
    p->dirty |= Picture_Pixels_Stale;
}

// ---- update ----

Vec3 Projection_Apply(const PictureLayer* p, const SceneVertex* v) {
    Vec3 r{0, 0, 0};
    if (p->projectionFlags & Projection_Model) {
        Vec3 source = (p->projectionFlags & Projection_Plane_Coordinates) ? Vec3{v->u, v->v, 0}
                                                                          : v->position;
        Transform_Apply(r, source, p->modelTransform);
        r.z += v->zOffset;
    }
    if (p->projectionFlags & Projection_Vector) {
        Vec3 d;
        Transform_Apply(d, v->vector, p->valueTransform);
        r = {r.x + d.x, r.y + d.y, r.z + d.z};
    }
    if (p->projectionFlags & Projection_Value_Axis)
        r = {r.x + v->value * p->valueAxis.x, r.y + v->value * p->valueAxis.y,
             r.z + v->value * p->valueAxis.z};
    return r;
}

static void Set_Or_Widen(Vec3& lo, Vec3& hi, const Vec3& v, bool first) {
    if (first) { lo = hi = v; return; }
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
}
static void Set_Or_Widen(float& lo, float& hi, float v, bool first) {
    if (first) { lo = hi = v; return; }
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

// The value a vertex carries: its owner's value at the vertex. A point answers its value at
// itself (a point on an area interpolates the area's corners there: the centre of a
// quadrilateral split around it); any other owner its own value.
static float Vertex_Value(const Geometric* owner, int32_t& state, const PictureQuantity& q) {
    if (const auto* point = dynamic_cast<const Point*>(owner))
        return point->scalarAt(state, q.quantity, q.component);
    return owner->scalarValue(state, q.quantity, q.component);
}
static Vec3 Vertex_Vector(const Geometric* owner, int32_t& state, const PictureQuantity& q) {
    if (const auto* point = dynamic_cast<const Point*>(owner))
        return point->vectorAt(state, q.quantity, q.component);
    return owner->vectorValue(state, q.quantity, q.component);
}

struct UpdatePass {
    PictureLayer* picture;
    bool first;
};

static bool Picture_Update_Vertex(SceneVertex* v, void* data) {
    UpdatePass* u = static_cast<UpdatePass*>(data);
    PictureLayer* p = u->picture;
    bool first = u->first;
    u->first = false;
    SceneVertex& lo = p->minimum;
    SceneVertex& hi = p->maximum;
    if (p->dirty & Picture_Vectors_Stale) {
        int32_t state = 1;
        if (p->vectorQuantity && v->owner)
            v->vector = Vertex_Vector(v->owner, state, *p->vectorQuantity);
        else
            v->vector = {0, 0, 0};  // no vector quantity: the zero vector counts as valid
        if (state == 1)
            Set_Or_Widen(lo.vector, hi.vector, v->vector, first);
        else if (first) {
            lo.vector = {Big, Big, Big};
            hi.vector = {-Big, -Big, -Big};
        }
    }
    if (p->dirty & Picture_Values_Stale) {
        if (p->scalarQuantity) {
            int32_t state = 1;
            v->value = v->owner ? Vertex_Value(v->owner, state, *p->scalarQuantity) : 0;
            v->status = uint16_t(state);
            if (first) {
                lo.status = hi.status = v->status;
                if (v->status == 1) lo.value = hi.value = v->value;
                else { lo.value = Big; hi.value = -Big; }
            } else {
                lo.status |= v->status;
                hi.status |= v->status;
                if (v->status == 1) Set_Or_Widen(lo.value, hi.value, v->value, false);
            }
        } else {
            v->value = 0;
            if (first) lo.status = hi.status = v->status;
            else { lo.status |= v->status; hi.status |= v->status; }
            Set_Or_Widen(lo.value, hi.value, v->value, first);
        }
    }
    if (p->dirty & Picture_Full_Invalidation) {
        if (p->dirty & Picture_View_Stale) {
            v->viewPosition = Projection_Apply(p, v);
            Set_Or_Widen(lo.viewPosition, hi.viewPosition, v->viewPosition, first);
        }
        PixelPoint px = Mapping_World_To_Pixel(p->mapping, Vec2{v->viewPosition.x, v->viewPosition.y});
        v->pixel[0] = px.x;
        v->pixel[1] = px.y;
        if (first) {
            lo.pixel[0] = hi.pixel[0] = px.x;
            lo.pixel[1] = hi.pixel[1] = px.y;
        } else {
            lo.pixel[0] = std::min(lo.pixel[0], px.x);
            lo.pixel[1] = std::min(lo.pixel[1], px.y);
            hi.pixel[0] = std::max(hi.pixel[0], px.x);
            hi.pixel[1] = std::max(hi.pixel[1], px.y);
        }
    }
    return true;
}

static bool Set_Depths(ScenePrimitive* p, void*) {
    float lo = p->vertices[0]->viewPosition.z, hi = lo;
    for (int i = 1; i < 3; ++i) {
        lo = std::min(lo, p->vertices[i]->viewPosition.z);
        hi = std::max(hi, p->vertices[i]->viewPosition.z);
    }
    p->minDepth = lo;
    p->maxDepth = hi;
    return true;
}

void Picture_Update(PictureLayer* p) {
    if (!(p->dirty & 0x7f)) return;
    // The pixel pass over unchanged view positions and an unchanged mapping gives the same
    // pixels; it is skipped when only the sort bits ask for work.
    if (!(p->dirty & 0x0f)) return;
    UpdatePass u{p, true};
    Scene_Visit_All_Vertices(&p->scene, Picture_Update_Vertex, &u, true);
    if (p->dirty & Picture_View_Stale) Scene_For_Each(&p->scene, Set_Depths, nullptr, true);
    p->dirty &= ~0xfu;
}

// ---- sorting ----

void Picture_Sort_Simple(PictureLayer* p) {
    if (!(p->dirty & Picture_Simple_Stale)) return;
    p->dirty |= 0x50;
    Scene_Sort_Simple(&p->scene, true, 1.0e-6f);
    p->dirty &= ~uint32_t(Picture_Simple_Stale);
}

void Picture_Sort_By_Tree(PictureLayer* p, int) {
    if (!(p->dirty & Picture_Tree_Stale)) return;
    p->dirty |= 0x30;
    Vec3 d = Vec3_Sub(p->maximum.viewPosition, p->minimum.viewPosition);
    float scale = float(0.0001 * std::sqrt(Vec3_Dot(d, d)));
    Scene_Sort_By_Tree(&p->scene, true, scale);
    p->dirty &= ~uint32_t(Picture_Tree_Stale);
}

// ---- shading ----

struct ShadePass {
    const LightSource* light;
};

static bool Shade_Primitive(ScenePrimitive* q, void* data) {
    if (!(q->flags & Prim_Counted)) return true;
    const LightSource* l = static_cast<ShadePass*>(data)->light;
    float intensity = l->ambient;
    if (l->diffuse != 0) {
        const Vec3& a = q->vertices[0]->viewPosition;
        Vec3 n;
        Vec3_Unit(n, Vec3_Cross(Vec3_Sub(q->vertices[1]->viewPosition, a),
                                Vec3_Sub(q->vertices[2]->viewPosition, a)));
        double ln = Vec3_Dot(l->direction, n);
        double m = n.z >= 0 ? -ln : ln;
        if (m > 0) intensity = float(l->ambient + m * l->diffuse);
    }
    for (SceneVertex* v : q->vertices) {
        v->value += intensity;
        if (v->remaining > 0 && --v->remaining == 0 && v->useCount) v->value /= v->useCount;
    }
    return true;
}

void Picture_Shade(PictureLayer* p, const LightSource* light, bool depthShading) {
    if (!light) { Raise_Null_Argument("Picture_Shade"); return; }
    if (depthShading) {
        float zmin = p->minimum.viewPosition.z;
        float range = p->maximum.viewPosition.z - zmin;
        struct D { float zmin, range; const LightSource* l; } d{zmin, range, light};
        Scene_Visit_All_Vertices(
            &p->scene,
            [](SceneVertex* v, void* data) {
                D* d = static_cast<D*>(data);
                v->value = d->range > 0
                               ? d->l->ambient + (v->viewPosition.z - d->zmin) * d->l->diffuse / d->range
                               : (d->l->ambient + d->l->diffuse) * 0.75f;
                return true;
            },
            &d, true);
        return;
    }
    Scene_Visit_All_Vertices(
        &p->scene, [](SceneVertex* v, void*) { v->value = 0; v->remaining = v->useCount; return true; },
        nullptr, true);
    ShadePass s{light};
    Scene_For_Each(&p->scene, Shade_Primitive, &s, true);
}

// ---- passes ----

enum PassEntry { Pass_Paint, Pass_Undeformed, Pass_Vectors, Pass_Numbers, Pass_Quick };

struct PaintPass {
    int entry;
    bool write;
    void* out;
    int dx, dy;
};

static bool Run_Pass(ScenePrimitive* q, void* data) {
    PaintPass* pass = static_cast<PaintPass*>(data);
    const PrimitiveClass* c = q->primClass;
    bool counted = pass->entry == Pass_Vectors || pass->entry == Pass_Numbers;
    if (counted && (q->flags & Prim_Counted))
        for (SceneVertex* v : q->vertices)
            if (v && v->remaining) --v->remaining;
    if (!c) return true;
    if (pass->write) {
        void (*const entries[4])(void*, ScenePrimitive*, void*) = {c->write, c->writeUndeformed,
                                                                   c->writeVectors, c->writeNumbers};
        if (entries[pass->entry]) entries[pass->entry](pass->out, q, c->userData);
        return true;
    }
    if (pass->entry == Pass_Quick) {
        if (c->paintQuick) c->paintQuick(q, pass->dx, pass->dy, c->userData);
        return true;
    }
    void (*const entries[4])(ScenePrimitive*, void*) = {c->paint, c->paintUndeformed,
                                                        c->paintVectors, c->paintNumbers};
    if (entries[pass->entry]) entries[pass->entry](q, c->userData);
    return true;
}

static void Picture_Pass(PictureLayer* p, int entry, bool write, void* out, int dx = 0, int dy = 0) {
    if (entry == Pass_Vectors || entry == Pass_Numbers) Reset_Remaining_Counts(&p->scene);
    PaintPass pass{entry, write, out, dx, dy};
    if (write && Write_Begin_Hook) Write_Begin_Hook(out);
    Scene_For_Each(&p->scene, Run_Pass, &pass, true);
    if (write && Write_End_Hook) Write_End_Hook(out);
}

void Picture_Paint(PictureLayer* p) { Picture_Pass(p, Pass_Paint, false, nullptr); }
void Picture_Paint_Undeformed(PictureLayer* p) { Picture_Pass(p, Pass_Undeformed, false, nullptr); }
void Picture_Paint_Vectors(PictureLayer* p) {
    Begin_Screen_Value_Tables();
    Picture_Pass(p, Pass_Vectors, false, nullptr);
    End_Screen_Value_Tables();
}
void Picture_Paint_Numbers(PictureLayer* p) {
    Begin_Screen_Value_Tables();
    Picture_Pass(p, Pass_Numbers, false, nullptr);
    End_Screen_Value_Tables();
}
void Picture_Paint_Members(PictureLayer* p, int dx, int dy) {
    Picture_Pass(p, Pass_Quick, false, nullptr, dx, dy);
}
void Write_Picture_Layer(PictureLayer* p, void* out) { Picture_Pass(p, Pass_Paint, true, out); }
void Write_Picture_Layer_Undeformed(PictureLayer* p, void* out) {
    Picture_Pass(p, Pass_Undeformed, true, out);
}
void Write_Picture_Layer_Vectors(PictureLayer* p, void* out) {
    Picture_Pass(p, Pass_Vectors, true, out);
}
void Write_Picture_Layer_Numbers(PictureLayer* p, void* out) {
    Picture_Pass(p, Pass_Numbers, true, out);
}

// ---- picking ----

static int Pick_List(PaintScene* scene, const int16_t* query, PickHit* hit, PickAbort abort,
                     void* abortData) {
    for (int i = scene->primitives->size() - 1; i >= 0; --i) {
        if (abort && abort(abortData)) return 4096;
        ScenePrimitive* q = Scene_Primitive_At(scene, i);
        const PrimitiveClass* c = q->primClass;
        if (!c || !c->pick) continue;
        int r = c->pick(q, c->userData, query, hit->data);
        if (r == 0) return 0;
        if (r == 2) {
            hit->primitive = q;
            return 2;
        }
    }
    return 0;
}

int Pick_In_Group(PaintScene* scene, PixelPoint point, PickHit* hit, int16_t tolerance,
                  PickAbort abort, void* abortData) {
    int16_t query[3] = {point.x, point.y, tolerance};
    return Pick_List(scene, query, hit, abort, abortData);
}

int Pick_Child_Scene(ScenePrimitive* p, void*, const int16_t* query, int32_t* hitData) {
    if (!p->child || !p->child->primitives) return 1;
    int16_t copy[3] = {query[0], query[1], query[2]};
    PickHit own{};
    int r = Pick_List(p->child, copy, &own, nullptr, nullptr);
    if (r != 2) return 1;
    for (int i = 0; i < 3; ++i) hitData[i] = own.data[i];
    return 2;
}

// The line test along pixels a -> b; weights for a and b through wa, wb.
static bool Hit_Line(const int16_t* a, const int16_t* b, const int16_t* q, int tol, float& wa,
                     float& wb) {
    double ex = double(b[0]) - a[0], ey = double(b[1]) - a[1];
    double px = double(q[0]) - a[0], py = double(q[1]) - a[1];
    double L = std::sqrt(ex * ex + ey * ey);
    if (L == 0) return false;
    double s = (px * ex + py * ey) / L;
    double d = (px * ey - py * ex) / L;
    if (std::fabs(d) > tol || s < -tol || s > L + tol) return false;
    wa = float(1 - s / L);
    wb = float(s / L);
    return true;
}

bool Prim_Hit_Pixel(const ScenePrimitive* p, const int16_t* query, float* w, int tol) {
    const int16_t* p0 = p->vertices[0]->pixel;
    const int16_t* p1 = p->vertices[1]->pixel;
    const int16_t* p2 = p->vertices[2]->pixel;
    if (p->kind == 2) {
        long ax[3] = {long(p0[0]) - query[0], long(p1[0]) - query[0], long(p2[0]) - query[0]};
        long ay[3] = {long(p0[1]) - query[1], long(p1[1]) - query[1], long(p2[1]) - query[1]};
        auto allSign = [](const long* a, int sign) {
            return a[0] * sign > 0 && a[1] * sign > 0 && a[2] * sign > 0;
        };
        if (allSign(ax, 1) || allSign(ax, -1) || allSign(ay, 1) || allSign(ay, -1)) return false;
        long o = ax[0] * ay[1] - ay[0] * ax[1];
        long t = ax[1] * ay[2] - ay[1] * ax[2];
        long u = ax[2] * ay[0] - ay[2] * ax[0];
        bool neg = o < 0 || t < 0 || u < 0, pos = o > 0 || t > 0 || u > 0;
        if (neg && pos) return false;
        long sum = t + u + o;
        if (sum == 0) { w[0] = 0; w[1] = 0; w[2] = 1; }
        else { w[0] = float(t) / sum; w[1] = float(u) / sum; w[2] = float(o) / sum; }
        return true;
    }
    float wa, wb;
    if (p->kind == 1 && Hit_Line(p0, p1, query, tol, wa, wb)) {
        w[0] = wa; w[1] = wb; w[2] = 0;
        return true;
    }
    if (p->kind == 0 && p->vertices[2] != p->vertices[0] && Hit_Line(p0, p2, query, tol, wa, wb)) {
        w[0] = wa; w[1] = 0; w[2] = wb;
        return true;
    }
    long dx = long(query[0]) - p0[0], dy = long(query[1]) - p0[1];
    if (dx * dx + dy * dy > long(tol) * tol) return false;
    w[0] = 1; w[1] = 0; w[2] = 0;
    return true;
}

bool Triangle_Weights_UV(const ScenePrimitive* p, const Vec2& point, float* weights) {
    Vec2 c[3];
    for (int i = 0; i < 3; ++i)
        c[i] = {float(double(p->vertices[i]->u) - point.x), float(double(p->vertices[i]->v) - point.y)};
    Vec2 local;
    if (!Tri_Contains_Origin(c[0], c[1], c[2], &local)) return false;
    weights[0] = 1 - (local.x + local.y);
    weights[1] = local.x;
    weights[2] = local.y;
    return true;
}

bool Scene_Find_Triangle_UV(PaintScene* scene, const Vec2& point, TriangleHit* result) {
    for (int i = scene->primitives->size() - 1; i >= 0; --i) {
        ScenePrimitive* q = Scene_Primitive_At(scene, i);
        if (q->vertices[1] == q->vertices[2] || q->vertices[0] == q->vertices[1]) continue;
        if (Triangle_Weights_UV(q, point, result->weights)) {
            result->primitive = q;
            return true;
        }
    }
    return false;
}

// ---- coordinates ----

Vec3 Picture_View_Of(const PictureLayer* p, const Vec3& model) {
    Vec3 r;
    Transform_Apply(r, model, p->modelTransform);
    return r;
}

PixelPoint Picture_Pixel_Of(const PictureLayer* p, const Vec3& model) {
    Vec3 r = Picture_View_Of(p, model);
    return Mapping_World_To_Pixel(p->mapping, Vec2{r.x, r.y});
}

Vec3 Picture_Model_Of_Pixel(const PictureLayer* p, PixelPoint pixel) {
    Vec2 w = Mapping_Pixel_To_World(p->mapping, pixel.x, pixel.y);
    Transform3D inverse;
    Transform_Invert(inverse, p->modelTransform);
    Vec3 r;
    Transform_Apply(r, Vec3{w.x, w.y, 0}, inverse);
    return r;
}

Box3 Picture_View_Box(const PictureLayer* p, PaintScene* scene) {
    struct B { const PictureLayer* p; Box3 box; } b{p, {0, 0, 0, 0, 0, 0, 1}};
    Scene_Visit_All_Vertices(
        scene,
        [](SceneVertex* v, void* data) {
            B* b = static_cast<B*>(data);
            Vec3 r = Picture_View_Of(b->p, v->position);
            Box3& x = b->box;
            if (x.empty) { x = {r.x, r.y, r.z, r.x, r.y, r.z, 0}; return true; }
            x.xmin = std::min(x.xmin, r.x); x.ymin = std::min(x.ymin, r.y); x.zmin = std::min(x.zmin, r.z);
            x.xmax = std::max(x.xmax, r.x); x.ymax = std::max(x.ymax, r.y); x.zmax = std::max(x.zmax, r.z);
            return true;
        },
        &b, true);
    return b.box;
}
