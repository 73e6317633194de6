/*
 * Checks the axes symbol first as numbers, the points and two letters Axes_Symbol_Points works out
 * for a view, and then as pixels drawn by Draw_Axes_Symbol. Both tests reset the global
 * View_Current before anything else, because the plane held there changes the letters.
 */
#include "talmurix/present/tlx_axes.h"

#include <gtest/gtest.h>

#include <string>

#include "talmurix/present/tests/tlx_paint_fixture.h"

TEST(AxesSymbol, LettersByProjectionKindAndPlaneView) {
    Setup_Area s;
    View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
    struct Case {
        int kind;
        uint32_t projectionFlags;
        bool plane;
        const char *first, *second;
    } cases[] = {
        {0, 0, false, "X", "Y"},
        {3, 0, false, "X", "Z"},
        {4, 0, false, "Y", "Z"},
        {1, Sys_Projection_Planar, false, "X", "Z"},  // planar kind 1 counts as 3
        {4, 0, true, "x", "y"},
    };
    ViewPlane plane{true, {1, 0, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        s.system.projection = c.kind;
        s.system.projectionFlags = c.projectionFlags;
        View_Current.plane = c.plane ? &plane : nullptr;
        int pts[13][2];
        const char* labels[2];
        ASSERT_TRUE(Axes_Symbol_Points(&s.view, pts, labels));
        EXPECT_STREQ(labels[0], c.first);
        EXPECT_STREQ(labels[1], c.second);
    }
    // The plane is a local object, so the global pointer to it has to be cleared before the test
    // returns.
    View_Current.plane = nullptr;
    int pts[13][2];
    const char* labels[2];
    EXPECT_FALSE(Axes_Symbol_Points(nullptr, pts, labels));
}

TEST(AxesSymbol, SitsInTheLowerLeftCornerOfItsBox) {
    Setup_Area s;
    View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
    s.system.projection = 0;
    s.system.rotation = Quaternion{1, 0, 0, 0};
    PixelMapping& m = s.view.picture->mapping;
    Mapping_Set_Pixel_Origin(m, PixelPoint{-30, -30}, PixelPoint{30, 30});
    int pts[13][2];
    const char* labels[2];
    ASSERT_TRUE(Axes_Symbol_Points(&s.view, pts, labels));
    // Pixel y grows downwards, so the lowest point of the symbol is the one with the largest y.
    int xmin = pts[0][0], ymax = pts[0][1];
    for (auto& p : pts) xmin = std::min(xmin, p[0]), ymax = std::max(ymax, p[1]);
    // Box: x from px0 - 30 + 20 over 60 pixels, bottom at py1 + 30 - 20; inner box one less.
    EXPECT_EQ(xmin, m.px0 - 30 + 20 + 1);
    EXPECT_EQ(ymax, m.py1 + 30 - 20 - 1);
    // The outline alone changes no colour and fills nothing.
    Screen screen;
    pxFgc(YELLOW_CI);
    Draw_Axes_Symbol(&s.view, 1);
    EXPECT_EQ(pxQFgc(), YELLOW_CI);
    // Midway between points 6 and 12 lies a spot that the outline leaves black and the filled
    // form, drawn with 0, colours.
    int cx = (pts[6][0] + pts[12][0]) / 2, cy = (pts[6][1] + pts[12][1]) / 2;
    EXPECT_EQ(plat::Gfx_Pixel(cx, cy), 0u);
    Draw_Axes_Symbol(&s.view, 0);
    EXPECT_NE(plat::Gfx_Pixel(cx, cy), 0u);
}
