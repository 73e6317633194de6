// System plots: the dispatcher's codes, the legend lines, the local axes, the point numbers, the
// position block with many runs, and the bands of the boundary routines, read back from the plot
// text files they write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "gen_model.h"
#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "h89xlib/q89xx.h"
#include "helpers.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netload.h"
#include "i0060.h"
#include "netpl1.h"
#include "netplb.h"
#include "netutil.h"
#include "projinfo.h"
#include "vemolib.h"
#include "vemowin/gfx.h"
#include "xgraf.h"
#include "xgraft.h"
#include "plot_fixture.h"
#include "spf_reader.h"
#include "units/units.h"
#include "xgrsys.h"

namespace {

TEST(SystemPlots, DispatcherCodes) {
    Plot_Model r;
    r.m.add({Rect_Run(r.m, 0, 0, 4, 3)});
    r.build();
    int32_t code = 2;
    SYSTEM_PLOT_TITLES(&code); // only the kind
    EXPECT_FLOAT_EQ(plot_legend.kind, 2.1f);
    EXPECT_TRUE(r.pages().empty());
    code = -1; // as 1
    SYSTEM_PLOT_TITLES(&code);
    EXPECT_FLOAT_EQ(plot_legend.kind, 1.1f);
    code = 12; // the caption and the kind, the page frame only, left open for its caller
    SYSTEM_PLOT_TITLES(&code);
    EXPECT_EQ(Q89XX_State(), 2);
    PLOT_FLUSH();
    EXPECT_FLOAT_EQ(plot_legend.kind, 1.1f);
    EXPECT_EQ(std::string(net.current_title, 30), Uv_Pad("Sys: Punkte/St\x84"
                                                         "be/R\x84nder",
                                                         30));
    auto p = r.pages();
    ASSERT_EQ(p.size(), 2u);
    // the system plot: the outline of the rectangle and point marks; the frame alone has only
    // its border, title strip and texts
    EXPECT_GT(p[0].lines.size(), p[1].lines.size() + 20);
    EXPECT_EQ(p[1].lines.size(), 8u); // two rectangles
    EXPECT_EQ(p[0].title, p[1].title);
}

TEST(SystemPlots, LegendLines) {
    Plot_Model r;
    for (int i = 0; i < 5; ++i)
        r.m.add({Rect_Run(r.m, float(2 * i), 0, float(2 * i + 1), 1)});
    r.build();
    net.nfree = 3; // a plate: three degrees of freedom
    r.open_page();
    plot_legend.kind = 1.1f;
    plot_legend.entry = 3.1f;
    plot_legend.value = 0;
    PLOT_LEGEND_LINE();
    plot_legend.entry = 7.1f; // region 2 behind 5 positions
    plot_legend.value = 0.25f;
    PLOT_LEGEND_LINE();
    plot_legend.kind = 8.1f;
    plot_legend.entry = 4.1f;
    float s[5] = {1, 2, 3, 0, 5.5f}, e[5] = {0, 0, 7, 8, 9};
    std::memcpy(plot_legend.start, s, sizeof s);
    std::memcpy(plot_legend.end, e, sizeof e);
    PLOT_LEGEND_LINE();
    PLOT_FLUSH();
    auto p = r.pages();
    ASSERT_EQ(p.size(), 1u);
    const Spf& f = p[0];
    ASSERT_EQ(f.Texts_Of("D003").size(), 1u);
    // the first line at the legend anchor (W - 11.0, 1.5) of the frame, from the drawing origin
    // 3.0 cm right of and 5.5 cm above the sheet's corner
    EXPECT_NEAR(f.Texts_Of("D003")[0].x, f.width - 11.0 + 3.0, 0.011);
    EXPECT_NEAR(f.width, 14.5 + 9.0, 0.011); // 9 m of positions at 1 m per cm
    EXPECT_NEAR(f.Texts_Of("D003")[0].y, 1.5 + 5.5, 0.011);
    auto var = f.Texts_Of("variabel");
    ASSERT_EQ(var.size(), 1u);
    EXPECT_DOUBLE_EQ(var[0].y, f.Texts_Of("D003")[0].y);
    EXPECT_NEAR(var[0].x - f.Texts_Of("D003")[0].x, 3.0, 0.011);
    ASSERT_EQ(f.Texts_Of("V002").size(), 1u);
    EXPECT_EQ(f.Texts_Of("0.250").size(), 1u);
    // the second line 0.5 above the first
    EXPECT_NEAR(f.Texts_Of("V002")[0].y - f.Texts_Of("D003")[0].y, 0.5, 0.011);
    // Q04A with the components 3 to 5 of the start, Q04E with those of the end
    auto a = f.Texts_Of("Q04A"), en = f.Texts_Of("Q04E");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(en.size(), 1u);
    EXPECT_NEAR(en[0].y - a[0].y, 0.4, 0.011);
    EXPECT_EQ(f.Texts_Of("3.00").size(), 1u);
    EXPECT_EQ(f.Texts_Of("-/").size(), 1u); // component 4 of the start is 0
    EXPECT_EQ(f.Texts_Of("5.50").size(), 1u);
    EXPECT_EQ(f.Texts_Of("7.00").size(), 1u);
    EXPECT_EQ(f.Texts_Of("9.00").size(), 1u);
    EXPECT_TRUE(f.Texts_Of("1.00").empty()); // components 1 and 2 are not shown for a plate
}

TEST(SystemPlots, LocalAxesLabelledWithThePositionNumber) {
    Plot_Model r;
    for (int i = 0; i < 12; ++i)
        r.m.add({Rect_Run(r.m, float(2 * i), 0, float(2 * i + 1), 1)});
    r.build();
    r.open_page();
    POSITION_OUTLINES();
    PLOT_FLUSH();
    auto p = r.pages();
    ASSERT_EQ(p.size(), 1u);
    for (const char* l : {"X", "Y", "Z", "x9", "y9", "z9", "x12", "y12", "z12"})
        EXPECT_EQ(p[0].Texts_Of(l).size(), 1u) << l;
    EXPECT_DOUBLE_EQ(p[0].Texts_Of("x12")[0].angle, 90.0);
    EXPECT_DOUBLE_EQ(p[0].Texts_Of("X")[0].angle, 0.0);
    // x9 half a metre along the local x axis from the origin of position 9 at (16, 0)
    auto x9 = p[0].Texts_Of("x9")[0];
    auto y9 = p[0].Texts_Of("y9")[0];
    EXPECT_NEAR(x9.x - y9.x, 0.5, 0.011);
    EXPECT_NEAR(y9.y - x9.y, -0.5, 0.011); // seen from above, local y points down the page
    EXPECT_EQ(plot_legend.current_pos, 12);
}

TEST(SystemPlots, NumbersOfPointsWithinFiveCentimetresWrittenOnce) {
    Plot_Model r;
    r.m.add({Rect_Run(r.m, 0, 0, 4, 3)});
    r.m.point(2.0f, 2.0f);
    r.m.point(2.03f, 1.98f); // 3 cm beside it
    r.m.point(2.2f, 2.0f);
    r.build();
    int32_t one = 1;
    SYSTEM_PLOT_TITLES(&one);
    auto p = r.pages();
    ASSERT_EQ(p.size(), 1u);
    int n = int(r.m.pts.size());
    EXPECT_EQ(p[0].Texts_Of(std::to_string(n - 2)).size(), 1u);
    EXPECT_TRUE(p[0].Texts_Of(std::to_string(n - 1)).empty());
    EXPECT_EQ(p[0].Texts_Of(std::to_string(n)).size(), 1u);
    EXPECT_EQ(p[0].Texts_Of("D001").size(), 1u);
}

TEST(SystemPlots, MoreThanAThousandRunsStayInThePositionBlock) {
    Plot_Model r;
    r.m.elsize = 10.0f;
    std::vector<Gen_Model::Run> runs = {Rect_Run(r.m, 0, 0, 100, 100, 0, false)};
    for (int k = 0; k < 1005; ++k) {
        float x = 1.0f + float(k % 45) * 2.2f, y = 1.0f + float(k / 45) * 4.0f;
        runs.push_back(Rect_Run(r.m, x, y, x + 1.0f, y + 1.0f, 0, true));
    }
    r.m.add(runs);
    r.build();
    int32_t one = 1;
    SYSTEM_PLOT_TITLES(&one); // no end of the run
    std::string l = r.list();
    size_t n = 0;
    for (size_t at = l.find("     1     1\n"); at != std::string::npos;
         at = l.find("     1     1\n", at + 1))
        ++n;
    EXPECT_EQ(n, 1u); // the first run carries the position number
    size_t runs_written = 0;
    for (size_t at = l.find("     0     1\n"); at != std::string::npos;
         at = l.find("     0     1\n", at + 1))
        ++runs_written;
    EXPECT_EQ(runs_written, 1005u);
    EXPECT_NE(l.find("#SETFLAGS\n 0\n"), std::string::npos);
}

TEST(BoundaryRoutines, Bands) {
    Plot_Model r;
    r.m.add({Rect_Run(r.m, 0, 0, 4, 3)});
    r.build();
    r.open_page();
    // a zero-length segment: a vertical stroke of 2 w
    float x[5] = {5, 5}, y[5] = {5, 5}, w = 0.5f;
    int32_t none = 0, outline = -1;
    DRAW_BAND(x, y, &w, &none, &outline);
    EXPECT_FLOAT_EQ(x[0], 5);
    EXPECT_FLOAT_EQ(y[1], 5);
    // a flat arc: one piece, its band from end to end
    float ax[5] = {1, 3}, ay[5] = {8, 8}, sag = 0.1f;
    DRAW_ARC_BAND(ax, ay, &sag, &w, &outline);
    EXPECT_FLOAT_EQ(ax[1], 3);
    PLOT_FLUSH();
    auto p = r.pages();
    ASSERT_EQ(p.size(), 1u);
    // page point of the drawing origin (3.0, 5.5)
    EXPECT_TRUE(p[0].Has_Segment(8.0, 10.0, 8.0, 10.0)); // the two corners below coincide
    EXPECT_TRUE(p[0].Has_Segment(8.0, 10.0, 8.0, 11.0) || p[0].Has_Segment(8.0, 11.0, 8.0, 10.0));
    EXPECT_TRUE(p[0].Has_Segment(4.0, 14.0, 6.0, 14.0)); // the flat arc's band: one piece
}

TEST(BoundaryRoutines, OutlineWithAnOpening) {
    Plot_Model r;
    r.m.elsize = 10.0f;
    r.m.add({Rect_Run(r.m, 0, 0, 4, 4), Rect_Run(r.m, 1, 1, 2, 2, 0, true)});
    r.build();
    std::vector<float> x, y;
    Uv_Outline_Page(1, x, y);
    // the run with its closing point and the first boundary point, the opening with its closing
    // point, its first point and the first boundary point
    ASSERT_EQ(x.size(), 13u);
    EXPECT_FLOAT_EQ(x[0], x[4]);
    EXPECT_FLOAT_EQ(x[5], x[0]);
    EXPECT_FLOAT_EQ(x[6], x[10]);
    EXPECT_FLOAT_EQ(x[11], x[6]);
    EXPECT_FLOAT_EQ(x[12], x[0]);
    EXPECT_FLOAT_EQ(x[7], x[6]);
    int32_t pos = 1, start = Uv_Next_Free(), max = 5, count = 0;
    OUTLINE_POINTS(&pos, &start, &max, &count);
    EXPECT_EQ(count, -1);
}

TEST(BoundaryRoutines, WindowHeaderShowsTheWorkArrayAndTheDesignation) {
    Plot_Model r;
    r.m.elsize = 10;
    r.m.add({Rect_Run(r.m, 0, 0, 2, 1)});
    r.build();
    setenv("VEMO_HEADLESS", "1", 1);
    unsetenv("VEMO_PNG_DIR");
    XEXITS();
    int32_t zero = 0;
    XGRAFT(&zero);
    Project_Info().text2 = "Decke ueber EG";
    auto count = [](int x0, int x1, uint32_t c) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = 50; y <= 80; ++y)
                n += plat::Gfx_Pixel(x, y) == c;
        return n;
    };
    uint32_t black = plat::Gfx_Rgb(0);
    int number_before = count(560, 639, black), text_before = count(300, 420, black);
    WINDOW_HEADER();
    EXPECT_GT(count(560, 639, black), number_before); // the size in thousands of words and KSP
    EXPECT_GT(count(300, 420, black), text_before);   // the designation
    Project_Info().text2.clear();
    XEXITS();
}

} // namespace
