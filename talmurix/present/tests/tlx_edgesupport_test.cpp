// The support symbols on the edges of support lines and joint lines, on the screen and in
// print, over the square plate that the calculation chain writes (four rigidly supported edges
// of eight elements each).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/app/tlx_printselect.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellscene.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace {

TEST(EdgeSupportValue, TheDisplacementNormalToThePlaneComesFirst) {
    struct Case {
        float springs[6];
        float shown;
    };
    const Case cases[] = {
        {{0, 0, -1, 0, 0, 0}, -1},      // a plate's line support
        {{0, -1, 0, 0, 0, 0}, -1},      // a wall's support across its line
        {{2.5f, 0, 0, 0, 0, 0}, 2.5f},  // along the line only
        {{-1, 3, 0, 0, 0, 0}, 3},       // across before along
        {{-1, -1, 7, 0, 0, 0}, 7},      // normal before both
        {{0, 0, 0, -1, -1, -1}, 0},     // rotations alone: no symbol
        {{0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        ShellLineFields f;
        for (int k = 0; k < 6; ++k) f.springs[k] = c.springs[k];
        EXPECT_EQ(Support_Line_Value(f), c.shown) << c.springs[0] << " " << c.springs[1] << " "
                                                  << c.springs[2];
    }
}

// The square plate's scene with its line edges placed by hand: model (x, y) at the pixel
// (21 + 50 x, 21 + 50 y) and at the view position (x, y).
struct SquareEdges : ::testing::Test {
    ReadExample example{"square"};
    PaintScene* scene = nullptr;
    std::vector<ScenePrimitive*> lines;
    struct Edge {
        double x0, y0, x1, y1;  // model ends
    };
    std::vector<Edge> edges;

    static int Pixel(double model) { return int(21 + 50 * model); }

    void SetUp() override {
        ASSERT_NE(example.world, nullptr);
        scene = Build_Group_Scene(example.world, 0);
        for (int i = 0; i < scene->primitives->size(); ++i) {
            ScenePrimitive* p = Scene_Primitive_At(scene, i);
            if (Draw_Style_Of(p) != &Shell_Line_Axes_Style) continue;
            lines.push_back(p);
            for (int k = 0; k < p->child->primitives->size(); ++k) {
                ScenePrimitive* e = Scene_Primitive_At(p->child, k);
                for (SceneVertex* v : {e->vertices[0], e->vertices[2]}) {
                    v->viewPosition = v->position;
                    v->pixel[0] = int16_t(Pixel(v->position.x));
                    v->pixel[1] = int16_t(Pixel(v->position.y));
                }
                edges.push_back({e->vertices[0]->position.x, e->vertices[0]->position.y,
                                 e->vertices[2]->position.x, e->vertices[2]->position.y});
            }
        }
    }
    void TearDown() override { Delete_Group_Scene(scene); }
};

// What the generator writes for the plate's edges: the displacement normal to the plate held
// rigidly, nothing else; that is the value the symbols show.
TEST_F(SquareEdges, TheChainsSupportLinesHoldTheNormalDisplacementRigidly) {
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(edges.size(), 32u);
    for (ScenePrimitive* p : lines) {
        const auto* line = dynamic_cast<const FEShellLine*>(p->owner);
        ASSERT_NE(line, nullptr);
        EXPECT_LT(line->springs[2], 0);
        for (int k : {0, 1, 3, 4, 5}) EXPECT_EQ(line->springs[k], 0) << k;
        EXPECT_EQ(Support_Line_Value(*line), line->springs[2]);
    }
}

// A fixed support of size factor 0.7 (18 x 0.7 = 12.6 pixels per unit) hangs from its anchor
// (x, y): its white-filled triangle reaches y + 8 (0.7 units), its black bar lies at 0.9 units,
// y + 11, drawn again one pixel lower, from x - 4 (x - 3.78 truncated) to x + 4. The anchor is
// the integer mean of the edge's end pixels: the edge from x = 0 (pixel 21) to 0.5 (46) has it
// at 33. The symbols belong to the edges, which draw while the support lines are shown (word A
// 0x800000).
TEST_F(SquareEdges, EachEdgeShowsItsFixedSupportAtItsMidpointOverTheLine) {
    Screen screen;
    Setup_Area area;
    const int green = Nearest_Color_Index(0, 128, 0);
    area.colours.colour[6] = int16_t(green);
    const uint32_t black = Ink(BLACK_CI), white = Ink(WHITE_CI), grey = Ink(70);
    struct Case {
        int mode;
        uint32_t flags;
        bool shown;
    };
    const Case cases[] = {
        {8, Sys_Show_Support_Line_Symbols | 0x800000, true},
        {10, Sys_Show_Support_Line_Symbols | 0x800000, true},
        {9, Sys_Show_Support_Line_Symbols | 0x800000, false},
        {8, 0x800000, false},
        {8, Sys_Show_Support_Line_Symbols, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        pxFgc(70);
        pxRect(0, 0, 300, 300);
        area.system.displayFlags = c.flags;
        Paint_Target.displayMode = c.mode;
        for (ScenePrimitive* p : lines) p->primClass->paint(p, nullptr);
        for (const Edge& e : edges) {
            const int x = (Pixel(e.x0) + Pixel(e.x1)) / 2, y = (Pixel(e.y0) + Pixel(e.y1)) / 2;
            SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
            if (!c.shown) {
                // Only the line itself (green) where it is shown, else the background.
                EXPECT_NE(plat::Gfx_Pixel(x, y + 11), black);
                EXPECT_NE(plat::Gfx_Pixel(x, y + 5), white);
                continue;
            }
            for (int dx : {-4, 0, 4}) {
                EXPECT_EQ(plat::Gfx_Pixel(x + dx, y + 11), black) << dx;
                EXPECT_EQ(plat::Gfx_Pixel(x + dx, y + 12), black) << dx;
            }
            EXPECT_EQ(plat::Gfx_Pixel(x, y), black);     // the apex
            EXPECT_EQ(plat::Gfx_Pixel(x, y + 5), white);  // inside the triangle
            EXPECT_EQ(plat::Gfx_Pixel(x + 6, y + 11), grey);
        }
    }
    // A spring instead: its ground line lies at 1 unit (20 x 0.7 = 14 pixels), the fixed bar's
    // rows stay empty beside the stem.
    for (ScenePrimitive* p : lines)
        if (auto* line = dynamic_cast<FEShellLine*>(p->owner)) line->springs[2] = 5;
    pxFgc(70);
    pxRect(0, 0, 300, 300);
    area.system.displayFlags = Sys_Show_Support_Line_Symbols | 0x800000;
    Paint_Target.displayMode = 8;
    for (ScenePrimitive* p : lines) p->primClass->paint(p, nullptr);
    const Edge& e = edges[0];
    const int x = (Pixel(e.x0) + Pixel(e.x1)) / 2, y = (Pixel(e.y0) + Pixel(e.y1)) / 2;
    EXPECT_EQ(plat::Gfx_Pixel(x + 3, y + 14), black);
    EXPECT_NE(plat::Gfx_Pixel(x - 4, y + 12), black);
}

// In print each edge writes "P-Fest" of size 60 x 0.7 = 42 symbol units at the mean of its end
// positions, at angle 0, after the line; nothing outside the line passes or with the switch off.
// A print entry that leaves the lines out widens them in the whole view; the symbols are still
// written once per edge.
TEST_F(SquareEdges, EachEdgeWritesItsFixedSupportInPrint) {
    Setup_Area area;
    const PrintState saved = Print_State;
    Print_State.symbolUnit = 1;
    struct Case {
        int mode;
        uint32_t flags;
        bool leftOut;
        int records;
    };
    const uint32_t shown = Sys_Show_Support_Line_Symbols | 0x800000;
    const Case cases[] = {
        {8, shown, false, 32}, {10, shown, false, 32}, {10, shown, true, 32},
        {9, shown, false, 0},  {8, 0x800000, false, 0}, {8, Sys_Show_Support_Line_Symbols, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const PrintObjectTest none = [](const Geometric*, void*) { return false; };
        PrintSelectionScope entry(c.leftOut ? none : nullptr, nullptr);
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        area.system.displayFlags = c.flags;
        Paint_Target.displayMode = c.mode;
        for (ScenePrimitive* p : lines) p->primClass->write(out, p, nullptr);
        const std::string text = Stream_Text(out);
        std::fclose(out);
        EXPECT_EQ(Count_Of_Text(text, "P-Fest"), c.records);
        if (!c.records) continue;
        for (const Edge& e : edges) {
            char record[96];
            std::snprintf(record, sizeof record, "35 %.6g %.6g 42 0 P-Fest\n", 0.5 * (e.x0 + e.x1),
                          0.5 * (e.y0 + e.y1));
            EXPECT_NE(text.find(record), std::string::npos) << record;
        }
    }
    Print_State = saved;
}

// A joint line with one edge placed by hand from pixel (20, 40) to (60, 40): its fixed support
// (the normal displacement held) shows in the second flag word's switch, not in the first's.
TEST(JointEdgeSupport, TheJointLinesSwitchIsInTheSecondWord) {
    Screen screen;
    Setup_Area area;
    FEShellJoint joint;
    joint.springs[2] = -1;
    FEShellJointEdge edge;
    edge.setOwner(&joint);  // as a member of the joint line
    auto* child = new PaintScene;
    Scene_Init(child, nullptr, Scene_Plain_Children, 1e-6f);
    SceneVertex* a = Scene_Add_Vertex(child, &edge, Vec3{0, 0, 0}, Vec2{0, 0}, 0);
    SceneVertex* b = Scene_Add_Vertex(child, &edge, Vec3{4, 0, 0}, Vec2{4, 0}, 0);
    ASSERT_TRUE(a && b);
    a->viewPosition = a->position, b->viewPosition = b->position;
    a->pixel[0] = 20, a->pixel[1] = 40, b->pixel[0] = 60, b->pixel[1] = 40;
    ASSERT_NE(Scene_Add_Triangle(child, &edge, a, b, b, &Shell_Joint_Edge_Style.primitive, 0,
                                 nullptr, nullptr),
              nullptr);
    ScenePrimitive p{};
    p.owner = &joint;
    p.child = child;
    p.vertices[0] = a, p.vertices[1] = b, p.vertices[2] = b;
    const uint32_t black = Ink(BLACK_CI), white = Ink(WHITE_CI);
    const PrintState saved = Print_State;
    Print_State.symbolUnit = 1;
    struct Case {
        uint32_t wordA, wordB;
        bool shown;
    } cases[] = {
        {0, Sys_Show_Support_Line_Symbols, true},
        {Sys_Show_Support_Line_Symbols, 0, false},
        {0, 0, false},
    };
    Paint_Target.displayMode = 8;
    // The plain style of a single joint line and the axes style of the scene's segment, whose
    // edge draws while the joint lines are shown (word B 0x800000).
    for (const ShellDrawStyle* style : {&Shell_Joint_Style, &Shell_Joint_Axes_Style})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        area.system.displayFlags = c.wordA;
        area.system.displayFlags2 = c.wordB | (style == &Shell_Joint_Axes_Style ? 0x800000 : 0);
        pxFgc(70);
        pxRect(0, 0, 100, 100);
        style->primitive.paint(&p, nullptr);
        // The anchor (40, 40): the apex black, the triangle white inside, the bar at y + 11.
        EXPECT_EQ(plat::Gfx_Pixel(40, 40) == black, c.shown);
        EXPECT_EQ(plat::Gfx_Pixel(40, 45) == white, c.shown);
        EXPECT_EQ(plat::Gfx_Pixel(44, 51) == black, c.shown);
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        style->primitive.write(out, &p, nullptr);
        const std::string text = Stream_Text(out);
        std::fclose(out);
        EXPECT_EQ(Count_Of_Text(text, "35 2 0 42 0 P-Fest\n"), c.shown ? 1 : 0) << text;
    }
    Print_State = saved;
    Scene_Destroy(child);
    delete child;
}

}  // namespace
