#include "plotdiagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"
#include "plotstate.h"

namespace {



class Diagrams : public ::testing::Test {
  protected:
    void SetUp() override { Set_Plot_Fill_Patterns(1); }
    void TearDown() override {
        Set_Plot_Fill_Patterns(0);
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
};

std::string Line_Diagram_Of(std::vector<double> values, std::vector<double> positions = {}) {
    LineDiagram d;
    Init_Line_Diagram(&d, static_cast<int>(values.size()));
    d.x2 = 4;
    for (size_t i = 0; i < values.size(); ++i) {
        d.values[i] = values[i];
        d.positions[i] = positions.empty() ? 2.0 * i : positions[i];
    }
    Capture cap;
    WriteGraphicBlock(cap.f, -1, -4, 5, 4, 1, 1, 0, nullptr);
    Plot_Line_Diagram(&d);
    Free_Line_Diagram(&d);
    EXPECT_EQ(d.values, nullptr);
    return cap.Text();
}

TEST_F(Diagrams, ValueTextsAndSignBubblesAtTheExtremes) {
    struct Case {
        std::vector<double> values;
        std::vector<std::string> texts;
    } cases[] = {
        {{1, 3, 2}, {"1.00", "3.00", "+", "2.00"}},
        {{1, 2, 3}, {"1.00", "3.00"}},
        {{-1, -2, 0}, {"-1.00", "-", "-2.00", "-", "0.00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Drawing_Texts(Line_Diagram_Of(c.values)), c.texts);
}

TEST_F(Diagrams, LineDiagramGeometry) {
    std::string t = Line_Diagram_Of({1, 2}, {0, 10});
    auto lines = Record_Numbers(t, " 1 ");
    // the closed outline (4 lines), then the ordinates: positive values to the right of +x,
    // the position beyond the end drawn at the end
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4], (std::vector<double>{1, 0, 0, 0, -1}));
    EXPECT_EQ(lines[5], (std::vector<double>{1, 4, 0, 4, -2}));
    // value texts 0.3 beyond the points
    auto texts = Record_Numbers(t, " 9 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0][2], -1.3, 1e-9);
    EXPECT_NE(t.find(" 20  11\n 18 4"), std::string::npos);
    // the line itself with pen 3, the dashed base line 0.1 below it
    EXPECT_NE(t.find(" 4 3\n 1  0.000000 0.000000 4.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(t.find(" 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 4.000000 -0.100000\n"),
              std::string::npos);
    Expect_Renders(t + " -1\n", "line diagram");
}

TEST_F(Diagrams, LineDiagramRecordLifecycle) {
    LineDiagram a, b;
    Init_Line_Diagram(&a, 0);
    EXPECT_EQ(a.positions, nullptr);
    EXPECT_EQ(a.values, nullptr);
    EXPECT_EQ(a.fill, 11);
    EXPECT_EQ(a.decimals, 2);
    Init_Line_Diagram(&b, 3);
    b.values[2] = 7;
    Copy_Line_Diagram(&b, &a); // from an empty diagram: the target's arrays are freed
    EXPECT_EQ(b.values, nullptr);
    Init_Line_Diagram(&a, 2);
    a.values[1] = 5;
    std::snprintf(a.name, sizeof a.name, "My");
    Copy_Line_Diagram(&b, &a);
    ASSERT_NE(b.values, nullptr);
    EXPECT_NE(b.values, a.values);
    EXPECT_EQ(b.values[1], 5);
    EXPECT_STREQ(b.name, "My");
    Free_Line_Diagram(&a);
    Free_Line_Diagram(&b);
    // too short to draw: nothing
    LineDiagram c;
    Init_Line_Diagram(&c, 1);
    c.x2 = 0.05;
    Capture cap;
    WriteGraphicBlock(cap.f, -1, -4, 5, 4, 1, 1, 0, nullptr);
    Plot_Line_Diagram(&c);
    EXPECT_TRUE(Record_Numbers(cap.Text(), " 1 ").empty());
    Free_Line_Diagram(&c);
}

TEST_F(Diagrams, AxesTicksAndFormats) {
    DiagramAxes a;
    Init_Diagram_Axes(&a);
    a.x_step = 20;
    snprintf(a.x_title, sizeof a.x_title, "u");
    snprintf(a.y_title, sizeof a.y_title, "F");
    Capture cap;
    ASSERT_EQ(Plot_Diagram_Axes(cap.f, &a), 0);
    Plot_Diagram_End();
    std::string t = cap.Text();
    // window in value units widened by the margins: 0.5 / (4 / 100) = 12.5
    EXPECT_NE(t.find("-1\n-0.500000 4.500000 -0.500000 4.500000\n"), std::string::npos) << t;
    EXPECT_EQ(Drawing_Texts(t), (std::vector<std::string>{"u", "20", "40", "60", "80", "F"}));
    EXPECT_EQ(t.substr(t.size() - 4), " -1\n");
    Expect_Renders(t, "xy axes");
    struct Case {
        double step, max;
        const char* first;
    } cases[] = {{0.5, 2, "0.5"}, {0.05, 0.2, "0.05"}, {2, 10, "2"}};
    for (const Case& c : cases) {
        Init_Diagram_Axes(&a);
        a.x_step = c.step;
        a.x_max = c.max;
        Capture k;
        Plot_Diagram_Axes(k.f, &a);
        EXPECT_EQ(Drawing_Texts(k.Text())[1], c.first) << c.step;
    }
}

TEST_F(Diagrams, EmptyRangeStopsTheDiagram) {
    DiagramAxes a;
    Init_Diagram_Axes(&a);
    a.x_max = a.x_min;
    Capture cap;
    EXPECT_EQ(Plot_Diagram_Axes(cap.f, &a), 1);
    Plot_State()->stream = cap.f;
    Plot_Diagram_End();
    const double x[] = {1, 3}, y[] = {2, 4};
    Plot_Curve_Diagram(cap.f, 2, x, y, 1, 0, 6, 8);
    EXPECT_EQ(cap.Text(), "");
    Init_Diagram_Axes(&a);
    Capture ok;
    EXPECT_EQ(Plot_Diagram_Axes(ok.f, &a), 0); // the flag is set again
}

TEST_F(Diagrams, CurveDiagramIncludesTheZeroPoint) {
    DiagramAxes a;
    Init_Diagram_Axes(&a);
    Capture dummy;
    Plot_Diagram_Axes(dummy.f, &a);
    Capture cap;
    const double x[] = {1, 3}, y[] = {2, 4};
    Plot_Curve_Diagram(cap.f, 2, x, y, 1, 0, 6, 8);
    EXPECT_EQ(cap.Text(),
              "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 7.000000 -1.000000 9.000000\n"
              " 1  0.000000 0.000000 6.000000 0.000000\n"
              " 1  0.000000 0.000000 0.000000 8.000000\n"
              " 1  2.000000 4.000000 6.000000 8.000000\n -1\n");
    Expect_Renders(cap.Text(), "curve diagram");
}

TEST_F(Diagrams, CurveDiagramOfZeroValuesStaysFinite) {
    DiagramAxes a;
    Init_Diagram_Axes(&a);
    Capture dummy;
    Plot_Diagram_Axes(dummy.f, &a);
    Capture cap;
    const double x[] = {1, 3}, y[] = {0, 0};
    Plot_Curve_Diagram(cap.f, 2, x, y, 1, 0, 6, 8);
    std::string t = cap.Text();
    EXPECT_EQ(t.find("nan"), std::string::npos) << t;
    EXPECT_EQ(t.find("inf"), std::string::npos) << t;
    // y gets the range 0 to 1: scale 8
    EXPECT_NE(t.find("-1.000000 7.000000 -1.000000 9.000000\n"), std::string::npos) << t;
    Expect_Renders(t, "zero curve diagram");
}

} // namespace
