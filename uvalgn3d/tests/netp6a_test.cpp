// Plate-beam section label: the three label lines of a rectangle and a T-beam, and the basic
// reinforcement lines only where a face has reinforcement.
#include <gtest/gtest.h>

#include <string>

#include "netp6a.h"
#include "plot_fixture.h"

namespace {

TEST(SectionLabel, RectangleAndTBeam) {
    Plot_Model r;
    r.m.elsize = 10;
    r.m.add({Rect_Run(r.m, 0, 0, 2, 1)});
    r.build();
    r.open_page();
    plot_legend_cursor[0] = 1;
    plot_legend_cursor[1] = 2;
    float reinf[12] = {}, rect[6] = {0, 30, 60, 0, 3.5f, 4.0f}, tbeam[6] = {25, 120, 70, 18, 3, 4};
    int32_t codes[3] = {4, 3, 2}, beam = 2;
    NETP6A(&beam, reinf, rect, codes);
    EXPECT_FLOAT_EQ(plot_legend_cursor[1], 2 + 1.05f);
    reinf[7] = 12.5f, reinf[8] = -3.1f; // top face only
    NETP6A(&beam, reinf, tbeam, codes);
    PLOT_FLUSH();
    auto p = r.pages();
    ASSERT_EQ(p.size(), 1u);
    const Spf& f = p[0];
    ASSERT_EQ(f.Texts_Of("B000  B04  Rechteck").size(), 1u);
    EXPECT_EQ(f.Texts_Of("b,d= 30.0, 60.0").size(), 1u);
    EXPECT_EQ(f.Texts_Of("BSt 500 S   / do= 3.5 / BSt 420 S   / du= 4.0").size(), 1u);
    ASSERT_EQ(f.Texts_Of("B000  B04  Plattenbalken").size(), 1u);
    EXPECT_EQ(f.Texts_Of("b0,b,d,d0= 25.0,120.0, 70.0, 18.0").size(), 1u);
    // the label lines 0.3 apart, the second block 1.05 above the first
    auto a = f.Texts_Of("B000  B04  Rechteck")[0], b = f.Texts_Of("b,d= 30.0, 60.0")[0];
    EXPECT_NEAR(a.y - b.y, 0.3, 0.011);
    EXPECT_NEAR(f.Texts_Of("B000  B04  Plattenbalken")[0].y - a.y, 1.05, 0.011);
    // basic reinforcement of the top face only, the magnitudes with one decimal
    EXPECT_EQ(f.Texts_Of("Grundbew").size(), 1u);
    EXPECT_EQ(f.Texts_Of("aso1,2=").size(), 1u);
    EXPECT_TRUE(f.Texts_Of("asu1,2=").empty());
    auto v1 = f.Texts_Of("12.5"), v2 = f.Texts_Of("3.1"), slash = f.Texts_Of("/");
    ASSERT_EQ(v1.size(), 1u);
    ASSERT_EQ(v2.size(), 1u);
    ASSERT_EQ(slash.size(), 1u);
    EXPECT_NEAR(slash[0].x - v1[0].x, 4 * 0.25, 0.011); // a value above 9.99: four heights
    EXPECT_NEAR(v2[0].x - slash[0].x, 0.25, 0.011);
}

} // namespace
