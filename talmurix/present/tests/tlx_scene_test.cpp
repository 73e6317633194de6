#include "talmurix/present/tlx_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/app/tlx_busy.h"
#include "talmurix/present/tlx_picture.h"

namespace {

// A picture looking down the z axis (view = model) with a 100 x 100 pixel window.
struct Picture {
    PictureLayer layer{Scene_Children_First, 1e-5f};
    Picture() {
        Picture_Set_World(&layer, 0, 0, 100, 100);
        Picture_Set_Pixels(&layer, PixelPoint{0, 0}, PixelPoint{100, 100});
    }
    SceneVertex* vertex(float x, float y, float z, PaintScene* s = nullptr) {
        return Scene_Add_Vertex(s ? s : &layer.scene, nullptr, Vec3{x, y, z}, Vec2{x, y}, 0);
    }
    ScenePrimitive* tri(const Vec3& a, const Vec3& b, const Vec3& c, const PrimitiveClass* k,
                        PaintScene* s = nullptr) {
        return Scene_Add_Triangle(s ? s : &layer.scene, nullptr, vertex(a.x, a.y, a.z, s),
                                  vertex(b.x, b.y, b.z, s), vertex(c.x, c.y, c.z, s), k, 0,
                                  nullptr, nullptr);
    }
    ScenePrimitive* line(const Vec3& a, const Vec3& b, const PrimitiveClass* k) {
        SceneVertex* v1 = vertex(b.x, b.y, b.z);
        return Scene_Add_Triangle(&layer.scene, nullptr, vertex(a.x, a.y, a.z), v1, v1, k, 0,
                                  nullptr, nullptr);
    }
    std::vector<ScenePrimitive*> order(PaintScene* s = nullptr) {
        s = s ? s : &layer.scene;
        std::vector<ScenePrimitive*> v;
        for (int i = 0; i < s->primitives->size(); ++i) v.push_back(Scene_Primitive_At(s, i));
        return v;
    }
};

PrimitiveClass Class_With_Bias(float bias) {
    PrimitiveClass c{};
    c.biasValue = bias;
    return c;
}
const PrimitiveClass Area = Class_With_Bias(1), Edge = Class_With_Bias(2);

}  // namespace

TEST(PaintScene, KindComesFromVertexIdentity) {
    Picture p;
    SceneVertex* a = p.vertex(0, 0, 0);
    SceneVertex* b = p.vertex(1, 0, 0);
    SceneVertex* c = p.vertex(0, 1, 0);
    struct Case { SceneVertex *v0, *v1, *v2; int kind; } cases[] = {
        {a, a, a, 0}, {a, a, c, 0}, {a, b, b, 1}, {a, b, c, 2}, {a, b, a, 2}};
    for (const Case& k : cases) {
        ScenePrimitive* q = Scene_Add_Triangle(&p.layer.scene, nullptr, k.v0, k.v1, k.v2, &Area, 0,
                                               nullptr, nullptr);
        EXPECT_EQ(q->kind, k.kind);
        EXPECT_EQ(q->node, nullptr);
        EXPECT_EQ(q->minDepth, 0.0f);
    }
    EXPECT_EQ(c->index, 3);
    EXPECT_EQ(p.layer.vertexCount, 3);
    EXPECT_EQ(p.layer.maximum.position.x, 1.0f);
    EXPECT_EQ(p.layer.maximum.position.y, 1.0f);
}

TEST(PaintScene, CountedPrimitivesRaiseTheUseCounts) {
    Picture p;
    SceneVertex* a = p.vertex(0, 0, 0);
    SceneVertex* b = p.vertex(1, 0, 0);
    SceneVertex* c = p.vertex(0, 1, 0);
    Scene_Add_Triangle(&p.layer.scene, nullptr, a, b, c, &Area, Prim_Counted, nullptr, nullptr);
    Scene_Add_Triangle(&p.layer.scene, nullptr, a, a, c, &Area, Prim_Counted, nullptr, nullptr);
    Scene_Add_Triangle(&p.layer.scene, nullptr, a, b, c, &Area, 0, nullptr, nullptr);
    EXPECT_EQ(a->useCount, 3);  // once per occurrence
    EXPECT_EQ(b->useCount, 1);
    EXPECT_EQ(c->useCount, 2);
    Reset_Remaining_Counts(&p.layer.scene);
    EXPECT_EQ(a->remaining, 3);
}

TEST(PaintScene, ReleaseGivesBackChildScenesOwnersAndEveryRecord) {
    int32_t vertices = Scene_Vertices_In_Use(), primitives = Scene_Primitives_In_Use();
    int alive = Probe::alive;
    {
        Picture p;
        PaintScene* child = new PaintScene;
        Scene_Init(child, &p.layer, Scene_Plain_Children, 0);
        p.tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, &Area, child);
        PaintScene* grandchild = new PaintScene;
        Scene_Init(grandchild, &p.layer, 0, 0);
        p.tri({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, &Area, grandchild);
        SceneVertex* a = Scene_Add_Vertex(child, new Probe, {0, 0, 0}, {0, 0}, 0);
        SceneVertex* b = Scene_Add_Vertex(child, new Probe, {1, 0, 0}, {0, 0}, 0);
        Scene_Add_Triangle(child, new Probe, a, b, b, &Edge,
                           Prim_Owns_Child | Prim_Owns_Owner | Prim_Owns_Vertex0_Owner | 0x20000000 |
                               0x40000000,
                           grandchild, nullptr);
        Scene_Add_Triangle(&p.layer.scene, nullptr, a, a, a, &Edge, Prim_Owns_Child, child, nullptr);
        EXPECT_EQ(Probe::alive, alive + 3);
        EXPECT_EQ(p.layer.vertexCount, 8);  // child scenes widen the picture's bounds too
        EXPECT_GT(Scene_Primitives_In_Use(), primitives);
    }
    EXPECT_EQ(Probe::alive, alive);  // vertices 1 and 2 share one owner, deleted once
    EXPECT_EQ(Scene_Vertices_In_Use(), vertices);
    EXPECT_EQ(Scene_Primitives_In_Use(), primitives);
}

TEST(PaintScene, LineNormal) {
    struct Case { Vec3 d, n; } cases[] = {
        {{1, 0, 1}, {-0.70710678f, 0, 0.70710678f}},
        {{0, 0, -2}, {1, 0, 0}},
        {{0, 0, 0}, {0, 0, 1}},
        {{3, 4, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Vec3 n = Line_Normal(c.d);
        EXPECT_NEAR(n.x, c.n.x, 1e-6);
        EXPECT_NEAR(n.y, c.n.y, 1e-6);
        EXPECT_NEAR(n.z, c.n.z, 1e-6);
    }
}

TEST(PainterSort, ShuffledOverlappingParallelTrianglesComeOutFarToNear) {
    Picture p;
    std::vector<int> z(12);
    for (int i = 0; i < 12; ++i) z[size_t(i)] = i;
    std::mt19937 rng(5);
    std::shuffle(z.begin(), z.end(), rng);
    for (int k : z) {
        // Slightly tilted so that the depth ranges overlap their neighbours'.
        float f = float(k);
        p.tri({0, 0, f}, {10, 0, f + 1.5f}, {0, 10, f}, &Area);
    }
    Picture_Update(&p.layer);
    painterSort(&p.layer.scene, true, 1e-3f);
    std::vector<ScenePrimitive*> o = p.order();
    for (size_t i = 0; i < o.size(); ++i) EXPECT_EQ(o[i]->vertices[0]->position.z, float(i));
}

TEST(PainterSort, ALineCoplanarWithATriangleFollowsIt) {
    Picture p;
    ScenePrimitive* line = p.line({1, 1, 2}, {5, 1, 2}, &Edge);
    ScenePrimitive* area = p.tri({0, 0, 2}, {10, 0, 2}, {0, 10, 2}, &Area);
    Picture_Update(&p.layer);
    painterSort(&p.layer.scene, true, 1e-3f);
    EXPECT_EQ(p.order(), (std::vector<ScenePrimitive*>{area, line}));
    // The same through the plane tree.
    p.layer.dirty |= Picture_Tree_Stale;
    Picture_Sort_By_Tree(&p.layer, 1);
    EXPECT_EQ(p.order(), (std::vector<ScenePrimitive*>{area, line}));
}

TEST(PainterSort, TrianglesCuttingThroughEachOtherKeepThePreSortOrder) {
    Picture p;
    // Each triangle passes through the other: neither lies wholly on one side.
    ScenePrimitive* a = p.tri({0, 0, 0}, {10, 0, 10}, {0, 10, 0}, &Area);
    ScenePrimitive* b = p.tri({0, 0, 8}, {10, 0, 0}, {0, 10, 8}, &Area);
    ScenePrimitive* c = p.tri({0, 0, 4}, {10, 0, 4}, {0, 10, 4.5f}, &Area);
    Picture_Update(&p.layer);
    std::vector<ScenePrimitive*> expected = {a, b, c};
    std::sort(expected.begin(), expected.end(),
              [](auto* x, auto* y) { return Prim_Compare_Painter(x, y) < 0; });
    painterSort(&p.layer.scene, true, 1e-3f);
    EXPECT_EQ(p.order()[0], expected[0]);
    EXPECT_EQ(p.order().size(), 3u);
}

TEST(PainterSort, OneElementAndNoReorder) {
    Picture p;
    PaintScene* child = new PaintScene;
    Scene_Init(child, &p.layer, 0, 0);
    ScenePrimitive* far = p.tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, &Area, child);
    ScenePrimitive* near = p.tri({0, 0, 9}, {1, 0, 9}, {0, 1, 9}, &Edge, child);
    (void)far;
    (void)near;
    Scene_Add_Triangle(&p.layer.scene, nullptr, p.vertex(0, 0, 0), p.vertex(0, 0, 0),
                       p.vertex(0, 0, 0), &Area, Prim_Owns_Child, child, nullptr);
    Picture_Update(&p.layer);
    std::vector<ScenePrimitive*> before = p.order(child);
    std::reverse(before.begin(), before.end());
    child->primitives->move(1, 0);
    painterSort(&p.layer.scene, true, 1e-3f);  // one primitive: its child stays as it is
    EXPECT_EQ(p.order(child), before);
    painterSort(&p.layer.scene, false, 1e-3f);  // no reorder: the child is still ordered
    EXPECT_EQ(p.order(child)[0], far);
}

// Which ordering a child scene got: the simple one puts the low bias first, the painter sort
// the far primitive.
TEST(SceneOrdering, ChildScenesFollowTheirFlags) {
    static const PrimitiveClass High = Class_With_Bias(5);
    struct Case { uint32_t childFlags, grandchildFlags; bool childPainter, grandchildPainter; } cases[] = {
        {0, 0, true, false},
        {Scene_Plain_Children, 0, false, false},
        {0, Scene_Painter_Children, true, true},
        {Scene_Plain_Children, Scene_Painter_Children, false, true},
        {Scene_Painter_Children, Scene_Plain_Children, true, false},
    };
    for (const Case& k : cases) {
        for (int sort = 0; sort < 3; ++sort) {
            Picture p;
            PaintScene* child = new PaintScene;
            Scene_Init(child, &p.layer, k.childFlags, 0);
            PaintScene* grandchild = new PaintScene;
            Scene_Init(grandchild, &p.layer, k.grandchildFlags, 0);
            auto fill = [&](PaintScene* s) {
                ScenePrimitive* nearLow = p.tri({0, 0, 10}, {1, 0, 10}, {0, 1, 10}, &Area, s);
                ScenePrimitive* farHigh = p.tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, &High, s);
                return std::pair{nearLow, farHigh};
            };
            auto [cNear, cFar] = fill(child);
            auto [gNear, gFar] = fill(grandchild);
            SceneVertex* v = p.vertex(50, 50, 50, child);
            Scene_Add_Triangle(child, nullptr, v, v, v, &Area, Prim_Owns_Child, grandchild, nullptr);
            SceneVertex* w = p.vertex(50, 50, 50);
            Scene_Add_Triangle(&p.layer.scene, nullptr, w, w, w, &Area, Prim_Owns_Child, child, nullptr);
            Picture_Update(&p.layer);
            if (sort == 0) painterSort(&p.layer.scene, false, 1e-6f);  // one primitive: reorder would stop
            if (sort == 1) Scene_Sort_Simple(&p.layer.scene, true, 1e-6f);
            if (sort == 2) Picture_Sort_By_Tree(&p.layer, 1);
            std::vector<ScenePrimitive*> co = p.order(child), go = p.order(grandchild);
            auto firstOf = [](const std::vector<ScenePrimitive*>& o, ScenePrimitive* a, ScenePrimitive* b) {
                return std::find(o.begin(), o.end(), a) < std::find(o.begin(), o.end(), b) ? a : b;
            };
            EXPECT_EQ(firstOf(co, cNear, cFar), k.childPainter ? cFar : cNear)
                << k.childFlags << "/" << k.grandchildFlags << " sort " << sort;
            EXPECT_EQ(firstOf(go, gNear, gFar), k.grandchildPainter ? gFar : gNear)
                << k.childFlags << "/" << k.grandchildFlags << " sort " << sort;
        }
    }
}

TEST(PlaneTree, AStraddlingPrimitiveGoesToTheSideOfItsMeanDistance) {
    Picture p;
    PlaneSet* set = p.layer.scene.planes;
    ScenePrimitive* root = p.tri({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, &Area);
    Scene_Tree_Insert(set, root, nullptr);
    ScenePrimitive* up = p.tri({0, 0, -1}, {10, 0, 3}, {0, 10, 3}, &Area);  // mean 5/3
    ScenePrimitive* down = p.tri({0, 0, 1}, {10, 0, -3}, {0, 10, -3}, &Area);
    ScenePrimitive* inside = p.tri({1, 1, 0}, {3, 1, 0.000001f}, {1, 3, 0}, &Area);
    for (ScenePrimitive* q : {up, down, inside}) Scene_Tree_Insert(set, q, nullptr);
    EXPECT_EQ(up->node, set->root->front);
    EXPECT_EQ(down->node, set->root->back);
    EXPECT_EQ(inside->node, set->root);
    float mean = 0;
    EXPECT_EQ(Plane_Classify(set->root->plane, up, &mean), 2);
    EXPECT_NEAR(mean, 5.0 / 3.0, 1e-6);
    EXPECT_EQ(set->planeList->size(), 3);  // the in-plane triangle found the root's plane
}

TEST(PlaneTree, ParallelPlanesSwapOrderWhenTheViewTurnsRound) {
    Picture p;
    ScenePrimitive* low = p.tri({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, &Area);
    ScenePrimitive* high = p.tri({0, 0, 5}, {10, 0, 5}, {0, 10, 5}, &Area);
    Picture_Update(&p.layer);
    Picture_Sort_By_Tree(&p.layer, 1);  // viewer on +z
    EXPECT_EQ(p.order(), (std::vector<ScenePrimitive*>{low, high}));
    Transform3D turned = Transform3D_Identity;  // half a turn about x: the viewer on -z
    turned.r11 = -1;
    turned.r22 = -1;
    Projection_Set_Model_Transform(&p.layer, turned);
    Picture_Update(&p.layer);
    p.layer.dirty |= Picture_Tree_Stale;
    Picture_Sort_By_Tree(&p.layer, 1);
    EXPECT_EQ(p.order(), (std::vector<ScenePrimitive*>{high, low}));
}

TEST(PlaneTree, LinesMoveToTheLatestDrawnNodeWhosePlaneHoldsThem) {
    for (float dir : {-1.0f, 1.0f}) {
        Picture p;
        ScenePrimitive* floor = p.tri({-5, 0, 0}, {5, 0, 0}, {0, 10, 0}, &Area);  // z = 0
        ScenePrimitive* wall = p.tri({0, 0, 1}, {0, 10, 1}, {0, 0, 2}, &Area);    // x = 0, in front
        ScenePrimitive* edge = p.line({0, 1, 0}, {0, 5, 0}, &Edge);               // in both planes
        SceneVertex* v = p.vertex(0, 3, 0);
        ScenePrimitive* point = Scene_Add_Triangle(&p.layer.scene, nullptr, v, v, v, &Edge, 0,
                                                   nullptr, nullptr);
        Scene_Order_By_Tree(&p.layer.scene, Vec3{0, 0, dir});
        PlaneNode* root = p.layer.scene.planes->root;
        ASSERT_EQ(floor->node, root);
        ASSERT_EQ(wall->node, root->front);
        // Viewer on +z (direction -z): the floor is drawn first, the wall after it.
        PlaneNode* latest = dir < 0 ? wall->node : floor->node;
        EXPECT_EQ(edge->node, latest) << dir;
        EXPECT_EQ(point->node, latest) << dir;
    }
}

// The plane search through the index answers what the scan of the whole list answers.
TEST(PlaneTree, IndexedPlaneSearchTakesTheLowestCreatedPassingPlane) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-1, 1);
    Picture p;
    PlaneSet* set = p.layer.scene.planes;
    set->tolerance = 0.01f;
    Scene_New_Plane(set, {0, 0, 1}, 0.5f, 0.2f, nullptr);  // a wide plane made by hand
    for (int i = 0; i < 3000; ++i) {
        // Triangles near a few base planes, some within the tolerance of earlier ones.
        int base = int(rng() % 4);
        Vec3 n = base == 0 ? Vec3{0, 0, 1} : base == 1 ? Vec3{1, 0, 0} : base == 2 ? Vec3{0.6f, 0.8f, 0} : Vec3{0, 0.8f, 0.6f};
        float d = float(rng() % 3) + 0.02f * u(rng);
        Vec3 a{u(rng), u(rng), u(rng)}, b{u(rng), u(rng), u(rng)}, c{u(rng), u(rng), u(rng)};
        auto onto = [&](Vec3 x) {
            double s = Vec3_Dot(n, x) - d + 0.003 * u(rng);
            return Vec3{float(x.x - s * n.x), float(x.y - s * n.y), float(x.z - s * n.z)};
        };
        ScenePrimitive* q = p.tri(onto(a), onto(b), onto(c), &Area);
        ScenePlane* expected = nullptr;
        for (int k = 0; k < set->planeList->size() && !expected; ++k) {
            ScenePlane* pl = reinterpret_cast<ScenePlane*>(set->planeList->at(k));
            bool ok = true;
            for (SceneVertex* v : q->vertices)
                ok = ok && std::fabs(Plane_Distance(pl, v->position)) <= pl->tolerance;
            if (ok) expected = pl;
        }
        int before = set->planeList->size();
        ScenePlane* found = Scene_Find_Plane(set, q);
        if (expected)
            ASSERT_EQ(found, expected) << i;
        else
            ASSERT_EQ(set->planeList->size(), before + 1) << i;
    }
}

// Above 1000 primitives the sort runs in a busy phase ("Die Flächen werden sortiert", period 20):
// one tick per position, a wheel step every 20; at 1000 none.
TEST(PainterSort, LargeSortsRunInABusyPhase) {
    struct Case { int triangles; int64_t ticks, steps; } cases[] = {{1000, 0, 0}, {1001, 1000, 50}};
    for (const Case& c : cases) {
        Picture p;
        for (int k = 0; k < c.triangles; ++k) {
            float f = float(k % 40), x = float(k / 40);
            p.tri({x, 0, f}, {x + 0.5f, 0, f}, {x, 0.5f, f}, &Area);
        }
        Picture_Update(&p.layer);
        const int64_t ticks = Busy_Tick_Count(), steps = Busy_Step_Count();
        painterSort(&p.layer.scene, true, 1e-3f);
        EXPECT_EQ(Busy_Tick_Count() - ticks, c.ticks) << c.triangles;
        EXPECT_EQ(Busy_Step_Count() - steps, c.steps) << c.triangles;
        EXPECT_FALSE(Busy_View_Active());
        EXPECT_EQ(IsBusyFct, nullptr);
    }
}
