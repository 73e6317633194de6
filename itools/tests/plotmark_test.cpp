/*
 * Checks symbols, hatched bands and leader texts through the list records they write, and the
 * hatching also through the plot commands. For a band, Hatched draws into both outputs at once,
 * takes the corners from the list and the hatch lines from the commands, and brings both into
 * drawing units; Inside and a sum of line lengths then compare the two. Fill patterns and the plot
 * stream are shared settings, so the fixture sets them back after each test.
 */
#include "plotmark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "oli_capture.h"
#include "plotstate.h"

namespace {

constexpr double PI = 3.14159265358979323846;


// Cuts off the head of the block, so that the comparison starts at the first group. If no group
// was opened, substr throws.
std::string Body(const std::string& t) { return t.substr(t.find(" 30\n")); }

class PlotMarks : public ::testing::Test {
  protected:
    void SetUp() override { Plot_State()->plot_stream = nullptr; }
    void TearDown() override {
        Plot_State()->plot_stream = nullptr;
        Set_Plot_Fill_Patterns(0);
        WriteGraphicBlock(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    }
};

TEST_F(PlotMarks, SymbolKinds) {
    Capture none;
    WriteGraphicBlock(none.f, 0, 0, 30, 30, 1, 1, 0, nullptr);
    // Kind 9 lies outside the kinds 0 to 7 drawn in EverySymbolRenders; the group is opened and
    // closed all the same, with no shape in it.
    Plot_Symbol(0, 9, 2, 10, 20, 5);
    EXPECT_EQ(Body(none.Text()), " 30\n 6 0.020000\n 31\n");

    Capture block;
    WriteGraphicBlock(block.f, 0, 0, 30, 30, 1, 1, 0, nullptr);
    Plot_Symbol(0, 0, 2, 10, 20, 0);
    std::string t = block.Text();
    EXPECT_EQ(Record_Numbers(t, " 20  0").size(), 4u);
    EXPECT_TRUE(Record_Numbers(t, " 18 ").empty());
    EXPECT_NE(t.find(" 38 4 0.28 0.05 0.04 0.05 0\n 1  3.000000 20.000000 8.000000 20.000000\n"),
              std::string::npos);

    // Reversing the y limits mirrors the hook about the symbol's y of 20: 20 + 0.76 becomes 20 -
    // 0.76, while its x stays at 16.24.
    struct Case {
        double y1, y2, hook_y;
    } cases[] = {{0, 30, 20.76}, {30, 0, 19.24}};
    for (const Case& c : cases) {
        Capture k;
        WriteGraphicBlock(k.f, 0, c.y1, 30, c.y2, 1, 1, 0, nullptr);
        Plot_Symbol(0, 4, 2, 10, 20, 5);
        auto lines = Record_Numbers(k.Text(), " 1 ");
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_NEAR(lines.back()[3], 16.24, 1e-9);
        EXPECT_NEAR(lines.back()[4], c.hook_y, 1e-9);
    }
    Capture five;
    WriteGraphicBlock(five.f, 0, 0, 30, 30, 1, 1, 0, nullptr);
    Plot_Symbol(0, 5, 2, 10, 20, 5);
    EXPECT_EQ(Record_Numbers(five.Text(), " 1 ").size(), 3u);
}

TEST_F(PlotMarks, EverySymbolRenders) {
    Capture cap;
    Set_Plot_Fill_Patterns(1);
    WriteGraphicBlock(cap.f, 0, 0, 60, 20, 0.25, 0.25, 0, nullptr);
    for (int kind = 0; kind < 8; ++kind) Plot_Symbol(0, kind, 2, 6 + 7 * kind, 10, 3);
    std::fputs(" -1\n", cap.f);
    EXPECT_EQ(Record_Numbers(cap.Text(), " 18 ").size(), 4u + 5u + 1u + 2u + 2u);
    Expect_Renders(cap.Text(), "symbols");
}

TEST_F(PlotMarks, HatchedBandSides) {
    Set_Plot_Fill_Patterns(1);
    struct Case {
        int kind;
        double far_y;
    } cases[] = {{0, -0.5}, {1, 0.5}, {2, -0.5}, {3, 0.5}};
    for (const Case& c : cases) {
        Capture cap;
        WriteGraphicBlock(cap.f, -1, -1, 5, 1, 1, 1, 0, nullptr);
        Plot_Hatched_Band(0, 0, 4, 0, 0.5, c.kind);
        auto q = Record_Numbers(cap.Text(), " 18 4");
        ASSERT_EQ(q.size(), 1u);
        EXPECT_NEAR(q[0][3], 0, 1e-9);
        // Index 3 is the y of the first corner and index 7 that of the third, on the far side. For
        // a segment along +x, kinds 0 and 2 go below it, 1 and 3 above.
        EXPECT_NEAR(q[0][7], c.far_y, 1e-9) << c.kind;
        EXPECT_NE(cap.Text().find(" 6 0.000000\n 38 2 0.01 0.55 0\n 20  45\n"), std::string::npos);
    }
}

// The band's corners (drawing units) and the hatch lines of its command form.
struct Hatch {
    double x[4], y[4];
    std::vector<std::vector<double>> lines; // x1 y1 x2 y2
};

Hatch Hatched(double y1w, double y2w, double x1, double y1, double x2, double y2, double w,
              int kind) {
    Capture list, plot;
    WriteGraphicBlock(list.f, -10, y1w, 10, y2w, 1, 1, 0, nullptr);
    Plot_State()->plot_stream = plot.f;
    // The stream is attached without an opening call, so the counters have to be set by hand.
    Plot_State()->point_counter = Plot_State()->element_counter = 1;
    Plot_State()->hatch = 0;
    Plot_Hatched_Band(x1, y1, x2, y2, w, kind);
    Plot_State()->plot_stream = nullptr;
    Hatch h{};
    auto q = Record_Numbers(list.Text(), " 18 4");
    EXPECT_EQ(q.size(), 1u);
    for (int i = 0; i < 4; ++i) h.x[i] = q[0][2 + 2 * i], h.y[i] = q[0][3 + 2 * i];
    std::istringstream in(plot.Text());
    std::string l;
    // With falling y limits the commands hold y as y1w + y2w - y, while the list keeps drawing
    // units. Applying the same step once more gives y back.
    bool mirrored = y1w >= y2w;
    double mirror = y1w + y2w;
    while (std::getline(in, l)) {
        double a, b, c, d;
        int e, p, q2, pen, type;
        // A line command has to fill all seven fields; its end point stands in the "-point" line
        // that follows, hence the second getline.
        if (std::sscanf(l.c_str(), "-line @%d ( @%d %lf %lf ) #%d %d %d", &e, &p, &a, &b, &q2, &pen,
                        &type) == 7) {
            EXPECT_EQ(pen, 0);
            EXPECT_EQ(type, 0);
            std::getline(in, l);
            EXPECT_EQ(std::sscanf(l.c_str(), "-point @%d %lf %lf", &p, &c, &d), 3);
            if (mirrored) b = mirror - b, d = mirror - d;
            h.lines.push_back({a, b, c, d});
        }
    }
    return h;
}

// A point inside a convex outline has all edges on the same side. The first clear cross product
// sets that side, so the corners may run either way round; values below 1e-5 count as lying on the
// edge, because the commands are rounded to six decimals.
bool Inside(const Hatch& h, double x, double y) {
    double sign = 0;
    for (int i = 0; i < 4; ++i) {
        double ex = h.x[(i + 1) % 4] - h.x[i], ey = h.y[(i + 1) % 4] - h.y[i];
        double cross = ex * (y - h.y[i]) - ey * (x - h.x[i]);
        if (std::fabs(cross) < 1e-5) continue;
        if (sign == 0) sign = cross;
        if (cross * sign < 0) return false;
    }
    return true;
}

TEST_F(PlotMarks, HatchingCoversTheWholeBandAndOnlyIt) {
    const double w = 0.5, L = 4;
    int bands = 0;
    for (int mirrored = 0; mirrored < 2; ++mirrored)
        for (int kind = 0; kind < 4; ++kind)
            for (double deg : {0.0, 90.0, 180.0, 270.0, 30.0, 135.0, 200.0}) {
                double t = deg * PI / 180;
                double x2 = L * std::cos(t), y2 = L * std::sin(t);
                Hatch h = mirrored ? Hatched(10, -10, 0, 0, x2, y2, w, kind)
                                   : Hatched(-10, 10, 0, 0, x2, y2, w, kind);
                // kinds 0 and 1 offset by (-+w sin, -+w cos): a parallelogram, flat at 45 + 90 k
                double area = 0;
                for (int i = 0; i < 4; ++i)
                    area += h.x[i] * h.y[(i + 1) % 4] - h.x[(i + 1) % 4] * h.y[i];
                area = std::fabs(area) / 2;
                if (area < 1e-6) {
                    EXPECT_TRUE(h.lines.empty()) << kind << " " << deg;
                    continue;
                }
                ASSERT_FALSE(h.lines.empty()) << kind << " " << deg;
                double length = 0;
                for (const auto& l : h.lines) {
                    EXPECT_TRUE(Inside(h, l[0], l[1])) << kind << " " << deg << " " << mirrored;
                    EXPECT_TRUE(Inside(h, l[2], l[3])) << kind << " " << deg << " " << mirrored;
                    // For the band of 4 by 0.5 checked at the end, 8 lines of 0.707 add up to
                    // 5.657; times their spacing of 0.354 that is 2, the area.
                    length += std::hypot(l[2] - l[0], l[3] - l[1]);
                }
                ++bands;
                // lines w / sqrt 2 apart fill the band's area
                EXPECT_NEAR(length * w / std::sqrt(2.0), area, 0.1 * area + 0.05)
                    << kind << " " << deg << " " << mirrored;
            }
    // Of 2 * 4 * 7 = 56 combinations at most 4 are flat, kinds 0 and 1 at 135 degrees in both
    // windows. The floor keeps the test from passing with most bands skipped.
    EXPECT_GE(bands, 50);
    // along +x, the band above: lines 0.5 apart along the segment from 0 to 3.5, each 0.5
    // high (the one from 4 only touches the corner)
    Hatch up = Hatched(-10, 10, 0, 0, 4, 0, 0.5, 1);
    ASSERT_EQ(up.lines.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        // The lines come from the far end backwards: the first stands at 3.5, the eighth at 0.
        EXPECT_NEAR(up.lines[i][0], 0.5 * (7 - static_cast<double>(i)), 1e-6);
        EXPECT_NEAR(up.lines[i][1], 0, 1e-6);
        EXPECT_NEAR(up.lines[i][3], 0.5, 1e-6);
    }
}

TEST_F(PlotMarks, LeaderTexts) {
    Capture cap;
    WriteGraphicBlock(cap.f, 0, 0, 10, 5, 1, 1, 0, nullptr);
    // The blanks behind ABC are cut off: the text record holds ABC alone.
    Plot_Leader_Text(5, 0, 2, 1, 0.3, "%s  ", "ABC");
    std::string t = cap.Text();
    auto lines = Record_Numbers(t, " 1 ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0][3], 3.2, 1e-9);
    EXPECT_NEAR(lines[0][4], 1, 1e-9);
    EXPECT_NE(t.find(" 10 3.020000 1.060000 3.020000 1.060000 228 \xAE" "ABC\xAF"), std::string::npos);
    Capture blank;
    WriteGraphicBlock(blank.f, 0, 0, 10, 5, 1, 1, 0, nullptr);
    Plot_Leader_Text(0, 0, 2, 1, 0.3, "   ");
    lines = Record_Numbers(blank.Text(), " 1 ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[1][3] - lines[1][1], 0.3, 1e-9); // shelf of h / ys
    Capture marker;
    Set_Plot_Fill_Patterns(1);
    WriteGraphicBlock(marker.f, 0, 0, 10, 5, 1, 1, 0, nullptr);
    // The marker brings three lines more than the two of a plain leader and, with fill patterns
    // on, one filled triangle.
    Plot_Leader_Text_Marker(0, 0, 2, 1, 0, 0.3, "%d", 42);
    EXPECT_EQ(Record_Numbers(marker.Text(), " 18 3").size(), 1u);
    EXPECT_EQ(Record_Numbers(marker.Text(), " 1 ").size(), 5u);
    std::fputs(" -1\n", marker.f);
    Expect_Renders(marker.Text(), "leader");
}

} // namespace
