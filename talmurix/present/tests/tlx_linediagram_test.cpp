// Line diagrams: the points of a beam's edges with their ordinates against the closed form of
// the moment of a simply supported beam, the sort, the split at a sign change, the hatch, the
// labels' alignment, the "Max" display, the marks of missing values, screen and print.
#include "talmurix/present/tlx_linediagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/present/tests/tlx_mainview_fixture.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tlx_printselect.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellscene.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

// A line vertex with the values of two quantities (1 and 2); a NaN is "no value".
struct ValuedPoint : Point3D {
    float values[2];
    ValuedPoint(float x, float a, float b) : Point3D(x, 0, 0), values{a, b} {}
    float scalarValue(int32_t& state, int32_t quantity, int32_t) const override {
        const float v = quantity == 1 || quantity == 2 ? values[quantity - 1] : NAN;
        state = std::isnan(v) ? 0 : 1;
        return std::isnan(v) ? 0 : v;
    }
};

// A line along the view's x axis at y = 50 through the given stations (view coordinates equal
// positions along the line times 10 plus 10), each edge its own line edge, added to the scene
// in the order given.
struct Line_Scene : Setup_Area {
    PaintScene scene{};
    std::vector<std::unique_ptr<ValuedPoint>> points;
    std::vector<std::unique_ptr<FEViewLineEdge>> edges;
    FrameProps frame{"Grenzlinien", 0, 1};
    PrintLayout plain{0};
    Line_Scene() {
        Scene_Init(&scene, nullptr, Scene_Children_First, 1e-5f);
        view.printLayout = &plain;
        view.viewFlags |= View_Line_Diagrams;
        frame.quantity1 = 1;
        frame.componentCount = 1;
        frame.scale = 1;
    }
    ~Line_Scene() { Scene_Destroy(&scene); }
    SceneVertex* vertex(float s, float a, float b) {
        points.push_back(std::make_unique<ValuedPoint>(s, a, b));
        SceneVertex* v = Scene_Add_Vertex(&scene, points.back().get(), Vec3{s, 0, 0}, Vec2{0, 0}, 0);
        v->viewPosition = Vec3{10 + 10 * s, 50, 0};
        return v;
    }
    // An edge from s0 to s1 with the values of both quantities at its ends.
    void edge(float s0, float s1, float a0, float a1, float b0 = 0, float b1 = 0) {
        SceneVertex* v0 = vertex(s0, a0, b0);
        SceneVertex* v1 = vertex(s1, a1, b1);
        edges.push_back(std::make_unique<FEViewLineEdge>());
        edges.back()->startParameter = s0, edges.back()->endParameter = s1;
        Scene_Add_Triangle(&scene, edges.back().get(), v0, v1, v1, nullptr, 0, nullptr, nullptr);
    }
    LineDiagramEntry entry() { return {nullptr, &scene}; }
    // What a mode writes into a print list.
    std::string printed(int mode, const Vec3& direction = {0, 1, 0}) {
        std::FILE* f = std::tmpfile();
        Reset_Record_State();
        EXPECT_TRUE(Write_Line_Diagram(f, &view, &frame, entry(), direction, Diagram_Build));
        EXPECT_TRUE(Write_Line_Diagram(f, &view, &frame, entry(), direction, mode));
        const std::string text = Stream_Text(f);
        std::fclose(f);
        return text;
    }
};

TEST(LineDiagram, TheMomentOfASimplySupportedBeamAgainstItsClosedForm) {
    // M(x) = q x (L - x) / 2 with q = 10 kN/m, L = 4 m: q L^2 / 8 = 20 kNm at the middle.
    Line_Scene s;
    const float q = 10, L = 4;
    auto M = [&](float x) { return q * x * (L - x) / 2; };
    for (int i = 0; i < 8; ++i) s.edge(0.5f * i, 0.5f * (i + 1), M(0.5f * i), M(0.5f * (i + 1)));
    s.frame.scale = 0.5f;
    ASSERT_EQ(Build_Line_Diagram(&s.view, &s.frame, &s.scene, 0, 1), 16);
    const DiagramPoint* p = Line_Diagram_Points();
    float largest = 0;
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(p[i].tip.y - p[i].base.y, 0.5f * M(p[i].position), 1e-4) << i;
        largest = std::max(largest, p[i].value);
    }
    EXPECT_FLOAT_EQ(largest, q * L * L / 8);
    EXPECT_EQ(Line_Diagram_Flags(), 0u);
    // The reverse bit turns the diagram to the other side.
    s.frame.valueFactor = Diagram_Reverse;
    Build_Line_Diagram(&s.view, &s.frame, &s.scene, 0, 1);
    EXPECT_NEAR(Line_Diagram_Points()[8].value, -20, 1e-4);
    EXPECT_EQ(Build_Line_Diagram(&s.view, &s.frame, nullptr, 0, 1), -1);
    EXPECT_EQ(Line_Diagram_Count(), -1);
}

TEST(LineDiagram, PointsSortByTheirPositionMovedAQuarterEdgeInwards) {
    Line_Scene s;
    s.edge(1, 2, 5, 6);  // added first, sorted second
    s.edge(0, 1, 3, 4);
    ASSERT_EQ(Build_Line_Diagram(&s.view, &s.frame, &s.scene, 0, 1), 4);
    const DiagramPoint* p = Line_Diagram_Points();
    const float keys[4] = {0.25f, 0.75f, 1.25f, 1.75f}, values[4] = {3, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(p[i].sortKey, keys[i]);
        EXPECT_FLOAT_EQ(p[i].value, values[i]);
    }
    // The end of one edge sorts before the start of the next at the same vertex.
    EXPECT_FLOAT_EQ(p[1].position, p[2].position);
    DiagramPoint a{}, b{};
    a.sortKey = 1, b.sortKey = 1, a.position = 0, b.position = 2;
    EXPECT_EQ(Compare_Diagram_Points(&a, &b), -1);
    EXPECT_EQ(Compare_Diagram_Points(&b, &a), 1);
    EXPECT_EQ(Compare_Diagram_Points(&a, &a), 0);
}

TEST(LineDiagram, ASignChangeInAnEdgeSplitsAtItsZeroPoint) {
    Line_Scene s;
    s.edge(0, 4, -1, 3);  // zero at f = |-1 / (3 - -1)| = 0.25: x = 10 + 40 * 0.25 = 20
    const std::string text = s.printed(Diagram_Fill);
    // Negative band first (pattern 56), then the positive one (59), each one triangle.
    const size_t neg = text.find("20 56\n18 3 10 50 20 50 10 49\n");
    const size_t pos = text.find("20 59\n18 3 20 50 50 50 50 53\n");
    EXPECT_NE(neg, std::string::npos) << text;
    EXPECT_NE(pos, std::string::npos) << text;
    EXPECT_LT(neg, pos);
    EXPECT_EQ(text.rfind("30\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 3), "31\n");
    // In a colour print the bands are fill colours 2 and 5 inside a colour section.
    s.plain.flags |= Layout_Colour;
    const std::string coloured = s.printed(Diagram_Fill);
    EXPECT_NE(coloured.find("52\n62 2\n18 3"), std::string::npos) << coloured;
    EXPECT_NE(coloured.find("62 5\n18 3"), std::string::npos) << coloured;
    EXPECT_NE(coloured.find("53\n"), std::string::npos);
}

TEST(LineDiagram, HatchLinesEveryStepAndTwoTenthsWithoutOne) {
    Line_Scene s;
    s.edge(0, 1, 1, 1);
    s.edge(1, 2, 1, 1);
    struct Case {
        float step;
        int lines;
    } cases[] = {{0, 10}, {-1, 10}, {0.5f, 4}, {0.2f, 10}};
    for (const Case& c : cases) {
        s.frame.symbolSize = c.step;
        const std::string text = s.printed(Diagram_Fill);
        const size_t hatch = text.rfind("18 3");
        const std::string lines = text.substr(text.find('\n', hatch));
        EXPECT_EQ(Count_Of_Text(lines, "\n1 "), c.lines) << c.step << "\n" << text;
    }
}

TEST(LineDiagram, LabelAlignmentCodes) {
    // By hand: an index below 0.3 count turns the angle by -45, above 0.7 count by -135, else
    // by -90; a negative value first mirrors the index and turns the angle by 180; the sector
    // k = trunc((angle + 22.5) / 45) of [0, 360) gives the code.
    struct Case {
        int index, count;
        float value, angle;
        int code;
    } cases[] = {
        {0, 10, 1, 0, 201},     // 315: k 7
        {5, 10, 1, 0, 202},     // 270: k 6
        {9, 10, 1, 0, 204},     // 225: k 5
        {5, 10, 1, 90, 209},    // 0: k 0
        {5, 10, 1, 135, 225},   // 45: k 1
        {5, 10, 1, 180, 226},   // 90: k 2
        {5, 10, 1, 225, 228},   // 135: k 3
        {5, 10, 1, 270, 212},   // 180: k 4
        {5, 10, 1, 440, 209},   // 350: k 8
        {5, 10, -1, -90, 209},  // index 4, 90 - 90 = 0
        {0, 10, -1, 0, 225},    // index 9, 180 - 135 = 45
    };
    for (const Case& c : cases)
        EXPECT_EQ(Label_Alignment_Code(c.index, c.count, c.value, c.angle), c.code)
            << c.index << " " << c.value << " " << c.angle;
}

TEST(LineDiagram, LabelsOfTheExtremesAndTheEnds) {
    Line_Scene s;
    // Eight edges: the ends 2 and 3, the largest 10 in the middle, the smallest -4 later.
    const float v[9] = {2, 5, 8, 9, 10, 6, -4, 1, 3};
    for (int i = 0; i < 8; ++i) s.edge(float(i), float(i + 1), v[i], v[i + 1]);
    s.frame.limitValue = 0.5f;
    const std::string text = s.printed(Diagram_Labels);
    // Start, end, maximum and minimum: four leader labels.
    EXPECT_EQ(Count_Of_Text(text, "\n9 "), 4) << text;
    for (const char* value : {" 2\xAF", " 3\xAF", "10\xAF", "-4\xAF"})
        EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
    // A threshold above the ends leaves only the extremes.
    s.frame.limitValue = 3.5f;
    EXPECT_EQ(Count_Of_Text(s.printed(Diagram_Labels), "\n9 "), 2);
    // The "Max" display sets the negative values to 0 and marks them: no label there.
    s.frame.limitValue = 0.5f;
    s.frame.flags |= Frame_Maxima_Only;
    const std::string magnitudes = s.printed(Diagram_Labels);
    EXPECT_EQ(magnitudes.find("-4\xAF"), std::string::npos) << magnitudes;
    EXPECT_EQ(Count_Of_Text(magnitudes, "\n9 "), 3) << magnitudes;
}

TEST(LineDiagram, MaxWithTwoQuantitiesLiesOnBothSides) {
    Line_Scene s;
    s.edge(0, 1, 2, 2, 3, 3);
    s.edge(1, 2, 2, 2, 3, 3);
    s.frame.componentCount = 2;
    s.frame.quantity2 = 2;
    s.frame.flags |= Frame_Maxima_Only;
    ASSERT_EQ(Build_Line_Diagram(&s.view, &s.frame, &s.scene, 0, 1), 4);
    const DiagramPoint& p = Line_Diagram_Points()[0];
    EXPECT_LT((p.tip.y - p.base.y) * (p.tip1.y - p.base.y), 0);
    // Without "Max" both on one side.
    s.frame.flags &= ~uint32_t(Frame_Maxima_Only);
    Build_Line_Diagram(&s.view, &s.frame, &s.scene, 0, 1);
    const DiagramPoint& q = Line_Diagram_Points()[0];
    EXPECT_GT((q.tip.y - q.base.y) * (q.tip1.y - q.base.y), 0);
}

TEST(LineDiagram, PlacesWithoutAValueAreMarked) {
    Line_Scene s;
    s.edge(0, 1, 1, NAN);
    s.edge(1, 2, NAN, NAN);
    s.edge(2, 3, 2, 1);
    ASSERT_EQ(Build_Line_Diagram(&s.view, &s.frame, &s.scene, 0, 1), 6);
    EXPECT_EQ(Line_Diagram_Flags(), uint32_t(Diagram_No_Value1));
    const std::string text = s.printed(Diagram_Marks);
    // Pairs along the line with a flagged end: (0, 1) and (1, 2); the two points at vertex 1
    // are skipped.
    EXPECT_EQ(Count_Of_Text(text, "BLITZ"), 2) << text;
    EXPECT_NE(text.find("35 20 50 "), std::string::npos) << text;  // only the end has none
    EXPECT_NE(text.find("35 25 50 "), std::string::npos) << text;  // both ends: the middle
}

TEST(LineDiagram, AViewWithoutLineDiagramsDrawsNothing) {
    Line_Scene s;
    s.edge(0, 1, 1, 2);
    s.view.viewFlags &= ~uint32_t(View_Line_Diagrams);
    std::FILE* f = std::tmpfile();
    for (int mode = Diagram_Build; mode <= Diagram_Marks; ++mode) {
        EXPECT_TRUE(Write_Line_Diagram(f, &s.view, &s.frame, s.entry(), {0, 1, 0}, mode));
        EXPECT_TRUE(Draw_Line_Diagram(&s.view, &s.frame, s.entry(), {0, 1, 0}, mode));
    }
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
    int modes[4];
    EXPECT_EQ(Line_Diagram_Pass_Modes(10, &s.frame, modes), 4);
    s.frame.flags |= Frame_No_Numbers;
    EXPECT_EQ(Line_Diagram_Pass_Modes(10, &s.frame, modes), 3);
    EXPECT_EQ(Line_Diagram_Pass_Modes(7, &s.frame, modes), 1);
    EXPECT_EQ(Line_Diagram_Pass_Modes(1, &s.frame, modes), 0);
}

TEST(LineDiagram, OnTheScreenNegativeRedPositiveBlue) {
    Screen screen;
    Line_Scene s;
    s.edge(0, 4, -2, 2);  // x 10 .. 50, zero at 30; ordinates 20 px down (negative) and up
    s.frame.scale = 10;
    s.frame.symbolSize = 1;  // hatch lines at x 10, 20, 30, 40 only
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(0, 0, 120, 120);
    ASSERT_TRUE(Draw_Line_Diagram(&s.view, &s.frame, s.entry(), {0, 1, 0}, Diagram_Build));
    ASSERT_TRUE(Draw_Line_Diagram(&s.view, &s.frame, s.entry(), {0, 1, 0}, Diagram_Fill));
    const PixelPoint neg = Mapping_World_To_Pixel(s.view.picture->mapping, Vec2{14, 47});
    const PixelPoint pos = Mapping_World_To_Pixel(s.view.picture->mapping, Vec2{46, 53});
    EXPECT_EQ(plat::Gfx_Pixel(neg.x, neg.y), plat::Gfx_Rgb(RED_CI));
    EXPECT_EQ(plat::Gfx_Pixel(pos.x, pos.y), plat::Gfx_Rgb(BLUE_CI));
}

}  // namespace

namespace {

// The beam example after the chain with its first load case read.
struct Beam_Load_Case {
    ReadExample example{"beam"};
    FEShellView* world = example.world;
    std::unique_ptr<LayerRead> layer;
    Beam_Load_Case() {
        if (world) layer = std::make_unique<LayerRead>(*world, example.dir + "/BALKL001.tlx", 2);
    }
    bool good() const { return layer && layer->good; }
};

// The slab of examples/beam spanning onto its beam after the chain: the beam carries
// w = q b / 2 = 10 kN/m over L = 4 m, so its moment diagram peaks at w L^2 / 8 = 20 kNm.
TEST(LineDiagramBeamExample, TheBeamsMomentDiagramPeaksAtWLSquaredOverEight) {
    Beam_Load_Case e;
    ASSERT_TRUE(e.good());
    Setup_Area s;
    PrintLayout plain(0);
    s.view.printLayout = &plain;
    s.view.viewFlags |= View_Line_Diagrams;
    std::unique_ptr<PictureLayer> picture(Build_Group_Picture(e.world, 0));
    // View coordinates: the model's x and y.
    Scene_Visit_All_Vertices(
        &picture->scene, [](SceneVertex* v, void*) { v->viewPosition = v->position; return true; },
        nullptr, true);
    PaintScene* beam = nullptr;
    for (int i = 0; i < picture->scene.primitives->size(); ++i) {
        ScenePrimitive* p = Scene_Primitive_At(&picture->scene, i);
        if (Draw_Style_Of(p) == &Shell_Beam_Axes_Style) beam = p->child;
    }
    ASSERT_NE(beam, nullptr);
    Scene_Visit_All_Vertices(
        beam, [](SceneVertex* v, void*) { v->viewPosition = v->position; return true; }, nullptr,
        true);
    float best = 0;
    for (int32_t q : {560, 561}) {
        FrameProps frame("Grenzlinien", 0, 1);
        frame.quantity1 = q;
        frame.componentCount = 1;
        frame.scale = 0.01f;
        const int n = Build_Line_Diagram(&s.view, &frame, beam, 0, 1);
        ASSERT_GE(n, 2) << q;
        const DiagramPoint* p = Line_Diagram_Points();
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(p[i].tip.y - p[i].base.y, 0.01f * p[i].value, 1e-5) << q;
            if (i > 0) {
                EXPECT_LE(p[i - 1].position, p[i].position) << q;
            }
            if (std::fabs(p[i].value) > std::fabs(best)) best = p[i].value;
        }
    }
    EXPECT_NEAR(std::fabs(best), 20, 0.02 * 20);
}

}  // namespace

namespace {

// The beam example as the main view with the beam's moment diagram shown (the whole view,
// pass 10, as without a plane presentation).
struct Beam_Diagram_View {
    Beam_Load_Case e;
    Screen screen;
    Main_View main{0, View_Line_Diagrams};
    ViewProps& view = main.view;
    FrameProps frame{"Grenzlinien", 0, 1};
    ValueDesc moment{};
    QuantityDesc chosen{};
    ViewSelectionListRow row{};
    ViewSelectionListRow* rows[1] = {&row};
    ViewSelectionList list{};

    bool good() const { return e.good(); }
    void show() {
        frame.quantity1 = std::fabs(Largest_Beam_Value(e.world, 560)) >
                                  std::fabs(Largest_Beam_Value(e.world, 561))
                              ? 560
                              : 561;
        frame.componentCount = 1;
        frame.scale = 0.05f;  // 20 kNm: 1 m
        frame.valueFactor = 2;
        // The quantity chosen in the properties' list: the beams are asked for a value of it.
        moment = ValueDesc{frame.quantity1, 0, 0, 0, 0, nullptr, 0};
        chosen = QuantityDesc{nullptr, &moment, 0};
        row = ViewSelectionListRow{"M\0kNm", nullptr, 1, frame.quantity1, -1, nullptr, &chosen};
        Menu_List_Init_Rows(&list, nullptr, nullptr, 5, 100, 50, rows, 1);
        list.current = 0;
        frame.quantities = &list;
        View_Current = {nullptr, &frame, nullptr, nullptr, nullptr};
        main.show(e.world);
    }
    ~Beam_Diagram_View() {
        View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
        frame.quantities = nullptr;
        Set_Print_Selection(nullptr, nullptr);
    }
    // The beam lies on the window's lower edge (pixel row 448 of 30 to 449) and its diagram
    // stands below it, down to row 552 for the peak (1 m at 104 pixels a metre): the window
    // shares only the rows 448 and 449 with it, which the beam's own line, two pixels wide,
    // covers. The pixels are counted on the whole screen.
    int pixels(int colour) const { return Count_In(plat::Gfx_Rgb(colour), 0, 0, 639, 479); }
    int bands() const { return pixels(RED_CI) + pixels(BLUE_CI); }
    static void clear() {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    ScenePrimitive* beam() const {
        for (int i = 0; i < view.picture->scene.primitives->size(); ++i) {
            ScenePrimitive* p = Scene_Primitive_At(&view.picture->scene, i);
            if (Draw_Style_Of(p) == &Shell_Beam_Axes_Style) return p;
        }
        return nullptr;
    }
};

// The bands of the diagram appear beside the beam, in print as one line-diagram group per
// drawing mode.
TEST(LineDiagramBeamExample, PaintedAndPrintedWithTheView) {
    Beam_Diagram_View d;
    ASSERT_TRUE(d.good());
    d.show();
    d.view.paint();
    EXPECT_GT(d.bands(), 50);
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(d.view.print(f, nullptr), 1);
    const std::string text = Stream_Text(f);
    std::fclose(f);
    // The layout of the main view prints in colour: the bands in fill colours 2 and 5.
    EXPECT_GT(Count_Of_Text(text, "62 5\n18 3") + Count_Of_Text(text, "62 2\n18 3"), 0);
}

// A print entry's choice of one object.
bool Is_The_Object(const Geometric* object, void* chosen) { return object == chosen; }

// On the screen no print entry is in hand: the beam keeps its diagram in the whole view and in
// the frame views (pass 5 fills it), and nothing is highlighted. A print entry that leaves the
// beam out draws no diagram of it; one that names it draws the diagram and the beam over its
// yellow highlight in the whole view. The view without entry is the same before and after one.
TEST(LineDiagramBeamExample, TheScreenKeepsItsDiagramsAPrintEntryItsChoice) {
    Beam_Diagram_View d;
    ASSERT_TRUE(d.good());
    d.show();
    d.view.paint();
    ScenePrimitive* beam = d.beam();
    ASSERT_NE(beam, nullptr);
    FEShellBeam other;
    struct Case {
        Geometric* chosen;  // none: no entry
        bool diagram, highlight;
    } cases[] = {{nullptr, true, false}, {&other, false, false}, {beam->owner, true, true},
                 {nullptr, true, false}};
    const int first = d.bands();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen == nullptr ? "no entry" : c.chosen == &other ? "left out" : "chosen");
        Set_Print_Selection(c.chosen ? Is_The_Object : nullptr, c.chosen);
        d.clear();
        d.view.paint();
        EXPECT_EQ(d.bands() > 50, c.diagram);
        if (!c.chosen) {
            EXPECT_EQ(d.bands(), first);
        }
        // The highlight, four pixels wide under the beam's line of two, shows in the window
        // (row 447); the diagram's yellow labels stand at its tips below the window.
        const PixelMapping& w = d.view.picture->mapping;
        EXPECT_EQ(Count_In(plat::Gfx_Rgb(YELLOW_CI), w.px0, w.py0, w.px1, w.py1) > 50, c.highlight);
    }
    // The fill pass of the frame views, for the beam alone on a cleared window.
    const PixelMapping& m = d.view.picture->mapping;
    for (const Case& c : {cases[0], cases[1]}) {
        Set_Print_Selection(c.chosen ? Is_The_Object : nullptr, c.chosen);
        d.clear();
        const PaintTarget saved = Paint_Target;
        Paint_Target.view = &d.view;
        Paint_Target.clip[0] = m.px0, Paint_Target.clip[1] = m.py0;
        Paint_Target.clip[2] = m.px1, Paint_Target.clip[3] = m.py1;
        Paint_Target.displayMode = d.view.currentPass = 5;
        beam->primClass->paint(beam, nullptr);
        Paint_Target = saved;
        EXPECT_EQ(d.bands() > 50, c.diagram);
    }
}

}  // namespace
