// The XY-plot control: a viewer block read and printed back, the pictures-per-page limit from
// the control's height, refused plots, paging and the curve drawn into the frame buffer.
#include "vemogrft/xyplotctl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "vemogrft/doc.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include "headless_screen.h"

namespace {

// A viewer block of one curve over two segments, 0 to 4 m, values 0 -> -2 -> 0.
const char* const Block =
    "#SHOWXYPLOT\n 1 1 0\n Durchbiegung\n Schnitt\n0 0.00 0.00 0.00\n2 0 4\n0 0 1 2\n1 2 2 4\n"
    "0x0 1\n0 0 0\n0x38 1\n-2 0\n0 0 0\n0x0\n0 -2\n-2 0\n";

XYPlot* Read(const char* text) {
    std::FILE* f = std::tmpfile();
    std::fputs(text, f);
    std::rewind(f);
    XYPlot* p = readXYPlotFromFILE(f);
    std::fclose(f);
    return p;
}

class XYPlotControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Open_Headless_Screen();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 50, -2);
    }
    void TearDown() override {
        Close_Headless_Screen();
    }
};

TEST_F(XYPlotControlTest, ReadPrintedBackAndDrawn) {
    XYPlot* p = Read(Block);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(XYPlot_Curve_Count(p), 1);
    const grft::Block* b = grft::XYPlot_Block(p);
    ASSERT_EQ(b->curves[0].values.size(), 2u);
    EXPECT_DOUBLE_EQ(b->curves[0].values[0].second, -2);
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(printXYPlot(p, f), 1);
    EXPECT_EQ(std::ftell(f), long(std::string(Block).size()));
    std::fclose(f);
    XYPlot* empty = newEmptyXYPlot();
    std::FILE* g = std::tmpfile();
    EXPECT_EQ(printXYPlot(empty, g), 0);  // an empty plot writes nothing
    std::fclose(g);
    deleteXYPlot(empty);
    EXPECT_EQ(Read("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n#END_OF_TEXT\n"), nullptr);

    XYPlotControl* c = newXYPlotControl(0xC00, 10, 10, 410, 410, 22, 8, 8);
    ASSERT_NE(c, nullptr);
    int items = 0, most = 0;
    ASSERT_EQ(getXYPlotInfo(c, &items, &most), 1);
    EXPECT_EQ(items, 1);
    EXPECT_EQ(most, 4);  // 400 pixels high: four pictures of 100
    EXPECT_EQ(assignXYPlot(c, nullptr), 0);
    ASSERT_EQ(assignXYPlot(c, p), 1);
    Activate_Prop_Sheet();
    redrawXYPlot(c, 0xC00, 1);
    // The curve's deepest point: the middle of the picture's width, at its bottom.
    const uint32_t background = plat::Gfx_Pixel(200, 30);
    int lowest = -1;
    for (int y = 405; y > 15 && lowest < 0; --y)
        if (plat::Gfx_Pixel(210, y) != background && plat::Gfx_Pixel(210, y) != 0) lowest = y;
    EXPECT_GT(lowest, 380);
    EXPECT_EQ(getXYPlotButton(c, 22), 22);
    EXPECT_EQ(getXYPlotButton(c, 21), -1);
    deleteXYPlotControl(c);
}

// A curve whose values all print as 0.000 in its key (a fixed line's ug, +/-1e-9 mm) lies on
// the picture's zero line, in the middle of its height, not across the picture; its neighbour
// of the same shape at 1000 times the size spans the picture.
TEST_F(XYPlotControlTest, ACurveOfZerosLiesOnTheZeroLine) {
    auto rows_of_curve = [](double scale) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "#SHOWXYPLOT\n 0 0 0\n0 0.00 0.00 0.00\n2 0 4\n0 0 1 2\n1 2 2 4\n"
                      "0x0 1\n0 0 0\n0x38 1\n%g %g\n0 0 0\n0x0\n%g %g\n%g %g\n",
                      -scale, scale, scale, -scale, -scale, scale);
        XYPlot* p = Read(text);
        EXPECT_NE(p, nullptr);
        XYPlotControl* c = newXYPlotControl(0xC00, 10, 10, 410, 410, 22, 8, 8);
        assignXYPlot(c, p);
        Activate_Prop_Sheet();
        redrawXYPlot(c, 0xC00, 1);
        // The rows of the curve's colour (12) between the frame's edges.
        const uint32_t ink = plat::Gfx_Rgb(12);
        int top = -1, bottom = -1;
        for (int y = 20; y <= 400; ++y)
            for (int x = 30; x <= 390; ++x)
                if (plat::Gfx_Pixel(x, y) == ink) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
        deleteXYPlotControl(c);  // with its plot
        return std::pair{top, bottom};
    };
    const auto [top, bottom] = rows_of_curve(1e-9);
    ASSERT_GE(top, 0);
    EXPECT_LE(bottom - top, 1);
    EXPECT_NEAR(top, 210, 4);  // the middle of 10 .. 410
    const auto [top2, bottom2] = rows_of_curve(1e-6 * 1000);
    EXPECT_GT(bottom2 - top2, 300);
}

// A family (an envelope's minimum and maximum, one curve of the writer) shares one picture and
// its range, as in print: two curves of the block, the family and a simple one, give two
// pictures; the family's picture holds both sub-curves in two colours, the minimum -3 at the
// picture's bottom and the maximum 6 at its top.
TEST_F(XYPlotControlTest, AFamilySharesItsPicture) {
    XYPlot* p = Read(
        "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n2 0 4\n1 0 2 2\n2 2 3 4\n0x0 2\n"
        " 0 1 0\n Linie\n0x38 2\n-3 6\n 0 0 1\n Min\n0x800000\n-3 -1\n-1 -3\n0 0 0\n0x0\n6 2\n2 6\n"
        "0 0 0\n0x2039 1\n-3 0\n0 0 0\n0x11020\n1 -3\n-3 -2\n");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(grft::XYPlot_Block(p)->curves.size(), 3u);
    EXPECT_EQ(XYPlot_Curve_Count(p), 2);
    XYPlotControl* c = newXYPlotControl(0xC00, 10, 10, 410, 410, 22, 8, 8);
    ASSERT_EQ(assignXYPlot(c, p), 1);
    Activate_Prop_Sheet();
    redrawXYPlot(c, 0xC00, 2);
    // The first picture: 10 .. 210; its curves from row 20 (top, 6) to row 200 (bottom, -3), the
    // minimum -3 .. -1 over rows 200 .. 160, the maximum 2 .. 6 over rows 100 .. 20 (inside the
    // frame, whose shading is of the first curve's colour).
    auto rows = [](uint32_t ink, int y0, int y1) {
        int top = -1, bottom = -1;
        for (int y = y0; y <= y1; ++y)
            for (int x = 30; x <= 390; ++x)
                if (plat::Gfx_Pixel(x, y) == ink) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
        return std::pair{top, bottom};
    };
    const auto [min_top, min_bottom] = rows(plat::Gfx_Rgb(12), 18, 204);
    const auto [max_top, max_bottom] = rows(plat::Gfx_Rgb(9), 18, 204);
    ASSERT_GE(min_top, 0);
    ASSERT_GE(max_top, 0);
    EXPECT_NEAR(min_bottom, 200, 3);  // -3
    EXPECT_NEAR(max_top, 20, 3);      // 6
    EXPECT_LT(max_bottom, min_top);   // the maximum above the minimum throughout
    deleteXYPlotControl(c);
}

TEST_F(XYPlotControlTest, AnEmptyPlotAndAFlatControl) {
    XYPlotControl* c = newXYPlotControl(0, 10, 10, 410, 60, 22, 8, 8);
    ASSERT_NE(c, nullptr);
    int most = 0;
    getXYPlotInfo(c, nullptr, &most);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(XYPlot_Curve_Count(getAssignedXYPlot(c)), 0);
    const int32_t at[2] = {5, 3};
    setXYPlotPosition(c, at);
    ASSERT_EQ(assignXYPlot(c, newEmptyXYPlot()), 1);
    int32_t p[2];
    getXYPlotPosition(c, p);
    EXPECT_EQ(p[0], 0);  // inside the (no) pictures
    deleteXYPlotControl(c);
    EXPECT_EQ(newXYPlotControl(0, 10, 10, 10, 60, 1, 8, 8), nullptr);
}

} // namespace
