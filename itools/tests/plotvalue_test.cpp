#include "plotvalue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"
#include "plotstate.h"

namespace {



// The texts of the ticks: those after the " 8 6" record up to the label.
std::vector<std::string> Tick_Texts(const std::string& t) {
    std::string part = t.substr(t.find(" 8 6\n"));
    part = part.substr(0, part.find(" 7 7\n"));
    return Drawing_Texts(part);
}

class ValueDiagrams : public ::testing::Test {
  protected:
    Capture list;
    void SetUp() override {
        Set_Plot_Fill_Patterns(1);
        WriteGraphicBlock(list.f, -2, -2, 12, 8, 1, 1, 0, nullptr);
    }
    void TearDown() override {
        Set_Plot_Fill_Patterns(0);
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
    std::string Body() {
        std::string t = list.Text();
        return t.substr(t.find(" 30\n"));
    }
};

TEST_F(ValueDiagrams, StationsGivenAndTicksAboveTheSmallestValue) {
    const double s[] = {0, 1, 2}, v[] = {2, 5, 3};
    ASSERT_EQ(Plot_Value_Diagram(0, 0, 10, 5, s, v, 3, "M", "", 0.5), 1);
    std::string t = Body();
    // xl = 0.46, k = 9.54 / 3 = 3.18: the curve from the base line at the smallest value
    auto poly = Record_Numbers(t, " 18 ");
    ASSERT_EQ(poly.size(), 1u);
    const double expect[] = {18, 5, 0.46, 0, 0.46, 0, 0.46 + 3 * 3.18, 2.5, 3.64, 5, 0.46, 5};
    ASSERT_EQ(poly[0].size(), 12u);
    for (int i = 1; i < 12; ++i) EXPECT_NEAR(poly[0][i], expect[i], 1e-9) << i;
    EXPECT_NE(t.find(" 6 0.040000\n 1  0.460000 0.000000 0.460000 5.000000\n"), std::string::npos);
    EXPECT_EQ(Tick_Texts(t), (std::vector<std::string>{"3", "4", "5"}));
    auto marks = Record_Numbers(t.substr(t.find(" 6 0.010000")), " 1 ");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NEAR(marks[0][1], 3.64, 1e-9);
    EXPECT_NEAR(marks[2][1], 10, 1e-9);
    EXPECT_EQ(Drawing_Texts(t).back(), "M");
    Expect_Renders(list.Text() + " -1\n", "value diagram");
}

TEST_F(ValueDiagrams, BothSignsAndAllNonPositive) {
    const double s[] = {0, 1, 2};
    const double mixed[] = {-4, 2};
    ASSERT_EQ(Plot_Value_Diagram(0, 0, 10, 5, s, mixed, 2, "V", "", 0.5), 1);
    EXPECT_EQ(Tick_Texts(Body()), (std::vector<std::string>{"0", "-3"}));
    // "0" at xz = 0.46 + 1.59 × 4 without a mark
    auto zero = Record_Numbers(Body(), " 10 ");
    EXPECT_NEAR(zero[0][1], 0.46 + 9.54 / 6 * 4, 1e-9);
    Capture c;
    WriteGraphicBlock(c.f, -2, -2, 12, 8, 1, 1, 0, nullptr);
    const double negative[] = {-5, -8, -10};
    ASSERT_EQ(Plot_Value_Diagram(0, 0, 10, 5, s, negative, 3, "V", "", 0.5), 1);
    std::string t = c.Text();
    EXPECT_EQ(Tick_Texts(t), (std::vector<std::string>{"-6", "-8", "-10"}));
    EXPECT_NE(t.find(" 6 0.040000\n 1  10.000000 0.000000 10.000000 5.000000\n"), std::string::npos);
}

TEST_F(ValueDiagrams, EndTicksAreDrawnForEveryRange) {
    struct Case {
        double a, b;
        std::vector<std::string> ticks;
    } cases[] = {
        {0, 30, {"10", "20", "30"}},
        {-30, 0, {"-10", "-20", "-30"}},
        {0, 0.3, {"0.1", "0.2", "0.3"}},
        {0, 10, {"5", "10"}},
        {0, 1000, {"500", "1000"}},
    };
    const double s[] = {0, 1};
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, -2, -2, 12, 8, 1, 1, 0, nullptr);
        const double v[] = {c.a, c.b};
        ASSERT_EQ(Plot_Value_Diagram(0, 0, 10, 5, s, v, 2, "V", "", 0.5), 1);
        EXPECT_EQ(Tick_Texts(cap.Text()), c.ticks) << c.a << " " << c.b;
    }
}

TEST(ValueTickStep, AboutHalfTheRange) {
    struct Case {
        double range, step;
        int decimals;
    } cases[] = {{1, 0.5, 1}, {0.05, 0.02, 2}, {10, 5, 0}, {30, 10, 0}, {1000, 500, 0},
                 {3, 1, 0}, {6, 3, 0}, {0.3, 0.1, 1}};
    for (const Case& c : cases) {
        int d = -1;
        EXPECT_DOUBLE_EQ(Value_Tick_Step(c.range, &d), c.step) << c.range;
        EXPECT_EQ(d, c.decimals) << c.range;
    }
}

TEST_F(ValueDiagrams, EqualValuesCloseOnACopy) {
    const double s[] = {0, 1, 2};
    double v[] = {3, 3, 3};
    ASSERT_EQ(Plot_Value_Diagram(0, 0, 10, 5, s, v, 3, "V", "", 0.5), 1);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[2], 3);
    std::string t = Body();
    auto poly = Record_Numbers(t, " 18 ");
    ASSERT_EQ(poly.size(), 1u);
    EXPECT_NEAR(poly[0][4], 0.46, 1e-9); // first value 0 on the base line
    EXPECT_NEAR(poly[0][6], 10, 1e-9);   // the middle one at x1
    EXPECT_EQ(Tick_Texts(t), (std::vector<std::string>{"1", "2", "3"}));
    double zero[] = {0, 0, 0};
    Capture c;
    WriteGraphicBlock(c.f, -2, -2, 12, 8, 1, 1, 0, nullptr);
    ASSERT_EQ(Plot_Value_Diagram(0, 0, 10, 5, s, zero, 3, "V", "Titel", 0.5), 1);
    std::string z = c.Text();
    EXPECT_TRUE(Record_Numbers(z, " 18 ").empty());
    EXPECT_EQ(Record_Numbers(z, " 1 ").size(), 2u); // base line and a value axis of length 0
    EXPECT_EQ(Drawing_Texts(z), (std::vector<std::string>{"V", "Titel"}));
}

TEST_F(ValueDiagrams, Refusals) {
    const double s[101] = {0, 1, 2}, v[101] = {1, 2, 3};
    EXPECT_EQ(Plot_Value_Diagram(0, 0, 10, 5, s, v, 1, "V", "", 0.5), 0);
    EXPECT_EQ(Plot_Value_Diagram(0, 0, 10, 5, s, v, 101, "V", "", 0.5), 0);
    EXPECT_EQ(Plot_Value_Diagram(0, 0, 0.5, 5, s, v, 3, "V", "", 0.5), 0); // width below 0.1
    const double same[] = {1, 1.05, 1};
    EXPECT_EQ(Plot_Value_Diagram(0, 0, 10, 5, same, v, 3, "V", "", 0.5), 0);
    EXPECT_EQ(Plot_Value_Diagram_Even(0, 0, 10, 5, 0, 0.05, v, 3, "V", "", 0.5), 0);
    // a title takes 1.3 h of the frame: a height of 1.3 h + 0.09 is too low with it
    EXPECT_EQ(Plot_Value_Diagram(0, 0, 10, 0.74, s, v, 3, "V", "T", 0.5), 0);
    EXPECT_TRUE(Record_Numbers(list.Text(), " 30").empty());
    EXPECT_EQ(Plot_Value_Diagram(0, 0, 10, 0.74, s, v, 3, "V", "", 0.5), 1);
}

TEST_F(ValueDiagrams, EvenlySpreadAtTheFrame) {
    const double v[] = {1, 4, 2, 3};
    ASSERT_EQ(Plot_Value_Diagram_Even(0, 0, 10, 6, 0, 3, v, 4, "N", "Verlauf", 0.5), 1);
    std::string t = Body();
    auto poly = Record_Numbers(t, " 18 ");
    ASSERT_EQ(poly.size(), 1u);
    // the title raises the frame's bottom by 1.3 h: stations from 0.65 to 6 in three steps
    EXPECT_NEAR(poly[0][5], 0.65, 1e-9);
    EXPECT_NEAR(poly[0][7], 0.65 + 5.35 / 3, 1e-6);
    EXPECT_NEAR(poly[0][11], 6, 1e-9);
    // ticks at y1, texts at y1 + 0.4 h + 0.08; label vertical, title centred without " 13 h"
    EXPECT_NE(t.find(" 6 0.040000\n 1  0.460000 0.650000 0.460000 6.000000\n"), std::string::npos);
    auto texts = Record_Numbers(t, " 10 ");
    ASSERT_FALSE(texts.empty());
    EXPECT_NEAR(texts[0][2], 6.28, 1e-9);
    EXPECT_EQ(t.find(" 13 0.500000"), std::string::npos);
    EXPECT_NE(t.find("466 \xAEN\xAF"), std::string::npos);
    EXPECT_NE(t.find("\xAEVerlauf\xAF"), std::string::npos);
    Expect_Renders(list.Text() + " -1\n", "even value diagram");
}

} // namespace
