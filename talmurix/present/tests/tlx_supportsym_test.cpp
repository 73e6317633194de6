#include "talmurix/present/tlx_supportsym.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "talmurix/present/tests/tlx_paint_fixture.h"

namespace {

// The x of every pixel of row y in the colour, from 0 to 200.
std::vector<int> Row_Of(int y, uint32_t colour) {
    std::vector<int> xs;
    for (int x = 0; x <= 200; ++x)
        if (plat::Gfx_Pixel(x, y) == colour) xs.push_back(x);
    return xs;
}

} // namespace

TEST(SupportSymbols, ShearRowsAreCentredEveryFortyPixels) {
    // The mark's hot row holds one blue pixel, just left of the hot spot.
    struct Case {
        int length;
        std::vector<int> marks;
    };
    const Case cases[] = {{100, {10, 50, 90}}, {30, {15}}, {80, {40}}, {40, {}}};
    for (const Case& c : cases) {
        Screen screen;
        uint32_t blue = Ink(BLUE_CI);
        Draw_Shear_Row(0, 100, c.length, 100);
        std::vector<int> expected;
        for (int m : c.marks) expected.push_back(m - 1);
        EXPECT_EQ(Row_Of(100, blue), expected) << c.length;
    }
}

TEST(SupportSymbols, HingeMarksStayEightPixelsInsideAndHighlightOnce) {
    Screen screen;
    uint32_t white = Ink(WHITE_CI), red = Ink(RED_CI), yellow = Ink(YELLOW_CI),
             light = Ink(LGREY_CI);
    const float ends[2] = {0, 1};
    Draw_Hinge_Row(0, 100, 100, 100, 2, ends, 0);
    EXPECT_EQ(Row_Of(100, white), (std::vector<int>{7, 8, 9, 91, 92, 93}));
    // A short segment: 0.5 lands 8 pixels from the start, 1 at length - 8 = 2.
    const float half[2] = {0.5f, 1};
    Draw_Hinge_Row(0, 150, 10, 150, 2, half, 0);
    EXPECT_EQ(plat::Gfx_Pixel(8, 150), white);
    EXPECT_EQ(plat::Gfx_Pixel(2, 150), white);
    // Kind 1 red and yellow, the next mark white and light grey again.
    Draw_Hinge_Mark(50, 200, 1);
    Draw_Hinge_Mark(100, 200, 0);
    EXPECT_EQ(plat::Gfx_Pixel(50, 200), red);
    EXPECT_EQ(plat::Gfx_Pixel(48, 197), yellow);
    EXPECT_EQ(plat::Gfx_Pixel(100, 200), white);
    EXPECT_EQ(plat::Gfx_Pixel(98, 197), light);
    // A segment of length 0: one mark on its point.
    Draw_Hinge_Row(150, 50, 150, 50, 1, half, 0);
    EXPECT_EQ(plat::Gfx_Pixel(150, 50), white);
}

TEST(SupportSymbols, OffsetDashLineLiesBesideTheSegment) {
    Screen screen;
    uint32_t yellow = Ink(73);
    Draw_Offset_Dash_Line(10, 100, 190, 100, 73, 20);
    EXPECT_TRUE(Row_Of(100, yellow).empty());
    size_t drawn = Row_Of(120, yellow).size();
    EXPECT_GT(drawn, 100u);  // dashed: most of the 181 pixels, not all
    EXPECT_LT(drawn, 181u);
    // Top to bottom: shifted by -20 in x; the line style is solid again afterwards.
    Draw_Offset_Dash_Line(100, 200, 100, 300, 73, 20);
    EXPECT_EQ(plat::Gfx_Pixel(80, 200), yellow);
    EXPECT_NE(plat::Gfx_Pixel(100, 250), yellow);
    pxLine(0, 400, 100, 400);
    EXPECT_EQ(Row_Of(400, yellow).size(), 101u);
}

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// Every pixel of the box in the colour.
Pixels Pixels_Of(uint32_t colour, int x0, int y0, int x1, int y1) {
    Pixels p;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (plat::Gfx_Pixel(x, y) == colour) p.push_back({x, y});
    return p;
}

bool Holds(const Pixels& p, int x, int y) {
    return std::find(p.begin(), p.end(), std::make_pair(x, y)) != p.end();
}

// The x of every pixel of row y in the colour, from x0 to x1.
std::vector<int> Row_Between(int y, uint32_t colour, int x0, int x1) {
    std::vector<int> xs;
    for (int x = x0; x <= x1; ++x)
        if (plat::Gfx_Pixel(x, y) == colour) xs.push_back(x);
    return xs;
}

std::vector<int> Span(int from, int to) {
    std::vector<int> xs;
    for (int x = from; x <= to; ++x)
        xs.push_back(x);
    return xs;
}

} // namespace

TEST(SupportSymbols, SpringWithHaloIsDrawnFiveTimesHaloCopiesFirst) {
    // The spring alone, as the reference picture of its pixels.
    Pixels spring;
    uint32_t main = 0, halo = 0;
    {
        Screen screen;
        main = Ink(RED_CI), halo = Ink(YELLOW_CI);
        pxFgc(RED_CI);
        Draw_Spring_Symbol(100, 100, 20, 1, 0);
        spring = Pixels_Of(main, 80, 80, 130, 140);
        // Its shape for angle 0: stem down from the anchor, ground line at b = 1 from a = -0.35
        // to 0.35 (7 pixels each side), the last hatch stroke ending at (0.4, 1.25).
        EXPECT_TRUE(Holds(spring, 100, 100) && Holds(spring, 100, 103));
        EXPECT_EQ(Row_Between(120, main, 80, 130), Span(93, 107));
        EXPECT_TRUE(Holds(spring, 108, 125));
        EXPECT_FALSE(Holds(spring, 100, 99));
    }
    Screen screen;
    Draw_Point_Springs(100, 100, 1, 0, 0, 0, 1, RED_CI, YELLOW_CI);
    EXPECT_EQ(Pixels_Of(main, 80, 80, 130, 140), spring);  // the spring itself on top
    Pixels haloed;
    int overlap = 0;
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            for (auto [x, y] : spring) {
                if (Holds(spring, x + dx, y + dy))
                    ++overlap;
                else if (!Holds(haloed, x + dx, y + dy))
                    haloed.push_back({x + dx, y + dy});
            }
    std::sort(haloed.begin(), haloed.end(), [](auto a, auto b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    EXPECT_EQ(Pixels_Of(halo, 80, 80, 130, 140), haloed);
    EXPECT_GT(overlap, 0);  // copies cross the spring, so the order shows
    EXPECT_EQ(pxQFgc(), RED_CI);
}

TEST(SupportSymbols, FixedSupportsHangAlongTheAngleAndAcrossIt) {
    Screen screen;
    uint32_t outline = Ink(BLACK_CI), fill = Ink(WHITE_CI);
    pxFgc(MGREY_CI);
    pxRect(0, 0, 200, 200);
    Draw_Point_Springs(100, 100, 1, 0, -1, 0, -1, BLACK_CI, WHITE_CI);
    // v: the triangle down to b = 0.7 (12.6 px) filled in the halo colour, the bar at b = 0.9
    // two pixels thick from a = -0.3 to 0.3 (and one more to the right).
    EXPECT_EQ(plat::Gfx_Pixel(100, 108), fill);
    EXPECT_EQ(Row_Between(116, outline, 80, 120), Span(94, 106));
    EXPECT_EQ(Row_Between(117, outline, 80, 120), Span(94, 106));
    EXPECT_TRUE(Row_Between(118, outline, 80, 120).empty());
    // w: the same turned towards -x, its bar upright at x = 100 - 16.2.
    EXPECT_EQ(plat::Gfx_Pixel(92, 100), fill);
    EXPECT_EQ(plat::Gfx_Pixel(83, 94), outline);
    EXPECT_EQ(plat::Gfx_Pixel(84, 105), outline);
    EXPECT_NE(plat::Gfx_Pixel(82, 100), outline);
    // Nothing at all for three zeros.
    uint32_t red = Ink(RED_CI);
    Draw_Point_Springs(300, 300, 1, 0, 0, 0, 0, RED_CI, RED_CI);
    EXPECT_TRUE(Pixels_Of(red, 250, 250, 350, 350).empty());
}

TEST(SupportSymbols, RotationalSpringAndItsInfinityLabel) {
    for (float m : {-1.0f, 1.0f}) {
        Screen screen;
        uint32_t ink = Ink(RED_CI);
        Draw_Point_Springs(100, 100, 1, 0, 0, m, 0, RED_CI, YELLOW_CI);
        // Stem to M1 (95, 95), the arc below the diagonal, M2 (90, 90) to M3 (85, 85), and
        // the bar from (90, 80) to (80, 90) with its copies one pixel left and up-left.
        for (auto [x, y] :
             Pixels{{97, 97}, {95, 95}, {91, 94}, {87, 87}, {85, 85}, {88, 82}, {87, 82}, {87, 81}})
            EXPECT_EQ(plat::Gfx_Pixel(x, y), ink) << m << " " << x << "," << y;
        EXPECT_NE(plat::Gfx_Pixel(99, 86), ink);  // not the long way round the centre
        EXPECT_NE(plat::Gfx_Pixel(101, 90), ink);
        // The label "CM = infinity" at (100 - 2 - 20, 100 - 1 - 27) only for a rigid one.
        bool label = m < 0;
        EXPECT_EQ(plat::Gfx_Pixel(79, 72) == ink, label) << m;
        EXPECT_EQ(plat::Gfx_Pixel(101, 73) == ink, label) << m;
        EXPECT_NE(plat::Gfx_Pixel(78, 72), ink);
    }
}

TEST(SupportSymbols, SpringRowsAreCentredAndStandAcrossTheSegment) {
    // 110 pixels at 15.4: 2.2 left over, so 1.1 + k 15.4.
    const std::vector<int> at = {1, 16, 31, 47, 62, 78, 93, 108};
    Screen screen;
    uint32_t ink = Ink(RED_CI);
    Draw_Spring_Row(0, 200, 110, 200, 1, 0, 1, RED_CI, YELLOW_CI);
    EXPECT_EQ(Row_Of(201, ink), at);  // the stems, hanging along +y
    // The same along a polyline of two segments.
    const int xs[3] = {0, 55, 110}, ys[3] = {300, 300, 300};
    Draw_Spring_Polyline(0, 0, 1, 0, xs, ys, 3, 1, RED_CI);
    EXPECT_EQ(Row_Of(301, ink), at);
    // No springs for v <= 0 or an orienting segment of length 0.
    Draw_Spring_Polyline(0, 0, 1, 0, xs, ys, 3, -1, RED_CI);
    Draw_Spring_Polyline(5, 5, 5, 5, xs, ys, 3, 1, RED_CI);
    const int ys2[3] = {400, 400, 400};
    Draw_Spring_Polyline(0, 0, 0, 0, xs, ys2, 3, 1, RED_CI);
    EXPECT_TRUE(Row_Of(401, ink).empty());
    // On a vertical segment: angle 0 turns the symbols to -x (ground line upright at
    // x = 300 - 14); an angle below -999.9 keeps them hanging along +y.
    Draw_Spring_Row(300, 0, 300, 100, 1, 0, 1, RED_CI, YELLOW_CI);
    EXPECT_EQ(plat::Gfx_Pixel(286, 3), ink);
    Draw_Spring_Row(400, 0, 400, 100, 1, -1000, 1, RED_CI, YELLOW_CI);
    EXPECT_EQ(Row_Between(17, ink, 380, 420), Span(395, 404));
    // A fixed row for v < 0 in its fill colour; _If and _Default draw nothing for v = 0.
    uint32_t fill = Ink(YELLOW_CI);
    Draw_Spring_Row_Default(0, 450, 110, 450, -1, RED_CI, YELLOW_CI);
    EXPECT_EQ(plat::Gfx_Pixel(47, 456), fill);
    EXPECT_EQ(plat::Gfx_Pixel(47, 450), ink);
    Draw_Spring_Row_If(0, 250, 100, 250, 1, 0, 0, RED_CI, YELLOW_CI);
    Draw_Spring_Row_Default(0, 250, 100, 250, 0, RED_CI, YELLOW_CI);
    EXPECT_TRUE(Row_Of(251, ink).empty());
}

TEST(SupportSymbols, PolylineRowsShareTheWholeLength) {
    Screen screen;
    uint32_t blue = Ink(BLUE_CI), white = Ink(WHITE_CI);
    // 100 pixels round a corner: shear marks at 10, 50 and 90 (30 down the second segment).
    const int xs[3] = {0, 60, 60}, ys[3] = {100, 100, 140};
    Draw_Shear_Polyline(xs, ys, 3);
    EXPECT_EQ(Row_Between(100, blue, 0, 58), (std::vector<int>{9, 49}));
    EXPECT_EQ(plat::Gfx_Pixel(59, 130), blue);
    // Hinges: 0 kept 8 inside, 0.3 on the first segment, 1 on the last 8 before the end.
    const int hx[3] = {100, 150, 150}, hy[3] = {300, 300, 350};
    const float f[3] = {0, 0.3f, 1};
    Draw_Hinge_Polyline(hx, hy, 3, 3, f, 0);
    EXPECT_EQ(plat::Gfx_Pixel(108, 300), white);
    EXPECT_EQ(plat::Gfx_Pixel(130, 300), white);
    EXPECT_EQ(plat::Gfx_Pixel(150, 342), white);
    // A polyline of length 0: one mark on its first point; one point: nothing.
    const int zx[2] = {300, 300}, zy[2] = {400, 400};
    Draw_Hinge_Polyline(zx, zy, 2, 1, f, 0);
    EXPECT_EQ(plat::Gfx_Pixel(300, 400), white);
    Draw_Hinge_Polyline(hx, zy, 1, 1, f, 0);
    EXPECT_NE(plat::Gfx_Pixel(100, 400), white);
}
