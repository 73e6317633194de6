/*
 * Tests the picture layer from its dirty bits through projection, value range and shading to
 * picking and the counted passes. A setter marks what became stale, Picture_Update recomputes it,
 * and shading then works on the updated vertices. Picking needs only pixels, so those tests write
 * them by hand and run no update. Expected values are small enough to work out on paper. The pick
 * counter, the record of passes and the write hooks are global, so each test resets or restores
 * what it uses.
 */
#include "talmurix/present/tlx_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tlx_triangle.h"

namespace {

// A vertex owner with a fixed scalar value and status.
class Valued : public Probe {
public:
    float value = 0;
    // Status 1 counts as a valid value; the range test uses 2 and 4 as invalid ones.
    int32_t status = 1;
    Vec3 vec{0, 0, 0};
    Valued(float v, int32_t s) : value(v), status(s) {}
    // Ignores which quantity is asked for, so any non-null quantity serves to switch the values
    // on.
    float scalarValue(int32_t& state, int32_t, int32_t) const override {
        state = status;
        return value;
    }
    Vec3 vectorValue(int32_t& state, int32_t, int32_t) const override {
        state = status;
        return vec;
    }
};

// Owns the vertex owners as well as the layer. The destructor body deletes the owners before p is
// destroyed, so tearing down the layer must not read them.
struct Layer {
    PictureLayer p{Scene_Children_First, 1e-5f};
    std::vector<Valued*> owners;
    ~Layer() {
        for (Valued* o : owners) delete o;
    }
    // The plane coordinates are shifted by (100, 200) against the position, so a result shows
    // which of the two was used.
    SceneVertex* vertex(Vec3 at, float value = 0, int32_t status = 1) {
        owners.push_back(new Valued(value, status));
        return Scene_Add_Vertex(&p.scene, owners.back(), at, Vec2{at.x + 100, at.y + 200}, 0);
    }
    // A vertex whose pixel is set by hand (no update runs).
    SceneVertex* atPixel(int16_t x, int16_t y) {
        SceneVertex* v = vertex({0, 0, 0});
        v->pixel[0] = x;
        v->pixel[1] = y;
        return v;
    }
};

// Has static lifetime, because the layer is handed its address.
const PictureQuantity Quantity{7, 0};

}  // namespace

TEST(PictureLayer, DirtyFlags) {
    Layer l;
    l.vertex({1, 2, 3});
    // before is the dirty word set ahead of the call and after the one expected. The value
    // 0xffffffff means that the word is left as the constructor made it.
    struct Step { const char* what; uint32_t before; void (*act)(PictureLayer*); uint32_t after; } steps[] = {
        {"new", 0xffffffffu, [](PictureLayer*) {}, 0x73},
        {"vector quantity", 0, [](PictureLayer* p) { Picture_Set_Vector_Quantity(p, &Quantity); }, 0x7b},
        {"no vector quantity", 0, [](PictureLayer* p) { Picture_Set_Vector_Quantity(p, nullptr); }, 0x73},
        {"scalar quantity", 0, [](PictureLayer* p) { Picture_Set_Scalar_Quantity(p, &Quantity); }, 0x4},
        {"flag 8", 0, [](PictureLayer* p) { Picture_Set_Flags(p, 0x8); }, 0x7b},
        {"world", 0, [](PictureLayer* p) { Picture_Set_World(p, 0, 0, 10, 10); }, 0x2},
        {"same world", 0, [](PictureLayer* p) { Picture_Set_World(p, 0, 0, 10, 10); }, 0},
        {"update", 0x73, [](PictureLayer* p) { Picture_Update(p); }, 0x70},
        {"simple sort", 0x70, [](PictureLayer* p) { Picture_Sort_Simple(p); }, 0x50},
        {"tree sort", 0x70, [](PictureLayer* p) { Picture_Sort_By_Tree(p, 1); }, 0x30},
        {"tree sort again", 0x30, [](PictureLayer* p) { Picture_Sort_By_Tree(p, 1); }, 0x30},
        {"simple after tree", 0x50 | 0x20, [](PictureLayer* p) { Picture_Sort_Simple(p); }, 0x50},
        {"same projection flags", 0, [](PictureLayer* p) { Projection_Set_Flags(p, 2); }, 0},
        {"model transform", 0, [](PictureLayer* p) { Projection_Set_Model_Transform(p, Transform3D_Identity); }, 0x73},
        {"value transform unused", 0, [](PictureLayer* p) { Projection_Set_Value_Transform(p, Transform3D_Identity); }, 0},
    };
    // All steps share one layer, so their order matters: "same world" expects 0 only because the
    // step before set the same window. The update clears the bits 0x3, the simple sort 0x20 and
    // the tree sort 0x40. The value transform marks nothing, as the projection flags are 2 and use
    // neither vector (0x4) nor scalar (0x8).
    for (const Step& s : steps) {
        if (s.before != 0xffffffffu) l.p.dirty = s.before;
        s.act(&l.p);
        EXPECT_EQ(l.p.dirty, s.after) << s.what;
    }
}

TEST(PictureLayer, AllInvalidValuesKeepTheEmptyRange) {
    Layer l;
    l.vertex({0, 0, 0}, 5, 2);
    l.vertex({1, 0, 0}, 7, 4);
    Picture_Set_Scalar_Quantity(&l.p, &Quantity);
    Picture_Update(&l.p);
    // The empty range is the largest float as minimum and its negative as maximum, so the first
    // valid value replaces both.
    EXPECT_EQ(l.p.minimum.value, 3.4028235e38f);
    EXPECT_EQ(l.p.maximum.value, -3.4028235e38f);
    // The statuses are joined bit by bit even when the values are not used: 2 | 4 = 6, and 7 once
    // a vertex of status 1 joins.
    EXPECT_EQ(l.p.minimum.status, 6);
    // One valid vertex sets the range.
    l.vertex({2, 0, 0}, -1, 1);
    // Marks the values stale so that the next update reads them again.
    l.p.dirty |= Picture_Values_Stale;
    Picture_Update(&l.p);
    EXPECT_EQ(l.p.minimum.value, -1.0f);
    EXPECT_EQ(l.p.maximum.value, -1.0f);
    EXPECT_EQ(l.p.maximum.status, 7);
}

TEST(PictureLayer, OneVertexProjectedByHandUnderEachFlag) {
    // Model transform: rotate x -> y, y -> -x, translate (1, 2, 3).
    Transform3D m = Transform3D_Identity;
    // A point (x, y, z) becomes (1 - y, 2 + x, 3 + z), so the position (4, 5, 6) goes to (-4, 6,
    // 9).
    m.r00 = 0; m.r01 = -1; m.r10 = 1; m.r11 = 0;
    m.tx = 1; m.ty = 2; m.tz = 3;
    Transform3D vt = Transform3D_Identity;  // vectors doubled, shifted by (0, 0, 1)
    vt.r00 = vt.r11 = vt.r22 = 2;
    vt.tz = 1;
    // The flags choose the terms of a sum: 0x2 the transformed position plus zOffset, 0x4 the
    // transformed vector, 0x8 the scalar times the axis. 0x10 swaps the position for the plane
    // coordinates, with z = 0. 0x1000 turns the sign of z before zOffset is added: -9 + 0.5 =
    // -8.5. With all three terms the result is (-4 + 2 + 0, 6 + 2 + 3, 9.5 + 3 + 6) = (-2, 11,
    // 18.5).
    struct Case { uint32_t flags; Vec3 expected; } cases[] = {
        // position (4, 5, 6), plane coordinates (104, 205), zOffset 0.5, value 3, vector (1, 1, 1)
        {0x2, {1 - 5, 2 + 4, 3 + 6 + 0.5f}},
        {0x2 | 0x10, {1 - 205, 2 + 104, 3 + 0.5f}},
        {0x4, {2, 2, 3}},
        {0x8, {0, 3, 6}},
        {0x2 | 0x4 | 0x8, {1 - 5 + 2 + 0, 2 + 4 + 2 + 3, 9.5f + 3 + 6}},
        {0x2 | 0x1000, {1 - 5, 2 + 4, -3 - 6 + 0.5f}},
    };
    for (const Case& c : cases) {
        // A new layer for each case, so no flag or transform carries over.
        Layer l;
        SceneVertex* v = l.vertex({4, 5, 6}, 3, 1);
        v->zOffset = 0.5f;
        l.owners.back()->vec = {1, 1, 1};
        Projection_Set_Flags(&l.p, c.flags);
        Projection_Set_Model_Transform(&l.p, m);
        Projection_Set_Value_Transform(&l.p, vt);
        // The scalar 3 along the axis (0, 1, 2) adds (0, 3, 6).
        Projection_Set_Axis(&l.p, 0, 1, 2);
        Picture_Set_Scalar_Quantity(&l.p, &Quantity);
        Picture_Set_Vector_Quantity(&l.p, &Quantity);
        // The window is wide enough for every expected x and y, the farthest being x = -204.
        Picture_Set_World(&l.p, -500, -500, 500, 500);
        Picture_Set_Pixels(&l.p, PixelPoint{0, 0}, PixelPoint{100, 100});
        Picture_Update(&l.p);
        Vec3 r = v->viewPosition;
        EXPECT_NEAR(r.x, c.expected.x, 1e-4) << c.flags;
        EXPECT_NEAR(r.y, c.expected.y, 1e-4) << c.flags;
        EXPECT_NEAR(r.z, c.expected.z, 1e-4) << c.flags;
    }
}

TEST(PictureShading, DepthShading) {
    LightSource light({0, 0, -1}, 0.4f, 0.6f);
    Layer l;
    SceneVertex* v[3] = {l.vertex({0, 0, 0}), l.vertex({1, 0, 5}), l.vertex({0, 1, 10})};
    Picture_Update(&l.p);
    // With true the brightness follows depth: 0.4 at the least z, 0.4 + 0.6 at the greatest. Depth
    // 5 of 10 gives 0.4 + 0.6 * 0.5 = 0.7.
    Picture_Shade(&l.p, &light, true);
    EXPECT_NEAR(v[0]->value, 0.4, 1e-6);
    EXPECT_NEAR(v[1]->value, 0.7, 1e-6);
    EXPECT_NEAR(v[2]->value, 1.0, 1e-6);
    Layer flat;
    SceneVertex* w = flat.vertex({0, 0, 2});
    flat.vertex({3, 0, 2});
    Picture_Update(&flat.p);
    Picture_Shade(&flat.p, &light, true);
    // Equal depths leave no span to divide by. The fixed answer is 0.75, not the midpoint 0.7.
    EXPECT_NEAR(w->value, 0.75, 1e-6);
}

TEST(PictureShading, LightShadingAveragesTheFacesAroundAVertex) {
    LightSource light({0, 0, -3}, 0.4f, 0.6f);  // normalised to (0, 0, -1)
    EXPECT_EQ(light.direction.z, -1.0f);
    Layer l;
    SceneVertex* a = l.vertex({0, 0, 0});
    SceneVertex* b = l.vertex({0, 1, 0});
    SceneVertex* c = l.vertex({1, 0, 0});
    SceneVertex* d = l.vertex({-0.5f, 0, 0.8660254f});  // the second face tilted by 60 degrees
    SceneVertex* unused = l.vertex({5, 5, 5});
    // The normal of a, c, b is (0, 0, 1), straight against the light, so this face gets 0.4 + 0.6
    // = 1.0.
    Scene_Add_Triangle(&l.p.scene, nullptr, a, c, b, nullptr, Prim_Counted, nullptr, nullptr);
    // The normal of a, b, d is (0.866, 0, 0.5). The cosine 0.5 gives 0.4 + 0.6 * 0.5 = 0.7.
    Scene_Add_Triangle(&l.p.scene, nullptr, a, b, d, nullptr, Prim_Counted, nullptr, nullptr);
    Picture_Update(&l.p);
    Picture_Shade(&l.p, &light, false);
    EXPECT_NEAR(c->value, 1.0, 1e-6);
    EXPECT_NEAR(d->value, 0.7, 1e-6);
    // Vertices a and b belong to both faces: (1.0 + 0.7) / 2 = 0.85. A mean normal scaled back to
    // unit length would give about 0.92 instead.
    EXPECT_NEAR(a->value, 0.85, 1e-6);
    EXPECT_NEAR(b->value, 0.85, 1e-6);
    // A vertex without a face has nothing to average and must not lead to a division by zero.
    EXPECT_EQ(unused->value, 0.0f);
}

namespace {
// A pick entry that answers 1 for a miss and 2 for a hit. The tolerance comes as the third query
// element. The weights travel as raw float bits in the integer hit data, so a reader has to copy
// them back with memcpy.
int Pick_By_Pixels(ScenePrimitive* p, void*, const int16_t* query, int32_t* hit) {
    float w[3];
    if (!Prim_Hit_Pixel(p, query, w, query[2])) return 1;
    for (int i = 0; i < 3; ++i) std::memcpy(&hit[i], &w[i], 4);
    return 2;
}
int picks = 0;
// Always misses, so the search goes on to the next primitive, and the counter shows that this one
// was asked.
int Count_Picks(ScenePrimitive*, void*, const int16_t*, int32_t*) { return ++picks, 1; }
}  // namespace

TEST(Picking, HitsOnPixels) {
    Layer l;
    auto at = [&](int16_t x, int16_t y) { return l.atPixel(x, y); };
    ScenePrimitive* tri = Scene_Add_Triangle(&l.p.scene, nullptr, at(0, 0), at(10, 0), at(0, 10),
                                             nullptr, 0, nullptr, nullptr);
    SceneVertex* e = at(10, 0);
    // Repeating a vertex makes a line of the triangle; here corners 1 and 2 coincide, in line02
    // corners 0 and 1.
    ScenePrimitive* line = Scene_Add_Triangle(&l.p.scene, nullptr, at(0, 0), e, e, nullptr, 0, nullptr, nullptr);
    SceneVertex* s = at(0, 0);
    ScenePrimitive* line02 = Scene_Add_Triangle(&l.p.scene, nullptr, s, s, at(10, 0), nullptr, 0, nullptr, nullptr);
    // The tolerance of 4 applies to lines but not to triangles: (6, 6) is only about 1.4 pixels
    // outside the long side and still misses, while (5, 5) on it hits. At (3, 2) the foot on the
    // line is at 3/10, hence 0.7 and 0.3. Short of the start, at x = -3, the weights are not
    // clamped: 1.3 and -0.3. For line02 the second weight belongs to corner 2.
    struct Case { ScenePrimitive* p; int16_t x, y; bool hit; float w[3]; } cases[] = {
        {tri, 5, 5, true, {0, 0.5f, 0.5f}},
        {tri, 2, 3, true, {0.5f, 0.2f, 0.3f}},
        {tri, 6, 6, false, {}},
        {tri, 0, 0, true, {1, 0, 0}},
        {line, 3, 2, true, {0.7f, 0.3f, 0}},
        {line, 3, 5, false, {}},
        {line, -3, 0, true, {1.3f, -0.3f, 0}},
        {line02, 3, 2, true, {0.7f, 0, 0.3f}},
    };
    for (const Case& c : cases) {
        int16_t q[3] = {c.x, c.y, 4};
        float w[3] = {-9, -9, -9};
        ASSERT_EQ(Prim_Hit_Pixel(c.p, q, w, 4), c.hit) << c.x << "," << c.y;
        if (!c.hit) continue;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[i], c.w[i], 1e-6) << c.x << "," << c.y;
    }
    // A point: within the tolerance of vertex 0.
    SceneVertex* pt = at(20, 20);
    ScenePrimitive* point = Scene_Add_Triangle(&l.p.scene, nullptr, pt, pt, pt, nullptr, 0, nullptr, nullptr);
    // The near point is 3 pixels away; the far one is 3 across and 4 down, which is 5 pixels.
    int16_t near[3] = {23, 20, 4}, far[3] = {23, 24, 4};
    float w[3];
    EXPECT_TRUE(Prim_Hit_Pixel(point, near, w, 4));
    EXPECT_FALSE(Prim_Hit_Pixel(point, far, w, 4));
}

TEST(Picking, SearchRunsFromTheLastPrimitiveAndAborts) {
    Layer l;
    PrimitiveClass pickable{};
    pickable.pick = Pick_By_Pixels;
    PrimitiveClass counting{};
    counting.pick = Count_Picks;
    auto at = [&](int16_t x, int16_t y) { return l.atPixel(x, y); };
    ScenePrimitive* under = Scene_Add_Triangle(&l.p.scene, nullptr, at(0, 0), at(10, 0), at(0, 10),
                                               &pickable, 0, nullptr, nullptr);
    ScenePrimitive* over = Scene_Add_Triangle(&l.p.scene, nullptr, at(0, 0), at(20, 0), at(0, 20),
                                              &pickable, 0, nullptr, nullptr);
    Scene_Add_Triangle(&l.p.scene, nullptr, at(50, 50), at(60, 50), at(50, 60), &counting, 0, nullptr, nullptr);
    PickHit hit{};
    picks = 0;
    // The counting primitive was added last, so it is asked first, although it lies far from (2,
    // 2). Then over hits and ends the search, and under, which also covers the point, is not
    // reported.
    EXPECT_EQ(Pick_In_Group(&l.p.scene, PixelPoint{2, 2}, &hit, 4, nullptr, nullptr), 2);
    EXPECT_EQ(hit.primitive, over);
    EXPECT_EQ(picks, 1);
    (void)under;
    picks = 0;
    // The abort callback is asked before the first pick entry, so the answer is 4096 and the
    // counter stays 0.
    EXPECT_EQ(Pick_In_Group(&l.p.scene, PixelPoint{2, 2}, &hit, 4,
                            [](void*) { return true; }, nullptr),
              4096);
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(Pick_In_Group(&l.p.scene, PixelPoint{90, 90}, &hit, 4, nullptr, nullptr), 0);
    // A child scene answers through its primitive.
    PaintScene* child = new PaintScene;
    Scene_Init(child, &l.p, 0, 0);
    SceneVertex* c0 = Scene_Add_Vertex(child, nullptr, {0, 0, 0}, {0, 0}, 0);
    SceneVertex* c1 = Scene_Add_Vertex(child, nullptr, {0, 0, 0}, {0, 0}, 0);
    c0->pixel[0] = 80; c0->pixel[1] = 80; c1->pixel[0] = 90; c1->pixel[1] = 80;
    Scene_Add_Triangle(child, nullptr, c0, c1, c1, &pickable, 0, nullptr, nullptr);
    PrimitiveClass group{};
    group.pick = Pick_Child_Scene;
    SceneVertex* g = at(0, 0);
    ScenePrimitive* holder = Scene_Add_Triangle(&l.p.scene, nullptr, g, g, g, &group, Prim_Owns_Child, child, nullptr);
    // The holder's own corners are all at (0, 0), so the hit can come only from the child's line:
    // (85, 81) is halfway along it and 1 pixel off. The reported primitive is the holder, while
    // the data are the weights on the child's line.
    EXPECT_EQ(Pick_In_Group(&l.p.scene, PixelPoint{85, 81}, &hit, 4, nullptr, nullptr), 2);
    EXPECT_EQ(hit.primitive, holder);
    float w0;
    std::memcpy(&w0, &hit.data[0], 4);
    EXPECT_NEAR(w0, 0.5, 1e-6);
}

namespace {
std::vector<int> seen;
void Record_Remaining(ScenePrimitive* p, void*) { seen.push_back(p->vertices[0]->remaining); }
// The added 100 tells entries of the write pass from those of the number pass.
void Record_Write(void*, ScenePrimitive* p, void*) { seen.push_back(100 + p->vertices[0]->remaining); }
}  // namespace

TEST(PicturePasses, CountedPassesTellTheLastUseOfAVertex) {
    Layer l;
    PrimitiveClass k{};
    k.paintNumbers = Record_Remaining;
    k.writeVectors = Record_Write;
    SceneVertex* a = l.vertex({0, 0, 0});
    SceneVertex* b = l.vertex({1, 0, 0});
    SceneVertex* c = l.vertex({0, 1, 0});
    Scene_Add_Triangle(&l.p.scene, nullptr, a, b, c, &k, Prim_Counted, nullptr, nullptr);
    Scene_Add_Triangle(&l.p.scene, nullptr, a, c, b, &k, Prim_Counted, nullptr, nullptr);
    seen.clear();
    Picture_Paint_Numbers(&l.p);
    Picture_Paint(&l.p);  // no paint entry: skipped
    // Vertex a is corner 0 of both triangles. At the first visit one more use is to come, at the
    // second none.
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    // Static, because the hooks are plain function pointers and their lambdas cannot capture a
    // local.
    static int hooks = 0;
    // The print's own hooks come back afterwards: a print later in the process writes its
    // layer groups through them.
    void (*const keptBegin)(void*) = Write_Begin_Hook;
    void (*const keptEnd)(void*) = Write_End_Hook;
    Write_Begin_Hook = [](void*) { hooks += 1; };
    Write_End_Hook = [](void*) { hooks += 10; };
    seen.clear();
    Write_Picture_Layer_Vectors(&l.p, nullptr);
    Write_Begin_Hook = keptBegin;
    Write_End_Hook = keptEnd;
    EXPECT_EQ(seen, (std::vector<int>{101, 100}));
    // One call of each hook gives 1 + 10; a missing or doubled call would give another sum.
    EXPECT_EQ(hooks, 11);
}

TEST(PictureLayer, UpdateSkipsThePixelPassWhenMappingAndPositionsAreUnchanged) {
    Layer l;
    SceneVertex* v = l.vertex({5, 5, 0});
    Picture_Set_World(&l.p, 0, 0, 10, 10);
    Picture_Set_Pixels(&l.p, PixelPoint{0, 0}, PixelPoint{100, 100});
    Picture_Update(&l.p);
    int16_t px = v->pixel[0];
    EXPECT_GT(px, 40);
    v->pixel[0] = -7;  // a marker: an update that does nothing keeps it
    // Marks only a sort order as stale, which gives the update no reason to compute pixels again.
    l.p.dirty |= Picture_Simple_Stale;
    Picture_Update(&l.p);
    EXPECT_EQ(v->pixel[0], -7);
    // Doubling the window moves x = 5 from the middle to about a quarter of the width, so the
    // pixel must shrink but stay above 0.
    Picture_Set_World(&l.p, 0, 0, 20, 20);
    Picture_Update(&l.p);
    EXPECT_LT(v->pixel[0], px);
    EXPECT_GT(v->pixel[0], 0);
}

TEST(Picking, TriangleByPlaneCoordinates) {
    Layer l;  // plane coordinates are (x + 100, y + 200)
    ScenePrimitive* a = Scene_Add_Triangle(&l.p.scene, nullptr, l.vertex({0, 0, 0}), l.vertex({10, 0, 0}),
                                           l.vertex({0, 10, 0}), nullptr, 0, nullptr, nullptr);
    SceneVertex* s = l.vertex({0, 0, 0});
    SceneVertex* e = l.vertex({20, 20, 0});
    Scene_Add_Triangle(&l.p.scene, nullptr, s, e, e, nullptr, 0, nullptr, nullptr);  // a line: skipped
    TriangleHit hit{};
    // Minus the shift this is (2, 3) in a triangle with legs of 10, so the weights are 1 - 0.2 -
    // 0.3, 0.2 and 0.3.
    ASSERT_TRUE(Scene_Find_Triangle_UV(&l.p.scene, Vec2{102, 203}, &hit));
    EXPECT_EQ(hit.primitive, a);
    EXPECT_NEAR(hit.weights[0], 0.5, 1e-6);
    EXPECT_NEAR(hit.weights[1], 0.2, 1e-6);
    EXPECT_NEAR(hit.weights[2], 0.3, 1e-6);
    EXPECT_TRUE(Scene_Find_Triangle_UV(&l.p.scene, Vec2{105, 205}, &hit));  // on the long edge
    // (106, 206) lies exactly on the line primitive, so this miss also proves that lines are
    // passed over.
    EXPECT_FALSE(Scene_Find_Triangle_UV(&l.p.scene, Vec2{106, 206}, &hit));
    // A clockwise triangle holds an edge point only when the other two products are zero too.
    EXPECT_TRUE(Tri_Contains_Origin({0, -1}, {1, 0}, {0, 1}, nullptr));   // counter-clockwise
    // The products of neighbouring corners are 0, -1 and -1 here, against 1, 1 and 0 in the order
    // above.
    EXPECT_FALSE(Tri_Contains_Origin({0, -1}, {0, 1}, {1, 0}, nullptr));  // clockwise
    // All corners have x and y above zero, so the origin is outside their bounding box.
    EXPECT_FALSE(Tri_Contains_Origin({1, 1}, {2, 1}, {1, 2}, nullptr));   // quick rejection
}

// The marked object: the whole picture is redrawn, with the vector bit while an object is
// marked; without a picture nothing happens.
TEST(PictureLayer, TheMarkedObjectRedrawsThePicture) {
    Layer l;
    l.vertex({1, 2, 3});
    GeoGroup object;
    const struct {
        Geometric* object;
        uint32_t dirty;
    } cases[] = {{&object, 0x7b}, {nullptr, 0x73}};
    for (const auto& c : cases) {
        // Starts from zero so that the bits seen afterwards all come from the call.
        l.p.dirty = 0;
        Picture_Set_Marked_Object(&l.p, c.object);
        EXPECT_EQ(l.p.markedObject, c.object);
        EXPECT_EQ(l.p.dirty, c.dirty);
    }
    Picture_Set_Marked_Object(nullptr, &object);
}
