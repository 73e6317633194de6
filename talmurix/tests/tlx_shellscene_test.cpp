// The shell model's paint scene: triangle flag words of the elements, the scene of a built
// position and of the square example's system file, and the local-axis directions.
#include "tlx_shellscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tlx_hash.h"
#include "tlx_paint_fixture.h"
#include "tlx_shell_fixture.h"
#include "tlx_shellelem.h"
#include "tlx_shellmember.h"
#include "tlx_shellnode.h"
#include "tlx_shellpos.h"
#include "tlx_test_util.h"
#include "tlx_vertex.h"

namespace {

// Checks how shell model elements become scene primitives and how their draw styles paint them.
// The scene tests put vertices in first, because an element finds its corners through the vertex
// map, then count primitives by style and compare geometry, flags and owners. Others call the
// triangle flag and axis direction functions directly. The painting tests build single primitives
// by hand, call a style's paint function and read pixels back or count area calls. They work
// between Init_Grafik_Mode and Exit_Grafik_Mode and change the global Paint_Target, which they
// reset at the end so that no setting reaches a later test.
TEST(ShellSceneFlags, QuadrilateralTrianglesTakeTheirSidesOfTheEdgeWord) {
    // Side i of the element is bit 0x10 << i (position outline) or 0x100 << i (fixed line);
    // around the centre triangle i carries side i as its edge 0 (0x110), split in two the
    // second triangle (2, 3, 0) carries sides 2 and 3 as its edges 0 and 1 (0x110 and 0x220).
    struct Case {
        // The element's edge word that both functions split up; the two arrays hold the expected
        // word of each triangle.
        uint32_t w;
        uint32_t centre[4];
        uint32_t split[2];
    } cases[] = {
        {0x880, {0x4000000, 0x4000000, 0x4000000, 0x4000110}, {0x4000000, 0x4000220}},
        {0x110, {0x4000110, 0x4000000, 0x4000000, 0x4000000}, {0x4000110, 0x4000000}},
        {0x220, {0x4000000, 0x4000110, 0x4000000, 0x4000000}, {0x4000220, 0x4000000}},
        {0x440, {0x4000000, 0x4000000, 0x4000110, 0x4000000}, {0x4000000, 0x4000110}},
        {0x0, {0x4000000, 0x4000000, 0x4000000, 0x4000000}, {0x4000000, 0x4000000}},
    };
    // Example: 0x880 is 0x10 << 3 plus 0x100 << 3, so both kinds of line lie on side 3. Round the
    // centre that is triangle 3 with 0x110; split in two it is edge 1 of the second triangle,
    // 0x220. Bit 0x4000000 is expected on every triangle, even for the word 0.
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Quad_Centre_Triangle_Flags(c.w, i), c.centre[i]) << std::hex << c.w << " " << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Quad_Split_Triangle_Flags(c.w, i), c.split[i]) << std::hex << c.w << " " << i;
    }
}

// The plane coordinates repeat x and y, so a value interpolated in the plane can be checked
// against the same numbers as the position. The vertex is on the heap: the caller hands it to a
// group or deletes it.
FEShellVertex* Vertex_At(float x, float y) {
    auto* v = new FEShellVertex();
    v->x = x;
    v->y = y;
    v->planeU = x;
    v->planeV = y;
    return v;
}

// A style that never occurs reads as 0, because the map's index operator adds a missing key with
// the value 0.
struct Counts {
    std::map<const ShellDrawStyle*, int> byStyle;
    int triangles = 0;
};
// Walks the scene's own list and does not descend into child scenes, so the edges held inside a
// support line are not counted here.
Counts Count(PaintScene* s) {
    Counts c;
    for (int i = 0; i < s->primitives->size(); ++i) {
        ScenePrimitive* p = Scene_Primitive_At(s, i);
        ++c.byStyle[Draw_Style_Of(p)];
        c.triangles += p->kind == 2;
    }
    return c;
}

TEST(ShellScene, AQuadrilateralOfShellVerticesIsFourTrianglesRoundItsCentre) {
    auto* pos = new FEShellPosition();
    pos->placement[0] = pos->placement[4] = pos->placement[8] = 1;
    FEShellVertex* v[4] = {Vertex_At(0, 0), Vertex_At(2, 0), Vertex_At(2, 1), Vertex_At(0, 1)};
    // The corners go in ahead of the quadrilateral. They take scene vertices 0 to 3, which leaves
    // index 4 for the centre that the test looks up below.
    for (FEShellVertex* x : v) pos->addMember(x);
    auto* q = new FEShellQuadrilateral();
    for (int i = 0; i < 4; ++i) {
        q->corners[i] = v[i];
        q->cornerPlanePoints[i] = {v[i]->planeU, v[i]->planeV};
    }
    q->edgeFlags = 0x880;
    pos->addMember(q);
    GeoGroup world;
    world.addMember(pos);

    PaintScene* s = Build_Group_Scene(&world, 0);
    Counts c = Count(s);
    EXPECT_EQ(c.byStyle[&Shell_Vertex_Style], 4);
    ASSERT_EQ(c.byStyle[&Shell_Quad_Style], 4);
    // Four corners and one centre shared by the four triangles; a centre made anew for each
    // triangle would give 8.
    EXPECT_EQ(s->vertices->size(), 5);
    // The centre of the 2 x 1 rectangle, in space and in the plane.
    SceneVertex* centre = Scene_Vertex_At(s, 4);
    EXPECT_NEAR(centre->position.x, 1, 1e-6);
    EXPECT_NEAR(centre->position.y, 0.5, 1e-6);
    EXPECT_NEAR(centre->u, 1, 1e-6);
    EXPECT_NEAR(centre->v, 0.5, 1e-6);
    int n = 0;
    for (int i = 0; i < s->primitives->size(); ++i) {
        ScenePrimitive* p = Scene_Primitive_At(s, i);
        // Vertex primitives are in the same list. Skipping them keeps n equal to the triangle's
        // number, and so to the side it carries.
        if (Draw_Style_Of(p) != &Shell_Quad_Style) continue;
        EXPECT_EQ(p->owner, pos);
        // With the centre as the last vertex, the triangle's edge 0 between its first two vertices
        // is the element's outer side, which is where the flag word expects it.
        EXPECT_EQ(p->vertices[2], centre);
        EXPECT_EQ(p->flags, n == 3 ? 0x4000110u : 0x4000000u) << n;
        ++n;
    }
    // One plane, the position's: z = 0.
    ASSERT_EQ(s->planes->planeList->size(), 1);
    // The scene's primitives point to the position as their owner, so the scene goes before the
    // model it points into.
    Delete_Group_Scene(s);
    world.deleteMembers();
}

TEST(ShellScene, AQuadrilateralWithACornerThatIsNoShellVertexIsSplitInTwo) {
    FEShellVertex* v[3] = {Vertex_At(0, 0), Vertex_At(1, 0), Vertex_At(1, 1)};
    FEViewNode3D node;
    // Stands at (0, 1) and closes the unit square as its fourth corner, but its type is not a
    // shell vertex.
    node.y = 1;
    FEShellQuadrilateral q;
    q.corners[0] = v[0];
    q.corners[1] = v[1];
    q.corners[2] = v[2];
    q.corners[3] = &node;
    q.edgeFlags = 0x880;
    PaintScene scene;
    // The scene and context are put together by hand instead of by Build_Group_Scene, so the test
    // decides when each corner enters the vertex map.
    Scene_Init(&scene, nullptr, 0, 0);
    PtrMap map;
    SceneBuildContext c;
    c.scene = &scene;
    c.vertexMap = &map;
    for (FEShellVertex* x : v) EXPECT_TRUE(Add_Element_To_Scene(x, &c));
    // Without the odd corner in the map the element is passed over.
    EXPECT_TRUE(Add_Element_To_Scene(&q, &c));
    // The call above still answered true: an element whose corner is missing is skipped and not
    // reported as a failure.
    EXPECT_EQ(Count(&scene).byStyle[&Shell_Quad_Style], 0);
    // Enters the odd corner in the map, after which the same call for the same element succeeds.
    Add_Member_Ends(&node, &c, &Shell_Node_Style);
    EXPECT_TRUE(Add_Element_To_Scene(&q, &c));
    std::vector<uint32_t> flags;
    for (int i = 0; i < scene.primitives->size(); ++i) {
        ScenePrimitive* p = Scene_Primitive_At(&scene, i);
        if (Draw_Style_Of(p) == &Shell_Quad_Style) flags.push_back(p->flags);
    }
    // Two triangles and no centre: side 3 of 0x880 shows up as edge 1 of the second one, while the
    // first carries no marked side.
    EXPECT_EQ(flags, (std::vector<uint32_t>{0x4000000, 0x4000220}));
    Scene_Destroy(&scene);
    // These vertices belong to no group, so they are deleted here; the node and the quadrilateral
    // are on the stack.
    for (FEShellVertex* x : v) delete x;
}

TEST(ShellScene, TheSquareExamplesSceneHoldsItsMeshAndLines) {
    ReadExample ex("square");
    ASSERT_NE(ex.world, nullptr);
    PaintScene* s = Build_Group_Scene(ex.world, 0);
    Counts c = Count(s);
    // The 4 m square in 8 x 8 quadrilaterals: 81 element vertices, 4 triangles per element.
    EXPECT_EQ(c.byStyle[&Shell_Vertex_Style], 81);
    // The grid has 9 x 9 = 81 corners and 8 x 8 = 64 elements, which makes 64 x 4 = 256 triangles.
    // The total below, counted by kind, must agree, so no other style adds a triangle to the list.
    EXPECT_EQ(c.byStyle[&Shell_Quad_Style], 256);
    EXPECT_EQ(c.triangles, 256);
    EXPECT_EQ(c.byStyle[&Shell_Triangle_Style], 0);
    // The four support lines, each one segment holding its edges, which run along it.
    ASSERT_EQ(c.byStyle[&Shell_Line_Style], 4);
    for (int i = 0; i < s->primitives->size(); ++i) {
        ScenePrimitive* p = Scene_Primitive_At(s, i);
        if (Draw_Style_Of(p) != &Shell_Line_Style) continue;
        ASSERT_NE(p->child, nullptr);
        // Compared as a whole word, so a further bit on the support line would fail as well.
        EXPECT_EQ(p->flags, uint32_t(Prim_Owns_Child));
        const Vec3 d = Vec3_Sub(p->vertices[2]->position, p->vertices[0]->position);
        EXPECT_NEAR(Vec3_Norm(d), 4, 1e-4);
        // Adds up the lengths of the child's edges. Together they must cover the 4 m of the line:
        // a missing edge makes the sum too small, a doubled one too large.
        float along = 0;
        for (int k = 0; k < p->child->primitives->size(); ++k) {
            ScenePrimitive* e = Scene_Primitive_At(p->child, k);
            EXPECT_EQ(Draw_Style_Of(e), &Shell_Line_Edge_Style);
            along += Vec3_Norm(Vec3_Sub(e->vertices[2]->position, e->vertices[0]->position));
        }
        EXPECT_NEAR(along, 4, 1e-4);
    }
    ASSERT_EQ(s->planes->planeList->size(), 1);
    const auto* plane = reinterpret_cast<ScenePlane*>(s->planes->planeList->at(0));
    // The absolute value accepts a normal pointing either up or down.
    EXPECT_NEAR(std::fabs(plane->normal.z), 1, 1e-6);
    // Every area triangle lies in that plane.
    for (int i = 0; i < s->primitives->size(); ++i) {
        ScenePrimitive* p = Scene_Primitive_At(s, i);
        if (p->kind != 2) continue;
        for (SceneVertex* v : p->vertices) EXPECT_NEAR(Plane_Distance(plane, v->position), 0, 1e-5);
    }
    Delete_Group_Scene(s);
}

void Expect_Vec(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(ShellSceneAxes, DirectionsByAxisMode) {
    SceneVertex a{}, b{};
    a.position = {1, 1, 0};
    b.position = {1, 4, 2};  // along y (and up): horizontal normal (-3, 0, 0) / 3
    ScenePrimitive seg{};
    seg.vertices[0] = &a;
    seg.vertices[1] = seg.vertices[2] = &b;
    // A beam along the global x axis turned by 90 degrees about it: local y is global z,
    // local z is global -y.
    FEShellBeam beam;
    // The beam's frame is then x = (1, 0, 0), y = (0, 0, 1), z = (0, -1, 0); the expected beam
    // directions below are built from these three.
    beam.orientation = Orientation_From_End_Points({0, 0, 0}, {2, 0, 0}, 90, 0);
    beam.referenceAngle = 30;
    beam.rotationAngle = 120;
    struct Case {
        int32_t mode;
        Vec3 beam;
        // The return value, expected from the beam and the line function alike: 1 for modes 3 and
        // 0x1003, which work from the segment's horizontal normal, and 0 for the rest.
        int beamAnswer;
        Vec3 line;  // no line object: local frame = global
    } cases[] = {
        {3, {-1, 0, 0}, 1, {-1, 0, 0}},
        {0x1003, {1, 0, 0}, 1, {1, 0, 0}},
        {4, {0, 0, 1}, 0, {0, 0, 1}},
        {0x1004, {0, 0, -1}, 0, {0, 0, -1}},
        {1, {0, -1, 0}, 0, {0, 0, 1}},
        {9, {0, -1, 0}, 0, {0, 0, 1}},
        {2, {0, 0, 1}, 0, {0, 1, 0}},
        // Mode 0 turns local z about x by 120 - 30 = 90 degrees: onto local -y.
        {0, {0, 0, -1}, 0, {0, 0, 1}},
        // Modes 5 and 6 turn by the second angle (120); lines keep local z.
        {5, {0, -float(std::sqrt(3.0) / 2), -0.5f}, 0, {0, 0, 1}},
        {6, {0, 0.5f, -float(std::sqrt(3.0) / 2)}, 0, {0, 0, 1}},
        {-2, {0, -1, 0}, 0, {0, 0, 1}},
    };
    // In the table, 0x1000 added to mode 3 or 4 reverses the direction. Mode 5 turns local y: cos
    // 120 (0, 0, 1) + sin 120 (0, -1, 0) = (0, -0.866, -0.5). Mode 6 turns local z: cos 120 (0,
    // -1, 0) - sin 120 (0, 0, 1) = (0, 0.5, -0.866). Mode -2 gives plain local z.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Vec3 d{};
        EXPECT_EQ(Beam_Axis_Direction(&seg, &beam, c.mode, d), c.beamAnswer);
        Expect_Vec(d, c.beam);
        EXPECT_EQ(Line_Axis_Direction(&seg, nullptr, c.mode, d), c.beamAnswer);
        Expect_Vec(d, c.line);
    }
}

}  // namespace

namespace {

// Goes through the palette index, as the expected pixel is the nearest colour the palette has and
// not necessarily the exact red, green and blue asked for.
uint32_t Rgb_Of(int r, int g, int b) { return plat::Gfx_Rgb(Nearest_Color_Index(r, g, b)); }

// A support node with the restraints at pixel (100, 50) on a white ground, painted by paint.
void Paint_Support_At_100_50(const float springs[6], void (*paint)(ScenePrimitive*, void*)) {
    // Wipes the ground first, since the cases are painted one after the other on the same spot and
    // would show each other's pixels.
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(0, 0, 200, 200);
    FEShellConstraintNode node;
    for (int i = 0; i < 6; ++i) node.springs[i] = springs[i];
    SceneVertex v{};
    // The owner is the one way from the primitive to the springs, so the node has to outlive the
    // paint call.
    v.owner = &node;
    v.pixel[0] = 100;
    v.pixel[1] = 50;
    ScenePrimitive p{};
    p.vertices[0] = p.vertices[1] = p.vertices[2] = &v;
    paint(&p, nullptr);
}

TEST(ShellSceneSupports, TheBoxShowsEachRestraintInItsCell) {
    Init_Grafik_Mode();
    Setup_Area s;
    s.system.displayFlags = Sys_Show_Support_Point_Symbols;
    Paint_Target.displayMode = 9;
    const uint32_t red = Rgb_Of(255, 0, 0), black = Rgb_Of(0, 0, 0), white = Rgb_Of(255, 255, 255),
                   free = Rgb_Of(128, 128, 128);
    struct Case {
        // A positive value is expected as a red cell, a negative one as black and 0 as a hollow
        // cell. The pinned form needs -1 in the first three entries and 0 in the last three; the 3
        // in the third case is enough to bring the box back.
        float springs[6];
        bool pinned;
    } cases[] = {
        {{5, -1, 0, 0, 2, -1}, false},
        {{0, 0, 0, 0, 0, 0}, false},
        {{-1, -1, -1, 3, 0, 0}, false},
        {{-1, -1, -1, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Paint_Support_At_100_50(c.springs, Shell_Support_Node_Style.primitive.paint);
        // Left edges of the six cells, each 3 pixels wide. The third ends at -2 and the fourth
        // begins at 0, so one free column parts the two groups of three. Spring 5 of the first
        // case fills x 90 to 92 in rows 70 to 72.
        const int offsets[6] = {-10, -7, -4, 0, 3, 6};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const int x = 100 + offsets[i];
            if (c.pinned) {
                // No box: the cells stay as they were.
                for (int row = 70; row <= 72; ++row) EXPECT_EQ(plat::Gfx_Pixel(x + 1, row), white);
                continue;
            }
            const float r = c.springs[i];
            if (r != 0) {
                for (int dx = 0; dx < 3; ++dx)
                    for (int row = 70; row <= 72; ++row)
                        EXPECT_EQ(plat::Gfx_Pixel(x + dx, row), r > 0 ? red : black);
            } else {
                EXPECT_EQ(plat::Gfx_Pixel(x + 1, 71), white);  // hollow
                EXPECT_EQ(plat::Gfx_Pixel(x + 1, 70), free);
            }
        }
        // The pin stands at (x + 2, y + 10) either way.
        EXPECT_EQ(plat::Gfx_Pixel(102, 58), black);
        // Shadow under the box only for the support.
        EXPECT_EQ(plat::Gfx_Pixel(105, 75), c.pinned ? white : Rgb_Of(64, 64, 64));
    }
    // Outside a system view, or without the symbol bit, nothing is drawn.
    for (auto [mode, flags] : {std::pair<int, uint32_t>{8, Sys_Show_Support_Point_Symbols}, std::pair<int, uint32_t>{10, 0}}) {
        Paint_Target.displayMode = mode;
        s.system.displayFlags = flags;
        // Drawn, this spring would colour the first cell, x 90 to 92, so pixel (91, 71) would be
        // red; (102, 58) probes the pin.
        const float spring[6] = {1, 0, 0, 0, 0, 0};
        Paint_Support_At_100_50(spring, Support_Symbol);
        EXPECT_EQ(plat::Gfx_Pixel(91, 71), white);
        EXPECT_EQ(plat::Gfx_Pixel(102, 58), white);
    }
    Paint_Target = PaintTarget{};
    Exit_Grafik_Mode();
}

}  // namespace

namespace {

// A global count, because the replaced drawing function is a plain function pointer and has no
// object to keep it in.
int Calls_Of_TriEx = 0;
void Count_TriEx(int, int, int, int, int, int, const void*) { ++Calls_Of_TriEx; }

TEST(ShellSceneStyles, AreasInTheAreaViewsOnlyLinesInTheMemberViewsWhenShown) {
    Init_Grafik_Mode();
    Setup_Area s;
    s.system.displayFlags = Sys_Fill_Areas;
    // The drawing function is swapped for the counter and put back before the line cases, which
    // look at real pixels.
    const TriExFct saved = Area_TriEx;
    Area_TriEx = Count_TriEx;
    for (auto [mode, drawn] : {std::pair{1, true}, std::pair{10, true}, std::pair{5, false},
                               std::pair{9, false}}) {
        SCOPED_TRACE(mode);
        Paint_Target.displayMode = mode;
        Calls_Of_TriEx = 0;
        for (const ShellDrawStyle* style : {&Shell_Quad_Style, &Shell_Triangle_Style})
            style->primitive.paint(&s.tri, nullptr);
        // One call from each of the two area styles.
        EXPECT_EQ(Calls_Of_TriEx, drawn ? 2 : 0);
    }
    Area_TriEx = saved;

    // A segment across the view: the plain line in colour entry 6 where its kind is shown.
    const int green = Nearest_Color_Index(0, 128, 0);
    s.colours.colour[6] = int16_t(green);
    SceneVertex a{}, b{};
    a.position = {10, 50, 0};
    b.position = {90, 50, 0};
    ScenePrimitive seg{};
    seg.vertices[0] = &a;
    seg.vertices[1] = seg.vertices[2] = &b;
    struct Case {
        const ShellDrawStyle* style;
        int mode;
        // The two display flag words. The cases that must stay empty with a bit set in the wrong
        // word show that beams and lines look in the first word and joints in the second.
        uint32_t wordA, wordB;
        bool drawn;
    } cases[] = {
        {&Shell_Beam_Style, 8, 0x40000, 0, true},
        {&Shell_Beam_Style, 10, 0x40000, 0, true},
        {&Shell_Beam_Style, 9, 0x40000, 0, false},
        {&Shell_Beam_Style, 8, 0x800000, 0x40000, false},
        {&Shell_Line_Style, 8, 0x800000, 0, true},
        {&Shell_Line_Style, 8, 0, 0x800000, false},
        {&Shell_Joint_Style, 10, 0, 0x800000, true},
        {&Shell_Joint_Style, 10, 0x800000, 0, false},
    };
    for (const Case& c : cases) {
        pxFgc(Nearest_Color_Index(255, 255, 255));
        pxRect(0, 0, 120, 120);
        Paint_Target.displayMode = c.mode;
        s.system.displayFlags = c.wordA;
        s.system.displayFlags2 = c.wordB;
        c.style->primitive.paint(&seg, nullptr);
        int hits = 0;
        // Searches the whole column through the middle of the segment, so the check does not
        // depend on the screen row that y = 50 is projected to.
        for (int y = 0; y <= 110; ++y) hits += plat::Gfx_Pixel(50, y) == plat::Gfx_Rgb(green);
        EXPECT_EQ(hits > 0, c.drawn) << c.style->size << " mode " << c.mode;
    }
    Paint_Target = PaintTarget{};
    Exit_Grafik_Mode();
}

}  // namespace

namespace {

TEST(ShellScene, NestedGroupsAreWalkedAndABeamWithoutEndVerticesHasNoLine) {
    GeoGroup world;
    auto* outer = new GeoGroup;
    auto* inner = new GeoGroup;
    auto* support = new FEShellConstraintNode;
    auto* node = new FEShellNode;
    inner->addMember(support);
    inner->addMember(node);
    outer->addMember(inner);
    world.addMember(outer);
    auto* beam = new FEShellBeam;  // no end vertices
    world.addMember(beam);
    PaintScene* s = Build_Group_Scene(&world, 0);
    Counts c = Count(s);
    EXPECT_EQ(c.byStyle[&Shell_Support_Node_Style], 1);
    EXPECT_EQ(c.byStyle[&Shell_Node_Style], 1);
    EXPECT_EQ(c.byStyle[&Shell_Beam_Style], 0);
    // The groups add no primitive of their own, and the beam without ends adds none of any style.
    EXPECT_EQ(s->primitives->size(), 2);
    for (int i = 0; i < 2; ++i) {
        ScenePrimitive* p = Scene_Primitive_At(s, i);
        EXPECT_EQ(p->kind, 0);
        // The walk keeps member order, so the support comes first. The cast gives both branches of
        // the condition one pointer type.
        EXPECT_EQ(p->vertices[0]->owner, i == 0 ? static_cast<Geometric*>(support) : node);
    }
    Delete_Group_Scene(s);
    // Each group is taken out of its parent before it is deleted, so the last deleteMembers meets
    // the beam alone and not a group that is already gone.
    world.removeAt(0);
    outer->removeAt(0);
    inner->deleteMembers();
    delete inner;
    delete outer;
    world.deleteMembers();
}

}  // namespace
