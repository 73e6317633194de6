/*
 * Holds the vertices, primitives and planes of a scene and puts the primitives in drawing order,
 * far to near. Vertices and primitives are taken from pools shared by all scenes and appended to
 * the scene's lists. Three orderings exist: a plain sort by bias and depth, a painter sort that
 * can refine the depth order by pairwise tests, and a sort by a tree of planes that is built once
 * and renumbered for each view direction. They go on to the child scenes as well. View positions
 * and depths must be set before sorting, since nothing here computes them.
 */
#include "talmurix/present/tlx_scene.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>
#include <vector>

#include "talmurix/app/tlx_busy.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/objects/tlx_pool.h"
#include "talmurix/objects/tlx_thing.h"
#include "talmurix/objects/tlx_transform.h"

// Optional hook, called after each added primitive and at each position of the reordering painter
// sort; null leaves it out.
void (*IsBusyFct)() = nullptr;

static FixedPool VertexPool(sizeof(SceneVertex), 30);
static FixedPool PrimitivePool(sizeof(ScenePrimitive), 30);
// Comparators receive two elements and no context, so the scale reaches them through this
// variable. It must be set before any sort that can end in Prim_Compare_Painter.
static float compare_scale = 0;  // scale of the bias in the running sort

int32_t Scene_Vertices_In_Use() { return VertexPool.inUse; }
int32_t Scene_Primitives_In_Use() { return PrimitivePool.inUse; }
void Set_Compare_Scale(float scale) { compare_scale = scale; }

// ---- element operations of the three lists ----

static void Vertex_Release(Element e) {
    if (e) VertexPool.release(reinterpret_cast<void*>(e));
}
static void Primitive_Release_Element(Element e) {
    if (e) Primitive_Release(reinterpret_cast<ScenePrimitive*>(e));
}
static int Prim_Compare_Depth_Element(Element a, Element b) {
    return Prim_Compare_Depth(reinterpret_cast<const ScenePrimitive*>(a),
                              reinterpret_cast<const ScenePrimitive*>(b));
}
static bool Prim_Equal_Depth_Element(Element a, Element b) {
    return Prim_Equal_Depth(reinterpret_cast<const ScenePrimitive*>(a),
                            reinterpret_cast<const ScenePrimitive*>(b));
}
static void Plane_Release(Element e) { delete reinterpret_cast<ScenePlane*>(e); }

// Built on the first call and shared by every primitive list: op 5 releases an element, op 6
// orders two and op 7 tests them for equality.
static const ElementOps* Primitive_Ops() {
    static ElementOps ops;
    static const ElementOps* made =
        Make_Element_Ops(&ops, nullptr,
                         {Element_Op(5, Primitive_Release_Element),
                          Element_Op(6, Prim_Compare_Depth_Element),
                          Element_Op(7, Prim_Equal_Depth_Element)});
    return made;
}
static const ElementOps* Vertex_Ops() {
    static ElementOps ops;
    static const ElementOps* made = Make_Element_Ops(&ops, nullptr, {Element_Op(5, Vertex_Release)});
    return made;
}
static const ElementOps* Plane_Ops() {
    static ElementOps ops;
    static const ElementOps* made = Make_Element_Ops(&ops, nullptr, {Element_Op(5, Plane_Release)});
    return made;
}

// ---- plane index ----
// Planes filed under their quantised normal and distance. A query for a triangle visits every
// cell that can hold a plane passing the exact tolerance test, so the answer (lowest creation
// index passing it) is that of the scan of the whole list.

struct PlaneIndex {
    // Within a cell the planes stand in creation order, because Scene_New_Plane files each one as
    // it is made. Index_Find relies on this to leave a cell early.
    std::unordered_map<uint64_t, std::vector<ScenePlane*>> cells;
    // Largest tolerance of any filed plane. Queries are widened by it, so the plane with the
    // loosest test is still reached.
    float maxTolerance = 0;
    double normalCell = 0.02;
    double distanceCell = 0;  // fixed by the first plane filed
};

// Packs 12 + 12 + 12 + 28 = 64 bits. Masking wraps the values: -1 becomes 0xFFF in a normal part,
// and distance cells 2^28 apart share a key. Shared keys do not change the answer, as each plane
// found still has to pass the exact test.
static uint64_t Cell_Key(int64_t a, int64_t b, int64_t c, int64_t d) {
    auto part = [](int64_t v, int bits) { return uint64_t(v) & ((uint64_t(1) << bits) - 1); };
    return part(a, 12) | part(b, 12) << 12 | part(c, 12) << 24 | part(d, 28) << 36;
}

static void Index_File(PlaneSet* set, ScenePlane* plane) {
    PlaneIndex* ix = set->index;
    // Converting NaN or infinity to int64_t is undefined, so such a plane stays out of the cells.
    // Under a finite tolerance it fails Within_Tolerance anyway.
    if (!(std::isfinite(plane->normal.x) && std::isfinite(plane->normal.y) &&
          std::isfinite(plane->normal.z) && std::isfinite(plane->distance)))
        return;
    ix->maxTolerance = std::max(ix->maxTolerance, plane->tolerance);
    // The first plane fixes the cell size. Changing it later would leave the keys already filed
    // unreachable. Tolerance 0.001 and distance 500 give max(1, 0.5, 1e-6) = 1.
    if (ix->distanceCell <= 0)
        ix->distanceCell = std::max({1000.0 * double(set->tolerance), 1e-3 * std::fabs(plane->distance), 1e-6});
    int64_t a = int64_t(std::floor(plane->normal.x / ix->normalCell));
    int64_t b = int64_t(std::floor(plane->normal.y / ix->normalCell));
    int64_t c = int64_t(std::floor(plane->normal.z / ix->normalCell));
    int64_t d = int64_t(std::floor(plane->distance / ix->distanceCell));
    ix->cells[Cell_Key(a, b, c, d)].push_back(plane);
}

static bool Within_Tolerance(const ScenePlane* plane, const ScenePrimitive* p) {
    int n = p->kind + 1;
    const SceneVertex* vs[3] = {p->vertices[0], p->kind >= 1 ? p->vertices[1] : nullptr,
                                p->kind == 2 ? p->vertices[2] : nullptr};
    for (int i = 0; i < n; ++i) {
        const SceneVertex* v = vs[i];
        if (!v) continue;
        // The negated <= makes a NaN distance fail the test.
        if (!(std::fabs(Plane_Distance(plane, v->position)) <= plane->tolerance)) return false;
    }
    return true;
}

// The list is in creation order, so the first hit is the lowest-created plane. Points and lines
// come here directly, triangles when the index could not settle them.
static ScenePlane* Scan_Planes(PlaneSet* set, const ScenePrimitive* p) {
    PArrBase* list = set->planeList;
    for (int i = 0, n = list->size(); i < n; ++i) {
        ScenePlane* plane = reinterpret_cast<ScenePlane*>(list->at(i));
        if (Within_Tolerance(plane, p)) return plane;
    }
    return nullptr;
}

// The lowest-created plane passing the exact test among the cells around the triangle's own
// plane, or false through searched when the cells cannot bound the answer.
static ScenePlane* Index_Find(PlaneSet* set, const ScenePrimitive* p, bool& searched) {
    searched = false;
    PlaneIndex* ix = set->index;
    // No plane has been filed yet, so the search counts as complete with nothing found.
    if (ix->distanceCell <= 0) { searched = true; return nullptr; }
    const Vec3& p0 = p->vertices[0]->position;
    const Vec3& p1 = p->vertices[1]->position;
    const Vec3& p2 = p->vertices[2]->position;
    double e1[3] = {double(p1.x) - p0.x, double(p1.y) - p0.y, double(p1.z) - p0.z};
    double e2[3] = {double(p2.x) - p0.x, double(p2.y) - p0.y, double(p2.z) - p0.z};
    double e3[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
    double cr[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                    e1[0] * e2[1] - e1[1] * e2[0]};
    double twiceArea = std::sqrt(cr[0] * cr[0] + cr[1] * cr[1] + cr[2] * cr[2]);
    auto len = [](const double* e) { return std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]); };
    double longest = std::max({len(e1), len(e2), len(e3)});
    // A triangle without area has no normal to look up. The negated tests also catch NaN; searched
    // stays false and the caller scans the list.
    if (!(twiceArea > 0) || !(longest > 0)) return nullptr;
    // For sides 3, 4 and 5 twice the area is 12, and the width is 12 / 5 = 2.4.
    double width = twiceArea / longest;  // smallest altitude
    // A passing plane's normal n makes an angle t with the triangle's normal where
    // |sin t| * width <= 2 * tolerance (all three corners within the tolerance).
    double T = double(ix->maxTolerance) * 1.0001 + 1e-12;
    double s = 2.0 * T / width;
    // From a sine of 0.5, or 30 degrees, the triangle is too narrow for its corners to pin down a
    // normal. Width 2.4 and tolerance 0.012 give about 0.01, and the search goes on.
    if (s >= 0.5) return nullptr;
    double t = std::asin(s) * 1.001 + 1e-9;         // largest angle
    // Length of the chord between two unit vectors at angle t. The small additions here and in t
    // leave room for rounding.
    double rn = 2.0 * std::sin(t / 2) + 1e-7;       // largest |n - nt|
    double nt[3] = {cr[0] / twiceArea, cr[1] / twiceArea, cr[2] / twiceArea};
    double r0 = std::sqrt(Vec3_Dot(p0, p0));
    double dt = nt[0] * p0.x + nt[1] * p0.y + nt[2] * p0.z;
    // A passing plane's distance is within T of the product of n and p0, which in turn differs
    // from dt by at most rn * r0. Triangles far from the origin therefore need more distance
    // cells.
    double rd = rn * r0 + T + 1e-6 * (std::fabs(dt) + 1);
    double nc = ix->normalCell, dc = ix->distanceCell;
    ScenePlane* best = nullptr;
    // A plane made from a triangle of opposite winding has both normal and distance negated, so
    // both signs are searched.
    for (int sign = 1; sign >= -1; sign -= 2) {
        int64_t lo[4], hi[4];
        for (int k = 0; k < 3; ++k) {
            // A component of 0 with rn = 0.01 and cells of 0.02 runs from floor(-0.5) = -1 to
            // floor(0.5) = 0, two cells.
            lo[k] = int64_t(std::floor((sign * nt[k] - rn) / nc));
            hi[k] = int64_t(std::floor((sign * nt[k] + rn) / nc));
        }
        lo[3] = int64_t(std::floor((sign * dt - rd) / dc));
        hi[3] = int64_t(std::floor((sign * dt + rd) / dc));
        int64_t cells = (hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
        // Beyond 64 distance cells or 512 cells in all, the caller scans the list instead. A plane
        // already found for the first sign is dropped too, because a lower-created one may lie in
        // the cells not visited.
        if (hi[3] - lo[3] + 1 > 64 || cells * (hi[3] - lo[3] + 1) > 512) return nullptr;
        for (int64_t a = lo[0]; a <= hi[0]; ++a)
            for (int64_t b = lo[1]; b <= hi[1]; ++b)
                for (int64_t c = lo[2]; c <= hi[2]; ++c)
                    for (int64_t d = lo[3]; d <= hi[3]; ++d) {
                        auto it = ix->cells.find(Cell_Key(a, b, c, d));
                        if (it == ix->cells.end()) continue;
                        for (ScenePlane* plane : it->second) {
                            // The rest of the cell was created later still, so nothing in it can
                            // beat the best.
                            if (best && plane->creation >= best->creation) break;
                            if (Within_Tolerance(plane, p)) { best = plane; break; }
                        }
                    }
    }
    searched = true;
    return best;
}

// ---- scene records ----

void Scene_Init(PaintScene* scene, PictureLayer* picture, uint32_t flags, float tolerance) {
    scene->primitives = new PArrBase(Primitive_Ops());
    scene->vertices = new PArrBase(Vertex_Ops());
    scene->planes = new PlaneSet;
    scene->planes->planeList = new PArrBase(Plane_Ops());
    scene->planes->tolerance = tolerance;
    scene->planes->index = new PlaneIndex;
    scene->picture = picture;
    // The tree starts as not built, so the first Scene_Order_By_Tree files the primitives in it.
    scene->flags = flags | Scene_Tree_Not_Built;
}

// Frees everything below the node and leaves the node itself, now a leaf, to the caller. The
// explicit stack keeps a deep tree from exhausting the call stack.
void PlaneTree_Free(PlaneNode* node) {
    if (!node) return;
    std::vector<PlaneNode*> stack{node->back, node->front};
    node->back = node->front = nullptr;
    while (!stack.empty()) {
        PlaneNode* n = stack.back();
        stack.pop_back();
        if (!n) continue;
        stack.push_back(n->back);
        stack.push_back(n->front);
        delete n;
    }
}

void Scene_Destroy(PaintScene* scene) {
    if (!scene) return;
    // Primitives go before vertices, because releasing a primitive with vertex owner flags reads
    // the owners through its vertices.
    if (scene->primitives) { scene->primitives->removeAll(); delete scene->primitives; }
    if (scene->vertices) { scene->vertices->removeAll(); delete scene->vertices; }
    if (PlaneSet* set = scene->planes) {
        set->planeList->removeAll();
        delete set->planeList;
        PlaneTree_Free(set->root);
        delete set->root;
        delete set->index;
        delete set;
    }
    // With the pointers cleared, a second call finds nothing to free. The scene record itself is
    // left to the caller.
    scene->primitives = scene->vertices = nullptr;
    scene->planes = nullptr;
}

SceneVertex* Scene_Add_Vertex(PaintScene* scene, Geometric* owner, const Vec3& position,
                              const Vec2& planeCoordinates, float zOffset) {
    void* record = VertexPool.alloc();
    if (!record) return nullptr;
    SceneVertex* v = new (record) SceneVertex{};
    v->u = planeCoordinates.x;
    v->v = planeCoordinates.y;
    v->position = position;
    v->zOffset = zOffset;
    v->owner = owner;
    scene->vertices->addLast(reinterpret_cast<Element>(v));
    // Read after the append, so vertex numbers start at 1.
    v->index = scene->vertices->size();
    if (scene->picture) Picture_Add_Vertex_Bounds(scene->picture, v);
    return v;
}

// Compares pointers, not positions: (a, a, a) is a point, (a, b, b) a line and (a, b, c) a
// triangle. (a, a, b) also gets 0, and the sorting code treats it as a line from vertex 0 to
// vertex 2.
static int Kind_Of(const SceneVertex* v0, const SceneVertex* v1, const SceneVertex* v2) {
    if (v0 == v1) return 0;
    if (v1 == v2) return 1;
    return 2;
}

ScenePrimitive* Scene_Add_Triangle(PaintScene* scene, Geometric* owner, SceneVertex* v0,
                                   SceneVertex* v1, SceneVertex* v2,
                                   const PrimitiveClass* primClass, uint32_t flags,
                                   PaintScene* child, ScenePlane* plane) {
    void* record = PrimitivePool.alloc();
    if (!record) return nullptr;
    ScenePrimitive* p = new (record) ScenePrimitive{};
    p->owner = owner;
    p->vertices[0] = v0;
    p->vertices[1] = v1;
    p->vertices[2] = v2;
    p->child = child;
    p->primClass = primClass;
    p->flags = flags;
    p->kind = Kind_Of(v0, v1, v2);
    // Counted per slot, so a point (a, a, a) adds 3 to its vertex.
    if (flags & Prim_Counted)
        for (SceneVertex* v : p->vertices)
            if (v) ++v->useCount;
    scene->primitives->addLast(reinterpret_cast<Element>(p));
    // A primitive given a plane enters the tree at once; the others wait until Scene_Order_By_Tree
    // builds it.
    if (plane) Scene_Tree_Insert(scene->planes, p, plane);
    if (IsBusyFct) IsBusyFct();
    return p;
}

void Primitive_Release(ScenePrimitive* p) {
    if (!p) return;
    // A vertex shared by several vertex slots owns its object once.
    Geometric* freed[4] = {nullptr, nullptr, nullptr, nullptr};
    // Deletes an object once, however many slots of this primitive name it. Nothing is remembered
    // between primitives, so only one primitive may carry an ownership flag for a given object.
    auto release = [&](Geometric* g, int slot) {
        if (!g) return;
        for (Geometric* f : freed)
            if (f == g) return;
        freed[slot] = g;
        delete g;
    };
    if (p->flags & Prim_Owns_Owner) release(p->owner, 0);
    // The shift requires the flags of vertices 1 and 2 to be the two bits directly above
    // Prim_Owns_Vertex0_Owner.
    for (int i = 0; i < 3; ++i)
        if ((p->flags & (uint32_t(Prim_Owns_Vertex0_Owner) << i)) && p->vertices[i])
            release(p->vertices[i]->owner, i + 1);
    if ((p->flags & Prim_Owns_Child) && p->child) {
        Scene_Destroy(p->child);
        delete p->child;
    }
    // Placement new built the record in pool memory, so the destructor is run by hand before the
    // memory goes back.
    p->~ScenePrimitive();
    PrimitivePool.release(p);
}

// ---- planes ----

ScenePlane* Scene_New_Plane(PlaneSet* set, const Vec3& normal, float distance, float tolerance,
                            void* link) {
    ScenePlane* plane = new ScenePlane{};
    plane->link = link;
    plane->normal = normal;
    Vec3_Normalise_In_Place(plane->normal);
    // Only the normal is rescaled, so the caller must pass the distance that belongs to the unit
    // normal.
    plane->distance = distance;
    plane->tolerance = tolerance;
    // Taken before the append, so it starts at 0 and matches the position in the list that
    // Scan_Planes walks.
    plane->creation = set->planeList->size();
    set->planeList->addLast(reinterpret_cast<Element>(plane));
    Index_File(set, plane);
    return plane;
}

// Signed, positive on the side the normal points to: normal (0, 0, 1), distance 5 and point (1, 2,
// 8) give 3.
float Plane_Distance(const ScenePlane* plane, const Vec3& point) {
    return float(Vec3_Dot(plane->normal, point) - plane->distance);
}

// Reuses the lowest-created plane that fits, so coplanar triangles share one. A triangle without a
// match gets a new plane through its vertex 0. A point or line spans no plane, so without a match
// the result is null.
ScenePlane* Scene_Find_Plane(PlaneSet* set, const ScenePrimitive* p) {
    ScenePlane* found = nullptr;
    bool searched = false;
    if (p->kind == 2) found = Index_Find(set, p, searched);
    if (!searched) found = Scan_Planes(set, p);
    if (found || p->kind != 2) return found;
    Vec3 n;
    Vec3_Unit(n, Vec3_Cross(Vec3_Sub(p->vertices[1]->position, p->vertices[0]->position),
                            Vec3_Sub(p->vertices[2]->position, p->vertices[0]->position)));
    return Scene_New_Plane(set, n, float(Vec3_Dot(n, p->vertices[0]->position)), set->tolerance,
                           nullptr);
}

// Returns 0 when the tested vertices are all within tolerance, 1 for the back and 2 for the front.
// A primitive that crosses the plane is not split but goes by its mean: distances -1, 2 and 2 give
// mean 1 and the front. A mean of exactly 0 with a vertex beyond the tolerance also counts as
// front.
int Plane_Classify(const ScenePlane* plane, const ScenePrimitive* p, float* mean) {
    int n = p->kind + 1;
    const SceneVertex* vs[3] = {p->vertices[0], p->vertices[1], p->vertices[2]};
    if (p->kind == 0) vs[1] = p->vertices[2];  // a line from vertex 0 to vertex 2, or a point
    if (p->kind == 0 && p->vertices[2] && p->vertices[2] != p->vertices[0]) n = 2;
    double sum = 0;
    bool beyond = false;
    for (int i = 0; i < n; ++i) {
        float d = Plane_Distance(plane, vs[i]->position);
        sum += d;
        if (std::fabs(d) > plane->tolerance) beyond = true;
    }
    float m = float(sum / n);
    if (mean) *mean = m;
    if (!beyond) return 0;
    return m < 0 ? 1 : 2;
}

static PlaneNode* New_Node(ScenePlane* plane, PlaneNode* parent) {
    return new PlaneNode{0, plane, parent, nullptr, nullptr};
}

// Walks down from node until it meets the given plane, a plane the primitive lies on, or an empty
// place, where a new leaf is hung. The node must not be null.
void Scene_Tree_Insert_From(PlaneSet* set, PlaneNode* node, ScenePrimitive* p,
                            ScenePlane* plane) {
    (void)set;
    for (;;) {
        // A node without a plane has no sides to choose between, so whatever reaches it is filed
        // there and it gets no children.
        if (!node->plane || node->plane == plane) break;
        int side = Plane_Classify(node->plane, p, nullptr);
        if (side == 0) break;
        // A reference to the child pointer, so that storing the new node links it into the tree.
        PlaneNode*& next = side == 1 ? node->back : node->front;
        if (!next) {
            next = New_Node(plane, node);
            node = next;
            break;
        }
        node = next;
    }
    p->node = node;
}

// The first primitive inserted gives the root its plane. If that plane is null, everything
// inserted later stops at the root, which is why triangles are inserted first.
void Scene_Tree_Insert(PlaneSet* set, ScenePrimitive* p, ScenePlane* plane) {
    p->node = nullptr;
    if (!plane) plane = Scene_Find_Plane(set, p);
    if (!set->root) {
        set->root = New_Node(plane, nullptr);
        p->node = set->root;
        return;
    }
    Scene_Tree_Insert_From(set, set->root, p, plane);
}

// ---- visiting ----

struct VisitContext {
    ScenePrimitiveVisit function;
    void* data;
    bool descend;
    bool childrenFirst;
};

// A false result is handed back to forEach. It also skips what was still due for this primitive:
// its child scene, or the primitive itself when children go first.
static bool Scene_Visit(Element e, void* d) {
    ScenePrimitive* p = reinterpret_cast<ScenePrimitive*>(e);
    VisitContext* c = static_cast<VisitContext*>(d);
    auto visitChild = [&]() {
        if (!p->child || !p->child->primitives) return true;
        // The child scene's own flag decides its order; function, data and descend carry over.
        VisitContext nested{c->function, c->data, c->descend,
                            (p->child->flags & Scene_Children_First) != 0};
        return p->child->primitives->forEach(Scene_Visit, &nested);
    };
    if (c->childrenFirst) {
        if (!c->descend) return c->function(p, c->data);
        if (!visitChild()) return false;
        return c->function(p, c->data);
    }
    bool r = c->function(p, c->data);
    if (!c->descend || !r) return r;
    return visitChild();
}

bool Scene_For_Each(PaintScene* scene, ScenePrimitiveVisit function, void* data, bool descend) {
    VisitContext c{function, data, descend, (scene->flags & Scene_Children_First) != 0};
    return scene->primitives->forEach(Scene_Visit, &c);
}

bool Scene_Visit_All_Vertices(PaintScene* scene, SceneVertexVisit function, void* data,
                              bool descend) {
    // The scene's own vertices come before those of its child scenes. The size is read once, so
    // the function must not remove vertices.
    for (int i = 0, n = scene->vertices->size(); i < n; ++i)
        if (!function(Scene_Vertex_At(scene, i), data)) return false;
    if (!descend) return true;
    for (int i = 0, n = scene->primitives->size(); i < n; ++i) {
        ScenePrimitive* p = Scene_Primitive_At(scene, i);
        if (p->child && !Scene_Visit_All_Vertices(p->child, function, data, true)) return false;
    }
    return true;
}

// Refills the working counter of the vertices, child scenes included, and leaves useCount as it
// was.
void Reset_Remaining_Counts(PaintScene* scene) {
    Scene_Visit_All_Vertices(
        scene, [](SceneVertex* v, void*) { v->remaining = v->useCount; return true; }, nullptr,
        true);
}

// ---- comparisons ----

float Prim_Bias(const ScenePrimitive* p) {
    const PrimitiveClass* c = p->primClass;
    if (!c) return 0;
    // A function takes precedence over the fixed value. Comparators call it again for each pair,
    // so it must give the same result throughout a sort.
    return c->biasFunction ? c->biasFunction(const_cast<ScenePrimitive*>(p), c->userData)
                           : c->biasValue;
}

// A NaN on either side compares as equal.
static int Three_Way(float a, float b) { return a < b ? -1 : a > b ? 1 : 0; }

static int Compare_Third_Vertex(const ScenePrimitive* a, const ScenePrimitive* b) {
    const SceneVertex* va = a->vertices[2];
    const SceneVertex* vb = b->vertices[2];
    if (!va || !vb) return 0;
    int r = Three_Way(va->viewPosition.y, vb->viewPosition.y);
    return r ? r : Three_Way(va->viewPosition.x, vb->viewPosition.x);
}

// Ascending depth with the scaled bias added. At scale 2, depth 10 with bias 1 and depth 8 with
// bias 2 tie at 12; the second goes first for its larger bias.
int Prim_Compare_Painter(const ScenePrimitive* a, const ScenePrimitive* b) {
    float ba = Prim_Bias(a), bb = Prim_Bias(b);
    int r = Three_Way(a->minDepth + compare_scale * ba, b->minDepth + compare_scale * bb);
    if (r) return r;
    r = Three_Way(bb, ba);  // the larger bias first
    return r ? r : Compare_Third_Vertex(a, b);
}

// The unscaled bias outranks the depth: bias 0 at depth 9 comes before bias 1 at depth 2.
int Prim_Compare_Simple(const ScenePrimitive* a, const ScenePrimitive* b) {
    int r = Three_Way(Prim_Bias(a), Prim_Bias(b));
    if (r) return r;
    r = Three_Way(a->minDepth, b->minDepth);
    return r ? r : Compare_Third_Vertex(a, b);
}

// The numbers given by Number_Nodes decide first, and primitives without a node come before all
// that have one.
int Prim_Compare_Tree(const ScenePrimitive* a, const ScenePrimitive* b) {
    const PlaneNode* na = a->node;
    const PlaneNode* nb = b->node;
    if (na && nb && na->order != nb->order) return na->order < nb->order ? -1 : 1;
    if (!na && nb) return -1;
    if (na && !nb) return 1;
    // Between primitives filed on one plane the bias outranks the depth. Without a plane the
    // painter comparison decides, and that one depends on compare_scale.
    if (na && na->plane) {
        int r = Three_Way(Prim_Bias(a), Prim_Bias(b));
        if (r) return r;
        r = Three_Way(a->minDepth, b->minDepth);
        return r ? r : Compare_Third_Vertex(a, b);
    }
    return Prim_Compare_Painter(a, b);
}

int Prim_Compare_Depth(const ScenePrimitive* a, const ScenePrimitive* b) {
    int r = Three_Way(a->minDepth, b->minDepth);
    if (r) return r;
    r = Three_Way(Prim_Bias(a), Prim_Bias(b));
    if (r) return r;
    r = Three_Way(a->maxDepth, b->maxDepth);
    return r ? r : Compare_Third_Vertex(a, b);
}

// Looser than a 0 from Prim_Compare_Depth, since bias and third vertex are left out.
bool Prim_Equal_Depth(const ScenePrimitive* a, const ScenePrimitive* b) {
    return a->minDepth == b->minDepth && a->maxDepth == b->maxDepth;
}

// Wraps a primitive comparator as a plain function on list elements. Taking it as a template
// argument needs no context at run time.
template <int (*Compare)(const ScenePrimitive*, const ScenePrimitive*)>
static int Element_Order(Element a, Element b) {
    return Compare(reinterpret_cast<const ScenePrimitive*>(a),
                   reinterpret_cast<const ScenePrimitive*>(b));
}

// ---- orderings ----

static bool Is_Picture_Scene(const PaintScene* scene) {
    // Having a picture is not enough: the scene must be the very one embedded in it.
    return scene->picture && &scene->picture->scene == scene;
}

// Orders the child scenes of the scene's primitives: a child of a picture's primitive gets the
// painter sort unless it asks for the simple one; deeper children the other way round.
static void Order_Children(PaintScene* scene, bool reorder, float scale) {
    bool top = Is_Picture_Scene(scene);
    for (int i = 0, n = scene->primitives->size(); i < n; ++i) {
        ScenePrimitive* p = Scene_Primitive_At(scene, i);
        PaintScene* c = p->child;
        if (!c || !c->primitives) continue;
        bool painter = top ? !(c->flags & Scene_Plain_Children) : (c->flags & Scene_Painter_Children);
        if (painter)
            painterSort(c, reorder, scale);
        else
            Scene_Sort_Simple(c, reorder, scale);
    }
}

// reorder and scale have no effect on this scene's own sort; they are passed on for children that
// get the painter sort.
void Scene_Sort_Simple(PaintScene* scene, bool reorder, float scale) {
    scene->primitives->sort(Element_Order<Prim_Compare_Simple>);
    Order_Children(scene, reorder, scale);
}

Vec3 Line_Normal(const Vec3& d) {
    double s = double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
    if (s == 0) return {0, 0, 1};
    double q = double(d.z) * d.z / s;
    if (q == 1) return {1, 0, 0};
    double h = 1 / std::sqrt(1 - q);
    double g = -(d.z / s) * h;
    return {float(d.x * g), float(d.y * g), float(h + d.z * g)};
}

// The painter sort's view of one primitive: its normal turned to the viewer, its plane
// distance, box, mean depth and lifted bias.
struct Candidate {
    ScenePrimitive* p;
    int index;
    Vec3 n;
    double d;
    float xmin, xmax, ymin, ymax;
    float z;
    float w;
};

static Vec3 Prim_View_Normal(const ScenePrimitive* p) {
    const Vec3& a = p->vertices[0]->viewPosition;
    if (p->kind == 0) {
        const SceneVertex* v2 = p->vertices[2];
        if (!v2 || v2 == p->vertices[0]) return {0, 0, 1};
        return Line_Normal(Vec3_Sub(v2->viewPosition, a));
    }
    if (p->kind == 1) return Line_Normal(Vec3_Sub(p->vertices[1]->viewPosition, a));
    Vec3 n;
    Vec3_Unit(n, Vec3_Cross(Vec3_Sub(p->vertices[1]->viewPosition, a),
                            Vec3_Sub(p->vertices[2]->viewPosition, a)));
    // Judge reads larger products as nearer to the viewer, so the result must not depend on the
    // winding.
    if (n.z < 0) n = {-n.x, -n.y, -n.z};
    return n;
}

// The distinct vertices of a primitive: vertex 0, then vertex 1 of a line or triangle, vertex 2
// of a triangle or of a line from vertex 0 to vertex 2.
static int Distinct_Vertices(const ScenePrimitive* p, const SceneVertex** out) {
    int n = 0;
    out[n++] = p->vertices[0];
    if (p->kind >= 1) out[n++] = p->vertices[1];
    if (p->kind == 2 || (p->kind == 0 && p->vertices[2] && p->vertices[2] != p->vertices[0]))
        out[n++] = p->vertices[2];
    return n;
}

static void Set_Up(Candidate& k, ScenePrimitive* p, int index, float scale) {
    k.p = p;
    k.index = index;
    const SceneVertex* vs[3];
    int n = Distinct_Vertices(p, vs);
    k.xmin = k.xmax = vs[0]->viewPosition.x;
    k.ymin = k.ymax = vs[0]->viewPosition.y;
    for (int i = 1; i < n; ++i) {
        k.xmin = std::min(k.xmin, vs[i]->viewPosition.x);
        k.xmax = std::max(k.xmax, vs[i]->viewPosition.x);
        k.ymin = std::min(k.ymin, vs[i]->viewPosition.y);
        k.ymax = std::max(k.ymax, vs[i]->viewPosition.y);
    }
    k.n = Prim_View_Normal(p);
    const SceneVertex* const* v = p->vertices;
    if (p->kind == 0)
        k.z = v[0]->viewPosition.z;
    else if (p->kind == 1)
        k.z = (v[0]->viewPosition.z + v[1]->viewPosition.z) * 0.5f;
    else
        k.z = (v[0]->viewPosition.z + v[1]->viewPosition.z + v[2]->viewPosition.z) * 0.33333334f;
    k.w = scale * Prim_Bias(p);
    k.d = Vec3_Dot(k.n, v[0]->viewPosition);
}

// Reads all three slots, so a point or line must repeat its vertices there instead of leaving
// null.
static bool All_Three(const ScenePrimitive* p, bool (*test)(float, float, float), float limit) {
    for (const SceneVertex* v : p->vertices)
        if (!test(v->viewPosition.x, v->viewPosition.y, limit)) return false;
    return true;
}

// Whether J must be drawn before K (J becomes the candidate), or nothing decides.
enum Verdict { Next, Stop, Swap };

static Verdict Judge(const Candidate& k, ScenePrimitive* j, float wJ, float eps, int i,
                     int maxMoved) {
    // J starts no lower than K ends, so K may go first. The list was sorted by lifted minDepth,
    // and past maxMoved no move has disturbed it, so the remaining entries start no lower either
    // and the scan can stop.
    if (j->minDepth + wJ + eps >= k.p->maxDepth + k.w) return i > maxMoved ? Stop : Next;
    const SceneVertex* const* jv = j->vertices;
    auto below = [](float a, float, float lim) { return a < lim; };
    auto above = [](float a, float, float lim) { return a > lim; };
    auto belowY = [](float, float b, float lim) { return b < lim; };
    auto aboveY = [](float, float b, float lim) { return b > lim; };
    // Primitives whose boxes are apart in x or y cannot cover each other. Boxes that just touch go
    // on to the plane tests.
    if (All_Three(j, below, k.xmin) || All_Three(j, above, k.xmax)) return Next;
    if (All_Three(j, belowY, k.ymin) || All_Three(j, aboveY, k.ymax)) return Next;
    // K's plane, shifted along z by the difference of the two biases and eased by eps. Normal (0,
    // 0, 1), d = 5, biases 1 and 0 and eps = 0.01 give T = 5.99, so a J at depth 6 counts as in
    // front.
    double T = k.d - eps + double(k.n.z) * (k.w - wJ);
    bool jFront = true, jBehind = true;
    for (int m = 0; m < 3; ++m) {
        double s = Vec3_Dot(k.n, jv[m]->viewPosition);
        if (!(s >= T)) jFront = false;
        if (!(s <= T + 2 * eps)) jBehind = false;
    }
    if (jFront) return Next;
    Vec3 nJ = Prim_View_Normal(j);
    // The same test with the roles exchanged: J's plane, shifted by J's bias less K's.
    double DJ = Vec3_Dot(nJ, jv[0]->viewPosition) + double(nJ.z) * (wJ - k.w) + eps;
    bool kBehind = true, kFront = true;
    for (int m = 0; m < 3; ++m) {
        double s = Vec3_Dot(nJ, k.p->vertices[m]->viewPosition);
        if (!(s <= DJ)) kBehind = false;
        if (!(s >= DJ - 2 * eps)) kFront = false;
    }
    // K behind J's plane keeps its turn. K in front of that plane, or J behind K's, means that J
    // has to be drawn first.
    if (kBehind) return Next;
    if (kFront) return Swap;
    if (jBehind) return Swap;
    // Neither plane separates the two. A triangle then goes before a line and a line before a
    // point, so the thinner primitive is drawn over the other.
    if (k.p->kind > j->kind) return Next;
    const SceneVertex* vs[3];
    int n = Distinct_Vertices(j, vs);
    float sum = 0;
    for (int m = 0; m < n; ++m) sum += vs[m]->viewPosition.z;
    float zJ = sum / float(n);
    // The lifted mean depths decide last, and on a tie K keeps its turn.
    return zJ + wJ < k.z + k.w ? Swap : Next;
}

namespace {
// A busy phase for the length of a large sort, ended on every way out.
struct Sort_Busy_Phase {
    bool on;
    explicit Sort_Busy_Phase(bool large) : on(large) {
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // c of the next syllable is one.
        if (on) Begin_Busy_View("Die Fl\x84" "chen werden sortiert", 20);  // Flächen
    }
    ~Sort_Busy_Phase() {
        if (on) End_Busy_View();
    }
};
}  // namespace

void painterSort(PaintScene* scene, bool reorder, float scale) {
    PArrBase* list = scene->primitives;
    compare_scale = scale;
    list->sort(Element_Order<Prim_Compare_Painter>);
    if (reorder) {
        int count = list->size();
        if (count < 2) return;
        Sort_Busy_Phase phase(count > 1000);
        float eps = 0.01f * scale;
        // visits[i] == stamp: position i was a candidate for the current pos; a new stamp per
        // position resets every counter at once.
        std::vector<int32_t> visits(size_t(count), 0);
        // Highest position a primitive has been moved forward from. Up to there the depth order
        // may be broken, so the scan must not stop early.
        int maxMoved = 0;
        // Positions before pos are final. Each pass looks for a primitive that none of the
        // remaining ones has to precede, and moves it to pos.
        for (int pos = 0; pos < count - 1; ++pos) {
            if (IsBusyFct) IsBusyFct();
            // Starts at 1, so no stamp equals the initial 0.
            int32_t stamp = pos + 1;
            ScenePrimitive* first = Scene_Primitive_At(scene, pos);
            if (!first) { Raise_Null_Argument("painterSort"); return; }
            Candidate k;
            Set_Up(k, first, pos, scale);
            visits[size_t(pos)] = stamp;
            bool cycle = false;
            for (int i = pos; i < count && !cycle; ++i) {
                if (i == k.index) continue;
                ScenePrimitive* j = Scene_Primitive_At(scene, i);
                if (!j) { Raise_Null_Argument("painterSort"); return; }
                float wJ = scale * Prim_Bias(j);
                Verdict v = Judge(k, j, wJ, eps, i, maxMoved);
                if (v == Stop) break;
                if (v == Next) continue;
                // J has already been a candidate in this pass, so the tests lead round in a ring.
                // The pass ends without a move and the primitive at pos stays. This also bounds
                // the restarts, as a position can become candidate only once per pass.
                if (visits[size_t(i)] == stamp) { cycle = true; break; }
                Set_Up(k, j, i, scale);
                visits[size_t(i)] = stamp;
                i = pos - 1;  // restart the scan at pos
            }
            if (cycle || k.index == pos) continue;
            list->move(k.index, pos);
            maxMoved = std::max(maxMoved, k.index);
        }
    }
    Order_Children(scene, reorder, scale);
}

// ---- tree ordering ----

static bool Insert_Pass(ScenePrimitive* p, void* data) {
    auto* c = static_cast<std::pair<PlaneSet*, int>*>(data);
    // A primitive that got its node when it was added stays where it is.
    if (!p->node && p->kind == c->second) Scene_Tree_Insert(c->first, p, nullptr);
    return true;
}

static void Number_Nodes(PlaneNode* root, const Vec3& direction) {
    // In-order walk, far side first, without recursion (the tree of a curved shell is deep).
    int32_t next = 0;
    std::vector<PlaneNode*> stack;
    PlaneNode* node = root;
    auto far = [&](PlaneNode* n) {
        // direction points away from the viewer, so a normal with a positive product has its front
        // on the far side. Far subtree, node and near subtree get rising numbers: a root with one
        // child on each side yields 0, 1, 2.
        return Vec3_Dot(n->plane->normal, direction) > 0 ? n->front : n->back;
    };
    auto near = [&](PlaneNode* n) {
        return Vec3_Dot(n->plane->normal, direction) > 0 ? n->back : n->front;
    };
    while (node || !stack.empty()) {
        while (node) {
            // Nothing hangs below a node without a plane, so it is numbered at once.
            if (!node->plane) { node->order = next++; node = nullptr; break; }
            stack.push_back(node);
            node = far(node);
        }
        if (stack.empty()) break;
        PlaneNode* n = stack.back();
        stack.pop_back();
        n->order = next++;
        node = near(n);
    }
}

// A line or point may lie on several planes, such as an edge shared by two faces. It is moved to
// the highest-numbered such node on its path, so that it sorts with the nearer face: found on
// nodes 3 and 7, it ends on 7.
static bool Replace_Pass(ScenePrimitive* p, void* data) {
    auto* c = static_cast<std::pair<PlaneSet*, int>*>(data);
    if (p->kind != c->second || !p->node || !p->node->plane) return true;
    PlaneNode* node = c->first->root;
    while (node && node->plane) {
        int side = Plane_Classify(node->plane, p, nullptr);
        if (side == 1) { node = node->back; continue; }
        if (side == 2) { node = node->front; continue; }
        if (node->order > p->node->order) p->node = node;
        // Only the child on the near side has a higher number, so only there can a later node be
        // found.
        if (node->back && node->back->order > node->order)
            node = node->back;
        else if (node->front && node->front->order >= node->order)
            node = node->front;
        else
            node = nullptr;
    }
    return true;
}

void Scene_Order_By_Tree(PaintScene* scene, const Vec3& direction) {
    PlaneSet* set = scene->planes;
    if (scene->flags & Scene_Tree_Not_Built) {
        // Triangles go first because they create the planes. Lines and points then find a plane to
        // lie on or end in a leaf without one.
        for (int kind = 2; kind >= 0; --kind) {
            std::pair<PlaneSet*, int> c{set, kind};
            Scene_For_Each(scene, Insert_Pass, &c, true);
        }
        // From here on a new view direction costs a renumbering, not a rebuild.
        scene->flags &= ~uint32_t(Scene_Tree_Not_Built);
    }
    if (!set->root) return;
    // Must come before Replace_Pass, which compares the numbers for this direction.
    Number_Nodes(set->root, direction);
    for (int kind = 1; kind >= 0; --kind) {
        std::pair<PlaneSet*, int> c{set, kind};
        Scene_For_Each(scene, Replace_Pass, &c, true);
    }
}

void Scene_Sort_By_Tree(PaintScene* scene, bool reorder, float scale) {
    Transform3D inverse = Transform3D_Identity;
    if (scene->picture) Transform_Invert(inverse, scene->picture->modelTransform);
    Vec3 a, b;
    // Subtracting two transformed points cancels the translation and leaves a pure direction in
    // model space. With the identity it is (0, 0, -1), away from the viewer as Number_Nodes
    // expects.
    Transform_Apply(a, Origin3, inverse);
    Transform_Apply(b, ZAxis3, inverse);
    Scene_Order_By_Tree(scene, Vec3_Sub(a, b));
    // Needed even here, since primitives without a plane fall back to Prim_Compare_Painter.
    compare_scale = scale;
    scene->primitives->sort(Element_Order<Prim_Compare_Tree>);
    Order_Children(scene, reorder, scale);
}
