// Symbol rows along lines: the places of springs, hinges and shear marks worked by hand with a
// symbol unit of 0.1, the running dash phase of the offset lines, and the drivers over a scene
// of line edges (straight segment or polyline by the display flag) in print and on the screen.
#include "talmurix/present/tlx_symrows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

class SymbolRows : public ::testing::Test {
protected:
    std::FILE* out = nullptr;
    void SetUp() override {
        Print_State.symbolUnit = 0.1;
        Reset_Offset_Dash_Phase();
        out = std::tmpfile();
    }
    void TearDown() override {
        if (out) std::fclose(out);
        Print_State.symbolUnit = 1;
    }
    std::string Text() {
        std::string t = Stream_Text(out);
        std::fclose(out);
        out = std::tmpfile();
        return t;
    }
};

TEST_F(SymbolRows, PositionsOfARow) {
    struct Case {
        double length, spacing;
        std::vector<double> at;
    };
    const Case cases[] = {
        {5, 7, {2.5}},            // shorter than one spacing: the middle
        {20, 7, {3, 10, 17}},     // 20 mod 7 = 6, half of it first
        {14, 7, {7}},             // a whole number of spacings: advanced by one
        {0, 7, {}},
        {INFINITY, 7, {}},        // no length to place a row along (it gave t = NaN, stepped for ever)
    };
    for (const Case& c : cases) {
        const std::vector<double> at = Row_Positions(c.length, c.spacing);
        ASSERT_EQ(at.size(), c.at.size()) << c.length;
        for (size_t i = 0; i < at.size(); ++i) EXPECT_DOUBLE_EQ(at[i], c.at[i]) << c.length;
    }
}

TEST_F(SymbolRows, SpringsAlongASegmentTurnWithIt) {
    // Spacing 70 u f = 7: a segment of 5 gets one symbol in its middle.
    Write_Spring_Row(out, {0, 0, 5, 0}, 1, 1, 0);
    EXPECT_EQ(Text(), "35 2.5 0 7 0 P-Feder\n");
    // Upright segment, turned by 10 more; a < -999.9 is not turned; v <= 0 the fixed symbol.
    Write_Spring_Row(out, {0, 0, 0, 5}, -1, 1, 10);
    EXPECT_EQ(Text(), "35 0 2.5 7 100 P-Fest\n");
    Write_Spring_Row(out, {0, 0, 0, 5}, 2, 1, -1000);
    EXPECT_EQ(Text(), "35 0 2.5 7 0 P-Feder\n");
    // The factor scales size and spacing: 0.5 gives 3.5; a segment of 10: 10 mod 3.5 = 3.
    Write_Spring_Row(out, {0, 0, 10, 0}, 1, 0.5f, 0);
    EXPECT_EQ(Text(), "35 1.5 0 3.5 0 P-Feder\n35 5 0 3.5 0 P-Feder\n35 8.5 0 3.5 0 P-Feder\n");
    Write_Spring_Row_If(out, {0, 0, 10, 0}, 0, 1, 0);
    EXPECT_EQ(Text(), "");
    // The supports of a point: across it at a + 90, about it the moment symbol; 0: nothing.
    Write_Point_Springs(out, 1, 2, 1, -1, 0, 1, 30);
    EXPECT_EQ(Text(), "35 1 2 7 120 P-Feder\n35 1 2 7 30 M-Fest\n");
}

TEST_F(SymbolRows, HingesSitEighteenUnitsInsideTheEnds) {
    const float fractions[3] = {0, 0.5f, 1};
    Write_Hinge_Row(out, {0, 0, 10, 0}, 3, fractions, 0);
    EXPECT_EQ(Text(), "35 1.8 0 3.2 0 HINGE\n35 5 0 3.2 0 HINGE\n35 8.2 0 3.2 0 HINGE\n");
    Write_Hinge_Row(out, {2, 3, 2, 3}, 3, fractions, 1);  // no length: one at its start
    EXPECT_EQ(Text(), "35 2 3 3.2 0 FG\n");
    Write_Shear_Row(out, {0, 0, 20, 0});  // spacing 9: 20 mod 9 = 2
    EXPECT_EQ(Text(), "35 1 0 3 0 SCHERE\n35 10 0 3 0 SCHERE\n35 19 0 3 0 SCHERE\n");
}

TEST_F(SymbolRows, TheOffsetDashPhaseRunsOnAcrossJoints) {
    Write_Offset_Dash_Line(out, {0, 0, 1, 0}, 2);  // shifted 2 to the left: up
    Write_Offset_Dash_Line(out, {1, 0, 3.5, 0}, 2);
    EXPECT_EQ(Text(), "30\n4 1\n37 1 1.5 0\n1 0 2 1 2\n31\n"
                      "30\n4 1\n37 1 1.5 1\n1 1 2 3.5 2\n31\n");
    EXPECT_DOUBLE_EQ(Offset_Dash_Phase(), 0.5);  // (1 + 2.5) mod 3
}

// Two line edges in the view plane: (10, 50)-(20, 50) and (20, 50)-(20, 70); the straight
// segment runs from the first to the last point, the polyline bends.
struct Bent_Line : Setup_Area {
    PaintScene scene{};
    std::vector<std::unique_ptr<FEViewLineEdge>> edges;
    Bent_Line() {
        Scene_Init(&scene, nullptr, Scene_Children_First, 1e-5f);
        edge(0, 1, {10, 50}, {20, 50});
        edge(1, 2, {20, 50}, {20, 70});
    }
    ~Bent_Line() { Scene_Destroy(&scene); }
    void edge(float s0, float s1, Vec2 a, Vec2 b) {
        SceneVertex* v0 = Scene_Add_Vertex(&scene, nullptr, Vec3{a.x, a.y, 0}, Vec2{0, 0}, 0);
        SceneVertex* v1 = Scene_Add_Vertex(&scene, nullptr, Vec3{b.x, b.y, 0}, Vec2{0, 0}, 0);
        v0->viewPosition = Vec3{a.x, a.y, 0};
        v1->viewPosition = Vec3{b.x, b.y, 0};
        edges.push_back(std::make_unique<FEViewLineEdge>());
        edges.back()->startParameter = s0, edges.back()->endParameter = s1;
        Scene_Add_Triangle(&scene, edges.back().get(), v0, v1, v1, nullptr, 0, nullptr, nullptr);
    }
    LineDiagramEntry entry() { return {nullptr, &scene}; }
};

TEST_F(SymbolRows, DriversTakeTheSegmentOrThePolyline) {
    Bent_Line b;
    EXPECT_EQ(Build_Symbol_Row_Points(&b.view, &b.scene), 4);
    EXPECT_FLOAT_EQ(Symbol_Row_Points()[3].base.y, 70);
    const float half[1] = {0.5f};
    // Straight (display bit 0 clear): the middle of (10, 50)-(20, 70).
    b.system.displayFlags = 0;
    EXPECT_TRUE(Write_Hinges(out, &b.view, b.entry(), 1, half, 0));
    EXPECT_EQ(Text(), "35 15 60 3.2 0 HINGE\n");
    // Polyline: 15 along 30 is 5 up the second piece.
    b.system.displayFlags = 1;
    EXPECT_TRUE(Write_Hinges(out, &b.view, b.entry(), 1, half, 0));
    EXPECT_EQ(Text(), "35 20 55 3.2 0 HINGE\n");
    // The offset line only along the straight segment, and not with display bit 0.
    EXPECT_TRUE(Write_Offset_Line(out, &b.view, b.entry()));
    EXPECT_EQ(Text(), "");
    b.system.displayFlags = 0;
    EXPECT_TRUE(Write_Springs(out, &b.view, b.entry(), 0));  // 0: nothing on the straight form
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(Write_Shears(out, &b.view, b.entry()));
    EXPECT_NE(Text().find("SCHERE"), std::string::npos);
    // Without a scene: nothing.
    EXPECT_FALSE(Write_Hinges(out, &b.view, {nullptr, nullptr}, 1, half, 0));
    EXPECT_EQ(Symbol_Row_Count(), -1);
    EXPECT_EQ(Text(), "");
}

}  // namespace
