#include "plotsymbol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"
#include "plotdim.h"
#include "plotstate.h"
#include "qrnalloc.h"

namespace {

constexpr double PI = 3.14159265358979323846;



PtrArr Points(std::initializer_list<std::pair<double, double>> xy) {
    PtrArr list{};
    for (auto [x, y] : xy) EXPECT_EQ(PointList_Add(&list, x, y), 1);
    return list;
}

class PlotSymbols : public ::testing::Test {
  protected:
    Capture list;
    void SetUp() override {
        Set_Plot_Option(0);
        Set_Plot_Fill_Patterns(1);
        Plot_State()->plot_stream = nullptr;
        WriteGraphicBlock(list.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
    }
    void TearDown() override {
        Set_Plot_Fill_Patterns(0);
        Set_Plot_Axes_Symbol(1);
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
    // The dimension lines (first record 1 of each group) as "x1 y1 x2 y2" without overshoot.
    std::vector<std::vector<double>> Dimension_Lines() {
        std::vector<std::vector<double>> v;
        std::string t = list.Text();
        for (size_t at = t.find(" 38 0   0\n 1  "); at != std::string::npos;
             at = t.find(" 38 0   0\n 1  ", at + 1))
            v.push_back(Numbers(t.substr(at + 10, t.find('\n', at + 10) - at - 10)));
        return v;
    }
};

TEST_F(PlotSymbols, AxisRowProjectsSortsAndConsumesItsPoints) {
    PtrArr points = Points({{3, 1}, {0, 2}, {1, 5}});
    EXPECT_EQ(Plot_Point_Dimensions_Axis(&points, nullptr, 2, 4, 0.1, 0, 0), 0);
    EXPECT_EQ(PtrArr_Count(&points), 0);
    std::vector<std::vector<double>> d = Dimension_Lines();
    ASSERT_EQ(d.size(), 2u);
    // (0, 4)–(1, 4) and (1, 4)–(3, 4), each line overshooting by h = 0.1
    EXPECT_EQ(d[0], (std::vector<double>{1, -0.1, 4, 1.1, 4}));
    EXPECT_EQ(d[1], (std::vector<double>{1, 0.9, 4, 3.1, 4}));
    EXPECT_EQ(Drawing_Texts(list.Text()), (std::vector<std::string>{"1.00", "2.00"}));
}

TEST_F(PlotSymbols, AxisRowSkipsEqualAbscissaeTheLineRowDoesNot) {
    PtrArr a = Points({{1, 1}, {1, 2}, {3, 0}});
    Plot_Point_Dimensions_Axis(&a, "", 2, 0, 0.1, 0, 0);
    EXPECT_EQ(Dimension_Lines().size(), 1u);
    EXPECT_EQ(PtrArr_Count(&a), 0);
    PtrArr b = Points({{1, 1}, {1, 2}, {3, 0}});
    // along 0 degrees through (0, 5) the points keep their abscissae: (1, 5), (1, 5), (3, 5);
    // the pair of equal points is not skipped but measures nothing
    Plot_Point_Dimensions(&b, "", 0, 5, 0, 0.1, 0, 0);
    EXPECT_EQ(PtrArr_Count(&b), 0);
    EXPECT_EQ(Dimension_Lines().size(), 2u);
    PtrArr c = Points({{0, 0}});
    EXPECT_EQ(Plot_Point_Dimensions_Axis(&c, "", 2, 0, 0.1, 0, 0), 0);
    EXPECT_EQ(PtrArr_Count(&c), 1); // too short: nothing freed
    QRN_FREE(PtrArr_Get(&c, 0));
    PtrArr_Release(&c);
    PtrArr d = Points({{0, 0}, {1, 0}});
    EXPECT_EQ(Plot_Point_Dimensions_Axis(&d, "", 7, 0, 0.1, 0, 0), 0);
    EXPECT_EQ(PtrArr_Count(&d), 2); // unknown direction: nothing done
    QRN_FREE(PtrArr_Get(&d, 0));
    QRN_FREE(PtrArr_Get(&d, 1));
    PtrArr_Release(&d);
}

TEST_F(PlotSymbols, KindTextChoosesTheDimensionWriter) {
    struct Case {
        const char* kind;
        double spacing;
        const char* text;
    } cases[] = {{"cm", 0.5, "5"}, {"cm", 0, nullptr}, {"mm", 0, "2"}, {"CM", 0.5, "2.50"},
                 {"cmx", 0.5, "2.50"}};
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
        PtrArr p = Points({{0, 0}, {2.5, 0}});
        Plot_Point_Dimensions_Axis(&p, c.kind, 2, 0, 0.1, c.spacing, 0);
        std::vector<std::string> t = Drawing_Texts(cap.Text());
        if (!c.text) {
            EXPECT_TRUE(t.empty()) << c.kind;
            continue;
        }
        ASSERT_FALSE(t.empty()) << c.kind;
        EXPECT_EQ(t[0], c.text) << c.kind;
    }
}

TEST_F(PlotSymbols, SortedRowsByTheirOrder) {
    PtrArr p = Points({{0, 0}, {3, 0}, {1, 0}});
    Plot_Point_Dimensions_Sorted(&p, "", 0, 0, 0, 0.1, 0, 0, 1); // descending: 3, 1, 0
    std::vector<std::vector<double>> d = Dimension_Lines();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(d[0][1], 3.1, 1e-9);
    EXPECT_NEAR(d[0][3], 0.9, 1e-9);
}

TEST_F(PlotSymbols, ArrowTextLength) {
    WriteGraphicBlock(list.f, 0, 0, 20, 10, 1, 2, 0, nullptr);
    struct Case {
        double angle, length;
    } cases[] = {{0, 1}, {PI / 2, 0.5}, {0.3, 0.5}};
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, 0, 0, 20, 10, 1, 2, 0, nullptr);
        Plot_Arrow_Text(1, 1, 1, c.angle, "P");
        // the shaft ends half a head before the tip, the tip lies at the length l
        std::vector<double> shaft = Numbers(Record_Lines(cap.Text(), " 1 ")[0]);
        double hx = 0.2, l_minus = c.length - hx / 2;
        EXPECT_NEAR(shaft[3] - 1, l_minus * std::cos(c.angle), 1e-6) << c.angle;
        EXPECT_NEAR(shaft[4] / 2 - 1, l_minus * std::sin(c.angle), 1e-6) << c.angle;
    }
}

TEST_F(PlotSymbols, AxesLabelsWithIndexTexts) {
    Plot_Axes_Symbol(5, 5, "N\xCE\\x1", "N\xCE\\x", 1, 0);
    std::string t = list.Text();
    std::vector<std::string> texts = Drawing_Texts(t);
    EXPECT_EQ(texts, (std::vector<std::string>{"N", "x1", "N"}));
    EXPECT_NE(t.find(" 7 3\n"), std::string::npos);
    EXPECT_NE(t.find(" 20  55\n"), std::string::npos);
    EXPECT_EQ(Record_Lines(t, " 18 3").size(), 2u);
    Set_Plot_Axes_Symbol(0);
    Capture cap;
    WriteGraphicBlock(cap.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
    Plot_Axes_Symbol(5, 5, "x", "y", 1, 0);
    EXPECT_EQ(Record_Lines(cap.Text(), " 30").size(), 0u);
}

TEST_F(PlotSymbols, RebarMark) {
    Plot_Rebar_Mark(0, 1, 4.9, 1, 0.1, 1, 2, 15, 7.54, 0.03, 5, 2);
    EXPECT_EQ(Record_Lines(list.Text(), " 30").size(), 0u);
    Plot_Rebar_Mark(0, 1, 5, 1, 0.1, 1, 2, 15, 7.54, 0.03, 5, 2);
    std::string t = list.Text();
    EXPECT_EQ(Drawing_Texts(t), (std::vector<std::string>{" 7.54 cm\xFD", "   12/15.0", "C=3cm V=5",
                                                  "BSt 420S Nr. 2"}));
    EXPECT_NE(t.find(" 27 1.7 1.6 %FONT%\\DURCHM.OCM\n"), std::string::npos);
}

TEST(RebarMarkTable, BarDiametersAsTheMarkGivesThem) {
    const int expected[12] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Rebar_Mark_Diameter(i), expected[i]) << i;
}

TEST_F(PlotSymbols, SectionLineEnds) {
    Plot_Section_Line(1, 1, 5, 1, 0.2, "A", nullptr);
    std::string t = list.Text();
    EXPECT_EQ(Record_Lines(t, " 1 ").size(), 2u);
    EXPECT_EQ(Record_Lines(t, " 18 3").size(), 1u);
    EXPECT_EQ(Drawing_Texts(t), (std::vector<std::string>{"A"}));
    Capture cap;
    WriteGraphicBlock(cap.f, 0, 0, 20, 10, 1, 1, 0, nullptr);
    Plot_Section_Line(1, 1, 5, 1, 0.2, "A", "");
    EXPECT_EQ(Record_Lines(cap.Text(), " 1 ").size(), 3u);
    EXPECT_EQ(Record_Lines(cap.Text(), " 18 3").size(), 2u);
    EXPECT_EQ(Drawing_Texts(cap.Text()).size(), 1u);
    EXPECT_NE(cap.Text().find(" 38 4 0.2 0.07 0.008 0.07 0\n"), std::string::npos);
}

TEST_F(PlotSymbols, SupportsAndLevels) {
    Plot_Support_Symbol(2, 2, 0, 3, 1, 1, 1);
    std::string t = list.Text();
    // triangle (2, 2), (2.08, 1.85), (1.92, 1.85), the roller line at 1.81
    EXPECT_NE(t.find(" 18 3 2.000000 2.000000 2.080000 1.850000 1.920000 1.850000 \n"),
              std::string::npos);
    EXPECT_NE(t.find(" 1  2.080000 1.810000 1.920000 1.810000\n"), std::string::npos);
    Plot_Level_Mark(4, 2, "+3.50", 1, 1);
    EXPECT_NE(list.Text().find(" 20  64\n 18 3 4.000000 2.000000 4.160000 2.220000"),
              std::string::npos);
    Plot_Water_Level_Mark(6, 2, "GW", 1);
    Plot_Clamp_Symbol(8, 2, 90, 1);
    Plot_Double_Arrow(10, 2, 14, 2, "", "l = 4.00");
    Plot_Level_Line_Mark(15, 2, 3, "+0.00", "OK Decke", 0, 1);
    Plot_Text_Bold(1, 8, "Fett");
    std::fputs(" -1\n", list.f);
    EXPECT_EQ(Record_Lines(list.Text(), " 30").size(), Record_Lines(list.Text(), " 31").size());
    Expect_Renders(list.Text(), "symbols");
}

} // namespace

#include <cstdlib>
#include <fstream>

#include "olitrace.h"
#include "plotdiagram.h"
#include "plotload.h"
#include "plotmark.h"
#include "plotshape.h"
#include "plotvalue.h"

namespace {

// Every drawing of the structural pieces in one list: shapes with holes, arcs and slots,
// dimensions, marks, symbols, diagrams, arrows and loads, hatched bands and leader texts.
void Write_Gallery(FILE* f, FILE* plot) {
    Set_Plot_Fill_Patterns(1);
    Set_Plot_Option(0);
    Plot_Dimension_Stagger_On();
    PlotState* s = Plot_State();
    Plot_Captions cap = {};
    std::snprintf(cap.line[0], 81, "Bauteilzeichnung");
    WriteGraphicBlockUniform(f, 0, 0, 16, 22, 1, 0, &cap);
    s->plot_stream = plot;
    s->point_counter = s->element_counter = 1;
    s->plot_pen = 1;
    s->hatch = 2;
    s->plot_font = s->plot_line_type = 0;
    Set_Plot_Axes_Symbol(1);
    Plot_Set_Fill(23);
    Plot_Area_With_Hole(0.5, 0.5, 4.5, 3, 1.5, 1, 3.5, 2.5);
    Plot_Set_Fill(31);
    const double sx[] = {5.5, 9.5, 9.5, 5.5}, sy[] = {0.5, 0.5, 3, 3};
    const int counts[] = {3};
    const double hx[] = {6, 7, 6}, hy[] = {1, 1, 2};
    const double cx[] = {8.5}, cy[] = {1.75}, area[] = {0.5};
    Plot_Section_Fill(4, sx, sy, 1, counts, hx, hy, 1, cx, cy, area);
    Plot_Set_Fill(48);
    Plot_Circle_Fill(11, 1.75, 2);
    Plot_Arc(11, 1.75, 2, 0, 360);
    Plot_Set_Fill(15);
    Plot_Ring_Fill(14, 1.75, 2, 1);
    Plot_Set_Fill(6);
    Plot_Sector_Fill(1.5, 5, 2, 0, 100);
    Plot_Arc(1.5, 5, 2.4, -30, 60);
    Plot_Slot(5, 5, 3, 1);
    Plot_Set_Fill(40);
    Plot_Slot_Fill(8.5, 5, 1, 2);
    Fprintf_If(f, " 13 %lf\n", 0.25);
    Plot_Bubble_Text(11, 5, 0.25, 1, "A");
    Plot_Bubble_Number(12.5, 5, 0.25, 1, 12);
    Plot_Band(13.5, 4.5, 15.5, 5.5, 0.4, 1);
    Plot_Dimension_Text(0.5, 7, 0.955, 7, 0.1);
    Plot_Dimension_Text(0.955, 7, 2.21, 7, 0.1);
    Plot_Dimension_Text(2.21, 7, 2.5, 7, 0.1);
    Plot_Dimension_Text(2.5, 7, 2.8, 7, 0.1);
    Plot_Dimension_Spacing(3.5, 7, 6, 7, 0.1, 1, 0);
    Plot_Dimension_Units(6.5, 7, 9.3, 7, 0.1, 0);
    PtrArr row{};
    PointList_Add(&row, 13, 8);
    PointList_Add(&row, 10, 9);
    PointList_Add(&row, 11.5, 6);
    Plot_Point_Dimensions_Axis(&row, nullptr, 2, 7, 0.1, 0, 0);
    Plot_Axes_Symbol(1, 9, "x", "N\xCE\\y1", 1.2, 0);
    Plot_Level_Mark(4, 9, "+2.50", 1, 1);
    Plot_Water_Level_Mark(6, 9, "GW", 1);
    Plot_Level_Line_Mark(7.5, 9, 2, "+0.00", "OK FFB", 0, 1);
    Plot_Support_Symbol(12, 9, 0, 3, 1, 1, 2);
    Plot_Clamp_Symbol(14.5, 9, 0, 2);
    Plot_Double_Arrow(0.5, 11, 5.5, 11, "", "l = 5.00");
    Plot_Rebar_Mark(6, 11, 15, 11, 0.1, 2, 4, 15, 10.05, 0.035, 10, 3);
    Plot_Section_Line(0.5, 13, 5.5, 13, 0.2, "A", "A");
    Plot_Text_Bold(6, 13.3, "Schnitt A-A");
    Plot_Arrow_Text(10, 13, 1, 0, "x");
    Plot_Arrow_At(14, 13, 0.5, 2, 0.3, 0.2, 2);
    Plot_Arc_Arrow(1.5, 16, 1, 0, 4, 0.25, 0.2, 2, 0.25, "M");
    Plot_Point_Load_Y(4, 15, 1.5, "F = 10 kN");
    Plot_Point_Load_X(5, 16, 1.5, "H");
    Plot_Line_Load(8, 15, 11, 15, 0.8, 0.25, "q = 5 kN/m");
    Plot_Line_Load_Linear(12, 15, 15.5, 15, 0.4, 1.2, 0.25, "p");
    Plot_Load_Row_Y(0.5, 18, 300 / 100.0, 18, 0.6, 0.3);
    LineDiagram d;
    Init_Line_Diagram(&d, 4);
    d.x1 = 5, d.y1 = 19, d.x2 = 10, d.y2 = 19;
    const double pos[] = {0, 1.5, 3, 5}, val[] = {-0.5, 0.8, 0.4, -0.6};
    for (int i = 0; i < 4; ++i) d.positions[i] = pos[i], d.values[i] = val[i];
    Fprintf_If(f, " 13 %lf\n", 0.2);
    Plot_Line_Diagram(&d);
    Free_Line_Diagram(&d);
    const double st[] = {0, 1, 2, 3}, vv[] = {2, 5, 3, 4};
    Plot_Value_Diagram(11, 17.5, 15.5, 21, st, vv, 4, "sigma", "Spannung", 0.3);
    Plot_Hatched_Band(1, 21, 4, 21, 0.4, 2);
    Plot_Hatched_Band(1, 21, 4, 21, 0.4, 3);
    Plot_Leader_Text(9.5, 20.5, 6.5, 21.5, 0.25, "%s", "Bewehrung");
    Plot_Leader_Text_Marker(6.5, 19.8, 7, 20.3, 0, 0.2, "%s", "B1");
    Fprintf_If(f, " -1\n");
    // The symbols keep fixed sizes of several drawing units: a block of their own.
    WriteGraphicBlockUniform(f, 0, 0, 64, 16, 0.25, 0, nullptr);
    for (int kind = 0; kind < 8; ++kind) Plot_Symbol(0, kind, 2, 7 + 7.5 * kind, 8, 3);
    Fprintf_If(f, " -1\n");
    s->plot_stream = nullptr;
    s->hatch = -1;
    Plot_Dimension_Stagger_Off();
    Set_Plot_Fill_Patterns(0);
}

void Expect_Golden(const std::string& text, const char* name) {
    std::string golden = Read_All(Data_Path(name));
    if (text != golden) {
        std::string out = testing::TempDir() + "/" + name;
        std::ofstream(out, std::ios::binary) << text;
        ADD_FAILURE() << name << " differs from its golden; written to " << out;
    }
}

TEST(PlotGallery, EveryDrawingRendersAsItsGolden) {
    std::string symbols = SUITE_SOURCE_DIR "/platform/vemogrft/symbols";
    setenv("VEMO_FONT", symbols.c_str(), 1);
    Capture list, plot;
    Write_Gallery(list.f, plot.f);
    Expect_Golden(list.Text(), "gallery.oli");
    Expect_Golden(plot.Text(), "gallery.plt");
    Expect_Renders(list.Text(), "gallery");
    unsetenv("VEMO_FONT");
}

} // namespace
