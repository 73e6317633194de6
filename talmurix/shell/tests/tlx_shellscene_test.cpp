// The shell model's paint scene: triangle flag words of the elements, the scene of a built
// position and of the square example's system file, and the local-axis directions.
#include "talmurix/shell/tlx_shellscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "talmurix/objects/tlx_hash.h"
#include "talmurix/present/tlx_pick.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_valuepoints.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/viewmodel/tlx_vertex.h"

namespace {

TEST(ShellSceneFlags, QuadrilateralTrianglesTakeTheirSidesOfTheEdgeWord) {
    // Side i of the element is bit 0x10 << i (position outline) or 0x100 << i (fixed line);
    // around the centre triangle i carries side i as its edge 0 (0x110), split in two the
    // second triangle (2, 3, 0) carries sides 2 and 3 as its edges 0 and 1 (0x110 and 0x220).
    struct Case {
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
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Quad_Centre_Triangle_Flags(c.w, i), c.centre[i]) << std::hex << c.w << " " << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Quad_Split_Triangle_Flags(c.w, i), c.split[i]) << std::hex << c.w << " " << i;
    }
}

// A segment primitive from (10, 50) to (90, 50) across the view (start, end, end).
struct Across_Segment {
    SceneVertex a{}, b{};
    ScenePrimitive seg{};
    Across_Segment() {
        a.position = {10, 50, 0};
        b.position = {90, 50, 0};
        seg.vertices[0] = &a;
        seg.vertices[1] = seg.vertices[2] = &b;
    }
};

FEShellVertex* Vertex_At(float x, float y) {
    auto* v = new FEShellVertex();
    v->x = x;
    v->y = y;
    v->planeU = x;
    v->planeV = y;
    return v;
}

struct Counts {
    std::map<const ShellDrawStyle*, int> byStyle;
    int triangles = 0;
};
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
        if (Draw_Style_Of(p) != &Shell_Quad_Style) continue;
        EXPECT_EQ(p->owner, pos);
        EXPECT_EQ(p->vertices[2], centre);
        EXPECT_EQ(p->flags, n == 3 ? 0x4000110u : 0x4000000u) << n;
        ++n;
    }
    // One plane, the position's: z = 0.
    ASSERT_EQ(s->planes->planeList->size(), 1);
    Delete_Group_Scene(s);
    world.deleteMembers();
}

TEST(ShellScene, AQuadrilateralWithACornerThatIsNoShellVertexIsSplitInTwo) {
    FEShellVertex* v[3] = {Vertex_At(0, 0), Vertex_At(1, 0), Vertex_At(1, 1)};
    FEViewNode3D node;
    node.y = 1;
    FEShellQuadrilateral q;
    q.corners[0] = v[0];
    q.corners[1] = v[1];
    q.corners[2] = v[2];
    q.corners[3] = &node;
    q.edgeFlags = 0x880;
    PaintScene scene;
    Scene_Init(&scene, nullptr, 0, 0);
    PtrMap map;
    SceneBuildContext c;
    c.scene = &scene;
    c.vertexMap = &map;
    for (FEShellVertex* x : v) EXPECT_TRUE(Add_Element_To_Scene(x, &c));
    // Without the odd corner in the map the element is passed over.
    EXPECT_TRUE(Add_Element_To_Scene(&q, &c));
    EXPECT_EQ(Count(&scene).byStyle[&Shell_Quad_Style], 0);
    Add_Member_Ends(&node, &c, &Shell_Node_Style);
    EXPECT_TRUE(Add_Element_To_Scene(&q, &c));
    std::vector<uint32_t> flags;
    for (int i = 0; i < scene.primitives->size(); ++i) {
        ScenePrimitive* p = Scene_Primitive_At(&scene, i);
        if (Draw_Style_Of(p) == &Shell_Quad_Style) flags.push_back(p->flags);
    }
    EXPECT_EQ(flags, (std::vector<uint32_t>{0x4000000, 0x4000220}));
    Scene_Destroy(&scene);
    for (FEShellVertex* x : v) delete x;
}

TEST(ShellScene, TheSquareExamplesSceneHoldsItsMeshAndLines) {
    ReadExample ex("square");
    ASSERT_NE(ex.world, nullptr);
    PaintScene* s = Build_Group_Scene(ex.world, 0);
    Counts c = Count(s);
    // The 4 m square in 8 x 8 quadrilaterals: 81 element vertices, 4 triangles per element.
    EXPECT_EQ(c.byStyle[&Shell_Vertex_Style], 81);
    EXPECT_EQ(c.byStyle[&Shell_Quad_Style], 256);
    EXPECT_EQ(c.triangles, 256);
    EXPECT_EQ(c.byStyle[&Shell_Triangle_Style], 0);
    // The label points: the plate's, in its plane, and one per support line.
    EXPECT_EQ(c.byStyle[&Shell_Position_Label_Style], 1);
    EXPECT_EQ(c.byStyle[&Shell_Line_Label_Style], 4);
    // The four support lines, each one segment holding its edges, which run along it.
    ASSERT_EQ(c.byStyle[&Shell_Line_Axes_Style], 4);
    for (int i = 0; i < s->primitives->size(); ++i) {
        ScenePrimitive* p = Scene_Primitive_At(s, i);
        if (Draw_Style_Of(p) != &Shell_Line_Axes_Style) continue;
        ASSERT_NE(p->child, nullptr);
        EXPECT_EQ(p->flags, uint32_t(Prim_Owns_Child));
        const Vec3 d = Vec3_Sub(p->vertices[2]->position, p->vertices[0]->position);
        EXPECT_NEAR(Vec3_Norm(d), 4, 1e-4);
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
    beam.orientation = Orientation_From_End_Points({0, 0, 0}, {2, 0, 0}, 90, 0);
    beam.referenceAngle = 30;
    beam.rotationAngle = 120;
    struct Case {
        int32_t mode;
        Vec3 beam;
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

uint32_t Rgb_Of(int r, int g, int b) { return plat::Gfx_Rgb(Nearest_Color_Index(r, g, b)); }

// A support node with the restraints at pixel (100, 50) on a white ground, painted by paint.
void Paint_Support_At_100_50(const float springs[6], void (*paint)(ScenePrimitive*, void*)) {
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(0, 0, 200, 200);
    FEShellConstraintNode node;
    for (int i = 0; i < 6; ++i) node.springs[i] = springs[i];
    SceneVertex v{};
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

int Calls_Of_TriEx = 0;
void Count_TriEx(int, int, int, int, int, int, const void*) { ++Calls_Of_TriEx; }

TEST(ShellSceneStyles, AreasInTheAreaViewsOnlyLinesInTheMemberViewsWhenShown) {
    Init_Grafik_Mode();
    Setup_Area s;
    s.system.displayFlags = Sys_Fill_Areas;
    const TriExFct saved = Area_TriEx;
    Area_TriEx = Count_TriEx;
    for (auto [mode, drawn] : {std::pair{1, true}, std::pair{10, true}, std::pair{5, false},
                               std::pair{9, false}}) {
        SCOPED_TRACE(mode);
        Paint_Target.displayMode = mode;
        Calls_Of_TriEx = 0;
        for (const ShellDrawStyle* style : {&Shell_Quad_Style, &Shell_Triangle_Style})
            style->primitive.paint(&s.tri, nullptr);
        EXPECT_EQ(Calls_Of_TriEx, drawn ? 2 : 0);
    }
    Area_TriEx = saved;

    // A segment across the view: the plain line in colour entry 6 where its kind is shown.
    const int green = Nearest_Color_Index(0, 128, 0);
    s.colours.colour[6] = int16_t(green);
    Across_Segment across;
    ScenePrimitive& seg = across.seg;
    struct Case {
        const ShellDrawStyle* style;
        int mode;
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
    EXPECT_EQ(c.byStyle[&Shell_Beam_Axes_Style], 0);
    EXPECT_EQ(s->primitives->size(), 2);
    for (int i = 0; i < 2; ++i) {
        ScenePrimitive* p = Scene_Primitive_At(s, i);
        EXPECT_EQ(p->kind, 0);
        EXPECT_EQ(p->vertices[0]->owner, i == 0 ? static_cast<Geometric*>(support) : node);
    }
    Delete_Group_Scene(s);
    world.removeAt(0);
    outer->removeAt(0);
    inner->deleteMembers();
    delete inner;
    delete outer;
    world.deleteMembers();
}

}  // namespace

namespace {

// A point primitive at pixel (x, y) and view position (x, y) of the owner's vertex.
struct Point_Prim {
    SceneVertex v{};
    ScenePrimitive p{};
    Point_Prim(Geometric* owner, int x, int y) {
        v.owner = owner;
        v.pixel[0] = int16_t(x);
        v.pixel[1] = int16_t(y);
        v.viewPosition = Vec3{float(x), float(y), 0};
        p.vertices[0] = p.vertices[1] = p.vertices[2] = &v;
        p.owner = owner;
    }
};

std::string Written(void (*write)(void*, ScenePrimitive*, void*), ScenePrimitive* p) {
    std::FILE* f = std::tmpfile();
    Reset_Record_State();
    write(f, p, nullptr);
    std::string text = Stream_Text(f);
    std::fclose(f);
    return text;
}

TEST(ShellSceneMeta, SupportsPrintPFestForAPinAndLagerOtherwise) {
    Setup_Area s;
    Print_State = PrintState{};
    s.system.displayFlags = Sys_Show_Support_Point_Symbols;
    FEShellConstraintNode node;
    Point_Prim at(&node, 100, 50);
    at.p.owner = nullptr;  // no label without label bits anyway
    struct Case {
        float springs[6];
        int mode;
        const char* text;
    } cases[] = {
        {{-1, -1, -1, 0, 0, 0}, 9, "35 100 50 60 0 P-Fest\n"},
        {{-1, -1, -1, 0, 0, 0}, 10, "35 100 50 60 0 P-Fest\n"},
        {{-1, -1, -1, 5, 0, 0}, 9, "35 100 50 60 0 Lager\n"},
        {{2, 0, 0, 0, 0, 0}, 10, "35 100 50 60 0 Lager\n"},
        {{-1, -1, -1, 0, 0, 0}, 8, ""},  // not a system view
        {{-1, -1, -1, 0, 0, 0}, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::copy(c.springs, c.springs + 6, node.springs);
        Paint_Target.displayMode = c.mode;
        EXPECT_EQ(Written(Shell_Support_Node_Style.primitive.write, &at.p), c.text);
    }
    // Without the symbol bit the support prints nothing.
    Paint_Target.displayMode = 9;
    s.system.displayFlags = 0;
    EXPECT_EQ(Written(Shell_Support_Node_Style.primitive.write, &at.p), "");
}

TEST(ShellSceneMeta, LineOutlinesAreFramedBy52And53InAColourPrint) {
    Setup_Area s;
    PrintLayout layout{0};
    s.view.printLayout = &layout;
    Across_Segment across;
    const SceneVertex &a = across.a, &b = across.b;
    ScenePrimitive& seg = across.seg;
    const Vec3 va = Picture_View_Of(s.view.picture, a.position);
    const Vec3 vb = Picture_View_Of(s.view.picture, b.position);
    char line[128];
    std::snprintf(line, sizeof line, "1 %.6g %.6g %.6g %.6g\n", va.x, va.y, vb.x, vb.y);
    // Members: width 2 (a halo pen of 2); lines and joints width 6 (a halo pen of 4).
    struct Case {
        const ShellDrawStyle* style;
        uint32_t flags;
        std::string text;
    } cases[] = {
        {&Shell_Beam_Style, Layout_Colour, "52\n61\n4 2\n62 11\n59\n44 100\n60\n" + std::string(line) + "53\n"},
        {&Shell_Beam_Style, 0, "61\n4 2\n62 255\n59\n44 100\n60\n" + std::string(line)},
        {&Shell_Line_Style, Layout_Colour, "52\n61\n4 4\n62 11\n59\n44 100\n4 6\n60\n" + std::string(line) + "53\n"},
        {&Shell_Joint_Style, 0, "61\n4 4\n62 255\n59\n44 100\n4 6\n60\n" + std::string(line)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style->size);
        layout.flags = c.flags;
        EXPECT_EQ(Written(c.style->primitive.writeUndeformed, &seg), c.text);
    }
}

TEST(ShellSceneNodes, NodeSymbolsAndLabelsInTheSystemViewsOnly) {
    Screen screen;
    Setup_Area s;
    const int red = Nearest_Color_Index(255, 0, 0), green = Nearest_Color_Index(0, 255, 0);
    s.colours.colour[7] = int16_t(red);
    s.colours.colour[9] = int16_t(green);
    const uint32_t redRgb = Ink(red), greenRgb = Ink(green);
    FEShellNode node;
    Point_Prim at(&node, 50, 50);
    auto clear = [] {
        pxFgc(Nearest_Color_Index(255, 255, 255));
        pxRect(0, 0, 200, 200);
    };
    // The node symbol: a 5 x 5 square in colour entry 7 on the node.
    struct Case {
        int mode;
        uint32_t flags;
        int pixels;
    } cases[] = {
        {9, Sys_Show_Point_Symbols, 25},
        {10, Sys_Show_Point_Symbols, 25},
        {8, Sys_Show_Point_Symbols, 0},
        {9, Sys_Show_Support_Point_Symbols, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        clear();
        Paint_Target.displayMode = c.mode;
        s.system.displayFlags = c.flags;
        Shell_Node_Style.primitive.paint(&at.p, nullptr);
        EXPECT_EQ(Count_In(redRgb, 40, 40, 60, 60), c.pixels);
    }
    // A support node with the point-symbol bit but without the support symbol bit: only its
    // label, the node symbol in colour entry 9; no restraint box.
    FEShellConstraintNode support;
    for (float& r : support.springs) r = -1;
    Point_Prim sp(&support, 100, 50);
    clear();
    Paint_Target.displayMode = 9;
    s.system.displayFlags = Sys_Show_Point_Symbols;
    Shell_Support_Node_Style.primitive.paint(&sp.p, nullptr);
    EXPECT_EQ(Count_In(greenRgb, 90, 40, 110, 60), 25);
    EXPECT_EQ(plat::Gfx_Pixel(91, 71), Ink(Nearest_Color_Index(255, 255, 255)));
    // Both: the box and the label.
    clear();
    s.system.displayFlags = Sys_Show_Point_Symbols | Sys_Show_Support_Point_Symbols;
    Shell_Support_Node_Style.primitive.paint(&sp.p, nullptr);
    EXPECT_EQ(Count_In(greenRgb, 90, 40, 110, 60), 25);
    EXPECT_EQ(plat::Gfx_Pixel(91, 71), Ink(Nearest_Color_Index(0, 0, 0)));
    Paint_Target = PaintTarget{};
}

TEST(ShellScenePick, PointsAndAreasArePickedWhileTheirKindIsShown) {
    Setup_Area s;
    FEShellConstraintNode support;
    FEShellNode node;
    Point_Prim sp(&support, 100, 50), np(&node, 30, 30);
    sp.p.primClass = &Shell_Support_Node_Style.primitive;
    np.p.primClass = &Shell_Node_Style.primitive;
    s.tri.primClass = &Shell_Quad_Style.primitive;
    const int16_t onSupport[3] = {101, 50, 3}, onNode[3] = {30, 31, 3};
    const int cx = (s.v[0].pixel[0] + s.v[1].pixel[0] + s.v[2].pixel[0]) / 3;
    const int cy = (s.v[0].pixel[1] + s.v[1].pixel[1] + s.v[2].pixel[1]) / 3;
    const int16_t inArea[3] = {int16_t(cx), int16_t(cy), 0};
    struct Case {
        ScenePrimitive* p;
        const int16_t* query;
        uint32_t flags;
        int answer;
    } cases[] = {
        {&sp.p, onSupport, Sys_Show_Support_Point_Symbols, 2},
        {&sp.p, onSupport, 0, 1},
        {&np.p, onNode, Sys_Show_Point_Numbers, 2},
        {&np.p, onNode, Sys_Show_Support_Point_Symbols, 1},
        {&s.tri, inArea, Sys_Fill_Areas, 2},
        {&s.tri, inArea, Sys_Show_Point_Symbols, 1},
    };
    for (const Case& c : cases) {
        s.system.displayFlags = c.flags;
        int32_t hit[3] = {0, 0, 0};
        EXPECT_EQ(c.p->primClass->pick(c.p, nullptr, c.query, hit), c.answer) << std::hex << c.flags;
    }
    // The vertex style has no pick entry; a member's own segment is picked through its edges.
    EXPECT_EQ(Shell_Vertex_Style.primitive.pick, nullptr);
    EXPECT_EQ(Shell_Beam_Style.primitive.pick, &Pick_Child_Scene);
    EXPECT_EQ(Shell_Beam_Axes_Style.primitive.pick, &Pick_Child_Scene);
    EXPECT_EQ(Shell_Beam_Edge_Style.primitive.pick, &Pick_If_Shown);
}

}  // namespace

namespace {

// The label text printed for the label point of a beam (number 7, "Unterzug") in chain 3.
TEST(ShellSceneLabels, GroupLabelsByTheirBitsAndViews) {
    Setup_Area s;
    Print_State = PrintState{};
    FEShellBeamGroup chain;
    chain.FEViewPartDesc::number = 3;
    auto* beam = new FEShellBeam;
    beam->FEViewPartDesc::number = 7;
    beam->setName("Unterzug");
    chain.addMember(beam);
    beam->setOwner(&chain);
    FEShellPosition pos;
    pos.FEViewPartDesc::number = 12;
    Point_Prim member(beam, 20, 30), area(&pos, 20, 30);
    auto text = [](const char* t) {
        return t ? std::string("9 20 30 20 30 210 \xAE") + t + "\xAF" : std::string();
    };
    struct Case {
        Point_Prim* at;
        const ShellDrawStyle* style;
        int mode;
        uint32_t flags;
        const char* label;  // none: nothing printed
    } cases[] = {
        {&member, &Shell_Member_Label_Style, 9, Sys_Show_Beam_Numbers, "7"},
        {&member, &Shell_Member_Label_Style, 10, Sys_Show_Beam_Numbers | Sys_Show_Beam_Names,
         "7: Unterzug"},
        {&member, &Shell_Member_Label_Style, 9, Sys_Show_Beam_Chain_Numbers | Sys_Show_Beam_Numbers,
         "3/7"},
        {&member, &Shell_Member_Label_Style, 9, Sys_Show_Area_Numbers, nullptr},
        {&member, &Shell_Member_Label_Style, 8, Sys_Show_Beam_Numbers, nullptr},  // no system view
        {&area, &Shell_Position_Label_Style, 1, Sys_Show_Area_Numbers, "12"},  // any view
        {&area, &Shell_Position_Label_Style, 1, Sys_Show_Beam_Numbers, nullptr},
        {&member, &Shell_Line_Label_Style, 9, Sys_Show_Support_Line_Numbers, "7"},
        {&member, &Shell_Joint_Label_Style, 9, Sys_Show_Support_Line_Numbers, nullptr},  // word B
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label ? c.label : "none");
        Paint_Target.displayMode = c.mode;
        s.system.displayFlags = c.flags;
        const std::string out = Written(c.style->primitive.write, &c.at->p);
        if (c.label)
            EXPECT_NE(out.find(text(c.label) + "\n"), std::string::npos) << out;
        else
            EXPECT_EQ(out, "");
    }
    // Joints read word B.
    Paint_Target.displayMode = 9;
    s.system.displayFlags = 0;
    s.system.displayFlags2 = 0x80000;
    EXPECT_NE(Written(Shell_Joint_Label_Style.primitive.write, &member.p).find(text("7")),
              std::string::npos);
    chain.deleteMembers();
}

// The value and quick-paint entries of the styles: the area triangles place vectors and
// numbers at their vertices or raster points and draw their outline while the view is dragged;
// the support nodes and the label points of support and joint lines carry one number at the
// point, plain nodes, vertices and members' labels none; the edges of members and lines are
// drawn as lines while dragged, support nodes as squares.
TEST(ShellSceneStyles, TheValueAndQuickPaintEntries) {
    for (const ShellDrawStyle* area : {&Shell_Quad_Style, &Shell_Triangle_Style}) {
        const PrimitiveClass& c = area->primitive;
        EXPECT_EQ(c.paintVectors, &Screen_Vector_Points);
        EXPECT_EQ(c.paintNumbers, &Screen_Number_Points);
        EXPECT_EQ(c.writeVectors, &Write_Vector_Points);
        EXPECT_EQ(c.writeNumbers, &Write_Number_Points);
        EXPECT_EQ(c.paintQuick, &Quick_Paint_Triangle);
    }
    for (const ShellDrawStyle* text :
         {&Shell_Support_Node_Style, &Shell_Line_Label_Style, &Shell_Joint_Label_Style}) {
        EXPECT_EQ(text->primitive.paintNumbers, &Screen_Centre_Number);
        EXPECT_EQ(text->primitive.writeNumbers, &Write_Centre_Number);
        EXPECT_EQ(text->primitive.paintVectors, nullptr);
    }
    for (const ShellDrawStyle* none : {&Shell_Node_Style, &Shell_Vertex_Style,
                                       &Shell_Member_Label_Style, &Shell_Position_Label_Style}) {
        EXPECT_EQ(none->primitive.paintNumbers, nullptr);
        EXPECT_EQ(none->primitive.writeNumbers, nullptr);
    }
    EXPECT_EQ(Shell_Support_Node_Style.primitive.paintQuick, &Quick_Paint_Node);
    for (const ShellDrawStyle* edge :
         {&Shell_Beam_Edge_Style, &Shell_Line_Edge_Style, &Shell_Joint_Edge_Style})
        EXPECT_EQ(edge->primitive.paintQuick, &Quick_Paint_Line);
}

}  // namespace
