/*
 * Draws arrows and load symbols into captures and checks the numbers of the resulting list
 * records. Each drawing starts with WriteGraphicBlock, which directs the output to one capture and
 * sets its window; the records of one kind are then read back by their leading code. Index 0 of
 * such a number list is the code, so coordinates start at 1 for lines and at 2 for polygons, where
 * the point count comes between. The order of the window's y limits decides to which side vertical
 * loads point.
 */
#include "plotload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"
#include "plotstate.h"

namespace {

constexpr double PI = 3.14159265358979323846;


class PlotLoads : public ::testing::Test {
  protected:
    void SetUp() override {
        Set_Plot_Fill_Patterns(1);
        Plot_State()->plot_stream = nullptr;
    }
    void TearDown() override {
        Set_Plot_Fill_Patterns(0);
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
};

// Returns void because a failing ASSERT_EQ leaves the function with a bare return; the calling
// test goes on after such a failure.
void Expect_Line(const std::vector<double>& r, double x1, double y1, double x2, double y2) {
    ASSERT_EQ(r.size(), 5u);
    EXPECT_NEAR(r[1], x1, 1e-9);
    EXPECT_NEAR(r[2], y1, 1e-9);
    EXPECT_NEAR(r[3], x2, 1e-9);
    EXPECT_NEAR(r[4], y2, 1e-9);
}

TEST_F(PlotLoads, ArrowStyles) {
    Capture cap;
    WriteGraphicBlock(cap.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    // Tip (1, 2), direction 0, length 3, head 0.5 long and 0.4 wide: the tail lies at 1 - 3 = -2,
    // and the two barbs end at x = 0.5, 0.2 to either side of the shaft.
    Plot_Arrow_At(1, 2, 0, 3, 0.5, 0.4, 0);
    auto lines = Record_Numbers(cap.Text(), " 1 ");
    ASSERT_EQ(lines.size(), 3u);
    Expect_Line(lines[0], 1, 2, -2, 2);
    Expect_Line(lines[1], 1, 2, 0.5, 1.8);
    Expect_Line(lines[2], 1, 2, 0.5, 2.2);
    Capture closed;
    WriteGraphicBlock(closed.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    Plot_Arrow_At(1, 2, 0, 3, 0.5, 0.4, 1);
    lines = Record_Numbers(closed.Text(), " 1 ");
    ASSERT_EQ(lines.size(), 4u); // shaft from the base, closed head outline
    Expect_Line(lines[0], 0.5, 2, -2, 2);
    Capture filled;
    WriteGraphicBlock(filled.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    // Style 2 selects filling 55 right before a shaft that again starts at the head's base, and
    // the head becomes one polygon of three points.
    Plot_Arrow_At(1, 2, 0, 3, 0.5, 0.4, 2);
    EXPECT_NE(filled.Text().find(" 20  55\n 1  0.5"), std::string::npos);
    EXPECT_EQ(Record_Numbers(filled.Text(), " 18 3").size(), 1u);
    Capture none;
    WriteGraphicBlock(none.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    Plot_Arrow_At(1, 2, 0, 3, 0.5, 0.4, 7);
    EXPECT_TRUE(Record_Numbers(none.Text(), " 1 ").empty());
    Capture between;
    WriteGraphicBlock(between.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    Plot_Arrow_Between(1, 2, -2, 2, 0.5, 0.4, 0);
    EXPECT_EQ(Record_Numbers(between.Text(), " 1 "), Record_Numbers(cap.Text(), " 1 "));
}

TEST_F(PlotLoads, LabelledArrowTextBeyondTheTail) {
    Capture a, b;
    WriteGraphicBlock(a.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    Plot_Arrow_Labelled(0, 0, -1, 2, 0.4, 0.3, 0, 0.3, "F");
    WriteGraphicBlock(b.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    Plot_Arrow_Labelled(0, 0, 2 * PI - 1, 2, 0.4, 0.3, 0, 0.3, "F");
    EXPECT_EQ(a.Text(), b.Text());
    // codes (0, 4): bottom centre; anchor at the tail plus b: 2.3 from the tip against the angle
    auto t = Record_Numbers(a.Text(), " 10 ");
    ASSERT_EQ(t.size(), 1u);
    // The distance 2.3 is the arrow's length 2 plus 0.3. With the angle -1 the anchor comes to
    // about (-1.243, 1.935).
    EXPECT_NEAR(t[0][1], -2.3 * std::cos(-1.0), 1e-6);
    EXPECT_NEAR(t[0][2], -2.3 * std::sin(-1.0), 1e-6);
    EXPECT_EQ(t[0][5], 202);
    Capture c;
    WriteGraphicBlock(c.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    Plot_Arrow_Labelled(0, 0, 0, 2, 0.4, 0.3, 0, 0.3, "");
    EXPECT_TRUE(Record_Numbers(c.Text(), " 10 ").empty());
}

TEST_F(PlotLoads, ArcArrowWithAndWithoutText) {
    Capture a;
    WriteGraphicBlock(a.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    Plot_Arc_Arrow(0, 0, 2, 0, PI / 2, 0.3, 0.2, 0, 0.25, "");
    // An empty text leaves the 16 segments of the arc, 90 degrees in steps of 5.625. A text brings
    // three more lines, 19 in all, so the first of them has index 16.
    EXPECT_EQ(Record_Numbers(a.Text(), " 1 ").size(), 16u);
    Capture b;
    WriteGraphicBlock(b.f, -5, -5, 5, 5, 1, 1, 0, nullptr);
    Plot_Arc_Arrow(0, 0, 2, 0, PI / 2, 0.3, 0.2, 0, 0.25, "M");
    auto lines = Record_Numbers(b.Text(), " 1 ");
    ASSERT_EQ(lines.size(), 19u);
    // the head's base on the arc's end (0, 2), its tip one head length along the tangent
    Expect_Line(lines[16], -0.3, 2, 0, 2);
}

TEST_F(PlotLoads, PointLoads) {
    Capture up;
    WriteGraphicBlock(up.f, 0, -5, 10, 10, 1, 1, 0, nullptr);
    Plot_Point_Load_Y(1, 2, 3, "P = 5 kN");
    // The shaft starts at the head's base, 0.15 of the length away from the tip: 2 + 0.45 = 2.45,
    // and it ends at the tail, 2 + 3 = 5.
    Expect_Line(Record_Numbers(up.Text(), " 1 ")[0], 1, 2.45, 1, 5);
    auto t = Record_Numbers(up.Text(), " 10 ");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0][1], 1, 1e-9);
    EXPECT_NEAR(t[0][2], 5.675, 1e-9);
    EXPECT_NE(up.Text().find(" 13 0.220000\n 8 6\n"), std::string::npos);
    Capture down;
    // Falling y limits turn the load round: the tail goes to 2 - 3 = -1 and the shaft starts at 2
    // - 0.45 = 1.55. A null text leaves out the text record.
    WriteGraphicBlock(down.f, 0, 10, 10, -5, 1, 1, 0, nullptr);
    Plot_Point_Load_Y(1, 2, 3, nullptr);
    Expect_Line(Record_Numbers(down.Text(), " 1 ")[0], 1, 1.55, 1, -1);
    EXPECT_TRUE(Record_Numbers(down.Text(), " 10 ").empty());
    Capture x;
    WriteGraphicBlock(x.f, 0, -5, 10, 10, 1, 1, 0, nullptr);
    Plot_Point_Load_X(1, 2, 3, "H");
    Expect_Line(Record_Numbers(x.Text(), " 1 ")[0], 1.45, 2, 4, 2);
    EXPECT_NEAR(Record_Numbers(x.Text(), " 10 ")[0][1], 4.675, 1e-9);
}

TEST_F(PlotLoads, UniformLineLoad) {
    Capture cap;
    WriteGraphicBlock(cap.f, -1, -1, 2, 2, 1, 1, 0, nullptr);
    Plot_Line_Load(0, 0, 1, 0, 0.5, 0.25, "q = 5");
    std::string t = cap.Text();
    EXPECT_EQ(Record_Numbers(t, " 30").size(), 1u + 6u);
    auto heads = Record_Numbers(t, " 18 3");
    ASSERT_EQ(heads.size(), 6u);
    // Six arrows over a length of 1 leave five gaps of 0.2, with an arrow at both ends of the
    // member.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(heads[i][2], 0.2 * i, 1e-9) << i; // tips
    auto box = Record_Numbers(t, " 24 ");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_NEAR((box[0][1] + box[0][3]) / 2, 0.5, 1e-9);
    EXPECT_NEAR((box[0][2] + box[0][4]) / 2, 0.25, 1e-9);
    Expect_Renders(t + " -1\n", "line load");
    Capture none;
    WriteGraphicBlock(none.f, -1, -1, 2, 2, 1, 1, 0, nullptr);
    // A member with both ends at the same x gives no group at all.
    Plot_Line_Load(1, 0, 1, 1, 0.5, 0.25, "q");
    EXPECT_TRUE(Record_Numbers(none.Text(), " 30").empty());
}

// Every arrow's tip on the member line, its tail on the line through the tails, and the text
// centre between them: the stations of the linear load in any orientation and window.
void Expect_Linear_Load_Consistent(double y1_window, double y2_window, double x1, double y1,
                                   double x2, double y2, double q1, double q2) {
    Capture cap;
    WriteGraphicBlock(cap.f, -2, y1_window, 6, y2_window, 1, 1, 0, nullptr);
    Plot_Line_Load_Linear(x1, y1, x2, y2, q1, q2, 0.25, "q");
    std::string t = cap.Text();
    auto lines = Record_Numbers(t, " 1 ");
    auto heads = Record_Numbers(t, " 18 3");
    ASSERT_EQ(heads.size(), 3u);
    // With falling y limits the tails lie towards smaller y, so the load values enter the expected
    // points with a minus.
    double sign = y1_window >= y2_window ? -1 : 1;
    // shafts: one per arrow from the head's base to the tail, then the member and tail lines
    ASSERT_EQ(lines.size(), 5u);
    Expect_Line(lines[3], x1, y1, x2, y2);
    Expect_Line(lines[4], x1, y1 + sign * q1, x2, y2 + sign * q2);
    for (int i = 0; i < 3; ++i) {
        double tip_x = x1 + i * (x2 - x1) / 2, tip_y = y1 + i * (y2 - y1) / 2;
        // Linear between the ends: 0.5 and 1.0 give 0.5, 0.75 and 1.0 at the three stations.
        double q = sign * (q1 + i * (q2 - q1) / 2);
        EXPECT_NEAR(heads[i][2], tip_x, 1e-9) << i;
        EXPECT_NEAR(heads[i][3], tip_y, 1e-9) << i;
        EXPECT_NEAR(lines[i][3], tip_x, 1e-9) << i;
        EXPECT_NEAR(lines[i][4], tip_y + q, 1e-9) << i;
    }
    auto box = Record_Numbers(t, " 24 ");
    ASSERT_EQ(box.size(), 1u);
    // A flat member at y = 0 with loads 0.5 and 1.0 gives (1 + 0.25) / 2 = 0.625, the same height
    // that LinearLineLoad expects for its text, and -0.625 in a downward window.
    EXPECT_NEAR((box[0][2] + box[0][4]) / 2,
                (y1 + y2 + sign * q2 + sign * (q2 - q1) / 2) / 2, 1e-9);
}

TEST_F(PlotLoads, LinearLineLoad) {
    Capture cap;
    WriteGraphicBlock(cap.f, -1, -1, 5, 2, 1, 1, 0, nullptr);
    Plot_Line_Load_Linear(0, 0, 4, 0, 0.5, 1.0, 0.25, "q");
    std::string t = cap.Text();
    auto lines = Record_Numbers(t, " 1 ");
    ASSERT_EQ(lines.size(), 5u);
    // arrows of 0.5, 0.75 and 1.0: shafts from 0.15 q to q
    Expect_Line(lines[0], 0, 0.075, 0, 0.5);
    Expect_Line(lines[1], 2, 0.1125, 2, 0.75);
    Expect_Line(lines[2], 4, 0.15, 4, 1.0);
    auto text = Record_Numbers(t, " 10 ");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NEAR(text[0][1], 2, 1e-9);
    EXPECT_NEAR(text[0][2], 0.625, 1e-9);
    Expect_Linear_Load_Consistent(-1, 5, 0, 1, 4, 3, 0.5, 1.0); // off the x axis
    Expect_Linear_Load_Consistent(5, -1, 0, 0, 4, 0, 0.5, 1.0); // downward window
    Expect_Linear_Load_Consistent(5, -1, 0, 1, 4, 3, 0.5, 1.0); // both
}

TEST_F(PlotLoads, LoadRows) {
    struct Case {
        int kind; // 0 tangential, 1 x, 2 y, 3 normal
        double x2, q1, q2;
        size_t arrows;
    } cases[] = {{0, 900, 10, 0, 3}, {0, 900, -5, 5, 4}, {1, 400, 1, 2, 3}, {2, 400, 1, 1, 3},
                 {3, 600, 1, 1, 4}};
    // The counts follow from the stations: 900 in steps of 300 has four, but a load falling from
    // 10 to 0 has no arrow at its zero end, hence 3. The other kinds fit steps of 200, so 400
    // gives 3 arrows and 600 gives 4.
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, -100, -100, 1000, 100, 1, 1, 0, nullptr);
        switch (c.kind) {
        case 0: Plot_Load_Row_Tangential(0, 0, c.x2, 0, c.q1, c.q2); break;
        case 1: Plot_Load_Row_X(0, 0, c.x2, 0, c.q1, c.q2); break;
        case 2: Plot_Load_Row_Y(0, 0, c.x2, 0, c.q1, c.q2); break;
        default: Plot_Load_Row_Normal(0, 0, c.x2, 0, c.q1, c.q2); break;
        }
        EXPECT_EQ(Record_Numbers(cap.Text(), " 30").size(), c.arrows) << c.kind << " " << c.q1;
    }
    // the reversed tangential arrows of -5 and -1.67 point back to their own station
    Capture rev;
    WriteGraphicBlock(rev.f, -100, -100, 1000, 100, 1, 1, 0, nullptr);
    Plot_Load_Row_Tangential(0, 0, 900, 0, -5, 5);
    // The values at the four stations are -5, -1.67, 1.67 and 5. An arrow takes three lines, the
    // shaft first, so behind one leading line the shafts stand at index 1, 4, 7 and 10.
    auto lines = Record_Numbers(rev.Text(), " 1 ");
    Expect_Line(lines[1], 0, 0, 300, 0);     // first arrow: tip at station 0
    // the last (q = 5) points forward, one spacing beyond the member's end
    Expect_Line(lines[10], 1200, 0, 900, 0);
    // a negative value in x: the tail on the +x side
    Capture x;
    WriteGraphicBlock(x.f, -100, -100, 1000, 100, 1, 1, 0, nullptr);
    // The arrow is as long as the magnitude of its value: -10 at station 0 runs from (0, 0) to
    // (10, 0).
    Plot_Load_Row_X(0, 0, 200, 0, -10, -10);
    auto xl = Record_Numbers(x.Text(), " 1 ");
    Expect_Line(xl[2], 0, 0, 10, 0);
}

} // namespace
